#pragma once
#include "BarCode.h"
#include "Classes.h"
#include "ReportData.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// The banded report engine (the QuickReport and ReportBuilder roles). A report
// owns bands; bands own printable items placed in millimetres from the band's
// top left corner. Printing runs the bands over the report's data: title,
// page header and column header, group headers, detail with its sub-details,
// group footers, summary, page footer; each band's BeforePrint may switch it
// off for one printing. The result is a list of pages of drawing operations,
// shown in the preview, printed through Qt to a CUPS printer or written as PDF.

class TCustomReport;
class TReportBand;
class TReportGroup;
class TReportSubDetail;
class QPainter;

// Text alignment of a printable. The values are those of the VCL's TAlignment
// (taLeftJustify, taRightJustify, taCenter), which report code passes as they are.
namespace reportalign {
enum : int { Left = 0, Right = 1, Center = 2 };
}
enum TReportOrientation { poPortrait, poLandscape };

// Fonts are drawn with DejaVu Sans (DejaVu Sans Mono for "Courier" and other
// fixed-pitch names), whatever family a report names.
struct TReportFont {
  QString Name = QStringLiteral("Arial");
  double Size = 10;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  QColor Color = QColor(0, 0, 0);  // black, without a call into Qt for every text
};

// One drawing operation of a prepared page, in millimetres from the page's top left.
// A Group stands for the operations it holds, drawn where they lie: what a run of forms
// repeats on many sheets (their frames and captions), kept once and shared by the pages;
// the PDF stores it once per file. Groups hold no groups.
struct TReportDrawOp {
  enum Kind { Text, Rect, Line, Image, BarCode, Group };
  Kind kind = Text;
  QRectF rect;
  QString text;
  TReportFont font;
  int alignment = reportalign::Left;
  QColor color = QColor(0, 0, 0);  // black; pen of lines, fill of rectangles (invalid: none)
  double penWidth = 0.2;     // mm
  QImage image;
  std::shared_ptr<const TBarCode> barCode;  // drawn into rect by TBarCode::Paint
  bool pageCountPending = false;  // text waits for the page count
  QString pendingFormat;
  // Text turned a quarter to the left (90): it reads upwards, its rect the area it fills
  // on the page (as tall as the text is long).
  int rotation = 0;
  std::shared_ptr<const std::vector<TReportDrawOp>> group;  // a Group's operations
};

struct TReportPage {
  std::vector<TReportDrawOp> ops;
};

// Every drawing operation of the list, those of its groups in their place.
template <class F>
void ForEachDrawOp(const std::vector<TReportDrawOp> &ops, F &&f) {
  for (const TReportDrawOp &op : ops)
    if (op.kind == TReportDrawOp::Group) {
      for (const TReportDrawOp &inner : *op.group) f(inner);
    } else {
      f(op);
    }
}

// Number and date texts of the reports: the run time's FormatFloat and
// FormatDateTime masks ("#,0.00", "dd/mm/yyyy"), with the module's separators.
QString FormatReportValue(const QVariant &value, const QString &displayFormat);

// Line breaking as the reports do it, with the report's own fonts.
QStringList WrapText(const QString &text, const TReportFont &font, double widthMm);
double TextWidthMm(const QString &text, const TReportFont &font);
double LineHeightMm(const TReportFont &font);

class TReportItem : public TComponent {
public:
  explicit TReportItem(TReportBand *band);
  TReportBand *Band() const { return band; }

  double Left() const { return bounds.left(); }
  double Top() const { return bounds.top(); }
  double Width() const { return bounds.width(); }
  double Height() const { return bounds.height(); }
  void SetLeft(double mm) { bounds.moveLeft(mm); }
  void SetTop(double mm) { bounds.moveTop(mm); }
  void SetWidth(double mm) { bounds.setWidth(mm); }
  void SetHeight(double mm) { bounds.setHeight(mm); }
  void SetBounds(double left, double top, double width, double height) { bounds = QRectF(left, top, width, height); }

