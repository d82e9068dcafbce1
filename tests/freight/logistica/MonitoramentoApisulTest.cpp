// The cargo-risk SMP of company 82's demo load lists, sent, looked up and cancelled from the
// trip-monitoring screen against the cargo-risk stand-in: what goes on the wire, what the
// clerk reads, what the load list and the integration log keep.
#include "ApisulLogProd.h"
#include "FakeCargoRisk.h"
#include "TelaMonitoramento.h"

#include <QDate>

#include <pugixml.hpp>

using namespace ApisulLogProd;

namespace {

// Drives the monitoring screen's send, look-up and cancel handlers against a fake SOAP service and
// checks the screen's lines, the requests the fake recorded, the load list's row and the log rows.
// The XML helpers reduce prefixes and namespaces to short names, so a request can be compared with
// plain string lists. The fixture points the service address at its own fake and seeds one
// approved SMP before a test's first click. Tests that click more than once build a new screen for
// each click, while the database and the fake carry their state over, so later steps count
// requests and rows on top of earlier ones.
constexpr int kApi = 172000, kEmpresa = 82;
const QString kModelo = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo";

// An element as "namespace|local name"; its children the same way, in document order.
QString Nome(pugi::xml_node n) {
  // The prefix decides which declaration to look for: "a:Placa" needs xmlns:a, while an unprefixed
  // "Placa" needs the default xmlns.
  const QString nome = QString::fromUtf8(n.name());
  const QByteArray atributo = nome.contains(':') ? ("xmlns:" + nome.section(':', 0, 0)).toUtf8() : QByteArray("xmlns");
  QString ns;
  // Climbs from the element itself towards the root and stops at the nearest non-empty
  // declaration, as XML scoping demands; the prefix is often declared on an ancestor.
  for (pugi::xml_node p = n; p && p.type() == pugi::node_element && ns.isEmpty(); p = p.parent())
    ns = QString::fromUtf8(p.attribute(atributo.constData()).value());
  if (ns.endsWith('/')) ns.chop(1);
  return ns.section('/', -1) + "|" + nome.section(':', -1);
}
// Gives local names in document order, so comparing the result with a list checks presence, order
// and the absence of extra members in one go.
QStringList Filhos(pugi::xml_node n) {
  QStringList nomes;
  for (pugi::xml_node c : n.children())
    if (c.type() == pugi::node_element) nomes << Nome(c).section('|', 1);
  return nomes;
}
// Returns the first match, or a null node when there is none. pugixml lets calls on a null node
// yield further null nodes or empty text, so lookups can be chained without a test at each step.
pugi::xml_node Filho(pugi::xml_node n, const QString &local) {
  for (pugi::xml_node c : n.children())
    if (c.type() == pugi::node_element && Nome(c).section('|', 1) == local) return c;
  return {};
}
// An absent element and an empty one both read as empty text here; use Filho or Filhos where the
// difference matters.
QString Texto(pugi::xml_node n, const QString &local) { return QString::fromUtf8(Filho(n, local).text().get()); }
// Skips text and comment nodes, so whitespace between tags does not shift the indexes the tests
// use.
std::vector<pugi::xml_node> Elementos(pugi::xml_node n) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node c : n.children())
    if (c.type() == pugi::node_element) out.push_back(c);
  return out;
}

