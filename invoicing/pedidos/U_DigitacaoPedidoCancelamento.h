#pragma once
// "Motivo Cancelamento Pedido": the last step of an order's cancellation. The clerk
// chooses the reason; an order paid through a card payment link has its card transaction
// voided and its link removed first, then the order is cancelled. A card step already
// done (a voided transaction, a removed link) is not asked again when the clerk retries.
#include "C_Form5.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_DigitacaoPedidoCancelamento : public TF_Single_Form5 {
public:
  explicit TF_DigitacaoPedidoCancelamento(TComponent *AOwner);

  TLabel *lblMotivo;
  TDBLookupComboBox *cmbMotivo;
  TSpeedButton *btnConfirmar;
  TQuery *Q_Motivo, *Q_Pedido;
  TDataSource *DS_Motivo;

  double pedido = 0;

  void FormShow(TComponent *Sender) override;
  void btnConfirmarClick(TComponent *Sender);
  // Undoes the order's card payment; true when the order may be cancelled.
  bool cancelaPagamentoCartao(const QString &Pedido);
};

extern TF_DigitacaoPedidoCancelamento *F_DigitacaoPedidoCancelamento;
