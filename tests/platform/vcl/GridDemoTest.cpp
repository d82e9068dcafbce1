// The grid screens over the demo orders, driven offscreen as a user would and
// grabbed to PNG at each step: grouping, opening and closing groups, sorting
// inside a group, selecting rows, the summaries read through the DataController,
// the check-box and button columns, and a detail level under master rows.
#include "GridDemoForm.h"
#include "ScreenDatabase.h"

#include <QHeaderView>
#include <QTableView>

namespace {

class GridDemoTest : public DatabaseScreen {
protected:
  static void Grab(TForm *form, const QString &name) {
    QApplication::processEvents();
    form->GrabToFile(ScreenFile(name));
  }
  // A click where the user would: on a line's cell, x pixels into it (-1: centre).
  static void Click(TDBGrid *grid, int line, int column, int x = -1, Qt::KeyboardModifiers modifiers = {}) {
    QTableView *view = grid->View();
    view->scrollTo(view->model()->index(line, column));
    const QRect cell = view->visualRect(view->model()->index(line, column));
    const QPoint at = x < 0 ? cell.center() : QPoint(cell.left() + x, cell.center().y());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, at);
  }
  static int LineOfGroup(TDBGrid *grid, const QString &textStart) {
    for (int line = 0; line < grid->LineCount(); ++line)
      if (grid->LineKind(line) == TDBGrid::lkGroup && grid->GroupText(line).startsWith(textStart)) return line;
    return -1;
  }
  double Db(const QString &sql) { return Committed(sql).toDouble(); }
};

