/*
 * Lays out an A4 page with logo, title and footer for QuickReport-style reports and loads the
 * company logo when printing starts. MontaPaginaPadrao does the building for more than one
 * template and takes the differences in forma. The logo waits for the BeforePrint event, so
 * constructing a report does not fetch it.
 */
#include "U_Relatorio_Default.h"

#include "U_KOVRA.h"

#include <Graphics.h>

void CarregaLogotipoEm(TQRImage *imagem) {
  if (!imagem->Enabled() || imagem->Tag() != 0) return;
  // Marked before the attempt, so a failed or empty result is not tried again at the next call. A
  // disabled image returns earlier and stays unmarked, so it can still load once enabled.
  imagem->SetTag(1);
  try {
    if (const auto logotipo = RetornaLogotipoEmpresa()) imagem->SetPicture(logotipo->Image());
  } catch (const std::exception &) {
    // the report prints without a logo
  }
}

// The two lines come back through references because templates keep them under different members:
// QRShape2 is the footer line in one and the header line in the other.
void MontaPaginaPadrao(TQuickRep *relatorio, TPaginaPadrao &p, const TFormaPaginaPadrao &forma,
                       TQRShape *&linhaCabecalho, TQRShape *&linhaRodape) {
  relatorio->SetPaperSize(210, 297);
  relatorio->SetOrientation(poPortrait);
  relatorio->SetMargins(10, 10, 10, 10);
  relatorio->SetFirstPageHeader(true);
  relatorio->SetLastPageFooter(true);
  // Read after paper and margins are set, as it depends on them: 210 less two margins of 10 gives
  // 190 mm.
  const double largura = relatorio->ContentWidth();

  p.QRBand2 = new TQRBand(relatorio, rbPageHeader);
  p.QRBand2->SetName("QRBand2");
  p.QRBand2->SetHeight(Px(56));
  p.QRImage1 = new TQRImage(p.QRBand2);
  p.QRImage1->SetName("QRImage1");
  p.QRImage1->SetBounds(0, 0, Px(146), Px(47));
  p.QRImage1->SetKeepAspectRatio(false);
  p.QRLabel1 = new TQRLabel(p.QRBand2);
  p.QRLabel1->SetName("QRLabel1");
  p.QRLabel1->SetCaption("Título do Relatório");
  p.QRLabel1->Font().Name = forma.fonteTitulo;
  p.QRLabel1->Font().Size = 14;
  // Starts 14 pixels right of the logo, which ends at 146, and takes the rest of the width.
  p.QRLabel1->SetBounds(Px(160), Px(8), largura - Px(160), Px(24));
  p.QRLabel1->SetAlignment(reportalign::Right);
  p.QRLabel1->SetWordWrap(true);
  p.QRLabel1->SetStretch(true);
  linhaCabecalho = new TQRShape(p.QRBand2);
  linhaCabecalho->SetName(forma.linhaCabecalho);
  linhaCabecalho->SetShape(qrsHorLine);
  linhaCabecalho->SetBounds(0, Px(50), largura, Px(4));

  p.QRBand4 = new TQRBand(relatorio, rbPageFooter);
  p.QRBand4->SetName("QRBand4");
  p.QRBand4->SetHeight(Px(forma.alturaRodape));
  linhaRodape = new TQRShape(p.QRBand4);
  linhaRodape->SetName(forma.linhaRodape);
  linhaRodape->SetShape(qrsHorLine);
  linhaRodape->SetBounds(0, 0, largura, Px(forma.espessuraLinhaRodape));
  auto rotulo = [&p](const QString &nome, const QString &caption, double left, double width) {
    auto *label = new TQRLabel(p.QRBand4);
    label->SetName(nome);
    label->SetCaption(caption);
    label->Font().Size = 10;
    label->SetBounds(Px(left), Px(10), Px(width), Px(17));
    return label;
  };
  p.QRLabel4 = rotulo("QRLabel4", forma.sistema, 0, 220);
  p.QRLabel5 = rotulo("QRLabel5", "Emissão:", 435, 58);
  p.QRLabel6 = rotulo("QRLabel6", "Página:", 624, 50);
  auto sistema = [&p](const QString &nome, TQRSysDataType tipo, double left, double width) {
    auto *dado = new TQRSysData(p.QRBand4);
    dado->SetName(nome);
    dado->SetData(tipo);
    dado->Font().Size = 10;
    dado->SetBounds(Px(left), Px(10), Px(width), Px(17));
    return dado;
  };
  p.QRSysData1 = sistema("QRSysData1", qrsDateTime, 496, 124);
  p.QRSysData1->SetDisplayFormat("dd/mm/yyyy hh:nn");
  // Placed from the right edge: 190 mm is about 718 pixels, so the number starts near 676, just
  // after its label ends at 674.
  p.QRSysData2 = sistema("QRSysData2", qrsPageNumber, EmPixels(largura) - 42, 42);
  p.QRSysData2->SetAlignment(reportalign::Right);
}

TF_Relatorio_Default::TF_Relatorio_Default(TComponent *AOwner) : TQuickRep(AOwner) {
  SetName("F_Relatorio_Default");
  SetPrintIfEmpty(false);
  // The values are positional and must follow the field order of TFormaPaginaPadrao.
  MontaPaginaPadrao(this, *this, {"Tahoma", "QRShape1", "QRShape2", "KOVRA - Sistemas Corporativos", 34, 4}, QRShape1,
                    QRShape2);

  // Calls a virtual method, so a derived report's override runs at print time.
  BeforePrint = [this](TCustomReport *s) { F_Relatorio_DefaultBeforePrint(s); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(TCustomReport *) { CarregaLogotipo(); }

void TF_Relatorio_Default::CarregaLogotipo() { CarregaLogotipoEm(QRImage1); }
