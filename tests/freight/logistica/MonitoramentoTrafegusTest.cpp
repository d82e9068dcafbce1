// The trip-monitoring screen against the trip-registry stand-in: the vehicle, driver,
// assistant and carrier found or created, the trip inserted, confirmed and cancelled, the
// refusals that stop the send and the failures that end it, as the clerk sees them.
#include "FakeTripRegistry.h"
#include "KitConfig.h"
#include "SysUtils.h"
#include "TelaMonitoramento.h"

#include <Dialogs.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <ctime>

namespace {

// The API row's key and the load list under test. The registry rows are numbered 971100 to 971111
// from the first.
constexpr int kApiTrafegus = 9711, kRomaneioTrafegus = 97101;
// Documents are kept with their punctuation, and the searches and bodies expected below carry them
// that way.
const QString kCpfMotorista = "529.982.247-25", kCpfAjudante = "111.444.777-35", kCnpj = "11.222.333/0001-81";

class MonitoramentoTrafegus : public TelaMonitoramento {
protected:
  MonitoramentoTrafegus() : TelaMonitoramento(kApiTrafegus, kRomaneioTrafegus) {}
  void SetUp() override {
    ModuleDatabase::SetUp();
    // Shortened so that the case of a provider answering after 3000 ms runs into the limit
    // quickly. The value is static, hence the reset in TearDown.
    TF_IntegracaoMonitoramentoViagens::TempoLimite = 1500;
    fake.AddAccount("usuario.9711", "senha-9711");
    fake.SetApplicationCode("170");
    testDb.Exec(QString("INSERT INTO kovra_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
                        "VALUES (%1, 'Trafegus', %2, 'usuario.9711', 'senha-9711')")
                    .arg(kApiTrafegus)
                    .arg(QuotedStr(fake.URL())));
    // A search and the matching creation differ in the path by the closing slash, after which the
    // document or plate is appended. Confirming and cancelling share one path and are told apart
    // by their resource names.
    const QStringList recursos{"Authenticate|/login",           "BuscarVeiculo|/veiculo/",
                               "EnviarVeiculo|/veiculo",        "BuscarMotorista|/motorista/",
                               "EnviarMotorista|/motorista",    "BuscarAjudante|/ajudante/",
                               "EnviarAjudante|/ajudante",      "BuscarTransportador|/transportador/",
                               "EnviarTransportador|/transportador", "InserirViagem|/viagem",
                               "AtualizarViagem|/viagem/:id_viagem/status", "cancelarViagem|/viagem/:id_viagem/status"};
    for (int i = 0; i < recursos.size(); ++i)
      testDb.Exec(QString("INSERT INTO kovra_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                          "nome_recurso, stored_procedure) VALUES (%1, %2, %3, %4)")
                      .arg(kApiTrafegus * 100 + i)
                      .arg(kApiTrafegus)
                      .arg(QuotedStr(recursos[i].section('|', 0, 0)), QuotedStr(recursos[i].section('|', 1))));
    // The PGR code 88 is expected in the trip as viag_pgpg_codigo. The test of refused parameters
    // blanks it.
    testDb.Exec(QString("UPDATE kovra_ven.parametros SET layout_integracao = 'T', id_api_carga_trafegus = %1, "
                        "codigo_pgr_padrao = 88, utiliza_monitoramento_viagem = 1 WHERE codigo_empresa = 1")
                    .arg(kApiTrafegus));
    // The plate is stored with a blank. The search is expected without it, while the trip document
    // keeps it.
    testDb.Exec("INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, tipo_rodado) "
                "VALUES (97101, 'CAVALO MECANICO', 'FRG 1A71', '03')");
    Pessoa(97101, "JOAO MOTORISTA", kCpfMotorista);
    Pessoa(97102, "PEDRO AJUDANTE", kCpfAjudante);
    testDb.Exec(QString("INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc) "
                        "VALUES (97101, 'TRANSPORTES VALE LTDA', %1)")
                    .arg(QuotedStr(kCnpj)));
    // Joins truck, driver, assistant and carrier. The polyline must come out unchanged as the
    // trip's coordenadas.
    testDb.Exec(QString("INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, "
                        "codigo_motorista, codigo_entregador, sequencial_transportadora, polyline_roteirizador) "
                        "VALUES (%1, 1, 97101, 97101, 97102, 97101, 'abc~polyline')")
                    .arg(kRomaneioTrafegus));
    // Two deliveries in São Paulo and one abroad, loaded in that order.
    Cliente(97111, "AÇOUGUE SÃO JOÃO", QString(48, 'R'), "1234", "SP");
    // The empty number is stored as NULL, which leaves the street with a bare comma at its end in
    // the trip.
    Cliente(97112, "MERCADO CENTRAL", "RUA DAS FLORES", "", "MG");
    Cliente(97113, "IMPORTADORA", "AVENIDA", "1", "EX");
    // The values add up to 250.5. The note to MG is the one that leaves the state.
    Pedido(971011, 97111, 1, "SP", 150.25);
    Pedido(971012, 97112, 2, "MG", 100.25);
    // The customer is abroad but the note's destination is SP and its value 0, so this delivery
    // changes neither the trip type nor the total; what it tests is being left out of the places.
    Pedido(971013, 97113, 3, "SP", 0);
  }
  void TearDown() override {
    TF_IntegracaoMonitoramentoViagens::TempoLimite = 30000;
    ModuleDatabase::TearDown();
  }

