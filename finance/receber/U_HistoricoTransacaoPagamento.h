#pragma once
// The card-transaction history of one sales order: every link, query, capture and
// cancellation the checkout recorded, with the operation, status and reason as words.
#include "C_Form5.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "DBTables.h"

class TF_HistoricoTransacaoPagamento : public TF_Single_Form5 {
public:
  explicit TF_HistoricoTransacaoPagamento(TComponent *AOwner);

  TQuery *Q_HistoricoTransacaoPagamento;
  TDataSource *DS_HistoricoTransacaoPagamento;
  TDBGrid *DBGrid1;
  TDBMemo *DBMemoMotivo;

  // The order whose history the form shows; set before showing it.
  void SetSequencialPedido(double ASequencialPedido) { FSequencialPedido = ASequencialPedido; }
  void FormShow(TComponent *Sender) override;

private:
  double FSequencialPedido = 0;
};
