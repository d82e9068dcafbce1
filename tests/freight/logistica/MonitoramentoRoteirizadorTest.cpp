// The route-planning screen of a company on the route planner and the four actions it offers
// on the trip-monitoring screen, against the planner's stand-in: a vehicle registered with its
// type and owner, the picked orders with their master data, the planned routes brought back
// as load lists (all of a run or nothing), and a route cancelled.
#include "FakeTripPlanner.h"
#include "KitConfig.h"
#include "SysUtils.h"
#include "TelaMonitoramento.h"
#include "U_IntegracaoPedidosRoteirizacao.h"
#include "U_KOVRA.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QThread>

#include <functional>

namespace {

// Key of the planner's integracao_api row. The registry rows take it times 100 plus their index,
// 977200 to 977214, and parametros.id_api_ravex points to it.
constexpr int kApiRoteirizador = 9772;

class MonitoramentoRoteirizador : public TelaMonitoramento {
protected:
  // The second argument is the load list the screen works on, 0 here because the tests start
  // without one: the routes brought back are what creates them.
  MonitoramentoRoteirizador() : TelaMonitoramento(kApiRoteirizador, 0) {}
  void SetUp() override {
    ModuleDatabase::SetUp();
    // The limit is static and outlives the test, so TearDown has to set it back to 30000.
    TF_IntegracaoMonitoramentoViagens::TempoLimite = 1500;
    fake.AddAccount("usuario.9772", "senha-9772");
    // The one city the planner knows is the delivery place's. The customer's own row says OUTRA,
    // RJ, so a lookup made from the customer's address would find nothing.
    fake.AddCity("SP", "SÃO JOSÉ DOS CAMPOS");
    testDb.Exec(QString("INSERT INTO kovra_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
                        "VALUES (%1, 'Ravex', %2, 'usuario.9772', 'senha-9772')")
                    .arg(kApiRoteirizador)
                    .arg(QuotedStr(fake.URL())));
    // An entry is a resource name and its path, split at the bar. The position matters: obterRotas
    // is entry 11 and gets id 977211, which the pointer statements address as kApiRoteirizador *
    // 100 + 11. An entry put in before it would make them hit another resource.
    const QStringList recursos{"Authenticate|/oauth/token",
                               "enviarTipoVeiculo|/tipo-veiculo",
                               "localizarTransportadora|/transportadora/",
                               "enviarVeiculo|/veiculo",
                               "enviarGrupoReferencia|/grupo-referencia",
                               "obterEstado|/estado/:pais/:sigla",
                               "obterCidade|/cidade/:estadoId/:nome",
                               "enviarPontoReferencia|/ponto-referencia",
                               "enviarProdutos|/produto",
                               "enviarPedido|/pedido",
                               "enviarItensPedido|/pedido/:id_pedido/item",
                               "obterRotas|/rotas?",
                               "obterItensRota|/rotas/:id_rota/itens",
                               "cancelarRota|/rotas/:roteiro_integracao_ravex/cancelamento",
                               "cancelarPedido|/rotas/:roteiro_integracao_ravex/pedidos/cancelamento"};
    // The name is the part before the bar and the path is what follows it, kept in the
    // stored_procedure column. Entry 0 becomes row 977200 with Authenticate and /oauth/token.
    for (int i = 0; i < recursos.size(); ++i)
      testDb.Exec(QString("INSERT INTO kovra_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                          "nome_recurso, stored_procedure) VALUES (%1, %2, %3, %4)")
                      .arg(kApiRoteirizador * 100 + i)
                      .arg(kApiRoteirizador)
                      .arg(QuotedStr(recursos[i].section('|', 0, 0)), QuotedStr(recursos[i].section('|', 1))));
    // 66 is expected again as the order's unidadeId, and 1 is the freight mode expected on the
    // load lists made from routes.
    testDb.Exec(QString("UPDATE kovra_ven.parametros SET layout_integracao = 'X', id_api_ravex = %1, "
                        "id_empresa_ravex = 66, frete_padrao = 1 WHERE codigo_empresa = 1")
                    .arg(kApiRoteirizador));
    // The window of routes starts an hour ago, whatever the hour.
    testDb.Exec(QString("UPDATE kovra_mat.integracao_recurso SET ponteiro_integracao = %1 WHERE id_integracao_recurso = %2")
                    .arg(QuotedStr(CurrentDateTime().addSecs(-3600).toString("dd/MM/yyyy HH:mm:ss")))
                    .arg(kApiRoteirizador * 100 + 11));
    // The type row holds capacities but no tare. The tare expected in the type sent to the planner
    // is therefore the truck's.
    testDb.Exec("INSERT INTO kovra_fro.tipo_frota (id_tipo_frota, descricao, capacidade_kg, capacidade_m3) "
                "VALUES (97721, 'TRUCK BAU', 14000, 12.5)");
    // One owner has a document and the other has none, which separates the truck whose owner is
    // looked up from the one that is sent straight away.
    testDb.Exec("INSERT INTO kovra_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf) VALUES "
                "(97721, 'TRANSPORTES SERRA LTDA', '11.222.333/0001-81'), (97722, 'JOAO CAMINHONEIRO', NULL)");
    // Both trucks share type 97721 but differ in axle code and tare, so a value taken from the
    // wrong truck shows in the comparison.
    Veiculo(97721, "RVX 2B77", 97721, "02", 8000);
    Veiculo(97722, "RVX 3C77", 97722, "03", 9500);
    testDb.Exec("INSERT INTO kovra_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (97721, 'SUPERMERCADO')");
    // The customer's address differs from the delivery place's in street, number, city, state and
    // postal code. The telephone is on this row alone, so the point sent to the planner has to
    // draw on both.
    testDb.Exec("INSERT INTO kovra_fin.cliente (codigo_cliente, razao_social, endereco, numero, bairro, cidade, uf, cep, "
                "cgc, telefone, sequencial_tipo_cliente) VALUES (97721, 'MERCADO PARAIBA LTDA', 'RUA SETE', '77', NULL, "
                "'OUTRA', 'RJ', '12.227-000', '11.222.333/0001-81', '(12) 3977-7777', 97721)");
    testDb.Exec("INSERT INTO kovra_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, "
                "numero, cidade, uf, cep) VALUES (97721, 97721, 'CD', 'AVENIDA DUTRA', '1000', 'SÃO JOSÉ DOS CAMPOS', "
                "'SP', '12.230-000')");
    // The gross weight of 1.05 per unit agrees with the item weights in Pedido: 10 units give 10.5
    // and 2 units give 2.1.
    testDb.Exec("INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, peso_bruto, "
                "peso_liquido) VALUES (97721, 'P-77', 'PICANHA', 97721, 1.05, 1)");
    for (int p : {977211, 977212, 977213}) Pedido(p);
  }
  void TearDown() override {
    // The route-planning screen is a bare pointer created by Roteirizacao, so the fixture releases
    // it. Deleting a null pointer does nothing, which covers a test that opened no screen.
    delete F_IntegracaoPedidosRoteirizacao;
    TF_IntegracaoMonitoramentoViagens::TempoLimite = 30000;
    ModuleDatabase::TearDown();
  }
  // Adds an active truck of type 97721. The code fills both places marked %1, the key and the
  // description, so truck 97721 is described as BAU 97721.
  void Veiculo(int codigo, const QString &placa, int dono, const QString &rodado, double tara) {
    testDb.Exec(QString("INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, ativo_inativo, "
                        "id_tipo_frota, codigo_proprietario, tipo_rodado, tara_kg) VALUES (%1, 'BAU %1', %2, 'A', 97721, "
                        "%3, %4, %5)")
                    .arg(codigo)
                    .arg(QuotedStr(placa))
                    .arg(dono)
                    .arg(QuotedStr(rodado))
                    .arg(tara));
  }
  // Adds an open order of company 1 for the one customer and delivery place. Since the orders
  // share them, the tests can check that master data goes to the planner once.
  void Pedido(int numero) {
    testDb.Exec(QString("INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, "
                        "data_emissao, data_entrega, sequencial_local_entrega) VALUES (%1, 1, 97721, 'A', "
                        "TIMESTAMP '2026-05-04 08:00:00', TIMESTAMP '2026-05-05 06:00:00', 97721)")
                    .arg(numero));
    // Two items of the same product, with keys ten times the order number and the next one: order
    // 977211 gets 9772110 and 9772111, clear of 9772120 for the next order. They add up to 12
    // units, 150 in value and 12.6 in gross weight.
    testDb.Exec(QString("INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                        "quantidade, preco_unitario, quantidade_peso_bruto) VALUES (%1, %2, 97721, 10, 12.5, 10.5), "
                        "(%1 + 1, %2, 97721, 2, 12.5, 2.1)")
                    .arg(numero * 10)
                    .arg(numero));
  }
  // Returns the first column of the first row, so the query must yield at least one row. A
  // database NULL comes back as a null string, which the isNull checks rely on.
  QString Valor(const QString &sql) { return Rows(sql)[0][0]; }
  // The route-planning screen of company 1, standing on a vehicle and with the orders picked.
  void Roteirizacao(int veiculo, const QList<double> &pedidos) {
    // The object goes into the global pointer, where the tests also reach it to move to another
    // truck.
    F_IntegracaoPedidosRoteirizacao = new TF_IntegracaoPedidosRoteirizacao(nullptr);
    F_IntegracaoPedidosRoteirizacao->FormShow(nullptr);
    F_IntegracaoPedidosRoteirizacao->cbEmpresa->SetKeyValue(1);
    // The search runs after the company is set and before the Locate calls, which need the rows it
    // loads.
    F_IntegracaoPedidosRoteirizacao->btnLocalizaClick(nullptr);
    // A failed ASSERT_TRUE leaves this helper, not the calling test, and it compiles here because
    // the helper returns void.
    ASSERT_TRUE(F_IntegracaoPedidosRoteirizacao->Q_Veiculos->Locate("CODIGO", veiculo, 0));
    if (!pedidos.isEmpty()) F_IntegracaoPedidosRoteirizacao->Q_Pedidos->Locate("SEQUENCIAL_PEDIDO", pedidos[0], 0);
    // List 1 is emptied before the picked orders go in, so orders picked earlier are not sent
    // along.
    LimpaClausulaIn(1);
    InsereClausulaInNumeros(1, pedidos);
  }
  std::unique_ptr<TF_IntegracaoMonitoramentoViagens> Planejamento() {
    // The global and the unique_ptr receive the same object. The unique_ptr owns it and destroys
    // it at the end of the caller's scope, so the global must not be deleted as well.
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> tela(
        F_IntegracaoMonitoramentoViagens = new TF_IntegracaoMonitoramentoViagens(nullptr));
    tela->vCodigoEmpresa = 1;
    tela->FormShow(nullptr);
    return tela;
  }
  // Lists the requests received as method and path, in order of arrival. The ten characters cut
  // off are the address part before the resource, which leaves for instance GET /cidade/7025/ and
  // the city.
  QStringList Caminhos() {
    QStringList feitos;
    for (const FakeRequest &r : fake.Requests()) feitos << r.Method + ' ' + r.Path.mid(10);
    return feitos;
  }

