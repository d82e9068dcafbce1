#pragma once
// The simple screen of the newer family: the exit button and the Enter rule.
#include "C_Global_Form5.h"

class TF_Single_Form5 : public TF_Global_Form5 {
public:
  explicit TF_Single_Form5(TComponent *AOwner);

  TSpeedButton *B_Sair;
  TPopupMenu *PopupMenu3;
  TMenuItem *Sair1;

  // Descendants extend these and call the base first.
  virtual void FormCreate(TComponent *Sender);
  virtual void FormShow(TComponent *Sender);
  virtual void FormDestroy(TComponent *Sender);
  virtual void FormKeyPress(TComponent *Sender, QChar &Key);
  virtual void B_SairClick(TComponent *Sender);
  virtual void Sair1Click(TComponent *Sender);
};
