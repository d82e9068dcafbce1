// What an incoming invoice links to from its header: purchase orders (and the items they
// generate), cattle and fuel orders, the goods notes a freight note carried, related
// documents and attached files; each link as the rows it wrote.
#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "Shell.h"
#include "TelaFixture.h"
#include "U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "U_Nota_Entrada_Frete_Novo.h"
#include "U_Nota_Entrada_Novo.h"
#include "U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "Workstation.h"
#include "cxGrid.h"

#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <functional>
#include <tuple>

namespace {

// Every test drives the header form through its browser and then compares text summaries read by
// SQL, so a link counts as made when its row is in the tables, whatever the open grid shows. The
// derived fixtures below reuse the same header opening for attachments and related documents.
class NotaEntradaVinculos : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    browser = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    browser->Q_Nota_Entrada->Open();
  }
  void TearDown() override {
    // The form was created without an owner, so the fixture has to delete it. It goes before the
    // base class tears down, in the reverse order of SetUp.
    delete browser;
    TelaFixture::TearDown();
  }
  // The header opened on a stored note; the clerk works and leaves without saving more.
  void Cabecalho(double nota, std::function<void(TF_Nota_Entrada_Detalhe_Novo &)> trabalha) {
    // Tests change rows with db.Exec between two openings. Reopening the query brings those
    // changes into the browser before the note is located; without it the header could start from
    // old values.
    browser->Q_Nota_Entrada->Close();
    browser->Q_Nota_Entrada->Open();
    // A fatal assertion in a helper returns from the helper alone. If the note is missing the
    // header is not opened, the failure is recorded and the calling test goes on with its next
    // statement.
    ASSERT_TRUE(browser->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", nota)) << nota;
    // The handler has to be registered before B_Altera is clicked, because the modal form runs
    // inside that click. For the same reason the callers' lambdas can capture their locals by
    // reference: the work is finished when Cabecalho returns.
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [this, trabalha](TForm &form) {
      auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
      // An exception from the work becomes a test failure here, so the lines below still cancel
      // and close the header. A failed ASSERT inside the work has the same outcome, since it
      // returns from the lambda alone.
      try {
        trabalha(f);
      } catch (const std::exception &e) {
        ADD_FAILURE() << "the header raised " << e.what();
      }
      // Pending edits are dropped before leaving, so whatever a test later finds in the header's
      // row was stored by the operation it exercised and not by closing the form.
      if (f.MainTable->State() == dsEdit || f.MainTable->State() == dsInsert) f.MainTable->Cancel();
      f.B_Sair->Click();
    });
    browser->B_Altera->Click();
    // Errors the screen reported must all have been expected. A test that provokes one checks it
    // and clears falhas inside its own work, otherwise this line fails; clearing again here keeps
    // one opening from spoiling the next.
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    falhas.clear();
  }
  // The lookup answered with the row whose column holds the value (or cancelled); the
  // values of that column it offered.
  void Escolhe5(const QString &coluna, const QVariant &valor, QStringList *oferecidos = nullptr) {
    // The handler runs later, inside the click that opens the lookup, and holds a copy of the
    // pointer. The list passed as oferecidos must therefore still exist at that click and is
    // filled once it returns.
    dialogs.OnModal("F_PesquisaGlobal5", [=](TForm &form) {
      auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
      if (oferecidos) *oferecidos = Coluna(p.Query, coluna);
      // A null value means the clerk cancels. A value that is not among the rows also ends in a
      // cancel, so a row wrongly left out shows up as a missing link instead of a lookup that
      // stays open.
      if (!valor.isNull() && p.Query->Locate(coluna, valor)) Clica(p.B_OK);
      else Clica(p.B_Cancela);
    });
  }
  // Same contract as Escolhe5, for the other lookup form: register it before the click, and pass a
  // null value to cancel while still collecting what was offered.
  void Escolhe2(const QString &coluna, const QVariant &valor, QStringList *oferecidos = nullptr) {
    dialogs.OnModal("F_PesquisaGlobal2", [=](TForm &form) {
      auto &p = static_cast<TF_PesquisaGlobal2 &>(form);
      if (oferecidos) *oferecidos = Coluna(p.Query, coluna);
      if (!valor.isNull() && p.Query->Locate(coluna, valor)) Clica(p.B_OK);
      else Clica(p.B_Cancela);
    });
  }
  // The purchase-order dialog: the clerk types the number, leaves it and clicks the button.
  void Ordem(TF_Nota_Entrada_Detalhe_Novo &f, const QString &numero, TSpeedButton *TF_Nota_Entrada_Detalhe_Ordem_Novo::*botao,
             std::function<void(TF_Nota_Entrada_Detalhe_Ordem_Novo &)> depois = {}) {
    // The button arrives as a pointer to member because the dialog does not exist yet when the
    // test names it; it is resolved on the live form with o.*botao. Tests use it to tell B_Grava
    // from B_Novo.
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Ordem_Novo", [=](TForm &form) {
      auto &o = static_cast<TF_Nota_Entrada_Detalhe_Ordem_Novo &>(form);
      o.edtNumeroOrdem->SetFocus();
      o.edtNumeroOrdem->SetText(numero);
      // The check of the typed number is called directly, before the button. Messages it may raise
      // must already have been queued by the test, ahead of its call to Ordem.
      o.VerificaOrdem();
      Grab(&form, "nota_entrada_ordem_dialogo");
      Clica(o.*botao);
      // The extra step runs after the button and before the dialog is left, so it can inspect and
      // clear falhas ahead of the check that Cabecalho makes when the header closes.
      if (depois) depois(o);
      // With no modal result the button left the dialog open, and its modal loop would not end.
      // B_Sair closes it; if that asks about changed data, the test has to have queued the answer.
      if (o.ModalResult() == mrNone) Clica(o.B_Sair);
    });
    Clica(f.btnAddOrdemCompra);
  }
  // The linked orders are joined in number order, so two links read "102501,102502" whichever came
  // first. string_agg gives null over no rows, and coalesce turns that into the empty text the
  // tests compare with.
  QString Ordens(double nota) const {
    return Committed(QString("select coalesce(string_agg(numero_ordem_compra::text, ',' order by numero_ordem_compra), '') from "
                             "kovra_mat.ordem_compra_entregue where sequencial_nota_entrada = %1")
                         .arg(nota));
  }
  // One "material:quantity:total" group per item, in the order of the item keys. The float cast
  // drops the quantity's trailing zeros while the total keeps its decimals: 60 boxes worth 150
  // read "102501:60:150.00".
  QString Itens(double nota) const {
    return Committed(QString("select coalesce(string_agg(concat_ws(':', codigo_material, quantidade::float, valor_total), ' ' "
                             "order by sequencial_item_entrada), '') from kovra_mat.item_entrada where sequencial_nota_entrada = %1")
                         .arg(nota));
  }

  // Null until SetUp creates it; the fixture owns it and TearDown deletes it.
  TF_Nota_Entrada_Novo *browser = nullptr;
};

// ---- purchase orders

