#pragma once
// "Detalhe - Seleção de Pallet": the pallets holding boxes of the item's product that may
// still be reserved; the ticked ones reserved for what the item still lacks.
#include "U_DigitacaoPedidoDetalheReserva.h"

class TF_DigitacaoPedidoDetalheReservaPallet : public TF_DigitacaoPedidoDetalheReserva {
public:
  explicit TF_DigitacaoPedidoDetalheReservaPallet(TF_DigitacaoPedidoDetalheProduto *AOwner);
  void B_GravaClick(TComponent *Sender) override;
};

extern TF_DigitacaoPedidoDetalheReservaPallet *F_DigitacaoPedidoDetalheReservaPallet;
