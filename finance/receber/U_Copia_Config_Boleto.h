#pragma once
// Copies one barcode type of a bank, with all its fields, to another bank (or to the same
// one), as a new type that is nobody's default.
#include "C_Filter.h"

#include <Mask.h>
#include <StdCtrls.h>

class TF_Copia_Config_Boleto : public TFilter {
public:
  explicit TF_Copia_Config_Boleto(TComponent *AOwner);

  TLabel *lbBancoOrigem, *lbTipoCodBar, *lbNomeBancoDestino;
  TNumEdit *edtBanco;
  TSpeedButton *b_banco;
  double codigoBancoOrigem = 0;
  double idTipoCodBarOrigem = 0;

  void b_bancoClick(TComponent *Sender);
  void edtBancoExit(TComponent *Sender);
  void B_OKClick(TComponent *Sender) override;
};
