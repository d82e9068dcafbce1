/*
 * Answers the SOAP operation averbaCTe20 on a FakeServer, keeping the accepted documents in
 * memory. Atende() parses the request, reads the call's fields, picks a reply according to the
 * mode set by Responder(), and wraps it with Envelope(). Requests it cannot recognise, and the
 * Falha mode, get status 500 with a SOAP fault; refusals of a document get status 200 with an ERRO
 * element inside the result. One mutex guards the mode and the records, so Responder() and
 * Averbacoes() can be called while requests are served.
 */
#include "FakeATM.h"

#include <QDateTime>
#include <QRegularExpression>
#include <pugixml.hpp>
#include <sstream>

namespace {

const char *const kSoapNS = "http://schemas.xmlsoap.org/soap/envelope/";

// Drops the namespace prefix: "ns1:xmlCTe" gives "xmlCTe", and a name without a prefix comes back
// whole.
QString LocalName(const pugi::xml_node &n) { return QString::fromUtf8(n.name()).section(':', -1); }

// Searches depth first below n, not n itself, and returns the first match in document order. When
// nothing matches, the null node it returns tests as false.
pugi::xml_node Procura(pugi::xml_node n, const QString &nome) {
  for (pugi::xml_node c : n.children()) {
    if (c.type() != pugi::node_element) continue;
    if (LocalName(c) == nome) return c;
    if (pugi::xml_node f = Procura(c, nome)) return f;
  }
  return {};
}

QString Captura(const QString &texto, const QString &padrao) {
  const auto m = QRegularExpression(padrao).match(texto);
  return m.hasMatch() ? m.captured(1) : QString();
}

QByteArray Envelope(const QString &conteudo, bool falha) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "ISO-8859-1";
  auto env = doc.append_child("SOAP-ENV:Envelope");
  env.append_attribute("xmlns:SOAP-ENV") = kSoapNS;
  env.append_attribute("xmlns:ns1") = "urn:ATMWebSvr";
  env.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  env.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  auto body = env.append_child("SOAP-ENV:Body");
  if (falha) {
    auto f = body.append_child("SOAP-ENV:Fault");
    f.append_child("faultcode").text().set("SOAP-ENV:Server");
    f.append_child("faultstring").text().set(conteudo.toUtf8().constData());
  } else {
    auto ret = body.append_child("ns1:averbaCTe20Response").append_child("return");
    ret.append_attribute("xsi:type") = "xsd:string";
    // Setting it as text escapes the markup, so the inner XML travels as a plain string that the
    // client must parse a second time.
    ret.text().set(conteudo.toUtf8().constData());
  }
  std::ostringstream out;
  // The output encoding has to agree with the ISO-8859-1 named in the declaration above and in the
  // reply's content type.
  doc.save(out, "", pugi::format_raw, pugi::encoding_latin1);
  return QByteArray::fromStdString(out.str());
}

}  // namespace

FakeATM::FakeATM(int port, FakeServer::Kind kind, const QString &usuario, const QString &senha)
    : server(kind, port), usuario(usuario), senha(senha) {
  server.Handle("POST", "/ATMWebSvr", [this](const FakeRequest &r) { return Atende(r); });
}

// The code and description are used only in Erro mode; the change applies to requests that take
// the lock after it.
void FakeATM::Responder(Modo m, const QString &codigo, const QString &descricao) {
  std::lock_guard<std::mutex> lock(mutex);
  modo = m;
  codigoErro = codigo;
  descricaoErro = descricao;
}

std::vector<FakeATM::Averbacao> FakeATM::Averbacoes() const {
  std::lock_guard<std::mutex> lock(mutex);
  return ordem;
}

