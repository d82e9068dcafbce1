#pragma once
// "Detalhes da Devolução": what a return did to one receivable title and its order, read
// only: the title's collection instructions, the returned items with their discounts and
// what they took from the agent's commission, and the agent's entries of the order.
//
// History mode (titulo_historico): the opener opens the four queries on its current title
// and order. Approval mode: the payable-approval list hands its current title and company
// (titulo_aprovacao, empresa_aprovacao) and the form finds the order itself.
#include "C_Consult_Form.h"

#include <ComCtrls.h>
#include <DBGrids.h>

class TF_AprovacaoTituloPagarDetalhe : public TF_Consult_Form {
public:
  explicit TF_AprovacaoTituloPagarDetalhe(TComponent *AOwner);
  ~TF_AprovacaoTituloPagarDetalhe() override;

  bool titulo_historico = false;
  double titulo_aprovacao = 0, empresa_aprovacao = 0;

  TQuery *Q_Detalhes, *Q_Instrucao, *Q_Comissao, *Q_ContaCorrente;
  TDataSource *DS_Detalhes, *DS_Instrucao, *DS_Comissao, *DS_ContaCorrente;
  TLabel *Lb_Pedido, *Lb_Nota, *Lb_Agente, *Lb_Titulo, *Lb_ValorBase, *Lb_Comissao, *Lb_Extorno;
  TPageControl *PageControl1;
  TTabSheet *TabInstrucoes, *TabItens, *TabContaCorrente;
  TDBGrid *DBGrid1, *DBGrid2, *DBGrid3;
  TSpeedButton *b_titulo, *b_pedido;
  TPopupMenu *PopupMenu1;

  void FormShow(TComponent *Sender) override;
  void b_tituloClick(TComponent *Sender);
  void b_pedidoClick(TComponent *Sender);

private:
  void Mostra();
};

extern TF_AprovacaoTituloPagarDetalhe *F_AprovacaoTituloPagarDetalhe;
