#pragma once
// One note whose goods a road freight bill carries, on the bill editor's notes query: the
// company's own NF-e picked from its issued notes, another issuer's NF-e by its access key,
// or a paper note of model 1A typed in. The editor reopens its notes query after each use.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

class TF_Frete_CTRC_Nota : public TF_DetailGrid2 {
public:
  explicit TF_Frete_CTRC_Nota(TComponent *AOwner);
  ~TF_Frete_CTRC_Nota() override;

  TDBRadioGroup *cxRadioEspecie;
  TDBCheckBox *checkNotaPropria;
  TPanel *Panel_Dados, *panelNF, *panelNFe, *panelPropria, *panelTerceiro;
  TDBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit6, *DBEdit7, *DBEdit8, *DBEdit9, *DBEdit10, *DBEdit11,
      *DBEdit12;
  TDBDateEdit *DBDateEmissao;
  TSpeedButton *b_nota_saida;
  TDBText *DBTextChave;

  void FormShow(TComponent *Sender) override;
  void cxRadioEspecieChange(TComponent *Sender);
  void checkNotaPropriaClick(TComponent *Sender);
  void b_nota_saidaClick(TComponent *Sender);
  void DBEdit1Exit(TComponent *Sender);

private:
  // The panels of the kind shown; the access-key panel keeps its place unless moved.
  void Dispoe(bool MoveTerceiro);
};

extern TF_Frete_CTRC_Nota *F_Frete_CTRC_Nota;