class MonitoramentoApisul : public TelaMonitoramento {
protected:
  MonitoramentoApisul() : TelaMonitoramento(kApi, 172001, kEmpresa) {}
  void SetUp() override {
    // The base set-up runs first; the address and the seeded SMP are this fixture's additions to
    // it.
    TelaMonitoramento::SetUp();
    DefineEnderecoSMP(fake.URL());
    // An SMP key is number/year, such as 5001/ followed by this year. The year comes from
    // CurrentDate, the same source the expected start date uses.
    ano = CurrentDate().year();
    // This is the SMP that load list 172002 refers to in the look-up and cancel tests.
    fake.Seed(172002, ano, "Aprovada");
  }
  void TearDown() override {
    // fake is a member and is destroyed after TearDown, so its URL is dropped before that.
    DefineEnderecoSMP({});
    TelaMonitoramento::TearDown();
  }
  // The load list must exist, as the first row is taken unchecked. Comparing the result with
  // QString() accepts a null and an empty key alike, because Qt treats the two as equal.
  QString Chave(int r) {
    return Rows(QString("SELECT id_integracao_apisul FROM kovra_ven.romaneio WHERE sequencial_romaneio = %1").arg(r))[0][0];
  }
  // identificador, situacao, json_envio, mensagem_retorno: oldest first.
  std::vector<QStringList> Log() { return LogRows("l.identificador, l.situacao, l.json_envio, l.mensagem_retorno"); }
  // The InsereSMP requests the service took.
  std::vector<QByteArray> Envios() {
    // Filters by SOAPAction, with or without the quotes, so that look-ups and cancels do not enter
    // the count. The bodies are copied in the order the fake recorded them, which makes back() the
    // latest send.
    std::vector<QByteArray> envios;
    for (const FakeRequest &r : fake.Requests())
      if (r.Header("SOAPAction") == "\"http://tempuri.org/ISMP/InsereSMP\"" ||
          r.Header("SOAPAction") == "http://tempuri.org/ISMP/InsereSMP")
        envios.push_back(r.Body);
    return envios;
  }

  FakeCargoRisk fake;
  int ano = 0;
};

