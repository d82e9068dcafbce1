/*
 * Offers a choice between editing and generating a freight document, and on OK hands the name of
 * the chosen screen to ParaSemSubsistema.
 */
#include "U_Nota_Faturada_CTRC.h"

#include "U_Faturamento.h"

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(TComponent *AOwner) : TFilter(AOwner) {
  SetName("F_Nota_Faturada_CTRC");
  SetCaption("Opções");
  SetBounds(0, 0, 260, 150);
  RadioGroup1 = CreateControl<TRadioGroup>(this, this, "RadioGroup1");
  // The order of these two Add calls fixes the indexes: 0 edits, 1 generates, and B_OKClick tests
  // for 1.
  RadioGroup1->Items()->Add("Editar CTRC");
  RadioGroup1->Items()->Add("Gerar CTRC");
  RadioGroup1->SetItemIndex(0);
  RadioGroup1->SetBounds(12, 44, 230, 70);
}

void TF_Nota_Faturada_CTRC::B_OKClick(TComponent *Sender) {
  TFilter::B_OKClick(Sender);
  if (RadioGroup1->ItemIndex() == 1) ParaSemSubsistema("a geração de fretes (TF_GerarFrete)");
  ParaSemSubsistema("a tela de conhecimentos de frete (TF_Fretes_CTRC)");
}
