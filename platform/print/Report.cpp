/*
 * Lays a banded report out into pages of drawing operations measured in millimetres, then replays
 * those pages on a painter or writes them to a PDF. Prepare walks the data source and hands bands
 * to PrintBand, which measures them, breaks the page when needed and lets the items add their
 * operations. The layout methods share the cursor y, pageNumber, pageEmpty and inPageBands, so
 * their order matters. Print, Preview, PrintToPrinter and ExportToPdf run Prepare first;
 * PaintPage, PrintPrepared and WritePdf only read the finished pages.
 */
#include "Report.h"

#include "PdfWriter.h"
#include "Printers.h"
#include "PrintPreview.h"
#include "ReportFonts.h"
#include "SysUtils.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QToolButton>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Text is measured on a fixed 1200 dpi device, so that widths and line breaks
// do not depend on where the report is shown.
constexpr double kMeasureDpi = 1200;

// A one-pixel image that serves only to carry the resolution. Qt stores it as whole dots per
// metre, so 1200 dpi becomes 1200 / 0.0254 = 47244 after rounding. It is built once, on first use.
const QImage &MeasureDevice() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(kMeasureDpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(kMeasureDpi / 0.0254)));
    return image;
  }();
  return device;
}

// 1200 pixels of the measuring device make 25.4 mm, so 600 px give 12.7 mm and back.
double PxToMm(double px) { return px / kMeasureDpi * 25.4; }
double MmToPx(double mm) { return mm / 25.4 * kMeasureDpi; }

// The font's name only decides between the two report families: a name with "Courier" or "Mono" in
// it, in either case, gets the fixed-width one and other names the sans one. Colour is left out,
// as it is set when drawing.
QFont QtFont(const TReportFont &f) {
  const bool fixed = f.Name.contains(QLatin1String("Courier"), Qt::CaseInsensitive) || f.Name.contains(QLatin1String("Mono"), Qt::CaseInsensitive);
  QFont font(fixed ? printfonts::MonoFamily() : printfonts::SansFamily());
  font.setPointSizeF(f.Size);
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  font.setUnderline(f.Underline);
  // Hinting would round glyph widths to the pixels of each device; without it the widths measured
  // at 1200 dpi also hold on the screen and the printer.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Display formats are the run time's masks, with the module's separators.
QString DefaultFormat(const QVariant &value, const QString &displayFormat) {
  // A null field prints as nothing, not as 0 or as an empty date.
  if (value.isNull() || !value.isValid()) return {};
  switch (value.typeId()) {
    case QMetaType::QDate:
      return FormatDateTime(displayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy") : displayFormat,
                            QDateTimeToDateTime(value.toDate().startOfDay()));
    case QMetaType::QDateTime: {
      const QDateTime dt = value.toDateTime();
      // Without a mask of its own, a date and time that falls exactly on midnight is shown as a
      // date alone.
      const QString mask = !displayFormat.isEmpty() ? displayFormat
                           : dt.time() == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy")
                                                      : QStringLiteral("dd/mm/yyyy hh:nn:ss");
      return FormatDateTime(mask, QDateTimeToDateTime(dt));
    }
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      if (!displayFormat.isEmpty()) return FormatFloat(displayFormat, value.toDouble());
      // Reached only without a mask; integers take the same path as floating-point values, through
      // double.
      return FloatToStr(value.toDouble());
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
      return value.toString();
  }
}

// The part of a line that fits the width, kept from the side it is aligned to.
QString Fit(const QString &line, const TReportFont &font, double widthMm, int alignment) {
  QString text = line;
  // Drops one character at a time and measures again. The small tolerance keeps a text that fits
  // exactly from losing a character to rounding. Right-aligned text loses its beginning,
  // left-aligned and centred text its end; a width too small for one character leaves an empty
  // string.
  while (!text.isEmpty() && TextWidthMm(text, font) > widthMm + 1e-6) {
    if (alignment == reportalign::Right) text.remove(0, 1);
    else text.chop(1);
  }
  return text;
}

// Collects the visible and hidden items of one class, derived classes included, in band order and
// then in item order.
template <class T>
std::vector<T *> ItemsOfType(const std::vector<TReportBand *> &bands) {
  std::vector<T *> found;
  for (TReportBand *band : bands)
    for (TReportItem *item : band->Items())
      if (auto *t = dynamic_cast<T *>(item)) found.push_back(t);
  return found;
}

// A prepared report as the preview shows it.
class ReportPages : public TPageSource {
public:
  // Holds a reference, so the report must outlive this object and must already be prepared: the
  // page count and the painting read its finished pages.
  explicit ReportPages(const TCustomReport &report) : report(report) {}
  int PageCount() const override { return report.PageCount(); }
  // Millimetres to points, 72 to the inch: a width of 210 mm becomes 210 / 25.4 * 72 = 595.3
  // points.
  QSizeF PageSizePoints(int) const override { return {report.PageWidth() / 25.4 * 72, report.PageHeight() / 25.4 * 72}; }
  void PaintPage(QPainter &painter, int i, double dpi) const override { report.PaintPage(painter, i, dpi); }

private:
  const TCustomReport &report;
};

}  // namespace

QString FormatReportValue(const QVariant &value, const QString &displayFormat) { return DefaultFormat(value, displayFormat); }

namespace {

// The metrics of a font on the measuring device, looked up once per font.
const QFontMetricsF &Metrics(const TReportFont &f) {
  // One cache per thread, so no lock is needed.
  thread_local QHash<std::pair<QString, qint64>, QFontMetricsF> metrics;
  // The size is taken in thousandths of a point and multiplied by 8, which frees the three lowest
  // bits for the styles: 10 pt bold gives 10000 * 8 + 4 = 80004.
  const std::pair<QString, qint64> key{f.Name, qint64(std::llround(f.Size * 1000)) * 8 + f.Bold * 4 + f.Italic * 2 + f.Underline};
  auto found = metrics.constFind(key);
  if (found == metrics.constEnd()) found = metrics.insert(key, QFontMetricsF(QtFont(f), &MeasureDevice()));
  // The reference points into the hash and a later insert may move the entries, so a caller uses
  // it at once and does not keep it.
  return *found;
}

}  // namespace

