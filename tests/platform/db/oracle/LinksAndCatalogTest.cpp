// Database links to the master database, pipelined functions, ROWID, work tables, LISTAGG,
// the user list, LOB lengths and TO_CHAR with NLS settings, run on PostgreSQL.
#include "PgSession.h"

#include <gtest/gtest.h>

namespace {

class Links : public ::testing::Test {
protected:
  TestDatabase db;
  PgSession pg{db.ConnectAdmin()};
  std::unique_ptr<PgSession> master;

  void SetUp() override {
    ASSERT_TRUE(pg.connected());
    db.CloneMaster();
    master = std::make_unique<PgSession>(db.ConnectMaster());
    ASSERT_TRUE(master->connected());
    // the master plant's own order, for a customer named there
    for (const char *sql : {"UPDATE kovra_fin.cliente SET razao_social = 'CLIENTE DA MATRIZ' WHERE codigo_cliente = 1003",
                            "INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) VALUES (7001, 1, 1003)",
                            "INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)"
                            " VALUES (70, 7001, 1, 3)"}) {
      const PgOutcome o = master->run(sql);
      ASSERT_TRUE(o.ok) << o.message.toStdString() << " in " << sql;
    }
  }
};

// Moving a box from a local order to an order of the master, as the transfer of shipped goods does.
const char *const TransferToMaster =
    "BEGIN\n"
    "  KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
    "  KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
    "  INSERT INTO KOVRA_VEN.ITEM_PEDIDO_LOTE@MASTER (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,\n"
    "         CODIGO_ALMOXARIFADO, PESO, PESO_EMBALAGEM, DISTRIBUIDO, ID_ITEM_SAIDA_PRODUTO)\n"
    "  SELECT KOVRA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL@MASTER, :SEQ_ITEM_PEDIDO_DESTINO, L.SEQUENCIAL_PRODUTO,\n"
    "         L.CODIGO_ALMOXARIFADO, L.PESO, L.PESO_EMBALAGEM, L.DISTRIBUIDO, NULL\n"
    "    FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L WHERE L.ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
    "  DELETE KOVRA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
    "  KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
    "  KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
    "END;";

} // namespace

TEST_F(Links, TablesSequencesAndPackagesOfTheMaster) {
  // an order found only through MASTER: the customer read there
  const char *customer = "SELECT C.RAZAO_SOCIAL FROM KOVRA_VEN.PEDIDO@MASTER P, KOVRA_FIN.CLIENTE@MASTER C\n"
                         " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.SEQUENCIAL_PEDIDO = :PEDIDO";
  EXPECT_EQ(Rows(RunOracle(pg, customer, {"7001"})), "CLIENTE DA MATRIZ");
  EXPECT_EQ(Rows(RunOracle(pg, "SELECT RAZAO_SOCIAL FROM KOVRA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1003")), "CASA DE CARNES SAO JORGE LTDA");

  // the master's sequence moves, the local one does not (both start above the demo's boxes)
  const int proxima = master->run("SELECT last_value + 1 FROM kovra_ven.sq_item_pedido_lote").first().toInt();
  EXPECT_EQ(Rows(RunOracle(pg, "SELECT KOVRA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL@MASTER FROM DUAL")), QString::number(proxima));
  EXPECT_EQ(Rows(RunOracle(pg, "select kovra_ven.sq_item_pedido_lote.nextval@master id from dual")), QString::number(proxima + 1));
  EXPECT_EQ(pg.run("SELECT nextval('kovra_ven.sq_item_pedido_lote')").first(), QString::number(proxima));

  // a package function across the link, its arguments computed here
  EXPECT_EQ(Rows(RunOracle(pg, "SELECT KOVRA_MAT.CNPJ@MASTER(:CNPJ) OK FROM DUAL", {"11.222.333/0001-81"})), "S");

  ASSERT_EQ(Rows(RunOracle(pg, TransferToMaster, {"70", "5", "5"})), "");
  EXPECT_EQ(Rows(master->run("SELECT id_item_pedido_lote, sequencial_item_pedido, peso FROM kovra_ven.item_pedido_lote"
                             " WHERE sequencial_item_pedido = 70")),
            QString::number(proxima + 2) + "|70|81.000");
  EXPECT_EQ(pg.run("SELECT count(*) FROM kovra_ven.item_pedido_lote WHERE id_item_pedido_lote = 5").first(), "0");

  // the master's rows go with the local transaction: a later local failure takes them back
  const PgOutcome failed = RunOracle(pg,
                                     "BEGIN\n"
                                     "  DELETE FROM KOVRA_VEN.ITEM_PEDIDO_LOTE@MASTER WHERE SEQUENCIAL_ITEM_PEDIDO = 70;\n"
                                     "  INSERT INTO KOVRA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (6, 2);\n"
                                     "END;");
  EXPECT_EQ(failed.sqlState, "23505");
  EXPECT_EQ(master->run("SELECT count(*) FROM kovra_ven.item_pedido_lote WHERE sequencial_item_pedido = 70").first(), "1");
}

