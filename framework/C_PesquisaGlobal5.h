#pragma once
// The newer shared lookup: as TF_PesquisaGlobal2, with an initial sort, hidden ROWID
// columns and a search that confirms at once when it finds exactly one row.
// Callers use the module's one instance, F_PesquisaGlobal5.
#include "C_PesquisaComum.h"

class TF_PesquisaGlobal5 : public TF_PesquisaGlobalComum {
public:
  explicit TF_PesquisaGlobal5(TComponent *AOwner);

  TToolButton *ToolButton1;
  TSpeedButton *B_Localiza;

  // As TF_PesquisaGlobal2.Open; OrderField names a column to sort by, or is empty.
  virtual void Open(const QString &sql, int ResultField, QVariant &Result, const QString &OrderField = {},
                    pgStyle Style = pgSingle, int DefaultOperator = 1, int DefaultField = 1);

  virtual void FormShow(TComponent *Sender);
  virtual void B_LocalizaClick(TComponent *Sender);
  virtual void Word_SearchChange(TComponent *Sender);
  virtual void QueryAfterOpen(TDataSet *DataSet);
  void Pesquisar1Click(TComponent *Sender) override;

protected:
  void Pesquisa() override;
  void MostraPesquisa(bool mostra) override;
  void PreencheCampos(int DefaultField) override;
};

extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
