#pragma once
// The load-list detail opened from the invoicing screen's closing action on a load list
// of today or the next two days.
#include "FaturamentoFixture.h"
#include "U_Faturamento_Detalhe_Romaneio.h"
#include "U_KOVRA.h"

class DetalheRomaneioFixture : public FaturamentoFixture {
protected:
  using Passo = std::function<void(TF_Faturamento_Detalhe_Romaneio &)>;
  static QString Dia(int dias) { return CurrentDate().addDays(dias).toString("dd/MM/yyyy"); }
  // Lists the load lists of today to two days ahead, ticks one and opens its detail, where
  // the step drives the form; the form closes by its exit button, unsaved, unless the step
  // closed it. A company other than 0 is chosen in the screen's company selector first.
  void Abre(double romaneio, const Passo &passo, int empresa = 0) {
    TF_Faturamento &f = F_Faturamento ? *F_Faturamento : Tela();
    if (empresa != 0) {
      f.combo_empresas->SetKeyValue(empresa);
      f.combo_empresasCloseUp(&f);
    }
    f.ComboPeriodo->SetItemIndex(6);
    f.DataInicial->SetText(Dia(0));
    f.DataFinal->SetText(Dia(2));
    TodasSituacoes();
    Clica(f.B_Localiza);
    Marca(romaneio);
    dialogs.OnModal("F_Faturamento_Detalhe_Romaneio", [this, passo](TForm &form) {
      auto &d = static_cast<TF_Faturamento_Detalhe_Romaneio &>(form);
      passo(d);
      if (d.ModalResult() != mrNone) return;
      // The tick of the invoicing screen's row is a pending change of its own.
      if (d.DadosAlterados()) dialogs.Answer(mrNo, "Dados alterados");
      d.SetModalResult(mrCancel);
    });
    Clica(f.b_fechamento);
  }
};