TEST_F(NotaEntradaVinculos, OrdersOfTheSuppliersGroupAreLinkedWithTheirItemsAndTotalsOthersAreRefused) {
  db.Exec("update kovra.config_kovra set gerar_item_entrada = 1;"
          "insert into kovra_mat.parametro_materiais (codigo_empresa, considera_desc_oc_ne) values (1, 1);"
          // the boxes weigh, so the note's weight follows the order's items
          "insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
          "codigo_unidade_medida, peso_liquido) values (102501, 'CX-102501', 'CAIXA DE PAPELAO', 102501, 'UN', 0.35)");
  // Each case pairs an order that must not be linked with the reason shown for it. Both share one
  // text, so the cause can be told apart by the order number alone.
  struct Caso {
    const char *numero, *aviso;
  } recusadas[] = {
      {"OC-102504", "Ordem de Compra não cadastrada ou já baixada!"},  // an unrelated supplier's
      {"OC-102503", "Ordem de Compra não cadastrada ou já baixada!"},  // every item received
  };
  Cabecalho(102500, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    for (const Caso &c : recusadas) {
      // Two messages are expected for one refusal: the reason, then the general one. Both are
      // queued first because the whole dialog runs inside Ordem.
      dialogs.Answer(mrOk, c.aviso);
      dialogs.Answer(mrOk, "Ordem de Compra inválida!");
      Ordem(f, c.numero, &TF_Nota_Entrada_Detalhe_Ordem_Novo::B_Grava);
      EXPECT_EQ(Ordens(102500), "") << c.numero;
    }
    // the branch's own order, typed with blanks; its goods and service, discount and additions
    Ordem(f, "  OC-102501 ", &TF_Nota_Entrada_Detalhe_Ordem_Novo::B_Grava);
    EXPECT_EQ(Ordens(102500), "102501");
    // The order's boxes generate an item for the 60 still due, at 2.50 each, which makes 150.00.
    // The service comes whole, as one unit of 300.00.
    EXPECT_EQ(Itens(102500), "102501:60:150.00 102502:1:300.00");  // what is still to be received
    // The header's goods total is the order's 250, the total its boxes also show in the order
    // level of the items grid, and not the 150 of the generated item. The service is kept apart in
    // VALOR_SERVICO.
    EXPECT_EQ(f.MainTable->FieldByName("TOTAL_PRODUTOS")->AsFloat(), 250);
    EXPECT_EQ(f.MainTable->FieldByName("VALOR_SERVICO")->AsFloat(), 300);
    EXPECT_EQ(f.MainTable->FieldByName("VALOR_IPI")->AsFloat(), 12);
    EXPECT_EQ(f.MainTable->FieldByName("DESCONTOS")->AsFloat(), 10);
    EXPECT_EQ(f.MainTable->FieldByName("DESPESAS_ACESSORIAS")->AsFloat(), 5);
    EXPECT_DOUBLE_EQ(f.MainTable->FieldByName("PESO_LIQUIDO")->AsFloat(), 21);  // 60 boxes of 0.35 kg
    // the head office's order; the note already has items
    dialogs.Answer(mrYes, "Existem itens lançados na Nota de Entrada");
    // The note already holds the first order's items, so the form asks before it adds more. With
    // yes the second order is linked beside the first.
    Ordem(f, "OC-102502", &TF_Nota_Entrada_Detalhe_Ordem_Novo::B_Grava);
    EXPECT_EQ(Ordens(102500), "102501,102502");
    EXPECT_EQ(f.Q_Ordem_Compra_Entregue->RecordCount(), 2);
    // FieldByName reads the current row, so the order has to be located before its payment term is
    // compared. The assertion stops the work if the link is missing, instead of reading another
    // order's term.
    ASSERT_TRUE(f.Q_Ordem_Compra_Entregue->Locate("NUMERO_ORDEM_COMPRA", 102501));
    EXPECT_EQ(f.Q_Ordem_Compra_Entregue->FieldByName("PRAZO_PAGAMENTO")->AsString(), "30/60 DIAS");  // quoted
    ASSERT_TRUE(f.Q_Ordem_Compra_Entregue->Locate("NUMERO_ORDEM_COMPRA", 102502));
    EXPECT_EQ(f.Q_Ordem_Compra_Entregue->FieldByName("PRAZO_PAGAMENTO")->AsString(), "A VISTA");  // the order's own
    // The second order adds its own goods to the header: 250 + 120 = 370.
    EXPECT_EQ(f.MainTable->FieldByName("TOTAL_PRODUTOS")->AsFloat(), 370);
    // the item of an ordered material shows its order history
    ASSERT_TRUE(f.Q_Item_Entrada->Locate("CODIGO_MATERIAL", 102501));
    // Whether the history button shows depends on the current item, so the item is located first
    // and the form's own check is then run on it.
    f.controlaBotaoHistoricoOC();
    EXPECT_TRUE(f.b_Historico_OC->Visible());
    dialogs.OnModal("F_Nota_Entrada_Detalhe_OC_Novo", [](TForm &form) {
      Grab(&form, "nota_entrada_historico_oc");
      form.Close();
    });
    Clica(f.b_Historico_OC);
    // an order removed takes only its link
    ASSERT_TRUE(f.Q_Ordem_Compra_Entregue->Locate("NUMERO_ORDEM_COMPRA", 102502));
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(f.btnDelOrdemCompra);
    EXPECT_EQ(Ordens(102500), "102501");
    f.PageControl1->SetActivePage(f.TabSheetItens);
    Grab(&f, "nota_entrada_ordens");
  });
  // Read after the header was left with its pending edits cancelled, so these values were stored
  // by linking the orders. Removing order 102502 did not take its share back: the goods stay at
  // 370.00 and the weight covers both orders, (60 + 50) x 0.35 = 38.5.
  EXPECT_EQ(Committed("select concat_ws('|', total_produtos, valor_servico, valor_ipi, descontos, despesas_acessorias, "
                      "peso_liquido::float) from kovra_mat.nota_entrada where sequencial_nota_entrada = 102500"),
            "370.00|300.00|12.00|10.00|5.00|38.5");
}

