#pragma once
// The one libcurl exchange behind TIdHTTP, the REST request and the SOAP
// transport. Failures surface as EIdException descendants whose texts carry
// neither credentials, cookies nor query strings.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

class EIdException : public std::runtime_error {
public:
  explicit EIdException(const QString &message, const QString &descricao = QString())
      : std::runtime_error(message.toStdString()), descricao(descricao) {}
  QString Message() const { return QString::fromStdString(what()); }
  // The failure as the clerk reads it, in Portuguese ("Não foi possível conectar a
  // host:porta: conexão recusada"); the message when the transport gave no text of its own.
  QString Descricao() const { return descricao.isEmpty() ? Message() : descricao; }

private:
  QString descricao;
};
// No connection could be made (unknown host, reset); a refused one says
// "Socket Error # 10061" in its characters 16 to 20, as the Windows socket layer does
// (its Descricao is in Portuguese).
class EIdSocketError : public EIdException { using EIdException::EIdException; };
// The server took longer than the configured time-out.
class EIdReadTimeout : public EIdException { using EIdException::EIdException; };
// The TLS handshake failed, among others because the peer's certificate is not trusted.
class EIdSSLError : public EIdException { using EIdException::EIdException; };

struct TIdSSLOptions {
  QString RootCertFile;  // trusted authorities in PEM; empty = the system's
  bool VerifyPeer = true;
  // A client certificate and its unencrypted key, PEM, handed to the TLS library in
  // memory so that the key never lands on disk; empty = no client certificate.
  QByteArray ClientCertificatePem, ClientKeyPem;
};

// One part of a multipart/form-data body.
struct TIdFormDataField {
  QString FieldName;
  QByteArray Value;
  QString FileName;     // set for file parts
  QString ContentType;  // set for file parts
};

// Generous for any document the services send (pages of Base64 PDFs included).
inline constexpr qint64 kDefaultMaxReplySize = 64 * 1024 * 1024;

struct THttpCall {
  QString Method = "GET";
  QString URL;
  QList<QPair<QString, QString>> Headers;  // sent as given, after the fixed ones
  QByteArray Body;
  bool HasBody = false;
  std::vector<TIdFormDataField> Multipart;  // non-empty: the body is multipart
  QString Username, Password;               // basic authentication when Username is set
  QString BearerToken;
  int ConnectTimeout = 30000;  // milliseconds
  int ReadTimeout = 60000;     // milliseconds, the whole exchange
  bool HandleRedirects = true;
  int RedirectMaximum = 15;
  qint64 MaxReplySize = kDefaultMaxReplySize;  // bytes of the reply's body; a larger one raises
  TIdSSLOptions SSL;
};

struct THttpReply {
  int StatusCode = 0;
  QString StatusLine;                       // "HTTP/1.1 200 OK"
  QList<QPair<QString, QString>> Headers;   // of the final response
  QByteArray Body;
  QString Header(const QString &name) const;
};

// Keeps one libcurl handle, and with it the cookies the servers set, for the
// lifetime of the client that owns it.
class THttpTransport {
public:
  explicit THttpTransport(bool keepCookies = true);
  ~THttpTransport();
  THttpTransport(const THttpTransport &) = delete;
  THttpTransport &operator=(const THttpTransport &) = delete;

  // Redirects (when the call handles them): never from https to http; a call
  // with a body follows only a 307 or 308 to its own origin, or a 303 as a GET,
  // and raises for any other; a hop to another origin carries none of the
  // call's credentials, cookies or headers. A reply body above MaxReplySize raises.
  THttpReply Execute(const THttpCall &call);
  void ClearCookies();

  // The address as it may appear in a message: no user information, no query.
  static QString SafeURL(const QString &url);

private:
  THttpReply Perform(const THttpCall &call, bool foreign, QString *redirect);

  void *curl;
  bool keepCookies;
};
