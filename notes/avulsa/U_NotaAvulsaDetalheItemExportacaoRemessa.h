#pragma once
// A remittance note of the export lot behind an export item: its registration number and
// the quantity the item exports from the lot, bound to the item form's ds_ItemExportacaoSaida.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Nota_Avulsa_Detalhe_Item;

class TF_NotaAvulsaDetalheItemExportacaoRemessa : public TF_DetailGrid5 {
public:
  explicit TF_NotaAvulsaDetalheItemExportacaoRemessa(TF_Nota_Avulsa_Detalhe_Item *AOwner);

  TDBEdit *DBEditRE, *DBEditnota, *DBEditqtd;
  TSpeedButton *btnNE;
  QVariant vOldSequencialNotaSaida;

  void FormShow(TComponent *Sender) override;
  void btnNEClick(TComponent *Sender);
  void DBEditnotaExit(TComponent *Sender);
  void ValidaVinculo();

private:
  TF_Nota_Avulsa_Detalhe_Item *item;
};

extern TF_NotaAvulsaDetalheItemExportacaoRemessa *F_NotaAvulsaDetalheItemExportacaoRemessa;