  bool Visible() const { return visible; }
  void SetVisible(bool value) { visible = value; }
  bool Enabled() const { return visible; }
  void SetEnabled(bool value) { visible = value; }
  TReportFont &Font() { return font; }
  int Alignment() const { return alignment; }
  void SetAlignment(int value) { alignment = value; }
  bool WordWrap() const { return wordWrap; }
  void SetWordWrap(bool value) { wordWrap = value; }
  // A stretching item grows downwards with its wrapped text, and its band with it.
  bool Stretch() const { return stretch; }
  void SetStretch(bool value) { stretch = value; }
  // Without AutoSize the text is cut at the item's width.
  bool AutoSize() const { return autoSize; }
  void SetAutoSize(bool value) { autoSize = value; }
  // Without AutoSize, a line wider than the item is drawn in a smaller size (down to 60 %
  // of the font's) before it is cut: a form designed for narrower glyphs keeps its texts.
  bool ShrinkToFit() const { return shrinkToFit; }
  void SetShrinkToFit(bool value) { shrinkToFit = value; }

  // Runs just before the item is drawn (ReportBuilder's OnPrint).
  std::function<void(TReportItem *Sender)> OnPrint;

  // The item's text for this printing; empty for shapes and images.
  virtual QString Text() const { return {}; }
  // The height the item needs when drawn (more than Height when it stretches).
  virtual double NeededHeight() const;
  virtual void Emit(TReportPage &page, double x, double y) const;

protected:
  TCustomReport *Report() const;
  QRectF bounds{0, 0, 20, 5};
  TReportFont font;

private:
  TReportBand *band;
  bool visible = true;
  int alignment = reportalign::Left;
  bool wordWrap = false;
  bool stretch = false;
  bool autoSize = true;
  bool shrinkToFit = false;
};

class TReportLabel : public TReportItem {
public:
  using TReportItem::TReportItem;
  const QString &Caption() const { return caption; }
  void SetCaption(const QString &value) { caption = value; }
  QString Text() const override { return caption; }

private:
  QString caption;
};

class TReportMemo : public TReportItem {
public:
  explicit TReportMemo(TReportBand *band);
  QStringList &Lines() { return lines; }
  QString Text() const override { return lines.join('\n'); }

private:
  QStringList lines;
};

// A field of a data source, shown through its display format.
class TReportDBText : public TReportItem {
public:
  using TReportItem::TReportItem;
  TReportDataSource *DataSource() const { return dataSource; }
  void SetDataSource(TReportDataSource *value) { dataSource = value; }
  const QString &DataField() const { return dataField; }
  void SetDataField(const QString &value) { dataField = value; }
  const QString &DisplayFormat() const { return displayFormat; }
  void SetDisplayFormat(const QString &value) { displayFormat = value; }
  QString Text() const override;

private:
  TReportDataSource *dataSource = nullptr;  // the report's when not set
  QString dataField;
  QString displayFormat;
};

enum TCalcType { dcSum, dcCount, dcMin, dcMax, dcAverage };

// A sum, count, minimum, maximum or average of a field over the rows the
// report (or the sub-detail of its band) has gone through, restarted at each
// header of its reset group.
class TReportCalc : public TReportDBText {
public:
  explicit TReportCalc(TReportBand *band);
  TCalcType CalcType() const { return calcType; }
  void SetCalcType(TCalcType value) { calcType = value; }
  TReportGroup *ResetGroup() const { return resetGroup; }
  void SetResetGroup(TReportGroup *value) { resetGroup = value; }
  QVariant Value() const;
  QString Text() const override;

  void Reset();
  void Accumulate();

private:
  TCalcType calcType = dcSum;
  TReportGroup *resetGroup = nullptr;
  double sum = 0;
  int count = 0;
  QVariant min, max;
};

enum TSystemVariable { vtPageNo, vtPageCount, vtPageNoDesc, vtPrintDate, vtPrintTime, vtPrintDateTime, vtDetailNo, vtReportTitle };

// Page number, page count, "page of pages", printing date and time, row number, title.
class TReportSystemVariable : public TReportItem {
public:
  using TReportItem::TReportItem;
  TSystemVariable VarType() const { return varType; }
  void SetVarType(TSystemVariable value) { varType = value; }
  // For vtPageNoDesc: %1 is the page, %2 the page count. Dates and times take
  // a date mask ("dd/mm/yyyy hh:nn").
  const QString &DisplayFormat() const { return displayFormat; }
  void SetDisplayFormat(const QString &value) { displayFormat = value; }
  QString Text() const override;
  void Emit(TReportPage &page, double x, double y) const override;

private:
  TSystemVariable varType = vtPageNo;
  QString displayFormat;
};

