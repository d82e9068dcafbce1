/*
 * Encodes a value into a grid of modules once, in the constructor, and draws from that grid alone
 * afterwards. DarkRuns joins neighbouring dark modules of a row into strips, Paint scales the
 * strips into a rectangle, and ToImage is Paint onto a new image. Any refusal throws out of the
 * constructor, so a TBarCode that exists holds a complete symbol.
 */
#include "BarCode.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <memory>
#include <zint.h>

namespace {

const char *SymbologyName(TBarCodeType type) {
  switch (type) {
    case bcCode128: return "Code 128";
    case bcInterleaved2of5: return "Interleaved 2 of 5";
    case bcQRCode: return "QR code";
  }
  return "";
}

[[noreturn]] void Refuse(TBarCodeType type, const QString &why) {
  throw EBarCodeError(QStringLiteral("%1: %2").arg(QLatin1String(SymbologyName(type)), why).toStdString());
}

// libzint checks its own alphabets, but is lenient where we must not be: it
// takes Latin-1 in Code 128 and pads an odd I2of5 value with a zero, which
// would print a value other than the one given.
void CheckAlphabet(TBarCodeType type, const QString &value) {
  if (value.isEmpty()) Refuse(type, QStringLiteral("the value is empty"));
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (type == bcCode128 && c.unicode() > 127)
      Refuse(type, QStringLiteral("character \"%1\" at position %2 is not ASCII").arg(c).arg(i + 1));
    if (type == bcInterleaved2of5 && (c < '0' || c > '9'))
      Refuse(type, QStringLiteral("character \"%1\" at position %2 is not a digit").arg(c).arg(i + 1));
  }
  if (type == bcInterleaved2of5 && value.size() % 2 != 0)
    Refuse(type, QStringLiteral("%1 digits given, an even count is needed").arg(value.size()));
}

// Lets unique_ptr free the symbol also when Refuse throws in the middle of the constructor.
struct ZintDeleter {
  void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

}  // namespace

TBarCode::TBarCode(TBarCodeType type, const QString &value, TQRErrorLevel qrLevel) : type(type), value(value) {
  CheckAlphabet(type, value);
  std::unique_ptr<zint_symbol, ZintDeleter> symbol(ZBarcode_Create());
  if (!symbol) throw std::bad_alloc();
  symbol->symbology = type == bcCode128 ? BARCODE_CODE128 : type == bcInterleaved2of5 ? BARCODE_C25INTER : BARCODE_QRCODE;
  symbol->input_mode = DATA_MODE;
  // Warnings count as errors too, so a symbol that libzint built only with some reservation is
  // refused below instead of printed.
  symbol->warn_level = WARN_FAIL_ALL;
  const QByteArray bytes = value.toUtf8();
  if (type == bcQRCode) {
    // For QR codes option_1 is the error correction level; the enum's values 1 to 4 are libzint's
    // numbers for L to H.
    symbol->option_1 = qrLevel;
    // Readers guess the encoding of bytes beyond ASCII; the UTF-8 mark (ECI 26) tells them.
    if (bytes.size() != value.size()) symbol->eci = 26;
  }
  const int rc = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()));
  if (rc != 0) Refuse(type, QString::fromUtf8(symbol->errtxt));
  columns = symbol->width;
  // One row is enough for a linear code: its bars get their height from the target when drawn.
  rows = type == bcQRCode ? symbol->rows : 1;
  // Module (r, c) lies at r * columns + c, the order Dark() reads. Column 10 comes from byte 1,
  // bit 2 of its row.
  dark.resize(size_t(columns * rows));
  // Modules are bits, least significant first, eight to a byte of each row.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) dark[size_t(r * columns + c)] = (symbol->encoded_data[r][c >> 3] >> (c & 7)) & 1;
  quiet = Linear() ? 10 : 4;
}

void TBarCode::SetQuietZone(int modules) { quiet = std::max(0, modules); }

QImage TBarCode::ToImage(int modulePixels, int barHeightPixels, double dotsPerInch) const {
  // Sizes of zero or less become one pixel, so the image is never null for that reason.
  const int m = std::max(1, modulePixels);
  const int width = ModulesWide() * m;
  const int height = Linear() ? std::max(1, barHeightPixels) : ModulesHigh() * m;
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  // QImage keeps its resolution per metre: 300 dpi becomes 11811.
  const int dotsPerMeter = int(std::lround(dotsPerInch / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  QPainter painter(&image);
  Paint(painter, QRectF(0, 0, width, height));
  return image;
}

QRectF TBarCode::SymbolArea(const QRectF &target) const {
  if (Linear()) return target;
  // A target of 40 by 30 gives a 30 by 30 square, set in by 5 at the left and right.
  const double side = std::min(target.width(), target.height());
  return QRectF(target.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
}

std::vector<QRect> TBarCode::DarkRuns() const {
  std::vector<QRect> runs;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns;) {
      if (!Dark(r, c)) {
        ++c;
        continue;
      }
      int end = c;
      while (end < columns && Dark(r, end)) ++end;
      // The quiet zone shifts x for all codes but y for QR only, as linear codes have none above.
      // With a quiet zone of 10, dark columns 3 to 5 of a linear code give x 13, y 0, width 3.
      runs.emplace_back(quiet + c, (Linear() ? 0 : quiet) + r, end - c, 1);
      c = end;
    }
  }
  return runs;
}

void TBarCode::Paint(QPainter &painter, const QRectF &target) const {
  const QRectF area = SymbolArea(target);
  // The quiet zones are part of the division, so a wider zone in the same target makes narrower
  // bars.
  const double module = area.width() / ModulesWide();
  const double moduleHigh = Linear() ? area.height() : module;
  // All the runs one path.
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (const QRect &run : DarkRuns())
    path.addRect(QRectF(area.left() + run.x() * module, area.top() + run.y() * moduleHigh, run.width() * module, moduleHigh));
  painter.save();
  // Smoothing would turn bar edges that fall between two pixels grey.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(area, Qt::white);
  painter.fillPath(path, Qt::black);
  painter.restore();
}

// Encodes on trial and keeps only the refusal's text. For QR the answer holds for the default
// level M; the levels Q and H have room for less.
QString BarCodeFault(TBarCodeType type, const QString &value) {
  try {
    TBarCode check(type, value);
    return {};
  } catch (const EBarCodeError &e) {
    return QString::fromUtf8(e.what());
  }
}
