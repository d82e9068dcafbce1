#pragma once
// A toll voucher of the load list: its edits write straight into the load-list detail's
// voucher list, whose rules fill the keys, check the values and store the row.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Faturamento_Detalhe_RomaneioValePedagio : public TF_DetailGrid5 {
public:
  explicit TF_Faturamento_Detalhe_RomaneioValePedagio(TComponent *AOwner);

  TDBEdit *DBEFornecedorCNPJ, *DBENumComprovante, *DBEResponsavelCNPJ, *DBEValor;
  TDBLookupComboBox *DBLKTipo, *DBLKCombinacaoVeicular;
  TQuery *Q_ViewTipo, *Q_ViewCombinacaoVeicular;
  TDataSource *DS_ViewTipo, *DS_ViewCombinacaoVeicular;

  void FormShow(TComponent *Sender) override;
};
