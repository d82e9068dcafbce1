#pragma once
// Ties the items of an export-by-batch order of the load list to the batch-formation
// note they leave from, with the quantity taken out of the batch and the RE number.
// Nothing is written before the confirmation, which writes every row or none.
#include "C_Form5.h"

#include <DBGrids.h>
#include <DBTables.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

class TF_FaturamentoRemessaFormacaoLote : public TF_Single_Form5 {
public:
  explicit TF_FaturamentoRemessaFormacaoLote(TComponent *AOwner);

  TSpeedButton *B_Confirmar, *btnPedido, *btnNFeLote;
  TLabel *txtRomaneio, *txtPedido, *txtNFeLote;
  TEdit *edtPedido, *edtNFeLote, *edtNumeroRE;
  TDBGrid *grdItens;
  TPanel *pnlDados, *pnlAguarde;
  TQuery *Q_Itens;
  TDataSource *DS_Itens;

  double FSequencialRomaneio = 0, FSequencialPedido = 0, FSequencialPedidoOLD = 0, FIDNotaFiscal = 0,
         FIDNotaFiscalOld = 0, FNumeroNFe = 0, FNumeroNFeOld = 0;

  void FormShow(TComponent *Sender) override;
  void btnPedidoClick(TComponent *Sender);
  void edtPedidoExit(TComponent *Sender);
  void btnNFeLoteClick(TComponent *Sender);
  void edtNFeLoteEnter(TComponent *Sender);
  void edtNFeLoteExit(TComponent *Sender);
  void edtNumeroREExit(TComponent *Sender);
  void B_ConfirmarClick(TComponent *Sender);

private:
  void ReiniciaNFeLote();
};
