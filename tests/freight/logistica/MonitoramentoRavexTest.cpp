// The trip-monitoring screen of a route-planning company ("X") against its provider's
// stand-in: the invoiced load list sent as trip, deliveries, notes and items with every id
// kept, resumed after a refusal or a failure, sent a second time as nothing, cancelled, and
// refused up front when it has no invoiced trip.
#include "FakeTripPlanner.h"
#include "KitConfig.h"
#include "SysUtils.h"
#include "TelaMonitoramento.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdlib>
#include <ctime>

namespace {

// Both ids are also written out as literals in several SQL strings below (97701 in the seeds, in
// Ids and in the updates), so changing a constant alone would part the seeded rows from the
// queries that read them.
constexpr int kApiRavex = 9771, kRomaneioRavex = 97701;
// The space, the ampersand and the equals sign make the form encoding of the token request
// visible: they must arrive as +, %26 and %3D. The word "segredo" has no such character, so a
// search of the log finds it whether the password was written plain or encoded.
const QString kSenhaRavex = "senha & segredo=9771";

// QJsonObject hands its keys back sorted by name, which loses the order on the wire, so the keys
// are sorted again by where each quoted name first stands in the raw text. A string value equal to
// a member's name and written before that member would misplace it. A body that is not a JSON
// object gives an empty list.
QStringList Membros(const QByteArray &corpo) {
  // The body's member names in the order they were written.
  QStringList nomes;
  const QJsonObject o = QJsonDocument::fromJson(corpo).object();
  const QString texto = QString::fromUtf8(corpo);
  for (const QString &k : o.keys()) nomes << k;
  std::sort(nomes.begin(), nomes.end(),
            [&](const QString &a, const QString &b) { return texto.indexOf('"' + a + '"') < texto.indexOf('"' + b + '"'); });
  return nomes;
}

// Each test gets a new fixture object, hence a new fake with no requests or trips. SetUp seeds one
// load list ready to send; a test then changes a row or scripts a failure, presses the send
// button, and compares three records: the lines on the screen, the requests the fake received, and
// the ids stored in the database.
class MonitoramentoRavex : public TelaMonitoramento {
protected:
  MonitoramentoRavex() : TelaMonitoramento(kApiRavex, kRomaneioRavex) {}
  // The database has to be set up before the first testDb statement. The seeded numbers are the
  // source of the totals and ids the tests expect, so a change here usually has to be followed in
  // the assertions.
  void SetUp() override {
    ModuleDatabase::SetUp();
    // This limit is static and outlives the fixture, which is why TearDown sets it again. It lies
    // below the 3000 given to ScriptFailure, so the timeout case ends on the sender's own limit.
    TF_IntegracaoMonitoramentoViagens::TempoLimite = 1500;
    fake.AddAccount("usuario.9771", kSenhaRavex);
    // Deliveries are accepted for these points; the refusal test relies on RX-DESCONHECIDO not
    // being among them.
    for (const char *ponto : {"RX-P1", "RX-P2", "RX-P3"}) fake.AddReferencePoint(ponto);
    for (const char *produto : {"RX-KG", "RX-CX"}) fake.AddProduct(produto);
    Registro(fake.URL());
    // This is an UPDATE, so the row of company 1 must already exist. The ids 55 and 66 come back
    // as embarcadorId and unidadeId of the trip, and 55 again as remetenteId of a note.
    testDb.Exec(QString("UPDATE kovra_ven.parametros SET layout_integracao = 'X', id_api_ravex = %1, "
                        "id_embarcador_ravex = 55, id_empresa_ravex = 66, utiliza_monitoramento_viagem = 1 "
                        "WHERE codigo_empresa = 1")
                    .arg(kApiRavex));
    // The vehicle below points to this owner, and the owner's one integration id fills both
    // cooperativaId and transportadoraId of the trip.
    testDb.Exec("INSERT INTO kovra_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, id_integracao_ravex) "
                "VALUES (97701, 'TRANSPORTES DO VALE LTDA', '11.222.333/0001-81', 'RX-OWNER')");
    testDb.Exec("INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, codigo_proprietario, "
                "id_integracao_ravex) VALUES (97701, 'CAMINHAO BAU', 'RVX 1A77', 97701, 'RX-VEH')");
    // A distance with a fraction is needed to show that kmEstimado goes out with a comma ("12,5")
    // while the weights go out with a point.
    testDb.Exec(QString("INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, km_final) "
                        "VALUES (%1, 1, 97701, 12.5)")
                    .arg(kRomaneioRavex));
    testDb.Exec("INSERT INTO kovra_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (97701, 'VAREJO')");
    // The gross weight per unit matters for the product sold by the box: 3 boxes of 2.5 give the
    // expected 7.5. For the product sold by the kilogram the quantity itself is the weight.
    testDb.Exec("INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
                "peso_bruto, id_integracao_ravex) VALUES (97701, 'P-KG', 'CARNE BOVINA KG', 97701, 1, 'RX-KG'), "
                "(97702, 'P-CX', 'COSTELA CAIXA', 97702, 2.5, 'RX-CX')");
    // Three orders loaded 1, 2, 3; the second delivers at a place of its own; the first's NF-e
    // travels with an authorised CT-e.
    Cliente(97711, "RX-P1", "NULL");
    // Only this customer has a type, so VAREJO in the second delivery can have come from nowhere
    // else.
    Cliente(97712, "RX-P2", "97701");
    Cliente(97713, "RX-P3", "NULL");
    // City, district and coordinates all differ from those Cliente writes, so a delivery that fell
    // back to the customer's own address would show in the assertions.
    testDb.Exec("INSERT INTO kovra_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, cidade, uf, "
                "bairro, latitude, longitude) VALUES (97701, 97712, 'DEPOSITO', 'CAMPINAS', 'SP', 'TAQUARAL', '-22.88', "
                "'-47.06')");
    // The trip's totals add up from these three calls: 12.5 + 1244.6 + 300 = 1557.1 of gross
    // weight, 3 notes of 1000.25 = 3000.75 of value, and 3 times 4 volumes = 12 boxes.
    Pedido(977011, 97711, 1, "NULL", 12.5);
    Pedido(977012, 97712, 2, "97701", 1244.6);
    Pedido(977013, 97713, 3, "NULL", 300);
    testDb.Exec("INSERT INTO kovra_fis.cte_viagem (id_cte_viagem, codigo_empresa, sequencial_romaneio) "
                "VALUES (97701, 1, 97701)");
    testDb.Exec("INSERT INTO kovra_fis.cte (id_cte, codigo_empresa, numero_documento, data_emissao, situacao, "
                "valor_total_carga) VALUES (97701, 1, 7701, TIMESTAMP '2026-03-10 10:30:00', 'A', 1234.5)");
    // This row ties the CT-e to order 977011 alone, which leaves the other two notes as the case
    // without a CT-e.
    testDb.Exec("INSERT INTO kovra_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, "
                "id_cte) VALUES (97701, 97701, 977011, 97701)");
  }
  void TearDown() override {
    TF_IntegracaoMonitoramentoViagens::TempoLimite = 30000;
    ModuleDatabase::TearDown();
  }