TEST_F(Links, ALinkThatIsDownFailsNamingItAndNothingIsHalfDone) {
  db.Exec("ALTER SERVER master OPTIONS (SET port '1')");
  const PgSession fresh(db.ConnectAdmin()); // a session without a cached connection to the master
  const PgOutcome o = RunOracle(fresh, TransferToMaster, {"70", "5", "5"});
  ASSERT_FALSE(o.ok);
  const QString text = oracle::OracleErrorText(o.sqlState, o.message);
  EXPECT_TRUE(text.startsWith("ORA-12541")) << text.toStdString();
  EXPECT_TRUE(text.contains("\"master\"")) << text.toStdString();
  EXPECT_EQ(fresh.run("SELECT count(*) FROM kovra_ven.item_pedido_lote WHERE id_item_pedido_lote = 5").first(), "1");

  const PgOutcome table = RunOracle(fresh, "SELECT COUNT(*) FROM KOVRA_VEN.PEDIDO@MASTER");
  EXPECT_TRUE(oracle::OracleErrorText(table.sqlState, table.message).contains("\"master\"")) << table.message.toStdString();
}

TEST(LinkNames, TheLinkNameFromDataMapsToItsServer) {
  // the link name of the traceability document comes from a table and is written into the text
  for (const QString &link : {QString("MASTER"), QString("master"), QString("\"MASTER\"")}) {
    const QString sql = "SELECT COUNT(1) FROM KOVRA_PEC.PESAGEM_DESOSSA@" + link + " PD";
    EXPECT_TRUE(oracle::Translate(sql)->Sql.contains("\"kovra_pec@master\".pesagem_desossa", Qt::CaseInsensitive))
        << oracle::Translate(sql)->Sql.toStdString();
  }
}