// The items grid can open a second level under an item. The test reads that level as the grid
// draws it, through its lines and the widget placed on the detail line, because the rule concerns
// what is displayed as well as what is stored.
TEST_F(NotaEntradaVinculos, AnItemsOrderLevelListsTheOrderItemsOfItsMaterialAndClosesWhenTheRowChanges) {
  db.Exec("update kovra.config_kovra set gerar_item_entrada = 1");
  Cabecalho(102500, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    Ordem(f, "OC-102501", &TF_Nota_Entrada_Detalhe_Ordem_Novo::B_Grava);
    dialogs.Answer(mrYes, "Existem itens lançados na Nota de Entrada");
    Ordem(f, "OC-102502", &TF_Nota_Entrada_Detalhe_Ordem_Novo::B_Grava);
    // The rest of the test relies on these three items: boxes from the first order, its service,
    // then boxes from the second. The boxes' material thus appears in two items and the service's
    // in one.
    ASSERT_EQ(Itens(102500), "102501:60:150.00 102502:1:300.00 102501:50:120.00");
    f.PageControl1->SetActivePage(f.TabSheetItens);
    TDBGrid *itens = f.dbgItens;
    TcxGridDataController *linhas = itens->DataController();
    // the rows of the level open under the current item: order, material, unit, quantity,
    // received, balance, unit value, ..., total
    const auto abre = [&](int item) {
      // The lambda returns a value, and fatal assertions need a function returning void, so a
      // missing item is recorded with EXPECT and the reading goes on.
      EXPECT_TRUE(f.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", item)) << item;
      // RecNo counts from 1 and the grid's controller from 0, hence the minus one. The first item
      // has record number 1 and is expanded as row 0.
      linhas->ChangeDetailExpanding(f.Q_Item_Entrada->RecNo() - 1, true);
      QStringList lidas;
      for (int linha = 0; linha < itens->LineCount(); ++linha) {
        // The grid's lines mix item rows with open levels. A detail line carries its level as a
        // table widget in column 0, so the other lines are skipped and the rows are read from that
        // widget's model.
        if (itens->LineKind(linha) != TDBGrid::lkDetail) continue;
        auto *nivel = qobject_cast<QTableView *>(itens->View()->indexWidget(itens->View()->model()->index(linha, 0)));
        if (!nivel) continue;
        for (int r = 0; r < nivel->model()->rowCount(); ++r) {
          QStringList celulas;
          // Four of the level's columns identify a row: order, material, balance and total. If the
          // columns of that level are reordered, these positions must follow.
          for (int c : {0, 1, 5, 11}) celulas << nivel->model()->index(r, c).data().toString();
          lidas << celulas.join(" | ");
        }
      }
      // The rows of all open levels are joined, so a level left open under another item would add
      // lines here and fail the comparison. With no level open the result is empty.
      return lidas.join("\n");
    };
    // Two items hold the boxes' material, so the lower key picks the one generated by the first
    // order. The service has a single item and needs no such choice.
    const int caixas = Committed("select min(sequencial_item_entrada) from kovra_mat.item_entrada "
                                 "where sequencial_nota_entrada = 102500 and codigo_material = 102501").toInt();
    const int servico = Committed("select sequencial_item_entrada from kovra_mat.item_entrada "
                                  "where sequencial_nota_entrada = 102500 and codigo_material = 102502").toInt();
    // the boxes come from both orders, with what each still has to deliver; the service from one
    EXPECT_EQ(abre(caixas), "2026/102501 | 102501 - CAIXA DE PAPELAO 60X40 | 60,0000 | 250,00\n"
                            "2026/102502 | 102501 - CAIXA DE PAPELAO 60X40 | 50,0000 | 120,00");
    Grab(&f, "nota_entrada_itens_ordens_nivel");
    EXPECT_EQ(abre(servico), "2026/102501 | 102502 - MANUTENCAO DA SELADORA | 1,0000 | 300,00");
    // going to the service's row closed the boxes' level first: one level is open
    EXPECT_TRUE(linhas->GetDetailExpanding(f.Q_Item_Entrada->RecNo() - 1));
    // Three items plus the one open level make 4 lines. Moving to the first item then closes that
    // level without an explicit collapse, which leaves 3.
    EXPECT_EQ(itens->LineCount(), 4);
    f.Q_Item_Entrada->First();
    EXPECT_EQ(itens->LineCount(), 3);
  });
}

TEST_F(NotaEntradaVinculos, TheParametersTheIssueDateAndNovoDecideWhatAnOrderDoes) {
  // "&Novo" generates the order's items whatever the setting says
  db.Exec("update kovra.config_kovra set gerar_item_entrada = 0");
  Cabecalho(102500, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    // This button generates the item even though the setting is 0: the 50 boxes of the order at
    // 2.40 give 120.00. The next opening saves the same order with B_Grava and must get the link
    // without items.
    Ordem(f, "OC-102502", &TF_Nota_Entrada_Detalhe_Ordem_Novo::B_Novo);
    EXPECT_EQ(Ordens(102500), "102502");
    EXPECT_EQ(Itens(102500), "102501:50:120.00");
  });
  // "&Grava" does not
  db.Exec("delete from kovra_mat.item_entrada where sequencial_nota_entrada = 102500;"
          "delete from kovra_mat.ordem_compra_entregue where sequencial_nota_entrada = 102500");
  // The links and items of the earlier part were deleted directly in the tables, so the same order
  // can be added again and the note starts without items.
  Cabecalho(102500, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    Ordem(f, "OC-102502", &TF_Nota_Entrada_Detalhe_Ordem_Novo::B_Grava);
    EXPECT_EQ(Ordens(102500), "102502");
    EXPECT_EQ(Itens(102500), "");
  });
  // a generation the database refuses writes no item and names the order and the note
  db.Exec("delete from kovra_mat.ordem_compra_entregue where sequencial_nota_entrada = 102500;"
          "update kovra.config_kovra set gerar_item_entrada = 1;"
          "update kovra_mat.item_compra set quantidade = 99999999999, valor_unitario = 999999999 where id_item_compra = 102503");
  Cabecalho(102500, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    // The failed generation is reported in falhas, not as a message to answer. It is checked while
    // the dialog is still open and then cleared, because Cabecalho fails on whatever is left
    // there.
    Ordem(f, "OC-102502", &TF_Nota_Entrada_Detalhe_Ordem_Novo::B_Grava, [this](TF_Nota_Entrada_Detalhe_Ordem_Novo &) {
      // The size is asserted before falhas[0] is read; indexing an empty list would end the run
      // instead of failing this test.
      ASSERT_EQ(falhas.size(), 1);
      // The text names the order by year and number, 2026/102502, and the note by its own number,
      // 88120, not by the key 102500 the test opens it with.
      EXPECT_TRUE(falhas[0].startsWith("Não foi possível gerar os itens da ordem de compra 2026/102502 na nota de entrada "
                                       "88120:"))
          << falhas[0].toStdString();
      falhas.clear();
    });
    EXPECT_EQ(Itens(102500), "");
  });
  db.Exec("update kovra.config_kovra set gerar_item_entrada = 0");
  // one order per note: the second add stops before the dialog
  db.Exec("update kovra_mat.nota_entrada_parametros set permite_varias_ordens_compra = 0 where codigo_empresa = 1");
  Cabecalho(102500, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    // No handler for the order dialog is registered here. The refusal must come straight from the
    // add button, before that dialog opens.
    dialogs.Answer(mrOk, "não permite Várias Ordens de Compra");
    Clica(f.btnAddOrdemCompra);
    // The link found here comes from the refused generation above, since nothing was deleted in
    // between: when the items cannot be generated, the order itself stays linked.
    EXPECT_EQ(Ordens(102500), "102502");
  });
  // an order issued later on the note's own day, with the category's check on
  db.Exec("delete from kovra_mat.ordem_compra_entregue where sequencial_nota_entrada = 102500;"
          "update kovra_mat.categoria_nota_entrada set validar_emissao_ordem_compra = 1 where categoria = 100001;"
          "update kovra_mat.ordem_compra set data_emissao = (current_date - 1) + interval '10 hours' "
          " where numero_ordem_compra = 102502");
  // The order is now dated yesterday at 10:00 and the note yesterday at 00:00. The comparison
  // includes the time of day, so the same date is not enough and the order counts as issued after
  // the note.
  Cabecalho(102500, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    dialogs.Answer(mrOk, "não pode ser maior que a emissão da nota");
    dialogs.Answer(mrNo, "Dados alterados");  // the clerk gives up
    Ordem(f, "OC-102502", &TF_Nota_Entrada_Detalhe_Ordem_Novo::B_Grava);
    EXPECT_EQ(Ordens(102500), "");
    // The date is changed while the header is open, and the order typed again is judged by the new
    // value. Equal instants are the boundary and are accepted.
    db.Exec("update kovra_mat.ordem_compra set data_emissao = current_date - 1 where numero_ordem_compra = 102502");
    Ordem(f, "OC-102502", &TF_Nota_Entrada_Detalhe_Ordem_Novo::B_Grava);  // the same instant passes
    EXPECT_EQ(Ordens(102500), "102502");
  });
}

// ---- the items a note without items gets when its items tab is entered

