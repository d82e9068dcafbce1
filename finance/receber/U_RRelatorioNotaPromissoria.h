#pragma once
// "NOTA PROMISSÓRIA": one note per receivable title of key list 0, on a half sheet: the due
// date and the value in figures and in words (each continued with " *" to the end of its two
// lines), payee, place of payment, issuer, and the settled titles the note replaces.
#include "U_Relatorio_Default.h"

#include <DBTables.h>
#include <Extenso.h>

class TF_RRelatorioNotaPromissoria : public TF_Relatorio_Default {
public:
  explicit TF_RRelatorioNotaPromissoria(TComponent *AOwner);
  ~TF_RRelatorioNotaPromissoria() override;

  TQuery *Q_Relatorio, *Q_Titulos;
  TExtenso *Extenso1, *Extenso2;
  TQRBand *DetailBand1, *GroupHeaderBand1, *GroupFooterBand1;
  TQRSubDetail *QRSubDetail1;
  // the two lines of the due date and of the value in words
  TQRLabel *QRLabelData1, *QRLabelData2, *QRLabelValor1, *QRLabelValor2;
  TQRLabel *QRLabelReferente;

  void DetailBand1BeforePrint(TReportBand *Sender, bool &PrintBand);
  void GroupHeaderBand1BeforePrint(TReportBand *Sender, bool &PrintBand);
  void QRSubDetail1AfterPrint(TReportBand *Sender, bool BandPrinted);

  // The notes of the titles in key list 0, shown in the preview; the report is freed after.
  static void Visualiza();

private:
  std::unique_ptr<TDataSetReportSource> fonteTitulos;
};

extern TF_RRelatorioNotaPromissoria *F_RRelatorioNotaPromissoria;
