#pragma once
// One output-tax line of a stand-alone note, typed by the clerk: CFOP, tax type, taxation
// type, base, rate and amount, bound to the editor's DS_Tributacao. The lines of ICMS, IPI,
// ICMS ST, deferred ICMS and ISS come from the database's generation only.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Nota_Avulsa_Detalhe;

class TF_Nota_Avulsa_Detalhe_Tributacao : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Avulsa_Detalhe_Tributacao(TF_Nota_Avulsa_Detalhe *AOwner);

  TDBEdit *DBEdit1, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit2, *DBEdit6, *DBEdit7;
  TDBText *DBTextNatureza, *DBTextImposto;
  TSpeedButton *b_nop, *b_imposto;
  TDBRadioGroup *ZoruzoDBRadioGroup2;
  TLabel *lblBase;

  // The amount of a rate on a base: the cents rounded half to even.
  static double ImpostoDebitado(double Aliquota, double Base);

  void FormShow(TComponent *Sender) override;
  void HabilitaDesabilita();
  void DBEdit1Exit(TComponent *Sender);
  void b_impostoClick(TComponent *Sender);
  void DBEdit3Exit(TComponent *Sender);
  void DBEdit5Exit(TComponent *Sender);
  void ZoruzoDBRadioGroup2Exit(TComponent *Sender);
  // The save check of a line (the editor's Q_Tributacao BeforePost).
  void ValidaLinha();

private:
  TF_Nota_Avulsa_Detalhe *editor;
  // The CFOP's geographic type against the company's and the recipient's states.
  void ValidaNatureza();
};
