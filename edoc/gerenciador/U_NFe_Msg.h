#pragma once
// "Atenção": the notes a run of TF_NFe did not read, with a hint why (the hint panel opens
// with "Dica >>"). preencher_grid shows columns 2 to 4 of the table's rows 1 to mtx_linha.
#include "Forms.h"
#include "U_NFe.h"

class TBitBtn;
class TGroupBox;
class TImage;
class TLabel;
class TMemo;
class TPanel;
class TStringGrid;

class TF_NFe_Msg : public TForm {
public:
  explicit TF_NFe_Msg(TComponent *AOwner);

  TPanel *Panel_Topo, *Panel_Grid, *Panel_Botoes, *Panel_Dica;
  TImage *Image1;
  TLabel *Label1;
  TStringGrid *StringGrid1;
  TBitBtn *BitBtn_Dica, *BitBtn_Ok;
  TGroupBox *GroupBox_Dica;
  TMemo *Memo_Dica;

  void preencher_grid(const TMnota &mtx_nota, short mtx_linha);
  void FormShow(TComponent *Sender);
  void BitBtn_DicaClick(TComponent *Sender);
  void BitBtn_OkClick(TComponent *Sender);
};

extern TF_NFe_Msg *F_NFe_Msg;
