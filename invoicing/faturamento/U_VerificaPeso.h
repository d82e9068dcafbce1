#pragma once
// The truck weighing of a load list against what the load lists on it carry,
// and the supervisor's release of the difference.
#include "C_Form5.h"

class TF_VerificaPeso : public TF_Single_Form5 {
 public:
  explicit TF_VerificaPeso(TComponent *AOwner);

  TGroupBox *gbPesagem, *gbRomaneios, *gbDiferenca;
  TLabel *lblPesagem, *lblPesoLiquidoPesagem, *lblPesoBrutoPesagem, *lblPesoBrutoRomaneios, *lblRomaneios,
      *lblDiferenca, *lblDiferencaTitulo;
  TButton *btnLiberarDivergencia;

  void FormShow(TComponent *Sender) override;
  void btnLiberarDivergenciaClick(TComponent *Sender);

 private:
  double diferenca = 0;
  QString romaneios;  // the load lists of the weighing, as the mail names them
};
extern TF_VerificaPeso *F_VerificaPeso;
