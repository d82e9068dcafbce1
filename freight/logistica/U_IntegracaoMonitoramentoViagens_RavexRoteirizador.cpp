// Ravex route planner: the route-planning screen's vehicle registered with its type and owner,
// its ticked orders registered with their master data, the planned routes brought back as new
// load lists, and a route cancelled.
#include "U_IntegracaoMonitoramentoViagens_Ravex.h"

#include "U_IntegracaoPedidosRoteirizacao.h"
#include "U_KOVRA.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

using namespace Ravex;

namespace {

const QString kProcessoPedido = "EnviaPedidoRavex";

// Each of these tables names one provider call and carries the texts its exchange writes to the
// screen and the log. A method below hands its table to a TTrocaRavex and then speaks to the
// provider through that object. A text left empty here is either not shown or written by the
// method itself.
const TOperacaoRavex kTipoVeiculo{"enviarTipoVeiculo", "Enviando Tipo Veículo...", "Tipo Veículo enviado com sucesso...",
                                  "Envio de Tipo Veículo Concluído", "Atenção! Falha no Envio do Tipo Veículo - ",
                                  ", verifique no console de integração", true};
const TOperacaoRavex kTransportadora{"localizarTransportadora", "Localizando Transportadora...",
                                     "Atualização Transportadora enviado com sucesso...", "",
                                     "Atenção! Falha na Consulta da Transportadora - ",
                                     ", verifique no console de integração", true};
const TOperacaoRavex kVeiculo{"enviarVeiculo", "Enviando Veículo", "Veículo enviado com sucesso...", "",
                              "Atenção! Falha no Envio do Veículo - ", ", verifique no console de integração", true};
const TOperacaoRavex kGrupo{"enviarGrupoReferencia", "Enviando Tipo de Cliente...", "Tipo de Cliente enviado com sucesso...",
                            "Confirmação de Envio do Grupo de Referência Concluído",
                            "Atenção! Falha no Envio do Grupo de Referência - ", ", verifique no console de integração",
                            true};
// The opening text is empty because ObterEstado writes "Buscando Estado..." itself, before it
// builds the exchange. Filling it in here as well would announce the search twice.
const TOperacaoRavex kEstado{"ObterEstado", "", "Estado encontrado com sucesso...", "ObterEstado",
                             "Atenção! Falha no ObterEstado - ", ", verifique no console de integração", false};
// The city's line comes after its registry check.
const TOperacaoRavex kCidade{"ObterCidade", "", "Cidade encontrado com sucesso...", "ObterCidade",
                             "Atenção! Falha no ObterCidade - ", ", verifique no console de integração", false,
                             "Buscando Cidade..."};
// The opening line is written by enviarPontoReferencia before it checks the city id, so that it
// appears even when the check stops the call.
const TOperacaoRavex kPonto{"enviarPontoReferencia", "", "Ponto de Referência enviado com sucesso...",
                            "Envio de Ponto de Referência Concluído", "Atenção! Falha no Envio do Ponto de Referência - ",
                            ", verifique no console de integração", true};
// Both screen texts are empty because enviarProdutos writes its own lines, which name the product
// code. A fixed text here could not tell one product of an order from the next.
const TOperacaoRavex kProduto{"enviarProdutos", "", "", "Envio de Produto Concluído",
                              "Atenção! Falha no Envio do Produto - ", ", verifique no console de integração", true};
const TOperacaoRavex kPedido{"enviarPedido", "Enviando Pedido", "", "Confirmação de Envio do Pedido Concluído",
                             "Atenção! Falha no Envio do Pedido - ", ", verique no console de integração", true};
// As with the products, enviarItensPedido announces and confirms each item by its number, so the
// screen texts stay empty here.
const TOperacaoRavex kItemPedido{"enviarItensPedido", "", "", "Confirmação de Envio de Itens do Pedido Concluído",
                                 "Atenção! Falha no Envio de Itens do Pedido - ", ", verifique no console de integração",
                                 true};
// The failure texts are empty because obterRotas reports its failures in its own catch blocks,
// after it has undone the run.
const TOperacaoRavex kRotas{"obterRotas", "Localizando Rotas", "", "", "", "", true};
const TOperacaoRavex kItensRota{"obterItensRotas", "Localizando Ítens Rotas...", "", "",
                                "Atenção! Falha na Atualização de Ítens Rotas - ", ", verifique no console de integração",
                                true};
// The success text is empty because the route's cancellation is only half of the work:
// cancelarPedido follows it, and its table carries the closing "Roteirização Cancelada com
// sucesso...".
const TOperacaoRavex kCancelaRota{"cancelarRota", "Cancelando Rota...", "", "",
                                  "Atenção! Falha no Cancelamento da Roteirização - ",
                                  ", verifique no console de integração", true};
const TOperacaoRavex kCancelaPedido{"cancelarPedido", "Cancelando Pedidos...", "Roteirização Cancelada com sucesso...", "",
                                    "Atenção! Falha no Cancelamento da Roteirização - ",
                                    ", verifique no console de integração", true};

// The address step for calls whose configured address needs nothing filled in. Executa takes a
// function from address to address, so such calls pass this one, which returns it unchanged.
QString Sem(QString url) { return url; }

// Returns a query that is bound to the main connection but not yet opened, so the caller can still
// set its parameters. The caller owns it; the uses below put it in a unique_ptr at once.
TQuery *Consulta(const QString &sql) {
  auto *q = new TQuery;
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(sql);
  return q;
}

// A telephone or postal code as the planner takes it: its digits, at most so many.
QString Digitos(TQuery *q, const QString &campo, int maximo) {
  // Whatever is not a digit goes first and the cut comes after, so punctuation does not use up the
  // length: "(12) 3456-7890" gives "1234567890", and the postal code "12345-678" gives "12345678".
  // A text without digits gives an empty string. The cut keeps the leading digits.
  return q->FieldByName(campo)->AsString().remove(QRegularExpression("\\D")).left(maximo);
}

// The plate as the fleet register and the provider both reduce it: no hyphen, no blank.
QString PlacaSimples(QString placa) { return placa.replace('-', ' ').trimmed().remove(' ').toUpper(); }

}  // namespace

