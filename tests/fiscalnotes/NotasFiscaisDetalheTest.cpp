// The note editor on the demo's notes 82001-82004 (company 2, no NF-e of its own) and the
// browser's 80001-80013 (company 1), as "faturista" opens them from the fiscal-note browser:
// the four kinds of note, the rights, the header rules, the postings of items, discounts and
// tax rows, and the tax-row and cattle-item forms.
#include "C_PesquisaGlobal5.h"
#include "TeclasDoEscriturario.h"
#include "TelaFixture.h"
#include "U_HistoricoAlteracaoNFSaida.h"
#include "U_Imposto_Entrada.h"
#include "U_KOVRA.h"
#include "U_NotasFiscais.h"
#include "U_NotasFiscaisAvulsasItensDetalhe.h"
#include "U_NotasFiscaisDetalhe.h"
#include "U_NotasFiscaisDevolucaoItensDetalhe.h"
#include "U_NotasFiscaisFaturamentoItensDetalhe.h"
#include "U_NotasFiscaisGadoItensDetalhe.h"
#include "U_NotasFiscaisItemCalculo.h"
#include "U_NotasFiscaisTributacaoDetalhe.h"
#include "U_ImpostoItem.h"
#include "U_ImpostoMonofasico.h"
#include "U_ImpostoDifal.h"
#include "U_ImpostoDesoneracao.h"

#include <DBGrids.h>
#include <Menus.h>
#include <SysUtils.h>

