// The reclassification event: the document built from the database and what
// the caller gets back, against the fake webhooks API (demo data of load list
// 1001, production tables 1 and 2 and incoming note 1).
#include "FakeWebhooks.h"
#include "ModuleDatabase.h"
#include "SysUtils.h"
#include "Webhooks.API.Conn.h"
#include "Webhooks.API.Reclassificacao.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Sends reclassification events through TReclassificacao and checks the document that reaches the
// fake server, the text the caller gets back and the log. The class builds the document from the
// demo data for an id and a kind, then hands it to the transport. Tests change the demo rows first
// when they need another outcome, since everything sent is read from the database.
class WebhooksReclassificacaoTest : public ModuleDatabase {
protected:
  void SetUp() override {
    ModuleDatabase::SetUp();
    // Only the address is replaced; user and password stay those of the demo data.
    testDb.Exec("UPDATE kovra_mat.integracao_api SET url = " + QuotedStr(fake.BaseURL()) +
                " WHERE id_integracao_api = 1");
  }

  // A new object for each event, released by the unique_ptr. The closing "N" has the reply read,
  // so success gives "OK", and the tests below get failures as the returned text, not as an
  // exception.
  QString Post(const QString &id, const QString &tipo, const QString &operacao = "I") {
    std::unique_ptr<TReclassificacao> reclassificacao(CreateForm<TReclassificacao>(nullptr));
    return reclassificacao->Post_Reclassificacao(id, operacao, tipo, "N");
  }
  // Asks the database for the day, because the expected date counts back from its sysdate and not
  // from the clock of the test process. trunc drops the time, hence the fixed midnight.
  QString DaysAgo(int days) {
    return Rows(QString("SELECT to_char(trunc(oracle.sysdate()) - %1, 'YYYY-MM-DD')").arg(days))[0][0] + " 00:00:00";
  }
  int LogRows() { return Rows("SELECT count(*) FROM kovra_mat.integracao_log")[0][0].toInt(); }

  FakeWebhooks fake;
};

TEST_F(WebhooksReclassificacaoTest, LoadListDocumentCarriesTheFirstOrdersHeaderAndEveryItem) {
  EXPECT_EQ(Post("1001", "FAT"), "OK");
  ASSERT_EQ(fake.Requests("Reclassificacao").size(), 1u);
  // One template for both items, which differ only in origin product, quantity and weight. The
  // figures are passed as text, so "81.5" goes in exactly as written.
  const QString item =
      R"({"codigo_produto_origem":"%1","codigo_almoxarifado_origem":1,"id_endereco_origem":" ",)"
      R"("codigo_produto_destino":"1002","codigo_almoxarifado_destino":1,"id_endereco_destino":" ",)"
      R"("quantidade":%2,"peso":%3})";
  const QString expected =
      R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":1001,"dados":{)"
      R"("codigo_empresa":1,"data":")" +
      DaysAgo(2) + R"(","documento":"ROM1001","itens":[)" + item.arg("2001", "4", "81.5") + "," +
      item.arg("2002", "2", "49.6") + "]}}";
  // Compared as text: the order of the keys, the form of the numbers and the single blank for an
  // absent address are all part of what is checked.
  EXPECT_EQ(QString::fromUtf8(fake.Requests("Reclassificacao")[0].Body), expected);
  EXPECT_EQ(Rows("SELECT identificador, chave, situacao FROM kovra_mat.integracao_log")[0],
            QStringList({"INCLUSÃO", "1001", "Integração Concluida"}));
}

// The kind decides where the id is looked up and which prefix the document gets. The prefix is not
// always the kind: "NF" with id 1 gives "NE1".
TEST_F(WebhooksReclassificacaoTest, EveryKindFindsItsItems) {
  struct Case {
    QString tipo, id, documento;
    QStringList itens;  // origin > destination quantity weight
  } cases[] = {
      {"OP", "1", "OP1", {"1002>2001 3 60.42", "1002>2002 2 50.2"}},
      {"NF", "1", "NE1", {"102>103 2 40.3"}},
      {"EP", "2", "EP2", {"103>5001 2 36.35", "104>5001 2 36.35"}},
  };
  // A second order of table 1's product and a second item of a product it makes, and
  // a second exit of a child in table 2, an exit of the child without a reclassification
  // movement type: each batch and each weighing still counts once, and table 2's
  // third child has no reclassification exit of its own.
  testDb.Exec("INSERT INTO kovra_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, "
              "codigo_almoxarifado, sif) VALUES (3, 1, 2, 1, 1234)");
  testDb.Exec("INSERT INTO kovra_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, sif) "
              "VALUES (3, 1, 3, 1234)");
  testDb.Exec("INSERT INTO kovra_ven.conta_corrente_produto (sequencial_conta_corrente, codigo_empresa, "
              "sequencial_produto, codigo_almoxarifado, codigo_tipo_movimentacao, operacao, documento, quantidade, "
              "quantidade2, peso) VALUES (4, 1, 3, 1, 2, 'S', '2', 1, 1, 9), (5, 1, 5, 1, 1, 'S', '2', 1, 1, 9)");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.tipo.toStdString());
    EXPECT_EQ(Post(c.id, c.tipo), "OK");
    ASSERT_FALSE(fake.Documents("Reclassificacao").empty());
    // The fake keeps the documents of the earlier cases, so the last one is this case's.
    const QJsonObject dados = fake.Documents("Reclassificacao").back()["dados"].toObject();
    EXPECT_EQ(dados["documento"].toString(), c.documento);
    // Each item is flattened to one text: 3 units weighing 60.42 of product 1002 turned into 2001
    // read "1002>2001 3 60.42". Comparing the lists also checks order and count.
    QStringList itens;
    for (const QJsonValue &i : dados["itens"].toArray())
      itens << QString("%1>%2 %3 %4")
                   .arg(i["codigo_produto_origem"].toString(), i["codigo_produto_destino"].toString())
                   .arg(i["quantidade"].toDouble())
                   .arg(i["peso"].toDouble());
    EXPECT_EQ(itens, c.itens);
  }
}