// Gives the named queries their SQL; nothing is opened here. The senders read the columns by the
// aliases set in these texts, so an alias and the FieldByName calls that use it must change
// together. Both vehicle queries share the tail below, which keeps them on the same vehicle, owner
// and fleet type. Its joins are inner ones: a vehicle without an owner or a fleet type gives no
// row, which OperacaoEnviaCarga tests for.
void TF_IntegracaoMonitoramentoViagens::CriaDatasetsRoteirizador() {
  const QString veiculo =
      "  FROM KOVRA_FRO.V_EQUIPAMENTO V\n"
      "  JOIN KOVRA_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = V.CODIGO_PROPRIETARIO\n"
      "  JOIN KOVRA_FRO.TIPO_FROTA TF ON TF.ID_TIPO_FROTA = V.ID_TIPO_FROTA\n"
      " WHERE V.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO";
  // The provider reads peso as the kilograms and cubagem as the cubic metres.
  Q_TipoVeiculo = ConsultaNomeada(
      this, "Q_TipoVeiculo",
      "SELECT PR.CNPJ_CPF, PR.ID_INTEGRACAO_RAVEX TRANSPORTADORID, TF.ID_INTEGRACAO_RAVEX TIPOVEICULOID,\n"
      "       TF.ID_INTEGRACAO_RAVEX, V.FROTA, V.NUMERO_PLACA, TF.CAPACIDADE_KG PESO, TF.CAPACIDADE_M3 CUBAGEM,\n"
      "       (SELECT MAX(E.TARA_KG) FROM KOVRA_FRO.EQUIPAMENTO E WHERE E.ID_TIPO_FROTA = TF.ID_TIPO_FROTA) TARA,\n"
      "       TF.ID_TIPO_FROTA CODIGO_TIPO, PR.DESCRICAO NOME, PR.CODIGO_PROPRIETARIO\n" +
          veiculo);
  // The plain ID_INTEGRACAO_RAVEX is the owner's id here, while in Q_TipoVeiculo the same name
  // holds the fleet type's id. The vehicle's own id is EQUIPAMENTOID. The tare is this vehicle's,
  // not the highest of its type as above. TIPO_RODADO arrives already turned into the axle count
  // that is sent: '02' and '05' give 2, and other values, null included, give 3.
  Q_Veiculo = ConsultaNomeada(
      this, "Q_Veiculo",
      "SELECT PR.ID_INTEGRACAO_RAVEX TRANSPORTADORID, PR.ID_INTEGRACAO_RAVEX, TF.ID_INTEGRACAO_RAVEX TIPOVEICULOID,\n"
      "       V.FROTA, V.NUMERO_PLACA PLACA, TF.CAPACIDADE_KG PESO, TF.CAPACIDADE_M3 CUBAGEM, V.TARA_KG TARA,\n"
      "       CASE WHEN V.TIPO_RODADO IN ('02', '05') THEN 2 ELSE 3 END TIPO_RODADO, PR.CODIGO_PROPRIETARIO,\n"
      "       PR.CNPJ_CPF, V.CODIGO_EQUIPAMENTO, V.ID_INTEGRACAO_RAVEX EQUIPAMENTOID\n" +
          veiculo);
  // The customer is the one the goods are shipped to, if the order names one, else the ordering
  // one. With a delivery place on the order, street, district, postal code, city and state come
  // from it as a block, so two addresses are not mixed. The coordinates fall back one by one:
  // delivery place, then customer, then '0'. The district falls back to a blank, since Oracle
  // treats an empty string as null. PONTOREFERENCIAID is kept on the customer, so a later order of
  // the same customer finds it filled.
  Q_Pedido = ConsultaNomeada(
      this, "Q_Pedido",
      "SELECT P.SEQUENCIAL_PEDIDO, P.DATA_ENTREGA, P.DATA_EMISSAO,\n"
      "       (SELECT SUM(I.QUANTIDADE * I.PRECO_UNITARIO) FROM KOVRA_VEN.ITEM_PEDIDO I\n"
      "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR, P.OBSERVACAO,\n"
      "       C.CODIGO_CLIENTE, C.CGC, C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL, C.E_MAIL, C.CONTATO,\n"
      "       C.TELEFONE,\n"
      "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL\n"
      "            THEN LE.ENDERECO || CASE WHEN LE.NUMERO IS NOT NULL THEN ', ' || LE.NUMERO END\n"
      "            ELSE C.ENDERECO || CASE WHEN C.NUMERO IS NOT NULL THEN ', ' || C.NUMERO END END ENDERECO,\n"
      "       NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.BAIRRO ELSE C.BAIRRO END, ' ') BAIRRO,\n"
      "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CEP ELSE C.CEP END CEP,\n"
      "       NVL(NVL(LE.LONGITUDE, C.LONGITUDE), '0') LONGITUDE, NVL(NVL(LE.LATITUDE, C.LATITUDE), '0') LATITUDE,\n"
      "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.UF ELSE C.UF END UF,\n"
      "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CIDADE ELSE C.CIDADE END CIDADE,\n"
      "       CASE WHEN LE.UF IS NOT NULL THEN 'localEntrega' ELSE 'cliente' END IDENTIFICAUF,\n"
      "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.ID_CIDADE_RAVEX ELSE C.ID_CIDADE_RAVEX END\n"
      "         ID_CIDADE_RAVEX,\n"
      "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.ID_UF_RAVEX ELSE C.ID_UF_RAVEX END ID_UF_RAVEX,\n"
      "       P.SEQUENCIAL_LOCAL_ENTREGA, TC.ID_INTEGRACAO_RAVEX GRUPOREFERENCIAID,\n"
      "       C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID, P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX,\n"
      "       C.SEQUENCIAL_TIPO_CLIENTE\n"
      "  FROM KOVRA_VEN.PEDIDO P\n"
      "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)\n"
      "  LEFT JOIN KOVRA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
      "  LEFT JOIN KOVRA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  Q_ValidaClienteRavex = ConsultaNomeada(
      this, "Q_ValidaClienteRavex",
      "SELECT C.CODIGO_CLIENTE, C.SEQUENCIAL_TIPO_CLIENTE, C.ID_INTEGRACAO_RAVEX CLIENTE_INTEGRACAO_RAVEX,\n"
      "       TC.ID_INTEGRACAO_RAVEX TIPO_CLIENTE_INTEGRACAO_RAVEX\n"
      "  FROM KOVRA_FIN.CLIENTE C LEFT JOIN KOVRA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE\n"
      " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE");
  // One row per item, with the provider's ids of the item, its order and its product side by side.
  // EnviaPedidosRavex uses those three ids to decide what still has to be sent. They are as old as
  // the last opening, so the query is opened again after ids have been stored.
  Q_ItemPedido = ConsultaNomeada(
      this, "Q_ItemPedido",
      "SELECT I.QUANTIDADE, I.PRECO_UNITARIO VALOR_UNITARIO, I.SEQUENCIAL_ITEM_PEDIDO,\n"
      "       I.ID_INTEGRACAO_RAVEX ITEM_INTEGRACAO_RAVEX, P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX,\n"
      "       PR.ID_INTEGRACAO_RAVEX PROD_INTEGRACAO_RAVEX, PR.CODIGO_PRODUTO, PR.SEQUENCIAL_PRODUTO, PR.DESCRICAO,\n"
      "       NVL(PR.UNIDADE_MEDIDA_INDEA, 'KG') UNIDADE_MEDIDA_INDEA, PR.PESO_BRUTO, PR.PESO_LIQUIDO,\n"
      "       COUNT(*) OVER () TOTAL_REGISTRO\n"
      "  FROM KOVRA_VEN.ITEM_PEDIDO I\n"
      "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
      "  JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");
  // The order's weight: every product of it, not only the first.
  Q_Peso = ConsultaNomeada(
      this, "Q_Peso",
      "SELECT TO_CHAR(SUM(I.QUANTIDADE), 'FM999999990.00') QUANTIDADE_CAIXA,\n"
      "       TO_CHAR(SUM(NVL(I.QUANTIDADE_PESO_BRUTO, I.QUANTIDADE * PR.PESO_BRUTO)), 'FM999999990.00') PESO_BRUTO\n"
      "  FROM KOVRA_VEN.ITEM_PEDIDO I\n"
      "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
      "  JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  // Tells EnviaPedidosRavex whether the order already has an integration row, and in which state,
  // so that a repeated run updates that row instead of adding a second one.
  Q_PedidoIntegracao = ConsultaNomeada(this, "Q_PedidoIntegracao",
                                       "SELECT ID_PEDIDO_INTEGRACAO, SITUACAO_INTEGRACAO FROM KOVRA_VEN.PEDIDO_INTEGRACAO\n"
                                       " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
}

// ---- fleet --------------------------------------------------------------------------

void TF_IntegracaoMonitoramentoViagens::AbreVeiculoRavex(TQuery *q) {
  // The query is closed first because a new vehicle code takes effect only when it is opened
  // again. The vehicle is the one current on the planning screen, or code 0 when that screen does
  // not exist.
  q->Close();
  q->ParamByName("CODIGO_EQUIPAMENTO")->SetAsFloat(
      F_IntegracaoPedidosRoteirizacao ? F_IntegracaoPedidosRoteirizacao->VeiculoAtual() : 0);
  q->Open();
}

// Registers the fleet type of the current vehicle and stores the id the provider returns in "data"
// on that type. Vehicles of the same type then find the id filled, and OperacaoEnviaCarga skips
// this call for them. Q_TipoVeiculo must be open on a row. A refusal and a failure both end the
// operation here, since the vehicle's own registration needs the type's id.
bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(double AIdAPI, const QString &ARecurso) {
  TTrocaRavex t(*this, kTipoVeiculo);
  TQuery *v = Q_TipoVeiculo;
  TJSONValue corpo = TJSONValue::Object();
  corpo.AddPair("nome", Texto(v, "NOME"))
      .AddPair("peso", Texto(v, "PESO"))
      .AddPair("cubagem", Texto(v, "CUBAGEM"))
      .AddPair("tara", Texto(v, "TARA"))
      .AddPair("descricao", TJSONValue::String(""))
      .AddPair("ehCavalo", TJSONValue::Boolean(false));
  const TDesfecho d = t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmPOST, Sem, corpo.ToJSON());
  if (d != TDesfecho::Sucesso) t.Aborta("Envio de Tipo Veículo Pendente");
  vStatusCode = 200;
  Grava("UPDATE KOVRA_FRO.TIPO_FROTA SET ID_INTEGRACAO_RAVEX = :VALOR WHERE ID_TIPO_FROTA = :CHAVE", t.Campo("data"),
        v->FieldByName("CODIGO_TIPO")->AsFloat());
  t.Sucesso(AIdAPI, ARecurso, v->FieldByName("CODIGO_TIPO")->AsString());
  return true;
}

// Looks up the vehicle's owner at the provider by tax number. The result is in
// vExisteTransportadora, not in the return value: a refusal means "not found", clears the flag and
// still returns true, while a failed exchange aborts. Both vehicle queries must be open, because
// the document is read from Q_TipoVeiculo and the owner's code from Q_Veiculo.
bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(double AIdAPI, const QString &ARecurso) {
  TTrocaRavex t(*this, kTransportadora);
  const QString documento = Q_TipoVeiculo->FieldByName("CNPJ_CPF")->AsString();
  t.envioFalha = "{}";
  // The document is the last part of the address, so it is percent-encoded: "12.345.678/0001-90"
  // becomes "12.345.678%2F0001-90". Left as it is, the slash would split the path in two.
  const TDesfecho d = t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmGET,
                                [&](QString u) { return u + QString::fromLatin1(QUrl::toPercentEncoding(documento)); },
                                "{}");
  if (d == TDesfecho::Falha) t.Aborta("Consulta de Transportadora Pendente");
  if (d == TDesfecho::Recusa) {
    vExisteTransportadora = false;
    return true;
  }
  vStatusCode = 200;
  vExisteTransportadora = true;
  const QString id = t.Campo("id");
  Grava("UPDATE KOVRA_FRO.PROPRIETARIO SET ID_INTEGRACAO_RAVEX = :VALOR WHERE CODIGO_PROPRIETARIO = :CHAVE", id,
        Q_Veiculo->FieldByName("CODIGO_PROPRIETARIO")->AsFloat());
  t.Sucesso(AIdAPI, ARecurso, Q_Veiculo->FieldByName("CODIGO_PROPRIETARIO")->AsString(), id);
  return true;
}