// Follows one send from the click to the screen, the stored key, the request and the log, then
// tries to send the same load list again. The size assertions before indexed access end the test
// rather than let it read past a short list.
TEST_F(MonitoramentoApisul, SendRegistersTheSMPOfTractorTrailersDriverAndPointsElementByElement) {
  auto tela = Tela(172001);
  tela->btn_EnviaClick(nullptr);
  const QStringList linhas = Linhas(*tela);
  EXPECT_EQ(linhas.first(), "Executando Autenticação");
  EXPECT_TRUE(linhas.contains("Enviando Romaneio:172001")) << linhas.join('|').toStdString();
  EXPECT_TRUE(linhas.contains(QString("Código: 1 - SMP 5001/%1 inserida com sucesso").arg(ano)));
  EXPECT_EQ(linhas.last(), "SMP Inserido");
  EXPECT_EQ(Chave(172001), QString("5001/%1").arg(ano));
  EXPECT_EQ(Estado(172001), "7");
  EXPECT_TRUE(tela->vViagemFaturada);  // the managers count it as sent
  EXPECT_EQ(fake.Status(5001, ano), "Em análise");

  ASSERT_EQ(Envios().size(), 1u);
  pugi::xml_document doc;
  // Envios() builds a new vector at each call; load_buffer copies the bytes, so the document does
  // not depend on that temporary.
  ASSERT_TRUE(doc.load_buffer(Envios()[0].constData(), size_t(Envios()[0].size())));
  const pugi::xml_node corpo = Filho(doc.document_element(), "Body");
  const pugi::xml_node chamada = Elementos(corpo).at(0);
  EXPECT_EQ(Nome(chamada), "tempuri.org|InsereSMP");
  EXPECT_EQ(Filhos(chamada), QStringList({"token", "smp"}));
  EXPECT_EQ(Nome(Filho(chamada, "token")), "tempuri.org|token");
  EXPECT_EQ(Texto(chamada, "token"), "172172");
  const pugi::xml_node smp = Filho(chamada, "smp");
  EXPECT_EQ(Nome(smp), "tempuri.org|smp");
  // The members are expected in alphabetical order, the default for .NET data contracts, so a new
  // member has to be inserted at its place and not appended.
  EXPECT_EQ(Filhos(smp), QStringList({"CNPJEmbarcador", "CNPJTransportadora", "DataInicioViagem", "IdTipoOperacao",
                                      "Motoristas", "Observacao", "Pontos", "Veiculos"}));
  // The smp element belongs to the service's namespace, but its members belong to the model's;
  // mixing the two up would fail here even with the right local names.
  for (pugi::xml_node m : Elementos(smp)) EXPECT_EQ(Nome(m).section('|', 0, 0), "ApisulLog.Integracao.Modelo");
  EXPECT_EQ(Texto(smp, "CNPJEmbarcador"), "17.207.272/0001-60");
  EXPECT_EQ(Texto(smp, "CNPJTransportadora"), "17.217.217/0001-50");
  EXPECT_EQ(Texto(smp, "DataInicioViagem"), CurrentDate().toString("yyyy-MM-dd") + "T06:00:00");
  EXPECT_EQ(Texto(smp, "IdTipoOperacao"), "7");
  EXPECT_EQ(Texto(smp, "Observacao"), "CARGA RESFRIADA");

  // A tractor and two trailers: only the tractor carries a tracker list, of one tracker.
  const auto veiculos = Elementos(Filho(smp, "Veiculos"));
  ASSERT_EQ(veiculos.size(), 3u);
  const QStringList membrosVeiculo{"Autonomo", "EmitenteCNPJ", "IdPerfil", "IdTipoClassificacao", "IdTipoFaturamento",
                                   "Placa", "TipoVeiculo"};
  QStringList comRastreador = membrosVeiculo;
  // Index 6 lies between Placa (5) and TipoVeiculo (6), which keeps the alphabetical order.
  comRastreador.insert(6, "Rastreadores");
  const char *placas[] = {"RVA1B72", "RVC2D72", "RVC3E72"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Nome(veiculos[i]), "ApisulLog.Integracao.Modelo|VeiculoModeloIntegracao");
    EXPECT_EQ(Filhos(veiculos[i]), i == 0 ? comRastreador : membrosVeiculo) << i;
    // Plates travel without separators: the next test writes the same three back as 'RVA-1B72',
    // 'RVC 2D72' and 'RVC-3E72'.
    EXPECT_EQ(Texto(veiculos[i], "Placa"), placas[i]);
    // The tractor goes out as classification 1 and both trailers as 2, although TipoVeiculo is the
    // same for all three.
    EXPECT_EQ(Texto(veiculos[i], "IdTipoClassificacao"), i == 0 ? "1" : "2");
    EXPECT_EQ(Texto(veiculos[i], "Autonomo"), "true");
    EXPECT_EQ(Texto(veiculos[i], "TipoVeiculo"), "CARRETA");
  }
  const auto rastreadores = Elementos(Filho(veiculos[0], "Rastreadores"));
  ASSERT_EQ(rastreadores.size(), 1u);
  EXPECT_EQ(Nome(rastreadores[0]), "ApisulLog.Integracao.Modelo|RastreadorModeloIntegracao");
  EXPECT_EQ(Filhos(rastreadores[0]), QStringList({"EmitenteCNPJ", "IdFabricante", "IdTipoComunicacao", "Numero"}));
  EXPECT_EQ(Texto(rastreadores[0], "Numero"), "SAT-172001");

  const auto motoristas = Elementos(Filho(smp, "Motoristas"));
  ASSERT_EQ(motoristas.size(), 1u);
  EXPECT_EQ(Filhos(motoristas[0]), QStringList({"IdTipoDocumento", "IdTipoMotorista", "Nome", "NumeroDocumento"}));
  EXPECT_EQ(Texto(motoristas[0], "NumeroDocumento"), "170.270.270-70");

  // The origin, then the destinations last loaded first; the one abroad stays out.
  const auto pontos = Elementos(Filho(smp, "Pontos"));
  ASSERT_EQ(pontos.size(), 3u);
  const QStringList membrosPonto{"Apelido", "CEP", "Cidade", "Endereco", "Estado", "IdTipoPontoSMP",
                                 "Identificador", "Pais", "TempoPermanencia"};
  QStringList comCargas = membrosPonto;
  // Index 2 puts Cargas after CEP and before Cidade. The order is by character code, where the
  // capital E of CEP comes before the small a of Cargas.
  comCargas.insert(2, "Cargas");
  // The origin is point type 1 and has no Cargas member at all, while a destination is type 2 and
  // has one.
  EXPECT_EQ(Filhos(pontos[0]), membrosPonto);
  EXPECT_EQ(Texto(pontos[0], "Identificador"), "82 - FRIGORIFICO RIO VERDE LTDA");
  EXPECT_EQ(Texto(pontos[0], "Endereco"), "RODOVIA BR-060 KM 172,1720");
  EXPECT_EQ(Texto(pontos[0], "IdTipoPontoSMP"), "1");
  EXPECT_EQ(Filhos(pontos[1]), comCargas);
  EXPECT_EQ(Texto(pontos[1], "Identificador"), "172003 - MERCADO PAO DOURADO LTDA");
  EXPECT_EQ(Texto(pontos[1], "CEP"), "70236530");
  EXPECT_EQ(Texto(pontos[2], "Identificador"), "172001 - ACOUGUE SAO JOAO DO CERRADO LTDA");
  EXPECT_EQ(Texto(pontos[2], "Endereco"), "AVENIDA PRESIDENTE VARGAS,1172");
  EXPECT_EQ(Texto(pontos[2], "Pais"), "BR");
  EXPECT_EQ(Texto(pontos[2], "IdTipoPontoSMP"), "2");
  const auto cargas = Elementos(Filho(pontos[2], "Cargas"));
  ASSERT_EQ(cargas.size(), 1u);
  EXPECT_EQ(Nome(cargas[0]), "ApisulLog.Integracao.Modelo|SMPPontoCargaModeloIntegracao");
  EXPECT_EQ(Filhos(cargas[0]), QStringList({"Projeto", "TipoCarga", "ValorCarga"}));
  // The amount is written with a decimal point, whatever the Portuguese texts around it might
  // suggest.
  EXPECT_EQ(Texto(cargas[0], "ValorCarga"), "1234.56");
  EXPECT_EQ(Texto(cargas[0], "Projeto"), "DEMAIS PERCURSOS");

  // One row, its envelope without the token.
  const auto log = Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0][0], "InsereSMP INCLUSÃO");
  EXPECT_EQ(log[0][1], "Integração Concluida");
  // The pattern starts at the end of the tag name, so it matches whichever prefix the token
  // element carries.
  EXPECT_TRUE(log[0][2].contains("token>********</")) << log[0][2].toStdString();
  // Searches the whole stored envelope for the value that line of the request did carry, so a copy
  // of the token elsewhere in it would also fail.
  EXPECT_FALSE(log[0][2].contains("172172"));
  EXPECT_TRUE(log[0][3].trimmed().endsWith("SMP Inserido")) << log[0][3].toStdString();

  // A second send finds the key.
  auto outra = Tela(172001);
  outra->btn_EnviaClick(nullptr);
  EXPECT_EQ(Linhas(*outra).last(), "Romaneio já possui SMP");
  // The count is still the one from the first send: the key is checked before any InsereSMP
  // request goes out.
  EXPECT_EQ(Envios().size(), 1u);
}

