#pragma once
// Installments of a receivable title: copies of the title, each with its own key, number
// and due date and the title's value. Plain mode makes `count` new titles; contract mode
// counts the title itself as the first and checks count × value against the contract.
#include "C_Filter.h"

#include <ExtCtrls.h>
#include <StdCtrls.h>

class TF_Titulo_Receber_Novo_Detalhe;

class TF_GerarParcelasContasReceber : public TForm {
public:
  explicit TF_GerarParcelasContasReceber(TComponent *AOwner);

  TF_Titulo_Receber_Novo_Detalhe *Detalhe;
  TEdit *Edit1, *Edit2;
  TRadioGroup *ZoruzoRadioGroup1;
  TLabel *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *DBText1;
  TSpeedButton *B_OK, *B_Sair;
  QString v_numero_titulo;
  double v_new_sequencial = 0;

  // Contract mode shows the total and the contract value and chooses "Fixo".
  void DefineModo(bool Contrato, double ValorContrato);
  void FormShow(TComponent *Sender);
  void ZoruzoRadioGroup1Click(TComponent *Sender);
  void Edit1Exit(TComponent *Sender);
  void B_OKClick(TComponent *Sender);

private:
  bool contrato = false;
  double valorContrato = 0;
  double ValorTitulo() const;
};
