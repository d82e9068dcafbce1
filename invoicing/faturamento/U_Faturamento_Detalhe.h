#pragma once
// The orders of a load list and of the other load lists of its master; where the plant
// invoices order by order, an expedited order not yet invoiced goes back to the expedition.
#include <DBGrids.h>

#include "C_Form.h"

class TF_Faturamento_Detalhe : public TF_Single_Form {
 public:
  explicit TF_Faturamento_Detalhe(TComponent *AOwner);
  TQuery *Q_Pedido;
  TDataSource *DS_Pedido;
  TDBGrid *DBGrid2;
  TSpeedButton *b_volta_expedicao;
  TQuery *Q_ContinuarExpedicao;
  // The configuration's forma_faturamento: "P" invoices order by order, and only then may an
  // expedited order go back to the expedition.
  QString v_forma_faturamento;
  void Abre(double SequencialRomaneio);
  void FormShow(TComponent *Sender) override;
  void Q_PedidoAfterScroll(TDataSet *DataSet);
  void b_volta_expedicaoClick(TComponent *Sender);
};
