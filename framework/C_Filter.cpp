/*
 * Builds a small dialog whose OK and Cancel handlers both just call Close, so no modal result
 * tells the two apart.
 */
#include "C_Filter.h"

TFilter::TFilter(TComponent *AOwner) : TForm(AOwner) {
  SetName("Filter");
  SetCaption("Filter");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 420, 260);
  SetKeyPreview(true);
  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaAntiga);
  Panel_ToolBar = bar.Panel_ToolBar;
  ToolBar1 = bar.ToolBar1;
  B_OK = CriaBotao(this, ToolBar1, "B_OK", "&OK", "", FamiliaAntiga);
  B_Cancela = CriaBotao(this, ToolBar1, "B_Cancela", "&Cancela", "", FamiliaAntiga);
  OnKeyPress = [this](TComponent *s, QChar &k) { FormKeyPress(s, k); };
  // The lambda calls B_OKClick virtually, so a descendant's override runs without assigning
  // OnClick again.
  B_OK->OnClick = [this](TComponent *s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TComponent *s) { B_CancelaClick(s); };
}

void TFilter::B_OKClick(TComponent *) { Close(); }

void TFilter::B_CancelaClick(TComponent *) { Close(); }

void TFilter::FormKeyPress(TComponent *, QChar &Key) { RegraEnter(this, Key, NaoMoveEmGrade | NaoMoveEmMemo); }