  // Writes the provider's address and account, then the resource paths the screen looks up by
  // name. The names starting with a colon are placeholders for ids known only during the send; for
  // example, localizarEntrega goes out as /viagem-faturada/90001/entrega/RX-P3.
  void Registro(const QString &url) {
    testDb.Exec(QString("INSERT INTO kovra_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
                        "VALUES (%1, 'Ravex', %2, 'usuario.9771', %3)")
                    .arg(kApiRavex)
                    .arg(QuotedStr(url), QuotedStr(kSenhaRavex)));
    const QString viagem = "/viagem-faturada/:id_viagem_monitoramento";
    const QString nota = viagem + "/entrega/:id_entrega_monitoramento/nota-fiscal";
    // Each entry is the resource's name and its path, parted by the first bar; the loop below
    // takes field 0 as the name and all the rest as the path.
    const QStringList recursos{"Authenticate|/oauth/token",
                               "localizarViagemFaturadaIdentificador|/viagem-faturada/identificador/",
                               "enviarViagemFaturada|/viagem-faturada",
                               "localizarEntrega|" + viagem + "/entrega/:id_integracao_ravex_pedido",
                               "enviarEntregas|" + viagem + "/entrega",
                               "enviarNotasFiscais|" + nota,
                               "enviarItensNotasFiscais|" + nota + "/:id_integracao_monitoramento_nota/item",
                               "cancelarViagemFaturada|" + viagem + "/cancelamento"};
    // The row ids are the API's id times 100 plus the position, 977100 to 977107 here, so they
    // stay apart from those of an API with another id.
    for (int i = 0; i < recursos.size(); ++i)
      testDb.Exec(QString("INSERT INTO kovra_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                          "nome_recurso, stored_procedure) VALUES (%1, %2, %3, %4)")
                      .arg(kApiRavex * 100 + i)
                      .arg(kApiRavex)
                      .arg(QuotedStr(recursos[i].section('|', 0, 0)), QuotedStr(recursos[i].section('|', 1))));
  }
  // The type goes into the SQL unquoted, so it must be a number or the word NULL, while the point
  // is quoted here. The first arg fills both places marked %1, the code and the number in the
  // name.
  void Cliente(int codigo, const QString &ponto, const QString &tipo) {
    testDb.Exec(QString("INSERT INTO kovra_fin.cliente (codigo_cliente, razao_social, cidade, uf, bairro, latitude, "
                        "longitude, sequencial_tipo_cliente, id_integracao_ravex) VALUES (%1, 'CLIENTE %1', "
                        "'SAO PAULO', 'SP', 'CENTRO', '-23.56', '-46.65', %2, %3)")
                    .arg(codigo)
                    .arg(tipo, QuotedStr(ponto)));
  }
  // An order with its outbound note, the note's authorised NF-e and two items: one sold by the
  // kilogram, one by the box.
  void Pedido(int numero, int cliente, int ordem, const QString &local, double peso) {
    testDb.Exec(QString("INSERT INTO kovra_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, "
                        "codigo_cliente, ordem_carregamento, sequencial_local_entrega) VALUES (%1, %2, 1, %3, %4, %5)")
                    .arg(numero)
                    .arg(kRomaneioRavex)
                    .arg(cliente)
                    .arg(ordem)
                    .arg(local));
    // The note takes the order's number as its own key and number, and the NF-e below takes it as
    // its id. Ids depends on this when it joins the NF-e straight to the order, without going
    // through the note.
    testDb.Exec(QString("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, "
                        "codigo_cliente, sequencial_romaneio, sequencial_pedido, peso_bruto, peso_liquido, valor_total, "
                        "quantidade_volumes) VALUES (%1, 1, %1, %2, %3, %1, %4, %4, 1000.25, 4)")
                    .arg(numero)
                    .arg(cliente)
                    .arg(kRomaneioRavex)
                    .arg(peso));
    // The printed number is the order's number less 970000: order 977012 has NF-e 7012, the number
    // shown on the screen's lines.
    testDb.Exec(QString("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, "
                        "situacao, sequencial_nota_saida) VALUES (%1, 1, '55', 1, %1 - 970000, 'A', %1)")
                    .arg(numero));
    // Item ids are the order's number times 10 plus 1 or 2, so 9770122 is the box item of order
    // 977012. In the KG item the quantity (20.5) and the volumes (2) differ, which shows which of
    // them fills each member sent.
    testDb.Exec(QString("INSERT INTO kovra_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, unidade_medida, "
                        "quantidade, quantidade_volumes, valor_unitario) VALUES (%1 * 10 + 1, %1, 97701, 'KG', 20.5, 2, "
                        "31.9), (%1 * 10 + 2, %1, 97702, 'CX', 3, 3, 80)")
                    .arg(numero));
  }
  // Takes the first cell of the first row without a check, so the query must return at least one
  // row.
  QString Valor(const QString &sql) { return Rows(sql)[0][0]; }
  // The ids the load list keeps: trip, then per order delivery, NF-e and its items.
  QStringList Ids() {
    QStringList ids{Valor(QString("SELECT id_viagem_monitoramento FROM kovra_ven.romaneio WHERE sequencial_romaneio = %1")
                              .arg(kRomaneioRavex))};
    // The result has ten entries: the trip at 0, then for order p, counted from 0 by order number,
    // the delivery at 1 + 3p, the NF-e at 2 + 3p and its joined item ids at 3 + 3p. An id not
    // stored is a null string. string_agg skips nulls, so each missing item id is turned into "-";
    // an unsent note reads "-,-" and the place of a single gap stays visible.
    for (const QStringList &r :
         Rows("SELECT p.id_entrega_monitoramento, nf.id_integracao_monitoramento, "
              "(SELECT string_agg(coalesce(i.id_integracao_monitoramento, '-'), ',' ORDER BY i.id_item_nota) "
              "   FROM kovra_nfe.item_nota i WHERE i.id_nota_fiscal = nf.id_nota_fiscal) "
              "FROM kovra_ven.pedido p JOIN kovra_nfe.nota_fiscal nf ON nf.sequencial_nota_saida = p.sequencial_pedido "
              "WHERE p.sequencial_romaneio = 97701 ORDER BY p.sequencial_pedido"))
      ids << r;
    return ids;
  }
  // Method and path below the API of each request since the given one.
  QStringList Pedidos(size_t desde = 0) {
    QStringList feitos;
    const auto todos = fake.Requests();
    for (size_t i = desde; i < todos.size(); ++i) feitos << todos[i].Method + ' ' + todos[i].Path.mid(10);
    return feitos;
  }
  // The body of the first request of that method and path.
  QByteArray Corpo(const QString &metodoCaminho) {
    for (const FakeRequest &r : fake.Requests())
      if (r.Method + ' ' + r.Path.mid(10) == metodoCaminho) return r.Body;
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and an empty body returned; the caller's comparisons then run against empty data.
    ADD_FAILURE() << "no " << metodoCaminho.toStdString();
    return {};
  }

