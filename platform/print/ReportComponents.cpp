/*
 * Gives one report engine the names and calls of two report tools and adds a viewer for the
 * finished pages. Adapters turn a database dataset into the row source that reports and pipelines
 * read, and the object that creates an adapter owns it. Child, group and sub-report classes wire
 * themselves to their bands on construction, so a layout only has to create them. The viewer takes
 * a report through layout, a temporary PDF and a preview widget, and saving copies that same PDF.
 */
#include "ReportComponents.h"

#include "DB.h"
#include "Printers.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <stdexcept>

TQuickRep::~TQuickRep() = default;

// The adapter belongs to this report while the dataset stays the caller's. Null drops the adapter
// and leaves the report without a row source.
void TQuickRep::SetDataSet(TDataSet *dataSet) {
  dataSetSource = dataSet ? std::make_unique<TDataSetReportSource>(dataSet) : nullptr;
  SetDataSource(dataSetSource.get());
}

TQRChildBand::TQRChildBand(TQuickRep *report, TReportBand *parent) : TReportBand(report, rbChild), parent(parent) {
  parent->SetChildBand(this);
}

TQRGroup::TQRGroup(TQuickRep *report) : TReportBand(report, rbGroupHeader), group(new TReportGroup(report)) {
  group->SetHeaderBand(this);
}

void TQRSysData::SetData(TQRSysDataType value) {
  switch (value) {
    case qrsPageNumber: SetVarType(vtPageNo); break;
    case qrsDate: SetVarType(vtPrintDate); break;
    case qrsTime: SetVarType(vtPrintTime); break;
    case qrsDateTime: SetVarType(vtPrintDateTime); break;
    case qrsDetailNo: SetVarType(vtDetailNo); break;
    case qrsReportTitle: SetVarType(vtReportTitle); break;
  }
}