TEST_F(NotaEntradaVinculos, ANoteWithoutItemsTakesThoseOfItsOrdersInOneStepOrNone) {
  // Entering the tab takes two steps here: the page is made active, then its change handler is
  // run, which gives a note without items those of its linked orders.
  auto itens = [](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.PageControl1->SetActivePage(f.TabSheetItens);
    Application->Invoke(f.PageControl1, [&f] { f.PageControl1Change(f.PageControl1); });
  };
  // two orders linked while the setting did not generate their items; the second's value
  // does not fit an item
  db.Exec("update kovra.config_kovra set gerar_item_entrada = 0");
  Cabecalho(102500, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    Ordem(f, "OC-102501", &TF_Nota_Entrada_Detalhe_Ordem_Novo::B_Grava);
    // No question about existing items is queued for the second order. With generation switched
    // off the first one left the note without items, so there is nothing to ask about.
    Ordem(f, "OC-102502", &TF_Nota_Entrada_Detalhe_Ordem_Novo::B_Grava);
  });
  ASSERT_EQ(Ordens(102500), "102501,102502");
  // The item changed here belongs to the second order, 102502. The first order's items could be
  // written alone, which lets the test tell a full rollback from a partial result.
  db.Exec("update kovra.config_kovra set gerar_item_entrada = 1;"
          "update kovra_mat.item_compra set quantidade = 99999999999, valor_unitario = 999999999 where id_item_compra = 102503");
  Cabecalho(102500, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    itens(f);
    ASSERT_EQ(falhas.size(), 1);
    // Generating from the tab covers every linked order at once, so the message names the note
    // alone. The dialog's message, for a single order, names that order too.
    EXPECT_TRUE(falhas[0].startsWith("Não foi possível gerar os itens da nota de entrada 88120:")) << falhas[0].toStdString();
    falhas.clear();
    EXPECT_EQ(Itens(102500), "");  // the first order's items went with the second's failure
    EXPECT_TRUE(f.Q_Item_Entrada->IsEmpty());
  });
  db.Exec("update kovra_mat.item_compra set quantidade = 50, valor_unitario = 2.40 where id_item_compra = 102503");
  Cabecalho(102500, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    itens(f);
    // Two items from the first order and one from the second. Entering the tab again must leave 3,
    // otherwise each visit would repeat the items.
    EXPECT_EQ(f.Q_Item_Entrada->RecordCount(), 3);
    itens(f);  // a note with items gets nothing more
    EXPECT_EQ(f.Q_Item_Entrada->RecordCount(), 3);
  });
  // The result equals that of adding both orders with the setting on: the same items, quantities
  // and sequence. The restored item gives 50 x 2.40 = 120.00.
  EXPECT_EQ(Itens(102500), "102501:60:150.00 102502:1:300.00 102501:50:120.00");
}

TEST_F(NotaEntradaVinculos, CattleAndFuelOrdersAreOfferedOnceAndUnlinkedAlone) {
  Cabecalho(102500, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    QStringList oferecidos;
    // The lookup's answer and the list it fills are set up before the button is clicked. The later
    // call with a null value cancels, yet it still reports the rows offered, which is how the test
    // sees that the linked order is gone from them.
    Escolhe5("Número", 102501, &oferecidos);
    Clica(f.btnAddOrdCompAnimais);
    EXPECT_EQ(oferecidos, (QStringList{"102502", "102501"}));  // newest first, none of total 0
    Escolhe5("Número", QVariant(), &oferecidos);
    Clica(f.btnAddOrdCompAnimais);
    EXPECT_EQ(oferecidos, QStringList{"102502"});  // the linked one is not offered again
    EXPECT_EQ(Coluna(f.qryOrdCompAnimais, "PECUARISTA"), QStringList{"AGROPECUARIA SERRA AZUL LTDA"});
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(f.btnDelOrdCompAnimais);
    EXPECT_TRUE(f.qryOrdCompAnimais->IsEmpty());
  });
  // The count has no filter by note, so it also shows that the unlinking left no row behind under
  // another note.
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada_ordem_compra_gado"), "0");
  // the filling station's note pays its fuel orders
  db.Exec("update kovra_mat.nota_entrada set codigo_fornecedor = 102503 where sequencial_nota_entrada = 102500");
  Cabecalho(102500, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    // The test makes the group visible itself, so what follows covers the buttons and the lookup
    // but not the condition under which the form shows the group.
    f.grpOrdemAbastecimento->SetVisible(true);
    QStringList oferecidos;
    Escolhe5("Abastecimento", 2501, &oferecidos);
    Clica(f.btnAddOrdemAbastecimento);
    EXPECT_EQ(oferecidos, (QStringList{"2501", "2502"}));  // the cancelled one is not offered
    EXPECT_EQ(Coluna(f.Q_OrdemAbastecimento, "CODIGO_ORDEM_ABASTECIMENTO"), QStringList{"2501"});
    Escolhe5("Abastecimento", QVariant(), &oferecidos);
    Clica(f.btnAddOrdemAbastecimento);
    EXPECT_EQ(oferecidos, QStringList{"2502"});
    dialogs.Answer(mrYes, "Deseja remover a Ordem de Abastecimento selecionada?");
    Clica(f.btnDelOrdemAbastecimento);
  });
  // Rows are counted by the note they name, so the check holds whether unlinking deletes the row
  // or clears its reference to the note.
  EXPECT_EQ(Committed("select count(*) from kovra_fis.cte_viagem_abastecimento where sequencial_nota_entrada = 102500"), "0");
}

// ---- freight

