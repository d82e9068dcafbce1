#pragma once
// "Mover Pedido": the browser's current order goes to another company the user may work
// in (cancelled here, copied there with its items), or such a move is undone: the copy
// goes and the source order gets its situation back.
#include "C_Form5.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_DigitacaoPedidoMover : public TF_Single_Form5 {
public:
  explicit TF_DigitacaoPedidoMover(TComponent *AOwner);

  TGroupBox *GroupBox1;
  TLabel *lblEmpresa, *lblPedido, *lblAgente, *lblCliente, *lblCategoria, *lblTotal;
  TLabel *Empresa, *Pedido, *Agente, *Cliente, *Categoria, *TotalPedido, *lblDestino;
  TDBLookupComboBox *ComboEmpresa;
  TSpeedButton *B_Confirmar;
  TQuery *Q_Empresa;
  TDataSource *DS_Empresa;

  bool vDesfazer = false;

  void FormShow(TComponent *Sender) override;
  void B_ConfirmarClick(TComponent *Sender);
};

extern TF_DigitacaoPedidoMover *F_DigitacaoPedidoMover;