double TextWidthMm(const QString &text, const TReportFont &font) { return PxToMm(Metrics(font).horizontalAdvance(text)); }

// Line spacing includes the font's leading, so stacked lines keep the distance the font asks for.
double LineHeightMm(const TReportFont &font) { return PxToMm(Metrics(font).lineSpacing()); }

// Breaks at the line ends in the text and then at the width. Each blank paragraph keeps its line:
// "a", an empty line and "b" give three entries, and an empty text gives one empty entry, not an
// empty list.
QStringList WrapText(const QString &text, const TReportFont &font, double widthMm) {
  QStringList lines;
  const QFont qfont = QtFont(font);
  // Carriage returns are removed first, so both kinds of line ending split alike.
  for (QString paragraph : QString(text).remove('\r').split('\n')) {
    if (paragraph.isEmpty()) {
      lines << QString();
      continue;
    }
    QTextLayout layout(paragraph, qfont, &MeasureDevice());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(MmToPx(widthMm));
      // The spaces at which Qt broke the line belong to the piece; they are cut off below so that
      // right-aligned and centred lines are placed by their visible text.
      QString piece = paragraph.mid(line.textStart(), line.textLength());
      while (piece.endsWith(' ')) piece.chop(1);
      lines << piece;
    }
    layout.endLayout();
  }
  return lines;
}

// ---- items

TReportItem::TReportItem(TReportBand *band) : TComponent(band), band(band) {}

TCustomReport *TReportItem::Report() const { return band->Report(); }

// Only a stretching item can ask for more than its designed height, and it never asks for less:
// with lines of 4 mm, three lines in a 5 mm item need 12 mm, one line still 5 mm. BandHeight uses
// this to grow the band, so the wrapping here has to match that of Emit.
double TReportItem::NeededHeight() const {
  if (!stretch) return Height();
  const QString text = Text();
  const int lines = wordWrap ? int(WrapText(text, font, Width()).size()) : int(text.split('\n').size());
  return std::max(Height(), lines * LineHeightMm(font));
}

// Turns the text into one operation per printed line, placed relative to the band's corner at x
// and y. An empty text adds nothing to the page.
void TReportItem::Emit(TReportPage &page, double x, double y) const {
  const QString text = Text();
  if (text.isEmpty()) return;
  const double lineHeight = LineHeightMm(font);
  QStringList lines = wordWrap ? WrapText(text, font, Width()) : QString(text).remove('\r').split('\n');
  // A fixed item prints just the whole lines that fit, but at least one: 10 mm with lines of 4 mm
  // hold two. The tolerance keeps a height of exactly n lines from counting as n - 1.
  const int fitting = stretch ? int(lines.size()) : std::max(1, int(Height() / lineHeight + 1e-6));
  for (int i = 0; i < std::min(int(lines.size()), fitting); ++i) {
    TReportDrawOp op;
    op.kind = TReportDrawOp::Text;
    op.rect = QRectF(x + Left(), y + Top() + i * lineHeight, Width(), lineHeight);
    TReportFont f = font;
    // Shrinks each line by itself in half-point steps, down to 60 % of the designed size: a 10 pt
    // text stops at 6 pt. The line pitch stays that of the designed font.
    if (shrinkToFit && !autoSize)
      while (f.Size - 0.5 >= font.Size * 0.6 && TextWidthMm(lines[i], f) > Width()) f.Size -= 0.5;
    // What is still too wide after shrinking is cut here, while an autosized text is kept whole
    // and may run past the item's width.
    op.text = autoSize ? lines[i] : Fit(lines[i], f, Width(), alignment);
    op.font = f;
    op.alignment = alignment;
    page.ops.push_back(op);
  }
}

TReportMemo::TReportMemo(TReportBand *band) : TReportItem(band) { SetWordWrap(true); }

// Reads the source's current row at the moment of the call, so the result depends on where the
// report stands in the data. The item's own source wins over the one its band belongs to; with no
// source or no field the text is empty.
QString TReportDBText::Text() const {
  TReportDataSource *source = dataSource ? dataSource : Report()->SourceOf(Band());
  if (!source || dataField.isEmpty()) return {};
  return FormatReportValue(source->FieldValue(dataField), displayFormat);
}

TReportCalc::TReportCalc(TReportBand *band) : TReportDBText(band) {}

void TReportCalc::Reset() {
  sum = 0;
  count = 0;
  // An invalid value marks that no minimum or maximum has been seen yet; Accumulate tests for it.
  min = max = QVariant();
}

// Adds the source's current row. The count rises before the null test, so rows with a null field
// are counted too, while sum, minimum and maximum leave them out.
void TReportCalc::Accumulate() {
  ++count;
  if (calcType == dcCount || DataField().isEmpty()) return;
  // Not tested for null: AccumulateCalcs has already matched this same source against the one
  // whose row was just read.
  TReportDataSource *source = DataSource() ? DataSource() : Report()->SourceOf(Band());
  const QVariant value = source->FieldValue(DataField());
  if (value.isNull()) return;
  sum += value.toDouble();
  if (!min.isValid() || QVariant::compare(value, min) == QPartialOrdering::Less) min = value;
  if (!max.isValid() || QVariant::compare(value, max) == QPartialOrdering::Greater) max = value;
}

