#pragma once
// The range of load lists, the base date and, for bank slips, the bank, print
// type and first pre-printed slip that the invoicing screen asks before
// printing for a range.
#include <ExtCtrls.h>
#include <Mask.h>
#include <StdCtrls.h>
#include <cxEdits.h>

#include "C_Filter.h"

class TF_Faturamento_Impressao_Parametros : public TFilter {
 public:
  explicit TF_Faturamento_Impressao_Parametros(TComponent *AOwner);

  TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label13;
  TNumEdit *Romaneio_Inicial, *Romaneio_Final, *CurrencyEdit1, *boleto_1, *boleto_2;
  TButton *b_banco;
  TRadioGroup *rgTipoImpressao;
  TcxDateEdit *ZoruzoDateTimeEdit1;
  QString Metodo_Impressao = "M";
  double Banco = 0;

  // Openers that print no slips hide the slip controls first.
  void MostraControlesBoleto(bool Mostra);

  void FormShow(TComponent *Sender);
  void rgTipoImpressaoClick(TComponent *Sender);
  void B_OKClick(TComponent *Sender) override;
  void B_CancelaClick(TComponent *Sender) override;
  void CurrencyEdit1Exit(TComponent *Sender);
  void b_bancoClick(TComponent *Sender);
  void Romaneio_FinalExit(TComponent *Sender);
};

// What the slip dialogs share: the bank lookup (the chosen code goes into the
// edit), the bank's name ("<Todos>" for 0) and their number edits and labels.
bool PesquisaBanco(TNumEdit *Edit);
QString NomeBanco(double Banco);
TNumEdit *CriaNumero(TForm *form, const QString &nome, int left, int top);
TLabel *CriaRotulo(TForm *form, const QString &nome, const QString &caption, int left, int top);
