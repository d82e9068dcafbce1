/*
 * Runs the value-list, audit-log, preference and permission routines against a real database
 * through the ModuleFixture connection. The three aliases name one fixture class, so the suites
 * differ in name only. Tests call a routine and then read the effect back with SQL: Scalar goes
 * through the application's own database component, while Committed is used where the point is
 * what has been committed. Several tests swap the handle of Database1 to act as another user and
 * put host back before closing that connection. Globals such as FormularioGradeCriado and the
 * KOVRA_TEMP_DIR variable outlive a test, so they are reset at its end.
 */
#include "ModuleFixture.h"

#include <DBTables.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

#include <QTemporaryDir>

using KeyLists = ModuleFixture;
using AuditLog = ModuleFixture;
using Preferences = ModuleFixture;

namespace {

// Returns the first column of the first row as text, so a query has to yield the one value under
// test; numbers are therefore compared as strings.
QString Scalar(const QString &sql) {
  TQuery query(nullptr);
  query.SetDatabaseName("Data_Base");
  query.SQL()->Add(sql);
  query.Open();
  return query.Fields(0)->AsString();
}

}  // namespace

TEST_F(KeyLists, EachKindOfValueGoesToItsColumn) {
  InsereClausulaIn(0, 1234);
  InsereClausulaIn(0, 2.5);
  InsereClausulaIn(0, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
  InsereClausulaIn(0, QString("NF-1"));
  InsereClausulaIn(1, 77);
  EXPECT_EQ(Scalar("select count(*) from kovra.clausula_in where chave = 0"), "4");
  // string_agg skips nulls, so the date and text rows drop out, and ordering by numero puts 2.5
  // before 1234 although it was inserted second.
  EXPECT_EQ(Scalar("select string_agg(to_char(numero), ';' order by numero) from kovra.clausula_in where chave = 0"),
            "2.5;1234");
  EXPECT_EQ(Scalar("select to_char(data, 'yyyy-mm-dd') from kovra.clausula_in where chave = 0 and data is not null"),
            "2024-03-05");
  EXPECT_EQ(Scalar("select caracter from kovra.clausula_in where chave = 0 and caracter is not null"), "NF-1");

  // A boolean, an empty variant and a 64-bit integer must each raise Exception with this exact
  // message. ADD_FAILURE does not stop the loop, so the remaining values are still tried.
  for (const QVariant &invalid : {QVariant(true), QVariant(), QVariant(qint64(1) << 40)}) {
    try {
      InsereClausulaIn(0, invalid);
      ADD_FAILURE() << "accepted " << invalid.typeName();
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8("Tipo de dado inválido!"));
    }
  }
  // The count is still 4, so a refused value leaves no partial row behind.
  EXPECT_EQ(Scalar("select count(*) from kovra.clausula_in where chave = 0"), "4");

  LimpaClausulaIn(0);
  EXPECT_EQ(Scalar("select count(*) from kovra.clausula_in where chave = 0"), "0");
  EXPECT_EQ(Scalar("select count(*) from kovra.clausula_in where chave = 1"), "1") << "other lists stay";
}

TEST_F(KeyLists, RowsArePrivateToTheSession) {
  InsereClausulaIn(0, 1);
  PGconn *other = ConectaComoHost(db);
  // PQexec runs both statements but returns the result of the last one, so res holds the count and
  // not the insert.
  PGresult *res = PQexec(other, "insert into kovra.clausula_in (chave, numero) values (0, 2);"
                                "select count(*) from kovra.clausula_in where chave = 0");
  EXPECT_EQ(QString(PQgetvalue(res, 0, 0)), "1") << "the other session sees its own row only";
  PQclear(res);
  // The sum would be 3 if the other session's 2 were visible here.
  EXPECT_EQ(Scalar("select sum(numero) from kovra.clausula_in where chave = 0"), "1");
  LimpaClausulaIn(0);
  res = PQexec(other, "select count(*) from kovra.clausula_in");
  EXPECT_EQ(QString(PQgetvalue(res, 0, 0)), "1") << "nor is it emptied by another session";
  PQclear(res);
  PQfinish(other);
}

