// The integration transport against the fake webhooks API: requests, the
// reading of replies, and the integration log on the transport's own session.
#include "FakeWebhooks.h"
#include "ModuleDatabase.h"
#include "SysUtils.h"
#include "Webhooks.API.Conn.h"

#include <QJsonDocument>

namespace {

// Runs single exchanges of TConexao against a fake server and checks, as the case needs, what the
// caller gets back, what the server received and which rows reached integracao_log. SetUp points
// API 1 of the registry at the fake, Request or Failure makes the exchange, and Log and Resource
// read the outcome from the database. Since the transport takes its address and credentials from
// the registry, a test that needs others calls RegisterApi again before the exchange.
class WebhooksConnTest : public ModuleDatabase {
protected:
  void SetUp() override {
    ModuleDatabase::SetUp();
    // the registry's address ends with "/": one single "/" goes before the service
    RegisterApi(fake.BaseURL() + "/", "demo", "demo");
    // A static member, so the value holds for every transport of the process until TearDown sets
    // 60000 again. It is in milliseconds: 10000 gives a reply ten seconds.
    TConexao::ReadTimeout = 10000;
  }
  void TearDown() override {
    TConexao::ReadTimeout = 60000;
    ModuleDatabase::TearDown();
  }

  // A null QString becomes an unquoted SQL NULL, which is how a test takes the address away. The
  // three values go through one arg call, which replaces in a single pass, so a "%2" inside a
  // value is not taken for a placeholder.
  void RegisterApi(const QString &url, const QString &user, const QString &password) {
    testDb.Exec(QString("UPDATE kovra_mat.integracao_api SET url = %1, usuario = %2, senha = %3 "
                        "WHERE id_integracao_api = 1")
                    .arg(url.isNull() ? "NULL" : QuotedStr(url), QuotedStr(user), QuotedStr(password)));
  }

  // Sent by Request and built again by the tests to compare with the received body and with
  // json_envio. Those comparisons are by text, so the order of the AddPair calls matters.
  static TJSONValue Documento(const QString &id = "1001") {
    TJSONValue doc = TConexao::RetornaHeadJson("Reclassificacao", "insert", id);
    TJSONValue dados = TJSONValue::Object();
    dados.AddPair("documento", TJSONValue::String("ROM" + id));
    dados.AddPair("itens", TJSONValue::Array());
    // dados is moved from here and must not be used afterwards.
    doc.AddPair("dados", std::move(dados));
    return doc;
  }

  // One exchange through a transport of its own, as callers make them.
  QString Request(const QString &jsonRetorno, int *status = nullptr, const QString &key = "1001",
                  const QString &operation = "I") {
    // With a null owner the unique_ptr alone releases the transport, also when RequestJson raises.
    std::unique_ptr<TConexao> conexao(CreateForm<TConexao>(nullptr));
    int code = 0;
    const QString answer = conexao->RequestJson("AlbironWebhooks", operation, "Reclassificacao", key,
                                                Documento(key), code, operation, jsonRetorno);
    // Reached only when the exchange returns; after a raise the caller's variable keeps its old
    // value.
    if (status) *status = code;
    return answer;
  }
  // The failure message of an exchange that must raise.
  QString Failure(const QString &jsonRetorno = "N") {
    // Only Exception is caught: anything else leaves the helper and fails the test by itself. An
    // exchange that returns normally records a failure, and the test goes on with an empty
    // message.
    try {
      Request(jsonRetorno);
    } catch (const Exception &E) {
      return E.Message();
    }
    ADD_FAILURE() << "the exchange did not raise";
    return {};
  }

  // id, identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno,
  // resolve_integracao, id_resolve_integracao: committed log rows, oldest first.
  std::vector<QStringList> Log() {
    // The tests address these columns by position (3 situacao, 5 json_retorno, 7
    // resolve_integracao), so a new column belongs at the end. The order by id makes log[0] the
    // first row written.
    return Rows("SELECT id_integracao_log, identificador, chave, situacao, json_envio, json_retorno, "
                "mensagem_retorno, resolve_integracao, id_resolve_integracao "
                "FROM kovra_mat.integracao_log ORDER BY id_integracao_log");
  }
  QStringList Resource() {
    return Rows("SELECT ponteiro_integracao, ultima_mensagem FROM kovra_mat.integracao_recurso "
                "WHERE id_integracao_recurso = 1")
        .at(0);
  }

