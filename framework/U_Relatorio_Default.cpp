#include "U_Relatorio_Default.h"

#include "U_KOVRA.h"

#include <Graphics.h>

void CarregaLogotipoEm(TQRImage *imagem) {
  if (!imagem->Enabled() || imagem->Tag() != 0) return;
  imagem->SetTag(1);
  try {
    if (const auto logotipo = RetornaLogotipoEmpresa()) imagem->SetPicture(logotipo->Image());
  } catch (const std::exception &) {
    // the report prints without a logo
  }
}

TF_Relatorio_Default::TF_Relatorio_Default(TComponent *AOwner) : TQuickRep(AOwner) {
  SetName("F_Relatorio_Default");
  SetPaperSize(210, 297);
  SetOrientation(poPortrait);
  SetMargins(10, 10, 10, 10);
  SetFirstPageHeader(true);
  SetLastPageFooter(true);
  SetPrintIfEmpty(false);
  const double largura = ContentWidth();

  QRBand2 = new TQRBand(this, rbPageHeader);
  QRBand2->SetName("QRBand2");
  QRBand2->SetHeight(Px(56));
  QRImage1 = new TQRImage(QRBand2);
  QRImage1->SetName("QRImage1");
  QRImage1->SetBounds(0, 0, Px(146), Px(47));
  QRImage1->SetKeepAspectRatio(false);
  QRLabel1 = new TQRLabel(QRBand2);
  QRLabel1->SetName("QRLabel1");
  QRLabel1->SetCaption("Título do Relatório");
  QRLabel1->Font().Name = "Tahoma";
  QRLabel1->Font().Size = 14;
  QRLabel1->SetBounds(Px(160), Px(8), largura - Px(160), Px(24));
  QRLabel1->SetAlignment(reportalign::Right);
  QRLabel1->SetWordWrap(true);
  QRLabel1->SetStretch(true);
  QRShape1 = new TQRShape(QRBand2);
  QRShape1->SetName("QRShape1");
  QRShape1->SetShape(qrsHorLine);
  QRShape1->SetBounds(0, Px(50), largura, Px(4));

  QRBand4 = new TQRBand(this, rbPageFooter);
  QRBand4->SetName("QRBand4");
  QRBand4->SetHeight(Px(34));
  QRShape2 = new TQRShape(QRBand4);
  QRShape2->SetName("QRShape2");
  QRShape2->SetShape(qrsHorLine);
  QRShape2->SetBounds(0, 0, largura, Px(4));
  auto rotulo = [this](const QString &nome, const QString &caption, double left, double width) {
    auto *label = new TQRLabel(QRBand4);
    label->SetName(nome);
    label->SetCaption(caption);
    label->Font().Size = 10;
    label->SetBounds(Px(left), Px(10), Px(width), Px(17));
    return label;
  };
  QRLabel4 = rotulo("QRLabel4", "KOVRA - Sistemas Corporativos", 0, 220);
  QRLabel5 = rotulo("QRLabel5", "Emissão:", 435, 58);
  QRLabel6 = rotulo("QRLabel6", "Página:", 624, 50);
  auto sistema = [this](const QString &nome, TQRSysDataType tipo, double left, double width) {
    auto *dado = new TQRSysData(QRBand4);
    dado->SetName(nome);
    dado->SetData(tipo);
    dado->Font().Size = 10;
    dado->SetBounds(Px(left), Px(10), Px(width), Px(17));
    return dado;
  };
  QRSysData1 = sistema("QRSysData1", qrsDateTime, 496, 124);
  QRSysData1->SetDisplayFormat("dd/mm/yyyy hh:nn");
  QRSysData2 = sistema("QRSysData2", qrsPageNumber, EmPixels(largura) - 42, 42);
  QRSysData2->SetAlignment(reportalign::Right);

  BeforePrint = [this](TCustomReport *s) { F_Relatorio_DefaultBeforePrint(s); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(TCustomReport *) { CarregaLogotipo(); }

void TF_Relatorio_Default::CarregaLogotipo() { CarregaLogotipoEm(QRImage1); }
