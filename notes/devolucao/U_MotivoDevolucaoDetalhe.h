#pragma once
// "Motivo Devolução Detalhe": one return reason, bound to the register's record. A reason
// that is a weight loss stays one.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>

class TF_MotivoDevolucao;

class TF_MotivoDevolucaoDetalhe : public TF_DetailGrid2 {
public:
  // Owned by the register, whose record it edits.
  explicit TF_MotivoDevolucaoDetalhe(TComponent *AOwner);

  TDBEdit *DBEdit1, *DBEdit2;
  TDBLookupComboBox *DBLookupComboBox1;
  TDBCheckBox *DBCheckBox1, *DBCheckBox2, *DBCheckBox3;
  TQuery *Q_Setor;
  TDataSource *DS_Setor;

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;

private:
  TF_MotivoDevolucao *Registro;
};
