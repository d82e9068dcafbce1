/*
 * Builds the filter row of a screen from a top panel, lookup lists and a pair of date boxes.
 * Captions sit at height 4 and boxes at 22, so controls line up when the caller picks only x and
 * the width.
 */
#include "FiltroTela.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <ExtCtrls.h>

// ORDER BY 2 sorts on the composed text, which starts with the company code in brackets, so the
// code weighs before the name.
const char *const SqlEmpresasPermitidas =
    "SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL\n"
    "FROM KOVRA_FIS.EMPRESA WHERE KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY 2";

TPanel *CriaPainelFiltro(TForm *form) {
  auto *painel = CreateControl<TPanel>(form, form, "Panel_Filtro");
  painel->SetAlign(alTop);
  painel->SetHeight(52);
  return painel;
}

TDBLookupComboBox *CriaListaFiltro(TForm *form, TPanel *painel, const QString &nome, const QString &rotulo,
                                   const QString &texto, int x, int w, TDataSource *fonte, const QString &chave,
                                   const QString &lista) {
  // The caption is at most 140 wide, even over a wider list.
  CriaRotulo(form, painel, rotulo, texto, x, 4, std::min(w, 140));
  auto *combo = CreateControl<TDBLookupComboBox>(form, painel, nome);
  combo->SetBounds(x, 22, w, 22);
  combo->SetListSource(fonte);
  combo->SetKeyField(chave);
  combo->SetListField(lista);
  return combo;
}

void CriaPeriodoFiltro(TForm *form, TPanel *painel, int x, TDateTimePicker *&inicial, TDateTimePicker *&final) {
  CriaRotulo(form, painel, "lblPeriodo", "Período", x, 4, 60);
  inicial = CreateControl<TDateTimePicker>(form, painel, "ADTDataInicial");
  inicial->SetBounds(x, 22, 100, 22);
  final = CreateControl<TDateTimePicker>(form, painel, "ADTDataFinal");
  // The offset of 106 is the first box's width of 100 plus a gap of 6, so the pair ends at x +
  // 206.
  final->SetBounds(x + 106, 22, 100, 22);
}
