// Statements as the screens and routines write them (Oracle dialect), each run
// through TQuery against PostgreSQL with its answer checked. Tables and package
// stand-ins they need are made in the test's own database.
#include "DbFixture.h"

#include <functional>

namespace {

// The test's own copies of the objects (whatever the reference schema holds of them),
// with rows whose answers the cases know.
const char *const kSchema = R"(
  do $$
  declare r record;
  begin
    for r in select p.oid::regprocedure as sig from pg_proc p join pg_namespace n on n.oid = p.pronamespace
        where n.nspname || '.' || p.proname in ('kovra_ven.pkg_frete_destino_faixa_km.tipo_calculo_tabela_frete',
          'kovra_ven.pkg_frete_destino_faixa_km.valor_frete_romaneio', 'kovra.pkg_kovra.get_no_insert',
          'kovra.pkg_kovra.get_no_update', 'kovra.pkg_kovra.get_no_delete', 'kovra.pkg_erro.mensagem_erro',
          'kovra.pkg_erro.mensagem_pkg', 'kovra_mat.gerar_numero_nfe', 'kovra_fro.descricao_equipamento',
          'kovra_fin.pkg_titulo_receber.geranossonumero', 'kovra.formata_rg_inscricao') loop
      execute 'drop function ' || r.sig || ' cascade';
    end loop;
  end $$;
  drop table if exists kovra_ven.setor_entrega, kovra_ven.romaneio, kovra_ven.pedido, kovra_ven.container,
    kovra_ven.transportadora, kovra_fin.cliente, kovra.log_kovra, kovra.config_kovra,
    kovra.cache_cadastro, kovra.parameters, kovra_fro.equipamento, kovra_fis.empresa, kovra_fin.banco,
    kovra_fin.agencia, kovra_fin.conta_corrente, kovra_fin.relacionamento_titulo_receber, kovra_mat.nota_saida,
    kovra_mat.nota_saida_sequencia cascade;
  drop sequence if exists kovra_fin.sq_cheque_pre, kovra_mat.sq_nota_entrada cascade;
  delete from kovra.kovra_session;
  create table kovra_fis.empresa (codigo_empresa numeric(6) primary key, razao_social varchar(100), cgc varchar(18),
    endereco varchar(100), cep varchar(9), bairro varchar(50), cidade varchar(50), uf varchar(2),
    fuso_horario varchar(40));
  create table kovra_ven.setor_entrega (id_setor_entrega numeric primary key, distancia_km numeric);
  create table kovra_ven.romaneio (sequencial_romaneio numeric primary key, id_setor_entrega numeric,
    km_total_viagem_roteirizacao numeric, valor_frete numeric, status_monitoramento varchar(1), placa_veiculo varchar(8));
  insert into kovra_ven.setor_entrega values (1, 35);
  insert into kovra_ven.romaneio values (10, 1, null, 250, 'P', 'ABC1234'), (11, 99, 80, 100, 'P', null);
  create function kovra_ven."pkg_frete_destino_faixa_km.tipo_calculo_tabela_frete"(p numeric) returns varchar
    language sql as $$ select 'K'::varchar $$;
  create function kovra_ven."pkg_frete_destino_faixa_km.valor_frete_romaneio"(p numeric) returns numeric
    language sql as $$ select p * 10 $$;
  create table kovra_ven.pedido (sequencial_pedido numeric primary key, sequencial_romaneio numeric,
    quantidade_pallet numeric, fechado numeric, revalidar_pedido numeric, situacao_producao varchar(1),
    observacao_nota varchar(200), ordem_carregamento numeric, codigo_cliente numeric);
  insert into kovra_ven.pedido values (100, 10, 0, 0, 1, null, 'linha' || chr(13) || 'dois', 2, 500),
    (101, 10, 0, 0, 1, null, 'linhadois', 1, 501);
  create table kovra_ven.container (id_container numeric, sequencial_pedido numeric, valor_frete numeric);
  insert into kovra_ven.container values (1, 100, 30), (2, 100, 45), (2, 101, 10);
  create table kovra_ven.transportadora (sequencial_transportadora numeric, razao_social varchar(60),
    gerar_conhecimento_transporte numeric, id_entidade numeric, cgc varchar(18), mdfe_gerar numeric,
    gera_mdfe_automatico numeric);
  insert into kovra_ven.transportadora values (4, 'Transp', 1, 40, '3', 1, null);
  create table kovra_fin.cliente (codigo_cliente numeric primary key, cep varchar(9), razao_social varchar(100),
    uf varchar(2), cgc varchar(18), id_entidade numeric);
  insert into kovra_fin.cliente values (500, '79000-000', 'Zeta', 'MS', '111', 1), (501, '01000-000', 'Alfa', 'SP', '222', 2);
  create table kovra.log_kovra (usuario varchar(30), data oracle.date, form varchar(100), action varchar(100),
    observacao varchar(4000));
  create table kovra.config_kovra (calculo_faturamento varchar(20));
  insert into kovra.config_kovra values ('METODO_E');
  create table kovra.cache_cadastro (id numeric, data oracle.date);
  insert into kovra.cache_cadastro values (1, now() - interval '5 days'), (2, now());
  create table kovra.parameters (name varchar(100));
  insert into kovra.parameters values ('frigorifico');
  create sequence kovra_fin.sq_cheque_pre;
  create sequence kovra_mat.sq_nota_entrada start 500;
  create function kovra."pkg_kovra.get_no_insert"() returns numeric language sql as $$ select null::numeric $$;
  create function kovra."pkg_kovra.get_no_update"() returns numeric language sql as $$ select 1::numeric $$;
  create function kovra."pkg_kovra.get_no_delete"() returns numeric language sql as $$ select null::numeric $$;
  create function kovra."pkg_erro.mensagem_erro"(p text) returns text language sql as $$ select 'Erro: ' || p $$;
  create function kovra."pkg_erro.mensagem_pkg"(p text) returns text language sql as $$ select ' '::text $$;
  create function kovra_mat.gerar_numero_nfe(e numeric, t varchar) returns numeric
    language sql as $$ select e * 100 + case t when 'S' then 1 else 2 end $$;
  create table kovra_fro.equipamento (codigo_equipamento numeric, capacidade_carga numeric, ativo_inativo varchar(1));
  insert into kovra_fro.equipamento values (7, 12000, 'A');
  create function kovra_fro.descricao_equipamento(c numeric) returns varchar
    language sql as $$ select 'Caminhão número ' || c || ' com descrição bem longa' $$;
  insert into kovra_fis.empresa (codigo_empresa, razao_social, uf, cgc) values (101, 'Empresa Um', 'MS', '1'),
    (103, 'Empresa Tres', 'SP', '3'), (105, 'Empresa Cinco', 'PR', '5');
  create table kovra_fin.banco (codigo_banco numeric, tipo_numeracao_boleto varchar(1), numero_boleto numeric,
    nome varchar(50), procedure_imprime_boleto varchar(100));
  create table kovra_fin.agencia (codigo_banco numeric, sequencial_agencia numeric);
  create table kovra_fin.conta_corrente (sequencial_conta_corrente numeric, sequencial_agencia numeric,
    numero_boleto numeric, numero_conta varchar(20), digito varchar(2), nome varchar(50), nosso_numero_ini numeric,
    nosso_numero_fim numeric, flag_mensagem numeric, quantidade_resta_msg numeric);
  insert into kovra_fin.banco values (237, null, 55, 'Bradesco', 'ex_imprime_boletos_bradesco');
  insert into kovra_fin.agencia values (237, 1);
  insert into kovra_fin.conta_corrente values (9, 1, 77, '1234', null, 'Principal', 1, 999, 0, 0);
  create table kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber numeric, sequencial_nota_saida numeric);
  create table kovra_mat.nota_saida (sequencial_nota_saida numeric, nota_saida varchar(20));
  insert into kovra_mat.nota_saida values (1, null);
  insert into kovra_fin.relacionamento_titulo_receber values (70, 1);
  create table kovra_mat.nota_saida_sequencia (id numeric);
  create function kovra_fin."pkg_titulo_receber.geranossonumero"(p numeric) returns void
    language plpgsql as $$ begin insert into kovra.clausula_in (chave, numero) values (77, p); end $$;
  create function kovra.formata_rg_inscricao(i varchar, t varchar, u varchar) returns varchar
    language sql as $$ select u || '-' || i $$;
  insert into kovra.kovra_session values ('*BDE*SERVER NAME', 'srv', 2), ('*BDE*LANGUAGE', '2', 1), ('outro', 'x', 0);
)";

