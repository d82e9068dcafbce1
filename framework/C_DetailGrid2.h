#pragma once
// Record editor of the older family.
#include "C_DetailGridComum.h"

class TF_DetailGrid2 : public TF_DetailGridComum {
public:
  explicit TF_DetailGrid2(TComponent *AOwner);
  // Asks "Deseja excluir registro?" and deletes the current row on Yes.
  virtual void ExcluiRegistro(TQuery *MTable);

protected:
  QString PerguntaExcluir() const override;
  QString PerguntaGravar() const override;
};