  // Writes a person under one number in two tables. The name and CPF are on the entidade row, so a
  // test that needs a bad document changes it there, while the id returned by the service is kept
  // on funcionario.
  void Pessoa(int codigo, const QString &nome, const QString &cpf) {
    testDb.Exec(QString("INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, cpf_cnpj) "
                        "VALUES (%1, %1, %2, %3)")
                    .arg(codigo)
                    .arg(QuotedStr(nome), QuotedStr(cpf)));
    testDb.Exec(QString("INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (%1, %2, %1)")
                    .arg(codigo)
                    .arg(QuotedStr(nome)));
  }
  // The name fills both the legal and the trade name. City, postal code, document and coordinates
  // are the same for the three customers, so they are told apart by name, street and state.
  void Cliente(int codigo, const QString &nome, const QString &endereco, const QString &numero, const QString &uf) {
    testDb.Exec(QString("INSERT INTO kovra_fin.cliente (codigo_cliente, razao_social, nome_fantazia, endereco, numero, "
                        "bairro, cidade, uf, cep, cgc, latitude, longitude) VALUES (%1, %2, %2, %3, %4, 'CENTRO', "
                        "'SAO PAULO', %5, '01310-100', '11.222.333/0001-81', '-23.5613451', '-46.6565712')")
                    .arg(codigo)
                    .arg(QuotedStr(nome), QuotedStr(endereco), numero.isEmpty() ? "NULL" : QuotedStr(numero),
                         QuotedStr(uf)));
  }
  // Writes an order and its outgoing note under the same number, both tied to the load list. The
  // note leaves from SP, and its destination is given apart from the customer's state because the
  // trip type and the list of places depend on different ones.
  void Pedido(int numero, int cliente, int ordem, const QString &ufDestino, double valor) {
    testDb.Exec(QString("INSERT INTO kovra_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, "
                        "codigo_cliente, ordem_carregamento) VALUES (%1, %2, 1, %3, %4)")
                    .arg(numero)
                    .arg(kRomaneioTrafegus)
                    .arg(cliente)
                    .arg(ordem));
    testDb.Exec(QString("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, "
                        "codigo_cliente, sequencial_romaneio, sequencial_pedido, uf, uf_dest, valor_total) "
                        "VALUES (%1, 1, %1, %2, %3, %1, 'SP', %4, %5)")
                    .arg(numero)
                    .arg(cliente)
                    .arg(kRomaneioTrafegus)
                    .arg(QuotedStr(ufDestino))
                    .arg(valor));
  }
  // Reads a single value from the first row, so the query must find one.
  QString Valor(const QString &sql) { return Rows(sql)[0][0]; }
  // identificador, situacao, resource, mensagem_retorno: oldest first.
  std::vector<QStringList> Log() { return LogRows("l.identificador, l.situacao, r.nome_recurso, l.mensagem_retorno"); }
  // Lists the requests in order of arrival without the 17 characters of /trafegus/ws/rest, which
  // leaves for instance GET /veiculo/FRG1A71.
  QStringList Pedidos() {
    QStringList feitos;
    for (const FakeRequest &r : fake.Requests()) feitos << r.Method + ' ' + r.Path.mid(17);
    return feitos;
  }