// The audit-log block as the global routine sends it, one text per line.
const QStringList kLogBlock = {"begin", " begin", "  insert into KOVRA.LOG_KOVRA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)",
                               "    values (USER, sysdate, :form, :action, :log ); ", "  commit;",
                               " EXCEPTION WHEN others THEN", "   null;", " end;", "end;"};

using Check = std::function<void(TQuery &)>;
// One row of a test table. Run() reads it in one of two ways: with a check set, the statement is
// opened and the check looks at its rows, and affected is not looked at; with a null check, it
// goes through ExecSQL and affected is compared when it is 0 or more. The members are filled by
// position in the tables below, so a new member belongs at the end, with a default.
struct Case {
  const char *rule;
  // Kept as separate lines because Run() adds them to the query one by one, as the forms do; a
  // clause or a comment marker may therefore begin on a line of its own.
  QStringList sql;
  // The C++ type of each value picks how it is bound (see bind): 10 goes as an integer, 10.0 as a
  // float and "10" as text, so the literal's form is part of what a case tests.
  QVariantMap params;
  Check check;        // opens the query and checks its rows
  int affected = -1;  // or runs it and checks the rows affected (-1: not checked)
};

// Builds a check on one field of the row the query stands on after Open, the first one. The field
// is compared as text, so a number is expected as it prints: "250", not 250.
Check first(const QString &field, const QString &expected) {
  // Captured by copy, since the strings passed in are temporaries that are gone by the time Run()
  // calls the check.
  return [=](TQuery &q) {
    // On an empty result this leaves the lambda alone, before a field is read; the failure is
    // recorded and the cases after this one still run.
    ASSERT_FALSE(q.IsEmpty());
    EXPECT_EQ(q.FieldByName(field)->AsString(), expected);
  };
}