// With no rows the average is 0 instead of a division by zero, and minimum and maximum stay
// invalid, which Text shows as an empty string.
QVariant TReportCalc::Value() const {
  switch (calcType) {
    case dcSum: return sum;
    case dcCount: return count;
    case dcMin: return min;
    case dcMax: return max;
    case dcAverage: return count ? QVariant(sum / count) : QVariant(0.0);
  }
  return {};
}

QString TReportCalc::Text() const { return FormatReportValue(Value(), DisplayFormat()); }

// The page values are those of the layout's current state, so these texts are right only while the
// band is being printed.
QString TReportSystemVariable::Text() const {
  const TCustomReport *report = Report();
  switch (varType) {
    case vtPageNo: return QString::number(report->PageNumber());
    case vtPageCount: return QString::number(report->PageCount());
    case vtPageNoDesc:
      return QString(displayFormat.isEmpty() ? QStringLiteral("%1/%2") : displayFormat).arg(report->PageNumber()).arg(report->PageCount());
    case vtPrintDate: return FormatDateTime(displayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy") : displayFormat, QDateTimeToDateTime(report->PrintTime()));
    case vtPrintTime: return FormatDateTime(displayFormat.isEmpty() ? QStringLiteral("hh:nn:ss") : displayFormat, QDateTimeToDateTime(report->PrintTime()));
    case vtPrintDateTime:
      return FormatDateTime(displayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : displayFormat, QDateTimeToDateTime(report->PrintTime()));
    case vtDetailNo: return QString::number(report->RecordNumber());
    case vtReportTitle: return report->ReportTitle();
  }
  return {};
}

void TReportSystemVariable::Emit(TReportPage &page, double x, double y) const {
  // Remembered because an empty text adds no operation; without the comparison the last operation
  // of another item would be marked below.
  const size_t before = page.ops.size();
  TReportItem::Emit(page, x, y);
  // The page count is known only when the whole report is laid out.
  if ((varType == vtPageCount || varType == vtPageNoDesc) && page.ops.size() > before) {
    TReportDrawOp &op = page.ops.back();
    op.pageCountPending = true;
    op.pendingFormat = varType == vtPageCount ? QStringLiteral("%2")
                       : displayFormat.isEmpty()  ? QStringLiteral("%1/%2")
                                                  : displayFormat;
  }
}

void TReportShape::Emit(TReportPage &page, double x, double y) const {
  const QRectF r(x + Left(), y + Top(), Width(), Height());
  // The rectangle of a line operation only carries its two end points, start in the top left and
  // end in the bottom right, which is how PaintPage and WritePdf read it back.
  auto line = [&](QPointF a, QPointF b) {
    TReportDrawOp op;
    op.kind = TReportDrawOp::Line;
    op.rect = QRectF(a, b);
    op.penWidth = penWidth;
    page.ops.push_back(op);
  };
  switch (shape) {
    case qrsRectangle: {
      TReportDrawOp op;
      op.kind = TReportDrawOp::Rect;
      op.rect = r;
      op.penWidth = penWidth;
      // A brush without a valid colour leaves the rectangle unfilled when it is painted.
      op.color = brush;
      page.ops.push_back(op);
      break;
    }
    // Single lines run through the middle of the item's box, not along its edge.
    case qrsHorLine: line({r.left(), r.center().y()}, {r.right(), r.center().y()}); break;
    case qrsVertLine: line({r.center().x(), r.top()}, {r.center().x(), r.bottom()}); break;
    case qrsTopAndBottom:
      line(r.topLeft(), r.topRight());
      line(r.bottomLeft(), r.bottomRight());
      break;
    case qrsRightAndLeft:
      line(r.topLeft(), r.bottomLeft());
      line(r.topRight(), r.bottomRight());
      break;
  }
}

void TReportImage::Emit(TReportPage &page, double x, double y) const {
  if (picture.isNull()) return;
  QRectF r(x + Left(), y + Top(), Width(), Height());
  // The picture takes the largest size of its own proportions that fits and stays at the box's top
  // left: 400 x 200 pixels in a box of 40 x 40 mm are drawn at 40 x 20.
  if (keepAspect) {
    const QSizeF fitted = QSizeF(picture.size()).scaled(r.size(), Qt::KeepAspectRatio);
    r.setSize(fitted);
  }
  TReportDrawOp op;
  op.kind = TReportDrawOp::Image;
  op.rect = r;
  op.image = picture;
  page.ops.push_back(op);
}

// The fixed data counts only when no field is set. A field without a source gives an empty text,
// and Emit then draws nothing.
QString TReportBarCode::Text() const {
  if (dataField.isEmpty()) return data;
  TReportDataSource *source = dataSource ? dataSource : Report()->SourceOf(Band());
  return source ? source->FieldValue(dataField).toString() : QString();
}

void TReportBarCode::Emit(TReportPage &page, double x, double y) const {
  const QString value = Text();
  if (value.isEmpty()) return;
  // The symbol is built once here and shared by the operation and its copies, so it stays alive
  // until the last page that holds it is gone.
  auto symbol = std::make_shared<TBarCode>(barCodeType, value);
  // A negative value means that the symbol keeps its own quiet zone; zero is a real setting.
  if (quietZone >= 0) symbol->SetQuietZone(quietZone);
  QRectF r(x + Left(), y + Top(), Width(), Height());
  // With a set module width the symbol gets its natural size and may be larger than the item's
  // box, which then only positions it. A linear code still takes the box's height; another one is
  // as high as its modules, so 30 rows at 0.5 mm make 15 mm.
  if (moduleWidth > 0) {
    const double width = symbol->TotalWidthMm(moduleWidth);
    const double height = symbol->Linear() ? Height() : symbol->ModulesHigh() * moduleWidth;
    const double left = Alignment() == reportalign::Right ? r.right() - width : Alignment() == reportalign::Center ? r.center().x() - width / 2 : r.left();
    r = QRectF(left, r.top(), width, height);
  }
  TReportDrawOp op;
  op.kind = TReportDrawOp::BarCode;
  op.rect = r;
  op.barCode = std::move(symbol);
  page.ops.push_back(op);
}

// ---- bands and groups

TReportBand::TReportBand(TCustomReport *report, TBandType type) : TComponent(report), report(report), type(type) { report->Register(this); }

// Reaches into the report, so a band has to be freed before the report's lists are.
TReportBand::~TReportBand() { report->Unregister(this); }

// Built anew from the component list on each call. Its order is also the drawing order: a later
// item covers an earlier one.
std::vector<TReportItem *> TReportBand::Items() const {
  std::vector<TReportItem *> items;
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto *item = dynamic_cast<TReportItem *>(Components(i))) items.push_back(item);
  return items;
}

