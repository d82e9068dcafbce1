#pragma once
// The shared lookup whose statement the caller writes itself, with an optional
// search word bound as :WordSearch; it can return every column of the chosen row.
// Callers use the module's one instance, F_PesquisaGlobal.
#include "C_FormKit.h"

#include <DBGrids.h>

class TF_PesquisaGlobal : public TForm, public TListaPesquisa {
public:
  explicit TF_PesquisaGlobal(TComponent *AOwner);

  TPanel *Panel_ToolBar;
  TToolBar *ToolBar1;
  TSpeedButton *B_OK, *B_Cancela, *B_Tabela;
  TPanel *Panel1;
  TLabel *Label1;
  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
  TEdit *Word_Search;
  TButton *B_Pesquisa;
  TPopupMenu *PopupMenu2;
  TMenuItem *Pesquisar2;

  // Set by the caller: the 1-based column whose value Open returns, and whether
  // the search panel is offered (the statement then uses :WordSearch).
  int ResultField = 1;
  bool WordSearch = false;
  // Every column of the row chosen last.
  QVariantList Results;

  // Shows the rows; Result gets the chosen row's ResultField column, null when cancelled.
  virtual void Open(QVariant &Result);
  QVariant GetResults(int index) const { return Results.value(index - 1); }

  virtual void FormShow(TComponent *Sender);
  virtual void B_OKClick(TComponent *Sender);
  virtual void B_CancelaClick(TComponent *Sender);
  virtual void B_PesquisaClick(TComponent *Sender);
  virtual void Pesquisar2Click(TComponent *Sender);
  virtual void DBGrid1DblClick(TComponent *Sender);
  virtual void DBGrid1TitleClick(TColumn *Column);
  virtual void OK1Click(TComponent *Sender);
  virtual void Cancela1Click(TComponent *Sender);
  virtual void Pesquisar1Click(TComponent *Sender);

private:
  void AtribuiPalavra();
};

// Title-click sort of a grid whose statement has no markers: the sort is found by
// its keywords and rewritten, the direction turning on each click.
void OrdenaDBGridPorTitulo(TDBGrid *Grid, TColumn *Column);

extern TF_PesquisaGlobal *F_PesquisaGlobal;
