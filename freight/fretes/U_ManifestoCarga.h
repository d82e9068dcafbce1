#pragma once
// The cargo manifests of a company: here only the holder of the manifest rows and of the
// new-manifest entry point. The freight bill list makes it, never shows it, sets its
// company and frete (1: started from the list's current bill), presses "&Novo" and
// releases it with the editor it owns.
#include "C_EntryGrid2.h"

#include <DBCtrls.h>

class TF_ManifestoCargaDetalhe;

class TF_ManifestoCarga : public TF_EntryGrid2 {
public:
  explicit TF_ManifestoCarga(TComponent *AOwner);
  ~TF_ManifestoCarga() override;

  int frete = 0;
  TQuery *Q_ManifestoCarga, *Q_Empresa;
  TUpdateSQL *Upd_ManifestoCarga;
  TDataSource *DS_ManifestoCarga, *DS_Empresa;
  TDBLookupComboBox *DBLookupComboBox1;
  TF_ManifestoCargaDetalhe *F_ManifestoCargaDetalhe = nullptr;

  void FormCreate(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void Q_ManifestoCargaAfterInsert(TDataSet *DataSet);
  void Q_ManifestoCargaBeforePost(TDataSet *DataSet);
};

extern TF_ManifestoCarga *F_ManifestoCarga;