TEST_F(NotaEntradaVinculos, AFreightNoteApportionsOverTheGoodsNotesItCarried) {
  const QString carregadas = "select coalesce(string_agg(sequencial_nota_entrada::text, ',' order by sequencial_nota_entrada), '') from "
                             "kovra_mat.frete_nota_entrada where sequencial_nota_frete = 102502";
  // One attempt to add a carried note. The supplier comes first because the button for picking a
  // note is disabled until it has been checked; respostas then queues the messages and lookups
  // that this particular number leads to.
  auto frete = [&](TF_Nota_Entrada_Detalhe_Novo &f, const QString &fornecedor, const QString &numero,
                   std::function<void()> respostas) {
    dialogs.OnModal("F_Nota_Entrada_Frete_Novo", [=](TForm &form) {
      auto &d = static_cast<TF_Nota_Entrada_Frete_Novo &>(form);
      EXPECT_FALSE(d.b_nota->Enabled());  // until a supplier is typed
      d.edtFornecedor->SetFocus();
      d.edtFornecedor->SetText(fornecedor);
      // Runs the exit step of the supplier field, as if the clerk had left it. That fills in the
      // supplier's name and enables the note lookup, which the next lines check.
      d.ExecutaOnExit();
      EXPECT_TRUE(d.b_nota->Enabled());
      EXPECT_EQ(d.MainTable->FieldByName("RAZAO_SOCIAL")->AsString(), "AGROPECUARIA SERRA AZUL LTDA");
      d.edtNotaEntrada->SetFocus();
      d.edtNotaEntrada->SetText(numero);
      respostas();
      Grab(&form, "nota_entrada_frete_dialogo");
      Clica(d.B_Grava);
      // A refused save leaves the dialog open. The typed data is then given up with a no, so that
      // the attempt writes nothing and the modal loop ends.
      if (d.ModalResult() == mrNone) {
        dialogs.Answer(mrNo, "Dados alterados");
        Clica(d.B_Sair);
      }
    });
    Clica(f.B_Adiciona_Nota);
  };
  // the note carries the freight letter of the CT-e it records; the letter shows the agreed
  // subcontracting freight, not the freight field
  db.Exec("insert into kovra_fis.cte_carta_frete (id_cte_carta_frete, id_cte, valor_frete, valor_subcontratacao) values (102501, 102501, 300, 280);"
          "update kovra_mat.nota_entrada set sequencial_carta_frete = 102501 where sequencial_nota_entrada = 102502");
  Cabecalho(102502, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    EXPECT_TRUE(f.grpCartaFrete->Visible());
    EXPECT_EQ(f.Q_CartaFrete->FieldByName("NUMERO_CARTA_FRETE")->AsString(), "19810");
    EXPECT_EQ(f.Q_CartaFrete->FieldByName("VALOR_CARTA_FRETE")->DisplayText(), "280,00");
    EXPECT_EQ(f.Q_CartaFrete->FieldByName("VALOR_CTE")->DisplayText(), "350,00");
    // The freight note already carries note 7602, whose key is 102503. That is why the lists below
    // start with "102503" before anything is added.
    EXPECT_EQ(Coluna(f.Q_Frete_Nota, "NOTA_ENTRADA"), QStringList{"7602"});
    // two notes numbered 7603: the clerk picks the one entered two days ago, and is asked
    frete(f, "100001", "7603", [&] {
      // The same number exists twice, so a message comes first and a lookup decides by key. The no
      // to the question about the entry date leaves the links as they were; the next attempt
      // repeats the path with a yes.
      dialogs.Answer(mrOk, "Existe  mais de uma Nota de Entrada com o Número 7603");
      Escolhe2("Sequencial", 102504);
      dialogs.Answer(mrNo, "possui data entrada");
    });
    EXPECT_EQ(Committed(carregadas), "102503");
    frete(f, "100001", "7603", [&] {
      dialogs.Answer(mrOk, "Existe  mais de uma Nota de Entrada");
      Escolhe2("Sequencial", 102504);
      dialogs.Answer(mrYes, "A nota entrada 7603 a qual irá fazer o rateio possui data entrada");
    });
    EXPECT_EQ(Committed(carregadas), "102503,102504");
    // letters, and a number the supplier has no note of
    frete(f, "100001", "76O3", [] {});
    // The third character of the typed number is the letter O. The text fails conversion and is
    // reported in falhas, unlike a well-formed number with no note, which gets a message to
    // answer.
    EXPECT_EQ(falhas, QStringList{"Nota Entrada: \"76O3\" não é um número (digite, por exemplo, 2.050,00 ou 2050,00)."});
    falhas.clear();
    frete(f, "100001", "9999", [&] { dialogs.Answer(mrOk, "A nota de entrada 9999 não foi localizada"); });
    EXPECT_EQ(Committed(carregadas), "102503,102504");
    // no number looks up no note, not even one numbered 0
    db.Exec("update kovra_mat.nota_entrada set nota_entrada = 0 where sequencial_nota_entrada = 102504");
    frete(f, "100001", "", [&] {
      // The message puts the typed number in its text, so an empty one leaves two spaces in a row
      // there. The expected text has to keep both.
      dialogs.Answer(mrOk, "A nota de entrada  não foi localizada para o fornecedor informado. Por favor, verifique!");
    });
    EXPECT_EQ(Committed(carregadas), "102503,102504");
    f.PageControl1->SetActivePage(f.tbsRateioFrete);
    Grab(&f, "nota_entrada_rateio_frete");
    // The delete button acts on the current row, so the note is located first. Note 102504 must
    // survive.
    ASSERT_TRUE(f.Q_Frete_Nota->Locate("SEQUENCIAL_NOTA_ENTRADA", 102503));
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(f.B_Exclui_Nota);
  });
  EXPECT_EQ(Committed(carregadas), "102504");
}

// ---- attachments

class NotaEntradaAnexos : public NotaEntradaVinculos {
protected:
  void SetUp() override {
    NotaEntradaVinculos::SetUp();
    // Files opened from the database are written under the folder named by this variable. Pointing
    // it at a directory of the test lets the paths be compared exactly and keeps the user's own
    // folder out of it.
    qputenv("KOVRA_TEMP_DIR", temporaria.path().toUtf8());
    // Opening a file is replaced by recording its path, so no program is started. The handler
    // captures this fixture, so TearDown has to put the former one back before the fixture is
    // destroyed.
    anterior = SetShellHandler([this](TShellVerb, const QString &arquivo) { abertos << arquivo; });
  }
  void TearDown() override {
    SetShellHandler(anterior);
    qunsetenv("KOVRA_TEMP_DIR");
    NotaEntradaVinculos::TearDown();
  }
  QString Arquivo(const QString &nome, const QByteArray &conteudo) {
    // The files to attach are written in a directory apart from the one used for opening. A file
    // found in temporaria was therefore written by the form and not by the test.
    const QString caminho = origem.filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    // The file object is destroyed on return, which flushes and closes it, so the dialog finds the
    // complete content.
    return caminho;
  }
  // The attachment dialog: a file chosen, a description typed, saved; a refused save shows
  // its messages and the clerk gives up.
  void Anexa(TSpeedButton *botao, const QString &arquivo, const QString &descricao, const QStringList &recusas = {}) {
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Anexos_Novo", [=](TForm &form) {
      auto &a = static_cast<TF_Nota_Entrada_Detalhe_Anexos_Novo &>(form);
      // An empty path means that no file is chosen. For a new row this provokes the refusal; for a
      // stored one it leaves the file as it is.
      if (!arquivo.isEmpty()) {
        dialogs.AnswerFile(arquivo);
        Clica(a.B_Anexo);
      }
      a.edtDescricao->SetFocus();
      // A null text leaves the description untouched, while an empty but non-null one is typed.
      // That is how a test can clear the field and reach the refusal for a missing description.
      if (!descricao.isNull()) a.edtDescricao->SetText(descricao);
      Grab(&form, "nota_entrada_anexo");
      for (const QString &r : recusas) dialogs.Answer(mrOk, r);
      Clica(a.B_Grava);
      // Expecting refusals implies that the save did not close the dialog, so the clerk leaves it
      // and gives up the data. Without this step the modal form would stay open.
      if (!recusas.isEmpty()) {
        dialogs.Answer(mrNo, "Dados alterados");
        Clica(a.B_Sair);
      }
    });
    Clica(botao);
  }
  // Both directories are removed with their content when the fixture object is destroyed.
  QTemporaryDir temporaria, origem;
  QStringList abertos;
  TShellHandler anterior;
};