  FakeTripPlanner fake;
};

TEST_F(MonitoramentoRoteirizador, FleetRegistersTypeAndVehicleWithKilogramsAsWeightAndAnOwnerFoundIsNotSentAgain) {
  // No orders are needed: sending the fleet works on the truck the route-planning screen stands
  // on.
  Roteirizacao(97722, {});
  auto tela = Planejamento();
  tela->btnEnviaCargaClick(nullptr);
  ASSERT_EQ(Linhas(*tela).last(), "Veículo enviado com sucesso...") << Linhas(*tela).join('\n').toStdString();
  const QJsonObject tipo = fake.Registered("tipo-veiculo").value(0);
  EXPECT_EQ(tipo["peso"], "14000");
  // The volume goes out with a decimal comma, unlike the order's weight further down, which has a
  // point.
  EXPECT_EQ(tipo["cubagem"], "12,5");
  // This is the tare of truck 97722. The other truck's would be 8000.
  EXPECT_EQ(tipo["tara"], "9500");
  const QJsonObject veiculo = fake.Registered("veiculo").value(0);
  EXPECT_EQ(veiculo["peso"], "14000");
  EXPECT_EQ(veiculo["cubagem"], "12,5");
  // The axle count matches the truck's tipo_rodado, 03 stored and 3 sent.
  EXPECT_EQ(veiculo["eixos"], "3");
  EXPECT_EQ(veiculo["placa"], "RVX-3C77");  // as the planner keeps it
  EXPECT_FALSE(Valor("SELECT id_integracao_ravex FROM kovra_fro.tipo_frota WHERE id_tipo_frota = 97721").isNull());
  EXPECT_FALSE(Valor("SELECT id_integracao_ravex FROM kovra_fro.equipamento WHERE codigo_equipamento = 97722").isNull());
  // An owner without document is not looked up.
  EXPECT_TRUE(Caminhos().filter("/transportadora/").isEmpty());

  // The other truck: its owner is a carrier the planner knows; its id is stored, the truck not sent.
  fake.AddCarrier("11222333000181", "4477");
  // Moving the cursor of the open route-planning screen is enough: the next press reads the truck
  // from there, with the same monitoring screen.
  F_IntegracaoPedidosRoteirizacao->Q_Veiculos->Locate("CODIGO", 97721, 0);
  tela->btnEnviaCargaClick(nullptr);
  // The owner's document is stored with its punctuation while the planner knows it as 14 bare
  // digits, so finding id 4477 also shows that the punctuation was removed for the lookup.
  EXPECT_EQ(Valor("SELECT id_integracao_ravex FROM kovra_fro.proprietario WHERE codigo_proprietario = 97721"), "4477");
  EXPECT_EQ(fake.Registered("veiculo").size(), 1);
  EXPECT_EQ(fake.Registered("tipo-veiculo").size(), 1);  // the type is known now
  EXPECT_EQ(Linhas(*tela).last(), "Atualização Transportadora enviado com sucesso...");
}