  // Being a member, it is built before SetUp runs, which needs its URL for the registry.
  FakeTripPlanner fake;
};

// The steps build on each other: the ids stored by the first send are what the second send must
// recognise and what the cancellation must clear, so they cannot be reordered or run apart.
TEST_F(MonitoramentoRavex, SendCreatesTripDeliveriesNotesAndItemsKeepingEachIdThenCancelClearsThem) {
  auto tela = Tela();
  EXPECT_EQ(tela->Caption(), "Integração Monioramento de Viagem - Ravex");
  tela->btn_EnviaClick(nullptr);
  const QStringList linhas = Linhas(*tela);
  // Fatal, because the checks that follow index into trips, deliveries and notes that exist only
  // after a complete send.
  ASSERT_EQ(linhas.last(), "Notas Fiscal Concluída") << linhas.join('\n').toStdString();
  ASSERT_EQ(fake.Trips().size(), 1);
  const QString viagem = fake.Trips()[0];
  const QJsonObject trip = fake.Trip(viagem);
  // Deliveries in descending loading order: the third order first.
  const QJsonArray entregas = trip["entregas"].toArray();
  ASSERT_EQ(entregas.size(), 3);
  // Keyed by reference point, so the later checks do not depend on the order in which the fake
  // lists the deliveries.
  QMap<QString, QJsonObject> porPonto;
  for (const QJsonValue &e : entregas) porPonto[e["pontoReferenciaId"].toString()] = e.toObject();
  EXPECT_EQ(porPonto["RX-P3"]["sequencia"], "1");
  EXPECT_EQ(porPonto["RX-P1"]["sequencia"], "3");
  const QStringList ids = Ids();
  EXPECT_EQ(ids[0], viagem);
  // Matches the stored ids with those the fake gave out, object by object. For p = 1 that is
  // ids[4] for the delivery RX-P2, ids[5] for its note and ids[6] for its two items joined by a
  // comma.
  for (int p = 0; p < 3; ++p) {
    const QJsonObject e = porPonto[QString("RX-P%1").arg(p + 1)];
    EXPECT_EQ(ids[1 + p * 3], e["id"].toString());
    const QJsonArray notas = e["notas"].toArray();
    ASSERT_EQ(notas.size(), 1);
    EXPECT_EQ(ids[2 + p * 3], notas[0]["id"].toString());
    QStringList itens;
    for (const QJsonValue &i : notas[0]["itens"].toArray()) itens << i["id"].toString();
    EXPECT_EQ(ids[3 + p * 3], itens.join(','));
  }
  for (const FakeRequest &r : fake.Requests())
    if (!r.Path.endsWith("/oauth/token")) EXPECT_TRUE(r.Header("Authorization").startsWith("Bearer ")) << r.Path.toStdString();
  // The token is asked for with the password grant, and the password is never logged.
  EXPECT_EQ(QString::fromUtf8(Corpo("POST /oauth/token")),
            "password=senha+%26+segredo%3D9771&username=usuario.9771&grant_type=password");
  for (const QStringList &r : LogRows("l.json_envio, l.json_retorno"))
    EXPECT_FALSE(r.join(' ').contains("segredo")) << r.join(' ').toStdString();

  // The trip's members in their order; weights with a point, the distance as the workstation writes it.
  const QJsonObject corpo = QJsonDocument::fromJson(Corpo("POST /viagem-faturada")).object();
  // Compared on the raw body, since a parsed QJsonObject no longer knows the order in which the
  // members were written.
  EXPECT_EQ(Membros(Corpo("POST /viagem-faturada")),
            (QStringList{"identificador", "estimativaInicio", "estimativaFim", "temperaturaMinima", "temperaturaMaxima",
                         "produto", "observacoes", "tipo", "pesoBrutoTotal", "pesoLiquidoTotal", "valor",
                         "numeroOrdemCarregamento", "kmEstimado", "quantidadeCaixas", "possuiOrdemEspecial",
                         "divisaoEmpresarial", "computarIndicador", "origemId", "destinoId", "tabelaFreteId",
                         "motoristaId", "embarcadorId", "unidadeId", "cooperativaId", "transportadoraId", "veiculoId",
                         "viagemPlanejadaId", "projetoId"}));
  EXPECT_EQ(corpo["identificador"], "97701");
  EXPECT_EQ(corpo["pesoBrutoTotal"], "1557.1");
  EXPECT_EQ(corpo["valor"], "3000.75");
  EXPECT_EQ(corpo["kmEstimado"], "12,5");
  EXPECT_EQ(corpo["quantidadeCaixas"], "12");
  EXPECT_EQ(corpo["tipo"], "DIS");
  EXPECT_EQ(corpo["possuiOrdemEspecial"], false);
  EXPECT_EQ(corpo["computarIndicador"], true);
  EXPECT_EQ(corpo["embarcadorId"], "55");
  EXPECT_EQ(corpo["unidadeId"], "66");
  EXPECT_EQ(corpo["cooperativaId"], "RX-OWNER");
  EXPECT_EQ(corpo["transportadoraId"], "RX-OWNER");
  EXPECT_EQ(corpo["veiculoId"], "RX-VEH");
  // The start is not a fixed value, so the test checks that it is given in UTC and that the end
  // lies exactly one day after it.
  const QDateTime inicio = QDateTime::fromString(corpo["estimativaInicio"].toString(), Qt::ISODateWithMs);
  EXPECT_EQ(inicio.timeSpec(), Qt::UTC);
  EXPECT_EQ(QDateTime::fromString(corpo["estimativaFim"].toString(), Qt::ISODateWithMs), inicio.addDays(1));

  // The delivery at its own place, with the customer's type.
  const QJsonObject segunda = porPonto["RX-P2"];
  EXPECT_EQ(segunda["cidade"], "CAMPINAS/SP");
  EXPECT_EQ(segunda["bairro"], "TAQUARAL");
  EXPECT_EQ(segunda["latitude"], "-22.88");
  EXPECT_EQ(segunda["tipoCliente"], "VAREJO");
  EXPECT_EQ(segunda["pesoBruto"], "1244.6");
  // A number, unlike the weights around it, which are sent as strings; QJsonValue does not treat 0
  // and "0" as equal.
  EXPECT_EQ(segunda["cubagem"], 0);
  EXPECT_TRUE(segunda["dataEstimadaInicioEntrega"].isNull());
  EXPECT_EQ(porPonto["RX-P1"]["cidade"], "SAO PAULO/SP");
  EXPECT_EQ(porPonto["RX-P1"]["pesoBruto"], "12.5");

  // The CT-e's three members only on the note that has one, between ordemEspecial and remetenteId.
  const QJsonObject comCte = porPonto["RX-P1"]["notas"].toArray()[0].toObject();
  const QJsonObject semCte = porPonto["RX-P3"]["notas"].toArray()[0].toObject();
  // Serves twice: its size is the number of members expected on the note without a CT-e, and its
  // order is the base of the list expected on the note with one.
  QStringList membros{"sequencia", "numero", "serie", "tipoOperacao", "estimativaInicio", "estimativaFim", "pesoBruto",
                      "pesoLiquido", "cubagem", "valor", "quantidadeCaixas", "observacoes", "numeroOrdem",
                      "ordemEspecial", "remetenteId", "quantidadeEstimadaItens", "gerenteId", "supervisorId",
                      "vendedorId", "numeroPedido"};
  QStringList semCteMembros = semCte.keys(), comCteMembros = comCte.keys();
  // The fake's record of a note holds its id and its items besides the members that were sent;
  // both are taken out before counting.
  semCteMembros.removeAll("id");
  semCteMembros.removeAll("itens");
  EXPECT_EQ(semCteMembros.size(), membros.size());
  EXPECT_FALSE(semCte.contains("numeroCte"));
  for (const FakeRequest &r : fake.Requests())
    if (r.Path.endsWith("/nota-fiscal") && r.Path.contains(porPonto["RX-P1"]["id"].toString())) {
      QStringList esperado = membros;
      // Index 14 is the place of remetenteId, just after ordemEspecial. Each insertion there
      // pushes the earlier ones back, so inserting in reverse gives numeroCte, dataEmissaoCte,
      // valorCte.
      esperado.insert(14, "valorCte");
      esperado.insert(14, "dataEmissaoCte");
      esperado.insert(14, "numeroCte");
      EXPECT_EQ(Membros(r.Body), esperado);
    }
  EXPECT_EQ(comCte["numeroCte"], "7701");
  EXPECT_EQ(comCte["valorCte"], "1234.5");
  // The order number sent with a note is the provider's id of the delivery, not the order's own
  // number 977011.
  EXPECT_EQ(comCte["numeroPedido"], porPonto["RX-P1"]["id"].toString());
  EXPECT_EQ(comCte["remetenteId"], "55");

  // Items: by the kilogram both weights are the quantity, by the box quantity times the product's weight.
  const QJsonArray itens = comCte["itens"].toArray();
  ASSERT_EQ(itens.size(), 2);
  EXPECT_EQ(itens[0]["referenciaItem"], "P-KG");
  EXPECT_EQ(itens[0]["pesoBruto"], "20.5");
  EXPECT_EQ(itens[0]["pesoLiquido"], "20.5");
  EXPECT_EQ(itens[0]["valorUnitario"], "31.9");
  // The quantity sent is the number of volumes, 2, while the 20.5 kilograms appear only as weight.
  EXPECT_EQ(itens[0]["quantidade"], "2");
  EXPECT_EQ(itens[1]["pesoBruto"], "7.5");
  EXPECT_EQ(itens[1]["produtoId"], "RX-CX");
  EXPECT_EQ(itens[1]["prioridade"], "2");
  EXPECT_TRUE(itens[1]["validoAte"].isNull());

  // A second send sends nothing: each object shows as already integrated.
  const size_t antes = fake.Requests().size();
  auto outra = Tela();
  outra->btn_EnviaClick(nullptr);
  const QStringList segundas = Linhas(*outra);
  // Lookups may still go out. Since a POST of any kind fails here, the second screen must also
  // manage without asking for a new token.
  for (const QString &p : Pedidos(antes)) EXPECT_TRUE(p.startsWith("GET ")) << p.toStdString();
  EXPECT_TRUE(segundas.contains("Viagem já está integrado com Ravex"));
  EXPECT_TRUE(segundas.contains("Entrega do pedido: 977012 já está integrado com Ravex"));
  EXPECT_TRUE(segundas.contains("Nota Fiscal Documento: 7012 Série: 1 já está integrado com Ravex"));
  EXPECT_TRUE(segundas.contains("Item Nota Fiscal: 9770122 já está integrado com Ravex"));
  EXPECT_EQ(segundas.last(), "Notas Fiscal Concluída");
  EXPECT_EQ(Ids(), ids);

  Cancela(*outra);
  EXPECT_TRUE(fake.Trip(viagem)["cancelada"].toBool());
  EXPECT_EQ(fake.Trip(viagem)["motivoCancelamento"], 20020);
  EXPECT_EQ(Linhas(*outra).last(), "Viagem Faturada cancelada com sucesso");
  // After the cancellation each of the ten entries has to be null or, for the items of a note,
  // "-,-"; a single item id left behind would fail.
  for (const QString &id : Ids())
    EXPECT_TRUE(id.isNull() || id == "-,-") << Ids().join('|').toStdString();
  EXPECT_EQ(LogRows("l.identificador").back()[0], "Cancelamento Viagem Faturada Concluído INCLUSÃO");
}

TEST_F(MonitoramentoRavex, RefusedSecondDeliveryStopsTheSendWhichResumesWhereItStopped) {
  // Customer 97712 belongs to the second order, which is the middle one in the descending loading
  // order too, so there is one delivery before the refusal and one after it.
  testDb.Exec("UPDATE kovra_fin.cliente SET id_integracao_ravex = 'RX-DESCONHECIDO' WHERE codigo_cliente = 97712");
  auto tela = Tela();
  tela->btn_EnviaClick(nullptr);
  const QStringList linhas = Linhas(*tela);
  EXPECT_EQ(linhas.filter("Ponto de referência 'RX-DESCONHECIDO' não cadastrado").size(), 1)
      << linhas.join('\n').toStdString();
  // The third delivery is still looked up, not sent; no note goes out.
  EXPECT_EQ(Pedidos().mid(3),
            (QStringList{"GET /viagem-faturada/90001/entrega/RX-P3", "POST /viagem-faturada/90001/entrega",
                         "GET /viagem-faturada/90001/entrega/RX-DESCONHECIDO", "POST /viagem-faturada/90001/entrega",
                         "GET /viagem-faturada/90001/entrega/RX-P1"}));
  EXPECT_FALSE(linhas.contains("Enviando Notas Fiscais"));
  // Entry 7 is the delivery of the third order, the one sent before the refusal. The trip has
  // 90001 and this delivery 90002; the rest stays empty.
  EXPECT_EQ(Ids(), (QStringList{"90001", QString(), QString(), "-,-", QString(), QString(), "-,-", "90002", QString(),
                                "-,-"}));

  // Mended, the next send keeps the trip and the first delivery and goes on from there.
  testDb.Exec("UPDATE kovra_fin.cliente SET id_integracao_ravex = 'RX-P2' WHERE codigo_cliente = 97712");
  const size_t antes = fake.Requests().size();
  auto outra = Tela();
  outra->btn_EnviaClick(nullptr);
  EXPECT_EQ(Linhas(*outra).last(), "Notas Fiscal Concluída") << Linhas(*outra).join('\n').toStdString();
  EXPECT_EQ(fake.Trips(), QStringList{"90001"});
  // Two creations remain, for RX-P2 and RX-P1. A third would mean that the stored delivery of
  // RX-P3 was sent again.
  EXPECT_EQ(Pedidos(antes).count("POST /viagem-faturada/90001/entrega"), 2);
  EXPECT_EQ(fake.Trip("90001")["entregas"].toArray().size(), 3);
}

// What the clerk sees when the provider fails at one step, what stays stored, and that the
// next send resumes with the object that failed.
TEST_F(MonitoramentoRavex, ProviderFailuresStoreNothingOfThatReplyAndTheNextSendResumes) {
  // One row for each step that fails: recurso picks the request, linha is text the screen must
  // show. A failed trip leaves 0 ids and a failed first delivery leaves 1, the trip's; -1 marks
  // the item case, where the send goes on and is checked in another way.
  struct Caso {
    FakeTripPlanner::Falha falha;
    const char *recurso, *linha;
    int idsGuardados;  // ids kept, in the order of Ids()
  } casos[] = {
      {FakeTripPlanner::Erro500, "/viagem-faturada", "<html><body>Internal Server Error</body></html>", 0},
      {FakeTripPlanner::TempoEsgotado, "/entrega", "Atenção! Falha no Envio de Entrega - ", 1},
      // a refused item does not stop the note's other items nor the send
      {FakeTripPlanner::NaoJson, "/item", "Service temporarily unavailable", -1},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.recurso);
    // The cases share one database and one fake, and the case before ended with everything stored.
    // Without clearing the ids the screen would take the objects as already integrated and never
    // reach the step that is to fail.
    testDb.Exec("UPDATE kovra_ven.romaneio SET id_viagem_monitoramento = NULL WHERE sequencial_romaneio = 97701");
    testDb.Exec("UPDATE kovra_ven.pedido SET id_entrega_monitoramento = NULL WHERE sequencial_romaneio = 97701");
    testDb.Exec("UPDATE kovra_nfe.nota_fiscal SET id_integracao_monitoramento = NULL WHERE id_nota_fiscal > 977000 "
                "AND id_nota_fiscal < 977100");
    testDb.Exec("UPDATE kovra_nfe.item_nota SET id_integracao_monitoramento = NULL WHERE id_nota_fiscal > 977000 "
                "AND id_nota_fiscal < 977100");
    auto tela = Tela();
    // Scripted for a single send: nothing clears it afterwards, and the second send below must go
    // through.
    fake.ScriptFailure(c.falha, 3000, c.recurso);
    tela->btn_EnviaClick(nullptr);
    const QStringList linhas = Linhas(*tela);
    EXPECT_FALSE(linhas.filter(c.linha).isEmpty()) << linhas.join('\n').toStdString();
    const QStringList ids = Ids();
    if (c.idsGuardados >= 0) {
      EXPECT_NE(linhas.last(), "Notas Fiscal Concluída");
      int guardados = 0;
      for (const QString &id : ids) guardados += !id.isNull() && id != "-,-";
      EXPECT_EQ(guardados, c.idsGuardados) << ids.join('|').toStdString();
    } else {
      // Exactly one note may lack an item id, as in "-,90007" or "90007,-"; the pattern finds the
      // gap at either end of the pair.
      EXPECT_EQ(ids.filter(QRegularExpression("^-,|,-$")).size(), 1) << ids.join('|').toStdString();
    }
    // The next send completes what is missing.
    auto outra = Tela();
    outra->btn_EnviaClick(nullptr);
    EXPECT_EQ(Linhas(*outra).last(), "Notas Fiscal Concluída") << Linhas(*outra).join('\n').toStdString();
    for (const QString &id : Ids()) EXPECT_FALSE(id.isNull() || id.contains('-')) << Ids().join('|').toStdString();
  }
}

