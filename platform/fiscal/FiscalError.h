#pragma once
// Every failure of the fiscal components is one exception whose text is a class
// name, a blank and the message, the shape in which the callers' reply checks
// raise what a component reports, so each caller shows it as it stands. Texts
// name the operation, the file or the address, never a password or a token.
#include "SysUtils.h"

#include <QString>

class EspdFiscalError : public Exception {
public:
  EspdFiscalError(const QString &ClassName, const QString &Msg)
      : Exception(ClassName + " " + Msg), className(ClassName) {}
  const QString &ClassName() const { return className; }
  // What is wrong as the clerk reads it, in Portuguese: the message without the class and
  // the component's member that raised it ("TspdNFe.ConverterLoteParaXml: ").
  QString Descricao() const {
    const QString texto = Message().mid(ClassName().size() + 1);
    const qsizetype membro = texto.indexOf(": ");
    return texto.startsWith("Tspd") && membro > 0 && !texto.left(membro).contains(' ') ? texto.mid(membro + 2) : texto;
  }

private:
  QString className;
};

// The text of a failure as a send's log shows it: a fiscal component's without its names,
// the network's in Portuguese (the socket layer's own text is English).
QString TextoDaFalha(const std::exception &E);

// TX2 text that cannot become the document: unknown field, missing field, open group.
class EspdTx2Error : public EspdFiscalError {
public:
  explicit EspdTx2Error(const QString &Msg) : EspdFiscalError("EspdTx2Error", Msg) {}
};
// The document does not follow its published schema, or its access key disagrees.
class EspdSchemaError : public EspdFiscalError {
public:
  explicit EspdSchemaError(const QString &Msg) : EspdFiscalError("EspdSchemaError", Msg) {}
};
// The document breaks a rule of the tax authorities that its schema cannot state
// (DocumentRules.h): the message names the element, its TX2 field, the value and the rule.
class EspdRuleError : public EspdFiscalError {
public:
  explicit EspdRuleError(const QString &Msg) : EspdFiscalError("EspdRuleError", Msg) {}
};
// Certificate missing, unreadable, wrong password, expired; signature failures.
class EspdCertificateError : public EspdFiscalError {
public:
  explicit EspdCertificateError(const QString &Msg) : EspdFiscalError("EspdCertificateError", Msg) {}
};
// The tax authority could not be reached or answered something that is no reply.
class EspdTransportError : public EspdFiscalError {
public:
  explicit EspdTransportError(const QString &Msg) : EspdFiscalError("EspdTransportError", Msg) {}
};
// No connection to the authority could be made at all: nothing of the request reached it.
class EspdUnreachableError : public EspdTransportError {
public:
  explicit EspdUnreachableError(const QString &Msg) : EspdTransportError(Msg) {}
};
// Settings that cannot be used, and members this engine does not offer yet.
class EspdConfigError : public EspdFiscalError {
public:
  explicit EspdConfigError(const QString &Msg) : EspdFiscalError("EspdConfigError", Msg) {}
};