TEST_F(MonitoramentoRoteirizador, OrdersGoWithTheirMasterDataOnceAndTheCityTravelsEncoded) {
  Roteirizacao(97721, {977211, 977212});
  auto tela = Planejamento();
  tela->btnEnviaPedidosClick(nullptr);
  const QStringList linhas = Linhas(*tela);
  // The second order's line is awaited, which shows that the run went on past the first.
  ASSERT_TRUE(linhas.contains("Pedido 977212 integrado com sucesso...")) << linhas.join('\n').toStdString();
  // found: the name with its blanks and accents reached the planner whole
  EXPECT_EQ(Caminhos().filter("GET /cidade/7025/S").size(), 1) << Caminhos().join('\n').toStdString();
  EXPECT_TRUE(linhas.contains("Cidade encontrado com sucesso..."));
  // The state and city ids go to the delivery place, not to the customer.
  EXPECT_EQ(Valor("SELECT id_uf_ravex FROM kovra_fin.local_entrega WHERE sequencial_local_entrega = 97721"), "7025");
  EXPECT_TRUE(Valor("SELECT id_uf_ravex FROM kovra_fin.cliente WHERE codigo_cliente = 97721").isNull());
  // One customer, one type, one product for both orders and their four items.
  EXPECT_EQ(fake.Registered("ponto-referencia").size(), 1);
  EXPECT_EQ(fake.Registered("grupo-referencia").size(), 1);
  EXPECT_EQ(fake.Registered("grupo-referencia")[0]["nome"], "SUPERMERCADO");
  EXPECT_EQ(fake.Registered("produto").size(), 1);
  EXPECT_EQ(fake.Registered("pedido").size(), 2);
  EXPECT_EQ(fake.Registered("item-pedido").size(), 4);
  const QJsonObject ponto = fake.Registered("ponto-referencia")[0];
  // Street and number come from the delivery place, joined by a comma and a blank. The customer's
  // row would have given RUA SETE, 77.
  EXPECT_EQ(ponto["endereco"], "AVENIDA DUTRA, 1000");
  EXPECT_EQ(ponto["cep"], "12230000");
  // The telephone comes from the customer and is reduced to digits, as the postal code is.
  EXPECT_EQ(ponto["telefone"], "1239777777");
  // Without a district the field is sent as a single blank, not left empty.
  EXPECT_EQ(ponto["bairro"], " ");
  const QJsonObject pedido = fake.Registered("pedido")[0];
  EXPECT_EQ(pedido["numero"], "977211");
  EXPECT_EQ(pedido["pesoBruto"], "12.60");  // both products' weight
  // 10 and 2 units at 12.5 make 125 plus 25.
  EXPECT_EQ(pedido["valorPedido"], "150");
  EXPECT_EQ(pedido["unidadeId"], "66");
  // The Z suffix marks the estimate as UTC.
  EXPECT_TRUE(pedido["estimativaEntrega"].toString().endsWith("Z"));
  EXPECT_EQ(Rows("SELECT situacao_integracao FROM kovra_ven.pedido_integracao WHERE sequencial_pedido IN "
                 "(977211, 977212) ORDER BY 1")
                .size(),
            2u);

  // A second run sends nothing new.
  const size_t antes = fake.Requests().size();
  tela->btnEnviaPedidosClick(nullptr);
  // The check starts at the first request of the second run. Logging in again is allowed, but a
  // lookup or a registration would mean that a stored id was not used.
  for (size_t i = antes; i < fake.Requests().size(); ++i)
    EXPECT_TRUE(fake.Requests()[i].Path.endsWith("/oauth/token")) << fake.Requests()[i].Path.toStdString();
}

