#pragma once
// "&eDoc" as the invoicing opens it on a load list of a company: every note ticked and sent
// with "Envia", the manager closed again.
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"

#include <Dialogs.h>
#include <Forms.h>

#include <gtest/gtest.h>

inline void EnviaNoEDoc(TScriptedDialogs &dialogs, double Empresa, int Romaneio) {
  auto *edoc = dynamic_cast<TF_eDoc *>(CriaGerenciadorEdoc(0, Empresa));
  ASSERT_NE(edoc, nullptr);
  LimpaClausulaIn(14);
  InsereClausulaIn(14, Romaneio);
  dialogs.OnModal("F_eDoc", [edoc](TForm &f) {
    for (edoc->Q_Romaneio->First(); !edoc->Q_Romaneio->Eof(); edoc->Q_Romaneio->Next()) {
      edoc->Q_Romaneio->Edit();
      edoc->Q_Romaneio->FieldByName("sel")->SetAsInteger(1);
      edoc->Q_Romaneio->Post();
    }
    edoc->btnEnviaClick(edoc->btnEnvia);
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarRomaneio();
}