// What a load list lacks leaves its list out of the request; the service then says why.
TEST_F(MonitoramentoApisul, MissingDriverPlatesOrDestinationsLeaveTheirListsOut) {
  // One case: an optional UPDATE run before the send, the load list sent, the lists that must be
  // missing, the number of points still expected and the last line on the screen.
  struct Caso {
    const char *nome, *ajuste;
    int romaneio;
    QStringList ausentes;
    int pontos;
    QString linha;
  } casos[] = {
      {"sem motorista", "UPDATE kovra_ven.romaneio SET codigo_motorista = NULL WHERE sequencial_romaneio = 172001",
       172001, {"Motoristas"}, 3, "Código: 120 - Mensagem: SMP sem motorista"},
      {"sem placas",
       "UPDATE kovra_ven.romaneio SET placa_veiculo = NULL, placa_carreta = NULL, placa_carreta2 = NULL "
       "WHERE sequencial_romaneio = 172001",
       172001, {"Veiculos"}, 3, "Código: 110 - Mensagem: SMP sem veículo"},
      {"só exterior", "", 172004, {}, 1, "SMP Inserido"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    if (*c.ajuste) testDb.Exec(c.ajuste);
    // Requests pile up over the cases, so each case compares with the count taken just before its
    // own click.
    const size_t antes = Envios().size();
    auto tela = Tela(c.romaneio);
    tela->btn_EnviaClick(nullptr);
    EXPECT_EQ(Linhas(*tela).last(), c.linha) << Linhas(*tela).join('|').toStdString();
    ASSERT_EQ(Envios().size(), antes + 1);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(Envios().back().constData(), size_t(Envios().back().size())));
    const pugi::xml_node smp = Filho(Elementos(Filho(doc.document_element(), "Body")).at(0), "smp");
    for (const QString &ausente : c.ausentes) EXPECT_FALSE(Filhos(smp).contains(ausente)) << ausente.toStdString();
    const auto pontos = Elementos(Filho(smp, "Pontos"));
    ASSERT_EQ(int(pontos.size()), c.pontos);
    // A null node converts to false, so this demands that the origin has no Cargas element, not
    // merely an empty one.
    EXPECT_FALSE(Filho(pontos[0], "Cargas"));
    // Puts the driver and plates back, since the next case uses the same load list and must lack
    // just its own item.
    if (*c.ajuste) testDb.Exec("UPDATE kovra_ven.romaneio SET codigo_motorista = 172001, placa_veiculo = 'RVA-1B72', "
                               "placa_carreta = 'RVC 2D72', placa_carreta2 = 'RVC-3E72' WHERE sequencial_romaneio = 172001");
  }
  EXPECT_EQ(Chave(172001), QString());
  // The number is still 5001 after two refused sends, so a refusal uses up no number; the load
  // list with the origin as its sole point is accepted.
  EXPECT_EQ(Chave(172004), QString("5001/%1").arg(ano));
}

