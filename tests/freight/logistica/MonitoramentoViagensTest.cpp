// The trip-monitoring screen against the route-release stand-in: its provider checks, the
// request frame (registry, token cache, integration log, status messages) and the route
// release from confirmation to reversal, as the clerk sees it in the log panel and the grid.
#include "FakeRouteRelease.h"
#include "KitConfig.h"
#include "SysUtils.h"
#include "TelaMonitoramento.h"

#include <Dialogs.h>
#include <Forms.h>

#include <QDir>

namespace {

// Both ids are also woven into other rows: the resources get kApiViagens * 10 plus their position,
// so 97010 onwards, and several SQL texts below spell out 97001 instead of using the constant.
// Change a value here and those literals must follow.
constexpr int kApiViagens = 9701, kRomaneioViagens = 97001;
const QString kSenhaViagens = "uuid-secreto-9701";

class MonitoramentoViagens : public TelaMonitoramento {
protected:
  MonitoramentoViagens() : TelaMonitoramento(kApiViagens, kRomaneioViagens) {}
  void SetUp() override {
    ModuleDatabase::SetUp();
    // TempoLimite is static, so the value outlives the test. It is kept below the 3000 that the
    // failure tests hand to ScriptFailure.
    TF_IntegracaoMonitoramentoViagens::TempoLimite = 1500;
    fake.AddAccount("OP9701", "usuario.9701", kSenhaViagens);
    fake.AddRoute("RT 9701/A", {"POI-1", "POI-2"});
    // The URL and the password go in through one two-argument arg call, which replaces both in a
    // single pass, so a percent sign inside the URL is not taken for a placeholder.
    testDb.Exec(QString("INSERT INTO kovra_mat.integracao_api (id_integracao_api, nome, url, dominio, usuario, senha) "
                        "VALUES (%1, 'Pathfind', %2, 'OP9701', 'usuario.9701', %3)")
                    .arg(kApiViagens)
                    .arg(QuotedStr(fake.URL()), QuotedStr(kSenhaViagens)));
    // Each entry is a resource name and its path, parted by a bar. Authenticate must stay first:
    // the token-age test finds its row as kApiViagens * 10. Three names share the release path, so
    // the name, not the path, tells the log rows apart.
    const QStringList recursos{"Authenticate|/auth/token", "confirmarCarregamento|/loading/confirm",
                               "consultarliberacaoViagem|/routes/:idRoute/release",
                               "liberarViagem|/routes/:idRoute/release",
                               "consultaliberacaoViagem|/routes/:idRoute/release",
                               "reverterliberacaoViagem|/routes/:idRoute/revert", "obterRotas|/rotas"};
    // For i = 1 the row gets id 97011, name confirmarCarregamento and path /loading/confirm. The
    // path is stored in the stored_procedure column.
    for (int i = 0; i < recursos.size(); ++i)
      testDb.Exec(QString("INSERT INTO kovra_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                          "nome_recurso, stored_procedure) VALUES (%1, %2, %3, %4)")
                      .arg(kApiViagens * 10 + i)
                      .arg(kApiViagens)
                      .arg(QuotedStr(recursos[i].section('|', 0, 0)), QuotedStr(recursos[i].section('|', 1))));
    Layout("'P'");
    // The plate is stored with a blank on purpose: the first test expects the screen to show it as
    // ABC1D23.
    testDb.Exec("INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa) "
                "VALUES (97001, 'CAMINHAO BAU', 'ABC 1D23')");
    testDb.Exec("INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome) VALUES (97001, 'JOAO MOTORISTA')");
    testDb.Exec(QString("INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, "
                        "codigo_motorista) VALUES (%1, 1, 97001, 97001)")
                    .arg(kRomaneioViagens));
    // Two orders on one route with different points, so the confirmation has to group them into a
    // single route object holding both points.
    Pedido(970011, "'RT 9701/A'", "'POI-1'");
    Pedido(970012, "'RT 9701/A'", "'POI-2'");
  }
  void TearDown() override {
    // Puts the static limit back, otherwise later tests in the same process would run with the
    // short one.
    TF_IntegracaoMonitoramentoViagens::TempoLimite = 30000;
    ModuleDatabase::TearDown();
  }

