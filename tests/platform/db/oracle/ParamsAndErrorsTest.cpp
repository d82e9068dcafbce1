// BDE's parameter list, Oracle-like error texts, and the translation cache.
#include "PgSession.h"

#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Checks what the translator returns for a text: the ordered parameter list, the $k placeholders,
// the Oracle wording of a PostgreSQL error, and the identity of cached translations. Only the
// Errors test opens a database; the others compare fields or pointers of the result. The list of
// known schemas is shared by all calls, so a test that changes it with SetKnownSchemas ends by
// setting KOVRA* again, which the expectations on kovra_fin names count on.
TEST(Params, ListedTheBdeWay) {
  const struct {
    const char *sql;
    QStringList params;
  } cases[] = {
      {"select * from t where a = :a and b = :B", {"a", "B"}},
      {"select :x, :x from dual where :1 = 1", {"x", "x", "1"}},               // one entry per occurrence
      {"select '::a :b' || \"C:d\" from t where e = :e", {"e"}},               // literals and quoted names hold none
      {"select 1 /* :c */ from t -- :d\nwhere x = :x", {"c", "d", "x"}},       // comments count
      {"select 1 from t /*B1(R) where f = ::fornecedor B1(R)*/", {}},          // :: is a literal colon
      {"begin x := :y; end;", {"y"}},                                          // := assigns
      {"select * from t where a=:a,b=:\"Nome Livre\"", {"a", "Nome Livre"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(oracle::ParseParams(c.sql), c.params);
  }
  // The named shared_ptr keeps the translation alive for as long as t refers to it.
  const auto tKept = oracle::Translate("select 1 /* :c */ from dual where 1 = :x");
  const oracle::Translation &t = *tKept;
  EXPECT_EQ(t.Params, (QStringList{"c", "x"}));
  // Referenced runs parallel to Params. The c in the comment holds place 1 without being used, so
  // x is $2 and values can still be bound by their place in the full list.
  EXPECT_EQ(t.Referenced, (QList<bool>{false, true}));
  EXPECT_TRUE(t.Sql.endsWith("1 = $2"));
}

TEST(Errors, PostgreSqlErrorsReadLikeOracle) {
  TestDatabase db;
  PgSession pg(db.ConnectAdmin());
  ASSERT_TRUE(pg.connected());
  // Order matters: filho references pai, and its row (1, 1) needs parent 1 in place. These two
  // rows are what the duplicate insert and the refused delete below run into.
  for (const char *sql : {"CREATE TABLE kovra.pai (id numeric CONSTRAINT pai_pk PRIMARY KEY)",
                          "CREATE TABLE kovra.filho (id numeric NOT NULL, pai numeric CONSTRAINT filho_pai_fk REFERENCES kovra.pai)",
                          "INSERT INTO kovra.pai VALUES (1)", "INSERT INTO kovra.filho VALUES (1, 1)"})
    ASSERT_TRUE(pg.run(sql).ok) << sql;
  const struct {
    const char *sql;
    const char *oracle;
  } cases[] = {
      {"INSERT INTO kovra.pai VALUES (1)", "ORA-00001: unique constraint (PAI_PK) violated"},
      {"INSERT INTO kovra.filho VALUES (NULL, 1)", "ORA-01400: cannot insert NULL into (\"FILHO\".\"ID\")"},
      {"INSERT INTO kovra.filho VALUES (2, 9)", "ORA-02291: integrity constraint (FILHO_PAI_FK) violated - parent key not found"},
      {"DELETE FROM kovra.pai", "ORA-02292: integrity constraint (FILHO_PAI_FK) violated - child record found"},
      {"SELECT 1/0", "ORA-01476: divisor is equal to zero"},
      {"SELECT * FROM kovra.nada", "ORA-00942: table or view does not exist"},
      {"DO $$BEGIN RAISE EXCEPTION 'ORA-20005: recusado'; END$$", "ORA-20005: recusado"},
  };
  // No transaction is open, so a refused statement leaves rows and session as they were for the
  // next. Both foreign key cases carry SQLSTATE 23503, so only the message text can tell a missing
  // parent from an existing child.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.sql);
    const PgOutcome o = pg.run(c.sql);
    ASSERT_FALSE(o.ok);
    EXPECT_EQ(oracle::OracleErrorText(o.sqlState, o.message).section(u'\n', 0, 0).toStdString(), c.oracle);
  }
  // With no Oracle counterpart for the state, the message itself comes back, minus the ERROR:
  // prefix and the final newline.
  EXPECT_EQ(oracle::OracleErrorText("XX000", "ERROR:  something else\n"), "something else");
}

TEST(Cache, OneTranslationPerTextAcrossThreads) {
  QStringList texts;
  for (int i = 0; i < 20; ++i) texts << QString("select %1 || nome from kovra.t where id = :id and rownum = 1").arg(i);
  // Filled before the threads start and only read by them. Holding these pointers keeps each
  // address taken, so an equal pointer means the same translation and not a new one at a reused
  // address.
  std::vector<std::shared_ptr<const oracle::Translation>> first(size_t(texts.size()));
  for (int i = 0; i < texts.size(); ++i) first[size_t(i)] = oracle::Translate(texts[i]);
  std::atomic<int> mismatches{0};
  std::vector<std::thread> threads;
  for (int n = 0; n < 8; ++n)
    threads.emplace_back([&] {
      for (int round = 0; round < 200; ++round)
        for (int i = 0; i < texts.size(); ++i)
          if (oracle::Translate(QString(texts[i])) != first[size_t(i)]) ++mismatches;
    });
  for (auto &t : threads) t.join();
  EXPECT_EQ(mismatches, 0);
}

// Long texts of one length that differ in a single character, wherever it stands: each, looked
// up from a buffer of its own, gets its own translation, and a new one after a change of the
// schemas.
TEST(Cache, LongTextsThatDifferInOneCharacterKeepTheirOwnTranslations) {
  const QString base = "select acme.pkg.f v from dual where '" + QString(400, u'a') + "' is not null";
  // first is 36, the opening quote, so the loop changes positions 37 to 436, the 400 letters.
  const qsizetype first = base.indexOf(u'\''), where = base.indexOf("where");
  // The same 400 texts run twice, so a translation kept from before the schema change would fail
  // the startsWith check in the second pass.
  for (const bool acme : {false, true}) {
    if (acme) oracle::SetKnownSchemas({"ACME"});
    for (qsizetype at = first + 1; at < first + 401; ++at) {
      const QString text = QString(base).replace(at, 1, u'b');
      const auto tKept = oracle::Translate(QString(text.constData(), text.size()));
      const oracle::Translation &t = *tKept;
      ASSERT_TRUE(t.Sql.endsWith(text.sliced(where))) << at;
      ASSERT_EQ(t.Sql.startsWith("select acme.\"pkg.f\"()"), acme) << at;
      ASSERT_EQ(&t, oracle::Translate(text).get()) << at;
    }
  }
  oracle::SetKnownSchemas({"KOVRA*"});
}

TEST(Cache, KnownSchemasDecideWhatARoutineIs) {
  const QString held = QString("select acme.pkg.f from dual"); // a query's own text, looked up again and again
  EXPECT_EQ(oracle::Translate(held)->Sql, "select acme.pkg.f from dual");
  EXPECT_EQ(oracle::Translate(held), oracle::Translate(QString(held.constData(), held.size())));
  EXPECT_EQ(oracle::Translate("select kovra_fin.f from dual")->Sql, "select kovra_fin.f() AS \"kovra_fin.f\" from dual");
  // ACME matches by full name, ERP* by prefix, as with erp_x; KOVRA* is off the list now, so
  // kovra_fin.f is left alone.
  oracle::SetKnownSchemas({"ACME", "ERP*"});
  EXPECT_EQ(oracle::Translate(held)->Sql, "select acme.\"pkg.f\"() AS \"acme.pkg.f\" from dual");
  EXPECT_EQ(oracle::Translate("select erp_x.f(1) from erp_x.t f")->Sql, "select erp_x.f(1) AS \"erp_x.f(1)\" from erp_x.t f");
  EXPECT_EQ(oracle::Translate("select kovra_fin.f from dual")->Sql, "select kovra_fin.f from dual");
  oracle::SetKnownSchemas({"KOVRA*"});
}

// Where a rewrite moves or copies a parameter (a || chain, a ROWNUM limit, a DECODE), it
// still reads as $k, apart from the words around it, and counts as used only where it stays.
TEST(Params, PlacedWhereTheRewritesPutThem) {
  // The ROWNUM limit is floored and raised to at least 0: a bind of 2.7 gives LIMIT 2, and -1
  // gives LIMIT 0.
  const struct {
    const char *oracle, *sql;
    QList<bool> referenced;
  } cases[] = {
      {"select * from t where a between:a and:b", "select * from t where a between $1 and $2", {true, true}},
      {"select :a||:b||'x' v from dual", "select nullif(concat(CAST($1 AS text), CAST($2 AS text), 'x'), '') AS v from dual", {true, true}},
      {"select x from t where y in (:a, :b) and rownum <= :n order by x",
       "select x from t where y in ($1, $2) order by x\nLIMIT CAST(greatest(floor(CAST(CAST($3 AS numeric) AS numeric)), 0) AS bigint)",
       {true, true, true}},
      {"select decode(:a, 1, :b, :c) from dual /* :d */",
       "select (CASE WHEN ($1) IS NOT DISTINCT FROM (1) THEN $2 ELSE $3 END) AS \"decode(:a,1,:b,:c)\" from dual /* :d */",
       {true, true, true, false}},
      {"  update t set a = :a where b = :b  ", "update t set a = $1 where b = $2", {true, true}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.oracle);
    const auto tKept = oracle::Translate(c.oracle);
    const oracle::Translation &t = *tKept;
    EXPECT_EQ(t.Sql.toStdString(), c.sql);
    EXPECT_EQ(t.Referenced, c.referenced);
    EXPECT_EQ(t.Statement, t.Sql.toUtf8());
  }
}