// Covers two refusals answered by the service and one token stopped before sending. The log tells
// them apart: the service's refusals are pending on "Cliente", the local one on "Servidor".
TEST_F(MonitoramentoApisul, RefusalsShowTheServicesErrorsAndStoreNothing) {
  // A driver without document.
  auto tela = Tela(172003);
  tela->btn_EnviaClick(nullptr);
  EXPECT_EQ(Linhas(*tela).last(), "Código: 121 - Mensagem: Documento do motorista PEDRO SEM DOCUMENTO inválido");
  EXPECT_EQ(Chave(172003), QString());
  EXPECT_EQ(Estado(172003), "0");
  // A token the service does not know.
  fake.SetToken(999);
  auto outra = Tela(172001);
  outra->btn_EnviaClick(nullptr);
  EXPECT_EQ(Linhas(*outra).last(), "Código: 401 - Mensagem: Token inválido");
  const auto log = Log();
  ASSERT_EQ(log.size(), 2u);
  for (const auto &row : log) {
    EXPECT_EQ(row[0], "InsereSMP INCLUSÃO");
    EXPECT_EQ(row[1], "Integração Pendente (Cliente)");
  }
  // A token that is no number: nothing sent, the value not shown.
  testDb.Exec("UPDATE kovra_mat.integracao_api SET token = 'abc-secreto' WHERE id_integracao_api = 172000");
  // Counts requests of all kinds, not just InsereSMP, so the check below also rules out any other
  // call.
  const size_t antes = fake.Requests().size();
  auto terceira = Tela(172001);
  terceira->btn_EnviaClick(nullptr);
  EXPECT_EQ(Linhas(*terceira).last(), "Erro: O token da integração 172000 não é um número inteiro.");
  EXPECT_FALSE(Linhas(*terceira).join('|').contains("abc-secreto"));
  EXPECT_EQ(fake.Requests().size(), antes);
  EXPECT_EQ(Log().back()[1], "Integração Pendente (Servidor)");
}