  // The letter is pasted into the SQL as it stands, so callers bring their own quotes, as in 'P',
  // or pass NULL. The API id is written whatever the letter is.
  void Layout(const QString &letra) {
    testDb.Exec(QString("UPDATE kovra_ven.parametros SET layout_integracao = %1, id_api_carga_pathfind = %2, "
                        "utiliza_monitoramento_viagem = 1 WHERE codigo_empresa = 1")
                    .arg(letra)
                    .arg(kApiViagens));
  }
  // Route and point are SQL fragments too: a quoted text or the bare word NULL, which is how the
  // refusal test makes an incomplete order.
  void Pedido(int numero, const QString &rota, const QString &poi) {
    testDb.Exec(QString("INSERT INTO kovra_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, "
                        "rota_monitoramento_id, rota_monitoramento_poi) VALUES (%1, %2, 1, %3, %4)")
                    .arg(numero)
                    .arg(kRomaneioViagens)
                    .arg(rota, poi));
  }
  // Writes the state directly, without going through the screen, so a test can start in the middle
  // of the process. The argument is an SQL fragment, quotes included.
  void Estado(const QString &estado) {
    testDb.Exec(QString("UPDATE kovra_ven.romaneio SET status_monitoramento = %1 WHERE sequencial_romaneio = %2")
                    .arg(estado)
                    .arg(kRomaneioViagens));
  }
  // The setter above hides the base class's Estado, so the reader has to be called with its class
  // name.
  QString EstadoGravado() { return TelaMonitoramento::Estado(); }
  // identificador, situacao, json_envio, json_retorno, resolve_integracao, resource: oldest first.
  std::vector<QStringList> Log() {
    return LogRows("l.identificador, l.situacao, l.json_envio, l.json_retorno, l.resolve_integracao, r.nome_recurso");
  }
  // The requests the stand-in took, as "METHOD path".
  QStringList Pedidos() {
    QStringList feitos;
    for (const FakeRequest &r : fake.Requests()) feitos << r.Method + ' ' + r.Path;
    return feitos;
  }

