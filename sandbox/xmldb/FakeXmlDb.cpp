/*
 * Serves a SOAP query over the invoices that a FakeManagerEdoc holds. Atende checks the operation,
 * group, dates and filter in turn, and each refusal leaves through Falha as a fault; what remains
 * is a loop that writes one item per matching invoice. Only a reference to the manager is kept and
 * it is asked anew on each request, so it must outlive this object.
 */
#include "FakeXmlDb.h"
#include "FakeManagerEdoc.h"

#include <QDateTime>
#include <QRegularExpression>
#include <pugixml.hpp>
#include <sstream>

namespace {

const char *const kSoapNS = "http://schemas.xmlsoap.org/soap/envelope/";
const char *const kEncodingNS = "http://schemas.xmlsoap.org/soap/encoding/";

// The operations the interface publishes besides ConsultaNotasDestinadas.
const QStringList kOutrasOperacoes{"AS_ApplyUpdates", "AS_GetRecords",       "AS_DataRequest", "AS_GetProviderNames",
                                   "AS_GetParams",    "AS_RowRequest",       "AS_Execute",     "XmlArmazenado"};

// Drops the prefix, since clients choose their own: "SOAP-ENV:Body" and "soap:Body" both give
// "Body".
QString LocalName(const pugi::xml_node &n) { return QString::fromUtf8(n.name()).section(':', -1); }

// Gives a null node when nothing matches. A null node has no children either, so lookups can be
// chained without a check in between.
pugi::xml_node Filho(pugi::xml_node n, const QString &nome) {
  for (pugi::xml_node c : n.children())
    if (c.type() == pugi::node_element && LocalName(c) == nome) return c;
  return {};
}

// Hands back the document and, through the parameter, its Body to be filled. That node points into
// the document's tree, so it is valid only while the document lives.
pugi::xml_document Envelope(pugi::xml_node &body) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  auto env = doc.append_child("SOAP-ENV:Envelope");
  env.append_attribute("xmlns:SOAP-ENV") = kSoapNS;
  env.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  env.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  env.append_attribute("xmlns:SOAP-ENC") = kEncodingNS;
  body = env.append_child("SOAP-ENV:Body");
  return doc;
}

QByteArray Texto(const pugi::xml_document &doc) {
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw);
  return QByteArray::fromStdString(out.str());
}

// Used for every refusal, including wrong arguments, so each carries HTTP 500 and its reason in
// faultstring.
FakeReply Falha(const QString &texto) {
  pugi::xml_node body;
  pugi::xml_document doc = Envelope(body);
  auto f = body.append_child("SOAP-ENV:Fault");
  f.append_child("faultcode").text().set("SOAP-ENV:Server");
  f.append_child("faultstring").text().set(texto.toUtf8().constData());
  return FakeReply(500, Texto(doc), "text/xml; charset=utf-8");
}

// Day first: "05/03/2024" is 5 March. Another format or an impossible day such as "31/02/2024"
// gives an invalid date, which Atende refuses.
QDate Data(const QString &texto) { return QDate::fromString(texto.trimmed(), "dd/MM/yyyy"); }

}  // namespace

FakeXmlDb::FakeXmlDb(const FakeManagerEdoc &manager, int port) : manager(manager), server(FakeServer::Http, port) {
  server.Handle("POST", "/XmlDbWS.dll/soap/ISDM", [this](const FakeRequest &r) { return Atende(r); });
}

