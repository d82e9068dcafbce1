// The incoming invoice's divergence check on save, the release of its warnings, and its
// closing and reopening, on the demo's three notes of supplier 102500 (each delivering its
// own order of ten boxes at 2.50): twelve boxes, 2.60 a box, and as ordered.
#include "CabecalhoNotaEntrada.h"
#include "TelaFixture.h"
#include "U_Consulta_Divergencia_Baixar.h"
#include "U_Consulta_Divergencia_Detalhe_Novo.h"
#include "U_Login_Confirmacao.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include <cxGrid.h>
#include <libpq-fe.h>

#include <QTest>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Gives each test a note list over freshly dated notes and a way to work on one note in its
// header. A test queues the dialogs it expects before the click that raises them, works on the
// form inside the callback given to Abre or Grava, and then compares the committed rows and the
// messages gathered in falhas. Notes start open in A; the tests take them to D, V, O or F, and
// back to A on reopening.
class NotaEntradaFechamento : public TelaFixture {
protected:
  void SetUp() override {
    // The base set-up has to run first, since the statements after it already use db and build a
    // form.
    TelaFixture::SetUp();
    // the notes come into the list's period
    db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 "
            "where sequencial_nota_entrada between 103000 and 103999");
    // The form comes after the update, so that the query opened next reads the moved dates. Later
    // tests also lean on an entry dated yesterday: a period from ten days ago to today covers it,
    // an inventory counted today falls after it, and one counted thirty days ago falls before it.
    browser = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    browser->Q_Nota_Entrada->Open();
  }
  void TearDown() override {
    // The form was created with a null owner, so it is deleted here by hand, and before the base
    // tear-down, in the reverse of the order used in SetUp.
    delete browser;
    TelaFixture::TearDown();
  }
  // The note opened for change in its header (CabecalhoNotaEntrada.h).
  void Abre(double nota, std::function<void(TF_Nota_Entrada_Detalhe_Novo &)> trabalha) {
    // The work is a callback because the form is there to be used only while the header is open.
    // Checks on controls belong inside it; checks on what was committed can follow the call.
    AbreCabecalhoNotaEntrada(*browser, dialogs, nota, trabalha);
  }
  // The divergence list the check shows: its rows as type:text-colour.
  void ListaDivergencias(QStringList &linhas) {
    // Each call queues one handler, so a save that shows the list twice needs two calls. The list
    // is captured by reference and gathers the rows of both showings, so it must outlive the
    // dialogs.
    dialogs.OnModal("F_Consulta_Divergencia_Detalhe_Novo", [&linhas](TForm &form) {
      // The cast is unchecked: the form name the handler is queued under has to be the name of
      // this class.
      auto &d = static_cast<TF_Consulta_Divergencia_Detalhe_Novo &>(form);
      // Walks the dataset from its first row. A row with TIPO O, VALOR_A 12 and VALOR_B 10 becomes
      // "O:12/10".
      for (d.Q_Compra->First(); !d.Q_Compra->Eof(); d.Q_Compra->Next())
        linhas << d.Q_Compra->FieldByName("TIPO")->AsString() + ":" + d.Q_Compra->FieldByName("VALOR_A")->AsString() +
                      "/" + d.Q_Compra->FieldByName("VALOR_B")->AsString();
      // The list is modal, so the handler must close it itself, or the save waiting behind it
      // would not go on.
      d.B_Sair->Click();
    });
  }
  // Asks the database and not the form, so a situation changed on screen alone does not count. The
  // six-digit note numbers come out of arg as plain digits, 103001 as "103001".
  QString Situacao(double nota) const {
    return Committed(QString("select situacao from kovra_mat.nota_entrada where sequencial_nota_entrada = %1").arg(nota));
  }
  // A save of the note through "&Grava", as the clerk makes it, with the answers it needs
  // queued once the header shows.
  void Grava(double nota, std::function<void()> respostas = {}) {
    Abre(nota, [respostas](TF_Nota_Entrada_Detalhe_Novo &f) {
      // Calling an empty std::function throws, hence the test. Leaving the answers out states that
      // the save is expected to ask nothing.
      if (respostas) respostas();
      Clica(f.B_Grava);
    });
  }

  // Owned by the fixture: null until SetUp creates it, deleted in TearDown.
  TF_Nota_Entrada_Novo *browser = nullptr;
};

}  // namespace

// Saves the three notes through the form and lets the check choose the outcome: twelve boxes
// against ten ends in D, 2.60 against 2.50 in V, and the note that matches its order in F, closed
// by the save itself.
TEST_F(NotaEntradaFechamento, TheSaveLeavesTheSituationTheDatabaseCheckFound) {
  struct Caso {
    double nota;
    QString situacao;
    QStringList lista;  // shown by the check of the save and again by the closing it starts
  };
  // An empty list means that no divergence window may appear, so for 103003 no handler is queued.
  // The price texts carry a decimal comma, as the dataset gives them.
  for (const Caso &c : {Caso{103001, "D", {"O:12/10", "O:12/10"}},
                        Caso{103002, "V", {"A:2,6/2,5", "A:2,6/2,5"}}, Caso{103003, "F", {}}}) {
    SCOPED_TRACE(c.nota);
    // Declared inside the loop, so that the rows of one note do not run into the comparison of the
    // next.
    QStringList linhas;
    Grava(c.nota, [&] {
      if (!c.lista.isEmpty()) {
        ListaDivergencias(linhas);
        ListaDivergencias(linhas);
      }
      // Only the note left in D is asked about its remaining divergences; a note in V gets no such
      // question here.
      if (c.situacao == "D") dialogs.Answer(mrYes, "Ainda possue(m) divergência(s)");
    });
    // Comparing the whole list also counts the showings: a window shown once would give one entry
    // where two are expected.
    EXPECT_EQ(linhas, c.lista);
    EXPECT_EQ(Situacao(c.nota), c.situacao);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  }
  // the check replaced its findings: one of each, whatever the number of saves
  EXPECT_EQ(Committed("select string_agg(sequencial_nota_entrada || tipo || tipo_divergencia, ',' order by sequencial_nota_entrada || tipo || tipo_divergencia) "
                      "from kovra_mat.nota_entrada_divergencia where sequencial_nota_entrada between 103001 and 103003"),
            "103001ONO,103002ANO");
}

