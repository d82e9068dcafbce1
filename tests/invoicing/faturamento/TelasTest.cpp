// The invoicing screen as the clerk sees it: every tab whole and legible, the period
// chosen by mouse, amounts in the Brazilian format, the dashboard's counts and its
// drill-down's filter in sight.
#include "FaturamentoFixture.h"
#include "U_DocumentosInconsistentes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>

namespace {

class TelasTest : public FaturamentoFixture {
protected:
  // Picks an item of a combo box as the mouse does: opens the list, clicks the item.
  static void EscolheComMouse(TComboBox *combo, const QString &item) {
    auto *qt = static_cast<QComboBox *>(combo->Widget());
    qt->showPopup();
    const QModelIndex at = qt->model()->index(qt->findText(item), 0);
    qt->view()->setCurrentIndex(at);
    QTest::mouseClick(qt->view()->viewport(), Qt::LeftButton, {}, qt->view()->visualRect(at).center());
    QApplication::processEvents();
  }
  static QString Texto(TcxGridDBTableView *grade, const QString &chave, const QString &valor, const QString &campo) {
    for (int row = 0; row < grade->RowCount(); ++row)
      if (grade->RowText(row, grade->ColumnByFieldName(chave)) == valor)
        return grade->RowText(row, grade->ColumnByFieldName(campo));
    return "(sem " + valor + ")";
  }
};

TEST_F(TelasTest, EveryTabShowsItsCaptionsWhole) {
  TF_Faturamento &f = TelaListada();
  for (TTabSheet *aba : {f.tbsFaturamento, f.tbsMDFe, f.tbsConsulta}) {
    f.pgcPrincipal->SetActivePage(aba);
    QApplication::processEvents();
    EXPECT_EQ(TextosCortados(f.Widget()).join("\n").toStdString(), "") << aba->Name().toStdString();
    Grab(&f, "telas-" + aba->Name());
  }
  // the tiles' titles sit in the middle of their tiles
  QLabel *titulo = f.Widget()->findChild<QLabel *>("lblProcessamento");
  ASSERT_TRUE(titulo);
  EXPECT_NEAR(titulo->geometry().center().x(), titulo->parentWidget()->width() / 2, 2);
}

TEST_F(TelasTest, ThePeriodsDatesShowWhenChosenByMouse) {
  TF_Faturamento &f = TelaListada();
  EscolheComMouse(f.ComboPeriodo, "Periodo Personalizado");
  EXPECT_TRUE(f.pnData->Showing());
  EXPECT_TRUE(f.DataInicial->Focused());
  EscolheComMouse(f.ComboPeriodo, "Ontem");
  EXPECT_FALSE(f.pnData->Showing());
  EXPECT_EQ(f.DataInicial->Text(), CurrentDate().addDays(-1).toString("dd/MM/yyyy"));  // and it searched
  f.pgcPrincipal->SetActivePage(f.tbsMDFe);
  EscolheComMouse(f.comboPeriodoMDfe, "Periodo Personalizado");
  EXPECT_TRUE(f.pnDataMDFe->Showing());
}

TEST_F(TelasTest, AmountsOfTheQueryAndManifestTabsInTheBrazilianFormat) {
  TF_Faturamento &f = Tela();
  f.pgcPrincipal->SetActivePage(f.tbsConsulta);
  for (TCheckBox *c : {f.cbAutorizadasConsulta, f.cbCanceladasConsulta, f.cbDenegadasConsulta}) c->SetChecked(true);
  EXPECT_EQ(Texto(f.cxDBTConsulta, "NOTA_SAIDA", "1238", "VALOR_TOTAL"), "10.168,00");
  f.pgcPrincipal->SetActivePage(f.tbsMDFe);
  for (TCheckBox *c : {f.cbMDFeAbertos, f.cbMDFeEmitidos, f.cbMDFeDenegados, f.cbMDFeEncerrados, f.cbMDFeCancelados})
    c->SetChecked(true);
  db.Exec("update kovra_fis.mdfe set valor_total = 12345.6, peso_total = 2420.5 where numero_mdfe = 501");
  Clica(f.B_Localiza);
  EXPECT_EQ(Texto(f.grdMDFeDBTableView1, "SEQUENCIAL_ROMANEIO", "2009", "VALOR_TOTAL"), "12.345,60");
  EXPECT_EQ(Texto(f.grdMDFeDBTableView1, "SEQUENCIAL_ROMANEIO", "2009", "PESO_TOTAL"), "2.420,500");
}

// A note of no order (typed by hand into a load list) counts in its tile and shows in
// the drill-down; "Exibir Notas" leaves the invoicing grid filtered, and says so.
TEST_F(TelasTest, TilesCountNotesWithoutOrderAndTheDrillDownsFilterShows) {
  db.Exec("update kovra_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = (select id_nota_fiscal "
          "from kovra_mat.nota_saida where nota_saida = 24003)");
  TF_Faturamento &f = TelaListada();
  EXPECT_EQ(f.DBTXT_Autorizadas->Caption(), "3");  // 1238, 1239 and 24003
  QStringList documentos;
  dialogs.OnModal("F_DocumentosInconsistentes", [&](TForm &form) {
    auto &d = static_cast<TF_DocumentosInconsistentes &>(form);
    documentos = Coluna(d.Q_DocumentosInconsistentes, "NUMERO_DOCUMENTO");
    EXPECT_EQ(TextosCortados(d.Widget()).join("\n").toStdString(), "");
    Grab(&d, "telas-documentos-inconsistentes");
    Clica(d.B_Localiza);
  });
  Clica(f.DBTXT_Autorizadas);
  EXPECT_EQ(documentos, QStringList({"1238", "1239", "24003"}));
  QWidget *barra = f.cxGrid1DBTableView1->Widget()->findChild<QWidget *>("FiltroGrade");
  ASSERT_TRUE(barra);
  EXPECT_TRUE(barra->isVisible());
  EXPECT_EQ(barra->findChild<QLabel *>("TextoFiltro")->text(), "Filtro: Romaneio em (2009, 2011, 1002)");
  EXPECT_EQ(f.ComboPeriodo->Text(), "Periodo Personalizado");
  // of those load lists the invoicing grid lists 2009 only (2011 has a returned note)
  EXPECT_EQ(Texto(f.cxGrid1DBTableView1, "SEQUENCIAL_ROMANEIO", "2009", "SEQUENCIAL_ROMANEIO"), "2009");
  EXPECT_EQ(f.cxGrid1DBTableView1->RowCount(), 1);
  Grab(&f, "telas-faturamento-filtrado");
  // the clerk lifts it: the whole list again
  Clica(f.B_Localiza);
  EXPECT_EQ(f.cxGrid1DBTableView1->RowCount(), 1) << "a search keeps the filter in sight";
  QTest::mouseClick(barra->findChild<QAbstractButton *>("LimpaFiltro"), Qt::LeftButton);
  EXPECT_FALSE(barra->isVisible());
  EXPECT_EQ(f.exibindoNotasPaineis(), 0);
  EXPECT_GT(f.cxGrid1DBTableView1->RowCount(), 1);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
