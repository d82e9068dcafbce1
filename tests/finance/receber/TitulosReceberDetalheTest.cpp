// The title editor over the list's row: the rules of a new and of a changed title, the
// account rules, the approval request of manual titles, the tabs.
#include "TitulosReceberFixture.h"
#include "U_Acompanhamento_Titulo_Receber.h"

#include <QFile>

namespace {

// Tests of the title editor as the user meets it, opened from the list by B_Novo or B_Altera.
// Changes of existing titles call UmTitulo with the title's key before pressing B_Altera. Field
// rules are checked inside the callback while the form is alive; what reached the database is read
// after the callback has ended.
class DetalheTest : public TitulosReceberFixture {
protected:
  // A new manual title of company 1 typed in the editor and saved; answers queued before.
  void NovoTitulo(const std::function<void(TF_Titulo_Receber_Novo_Detalhe &)> &preenche) {
    // The steps run in a fixed order: common values, the exit handler of the client field, the
    // caller's changes, then the save. The lambda captures by reference, so preenche has to live
    // until NoEditor returns.
    NoEditor(lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
      TQuery *t = d.MainTable;
      t->FieldByName("CODIGO_EMPRESA")->SetAsFloat(1);
      t->FieldByName("CODIGO_EMPRESA_LOCAL")->SetAsFloat(1);
      t->FieldByName("NUMERO_TITULO")->SetAsString("90001-1");
      t->FieldByName("CODIGO_CLIENTE")->SetAsFloat(1001);
      t->FieldByName("CODIGO_EMPENHO")->SetAsString("3.1.1.01");
      t->FieldByName("VALOR")->SetAsFloat(321.45);
      // Both due dates start ten days from today at midnight. A caller that changes only
      // DATA_VENCIMENTO leaves the original due date at this value.
      const QDateTime vence(CurrentDate().addDays(10), QTime(0, 0));
      t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(vence);
      t->FieldByName("DATA_VENCIMENTO")->SetAsDateTime(vence);
      d.DBEdit2Exit(d.DBEdit2);  // the client typed and left
      // Running here, the caller can check the defaults of the unsaved row and replace any value
      // typed above, since nothing is written until the click that follows.
      preenche(d);
      Clica(d.B_Grava);
    });
  }
  // The column text is pasted into the select, so a caller can pass an expression such as to_char
  // or a concatenation as well as a name. In a concatenation a null part makes the whole result
  // null, which is why a nullable column needs coalesce.
  QString Gravado(const QString &coluna, const QString &numero = "90001-1") {
    return Committed("select " + coluna + " from kovra_fin.titulo_receber where numero_titulo = '" + numero + "'");
  }
  // The next such weekday strictly after today, 1 to 7 days ahead. The search starts tomorrow, so
  // asked for Saturday on a Saturday it gives the one a week later and not today.
  static QDate Proximo(Qt::DayOfWeek dia) {
    QDate d = CurrentDate().addDays(1);
    while (d.dayOfWeek() != dia) d = d.addDays(1);
    return d;
  }
};

// The defaults are checked on the unsaved row and the due date is then moved to a Saturday. The
// stored date must be the Monday: a Saturday on day 14 is expected back as day 16.
TEST_F(DetalheTest, ANewManualTitleIsStoredWithItsDefaultsAndABusinessDayDueDate) {
  Lista();
  const QDate sabado = Proximo(Qt::Saturday);
  NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe &d) {
    EXPECT_EQ(d.MainTable->FieldByName("ORIGEM")->AsString(), "D");
    EXPECT_EQ(d.MainTable->FieldByName("NUMERO_TITULO_BANCO")->AsString(), ".");
    EXPECT_EQ(d.Label_Empenho->Caption(), "Empenho");
    // a new title may only be Diversos or Previsões
    EXPECT_TRUE(d.ZoruzoDBRadioGroup1->Buttons(1)->Enabled());
    // Button indexes start at 0, so the six origins are 0 to 5 and index 2 is the third of them.
    EXPECT_FALSE(d.ZoruzoDBRadioGroup1->Buttons(2)->Enabled());
    EXPECT_EQ(d.ZoruzoDBRadioGroup1->Items()->Count(), 6);
    Grab(&d, "titulos_receber_editor_documento");
    // An empty list means that no caption of the origin group is cut off at the width it is drawn
    // with.
    EXPECT_EQ(TextosCortados(d.ZoruzoDBRadioGroup1->Widget()), QStringList());
    d.MainTable->FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(sabado, QTime(0, 0)));
  });
  // pending on the screen; stored without a situation by a company that approves no manual title
  EXPECT_EQ(Gravado("manual || coalesce(situacao_aprovacao, '-') || origem"), "1-D");
  // The test types only CODIGO_CLIENTE, so this value has to come from the editor, filled from the
  // client.
  EXPECT_EQ(Gravado("codigo_cedente"), "1001");
  EXPECT_EQ(Gravado("to_char(data_vencimento, 'DD/MM/YYYY')"), sabado.addDays(2).toString("dd/MM/yyyy"));
  EXPECT_EQ(Gravado("usuario_criacao"), "FATURISTA");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Both sides of the lower limit are tried in one open editor: four days back is refused, then
