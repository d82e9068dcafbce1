/*
 * Shows a read-only list of the messages stored for the title that is current in
 * F_Titulo_Receber_Novo. The constructor hides the New and Save buttons and ties query, data
 * source and grid together; FormShow then reads the title's key from the list and reopens the
 * query. The list form must therefore exist, with its query open, before this one is shown.
 */
#include "U_Titulo_Receber_Inconsistencias.h"

#include "U_KOVRA.h"
#include "U_Titulo_Receber_Novo.h"

TF_Titulo_Receber_Inconsistencias::TF_Titulo_Receber_Inconsistencias(TComponent *AOwner) : TCF_DetailGrid7(AOwner) {
  SetName("F_Titulo_Receber_Inconsistencias");
  SetCaption("Detalhes Inconsistência");
  SetBounds(0, 0, 640, 380);
  B_Novo->SetVisible(false);
  B_Grava->SetVisible(false);
  Q_Inconsistencias = ConsultaNomeada(
      this, "Q_Inconsistencias",
      "SELECT ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM FROM KOVRA_FIN.TITULO_RECEB_INCONSISTENCIA\n"
      "WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber ORDER BY ID_TITULO_RECEB_INCONSISTENCIA");
  DS_Inconsistencias = new TDataSource(this);
  DS_Inconsistencias->SetName("DS_Inconsistencias");
  DS_Inconsistencias->SetDataSet(Q_Inconsistencias);
  grd_Inconsistencias = CreateControl<TcxGrid>(this, this, "grd_Inconsistencias");
  grd_Inconsistencias->SetAlign(alClient);
  view_Inconsistencias = new TcxGridDBTableView(this);
  view_Inconsistencias->SetName("view_Inconsistencias");
  view_Inconsistencias->SetDataSource(DS_Inconsistencias);
  view_Inconsistencias->SetReadOnly(true);
  grd_Inconsistencias->Levels()->Add()->SetGridView(view_Inconsistencias);
  grd_Inconsistencias->SetActiveView(view_Inconsistencias);
  TcxGridDBColumn *mensagem =
      view_Inconsistencias->CreateColumn("view_InconsistenciasMENSAGEM", "MENSAGEM", "Inconsistência", 600);
  mensagem->SetReadOnly(true);
  // A memo cell lets a long message take several lines.
  mensagem->SetPropertiesClass<TcxMemoProperties>();
  OnShow = [this](TComponent *s) { FormShow(s); };
}

void TF_Titulo_Receber_Inconsistencias::FormShow(TComponent *) {
  // Closing first makes a second showing read the title that is current now, with messages
  // recorded since the last one.
  Q_Inconsistencias->Close();
  Q_Inconsistencias->ParamByName("sequencial_titulo_receber")
      ->SetAsFloat(F_Titulo_Receber_Novo->Q_Titulo_Receber->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
  Q_Inconsistencias->Open();
}