// Registers the vehicle under the provider's ids of its owner and its fleet type, then stores the
// returned id on the vehicle. The type's id is read from Q_Veiculo, so that query must have been
// opened after enviarTipoVeiculo stored it. Anything but success ends the operation and stores no
// id.
bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(double AIdAPI, const QString &ARecurso) {
  TTrocaRavex t(*this, kVeiculo);
  TQuery *v = Q_Veiculo;
  TJSONValue corpo = TJSONValue::Object();
  corpo.AddPair("transportadoraId", Texto(v, "TRANSPORTADORID"))
      .AddPair("tipoVeiculoId", Texto(v, "TIPOVEICULOID"))
      .AddPair("frota", Texto(v, "FROTA"))
      .AddPair("placa", Texto(v, "PLACA"))
      .AddPair("peso", Ponto(v, "PESO"))
      .AddPair("cubagem", Texto(v, "CUBAGEM"))
      .AddPair("tara", Ponto(v, "TARA"))
      .AddPair("eixos", Texto(v, "TIPO_RODADO"))
      .AddPair("spot", TJSONValue::Boolean(false))
      .AddPair("estrangeiro", TJSONValue::Boolean(false));
  const TDesfecho d = t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmPOST, Sem, corpo.ToJSON());
  if (d != TDesfecho::Sucesso) t.Aborta("Envio de Veículo Pendente");
  vStatusCode = 200;
  const QString id = t.Campo("data");
  Grava("UPDATE KOVRA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = :VALOR WHERE CODIGO_EQUIPAMENTO = :CHAVE", id,
        v->FieldByName("CODIGO_EQUIPAMENTO")->AsFloat());
  t.Sucesso(AIdAPI, ARecurso, v->FieldByName("CODIGO_EQUIPAMENTO")->AsString(), id);
  return true;
}

// Runs the fleet side: parameters and login, then the fleet type, the carrier and the vehicle. The
// returned text is empty on each path; the outcome is told through the log and vErro.
QString TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(double AIdAPI, const QString &AIntegracao) {
  if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, "Authenticate")) return {};
  AbreVeiculoRavex(Q_TipoVeiculo);
  // No row means that one of the inner joins found no partner. Stopping here keeps the senders
  // below from reading fields of an empty query.
  if (Q_TipoVeiculo->IsEmpty()) {
    vErro = true;
    exibirLog("Atenção, o veículo não tem proprietário ou tipo de frota: informe-os antes de enviá-lo ao Ravex.", clRed);
    return {};
  }
  if (Q_TipoVeiculo->FieldByName("ID_INTEGRACAO_RAVEX")->IsNull()) enviarTipoVeiculo(AIdAPI, "enviarTipoVeiculo");
  // Opened only now, so that TIPOVEICULOID already shows an id which enviarTipoVeiculo has just
  // stored.
  AbreVeiculoRavex(Q_Veiculo);
  // Cleared before the lookup because the flag is a member and could still hold the answer for an
  // earlier vehicle, and because an owner without a tax number is not looked up at all.
  vExisteTransportadora = false;
  if (!Q_Veiculo->FieldByName("CNPJ_CPF")->IsNull()) {
    localizarTransportadora(AIdAPI, "localizarTransportadora");
    if (!vExisteTransportadora) exibirLog("Transportadora não localizada", clHighlight);
  }
  if (!vExisteTransportadora && Q_Veiculo->FieldByName("EQUIPAMENTOID")->IsNull())
    enviarVeiculoRavex(AIdAPI, "enviarVeiculo");
  return {};
}

// ---- orders -------------------------------------------------------------------------

void TF_IntegracaoMonitoramentoViagens::AbreItensPedido() {
  // Opened afresh for each use: this starts the item loop at the first row again and shows the ids
  // stored since the last opening. It relies on vSequencialPedido already being the order in hand.
  Q_ItemPedido->Close();
  Q_ItemPedido->ParamByName("CODIGO_EMPRESA")->SetAsInteger(vCodigoEmpresa);
  Q_ItemPedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(vSequencialPedido);
  Q_ItemPedido->Open();
}

// Where a state or city id of the order's address is kept: its delivery place, else its customer.
static void GravaLocalizacao(TQuery *pedido, const QString &coluna, const QString &id) {
  if (pedido->FieldByName("IDENTIFICAUF")->AsString() == "localEntrega" &&
      !pedido->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->IsNull())
    Grava("UPDATE KOVRA_FIN.LOCAL_ENTREGA SET " + coluna + " = :VALOR WHERE SEQUENCIAL_LOCAL_ENTREGA = :CHAVE", id,
          pedido->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->AsFloat());
  else
    Grava("UPDATE KOVRA_FIN.CLIENTE SET " + coluna + " = :VALOR WHERE CODIGO_CLIENTE = :CHAVE", id,
          pedido->FieldByName("CODIGO_CLIENTE")->AsFloat());
}