// three days back, the oldest day allowed, is stored.
TEST_F(DetalheTest, TheIssueDateOfANewTitleKeepsWithinTheDaysAllowed) {
  Lista();
  // Today is read once, so the expected message, both typed dates and the final check agree with
  // each other.
  const QDate hoje = CurrentDate();
  const QString janela = "entre " + hoje.addDays(-3).toString("dd/MM/yyyy") + " e " + hoje.toString("dd/MM/yyyy");
  dialogs.Answer(IDOK, janela);
  NoEditor(lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    EXPECT_TRUE(d.ZoruzoDBDateTimeEdit1->Enabled());
    TQuery *t = d.MainTable;
    t->FieldByName("NUMERO_TITULO")->SetAsString("90002-1");
    t->FieldByName("CODIGO_CLIENTE")->SetAsFloat(1001);
    t->FieldByName("CODIGO_EMPENHO")->SetAsString("3.1.1.01");
    t->FieldByName("VALOR")->SetAsFloat(10);
    t->FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(hoje.addDays(-4), QTime(0, 0)));
    Clica(d.B_Grava);
    EXPECT_EQ(t->State(), dsInsert);  // refused: the row stays in edit, nothing stored
    // Only the issue date is corrected between the two saves. The second one therefore shows that
    // the date alone caused the refusal and that the limit itself is included.
    t->FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(hoje.addDays(-3), QTime(0, 0)));
    Clica(d.B_Grava);
  });
  EXPECT_EQ(Gravado("to_char(data_emissao, 'DD/MM/YYYY')", "90002-1"), hoje.addDays(-3).toString("dd/MM/yyyy"));
}

// Four saves are refused, each for another reason. Before each new save the cause of the previous
// refusal is removed, so that the next rule is reached; the queued answers stand in the same order
// as the saves.
TEST_F(DetalheTest, RefusalsKeepTheRowInEditAndStoreNothing) {
  Lista();
  // This is changed before the editor opens. The first save uses client 1001 and meets the
  // inactive-client message; moving to client 1002 gets past it.
  db.Exec("update kovra_ven.entidade set ativa = 0 where id_entidade = 1");
  dialogs.Answer(mrOk, "Atenção! Esse Cliente encontra-se inativado no Sistema.")
      .Answer(mrOk, "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !")
      .Answer(mrOk, "Conta corrente inválida ou não pertence ao banco informado!")
      .Answer(mrOk, "Não é possível incluir títulos com a Origem Faturamento!");
  NoEditor(lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    TQuery *t = d.MainTable;
    t->FieldByName("NUMERO_TITULO")->SetAsString("90003-1");
    t->FieldByName("CODIGO_CLIENTE")->SetAsFloat(1001);
    t->FieldByName("RAZAO_SOCIAL_CLIENTE")->SetAsString("SUPERMERCADO BOA COMPRA LTDA");
    t->FieldByName("CODIGO_EMPENHO")->SetAsString("3.1.1.01");
    Clica(d.B_Grava);
    t->FieldByName("CODIGO_CLIENTE")->SetAsFloat(1002);
    t->FieldByName("RAZAO_SOCIAL_CLIENTE")->SetAsString("ATACADAO CENTRO OESTE LTDA");
    t->FieldByName("CODIGO_EMPENHO")->SetAsString("4.1.1.01");
    Clica(d.B_Grava);
    t->FieldByName("CODIGO_EMPENHO")->SetAsString("3.1.1.01");
    // an account of another bank
    t->FieldByName("CODIGO_BANCO")->SetAsFloat(341);
    // Account 1 goes with bank 237, as the correspondent test below shows, so pairing it with bank
    // 341 has to be refused.
    t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(1);
    t->FieldByName("NUMERO_CONTA")->SetAsString("12345");
    Clica(d.B_Grava);
    // The refusal also empties the account key. The next save thus no longer carries the wrong
    // pair and gets as far as the check of the origin.
    EXPECT_TRUE(t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->IsNull());
    // an invoiced title only from a note that serves it
    t->FieldByName("ORIGEM")->SetAsString("F");
    Clica(d.B_Grava);
    EXPECT_EQ(t->State(), dsInsert);
  });
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_receber where numero_titulo = '90003-1'"), "0");
}

