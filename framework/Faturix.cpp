// Exports of the invoicing module's frame; each subsystem exports its own entry points.
#include "Biblioteca.h"
#include "ModuleExport.h"

KOVRA_EXPORT void DBSync(void *, void *handle, void *) {
  IniciaBiblioteca();
  SincronizaBanco(handle);
}

KOVRA_EXPORT void LibExit() { FinalizaBiblioteca(); }
