#pragma once
// The REST transport of the card checkout: finds the API by its id in the integration
// registry, sends one JSON request with basic or bearer authentication, hands back the raw
// reply and logs every call of a registered resource, over a session of its own so that the
// log survives whatever the caller's transaction does. One instance per operation. The
// registry's user, password and token are read from the database's secrets at the moment
// of the call and kept in no dataset, log row or message.
#include "DBTables.h"
#include "Forms.h"
#include "JSON.h"
#include "RESTClient.h"

#include <optional>

enum TAutenticacao { BASIC, OAUTH2 };

class TAlbironCheckoutConn : public TDataModule {
public:
  explicit TAlbironCheckoutConn(TComponent *AOwner = nullptr);

  // Sends AJson to AServico (+ "/" + AParametro) of the API AIdAPI by the letter of
  // AOperacao ("I" POST, "U" PUT, "G" GET, "D" DELETE, other PATCH) and answers "OK" or the
  // text of an error object {"errorCode","status","message"}. AJsonRetorno gets the reply,
  // AStatusCode the HTTP status. The call is logged under ARecurso with the key
  // Aid_integracao and the word of AMetodoLog. With AVerificaVigencia and not ADataVigente,
  // a 404 with an empty body is an expired payment: "OK" and a synthetic "EXPIRED" reply.
  QString RequestJson(const QString &AIdAPI, const QString &AOperacao, const QString &AServico,
                      const QString &ARecurso, const QString &Aid_integracao, const TJSONValue &AJson,
                      const QString &AParametro, int &AStatusCode, QString &AJsonRetorno, const QString &AMetodoLog,
                      TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente);

  // A resource of that name (any case) is registered under the API, and the API has an address.
  bool RecursoHabilitado(const QString &AIdAPI, const QString &ANomeRecurso);
  // The registered path of that resource, or ANomeRecurso itself when there is none.
  QString RetornaNomeServico(const QString &AIdAPI, const QString &ANomeRecurso);
  static TJSONValue RetornaHeadJson(const QString &ADocumento, const QString &AOperacao, const QString &Aid_integracao);
  static QString RetornaOperacao(const QString &AOperacao);

  // Time-outs of every call, in milliseconds: module settings.
  static int ConnectTimeout;
  static int ReadTimeout;

  TDatabase *FDConnection;
  TQuery *TDadosAPI;
  TQuery *TIntegracaoRecurso;
  TQuery *TIntegracaoLog;
  TRESTClient RESTClient;
  TRESTResponse RESTResponse;
  TRESTRequest RESTRequest{&RESTClient, &RESTResponse};
  THTTPBasicAuthenticator HTTPBasicAuthenticator;
  TOAuth2Authenticator OAuth2Authenticator;

  // Opens the own session at its first use: the host's user, the application role, the
  // session's formats. Without the module's database: "Não foi possível conectar ao banco de dados.".
  void Conecta();

private:
  static TJSONValue RetornaJsonPagamentoExpirado();
  static TRESTRequestMethod RetornaMetodoHTTP(const QString &AOperacao);
  void GravaLogIntegracao(const QString &AIdAPI, const QString &ARecurso, const QString &AMetodoLog, int AStatus,
                          const QString &AChave, const QString &AJsonEnvio, const QString &AJsonRetorno);
  // The registered path of the resource of that name under an API with an address, if any.
  std::optional<QString> Recurso(const QString &AIdAPI, const QString &ANomeRecurso);
  // One secret of the API row, in clear, read for the call that needs it.
  QString Segredo(const QString &coluna, const QString &AIdAPI);
};