// The same as first() for several fields of the first row. A wrong value does not stop the loop,
// so one run reports each field that differs, by its name.
Check fields(const QList<QPair<QString, QString>> &expected) {
  return [=](TQuery &q) {
    ASSERT_FALSE(q.IsEmpty());
    for (const auto &[field, value] : expected) EXPECT_EQ(q.FieldByName(field)->AsString(), value) << field.toStdString();
  };
}

// Gives the query its values by name. It has to run once the SQL is in place, because the
// parameters come from the text.
void bind(TQuery &q, const QVariantMap &params) {
  for (auto it = params.begin(); it != params.end(); ++it) {
    // A name written in two cases is one parameter: the key CODIGO fills both :codigo and :CODIGO
    // in the equipment query. A key that the text has no parameter for makes this call throw
    // EDatabaseError.
    TParam *p = q.ParamByName(it.key());
    const QVariant &v = it.value();
    // Tested by exact type, without conversion, so that a float stays a float bind and a text
    // holding digits stays a text bind. Types not named in this chain, QDate among them, are sent
    // as their text.
    if (v.typeId() == QMetaType::Double) p->SetAsFloat(v.toDouble());
    else if (v.typeId() == QMetaType::Int) p->SetAsInteger(v.toInt());
    else if (v.typeId() == QMetaType::QDateTime) p->SetAsDateTime(v.toDateTime());
    else p->SetAsString(v.toString());
  }
}

// Fixture for the dialect cases. A case runs on the session behind the alias; its effects are then
// read either on that same session, through Here(), or on another connection, through Committed(),
// which shows whether they were really committed.
class OracleStatements : public DbFixture {
protected:
  // The base goes first, since it connects and gives the database its alias. The objects are then
  // made again for each test, so no test depends on rows another one wrote or removed.
  void SetUp() override {
    DbFixture::SetUp();
    testDb.Exec(kSchema);
  }
  // First column of the first row, read in this session (key lists are private to it).
  QString Here(const QString &sql) {
    // Goes through TQuery on the alias, so this text is read in the Oracle dialect too, unlike the
    // one given to Committed(), which takes no such path.
    auto q = Query(sql);
    q->Open();
    return q->Fields(0)->AsString();
  }
  // Runs one case on a new query, so no parameter value or open cursor passes from one case to the
  // next. What does pass on is the session: package state, sequences and private key lists.
  void Run(const Case &c) {
    // Any failure below, also one inside a check, is printed with the rule and the statement. The
    // lines are joined with blanks for this message only; the query gets them separately.
    SCOPED_TRACE(std::string(c.rule) + ": " + c.sql.join(' ').toStdString());
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName("Data_Base");
    for (const QString &line : c.sql) q->SQL()->Add(line);
    // After the lines are added: before that the query would have no parameters to find.
    bind(*q, c.params);
    try {
      // An empty std::function is false, so a nullptr in the table means a statement without rows
      // to read, such as an update or a block.
      if (c.check) {
        q->Open();
        c.check(*q);
      } else {
        q->ExecSQL();
        // With the default of -1 the count is left unchecked, as for blocks and LOCK TABLE. An
        // expected 0 would be checked.
        if (c.affected >= 0) {
          EXPECT_EQ(q->RowsAffected(), c.affected);
        }
      }
    } catch (const EDatabaseError &e) {
      // Turned into a failure rather than let through, so that one refused statement does not end
      // the loop over the cases and hide the results of the later ones.
      ADD_FAILURE() << e.Message().toStdString();
    }
  }
};

