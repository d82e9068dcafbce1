/*
 * Carries an HTTP call through libcurl and turns the outcome into a THttpReply or an exception.
 * Execute loops over redirects and hands each hop to Perform, which sets up a handle, runs the
 * transfer while WriteBody and WriteHeader fill the reply, and maps libcurl's errors to
 * EIdException types. An HTTP error status is no failure here: the reply comes back with its code.
 * The object's own handle keeps cookies and connections between calls, so its options are reset
 * for each request and calls on one object must not overlap.
 */
#include "HttpTransport.h"

#include "CurlMotivo.h"

#include <QUrl>
#include <cerrno>
#include <curl/curl.h>
#include <memory>

namespace {

// libcurl's global set-up has to precede the first handle; the static instance in the
// THttpTransport constructor runs it once, even when several threads build transports together.
struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

struct BodySink {
  QByteArray *body;
  qint64 limit;
  bool exceeded = false;
};

size_t WriteBody(char *data, size_t size, size_t count, void *target) {
  auto *sink = static_cast<BodySink *>(target);
  // The check precedes the append, so the body never grows past limit: with a limit of 100 and 90
  // bytes held, a chunk of 10 is kept and one of 11 is refused.
  if (sink->body->size() + qint64(size * count) > sink->limit) {
    sink->exceeded = true;
    return 0;  // libcurl ends the transfer
  }
  sink->body->append(data, qsizetype(size * count));
  return size * count;
}

// libcurl calls this once per complete header line. It has to return the full length even for
// lines it ignores, such as the blank one that ends the headers, because a different value aborts
// the transfer.
size_t WriteHeader(char *data, size_t size, size_t count, void *target) {
  auto *reply = static_cast<THttpReply *>(target);
  const QString line = QString::fromLatin1(data, qsizetype(size * count)).trimmed();
  if (line.startsWith("HTTP/")) {  // a new response (after 100 Continue)
    reply->StatusLine = line;
    reply->Headers.clear();
  } else if (const int colon = line.indexOf(':'); colon > 0) {
    reply->Headers.append(QPair<QString, QString>{line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
  }
  return size * count;
}

// Host and port, as a failure names the server to the clerk.
QString Address(const QUrl &url) {
  return url.host() + ":" + QString::number(url.port(url.scheme() == "https" ? 443 : 80));
}

// Scheme, host and port: what decides whether credentials may go along.
QString Origin(const QUrl &url) {
  // The scheme's default port is filled in, so an https address without a port and the same one
  // with port 443 count as one origin.
  const int port = url.port(url.scheme() == "https" ? 443 : 80);
  return url.scheme().toLower() + "://" + url.host().toLower() + ":" + QString::number(port);
}

}  // namespace

// The first header of that name wins, whatever its letter case. A missing header and an empty one
// both read as an empty string.
QString THttpReply::Header(const QString &name) const {
  for (const auto &[key, value] : Headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

THttpTransport::THttpTransport(bool keepCookies) : keepCookies(keepCookies) {
  static CurlGlobal global;
  curl = curl_easy_init();
  if (!curl) throw EIdException("O cliente HTTP não pôde ser iniciado");
}

THttpTransport::~THttpTransport() { curl_easy_cleanup(static_cast<CURL *>(curl)); }

void THttpTransport::ClearCookies() {
  curl_easy_setopt(static_cast<CURL *>(curl), CURLOPT_COOKIELIST, "ALL");
}

QString THttpTransport::SafeURL(const QString &url) {
  return QUrl(url).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// Redirects are followed here, not by libcurl, so that each hop is judged:
// never from https to http; a request with a body is re-sent only to its own
// origin (307, 308) or turns into a GET (303); a hop to another origin carries
// no credentials, cookies or headers of the caller.
THttpReply THttpTransport::Execute(const THttpCall &call) {
  const QString where = call.Method.toUpper() + " " + SafeURL(call.URL);
  const QString origin = Origin(QUrl(call.URL));
  THttpCall hop = call;
  bool foreign = false;
  for (int redirects = 0;; ++redirects) {
    QString target;
    THttpReply reply = Perform(hop, foreign, &target);
    // target stays empty when libcurl finds no Location to follow, so a 304 without one is
    // returned as it is.
    if (!call.HandleRedirects || reply.StatusCode < 300 || reply.StatusCode > 399 || target.isEmpty()) return reply;
    // With a maximum of 15, fifteen hops are followed and the sixteenth redirect raises; with 0
    // the first one does.
    if (redirects >= call.RedirectMaximum)
      throw EIdException(QString("Mais de %1 redirecionamentos: %2").arg(call.RedirectMaximum).arg(where));
    const QUrl next(target);
    if (QUrl(hop.URL).scheme() == "https" && next.scheme() != "https")
      throw EIdException(QString("Redirecionamento de https para %1 recusado: %2").arg(SafeURL(target), where));
    const bool sameOrigin = Origin(next) == origin;
    const bool body = hop.HasBody || !hop.Multipart.empty();
    if (body && reply.StatusCode == 303) {
      hop.Method = "GET";
      hop.HasBody = false;
      hop.Body.clear();
      hop.Multipart.clear();
    } else if (body && (!sameOrigin || (reply.StatusCode != 307 && reply.StatusCode != 308))) {
      throw EIdException(QString("%1 foi redirecionado (HTTP %2) para %3, para onde o pedido não é reenviado")
                             .arg(where).arg(reply.StatusCode).arg(SafeURL(target)));
    }
    // Once a hop has left the first origin the mark stays, so a later hop back to it still travels
    // without credentials.
    foreign = foreign || !sameOrigin;
    hop.URL = target;
  }
}

// Runs a single exchange, without following redirects. The caller passes redirect empty, as it is
// written only when libcurl names a target.
THttpReply THttpTransport::Perform(const THttpCall &call, bool foreign, QString *redirect) {
  // A hop to another origin goes through a handle of its own, without the cookie engine.
  std::unique_ptr<CURL, void (*)(CURL *)> bare(foreign ? curl_easy_init() : nullptr, curl_easy_cleanup);
  CURL *h = foreign ? bare.get() : static_cast<CURL *>(curl);
  if (!h) throw EIdException("O cliente HTTP não pôde ser iniciado");
  curl_easy_reset(h);  // keeps the cookies and the live connections
  THttpReply reply;
  BodySink sink{&reply.Body, call.MaxReplySize};
  const QByteArray url = call.URL.toUtf8();
  const QByteArray method = call.Method.toUpper().toLatin1();
  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(call.ConnectTimeout));
  // This limit covers the whole transfer, connecting included, so it can run out before
  // ConnectTimeout when it is the smaller; libcurl takes 0 as no limit.
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(call.ReadTimeout));
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  // Refuses a reply whose announced length is already too large, before its body is read;
  // WriteBody catches those that announce none.
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(call.MaxReplySize));
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, call.SSL.VerifyPeer ? 1L : 0L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, call.SSL.VerifyPeer ? 2L : 0L);
  const QByteArray caFile = call.SSL.RootCertFile.toLocal8Bit();
  if (!caFile.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
  // The client certificate is a credential too: never presented to another origin.
  if (!foreign && !call.SSL.ClientCertificatePem.isEmpty()) {
    curl_blob cert{const_cast<char *>(call.SSL.ClientCertificatePem.constData()),
                   size_t(call.SSL.ClientCertificatePem.size()), CURL_BLOB_COPY};
    curl_blob key{const_cast<char *>(call.SSL.ClientKeyPem.constData()), size_t(call.SSL.ClientKeyPem.size()),
                  CURL_BLOB_COPY};
    curl_easy_setopt(h, CURLOPT_SSLCERTTYPE, "PEM");
    curl_easy_setopt(h, CURLOPT_SSLCERT_BLOB, &cert);
    curl_easy_setopt(h, CURLOPT_SSLKEYTYPE, "PEM");
    curl_easy_setopt(h, CURLOPT_SSLKEY_BLOB, &key);
  }
  if (keepCookies && !foreign) curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, WriteHeader);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &reply);

