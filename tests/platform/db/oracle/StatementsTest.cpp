// Every Oracle statement collected from the system's SQL texts translates into text that
// PostgreSQL parses; only objects that the reference schema lacks may stop it. The
// statements are the team's collection, carried beside this test.
#include "OracleDialect.h"
#include "PgSession.h"

#include "KitConfig.h"

#include <QFile>
#include <stdexcept>
#include <gtest/gtest.h>

namespace {

// Cuts the collection at lines that hold only "/", and a statement joins the list only when its
// closing "/" is reached, so the last statement in the file needs one too. The build passes the
// source folder in KOVRA_SOURCE_DIR, which lets the test run from any working directory.
QStringList Statements() {
  QFile file(KOVRA_SOURCE_DIR "/tests/platform/db/oracle/oracle-statements.sql");
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + file.fileName().toStdString());
  QStringList out;
  QString current;
  for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    // The comparison is on the trimmed line, so "/" followed by blanks or a carriage return still
    // ends a statement, while a division inside a longer line does not.
    if (line.trimmed() == "/") {
      if (!current.trimmed().isEmpty()) out << current.trimmed();
      current.clear();
    } else if (!(current.trimmed().isEmpty() && line.startsWith("--"))) {
      // Lines starting with "--" are dropped only ahead of a statement's first text. Later ones
      // stay in it and reach the translator, and the line end put back here keeps such a comment
      // from swallowing the next line.
      current += line + u'\n';
    }
  }
  return out;
}

// Missing tables, columns, schemas, routines and operators of the reference database, and
// bind types that only the caller knows.
bool MissingObject(const PgOutcome &o) {
  // These are PostgreSQL's SQLSTATE codes for names or types it cannot resolve. A syntax error has
  // the code 42601, which must stay out of this list or broken translations would pass.
  static const QStringList states = {"42P01", "42703", "3F000", "42704", "42883", "42P18", "42725"};
  return states.contains(o.sqlState);
}

} // namespace

TEST(OracleStatements, EveryStatementTranslatesToSqlThatPostgreSqlParses) {
  const QStringList statements = Statements();
  // Without a lower bound, an empty or cut-off collection would pass with nothing checked.
  ASSERT_GE(statements.size(), 60);
  TestDatabase db;
  PgSession pg(db.ConnectAdmin());
  ASSERT_TRUE(pg.connected());
  for (const QString &oracle : statements) {
    SCOPED_TRACE(oracle.toStdString());
    // Declared outside the try so that the checks after it can use the result.
    std::shared_ptr<const oracle::Translation> t;
    try {
      t = oracle::Translate(oracle);
    } catch (const std::exception &e) {
      // One untranslatable statement is recorded as a failure and the loop goes on, so a single
      // run reports them all.
      ADD_FAILURE() << "not translated: " << e.what();
      continue;
    }
    PgOutcome o;
    if (t->IsBlock) {
      // PostgreSQL refuses a COMMIT in PL/pgSQL that runs inside an open transaction, as it does
      // here. A block that commits is therefore run in its InTransaction form, which is read only
      // when Commits is set.
      const oracle::Translation &inTransaction = t->Commits ? *t->InTransaction : *t;
      pg.run("BEGIN");
      // The list holds one invalid QVariant for each parameter, as no real values are at hand.
      o = pg.run(oracle::RenderBlock(inTransaction, QList<QVariant>(t->Params.size())));
      // Undoes whatever the block changed and also ends the aborted state that an error leaves, in
      // which PostgreSQL would reject every later statement. The outcome in o was taken before.
      pg.run("ROLLBACK");
    } else {
      std::vector<unsigned> types;
      // Type 0 leaves the choice to the server, which infers it from the parameter's use. A
      // parameter the SQL never mentions offers nothing to infer from, so it is declared as 25,
      // PostgreSQL's text: references of {true, false} give {0, 25}.
      for (bool referenced : t->Referenced) types.push_back(referenced ? 0 : 25);
      o = pg.prepare(t->Sql, types);
    }
    // PostgreSQL checks a statement's grammar before it looks up names, so an error about a
    // missing table still shows that the syntax was accepted.
    EXPECT_TRUE(o.ok || MissingObject(o)) << o.sqlState.toStdString() << " " << o.message.toStdString() << "\nin: " << t->Sql.toStdString();
  }
}

