#pragma once
// A stand-in of the route-planning trip-monitoring provider's REST API on a FakeServer, below
// "/ravex/api". Replies are JSON {"success": true|false, "data": …, "message": …}.
// - POST /oauth/token, form-encoded grant_type=password, username, password: 200
//   {"access_token","token_type":"bearer","expires_in"}; a wrong account 400 "invalid_grant", another
//   grant 400 "unsupported_grant_type", a body that is no form 400 "invalid_request".
// - Every other call needs "Authorization: Bearer <a token it issued>" (401 otherwise).
// - GET /viagem-faturada/identificador/{identificador}: 200 {"data":{"id",…}} for the latest trip
//   of that identifier not cancelled, 404 otherwise.
// - POST /viagem-faturada {trip}: 200 {"data": id}; refused (400) without an identifier or with an
//   estimate that is no UTC date-time ("…Z").
// - GET /viagem-faturada/{trip}/entrega/{reference point}: 200 {"data":{"id"}} when the trip has a
//   delivery to that point, 404 otherwise.
// - POST /viagem-faturada/{trip}/entrega {delivery}: 200 {"data": id}; 404 for an unknown or
//   cancelled trip, 400 for a reference point it does not know.
// - POST /viagem-faturada/{trip}/entrega/{delivery}/nota-fiscal {note}: 200 {"data": id}; 404 for
//   a delivery that is not the trip's.
// - POST …/nota-fiscal/{note}/item {item}: 200 {"data": id}; 404 for a note that is not the
//   delivery's, 400 for a product it does not know.
// - PUT /viagem-faturada/{trip}/cancelamento {"motivoId"}: 200; 404 for an unknown trip, 400 for a
//   cancelled one or no reason.
// Route planning (master data first, each refused while what it names is unknown):
// - POST /tipo-veiculo {nome,peso,cubagem,tara,…}, POST /veiculo {transportadoraId,tipoVeiculoId,placa,…}
//   (400 for an unknown type), GET /transportadora/{CNPJ or CPF} (404 for an unknown one).
// - POST /grupo-referencia {nome}; GET /estado/{país}/{sigla}, GET /cidade/{state id}/{name} (404 when
//   unknown); POST /ponto-referencia (400 without a known cidadeId); POST /produto; POST /pedido
//   (400 for an unknown pontoReferenciaId); POST /pedido/{order}/item (404 for an unknown order, 400
//   for an unknown product).
// - POST /control/planejar?dia=yyyy-MM-dd plans the registered orders of that delivery day not yet
//   on a route into routes, one per registered vehicle, planned at that moment.
// - GET /rotas?pDataInicial=…&pDataFinal=… (UTC): the routes planned within the window, each with
//   "id", "veiculo" {"id","placa"} and "distanciaAjustadaemMetros"; GET /rotas/{id}/itens: its
//   orders {"pedido":{"numero","ordemCarregamento"}}; PUT /rotas/{id}/cancelamento and
//   /rotas/{id}/pedidos/cancelamento (404 for an unknown route).
// The trip service of layout "R", SiviraFullWebService, on the same port at /sivirafull/Service.asmx:
// SOAP 1.1, document/literal, every element in its namespace (the service's own address), the
// operation named by the SOAPAction header (namespace + "/" + operation; another action, or a body
// that is not its operation's element, is a SOAP fault). Login and Senha must be an account
// (AddSoapAccount), else the answer is Id 0 and the reason.
// - ImportarViagem: the trip needs its Identificador, at least one Entrega, each with at least one
//   NotaFiscal, each with at least one Item, and every date-time in UTC ("…Z"; the optional ones may
//   be nil); an identifier already travelling is refused. Accepted: Id (the trip id), Mensagem,
//   Identificador; refused: Id 0 and the reason.
// - CancelarViagem: IdViagem and Identificador of a trip travelling, with an Anomalia (the reason
//   code): Id of the trip and Mensagem; else Id 0 and the reason.
// Any other operation of the service is a fault, as it is not offered here.
// A test scripts the next reply's failure (for one resource: the path ends with that text): held past
// the client's time-out, a 500 with an HTML body, a 200 whose body is no JSON (nor XML), a SOAP fault,
// or a SOAP reply whose response holds no result.
#include "FakeServer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSet>