// The order in which groups are created is their nesting, outermost first; BreakLevel and Prepare
// rely on it.
TReportGroup::TReportGroup(TCustomReport *report) : TComponent(report), report(report) { report->Register(this); }

TReportGroup::~TReportGroup() { report->Unregister(this); }

TReportSubDetail::TReportSubDetail(TCustomReport *report) : TReportBand(report, rbSubDetail) {}

// ---- report

TCustomReport::TCustomReport(TComponent *AOwner) : TComponent(AOwner) {}

TCustomReport::~TCustomReport() {
  // Bands and groups unregister themselves: free them while the lists live.
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
}

void TCustomReport::Unregister(TReportBand *band) { bands.erase(std::remove(bands.begin(), bands.end(), band), bands.end()); }

void TCustomReport::Unregister(TReportGroup *group) { groups.erase(std::remove(groups.begin(), groups.end(), group), groups.end()); }

void TCustomReport::SetPaperSize(double widthMm, double heightMm) {
  paperWidth = widthMm;
  paperHeight = heightMm;
}

void TCustomReport::SetMargins(double left, double top, double right, double bottom) {
  margins.left = left;
  margins.top = top;
  margins.right = right;
  margins.bottom = bottom;
}

std::vector<TReportBand *> TCustomReport::Bands() const { return bands; }

// Where several bands have the same type, the one registered first is used.
TReportBand *TCustomReport::BandOfType(TBandType type) const {
  for (TReportBand *band : bands)
    if (band->BandType() == type) return band;
  return nullptr;
}

// Finds whose rows a band shows: a sub-detail has its own source, its header and footer bands
// share it, and a child band takes that of its parent, climbing as many levels as needed. The
// rest, group bands included, read the report's source. Child bands must therefore not form a
// ring.
TReportDataSource *TCustomReport::SourceOf(const TReportBand *band) const {
  if (auto *sub = dynamic_cast<const TReportSubDetail *>(band)) return sub->DataSource();
  for (TReportBand *b : bands) {
    if (auto *sub = dynamic_cast<TReportSubDetail *>(b); sub && (sub->HeaderBand() == band || sub->FooterBand() == band)) return sub->DataSource();
    if (b->ChildBand() == band) return SourceOf(b);
  }
  return dataSource;
}

// Grows the band to its lowest visible item but does not shrink it: in a band of 10 mm, an item at
// 6 mm that needs 8 mm makes it 14 mm high.
double TCustomReport::BandHeight(TReportBand *band) const {
  double height = band->Height();
  for (TReportItem *item : band->Items())
    if (item->Visible()) height = std::max(height, item->Top() + item->NeededHeight());
  return height;
}

// The space PrintBand keeps free at the bottom of each page; a hidden footer reserves none.
double TCustomReport::FooterHeight() const {
  TReportBand *footer = BandOfType(rbPageFooter);
  return footer && footer->Visible() ? BandHeight(footer) : 0;
}

void TCustomReport::ResetCalcs(TReportGroup *group) {
  for (TReportCalc *calc : ItemsOfType<TReportCalc>(bands))
    if (calc->ResetGroup() == group) calc->Reset();
}

// Finds each calculation's source the way its Text does, so a total is fed by the same rows it
// stands for. Called once per row, before the row's band prints.
void TCustomReport::AccumulateCalcs(TReportDataSource *source) {
  for (TReportCalc *calc : ItemsOfType<TReportCalc>(bands))
    if ((calc->DataSource() ? calc->DataSource() : SourceOf(calc->Band())) == source) calc->Accumulate();
}

// One entry per group, in nesting order. A group without a break field gets an invalid value that
// does not change, so it opens and closes only along with an outer group or at the ends of the
// data.
std::vector<QVariant> TCustomReport::BreakValues() const {
  std::vector<QVariant> values;
  for (TReportGroup *group : groups) values.push_back(group->BreakField().isEmpty() ? QVariant() : dataSource->FieldValue(group->BreakField()));
  return values;
}

// Returns the outermost group whose value changed, or the number of groups when none did. If the
// second of three groups changes, the result is 1, and the groups at 1 and 2 are closed and opened
// again, whatever the innermost value is.
int TCustomReport::BreakLevel(const std::vector<QVariant> &previous) const {
  const std::vector<QVariant> current = BreakValues();
  for (size_t g = 0; g < groups.size(); ++g)
    if (current[g] != previous[g]) return int(g);
  return int(groups.size());
}

// The page number rises before the bands print, so that a header shows its own page.
void TCustomReport::StartPage() {
  pages.emplace_back();
  ++pageNumber;
  y = margins.top;
  // Turns off the page break test in PrintBand; otherwise a header that does not fit would start
  // another page, which prints the header again, and so on.
  inPageBands = true;
  if (pageNumber > 1 || firstPageHeader) PrintBand(BandOfType(rbPageHeader));
  if (pageNumber == 1) PrintBand(BandOfType(rbTitle));
  PrintBand(BandOfType(rbColumnHeader));
  inPageBands = false;
  // Only the page's own bands stand on it so far. PrintBand does not break an empty page, so a
  // band taller than the paper prints here and does not start pages without end.
  pageEmpty = true;
}

