/*
 * Builds a one-sheet workbook through libxlsxwriter and puts it under the target name only when
 * Save succeeds. The workbook pointer tells whether the writer is still open: Save and Discard
 * both clear it, so the destructor has nothing to undo after either. WriteCell chooses the library
 * call from the QVariant's type, takes its format from the cache kept by Format, and hands the
 * result to Check, which turns an error code into an exception. The sheet and the cached formats
 * belong to the workbook and are freed with it, so cells, widths and row levels have to be written
 * before Save.
 */
#include "Spreadsheet.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QTime>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <xlsxwriter.h>

namespace {

// An invalid date leaves year, month and day at zero, which libxlsxwriter takes as a time without
// a date: 06:00 becomes the serial 0.25.
lxw_datetime ToLxw(const QDate &date, const QTime &time) {
  lxw_datetime value{};
  if (date.isValid()) {
    value.year = date.year();
    value.month = date.month();
    value.day = date.day();
  }
  value.hour = time.hour();
  value.min = time.minute();
  // The milliseconds travel as a fraction of the second: 7 s and 250 ms give 7.25.
  value.sec = time.second() + time.msec() / 1000.0;
  return value;
}

}  // namespace

TSpreadsheetWriter::TSpreadsheetWriter(const QString &fileName, const QString &sheetName)
    : fileName(fileName),
      // libxlsxwriter writes straight into the file it is given: it gets a name of its
      // own beside the target, and Save puts that file in place, so that a failed or
      // abandoned export leaves an earlier file untouched.
      workingName(QString("%1.%2.tmp").arg(fileName).arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'))) {
  workbook = workbook_new(QFile::encodeName(workingName).constData());
  if (!workbook) throw ESpreadsheetError(QString("Não foi possível criar a planilha %1").arg(fileName));
  sheet = workbook_add_worksheet(workbook, sheetName.toUtf8().constData());
  if (!sheet) {
    // A constructor that throws never runs its destructor, so the workbook is released here.
    Discard();
    throw ESpreadsheetError(QString("Nome de aba inválido \"%1\"").arg(sheetName));
  }
}

TSpreadsheetWriter::~TSpreadsheetWriter() { Discard(); }

// Closing also writes the working file, so the removal has to come after it. The result of the
// close doesn't matter, since the file is deleted anyway.
void TSpreadsheetWriter::Discard() {
  if (!workbook) return;
  workbook_close(workbook);  // the only way libxlsxwriter frees a workbook
  workbook = nullptr;
  QFile::remove(workingName);
}

void TSpreadsheetWriter::Check(int error, const QString &what) const {
  if (error != LXW_NO_ERROR)
    throw ESpreadsheetError(QString("%1: %2").arg(what, lxw_strerror(lxw_error(error))));
}

// Cells of the same look share one format object, owned by the workbook; the key joins weight and
// mask, so bold "0.00" is kept as "B|0.00" and plain as "N|0.00". A null result means the
// library's default look. Because a format is shared, changing it after it is cached would alter
// the cells already written with it.
lxw_format *TSpreadsheetWriter::Format(const QString &numberFormat, bool bold) {
  if (numberFormat.isEmpty() && !bold) return nullptr;
  const QString key = (bold ? "B|" : "N|") + numberFormat;
  if (lxw_format *known = formats.value(key)) return known;
  lxw_format *format = workbook_add_format(workbook);
  if (!numberFormat.isEmpty()) format_set_num_format(format, numberFormat.toUtf8().constData());
  if (bold) format_set_bold(format);
  formats.insert(key, format);
  return format;
}

void TSpreadsheetWriter::WriteCell(int row, int column, const QVariant &value, const TCellStyle &style) {
  const lxw_row_t r = lxw_row_t(row);
  const lxw_col_t c = lxw_col_t(column);
  const QString where = QString("Célula (%1, %2)").arg(row).arg(column);
  if (value.isNull() || !value.isValid()) {
    // A null value without any style writes nothing at all; with a style it needs a blank cell to
    // carry the format.
    lxw_format *format = Format(style.NumberFormat, style.Bold);
    if (format) Check(worksheet_write_blank(sheet, r, c, format), where);
    return;
  }
  switch (value.typeId()) {
    case QMetaType::Bool:
      Check(worksheet_write_boolean(sheet, r, c, value.toBool(), Format(style.NumberFormat, style.Bold)), where);
      return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double:
      // Numbers in the sheet are doubles, so integers above 2^53 lose their last digits:
      // 9007199254740993 is stored as 9007199254740992.
      Check(worksheet_write_number(sheet, r, c, value.toDouble(), Format(style.NumberFormat, style.Bold)), where);
      return;
    case QMetaType::QDate: {
      lxw_datetime dt = ToLxw(value.toDate(), QTime(0, 0));
      // A date is stored as a plain number, so without a mask 1 January 2024 would show as 45292.
      const QString mask = style.NumberFormat.isEmpty() ? "dd/mm/yyyy" : style.NumberFormat;
      Check(worksheet_write_datetime(sheet, r, c, &dt, Format(mask, style.Bold)), where);
      return;
    }
    case QMetaType::QDateTime: {
      const QDateTime moment = value.toDateTime();
      lxw_datetime dt = ToLxw(moment.date(), moment.time());
      const QString mask = style.NumberFormat.isEmpty() ? "dd/mm/yyyy hh:mm:ss" : style.NumberFormat;
      Check(worksheet_write_datetime(sheet, r, c, &dt, Format(mask, style.Bold)), where);
      return;
    }
    case QMetaType::QTime: {
      lxw_datetime dt = ToLxw(QDate(), value.toTime());
      const QString mask = style.NumberFormat.isEmpty() ? "hh:mm:ss" : style.NumberFormat;
      Check(worksheet_write_datetime(sheet, r, c, &dt, Format(mask, style.Bold)), where);
      return;
    }
    default:
      Check(worksheet_write_string(sheet, r, c, value.toString().toUtf8().constData(),
                                   Format(style.NumberFormat, style.Bold)),
            where);
  }
}

void TSpreadsheetWriter::SetColumnWidth(int column, double width) {
  Check(worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr), "Column width");
}

void TSpreadsheetWriter::SetRowLevel(int row, int level) {
  // Zeroed options leave the row neither hidden nor collapsed; only the level is set.
  lxw_row_col_options options{};
  options.level = uint8_t(level);
  Check(worksheet_set_row_opt(sheet, lxw_row_t(row), LXW_DEF_ROW_HEIGHT, nullptr, &options), "Row level");
}

void TSpreadsheetWriter::Save() {
  if (!workbook) throw ESpreadsheetError("A planilha já foi salva");
  lxw_workbook *closing = workbook;
  // workbook_close frees the workbook even when it fails, so the pointer is cleared first:
  // otherwise the destructor would close it again.
  workbook = nullptr;
  const lxw_error error = workbook_close(closing);
  if (error != LXW_NO_ERROR) {
    QFile::remove(workingName);
    throw ESpreadsheetError(QString("Não foi possível gravar a planilha %1: %2").arg(fileName, lxw_strerror(error)));
  }
  // On POSIX rename replaces an existing target in one step, and the working file lies in the same
  // folder, so no copy between file systems is needed.
  if (std::rename(QFile::encodeName(workingName).constData(), QFile::encodeName(fileName).constData()) != 0) {
    // The reason is read before the removal, which may change errno.
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(workingName);
    throw ESpreadsheetError(QString("Não foi possível gravar a planilha %1: %2").arg(fileName, reason));
  }
}