TEST_F(GridDemoTest, BandedGridGroupedByTwoColumnsDrivenByTheUser) {
  auto *form = CreateForm<TF_DemoLotes>(nullptr);
  form->Q_Produto->Open();
  form->Q_Lote->Open();
  form->Show();
  auto *view = form->cxGrid1DBBandedTableView1;
  auto *controller = view->DataController();
  const int lotes = int(Db("select count(*) from kovra_ven.item_pedido_lote"));
  const int pedidos = int(Db("select count(distinct i.sequencial_pedido) from kovra_ven.item_pedido_lote l, "
                             "kovra_ven.item_pedido i where i.sequencial_item_pedido = l.sequencial_item_pedido"));
  ASSERT_GT(pedidos, 1);

  // Opened grouped and closed: one row per order.
  EXPECT_EQ(view->RowCount(), lotes);
  EXPECT_EQ(controller->RowCount(), pedidos);
  EXPECT_TRUE(controller->IsGroupRow(0));
  const QString lotesDe5001 = "select count(*) from kovra_ven.item_pedido_lote l, kovra_ven.item_pedido i "
                              "where i.sequencial_item_pedido = l.sequencial_item_pedido and i.sequencial_pedido = 5001";
  EXPECT_EQ(view->GroupText(0), QString("Pedido: 5001 (%1)").arg(int(Db(lotesDe5001))));
  const auto areas = view->BandAreas();
  ASSERT_EQ(areas.size(), 3u);
  EXPECT_EQ(areas[1].Band->Caption(), "Pesos");
  EXPECT_EQ(areas[1].Width, view->View()->columnWidth(2) + view->View()->columnWidth(3));
  Grab(form, "grid-1-grouped-closed");

  // Everything opened: group rows, data rows and a footer under each open group.
  view->FullExpand();
  EXPECT_EQ(view->LineKind(1), TDBGrid::lkGroup);  // the first product of the first order
  EXPECT_EQ(view->LineLevel(1), 1);
  const int dianteiros = int(Db(lotesDe5001 + " and l.sequencial_produto = 1"));
  const double pesoDianteiros = Db("select sum(l.peso) from kovra_ven.item_pedido_lote l, kovra_ven.item_pedido i "
                                   "where i.sequencial_item_pedido = l.sequencial_item_pedido "
                                   "and i.sequencial_pedido = 5001 and l.sequencial_produto = 1");
  EXPECT_EQ(view->GroupText(1), QString("Código: 1001 (%1)").arg(dianteiros));
  EXPECT_EQ(view->LineKind(2), TDBGrid::lkData);
  const int footerLine = 2 + dianteiros;
  EXPECT_EQ(view->LineKind(footerLine), TDBGrid::lkGroupFooter);
  EXPECT_EQ(view->GroupFooterText(footerLine, form->colPeso), FormatFloat(",0.000", pesoDianteiros));
  EXPECT_EQ(view->RowText(0, form->colProduto), "DIANTEIRO BOVINO RESFRIADO");  // the lookup column
  Grab(form, "grid-2-expanded");

  // An export walks the rows in this order, the grouped columns first.
  const auto exported = view->ExportColumns();
  ASSERT_GE(exported.size(), 3u);
  EXPECT_EQ(exported[0], form->colPedido);
  EXPECT_EQ(exported[1], form->colCodigoProduto);
  EXPECT_EQ(exported[2], form->colLote);
  for (int row = 1; row < view->RowCount(); ++row)
    EXPECT_LE(view->RowValue(row - 1, form->colPedido).toDouble(), view->RowValue(row, form->colPedido).toDouble());

  // The user closes the first order by a click on its group row.
  Click(view, 0, 0);
  EXPECT_FALSE(view->LineExpanded(0));
  EXPECT_EQ(view->LineKind(1), TDBGrid::lkGroup);
  EXPECT_EQ(view->GroupText(1), QString("Pedido: 5002 (%1)").arg(int(Db(
      "select count(*) from kovra_ven.item_pedido_lote l, kovra_ven.item_pedido i "
      "where i.sequencial_item_pedido = l.sequencial_item_pedido and i.sequencial_pedido = 5002"))));
  Grab(form, "grid-3-first-order-closed");
  Click(view, 0, 0);
  EXPECT_TRUE(view->LineExpanded(0));

  // Sorting inside the groups: a title click, twice for descending; the groups keep their order.
  QHeaderView *titles = view->View()->horizontalHeader();
  const int pesoSection = 2;
  for (int i = 0; i < 2; ++i)
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(pesoSection) + 10, titles->height() / 2));
  EXPECT_EQ(form->colPeso->SortOrder(), soDescending);
  EXPECT_EQ(view->GroupText(0).left(13), "Pedido: 5001 ");
  for (int row = 1; row < 4; ++row)
    EXPECT_GE(view->RowValue(row - 1, form->colPeso).toDouble(), view->RowValue(row, form->colPeso).toDouble());
  Grab(form, "grid-4-sorted-in-groups");

  // Selecting two rows with Ctrl; the DataController lists them in display order.
  Click(view, view->RowLine(1), 1);
  Click(view, view->RowLine(2), 1, -1, Qt::ControlModifier);
  ASSERT_EQ(controller->GetSelectedCount(), 2);
  EXPECT_EQ(controller->GetSelectedRecordIndex(0), view->RowRecNo(1) - 1);
  EXPECT_EQ(controller->GetSelectedRecordIndex(1), view->RowRecNo(2) - 1);
  Grab(form, "grid-5-two-rows-selected");

  // The summaries as code reads them.
  TcxDataSummary *summary = controller->Summary();
  ASSERT_EQ(summary->FooterSummaryItems()->Count(), 2);
  EXPECT_NEAR(summary->FooterSummaryValues(0).toDouble(), Db("select sum(peso) from kovra_ven.item_pedido_lote"), 1e-6);
  EXPECT_EQ(summary->FooterSummaryValues(1).toInt(), lotes);
  EXPECT_EQ(summary->FooterSummaryTexts(1), QString("%1 lotes").arg(lotes));
  EXPECT_NEAR(summary->GroupSummaryValues(0, 0).toDouble(),
              Db("select sum(l.peso) from kovra_ven.item_pedido_lote l, kovra_ven.item_pedido i "
                 "where i.sequencial_item_pedido = l.sequencial_item_pedido and i.sequencial_pedido = 5001"),
              1e-6);

  // The check box column writes the other value; the footer follows edits.
  const int line = view->RowLine(0);
  const int checkColumn = 4;
  Click(view, line, checkColumn);
  form->Q_Lote->SetRecNo(view->RowRecNo(0));
  EXPECT_EQ(form->Q_Lote->FieldByName("DISTRIBUIDO")->AsString(), "1");
  Grab(form, "grid-6-check-box-clicked");

  // The button column: a click on the button runs its handler on that row.
  Click(view, view->RowLine(3), 5);
  ASSERT_EQ(form->LotesClicados.size(), 1);
  EXPECT_EQ(form->LotesClicados[0], form->Q_Lote->FieldByName("ID_ITEM_PEDIDO_LOTE")->AsInteger());
  EXPECT_EQ(form->Q_Lote->RecNo(), view->RowRecNo(3));
  EXPECT_EQ(controller->FocusedRecordIndex(), view->RowRecNo(3) - 1);
  const int focusedRow = controller->FocusedRowIndex();
  EXPECT_EQ(controller->GetRowRecordIndex(focusedRow), view->RowRecNo(3) - 1);
  EXPECT_EQ(controller->GetRowLevel(focusedRow), 2);
  EXPECT_EQ(controller->DisplayTexts(controller->FocusedRecordIndex(), form->colProduto->Index()),
            view->RowText(3, form->colProduto));
  Grab(form, "grid-7-button-clicked");

  // Grouping by the user: the code's box clicked away regroups by order only;
  // the lot title dragged onto the box groups by lot under the order.
  auto *box = view->Widget()->findChild<QWidget *>("GroupByBox");
  ASSERT_TRUE(box && box->isVisible());
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 40, box->height() / 2));
  EXPECT_EQ(form->colCodigoProduto->GroupIndex(), 1) << "a click beside the columns changes nothing";
  const int secondChip = 6 + box->fontMetrics().horizontalAdvance("Pedido") + 16 + 8 + 10;
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(secondChip, box->height() / 2));
  EXPECT_EQ(view->GroupingColumns().size(), 1u);
  EXPECT_EQ(form->colCodigoProduto->GroupIndex(), -1);
  view->FullExpand();
  EXPECT_EQ(view->LineKind(1), TDBGrid::lkData);
  Grab(form, "grid-8-grouped-by-order-only");
  const auto &shown = view->VisibleColumns();
  const int loteSection = int(std::find(shown.begin(), shown.end(), form->colLote) - shown.begin());
  const QPoint onLote(titles->sectionViewportPosition(loteSection) + 10, titles->height() / 2);
  QTest::mousePress(titles->viewport(), Qt::LeftButton, {}, onLote);
  QTest::mouseRelease(titles->viewport(), Qt::LeftButton, {},
                      titles->viewport()->mapFromGlobal(box->mapToGlobal(box->rect().center())));
  QApplication::processEvents();
  EXPECT_EQ(form->colLote->GroupIndex(), 1);
  EXPECT_EQ(view->GroupingColumns().size(), 2u);
  Grab(form, "grid-9-grouped-by-dragged-title");
  form->Free();
}