  FakeRouteRelease fake;
};

// Follows the stored state through the whole cycle: 2 after the send, still 2 while the provider
// has not decided, 3 once the release is granted and 0 after the reversal.
TEST_F(MonitoramentoViagens, RouteIsConfirmedReleasedQueriedAndRevertedWithOneCachedToken) {
  auto tela = Tela();
  EXPECT_EQ(tela->Caption(), "Integração Monioramento de Viagem - PathFind");
  EXPECT_EQ(tela->dbPlaca->Text(), "ABC1D23");
  EXPECT_EQ(tela->dbCodTransportador->DataField(), "CODIGO_MOTORISTA");

  tela->btn_EnviaClick(nullptr);
  EXPECT_EQ(EstadoGravado(), "2") << Linhas(*tela).join('\n').toStdString();
  EXPECT_EQ(fake.RouteState("RT 9701/A"), "requested");
  EXPECT_TRUE(Linhas(*tela).contains("Carregamento de Pedidos confirmado"));
  // Request 0 is the token call, request 1 the confirmation and request 2 the release.
  const FakeRequest confirmacao = fake.Requests()[1];
  EXPECT_EQ(QString::fromUtf8(confirmacao.Body), R"([{"idRoute":"RT 9701/A","pois":["POI-1","POI-2"]}])");
  // the route id, blank and slash included, reaches the provider whole
  EXPECT_EQ(Pedidos().last(), "POST /pathfind/api/v1/routes/RT 9701/A/release");

  tela->btnCorrigeClick(nullptr);  // first query: still pending
  EXPECT_EQ(EstadoGravado(), "2");
  EXPECT_EQ(Linhas(*tela).last(), "Processo de Liberação Viagem pendente no Pathfind");
  fake.Grant("RT 9701/A");
  tela->btnCorrigeClick(nullptr);
  EXPECT_EQ(EstadoGravado(), "3");
  EXPECT_EQ(Linhas(*tela).last(), "Processo de Liberação de Viagem Concluído");

  Cancela(*tela);
  EXPECT_EQ(EstadoGravado(), "0");
  EXPECT_EQ(Linhas(*tela).last(), "Liberação de Viagem Cancelada");
  // The send, both queries and the reversal all ran on the token fetched at the start.
  EXPECT_EQ(fake.TokensIssued(), 1);

  QStringList rotulos;
  for (const QStringList &row : Log()) {
    rotulos << row[0];
    EXPECT_EQ(row[1], "Integração Concluida");
    EXPECT_EQ(row[4], "0");
    // neither the password nor the token reaches the log
    EXPECT_FALSE(row.join('|').contains(kSenhaViagens)) << row.join('|').toStdString();
  }
  // Five rows for the whole cycle: the query that found the release still pending left no row of
  // its own.
  EXPECT_EQ(rotulos, (QStringList{"Atualização Token INCLUSÃO", "Confirmação de Careregamento Concluído INCLUSÃO",
                                  "Liberação de Viagem Concluído INCLUSÃO",
                                  "Processo de Liberação de Viagem Concluído INCLUSÃO",
                                  "Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO"}));
  // Drops the seven characters of "Bearer " to leave the bare token.
  const QString token = confirmacao.Header("Authorization").mid(7);
  // An empty text is contained in every string, so without this stop the search below would fail
  // on each row for the wrong reason.
  ASSERT_FALSE(token.isEmpty());
  for (const QStringList &row : Log()) EXPECT_FALSE(row.join('|').contains(token));
  EXPECT_TRUE(Log()[0][2].contains("\"uuid\":\"********\"")) << Log()[0][2].toStdString();
  // the stored token is the registry's secret, not a clear column
  EXPECT_NE(Rows(QString("SELECT token FROM kovra_mat.integracao_api WHERE id_integracao_api = %1").arg(kApiViagens))[0][0],
            token);
}

TEST_F(MonitoramentoViagens, RefusedStatesShowTheirLineAndSendNothing) {
  // Each case pairs a stored state, as an SQL literal, with an action it does not allow. For
  // example, state 2 refuses both Cancela and Envia and leaves only Resolve.
  const struct {
    const char *estado, *acao, *linha;
  } casos[] = {
      {"NULL", "Resolve", "Atenção, viagem não enviada, utilize o botão Envia"},
      {"'0'", "Cancela", "Atenção viagem não liberada!"},
      {"'2'", "Cancela", "Atenção viagem não liberada!"},
      {"'2'", "Envia", "Viagem em Liberação, utilize a opção Resolve"},
      {"'3'", "Envia", "Viagem Liberada"},
      {"'3'", "Resolve", "Viagem Liberada"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(std::string(c.estado) + " " + c.acao);
    Estado(c.estado);
    // A new screen for each case, so the panel can be compared with exactly one line.
    auto tela = Tela();
    if (QString(c.acao) == "Envia") tela->btn_EnviaClick(nullptr);
    if (QString(c.acao) == "Resolve") tela->btnCorrigeClick(nullptr);
    if (QString(c.acao) == "Cancela") Cancela(*tela);
    EXPECT_EQ(Linhas(*tela), QStringList{c.linha});
    EXPECT_EQ(tela->memoRetorno->LineColor(0), clRed);
  }
  EXPECT_TRUE(fake.Requests().empty());
  EXPECT_TRUE(Log().empty());
}

TEST_F(MonitoramentoViagens, OrdersWithoutRouteOrPointAreRefusedBeforeAnyRequest) {
  // This order lacks both route and point, and the panel names only the route id, so that check
  // comes first. The two complete orders beside it do not save the send: one incomplete order
  // stops the whole load list.
  Pedido(970013, "NULL", "NULL");
  {
    // The block ends this screen's life before the orders are changed for the second half.
    auto tela = Tela();
    tela->btn_EnviaClick(nullptr);
    EXPECT_EQ(Linhas(*tela), QStringList{"Atenção, pedido 970013 não possui id de monitoramento informado "});
  }
  // Now all three orders have a route and none has a point. The message names just one of them,
  // 970011.
  testDb.Exec("UPDATE kovra_ven.pedido SET rota_monitoramento_id = 'RT 9701/A', rota_monitoramento_poi = NULL "
              "WHERE sequencial_romaneio = 97001");
  auto tela = Tela();
  tela->btn_EnviaClick(nullptr);
  EXPECT_EQ(Linhas(*tela), QStringList{"Atenção, pedido 970011 não possui poi de monitoramento informado "});
  EXPECT_TRUE(tela->Q_ValidaRotaMonitoramentoPOI->IsEmpty());
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(MonitoramentoViagens, ALoadListWithoutOrdersIsRefusedBeforeAnyRequest) {
  // The vehicle stays on the load list, so the refusal comes from the missing orders alone.
  testDb.Exec("DELETE FROM kovra_ven.pedido WHERE sequencial_romaneio = 97001");
  auto tela = Tela();
  tela->btn_EnviaClick(nullptr);
  // Resolve meets the same check as Envia, hence the same line twice.
  tela->btnCorrigeClick(nullptr);
  const QString linha =
      "Atenção, o romaneio 97001 não tem veículo ou pedidos: informe-os antes de integrar o monitoramento.";
  EXPECT_EQ(Linhas(*tela), (QStringList{linha, linha}));
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(MonitoramentoViagens, ACompanyWithoutAMonitoringLayoutEndsAtAuthentication) {
  // NULL stands for no layout and R for one that is not the monitoring layout; both must end the
  // same way.
  for (const QString letra : {"NULL", "'R'"}) {
    SCOPED_TRACE(letra.toStdString());
    Layout(letra);
    auto tela = Tela();
    EXPECT_EQ(tela->Caption(), "Integração Monioramento de Viagem");
    // Layout still stored 9701 as the API id, so the 0 results from the letter. The third panel
    // line below shows the consequence: the resource is looked up in API 0.
    EXPECT_EQ(tela->vIdApi, 0);
    tela->btn_EnviaClick(nullptr);
    EXPECT_EQ(Linhas(*tela), (QStringList{"Executando Autenticação",
                                          "Atenção, recurso login não parametrizado no Console de Integração",
                                          "Atenção, recurso Authenticate não parametrizado na API 0, verifique no "
                                          "console de Integração.",
                                          ""}));
    // (the last, the send's failure line after the silent abort, is empty)
  }
  EXPECT_TRUE(fake.Requests().empty());
  EXPECT_TRUE(Log().empty());
}

TEST_F(MonitoramentoViagens, CachedTokenServesFor120MinutesAfterTheLastTokenCall) {
  // The two ages sit on either side of the limit: 119 minutes is 7140 seconds and 121 is 7260,
  // against 7200. The order matters as well: the first pass fails and leaves state 0, while the
  // second ends in state 2, from which another send would be refused.
  for (const int minutos : {119, 121}) {
    SCOPED_TRACE(minutos);
    testDb.Exec(QString("UPDATE kovra_mat.integracao_api SET token = 'token-antigo' WHERE id_integracao_api = %1")
                    .arg(kApiViagens));
    // The token's age is read from the pointer of the Authenticate resource, id 97010, kept as
    // text in day-first format.
    testDb.Exec(QString("UPDATE kovra_mat.integracao_recurso SET ponteiro_integracao = %1 "
                        "WHERE id_integracao_recurso = %2")
                    .arg(QuotedStr(CurrentDateTime().addSecs(-60 * minutos).toString("dd/MM/yyyy HH:mm:ss")))
                    .arg(kApiViagens * 10));
    const size_t antes = fake.Requests().size();
    auto tela = Tela();
    tela->btn_EnviaClick(nullptr);
    const FakeRequest primeiro = fake.Requests()[antes];
    if (minutos == 119) {
      EXPECT_EQ(primeiro.Path, "/pathfind/api/v1/loading/confirm");
      EXPECT_EQ(primeiro.Header("Authorization"), "Bearer token-antigo");
      // the stand-in does not know that token: the send fails as unauthorised
      EXPECT_EQ(Linhas(*tela).last(), "Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
      EXPECT_EQ(EstadoGravado(), "0");
    } else {
      EXPECT_EQ(primeiro.Path, "/pathfind/api/v1/auth/token");
      EXPECT_EQ(EstadoGravado(), "2");
    }
  }
}

TEST_F(MonitoramentoViagens, AFailedTokenRequestStopsTheActionWithItsOwnRow) {
  testDb.Exec(QString("UPDATE kovra_mat.integracao_api SET senha = 'errada' WHERE id_integracao_api = %1").arg(kApiViagens));
  auto tela = Tela();
  tela->btn_EnviaClick(nullptr);
  // The token call is the only request: the confirmation is not attempted without a token.
  EXPECT_EQ(Pedidos(), QStringList{"POST /pathfind/api/v1/auth/token"});
  EXPECT_TRUE(Linhas(*tela).contains(R"(Erro ao executar {"message":"Invalid credentials"})"))
      << Linhas(*tela).join('\n').toStdString();
  const auto log = Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0][0], "Atualização Token Falha INCLUSÃO");
  EXPECT_EQ(log[0][1], "Integração Pendente (Falha)");
  EXPECT_EQ(log[0][4], "1");
  // The password stays out of the row even when it is a wrong one and the call has failed.
  EXPECT_FALSE(log[0][2].contains("errada"));
  EXPECT_EQ(EstadoGravado(), "0");
}

TEST_F(MonitoramentoViagens, AProviderFailureWritesTheActionsRowAndNoState) {
  // An empty line is an expected value, not a gap: a server error or a timeout gives the clerk no
  // message of its own, while the log row still tells the cases apart by their situation.
  const struct {
    FakeRouteRelease::Falha falha;
    const char *linha;     // the last line of the panel
    const char *situacao;  // of the failure row
  } casos[] = {
      {FakeRouteRelease::Erro500, "", "Integração Pendente (Servidor)"},
      {FakeRouteRelease::NaoEncontrado, "Falha de Comunicação, verifique a URL no Cadastro de API",
       "Integração Pendente (Cliente)"},
      {FakeRouteRelease::TempoEsgotado, "", "ERRO DESCONHECIDO"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.linha);
    // Clears the previous pass's rows, so the row checked at the end can only come from this pass.
    testDb.Exec("DELETE FROM kovra_mat.integracao_log");
    auto tela = Tela();
    tela->Autenticacao(kApiViagens, "Authenticate");  // the token first, so that the failure hits the confirmation
    fake.ScriptFailure(c.falha, 3000);
    tela->btn_EnviaClick(nullptr);
    EXPECT_EQ(Linhas(*tela).last(), c.linha);
    EXPECT_EQ(Linhas(*tela).filter("Atenção! Falha na Confirmação do Carregamento de Pedidos - ").size(), 1);
    const auto log = Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back()[0], "Confirmação de Careregamento Pendente INCLUSÃO");
    EXPECT_EQ(log.back()[1], c.situacao);
    // The failed row keeps the body that was sent, the same JSON as in a successful confirmation.
    EXPECT_EQ(log.back()[2], R"([{"idRoute":"RT 9701/A","pois":["POI-1","POI-2"]}])");
    EXPECT_EQ(log.back()[5], "confirmarCarregamento");
    // The state must still be 0 here, also because the next pass sends the same load list again.
    EXPECT_EQ(EstadoGravado(), "0");
  }
}

TEST_F(MonitoramentoViagens, TheReleaseQueryNeedsASuccessfulDone) {
  auto tela = Tela();
  tela->btn_EnviaClick(nullptr);
  ASSERT_EQ(EstadoGravado(), "2");
  // The provider has already released the route, so only the failed answers can keep the screen at
  // state 2 in the loop.
  fake.Grant("RT 9701/A");
  for (const auto falha : {FakeRouteRelease::Erro500ComResposta, FakeRouteRelease::JsonTruncado,
                           FakeRouteRelease::Erro500, FakeRouteRelease::TempoEsgotado}) {
    SCOPED_TRACE(int(falha));
    fake.ScriptFailure(falha, 3000);
    tela->btnCorrigeClick(nullptr);
    EXPECT_EQ(EstadoGravado(), "2");
    // the resolve action logs the silent abort as such, in black, under the current resource
    EXPECT_EQ(Linhas(*tela).last(), "Operation aborted");
    EXPECT_EQ(Log().back()[0], "Processo de Liberação de Viagem Pendente INCLUSÃO");
    EXPECT_EQ(Log().back()[5], "consultaliberacaoViagem");
    // The query is logged by its address. Blank and slash are escaped as %20 and %2F, which keeps
    // the route id a single path segment.
    EXPECT_EQ(Log().back()[2], "Apenas url: " + fake.URL() + "/routes/RT%209701%2FA/release");
  }
  // A scripted failure is used up by the request it hits, so this plain query gets the real answer
  // and moves the state on.
  tela->btnCorrigeClick(nullptr);
  EXPECT_EQ(EstadoGravado(), "3");
}

TEST_F(MonitoramentoViagens, AReversalRefusedByTheProviderChangesNothing) {
  Estado("'3'");
  auto tela = Tela();
  Cancela(*tela);
  EXPECT_EQ(Linhas(*tela).last(),
            R"(statuscode: 400 error: {"message":"Route RT 9701/A is not released","status":"ERROR"})");
  EXPECT_EQ(EstadoGravado(), "3");
}

TEST_F(MonitoramentoViagens, LogWriterStatusesOperationWordsAndTheRouteWindowPointer) {
  auto tela = Tela();
  // The label is the identifier followed by the operation's word: 0 INCLUSÃO, 2 CONSULTA, 3
  // EXCLUSÃO, 4 PATCH. Operation 7 has no word and adds nothing, and an empty identifier leaves no
  // leading blank. Of these statuses only 204 counts as concluded and gets resolve 0. OBTERROTAS
  // is registered as obterRotas, so the lookup ignores case.
  const struct {
    int status, operacao;
    const char *identificador, *recurso, *rotulo, *situacao, *resolve;
  } casos[] = {
      {415, 0, "Envio", "confirmarCarregamento", "Envio INCLUSÃO", "ERRO DESCONHECIDO", "1"},
      {999, 2, "", "confirmarCarregamento", "CONSULTA", "Integração Pendente (Falha)", "1"},
      {204, 4, "Parcial", "confirmarCarregamento", "Parcial PATCH", "Integração Concluida", "0"},
      {302, 7, "Sem palavra", "confirmarCarregamento", "Sem palavra", "Integração Pendente (Cliente)", "1"},
      {503, 3, "Rotas", "OBTERROTAS", "Rotas EXCLUSÃO", "Integração Pendente (Servidor)", "1"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.rotulo);
    tela->GravaLogIntegracao(c.recurso, c.operacao, c.identificador, "r", "e", "97001", c.status, kApiViagens);
    const QStringList row = Log().back();
    EXPECT_EQ(row[0], c.rotulo);
    EXPECT_EQ(row[1], c.situacao);
    EXPECT_EQ(row[4], c.resolve);
  }
  // Of the two resources logged above, only confirmarCarregamento got a pointer; the row for
  // obterRotas was written without moving one.
  const auto ponteiros = Rows(QString("SELECT nome_recurso, ponteiro_integracao FROM kovra_mat.integracao_recurso "
                                      "WHERE id_integracao_api = %1 AND ponteiro_integracao IS NOT NULL")
                                  .arg(kApiViagens));
  ASSERT_EQ(ponteiros.size(), 1u);
  EXPECT_EQ(ponteiros[0][0], "confirmarCarregamento");
  // a resource the registry does not hold leaves no row
  const size_t antes = Log().size();
  tela->GravaLogIntegracao("inexistente", 0, "x", "r", "e", "97001", 200, kApiViagens);
  EXPECT_EQ(Log().size(), antes);
}

TEST(MonitoramentoViagensJson, FieldReaderSearchesDepthFirstThroughFirstArrayElements) {
  // The nested id 7 wins over the later 9, yet an empty array ends the search with nothing instead
  // of going on to the 9. An empty text does not count as found, so codigo is taken from b. Keys
  // match without regard to case or surrounding blanks, accented letters come back as a question
  // mark, and a top-level array or broken JSON gives an empty result.
  const struct {
    const char *json, *campo, *valor;
  } casos[] = {
      {R"({"data":[{"id":"7"}],"id":"9"})", "id", "7"},
      {R"({"data":[],"id":"9"})", "id", ""},
      {R"({" ID ":"5"})", "id", "5"},
      {R"({"nome":"São"})", "nome", "S?o"},
      {R"({"a":{"codigo":12},"codigo":3})", "codigo", "12"},
      {R"({"valor":0.1})", "valor", "0.1"},
      {R"({"valor":1234.56})", "valor", "1234.56"},
      {R"({"codigo":"","b":{"codigo":true}})", "codigo", "true"},
      {R"([{"id":"1"}])", "id", ""},
      {R"({"id":)", "id", ""},
  };
  for (const auto &c : casos)
    EXPECT_EQ(TF_IntegracaoMonitoramentoViagens::getCamposJsonString(QString::fromUtf8(c.json), c.campo),
              QString::fromUtf8(c.valor))
        << c.json;
}

TEST(MonitoramentoViagensJson, HttpClientErrorsBecomeTheClerksMessages) {
  const struct {
    int status;
    const char *mensagem;
  } casos[] = {{400, "Falha de Comunicação, verifique a URL no Cadastro de API"},
               {404, "Falha de Comunicação, verifique a URL no Cadastro de API"},
               {401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API"},
               {403, "Falha de Comunicação, verifique as regras de Acesso a Internet"},
               {422, "Falha de Comunicação"},
               {500, ""},
               {200, ""}};
  for (const auto &c : casos) {
    // Stays empty when nothing is thrown, which is how the 500 and 200 cases pass.
    QString mensagem;
    try {
      TF_IntegracaoMonitoramentoViagens::TrataFalhaHttp(c.status);
    } catch (const Exception &e) {
      mensagem = e.Message();
    }
    EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem)) << c.status;
  }
}

// While a document manager drives the screen, its lines go to the manager's log, and the
// actions stay disabled until the action ends.
TEST_F(MonitoramentoViagens, LinesGoToTheManagersLogWhileItIsVisible) {
  // Stands in for the document manager. It collects the lines and, at each one, looks whether the
  // send button is enabled; habilitado stays true once that has been seen.
  struct Gerenciador : TLogGerenciadorViagem {
    TF_IntegracaoMonitoramentoViagens *tela = nullptr;
    QStringList linhas;
    bool habilitado = false;
    bool LogVisivel() const override { return true; }
    void exibirLog(const QString &texto, TColor) override {
      linhas << texto;
      habilitado = habilitado || tela->btn_Envia->Enabled();
    }
  } gerenciador;
  LogGerenciadorViagem = &gerenciador;
  auto tela = Tela();
  // exibirLog follows this pointer, so it has to be set before the click produces the first line.
  gerenciador.tela = tela.get();
  tela->btn_EnviaClick(nullptr);
  // The global points at a local object and must be cleared before the test returns, or later
  // screens would write to a dead one.
  LogGerenciadorViagem = nullptr;
  EXPECT_TRUE(gerenciador.linhas.contains("Carregamento de Pedidos confirmado"));
  EXPECT_FALSE(gerenciador.habilitado);
  EXPECT_TRUE(tela->btn_Envia->Enabled());
  EXPECT_TRUE(Linhas(*tela).isEmpty());
}

TEST_F(MonitoramentoViagens, ScreenAfterAFailedSend) {
  // Scripted before any token exists, so the failure hits the authentication, the first request of
  // the send.
  fake.ScriptFailure(FakeRouteRelease::NaoEncontrado);
  auto tela = Tela();
  tela->btn_EnviaClick(nullptr);
  const QString pasta = QDir(KOVRA_BUILD_BIN_DIR "/../screens").absolutePath();
  // Saving a picture does not create missing folders, so the directory has to exist first.
  QDir().mkpath(pasta);
  // A fixed size keeps the picture's dimensions the same from run to run.
  tela->Widget()->resize(809, 468);
  EXPECT_TRUE(tela->Widget()->grab().save(pasta + "/monitoramento-pathfind-falha.png"));
}

}  // namespace

