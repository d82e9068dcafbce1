#pragma once
// One container a stand-alone note ships under a third party's service order, bound to the
// editor's DS_Container: service order, container number and container type.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>

class TF_Nota_Avulsa_Detalhe;

class TF_Nota_Avulsa_Detalhe_Container : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Avulsa_Detalhe_Container(TF_Nota_Avulsa_Detalhe *AOwner);

  TDBEdit *DBEdit1, *DBEdit2;
  TDBLookupComboBox *DBLookupComboBox1;
  TQuery *Q_TipoContainer;
  TDataSource *DS_TipoContainer;

  void FormShow(TComponent *Sender) override;
};

extern TF_Nota_Avulsa_Detalhe_Container *F_Nota_Avulsa_Detalhe_Container;
