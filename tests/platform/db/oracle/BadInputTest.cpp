// Values are data, never SQL; what cannot be translated fails whole, naming the construct.
#include "PgSession.h"

#include <gtest/gtest.h>

// Writes each string through a rendered block and reads it back through a bound parameter.
// RenderBlock puts the values into the block's own text, so a value that ended its literal early
// would run as part of the block.
TEST(BadInput, HostileBindValuesRenderedIntoABlockAreData) {
  TestDatabase db;
  PgSession pg(db.ConnectAdmin());
  ASSERT_TRUE(pg.connected());
  ASSERT_TRUE(pg.run("CREATE TABLE kovra.t_texto (id numeric, texto text)").ok);
  const QString insert = "BEGIN INSERT INTO kovra.t_texto (id, texto) VALUES (:id, :texto); COMMIT; END;";
  // The strings hold what the rendered text could give a meaning to: quotes that close a literal,
  // a cast, the block's own placeholder :texto, comment openers, dollar-quote tags, backslashes,
  // and a tab and line break.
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
    // Values go in the order their placeholders stand in the text, so the loop index becomes :id
    // and the string :texto. The index then serves as the key for reading the row back.
    const PgOutcome o = pg.run(oracle::RenderBlock(*oracle::Translate(insert), {i, hostile[i]}));
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    // The comparison is exact, so a doubled quote, a lost backslash or a replaced :texto inside
    // the value would show here.
    EXPECT_EQ(pg.run("select texto from kovra.t_texto where id = $1", {QString::number(i)}).first(), hostile[i]);
  }
  // One row per string must remain. A DELETE or DROP taken from a value would change this count or
  // make the query fail, even if the reads above had passed.
  EXPECT_EQ(pg.run("select count(*) from kovra.t_texto").first(), QString::number(hostile.size()));
}

// What cannot be translated, and crafted texts from the filter dialog (the clerk's own text):
// each ends at once with an error naming what it refused.
TEST(BadInput, UntranslatableConstructsFailNamingThem) {
  // Repeats the opening and closing text around one middle: nested("(select ", "1 from dual", ")",
  // 2) gives "(select (select 1 from dual))".
  const auto nested = [](const QString &open, const QString &middle, const QString &close, int levels) {
    return open.repeated(levels) + middle + close.repeated(levels);
  };
  // The second field is a part of the expected message, not the whole of it, so the wording around
  // it may change without touching the table.
  const struct {
    QString oracle;
    const char *named;
  } cases[] = {
      {"select level from dual connect by level < 3", "CONNECT BY"},
      {"select * from t@MASTER", "a table of a database link without its schema"},
      {"select * from kovra.t@ MASTER", "a database link without its name"},
      {"begin execute immediate 'drop table x'; end;", "EXECUTE"},
      {"select 1 from dual; select 2 from dual", "several statements"},
      {"select 1 from kovra.t where a = 1 or rownum = 1", "ROWNUM"},
      {"select count(*) from kovra.a, kovra.b where rownum < 5", "ROWNUM in the WHERE of a grouping"},
      {"select 1 from kovra.a, kovra.b where x(+) = b.y", "(+) on a column without its table"},
      {"select 1 from kovra.a a, kovra.b b where a.x(+) = b.y(+)", "(+) on two tables"},
      {"select 1 from kovra.a a join kovra.b b on a.x = b.x, kovra.c c where c.y(+) = a.y", "(+) together with JOIN"},
      {"select 1 from kovra.a a join (kovra.b b join kovra.c c on b.x = c.x) on a.x = b.x", "parenthesised join of several tables"},
      {"select 1 from (kovra.a a, kovra.b b)", "parenthesised join of several tables"},
      {"select 1 from kovra.a a join (kovra.b b c) on a.x = c.x", "parenthesised FROM item near c"},
      {"select 'abc from dual", "unterminated string literal"},
      {"select (1 from dual", "unbalanced parentheses"},
      {"begin :saida := 1; end;", "bind variable"},
      {"declare e exception; begin null; end;", "user-defined exceptions"},
      {"create index i on kovra.x (a)", "the statement CREATE INDEX"},
      {"create global temporary table t (x number)", "the statement CREATE GLOBAL"},
      {"drop table kovra.t cascade constraints", "DROP TABLE options"},
      {"select 1 from kovra_pec.pesagem_desossa@master pd; delete from kovra.log_kovra", "several statements"},
      {"select * from table(v_lista)", "TABLE() of something other than a function call"},
      {"select * from table(cast(v as t_lista))", "TABLE() of a collection"},
      {"select listagg(x, ',') from kovra.t", "LISTAGG without WITHIN GROUP"},
      {"select listagg(x) within group (order by x) over () from kovra.t", "LISTAGG ... OVER"},
      {"select dbms_lob.substr(x, 1, 1) from kovra.t", "DBMS_LOB.SUBSTR"},
      {"", "an empty statement"},
      {"delete", "a table name"},
      {"begin delete; end;", "a table name"},
      {"SELECT F(B ? G(H(I) * NVL(Q ? (*) OVER() || 'x' N, 0)) / 100) P", "left operand of ||"},
      {"select * from kovra.t where rownum", "ROWNUM without a comparison"},
      {"select * from kovra.t where rownum <", "ROWNUM < without a value"},
      {"select * from kovra.t where < rownum", "ROWNUM < without a value"},
      {"select " + nested("(select ", "1 from dual", ")", 8000) + " from dual", "nested deeper than 255 levels"},
      {"select " + nested("decode(", "x", ", 1, 2, 3)", 10000) + " from dual", "nested deeper than 255 levels"},
      {"select " + nested("decode(", "x", ", 1, 2, 3, 4, 5)", 40) + " from dual", "DECODE nested in the compared expression"},
      {nested("begin ", "null;", " end;", 100000), "PL/SQL blocks nested deeper than 255 levels"},
      {"select " + nested("case when 1=1 then ", "'x'", " end || 'y'", 20000) + " from dual", "CASE nested deeper than 255 levels"},
      {nested("begin if 1 = 1 then ", "null;", " end if; end;", 200), "PL/SQL blocks nested deeper than 255 levels"},
  };
  for (const auto &c : cases) {
    // The trace is cut to 80 characters because the deep cases are huge: 100000 levels of "begin "
    // and " end;" alone make 1.1 million characters.
    SCOPED_TRACE(c.oracle.left(80).toStdString());
    for (int attempt = 0; attempt < 2; ++attempt) { // a failure is never cached as a translation
      try {
        // The result is kept in a named variable so that it lives as long as the reference t taken
        // from it.
        const auto tKept = oracle::Translate(c.oracle);
        const oracle::Translation &t = *tKept;
        // Reached only when Translate returns instead of throwing, so an accepted text fails the
        // test and shows the start of what it became.
        ADD_FAILURE() << "translated to " << t.Sql.left(200).toStdString();
      } catch (const oracle::EDialectError &e) {
        EXPECT_TRUE(QString(e.what()).contains(c.named)) << e.what();
      }
    }
  }
}

