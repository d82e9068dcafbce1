// The sales-order browser on the demo's orders 70001-70020 of the plant (company 1, today),
// as "faturista" works it: situations and colours, the searches, the item level, a load
// list built from closed orders and sent to expedition, moving an order and back, and the
// cancellation with its confirmations.
#include "SemSubsistema.h"
#include "TelaFixture.h"
#include "U_Adiciona_Pedido_Romaneio.h"
#include "U_DigitacaoPedido.h"
#include "U_DigitacaoPedidoCancelamento.h"
#include "U_DigitacaoPedidoMover.h"
#include "U_DigitacaoPedidoSelecionaRomaneio.h"

#include <cxGrid.h>

#include <QMap>
#include <QSet>

namespace {

class DigitacaoPedido : public TelaFixture {
protected:
  void TearDown() override {
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
    TelaFixture::TearDown();
  }
  TF_DigitacaoPedido &Tela() {
    F_DigitacaoPedido = CreateForm<TF_DigitacaoPedido>(Application);
    F_DigitacaoPedido->Show();
    return *F_DigitacaoPedido;
  }
  // The browser after a search of the plant's orders of today.
  TF_DigitacaoPedido &Pesquisada() {
    TF_DigitacaoPedido &f = Tela();
    Clica(f.B_Localiza);
    return f;
  }
  static void Pesquisa(TF_DigitacaoPedido &f, int campo, const QString &texto, int operador = 3) {
    f.ComboCampo->SetItemIndex(campo);
    f.ComboCampoCloseUp(f.ComboCampo);
    f.ComboOperador->SetItemIndex(operador);
    f.Word_Search->SetText(texto);
    Clica(f.B_Localiza);
  }
  // The demo's order numbers the grid shows.
  static QSet<QString> Demo(TF_DigitacaoPedido &f) {
    QSet<QString> numeros;
    TColumn *numero = f.view_Pedido->ColumnByFieldName("NUMERO_PEDIDO");
    for (int row = 0; row < f.view_Pedido->RowCount(); ++row) {
      const QString n = f.view_Pedido->RowText(row, numero).remove('.');
      if (n.startsWith("700")) numeros << n;
    }
    return numeros;
  }
  static QString Situacao(TF_DigitacaoPedido &f, int numero) {
    return f.MainTable->Locate("NUMERO_PEDIDO", numero) ? f.MainTable->FieldByName("SITUACAO_PED")->AsString()
                                                         : QString("(ausente)");
  }
  QStringList Linha(const QString &sql) const {
    const QString v = Committed(sql);
    return v.split('|');
  }
};

TEST_F(DigitacaoPedido, ListsTheDaysOrdersInTheirSituationsColoursAndFooter) {
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(f.Caption(), "Digitação Pedido Venda");
  struct Caso {
    int pedido;
    const char *situacao;
  };
  const Caso casos[] = {{70001, "Pendente"},  {70002, "Incompleto"}, {70003, "Expedido"}, {70004, "Aprovado"},  {70005, "Em Expedição"},
                        {70006, "Expedido"},  {70007, "Faturado"},   {70008, "Cancelado"}, {70009, "Reprovado"},
                        {70015, "Cancelado"}, {70020, "Aprovado"}};
  for (const Caso &c : casos) EXPECT_EQ(Situacao(f, c.pedido), c.situacao) << c.pedido;
  // without items an order is incomplete whatever else it is
  f.MainTable->Locate("NUMERO_PEDIDO", 70009);
  EXPECT_EQ(f.MainTable->FieldByName("QUANTIA_ITENS")->AsInteger(), 0);
  // the moved copy lives in the branch, not here
  EXPECT_FALSE(f.MainTable->Locate("SEQUENCIAL_PEDIDO", 70016));
  // values, weights and the footer
  f.MainTable->Locate("NUMERO_PEDIDO", 70003);
  EXPECT_EQ(f.MainTable->FieldByName("VALOR_TOTAL_GRID")->DisplayText(), "8.155,00");
  EXPECT_EQ(f.MainTable->FieldByName("PESO")->DisplayText(), "290,000");
  const int linhas = f.view_Pedido->RowCount();
  EXPECT_EQ(f.view_Pedido->FooterText(f.view_Pedido->ColumnByFieldName("NUMERO_PEDIDO")),
            QString::number(linhas) + " Pedidos");
  // the items of every listed order are loaded under it
  QSet<QString> itens;
  for (const QString &p : Coluna(f.Q_ItemPedido, "SEQUENCIAL_PEDIDO")) itens << p;
  EXPECT_TRUE(itens.contains("70003") && itens.contains("70005") && !itens.contains("70009"));
  // the production column shows for the plant, which makes to order
  EXPECT_TRUE(f.view_PedidoENCOMENDA->Visible());
  f.MainTable->Locate("NUMERO_PEDIDO", 70011);
  EXPECT_EQ(f.MainTable->FieldByName("DESCRICAO_SITUACAO_PRODUCAO")->AsString(), "Produzindo");
  // the legend colours the rows
  EXPECT_EQ(f.chkPendentes->Font()->Color(), TColor(RGB(30, 144, 255)));
  f.ExpandeItens(true);
  Grab(&f, "digitacao-pedido");
}

TEST_F(DigitacaoPedido, SearchesByFieldBindingTheTextAndKeepingPeriodAndSituationRules) {
  TF_DigitacaoPedido &f = Tela();
  // an order number ignores the period (yesterday here) and the situations, not production
  f.ComboPeriodo->SetItemIndex(1);
  f.chkTodasSituacoes->SetChecked(false);
  Pesquisa(f, 0, "70003");
  EXPECT_FALSE(f.ComboPeriodo->Enabled());
  EXPECT_EQ(Demo(f), QSet<QString>{"70003"});
  for (TCheckBox *c : {f.chkPlanejamento, f.chkFinalizado, f.chkEstoque}) c->SetChecked(false);
  Pesquisa(f, 0, "70011");
  EXPECT_EQ(Demo(f), QSet<QString>{"70011"});
  f.chkProduzindo->SetChecked(false);  // the last one unticked: the next in the cycle comes back
  EXPECT_TRUE(f.chkFinalizado->Checked());
  Pesquisa(f, 0, "70011");
  EXPECT_TRUE(Demo(f).isEmpty());
  f.chkProducaoEncomenda->SetChecked(false);
  f.chkProducaoEncomenda->SetChecked(true);
  EXPECT_TRUE(f.chkPlanejamento->Checked() && f.chkEstoque->Checked());

  // with no situation ticked, every situation is listed, as with all eight
  f.ComboPeriodo->SetItemIndex(0);
  Pesquisa(f, 0, "");
  const QSet<QString> nenhuma = Demo(f);
  f.chkTodasSituacoes->SetChecked(true);
  Clica(f.B_Localiza);
  EXPECT_EQ(Demo(f), nenhuma);
  EXPECT_TRUE(nenhuma.contains("70008") && nenhuma.contains("70002"));
  // one situation
  f.chkTodasSituacoes->SetChecked(false);
  f.chkReprovados->SetChecked(true);
  EXPECT_FALSE(f.chkTodasSituacoes->Checked());
  Clica(f.B_Localiza);
  EXPECT_EQ(Demo(f), QSet<QString>{"70009"});
  f.chkTodasSituacoes->SetChecked(true);

  struct Caso {
    int campo;
    const char *texto;
    int operador;
    QSet<QString> pedidos;
  };
  const Caso casos[] = {
      {5, "E12", 3, {"70020"}},                                   // "Equipe de Venda" keeps the digits
      {3, "1004", 3, {"70004", "70006", "70009", "70011", "70014", "70019"}},
      {0, "7001", 1, {"70010", "70011", "70012", "70013", "70014", "70015", "70017", "70019"}},
      {4, "33.000.167/0001-01", 3, {"70002", "70008", "70012", "70015"}},
      {2, "70100", 3, {"70013"}},                                 // a load list, whatever the period
      {6, "70001", 3, {"70004", "70006", "70009", "70010", "70011", "70014", "70019"}},
      {0, "70001' OR '1'='1", 0, {}},                              // a text, never statement text
  };
  for (const Caso &c : casos) {
    Pesquisa(f, c.campo, c.texto, c.operador);
    EXPECT_TRUE(falhas.isEmpty()) << c.texto << falhas.join("\n").toStdString();
    EXPECT_EQ(Demo(f), c.pedidos) << c.texto;
  }
  // the name of the typed code
  Pesquisa(f, 3, "1003");
  f.Word_SearchExit(f.Word_Search);
  EXPECT_EQ(f.lblNomeCliente->Caption(), "CASA DE CARNES SAO JORGE LTDA");
  // a text that is no number, for a number field
  dialogs.Answer(mrOk, "não é um número válido para pesquisar por Cliente");
  Pesquisa(f, 3, "ABC");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST(PeriodoPedido, WeeksStartOnMonday) {
  const QDate segunda(2026, 12, 14), quarta(2026, 12, 16);
  struct Caso {
    int periodo;
    QDate hoje, inicio, fim;
  };
  const Caso casos[] = {
      {0, quarta, quarta, quarta},
      {1, quarta, QDate(2026, 12, 15), QDate(2026, 12, 15)},
      {2, quarta, segunda, quarta},
      {3, segunda, QDate(2026, 12, 7), QDate(2026, 12, 13)},  // last week, on a Monday
      {3, quarta, QDate(2026, 12, 7), QDate(2026, 12, 13)},
      {4, quarta, QDate(2026, 12, 1), quarta},
      {5, QDate(2026, 3, 10), QDate(2026, 2, 1), QDate(2026, 2, 28)},
  };
  for (const Caso &c : casos) {
    const TPeriodoPedido p = PeriodoPedido(c.periodo, c.hoje);
    EXPECT_EQ(p.Inicio, c.inicio) << c.periodo << c.hoje.toString().toStdString();
    EXPECT_EQ(p.Fim, c.fim) << c.periodo << c.hoje.toString().toStdString();
  }
}

}  // namespace