// "OK" does not prove that anything was sent: an event with nothing to send, or with no enabled
// resource, gives the same answer.
TEST_F(WebhooksReclassificacaoTest, NothingToSendAnswersOkWithoutARequest) {
  struct Case {
    const char *name, *id, *tipo, *setUp;
  } cases[] = {
      {"load list without entry-account items", "1003", "FAT", ""},
      {"id that is no number", "abc", "FAT", ""},
      {"kind of another id", "1001", "OP", ""},
      {"resource not registered", "1001", "FAT", "DELETE FROM kovra_mat.integracao_recurso WHERE id_integracao_recurso = 1"},
      {"API without address", "1001", "FAT", "UPDATE kovra_mat.integracao_api SET url = NULL"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // An empty string means the case needs no change, so its first character is tested.
    if (*c.setUp) testDb.Exec(c.setUp);
    EXPECT_EQ(Post(c.id, c.tipo), "OK");
    EXPECT_TRUE(fake.Server().Requests().empty());
  }
  // No row for any case: the event ended before an exchange was made.
  EXPECT_EQ(LogRows(), 0);
}

TEST_F(WebhooksReclassificacaoTest, HeaderWithoutReclassifiedItemsAnswersTheMissingItemsMessage) {
  // the batches are of the entry account's own product: nothing changes product
  testDb.Exec("UPDATE kovra_ven.item_pedido_lote SET sequencial_produto = 2");
  EXPECT_EQ(Post("1001", "FAT"), "Não foi encontrado o item para a Reclassificacao informada: 1001");
  EXPECT_TRUE(fake.Server().Requests().empty());
}

// A refusal that the transport raises, an HTTP error it returns and a reply it cannot read all
// reach the caller the same way, as the returned text.
TEST_F(WebhooksReclassificacaoTest, FailuresBecomeTheAnswer) {
  struct Case {
    const char *name;
    FakeReply reply;
    QString answer;
  } cases[] = {
      {"server refuses", FakeReply(200, R"({"status":"Erro","message":"Produto 2001 sem cadastro"})"),
       "Produto 2001 sem cadastro"},
      {"HTTP error", FakeReply(500, "falha interna"), "falha interna"},
      {"no JSON", FakeReply(200, "<html>proxy</html>"),
       "Atenção Json fora do padrão esperado pelo Albiron ERP! Campos esperados: status e message, por favor "
       "verifique!"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fake.Script("Reclassificacao", c.reply);
    EXPECT_EQ(Post("1001", "FAT"), c.answer);
  }
  // A lower bound of one row per case, because a refusal leaves more than one.
  EXPECT_GE(LogRows(), 3);
}

TEST_F(WebhooksReclassificacaoTest, TimeOutAnswersTheTransportMessageAndLogsTheExchange) {
  TConexao::ReadTimeout = 400;
  fake.Script("Reclassificacao", FakeReply(200, R"({"status":"OK","message":"tarde"})", "application/json", {}, 5000));
  const QString answer = Post("1001", "FAT");
  // This fixture has no TearDown of its own, so the shared limit is put back here, before the
  // checks.
  TConexao::ReadTimeout = 60000;
  EXPECT_TRUE(answer.contains("400 ms")) << answer.toStdString();
  EXPECT_EQ(Rows("SELECT resolve_integracao FROM kovra_mat.integracao_log")[0][0], "1");
}

// The renamed API still contains the name, so the event is not skipped with "OK" as it is for an
// API without an address. The transport wants the exact name, finds no address, and its error
// object becomes the answer.
TEST_F(WebhooksReclassificacaoTest, ApiNameThatOnlyContainsTheNameIsNotFoundByTheTransport) {
  testDb.Exec("UPDATE kovra_mat.integracao_api SET nome = 'AlbironWebhooksProducao'");
  EXPECT_EQ(Post("1001", "FAT"), R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
  EXPECT_TRUE(fake.Server().Requests().empty());
}

}  // namespace
