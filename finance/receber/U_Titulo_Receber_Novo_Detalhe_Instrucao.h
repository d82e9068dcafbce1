#pragma once
// One collection instruction of a title, edited on the title editor's instruction row:
// a new one takes code, complement and observation; a stored one only its observation.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2 {
public:
  explicit TF_Titulo_Receber_Novo_Detalhe_Instrucao(TComponent *AOwner);

  TF_Titulo_Receber_Novo_Detalhe *Detalhe;
  TDBDateEdit *DBDateEdit1;
  TDBEdit *DBEdit1, *DBEdit2;
  TSpeedButton *b_instrucao;
  TDBText *DBText1;
  TDBMemo *DBMemo1;

  void Novo() override;
  void FormShow(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void DBEdit1Exit(TComponent *Sender);
  void b_instrucaoClick(TComponent *Sender);
};
