/*
 * Builds the older screens' base form and copies the bar's pointers out of a local struct, so that
 * descendants can add their buttons to it.
 */
#include "C_Global_Form.h"

TF_Global_Form::TF_Global_Form(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_Global_Form");
  SetCaption("<Inserir um Título>");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 640, 420);
  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaAntiga);
  Panel_ToolBar = bar.Panel_ToolBar;
  Panel_TopToolBar = bar.Panel_TopToolBar;
  ToolBar1 = bar.ToolBar1;
  Bevel_Panel = bar.Bevel_Panel;
}

void TF_Global_Form::B_SairClick(TComponent *) { Close(); }