// Puts the footer at a fixed place, whatever the height of the content: on 297 mm paper with a 10
// mm margin, a 15 mm footer starts at 272. The cursor is left at the bottom, so StartPage must
// follow before more content prints.
void TCustomReport::EndPage() {
  TReportBand *footer = BandOfType(rbPageFooter);
  if (!footer) return;
  inPageBands = true;
  y = PageHeight() - margins.bottom - BandHeight(footer);
  PrintBand(footer);
  inPageBands = false;
}

// Prints one band with its child bands and sub-details, starting a new page first when it does not
// fit. Returns false when the band is missing, hidden or refused by BeforePrint; its child and
// sub-details are then left out as well.
bool TCustomReport::PrintBand(TReportBand *band) {
  if (!band || !band->Visible()) return false;
  bool print = true;
  if (band->BeforePrint) band->BeforePrint(band, print);
  // Visibility is tested again because the handler may have hidden the band.
  if (!print || !band->Visible()) {
    if (band->AfterPrint) band->AfterPrint(band, false);
    return false;
  }
  for (TReportItem *item : band->Items())
    if (item->Visible() && item->OnPrint) item->OnPrint(item);
  // Measured only after the handlers have run, since they may change texts, and with them the
  // height of stretching items.
  const double height = BandHeight(band);
  if (!inPageBands) {
    const double limit = PageHeight() - margins.bottom - FooterHeight();
    // With a limit of 272, a band of 8 mm at y = 265 would end at 273 and moves to the next page.
    // A forced new page is also skipped while the page is empty, which avoids a blank sheet.
    if ((band->ForceNewPage() && !pageEmpty) || (y + height > limit + 1e-6 && !pageEmpty)) {
      EndPage();
      StartPage();
    }
  }
  // Taken after the possible page break: adding a page can move the vector's elements, and this
  // reference would then be stale. For the same reason it is not used once child bands start to
  // print.
  TReportPage &page = pages.back();
  const QRectF area(margins.left, y, ContentWidth(), height);
  // The background goes in first so that the items lie on top of it; a pen width of 0 leaves it
  // without an outline.
  if (band->Color().isValid()) {
    TReportDrawOp fill;
    fill.kind = TReportDrawOp::Rect;
    fill.rect = area;
    fill.color = band->Color();
    fill.penWidth = 0;
    page.ops.push_back(fill);
  }
  for (TReportItem *item : band->Items())
    if (item->Visible()) item->Emit(page, margins.left, y);
  const TBandFrame &frame = band->Frame();
  auto edge = [&](bool draw, QPointF a, QPointF b) {
    if (!draw) return;
    TReportDrawOp op;
    op.kind = TReportDrawOp::Line;
    op.rect = QRectF(a, b);
    op.penWidth = frame.Width;
    page.ops.push_back(op);
  };
  edge(frame.DrawTop, area.topLeft(), area.topRight());
  edge(frame.DrawBottom, area.bottomLeft(), area.bottomRight());
  edge(frame.DrawLeft, area.topLeft(), area.bottomLeft());
  edge(frame.DrawRight, area.topRight(), area.bottomRight());
  // The cursor moves on before the child band and sub-details print, as they continue right below.
  y += height;
  if (!inPageBands) pageEmpty = false;
  if (band->AfterPrint) band->AfterPrint(band, true);
  // A child is tested for a page break by itself and may land on the next page. A band without a
  // child passes null, which ends the recursion.
  PrintBand(band->ChildBand());
  PrintSubDetails(band);
  return true;
}

void TCustomReport::PrintSubDetails(TReportBand *master) {
  // Runs over a copy, because handlers called while printing may register a band and so invalidate
  // iterators of the real list.
  for (TReportBand *band : std::vector<TReportBand *>(bands))
    if (auto *sub = dynamic_cast<TReportSubDetail *>(band); sub && sub->Master() == master) RunSubDetail(sub);
}

// Prints the rows of a nested source each time its master band has printed: header, one band per
// row, footer. The source is rewound first, so its position before the call is lost.
void TCustomReport::RunSubDetail(TReportSubDetail *sub) {
  TReportDataSource *source = sub->DataSource();
  if (!source) return;
  source->First();
  const bool empty = source->Eof();
  if (empty && !sub->PrintIfEmpty()) return;
  // Calculations of this source that belong to no group start over here, so their totals cover the
  // rows under one master and not the whole report.
  for (TReportCalc *calc : ItemsOfType<TReportCalc>(bands))
    if (!calc->ResetGroup() && (calc->DataSource() ? calc->DataSource() : SourceOf(calc->Band())) == source) calc->Reset();
  PrintBand(sub->HeaderBand());
  // An empty source that is to be printed anyway gets its band once, with no row behind it.
  if (empty) PrintBand(sub);
  for (; !empty && !source->Eof(); source->Next()) {
    // Added before the band prints, so a running total in the row already includes that row.
    AccumulateCalcs(source);
    PrintBand(sub);
  }
  PrintBand(sub->FooterBand());
}

// Fills in the texts that had to wait for the last page. It looks at the pages' own operations and
// does not enter groups.
void TCustomReport::ResolvePageCounts() {
  const int count = PageCount();
  for (size_t p = 0; p < pages.size(); ++p)
    for (TReportDrawOp &op : pages[p].ops)
      if (op.pageCountPending) {
        // With the format "%1/%2", the second page of five gets "2/5". The text replaces the
        // provisional one after fitting, so it is not cut to the item's width again.
        op.text = QString(op.pendingFormat).arg(p + 1).arg(count);
        op.pageCountPending = false;
      }
}