// The anonymous blocks the screens run, as PL/pgSQL that PostgreSQL compiles (a lone call also
// as a statement that it prepares).
TEST(OracleStatements, TheSystemsBlocksCompile) {
  const QStringList blocks = {
      "BEGIN KOVRA.PKG_KOVRA.SET_EMPRESA(:empresa); END;",
      "BEGIN KOVRA.SET_NLS_PARAMETERS; END;",
      "BEGIN  KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;",
      "BEGIN  KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE KOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
      "begin kovra_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber); end;",
      "Begin \nlock table kovra_mat.nota_saida_sequencia in exclusive mode; \nEnd; ",
      "BEGIN\nkovra_fin.pkg_cheque_pre.excluir(:sequencial_cheque_pre);\nEND;",
      " BEGIN \n   KOVRA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(:SEQUENCIAL_PEDIDO_ORIGEM, :CODIGO_EMPRESA_DESTINO); \n   COMMIT;  \n END;       ",
      " BEGIN /*PRG# 0263*/ \n   kovra_ven.pkg_pedido.cancelar(:sequencial_pedido, :data, :sequencial_motivo ); \n   COMMIT;  \n END;       ",
      "BEGIN\n KOVRA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA);\nEND;",
      "BEGIN\n kovra_mat.pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota);\n  COMMIT; \nEND;",
      " begin /* PRG #5123 */ \n kovra_ven.pkg_devolucao_pedido.atualiza_pedido(:id_devolucao_pedido,     \n :sequencial_pedido, "
      ":codigo_motivo_devolucao, :sequencial_produto, :tipo_devolucao, :desconto, :quantidade_devolvida, "
      ":sequencial_pedido_abatimento); \n end; ",
      "begin \n delete from kovra_ven.boletim_pedido_refaturado where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO; \n"
      " delete from KOVRA_VEN.ITEM_PEDIDO where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO; \n"
      " delete from KOVRA_VEN.PEDIDO where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO; \n commit; \nend;",
      "BEGIN\nFOR REG IN (SELECT /*PRG# 6111*/ LE.ID_LOTE_ENTRADA\n              FROM KOVRA_FIS.EMPRESA E,\n"
      "                   KOVRA_VEN.PEDIDO P,\n                   KOVRA_VEN.ITEM_PEDIDO IP,\n"
      "                   KOVRA_VEN.ITEM_PEDIDO_LOTE IPL,\n                   KOVRA_PCP.LOTE_ENTRADA LE\n"
      "             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      "               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO\n"
      "               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE\n               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF\n"
      "               AND IP.SEQUENCIAL_PEDIDO IN (select numero from kovra.clausula_in where chave = 0))\n LOOP\n"
      "   UPDATE KOVRA_PCP.LOTE_ENTRADA\n      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,\n"
      "          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO\n    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;\n END LOOP;\nEND;",
  };
  TestDatabase db;
  PgSession pg(db.ConnectAdmin());
  ASSERT_TRUE(pg.connected());
  for (const QString &block : blocks) {
    SCOPED_TRACE(block.toStdString());
    // The pointer is kept in a variable because t below only refers to what it owns. No exception
    // is caught here, so a block that fails to translate ends the whole test.
    const auto tKept = oracle::Translate(block);
    const oracle::Translation &t = *tKept;
    ASSERT_TRUE(t.IsBlock);
    pg.run("BEGIN");
    const PgOutcome o = pg.run(oracle::RenderBlock(t.Commits ? *t.InTransaction : t, QList<QVariant>(t.Params.size())));
    pg.run("ROLLBACK");
    EXPECT_TRUE(o.ok || MissingObject(o)) << o.sqlState.toStdString() << " " << o.message.toStdString() << "\nin: " << t.Sql.toStdString();
    // a lone call also as the statement the server keeps prepared
    if (t.Call.isEmpty()) continue;
    std::vector<unsigned> types;
    for (bool referenced : t.Referenced) types.push_back(referenced ? 0 : 25);
    // Prepared but not executed, and only after the ROLLBACK, so an error here leaves no aborted
    // transaction to the next block.
    const PgOutcome call = pg.prepare(t.Call, types);
    EXPECT_TRUE(call.ok || MissingObject(call)) << call.sqlState.toStdString() << " " << call.message.toStdString()
                                                << "\nin: " << t.Call.toStdString();
  }
}
