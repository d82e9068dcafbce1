#pragma once
// Cancelling the browser's current outbound note, with the reason for the fiscal books and,
// for a printed note, a new note to print again.
#include <Forms.h>
#include <StdCtrls.h>

class TF_Nota_Faturada;

class TF_Nota_Fiscal_Cancela : public TForm {
public:
  // The browser whose current note is cancelled; its note query is reopened on close.
  explicit TF_Nota_Fiscal_Cancela(TF_Nota_Faturada *AOwner);
  TEdit *Edit1;
  TCheckBox *CheckBox1;
  TButton *BOk, *BCancela;
  void FormShow(TComponent *Sender);
  void BOkClick(TComponent *Sender);

private:
  TF_Nota_Faturada *browser;
};
