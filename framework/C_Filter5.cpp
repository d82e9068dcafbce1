/*
 * Builds a resizable dialog whose two buttons end it with mrOk or mrCancel, so the code that shows
 * it can branch on the ShowModal result.
 */
#include "C_Filter5.h"

#include <QApplication>
#include <QStyle>

TFilter5::TFilter5(TComponent *AOwner) : TForm(AOwner) {
  SetName("Filter5");
  SetCaption("Filter5");
  SetBorderStyle(bsSizeable);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 420, 260);
  SetKeyPreview(true);
  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaNova);
  Panel_ToolBar = bar.Panel_ToolBar;
  ToolBar1 = bar.ToolBar1;
  SpeedButton2 = CriaBotao(this, ToolBar1, "SpeedButton2", "&OK", "", FamiliaNova);
  SpeedButton2->Glyph()->SetImage(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16).toImage());
  SpeedButton1 = CriaBotao(this, ToolBar1, "SpeedButton1", "&Cancela", "", FamiliaNova);
  SpeedButton1->Glyph()->SetImage(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton).pixmap(16).toImage());
  OnKeyPress = [this](TComponent *s, QChar &k) { FormKeyPress(s, k); };
  SpeedButton2->OnClick = [this](TComponent *s) { SpeedButton2Click(s); };
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
}

void TFilter5::SpeedButton2Click(TComponent *) {
  // Dropping the focus comes first, so that the editor being left can hand over its text before
  // the modal result ends the dialog.
  SetActiveControl(nullptr);
  SetModalResult(mrOk);
}

void TFilter5::SpeedButton1Click(TComponent *) {
  // Cancel does the same, so after mrCancel a field may already hold the last edit.
  SetActiveControl(nullptr);
  SetModalResult(mrCancel);
}

void TFilter5::FormKeyPress(TComponent *, QChar &Key) { RegraEnter(this, Key, NaoMoveEmGrade | SemControleNadaFaz); }
