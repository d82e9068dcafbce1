/*
 * Builds the same page with its own names and strokes and requests the logo from two events.
 * Whichever comes first makes the attempt; CarregaLogotipoEm ignores the later one.
 */
#include "U_Relatorio_Default5.h"

TF_Relatorio_Default5::TF_Relatorio_Default5(TComponent *AOwner) : TQuickRep(AOwner) {
  SetName("F_Relatorio_Default5");
  SetReportTitle("Visualização");
  SetPrintIfEmpty(true);
  MontaPaginaPadrao(this, *this, {"Arial", "QRShape2", "ShapeRodape", " KOVRA - Sistemas Corporativos", 33, 3},
                    QRShape2, ShapeRodape);

  BeforePrint = [this](TCustomReport *s) { QuickRepBeforePrint(s); };
  QRBand2->BeforePrint = [this](TReportBand *b, bool &print) { QRBand2BeforePrint(b, print); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(TCustomReport *) { CarregaLogotipo(); }

// Leaves the print flag untouched, so the header band is not suppressed here.
void TF_Relatorio_Default5::QRBand2BeforePrint(TReportBand *, bool &) { CarregaLogotipo(); }

void TF_Relatorio_Default5::CarregaLogotipo() { CarregaLogotipoEm(QRImage1); }
