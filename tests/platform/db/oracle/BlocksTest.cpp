// Anonymous PL/SQL blocks: named binds, COMMIT inside, the control flow the system writes.
#include "PgSession.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// Gives each test a fresh kovra.t_item and two sessions on the same database. The members are
// built in the order written, so db must stay first: both sessions connect through it.
class Blocks : public ::testing::Test {
protected:
  TestDatabase db;
  PgSession pg{db.ConnectAdmin()};
  // A second connection sees only committed rows, so reading through it proves a commit that pg,
  // which sees its own pending changes, could not.
  PgSession other{db.ConnectAdmin()};

  void SetUp() override {
    ASSERT_TRUE(pg.connected() && other.connected());
    // The tests count on these rows: group A has items 1 and 2, group B only item 3, and valor,
    // data and arquivo start null.
    for (const char *sql : {
             "CREATE TABLE kovra.t_item (id numeric PRIMARY KEY, nome varchar(200), grupo varchar(10), valor numeric,"
             " data oracle.date, arquivo bytea)",
             "INSERT INTO kovra.t_item (id, nome, grupo) VALUES (1,'um','A'), (2,'dois','A'), (3,'tres','B')",
         }) {
      const PgOutcome o = pg.run(sql);
      ASSERT_TRUE(o.ok) << o.message.toStdString() << " in " << sql;
    }
  }

  // Translates, renders and runs in one step. The values follow the placeholders by position, not
  // by name.
  PgOutcome block(const QString &oracleBlock, const QList<QVariant> &values) {
    return pg.run(oracle::RenderBlock(*oracle::Translate(oracleBlock), values));
  }
};

} // namespace

TEST_F(Blocks, NamedBindsAndACommitInside) {
  const QString text = " BEGIN \n UPDATE kovra.t_item \n    SET NOME = :nome  \n  WHERE ID = :id; \n COMMIT; \n END; ";
  const auto tKept = oracle::Translate(text);
  const oracle::Translation &t = *tKept;
  EXPECT_TRUE(t.IsBlock);
  EXPECT_TRUE(t.Commits);
  // The names come without their colon and in the order of the text, the order in which values
  // must be passed.
  EXPECT_EQ(t.Params, (QStringList{"nome", "id"}));

  // autocommit: the block commits by itself
  ASSERT_TRUE(block(text, {"primeiro", 1}).ok);
  EXPECT_EQ(other.run("select nome from kovra.t_item where id = 1").first(), "primeiro");

  // inside a transaction: the block without its COMMIT, then the transaction commits
  pg.run("BEGIN");
  // Changes another row in the same transaction as the block, so the check at the end shows that
  // the outer COMMIT covers both.
  pg.run("UPDATE kovra.t_item SET grupo = 'Z' WHERE id = 3");
  // PostgreSQL refuses a COMMIT inside a DO block that runs within an open transaction, so this
  // form of the translation has to be used there.
  ASSERT_TRUE(pg.run(oracle::RenderBlock(*t.InTransaction, {"segundo", 2})).ok);
  pg.run("COMMIT");
  EXPECT_EQ(Rows(other.run("select nome, grupo from kovra.t_item where id in (2, 3) order by id")), "segundo|A,tres|Z");
}

TEST_F(Blocks, AuditLogCommitsInsideAnExceptionHandler) {
  const QString audit = "begin\n begin\n  insert into KOVRA.LOG_KOVRA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
                        "    values (USER, sysdate, :form, :action, :log ); \n  commit;\n EXCEPTION WHEN others THEN\n"
                        "   null;\n end;\nend;";
  // PL/pgSQL can't commit inside a block that has an exception handler. Carried over unchanged,
  // the COMMIT would raise an error, and the handler would swallow it and undo the insert. Reading
  // through the other session shows that the row was kept.
  ASSERT_TRUE(block(audit, {"TF_Teste", "Abrir", "descrição"}).ok);
  EXPECT_EQ(Rows(other.run("select usuario, form, action, observacao from kovra.log_kovra where action = 'Abrir'")),
            "KOVRA_ADMIN|TF_Teste|Abrir|descrição");
  // a failing insert is swallowed, as the audit routine wants
  ASSERT_TRUE(block(audit, {QString(101, u'x'), "Abrir", ""}).ok);
  // Still 1: the second call reported success but left no row behind.
  EXPECT_EQ(other.run("select count(*) from kovra.log_kovra where action = 'Abrir'").first(), "1");
}

