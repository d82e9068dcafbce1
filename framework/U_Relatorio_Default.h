#pragma once
// The page template of the older reports: A4 with the company logo, a title and
// a footer with the emission date and the page number.
#include <ReportComponents.h>

// Report positions are given in screen pixels (96 per inch), the engine works in millimetres.
constexpr double Px(double pixels) { return pixels * 25.4 / 96.0; }
constexpr double EmPixels(double mm) { return mm * 96.0 / 25.4; }

class TF_Relatorio_Default : public TQuickRep {
public:
  explicit TF_Relatorio_Default(TComponent *AOwner);

  TQRBand *QRBand2;  // page header
  TQRImage *QRImage1;
  TQRLabel *QRLabel1;
  TQRShape *QRShape1;
  TQRBand *QRBand4;  // page footer
  TQRShape *QRShape2;
  TQRLabel *QRLabel4, *QRLabel5, *QRLabel6;
  TQRSysData *QRSysData1, *QRSysData2;

  virtual void F_Relatorio_DefaultBeforePrint(TCustomReport *Sender);
  // The logo is tried once per report; any failure leaves it empty.
  void CarregaLogotipo();
};

// Puts the current company's logo into the image, once (the image's Tag marks the try).
void CarregaLogotipoEm(TQRImage *imagem);