TEST_F(NotaEntradaAnexos, FilesAreStoredWithTheirNameOnlyAndOpenedFromThePrivateFolder) {
  // Name, description and content of each attachment in one text, so a change to any of them
  // shows. The content is decoded as UTF-8, so this works for the text files the test stores.
  const QString anexos = "select coalesce(string_agg(concat_ws(':', nome_arquivo, descricao, convert_from(arquivo, 'UTF8')), "
                         "' | ' order by id_nota_entrada_anexos), '') from kovra_mat.nota_entrada_anexos "
                         "where sequencial_nota_entrada = 100001";
  // The note already has attachments. The later checks compare with this starting text plus the
  // new group, which also proves that the older rows were not altered.
  const QString antes = Committed(anexos);
  Cabecalho(100001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.PageControl1->SetActivePage(f.tbsAnexos);
    f.PageControl1Change(f.PageControl1);
    EXPECT_EQ(Coluna(f.Q_NotaEntradaAnexos, "ORIGEM"), (QStringList{"Nota Entrada", "Título - 4512-1"}));
    // a row without a file, then without a description, is refused and nothing is stored
    Anexa(f.B_AdicionaAnexos, QString(), "sem arquivo", {"É Obrigatório anexar um arquivo"});
    Anexa(f.B_AdicionaAnexos, Arquivo("laudo.txt", "laudo"), "", {"É Obrigatório informar a Descrição do Arquivo"});
    // too large a file is refused when it is chosen
    Anexa(f.B_AdicionaAnexos, Arquivo("grande.bin", QByteArray(TamanhoMaximoAnexo + 1, 'x')), "grande",
          {"É Obrigatório anexar um arquivo"});
    EXPECT_EQ(falhas, QStringList{"O arquivo grande.bin tem 10.0 MB e ultrapassa o limite de 10 MB dos anexos."});
    falhas.clear();
    EXPECT_EQ(Committed(anexos), antes);
    Anexa(f.B_AdicionaAnexos, Arquivo("laudo.txt", "laudo da carga"), "Laudo de inspeção");
    EXPECT_EQ(Committed(anexos), antes + " | laudo.txt:Laudo de inspeção:laudo da carga");
    // a new description keeps the stored file
    ASSERT_TRUE(f.Q_NotaEntradaAnexos->Locate("NOME_ARQUIVO", "laudo.txt"));
    // Opened for change without choosing a file: the description is replaced, while the name and
    // content must come through as stored.
    Anexa(f.B_ModificaAnexos, QString(), "Laudo de inspeção da carga");
    EXPECT_EQ(Committed(anexos), antes + " | laudo.txt:Laudo de inspeção da carga:laudo da carga");
    // opened from the user's own temporary folder
    ASSERT_TRUE(f.Q_NotaEntradaAnexos->Locate("NOME_ARQUIVO", "laudo.txt"));
    // AbreAnexo returns the path it wrote, and the replaced shell handler records the same path in
    // abertos, so both ends can be compared.
    EXPECT_EQ(f.AbreAnexo(), temporaria.filePath("laudo.txt"));
    // a title's file opens too, and cannot be changed or deleted here
    ASSERT_TRUE(f.Q_NotaEntradaAnexos->Locate("TIPO", "T"));
    // The handler that follows a change of row is run explicitly. It sets the buttons by the kind
    // of the current row, and a title's file must leave both disabled.
    f.Q_NotaEntradaAnexosAfterScroll();
    EXPECT_FALSE(f.B_ModificaAnexos->Enabled());
    EXPECT_FALSE(f.B_ExcluiAnexos->Enabled());
    EXPECT_EQ(f.AbreAnexo(), temporaria.filePath("boleto-4512-1.txt"));
    Grab(&f, "nota_entrada_anexos");
    EXPECT_EQ(abertos, (QStringList{temporaria.filePath("laudo.txt"), temporaria.filePath("boleto-4512-1.txt")}));
  });
  // a stored name with folders is written under its name part only; a program is not opened
  db.Exec("update kovra_mat.nota_entrada_anexos set nome_arquivo = '..\\..\\etc/../cron.txt' where id_nota_entrada_anexos = 102501;"
          "insert into kovra_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, "
          "arquivo) values (102599, 100001, 'script', 'limpa.sh', convert_to(E'#!/bin/sh\\nrm -rf ~', 'UTF8'))");
  abertos.clear();
  Cabecalho(100001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    // The stored name mixes backslashes, slashes and parent folders. Only what follows the last
    // separator may remain, so the file lands as cron.txt directly in the temporary folder.
    ASSERT_TRUE(f.Q_NotaEntradaAnexos->Locate("ID_ANEXO", 102501));
    EXPECT_EQ(f.AbreAnexo(), temporaria.filePath("cron.txt"));
    ASSERT_TRUE(f.Q_NotaEntradaAnexos->Locate("ID_ANEXO", 102599));
    dialogs.Answer(mrOk, "O anexo limpa.sh é um programa e não será aberto.");
    // An empty path tells the caller that nothing was opened. The checks after the header closes
    // confirm that the file was neither passed to the shell nor written to disk.
    EXPECT_EQ(f.AbreAnexo(), "");
  });
  EXPECT_EQ(abertos, QStringList{temporaria.filePath("cron.txt")});
  EXPECT_FALSE(QFile::exists(temporaria.filePath("limpa.sh")));
}

// ---- related documents

class NotaEntradaDocumentos : public NotaEntradaVinculos {
protected:
  // The related-document dialog of the note's kind, driven and saved.
  void Relaciona(TF_Nota_Entrada_Detalhe_Novo &f,
                 std::function<void(TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &)> digita,
                 const QString &grab = {}) {
    dialogs.OnModal("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo", [=](TForm &form) {
      auto &d = static_cast<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &>(form);
      // The test's typing runs inside the open dialog and may queue messages of its own there;
      // whatever it queues after a field was left is meant for the save that follows.
      digita(d);
      if (!grab.isEmpty()) Grab(&form, grab);
      Clica(d.B_Grava);
      // A refused save keeps the dialog open; the data is given up so that the modal loop ends and
      // no row is written.
      if (d.ModalResult() == mrNone) {
        dialogs.Answer(mrNo, "Dados alterados");
        Clica(d.B_Sair);
      }
    });
    Clica(f.b_addDocumentosRelacionados);
  }
  // Typed into the edit and left, as the clerk does.
  static void Digita(TDBEdit *e, const QString &texto) {
    // Setting text in code does not make the form act on it. Entering, typing and then running the
    // form's exit step reproduces the lookups and checks that leaving the field brings.
    e->SetFocus();
    if (e->OnEnter) e->OnEnter(e);
    e->SetText(texto);
    // The cast is unchecked: the edit's owner must be a form derived from TF_DetailGridComum.
    // Passing an edit of another kind of form would be undefined behaviour.
    static_cast<TF_DetailGridComum *>(e->Owner())->ExecutaOnExit();
  }
  // Each row gives its type, document, load list and share. coalesce takes the first document
  // column that is filled, and concat_ws drops nulls, so a row without a load list reads
  // "E:102501:1199.99" and one without a share "S:102501:91501".
  QString Relacionados(double nota) const {
    return Committed(QString("select coalesce(string_agg(concat_ws(':', tipo, coalesce(nota_entrada_relacionada, "
                             "nota_saida_relacionada, id_cte, np_numero_nota_fiscal_produtor), sequencial_romaneio, "
                             "valor_rateio), ' ' order by id_nota_entrada_documentos), '') "
                             "from kovra_mat.nota_entrada_documentos where sequencial_nota_entrada = %1")
                         .arg(nota));
  }
  // Writes the kind and the manual sharing flag straight to the note, so it has to run before
  // Cabecalho opens it. Without the third argument manual sharing is off.
  void Tipo(double nota, const QString &tipo, int rateio = 0) {
    db.Exec(QString("update kovra_mat.nota_entrada set tipo_documentos_relacionados = '%1', rateio_manual = %2 "
                    "where sequencial_nota_entrada = %3")
                .arg(tipo)
                .arg(rateio)
                .arg(nota));
  }
};

