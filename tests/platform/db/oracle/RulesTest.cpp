// Each dialect rule, run on PostgreSQL with its result checked.
#include "PgSession.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// Runs Oracle statements on a PostgreSQL database and compares what comes back as text. The
// fixture opens an administrator session and builds small tables before each test; check then
// passes its cases through RunOracle, which translates and executes, and Rows, which joins columns
// with a bar and rows with a comma. Cases of a test share one session and run in order, so a
// sequence drawn or a package value set earlier is seen later. The last test does without the
// fixture and reads the reference schema's own rows.
struct Case {
  const char *oracle;
  QStringList params;
  const char *rows;
};

class Rules : public ::testing::Test {
protected:
  // pg is built from db, so db must be declared first; destruction runs in reverse, closing the
  // session before the database object goes.
  TestDatabase db;
  PgSession pg{db.ConnectAdmin()};

  // Later expectations lean on gaps in these rows: t_item 5 has no nome, romaneio 3 names sector
  // 99, which does not exist, and product 3 has no row in kovra.p.
  void SetUp() override {
    ASSERT_TRUE(pg.connected());
    for (const char *sql : {
             "DROP TABLE IF EXISTS kovra.t_item, kovra.ns, kovra.p, kovra.cf, kovra.t_data CASCADE",
             "CREATE TABLE kovra.t_item (id numeric PRIMARY KEY, nome varchar(40), grupo varchar(10))",
             "INSERT INTO kovra.t_item VALUES (1,'um','A'), (2,'dois','A'), (3,'tres','B'), (4,'quatro','B'), (5,NULL,'B')",
             "CREATE SEQUENCE kovra.sq_dialect",
             // the load-list freight's tables, reduced to the columns its statement reads
             "DROP TABLE IF EXISTS kovra_ven.romaneio, kovra_ven.setor_entrega CASCADE",
             "CREATE TABLE kovra_ven.setor_entrega (id_setor_entrega numeric PRIMARY KEY, distancia_km numeric)",
             "CREATE TABLE kovra_ven.romaneio (sequencial_romaneio numeric PRIMARY KEY, id_setor_entrega numeric,"
             " km_total_viagem_roteirizacao numeric)",
             "INSERT INTO kovra_ven.setor_entrega VALUES (10, 120)",
             "INSERT INTO kovra_ven.romaneio VALUES (1, 10, NULL), (2, NULL, 300), (3, 99, 0)",
             "DROP FUNCTION IF EXISTS kovra_ven.\"pkg_frete_destino_faixa_km.tipo_calculo_tabela_frete\"(numeric),"
             " kovra_ven.\"pkg_frete_destino_faixa_km.valor_frete_romaneio\"(numeric)",
             "CREATE FUNCTION kovra_ven.\"pkg_frete_destino_faixa_km.tipo_calculo_tabela_frete\"(numeric) RETURNS numeric"
             " LANGUAGE sql AS 'SELECT 1::numeric'",
             "CREATE FUNCTION kovra_ven.\"pkg_frete_destino_faixa_km.valor_frete_romaneio\"(numeric) RETURNS numeric"
             " LANGUAGE sql AS 'SELECT $1 * 10'",
             // three tables outer-joined in a chain
             "CREATE TABLE kovra.ns (codigo_produto numeric)",
             "CREATE TABLE kovra.p (codigo_produto numeric, id_cf numeric)",
             "CREATE TABLE kovra.cf (id_cf numeric, ativo varchar(1))",
             "INSERT INTO kovra.ns VALUES (1), (2), (3)",
             "INSERT INTO kovra.p VALUES (1, 10), (2, 20)",
             "INSERT INTO kovra.cf VALUES (10, 'S'), (20, 'N')",
             "CREATE TABLE kovra.t_data (d oracle.date)",
             "INSERT INTO kovra.t_data VALUES ('2024-03-01 08:00:00')",
         }) {
      const PgOutcome o = pg.run(sql);
      ASSERT_TRUE(o.ok) << o.message.toStdString() << " in " << sql;
    }
  }

