#pragma once
// "Detalhes Instrução": the complement, date and observation of the instruction screen's
// current pending row. OK checks the complement by the instruction's complement type (a
// date, a number not below 0) and closes with OK; Cancela closes with Cancel.
#include "C_Filter.h"

#include <DBCtrls.h>

class TF_Instrucao_Titulo;

class TF_Instrucao_Titulo_Detalhe : public TFilter {
public:
  TF_Instrucao_Titulo_Detalhe(TComponent *AOwner, TF_Instrucao_Titulo *Tela);

  TF_Instrucao_Titulo *Tela;
  TDBEdit *DBEdit1;
  TDBDateEdit *DBDateEdit1;
  TDBMemo *DBMemo1;

  void FormShow(TComponent *Sender);
  void B_OKClick(TComponent *Sender) override;
  void B_CancelaClick(TComponent *Sender) override;
};
