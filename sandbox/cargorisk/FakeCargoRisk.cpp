/*
 * Answers SOAP 1.1 calls about SMPs from memory and lets a test steer the answers. Serve passes a
 * POST through ordered gates (content type, SOAPAction, scripted failure, XML, token) and then
 * acts on the operation, while Controle changes the status of a known SMP over plain HTTP. The XML
 * helpers read the request by namespace and local name; Resposta, Fault and Envelope build the
 * reply as text. The handlers and the setters and getters here share the SMP map, the token and
 * the scripted state under one mutex that is not recursive, so code holding it must not call a
 * method that locks.
 */
#include "FakeCargoRisk.h"

#include <CheckDigits.h>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <pugixml.hpp>

namespace {
// The service's own year, on Brasília's clock (the office it runs in), whatever zone this
// machine runs in.
int AnoDeBrasilia() { return QDateTime::currentDateTimeUtc().toOffsetFromUtc(-3 * 3600).date().year(); }


// Namespaces are compared as exact text, so a changed letter or trailing slash makes the members
// under it read as absent.
const QString kSoap = "http://schemas.xmlsoap.org/soap/envelope/";
const QString kServico = "http://tempuri.org/";
const QString kContrato = "http://schemas.datacontract.org/2004/07/";
const QString kModelo = kContrato + "ApisulLog.Integracao.Modelo";
const QString kChamada = kContrato + "ApisulLog.Integracao.Modelo.Chamada";
const QString kRetorno = kContrato + "ApisulLog.Integracao.Modelo.Retorno";
const QString kRetornoBase = kContrato + "ApisulLog.Modelo.Retorno";
const QString kRetornoPreSMP = kContrato + "ApisulLog.Negocio.Integracao.Modelo.Retorno";

// An action outside this list gets a fault. A listed operation without a branch of its own in
// Serve gets the plain successful reply at its end.
const QStringList kOperacoes{"InsereSMP",     "BuscaSMP",        "BuscaListaSMP",       "CancelaSMP",
                             "InserePontoSMP", "FinalizaSMP",    "BuscaTiposCarga",     "BuscaTipoCarga",
                             "BuscaSMPPlanoViagem", "AtualizaPreSMPCarregamento", "ReprogramaSMP", "InserePreSMP"};

// pugixml keeps the prefix in the name, so it is cut here: "s:Envelope" gives "Envelope", and a
// name without a colon stays whole.
QString Local(pugi::xml_node n) { return QString::fromUtf8(n.name()).section(':', -1); }

// pugixml does not resolve namespaces, so this walks from the node up through its ancestors to the
// nearest declaration of its prefix. For "b:Placa" it looks for "xmlns:b", for "Placa" for
// "xmlns". An undeclared prefix gives an empty string.
QString Namespace(pugi::xml_node node) {
  const QString nome = QString::fromUtf8(node.name());
  const QByteArray atributo = nome.contains(':') ? ("xmlns:" + nome.section(':', 0, 0)).toUtf8() : QByteArray("xmlns");
  for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent())
    if (pugi::xml_attribute a = n.attribute(atributo.constData())) return QString::fromUtf8(a.value());
  return {};
}

// The member of that name in that namespace; a member in another namespace is not read.
pugi::xml_node Membro(pugi::xml_node n, const QString &ns, const QString &local) {
  for (pugi::xml_node c : n.children())
    if (c.type() == pugi::node_element && Local(c) == local && Namespace(c) == ns) return c;
  return {};
}

// An absent member and an empty one both read as an empty string, because pugixml's null node has
// empty text. Callers can therefore chain lookups without testing each step.
QString Texto(pugi::xml_node n, const QString &ns, const QString &local) {
  return QString::fromUtf8(Membro(n, ns, local).text().get()).trimmed();
}

// A null list node has no children, so a missing list and an empty one both give an empty vector.
std::vector<pugi::xml_node> Itens(pugi::xml_node lista, const QString &ns, const QString &item) {
  std::vector<pugi::xml_node> itens;
  for (pugi::xml_node c : lista.children())
    if (c.type() == pugi::node_element && Local(c) == item && Namespace(c) == ns) itens.push_back(c);
  return itens;
}

