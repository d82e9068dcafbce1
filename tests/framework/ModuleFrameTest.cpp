/*
 * Exercises how the module starts, takes over the host's session, opens a connection of its own
 * and shows forms under a clock check. The TEST_F cases begin with Database1 already on the host's
 * connection. Session rows go in through Publica, SincronizaBanco consumes them, and the results
 * are read back from Database1, the language dispatcher and an administrator's connection. The
 * ModuleStart case has no fixture because it starts and ends the module itself, twice. The program
 * folder and the local clock are process-wide settings, so whatever a test changes there has to be
 * undone before it ends.
 */
#include "ModuleFixture.h"

#include <DBTables.h>
#include <SysUtils.h>

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

using ModuleFrame = ModuleFixture;

namespace {

// Takes the database as an object, so the query runs on the session that this very TDatabase
// opened.
QString Scalar(TDatabase *database, const QString &sql) {
  TQuery query(nullptr);
  query.SetDatabase(database);
  query.SQL()->Add(sql);
  query.Open();
  return query.Fields(0)->AsString();
}

// Points the host program's folder at a folder of the test's own while it lives.
struct ProgramFolder {
  // The member dir is constructed before this body runs, so its path already exists here.
  ProgramFolder() { qputenv("KOVRA_PROGRAM_DIR", dir.path().toUtf8()); }
  // The body runs before dir is destroyed: the variable is gone by the time the folder is deleted.
  ~ProgramFolder() { qunsetenv("KOVRA_PROGRAM_DIR"); }
  // A failed ASSERT leaves only this helper, and the calling test goes on. The file is closed on
  // return, so its text is on disk when the module looks for it.
  void Write(const QString &name, const QByteArray &text) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QTemporaryDir dir;
};

}  // namespace

// Session rows as the host writes them: on the connection it hands the module, to which
// they belong.
static void Publica(PGconn *host, const QString &rows) {
  // The rows are spliced in as a ready VALUES list, so callers write the brackets and quotes
  // themselves. The third value, n_value, is the order in which the rows are taken.
  PGresult *res = PQexec(host, ("insert into kovra.kovra_session (name, c_value, n_value) values " + rows).toUtf8());
  EXPECT_EQ(PQresultStatus(res), PGRES_COMMAND_OK) << PQresultErrorMessage(res);
  PQclear(res);
}

TEST_F(ModuleFrame, DBSyncTakesTheSessionRowsInOrderAndDeletesThem) {
  // The numbers run against the insertion order: LANGUAGE has 1 and SERVER NAME has 2, so LANGUAGE
  // must come first in Params. The *BDE* prefix is dropped from the names, and OUTRO, which lacks
  // it, stays in the table.
  Publica(host, "('*BDE*SERVER NAME', 'servidor:1521/kovra', 2), ('*BDE*LANGUAGE', '3', 1), ('OUTRO', 'fica', 3)");
  // rows of another session of the same login are neither read nor deleted
  PGconn *outra = ConectaComoHost(db);
  Publica(outra, "('*BDE*LANGUAGE', '2', 0)");
  // Cleared so that the later check can only be met by SincronizaBanco installing a handler.
  Application->OnException = nullptr;
  SincronizaBanco(host);
  EXPECT_EQ(Database1()->Params()->Lines(), QStringList({"LANGUAGE=3", "SERVER NAME=servidor:1521/kovra"}));
  EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 3);
  // Read on another connection, so the deletion shows here only once it is committed. The other
  // session's row has n_value 0 and therefore comes first.
  EXPECT_EQ(Committed("select string_agg(name || '=' || c_value, ',' order by n_value) from kovra.kovra_session"),
            "*BDE*LANGUAGE=2,OUTRO=fica");
  PQfinish(outra);
  EXPECT_EQ(Database1()->Handle(), host);
  EXPECT_TRUE(bool(Application->OnException)) << "unhandled exceptions go to the error form";
  EXPECT_EQ(RetornaEmpresa(), 1) << "the host's session keeps its own company";
}

TEST_F(ModuleFrame, LanguageIsOneWhenMissingOrNotANumber) {
  struct Case {
    const char *rows;
    int language;
  };
  for (const Case &c : {Case{"('*BDE*LANGUAGE', 'abc', 1)", 1}, Case{"('*BDE*LANGUAGE', '2', 1)", 2},
                        Case{"", 1}}) {
    // Starting from 3 means that an expected 1 has to be set by the synchronization and cannot be
    // left over.
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(3);
    // An empty text stands for no rows at all; an insert with nothing after VALUES would be a
    // syntax error.
    if (*c.rows) Publica(host, c.rows);
    SincronizaBanco(host);
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), c.language) << c.rows;
  }
  EXPECT_EQ(Database1()->Params()->Count(), 0) << "no rows: no parameters";
}

TEST_F(ModuleFrame, AnOwnConnectionSetsTheRoleTheDateConventionsAndTheCompany) {
  ProgramFolder folder;
  struct Case {
    const char *settings, *company, *role;
    int expectedCompany;
  };
  // Without a ROLE NAME in the [Data_Base] section the role is kovra_user, and a company that is
  // not a number, as "x", becomes 1.
  for (const Case &c : {Case{"", "2", "kovra_user", 2}, Case{"", "x", "kovra_user", 1},
                        Case{"[Data_Base]\nROLE NAME=faturista\n", "1", "faturista", 1}}) {
    // Opening for writing truncates the file, so the settings of the previous case do not carry
    // over.
    folder.Write("kovra.ini", c.settings);
    // Letting go of the host's connection makes Open build one from Params.
    Database1()->SetHandle(nullptr);
    Database1()->Params()->SetText(QString("SERVER NAME=127.0.0.1:%1/%2\nUSER NAME=faturista\nPASSWORD=faturista\n"
                                           "DEFAULT COMPANY=%3")
                                       .arg(TestDatabase::Port())
                                       .arg(db.Name(), c.company));
    Database1()->Open();
    EXPECT_EQ(Scalar(Database1(), "select current_user from dual"), c.role) << c.settings;
    EXPECT_EQ(RetornaEmpresa(), c.expectedCompany) << c.company;
    EXPECT_EQ(Scalar(Database1(), "select current_setting('datestyle') from dual"), "ISO, DMY");
  }
  // Back on the host's session, which the fixture set to company 1, so the 2 read below comes from
  // SetEmpresa.
  Database1()->SetHandle(host);
  DataModule_Library->SetEmpresa(2);
  EXPECT_EQ(RetornaEmpresa(), 2);
}

