#pragma once
// A payable title opened for change from the engine's list, its detail on one page: the
// tests of the detail's pages work there, then the detail closes.
#include "TelaFixture.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"

#include <QTemporaryDir>

#include <functional>

class TitulosPagarDetalheFixture : public TelaFixture {
protected:
  void TearDown() override {
    if (lista) lista->Free();
    lista = nullptr;
    TelaFixture::TearDown();
  }
  // The page is shown as the clerk shows it (its change event runs).
  void NaPagina(double titulo, TTabSheet *TF_Titulo_Pagar_Detalhe::*pagina,
                const std::function<void(TF_Titulo_Pagar_Detalhe &)> &Faz) {
    if (!lista) {
      lista = CreateForm<TF_Titulo_Pagar>(Application);
      F_Titulo_Pagar = lista;
    }
    lista->AbreTitulo(0, titulo);
    dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&](TForm &form) {
      auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(form);
      d.PageControl1->SetActivePage(d.*pagina);
      d.PageControl1Change(d.PageControl1);
      Faz(d);
      d.Close();
    });
    Clica(lista->B_Altera);
  }

  TF_Titulo_Pagar *lista = nullptr;
};

// The same, with the user's temporary folder (where attachments open) a folder of the test's.
class TitulosPagarArquivosFixture : public TitulosPagarDetalheFixture {
protected:
  void SetUp() override {
    TitulosPagarDetalheFixture::SetUp();
    qputenv("KOVRA_TEMP_DIR", temporaria.path().toUtf8());
  }
  void TearDown() override {
    qunsetenv("KOVRA_TEMP_DIR");
    TitulosPagarDetalheFixture::TearDown();
  }
  QTemporaryDir temporaria;
};
