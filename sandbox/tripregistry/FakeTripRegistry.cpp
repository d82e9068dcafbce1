/*
 * Answers the registry's REST calls from maps in memory, which both the public setters and the
 * requests themselves fill. Serve receives the requests, takes the mutex and applies a scripted
 * failure; otherwise Responde checks the account, application code and path and hands over to the
 * lookup, creation or trip methods. Records are stored and searched under the key that Chave
 * normalises, so a trip finds a vehicle however its plate was typed. Trips are kept by number, and
 * their state decides which later change is accepted.
 */
#include "FakeTripRegistry.h"

#include "CheckDigits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

const QString kBase = "/trafegus/ws/rest";
// The kinds that share Busca and Cria. Each name is at once the path segment, the outer key in
// registros and the name of the JSON array.
const QStringList kTipos{"veiculo", "motorista", "ajudante", "transportador"};

FakeReply Json(int status, const QJsonObject &o) {
  return FakeReply(status, QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json");
}

// Gives a body such as {"error":[{"campo":"placa","error":"..."}]}, with the field's name as the
// client sent it.
FakeReply Recusa(const QString &campo, const QString &mensagem) {
  return Json(400, {{"error", QJsonArray{QJsonObject{{"campo", campo}, {"error", mensagem}}}}});
}

// "123.456.789-09" becomes "12345678909"; text without a digit becomes empty.
QString SoDigitos(QString s) { return s.remove(QRegularExpression("\\D")); }

// Plates are kept as the service writes them: upper case, no blank or hyphen.
QString Chave(const QString &kind, const QString &valor) {
  // "abc-1d23" becomes "ABC1D23". Storing and searching both have to pass through here, or a
  // record would be missed.
  if (kind == "veiculo") return valor.toUpper().remove(' ').remove('-');
  return SoDigitos(valor);
}

bool PlacaValida(const QString &placa) {
  // The fifth character may be a letter or a digit, so both "ABC1234" and "ABC1D23" are valid. It
  // expects a plate already normalised by Chave.
  static const QRegularExpression formato("^[A-Z]{3}[0-9][A-Z0-9][0-9]{2}$");
  return formato.match(placa).hasMatch();
}

}  // namespace

FakeTripRegistry::FakeTripRegistry(int port) : server(FakeServer::Http, port) {
  server.HandleOthers([this](const FakeRequest &r) { return Serve(r); });
}

// Stored as "user:password", the form in which basic authentication carries it, so Responde can
// look up the decoded header directly.
void FakeTripRegistry::AddAccount(const QString &user, const QString &password) {
  std::lock_guard lock(mutex);
  contas.insert(user + ':' + password);
}

// Until a code is set here, requests with a valid account are refused with 403.
void FakeTripRegistry::SetApplicationCode(const QString &code) {
  std::lock_guard lock(mutex);
  aplicacao = code;
}

// A second call with an equivalent key replaces the code. Use a code other than 0, which Cria
// takes to mean a record without one yet.
void FakeTripRegistry::AddRecord(const QString &kind, const QString &key, int codigo) {
  std::lock_guard lock(mutex);
  registros[kind][Chave(kind, key)] = codigo;
}

bool FakeTripRegistry::Knows(const QString &kind, const QString &key) const {
  std::lock_guard lock(mutex);
  return registros.value(kind).contains(Chave(kind, key));
}

// The trip has a state but an empty document, so Trip gives an empty object for it; TripState
// tells it from an unknown trip.
void FakeTripRegistry::AddTrip(int codViagem, Situacao estado) {
  std::lock_guard lock(mutex);
  viagens[codViagem] = TViagem{{}, estado};
}

// Only one failure can be pending. It waits until a matching request arrives, and a later call
// replaces it.
void FakeTripRegistry::ScriptFailure(Falha f, int delayMs, const QString &resource) {
  std::lock_guard lock(mutex);
  falha = f;
  espera = delayMs;
  recursoFalha = resource;
}

void FakeTripRegistry::RefuseNextStatusChange() {
  std::lock_guard lock(mutex);
  recusaMudanca = true;
}

int FakeTripRegistry::TripState(int codViagem) const {
  std::lock_guard lock(mutex);
  return viagens.contains(codViagem) ? int(viagens[codViagem].Estado) : -1;
}

QJsonObject FakeTripRegistry::Trip(int codViagem) const {
  std::lock_guard lock(mutex);
  return viagens.value(codViagem).Documento;
}