namespace {

// Counts how often it is shown, which tells a form that was refused from one that was displayed.
// Its name is the one the scripted dialogs wait for.
class TF_Teste : public TForm {
public:
  explicit TF_Teste(TComponent *AOwner) : TForm(AOwner) {
    SetName("F_Teste");
    OnShow = [this](TComponent *) { ++shows; };
  }
  int shows = 0;
};

}  // namespace

TEST_F(ModuleFrame, ExibeFormularioChecksTheClocksOfModalForms) {
  // The local clock is set against the server's; SYSDATE has whole seconds.
  auto wholeSeconds = [] {
    // the company's wall clock read off the real one (the clock set here is what CurrentDateTime reads)
    const QDateTime now = QDateTime::currentDateTimeUtc().toTimeZone(ClockZone());
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
  };
  struct Case {
    const char *what;
    // Negative when the server is ahead of the local clock.
    qint64 localMinusServer;  // seconds
    bool modal, shown;
  };
  // The limit is 0.125 day, that is 3 h or 10800 s, in either direction and inclusive: 10740 s and
  // 10800 s show the form, 10860 s does not. A modeless form is not checked, even at 259200 s.
  for (const Case &c : {Case{"server 2 h 59 min ahead", -(2 * 3600 + 59 * 60), true, true},
                        Case{"server 3 h 01 min ahead", -(3 * 3600 + 60), true, false},
                        Case{"server 3 h 01 min behind", 3 * 3600 + 60, true, false},
                        Case{"exactly 0.125 day apart", -3 * 3600, true, true},
                        Case{"modeless, three days apart", 3 * 86400, false, true}}) {
    // Evaluated anew on each reading, so the local clock keeps running at a fixed distance from
    // the server's.
    SetLocalClock([&] { return wholeSeconds().addSecs(c.localMinusServer); });
    TF_Teste *form = nullptr;
    Application->CreateForm(form);
    // Becomes null when the widget is destroyed, which makes the freeing visible after the form
    // pointer is gone.
    QPointer<QWidget> window = form->Widget();
    int shows = 0;
    if (c.modal && c.shown)
      dialogs.OnModal("F_Teste", [&](TForm &f) {
        // Copied out while the dialog is up, because a modal form is already freed when
        // ExibeFormulario returns.
        shows = static_cast<TF_Teste &>(f).shows;
        f.SetModalResult(mrOk);
      });
    if (!c.shown) dialogs.Answer(mrOk, QString::fromUtf8("Data/hora do servidor é muito diferente do computador local."));
    ExibeFormulario(form, c.modal);
    if (c.modal) {
      EXPECT_EQ(shows, c.shown ? 1 : 0) << c.what;
      EXPECT_EQ(form, nullptr) << c.what;
      EXPECT_TRUE(window.isNull()) << c.what << ": freed in both cases";
    } else {
      ASSERT_NE(form, nullptr);
      EXPECT_TRUE(form->Visible()) << c.what;
      // A modeless form outlives the call, so the test frees it.
      form->Free();
    }
    EXPECT_EQ(dialogs.Pending(), 0) << c.what;
  }
  // The clock function refers to locals of this test and must not outlast them.
  SetLocalClock(nullptr);
}

TEST_F(ModuleFrame, ExibeFormularioWithoutTheServersClockShowsNothing) {
  Database1()->SetHandle(nullptr);
  // With no handle, asking for the server's time needs a new connection, and this address gives
  // none.
  Database1()->Params()->SetText("SERVER NAME=127.0.0.1:1/nenhum");
  TF_Teste *form = nullptr;
  Application->CreateForm(form);
  QPointer<QWidget> window = form->Widget();
  EXPECT_THROW(ExibeFormulario(form, true), EDatabaseError);
  // The form is freed and the caller's pointer cleared although the exception passes through.
  EXPECT_EQ(form, nullptr);
  EXPECT_TRUE(window.isNull());
}

TEST(ModuleStart, TheDevExpressTranslationIsLoadedWhenItIsBesideTheProgram) {
  // Has to exist before the module starts, since the translation file is looked for during the
  // start.
  ProgramFolder folder;
  IniciaBiblioteca();
  EXPECT_FALSE(DataModule_Library->cxLocalizer->Active());
  EXPECT_EQ(FormatSettings.ShortDateFormat, "dd/mm/yyyy");
  FinalizaBiblioteca();

  folder.Write("traducaodevexpress.ini", "[English]\nsNo=No\n[Portuguese]\nsNo=Nao\n");
  IniciaBiblioteca();
  EXPECT_TRUE(DataModule_Library->cxLocalizer->Active());
  // The text comes from the Portuguese section, not from the English one that precedes it in the
  // file.
  EXPECT_EQ(DataModule_Library->cxLocalizer->Translate("sNo", "No"), "Nao");
  FinalizaBiblioteca();
  EXPECT_EQ(F_Erro, nullptr);
  EXPECT_EQ(DataModule_Library, nullptr);
  EXPECT_FALSE(bool(Application->OnException));
}