// A difference's text longer than its cell opens whole in the cell button's read-only pop-up,
// 643 pixels wide, and closes as the clerk goes back to the grid.
TEST_F(NotaEntradaFechamento, TheOccurrenceCellOpensItsWholeTextInAPopUp) {
  // The 120 extra letters make the text too long for its cell, and the line break checks that the
  // pop-up keeps more than one line.
  const QString texto = "Quantidade da nota (12) diverge da ordem de compra (10) no item 1 - " + QString(120, 'x') +
                        "\nverificar a ordem 2026/103001 com o comprador";
  {
    std::unique_ptr<TF_Consulta_Divergencia_Detalhe_Novo> d(CreateForm<TF_Consulta_Divergencia_Detalhe_Novo>(nullptr));
    db.Exec("insert into kovra_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, descricao, "
            "valor_a, valor_b) "
            "values (103990, 103001, 'O', '" + texto + "', '12', '10')");
    ASSERT_TRUE(d->AbreDaNota(103001));
    // Puts the cursor on the inserted row by its whole text; the click further down finds its grid
    // line through this record number.
    ASSERT_TRUE(d->Q_Compra->Locate("OCORRENCIA", texto));
    d->Show();
    TDBGrid *g = d->view_Compra;
    const auto &colunas = g->VisibleColumns();
    // The click takes a position among the visible columns, so the column is looked up in that
    // list; its index in the grid could differ when columns are hidden.
    const int ocorrencia = int(std::find(colunas.begin(), colunas.end(), g->ColumnByFieldName("OCORRENCIA")) - colunas.begin());
    const int largura = g->View()->columnWidth(ocorrencia);
    // Checked before the click, so that finding the pop-up visible afterwards proves that the
    // click opened it.
    EXPECT_FALSE(d->mOcorrencia->Visible());
    // The cell's button sits at its right edge, so the click lands four pixels inside it: in a
    // cell 200 pixels wide, at 196.
    Application->Invoke(g, [&] { g->UserClicked(g->RowLine(g->RowOfRecNo(d->Q_Compra->RecNo())), ocorrencia, largura - 4); });
    ASSERT_TRUE(d->mOcorrencia->Visible());
    EXPECT_EQ(d->mOcorrencia->Width(), 643);
    EXPECT_TRUE(d->mOcorrencia->ReadOnly());
    // The memo may hand its line breaks back as CR LF, while the stored text has a bare LF; they
    // are made equal before comparing.
    EXPECT_EQ(d->mOcorrencia->Text().replace("\r\n", "\n"), texto);
    EXPECT_TRUE(d->mOcorrencia->Focused());
    // A real mouse click, unlike the call above, moves the focus from the pop-up to the grid, and
    // that is what must hide it.
    QTest::mouseClick(g->Widget(), Qt::LeftButton);
    EXPECT_FALSE(d->mOcorrencia->Visible());
    EXPECT_TRUE(g->Focused());
    d->Close();
  }
}

// With automatic refunds, the save stores what the note's advance still holds: its value less
// what the note took of it and what it paid other titles at their settlement; an advance spent
// in full refunds nothing.
TEST_F(NotaEntradaFechamento, TheSaveRefundsWhatTheNotesAdvanceStillHolds) {
  // An insert that falls back to an update, so the setting ends as 'S' whether or not company 1
  // already has a row.
  db.Exec("insert into kovra_mat.parametro_materiais (codigo_empresa, ressarcimento_automatico) values (1, 'S') "
          "on conflict (codigo_empresa) do update set ressarcimento_automatico = 'S'");
  // The advance is worth 40.00 and is paid in full. The title inserted next carries its id, and
  // the row after that records that note 103003 took 10.00 of it.
  db.Exec("insert into kovra_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, data_criacao, valor_adiantamento, "
          "valor_pago) values (103951, current_date - 20, 40.00, 40.00)");
  db.Exec("insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, codigo_fornecedor, "
          "data_emissao, data_vencimento, data_vencimento_original, valor, valor_pago, data_baixa, origem, codigo_indice, "
          "sequencial_especie_titulo, id_adiantamento_fornecedor, numero_titulo_banco) values (103951, 1, 'AD-103951', "
          "102500, current_date - 20, current_date - 19, current_date - 19, 40.00, 40.00, current_date - 19, 'A', 1, "
          "13001, 103951, '.')");
  db.Exec("insert into kovra_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, codigo_fornecedor, "
          "valor_pago, valor) values (103003, 103951, 102500, 10.00, 40.00)");
  // Here antes is the SQL run before the save, and ressarcimento the refund expected in the note
  // afterwards.
  struct Caso {
    const char *nome, *antes;
    QString ressarcimento;
  };
  // The cases build on one another and must stay in this order. First 40.00 - 10.00 = 30.00; then
  // a payment of 12.00 to another title leaves 18.00; then that same payment row is raised to
  // 30.00, and 40.00 - 10.00 - 30.00 leaves 0.00. The "select 1" merely gives the first case a
  // statement to run.
  for (const Caso &c : {Caso{"only this note took of it", "select 1", "30.00"},
                        Caso{"it paid another title at its settlement",
                             "insert into kovra_fin.pagamento_tit_com_adiantamento values (103951, 103041, 103951, 102500, 12.00)",
                             "18.00"},
                        Caso{"spent in full",
                             "update kovra_fin.pagamento_tit_com_adiantamento set valor_pago = 30.00 "
                             "where id_pagamento_tit_com_adiantamento = 103951",
                             "0.00"}}) {
    SCOPED_TRACE(c.nome);
    db.Exec(c.antes);
    // The previous case closed the note, so it is opened again for a new save. Emptying the refund
    // makes sure that the value read later was written by this save, and tells a stored 0.00 from
    // one that was never stored.
    db.Exec("update kovra_mat.nota_entrada set situacao = 'A', valor_ressarcimento = null where sequencial_nota_entrada = 103003");
    Grava(103003);
    EXPECT_EQ(Situacao(103003), "F");
    EXPECT_EQ(Committed("select valor_ressarcimento from kovra_mat.nota_entrada where sequencial_nota_entrada = 103003"),
              c.ressarcimento);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  }
}

// Takes the note with the price difference to V, then tries three logins on the same open form: a
// wrong password, a right one without permission, and a permitted one. Only the last gets as far
// as the justification and closes the note.
TEST_F(NotaEntradaFechamento, WarningsAreReleasedByAListedUserWithAJustification) {
  db.Exec("insert into kovra_mat.parametro_materiais (codigo_empresa, permite_baixar_divergencia_ne) values (1, 1) "
          "on conflict (codigo_empresa) do update set permite_baixar_divergencia_ne = 1");
  QStringList linhas;
  // The save is there just to bring the note to V, the situation the release starts from.
  Grava(103002, [&] {
    ListaDivergencias(linhas);
    ListaDivergencias(linhas);
  });
  ASSERT_EQ(Situacao(103002), "V");
  // Queues the answer to one login window, so it has to be called before each click on the release
  // button.
  const auto login = [this](const QString &usuario, const QString &senha) {
    dialogs.OnModal("F_Login_Confirmacao", [usuario, senha](TForm &form) {
      auto &l = static_cast<TF_Login_Confirmacao &>(form);
      l.Usuario->SetText(usuario);
      // Setting the text from code does not leave the field, so its exit handler is called by hand
      // before the password is typed.
      l.UsuarioExit(&l);
      l.Senha->SetText(senha);
      Clica(l.B_OK);
      // A result still at mrNone means that the form refused the login and stayed open. Cancelling
      // ends it; after an accepted login the form is already closing and must not be touched.
      if (l.ModalResult() == mrNone) Clica(l.B_Cancela);
    });
  };
  Abre(103002, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    ASSERT_TRUE(f.btnBaixarDivergencias->Enabled());
    // a wrong password ends it
    login("supervisor", "errada");
    dialogs.Answer(mrOk, "Senha e usuário não combinam !");
    Clica(f.btnBaixarDivergencias);
    // a right password of a user not listed for the company
    login("operador", "operador");
    dialogs.Answer(mrOk, "Usuário sem permissão para Baixar Divergência!");
    Clica(f.btnBaixarDivergencias);
    // Neither refused login may have changed the note before the third one is tried.
    EXPECT_EQ(Situacao(103002), "V");
    // the listed user; an empty justification is refused, blanks are one
    login("supervisor", "supervisor");
    // Handles both tries in one window. The answer to the refusal is queued inside, just before
    // the first click on OK with the memo empty; the window then stays open, and the second click,
    // with a text, closes it.
    dialogs.OnModal("F_Consulta_Divergencia_Baixar", [this](TForm &form) {
      auto &j = static_cast<TF_Consulta_Divergencia_Baixar &>(form);
      dialogs.Answer(mrOk, "Justificativa inválida !");
      Clica(j.B_OK);
      j.Memo1->SetText("Preço negociado com o comprador");
      Clica(j.B_OK);
    });
    Clica(f.btnBaixarDivergencias);
    // The button changes on the form that is still open, without reading the note in a new header.
    EXPECT_EQ(f.b_conferir_nota->Caption(), "&Reabrir Nota");
  });
  EXPECT_EQ(Situacao(103002), "F");
  // Joining with || gives null if any part is null, so the comparison also fails when one of the
  // three columns was left empty. The user expected is FATURISTA, although the name typed in the
  // login was supervisor.
  EXPECT_EQ(Committed("select usuario_baixa_divergencia || ':' || justificativa_baixa_divergen || ':' || "
                      "(trunc(data_baixa_divergencia) = current_date) from kovra_mat.nota_entrada "
                      "where sequencial_nota_entrada = 103002"),
            "FATURISTA:Preço negociado com o comprador:true");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The note that matches its order is given a physical reception of 8 against its 10. Its save must