  // googletest builds a new fixture for each test, so replies and recorded requests do not carry
  // over. As a member it exists before SetUp asks for its address.
  FakeWebhooks fake;
};

const QString ForaDoPadrao =
    "Atenção Json fora do padrão esperado pelo Albiron ERP! Campos esperados: status e message, por favor verifique!";

TEST_F(WebhooksConnTest, AcceptedDocumentAnswersOkAndIsLoggedAsConcluded) {
  // A fixed clock lets the log's timestamp and the resource's pointer be compared as whole texts
  // below.
  SetLocalClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)); });
  int status = 0;
  EXPECT_EQ(Request("N", &status), "OK");
  // Put back before the first ASSERT, which leaves the test on failure and would skip a reset
  // placed further down.
  SetLocalClock({});
  EXPECT_EQ(status, 200);

  const FakeRequest request = fake.Server().LastRequest();
  EXPECT_EQ(request.Method, "POST");
  EXPECT_EQ(request.Path, "/webhooks/Reclassificacao");
  EXPECT_EQ(request.Header("Authorization"), "Basic " + QString("demo:demo").toUtf8().toBase64());
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  EXPECT_EQ(request.Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
  EXPECT_EQ(QString::fromUtf8(request.Body), Documento().ToJSON());
  ASSERT_EQ(fake.Documents("Reclassificacao").size(), 1u);

  const auto log = Log();
  ASSERT_EQ(log.size(), 1u);
  // mid(1, 4) takes identificador to json_envio and leaves out the generated id.
  EXPECT_EQ(log[0].mid(1, 4), QStringList({"INCLUSÃO", "1001", "Integração Concluida", Documento().ToJSON()}));
  EXPECT_EQ(QJsonDocument::fromJson(log[0][5].toUtf8())["status"].toString(), "OK");
  EXPECT_EQ(log[0][7], "0");
  EXPECT_EQ(Rows("SELECT timestamp_log FROM kovra_mat.integracao_log")[0][0], "05/03/2024 14:30:15");
  EXPECT_EQ(Resource(), QStringList({"05/03/2024 14:30:15", "Integração OK"}));
}

// With "S" the server's text comes back as it is: even a refusal does not raise and leaves one
// row. The same reply under "N" raises and leaves two, as the next test shows.
TEST_F(WebhooksConnTest, ReplyTextIsTheAnswerUnlessAskedToReadIt) {
  fake.Answer("Reclassificacao", "Erro", "Produto sem cadastro");
  EXPECT_EQ(Request("S"), R"({"message":"Produto sem cadastro","status":"Erro"})");
  EXPECT_EQ(Log().size(), 1u);
}

// The exchange itself succeeded with HTTP 200, so the first row is concluded. Reading the reply
// then finds a status other than OK and adds a second, pending row with errorCode 404, a code the
// server never sent.
TEST_F(WebhooksConnTest, RefusalUnderReadingRaisesTheServerMessageAfterTwoLogRows) {
  fake.Answer("Reclassificacao", "Erro", "Produto sem cadastro");
  EXPECT_EQ(Failure(), "Produto sem cadastro");

  const auto log = Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0][3], "Integração Concluida");
  EXPECT_EQ(log[0][7], "0");
  EXPECT_EQ(log[1][3], "Integração Pendente (Cliente)");  // logged as 404
  EXPECT_EQ(log[1][5], R"({"errorCode":"404","status":"Erro","message":"Produto sem cadastro"})");
  EXPECT_EQ(log[1][6], log[1][5]);
  EXPECT_EQ(log[1][7], "1");
}

TEST_F(WebhooksConnTest, MensagemKeyCountsAsMessage) {
  fake.Script("Reclassificacao", FakeReply(200, R"({"status":"OK","mensagem":"recebido"})", "application/json"));
  EXPECT_EQ(Request("N"), "OK");
  // The log holds the reply rewritten: "mensagem" has become "message".
  EXPECT_EQ(Log().at(0)[5], R"({"status":"OK","message":"recebido"})");
}