FakeReply FakeTripRegistry::Serve(const FakeRequest &request) {
  std::lock_guard lock(mutex);
  // The path begins with a slash, so section 0 is empty: in "/trafegus/ws/rest/viagem/5001/status"
  // section 4 is "viagem". With no resource scripted, the next request of any kind is the target.
  const bool alvo = recursoFalha.isEmpty() || request.Path.section('/', 4, 4) == recursoFalha;
  const Falha f = alvo ? falha : Nenhuma;
  // Used up by the matching request alone; requests to other resources leave it pending. The
  // scripted reply is returned before Responde runs, so nothing is checked or stored: a creation
  // that times out leaves no record.
  if (alvo) falha = Nenhuma;
  switch (f) {
  case TempoEsgotado: return FakeReply(200, "{}", "application/json", {}, espera);
  case Erro500: return FakeReply(500, "<html><body>Internal Server Error</body></html>", "text/html");
  case JsonTruncado: return FakeReply(200, R"({"veiculo":[{"codigo":)", "application/json");
  case NaoEncontrado: return Json(404, {{"error", "Recurso não encontrado"}});
  case Nenhuma: break;
  }
  return Responde(request);
}

// Runs with the mutex held by Serve. It and its helpers must not call public methods such as Knows
// or AddRecord, which lock the same non-recursive mutex.
FakeReply FakeTripRegistry::Responde(const FakeRequest &request) {
  const QString autorizacao = request.Header("Authorization");
  // Skips the six characters of "Basic ". With another scheme the credentials stay empty and match
  // nothing, since each stored account holds at least the colon.
  const QString credenciais = autorizacao.startsWith("Basic ")
                                  ? QString::fromUtf8(QByteArray::fromBase64(autorizacao.mid(6).trimmed().toLatin1()))
                                  : QString();
  if (!contas.contains(credenciais)) return Json(401, {{"error", "Usuário ou senha inválidos"}});
  // The test for an empty code matters: without it, an empty header would match a code that was
  // never set.
  if (request.Header("X-App-Trafegus") != aplicacao || aplicacao.isEmpty())
    return Json(403, {{"error", "Aplicação não autorizada"}});
  if (!request.Path.startsWith(kBase + '/')) return Json(404, {{"error", "Recurso não encontrado"}});
  // "/trafegus/ws/rest/viagem/5001/status" gives "viagem", "5001" and "status".
  const QStringList partes = request.Path.mid(kBase.size() + 1).split('/');
  const QString recurso = partes.value(0);
  // A body that isn't a JSON object becomes an empty one, and the methods below then refuse it for
  // its missing fields.
  const QJsonObject corpo = QJsonDocument::fromJson(request.Body).object();
  // The server hands the path decoded: a key may itself hold a slash.
  if (kTipos.contains(recurso) && request.Method == "GET") return Busca(recurso, partes.mid(1).join('/'));
  if (kTipos.contains(recurso) && request.Method == "POST" && partes.size() == 1) return Cria(recurso, corpo);
  if (recurso == "viagem" && request.Method == "POST" && partes.size() == 1) return Viagem(corpo);
  if (recurso == "viagem" && request.Method == "PUT" && partes.size() == 3 && partes[2] == "status")
    return MudaSituacao(partes[1].toInt(), corpo);
  return Json(404, {{"error", "Recurso não encontrado"}});
}

// Found or not, the status is 200, so the client has to look at the array. With the demo's data,
// "frg-1a70" gives code 1701 and the key "FRG1A70".
FakeReply FakeTripRegistry::Busca(const QString &kind, const QString &key) const {
  const QString chave = Chave(kind, key);
  if (chave.isEmpty() || !registros.value(kind).contains(chave))
    return Json(200, {{kind, QJsonArray{}}, {"mensagem", "Nenhum registro encontrado"}});
  return Json(200, {{kind, QJsonArray{QJsonObject{{"codigo", registros[kind][chave]}, {"chave", chave}}}}});
}

FakeReply FakeTripRegistry::Cria(const QString &kind, const QJsonObject &corpo) {
  // Only the first element is read. With a missing or empty array, first() gives an undefined
  // value and so an empty object, which fails the first check below.
  const QJsonObject o = corpo.value(kind).toArray().first().toObject();
  QString chave, campoId;
  if (kind == "veiculo") {
    chave = Chave(kind, o.value("placa").toString());
    if (!PlacaValida(chave)) return Recusa("placa", "Placa inválida: " + o.value("placa").toString());
    // The type must arrive as a JSON string: a number 1 reads as empty text and is refused, as is
    // "4", which isn't in the list.
    static const QStringList tipos{"1", "2", "3", "5", "6", "7"};
    if (!tipos.contains(o.value("tipo_veiculo").toString()))
      return Recusa("tipo_veiculo", "Tipo de veículo inválido: " + o.value("tipo_veiculo").toString());
    campoId = "codigo_veiculo";
  } else if (kind == "motorista" || kind == "ajudante") {
    const QString campo = kind == "motorista" ? "cpf_motorista" : "cpf_ajudante";
    chave = Chave(kind, o.value(campo).toString());
    if (!TCheckCPF(nullptr).Check(chave)) return Recusa(campo, "CPF inválido: " + o.value(campo).toString());
    if (o.value("nome").toString().trimmed().isEmpty()) return Recusa("nome", "Nome não informado");
    campoId = kind == "motorista" ? "codigo_motorista" : "codigo_embarcador";
  } else {
    // Reached for "transportador" alone, because Responde lets only the kinds of kTipos through. A
    // new kind needs its own branch above.
    chave = Chave(kind, o.value("documento_transportador").toString());
    if (!TCheckCGC(nullptr).Check(chave))
      return Recusa("documento_transportador", "CNPJ inválido: " + o.value("documento_transportador").toString());
    if (o.value("razao_social").toString().trimmed().isEmpty())
      return Recusa("razao_social", "Razão social não informada");
    campoId = "codigo_transportador";
  }
  // The access inserts 0 for a new key, so it has to follow the validations, or a refused record
  // would become known. Posting a known key again returns its present code, also with 201; the
  // first new one gets 5001.
  int &codigo = registros[kind][chave];
  if (codigo == 0) codigo = ++proximoCodigo;
  return Json(201, {{kind, QJsonArray{QJsonObject{{campoId, codigo}}}}});
}