  // A refused statement becomes a text starting with "error" and its SQLSTATE, so it cannot pass
  // as an empty result. EXPECT lets the remaining cases run, and a mismatch prints the translated
  // SQL.
  void check(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
      SCOPED_TRACE(c.oracle);
      const PgOutcome o = RunOracle(pg, c.oracle, c.params);
      EXPECT_EQ(Rows(o).toStdString(), c.rows) << oracle::Translate(c.oracle)->Sql.toStdString();
    }
  }
};

} // namespace

// PostgreSQL keeps '' and NULL apart and lets one NULL blank a whole || chain; the translation has
// to change both. A concatenation is NULL only when all its parts are: 'a' || '' || 'b' is ab,
// while '' || NULL stays NULL.
TEST_F(Rules, EmptyStringIsNullAndConcatenationToleratesNull) {
  // Row 5, whose nome is NULL, gives nulo in the DECODE because '' matches it, yet nome = ''
  // counts 0, as a comparison with NULL is not true. A default-constructed QString is sent as
  // NULL, so :w drops out and leaves ab.
  check({
      {"select 'a' || NULL from dual", {}, "a"},
      {"select 'a' || '' || 'b' from dual", {}, "ab"},
      {"select '' || NULL from dual", {}, "<null>"},
      {"select 1 || '-' || 2.5 || nome from kovra.t_item where id = 5", {}, "1-2.5"},
      {"select nvl('', 'vazio') from dual", {}, "vazio"},
      {"select decode(nome, '', 'nulo', 'cheio') from kovra.t_item where id in (4, 5) order by id", {}, "cheio,nulo"},
      {"select count(*) from kovra.t_item where nome = ''", {}, "0"},
      {"select count(*) from dual where '' is null", {}, "1"},
      {"select replace('a-b-c', '-', '') from dual", {}, "abc"},
      {"select replace('a-b-c', '-') || replace(nome, NULL, 'x') from kovra.t_item where id = 1", {}, "abcum"},
      {"select trim('   ') from dual", {}, "<null>"},
      {"select nvl(substr('abc', 5), 'fora') from dual", {}, "fora"},
      // untyped text binds, as the query layer sends them (an empty text goes as NULL)
      {"select 'a' || :v || :w from dual", {"b", QString()}, "ab"},
      {"select decode(:v, '', 'vazio', 'cheio'), decode(:n, 1, 'um', 'outro') from dual", {QString(), "1"}, "vazio|um"},
  });
}

TEST_F(Rules, ServerClockUserAndSequences) {
  const QDateTime server = QDateTime::fromString(pg.run("select localtimestamp(0)::text").first(), "yyyy-MM-dd HH:mm:ss");
  const QDateTime sysdate = QDateTime::fromString(RunOracle(pg, "SELECT SYSDATE \"Data\" FROM DUAL").first(), "yyyy-MM-dd HH:mm:ss");
  EXPECT_LE(std::abs(server.secsTo(sysdate)), 2) << "SYSDATE is the server's local time";
  const QString today = pg.run("select current_date::text").first();
  const QString yesterday = pg.run("select (current_date - 1)::text").first();
  // The bytes behind qPrintable last until this whole call ends, and Case stores just the pointer,
  // so the list must stay inside the call. On the new sequence nextval yields 1, then 2 through
  // the upper-case spelling; currval repeats the 2 and needs a nextval earlier in the same
  // session.
  check({
      {"select to_char(trunc(sysdate), 'YYYY-MM-DD HH24:MI') from dual", {}, qPrintable(today + " 00:00")},
      {"select to_char(sysdate - 1, 'YYYY-MM-DD') from dual", {}, qPrintable(yesterday)},
      {"select round(to_date('03/01/2024','DD/MM/YYYY') - to_date('01/01/2024','DD/MM/YYYY')) from dual", {}, "2"},
      {"select kovra.sq_dialect.nextval from dual", {}, "1"},
      {"SELECT KOVRA.SQ_DIALECT.NEXTVAL SEQUENCIAL FROM DUAL", {}, "2"},
      {"select kovra.sq_dialect.currval from dual", {}, "2"},
  });

  PgSession clerk(db.ConnectAs("faturista", "faturista"));
  ASSERT_TRUE(clerk.connected());
  const QString oid = clerk.run("select oid from pg_roles where rolname = 'faturista'").first();
  EXPECT_EQ(Rows(RunOracle(clerk, "select user \"USER\", uid CODIGO_USER from dual")), "FATURISTA|" + oid);
  EXPECT_EQ(RunOracle(clerk, "select user \"USER\" from dual").columns, QStringList{"user"});
}

