#pragma once
// The SOAP client that stands behind typed proxies (THTTPRIO's role): a proxy
// is queried for a registered interface, which sets its message style and
// SOAP action; each operation call writes a document/literal envelope from the
// registrations and the arguments, posts it, and reads the reply into a new
// contract object. Faults raise ERemotableException with the fault's code and
// text; transport failures and HTTP errors ESOAPHTTPException; replies that do
// not fit the registrations ESOAPDomConvertError. Every message starts with
// "Interface.Operation: ".
#include "HttpTransport.h"
#include "InvokeRegistry.h"

#include <functional>
#include <pugixml.hpp>

// One argument of an operation call; the call only reads what it points to.
struct TSOAPArg {
  QVariant Scalar;
  const TRemotable *Contract = nullptr;
  const TXSDecimal *Decimal = nullptr;
  const TXSDateTime *DateTime = nullptr;
  std::vector<const TRemotable *> Items;
  QVariantList ScalarItems;

  static TSOAPArg Of(const QVariant &scalar) { TSOAPArg a; a.Scalar = scalar; return a; }
  static TSOAPArg Of(const QString &value) { return Of(QVariant(value)); }
  static TSOAPArg Of(int value) { return Of(QVariant(value)); }
  static TSOAPArg Of(qint64 value) { return Of(QVariant(value)); }
  static TSOAPArg Of(bool value) { return Of(QVariant(value)); }
  static TSOAPArg Of(double value) { return Of(QVariant(value)); }
  static TSOAPArg Of(const QByteArray &value) { return Of(QVariant(value)); }
  static TSOAPArg Of(const TRemotable *contract) { TSOAPArg a; a.Contract = contract; return a; }
  static TSOAPArg Of(const TXSDecimal *decimal) { TSOAPArg a; a.Decimal = decimal; return a; }
  static TSOAPArg Of(const TXSDateTime *dateTime) { TSOAPArg a; a.DateTime = dateTime; return a; }
  static TSOAPArg OfScalarItems(const QVariantList &items) { TSOAPArg a; a.ScalarItems = items; return a; }
  template <class T> static TSOAPArg OfItems(const std::vector<T *> &items) {
    TSOAPArg a;
    for (T *item : items) a.Items.push_back(item);
    return a;
  }
  static TSOAPArg OfField(const TFieldValue &field);
};

class ESOAPError : public std::runtime_error {
public:
  explicit ESOAPError(const QString &message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};

// A SOAP fault reply.
class ERemotableException : public ESOAPError {
public:
  ERemotableException(const QString &where, const QString &faultCode, const QString &faultString,
                      const QString &faultDetail);
  const QString &FaultCode() const { return faultCode; }
  const QString &FaultString() const { return faultString; }
  const QString &FaultDetail() const { return faultDetail; }

private:
  QString faultCode, faultString, faultDetail;
};

// No connection, a time-out, a refused certificate, or an HTTP error status.
class ESOAPHTTPException : public ESOAPError {
public:
  ESOAPHTTPException(const QString &message, int statusCode = 0) : ESOAPError(message), statusCode(statusCode) {}
  int StatusCode() const { return statusCode; }

private:
  int statusCode;
};

// A request that cannot be written or a reply that does not fit the registrations.
class ESOAPDomConvertError : public ESOAPError { using ESOAPError::ESOAPError; };

// A header the caller adds to every request of a proxy.
class TSOAPHeader {
public:
  virtual ~TSOAPHeader() = default;
  // Appends the header's content to the envelope's Header element.
  virtual void ObjectToSOAP(pugi::xml_node header) const = 0;
};

struct TSOAPConverterOptions {
  bool soDocument = false;
  bool soLiteralParams = false;
  bool soSOAP12 = false;
};

// The proxy's HTTP transport.
struct THTTPReqResp {
  QString SoapAction;  // pattern with "%operationName%"
  bool UseSOAP12 = false;
  int ConnectTimeout = 30000;  // milliseconds
  int ReceiveTimeout = 60000;  // milliseconds, for the whole exchange
  qint64 MaxReplySize = kDefaultMaxReplySize;  // bytes
  TIdSSLOptions SSLOptions;
  QString UserName;
  QString Password;
};

class THTTPRIO {
public:
  // A proxy without owner: it lives as long as some interface obtained from it.
  static std::shared_ptr<THTTPRIO> Create() { return std::make_shared<THTTPRIO>(); }