TEST_F(Blocks, UpdateOrInsertBySqlNotFound) {
  const QString save = "BEGIN \n  UPDATE KOVRA.PREFERENCIA_USUARIO \n     SET PREFERENCIA = :PREFERENCIA \n"
                       "   WHERE USERNAME = USER \n     AND FORM = :FORM; \n IF SQL%NOTFOUND THEN \n"
                       "   INSERT INTO KOVRA.PREFERENCIA_USUARIO ( \n     ID_PREFERENCIA_USUARIO, \n     USERNAME, \n"
                       "     FORM, \n     PREFERENCIA) \n   VALUES ( \n     KOVRA.SQ_PREFERENCIA_USUARIO.NEXTVAL, \n"
                       "     USER, \n     :FORM, \n     :PREFERENCIA \n   ); \n END IF; \nEND; ";
  // BDE lists FORM and PREFERENCIA twice; each occurrence gets the value
  ASSERT_TRUE(block(save, {QByteArray("[a]"), "TF_X", "TF_X", QByteArray("[a]")}).ok);
  // The first call updates nothing, so SQL%NOTFOUND leads to the INSERT. This one finds that row
  // and updates it, which leaves a single row holding [b].
  ASSERT_TRUE(block(save, {QByteArray("[b]"), "TF_X", "TF_X", QByteArray("[b]")}).ok);
  EXPECT_EQ(Rows(pg.run("select username, convert_from(preferencia, 'UTF8') from kovra.preferencia_usuario"
                        " where form = 'TF_X'")),
            "KOVRA_ADMIN|[b]");
}

TEST_F(Blocks, LoopsDeclarationsAndRowCounts) {
  ASSERT_TRUE(block("BEGIN\nFOR REG IN (SELECT I.ID FROM KOVRA.T_ITEM I WHERE I.GRUPO = :GRUPO)\n LOOP\n"
                    "   UPDATE KOVRA.T_ITEM\n      SET VALOR = :VALOR * REG.ID\n    WHERE ID = REG.ID;\n END LOOP;\nEND;",
                    {"A", 2.5})
                  .ok);
  // The factor 2.5 is multiplied by each id in group A: 2.5 * 1 = 2.5 and 2.5 * 2 = 5.0. Item 3 is
  // in group B and keeps its null.
  EXPECT_EQ(Rows(pg.run("select id, valor from kovra.t_item order by id")), "1|2.5,2|5.0,3|<null>");

  // The variable nome has the same name as the column. As in Oracle, the column must win inside
  // SQL statements, while n, which matches no column, is read as the variable.
  const QString counted = "DECLARE\n  n NUMBER := 0;\n  nome VARCHAR2(30 CHAR);\nBEGIN\n"
                          "  UPDATE kovra.t_item SET grupo = grupo WHERE grupo = :g;\n  n := SQL%ROWCOUNT;\n"
                          "  SELECT nome INTO nome FROM kovra.t_item WHERE id = 1;\n"
                          "  IF n = 2 THEN\n    UPDATE kovra.t_item SET nome = nome || '-' || n WHERE id = 3;\n"
                          "  ELSIF n > 2 THEN\n    NULL;\n  ELSE\n    raise_application_error(-20001, 'contagem ' || n);\n"
                          "  END IF;\nEXCEPTION\n  WHEN NO_DATA_FOUND THEN\n    raise_application_error(-20002, 'sem linha');\nEND;";
  ASSERT_TRUE(block(counted, {"A"}).ok);
  // Group A has two rows, so n is 2 and the first branch runs. The column's "tres" gives "tres-2";
  // the variable, which holds "um", would have given "um-2".
  EXPECT_EQ(pg.run("select nome from kovra.t_item where id = 3").first(), "tres-2");
  // Group B has one row, so n is 1 and the ELSE branch raises the error with that count in its
  // text.
  const PgOutcome refused = block(counted, {"B"});
  EXPECT_EQ(refused.message, "ORA-20001: contagem 1");
  // A message that already carries its ORA number must pass through unchanged, without a second
  // prefix.
  EXPECT_EQ(oracle::OracleErrorText(refused.sqlState, refused.message), "ORA-20001: contagem 1");
  pg.run("DELETE FROM kovra.t_item WHERE id = 1");
  // With item 1 gone, SELECT INTO finds no row and control jumps to the handler before the IF is
  // reached. A plain PL/pgSQL INTO would set the variable to null and go on.
  EXPECT_EQ(block(counted, {"A"}).message, "ORA-20002: sem linha");
}