TEST_F(AuditLog, WritesOnlyWhenAuditIsOnForOtherUsersOnceABrowseFormExists) {
  struct Case {
    const char *ativa;
    const char *user;
    bool gradeCriada;
    int rows;
  };
  // Each of the first four cases breaks one condition: the setting is 1 or null instead of 0, the
  // user is kovra, or the flag is false. The case that writes must stay last, because the check
  // after the loop reads the row it leaves.
  for (const Case &c : {Case{"1", "faturista", true, 0}, Case{"null", "faturista", true, 0},
                        Case{"0", "kovra", true, 0}, Case{"0", "faturista", false, 0},
                        Case{"0", "faturista", true, 1}}) {
    // The value is pasted in unquoted, so "null" becomes an SQL null.
    db.Exec(QString("update kovra.config_kovra set ativa_log_auditoria = %1").arg(c.ativa));
    PGconn *conn = ConectaComoHost(db, c.user);
    Database1()->SetHandle(conn);
    DataModule_Library->LiberaConexaoAuditoria();
    FormularioGradeCriado = c.gradeCriada;
    // Emptied on every pass, so the count belongs to the current case alone.
    db.Exec("delete from kovra.log_kovra");
    GravaLogAuditoria("Nota 1234 alterada", "update", "F_Nota_Faturada");
    EXPECT_EQ(Committed("select count(*) from kovra.log_kovra").toInt(), c.rows) << c.ativa << " " << c.user;
    // The handle goes back to host before PQfinish, otherwise Database1 would keep pointing at a
    // closed connection.
    Database1()->SetHandle(host);
    DataModule_Library->LiberaConexaoAuditoria();
    PQfinish(conn);
  }
  // The user is stored in upper case although the login was "faturista", and the arguments land as
  // text, action, form.
  EXPECT_EQ(Committed("select usuario || '|' || form || '|' || action || '|' || observacao from kovra.log_kovra"),
            "FATURISTA|F_Nota_Faturada|update|Nota 1234 alterada");
  FormularioGradeCriado = false;
}

TEST_F(AuditLog, TheRowStaysWhenTheCallersWorkIsRolledBack) {
  FormularioGradeCriado = true;
  // The log call is made in the middle of an open transaction, which it must neither commit nor
  // end. The log row has to be committed apart from it, since it is still there after the
  // rollback.
  Database1()->StartTransaction();
  TQuery insert(nullptr);
  insert.SetDatabaseName("Data_Base");
  insert.SQL()->Add("insert into kovra.auto_texto (id_auto_texto, assunto) values (-1, 'Trabalho em andamento')");
  insert.ExecSQL();
  GravaLogAuditoria("Texto incluído", "insert", "F_Auto_Texto");
  EXPECT_TRUE(Database1()->InTransaction()) << "the caller's transaction is still open";
  EXPECT_EQ(Committed("select count(*) from kovra.auto_texto where id_auto_texto = -1"), "0")
      << "and nothing of it was committed";
  Database1()->Rollback();
  EXPECT_EQ(Committed("select count(*) from kovra.log_kovra where form = 'F_Auto_Texto'"), "1");
  EXPECT_EQ(Scalar("select count(*) from kovra.auto_texto where id_auto_texto = -1"), "0");
  FormularioGradeCriado = false;
}

TEST_F(AuditLog, AFailureOfTheWriteIsIgnored) {
  FormularioGradeCriado = true;
  // Without the insert privilege the write fails in the database, and the caller must not notice.
  db.Exec("revoke insert on kovra.log_kovra from kovra_user");
  EXPECT_NO_THROW(GravaLogAuditoria("x", "delete", "F_Nota_Faturada"));
  FormularioGradeCriado = false;
}

namespace {

// A group box holding a check box of its own and a panel with two more.
struct Opcoes {
  // The last two boxes have the panel as parent, so a routine given only the group box must
  // descend through nested containers to reach them. The control names matter too: they are the
  // section names in the stored text.
  explicit Opcoes(TForm *form) {
    box = CreateControl<TGroupBox>(form, form, "GroupBoxOpcoes");
    pendentes = CreateControl<TCheckBox>(form, box, "CheckBoxPendentes");
    auto *panel = CreateControl<TPanel>(form, box, "PanelSituacoes");
    aptos = CreateControl<TCheckBox>(form, panel, "CheckBoxAptos");
    faturados = CreateControl<TCheckBox>(form, panel, "CheckBoxFaturados");
  }
  void Set(bool a, bool b, bool c) {
    pendentes->SetChecked(a);
    aptos->SetChecked(b);
    faturados->SetChecked(c);
  }
  // Same order as the arguments of Set: pendentes, aptos, faturados.
  std::vector<bool> State() const { return {pendentes->Checked(), aptos->Checked(), faturados->Checked()}; }
  TGroupBox *box;
  TCheckBox *pendentes, *aptos, *faturados;
};

}  // namespace

