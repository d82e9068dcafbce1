#pragma once
// The orders of a load list and of the other load lists of its master.
#include <DBGrids.h>

#include "C_Form.h"

class TF_Faturamento_Detalhe : public TF_Single_Form {
 public:
  explicit TF_Faturamento_Detalhe(TComponent *AOwner);
  TQuery *Q_Pedido;
  TDataSource *DS_Pedido;
  TDBGrid *DBGrid2;
  TSpeedButton *b_volta_expedicao;
  void Abre(double SequencialRomaneio);
};
