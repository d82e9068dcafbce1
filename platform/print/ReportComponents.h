#pragma once
#include "PrintPreview.h"
#include "PdfPages.h"

#include <QTemporaryDir>
#include <memory>
#include "Report.h"
#include "ReportDataSet.h"

#include <QPointer>
#include <memory>

// The report components under the names of the two report tools the reports
// were designed with. Both are the engine of Report.h; these classes only give
// it the members each tool's reports call.

// ---- QuickReport

class TQuickRep : public TCustomReport {
public:
  ~TQuickRep() override;
  using TCustomReport::TCustomReport;
  TReportDataSource *DataSet() const { return DataSource(); }
  void SetDataSet(TReportDataSource *value) { SetDataSource(value); }
  // The report's rows come from a dataset of the database layer.
  void SetDataSet(TDataSet *dataSet);
  // QuickReport's Print goes to the printer; Preview opens the preview window.
  void Print() { PrintToPrinter(PrinterName()); }

private:
  std::unique_ptr<TDataSetReportSource> dataSetSource;
};

class TQRBand : public TReportBand {
public:
  TQRBand(TQuickRep *report, TBandType type) : TReportBand(report, type) {}
};

// Prints right after its parent band whenever the parent prints.
class TQRChildBand : public TReportBand {
public:
  TQRChildBand(TQuickRep *report, TReportBand *parent);
  TReportBand *ParentBand() const { return parent; }

private:
  TReportBand *parent;
};

// A group header band; its expression is the field the group breaks on.
class TQRGroup : public TReportBand {
public:
  explicit TQRGroup(TQuickRep *report);
  const QString &Expression() const { return group->BreakField(); }
  void SetExpression(const QString &field) { group->SetBreakField(field); }
  TReportBand *FooterBand() const { return group->FooterBand(); }
  void SetFooterBand(TReportBand *band) { group->SetFooterBand(band); }
  TReportGroup *Group() const { return group; }

private:
  TReportGroup *group;
};

class TQRSubDetail : public TReportSubDetail {
public:
  explicit TQRSubDetail(TQuickRep *report) : TReportSubDetail(report) {}
  TReportDataSource *DataSet() const { return DataSource(); }
  void SetDataSet(TReportDataSource *value) { SetDataSource(value); }
};

class TQRLabel : public TReportLabel {
public:
  using TReportLabel::TReportLabel;
};

class TQRMemo : public TReportMemo {
public:
  using TReportMemo::TReportMemo;
};

class TQRDBText : public TReportDBText {
public:
  using TReportDBText::TReportDBText;
  TReportDataSource *DataSet() const { return DataSource(); }
  void SetDataSet(TReportDataSource *value) { SetDataSource(value); }
  const QString &Mask() const { return DisplayFormat(); }
  void SetMask(const QString &value) { SetDisplayFormat(value); }
};

class TQRShape : public TReportShape {
public:
  using TReportShape::TReportShape;
};

class TQRImage : public TReportImage {
public:
  using TReportImage::TReportImage;
};

enum TQRSysDataType { qrsPageNumber, qrsDate, qrsTime, qrsDateTime, qrsDetailNo, qrsReportTitle };

class TQRSysData : public TReportSystemVariable {
public:
  using TReportSystemVariable::TReportSystemVariable;
  void SetData(TQRSysDataType value);
  // A text printed before the value.
  void SetText(const QString &value) { prefix = value; }
  QString Text() const override { return prefix + TReportSystemVariable::Text(); }

private:
  QString prefix;
};

// An expression over the report's rows: a field name, SUM(field), COUNT,
// MAX(field), MIN(field), AVERAGE(field) or PAGENUMBER.
class TQRExpr : public TReportCalc {
public:
  using TReportCalc::TReportCalc;
  const QString &Expression() const { return expression; }
  void SetExpression(const QString &value);
  QString Text() const override;

private:
  QString expression;
  enum { Aggregate, Field, PageNumber } kind = Aggregate;
};

// ---- ReportBuilder

// A report's link to its data; the data source behind it can be switched.
class TppDBPipeline : public TComponent, public TReportDataSource {
public:
  using TComponent::TComponent;
  TReportDataSource *DataSource() const { return source; }
  void SetDataSource(TReportDataSource *value) { source = value; }
  // The pipeline reads the dataset of a data source of the database layer,
  // and opens it when it is closed as the report starts reading.
  void SetDataSource(TDataSource *dataSource);
  TDataSet *DataSet() const { return dataSetSource ? dataSetSource->DataSet() : nullptr; }

  void First() override;
  void Next() override { Source().Next(); }
  void Prior() override { Source().Prior(); }
  bool Eof() const override { return Source().Eof(); }
  bool IsEmpty() const override { return Source().IsEmpty(); }
  QVariant FieldValue(const QString &fieldName) const override { return Source().FieldValue(fieldName); }

private:
  TReportDataSource &Source() const;
  TReportDataSource *source = nullptr;
  std::unique_ptr<TDataSetReportSource> dataSetSource;
};

class TppReport : public TCustomReport {
public:
  using TCustomReport::TCustomReport;
  TReportDataSource *DataPipeline() const { return DataSource(); }
  void SetDataPipeline(TReportDataSource *value) { SetDataSource(value); }
  using TCustomReport::SetDeviceType;
  // "Screen", "Printer" or "PDFFile".
  void SetDeviceType(const QString &device);
};

