#pragma once
// "Detalhe - Seleção de Caixas": the boxes of the item's product that may still be
// reserved, the ticked ones reserved for the item.
#include "U_DigitacaoPedidoDetalheReserva.h"

// The boxes of product :SEQUENCIAL_PRODUTO free for sale, as the derived table T.
QString SQLCaixasDisponiveis();

class TF_DigitacaoPedidoDetalheReservaCaixa : public TF_DigitacaoPedidoDetalheReserva {
public:
  explicit TF_DigitacaoPedidoDetalheReservaCaixa(TF_DigitacaoPedidoDetalheProduto *AOwner);
  void B_GravaClick(TComponent *Sender) override;
};

extern TF_DigitacaoPedidoDetalheReservaCaixa *F_DigitacaoPedidoDetalheReservaCaixa;