// The ampersand goes first; replaced later, it would escape the "&" of the "&lt;" just written.
// Quotes stay as they are, so the result suits element text and not attribute values.
QString Escapa(QString t) {
  return t.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

// Binds prefix s for everything inside. The body goes in as markup, so callers must escape the
// values they put in it.
FakeReply Envelope(int status, const QString &corpo) {
  return FakeReply(status,
                   ("<s:Envelope xmlns:s=\"" + kSoap + "\"><s:Body>" + corpo + "</s:Body></s:Envelope>").toUtf8(),
                   "text/xml; charset=utf-8");
}

// SOAP 1.1 over HTTP sends faults with status 500. The code is a qualified name: prefix a is
// declared on the faultcode element itself, and s comes from the envelope.
FakeReply Fault(const QString &codigo, const QString &texto) {
  return Envelope(500, "<s:Fault><faultcode xmlns:a=\"http://schemas.microsoft.com/ws/2005/05/addressing/none\">" +
                           codigo + "</faultcode><faultstring xml:lang=\"pt-BR\">" + Escapa(texto) +
                           "</faultstring></s:Fault>");
}

// Writes prefix b without declaring it, so the text is only valid inside the Result element of
// Resposta. An empty list still gives its element, with nothing in it.
QString ListaMensagens(const QString &nome, const QList<QPair<int, QString>> &mensagens) {
  QString xml = "<b:" + nome + ">";
  for (const auto &m : mensagens)
    xml += "<b:RetornoMensagem><b:Codigo>" + QString::number(m.first) + "</b:Codigo><b:Mensagem>" +
           Escapa(m.second) + "</b:Mensagem></b:RetornoMensagem>";
  return xml + "</b:" + nome + ">";
}

// A reply contract: the bases' members (in their namespace, prefix b), then its own (prefix a).
FakeReply Resposta(const QString &operacao, bool ok, const QList<QPair<int, QString>> &erros,
                   const QString &proprios, bool comMensagens = false,
                   const QList<QPair<int, QString>> &avisos = {}, const QList<QPair<int, QString>> &sucessos = {}) {
  // Only the prefix a depends on the operation; the shared members under b keep one namespace for
  // all of them.
  const QString ns = operacao == "InserePreSMP" ? kRetornoPreSMP : kRetorno;
  QString resultado = ListaMensagens("MensagensErro", erros) + "<b:TransacaoOk>" + (ok ? "true" : "false") +
                      "</b:TransacaoOk>";
  if (comMensagens) resultado += ListaMensagens("MensagensAviso", avisos) + ListaMensagens("MensagensSucesso", sucessos);
  return Envelope(200, "<" + operacao + "Response xmlns=\"" + kServico + "\"><" + operacao + "Result xmlns:a=\"" + ns +
                           "\" xmlns:b=\"" + kRetornoBase +
                           "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" + resultado + proprios + "</" +
                           operacao + "Result></" + operacao + "Response>");
}

// Tells which operations' replies also carry the warning and success lists. The refusal for a bad
// token asks this too, so that a refused call keeps the same reply shape as an accepted one.
bool TemMensagens(const QString &operacao) {
  static const QStringList com{"InsereSMP", "InserePontoSMP", "AtualizaPreSMPCarregamento", "ReprogramaSMP",
                               "InserePreSMP"};
  return com.contains(operacao);
}

// Takes a point as the separator, whatever the locale: "10", "10.", ".5" and "-3.2" pass, while
// "1,5", "1e3" and an empty text do not.
bool Decimal(const QString &t) { return QRegularExpression("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$").match(t).hasMatch(); }

// The errors of an SMP as the service lists them.
QList<QPair<int, QString>> ErrosSMP(pugi::xml_node smp) {
  // Errors are collected and not returned at the first one, so a single reply can list several. An
  // absent smp needs no special case: its members read as empty, which gives at least 103, 110,
  // 120 and 130.
  QList<QPair<int, QString>> erros;
  const auto erro = [&](int codigo, const QString &texto) { erros << qMakePair(codigo, texto); };
  const TCheckCGC cnpj(nullptr);
  const TCheckCPF cpf(nullptr);
  if (!cnpj.Check(Texto(smp, kModelo, "CNPJEmbarcador"))) erro(101, "CNPJ do embarcador inválido");
  if (!cnpj.Check(Texto(smp, kModelo, "CNPJTransportadora"))) erro(102, "CNPJ da transportadora inválido");
  if (!QDateTime::fromString(Texto(smp, kModelo, "DataInicioViagem"), Qt::ISODate).isValid())
    erro(103, "Data de início da viagem inválida");
  const auto veiculos = Itens(Membro(smp, kModelo, "Veiculos"), kModelo, "VeiculoModeloIntegracao");
  if (veiculos.empty()) erro(110, "SMP sem veículo");
  bool cavalo = false;
  for (pugi::xml_node v : veiculos) {
    const QString placa = Texto(v, kModelo, "Placa");
    // Accepts both plate patterns, such as ABC1234 and ABC1D23. Lower case or a hyphen is refused.
    if (!QRegularExpression("^[A-Z]{3}[0-9][A-Z0-9][0-9]{2}$").match(placa).hasMatch())
      erro(111, "Placa inválida: " + placa);
    // The plate is checked for every vehicle, but the tracker only for classification 1, so a
    // trailer passes without one.
    if (Texto(v, kModelo, "IdTipoClassificacao") != "1") continue;
    cavalo = true;
    const auto rastreadores = Itens(Membro(v, kModelo, "Rastreadores"), kModelo, "RastreadorModeloIntegracao");
    // Only the first tracker is looked at; a number on a second one does not make up for an empty
    // first.
    if (rastreadores.empty() || Texto(rastreadores.front(), kModelo, "Numero").isEmpty())
      erro(112, "Veículo " + placa + " sem rastreador");
  }
  // With no vehicles at all error 110 already says it, so 113 is kept for a list that has vehicles
  // but no tractor.
  if (!veiculos.empty() && !cavalo) erro(113, "SMP sem veículo trator");
  const auto motoristas = Itens(Membro(smp, kModelo, "Motoristas"), kModelo, "MotoristaModeloIntegracao");
  if (motoristas.empty()) erro(120, "SMP sem motorista");
  for (pugi::xml_node m : motoristas) {
    const QString documento = Texto(m, kModelo, "NumeroDocumento");
    // Type 2 is checked as a CNPJ; every other type, an absent one included, is checked as a CPF.
    const bool valido = Texto(m, kModelo, "IdTipoDocumento") == "2" ? cnpj.Check(documento) : cpf.Check(documento);
    if (!valido) erro(121, "Documento do motorista " + Texto(m, kModelo, "Nome") + " inválido");
  }
  const auto pontos = Itens(Membro(smp, kModelo, "Pontos"), kModelo, "SMPPontoModeloIntegracao");
  if (pontos.empty()) erro(130, "SMP sem pontos");
  for (size_t i = 0; i < pontos.size(); ++i) {
    const auto cargas = Itens(Membro(pontos[i], kModelo, "Cargas"), kModelo, "SMPPontoCargaModeloIntegracao");
    const QString tipo = Texto(pontos[i], kModelo, "IdTipoPontoSMP");
    // Position decides the role: index 0 must be type 1 with no loads, and each later point must
    // be type 2 with at least one.
    if (i == 0 && (tipo != "1" || !cargas.empty())) erro(131, "O primeiro ponto deve ser a origem, sem cargas");
    if (i == 0) continue;
    if (tipo != "2" || cargas.empty())
      erro(132, "Ponto " + Texto(pontos[i], kModelo, "Identificador") + " sem carga");
    // Each bad load adds its own error 133, and a load without ValorCarga counts as bad because
    // its text is empty.
    for (pugi::xml_node c : cargas)
      if (!Decimal(Texto(c, kModelo, "ValorCarga")))
        erro(133, "Valor de carga inválido: " + Texto(c, kModelo, "ValorCarga"));
  }
  return erros;
}

}  // namespace