  QString URL;
  QString WSDLLocation;
  QString Service;
  QString Port;
  TSOAPConverterOptions ConverterOptions;
  THTTPReqResp HTTPWebNode;
  std::vector<std::shared_ptr<TSOAPHeader>> SOAPHeaders;
  // See and may change the request text before it is posted.
  std::function<void(const QString &methodName, QByteArray &soapRequest)> OnBeforeExecute;
  // See the reply text as it came.
  std::function<void(const QString &methodName, QByteArray &soapResponse)> OnAfterExecute;

  // Binds the proxy to a registered interface and takes its style and SOAP
  // action; raises EInterfaceNotRegistered for an unknown identifier.
  const TInterfaceDef &QueryInterface(const QString &guid);
  const TInterfaceDef *Interface() const { return bound; }

  // Calls an operation of the bound interface; the caller owns the result.
  std::unique_ptr<TRemotable> Invoke(const QString &operationName, const std::vector<TSOAPArg> &args);
  // Calls an operation whose result is a plain value (rpc style).
  QVariant InvokeScalar(const QString &operationName, const std::vector<TSOAPArg> &args);
  // Calls an rpc operation whose result is an array of the operation's result contract;
  // the items come inline (no multi-reference), their members qualified or not.
  std::vector<std::unique_ptr<TRemotable>> InvokeList(const QString &operationName, const std::vector<TSOAPArg> &args);

private:
  // Posts the request of an operation and hands the reply to read; an error status
  // raises the fault that read finds, else a transport error.
  void Exchange(const QString &operationName, const std::vector<TSOAPArg> &args,
                const std::function<void(const TOperationDef &, const QByteArray &)> &read);
  const TInterfaceDef *bound = nullptr;
  THttpTransport transport{true};
};

// Message writing and reading, shared by the client and by fake services.
QByteArray WriteSOAPRequest(const TInterfaceDef &iface, const TOperationDef &op, const std::vector<TSOAPArg> &args,
                            const std::vector<std::shared_ptr<TSOAPHeader>> &headers, bool soap12 = false);
std::unique_ptr<TRemotable> ReadSOAPResponse(const TInterfaceDef &iface, const TOperationDef &op,
                                             const QByteArray &reply, bool soap12 = false);
// The value of an rpc reply (the first accessor of the response element); null when nil.
QVariant ReadSOAPScalarResponse(const TInterfaceDef &iface, const TOperationDef &op, const QByteArray &reply,
                                bool soap12 = false);
// The items of an rpc array reply (InvokeList); an empty array gives none.
std::vector<std::unique_ptr<TRemotable>> ReadSOAPListResponse(const TInterfaceDef &iface, const TOperationDef &op,
                                                              const QByteArray &reply, bool soap12 = false);
// A UTF-8 message in the interface's character set: an ISO-8859-1 message says so in its
// declaration and carries other characters as character references.
QByteArray EncodeSOAPMessage(const QByteArray &utf8Message, const QString &charset);
// The character set of an interface's messages.
QString SOAPCharset(const TInterfaceDef &iface);
// A reply envelope holding the result of an operation (nil when result is null), SOAP 1.1
// or 1.2 as the request came.
QByteArray WriteSOAPResponse(const TInterfaceDef &iface, const TOperationDef &op, const TRemotable *result,
                             bool soap12 = false);
QByteArray WriteSOAPFault(const QString &faultCode, const QString &faultString, bool soap12 = false);
