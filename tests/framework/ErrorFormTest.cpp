/*
 * Exercises the shared error form in both ways it is reached: an exception escaping a click
 * handler, and a direct call to F_Erro->Translate. A modal form would wait for a user, so a test
 * first queues a handler on dialogs, which reads the form and closes it, and then causes the
 * failure. Posting failures take another path: the fixture records inconsistencies for the
 * database session, and the tests check that Translate opens the list form and leaves the
 * session's rows emptied.
 */
#include "ModuleFixture.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include <Clipbrd.h>
#include <DBTables.h>
#include <StdCtrls.h>
#include <SysUtils.h>

#include <QTest>

class ErrorForm : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    SincronizaBanco(host);
  }
  // Notes an inconsistency of the session's posting, as the accounting routines do.
  void Inconsistencia(const QString &chave) {
    TQuery query(nullptr);
    query.SetDatabaseName("Data_Base");
    query.SQL()->Add("BEGIN KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(1, SYSDATE, :CHAVE, "
                     "'NF', '1234', 'Conta contábil não encontrada para o produto'); END;");
    query.ParamByName("CHAVE")->SetAsString(chave);
    query.ExecSQL();
  }
  int Inconsistencias() {
    TQuery query(nullptr);
    query.SetDatabaseName("Data_Base");
    query.SQL()->Add("select count(*) from kovra_fis.inconsistencia_contabil_sessao");
    query.Open();
    return query.Fields(0)->AsInteger();
  }
  // Runs the error form as the user sees it: what it showed, then closes it.
  void ExpectErrorForm(QString *memo, QString *technical = nullptr, std::function<void(TF_Erro &)> action = {}) {
    // The handler runs after this helper has returned, so it copies the pointers and the action;
    // the strings behind them must outlive the dialog.
    dialogs.OnModal("F_Erro", [=](TForm &form) {
      auto &erro = static_cast<TF_Erro &>(form);
      *memo = erro.Memo1->Text();
      if (technical) *technical = erro.sMensagemTecnica;
      // Runs while the form is still open, since the click below ends the modal loop.
      if (action) action(erro);
      erro.SpeedButton1->Click();
    });
  }
};

TEST_F(ErrorForm, AnExceptionEscapingAScreenIsShownTranslated) {
  TForm form(nullptr);
  auto *button = CreateControl<TButton>(&form, &form, "B_Grava");
  button->OnClick = [](TComponent *) {
    TQuery query(nullptr);
    query.SetDatabaseName("Data_Base");
    // Copies the table's rows onto themselves, so the existing keys collide and the database
    // raises ORA-00001.
    query.SQL()->Add("insert into kovra.preferencia_usuario (id_preferencia_usuario, username, form) "
                     "select id_preferencia_usuario, username, form from kovra.preferencia_usuario");
    query.ExecSQL();
  };
  form.Show();
  QString memo, technical;
  ExpectErrorForm(&memo, &technical);
  // A real mouse event takes the exception through the event handling that a user's click would
  // use.
  QTest::mouseClick(button->Widget(), Qt::LeftButton);
  EXPECT_EQ(memo, QString::fromUtf8("Registro já cadastrado! Verifique os dados informados."));
  EXPECT_TRUE(technical.startsWith("ORA-00001")) << technical.toStdString();
}

TEST_F(ErrorForm, TheTechnicalTextCanBeCopied) {
  QString memo;
  // The helper writes to memo without checking it, so a string is passed although this test
  // ignores it.
  ExpectErrorForm(&memo, nullptr, [](TF_Erro &erro) { erro.Copiarinformaestcnicas1->Click(); });
  F_Erro->Translate(nullptr, Exception("ORA-01722: invalid number"));
  EXPECT_EQ(Clipboard()->AsText(), QString::fromUtf8("****** Mensagem Exibida ******\nNúmero inválido.\n\n"
                                                     "****** Mensagem Técnica ******\nORA-01722: invalid number\n"));
}

