#pragma once
// A tax line of an incoming invoice keyed by hand (ICMS or IPI, exempt or other), edited on
// the detail screen's ds_grid_tributacao. Lines the database generated open read-only, and a
// freight note takes none by hand.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Tributacao_Novo : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Entrada_Detalhe_Tributacao_Novo(TF_Nota_Entrada_Detalhe_Novo *AOwner);

  TPanel *PnlTributacao;
  TDBEdit *DBEdit1;  // base
  TDBRadioGroup *rtipoimposto;  // "ICMS" 1, "IPI" 2
  TDBRadioGroup *cx;  // the five taxations
  TDBEdit *DBEdit2, *DBEdit3, *DBEdit4;  // rate, amount, corresponding ICMS rate
  TDBEdit *DBEdit5;  // observations

  void FormShow(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void HabilitaDesabilita();
  void cxExit(TComponent *Sender);

private:
  TF_Nota_Entrada_Detalhe_Novo *detalhe;
};

extern TF_Nota_Entrada_Detalhe_Tributacao_Novo *F_Nota_Entrada_Detalhe_Tributacao_Novo;