// A load list without an invoiced trip is refused before anything is asked of the provider.
TEST_F(MonitoramentoRavex, LoadListWithoutInvoicedTripIsRefusedBeforeAnyRequest) {
  // The return starts out tied to note -1, which is none of the three loaded, so it has no effect
  // until the third case points it at note 977012.
  testDb.Exec("INSERT INTO kovra_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) VALUES (97701, -1)");
  const char *casos[] = {"UPDATE kovra_ven.romaneio SET situacao = 'C' WHERE sequencial_romaneio = 97701",
                         "UPDATE kovra_ven.romaneio SET transbordo_carga = 1 WHERE sequencial_romaneio = 97701",
                         "UPDATE kovra_mat.nota_devolucao SET sequencial_nota_saida = 977012 WHERE id_nota_devolucao = 97701"};
  // Entry i undoes entry i of casos, so both arrays must keep the same order and length. A state
  // left in place would refuse the next case for the earlier reason and hide whether its own
  // works.
  const char *desfaz[] = {"UPDATE kovra_ven.romaneio SET situacao = 'A' WHERE sequencial_romaneio = 97701",
                          "UPDATE kovra_ven.romaneio SET transbordo_carga = 0 WHERE sequencial_romaneio = 97701",
                          "UPDATE kovra_mat.nota_devolucao SET sequencial_nota_saida = -1 WHERE id_nota_devolucao = 97701"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(casos[i]);
    testDb.Exec(casos[i]);
    auto tela = Tela();
    tela->btn_EnviaClick(nullptr);
    EXPECT_EQ(Linhas(*tela).last(),
              "Atenção, o romaneio 97701 não tem viagem faturada para o Ravex (cancelado, transbordo ou com nota "
              "devolvida).");
    // The fake is shared by the three cases and must stay empty throughout, so not even a token
    // may be asked for.
    EXPECT_TRUE(fake.Requests().empty());
    testDb.Exec(desfaz[i]);
  }
}