TEST_F(Blocks, BindValuesKeepTheirTypesAndEmptyTextIsNull) {
  const QString insert = "BEGIN INSERT INTO kovra.t_item (id, nome, valor, data, arquivo) VALUES (:id, :nome, :valor, :data, :arquivo); END;";
  const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58));
  // The byte array is given its length because its first byte is zero, which would otherwise end
  // the string at once.
  ASSERT_TRUE(block(insert, {10, "", -1.25, when, QByteArray("\x00\xff", 2)}).ok);
  // A date without a time is stored as midnight, and an empty QByteArray, like an invalid
  // QVariant, is stored as null.
  ASSERT_TRUE(block(insert, {11, QVariant(), QVariant(), QDate(2024, 3, 1), QByteArray()}).ok);
  EXPECT_EQ(Rows(pg.run("select id, nome, valor, data, encode(arquivo, 'hex') from kovra.t_item where id >= 10 order by id")),
            "10|<null>|-1.25|2024-02-29 23:59:58|00ff,11|<null>|<null>|2024-03-01 00:00:00|<null>");
  // numbers stay numbers in expressions: a negative value after a minus is no comment
  ASSERT_TRUE(block("BEGIN UPDATE kovra.t_item SET valor = 1 -:v WHERE id = 10; END;", {-2}).ok);
  // 1 - (-2) is 3. Pasted without care, the text would read 1 --2, and everything after the 1
  // would be a comment.
  EXPECT_EQ(pg.run("select valor from kovra.t_item where id = 10").first(), "3");
}

// A block that is one routine call with binds, literals and sequence values also reads as that
// call alone, a statement the server can keep prepared; any other block has no such form.
TEST(BlockCalls, OnlyALoneCallWithBindsAndLiteralsHasAPlainForm) {
  // In call, an empty string means that the block translates but has no plain form, and nullptr
  // that Translate must throw. Parameter numbers follow the whole text: the :c inside the comment
  // takes $1, so :a becomes $2.
  const struct {
    const char *block, *call;
  } cases[] = {
      {"BEGIN\n  KOVRA_MAT.PKG_ITEM_ENTRADA.atualizar_distribuicao_financ(:ITEM, :OLD_D,\n    0, 'x', NULL);\nEND;",
       "SELECT kovra_mat.\"pkg_item_entrada.atualizar_distribuicao_financ\"($1, $2,\n    0, 'x', NULL)"},
      {"begin kovra.set_nls_parameters; end", "SELECT kovra.set_nls_parameters()"},
      {"BEGIN /* :c */ kovra.p(:a); END;", "SELECT kovra.p($2)"},
      {"BEGIN kovra.p(:a, kovra.sq_t.CURRVAL, kovra.sq_t.nextval); END;",
       "SELECT kovra.p($1, currval('kovra.sq_t'), nextval('kovra.sq_t'))"},  // read when the call runs
      {"BEGIN kovra.p(kovra.sq_t.CURRVAL@matriz); END;", ""},               // the other side's
      {"BEGIN kovra.p(kovra.sq_t.CURRVAL + 1); END;", ""},
      {"BEGIN kovra.p(:a + 1); END;", ""},             // an expression: the block's own rules
      {"BEGIN kovra.p(:a); kovra.p(:b); END;", ""},     // two statements
      {"BEGIN kovra.p(:a); COMMIT; END;", ""},
      {"BEGIN kovra.p(:a); EXCEPTION WHEN OTHERS THEN NULL; END;", ""},
      {"DECLARE v NUMBER; BEGIN kovra.p(:a); END;", ""},
      {"BEGIN :x := kovra.f(:a); END;", nullptr},      // refused by the translation itself
      {"BEGIN v := kovra.f(:a); END;", ""},
      {"BEGIN kovra.p@matriz(:a); END;", ""},          // runs on the other side
      {"BEGIN NULL; END;", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.block);
    if (!c.call) {
      EXPECT_THROW(oracle::Translate(c.block), oracle::EDialectError);
      continue;
    }
    const auto tKept = oracle::Translate(c.block);
    const oracle::Translation &t = *tKept;
    EXPECT_TRUE(t.IsBlock);
    // Qt treats a null QString and an empty one as equal, so the "" in the table also matches a
    // Call that was never set.
    EXPECT_EQ(t.Call, QString(c.call));
  }
  EXPECT_EQ(oracle::Translate("SELECT kovra.f(:a) FROM dual")->Call, QString());
}
