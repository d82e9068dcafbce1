// Values are data, never SQL; what cannot be translated fails whole, naming the construct.
#include "PgSession.h"

#include <gtest/gtest.h>

TEST(BadInput, HostileBindValuesRenderedIntoABlockAreData) {
  TestDatabase db;
  PgSession pg(db.ConnectAdmin());
  ASSERT_TRUE(pg.connected());
  ASSERT_TRUE(pg.run("CREATE TABLE kovra.t_texto (id numeric, texto text)").ok);
  const QString insert = "BEGIN INSERT INTO kovra.t_texto (id, texto) VALUES (:id, :texto); COMMIT; END;";
  const QStringList hostile = {
      "O'Brien",
      "x'); DROP TABLE kovra.t_texto; --",
      "'; COMMIT; DELETE FROM kovra.t_texto; --",
      "a::b :texto $1",
      "/* comentário */ -- linha",
      "$$; END $$; DROP TABLE kovra.t_texto; DO $$",
      "$b1$ $b2$ $",
      "back\\slash \\' \\\\",
      QString("tab\tnova\nlinha"),
  };
  for (int i = 0; i < hostile.size(); ++i) {
    SCOPED_TRACE(hostile[i].toStdString());
    const PgOutcome o = pg.run(oracle::RenderBlock(oracle::Translate(insert), {i, hostile[i]}));
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(pg.run("select texto from kovra.t_texto where id = $1", {QString::number(i)}).first(), hostile[i]);
  }
  EXPECT_EQ(pg.run("select count(*) from kovra.t_texto").first(), QString::number(hostile.size()));
}

TEST(BadInput, UntranslatableConstructsFailNamingThem) {
  const struct {
    const char *oracle;
    const char *named;
  } cases[] = {
      {"select level from dual connect by level < 3", "CONNECT BY"},
      {"select rowid from kovra.t", "ROWID"},
      {"select * from kovra.t@MASTER", "database link"},
      {"begin execute immediate 'drop table x'; end;", "EXECUTE"},
      {"select 1 from dual; select 2 from dual", "several statements"},
      {"select 1 from kovra.t where a = 1 or rownum = 1", "ROWNUM"},
      {"select count(*) from kovra.a, kovra.b where rownum < 5", "ROWNUM in the WHERE of a grouping"},
      {"select 1 from kovra.a, kovra.b where x(+) = b.y", "(+) on a column without its table"},
      {"select 1 from kovra.a a, kovra.b b where a.x(+) = b.y(+)", "(+) on two tables"},
      {"select 1 from kovra.a a join kovra.b b on a.x = b.x, kovra.c c where c.y(+) = a.y", "(+) together with JOIN"},
      {"select 'abc from dual", "unterminated string literal"},
      {"select (1 from dual", "unbalanced parentheses"},
      {"begin :saida := 1; end;", "bind variable"},
      {"declare e exception; begin null; end;", "user-defined exceptions"},
      {"create table kovra.x (a number)", "the statement create"},
      {"", "an empty statement"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.oracle);
    for (int attempt = 0; attempt < 2; ++attempt) { // a failure is never cached as a translation
      try {
        const oracle::Translation &t = oracle::Translate(c.oracle);
        ADD_FAILURE() << "translated to " << t.Sql.toStdString();
      } catch (const oracle::EDialectError &e) {
        EXPECT_TRUE(QString(e.what()).contains(c.named)) << e.what();
      }
    }
  }
}
