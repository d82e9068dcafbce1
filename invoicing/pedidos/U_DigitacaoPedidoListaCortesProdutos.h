#pragma once
// "Lista de Cortes de Produtos": the client's pending and discarded cuts, of every order
// or of the current one. Ticked pending cuts are reclaimed into the current order, as far
// as today's stock and the client's credit allow, or discarded.
#include "C_Form5.h"

#include <ComCtrls.h>
#include <ExtCtrls.h>
#include <cxGrid.h>

class TF_DigitacaoPedidoDetalhe;

class TF_DigitacaoPedidoListaCortesProdutos : public TF_Single_Form5 {
public:
  explicit TF_DigitacaoPedidoListaCortesProdutos(TF_DigitacaoPedidoDetalhe *AOwner);

  TF_DigitacaoPedidoDetalhe *Detalhe;
  TRadioGroup *rdgTipoFiltro;
  TPageControl *pgCortes;
  TTabSheet *tabPendentes, *tabDescartados;
  TSpeedButton *btnRecuperar, *btnDescartar, *btnSelecionarTodos, *btnDesmarcarTodos, *btnInverterSelecao;
  TPanel *pnlBotoes;
  TcxGridDBBandedTableView *cxGridPendentes, *cxGridDescartados;
  TQuery *Q_Pendentes, *Q_Descartados;
  TDataSource *DS_Pendentes, *DS_Descartados;

  void FormShow(TComponent *Sender) override;
  void Q_PendentesAfterOpen();
  void rdgTipoFiltroClick(TComponent *Sender);
  void btnSelecionarTodosClick(TComponent *Sender);
  void btnDesmarcarTodosClick(TComponent *Sender);
  void btnInverterSelecaoClick(TComponent *Sender);
  void btnDescartarClick(TComponent *Sender);
  void btnRecuperarClick(TComponent *Sender);

private:
  void AbreListas();
  // Sets each pending row's tick to what `valor` makes of it.
  void Marca(const std::function<int(int)> &valor);
};

extern TF_DigitacaoPedidoListaCortesProdutos *F_DigitacaoPedidoListaCortesProdutos;
