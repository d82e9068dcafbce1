#pragma once
// Early invoicing of an export container: the clerk names the outbound note
// that already invoiced the goods; the invoicing run ties the load list to it.
#include <ExtCtrls.h>
#include <Mask.h>
#include <StdCtrls.h>

#include "C_Form5.h"

class TF_FaturamentoAntecipadoContainer : public TF_Single_Form5 {
 public:
  explicit TF_FaturamentoAntecipadoContainer(TComponent *AOwner);

  TLabel *lblEmpresa, *txtEmpresa, *lblNotaFiscal, *txtNotaFiscal;
  TEdit *edtNotaFiscal;
  TButton *btnNotaFiscal;
  TCheckBox *ckbPeriodo;
  TMaskEdit *edtDataInicial, *edtDataFinal;
  TSpeedButton *B_Confirma;
  double SequencialNotaFiscalAntecipada = 0;

  // The load list whose customers' notes are eligible.
  void Abre(double SequencialRomaneio);
  double NotaAntecipada() const { return SequencialNotaFiscalAntecipada; }

  void FormShow(TComponent *Sender) override;
  void ckbPeriodoClick(TComponent *Sender);
  void btnNotaFiscalClick(TComponent *Sender);
  void edtNotaFiscalExit(TComponent *Sender);
  void B_ConfirmaClick(TComponent *Sender);
  void B_SairClick(TComponent *Sender) override;

 private:
  void ValidaNota(bool Pesquisa);
  double romaneio = 0;
};
