// The string grid and the vertical grid as the screens set them up, grabbed to PNG.
#include "VclTestKit.h"

#include <Grids.h>
#include <MemData.h>
#include <cxVGrid.h>

#include <QTableView>

namespace {

TEST(StringGridTest, ThreeColumnsWithoutHeadingsSelectWholeRows) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 520, 160);
  auto *grid = CreateControl<TStringGrid>(&form, &form, "StringGrid1");
  grid->SetAlign(alClient);
  grid->SetColCount(3);
  // With no fixed columns or rows, cell (0, 0) is already data and can be selected.
  grid->SetFixedCols(0);
  grid->SetFixedRows(0);
  grid->SetDefaultRowHeight(18);
  grid->SetGridLineWidth(0);
  grid->SetOptions(goRowSelect);
  grid->SetRowCount(3);
  // The widths add up to 486, which fits the 520 of the form.
  const int widths[] = {100, 60, 326};
  for (int c = 0; c < 3; ++c) grid->SetColWidths(c, widths[c]);
  const char *rows[][3] = {{"Nota: 101", "Série: 1", "Destinatário: BOA COMPRA"},
                           {"Nota: 102", "Série: 1", "Destinatário: ATACADAO CO"},
                           {"Nota: 7", "Série: 2", "Destinatário: SAO JORGE"}};
  // The array is indexed row first, but SetCells takes the column first; Cells(1, 2) below is
  // therefore column 1 of row 2, "Série: 2".
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) grid->SetCells(c, r, rows[r][c]);
  form.Show();
  EXPECT_EQ(grid->View()->model()->rowCount(), 3);
  EXPECT_EQ(grid->View()->columnWidth(2), 326);
  EXPECT_EQ(grid->Cells(1, 2), "Série: 2");
  // Columns run from 0 to 2, so 3 is one past the end: reading there gives empty text, not an
  // error.
  EXPECT_EQ(grid->Cells(3, 0), "") << "outside the grid";
  grid->SetRow(2);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->View()->selectionModel()->selectedRows().size(), 1);
  // Growing keeps the texts; shrinking drops the rows that left.
  grid->SetRowCount(5);
  EXPECT_EQ(grid->Cells(0, 1), "Nota: 102");
  // Cutting to one row discards rows 1 and 2 for good, so growing back to three brings them up
  // empty while row 0 keeps its texts.
  grid->SetRowCount(1);
  grid->SetRowCount(3);
  EXPECT_EQ(grid->Cells(0, 1), "");
  // Starts at 1 because row 0 survived the shrinking.
  for (int r = 1; r < 3; ++r)
    for (int c = 0; c < 3; ++c) grid->SetCells(c, r, rows[r][c]);
  grid->SetRow(2);
  form.GrabToFile(ScreenFile("string-grid"));
}

TEST(VerticalGridTest, OneRowPerFieldOfTheCurrentRecord) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 360, 200);
  // Owned by the form, which frees it when the test ends, hence no delete.
  auto *table = new TFDMemTable(&form);
  table->FieldDefs().Add("ID_REGRA", ftInteger);
  table->FieldDefs().Add("ALIQUOTA", ftFloat);
  table->FieldDefs().Add("DATA_CRIACAO", ftDateTime);
  table->FieldDefs().Add("SELECIONADO", ftInteger);
  auto *source = new TDataSource(&form);
  source->SetDataSet(table);
  auto *grid = CreateControl<TcxDBVerticalGrid>(&form, &form, "cxDBVerticalGrid1");
  grid->SetAlign(alClient);
  grid->SetEditing(false);
  grid->SetDataSource(source);
  grid->CreateRow("rowID_REGRA", "ID_REGRA", "Código Regra");
  grid->CreateRow("rowALIQUOTA", "ALIQUOTA", "Alíquota")
      ->SetEditPropertiesClass<TcxCalcEditProperties>()
      ->SetDisplayFormat(",0.0000;-,0.0000");
  auto *created = grid->CreateRow("rowDATA_CRIACAO", "DATA_CRIACAO", "Data Criação");
  // Minutes are nn, since mm already means the month.
  created->SetEditPropertiesClass<TcxDateEditProperties>()->SetDisplayFormat("dd/mm/yyyy hh:nn");
  created->SetHint("Quando a regra foi criada");
  // Hidden but still created: four rows exist and VisibleRows counts three.
  grid->CreateRow("rowSELECIONADO", "SELECIONADO", "Selecionado")->SetVisible(false);
  // The field definitions must all be in place before this call, which builds the fields from
  // them; the grid was bound earlier and picks them up now.
  table->CreateDataSet();
  // An empty dataset: the captions with empty values.
  ASSERT_EQ(grid->VisibleRows().size(), 3u);
  EXPECT_EQ(grid->RowText(grid->Rows(0)), "");
  table->Append();
  table->FieldByName("ID_REGRA")->SetAsInteger(7);
  table->FieldByName("ALIQUOTA")->SetAsFloat(12.5);
  table->FieldByName("DATA_CRIACAO")->SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(14, 5)));
  table->Post();
  // The grid follows the dataset by itself: after the Post the same rows show the new record
  // without a refresh call.
  EXPECT_EQ(grid->RowText(grid->Rows(0)), "7");
  EXPECT_EQ(grid->RowText(grid->Rows(1)), "12,5000");
  EXPECT_EQ(grid->RowText(created), "02/03/2026 14:05");
  QAbstractItemModel *model = grid->View()->model();
  // Model row 2 is the third visible row, the one held in created, so its caption and hint are
  // expected here.
  EXPECT_EQ(model->headerData(2, Qt::Vertical).toString(), "Data Criação");
  EXPECT_EQ(model->index(2, 0).data(Qt::ToolTipRole).toString(), "Quando a regra foi criada");
  // Follows from SetEditing(false) above.
  EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
  form.Show();
  form.GrabToFile(ScreenFile("vertical-grid"));
}

}  // namespace
