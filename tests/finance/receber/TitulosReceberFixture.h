#pragma once
// The receivables list and its editor on a test database with the demo titles
// 36000-36249 (due dates counted from the day the template was loaded).
#include "TelaFixture.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"

#include <SysUtils.h>

class TitulosReceberFixture : public TelaFixture {
protected:
  void TearDown() override {
    if (lista) lista->Free();
    lista = nullptr;
    TelaFixture::TearDown();
  }
  TF_Titulo_Receber_Novo &Lista() {
    lista = CreateForm<TF_Titulo_Receber_Novo>(Application);
    lista->Show();
    return *lista;
  }
  // The search of the demo titles: numbers beginning with 3600 (36001-36009), or another text.
  QStringList Pesquisa(bool abertos, bool liquidados, bool vencidos, const QString &campo = "Numero Titulo",
                       const QString &texto = "3600", const QString &operador = "Iniciado", int caixa = 0) {
    TF_Titulo_Receber_Novo &l = *lista;
    l.ComboBox1->SetItemIndex(l.ComboBox1->Items()->IndexOf(campo));
    l.ComboBox1Change(l.ComboBox1);
    l.ComboBox2->SetItemIndex(l.ComboBox2->Items()->IndexOf(operador));
    l.RadioGroup_Caixa->SetItemIndex(caixa);
    l.Word_Search->SetText(texto);
    l.CheckBox1->SetChecked(true);
    l.CheckBox2->SetChecked(liquidados);
    l.CheckBox3->SetChecked(vencidos);
    l.CheckBox1->SetChecked(abertos);
    Clica(l.B_Pesquisa);
    if (!l.Q_Titulo_Receber->Active()) return {};
    QStringList chaves = Coluna(l.Q_Titulo_Receber, "CHAVE");
    chaves.sort();
    return chaves;
  }
  // The editor shown on the list's row by the list's own button, driven by a step.
  void NoEditor(TSpeedButton *botao, const std::function<void(TF_Titulo_Receber_Novo_Detalhe &)> &passo) {
    dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe", [&](TForm &form) {
      auto &d = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(form);
      passo(d);
      if (d.ModalResult() == mrNone) {
        if (d.MainTable->State() != dsBrowse) d.MainTable->Cancel();
        d.Close();
      }
    });
    Clica(botao);
  }
  // The list on one title, as the settlement screen opens it.
  void UmTitulo(double chave) {
    TQuery *t = lista->Q_Titulo_Receber;
    t->Close();
    t->ParamByName("chave")->SetAsFloat(chave);
    t->Open();
  }
  TField *Campo(const char *nome) { return lista->Q_Titulo_Receber->FieldByName(nome); }

  TF_Titulo_Receber_Novo *lista = nullptr;
};
