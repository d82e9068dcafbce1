// The SOAP trip of a company on layout "R" (demo company 97, its transshipment load list 171501)
// against the provider's stand-in: the request element by element in the contracts' order and
// namespace, the trip assembled from the load list's children, the copies kept on the load list
// without the password, refusals, failures on demand and the cancellation.
#include "FakeTripPlanner.h"
#include "ModuleDatabase.h"
#include "U_IntegracaoMonitoramento.h"
#include "WSIntegracaoRavex.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <ctime>

namespace {

constexpr int kEmpresaRavexSoap = 97;
constexpr double kRomaneioRavexSoap = 171501;

// The contracts' elements in the order the service describes them.
const QStringList kViagem = QString(
    "Identificador EstimativaInicio EstimativaFim IdCliente IdEmbarcador IdUnidade CNPJUnidade IdCooperativa "
    "IdTransportadora CodigoOrigem Origem CodigoDestino Destino TemperaturaMinima TemperaturaMaxima Produto Observacoes "
    "Motorista Placa FoneMotorista Tipo Peso Valor Cubagem ViagemPrioritaria Entregas NumeroOrdemCarregamento QtdCaixas "
    "PossuiOrdemEspecial InicioCarregamento FimCarregamento InicioPreFrio").split(' ');
const QStringList kEntrega = QString(
    "Sequencia Codigo Referencia Latitude Longitude EstimativaInicio EstimativaFim Peso Cubagem Valor Endereco Bairro "
    "Cidade TipoCliente NotasFiscais QtdCaixas TempoEntrega IniRecebManha FimRecebManha IniRecebTarde FimRecebTarde")
                                 .split(' ');
const QStringList kNotaFiscal = QString(
    "Sequencia Numero Serie TipoOperacao Referencia EstimativaInicio EstimativaFim Peso PesoLiquido Cubagem Valor "
    "Observacoes CodigoVendedor CodigoPromotor CodigoSupervisor CodigoGerente IdVendedor NomeVendedor FoneVendedor "
    "EmailVendedor NomeSupervisor FoneSupervisor EmailSupervisor IdPromotor NomePromotor FonePromotor EmailPromotor "
    "IdGerente NomeGerente FoneGerente EmailGerente Itens DivisaoEmpresarial NumeroOrdem QtdCaixas OrdemEspecial "
    "NumeroPedido").split(' ');
const QStringList kItem = QString(
    "Sequencia Codigo Descricao Unidade Quantidade ValorUnitario PesoUnitario PesoTotalBruto PesoTotalLiquido "
    "PesoLiquidoUnitario CubagemUnitaria Lote ValidoAte FabricadoEm DiasValidade").split(' ');

QString Local(pugi::xml_node n) { return QString::fromUtf8(n.name()).section(':', -1); }

QList<pugi::xml_node> Elementos(pugi::xml_node n) {
  QList<pugi::xml_node> out;
  for (pugi::xml_node c : n.children())
    if (c.type() == pugi::node_element) out << c;
  return out;
}

pugi::xml_node Filho(pugi::xml_node n, const QString &nome) {
  for (pugi::xml_node c : Elementos(n))
    if (Local(c) == nome) return c;
  return {};
}

QString Texto(pugi::xml_node n, const QString &nome) { return QString::fromUtf8(Filho(n, nome).text().get()); }

QString Namespace(pugi::xml_node n) {
  const QString nome = QString::fromUtf8(n.name());
  const QByteArray atributo = nome.contains(':') ? ("xmlns:" + nome.section(':', 0, 0)).toUtf8() : QByteArray("xmlns");
  for (; n; n = n.parent())
    if (pugi::xml_attribute a = n.attribute(atributo.constData())) return QString::fromUtf8(a.value());
  return {};
}

// The element's children, checked to follow the contract's order and to be in the service's
// namespace; answers the names left out.
QStringList ConfereOrdem(pugi::xml_node n, const QStringList &contrato) {
  int ultimo = -1;
  QStringList presentes;
  for (pugi::xml_node c : Elementos(n)) {
    const int i = contrato.indexOf(Local(c));
    EXPECT_GT(i, ultimo) << Local(c).toStdString() << " out of order in " << Local(n).toStdString();
    EXPECT_EQ(Namespace(c), FakeTripPlanner::SoapNamespace()) << Local(c).toStdString();
    ultimo = i;
    presentes << Local(c);
  }
  QStringList ausentes;
  for (const QString &campo : contrato)
    if (!presentes.contains(campo)) ausentes << campo;
  return ausentes;
}

class MonitoramentoRavexSoap : public ModuleDatabase {
protected:
  void SetUp() override {
    ModuleDatabase::SetUp();
    TempoLimiteMonitoramento = 1500;
    fake.AddSoapAccount("kovra.sivira", "sivira-demo");
    testDb.Exec(QString("UPDATE kovra_ven.parametros SET web_service_url = '%1' WHERE codigo_empresa = 97").arg(fake.SoapURL()));
  }
  void TearDown() override {
    TempoLimiteMonitoramento = 30000;
    ModuleDatabase::TearDown();
  }

