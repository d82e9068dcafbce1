#pragma once
// The customer check of a load list recorded for dispatch: the load list's own
// orders, shipped from the plant's dispatch, of entities not exempt from the check.
#include "U_FaturamentoConsultaClienteSefaz.h"

class TF_ExpedicaoNovoConsultaClienteSefaz : public TF_FaturamentoConsultaClienteSefaz {
 public:
  explicit TF_ExpedicaoNovoConsultaClienteSefaz(TComponent *AOwner);
};
