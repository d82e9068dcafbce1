/*
 * Gathers a load list's trip from the database, sends it to the monitoring SOAP service or cancels
 * it there, and records the outcome in the load list's row. The two public calls go through the
 * same steps: Prepara resets the results and reads the company's account, Servico builds the
 * proxy, the call runs, GeraXMLMonitoramento renders the reply, Resultado turns it into a code and
 * a message, and a Grava function updates the row. For a send, PreencheViagemMonitoramento first
 * builds the tree from trip to deliveries, notes and items, one query per level. Results travel
 * back through reference parameters.
 */
#include "U_IntegracaoMonitoramento.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <Forms.h>
#include <XMLDoc.h>

#include "U_KOVRA.h"
#include "WSIntegracaoRavex.h"

#include <pugixml.hpp>

using namespace wsravex;

// Servico reads this each time it builds a proxy, so a new value applies from the next call on. It
// is set separately for connecting and for receiving, so one call can wait for close to twice this
// time: 30000 allows about 30 seconds to connect and then 30 more for the reply.
int TempoLimiteMonitoramento = 30000;

namespace {

// The load lists a trip covers: the load list itself when it has no transshipment children,
// else its children.
#define ROMANEIOS_VIAGEM                                                                                    \
  "(SELECT RV2.SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO RV2\n"                                           \
  "   WHERE (RV2.SEQUENCIAL_ROMANEIO = :ROMANEIO AND NVL(RV2.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0)\n"         \
  "      OR (RV2.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO AND NVL(RV2.TRANSBORDO_CARGA, 0) = 1))"

// The flag goes through NVL, so a null counts as 0 and the company as not monitored. The password
// is left out of this query on purpose of order: LeParametros fetches it separately, after the
// other settings have passed their checks.
const char *const SQLParametros =
    "SELECT NVL(P.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM, P.LAYOUT_INTEGRACAO,\n"
    "       P.WEB_SERVICE_URL, P.WEB_SERVICE_USUARIO, P.CODIGO_CANCELAMENTO\n"
    "  FROM KOVRA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The plain joins decide whether the trip has a header at all: a company without a matching postal
// code, city or parameter row, or a load list without a sales region, gives no row. Driver,
// contact and weighing are outer joins, so a load list without them is still found and those
// columns come back null.
const char *const SQLViagem =
    "SELECT R.SEQUENCIAL_ROMANEIO, E.CGC, R.SEQUENCIAL_TRANSPORTADORA, CI.CODIGO_MUNICIPIO_IBGE,\n"
    "       RV.SEQUENCIAL_REGIAO_VENDA, RV.NOME NOME_REGIAO, PR.TEMPERATURA_MINIMA, PR.TEMPERATURA_MAXIMA,\n"
    "       PR.TIPO_MONITORAMENTO, F.NOME MOTORISTA, ET.TELEFONE FONE_MOTORISTA, R.PLACA_VEICULO, PS.PESO_BRUTO\n"
    "  FROM KOVRA_VEN.ROMANEIO R\n"
    "  JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  JOIN KOVRA_FIN.CEP CE ON CE.CEP = E.CEP\n"
    "  JOIN KOVRA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
    "  JOIN KOVRA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
    "  JOIN KOVRA_VEN.PARAMETROS PR ON PR.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  LEFT JOIN KOVRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
    "  LEFT JOIN KOVRA_VEN.ENTIDADE ET ON ET.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "  LEFT JOIN KOVRA_PEC.PESAGEM PS ON PS.ID_PESAGEM = R.ID_PESAGEM\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO";

// One delivery per delivery place, or per customer for orders without one.
const char *const SQLEntregas =
    "SELECT MAX(B.ORDEM_CARREGAMENTO) ORDEM_CARREGAMENTO, MAX(B.CODIGO) CODIGO, MAX(B.RAZAO_SOCIAL) RAZAO_SOCIAL,\n"
    "       MAX(B.LATITUDE) LATITUDE, MAX(B.LONGITUDE) LONGITUDE, MAX(B.ENDERECO) ENDERECO, MAX(B.BAIRRO) BAIRRO,\n"
    "       MAX(B.CIDADE) CIDADE, MAX(B.CODIGO_CLIENTE) CODIGO_CLIENTE,\n"
    "       MAX(B.SEQUENCIAL_LOCAL_ENTREGA) SEQUENCIAL_LOCAL_ENTREGA,\n"
    "       MAX(MAX(B.ESTIMATIVA)) OVER () ESTIMATIVA, COUNT(*) OVER () QUANTIDADE\n"
    "  FROM (SELECT PD.ORDEM_CARREGAMENTO, NVL(LE.CODIGO_LOCAL, CL.CGC) CODIGO, CL.RAZAO_SOCIAL,\n"
    "               NVL(LE.LATITUDE, CL.LATITUDE) LATITUDE, NVL(LE.LONGITUDE, CL.LONGITUDE) LONGITUDE,\n"
    "               DECODE(LE.SEQUENCIAL_LOCAL_ENTREGA, NULL, CL.ENDERECO || ' ' || CL.NUMERO,\n"
    "                      LE.ENDERECO || ' ' || LE.NUMERO) ENDERECO,\n"
    "               DECODE(LE.SEQUENCIAL_LOCAL_ENTREGA, NULL, CL.BAIRRO, LE.BAIRRO) BAIRRO,\n"
    "               DECODE(LE.SEQUENCIAL_LOCAL_ENTREGA, NULL, CL.CIDADE, LE.CIDADE) CIDADE,\n"
    "               CL.CODIGO_CLIENTE, NVL(LE.SEQUENCIAL_LOCAL_ENTREGA, 0) SEQUENCIAL_LOCAL_ENTREGA,\n"
    "               NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA) ESTIMATIVA,\n"
    "               DECODE(LE.SEQUENCIAL_LOCAL_ENTREGA, NULL, 'C' || CL.CODIGO_CLIENTE,\n"
    "                      TO_CHAR(LE.SEQUENCIAL_LOCAL_ENTREGA)) CHAVE\n"
    "          FROM KOVRA_MAT.NOTA_SAIDA NS\n"
    "          JOIN KOVRA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "          JOIN KOVRA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE\n"
    "          LEFT JOIN KOVRA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PD.SEQUENCIAL_LOCAL_ENTREGA\n"
    "         WHERE NS.SITUACAO = 'I' AND PD.SEQUENCIAL_ROMANEIO IN " ROMANEIOS_VIAGEM ") B\n"
    " GROUP BY B.CHAVE\n"
    " ORDER BY 1, 9, 10";

// The delivery's notes: of its place, or of its customer when the order names no place.
const char *const SQLNotas =
    "SELECT PD.ORDEM_CARREGAMENTO, NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SERIE, CL.RAZAO_SOCIAL,\n"
    "       MAX(NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA)) OVER () ESTIMATIVA, NS.PESO_BRUTO, NS.PESO_LIQUIDO,\n"
    "       NS.VALOR_TOTAL, NS.OBSERVACOES_CORPO || ' ' || NS.OBSERVACOES_ADICIONAIS OBSERVACOES,\n"
    "       PD.CODIGO_REPRESENTANTE, RP.RAZAO_SOCIAL NOME_VENDEDOR, RP.FONE, RP.E_MAIL, COUNT(*) OVER () QUANTIDADE\n"
    "  FROM KOVRA_MAT.NOTA_SAIDA NS\n"
    "  JOIN KOVRA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  JOIN KOVRA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE\n"
    "  JOIN KOVRA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE\n"
    " WHERE NS.SITUACAO = 'I' AND NS.SEQUENCIAL_ROMANEIO IN " ROMANEIOS_VIAGEM "\n"
    "   AND (PD.SEQUENCIAL_LOCAL_ENTREGA = :LOCAL_ENTREGA\n"
    "        OR (PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL AND PD.CODIGO_CLIENTE = :CODIGO_CLIENTE))\n"
    " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA";

// The note's product lines with, per product of its order, the batch figures: the order's
// items joined with their batch links, so that an item of several links counts once per link.
const char *const SQLItens =
    "SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, UM.DESCRICAO UNIDADE, ISP.QUANTIDADE, ISP.VALOR_UNITARIO, ISP.PESO,\n"
    "       L.DATA_PRODUCAO, L.DATA_VALIDADE, NVL(L.PESO_LOTE, 0) PESO_LOTE, NVL(L.PESO_EMBARCADO, 0) PESO_EMBARCADO,\n"
    "       L.TARA1, L.TARA2, COUNT(*) OVER () QUANTIDADE_ITENS\n"
    "  FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO ISP\n"
    "  JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = ISP.SEQUENCIAL_NOTA_SAIDA AND NS.SITUACAO = 'I'\n"
    "  JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO\n"
    "  JOIN KOVRA_MAT.UNIDADE_MEDIDA UM ON UM.CODIGO_UNIDADE_MEDIDA = NVL(ISP.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)\n"
    "  LEFT JOIN (SELECT IP.SEQUENCIAL_PRODUTO, MIN(LT.DATA_PRODUCAO) DATA_PRODUCAO, MIN(LT.DATA_VALIDADE) DATA_VALIDADE,\n"
    "                    SUM(NVL(IPL.PESO, 0)) PESO_LOTE,\n"
    "                    SUM(DECODE(IP.MODO_EMBARQUE, 'B', NVL(IP.QUANTIDADE_PESO_BRUTO, 0),\n"
    "                               NVL(IP.QUANTIDADE_PESO, 0) + DECODE(P2.TIPO_CLASSIFICACAO, 'CCO', 0,\n"
    "                                 (NVL(P2.EMBALAGEM_INDIVIDUAL, 0) * NVL(P2.QUANTIDADE_EMBALAGEM, 0)\n"
    "                                  + NVL(EM.PESO, 0) + NVL(P2.TARA_PRODUCAO, 0)) * NVL(IP.QUANTIDADE_FATURAR, 0))))\n"
    "                      PESO_EMBARCADO,\n"
    "                    SUM(LT.TARA_TOTAL) TARA1,\n"
    "                    SUM(NVL(LT.QUANTIDADE, 0) * NVL(P2.EMBALAGEM_INDIVIDUAL, 0) + NVL(EM.PESO, 0)\n"
    "                        + NVL(P2.EMBALAGEM_COLETIVA, 0)) TARA2\n"
    "               FROM KOVRA_MAT.NOTA_SAIDA N2\n"
    "               JOIN KOVRA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = N2.SEQUENCIAL_PEDIDO\n"
    "               JOIN KOVRA_VEN.PRODUTO P2 ON P2.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "               LEFT JOIN KOVRA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "               LEFT JOIN KOVRA_PCP.LOTE_ENTRADA LT ON LT.ID_LOTE_ENTRADA = IPL.ID_LOTE_ENTRADA\n"
    "               LEFT JOIN KOVRA_VEN.EMBALAGEM EM ON EM.SEQUENCIAL_EMBALAGEM = P2.SEQUENCIAL_EMBALAGEM\n"
    "              WHERE N2.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "              GROUP BY IP.SEQUENCIAL_PRODUTO) L ON L.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO\n"
    " WHERE ISP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    " ORDER BY ISP.ID_ITEM_SAIDA_PRODUTO";