  struct TEnvio {
    QString envio, retorno, mensagem;
    int codigo = 0;
  };
  TEnvio Envia(bool grava = true) {
    TEnvio e;
    EnviaViagemMonitoramento(e.envio, e.retorno, e.codigo, kEmpresaRavexSoap, kRomaneioRavexSoap, grava, e.mensagem);
    return e;
  }
  // status, date set, user, trip id, request copy, reply copy of the load list
  QStringList Romaneio() {
    return Rows("SELECT status_monitoramento, CASE WHEN data_envio_monitoramento IS NULL THEN 'sem data' ELSE 'data' END, "
                "usuario_envio_monitoramento, protocolo_envio_moni, xml_envio_monitoramento, xml_retorno_monitoramento "
                "FROM kovra_ven.romaneio WHERE sequencial_romaneio = 171501")[0];
  }
  std::vector<FakeRequest> PedidosSoap() {
    std::vector<FakeRequest> out;
    for (const FakeRequest &r : fake.Requests())
      if (r.Path == "/sivirafull/Service.asmx") out.push_back(r);
    return out;
  }

  FakeTripPlanner fake;
};

// 10:30 at UTC−3 goes out as 13:30Z and reads 10:30 in the copy; the trip is the children's orders
// only, one delivery per place (two customers at one) or customer; sums in one place.
TEST_F(MonitoramentoRavexSoap, SendsTheTripInTheContractsOrderAndKeepsItsCopies) {
  // the master's own order is left out: only its children travel
  testDb.Exec("INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, "
              "codigo_representante) VALUES (171519, 97, 171501, 171501, 171501)");
  testDb.Exec("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, situacao, "
              "sequencial_pedido, sequencial_romaneio, valor_total) VALUES (171519, 97, 1519, 'I', 171519, 171501, 99)");
  testDb.Exec("UPDATE kovra_mat.nota_saida SET valor_total = CASE sequencial_nota_saida WHEN 171511 THEN 12.5 "
              "WHEN 171512 THEN 1234.56 ELSE 10 END WHERE sequencial_nota_saida BETWEEN 171511 AND 171513");
  const QByteArray antes = qgetenv("TZ");
  qputenv("TZ", "America/Sao_Paulo");
  tzset();
  const TEnvio e = Envia();
  // the orders' delivery day, as the demo stored it (the database's day, which may not be the plant's)
  const QString amanha =
      Rows("select to_char(data_entrega, 'YYYY-MM-DD') from kovra_ven.pedido where sequencial_pedido = 171511").at(0).at(0);
  if (antes.isNull()) qunsetenv("TZ");
  else qputenv("TZ", antes);
  tzset();

  ASSERT_EQ(e.codigo, 1701) << e.mensagem.toStdString();
  EXPECT_EQ(e.mensagem, "1701 - Viagem importada com sucesso");
  const QStringList r = Romaneio();
  EXPECT_EQ(r.mid(0, 4), (QStringList{"A", "data", "FATURISTA", "1701"}));
  EXPECT_EQ(r[4], e.envio);
  EXPECT_EQ(r[5], e.retorno);

  // the wire: SOAP 1.1 with its action, Login and Senha first, the trip in the contracts' order
  const auto pedidos = PedidosSoap();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Header("SOAPAction").remove('"'), FakeTripPlanner::SoapNamespace() + "/ImportarViagem");
  pugi::xml_document doc;
  // (blanks are values here: the promoter's and manager's fields go as one blank)
  ASSERT_TRUE(doc.load_buffer(pedidos[0].Body.constData(), size_t(pedidos[0].Body.size()),
                              pugi::parse_default | pugi::parse_ws_pcdata));
  const pugi::xml_node chamada = Elementos(Filho(doc.document_element(), "Body")).value(0);
  ASSERT_EQ(Local(chamada), "ImportarViagem");
  EXPECT_TRUE(ConfereOrdem(chamada, {"Login", "Senha", "Viagem"}).isEmpty());
  EXPECT_EQ(Texto(chamada, "Senha"), "sivira-demo");
  const pugi::xml_node viagem = Filho(chamada, "Viagem");
  EXPECT_EQ(ConfereOrdem(viagem, kViagem), QStringList{"NumeroOrdemCarregamento"});
  EXPECT_EQ(Texto(viagem, "Identificador"), "171501");
  EXPECT_EQ(Texto(viagem, "CNPJUnidade"), "17.157.157/0001-28");
  EXPECT_EQ(Texto(viagem, "CodigoOrigem"), "5101803");
  EXPECT_EQ(Texto(viagem, "Destino"), "VALE DO ARAGUAIA");
  EXPECT_EQ(Texto(viagem, "TemperaturaMinima"), "-18");
  EXPECT_EQ(Texto(viagem, "Motorista"), "JOAO ARAGUAIA DOS SANTOS");
  EXPECT_EQ(Texto(viagem, "Valor"), "1257.1");
  EXPECT_EQ(Texto(viagem, "EstimativaInicio"), amanha + "T13:30:00Z");
  EXPECT_EQ(Filho(viagem, "InicioPreFrio").attribute("xsi:nil").as_string(), std::string("true"));
  EXPECT_EQ(Texto(viagem, "PossuiOrdemEspecial"), "false");

