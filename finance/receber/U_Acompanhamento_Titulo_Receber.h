#pragma once
// A collection follow-up comment of a title, with the date of the next follow-up.
#include "C_DetailGrid5.h"

#include <StdCtrls.h>
#include <cxEdits.h>

class TF_Acompanhamento_Titulo_Receber : public TF_DetailGrid5 {
public:
  explicit TF_Acompanhamento_Titulo_Receber(TComponent *AOwner);

  // The editor's comment rows; the dialog's controls bind to them.
  TQuery *Comentarios = nullptr;
  TDataSource *DS_Comentario;
  TcxDBRichEdit *cxDBRichEdit1;
  TCheckBox *CheckBox1;
  TDBDateEdit *DBDateEdit1;

  void FormShow(TComponent *Sender) override;
  void CheckBox1Click(TComponent *Sender);
};