// A failed call is shown and logged once; nothing is stored.
TEST_F(MonitoramentoApisul, ServiceFailuresEndTheSendWithOneErrorLineAndOneRow) {
  // Pairs a failure the fake plays with a fragment the error line must contain.
  struct Caso {
    FakeCargoRisk::Falha falha;
    const char *trecho;
  } casos[] = {{FakeCargoRisk::TempoEsgotado, ""},
               {FakeCargoRisk::Erro500, "500"},
               {FakeCargoRisk::FaultSOAP, "Falha interna do serviço SMP"},
               {FakeCargoRisk::SemResultado, "InsereSMPResult"}};
  size_t linhasLog = 0;
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.trecho);
    // The time-out case makes the fake wait 4000 while the screen's limit is lowered to 1000, so
    // the client gives up well before an answer could come. The other failures are answered
    // without delay.
    fake.ScriptFailure(c.falha, c.falha == FakeCargoRisk::TempoEsgotado ? 4000 : 0);
    auto tela = Tela(172001);
    if (c.falha == FakeCargoRisk::TempoEsgotado) tela->HTTPRIO->HTTPWebNode.ReceiveTimeout = 1000;
    tela->btn_EnviaClick(nullptr);
    QStringList erros;
    // Progress lines come before the error, so the error lines are picked out by prefix and must
    // number exactly one.
    for (const QString &l : Linhas(*tela))
      if (l.startsWith("Erro: ")) erros << l;
    ASSERT_EQ(erros.size(), 1) << Linhas(*tela).join('|').toStdString();
    EXPECT_TRUE(erros[0].contains(c.trecho)) << erros[0].toStdString();
    // "Operation aborted" is the standard text of a silent abort; it ends the action but must not
    // be shown to the clerk.
    EXPECT_FALSE(erros[0].contains("Operation aborted"));
    const auto log = Log();
    // The log is not emptied between cases, so it must hold 1, 2, 3 and then 4 rows: one more for
    // each failure.
    ASSERT_EQ(log.size(), ++linhasLog);
    EXPECT_EQ(log.back()[1], "Integração Pendente (Servidor)");
    // The log keeps the same text the clerk saw, including its "Erro: " prefix.
    EXPECT_EQ(log.back()[3], erros[0]);
    EXPECT_EQ(Chave(172001), QString());
    EXPECT_FALSE(tela->vViagemFaturada);
  }
}

// Registered means its number and year, with or without success messages.
TEST_F(MonitoramentoApisul, ARegistrationWithoutSuccessMessagesIsStoredAllTheSame) {
  // Has to be set before the click, as it applies to the next registration.
  fake.OmitNextSuccessMessages();
  auto tela = Tela(172001);
  tela->btn_EnviaClick(nullptr);
  EXPECT_EQ(Linhas(*tela).last(), "SMP Inserido");
  EXPECT_EQ(Chave(172001), QString("5001/%1").arg(ano));
  EXPECT_EQ(Estado(172001), "7");
}

// Walks one load list through five service statuses. Releasing means clearing the key and setting
// the status back to "0", after which the load list can be sent again.
TEST_F(MonitoramentoApisul, LookUpReleasesARefusedUnapprovedOrCancelledSMPOnly) {
  struct Caso {
    const char *status;
    bool libera;
  } casos[] = {{"Aprovada", false}, {"Em análise", false}, {"Recusada", true}, {"Não aprovada", true}, {"Cancelada", true}};
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.status);
    // Restores key and status before each look-up, because a releasing case has just cleared them.
    testDb.Exec(QString("UPDATE kovra_ven.romaneio SET status_monitoramento = '7', id_integracao_apisul = '172002/%1' "
                        "WHERE sequencial_romaneio = 172002")
                    .arg(ano));
    fake.SetStatus(172002, ano, c.status);
    auto tela = Tela(172002);
    tela->btnCorrigeClick(nullptr);
    const QStringList linhas = Linhas(*tela);
    EXPECT_TRUE(linhas.contains("Iniciando Busca Romaneio:172002")) << linhas.join('|').toStdString();
    EXPECT_TRUE(linhas.contains(c.status));
    // The service's status is shown in both outcomes; it stays the last line unless a release adds
    // "Update concluído" after it.
    EXPECT_EQ(linhas.last(), c.libera ? "Update concluído" : c.status);
    EXPECT_EQ(Chave(172002), c.libera ? QString() : QString("172002/%1").arg(ano));
    EXPECT_EQ(Estado(172002), c.libera ? "0" : "7");
    // Rows accumulate over the cases, so the last one belongs to this look-up.
    EXPECT_EQ(Log().back()[0], "BuscaSMP INCLUSÃO");
    EXPECT_EQ(Log().back()[1], "Integração Concluida");
  }
}

