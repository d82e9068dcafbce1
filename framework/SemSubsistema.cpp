#include "SemSubsistema.h"

#include "U_Datamodule_Library.h"

#include <Dialogs.h>
#include <SysUtils.h>

QString TextoSemSubsistema(const QString &Falta) {
  return "Operação não disponível: " + Falta + " ainda não está instalado neste sistema.";
}

void ParaSemSubsistema(const QString &Falta, bool DesfazTransacao) {
  TDatabase *db = DataModule_Library->Database1;
  if (DesfazTransacao && db->InTransaction()) db->Rollback();
  MessageDlg(TextoSemSubsistema(Falta), mtWarning, {mbOK});
  Abort();
}