// The pair typed is 756/36001. On saving it moves to the correspondent columns, and the title's
// own bank and account become 237/1, the account that the correspondent one belongs to.
TEST_F(DetalheTest, AnAccountOfACorrespondentBankIsStoredAsTheCorrespondentOfItsAccount) {
  Lista();
  NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe &d) {
    TQuery *t = d.MainTable;
    t->FieldByName("CODIGO_BANCO")->SetAsFloat(756);
    t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(36001);
    t->FieldByName("NUMERO_CONTA")->SetAsString("36001");
  });
  EXPECT_EQ(Gravado("codigo_banco || '/' || sequencial_conta_corrente"), "237/1");
  EXPECT_EQ(Gravado("banco_correspondente || '/' || seq_conta_correspondente"), "756/36001");
  // opened again, the correspondent panel shows them
  UmTitulo(Gravado("sequencial_titulo_receber").toDouble());
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    EXPECT_TRUE(d.Panel_Correspondente->Visible());
    EXPECT_EQ(d.MainTable->FieldByName("NOME_BANCO_CORRESPONDENTE")->AsString(), "BANCO SICOOB S.A.");
  });
}

TEST_F(DetalheTest, OneAccountNumberOfTwoAccountsAsksForTheAccount) {
  Lista();
  dialogs.Answer(mrOk, "Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada");
  // The lookup is closed without a choice. The handler is registered before the editor opens
  // because the lookup appears while the exit handler of the account number is still running.
  dialogs.OnModal("F_PesquisaGlobal", [](TForm &f) { f.SetModalResult(mrCancel); });
  NoEditor(lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    TQuery *t = d.MainTable;
    t->FieldByName("CODIGO_BANCO")->SetAsFloat(237);
    // The flag is set by hand because the number is written straight to the field and not typed in
    // the control; the exit handler is then called directly to start the search.
    d.PesquisarConta = true;
    t->FieldByName("NUMERO_CONTA")->SetAsString("36002");
    d.DBEdit17Exit(d.DBEdit17);
    // the lookup cancelled: number, key and name emptied
    EXPECT_TRUE(t->FieldByName("NUMERO_CONTA")->IsNull());
    EXPECT_TRUE(t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->IsNull());
  });
}

// The limit is the advance less what is already compensated: 1000.00 - 400.00 = 600.00. A value of
// 600.01 would bring the total to 1000.01 and is refused, while 600.00 makes exactly 1000.00 and
// is stored.
TEST_F(DetalheTest, AReimbursementMayReachTheAdvanceButNotPassIt) {
  Lista();
  // 36007 reimburses advance 36001: 1.000,00, 400,00 compensated
  UmTitulo(36007);
  // One answer is queued for two saves, as only the first is expected to raise a message.
  dialogs.Answer(mrOk, "600,01 com valor compensado :400,00, ultrapassa o valor do adiantamento:1000,00.");
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    EXPECT_TRUE(d.DBEdit2->ReadOnly());  // the client of a reimbursement stays
    d.MainTable->FieldByName("VALOR")->SetAsFloat(600.01);
    Clica(d.B_Grava);
    EXPECT_EQ(d.MainTable->State(), dsEdit);
    d.MainTable->FieldByName("VALOR")->SetAsFloat(600.00);
    Clica(d.B_Grava);
  });
  EXPECT_EQ(Committed("select valor from kovra_fin.titulo_receber where sequencial_titulo_receber = 36007"), "600.00");
}