  const QByteArray user = call.Username.toUtf8(), password = call.Password.toUtf8();
  const QByteArray bearer = call.BearerToken.toUtf8();
  if (!foreign && !call.Username.isEmpty()) {
    curl_easy_setopt(h, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
  } else if (!foreign && !call.BearerToken.isEmpty()) {
    curl_easy_setopt(h, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
    curl_easy_setopt(h, CURLOPT_XOAUTH2_BEARER, bearer.constData());
  }

  // What the handle points at for this request only is released with it, however the
  // request ends; the handle itself forgets it first, as it outlives the request.
  struct RequestLists {
    CURL *handle;
    curl_slist *headers = nullptr;
    curl_mime *mime = nullptr;
    ~RequestLists() {
      // lists is declared after bare and so destroyed before it, which means the reset still meets
      // a live handle. The reset comes before the frees so that the handle never points at
      // released lists.
      curl_easy_reset(handle);
      curl_slist_free_all(headers);
      curl_mime_free(mime);
    }
  } lists{h};
  curl_slist *&headers = lists.headers;
  // A cookie line of the caller joins the engine's cookies in one header.
  QByteArray cookie;
  // A foreign hop iterates an empty list, so not even the caller's Accept or User-Agent goes
  // along. Two cookie lines a=1 and b=2 become a=1; b=2.
  for (const auto &[name, value] : foreign ? QList<QPair<QString, QString>>() : call.Headers) {
    if (name.compare("Cookie", Qt::CaseInsensitive) == 0)
      cookie += (cookie.isEmpty() ? "" : "; ") + value.toUtf8();
    else
      headers = curl_slist_append(headers, (name + ": " + value).toUtf8().constData());
  }
  if (!cookie.isEmpty()) curl_easy_setopt(h, CURLOPT_COOKIE, cookie.constData());
  // An Expect entry without a value keeps libcurl from sending Expect: 100-continue and waiting
  // for the server's answer before the body.
  if (call.HasBody) headers = curl_slist_append(headers, "Expect:");
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);

  curl_mime *&mime = lists.mime;
  if (!call.Multipart.empty()) {
    mime = curl_mime_init(h);
    for (const TIdFormDataField &field : call.Multipart) {
      curl_mimepart *part = curl_mime_addpart(mime);
      curl_mime_name(part, field.FieldName.toUtf8().constData());
      curl_mime_data(part, field.Value.constData(), size_t(field.Value.size()));
      if (!field.FileName.isEmpty()) curl_mime_filename(part, field.FileName.toUtf8().constData());
      if (!field.ContentType.isEmpty()) curl_mime_type(part, field.ContentType.toUtf8().constData());
    }
    curl_easy_setopt(h, CURLOPT_MIMEPOST, mime);
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.constData());
  } else if (call.HasBody) {
    // The size has to be set before COPYPOSTFIELDS, which copies that many bytes; otherwise
    // libcurl would measure the body up to its first zero byte.
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(call.Body.size()));
    curl_easy_setopt(h, CURLOPT_COPYPOSTFIELDS, call.Body.constData());
    // Setting post fields makes the request a POST; the custom name puts PUT or DELETE in its
    // place.
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.constData());
  } else if (method == "HEAD") {
    // NOBODY rather than a custom name, or libcurl would wait for a body that a HEAD reply never
    // has.
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
  } else if (method != "GET") {
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.constData());
  }

  const CURLcode rc = curl_easy_perform(h);
  // These values are read before lists resets the handle, and location is copied at once because
  // its memory belongs to libcurl.
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  reply.StatusCode = int(status);
  char *location = nullptr;
  if (curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
    *redirect = QString::fromUtf8(location);
  long osError = 0;
  curl_easy_getinfo(h, CURLINFO_OS_ERRNO, &osError);
  curl_off_t connectTime = 0;
  curl_easy_getinfo(h, CURLINFO_CONNECT_TIME_T, &connectTime);

  if (rc != CURLE_OK) {
    const QString where = method + " " + SafeURL(call.URL);
    const bool connected = connectTime > 0;
    const QString motivo = MotivoDaFalhaDeRede(rc, osError, connected);
    // Comes before the switch because a body stopped by WriteBody arrives as a write error, which
    // would otherwise be reported as a general request failure; exceeded tells the two apart.
    if (sink.exceeded || rc == CURLE_FILESIZE_EXCEEDED)
      throw EIdException(QString("Resposta maior que %1 bytes recusada: %2").arg(call.MaxReplySize).arg(where));
    // The clerk's text names the server by host and port only: the path says nothing to him.
    const QString address = Address(QUrl(call.URL));
    const QString clerk = QString(connected ? "A comunicação com %1 falhou: %2" : "Não foi possível conectar a %1: %2")
                              .arg(address, motivo);
    switch (rc) {
    case CURLE_OPERATION_TIMEDOUT:
      throw EIdReadTimeout(QString("Sem resposta em %1 ms: %2").arg(call.ReadTimeout).arg(where),
                           connected ? QString("O servidor %1 não respondeu em %2 ms").arg(address).arg(call.ReadTimeout) : clerk);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
      throw EIdSSLError(QString("Conexão segura recusada (%1): %2").arg(motivo, where),
                        QString("Não foi possível conectar a %1: %2").arg(address, motivo));
    case CURLE_COULDNT_CONNECT:
      // Worded as the Windows socket layer words it, code included: callers tell a refusal by it.
      if (osError == ECONNREFUSED)
        throw EIdSocketError(QString("Socket Error # 10061 Connection refused: %1").arg(where), clerk);
      [[fallthrough]];
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
      throw EIdSocketError(QString("Falha na conexão (%1): %2").arg(motivo, where), clerk);
    // Raised as the base class, so a handler for the socket, time-out or SSL types does not catch
    // it.
    default:
      throw EIdException(QString("Falha no pedido HTTP (%1): %2").arg(motivo, where), clerk);
    }
  }
  return reply;
}
