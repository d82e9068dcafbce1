#pragma once
// The observation of an instruction, to read: the caller binds the memo and makes it
// read-only.
#include "C_Filter.h"

#include <DBCtrls.h>

class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter {
public:
  explicit TF_Titulo_Receber_Novo_Observacao_Instrucao(TComponent *AOwner);
  TDBMemo *DBMemo1;
  void FormShow(TComponent *Sender);
};

extern TF_Titulo_Receber_Novo_Observacao_Instrucao *F_Titulo_Receber_Novo_Observacao_Instrucao;
