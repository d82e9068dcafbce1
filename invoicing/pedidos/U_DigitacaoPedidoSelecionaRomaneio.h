#pragma once
// "Selecione o Romaneio": the user who may change orders picks an existing load list to add
// orders to. The load lists offered are those of the creator's teams or regions, without a
// seal and at most 90 days old; the choice goes to the load-list screen.
#include "C_Form5.h"

#include <StdCtrls.h>

// The load lists of the team kind (any other value than "R") or the region kind; with
// ComNumero, only the one of :SEQUENCIAL_ROMANEIO.
QString SQLRomaneiosSelecionaveis(const QString &Filtro, bool ComNumero);

class TF_DigitacaoPedidoSelecionaRomaneio : public TF_Single_Form5 {
public:
  explicit TF_DigitacaoPedidoSelecionaRomaneio(TComponent *AOwner);

  TLabel *Label1;
  TEdit *NumEdit1;
  TSpeedButton *SpeedButton1, *SpeedButton3;

  QString vFiltroDigitacaoPedido = "R";
  bool cancela = false;

  void B_SairClick(TComponent *Sender) override;
  void SpeedButton1Click(TComponent *Sender);
  void SpeedButton3Click(TComponent *Sender);
};

extern TF_DigitacaoPedidoSelecionaRomaneio *F_DigitacaoPedidoSelecionaRomaneio;
