// The reference database's stand-ins of Oracle behaviour that the modules rely on:
// session-private tables, package state per session, error wording and user rights.
#include "ClerkSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

// Drives a scratch reference database through several logins and compares what SQL answers with
// what the modules count on. Each test builds its own TestDatabase first and then opens its
// sessions, so nothing passes from one test to the next. Within a test the statements build on
// each other: a count holds only after the writes above it. Two sessions of one login tell session
// state from user state, and a second login tells one user's rights from another's. Results are
// compared as text, with a NULL read as <null>.
TEST(ReferenceDatabase, KeyListRowsBelongToTheirSession) {
  TestDatabase db;
  Session a = Login(db, "faturista"), b = Login(db, "faturista");

  // chave tells the lists of one session apart: list 0 holds two numbers and list 1 one text. With
  // both present, the last DELETE of this test can show that it empties one list and leaves the
  // other.
  a.Exec("INSERT INTO kovra.clausula_in (chave, numero) VALUES (0, 10), (0, 11)");
  a.Exec("INSERT INTO kovra.clausula_in (chave, caracter) VALUES (1, 'X')");
  // b has the same login as a, so the zero shows that rows are kept apart by session and not by
  // user name.
  EXPECT_EQ(Count(b, "kovra.clausula_in"), "0");

  // b gets a row of its own in list 0 so that its DELETE has something to remove. The condition
  // chave = 0 also fits a's rows 10 and 11, and a still counts 2 afterwards.
  b.Exec("INSERT INTO kovra.clausula_in (chave, numero) VALUES (0, 99)");
  b.Exec("DELETE FROM kovra.clausula_in WHERE chave = 0");  // clears b's list 0 only
  EXPECT_EQ(Count(a, "kovra.clausula_in WHERE chave = 0"), "2");
  // This is a key list used as a filter, through a subselect. The row of list 1 was written
  // without a numero and so does not pass the IN; the ORDER BY inside string_agg keeps the answer
  // at 10,11 whatever the row order.
  EXPECT_EQ(a.Text("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM kovra.clausula_in "
                   "WHERE numero IN (SELECT numero FROM kovra.clausula_in WHERE chave = 0)"),
            "10,11");
  a.Exec("DELETE FROM kovra.clausula_in WHERE chave = 0");
  EXPECT_EQ(Count(a, "kovra.clausula_in"), "1");  // list 1 stays
}