namespace {

// The SMP key splits at its first slash into number and year; each SOAP request the screen
// sends is kept in its hidden request memo.
TEST_F(MonitoramentoViagens, SmpKeySplitsAtItsFirstSlashAndSoapRequestsAreKept) {
  // Only the first slash splits, so 4711/2026/B gives year 2026/B. A key without a slash leaves
  // the number empty and goes whole into the year.
  const struct {
    const char *chave, *numero, *ano;
  } casos[] = {{"'4711/2026'", "4711", "2026"}, {"'4711/2026/B'", "4711", "2026/B"}, {"'4711'", "", "4711"},
               {"NULL", "", ""}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.chave);
    testDb.Exec(QString("UPDATE kovra_ven.romaneio SET id_integracao_apisul = %1 WHERE sequencial_romaneio = %2")
                    .arg(c.chave)
                    .arg(kRomaneioViagens));
    auto tela = Tela();
    // The validation is called directly here, so the test names the action that a click would
    // otherwise stand for.
    tela->actionButton = "Envia";
    tela->ValidaParametrizacao(kApiViagens, "P");
    // A missing number must be null in the dataset, not merely an empty text; AsString alone would
    // not show the difference.
    EXPECT_EQ(tela->Q_ValidaStatusRomaneio->FieldByName("NUMEROSMP")->IsNull(), QString(c.numero).isEmpty());
    EXPECT_EQ(tela->Q_ValidaStatusRomaneio->FieldByName("NUMEROSMP")->AsString(), c.numero);
    EXPECT_EQ(tela->Q_ValidaStatusRomaneio->FieldByName("ANOSMP")->AsString(), c.ano);
  }
  auto tela = Tela();
  QByteArray pedido = "<soap:Envelope><soap:Body><consultarSMP/></soap:Body></soap:Envelope>";
  // Fires the event by hand, so the memo is filled without any SOAP call being made.
  tela->HTTPRIO->OnBeforeExecute("consultarSMP", pedido);
  // The memo's text may end in a line break, which the trim removes before the comparison.
  EXPECT_EQ(tela->mmRequest->Lines()->Text().trimmed(), QString::fromUtf8(pedido));
  EXPECT_FALSE(tela->mmRequest->Visible());
}

}  // namespace
