/*
 * Calls registered SOAP operations over HTTP. QueryInterface has to bind an interface first; each
 * Invoke method then passes Exchange a callback with the reader for its kind of result. Exchange
 * writes and encodes the envelope, posts it, and hands the reply to that callback. Transport
 * failures surface as ESOAPHTTPException, and SOAP faults as ERemotableException.
 */
#include "SOAPHTTPClient.h"

const TInterfaceDef &THTTPRIO::QueryInterface(const QString &guid) {
  const TInterfaceDef *def = InvRegistry().InterfaceByGuid(guid);
  if (!def) throw EInterfaceNotRegistered(QString("Interface %1 is not registered").arg(guid));
  // The registered style wins over whatever the proxy was set to.
  ConverterOptions.soDocument = def->DocumentStyle;
  // Binding switches SOAP 1.2 off in both places, so a caller who wants it must turn it on after
  // QueryInterface.
  ConverterOptions.soLiteralParams = false;
  ConverterOptions.soSOAP12 = false;
  HTTPWebNode.UseSOAP12 = false;
  HTTPWebNode.SoapAction = def->SoapAction;
  // An unknown GUID has thrown before this point, so the earlier binding and its settings survive.
  bound = def;
  return *def;
}

void THTTPRIO::Exchange(const QString &operationName, const std::vector<TSOAPArg> &args,
                        const std::function<void(const TOperationDef &, const QByteArray &)> &read) {
  if (!bound) throw ESOAPDomConvertError(QString("%1: the proxy is bound to no interface").arg(operationName));
  const TOperationDef *op = bound->Operation(operationName);
  const QString where = QString("%1.%2").arg(bound->Name, operationName);
  if (!op) throw ESOAPDomConvertError(where + ": no such operation is registered");
  // Either switch is enough. The Invoke methods use the same expression for reading, and it must
  // stay the same there, or the reply would be checked against the wrong envelope namespace.
  const bool soap12 = ConverterOptions.soSOAP12 || HTTPWebNode.UseSOAP12;
  const QString charset = SOAPCharset(*bound);

  QByteArray request = EncodeSOAPMessage(WriteSOAPRequest(*bound, *op, args, SOAPHeaders, soap12), charset);
  if (OnBeforeExecute) OnBeforeExecute(operationName, request);

  THttpCall call;
  call.Method = "POST";
  call.URL = URL;
  call.Body = request;
  call.HasBody = true;
  call.ConnectTimeout = HTTPWebNode.ConnectTimeout;
  call.ReadTimeout = HTTPWebNode.ReceiveTimeout;
  call.MaxReplySize = HTTPWebNode.MaxReplySize;
  call.SSL = HTTPWebNode.SSLOptions;
  call.Username = HTTPWebNode.UserName;
  call.Password = HTTPWebNode.Password;
  // Works on a copy, so the placeholder remains for the next call: "urn:x#%operationName%" gives
  // "urn:x#Send" for Send.
  const QString action = QString(HTTPWebNode.SoapAction).replace("%operationName%", operationName);
  if (soap12) {
    // SOAP 1.2 carries the action inside Content-Type, whereas 1.1 uses a separate SOAPAction
    // header with the value in quotes.
    call.Headers.append(QPair<QString, QString>{"Content-Type", QString("application/soap+xml; charset=%1; action=\"%2\"").arg(charset, action)});
  } else {
    call.Headers.append(QPair<QString, QString>{"Content-Type", "text/xml; charset=" + charset});
    call.Headers.append(QPair<QString, QString>{"SOAPAction", '"' + action + '"'});
  }
  call.Headers.append(QPair<QString, QString>{"User-Agent", "Borland SOAP 1.2"});

  THttpReply reply;
  try {
    // Thrown inside the try so that it is reported like any other transport failure, with the
    // operation in front.
    if (URL.isEmpty()) throw EIdException("o endereço do serviço não foi configurado");
    reply = transport.Execute(call);
  } catch (const EIdException &error) {
    throw ESOAPHTTPException(where + ": " + error.Descricao());
  }
  if (OnAfterExecute) OnAfterExecute(operationName, reply.Body);
  if (reply.StatusCode >= 300) {
    // A fault travels with status 500; any other error status is a transport failure.
    try {
      // Run only to let a fault escape. Even if the body reads as a normal result, the status
      // error below is still thrown.
      read(*op, reply.Body);
    } catch (const ERemotableException &) {
      throw;
    } catch (const ESOAPError &) {
    }
    throw ESOAPHTTPException(QString("%1: %2").arg(where, reply.StatusLine.isEmpty() ? QString("HTTP %1").arg(reply.StatusCode)
                                                                                   : reply.StatusLine),
                             reply.StatusCode);
  }
  read(*op, reply.Body);
}

std::unique_ptr<TRemotable> THTTPRIO::Invoke(const QString &operationName, const std::vector<TSOAPArg> &args) {
  const bool soap12 = ConverterOptions.soSOAP12 || HTTPWebNode.UseSOAP12;
  std::unique_ptr<TRemotable> result;
  // The callback may dereference bound, because Exchange throws before calling it when nothing is
  // bound.
  Exchange(operationName, args, [&](const TOperationDef &op, const QByteArray &reply) {
    result = ReadSOAPResponse(*bound, op, reply, soap12);
  });
  return result;
}

QVariant THTTPRIO::InvokeScalar(const QString &operationName, const std::vector<TSOAPArg> &args) {
  const bool soap12 = ConverterOptions.soSOAP12 || HTTPWebNode.UseSOAP12;
  QVariant result;
  Exchange(operationName, args, [&](const TOperationDef &op, const QByteArray &reply) {
    // Stays an invalid QVariant when the service answers with nil.
    result = ReadSOAPScalarResponse(*bound, op, reply, soap12);
  });
  return result;
}

std::vector<std::unique_ptr<TRemotable>> THTTPRIO::InvokeList(const QString &operationName,
                                                              const std::vector<TSOAPArg> &args) {
  const bool soap12 = ConverterOptions.soSOAP12 || HTTPWebNode.UseSOAP12;
  std::vector<std::unique_ptr<TRemotable>> result;
  Exchange(operationName, args, [&](const TOperationDef &op, const QByteArray &reply) {
    // A nil list and an empty one both arrive as an empty vector.
    result = ReadSOAPListResponse(*bound, op, reply, soap12);
  });
  return result;
}