// Only a POST to the service path reaches Serve. Everything else goes to Controle, which answers
// 404 to whatever is not its own command.
FakeCargoRisk::FakeCargoRisk(int port) : server(FakeServer::Http, port) {
  server.Handle("POST", "/ApisulLog.Integracao.SMP.svc", [this](const FakeRequest &r) { return Serve(r); });
  server.HandleOthers([this](const FakeRequest &r) { return Controle(r); });
}

void FakeCargoRisk::SetToken(int t) {
  std::lock_guard lock(mutex);
  token = t;
}

void FakeCargoRisk::Seed(int numero, int ano, const QString &status) { SetStatus(numero, ano, status); }

// Adds the SMP when the key is new and overwrites it otherwise. The text is not checked against
// the list that Controle uses, and neither Last nor the next number changes.
void FakeCargoRisk::SetStatus(int numero, int ano, const QString &status) {
  std::lock_guard lock(mutex);
  smps[{numero, ano}] = status;
}

// Uses value() because operator[] cannot serve a const method and would add unknown keys to the
// map.
QString FakeCargoRisk::Status(int numero, int ano) const {
  std::lock_guard lock(mutex);
  return smps.value({numero, ano});
}

QPair<int, int> FakeCargoRisk::Last() const {
  std::lock_guard lock(mutex);
  return ultimo;
}