TEST_F(MonitoramentoRoteirizador, CityUnknownToThePlannerStopsBeforeTheCustomerIsSent) {
  // The name is changed before the screens open, so the orders they load already carry it.
  testDb.Exec("UPDATE kovra_fin.local_entrega SET cidade = 'CIDADE INEXISTENTE' WHERE sequencial_local_entrega = 97721");
  Roteirizacao(97721, {977211});
  auto tela = Planejamento();
  tela->btnEnviaPedidosClick(nullptr);
  const QStringList linhas = Linhas(*tela);
  EXPECT_TRUE(linhas.contains("Cidade não encontrada")) << linhas.join('\n').toStdString();
  // The pattern is anchored at the start of the line, and the count of one shows that the missing
  // id is reported a single time.
  EXPECT_EQ(linhas.filter(QRegularExpression("^cidadeId não encontrada")).size(), 1);
  EXPECT_TRUE(fake.Registered("ponto-referencia").isEmpty());
}

// The city's lookup checks its registry row before it says it is looking: without the row the
// clerk reads the registry's line, no "Buscando Cidade...", and nothing is asked.
TEST_F(MonitoramentoRoteirizador, CityLookupWithoutItsRegistryRowStopsAtTheCheck) {
  testDb.Exec(QString("DELETE FROM kovra_mat.integracao_recurso WHERE id_integracao_api = %1 "
                      "AND nome_recurso = 'obterCidade'")
                  .arg(kApiRoteirizador));
  Roteirizacao(97721, {977211});
  auto tela = Planejamento();
  tela->btnEnviaPedidosClick(nullptr);
  const QStringList linhas = Linhas(*tela);
  // The expected text speaks of login although the row removed is the city's. The comparison is
  // with the whole line, so the wording has to match exactly.
  EXPECT_TRUE(linhas.contains("Atenção, recurso login não parametrizado no Console de Integração"))
      << linhas.join('\n').toStdString();
  EXPECT_FALSE(linhas.contains("Buscando Cidade...")) << linhas.join('\n').toStdString();
  EXPECT_TRUE(Caminhos().filter("/cidade/").isEmpty()) << Caminhos().join('\n').toStdString();
  EXPECT_TRUE(fake.Registered("ponto-referencia").isEmpty());
}