FakeReply FakeATM::Atende(const FakeRequest &request) {
  const QString tipo = "text/xml; charset=ISO-8859-1";
  pugi::xml_document doc;
  if (!doc.load_buffer(request.Body.constData(), size_t(request.Body.size())))
    return FakeReply(500, Envelope("Requisição inválida", true), tipo);
  const pugi::xml_node chamada = Procura(doc, "averbaCTe20");
  // The action is compared without its quotes, since clients may send the header quoted or bare.
  if (!chamada || request.Header("SOAPAction").remove('"') != "urn:ATMWebSvr#averbaCTe20")
    return FakeReply(500, Envelope("Operação desconhecida", true), tipo);
  // A missing element reads as an empty string, so absent credentials are simply compared as empty
  // ones.
  const auto valor = [&](const char *nome) { return QString::fromUtf8(Procura(chamada, nome).text().get()); };
  const QString xml = valor("xmlCTe");

  // Held until the reply is built, so the duplicate check, the sequence number and the insert act
  // as one step.
  std::lock_guard<std::mutex> lock(mutex);
  if (modo == Falha) return FakeReply(500, Envelope("Serviço indisponível", true), tipo);
  const bool cancelamento = xml.contains("<procEventoCTe") || xml.contains("<eventoCTe") || xml.contains("<retEventoCTe");
  // An event names its document in chCTe; a document without that element is identified by the Id
  // attribute. Either way the key must have exactly 44 digits, or it stays empty and leads to
  // error 902.
  const QString chave = Captura(xml, "<chCTe>(\\d{44})</chCTe>").isEmpty() ? Captura(xml, "Id=\"CTe(\\d{44})\"")
                                                                          : Captura(xml, "<chCTe>(\\d{44})</chCTe>");
  // The fields are cut from the key by position, and the conversion drops leading zeros:
  // "000000123" at 25 gives 123 and "001" at 22 gives 1. An empty key gives 0 for both.
  const QString documento = "<NUMDOC>" + QString::number(chave.mid(25, 9).toLongLong()) + "</NUMDOC><SERIEDOC>" +
                            QString::number(chave.mid(22, 3).toInt()) + "</SERIEDOC><FILIALDOC>1</FILIALDOC>"
                            "<CNPJEMISSOR>" + chave.mid(6, 14) + "</CNPJEMISSOR>";
  // the insurer's protocol is stamped on its own clock, Brasília's, whatever zone this machine runs in
  const QDateTime agora = QDateTime::currentDateTimeUtc().toOffsetFromUtc(-3 * 3600);
  const auto protocolo = [&](const QString &numero, const QDateTime &quando) {
    return "<PROTOCOLO><DATA>" + quando.toString("dd/MM/yyyy") + "</DATA><HORA>" + quando.toString("HH:mm:ss") +
           "</HORA><PROTOCOLONUMERO>" + numero + "</PROTOCOLONUMERO></PROTOCOLO>";
  };
  const auto erro = [&](const QString &codigo, const QString &descricao, const QString &extra = {}) {
    return "<Retorno><ERRO>" + documento + "<ERRODETALHE><CODIGO>" + codigo + "</CODIGO><DESCCOMPLETA>" + descricao +
           "</DESCCOMPLETA>" + extra + "</ERRODETALHE></ERRO></Retorno>";
  };
  QString retorno;
  // The order decides which error wins: credentials, then key, then the forced error, then
  // duplicates. The record id is the key plus "A" or "C", so a document and its cancellation do
  // not count as duplicates of each other. A duplicate is answered with its first protocol number
  // but the current time.
  if (valor("usuario") != usuario || valor("senha") != senha)
    retorno = erro("905", "Usuario ou senha invalidos");
  else if (chave.isEmpty())
    retorno = erro("902", "XML do CT-e invalido");
  else if (modo == Erro)
    retorno = erro(codigoErro, descricaoErro);
  else if (const QString id = chave + (cancelamento ? "C" : "A"); averbadas.contains(id))
    retorno = erro("001", "Documento ja averbado", protocolo(averbadas[id].Protocolo, agora));
  else {
    // A cancellation answers with the protocol of the endorsement it cancels.
    const QString numero = cancelamento && averbadas.contains(chave + "A")
                               ? averbadas[chave + "A"].Protocolo
                               : QString("0%1%2").arg(valor("codatm")).arg(++sequencia, 10, 10, QChar('0'));
    // With codatm "12" and the counter reaching 7, the number is "0120000000007": a zero, the
    // code, then ten padded digits. A cancellation of a recorded document reuses that document's
    // number and leaves the counter alone.
    const Averbacao a{chave, numero, cancelamento};
    // Teste mode answers with a protocol but records nothing, so sending the same document again
    // is not a duplicate.
    if (modo == Normal) {
      averbadas.insert(id, a);
      ordem.push_back(a);
    }
    const char *elemento = modo == Teste ? "TESTE" : "AVERBADO";
    retorno = QString("<Retorno><%1>").arg(elemento) + documento + protocolo(numero, agora) +
              QString("</%1></Retorno>").arg(elemento);
  }
  return FakeReply(200, Envelope("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + retorno, false), tipo);
}
