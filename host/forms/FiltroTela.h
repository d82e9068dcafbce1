#pragma once
// The filter row at the top of the host's own screens: a caption over each box.
#include "C_FormKit.h"

class TDBLookupComboBox;
class TDataSource;
class TDateTimePicker;
class TPanel;

// The companies the user may work with (CODIGO_EMPRESA, RAZAO_SOCIAL "( 01) name"), by name.
extern const char *const SqlEmpresasPermitidas;
// The row itself, 52 pixels high.
TPanel *CriaPainelFiltro(TForm *form);
// A lookup list of a source's rows at column x, w wide.
TDBLookupComboBox *CriaListaFiltro(TForm *form, TPanel *painel, const QString &nome, const QString &rotulo,
                                   const QString &texto, int x, int w, TDataSource *fonte, const QString &chave,
                                   const QString &lista);
// "Período": the first and last day, side by side from column x.
void CriaPeriodoFiltro(TForm *form, TPanel *painel, int x, TDateTimePicker *&inicial, TDateTimePicker *&final);
