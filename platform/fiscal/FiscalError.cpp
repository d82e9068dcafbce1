/*
 * Turns an exception into display text by trying the fiscal type, then the network type, then
 * what().
 */
#include "FiscalError.h"

#include "HttpTransport.h"

QString TextoDaFalha(const std::exception &E) {
  if (const auto *fiscal = dynamic_cast<const EspdFiscalError *>(&E)) return fiscal->Descricao();
  if (const auto *rede = dynamic_cast<const EIdException *>(&E)) return rede->Descricao();
  return QString::fromUtf8(E.what());
}
