/*
 * Makes one SOAP call per envioXML, converting Latin-1 texts on the way in and out, under the
 * process-wide time-outs that SafeTraceTimeouts last set.
 */
#include "DLLSafeTrace.h"

#include "InvokeRegistry.h"
#include "SOAPHTTPClient.h"

#include <stdexcept>

namespace {

int conexao = 30000, leitura = 60000;

QString Texto(const char *narrow) { return narrow ? QString::fromLatin1(narrow) : QString(); }

}  // namespace

// Each value is judged alone: (0, 5000) keeps the connect limit and sets the other to 5 seconds.
void SafeTraceTimeouts(int ConnectTimeout, int ReadTimeout) {
  if (ConnectTimeout > 0) conexao = ConnectTimeout;
  if (ReadTimeout > 0) leitura = ReadTimeout;
}

const char *envioXML(const char *Endereco, const char *Documento, const char *Usuario, const char *Senha) {
  // Owns the bytes behind the returned pointer; one buffer per thread keeps threads from
  // overwriting each other's reply.
  thread_local QByteArray resposta;
  const TInterfaceDef *leitor = InvRegistry().InterfaceByName("LeitorCarnesWS");
  if (!leitor) throw std::runtime_error("O serviço LeitorCarnesWS não está registrado");
  auto rio = THTTPRIO::Create();
  rio->URL = Texto(Endereco);
  rio->HTTPWebNode.ConnectTimeout = conexao;
  rio->HTTPWebNode.ReceiveTimeout = leitura;
  rio->QueryInterface(leitor->Guid);
  // The arguments carry no names here, so their order must match the operation's registered
  // parameters.
  const QVariant resultado = rio->InvokeScalar(
      "xml", {TSOAPArg::Of(Texto(Documento)), TSOAPArg::Of(Texto(Usuario)), TSOAPArg::Of(Texto(Senha))});
  if (!resultado.isValid() || resultado.isNull()) throw std::runtime_error("LeitorCarnesWS.xml: a resposta não trouxe resultado");
  resposta = resultado.toString().toLatin1();
  return resposta.constData();
}
