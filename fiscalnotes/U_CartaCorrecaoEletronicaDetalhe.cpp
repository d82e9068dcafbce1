/*
 * Builds the letter form and drives one send from it. The OK handler checks the text, passes this
 * form to the screen held in Tela, then reads back that screen's status code and e-mail flag to
 * choose the message and decide whether to close. Tela has to be set before the button is used.
 * The same form can serve either kind of letter screen, since it works only through their common
 * base class.
 */
#include "U_CartaCorrecaoEletronicaDetalhe.h"

#include "U_CartaCorrecaoEletronica.h"
#include "Recusa.h"

#include <Dialogs.h>

TF_CartaCorrecaoEletronicaDetalhe *F_CartaCorrecaoEletronicaDetalhe = nullptr;

TF_CartaCorrecaoEletronicaDetalhe::TF_CartaCorrecaoEletronicaDetalhe(TComponent *AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_CartaCorrecaoEletronicaDetalhe");
  SetCaption("Carta de Correcao Eletrônica Detalhe");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  B_Grava->SetCaption("&OK");
  // Everything below hangs from the toolbar's bottom edge. The log ends at topo + 364, so the
  // client height of topo + 372 leaves an 8-pixel margin.
  const int topo = Panel_ToolBar->Top() + Panel_ToolBar->Height() + 6;
  lblTextoCorrecao = CreateControl<TLabel>(this, this, "lblTextoCorrecao");
  lblTextoCorrecao->SetCaption("Texto da Correção");
  lblTextoCorrecao->SetBounds(8, topo, 200, 16);
  cxMemoTextoCorrecao = CreateControl<TMemo>(this, this, "cxMemoTextoCorrecao");
  cxMemoTextoCorrecao->SetBounds(8, topo + 18, 624, 150);
  cxMemoTextoCorrecao->SetScrollBars(ssVertical);
  lblProgresso = CreateControl<TLabel>(this, this, "lblProgresso");
  lblProgresso->SetCaption("Progresso da Operação");
  lblProgresso->SetBounds(8, topo + 176, 200, 16);
  logProgresso = CreateControl<TRichEdit>(this, this, "logProgresso");
  logProgresso->SetBounds(8, topo + 194, 624, 170);
  logProgresso->SetReadOnly(true);
  logProgresso->SetScrollBars(ssVertical);
  FirstTabField = cxMemoTextoCorrecao;
  SetClientWidth(640);
  SetClientHeight(topo + 372);
}

void TF_CartaCorrecaoEletronicaDetalhe::B_GravaClick(TComponent *) {
  // The letter goes through the screen that opened the form, whatever MENSAGEIRO says now.
  TCartaCorrecaoEletronica *tela = Tela;
  // With no screen attached there is nothing to send through, so the click does nothing.
  if (!tela) return;
  // The authority refuses a correction under 15 characters as it goes out (cleaned and
  // trimmed): say so here, before anything is asked or stored.
  if (TCartaCorrecaoEletronica::removeCaracteresEnter(cxMemoTextoCorrecao->Text()).trimmed().size() < 15)
    Recusa("O campo \"" + lblTextoCorrecao->Caption() + "\" deve conter mais de 15 caracteres!", mtWarning,
           cxMemoTextoCorrecao);
  tela->enviarCCE(this);
  // Any other status leaves the form open and shows nothing from here.
  if (tela->getcStat() != "135") return;
  // A failed e-mail does not undo the letter: only the message changes, and the form closes in
  // both cases.
  if (tela->getcStatusEmail())
    MessageDlg("Carta de Correção enviada com sucesso! ", mtInformation, {mbOK});
  else
    MessageDlg("Carta de Correção enviada com sucesso! \rATENÇÃO: Ocorreu um erro de envio de e-mail do xml ao "
               "destinatário. Por favor execute o reenvio de e-mail manualmente na tela anterior.",
               mtWarning, {mbOK});
  Close();
}

// Switches the exit button together with OK and the memo, so a disabled form cannot be left
// through its toolbar.
void TF_CartaCorrecaoEletronicaDetalhe::habilitarControles(bool habilitar) {
  B_Grava->SetEnabled(habilitar);
  B_Sair->SetEnabled(habilitar);
  cxMemoTextoCorrecao->SetEnabled(habilitar);
}

void TF_CartaCorrecaoEletronicaDetalhe::limparFormulario() {
  cxMemoTextoCorrecao->Clear();
  logProgresso->Clear();
}