// Registers the customer type as a reference group and stores its id on the type kept in
// vSequencialTipoCliente. The two bad outcomes differ: a refusal returns true, so the order goes
// on without a new group id, while a failed exchange aborts.
bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(double AIdAPI, const QString &ARecurso) {
  TTrocaRavex t(*this, kGrupo);
  TJSONValue corpo = TJSONValue::Object();
  corpo.AddPair("nome", TJSONValue::String(F_IntegracaoPedidosRoteirizacao
                                                ? F_IntegracaoPedidosRoteirizacao->TipoClienteAtual()
                                                : QString()));
  const TDesfecho d = t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmPOST, Sem, corpo.ToJSON());
  if (d == TDesfecho::Recusa) return true;
  if (d == TDesfecho::Falha) t.Aborta("Envio de Grupo de Referência Pendente");
  vStatusCode = 200;
  Grava("UPDATE KOVRA_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = :VALOR WHERE SEQUENCIAL_TIPO_CLIENTE = :CHAVE",
        t.Campo("data"), vSequencialTipoCliente);
  t.Sucesso(AIdAPI, ARecurso, "");
  return true;
}

// Finds the provider's id for the state of the order's address and has GravaLocalizacao store it.
// The id goes to the table and not into the open Q_Pedido, so the caller must open that query
// again before ObterCidade reads it.
bool TF_IntegracaoMonitoramentoViagens::ObterEstado(double AIdAPI, const QString &ARecurso) {
  exibirLog("Buscando Estado...", clBlack);
  TTrocaRavex t(*this, kEstado);
  // With an error already on record nothing is asked of the provider. The true result keeps the
  // caller from stopping here, and ObterCidade follows the same rule.
  if (vErro) return true;
  const QString uf = Q_Pedido->FieldByName("UF")->AsString();
  return t.Localiza(t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmGET,
                                [&](QString u) { return Com(Com(u, ":sigla", uf), ":pais", "Brasil"); }, "{}"),
                    "Estado não encontrada", [&] { GravaLocalizacao(Q_Pedido, "ID_UF_RAVEX", t.Campo("id")); },
                    AIdAPI, ARecurso, Numero(vSequencialPedido));
}

// Finds the city by name within a state, and so needs ID_UF_RAVEX in the open Q_Pedido: the same
// city name can exist in several states. As with the state, the id found is visible only after
// Q_Pedido has been opened again.
bool TF_IntegracaoMonitoramentoViagens::ObterCidade(double AIdAPI, const QString &ARecurso) {
  if (vErro) return true;
  TTrocaRavex t(*this, kCidade);
  const QString estado = Q_Pedido->FieldByName("ID_UF_RAVEX")->AsString();
  const QString cidade = Q_Pedido->FieldByName("CIDADE")->AsString();
  // A city such as "SÃO JOSÉ DOS CAMPOS" travels percent-encoded.
  return t.Localiza(t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmGET,
                                [&](QString u) { return Com(Com(u, ":estadoId", estado), ":nome", cidade); }, "{}"),
                    "Cidade não encontrada", [&] { GravaLocalizacao(Q_Pedido, "ID_CIDADE_RAVEX", t.Campo("id")); },
                    AIdAPI, ARecurso, Numero(vSequencialPedido));
}

// Registers the order's customer, with the address chosen by Q_Pedido, as a reference point. The
// returned id is stored on the customer, and enviarPedido later sends it as "pontoReferenciaId".
bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(double AIdAPI, const QString &ARecurso) {
  exibirLog("Enviando Ponto de Referencia...", clBlack);
  TQuery *p = Q_Pedido;
  // A reference point is sent with the provider's city id, so without one the call stops before
  // anything goes out. The message tells the user what to do: check that the customer's city is
  // registered at the provider, then send again.
  if (p->FieldByName("ID_CIDADE_RAVEX")->IsNull()) {
    vErro = true;
    exibirLog("cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na plataforma Ravex "
              "e envie novamente.",
              clRed);
    Abort();
  }
  TTrocaRavex t(*this, kPonto);
  TJSONValue corpo = TJSONValue::Object();
  corpo.AddPair("codigo", Texto(p, "CODIGO_CLIENTE"))
      .AddPair("tipoPessoa", TJSONValue::String("F"))
      .AddPair("cnPjCpf", Texto(p, "CGC"))
      .AddPair("numeroIdentificacao", Texto(p, "INSCRICAO_ESTADUAL"))
      .AddPair("nome", Texto(p, "RAZAO_SOCIAL"))
      .AddPair("telefone", TJSONValue::String(Digitos(p, "TELEFONE", 20)))
      .AddPair("email", Texto(p, "E_MAIL"))
      .AddPair("contato", Texto(p, "E_MAIL"))
      .AddPair("endereco", Texto(p, "ENDERECO"))
      .AddPair("complemento", TJSONValue::String(""))
      .AddPair("bairro", Texto(p, "BAIRRO"))
      .AddPair("cep", TJSONValue::String(Digitos(p, "CEP", 10)))
      .AddPair("latitude", Texto(p, "LATITUDE"))
      .AddPair("longitude", Texto(p, "LONGITUDE"))
      .AddPair("grupoReferenciaId", Texto(p, "GRUPOREFERENCIAID"))
      .AddPair("cidadeId", Texto(p, "ID_CIDADE_RAVEX"));
  if (t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmPOST, Sem, corpo.ToJSON()) != TDesfecho::Sucesso)
    t.Aborta("Envio de Ponto de Referência Pendente");
  vStatusCode = 200;
  const QString id = t.Campo("data");
  Grava("UPDATE KOVRA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = :VALOR WHERE CODIGO_CLIENTE = :CHAVE", id, vCodigoCliente);
  t.Sucesso(AIdAPI, ARecurso, id);
  return true;
}

// Registers the product of the current Q_ItemPedido row. The caller must have set
// vSequencialProduto from that same row, because the body is read from the row and the id is
// stored under the member. If the two differed, one product's id would be written on another.
// Unlike the reference point, a bad outcome is reported through the result instead of aborting
// here.
bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(double AIdAPI, const QString &ARecurso) {
  TQuery *i = Q_ItemPedido;
  const QString produto = i->FieldByName("CODIGO_PRODUTO")->AsString();
  exibirLog("Enviando Produto: " + produto, clBlack);
  TTrocaRavex t(*this, kProduto);
  TJSONValue corpo = TJSONValue::Object();
  corpo.AddPair("codigo", Texto(i, "CODIGO_PRODUTO"))
      .AddPair("descricao", Texto(i, "DESCRICAO"))
      .AddPair("unidade", Texto(i, "UNIDADE_MEDIDA_INDEA"))
      .AddPair("pesoLiquido", Texto(i, "PESO_LIQUIDO"))
      .AddPair("pesoBruto", Texto(i, "PESO_BRUTO"));
  if (t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmPOST, Sem, corpo.ToJSON()) != TDesfecho::Sucesso)
    return t.Falha(t.retorno, false);
  vStatusCode = 200;
  Grava("UPDATE KOVRA_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = :VALOR WHERE SEQUENCIAL_PRODUTO = :CHAVE", t.Campo("data"),
        vSequencialProduto);
  exibirLog("Produto: " + produto + " enviado com sucesso!", clGreen);
  t.Sucesso(AIdAPI, ARecurso, produto);
  return true;
}

