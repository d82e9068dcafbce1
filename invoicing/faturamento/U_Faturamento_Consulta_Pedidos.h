#pragma once
// The orders of a load list shown before invoicing order by order, with the
// button that runs the invoicing screen's invoicing.
#include <DBGrids.h>

#include "C_Form.h"

class TF_Faturamento_Consulta_Pedidos : public TF_Single_Form {
 public:
  explicit TF_Faturamento_Consulta_Pedidos(TComponent *AOwner);
  TQuery *Q_Pedidos;
  TDataSource *DS_Pedidos;
  TDBGrid *DBGrid1;
  TSpeedButton *b_faturar;
  void b_faturarClick(TComponent *Sender);
};