// Builds the pages from nothing, so it can be run again. Calculations are reset before
// BeforePrint, and AfterPrint runs on each way out, also when no page was made.
void TCustomReport::Prepare() {
  pages.clear();
  pageNumber = 0;
  recordNumber = 0;
  // Taken once, so that each page shows the same date and time.
  printTime = fixedPrintTime.isValid() ? fixedPrintTime : CurrentDateTime();
  for (TReportCalc *calc : ItemsOfType<TReportCalc>(bands)) calc->Reset();
  if (BeforePrint) BeforePrint(this);
  // A layout handler fills the pages itself; the bands and the data source are then not touched.
  if (OnLayout) {
    OnLayout(this, pages);
    pageNumber = PageCount();
    ResolvePageCounts();
    if (AfterPrint) AfterPrint(this);
    return;
  }
  bool hasRows = true;
  if (dataSource) {
    dataSource->First();
    hasRows = !dataSource->Eof();
  }
  // Without rows there are no pages at all unless printIfEmpty is set; in that case the page bands
  // and the summary print without a detail.
  if (!hasRows && !printIfEmpty) {
    if (AfterPrint) AfterPrint(this);
    return;
  }
  StartPage();
  TReportBand *detail = BandOfType(rbDetail);
  // A report without a source prints its detail band once, as record number 1.
  if (!dataSource) {
    recordNumber = 1;
    PrintBand(detail);
  } else if (hasRows) {
    std::vector<QVariant> previous;
    for (bool first = true;; first = false) {
      ++recordNumber;
      // The first row opens every group; a later one opens those from the outermost changed group
      // inwards.
      const int level = first ? 0 : BreakLevel(previous);
      for (size_t g = size_t(level); g < groups.size(); ++g) {
        // Reset before the header prints, so a total placed in a group header does not show the
        // previous group's sum.
        ResetCalcs(groups[g]);
        if (groups[g]->NewPage() && !pageEmpty) {
          EndPage();
          StartPage();
        }
        PrintBand(groups[g]->HeaderBand());
      }
      AccumulateCalcs(dataSource);
      PrintBand(detail);
      // The break values must be read before Next, while the source still stands on the row just
      // printed.
      previous = BreakValues();
      dataSource->Next();
      const bool eof = dataSource->Eof();
      // Looks one row ahead to learn which groups end here. After the last row all of them do.
      const int nextLevel = eof ? 0 : BreakLevel(previous);
      if (nextLevel < int(groups.size())) {
        // Footers print while the source still stands on the group's last row.
        if (!eof) dataSource->Prior();
        // Footers close from the innermost group outwards, the reverse of the headers. With three
        // groups and a change at level 1, the footers of 2 and 1 print now and the headers of 1
        // and 2 at the next turn of the loop.
        for (int g = int(groups.size()) - 1; g >= nextLevel; --g) PrintBand(groups[size_t(g)]->FooterBand());
        if (!eof) dataSource->Next();
      }
      if (eof) break;
    }
  }
  PrintBand(BandOfType(rbSummary));
  if (lastPageFooter) EndPage();
  ResolvePageCounts();
  if (AfterPrint) AfterPrint(this);
}

// The texts of a page in reading order, top to bottom and then left to right. An index outside the
// prepared pages throws.
QStringList TCustomReport::PageTexts(int pageIndex) const {
  std::vector<const TReportDrawOp *> texts;
  ForEachDrawOp(pages.at(size_t(pageIndex)).ops, [&texts](const TReportDrawOp &op) {
    if (op.kind == TReportDrawOp::Text) texts.push_back(&op);
  });
  std::stable_sort(texts.begin(), texts.end(), [](const TReportDrawOp *a, const TReportDrawOp *b) {
    // Tops less than 0.01 mm apart count as the same row, so rounding does not upset the order
    // from left to right.
    return std::abs(a->rect.top() - b->rect.top()) > 0.01 ? a->rect.top() < b->rect.top() : a->rect.left() < b->rect.left();
  });
  QStringList result;
  for (const TReportDrawOp *op : texts) result << op->text;
  return result;
}

namespace {

// A line of text as the painter lays it out on its device (one line, no clipping), kept
// per font, text and resolution: a form repeats its captions and values on every sheet,
// and laying a text out costs more than drawing its glyphs.
struct ShapedLine {
  QList<QGlyphRun> runs;  // from the line's top left
  qreal advance = 0;
  std::vector<TPdfGlyphRun> pdf;  // the runs encoded for the PDF writer (its lines only)
};

// A cache of shaped lines. PaintPage and WritePdf each keep one per thread that lives on between
// calls; only the PDF one also stores the encoded runs.
class ShapedLines {
public:
  explicit ShapedLines(bool forPdf = false) : forPdf(forPdf) {}
  // The returned reference holds only until the next call, which may insert an entry or empty the
  // cache.
  const ShapedLine &Of(const QString &text, const TReportFont &f, const QPaintDevice *device) {
    // The resolution is part of the key because glyph positions are laid out in device pixels: the
    // same text is shaped once for the screen and once for the printer.
    Key key{text, f.Name, f.Size, f.Bold, f.Italic, f.Underline, device->logicalDpiX()};
    auto found = lines.constFind(key);
    if (found != lines.constEnd()) return *found;
    // Keeps memory bounded: past 20000 lines the whole cache is dropped and fills again.
    if (lines.size() > 20000) lines.clear();
    ShapedLine line;
    // A line feed becomes Qt's own line separator, and with manual wrapping only such a separator
    // can end the line. Only the first line is laid out.
    QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), QtFont(f), device);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine l = layout.createLine();
    if (l.isValid()) {
      // Wide enough that no text reaches it; the alignment is worked out later from the advance.
      l.setLineWidth(0x01000000);
      l.setPosition(QPointF(0, 0));
      line.advance = l.horizontalAdvance();
    }
    layout.endLayout();
    line.runs = layout.glyphRuns();
    if (forPdf)
      for (const QGlyphRun &run : line.runs) line.pdf.emplace_back(run);
    return *lines.insert(key, line);
  }