  const auto entregas = Elementos(Filho(viagem, "Entregas"));
  ASSERT_EQ(entregas.size(), 2);
  int notas = 0;
  for (pugi::xml_node entrega : entregas) {
    EXPECT_EQ(Local(entrega), "Entrega");
    EXPECT_EQ(ConfereOrdem(entrega, kEntrega),
              (QStringList{"TipoCliente", "IniRecebManha", "FimRecebManha", "IniRecebTarde", "FimRecebTarde"}));
    EXPECT_EQ(Texto(entrega, "EstimativaFim"), amanha + "T13:30:00Z");
    for (pugi::xml_node nota : Elementos(Filho(entrega, "NotasFiscais"))) {
      ++notas;
      EXPECT_EQ(ConfereOrdem(nota, kNotaFiscal), (QStringList{"IdVendedor", "IdPromotor", "IdGerente", "NumeroOrdem"}));
      EXPECT_EQ(Texto(nota, "NomeVendedor"), "REPRESENTACOES ARAGUAIA LTDA");
      EXPECT_EQ(Texto(nota, "CodigoGerente"), " ");
      const auto itens = Elementos(Filho(nota, "Itens"));
      ASSERT_EQ(itens.size(), 2);
      for (pugi::xml_node item : itens) EXPECT_TRUE(ConfereOrdem(item, kItem).isEmpty());
      // the product with batches: its batch's tare on the batch weight; without: the shipped gross
      EXPECT_EQ(Texto(itens[0], "PesoTotalBruto"), "122");
      EXPECT_EQ(Texto(itens[1], "PesoTotalBruto"), "123.6");
      EXPECT_EQ(Texto(itens[1], "DiasValidade"), "0");
      EXPECT_EQ(Texto(itens[1], "Sequencia"), "2");
    }
  }
  EXPECT_EQ(notas, 3);
  // the customer's own delivery (keyed by its tax number) and the shared place (by its code)
  EXPECT_EQ(Texto(entregas[0], "Codigo"), "17.159.159/0001-56");
  EXPECT_EQ(Texto(entregas[0], "Valor"), "12.5");
  EXPECT_EQ(Texto(entregas[1], "Codigo"), "CD-ARAGUAIA");
  EXPECT_EQ(Texto(entregas[1], "Valor"), "1244.6");
  EXPECT_EQ(Elementos(Filho(entregas[1], "NotasFiscais")).size(), 2);