// The zero date of the service: 30/12/1899 00:00, local.
QDateTime DataZero() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }

// A stored reading of the company's clock as the instant it stands for.
std::unique_ptr<TXSDateTime> DataHora(const TField *campo) {
  // The null case takes the same conversion as a real date, so it ends as
  // WallClockToUtc(DataZero()). PreencheViagemMonitoramento compares with exactly that instant to
  // recognise a missing date; changing the replacement here alone would let it pass for a real
  // one.
  const QDateTime local = campo->IsNull() ? DataZero() : campo->AsDateTime();
  return std::make_unique<TXSDateTime>(WallClockToUtc(local));
}

// A decimal in plain digits with "." whatever the module's separators are.
std::unique_ptr<TXSDecimal> Decimal(double valor) {
  // Six places are written first, so there is a point in the text and the removal of zeros stops
  // at it: 12.5 goes from "12.500000" to "12.5", and 100 goes from "100.000000" to "100." and then
  // "100", not to "1".
  QString texto = QString::number(valor, 'f', 6);
  while (texto.endsWith('0')) texto.chop(1);
  if (texto.endsWith('.')) texto.chop(1);
  // A tiny negative such as -0.0000001 is rounded to "-0.000000" and stripped to "-0"; the sign is
  // dropped so that it goes out as a plain zero.
  if (texto == "-0") texto = "0";
  return TXSDecimal::FromString(texto);
}