FakeReply FakeTripRegistry::Viagem(const QJsonObject &corpo) {
  const QJsonObject v = corpo.value("viagem").toArray().first().toObject();
  // Problems are collected, not returned one by one, so the client sees them all in a single
  // reply. Only the first vehicle and the first driver are looked at.
  QJsonArray erros;
  if (v.value("viag_codigo_externo").toString().isEmpty()) erros.append("Código externo da viagem não informado");
  const QString placa = Chave("veiculo", v.value("veiculos").toArray().first().toObject().value("placa").toString());
  if (!registros.value("veiculo").contains(placa)) erros.append("Veículo não cadastrado: " + placa);
  const QString cpf =
      Chave("motorista", v.value("motoristas").toArray().first().toObject().value("cpf_moto").toString());
  if (!registros.value("motorista").contains(cpf)) erros.append("Motorista não cadastrado: " + cpf);
  const QString cnpj = Chave("transportador", v.value("documento_transportador").toString());
  if (!registros.value("transportador").contains(cnpj)) erros.append("Transportador não cadastrado: " + cnpj);
  if (v.value("locais").toArray().isEmpty()) erros.append("Nenhum local de entrega informado");
  // A refused trip is neither stored nor numbered. The status is 200 here, so the client can't go
  // by the class of the status alone.
  if (!erros.isEmpty()) return Json(200, {{"mensagem", erros}});
  // Records and trips draw on the same counter: after a vehicle, a driver and a carrier numbered
  // 5001 to 5003, the trip gets 5004.
  const int codigo = ++proximoCodigo;
  viagens[codigo] = TViagem{v, Agendada};
  return Json(201, {{"viagem", QJsonObject{{"cod_viagem", codigo}}}});
}

FakeReply FakeTripRegistry::MudaSituacao(int codViagem, const QJsonObject &corpo) {
  // Checked before the access below, which would create the trip. An unknown trip doesn't use up a
  // refusal set by RefuseNextStatusChange.
  if (!viagens.contains(codViagem))
    return Json(404, {{"error", QJsonArray{"Viagem " + QString::number(codViagem) + " não encontrada"}}});
  TViagem &t = viagens[codViagem];
  const int novo = corpo.value("status_viagem").toObject().value("id_novo_status").toInt();
  // Status 1 needs a scheduled trip; status 2 takes a scheduled or confirmed one. Anything else is
  // refused, including 0, which a missing field gives.
  const bool pode = !recusaMudanca && ((novo == 1 && t.Estado == Agendada) || (novo == 2 && t.Estado != Cancelada));
  // Cleared whatever the outcome, so the scripted refusal covers one request, even one that would
  // have been refused anyway.
  recusaMudanca = false;
  if (!pode)
    return Json(400, {{"error", QJsonArray{"A viagem " + QString::number(codViagem) +
                                           " não aceita a mudança para o status " + QString::number(novo)}}});
  t.Estado = novo == 1 ? Efetivada : Cancelada;
  return Json(201, {{"mensagem", "Status da viagem alterado"}});
}

// The port is read as the wish and overwritten with the one in use. The caller owns the service
// through the pointer, which still destroys it as a FakeTripRegistry although its type is void.
std::shared_ptr<void> StartFakeTripRegistry(int &port, const QString &) {
  auto service = std::make_shared<FakeTripRegistry>(port);
  port = service->Port();
  service->AddAccount("kovra.demo", "trafegus-demo");
  service->SetApplicationCode("170");
  // The demo's truck of the "T" company is known; its driver and carrier are not.
  service->AddRecord("veiculo", "FRG1A70", 1701);
  // One trip in each state, so that every outcome of a status change can be tried without first
  // creating a trip.
  service->AddTrip(1702030, FakeTripRegistry::Agendada);
  service->AddTrip(1702040, FakeTripRegistry::Efetivada);
  service->AddTrip(1702050, FakeTripRegistry::Cancelada);
  return service;
}