  // the copy: the same trip as a clerk reads it, with the user and never the password
  EXPECT_TRUE(e.envio.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope"));
  EXPECT_FALSE(e.envio.contains("sivira-demo"));
  pugi::xml_document copia;
  ASSERT_TRUE(copia.load_string(e.envio.toUtf8().constData()));
  const pugi::xml_node op = Filho(Filho(copia.document_element(), "Body"), "ImportarViagem");
  EXPECT_EQ(QString(op.attribute("xmlns").value()), fake.SoapURL());
  EXPECT_EQ(Texto(op, "Login"), "kovra.sivira");
  EXPECT_TRUE(Filho(op, "Senha") && Texto(op, "Senha").isEmpty());
  const pugi::xml_node v = Filho(op, "Viagem");
  EXPECT_EQ(Texto(v, "EstimativaInicio"), amanha + " 10:30:00");
  EXPECT_EQ(Texto(v, "PossuiOrdemEspecial"), "False");
  const pugi::xml_node item = Filho(Filho(Filho(Filho(Filho(v, "Entregas"), "Entrega"), "NotasFiscais"), "NotaFiscal"), "Itens");
  EXPECT_EQ(Texto(Elementos(item).value(1), "ValidoAte"), "1899-12-30 00:00:00");
  // the reply's copy nests the response twice
  pugi::xml_document resposta;
  ASSERT_TRUE(resposta.load_string(e.retorno.toUtf8().constData()));
  const pugi::xml_node res =
      Filho(Filho(Filho(resposta.document_element(), "Body"), "ImportarViagemResponse"), "ImportarViagemResponse");
  EXPECT_EQ(Texto(res, "Id"), "1701");
  EXPECT_EQ(Texto(res, "Identificador"), "171501");
  const auto guardadas = fake.SoapTrips();
  ASSERT_EQ(guardadas.size(), 1);
  EXPECT_EQ((std::vector<int>{guardadas[0].Entregas, guardadas[0].Notas, guardadas[0].Itens}), (std::vector<int>{2, 3, 6}));
}

// Off, incomplete, refused and failing sends: what the clerk reads and what the load list keeps.
TEST_F(MonitoramentoRavexSoap, RefusesFailsAndStaysOffAsTheCaseCalls) {
  struct Caso {
    const char *nome, *parametros;  // an UPDATE of company 97's parameters, or none
    FakeTripPlanner::Falha falha;
    int codigo;
    const char *mensagem;  // its start
    bool pedido, copias;   // a request reached the stand-in; the copies were stored
  } casos[] = {
      {"layout in lower case", "layout_integracao = 'r'", FakeTripPlanner::Nenhuma, -1, "", false, false},
      {"no address nor user", "web_service_url = NULL, web_service_usuario = NULL", FakeTripPlanner::Nenhuma, -1,
       "URL do webservice não está parametrizado!", false, false},
      {"no user", "web_service_usuario = NULL", FakeTripPlanner::Nenhuma, -1,
       "O Usuário do webservice não está parametrizado!", false, false},
      {"no password", "web_service_senha = NULL", FakeTripPlanner::Nenhuma, -1,
       "A Senha do webservice não está parametrizado!", false, false},
      {"another account", "web_service_usuario = 'outro'", FakeTripPlanner::Nenhuma, 0, "0 - Usuário ou senha inválidos",
       true, true},
      {"HTTP 500", nullptr, FakeTripPlanner::Erro500, -1, "Falha no envio do XML. Erro: ", true, false},
      {"SOAP fault", nullptr, FakeTripPlanner::FalhaSoap, -1,
       "Falha no envio do XML. Erro: SiviraFullWebServiceSoap.ImportarViagem: falha SOAP soap:Server", true, false},
      {"no result", nullptr, FakeTripPlanner::SemResultado, -1, "Falha no envio do XML. Erro: ", true, false},
      {"garbage", nullptr, FakeTripPlanner::NaoJson, -1, "Falha no envio do XML. Erro: ", true, false},
      {"time-out", nullptr, FakeTripPlanner::TempoEsgotado, -1, "Falha no envio do XML. Erro: ", true, false},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    testDb.Exec("UPDATE kovra_ven.romaneio SET status_monitoramento = NULL, xml_envio_monitoramento = NULL, "
                "xml_retorno_monitoramento = NULL WHERE sequencial_romaneio = 171501");
    testDb.Exec(QString("UPDATE kovra_ven.parametros SET layout_integracao = 'R', web_service_url = '%1', "
                        "web_service_usuario = 'kovra.sivira', web_service_senha = 'sivira-demo' WHERE codigo_empresa = 97")
                    .arg(fake.SoapURL()));
    if (c.parametros) {
      testDb.Exec(QString("UPDATE kovra_ven.parametros SET %1 WHERE codigo_empresa = 97").arg(c.parametros));
    }
    fake.ScriptFailure(c.falha, 3000, "Service.asmx");
    const size_t antes = PedidosSoap().size();
    const TEnvio e = Envia();
    fake.ScriptFailure(FakeTripPlanner::Nenhuma);
    EXPECT_EQ(e.codigo, c.codigo);
    if (*c.mensagem) EXPECT_TRUE(e.mensagem.startsWith(QString::fromUtf8(c.mensagem))) << e.mensagem.toStdString();
    else EXPECT_TRUE(e.mensagem.isEmpty()) << e.mensagem.toStdString();
    EXPECT_EQ(PedidosSoap().size() > antes, c.pedido);
    // the request copy is the clerk's as soon as it was made, also when the call failed
    EXPECT_EQ(e.envio.contains("<Viagem>"), c.pedido);
    EXPECT_FALSE(e.envio.contains("sivira-demo"));
    EXPECT_EQ(e.retorno.isEmpty(), c.codigo < 0);
    const QStringList r = Romaneio();
    if (c.copias) {
      EXPECT_EQ(r.mid(0, 4), (QStringList{"P", "sem data", QString(), QString()}));
      EXPECT_FALSE(r[4].isEmpty());
      EXPECT_FALSE(r[5].isEmpty());
    } else {
      EXPECT_TRUE(r[0].isNull() && r[4].isNull() && r[5].isNull());
    }
  }
}

// A refused cancellation leaves the load list as it was; an accepted one marks it "C".
TEST_F(MonitoramentoRavexSoap, CancelsTheTripItSent) {
  const TEnvio e = Envia();
  ASSERT_EQ(e.codigo, 1701) << e.mensagem.toStdString();
  QString retorno, mensagem;
  int codigo = 0;
  CancelaViagemMonitoramento(99, "171501", "", kEmpresaRavexSoap, retorno, codigo, true, mensagem);
  EXPECT_EQ(codigo, 0);
  EXPECT_EQ(mensagem, "0 - Viagem 171501 (Id 99) não encontrada");
  EXPECT_EQ(Romaneio()[0], "A");

  CancelaViagemMonitoramento(1701, "171501", "", kEmpresaRavexSoap, retorno, codigo, true, mensagem);
  EXPECT_EQ(codigo, 1701);
  EXPECT_EQ(mensagem, "1701 - Viagem cancelada");
  EXPECT_EQ(Rows("SELECT status_monitoramento, usuario_cancelamento_moni, "
                 "CASE WHEN data_cancelamento_moni IS NULL THEN 'sem data' ELSE 'data' END "
                 "FROM kovra_ven.romaneio WHERE sequencial_romaneio = 171501")[0],
            (QStringList{"C", "FATURISTA", "data"}));
  EXPECT_TRUE(fake.SoapTrips()[0].Cancelada);
  EXPECT_EQ(fake.SoapTrips()[0].Anomalia, "17");
  EXPECT_TRUE(retorno.contains("<CancelarViagemResponse xmlns=\"" + fake.SoapURL() +
                               "\"><CancelarViagemResponse><Id>1701</Id>"))
      << retorno.toStdString();
  // a failing call: the message says so, nothing changes
  fake.ScriptFailure(FakeTripPlanner::FalhaSoap);
  CancelaViagemMonitoramento(1701, "171501", "", kEmpresaRavexSoap, retorno, codigo, true, mensagem);
  EXPECT_EQ(codigo, -1);
  EXPECT_TRUE(mensagem.startsWith("Falha no envio do XML. Erro: ")) << mensagem.toStdString();
}

// The assembly's edges: no company city, a note without representative, a note of 256 items.
TEST_F(MonitoramentoRavexSoap, AssemblesWhatTheLoadListHolds) {
  {
    // 256 items number modulo 256
    testDb.Exec("INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                "sequencial_produto, quantidade, peso, valor_unitario) SELECT 1715110000 + n, 171511, 171502, 1, 1, 1 "
                "FROM generate_series(1, 254) n");
    wsravex::Viagem v;
    PreencheViagemMonitoramento(v, kRomaneioRavexSoap);
    const auto entregas = v.GetItems<wsravex::Entrega>(wsravex::Viagem::Entregas);
    ASSERT_EQ(entregas.size(), 2u);
    const auto nota = entregas[0]->GetItems<wsravex::NotaFiscal>(wsravex::Entrega::NotasFiscais).at(0);
    const auto itens = nota->GetItems<wsravex::Item>(wsravex::NotaFiscal::Itens);
    ASSERT_EQ(itens.size(), 256u);
    EXPECT_EQ(itens[254]->GetInt(wsravex::Item::Sequencia), 255);
    EXPECT_EQ(itens[255]->GetInt(wsravex::Item::Sequencia), 0);
  }
  {
    // the first order without its representative: its delivery stays, without notes
    testDb.Exec("UPDATE kovra_ven.pedido SET codigo_representante = 171599 WHERE sequencial_pedido = 171511");
    wsravex::Viagem v;
    PreencheViagemMonitoramento(v, kRomaneioRavexSoap);
    const auto entregas = v.GetItems<wsravex::Entrega>(wsravex::Viagem::Entregas);
    ASSERT_EQ(entregas.size(), 2u);
    EXPECT_TRUE(entregas[0]->IsSpecified(wsravex::Entrega::NotasFiscais));
    EXPECT_TRUE(entregas[0]->GetItems<wsravex::NotaFiscal>(wsravex::Entrega::NotasFiscais).empty());
    EXPECT_EQ(entregas[1]->GetItems<wsravex::NotaFiscal>(wsravex::Entrega::NotasFiscais).size(), 2u);
    EXPECT_EQ(entregas[0]->GetDecimal(wsravex::Entrega::Valor)->DecimalString(), "0");
  }
  {
    // a company without its postal code's city: an empty trip, which the service refuses
    testDb.Exec("UPDATE kovra_fis.empresa SET cep = '00000-000' WHERE codigo_empresa = 97");
    wsravex::Viagem v;
    PreencheViagemMonitoramento(v, kRomaneioRavexSoap);
    EXPECT_FALSE(v.IsSpecified(wsravex::Viagem::Identificador));
    EXPECT_FALSE(v.IsSpecified(wsravex::Viagem::Entregas));
    const TEnvio e = Envia();
    EXPECT_EQ(e.mensagem, "0 - Identificador da viagem não informado");
  }
}

