// The reference database's stand-ins of Oracle behaviour that the modules rely on:
// session-private tables, package state per session, error wording and user rights.
#include "TestDatabase.h"

#include <QString>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

// One connection of the test; statements fail the test unless they are expected to fail.
class Session {
public:
  explicit Session(PGconn *c) : conn(c, &PQfinish) {
    if (PQstatus(conn.get()) != CONNECTION_OK)
      throw std::runtime_error(std::string("cannot connect: ") + PQerrorMessage(conn.get()));
  }
  // First column of the first row; nullopt for SQL null or no row.
  std::optional<QString> Value(const QString &sql) const {
    PGresult *r = PQexec(conn.get(), sql.toUtf8().constData());
    const auto status = PQresultStatus(r);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
      const std::string msg = PQresultErrorMessage(r);
      PQclear(r);
      throw std::runtime_error(msg + " in: " + sql.toStdString());
    }
    std::optional<QString> v;
    if (PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)) v = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
  }
  QString Text(const QString &sql) const { return Value(sql).value_or("<null>"); }
  void Exec(const QString &sql) const { Value(sql); }
  // The error text of a statement that must fail.
  QString Error(const QString &sql) const {
    PGresult *r = PQexec(conn.get(), sql.toUtf8().constData());
    const auto status = PQresultStatus(r);
    const QString msg = QString::fromUtf8(PQresultErrorMessage(r));
    PQclear(r);
    return status == PGRES_FATAL_ERROR ? msg : QString();
  }
  int Pid() const { return PQbackendPID(conn.get()); }

private:
  std::unique_ptr<PGconn, decltype(&PQfinish)> conn;
};

// An ERP login as the modules have it: the user's own login, then the application role.
Session Login(const TestDatabase &db, const QString &user) {
  Session s(db.ConnectAs(user, user));
  s.Exec("SET ROLE kovra_user");
  return s;
}

QString Count(const Session &s, const QString &from) { return s.Text("SELECT count(*) FROM " + from); }

} // namespace

TEST(ReferenceDatabase, KeyListRowsBelongToTheirSession) {
  TestDatabase db;
  Session a = Login(db, "faturista"), b = Login(db, "faturista");

  a.Exec("INSERT INTO kovra.clausula_in (chave, numero) VALUES (0, 10), (0, 11)");
  a.Exec("INSERT INTO kovra.clausula_in (chave, caracter) VALUES (1, 'X')");
  EXPECT_EQ(Count(b, "kovra.clausula_in"), "0");

  b.Exec("INSERT INTO kovra.clausula_in (chave, numero) VALUES (0, 99)");
  b.Exec("DELETE FROM kovra.clausula_in WHERE chave = 0");  // clears b's list 0 only
  EXPECT_EQ(Count(a, "kovra.clausula_in WHERE chave = 0"), "2");
  EXPECT_EQ(a.Text("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM kovra.clausula_in "
                   "WHERE numero IN (SELECT numero FROM kovra.clausula_in WHERE chave = 0)"),
            "10,11");
  a.Exec("DELETE FROM kovra.clausula_in WHERE chave = 0");
  EXPECT_EQ(Count(a, "kovra.clausula_in"), "1");  // list 1 stays
}

