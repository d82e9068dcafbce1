#pragma once
// The column listing of a data-aware grid, on the older page template.
#include "U_Relatorio_Default.h"

class TDBGrid;

// The right-hand footer items that move when a listing turns to landscape.
struct TRodapeListagem {
  TQRLabel *QRLabel5;
  TQRSysData *QRSysData1;
  TQRLabel *QRLabel6;
  TQRSysData *QRSysData2;
};

// Adds one grid column to a listing: its title on the column header band and its
// field on the detail band, right of what is there. A column too wide for the page
// turns it to landscape (once); one too wide even then is left out.
void AdicionaColunaListagem(TQuickRep *relatorio, TQRBand *cabecalho, TQRBand *detalhe, TQRLabel *titulo,
                            const TRodapeListagem &rodape, const QString &caption, int larguraPixels,
                            const QString &campo, int alinhamentoTitulo, int alinhamentoDado);

class TF_Listagem : public TF_Relatorio_Default {
public:
  explicit TF_Listagem(TComponent *AOwner);

  TQRBand *ColumnHeaderBand1;
  TQRBand *DetailBand1;

  // Builds the listing's columns from the grid's visible columns (once per listing).
  void CriaRelatorio(TDBGrid *Grid);
};

extern TF_Listagem *F_Listagem;
