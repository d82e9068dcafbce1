#pragma once
// A component of a freight payment's contract value; type "99" (others) needs a description.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Faturamento_Detalhe_RomaneioCompPagFrete : public TF_DetailGrid5 {
public:
  // The owner is the payment form, whose component list the edits write into.
  explicit TF_Faturamento_Detalhe_RomaneioCompPagFrete(TComponent *AOwner);

  TDBLookupComboBox *DBLK_Tipo;
  TDBEdit *DBEValorComponente, *DBEDescricao;
  TQuery *Q_TipoComponente;
  TDataSource *DS_TipoComponente;

  void FormShow(TComponent *Sender) override;
  void DBLK_TipoCloseUp(TComponent *Sender);
};
