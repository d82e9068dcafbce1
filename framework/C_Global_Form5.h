#pragma once
// Root of the newer family of screens: the shared tool bar, starting with a separator.
#include "C_FormKit.h"

class TF_Global_Form5 : public TForm {
public:
  explicit TF_Global_Form5(TComponent *AOwner);

  TPanel *Panel_ToolBar;
  TPanel *Panel_TopToolBar;
  TToolBar *ToolBar1;
  TBevel *Bevel_Panel;
  TToolButton *Template_Separator1;
};