// The cases run in table order on one session, and several need an earlier one: Get_Empresa
// answers 1, then 3 once SET_EMPRESA(3) has run; CURRVAL gives the 500 that NEXTVAL drew just
// before; MINUS reads the key list stored under 14; the two kovra_session rows are read before
// they are deleted. Moving or removing a case can therefore break another. The checks after the
// loop read what the statements wrote.
TEST_F(OracleStatements, RunAsWrittenInTheScreens) {
  // The bank's numbering type is null in the test row, so nvl makes it 'B' and DECODE takes the
  // bank's number, 55, not the account's 77. The account's digit is null as well: '1234' || '-' ||
  // null || '(' || 'Principal' || ')' must read 1234-(Principal), where PostgreSQL's own || would
  // make the whole text null.
  const QString bancoSql =
      "SELECT /*PRG# 4405*/ nvl(B.TIPO_NUMERACAO_BOLETO,'B') TIPO_NUMERACAO_BOLETO, DECODE(nvl(B.TIPO_NUMERACAO_BOLETO,'B'),"
      "'B',NVL(B.NUMERO_BOLETO, 0) ,'C',NVL(CC.NUMERO_BOLETO,0)) NUMERO_BOLETO, B.NOME NOME_BANCO, (CC.NUMERO_CONTA ||'-'||"
      "CC.DIGITO ||'(' || CC.NOME ||')') NOME_CONTA, CC.NOSSO_NUMERO_INI, CC.NOSSO_NUMERO_FIM, CC.FLAG_MENSAGEM, "
      "CC.QUANTIDADE_RESTA_MSG FROM KOVRA_FIN.BANCO B, KOVRA_FIN.AGENCIA AG, KOVRA_FIN.CONTA_CORRENTE CC WHERE "
      "B.CODIGO_BANCO = AG.CODIGO_BANCO AND AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = :CODIGO_BANCO "
      "AND CC.SEQUENCIAL_CONTA_CORRENTE = :SEQ_NUMERO_CONTA";
  // The (+) keeps a romaneio whose sector does not exist. Romaneio 10 has no routed distance, so
  // nvl gives 0 and DECODE takes the sector's 35; romaneio 11 points to sector 99, which has no
  // row, and still comes back with its own 80. The aliases follow the closing parenthesis without
  // a blank, which the dialect must accept.
  const QString freteSql =
      "select kovra_ven.pkg_frete_destino_faixa_km.tipo_calculo_tabela_frete(r.sequencial_romaneio)tipo_calculo_tabela_frete, "
      "kovra_ven.pkg_frete_destino_faixa_km.valor_frete_romaneio(r.sequencial_romaneio)valor_frete_romaneio_faixa_km, "
      "decode(nvl(r.km_total_viagem_roteirizacao,0),0,st.distancia_km,r.km_total_viagem_roteirizacao)"
      "total_km_viagem_roteirizacao from kovra_ven.romaneio r, kovra_ven.setor_entrega st where st.id_setor_entrega (+) = "
      "r.id_setor_entrega and r.sequencial_romaneio = :sequencial_romaneio";
  // One bind written three times. The configuration row holds METODO_E, so the inner DECODE
  // decides: 101 is mapped to 103 and finds Empresa Tres, while 105 matches neither 101 nor 2,
  // falls to the default, which is the bind itself, and finds Empresa Cinco.
  const QString empresaSql =
      "SELECT /*PRG# 4405*/ E.RAZAO_SOCIAL CEDENTE, E.CGC, E.ENDERECO, E.CEP, E.BAIRRO, E.CIDADE, E.UF FROM KOVRA_FIS.EMPRESA "
      "E, KOVRA.CONFIG_KOVRA C WHERE E.CODIGO_EMPRESA = DECODE(C.CALCULO_FATURAMENTO,'METODO_E',DECODE(:EMPRESA,101,103,2,4,"
      ":EMPRESA) ,:EMPRESA)";
  // First of three lines of an insert that is complete only when joined: the next line names the
  // value column (NUMERO, DATA or CARACTER) and the last holds the VALUES.
  const QString insereClausula = "INSERT INTO KOVRA.CLAUSULA_IN ( CHAVE , ";

  // Each entry holds the rule's name, the lines, the binds, the check and, for some writes, the
  // number of rows. A block or a call with neither check nor count passes here as soon as it
  // raises no error, so what it did is verified after the loop. New cases that write to the tables
  // used below have to keep those final values true, or change them as well.
  const std::vector<Case> cases = {
      {"package call without parentheses", {"select KOVRA.PKG_KOVRA.Get_Empresa EMPRESA from dual"}, {}, first("EMPRESA", "1")},
      {"block with a named bind", {"BEGIN KOVRA.PKG_KOVRA.SET_EMPRESA(:empresa); END;"}, {{"empresa", 3.0}}, nullptr},
      {"package state kept in the session", {"select KOVRA.PKG_KOVRA.Get_Empresa EMPRESA from dual"}, {}, first("EMPRESA", "3")},
      {"block calling a schema routine", {"BEGIN KOVRA.SET_NLS_PARAMETERS; END;"}, {}, nullptr},
      {"NVL over package functions",
       {"SELECT NVL(kovra.pkg_kovra.get_NO_INSERT,0) NO_INSERT, NVL(kovra.pkg_kovra.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(kovra.pkg_kovra.get_NO_DELETE,0) NO_DELETE from DUAL"},
       {},
       fields({{"NO_INSERT", "0"}, {"NO_UPDATE", "1"}, {"NO_DELETE", "0"}})},
      {"(+) outer join, matched", {freteSql}, {{"sequencial_romaneio", 10}},
       fields({{"TIPO_CALCULO_TABELA_FRETE", "K"}, {"VALOR_FRETE_ROMANEIO_FAIXA_KM", "100"},
               {"TOTAL_KM_VIAGEM_ROTEIRIZACAO", "35"}})},
      {"(+) outer join, unmatched row kept", {freteSql}, {{"sequencial_romaneio", 11}},
       first("TOTAL_KM_VIAGEM_ROTEIRIZACAO", "80")},
      {"text bind into a number column",
       {"SELECT R.VALOR_FRETE FROM KOVRA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"},
       {{"SEQUENCIAL_ROMANEIO", "10"}},
       first("VALOR_FRETE", "250")},
      {"aggregates read as floats",
       {"SELECT NVL(MAX(C.VALOR_FRETE),0) VALOR_FRETE, NVL(COUNT(DISTINCT C.ID_CONTAINER),0) QTD_CONTAINER FROM "
        "KOVRA_VEN.CONTAINER C, KOVRA_VEN.PEDIDO P WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND "
        "P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"},
       {{"SEQUENCIAL_ROMANEIO", 10}},
       fields({{"VALOR_FRETE", "45"}, {"QTD_CONTAINER", "2"}})},
      {"lower-case text",
       {"select t.razao_social, t.gerar_conhecimento_transporte, t.id_entidade from kovra_ven.transportadora t where "
        "t.sequencial_transportadora = :sequencial_transportadora"},
       {{"sequencial_transportadora", 4.0}},
       fields({{"RAZAO_SOCIAL", "Transp"}, {"ID_ENTIDADE", "40"}})},
      {"join by text key",
       {"SELECT NVL(T.MDFE_GERAR,0) MDFE_GERAR, NVL(T.GERA_MDFE_AUTOMATICO,0) GERA_MDFE_AUTOMATICO FROM "
        "KOVRA_VEN.TRANSPORTADORA T, KOVRA_FIS.EMPRESA E WHERE T.CGC = E.CGC AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA"},
       {{"CODIGO_EMPRESA", 103}},
       fields({{"MDFE_GERAR", "1"}, {"GERA_MDFE_AUTOMATICO", "0"}})},
      {"one parameter written in two cases",
       {"SELECT /*PRG#4407*/ substr(kovra_fro.descricao_equipamento(:codigo),1,30) Descricao , e.capacidade_carga, "
        "e.ativo_inativo FROM KOVRA_FRO.EQUIPAMENTO E WHERE CODIGO_EQUIPAMENTO = :CODIGO"},
       {{"CODIGO", 7}},
       fields({{"DESCRICAO", "Caminhão número 7 com descriçã"}, {"CAPACIDADE_CARGA", "12000"}})},
      {"update with parameters",
       {"update kovra_ven.pedido set quantidade_pallet = :quantidade where sequencial_pedido = :pedido"},
       {{"quantidade", 12}, {"pedido", 100}},
       nullptr,
       1},
      {"update with a text parameter",
       {"UPDATE KOVRA_VEN.PEDIDO SET FECHADO = 1, REVALIDAR_PEDIDO = 0, SITUACAO_PRODUCAO = :SITUACAO_PRODUCAO WHERE "
        "SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"},
       {{"SITUACAO_PRODUCAO", "F"}, {"SEQUENCIAL_PEDIDO", 100}},
       nullptr,
       1},
      {"NEXTVAL", {"select kovra_fin.sq_cheque_pre.nextval sequence from dual"}, {}, first("SEQUENCE", "1")},
      {"NEXTVAL in upper case", {"SELECT KOVRA_MAT.SQ_NOTA_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL"}, {}, first("SEQUENCIAL", "500")},
      {"CURRVAL", {"SELECT KOVRA_MAT.SQ_NOTA_ENTRADA.CURRVAL SEQUENCIAL FROM DUAL"}, {}, first("SEQUENCIAL", "500")},
      {"SYSDATE under a quoted alias", {"SELECT SYSDATE \"Data\" FROM DUAL"}, {},
       [](TQuery &q) {
         // A quoted alias keeps its capitals and small letters; an unquoted one would read in
         // upper case, as DATA.
         EXPECT_EQ(q.Fields(0)->FieldName(), "Data");
         EXPECT_EQ(q.Fields(0)->DataType(), ftDateTime);
         // A whole day of tolerance, because the server's wall clock may be in another time zone
         // than this machine's. The difference is signed, hence the abs.
         EXPECT_LT(std::abs(q.Fields(0)->AsDateTime().secsTo(QDateTime::currentDateTime())), 86400);
       }},
      {"USER", {"select USER from dual"}, {},
       [](TQuery &q) { EXPECT_EQ(q.Fields(0)->AsString().toLower(), TestDatabase::Admin().toLower()); }},
      {"UID", {"select uid CODIGO_USER from dual"}, {}, [](TQuery &q) { EXPECT_GT(q.FieldByName("CODIGO_USER")->AsFloat(), 0); }},
      {"DELETE without FROM, trailing semicolon", {"delete KOVRA.CACHE_CADASTRO where data <= trunc(sysdate-2);"}, {}, nullptr, 1},
      {"key list: number", {insereClausula, "NUMERO ) ", "VALUES ( :CHAVE , :DADOS )"}, {{"CHAVE", 14}, {"DADOS", 10.0}}, nullptr, 1},
      {"key list: text bind into a date column", {insereClausula, "DATA )", "VALUES ( :CHAVE , :DADOS )"},
       {{"CHAVE", 15}, {"DADOS", "25/12/2024"}}, nullptr, 1},
      {"key list: date", {insereClausula, "DATA )", "VALUES ( :CHAVE , :DADOS )"},
       {{"CHAVE", 16}, {"DADOS", QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58))}}, nullptr, 1},
      {"key list: empty text is NULL", {insereClausula, "CARACTER ) ", "VALUES ( :CHAVE , :DADOS )"},
       {{"CHAVE", 17}, {"DADOS", ""}}, nullptr, 1},
      {"ROWNUM over an ordered subquery",
       {"select * from (select c.cep, p.ordem_carregamento from kovra_ven.pedido p inner join kovra_fin.cliente c on "
        "(p.codigo_cliente = c.codigo_cliente) where p.sequencial_romaneio = :sequencial_romaneio order by "
        "p.ordem_carregamento asc) where rownum = 1"},
       {{"sequencial_romaneio", 10}},
       [](TQuery &q) {
         // ROWNUM has to cut after the inner ORDER BY. Order 100 was inserted first but loads
         // second (2), and order 101 loads first (1), so the one row left is that of client 501,
         // with CEP 01000-000. Cutting before the sort could return client 500 instead.
         EXPECT_EQ(q.RecordCount(), 1);
         EXPECT_EQ(q.FieldByName("CEP")->AsString(), "01000-000");
       }},
      {"MINUS",
       {"SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 14 MINUS SELECT SEQUENCIAL_PEDIDO FROM KOVRA_VEN.PEDIDO"}, {},
       [](TQuery &q) {
         // Key list 14 holds the single number 10, stored by an earlier case, and the orders are
         // 100 and 101; nothing is taken away and the 10 remains.
         EXPECT_EQ(q.RecordCount(), 1);
         EXPECT_EQ(q.FieldByName("NUMERO")->AsString(), "10");
       }},
      {"block with named binds and a COMMIT inside", kLogBlock,
       {{"form", "TF_Teste"}, {"action", "Gravar"}, {"log", "O'Brien; -- /* :x */"}}, nullptr},
      {"block calling a package member",
       {"begin kovra_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber); end;"},
       {{"p_sequencial_titulo_receber", 70}}, nullptr},
      {"numbered parameter", {"select kovra.pkg_erro.mensagem_erro(:1) mensagem from dual"}, {{"1", "falhou"}},
       first("MENSAGEM", "Erro: falhou")},
      {"package function with a parameter", {"select kovra.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual"},
       {{"mensagem", "x"}}, first("MENSAGEM", " ")},
      {"upper-case alias of an expression", {"select UPPER(min(name)) NAME from KOVRA.parameters"}, {},
       first("NAME", "FRIGORIFICO")},
      {"text binds into date conversion", {"SELECT TO_CHAR(TO_DATE(:VALOR,'DD/MM/YYYY HH24:MI:SS'),:MASCARA) FROM DUAL"},
       {{"VALOR", "25/12/2024 10:30:00"}, {"MASCARA", "DD/MM/YYYY"}},
       [](TQuery &q) { EXPECT_EQ(q.Fields(0)->AsString(), "25/12/2024"); }},
      {"ROUND of float binds", {"SELECT ROUND(:VALOR,:CASAS) VALOR_ARREDONDADO FROM DUAL"}, {{"VALOR", 2.345}, {"CASAS", 2.0}},
       [](TQuery &q) { EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ARREDONDADO")->AsFloat(), 2.35); }},
      {"schema function with two binds",
       {"SELECT /*PRG #1753*/ KOVRA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,:TIPO_NOTA) NUMERO_NOTA FROM DUAL"},
       {{"CODIGO_EMPRESA", 3.0}, {"TIPO_NOTA", "S"}}, first("NUMERO_NOTA", "301")},
      {"DECODE of a float bind", {empresaSql}, {{"EMPRESA", 101.0}}, first("CEDENTE", "Empresa Tres")},
      {"DECODE falling through to the bind", {empresaSql}, {{"EMPRESA", 105.0}}, first("CEDENTE", "Empresa Cinco")},
      {"NULL-tolerant || and DECODE", {bancoSql}, {{"CODIGO_BANCO", 237}, {"SEQ_NUMERO_CONTA", 9}},
       fields({{"TIPO_NUMERACAO_BOLETO", "B"}, {"NUMERO_BOLETO", "55"}, {"NOME_CONTA", "1234-(Principal)"}})},
      {"column list with blanks",
       {"select /*PRG# 4405*/ PROCEDURE_IMPRIME_BOLETO   from KOVRA_FIN.BANCO  where CODIGO_BANCO = :CODIGO_BANCO"},
       {{"CODIGO_BANCO", 237}}, first("PROCEDURE_IMPRIME_BOLETO", "ex_imprime_boletos_bradesco")},
      {"nvl(x,'') is NULL",
       {"SELECT /*PRG# 4405*/ nvl(ns.nota_saida,'')nota_saida FROM kovra_fin.relacionamento_titulo_receber rtr "
        ",kovra_mat.nota_saida ns WHERE rtr.sequencial_nota_saida = ns.sequencial_nota_saida AND "
        "rtr.sequencial_titulo_receber = :sequencial_titulo_receber"},
       {{"sequencial_titulo_receber", 70}}, [](TQuery &q) {
         // The row must be there for the null below to mean anything: it is the field that is
         // null, not the result that is empty.
         ASSERT_EQ(q.RecordCount(), 1);
         // In Oracle '' is NULL, so nvl(null, '') is still NULL. PostgreSQL's coalesce(null, '')
         // would give an empty text that is not null.
         EXPECT_TRUE(q.FieldByName("NOTA_SAIDA")->IsNull());
       }},
      {"constants from dual", {"select 0, '<Todas>' from dual"}, {},
       [](TQuery &q) {
         // Stops here when a column is missing, since both are then read by position; neither
         // expression has an alias to find it by.
         ASSERT_EQ(q.FieldCount(), 2);
         EXPECT_EQ(q.Fields(0)->AsInteger(), 0);
         EXPECT_EQ(q.Fields(1)->AsString(), "<Todas>");
       }},
      {"star from dual", {"SELECT /*PRG #4760*/ * FROM DUAL"}, {}, [](TQuery &q) { EXPECT_EQ(q.RecordCount(), 1); }},
      {"REPLACE with '' removes", {"select /*PRG#6197*/ REPLACE(observacao_nota,CHR(13),'') observacao from kovra_ven.pedido"}, {},
       [](TQuery &q) {
         // One order's note has a carriage return between "linha" and "dois" and the other's has
         // none, so both must read linhadois. As '' is NULL here, a plain PostgreSQL replace()
         // would return null for both rows, while Oracle's removes the character.
         for (q.First(); !q.Eof(); q.Next()) EXPECT_EQ(q.FieldByName("OBSERVACAO")->AsString(), "linhadois");
       }},
      {"three binds, blank before ')'",
       {"Select kovra.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL"},
       {{"inscricao", "123"}, {"tipo_pessoa", "J"}, {"uf", "MS"}}, first("INSCRICAO_ESTADUAL_CLIENTE", "MS-123")},
      {"update comparing a text column",
       {"update kovra_ven.romaneio set status_monitoramento = 0 where status_monitoramento = 'P' and sequencial_romaneio = "
        ":sequencial_romaneio"},
       {{"sequencial_romaneio", 10}}, nullptr, 1},
      {"LOCK TABLE outside a transaction", {"lock table kovra_mat.nota_saida_sequencia in exclusive mode; "}, {}, nullptr},
      {"session rows in order", {"select * from kovra.kovra_session where name like '*BDE*%' order by n_value"}, {},
       [](TQuery &q) {
         // Three rows were inserted, and "outro" does not match the pattern. The asterisks are
         // ordinary characters to LIKE; only the % signs stand for other text.
         ASSERT_EQ(q.RecordCount(), 2);
         // Sorted by n_value, the LANGUAGE row (1) comes before the SERVER NAME row (2), the
         // reverse of the order they were inserted in.
         EXPECT_EQ(q.FieldByName("NAME")->AsString(), "*BDE*LANGUAGE");
       }},
      {"DELETE without FROM", {"delete kovra.kovra_session where name like '*BDE*%'"}, {}, nullptr, 2},
      {"sort by a quoted upper-case field after the marker lines",
       {"select codigo_cliente, razao_social from kovra_fin.cliente", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
        "ORDER BY \"RAZAO_SOCIAL\""},
       {}, first("RAZAO_SOCIAL", "Alfa")},
      {"wrapped sort with direction markers",
       {"SELECT * FROM (select codigo_cliente, razao_social from kovra_fin.cliente) X", "/* Clausula ORDER BY */",
        "ORDER BY \"CODIGO_CLIENTE\" DESC /* ORDER DESC */"},
       {}, first("CODIGO_CLIENTE", "501")},
      {"switched-off block: its parameter does not exist",
       {"select codigo_cliente from kovra_fin.cliente where 1 = 1", "/*CRITERIO-E(R) and codigo_cliente = ::FORNECEDOR "
        "CRITERIO-E(R)*/", "order by codigo_cliente"},
       {}, [](TQuery &q) {
         // The name after the colons lies inside a comment, so it must not become a parameter; if
         // it did, the Open before this check would fail for want of a value.
         EXPECT_EQ(q.ParamCount(), 0);
         // The condition in the comment filters nothing, so both clients come back.
         EXPECT_EQ(q.RecordCount(), 2);
       }},
  };
  // A lower bound, so adding cases needs no change here, while a table cut to fewer than 40 fails
  // the test.
  EXPECT_GE(cases.size(), 40u);
  for (const Case &c : cases) Run(c);

  // What the statements left behind, as another session sees it.
  EXPECT_EQ(Here("select to_char(data, 'DD/MM/YYYY HH24:MI:SS') from kovra.clausula_in where chave = 15"),
            "25/12/2024 00:00:00");
  // Read on the session that wrote it, since key lists are private to it. The time of day must
  // survive the bind: a value cut to its day would read 00:00:00.
  EXPECT_EQ(Here("select to_char(data, 'DD/MM/YYYY HH24:MI:SS') from kovra.clausula_in where chave = 16"),
            "31/12/2024 23:59:58");
  // The empty text bound under key 17 has to be stored as NULL; a stored '' would not be counted
  // and this would read 0.
  EXPECT_EQ(Here("select count(*) from kovra.clausula_in where chave = 17 and caracter is null"), "1");
  // The real test of the log block. The block swallows its own errors (WHEN others THEN null), so
  // its case would pass even if the insert had failed. Seen from another connection, the row
  // proves both the insert and the COMMIT inside the block, and that the quote, the comment signs
  // and the ":x" in the value were carried as data.
  EXPECT_EQ(Committed("select observacao || '|' || form from kovra.log_kovra"), "O'Brien; -- /* :x */|TF_Teste");
  EXPECT_EQ(Here("select numero from kovra.clausula_in where chave = 77"), "70");
  // Of the two rows, the one five days old falls before trunc(sysdate-2) and is deleted; the one
  // dated now stays.
  EXPECT_EQ(Committed("select count(*) from kovra.cache_cadastro"), "1");
  // The result of both updates on order 100 in one text: fechado 1, situacao_producao F and
  // quantidade_pallet 12.
  EXPECT_EQ(Committed("select fechado || situacao_producao || quantidade_pallet from kovra_ven.pedido where "
                      "sequencial_pedido = 100"),
            "1F12");
  // Three rows less the two whose names hold *BDE*; "outro" is the one left.
  EXPECT_EQ(Committed("select count(*) from kovra.kovra_session"), "1");
}