enum TReportShapeType { qrsRectangle, qrsHorLine, qrsVertLine, qrsTopAndBottom, qrsRightAndLeft };

class TReportShape : public TReportItem {
public:
  using TReportItem::TReportItem;
  TReportShapeType Shape() const { return shape; }
  void SetShape(TReportShapeType value) { shape = value; }
  double PenWidth() const { return penWidth; }
  void SetPenWidth(double mm) { penWidth = mm; }
  QColor BrushColor() const { return brush; }
  void SetBrushColor(QColor value) { brush = value; }
  void Emit(TReportPage &page, double x, double y) const override;

private:
  TReportShapeType shape = qrsRectangle;
  double penWidth = 0.2;
  QColor brush;  // invalid: not filled
};

class TReportImage : public TReportItem {
public:
  using TReportItem::TReportItem;
  const QImage &Picture() const { return picture; }
  void SetPicture(const QImage &value) { picture = value; }
  bool KeepAspectRatio() const { return keepAspect; }
  void SetKeepAspectRatio(bool value) { keepAspect = value; }
  void Emit(TReportPage &page, double x, double y) const override;

private:
  QImage picture;
  bool keepAspect = true;
};

// A bar code or QR code (BarCode.h) of a fixed value or of a field. With a
// module width, the symbol (quiet zones included) is that many millimetres a
// module wide from the item's left edge, or centred or right-aligned by the
// item's alignment; without one (0) it fills the item's width. Bars run the
// item's height; a QR code is the largest square that fits. An empty value
// draws nothing; a value outside the symbology's alphabet stops the printing
// with EBarCodeError.
class TReportBarCode : public TReportItem {
public:
  using TReportItem::TReportItem;
  TBarCodeType BarCodeType() const { return barCodeType; }
  void SetBarCodeType(TBarCodeType value) { barCodeType = value; }
  const QString &Data() const { return data; }
  void SetData(const QString &value) { data = value; }
  // Set, the value comes from this field of the data source (the report's when not set).
  TReportDataSource *DataSource() const { return dataSource; }
  void SetDataSource(TReportDataSource *value) { dataSource = value; }
  const QString &DataField() const { return dataField; }
  void SetDataField(const QString &value) { dataField = value; }
  double ModuleWidth() const { return moduleWidth; }
  void SetModuleWidth(double mm) { moduleWidth = mm; }
  // Quiet zone in modules; below zero, the symbology's own.
  int QuietZone() const { return quietZone; }
  void SetQuietZone(int modules) { quietZone = modules; }
  QString Text() const override;
  double NeededHeight() const override { return Height(); }
  void Emit(TReportPage &page, double x, double y) const override;

private:
  TBarCodeType barCodeType = bcCode128;
  QString data;
  TReportDataSource *dataSource = nullptr;
  QString dataField;
  double moduleWidth = 0;
  int quietZone = -1;
};

enum TBandType { rbTitle, rbPageHeader, rbColumnHeader, rbDetail, rbPageFooter, rbSummary, rbGroupHeader, rbGroupFooter, rbSubDetail, rbChild };

struct TBandFrame {
  bool DrawTop = false, DrawBottom = false, DrawLeft = false, DrawRight = false;
  double Width = 0.2;  // mm
};

class TReportBand : public TComponent {
public:
  TReportBand(TCustomReport *report, TBandType type);
  ~TReportBand() override;
  TCustomReport *Report() const { return report; }
  TBandType BandType() const { return type; }

  double Height() const { return height; }
  void SetHeight(double mm) { height = mm; }
  bool Visible() const { return visible; }
  void SetVisible(bool value) { visible = value; }
  bool Enabled() const { return visible; }
  void SetEnabled(bool value) { visible = value; }
  TBandFrame &Frame() { return frame; }
  QColor Color() const { return color; }
  void SetColor(QColor value) { color = value; }
  // Starts a new page before the band when the page already holds something.
  bool ForceNewPage() const { return forceNewPage; }
  void SetForceNewPage(bool value) { forceNewPage = value; }
  // A band printed right after this one whenever this one prints.
  TReportBand *ChildBand() const { return child; }
  void SetChildBand(TReportBand *band) { child = band; }