// The first cancel meets the approved SMP seeded in SetUp. The second one finds it already
// cancelled, since the fake keeps the state the first one left.
TEST_F(MonitoramentoApisul, CancelReleasesTheKeyOnlyWhenTheServiceCancelledIt) {
  auto tela = Tela(172002);
  Cancela(*tela);
  EXPECT_EQ(Linhas(*tela).last(), "Cancelamento SMP Concluído");
  EXPECT_EQ(fake.Status(172002, ano), "Cancelada");
  EXPECT_EQ(Chave(172002), QString());
  EXPECT_EQ(Estado(172002), "0");
  ASSERT_EQ(Log().size(), 1u);
  EXPECT_EQ(Log()[0][0], "CancelamentoSMP INCLUSÃO");

  // Already cancelled at the service: SMPCancelada false changes nothing and writes no row.
  testDb.Exec(QString("UPDATE kovra_ven.romaneio SET status_monitoramento = '7', id_integracao_apisul = '172002/%1' "
                      "WHERE sequencial_romaneio = 172002")
                  .arg(ano));
  auto outra = Tela(172002);
  Cancela(*outra);
  // The opening line stays the last one: neither a success nor an error line follows it.
  EXPECT_EQ(Linhas(*outra).last(), "Cancelando Romaneio:172002");
  EXPECT_EQ(Chave(172002), QString("172002/%1").arg(ano));
  EXPECT_EQ(Log().size(), 1u);
}

// A key without a slash counts as an SMP for the send and as none for the look-up and the cancel.
TEST_F(MonitoramentoApisul, AKeyWithoutSlash) {
  // '123' has a number but no year. The send just asks whether a key is there, whereas the look-up
  // and the cancel need both parts of number/year.
  testDb.Exec("UPDATE kovra_ven.romaneio SET id_integracao_apisul = '123' WHERE sequencial_romaneio = 172001");
  auto envia = Tela(172001);
  envia->btn_EnviaClick(nullptr);
  EXPECT_EQ(Linhas(*envia).last(), "Romaneio já possui SMP");
  auto resolve = Tela(172001);
  resolve->btnCorrigeClick(nullptr);
  EXPECT_EQ(Linhas(*resolve).last(), "Romaneio não possui SMP, necessita ser enviado");
  auto cancela = Tela(172001);
  Cancela(*cancela);
  EXPECT_EQ(Linhas(*cancela).last(), "Romaneio não possui SMP, necessita ser enviado");
  // All three clicks end on the local check, so the service receives no request and the log gets
  // no row.
  EXPECT_TRUE(fake.Requests().empty());
  EXPECT_TRUE(Log().empty());
}

// A look-up that fails ends with the silent abort, which the action handler logs as well.
TEST_F(MonitoramentoApisul, ALookUpFailureIsShownAndLogged) {
  // The third argument ties the failure to the BuscaSMP operation.
  fake.ScriptFailure(FakeCargoRisk::FaultSOAP, 0, "BuscaSMP");
  auto tela = Tela(172002);
  tela->btnCorrigeClick(nullptr);
  EXPECT_TRUE(Linhas(*tela).filter("Erro: ").join('|').contains("Falha interna do serviço SMP"));
  // A failed look-up says nothing about the SMP's status, so the key must stay in place.
  EXPECT_EQ(Chave(172002), QString("172002/%1").arg(ano));
  // At least one row, not exactly one, because the action handler may add its own; the first row
  // is the one checked as the call's.
  ASSERT_GE(Log().size(), 1u);
  EXPECT_EQ(Log()[0][0], "BuscaSMP INCLUSÃO");
  EXPECT_EQ(Log()[0][1], "Integração Pendente (Servidor)");
}

}  // namespace
