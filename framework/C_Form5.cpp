/*
 * Builds the simple screen of the newer family, with an exit button and an Esc menu item that
 * leads to the same click and so to Close. The events call virtual methods, so a descendant
 * changes the behaviour by overriding them, without wiring the events again.
 */
#include "C_Form5.h"

TF_Single_Form5::TF_Single_Form5(TComponent *AOwner) : TF_Global_Form5(AOwner) {
  SetName("F_Single_Form5");
  SetBorderStyle(bsSizeable);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetKeyPreview(true);
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", "Fechar a tela", FamiliaNova);
  PopupMenu3 = CriaPopup(this, "PopupMenu3");
  Sair1 = CriaItem(this, PopupMenu3, "Sair1", "&Sair", "Esc");
  SetPopupMenu(PopupMenu3);

  OnCreate = [this](TComponent *s) { FormCreate(s); };
  OnShow = [this](TComponent *s) { FormShow(s); };
  OnDestroy = [this](TComponent *s) { FormDestroy(s); };
  OnKeyPress = [this](TComponent *s, QChar &k) { FormKeyPress(s, k); };
  B_Sair->OnClick = [this](TComponent *s) { B_SairClick(s); };
  Sair1->OnClick = [this](TComponent *s) { Sair1Click(s); };
}

// The calling screen repaints before this one builds up.
void TF_Single_Form5::FormCreate(TComponent *) { Application->ProcessMessages(); }

void TF_Single_Form5::FormShow(TComponent *) {}

void TF_Single_Form5::FormDestroy(TComponent *) {}

void TF_Single_Form5::FormKeyPress(TComponent *, QChar &Key) {
  // Enter stays inside both kinds of grid and inside memos; from other controls it moves on to the
  // next one.
  RegraEnter(this, Key, NaoMoveEmGrade | NaoMoveEmMemo | NaoMoveEmGradeCx);
}

void TF_Single_Form5::B_SairClick(TComponent *) { Close(); }

void TF_Single_Form5::Sair1Click(TComponent *) { B_Sair->Click(); }
