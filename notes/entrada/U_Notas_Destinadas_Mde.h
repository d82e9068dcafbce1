#pragma once
// "Manifestação do Destinatário": the keys of one manifest run, the event and its
// justification. "Envia" closes with OK; the browser sends.
#include "C_Filter5.h"

class TComboBox;
class TDateTimePicker;
class TEdit;
class TMemo;

class TF_Notas_Destinadas_Mde : public TFilter5 {
public:
  explicit TF_Notas_Destinadas_Mde(TComponent *AOwner);

  TMemo *Memo1;  // the keys, one a line
  TDateTimePicker *cxDataEvento;
  TEdit *edFuso;
  TComboBox *ComboBox1;  // the six events; an NF-e run keeps the first four
  TMemo *Memo2;          // the justification

  // The NF-e events only, "Conhecimento da Operação" chosen; or, for a CT-e run, the list
  // fixed on "Desacordo", or on "Cancelamento Desacordo" when the keys are in disagreement.
  void OfereceEventosNFe();
  void FixaEventoCTe(bool EmDesacordo);
};

// The item indexes of the dialog's event list.
enum TEventoManifesto { emCiencia, emConfirmacao, emDesconhecimento, emNaoRealizada, emDesacordo, emCancelamentoDesacordo };