// The notes' resource missing from the registry ends the send at its check, silently: no
// note's failure line in the clerk's log, no note id stored.
TEST_F(MonitoramentoRavex, NotesResourceMissingFromTheRegistryEndsTheSendAtItsCheck) {
  testDb.Exec(QString("DELETE FROM kovra_mat.integracao_recurso WHERE id_integracao_api = %1 "
                      "AND nome_recurso = 'enviarNotasFiscais'")
                  .arg(kApiRavex));
  auto tela = Tela();
  tela->btn_EnviaClick(nullptr);
  const QStringList linhas = Linhas(*tela);
  const int registro = linhas.indexOf("Atenção, recurso login não parametrizado no Console de Integração");
  ASSERT_GE(registro, 0) << linhas.join('\n').toStdString();
  // The position matters: the missing resource is noticed when the notes' step begins, after the
  // trip and the deliveries, and not when the send starts.
  EXPECT_GT(registro, linhas.indexOf("Enviando Notas Fiscais"));
  EXPECT_TRUE(linhas.filter("Falha no Envio de Notas Fiscais").isEmpty()) << linhas.join('\n').toStdString();
  EXPECT_EQ(linhas.last(), "");
  for (const QString &r : Pedidos()) EXPECT_FALSE(r.endsWith("/nota-fiscal")) << r.toStdString();
  const QStringList ids = Ids();
  ASSERT_EQ(ids.size(), 10);
  // Positions 2, 5 and 8 are the NF-e ids of the three orders, each followed by its items; with no
  // note there can be no item either.
  for (int nota : {2, 5, 8}) EXPECT_TRUE(ids[nota].isNull() && ids[nota + 1] == "-,-") << ids.join('|').toStdString();
}

