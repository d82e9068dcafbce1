/*
 * Builds the manifest dialog and sets its event list for one kind of run. The constructor fills
 * every control and offers all six events; the opener then calls either OfereceEventosNFe or
 * FixaEventoCTe before showing it. Both work by item index, so the list and TEventoManifesto have
 * to agree.
 */
#include "U_Notas_Destinadas_Mde.h"

#include <ComCtrls.h>
#include <StdCtrls.h>

namespace {
// Same order as TEventoManifesto: the item at index 4 is emDesacordo, so a new event goes into
// both at the same place.
const char *const Eventos[] = {"Conhecimento da Operação", "Confirmação da Operação", "Desconhecimento da Operação",
                               "Operação não realizada", "Desacordo", "Cancelamento Desacordo"};
}

TF_Notas_Destinadas_Mde::TF_Notas_Destinadas_Mde(TComponent *AOwner) : TFilter5(AOwner) {
  SetName("F_Notas_Destinadas_Mde");
  SetCaption("Manifestação do Destinatário");
  SetBounds(0, 0, 640, 380);
  SpeedButton2->SetCaption("Envia");
  CriaRotulo(this, this, "Label1", "Chaves", 8, 48, 200);
  Memo1 = CreateControl<TMemo>(this, this, "Memo1");
  Memo1->SetBounds(8, 66, 400, 250);
  Memo1->SetReadOnly(true);
  CriaRotulo(this, this, "Label2", "Data Evento", 420, 48, 180);
  cxDataEvento = CreateControl<TDateTimePicker>(this, this, "cxDataEvento");
  cxDataEvento->SetKind(dtkDateTime);
  cxDataEvento->SetFormat("dd/MM/yyyy HH:mm:ss");
  cxDataEvento->SetBounds(420, 66, 180, 23);
  cxDataEvento->SetDateTime(CurrentDateTime());
  CriaRotulo(this, this, "Label3", "Fuso", 420, 94, 80);
  edFuso = CreateControl<TEdit>(this, this, "edFuso");
  edFuso->SetBounds(420, 112, 80, 23);
  edFuso->SetText(CurrentUtcOffset());
  CriaRotulo(this, this, "Label4", "Evento", 420, 140, 180);
  ComboBox1 = CreateControl<TComboBox>(this, this, "ComboBox1");
  ComboBox1->SetStyle(csDropDownList);
  ComboBox1->SetBounds(420, 158, 210, 23);
  for (const char *e : Eventos) ComboBox1->Items()->Add(e);
  CriaRotulo(this, this, "Label5", "Justificativa", 420, 186, 180);
  Memo2 = CreateControl<TMemo>(this, this, "Memo2");
  Memo2->SetBounds(420, 204, 210, 112);
}

void TF_Notas_Destinadas_Mde::OfereceEventosNFe() {
  // The higher index goes first: deleting 4 before 5 would move the last event to 4 and leave
  // index 5 out of range. The list is shortened for good, so this runs once per dialog.
  ComboBox1->Items()->Delete(emCancelamentoDesacordo);
  ComboBox1->Items()->Delete(emDesacordo);
  ComboBox1->SetItemIndex(emCiencia);
  ComboBox1->SetEnabled(true);
}

void TF_Notas_Destinadas_Mde::FixaEventoCTe(bool EmDesacordo) {
  ComboBox1->SetItemIndex(EmDesacordo ? emCancelamentoDesacordo : emDesacordo);
  ComboBox1->SetEnabled(false);
}