// Follows Oracle's rule that an empty text is NULL through literals, binds, DECODE and stored
// values.
TEST_F(OracleStatements, EmptyStringIsNullEndToEnd) {
  // The last two entries go together: one stores an empty bind under key 1, the next finds that
  // row with "is null". DECODE, unlike =, takes two NULLs as equal, so an empty :V gives vazio and
  // "q" gives cheio.
  const std::vector<Case> cases = {
      {"'a'||NULL", {"select 'a' || NULL X from dual"}, {}, first("X", "a")},
      {"empty bind concatenated", {"select 'a' || :V X from dual"}, {{"V", ""}}, first("X", "a")},
      {"decode matches '' with NULL", {"select decode(:V, '', 'vazio', 'cheio') R from dual"}, {{"V", ""}}, first("R", "vazio")},
      {"decode of a value", {"select decode(:V, '', 'vazio', 'cheio') R from dual"}, {{"V", "q"}}, first("R", "cheio")},
      {"'' literal compares as NULL", {"select count(*) N from dual where '' is null"}, {}, first("N", "1")},
      {"empty bind stored", {"INSERT INTO KOVRA.CLAUSULA_IN ( CHAVE , ", "CARACTER ) ", "VALUES ( :CHAVE , :DADOS )"},
       {{"CHAVE", 1}, {"DADOS", ""}}, nullptr, 1},
      {"empty bind finds the NULL row", {"select count(*) N from kovra.clausula_in where chave = 1 and caracter is null"}, {},
       first("N", "1")},
  };
  for (const Case &c : cases) Run(c);
  // The row under key 1 holds NULL, and = never matches a NULL, not even against '', so the count
  // is 0 although "is null" finds the row.
  EXPECT_EQ(Here("select count(*) from kovra.clausula_in where caracter = ''"), "0");
}