// Two routes come back as two load lists with their orders; a route's plate written with a
// hyphen finds the truck registered with a blank.
TEST_F(MonitoramentoRoteirizador, RouteReturnMakesALoadListPerRouteAndMovesThePointer) {
  // AddRoute returns the id given to the route, which the lines and load lists are compared with.
  // The distance is in metres.
  const QString um = fake.AddRoute("RVX-2B77", 42500, {"977211", "977213"});
  const QString dois = fake.AddRoute("RVX-3C77", 18000, {"977212"});
  Roteirizacao(97721, {});
  const QString ponteiro = Valor(QString("SELECT ponteiro_integracao FROM kovra_mat.integracao_recurso "
                                         "WHERE id_integracao_recurso = %1").arg(kApiRoteirizador * 100 + 11));
  auto tela = Planejamento();
  tela->btnProcessaRetornoClick(nullptr);
  const QStringList linhas = Linhas(*tela);
  EXPECT_TRUE(linhas.contains("Roteirização id: " + um + " concluída...")) << linhas.join('\n').toStdString();
  EXPECT_TRUE(linhas.contains("Roteirização id: " + dois + " concluída..."));
  // The subquery joins the orders linked to a load list into one sorted text, so a single row
  // shows both the header and its orders. Sorting by route id puts the first route added in front.
  const auto romaneios = Rows("SELECT r.id_integracao_ravex, r.codigo_veiculo, r.km_final, r.codigo_modalidade_frete, "
                              "r.liberado, (SELECT string_agg(p.sequencial_pedido::text, ',' ORDER BY p.sequencial_pedido) "
                              "FROM kovra_ven.pedido p WHERE p.sequencial_romaneio = r.sequencial_romaneio) "
                              "FROM kovra_ven.romaneio r WHERE r.id_integracao_ravex IS NOT NULL AND r.codigo_empresa = 1 ORDER BY 1");
  ASSERT_EQ(romaneios.size(), 2u);
  // 42500 metres become 42.50 kilometres, and the plate RVX-2B77 leads to truck 97721.
  EXPECT_EQ(romaneios[0], (QStringList{um, "97721", "42.50", "1", "1", "977211,977213"}));
  EXPECT_EQ(romaneios[1], (QStringList{dois, "97722", "18.00", "1", "1", "977212"}));
  // The bounds take in orders 977211 to 977213: two from the first route and one from the second.
  EXPECT_EQ(Valor("SELECT count(*) FROM kovra_ven.retorno_roteirizador_pedido WHERE sequencial_pedido > 977210 "
                  "AND sequencial_pedido < 977220"),
            "3");
  // A pointer left where it was would make the next run ask for the same window of routes again.
  EXPECT_NE(Valor(QString("SELECT ponteiro_integracao FROM kovra_mat.integracao_recurso WHERE id_integracao_recurso = %1")
                      .arg(kApiRoteirizador * 100 + 11)),
            ponteiro);
}

