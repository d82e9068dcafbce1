#pragma once
// "Regras de Impostos de Entrada": the ICMS, IPI and PIS/COFINS rules an incoming item was
// given, side by side and read-only, each found by its identifier (0 or unknown: an empty
// grid). One instance serves the mapping screen and the item screen alike.
#include <Forms.h>

class TDataSource;
class TGroupBox;
class TQuery;
class TSpeedButton;
class TcxDBVerticalGrid;

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto : public TForm {
public:
  explicit TF_Nota_Entrada_Detalhe_Item_RegrasImposto(TComponent *AOwner);
  ~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() override;

  double vID_ParametroICMS = 0, vID_ParametroIPI = 0, vID_ParametroPISCOFINS = 0;

  TSpeedButton *B_Sair;
  TGroupBox *GroupBox1, *GroupBox2, *GroupBox3;  // PIS/COFINS, IPI, ICMS
  TQuery *Q_ICMS, *Q_IPI, *Q_PISCOFINS;
  TDataSource *DS_ICMS, *DS_IPI, *DS_PISCOFINS;
  TcxDBVerticalGrid *vgICMS, *vgIPI, *vgPISCOFINS;

  // The three identifiers kept, the global instance shown modally until "&Sair".
  void ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI, double ID_ParametroPISCOFINS);
  void FormShow(TComponent *Sender);
  void FormResize(TComponent *Sender);
};

// The one instance, made on first use and freed with the module's data module (its queries
// belong to that session's database).
extern TF_Nota_Entrada_Detalhe_Item_RegrasImposto *F_Nota_Entrada_Detalhe_Item_RegrasImposto;
TF_Nota_Entrada_Detalhe_Item_RegrasImposto *RegrasImpostoEntrada();
