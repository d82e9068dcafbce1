/*
 * Builds a small receipt dialog on the base print form, hiding its export and send buttons and
 * adding two boxes ticked at the start. Both print buttons go through confirma and differ just in
 * the preview flag.
 */
#include "U_eDoc_Impressao_Comprovantes.h"

#include "Dialogs.h"

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(TComponent *AOwner) : TF_Print_Form5(AOwner) {
  SetName("F_eDoc_Impressao_Comprovantes");
  SetCaption("Impressão Comprovantes");
  SetClientWidth(300);
  SetClientHeight(150);
  B_Visualiza->SetCaption("&Visualiza");
  B_Imprime->SetCaption("Im&prime");
  for (TSpeedButton *b : {B_Exportar, B_Envia}) b->SetVisible(false);
  const auto caixa = [this](const QString &nome, const QString &texto, int y) {
    auto *c = CreateControl<TCheckBox>(this, this, nome);
    c->SetCaption(texto);
    c->SetBounds(24, y, 250, 20);
    c->SetChecked(true);
    return c;
  };
  cbxComprovanteEntrega = caixa("cbxComprovanteEntrega", "Comprovante de Entrega", 80);
  cbxRelacaoCanhotos = caixa("cbxRelacaoCanhotos", "Relação de Canhotos", 108);
}

// Clears the answer of an earlier showing, so a reused form does not start with an old mrOk or
// preview flag. The boxes keep what the clerk last ticked.
void TF_eDoc_Impressao_Comprovantes::FormShow(TComponent *Sender) {
  TF_Print_Form5::FormShow(Sender);
  SetModalResult(mrNone);
  vVisualiza = false;
}

// With both boxes empty it returns before setting the modal result, so the dialog stays open for
// another choice.
void TF_eDoc_Impressao_Comprovantes::confirma(bool visualiza) {
  if (!cbxComprovanteEntrega->Checked() && !cbxRelacaoCanhotos->Checked()) {
    MessageDlg("Não foi selecionado uma opção para impressão!", mtWarning, {mbOK}, 0);
    return;
  }
  vVisualiza = visualiza;
  SetModalResult(mrOk);
}

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(TComponent *) { confirma(true); }

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(TComponent *) { confirma(false); }

void TF_eDoc_Impressao_Comprovantes::B_SairClick(TComponent *) { SetModalResult(mrCancel); }