  // Built anew with the fixture object for each test, so known records and recorded requests start
  // empty.
  FakeTripRegistry fake;
};

TEST_F(MonitoramentoTrafegus, SendFindsOrCreatesEachRecordInsertsAndConfirmsTheTripThenCancelsIt) {
  // Only the truck is known, so it is found while driver, assistant and carrier have to be
  // created.
  fake.AddRecord("veiculo", "FRG1A71", 4242);
  auto tela = Tela();
  EXPECT_EQ(tela->Caption(), "Integração Monioramento de Viagem - Trafegus");
  tela->btn_EnviaClick(nullptr);
  ASSERT_EQ(Estado(), "2") << Linhas(*tela).join('\n').toStdString();
  EXPECT_TRUE(tela->vViagemFaturada);
  // The order is fixed: people and carrier have to exist before the trip that names them, and the
  // confirmation needs the id the insertion returned. The indexes used below are positions in this
  // list, 2 for the driver's creation, 6 for the carrier's and 8 for the confirmation.
  EXPECT_EQ(Pedidos(), (QStringList{"GET /veiculo/FRG1A71", "GET /motorista/529.982.247-25", "POST /motorista",
                                    "GET /ajudante/111.444.777-35", "POST /ajudante",
                                    "GET /transportador/11.222.333/0001-81", "POST /transportador", "POST /viagem",
                                    "PUT /viagem/5004/status"}));
  // No login request is in the list: the credentials travel as Basic authorization with each
  // request.
  for (const FakeRequest &r : fake.Requests()) {
    EXPECT_EQ(r.Header("X-App-Trafegus"), "170");
    EXPECT_EQ(r.Header("Authorization"), "Basic " + QByteArray("usuario.9711:senha-9711").toBase64());
  }
  EXPECT_EQ(QString::fromUtf8(fake.Requests()[2].Body),
            R"({"motorista":[{"cpf_motorista":"529.982.247-25","nome":"JOAO MOTORISTA"}]})");
  EXPECT_EQ(QString::fromUtf8(fake.Requests()[6].Body),
            R"({"transportador":[{"documento_transportador":"11.222.333/0001-81","tipo_pessoa":"pjur",)"
            R"("nome":"TRANSPORTES VALE LTDA","razao_social":"TRANSPORTES VALE LTDA"}]})");
  // The body is compared as text, so its leading blank counts.
  EXPECT_EQ(QString::fromUtf8(fake.Requests()[8].Body), R"( {"status_viagem": {"id_novo_status": 1}})");
  // the known plate's id and the created people's ids are kept in the master data
  EXPECT_EQ(Valor("SELECT id_integracao_trafegus FROM kovra_fro.equipamento WHERE codigo_equipamento = 97101"), "4242");
  EXPECT_EQ(Valor("SELECT id_motorista_trafegus FROM kovra_rh.funcionario WHERE codigo_funcionario = 97101"), "5001");
  EXPECT_EQ(Valor("SELECT id_motorista_trafegus FROM kovra_rh.funcionario WHERE codigo_funcionario = 97102"), "5002");
  EXPECT_EQ(Valor(QString("SELECT id_viagem_trafegus FROM kovra_ven.romaneio WHERE sequencial_romaneio = %1")
                      .arg(kRomaneioTrafegus)),
            "5004");
  EXPECT_EQ(fake.TripState(5004), FakeTripRegistry::Efetivada);
  EXPECT_EQ(Linhas(*tela).mid(Linhas(*tela).size() - 4),
            (QStringList{"Enviando Viagem", "Viagem enviado com sucesso!", "Efetivando Viagem",
                         "Viagem Efetivada com sucesso!"}));
  QStringList rotulos;
  for (const QStringList &row : Log()) rotulos << row[0] + " | " + row[1] + " | " + row[3];
  // Seven rows stand for nine requests: the searches for the driver and the carrier leave none
  // when nothing is found, while the assistant's does. The labels are compared to the letter,
  // including the missing blank in Romaneio:97101.
  EXPECT_EQ(rotulos, (QStringList{
                         "BuscarVeiculo Placa: FRG1A71 CONSULTA | Integração Concluida | Sucesso",
                         "EnviarMotorista Romaneio: 97101 INCLUSÃO | Integração Concluida | Sucesso",
                         "BuscarAjudante Romaneio:97101 CONSULTA | Integração Concluida | Sucesso",
                         "EnviarAjudante Romaneio: 97101 INCLUSÃO | Integração Concluida | Sucesso",
                         "EnviarTransportador Romaneio: 97101 INCLUSÃO | Integração Concluida | Sucesso",
                         "InserirViagem Romaneio: 97101 INCLUSÃO | Integração Concluida | Sucesso",
                         "Efetivando viagem INCLUSÃO | Integração Concluida | Sucesso",
                     }));
  // The log keeps what was exchanged, so the password must not turn up in any of the columns read
  // here.
  for (const QStringList &row : Log()) EXPECT_FALSE(row.join('|').contains("senha-9711"));

  // With the trip confirmed, another press is turned away by the status, which can still change to
  // cancelled.
  tela->btn_EnviaClick(nullptr);
  EXPECT_EQ(Linhas(*tela).last(), "Atenção Viagem Enviada!");
  Cancela(*tela);
  EXPECT_EQ(Estado(), "3");
  EXPECT_EQ(Linhas(*tela).last(), "Viagem Cancelada com sucesso!");
  EXPECT_EQ(fake.TripState(5004), FakeTripRegistry::Cancelada);
  EXPECT_EQ(Log().back()[0], QString("Cancelamento viagem INCLUSÃO"));
}

// The trip as the service receives it: header, estimates, origin, deliveries with their CT-e.
TEST_F(MonitoramentoTrafegus, TripDocumentCarriesTheLoadListAsTheServiceReadsIt) {
  // The estimates carry the local offset, so the zone is fixed for the expected -03:00. tzset
  // makes the C library take up the new value.
  qputenv("TZ", "America/Sao_Paulo");
  tzset();
  testDb.Exec("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero, valor_total) "
              "VALUES (971011, 1, 8801, 150.25), (971012, 1, 8802, 100.25)");
  // The invoices were given the same ids as the outgoing notes, so each note can be linked by its
  // own number: note 971011 leads to invoice 8801.
  testDb.Exec("UPDATE kovra_mat.nota_saida SET id_nota_fiscal = sequencial_nota_saida WHERE sequencial_romaneio = 97101");
  testDb.Exec("INSERT INTO kovra_fis.cte_viagem (id_cte_viagem, codigo_empresa, sequencial_romaneio) VALUES (9711, 1, 97101)");
  // Two valid CT-e and a cancelled one. The first two belong to order 971011 and the cancelled one
  // to 971012, which therefore must show none.
  testDb.Exec("INSERT INTO kovra_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, "
              "valor_prestacao_servico_total) VALUES (97111, 1, 301, 'A', 80.5), (97112, 1, 302, 'A', 20), "
              "(97113, 1, 303, 'C', 99)");
  testDb.Exec("INSERT INTO kovra_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, id_cte) "
              "VALUES (1, 9711, 971011, 97111), (2, 9711, 971011, 97112), (3, 9711, 971012, 97113)");
  // With the four records known there are no creations, so the requests are four searches and then
  // the insertion at index 4.
  fake.AddRecord("veiculo", "FRG1A71", 1);
  fake.AddRecord("motorista", kCpfMotorista, 2);
  fake.AddRecord("ajudante", kCpfAjudante, 3);
  fake.AddRecord("transportador", kCnpj, 4);
  auto tela = Tela();
  tela->btn_EnviaClick(nullptr);
  ASSERT_EQ(Estado(), "2") << Linhas(*tela).join('\n').toStdString();
  const FakeRequest insercao = fake.Requests()[4];
  const QString texto = QString::fromUtf8(insercao.Body);
  // The start is compared as text because indentation and the order of the keys are lost once the
  // document is parsed. The outer code is the load list's number.
  EXPECT_TRUE(texto.startsWith("{\n  \"viagem\": [\n    {\n      \"viag_codigo_externo\": \"97101\",\n"))
      << texto.toStdString();
  const QJsonObject v = QJsonDocument::fromJson(insercao.Body).object().value("viagem").toArray().first().toObject();
  EXPECT_EQ(v.value("viag_ttra_codigo").toString(), "2");  // one note goes to another state
  EXPECT_EQ(v.value("viag_pgpg_codigo").toString(), "88");
  // 150.25 plus 100.25, with the note abroad adding 0.
  EXPECT_EQ(v.value("viag_valor_carga").toString(), "250.5");
  EXPECT_EQ(v.value("veiculos").toArray().first().toObject().value("placa").toString(), "FRG 1A71");
  EXPECT_EQ(v.value("motoristas").toArray().first().toObject().value("cpf_moto").toString(), kCpfMotorista);
  EXPECT_EQ(v.value("coordenadas").toString(), "abc~polyline");
  const QDateTime inicio = QDateTime::fromString(v.value("viag_previsao_inicio").toString(), Qt::ISODateWithMs);
  EXPECT_TRUE(v.value("viag_previsao_inicio").toString().endsWith("-03:00")) << v.value("viag_previsao_inicio").toString().toStdString();
  // The start is estimated ten minutes from now. Five seconds of tolerance cover the time the send
  // takes.
  EXPECT_NEAR(CurrentDateTime().secsTo(inicio), 600, 5);
  const QJsonArray locais = v.value("locais").toArray();
  ASSERT_EQ(locais.size(), 2);  // the delivery abroad is left out
  const QJsonObject primeiro = locais[0].toObject();
  // The accents and the cedilla of the stored name are removed.
  EXPECT_EQ(primeiro.value("vloc_descricao").toString(), "ACOUGUE SAO JOAO");
  // The stored street has 48 letters. It is cut to 44 so that the comma and the number stay whole,
  // 49 characters in all.
  EXPECT_EQ(primeiro.value("logradouro").toString(), QString(44, 'R') + ",1234");
  EXPECT_EQ(primeiro.value("cep").toString(), "01310100");
  EXPECT_EQ(locais[1].toObject().value("logradouro").toString(), "RUA DAS FLORES,");
  EXPECT_FALSE(locais[1].toObject().contains("conhecimentos"));  // its only CT-e is cancelled
  const QJsonArray ctes = primeiro.value("conhecimentos").toArray();
  ASSERT_EQ(ctes.size(), 2);
  EXPECT_EQ(ctes[0].toObject().value("vlco_numero").toString(), "301");
  // The invoice is nested inside the CT-e of the same order, which is why both links set up above
  // are needed.
  EXPECT_EQ(ctes[0].toObject().value("notas_fiscais").toArray().first().toObject().value("vnfi_numero").toString(),
            "8801");
  const QJsonObject destino = v.value("destino").toObject();
  // The destination repeats the street of the first delivery, but uncut and without the number.
  EXPECT_EQ(destino.value("logradouro").toString(), QString(48, 'R'));
  EXPECT_EQ(destino.value("conhecimentos").toArray().size(), 1);
  // An exact count, so a field added to the trip or dropped from it fails here even if no other
  // check reads it.
  EXPECT_EQ(QStringList(v.keys()).size(), 13);
  // The zone belongs to the whole process and would otherwise reach the tests that follow.
  qunsetenv("TZ");
  tzset();
}

TEST_F(MonitoramentoTrafegus, RefusedCreationsAndTripsStopTheSendAsTheServiceSays) {
  {
    SCOPED_TRACE("a refused vehicle skips the rest quietly");
    // A plate the service refuses on creation. The search fails to find XX12 first, so two
    // requests are expected and nothing for driver, carrier or trip.
    testDb.Exec("UPDATE kovra_fro.equipamento SET numero_placa = 'XX 12' WHERE codigo_equipamento = 97101");
    auto tela = Tela();
    tela->btn_EnviaClick(nullptr);
    EXPECT_EQ(Linhas(*tela).last(), R"(Falha! [{"campo":"placa","error":"Placa inválida: XX12"}])");
    // The colour is looked up by line index, and the last line is the count less one.
    EXPECT_EQ(tela->memoRetorno->LineColor(tela->memoRetorno->Lines()->Count() - 1), clRed);
    EXPECT_EQ(Pedidos(), (QStringList{"GET /veiculo/XX12", "POST /veiculo"}));
    EXPECT_TRUE(Log().empty());
  }
  // The plate is made valid again so that the send gets past the truck and reaches the assistant.
  testDb.Exec("UPDATE kovra_fro.equipamento SET numero_placa = 'FRG1A71' WHERE codigo_equipamento = 97101");
  // The last two digits no longer fit the number, which makes the service refuse the assistant.
  testDb.Exec("UPDATE kovra_ven.entidade SET cpf_cnpj = '111.444.777-00' WHERE id_entidade = 97102");
  // With every customer abroad no delivery place is left, and the trip goes out without any.
  testDb.Exec("UPDATE kovra_fin.cliente SET uf = 'EX'");
  {
    SCOPED_TRACE("a refused assistant writes two rows and the send goes on; a trip without places is refused");
    auto tela = Tela();
    tela->btn_EnviaClick(nullptr);
    const QStringList linhas = Linhas(*tela);
    // The question mark is part of the text expected on the screen, in place of the accented
    // letter.
    EXPECT_TRUE(linhas.contains(QString("Falha! CPF inv?lido: 111.444.777-00"))) << linhas.join('\n').toStdString();
    EXPECT_EQ(linhas.last(), R"(["Nenhum local de entrega informado"])");
    EXPECT_EQ(Estado(), "0");
    EXPECT_FALSE(Pedidos().contains("PUT /viagem/5004/status"));
    QStringList rotulos;
    for (const QStringList &row : Log()) rotulos << row[0] + " | " + row[1];
    // The same label appears twice, once pending on the client's side and once as a failure, for a
    // single refused creation.
    EXPECT_TRUE(rotulos.contains(QString("EnviarAjudante Romaneio: 97101 INCLUSÃO | Integração Pendente (Cliente)")));
    EXPECT_TRUE(rotulos.contains(QString("EnviarAjudante Romaneio: 97101 INCLUSÃO | Integração Pendente (Falha)")));
    EXPECT_EQ(rotulos.last(), QString("InserirViagem Romaneio: 97101 INCLUSÃO | Integração Pendente (Falha)"));
  }
}

TEST_F(MonitoramentoTrafegus, ProviderFailuresEndTheSendWithTheActionsRowAndNoId) {
  // Answers that end the search of the first record, each with the last line the clerk reads: a
  // missing address, a server error and a body that breaks off. The last one comes with status
  // 200, so the status alone does not decide.
  const struct {
    FakeTripRegistry::Falha falha;
    const char *mensagem;
  } casos[] = {
      {FakeTripRegistry::NaoEncontrado, "Falha de Comunicação, verifique a URL no Cadastro de API"},
      {FakeTripRegistry::Erro500, "Falha de Comunicação, o serviço de monitoramento respondeu com o status 500 e uma "
                                  "resposta inválida"},
      {FakeTripRegistry::JsonTruncado, "Falha de Comunicação, o serviço de monitoramento respondeu com o status 200 e "
                                       "uma resposta inválida"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.mensagem);
    // The log is emptied on each pass because exactly one row is expected from it.
    testDb.Exec("DELETE FROM kovra_mat.integracao_log");
    fake.ScriptFailure(c.falha);
    auto tela = Tela();
    tela->btn_EnviaClick(nullptr);
    EXPECT_EQ(Linhas(*tela).last(), c.mensagem);
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0][0], "BuscarVeiculo Placa: FRG1A71 INCLUSÃO");
    EXPECT_EQ(Log()[0][2], "BuscarVeiculo");
    EXPECT_EQ(Log()[0][3], "Falha");
    // The list holds the requests of earlier passes too, so this also covers them.
    EXPECT_EQ(Pedidos().filter("POST").size(), 0);  // no creation after a failed search
    EXPECT_TRUE(Rows("SELECT 1 FROM kovra_fro.equipamento WHERE id_integracao_trafegus IS NOT NULL").empty());
  }
  {
    SCOPED_TRACE("a password the service does not take");
    testDb.Exec(QString("UPDATE kovra_mat.integracao_api SET senha = 'outra' WHERE id_integracao_api = %1").arg(kApiTrafegus));
    auto tela = Tela();
    tela->btn_EnviaClick(nullptr);
    EXPECT_EQ(Linhas(*tela).last(), "Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
    // Put back so that in the next case the application code is the only thing wrong.
    testDb.Exec(QString("UPDATE kovra_mat.integracao_api SET senha = 'senha-9711' WHERE id_integracao_api = %1").arg(kApiTrafegus));
  }
  {
    SCOPED_TRACE("a wrong application code");
    fake.SetApplicationCode("999");
    auto tela = Tela();
    tela->btn_EnviaClick(nullptr);
    EXPECT_EQ(Linhas(*tela).last(), "Falha de Comunicação, verifique as regras de Acesso a Internet");
  }
  {
    SCOPED_TRACE("a provider that does not answer in time");
    fake.SetApplicationCode("170");
    // The answer comes after 3000 ms, twice the limit of 1500 set in SetUp, so the screen gives up
    // first.
    fake.ScriptFailure(FakeTripRegistry::TempoEsgotado, 3000);
    auto tela = Tela();
    tela->btn_EnviaClick(nullptr);
    // The line ends in a dash and a blank, which belong to the comparison. It is looked for
    // anywhere in the list, since more lines may follow it.
    EXPECT_TRUE(Linhas(*tela).contains(QString("Atenção! Falha na Busca de Veículo - ")));
    EXPECT_EQ(Estado(), "0");
  }
}