  std::vector<TReportItem *> Items() const;

  // The print-band switch: set PrintBand to false to leave the band out this time.
  std::function<void(TReportBand *Sender, bool &PrintBand)> BeforePrint;
  std::function<void(TReportBand *Sender, bool BandPrinted)> AfterPrint;

private:
  TCustomReport *report;
  TBandType type;
  double height = 10;
  bool visible = true;
  TBandFrame frame;
  QColor color;
  bool forceNewPage = false;
  TReportBand *child = nullptr;
};

// A break on a field of the report's data: the header prints before the first
// row of each run of equal values, the footer after its last row.
class TReportGroup : public TComponent {
public:
  explicit TReportGroup(TCustomReport *report);
  ~TReportGroup() override;
  const QString &BreakField() const { return breakField; }
  void SetBreakField(const QString &value) { breakField = value; }
  TReportBand *HeaderBand() const { return header; }
  void SetHeaderBand(TReportBand *band) { header = band; }
  TReportBand *FooterBand() const { return footer; }
  void SetFooterBand(TReportBand *band) { footer = band; }
  // Each group starts on a new page.
  bool NewPage() const { return newPage; }
  void SetNewPage(bool value) { newPage = value; }

private:
  TCustomReport *report;
  QString breakField;
  TReportBand *header = nullptr;
  TReportBand *footer = nullptr;
  bool newPage = false;
};

// Rows of a second data source printed after a band of the report (its master)
// once for every printing of that band: an optional header, one band per row,
// an optional footer.
class TReportSubDetail : public TReportBand {
public:
  explicit TReportSubDetail(TCustomReport *report);
  TReportDataSource *DataSource() const { return dataSource; }
  void SetDataSource(TReportDataSource *value) { dataSource = value; }
  TReportBand *Master() const { return master; }
  void SetMaster(TReportBand *band) { master = band; }
  TReportBand *HeaderBand() const { return header; }
  void SetHeaderBand(TReportBand *band) { header = band; }
  TReportBand *FooterBand() const { return footer; }
  void SetFooterBand(TReportBand *band) { footer = band; }
  // Without rows, prints its bands once all the same.
  bool PrintIfEmpty() const { return printIfEmpty; }
  void SetPrintIfEmpty(bool value) { printIfEmpty = value; }

private:
  TReportDataSource *dataSource = nullptr;
  TReportBand *master = nullptr;
  TReportBand *header = nullptr;
  TReportBand *footer = nullptr;
  bool printIfEmpty = false;
};

enum TDeviceType { dtScreen, dtPrinter, dtPDFFile };

class TCustomReport : public TComponent {
public:
  explicit TCustomReport(TComponent *AOwner = nullptr);
  ~TCustomReport() override;

  TReportDataSource *DataSource() const { return dataSource; }
  void SetDataSource(TReportDataSource *value) { dataSource = value; }
  const QString &ReportTitle() const { return title; }
  void SetReportTitle(const QString &value) { title = value; }

  // Paper in millimetres (A4 portrait by default), margins of 10 mm.
  void SetPaperSize(double widthMm, double heightMm);
  double PageWidth() const { return orientation == poPortrait ? paperWidth : paperHeight; }
  double PageHeight() const { return orientation == poPortrait ? paperHeight : paperWidth; }
  TReportOrientation Orientation() const { return orientation; }
  void SetOrientation(TReportOrientation value) { orientation = value; }
  void SetMargins(double left, double top, double right, double bottom);
  double LeftMargin() const { return margins.left; }
  double TopMargin() const { return margins.top; }
  double RightMargin() const { return margins.right; }
  double BottomMargin() const { return margins.bottom; }
  double ContentWidth() const { return PageWidth() - margins.left - margins.right; }

  // Without rows the report has no page unless this is set.
  bool PrintIfEmpty() const { return printIfEmpty; }
  void SetPrintIfEmpty(bool value) { printIfEmpty = value; }
  bool FirstPageHeader() const { return firstPageHeader; }
  void SetFirstPageHeader(bool value) { firstPageHeader = value; }
  bool LastPageFooter() const { return lastPageFooter; }
  void SetLastPageFooter(bool value) { lastPageFooter = value; }