// What a run that cannot finish leaves: nothing, but the inconsistency of a missing truck.
TEST_F(MonitoramentoRoteirizador, RouteReturnStoresAllOrNothing) {
  // One failing run: what to set up, the line it must show and the plate rows expected afterwards.
  // The cases share one database and run in order, so what one leaves behind counts for the next.
  struct Caso {
    const char *nome;
    std::function<void()> prepara;
    const char *linha;
    int inconsistencias;  // with the plate's, which stays for the cases after it
  } casos[] = {
      {"unknown plate", [&] { fake.AddRoute("ZZZ-9Z99", 1000, {"977211"}); }, "Atenção! Veículo não cadastrado", 1},
      {"order already on a load list",
       [&] {
         testDb.Exec("INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (97729, 1)");
         // The order already taken sits between two free ones on the route, so a run that stored
         // part of it would show on 977211 or 977213.
         testDb.Exec("UPDATE kovra_ven.pedido SET sequencial_romaneio = 97729 WHERE sequencial_pedido = 977212");
         fake.AddRoute("RVX-2B77", 1000, {"977211", "977212", "977213"});
       },
       "Pedido já está vinculado a um romaneio", 1},
      {"planner failing", [&] { fake.ScriptFailure(FakeTripPlanner::Erro500, 0, "/rotas"); },
       "Atenção! Falha na Atualização de Rotas", 1},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    // The route or the failure has to be in place before the button asks the planner.
    c.prepara();
    Roteirizacao(97721, {});
    auto tela = Planejamento();
    tela->btnProcessaRetornoClick(nullptr);
    const QStringList linhas = Linhas(*tela);
    EXPECT_FALSE(linhas.filter(c.linha).isEmpty()) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains("Atenção! Falha na Atualização de Rotas"));
    // The load list 97729 that a case inserts itself has no planner id and stays out of this
    // count.
    EXPECT_EQ(Valor("SELECT count(*) FROM kovra_ven.romaneio WHERE id_integracao_ravex IS NOT NULL AND codigo_empresa = 1"), "0");
    EXPECT_EQ(Valor("SELECT count(*) FROM kovra_ven.retorno_roteirizador"), "0");
    EXPECT_EQ(Valor("SELECT count(*) FROM kovra_ven.retorno_roteirizador_inconsis WHERE placa = 'ZZZ-9Z99'"),
              QString::number(c.inconsistencias));
    // Order 977212 may still be on 97729, where the case put it. Any other link would have been
    // left by the failed run.
    EXPECT_EQ(Valor("SELECT count(*) FROM kovra_ven.pedido WHERE sequencial_pedido BETWEEN 977211 AND 977213 "
                    "AND sequencial_romaneio IS NOT NULL AND sequencial_romaneio <> 97729"),
              "0");
    // the failure row of the action
    EXPECT_EQ(LogRows("l.identificador").back()[0], "Atualização de Rotas Pendente INCLUSÃO");
    delete F_IntegracaoPedidosRoteirizacao;
    // later cases must not meet this one's route again
    fake.ScriptFailure(FakeTripPlanner::Nenhuma);
    testDb.Exec("UPDATE kovra_ven.pedido SET sequencial_romaneio = NULL WHERE sequencial_pedido = 977212");
    // The pointer is kept in whole seconds. One second ahead of now puts the route just made
    // before the window, and the pause of 1100 ms lets the clock pass the pointer so that the next
    // route falls inside: at 10:00:00.5 the pointer becomes 10:00:01 and the next case starts
    // after 10:00:01.6.
    testDb.Exec(QString("UPDATE kovra_mat.integracao_recurso SET ponteiro_integracao = %1 WHERE id_integracao_recurso = %2")
                    .arg(QuotedStr(CurrentDateTime().addSecs(1).toString("dd/MM/yyyy HH:mm:ss")))
                    .arg(kApiRoteirizador * 100 + 11));
    QThread::msleep(1100);
  }
}

TEST_F(MonitoramentoRoteirizador, CancellationNeedsAChosenRouteAndTellsThePlanner) {
  Roteirizacao(97721, {});
  auto tela = Planejamento();
  tela->btnCancelaRotaClick(nullptr);
  EXPECT_EQ(Linhas(*tela).last(), "Atenção, escolha a rota retornada a cancelar.");
  // The refusal comes before the login, so not even a token is requested.
  EXPECT_TRUE(fake.Requests().empty());

  const QString rota = fake.AddRoute("RVX-2B77", 1000, {"977211"});
  // The screen keeps the chosen route's id as a double. It is set directly here, so the
  // cancellation is tested without first bringing routes back.
  tela->vidRetornoRoteirizador = rota.toDouble();
  tela->btnCancelaRotaClick(nullptr);
  EXPECT_EQ(Linhas(*tela).last(), "Roteirização Cancelada com sucesso...") << Linhas(*tela).join('\n').toStdString();
  EXPECT_TRUE(fake.RouteCancelled(rota));
}

}  // namespace
