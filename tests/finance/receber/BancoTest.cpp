// The bank register over the demo banks: Bradesco (237) has a homologated slip account,
// two barcode types (36300 the default, with its fields), statement histories and
// product 36300; Sicoob (756) has no homologated account.
#include "TelaFixture.h"
#include "U_Banco.h"
#include "U_Banco_Detalhe.h"
#include "U_Banco_Detalhe_Extrato_Bancario.h"
#include "U_Config_Boleto.h"
#include "U_Copia_Config_Boleto.h"
#include "U_Detalhe_Banco_Cheque.h"
#include "U_TipoCodBar.h"

#include <C_PesquisaGlobal.h>
#include <C_PesquisaGlobal5.h>

namespace {

// Fixture for the bank screens. Dialogs open modally inside a button click, so a test first
// registers with dialogs what will happen in the dialog and which answers its messages get, and
// only then clicks. Steps nest in this way: the step for the editor registers the step for a
// dialog opened from it, down to the field dialog inside the barcode type dialog.
class BancoTest : public TelaFixture {
protected:
  // The form goes before the base fixture is torn down. banco is null when a test ended before
  // calling Banco(), hence the check.
  void TearDown() override {
    if (banco) banco->Free();
    banco = nullptr;
    TelaFixture::TearDown();
  }
  // Call this once at the start of a test: NoEditor uses banco without checking it, and TearDown
  // frees just the form held at the end.
  TF_Banco &Banco() {
    banco = CreateForm<TF_Banco>(Application);
    banco->Show();
    return *banco;
  }
  // The editor on a bank (0: a new one), driven by a step that saves or leaves it.
  void NoEditor(double codigo, const std::function<void(TF_Banco_Detalhe &)> &passo) {
    // Capturing by reference is enough here, because the click further down runs the handler
    // before NoEditor returns. NoDialogo has to copy its step instead.
    dialogs.OnModal("F_Banco_Detalhe", [&](TForm &form) {
      auto &d = static_cast<TF_Banco_Detalhe &>(form);
      passo(d);
      // A step that neither saved nor closed leaves the result at mrNone. The pending changes are
      // dropped before Close, so the editor has none left to ask about; a step can therefore
      // simply end when it only wants to look.
      if (d.ModalResult() == mrNone) {
        d.MainTable->CancelUpdates();
        d.Close();
      }
    });
    if (codigo == 0) {
      Clica(banco->B_Novo);
      return;
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The row found here is
    // the one B_Altera opens.
    ASSERT_TRUE(banco->Q_Banco->Locate("CODIGO_BANCO", codigo));
    Clica(banco->B_Altera);
  }
  // A dialog of the editor driven by a step.
  template <class F>
  void NoDialogo(const QString &nome, const std::function<void(F &)> &passo) {
    // The step is copied because this function returns before the dialog opens. What the step
    // itself captured by reference must still live at the later click. A step that sets no result
    // ends as a cancel, so the modal loop can finish.
    dialogs.OnModal(nome, [passo](TForm &form) {
      auto &f = static_cast<F &>(form);
      passo(f);
      if (f.ModalResult() == mrNone) f.SetModalResult(mrCancel);
    });
  }
  // Scripts one pick in the search dialog: the row whose coluna equals valor is chosen, and a null
  // valor cancels the dialog instead. The handler copies its arguments, but oferecidos is copied
  // as a pointer, so the list it points to must outlive the click. It is filled before the choice,
  // and so also on a cancel.
  static void Escolhe5(TScriptedDialogs &dialogs, const QString &coluna, const QVariant &valor, QStringList *oferecidos = nullptr) {
    dialogs.OnModal("F_PesquisaGlobal5", [=](TForm &f) {
      auto &p = static_cast<TF_PesquisaGlobal5 &>(f);
      if (oferecidos) *oferecidos = Coluna(p.Query, coluna);
      if (valor.isNull()) return p.SetModalResult(mrCancel);
      ASSERT_TRUE(p.Query->Locate(coluna, valor));
      Clica(p.B_OK);
    });
  }
  // Overload of the function that opens the form. coluna goes into the select list as it is, so it
  // may be a whole SQL expression, such as several columns joined with ||.
  QString Banco(const QString &coluna, int codigo) {
    return Committed(QString("select %1 from kovra_fin.banco where codigo_banco = %2").arg(coluna).arg(codigo));
  }

  // Null until Banco() runs and again after TearDown.
  TF_Banco *banco = nullptr;
};

// Each case opens a fresh editor, checks the defaults, tries a known and an unknown code and
// saves. The codes must differ and not exist yet, since an existing one would bring a name where
// the test expects none.
TEST_F(BancoTest, ANewBankStartsFromTheDefaultsAndAKnownCodeFillsItsName) {
  Banco();
  // the initial remittance number: 0 and empty become 1
  const struct {
    int codigo;
    QString inicial;
    QString gravado;
  } casos[] = {{901, "0", "1"}, {902, "", "1"}, {903, "7", "7"}};
  for (const auto &c : casos) {
    NoEditor(0, [&](TF_Banco_Detalhe &d) {
      TQuery *b = d.MainTable;
      EXPECT_FALSE(d.DBEdit1->ReadOnly());
      EXPECT_TRUE(d.DBCheckBox1->Enabled());
      // Compared as text, which tells a real 0 from an empty field.
      EXPECT_EQ(b->FieldByName("LINHA_VALOR")->AsString(), "0");
      EXPECT_EQ(b->FieldByName("COLUNA_ANO_CHEQUE3")->AsString(), "0");
      EXPECT_EQ(b->FieldByName("ANO_QUANTIDADE_CASAS")->AsInteger(), 4);
      EXPECT_EQ(b->FieldByName("DESCRICAO_VENCIMENTO")->AsString(), "BOM PARA ");
      EXPECT_EQ(b->FieldByName("LEIAUTE_PAGFOR")->AsString(), "CNAB 240");
      EXPECT_EQ(b->FieldByName("TIPO_NUMERACAO_BOLETO")->AsString(), "B");
      EXPECT_EQ(b->FieldByName("NUMERO_DOCUMENTO_BOLETO")->AsString(), "T");
      // an existing bank's code brings its name and home page; an unknown one clears them
      b->FieldByName("CODIGO_BANCO")->SetAsInteger(756);
      // Setting the field from code does not move the focus, so the exit handler that looks the
      // bank up is called by hand.
      d.DBEdit1Exit(d.DBEdit1);
      EXPECT_EQ(b->FieldByName("NOME")->AsString(), "BANCO SICOOB S.A.");
      EXPECT_EQ(b->FieldByName("HOME_PAGE")->AsString(), "https://www.sicoob.com.br");
      // The name of 756 is still in the row at this point, so a null NOME afterwards proves that
      // the unknown code cleared it.
      b->FieldByName("CODIGO_BANCO")->SetAsInteger(c.codigo);
      d.DBEdit1Exit(d.DBEdit1);
      EXPECT_TRUE(b->FieldByName("NOME")->IsNull());
      b->FieldByName("NOME")->SetAsString("BANCO NOVO");
      // The empty case is a null field, not a text, so both ways of having no number are covered.
      if (c.inicial.isEmpty()) b->FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR")->Clear();
      else b->FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR")->SetAsString(c.inicial);
      Clica(d.B_Grava);
    });
    EXPECT_EQ(Banco("numero_inicial_remessa_pagfor", c.codigo), c.gravado) << c.codigo;
  }
  // In SQL a null operand makes the whole || chain null, so linha_vencimento, which has no
  // default, needs the coalesce. The blank at the end of 'BOM PARA ' must survive the save.
  EXPECT_EQ(Banco("nome || '|' || descricao_vencimento || '|' || ano_quantidade_casas || '|' || coalesce(linha_vencimento::text, 'vazia')", 901),
            "BANCO NOVO|BOM PARA |4|vazia");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Checks four existing banks without saving, as their steps end with no result and NoEditor
// discards them, and then saves a change to an unlocked one. For 237 livre is false, so code and
// name are read-only, the code has the clMenu colour and the check box is disabled.
TEST_F(BancoTest, AHomologatedBankKeepsItsCodeNameAndCorrespondentFlag) {
  Banco();
  const struct {
    double codigo;
    bool livre;
  } casos[] = {{237, false}, {756, true}, {1, false}, {356, true}};
  for (const auto &c : casos)
    NoEditor(c.codigo, [&](TF_Banco_Detalhe &d) {
      EXPECT_EQ(d.DBEdit1->ReadOnly(), !c.livre) << c.codigo;
      EXPECT_EQ(d.DBEdit2->ReadOnly(), !c.livre) << c.codigo;
      EXPECT_EQ(d.DBEdit1->Color(), c.livre ? clWindow : clMenu) << c.codigo;
      EXPECT_EQ(d.DBCheckBox1->Enabled(), c.livre) << c.codigo;
      EXPECT_FALSE(d.DBEdit3->ReadOnly());
    });
  // a change of the others is stored keyed by the old code
  NoEditor(756, [&](TF_Banco_Detalhe &d) {
    d.MainTable->FieldByName("NOME")->SetAsString("SICOOB");
    d.MainTable->FieldByName("CODIGO_ISPB")->SetAsString("02038232");
    Clica(d.B_Grava);
  });
  // The layout and numbering type are still the bank's own, CNAB 400 and C, not the CNAB 240 and B
  // a new bank starts with: opening an existing bank must not apply the defaults.
  EXPECT_EQ(Banco("nome || '|' || leiaute_pagfor || '|' || tipo_numeracao_boleto", 756), "SICOOB|CNAB 400|C");
}

TEST_F(BancoTest, TheISPBEditTakesAtMostEightDigits) {
  Banco();
  NoEditor(756, [&](TF_Banco_Detalhe &d) {
    // The page has to be in front before its edit can take the focus and the keystrokes.
    d.PageControl1->SetActivePage(d.TabSheet2);
    d.MainTable->FieldByName("CODIGO_ISPB")->Clear();
    d.edtCodigoISPB->SetFocus();
    // Real keystrokes are needed, as a value set on the field would bypass the filter of the edit.
    // Of 12a34b5678-90 the letters and the hyphen are dropped, which leaves 1234567890, and the
    // limit of eight cuts that to 12345678.
    QTest::keyClicks(d.edtCodigoISPB->Widget(), "12a34b5678-90");
    EXPECT_EQ(d.edtCodigoISPB->Text(), "12345678");
    Clica(d.B_Grava);
  });
  EXPECT_EQ(Banco("codigo_ispb", 756), "12345678");
}

// Walks one new history row through every refusal before a valid save. The row stays in insert
// state after the first refusal, so the same dialog goes on to correct it.
TEST_F(BancoTest, StatementHistoriesAreCheckedAgainstTheirMovementKind) {
  Banco();
  NoEditor(756, [&](TF_Banco_Detalhe &d) {
    d.PageControl1->SetActivePage(d.TabSheet5);
    EXPECT_TRUE(d.Q_HistConcBanco->IsEmpty());
    NoDialogo<TF_Banco_Detalhe_Extrato_Bancario>("F_Banco_Detalhe_Extrato_Bancario", [&](auto &e) {
      TQuery *h = e.MainTable;
      EXPECT_EQ(h->FieldByName("CODIGO_BANCO")->AsInteger(), 756);
      EXPECT_EQ(h->FieldByName("ATUALIZA_EXTRATO")->AsInteger(), 1);
      EXPECT_EQ(h->FieldByName("FORMA_BUSCA_HIST_BANCARIO")->AsInteger(), 0);
      // without a description the row is refused
      dialogs.Answer(mrOk, "Campo descrição precisa ser preenchido.");
      Clica(e.B_Grava);
      EXPECT_EQ(h->State(), dsInsert);
      // a debit history in the credit field: refused, the clerk stays there and picks a
      // credit one from the lookup, which offers credit histories only
      dialogs.Answer(mrOk, "não é do tipo 'Crédito'");
      // Histories 36300 and 36301 are credit ones, 36302 and 36303 debit ones. That makes 36302
      // wrong in this field, and 36300 wrong in the debit field further down.
      h->FieldByName("CODIGO_HISTORICO_BANCARIO")->SetAsInteger(36302);
      Application->Invoke(&e, [&] { e.DBEdit2Exit(e.DBEdit2); });
      QStringList oferecidos;
      // The lookup is scripted before the click on b_banco. The offered codes are copied out of
      // its query while the dialog is open and compared after it has closed.
      dialogs.OnModal("F_PesquisaGlobal", [&](TForm &f) {
        auto &p = static_cast<TF_PesquisaGlobal &>(f);
        oferecidos = Coluna(p.Query, "Código");
        ASSERT_TRUE(p.Query->Locate("Código", 36301));
        Clica(p.B_OK);
      });
      Clica(e.b_banco);
      EXPECT_EQ(oferecidos, QStringList({"36300", "36301"}));
      EXPECT_EQ(h->FieldByName("DESC_HIST_CRE")->AsString(), "LIQUIDACAO DE COBRANCA");
      // a credit history in the debit field, then an unknown one
      dialogs.Answer(mrOk, "não é do tipo 'Débito'");
      h->FieldByName("CODIGO_HISTORICO_BANCARIO_DEB")->SetAsInteger(36300);
      Application->Invoke(&e, [&] { e.DBEdit3Exit(e.DBEdit3); });
      dialogs.Answer(mrOk, "Histórico Bancário Inexistente.");
      // A code that matches no history gets a message of its own, different from the one for the
      // wrong kind.
      h->FieldByName("CODIGO_HISTORICO_BANCARIO_DEB")->SetAsInteger(99999);
      Application->Invoke(&e, [&] { e.DBEdit3Exit(e.DBEdit3); });
      // A debit code in the debit field passes, and leaving the field fills in its description.
      h->FieldByName("CODIGO_HISTORICO_BANCARIO_DEB")->SetAsInteger(36303);
      e.DBEdit3Exit(e.DBEdit3);
      EXPECT_EQ(h->FieldByName("DESC_HIST_DEB")->AsString(), "PAGAMENTO A FORNECEDOR");
      h->FieldByName("HISTORICO_CORRESPONDENTE")->SetAsString("CRED COBRANCA");
      Grab(&e, "banco_extrato_historico");
      Clica(e.B_Grava);
    });
    Clica(d.b_adiciona);
  });
  // The bank editor was left without B_Grava, so this row was stored by the save of the history
  // dialog alone. A null in any of the joined columns would make the whole result null and fail
  // the comparison.
  EXPECT_EQ(Committed("select historico_correspondente || '|' || codigo_historico_bancario || '|' || "
                      "codigo_historico_bancario_deb || '|' || atualiza_extrato || '|' || forma_busca_hist_bancario "
                      "from kovra_fin.historico_conciliacao_extrato where codigo_banco = 756"),
            "CRED COBRANCA|36301|36303|1|0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(BancoTest, FinancialProductsAreLinkedAndUnlinkedAtOnce) {
  Banco();
  NoEditor(237, [&](TF_Banco_Detalhe &d) {
    QStringList oferecidos;
    Escolhe5(dialogs, "Código", 36302, &oferecidos);
    Clica(d.SpeedButton2);
    EXPECT_EQ(oferecidos, QStringList({"36301", "36302"}));  // 36300 is the bank's already
    // Read while the editor is still open and unsaved: the link does not wait for the bank's own
    // save.
    EXPECT_EQ(Committed("select string_agg(id_produto_financeiro::text, ',' order by id_produto_financeiro::text) from "
                        "kovra_fin.banco_produto_financeiro where codigo_banco = 237"),
              "36300,36302");
    Escolhe5(dialogs, "Código", QVariant());
    Clica(d.SpeedButton2);  // cancelled: nothing added
    // The delete button works on the current row, so 36300 is selected first. The row is not
    // selected again between the two deletes, because the first is declined and must leave it in
    // place.
    ASSERT_TRUE(d.Q_ProdutoFinanceiro->Locate("ID_PRODUTO_FINANCEIRO", 36300));
    dialogs.Answer(mrNo, "Deseja excluir o registro ?");
    Clica(d.SpeedButton4);
    dialogs.Answer(mrYes, "Deseja excluir o registro ?");
    Clica(d.SpeedButton4);
    Grab(&d, "banco_detalhe_banco");
    // the bank itself is left without saving
  });
  // Only the product added above remains. The removal also held although the editor was closed
  // with its changes cancelled.
  EXPECT_EQ(Committed("select string_agg(id_produto_financeiro::text, ',') from kovra_fin.banco_produto_financeiro "
                      "where codigo_banco = 237"),
            "36302");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Covers three things in turn: a second default is refused, the default can be moved in two steps,
// and a new type numbers its fields as they are added. AGENCIA and CARTEIRA reappear from the
// sixth field on because the list is sorted by kind before order.
TEST_F(BancoTest, OneDefaultBarcodeTypePerBankAndFieldsOrderedByKind) {
  Banco();
  NoEditor(237, [&](TF_Banco_Detalhe &d) {
    d.PageControl1->SetActivePage(d.TabSheet4);
    EXPECT_EQ(Coluna(d.Q_TipoCodBar, "ID_TIPO_CODBAR"), QStringList({"36300", "36301"}));
    Grab(&d, "banco_detalhe_tipo_codbar");
    // a second default is refused and nothing is stored
    ASSERT_TRUE(d.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 36301));
    NoDialogo<TF_TipoCodBar>("F_TipoCodBar", [&](auto &t) {
      // the barcode's fields, then the typed line's
      EXPECT_EQ(Coluna(t.Q_Config_Boleto, "NOME_CAMPO"),
                QStringList({"CODIGO_BANCO", "AGENCIA", "CARTEIRA", "NOSSO_NUMERO", "CONTA", "AGENCIA", "CARTEIRA",
                             "CARTEIRA", "NOSSO_NUMERO", "NOSSO_NUMERO", "CONTA"}));
      // 36300 is already the default of bank 237, so marking 36301 as well must be refused.
      t.MainTable->FieldByName("CODIGO_BARRA_PADRAO")->SetAsInteger(1);
      dialogs.Answer(IDOK, "Já existe um Tipo de Codigo de Barras Padrão para este Banco.");
      Clica(t.B_Grava);
      EXPECT_EQ(t.MainTable->State(), dsEdit);
      // The refused row is still being edited. Cancel ends the edit and CancelUpdates drops what
      // is cached, so that Close finds no change to ask about.
      t.MainTable->Cancel();
      t.MainTable->CancelUpdates();
      t.Close();
    });
    Clica(d.bt_ModificaTpCodBar);
    EXPECT_EQ(Committed("select codigo_barra_padrao from kovra_fin.tipo_codbar where id_tipo_codbar = 36301"), "0");
    // unmarking the default and marking the other works
    for (const auto &[tipo, padrao] : {std::pair{36300, 0}, std::pair{36301, 1}}) {
      ASSERT_TRUE(d.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", tipo));
      NoDialogo<TF_TipoCodBar>("F_TipoCodBar", [&](auto &t) {
        t.MainTable->FieldByName("CODIGO_BARRA_PADRAO")->SetAsInteger(padrao);
        Clica(t.B_Grava);
      });
      Clica(d.bt_ModificaTpCodBar);
    }
    EXPECT_EQ(Committed("select string_agg(id_tipo_codbar::text, ',') from kovra_fin.tipo_codbar "
                        "where codigo_banco = 237 and codigo_barra_padrao = 1"),
              "36301");

    // a new type: its first field gets order 1, the next 2; a name that is no column is refused
    NoDialogo<TF_TipoCodBar>("F_TipoCodBar", [&](auto &t) {
      EXPECT_EQ(t.MainTable->FieldByName("CODIGO_BANCO")->AsInteger(), 237);
      t.MainTable->FieldByName("DESCRICAO")->SetAsString("BOLETO CONSUMO");
      // The type itself is still unsaved while its fields are added; its own B_Grava comes after
      // the loop.
      for (const char *campo : {"CODIGO_BANCO", "VALOR_DOCUMENTO"}) {
        NoDialogo<TF_Config_Boleto>("F_Config_Boleto", [&](auto &c) {
          TQuery *q = c.MainTable;
          // The order is proposed from the fields already there: none gives 1 for CODIGO_BANCO,
          // one gives 2 for VALOR_DOCUMENTO.
          EXPECT_EQ(q->FieldByName("ORDEM")->AsInteger(), QString(campo) == "CODIGO_BANCO" ? 1 : 2);
          EXPECT_EQ(q->FieldByName("TIPO")->AsInteger(), 0);
          q->FieldByName("NOME_CAMPO")->SetAsString(campo);
          c.DBEdit2Exit(c.DBEdit2);
          EXPECT_EQ(q->FieldByName("DESCRICAO")->AsString(), campo);
          // a name that is no column: told on leaving the field, refused on saving
          q->FieldByName("NOME_CAMPO")->SetAsString("VALOR_TOTAL");
          // Two answers are queued because the single click on B_Grava brings the message up
          // twice.
          dialogs.Answer(mrOk, "Nome de Campo Inválido!").Answer(mrOk, "Nome de Campo Inválido!");
          Clica(c.B_Grava);
          EXPECT_EQ(q->State(), dsInsert);
          // The dialog is still inserting, so restoring the valid name and giving position and
          // size is enough for the second save.
          q->FieldByName("NOME_CAMPO")->SetAsString(campo);
          q->FieldByName("POSICAO")->SetAsInteger(1);
          q->FieldByName("TAMANHO")->SetAsInteger(3);
          if (QString(campo) == "VALOR_DOCUMENTO") Grab(&c, "banco_config_boleto");
          Clica(c.B_Grava);
        });
        Clica(t.b_adiciona);
      }
      EXPECT_EQ(Coluna(t.Q_Config_Boleto, "ORDEM"), QStringList({"1", "2"}));
      Grab(&t, "banco_tipo_codbar");
      Clica(t.B_Grava);
    });
    Clica(d.bt_AdicionaTpCodBar);
  });
  // The test does not know the id given to the new type, so it is found by its description.
  EXPECT_EQ(Committed("select string_agg(c.nome_campo || ':' || c.ordem, ',' order by c.ordem) from kovra_fin.config_boleto c "
                      "join kovra_fin.tipo_codbar t on t.id_tipo_codbar = c.id_tipo_codbar where t.descricao = 'BOLETO CONSUMO'"),
            "CODIGO_BANCO:1,VALOR_DOCUMENTO:2");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Runs through the answers to the two delete questions, then a type with no fields, then an empty
// list. The order of the queued answers is the order of the questions: fields first, the type
// second.
TEST_F(BancoTest, DeletingABarcodeTypeAsksForItsFieldsFirst) {
  Banco();
  NoEditor(237, [&](TF_Banco_Detalhe &d) {
    // fields agreed to, the type itself not: both stay
    ASSERT_TRUE(d.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 36300));
    dialogs.Answer(IDYES, "Existem registros de campos para esse tipo de CodBar.");
    dialogs.Answer(mrNo, "Deseja excluir registro?");
    Clica(d.bt_ExcluirTpCodBar);
    // All 16 fields must still be there: agreeing to the first question alone may not delete
    // anything.
    EXPECT_EQ(Committed("select count(*) from kovra_fin.config_boleto where id_tipo_codbar = 36300"), "16");
    EXPECT_EQ(Visto("select count(*) from kovra_fin.config_boleto where id_tipo_codbar = 36300"), "16");
    // both agreed to: the type goes with its fields
    dialogs.Answer(IDYES, "Existem registros de campos");
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    // No new Locate is needed, since the declined delete left 36300 as the current row.
    Clica(d.bt_ExcluirTpCodBar);
    EXPECT_EQ(Committed("select count(*) from kovra_fin.config_boleto where id_tipo_codbar = 36300"), "0");
    EXPECT_EQ(Committed("select count(*) from kovra_fin.tipo_codbar where id_tipo_codbar = 36300"), "0");
    // a type without fields asks only the framework's question
    db.Exec("delete from kovra_fin.config_boleto where id_tipo_codbar = 36301");
    ASSERT_TRUE(d.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 36301));
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(d.bt_ExcluirTpCodBar);
    EXPECT_TRUE(d.Q_TipoCodBar->IsEmpty());
    // With both types gone there is no current row, and the delete and copy buttons each answer
    // with a message instead of opening a question or a dialog.
    dialogs.Answer(IDOK, "Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!");
    Clica(d.bt_ExcluirTpCodBar);
    dialogs.Answer(IDOK, "Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!");
    Clica(d.b_copiaTpCodBar);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(BancoTest, ABarcodeTypeIsCopiedWithItsFieldsToAnExistingBank) {
  Banco();
  // Copies type 36300 of bank 237 to destino. existe says whether that bank is in the register: if
  // not, the message for an unknown destination is queued before the click on B_OK.
  auto copia = [&](TF_Banco_Detalhe &d, double destino, bool existe) {
    ASSERT_TRUE(d.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 36300));
    NoDialogo<TF_Copia_Config_Boleto>("F_Copia_Config_Boleto", [&](auto &c) {
      EXPECT_EQ(c.lbBancoOrigem->Caption(), "237 - BANCO BRADESCO S.A.");
      EXPECT_EQ(c.lbTipoCodBar->Caption(), "36300 - BOLETO BRADESCO COBRANCA");
      c.edtBanco->SetValue(destino);
      // SetValue does not move the focus, so the exit handler is called by hand.
      c.edtBancoExit(c.edtBanco);
      if (!existe) dialogs.Answer(IDOK, "Banco Destino informado (" + QString::number(destino) + ") não encontrado !");
      else Grab(&c, "banco_copia_config_boleto");
      Clica(c.B_OK);
    });
    Clica(d.b_copiaTpCodBar);
    EXPECT_EQ(d.Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->AsInteger(), 36300);  // the row chosen before
  };
  // The seeded types of bank 237 are 36300 and 36301, so an id above 36301 singles out the copies.
  // Each field gives default mark, bank, name, position and kind, sorted by kind and then order.
  const QString copiados =
      "select string_agg(t.codigo_barra_padrao || ':' || c.codigo_banco || ':' || c.nome_campo || ':' || c.posicao || "
      "':' || c.tipo, ',' order by c.tipo, c.ordem) from kovra_fin.tipo_codbar t join kovra_fin.config_boleto c "
      "on c.id_tipo_codbar = t.id_tipo_codbar where t.codigo_banco = %1 and t.id_tipo_codbar > 36301";
  NoEditor(237, [&](TF_Banco_Detalhe &d) {
    copia(d, 999, false);
    copia(d, 756, true);
    copia(d, 237, true);  // the same bank: a second, non-default type
    // The two types the bank had plus its copy onto itself. The copy to 756 belongs to the other
    // bank's list, and the one to 999 was refused.
    EXPECT_EQ(d.Q_TipoCodBar->RecordCount(), 3);
  });
  EXPECT_EQ(Committed("select count(*) from kovra_fin.tipo_codbar where codigo_banco = 999"), "0");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.tipo_codbar where codigo_banco = 756"), "1");
  // The copy keeps all 16 fields, eight of each kind, with repeated names such as CARTEIRA at
  // positions 9 and 11. What changes is the bank, written on each field, and the default mark,
  // which is 0 although 36300 was the default. arg replaces every %1, so one text serves both
  // destinations.
  const QString esperado = "0:%1:CODIGO_BANCO:1:0,0:%1:CODIGO_MOEDA:4:0,0:%1:FATOR_VENCIMENTO:6:0,0:%1:VALOR_DOCUMENTO:10:0,"
                           "0:%1:AGENCIA:20:0,0:%1:CARTEIRA:24:0,0:%1:NOSSO_NUMERO:26:0,0:%1:CONTA:37:0,"
                           "0:%1:CODIGO_BANCO:1:1,0:%1:VALOR_DOCUMENTO:38:1,0:%1:AGENCIA:5:1,0:%1:CARTEIRA:9:1,"
                           "0:%1:CARTEIRA:11:1,0:%1:NOSSO_NUMERO:12:1,0:%1:NOSSO_NUMERO:22:1,0:%1:CONTA:24:1";
  EXPECT_EQ(Committed(copiados.arg(756)), esperado.arg(756));
  EXPECT_EQ(Committed(copiados.arg(237)), esperado.arg(237));
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(BancoTest, ChequePositionsStayOnTheBankRowUntilItIsSavedOrCancelled) {
  Banco();
  // a line typed and left with "Sair" without moving the focus is kept, then saved
  NoEditor(756, [&](TF_Banco_Detalhe &d) {
    d.PageControl1->SetActivePage(d.TabSheet3);
    Grab(&d, "banco_detalhe_cheque");
    NoDialogo<TF_Detalhe_Banco_Cheque_Valores>("F_Detalhe_Banco_Cheque_Valores", [&](auto &c) {
      EXPECT_EQ(c.Caption(), "Detalhes do Valor...");
      c.SpinEdit1->SetFocus();
      QTest::keyClicks(c.SpinEdit1->Widget(), "3");
      Clica(c.B_Sair);
    });
    Clica(d.b_valor);
    // The dialog has already closed and the bank is not saved yet: the value waits on the row the
    // editor holds.
    EXPECT_EQ(d.MainTable->FieldByName("LINHA_VALOR")->AsInteger(), 3);
    NoDialogo<TF_Detalhe_Banco_Cheque_Ano>("F_Detalhe_Banco_Cheque_Ano", [&](auto &c) {
      EXPECT_EQ(c.DBLookupComboBox1->Text(), "4 - AAAA");
      // The second entry of the list, counted from 0, is the one that stores 2, as the saved
      // 3|2|12 shows.
      c.DBLookupComboBox1->Choose(1);
      Grab(&c, "banco_cheque_ano");
      Clica(c.B_Sair);
    });
    Clica(d.b_ano);
    NoDialogo<TF_Detalhe_Banco_Cheque_Vencimento>("F_Detalhe_Banco_Cheque_Vencimento", [&](auto &c) {
      EXPECT_EQ(c.DBEdit1->Text(), "BOM PARA ");
      // Set through the dataset of the list form, and still saved by the editor's B_Grava: the
      // cheque dialogs, the editor and the list share the same bank row.
      F_Banco->Q_Banco->FieldByName("COLUNA_VENCIMENTO")->SetAsInteger(12);
      Clica(c.B_Sair);
    });
    Clica(d.btVencimento);
    Clica(d.B_Grava);
  });
  EXPECT_EQ(Banco("linha_valor || '|' || ano_quantidade_casas || '|' || coluna_vencimento", 756), "3|2|12");
  // cancelling the bank discards what the dialogs changed
  NoEditor(756, [&](TF_Banco_Detalhe &d) {
    NoDialogo<TF_Detalhe_Banco_Cheque_Nominal>("F_Detalhe_Banco_Cheque_Nominal", [&](auto &c) {
      c.SpinEdit2->SetFocus();
      QTest::keyClicks(c.SpinEdit2->Widget(), "44");
      Clica(c.B_Sair);
    });
    Clica(d.b_nominal);
    EXPECT_EQ(d.MainTable->FieldByName("COLUNA_NOMINAL")->AsInteger(), 44);
    // Here the step closes the editor itself with the change still pending, so the question does
    // appear. Other steps avoid it by leaving the closing to NoEditor, which cancels the changes
    // first.
    dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
    d.Close();
  });
  // The column was null or 0 before, and the coalesce lets both read as 0; a 44 would mean the
  // change outlived the cancel.
  EXPECT_EQ(Banco("coalesce(coluna_nominal, 0)", 756), "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(BancoTest, TheRegisterListsTheBanksAndShowsItsTabs) {
  TF_Banco &b = Banco();
  EXPECT_EQ(Coluna(b.Q_Banco, "CODIGO_BANCO").first(), "1");
  EXPECT_TRUE(Coluna(b.Q_Banco, "NOME").contains("BANCO SICOOB S.A."));
  Grab(&b, "banco_lista");
  NoEditor(237, [&](TF_Banco_Detalhe &d) {
    EXPECT_EQ(Coluna(d.Q_HistConcBanco, "HISTORICO_CORRESPONDENTE"), QStringList({"DEP DINHEIRO", "LIQ COBRANCA", "TARIFA"}));
    d.PageControl1->SetActivePage(d.TabSheet2);
    Grab(&d, "banco_detalhe_pagamento_eletronico");
    d.PageControl1->SetActivePage(d.TabSheet5);
    Grab(&d, "banco_detalhe_extrato");
    // Every page is brought to the front before it is searched for cut-off texts. The message
    // names the page and the texts, and EXPECT lets the loop go on to the remaining pages after a
    // failure.
    for (TTabSheet *aba : {d.TabSheet1, d.TabSheet2, d.TabSheet3, d.TabSheet4, d.TabSheet5}) {
      d.PageControl1->SetActivePage(aba);
      EXPECT_TRUE(TextosCortados(d.Widget()).isEmpty()) << aba->Caption().toStdString() << ": "
                                                        << TextosCortados(d.Widget()).join(", ").toStdString();
    }
  });
}

}  // namespace
