#pragma once
// "Detalhe Itens Exportação": one incoming note an order item exports, with its export
// registration number and the quantity, typed over the item screen's export rows.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>

class TF_DigitacaoPedidoDetalheProduto;

// The incoming notes bought for export (CFOP 1501, 2501) of the item's product
// (:SEQUENCIAL_PRODUTO) that still have a balance and are not yet tied to item :ITEM.
QString SQLNotasExportacao();

class TF_DigitacaoPedidoDetalheProdutoExportacao : public TF_DetailGrid5 {
public:
  explicit TF_DigitacaoPedidoDetalheProdutoExportacao(TF_DigitacaoPedidoDetalheProduto *AOwner);
  TF_DigitacaoPedidoDetalheProduto *Produto;
  TDBEdit *DBEditRE, *DBEditnota, *DBEditqtd;
  TSpeedButton *btnNE;
  TDBText *DBTextnfe, *DBTextSerie, *DBTextDataEntrada, *DBTextForn;

  void btnNEClick(TComponent *Sender);
  void DBEditnotaExit(TComponent *Sender);
};

extern TF_DigitacaoPedidoDetalheProdutoExportacao *F_DigitacaoPedidoDetalheProdutoExportacao;