// The accepting side of the depth limit, next to the refusals above. A change to how levels are
// counted must keep both tests passing.
TEST(BadInput, NestingUpToTheBoundStillRuns) {
  TestDatabase db;
  PgSession pg(db.ConnectAdmin());
  ASSERT_TRUE(pg.connected());
  // The outer select and the 254 inside it make 255 levels, the deepest the message "deeper than
  // 255 levels" leaves room for. The innermost 7 has to come out through them all.
  const QString deep = "select " + QString("(select ").repeated(254) + "7 from dual" + QString(")").repeated(254) + " x from dual";
  EXPECT_EQ(Rows(RunOracle(pg, deep)), "7");
  // Blocks have no outer level to add, so 255 are written here. In the refused case above, 200
  // rounds of "begin if" exceed the limit because the IF counts as a level too.
  const QString block = QString("begin ").repeated(255) + "insert into kovra.log_kovra (usuario, action) values (user, 'fundo');" +
                        QString(" end;").repeated(255);
  ASSERT_EQ(Rows(RunOracle(pg, block)), "");
  EXPECT_EQ(pg.run("select count(*) from kovra.log_kovra where action = 'fundo'").first(), "1");
}

TEST(BadInput, BlockValuesFullOfDollarQuotesAndBindsGluedToWords) {
  TestDatabase db;
  PgSession pg(db.ConnectAdmin());
  ASSERT_TRUE(pg.connected());
  // Every tag the quote could take, in a large value: found in one pass, not one search per tag.
  QString value = "$$";
  // Appends $b0$, $b1$, $b2$ and so on until the value reaches 800000 characters, which takes more
  // than 101000 different tags. The length ends the loop, not k.
  for (int k = 0; value.size() < 800000; ++k) value += QString("$b%1$").arg(k);
  // The false makes the setting last for the session instead of the transaction, so the next query
  // on the same connection can still read it.
  const QString keep = "begin set_config('kovra.teste', :v, false); end;";
  ASSERT_TRUE(pg.run(oracle::RenderBlock(*oracle::Translate(keep), {value})).ok);
  // The server compares the two texts and sends back only "t", so a failure doesn't print the
  // whole value.
  EXPECT_EQ(pg.run("select current_setting('kovra.teste') = $1", {value}).first(), "t");

  // There is no space between AND and :v. Pasting the 1 straight in would give AND1=1, where AND1
  // reads as one word and the condition is lost.
  const QString glued = "begin insert into kovra.log_kovra (usuario, action) select user, 'colado' from dual where 1=1 AND:v=1; end;";
  const PgOutcome o = pg.run(oracle::RenderBlock(*oracle::Translate(glued), {1}));
  ASSERT_TRUE(o.ok) << o.message.toStdString();
  EXPECT_EQ(pg.run("select count(*) from kovra.log_kovra where action = 'colado'").first(), "1");
}
