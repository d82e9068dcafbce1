#pragma once
// "Carta de Correção Eletrônica - Impressão": prints the note's correction letter through the
// document-manager server, on one of the company's printers the server knows, or as the PDF
// the server renders, on the workstation's default printer. It reads the letter screen
// F_CartaCorrecaoEletronica (its note, the clerk's printing preference, the company's printers
// and its wire to the server).
#include "C_Form5.h"

#include <StdCtrls.h>

class TF_CartaCorrecaoEletronicaImpressao : public TF_Single_Form5 {
public:
  explicit TF_CartaCorrecaoEletronicaImpressao(TComponent *AOwner);

  int vEmpresa = 0;
  TGroupBox *GroupBox1;
  TCheckBox *CheckUtilizaImpressaoEdoc;
  TLabel *lblImpressao;
  TComboBox *ComboBoxImpressoras;
  TSpeedButton *B_Print;

  void FormShow(TComponent *Sender) override;
  void CheckUtilizaImpressaoEdocClick(TComponent *Sender);
  void B_PrintClick(TComponent *Sender);
  // The printer name the request carries: the chosen entry, none for the first one.
  QString ImpressoraEscolhida() const;
};

extern TF_CartaCorrecaoEletronicaImpressao *F_CartaCorrecaoEletronicaImpressao;