// The binding on its own: what an unset, an empty, a nil and an array field put on the wire, and
// what a reply without its optional or required elements reads as.
TEST(WSIntegracaoRavex, WritesAndReadsTheContractsAsTheServiceDescribesThem) {
  wsravex::Viagem v;
  v.SetString(wsravex::Viagem::CNPJUnidade, "");
  v.SetItemsFrom(wsravex::Viagem::Entregas, std::vector<std::unique_ptr<wsravex::Entrega>>{});
  const TOperationDef *op = wsravex::SiviraFullWebServiceSoapDef.Operation("ImportarViagem");
  ASSERT_TRUE(op);
  const QByteArray pedido = WriteSOAPRequest(wsravex::SiviraFullWebServiceSoapDef, *op,
                                             {TSOAPArg::Of(QString("u")), TSOAPArg::Of(QString("s")), TSOAPArg::Of(&v)}, {});
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_buffer(pedido.constData(), size_t(pedido.size())));
  const pugi::xml_node viagem = Filho(Elementos(Filho(doc.document_element(), "Body")).value(0), "Viagem");
  EXPECT_FALSE(Filho(viagem, "Identificador"));                        // optional, never set: absent
  EXPECT_TRUE(Filho(viagem, "CNPJUnidade") && Texto(viagem, "CNPJUnidade").isEmpty());  // set empty: present
  EXPECT_EQ(Texto(viagem, "QtdCaixas"), "0");
  EXPECT_EQ(Texto(viagem, "PossuiOrdemEspecial"), "false");
  EXPECT_EQ(Filho(viagem, "Peso").attribute("xsi:nil").as_string(), std::string("true"));
  EXPECT_TRUE(Filho(viagem, "Entregas") && Elementos(Filho(viagem, "Entregas")).isEmpty());

  const QByteArray resposta = QString("<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
                                      "envelope/\"><soap:Body><ImportarViagemResponse xmlns=\"%1\"><ImportarViagemResult>"
                                      "<Identificador>9</Identificador></ImportarViagemResult></ImportarViagemResponse>"
                                      "</soap:Body></soap:Envelope>")
                                  .arg(wsravex::NS)
                                  .toUtf8();
  const auto r = ReadSOAPResponse(wsravex::SiviraFullWebServiceSoapDef, *op, resposta);
  EXPECT_EQ(r->GetInt(wsravex::Retorno2::Id), 0);
  EXPECT_FALSE(r->IsSpecified(wsravex::Retorno2::Mensagem));
  EXPECT_TRUE(r->GetString(wsravex::Retorno2::Mensagem).isEmpty());
  EXPECT_EQ(r->GetString(wsravex::Retorno2::Identificador), "9");

  EXPECT_EQ(GetSiviraFullWebService(false)->RIO().URL, QString(wsravex::NS));
  EXPECT_EQ(GetSiviraFullWebService(true)->RIO().WSDLLocation, QString(wsravex::NS) + "?WSDL");
  EXPECT_EQ(GetSiviraFullWebService(true)->RIO().Port, "SiviraFullWebServiceSoap12");
  EXPECT_EQ(GetSiviraFullWebService(false, "http://x/y")->RIO().URL, "http://x/y");
}

}  // namespace