#include <mutex>

class FakeTripPlanner {
public:
  enum Falha { Nenhuma, TempoEsgotado, Erro500, NaoJson, FalhaSoap, SemResultado };

  explicit FakeTripPlanner(int port = 0);
  int Port() const { return server.Port(); }
  QString URL() const { return server.BaseURL() + "/ravex/api"; }

  void AddAccount(const QString &user, const QString &password);
  // Master data the provider already has, by its own ids.
  void AddReferencePoint(const QString &id);
  void AddProduct(const QString &id);
  void ScriptFailure(Falha falha, int delayMs = 0, const QString &resource = {});
  void AddCarrier(const QString &documento, const QString &id);
  void AddCity(const QString &uf, const QString &nome);
  // What the control call does: plans that delivery day's registered orders (ids of the routes).
  QStringList PlanRoutes(const QString &dia);
  // A route as the planner made it (orders by number, in loading order).
  QString AddRoute(const QString &placa, int metros, const QStringList &pedidos);

  // What it was sent, by kind ("veiculo", "pedido", "ponto-referencia", …): the bodies in order.
  QList<QJsonObject> Registered(const QString &kind) const;
  bool RouteCancelled(const QString &id) const;

  // A trip as it was sent, with "entregas" (each with "notas", each with "itens") and "cancelada".
  QJsonObject Trip(const QString &id) const;
  QStringList Trips() const;  // ids, in the order created
  std::vector<FakeRequest> Requests() const { return server.Requests(); }

  // The SOAP face.
  static QString SoapNamespace() { return "http://ws.ravex.com.br/sivirafull/Service.asmx"; }
  QString SoapURL() const { return server.BaseURL() + "/sivirafull/Service.asmx"; }
  void AddSoapAccount(const QString &login, const QString &senha);
  struct TViagemSoap {
    int Id = 0;
    QString Identificador;
    QByteArray Xml;  // the Viagem element as it came
    int Entregas = 0, Notas = 0, Itens = 0;
    bool Cancelada = false;
    QString Anomalia;
  };
  QList<TViagemSoap> SoapTrips() const;  // in the order imported

private:
  struct TNota {
    QJsonObject Documento;
    QJsonArray Itens;
  };
  struct TEntrega {
    QJsonObject Documento;
    QMap<QString, TNota> Notas;
  };
  struct TViagem {
    QJsonObject Documento;
    QMap<QString, TEntrega> Entregas;
    bool Cancelada = false;
    int MotivoCancelamento = 0;
  };
  FakeReply Serve(const FakeRequest &request);
  FakeReply Soap(const FakeRequest &request);
  QList<TViagemSoap> viagensSoap;
  QSet<QString> contasSoap;
  int proximaViagemSoap = 1700;
  FakeReply Responde(const FakeRequest &request);
  FakeReply Token(const FakeRequest &request);
  FakeReply CriaViagem(const QJsonObject &corpo);
  QStringList Planeja(const QString &dia);
  FakeReply Roteirizacao(const FakeRequest &request, const QStringList &p, const QJsonObject &corpo);
  struct TRota {
    QString Placa, VeiculoId;
    int Metros = 0;
    QStringList Pedidos;
    QDateTime Planejada;
    bool Cancelada = false, PedidosCancelados = false;
  };
  QMap<QString, TRota> rotas;
  QStringList ordemRotas;
  QMap<QString, QMap<QString, QJsonObject>> cadastros;  // kind → id → body
  QMap<QString, QString> transportadoras;               // document digits → id
  QSet<QString> cidades;                                 // "UF/NOME"
  QSet<QString> roteados;                                // order ids already on a route
  QString NovoId();

  FakeServer server;
  mutable std::mutex mutex;
  QSet<QString> contas, tokens, pontos, produtos;
  QMap<QString, TViagem> viagens;
  QStringList ordem;
  int proximoId = 90000;
  Falha falha = Nenhuma;
  int espera = 0;
  QString recursoFalha;
};

// As kovra-sandbox runs it: the demo's account and master data.
std::shared_ptr<void> StartFakeTripPlanner(int &port, const QString &dataDir);
