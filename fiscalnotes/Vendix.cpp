// Exports of the fiscal-notes module. Its own module start comes with its screens;
// until then it only binds its copy of the data module to the host's connection.
#include "ModuleExport.h"
#include "U_Datamodule_Library.h"

KOVRA_EXPORT void DBSync(void *, void *handle, void *) {
  if (!DataModule_Library) Application->CreateForm(DataModule_Library);
  DataModule_Library->Database1->SetHandle(static_cast<PGconn *>(handle));
}

KOVRA_EXPORT void LibExit() {
  TDataModule_Library *dataModule = DataModule_Library;
  DataModule_Library = nullptr;
  if (dataModule) dataModule->Free();
}