private:
  // The colour is missing on purpose of reuse: the same runs serve a text in any colour, as the
  // caller supplies it when drawing.
  struct Key {
    QString text, name;
    double size;
    bool bold, italic, underline;
    int dpi;
    bool operator==(const Key &o) const {
      return text == o.text && name == o.name && size == o.size && bold == o.bold && italic == o.italic &&
             underline == o.underline && dpi == o.dpi;
    }
  };
  // Italic and underline are left out of the hash. Keys that differ only there share a hash value,
  // and the comparison above tells them apart.
  friend size_t qHash(const Key &k, size_t seed) { return qHashMulti(seed, k.text, k.name, k.size, k.bold, k.dpi); }
  bool forPdf;
  QHash<Key, ShapedLine> lines;
};

// Ignores the colour, which PaintPage handles through the pen.
bool SameFont(const TReportFont &a, const TReportFont &b) {
  return a.Name == b.Name && a.Size == b.Size && a.Bold == b.Bold && a.Italic == b.Italic && a.Underline == b.Underline;
}

// Where a text's line goes on a device of f pixels per millimetre: the area it is drawn
// into after the turn (none for level text; a turned text reads upwards from the bottom
// left of its rect), and how far into the area's width its alignment moves it.
struct TextPlace {
  QRectF area;
  std::optional<QTransform> turn;
  qreal Left(const TReportDrawOp &op, qreal advance) const {
    return op.alignment == reportalign::Right    ? area.width() - advance
           : op.alignment == reportalign::Center ? (area.width() - advance) / 2
                                                 : 0;
  }
};

// Only a rotation of 90 turns the text; other values draw it level. For the turn, width and height
// change places and the matrix maps (x, y) to (left + y, bottom - x): with left 10 and bottom 50,
// the point (20, 0) lands at (10, 30), so the text runs upwards.
TextPlace PlaceText(const TReportDrawOp &op, double f) {
  const QRectF r(op.rect.left() * f, op.rect.top() * f, op.rect.width() * f, op.rect.height() * f);
  if (op.rotation != 90) return {r, std::nullopt};
  return {QRectF(0, 0, r.height(), r.width()), QTransform(0, -1, 1, 0, r.left(), r.bottom())};
}

}  // namespace

// Draws the operations in their stored order, later ones over earlier ones, scaled from
// millimetres to the given resolution. It changes nothing in the report, so the preview can
// repaint a page as often as it likes.
void TCustomReport::PaintPage(QPainter &painter, int pageIndex, double dpi) const {
  const double f = dpi / 25.4;
  auto px = [f](const QRectF &r) { return QRectF(r.left() * f, r.top() * f, r.width() * f, r.height() * f); };
  thread_local ShapedLines shaped;
  // The painter's font changes only when a text asks for another.
  std::optional<TReportFont> current;
  ForEachDrawOp(pages.at(size_t(pageIndex)).ops, [&](const TReportDrawOp &op) {
    switch (op.kind) {
      case TReportDrawOp::Text: {
        if (op.text.isEmpty()) break;
        const TReportFont &tf = op.font;
        if (!current || !SameFont(*current, tf)) {
          painter.setFont(QtFont(tf));
          current = tf;
        }
        // A text takes only the pen's colour: the pen of the boxes around it may stay.
        if (painter.pen().style() != Qt::SolidLine || painter.pen().color() != tf.Color) painter.setPen(tf.Color);
        const ShapedLine &line = shaped.Of(op.text, tf, painter.device());
        const TextPlace place = PlaceText(op, f);
        if (place.turn) {
          painter.save();
          // Combined with the painter's present transform, so a zoom or offset set by the caller
          // stays in force. The font and pen were set before the save, so restoring does not make
          // the remembered font wrong.
          painter.setTransform(*place.turn, true);
        }
        const QPointF at(place.area.x() + place.Left(op, line.advance), place.area.y());
        for (const QGlyphRun &run : line.runs) painter.drawGlyphRun(at, run);
        if (place.turn) painter.restore();
        break;
      }
      case TReportDrawOp::Rect:
        // A Qt pen of width 0 still draws a thin line, so no outline needs an explicit empty pen.
        // The outline is black; the operation's colour is the filling.
        painter.setPen(op.penWidth > 0 ? QPen(Qt::black, op.penWidth * f) : QPen(Qt::NoPen));
        painter.setBrush(op.color.isValid() ? QBrush(op.color) : QBrush(Qt::NoBrush));
        painter.drawRect(px(op.rect));
        break;
      case TReportDrawOp::Line:
        painter.setPen(QPen(op.color, op.penWidth * f));
        painter.drawLine(px(op.rect).topLeft(), px(op.rect).bottomRight());
        break;
      case TReportDrawOp::Image:
        painter.drawImage(px(op.rect), op.image);
        break;
      case TReportDrawOp::BarCode:
        op.barCode->Paint(painter, px(op.rect));
        break;
      case TReportDrawOp::Group: break;
    }
  });
  // Leaves no filling behind for whatever is painted next with the same painter.
  painter.setBrush(Qt::NoBrush);
}

void TCustomReport::Print() {
  switch (deviceType) {
    case dtScreen: Preview(); break;
    case dtPrinter: PrintToPrinter(printerName); break;
    case dtPDFFile: ExportToPdf(fileName); break;
  }
}