TEST_F(MonitoramentoTrafegus, StatusChangesTheTripCannotTakeLeaveTheState) {
  fake.AddRecord("veiculo", "FRG1A71", 1);
  fake.AddRecord("motorista", kCpfMotorista, 2);
  fake.AddRecord("ajudante", kCpfAjudante, 3);
  fake.AddRecord("transportador", kCnpj, 4);
  // The first status change of a send is the confirmation, so the searches and the insertion still
  // succeed.
  fake.RefuseNextStatusChange();
  auto tela = Tela();
  tela->btn_EnviaClick(nullptr);
  EXPECT_EQ(Estado(), "1");  // inserted, not confirmed
  EXPECT_TRUE(Linhas(*tela).last().contains(QString("não aceita a mudança"))) << Linhas(*tela).last().toStdString();
  EXPECT_EQ(QString(Log().back()[0] + " | " + Log().back()[1]),
            QString("Efetivando viagem INCLUSÃO | Integração Pendente (Cliente)"));
  // In status 1 the trip already exists at the service, so sending again is refused and the clerk
  // is pointed to the resolve option.
  tela->btn_EnviaClick(nullptr);
  EXPECT_EQ(Linhas(*tela).last(), "Atenção Viagem Agendada, utilize a opção resolve!");

  // The refusal holds for one change, so it is asked for again before the cancellation. The
  // resolve that follows is accepted without further setup.
  fake.RefuseNextStatusChange();
  const size_t linhas = Log().size();
  Cancela(*tela);
  EXPECT_EQ(Estado(), "1");
  EXPECT_EQ(Log().size(), linhas);  // a refused cancellation writes no row
  // Resolving repeats the confirmation alone for the trip already inserted, taking the status from
  // 1 to 2.
  tela->btnCorrigeClick(nullptr);
  EXPECT_EQ(Estado(), "2");
  EXPECT_EQ(Linhas(*tela).last(), "Viagem Efetivada com sucesso!");
}