// Oracle lets a function without arguments be called without parentheses, where PostgreSQL would
// read a column name.
TEST_F(Rules, PackageCallsWithAndWithoutParentheses) {
  const PgOutcome company = RunOracle(pg, "select KOVRA.PKG_KOVRA.Get_Empresa EMPRESA from dual");
  EXPECT_EQ(Rows(company), "1");
  EXPECT_EQ(company.columns, QStringList{"empresa"});
  // A PostgreSQL DO block takes no binds, so RunOracle renders the 7 into the text. The package
  // keeps it for this session, and the cases below read it back: 7, and then 7 - 6 = 1 as the id
  // to find.
  EXPECT_TRUE(RunOracle(pg, "BEGIN KOVRA.PKG_KOVRA.SET_EMPRESA(:empresa); END;", {"7"}).ok);
  check({
      {"select KOVRA.PKG_KOVRA.Get_Empresa() from dual", {}, "7"},
      {"SELECT NVL(kovra.pkg_kovra.get_NO_INSERT,0) NO_INSERT, NVL(kovra.pkg_kovra.get_NO_UPDATE,0) NO_UPDATE, "
       "NVL(kovra.pkg_kovra.get_NO_DELETE,0) NO_DELETE from DUAL",
       {},
       "0|0|0"}, // the administrator may do everything
      {"SELECT id FROM kovra.t_item WHERE id = KOVRA.PKG_KOVRA.GET_EMPRESA - 6", {}, "1"},
  });
}

// The cases without ORDER BY count on rows being read as inserted, ids 1 to 5. With one, the limit
// and a selected ROWNUM follow the sorted rows: rownum < 3 with id desc gives 5,4. rownum = 2
// gives nothing, since no row can be second before one is first.
TEST_F(Rules, RownumForms) {
  // Aggregates and DISTINCT need the limit below them. Group B holds 3, 4 and 5; two of its rows
  // give count 2 and max 4, where a limit after the aggregate would give 3|5. The first two rows
  // are both A, where a limit after DISTINCT would let B through too. In the UNION only the first
  // branch is limited, so 9 still appears.
  check({
      {"select count(*) from (select id from kovra.t_item where rownum = 1)", {}, "1"},
      {"select id from kovra.t_item where grupo = 'B' and rownum <= 2 order by id", {}, "3,4"},
      {"select id from kovra.t_item where rownum < 3 order by id desc", {}, "5,4"},
      {"select id from kovra.t_item where rownum <= :n * :m order by id", {"2", "2"}, "1,2,3,4"},
      {"select id from kovra.t_item where rownum = 2", {}, ""},
      {"select id from kovra.t_item where 3 > rownum and id > 1 order by id", {}, "2,3"},
      {"select * from (select id from kovra.t_item order by id desc) where rownum = 1", {}, "5"},
      {"select id, rownum reg from kovra.t_item where grupo = 'B' order by id desc", {}, "5|1,4|2,3|3"},
      {"select grupo, max(rownum) num from kovra.t_item group by grupo order by grupo", {}, "A|2,B|5"},
      {"select max(rownum) from kovra.t_item where grupo = 'B'", {}, "3"},
      {"select count(*), max(i.id) from kovra.t_item i where i.grupo = 'B' and rownum <= 2", {}, "2|4"},
      {"select distinct grupo from kovra.t_item where rownum < 3", {}, "A"},
      {"select id from kovra.t_item where grupo = 'A' and rownum = 1 union select 9 from dual order by 1", {}, "1,9"},
      // ROWNUM of a subquery in the select list limits the subquery alone
      {"select id, (select count(*) from kovra.t_item where rownum <= 2) n from kovra.t_item where id < 3 order by id", {},
       "1|2,2|2"},
      // an aggregate inside a call takes the limit below it; one inside a select-list subquery does not
      {"select nvl(max(id), 0) from kovra.t_item where grupo = 'B' and rownum <= 2", {}, "4"},
      {"select id, (select max(id) from kovra.t_item) m from kovra.t_item where rownum <= 2 order by id desc", {}, "5|5,4|5"},
  });
}

