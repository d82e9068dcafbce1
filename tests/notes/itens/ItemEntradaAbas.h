#pragma once
// The item screen of an incoming invoice opened from its header's "Modifica" (or "Adiciona")
// on a note of the browser, worked in as the clerk works its lower tabs and left as the work
// leaves it.
#include "CabecalhoNotaEntrada.h"
#include "TeclasDoEscriturario.h"
#include "TelaFixture.h"
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include <QTabBar>

#include <functional>

class ItemEntradaAbas : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    browser = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    browser->Q_Nota_Entrada->Open();
  }
  void TearDown() override {
    delete browser;
    TelaFixture::TearDown();
  }
  void Item(double nota, std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo_Tela &)> trabalha, bool novo = false) {
    AbreCabecalhoNotaEntrada(*browser, dialogs, nota, [this, trabalha, novo](TF_Nota_Entrada_Detalhe_Novo &f) {
      dialogs.OnModal("F_Nota_Entrada_Detalhe_Item_Novo", [trabalha](TForm &form) {
        trabalha(static_cast<TF_Nota_Entrada_Detalhe_Item_Novo_Tela &>(form));
      });
      Clica(novo ? f.btnAddItem : f.btnAltItem);
    });
  }
  // A value typed into an edit as the clerk types it: entered, changed, left.
  static void Digita(TDBEdit *e, const QVariant &v) {
    Application->Invoke(e, [e, v] {
      if (e->OnEnter) e->OnEnter(e);
      e->DataSource()->DataSet()->FieldByName(e->DataField())->SetValue(v);
      if (e->OnExit) e->OnExit(e);
    });
  }

  // The clerk's mouse on the tab of that caption.
  static void ClicaAba(TPageControl *p, const QString &titulo) {
    auto *barra = p->Widget()->findChild<QTabBar *>();
    for (int i = 0; i < barra->count(); ++i)
      if (barra->tabText(i) == titulo)
        return QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(i).center());
    ADD_FAILURE() << "no tab " << titulo.toStdString();
  }

  TF_Nota_Entrada_Novo *browser = nullptr;
};
