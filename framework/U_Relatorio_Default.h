#pragma once
// The page template of the older reports: A4 with the company logo, a title and
// a footer with the emission date and the page number.
#include <ReportComponents.h>

// Report positions are given in screen pixels (96 per inch), the engine works in millimetres.
constexpr double Px(double pixels) { return pixels * 25.4 / 96.0; }
constexpr double EmPixels(double mm) { return mm * 96.0 / 25.4; }

// The parts of the page both templates build (names as the reports know them).
struct TPaginaPadrao {
  TQRBand *QRBand2;  // page header
  TQRImage *QRImage1;
  TQRLabel *QRLabel1;
  TQRBand *QRBand4;  // page footer
  TQRLabel *QRLabel4, *QRLabel5, *QRLabel6;
  TQRSysData *QRSysData1, *QRSysData2;
};

class TF_Relatorio_Default : public TQuickRep, public TPaginaPadrao {
 public:
  explicit TF_Relatorio_Default(TComponent *AOwner);

  TQRShape *QRShape1;  // under the header
  TQRShape *QRShape2;  // over the footer

  virtual void F_Relatorio_DefaultBeforePrint(TCustomReport *Sender);
  // The logo is tried once per report; any failure leaves it empty.
  void CarregaLogotipo();
};

// Puts the current company's logo into the image, once (the image's Tag marks the try).
void CarregaLogotipoEm(TQRImage *imagem);

// What the two page templates do not share: the names and the strokes that differ.
struct TFormaPaginaPadrao {
  QString fonteTitulo, linhaCabecalho, linhaRodape, sistema;
  double alturaRodape, espessuraLinhaRodape;  // in screen pixels
};
// Sets the report up as an A4 portrait page with 10 mm margins, the header (logo, title,
// a line) on the first page too and the footer (a line, the system's name, the emission
// date, the page number) on the last; what differs between templates comes in forma.
void MontaPaginaPadrao(TQuickRep *relatorio, TPaginaPadrao &p, const TFormaPaginaPadrao &forma,
                       TQRShape *&linhaCabecalho, TQRShape *&linhaRodape);