TEST_F(Rules, SetOperationsDeleteWithoutFromAndUpdateAliases) {
  check({
      {"select grupo from kovra.t_item minus select 'A' from dual", {}, "B"},
      {"select id from kovra.t_item where id < 3 minus select id from kovra.t_item where id = 1", {}, "2"},
  });
  // DELETE without FROM and the closing semicolon both have to be accepted. The lost row and the
  // changed name do not reach other tests, as SetUp builds t_item anew.
  EXPECT_EQ(RunOracle(pg, "delete kovra.t_item where id = :id;", {"5"}).affected, "1");
  // PostgreSQL accepts no alias before the column being set, so i.nome on the left of = must lose
  // its i.
  EXPECT_EQ(RunOracle(pg, "update kovra.t_item i set i.nome = upper(i.nome) where i.id = 1").affected, "1");
  EXPECT_EQ(pg.run("select nome from kovra.t_item where id = 1").first(), "UM");
}

TEST_F(Rules, OuterJoins) {
  // the load-list freight statement, literally
  const char *freight =
      "select kovra_ven.pkg_frete_destino_faixa_km.tipo_calculo_tabela_frete(r.sequencial_romaneio)tipo_calculo_tabela_frete, "
      "kovra_ven.pkg_frete_destino_faixa_km.valor_frete_romaneio(r.sequencial_romaneio)valor_frete_romaneio_faixa_km, "
      "decode(nvl(r.km_total_viagem_roteirizacao,0),0,st.distancia_km,r.km_total_viagem_roteirizacao)total_km_viagem_roteirizacao "
      "from kovra_ven.romaneio r, kovra_ven.setor_entrega st where st.id_setor_entrega (+) = r.id_setor_entrega and "
      "r.sequencial_romaneio = :sequencial_romaneio";
  // Freight row 1 has no km, so NVL makes it 0 and DECODE takes sector 10's 120; row 2 keeps its
  // own 300; row 3 has km 0 and no matching sector, so the distance is NULL but the row stays. In
  // the chain, product 2 reaches cf 20, whose ativo is N: with (+) that test belongs to the join
  // and blanks ATIVO, while a plain filter would drop the row.
  check({
      {freight, {"1"}, "1|10|120"},
      {freight, {"2"}, "1|20|300"},
      {freight, {"3"}, "1|30|<null>"},
      {"SELECT NS.CODIGO_PRODUTO, P.ID_CF, CF.ATIVO FROM KOVRA.CF CF, KOVRA.P P, KOVRA.NS NS "
       "WHERE P.CODIGO_PRODUTO (+) = NS.CODIGO_PRODUTO AND CF.ID_CF(+) = P.ID_CF AND CF.ATIVO(+) = 'S' "
       "ORDER BY NS.CODIGO_PRODUTO",
       {},
       "1|10|S,2|20|<null>,3|<null>|<null>"},
      {"select ns.codigo_produto from kovra.ns ns, kovra.p p where ns.codigo_produto = p.codigo_produto(+) "
       "and p.codigo_produto is null",
       {},
       "3"},
      // (+) inside a call or parentheses of the condition joins; inside a subquery it is the subquery's
      {"select ns.codigo_produto, p.id_cf from kovra.ns ns, kovra.p p where nvl(p.codigo_produto(+), 0) = ns.codigo_produto "
       "order by 1",
       {},
       "1|10,2|20,3|<null>"},
      {"select ns.codigo_produto, p.id_cf from kovra.ns ns, kovra.p p where (p.codigo_produto(+) = ns.codigo_produto) order by 1",
       {},
       "1|10,2|20,3|<null>"},
      {"select ns.codigo_produto from kovra.ns ns where ns.codigo_produto in (select p.codigo_produto from kovra.p p, kovra.cf cf"
       " where cf.id_cf(+) = p.id_cf and cf.ativo(+) = 'S' and cf.ativo is null) order by 1",
       {},
       "2"},
  });
}

