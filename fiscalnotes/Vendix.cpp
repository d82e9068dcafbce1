// Exports of the fiscal-notes module. Its fourth lookup is TF_PesquisaGlobalXE, which
// LibExit frees with the other shared objects. The DevExpress library's own start and
// dxFinalize have no counterpart here: the platform's grids keep no library-wide state.
#include "Biblioteca.h"
#include "C_PesquisaGlobalXE.h"
#include "ModuleExport.h"
#include "U_NotasFiscais.h"

KOVRA_EXPORT void DBSync(void *, void *handle, void *) {
  IniciaBiblioteca(QuartaPesquisa(F_PesquisaGlobalXE, true));
  SincronizaBanco(handle);
}

// A browser left open (modeless) goes first, while the connection of its queries is there.
KOVRA_EXPORT void LibExit() {
  Libera(F_NotasFiscais);
  FinalizaBiblioteca();
}

KOVRA_EXPORT void Ex_F_NotasFiscais(void *, unsigned char Modal) {
  Application->CreateForm(F_NotasFiscais);
  ExibeFormulario(F_NotasFiscais, Modal != 0);
}
