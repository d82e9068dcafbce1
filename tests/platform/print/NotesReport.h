/*
 * Lays out a banded report with a region group, a customer group and a closing summary, and
 * supplies the helpers that put fields, labels and totals on its bands. The default constructor
 * builds the whole layout around a pipeline that has no data yet; the two constructors that take a
 * data source run it first and then attach the data. Rows should arrive sorted by region and then
 * customer, because a group closes as soon as its break field changes.
 */
#pragma once
// A listing of notes by region and customer, with totals per customer, per
// region and overall, and "page of pages" in the header.
#include "ReportComponents.h"

namespace notesreport {

// A format also right-aligns the text: VALOR with "#,0.00" starts at 120, is 40 wide and ends
// flush at 160, while NOTA has no format and keeps the default alignment.
inline TppDBText *Field(TReportBand *band, const QString &field, double left, double width, const QString &format = {}) {
  auto *text = new TppDBText(band);
  text->SetDataField(field);
  text->SetBounds(left, 1, width, 5);
  text->SetDisplayFormat(format);
  if (!format.isEmpty()) text->SetAlignment(reportalign::Right);
  return text;
}

inline TppLabel *Label(TReportBand *band, const QString &caption, double left, double width) {
  auto *label = new TppLabel(band);
  label->SetCaption(caption);
  label->SetBounds(left, 1, width, 5);
  return label;
}

// Reads VALOR even for a count, which just gets an empty format. The fixed width of 40 ends a sum
// placed at 120 on the same edge, 160, as the detail amounts above it. A null reset group lets the
// total run to the end of the report.
inline TppDBCalc *Calc(TReportBand *band, TCalcType type, TReportGroup *reset, double left) {
  auto *calc = new TppDBCalc(band);
  calc->SetDBCalcType(type);
  calc->SetDataField(QStringLiteral("VALOR"));
  calc->SetResetGroup(reset);
  calc->SetDisplayFormat(type == dcSum ? QStringLiteral("#,0.00") : QString());
  calc->SetBounds(left, 1, 40, 5);
  calc->SetAlignment(reportalign::Right);
  return calc;
}

struct NotesReport {
  explicit NotesReport(TReportDataSource *data) : NotesReport() { pipeline.SetDataSource(data); }
  explicit NotesReport(TDataSource *data) : NotesReport() { pipeline.SetDataSource(data); }
  NotesReport() {
    report.SetName(QStringLiteral("ppRelatorio"));
    report.SetDataPipeline(&pipeline);
    // A fixed time keeps the output the same on every run; the footer prints it as 05/03/2026
    // 14:30.
    report.SetPrintDateTime(QDateTime(QDate(2026, 3, 5), QTime(14, 30)));
    auto *header = new TppHeaderBand(&report);
    header->SetHeight(15);
    Label(header, QStringLiteral("Notas por região"), 0, 80)->Font().Size = 14;
    auto *pages = new TppSystemVariable(header);
    pages->SetVarType(vtPageNoDesc);
    pages->SetDisplayFormat(QStringLiteral("Página %1 de %2"));
    pages->SetBounds(140, 1, 50, 5);
    pages->SetAlignment(reportalign::Right);
    auto *detail = new TppDetailBand(&report);
    detail->SetHeight(6);
    Field(detail, "NOTA", 20, 30);
    Field(detail, "VALOR", 120, 40, "#,0.00");
    region = new TppGroup(&report);
    region->SetBreakName(QStringLiteral("REGIAO"));
    region->HeaderBand()->SetHeight(8);
    Label(region->HeaderBand(), QStringLiteral("Região:"), 0, 20);
    Field(region->HeaderBand(), "REGIAO", 20, 40);
    region->FooterBand()->SetHeight(8);
    Label(region->FooterBand(), QStringLiteral("Total da região"), 0, 30);
    Field(region->FooterBand(), "REGIAO", 30, 30);
    Calc(region->FooterBand(), dcCount, region, 60);
    Calc(region->FooterBand(), dcSum, region, 120);
    // Created after the region group; that order is all this layout says about customers lying
    // inside regions.
    customer = new TppGroup(&report);
    customer->SetBreakName(QStringLiteral("CLIENTE"));
    customer->HeaderBand()->SetHeight(7);
    Field(customer->HeaderBand(), "CLIENTE", 10, 60);
    customer->FooterBand()->SetHeight(7);
    Label(customer->FooterBand(), QStringLiteral("Total do cliente"), 10, 30);
    Field(customer->FooterBand(), "CLIENTE", 40, 30);
    Calc(customer->FooterBand(), dcSum, customer, 120);
    auto *summary = new TppSummaryBand(&report);
    summary->SetHeight(12);
    Label(summary, QStringLiteral("Total geral"), 0, 30);
    Calc(summary, dcCount, nullptr, 60);
    Calc(summary, dcSum, nullptr, 120);
    auto *footer = new TppFooterBand(&report);
    footer->SetHeight(10);
    auto *printed = new TppSystemVariable(footer);
    printed->SetVarType(vtPrintDateTime);
    printed->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    printed->SetBounds(0, 2, 50, 5);
  }
  TppReport report;
  TppDBPipeline pipeline;
  TppGroup *region;
  TppGroup *customer;
};

// Shares the format of the sums, so a test can look for an amount exactly as the report prints it.
inline QString Money(double value) { return FormatReportValue(value, QStringLiteral("#,0.00")); }

}  // namespace notesreport
