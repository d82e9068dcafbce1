#pragma once
// The column listing of a grid or DevExpress view, on the newer page template.
#include "U_Listagem.h"
#include "U_Relatorio_Default5.h"

class TcxGridDBTableView;
class TcxGridDBBandedTableView;

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
  explicit TF_Listagem5(TComponent *AOwner);

  TQRBand *ColumnHeaderBand1;
  TQRBand *DetailBand1;

  // Every column of a grid or table view, hidden ones included; the visible ones of a banded view.
  void CriaRelatorio(TDBGrid *Grid);
  void CriaRelatorio(TcxGridDBTableView *Grid);
  void CriaRelatorio(TcxGridDBBandedTableView *Grid);

private:
  void Colunas(TDBGrid *Grid, bool todas, bool visaoCx);
};

extern TF_Listagem5 *F_Listagem5;

// The print button of the browse forms: a listing of the first of the three grids
// that is set, titled, previewed and freed; nothing when none is set. The older
// browse form lists a data-aware grid on the older template.
void ImprimeListagem(TDBGrid *Grid, TcxGridDBTableView *cxGridTV, TcxGridDBBandedTableView *cxGridBandTV,
                     const QString &titulo, bool modeloAntigo);
