/*
 * Draws the pages of a text job as a forms printer would lay them out, to an image or a PDF.
 * PageSizePoints and PaintPage both work in points (1/72 inch), and RenderPage and WritePdf each
 * set up their device so that one painter unit is one point. A change to the margin or line
 * spacing must reach both size and painting, or text runs off the page.
 */
#include "TextPainter.h"

#include "Printers.h"
#include "ReportFonts.h"

#include <QFont>

#include <algorithm>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QBuffer>
#include <QPdfWriter>

namespace textprint {
namespace {

constexpr double kMarginPoints = 14.4;  // a fifth of an inch around the form
constexpr int kReferencePixels = 100;   // glyphs are drawn from this size, scaled

// Sets weight and slant alone; PaintPage handles width and underline itself. Hinting and kerning
// are off so that glyphs scale evenly and keep to their cells.
QFont MonoFont(unsigned attributes) {
  QFont font(printfonts::MonoFamily());
  font.setPixelSize(kReferencePixels);
  font.setBold(attributes & Bold);
  font.setItalic(attributes & Italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  return font;
}

}  // namespace

// With the default geometry, 80 columns at 10 per inch give 576 points and 66 lines at 6 per inch
// give 792; the margins make it 604.8 x 820.8.
QSizeF PageSizePoints(const Page &page) {
  const Geometry &g = page.geometry;
  // Wide enough for the declared columns and for every text as it prints
  // (an expanded text takes twice its cells).
  double width = g.columns * 72.0 / PitchWidth(g.pitch);
  for (const PlacedText &t : page.texts)
    width = std::max(width, (t.column - 1) * 72.0 / PitchWidth(g.pitch) + t.text.size() * 72.0 / CharsPerInch(t.attributes, g.pitch));
  return {width + 2 * kMarginPoints, page.GridLines() * 72.0 / g.linesPerInch + 2 * kMarginPoints};
}

void PaintPage(QPainter &painter, const Page &page) {
  const Geometry &g = page.geometry;
  const double lineHeight = 72.0 / g.linesPerInch;
  // Dot-matrix glyphs keep their height in every pitch; only the width changes.
  const double glyphHeight = lineHeight * 0.75;
  painter.setPen(Qt::black);
  for (const PlacedText &t : page.texts) {
    const QFont font = MonoFont(t.attributes);
    const QFontMetricsF metrics(font);
    const double advance = metrics.horizontalAdvance(QLatin1Char('M'));
    const double cellWidth = 72.0 / CharsPerInch(t.attributes, g.pitch);
    // The start column is counted in the page's pitch, whatever pitch the text itself prints in.
    const double x0 = kMarginPoints + (t.column - 1) * 72.0 / PitchWidth(g.pitch);
    const double baseline = kMarginPoints + (t.line - 1) * lineHeight + lineHeight * 0.78;
    const double sy = glyphHeight / kReferencePixels;
    const double sx = cellWidth / advance;
    painter.setFont(font);
    // Characters are drawn one at a time so that each starts exactly on its cell: 7.2 points apart
    // at pitch 10, 14.4 when expanded.
    for (int i = 0; i < t.text.size(); ++i) {
      if (t.text.at(i) == QLatin1Char(' ')) continue;
      painter.save();
      painter.translate(x0 + i * cellWidth, baseline);
      painter.scale(sx, sy);
      painter.drawText(QPointF(0, 0), QString(t.text.at(i)));
      painter.restore();
    }
    if (t.attributes & Underline) {
      // The underline runs the whole length of the text, including the blanks skipped above.
      const double y = baseline + lineHeight * 0.12;
      painter.setPen(QPen(Qt::black, 0.6));
      painter.drawLine(QPointF(x0, y), QPointF(x0 + t.text.size() * cellWidth, y));
    }
  }
}

QImage RenderPage(const Page &page, double dotsPerInch) {
  const QSizeF size = PageSizePoints(page) * (dotsPerInch / 72.0);
  QImage image(size.toSize(), QImage::Format_RGB32);
  image.setDotsPerMeterX(int(dotsPerInch / 0.0254));
  image.setDotsPerMeterY(int(dotsPerInch / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(dotsPerInch / 72.0, dotsPerInch / 72.0);
  PaintPage(painter, page);
  return image;
}

void WritePdf(const Job &job, const QString &path) {
  // drawn in memory, then written whole (a full disk or a folder gone is the clerk's message)
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    // The inner block destroys the writer before the buffer is read below.
    QPdfWriter writer(&pdf);
    // At 72 dots per inch one painter unit is one point, as PaintPage needs.
    writer.setResolution(72);
    writer.setTitle(job.title);
    writer.setCreator(QStringLiteral("kovra"));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!job.pages.empty())
      writer.setPageSize(QPageSize(PageSizePoints(job.pages.front()), QPageSize::Point, QString(), QPageSize::ExactMatch));
    QPainter painter;
    if (!painter.begin(&writer)) throw EPrinterError(QStringLiteral("O arquivo PDF %1 não pôde ser gravado").arg(path));
    for (size_t i = 0; i < job.pages.size(); ++i) {
      if (i > 0) {
        // The new size has to be set before newPage, since it applies to the page started next.
        writer.setPageSize(QPageSize(PageSizePoints(job.pages[i]), QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.newPage();
      }
      PaintPage(painter, job.pages[i]);
    }
    painter.end();
  }
  printers::WriteFile(path, pdf.data());
}

}  // namespace textprint