TEST_F(DetalheTest, TheEditRulesFollowTheOriginAndTheRightToChange) {
  Lista();
  const struct {
    double chave;
    // The right is kept as text because it is pasted between quotes into the update that sets it
    // for the user.
    const char *alterar;
    bool clienteTravado, valorTravado, contaAberta;
  } casos[] = {
      {36004, "1", true, true, false},   // invoiced: locked, the value only from the note editor
      {36005, "1", true, false, true},   // forecast: all but the client
      {36006, "1", false, false, true},  // contract, with the right to change
      {36006, "0", true, true, false},   // contract, without it
  };
  for (const auto &c : casos) {
    // The right is written before the editor opens, so the form starts with it. Title 36006
    // appears twice in the table, and only this value turns its client and value from open to
    // locked.
    db.Exec(QString("update kovra_rh.funcionario set alterar_titulo = '%1' where username = 'FATURISTA'").arg(c.alterar));
    UmTitulo(c.chave);
    NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
      EXPECT_EQ(d.DBEdit2->ReadOnly(), c.clienteTravado) << c.chave << c.alterar;
      EXPECT_EQ(d.DBEdit_Valor->ReadOnly(), c.valorTravado) << c.chave << c.alterar;
      // The open or closed account rule is read from the button that looks up the account code,
      // not from the field.
      EXPECT_EQ(d.b_empenho->Enabled(), c.contaAberta) << c.chave << c.alterar;
      // The origin of a stored title cannot be changed in any of the cases, so every button is
      // checked whatever the row of the table says.
      for (int i = 0; i < d.ZoruzoDBRadioGroup1->Items()->Count(); ++i)
        EXPECT_FALSE(d.ZoruzoDBRadioGroup1->Buttons(i)->Enabled());
    });
  }
}

// Four stages are followed on three titles: sent and then awaiting (36018), approved and taken
// back (36016), refused (36017). The stored letter becomes N when a title is sent and P when its
// approval is removed.
TEST_F(DetalheTest, AManualTitleGoesToApprovalAndBack) {
  Lista();
  UmTitulo(36018);  // company 33 approves its manual titles; 36018 is being edited
  dialogs.Answer(mrYes, "Deseja Enviar para Aprovação o Título à Receber?");
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    ASSERT_TRUE(d.B_EnviarAprovacao->Visible());
    EXPECT_EQ(d.B_EnviarAprovacao->Caption(), "Enviar Aprovação");
    EXPECT_EQ(d.pnlSituacaoAprovacao->Color(), TColor(RGB(43, 120, 228)));
    Grab(&d, "titulos_receber_aprovacao_pendente");
    // The checks that follow use the same open form, so the click itself has to renew the caption,
    // the colour and the locks without the title being opened again.
    Clica(d.B_EnviarAprovacao);
    EXPECT_EQ(d.B_EnviarAprovacao->Caption(), "Retornar Edição");
    EXPECT_EQ(d.pnlSituacaoAprovacao->Color(), clYellow);
    EXPECT_TRUE(d.DBEdit2->ReadOnly());
    Grab(&d, "titulos_receber_aprovacao_aguardando");
  });
  EXPECT_EQ(Committed("select situacao_aprovacao from kovra_fin.titulo_receber where sequencial_titulo_receber = 36018"), "N");
  // the single-title report is stored as the attachment and its file is gone
  const QString nome = Committed("select nome_relatorio from kovra_fin.titulo_receber_anexo where sequencial_titulo_receber = 36018");
  EXPECT_TRUE(nome.startsWith("TR36018_"));
  // The first four bytes are enough to recognise a PDF. They are printable characters, which the
  // escape encoding leaves as they are, so the result can be compared as plain text.
  EXPECT_EQ(Committed("select substr(encode(relatorio_aprovacao, 'escape'), 1, 4) from kovra_fin.titulo_receber_anexo "
                      "where sequencial_titulo_receber = 36018"),
            "%PDF");
  EXPECT_FALSE(QFile::exists(RetornaDiretorioTemporario() + nome));

  // awaiting approval: locked, and the button only says so
  UmTitulo(36018);
  // Only an acknowledgement is queued: while the title waits, the click gives notice and asks no
  // question.
  dialogs.Answer(mrOk, "Existem Solicitações Pendentes de Aprovação para este Título!");
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    EXPECT_TRUE(d.DBEdit_Valor->ReadOnly());
    Clica(d.B_EnviarAprovacao);
  });
  // approved: the approval is removed on the doubled question
  UmTitulo(36016);
  dialogs.Answer(mrYes, "Título a Receber já Aprovado! Deseja Deseja remover a aprovação?");
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    EXPECT_EQ(d.pnlSituacaoAprovacao->Color(), TColor(RGB(0, 158, 15)));
    Grab(&d, "titulos_receber_aprovacao_aprovado");
    // Removing the approval returns the title to editing, so the button offers sending again and
    // the stored letter read below is P.
    Clica(d.B_EnviarAprovacao);
    EXPECT_EQ(d.B_EnviarAprovacao->Caption(), "Enviar Aprovação");
  });
  EXPECT_EQ(Committed("select situacao_aprovacao from kovra_fin.titulo_receber where sequencial_titulo_receber = 36016"), "P");
  UmTitulo(36017);
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    EXPECT_EQ(d.lblSituacaoAprovacao->Caption(), "Reprovação");
    EXPECT_EQ(d.pnlSituacaoAprovacao->Color(), TColor(RGB(255, 0, 0)));
    Grab(&d, "titulos_receber_aprovacao_reprovado");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The first loop opens each tab once and keeps a picture of it; the later part checks the rows and