// then stop at V, and the release must be refused.
TEST_F(NotaEntradaFechamento, PhysicalReceptionWarningsAreNotReleasedUnderStockVersionTwo) {
  // The stock version, the category's flag and a reception under the note's own number, series and
  // supplier are set up together. The product row links what was received to the note's material,
  // 102501.
  db.Exec("update kovra.config_kovra set versao_controle_estoque = 2");
  db.Exec("update kovra_mat.categoria_nota_entrada set possui_recepcao_fisica = 1 where categoria = 100001");
  db.Exec("insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) "
          "values (103001, '103001', 'CAIXA DE PAPELAO 60X40', 102501)");
  db.Exec("insert into kovra_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, nota_entrada, serie, "
          "codigo_fornecedor, data_recepcao) values (103001, 1, 93003, '1', 102500, current_date)");
  db.Exec("insert into kovra_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
          "sequencial_produto, quantidade, peso) values (103001, 103001, 103001, 8, 8)");
  QStringList linhas;
  Grava(103003, [&] {
    ListaDivergencias(linhas);
    ListaDivergencias(linhas);
  });
  // The first value is the note's quantity and the second the received one; both the save's check
  // and the closing show the pair.
  EXPECT_EQ(linhas, QStringList({"A:10/8", "A:10/8"}));
  Abre(103003, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.PageControl1->SetActivePage(f.tbsConferencia);
    // In the VCL, setting the active page from code raises no change event, so the handler that
    // fills the page is called directly. The other tests that enter this tab do the same.
    f.PageControl1Change(f.PageControl1);
    // The difference is received less invoiced: 8 - 10 = -2.
    EXPECT_EQ(Coluna(f.Q_DivergenciaRecepcaoFisica, "DIFERENCA_QTDE"), QStringList({"-2"}));
    EXPECT_EQ(f.mmComoResolver->Text(), "Conferir a recepção física ou ajustar a nota.");
    EXPECT_FALSE(f.lvlRecepcaoFisicaDet->Visible()) << "a note without composite items has no component level";
    Grab(&f, "nota_entrada_conferencia");
    // The refusal is the only dialog queued: no login may be asked for first.
    dialogs.Answer(mrOk, "Não é possível baixar divergências do tipo Recepção Física.");
    Clica(f.btnBaixarDivergencias);
  });
  EXPECT_EQ(Situacao(103003), "V");
}