TEST_F(MonitoramentoRavex, RefusedCancellationShowsTheReplyAndKeepsEveryId) {
  auto tela = Tela();
  tela->btn_EnviaClick(nullptr);
  const QStringList ids = Ids();
  const size_t linhasLog = LogRows("l.identificador").size();
  // Changed after the send, to an id the fake never gave out. The refusal quoting 12345 shows that
  // the cancellation uses the id stored at that moment.
  testDb.Exec("UPDATE kovra_ven.romaneio SET id_viagem_monitoramento = '12345' WHERE sequencial_romaneio = 97701");
  Cancela(*tela);
  EXPECT_TRUE(Linhas(*tela).last().contains(R"("message":"Viagem faturada 12345 não encontrada")"));
  QStringList agora = Ids();
  EXPECT_EQ(agora[0], "12345");
  // The trip's id was overwritten by the test itself, so the ids from before are compared from the
  // first delivery on.
  EXPECT_EQ(agora.mid(1), ids.mid(1));
  EXPECT_EQ(LogRows("l.identificador").size(), linhasLog);  // no failure row
}

// A creation whose reply carries an object as data gives no id to keep.
TEST_F(MonitoramentoRavex, DataObjectInTheReplyStoresNoId) {
  FakeServer outro;
  // The token request needs a usable answer, or the send would not get as far as creating the
  // trip. Any other request, lookups included, gets the same success reply with an object as its
  // data.
  outro.HandleOthers([](const FakeRequest &r) {
    if (r.Path.endsWith("/oauth/token"))
      return FakeReply(200, R"({"access_token":"t-1","token_type":"bearer"})", "application/json");
    return FakeReply(200, R"({"success":true,"data":{"id":5,"identificador":"97701"}})", "application/json");
  });
  // The registry has to point to this server before the screen is opened and used, since SetUp
  // registered the fixture's fake.
  testDb.Exec(QString("UPDATE kovra_mat.integracao_api SET url = %1 WHERE id_integracao_api = %2")
                  .arg(QuotedStr(outro.BaseURL() + "/ravex/api"))
                  .arg(kApiRavex));
  auto tela = Tela();
  tela->btn_EnviaClick(nullptr);
  EXPECT_TRUE(Linhas(*tela).contains("Viagem Faturada enviada com sucesso")) << Linhas(*tela).join('\n').toStdString();
  // The send reports success, yet the 5 inside the object must not be taken as the trip's id.
  EXPECT_TRUE(Ids()[0].isNull());
}

