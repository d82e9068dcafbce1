#pragma once
// The traceability provider's library ("DLLSafeTrace.dll"), carried by this platform: its one
// export envioXML hands a document to the provider's reader service and answers the reply.
// The platform's module layer resolves it by name (platform/files Modules.h); no code of the
// provider is ever loaded from a file.
//
// The wire: a SOAP 1.1 call of the registered interface "LeitorCarnesWS", operation "xml",
// with the document as "xml", the user as "codigoEmpresa" and the password as "senha",
// posted to the address; the reply is the operation's result text.
#include <QByteArray>
#include <QString>

// The export's signature: service address, document, user, password as zero-terminated
// narrow texts (ISO-8859-1, the Windows ANSI code page of the original's texts); answers
// the reply in the same encoding, valid until the next call on this thread. Raises
// std::runtime_error, with a text that carries no password, when the service cannot be
// reached, times out, answers an HTTP error or a SOAP fault, when the reply has no result,
// or when "LeitorCarnesWS" is not registered.
using TEnvioXML = const char *(*)(const char *Endereco, const char *Documento, const char *Usuario,
                                  const char *Senha);
const char *envioXML(const char *Endereco, const char *Documento, const char *Usuario, const char *Senha);

// Time-outs of the call in milliseconds (defaults 30000 to connect, 60000 for the whole
// exchange); values below 1 keep the current ones.
void SafeTraceTimeouts(int ConnectTimeout, int ReadTimeout);
