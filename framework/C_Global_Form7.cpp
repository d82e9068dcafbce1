/*
 * Builds a base form that sees Enter before its controls do, and gives descendants two helpers for
 * the provider flags that decide how a field takes part in the SQL of an update. The helpers need
 * a dataset whose fields already exist.
 */
#include "C_Global_Form7.h"

#include <ExtCtrls.h>

TCF_Global_Form7::TCF_Global_Form7(TComponent *AOwner) : TForm(AOwner) {
  SetName("CF_Global_Form7");
  SetCaption("<Inserir um Título>");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 640, 420);
  // Without key preview the focused control would take the key and FormKeyPress would not run.
  SetKeyPreview(true);
  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaNova);
  Panel_ToolBar = bar.Panel_ToolBar;
  Panel_TopToolBar = bar.Panel_TopToolBar;
  ToolBar1 = bar.ToolBar1;
  Bevel_Panel = bar.Bevel_Panel;
  Template_Separator1 = CriaDivisor(this, ToolBar1, "Template_Separator1");
  Panel_Separator_1 = CreateControl<TPanel>(this, ToolBar1, "Panel_Separator_1");
  Panel_Separator_1->SetWidth(1);
  Panel_Separator_1->SetBevelOuter(bvNone);
  Panel_Separator_1->SetColor(clWhite);
  OnKeyPress = [this](TComponent *s, QChar &k) { FormKeyPress(s, k); };
}

void TCF_Global_Form7::FormKeyPress(TComponent *, QChar &Key) { RegraEnter(this, Key, NaoMoveEmGrade); }

void TCF_Global_Form7::SetFlagField(TDataSet *DataSet, const QStringList &Field, TProviderFlags Flags) {
  for (const QString &name : Field) {
    TField *field = DataSet->FieldByName(name);
    field->SetProviderFlags(Flags);
    field->SetRequired(false);
  }
}

void TCF_Global_Form7::SetFlagKey(TDataSet *DataSet, const QStringList &keys) {
  for (const QString &key : keys) DataSet->FieldByName(key);  // an unknown key fails before anything changes
  for (TField *field : DataSet->Fields()) {
    // Ignores case as FieldByName does, so a name accepted by the check above also matches here:
    // "codigo" finds CODIGO.
    if (keys.contains(field->FieldName(), Qt::CaseInsensitive))
      field->SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
    else
      field->SetProviderFlags(field->ProviderFlags() & ~pfInWhere);
  }
}
