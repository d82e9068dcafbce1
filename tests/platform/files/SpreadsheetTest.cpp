/*
 * Writes workbooks with TSpreadsheetWriter, then opens the saved file as a zip of XML parts and
 * compares what is stored in it. ReadSheet does the reading without the writer's help, so an error
 * in the writer cannot cancel itself out. The fixture gives each test its own temporary folder.
 * Cells are collected first and reach the target path with Save, which is why the last test can
 * drop a writer or make Save fail and still find the earlier file.
 */
#include "FilesFixtures.h"
#include "Spreadsheet.h"
#include "Zip.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <pugixml.hpp>

namespace {

// What a spreadsheet program would show of the sheet: per cell reference, the kind
// ("n" number, "s" text, "b" Boolean), the value and the number format.
struct Cell {
  // The value stays the text of the XML, so 1234.5 and 45292 are compared as strings, with no
  // rounding on the way.
  std::string kind, value, format;
  bool bold = false;
};

// Resolves each cell through the tables the format keeps apart: a text is an index into the shared
// strings, and a style is an index into cellXfs, whose entry points to a font and a number format.
std::map<std::string, Cell> ReadSheet(const QString &fileName) {
  TZipFile zip;
  zip.Open(fileName, zmRead);
  pugi::xml_document sheet, strings, styles;
  const QByteArray sheetXml = zip.Read("xl/worksheets/sheet1.xml");
  // A sheet without texts has no shared strings.
  const QByteArray stringsXml =
      zip.FileNames().contains("xl/sharedStrings.xml") ? zip.Read("xl/sharedStrings.xml") : QByteArray("<sst/>");
  const QByteArray stylesXml = zip.Read("xl/styles.xml");
  sheet.load_buffer(sheetXml.constData(), size_t(sheetXml.size()));
  strings.load_buffer(stringsXml.constData(), size_t(stringsXml.size()));
  styles.load_buffer(stylesXml.constData(), size_t(stylesXml.size()));

  std::vector<std::string> shared;
  for (pugi::xml_node si : strings.child("sst").children("si")) shared.push_back(si.child("t").text().get());
  std::map<int, std::string> numberFormats;
  for (pugi::xml_node f : styles.child("styleSheet").child("numFmts").children("numFmt"))
    numberFormats[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
  std::vector<pugi::xml_node> fonts, xfs;
  for (pugi::xml_node f : styles.child("styleSheet").child("fonts").children("font")) fonts.push_back(f);
  for (pugi::xml_node x : styles.child("styleSheet").child("cellXfs").children("xf")) xfs.push_back(x);

  std::map<std::string, Cell> cells;
  for (pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row"))
    for (pugi::xml_node c : row.children("c")) {
      Cell cell;
      // A cell without the t attribute is a number by the format's default, so it gets the kind
      // "n" here.
      cell.kind = c.attribute("t") ? c.attribute("t").value() : "n";
      cell.value = c.child("v").text().get();
      if (cell.kind == "s") cell.value = shared.at(size_t(std::stoi(cell.value)));
      // A missing s attribute reads as 0, which selects the first xf.
      const pugi::xml_node xf = xfs.at(size_t(c.attribute("s").as_int()));
      // The lookup yields an empty format for an id that numFmts does not declare, as with the
      // format's built-in ids.
      cell.format = numberFormats[xf.attribute("numFmtId").as_int()];
      cell.bold = bool(fonts.at(size_t(xf.attribute("fontId").as_int())).child("b"));
      cells[c.attribute("r").value()] = cell;
    }
  return cells;
}

class SpreadsheetTest : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString Path(const QString &name) const { return dir.filePath(name); }
};

TEST_F(SpreadsheetTest, CellsKeepTheirNativeKindAndFormat) {
  const QString file = Path("grid.xlsx");
  TSpreadsheetWriter writer(file, "Notas");
  const TCellStyle header{"", true};
  writer.WriteCell(0, 0, "Cliente", header);
  writer.WriteCell(0, 1, "Valor", header);
  writer.WriteCell(0, 2, "Emissão", header);
  writer.WriteCell(1, 0, QString::fromUtf8("Açougue São João"));
  writer.WriteCell(1, 1, 1234.5, {"#,##0.00"});
  writer.WriteCell(1, 2, QDate(2024, 1, 1));
  writer.WriteCell(1, 3, QDateTime(QDate(2024, 1, 1), QTime(12, 0)));
  writer.WriteCell(1, 4, true);
  writer.WriteCell(1, 5, 42);
  writer.WriteCell(1, 6, QVariant());  // blank: no cell
  writer.SetColumnWidth(0, 40);
  writer.SetRowLevel(1, 1);
  writer.Save();

  const std::map<std::string, Cell> cells = ReadSheet(file);
  // Three headers and the six filled cells A2 to F2 make nine; the blank G2 adds none.
  EXPECT_EQ(cells.size(), 9u);
  EXPECT_EQ(cells.at("A1").value, "Cliente");
  EXPECT_TRUE(cells.at("A1").bold);
  EXPECT_EQ(cells.at("C1").value, "Emissão");
  EXPECT_EQ(cells.at("A2").kind, "s");
  EXPECT_EQ(cells.at("A2").value, "Açougue São João");
  EXPECT_FALSE(cells.at("A2").bold);
  EXPECT_EQ(cells.at("B2").kind, "n");
  EXPECT_EQ(cells.at("B2").value, "1234.5");
  EXPECT_EQ(cells.at("B2").format, "#,##0.00");
  EXPECT_EQ(cells.at("C2").value, "45292");  // days since 1899-12-30
  EXPECT_EQ(cells.at("C2").format, "dd/mm/yyyy");
  // Noon is half a day, hence 45292 plus 0.5.
  EXPECT_EQ(cells.at("D2").value, "45292.5");
  EXPECT_EQ(cells.at("D2").format, "dd/mm/yyyy hh:mm:ss");
  EXPECT_EQ(cells.at("E2").kind, "b");
  EXPECT_EQ(cells.at("E2").value, "1");
  EXPECT_EQ(cells.at("F2").value, "42");
  EXPECT_EQ(cells.count("G2"), 0u);
}

TEST_F(SpreadsheetTest, AnXlsNameGetsTheSameWorkbook) {
  const QString file = Path("grid.xls");
  TSpreadsheetWriter writer(file);
  writer.WriteCell(0, 0, 7);
  writer.Save();
  EXPECT_EQ(ReadSheet(file).at("A1").value, "7");
}

TEST_F(SpreadsheetTest, FailedOrAbandonedExportsLeaveTheEarlierFile) {
  const QString file = Path("kept.xlsx");
  WriteFile(file, "earlier export");
  {
    // The inner block ends the writer's life without a Save, so the checks after it see what its
    // destructor leaves in the folder.
    TSpreadsheetWriter abandoned(file);
    abandoned.WriteCell(0, 0, "never saved");
  }
  EXPECT_EQ(ReadFile(file), "earlier export");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"kept.xlsx"}));  // nothing left behind

  // The missing folder does not show in the constructor or in WriteCell; the exception comes from
  // Save.
  TSpreadsheetWriter nowhere(Path("missing-folder/grid.xlsx"));
  nowhere.WriteCell(0, 0, 1);
  EXPECT_THROW(nowhere.Save(), ESpreadsheetError);
  // A sheet name with a slash is refused by the constructor itself, before a cell is written.
  EXPECT_THROW(TSpreadsheetWriter(file, "bad/name"), ESpreadsheetError);
  EXPECT_EQ(ReadFile(file), "earlier export");
}

}  // namespace
