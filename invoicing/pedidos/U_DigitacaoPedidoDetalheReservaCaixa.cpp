// Reserving single boxes for an order item.
#include "U_DigitacaoPedidoDetalheReservaCaixa.h"

#include "U_DigitacaoPedidoDetalhe.h"
#include "U_DigitacaoPedidoDetalheProduto.h"

#include <Dialogs.h>

// Offers the single boxes of a product that are free for sale and reserves the ticked ones for the
// current order item. The statement built here feeds the dialog's own grid and is also the base on
// which the pallet dialog groups its rows, so a change to its conditions or columns reaches both.
// Saving asks for confirmation, then passes a writer to the inherited Reserva, which supplies the
// lock, the transaction and the refusal.
TF_DigitacaoPedidoDetalheReservaCaixa *F_DigitacaoPedidoDetalheReservaCaixa = nullptr;

// A box is for sale once its incubation hours have passed, while it lies on a closed or
// stocked pallet in a sale chamber other than its company's separation chamber, and
// neither it nor its pallet is held by a separation or a reservation.
QString SQLCaixasDisponiveis() {
  // The outer SELECT over T lets the search append a plain WHERE. The incubation is in hours and
  // dates subtract in days, hence the division: 36 hours means produced at least 1.5 days ago. A
  // pallet's address wins over the box's own. The -1 stands in for a company without a separation
  // chamber; comparing with null would otherwise drop all its boxes.
  return "SELECT T.* FROM (\n"
         "SELECT 0 SELECIONADO, LE.ID_LOTE_ENTRADA, LE.NUMERO_CAIXA, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO,"
         " PR.DESCRICAO DESCRICAO_PRODUTO,\n"
         "       NVL(LE.DATA_IMPRESSA, NVL(LE.DATA_ETIQUETA, LE.DATA_PRODUCAO)) DATA_PRODUCAO, LE.DATA_VALIDADE,"
         " C.CODIGO_CAMARA, C.ID_CAMARA, C.DESCRICAO CAMARA_DESCRICAO, E.DESCRICAO ENDERECO_DESCRICAO,"
         " LE.ID_PALLET, E.ID_ENDERECO_ALMOXARIFADO\n"
         "  FROM KOVRA_PCP.LOTE_ENTRADA LE\n"
         "  JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
         "  JOIN KOVRA_PCP.PALLET PA ON PA.ID_PALLET = LE.ID_PALLET\n"
         "  JOIN KOVRA_MAT.ENDERECO_ALMOXARIFADO E"
         " ON E.ID_ENDERECO_ALMOXARIFADO = NVL(PA.ID_ENDERECO_ALMOXARIFADO, LE.ID_ENDERECO_ALMOXARIFADO)\n"
         "  JOIN KOVRA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO\n"
         "  JOIN KOVRA_VEN.PARAMETROS PM ON PM.CODIGO_EMPRESA = A.CODIGO_EMPRESA\n"
         "  JOIN KOVRA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA\n"
         " WHERE LE.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND PR.PRINCIPAL = 1 AND NVL(LE.EXPEDIDO, 0) = 0"
         " AND NVL(LE.CANCELADO, 0) = 0\n"
         "   AND NVL(LE.DATA_IMPRESSA, NVL(LE.DATA_ETIQUETA, LE.DATA_PRODUCAO)) <= SYSDATE - NVL(PR.TEMPO_INCUBACAO, 0) / 24\n"
         "   AND PA.SITUACAO IN ('C', 'I') AND NVL(C.NAO_DISPONIVEL_VENDA, 0) = 0"
         " AND C.ID_CAMARA <> NVL(PM.ID_CAMARA_SEPARACAO, -1)\n"
         "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.LOTE_SEPARACAO_OCORRENCIA O WHERE O.ID_PALLET = LE.ID_PALLET"
         " AND O.DATA_ESTORNO IS NULL)\n"
         "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_RESERVA_PALLET RP WHERE RP.ID_PALLET = LE.ID_PALLET)\n"
         "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_RESERVA_CAIXA RC WHERE RC.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA)\n"
         ") T";
}

TF_DigitacaoPedidoDetalheReservaCaixa::TF_DigitacaoPedidoDetalheReservaCaixa(TF_DigitacaoPedidoDetalheProduto *AOwner)
    : TF_DigitacaoPedidoDetalheReserva(AOwner, "F_DigitacaoPedidoDetalheReservaCaixa", "Detalhe - Seleção de Caixas",
                                       "&Pesquisar Caixa", SQLCaixasDisponiveis(), "T.NUMERO_CAIXA") {
  DBGrid1->AddColumn("SELECIONADO", "", 28)->SetCheckBox("1", "0");
  // The tick is the one column left editable; the others are read-only, so the values that the
  // writer reads back are those the query returned.
  for (auto [campo, titulo, largura] : {std::tuple{"NUMERO_CAIXA", "Caixa", 90}, {"ID_PALLET", "Pallet", 80},
                                        {"CAMARA_DESCRICAO", "Câmara", 190}, {"ENDERECO_DESCRICAO", "Endereço", 110},
                                        {"DATA_PRODUCAO", "Data Produção", 110}, {"DATA_VALIDADE", " Data Validade", 110}})
    DBGrid1->AddColumn(campo, titulo, largura)->SetReadOnly(true);
}

// Inserts one row per ticked box inside the inherited transaction, so either the whole batch is
// reserved or none of it. With nothing ticked no row is written and the dialog still closes.
void TF_DigitacaoPedidoDetalheReservaCaixa::B_GravaClick(TComponent *) {
  if (MessageDlg("Deseja incluir as Caixas selecionados na reserva?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  const double item = Produto->Detalhe->Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
  const bool gravou = Reserva(
      "A caixa %1 já foi reservada por outro item. Nenhuma caixa foi reservada.", [&](TQuery *insere, QString &atual) {
        insere->SQL()->SetText("insert into kovra_ven.item_reserva_caixa (sequencial_item_pedido,id_lote_Entrada,"
                               "data_reserva, usuario_reserva) VALUES (:sequencial_item_pedido, :id_lote_Entrada,"
                               " sysdate, user)");
        Q_Selecao->First();
        while (!Q_Selecao->Eof()) {
          if (Q_Selecao->FieldByName("SELECIONADO")->AsInteger() == 1) {
            // The key is noted before the insert runs, because a unique violation raised by
            // ExecSQL is reported with whatever `atual` holds at that moment.
            atual = Q_Selecao->FieldByName("NUMERO_CAIXA")->AsString();
            insere->ParamByName("sequencial_item_pedido")->SetAsFloat(item);
            insere->ParamByName("id_lote_Entrada")->SetAsFloat(Q_Selecao->FieldByName("ID_LOTE_ENTRADA")->AsFloat());
            insere->ExecSQL();
          }
          Q_Selecao->Next();
        }
      });
  // After a refusal the dialog stays open on the candidates that Reserva has just read again, with
  // the earlier ticks gone.
  if (!gravou) return;
  Produto->AtualizaDadosReserva();
  Close();
}