// The demo's offal kit: its components under it, as the reception, the material received as
// such, the adjustments and the supplier's closed complement brought them, in the grids' formats.
TEST_F(NotaEntradaFechamento, TheReceptionShowsACompositeMaterialsComponentsUnderIt) {
  // the cells of a view's rows, as the clerk reads them
  const auto celulas = [](TDBGrid *v, std::initializer_list<const char *> campos) {
    // Reads the texts through the grid's data controller and not the dataset, so that the format
    // is checked too: a quantity of ten has to read "10,00".
    QStringList r;
    for (int i = 0; i < v->DataController()->RecordCount(); ++i) {
      QStringList l;
      for (const char *c : campos) l << v->DataController()->DisplayTexts(i, v->ColumnByFieldName(c)->Index());
      r << l.join(" | ");
    }
    return r;
  };
  Abre(103306, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.PageControl1->SetActivePage(f.tbsConferencia);
    f.PageControl1Change(f.PageControl1);
    // Stops here if the group is hidden, since the checks that follow read the grids inside it.
    ASSERT_TRUE(f.grpRecepcaoFisica->Visible());
    // The kit's own row compares weights: 20 received, less 30 on the note, with nothing sent out,
    // gives -10,0000.
    EXPECT_EQ(celulas(f.view_RecepcaoFisica, {"PRODUTO", "QTDE_NOTA", "PESO_NOTA", "QTDE_RECEPCAO", "PESO_RECEPCAO",
                                              "PESO_SAIDA", "DIFERENCA_PESO"}),
              QStringList({"103306 - KIT MIÚDOS BOVINOS | 10,00 | 30,0000 | 2,00 | 20,0000 | 0,000 | -10,0000"}));
    EXPECT_TRUE(f.lvlRecepcaoFisicaDet->Visible());
    // The kit's row must already be open when the page is entered; the test does nothing to expand
    // it.
    EXPECT_TRUE(f.view_RecepcaoFisica->DataController()->GetDetailExpanding(0));
    EXPECT_EQ(Coluna(f.Q_DivergenciaRecepcaoFisicaDet, "CODIGO_MATERIAL_PAI"), QStringList({"103306", "103306"}));
    // The exact list also fixes the order of the rows, 103308 ahead of 103307, and the four
    // leading blanks that set a component in under its kit. The entry adjustment shows on one
    // component and the exit adjustment on the other, so swapped columns would be noticed.
    EXPECT_EQ(celulas(f.view_RecepcaoFisicaDet,
                      {"PRODUTO", "QTDE_RECEPCAO", "PESO_RECEPCAO", "QTDE_REFATURAMENTO", "QTDE_AJUSTE_ENTRADA",
                       "QTDE_AJUSTE_SAIDA", "QTDE_NF_COMPLEMENTO", "PESO_NF_COMPLEMENTO"}),
              QStringList({"    103308 - CORAÇÃO BOVINO | 1,00 | 9,500 | 0 | 0,50 | 0,00 | 0,00 | 0,000",
                           "    103307 - FÍGADO BOVINO | 2,00 | 20,000 | 0 | 0,00 | 0,25 | 1,00 | 1,500"}));
    EXPECT_EQ(TextosCortados(f.tbsConferencia->Widget()), QStringList());
    Grab(&f, "nota_entrada_conferencia_composto");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Closed while the clerk looks at "Conferência", the composite material still shows its
// components under it; closed from another tab, the tab shows them when entered.
TEST_F(NotaEntradaFechamento, AClosingRefreshesTheReceptionAsTheClerkSeesIt) {
  // Runs the closing twice, with the reception tab in front and with the items tab in front,
  // because the two reach the refresh by different ways.
  for (bool naConferencia : {true, false}) {
    SCOPED_TRACE(naConferencia ? "on the tab" : "from another tab");
    // The first pass leaves the note outside A, so it is put back for the second to have something
    // to close.
    db.Exec("update kovra_mat.nota_entrada set situacao = 'A' where sequencial_nota_entrada = 103306");
    Abre(103306, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
      f.PageControl1->SetActivePage(naConferencia ? f.tbsConferencia : f.TabSheetItens);
      f.PageControl1Change(f.PageControl1);
      Clica(f.b_conferir_nota);
      // Only the second pass enters the tab after the closing; the first must find the components
      // there without changing pages.
      if (!naConferencia) {
        f.PageControl1->SetActivePage(f.tbsConferencia);
        f.PageControl1Change(f.PageControl1);
      }
      EXPECT_TRUE(f.lvlRecepcaoFisicaDet->Visible());
      EXPECT_TRUE(f.view_RecepcaoFisica->DataController()->GetDetailExpanding(0));
      EXPECT_EQ(f.view_RecepcaoFisicaDet->DataController()->RecordCount(), 2);
    });
    // Asks only that the note left A. Which situation it reached does not matter to a test of the
    // display.
    EXPECT_NE(Situacao(103306), "A");
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Closes a note, then tries to reopen it against one obstacle after another on the same open form,
// and at last without any. The batch stamped by OUTRO serves as a marker: it must outlast the
// refusals and be cleared only by the reopening that succeeds.
TEST_F(NotaEntradaFechamento, ReopeningIsRefusedByClosedPeriodsAndApprovedTitlesAndClearsTheBatches) {
  Grava(103003);
  ASSERT_EQ(Situacao(103003), "F");
  db.Exec("insert into kovra_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada) "
          "values (103001, 103003)");
  db.Exec("insert into kovra_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev, data_fim_processo, "
          "usuario_fim_processo) values (103001, 103001, current_date - 5, 'OUTRO')");
  // the demo's closed ICMS period moved over the note's entry
  db.Exec("update kovra_fis.apuracao_icms set data_inicial = current_date - 10, data_final = current_date "
          "where id_apuracao_icms = 103001");
  db.Exec("update kovra.config_kovra set aprovacao_pagamento = 1");
  struct Caso {
    const char *preparo, *mensagem;
  };
  // Each preparation changes what the one before it left, so the order counts. The ICMS period is
  // closed first, then PIS/COFINS joins it, then ICMS goes and PIS/COFINS stays alone, and finally
  // both are gone and an approved title takes their place.
  const Caso casos[] = {
      {"select 1", "a Apuração ICMS/IPI deste período já está fechada"},
      {"insert into kovra_fis.apuracao_pis_cofins values (103001, 1, current_date - 10, current_date, current_date)",
       "as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas"},
      {"delete from kovra_fis.apuracao_icms where id_apuracao_icms = 103001",
       "a Apuração PIS/COFINS deste período já está fechada"},
      {"delete from kovra_fis.apuracao_pis_cofins where id_apuracao_pis_cofins = 103001; "
       "insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, valor, origem, "
       "situacao_aprovacao, sequencial_nota_entrada) values (103001, 1, 'NF93003', 25, 'M', 'A', 103003)",
       "Os títulos a pagar dessa nota já passaram por aprovação financeira!"},
  };
  // The header stays open through all the cases, so each click must look at the database again and
  // not at what was read when the note was opened.
  Abre(103003, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    ASSERT_EQ(f.b_conferir_nota->Caption(), "&Reabrir Nota");
    for (const Caso &c : casos) {
      SCOPED_TRACE(c.mensagem);
      db.Exec(c.preparo);
      dialogs.Answer(mrOk, c.mensagem);
      Clica(f.b_conferir_nota);
      EXPECT_EQ(Situacao(103003), "F");
      // a refused run leaves the batch as it was
      EXPECT_EQ(Committed("select usuario_fim_processo from kovra_ven.lote_devolucao where id_lote_devolucao = 103001"),
                "OUTRO");
    }
    // an advance never blocks
    db.Exec("update kovra_fin.titulo_pagar set origem = 'A' where sequencial_titulo_pagar = 103001");
    // No answer is queued before this click: the reopening has to go through without a question.
    Clica(f.b_conferir_nota);
    EXPECT_EQ(f.b_conferir_nota->Caption(), "&Fechar Nota");
  });
  EXPECT_EQ(Situacao(103003), "A");
  // The coalesce shows a cleared stamp as "-", which cannot be mistaken for the earlier "OUTRO".
  EXPECT_EQ(Committed("select coalesce(usuario_fim_processo, '-') from kovra_ven.lote_devolucao "
                      "where id_lote_devolucao = 103001"),
            "-");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Where the creator may approve, an approved title whose species needs approval lets only a
// user whose approval level is of that species reopen the note: the demo clerk's level is of
// the trade bills (DUP), not of the service invoices (NFS).
TEST_F(NotaEntradaFechamento, ReopeningOverApprovedTitlesAsksForALevelOfTheirSpecies) {
  Grava(103003);
  ASSERT_EQ(Situacao(103003), "F");
  // Sets the approval of payments, the two parameters and the title in one call. The title is
  // approved and belongs to species 13002, which the clerk's level does not cover at first.
  db.Exec("update kovra.config_kovra set aprovacao_pagamento = 1;"
          "update kovra_fin.parametros set aprova_titulo_fechamento_nota = 0, permite_aprovacao_criador = 1;"
          "insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, valor, origem, "
          "situacao_aprovacao, sequencial_nota_entrada, sequencial_especie_titulo) values "
          "(103001, 1, 'NF93003', 25, 'M', 'A', 103003, 13002)");
  Abre(103003, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    dialogs.Answer(mrOk, "Os títulos a pagar dessa nota já passaram por aprovação financeira!");
    Clica(f.b_conferir_nota);
    EXPECT_EQ(Situacao(103003), "F");
    // the clerk's level made one of the service invoices
    db.Exec("update kovra_ger.alcada_hierarquia set id_alcada = 10214 where id_alcada_hierarquia = 10215");
    // The same click on the same open form, now with no dialog queued: only the level's row
    // changed in between.
    Clica(f.b_conferir_nota);
    EXPECT_EQ(f.b_conferir_nota->Caption(), "&Fechar Nota");
  });
  EXPECT_EQ(Situacao(103003), "A");
  // Nothing left in the queue proves that the refusal queued for the first click was really shown.
  EXPECT_EQ(dialogs.Pending(), 0);
}

// Shows that a refused closing leaves no trace: the note stays in A, the batch has no end date,
// and no VALIDAR_NOTA call is recorded. The same note then closes once the inventory's date allows
// it.
TEST_F(NotaEntradaFechamento, AClosingRefusedByAnInventoryStampsNothing) {
  db.Exec("update kovra_mat.categoria_nota_entrada set atualiza_estoque_entrada = 'N' where categoria = 100001");
  // The inventory counts products while the note holds materials; this product of material 102501
  // is the link between them.
  db.Exec("insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) "
          "values (103001, '103001', 'CAIXA DE PAPELAO 60X40', 102501)");
  db.Exec("insert into kovra_pcp.inventario_produto (id_inventario, sequencial_produto) values (103001, 103001)");
  db.Exec("insert into kovra_pcp.parametros (codigo_empresa) values (1) on conflict do nothing");
  // A count finished today is later than the entry of yesterday set in SetUp, which is what blocks
  // the closing.
  db.Exec("update kovra_pcp.inventario set data_fim_contagem = current_date where id_inventario = 103001");
  db.Exec("insert into kovra_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada) "
          "values (103001, 103003)");
  db.Exec("insert into kovra_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) values (103001, 103001)");
  Abre(103003, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    dialogs.Answer(mrOk, "existe o Inventário 103001 finalizado com data posterior a data de Entrada da Nota.");
    Clica(f.b_conferir_nota);
    EXPECT_EQ(f.b_conferir_nota->Caption(), "&Fechar Nota");
  });
  EXPECT_EQ(Situacao(103003), "A");
  EXPECT_EQ(Committed("select count(*) from kovra_ven.lote_devolucao where data_fim_processo is not null"), "0");
  // The refusal has to come before the validation routine is called, not merely undo what it did.
  EXPECT_EQ(Committed("select count(*) from kovra_mat.pkg_nota_entrada_chamada where rotina = 'VALIDAR_NOTA'"), "0");
  // with the count before the entry the note closes and its batch is stamped
  db.Exec("update kovra_pcp.inventario set data_fim_contagem = current_date - 30 where id_inventario = 103001");
  // No answer is queued, so an inventory message here would be unexpected.
  Abre(103003, [](TF_Nota_Entrada_Detalhe_Novo &f) { Clica(f.b_conferir_nota); });
  EXPECT_EQ(Situacao(103003), "F");
  EXPECT_EQ(Committed("select usuario_fim_processo from kovra_ven.lote_devolucao where id_lote_devolucao = 103001"),
            "FATURISTA");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Tries to close the same note three times while its one cost row of 25, ten boxes at 2.50, is
// filled in step by step. Two refusals leave the note in A, and the last attempt closes it.
TEST_F(NotaEntradaFechamento, ACategoryAskingForEquipmentClosesOnlyWithEveryCostRowOnAnAssetWithItsFuelData) {
  db.Exec("update kovra_mat.categoria_nota_entrada set informar_equipamento_item = 1 where categoria = 100001");
  db.Exec("insert into kovra_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
          "codigo_material, codigo_almoxarifado, codigo_objeto_custo, valor) values (103901, 103003, 102501, 91001, 36001, 25)");
  struct Passo {
    const char *quando, *linha;  // linha: the row's change before the close
    QString recusa;              // empty: it closes
  };
  // The changes add up on one row: the second step leaves the asset, the material and the quantity
  // of 500 in place, so the third needs to add only km_atual. Run out of order, the steps would
  // expect the wrong messages.
  for (const Passo &p :
       {Passo{"a cost row on no asset", "", "o Patrimônio não foi informado!"},
        Passo{"the fleet's fuel on the truck, without litres nor km",
              "id_bem = 121010, codigo_material = 121005, quantidade_combustivel = 500", "Favor informar em Frotas"},
        Passo{"litres and km typed", "km_atual = 84210", ""}}) {
    SCOPED_TRACE(p.quando);
    // The first step has no change to make, and an empty text after "set" would not be valid SQL.
    if (*p.linha)
      db.Exec(QString("update kovra_mat.objeto_custo_item_entrada set %1 where id_objeto_custo_item_entrada = 103901")
                  .arg(p.linha));
    Abre(103003, [this, &p](TF_Nota_Entrada_Detalhe_Novo &f) {
      if (!p.recusa.isEmpty()) dialogs.Answer(mrOk, p.recusa);
      Clica(f.b_conferir_nota);
      // The expected refusal decides both the caption and the situation, so a step needs no
      // separate field for its outcome.
      EXPECT_EQ(f.b_conferir_nota->Caption(), p.recusa.isEmpty() ? "&Reabrir Nota" : "&Fechar Nota");
    });
    EXPECT_EQ(Situacao(103003), p.recusa.isEmpty() ? "F" : "A");
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  }
}

// A second connection stands in for the other clerk and holds the note's row locked while this one
// tries to close it. The closing must come back with a message and not wait for the lock.
TEST_F(NotaEntradaFechamento, ANoteAnotherClerkIsClosingIsRefusedUntouched) {
  PGconn *outro = db.ConnectAdmin();
  // The explicit begin keeps the transaction, and with it the row lock, open after the call
  // returns, until the rollback further down.
  PQclear(PQexec(outro, "begin; select 1 from kovra_mat.nota_entrada where sequencial_nota_entrada = 103003 for update"));
  Abre(103003, [](TF_Nota_Entrada_Detalhe_Novo &f) { Clica(f.b_conferir_nota); });
  PQclear(PQexec(outro, "rollback"));
  PQfinish(outro);
  // The message arrives in falhas and not as a queued dialog. It names the note by its number,
  // 93003, and not by the key 103003 the tests use.
  EXPECT_EQ(falhas, QStringList({"A Nota de Entrada 93003 está sendo fechada ou reaberta por outro usuário. Aguarde e "
                                 "abra a nota novamente!"}));
  EXPECT_EQ(Situacao(103003), "A");
  EXPECT_EQ(Committed("select count(*) from kovra_mat.pkg_nota_entrada_chamada where rotina = 'VALIDAR_NOTA'"), "0");
}

// Kills the clerk's session in the middle of a closing, then gives the screen a new connection.
// PostgreSQL rolls back the transaction of a lost session, so neither the situation nor the
// batch's stamp may remain.
TEST_F(NotaEntradaFechamento, ASessionKilledDuringTheCloseLeavesTheNoteAsItWasWithNoBatchStamped) {
  db.Exec("insert into kovra_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada) "
          "values (103001, 103003)");
  db.Exec("insert into kovra_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) values (103001, 103001)");
  // Read before the closing starts, while the session is alive; the other thread picks its victim
  // by this number.
  const int pid = PQbackendPID(host);
  // another session holds the batch, so the close waits at its stamp inside its transaction
  // however fast the machine: the kill always lands there
  PGconn *trava = db.ConnectAdmin();
  PQclear(PQexec(trava, "begin; select 1 from kovra_ven.lote_devolucao where id_lote_devolucao = 103001 for update"));
  // Shared by the two threads, hence atomic. The killer sets it on success, and the main thread
  // sets it once the click is over, so that the loop ends even if it never found its moment.
  std::atomic<bool> morto{false};
  Abre(103003, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    // the session dies inside the close's transaction, around the batch's stamp
    std::thread assassino([&] {
      // Uses a connection of its own, because a PGconn must not be used by two threads at once and
      // the other two are busy with the closing and the lock.
      PGconn *admin = db.ConnectAdmin();
      // The number of tries is bounded, so the thread ends even if the closing never reaches the
      // awaited point.
      for (int i = 0; i < 20000 && !morto; ++i) {
        // The function runs only for the row that passes the filter: the clerk's session, already
        // holding a transaction id, which PostgreSQL gives when a transaction first writes or
        // locks rows, and running one of the closing's statements. Before that moment no row
        // matches and nobody is ended.
        PGresult *r = PQexec(admin, QString("select pg_terminate_backend(pid) from pg_stat_activity where pid = %1 "
                                            "and backend_xid is not null and query ~* "
                                            "'(clausula_in|lote_devolucao|inventario|validar_nota|concatena_itens)'")
                                        .arg(pid)
                                        .toUtf8()
                                        .constData());
        if (PQntuples(r) > 0) morto = true;
        PQclear(r);
      }
      PQfinish(admin);
    });
    Clica(f.b_conferir_nota);
    morto = true;
    // The thread uses variables of this block by reference, so it must be joined before the block
    // ends.
    assassino.join();
    // The lock is let go only after the click has returned. Released earlier, it would let the
    // stamp go on and the closing might finish before the kill.
    PQclear(PQexec(trava, "rollback"));
    PQfinish(trava);
    EXPECT_FALSE(falhas.isEmpty()) << "the session was not killed during the close";
    // The lost connection is an expected failure; clearing it keeps it apart from anything raised
    // after the reconnection.
    falhas.clear();
    // the host reconnects the clerk
    PGconn *velho = std::exchange(host, ConectaComoHost(db));
    // The screens get the new connection before the old one is freed, so at no time does the
    // database object hold a freed handle.
    DataModule_Library->Database1->SetHandle(host);
    PQfinish(velho);  // only once the database has let it go
    // Losing the session may leave the table closed or in the middle of an edit. It is brought
    // back to browsing so that the header can close without trying to save.
    if (!f.MainTable->Active()) f.MainTable->Open();
    if (f.MainTable->State() != dsBrowse) f.MainTable->Cancel();
  });
  EXPECT_EQ(Situacao(103003), "A");
  EXPECT_EQ(Committed("select count(*) from kovra_ven.lote_devolucao where data_fim_processo is not null"), "0");
}

// Three titles hang on one note: an advance (A), a contract's (T) and one tied to a withheld tax.
// Deleting the first two cuts only their link to the note, while the third cannot be deleted from
// here at all.
TEST_F(NotaEntradaFechamento, AdvanceAndContractTitlesAreUnlinkedAndAWithheldTaxsTitleStays) {
  db.Exec("insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, codigo_fornecedor, "
          "data_vencimento, valor, origem, sequencial_nota_entrada, sequencial_tributacao_entrada) values "
          "(103011, 1, 'ADT-1', 102500, current_date, 10, 'A', 103003, null), "
          "(103012, 1, 'CTR-1', 102500, current_date + 1, 5, 'T', 103003, null), "
          "(103013, 1, 'IRRF-93003', 102500, current_date + 2, 1.5, 'M', 103003, 1)");
  // Only the advance and the contract title have a row here, so the count of zero at the end shows
  // that both links were removed.
  db.Exec("insert into kovra_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) values "
          "(103003, 103011, 10), (103003, 103012, 5)");
  Abre(103003, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.PageControl1->SetActivePage(f.tbsFinanceiro);
    f.PageControl1Change(f.PageControl1);
    TQuery *t = f.Q_Titulo_Pagar;
    ASSERT_EQ(Coluna(t, "NUMERO_TITULO"), QStringList({"ADT-1", "CTR-1", "IRRF-93003"}));
    // The buttons follow the current row, so the cursor is placed on a title before they are
    // checked.
    ASSERT_TRUE(t->Locate("SEQUENCIAL_TITULO_PAGAR", 103013));
    EXPECT_FALSE(f.btnDelTitulo->Enabled());
    EXPECT_TRUE(f.btnAltTitulo->Enabled());
    // an advance is unlinked once the clerk says so
    ASSERT_TRUE(t->Locate("SEQUENCIAL_TITULO_PAGAR", 103011));
    ASSERT_TRUE(f.btnDelTitulo->Enabled());
    dialogs.Answer(mrNo, "Deseja DESVINCULAR o título de adiantamento da Nota?");
    Clica(f.btnDelTitulo);
    // Answering No must leave the three titles in the list.
    EXPECT_EQ(Coluna(t, "NUMERO_TITULO").size(), 3);
    // Located again, because reading the column may have moved the cursor, and the deletion acts
    // on the current row.
    ASSERT_TRUE(t->Locate("SEQUENCIAL_TITULO_PAGAR", 103011));
    dialogs.Answer(mrYes, "Deseja DESVINCULAR o título de adiantamento da Nota?");
    Clica(f.btnDelTitulo);
    // a contract's parcel without a question
    ASSERT_TRUE(t->Locate("SEQUENCIAL_TITULO_PAGAR", 103012));
    Clica(f.btnDelTitulo);
    EXPECT_EQ(Coluna(t, "NUMERO_TITULO"), QStringList({"IRRF-93003"}));
  });
  EXPECT_EQ(Committed("select count(*) from kovra_mat.vencimentos_nota where sequencial_nota_entrada = 103003"), "0");
  // The titles themselves must survive. A "-" stands for a link that was cleared, so "103011:-" is
  // an advance free of the note and "103013:103003" the tax title still tied to it.
  EXPECT_EQ(Committed("select string_agg(sequencial_titulo_pagar || ':' || coalesce(sequencial_nota_entrada::text, '-'), "
                      "',' order by sequencial_titulo_pagar || ':' || coalesce(sequencial_nota_entrada::text, '-')) from kovra_fin.titulo_pagar where sequencial_titulo_pagar between 103011 and 103013"),
            "103011:-,103012:-,103013:103003");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// "Enviar para Análise" puts the note in O for the purchasing console; bringing it back is
// refused once the console resolved a divergence, and allowed again while all are pending.
TEST_F(NotaEntradaFechamento, DivergencesGoToAnalysisAndComeBackOnlyWhileAllArePending) {
  QStringList linhas;
  Grava(103001, [&] {
    ListaDivergencias(linhas);
    ListaDivergencias(linhas);
    dialogs.Answer(mrYes, "Ainda possue(m) divergência(s)");
  });
  // Only the road from D is walked here, so the test stops if the save led anywhere else.
  ASSERT_EQ(Situacao(103001), "D");
  Abre(103001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.PageControl1->SetActivePage(f.tbsConferencia);
    f.PageControl1Change(f.PageControl1);
    // a purchase's reception shows its complement and return notes, not an outbound note
    EXPECT_TRUE(f.view_RecepcaoFisica->ColumnByFieldName("QTDE_NF_COMPLEMENTO")->Visible());
    EXPECT_FALSE(f.view_RecepcaoFisica->ColumnByFieldName("QUANTIDADE_SAIDA")->Visible());
    ASSERT_EQ(f.btnEnviarAnalise->Caption(), "Enviar para Análise");
    // Tried with No first: the question alone must not move the note.
    dialogs.Answer(mrNo, "Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?");
    Clica(f.btnEnviarAnalise);
    EXPECT_EQ(Situacao(103001), "D");
    dialogs.Answer(mrYes, "Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?");
    Clica(f.btnEnviarAnalise);
    EXPECT_EQ(Situacao(103001), "O");
    EXPECT_EQ(f.btnEnviarAnalise->Caption(), "Desfazer Envio");
    EXPECT_TRUE(f.btnEnviarAnalise->Enabled());
    EXPECT_FALSE(f.B_Grava->Enabled());
    // every page but the items and the conference is locked while the note is in analysis
    for (TTabSheet *aba : {f.tbsImpostos, f.tbsFinanceiro, f.tbsTransporte, f.tbsContabil, f.tbsEnergia})
      EXPECT_FALSE(aba->Enabled()) << aba->Name().toStdString();
    // the console resolved one: the note stays with it
    db.Exec("update kovra_mat.nota_entrada_divergencia set situacao = 'S' where sequencial_nota_entrada = 103001");
    // Both answers are queued in the order the click asks for them: the confirmation first, then
    // the refusal caused by the resolved divergence.
    dialogs.Answer(mrYes, "Deseja \"desfazer\" o envio das divergências");
    dialogs.Answer(mrOk, "É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de "
                         "Desfazer o Envio!");
    Clica(f.btnEnviarAnalise);
    EXPECT_EQ(Situacao(103001), "O");
    db.Exec("update kovra_mat.nota_entrada_divergencia set situacao = 'P' where sequencial_nota_entrada = 103001");
    dialogs.Answer(mrYes, "Deseja \"desfazer\" o envio das divergências");
    Clica(f.btnEnviarAnalise);
    EXPECT_EQ(Situacao(103001), "D");
    EXPECT_EQ(f.btnEnviarAnalise->Caption(), "Enviar para Análise");
    for (TTabSheet *aba : {f.tbsTransporte, f.tbsContabil, f.tbsEnergia}) EXPECT_TRUE(aba->Enabled()) << aba->Name().toStdString();
    // Queued last, for the question asked when the header of a note still in D is closed after the
    // callback.
    dialogs.Answer(mrYes, "Ainda possue(m) divergência(s)");
  });
  // The undo must also empty the situation remembered while the note was in analysis.
  EXPECT_EQ(Committed("select coalesce(situacao_anterior, '-') from kovra_mat.nota_entrada where sequencial_nota_entrada = 103001"),
            "-");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// With the purchasing console, "Conferência" has three pages: the divergences the console has
// not taken, those it holds in a pending occurrence (only then may the clerk send them to
// analysis), and the items of the occurrences it resolved, grouped by occurrence; without the
// console only the first. The divergences are the save's own; the occurrences are the console's.
TEST_F(NotaEntradaFechamento, TheConsolesPagesShowWhatItHoldsAndWhatItResolved) {
  // The note already has twelve boxes against ten; the new price gives it a second divergence, so
  // that one can go to the console and the other stay behind.
  db.Exec("update kovra_mat.item_entrada set valor_unitario = 2.60 where sequencial_nota_entrada = 103001");
  db.Exec("update kovra_mat.nota_entrada_parametros set utiliza_console_divergencia = 1 where codigo_empresa = 1");
  // With the console in use the save shows no divergence list, so only the closing question is
  // answered.
  Grava(103001, [this] { dialogs.Answer(mrYes, "Ainda possue(m) divergência(s)"); });
  ASSERT_EQ(Situacao(103001), "D");
  db.Exec("insert into kovra_mat.ocorrencias_compras (id_ocorrencias_compras, descricao, tipo_divergencia, operacao, "
          "necessita_justificativa) values (103300, 'QUANTIDADE ACIMA DO PEDIDO', 'NO', 'DEVOLUÇÃO PARCIAL', 1)");
  db.Exec("insert into kovra_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, situacao) values (103300, 'P')");
  // Selects the key of the O divergence that the save has just written, so only that one enters
  // the occurrence and the price divergence stays outside.
  db.Exec("insert into kovra_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_divergencia, "
          "id_nota_entrada_ocorrencia, tipo_divergencia, situacao, id_ocorrencias_compras, justificativa) "
          "select 103300, id_nota_entrada_divergencia, 103300, 'NO', 'P', 103300, 'Devolver duas caixas' "
          "from kovra_mat.nota_entrada_divergencia where sequencial_nota_entrada = 103001 and tipo = 'O'");
  // Walks the dataset and joins the chosen fields of a row with colons. It leaves the cursor past
  // the last row.
  const auto linhas = [](TDataSet *d, std::initializer_list<const char *> campos) {
    QStringList r;
    for (d->First(); !d->Eof(); d->Next()) {
      QStringList l;
      for (const char *c : campos) l << d->FieldByName(c)->AsString();
      r << l.join(':');
    }
    return r;
  };
  // Changes the inner page and then calls its change handler, since selecting a page from code
  // does not raise it.
  const auto pagina = [](TF_Nota_Entrada_Detalhe_Novo &f, TTabSheet *p) {
    f.pgcConferencia->SetActivePage(p);
    f.pgcConferencia->OnChange(f.pgcConferencia);
  };
  Abre(103001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.PageControl1->SetActivePage(f.tbsConferencia);
    f.PageControl1Change(f.PageControl1);
    EXPECT_TRUE(f.tbsDivergenciasOrdemCompra->TabVisible());
    EXPECT_TRUE(f.tbsDivergenciasConsole->TabVisible());
    EXPECT_EQ(f.grpRecepcaoFisica->Parent(), f.tbsDivergenciasOrdemCompra);
    // The first page must leave out the quantity divergence, because the occurrence holds it.
    EXPECT_EQ(linhas(f.Q_Compra, {"TIPO", "VALOR_A", "VALOR_B", "Situacao"}), QStringList({"A:2,6:2,5:P"}));
    pagina(f, f.tbsDivergenciasOrdemCompra);
    EXPECT_EQ(linhas(f.Q_DivergenciaCompra, {"TIPO", "VALOR_A", "VALOR_B", "Situacao", "SITUACAO_OCORRENCIA"}),
              QStringList({"O:12:10:P:Pendente"}));
    EXPECT_TRUE(f.btnEnviarAnalise->Enabled());
    EXPECT_EQ(f.btnEnviarAnalise->Caption(), "Enviar para Análise");
    Grab(&f, "nota_entrada_conferencia_console");
    pagina(f, f.tbsDivergenciasConsole);
    // The occurrence is still pending, so the page of resolved ones has to be empty.
    EXPECT_TRUE(f.Q_ItensOcorencias->IsEmpty());
    dialogs.Answer(mrYes, "Ainda possue(m) divergência(s)");
  });
  // the console approves the item and resolves its occurrence
  db.Exec("update kovra_mat.nota_entrada_ocorr_item set situacao = 'A' where id_nota_entrada_ocorr_item = 103300");
  db.Exec("update kovra_mat.nota_entrada_ocorrencia set situacao = 'R' where id_nota_entrada_ocorrencia = 103300");
  Abre(103001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.PageControl1->SetActivePage(f.tbsConferencia);
    f.PageControl1Change(f.PageControl1);
    pagina(f, f.tbsDivergenciasOrdemCompra);
    // Once resolved, the item leaves the middle page, and with nothing pending there the button
    // for sending to analysis is disabled.
    EXPECT_TRUE(f.Q_DivergenciaCompra->IsEmpty());
    EXPECT_FALSE(f.btnEnviarAnalise->Enabled());
    pagina(f, f.tbsDivergenciasConsole);
    // The dataset gives readable texts for the stored codes: tipo_divergencia NO reads "Nota
    // Entrada x Ordem Compra" and situacao A reads "Aprovada".
    EXPECT_EQ(linhas(f.Q_ItensOcorencias, {"ID_NOTA_ENTRADA_OCORRENCIA", "TIPO_DIVERGENCIA", "SITUACAO",
                                            "DESCRICAO_OCORRENCIA", "JUSTIFICATIVA"}),
              QStringList({"103300:Nota Entrada x Ordem Compra:Aprovada:QUANTIDADE ACIMA DO PEDIDO:Devolver duas caixas"}));
    // Index 0 is the outermost grouping level, so the rows are gathered under their occurrence.
    EXPECT_EQ(f.view_ItensOcorencias->ColumnByFieldName("ID_NOTA_ENTRADA_OCORRENCIA")->GroupIndex(), 0);
    Grab(&f, "nota_entrada_conferencia_console_resolvidas");
    dialogs.Answer(mrYes, "Ainda possue(m) divergência(s)");
  });
  db.Exec("update kovra_mat.nota_entrada_parametros set utiliza_console_divergencia = 0 where codigo_empresa = 1");
  Abre(103001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.PageControl1->SetActivePage(f.tbsConferencia);
    f.PageControl1Change(f.PageControl1);
    EXPECT_FALSE(f.tbsDivergenciasOrdemCompra->TabVisible());
    EXPECT_FALSE(f.tbsDivergenciasConsole->TabVisible());
    // The reception group is one control that changes parents: it sits on the purchase order page
    // while the console is in use and returns to the first page without it.
    EXPECT_EQ(f.grpRecepcaoFisica->Parent(), f.tbsDivergenciasNota);
    // Without the console the first page lists both divergences again, even the one an occurrence
    // resolved.
    EXPECT_EQ(linhas(f.Q_Compra, {"TIPO"}), QStringList({"O", "A"}));
    dialogs.Answer(mrYes, "Ainda possue(m) divergência(s)");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// With the release through the approvers, "&Baixar Divergências" files a request with the
// clerk's justification, which the clerk cannot decide; the screen stays locked until an
// approver approves it.
TEST_F(NotaEntradaFechamento, TheReleaseWorkflowLocksTheScreenUntilTheRequestIsApproved) {
  QStringList linhas;
  Grava(103002, [&] {
    ListaDivergencias(linhas);
    ListaDivergencias(linhas);
  });
  ASSERT_EQ(Situacao(103002), "V");
  // without the workflow its panel and "Rea&brir Divergências" stay hidden
  Abre(103002, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    EXPECT_FALSE(f.btnReabrirDivergencias->Visible());
    EXPECT_FALSE(f.pnlWorkflow->Visible());
    EXPECT_TRUE(f.pnlBaixaDivergencia->Visible());
  });
  // The parameter is changed only after the check above, so the same note shows the screen without
  // the workflow and then with it.
  db.Exec("update kovra_mat.nota_entrada_parametros set forma_baixar_divergencia = 1 where codigo_empresa = 1");
  Abre(103002, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.PageControl1->SetActivePage(f.tbsConferencia);
    f.PageControl1Change(f.PageControl1);
    EXPECT_TRUE(f.pnlWorkflow->Visible());
    EXPECT_TRUE(f.DBEdit11->Enabled());
    // The justification is the only window queued: in this mode no login is asked for.
    dialogs.OnModal("F_Consulta_Divergencia_Baixar", [](TForm &form) {
      auto &j = static_cast<TF_Consulta_Divergencia_Baixar &>(form);
      j.Memo1->SetText("Preço da tabela nova");
      Clica(j.B_OK);
    });
    Clica(f.btnBaixarDivergencias);
    EXPECT_EQ(f.dbSituacaoWorkflow->Caption(), "Pendente");
    // The field was enabled before the click, so this shows that filing the request locked it on
    // the open form. The save button is one of the controls that stay enabled.
    EXPECT_FALSE(f.DBEdit11->Enabled());
    EXPECT_FALSE(f.btnBaixarDivergencias->Enabled());
    EXPECT_TRUE(f.btnReabrirDivergencias->Enabled());
    EXPECT_TRUE(f.B_Grava->Enabled());
    Grab(&f, "nota_entrada_workflow_pendente");
  });
  EXPECT_EQ(Situacao(103002), "V");
  // The justification has to be in the request and in the note alike. A missing request gives no
  // row, so the join would not match the expected text.
  EXPECT_EQ(Committed("select w.situacao || ':' || w.usuario || ':' || w.justificativa || ':' || n.justificativa_baixa_divergen "
                      "from kovra_mat.aprovacao_divergencia_workflow w join kovra_mat.nota_entrada n using (sequencial_nota_entrada) "
                      "where w.sequencial_nota_entrada = 103002"),
            "P:FATURISTA:Preço da tabela nova:Preço da tabela nova");
  // the clerk's own login cannot decide the request
  PGresult *r = PQexec(host, "update kovra_mat.aprovacao_divergencia_workflow set situacao = 'A' "
                             "where sequencial_nota_entrada = 103002");
  // The statement ran on the clerk's own connection, and libpq reports a statement the server
  // refuses with this status. The loop below makes the same change through db, and there it must
  // succeed.
  EXPECT_EQ(PQresultStatus(r), PGRES_FATAL_ERROR);
  PQclear(r);
  struct Caso {
    const char *situacao, *texto;
    bool travada;
  };
  // Of the three decisions only A frees the screen; R and V keep it locked as a pending request
  // does.
  for (const Caso &c : {Caso{"R", "Reprovado", true}, Caso{"V", "Vistado", true}, Caso{"A", "Aprovado", false}}) {
    SCOPED_TRACE(c.texto);
    db.Exec(QString("update kovra_mat.aprovacao_divergencia_workflow set situacao = '%1' where sequencial_nota_entrada = 103002")
                .arg(c.situacao));
    Abre(103002, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
      f.PageControl1->SetActivePage(f.tbsConferencia);
      f.PageControl1Change(f.PageControl1);
      EXPECT_EQ(f.dbSituacaoWorkflow->Caption(), c.texto);
      // The two buttons must be opposites: while the screen is locked, only the one that reopens
      // the divergences can be used.
      EXPECT_EQ(f.btnEnviarAnalise->Enabled(), !c.travada);
      EXPECT_EQ(f.btnReabrirDivergencias->Enabled(), c.travada);
      Grab(&f, QString("nota_entrada_workflow_%1").arg(c.texto).toLower());
    });
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}