// Oracle's DATE arithmetic: days as numbers, a date plus a number is a date, TRUNC keeps a date.
TEST_F(Rules, DateArithmetic) {
  // d is 1 March 2024, 08:00, in a leap year: 25 February to 1 March is 5 days, and the two month
  // starts are 29 apart. 1/24 must be a fraction: 07:00 is 7/24 of a day, 0.2917, whereas integer
  // division would make it 0 and the result 0.3333.
  check({
      {"select trunc(d) - trunc(to_date('25/02/2024 23:00', 'DD/MM/YYYY HH24:MI')) from kovra.t_data", {}, "5"},
      {"select trunc(d, 'MM') - trunc(d - 1, 'MM') from kovra.t_data", {}, "29"},
      {"select to_char(d + 1, 'DD/MM/YYYY HH24:MI'), to_char(trunc(d) - 30, 'DD/MM/YYYY') from kovra.t_data", {},
       "02/03/2024 08:00|31/01/2024"},
      {"select (d + 1.5) - d, round((d - 1/24) - trunc(d), 4) from kovra.t_data", {}, "1.5|0.2917"},
      {"select count(*) from kovra.t_data where sysdate - d > 300 and trunc(sysdate) - 30 > d", {}, "1"},
      {"select trunc(sysdate) - 30 - trunc(sysdate), sysdate - (sysdate - 2) from dual", {}, "-30|2"},
      {"select trunc(nvl(d, sysdate)) - trunc(d) from kovra.t_data", {}, "0"},
  });
  // dates bound as the query layer binds them
  const unsigned date = pg.run("select 'oracle.date'::regtype::oid").first().toUInt();
  // :emissao occurs twice and takes two places, so the text has $1 to $3, with three values and
  // three type OIDs. Truncated, 10 March minus 1 March is 9; the second column is not truncated
  // and keeps 08:00.
  const auto tKept = oracle::Translate("select trunc(:vencimento) - trunc(:emissao) dias, :emissao + 1 from dual");
  const oracle::Translation &t = *tKept;
  EXPECT_EQ(Rows(pg.run(t.Sql, {"2024-03-10 15:00:00", "2024-03-01 08:00:00", "2024-03-01 08:00:00"}, {date, date, date})),
            "9|2024-03-02 08:00:00");
}

TEST_F(Rules, ParenthesisedTableReferences) {
  // the fuel ad-rem lookup, literally; the date bound as a timestamp, the material as a number
  const QString fuel = QStringList{
      "select p.codigo_produto_anp", ",   c.adrem_icms", ",   p.indice_mistura", "from kovra_ven.produto             p",
      "inner join(kovra_mat.material  m)", "on(p.codigo_material       = m.codigo_material and",
      "p.codigo_unidade_medida = m.codigo_unidade_medida)", "inner join kovra_fis.combustiveis_trib_monofasic c",
      "on(c.codigo_produto_anp = p.codigo_produto_anp)",
      "where (trunc(:data_entrada) >= trunc(nvl(c.inicio_vigencia, sysdate)) or (c.inicio_vigencia is null))",
      "and (trunc(:data_entrada) <= trunc(nvl(c.fim_vigencia, sysdate))  or (c.fim_vigencia is null))",
      "and m.codigo_material      = :codigo_material"}.join("\r\n");
  const auto tKept = oracle::Translate(fuel);
  const oracle::Translation &t = *tKept;
  // One type per occurrence, in text order: :data_entrada twice, then :codigo_material. 1114 and
  // 23 are PostgreSQL's OIDs for timestamp and int4.
  const std::vector<unsigned> types{1114, 1114, 23};
  // Preparing first tries the translated text against the types alone, so a refusal is reported
  // with its SQL before values are bound.
  const PgOutcome prepared = pg.prepare(t.Sql, types);
  ASSERT_TRUE(prepared.ok) << prepared.message.toStdString() << "\nin: " << t.Sql.toStdString();
  for (const auto &[date, rows] : {std::pair{"2023-06-01", "820101034|0.9456|14.0000"},
                                   std::pair{"2024-03-01", "820101034|1.0635|14.0000"}, std::pair{"2022-01-01", ""}}) {
    const QString at = QString(date) + " 00:00:00";
    EXPECT_EQ(Rows(pg.run(t.Sql, {at, at, "201"}, types)).toStdString(), rows) << date;
  }

  // PostgreSQL takes parentheses in FROM around a join but not around a single table, so they must
  // go while the name or alias stays usable: t_item.id in the ON still resolves, and the (+) case
  // still finds p.
  check({
      {"select i.nome from (kovra.t_item i) where i.id = 1", {}, "um"},
      {"select count(*) from kovra.t_item a join (kovra.t_item) on (t_item.id = a.id)", {}, "5"},
      {"select ns.codigo_produto, p.id_cf from kovra.ns ns left join ( kovra.p as p )on p.codigo_produto = ns.codigo_produto "
       "order by 1",
       {},
       "1|10,2|20,3|<null>"},
      {"select ns.codigo_produto, p.id_cf from (kovra.ns ns), (kovra.p p) where p.codigo_produto(+) = ns.codigo_produto "
       "order by 1",
       {},
       "1|10,2|20,3|<null>"},
  });
}