namespace {

// Shared ground of the editor tests. A test prepares rows with db.Exec, hands Edita a lambda that
// runs inside the modal editor, and checks the stored rows once Edita has returned. Data changed
// before Edita is what the editor reads on opening; a change made inside the lambda counts only
// where the form reads that setting again.
class NotasFiscaisDetalhe : public TelaFixture {
protected:
  // The browser goes before the base fixture tears down. Deleting a null pointer is harmless, so a
  // test that never opened the browser passes through here too, and nulling the global afterwards
  // keeps Navegador in the next test from deleting the same object twice.
  void TearDown() override {
    delete F_NotasFiscais;
    F_NotasFiscais = nullptr;
    TelaFixture::TearDown();
  }
  // The browser on a company's notes of this month, every situation ticked, on one note.
  TF_NotasFiscais &Navegador(int empresa, int documento) {
    // A test may come here more than once. The earlier browser has to go first, because the
    // assignment below overwrites the global that is the one handle on it.
    delete F_NotasFiscais;
    F_NotasFiscais = new TF_NotasFiscais(Application);
    F_NotasFiscais->Show();
    TF_NotasFiscais &f = *F_NotasFiscais;
    f.combo_empresas->SetKeyValue(empresa);
    // The combo's key and the company dataset are both placed on the same company, so the search
    // does not depend on the combo having moved the dataset by itself.
    f.Q_Empresa->Locate("CODIGO_EMPRESA", empresa);
    const QDate hoje = CurrentDate();
    // The period starts on the first day of the current month, so a run on the 17th searches from
    // the 1st. A note dated in an earlier month would not be found by the Locate further down.
    f.ZoruzoDateTimeEdit1->SetDate(QDate(hoje.year(), hoje.month(), 1));
    for (TCheckBox *c : {f.CkbEmEmissao, f.CkbEmitidas, f.CkbCanceladas, f.CkbDenegadas}) c->SetChecked(true);
    Clica(f.B_Localiza);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this method
    // returns a reference. When the note is missing, the failure prints its number and the test
    // runs on with whatever row the query stands on.
    EXPECT_TRUE(f.Query1->Locate("NOTA_SAIDA", documento)) << documento;
    return f;
  }
  // "&Altera" on the note, the editor driven while it is shown.
  void Edita(int empresa, int documento, const std::function<void(TF_NotasFiscaisDetalhe &)> &drive) {
    TF_NotasFiscais &f = Navegador(empresa, documento);
    // The handler is registered before the click that opens the editor, since the click does not
    // come back until the modal form is closed. The lambda holds its own copy of drive.
    dialogs.OnModal("F_NotasFiscaisDetalhe", [drive](TForm &form) {
      drive(static_cast<TF_NotasFiscaisDetalhe &>(form));
      // A driver that saved or cancelled has already set a modal result. The others leave mrNone,
      // and then the form is closed here, otherwise the modal run would have nothing to end it. A
      // driver that leaves unsaved edits must therefore cancel them or queue an answer.
      if (form.ModalResult() == mrNone) form.Close();
    });
    Clica(f.B_Altera);
  }
  // Names of the visible pages in the order of this list, not of the page control, so that the
  // tests can compare the result with a literal QStringList.
  static QStringList Abas(TF_NotasFiscaisDetalhe &e) {
    QStringList visiveis;
    for (TTabSheet *t : {e.TabCorpo, e.TabItensAvulsa, e.TabItensFaturamento, e.TabItensDevolucao, e.TabItensGado,
                         e.TabTransporte, e.TabValores, e.TabDocumentos})
      if (t->TabVisible()) visiveis << t->Name();
    return visiveis;
  }
  // Takes one picture per visible page, named for example "editor-faturada-TabCorpo". Each page is
  // made active first because the picture shows the form as it stands.
  static void GrabAbas(TF_NotasFiscaisDetalhe &e, const QString &nome) {
    for (TTabSheet *t : {e.TabCorpo, e.TabItensAvulsa, e.TabItensFaturamento, e.TabItensDevolucao, e.TabItensGado,
                         e.TabTransporte, e.TabValores, e.TabDocumentos})
      if (t->TabVisible()) {
        e.PageControl1->SetActivePage(t);
        Grab(&e, "editor-" + nome + "-" + t->Name());
      }
    // Back to the first page, so that steps after the pictures start where the editor opened.
    e.PageControl1->SetActivePage(e.TabCorpo);
  }
};

// Origin alone decides for "Avulsa" and "Faturamento". A "Devolução" is a cattle return when the
// line of business is "FRIG" and there are no material items; two material items, or the business
// "AGRI", make it a material return.
TEST(NotasFiscaisDetalheRegras, TheKindOfNoteFollowsOriginLineOfBusinessAndMaterialItems) {
  struct {
    const char *origem, *ramo;
    int materiais;
    TTipoNotaDetalhe tipo;
  } casos[] = {
      {"Avulsa", "FRIG", 0, TTipoNotaDetalhe::Avulsa},
      {"Faturamento", "SOAP", 0, TTipoNotaDetalhe::Faturamento},
      {"Devolução", "FRIG", 0, TTipoNotaDetalhe::DevolucaoGado},
      {"Devolução", "FRIG", 2, TTipoNotaDetalhe::DevolucaoMaterial},
      {"Devolução", "AGRI", 0, TTipoNotaDetalhe::DevolucaoMaterial},
  };
  for (const auto &c : casos) EXPECT_EQ(TipoNotaDetalhe(c.origem, c.ramo, c.materiais), c.tipo) << c.origem << c.ramo;
}

// The halves 2.5 and 3.5 go to the even neighbours 2 and 4, and 112.505 ends at 112.50. The last
// case shows that the binary value counts: 1.015 is stored as a double just below that half, so it
// goes to 1.01 and not to the even 1.02.
TEST(NotasFiscaisDetalheRegras, ValuesRoundToTwoPlacesHalvesToEven) {
  struct {
    double valor;
    int casas;
    double esperado;
  } casos[] = {{2.5, 0, 2}, {3.5, 0, 4}, {112.505, 2, 112.5}, {27.004, 2, 27.0}, {1.015, 2, 1.01}};
  for (const auto &c : casos) EXPECT_DOUBLE_EQ(TF_NotasFiscaisDetalhe::ArredondaValores(c.valor, c.casas), c.esperado) << c.valor;
}

TEST_F(NotasFiscaisDetalhe, EachKindOfNoteShowsItsRecipientAndItsOnlyItemPageWithTheIdentityLocked) {
  // One note of each kind: the item page it must show, the label of its recipient, its number of
  // items and the name used for traces and pictures. The two kinds of return speak of a
  // "Fornecedor", the other two of a "Cliente".
  struct {
    int empresa, documento;
    const char *pagina, *rotulo;
    int itens;
    const char *nome;
  } casos[] = {
      {2, 8201, "TabItensFaturamento", "Cliente", 2, "faturada"},
      {2, 8202, "TabItensAvulsa", "Cliente", 2, "avulsa"},
      {2, 8203, "TabItensGado", "Fornecedor", 1, "gado"},
      {2, 8204, "TabItensDevolucao", "Fornecedor", 1, "devolucao"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.nome);
    Edita(c.empresa, c.documento, [&](TF_NotasFiscaisDetalhe &e) {
      // The whole list is compared, so a second item page or the page of referenced documents
      // showing up fails as surely as a missing one.
      EXPECT_EQ(Abas(e), QStringList({"TabCorpo", c.pagina, "TabTransporte", "TabValores"}));
      EXPECT_EQ(e.lblDestinatario->Caption(), c.rotulo);
      EXPECT_EQ(e.PageControl1->ActivePage(), e.TabCorpo);
      // The list type is spelled out because the controls are of different classes, and a plain
      // braced list of unlike pointers has no type the compiler could deduce.
      for (TWinControl *w : std::initializer_list<TWinControl *>{e.PanelIdentificacao, e.DBDateSaida, e.DBDateEmissao,
                                                                e.DBEditFrete, e.DBEditAliquotaFrete})
        EXPECT_FALSE(w->Enabled()) << w->Name().toStdString();
      EXPECT_EQ(e.DBEditNumero->Color(), clMenu);
      // The page name picks the dataset that feeds it. A name matching none of the first three
      // falls through to the return items, so a new kind of note needs its own branch here.
      TQuery *itens = c.itens && QString(c.pagina) == "TabItensFaturamento" ? e.Q_Item_Saida
                      : QString(c.pagina) == "TabItensAvulsa"               ? e.Q_Item_Servico
                      : QString(c.pagina) == "TabItensGado"                 ? e.Q_Item_Gado
                                                                            : e.Q_Item_Devolucao;
      EXPECT_EQ(itens->RecordCount(), c.itens);
      // a title click sorts the items by its column
      TDBGrid *grade = itens == e.Q_Item_Saida     ? e.DBGridFaturamento
                       : itens == e.Q_Item_Servico ? e.DBGridAvulsa
                       : itens == e.Q_Item_Gado    ? e.DBGridGado
                                                   : e.DBGridDevolucao;
      // The title handler is called directly with the column. Sorting must not lose or repeat
      // rows, hence the second count after it.
      grade->OnTitleClick(grade->ColumnByFieldName("VALOR_TOTAL"));
      EXPECT_EQ(itens->RecordCount(), c.itens);
      QList<double> totais;
      // The walk starts with First because the sort may leave the cursor anywhere. The order
      // expected is ascending, equal totals allowed; a note with one item passes by itself, so the
      // two-item notes 8201 and 8202 carry this check.
      for (itens->First(); !itens->Eof(); itens->Next()) totais << itens->FieldByName("VALOR_TOTAL")->AsFloat();
      EXPECT_TRUE(std::is_sorted(totais.begin(), totais.end()));
      // the totals are the stored ones
      EXPECT_EQ(e.Q_Totais->FieldByName("TOTAL_NOTA")->AsFloat(), e.MainTable->FieldByName("VALOR_TOTAL")->AsFloat());
      GrabAbas(e, c.nome);
    });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  }
}

// The stored quantity is set to 1 so that the two possible sources can be told apart: 1 comes from
// the item row, 25.5 from its batches. The same note is then opened under two lines of business.
TEST_F(NotasFiscaisDetalhe, AnInvoicedItemOfAPlantReadsItsBatchWeightsOnlyOutsideThePlantsText) {
  // the item's stored quantity apart from its batches' weights (10.000 + 15.500)
  db.Exec("update kovra_ven.item_saida_produto set quantidade = 1 where id_item_saida_produto = 82001");
  Edita(2, 8201, [](TF_NotasFiscaisDetalhe &e) {
    // company 2 is a plant ("FRIG"): the stored quantity and the billing description
    ASSERT_TRUE(e.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", 82001));
    EXPECT_DOUBLE_EQ(e.Q_Item_Saida->FieldByName("QUANTIDADE")->AsFloat(), 1);
    EXPECT_EQ(e.Q_Item_Saida->FieldByName("DESCRICAO_TIPO_UNIDADE")->AsString(), "Peso");
    ASSERT_TRUE(e.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", 82002));
    EXPECT_EQ(e.Q_Item_Saida->FieldByName("DESCRICAO_TIPO_UNIDADE")->AsString(), "Unidade");
    EXPECT_DOUBLE_EQ(e.Q_Item_Saida->FieldByName("VALOR_TOTAL")->AsFloat(), 600);
  });
  // elsewhere the batches' weights are the item's quantity: 10.000 + 15.500
  db.Exec("update kovra_fis.empresa set ramo_atividade = 'AGRI' where codigo_empresa = 2");
  // Deleted by hand and nulled at once. Without the null, Navegador would delete the same browser
  // a second time when the next Edita calls it.
  delete F_NotasFiscais;
  F_NotasFiscais = nullptr;
  Edita(2, 8201, [](TF_NotasFiscaisDetalhe &e) {
    ASSERT_TRUE(e.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", 82001));
    EXPECT_DOUBLE_EQ(e.Q_Item_Saida->FieldByName("QUANTIDADE")->AsFloat(), 25.5);
    // 510.00 for 25.5 kilos is 20.00 a kilo, so the total agrees with the weight of the batches
    // and not with the stored quantity of 1.
    EXPECT_DOUBLE_EQ(e.Q_Item_Saida->FieldByName("VALOR_TOTAL")->AsFloat(), 510);
    EXPECT_TRUE(e.PanelPropriedade->Visible());  // an "AGRI" company always shows it
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Company 58 is neither "FRIG" nor "AGRI" by its description here, yet its invoiced items read
// their stored quantity as a plant's do: 2 units, and not the sum of the weights of the two
// batches.
TEST_F(NotasFiscaisDetalhe, TheSoapCompanysInvoicedNoteReadsItsItemsAsAPlantsAndItsBatchesCountItsUnits) {
  // company 58 works in soap-making: two boxes, each weighed as a batch, stay two units
  Edita(58, 8207, [this](TF_NotasFiscaisDetalhe &e) {
    EXPECT_EQ(Abas(e), QStringList({"TabCorpo", "TabItensFaturamento", "TabTransporte", "TabValores"}));
    ASSERT_TRUE(e.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", 82004));
    EXPECT_DOUBLE_EQ(e.Q_Item_Saida->FieldByName("QUANTIDADE")->AsFloat(), 2);
    EXPECT_EQ(e.Q_Item_Saida->FieldByName("DESCRICAO_PRODUTO")->AsString(), "COSTELA BOVINA RESFRIADA");
    // The handler of the item form is queued from inside the editor's own handler, ahead of the
    // click that opens it. Nested forms follow this order throughout these tests.
    dialogs.OnModal("F_NotasFiscaisFaturamentoItensDetalhe", [](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisFaturamentoItensDetalhe &>(form);
      EXPECT_EQ(f.Q_Item_Lote->RecordCount(), 2);
      // Two batches against a quantity of 2 must pass. No answer is queued for a refusal, as for
      // an item sold by units the batches are counted and their weights left aside.
      f.Verifica_Pesagens();
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_faturamento);
    GrabAbas(e, "sabao");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The editor reads its tabs for the note it is opened on, each time: from one note to another
// and back, after a tax row the first showing deleted.
TEST_F(NotasFiscaisDetalhe, EachShowingOfTheEditorHasTheTabsOfItsOwnNote) {
  // With UTILIZA_NFE at 0 the buttons of the tax rows are enabled, which the deletion in the first
  // showing needs.
  db.Exec("update kovra_ven.parametros set utiliza_nfe = 0 where codigo_empresa = 2");
  // One browser serves all three showings. Edita would build a new one each time, and then a
  // leftover from the showing before could not come to light.
  TF_NotasFiscais &f = Navegador(2, 8201);
  // Opens the editor on one note and compares its pages, items, tax rows, discounts and total with
  // what is passed in. It returns nothing, so the ASSERT inside can leave the lambda early.
  const auto mostra = [&](int documento, const char *pagina, int itens, const QStringList &impostos,
                          const QStringList &descontos, double total) {
    SCOPED_TRACE(documento);
    ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", documento));
    dialogs.OnModal("F_NotasFiscaisDetalhe", [&, this](TForm &form) {
      auto &e = static_cast<TF_NotasFiscaisDetalhe &>(form);
      EXPECT_EQ(Abas(e), QStringList({"TabCorpo", pagina, "TabTransporte", "TabValores"}));
      // The dataset to count follows the kind the editor worked out for the note, which ties
      // tipoNota to the page just checked.
      TQuery *q = e.tipoNota == TTipoNotaDetalhe::Faturamento ? e.Q_Item_Saida : e.Q_Item_Servico;
      EXPECT_EQ(q->RecordCount(), itens);
      EXPECT_EQ(Coluna(e.Q_Tributacao_Saida, "DESCRICAO_TIPO_IMPOSTO"), impostos);
      EXPECT_EQ(Coluna(e.Q_Desconto_Nota, "TIPO"), descontos);
      EXPECT_DOUBLE_EQ(e.Q_Totais->FieldByName("TOTAL_NOTA")->AsFloat(), total);
      // True in the first of the three calls alone: the second is for another note, and the third
      // expects no tax row any more. The answer to the question is queued before the click that
      // asks it.
      if (documento == 8201 && !impostos.isEmpty()) {
        dialogs.Answer(mrYes);
        Clica(e.b_exclui_trib);
        EXPECT_TRUE(e.Q_Tributacao_Saida->IsEmpty());
      }
      form.Close();
    });
    Clica(f.B_Altera);
  };
  // Note 8201, then 8202, then 8201 again. The third call expects the ICMS row gone for good while
  // the SF discount and the total stay: 1110.00 is the 510.00 and 600.00 of the two items, and the
  // deleted tax row is no part of it.
  mostra(8201, "TabItensFaturamento", 2, {"ICMS"}, {"SF"}, 1110);
  mostra(8202, "TabItensAvulsa", 2, {}, {}, 180);
  mostra(8201, "TabItensFaturamento", 2, {}, {"SF"}, 1110);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Leaving the currency shows the description of the code left there: a code typed and typed
// back again shows its own description, and a note closed untouched asks nothing.
TEST_F(NotasFiscaisDetalhe, LeavingTheCurrencyShowsTheDescriptionOfTheCodeLeft) {
  // A currency of the test's own, so that the description expected after typing 82901 cannot be
  // one that was already on the screen.
  db.Exec("insert into kovra_fin.indice (codigo_indice, descricao) values (82901, 'INDICE DO TESTE')");
  const QString lido = db.Scalar("select codigo_indice from kovra_mat.nota_saida where nota_saida = 8201 and codigo_empresa = 2");
  const QString descricao = db.Scalar("select descricao from kovra_fin.indice where codigo_indice = " + lido);
  // Stops the test if the note's own currency has no description. With an empty text, the
  // comparisons below would pass even if leaving the field showed nothing.
  ASSERT_FALSE(descricao.isEmpty());
  // Puts the code into the field and runs the exit handler of the edit, as leaving it would, then
  // returns the description shown for the note.
  const auto sai = [](TF_NotasFiscaisDetalhe &e, const QVariant &codigo) {
    e.MainTable->FieldByName("CODIGO_INDICE")->SetValue(codigo);
    e.DBEditMoeda->OnExit(e.DBEditMoeda);
    return e.MainTable->FieldByName("DESCRICAO_INDICE")->AsString();
  };
  Edita(2, 8201, [&](TF_NotasFiscaisDetalhe &e) {
    EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_INDICE")->AsString(), descricao);
    EXPECT_EQ(sai(e, 82901), "INDICE DO TESTE");
    EXPECT_EQ(sai(e, lido.toInt()), descricao);
    // Cancel drops the codes typed and Edit puts the table back into the state the editor had
    // opened it in, so the close that follows finds nothing changed to ask about.
    e.MainTable->Cancel();
    e.MainTable->Edit();
  });
  // A second opening where the same code is written over itself. No answer is queued, so the
  // closing must not ask whether to save.
  Edita(2, 8201, [&](TF_NotasFiscaisDetalhe &e) { EXPECT_EQ(sai(e, lido.toInt()), descricao); });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotasFiscaisDetalhe, ABodyChangeIsSavedAndTheListShowsItKeepingItsTicks) {
  TF_NotasFiscais &f = Navegador(2, 8202);
  // The tick goes on note 8202 while note 8201 is the one edited. The list is read again after the
  // save, and a tick on another row is what such a reread could lose.
  f.Query1->Edit();
  f.Query1->FieldByName("SELECAO_EDOC")->SetAsInteger(1);
  f.Query1->Post();
  f.Query1->Locate("NOTA_SAIDA", 8201);
  // Registered here and not through Edita, which would replace the browser and with it the tick
  // just set.
  dialogs.OnModal("F_NotasFiscaisDetalhe", [](TForm &form) {
    auto &e = static_cast<TF_NotasFiscaisDetalhe &>(form);
    e.MainTable->FieldByName("OBSERVACOES_CORPO")->SetAsString("Entregar na doca 5");
    e.MainTable->FieldByName("QUANTIDADE_VOLUMES")->SetAsInteger(40);
    e.B_Grava->Click();
  });
  Clica(f.B_Altera);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // Both header fields in one text, so one comparison shows that the text and the number were
  // written by the same save.
  EXPECT_EQ(Committed("select observacoes_corpo || '/' || quantidade_volumes from kovra_mat.nota_saida"
                      " where sequencial_nota_saida = 82001"),
            "Entregar na doca 5/40");
  // The list still stands on note 8201 after the save and shows the new text without another
  // search.
  EXPECT_EQ(f.Query1->FieldByName("OBSERVACOES_CORPO")->AsString(), "Entregar na doca 5");
  ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", 8202));
  EXPECT_EQ(f.Query1->FieldByName("SELECAO_EDOC")->AsInteger(), 1);
  // the database recorded the change for the history
  EXPECT_EQ(Committed("select string_agg(nome_campo, ',' order by nome_campo) from kovra_mat.historico_alteracao_nf_saida"
                      " where sequencial_nota_saida = 82001"),
            "OBSERVACOES_CORPO,QUANTIDADE_VOLUMES");
  // and the history button follows the edit at once
  EXPECT_EQ(f.MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 82001);
  EXPECT_TRUE(f.btnHistorico->Enabled());
}

TEST_F(NotasFiscaisDetalhe, TotalsNeedTheValueRightAndTaxRowsTheCompanyWithoutNfe) {
  // Null stands for a company that does not send its NF-e, like 0: the three buttons of the tax
  // rows are enabled below.
  db.Exec("update kovra_ven.parametros set utiliza_nfe = null where codigo_empresa = 2");
  Edita(2, 8201, [](TF_NotasFiscaisDetalhe &e) {
    EXPECT_TRUE(e.Usuario_Autorizado_Alterar_Notas());
    EXPECT_TRUE(e.DBEditValorTotal->Enabled());
    EXPECT_EQ(e.DBEditTotalProdutos->Color(), clWhite);
    for (TSpeedButton *b : {e.b_adiciona_trib, e.b_modifica_trib, e.b_exclui_trib}) EXPECT_TRUE(b->Enabled());
  });
  // a company that sends its NF-e (UTILIZA_NFE 1) keeps its tax rows
  delete F_NotasFiscais;
  F_NotasFiscais = nullptr;
  // A note of company 1, whose UTILIZA_NFE is 1. The same three buttons are now disabled, and the
  // right to change values has no say in it.
  Edita(1, 8001, [](TF_NotasFiscaisDetalhe &e) {
    EXPECT_EQ(e.utiliza_nfe, 1);
    for (TSpeedButton *b : {e.b_adiciona_trib, e.b_modifica_trib, e.b_exclui_trib}) EXPECT_FALSE(b->Enabled());
    // the note has an NF-e text: its key is read-only; without one it stays editable
    EXPECT_FALSE(e.DBEditChave->ReadOnly());
  });
  // a clerk without an employee row
  db.Exec("delete from kovra_rh.funcionario where username = 'FATURISTA'");
  db.Exec("insert into kovra_mat.arquivo_texto_nfe (sequencial_nota_saida, nfe) values (82001, 'TXT')");
  delete F_NotasFiscais;
  F_NotasFiscais = nullptr;
  Edita(2, 8201, [](TF_NotasFiscaisDetalhe &e) {
    EXPECT_FALSE(e.Usuario_Autorizado_Alterar_Notas());
    // The colour goes with the lock, clWhite for an open field and clMenu for a closed one, so
    // both are checked in both situations.
    EXPECT_FALSE(e.DBEditValorTotal->Enabled());
    EXPECT_EQ(e.DBEditTotalProdutos->Color(), clMenu);
    EXPECT_TRUE(e.DBEditChave->ReadOnly());
    EXPECT_EQ(e.DBEditChave->Color(), clMenu);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotasFiscaisDetalhe, FreightModesFollowTheLayoutVersion) {
  // An empty version behaves as "3.10" with six modes. "4.00" adds the mode "5" between "4" and
  // "9"; the lists are compared in order, so the place of the new mode counts as well.
  struct {
    const char *versao;
    QStringList codigos;
  } casos[] = {{"3.10", {"C", "F", "2", "3", "4", "9"}}, {"", {"C", "F", "2", "3", "4", "9"}},
               {"4.00", {"C", "F", "2", "3", "4", "5", "9"}}};
  for (const auto &c : casos) {
    auto q = NovaConsulta(SQLModalidadeFrete());
    q->ParamByName("VERSAO_XML_NFE")->SetAsString(c.versao);
    q->Open();
    EXPECT_EQ(Coluna(q.get(), "CODIGO"), c.codigos) << c.versao;
  }
  // A company without a layout version must get the same six modes as an empty parameter does in
  // the loop above.
  db.Exec("update kovra_ven.parametros set versao_xml_nfe = null where codigo_empresa = 2");
  Edita(2, 8201, [](TF_NotasFiscaisDetalhe &e) {
    EXPECT_EQ(e.Q_ModalidadeFrete->RecordCount(), 6);
    EXPECT_EQ(e.DBLookupModalidade->Text(), "0 - Contratação do Frete por conta do Remetente (CIF)");
  });
}

TEST_F(NotasFiscaisDetalhe, CategoryFlagsShowTheReferencePanelsAndClearTheCoupon) {
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    TQuery *n = e.MainTable;
    // Writes the category and runs the exit handler of its field, since the panels and the
    // clearing of the coupon hang on leaving the field and not on the value alone.
    const auto categoria = [&](int c) {
      n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(c);
      e.DBEdit11Exit(e.DBEdit11);
    };
    categoria(82002);  // a fiscal coupon
    EXPECT_TRUE(e.PainelCupom->Visible());
    EXPECT_FALSE(e.PainelNotaReferencia->Visible());
    // The form grows with the coupon panel; 741 is its height with that panel shown.
    EXPECT_EQ(e.Height(), 741);
    EXPECT_EQ(n->FieldByName("DESCRICAO_CATEGORIA")->AsString(), "VENDA COM CUPOM FISCAL");
    // an ECF of another company, then the company's own
    n->FieldByName("CODIGO_PDV")->SetAsString("999");
    dialogs.Answer(mrOk, "ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!");
    // The message is answered first and the handler then raises EAbort, which keeps the clerk from
    // going on with a register that was not found. The queued text makes sure that it was this
    // refusal.
    EXPECT_THROW(e.DBEdit8Exit(e.DBEdit8), EAbort);
    n->FieldByName("CODIGO_PDV")->SetAsString("001");
    e.DBEdit8Exit(e.DBEdit8);
    // Leaving the register's code fills in both its key and its name, so the code typed and the
    // register stored cannot drift apart.
    EXPECT_EQ(n->FieldByName("SEQUENCIAL_PDV")->AsInteger(), 82001);
    EXPECT_EQ(n->FieldByName("NOME_PDV")->AsString(), "CAIXA LOJA DA FABRICA");
    Grab(&e, "editor-cupom-fiscal");
    // Moving from a coupon category to a complement has to empty both register fields, otherwise
    // the note would keep a coupon that no panel shows any more.
    categoria(82001);  // a complement clears the coupon
    EXPECT_TRUE(e.PainelNotaReferencia->Visible());
    EXPECT_FALSE(e.PainelCupom->Visible());
    EXPECT_TRUE(n->FieldByName("SEQUENCIAL_PDV")->IsNull());
    EXPECT_TRUE(n->FieldByName("CODIGO_PDV")->IsNull());
    // the referenced note typed by hand: found, not found
    n->FieldByName("ESPECIE_REFERENCIADA")->SetAsString("NFE");
    n->FieldByName("SERIE_REFERENCIADA")->SetAsString("1");
    n->FieldByName("NUMERO_NOTA_REFERENCIADA")->SetAsString("8202");
    e.DBEdtNotaRefExit(e.DBEdtNotaRef);
    // Species, series and number together lead to the note's key, here 82002 for number 8202. The
    // fields are set one by one and the search runs when the number is left.
    EXPECT_EQ(n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->AsInteger(), 82002);
    n->FieldByName("NUMERO_NOTA_REFERENCIADA")->SetAsString("9999");
    dialogs.Answer(mrOk, "Nota de Referência não encontrada!");
    EXPECT_THROW(e.DBEdtNotaRefExit(e.DBEdtNotaRef), EAbort);
    // An empty number is no error: it takes the reference away, but the species typed stays for
    // the next number.
    n->FieldByName("NUMERO_NOTA_REFERENCIADA")->Clear();
    e.DBEdtNotaRefExit(e.DBEdtNotaRef);
    EXPECT_TRUE(n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->IsNull());
    EXPECT_EQ(n->FieldByName("ESPECIE_REFERENCIADA")->AsString(), "NFE");
    Grab(&e, "editor-nota-referencia");
    // both flags: a complement; referenced documents only without either
    db.Exec("update kovra_ven.categoria_pedido set cupom_fiscal_referenciado = 1 where sequencial_categoria_pedido = 82001");
    // The category is entered again after the update because the flags are read when the field is
    // left. With both flags on, the complement wins and the coupon panel stays hidden.
    categoria(82001);
    EXPECT_TRUE(e.PainelNotaReferencia->Visible());
    EXPECT_FALSE(e.PainelCupom->Visible());
    EXPECT_FALSE(e.TabDocumentos->TabVisible());
    categoria(82003);
    EXPECT_TRUE(e.TabDocumentos->TabVisible());
    EXPECT_FALSE(e.PainelNotaReferencia->Visible());
    // Everything typed here is dropped before Edita closes the form. This test saves nothing and
    // queues no answer for a question about changes.
    e.Cancela();
    n->Cancel();
  });
}

TEST_F(NotasFiscaisDetalhe, TheReferencedNoteLookupOffersTheNotesOfTheSameParentTaxNumber) {
  // the recipient 22003 is a branch of 22001's company
  db.Exec("update kovra_fin.cliente set cgc_matriz = (select cgc from kovra_fin.cliente where codigo_cliente = 22001)"
          " where codigo_cliente = 22003");
  // The category of the note is set before the opening, so the panel with the lookup button is
  // already visible when the editor comes up.
  db.Exec("update kovra_mat.nota_saida set sequencial_categoria_pedido = 82001 where sequencial_nota_saida = 82001");
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    ASSERT_TRUE(e.PainelNotaReferencia->Visible());
    // The lookup form is one shared object. Its width is noted here because this lookup widens it
    // to 693 and has to give it back, or the next lookup to use the form would open too wide.
    const int largura = F_PesquisaGlobal5->Width();
    dialogs.OnModal("F_PesquisaGlobal5", [](TForm &form) {
      auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
      EXPECT_EQ(p.Width(), 693);
      const QStringList notas = Coluna(p.Query, "Nota Saída");
      // the session's company's notes of both clients, never a cancelled (8004) or denied (8005) one
      for (const char *n : {"8001", "8002", "8009"}) EXPECT_TRUE(notas.contains(n)) << n;
      // 8004 and 8005 are left out for their situation, 8201 because it is a note of company 2
      // while the session is on company 1.
      for (const char *n : {"8004", "8005", "8201"}) EXPECT_FALSE(notas.contains(n)) << n;
      ASSERT_TRUE(p.Query->Locate("Nota Saída", 8002));
      p.B_OK->Click();
    });
    Clica(e.B_Nota_Referencia);
    EXPECT_EQ(F_PesquisaGlobal5->Width(), largura);
    EXPECT_EQ(e.MainTable->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->AsInteger(), 80002);
    EXPECT_EQ(e.MainTable->FieldByName("NUMERO_NOTA_REFERENCIADA")->AsInteger(), 8002);
    // The parent tax number travels to the query through the row with key 0 of kovra.clausula_in,
    // so that row must hold the number of client 22001 after the lookup.
    EXPECT_EQ(Visto("select caracter from kovra.clausula_in where chave = 0"),
              Committed("select cgc from kovra_fin.cliente where codigo_cliente = 22001"));
    e.B_GravaClick(e.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select id_nota_fiscal_referencia from kovra_mat.nota_saida where sequencial_nota_saida = 82001"),
            "80002");
}

TEST_F(NotasFiscaisDetalhe, ItemChecksRefuseDeferralOutsideTheRangeNegativeStAndUnknownNcm) {
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    TQuery *i = e.Q_Item_Saida;
    ASSERT_TRUE(i->Locate("ID_ITEM_SAIDA_PRODUTO", 82001));
    // Posts the item inside a transaction. A refusal comes out of Post as an exception, so the
    // transaction is rolled back before the exception is passed on; otherwise the next case would
    // start while the old transaction is still open.
    const auto grava = [&] {
      DataModule_Library->Database1->StartTransaction();
      try {
        i->Post();
        DataModule_Library->Database1->Commit();
      } catch (...) {
        DataModule_Library->Database1->Rollback();
        throw;
      }
    };
    // Each row has one value out of order and the others acceptable, so the message can come from
    // one rule alone. The first two sit a hundredth outside either end of the range 0 to 100.
    struct {
      double diferido, st;
      const char *ncm, *recusa;
    } casos[] = {
        {100.01, 0, "02012090", "não pode ser maior 100%"},
        {-0.01, 0, "02012090", "Menor que 0(zero)%"},
        {10, -1, "02012090", "ICMS-ST não pode ser negativo"},
        {10, 0, "9999.99.99", "NCM desconhecido!"},
    };
    for (const auto &c : casos) {
      i->Edit();
      i->FieldByName("ICMS_DIFERIDO")->SetAsFloat(c.diferido);
      i->FieldByName("VALOR_ICMS_ST")->SetAsFloat(c.st);
      i->FieldByName("CODIGO_NCM")->SetAsString(c.ncm);
      dialogs.Answer(mrOk, c.recusa);
      EXPECT_THROW(grava(), EAbort) << c.recusa;
      // Cancel leaves the edit and CancelUpdates drops what the dataset still holds back. Both are
      // needed before the next pass, which begins with Edit on the same row.
      i->Cancel();
      i->CancelUpdates();
    }
    // After four refusals the stored deferral must still be the one from before, an empty one read
    // as 0.
    EXPECT_EQ(Committed("select coalesce(icms_diferido, 0) from kovra_ven.item_saida_produto where id_item_saida_produto = 82001"),
              "0");
    // 100 and 0 pass; an NCM typed with dots is the catalogue's; a negative interstate value becomes 0
    for (double diferido : {100.0, 0.0}) {
      i->Edit();
      i->FieldByName("ICMS_DIFERIDO")->SetAsFloat(diferido);
      i->FieldByName("CODIGO_NCM")->SetAsString("0201.20.90");
      // A negative interstate value is not refused like the others: it is written as 0.
      i->FieldByName("VALOR_ICMS_INTER_UF_REM")->SetAsFloat(-3);
      grava();
    }
    // The NCM keeps the dots it was typed with. The dots matter neither for finding it in the
    // catalogue nor for storing it.
    EXPECT_EQ(Committed("select icms_diferido::int || '/' || codigo_ncm || '/' || valor_icms_inter_uf_rem::int"
                        " from kovra_ven.item_saida_produto where id_item_saida_produto = 82001"),
              "0/0201.20.90/0");
    // the audit of the change and the tax summary regenerated from the items
    EXPECT_EQ(Committed("select count(*) from kovra.log_kovra where form = 'F_Faturamento_Nota_Saida'"
                        " and observacao like '%ID Item Saida Produto: 82001%'"),
              "2");
    ASSERT_EQ(e.Q_Tributacao_Saida->RecordCount(), 1);
    // 12 % of the 1110.00 of both items is 133.20. The row carries the origin "R", which sets it
    // apart from a row typed by the clerk, saved with "M" in another test here.
    EXPECT_DOUBLE_EQ(e.Q_Tributacao_Saida->FieldByName("IMPOSTO_DEBITADO")->AsFloat(), 133.2);
    EXPECT_EQ(Committed("select origem from kovra_fis.tributacao_saida where sequencial_nota_saida = 82001"), "R");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotasFiscaisDetalhe, UnderMethodBTheWeightsAreWorkedOutWithTheItemAndKeptOrUndoneWithIt) {
  db.Exec("update kovra.config_kovra set calculo_faturamento = 'METODO_B'");
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    TQuery *i = e.Q_Item_Saida;
    // Posts the item and then either commits or rolls back. The failing variant stands for a save
    // that breaks off after the weights were already worked out.
    const auto grava = [&](bool falha) {
      DataModule_Library->Database1->StartTransaction();
      i->Post();
      if (falha) DataModule_Library->Database1->Rollback();
      else DataModule_Library->Database1->Commit();
    };
    // an unsaved header edit of the clerk stays; only the weights are read back
    e.MainTable->FieldByName("MARCA")->SetAsString("FRIGOVALE");
    ASSERT_TRUE(i->Locate("ID_ITEM_SAIDA_PRODUTO", 82002));
    i->Edit();
    i->FieldByName("PESO")->SetAsFloat(30);
    grava(true);  // the session lost before the commit: nothing of it stays
    // After the rollback neither the note's weight nor the item's 20.000 may have moved. Were the
    // weights written outside the item's transaction, the note would keep a weight its items do
    // not have.
    EXPECT_EQ(Committed("select coalesce(peso_liquido, 0) from kovra_mat.nota_saida where sequencial_nota_saida = 82001"), "0");
    EXPECT_EQ(Committed("select peso from kovra_ven.item_saida_produto where id_item_saida_produto = 82002"), "20.000");
    // The rollback undoes the database but not the dataset, which still holds the 30 as a change
    // of its own. It is dropped here so that the second attempt starts from the stored row.
    i->CancelUpdates();
    ASSERT_TRUE(i->Locate("ID_ITEM_SAIDA_PRODUTO", 82002));
    i->Edit();
    i->FieldByName("PESO")->SetAsFloat(30);
    grava(false);
    // 25.5 kg in the batches of the first item and 30 of the second
    EXPECT_EQ(Committed("select peso_liquido || '/' || peso_bruto from kovra_mat.nota_saida where sequencial_nota_saida = 82001"),
              "55.500/55.500");
    EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("PESO_LIQUIDO")->AsFloat(), 55.5);
    EXPECT_EQ(e.MainTable->FieldByName("MARCA")->AsString(), "FRIGOVALE");
    // Saving the header now writes the brand that was typed first, together with the weights that
    // arrived later.
    e.B_GravaClick(e.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select marca || '/' || peso_liquido from kovra_mat.nota_saida where sequencial_nota_saida = 82001"),
            "FRIGOVALE/55.500");
}

TEST_F(NotasFiscaisDetalhe, AFailingTaxSummaryUndoesTheItemReloadsTheRowsAndNamesThePackage) {
  // The database function is renamed, so the call for the tax summary after the item is posted
  // fails. This provokes an error in the middle of a save without touching the program.
  db.Exec("alter function kovra_fis.\"pkg_tributacao_saida.gera_tributacao_resumida\"(numeric) rename to"
          " \"pkg_tributacao_saida.gera_tributacao_resumida_fora\"");
  Edita(2, 8202, [this](TF_NotasFiscaisDetalhe &e) {
    TQuery *i = e.Q_Item_Servico;
    ASSERT_TRUE(i->Locate("SEQUENCIAL_ITEM_NOTA_SERVICO", 82001));
    i->Edit();
    i->FieldByName("DESCRICAO")->SetAsString("DESOSSA E EMBALAGEM");
    DataModule_Library->Database1->StartTransaction();
    // Caught by hand and not with EXPECT_THROW because the text of the error is examined: it must
    // name the procedure, so that whoever reads the message knows what could not run.
    try {
      i->Post();
      ADD_FAILURE() << "the save went through";
    } catch (const std::exception &erro) {
      EXPECT_TRUE(QString::fromUtf8(erro.what()).contains("KOVRA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_RESUMIDA"))
          << erro.what();
    }
    DataModule_Library->Database1->Rollback();
    // The tax rows are open again after the failure. The editor goes on being used, so the query
    // may not be left closed by the broken save.
    EXPECT_TRUE(e.Q_Tributacao_Saida->Active());
    i->Cancel();
    i->CancelUpdates();
  });
  // The description is the one from before the edit: item and tax summary stand or fall together.
  EXPECT_EQ(Committed("select descricao from kovra_mat.item_nota_servico where sequencial_item_nota_servico = 82001"),
            "DESOSSA SOB ENCOMENDA");
}

TEST_F(NotasFiscaisDetalhe, ASuframaDiscountKeepsItsTypeAndTypedKeysChooseTheOthers) {
  Edita(2, 8201, [](TF_NotasFiscaisDetalhe &e) {
    TQuery *d = e.Q_Desconto_Nota;
    EXPECT_TRUE(e.b_modifica_desconto->Enabled());
    EXPECT_EQ(d->FieldByName("DESCRICAO_TIPO")->AsString(), "Suframa");
    // The button puts the discount into edit. Changing the amount must leave the type SF as it is,
    // even though the clerk cannot choose that type by key.
    e.b_modifica_desconto->Click();
    d->FieldByName("VALOR")->SetAsFloat(15);
    d->Post();
    EXPECT_EQ(d->FieldByName("TIPO")->AsString(), "SF");
    // a key of the type column: C, e, P, t; others are ignored
    e.DBGrid3->SetSelectedIndex(0);
    QChar k('x');
    e.DBGrid3KeyPress(e.DBGrid3, k);
    EXPECT_EQ(d->FieldByName("DESCRICAO_TIPO")->AsString(), "Suframa");
    k = 't';
    // No Edit comes before this key, so the key handler itself has to bring the row into edit for
    // the following Post to store the TR.
    e.DBGrid3KeyPress(e.DBGrid3, k);
    d->Post();
    EXPECT_EQ(d->FieldByName("TIPO")->AsString(), "TR");
  });
  EXPECT_EQ(Committed("select tipo || '/' || valor from kovra_mat.nota_saida_desconto where id_nota_saida_desconto = 82001"),
            "TR/15.00");
}

TEST_F(NotasFiscaisDetalhe, TaxRowsAreAddedChangedAndDeletedAndClosingValidatesTheNote) {
  db.Exec("update kovra_ven.parametros set utiliza_nfe = 0 where codigo_empresa = 2");
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    // a new IPI row: its value is typed, not worked out; it cannot be a tax substitution
    dialogs.OnModal("F_NotasFiscaisTributacaoDetalhe", [this, &e](TForm &form) {
      auto &t = static_cast<TF_NotasFiscaisTributacaoDetalhe &>(form);
      TQuery *q = e.Q_Tributacao_Saida;
      EXPECT_EQ(q->State(), dsInsert);
      EXPECT_EQ(q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger(), 1);
      q->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(6101);
      t.DBEdit1Exit(t.DBEdit1);
      EXPECT_EQ(q->FieldByName("NOME")->AsString(),
                Committed("select descricao from kovra_mat.natureza_operacao where codigo_natureza_operacao = 6101"));
      q->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(2);
      t.DBEdit3Exit(t.DBEdit3);
      EXPECT_EQ(q->FieldByName("DESCRICAO_TIPO_IMPOSTO")->AsString(), "IPI");
      EXPECT_FALSE(t.ZoruzoDBRadioGroup2->Buttons(3)->Enabled());
      q->FieldByName("BASE_CALCULO")->SetAsFloat(200);
      q->FieldByName("ALIQUOTA")->SetAsFloat(5);
      // 5 % of 200.00 would be 10.00, but the value stays 0 since an IPI is typed. The 12 entered
      // below differs from that 10.00 on purpose: it produces the divergence checked at the end.
      t.DBEdit5Change(t.DBEdit5);
      EXPECT_DOUBLE_EQ(q->FieldByName("IMPOSTO_DEBITADO")->AsFloat(), 0);
      q->FieldByName("IMPOSTO_DEBITADO")->SetAsFloat(12);
      Grab(&t, "tributacao-detalhe");
      t.B_GravaClick(t.B_Grava);
    });
    Clica(e.b_adiciona_trib);
    EXPECT_TRUE(e.alterou_tributacao);
    // opened and saved without a change: nothing to validate for it
    e.alterou_tributacao = false;
    dialogs.OnModal("F_NotasFiscaisTributacaoDetalhe", [](TForm &form) {
      auto &t = static_cast<TF_NotasFiscaisTributacaoDetalhe &>(form);
      t.B_GravaClick(t.B_Grava);
    });
    Clica(e.b_modifica_trib);
    EXPECT_FALSE(e.alterou_tributacao);
    // The typed row is stored with the origin "M", and the save without changes has not written a
    // second one.
    EXPECT_EQ(Committed("select count(*) from kovra_fis.tributacao_saida where sequencial_nota_saida = 82001"
                        " and codigo_tipo_imposto = 2 and imposto_debitado = 12 and origem = 'M'"),
              "1");
    // an existing taxed row: its value follows a new rate; "Isentas" zeroes and locks both
    ASSERT_TRUE(e.Q_Tributacao_Saida->Locate("CODIGO_TIPO_IMPOSTO", 1));
    dialogs.OnModal("F_NotasFiscaisTributacaoDetalhe", [&e](TForm &form) {
      auto &t = static_cast<TF_NotasFiscaisTributacaoDetalhe &>(form);
      TQuery *q = e.Q_Tributacao_Saida;
      EXPECT_TRUE(t.ZoruzoDBRadioGroup2->Buttons(3)->Enabled());
      q->FieldByName("ALIQUOTA")->SetAsFloat(7);
      t.DBEdit5Change(t.DBEdit5);
      // 7 % of the 1110.00 base is 77.70. A small tolerance is allowed since this is the product
      // before any rounding; the stored value is checked to two places below.
      EXPECT_NEAR(q->FieldByName("IMPOSTO_DEBITADO")->AsFloat(), 77.7, 1e-9);
      // Choosing the second option sets the value to 0 and closes the rate. After going back to
      // the first option the rate has to be typed again, as the next lines do.
      t.ZoruzoDBRadioGroup2->SetItemIndex(1);
      EXPECT_EQ(t.lblBase->Caption(), "Valor Isentas");
      EXPECT_EQ(q->FieldByName("IMPOSTO_DEBITADO")->AsFloat(), 0);
      EXPECT_FALSE(t.DBEdit5->Enabled());
      EXPECT_TRUE(t.DBEdit6->Enabled());  // the corresponding rate of an exempt ICMS row
      t.ZoruzoDBRadioGroup2->SetItemIndex(0);
      q->FieldByName("ALIQUOTA")->SetAsFloat(7);
      t.DBEdit5Change(t.DBEdit5);
      t.B_GravaClick(t.B_Grava);
    });
    Clica(e.b_modifica_trib);
    EXPECT_EQ(Committed("select aliquota::int || ':' || imposto_debitado from kovra_fis.tributacao_saida where id_tributacao_saida = 82001"),
              "7:77.70");
    // a tax that is no outbound tax of the country is refused and nothing is written
    dialogs.OnModal("F_NotasFiscaisTributacaoDetalhe", [&e, this](TForm &form) {
      auto &t = static_cast<TF_NotasFiscaisTributacaoDetalhe &>(form);
      TQuery *q = e.Q_Tributacao_Saida;
      q->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(6101);
      q->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(20);
      // Two answers in the order they are asked for: the refusal of the tax during the save, then
      // the question about changed data when the form is closed, answered with no so that the new
      // row is dropped.
      dialogs.Answer(mrOk, "Tipo imposto inválido !");
      dialogs.Answer(mrNo, "Dados alterados");
      // Run through Application->Invoke and not directly, because here the refusal must not come
      // out as an exception to this lambda: the checks below need the form still open after the
      // failed save.
      Application->Invoke(&t, [&t] { t.B_GravaClick(t.B_Grava); });
      EXPECT_EQ(form.ModalResult(), mrNone);
      // on the tax at fault
      EXPECT_EQ(t.ActiveControl(), t.DBEdit3);
      t.Close();
    });
    Clica(e.b_adiciona_trib);
    // deleting asks first
    ASSERT_TRUE(e.Q_Tributacao_Saida->Locate("CODIGO_TIPO_IMPOSTO", 1));
    // The deletion asks first, so the answer is queued ahead of the click.
    dialogs.Answer(mrYes);
    Clica(e.b_exclui_trib);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The IPI row alone is left: the ICMS row was deleted and the refused tax never arrived.
  EXPECT_EQ(Committed("select string_agg(codigo_tipo_imposto || ':' || aliquota::int || ':' || imposto_debitado, ',')"
                      " from kovra_fis.tributacao_saida where sequencial_nota_saida = 82001"),
            "2:5:12.00");
  // closing had the database validate the note: the typed IPI is not its base by its rate
  EXPECT_EQ(Committed("select descricao from kovra_mat.nota_saida_divergencia where sequencial_nota_saida = 82001"),
            "Valor do imposto IPI difere da base pela alíquota.");
}

TEST_F(NotasFiscaisDetalhe, TheDatabaseIcmsAndTheRevenueNatureRuleAsTheItemFormsAskForThem) {
  Edita(2, 8201, [](TF_NotasFiscaisDetalhe &e) {
    // 1000 of goods on a note of 2000 with 100 of discounts and 50 of expenses, 12 % reduced by 10 %
    double aliquota = 12, reducao = 10, base = 0, desconto = 0, despesas = 0, valor = 0;
    // The goods are half of the note, so they carry half of its 100 discount and 50 of expenses:
    // 50 and 25. The base is 1000 - 50 + 25 = 975, less 10 % is 877.50, and 12 % of it is 105.30.
    // The last five variables are results the call writes.
    e.CalculoIcms(100, 1000, 2000, 50, 0, 0, 1, true, true, aliquota, reducao, base, desconto, despesas, valor);
    EXPECT_DOUBLE_EQ(desconto, 50);
    EXPECT_DOUBLE_EQ(despesas, 25);
    EXPECT_DOUBLE_EQ(base, 877.5);
    EXPECT_DOUBLE_EQ(valor, 105.3);
    // the base kept as typed, the value alone worked out
    base = 500;
    // With the first flag false the base stays at 500 and the reduction is not applied to it
    // again: 12 % of 500 is 60.
    e.CalculoIcms(100, 1000, 2000, 50, 0, 0, 1, false, true, aliquota, reducao, base, desconto, despesas, valor);
    EXPECT_DOUBLE_EQ(base, 500);
    EXPECT_DOUBLE_EQ(valor, 60);
    // Of the situations tried, 06 and 07 answer "O" and the others "N", the empty one included, so
    // an item without a situation is not held up.
    struct {
      const char *situacao, *resposta;
    } casos[] = {{"", "N"}, {"01", "N"}, {"06", "O"}, {"07", "O"}, {"99", "N"}};
    for (const auto &c : casos) EXPECT_EQ(e.obrigaNaturezaReceitaNTributada(c.situacao), c.resposta) << c.situacao;
  });
  // The procedure is renamed to see that its absence ends in an error naming it, and not in a
  // value of 0 that would pass for a result.
  db.Exec("alter function kovra_mat.\"pkg_nota_entrada.calculoicms\" rename to \"pkg_nota_entrada.calculoicms_fora\"");
  delete F_NotasFiscais;
  F_NotasFiscais = nullptr;
  Edita(2, 8201, [](TF_NotasFiscaisDetalhe &e) {
    double a = 12, r = 0, b = 0, d = 0, x = 0, v = 0;
    try {
      e.CalculoIcms(0, 100, 100, 0, 0, 0, 1, true, true, a, r, b, d, x, v);
      ADD_FAILURE() << "worked out without its procedure";
    } catch (const std::exception &erro) {
      EXPECT_TRUE(QString::fromUtf8(erro.what()).contains("KOVRA_MAT.PKG_NOTA_ENTRADA.CALCULOICMS")) << erro.what();
    }
  });
}

// One cattle item lives in two tables: kovra_pec.item_nota_devolucao and its pair in
// kovra_mat.item_nota_servico. Both are read after the save, since a change reaching one of them
// alone would make the note contradict itself.
TEST_F(NotasFiscaisDetalhe, ACattleItemChangesItsPairedStandAloneItemAndNeedsTheRightForItsValues) {
  Edita(2, 8203, [this](TF_NotasFiscaisDetalhe &e) {
    dialogs.OnModal("F_NotasFiscaisGadoItensDetalhe", [this, &e](TForm &form) {
      auto &g = static_cast<TF_NotasFiscaisGadoItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Gado;
      EXPECT_TRUE(g.DBEdit5->Enabled());
      i->FieldByName("DESCRICAO")->SetAsString("BOI MAGRO PARA RECRIA");
      i->FieldByName("QUANTIDADE")->SetAsFloat(8);
      // Leaving the quantity works out the total: 8 head for 20000.00 is 2500.00 each.
      g.DBEdit5Exit(g.DBEdit5);
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_TOTAL")->AsFloat(), 20000);
      // a CFOP inside the state for a recipient of another state, then one that does not exist
      e.valida_cfop = 1;
      // Three codes in turn: 5101 exists but is for the same state, 1102 is not on file, 6101 is
      // accepted. Each refusal ends in EAbort and leaves the form open for the next attempt.
      i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(5101);
      dialogs.Answer(mrOk, "pois não é Fora do Estado!");
      EXPECT_THROW(g.DBEdit2Exit(g.DBEdit2), EAbort);
      i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(1102);
      dialogs.Answer(mrOk, "Natureza de Operação inexistente !");
      EXPECT_THROW(g.DBEdit2Exit(g.DBEdit2), EAbort);
      i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(6101);
      g.DBEdit2Exit(g.DBEdit2);
      Grab(&g, "gado-detalhe");
      g.B_GravaClick(g.B_Grava);
    });
    Clica(e.b_modifica_gado);
    EXPECT_EQ(e.Q_Item_Gado->FieldByName("DESCRICAO")->AsString(), "BOI MAGRO PARA RECRIA");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select descricao || '/' || quantidade::int || '/' || valor_total from kovra_pec.item_nota_devolucao"
                      " where id_item_nota_devolucao = 82001"),
            "BOI MAGRO PARA RECRIA/8/20000.00");
  // The pair has the key 82003 and takes the description, the quantity and also the CFOP.
  EXPECT_EQ(Committed("select descricao || '/' || quantidade::int || '/' || codigo_natureza_operacao::int"
                      " from kovra_mat.item_nota_servico where sequencial_item_nota_servico = 82003"),
            "BOI MAGRO PARA RECRIA/8/6101");

  // without the value right, quantity and price are locked and the total stays
  db.Exec("update kovra_rh.funcionario set alterar_valor_nota = 0 where username = 'FATURISTA'");
  delete F_NotasFiscais;
  F_NotasFiscais = nullptr;
  Edita(2, 8203, [this](TF_NotasFiscaisDetalhe &e) {
    dialogs.OnModal("F_NotasFiscaisGadoItensDetalhe", [&e](TForm &form) {
      auto &g = static_cast<TF_NotasFiscaisGadoItensDetalhe &>(form);
      EXPECT_FALSE(g.DBEdit5->Enabled());
      EXPECT_TRUE(g.DBEdit3->ReadOnly());
      // Written straight into the field, past the closed edit. Even then leaving the quantity does
      // not touch the total: it stays at 20000.00 and does not become 3 times 2500.00.
      e.Q_Item_Gado->FieldByName("QUANTIDADE")->SetAsFloat(3);
      g.DBEdit5Exit(g.DBEdit5);
      EXPECT_DOUBLE_EQ(e.Q_Item_Gado->FieldByName("VALOR_TOTAL")->AsFloat(), 20000);
      // The item's edit is dropped and a result set, so the form ends without asking about the
      // changed quantity.
      g.Cancela();
      e.Q_Item_Gado->Cancel();
      g.SetModalResult(mrCancel);
    });
    // the grid's popup "Modifica" (Enter) opens it as its button does
    TMenuItem *modifica = e.DBGridGado->PopupMenu()->Items()->Items(0);
    EXPECT_EQ(modifica->Caption(), "Modifica");
    Application->Invoke(modifica, [modifica] { modifica->Click(); });
  });
}

TEST(NotasFiscaisItemRegras, WeighingsTotalsAndSituationChanges) {
  // batches of 10.000 and 15.500 kg; three unit batches
  EXPECT_EQ(RecusaPesagens(false, 2, 25.5, 25.5), "");
  EXPECT_EQ(RecusaPesagens(false, 2, 25.5, 25.49),
            "O total de pesagens ( 25,500 ), não confere com a quantidade do item ( 25,490 ) !");
  EXPECT_EQ(RecusaPesagens(true, 3, 0, 3), "");
  EXPECT_EQ(RecusaPesagens(true, 3, 0, 4), "O total de pesagens ( 3 ), não confere com a quantidade do item ( 4 ) !");
  // 12.5 kg at 10.00 less 10 % for a plant; 3 units elsewhere
  EXPECT_DOUBLE_EQ(ValorTotalItemFaturado(true, 3, 12.5, 10, 10), 112.5);
  EXPECT_DOUBLE_EQ(ValorTotalItemFaturado(false, 3, 12.5, 10, 10), 27);
  // Going from an ordinary to a single-phase situation, or back, is refused. Between single-phase
  // ones 053 may become 061, but 015 can neither be left for 053 nor reached from 002.
  struct {
    const char *de, *para;
    bool recusa;
  } trocas[] = {{"000", "020", false}, {"000", "015", true}, {"053", "000", true},
                {"053", "061", false}, {"015", "053", true}, {"002", "015", true}};
  for (const auto &t : trocas) EXPECT_EQ(!RecusaTrocaSituacaoICMS(t.de, t.para).isEmpty(), t.recusa) << t.de << t.para;
  // 12 % of 1000.00 is 120.00, and half of it is deferred.
  EXPECT_DOUBLE_EQ(ValorIcmsItem(12, 1000, 50), 60);
  bool valido = false;
  // 18 % of the ST base of 1200.00 is 216.00, less the item's own 12 % of 1000.00 leaves 96.00.
  // Without an ST rate, as in the call below, valido comes back false and the value is not to be
  // used.
  EXPECT_DOUBLE_EQ(ValorIcmsSt(18, 1200, 12, 1000, 0, valido), 96);
  EXPECT_TRUE(valido);
  ValorIcmsSt(0, 1200, 12, 1000, 0, valido);
  EXPECT_FALSE(valido);
  // Operations beginning with 6 or 7 carry the rate difference, those inside the state do not, and
  // an empty code counts as none.
  EXPECT_FALSE(OperacaoComDifal("5102"));
  EXPECT_TRUE(OperacaoComDifal("6102"));
  EXPECT_TRUE(OperacaoComDifal("7101"));
  EXPECT_FALSE(OperacaoComDifal(""));
}

TEST(NotasFiscaisItemRegras, DifalByRecipientAndGroupForm) {
  // base 1000.00, ICMS 12 % = 120.00, internal rate 18, fund 2
  const auto entrada = [](bool naoContribuinte, const char *forma, double partilha) {
    TEntradaDifalItem e;
    e.naoContribuinte = naoContribuinte;
    e.indicador = 1;
    e.consumidorFinal = true;
    e.forma = forma;
    e.aliquotaIcms = 12;
    e.valorIcms = 120;
    e.baseIcms = e.valorTotal = 1000;
    e.aliquotaDestino = 18;
    e.pobreza = 2;
    e.partilhaNula = partilha < 0;
    e.partilha = partilha;
    return e;
  };
  // The single base gives 18 - 12 = 6 % of 1000.00, so 60.00; at a share of 40 % it splits into
  // 24.00 and 36.00. The double base is 1000 - 120 = 880 over 1 - 0.18 - 0.02, so 1100.00. A buyer
  // who is no taxpayer gets "U" even where the group says "N"; a taxpayer without a form gets
  // zeros and the notice.
  struct {
    TEntradaDifalItem e;
    double base, destino, remetente, pobreza;
    const char *forma;
    bool aviso;
  } casos[] = {
      {entrada(true, "N", -1), 1000, 60, 0, 20, "U", false},  // a non-taxpayer, share empty: 100
      {entrada(true, "N", 40), 1000, 24, 36, 20, "U", false},
      {entrada(false, "U", 100), 1000, 60, 0, 20, "U", false},
      {entrada(false, "D", 100), 1100, 80, 0, 20, "D", false},
      {entrada(false, "N", 100), 0, 0, 0, 0, "N", true},
      {entrada(false, "", 100), 0, 0, 0, 0, "N", true},
  };
  for (const auto &c : casos) {
    const TDifalItem r = CalculaDifalItem(c.e);
    EXPECT_DOUBLE_EQ(r.baseDestino, c.base) << c.e.forma.toStdString();
    EXPECT_DOUBLE_EQ(r.valorDestino, c.destino) << c.e.forma.toStdString();
    EXPECT_DOUBLE_EQ(r.valorRemetente, c.remetente) << c.e.forma.toStdString();
    EXPECT_DOUBLE_EQ(r.valorPobreza, c.pobreza) << c.e.forma.toStdString();
    EXPECT_EQ(r.forma, c.forma);
    EXPECT_EQ(r.semDifalPorGrupo, c.aviso);
    EXPECT_TRUE(r.recusa.isEmpty());
  }
  // a reduced destination base lowers the difference, not the fund's base
  TEntradaDifalItem reduzida = entrada(true, "N", 100);
  reduzida.reducaoDestino = 10;
  const TDifalItem r = CalculaDifalItem(reduzida);
  EXPECT_DOUBLE_EQ(r.baseDestino, 1000);
  EXPECT_DOUBLE_EQ(r.valorDestino, 42);  // 18 % of 900 less 120
  EXPECT_DOUBLE_EQ(r.valorPobreza, 20);
  // no internal or inter-state rate: nothing computed, form 'N'
  for (double interna : {0.0, 18.0}) {
    TEntradaDifalItem e = entrada(true, "U", 100);
    e.aliquotaDestino = interna;
    e.aliquotaIcms = interna == 0 ? 12 : 0;
    const TDifalItem z = CalculaDifalItem(e);
    EXPECT_FALSE(z.calculou);
    EXPECT_EQ(z.forma, "N");
    EXPECT_DOUBLE_EQ(z.valorDestino + z.valorRemetente + z.valorPobreza, 0);
  }
  // internal plus fund at 100 % grosses up by the internal rate alone; an internal rate of
  // 100 % leaves no divisor and is refused
  TEntradaDifalItem alta = entrada(false, "D", 100);
  alta.aliquotaDestino = 95;
  alta.pobreza = 10;
  EXPECT_DOUBLE_EQ(CalculaDifalItem(alta).baseDestino, 17600);
  alta.aliquotaDestino = 100;
  EXPECT_EQ(CalculaDifalItem(alta).recusa, "A alíquota interna da UF de destino (100,00%) deve ser menor que 100%.");
}

TEST(NotasFiscaisItemRegras, ReliefByBillingMethod) {
  // price 1000.00, base 900.00, relief 10 %, reduction 20 %
  const auto entrada = [](const char *metodo, int tipo, bool beneficio, int r33) {
    TEntradaDesoneracaoItem e;
    e.metodo = metodo;
    e.tipoTributacao = tipo;
    e.beneficio = beneficio;
    e.resolucao33 = r33;
    e.aliquota = 10;
    e.preco = 1000;
    e.base = 900;
    e.reducao = 20;
    return e;
  };
  using A = TDesoneracaoItem;
  // Two formulas are at work. On the price, 1000 over 0.9 times 0.1 is 111.11; on the base, 10 %
  // of 900 is 90.00. METODO_E uses the first and needs the resolution, METODO_M uses the second
  // without it, and a method that is not known leaves the item alone.
  struct {
    TEntradaDesoneracaoItem e;
    A::Acao acao;
    double valor;
    int motivo;
    bool codigo;
  } casos[] = {
      {entrada("METODO_E", 2, true, 0), A::Mantem, 0, 0, false},  // keeps its earlier value
      {entrada("METODO_E", 2, true, 1), A::Define, 1000 / 0.9 * 0.1, 9, true},
      {entrada("METODO_E", 2, false, 1), A::Limpa, 0, 0, false},
      {entrada("METODO_M", 2, true, 0), A::Define, 90, 9, false},
      {entrada("METODO_M", 1, true, 0), A::Define, 90, 9, false},
      {entrada("METODO_O", 2, true, 1), A::Define, 1000 / 0.9 * 0.1, 9, true},
      {entrada("METODO_X", 2, true, 1), A::Mantem, 0, 0, false},
  };
  for (const auto &c : casos) {
    // With Mantem the result's valor is 0 although the item keeps what it has, so a caller must
    // look at acao before writing valor.
    const A r = CalculaDesoneracaoItem(c.e, 55);
    EXPECT_EQ(r.acao, c.acao) << c.e.metodo.toStdString() << c.e.tipoTributacao;
    EXPECT_NEAR(r.valor, c.valor, 1e-9) << c.e.metodo.toStdString();
    EXPECT_EQ(r.motivo, c.motivo) << c.e.metodo.toStdString();
    EXPECT_EQ(r.codigo, c.codigo) << c.e.metodo.toStdString();
  }
  // taxed with resolution 33: the deferral's price formula, or the reduction's without deferral
  TEntradaDesoneracaoItem t = entrada("METODO_E", 1, true, 1);
  // With deferral the price formula gives 111.11. Without it, and with a reduction type, the rate
  // is first cut by the reduction of 20 %: 0.92 times 1111.11 less 1000 is 22.22.
  t.diferimento = 1;
  EXPECT_NEAR(CalculaDesoneracaoItem(t, 0).valor, 1000 / 0.9 * 0.1, 1e-9);
  t.diferimento = 0;
  t.tipoReducao = 1;
  EXPECT_NEAR(CalculaDesoneracaoItem(t, 0).valor, (1 - 0.1 * 0.8) * 1000 / 0.9 - 1000, 1e-9);
  // SUFRAMA first under METODO_M and METODO_H: the base formula, 7, or 8 for a public body without it
  TEntradaDesoneracaoItem s = entrada("METODO_H", 2, true, 1);
  s.suframa = s.suframaAplica = true;
  EXPECT_EQ(CalculaDesoneracaoItem(s, 0).motivo, 7);
  s.suframa = false;
  // The public body is tried with the registration switched off again, because the registration
  // would come first and give reason 7.
  s.orgaoPublico = true;
  EXPECT_EQ(CalculaDesoneracaoItem(s, 0).motivo, 8);
  EXPECT_DOUBLE_EQ(CalculaDesoneracaoItem(s, 0).valor, 90);
  // METODO_O with a SUFRAMA registration does nothing at all
  TEntradaDesoneracaoItem o = entrada("METODO_O", 2, true, 1);
  o.suframa = true;
  EXPECT_EQ(CalculaDesoneracaoItem(o, 0).acao, A::Mantem);
  // a relief rate of 100 % leaves the price formula no divisor
  TEntradaDesoneracaoItem cem = entrada("METODO_E", 2, true, 1);
  // The divisor is 1 less the relief rate, so 100 % makes it 0. The same rate passes under
  // METODO_M below, where the base is just multiplied.
  cem.aliquota = 100;
  EXPECT_EQ(CalculaDesoneracaoItem(cem, 0).recusa, "A alíquota de desoneração do ICMS (100,00%) deve ser menor que 100%.");
  cem.metodo = "METODO_M";
  cem.resolucao33 = 0;
  EXPECT_TRUE(CalculaDesoneracaoItem(cem, 0).recusa.isEmpty());  // the base formula does not divide
}

TEST(NotasFiscaisItemRegras, StandAloneReliefOneRuleForEveryMethod) {
  TEntradaDesoneracaoAvulsa e;
  e.exigeBeneficio = e.beneficio = true;
  e.aliquota = 12.345;
  e.valorTotal = 100;
  e.baseValor = 1000;
  // without resolution 33 (or under SUFRAMA) the rate on the total, halves to even, no reason
  TDesoneracaoItem r = CalculaDesoneracaoAvulsa(e);
  EXPECT_EQ(r.acao, TDesoneracaoItem::Define);
  // 12.345 % of 100.00 lies on a half and goes to the even 12.34, not to 12.35. Where the company
  // requires a benefit the item must hold one; without the requirement nothing is worked out, as
  // the next check shows.
  EXPECT_DOUBLE_EQ(r.valor, 12.34);
  EXPECT_EQ(r.motivo, 0);
  e.exigeBeneficio = false;
  EXPECT_EQ(CalculaDesoneracaoAvulsa(e).acao, TDesoneracaoItem::Mantem);
  // with it, exempt: the price formula on the base value, reason 9
  e.exigeBeneficio = true;
  e.resolucao33 = 1;
  e.tipoTributacao = 2;
  e.aliquota = 10;
  r = CalculaDesoneracaoAvulsa(e);
  // The price formula takes baseValor, 1000, and not the total of 100: 1000 over 0.9 times 0.1 is
  // 111.11.
  EXPECT_NEAR(r.valor, 1000 / 0.9 * 0.1, 1e-9);
  EXPECT_EQ(r.motivo, 9);
  // taxed without deferral nor reduction type: 0 and the reason cleared
  e.tipoTributacao = 1;
  EXPECT_EQ(CalculaDesoneracaoAvulsa(e).acao, TDesoneracaoItem::Limpa);
  // nothing for an item without a total
  e.valorTotal = 0;
  // Mantem and not Limpa: an item without a total keeps the relief it had.
  EXPECT_EQ(CalculaDesoneracaoAvulsa(e).acao, TDesoneracaoItem::Mantem);
}

TEST_F(NotasFiscaisDetalhe, TheEntryTaxRulesGiveTheDifalFormTheMostSpecificFirst) {
  const QDate hoje = CurrentDate();
  // All arguments but the fiscal classification and the date stay fixed, so a different answer
  // comes from one of those two or from the rows changed in between.
  const auto forma = [&](double classificacao, const QDate &data) {
    return RetornaFormaCalculoDifal("000", "GO", "MT", 80001, 101, 7, 1, 2, classificacao, 2202, data);
  };
  // no rule speaks for a supplier not on file: single base; a supplier without a form gives none
  EXPECT_EQ(RetornaFormaCalculoDifal("000", "GO", "MT", 99999, 0, 7, 0, 0, 0, 2202, hoje), "U");
  db.Exec("update kovra_mat.fornecedor set forma_calculo_difal = null where codigo_fornecedor = 80001");
  EXPECT_EQ(forma(0, hoje), "");
  db.Exec("update kovra_mat.fornecedor set forma_calculo_difal = 'D' where codigo_fornecedor = 80001");
  EXPECT_EQ(forma(0, hoje), "D");
  // The supplier still says "D". The material's classification, flagged as an exception, says "U"
  // and goes before the supplier.
  db.Exec("update kovra_fis.classificacao_fiscal set forma_calculo_difal = 'U', possui_excecao_regra_difal = 1"
          " where id_classificacao_fiscal = 2");
  db.Exec("update kovra_mat.material set id_classificacao_fiscal = 2 where codigo_material = 101");
  EXPECT_EQ(forma(0, hoje), "U");
  // the rules count only with entry taxes worked out automatically
  db.Exec("insert into kovra_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada,"
          " uf_origem, uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal,"
          " data_inicial, data_final, codigo_situacao_tributaria, difal_forma_calculo) values"
          " (1, 7, 'GO', 'MT', 0, 0, 0, null, null, null, 'D'),"
          " (2, 7, 'GO', 'MT', 1, 0, 0, current_date - 10, current_date - 1, null, 'U'),"
          " (3, 7, 'GO', 'MT', 0, 2, 0, null, null, '060', 'U'),"
          " (4, 7, 'GO', 'MT', 1, 2, 5, null, null, '000', 'U')");
  // Still the classification's answer, as the rules are on file but not switched on until the
  // update below.
  EXPECT_EQ(forma(0, hoje), "U");
  db.Exec("update kovra.config_kovra set inicio_imposto_entrada_auto = '01/2026', ativa_nota_entrada_unificada = 1");
  // rule 4 needs classification 5 (0 matches any), rule 2 ended yesterday, rule 3 is of another situation
  EXPECT_EQ(forma(0, hoje), "U");
  EXPECT_EQ(forma(9, hoje), "D");
  EXPECT_EQ(forma(9, hoje.addDays(-2)), "U");
  // the database's rate difference, base and value
  EXPECT_DOUBLE_EQ(CalculaDiferencialAliquota(12, 18), 6);
  // Single base: 1000.00 as it is, and 6 % of it is 60.00. Double base: 880 over 0.82 is 1073.17,
  // and 18 % of that less 120.00 is 73.17. With the sixth argument at 1 the base passed last is
  // kept as typed.
  EXPECT_DOUBLE_EQ(CalculaBaseDifal("U", 1000, 6, 12, 18, 0, 0), 1000);
  EXPECT_DOUBLE_EQ(CalculaValorDifal("U", 1000, 6, 12, 18, 1000), 60);
  EXPECT_DOUBLE_EQ(CalculaBaseDifal("D", 1000, 6, 12, 18, 1, 1234.5), 1234.5);
  EXPECT_DOUBLE_EQ(CalculaBaseDifal("D", 1000, 6, 12, 18, 0, 0), 1073.17);
  EXPECT_DOUBLE_EQ(CalculaValorDifal("D", 1000, 6, 12, 18, 1073.17), 73.17);
}

TEST_F(NotasFiscaisDetalhe, AnInvoicedItemMovedToAnotherStateTakesItsDifalAndIsSaved) {
  // a recipient that pays no ICMS: the single base
  db.Exec("insert into kovra_ven.entidade (id_entidade, tipo_entidade, rg_inscricao, nao_contribuinte_icms)"
          " values (82001, 'F', 'ISENTO', 1)");
  db.Exec("update kovra_fin.cliente set id_entidade = 82001 where codigo_cliente = 22001");
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    ASSERT_TRUE(e.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", 82002));
    dialogs.OnModal("F_NotasFiscaisFaturamentoItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisFaturamentoItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Saida;
      i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(6102);
      // The tab of the rate difference follows the CFOP when the field is left. 6102 is an
      // interstate operation, so the tab has to be there before it can be made the active page.
      f.NaturezaExit();
      ASSERT_TRUE(f.TabDifal->TabVisible());
      f.PageControl1->SetActivePage(f.TabDifal);
      // 600.00 at 12 % = 72.00; internal 18 %, fund 2 %, 40 % to the destination
      i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->SetAsFloat(18);
      i->FieldByName("PERCENTUAL_COMBATE_POBREZA")->SetAsFloat(2);
      i->FieldByName("PERCENTUAL_ICMS_INTER_PART")->SetAsFloat(40);
      Clica(f.Difal.calcular);
      // The difference of 6 % on 600.00 is 36.00; 40 % of it is 14.40 and the rest 21.60.
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->AsFloat(), 14.4);
      EXPECT_NEAR(i->FieldByName("VALOR_ICMS_INTER_UF_REM")->AsFloat(), 21.6, 1e-9);
      // computed values are recomputed only when the clerk says so
      i->FieldByName("PERCENTUAL_ICMS_INTER_PART")->SetAsFloat(100);
      // The new share is already in the field, but after a no the amounts keep following the old
      // one. A yes gives the whole 36.00 to the destination.
      dialogs.Answer(mrNo, "Deseja recalcular o DIFAL?");
      Clica(f.Difal.calcular);
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->AsFloat(), 14.4);
      dialogs.Answer(mrYes, "Deseja recalcular o DIFAL?");
      Clica(f.Difal.calcular);
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->AsFloat(), 36);
      Grab(&f, "faturamento-item-difal");
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_faturamento);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // 12.00 is the fund's 2 % of 600.00. The sender's part is back to 0.00 because the last
  // calculation was made with a share of 100 %.
  EXPECT_EQ(Committed("select codigo_natureza_operacao::int || '/' || base_calculo_icms_uf_destino || '/' ||"
                      " valor_icms_inter_uf_destino || '/' || valor_icms_inter_uf_rem || '/' || valor_combate_pobreza"
                      " || '/' || forma_calculo_difal || '/' || aliquota_icms_inter::float8"
                      " from kovra_ven.item_saida_produto where id_item_saida_produto = 82002"),
            "6102/600.00/36.00/0.00/12.00/U/12");
  // The summary by operation is worked out again with the save, so the item's new CFOP has a tax
  // row of its own.
  EXPECT_EQ(Committed("select count(*) from kovra_fis.tributacao_saida where sequencial_nota_saida = 82001"
                      " and codigo_natureza_operacao = 6102"),
            "1");
}

TEST_F(NotasFiscaisDetalhe, AnInvoicedItemIsRetaxedAsTypedAndSavedWithItsTaxRows) {
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    ASSERT_TRUE(e.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", 82001));
    dialogs.OnModal("F_NotasFiscaisFaturamentoItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisFaturamentoItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Saida;
      EXPECT_FALSE(f.DBEditQuantidade->Enabled());
      EXPECT_TRUE(f.TabDifal->TabVisible());  // 6101
      // a CFOP inside the state for a recipient of another state, refused; the tab follows it
      e.valida_cfop = 1;
      i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(5101);
      dialogs.Answer(mrOk, "pois não é Fora do Estado!");
      // The code is refused, yet the tab has already followed it and is hidden. The clerk still
      // has the wrong code in the field at this point.
      EXPECT_THROW(f.NaturezaExit(), EAbort);
      EXPECT_FALSE(f.TabDifal->TabVisible());
      // back to the value it had: nothing is checked, the tab stays as it was
      i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(6101);
      f.NaturezaExit();
      EXPECT_FALSE(f.TabDifal->TabVisible());
      // Called directly because leaving the field with its old value skipped everything, the tab
      // included, and the item is interstate again.
      f.habilitarDIFAL();
      // a single-phase situation for a taxed item is refused
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("015");
      dialogs.Answer(mrOk, "NÃO é de Tributação Monofásica");
      // From 000 to 015 would turn an ordinarily taxed item into a single-phase one. The old
      // situation is put back and left properly before going on.
      EXPECT_THROW(f.SituacaoExit(), EAbort);
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("000");
      f.SituacaoExit();
      // 7 % of the 510.00 base
      i->FieldByName("ALIQUOTA_ICMS_NFE")->SetAsFloat(7);
      f.calculaICMS();
      // 510.00 at 7 % is 35.70; the item had 61.20 at 12 %, which the history shows as the earlier
      // value further down.
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 35.7);
      // the weighings match the 25.5 kg until the quantity is not theirs
      f.Verifica_Pesagens();
      Grab(&f, "faturamento-item-detalhe");
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_faturamento);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select aliquota_icms_nfe::int || '/' || valor_icms_nfe from kovra_ven.item_saida_produto"
                      " where id_item_saida_produto = 82001"),
            "7/35.70");
  // the browser's history of the note shows what the item's save changed
  TF_NotasFiscais &n = Navegador(2, 8201);
  n.MainTable->Locate("SEQUENCIAL_NOTA_SAIDA", 82001);
  ASSERT_TRUE(n.btnHistorico->Enabled());
  dialogs.OnModal("F_HistoricoAlteracaoNFSaida", [](TForm &form) {
    auto &h = static_cast<TF_HistoricoAlteracaoNFSaida &>(form);
    ASSERT_TRUE(h.Q_Historico->Locate("NOME_CAMPO", "VALOR_ICMS_NFE"));
    EXPECT_EQ(h.Q_Historico->FieldByName("NOME_TABELA")->AsString(), "KOVRA_VEN.ITEM_SAIDA_PRODUTO");
    // Earlier and new value joined in one text, so a row with the two exchanged would fail.
    EXPECT_EQ(h.Q_Historico->FieldByName("VALOR_ANTERIOR")->AsString() + " > " +
                  h.Q_Historico->FieldByName("VALOR_NOVO")->AsString(),
              "61.20 > 35.70");
    EXPECT_TRUE(h.Q_Historico->Locate("NOME_CAMPO", "ALIQUOTA_ICMS_NFE"));
    Grab(&h, "historico-item-faturado");
  });
  Clica(n.btnHistorico);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotasFiscaisDetalhe, AStandAloneItemTotalsItsWeightDiscountAndIpiAndIsSavedRetaxed) {
  Edita(2, 8202, [this](TF_NotasFiscaisDetalhe &e) {
    dialogs.OnModal("F_NotasFiscaisAvulsasItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisAvulsasItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Servico;
      // the item's kind by its name (the demo's 'S')
      EXPECT_EQ(f.DBEditTipo->Text(), "Serviço");
      // 12.345 kg at 3.00 is 37.035, cut to 37.04 half up; 10 % off it, unrounded
      i->FieldByName("CODIGO_UNIDADE_MEDIDA")->SetAsString("KG");
      // Leaving the unit comes before the amounts, since the unit decides whether the total is
      // built from the weight, as for KG, or from the quantity, as for UN below.
      f.UnidadeExit();
      i->FieldByName("PESO")->SetAsFloat(12.345);
      i->FieldByName("VALOR_UNITARIO")->SetAsFloat(3);
      i->FieldByName("DESCONTO_PERCENTUAL")->SetAsFloat(10);
      // An amount of 5 beside a percentage of 10: the percentage wins and the amount is ignored.
      // It comes into play in the next block, once the percentage is 0.
      i->FieldByName("DESCONTO_VALOR")->SetAsFloat(5);
      f.Valor_Total();
      EXPECT_NEAR(i->FieldByName("VALOR_TOTAL")->AsFloat(), 33.336, 1e-9);
      // 2 units at 100.00: the amount of discount when there is no percentage, IPI 0 keeps its value
      i->FieldByName("CODIGO_UNIDADE_MEDIDA")->SetAsString("UN");
      i->FieldByName("QUANTIDADE")->SetAsFloat(2);
      i->FieldByName("VALOR_UNITARIO")->SetAsFloat(100);
      i->FieldByName("DESCONTO_PERCENTUAL")->SetAsFloat(0);
      i->FieldByName("IPI")->SetAsFloat(0);
      i->FieldByName("IPI_VALOR")->SetAsFloat(3);
      f.Valor_Total();
      // 2 times 100.00 less the 5.00 is 195.00. The IPI is not added to this total, neither the
      // typed 3.00 nor the one worked out next.
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_TOTAL")->AsFloat(), 195);
      EXPECT_DOUBLE_EQ(i->FieldByName("IPI_VALOR")->AsFloat(), 3);
      i->FieldByName("IPI")->SetAsFloat(5);
      f.Valor_Total();
      // 5 % of the 200.00 before the discount. On the discounted 195.00 it would be 9.75.
      EXPECT_DOUBLE_EQ(i->FieldByName("IPI_VALOR")->AsFloat(), 10);
      // ICMS at 7 % of the 80.00 base; a situation not in the table only warns
      i->FieldByName("ALIQUOTA_ICMS_NFE")->SetAsFloat(7);
      f.calculaICMS();
      // The base is still 80.00 although the total is 195.00 by now: changing the amounts does not
      // move the ICMS base.
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 5.6);
      i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString("XX");
      dialogs.Answer(mrOk, "É necessário informar a situação tributária do IPI!");
      // Called without EXPECT_THROW: the message is shown, but the clerk may go on. A valid
      // situation is put back before the save.
      f.SituacaoIpiExit();
      i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString("53");
      // the CFOP is checked even unchanged
      e.valida_cfop = 1;
      f.NaturezaExit();
      Grab(&f, "avulsa-item-detalhe");
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_avulsa);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select valor_total || '/' || ipi_valor || '/' || valor_icms_nfe from kovra_mat.item_nota_servico"
                      " where sequencial_item_nota_servico = 82001"),
            "195.00/10.00/5.60");
}

// An invoiced item refused at its save puts the clerk on the field at fault, the NCM on the
// item's own NCM field, where the clerk corrects it.
TEST_F(NotasFiscaisDetalhe, AnInvoicedItemRefusedAtItsSaveGoesBackToTheFieldAtFault) {
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    ASSERT_TRUE(e.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", 82001));
    dialogs.OnModal("F_NotasFiscaisFaturamentoItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisFaturamentoItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Saida;
      EXPECT_EQ(f.DBEditNCM->Text(), i->FieldByName("CODIGO_NCM")->AsString());
      // each under a situation that opens its field: 051 defers, 010 has ST
      const struct {
        const char *situacao, *coluna;
        QVariant valor;
        TDBEdit *campo;
        const char *recusa;
      } casos[] = {
          {nullptr, "CODIGO_NCM", "9999.99.99", f.DBEditNCM, "NCM desconhecido!"},
          {"051", "ICMS_DIFERIDO", 100.01, f.DBEditDiferido, "não pode ser maior 100%"},
          {"010", "VALOR_ICMS_ST", -1, f.DBEditValorSt, "ICMS-ST não pode ser negativo"},
      };
      for (const auto &c : casos) {
        if (c.situacao) {
          i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(c.situacao);
          f.SituacaoExit();
          // A disabled control cannot take the focus, so the check on the active control below
          // would mean nothing if the situation had not opened the field.
          ASSERT_TRUE(c.campo->Enabled()) << c.coluna;
        }
        const QVariant antes = i->FieldByName(c.coluna)->Value();
        // The focus is first put on the CFOP. If it is on the field at fault afterwards, the
        // refused save has moved it there.
        f.DBEditNatureza->SetFocus();
        i->FieldByName(c.coluna)->SetValue(c.valor);
        dialogs.Answer(mrOk, c.recusa);
        EXPECT_THROW(f.B_GravaClick(f.B_Grava), EAbort) << c.coluna;
        EXPECT_EQ(f.ActiveControl(), c.campo) << c.coluna;
        // The good value goes back, or the next case would be refused for this one's fault.
        i->FieldByName(c.coluna)->SetValue(antes);
      }
      // the NCM typed with dots is the catalogue's
      f.DBEditNCM->SetFocus();
      i->FieldByName("CODIGO_NCM")->SetAsString("0201.20.90");
      Grab(&f, "faturamento-item-ncm");
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_faturamento);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select codigo_ncm from kovra_ven.item_saida_produto where id_item_saida_produto = 82001"),
            "0201.20.90");
}

// A stand-alone item refused at its save for its CFOP or its NCM puts the clerk back on that
// field, and nothing is written.
TEST_F(NotasFiscaisDetalhe, AStandAloneItemRefusedForItsCfopAtTheSaveGoesBackToTheCfop) {
  // Read before anything is opened, with a dash for an empty code, so that the check at the end
  // can tell an unchanged empty code from a missing row.
  const QString antes = Committed("select coalesce(codigo_natureza_operacao::text, '-') from kovra_mat.item_nota_servico"
                                  " where sequencial_item_nota_servico = 82001");
  Edita(2, 8202, [this](TF_NotasFiscaisDetalhe &e) {
    dialogs.OnModal("F_NotasFiscaisAvulsasItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisAvulsasItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Servico;
      const QVariant cfop = i->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
      // a CFOP the catalogue does not hold, come without passing through its field
      f.DBEditQuantidade->SetFocus();
      // Set in the dataset without running the exit handler of the field, so the check at the save
      // is the one that has to catch it.
      i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(1102);
      dialogs.Answer(mrOk, "Natureza de Operação inexistente !");
      EXPECT_THROW(f.B_GravaClick(f.B_Grava), EAbort);
      EXPECT_EQ(f.ActiveControl(), f.DBEditNatureza);
      i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(cfop);
      f.DBEditQuantidade->SetFocus();
      // under billing method C the CFOP is required (read at the save)
      db.Exec("update kovra.config_kovra set calculo_faturamento = 'METODO_C'");
      i->FieldByName("CODIGO_NATUREZA_OPERACAO")->Clear();
      dialogs.Answer(mrOk, "O campo natureza operação não pode ser nulo!");
      EXPECT_THROW(f.B_GravaClick(f.B_Grava), EAbort);
      EXPECT_EQ(f.ActiveControl(), f.DBEditNatureza);
      i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(cfop);
      // an NCM the catalogue lacks, on the item's own NCM field
      f.DBEditQuantidade->SetFocus();
      const QVariant ncm = i->FieldByName("CODIGO_NCM")->Value();
      i->FieldByName("CODIGO_NCM")->SetAsString("9999.99.99");
      dialogs.Answer(mrOk, "NCM desconhecido!");
      EXPECT_THROW(f.B_GravaClick(f.B_Grava), EAbort);
      EXPECT_EQ(f.ActiveControl(), f.DBEditNCM);
      i->FieldByName("CODIGO_NCM")->SetValue(ncm);
      // With the CFOP and the NCM put back the same form saves, so a refused save leaves it
      // usable.
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_avulsa);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select coalesce(codigo_natureza_operacao::text, '-') from kovra_mat.item_nota_servico"
                      " where sequencial_item_nota_servico = 82001"),
            antes);
}

TEST_F(NotasFiscaisDetalhe, AReturnItemIsRetaxedWithItsShareOfTheIncomingInvoiceAndSaved) {
  // three of the eight kilos that came in on the returned invoice
  db.Exec("insert into kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
          " quantidade) values (82001, 80001, 101, 8)");
  // 3 of the 8 that came in make the returned share 37.5 %, the number expected after the returned
  // IPI is entered.
  db.Exec("update kovra_mat.item_nota_devolucao set quantidade_digitada = 3 where id_item_nota_devolucao = 82001");
  Edita(2, 8204, [this](TF_NotasFiscaisDetalhe &e) {
    dialogs.OnModal("F_NotasFiscaisDevolucaoItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisDevolucaoItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Devolucao;
      EXPECT_FALSE(f.DBEdit5->Enabled());
      EXPECT_EQ(static_cast<TLabel *>(f.FindComponent("lblDBEdit11"))->Caption(), "Unidade Medida Digitada");
      EXPECT_EQ(f.DBTextUnidade->Caption(), i->FieldByName("UNIDADE_MEDIDA")->AsString());
      EXPECT_FALSE(f.DBTextUnidade->Caption().isEmpty());
      // the warehouse: a known one gives its name, an unknown one is refused and cleared
      i->FieldByName("CODIGO_ALMOXARIFADO")->SetAsInteger(999);
      dialogs.Answer(mrOk, "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ");
      // The refused warehouse loses code and name together; a code without its name, or the name
      // of the one before, would mislead the clerk.
      EXPECT_THROW(f.AlmoxarifadoExit(), EAbort);
      EXPECT_TRUE(i->FieldByName("CODIGO_ALMOXARIFADO")->IsNull());
      EXPECT_TRUE(i->FieldByName("NOME_ALMOXARIFADO")->IsNull());
      // The lowest code on file, whatever it is. The name is read below by ordering on the same
      // code, so both come from the same row.
      i->FieldByName("CODIGO_ALMOXARIFADO")->SetAsString(Committed("select min(codigo_almoxarifado) from kovra_mat.v_almoxarifado"));
      f.AlmoxarifadoExit();
      EXPECT_EQ(i->FieldByName("NOME_ALMOXARIFADO")->AsString(),
                Committed("select nome from kovra_mat.v_almoxarifado order by codigo_almoxarifado limit 1"));
      i->FieldByName("VALOR_IPI_DEVOLVIDO")->SetAsFloat(4);
      f.IpiDevolvidoExit();
      // The returned IPI triggers the share: 3 over 8 is 37.5 %. The amount of the IPI does not
      // enter into it, which is why the second value leaves the share as it is.
      EXPECT_DOUBLE_EQ(i->FieldByName("PERC_MERCADORIA_DEVOLVIDA")->AsFloat(), 37.5);
      // a second value keeps the share; none resets it
      i->FieldByName("VALOR_IPI_DEVOLVIDO")->SetAsFloat(6);
      f.IpiDevolvidoExit();
      EXPECT_DOUBLE_EQ(i->FieldByName("PERC_MERCADORIA_DEVOLVIDA")->AsFloat(), 37.5);
      // an unknown PIS/COFINS situation clears both and stops
      i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString("77");
      dialogs.Answer(mrOk, "Situação Tributária Inválida.");
      // Unlike the IPI situation of a stand-alone item, which only warns, an unknown PIS situation
      // stops the clerk and is emptied.
      EXPECT_THROW(f.SituacaoPisExit(), EAbort);
      EXPECT_TRUE(i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->IsNull());
      // ICMS at 7 % of the 120.00 base
      i->FieldByName("ALIQUOTA_ICMS")->SetAsFloat(7);
      f.calculaICMS();
      // 120.00 at 7 % is 8.40.
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_ICMS")->AsFloat(), 8.4);
      e.valida_cfop = 1;
      i->FieldByName("CODIGO_NATUREZA_DEVOLUCAO")->SetAsInteger(5101);
      dialogs.Answer(mrOk, "pois não é Fora do Estado!");
      EXPECT_THROW(f.NaturezaExit(), EAbort);
      i->FieldByName("CODIGO_NATUREZA_DEVOLUCAO")->SetAsInteger(6101);
      f.NaturezaExit();
      Grab(&f, "devolucao-item-detalhe");
      for (TTabSheet *t : {f.TabICMS, f.TabPisCofins, f.TabIPI, f.TabDifal}) {
        f.PageControl1->SetActivePage(t);
        Grab(&f, "devolucao-item-detalhe-" + t->Name());
        // Each page is made active and then searched for captions that do not fit their controls;
        // the list must come back empty.
        EXPECT_EQ(TextosCortados(f.Widget()), QStringList()) << t->Name().toStdString();
      }
      f.PageControl1->SetActivePage(f.TabICMS);
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_devolucao);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select valor_icms || '/' || perc_mercadoria_devolvida::float8 || '/' || valor_ipi_devolvido::float8"
                      " from kovra_mat.item_nota_devolucao where id_item_nota_devolucao = 82001"),
            "8.40/37.5/6");
}

TEST_F(NotasFiscaisDetalhe, AReturnItemTakesItsDifalFormFromTheEntryRulesAndTheInjunctionLowersItsPisBases) {
  db.Exec("update kovra_mat.fornecedor set forma_calculo_difal = 'U' where codigo_fornecedor = 80001");
  // The company takes the ICMS out of its PIS and COFINS bases but not the part of the fund. The
  // supplier's injunction is still missing, and the item test below shows that the company's
  // setting alone lowers nothing.
  db.Exec("update kovra_fis.empresa set deduz_icms_pis = 1, deduz_icms_cofins = 1, deduz_fecp_base_pis = 0,"
          " deduz_fecp_base_cofins = 0 where codigo_empresa = 2");
  Edita(2, 8204, [this](TF_NotasFiscaisDetalhe &e) {
    dialogs.OnModal("F_NotasFiscaisDevolucaoItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisDevolucaoItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Devolucao;
      EXPECT_TRUE(f.TabDifal->TabVisible());  // 6101
      // neither the category nor the item asks for the debit reversal; a taxed situation states its own ICMS
      EXPECT_FALSE(f.ChkGeraEstorno->Visible());
      EXPECT_FALSE(f.Edt_ValorIcmsDestacadoNfe->Enabled());
      // Base, destination, origin and fund joined with the form used, so that one text shows the
      // whole result and an empty form shows as a trailing slash.
      const auto valores = [i] {
        QStringList v;
        for (const char *c : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO",
                              "DIFAL_VALOR_COMBATE_POBREZA"})
          v << QString::number(i->FieldByName(c)->AsFloat());
        return v.join('/') + "/" + i->FieldByName("FORMA_CALCULO_DIFAL")->AsString();
      };
      // 1000.00 at 12 %, internal 18 %, fund 2 %, the share left empty
      i->FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(1000);
      i->FieldByName("VALOR_TOTAL")->SetAsFloat(1000);
      i->FieldByName("DIFAL_ALIQUOTA_INTERESTADUAL")->SetAsFloat(12);
      i->FieldByName("DIFAL_ALIQUOTA_ICMS_DESTINO")->SetAsFloat(18);
      i->FieldByName("DIFAL_PERCENTUAL_POBREZA")->SetAsFloat(2);
      Clica(f.Difal.calcular);
      EXPECT_EQ(valores(), "1000/60/0/20/U");
      // The empty share counted as 100 %, and that number is also written into the item.
      EXPECT_DOUBLE_EQ(i->FieldByName("DIFAL_PERCENTUAL_PARTILHA")->AsFloat(), 100);
      // the supplier's double base, once the item's form is cleared
      db.Exec("update kovra_mat.fornecedor set forma_calculo_difal = 'D' where codigo_fornecedor = 80001");
      // The form stored on the item goes before the supplier's. As long as "U" stands there, the
      // change of the supplier would have no effect.
      i->FieldByName("FORMA_CALCULO_DIFAL")->Clear();
      dialogs.Answer(mrYes, "Deseja recalcular o DIFAL?");
      Clica(f.Difal.calcular);
      EXPECT_EQ(valores(), "1100/80/0/20/D");
      // an internal rate of 100 % leaves the double base no divisor: refused, nothing written
      i->FieldByName("FORMA_CALCULO_DIFAL")->Clear();
      i->FieldByName("DIFAL_ALIQUOTA_ICMS_DESTINO")->SetAsFloat(100);
      dialogs.Answer(mrYes, "Deseja recalcular o DIFAL?");
      dialogs.Answer(mrOk, "A alíquota interna da UF de destino (100,00%) deve ser menor que 100%.");
      // Two answers were queued: yes to working it out again, then the refusal. The handler is
      // called directly because the exception has to reach EXPECT_THROW.
      EXPECT_THROW(f.CalcularClick(), EAbort);
      // The old amounts are still there and the form is still empty, so the refusal came before
      // the first field was written.
      EXPECT_EQ(valores(), "1100/80/0/20/");
      i->FieldByName("DIFAL_ALIQUOTA_ICMS_DESTINO")->SetAsFloat(18);
      i->FieldByName("FORMA_CALCULO_DIFAL")->SetAsString("D");
      // the injunction takes the ICMS stated on the note out of both bases: the item's own
      // 120.00 as it is worked out, then 300.00 typed
      i->FieldByName("BASE_CALCULO_PIS")->SetAsFloat(1000);
      i->FieldByName("ALIQUOTA_ICMS")->SetAsFloat(12);
      f.calculaICMS();
      EXPECT_DOUBLE_EQ(i->FieldByName("BASE_CALCULO_PIS")->AsFloat(), 1000) << "no injunction yet";
      db.Exec("update kovra_mat.fornecedor set liminar_excluir_icms_base_pis = 1 where codigo_fornecedor = 80001");
      f.calculaICMS();
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_ICMS_DESTACADO_NFE")->AsFloat(), 120);
      // 1000.00 less the item's own 120.00. The same call a few lines up left 1000.00, as the
      // supplier had no injunction yet; the injunction is read again at each calculation.
      EXPECT_DOUBLE_EQ(i->FieldByName("BASE_CALCULO_PIS")->AsFloat(), 880);
      i->FieldByName("VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(300);
      f.verifica_situacao();
      // 1000.00 less 300.00: the deduction starts from the full base each time and not from the
      // 880.00 of the step before.
      EXPECT_DOUBLE_EQ(i->FieldByName("BASE_CALCULO_PIS")->AsFloat(), 700);
      EXPECT_DOUBLE_EQ(i->FieldByName("BASE_CALCULO_COFINS")->AsFloat(), 700);
      // more stated than the base leaves no negative base
      i->FieldByName("VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(1200);
      f.verifica_situacao();
      // 1000.00 less 1200.00 would be negative and becomes 0. Typing 300.00 again brings back the
      // 700.00 that is saved.
      EXPECT_DOUBLE_EQ(i->FieldByName("BASE_CALCULO_PIS")->AsFloat(), 0);
      i->FieldByName("VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(300);
      f.verifica_situacao();
      f.PageControl1->SetActivePage(f.TabDifal);
      Grab(&f, "devolucao-item-difal");
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_devolucao);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select difal_base_icms_destino || '/' || difal_valor_icms_destino || '/' || forma_calculo_difal"
                      " || '/' || base_calculo_pis || '/' || valor_icms_destacado_nfe"
                      " from kovra_mat.item_nota_devolucao where id_item_nota_devolucao = 82001"),
            "1100.00/80.00/D/700.00/300.00");
}

TEST_F(NotasFiscaisDetalhe, TheDiefListFollowsTheCfopAndTheStValue) {
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    ASSERT_TRUE(e.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", 82001));
    dialogs.OnModal("F_NotasFiscaisFaturamentoItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisFaturamentoItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Saida;
      // The first character of each entry of the list, in order, so "N,2,3,4" stands for the empty
      // operation and the codes 2 to 4.
      const auto lista = [&f] {
        TDataSet *q = f.lkpcb_Dief->ListSource()->DataSet();
        QStringList l;
        for (q->First(); !q->Eof(); q->Next()) l << q->FieldByName("DESCRITIVO")->AsString().left(1);
        return l.join(',');
      };
      // an interstate sale: the list is closed and the operation cleared
      EXPECT_FALSE(f.lkpcb_Dief->Enabled());
      EXPECT_EQ(lista(), "N");
      // inside the state without ST the codes 2 to 4; an ST value offers code 1
      i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(5101);
      f.NaturezaExit();
      EXPECT_TRUE(f.lkpcb_Dief->Enabled());
      EXPECT_EQ(lista(), "N,2,3,4");
      i->FieldByName("VALOR_ICMS_ST")->SetAsFloat(15);
      // No exit handler runs between setting the ST value and this check: the list follows the
      // field itself.
      EXPECT_EQ(lista(), "N,1");
      i->FieldByName("OPERACAO_ST_DIEF")->SetAsString("1");
      Grab(&f, "faturamento-item-dief");
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_faturamento);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select operacao_st_dief from kovra_ven.item_saida_produto where id_item_saida_produto = 82001"), "1");
}

TEST_F(NotasFiscaisDetalhe, ASinglePhaseFuelItemTakesItsAdRemFromTheGroupAndIsSaved) {
  // a thousand litres of the demo's fuel (ANP 420105001), 015: ad rem 1.20 less 10 %, blend 25 %
  db.Exec("update kovra_ven.item_saida_produto set sequencial_produto = 91101, codigo_situacao_tributaria = '015',"
          " quantidade = 1000, peso = 1000, tipo_unidade_medida = 'U', codigo_unidade_medida = 'L'"
          " where id_item_saida_produto = 82002");
  db.Exec("update kovra_ven.item_grupo_icms set aliquota_reducao = 10, aliquota_destino = 0"
          " where id_grupo_icms = 91101 and codigo_situacao_tributaria = '015'");
  db.Exec("update kovra_ven.produto set indice_mistura = 25 where sequencial_produto = 91101");
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    ASSERT_TRUE(e.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", 82002));
    dialogs.OnModal("F_NotasFiscaisFaturamentoItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisFaturamentoItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Saida;
      ASSERT_TRUE(f.Monofasicos.painel->Visible());
      EXPECT_EQ(f.Width(), 781);
      EXPECT_TRUE(f.Monofasicos.adRemICMSReten->Enabled());
      EXPECT_FALSE(f.Monofasicos.adRemICMSRet->Enabled());
      // The exit handler of the base loads the rates of the group and then works out the tax, so
      // one call fills all the columns checked below.
      f.DBEditBase->OnExit(f.DBEditBase);
      const auto v = [i](const char *c) { return i->FieldByName(c)->AsFloat(); };
      // 1.20 less 10 % is 1.08 per litre. The retention keeps the full 1.20, as the reduction
      // belongs to the item's own tax.
      EXPECT_DOUBLE_EQ(v("ALIQUOTA_ICMS_NFE"), 1.08);
      EXPECT_DOUBLE_EQ(v("ALIQUOTA_ICMS"), 1.08);
      EXPECT_DOUBLE_EQ(v("ADREMICMSRETEN"), 1.2);
      EXPECT_DOUBLE_EQ(v("ALIQUOTA_REDUCAO"), 10);
      // With a blend of 25 % the base is 750 of the 1000 litres, times 1.08 is 810.00. The other
      // 250 litres at 1.20 are the retention of 300.00.
      EXPECT_DOUBLE_EQ(v("BASE_CALCULO_ICMS"), 750);
      EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 810);
      EXPECT_DOUBLE_EQ(v("QBCMONORETEN"), 250);
      EXPECT_DOUBLE_EQ(v("VICMSMONORETEN"), 300);
      // a blend of 100 % leaves the retention base no divisor: refused, nothing written
      i->FieldByName("PERCENTUAL_INDICE_MISTURA")->SetAsFloat(100);
      dialogs.Answer(mrOk, "O índice de mistura (100,00%) deve ser menor que 100%.");
      EXPECT_THROW(f.CalculaICMSMonofasico(), EAbort);
      EXPECT_DOUBLE_EQ(v("BASE_CALCULO_ICMS"), 750);
      // The blend goes back to 25 before the save, which would otherwise meet the refused 100 %.
      i->FieldByName("PERCENTUAL_INDICE_MISTURA")->SetAsFloat(25);
      Grab(&f, "faturamento-item-monofasico");
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_faturamento);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select aliquota_icms_nfe::float8 || '/' || base_calculo_icms || '/' || valor_icms_nfe || '/' ||"
                      " qbcmonoreten::float8 || '/' || vicmsmonoreten from kovra_ven.item_saida_produto"
                      " where id_item_saida_produto = 82002"),
            "1.08/750.00/810.00/250/300.00");
  // the taxable unit: tonnes from kilos; nothing of a non-positive quantity changes
  db.Exec("update kovra_fis.classificacao_fiscal set unidade_tributavel = 'TON' where id_classificacao_fiscal = 2");
  // 25000 kilos are 25 tonnes, and the unit is recognised in lower case too. A negative quantity
  // and a unit with no conversion to tonnes come back as they were given.
  EXPECT_DOUBLE_EQ(QuantidadeUnidadeTributavel(1, "kg", 25000), 25);
  EXPECT_DOUBLE_EQ(QuantidadeUnidadeTributavel(1, "KG", -3), -3);
  EXPECT_DOUBLE_EQ(QuantidadeUnidadeTributavel(1, "UN", 7), 7);
}

TEST_F(NotasFiscaisDetalhe, AnExemptInvoicedItemTakesItsReliefOnThePriceAndIsSaved) {
  // METODO_E, a company that asks for the benefit and holds it for 040, a group line under resolution 33
  db.Exec("update kovra.config_kovra set calculo_faturamento = 'METODO_E'");
  db.Exec("update kovra_fis.empresa set exige_beneficio_fiscal_icms = 1 where codigo_empresa = 2");
  db.Exec("insert into kovra_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)"
          " values (2, '040', 'GO000001')");
  db.Exec("update kovra_ven.item_saida_produto set possui_resolucao_icms_sefaz = 1 where id_item_saida_produto = 82002");
  // the note's category and the group line of its product for the customer's state
  db.Exec("update kovra_mat.nota_saida set sequencial_categoria_pedido = 82001 where sequencial_nota_saida = 82001");
  // The group line matches the note by its category, the customer's state and the CFOP. Its
  // reduction of 41.67 and deferral of 33.33 are numbers the item does not have, so finding them
  // later proves where they came from.
  db.Exec("insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop,"
          " aliquota_icms, aliquota_reducao, icms_diferido, destino, sequencial_categoria_pedido) values"
          " (82001, 1, '000', '6101', 12, 41.67, 33.33, 'GO', 82001)");
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    ASSERT_TRUE(e.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", 82002));
    dialogs.OnModal("F_NotasFiscaisFaturamentoItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisFaturamentoItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Saida;
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("040");
      f.SituacaoExit();
      // 10 % of the 600.00 price grossed up: 66.67, reason 9
      f.Desoneracao.aliquota->OnEnter(f.Desoneracao.aliquota);
      i->FieldByName("ALIQUOTA_DESONERACAO")->SetAsFloat(10);
      f.Desoneracao.aliquota->OnExit(f.Desoneracao.aliquota);
      // 600 over 0.9 times 0.1 is 66.67 when rounded; the form still holds the longer number, so
      // the comparison has a tolerance.
      EXPECT_NEAR(i->FieldByName("VALOR_DESONERACAO_ICMS")->AsFloat(), 600 / 0.9 * 0.1, 1e-9);
      EXPECT_EQ(i->FieldByName("MOTIVO_DESONERACAO_ICMS")->AsInteger(), 9);
      // a deferral situation proposes the group line's deferral; under resolution 33 an empty
      // reduction takes the group's
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("051");
      // A deferral of 0 counts as not filled in, and so the group's 33.33 may take its place.
      i->FieldByName("ICMS_DIFERIDO")->SetAsFloat(0);
      f.SituacaoExit();
      f.verifica_situacao();
      EXPECT_DOUBLE_EQ(i->FieldByName("ICMS_DIFERIDO")->AsFloat(), 33.33);
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("020");
      i->FieldByName("ALIQUOTA_REDUCAO")->SetAsFloat(0);
      f.SituacaoExit();
      EXPECT_DOUBLE_EQ(i->FieldByName("ALIQUOTA_REDUCAO")->AsFloat(), 41.67);
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("040");
      f.SituacaoExit();
      // 100 % is refused and leaves the value
      i->FieldByName("ALIQUOTA_DESONERACAO")->SetAsFloat(100);
      dialogs.Answer(mrOk, "A alíquota de desoneração do ICMS (100,00%) deve ser menor que 100%.");
      EXPECT_THROW(f.Desoneracao.aliquota->OnExit(f.Desoneracao.aliquota), EAbort);
      // The refusal keeps the earlier 66.67 although the rate in the field is 100. The rate is
      // then set back to 10 without leaving the field, since the amount already belongs to it.
      EXPECT_NEAR(i->FieldByName("VALOR_DESONERACAO_ICMS")->AsFloat(), 600 / 0.9 * 0.1, 1e-9);
      i->FieldByName("ALIQUOTA_DESONERACAO")->SetAsFloat(10);
      Grab(&f, "faturamento-item-desoneracao");
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_faturamento);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select codigo_situacao_tributaria || '/' || valor_desoneracao_icms || '/' || motivo_desoneracao_icms"
                      " from kovra_ven.item_saida_produto where id_item_saida_produto = 82002"),
            "040/66.67/9");
}

TEST_F(NotasFiscaisDetalhe, AStandAloneItemTakesItsReliefOnItsTotalAndIsSaved) {
  db.Exec("update kovra_fis.empresa set exige_beneficio_fiscal_icms = 1 where codigo_empresa = 2");
  Edita(2, 8202, [this](TF_NotasFiscaisDetalhe &e) {
    dialogs.OnModal("F_NotasFiscaisAvulsasItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisAvulsasItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Servico;
      // no resolution 33: 10 % of the 80.00 total, without a reason
      f.Desoneracao.aliquota->OnEnter(f.Desoneracao.aliquota);
      i->FieldByName("ALIQUOTA_DESONERACAO")->SetAsFloat(10);
      f.Desoneracao.aliquota->OnExit(f.Desoneracao.aliquota);
      // 10 % straight on the total of 80.00. The formula on the price used for invoiced items
      // would give 8.89, and it would come with a reason.
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_DESONERACAO")->AsFloat(), 8);
      EXPECT_TRUE(i->FieldByName("MOTIVO_DESONERACAO_ICMS")->IsNull());
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_avulsa);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select valor_desoneracao || '/' || coalesce(motivo_desoneracao_icms::text, '-')"
                      " from kovra_mat.item_nota_servico where sequencial_item_nota_servico = 82001"),
            "8.00/-");
}

TEST_F(NotasFiscaisDetalhe, AStandAloneFuelItemTakesItsAdRemInAnyStateAndKeepsATypedBase) {
  // The second item is turned into a fuel of 1000 litres under 053. The group line inserted next
  // gives it a rate of 1.20 and a deferral of 40 %.
  db.Exec("update kovra_mat.item_nota_servico set tipo = 'P', codigo_produto = '91101', codigo_situacao_tributaria = '053',"
          " quantidade = 1000, codigo_unidade_medida = 'L', valor_total = 1000 where sequencial_item_nota_servico = 82002");
  db.Exec("insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop,"
          " aliquota_icms, aliquota_reducao, icms_diferido, destino) values (82002, 91101, '053', '6101', 1.2, 0, 40, 'GO')");
  Edita(2, 8202, [this](TF_NotasFiscaisDetalhe &e) {
    ASSERT_TRUE(e.Q_Item_Servico->Locate("SEQUENCIAL_ITEM_NOTA_SERVICO", 82002));
    dialogs.OnModal("F_NotasFiscaisAvulsasItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisAvulsasItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Servico;
      ASSERT_TRUE(f.Monofasicos.painel->Visible());
      EXPECT_EQ(f.Width(), 785);
      EXPECT_TRUE(f.DBEditDiferido->Enabled());  // 053 keeps its deferral open
      // 053: ad rem 1.20 on 1000 l, 40 % of it deferred
      f.CarregaParametrosMonofasicos();
      f.CalculaICMSMonofasico();
      const auto v = [i](const char *c) { return i->FieldByName(c)->AsFloat(); };
      EXPECT_DOUBLE_EQ(v("ALIQUOTA_ICMS_NFE"), 1.2);
      EXPECT_DOUBLE_EQ(v("ICMS_DIFERIDO"), 40);
      // 1000 litres at 1.20 are 1200.00, of which 40 % or 480.00 are deferred and 720.00 remain
      // due.
      EXPECT_DOUBLE_EQ(v("VICMSMONOOP"), 1200);
      EXPECT_DOUBLE_EQ(v("VICMSMONODIF"), 480);
      EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 720);
      // a base typed by the clerk is kept
      i->FieldByName("BASE_ICMS_MANUAL")->SetAsInteger(1);
      i->FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(500);
      f.CalculaICMSMonofasico();
      EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 360);
      Grab(&f, "avulsa-item-monofasico");
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_avulsa);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select base_calculo_icms || '/' || valor_icms_nfe || '/' || vicmsmonodif"
                      " from kovra_mat.item_nota_servico where sequencial_item_nota_servico = 82002"),
            "500.00/360.00/240.00");
}

}  // namespace

// From here on the tests stand outside the unnamed namespace; the fixture declared in it stays
// visible to the rest of the file, so they use it just the same.
TEST_F(NotasFiscaisDetalhe, AReturnItemUnderAReductionTakesTheDatabaseIcmsAndKeepsItsNcm) {
  // 20 % off the 120.00 of the returned forequarter, 12 %
  db.Exec("update kovra_mat.item_nota_devolucao set codigo_situacao_tributaria = '020', reducao_base_icms = 0"
          " where id_item_nota_devolucao = 82001");
  Edita(2, 8204, [this](TF_NotasFiscaisDetalhe &e) {
    dialogs.OnModal("F_NotasFiscaisDevolucaoItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisDevolucaoItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Devolucao;
      // the identification block and the IPI come with the item
      for (TDBEdit *c : {f.DBEdit9, f.DBEdit4, f.DBEdit11, f.DBEdit2, f.DBEdit3, f.DBEdit5, f.DBEdit8, f.DBEdit28})
        EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
      EXPECT_FALSE(f.Monofasicos.painel->Visible());
      EXPECT_FALSE(f.Edt_PercentualDestino->Visible());
      // The width without the panel for single-phase fuels. The fuel test of the same form expects
      // 781, so the form's size depends on the situation of the item.
      EXPECT_EQ(f.Width(), 573);
      ASSERT_TRUE(f.DBEdit30->Enabled());
      i->FieldByName("REDUCAO_BASE_ICMS")->SetAsFloat(20);
      f.DBEdit30->OnExit(f.DBEdit30);
      // 120.00 less 20 % is 96.00, and 12 % of it is 11.52, worked out when the reduction is left.
      EXPECT_DOUBLE_EQ(i->FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 96);
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_ICMS")->AsFloat(), 11.52);
      // a situation without a reduction takes it away
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("000");
      f.SituacaoExit();
      EXPECT_FALSE(f.DBEdit30->Enabled());
      // Disabling the field is not enough: a reduction left behind would go on lowering the base,
      // so it becomes 0 and the base is 120.00 again.
      EXPECT_DOUBLE_EQ(i->FieldByName("REDUCAO_BASE_ICMS")->AsFloat(), 0);
      EXPECT_DOUBLE_EQ(i->FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 120);
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("020");
      f.SituacaoExit();
      // The reduction is typed once more because the detour over 000 has cleared it.
      i->FieldByName("REDUCAO_BASE_ICMS")->SetAsFloat(20);
      f.DBEdit30->OnExit(f.DBEdit30);
      // Eight characters leave no room for dots, so here the NCM is entered as bare digits. The
      // item's field NCM is stored in the column codigo_ncm.
      EXPECT_EQ(f.DBEdit1->MaxLength(), 8);
      i->FieldByName("NCM")->SetAsString("02013000");
      Grab(&f, "devolucao-item-reducao");
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_devolucao);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select reducao_base_icms::float8 || '/' || base_calculo_icms || '/' || valor_icms || '/' ||"
                      " codigo_ncm from kovra_mat.item_nota_devolucao where id_item_nota_devolucao = 82001"),
            "20/96.00/11.52/02013000");
}

// The two "Base ICMS calculada com Pauta" of a return item: the ICMS one comes with the item
// and is only shown; the ST one takes it when a situation with ST is typed, then is the
// clerk's, and a situation without ST greys it with its choice kept.
TEST_F(NotasFiscaisDetalhe, AReturnItemsStModalityTakesTheIcmsOneUnderStAndIsSavedAsChosen) {
  // The stored 3 shows as the second option, "Não", and the null as no choice at all. The stored 1
  // for "Sim" appears at the end of the test.
  db.Exec("update kovra_mat.item_nota_devolucao set modalidade_icms = 3, modalidade_icms_st = null,"
          " codigo_situacao_tributaria = '000' where id_item_nota_devolucao = 82001");
  Edita(2, 8204, [this](TF_NotasFiscaisDetalhe &e) {
    dialogs.OnModal("F_NotasFiscaisDevolucaoItensDetalhe", [](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisDevolucaoItensDetalhe &>(form);
      for (TDBRadioGroup *g : {f.rg_ModalidadeIcms, f.rg_ModalidadeIcmsSt}) {
        EXPECT_EQ(g->Caption(), "Base ICMS calculada com Pauta");
        EXPECT_EQ(g->Items()->Strings(0) + "/" + g->Items()->Strings(1), "Sim/Não");
        EXPECT_FALSE(g->Enabled()) << g->Name().toStdString();
      }
      EXPECT_EQ(f.rg_ModalidadeIcms->ItemIndex(), 1);
      EXPECT_EQ(f.rg_ModalidadeIcmsSt->ItemIndex(), -1);
      // Typed into the control like a clerk would, so that the handlers run in their natural
      // order; the ST group then opens and takes over the "Não" of the ICMS one.
      Tecla(f.DBEdit25, "010");
      ASSERT_TRUE(f.rg_ModalidadeIcmsSt->Enabled());
      EXPECT_TRUE(f.DBEdit22->Enabled());
      EXPECT_EQ(f.rg_ModalidadeIcmsSt->ItemIndex(), 1);
      // Clicks the Qt button behind the option. The choice now differs from the ICMS one, so a
      // later copying over it would be noticed.
      static_cast<QAbstractButton *>(f.rg_ModalidadeIcmsSt->Buttons(0)->Widget())->click();
      Grab(&f, "devolucao-item-pauta");
      Tecla(f.DBEdit25, "000");
      EXPECT_FALSE(f.rg_ModalidadeIcmsSt->Enabled());
      EXPECT_FALSE(f.DBEdit22->Enabled());
      // The group is closed again but still shows "Sim", which is also what gets saved with the
      // situation 000.
      EXPECT_EQ(f.rg_ModalidadeIcmsSt->ItemIndex(), 0);
      EXPECT_FALSE(f.rg_ModalidadeIcms->Enabled());
      EXPECT_TRUE(TextosCortados(f.Widget()).filter("rg_Modalidade").isEmpty())
          << TextosCortados(f.Widget()).join(", ").toStdString();
      Clica(f.B_Grava);
    });
    Clica(e.b_modifica_devolucao);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select modalidade_icms || '/' || modalidade_icms_st || '/' || codigo_situacao_tributaria"
                      " from kovra_mat.item_nota_devolucao where id_item_nota_devolucao = 82001"),
            "3/1/000");
}

TEST_F(NotasFiscaisDetalhe, AReturnedFuelTakesItsAdRemFromTheFuelRateAndIsSaved) {
  // 5000 litres of the demo's biodiesel (ANP 420105001) returned, at 1.47 a litre
  db.Exec("update kovra_fis.combustiveis_trib_monofasic set adrem_icms = 1.47 where codigo_produto_anp = '420105001'");
  // The situation 053 is marked as deferring, without which the deferral field asked for further
  // down would not open.
  db.Exec("update kovra_fis.situacao_tributaria set diferimento = 1 where codigo_situacao_tributaria = '053'");
  db.Exec("update kovra_mat.item_nota_devolucao set codigo_material = 91101, quantidade = 5000, valor_total = 120,"
          " codigo_situacao_tributaria = '002' where id_item_nota_devolucao = 82001");
  // Opens the return item, runs the steps given and checks that nothing failed. It is used three
  // times on the same item, with rows changed in between, so each opening starts from what the one
  // before has saved.
  const auto abre = [this](const std::function<void(TF_NotasFiscaisDevolucaoItensDetalhe &, TQuery *)> &drive) {
    Edita(2, 8204, [this, drive](TF_NotasFiscaisDetalhe &e) {
      dialogs.OnModal("F_NotasFiscaisDevolucaoItensDetalhe", [this, &e, drive](TForm &form) {
        drive(static_cast<TF_NotasFiscaisDevolucaoItensDetalhe &>(form), e.Q_Item_Devolucao);
      });
      Clica(e.b_modifica_devolucao);
    });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  };
  const auto v = [](TQuery *i, const char *c) { return i->FieldByName(c)->AsFloat(); };
  abre([&](TF_NotasFiscaisDevolucaoItensDetalhe &f, TQuery *i) {
    ASSERT_TRUE(f.Monofasicos.painel->Visible());
    EXPECT_EQ(f.Width(), 781);
    EXPECT_EQ(static_cast<TLabel *>(f.FindComponent("lblDBEdit19"))->Caption(), "Base ICMS Monofásico");
    EXPECT_FALSE(f.lblPercentualIcms->Visible());
    EXPECT_DOUBLE_EQ(f.v_aliquota_adrem_icms, 1.47);
    // 002: only the situation is open to the clerk
    for (TWinControl *c : {static_cast<TWinControl *>(f.DBEdit30), static_cast<TWinControl *>(f.DBEditdiferido),
                           static_cast<TWinControl *>(f.Edt_ValorIcmsDestacadoNfe),
                           static_cast<TWinControl *>(f.Monofasicos.adRemICMSReten),
                           static_cast<TWinControl *>(f.Edt_PercentualDestino)})
      EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
    f.CarregaParametrosMonofasicos();
    f.CalculaICMSMonofasico();
    EXPECT_DOUBLE_EQ(v(i, "ALIQUOTA_ICMS"), 1.47);
    EXPECT_DOUBLE_EQ(v(i, "BASE_CALCULO_ICMS"), 5000);
    // 5000 litres at 1.47 are 7350.00. The total of the item, 120, plays no part, since the tax
    // goes by quantity.
    EXPECT_DOUBLE_EQ(v(i, "VALOR_ICMS"), 7350);
    // the situation may move to another single-phase one that leaves the note total alone
    for (const auto &[codigo, mensagem] :
         {std::pair{"015", "quando ela reflete no Valor Total da Nota!."},
          std::pair{"000", "é de Tributação Monofásica e não pode ser modificada para outra"}}) {
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(codigo);
      dialogs.Answer(mrOk, mensagem);
      EXPECT_THROW(f.SituacaoExit(), EAbort) << codigo;
    }
    i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("053");
    f.SituacaoExit();
    ASSERT_TRUE(f.DBEditdiferido->Enabled());
    i->FieldByName("ICMS_DIFERIDO")->SetAsFloat(100);
    f.DBEditdiferido->OnExit(f.DBEditdiferido);
    EXPECT_DOUBLE_EQ(v(i, "VICMSMONOOP"), 7350);
    EXPECT_DOUBLE_EQ(v(i, "VICMSMONODIF"), 7350);
    // Deferring 100 % keeps the 7350.00 as the tax of the operation and as the deferred amount,
    // and leaves nothing due.
    EXPECT_DOUBLE_EQ(v(i, "VALOR_ICMS"), 0);
    // the taxable unit: tonnes from kilos, a kilo fuel in cubic metres as it is
    db.Exec("update kovra_fis.classificacao_fiscal set unidade_tributavel = 'TON' where id_classificacao_fiscal = 3");
    i->FieldByName("CODIGO_UNIDADE_MEDIDA")->SetAsString("kg");
    i->FieldByName("QUANTIDADE")->SetAsFloat(2500);
    // 2500 kilos are 2.5 tonnes. With a kilo as the taxable unit and MC as the item's, the
    // quantity comes back unchanged. The stored unit is changed between the calls, so it is read
    // anew each time.
    EXPECT_DOUBLE_EQ(f.QuantidadeUnidadeTributavel(91101), 2.5);
    db.Exec("update kovra_fis.classificacao_fiscal set unidade_tributavel = 'KG' where id_classificacao_fiscal = 3");
    i->FieldByName("CODIGO_UNIDADE_MEDIDA")->SetAsString("MC");
    EXPECT_DOUBLE_EQ(f.QuantidadeUnidadeTributavel(91101), 2500);
    db.Exec("update kovra_fis.classificacao_fiscal set unidade_tributavel = 'L' where id_classificacao_fiscal = 3");
    // Unit, quantity and taxable unit are put back to litres before the save, as they served just
    // for the conversions above.
    i->FieldByName("CODIGO_UNIDADE_MEDIDA")->SetAsString("L");
    i->FieldByName("QUANTIDADE")->SetAsFloat(5000);
    f.B_GravaClick(f.B_Grava);
  });
  EXPECT_EQ(Committed("select codigo_situacao_tributaria || '/' || aliquota_icms::float8 || '/' || base_calculo_icms ||"
                      " '/' || valor_icms || '/' || vicmsmonoop || '/' || vicmsmonodif || '/' || motredadrem"
                      " from kovra_mat.item_nota_devolucao where id_item_nota_devolucao = 82001"),
            "053/1.47/5000.00/0.00/7350.00/7350.00/9");

  // 015: a thousand litres blended at 27 %, the retention at the same ad rem
  db.Exec("update kovra_ven.produto set indice_mistura = 27 where sequencial_produto = 91101");
  db.Exec("update kovra_mat.item_nota_devolucao set quantidade = 1000, codigo_situacao_tributaria = '015',"
          " icms_diferido = 0 where id_item_nota_devolucao = 82001");
  abre([&](TF_NotasFiscaisDevolucaoItensDetalhe &f, TQuery *i) {
    EXPECT_TRUE(f.DBEdit30->Enabled());
    EXPECT_TRUE(f.Monofasicos.adRemICMSReten->Enabled());
    EXPECT_TRUE(f.Edt_PercentualDestino->Enabled());
    EXPECT_FALSE(f.Monofasicos.adRemICMSRet->Enabled());
    f.DBEdit30->OnExit(f.DBEdit30);  // the fuel's defaults
    f.CalculaICMSMonofasico();
    const auto valores = [&] {
      QStringList r;
      for (const char *c : {"BASE_CALCULO_ICMS", "VALOR_ICMS", "QBCMONORETEN", "VICMSMONORETEN"})
        r << QString::number(v(i, c));
      return r.join('/');
    };
    // 73 % of the 1000 litres are 730, at 1.47 makes 1073.10. The 270 litres blended in give a
    // retention of 396.90 at the same rate.
    EXPECT_EQ(valores(), "730/1073.1/270/396.9");
    // the destination's share of the retention, as a percentage or as a fraction
    for (double destino : {50.0, 0.5}) {
      f.Edt_PercentualDestino->OnEnter(f.Edt_PercentualDestino);
      i->FieldByName("PERCENTUAL_DESTINO")->SetAsFloat(destino);
      f.Edt_PercentualDestino->OnExit(f.Edt_PercentualDestino);
      EXPECT_DOUBLE_EQ(v(i, "VICMSMONORETEN"), 198.45) << destino;
    }
    // a blend of 100 % leaves the retention base no divisor: refused, nothing written
    i->FieldByName("PERCENTUAL_INDICE_MISTURA")->SetAsFloat(100);
    dialogs.Answer(mrOk, "O índice de mistura (100,00%) deve ser menor que 100%.");
    EXPECT_THROW(f.CalculaICMSMonofasico(), EAbort);
    // The retention is the halved one from the loop, so the refused calculation has changed none
    // of the four columns.
    EXPECT_EQ(valores(), "730/1073.1/270/198.45");
    i->FieldByName("PERCENTUAL_INDICE_MISTURA")->SetAsFloat(27);
    Grab(&f, "devolucao-item-monofasico");
    f.B_GravaClick(f.B_Grava);
  });
  // The share is stored as it was typed last, 0.5, and is not turned into a percentage.
  EXPECT_EQ(Committed("select base_calculo_icms || '/' || qbcmonoreten::float8 || '/' || vicmsmonoreten || '/' ||"
                      " percentual_indice_mistura::float8 || '/' || percentual_destino::float8"
                      " from kovra_mat.item_nota_devolucao where id_item_nota_devolucao = 82001"),
            "730.00/270/198.45/27/0.5");

  // 061 without an earlier ad rem takes the fuel's
  db.Exec("update kovra_mat.item_nota_devolucao set codigo_situacao_tributaria = '061', adremicmsret = null"
          " where id_item_nota_devolucao = 82001");
  abre([&](TF_NotasFiscaisDevolucaoItensDetalhe &f, TQuery *i) {
    EXPECT_FALSE(f.DBEdit21->Enabled());
    EXPECT_TRUE(f.Monofasicos.adRemICMSRet->Enabled());
    f.CarregaParametrosMonofasicos();
    f.CalculaICMSMonofasico();
    EXPECT_DOUBLE_EQ(v(i, "ADREMICMSRET"), 1.47);
    EXPECT_DOUBLE_EQ(v(i, "QBCMONORET"), 1000);
    EXPECT_DOUBLE_EQ(v(i, "VICMSMONORET"), 1470);
    EXPECT_DOUBLE_EQ(v(i, "VALOR_ICMS"), 0);
    f.B_GravaClick(f.B_Grava);
  });
  EXPECT_EQ(Committed("select adremicmsret::float8 || '/' || vicmsmonoret || '/' || base_calculo_icms"
                      " from kovra_mat.item_nota_devolucao where id_item_nota_devolucao = 82001"),
            "1.47/1470.00/0.00");
}

TEST_F(NotasFiscaisDetalhe, AnInvoicedItemNamesItsRevenueNatureAndItsRetainedStOnlyWhereTheSituationsAskForThem) {
  // The PIS situation 06 is one of those that ask for a revenue nature, so its field is open when
  // the form comes up.
  db.Exec("update kovra_ven.item_saida_produto set situacao_pis = '06' where id_item_saida_produto = 82001");
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    dialogs.OnModal("F_NotasFiscaisFaturamentoItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisFaturamentoItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Saida;
      const auto natureza = [i] {
        return i->FieldByName("ID_NATUREZA_RECEITA_PIS_COFINS")->AsString() + "/" +
               i->FieldByName("DESCRICAO_NATUREZA_RECEITA_PC")->AsString();
      };
      // rate zero asks for a nature of its own table; another situation's code is none
      ASSERT_TRUE(f.NaturezaReceita.codigo->Enabled());
      // 121 and 122 belong to the item's situation; 201 does not and is treated like an empty
      // code, with key and description both cleared. The list ends on 122, so picking 121 in the
      // lookup afterwards is a real change.
      for (const auto &[codigo, esperado] : {std::pair{"121", "82001/Carnes bovinas frescas, refrigeradas ou congeladas"},
                                            std::pair{"201", "/"}, std::pair{"", "/"},
                                            std::pair{"122", "82002/Miudezas comestíveis de animais da espécie bovina"}}) {
        i->FieldByName("CODIGO_NATUREZA_RECEITA")->SetAsString(codigo);
        f.NaturezaReceita.codigo->OnExit(f.NaturezaReceita.codigo);
        EXPECT_EQ(natureza(), esperado) << codigo;
      }
      // the lookup offers the situation's natures only
      dialogs.OnModal("F_PesquisaGlobal5", [](TForm &p) {
        auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(p);
        EXPECT_EQ(pesquisa.Query->RecordCount(), 2);
        ASSERT_TRUE(pesquisa.Query->Locate("Código", "121"));
        pesquisa.B_OK->Click();
      });
      Clica(f.NaturezaReceita.lupa);
      EXPECT_EQ(natureza(), "82001/Carnes bovinas frescas, refrigeradas ou congeladas");
      // the item has no ST: neither kind can be typed; 010 opens both
      EXPECT_FALSE(f.DBEditBaseStRetido->Enabled());
      EXPECT_FALSE(f.lkpFormato->Enabled());
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("010");
      f.SituacaoExit();
      EXPECT_TRUE(f.DBEditBaseSt->Enabled());
      EXPECT_TRUE(f.DBEditValorStRetido->Enabled());
      ASSERT_TRUE(f.lkpFormato->Enabled());
      EXPECT_EQ(f.Q_Formato->RecordCount(), 3);  // an empty choice first
      i->FieldByName("FORMATO_ICMS_ST_RETIDO")->SetAsInteger(1);
      i->FieldByName("BASE_CALCULO_ICMS_ST_RETIDO")->SetAsFloat(510);
      i->FieldByName("VALOR_ICMS_ST_RETIDO")->SetAsFloat(25.5);
      f.PageControl1->SetActivePage(f.TabStRetido);
      Grab(&f, "faturamento-item-st-retido");
      f.PageControl1->SetActivePage(f.TabPisCofins);
      Grab(&f, "faturamento-item-natureza-receita");
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_faturamento);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select id_natureza_receita_pis_cofins || '/' || formato_icms_st_retido || '/' ||"
                      " base_calculo_icms_st_retido || '/' || valor_icms_st_retido from kovra_ven.item_saida_produto"
                      " where id_item_saida_produto = 82001"),
            "82001/1/510.00/25.50");
  // a situation that asks for none clears it
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    dialogs.OnModal("F_NotasFiscaisFaturamentoItensDetalhe", [&e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisFaturamentoItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Saida;
      EXPECT_EQ(i->FieldByName("CODIGO_NATUREZA_RECEITA")->AsString(), "121");
      f.DBEditSituacaoPis->OnEnter(f.DBEditSituacaoPis);
      i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString("01");
      f.DBEditSituacaoPis->OnExit(f.DBEditSituacaoPis);
      EXPECT_FALSE(f.NaturezaReceita.codigo->Enabled());
      EXPECT_TRUE(i->FieldByName("ID_NATUREZA_RECEITA_PIS_COFINS")->IsNull());
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_faturamento);
  });
  EXPECT_EQ(Committed("select coalesce(id_natureza_receita_pis_cofins::text, '-') || '/' || situacao_pis"
                      " from kovra_ven.item_saida_produto where id_item_saida_produto = 82001"),
            "-/01");
}

TEST_F(NotasFiscaisDetalhe, AStandAloneItemTakesTheDeferralAndUnderResolution33TheReductionOfItsIcmsGroup) {
  // the picanha of the note's category for the customer's state, a group line under resolution 33
  db.Exec("update kovra_mat.nota_saida set sequencial_categoria_pedido = 82001 where sequencial_nota_saida = 82002");
  // The item gets a product, the resolution and a CFOP in one step. All three are needed to reach
  // the group line inserted below, together with the note's category.
  db.Exec("update kovra_mat.item_nota_servico set sequencial_produto = 3, possui_resolucao_icms_sefaz = 1,"
          " codigo_natureza_operacao = 5101 where sequencial_item_nota_servico = 82001");
  db.Exec("insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop,"
          " aliquota_icms, aliquota_reducao, icms_diferido, destino, sequencial_categoria_pedido) values"
          " (82002, 1, '000', '5101', 12, 41.67, 33.33, 'GO', 82001)");
  Edita(2, 8202, [this](TF_NotasFiscaisDetalhe &e) {
    dialogs.OnModal("F_NotasFiscaisAvulsasItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisAvulsasItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Servico;
      const auto v = [i](const char *c) { return i->FieldByName(c)->AsFloat(); };
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("051");
      f.SituacaoExit();
      EXPECT_DOUBLE_EQ(v("ICMS_DIFERIDO"), 33.33);
      // a typed deferral stays
      i->FieldByName("ICMS_DIFERIDO")->SetAsFloat(10);
      // The proposal is made for an empty deferral. The typed 10 is kept when the situation is
      // looked at again, otherwise each check would undo the clerk's entry.
      f.verifica_situacao();
      EXPECT_DOUBLE_EQ(v("ICMS_DIFERIDO"), 10);
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("020");
      f.SituacaoExit();
      // The reduction comes from the same group line, whose own situation is 000: the line is
      // found without regard to the situation typed on the item.
      EXPECT_DOUBLE_EQ(v("REDUCAO_BASE_ICMS"), 41.67);
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_avulsa);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select codigo_situacao_tributaria || '/' || reducao_base_icms::float8 from kovra_mat.item_nota_servico"
                      " where sequencial_item_nota_servico = 82001"),
            "020/41.67");
}

TEST_F(NotasFiscaisDetalhe, TheDemoBenefitSaleTakesItsGroupsDeferralReductionReliefAndDifal) {
  db.Exec("update kovra.config_kovra set calculo_faturamento = 'METODO_E'");
  // the wholesaler buys as a final consumer who pays no ICMS
  db.Exec("insert into kovra_ven.entidade (id_entidade, tipo_entidade, rg_inscricao, nao_contribuinte_icms)"
          " values (82001, 'J', 'ISENTO', 1)");
  db.Exec("update kovra_fin.cliente set id_entidade = 82001 where codigo_cliente = 1002");
  Edita(2, 8206, [this](TF_NotasFiscaisDetalhe &e) {
    dialogs.OnModal("F_NotasFiscaisFaturamentoItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisFaturamentoItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Saida;
      const auto v = [i](const char *c) { return i->FieldByName(c)->AsFloat(); };
      // the single base at the destination's 17 % on the 500.00: 25.00 to the destination
      i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->SetAsFloat(17);
      i->FieldByName("ALIQUOTA_ICMS_INTER")->SetAsFloat(12);
      Clica(f.Difal.calcular);
      // 17 less 12 is 5 % of 500.00, so 25.00.
      EXPECT_DOUBLE_EQ(v("VALOR_ICMS_INTER_UF_DESTINO"), 25);
      EXPECT_EQ(i->FieldByName("FORMA_CALCULO_DIFAL")->AsString(), "U");
      // deferral and, under the resolution, reduction from the group line
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("051");
      i->FieldByName("ICMS_DIFERIDO")->SetAsFloat(0);
      f.SituacaoExit();
      f.verifica_situacao();
      EXPECT_DOUBLE_EQ(v("ICMS_DIFERIDO"), 33.33);
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("020");
      f.SituacaoExit();
      EXPECT_DOUBLE_EQ(v("ALIQUOTA_REDUCAO"), 41.67);
      // exempt: the branch's benefit, 10 % of the price grossed up
      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("040");
      f.SituacaoExit();
      f.Desoneracao.aliquota->OnEnter(f.Desoneracao.aliquota);
      i->FieldByName("ALIQUOTA_DESONERACAO")->SetAsFloat(10);
      f.Desoneracao.aliquota->OnExit(f.Desoneracao.aliquota);
      // 500 over 0.9 times 0.1 is 55.56 when stored.
      EXPECT_NEAR(v("VALOR_DESONERACAO_ICMS"), 500 / 0.9 * 0.1, 1e-9);
      Grab(&f, "faturamento-item-beneficio");
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_faturamento);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select codigo_situacao_tributaria || '/' || valor_desoneracao_icms || '/' || forma_calculo_difal"
                      " from kovra_ven.item_saida_produto where id_item_saida_produto = 82003"),
            "040/55.56/U");
}

TEST_F(NotasFiscaisDetalhe, ABatchAddedToAnInvoicedItemCarriesItsWeightToTheNoteAndTheWeighingsFollowIt) {
  // The note starts with the weight of the two batches it has, so that each step below can be
  // checked against a matching total.
  db.Exec("update kovra_mat.nota_saida set peso_liquido = 25.5 where sequencial_nota_saida = 82001");
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    ASSERT_TRUE(e.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", 82001));
    dialogs.OnModal("F_NotasFiscaisFaturamentoItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisFaturamentoItensDetalhe &>(form);
      TQuery *l = f.Q_Item_Lote;
      const auto liquido = [&e] { return e.MainTable->FieldByName("PESO_LIQUIDO")->AsFloat(); };
      // Reads the stored batches and not the form's dataset, ordered by batch, so it shows what
      // each Post has really written.
      const auto lotes = [this] {
        return Committed("select string_agg(id_lote || ':' || peso, ' ' order by id_lote)"
                         " from kovra_ven.item_saida_produto_lote where id_item_saida_produto = 82001");
      };
      // a new batch takes its key and the item, and is written as it is posted
      l->Append();
      // The key is given when the row is appended, before the batch is posted, and already belongs
      // to the item being edited.
      EXPECT_GE(l->FieldByName("ID_ITEM_SAIDA_PRODUTO_LOTE")->AsFloat(), 1000);
      EXPECT_EQ(l->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsInteger(), 82001);
      l->FieldByName("ID_LOTE")->SetAsString("L82003");
      l->FieldByName("PESO")->SetAsFloat(2);
      l->Post();
      // 25.5 and the 2 kilos of the new batch. The note's weight moves with the posting of the
      // batch, without the item being saved.
      EXPECT_DOUBLE_EQ(liquido(), 27.5);
      EXPECT_EQ(lotes(), "L82001:10.000 L82002:15.500 L82003:2.000");
      // 27.5 kg weighed against the item's 25.5: the check and leaving both refuse
      dialogs.Answer(mrOk, "O total de pesagens ( 27,500 ), não confere com a quantidade do item ( 25,500 ) !");
      EXPECT_THROW(f.Verifica_Pesagens(), EAbort);
      // (the show zeroed the item's empty tax columns: leaving asks about them first)
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      dialogs.Answer(mrOk, "O total de pesagens ( 27,500 )");
      // The handler tells through this variable whether the form may go. It starts as caHide, and
      // caNone afterwards means that the closing was refused.
      TCloseAction fecha = caHide;
      f.FormClose(&f, fecha);
      EXPECT_EQ(fecha, caNone);
      // "Novo" posts the pending batch first; a changed batch adds only what it changed by
      l->Edit();
      l->FieldByName("PESO")->SetAsFloat(3);
      dialogs.Answer(mrOk, "O total de pesagens ( 28,500 )");
      EXPECT_THROW(f.B_NovoClick(f.B_Novo), EAbort);
      // The batch went from 2 to 3, so the note rises by 1 to 28.5. Adding the whole 3 would make
      // it 30.5. The batch was posted by the button before the refusal, and the item stays in
      // edit.
      EXPECT_DOUBLE_EQ(liquido(), 28.5);
      EXPECT_EQ(e.Q_Item_Saida->State(), dsEdit);
      ASSERT_TRUE(l->Locate("ID_LOTE", "L82002"));
      l->Edit();
      l->FieldByName("PESO")->SetAsFloat(12.5);
      l->Post();
      // 15.5 becomes 12.5, so the note falls by 3 to 25.5, which is the item's quantity again;
      // from here on the form lets itself be closed.
      EXPECT_DOUBLE_EQ(liquido(), 25.5);
      EXPECT_EQ(lotes(), "L82001:10.000 L82002:12.500 L82003:3.000");
      fecha = caHide;
      f.FormClose(&f, fecha);
      EXPECT_EQ(fecha, caHide);
      f.B_SairClick(f.B_Sair);
    });
    Clica(e.b_modifica_faturamento);
    // The weight changed in the header's dataset still has to be saved with the note for the check
    // below.
    e.B_GravaClick(e.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select peso_liquido from kovra_mat.nota_saida where sequencial_nota_saida = 82001"), "25.500");
}

TEST_F(NotasFiscaisDetalhe, TheInvoicedProductLookupOffersTheOrdersProductsOutsideMethodCAndNamesTheChoice) {
  // the order of a picanha and a forequarter
  db.Exec("update kovra_mat.nota_saida set sequencial_pedido = 5001 where sequencial_nota_saida = 82001");
  Edita(2, 8201, [this](TF_NotasFiscaisDetalhe &e) {
    ASSERT_TRUE(e.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", 82002));
    dialogs.OnModal("F_NotasFiscaisFaturamentoItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisFaturamentoItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Saida;
      // the product stays as the invoicing run chose it: its lookup is closed to the clerk
      EXPECT_FALSE(f.b_produto->Enabled());
      dialogs.OnModal("F_PesquisaGlobal5", [](TForm &p) {
        auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(p);
        QStringList codigos = Coluna(pesquisa.Query, "Código");
        // Sorted before comparing, as this check is about which products are offered and not about
        // their order.
        codigos.sort();
        EXPECT_EQ(codigos, QStringList({"1001", "2001"}));
        ASSERT_TRUE(pesquisa.Query->Locate("Código", "1001"));
        pesquisa.B_OK->Click();
      });
      // The button is disabled, so the lookup is called directly. The choice fills both the code
      // and the description of the item.
      f.PesquisaProduto();
      EXPECT_EQ(i->FieldByName("CODIGO_PRODUTO")->AsString(), "1001");
      EXPECT_EQ(i->FieldByName("DESCRICAO_PRODUTO")->AsString(), "DIANTEIRO BOVINO RESFRIADO");
      // under "METODO_C" every product, and a cancelled lookup changes nothing
      db.Exec("update kovra.config_kovra set calculo_faturamento = 'METODO_C'");
      // Under METODO_C the number offered must equal the number of products on file. The count is
      // taken here, because the handler runs inside the lookup.
      const int produtos = Committed("select count(*) from kovra_ven.produto").toInt();
      dialogs.OnModal("F_PesquisaGlobal5", [produtos](TForm &p) {
        EXPECT_EQ(static_cast<TF_PesquisaGlobal5 &>(p).Query->RecordCount(), produtos);
        p.Close();
      });
      f.PesquisaProduto();
      EXPECT_EQ(i->FieldByName("CODIGO_PRODUTO")->AsString(), "1001");
      // The product chosen in the first lookup is still unsaved, so leaving asks and the change is
      // dropped.
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      f.B_SairClick(f.B_Sair);
    });
    Clica(e.b_modifica_faturamento);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotasFiscaisDetalhe, AStandAloneProductExitFillsTheItemFromTheProductAndItsIcmsGroups) {
  // the note sells under category 82001 in Goiás: the picanha's group (1) at 6101,
  // the kit's (2) at 6105
  db.Exec("update kovra_mat.nota_saida set sequencial_categoria_pedido = 82001 where sequencial_nota_saida = 82002");
  db.Exec("insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop,"
          " aliquota_icms, aliquota_reducao, icms_diferido, destino, sequencial_categoria_pedido,"
          " codigo_natureza_operacao) values"
          " (82002, 1, '020', '6101', 12, 41.67, 0, 'GO', 82001, '6101'),"
          " (82003, 2, '040', '6105', 17, 0, 0, 'GO', 82001, '6105')");
  db.Exec("update kovra_ven.produto set descricao_faturamento = 'PICANHA RESFRIADA' where codigo_produto = '2001'");
  db.Exec("update kovra_fis.classificacao_fiscal set tributa_ipi = 1, aliquota_ipi = 5 where id_classificacao_fiscal = 1");
  Edita(2, 8202, [this](TF_NotasFiscaisDetalhe &e) {
    dialogs.OnModal("F_NotasFiscaisAvulsasItensDetalhe", [this, &e](TForm &form) {
      auto &f = static_cast<TF_NotasFiscaisAvulsasItensDetalhe &>(form);
      TQuery *i = e.Q_Item_Servico;
      EXPECT_FALSE(f.b_produto->Enabled());
      // the note's highest group CFOP, or that of the groups of its items' products
      EXPECT_DOUBLE_EQ(f.RetornaCFOPGrupoICMS(false), 6105);
      EXPECT_DOUBLE_EQ(f.RetornaCFOPGrupoICMS(true), 0);
      // The second item now has the picanha, whose group holds 6101. The answer follows the stored
      // row at once, with the form still open.
      db.Exec("update kovra_mat.item_nota_servico set codigo_produto = 2001 where sequencial_item_nota_servico = 82002");
      EXPECT_DOUBLE_EQ(f.RetornaCFOPGrupoICMS(true), 6101);
      // a new item of the picanha: its billing text and unit, its IPI, the CFOP and the group's ICMS
      i->Cancel();
      // Inserts an item under the given method, enters the picanha and returns what leaving the
      // product has filled in. The row is cancelled each time, so the calls do not influence one
      // another and nothing is written.
      const auto novo = [&](const char *metodo) {
        db.Exec(QString("update kovra.config_kovra set calculo_faturamento = '%1'").arg(metodo));
        i->Insert();
        i->FieldByName("TIPO")->SetAsString("P");
        i->FieldByName("CODIGO_PRODUTO")->SetAsString("2001");
        f.ProdutoExit();
        const QString r = QStringList{i->FieldByName("DESCRICAO")->AsString(), i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(),
                                      QString::number(i->FieldByName("IPI")->AsFloat()),
                                      QString::number(i->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsFloat()),
                                      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(),
                                      QString::number(i->FieldByName("ICMS")->AsFloat()),
                                      QString::number(i->FieldByName("REDUCAO_BASE_ICMS")->AsFloat())}
                              .join("/");
        i->Cancel();
        return r;
      };
      // Under N the item gets the IPI of 5 and the CFOP of the group. METODO_C leaves both at 0
      // but still takes the situation, the rate and the reduction of the group.
      EXPECT_EQ(novo("N"), "PICANHA RESFRIADA/KG/5/6101/020/12/41.67");
      EXPECT_EQ(novo("METODO_C"), "PICANHA RESFRIADA/KG/0/0/020/12/41.67");
      // no group of the note's items gives a CFOP: the note's highest one
      db.Exec("update kovra_mat.item_nota_servico set codigo_produto = null where sequencial_item_nota_servico = 82002");
      // The item's products give no CFOP any more, so the note's highest, 6105, steps in, while
      // the ICMS still comes from the group of the picanha.
      EXPECT_EQ(novo("N"), "PICANHA RESFRIADA/KG/5/6105/020/12/41.67");
      // an item with its description keeps it, its unit and CFOP, and takes the group's ICMS;
      // the lookup of a material item offers the service materials, of a product item the products
      db.Exec("update kovra.config_kovra set calculo_faturamento = 'N'");
      ASSERT_TRUE(i->Locate("SEQUENCIAL_ITEM_NOTA_SERVICO", 82002));
      i->Edit();
      dialogs.OnModal("F_PesquisaGlobal5", [](TForm &p) {
        auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(p);
        const QStringList oferecidos = Coluna(pesquisa.Query, "Descrição");
        // One text that has to be offered and one that must not be: the item is of the material
        // kind, so a product in the list would mean that the wrong table was searched.
        EXPECT_TRUE(oferecidos.contains("FRETE DE ENTREGA")) << oferecidos.join(", ").toStdString();
        EXPECT_FALSE(oferecidos.contains("PICANHA RESFRIADA")) << oferecidos.join(", ").toStdString();
        ASSERT_TRUE(pesquisa.Query->Locate("Descrição", "FRETE DE ENTREGA"));
        pesquisa.B_OK->Click();
      });
      f.PesquisaProduto();
      EXPECT_EQ(i->FieldByName("CODIGO_MATERIAL")->AsInteger(), 72005);
      // The kind is switched on the same item, and the same lookup now searches the products.
      i->FieldByName("TIPO")->SetAsString("P");
      dialogs.OnModal("F_PesquisaGlobal5", [](TForm &p) {
        auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(p);
        ASSERT_TRUE(pesquisa.Query->Locate("Código", "5001"));
        pesquisa.B_OK->Click();
      });
      f.PesquisaProduto();
      EXPECT_EQ(i->FieldByName("DESCRICAO")->AsString(), "SEBO BOVINO INDUSTRIAL");
      // 17 is the rate of the group with the CFOP 6105, so the product chosen belongs to that
      // group.
      EXPECT_DOUBLE_EQ(i->FieldByName("ICMS")->AsFloat(), 17);
      f.B_GravaClick(f.B_Grava);
    });
    Clica(e.b_modifica_avulsa);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The product was added beside the material 72005, which stays. Unit and CFOP are the item's
  // own: the group would have brought 6105, but 6101 is kept.
  EXPECT_EQ(Committed("select codigo_produto || '/' || codigo_material || '/' || codigo_unidade_medida || '/' ||"
                      " codigo_natureza_operacao || '/' || codigo_situacao_tributaria from kovra_mat.item_nota_servico"
                      " where sequencial_item_nota_servico = 82002"),
            "5001/72005/KG/6101/040");
}