// A computed sum, rounded to one place.
std::unique_ptr<TXSDecimal> Soma(double valor) { return TXSDecimal::FromString(QString::number(valor, 'f', 1)); }

// Reads a coordinate that may be stored as text with a comma or a point: "-23,55" becomes -23.55.
// Null gives 0. Text that still does not parse, such as "1.234,5", which turns into "1.234.5", is
// left to the field's own AsFloat.
double Numero(const TField *campo) {
  if (campo->IsNull()) return 0;
  bool ok = false;
  const double v = campo->AsString().trimmed().replace(',', '.').toDouble(&ok);
  return ok ? v : campo->AsFloat();
}

// Builds the item list of one note, in the order of the note's item ids. Each call opens its own
// query, so it can run while the caller's cursor over the notes is still open. The current time is
// taken once, which keeps the days of validity of all lines measured from the same moment.
std::vector<std::unique_ptr<Item>> Itens(double notaSaida) {
  auto q = NovaConsulta(SQLItens);
  q->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(notaSaida);
  q->Open();
  std::vector<std::unique_ptr<Item>> itens;
  const QDateTime agora = CurrentDateTime();
  for (int n = 1; !q->Eof(); q->Next(), ++n) {
    auto i = std::make_unique<Item>();
    i->SetInt(Item::Sequencia, n % 256);
    i->SetString(Item::Codigo, q->FieldByName("CODIGO_PRODUTO")->AsString());
    i->SetString(Item::Descricao, q->FieldByName("DESCRICAO")->AsString());
    i->SetString(Item::Unidade, q->FieldByName("UNIDADE")->AsString());
    i->SetDecimal(Item::Quantidade, Decimal(q->FieldByName("QUANTIDADE")->AsFloat()));
    i->SetDecimal(Item::ValorUnitario, Decimal(q->FieldByName("VALOR_UNITARIO")->AsFloat()));
    const double peso = q->FieldByName("PESO")->AsFloat();
    i->SetDecimal(Item::PesoUnitario, Decimal(peso));
    i->SetDecimal(Item::PesoTotalLiquido, Decimal(peso));
    const double pesoLote = q->FieldByName("PESO_LOTE")->AsFloat();
    const TField *tara1 = q->FieldByName("TARA1");
    // Without batch weight the gross weight is the shipped weight worked out from the order's
    // items. With it, the tare is added to the batch weight, and TARA2 stands in only when TARA1
    // is null, which for a SUM means no batch had a tare total. With a batch weight of 500 and a
    // TARA2 of 12, a null TARA1 gives 512, while a TARA1 of 15 gives 515. A TARA1 of 0 counts as
    // present.
    const double bruto = pesoLote == 0 ? q->FieldByName("PESO_EMBARCADO")->AsFloat()
                                       : (tara1->IsNull() ? q->FieldByName("TARA2")->AsFloat() : tara1->AsFloat()) + pesoLote;
    i->SetDecimal(Item::PesoTotalBruto, Decimal(bruto));
    i->SetDecimal(Item::PesoLiquidoUnitario, Decimal(0));
    i->SetDecimal(Item::CubagemUnitaria, Decimal(0));
    i->SetString(Item::Lote, " ");
    i->SetDateTime(Item::FabricadoEm, DataHora(q->FieldByName("DATA_PRODUCAO")));
    const TField *validade = q->FieldByName("DATA_VALIDADE");
    i->SetDateTime(Item::ValidoAte, DataHora(validade));
    // The division drops the fraction towards zero, so only full days count: 36 hours ahead is
    // 129600 / 86400 = 1, 12 hours past is 0, and 36 hours past is -1. A null date gives 0 as
    // well, so 0 alone does not tell whether an expiry date exists.
    i->SetInt(Item::DiasValidade, validade->IsNull() ? 0 : int(agora.secsTo(validade->AsDateTime()) / 86400));
    itens.push_back(std::move(i));
  }
  return itens;
}

