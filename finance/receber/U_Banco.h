#pragma once
// The bank register: one row per bank with its identification, electronic-payment file
// settings, slip numbering, cheque positions, barcode types, statement histories and
// financial products. Callers open it as the global F_Banco, whose current bank the
// editor's children take their bank code from.
#include "C_EntryGrid2.h"

#include <DBGrids.h>

class TF_Banco_Detalhe;

class TF_Banco : public TF_EntryGrid2 {
public:
  explicit TF_Banco(TComponent *AOwner);
  ~TF_Banco() override;

  TQuery *Q_Banco;
  TUpdateSQL *Upd_Banco;
  TDataSource *DS_Banco;
  TDBGrid *DBGrid1;
  TF_Banco_Detalhe *F_Banco_Detalhe = nullptr;

  // The bank code of the current row.
  double CodigoBancoAtual() const;

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_AlteraClick(TComponent *Sender) override;
  void B_ExcluiClick(TComponent *Sender) override;
  void Q_BancoAfterInsert(TDataSet *DataSet);
  void Q_BancoBeforePost(TDataSet *DataSet);
};

extern TF_Banco *F_Banco;