// the visibility of the tabs on titles chosen for one kind of history each.
TEST_F(DetalheTest, TheTabsShowTheTitlesHistory) {
  Lista();
  const struct {
    double chave;
    // The name selects the tab and also ends the name of the picture, so each entry has to differ
    // from the others.
    const char *aba;
  } abas[] = {{36004, "historico"}, {36011, "negociacao"}, {36008, "conversao"}, {36019, "comentarios"},
              {36004, "comissao"}, {36019, "hist_cancelamento"}, {36020, "instrucoes"}, {36004, "boleto"}};
  for (const auto &a : abas) {
    UmTitulo(a.chave);
    NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
      const QString aba = a.aba;
      // A name that matches none of the comparisons falls through to the slip tab, so a new entry
      // in the table also needs its own branch here.
      TTabSheet *sheet = aba == "historico"           ? d.TabHistorico
                         : aba == "negociacao"        ? d.TabNegociacao
                         : aba == "conversao"         ? d.TabConversao
                         : aba == "comentarios"       ? d.TabComentarios
                         : aba == "comissao"          ? d.TabComissao
                         : aba == "hist_cancelamento" ? d.TabHistCancelamento
                         : aba == "instrucoes"        ? d.TabInstrucoes
                                                      : d.TabBoleto;
      d.PageControl1->SetActivePage(sheet);
      // The change handler is called by hand so that the tab's data is loaded even where setting
      // the page from code raises no event.
      d.PageControl1Change(d.PageControl1);
      Grab(&d, "titulos_receber_editor_" + aba);
    });
  }
  // the settlement history: a cheque receipt, an invoice receipt, a pending one, a direct settlement
  UmTitulo(36004);
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    // The whole column is compared, so this also proves that the history has exactly one row.
    EXPECT_EQ(Coluna(d.Q_Baixa, "ESPECIE"), QStringList({"PRE"}));
    EXPECT_FALSE(d.TabNegociacao->TabVisible());
  });
  UmTitulo(36014);
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    EXPECT_EQ(Coluna(d.Q_Baixa, "SITUACAO"), QStringList({"Aguardando Aprovação"}));
  });
  UmTitulo(36003);
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    EXPECT_EQ(Coluna(d.Q_Baixa, "ESPECIE"), QStringList({"BAI"}));
    EXPECT_EQ(Coluna(d.Q_Baixa, "VALOR_LIQUIDO"), QStringList({"500"}));
  });
  UmTitulo(36011);
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    EXPECT_TRUE(d.TabNegociacao->TabVisible());
    EXPECT_TRUE(d.RadioButton_Banco->Checked());
    EXPECT_EQ(d.Q_Bordero->FieldByName("PRODUTO_FINANCEIRO")->AsString(), "36300 - DESCONTO DE DUPLICATAS");
  });
  // a bordero of an associated company is neither a bank's nor a factoring company's
  UmTitulo(36022);
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    EXPECT_TRUE(d.TabNegociacao->TabVisible());
    EXPECT_FALSE(d.RadioButton_Banco->Checked());
    EXPECT_FALSE(d.RadioButton_Factoring->Checked());
    EXPECT_TRUE(d.Q_Bordero->FieldByName("PRODUTO_FINANCEIRO")->AsString().isEmpty());
  });
  UmTitulo(36008);
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    // The queries are opened directly, without showing the tab. The title converted, 36009, is the
    // origin and the title opened, 36008, is the destination.
    d.AbreConversao();
    EXPECT_EQ(Coluna(d.Q_Origem, "CHAVE"), QStringList({"36009"}));
    EXPECT_EQ(Coluna(d.Q_Destino, "CHAVE"), QStringList({"36008"}));
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The receipt summary of the dollar title 36010 (its own receipt: US$ 1,000.00), with R$ 2,000.00
// received in reais and two invoice receipts: R$ 510.00 at 5.10 (US$ 100.00) and R$ 250.00
// settled by two exchange-contract movements of US$ 30.00 and 20.00 at 5.1235
// (R$ 153.71 + 102.47 = 256.18, US$ 50.00). Reais: 2,000.00 + 510.00 + 256.18 = 2,766.18.
TEST_F(DetalheTest, TheReceiptSummaryCountsEveryReceiptInItsCurrencyAndShowsTheRowsOfTheSetting) {
  // A second foreign currency is needed for the case that receives both dollars and euros.
  db.Exec("insert into kovra_fin.indice (codigo_indice, descricao, cifra) values (36002, 'EURO', 'EUR')");
  // Index 1 is the real. This receipt stays through all the cases because the delete in the loop
  // spares that index.
  db.Exec("insert into kovra_fin.recebimento_titulo (sequencial_titulo_receber, codigo_indice, data, valor, valor_liquido) "
          "values (36010, 1, current_date - 3, 2000, 2000)");
  // The second receipt carries a quotation of 5.00, but it has exchange-contract movements and the
  // expected total counts it at their rate: 256.18 and not 250.00.
  db.Exec("insert into kovra_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, data, "
          "valor, valor_liquido, valor_cotacao) values (36901, 36010, current_date - 2, 510, 510, 5.10), "
          "(36902, 36010, current_date - 1, 250, 250, 5.00)");
  db.Exec("insert into kovra_fin.contrato_cambio (id_contrato_cambio, valor_cambio) values (36901, 5.1235)");
  db.Exec("insert into kovra_fin.movimento_contrato_cambio (id_contrato_cambio, sequencial_recebimento_fatura, valor) "
          "values (36901, 36902, 30), (36901, 36902, 20)");
  const struct {
    const char *caso;
    double chave;
    // With 0 the foreign rows follow the currency of the setting; with 1 they follow the
    // currencies actually received. With no foreign receipt, 0 still shows 150,00 in the first
    // row, while 1 hides both rows.
    int conta;               // conta_moeda_internacional
    const char *estrangeira1;  // moeda_estrangeira1 of the setting
    bool dolar, euro;        // receipts of the title in US$ (1,000.00) and then in EUR (40.00)
    // Expected captions, already formatted with a dot for thousands and a comma for decimals. The
    // last one counts dollars whatever the setting: 1,000 + 100 + 50 = 1.150,00 with the title's
    // own receipt, and 150,00 without it.
    const char *nacional, *e1, *e2, *dolares;
    const char *linha1, *linha2;  // captions of the foreign rows shown ("" hidden)
    // Positions and height in pixels. They change with the foreign rows shown, since the open
    // amount stands below them.
    int emAberto, valoresEmAberto, altura;
    bool estrangeira;
  } casos[] = {
      {"US$ set up, US$ received", 36010, 0, "36001", true, false, "2.766,18", "1.150,00", "0,00", "1.150,00",
       "Liquidado (US$) ", "", 73, 73, 87, true},
      {"by the receipts, US$ then EUR", 36010, 1, "36001", true, true, "2.766,18", "1.150,00", "40,00", "1.150,00",
       "Liquidado (US$) ", "Liquidado (EUR) ", 87, 87, 104, true},
      {"US$ set up, nothing received in a foreign currency", 36010, 0, "36001", false, false, "2.766,18", "150,00",
       "0,00", "150,00", "Liquidado (US$) ", "Liquidado () ", 76, 78, 93, true},
      {"by the receipts, none foreign", 36010, 1, "36001", false, false, "2.766,18", "0,00", "0,00", "150,00", "", "",
       60, 60, 80, true},
      {"no foreign currency set up", 36010, 0, nullptr, false, false, "2.766,18", "0,00", "0,00", "150,00", "", "", 58,
       58, 74, true},
      {"a title in reais, a cheque received", 36004, 1, "36001", false, false, "1.000,00", "0,00", "0,00", "0,00", "",
       "", 60, 60, 80, false},
  };
  Lista();
  for (const auto &c : casos) {
    // Names the case in any failure message, as the same checks run for every row of the table.
    SCOPED_TRACE(c.caso);
    // The currency is pasted without quotes, so a null pointer becomes the SQL null and 36001
    // stays a number.
    db.Exec(QString("update kovra.config_kovra set conta_moeda_internacional = %1, moeda_estrangeira1 = %2")
                .arg(c.conta)
                .arg(c.estrangeira1 ? c.estrangeira1 : "null"));
    // Removes the foreign receipts of the previous case, and on the first pass the demo's own
    // dollar receipt, so each case has just those its flags insert. The invoice receipts are in
    // another table and stay.
    db.Exec("delete from kovra_fin.recebimento_titulo where sequencial_titulo_receber = 36010 and codigo_indice <> 1");
    if (c.dolar)
      db.Exec("insert into kovra_fin.recebimento_titulo (sequencial_titulo_receber, codigo_indice, data, valor, valor_liquido) "
              "values (36010, 36001, current_date - 5, 1000, 1000)");
    // The euros are dated one day after the dollars, which fits the order expected: dollars in the
    // first row, euros in the second.
    if (c.euro)
      db.Exec("insert into kovra_fin.recebimento_titulo (sequencial_titulo_receber, codigo_indice, data, valor, valor_liquido) "
              "values (36010, 36002, current_date - 4, 40, 40)");
    UmTitulo(c.chave);
    NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
      d.PageControl1->SetActivePage(d.TabHistorico);
      d.PageControl1Change(d.PageControl1);
      EXPECT_EQ(d.Label_ResumoLiquidado->Caption(), c.nacional);
      EXPECT_EQ(d.Label_ResumoLiquidado1->Caption(), c.e1);
      EXPECT_EQ(d.Label_ResumoLiquidado2->Caption(), c.e2);
      EXPECT_EQ(d.Label_ResumoLiquidadoDolar->Caption(), c.dolares);
      for (auto [rotulo, valor, texto] : {std::tuple{d.Label_Liquidado1, d.Label_ResumoLiquidado1, c.linha1},
                                          std::tuple{d.Label_Liquidado2, d.Label_ResumoLiquidado2, c.linha2}}) {
        // An empty expected caption means a hidden row, so the label and its value must both be
        // invisible and the caption is not compared.
        EXPECT_EQ(rotulo->Visible(), *texto != 0) << rotulo->Name().toStdString();
        EXPECT_EQ(valor->Visible(), *texto != 0);
        if (*texto) EXPECT_EQ(rotulo->Caption(), texto);
      }
      EXPECT_EQ(d.Label_MoedaNacional->Caption(), "Moeda Nacional (R$) ");
      EXPECT_EQ(d.Label_EmAberto->Top(), c.emAberto);
      EXPECT_EQ(d.Label_ResumoAberto->Top(), c.valoresEmAberto);
      EXPECT_EQ(d.Panel_Resumo->Height(), c.altura);
      EXPECT_EQ(d.Panel_ResumoCotacao->Visible(), c.estrangeira);
      EXPECT_EQ(d.Panel_ResumoEstrangeira->Visible(), c.estrangeira);
      // With foreign amounts the national panel is narrowed to make room: it starts at 185 and
      // ends at 185 + 409 = 594, 8 pixels before the quotation panel at 602. Without them it takes
      // 608.
      EXPECT_EQ(d.Panel_ResumoNacional->Width(), c.estrangeira ? 409 : 608);
      if (c.estrangeira) {
        EXPECT_EQ(d.Label_MoedaEstrangeira->Caption(), "US$");
        EXPECT_EQ(d.Panel_ResumoNacional->Left(), 185);
        EXPECT_EQ(d.Panel_ResumoCotacao->Left(), 602);
        EXPECT_EQ(d.Panel_ResumoEstrangeira->Left(), 680);
        EXPECT_EQ(d.Label_ResumoAbertoDolar->Top(), c.valoresEmAberto);
      }
      // Only the cases that receive dollars are pictured, and the number keeps the one with euros
      // from replacing the other.
      if (c.chave == 36010 && c.dolar) Grab(&d, QString("titulos_receber_resumo_moedas_%1").arg(c.euro ? 2 : 1));
    });
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Changing and deleting another user's comment are both refused, after which a new one is added.
// The queued answers follow the order of the clicks: change, then delete.
TEST_F(DetalheTest, CommentsAreChangedOnlyByTheirAuthor) {
  Lista();
  UmTitulo(36019);  // the newest comment is the supervisor's
  dialogs.Answer(IDOK, "Apenas o usuário de criação poderá altera-lo!")
      .Answer(IDOK, "Não foi possível excluir o comentário.");
  dialogs.OnModal("F_Acompanhamento_Titulo_Receber", [](TForm &f) {
    // The cast is unchecked, so it relies on the form registered under this name being of this
    // class.
    auto &a = static_cast<TF_Acompanhamento_Titulo_Receber &>(f);
    EXPECT_FALSE(a.CheckBox1->Checked());
    a.MainTable->FieldByName("COMENTARIO")->SetAsString("Cliente prometeu pagar na sexta.");
    Grab(&a, "titulos_receber_acompanhamento");
    a.B_Grava->Click();
  });
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    d.PageControl1->SetActivePage(d.TabComentarios);
    d.PageControl1Change(d.PageControl1);
    // The two refusals mean something only if the current row belongs to another user, so the test
    // stops here otherwise.
    ASSERT_EQ(d.Q_Comentario->FieldByName("USUARIO")->AsString(), "SUPERVISOR");
    Clica(d.b_Mod_Comentario);
    Clica(d.b_Del_comentario);
    Clica(d.b_add_adiciona);
  });
  // The test never sets the user of the comment; the row is found by its text, and its author has
  // to be the logged user.
  EXPECT_EQ(Committed("select usuario from kovra_fin.comentario_titulo_receber where comentario like 'Cliente prometeu%'"),
            "FATURISTA");
}

