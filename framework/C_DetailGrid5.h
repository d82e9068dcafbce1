#pragma once
// Record editor of the newer family: translated questions, title-click sort and
// deleting without asking.
#include "C_DetailGridComum.h"

class TF_DetailGrid5 : public TF_DetailGridComum {
public:
  explicit TF_DetailGrid5(TComponent *AOwner);

  TsiLang *siLang_F_DetailGrid5;

  // With Pergunta the user answers; without it Retorno decides (mrYes deletes).
  virtual void ExcluiRegistro(TQuery *MTable, bool Pergunta, int Retorno);
  virtual void CliqueTitulo(TColumn *Column);

protected:
  QString PerguntaExcluir() const override;
  QString PerguntaGravar() const override;
};