// The first body lacks the word "status", so only the failure is logged. The second has both words
// and is logged once as received, then again when it turns out not to be JSON. In both cases the
// last row is the failure.
TEST_F(WebhooksConnTest, ReplyOutOfShapeRaisesAndKeepsTheReplyInTheLog) {
  struct Case {
    const char *name;
    QByteArray body;
    size_t rows;  // a reply with both words is logged as it came before it is read
  } cases[] = {
      {"JSON without status", R"({"message":"recebido"})", 1},
      {"both words but no JSON", "status: OK, message: recebido", 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case so that the row count belongs to that case alone.
    testDb.Exec("DELETE FROM kovra_mat.integracao_log");
    fake.Script("Reclassificacao", FakeReply(200, c.body));
    EXPECT_EQ(Failure(), ForaDoPadrao);
    const auto log = Log();
    ASSERT_EQ(log.size(), c.rows);
    EXPECT_EQ(log.back()[3], "Integração Pendente (Cliente)");  // logged as 404
    EXPECT_EQ(log.back()[5], QString::fromUtf8(c.body));
    EXPECT_EQ(log.back()[6], ForaDoPadrao);
    EXPECT_EQ(log.back()[7], "1");
  }
}

// Under "N" an HTTP error still does not raise: the caller gets the code in status and the body as
// the answer. Only the empty body is replaced by an error object, whose errorCode says 404
// although the status is 403.
TEST_F(WebhooksConnTest, HttpErrorsAnswerTheErrorBodyWithoutRaising) {
  struct Case {
    int status;
    QByteArray body;
    QString answer, situation;
  } cases[] = {
      {403, "", R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})",
       "Integração Pendente (Cliente)"},
      {403, "acesso negado", "acesso negado", "Integração Pendente (Cliente)"},
      {422, R"({"status":"Erro"})", R"({"status":"Erro"})", "ERRO DESCONHECIDO"},
      {503, "manutenção", "manutenção", "Integração Pendente (Servidor)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.status);
    testDb.Exec("DELETE FROM kovra_mat.integracao_log");
    fake.Script("Reclassificacao", FakeReply(c.status, c.body));
    int status = 0;
    EXPECT_EQ(Request("N", &status), c.answer);
    EXPECT_EQ(status, c.status);
    const auto log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0][3], c.situation);
    // The body goes to the caller only; json_retorno stays empty even when the server sent one.
    EXPECT_EQ(log[0][5], "");
    EXPECT_EQ(log[0][7], "1");
  }
}

TEST_F(WebhooksConnTest, WrongCredentialsAreAnHttpErrorAndNeitherSecretIsLoggedOrShown) {
  const QString secret = "S3nha-Do-Webhook";
  RegisterApi(fake.BaseURL(), "demo", secret);
  int status = 0;
  // Still under "N", the 401 comes back as a status, so Request is used here and not Failure.
  const QString answer = Request("N", &status);
  EXPECT_EQ(status, 401);
  EXPECT_FALSE(answer.contains(secret));
  EXPECT_EQ(fake.Server().LastRequest().Header("Authorization"),
            "Basic " + ("demo:" + secret).toUtf8().toBase64());

  // and on a failure that raises
  fake.Script("Reclassificacao", FakeReply(200, "sem formato"));
  // The scripted reply is served although the password is still wrong; a 401 would not raise, and
  // Failure would report that.
  EXPECT_FALSE(Failure().contains(secret));

  // The Base64 form of the header gives the password away just as well, so both forms are searched
  // for in all nine columns of each row.
  const QString encoded = QString::fromLatin1(("demo:" + secret).toUtf8().toBase64());
  for (const QStringList &row : Log())
    for (const QString &column : row) {
      EXPECT_FALSE(column.contains(secret)) << column.toStdString();
      EXPECT_FALSE(column.contains(encoded)) << column.toStdString();
    }
}

TEST_F(WebhooksConnTest, TimeOutRaisesAfterALogRow) {
  TConexao::ReadTimeout = 500;
  // The reply is held back 5000 ms against a limit of 500 ms; the 10000 ms of SetUp would have let
  // it through.
  fake.Script("Reclassificacao", FakeReply(200, R"({"status":"OK","message":"tarde"})", "application/json", {}, 5000));
  const QString message = Failure();
  EXPECT_TRUE(message.contains("500 ms")) << message.toStdString();
  const auto log = Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0][3], "Integração Pendente (Cliente)");  // logged as 404
  EXPECT_EQ(QJsonDocument::fromJson(log[0][5].toUtf8())["message"].toString(), message);
  EXPECT_EQ(log[0][7], "1");
}

TEST_F(WebhooksConnTest, RefusedConnectionIsLoggedAsServerOffline) {
  ClosedPort closed;
  RegisterApi(closed.BaseURL() + "/webhooks", "demo", "demo");
  EXPECT_FALSE(Failure().isEmpty());
  const auto log = Log();
  ASSERT_EQ(log.size(), 1u);
  // A refused connection has a situacao of its own, while the time-out above and the broken
  // connection below are logged as 404.
  EXPECT_EQ(log[0][3], "Conexão Recusada (Servidor não está online)");
  EXPECT_EQ(Resource()[1], "Não Houve Integração");
}

TEST_F(WebhooksConnTest, OtherConnectionFailuresKeepTheirOwnTextAndAre404) {
  FakeServer tls(FakeServer::Https);  // speaks no plain HTTP: the connection ends without a reply
  RegisterApi(QString("http://127.0.0.1:%1/").arg(tls.Port()), "demo", "demo");
  const QString message = Failure();
  EXPECT_FALSE(message.isEmpty() || message.contains("10061")) << message.toStdString();
  const auto log = Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0][3], "Integração Pendente (Cliente)");  // logged as 404
  EXPECT_EQ(QJsonDocument::fromJson(log[0][5].toUtf8())["message"].toString(), message);
}

