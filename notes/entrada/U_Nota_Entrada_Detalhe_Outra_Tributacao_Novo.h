#pragma once
// Another tax of an incoming invoice (a withholding with its retention code, ISS on a
// freight note …), edited on the detail screen's DS_Outra_Tributacao. A closed or cancelled
// note shows it read-only.
#include "C_DetailGrid2.h"

#include <Buttons.h>
#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(TF_Nota_Entrada_Detalhe_Novo *AOwner);

  TDBEdit *DBEdit4;  // tax type
  TSpeedButton *b_tipo_imposto;
  TDBText *dbNomeImposto;
  TPanel *PanelCodigoRetencao;
  TDBEdit *DBEdit5;  // retention code
  TSpeedButton *b_codigo_retencao;
  TDBText *dbDescricaoRetencao;
  TDBEdit *DBEdit1, *DBEdit2, *DBEdit3;  // base, rate, amount
  TDBCheckBox *chkLiberadoImposto;

  void FormShow(TComponent *Sender) override;
  void DBEdit4Exit(TComponent *Sender);
  void DBEdit5Exit(TComponent *Sender);
  // The base's and the rate's exit: the amount follows the rate unless typed by hand.
  void BaseAliquotaExit(TComponent *Sender);
  void chkLiberadoImpostoClick(TComponent *Sender);
  void b_tipo_impostoClick(TComponent *Sender);
  void b_codigo_retencaoClick(TComponent *Sender);

private:
  TF_Nota_Entrada_Detalhe_Novo *detalhe;
  double baseCalculo_Old = 0, baseCalculo_New = 0, aliquota_Old = 0, aliquota_New = 0;
  bool Editando() const;
  // The tax types the note may take, for its country and category ("T." columns).
  QString TiposPermitidos() const;
};

extern TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo *F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
