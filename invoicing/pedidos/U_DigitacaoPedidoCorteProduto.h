#pragma once
// "Cortar Produto do Pedido": lowers the current item's quantity by what the plant cannot
// supply and remembers the cut on the item with its date, user and justification.
#include "C_Form5.h"

#include <DBCtrls.h>
#include <StdCtrls.h>
#include <Mask.h>

class TF_DigitacaoPedidoDetalhe;

class TF_DigitacaoPedidoCorteProduto : public TF_Single_Form5 {
public:
  explicit TF_DigitacaoPedidoCorteProduto(TF_DigitacaoPedidoDetalhe *AOwner);

  TF_DigitacaoPedidoDetalhe *Detalhe;
  TDBEdit *edtCodigoProduto, *edtNome, *edtQuantidade, *edtValorUnitario, *edtQuantidadeOriginal, *edtQuantidadeCorte;
  TNumEdit *nedtQtdeCortar;
  TMemo *mmJustificativa;
  TSpeedButton *btnCortarProduto;

  void FormShow(TComponent *Sender) override;
  void btnCortarProdutoClick(TComponent *Sender);
  void FormKeyUp(TComponent *Sender, int &Key, TShiftState Shift);
};

extern TF_DigitacaoPedidoCorteProduto *F_DigitacaoPedidoCorteProduto;
