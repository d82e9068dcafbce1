/*
 * Builds each HTTP verb on the same two steps: NewCall copies the client's settings and Request
 * into a THttpCall, and Perform sends it through the one transport, whose cookies carry over
 * between calls, then records the outcome and raises on a status of 400 or more. The verbs differ
 * in how they fill in the body, and those returning text read the reply as UTF-8.
 */
#include "IdHTTP.h"

QString URLEncode(const QString &text) {
  // A send carries whole batches of texts: one pass into a buffer sized for the worst case.
  static const QByteArray kept = "!$'()*-.@_";
  static const char hex[] = "0123456789ABCDEF";
  const QByteArray utf8 = text.toUtf8();
  // One UTF-8 byte yields at most three characters: é is the bytes C3 A9 and becomes %C3%A9, six
  // characters for two bytes. The truncate below cuts the unused rest.
  QByteArray out(utf8.size() * 3, Qt::Uninitialized);
  char *o = out.data();
  for (const char c : utf8) {
    // Unsigned, or a byte above 127 could give a negative index into hex.
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || kept.contains(c)) {
      *o++ = c;
    } else if (c == ' ') {
      *o++ = '+';
    } else {
      *o++ = '%';
      *o++ = hex[u >> 4];
      *o++ = hex[u & 15];
    }
  }
  out.truncate(o - out.data());
  return QString::fromLatin1(out);
}

void TIdMultiPartFormDataStream::AddFormField(const QString &fieldName, const QString &value) {
  fields.push_back({fieldName, value.toUtf8(), {}, {}});
}

void TIdMultiPartFormDataStream::AddFile(const QString &fieldName, const QString &fileName,
                                         const QString &contentType, const QByteArray &content) {
  fields.push_back({fieldName, content, fileName, contentType.isEmpty() ? "application/octet-stream" : contentType});
}

THttpCall TIdHTTP::NewCall(const QString &method, const QString &url) const {
  THttpCall call;
  call.Method = method;
  call.URL = url;
  call.ConnectTimeout = ConnectTimeout;
  call.ReadTimeout = ReadTimeout;
  call.HandleRedirects = HandleRedirects;
  call.RedirectMaximum = RedirectMaximum;
  call.MaxReplySize = MaxReplySize;
  call.SSL = SSLOptions;
  auto add = [&](const char *name, const QString &value) {
    if (!value.isEmpty()) call.Headers.append(QPair<QString, QString>{name, value});
  };
  add("Accept", Request.Accept);
  add("Content-Type", Request.ContentType);
  add("Content-Encoding", Request.ContentEncoding);
  add("Content-Language", Request.ContentLanguage);
  add("User-Agent", Request.UserAgent);
  // Split at the first colon, so a value may hold more of them; a line without a name before a
  // colon is skipped.
  for (const QString &line : Request.CustomHeaders)
    if (const int colon = line.indexOf(':'); colon > 0)
      call.Headers.append(QPair<QString, QString>{line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
  if (Request.BasicAuthentication) {
    call.Username = Request.Username;
    call.Password = Request.Password;
  } else {
    call.BearerToken = Request.BearerToken;
  }
  return call;
}

QByteArray TIdHTTP::Perform(THttpCall call) {
  // Cleared first, so that a transport failure leaves 0 rather than the previous call's status.
  responseCode = 0;
  responseText.clear();
  const THttpReply reply = transport.Execute(call);
  responseCode = reply.StatusCode;
  responseText = reply.StatusLine;
  Response.ContentType = reply.Header("Content-Type");
  Response.RawHeaders = reply.Headers;
  // Comes after the fields are filled, so a handler of the exception can still read the code and
  // headers.
  if (reply.StatusCode >= 400)
    throw EIdHTTPProtocolException(reply.StatusCode, reply.StatusLine, QString::fromUtf8(reply.Body));
  return reply.Body;
}

QString TIdHTTP::Get(const QString &url) { return QString::fromUtf8(GetBytes(url)); }

QByteArray TIdHTTP::GetBytes(const QString &url) { return Perform(NewCall("GET", url)); }

QString TIdHTTP::Post(const QString &url, const QStringList &formLines) {
  QStringList lines;
  for (const QString &line : formLines) {
    if (!ForceEncodeParams) {
      lines << line;
      continue;
    }
    const int eq = line.indexOf('=');
    // Only the first = separates name from value: a=b c=d becomes a=b+c%3Dd, and a line without
    // one is encoded whole.
    lines << (eq < 0 ? URLEncode(line) : URLEncode(line.left(eq)) + '=' + URLEncode(line.mid(eq + 1)));
  }
  THttpCall call = NewCall("POST", url);
  call.Headers.removeIf([](const auto &h) { return h.first == "Content-Type"; });
  call.Headers.append(QPair<QString, QString>{"Content-Type", "application/x-www-form-urlencoded"});
  call.Body = lines.join('&').trimmed().toUtf8();
  call.HasBody = true;
  return QString::fromUtf8(Perform(call));
}

QString TIdHTTP::Post(const QString &url, const QByteArray &body) {
  THttpCall call = NewCall("POST", url);
  call.Body = body;
  call.HasBody = true;
  return QString::fromUtf8(Perform(call));
}

QString TIdHTTP::Post(const QString &url, const TIdMultiPartFormDataStream &form) {
  THttpCall call = NewCall("POST", url);
  // The multipart Content-Type has to name the boundary, which libcurl picks, so the one from
  // Request is removed.
  call.Headers.removeIf([](const auto &h) { return h.first == "Content-Type"; });
  call.Multipart = form.Fields();
  return QString::fromUtf8(Perform(call));
}

QString TIdHTTP::Put(const QString &url, const QByteArray &body) {
  THttpCall call = NewCall("PUT", url);
  call.Body = body;
  call.HasBody = true;
  return QString::fromUtf8(Perform(call));
}

QString TIdHTTP::Delete(const QString &url, const QByteArray &body) {
  THttpCall call = NewCall("DELETE", url);
  call.Body = body;
  // An empty body means none at all here, while Put and the raw Post still send one of length
  // zero.
  call.HasBody = !body.isEmpty();
  return QString::fromUtf8(Perform(call));
}