// A COMMIT inside a block also commits what the caller did before it, as on Oracle, and the caller
// is then in a new transaction. The final count tells the cases apart: 1 is right, 0 would mean
// that the block's COMMIT did not keep the first insert, and 2 that the second insert was not in a
// transaction.
TEST_F(OracleStatements, CommitInsideABlockEndsTheCallersTransaction) {
  db->StartTransaction();
  // The same insert runs twice with the same id, which the table allows since id is no key there;
  // the two runs can then be told apart by the count alone.
  auto ins = Query("insert into kovra.cache_cadastro (id) values (99)");
  ins->ExecSQL();
  Run({"block with COMMIT inside a transaction", kLogBlock, {{"form", "F"}, {"action", "A"}, {"log", "L"}}, nullptr});
  // The caller did not end the transaction itself, so the database object must still report one,
  // and the Rollback below must have something to undo.
  EXPECT_TRUE(db->InTransaction());
  ins->ExecSQL();  // in the transaction that began after the block's COMMIT
  db->Rollback();
  // The first insert was committed by the block; the second was undone by the Rollback.
  EXPECT_EQ(Committed("select count(*) from kovra.cache_cadastro where id = 99"), "1");
  // The log row was committed by the block itself, so the later Rollback does not reach it.
  EXPECT_EQ(Committed("select count(*) from kovra.log_kovra"), "1");
}

// A construct that the dialect does not translate, here CONNECT BY, must end in an EDatabaseError
// that names it, so the reader of the message knows which part of the statement is at fault.
TEST_F(OracleStatements, UntranslatableStatementFailsNamingIt) {
  auto q = Query("select * from kovra.clausula_in connect by prior numero = chave");
  try {
    q->Open();
    // Reached only if Open returned without an exception; it fails the test and leaves it.
    FAIL() << "an untranslatable statement ran";
  } catch (const EDatabaseError &e) {
    EXPECT_FALSE(e.Message().isEmpty());
    // Compared without regard to case, since the statement writes the clause in small letters and
    // the message may write it either way.
    EXPECT_TRUE(e.Message().contains("CONNECT BY", Qt::CaseInsensitive)) << e.Message().toStdString();
  }
}

}  // namespace