int FakeCargoRisk::Count() const {
  std::lock_guard lock(mutex);
  return int(smps.size());
}

// Holds one pending failure, so a second call replaces the first. An empty operation matches any
// listed one, and the delay matters only for TempoEsgotado.
void FakeCargoRisk::ScriptFailure(Falha f, int delayMs, const QString &operation) {
  std::lock_guard lock(mutex);
  falha = f;
  espera = delayMs;
  operacaoFalha = operation;
}

// The flag waits for a registration that succeeds; one refused for its errors leaves it set.
void FakeCargoRisk::OmitNextSuccessMessages() {
  std::lock_guard lock(mutex);
  semSucesso = true;
}

FakeReply FakeCargoRisk::Controle(const FakeRequest &request) {
  const QStringList partes = request.Path.split('/', Qt::SkipEmptyParts);
  // "/controle/smp/5001/2030" splits into four parts, with the number third and the year fourth.
  if (request.Method != "POST" || partes.size() != 4 || partes[0] != "controle" || partes[1] != "smp")
    return FakeReply(404, "Not Found");
  const QString status = QString::fromUtf8(request.Body).trimmed();
  static const QStringList validos{"Aprovada", "Recusada", "Cancelada", "Não aprovada", "Em análise"};
  if (!validos.contains(status)) return FakeReply(400, "status desconhecido");
  std::lock_guard lock(mutex);
  const QPair<int, int> chave{partes[2].toInt(), partes[3].toInt()};
  // Needed before the assignment below, since operator[] would create the SMP instead of refusing
  // it.
  if (!smps.contains(chave)) return FakeReply(404, "SMP desconhecida");
  smps[chave] = status;
  return FakeReply(204);
}

