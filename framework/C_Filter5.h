#pragma once
// Base of the small parameter dialogs of the newer family: OK and Cancel write a
// pending edit to its field and close with their modal result.
#include "C_FormKit.h"

class TFilter5 : public TForm {
public:
  explicit TFilter5(TComponent *AOwner);

  TPanel *Panel_ToolBar;
  TToolBar *ToolBar1;
  TSpeedButton *SpeedButton2;  // OK
  TSpeedButton *SpeedButton1;  // Cancel

  virtual void SpeedButton2Click(TComponent *Sender);
  virtual void SpeedButton1Click(TComponent *Sender);
  virtual void FormKeyPress(TComponent *Sender, QChar &Key);
};