void TQRExpr::SetExpression(const QString &value) {
  expression = value;
  // The parentheses are optional, so a bare COUNT is an aggregate with an empty field, and so is a
  // field that happens to be named SUM. For example, sum(Q.VALOR) captures "sum" and "Q.VALOR",
  // which gives dcSum over VALOR.
  static const QRegularExpression call(QStringLiteral("^\\s*(SUM|COUNT|MAX|MIN|AVERAGE)\\s*(?:\\(\\s*([^)]*?)\\s*\\))?\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = call.match(value);
  if (value.trimmed().compare(QLatin1String("PAGENUMBER"), Qt::CaseInsensitive) == 0) {
    kind = PageNumber;
  } else if (m.hasMatch()) {
    kind = Aggregate;
    const QString function = m.captured(1).toUpper();
    SetCalcType(function == "SUM" ? dcSum : function == "COUNT" ? dcCount : function == "MAX" ? dcMax : function == "MIN" ? dcMin : dcAverage);
    // "Q_Relatorio.VALOR" names the field of the report's dataset.
    SetDataField(m.captured(2).section('.', -1));
  } else {
    kind = Field;
    // Whatever matches neither form is taken as a field name, including a misspelt function:
    // TOTAL(X) becomes a field of that name.
    SetDataField(value.trimmed().section('.', -1));
  }
}

QString TQRExpr::Text() const {
  switch (kind) {
    case PageNumber: return QString::number(Report()->PageNumber());
    case Field: return TReportDBText::Text();
    case Aggregate: break;
  }
  return TReportCalc::Text();
}

void TppDBPipeline::SetDataSource(TDataSource *dataSource) {
  dataSetSource = dataSource && dataSource->DataSet() ? std::make_unique<TDataSetReportSource>(dataSource->DataSet()) : nullptr;
  source = dataSetSource.get();
}

// A closed dataset is opened here and not when it is assigned, so its query need not run until the
// rows are read.
void TppDBPipeline::First() {
  if (DataSet() && !DataSet()->Active()) DataSet()->Open();
  Source().First();
}

// Navigation and field reads pass through here, so a pipeline without a source fails with its own
// name in the message.
TReportDataSource &TppDBPipeline::Source() const {
  if (!source) throw std::logic_error("Pipeline '" + Name().toStdString() + "' has no data source");
  return *source;
}

void TppReport::SetDeviceType(const QString &device) {
  if (device.compare(QLatin1String("Screen"), Qt::CaseInsensitive) == 0) SetDeviceType(dtScreen);
  else if (device.compare(QLatin1String("Printer"), Qt::CaseInsensitive) == 0) SetDeviceType(dtPrinter);
  else if (device.compare(QLatin1String("PDFFile"), Qt::CaseInsensitive) == 0 || device.compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0)
    SetDeviceType(dtPDFFile);
  else throw std::invalid_argument("Unknown report device '" + device.toStdString() + "'");
}

TppGroup::TppGroup(TppReport *report) : TReportGroup(report) {
  SetHeaderBand(new TppGroupHeaderBand(report));
  SetFooterBand(new TppGroupFooterBand(report));
}

TppSubReport::TppSubReport(TReportBand *band) : TReportItem(band), detail(new TReportSubDetail(band->Report())) {
  detail->SetMaster(band);
  detail->SetHeaderBand(new TReportBand(band->Report(), rbGroupHeader));
  detail->SetFooterBand(new TReportBand(band->Report(), rbGroupFooter));
  detail->HeaderBand()->SetHeight(0);
  detail->FooterBand()->SetHeight(0);
}

TppDBMemo::TppDBMemo(TReportBand *band) : TppDBText(band) {
  SetWordWrap(true);
  SetStretch(true);
}

TppLine::TppLine(TReportBand *band) : TReportShape(band) { SetShape(qrsHorLine); }

TppViewer::TppViewer(TComponent *AOwner) : TComponent(AOwner), widget(new TPreviewWidget) {
  widget->OnPageChange = [this] {
    if (OnPageChange) OnPageChange(this);
  };
  widget->OnStatusChange = [this] {
    if (OnStatusChange) OnStatusChange(this);
  };
}

TppViewer::~TppViewer() {
  // The widget may live on in a window, or be gone with it already.
  if (widget) {
    // Both callbacks capture this viewer and the page source belongs to it, so a widget that
    // outlives the viewer must lose all three. A widget with a parent is left for that parent to
    // delete.
    widget->OnPageChange = nullptr;
    widget->OnStatusChange = nullptr;
    widget->SetSource(nullptr);
    if (!widget->parent()) delete widget;
  }
}

void TppViewer::SetReport(TCustomReport *value) {
  // The widget lets go of the pages before they are destroyed, and they are destroyed before the
  // file at the same path is removed and written again. A null report leaves the viewer empty.
  widget->SetSource(nullptr);
  pages.reset();
  report = value;
  if (!report) return;
  report->Prepare();
  if (!folder || !folder->isValid()) folder = std::make_unique<QTemporaryDir>();
  const QString file = folder->filePath(QStringLiteral("relatorio.pdf"));
  QFile::remove(file);
  report->WritePdf(file);
  pages = std::make_unique<TPdfPages>(file);
  widget->SetSource(pages.get());
}

QString TppViewer::PdfFileName() const { return pages ? pages->FileName() : QString(); }

void TppViewer::SaveAs(const QString &fileName) const {
  if (!pages) throw EPrinterError(QStringLiteral("O visualizador não tem relatório"));
  // QFile::copy does not overwrite, so an existing target has to go first.
  QFile::remove(fileName);
  if (!QFile::copy(pages->FileName(), fileName))
    throw EPrinterError(QStringLiteral("O arquivo PDF %1 não pôde ser gravado").arg(fileName));
}

void TppViewer::SetZoomSetting(TppZoomSetting value) {
  switch (value) {
    case zsPageWidth: widget->SetZoom(TZoomMode::PageWidth); break;
    case zsWholePage: widget->SetZoom(TZoomMode::WholePage); break;
    case zs100Percent: widget->SetZoom(TZoomMode::Percent, 100); break;
    // Keeps the current zoom; the percentage itself comes through SetZoomPercentage.
    case zsPercentage: break;
  }
}

void TppViewer::Print() {
  if (!report) throw EPrinterError(QStringLiteral("O visualizador não tem relatório"));
  report->PrintPrepared(report->PrinterName());
}