FakeReply FakeCargoRisk::Serve(const FakeRequest &request) {
  // Held for the whole call, so the failure, the token and the map are seen and changed as one
  // step.
  std::lock_guard lock(mutex);
  if (!request.Header("Content-Type").startsWith("text/xml"))
    return FakeReply(415, "Cannot process the message because the content type was not the expected type 'text/xml'.");
  const QString acao = request.Header("SOAPAction").remove('"');
  const QString operacao = acao.startsWith(kServico + "ISMP/") ? acao.mid(kServico.size() + 5) : QString();
  if (!kOperacoes.contains(operacao))
    return Fault("a:ActionNotSupported", "The message with Action '" + acao + "' cannot be processed at the receiver.");

  // A failure aimed at another operation stays pending. One that matches is cleared before it is
  // answered, so it strikes once, and it comes before the body and token are read.
  const bool alvo = operacaoFalha.isEmpty() || operacaoFalha == operacao;
  const Falha f = alvo ? falha : Nenhuma;
  if (alvo) falha = Nenhuma;
  switch (f) {
  case TempoEsgotado: return FakeReply(200, "", "text/xml; charset=utf-8", {}, espera);
  case Erro500: return FakeReply(500, "<html><body>Internal Server Error</body></html>", "text/html");
  case FaultSOAP: return Fault("a:InternalServiceFault", "Falha interna do serviço SMP");
  case SemResultado:
    return Envelope(200, "<" + operacao + "Response xmlns=\"" + kServico + "\"/>");
  case Nenhuma: break;
  }

  pugi::xml_document doc;
  if (!doc.load_buffer(request.Body.constData(), size_t(request.Body.size())))
    return Fault("a:DeserializationFailed", "A mensagem não é um XML válido.");
  const pugi::xml_node envelope = doc.document_element();
  if (Local(envelope) != "Envelope" || Namespace(envelope) != kSoap)
    return Fault("s:VersionMismatch", "A mensagem não é um envelope SOAP 1.1.");
  // The element in the body must match the operation of the SOAPAction, in the service's
  // namespace.
  const pugi::xml_node chamada = Membro(Membro(envelope, kSoap, "Body"), kServico, operacao);
  if (!chamada) return Fault("a:DeserializationFailed", "O corpo não traz " + operacao + ".");
  // The flag tells a token that is not a number from a real 0, since toInt gives 0 for both.
  bool numero = false;
  const int recebido = Texto(chamada, kServico, "token").toInt(&numero);
  if (!numero || recebido != token)
    return Resposta(operacao, false, {{401, "Token inválido"}}, QString(), TemMensagens(operacao));

  if (operacao == "InsereSMP") {
    const pugi::xml_node smp = Membro(chamada, kServico, "smp");
    const auto erros = ErrosSMP(smp);
    if (!erros.isEmpty()) return Resposta(operacao, false, erros, QString(), true);
    // The number is used up only after the checks pass, so refused requests leave no gaps. From
    // the initial 5001, the reply carries NumeroSMP 5001 and IdSMP 905001.
    const int n = proximo++, ano = AnoDeBrasilia();
    smps[{n, ano}] = "Em análise";
    ultimo = {n, ano};
    QList<QPair<int, QString>> sucessos;
    if (!semSucesso) sucessos << qMakePair(1, QString("SMP %1/%2 inserida com sucesso").arg(n).arg(ano));
    semSucesso = false;
    return Resposta(operacao, true, {},
                    "<a:AnoSMP>" + QString::number(ano) + "</a:AnoSMP><a:IdSMP>" + QString::number(900000 + n) +
                        "</a:IdSMP><a:NumeroSMP>" + QString::number(n) + "</a:NumeroSMP>",
                    true, {}, sucessos);
  }
  if (operacao == "BuscaSMP" || operacao == "CancelaSMP") {
    const pugi::xml_node pedido =
        Membro(chamada, kServico, operacao == "BuscaSMP" ? "buscaSMPModeloIntegracao" : "cancelaSMPModeloIntegracao");
    // A missing or non-numeric value becomes 0, so the refusal then names a 0.
    const QPair<int, int> chave{Texto(pedido, kChamada, "NumeroSMP").toInt(), Texto(pedido, kChamada, "AnoSMP").toInt()};
    if (!smps.contains(chave))
      return Resposta(operacao, false, {{404, QString("SMP %1/%2 não encontrada").arg(chave.first).arg(chave.second)}},
                      QString());
    if (operacao == "BuscaSMP")
      return Resposta(operacao, true, {},
                      "<a:SMP xmlns:c=\"" + kModelo + "\"><c:AnoSMP>" + QString::number(chave.second) +
                          "</c:AnoSMP><c:NumeroSMP>" + QString::number(chave.first) + "</c:NumeroSMP><c:Status>" +
                          Escapa(smps[chave]) + "</c:Status></a:SMP>");
    // Read before the status is overwritten, so a repeated cancellation answers false while
    // TransacaoOk stays true.
    const bool cancela = smps[chave] != "Cancelada";
    smps[chave] = "Cancelada";
    return Resposta(operacao, true, {},
                    QString("<a:SMPCancelada>") + (cancela ? "true" : "false") + "</a:SMPCancelada>");
  }
  if (operacao == "BuscaListaSMP") {
    QString lista = "<a:ListaResumidaSMPs xmlns:c=\"" + kModelo + "\">";
    // QMap iterates by key, so the list is sorted by number and then by year.
    for (auto it = smps.begin(); it != smps.end(); ++it)
      lista += "<c:SMPResumidaModeloIntegracao><c:NumeroSMP>" + QString::number(it.key().first) +
               "</c:NumeroSMP><c:Status>" + Escapa(it.value()) + "</c:Status></c:SMPResumidaModeloIntegracao>";
    return Resposta(operacao, true, {}, lista + "</a:ListaResumidaSMPs>");
  }
  return Resposta(operacao, true, {}, QString(), TemMensagens(operacao));
}

// The port is passed in as a request and comes back as the one the server reports. The returned
// pointer owns the service: shared_ptr<void> still destroys it as a FakeCargoRisk when the last
// copy goes.
std::shared_ptr<void> StartFakeCargoRisk(int &port, const QString &) {
  auto service = std::make_shared<FakeCargoRisk>(port);
  port = service->Port();
  service->Seed(172002, AnoDeBrasilia(), "Aprovada");
  return service;
}
