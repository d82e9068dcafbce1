#pragma once
// "Exportação de Produtos Expedidos": moves shipped boxes (batch rows of KOVRA_VEN.ITEM_PEDIDO_LOTE,
// known by their box number) from one sales order to another. Each moved box goes to the first
// item of the other order whose product is the box's product or holds it in its composition one
// or two levels down; the shipped totals of the items touched are recomputed and the move is
// recorded in KOVRA_VEN.CONTROLE_ETIQUETA (a box moved back deletes its record instead).
// The cancellation dialogs call SetarPedidoOrigemDestino (shows the screen, which moves every box
// by itself unless the origin has composition or similar products) and read
// vFinalizadaTransferencia; DesfazerTransferenciaPedidoOrigemDestino moves them back unseen.
// An order lives here ('LOCAL') or at the master plant ('REMOTO', through the database link
// MASTER); a move across the link copies each box to the other side and deletes it here, in the
// same transaction as the rest of the move.
#include "C_Form.h"

#include <DBGrids.h>
#include <DBTables.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

#include <set>

class TF_ExportacaoProdutosExpedidos : public TF_Single_Form {
public:
  explicit TF_ExportacaoProdutosExpedidos(TComponent *AOwner);

  TGroupBox *GroupBoxOrigem, *GroupBoxDestino;
  TEdit *nedtPedOrigem, *nedtPedDestino, *Edt_ItemOrigem, *Edt_ItemDestino;
  TSpeedButton *spBtnPedOrigem, *spBtnPedDestino, *spBtnItemOrigem, *spBtnItemDestino;
  TLabel *lblClienteOrigem, *lblClienteDestino, *lblItemOrigem, *lblItemDestino;
  TButton *btnInsere, *btnInsereTodos, *btnRetorna, *btnRetornaTodos;
  TQuery *Q_Origem, *Q_Destino;
  TDataSource *DS_Origem, *DS_Destino;
  TDBGrid *GridOrigem, *GridDestino;

  double pedidoOrigemAntigo = 0, pedidoDestinoAntigo = 0;
  double nSeqItemPedidoOrigem = 0, nSeqItemPedidoDestino = 0;
  QString link_PedidoOrigem, link_PedidoDestino;
  bool vSimilarComposicao = true, vDesfazerTransferenciaPedido = false;
  bool executandoDevolucao = false, executandoCancelamentoNFe = false, vFinalizadaTransferencia = false;

  // Nothing for a 0 order. Shows the screen unless an undo is running.
  void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
  // Every box of the destination back to the origin; false (after its error box) when the
  // origin has composition or similar products and the destination still holds boxes.
  bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);

  // Moves the selected (or every) box of the source list to the order para. A product missing
  // in that order keeps its boxes and is listed; the rest moves. One transaction.
  void TransferirCaixas(TDBGrid *origem, TDBGrid *destino, double de, double para, double itemDestino,
                        const QString &linkDe, const QString &linkPara, bool todas);
  // Deletes the box's control record of a move between a and b (either way); true when it did.
  static bool ExcluiControleEtiqueta(const QString &numeroCaixa, double a, double b);
  // Composition (ROMANEIO_COMPOSICAO or COMPOSICAO_VIRTUAL of the first item) or similar
  // products (KOVRA_VEN.GRUPO_PRODUTO) in the order.
  static bool PedidoComposicao(double pedido, const QString &onde = "LOCAL");
  static bool PedidoSimilar(double pedido, const QString &onde = "LOCAL");

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action);
  void nedtPedOrigemExit(TComponent *Sender);
  void nedtPedDestinoExit(TComponent *Sender);
  void Edt_ItemOrigemExit(TComponent *Sender);
  void Edt_ItemDestinoExit(TComponent *Sender);
  void HabilitaBotoesTransferencia();

private:
  QString leCliente(double pedido, const QString &condicao, QString &link) const;
  void carregaItens(bool origem);
  void abreCaixas(TQuery *q, double pedido, const QString &produto, const QString &onde);
  void pesquisaPedido(TEdit *campo, bool origem);
  void pesquisaItem(TEdit *campo, double pedido, const QString &onde);
  void moveCaixas(bool paraDestino, bool todas);
};

extern TF_ExportacaoProdutosExpedidos *F_ExportacaoProdutosExpedidos;
