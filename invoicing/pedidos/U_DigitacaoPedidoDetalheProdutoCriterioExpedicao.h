#pragma once
// "Detalhes Critério Expedição": one expedition criterion of an order item, a date range or
// a lot with the quantity it covers, typed over the item screen's criteria.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>
#include <ExtCtrls.h>

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao : public TF_DetailGrid5 {
public:
  explicit TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(TF_DigitacaoPedidoDetalheProduto *AOwner);
  TF_DigitacaoPedidoDetalheProduto *Produto;
  TPanel *pnlData, *pnlNumeroLote, *Panel1;
  TDBDateEdit *ZoruzoDBDateTimeEdit1, *ZoruzoDBDateTimeEdit2;
  TDBEdit *DBEdit1, *DBEdit4;

  void FormShow(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
};

extern TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao *F_DigitacaoPedidoDetalheProdutoCriterioExpedicao;
