#pragma once
// "Distribuição Pedidos Filhos - Entregas": the delivery dates of an order split into
// child orders of its own client, one distribution column per date in date order. The
// visit is one database transaction: "&Confirma" commits it with the columns laid out
// for the dates, "&Sair" (or declining to clear the quantities) takes it back.
#include "C_Form5.h"

#include <DBGrids.h>

class TF_DigitacaoPedidoDetalheDistribuicaoFilho : public TF_Single_Form5 {
public:
  explicit TF_DigitacaoPedidoDetalheDistribuicaoFilho(TComponent *AOwner);
  // A visit left without "&Confirma" changes nothing.
  ~TF_DigitacaoPedidoDetalheDistribuicaoFilho() override;

  // set by the caller
  double FSequencialPedido = 0, FCodigoCliente = 0;
  QString FNomeCliente;
  QDate FDataEmissaoPedido;
  bool FPossuiDistribuicao = false;

  TSpeedButton *B_Adiciona, *B_Altera, *B_Exclui, *B_Confirma;
  TDBGrid *cxGridEntregas;
  TQuery *Q_Entregas;
  TUpdateSQL *UPD_Entregas;
  TDataSource *DS_Entregas;

  void FormShow(TComponent *Sender) override;
  void B_AdicionaClick(TComponent *Sender);
  void B_AlteraClick(TComponent *Sender);
  void B_ExcluiClick(TComponent *Sender);
  void B_ConfirmaClick(TComponent *Sender);
  void B_SairClick(TComponent *Sender) override;
  void Q_EntregasAfterInsert();
  void Q_EntregasBeforePost();
  void Q_EntregasAfterPost();

private:
  void AbreEntregas();
  void Desfaz();
  // the visit's transaction is open
  bool emVisita = false;
};

extern TF_DigitacaoPedidoDetalheDistribuicaoFilho *F_DigitacaoPedidoDetalheDistribuicaoFilho;
