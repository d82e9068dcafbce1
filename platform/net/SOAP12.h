#pragma once
// SOAP 1.2 messages whose body carries one document element, the way the tax
// authorities' services take them, beside the SOAP 1.1 envelopes of SOAPEnvelope.
#include <QByteArray>
#include <QString>
#include <stdexcept>

class ESOAP12Error : public std::runtime_error {
public:
  explicit ESOAP12Error(const QString &message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};
// The reply is a SOAP 1.2 fault.
class ESOAP12Fault : public ESOAP12Error {
public:
  ESOAP12Fault(const QString &code, const QString &reason)
      : ESOAP12Error("SOAP fault " + code + ": " + reason), code(code), reason(reason) {}
  const QString &Code() const { return code; }
  const QString &Reason() const { return reason; }

private:
  QString code, reason;
};

// The envelope around one body element (given as XML text, written as it stands).
QByteArray SOAP12Envelope(const QByteArray &bodyElement);
// The Content-Type of a SOAP 1.2 request with its action.
QString SOAP12ContentType(const QString &action);
// The first element inside the Body of a SOAP 1.2 message, as XML text with the
// namespace declarations it inherits. A fault raises ESOAP12Fault with its code
// and reason; a text that is no SOAP 1.2 envelope with a body element raises
// ESOAP12Error.
QByteArray SOAP12BodyElement(const QByteArray &message);
