#pragma once
// The shared lookup over a caller's statement, searched by field, operator and word.
// Callers use the module's one instance, F_PesquisaGlobal2.
#include "C_PesquisaComum.h"

class TF_PesquisaGlobal2 : public TF_PesquisaGlobalComum {
public:
  explicit TF_PesquisaGlobal2(TComponent *AOwner);

  TButton *B_Pesquisa;

  // Lists sql; Result gets the ResultField column (1-based) of the chosen row, null
  // when cancelled. In word-search style DefaultOperator and DefaultField (1-based)
  // preselect the operator and the field.
  virtual void Open(const QString &sql, int ResultField, QVariant &Result, pgStyle Style = pgSingle,
                    int DefaultOperator = 1, int DefaultField = 1);

  virtual void FormShow(TComponent *Sender);
  virtual void B_PesquisaClick(TComponent *Sender);
  void Pesquisar1Click(TComponent *Sender) override;

protected:
  void Pesquisa() override;
  void MostraPesquisa(bool mostra) override;
};

extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