class TppTitleBand : public TReportBand {
public:
  explicit TppTitleBand(TCustomReport *report) : TReportBand(report, rbTitle) {}
};
class TppHeaderBand : public TReportBand {
public:
  explicit TppHeaderBand(TCustomReport *report) : TReportBand(report, rbPageHeader) {}
};
class TppDetailBand : public TReportBand {
public:
  explicit TppDetailBand(TCustomReport *report) : TReportBand(report, rbDetail) {}
};
class TppFooterBand : public TReportBand {
public:
  explicit TppFooterBand(TCustomReport *report) : TReportBand(report, rbPageFooter) {}
};
class TppSummaryBand : public TReportBand {
public:
  explicit TppSummaryBand(TCustomReport *report) : TReportBand(report, rbSummary) {}
  // Starts a new page before the summary.
  bool NewPage() const { return ForceNewPage(); }
  void SetNewPage(bool value) { SetForceNewPage(value); }
};
class TppGroupHeaderBand : public TReportBand {
public:
  explicit TppGroupHeaderBand(TCustomReport *report) : TReportBand(report, rbGroupHeader) {}
};
class TppGroupFooterBand : public TReportBand {
public:
  explicit TppGroupFooterBand(TCustomReport *report) : TReportBand(report, rbGroupFooter) {}
};

// A group with its header and footer bands.
class TppGroup : public TReportGroup {
public:
  explicit TppGroup(TppReport *report);
  const QString &BreakName() const { return BreakField(); }
  void SetBreakName(const QString &field) { SetBreakField(field); }
};

// A report of its own data printed after the band it is placed in, once for
// each printing of that band: its title, one detail band per row, its summary.
class TppSubReport : public TReportItem {
public:
  explicit TppSubReport(TReportBand *band);
  TReportDataSource *DataPipeline() const { return detail->DataSource(); }
  void SetDataPipeline(TReportDataSource *value) { detail->SetDataSource(value); }
  TReportBand *TitleBand() const { return detail->HeaderBand(); }
  TReportSubDetail *DetailBand() const { return detail; }
  TReportBand *SummaryBand() const { return detail->FooterBand(); }
  void SetPrintIfEmpty(bool value) { detail->SetPrintIfEmpty(value); }

private:
  TReportSubDetail *detail;
};

class TppLabel : public TReportLabel {
public:
  using TReportLabel::TReportLabel;
};

class TppMemo : public TReportMemo {
public:
  using TReportMemo::TReportMemo;
};

class TppDBText : public TReportDBText {
public:
  using TReportDBText::TReportDBText;
  TReportDataSource *DataPipeline() const { return DataSource(); }
  void SetDataPipeline(TReportDataSource *value) { SetDataSource(value); }
};

// A field whose text wraps and grows downwards.
class TppDBMemo : public TppDBText {
public:
  explicit TppDBMemo(TReportBand *band);
};

class TppDBCalc : public TReportCalc {
public:
  using TReportCalc::TReportCalc;
  TReportDataSource *DataPipeline() const { return DataSource(); }
  void SetDataPipeline(TReportDataSource *value) { SetDataSource(value); }
  TCalcType DBCalcType() const { return CalcType(); }
  void SetDBCalcType(TCalcType value) { SetCalcType(value); }
};

class TppSystemVariable : public TReportSystemVariable {
public:
  using TReportSystemVariable::TReportSystemVariable;
};

class TppShape : public TReportShape {
public:
  using TReportShape::TReportShape;
};

class TppLine : public TReportShape {
public:
  explicit TppLine(TReportBand *band);
};

class TppImage : public TReportImage {
public:
  using TReportImage::TReportImage;
};

enum TppZoomSetting { zsPageWidth, zsWholePage, zs100Percent, zsPercentage };

// The page viewer of a report preview window.
class TppViewer : public TComponent {
public:
  explicit TppViewer(TComponent *AOwner = nullptr);
  ~TppViewer() override;
  TPreviewWidget *Widget() const { return widget; }  // to place in a window

  TCustomReport *Report() const { return report; }
  // Lays the report out, writes it as a PDF and shows that PDF's first page: the
  // pages shown are the pages printed or saved.
  void SetReport(TCustomReport *value);
  // The PDF shown (a temporary file that lives as long as the viewer shows it).
  QString PdfFileName() const;
  // Copies the PDF shown to a file; EPrinterError when it cannot be written.
  void SaveAs(const QString &fileName) const;
  int AbsolutePageNo() const { return widget->AbsolutePageNo(); }
  int PageCount() const { return widget->PageCount(); }
  void FirstPage() { widget->FirstPage(); }
  void PriorPage() { widget->PriorPage(); }
  void NextPage() { widget->NextPage(); }
  void LastPage() { widget->LastPage(); }
  void GotoPage(int pageNo) { widget->GotoPage(pageNo); }
  void SetZoomSetting(TppZoomSetting value);
  void SetZoomPercentage(int percent) { widget->SetZoom(TZoomMode::Percent, percent); }
  QString Status() const { return widget->Status(); }
  // Prints the pages shown to the report's printer.
  void Print();

  std::function<void(TComponent *Sender)> OnPageChange;
  std::function<void(TComponent *Sender)> OnStatusChange;

private:
  TCustomReport *report = nullptr;
  std::unique_ptr<QTemporaryDir> folder;
  std::unique_ptr<TPdfPages> pages;
  QPointer<TPreviewWidget> widget;
};