// Registers the order's header with its dates, weight, value and reference point, and stores the
// returned id on the order. The items are sent separately, under that id. The customer must
// already have its reference point id in the open Q_Pedido.
bool TF_IntegracaoMonitoramentoViagens::enviarPedido(double AIdAPI, const QString &ARecurso) {
  TTrocaRavex t(*this, kPedido);
  TQuery *p = Q_Pedido;
  // The weight has a query of its own because it is a sum over the items. It prefers the weight
  // recorded on an item and otherwise multiplies quantity by product weight: 10 units at 2.5 plus
  // an item recorded at 31 give "56.00". The query formats the sum with a point and two decimals.
  Q_Peso->Close();
  Q_Peso->ParamByName("CODIGO_EMPRESA")->SetAsInteger(vCodigoEmpresa);
  Q_Peso->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(vSequencialPedido);
  Q_Peso->Open();
  // The company goes out under the provider's unit id, taken from the parameters of the current
  // company, and not under its own code.
  TQuery unidade;
  unidade.SetDatabaseName("Data_Base");
  unidade.SQL()->SetText("SELECT ID_EMPRESA_RAVEX FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  unidade.ParamByName("CODIGO_EMPRESA")->SetAsInteger(vCodigoEmpresa);
  unidade.Open();
  TJSONValue corpo = TJSONValue::Object();
  corpo.AddPair("numero", Texto(p, "SEQUENCIAL_PEDIDO"))
      .AddPair("estimativaEntrega", Iso(p->FieldByName("DATA_ENTREGA")->AsDateTime()))
      .AddPair("dataPedido", Iso(p->FieldByName("DATA_EMISSAO")->AsDateTime()))
      .AddPair("pesoBruto", Ponto(Q_Peso, "PESO_BRUTO"))
      .AddPair("pesoLiquido", Ponto(Q_Peso, "PESO_BRUTO"))
      .AddPair("valorPedido", Ponto(p, "VALOR"))
      .AddPair("observacoes", Texto(p, "OBSERVACAO"))
      .AddPair("unidadeId", Texto(&unidade, "ID_EMPRESA_RAVEX"))
      .AddPair("pontoReferenciaId", Texto(p, "PONTOREFERENCIAID"));
  if (t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmPOST, Sem, corpo.ToJSON()) != TDesfecho::Sucesso)
    return t.Falha(t.retorno, false);
  vStatusCode = 200;
  const QString id = t.Campo("data");
  Grava("UPDATE KOVRA_VEN.PEDIDO SET ID_INTEGRACAO_RAVEX = :VALOR WHERE SEQUENCIAL_PEDIDO = :CHAVE", id, vSequencialPedido);
  t.Sucesso(AIdAPI, ARecurso, id);
  return true;
}

// Registers one item under an order the provider already knows. The order's id goes into the
// address and the product's id into the body, both from the current Q_ItemPedido row. That is why
// the caller opens the items again after sending the products and the order. A refusal returns
// false at once; a failed exchange goes through Falha first.
bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(double AIdAPI, const QString &ARecurso) {
  TQuery *i = Q_ItemPedido;
  const QString item = Numero(vSequencialItemPedido);
  exibirLog("Enviando Item: " + item, clBlack);
  TTrocaRavex t(*this, kItemPedido);
  const QString pedido = i->FieldByName("PED_INTEGRACAO_RAVEX")->AsString();
  TJSONValue corpo = TJSONValue::Object();
  corpo.AddPair("quantidade", Texto(i, "QUANTIDADE"))
      .AddPair("valorUnitario", Ponto(i, "VALOR_UNITARIO"))
      .AddPair("produtoId", Texto(i, "PROD_INTEGRACAO_RAVEX"));
  const TDesfecho d = t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmPOST,
                                [&](QString u) { return Com(u, ":id_pedido", pedido); }, corpo.ToJSON());
  if (d == TDesfecho::Recusa) return false;
  if (d == TDesfecho::Falha) return t.Falha(t.retorno, false);
  vStatusCode = 200;
  Grava("UPDATE KOVRA_VEN.ITEM_PEDIDO SET ID_INTEGRACAO_RAVEX = :VALOR WHERE SEQUENCIAL_ITEM_PEDIDO = :CHAVE",
        t.Campo("data"), vSequencialItemPedido);
  exibirLog("Itens do Pedido: " + item + " enviado com sucesso...", clGreen);
  t.Sucesso(AIdAPI, ARecurso, item);
  return true;
}

// Takes the ticked orders one by one and sends what each still lacks, in the order of dependence:
// customer type, state, city, reference point, products, header, items. Each step stores the
// provider's id locally and is skipped when its id is there, so a run that stopped half way
// resumes behind the last stored id. A step that returns false ends the whole run, and the orders
// after it are not tried.
void TF_IntegracaoMonitoramentoViagens::EnviaPedidosRavex(double AIdAPI) {
  std::unique_ptr<TQuery> pedidos(Consulta(
      "SELECT P.SEQUENCIAL_PEDIDO FROM KOVRA_VEN.PEDIDO P\n"
      " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)\n"
      " ORDER BY P.SEQUENCIAL_PEDIDO"));
  pedidos->Open();
  // Loads the order in vSequencialPedido and sets the customer and customer type members from it.
  // It is called again after steps that store an id, because the row already open does not show
  // what was written to the tables since.
  const auto abrePedido = [this] {
    Q_Pedido->Close();
    Q_Pedido->ParamByName("CODIGO_EMPRESA")->SetAsInteger(vCodigoEmpresa);
    Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(vSequencialPedido);
    Q_Pedido->Open();
    vCodigoCliente = Q_Pedido->FieldByName("CODIGO_CLIENTE")->AsFloat();
    vSequencialTipoCliente = Q_Pedido->FieldByName("SEQUENCIAL_TIPO_CLIENTE")->AsFloat();
  };
  for (; !pedidos->Eof(); pedidos->Next()) {
    vSequencialPedido = pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    const QString numero = pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsString();
    exibirLog("Integrando Pedido " + numero + "...", clBlack);
    abrePedido();
    // The list of ticked orders is not limited by company, but Q_Pedido is. An order of another
    // company therefore comes back empty, and the run ends with it instead of going on to the next
    // order.
    if (Q_Pedido->IsEmpty()) {
      exibirLog("Pedido não é da empresa corrente", clRed);
      return;
    }
    // A customer without a type has no group to register. Such an order goes on with an empty
    // group id.
    if (Q_Pedido->FieldByName("GRUPOREFERENCIAID")->IsNull() && !Q_Pedido->FieldByName("SEQUENCIAL_TIPO_CLIENTE")->IsNull()) {
      if (!enviarGrupoReferencia(AIdAPI, "enviarGrupoReferencia")) return;
      abrePedido();
    }
    // A known city id makes the state's id unnecessary here, since the state serves only to find
    // the city. The state is asked for only when both are missing, and the order is then read
    // again so that ObterCidade sees the new state id.
    if (Q_Pedido->FieldByName("ID_CIDADE_RAVEX")->IsNull()) {
      if (Q_Pedido->FieldByName("ID_UF_RAVEX")->IsNull()) {
        if (!ObterEstado(AIdAPI, "obterEstado")) return;
        abrePedido();
      }
      if (Q_Pedido->FieldByName("ID_CIDADE_RAVEX")->IsNull() && !ObterCidade(AIdAPI, "obterCidade")) return;
    } else {
      exibirLog("Cidade e Estado já parametrizados...", clBlack);
    }
    if (Q_Pedido->FieldByName("PONTOREFERENCIAID")->IsNull()) {
      // Read again because ObterCidade may just have stored the city id, which
      // enviarPontoReferencia checks before it sends.
      abrePedido();
      if (!enviarPontoReferencia(AIdAPI, "enviarPontoReferencia")) return;
    }
    AbreItensPedido();
    // A product of two items goes once.
    QSet<double> produtos;
    // The products go before the items, whose body carries the provider's product id.
    for (; !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
      vSequencialProduto = Q_ItemPedido->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat();
      // The rows were read before the sending began, so a repeated product still shows no id on
      // its second row. With items of products A, B and A, the first A is sent and remembered, and
      // the third row is skipped through the set.
      if (!Q_ItemPedido->FieldByName("PROD_INTEGRACAO_RAVEX")->IsNull() || produtos.contains(vSequencialProduto))
        continue;
      produtos.insert(vSequencialProduto);
      if (!enviarProdutos(AIdAPI, "enviarProdutos")) return;
    }
    abrePedido();
    // The order was read again just above. A header that already has an id is not sent twice, but
    // its items are still checked below, so an order whose items were cut short can be completed.
    if (Q_Pedido->FieldByName("PED_INTEGRACAO_RAVEX")->IsNull() && !enviarPedido(AIdAPI, "enviarPedido")) return;
    // The second opening is needed: the item rows must now show the ids which enviarProdutos and
    // enviarPedido have stored, since enviarItensPedido reads both from them.
    AbreItensPedido();
    for (; !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
      vSequencialItemPedido = Q_ItemPedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
      if (Q_ItemPedido->FieldByName("ITEM_INTEGRACAO_RAVEX")->IsNull() && !enviarItensPedido(AIdAPI, "enviarItensPedido"))
        return;
    }
    // Reached only when each step for this order has returned true, so the mark 'E' is not set for
    // an order that stopped half way. A first sending adds the row, a later one updates it, and a
    // row that already has 'E' is left alone.
    Q_PedidoIntegracao->Close();
    Q_PedidoIntegracao->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(vSequencialPedido);
    Q_PedidoIntegracao->Open();
    if (Q_PedidoIntegracao->IsEmpty()) {
      TQuery q;
      q.SetDatabaseName("Data_Base");
      q.SQL()->SetText("INSERT INTO KOVRA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO,\n"
                       "  SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES (:ID, :PEDIDO, 'F', 'E', 'API')");
      q.ParamByName("ID")->SetAsFloat(Sequence("kovra_ven.sq_pedido_integracao"));
      q.ParamByName("PEDIDO")->SetAsFloat(vSequencialPedido);
      q.ExecSQL();
    } else if (Q_PedidoIntegracao->FieldByName("SITUACAO_INTEGRACAO")->AsString() != "E") {
      Grava("UPDATE KOVRA_VEN.PEDIDO_INTEGRACAO SET SITUACAO_INTEGRACAO = :VALOR WHERE ID_PEDIDO_INTEGRACAO = :CHAVE", "E",
            Q_PedidoIntegracao->FieldByName("ID_PEDIDO_INTEGRACAO")->AsFloat());
    }
    exibirLog("Pedido " + numero + " integrado com sucesso...", clGreen);
    exibirLog("....................................", clBlack);
  }
}

