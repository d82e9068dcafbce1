/*
 * Turns a TRESTRequest into one THttpCall, hands it to the client's transport and copies the reply
 * into the bound TRESTResponse. Execute gathers address, headers and body from request and client,
 * then lets the authenticator add its credentials. Client and Response are plain pointers that
 * must be valid while it runs. The reply is kept as bytes and parsed as JSON anew on each
 * JSONValue call.
 */
#include "RESTClient.h"

#include "IdHTTP.h"
#include "JSON.h"

void THTTPBasicAuthenticator::Authenticate(THttpCall &call) const {
  call.Username = Username;
  call.Password = Password;
}

void TOAuth2Authenticator::Authenticate(THttpCall &call) const {
  // With ttNONE the call gets no token, even when AccessToken is set.
  if (TokenType == ttBEARER) call.BearerToken = AccessToken;
}

// Timeouts, Accept, UserAgent, the size limit and the TLS options keep their values too.
void TRESTClient::ResetToDefaults() {
  BaseURL.clear();
  HandleRedirects = true;
}

// HTTP header names ignore case. The first match wins, and an absent header gives a null string.
QString TRESTResponse::Headers(const QString &name) const {
  for (const auto &[key, value] : headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

QJsonValue TRESTResponse::JSONValue() const { return ParseJSONValue(rawBytes, "REST response"); }

void TRESTResponse::ResetToDefaults() { *this = TRESTResponse(); }

void TRESTRequest::AddParameter(const QString &name, const QString &value, TRESTRequestParameterKind kind) {
  Params.append({name, value, kind});
}

void TRESTRequest::AddBody(const QString &text, const QString &contentType) {
  body = text.toUtf8();
  bodyContentType = contentType;
  // A separate flag, because an empty text is still a body to send.
  hasBody = true;
}

void TRESTRequest::ClearBody() {
  body.clear();
  hasBody = false;
}

void TRESTRequest::ResetToDefaults() {
  Method = TRESTRequestMethod::rmGET;
  Resource.clear();
  Params.clear();
  ClearBody();
}

QString TRESTRequest::FullRequestURL() const {
  QString url = Client->BaseURL;
  if (!Resource.isEmpty()) {
    while (url.endsWith('/')) url.chop(1);
    // A base ending in v1// with resource /items gives v1/items. An empty Resource leaves the base
    // as it is, trailing slashes included.
    url += '/' + (Resource.startsWith('/') ? Resource.mid(1) : Resource);
  }
  QStringList query;
  for (const TRESTRequestParameter &p : Params)
    if (p.Kind == TRESTRequestParameterKind::pkQUERY ||
        (p.Kind == TRESTRequestParameterKind::pkGETorPOST && Method == TRESTRequestMethod::rmGET))
      query << URLEncode(p.Name) + '=' + URLEncode(p.Value);
  if (!query.isEmpty()) url += (url.contains('?') ? '&' : '?') + query.join('&');
  return url;
}

void TRESTRequest::Execute() {
  // Indexed by TRESTRequestMethod, so the order must match the enum.
  static const char *methods[] = {"GET", "POST", "PUT", "DELETE", "PATCH"};
  THttpCall call;
  call.Method = methods[int(Method)];
  call.URL = FullRequestURL();
  call.ConnectTimeout = Client->ConnectTimeout;
  call.ReadTimeout = Client->ReadTimeout;
  call.HandleRedirects = Client->HandleRedirects;
  call.MaxReplySize = Client->MaxReplySize;
  call.SSL = Client->SSLOptions;
  call.Headers.append(QPair<QString, QString>{"Accept", Client->Accept});
  call.Headers.append(QPair<QString, QString>{"User-Agent", Client->UserAgent});
  QStringList form;
  for (const TRESTRequestParameter &p : Params) {
    if (p.Kind == TRESTRequestParameterKind::pkHTTPHEADER) call.Headers.append(QPair<QString, QString>{p.Name, p.Value});
    if (p.Kind == TRESTRequestParameterKind::pkGETorPOST && Method != TRESTRequestMethod::rmGET)
      form << URLEncode(p.Name) + '=' + URLEncode(p.Value);
    // Replaces any earlier body, with the default JSON content type, and stays in the request
    // after Execute until ClearBody or ResetToDefaults.
    if (p.Kind == TRESTRequestParameterKind::pkREQUESTBODY) AddBody(p.Value);
  }
  // An explicit body wins; form fields are then not sent.
  if (hasBody) {
    call.Body = body;
    call.HasBody = true;
    call.Headers.append(QPair<QString, QString>{"Content-Type", bodyContentType});
  } else if (!form.isEmpty()) {
    call.Body = form.join('&').toUtf8();
    call.HasBody = true;
    call.Headers.append(QPair<QString, QString>{"Content-Type", "application/x-www-form-urlencoded"});
  }
  if (Client->Authenticator) Client->Authenticator->Authenticate(call);
  // Cleared before the exchange, so that if the transport raises, no earlier reply is left to be
  // taken for this one.
  Response->ResetToDefaults();
  const THttpReply reply = Client->Transport().Execute(call);
  Response->statusCode = reply.StatusCode;
  Response->statusText = reply.StatusLine;
  Response->rawBytes = reply.Body;
  Response->contentType = reply.Header("Content-Type");
  Response->headers = reply.Headers;
}