TEST_F(WebhooksConnTest, NewerExchangesResolveTheOlderPendingOne) {
  fake.Script("Reclassificacao", FakeReply(503, "fora do ar"));
  // The scripted 503 answers all three requests until Answer replaces it, so rows 0, 1 and 2 start
  // out pending.
  Request("N");
  Request("N");
  Request("N", nullptr, "2002");  // another key stays apart
  fake.Answer("Reclassificacao", "OK", "recebido");
  // A date far ahead makes any update of the resource by the success visible: its pointer would
  // read 01/01/2030.
  SetLocalClock([] { return QDateTime(QDate(2030, 1, 1), QTime(0, 0)); });
  EXPECT_EQ(Request("N"), "OK");
  SetLocalClock({});

  const auto log = Log();
  ASSERT_EQ(log.size(), 4u);
  // first failure resolved by the second, the second by the success
  EXPECT_EQ(log[0][7], "0");
  // A newer exchange of the same key resolves the older one even when it fails itself: row 0
  // points to row 1, and row 1 to row 3.
  EXPECT_EQ(log[0][8], log[1][0]);
  EXPECT_EQ(log[1][7], "0");
  EXPECT_EQ(log[1][8], log[3][0]);
  EXPECT_EQ(log[2][7], "1");  // key 2002
  EXPECT_EQ(log[3][7], "0");
  // a success that resolved a pending row leaves the resource's last outcome alone
  EXPECT_EQ(Resource()[1], "Integração com pendências");
  EXPECT_NE(Resource()[0], "01/01/2030 00:00:00");
}

TEST_F(WebhooksConnTest, LogSurvivesTheCallersRollbackAndCommitsNothingOfTheCaller) {
  Database1->StartTransaction();
  Database1->Execute("UPDATE KOVRA_MAT.INTEGRACAO_API SET URL = 'http://mudado' WHERE ID_INTEGRACAO_API = 2");
  EXPECT_EQ(Request("N"), "OK");
  Database1->Rollback();
  EXPECT_EQ(Log().size(), 1u);
  EXPECT_EQ(Rows("SELECT url FROM kovra_mat.integracao_api WHERE id_integracao_api = 2")[0][0], QString());
}

TEST_F(WebhooksConnTest, MissingAddressAnswersTheErrorObjectWithoutRequestOrLog) {
  RegisterApi(QString(), "demo", "demo");
  // A missing address is answered, not raised, even under "N".
  EXPECT_EQ(Request("N"), R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
  EXPECT_TRUE(fake.Server().Requests().empty());
  EXPECT_TRUE(Log().empty());
}

TEST_F(WebhooksConnTest, LettersWithoutARequestSendNothingAndFailOutOfShape) {
  // Nothing is sent for "G", yet under "N" a reply is still read; there is none, so the exchange
  // raises after logging the row as CONSULTA.
  EXPECT_THROW(Request("N", nullptr, "1001", "G"), Exception);
  EXPECT_TRUE(fake.Server().Requests().empty());
  EXPECT_EQ(Log().at(0)[1], "CONSULTA");
}

TEST_F(WebhooksConnTest, RegistryLookUps) {
  testDb.Exec("INSERT INTO kovra_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
              "stored_procedure) VALUES (3, 1, 'Estoque', 'api/v2/estoque')");
  std::unique_ptr<TConexao> conexao(CreateForm<TConexao>(nullptr));
  // Letter case is ignored in both the API's and the resource's name.
  EXPECT_TRUE(conexao->RecursoHabilitado("albironwebhooks", "RECLASSIFICACAO"));
  EXPECT_TRUE(conexao->RecursoHabilitado("Webhooks", "Estoque"));  // the API's name contains it
  EXPECT_FALSE(conexao->RecursoHabilitado("AlbironWebhooks", "Saldo"));
  EXPECT_FALSE(conexao->RecursoHabilitado("AlbironEstoque", "Saldo"));  // registered without an address
  EXPECT_EQ(conexao->RetornaNomeServico("AlbironWebhooks", "Estoque"), "api/v2/estoque");
  // Without a stored_procedure to use, the resource's own name is the service.
  EXPECT_EQ(conexao->RetornaNomeServico("AlbironEstoque", "Saldo"), "Saldo");
  EXPECT_EQ(TConexao::RetornaOperacao("D"), "delete");
  EXPECT_EQ(TConexao::RetornaOperacao("I"), "insert");
  EXPECT_EQ(TConexao::RetornaOperacao(""), "update");
}

}  // namespace
