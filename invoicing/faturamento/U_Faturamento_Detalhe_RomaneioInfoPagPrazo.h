#pragma once
// An instalment of a term freight payment: due date and value.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Faturamento_Detalhe_RomaneioInfoPagPrazo : public TF_DetailGrid5 {
public:
  // The owner is the payment form, whose instalment list the edits write into.
  explicit TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(TComponent *AOwner);

  TDBDateEdit *DBEVencimento;
  TDBEdit *DBEValorParcela;
};
