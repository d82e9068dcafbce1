#pragma once
// The change of a load list's automatic freight, after a supervisor confirmed it: the value
// per kg and, as the carrier's calculation allows, unloading, toll, insurance and additional
// expense, with the justification that from then on keeps the table values off the load list.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Faturamento_Detalhe_Romaneio_Frete : public TF_DetailGrid2 {
public:
  explicit TF_Faturamento_Detalhe_Romaneio_Frete(TComponent *AOwner);

  TLabel *lblValorFrete;
  TDBEdit *edtValorFrete, *edtValorDescarga, *edtValorPedagio, *edtValorSeguro, *edtDespesaAdicional;
  TDBMemo *memJustificativa;

  void FormShow(TComponent *Sender) override;
  void edtValorFreteExit(TComponent *Sender);
};
