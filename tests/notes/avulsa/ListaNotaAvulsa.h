#pragma once
// The stand-alone note list ("Nota Fiscal de Saída Manual") shown over a screen fixture, for
// the session's company; nothing may have reached the application's exception handler when
// it goes, and its form variable goes with it.
#include "U_Nota_Avulsa.h"

#include <gtest/gtest.h>

template <class Base>
class ListaNotaAvulsaSobre : public Base {
protected:
  void SetUp() override {
    Base::SetUp();
    F_Nota_Avulsa = CreateForm<TF_Nota_Avulsa>(Application);
    lista = F_Nota_Avulsa;
    lista->OnShow(lista);
  }
  void TearDown() override {
    EXPECT_TRUE(this->falhas.isEmpty()) << this->falhas.join("\n").toStdString();
    delete lista;
    EXPECT_EQ(F_Nota_Avulsa, nullptr);
    Base::TearDown();
  }
  TF_Nota_Avulsa *lista = nullptr;
};