// The page source and the dialog are locals that refer to this report and to each other, so they
// serve only until ShowPreview returns.
void TCustomReport::Preview() {
  Prepare();
  ReportPages source(*this);
  TPrintPreviewDialog dialog(source, title.isEmpty() ? Name() : title);
  dialog.SetupButton()->hide();
  // The pages shown are the ones printed: printing from the preview does not lay them out again.
  dialog.OnPrint = [this, &dialog] {
    PrintPrepared(printerName);
    dialog.ShowStatus(QStringLiteral("Enviado para %1").arg(printers::LastDestination()));
  };
  ShowPreview(dialog);
}

void TCustomReport::PrintToPrinter(const QString &name) {
  Prepare();
  PrintPrepared(name);
}

// Sends the pages as they stand, so Prepare must have run. The destination is recorded only after
// success; a failure leaves by an exception before that.
void TCustomReport::PrintPrepared(const QString &name) {
  // With a print folder set, the job becomes a PDF file there and no printer is looked up.
  if (const QString folder = printers::PrintFolder(); !folder.isEmpty()) {
    const QString file = printers::NextFile(folder, title.isEmpty() ? Name() : title, QStringLiteral("pdf"));
    WritePdf(file);
    printers::SetLastDestination(file);
    return;
  }
  const QString target = printers::Resolve(name);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(target);
  printer.setDocName(title.isEmpty() ? Name() : title);
  // The operations are measured from the paper's edge and already include the report's margins, so
  // the printer must not add its own.
  printer.setFullPage(true);
  // The paper is given in its unturned size; the orientation is set separately on the next line.
  printer.setPageSize(QPageSize(QSizeF(paperWidth, paperHeight), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
  printer.setPageOrientation(orientation == poPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
  const QString refused = QStringLiteral("A impressora \"%1\" não aceitou o relatório").arg(target);
  if (!printer.isValid()) throw EPrinterError(QStringLiteral("A impressora \"%1\" não está disponível").arg(target));
  QPainter painter;
  if (!painter.begin(&printer)) throw EPrinterError(refused);
  for (int i = 0; i < PageCount(); ++i) {
    // Beginning to paint already opens the first sheet, so a new one is asked for only between
    // pages.
    if (i > 0) printer.newPage();
    PaintPage(painter, i, printer.resolution());
  }
  // Some failures show only when the job is closed, so both the result and the printer's state are
  // checked.
  if (!painter.end() || printer.printerState() == QPrinter::Error) throw EPrinterError(refused);
  printers::SetLastDestination(printers::Describe(target));
}

void TCustomReport::ExportToPdf(const QString &path) {
  Prepare();
  WritePdf(path);
}

// Writes the prepared pages at the resolution the layout was measured with, so texts come out
// exactly as wide as they were when wrapped and fitted. Failure to open or finish the file throws
// EPrinterError.
void TCustomReport::WritePdf(const QString &path) const {
  const double f = kMeasureDpi / 25.4;
  auto px = [f](const QRectF &r) { return QRectF(r.left() * f, r.top() * f, r.width() * f, r.height() * f); };
  TPdfWriter writer(PageWidth() / 25.4 * 72, PageHeight() / 25.4 * 72, kMeasureDpi);
  writer.SetTitle(title);
  writer.SetCreator(QStringLiteral("kovra"));
  if (!writer.Open(path))
    throw EPrinterError(
        QStringLiteral("A impressão não pôde ser gravada em %1: %2.").arg(path, printers::WriteFailure(writer.Error())));
  // Separate from the cache in PaintPage because these lines also need their glyph runs in the
  // writer's form.
  thread_local ShapedLines shaped(true);
  const auto draw = [&](const TReportDrawOp &op) {
    switch (op.kind) {
      case TReportDrawOp::Text: {
        if (op.text.isEmpty()) break;
        const ShapedLine &line = shaped.Of(op.text, op.font, &MeasureDevice());
        const TextPlace place = PlaceText(op, f);
        if (place.turn) {
          writer.Save();
          writer.Transform(*place.turn);
        }
        const QPointF at(place.area.x() + place.Left(op, line.advance), place.area.y());
        for (const TPdfGlyphRun &run : line.pdf) writer.DrawGlyphRun(run, at, op.font.Color);
        if (place.turn) writer.Restore();
        break;
      }
      case TReportDrawOp::Rect: writer.DrawRect(px(op.rect), op.penWidth * f, op.color); break;
      case TReportDrawOp::Line: writer.DrawLine(px(op.rect).topLeft(), px(op.rect).bottomRight(), op.penWidth * f, op.color); break;
      case TReportDrawOp::Image: writer.DrawImage(px(op.rect), op.image); break;
      case TReportDrawOp::BarCode: writer.DrawBarCode(px(op.rect), *op.barCode); break;
      case TReportDrawOp::Group: break;
    }
  };
  for (int i = 0; i < PageCount(); ++i) {
    if (i > 0) writer.NewPage();
    for (const TReportDrawOp &op : pages[size_t(i)].ops) {
      if (op.kind != TReportDrawOp::Group) {
        draw(op);
        continue;
      }
      // A group is written once per file and shown from there on every page.
      if (!writer.HasForm(op.group.get())) {
        writer.BeginForm(op.group.get());
        // The drawing function skips groups, so a group's own operations should be plain ones, one
        // level deep.
        for (const TReportDrawOp &inner : *op.group) draw(inner);
        writer.EndForm();
      }
      writer.DrawForm(op.group.get());
    }
  }
  if (!writer.Finish()) {
    QFile::remove(path);  // a part of a file is no print
    throw EPrinterError(
        QStringLiteral("A impressão não pôde ser gravada em %1: %2.").arg(path, printers::WriteFailure(writer.Error())));
  }
}