// Builds the notes of the delivery on which the entrega cursor stands, so it must be called before
// that cursor moves. The three sums are added to, not reset: the caller passes pesoEntrega and
// valorEntrega at zero for each delivery, and lets valorViagem run on across the whole trip. A
// place number of 0 is how the delivery query marks a delivery by customer.
std::vector<std::unique_ptr<NotaFiscal>> Notas(double romaneio, const TQuery &entrega, double &pesoEntrega,
                                               double &valorEntrega, double &valorViagem) {
  auto q = NovaConsulta(SQLNotas);
  q->ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  q->ParamByName("LOCAL_ENTREGA")->SetAsFloat(entrega.FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->AsFloat());
  q->ParamByName("CODIGO_CLIENTE")->SetAsFloat(entrega.FieldByName("CODIGO_CLIENTE")->AsFloat());
  q->Open();
  std::vector<std::unique_ptr<NotaFiscal>> notas;
  for (; !q->Eof(); q->Next()) {
    auto n = std::make_unique<NotaFiscal>();
    // The loading order is narrowed to 16 bits, so numbers above 32767 do not survive: 65537 would
    // go out as 1. Entrega::Sequencia is filled the same way.
    n->SetInt(NotaFiscal::Sequencia, qint16(q->FieldByName("ORDEM_CARREGAMENTO")->AsInteger()));
    n->SetString(NotaFiscal::Numero, q->FieldByName("NOTA_SAIDA")->AsString());
    n->SetInt(NotaFiscal::Serie, q->FieldByName("SERIE")->AsInteger());
    n->SetString(NotaFiscal::TipoOperacao, "E");
    n->SetString(NotaFiscal::Referencia, q->FieldByName("RAZAO_SOCIAL")->AsString());
    // The query takes the latest date over all the notes it returns, so the notes of one delivery
    // share one estimate, and start and end are equal. Notes dated 08:00 and 14:00 both go out
    // with 14:00.
    n->SetDateTime(NotaFiscal::EstimativaInicio, DataHora(q->FieldByName("ESTIMATIVA")));
    n->SetDateTime(NotaFiscal::EstimativaFim, DataHora(q->FieldByName("ESTIMATIVA")));
    const double bruto = q->FieldByName("PESO_BRUTO")->AsFloat(), total = q->FieldByName("VALOR_TOTAL")->AsFloat();
    n->SetDecimal(NotaFiscal::Peso, Decimal(bruto));
    n->SetDecimal(NotaFiscal::PesoLiquido, Decimal(q->FieldByName("PESO_LIQUIDO")->AsFloat()));
    n->SetDecimal(NotaFiscal::Cubagem, Decimal(0));
    n->SetDecimal(NotaFiscal::Valor, Decimal(total));
    n->SetString(NotaFiscal::Observacoes, q->FieldByName("OBSERVACOES")->AsString());
    n->SetString(NotaFiscal::CodigoVendedor, q->FieldByName("CODIGO_REPRESENTANTE")->AsString());
    n->SetString(NotaFiscal::NomeVendedor, q->FieldByName("NOME_VENDEDOR")->AsString());
    n->SetString(NotaFiscal::FoneVendedor, q->FieldByName("FONE")->AsString());
    n->SetString(NotaFiscal::EmailVendedor, q->FieldByName("E_MAIL")->AsString());
    for (int campo : {NotaFiscal::CodigoPromotor, NotaFiscal::CodigoSupervisor, NotaFiscal::CodigoGerente,
                      NotaFiscal::NomeSupervisor, NotaFiscal::FoneSupervisor, NotaFiscal::EmailSupervisor,
                      NotaFiscal::NomePromotor, NotaFiscal::FonePromotor, NotaFiscal::EmailPromotor,
                      NotaFiscal::NomeGerente, NotaFiscal::FoneGerente, NotaFiscal::EmailGerente})
      n->SetString(campo, " ");
    n->SetInt(NotaFiscal::DivisaoEmpresarial, 1);
    n->SetItemsFrom(NotaFiscal::Itens, Itens(q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
    // The delivery's weight is summed from gross weights, not net ones. The sums use the unrounded
    // field values, and the caller rounds them once, after the last note.
    pesoEntrega += bruto;
    valorEntrega += total;
    valorViagem += total;
    notas.push_back(std::move(n));
  }
  return notas;
}

// An unset field gives an invalid QDateTime, which callers can tell apart with isValid(); it is
// not the same as the zero date that DataHora stores for a null.
QDateTime Instante(const TRemotable &objeto, int campo) {
  const TXSDateTime *d = objeto.GetDateTime(campo);
  return d ? d->AsDateTime() : QDateTime();
}

// ---- Copies ----------------------------------------------------------------------------------

const char *const kSoap11NS = "http://schemas.xmlsoap.org/soap/envelope/";

// A value of a copy: what a clerk reads, dates on the company's clock.
QString TextoCopia(const TRemotable &objeto, int i) {
  // The element's kind decides where its value lives: booleans, integers and texts in Scalar,
  // date-times and decimals in objects of their own that may be absent. An absent one gives an
  // empty text, and the caller then leaves the copy's element empty.
  const TElementDef &e = objeto.ClassDef().Elements[i];
  const TFieldValue &f = objeto.Field(i);
  switch (e.Kind) {
  case TXSKind::Boolean: return f.Scalar.toBool() ? "True" : "False";
  case TXSKind::Int: return QString::number(f.Scalar.toInt());
  // The object holds a UTC instant, so it is brought back to the company's time zone first. With a
  // clock three hours behind UTC, a stored 08:00 is sent as 11:00 UTC and reads 08:00 again in the
  // copy.
  case TXSKind::DateTime: return f.DateTime ? f.DateTime->AsDateTime().toTimeZone(ClockZone()).toString("yyyy-MM-dd HH:mm:ss") : QString();
  case TXSKind::Decimal: return f.Decimal ? f.Decimal->DecimalString() : QString();
  default: return f.Scalar.toString();
  }
}

// Names the lists whose items are written out in a copy. A list not named here still gets its
// element, but an empty one, so a list newly added to the trip has to be added here too before its
// items show.
bool ListaCopiada(const TRemotable &objeto, const QString &campo) {
  const QString contrato = objeto.ClassDef().XmlName;
  return (contrato == "Viagem" && campo == "Entregas") || (contrato == "Entrega" && campo == "NotasFiscais") ||
         (contrato == "NotaFiscal" && campo == "Itens");
}

// Writes one object as an element with a child per field, going down into lists by calling itself.
// Items are written with retorno false, so each is named after its own contract. The reply object
// itself is named after the operation plus "Response", inside the element of the same name that
// GeraXMLMonitoramento has already opened.
void AdicionaPropriedadesXML(pugi::xml_node pai, const TRemotable &objeto, TServico servico, bool retorno) {
  const QString nome = retorno ? QString(servico == TServico::ImportarViagem ? "ImportarViagem" : "CancelarViagem") + "Response"
                               : QString(objeto.ClassDef().XmlName);
  pugi::xml_node no = pai.append_child(nome.toUtf8().constData());
  const TRemotableClassDef &def = objeto.ClassDef();
  for (int i = 0; i < def.ElementCount; ++i) {
    const TElementDef &e = def.Elements[i];
    // Members that are a single nested object are skipped before their element is created, so they
    // leave no trace in the copy, unlike empty fields and lists that are not written out.
    if (e.Kind == TXSKind::Contract) continue;
    pugi::xml_node campo = no.append_child(e.Name);
    if (e.Kind == TXSKind::List) {
      if (ListaCopiada(objeto, e.Name))
        for (const auto &item : objeto.Field(i).Items) AdicionaPropriedadesXML(campo, *item, servico, false);
      continue;
    }
    const QString texto = TextoCopia(objeto, i);
    if (!texto.isEmpty()) campo.text().set(texto.toUtf8().constData());
  }
}

// A readable record of a request (with the user, never the password) or of a reply.
void GeraXMLMonitoramento(const TRemotable &objeto, const QString &usuario, TServico servico, bool retorno,
                          const QString &ns, QString &xml) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  pugi::xml_node envelope = doc.append_child("soap:Envelope");
  envelope.append_attribute("xmlns:soap") = kSoap11NS;
  envelope.append_attribute("xmlns:xsd") = kXMLSchemaNS;
  envelope.append_attribute("xmlns:xsi") = kXMLSchemaInstanceNS;
  pugi::xml_node body = envelope.append_child("Body");
  const QString operacao = QString(servico == TServico::ImportarViagem ? "ImportarViagem" : "CancelarViagem") +
                           (retorno ? "Response" : "");
  pugi::xml_node op = body.append_child(operacao.toUtf8().constData());
  // The callers pass the configured service address as ns, so the operation's namespace in a copy
  // follows the company's parameters.
  op.append_attribute("xmlns") = ns.toUtf8().constData();
  if (!retorno) {
    op.append_child("Login").text().set(usuario.toUtf8().constData());
    // The element shows where the password belongs and stays without text. The function is not
    // even given the password, which matters because the request copy is stored in the load list's
    // row.
    op.append_child("Senha");
  }
  AdicionaPropriedadesXML(op, objeto, servico, retorno);
  xml = QString::fromUtf8(SaveXMLDocument(doc));
}

// ---- Parameters and outcome --------------------------------------------------------------------

struct TParametros {
  // Filled by LeParametros in the order of its checks, so the fields are complete only when it
  // returns true. codigoCancelamento is kept exactly as stored, without trimming, and is used by
  // the cancellation alone.
  QString url, usuario, senha, codigoCancelamento;
};

// The company's account, or the reason it is not usable; false when the company is not on "R".
bool LeParametros(double empresa, TParametros &p, QString &mensagem) {
  // False has two meanings, told apart by mensagem: empty when the company does not take part,
  // filled when a setting is missing. Because the test further down looks at mensagem itself, it
  // must arrive empty; Prepara clears it before calling.
  auto q = NovaConsulta(SQLParametros);
  q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  q->Open();
  if (q->IsEmpty() || q->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->AsInteger() != 1 ||
      q->FieldByName("LAYOUT_INTEGRACAO")->AsString() != "R")
    return false;
  p.url = q->FieldByName("WEB_SERVICE_URL")->AsString().trimmed();
  p.usuario = q->FieldByName("WEB_SERVICE_USUARIO")->AsString().trimmed();
  p.codigoCancelamento = q->FieldByName("CODIGO_CANCELAMENTO")->AsString();
  // One message is given at a time, in the order address, user, password: with both address and
  // user missing, only the address is reported.
  if (p.url.isEmpty()) mensagem = "URL do webservice não está parametrizado!";
  else if (p.usuario.isEmpty()) mensagem = "O Usuário do webservice não está parametrizado!";
  if (!mensagem.isEmpty()) return false;
  // a stored secret: read in clear only now, for the call
  auto s = NovaConsulta("SELECT KOVRA.SEGREDO('kovra_ven.parametros.web_service_senha', :CODIGO_EMPRESA) SENHA FROM DUAL");
  s->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  s->Open();
  // A select from DUAL without a condition returns one row, so there is no IsEmpty test; an empty
  // text is what counts as a missing password.
  p.senha = s->FieldByName("SENHA")->AsString();
  if (p.senha.isEmpty()) {
    mensagem = "A Senha do webservice não está parametrizado!";
    return false;
  }
  return true;
}

// What a call starts with: nothing handed over yet, code -1, and the company's account.
bool Prepara(double empresa, TParametros &p, QString &xmlRetorno, int &codigo, QString &mensagem) {
  // The results are reset before anything can fail, so a caller that reuses its variables does not
  // see the previous trip's code or text. Both public calls run this outside their try block,
  // which is why a failure while reading the parameters reaches the caller as an exception.
  mensagem.clear();
  xmlRetorno.clear();
  codigo = -1;
  return LeParametros(empresa, p, mensagem);
}

// Gives each call a proxy of its own at the company's address. The time-outs are set before the
// proxy is handed back, so no operation runs without them.
std::unique_ptr<SiviraFullWebServiceSoap> Servico(const TParametros &p) {
  auto servico = GetSiviraFullWebService(false, p.url, nullptr);
  servico->RIO().HTTPWebNode.ConnectTimeout = TempoLimiteMonitoramento;
  servico->RIO().HTTPWebNode.ReceiveTimeout = TempoLimiteMonitoramento;
  return servico;
}

// With a reply the code is whatever the service answered, so a refusal shows its own number rather
// than the -1 from Prepara. An id of 8123 with the text "OK" gives the message "8123 - OK".
void Resultado(const Retorno2 &r, int &codigo, QString &mensagem) {
  codigo = r.GetInt(Retorno2::Id);
  mensagem = QString::number(codigo) + " - " + r.GetString(Retorno2::Mensagem);
}

// Replaces the result of any earlier send. A refusal stores both copies too, but also clears the
// date, user and protocol left by an earlier accepted send, so a row in state "P" does not keep an
// old trip id.
void GravaEnvioMonitoramento(const QString &xmlEnvio, const QString &xmlRetorno, int codigo, double romaneio) {
  const bool aceito = codigo >= 1;
  auto q = NovaConsulta(aceito ? "UPDATE KOVRA_VEN.ROMANEIO SET XML_ENVIO_MONITORAMENTO = :XML_ENVIO,\n"
                             "       XML_RETORNO_MONITORAMENTO = :XML_RETORNO, STATUS_MONITORAMENTO = 'A',\n"
                             "       DATA_ENVIO_MONITORAMENTO = SYSDATE, USUARIO_ENVIO_MONITORAMENTO = :USUARIO,\n"
                             "       PROTOCOLO_ENVIO_MONI = :PROTOCOLO\n"
                             " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"
                           : "UPDATE KOVRA_VEN.ROMANEIO SET XML_ENVIO_MONITORAMENTO = :XML_ENVIO,\n"
                             "       XML_RETORNO_MONITORAMENTO = :XML_RETORNO, STATUS_MONITORAMENTO = 'P',\n"
                             "       DATA_ENVIO_MONITORAMENTO = NULL, USUARIO_ENVIO_MONITORAMENTO = NULL,\n"
                             "       PROTOCOLO_ENVIO_MONI = NULL\n"
                             " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
  q->ParamByName("XML_ENVIO")->SetAsMemo(xmlEnvio);
  q->ParamByName("XML_RETORNO")->SetAsMemo(xmlRetorno);
  // USUARIO and PROTOCOLO occur only in the accepted statement, so they may be bound only on that
  // branch; the condition must stay the same one that chose the SQL.
  if (aceito) {
    q->ParamByName("USUARIO")->SetAsString(RetornaUsuario());
    q->ParamByName("PROTOCOLO")->SetAsInteger(codigo);
  }
  q->ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  q->ExecSQL();
}

// Changes the state, date and user of the cancellation and nothing else: the trip id and the
// copies of the send stay in the row. The copy of the cancellation's reply goes to the caller and
// is not stored.
void GravaCancelamentoMonitoramento(int codigo, double romaneio) {
  // a refused cancellation leaves the load list as it was: the trip still runs at the provider
  if (codigo < 1) return;
  auto q = NovaConsulta("UPDATE KOVRA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'C', DATA_CANCELAMENTO_MONI = SYSDATE,\n"
                        "       USUARIO_CANCELAMENTO_MONI = :USUARIO\n"
                        " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
  q->ParamByName("USUARIO")->SetAsString(RetornaUsuario());
  q->ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  q->ExecSQL();
}

}  // namespace

void PreencheViagemMonitoramento(Viagem &viagem, double romaneio) {
  auto q = NovaConsulta(SQLViagem);
  q->ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  q->Open();
  if (q->IsEmpty()) return;
  // The load list's number as text is the key shared with the provider. CancelaViagemMonitoramento
  // takes the same text as identificador and turns it back into the number to find the row.
  viagem.SetString(Viagem::Identificador, q->FieldByName("SEQUENCIAL_ROMANEIO")->AsString());
  for (int campo : {Viagem::IdCliente, Viagem::IdEmbarcador, Viagem::IdUnidade, Viagem::IdCooperativa})
    viagem.SetInt(campo, 0);
  viagem.SetString(Viagem::CNPJUnidade, q->FieldByName("CGC")->AsString());
  viagem.SetInt(Viagem::IdTransportadora, q->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsInteger());
  viagem.SetString(Viagem::CodigoOrigem, q->FieldByName("CODIGO_MUNICIPIO_IBGE")->AsString());
  viagem.SetString(Viagem::Origem, " ");
  viagem.SetString(Viagem::CodigoDestino, q->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsString());
  viagem.SetString(Viagem::Destino, q->FieldByName("NOME_REGIAO")->AsString());
  viagem.SetInt(Viagem::TemperaturaMinima, q->FieldByName("TEMPERATURA_MINIMA")->AsInteger());
  viagem.SetInt(Viagem::TemperaturaMaxima, q->FieldByName("TEMPERATURA_MAXIMA")->AsInteger());
  viagem.SetString(Viagem::Produto, " ");
  viagem.SetString(Viagem::Observacoes, " ");
  viagem.SetString(Viagem::Motorista, q->FieldByName("MOTORISTA")->AsString());
  viagem.SetString(Viagem::Placa, q->FieldByName("PLACA_VEICULO")->AsString());
  viagem.SetString(Viagem::FoneMotorista, q->FieldByName("FONE_MOTORISTA")->AsString());
  viagem.SetString(Viagem::Tipo, q->FieldByName("TIPO_MONITORAMENTO")->AsString());
  // The trip's weight comes from the load list's weighing, not from its notes, so it can differ
  // from the sum of the deliveries' weights.
  viagem.SetDecimal(Viagem::Peso, Decimal(q->FieldByName("PESO_BRUTO")->AsFloat()));
  viagem.SetDecimal(Viagem::Cubagem, Decimal(0));
  viagem.SetInt(Viagem::ViagemPrioritaria, 0);

  auto e = NovaConsulta(SQLEntregas);
  e->ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  e->Open();
  std::vector<std::unique_ptr<Entrega>> entregas;
  // Runs across all deliveries and is rounded once at the end, instead of adding up values already
  // rounded. Two deliveries of 10.04 go out as 10.0 each, while the trip's 20.08 goes out as 20.1.
  double valorViagem = 0;
  QDateTime inicio, fim;
  for (; !e->Eof(); e->Next()) {
    auto d = std::make_unique<Entrega>();
    d->SetInt(Entrega::Sequencia, qint16(e->FieldByName("ORDEM_CARREGAMENTO")->AsInteger()));
    d->SetString(Entrega::Codigo, e->FieldByName("CODIGO")->AsString());
    d->SetString(Entrega::Referencia, e->FieldByName("RAZAO_SOCIAL")->AsString());
    d->SetDecimal(Entrega::Latitude, Decimal(Numero(e->FieldByName("LATITUDE"))));
    d->SetDecimal(Entrega::Longitude, Decimal(Numero(e->FieldByName("LONGITUDE"))));
    d->SetDateTime(Entrega::EstimativaInicio, DataHora(e->FieldByName("ESTIMATIVA")));
    d->SetDateTime(Entrega::EstimativaFim, DataHora(e->FieldByName("ESTIMATIVA")));
    d->SetString(Entrega::Endereco, e->FieldByName("ENDERECO")->AsString());
    d->SetString(Entrega::Bairro, e->FieldByName("BAIRRO")->AsString());
    d->SetString(Entrega::Cidade, e->FieldByName("CIDADE")->AsString());
    d->SetDecimal(Entrega::Cubagem, Decimal(0));
    double peso = 0, valor = 0;
    // Notas must run before the next two lines, since it is what fills peso and valor. They are
    // declared inside the loop so that each delivery starts from zero.
    d->SetItemsFrom(Entrega::NotasFiscais, Notas(romaneio, *e, peso, valor, valorViagem));
    d->SetDecimal(Entrega::Peso, Soma(peso));
    d->SetDecimal(Entrega::Valor, Soma(valor));
    // a zero date counts as not yet set
    const QDateTime i = Instante(*d, Entrega::EstimativaInicio), f = Instante(*d, Entrega::EstimativaFim);
    // Keeps the earliest start and the latest end; an invalid inicio or fim means no dated
    // delivery has been seen yet. As the query gives all deliveries the latest estimate of the
    // whole trip, orders dated 08:00 and 14:00 make both ends 14:00.
    if (i != WallClockToUtc(DataZero()) && (!inicio.isValid() || i < inicio)) inicio = i;
    if (f != WallClockToUtc(DataZero()) && (!fim.isValid() || f > fim)) fim = f;
    entregas.push_back(std::move(d));
  }
  viagem.SetItemsFrom(Viagem::Entregas, std::move(entregas));
  viagem.SetDecimal(Viagem::Valor, Soma(valorViagem));
  // With no deliveries, or none with a date, the zero date is sent, so that both estimates of the
  // trip are filled in either way.
  viagem.SetDateTime(Viagem::EstimativaInicio, std::make_unique<TXSDateTime>(inicio.isValid() ? inicio : WallClockToUtc(DataZero())));
  viagem.SetDateTime(Viagem::EstimativaFim, std::make_unique<TXSDateTime>(fim.isValid() ? fim : WallClockToUtc(DataZero())));
}

// The steps inside the try block run in a fixed order, and a failure skips the rest. If the call
// itself fails, the row is not touched even with grava, codigo stays -1 and xmlRetorno stays
// empty, while xmlEnvio holds what was about to be sent.
void EnviaViagemMonitoramento(QString &xmlEnvio, QString &xmlRetorno, int &codigo, double empresa, double romaneio,
                              bool grava, QString &mensagem) {
  xmlEnvio.clear();
  TParametros p;
  if (!Prepara(empresa, p, xmlRetorno, codigo, mensagem)) return;
  try {
    auto servico = Servico(p);
    Viagem viagem;
    PreencheViagemMonitoramento(viagem, romaneio);
    GeraXMLMonitoramento(viagem, p.usuario, TServico::ImportarViagem, false, p.url, xmlEnvio);
    const auto retorno = servico->ImportarViagem(p.usuario, p.senha, &viagem);
    GeraXMLMonitoramento(*retorno, QString(), TServico::ImportarViagem, true, p.url, xmlRetorno);
    // The code is set before the row is written. If the update then fails, mensagem changes to the
    // failure text but codigo keeps the trip id, so a codigo of 1 or more beside a failure text
    // means the service took the trip and the row does not show it.
    Resultado(*retorno, codigo, mensagem);
    if (grava) GravaEnvioMonitoramento(xmlEnvio, xmlRetorno, codigo, romaneio);
  } catch (const std::exception &e) {
    mensagem = "Falha no envio do XML. Erro: " + QString::fromUtf8(e.what());
  }
}

// Produces no request copy, only the reply's. idViagem, identificador and cnpj go to the service
// as given; nothing here compares them with the load list's row.
void CancelaViagemMonitoramento(int idViagem, const QString &identificador, const QString &cnpj, double empresa,
                                QString &xmlRetorno, int &codigo, bool grava, QString &mensagem) {
  TParametros p;
  if (!Prepara(empresa, p, xmlRetorno, codigo, mensagem)) return;
  try {
    auto servico = Servico(p);
    const auto retorno = servico->CancelarViagem(p.usuario, p.senha, idViagem, identificador, cnpj, p.codigoCancelamento);
    GeraXMLMonitoramento(*retorno, QString(), TServico::CancelarViagem, true, p.url, xmlRetorno);
    Resultado(*retorno, codigo, mensagem);
    if (grava) {
      // The number is needed only to find the row, so it is parsed only with grava, and after the
      // service has answered. " 12345 " is trimmed and accepted; a text that is no number raises,
      // the handler below turns that into the message, and codigo keeps the service's answer.
      bool ok = false;
      const double romaneio = identificador.trimmed().toDouble(&ok);
      if (!ok) throw std::runtime_error(QString("'%1' não é um número de romaneio válido").arg(identificador).toStdString());
      GravaCancelamentoMonitoramento(codigo, romaneio);
    }
  } catch (const std::exception &e) {
    mensagem = "Falha no envio do XML. Erro: " + QString::fromUtf8(e.what());
  }
}

// Colour and style are set before the line is added, because the new text takes the attributes
// current at that point. Both are set on each call, so a black line after a bold red one returns
// to plain. memo must not be null.
void AdicionaLogMonitoramento(TRichEdit *memo, const QString &texto, TColor cor) {
  memo->SelAttributes()->SetColor(cor);
  memo->SelAttributes()->SetStyle(cor != clBlack ? fsBold : 0);
  memo->Lines()->Add(texto);
  // Setting the focus on a control that is hidden or disabled raises an exception in the VCL,
  // hence the test; the line is added either way.
  if (memo->CanFocus()) memo->SetFocus();
  memo->Repaint();
  // Runs the events waiting in the queue, so clicks and timers may be handled before this returns.
  // A caller that logs in the middle of a job must allow for its own form's handlers running at
  // this point.
  Application->ProcessMessages();
}