// Sends the ticked orders once the parameters and the login hold. The || stops at the first
// failure, so no login is tried with missing parameters.
QString TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(double AIdAPI, const QString &AIntegracao) {
  if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, "Authenticate")) return {};
  EnviaPedidosRavex(AIdAPI);
  return {};
}

// ---- routes -------------------------------------------------------------------------

namespace {

// Tells whether the statement finds a row for this order and company. The statement must contain
// both :SEQUENCIAL_PEDIDO and :CODIGO_EMPRESA, since both are set without a check.
bool ExisteLinha(const QString &sql, double pedido, double empresa) {
  std::unique_ptr<TQuery> q(Consulta(sql));
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
  q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  q->Open();
  return !q->IsEmpty();
}

// Takes the "data" list out of a reply. Text that is not JSON, or whose "data" is missing or not a
// list, gives an empty list and no exception, so the loops over it simply do nothing.
QJsonArray Dados(const QString &retorno) {
  return QJsonDocument::fromJson(retorno.toUtf8()).object().value("data").toArray();
}

// Reads one field of an object by turning the object back into text for getCamposJsonString, which
// works on text. A value that is not an object becomes "{}" first.
QString Escalar(const QJsonValue &v, const QString &nome) {
  return TF_IntegracaoMonitoramentoViagens::getCamposJsonString(
      QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact)), nome);
}

}  // namespace

// True means that the order is a problem, and the reason has then already been written to the log.
// The two checks below follow the same sense, so their results can be joined with ||.
bool TF_IntegracaoMonitoramentoViagens::PedidoForaEmpresa(double APedido, double ACodigoEmpresa) {
  if (ExisteLinha("SELECT 1 FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                  "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA",
                  APedido, ACodigoEmpresa))
    return false;
  exibirLog("Pedido não é da empresa corrente", clRed);
  return true;
}