TEST_F(MonitoramentoTrafegus, RefusedParametersAndStatesShowTheirLinesAndSendNothing) {
  // PGR code and status are pieces of SQL put into the statement as they stand, so NULL is written
  // bare and a status with its quotes. acao picks the button, and linhas is the complete output
  // expected.
  const struct {
    const char *pgr, *estado, *acao;
    QStringList linhas;
  } casos[] = {
      {"NULL", "'1'", "Envia",
       {"Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
        "Parâmetros Comerciais, aba Sistema Monitoramento",
        "Atenção Viagem Agendada, utilize a opção resolve!"}},
      {"88", "'2'", "Envia", {"Atenção Viagem Enviada!"}},
      {"88", "'3'", "Envia", {"Atenção Viagem Cancelada"}},
      {"88", "'3'", "Cancela", {"Atenção, Viagem Cancelada"}},
      {"88", "NULL", "Resolve", {"Atenção, viagem não enviada, utilize o botão Envia"}},
      {"88", "NULL", "Cancela", {"Executando Autenticação"}},  // nothing to cancel
  };
  // The screen is opened after both updates and anew on each pass, so the lines compared come from
  // one press alone.
  for (const auto &c : casos) {
    SCOPED_TRACE(std::string(c.estado) + " " + c.acao);
    testDb.Exec(QString("UPDATE kovra_ven.parametros SET codigo_pgr_padrao = %1 WHERE codigo_empresa = 1").arg(c.pgr));
    testDb.Exec(QString("UPDATE kovra_ven.romaneio SET status_monitoramento = %1 WHERE sequencial_romaneio = %2")
                    .arg(c.estado)
                    .arg(kRomaneioTrafegus));
    auto tela = Tela();
    if (QString(c.acao) == "Envia") tela->btn_EnviaClick(nullptr);
    if (QString(c.acao) == "Resolve") tela->btnCorrigeClick(nullptr);
    if (QString(c.acao) == "Cancela") Cancela(*tela);
    EXPECT_EQ(Linhas(*tela), c.linhas);
  }
  // Checked once after the loop, so it covers the six cases together.
  EXPECT_TRUE(fake.Requests().empty());
  EXPECT_TRUE(Log().empty());
}