TEST_F(ErrorForm, EnterClosesIt) {
  dialogs.OnModal("F_Erro", [](TForm &form) {
    auto &erro = static_cast<TF_Erro &>(form);
    // Focus must start in the memo, where Return would otherwise be an ordinary key; no button is
    // clicked here, so the key alone has to close the form.
    EXPECT_EQ(erro.ActiveControl(), erro.Memo1);
    QTest::keyClick(erro.Memo1->Widget(), Qt::Key_Return);
    EXPECT_EQ(erro.ModalResult(), mrOk);
  });
  F_Erro->Translate(nullptr, Exception("qualquer erro"));
}

TEST_F(ErrorForm, PostingFailuresListTheirInconsistenciesInstead) {
  for (const char *chave : {"NF 1234", "NF 1235", "NF 1236"}) Inconsistencia(chave);
  int rows = 0;
  QString footer;
  dialogs.OnModal("F_ProcessarContabilizacaoInconsistencia", [&](TForm &form) {
    auto &lista = static_cast<TF_ProcessarContabilizacaoInconsistencia &>(form);
    rows = lista.cxGrid1DBTableView1->RowCount();
    footer = lista.cxGrid1DBTableView1->FooterText(lista.cxGrid1DBTableView1CODIGO_EMPRESA);
    lista.B_Sair->Click();
  });
  // The marker CTB_ONLINE together with recorded rows selects the list. Its handler may capture
  // locals by reference because Translate returns after the modal has ended.
  F_Erro->Translate(nullptr, Exception("ORA-20001: CTB_ONLINE - falha na contabilização da nota 1234"));
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(footer, "Total:3");
  EXPECT_EQ(Inconsistencias(), 0) << "emptied afterwards";
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

TEST_F(ErrorForm, OtherwiseTheFailureIsShownAsAnyOther) {
  // Lower case is no marker; a posting failure that recorded nothing must not vanish.
  for (const char *message : {"ORA-20001: ctb_online sem marca", "ORA-20001: CTB_ONLINE sem inconsistências"}) {
    QString memo;
    ExpectErrorForm(&memo);
    F_Erro->Translate(nullptr, Exception(QString::fromUtf8(message)));
    // mid(11) drops "ORA-20001: " (nine characters, a colon and a space), leaving for example
    // "ctb_online sem marca".
    EXPECT_EQ(memo, QString::fromUtf8(message).mid(11)) << message;
  }
}

TEST_F(ErrorForm, AFailureOfTheListStillEmptiesTheInconsistencies) {
  Inconsistencia("NF 1");
  // Makes the list's query fail, while the count below reads another object,
  // inconsistencia_contabil_sessao, and still works.
  db.Exec("revoke select on kovra_fis.inconsistencia_contabilizacao from kovra_user");
  EXPECT_THROW(F_Erro->Translate(nullptr, Exception("CTB_ONLINE")), EDatabaseError);
  EXPECT_EQ(Inconsistencias(), 0);
}

TEST_F(ErrorForm, TheReportShowsTheCompanyAndPeriod) {
  Inconsistencia("NF 1234");
  TQuery grava(nullptr);
  grava.SetDatabaseName("Data_Base");
  grava.SQL()->Add("BEGIN KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;");
  grava.ExecSQL();
  struct Case {
    double company;
    const char *name;
  };
  // Company 0 stands for no single company and prints "<Todas>"; company 1 prints its name.
  for (const Case &c : {Case{0, "<Todas>"}, Case{1, "FRIGORIFICO VALE DO RIO VERDE LTDA"}}) {
    DataModule_Library->SetEmpresa(c.company);
    auto *lista = CreateForm<TF_ProcessarContabilizacaoInconsistencia>(nullptr);
    lista->Q_Inconsistencia->Open();
    lista->Relatorio->Prepare();
    const QStringList texts = lista->Relatorio->PageTexts(0);
    const QString today = DateToStr(Date());
    EXPECT_TRUE(texts.contains(c.name)) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(today + " a " + today)) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Conta contábil não encontrada para o produto")));
    lista->Free();
  }
}
