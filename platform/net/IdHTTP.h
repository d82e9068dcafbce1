#pragma once
// The Indy HTTP client role: one client per screen or data module, keeping the
// cookies its servers set. HTTP error statuses raise EIdHTTPProtocolException
// with the status and the error body, as Indy does.
#include "HttpTransport.h"

class EIdHTTPProtocolException : public EIdException {
public:
  EIdHTTPProtocolException(int errorCode, const QString &statusLine, const QString &errorMessage)
      : EIdException(statusLine), errorCode(errorCode), errorMessage(errorMessage) {}
  int ErrorCode() const { return errorCode; }
  // The body of the error reply.
  const QString &ErrorMessage() const { return errorMessage; }

private:
  int errorCode;
  QString errorMessage;
};

// Standard form encoding: letters, digits and ! $ ' ( ) * - . @ _ stay, a blank
// becomes "+", every other character its UTF-8 bytes as "%XX".
QString URLEncode(const QString &text);

struct TIdHTTPRequest {
  QString Accept = "text/html, */*";
  QString ContentType;
  QString ContentEncoding;
  QString ContentLanguage;
  QString UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
  QStringList CustomHeaders;  // "Name: value" lines, sent as they stand
  bool BasicAuthentication = false;
  QString Username;
  QString Password;
  QString BearerToken;  // sent as "Authorization: Bearer ..." when set
};

struct TIdHTTPResponse {
  QString ContentType;
  QList<QPair<QString, QString>> RawHeaders;
};

class TIdMultiPartFormDataStream {
public:
  void AddFormField(const QString &fieldName, const QString &value);
  void AddFile(const QString &fieldName, const QString &fileName, const QString &contentType,
               const QByteArray &content);
  const std::vector<TIdFormDataField> &Fields() const { return fields; }

private:
  std::vector<TIdFormDataField> fields;
};

class TIdHTTP {
public:
  TIdHTTP() : transport(true) {}

  TIdHTTPRequest Request;
  TIdHTTPResponse Response;
  TIdSSLOptions SSLOptions;
  int ConnectTimeout = 30000;  // milliseconds
  int ReadTimeout = 60000;     // milliseconds, for the whole exchange
  bool HandleRedirects = true;
  int RedirectMaximum = 15;
  qint64 MaxReplySize = kDefaultMaxReplySize;  // bytes
  // A form of lines is sent with each value form-encoded (Indy's hoForceEncodeParams).
  bool ForceEncodeParams = true;

  QString Get(const QString &url);
  QByteArray GetBytes(const QString &url);
  // A form: the lines joined with "&" (leading and trailing blanks removed).
  QString Post(const QString &url, const QStringList &formLines);
  QString Post(const QString &url, const QByteArray &body);
  QString Post(const QString &url, const TIdMultiPartFormDataStream &form);
  QString Put(const QString &url, const QByteArray &body);
  QString Delete(const QString &url, const QByteArray &body = {});

  int ResponseCode() const { return responseCode; }
  const QString &ResponseText() const { return responseText; }
  void ClearCookies() { transport.ClearCookies(); }

private:
  QByteArray Perform(THttpCall call);
  THttpCall NewCall(const QString &method, const QString &url) const;

  THttpTransport transport;
  int responseCode = 0;
  QString responseText;
};
