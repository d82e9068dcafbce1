#pragma once
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

class TCustomReport;
class TComponent;
class TppDBPipeline;
class TReportBand;
class TReportDataSource;

// Report templates as text (the format is described in ReportTemplate.md
// beside this file), kept in a file or in a text column of a table and loaded
// by name (ReportBuilder's Template role).
//
// A template names its data pipelines; loading binds each name to the
// TppDBPipeline of that name among the components of the report's owner (and
// of the owner's owners), as the forms that print or design with templates
// create them. A name that no such pipeline bears is a load error.

// A template that cannot be read: Line() is the 1-based line of the fault
// (0 when the fault is not on a line, as a template not found), and what()
// starts with "line N: " when it is.
class EReportTemplateError : public std::runtime_error {
public:
  EReportTemplateError(int line, const QString &message);
  int Line() const { return line; }

private:
  int line;
};

// The template of the report as text. Throws std::logic_error for an item the
// format has no kind for (a system variable, a sub-report of ReportBuilder),
// and EReportTemplateError for a data source that is not a named pipeline.
QString SaveReportToText(const TCustomReport &report);

// Replaces the report's bands, groups, paper, margins and data pipeline with
// those of the template. On an error the report is left without bands.
void LoadReportFromText(TCustomReport &report, const QString &text);

// The pipeline a template names, among the components of the report's owner
// and its owners; nullptr when there is none.
TppDBPipeline *FindPipeline(const TCustomReport &report, const QString &name);
// The names of the pipelines around the report, nearest owner first.
QStringList PipelineNames(const TCustomReport &report);
// The report's bands in the order they print and a template lists them: title,
// headers, group headers, detail, group footers (innermost first), summary,
// page footer, each sub-detail right after the band it prints under. Bands
// that have no place in a template (child bands, sub-report headers) are left out.
std::vector<TReportBand *> TemplateBandOrder(const TCustomReport &report);
// The name under which a template refers to a data source (empty for a source
// that is not a named pipeline).
QString PipelineName(const TReportDataSource *source);

// Where templates are kept in a table: the dataset behind DataPipeline holds
// one row per template, NameField its name and TemplateField its text.
struct TReportTemplateDatabaseSettings {
  TppDBPipeline *DataPipeline = nullptr;
  QString NameField;
  QString TemplateField;
  QString Name;  // the template to load or save
};

// The report's template, kept in a table. LoadFromDatabase opens the dataset
// when it is closed, finds the row whose name field equals Name (exact text),
// and loads its template; no such row or an empty template is an
// EReportTemplateError naming the template. SaveToDatabase writes the report's
// text into the template field of that row (appending a row with the name when
// there is none) and posts it; the dataset applies it as it applies any post
// (a cached dataset writes on ApplyUpdates).
class TReportTemplate {
public:
  explicit TReportTemplate(TCustomReport &report) : report(report) {}
  TReportTemplateDatabaseSettings &DatabaseSettings() { return settings; }
  // Empties the report: no band, no data pipeline.
  void New();
  void LoadFromDatabase();
  void SaveToDatabase();

private:
  TCustomReport &report;
  TReportTemplateDatabaseSettings settings;
};
