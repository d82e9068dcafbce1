#pragma once
// Root of the older family of screens: the shared tool bar only.
#include "C_FormKit.h"

class TF_Global_Form : public TForm {
public:
  explicit TF_Global_Form(TComponent *AOwner);

  TPanel *Panel_ToolBar;
  TPanel *Panel_TopToolBar;
  TToolBar *ToolBar1;
  TBevel *Bevel_Panel;

  virtual void B_SairClick(TComponent *Sender);
};