FakeReply FakeXmlDb::Atende(const FakeRequest &request) {
  pugi::xml_document pedido;
  if (!pedido.load_buffer(request.Body.constData(), size_t(request.Body.size())))
    return Falha("Mensagem SOAP inválida");
  const pugi::xml_node corpo = Filho(pedido.document_element(), "Body");
  // The first element in the Body is the call. If there is none, the operation's name is empty and
  // the request ends as an unknown operation.
  const pugi::xml_node chamada = corpo.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
  const QString operacao = LocalName(chamada);
  // Operations that are published but not served get a message of their own, so the caller can
  // tell them from a misspelt name.
  if (kOutrasOperacoes.contains(operacao)) return Falha("Operação " + operacao + " não disponível neste servidor");
  if (operacao != "ConsultaNotasDestinadas") return Falha("Operação desconhecida: " + operacao);
  // A missing parameter reads as empty text: without "customwhere" nothing is filtered, and
  // without "limit" the number is 0, which means no limit.
  const auto parametro = [&](const char *nome) { return QString::fromUtf8(Filho(chamada, nome).text().get()); };
  if (parametro("grupo") != manager.Grupo()) return Falha("Grupo não encontrado: " + parametro("grupo"));
  const QDate inicio = Data(parametro("datainicial")), fim = Data(parametro("datafinal"));
  if (!inicio.isValid() || !fim.isValid()) return Falha("Data inválida");
  const QString filtro = parametro("customwhere").trimmed();
  // The only condition accepted is an equality in disguise: exactly 44 digits between the quotes,
  // with no wildcard. The captured digits are compared with the whole key below.
  const auto chave = QRegularExpression("^chave like '(\\d{44})'$").match(filtro);
  if (!filtro.isEmpty() && !chave.hasMatch()) return Falha("Condição não permitida: " + filtro);
  const int limite = parametro("limit").toInt();

  pugi::xml_node body;
  pugi::xml_document doc = Envelope(body);
  body.append_attribute("SOAP-ENV:encodingStyle") = kEncodingNS;
  auto resposta = body.append_child("NS1:ConsultaNotasDestinadasResponse");
  resposta.append_attribute("xmlns:NS1") = "urn:U_DUD-ISDM";
  resposta.append_attribute("xmlns:NS2") = "urn:U_DUD";
  auto retorno = resposta.append_child("return");
  retorno.append_attribute("xsi:type") = "SOAP-ENC:Array";
  // Counted along the way because the array's declared size is known only after the loop.
  int itens = 0;
  for (const FakeEdocDestinada &d : manager.Destinadas(parametro("cnpj"))) {
    if (chave.hasMatch() && d.chave != chave.captured(1)) continue;
    // The day is the one written in the time stamp, not converted to another zone:
    // "2024-03-05T23:30:00-03:00" counts as 5 March. Both ends of the period are included, and an
    // unreadable date falls before any start and is skipped.
    const QDate emissao = QDateTime::fromString(d.dhEmi, Qt::ISODate).date();
    if (emissao < inicio || emissao > fim) continue;
    // Comes after the filters, so the limit counts matching invoices: with a limit of 2 and five
    // matches, the first two in the manager's order are returned.
    if (limite > 0 && itens == limite) break;
    ++itens;
    auto item = retorno.append_child("item");
    item.append_attribute("xsi:type") = "NS2:NFeStruct";
    const auto membro = [&](const char *nome, const QString &valor, const char *tipo = "xsd:string") {
      auto m = item.append_child(nome);
      m.append_attribute("xsi:type") = tipo;
      m.text().set(valor.toUtf8().constData());
    };
    membro("chave", d.chave);
    membro("situacao", d.situacao);
    membro("serie", d.serie);
    membro("dtautorizacao", d.dhRecbto);
    membro("dtemissao", d.dhEmi);
    // Members without a value are written empty, so each item has the same set of members.
    membro("dtcancelamento", {});
    membro("docdestinatario", parametro("cnpj"));
    membro("nomedestinatario", {});
    membro("cnpj", d.cnpjEmitente);
    // Without a number of its own, the invoice takes the one inside its 44-digit access key, nine
    // digits from offset 25: "000001234" becomes 1234.
    membro("nnf", d.nnf.isEmpty() ? QString::number(d.chave.mid(25, 9).toInt()) : d.nnf, "xsd:int");
    // The eight-digit numeric code sits at offset 35 of the key, just before the final check
    // digit. Leading zeros are lost in the conversion.
    membro("codnf", QString::number(d.chave.mid(35, 8).toInt()), "xsd:int");
    membro("xmldestinatario", {});
    membro("eventos", "0", "xsd:int");
    membro("email", {});
  }
  // Encoded arrays state their element type and size, for example "NS2:NFeStruct[2]". With no
  // match the size is 0, and the reply is still a success.
  retorno.append_attribute("SOAP-ENC:arrayType") = QString("NS2:NFeStruct[%1]").arg(itens).toUtf8().constData();
  return FakeReply(200, Texto(doc), "text/xml; charset=utf-8");
}