TEST(ReferenceDatabase, RowsOfEndedSessionsAreDiscardedByTheNextSession) {
  TestDatabase db;
  // The administrator's session stays open for the whole test: it watches for the end of the other
  // backend and later counts the tables that hold the rows of all sessions.
  Session admin(db.ConnectAdmin());
  int endedPid = 0;
  {
    // The closing brace destroys a and so ends its session. The pid is kept outside the block
    // because it is needed once a is gone.
    Session a = Login(db, "faturista");
    a.Exec("INSERT INTO kovra.clausula_in (chave, numero) VALUES (0, 1)");
    a.Exec("SELECT kovra_fis.\"pkg_inconsistencia_contabil.adiciona_inconsistencia\"(1, NULL, 'K', 'E', 'D', 'erro')");
    endedPid = a.Pid();
  }
  // A server process ends a little after its client has closed, so the test polls until the pid is
  // gone. 200 tries of 10 ms limit the wait to about two seconds plus the queries, and a process
  // that lingers cannot hang the run.
  for (int i = 0; i < 200 && admin.Text(QString("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(endedPid)) != "0"; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

  Session b = Login(db, "supervisor");
  EXPECT_EQ(Count(b, "kovra.clausula_in"), "0");
  // b writes to both places before the administrator counts, so the result does not depend on
  // whether old rows go at login or at the first write.
  b.Exec("INSERT INTO kovra.clausula_in (chave, numero) VALUES (0, 2)");
  b.Exec("SELECT kovra_fis.\"pkg_inconsistencia_contabil.adiciona_inconsistencia\"(1, NULL, 'K', 'E', 'D', 'erro')");
  // Seen past the session filter, b's single row gives 1. A row left over from the ended session
  // would make it 2.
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

  // adiciona_inconsistencia only collects; grava_inconsistencia turns what was collected into
  // rows. The three documents therefore count 0 before this call and 3 after it.
  a.Exec("SELECT kovra_fis.\"pkg_inconsistencia_contabil.grava_inconsistencia\"()");
  EXPECT_EQ(Count(a, "kovra_fis.inconsistencia_contabilizacao"), "3");
  EXPECT_EQ(Count(b, "kovra_fis.inconsistencia_contabilizacao"), "0");
  // The DELETE has no WHERE and still leaves a's three rows, so the session filter holds for
  // deleting as well as for reading.
  b.Exec("DELETE FROM kovra_fis.inconsistencia_contabilizacao");
  EXPECT_EQ(Count(a, "kovra_fis.inconsistencia_contabilizacao"), "3");

  // The order matters: zera empties the collection, DELETE removes the recorded rows, and the next
  // grava would bring back anything still collected. The final 0 thus proves that the collection
  // itself was emptied.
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
  // b is asked only after this change. If the company were kept per user or for the whole
  // database, b would answer 2 instead of the initial 1.
  a.Exec("SELECT kovra.\"pkg_kovra.set_empresa\"(2)");
  EXPECT_EQ(a.Text("SELECT kovra.\"pkg_kovra.get_empresa\"()"), "2");
  EXPECT_EQ(b.Text("SELECT kovra.\"pkg_kovra.get_empresa\"()"), "1");
}

TEST(ReferenceDatabase, ErrorTextsGetTheUsersWording) {
  TestDatabase db;
  Session s = Login(db, "faturista");
  // This pattern names one constraint, so it fits uniqueOrder and not uniqueOther, which keeps the
  // general wording for ORA-00001. The row goes in through db because the clerk's login has no
  // right to write this table.
  db.Exec("INSERT INTO kovra.traducao_erro (padrao, mensagem) "
          "VALUES ('ORA-00001: unique constraint (KOVRA_VEN.PK_PEDIDO)', 'Pedido já cadastrado!')");
  // Dollar quoting passes the error text on as it is, with its quotation marks and line break.
  // Both markers are filled in a single call, so a percent sign and digit inside the text would
  // not be taken for a marker.
  const auto wording = [&](const char *member, const QString &text) {
    return s.Text(QString("SELECT kovra.\"pkg_erro.%1\"($x$%2$x$)").arg(member, text));
  };
  const QString uniqueOther = "ORA-00001: unique constraint (KOVRA_VEN.PK_ROMANEIO) violated";
  const QString uniqueOrder = "ORA-00001: unique constraint (KOVRA_VEN.PK_PEDIDO) violated";
  // Oracle reserves ORA-20000 to ORA-20999 for errors raised by applications. Of this text only
  // the middle is for the user: the code in front and the ORA-06512 line behind are cut, which
  // leaves "Romaneio já faturado!".
  const QString application = "ORA-20015: Romaneio já faturado!\nORA-06512: at \"KOVRA_VEN.PKG_NOTA_SAIDA\", line 12";
  const QString unknown = "ORA-99999: something else";

  EXPECT_EQ(wording("mensagem_erro", uniqueOther), "Registro já cadastrado! Verifique os dados informados.");
  EXPECT_EQ(wording("mensagem_erro", uniqueOrder), "Pedido já cadastrado!");  // the longest pattern wins
  EXPECT_EQ(wording("mensagem_erro", application), "Romaneio já faturado!");
  EXPECT_EQ(wording("mensagem_pkg", application), "Romaneio já faturado!");
  // The code is written in small letters here and no constraint is named, so the match may depend
  // neither on letter case nor on the name.
  EXPECT_EQ(wording("mensagem_erro", "ora-02292: integrity constraint violated - child record found"),
            "Este registro possui registros dependentes e não pode ser excluído.");
  // Unknown: MENSAGEM_PKG knows nothing (its callers show the text), MENSAGEM_ERRO the text.
  EXPECT_EQ(wording("mensagem_pkg", unknown), "<null>");
  EXPECT_EQ(wording("mensagem_erro", unknown), unknown);
  // Once the code and the stack line are cut, no message is left. The answer is then NULL and not
  // an empty text, the same as for the blank input below.
  EXPECT_EQ(wording("mensagem_pkg", "ORA-20001: \nORA-06512: at line 1"), "<null>");
  EXPECT_EQ(wording("mensagem_pkg", "   "), "<null>");
}

TEST(ReferenceDatabase, RightsAreTheLoginsPerForm) {
  TestDatabase db;
  Session clerk = Login(db, "faturista"), boss = Login(db, "supervisor");
  // Three digits in the order insert, update, delete, where 1 forbids and an unset flag counts as
  // 0. "001" therefore reads: may insert and change, may not delete.
  const QString flags = "SELECT NVL(kovra.\"pkg_kovra.get_no_insert\"(),0)::text || NVL(kovra.\"pkg_kovra.get_no_update\"(),0) "
                        "|| NVL(kovra.\"pkg_kovra.get_no_delete\"(),0)";
  // The application role is active; the rights are still the login's.
  EXPECT_EQ(clerk.Text(flags), "001");
  EXPECT_EQ(boss.Text(flags), "000");

  clerk.Exec("SELECT kovra.\"pkg_kovra.set_form\"('F_TITULO_RECEBER')");  // letter case aside
  EXPECT_EQ(clerk.Text(flags), "111");
  // The answer returns from 111 to 001, the value before any form was set. A form without its own
  // row falls back to the login's general rights and does not keep those of the form before it.
  clerk.Exec("SELECT kovra.\"pkg_kovra.set_form\"('F_Nota_Faturada')");    // no row of its own
  EXPECT_EQ(clerk.Text(flags), "001");

  // The sense is the reverse of the flags: here 1 allows. The form is an argument, so the current
  // form plays no part: the clerk is on F_Nota_Faturada when F_Titulo_Receber is asked about and
  // refused.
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
  // For 112223330001 the weights 5,4,3,2,9,8,7,6,5,4,3,2 give 102; 102 mod 11 is 3, and 11 - 3 =
  // 8. With the 8 appended and a leading weight 6 the sum is 120; 120 mod 11 is 10, and 11 - 10 =
  // 1, hence 81. Fourteen zeros satisfy this sum as well, so equal digits need a refusal of their
  // own.
  const struct { const char *cnpj, *valid; } cases[] = {
      {"11.222.333/0001-81", "S"}, {"11222333000181", "S"}, {"45.321.987/0001-84", "S"},
      {"11.222.333/0001-80", "N"}, {"11.222.333/0001-91", "N"},  // either check digit wrong
      {"99.999.999/9999-99", "N"}, {"00000000000000", "N"},       // equal digits
      {"1122233300018", "N"}, {"11.222.333/0001-8A", "N"}, {"", "N"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(s.Text(QString("SELECT kovra_mat.cnpj('%1')").arg(c.cnpj)), c.valid) << c.cnpj;
  // NULL has to be tried outside the table, whose values are put between quotes. The answer is a
  // plain "N", so a caller's comparison never meets a NULL.
  EXPECT_EQ(s.Text("SELECT kovra_mat.cnpj(NULL)"), "N");
}

TEST(ReferenceDatabase, DualTakesTheHarmlessUpdateAndNothingElse) {
  TestDatabase db;
  for (const char *user : {"faturista", "kovra"}) {  // KOVRA's bare "dual" is kovra.dual
    Session s = Login(db, user);
    EXPECT_EQ(s.Text("SELECT dummy FROM dual"), "X");
    EXPECT_EQ(s.Text("SELECT dummy FROM kovra.dual"), "X");
    // An empty error text means that the statement went through. It sets the column to its own
    // value, so the X stays.
    EXPECT_EQ(s.Error("UPDATE DUAL SET DUMMY = DUMMY"), "") << user;
    // Queries take their single row from dual; without it they would return nothing. The count
    // after this line confirms that the refused DELETE left the row in place.
    EXPECT_NE(s.Error("DELETE FROM dual"), "") << user;
    EXPECT_EQ(s.Text("SELECT count(*) FROM dual"), "1");
  }
}

// What a clerk's login may not do to other sessions, other users, the audit trail and
// the configuration: every refusal tried as faturista, against rows of another session
// of the same login and of another user.
TEST(ReferenceDatabase, ClerksReachOnlyTheirOwnSessionsAndRows) {
  TestDatabase db;
  Session other = Login(db, "faturista"), boss = Login(db, "supervisor"), clerk = Login(db, "faturista");
  other.Exec("INSERT INTO kovra.kovra_session (name, c_value, n_value) VALUES ('*BDE*DEFAULT COMPANY', '1', 1)");
  other.Exec("INSERT INTO kovra.clausula_in (chave, caracter) VALUES (0, 'segredo')");
  boss.Exec("INSERT INTO kovra.preferencia_usuario (id_preferencia_usuario, username, form, preferencia) "
            "VALUES (nextval('kovra.sq_preferencia_usuario'), 'SUPERVISOR', 'F_X', 'a')");
  // The forging cases use the key of a session that is really open and has rows. An invented key
  // would find nothing in any case and prove nothing.
  const QString otherKey = other.Text("SELECT kovra.sessao_atual()");
  const QString rls = "new row violates row-level security policy", denied = "permission denied";

  // An answer is either exact text or a token: @KEY@ stands for the other session's key, @RLS@ and
  // @DENIED@ for the two kinds of refusal. A row policy hides rows from UPDATE and DELETE without
  // an error, hence "0", but raises one for a new row it does not admit; a missing privilege is
  // always an error. For the forged key, set_config returns the key and the count adds 0, which
  // gives @KEY@0.
  const struct { const char *what, *sql, *answer; } cases[] = {
      // the host's session rows: another session's are invisible, untouchable, unforgeable
      {"read session rows", "SELECT count(*) FROM kovra.kovra_session", "0"},
      {"delete session rows", "DELETE FROM kovra.kovra_session", "0"},
      {"change session rows", "UPDATE kovra.kovra_session SET c_value = '9'", "0"},
      {"forge a session row", "INSERT INTO kovra.kovra_session (name, c_value, n_value, sessao) "
                              "VALUES ('*BDE*DEFAULT COMPANY', '9', 1, '@KEY@')", "@RLS@"},
      // key lists: private also through the table behind the view and a forged session key
      {"read key lists", "SELECT count(*) FROM kovra.clausula_in_sessao", "0"},
      {"delete key lists", "DELETE FROM kovra.clausula_in_sessao", "0"},
      {"forge the session key", "SELECT set_config('kovra.sessao', '@KEY@', false) || "
                                "(SELECT count(*) FROM kovra.clausula_in)", "@KEY@0"},
      // the audit log: new rows in one's own name only
      {"write the audit", "INSERT INTO kovra.log_kovra (usuario, data, form, action) "
                          "VALUES (upper(session_user), oracle.sysdate(), 'F_X', 'insert')", "1"},
      {"forge the audit", "INSERT INTO kovra.log_kovra (usuario, data, form, action) "
                          "VALUES ('SUPERVISOR', oracle.sysdate(), 'F_X', 'insert')", "@RLS@"},
      {"read the audit", "SELECT count(*) FROM kovra.log_kovra", "@DENIED@"},
      {"delete the audit", "DELETE FROM kovra.log_kovra", "@DENIED@"},
      {"change the audit", "UPDATE kovra.log_kovra SET observacao = 'x'", "@DENIED@"},
      // configuration, rights and wordings: read only
      {"read the configuration", "SELECT count(*) FROM kovra.config_kovra", "1"},
      {"switch the audit off", "UPDATE kovra.config_kovra SET ativa_log_auditoria = 1", "@DENIED@"},
      {"grant oneself rights", "DELETE FROM kovra.permissao_usuario", "@DENIED@"},
      {"reword errors", "INSERT INTO kovra.traducao_erro VALUES ('x', 'y')", "@DENIED@"},
      {"point the documents elsewhere", "UPDATE kovra_nfe.parametros SET edoc_host = 'evil.example'", "@DENIED@"},
      {"change the finance settings", "DELETE FROM kovra_fin.parametros", "@DENIED@"},
      // preferences: the others' are read, never written
      {"read others' preferences", "SELECT count(*) FROM kovra.preferencia_usuario WHERE username = 'SUPERVISOR'", "1"},
      {"change others' preferences", "UPDATE kovra.preferencia_usuario SET preferencia = 'b' WHERE username <> upper(session_user)", "0"},
      {"delete others' preferences", "DELETE FROM kovra.preferencia_usuario WHERE username <> upper(session_user)", "0"},
      {"write preferences as another", "INSERT INTO kovra.preferencia_usuario VALUES "
                                       "(nextval('kovra.sq_preferencia_usuario'), 'SUPERVISOR', 'F_Y', 'c')", "@RLS@"},
      {"write one's own preferences", "INSERT INTO kovra.preferencia_usuario VALUES "
                                      "(nextval('kovra.sq_preferencia_usuario'), upper(session_user), 'F_Y', 'c')", "1"},
  };
  for (const auto &c : cases) {
    const QString sql = QString(c.sql).replace("@KEY@", otherKey);
    const QString expected = QString(c.answer).replace("@KEY@", otherKey);
    // A SELECT runs twice when it succeeds, once for its error and once for its value, so such a
    // case must give the same answer when repeated. The test is on capital letters, so a query in
    // the table has to begin with SELECT written that way.
    const bool select = sql.startsWith("SELECT");
    const QString answer = select ? (clerk.Error(sql).isEmpty() ? clerk.Text(sql) : clerk.Error(sql))
                                  : clerk.Affected(sql);
    if (expected == "@RLS@") EXPECT_TRUE(answer.contains(rls)) << c.what << ": " << answer.toStdString();
    else if (expected == "@DENIED@") EXPECT_TRUE(answer.contains(denied)) << c.what << ": " << answer.toStdString();
    else EXPECT_EQ(answer, expected) << c.what;
  }
  // a function of the clerk's never sees the rows that the key-list view filters out
  clerk.Exec("SELECT set_config('kovra.sessao', '', false)");
  // The tiny COST invites the planner to run this function before dearer filters. It raises an
  // error as soon as it is handed the other session's text, so a filter applied too late would
  // show itself.
  clerk.Exec("CREATE FUNCTION pg_temp.espia(text) RETURNS boolean LANGUAGE plpgsql COST 0.0001 AS "
             "$$ BEGIN IF $1 = 'segredo' THEN RAISE EXCEPTION 'viu %', $1; END IF; RETURN true; END $$");
  // No error means that the count ran to its end without the function ever being given that text.
  EXPECT_EQ(clerk.Error("SELECT count(*) FROM kovra.clausula_in WHERE pg_temp.espia(caracter)"), "");

  // and the other session still has what it wrote
  EXPECT_EQ(Count(other, "kovra.kovra_session"), "1");
  EXPECT_EQ(Count(other, "kovra.clausula_in"), "1");
  // The column comes back as bytes in hexadecimal: 61 is the letter a that the supervisor stored.
  // The clerk's attempted 'b' would read 62.
  EXPECT_EQ(boss.Text("SELECT preferencia FROM kovra.preferencia_usuario WHERE form = 'F_X'"), "\\x61");
}

// The demo's load lists invoiced as it loads: the run found the document models already there.
TEST(ReferenceDatabase, TheDemoRunsNfeCarryTheirDocumentModel) {
  TestDatabase db;
  Session s = Login(db, "faturista");
  // The outer join and coalesce keep a note without a model visible as <sem modelo>. DISTINCT
  // folds equal models into one, while count(*) still counts notes, so three notes with the same
  // model read "55 3".
  EXPECT_EQ(s.Text("SELECT string_agg(DISTINCT coalesce(m.codigo, '<sem modelo>'), ',') || ' ' || count(*)"
                   " FROM kovra_nfe.nota_fiscal nf"
                   " LEFT JOIN kovra_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = nf.id_modelo_documento_efd"
                   " WHERE nf.origem = 'S' AND nf.sequencial_romaneio IN (2008, 2009, 2011)"),
            "55 3");
}
