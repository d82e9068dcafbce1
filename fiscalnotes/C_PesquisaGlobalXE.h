#pragma once
// The fourth shared lookup of the fiscal-notes module: TF_PesquisaGlobal5's contract,
// with the caller's statement run by a FireDAC query on the module's connection and the
// rows held by a client dataset fed through a provider. One instance lives from the
// module start to LibExit, in F_PesquisaGlobalXE.
#include "C_PesquisaGlobal5.h"

#include <MemData.h>
#include <Provider.h>

class TF_PesquisaGlobalXE : public TF_PesquisaGlobal5 {
public:
  explicit TF_PesquisaGlobalXE(TComponent *AOwner);

  TFDQuery *query;
  TDataSetProvider *dspMain;
  TClientDataSet *cdsMain;

  void DBGrid1TitleClick(TColumn *Column) override;
  // The client dataset's rows as the grid shows them: ROWID hidden, as the query's are in the
  // base. Word_SearchChange, the Localizar button enabled by a search text, is the base's.
  void cdsMainAfterOpen(TDataSet *DataSet) { QueryAfterOpen(DataSet); }

protected:
  TDataSet *Lista() const override { return cdsMain; }
  void ReabreLista() override;
  void FechaLista() override;
};

extern TF_PesquisaGlobalXE *F_PesquisaGlobalXE;
