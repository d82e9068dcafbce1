#pragma once
// One field of a barcode type: the payment-record column it fills and where its digits
// lie in the barcode or in the digitable line.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Config_Boleto : public TF_DetailGrid2 {
public:
  explicit TF_Config_Boleto(TComponent *AOwner);

  TDBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5;
  TSpeedButton *B_Campo;
  TDBRadioGroup *DBRadioGroup1;

  void FormShow(TComponent *Sender) override;
  void DBEdit2Exit(TComponent *Sender);
  void B_CampoClick(TComponent *Sender);
};