TEST_F(Rules, NamesArithmeticAndFunctions) {
  // Unaliased expressions are headed by their own text, such as count(*). A quoted alias in
  // capitals is lowered, VALOR to valor, while the mixed-case Data stays.
  EXPECT_EQ(RunOracle(pg, "select 1 \"VALOR\", 2 \"Data\", count(*), 3 from dual").columns,
            (QStringList{"valor", "Data", "count(*)", "3"}));
  // A heading is cut to PostgreSQL's 63 bytes, at a character.
  for (const auto &[text, heading] : {std::pair{QString(61, u'a'), QString(61, u'a') + u'\''}, std::pair{QString(62, u'a'), QString(62, u'a')},
                                       std::pair{QString(20, u'€'), QString(20, u'€') + u'\''}, std::pair{QString(21, u'€'), QString(20, u'€')}}) {
    SCOPED_TRACE(text.toStdString());
    // The heading is the literal with its quotes. 61 letters and 2 quotes make 63 bytes and fit;
    // 62 make 64, so the closing quote goes. € takes 3 bytes: 20 with quotes make 62, but 21 make
    // 65, and a cut at 63 would split the last one, so the heading ends after 20, at 61 bytes.
    EXPECT_EQ(RunOracle(pg, "select '" + text + "' from dual").columns, QStringList{u'\'' + heading});
  }
  // 7/2 must not divide as integers, which would give 3. SUBSTR from position 0 counts as from 1,
  // hence ab; PostgreSQL's own substr would give a. :1 is a parameter whose name is a digit and is
  // bound like the others.
  check({
      {"select 1/4, 7/2 from dual", {}, "0.25000000000000000000|3.5000000000000000"},
      {"select substr('abcdef', 0, 2) from dual", {}, "ab"},
      {"select to_char(to_date('02/01/2024 10:30:00','DD/MM/YYYY HH24:MI:SS') + 1, 'DD/MM HH24:MI') from dual", {}, "03/01 10:30"},
      {"select to_char(to_date('17/12/26', 'DD/MM/RR'), 'RRRR-MM-DD') from dual", {}, "2026-12-17"},
      {"select count(*) from dual where 1 ^= 2", {}, "1"},
      {"select nome from kovra.t_item where id = :1", {"2"}, "dois"},
  });
}

TEST_F(Rules, LockTableOutsideAndInsideTransactionsAndTheProbe) {
  // PostgreSQL refuses LOCK TABLE outside a transaction block, yet the Oracle statement has to
  // succeed there.
  EXPECT_TRUE(RunOracle(pg, "lock table kovra.t_item in exclusive mode").ok);
  pg.run("BEGIN");
  EXPECT_TRUE(RunOracle(pg, "Begin \nlock table kovra.t_item in exclusive mode; \nEnd; ").ok);
  // Inside an open transaction the lock must really be taken and outlast the block, so pg_locks is
  // asked about this same backend before COMMIT releases it.
  EXPECT_EQ(pg.run("select count(*) from pg_locks where relation = 'kovra.t_item'::regclass"
                   " and mode = 'ExclusiveLock' and pid = pg_backend_pid()").first(), "1");
  pg.run("COMMIT");
  const PgOutcome probe = RunOracle(pg, "UPDATE DUAL SET DUMMY = DUMMY");
  EXPECT_TRUE(probe.ok);
  EXPECT_EQ(probe.affected, "1");
}

