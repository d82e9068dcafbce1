#pragma once
// "Carta de Correcao Eletrônica Detalhe": where the clerk types a correction letter and
// follows its send. OK sends it through the letter screen that opened the form (the document
// manager's or the component's); the form closes once the letter is registered.
#include "C_DetailGrid5.h"

#include <ComCtrls.h>
#include <StdCtrls.h>

class TCartaCorrecaoEletronica;

class TF_CartaCorrecaoEletronicaDetalhe : public TF_DetailGrid5 {
public:
  explicit TF_CartaCorrecaoEletronicaDetalhe(TComponent *AOwner);

  TLabel *lblTextoCorrecao, *lblProgresso;
  TMemo *cxMemoTextoCorrecao;
  TRichEdit *logProgresso;
  int vEmpresa = 0;
  // The screen the letter goes through; set by the screen that creates the form.
  TCartaCorrecaoEletronica *Tela = nullptr;

  void B_GravaClick(TComponent *Sender) override;
  void habilitarControles(bool habilitar);
  void limparFormulario();
};

extern TF_CartaCorrecaoEletronicaDetalhe *F_CartaCorrecaoEletronicaDetalhe;