// The three instructions cover three rules: the first cannot be deleted at all, the second can,
// and the third offers the button but is refused after the question is confirmed.
TEST_F(DetalheTest, InstructionsFollowTheirCatalogueAndTheirOrder) {
  Lista();
  UmTitulo(36020);
  // Both answers belong to the single click on the third row: the question first, then the
  // refusal.
  dialogs.Answer(mrYes, "Deseja excluir registro?").Answer(mrOk, "gerada através da uma devolução financeira");
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    TQuery *i = d.Q_Instrucao;
    // The rows are reached by position with Next, so their order has to hold before any rule is
    // checked.
    ASSERT_EQ(Coluna(i, "SEQUENCIAL_INSTRUCAO_RECEBER"), QStringList({"36001", "36002", "36003"}));
    // sent in a remittance: it cannot go
    EXPECT_FALSE(d.b_del_instrucao->Enabled());
    i->Next();
    EXPECT_TRUE(d.b_del_instrucao->Enabled());
    i->Next();
    // made by a financial return: refused here
    Clica(d.b_del_instrucao);
    EXPECT_EQ(i->RecordCount(), 3);
  });
  // a user who may not delete instructions
  db.Exec("update kovra_rh.funcionario set permite_excluir_instrucoes = 0 where username = 'FATURISTA'");
  UmTitulo(36020);
  dialogs.Answer(mrOk, "Usuário não possui permissão para excluir a Instrução !");
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    // This is the second row, whose button was enabled above. The refusal therefore comes from the
    // user's missing right and not from the instruction, and no question is asked before it.
    d.Q_Instrucao->Next();
    Clica(d.b_del_instrucao);
  });
  // Counted in the database after both visits, to show that neither refused click removed a row.
  EXPECT_EQ(Committed("select count(*) from kovra_fin.instrucao_titulo where sequencial_titulo_receber = 36020"), "3");
}

}  // namespace
