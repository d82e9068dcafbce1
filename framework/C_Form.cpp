/*
 * Builds the simple screen of the older family: an exit button and a popup menu whose Esc item
 * clicks that button, so both ways out run the same handler. The form's events are routed to its
 * own methods.
 */
#include "C_Form.h"

TF_Single_Form::TF_Single_Form(TComponent *AOwner) : TF_Global_Form(AOwner) {
  SetName("F_Single_Form");
  SetBorderStyle(bsSizeable);
  SetBorderIcons(biSystemMenu | biMinimize);
  // Key preview lets the form see a key press before the focused control does, which the Enter
  // rule in FormKeyPress depends on.
  SetKeyPreview(true);
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", "Cerra la pantalla", FamiliaAntiga);
  PopupMenu3 = CriaPopup(this, "PopupMenu3");
  Sair1 = CriaItem(this, PopupMenu3, "Sair1", "&Salir", "Esc");
  SetPopupMenu(PopupMenu3);

  OnCreate = [this](TComponent *s) { FormCreate(s); };
  OnShow = [this](TComponent *s) { FormShow(s); };
  OnDestroy = [this](TComponent *s) { FormDestroy(s); };
  OnKeyPress = [this](TComponent *s, QChar &k) { FormKeyPress(s, k); };
  B_Sair->OnClick = [this](TComponent *s) { B_SairClick(s); };
  Sair1->OnClick = [this](TComponent *s) { Sair1Click(s); };
}

// The calling screen repaints before this one builds up.
void TF_Single_Form::FormCreate(TComponent *) { Application->ProcessMessages(); }

void TF_Single_Form::FormShow(TComponent *) {}

void TF_Single_Form::FormDestroy(TComponent *) {}

void TF_Single_Form::FormKeyPress(TComponent *, QChar &Key) { RegraEnter(this, Key, NaoMoveEmGrade); }

void TF_Single_Form::Sair1Click(TComponent *) { B_Sair->Click(); }