  // Where Print sends the report.
  TDeviceType DeviceType() const { return deviceType; }
  void SetDeviceType(TDeviceType value) { deviceType = value; }
  const QString &TextFileName() const { return fileName; }
  void SetTextFileName(const QString &value) { fileName = value; }
  const QString &PrinterName() const { return printerName; }
  void SetPrinterName(const QString &value) { printerName = value; }
  bool ShowPrintDialog() const { return showPrintDialog; }
  void SetShowPrintDialog(bool value) { showPrintDialog = value; }
  // The printing time the report shows; the current time when not set.
  void SetPrintDateTime(const QDateTime &value) { fixedPrintTime = value; }

  std::vector<TReportBand *> Bands() const;
  TReportBand *BandOfType(TBandType type) const;
  const std::vector<TReportGroup *> &Groups() const { return groups; }

  std::function<void(TCustomReport *Sender)> BeforePrint;
  std::function<void(TCustomReport *Sender)> AfterPrint;
  // A report that places everything itself (a form of fixed boxes): when set, Prepare
  // runs it in place of the bands and the data, and the pages it appends are shown,
  // printed and written like any others (it may set the paper size for them).
  std::function<void(TCustomReport *Sender, std::vector<TReportPage> &Pages)> OnLayout;

  // Lays the report out over its data.
  void Prepare();
  const std::vector<TReportPage> &Pages() const { return pages; }
  int PageCount() const { return int(pages.size()); }
  // The texts of a prepared page, top to bottom, left to right (tests read them).
  QStringList PageTexts(int pageIndex) const;

  // Prepares and sends the report to its device: the preview window, the
  // printer (through Qt, to CUPS), or a PDF file. Throws EPrinterError when the
  // printer is not available or the file cannot be written.
  void Print();
  void Preview();
  void PrintToPrinter(const QString &printerName);
  void ExportToPdf(const QString &path);
  // Writes the pages already prepared as a PDF file.
  void WritePdf(const QString &path) const;
  // Sends the pages already prepared to a printer; with printers::PrintFolder() set,
  // writes them there as the next numbered PDF instead.
  void PrintPrepared(const QString &printerName);

  // Paints a prepared page on an unscaled painter of a device of that resolution.
  void PaintPage(QPainter &painter, int pageIndex, double dotsPerInch) const;

  // State of the printing in progress, read by the items.
  int PageNumber() const { return pageNumber; }
  int RecordNumber() const { return recordNumber; }
  QDateTime PrintTime() const { return printTime; }

private:
  friend class TReportBand;
  friend class TReportGroup;
  friend class TReportItem;
  friend class TReportDBText;
  friend class TReportCalc;
  friend class TReportBarCode;
  void Register(TReportBand *band) { bands.push_back(band); }
  void Unregister(TReportBand *band);
  void Register(TReportGroup *group) { groups.push_back(group); }
  void Unregister(TReportGroup *group);

  // Layout.
  bool PrintBand(TReportBand *band);
  void PrintSubDetails(TReportBand *master);
  void RunSubDetail(TReportSubDetail *sub);
  void StartPage();
  void EndPage();
  double BandHeight(TReportBand *band) const;
  double FooterHeight() const;
  void ResetCalcs(TReportGroup *group);
  void AccumulateCalcs(TReportDataSource *source);
  TReportDataSource *SourceOf(const TReportBand *band) const;
  int BreakLevel(const std::vector<QVariant> &previous) const;
  std::vector<QVariant> BreakValues() const;
  void ResolvePageCounts();

  TReportDataSource *dataSource = nullptr;
  QString title;
  double paperWidth = 210, paperHeight = 297;
  TReportOrientation orientation = poPortrait;
  struct {
    double left = 10, top = 10, right = 10, bottom = 10;
  } margins;
  bool printIfEmpty = false;
  bool firstPageHeader = true;
  bool lastPageFooter = true;
  TDeviceType deviceType = dtScreen;
  QString fileName;
  QString printerName;
  bool showPrintDialog = false;
  QDateTime fixedPrintTime;

  std::vector<TReportBand *> bands;
  std::vector<TReportGroup *> groups;
  std::vector<TReportPage> pages;
  double y = 0;
  bool pageEmpty = true;
  bool inPageBands = false;
  int pageNumber = 0;
  int recordNumber = 0;
  QDateTime printTime;
};
