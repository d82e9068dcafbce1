#pragma once
// The page template of the newer reports: as the older one, titled "Visualização",
// printed also without rows.
#include "U_Relatorio_Default.h"

class TF_Relatorio_Default5 : public TQuickRep, public TPaginaPadrao {
 public:
  explicit TF_Relatorio_Default5(TComponent *AOwner);

  TQRShape *QRShape2;     // under the header
  TQRShape *ShapeRodape;  // over the footer

  virtual void QuickRepBeforePrint(TCustomReport *Sender);
  virtual void QRBand2BeforePrint(TReportBand *Sender, bool &PrintBand);
  void CarregaLogotipo();
};
