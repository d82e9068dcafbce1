/*
 * Routes the base lookup's query through a provider into a client dataset, which feeds the grid;
 * sorting by a title closes the query, rewrites its ORDER BY and reloads the client dataset.
 */
#include "C_PesquisaGlobalXE.h"

TF_PesquisaGlobalXE *F_PesquisaGlobalXE = nullptr;

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(TComponent *AOwner) : TF_PesquisaGlobal5(AOwner) {
  SetName("F_PesquisaGlobalXE");
  query = Query;
  query->SetName("query");
  // The base's open handler now runs for cdsMain, the dataset the grid shows, so it is detached
  // from the query.
  query->AfterOpen = nullptr;
  dspMain = new TDataSetProvider(this);
  dspMain->SetName("dspMain");
  dspMain->SetDataSet(query);
  cdsMain = new TClientDataSet(this);
  cdsMain->SetName("cdsMain");
  cdsMain->SetProviderName("dspMain");
  cdsMain->AfterOpen = [this](TDataSet *d) { cdsMainAfterOpen(d); };
  DataSource1->SetDataSet(cdsMain);
}

void TF_PesquisaGlobalXE::ReabreLista() {
  // The provider reads the query as it stands, or opens and closes it for the read.
  cdsMain->Close();
  cdsMain->Open();
}

void TF_PesquisaGlobalXE::FechaLista() {
  cdsMain->Close();
  query->Close();
}

void TF_PesquisaGlobalXE::DBGrid1TitleClick(TColumn *Column) {
  TCursorAmpulheta ampulheta;
  query->Close();
  OrdenaPorMarcadores(query, "ORDER BY " + CampoEntreAspas(Column->FieldName()), TVarianteMarcadores::Pesquisa);
  ReabreLista();
}
