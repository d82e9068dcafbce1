#pragma once
// Instalments of a payable title: copies of the title, each with its own key, number, due
// date and value, and a copy of its cost apportionment. The count is the number of new
// titles; the last one takes what is left of the title's incoming note.
#include "C_Filter.h"

#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <cxEdits.h>

class TF_Titulo_Pagar_Detalhe;

class TF_GerarParcelasContasPagar : public TForm {
public:
  explicit TF_GerarParcelasContasPagar(TComponent *AOwner);

  TF_Titulo_Pagar_Detalhe *Detalhe;
  TEdit *Edit1, *Edit2, *edtDiaFixo, *EditEmpresaLocal;
  TRadioGroup *ZoruzoRadioGroup1;
  TcxRadioGroup *cxRadioGroup1;
  TcxDateEdit *cxDateEdit1, *cxDateEdit2;
  TLabel *Label4, *Label7, *Label10, *LabelDias, *LabelDiaFixo;
  TPanel *Panel2;
  TSpeedButton *B_OK, *B_Sair, *B_Local;
  QString v_numero_titulo;
  double v_new_sequencial = 0;

  void FormShow(TComponent *Sender);
  void ZoruzoRadioGroup1Click(TComponent *Sender);
  void cxRadioGroup1Click(TComponent *Sender);
  void EditEmpresaLocalExit(TComponent *Sender);
  void B_LocalClick(TComponent *Sender);
  void Edit1Exit(TComponent *Sender);
  void B_OKClick(TComponent *Sender);

  // The number of the instalment that is the Ordem-th after the title numbered Numero:
  // the part between the first and second "-" or "/" counts on, prefix and suffix stay.
  static QString NumeroParcela(const QString &Numero, int Ordem);
  // The due date of a "Dia Fixo" instalment: Meses months after Base, on Dia or the last
  // day of that month when it is shorter.
  static QDate VencimentoDiaFixo(const QDate &Base, int Meses, int Dia);
};