TEST_F(Preferences, SavedAndRestoredPerUserAndKey) {
  QTemporaryDir temp;
  // Set before the first save or load, so that the INI file checked below lands in a directory
  // that is deleted with temp.
  qputenv("KOVRA_TEMP_DIR", temp.path().toUtf8());
  TForm form(nullptr);
  Opcoes opcoes(&form);

  opcoes.Set(true, false, true);
  GravaPreferenciaUsuario("F_Teste", opcoes.box);
  // A second save under the same key must replace the first, hence one row and the later values on
  // loading.
  opcoes.Set(false, true, true);
  GravaPreferenciaUsuario("F_Teste", opcoes.box);
  EXPECT_EQ(Committed("select count(*) from kovra.preferencia_usuario where form = 'F_Teste'"), "1");

  // Every box is set to the opposite of the saved state, so each one has to be restored for the
  // check to pass.
  opcoes.Set(true, false, false);
  CarregaPreferenciaUsuario("F_Teste", opcoes.box);
  EXPECT_EQ(opcoes.State(), std::vector<bool>({false, true, true}));
  EXPECT_TRUE(QFile::exists(temp.filePath("F_Teste.INI")));

  CarregaPreferenciaUsuario("F_SemPreferencia", opcoes.box);
  EXPECT_EQ(opcoes.State(), std::vector<bool>({false, true, true})) << "no row: nothing changes";

  PGconn *supervisor = ConectaComoHost(db, "supervisor");
  Database1()->SetHandle(supervisor);
  CarregaPreferenciaUsuario("F_Teste", opcoes.box);
  EXPECT_EQ(opcoes.State(), std::vector<bool>({false, true, true})) << "another user has none yet";
  opcoes.Set(true, true, false);
  // Now each user has a row for the same form. Loading as host again must give false, true, true
  // and not the supervisor's true, true, false.
  GravaPreferenciaUsuario("F_Teste", opcoes.box);
  EXPECT_EQ(Committed("select count(*) from kovra.preferencia_usuario where form = 'F_Teste'"), "2");
  Database1()->SetHandle(host);
  PQfinish(supervisor);
  CarregaPreferenciaUsuario("F_Teste", opcoes.box);
  EXPECT_EQ(opcoes.State(), std::vector<bool>({false, true, true}));
  qunsetenv("KOVRA_TEMP_DIR");
}

TEST_F(Preferences, AValueThatIsNoBooleanLeavesItsBoxAlone) {
  QTemporaryDir temp;
  qputenv("KOVRA_TEMP_DIR", temp.path().toUtf8());
  // An update adds no row, so the test needs an existing preference of FATURISTA for this form.
  db.Exec("update kovra.preferencia_usuario set preferencia = convert_to("
          "E'[CheckBoxPendentes]\\r\\nChecked=yes\\r\\n[CheckBoxAptos]\\r\\nChecked=False\\r\\n"
          "[CheckBoxFaturados]\\r\\nChecked=True\\r\\n', 'UTF8') where username = 'FATURISTA' and form = 'F_Faturamento'");
  TForm form(nullptr);
  Opcoes opcoes(&form);
  opcoes.Set(true, true, false);
  CarregaPreferenciaUsuario("F_Faturamento", opcoes.box);
  // "False" and "True" flip the last two boxes, while "yes" leaves the first as it was.
  EXPECT_EQ(opcoes.State(), std::vector<bool>({true, false, true}));
  qunsetenv("KOVRA_TEMP_DIR");
}

TEST_F(Preferences, VerificaPermissaoOfPrinting) {
  // The same action is refused for one form and granted for the other, so the answer depends on
  // the form as well.
  EXPECT_FALSE(VerificaPermissao("print", "F_Titulo_Receber"));
  EXPECT_TRUE(VerificaPermissao("print", "F_Nota_Faturada"));
}