// An order counts as linked when the load list it points to exists. The check also sees links made
// earlier in the same run: an order that comes back in two routes passes for the first and is
// refused for the second.
bool TF_IntegracaoMonitoramentoViagens::PedidoJaVinculado(double APedido, double ACodigoEmpresa) {
  if (!ExisteLinha("SELECT 1 FROM KOVRA_VEN.ROMANEIO R JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
                   " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                   APedido, ACodigoEmpresa))
    return false;
  exibirLog("Pedido já está vinculado a um romaneio", clRed);
  return true;
}

// A cancelled order is a milder case than the two above: obterItensRota leaves it out of the load
// list and goes on, without failing the run. The load list's number is needed only for the
// message.
bool TF_IntegracaoMonitoramentoViagens::PedidoCancelado(double APedido, double ACodigoEmpresa,
                                                        double ASequencialRomaneio) {
  if (!ExisteLinha("SELECT 1 FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                   "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA AND SITUACAO IN ('C', 'R')",
                   APedido, ACodigoEmpresa))
    return false;
  exibirLog("O Pedido " + Numero(APedido) + " está cancelado e não será vinculado ao Romaneio " +
                Numero(ASequencialRomaneio),
            clRed);
  return true;
}

// Finds the active vehicle with this plate. If several share the plate, the one with the lowest
// code wins. An unknown plate is recorded as an inconsistency and then ends the run through Abort,
// so the caller can rely on a code whenever the call returns.
double TF_IntegracaoMonitoramentoViagens::RetornaCodigoVeiculoPlaca(const QString &APlaca, double ACodigoEmpresa,
                                                                   double ASequencialRomaneio) {
  std::unique_ptr<TQuery> q(Consulta(
      "SELECT CODIGO_EQUIPAMENTO FROM KOVRA_FRO.EQUIPAMENTO\n"
      " WHERE ATIVO_INATIVO = 'A' AND REPLACE(TRIM(REPLACE(UPPER(NUMERO_PLACA), '-', ' ')), ' ', '') = :PLACA\n"
      " ORDER BY CODIGO_EQUIPAMENTO"));
  // Both sides are reduced alike before they are compared, so "abc-1d23" from the provider finds a
  // plate stored as "ABC 1D23": each becomes "ABC1D23". A change to PlacaSimples needs the same
  // change in the SQL above.
  q->ParamByName("PLACA")->SetAsString(PlacaSimples(APlaca));
  q->Open();
  if (!q->IsEmpty()) return q->FieldByName("CODIGO_EQUIPAMENTO")->AsFloat();
  // On a connection of its own: the run's rollback must not take the inconsistency with it.
  TDatabase propria;
  propria.SetDatabaseName("Data_Base_Roteirizador");
  propria.CopyConnectionFrom(TDatabase::FindDatabase("Data_Base")->Handle());
  propria.Open();
  TQuery inconsistencia;
  inconsistencia.SetDatabase(&propria);
  inconsistencia.SQL()->SetText(
      "INSERT INTO KOVRA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO,\n"
      "  DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, SEQUENCIAL_PEDIDO, PLACA)\n"
      "VALUES (KOVRA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON.NEXTVAL, :ROMANEIO, 'Veículo não cadastrado.', :EMPRESA, SYSDATE, 0,\n"
      "  :PLACA)");
  // The load list's number comes from the sequence but its row is not written yet, and the abort
  // below means it will not be. The inconsistency therefore keeps a number without a load list.
  // The plate is stored as it was received, so that it can be compared with the provider's data.
  inconsistencia.ParamByName("ROMANEIO")->SetAsFloat(ASequencialRomaneio);
  inconsistencia.ParamByName("EMPRESA")->SetAsFloat(ACodigoEmpresa);
  inconsistencia.ParamByName("PLACA")->SetAsString(APlaca);
  inconsistencia.ExecSQL();
  propria.Close();
  exibirLog("Atenção! Veículo não cadastrado, verifique no console de integração", clRed);
  Abort();
}

// Fetches the orders of the route in vIdRota and links them to the load list in
// vSequencialRomaneio; obterRotas must set both before the call. It writes in the caller's
// transaction and does not commit. False means that at least one order was refused, and the caller
// then stops the run.
bool TF_IntegracaoMonitoramentoViagens::obterItensRota(double AIdAPI, const QString &ARecurso, const QString &APlaca,
                                                       double AIdRetorno) {
  TTrocaRavex t(*this, kItensRota);
  const QString rota = vIdRota;
  const TDesfecho d = t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmGET,
                                [&](QString u) { return Com(u, ":id_rota", rota); }, "{}");
  if (d != TDesfecho::Sucesso) t.Aborta("Atualização de Ítens Rotas Pendente");
  vStatusCode = 200;
  const QString chave = t.Campo("id");
  bool resposta = true;
  double ordem = 0;
  for (const QJsonValue &item : Dados(t.retorno)) {
    const QJsonObject pedido = item.toObject().value("pedido").toObject();
    const QJsonValue numeroJson = pedido.value("numero");
    bool ok = false;
    // The order number is accepted as a JSON number or as text, so 4711 and "4711" are the same
    // order. Text that is not a number, an empty one included, raises an exception instead of
    // passing as order 0.
    const double numero = numeroJson.isDouble() ? numeroJson.toDouble() : numeroJson.toString().toDouble(&ok);
    if (!numeroJson.isDouble() && !ok) throw Exception("Número de pedido inválido: " + numeroJson.toString());
    // The loading position is kept from the order before when the provider sends null: 3, null, 5
    // is stored as 3, 3, 5.
    if (!pedido.value("ordemCarregamento").isNull()) ordem = pedido.value("ordemCarregamento").toDouble();
    // A refused order does not end the loop. The remaining orders are still checked, so one run
    // logs each of the refused orders of this route and not just the first.
    if (PedidoForaEmpresa(numero, vCodigoEmpresa) || PedidoJaVinculado(numero, vCodigoEmpresa)) {
      resposta = false;
      GravaLogIntegracao(ARecurso, 0, "Atualização de Ítens Rotas Pendente", t.retorno, "{}", chave, 200, AIdAPI);
      continue;
    }
    if (PedidoCancelado(numero, vCodigoEmpresa, vSequencialRomaneio)) {
      GravaLogIntegracao(ARecurso, 0,
                         "O Pedido " + Numero(numero) + " está cancelado e não será vinculado ao Romaneio " +
                             Numero(vSequencialRomaneio),
                         t.retorno, "{}", chave, 200, AIdAPI);
      continue;
    }
    // Two writes for each accepted order: a row that keeps what the planner returned, with plate
    // and loading position, and the load list's number on the order itself. The second is what
    // PedidoJaVinculado looks at.
    TQuery liga;
    liga.SetDatabaseName("Data_Base");
    liga.SQL()->SetText(
        "INSERT INTO KOVRA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR,\n"
        "  CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)\n"
        "VALUES (KOVRA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO.NEXTVAL, :RETORNO, :EMPRESA, :PLACA, :ORDEM, :PEDIDO)");
    liga.ParamByName("RETORNO")->SetAsFloat(AIdRetorno);
    liga.ParamByName("EMPRESA")->SetAsInteger(vCodigoEmpresa);
    liga.ParamByName("PLACA")->SetAsString(APlaca);
    liga.ParamByName("ORDEM")->SetAsFloat(ordem);
    liga.ParamByName("PEDIDO")->SetAsFloat(numero);
    liga.ExecSQL();
    TQuery move;
    move.SetDatabaseName("Data_Base");
    move.SQL()->SetText("UPDATE KOVRA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :ROMANEIO, USUARIO_INCLUSAO_ROMANEIO = USER,\n"
                        "  DATA_INCLUSAO_ROMANEIO = SYSDATE WHERE SEQUENCIAL_PEDIDO = :PEDIDO");
    move.ParamByName("ROMANEIO")->SetAsFloat(vSequencialRomaneio);
    move.ParamByName("PEDIDO")->SetAsFloat(numero);
    move.ExecSQL();
    GravaLogIntegracao(ARecurso, 0, "Atualização de Ítens Rotas Concluído", t.retorno, "{}", chave, 200, AIdAPI);
  }
  return resposta;
}

// Brings back the planned routes of one day and turns each into a return record, a load list and
// its linked orders. The routes of a run are saved together or not at all. Errors leave as EAbort,
// after the failure has been noted in the members and on the screen.
bool TF_IntegracaoMonitoramentoViagens::obterRotas(double AIdAPI, const QString &ARecurso) {
  TTrocaRavex t(*this, kRotas);
  TDatabase *banco = TDatabase::FindDatabase("Data_Base");
  // Remembers whether the transaction is this method's own. If the caller already has one open,
  // nothing is started, committed or rolled back here, and the caller decides about the writes.
  const bool propria = !banco->InTransaction();
  QString resumo = "Roteirização id: " + vIdRota + " concluída...";
  // Can be called more than once: after the first rollback no transaction is open and the second
  // call does nothing. The refused-order path needs this, because it undoes the run itself and
  // then passes through the catch block, which undoes it again.
  const auto desfaz = [&] {
    if (propria && banco->InTransaction()) banco->Rollback();
  };
  try {
    const TDesfecho d = t.Executa(
        AIdAPI, ARecurso, TRESTRequestMethod::rmGET,
        [&](QString u) {
          // The window is 24 hours long and starts at the configured moment: a start at 08:00 asks
          // for routes up to 08:00 on the next day. The configured text must have the form
          // dd/MM/yyyy HH:mm:ss, or no valid date comes out of it.
          const QDateTime inicio = QDateTime::fromString(
              Q_ParametrosIntegracao->FieldByName("DATAINICIAL")->AsString().trimmed(), "dd/MM/yyyy HH:mm:ss");
          return u + "pDataInicial=" + Iso(inicio).Value() + "&pDataFinal=" + Iso(inicio.addDays(1)).Value();
        },
        "{}");
    const QString chave = t.Campo("id");
    // The request is made before the transaction starts, so the row logged for a refusal is not
    // part of what is undone later. The exception leads to the last catch block, which reports the
    // failure.
    if (d != TDesfecho::Sucesso) {
      if (d == TDesfecho::Recusa)
        GravaLogIntegracao(ARecurso, 0, "Rotas Pendente", t.retorno, "{}", chave, restResponse.StatusCode(), AIdAPI);
      throw Exception(t.retorno);
    }
    // The run's writes stand or fall together (the refusal's row above stays).
    if (propria) banco->StartTransaction();
    vStatusCode = 200;
    const QJsonArray rotas = Dados(t.retorno);
    // An empty window is a normal result: nothing is created, the pointer stays as it is, and the
    // call is still logged and ends with true.
    if (rotas.isEmpty()) {
      exibirLog("Nenhuma Roteirização Disponível...", clHighlight);
    } else {
      exibirLog("Rotas Localizadas", clBlack);
      const QString frete = F_IntegracaoPedidosRoteirizacao ? F_IntegracaoPedidosRoteirizacao->FretePadrao() : QString();
      for (const QJsonValue &rota : rotas) {
        exibirLog("Iniciando Roteirização", clBlack);
        // The number is drawn before the plate is looked up, because an unknown vehicle is
        // recorded under it.
        vSequencialRomaneio = Sequence("KOVRA_VEN.SQ_ROMANEIO");
        const QString placa = Escalar(rota.toObject().value("veiculo"), "Placa");
        bool ok = false;
        // The distance comes in metres and is stored in kilometres: "153400" gives 153.4. The
        // check below stops the run if the text is not a number, as the conversion alone would
        // give 0.
        const double km = Escalar(rota, "distanciaAjustadaemMetros").toDouble(&ok) / 1000;
        if (!ok) throw Exception("Distância inválida na rota");
        const QString id = Escalar(rota, "id");
        const double veiculo = RetornaCodigoVeiculoPlaca(placa, vCodigoEmpresa, vSequencialRomaneio);
        // obterItensRota takes the route from this member and not from a parameter, so it must be
        // set before that call.
        vIdRota = id;
        const double retorno = Sequence("KOVRA_VEN.SQ_RETORNO_ROTEIRIZADOR");
        TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL()->SetText("INSERT INTO KOVRA_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA,\n"
                         "  DATA_IMPORTACAO, NOME_ARQUIVO, SITUACAO)\n"
                         "VALUES (:ID, :EMPRESA, SYSDATE, 'Retorno Integração RAVEX', 'F')");
        q.ParamByName("ID")->SetAsFloat(retorno);
        q.ParamByName("EMPRESA")->SetAsInteger(vCodigoEmpresa);
        q.ExecSQL();
        // The load list points back to the provider's route and to the return record above, whose
        // number was drawn first for that purpose. The distance is bound once and used twice, as
        // final kilometre reading and as planned total; the initial reading is 0. Without a
        // default freight mode on the screen, "0" is stored.
        TQuery r;
        r.SetDatabaseName("Data_Base");
        r.SQL()->SetText(
            "INSERT INTO KOVRA_VEN.ROMANEIO (ID_INTEGRACAO_RAVEX, ID_RETORNO_ROTEIRIZADOR, SEQUENCIAL_ROMANEIO,\n"
            "  CODIGO_EMPRESA, EXPORTACAO, TIPO_TRANSPORTE, EXPEDIDO, LIBERADO, VALOR_FRETE, LOCAL_EXPEDICAO,\n"
            "  POSSUI_ROMANEIO_TRANSBORDO, CODIGO_MODALIDADE_FRETE, FRETE, DATA, DATA_SAIDA, KM_FINAL, KM_INICIAL, VALE,\n"
            "  SOBRA, EM_EXPEDICAO, IMPRESSO_FATURAMENTO, IMPRESSO_ESTOQUE, NAO_POSSUI_BO, NAO_POSSUI_CHEQUE,\n"
            "  PAGAR_DESCARGA, PAGAR_ENTREGA, DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, USUARIO_VISTO, CODIGO_VEICULO,\n"
            "  VALOR_PEDAGIO, KM_TOTAL_VIAGEM_ROTEIRIZACAO)\n"
            "VALUES (:ROTA, :RETORNO, :ROMANEIO, :EMPRESA, 0, 'PR', 0, 1, 0, 'L', 0, :FRETE, 'E', SYSDATE, SYSDATE, :KM,\n"
            "  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, USER, :VEICULO, 0, :KM)");
        r.ParamByName("ROTA")->SetAsString(id);
        r.ParamByName("RETORNO")->SetAsFloat(retorno);
        r.ParamByName("ROMANEIO")->SetAsFloat(vSequencialRomaneio);
        r.ParamByName("EMPRESA")->SetAsInteger(vCodigoEmpresa);
        r.ParamByName("FRETE")->SetAsString(frete.isEmpty() ? QString("0") : frete);
        r.ParamByName("KM")->SetAsFloat(km);
        r.ParamByName("VEICULO")->SetAsFloat(veiculo);
        r.ExecSQL();
        if (!obterItensRota(AIdAPI, "obterItensRota", placa, retorno)) {
          // A refused order stops the run: nothing of it stays, the window is fetched again.
          desfaz();
          vStatusCode = 999;
          vRecurso = "obterRotas";
          vJsonEnvio = "{}";
          vIdentificador = "Atualização de Rotas Pendente";
          vErro = true;
          exibirLog("Atenção! Falha na Atualização de Rotas", clRed);
          Abort();
        }
        resumo = "Roteirização id: " + id + " concluída...";
        exibirLog(resumo, clGreen);
      }
      // The pointer moves only after the last route has been saved, and in the same transaction.
      // If the run is undone, the pointer goes back with it and the same window is asked for
      // again.
      TQuery ponteiro;
      ponteiro.SetDatabaseName("Data_Base");
      ponteiro.SQL()->SetText("UPDATE KOVRA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :AGORA\n"
                              " WHERE ID_INTEGRACAO_API = :API AND UPPER(NOME_RECURSO) = 'OBTERROTAS'");
      ponteiro.ParamByName("AGORA")->SetAsString(CurrentDateTime().toString("dd/MM/yyyy HH:mm:ss"));
      ponteiro.ParamByName("API")->SetAsFloat(AIdAPI);
      ponteiro.ExecSQL();
    }
    GravaLogIntegracao(ARecurso, 0, resumo, t.retorno, "{}", chave, vStatusCode, AIdAPI);
    // The log row above is written before this commit, so in a transaction of this method's own it
    // stands or falls with the load lists.
    if (propria) banco->Commit();
    return true;
  } catch (const EAbort &) {
    // Covers the stops raised on purpose, such as an unknown plate or a failed fetch of a route's
    // orders. It must undo the run too, since those stops do not pass through the refused-order
    // branch.
    desfaz();
    // The refused-order branch has already set this text and shown its message, so the test keeps
    // the same failure from being reported twice. The exception then goes on unchanged to the
    // caller.
    if (vIdentificador != "Atualização de Rotas Pendente") {
      vStatusCode = restResponse.StatusCode();
      vRecurso = "obterRotas";
      vJsonEnvio = "{}";
      vIdentificador = "Atualização de Rotas Pendente";
      exibirLog("Atenção! Falha na Atualização de Rotas", clRed);
    }
    throw;
  } catch (const std::exception &) {
    desfaz();
    vStatusCode = restResponse.StatusCode();
    vRecurso = "obterRotas";
    vJsonEnvio = "{}";
    vIdentificador = "Atualização de Rotas Pendente";
    vErro = true;
    exibirLog("Atenção! Falha na Atualização de Rotas", clRed);
    Abort();
  }
}

// Fetches the planned routes once the parameters and the login hold. As with the other operations,
// the returned text is empty and the outcome is in the log; a failure leaves as EAbort.
QString TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(double AIdAPI, const QString &AIntegracao) {
  if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, "Authenticate")) return {};
  obterRotas(AIdAPI, "obterRotas");
  return {};
}