// 10:30 at UTC−3 goes out as 13:30Z.
TEST_F(MonitoramentoRavex, DateTimesGoOutAsTheirUtcInstant) {
  // (a day no other test reads, so that no offset of another zone was kept for it)
  testDb.Exec("UPDATE kovra_fis.cte SET data_emissao = TIMESTAMP '2026-03-11 10:30:00' WHERE id_cte = 97701");
  // A null value tells a variable that was not set from one set to empty, so the restore below can
  // remove it or put the old value back.
  const QByteArray antes = qgetenv("TZ");
  qputenv("TZ", "America/Sao_Paulo");
  // The C library keeps the zone it has read, so tzset is called after each change of TZ. The
  // variable belongs to the whole process, and the old zone is put back so that later tests do not
  // run in this one.
  tzset();
  auto tela = Tela();
  tela->btn_EnviaClick(nullptr);
  if (antes.isNull()) qunsetenv("TZ");
  else qputenv("TZ", antes);
  tzset();
  QString emissao;
  // Only the first order's note carries a CT-e, so the search for numeroCte finds its body
  // whatever order the notes were sent in.
  for (const FakeRequest &r : fake.Requests())
    if (r.Path.endsWith("/nota-fiscal") && r.Body.contains("numeroCte"))
      emissao = QJsonDocument::fromJson(r.Body).object()["dataEmissaoCte"].toString();
  EXPECT_EQ(emissao, "2026-03-11T13:30:00.000Z");
}

}  // namespace
