#pragma once
// Base of the small parameter dialogs of the older family: OK and Cancel both close
// the form; the descendant checks its fields in its own OK handler, calls the base
// one and keeps its own result.
#include "C_FormKit.h"

class TFilter : public TForm {
public:
  explicit TFilter(TComponent *AOwner);

  TPanel *Panel_ToolBar;
  TToolBar *ToolBar1;
  TSpeedButton *B_OK, *B_Cancela;

  virtual void B_OKClick(TComponent *Sender);
  virtual void B_CancelaClick(TComponent *Sender);
  virtual void FormKeyPress(TComponent *Sender, QChar &Key);
};
