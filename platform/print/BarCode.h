#pragma once
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <stdexcept>
#include <vector>

class QPainter;

// Bar codes and QR codes, encoded by libzint and drawn by us, so that every
// bar is a whole number of modules wherever it lands: in a PNG, on the
// preview, or in a PDF as filled vector shapes (no bitmap that a viewer or a
// printer would blur).
//
// Symbologies and the values they take (anything else throws EBarCodeError,
// whose text names the symbology and the fault; nothing is drawn):
//   bcCode128          characters of ASCII 0-127. Digit runs are packed
//                      in set C, so a 44-digit access key makes 22 symbol
//                      characters. No human-readable line: the caller prints
//                      the value where its layout wants it.
//   bcInterleaved2of5  an even count of digits 0-9, encoded as given:
//                      no check digit is added and no leading zero is padded.
//                      Wide elements are 3 narrow ones; a 44-digit value is
//                      405 modules wide without quiet zones.
//   bcQRCode           bytes of UTF-8 text (a URL with its query
//                      string, for instance), byte mode (marked as UTF-8 when
//                      beyond ASCII), error correction
//                      level M unless set; the version is the smallest that
//                      holds the value.
// An empty value, and one longer than the symbology holds, are refused too.
//
// Geometry. A symbol is a grid of modules: one row for the linear codes, a
// square for QR. Around it lies the quiet zone, in modules: by default 10 on
// the left and right of a linear code and 4 on every side of a QR code (their
// standards' minimum); a caller with another rule (a bank's slip, say) sets its
// own. Sizes in millimetres follow from the module width the caller chooses:
// TotalWidthMm(x) = ModulesWide() * x. The bar height of a linear code is the
// caller's; QR modules are square.
//
// Output, all three drawing the same modules:
//   ToImage      a QImage, black on white, a whole number of pixels per module;
//   Paint        onto any QPainter (PDF writer, printer, widget, image) into a
//                rectangle of the painter's coordinates: the symbol with its
//                quiet zones fills the rectangle's width, bars run its full
//                height (QR: the largest square that fits, centred). One
//                filled path per symbol, so that rasterizers leave no seams
//                between neighbouring modules;
//   TReportBarCode (Report.h) the same as an item of a banded report, placed
//                and sized in millimetres like any other item.
// Scannability on paper is the caller's choice of module width: at 300 dpi a
// module of 0.25 mm or more (Code 128, I2of5) and 0.3 mm or more (QR) reads
// back; smaller modules depend on the printer.

enum TBarCodeType { bcCode128, bcInterleaved2of5, bcQRCode };

// A value the symbology cannot carry, or a symbol libzint refuses to build.
class EBarCodeError : public std::invalid_argument {
public:
  using std::invalid_argument::invalid_argument;
};

// QR error-correction levels (share of the symbol that may be lost): L 7%, M 15%, Q 25%, H 30%.
enum TQRErrorLevel { qrL = 1, qrM = 2, qrQ = 3, qrH = 4 };

// Why the symbology refuses the value (the text EBarCodeError would carry);
// empty when it takes it.
QString BarCodeFault(TBarCodeType type, const QString &value);

class TBarCode {
public:
  // Encodes the value; throws EBarCodeError as described above.
  TBarCode(TBarCodeType type, const QString &value, TQRErrorLevel qrLevel = qrM);

  TBarCodeType Type() const { return type; }
  const QString &Value() const { return value; }
  bool Linear() const { return type != bcQRCode; }

  // The symbol alone, in modules (Rows() is 1 for linear codes).
  int Columns() const { return columns; }
  int Rows() const { return rows; }
  bool Dark(int row, int column) const { return dark[size_t(row * columns + column)]; }

  // Quiet zones in modules: left and right for all, top and bottom for QR only.
  int QuietZone() const { return quiet; }
  void SetQuietZone(int modules);
  // The symbol with its quiet zones, in modules.
  int ModulesWide() const { return columns + 2 * quiet; }
  int ModulesHigh() const { return Linear() ? 1 : rows + 2 * quiet; }
  double TotalWidthMm(double moduleMm) const { return ModulesWide() * moduleMm; }

  // Black on white, modulePixels per module, quiet zones included. Linear codes
  // are barHeightPixels high; QR codes are square and ignore it. The image
  // carries the resolution given (dots per inch), so that it keeps its size
  // when placed by physical size.
  QImage ToImage(int modulePixels, int barHeightPixels = 0, double dotsPerInch = 300) const;

  // The part of a target rectangle the symbol with its quiet zones fills: the whole
  // rectangle for linear codes, the largest centred square for QR.
  QRectF SymbolArea(const QRectF &target) const;
  // Runs of dark modules along a row, in modules from the top left of the quiet zone
  // (one module high; a linear code's single row is row 0 and stretches over the bars'
  // height). What Paint and the PDF writer fill.
  std::vector<QRect> DarkRuns() const;

  // Draws the symbol with its quiet zones into the target rectangle (painter's
  // coordinates), the rectangle first filled white: a quiet zone must be clear
  // whatever lies beneath.
  void Paint(QPainter &painter, const QRectF &target) const;

private:
  TBarCodeType type;
  QString value;
  int columns = 0;
  int rows = 0;
  int quiet = 0;
  std::vector<bool> dark;
};
