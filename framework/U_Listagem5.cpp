/*
 * Prints a grid as a column listing and decides which template serves it. ImprimeListagem picks
 * the grid, and Lista creates the form in its global pointer, fills, titles and previews it. The
 * CriaRelatorio overloads differ just in the two flags they give to Colunas, which places the
 * columns through the routine shared with the older listing.
 */
#include "U_Listagem5.h"

#include <Forms.h>
#include <cxGrid.h>

TF_Listagem5 *F_Listagem5 = nullptr;

TF_Listagem5::TF_Listagem5(TComponent *AOwner) : TF_Relatorio_Default5(AOwner) {
  SetName("F_Listagem5");
  QRBand2->SetHeight(Px(66));
  QRLabel1->SetTop(Px(40));
  QRImage1->SetHeight(Px(61));
  QRShape2->SetEnabled(false);
  ShapeRodape->SetEnabled(false);
  QRBand4->Frame().DrawTop = true;
  for (TReportItem *item : QRBand4->Items()) item->SetTop(Px(4));
  QRLabel5->SetLeft(Px(393));
  QRSysData1->SetLeft(Px(451));

  ColumnHeaderBand1 = new TQRBand(this, rbColumnHeader);
  ColumnHeaderBand1->SetName("ColumnHeaderBand1");
  ColumnHeaderBand1->SetHeight(Px(20));
  ColumnHeaderBand1->SetColor(QColor(0xC0, 0xC0, 0xC0));
  DetailBand1 = new TQRBand(this, rbDetail);
  DetailBand1->SetName("DetailBand1");
  DetailBand1->SetHeight(Px(17));
  DetailBand1->SetColor(Qt::white);
}

void TF_Listagem5::Colunas(TDBGrid *Grid, bool todas, bool visaoCx) {
  TDataSet *dataSet = Grid->DataSet();
  if (!dataSet) return;
  SetDataSet(dataSet);
  const TRodapeListagem rodape{QRLabel5, QRSysData1, QRLabel6, QRSysData2};
  std::vector<TColumn *> colunas;
  if (todas)
    for (int i = 0; i < Grid->ColumnCount(); ++i) colunas.push_back(Grid->Columns(i));
  else
    colunas = Grid->VisibleColumns();
  for (TColumn *coluna : colunas) {
    // Alignment comes from the field's type here, not from the grid column. A column whose field
    // is not found counts as ftUnknown and goes left.
    const TField *field = dataSet->FindField(coluna->FieldName());
    const TFieldType tipo = field ? field->DataType() : ftUnknown;
    bool numerico = tipo == ftSmallint || tipo == ftInteger || tipo == ftWord || tipo == ftFloat ||
                    tipo == ftCurrency || tipo == ftBCD || tipo == ftLargeint;
    // From a DevExpress view, texts and date-times go right too: a ftString column prints at the
    // left from a TDBGrid and at the right from a view.
    if (visaoCx) numerico = numerico || tipo == ftString || tipo == ftDateTime;
    const int alinhamento = numerico ? reportalign::Right : reportalign::Left;
    AdicionaColunaListagem(this, ColumnHeaderBand1, DetailBand1, QRLabel1, rodape, coluna->Caption(), coluna->Width(),
                           coluna->FieldName(), alinhamento, alinhamento);
  }
}

void TF_Listagem5::CriaRelatorio(TDBGrid *Grid) { Colunas(Grid, true, false); }

void TF_Listagem5::CriaRelatorio(TcxGridDBTableView *Grid) { Colunas(Grid, true, true); }

void TF_Listagem5::CriaRelatorio(TcxGridDBBandedTableView *Grid) { Colunas(Grid, false, true); }

namespace {

template <class Listagem, class Grade>
void Lista(Listagem *&global, Grade *grade, const QString &titulo) {
  global = new Listagem(Application);
  // The destructor runs on a normal return and also when an exception leaves the calls below, so
  // the form is freed and the global is null again either way.
  struct Libera {
    Listagem *&global;
    ~Libera() {
      delete global;
      global = nullptr;
    }
  } libera{global};
  global->CriaRelatorio(grade);
  global->QRLabel1->SetCaption(titulo);
  global->Preview();
}

}  // namespace

void ImprimeListagem(TDBGrid *Grid, TcxGridDBTableView *cxGridTV, TcxGridDBBandedTableView *cxGridBandTV,
                     const QString &titulo, bool modeloAntigo) {
  // The older template is reachable through Grid alone; modeloAntigo has no effect on the two
  // views.
  if (Grid) {
    if (modeloAntigo)
      Lista(F_Listagem, Grid, titulo);
    else
      Lista(F_Listagem5, Grid, titulo);
  } else if (cxGridTV) {
    Lista(F_Listagem5, cxGridTV, titulo);
  } else if (cxGridBandTV) {
    Lista(F_Listagem5, cxGridBandTV, titulo);
  }
}
