#pragma once
// Root of the third family: the tool bar, the Enter rule and the provider-flag helpers.
#include "C_FormKit.h"

#include <DB.h>

class TCF_Global_Form7 : public TForm {
public:
  explicit TCF_Global_Form7(TComponent *AOwner);

  TPanel *Panel_ToolBar;
  TPanel *Panel_TopToolBar;
  TToolBar *ToolBar1;
  TBevel *Bevel_Panel;
  TToolButton *Template_Separator1;
  TPanel *Panel_Separator_1;

  virtual void FormKeyPress(TComponent *Sender, QChar &Key);
  // Each named field gets exactly these provider flags and is no longer required.
  void SetFlagField(TDataSet *DataSet, const QStringList &Field, TProviderFlags Flags);
  // The named fields become the key (in update, in where, in key); every other field
  // leaves the where clause and keeps its other flags.
  void SetFlagKey(TDataSet *DataSet, const QStringList &keys);
};
