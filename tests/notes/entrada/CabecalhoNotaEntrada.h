#pragma once
// The incoming invoice's header opened for change on a note of the browser, the test's work run
// in it, and the header left without saving more (what the work changed answered No), unless
// the work saved and closed it.
#include <Dialogs.h>
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include <gtest/gtest.h>

#include <functional>

inline void AbreCabecalhoNotaEntrada(TF_Nota_Entrada_Novo &Browser, TScriptedDialogs &Dialogs, double Nota,
                                     const std::function<void(TF_Nota_Entrada_Detalhe_Novo &)> &Trabalha) {
  Browser.Q_Nota_Entrada->Close();
  Browser.Q_Nota_Entrada->Open();
  ASSERT_TRUE(Browser.Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", Nota)) << Nota;
  Dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [&Dialogs, Trabalha](TForm &form) {
    auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
    try {
      Trabalha(f);
    } catch (const std::exception &e) {
      ADD_FAILURE() << "the header raised " << e.what();
    }
    if (f.ModalResult() != mrNone) return;
    if (f.DadosAlterados()) Dialogs.Answer(mrNo, "Dados alterados");
    f.B_Sair->Click();
  });
  Browser.B_Altera->Click();
}
