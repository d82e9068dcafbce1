#pragma once
// The module frame: start, binding to the host's database connection, the opening of
// the module's main screens and the release before unloading. The exports of each
// module (Faturix.cpp, Vendix.cpp) call these.
#include <Forms.h>

#include <functional>

// The fourth lookup of a module, created after the framework's three: how it is created
// into its global, how it is freed (its global cleared first) and whether LibExit frees
// it or leaves it to the application, its owner.
struct TQuartaPesquisa {
  std::function<void()> Cria, Libera;
  bool LiberaNoFim = false;
};

// Frees a module's global object, the global set to nil first.
template <class T>
void Libera(T *&global) {
  T *objeto = global;
  global = nullptr;
  if (objeto) objeto->Free();
}

template <class T>
TQuartaPesquisa QuartaPesquisa(T *&Global, bool LiberaNoFim) {
  return {[&Global] { Application->CreateForm(Global); },
          [&Global] { Libera(Global); },
          LiberaNoFim};
}
// Faturix's: TF_PesquisaGlobal5Report, left to the application at LibExit.
TQuartaPesquisa PesquisaGlobal5Report();

// Module start: the shared forms (the three lookups, the module's fourth, the error form)
// and the data module, owned by the application, and the run time's short date format.
// LibExit frees them in that order. Runs once; a shared library's own initialisers
// run before those of the static libraries linked into it, so the exports start the
// module on the host's first call rather than at load. A start that fails is undone
// and its exception travels on; the module counts as started only once it completed,
// so the next call starts it again.
void IniciaBiblioteca(const TQuartaPesquisa &Quarta = PesquisaGlobal5Report());
bool BibliotecaIniciada();

// DBSync's work: binds Database1 to the host's connection, takes over the host's
// connection parameters from its session rows and sets the language. The look of the
// screens (style, palette, font) is set by the first call only: they are the host's.
void SincronizaBanco(void *Handle);

// LibExit's work: frees the shared forms and the data module, clearing each global before
// its object goes.
void FinalizaBiblioteca();

// Shows a main form of the module. Modal, the form is shown only when the server's
// clock and the local one are at most three hours apart; either way it is freed
// afterwards. Modeless, it is shown and lives on. When the server's clock cannot be
// read the form is freed unshown and the failure travels on.
void ExibeFormulario(TForm *Formulario, bool Modal);

// The same for a form held in a module global, which the form may use while it is
// shown and which is cleared once the form is freed.
template <class T>
void ExibeFormulario(T *&Formulario, bool Modal) {
  try {
    ExibeFormulario(static_cast<TForm *>(Formulario), Modal);
  } catch (...) {
    Formulario = nullptr;
    throw;
  }
  if (Modal) Formulario = nullptr;
}
