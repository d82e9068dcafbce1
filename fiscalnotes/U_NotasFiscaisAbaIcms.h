#pragma once
// The ICMS tab of the outbound item forms (stand-alone services and invoiced goods): the
// situation with its lookup and description; base, rate, reduction, deferred share and
// value; the relief edits; then the ST base, rate, reduction and value. The forms differ
// only in the columns of the reductions and the relief and in the description's width.
#include "U_NotasFiscaisItemCalculo.h"

#include <DBCtrls.h>

// The form's members that receive the tab's controls.
struct TControlesAbaIcms {
  TDBEdit *&situacao;
  TSpeedButton *&lupaSituacao;
  TDBText *&descricaoSituacao;
  TDBEdit *&base, *&aliquota, *&reducao, *&diferido, *&valor;
  TCamposDesoneracao &desoneracao;
  TDBEdit *&baseSt, *&aliquotaSt, *&reducaoSt, *&valorSt;
};
struct TColunasAbaIcms {
  const char *reducao, *desoneracao, *reducaoSt;
  int larguraDescricao;
};
// What the tab's situation and relief edits run: entering the situation keeps the row's one
// in *SituacaoAnterior, leaving it runs SituacaoExit; leaving a changed relief rate runs
// CalculaDesoneracao.
struct TEventosAbaIcms {
  std::function<TDataSet *()> Item;
  QString *SituacaoAnterior;
  std::function<void()> SituacaoExit, CalculaDesoneracao;
};
// Lays the controls out on Aba over Fonte and wires the events.
void CriaAbaIcms(TForm *Form, TTabSheet *Aba, TDataSource *Fonte, const TColunasAbaIcms &Colunas,
                 const TEventosAbaIcms &Eventos, const TControlesAbaIcms &c);

// calculaICMS of a row being edited: VALOR_ICMS_NFE from ALIQUOTA_ICMS_NFE, BASE_CALCULO_ICMS
// and ICMS_DIFERIDO, as ValorIcmsItem gives it.
void CalculaIcmsItem(TDataSet *Item);
// A situation that is not single-phase leaves no ad rem: its quantities and values go to 0
// and the reason of the ad rem reduction back to 9 (others).
void LimpaIcmsMonofasico(TDataSet *Item);
