#pragma once
// A stand-in of the trip-registry monitoring service (REST, JSON) on a FakeServer, below
// "/trafegus/ws/rest". Every call needs HTTP basic authentication of a known account (401)
// and the header "X-App-Trafegus" with the application code the service assigned (403).
// - GET /veiculo/{placa}, /motorista/{cpf}, /ajudante/{cpf}, /transportador/{cnpj}: 200 with
//   {"<kind>":[{"codigo":…}]} for a known key, 200 {"<kind>":[],"mensagem":"Nenhum registro
//   encontrado"} otherwise (also for an empty key).
// - POST /veiculo {"veiculo":[{"placa","tipo_veiculo"}]}, /motorista {"motorista":[{"cpf_motorista",
//   "nome"}]}, /ajudante {"ajudante":[{"cpf_ajudante","nome"}]}, /transportador
//   {"transportador":[{"documento_transportador","tipo_pessoa","nome","razao_social"}]}: 201 with
//   "codigo_veiculo", "codigo_motorista", "codigo_embarcador" or "codigo_transportador"; a malformed
//   plate, a CPF or CNPJ whose check digits fail, a missing name or vehicle type: 400
//   {"error":[{"campo":…,"error":…}]}.
// - POST /viagem {"viagem":[trip]}: 201 {"viagem":{"cod_viagem":…}}; 200 {"mensagem":[…]} when the
//   trip's vehicle, driver or carrier is not registered, it has no places or no external code.
// - PUT /viagem/{id}/status {"status_viagem":{"id_novo_status":1|2}}: 201 for a confirmation of a
//   scheduled trip or a cancellation of a trip not yet cancelled; 400 {"error":[…]} for a change the
//   trip cannot take; 404 for an unknown trip.
// A test scripts the next reply's failure: held past the client's time-out, a 500 with a body that
// is no JSON, a truncated JSON body, or a 404.
#include "FakeServer.h"

#include <QJsonObject>
#include <QMap>
#include <QSet>

#include <mutex>

class FakeTripRegistry {
public:
  enum Falha { Nenhuma, TempoEsgotado, Erro500, JsonTruncado, NaoEncontrado };
  // A trip's state at the service.
  enum Situacao { Agendada, Efetivada, Cancelada };

  explicit FakeTripRegistry(int port = 0);
  int Port() const { return server.Port(); }
  QString URL() const { return server.BaseURL() + "/trafegus/ws/rest"; }

  void AddAccount(const QString &user, const QString &password);
  void SetApplicationCode(const QString &code);
  // Known records: kind is "veiculo", "motorista", "ajudante" or "transportador".
  void AddRecord(const QString &kind, const QString &key, int codigo);
  bool Knows(const QString &kind, const QString &key) const;
  // A trip the service already has (the demo's load lists sent before).
  void AddTrip(int codViagem, Situacao estado);
  // The next request fails so (TempoEsgotado holds the reply that many milliseconds); with a
  // resource ("viagem", "motorista", …), the next request to it.
  void ScriptFailure(Falha falha, int delayMs = 0, const QString &resource = {});
  // The next status change is refused with 400.
  void RefuseNextStatusChange();
  // -1 for an unknown trip.
  int TripState(int codViagem) const;
  QJsonObject Trip(int codViagem) const;
  std::vector<FakeRequest> Requests() const { return server.Requests(); }

private:
  FakeReply Serve(const FakeRequest &request);
  FakeReply Responde(const FakeRequest &request);
  FakeReply Busca(const QString &kind, const QString &key) const;
  FakeReply Cria(const QString &kind, const QJsonObject &corpo);
  FakeReply Viagem(const QJsonObject &corpo);
  FakeReply MudaSituacao(int codViagem, const QJsonObject &corpo);
  FakeServer server;
  mutable std::mutex mutex;
  QSet<QString> contas;
  QString aplicacao;
  QMap<QString, QMap<QString, int>> registros;
  struct TViagem {
    QJsonObject Documento;
    Situacao Estado = Agendada;
  };
  QMap<int, TViagem> viagens;
  int proximoCodigo = 5000;
  Falha falha = Nenhuma;
  int espera = 0;
  QString recursoFalha;
  bool recusaMudanca = false;
};

// As kovra-sandbox runs it: the demo's account, application code and known records.
std::shared_ptr<void> StartFakeTripRegistry(int &port, const QString &dataDir);
