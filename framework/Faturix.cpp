// Exports of the invoicing module.
#include "Biblioteca.h"
#include "ModuleExport.h"

KOVRA_EXPORT void DBSync(void *, void *handle, void *) {
  IniciaBiblioteca();
  SincronizaBanco(handle);
}

KOVRA_EXPORT void LibExit() { FinalizaBiblioteca(); }