TEST_F(NotaEntradaDocumentos, IncomingNotesAreRelatedOnceWithSharesUpToTheNotesValue) {
  Tipo(102503, "NE", 1);  // 1,200.00 shared by hand
  Cabecalho(102503, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    // Builds the typing for one note and share. The inner lambda captures by value because it runs
    // after this call has returned. The supplier is typed before the number, which is looked up
    // among that supplier's notes.
    auto nota = [&](const QString &numero, const QString &rateio) {
      return [=](TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &d) {
        EXPECT_TRUE(d.ts_nota_entrada->TabVisible());
        EXPECT_FALSE(d.ts_nota_saida->TabVisible());
        Digita(d.edt_fornecedor_cliente_ne, "04.252.011/0001-10");
        Digita(d.edt_numero_nota_ne, numero);
        if (!rateio.isEmpty()) Digita(d.edtRateioNE, rateio);
      };
    };
    Relaciona(f, nota("7601", "1199,99"), "nota_entrada_documento_ne");
    EXPECT_EQ(Relacionados(102503), "E:102501:1199.99");
    // opened for change it keeps its note: only the share is typed
    dialogs.OnModal("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo", [](TForm &form) {
      auto &d = static_cast<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &>(form);
      for (TControl *c : std::initializer_list<TControl *>{d.edt_fornecedor_cliente_ne, d.b_fornecedor_cliente_ne,
                                                           d.edt_numero_nota_ne, d.b_numero_nota_ne, d.B_Novo})
        EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
      EXPECT_TRUE(d.edtRateioNE->Enabled());
      Digita(d.edtRateioNE, "1199,98");
      Clica(d.B_Grava);
    });
    Clica(f.B_modificaRef);
    EXPECT_EQ(Relacionados(102503), "E:102501:1199.98");
    dialogs.OnModal("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo", [](TForm &form) {
      auto &d = static_cast<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &>(form);
      // The share goes back to 1199.99, so that exactly 0.01 of the note's 1200.00 is left for the
      // steps below.
      Digita(d.edtRateioNE, "1199,99");
      Clica(d.B_Grava);
    });
    Clica(f.B_modificaRef);
    // the same note again
    dialogs.Answer(mrOk, "Documento já relacionado!");
    Relaciona(f, [&](TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &d) {
      Digita(d.edt_fornecedor_cliente_ne, "04.252.011/0001-10");
      d.nota_entrada_relacionada = 102501;  // as the lookup leaves it
      // The number is set without leaving the field, so its lookup does not run, and the related
      // key is filled by hand in its place. The save then meets the duplicate itself.
      d.edt_numero_nota_ne->SetText("7601");
      Digita(d.edtRateioNE, "0,01");
    });
    // a new row starts with what is left; one cent more than the note is refused
    Relaciona(f, [&](TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &d) {
      // 1200.00 less the 1199.99 already shared leaves 0.01 as the proposed value.
      EXPECT_EQ(d.MainTable->FieldByName("VALOR_RATEIO")->AsFloat(), 0.01);
      Digita(d.edt_fornecedor_cliente_ne, "04.252.011/0001-10");
      Digita(d.edt_numero_nota_ne, "7602");  // the note itself is never found
      // Number 7602 belongs to the note being edited. The answer is queued after the field was
      // left, so the message is expected from the save.
      dialogs.Answer(mrOk, "A nota de entrada informada não foi localizada");
    });
    // 1199.99 + 0.02 = 1200.01, one cent above the note. With 0.01 the sum is exactly 1200.00, and
    // that is accepted further down.
    dialogs.Answer(mrOk, "R$ 1200.01 ultrapassou o valor da nota Fiscal R$ 1200! Por Favor Verifique!");
    Relaciona(f, nota("7603", "0,02"));
    EXPECT_EQ(Relacionados(102503), "E:102501:1199.99");
    // With manual sharing on, a share of zero is refused as well, so each related note must bring
    // an amount.
    dialogs.Answer(mrOk, "Quando a opção Rateio Manual estiver selecionada");
    Relaciona(f, nota("7603", "0"));
    Relaciona(f, nota("7603", "0,01"));  // equal to the note's value
    // The rows are joined by single spaces, so one space means two rows. While they exist the kind
    // of document cannot be changed.
    EXPECT_EQ(Relacionados(102503).count(' '), 1);
    EXPECT_FALSE(f.dbcomboTipo->Enabled());
    f.PageControl1->SetActivePage(f.tbsDocumentosRelacionados);
    Grab(&f, "nota_entrada_documentos_ne");
    // deleting every row lets the kind change again
    for (int i = 0; i < 2; ++i) {
      dialogs.Answer(mrYes, "Confirma exclusão do registro?");
      Clica(f.b_delDocumentosRelacionados);
    }
    EXPECT_TRUE(f.dbcomboTipo->Enabled());
  });
  EXPECT_EQ(Relacionados(102503), "");
}

TEST_F(NotaEntradaDocumentos, AReferenceTheImportDidNotFindIsNotChangedWhileTheNoteIsEditedButIsDeleted) {
  Tipo(102503, "NE");
  // the key of a supplier's note that the import found nowhere
  db.Exec("insert into kovra_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, "
          "tipo_documento, tipo, modelo, serie, numero_documento, data_emissao, chave_acesso) values (102591, 102503, 'NE', "
          "'I', '55', '1', 4711, current_date - 3, '52261204252011000110550010000047111000047110')");
  const QString nota = "select concat_ws('|', observacoes, valor_total) from kovra_mat.nota_entrada "
                       "where sequencial_nota_entrada = 102503";
  const QString antes = Committed(nota);
  Cabecalho(102503, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    ASSERT_TRUE(f.q_DocumentosRelacionados->Locate("ID_NOTA_ENTRADA_DOCUMENTOS", 102591));
    EXPECT_EQ(f.q_DocumentosRelacionados->FieldByName("TIPO")->AsString(), "Inconsistência");
    f.MainTable->FieldByName("OBSERVACOES")->SetAsString("conferida com o fornecedor");  // not saved by the refusal
    dialogs.Answer(mrOk, "Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema "
                         "após a importação!Por favor, exclua e lance-o novamente!");
    // The header has an unsaved edit at this point. The refusal must neither post it nor lose it:
    // the form stays in edit, the current row stays the same and the stored note is unchanged.
    Clica(f.B_modificaRef);  // the dialog does not open
    EXPECT_EQ(f.MainTable->State(), dsEdit);
    EXPECT_EQ(f.q_DocumentosRelacionados->FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")->AsInteger(), 102591);
    EXPECT_EQ(Committed(nota), antes);
    // The row has none of the four document columns, no load list and no share, so the summary
    // shrinks to its type alone.
    EXPECT_EQ(Relacionados(102503), "I");
    dialogs.Answer(mrYes, "Confirma exclusão do registro?");
    // Deleting is allowed where changing was refused, even with the header still being edited.
    Clica(f.b_delDocumentosRelacionados);
    EXPECT_TRUE(f.q_DocumentosRelacionados->IsEmpty());
  });
  EXPECT_EQ(Relacionados(102503), "");
}