// With every record known only the searches go before the trip.
TEST_F(MonitoramentoTrafegus, TripHeadersAssistantsCancelledLoadListsAndTheInsertionsFailure) {
  fake.AddRecord("veiculo", "FRG1A71", 1);
  fake.AddRecord("motorista", kCpfMotorista, 2);
  fake.AddRecord("ajudante", kCpfAjudante, 3);
  fake.AddRecord("transportador", kCnpj, 4);
  // Runs one send and returns its lines with the requests it made. The status is cleared first,
  // since a trip left confirmed by the block before would turn the send away, and the requests
  // already recorded are cut off so that indexes start at 0.
  const auto envia = [&] {
    testDb.Exec("UPDATE kovra_ven.romaneio SET status_monitoramento = NULL WHERE sequencial_romaneio = 97101");
    const size_t antes = fake.Requests().size();
    auto tela = Tela();
    tela->btn_EnviaClick(nullptr);
    std::vector<FakeRequest> feitos = fake.Requests();
    feitos.erase(feitos.begin(), feitos.begin() + long(antes));
    return std::make_pair(Linhas(*tela), feitos);
  };
  // Finds the trip among the requests of one send. The confirmation also has viagem in its path
  // but is a PUT ending in status. Without an insertion the object is empty, and the comparisons
  // then fail on an empty text.
  const auto viagem = [](const std::vector<FakeRequest> &feitos) {
    for (const FakeRequest &r : feitos)
      if (r.Method == "POST" && r.Path.endsWith("/viagem"))
        return QJsonDocument::fromJson(r.Body).object().value("viagem").toArray().first().toObject();
    return QJsonObject();
  };
  {
    SCOPED_TRACE("every note within the state");
    // The type is decided by the notes' destinations: one note to MG gave 2 in the document test,
    // and none outside SP gives 1.
    testDb.Exec("UPDATE kovra_mat.nota_saida SET uf_dest = 'SP' WHERE sequencial_romaneio = 97101");
    const auto [linhas, feitos] = envia();
    EXPECT_EQ(viagem(feitos).value("viag_ttra_codigo").toString(), "1");
    // Four searches, the insertion and the confirmation.
    EXPECT_EQ(feitos.size(), 6u);
  }
  {
    SCOPED_TRACE("only a second assistant: the search goes to the bare address");
    // The first assistant's place is emptied and the second filled. The change stays for the
    // blocks below.
    testDb.Exec("UPDATE kovra_ven.romaneio SET codigo_entregador = NULL, codigo_entregador2 = 97102 "
                "WHERE sequencial_romaneio = 97101");
    const auto [linhas, feitos] = envia();
    ASSERT_GE(feitos.size(), 3u);
    EXPECT_EQ(feitos[2].Method + ' ' + feitos[2].Path, "GET /trafegus/ws/rest/ajudante/");
    EXPECT_EQ(feitos[3].Method + ' ' + feitos[3].Path, "POST /trafegus/ws/rest/ajudante");
    // Nothing follows the colon because the creation was sent without a CPF.
    EXPECT_TRUE(linhas.contains(QString("Falha! CPF inv?lido: "))) << linhas.join('\n').toStdString();
    EXPECT_EQ(linhas.last(), "Viagem Efetivada com sucesso!");  // a refused assistant does not stop the send
  }
  {
    SCOPED_TRACE("a cancelled load list has no carrier to search: its creation is refused and no trip goes");
    // The send stops at the carrier, so the status that envia cleared must still be empty, read as
    // 0 through NVL.
    testDb.Exec("UPDATE kovra_ven.romaneio SET situacao = 'C' WHERE sequencial_romaneio = 97101");
    const auto [linhas, feitos] = envia();
    EXPECT_EQ(feitos.back().Method + ' ' + feitos.back().Path, "POST /trafegus/ws/rest/transportador");
    EXPECT_EQ(linhas.last(), "Falha! CNPJ inv?lido: ");
    EXPECT_EQ(Valor("SELECT NVL(status_monitoramento, '0') FROM kovra_ven.romaneio WHERE sequencial_romaneio = 97101"),
              "0");
    // Reopened, or the next block would stop at the carrier and not reach the insertion.
    testDb.Exec("UPDATE kovra_ven.romaneio SET situacao = 'A' WHERE sequencial_romaneio = 97101");
  }
  {
    SCOPED_TRACE("an insertion answered 404");
    testDb.Exec("DELETE FROM kovra_mat.integracao_log");
    // The failure is limited to the viagem resource, so the searches before it are answered as
    // usual.
    fake.ScriptFailure(FakeTripRegistry::NaoEncontrado, 0, "viagem");
    const auto [linhas, feitos] = envia();
    // Two lines are shown, the action that failed and then the reason.
    EXPECT_EQ(linhas.mid(linhas.size() - 2), (QStringList{"Atenção! Falha no Envio de Viagem - ",
                                                           "Falha de Comunicação, verifique a URL no Cadastro de API"}));
    EXPECT_EQ(Log().back()[0] + " | " + Log().back()[2], QString("InserirViagem Romaneio: 97101 INCLUSÃO | InserirViagem"));
    EXPECT_EQ(Valor("SELECT NVL(status_monitoramento, '0') FROM kovra_ven.romaneio WHERE sequencial_romaneio = 97101"),
              "0");
  }
}

// Saves a picture of the screen after a failed search, for looking at by eye. The test checks that
// the file was written, not what it shows.
TEST_F(MonitoramentoTrafegus, ScreenAfterAFailedSend) {
  fake.ScriptFailure(FakeTripRegistry::NaoEncontrado);
  auto tela = Tela();
  tela->btn_EnviaClick(nullptr);
  const QString pasta = QDir(KOVRA_BUILD_BIN_DIR "/../screens").absolutePath();
  // Saving an image does not create folders, so the path is made first.
  QDir().mkpath(pasta);
  // A fixed size keeps the picture's dimensions the same from run to run.
  tela->Widget()->resize(809, 468);
  EXPECT_TRUE(tela->Widget()->grab().save(pasta + "/monitoramento-trafegus-falha.png"));
}

}  // namespace
