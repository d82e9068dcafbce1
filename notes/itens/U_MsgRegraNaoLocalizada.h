#pragma once
// "ATENÇÃO": which automatic entry-tax rules an incoming item lacks, and the item's and note's
// data the rules were looked up with, read from the item's and the note's records.
#include <Forms.h>

class TButton;
class TDataSet;
class TDataSource;
class TDBEdit;
class TEdit;
class TGroupBox;
class TPanel;

class TF_MsgRegraNaoLocalizada : public TForm {
public:
  TF_MsgRegraNaoLocalizada(TComponent *AOwner, TDataSet *Item, TDataSet *Nota);

  TPanel *Panel1;
  TGroupBox *gbItem, *gbICMS, *gbIPI, *gbPISCOFINS;
  TEdit *edtNaturezaICMS, *edtEnquadramentoICMS, *edtEnquadramentoPISCOFINS;
  TButton *btnOK;

  // Each group of a missing rule shown (the dialog growing for it), the others hidden; then
  // shown modally until "OK".
  void ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS);

private:
  TDataSet *nota;
};
