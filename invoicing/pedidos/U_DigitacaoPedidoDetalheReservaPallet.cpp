// Reserving whole pallets for an order item, up to its quantity.
#include "U_DigitacaoPedidoDetalheReservaPallet.h"

#include "U_DigitacaoPedidoDetalhe.h"
#include "U_DigitacaoPedidoDetalheProduto.h"
#include "U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <cmath>

// Offers pallets that still hold free boxes of a product and reserves the ticked ones for the
// current order item, stopping once the item's quantity is covered. The candidates are the box
// dialog's free boxes summed per pallet, so both dialogs agree on what is free. The saving runs
// inside the inherited Reserva, and what the item still lacks is worked out there, after the
// item's row has been locked.
TF_DigitacaoPedidoDetalheReservaPallet *F_DigitacaoPedidoDetalheReservaPallet = nullptr;

namespace {
// The free boxes grouped per pallet, with what each pallet holds of the product: its boxes,
// or their quantities for a product moved by quantity.
QString SQLPalletsDisponiveis() {
  // Grouping the free boxes keeps a partly reserved pallet on offer: of 10 boxes with 2 reserved
  // singly, the other 8 are counted if they are free. For movement type 'L' the box quantities are
  // summed instead of counting 1 per box. The wrapper TMP lets the search filter the finished
  // groups.
  return "SELECT TMP.* FROM (\n"
         "SELECT 0 SELECIONADO, T.ID_PALLET, T.SEQUENCIAL_PRODUTO, T.CODIGO_PRODUTO, T.DESCRICAO_PRODUTO,"
         " T.CODIGO_CAMARA, T.ID_CAMARA, T.CAMARA_DESCRICAO, T.ENDERECO_DESCRICAO, PA.CODIGO_PALLET,"
         " T.ID_ENDERECO_ALMOXARIFADO,\n"
         "       MIN(T.DATA_PRODUCAO) DATA_PRODUCAO, MIN(T.DATA_VALIDADE) DATA_VALIDADE,"
         " NVL(SUM(DECODE(PR.FORMA_MOVIMENTACAO, 'L', LE.QUANTIDADE, 1)), 0) QUANTIDADE\n"
         "  FROM (" + SQLCaixasDisponiveis() + ") T\n"
         "  JOIN KOVRA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = T.ID_LOTE_ENTRADA\n"
         "  JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\n"
         "  JOIN KOVRA_PCP.PALLET PA ON PA.ID_PALLET = T.ID_PALLET\n"
         " GROUP BY T.ID_PALLET, T.SEQUENCIAL_PRODUTO, T.CODIGO_PRODUTO, T.DESCRICAO_PRODUTO, T.CODIGO_CAMARA,"
         " T.ID_CAMARA, T.CAMARA_DESCRICAO, T.ENDERECO_DESCRICAO, PA.CODIGO_PALLET, T.ID_ENDERECO_ALMOXARIFADO\n"
         ") TMP";
}
}  // namespace

TF_DigitacaoPedidoDetalheReservaPallet::TF_DigitacaoPedidoDetalheReservaPallet(TF_DigitacaoPedidoDetalheProduto *AOwner)
    : TF_DigitacaoPedidoDetalheReserva(AOwner, "F_DigitacaoPedidoDetalheReservaPallet", "Detalhe - Seleção de Pallet",
                                       "&Pesquisar Pallet", SQLPalletsDisponiveis(), "TO_CHAR(TMP.ID_PALLET)") {
  DBGrid1->AddColumn("SELECIONADO", "", 28)->SetCheckBox("1", "0");
  for (auto [campo, titulo, largura] :
       {std::tuple{"ID_PALLET", "Pallet", 80}, {"CAMARA_DESCRICAO", "Câmara", 190}, {"ENDERECO_DESCRICAO", "Endereço", 110},
        {"DATA_PRODUCAO", "Menor Data Produção", 140}, {"DATA_VALIDADE", "Menor Data Validade", 140},
        {"QUANTIDADE", "Disponível", 90}})
    DBGrid1->AddColumn(campo, titulo, largura)->SetReadOnly(true);
}

void TF_DigitacaoPedidoDetalheReservaPallet::B_GravaClick(TComponent *) {
  if (MessageDlg("Deseja incluir os Pallet's selecionados na reserva?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  TQuery *i = Produto->Detalhe->Q_Item_Pedido;
  const double item = i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
  // The boxes and pallets already reserved are added up inside the lambda, since a figure read
  // before the lock could be out of date by the time the rows are written.
  const bool gravou = Reserva(
      "O pallet %1 já foi reservado por outro item. Nenhum pallet foi reservado.", [&](TQuery *insere, QString &atual) {
        // what the item lacks, read under the item's lock: two sessions never reserve past it
        auto reservado = NovaConsulta(
            "SELECT NVL((SELECT SUM(QUANTIDADE_RESERVADA) FROM KOVRA_VEN.ITEM_RESERVA_PALLET WHERE"
            " SEQUENCIAL_ITEM_PEDIDO = :ITEM), 0) + (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_RESERVA_CAIXA WHERE"
            " SEQUENCIAL_ITEM_PEDIDO = :ITEM) TOTAL_RESERVA FROM DUAL");
        reservado->ParamByName("ITEM")->SetAsFloat(item);
        reservado->Open();
        qint64 resta = qint64(std::llround(i->FieldByName("QUANTIDADE")->AsFloat())) -
                       qint64(std::llround(reservado->FieldByName("TOTAL_RESERVA")->AsFloat()));
        insere->SQL()->SetText("insert into kovra_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet,"
                               " data_reserva, usuario_reserva, quantidade_reservada) VALUES (:sequencial_item_pedido,"
                               " :id_pallet, sysdate, user, :quantidade_reservada)");
        Q_Selecao->First();
        // The walk ends when nothing is lacking, even if ticked rows remain. For an order of 10
        // with 3 reserved, `resta` is 7; ticked pallets of 5 and 4 are written as 5 and 2, `resta`
        // falls to -2, and a third ticked pallet is left out. Older production is served first
        // because of the search's order.
        while (!Q_Selecao->Eof() && resta >= 1) {
          const double quantidade = Q_Selecao->FieldByName("QUANTIDADE")->AsFloat();
          if (Q_Selecao->FieldByName("SELECIONADO")->AsInteger() == 1) {
            atual = Q_Selecao->FieldByName("ID_PALLET")->AsString();
            insere->ParamByName("sequencial_item_pedido")->SetAsFloat(item);
            insere->ParamByName("id_pallet")->SetAsFloat(Q_Selecao->FieldByName("ID_PALLET")->AsFloat());
            insere->ParamByName("quantidade_reservada")->SetAsFloat(quantidade <= resta ? quantidade : double(resta));
            insere->ExecSQL();
            resta -= qint64(std::llround(quantidade));
          }
          Q_Selecao->Next();
        }
      });
  // This runs after a refusal as well, unlike in the box dialog; closing still depends on the
  // batch having been written.
  Produto->AtualizaDadosReserva();
  if (gravou) Close();
}