TEST(Catalog, RowidWorkTablesListsUsersLobsAndNlsFormats) {
  TestDatabase db;
  PgSession pg(db.ConnectAdmin());
  ASSERT_TRUE(pg.connected());

  // the early-invoicing lookup selects ROWID, and the chosen row is read back by it
  const PgOutcome lookup =
      RunOracle(pg, "SELECT * FROM (SELECT P.ROWID, P.SEQUENCIAL_PEDIDO \"Pedido\" FROM KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = 5002"
                    "  ORDER BY P.DATA_EMISSAO DESC)");
  ASSERT_TRUE(lookup.ok) << lookup.message.toStdString();
  EXPECT_EQ(lookup.columns, (QStringList{"rowid", "Pedido"}));
  EXPECT_EQ(Rows(RunOracle(pg, "SELECT SEQUENCIAL_PEDIDO FROM KOVRA_VEN.PEDIDO WHERE ROWID = :1", {lookup.first()})), "5002");

  // a work table as the settlement screen's once was, dropped and created with Oracle's types
  // (the schema keeps the screen's own rows per session under the plain name)
  RunOracle(pg, "DROP table work_recebimento_ddl");
  const PgOutcome created = RunOracle(
      pg, "CREATE table work_recebimento_ddl (SEQUENCIAL_MOVIMENTO_BANCARIO NUMBER, SEQUENCIAL_CHEQUE_PRE NUMBER,"
          " SEQUENCIAL_TITULO_RECEBER NUMBER, CONTA_ACRESCIMO1 NUMBER, CODIGO_TIPO_BAIXA NUMBER(3), VALOR_BRUTO NUMBER(12,2),"
          " VALOR_LIQUIDO NUMBER(12,2), ACRESCIMO1 NUMBER(8,2), ACRESCIMO2 NUMBER(8,2), DESCONTO1 NUMBER(8,2),"
          " DESCONTO2 NUMBER(8,2), DATA DATE, CONTA_ACRESCIMO2 NUMBER, CONTA_DESCONTO1 NUMBER, CONTA_DESCONTO2 NUMBER,"
          " OBSERVACAO VARCHAR2(512))");
  ASSERT_TRUE(created.ok) << created.message.toStdString();
  ASSERT_TRUE(RunOracle(pg, "INSERT INTO work_recebimento_ddl (SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO, DATA) VALUES (1, 10.456, SYSDATE)").ok);
  EXPECT_EQ(Rows(RunOracle(pg, "SELECT VALOR_BRUTO, pg_typeof(DATA) FROM work_recebimento_ddl")), "10.46|oracle.date");
  EXPECT_TRUE(RunOracle(pg, "DROP table work_recebimento_ddl").ok);
  EXPECT_TRUE(RunOracle(pg, "DROP table work_recebimento_ddl").message.contains("work_recebimento_ddl"));

  const std::vector<std::pair<QString, const char *>> cases = {
      // the checkout's item lines, joined by the list aggregate, cut and cleaned
      {"SELECT REPLACE(SUBSTR(LISTAGG(P.CODIGO_PRODUTO || '|' || P.DESCRICAO || '|', ',') WITHIN GROUP (ORDER BY P.SEQUENCIAL_PRODUTO),"
       " 1, 512), '|,', '|') LINHAS FROM KOVRA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO IN (1, 3)",
       "1001|DIANTEIRO BOVINO RESFRIADO|2001|PICANHA BOVINA RESFRIADA|"},
      {"SELECT P.SEQUENCIAL_PEDIDO, LISTAGG(I.SEQUENCIAL_PRODUTO) WITHIN GROUP (ORDER BY I.SEQUENCIAL_PRODUTO DESC) PRODUTOS"
       " FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
       " AND P.SEQUENCIAL_PEDIDO < 6000 GROUP BY P.SEQUENCIAL_PEDIDO"
       " ORDER BY 1",
       "5001|31,5002|4,5003|5"},
      // the creator of an instruction, outer-joined to the database's users
      {"SELECT I.USUARIO_CRIACAO, NVL(U.USERNAME, '-') FROM (SELECT 'FATURISTA' USUARIO_CRIACAO FROM DUAL UNION ALL"
       " SELECT 'NINGUEM' FROM DUAL) I, ALL_USERS U WHERE U.USERNAME (+) = I.USUARIO_CRIACAO ORDER BY 1",
       "FATURISTA|FATURISTA,NINGUEM|-"},
      // the attachment size of a payable title, in MiB
      {"SELECT ROUND(DBMS_LOB.GETLENGTH(ARQUIVO)/1024/1024,0) TAMANHO, DBMS_LOB.GETLENGTH(NOME) FROM"
       " (SELECT convert_to(repeat('ab', 1572864), 'UTF8') ARQUIVO, 'Çãé' NOME FROM DUAL)",
       "3|3"},
      {"SELECT DBMS_LOB.GETLENGTH(NULL) FROM DUAL", "<null>"},
      // the promissory note's month in words, and amounts with Brazilian separators
      {"SELECT RTRIM(TO_CHAR(TO_DATE('05/03/2024', 'DD/MM/YYYY'),'Month','NLS_DATE_LANGUAGE=PORTUGUESE')) || '.' FROM DUAL", "Março."},
      {"SELECT TO_CHAR(TO_DATE('05/02/2024', 'DD/MM/YYYY'),'DD \"de\" MONTH \"de\" YYYY','NLS_DATE_LANGUAGE = PORTUGUESE') FROM DUAL",
       "05 de FEVEREIRO de 2024"},
      {"SELECT TO_CHAR(1234567.5, 'FM9G999G999G990D00', 'NLS_NUMERIC_CHARACTERS = '',.''') FROM DUAL", "1.234.567,50"},
      {"SELECT TO_CHAR(:VALOR, '999G990D00', 'NLS_NUMERIC_CHARACTERS='',.''') FROM DUAL", "      12,50"},
  };
  for (const auto &[sql, rows] : cases) {
    SCOPED_TRACE(sql.toStdString());
    const QStringList params = sql.contains(":VALOR") ? QStringList{"12.5"} : QStringList{};
    EXPECT_EQ(Rows(RunOracle(pg, sql, params)).toStdString(), rows) << oracle::Translate(sql)->Sql.toStdString();
  }
}

TEST(Catalog, PipelinedFunctionsAreSetReturningFunctions) {
  TestDatabase db;
  PgSession pg(db.ConnectAdmin());
  ASSERT_TRUE(pg.connected());
  // the order item's commercial stock, from the stock package's pipelined function
  const char *stock = "SELECT S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA, S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO,"
                      " P.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA\n"
                      "  FROM KOVRA_VEN.PRODUTO P,\n"
                      "       TABLE(KOVRA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(:CODIGO_EMPRESA, :CODIGO_ALMOXARIFADO,"
                      " P.CODIGO_MATERIAL, TRUNC(SYSDATE))) S\n"
                      " WHERE S.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO";
  EXPECT_EQ(Rows(RunOracle(pg, stock, {"1", "1", "2001"})), "4|81.500|KG");
  EXPECT_EQ(Rows(RunOracle(pg, stock, {"1", "9", "2001"})), "");
  EXPECT_EQ(Rows(RunOracle(pg, "SELECT COUNT(*) FROM TABLE(KOVRA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(1, 0, 101, SYSDATE))")), "1");
}
