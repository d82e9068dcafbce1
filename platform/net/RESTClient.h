#pragma once
// The REST client components: a client with a base address and an
// authenticator, a request bound to it and to a response. HTTP statuses do not
// raise; a failed exchange (no connection, time-out, refused TLS) does.
#include "HttpTransport.h"

#include <QJsonValue>

enum class TRESTRequestMethod { rmGET, rmPOST, rmPUT, rmDELETE, rmPATCH };
enum class TRESTRequestParameterKind { pkGETorPOST, pkQUERY, pkHTTPHEADER, pkREQUESTBODY };

class TCustomAuthenticator {
public:
  virtual ~TCustomAuthenticator() = default;
  virtual void Authenticate(THttpCall &call) const = 0;
};

class THTTPBasicAuthenticator : public TCustomAuthenticator {
public:
  QString Username;
  QString Password;
  void Authenticate(THttpCall &call) const override;
};

class TOAuth2Authenticator : public TCustomAuthenticator {
public:
  enum TTokenType { ttNONE, ttBEARER };
  TTokenType TokenType = ttBEARER;
  QString AccessToken;
  void ResetToDefaults() { TokenType = ttBEARER; AccessToken.clear(); }
  void Authenticate(THttpCall &call) const override;
};

class TRESTClient {
public:
  QString BaseURL;
  QString Accept = "application/json, text/plain; q=0.9, text/html;q=0.8,";
  QString UserAgent = "Embarcadero RESTClient/1.0";
  bool HandleRedirects = true;
  int ConnectTimeout = 30000;  // milliseconds
  int ReadTimeout = 30000;     // milliseconds, for the whole exchange
  qint64 MaxReplySize = kDefaultMaxReplySize;  // bytes
  TIdSSLOptions SSLOptions;
  // Not owned; stays attached until replaced (resetting the client keeps it).
  TCustomAuthenticator *Authenticator = nullptr;

  void ResetToDefaults();
  THttpTransport &Transport() { return transport; }

private:
  THttpTransport transport{true};
};

class TRESTResponse {
public:
  int StatusCode() const { return statusCode; }
  const QString &StatusText() const { return statusText; }
  QString Content() const { return QString::fromUtf8(rawBytes); }
  const QByteArray &RawBytes() const { return rawBytes; }
  QString ContentType() const { return contentType; }
  QString Headers(const QString &name) const;
  // The content as JSON; a body that is no JSON raises EJSONParseError.
  QJsonValue JSONValue() const;
  void ResetToDefaults();

private:
  friend class TRESTRequest;
  int statusCode = 0;
  QString statusText;
  QByteArray rawBytes;
  QString contentType;
  QList<QPair<QString, QString>> headers;
};

struct TRESTRequestParameter {
  QString Name;
  QString Value;
  TRESTRequestParameterKind Kind;
};

class TRESTRequest {
public:
  TRESTRequest(TRESTClient *client, TRESTResponse *response) : Client(client), Response(response) {}

  TRESTClient *Client;
  TRESTResponse *Response;
  TRESTRequestMethod Method = TRESTRequestMethod::rmGET;
  QString Resource;  // appended to the client's base address with one "/" between
  QList<TRESTRequestParameter> Params;

  void AddParameter(const QString &name, const QString &value,
                    TRESTRequestParameterKind kind = TRESTRequestParameterKind::pkGETorPOST);
  void AddBody(const QString &body, const QString &contentType = "application/json");
  void ClearBody();
  void ResetToDefaults();
  void Execute();
  QString FullRequestURL() const;

private:
  QByteArray body;
  QString bodyContentType;
  bool hasBody = false;
};
