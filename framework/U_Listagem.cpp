/*
 * Lays out a printable table from a grid: the column header band takes the titles and the detail
 * band takes the data fields, at matching positions. The constructor prepares the bands and the
 * footer, then CriaRelatorio hands the visible columns one after another to
 * AdicionaColunaListagem. No running position is stored: a new column is placed from what the
 * header band already holds, so the order of the calls is the order on paper.
 */
#include "U_Listagem.h"

#include <DBGrids.h>

TF_Listagem *F_Listagem = nullptr;

namespace {

// The right edge, in pixels, of the rightmost printable of a band.
double BordaDireita(TQRBand *band) {
  double direita = 0;
  for (TReportItem *item : band->Items()) direita = std::max(direita, EmPixels(item->Left() + item->Width()));
  return direita;
}

}  // namespace

void AdicionaColunaListagem(TQuickRep *relatorio, TQRBand *cabecalho, TQRBand *detalhe, TQRLabel *titulo,
                            const TRodapeListagem &rodape, const QString &caption, int larguraPixels,
                            const QString &campo, int alinhamentoTitulo, int alinhamentoDado) {
  // Measured before the new label joins the band, so that the label is not counted itself. An
  // empty band starts at pixel 1; after a title at 1 that is 80 wide, the next column starts at 81
  // + 10 = 91.
  const double esquerda = std::max(1.0, cabecalho->Items().empty() ? 1.0 : BordaDireita(cabecalho) + 10);
  auto *rotulo = new TQRLabel(cabecalho);
  rotulo->SetAutoSize(false);
  rotulo->SetCaption(caption);
  rotulo->SetBounds(Px(esquerda), Px(2), Px(larguraPixels), Px(15));
  rotulo->Font().Bold = true;
  rotulo->Font().Size = 9;
  rotulo->SetAlignment(alinhamentoTitulo);
  auto *dado = new TQRDBText(detalhe);
  dado->SetAutoSize(false);
  dado->SetDataField(campo);
  dado->SetBounds(Px(esquerda), Px(1), Px(larguraPixels), Px(13));
  dado->Font().Size = 9;
  dado->SetAlignment(alinhamentoDado);

  // A lambda because the test runs twice, and the content width may have changed in between.
  auto cabe = [&] { return esquerda + larguraPixels <= EmPixels(relatorio->ContentWidth()); };
  // The orientation test lets the turn and the 328-pixel footer shift happen once; a second shift
  // would move the items further right.
  if (!cabe() && relatorio->Orientation() == poPortrait) {
    relatorio->SetOrientation(poLandscape);
    for (TReportItem *item : {static_cast<TReportItem *>(rodape.QRLabel5), static_cast<TReportItem *>(rodape.QRSysData1),
                              static_cast<TReportItem *>(rodape.QRLabel6), static_cast<TReportItem *>(rodape.QRSysData2)})
      item->SetLeft(item->Left() + Px(328));
    // The title keeps its place at the right edge of the wider band.
    titulo->SetWidth(relatorio->ContentWidth() - titulo->Left());
  }
  // Title and field go together, so the two bands stay matched. The page stays landscape even if
  // the column that turned it is dropped here.
  if (!cabe()) {
    delete rotulo;
    delete dado;
  }
}

TF_Listagem::TF_Listagem(TComponent *AOwner) : TF_Relatorio_Default(AOwner) {
  SetName("F_Listagem");
  QRBand2->SetHeight(Px(49));
  QRImage1->SetHeight(Px(41));
  QRShape1->SetEnabled(false);
  QRShape2->SetEnabled(false);
  QRBand4->Frame().DrawTop = true;
  QRLabel4->SetLeft(Px(-2));
  QRLabel5->SetLeft(Px(435));
  QRSysData1->SetLeft(Px(496));
  QRLabel6->SetLeft(Px(624));
  QRSysData2->SetLeft(Px(676));
  QRSysData2->SetWidth(Px(42));

  ColumnHeaderBand1 = new TQRBand(this, rbColumnHeader);
  ColumnHeaderBand1->SetName("ColumnHeaderBand1");
  ColumnHeaderBand1->SetHeight(Px(18));
  ColumnHeaderBand1->SetColor(QColor(0xC0, 0xC0, 0xC0));
  DetailBand1 = new TQRBand(this, rbDetail);
  DetailBand1->SetName("DetailBand1");
  DetailBand1->SetHeight(Px(14));
  DetailBand1->SetColor(Qt::white);
}

void TF_Listagem::CriaRelatorio(TDBGrid *Grid) {
  TDataSet *dataSet = Grid->DataSet();
  if (!dataSet) return;
  SetDataSet(dataSet);
  const TRodapeListagem rodape{QRLabel5, QRSysData1, QRLabel6, QRSysData2};
  for (TColumn *coluna : Grid->VisibleColumns())
    AdicionaColunaListagem(this, ColumnHeaderBand1, DetailBand1, QRLabel1, rodape, coluna->Caption(), coluna->Width(),
                           coluna->FieldName(), coluna->Title()->Alignment(), coluna->Alignment());
}
