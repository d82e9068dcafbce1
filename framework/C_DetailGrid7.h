#pragma once
// Detail screen of the third family.
#include "C_Global_Form7.h"

class TCF_DetailGrid7 : public TCF_Global_Form7 {
public:
  explicit TCF_DetailGrid7(TComponent *AOwner);

  TSpeedButton *B_Novo;
  TSpeedButton *B_Grava;
  TSpeedButton *B_Sair;
  TPopupMenu *Detail_PopupMenu;
  TMenuItem *Novo1, *Grava1, *Sair1;
  TPopupMenu *Child_PopupMenu;
  TMenuItem *Adiciona1, *Modifica1, *Exclui1;

  // Runs the form's show handler again, so that the screen prepares the new row.
  virtual void B_NovoClick(TComponent *Sender);
  virtual void B_SairClick(TComponent *Sender);
  virtual void B_Novo2Click(TComponent *Sender);
  virtual void B_Grava2Click(TComponent *Sender);
};