TEST(ReferenceDatabase, RowsOfEndedSessionsAreDiscardedByTheNextSession) {
  TestDatabase db;
  Session admin(db.ConnectAdmin());
  int endedPid = 0;
  {
    Session a = Login(db, "faturista");
    a.Exec("INSERT INTO kovra.clausula_in (chave, numero) VALUES (0, 1)");
    a.Exec("SELECT kovra_fis.\"pkg_inconsistencia_contabil.adiciona_inconsistencia\"(1, NULL, 'K', 'E', 'D', 'erro')");
    endedPid = a.Pid();
  }
  for (int i = 0; i < 200 && admin.Text(QString("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(endedPid)) != "0"; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

  Session b = Login(db, "supervisor");
  EXPECT_EQ(Count(b, "kovra.clausula_in"), "0");
  b.Exec("INSERT INTO kovra.clausula_in (chave, numero) VALUES (0, 2)");
  b.Exec("SELECT kovra_fis.\"pkg_inconsistencia_contabil.adiciona_inconsistencia\"(1, NULL, 'K', 'E', 'D', 'erro')");
  EXPECT_EQ(Count(admin, "kovra.clausula_in_sessao"), "1");
  EXPECT_EQ(Count(admin, "kovra_fis.inconsistencia_contabil_sessao"), "1");
}

TEST(ReferenceDatabase, AccountingInconsistenciesAreListedOnlyToTheFailingSession) {
  TestDatabase db;
  Session a = Login(db, "faturista"), b = Login(db, "supervisor");
  for (const char *documento : {"NF 1234", "NF 1235", "NF 1236"})
    a.Exec(QString("SELECT kovra_fis.\"pkg_inconsistencia_contabil.adiciona_inconsistencia\""
                   "(1, oracle.sysdate(), '77', 'NFS', '%1', 'Conta contábil não encontrada')").arg(documento));
  EXPECT_EQ(Count(a, "kovra_fis.inconsistencia_contabilizacao"), "0");  // pending until recorded

  a.Exec("SELECT kovra_fis.\"pkg_inconsistencia_contabil.grava_inconsistencia\"()");
  EXPECT_EQ(Count(a, "kovra_fis.inconsistencia_contabilizacao"), "3");
  EXPECT_EQ(Count(b, "kovra_fis.inconsistencia_contabilizacao"), "0");
  b.Exec("DELETE FROM kovra_fis.inconsistencia_contabilizacao");
  EXPECT_EQ(Count(a, "kovra_fis.inconsistencia_contabilizacao"), "3");

  a.Exec("SELECT kovra_fis.\"pkg_inconsistencia_contabil.zera_inconsistencia\"()");
  a.Exec("DELETE FROM kovra_fis.inconsistencia_contabilizacao");
  EXPECT_EQ(Count(a, "kovra_fis.inconsistencia_contabilizacao"), "0");
  a.Exec("SELECT kovra_fis.\"pkg_inconsistencia_contabil.grava_inconsistencia\"()");
  EXPECT_EQ(Count(a, "kovra_fis.inconsistencia_contabilizacao"), "0");  // nothing pending came back
}

TEST(ReferenceDatabase, CurrentCompanyIsPerSession) {
  TestDatabase db;
  Session a = Login(db, "faturista"), b = Login(db, "faturista");
  EXPECT_EQ(a.Text("SELECT kovra.\"pkg_kovra.get_empresa\"()"), "1");  // none set yet
  a.Exec("SELECT kovra.\"pkg_kovra.set_empresa\"(2)");
  EXPECT_EQ(a.Text("SELECT kovra.\"pkg_kovra.get_empresa\"()"), "2");
  EXPECT_EQ(b.Text("SELECT kovra.\"pkg_kovra.get_empresa\"()"), "1");
}

TEST(ReferenceDatabase, ErrorTextsGetTheUsersWording) {
  TestDatabase db;
  Session s = Login(db, "faturista");
  db.Exec("INSERT INTO kovra.traducao_erro (padrao, mensagem) "
          "VALUES ('ORA-00001: unique constraint (KOVRA_VEN.PK_PEDIDO)', 'Pedido já cadastrado!')");
  const auto wording = [&](const char *member, const QString &text) {
    return s.Text(QString("SELECT kovra.\"pkg_erro.%1\"($x$%2$x$)").arg(member, text));
  };
  const QString uniqueOther = "ORA-00001: unique constraint (KOVRA_VEN.PK_ROMANEIO) violated";
  const QString uniqueOrder = "ORA-00001: unique constraint (KOVRA_VEN.PK_PEDIDO) violated";
  const QString application = "ORA-20015: Romaneio já faturado!\nORA-06512: at \"KOVRA_VEN.PKG_NOTA_SAIDA\", line 12";
  const QString unknown = "ORA-99999: something else";

  EXPECT_EQ(wording("mensagem_erro", uniqueOther), "Registro já cadastrado! Verifique os dados informados.");
  EXPECT_EQ(wording("mensagem_erro", uniqueOrder), "Pedido já cadastrado!");  // the longest pattern wins
  EXPECT_EQ(wording("mensagem_erro", application), "Romaneio já faturado!");
  EXPECT_EQ(wording("mensagem_pkg", application), "Romaneio já faturado!");
  EXPECT_EQ(wording("mensagem_erro", "ora-02292: integrity constraint violated - child record found"),
            "Este registro possui registros dependentes e não pode ser excluído.");
  // Unknown: MENSAGEM_PKG knows nothing (its callers show the text), MENSAGEM_ERRO the text.
  EXPECT_EQ(wording("mensagem_pkg", unknown), "<null>");
  EXPECT_EQ(wording("mensagem_erro", unknown), unknown);
  EXPECT_EQ(wording("mensagem_pkg", "ORA-20001: \nORA-06512: at line 1"), "<null>");
  EXPECT_EQ(wording("mensagem_pkg", "   "), "<null>");
}

TEST(ReferenceDatabase, RightsAreTheLoginsPerForm) {
  TestDatabase db;
  Session clerk = Login(db, "faturista"), boss = Login(db, "supervisor");
  const QString flags = "SELECT NVL(kovra.\"pkg_kovra.get_no_insert\"(),0)::text || NVL(kovra.\"pkg_kovra.get_no_update\"(),0) "
                        "|| NVL(kovra.\"pkg_kovra.get_no_delete\"(),0)";
  // The application role is active; the rights are still the login's.
  EXPECT_EQ(clerk.Text(flags), "001");
  EXPECT_EQ(boss.Text(flags), "000");

  clerk.Exec("SELECT kovra.\"pkg_kovra.set_form\"('F_TITULO_RECEBER')");  // letter case aside
  EXPECT_EQ(clerk.Text(flags), "111");
  clerk.Exec("SELECT kovra.\"pkg_kovra.set_form\"('F_Nota_Faturada')");    // no row of its own
  EXPECT_EQ(clerk.Text(flags), "001");

  const auto mayPrint = [](const Session &s, const char *form) {
    return s.Text(QString("SELECT kovra.\"pkg_kovra.verifica_permissao\"('print', '%1')").arg(form));
  };
  EXPECT_EQ(mayPrint(clerk, "F_Titulo_Receber"), "0");
  EXPECT_EQ(mayPrint(clerk, "F_Nota_Faturada"), "1");
  EXPECT_EQ(mayPrint(boss, "F_Titulo_Receber"), "1");
}

TEST(ReferenceDatabase, CnpjCheckDigits) {
  TestDatabase db;
  Session s = Login(db, "faturista");
  const struct { const char *cnpj, *valid; } cases[] = {
      {"11.222.333/0001-81", "S"}, {"11222333000181", "S"}, {"45.321.987/0001-84", "S"},
      {"11.222.333/0001-80", "N"}, {"11.222.333/0001-91", "N"},  // either check digit wrong
      {"99.999.999/9999-99", "N"}, {"00000000000000", "N"},       // equal digits
      {"1122233300018", "N"}, {"11.222.333/0001-8A", "N"}, {"", "N"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(s.Text(QString("SELECT kovra_mat.cnpj('%1')").arg(c.cnpj)), c.valid) << c.cnpj;
  EXPECT_EQ(s.Text("SELECT kovra_mat.cnpj(NULL)"), "N");
}

TEST(ReferenceDatabase, DualTakesTheHarmlessUpdateAndNothingElse) {
  TestDatabase db;
  for (const char *user : {"faturista", "kovra"}) {  // KOVRA's bare "dual" is kovra.dual
    Session s = Login(db, user);
    EXPECT_EQ(s.Text("SELECT dummy FROM dual"), "X");
    EXPECT_EQ(s.Text("SELECT dummy FROM kovra.dual"), "X");
    EXPECT_EQ(s.Error("UPDATE DUAL SET DUMMY = DUMMY"), "") << user;
    EXPECT_NE(s.Error("DELETE FROM dual"), "") << user;
    EXPECT_EQ(s.Text("SELECT count(*) FROM dual"), "1");
  }
}