TEST_F(GridDemoTest, BadGroupingAndClosedListsAreClearNotFatal) {
  auto *form = CreateForm<TF_DemoLotes>(nullptr);
  form->Q_Lote->Open();  // the product list stays closed
  form->Show();
  auto *view = form->cxGrid1DBBandedTableView1;
  view->FullExpand();
  // A lookup whose list source is closed shows nothing and offers no list.
  EXPECT_EQ(view->RowText(0, form->colProduto), "");
  auto *lookup = static_cast<TcxLookupComboBoxProperties *>(form->colProduto->Properties());
  EXPECT_TRUE(lookup->ListItems().isEmpty());
  Grab(form, "grid-closed-list");

  auto *wrong = view->CreateColumn("colInexistente", "CAMPO_INEXISTENTE", "Inexistente");
  try {
    wrong->SetGroupIndex(2);
    FAIL() << "grouping on a missing field was accepted";
  } catch (const Exception &e) {
    EXPECT_TRUE(e.Message().contains("colInexistente")) << e.Message().toStdString();
    EXPECT_TRUE(e.Message().contains("CAMPO_INEXISTENTE"));
  }
  wrong->SetGroupIndex(-1);
  try {
    wrong->SetFooterSummary(skSum);
    view->Rebuild();
    FAIL() << "a summary of a missing field was accepted";
  } catch (const Exception &e) {
    EXPECT_TRUE(e.Message().contains("CAMPO_INEXISTENTE")) << e.Message().toStdString();
  }
  form->Free();
}

TEST_F(GridDemoTest, DetailLevelOpensUnderMasterRows) {
  auto *form = CreateForm<TF_DemoPedidos>(nullptr);
  form->Q_Pedido->Open();
  form->Q_Item->Open();
  form->Show();
  auto *master = form->viewPedido;
  ASSERT_EQ(master->LineCount(), 3);
  // The user opens the first order by its box; code opens the third.
  Click(master, 0, 0, 5);
  master->DataController()->ChangeDetailExpanding(2, true);
  EXPECT_TRUE(master->DataController()->GetDetailExpanding(0));
  EXPECT_FALSE(master->DataController()->GetDetailExpanding(1));
  ASSERT_EQ(master->LineCount(), 5);
  EXPECT_EQ(master->LineKind(1), TDBGrid::lkDetail);
  EXPECT_EQ(master->LineKind(4), TDBGrid::lkDetail);
  auto *detail = qobject_cast<QTableView *>(master->View()->indexWidget(master->View()->model()->index(1, 0)));
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->objectName(), form->viewItem->Name());
  EXPECT_EQ(detail->model()->rowCount(), 2);  // order 5001 has two items
  EXPECT_EQ(detail->model()->index(0, 0).data().toString(), "PICANHA BOVINA RESFRIADA");
  EXPECT_EQ(detail->model()->index(1, 2).data().toString(), "240,000");
  Grab(form, "grid-master-detail");
  Click(master, 0, 0, 5);  // closed again
  EXPECT_EQ(master->LineCount(), 4);
  form->Free();
}

TEST_F(GridDemoTest, AFailingDetailQueryIsReportedAndTheMasterStaysUsable) {
  auto *form = CreateForm<TF_DemoPedidos>(nullptr);
  form->Q_Item->SQL()->Clear();
  form->Q_Item->SQL()->Add("select * from kovra_ven.tabela_que_nao_existe");
  form->Q_Pedido->Open();
  form->Show();
  QStringList reported;
  Application->OnException = [&](TComponent *, const Exception &e) { reported << e.Message(); };
  auto *master = form->viewPedido;
  master->DataController()->ChangeDetailExpanding(0, true);
  ASSERT_EQ(reported.size(), 1);
  EXPECT_TRUE(reported[0].contains("tabela_que_nao_existe")) << reported[0].toStdString();
  EXPECT_FALSE(master->DataController()->GetDetailExpanding(0));
  EXPECT_EQ(master->LineCount(), 3);
  Click(master, 1, 2);
  EXPECT_EQ(form->Q_Pedido->RecNo(), 2);
  form->Free();
}

}  // namespace
