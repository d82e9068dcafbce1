#pragma once
// The page template of the newer reports: as the older one, titled "Visualização",
// printed also without rows.
#include "U_Relatorio_Default.h"

class TF_Relatorio_Default5 : public TQuickRep {
public:
  explicit TF_Relatorio_Default5(TComponent *AOwner);

  TQRBand *QRBand2;  // page header
  TQRImage *QRImage1;
  TQRLabel *QRLabel1;
  TQRShape *QRShape2;
  TQRBand *QRBand4;  // page footer
  TQRShape *ShapeRodape;
  TQRLabel *QRLabel4, *QRLabel5, *QRLabel6;
  TQRSysData *QRSysData1, *QRSysData2;

  virtual void QuickRepBeforePrint(TCustomReport *Sender);
  virtual void QRBand2BeforePrint(TReportBand *Sender, bool &PrintBand);
  void CarregaLogotipo();
};