// Both cancellations put the chosen route in their path and send nothing else.
static QString CancelaNoRoteirizador(TTrocaRavex &t, double AIdAPI, const QString &ARecurso, double rota) {
  // The number is turned into text once, for the address and for the caller, which needs it for
  // its log row. Anything but success ends in Aborta, so the returned id belongs to a cancellation
  // the provider has accepted.
  const QString id = Numero(rota);
  if (t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmPUT,
                [&](QString u) { return Com(u, ":roteiro_integracao_ravex", id); }, "{}") != TDesfecho::Sucesso)
    t.Aborta("Cancelamento da Roteirização Pendente");
  return id;
}

// Second half of a cancellation: releases the orders of the route chosen in
// vidRetornoRoteirizador. It is called from cancelarRota after the route itself has been
// cancelled, and its success text is the one that closes the whole operation on the screen.
bool TF_IntegracaoMonitoramentoViagens::cancelarPedido(double AIdAPI, const QString &ARecurso) {
  TTrocaRavex t(*this, kCancelaPedido);
  const QString rota = CancelaNoRoteirizador(t, AIdAPI, ARecurso, vidRetornoRoteirizador);
  vStatusCode = 200;
  t.Sucesso(AIdAPI, ARecurso, rota, t.Campo("data"));
  return true;
}

// Cancels the route first and its orders second, both under the same route id, and logs its own
// success only when both have gone through.
bool TF_IntegracaoMonitoramentoViagens::cancelarRota(double AIdAPI, const QString &ARecurso) {
  TTrocaRavex t(*this, kCancelaRota);
  const QString rota = CancelaNoRoteirizador(t, AIdAPI, ARecurso, vidRetornoRoteirizador);
  vStatusCode = 200;
  // A stop in cancelarPedido is caught and raised again through this call's own exchange, so the
  // failure is also reported under the route's cancellation and not only under that of the orders.
  try {
    cancelarPedido(AIdAPI, "cancelarPedido");
  } catch (const EAbort &) {
    t.Aborta("Cancelamento da Roteirização Pendente");
  }
  t.Sucesso(AIdAPI, ARecurso, rota, t.Campo("data"));
  return true;
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(double AIdAPI, const QString &AIntegracao) {
  // Without a chosen route there is nothing the provider could cancel: nothing is asked of it.
  if (vidRetornoRoteirizador == 0) {
    vErro = true;
    exibirLog("Atenção, escolha a rota retornada a cancelar.", clRed);
    return {};
  }
  if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, "Authenticate")) return {};
  cancelarRota(AIdAPI, "cancelarRota");
  return {};
}
