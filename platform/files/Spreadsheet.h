#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <stdexcept>

typedef struct lxw_workbook lxw_workbook;
typedef struct lxw_worksheet lxw_worksheet;
typedef struct lxw_format lxw_format;

class ESpreadsheetError : public std::runtime_error {
public:
  explicit ESpreadsheetError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// How a cell looks: a spreadsheet number format such as "#,##0.00" (empty: the
// default for the value's kind) and bold.
struct TCellStyle {
  QString NumberFormat;
  bool Bold = false;
};

// Writes a one-sheet spreadsheet in the Office Open XML format (.xlsx). A file that the
// caller names .xls gets the same format: no maintained library writes the old binary
// one here, and the spreadsheet programs open the file by its content.
// Cells keep their native kind: numbers as numbers, dates and times as date serials
// with a date format, Booleans as Booleans, texts as texts; a null value stays blank.
// Rows and columns count from 0.
class TSpreadsheetWriter {
public:
  explicit TSpreadsheetWriter(const QString &fileName, const QString &sheetName = "Sheet1");
  ~TSpreadsheetWriter();  // a writer not saved leaves the file as it was
  TSpreadsheetWriter(const TSpreadsheetWriter &) = delete;
  TSpreadsheetWriter &operator=(const TSpreadsheetWriter &) = delete;

  void WriteCell(int row, int column, const QVariant &value, const TCellStyle &style = {});
  void SetColumnWidth(int column, double width);  // in characters
  // Puts a row into an outline group of that level (1 to 7), shown expanded.
  void SetRowLevel(int row, int level);
  // Writes the file, replacing one of that name; raises when it cannot (folder
  // missing, no right to write there).
  void Save();

private:
  lxw_format *Format(const QString &numberFormat, bool bold);
  void Check(int error, const QString &what) const;
  void Discard();

  QString fileName;
  QString workingName;
  lxw_workbook *workbook = nullptr;
  lxw_worksheet *sheet = nullptr;
  QHash<QString, lxw_format *> formats;
};
