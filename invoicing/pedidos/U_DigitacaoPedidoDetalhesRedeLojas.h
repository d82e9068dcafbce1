#pragma once
// "Redes Lojas": the stores of the order client's network, ticked to be destinations of
// the order's distribution (at most fifty, none blocked). Confirming writes the choice
// into the order's distribution rows in one transaction.
#include "C_Form5.h"

#include <DBGrids.h>

class TF_DigitacaoPedidoDetalhe;

class TF_DigitacaoPedidoDetalhesRedeLojas : public TF_Single_Form5 {
public:
  explicit TF_DigitacaoPedidoDetalhesRedeLojas(TF_DigitacaoPedidoDetalhe *AOwner);

  TF_DigitacaoPedidoDetalhe *Detalhe;
  TSpeedButton *B_Adicionar;
  TDBGrid *cxGridRedesLojasDBTV;
  TQuery *Q_RedesLojas;
  TDataSource *DS_RedesLojas;

  void FormShow(TComponent *Sender) override;
  void cxGridRedesLojasDBTVSELECIONADOPropertiesChange(TComponent *Sender);
  void B_AdicionarClick(TComponent *Sender);
  void GravaLojasSelecionadas();

private:
  // stores currently ticked
  int qtdeAdicionada = 0;
};

extern TF_DigitacaoPedidoDetalhesRedeLojas *F_DigitacaoPedidoDetalhesRedeLojas;
