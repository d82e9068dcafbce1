/*
 * Builds the newer screens' base form; the bar has to exist before the divider, because the
 * divider is created on ToolBar1.
 */
#include "C_Global_Form5.h"

TF_Global_Form5::TF_Global_Form5(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_Global_Form5");
  SetCaption("<Inserir um Título>");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 640, 420);
  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaNova);
  Panel_ToolBar = bar.Panel_ToolBar;
  Panel_TopToolBar = bar.Panel_TopToolBar;
  ToolBar1 = bar.ToolBar1;
  Bevel_Panel = bar.Bevel_Panel;
  Template_Separator1 = CriaDivisor(this, ToolBar1, "Template_Separator1");
}
