#pragma once
// The session of a layout's bench: the clerk's connection with the company's session
// (BenchHost.h), the library on it, and key list 0, which is private to the session, filled
// on that connection with the keys the layout prints.
#include "BenchHost.h"
#include "Biblioteca.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"

#include <QList>

inline PGconn *AbreSessaoDaBancada(const TestDatabase &Base, int Empresa, const QList<double> &Chaves) {
  PGconn *host = ConectaComoHostBench(Base, Empresa);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  LimpaClausulaIn(0);
  InsereClausulaInNumeros(0, Chaves);
  return host;
}
