#pragma once
// The host's own copy of the framework (the print contracts and the returns screen run on it),
// started and bound to the session's connection for the while of one use. A framework that a
// use still going on started is only bound again, and left started.
#include "Biblioteca.h"
#include "HostSession.h"
#include "U_Datamodule_Library.h"

class FrameworkDaSessao {
public:
  explicit FrameworkDaSessao(HostSession &session) : iniciou(!BibliotecaIniciada()) {
    if (iniciou) IniciaBiblioteca();
    DataModule_Library->Database1->SetHandle(session.Connection().Handle());
  }
  ~FrameworkDaSessao() {
    if (iniciou) FinalizaBiblioteca();
  }
  FrameworkDaSessao(const FrameworkDaSessao &) = delete;
  FrameworkDaSessao &operator=(const FrameworkDaSessao &) = delete;

private:
  bool iniciou;
};