TEST_F(Rules, SetRoleTakesNoPassword) {
  PgSession clerk(db.ConnectAs("faturista", "faturista"));
  ASSERT_TRUE(clerk.connected());
  // PostgreSQL's SET ROLE has no IDENTIFIED BY clause, so the translation ends at the role name.
  // Being unquoted, the name folds to lower case, hence kovra_user below.
  EXPECT_EQ(oracle::Translate("SET ROLE KOVRA_USER IDENTIFIED BY X7Y8Z9")->Sql, "SET ROLE KOVRA_USER");
  EXPECT_TRUE(RunOracle(clerk, "SET ROLE KOVRA_USER IDENTIFIED BY X7Y8Z9").ok);
  EXPECT_EQ(clerk.run("select current_user").first(), "kovra_user");
}

// A scalar subquery as the left operand of ||, wherever the expression stands (a function's
// first argument, an IN list, a select list), on the demo rows: Oracle's text, NULL taken
// as empty, NULL only when everything is.
TEST(ConcatenatedSubquery, GivesOraclesTextOnTheReferenceSchema) {
  TestDatabase db;
  PgSession pg{db.ConnectAdmin()};
  ASSERT_TRUE(pg.connected());
  // Correlated through the alias P, so it fits only a statement that has PEDIDO P in its FROM.
  const QString cliente = "(SELECT C.RAZAO_SOCIAL FROM KOVRA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE)";
  const QString ninguem = "(SELECT C.RAZAO_SOCIAL FROM KOVRA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = -1)";
  // A NULL subquery before ' - ' and 'X' leaves ' - X', trimmed to '- X'; two NULL operands, or
  // one and '', stay NULL. In the IN case the outer parentheses are the list, and the ROWNUM
  // belongs to the subquery itself, which is accepted, unlike the enclosing query's ROWNUM at the
  // end.
  const struct {
    QString oracle;
    QStringList params;
    const char *rows;
  } casos[] = {
      {"SELECT SUBSTR(" + cliente + " || ' - ' || P.NUMERO_PEDIDO, 1, 20) FROM KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = 6030",
       {}, "SUPERMERCADO BOA COM"},
      {"SELECT " + cliente + " || ' (' || :UF || ')' FROM KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = 6031", {"GO"},
       "ATACADAO CENTRO OESTE LTDA (GO)"},
      {"SELECT TRIM(" + ninguem + " || ' - ' || 'X') FROM DUAL", {}, "- X"},
      {"SELECT NVL(" + ninguem + " || " + ninguem + ", 'vazio'), " + ninguem + " || '' FROM DUAL", {}, "vazio|<null>"},
      {"SELECT MAX((SELECT MIN(P.NUMERO_PEDIDO) FROM KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)"
       " || '/' || R.SEQUENCIAL_ROMANEIO) FROM KOVRA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = 2020",
       {}, "16030/2020"},
      {"SELECT COUNT(*) FROM DUAL WHERE '16031-' IN ((SELECT P.NUMERO_PEDIDO FROM KOVRA_VEN.PEDIDO P"
       " WHERE P.SEQUENCIAL_ROMANEIO = 2020 AND P.CODIGO_CLIENTE = 1002 AND ROWNUM = 1) || '-')",
       {}, "1"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.oracle.toStdString());
    const PgOutcome o = RunOracle(pg, c.oracle, c.params);
    EXPECT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(Rows(o).toStdString(), c.rows);
  }
  // The enclosing query's own ROWNUM is rewritten after the chain: still refused there.
  EXPECT_THROW(oracle::Translate("SELECT ROWNUM || " + ninguem + " FROM DUAL"), oracle::EDialectError);
}
