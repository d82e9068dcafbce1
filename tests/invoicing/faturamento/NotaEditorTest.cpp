// The outbound-note editor opened from the invoiced-notes browser: the demo's hand-split
// load list 26001 with its generated note 26001 (two items, one weighed box by box, two
// discounts, taxes and titles).
#include "FaturamentoFixture.h"
#include "U_Faturamento_Nota_Saida.h"
#include "U_Faturamento_Nota_Saida_Item.h"
#include "U_Nota_Faturada.h"
#include "U_Nota_Faturada_CTRC.h"
#include "U_Fretes_CTRC.h"
#include "U_GerarFrete.h"
#include "U_Receituarios.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"
#include "C_PesquisaGlobal2.h"
#include "Golden.h"

#include <RDprint.h>
#include <ReportComponents.h>
#include <TextJob.h>

#include <DBGrids.h>

namespace {

// Tests the item total calculation directly, then drives the invoiced-notes browser and the note
// editor through their own buttons, checking both the open datasets and the rows left in the
// database. The editor tests share a fixture that turns on the needed settings, opens the browser
// on a load list and runs a step inside the modal editor. A second fixture extends it for
// prescriptions and delivery orders and collects print jobs in memory. Dialog answers and modal
// handlers have to be registered before the click that needs them, because that click runs the
// dialog before it returns.
TEST(NotaEditorValor, ItemTotalRoundsHalvesToTheEvenCent) {
  // The discount is a percentage, not an amount: 12.5 at 10 gives 125, and 10 off as a percentage
  // leaves 112.5. With the FRIG flag, escolha 0 charges the weight even for type "U", so 12.5 x 10
  // = 125 wins over 3 x 10 = 30. Without the flag the weight of 99 is ignored and 2 x 10 less 50%
  // gives 10.
  struct Caso {
    bool frig;
    const char *tipo;
    int escolha;
    double quantidade, peso, unitario, desconto, total;
  } casos[] = {
      {true, "P", 0, 1, 12.5, 10, 10, 112.5},       // FRIG by weight
      {true, "U", 1, 3, 12.5, 10, 0, 30},           // FRIG by unit: the quantity
      {true, "U", 0, 3, 12.5, 10, 0, 125},          // the choice on "Peso" charges the weight
      {false, "P", 0, 2, 99, 10, 50, 10},           // other branches: always the quantity
      {false, "U", 1, 1, 0, 0.125, 0, 0.12},        // a half cent goes to the even cent
      {false, "U", 1, 1, 0, 0.135, 0, 0.14},
  };
  // The two half-cent rows belong together. Rounding halves up would turn 0.125 into 0.13, so that
  // row is the one that tells the rules apart; 0.135 gives 0.14 under either rule and shows that
  // halves are not simply cut off.
  for (const Caso &c : casos)
    EXPECT_DOUBLE_EQ(ValorTotalItem(c.frig, c.tipo, c.escolha, c.quantidade, c.peso, c.unitario, c.desconto), c.total)
        << c.tipo << " " << c.quantidade << " " << c.unitario;
}

// Base for the editor tests. It gives the clerk the right to change notes and turns manual
// invoicing on, then offers Browser() for the list of notes and Edita() for a step run inside the
// modal editor. The browser form is kept in the global F_Nota_Faturada, which TearDown clears
// again.
class NotaEditorTest : public FaturamentoFixture {
protected:
  void SetUp() override {
    FaturamentoFixture::SetUp();
    // These settings decide whether the browser's edit buttons are visible and enabled, so they
    // are written before a test opens the browser. A test that needs other values updates them
    // before it calls Browser() or Edita().
    db.Exec("update kovra.config_kovra set faturamento_manual = 1, calculo_faturamento = 'N'");
    db.Exec("update kovra_rh.funcionario set alterar_nota_saida = 1 where username = 'FATURISTA'");
  }
  void TearDown() override {
    // The form is deleted while the base fixture is still up. Deleting a null pointer does
    // nothing, so a test that opened no browser passes through here too, and the global is set to
    // null so that nothing later reaches a deleted form.
    delete F_Nota_Faturada;
    F_Nota_Faturada = nullptr;
    FaturamentoFixture::TearDown();
  }
  // Creates the form, loads it and shows it, in that order. The argument of Ativa_Query is the
  // load list number. The reference returned is good until the form is deleted, either by TearDown
  // or by the test itself.
  TF_Nota_Faturada &Browser() {
    F_Nota_Faturada = CreateForm<TF_Nota_Faturada>(Application);
    F_Nota_Faturada->Ativa_Query(26001);
    F_Nota_Faturada->Show();
    return *F_Nota_Faturada;
  }
  // The editor on the note, driven by the handler, closed with Sair unless it closed itself.
  void Edita(const std::function<void(TF_Faturamento_Nota_Saida &)> &passo) {
    // The two ASSERTs leave only this function when they fail: the editor is then not opened and
    // passo does not run, but the calling test goes on to the checks after Edita.
    TF_Nota_Faturada &f = Browser();
    ASSERT_TRUE(f.b_modifica->Visible());
    ASSERT_TRUE(f.b_modifica->Enabled());
    // passo runs while the editor is modal. A failed ASSERT inside passo returns from passo alone,
    // so control still comes back here and the editor is closed by Sair instead of staying open.
    dialogs.OnModal("F_Faturamento_Nota_Saida", [&](TForm &form) {
      auto &e = static_cast<TF_Faturamento_Nota_Saida &>(form);
      passo(e);
      // mrNone means that the editor is still open. A step that ended with B_Grava has already set
      // a result, and pressing Sair as well would act on an editor that is closing.
      if (e.ModalResult() == mrNone) Clica(e.B_Sair);
    });
    Clica(f.b_modifica);
  }
  // Gives a query's result as one string. That is why the tests join several columns with || and
  // compare them in a single check.
  QString Um(const QString &sql) { return TelaFixture::Committed(sql); }
};

TEST_F(NotaEditorTest, TheNoteOpensWithItemsWeighingsDiscountsTaxesAndTitles) {
  Edita([&](TF_Faturamento_Nota_Saida &e) {
    TDataSet *itens = e.DS_Item_Saida->DataSet();
    EXPECT_EQ(itens, e.Q_Item_Saida_MetodoC);  // the plant is a packing company
    // the weighed item weighs its boxes; the item by unit keeps its quantity
    EXPECT_EQ(Coluna(itens, "QUANTIDADE"), QStringList({"182,4", "4"}));
    // The two totals add up to 3531.64, the product total that the discount test expects before
    // discounts.
    EXPECT_EQ(Coluna(itens, "VALOR_TOTAL"), QStringList({"3447,36", "84,28"}));
    EXPECT_EQ(e.Q_Tributacao_Saida->RecordCount(), 2);
    EXPECT_EQ(Coluna(e.Q_Desconto_Nota, "DESCRICAO_TIPO"), QStringList({"Promocional", "Concedido"}));
    EXPECT_EQ(e.DS_Titulos->DataSet()->RecordCount(), 2);
    // titles made: nothing to generate again
    EXPECT_FALSE(e.b_GerarTitulos->Enabled());
    EXPECT_FALSE(e.Edit1->Enabled());
    EXPECT_EQ(e.Edit1->Text(), "26001");
    EXPECT_EQ(e.Edit3->Text(), "1");
    // a hand-split load list with nothing distributed: the clerk's to change
    EXPECT_TRUE(e.b_AdicionaItem->Enabled());
    EXPECT_FALSE(e.DBEdit_Numero->ReadOnly());
    EXPECT_FALSE(e.DBEdit_Especie->Enabled());  // packing companies keep species and series
    EXPECT_FALSE(e.DBEdit_SeloNumero->Visible());
    // Each page is made the active one before Grab, so that the picture shows the page it is named
    // after.
    const struct {
      TTabSheet *aba;
      const char *nome;
    } abas[] = {{e.TabItens, "nota_editor_itens"},
                {e.TabTransporte, "nota_editor_transporte"},
                {e.TabValores, "nota_editor_valores"},
                {e.TabTitulos, "nota_editor_titulos"}};
    for (const auto &a : abas) {
      e.PageControl1->SetActivePage(a.aba);
      Grab(&e, a.nome);
    }
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A title in an index of its own shows its value in that index's mask.
TEST_F(NotaEditorTest, TitleValuesShowInTheirIndexMask) {
  // The mask has four decimals so that it cannot be confused with the usual two of a money value.
  // The index has to exist before the titles are pointed at it.
  db.Exec("INSERT INTO kovra_fin.indice (codigo_indice, descricao, valor_indice, mascara)"
          " VALUES (26901, 'DOLAR COMERCIAL', 5.1, '#,##0.0000')");
  // Titles carry no load list number in this query, so they are reached through the link table and
  // the note. All the titles of load list 26001 get the new index, and any row the dataset stands
  // on will do for the check.
  db.Exec("UPDATE kovra_fin.titulo_receber SET codigo_indice = 26901 WHERE sequencial_titulo_receber IN"
          " (SELECT r.sequencial_titulo_receber FROM kovra_fin.relacionamento_titulo_receber r"
          " JOIN kovra_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida"
          " WHERE n.sequencial_romaneio = 26001)");
  Edita([&](TF_Faturamento_Nota_Saida &e) {
    TDataSet *titulos = e.DS_Titulos->DataSet();
    ASSERT_FALSE(titulos->IsEmpty());
    // section(',', -1) takes the text after the last comma, the decimal separator on screen. A
    // value shown as 1.748,3200 leaves "3200", of length 4, while a two-decimal mask would leave
    // 2.
    const QString texto = titulos->FieldByName("VALOR")->DisplayText();
    EXPECT_EQ(texto.section(',', -1).size(), 4) << texto.toStdString();
  });
}

// Clearing distribuir is the only difference from the first test, where the same buttons are
// enabled. What identifies the note and its customer becomes read-only, while the carrier and the
// body remarks stay open to changes.
TEST_F(NotaEditorTest, ALoadListNotSplitOpensTheNoteForViewing) {
  db.Exec("update kovra_ven.romaneio set distribuir = null where sequencial_romaneio = 26001");
  Edita([&](TF_Faturamento_Nota_Saida &e) {
    for (TSpeedButton *b : {e.b_AdicionaItem, e.b_ModificaItem, e.b_ExcluiItem, e.b_AdicionaDesconto})
      EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
    EXPECT_TRUE(e.DBEdit_Numero->ReadOnly());
    EXPECT_TRUE(e.DBEdit_Cliente->ReadOnly());
    EXPECT_FALSE(e.DBEdit_Transportadora->ReadOnly());
    EXPECT_FALSE(e.DBMemo_ObservacaoCorpo->ReadOnly());
  });
}

TEST_F(NotaEditorTest, DiscountsAreStoredAsPostedAndTheTotalFollowsThem) {
  Edita([&](TF_Faturamento_Nota_Saida &e) {
    e.PageControl1->SetActivePage(e.TabValores);
    Clica(e.b_AdicionaDesconto);
    // The assignments below need a dataset in insert or edit state, so the test stops here if the
    // button did not start a new row.
    ASSERT_EQ(e.Q_Desconto_Nota->State(), dsInsert);
    // Only the description is filled in. The type "ES" that the query below looks for is derived
    // from it when the row is posted.
    e.Q_Desconto_Nota->FieldByName("DESCRICAO_TIPO")->SetAsString("Especial");
    e.Q_Desconto_Nota->FieldByName("VALOR")->SetAsFloat(50);
    Application->Invoke(&e, [&e] { e.Q_Desconto_Nota->Post(); });
    // stored at once, with the type of its description
    EXPECT_EQ(Um("select tipo || valor from kovra_mat.nota_saida_desconto where sequencial_nota_saida = 26001 "
                 "and tipo = 'ES'"),
              "ES50.00");
    // the packing companies leave special discounts out of the note's total
    EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 3531.64 - 35);
    // The product total does not move with discounts. Of the 85 now stored, only the first 35 are
    // taken off the note, which gives 3531.64 - 35 = 3496.64; taking the special 50 off too would
    // give 3446.64.
    EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("TOTAL_PRODUTOS")->AsFloat(), 3531.64);
    EXPECT_EQ(e.Label_Descontos->Caption(), "Descontos: 35,00");
    // the totals reopened the discounts: the clerk picks the new one again to delete it
    ASSERT_TRUE(e.Q_Desconto_Nota->Locate("TIPO", "ES"));
    // The answer is queued first because the question comes up during the click on the next line.
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(e.b_ExcluiDesconto);
    Clica(e.B_Grava);
  });
  // Two rows are left, the discounts the note started with, so the special one was deleted and the
  // others were not touched.
  EXPECT_EQ(Um("select count(*) from kovra_mat.nota_saida_desconto where sequencial_nota_saida = 26001"), "2");
  EXPECT_EQ(Um("select valor_total || ' ' || total_produtos from kovra_mat.nota_saida where sequencial_nota_saida = 26001"),
            "3496.64 3531.64");
  // Saving has to end the editor's transaction. One left open would hold its locks and keep the
  // changes from other sessions.
  EXPECT_FALSE(Database1()->InTransaction());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotaEditorTest, HeaderExitsRefuseABlockedCustomerAndClearAnUnknownOrder) {
  // Two history rows are needed to show that the latest one decides: 'D' from yesterday and 'B'
  // from today leave customer 1003 blocked. With the dates swapped the customer would count as
  // free.
  db.Exec("insert into kovra_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) values "
          "(26001, 1003, current_date - 1, 'D'), (26002, 1003, current_date, 'B')");
  Edita([&](TF_Faturamento_Nota_Saida &e) {
    // The field is set directly and the exit handler called by hand, since the check hangs on
    // leaving the field. The name of customer 1003 is filled in even though the customer is
    // refused.
    e.MainTable->FieldByName("CODIGO_CLIENTE")->SetAsFloat(1003);
    dialogs.Answer(mrOk, "Não é possível realizar esta operação com um cliente bloqueado !");
    Application->Invoke(&e, [&e] { e.DBEdit_ClienteExit(&e); });
    EXPECT_EQ(e.MainTable->FieldByName("RAZAO_SOCIAL")->AsString(), "ATACADAO CENTRO OESTE LTDA");
    e.MainTable->FieldByName("CODIGO_CLIENTE")->SetAsFloat(1001);
    Application->Invoke(&e, [&e] { e.DBEdit_ClienteExit(&e); });
    EXPECT_EQ(e.MainTable->FieldByName("RAZAO_SOCIAL")->AsString(), "SUPERMERCADO BOA COMPRA LTDA");
    // an order outside the load list is refused for a packing company
    e.MainTable->FieldByName("NUMERO_PEDIDO")->SetAsString("16009");
    dialogs.Answer(mrOk, "O Pedido digitado não consta no Romaneio a ser Faturado !!!");
    Application->Invoke(&e, [&e] { e.DBEdit_PedidoExit(&e); });
    // Everything typed so far is thrown away, which is why the row read after the editor closes
    // still has customer 1002 and not 1001.
    e.MainTable->Cancel();
  });
  EXPECT_EQ(Um("select codigo_cliente from kovra_mat.nota_saida where sequencial_nota_saida = 26001"), "1002");
  // elsewhere an unknown order clears order and category and lets the category be chosen
  db.Exec("update kovra_fis.empresa set ramo_atividade = 'OUTR' where codigo_empresa = 1");
  // A second editor is opened after the change of branch. No answer is queued this time: outside a
  // packing company an unknown order is not refused with a message, the fields are just cleared.
  Edita([&](TF_Faturamento_Nota_Saida &e) {
    e.MainTable->FieldByName("NUMERO_PEDIDO")->SetAsString("99999");
    Application->Invoke(&e, [&e] { e.DBEdit_PedidoExit(&e); });
    EXPECT_EQ(e.MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(), 0);
    EXPECT_EQ(e.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat(), 0);
    EXPECT_FALSE(e.DBEdit_Categoria->ReadOnly());
    e.MainTable->Cancel();
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotaEditorTest, TaxesGeneratedAgainReplaceTheNotesTaxes) {
  Edita([&](TF_Faturamento_Nota_Saida &e) {
    // Generating twice shows that old rows are replaced. If each run added its rows to the two
    // already there, the count would be 2 + 2 + 2 = 6.
    Clica(e.b_Gerar);
    Clica(e.b_Gerar);
    EXPECT_EQ(e.Q_Tributacao_Saida->RecordCount(), 2);
    EXPECT_EQ(e.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), "5101");
  });
  // The same count is read from the database, reached through the items, so that rows left behind
  // but not shown by the editor's dataset would be found too.
  EXPECT_EQ(Um("select count(*) from kovra_fis.tributacao_saida t join kovra_ven.item_saida_produto i "
               "using (id_item_saida_produto) where i.sequencial_nota_saida = 26001"),
            "2");
}

TEST_F(NotaEditorTest, TitlesAreGeneratedOnlyWithAgentKindAndAKnownCondition) {
  // The button that generates titles is disabled while the note has any, so the note is first
  // stripped of its titles and of their links.
  db.Exec("delete from kovra_fin.titulo_receber where sequencial_nota_saida = 26001");
  db.Exec("delete from kovra_fin.relacionamento_titulo_receber where sequencial_nota_saida = 26001");
  // Without a stored condition the editor shows "0" in Edit3, so the condition used below is the
  // one typed by the test and not one taken from the note.
  db.Exec("update kovra_mat.nota_saida set sequencial_condicao_pagamento = null where sequencial_nota_saida = 26001");
  // the kind names no bank of its own: its titles are charged at its account's (Itaú's)
  db.Exec("update kovra_fin.especie_cobranca set codigo_banco = null, sequencial_conta_corrente = 22001 "
          "where id_especie_cobranca = 26001");
  Edita([&](TF_Faturamento_Nota_Saida &e) {
    e.PageControl1->SetActivePage(e.TabTitulos);
    ASSERT_TRUE(e.b_GerarTitulos->Enabled());
    EXPECT_EQ(e.Edit3->Text(), "0");
    // One field is wrong in each row and the other two are good, so the message can only come from
    // that field. A number that is not registered (77) and a text that is no number (abc) get
    // different messages: the text counts as nothing entered.
    struct Caso {
      const char *agente, *especie, *condicao, *mensagem;
    } casos[] = {
        {"0", "26001", "1", "Agente de Vendas deve ser informado!"},
        {"26001", "0", "1", "Espécie de cobrança deve ser informada!"},
        {"26001", "26001", "0", "Condição de Pagamento deve ser informada!"},
        {"26001", "26001", "77", "Condição de Pagamento não cadastrada!"},
        {"26001", "26001", "abc", "Condição de Pagamento deve ser informada!"},
    };
    // All refusals run in the same open editor. The count is checked after each one because a
    // refused attempt must not leave a title behind for the next.
    for (const Caso &c : casos) {
      e.Edit2->SetText(c.agente);
      e.Edit1->SetText(c.especie);
      e.Edit3->SetText(c.condicao);
      dialogs.Answer(mrOk, QString::fromUtf8(c.mensagem));
      Clica(e.b_GerarTitulos);
      EXPECT_EQ(e.DS_Titulos->DataSet()->RecordCount(), 0) << c.mensagem;
    }
    // Condition 2 yields a single title, and once it exists the button is disabled, which guards
    // against generating the same titles twice.
    e.Edit3->SetText("2");
    Clica(e.b_GerarTitulos);
    EXPECT_EQ(e.DS_Titulos->DataSet()->RecordCount(), 1);
    EXPECT_FALSE(e.b_GerarTitulos->Enabled());
  });
  // The text is a count followed directly by the representative: "1" and "26001" read as "126001".
  // The representative is the agent typed in Edit2.
  EXPECT_EQ(Um("select count(*)::text || codigo_representante::text from kovra_fin.titulo_receber where sequencial_nota_saida = 26001 "
               "group by codigo_representante"),
            "126001");
  // string_agg skips nulls, so a title without a bank would vanish from the list. coalesce turns
  // it into '-' and makes the comparison fail visibly.
  EXPECT_EQ(Um("select string_agg(coalesce(codigo_banco::text, '-'), ',') from kovra_fin.titulo_receber "
               "where sequencial_nota_saida = 26001"),
            "341");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// An instalment of the note that falls due on a Saturday falls due on the next business day,
// by the rule a title typed by hand follows; one that falls on a business day keeps its day.
TEST_F(NotaEditorTest, AnInstalmentDueOnAWeekendFallsDueOnTheBusinessDayATypedTitleWould) {
  db.Exec("delete from kovra_fin.titulo_receber where sequencial_nota_saida = 26001");
  db.Exec("delete from kovra_fin.relacionamento_titulo_receber where sequencial_nota_saida = 26001");
  // condition 1 is 30/60 days: the first falls on a Saturday, the second 30 days later (a Monday)
  const QString sabado = Um("select to_char(d + (6 - extract(isodow from d)::int + 7) % 7, 'DD/MM/YYYY')"
                            " from (select current_date + 30 d) x");
  // sabado is the first Saturday on or after today plus 30 days: from a Monday (isodow 1) the
  // query adds (6 - 1 + 7) % 7 = 5 days, from a Sunday 6, from a Saturday 0. Dating the note 30
  // days before it makes the first instalment land exactly there, on whatever day the test runs.
  db.Exec("update kovra_mat.nota_saida set data_saida = to_date('" + sabado + "', 'DD/MM/YYYY') - 30 "
          "where sequencial_nota_saida = 26001");
  Edita([&](TF_Faturamento_Nota_Saida &e) {
    e.PageControl1->SetActivePage(e.TabTitulos);
    e.Edit2->SetText("26001");
    e.Edit1->SetText("26001");
    e.Edit3->SetText("1");
    Clica(e.b_GerarTitulos);
    EXPECT_EQ(e.DS_Titulos->DataSet()->RecordCount(), 2);
  });
  // The expected dates come from the database function itself instead of being worked out here, so
  // the test keeps to the same rule. The quotes are needed because the dot is part of the
  // function's name, not a separator after a schema.
  const auto prorrogado = [&](const QString &dia) {
    return Um("select to_char(kovra_fin.\"pkg_financeiro.vencimento_prorrogado\"(1, '" + dia + "'), 'DD/MM/YYYY')");
  };
  // The Qt format has to read what to_char wrote with 'DD/MM/YYYY'. A mismatch would give an
  // invalid date and an empty string.
  const QString segundo = QDate::fromString(sabado, "dd/MM/yyyy").addDays(30).toString("dd/MM/yyyy");
  EXPECT_EQ(Um("select string_agg(to_char(data_vencimento, 'DD/MM/YYYY'), ',' order by data_vencimento)"
               " from kovra_fin.titulo_receber where sequencial_nota_saida = 26001"),
            prorrogado(sabado) + "," + prorrogado(segundo));
  // Checks the result without the function used above. If that function handed back a Saturday
  // unchanged, the comparison before this one would still pass, and this one would not.
  EXPECT_EQ(Um("select count(*) from kovra_fin.titulo_receber where sequencial_nota_saida = 26001"
               " and extract(isodow from data_vencimento) in (6, 7)"),
            "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotaEditorTest, WeighingsMustMatchTheItemAndTheNetWeightFollowsThemStored) {
  // Adds one weighing the way the clerk does: a new row, lot and weight, then Post. Each Post
  // stores the row and updates the note's net weight, so the callers can check both right after
  // it.
  auto pesa = [this](TF_Faturamento_Nota_Saida_Item &i, double peso) {
    Clica(i.b_AdicionaLote);
    i.Q_Item_Lote->FieldByName("ID_LOTE")->SetAsString("L26-X");
    i.Q_Item_Lote->FieldByName("PESO")->SetAsFloat(peso);
    Application->Invoke(&i, [&i] { i.Q_Item_Lote->Post(); });
  };
  Edita([&](TF_Faturamento_Nota_Saida &e) {
    TQuery *itens = static_cast<TQuery *>(e.DS_Item_Saida->DataSet());
    // The modify button works on the current row, so the dataset is moved to the item sold by
    // unit, which has a quantity of 4 and no weighings yet.
    ASSERT_TRUE(itens->Locate("ID_ITEM_SAIDA_PRODUTO", 26002));
    // The item form is shown twice by one click on b_ModificaItem, and the two handlers for it are
    // used in the order they are registered. This one leaves with three weighings and is refused;
    // the second puts the count right.
    dialogs.OnModal("F_Faturamento_Nota_Saida_Item", [&](TForm &form) {
      auto &i = static_cast<TF_Faturamento_Nota_Saida_Item &>(form);
      EXPECT_EQ(i.DBRadio_TipoUnidade->ItemIndex(), 1);  // by unit
      EXPECT_TRUE(i.DBEdit_Produto->ReadOnly());
      for (double peso : {30.1, 30.2, 30.3}) pesa(i, peso);
      // stored one by one, and the note's net weight is the weighings' and weights' sum
      EXPECT_EQ(Um("select count(*) from kovra_ven.item_saida_produto_lote where id_item_saida_produto = 26002"), "3");
      // 30.1 + 30.2 + 30.3 = 90.6 is added to the 182.4 of the item weighed box by box.
      EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("PESO_LIQUIDO")->AsFloat(), 182.4 + 90.6);
      i.SetHeight(520);
      Grab(&i, "nota_editor_item_pesagens");
      Clica(i.B_Sair);
    });
    // three weighings against a quantity of 4: the item stays open
    dialogs.Answer(mrOk, "O total de pesagens ( 3 ), não confere com a quantidade do item ( 4 ) !");
    dialogs.OnModal("F_Faturamento_Nota_Saida_Item", [&](TForm &form) {
      auto &i = static_cast<TF_Faturamento_Nota_Saida_Item &>(form);
      pesa(i, 30.0);
      // Answering No must leave all four weighings in place. If it deleted one, the weight checked
      // after the next deletion would come out wrong.
      dialogs.Answer(mrNo, "Deseja excluir registro?");
      Clica(i.b_ExcluiLote);
      // a weighing deleted takes its weight off the note
      i.Q_Item_Lote->First();
      dialogs.Answer(mrYes, "Deseja excluir registro?");
      Clica(i.b_ExcluiLote);
      // With 30.0 added the weighings came to 120.6; deleting the first one, 30.1, leaves 90.5.
      EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("PESO_LIQUIDO")->AsFloat(), 182.4 + 90.5);
      // Brings the count back to 4, equal to the item's quantity, so that Sair is accepted this
      // time.
      pesa(i, 30.1);
      Clica(i.B_Sair);
    });
    Clica(e.b_ModificaItem);
    Clica(e.B_Grava);
  });
  // 182.4 + 120.6 = 303, the four weighings being 30.2, 30.3, 30.0 and 30.1.
  EXPECT_EQ(Um("select peso_liquido from kovra_mat.nota_saida where sequencial_nota_saida = 26001"), "303.000");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotaEditorTest, AnItemWithoutItsIcmsGroupIsRefusedAndNothingWritten) {
  Edita([&](TF_Faturamento_Nota_Saida &e) {
    // One showing of the item form covers three attempts to save. The two refusals leave it open
    // with the typed values, so only the product code changes between them.
    dialogs.OnModal("F_Faturamento_Nota_Saida_Item", [&](TForm &form) {
      auto &i = static_cast<TF_Faturamento_Nota_Saida_Item &>(form);
      EXPECT_FALSE(i.DBEdit_Produto->ReadOnly());
      i.Itens->FieldByName("CODIGO_PRODUTO")->SetAsString("26001");  // its group holds for category 2 in the north-east only
      i.Itens->FieldByName("QUANTIDADE")->SetAsFloat(10);
      i.Itens->FieldByName("PESO")->SetAsFloat(10);
      i.Itens->FieldByName("VALOR_UNITARIO")->SetAsFloat(12);
      dialogs.Answer(mrOk, "Grupo Icms não encontrado para o produto!");
      Clica(i.B_Grava);
      // No modal result means that the form did not close on the refusal, which the next attempt
      // relies on.
      EXPECT_EQ(i.ModalResult(), mrNone);
      i.Itens->FieldByName("CODIGO_PRODUTO")->SetAsString("9999");
      dialogs.Answer(mrOk, "Produto não cadastrado!");
      Clica(i.B_Grava);
      // a product of the group: its nature, rate and list price come with it
      i.Itens->FieldByName("CODIGO_PRODUTO")->SetAsString("1002");
      Clica(i.B_Grava);
    });
    Clica(e.b_AdicionaItem);
    EXPECT_EQ(e.DS_Item_Saida->DataSet()->RecordCount(), 3);
    Clica(e.B_Grava);
  });
  // Item 26002 is left out because it would otherwise match the same product. The total is 10 x 12
  // = 120.00 from the typed price, while the 16.80 comes with the product and does not replace
  // that price.
  EXPECT_EQ(Um("select cfop || '/' || valor_unitario_pauta || '/' || valor_total from kovra_ven.item_saida_produto "
               "where sequencial_nota_saida = 26001 and sequencial_produto = 2 and id_item_saida_produto <> 26002"),
            "5101/16.8000/120.00");
  // The first refused product must not have left a row, even though a later attempt in the same
  // form was saved.
  EXPECT_EQ(Um("select count(*) from kovra_ven.item_saida_produto where sequencial_produto = 26001"), "0");
  EXPECT_FALSE(Database1()->InTransaction());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotaEditorTest, DeletingANoteTakesItsItemsWeighingsTaxesAndTitlesInOneGo) {
  TF_Nota_Faturada &f = Browser();
  ASSERT_TRUE(f.b_excluir->Enabled());
  dialogs.Answer(mrYes, "Deseja excluir registro?");
  Clica(f.b_excluir);
  // The weighings are looked up by item number and not through the item table: once the item is
  // gone, a join would find nothing even if its weighings had been left behind.
  for (const char *sql : {"select count(*) from kovra_mat.nota_saida where sequencial_nota_saida = 26001",
                          "select count(*) from kovra_ven.item_saida_produto where sequencial_nota_saida = 26001",
                          "select count(*) from kovra_ven.item_saida_produto_lote where id_item_saida_produto = 26001",
                          "select count(*) from kovra_mat.nota_saida_desconto where sequencial_nota_saida = 26001",
                          "select count(*) from kovra_fin.titulo_receber where sequencial_nota_saida = 26001",
                          "select count(*) from kovra_fin.relacionamento_titulo_receber where sequencial_nota_saida = 26001"})
    EXPECT_EQ(Um(sql), "0") << sql;
  EXPECT_EQ(f.Q_Nota_Fiscal->RecordCount(), 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotaEditorTest, AFailingDeleteLeavesTheNoteWhole) {
  // titles that cannot be deleted stop the delete: nothing of the note goes
  db.Exec("create function public.trava_titulo() returns trigger language plpgsql as $$ begin raise exception 'titulo travado'; "
          "end $$");
  // The trigger raises an error for each title about to be deleted, which makes the delete fail
  // partway through the note's tables.
  db.Exec("create trigger trava before delete on kovra_fin.titulo_receber for each row execute function public.trava_titulo()");
  TF_Nota_Faturada &f = Browser();
  dialogs.Answer(mrYes, "Deseja excluir registro?");
  Clica(f.b_excluir);
  // An ASSERT, since the next line reads the first entry and an empty list has none.
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].contains("titulo travado"));
  // This error was expected, so it is taken out of the list of failures once it has been checked.
  falhas.clear();
  // Both items and the note are still there and no transaction is open, so the failed delete was
  // undone as a whole and not left half done.
  EXPECT_EQ(Um("select count(*) from kovra_ven.item_saida_produto where sequencial_nota_saida = 26001"), "2");
  EXPECT_EQ(Um("select count(*) from kovra_mat.nota_saida where sequencial_nota_saida = 26001"), "1");
  EXPECT_FALSE(Database1()->InTransaction());
}

TEST_F(NotaEditorTest, FreightBillsAreGeneratedFromTheSelectionAndListedThroughTheOptions) {
  // The freight button is visible only with this setting, so it is set before the browser opens.
  db.Exec("update kovra.config_kovra set exportacao_frete = 1");
  TF_Nota_Faturada &f = Browser();
  ASSERT_TRUE(f.b_Exportacao_Frete->Visible());
  EXPECT_EQ(f.b_Exportacao_Frete->Caption(), "Gerar CTRC");
  // With no row selected the click ends in this message and opens no form, which is why no handler
  // is registered yet.
  dialogs.Answer(mrOk, "ATENÇÃO: É necessário selecionar a(s) nota(s) !");
  Clica(f.b_Exportacao_Frete);
  f.DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
  // the generation of the selected note (company 1 takes its freight from the orders)
  dialogs.OnModal("F_GerarFrete", [&](TForm &form) {
    auto &g = static_cast<TF_GerarFrete &>(form);
    EXPECT_EQ(g.NotasSelecionadas.size(), 1);
    EXPECT_TRUE(g.GroupBox4->Visible());
    g.NumEdit9->SetValue(161001);
    Clica(g.b_gerar);
  });
  // The same click leads from the generation form to the list of bills, so both handlers are in
  // place before it.
  dialogs.OnModal("F_Fretes_CTRC", [&](TForm &form) {
    auto &l = static_cast<TF_Fretes_CTRC &>(form);
    EXPECT_TRUE(l.Q_Fretes->Locate("SEQUENCIAL_ROMANEIO", 26001));
    Clica(l.B_Sair);
  });
  Clica(f.b_Exportacao_Frete);
  EXPECT_EQ(Um("select count(*) from kovra_pec.frete_ctrc where sequencial_nota_saida = 26001 and situacao = 'P'"), "1");
  // with every live note billed: the choice between editing and generating
  EXPECT_EQ(f.b_Exportacao_Frete->Caption(), "CTRC");
  f.DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
  // The first option, selected on opening, leads to the list of existing bills in edit mode; the
  // second, chosen further down, leads to the generation form.
  dialogs.OnModal("F_Nota_Faturada_CTRC", [&](TForm &form) {
    auto &d = static_cast<TF_Nota_Faturada_CTRC &>(form);
    EXPECT_EQ(d.RadioGroup1->ItemIndex(), 0);
    Grab(&d, "nota_faturada_ctrc");
    Clica(d.B_OK);
  });
  dialogs.OnModal("F_Fretes_CTRC", [&](TForm &form) {
    auto &l = static_cast<TF_Fretes_CTRC &>(form);
    EXPECT_TRUE(l.editar_frete);
    EXPECT_EQ(l.Q_Fretes->RecordCount(), 1);  // the load list's bill only
    EXPECT_EQ(l.Q_Fretes->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat(), 26001);
    EXPECT_TRUE(l.cbImpressos->Checked() && l.cbCancelados->Checked());
    Clica(l.B_Sair);
  });
  Clica(f.b_Exportacao_Frete);
  dialogs.OnModal("F_Nota_Faturada_CTRC", [&](TForm &form) {
    auto &d = static_cast<TF_Nota_Faturada_CTRC &>(form);
    d.RadioGroup1->SetItemIndex(1);
    Clica(d.B_OK);
  });
  // Leaves by Sair without generating, as only the way to the form is being checked here.
  dialogs.OnModal("F_GerarFrete", [&](TForm &form) { Clica(static_cast<TF_GerarFrete &>(form).B_Sair); });
  Clica(f.b_Exportacao_Frete);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Two settings act separately. Without the clerk's right the buttons are seen but disabled; with
// manual invoicing off the modify button is not shown at all.
TEST_F(NotaEditorTest, WithoutTheRightNoteEditingIsOff) {
  db.Exec("update kovra_rh.funcionario set alterar_nota_saida = 0 where username = 'FATURISTA'");
  TF_Nota_Faturada &f = Browser();
  EXPECT_FALSE(f.b_Adiciona->Enabled());
  EXPECT_FALSE(f.b_modifica->Enabled());
  EXPECT_FALSE(f.b_excluir->Enabled());
  db.Exec("update kovra.config_kovra set faturamento_manual = 0");
  // The new setting is checked on a newly created form. The reference f is dead after this delete,
  // so the rest of the test uses g.
  delete F_Nota_Faturada;
  F_Nota_Faturada = nullptr;
  TF_Nota_Faturada &g = Browser();
  EXPECT_FALSE(g.b_modifica->Visible());
}

// The farm-supply company's printed notes: 26002 (a fungicide prescribed for soy and a
// fertiliser whose order item names no crop) and 26003, whose fungicide was prescribed.
class ReceituarioTest : public NotaEditorTest {
protected:
  void SetUp() override {
    NotaEditorTest::SetUp();
    // Both hooks are static and so apply to every TRDprint. The first keeps each finished job for
    // the test to inspect, and the second answers the printer setup with true so that printing
    // goes ahead without a dialog.
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) { impressos.push_back(job); });
    TRDprint::SetSetupHook([](TRDprint &) { return true; });
  }
  void TearDown() override {
    // The spool hook holds this fixture's address. Left in place, it would write to a destroyed
    // object the next time something is printed.
    TRDprint::SetSpoolHook(nullptr);
    TRDprint::SetSetupHook(nullptr);
    NotaEditorTest::TearDown();
  }
  // Opens load list 26002 and marks the given notes one at a time, as only the current row can be
  // marked. An empty list marks none. EXPECT is used because ASSERT needs a function that returns
  // void.
  TF_Nota_Faturada &Notas(std::initializer_list<double> selecionadas) {
    F_Nota_Faturada = CreateForm<TF_Nota_Faturada>(Application);
    F_Nota_Faturada->Ativa_Query(26002);
    F_Nota_Faturada->Show();
    for (double nota : selecionadas) {
      EXPECT_TRUE(F_Nota_Faturada->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", nota));
      F_Nota_Faturada->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    }
    return *F_Nota_Faturada;
  }
  // The prescription list as it opens: its prescription numbers, then printed whole.
  void Lista(QStringList &receitas, bool imprime) {
    // This only registers the handler: receitas is filled later, during the click that opens the
    // list. It is held by reference, so the caller's list has to live until then.
    dialogs.OnModal("F_Receituarios", [&receitas, imprime](TForm &form) {
      auto &r = static_cast<TF_Receituarios &>(form);
      receitas = Coluna(r.Q_ReceituarioB, "NUMERO_RECEITA");
      if (!imprime) return;
      Grab(&r, "receituarios");
      Clica(r.b_Selecionar);
      Clica(r.b_Imprimir);
    });
  }
  // Print jobs in the order they were finished, filled by the spool hook. Tests check its size
  // before they read an entry.
  std::vector<textprint::Job> impressos;
};

TEST_F(ReceituarioTest, NotesWithPrescriptionsNeverAskForTheAgronomist) {
  // No handler for the agronomist lookup is registered, because this note already has prescription
  // 1 and the lookup is not supposed to open.
  TF_Nota_Faturada &f = Notas({26003});
  EXPECT_TRUE(f.b_receituario->Visible());
  EXPECT_TRUE(f.b_ordem_entrega->Visible());
  QStringList receitas;
  Lista(receitas, false);
  Clica(f.b_receituario);
  EXPECT_EQ(receitas, QStringList({"1"}));
}

TEST_F(ReceituarioTest, ACancelledLookupIssuesNothingButListsWhatWasIssued) {
  TF_Nota_Faturada &f = Notas({26003, 26002});
  // The 26003 in the message is the fertiliser's product number, not the note of the same number.
  // The answer holds only the first part of the text; the full message goes on to name the order
  // registration.
  dialogs.Answer(mrOk, "As receitas para os produtos 26003 não foram geradas porque não possuem culturas");
  dialogs.OnModal("F_PesquisaGlobal2", [](TForm &form) { static_cast<TF_PesquisaGlobal2 &>(form).B_Cancela->Click(); });
  QStringList receitas;
  Lista(receitas, false);
  Clica(f.b_receituario);
  EXPECT_EQ(receitas, QStringList({"1"}));
  // Still the one prescription there was before, so cancelling the lookup wrote nothing.
  EXPECT_EQ(Um("select count(*) from kovra_agr.emissao_receituario"), "1");
}

// The note sells the fertiliser by the box while the order holds its can (the single unit)
// without a crop: the box is named.
TEST_F(ReceituarioTest, ABoxWhoseSingleUnitHasNoCropOnTheOrderIsNamed) {
  db.Exec("update kovra_ven.item_saida_produto set sequencial_produto = 26004 where id_item_saida_produto = 26004");
  TF_Nota_Faturada &f = Notas({26002});
  dialogs.Answer(mrOk, "As receitas para os produtos 26004 não foram geradas porque não possuem culturas no cadastro "
                       "de pedidos !");
  dialogs.OnModal("F_PesquisaGlobal2", [](TForm &form) { static_cast<TF_PesquisaGlobal2 &>(form).B_Cancela->Click(); });
  QStringList receitas;
  Lista(receitas, false);
  Clica(f.b_receituario);
  // An answer still waiting would mean that its message never appeared, so this shows that the box
  // was really named.
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(ReceituarioTest, IssuedUnderTheChosenAgronomistAndPrintedOnTheForm) {
  TF_Nota_Faturada &f = Notas({26003, 26002});
  dialogs.Answer(mrOk, "As receitas para os produtos 26003 não foram geradas");
  QStringList agronomos;
  // The names are copied while the lookup is open, for the check after the click, since the form's
  // query is only at hand inside the handler.
  dialogs.OnModal("F_PesquisaGlobal2", [&agronomos](TForm &form) {
    auto &p = static_cast<TF_PesquisaGlobal2 &>(form);
    agronomos = Coluna(p.Query, "Nome");  // only those with an open ART
    ASSERT_TRUE(p.Query->Locate("Código", 26001));
    p.B_OK->Click();
  });
  QStringList receitas;
  Lista(receitas, true);
  Clica(f.b_receituario);
  EXPECT_EQ(agronomos, QStringList({"CARLOS EDUARDO MENDES"}));
  // Prescription 2 is the one just issued for the fungicide on note 26002, and 1 was there before.
  // Both go out in one print job, a page for each.
  EXPECT_EQ(receitas, QStringList({"2", "1"}));
  ASSERT_EQ(impressos.size(), 1u);
  ASSERT_EQ(impressos[0].pages.size(), 2u);
  // the issue date is today's: the golden page carries a stand-in
  QString pagina = impressos[0].PageGrid(0);
  pagina.replace(CurrentDate().toString("dd/MM/yyyy"), "DD/MM/AAAA");
  ExpectGolden(pagina.toUtf8(), "receituario.grid.txt");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(ReceituarioTest, LongLinesPrintAsTwoPiecesAndBlocksKeepTheirFirstLines) {
  QStringList vinte;
  for (int i = 1; i <= 20; ++i) vinte << QString("LINHA %1").arg(i);
  // manejo is 125 + 125 + 50 = 300 characters without a break, one letter for each piece so that
  // the page shows which pieces were printed. The separator used in the join closes the SQL
  // string, adds a line feed and opens the next string, which makes recomendacao twenty lines
  // long.
  db.Exec("update kovra_agr.receituario set manejo = repeat('A', 125) || repeat('B', 125) || repeat('C', 50), "
          "recomendacao = '" + vinte.join("' || chr(10) || '") + "'");
  TF_Nota_Faturada &f = Notas({26003});
  // The list of prescriptions to print is filled by hand, cleared first so that nothing from
  // earlier use is printed, and the print method is called directly without going through the list
  // form.
  LimpaClausulaIn(0);
  InsereClausulaIn(0, 26001.0);
  f.Imprime_Receituario();
  ASSERT_EQ(impressos.size(), 1u);
  const QString grade = impressos[0].PageGrid(0);
  EXPECT_TRUE(grade.contains(QString(125, 'A'))) << grade.toStdString();
  EXPECT_TRUE(grade.contains(QString(125, 'B')));
  // Looks for eleven Cs in a row, so that a single C in ordinary text does not count. The third
  // piece must be missing from the page.
  EXPECT_FALSE(grade.contains("C"+ QString(10, 'C')));
  // Of the twenty lines the block prints the first 13 and drops the rest.
  EXPECT_TRUE(grade.contains("LINHA 13"));
  EXPECT_FALSE(grade.contains("LINHA 14"));
}

TEST_F(ReceituarioTest, OnlyLiveNotesMakeADeliveryOrder) {
  // No note is selected: the delivery order covers the load list's notes by itself.
  TF_Nota_Faturada &f = Notas({});
  QStringList textos;
  // The page texts are read and the PDF is written while the preview is open. The folder is
  // created first so that the export has somewhere to write.
  dialogs.OnModal("F_Preview", [&](TForm &) {
    textos = f.RP_Ordem_Carregamento->PageTexts(0);
    const QString pasta = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
    QDir().mkpath(pasta);
    f.RP_Ordem_Carregamento->ExportToPdf(pasta + "/ordem_entrega.pdf");
  });
  Clica(f.b_ordem_entrega);
  const QString pagina = textos.join("|");
  for (const char *esperado : {"Ordem de Entrega", "26002", "AGROCENTER INSUMOS AGRICOLAS LTDA", "DISTRIBUIDORA NORTE",
                               "FUNGICIDA FOLIAR PROTEGE 1L", "ADUBO FOLIAR NUTRI 20L", "Responsável pela Entrega",
                               "Declaro para os devidos fins"})
    EXPECT_TRUE(pagina.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pagina.toStdString();
  // The text checks above would pass with one note on the page; two fungicides show that both are
  // there.
  EXPECT_EQ(pagina.count("FUNGICIDA"), 2);  // both notes' items
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The browser stays open while the notes are cancelled behind it, so the next click has to look
  // at their current state and not at what was loaded before.
  db.Exec("update kovra_mat.nota_saida set situacao = 'C' where sequencial_romaneio = 26002");
  dialogs.Answer(mrOk, "Não há ordens de entrega a serem impressas !");
  Clica(f.b_ordem_entrega);
}

// A title added from the note is the note's: invoiced, prefilled from it, linked once to
// the note and its order; changed again, it keeps that one link.
TEST_F(NotaEditorTest, TitlesAreAddedAndChangedThroughTheTitleEditor) {
  // Declared outside the editor step because the number is taken in the first dialog, compared in
  // the second and used again in the database checks at the end.
  QString numero;
  Edita([&](TF_Faturamento_Nota_Saida &e) {
    e.PageControl1->SetActivePage(e.TabTitulos);
    TDataSet *titulos = e.DS_Titulos->DataSet();
    const int antes = titulos->RecordCount();
    dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe", [&](TForm &f) {
      auto &d = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(f);
      TQuery *t = d.MainTable;
      EXPECT_EQ(t->FieldByName("ORIGEM")->AsString(), "F");
      EXPECT_EQ(t->FieldByName("ID_ESPECIE_COBRANCA")->AsString(), e.Edit1->Text());
      EXPECT_EQ(t->FieldByName("CODIGO_EMPENHO")->AsString(), "3.1.1.01");
      EXPECT_DOUBLE_EQ(t->FieldByName("VALOR")->AsFloat(), e.MainTable->FieldByName("VALOR_TOTAL")->AsFloat());
      EXPECT_FALSE(d.ZoruzoDBRadioGroup1->Enabled());
      EXPECT_FALSE(d.B_Novo->Visible());
      numero = t->FieldByName("NUMERO_TITULO")->AsString();
      for (const char *c : {"DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO"})
        t->FieldByName(c)->SetAsDateTime(QDateTime(CurrentDate().addDays(45), QTime(0, 0)));
      d.B_Grava->Click();
    });
    Clica(e.b_AdicionarTitulos);
    ASSERT_EQ(titulos->RecordCount(), antes + 1);
    // Besides finding the new title, Locate makes it the current row, the one that the modify
    // button opens next.
    EXPECT_TRUE(titulos->Locate("NUMERO_TITULO", numero, {}));
    dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe", [&](TForm &f) {
      auto &d = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(f);
      EXPECT_EQ(d.MainTable->FieldByName("NUMERO_TITULO")->AsString(), numero);
      EXPECT_FALSE(d.DBEdit_Valor->ReadOnly());  // the value stays open while the note editor is
      d.MainTable->FieldByName("VALOR")->SetAsFloat(123.45);
      d.B_Grava->Click();
    });
    Clica(e.b_ModificarTitulos);
  });
  // The note had two titles already, so the added one is numbered with the note's number and "-3".
  EXPECT_EQ(numero, Um("select nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = 26001") + "-3");
  // The count would be 2 if saving the change had linked the title again. max() is there only so
  // that the order and the value can stand beside the count in one row.
  EXPECT_EQ(Um("select count(*)::text || '/' || max(r.sequencial_pedido)::text || '/' || max(t.valor)::text "
               "from kovra_fin.relacionamento_titulo_receber r join kovra_fin.titulo_receber t using (sequencial_titulo_receber) "
               "where r.sequencial_nota_saida = 26001 and t.numero_titulo = '" + numero + "'"),
            "1/" + Um("select sequencial_pedido from kovra_mat.nota_saida where sequencial_nota_saida = 26001") + "/123.45");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