TEST_F(NotaEntradaDocumentos, ALoadListRelatesItsNotesAndItsChildsButNotAnotherFreightNotes) {
  Tipo(102502, "NS");
  Cabecalho(102502, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    // neither load list nor number
    dialogs.Answer(mrOk, "Um romaneio ou uma nota de saída deve ser informada!");
    Relaciona(f, [](TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &d) { EXPECT_TRUE(d.ts_nota_saida->TabVisible()); });
    // the whole load list: its own notes and its child's, which carries the master; not the cancelled one
    Relaciona(f, [](TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &d) { Digita(d.edt_romaneio_ns, "91501"); },
              "nota_entrada_documento_ns");
    // Typing the load list alone relates three notes at once, and all three rows carry 91501,
    // including the one that comes from the child list.
    EXPECT_EQ(Relacionados(102502), "S:102501:91501 S:102502:91501 S:102503:91501");
    f.PageControl1->SetActivePage(f.tbsDocumentosRelacionados);
    Grab(&f, "nota_entrada_documentos_ns");
    // a related outgoing note opened for change is only looked at
    bool aberto = false;
    // The flag shows that the dialog really opened. If the button did nothing, the expectations
    // inside the handler would not run and the test would pass without checking anything.
    dialogs.OnModal("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo", [&aberto](TForm &form) {
      auto &d = static_cast<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &>(form);
      aberto = true;
      EXPECT_TRUE(d.ts_nota_saida->TabVisible());
      for (TControl *c : std::initializer_list<TControl *>{d.edt_romaneio_ns, d.b_romaneio_ns, d.edt_numero_nota_ns,
                                                           d.b_numero_nota_ns, d.B_Grava, d.B_Novo})
        EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
      Clica(d.B_Sair);
    });
    Clica(f.B_modificaRef);
    EXPECT_TRUE(aberto);
  });
  // another freight note names one of them: it is refused there
  db.Exec("update kovra_mat.nota_entrada set sequencial_categoria_entrada = 100004, codigo_fornecedor = 100002 "
          " where sequencial_nota_entrada = 102504");
  Tipo(102504, "NS");
  Cabecalho(102504, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    dialogs.Answer(mrOk, "está sendo referenciada no documento CTE-9810-1 do dia");
    // The load list together with a note number narrows the request to one note. That note is
    // already related to the other freight note, so the message names that document and no row is
    // written here.
    Relaciona(f, [](TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &d) {
      Digita(d.edt_romaneio_ns, "91501");
      Digita(d.edt_numero_nota_ns, "25102");
    });
    dialogs.Answer(mrOk, "Não existem notas disponíveis para o romaneio informado!");
    Relaciona(f, [](TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &d) { Digita(d.edt_romaneio_ns, "91502"); });
    EXPECT_EQ(Relacionados(102504), "");
  });
}

TEST_F(NotaEntradaDocumentos, ProducerNotesAndCtesAreRelatedWithTheirChecks) {
  // a typed producer note of the rancher's property: an NF-e key of another CNPJ is refused
  Tipo(102500, "NP");
  db.Exec("update kovra_mat.nota_entrada set codigo_fornecedor = 100001, id_propriedade_rural = 102501 "
          " where sequencial_nota_entrada = 102500");
  Cabecalho(102500, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    // Returns the typing for one attempt, with or without an access key. Both attempts pass
    // through the same lookups, so they differ by the model and the key.
    auto produtor = [&](const QString &chave) {
      return [=](TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &d) {
        EXPECT_TRUE(d.TabNP->TabVisible());
        EXPECT_EQ(d.MainTable->FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->AsInteger(), 4);
        EXPECT_EQ(d.MainTable->FieldByName("ESPECIE")->AsString(), "NFP");
        EXPECT_FALSE(d.edtChaveNP->Enabled());  // a key only for model 55
        // the rancher and his property picked in their lookups, which search the second column's end
        for (auto [botao, coluna, valor] : {std::tuple{d.b_pecuarista, "Entidade", 2001}, std::tuple{d.b_propriedade, "", 0}}) {
          // The values are copied into the handler under their own names because C++17 lambdas
          // cannot capture structured bindings. The column also becomes a QString there, so that
          // an empty one can mean cancel.
          dialogs.OnModal("F_PesquisaGlobal2", [coluna = QString(coluna), valor = valor](TForm &form) {
            auto &p = static_cast<TF_PesquisaGlobal2 &>(form);
            EXPECT_EQ(p.ComboBox2->Text(), "Finalizado");
            EXPECT_EQ(p.ComboBox1->ItemIndex(), 1);
            if (!coluna.isEmpty() && p.Query->Locate(coluna, valor)) Clica(p.B_OK);
            else Clica(p.B_Cancela);
          });
          Clica(botao);
        }
        EXPECT_EQ(d.MainTable->FieldByName("CODIGO_ENTIDADE")->AsInteger(), 2001);
        d.MainTable->FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->SetAsInteger(chave.isEmpty() ? 4 : 5);
        // The model was set through its field, so the exit step of the combo is run by hand to let
        // the form react to it.
        d.cbModeloExit();
        Digita(d.edtNumeroNP, "3310");
        Digita(d.edtSerieNP, "1");
        if (!chave.isEmpty()) d.MainTable->FieldByName("CHAVE_ACESSO")->SetAsString(chave);
      };
    };
    // Digits 7 to 20 of the key hold the issuer's CNPJ, here 98765432000198. It differs from the
    // registered 04252011000110, so the note is refused; the same note without a key is accepted
    // next.
    dialogs.Answer(mrOk, "O CNPJ 98765432000198 informado na chave de acesso diverge do CNPJ cadastrado na Propriedade "
                         "rural ou Entidade 04252011000110 !");
    Relaciona(f, produtor("52261298765432000198550010000033101000033100"));
    Relaciona(f, produtor(""), "nota_entrada_documento_np");
    // The producer's note has no key of its own in the system, so the summary falls through to the
    // typed number, 3310. Sharing is not manual and the share stays at 0.00.
    EXPECT_EQ(Relacionados(102500), "P:3310:0.00");
    f.PageControl1->SetActivePage(f.tbsDocumentosRelacionados);
    Grab(&f, "nota_entrada_documentos_np");
  });
  // the carrier's CT-e
  Tipo(102502, "CT");
  Cabecalho(102502, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    dialogs.Answer(mrOk, "CTe não informado!");
    Relaciona(f, [](TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &) {});
    Relaciona(f, [](TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &d) {
      // The CT-e is typed by its key, 102501, and leaving the field fills in its document number,
      // 9810.
      Digita(d.edtNumeroCTe, "102501");
      EXPECT_EQ(d.MainTable->FieldByName("NUMERO_DOCUMENTO")->AsString(), "9810");
    }, "nota_entrada_documento_ct");
    EXPECT_EQ(Relacionados(102502), "C:102501:0.00");
    f.PageControl1->SetActivePage(f.tbsDocumentosRelacionados);
    Grab(&f, "nota_entrada_documentos_ct");
  });
  // a cattle receipt's producer note
  Tipo(102500, "RG");
  Cabecalho(102500, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    Relaciona(f, [](TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo &d) {
      Digita(d.edtforn, "0");
      Digita(d.EDTnfp, "102501");
      EXPECT_EQ(d.MainTable->FieldByName("VALOR_FRETE")->AsFloat(), 1850);
    }, "nota_entrada_documento_rg");
    // The producer note related at the start of this test is still on note 102500, so the query
    // filters by type R. It also reads the two keys this kind uses, which Relacionados does not
    // show.
    EXPECT_EQ(Committed("select concat_ws(':', tipo, id_nota_fiscal_produtor, id_recebimento_gado) from "
                        "kovra_mat.nota_entrada_documentos where sequencial_nota_entrada = 102500 and tipo = 'R'"),
              "R:102501:102501");
    f.PageControl1->SetActivePage(f.tbsDocumentosRelacionados);
    Grab(&f, "nota_entrada_documentos_rg");
  });
}

}  // namespace
