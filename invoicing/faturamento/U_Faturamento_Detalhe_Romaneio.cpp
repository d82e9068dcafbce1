/*
 * Runs the detail of one load list, from its transport data, items and weights to credit checks,
 * warehouse return, acquirer's keys and closing. The constructor builds controls, queries and
 * handlers; FormShow loads the parameters and decides which pages and buttons apply. Item edits
 * are cached, checked when a row is posted and written right after. The load list row is the
 * invoicing screen's own, reached through Romaneio(), so changes here show there. A filled seal
 * number is what marks the list as closed. The last part holds that screen's handlers that open
 * this form.
 */
#include "U_Faturamento_Detalhe_Romaneio.h"

#include "C_PesquisaGlobal5.h"
#include "U_Datamodule_Library.h"
#include "U_Faturamento.h"
#include "U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>
#include <Workstation.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QThread>

TF_Faturamento_Detalhe_Romaneio *F_Faturamento_Detalhe_Romaneio = nullptr;

namespace {

const QString Advertencia = ".:: Advertência ::.";

}  // namespace

// Shows the message and then aborts, so callers can treat it as a point of no return: code after a
// call runs only when the refusal was not reached. VerificaCreditoCliente uses it inside
// BeforePost, where the abort also stops the row from being posted.
void RecusaCaixa(const QString &mensagem) {
  Application->MessageBox(mensagem, Advertencia, MB_OK | MB_ICONWARNING);
  Abort();
}

namespace {

// Closing value of an item (ip: item, pr: product; unidade: the product's unit column).
QString ValorFechamento(const QString &unidade) {
  // Sold by unit but priced in KG: weight times price, and while nothing is weighed the ordered
  // units times the net weight. With 10 units of 2.5 kg at 4.00 that is 100.00; once 26 kg are
  // weighed it is 104.00. Other unit items use the expedited quantity and the rest use the weight,
  // each falling back to the ordered quantity. NULLIF makes a stored zero count as not informed.
  return "ROUND(CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND " + unidade +
         " = 'KG' THEN NVL(NULLIF(IP.QUANTIDADE_PESO,0), IP.QUANTIDADE * PR.PESO_LIQUIDO) * IP.VALOR_UNITARIO\n"
         "  WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(NULLIF(IP.QUANTIDADE_EXPEDIDO,0), IP.QUANTIDADE) * IP.VALOR_UNITARIO\n"
         "  ELSE NVL(NULLIF(IP.QUANTIDADE_PESO,0), IP.QUANTIDADE) * IP.VALOR_UNITARIO END, 2)";
}

// Value an order still weighs on the credit: the closing value once expedited, the
// ordered value before.
QString ValorCredito(const QString &unidade) {
  // Before expedition the weighed and expedited figures are ignored, even if some are already
  // stored; the switch is the item's EXPEDIDO flag. The outer NVL keeps an item with a missing
  // price or quantity from turning a sum's term into null.
  return "NVL(CASE WHEN IP.EXPEDIDO = 1 THEN " + ValorFechamento(unidade) +
         "\n  WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND " + unidade +
         " = 'KG' THEN IP.QUANTIDADE * PR.PESO_LIQUIDO * IP.VALOR_UNITARIO\n"
         "  ELSE NVL(IP.QUANTIDADE,0) * IP.VALOR_UNITARIO END, 0)";
}

// Builds one branch of the item query. The inner select computes the closing value per item; the
// outer one repeats, on each row, the total of the order and the totals of the branch, so that the
// form can read them from whichever row is current. Just orders in situation A are taken. The
// condition goes inside the inner WHERE and so limits the rows before the totals are made.
QString SelectItens(const QString &condicao) {
  return "SELECT X.*, SUM(X.VALOR_ITEM_PEDIDO_FECHAMENTO) OVER (PARTITION BY X.SEQUENCIAL_PEDIDO) VALOR_TOTAL_PEDIDO_FECHAMENTO,\n"
         "       SUM(X.VALOR_ITEM_PEDIDO_FECHAMENTO) OVER () VALOR_TOTAL,\n"
         "       SUM(X.QUANTIDADE_PESO) OVER () QUANTIDADE_QUILOS, SUM(X.QUANTIDADE_PESO_BRUTO) OVER () QUANTIDADE_QUILOS_BRUTO\n"
         "  FROM (SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_CLIENTE, P.DATA_EMISSAO, P.CODIGO_EMPRESA,\n"
         "               P.SEQUENCIAL_CATEGORIA_PEDIDO, C.VENDA_EXPORTACAO_INDIRETA, C.TOLERANCIA, C.BLOQUEIO_POR_LIMITE,\n"
         "               IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO, IP.EXPEDIDO, IP.QUANTIDADE_PESO, IP.QUANTIDADE_PESO_BRUTO,\n"
         "               IP.QUANTIDADE_FATURAR, IP.TIPO_UNIDADE_MEDIDA, IP.VALOR_UNITARIO, IP.NUMERO_LOTE_PRODUTO, IP.ROTULO,\n"
         "               IP.QUANTIDADE_ORIGINAL, IP.MODO_EMBARQUE, IP.QUANTIDADE, NVL(IP.QUANTIDADE_EXPEDIDO,0) QUANTIDADE_EXPEDIDO,\n"
         "               NVL(IP.CANCELADO,0) CANCELADO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.INF_PESO_BRUTO_FECHA_ROMANEIO,\n"
         "               PR.PESO_LIQUIDO, NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n"
         "               CL.CGC_MATRIZ, NVL(CL.IGNORAR_LIMITE_CREDITO_MATRIZ,0) IGNORAR_LIMITE_CREDITO_MATRIZ,\n"
         "               P.NUMERO_PEDIDO || ' - ' || CL.RAZAO_SOCIAL DESCRICAO_PEDIDO,\n"
         "               " + ValorFechamento("PR.CODIGO_UNIDADE_MEDIDA") + " VALOR_ITEM_PEDIDO_FECHAMENTO\n"
         "          FROM KOVRA_VEN.PRODUTO PR, KOVRA_VEN.CATEGORIA_PEDIDO C, KOVRA_FIN.CLIENTE CL, KOVRA_VEN.ITEM_PEDIDO IP,\n"
         "               KOVRA_VEN.PEDIDO P\n"
         "         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
         "           AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO AND CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
         "           AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.SITUACAO = 'A'\n"
         "           AND " + condicao + ") X\n";
}

// The first branch brings the items shipped without a reader (MODO_EMBARQUE B). The second adds
// the others when the order or its load list is expedited through a warehouse. An item has one
// shipping mode, so UNION ALL cannot repeat it. The ORDER BY keeps the items of an order together
// for the grouped grids.
const QString SQL_Item_Pedido =
    "/*PRG#4407*/ " + SelectItens("IP.MODO_EMBARQUE = 'B'") + "UNION ALL\n" +
    SelectItens("IP.MODO_EMBARQUE <> 'B' AND (P.LOCAL_EXPEDICAO = 'A' OR EXISTS (SELECT 1 FROM KOVRA_VEN.ROMANEIO RO "
                "WHERE RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND RO.LOCAL_EXPEDICAO IN ('M','A')))") +
    "ORDER BY SEQUENCIAL_PEDIDO, CODIGO_PRODUTO";

// Written by ApplyUpdates after a post. The quantity to invoice is stored equal to the expedited
// quantity, and a null EXPEDIDO is stored as 1. The OLD_ parameter carries the key as it was read.
const QString SQL_Upd_Item_Pedido =
    "UPDATE /*PRG#4407*/ KOVRA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"
    " QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO, EXPEDIDO = NVL(:EXPEDIDO, 1),\n"
    " NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO, CANCELADO = :CANCELADO, ROTULO = :ROTULO, QUANTIDADE = :QUANTIDADE\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO";

// The sums are window functions without a partition, so each row carries the same totals and
// AtualizaTotalItens can read the first one. It covers the no-reader items of orders in situation
// A.
const QString SQL_TotalItem =
    "SELECT /*PRG#4407*/ SUM(ROUND(CASE WHEN PR.CODIGO_UNIDADE_MEDIDA = 'KG' THEN IP.QUANTIDADE_PESO ELSE IP.QUANTIDADE_EXPEDIDO END\n"
    "         * IP.VALOR_UNITARIO, 2)) OVER () VALOR_TOTAL,\n"
    "       SUM(IP.QUANTIDADE_PESO) OVER () QUANTIDADE_QUILOS, SUM(IP.QUANTIDADE_PESO_BRUTO) OVER () QUANTIDADE_QUILOS_BRUTO\n"
    "  FROM KOVRA_VEN.PRODUTO PR, KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PEDIDO P\n"
    " WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "   AND IP.MODO_EMBARQUE = 'B' AND P.SITUACAO = 'A' AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

// Credit read straight from the finance package. Available is credit plus category tolerance, less
// the financial debt, less the pending orders: 10000 of credit with 5% tolerance, 6000 of debt and
// 3000 pending leave 10000 + 500 - 6000 - 3000 = 1500. The constant observation and situation
// columns give this query the same fields as the replicated one, so the labels work with either.
const QString SQL_CreditoDireto =
    "SELECT /*PRG#4407*/ X.*, NVL(X.VALOR_DEBITO_FINANCEIRO,0) + NVL(X.VALOR_DEBITO_PEDIDOS_PENDENTES,0) VALOR_DEBITO_TOTAL,\n"
    "       NVL(X.VALOR_CREDITO_TOTAL,0) + X.VALOR_TOLERANCIA_CTG - NVL(X.VALOR_DEBITO_FINANCEIRO,0)\n"
    "         - NVL(X.VALOR_DEBITO_PEDIDOS_PENDENTES,0) VALOR_DISPONIVEL,\n"
    "       NVL(X.VALOR_CREDITO_TOTAL,0) + X.VALOR_TOLERANCIA_CTG - NVL(X.VALOR_DEBITO_FINANCEIRO,0)\n"
    "         - NVL(X.VALOR_DEBITO_PED_EXIBICAO,0) VALOR_DISPONIVEL_EXIBICAO, ' ' OBSERVACAO_ATUALIZACAO, 1 SITUACAO_ATUALIZACAO\n"
    "  FROM (SELECT UPPER(REPLACE(REPLACE(REPLACE(TRIM(C.INSCRICAO_ESTADUAL),'.',''),'-',''),'/','')) INSCRICAO_ESTADUAL,\n"
    "               C.UF, C.TIPO_PESSOA, S.DESCRICAO DESCRICAO_SITUACAO, C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,\n"
    "               NVL(C.LIMITE_PEDIDO,0) VALOR_LIMITE_PEDIDO,\n"
    "               NVL(KOVRA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE),0) * NVL((SELECT CP.TOLERANCIA\n"
    "                  FROM KOVRA_VEN.CATEGORIA_PEDIDO CP WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO),0) / 100\n"
    "                 VALOR_TOLERANCIA_CTG,\n"
    "               NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM KOVRA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ),0) VALOR_LIMITE_PEDIDO_REDE,\n"
    "               KOVRA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE) VALOR_CREDITO_TOTAL,\n"
    "               KOVRA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE) VALOR_DEBITO_FINANCEIRO,\n"
    "               KOVRA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0) VALOR_DEBITO_PEDIDOS_PENDENTES,\n"
    "               KOVRA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0) VALOR_DEBITO_PED_EXIBICAO\n"
    "          FROM KOVRA_FIN.CLIENTE C LEFT JOIN KOVRA_FIN.SITUACAO_CLIENTE S ON S.ID_SITUACAO_CLIENTE = C.ID_SITUACAO_CLIENTE\n"
    "         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X";

// Credit read from the replicated history, taking the highest id among the rows of the customer's
// latest update date. The left join keeps a customer without history: the figures become zero and
// the observation says the limit is out of date. This text has a SEQUENCIAL_PEDIDO parameter that
// the direct query lacks, which AtualizaCreditoCliente has to allow for.
const QString SQL_CreditoReplicado =
    "SELECT /*PRG#4407*/ C.CODIGO_CLIENTE,\n"
    "       UPPER(REPLACE(REPLACE(REPLACE(TRIM(C.INSCRICAO_ESTADUAL),'.',''),'-',''),'/','')) INSCRICAO_ESTADUAL,\n"
    "       C.UF, C.TIPO_PESSOA, S.DESCRICAO DESCRICAO_SITUACAO, C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,\n"
    "       NVL(C.LIMITE_PEDIDO,0) VALOR_LIMITE_PEDIDO,\n"
    "       NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM KOVRA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ),0) VALOR_LIMITE_PEDIDO_REDE,\n"
    "       NVL(H.VALOR_CREDITO_TOTAL,0) VALOR_CREDITO_TOTAL, NVL(H.VALOR_DEBITO_FINANCEIRO,0) VALOR_DEBITO_FINANCEIRO,\n"
    "       NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES,0) VALOR_DEBITO_PEDIDOS_PENDENTES,\n"
    "       NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES,0) VALOR_DEBITO_PED_EXIBICAO,\n"
    "       NVL(H.VALOR_CREDITO_TOTAL,0) * NVL(CP.TOLERANCIA,0) / 100 VALOR_TOLERANCIA_CTG,\n"
    "       NVL(H.VALOR_DEBITO_TOTAL,0) - NVL((SELECT SUM(" + ValorCredito("PR.CODIGO_UNIDADE_MEDIDA") + ")\n"
    "           FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PRODUTO PR, KOVRA_VEN.PEDIDO PV\n"
    "          WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND IP.SEQUENCIAL_PEDIDO = PV.SEQUENCIAL_PEDIDO\n"
    "            AND PV.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND PV.CODIGO_CLIENTE = :CODIGO_CLIENTE),0) VALOR_DEBITO_TOTAL,\n"
    "       NVL(H.VALOR_DISPONIVEL,0) + NVL(H.VALOR_CREDITO_TOTAL,0) * NVL(CP.TOLERANCIA,0) / 100 VALOR_DISPONIVEL,\n"
    "       NVL(H.VALOR_DISPONIVEL,0) + NVL(H.VALOR_CREDITO_TOTAL,0) * NVL(CP.TOLERANCIA,0) / 100 VALOR_DISPONIVEL_EXIBICAO,\n"
    "       NVL(H.OBSERVACAO_ATUALIZACAO, 'LIMITE DESATUALIZADO!!!') OBSERVACAO_ATUALIZACAO,\n"
    "       NVL(H.SITUACAO_ATUALIZACAO,0) SITUACAO_ATUALIZACAO\n"
    "  FROM KOVRA_FIN.CLIENTE C\n"
    "  LEFT JOIN KOVRA_FIN.SITUACAO_CLIENTE S ON S.ID_SITUACAO_CLIENTE = C.ID_SITUACAO_CLIENTE\n"
    "  LEFT JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  LEFT JOIN KOVRA_VEN.HISTORICO_LIMITE_CREDITO_RPL H ON H.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "       AND H.ID_HISTORICO_LIMITE_CREDITO = (SELECT MAX(H2.ID_HISTORICO_LIMITE_CREDITO)\n"
    "             FROM KOVRA_VEN.HISTORICO_LIMITE_CREDITO_RPL H2 WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "              AND H2.DATA_ATUALIZACAO = (SELECT MAX(H3.DATA_ATUALIZACAO) FROM KOVRA_VEN.HISTORICO_LIMITE_CREDITO_RPL H3\n"
    "                                          WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE))\n"
    " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE";

// The day's other orders, each item rounded to cents.
const QString SQL_Pedidos_Dia =
    "SELECT SUM(ROUND(" + ValorCredito("NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)") + ", 2)) VALOR_TOTAL\n"
    "  FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PRODUTO PR, KOVRA_VEN.PEDIDO P\n"
    " WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "   AND P.CODIGO_CLIENTE = :P_CODIGO_CLIENTE AND P.SEQUENCIAL_PEDIDO <> :P_SEQUENCIAL_PEDIDO\n"
    "   AND TRUNC(P.DATA_EMISSAO) = TRUNC(:P_DATA_EMISSAO) AND P.SITUACAO <> 'C'";

// Proposes what was ordered as what was shipped. An item sold by unit gets its ordered quantity
// and that quantity times the net weight: 10 units of 2.5 kg give 25 kg. Other items get the
// ordered quantity as weight and 1 as expedited quantity, or null when an expedited quantity is
// already stored.
const QString SQL_ImportaItensPedido =
    "SELECT X.*, kovra_ven.peso_bruto_produto(X.sequencial_produto, X.quantidade_peso, 0, X.quantidade_expedido) QUANTIDADE_PESO_BRUTO\n"
    "  FROM (SELECT IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO,\n"
    "               CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN IP.QUANTIDADE\n"
    "                    WHEN NVL(IP.QUANTIDADE_EXPEDIDO,0) = 0 THEN 1 END QUANTIDADE_EXPEDIDO,\n"
    "               CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN PR.PESO_LIQUIDO * IP.QUANTIDADE\n"
    "                    ELSE NVL(IP.QUANTIDADE,0) END QUANTIDADE_PESO, PR.CODIGO_PRODUTO\n"
    "          FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PEDIDO P, KOVRA_VEN.PRODUTO PR\n"
    "         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "           AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) X\n"
    " ORDER BY X.CODIGO_PRODUTO";

// The first update touches just items without a reader that have neither weight nor quantity, so
// figures typed or read earlier are kept. The second then marks the order as expedited if none of
// its items still has EXPEDIDO equal to 0; it has to come after the first, whose change it counts.
const QString SQL_PreencheItem =
    "BEGIN /*PRG#4407*/\n"
    "  UPDATE KOVRA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"
    "         QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO, EXPEDIDO = 1\n"
    "   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO AND NVL(QUANTIDADE_PESO,0) = 0\n"
    "     AND NVL(QUANTIDADE_EXPEDIDO,0) = 0 AND MODO_EMBARQUE = 'B';\n"
    "  UPDATE KOVRA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "     AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND I.EXPEDIDO = 0);\n"
    "END;";

// One row per box read from an expedition file; the key comes from the sequence inside the
// statement.
const QString SQL_Ins_ItemPedidoLote =
    "INSERT /*PRG#4407*/ INTO KOVRA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO,\n"
    "  NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM, SEQUENCIAL_PEDIDO)\n"
    "VALUES (KOVRA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, :ID_LOTE, :PESO, :NUMERO_CAIXA, :DATA_PRODUCAO,\n"
    "  :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_MOVIMENTACAO, :PESO_EMBALAGEM, :SEQUENCIAL_PEDIDO)";

// The packing weight is the expedited quantity times the weight of the product's packing, or zero
// without one. PESO_BRUTO is the stored net weight plus that packing, which is the figure the user
// edits; BeforePost takes the packing off again before saving. FormShow also wraps this text in a
// count, so its column names matter there too.
const QString SQL_ItensSemLeitorRoscalia =
    "SELECT X.*, X.PESO_EXPEDIDO + X.PESO_EMBALAGEM PESO_BRUTO\n"
    "  FROM (SELECT IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,\n"
    "               IP.TIPO_UNIDADE_MEDIDA, DECODE(IP.TIPO_UNIDADE_MEDIDA,'P','KG','U','PC','L','LT','-') DESCRICAO_TIPO_UNIDADE_MEDIDA,\n"
    "               IP.QUANTIDADE QUANTIDADE_PEDIDO, IP.EXPEDIDO, IP.QUANTIDADE_EXPEDIDO QUANTIDADE_EXPEDIDA,\n"
    "               NVL(IP.QUANTIDADE_PESO,0) PESO_EXPEDIDO,\n"
    "               NVL(IP.QUANTIDADE_EXPEDIDO,0) * NVL((SELECT E.PESO FROM KOVRA_VEN.EMBALAGEM E\n"
    "                   WHERE E.SEQUENCIAL_EMBALAGEM = PR.SEQUENCIAL_EMBALAGEM),0) PESO_EMBALAGEM\n"
    "          FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PEDIDO P, KOVRA_VEN.PRODUTO PR\n"
    "         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "           AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND IP.MODO_EMBARQUE = 'B') X\n"
    " ORDER BY X.SEQUENCIAL_ITEM_PEDIDO";

// Ordered totals are split by unit type: P goes to weight, the rest to units. The shipped totals
// come from the box rows of the load list and not from the item columns, hence the subselects.
const QString SQL_TotalItensRoscalia =
    "SELECT NVL(SUM(DECODE(IP.TIPO_UNIDADE_MEDIDA,'P',IP.QUANTIDADE,0)),0) QUANTIDADE_PEDIDO_PESO,\n"
    "       NVL(SUM(DECODE(IP.TIPO_UNIDADE_MEDIDA,'P',0,IP.QUANTIDADE)),0) QUANTIDADE_PEDIDO_UND,\n"
    "       NVL((SELECT SUM(L.PESO) FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L, KOVRA_VEN.ITEM_PEDIDO I, KOVRA_VEN.PEDIDO P2\n"
    "             WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = P2.SEQUENCIAL_PEDIDO\n"
    "               AND P2.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO),0) QUANTIDADE_EXPEDIDO_PESO,\n"
    "       NVL((SELECT SUM(L.QUANTIDADE) FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L, KOVRA_VEN.ITEM_PEDIDO I, KOVRA_VEN.PEDIDO P2\n"
    "             WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = P2.SEQUENCIAL_PEDIDO\n"
    "               AND P2.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO),0) QUANTIDADE_EXPEDIDO_UND\n"
    "  FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PEDIDO P\n"
    " WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

// Orders of the load list, not cancelled, whose category asks for the acquirer's key.
const QString PedidosComChaveAdquirente =
    "FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.SITUACAO NOT IN ('C','R')\n"
    "   AND NVL(C.EXIGIR_CHAVE_ADIQUIRENTE_ROMAN,0) = 1";

// One box of an expedition file, its fields cut from the fixed columns.
struct CaixaExpedicao {
  // The texts are kept as cut, because the box and lot numbers are put together from the
  // characters and not from the parsed numbers. caixa1 and caixa2 joined form the box number
  // unless caixa1 is all zeros.
  QString pedido, caixa1, caixa2, produto, peso, embalagem, quantidade, ano, mes, dia, hora, minuto;
};

// Columns count from 1, as in a layout description: start 7 and size 4 on "0123  ABCD" give
// "ABCD". A line shorter than the start column gives an empty text instead of failing.
QString Corta(const QString &linha, int inicio, int tamanho) { return linha.mid(inicio - 1, tamanho).trimmed(); }

}  // namespace

// Gives the form ownership of the query, so it is released with the form.
TQuery *TF_Faturamento_Detalhe_Romaneio::NovaQuery(const QString &Nome, const QString &Texto) {
  return ConsultaNomeada(this, Nome, Texto);
}

// Builds the whole form in code: datasets, upper pages, lower pages and then the handlers. The
// queries stay closed until FormShow or a handler fills their parameters. Handlers that use other
// queries are attached near the end, once those queries exist.
TF_Faturamento_Detalhe_Romaneio::TF_Faturamento_Detalhe_Romaneio(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Faturamento_Detalhe_Romaneio");
  SetCaption("Detalhes Romaneio");
  SetBounds(0, 0, 1180, 770);
  SetWindowState(wsMaximized);
  // AtualizaCreditoCliente pauses through this function between attempts, so the wait can be
  // replaced without touching the loop.
  Espera = [](int ms) { QThread::msleep(ulong(ms)); };
  // The form edits an existing load list handed to it, so the base form's button for a new record
  // is taken away.
  B_Novo->SetVisible(false);
  B_Novo->SetEnabled(false);
  b_ImportaPesos = CriaBotao(this, ToolBar1, "b_ImportaPesos", "Importar Pesos", "Importar Pesos", FamiliaAntiga);
  b_CalcularFrete = CriaBotao(this, ToolBar1, "b_CalcularFrete", "Calcular Frete", "Calcular Frete", FamiliaAntiga);
  b_FecharFrete = CriaBotao(this, ToolBar1, "b_FecharFrete", "Fechar Frete", "Fechar Frete", FamiliaAntiga);
  btnEncerrar = CriaBotao(this, ToolBar1, "btnEncerrar", "&Fechar Romaneio", "Encerrar / Reabrir Encerramento do Frete",
                          FamiliaAntiga);
  btnControlePallet = CriaBotao(this, ToolBar1, "btnControlePallet", "&Controle Pallet", "Controle Pallet", FamiliaAntiga);
  for (TSpeedButton *b : {b_ImportaPesos, b_CalcularFrete, b_FecharFrete, btnEncerrar, btnControlePallet}) b->SetWidth(120);

  // ---- datasets ----
  TF_Faturamento *fat = F_Faturamento;
  Q_Parametros = NovaQuery("Q_Parametros",
      "SELECT /*PRG#4407*/ P.IMPORTA_PESOS_PEDIDO, P.FECHAMENTO_FRETE_FATURAMENTO, P.CALCULA_FRETE_AUTOMATICO,\n"
      "       P.VALIDAR_TIPO_FRETE_ROMANEIO, P.UTILIZA_CONTROLE_CSN, PA.CODIGO_PAIS, P.UTILIZA_SELO_FISCAL,\n"
      "       P.DESABILITAR_PESAGEM_BALANCAO, P.INF_NUMERO_LOTE_PRODUTO, NVL(P.VERSAO_XML_NFE,'3.10') VERSAO_XML_NFE,\n"
      "       P.ATIVAR_INTEGRACAO_MULTI_CTE, P.LAYOUT_INTEGRACAO, P.FRETE_ROMANEIO_MESTRE,\n"
      "       NVL(P.VALIDAR_FRETE_PREV_REALIZADO,0) VALIDAR_FRETE_PREV_REALIZADO, P.RETENCAO_ICMS_FRETE,\n"
      "       P.RETENCAO_ICMS_FRETE_ALIQUOTA, P.RETENCAO_ICMS_FRETE_CFOP\n"
      "  FROM KOVRA_VEN.PARAMETROS P LEFT JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
      "  LEFT JOIN KOVRA_FIS.PAIS PA ON PA.ID_PAIS = E.ID_PAIS\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_Cliente = NovaQuery("Q_Cliente",
      "SELECT E.TIPO_ENTIDADE, C.TIPO_LIMITE_PEDIDO FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ENTIDADE E, KOVRA_FIN.CLIENTE C\n"
      " WHERE E.CODIGO_ENTIDADE = P.CODIGO_CLIENTE AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  Q_ParametrosExportacao = NovaQuery("Q_ParametrosExportacao",
      "SELECT MASCARA_CERTIFICADO_SANITARIO, MASCARA_NUMERO_CONTAINER FROM KOVRA_VEN.PARAMETRO_EXPORTACAO\n"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_TIpoOperacaoTransportadora = NovaQuery("Q_TIpoOperacaoTransportadora",
      "SELECT ID_TIPO_OPERACAO_TRANSP, CODIGO_INTEGRACAO_MULTICTE || ' - ' || DESCRICAO DESCRICAO\n"
      "  FROM KOVRA_VEN.TIPO_OPERACAO_TRANSP ORDER BY 2");
  DS_TIpoOperacaoTransportadora = new TDataSource(this);
  DS_TIpoOperacaoTransportadora->SetDataSet(Q_TIpoOperacaoTransportadora);
  // Six fixed freight codes are listed for any version; a version whose first digit is above 3
  // brings the whole table. The query therefore depends on VERSAO_XML_NFE from Q_Parametros and is
  // opened in FormShow after it.
  Q_ModalidadePadrao = NovaQuery("Q_ModalidadePadrao",
      "SELECT CODIGO_MODALIDADE_FRETE, SUBSTR(CODIGO_MODALIDADE_FRETE || ' - ' || DESCRICAO, 1, 120) DESC_MODALIDADE\n"
      "  FROM KOVRA_FIS.MODALIDADE_FRETE_NFE\n"
      " WHERE CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9) OR TO_NUMBER(SUBSTR(:VERSAO_XML_NFE, 1, 1)) > 3\n"
      " ORDER BY CODIGO_MODALIDADE_FRETE");
  DS_ModalidadePadrao = new TDataSource(this);
  DS_ModalidadePadrao->SetDataSet(Q_ModalidadePadrao);
  Q_Container = NovaQuery("Q_Container",
      "SELECT C.SEQUENCIAL_PEDIDO, C.NUMERO_CONTAINER FROM KOVRA_VEN.CONTAINER C, KOVRA_VEN.PEDIDO P\n"
      " WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  Q_PermissaoFuncionario = NovaQuery("Q_PermissaoFuncionario",
      "SELECT PERMITE_INF_QTDE_GANCHOS_ROMAN, PERMITE_INF_QTDE_PALLET_ROMAN FROM KOVRA_RH.FUNCIONARIO\n"
      " WHERE TRIM(UPPER(USERNAME)) = TRIM(UPPER(:USUARIO))");
  Q_Item_Pedido = NovaQuery("Q_Item_Pedido", SQL_Item_Pedido);
  // Edits stay in the cache until AfterPost applies them, which lets BeforePost compare the new
  // values with the ones read, through OldValue.
  Q_Item_Pedido->SetCachedUpdates(true);
  Upd_Item_Pedido = new TUpdateSQL(this);
  Upd_Item_Pedido->SetName("Upd_Item_Pedido");
  Upd_Item_Pedido->ModifySQL()->SetText(SQL_Upd_Item_Pedido);
  Q_Item_Pedido->SetUpdateObject(Upd_Item_Pedido);
  DS_Item_Pedido = new TDataSource(this);
  DS_Item_Pedido->SetName("DS_Item_Pedido");
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);
  Q_TotalItem = NovaQuery("Q_TotalItem", SQL_TotalItem);
  Q_Credito_Cliente = NovaQuery("Q_Credito_Cliente", SQL_CreditoDireto);
  DS_Credito_Cliente = new TDataSource(this);
  DS_Credito_Cliente->SetDataSet(Q_Credito_Cliente);
  Q_Categoria = NovaQuery("Q_Categoria",
      "SELECT BLOQUEIO_POR_LIMITE, NECESSITA_APROVACAO, SUB_OPERACAO FROM KOVRA_VEN.CATEGORIA_PEDIDO\n"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO");
  Q_Pedidos_Dia = NovaQuery("Q_Pedidos_Dia", SQL_Pedidos_Dia);
  Q_ItensSemLeitorRoscalia = NovaQuery("Q_ItensSemLeitorRoscalia", SQL_ItensSemLeitorRoscalia);
  Q_ItensSemLeitorRoscalia->SetCachedUpdates(true);
  DS_ItensSemLeitorRoscalia = new TDataSource(this);
  DS_ItensSemLeitorRoscalia->SetDataSet(Q_ItensSemLeitorRoscalia);
  Q_TotalItensRoscalia = NovaQuery("Q_TotalItensRoscalia", SQL_TotalItensRoscalia);
  // Created without text: FormShow builds its SQL from the item query, before the handlers that
  // use it run.
  Q_VerificaItensSemLeitorRoscalia = NovaQuery("Q_VerificaItensSemLeitorRoscalia", "");
  Q_Pedidos = NovaQuery("Q_Pedidos",
      "SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, DATA_EMISSAO, CODIGO_CLIENTE FROM KOVRA_VEN.PEDIDO\n"
      " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO AND SITUACAO = 'A' ORDER BY SEQUENCIAL_PEDIDO");
  Q_Certificado = NovaQuery("Q_Certificado",
      "SELECT /*PRG#4407*/ ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO, CERTIFICADO_SANITARIO_NACIONAL\n"
      "  FROM KOVRA_VEN.ROMANEIO_CERTIFICADO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ORDER BY ID_ROMANEIO_CERTIFICADO");
  // Inserts, changes and deletions of certificates are cached too, and each handler that posts or
  // deletes has to call ApplyUpdates and CommitUpdates, or the change never leaves the form.
  Q_Certificado->SetCachedUpdates(true);
  UpdateSQLCertificado = new TUpdateSQL(this);
  UpdateSQLCertificado->SetName("UpdateSQLCertificado");
  UpdateSQLCertificado->ModifySQL()->SetText(
      "UPDATE KOVRA_VEN.ROMANEIO_CERTIFICADO SET ID_ROMANEIO_CERTIFICADO = :ID_ROMANEIO_CERTIFICADO,\n"
      " SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, CERTIFICADO_SANITARIO_NACIONAL = :CERTIFICADO_SANITARIO_NACIONAL\n"
      " WHERE ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO");
  UpdateSQLCertificado->InsertSQL()->SetText(
      "INSERT INTO KOVRA_VEN.ROMANEIO_CERTIFICADO (ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO, CERTIFICADO_SANITARIO_NACIONAL)\n"
      "VALUES (:ID_ROMANEIO_CERTIFICADO, :SEQUENCIAL_ROMANEIO, :CERTIFICADO_SANITARIO_NACIONAL)");
  UpdateSQLCertificado->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_VEN.ROMANEIO_CERTIFICADO WHERE ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO\n"
      "   AND SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO");
  Q_Certificado->SetUpdateObject(UpdateSQLCertificado);
  DS_Certificado = new TDataSource(this);
  DS_Certificado->SetDataSet(Q_Certificado);
  prcAtualizaHistCreditoCliente = new TStoredProc(this);
  prcAtualizaHistCreditoCliente->SetName("prcAtualizaHistCreditoCliente");
  prcAtualizaHistCreditoCliente->SetDatabaseName("Data_Base");
  prcAtualizaHistCreditoCliente->SetStoredProcName("KOVRA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE");

  // ---- upper pages: general data ----
  pgc_dados_gerais = CreateControl<TPageControl>(this, this, "pgc_dados_gerais");
  pgc_dados_gerais->SetAlign(alTop);
  pgc_dados_gerais->SetHeight(350);
  TabDadosGerais = CreateControl<TTabSheet>(this, pgc_dados_gerais, "TabDadosGerais");
  TabDadosGerais->SetCaption("Dados Gerais");
  TBS_frete = CreateControl<TTabSheet>(this, pgc_dados_gerais, "TBS_frete");
  TBS_frete->SetCaption("Frete");
  pnlPainelDados = CreateControl<TPanel>(this, TabDadosGerais, "pnlPainelDados");
  pnlPainelDados->SetAlign(alClient);
  pnlPainelDados->SetBevelOuter(bvNone);
  Panel1 = CreateControl<TPanel>(this, pnlPainelDados, "Panel1");
  // three columns of 240, and room for the carrier's whole name beside its code
  Panel1->SetBounds(0, 0, 820, 300);
  // Without the invoicing screen there is no load list source, and the edits are then created
  // unbound.
  TDataSource *ds = fat ? fat->DS_Romaneio : nullptr;
  // These two counters are the running position of the grid that the cell helper fills; resetting
  // both starts another panel.
  int linha = 0, coluna = 0;
  TLabel *ultimoRotulo = nullptr;
  auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &texto, int x, int y) {
    auto *l = CreateControl<TLabel>(this, pai, nome);
    l->SetCaption(texto);
    l->SetBounds(x, y, 130, 16);
    return l;
  };
  // The next cell of a panel's grid: its caption, and where the control under it goes.
  auto celula = [&](TWinControl *pai, const QString &nomeRotulo, const QString &texto) {
    // Three cells to a row, 240 wide and 40 high, with 16 for the caption. Row 1 and column 2 put
    // the control at x 488 and y 64, its caption at y 48.
    const QPoint p(8 + coluna * 240, 8 + linha * 40 + 16);  // room for the name beside a code
    ultimoRotulo = rotulo(pai, nomeRotulo, texto, p.x(), p.y() - 16);
    if (++coluna == 3) coluna = 0, ++linha;
    return p;
  };
  // Adds a caption and a bound edit in the next free cell. The caption is left in ultimoRotulo, so
  // a field that may be hidden later must save it right after this call, before the next one
  // replaces it.
  auto edit = [&](TWinControl *pai, const QString &nome, const QString &texto, const QString &campo, int largura = 120) {
    const QPoint p = celula(pai, "lbl" + nome, texto);
    auto *e = CreateControl<TDBEdit>(this, pai, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(p.x(), p.y(), largura, 22);
    return e;
  };
  DBEdit6 = edit(Panel1, "DBEdit6", "Lacre", "NUMERO_LACRE");
  DBEdit3 = edit(Panel1, "DBEdit3", "Número Certificado", "NUMERO_CERTIFICADO");
  cxDBTimeEdit1 = edit(Panel1, "cxDBTimeEdit1", "Horário Lacre", "HORARIO_LACRE", 60);
  DBEdit7 = edit(Panel1, "DBEdit7", "Veículo", "CODIGO_VEICULO", 80);
  DBEdit8 = edit(Panel1, "DBEdit8", "Motorista", "CODIGO_MOTORISTA", 80);
  DBEdit2 = edit(Panel1, "DBEdit2", "Transportadora", "SEQUENCIAL_TRANSPORTADORA", 80);
  {
    const QPoint p = celula(Panel1, "lblModalidadeFrete", "Modalidade Frete");
    dblkModalidadeFrete = CreateControl<TDBLookupComboBox>(this, Panel1, "dblkModalidadeFrete");
    dblkModalidadeFrete->SetDataSource(ds);
    dblkModalidadeFrete->SetDataField("CODIGO_MODALIDADE_FRETE");
    dblkModalidadeFrete->SetListSource(DS_ModalidadePadrao);
    dblkModalidadeFrete->SetKeyField("CODIGO_MODALIDADE_FRETE");
    dblkModalidadeFrete->SetListField("DESC_MODALIDADE");
    dblkModalidadeFrete->SetBounds(p.x(), p.y(), 230, 22);
  }
  DBEdit9 = edit(Panel1, "DBEdit9", "Entregador 1", "CODIGO_ENTREGADOR", 80);
  DBE_Entregador2 = edit(Panel1, "DBE_Entregador2", "Entregador 2", "CODIGO_ENTREGADOR2", 80);
  DBEdit13 = edit(Panel1, "DBEdit13", "Pesagem", "ID_PESAGEM", 80);
  DBEdit17 = edit(Panel1, "DBEdit17", "Placa 1a. Carreta", "PLACA_CARRETA", 90);
  DBEdit18 = edit(Panel1, "DBEdit18", "Placa 2a. Carreta", "PLACA_CARRETA2", 90);
  edtPedidoCTe = edit(Panel1, "edtPedidoCTe", "Pedido CT-e", "ID_CTE_PEDIDO", 80);
  {
    const QPoint p = celula(Panel1, "lblTipoOperacaoTransportadora", "Tipo Operação");
    lblTipoOperacaoTransportadora = ultimoRotulo;
    cmbTipoOperacaoTransportadora = CreateControl<TDBLookupComboBox>(this, Panel1, "cmbTipoOperacaoTransportadora");
    cmbTipoOperacaoTransportadora->SetDataSource(ds);
    cmbTipoOperacaoTransportadora->SetDataField("ID_TIPO_OPERACAO_TRANSP");
    cmbTipoOperacaoTransportadora->SetListSource(DS_TIpoOperacaoTransportadora);
    cmbTipoOperacaoTransportadora->SetKeyField("ID_TIPO_OPERACAO_TRANSP");
    cmbTipoOperacaoTransportadora->SetListField("DESCRICAO");
    cmbTipoOperacaoTransportadora->SetBounds(p.x(), p.y(), 160, 22);
  }
  DBEdit16 = edit(Panel1, "DBEdit16", "Selo Fiscal", "SELO_FISCAL_NUMERO", 90);
  lblSeloFiscal = ultimoRotulo;
  DBEdit19 = edit(Panel1, "DBEdit19", "Dígito", "SELO_FISCAL_DIGITO", 30);
  lblDigito = ultimoRotulo;
  DBEdit20 = edit(Panel1, "DBEdit20", "Série", "SELO_FISCAL_SERIE", 50);
  lblSerie = ultimoRotulo;
  DBEditCarregamento = edit(Panel1, "DBEditCarregamento", "Carregamento", "CARREGAMENTO", 40);
  LabelCarregamento = ultimoRotulo;
  // the truck's departure the invoicing asks for when the company invoices by it
  edtHorarioSaida = edit(Panel1, "edtHorarioSaida", "Horário Saída", "HORARIO_SAIDA", 60);
  edtHorarioSaida->SetMaxLength(5);
  // the day is the billing date (the send refuses a note leaving on another day)
  edtHorarioSaida->SetHint("Hora (hh:mm) em que o caminhão sai, no dia do faturamento escolhido na tela Faturamento");
  edtHorarioSaida->SetShowHint(true);
  // an export load list also leaves with its simple-remittance note, whose time is asked too
  edtHorarioSaidaRemessa = edit(Panel1, "edtHorarioSaidaRemessa", "Horário Saída Remessa", "HORARIO_SAIDA_REMESSA", 60);
  edtHorarioSaidaRemessa->SetMaxLength(5);
  lblHorarioSaidaRemessa = ultimoRotulo;
  PanelNumeroRomaneio = CreateControl<TPanel>(this, Panel1, "PanelNumeroRomaneio");
  // Placed in the next free cell without advancing the counters. After the twenty fields above
  // that is row 6, column 2, so x 488 and y 248.
  PanelNumeroRomaneio->SetBounds(8 + coluna * 240, 8 + linha * 40, 160, 38);
  rotulo(PanelNumeroRomaneio, "lblRomaneio", "Romaneio", 4, 0);
  DBText1 = CreateControl<TDBText>(this, PanelNumeroRomaneio, "DBText1");
  DBText1->SetDataSource(ds);
  DBText1->SetDataField("SEQUENCIAL_ROMANEIO");
  DBText1->SetBounds(4, 18, 120, 18);
  pnlPlacaVeiculo = CreateControl<TPanel>(this, Panel1, "pnlPlacaVeiculo");
  // The plate gets a row of its own below the grid, since its panel is wider than one cell.
  ++linha, coluna = 0;
  pnlPlacaVeiculo->SetBounds(8, 8 + linha * 40, 500, 40);
  rotulo(pnlPlacaVeiculo, "lblPlacaVeiculo", "Placa Veículo / UF", 0, 0);
  DBEdit1 = CreateControl<TDBEdit>(this, pnlPlacaVeiculo, "DBEdit1");
  DBEdit1->SetDataSource(ds);
  DBEdit1->SetDataField("PLACA_VEICULO");
  DBEdit1->SetBounds(0, 16, 90, 22);
  cmbUF = CreateControl<TDBEdit>(this, pnlPlacaVeiculo, "cmbUF");
  cmbUF->SetDataSource(ds);
  cmbUF->SetDataField("UF_PLACA");
  cmbUF->SetBounds(94, 16, 40, 22);
  btnObterPeso = CreateControl<TSpeedButton>(this, pnlPlacaVeiculo, "btnObterPeso");
  btnObterPeso->SetCaption("Obter Peso");
  btnObterPeso->SetHint("Obter Peso Líquido da Pesagem Balanção informada");
  btnObterPeso->SetBounds(140, 14, 90, 24);
  CheckBox1 = CreateControl<TCheckBox>(this, pnlPlacaVeiculo, "CheckBox1");
  CheckBox1->SetCaption("Importar Pesos");
  CheckBox1->SetBounds(240, 16, 130, 20);
  // The height follows the last row used: the plate on row 7 gives 8 + 8 * 40 + 4 = 332. Adding a
  // field that opens another row therefore needs no change here.
  Panel1->SetHeight(8 + (linha + 1) * 40 + 4);

  Panel2 = CreateControl<TPanel>(this, pnlPainelDados, "Panel2");
  Panel2->SetBounds(828, 0, 270, 100);
  linha = coluna = 0;
  DBEdit4 = edit(Panel2, "DBEdit4", "Qtde. Ganchos", "QUANTIDADE_GANCHO", 80);
  linha = 1, coluna = 0;
  DBEdit5 = edit(Panel2, "DBEdit5", "Qtde. Pallet", "QUANTIDADE_PALLET", 80);
  Label3 = CreateControl<TLabel>(this, Panel2, "Label3");
  Label3->SetBounds(8, 92, 200, 18);

  GroupBox4 = CreateControl<TGroupBox>(this, pnlPainelDados, "GroupBox4");
  GroupBox4->SetCaption("Situação do Cliente ");
  GroupBox4->SetBounds(828, 104, 270, 212);
  static const char *titulos[] = {"Limite Crédito", "Tolerância Categ.", "Débito", "Pedidos Pendentes", "Saldo", ""};
  lblTituloCliente = rotulo(GroupBox4, "lblTituloCliente", "Cliente", 130, 18);
  lblTituloRede = rotulo(GroupBox4, "lblTituloRede", "Rede", 130, 18);
  // Customer and network labels share the same places, and ExibeLimiteCreditoRede shows one set at
  // a time. The index ties each caption to the field of the same index in that method, so both
  // lists have to change together.
  for (int i = 0; i < 6; ++i) {
    TLabel *t = rotulo(GroupBox4, QString("lblCredito%1").arg(i), titulos[i], 8, 38 + i * 22);
    if (i == 5) Label20 = t, Label20->SetName("Label20"), Label20->SetCaption("Limite p/ Pedido");
    lblCreditoCliente[i] = rotulo(GroupBox4, QString("lblCreditoCliente%1").arg(i), "", 130, 38 + i * 22);
    // The sixth caption changes with the customer's kind of limit, per order or per day, so it is
    // kept in Label20.
    lblCreditoRede[i] = rotulo(GroupBox4, QString("lblCreditoRede%1").arg(i), "", 130, 38 + i * 22);
    lblCreditoCliente[i]->SetAlignment(taRightJustify);
    lblCreditoRede[i]->SetAlignment(taRightJustify);
    lblCreditoRede[i]->SetVisible(false);
  }
  // the network's column shows only for a customer of a network, in the place of the customer's
  lblTituloRede->SetVisible(false);
  lblObservacaoCredito = rotulo(GroupBox4, "lblObservacaoCredito", "", 8, 172);
  lblObservacaoCredito->SetWidth(250);

  Panel5 = CreateControl<TPanel>(this, pnlPainelDados, "Panel5");
  Panel5->SetBounds(1012, 0, 220, 170);
  linha = coluna = 0;
  DBEdit12 = edit(Panel5, "DBEdit12", "Lacre Agência", "NUMERO_LACRE_AGENCIA");
  linha = 1, coluna = 0;
  DBEdit11 = edit(Panel5, "DBEdit11", "Número Container", "NUMERO_CONTAINER");
  linha = 2, coluna = 0;
  dbEdtLacreNavio = edit(Panel5, "dbEdtLacreNavio", "Lacre Navio", "LACRE_NAVIO");
  linha = 3, coluna = 0;
  dbEdtLacreInsp = edit(Panel5, "dbEdtLacreInsp", "Lacre Inspeção", "LACRE_INSPECAO");
  PanelSetorEntrega = CreateControl<TPanel>(this, pnlPainelDados, "PanelSetorEntrega");
  // Hidden from the start; the page is kept as a control that the freight mode's code can refer
  // to.
  PanelSetorEntrega->SetVisible(false);

  // ---- lower pages ----
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  auto pagina = [this](const QString &nome, const QString &texto) {
    auto *p = CreateControl<TTabSheet>(this, PageControl1, nome);
    p->SetCaption(texto);
    return p;
  };
  TabPedidoSemLeitor = pagina("TabPedidoSemLeitor", "Pedidos Sem Leitor");
  TabPedidoSemLeitorRoscalia = pagina("TabPedidoSemLeitorRoscalia", "Pedido Sem Leitor");
  TabSheet2 = pagina("TabSheet2", "Fretes por Pedido");
  TabSheet3 = pagina("TabSheet3", "Certificado Sanitário Nacional");
  TabFreteAutomatico = pagina("TabFreteAutomatico", "Fretes por Pedido");
  TabExpedicaoArmazem = pagina("TabExpedicaoArmazem", "Expedição Armazém");
  tbsTransporte = pagina("tbsTransporte", "Transporte");
  tabRemessaFormacaoLote = pagina("tabRemessaFormacaoLote", "Remessa Formação Lote");
  tabRemessaContaOrdem = pagina("tabRemessaContaOrdem", "Remessa por Conta e Ordem");

  grdFamiliaGrupo = CreateControl<TcxGrid>(this, TabPedidoSemLeitor, "grdFamiliaGrupo");
  grdFamiliaGrupo->SetAlign(alClient);
  auto *v = grdFamiliaGrupoDBTableView1 = new TcxGridDBTableView(this);
  v->SetName("grdFamiliaGrupoDBTableView1");
  v->SetDataSource(DS_Item_Pedido);
  v->SetGroupByBox(false);
  v->SetShowFooter(true);
  v->SetGroupFooters(gfAlwaysVisible);
  grdFamiliaGrupo->Levels()->Add()->SetGridView(v);
  colPedido = v->CreateColumn("colPedido", "DESCRICAO_PEDIDO", "Pedido", 200);
  // Items are grouped under their order, which works because the query returns the order's number
  // and customer as one text.
  colPedido->SetGroupIndex(0);
  colProduto = v->CreateColumn("colProduto", "CODIGO_PRODUTO", "Produto", 70);
  colDescricao = v->CreateColumn("colDescricao", "DESCRICAO", "Descrição", 300);
  colEmFalta = v->CreateColumn("grdFamiliaGrupoDBTableView1Column9", "CANCELADO", "Em Falta", 70);
  auto *emFalta = colEmFalta->SetPropertiesClass<TcxCheckBoxProperties>();
  // The handler gets the dataset's CANCELADO value at the moment the box changes and adjusts the
  // quantities of the row, before it is posted.
  emFalta->OnChange = [this](TComponent *) {
    grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged(Q_Item_Pedido->FieldByName("CANCELADO")->Value());
  };
  colNrLote = v->CreateColumn("colNrLote", "NUMERO_LOTE_PRODUTO", "Nr. Lote", 90);
  colQuantidade = v->CreateColumn("colQuantidade", "QUANTIDADE_EXPEDIDO", "Quantidade", 90);
  colPeso = v->CreateColumn("colPeso", "QUANTIDADE_PESO", "Peso", 90);
  colUnd = v->CreateColumn("colUnd", "CODIGO_UNIDADE_MEDIDA", "Und", 50);
  colPesoBruto = v->CreateColumn("colPesoBruto", "QUANTIDADE_PESO_BRUTO", "Peso Bruto", 90);
  for (TcxGridDBColumn *c : {colProduto, colDescricao, colUnd, colPesoBruto}) c->SetReadOnly(true);
  // The lot number starts locked; FormShow opens it when an order's customer is an entity of type
  // E.
  colNrLote->SetReadOnly(true);
  colQuantidade->SetFooterSummary(skSum, "#,##0.00");
  colQuantidade->SetGroupSummary(skSum, "#,##0.00");
  colPeso->SetFooterSummary(skSum, "#,##0.000");
  colPeso->SetGroupSummary(skSum, "#,##0.000");
  lblValorTotal = CreateControl<TLabel>(this, TabPedidoSemLeitor, "lblValorTotal");
  lblValorTotal->SetAlign(alBottom);
  lblValorTotal->SetHeight(20);

  dbgItensSemLeitorRoscalia = CreateControl<TDBGrid>(this, TabPedidoSemLeitorRoscalia, "dbgItensSemLeitorRoscalia");
  dbgItensSemLeitorRoscalia->SetAlign(alClient);
  dbgItensSemLeitorRoscalia->SetDataSource(DS_ItensSemLeitorRoscalia);
  // The flag in each entry says whether the user may edit the column. Gross weight and quantity
  // are the two open ones, the same two that BeforePost reads back.
  for (auto [campo, titulo, largura, editavel] :
       std::initializer_list<std::tuple<const char *, const char *, int, bool>>{
           {"SEQUENCIAL_PEDIDO", "Pedido", 70, false},
           {"CODIGO_PRODUTO", "Produto", 70, false},
           {"DESCRICAO_PRODUTO", "Descrição", 280, false},
           {"DESCRICAO_TIPO_UNIDADE_MEDIDA", "Und.", 40, false},
           {"QUANTIDADE_PEDIDO", "Qtd. Pedido", 90, false},
           {"PESO_BRUTO", "Expedido (Kg)", 100, true},
           {"QUANTIDADE_EXPEDIDA", "Quantidade", 90, true},
           {"PESO_EMBALAGEM", "Peso Embalagem", 100, false}})
    dbgItensSemLeitorRoscalia->AddColumn(campo, titulo, largura)->SetReadOnly(!editavel);
  lblTotaisRoscalia = CreateControl<TLabel>(this, TabPedidoSemLeitorRoscalia, "lblTotaisRoscalia");
  lblTotaisRoscalia->SetAlign(alBottom);
  lblTotaisRoscalia->SetHeight(20);

  auto *barra = CreateControl<TPanel>(this, TabSheet3, "pnlCertificado");
  barra->SetAlign(alTop);
  barra->SetHeight(30);
  btn_Adiciona = CreateControl<TSpeedButton>(this, barra, "btn_Adiciona");
  btn_Adiciona->SetCaption("Adicionar");
  btn_Adiciona->SetBounds(4, 3, 90, 24);
  btn_excluir = CreateControl<TSpeedButton>(this, barra, "btn_excluir");
  btn_excluir->SetCaption("Excluir");
  btn_excluir->SetBounds(98, 3, 90, 24);
  DBGrid2 = CreateControl<TDBGrid>(this, TabSheet3, "DBGrid2");
  DBGrid2->SetAlign(alClient);
  DBGrid2->SetDataSource(DS_Certificado);
  DBGrid2->AddColumn("CERTIFICADO_SANITARIO_NACIONAL", "CSN", 220);

  // ---- warehouse expedition ----
  Q_Romaneio = NovaQuery("Q_Romaneio",
      "SELECT arquivo_importado FROM kovra_ven.romaneio WHERE sequencial_romaneio = :sequencial_romaneio");
  // The fields of the warehouse's return file, with start column and size. Each row also carries
  // the sum of the sizes, that is, the length of a full line.
  Q_LayoutRetornoArmazenagem = NovaQuery("Q_LayoutRetornoArmazenagem",
      "SELECT C.*, SUM(C.TAMANHO) OVER () TAMANHO_LINHA\n"
      "  FROM KOVRA_VEN.LAYOUT_IMP_CAMPO C, KOVRA_VEN.LAYOUT_IMP_REGISTRO R, KOVRA_VEN.ARMAZEM_EXPORTACAO A\n"
      " WHERE C.ID_LAYOUT_IMP_REGISTRO = R.ID_LAYOUT_IMP_REGISTRO AND R.ID_LAYOUT_INTEGRACAO = A.ID_LAYOUT_INTEGRACAO_RET_FAT\n"
      "   AND A.ID_ARMAZEM_EXPORTACAO = :ID_ARMAZEM_EXPORTACAO\n"
      " ORDER BY C.POSICAO_INICIAL");
  // Adds up the imported lines per order and product. With 5 of a product in one order and 7 in
  // another, the two rows show 5 and 7, and both show 12 as the product's total. ULTIMO_REGISTRO
  // is 1 on the final row of the listing, because the row number runs in the opposite order; the
  // import uses it to ask for the grand-total check once.
  Q_TempRemessaArmazem = NovaQuery("Q_TempRemessaArmazem",
      "SELECT X.*, CASE WHEN ROW_NUMBER() OVER (ORDER BY X.SEQUENCIAL_PEDIDO DESC, X.CODIGO_PRODUTO DESC) = 1 THEN 1 ELSE 0 END\n"
      "       ULTIMO_REGISTRO\n"
      "  FROM (SELECT T.CODIGO_PRODUTO, T.SEQUENCIAL_PEDIDO, SUM(T.QUANTIDADE) QUANTIDADE, SUM(T.PESO) PESO,\n"
      "               SUM(SUM(T.QUANTIDADE)) OVER (PARTITION BY T.CODIGO_PRODUTO) QUANTIDADE_TOTAL,\n"
      "               SUM(SUM(T.PESO)) OVER (PARTITION BY T.CODIGO_PRODUTO) PESO_TOTAL\n"
      "          FROM KOVRA_VEN.TEMP_REMESSA_ARMAZENAGEM T\n"
      "         GROUP BY T.CODIGO_PRODUTO, T.SEQUENCIAL_PEDIDO) X\n"
      " ORDER BY X.SEQUENCIAL_PEDIDO, X.CODIGO_PRODUTO");
  // One statement serves two kinds of call, per line and per total, told apart by the last two
  // parameters. ImportaArquivoRetorno fills each parameter before each call, so no value of an
  // earlier call is reused.
  Q_ValidaArquivo = NovaQuery("Q_ValidaArquivo",
      "BEGIN\n"
      "  KOVRA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA(:P_SEQUENCIAL_ROMANEIO, :P_SEQUENCIAL_PEDIDO, :P_QUANTIDADE_CARACTERES,\n"
      "    :P_CODIGO_PRODUTO, :P_QUANTIDADE, :P_PESO, :P_CODIGO_BARRAS, :P_LINHA, :P_QUANTIDADE_EXPEDIDO, :P_QUANTIDADE_PESO,\n"
      "    :P_QUANTIDADE_NOTA, :P_PESO_NOTA, :P_VALIDA_TOTAIS, :P_VALIDA_TOTAL_GERAL);\n"
      "END;");
  // Shared without an ORDER BY, because the mandatory version still has to add its condition on
  // TIPO O before the ordering.
  const QString inconsistencias =
      "SELECT DISTINCT ID_ROMANEIO_DIVERGENCIA, TIPO, DESCRICAO FROM KOVRA_VEN.ROMANEIO_DIVERGENCIA\n"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";
  Q_Inconsistencias = NovaQuery("Q_Inconsistencias", inconsistencias + " ORDER BY ID_ROMANEIO_DIVERGENCIA");
  Q_InconsistenciasObrigatorias =
      NovaQuery("Q_InconsistenciasObrigatorias", inconsistencias + " AND TIPO = 'O' ORDER BY ID_ROMANEIO_DIVERGENCIA");
  DS_Inconsistencias = new TDataSource(this);
  DS_Inconsistencias->SetDataSet(Q_Inconsistencias);
  // The block commits by itself, so undoing an import does not depend on a later save of the form.
  Q_DesfazerImportacao = NovaQuery("Q_DesfazerImportacao",
      "BEGIN\n  KOVRA_VEN.PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA(:P_SEQUENCIAL_ROMANEIO);\n  COMMIT;\nEND;");
  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->SetName("OpenDialog1");

  auto *barraArmazem = CreateControl<TPanel>(this, TabExpedicaoArmazem, "pnlArmazem");
  barraArmazem->SetAlign(alTop);
  barraArmazem->SetHeight(56);
  rotulo(barraArmazem, "lblTituloArmazem", "Armazém", 8, 4);
  lblArmazem = rotulo(barraArmazem, "lblArmazem", "", 8, 24);
  lblArmazem->SetWidth(240);
  rotulo(barraArmazem, "lblTituloNotaRetorno", "Nota Retorno", 260, 4);
  DBEditNotaRetorno = CreateControl<TDBEdit>(this, barraArmazem, "DBEditNotaRetorno");
  DBEditNotaRetorno->SetDataSource(ds);
  DBEditNotaRetorno->SetDataField("SEQUENCIAL_NOTA_ENTRADA");
  DBEditNotaRetorno->SetBounds(260, 22, 70, 22);
  SpeedButton1 = CreateControl<TSpeedButton>(this, barraArmazem, "SpeedButton1");
  SpeedButton1->SetCaption("…");
  SpeedButton1->SetBounds(332, 22, 24, 22);
  lblNotaRetorno = rotulo(barraArmazem, "lblNotaRetorno", "", 360, 24);
  lblNotaRetorno->SetWidth(130);
  B_importar = CreateControl<TButton>(this, barraArmazem, "B_importar");
  B_importar->SetCaption("&Importar");
  B_importar->SetBounds(496, 18, 130, 28);
  B_Detalhes = CreateControl<TButton>(this, barraArmazem, "B_Detalhes");
  B_Detalhes->SetCaption("&Detalhes");
  B_Detalhes->SetBounds(632, 18, 100, 28);
  pgcArmazem = CreateControl<TPageControl>(this, TabExpedicaoArmazem, "pgcArmazem");
  pgcArmazem->SetAlign(alClient);
  TabPedidosArmazem = CreateControl<TTabSheet>(this, pgcArmazem, "TabPedidosArmazem");
  TabPedidosArmazem->SetCaption("Pedidos");
  TabInconsistencias = CreateControl<TTabSheet>(this, pgcArmazem, "TabInconsistencias");
  TabInconsistencias->SetCaption("Inconsistências");
  grdArmazem = CreateControl<TcxGrid>(this, TabPedidosArmazem, "grdArmazem");
  grdArmazem->SetAlign(alClient);
  auto *va = grdArmazemDBTableView1 = new TcxGridDBTableView(this);
  va->SetName("grdArmazemDBTableView1");
  // This grid shows the same item query as the no-reader page. Reopening or moving in one moves
  // the other.
  va->SetDataSource(DS_Item_Pedido);
  va->SetGroupByBox(false);
  va->SetShowFooter(true);
  va->SetGroupFooters(gfAlwaysVisible);
  grdArmazem->Levels()->Add()->SetGridView(va);
  va->CreateColumn("colArmazemPedido", "NUMERO_PEDIDO", "Pedido", 100)->SetGroupIndex(0);
  va->CreateColumn("colArmazemProduto", "CODIGO_PRODUTO", "Produto", 70);
  va->CreateColumn("colArmazemDescricao", "DESCRICAO", "Descrição", 300);
  TcxGridDBColumn *qtde = va->CreateColumn("colArmazemQuantidade", "QUANTIDADE_EXPEDIDO", "Quantidade", 90);
  TcxGridDBColumn *volume = va->CreateColumn("colArmazemVolume", "QUANTIDADE_PESO", "Volume", 90);
  va->CreateColumn("colArmazemUnd", "CODIGO_UNIDADE_MEDIDA", "Und", 50);
  TcxGridDBColumn *bruto = va->CreateColumn("colArmazemPesoBruto", "QUANTIDADE_PESO_BRUTO", "Peso Bruto", 90);
  for (TcxGridDBColumn *c : {qtde, volume, bruto}) {
    c->SetFooterSummary(skSum, c == qtde ? "#,##0.00" : "#,##0.000");
    c->SetGroupSummary(skSum, c == qtde ? "#,##0.00" : "#,##0.000");
  }
  // The quantities of a warehouse expedition come from the imported file, so nothing is typed in
  // this grid.
  va->SetReadOnly(true);
  dbgInconsistencias = CreateControl<TDBGrid>(this, TabInconsistencias, "dbgInconsistencias");
  dbgInconsistencias->SetAlign(alClient);
  dbgInconsistencias->SetDataSource(DS_Inconsistencias);
  dbgInconsistencias->AddColumn("TIPO", "Tipo", 40)->SetReadOnly(true);
  dbgInconsistencias->AddColumn("DESCRICAO", "Descrição", 700)->SetReadOnly(true);
  B_importar->OnClick = [this](TComponent *s) { B_importarClick(s); };
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
  // F3 in the field opens the same search as the button beside it.
  DBEditNotaRetorno->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) {
    if (Key == VK_F3) SpeedButton1Click(s);
  };
  DBEditNotaRetorno->OnExit = [this](TComponent *s) { DBEditNotaRetornoExit(s); };
  B_Detalhes->OnClick = [this](TComponent *s) { B_DetalhesClick(s); };

  // ---- shipment on behalf of the acquirer ----
  Q_NotaVendaAdquirente = NovaQuery("Q_NotaVendaAdquirente",
      "SELECT N.ID_NOTA_VENDA_ADQUIRENTE, N.SEQUENCIAL_ROMANEIO, N.SEQUENCIAL_PEDIDO, N.CHAVE_ACESSO_NOTA_VENDA,\n"
      "       E.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, E.CPF_CNPJ CGC_CLIENTE,\n"
      "       SUBSTR(KOVRA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(P.CODIGO_CLIENTE, P.CODIGO_EMPRESA),1,60) NOME_CLIENTE\n"
      "  FROM KOVRA_VEN.NOTA_VENDA_ADQUIRENTE N, KOVRA_VEN.PEDIDO P, KOVRA_VEN.ENTIDADE E\n"
      " WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND E.CODIGO_ENTIDADE = P.CODIGO_CLIENTE\n"
      "   AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY N.SEQUENCIAL_PEDIDO");
  // Just an update statement is given: rows are created by PreparaNotaVendaAdquirente, and the
  // handlers below refuse inserts and deletions from the grid.
  Q_NotaVendaAdquirente->SetCachedUpdates(true);
  UpNotaVendaAdquirente = new TUpdateSQL(this);
  UpNotaVendaAdquirente->SetName("UpNotaVendaAdquirente");
  UpNotaVendaAdquirente->ModifySQL()->SetText(
      "UPDATE KOVRA_VEN.NOTA_VENDA_ADQUIRENTE SET ID_NOTA_VENDA_ADQUIRENTE = :ID_NOTA_VENDA_ADQUIRENTE,\n"
      " SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,\n"
      " CHAVE_ACESSO_NOTA_VENDA = TRIM(:CHAVE_ACESSO_NOTA_VENDA)\n"
      " WHERE ID_NOTA_VENDA_ADQUIRENTE = :OLD_ID_NOTA_VENDA_ADQUIRENTE");
  Q_NotaVendaAdquirente->SetUpdateObject(UpNotaVendaAdquirente);
  DS_NotaVendaAdquirente = new TDataSource(this);
  DS_NotaVendaAdquirente->SetDataSet(Q_NotaVendaAdquirente);
  auto *barraRemessa = CreateControl<TPanel>(this, tabRemessaContaOrdem, "pnlRemessaContaOrdem");
  barraRemessa->SetAlign(alTop);
  barraRemessa->SetHeight(34);
  b_FecharRemessa = CreateControl<TButton>(this, barraRemessa, "b_FecharRemessa");
  b_FecharRemessa->SetCaption("Fechar");
  b_FecharRemessa->SetHint("Fechar Remessa");
  b_FecharRemessa->SetBounds(4, 3, 120, 28);
  grdNotaVendaAdquirente = CreateControl<TcxGrid>(this, tabRemessaContaOrdem, "grdNotaVendaAdquirente");
  grdNotaVendaAdquirente->SetAlign(alClient);
  auto *vn = view_NotaVendaAdquirente = new TcxGridDBTableView(this);
  vn->SetName("view_NotaVendaAdquirente");
  vn->SetDataSource(DS_NotaVendaAdquirente);
  vn->SetGroupByBox(false);
  grdNotaVendaAdquirente->Levels()->Add()->SetGridView(vn);
  vn->CreateColumn("colNVAPedido", "SEQUENCIAL_PEDIDO", "Pedido", 90)->SetReadOnly(true);
  colChaveAcesso = vn->CreateColumn("colChaveAcesso", "CHAVE_ACESSO_NOTA_VENDA", "Chave Acesso", 380);
  vn->CreateColumn("colNVACliente", "CODIGO_ENTIDADE_CLIENTE", "Cliente", 80)->SetReadOnly(true);
  vn->CreateColumn("colNVANome", "NOME_CLIENTE", "Nome", 320)->SetReadOnly(true);
  Q_NotaVendaAdquirente->AfterOpen = [](TDataSet *d) {
    // The groups follow the 44 digits of an access key: 2, 4, 14, 2, 3, 9, 9 and 1. The 0 in the
    // second part of the mask keeps the separators out of the stored value, which leaves plain
    // digits for the checks.
    d->FieldByName("CHAVE_ACESSO_NOTA_VENDA")->SetEditMask("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
  };
  Q_NotaVendaAdquirente->BeforeInsert = [](TDataSet *) { Abort(); };
  Q_NotaVendaAdquirente->BeforeDelete = [](TDataSet *) { Abort(); };
  // A key without a single digit is stored as null, so that an untouched mask does not count as an
  // informed key.
  Q_NotaVendaAdquirente->BeforePost = [](TDataSet *d) {
    TField *chave = d->FieldByName("CHAVE_ACESSO_NOTA_VENDA");
    if (SomenteNumeros(Trim(chave->AsString())).isEmpty()) chave->Clear();
  };
  // A key is written as soon as its row is posted; the closing reads the keys from this same query
  // and the database must agree with it.
  Q_NotaVendaAdquirente->AfterPost = [](TDataSet *d) {
    auto *q = static_cast<TQuery *>(d);
    q->ApplyUpdates();
    q->CommitUpdates();
  };
  b_FecharRemessa->OnClick = [this](TComponent *s) { b_FecharRemessaClick(s); };
  // Moving to the acquirer's page reloads it, so orders that came to need a key since the last
  // visit get their row.
  PageControl1->OnChange = [this](TComponent *) {
    if (PageControl1->ActivePage() == tabRemessaContaOrdem) tabRemessaContaOrdemShow();
  };

  // ---- handlers ----
  Q_Item_Pedido->AfterInsert = [](TDataSet *d) { d->Delete(); };
  // Formats are set again at each opening, after the fields exist, and the total label is brought
  // up to date with the rows just read.
  Q_Item_Pedido->AfterOpen = [this](TDataSet *) {
    Q_Item_Pedido->FieldByName("QUANTIDADE_EXPEDIDO")->SetDisplayFormat(",0.00");
    for (const char *c : {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
      Q_Item_Pedido->FieldByName(c)->SetDisplayFormat(",0.000");
    AtualizaTotalItens();
  };
  Q_Item_Pedido->BeforePost = [this](TDataSet *d) { Q_Item_PedidoBeforePost(d); };
  Q_Item_Pedido->AfterPost = [this](TDataSet *d) { Q_Item_PedidoAfterPost(d); };
  Q_Item_Pedido->AfterScroll = [this](TDataSet *d) { Q_Item_PedidoAfterScroll(d); };
  // The rows mirror existing order items, so an insert from the grid is stopped before it begins.
  Q_ItensSemLeitorRoscalia->BeforeInsert = [](TDataSet *) { Abort(); };
  Q_ItensSemLeitorRoscalia->AfterOpen = [this](TDataSet *) {
    TDataSet *q = Q_ItensSemLeitorRoscalia;
    for (const char *c : {"PESO_BRUTO", "PESO_EXPEDIDO", "PESO_EMBALAGEM"}) q->FieldByName(c)->SetDisplayFormat(",0.000");
    q->FieldByName("QUANTIDADE_EXPEDIDA")->SetDisplayFormat(",0");
    // The ordered quantity is a weight in some rows and a count in others, so its format is chosen
    // per row: three decimals for type P, none for the rest.
    q->FieldByName("QUANTIDADE_PEDIDO")->OnGetText = [q](TField *Sender, QString &Text, bool) {
      Text = FormatFloat(q->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "P" ? ",0.000" : ",0", Sender->AsFloat());
    };
  };
  Q_ItensSemLeitorRoscalia->BeforePost = [this](TDataSet *d) { Q_ItensSemLeitorRoscaliaBeforePost(d); };
  Q_ItensSemLeitorRoscalia->AfterPost = [this](TDataSet *d) { Q_ItensSemLeitorRoscaliaAfterPost(d); };
  // A new certificate gets its key from the sequence and the current load list's number at once,
  // because the insert statement needs both.
  Q_Certificado->AfterInsert = [this](TDataSet *) {
    Q_Certificado->FieldByName("ID_ROMANEIO_CERTIFICADO")->SetAsFloat(RetornaProximoSequencial("KOVRA_VEN.SQ_ROMANEIO_CERTIFICADO"));
    Q_Certificado->FieldByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  };
  // Leaving a blank row discards it. The abort after Cancel keeps the post from going on with a
  // row that no longer exists.
  Q_Certificado->BeforePost = [this](TDataSet *) {
    if (Trim(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).isEmpty()) {
      Q_Certificado->Cancel();
      Abort();
    }
  };
  Q_Certificado->AfterPost = [this](TDataSet *) {
    Q_Certificado->ApplyUpdates();
    Q_Certificado->CommitUpdates();
  };
  CheckBox1->OnClick = [this](TComponent *s) { CheckBox1Click(s); };
  b_ImportaPesos->OnClick = [this](TComponent *s) { b_ImportaPesosClick(s); };
  btnEncerrar->OnClick = [this](TComponent *s) { btnEncerrarClick(s); };
  btnObterPeso->OnClick = [this](TComponent *) { ObtemPesoPesagem(); };
  btn_Adiciona->OnClick = [this](TComponent *s) { btn_AdicionaClick(s); };
  btn_excluir->OnClick = [this](TComponent *s) { btn_excluirClick(s); };
  DBGrid2->OnColExit = [this](TComponent *s) { DBGrid2ColExit(s); };
  DBGrid2->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_RETURN) btn_AdicionaClick(DBGrid2);
  };
  CriaTransporte();
  CriaPaginaFrete();
  // The base form is told where the keyboard focus starts: the carrier.
  FirstTabField = DBEdit2;
}

// ---- set-up, save and close ---------------------------------------------------------

QString TF_Faturamento_Detalhe_Romaneio::RetornaMascaraPlaca(const QString &uf) { return MascaraPlaca(uf); }

// The order of the steps counts: parameters first, then masks and pages, then the items, then the
// credit that depends on the current item, and the closed state near the end, because it disables
// controls that earlier steps enabled.
void TF_Faturamento_Detalhe_Romaneio::FormShow(TComponent *Sender) {
  TDataSet *r = Romaneio();
  TF_Faturamento *fat = F_Faturamento;
  const double romaneio = r->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  const double empresa = r->FieldByName("CODIGO_EMPRESA")->AsFloat();
  // The plate's format depends on the state already stored in the record. Later steps may remove
  // this mask again for companies or customers abroad.
  r->FieldByName("PLACA_VEICULO")->SetEditMask(RetornaMascaraPlaca(r->FieldByName("UF_PLACA")->AsString()));
  pgc_dados_gerais->SetActivePageIndex(0);
  PageControl1->SetActivePageIndex(0);
  vCodigoModalidadeFrete = r->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  FirstTabField = DBEdit2;
  // Kept to let a later step tell whether the vehicle was changed in this session.
  vCodigoVeiculoOld = r->FieldByName("CODIGO_VEICULO")->AsFloat();
  TF_DetailGrid2::FormShow(Sender);

  // With notes already issued the transport data can be looked at but not changed; the three
  // panels are disabled as a whole.
  const bool semNotas = r->FieldByName("NOTAS_FISCAIS")->AsFloat() <= 0;
  for (TPanel *p : {Panel1, Panel2, Panel5}) p->SetEnabled(semNotas);
  // A new opening refreshes the replicated credit once again, even for the same customer.
  vExecutouAtualizacaoLimiteCredCliente = false;

  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  Q_Parametros->Open();
  Q_ParametrosExportacao->Close();
  Q_ParametrosExportacao->ParamByName("CODIGO_EMPRESA")->SetAsFloat(fat ? fat->empresa : RetornaEmpresa());
  Q_ParametrosExportacao->Open();
  Q_Funcionario->Close();
  Q_Funcionario->Open();
  Q_Certificado->Close();
  Q_Certificado->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  Q_Certificado->Open();
  AbreTransporte();

  // The lambda clears the plate masks and marks the load list as export. That mark also makes
  // Q_Item_PedidoBeforePost leave the gross weight as typed.
  v_pedido_exportacao = false;
  auto semMascaras = [&] {
    for (const char *c : {"PLACA_VEICULO", "PLACA_CARRETA", "PLACA_CARRETA2"}) r->FieldByName(c)->SetEditMask("");
    v_pedido_exportacao = true;
  };
  // Runs when the company has a country on file whose code is not 55. A company without a country
  // keeps the masks.
  if (!Q_Parametros->FieldByName("CODIGO_PAIS")->IsNull() && Q_Parametros->FieldByName("CODIGO_PAIS")->AsInteger() != 55)
    semMascaras();
  ExibeTipoOperacaoTransportadora();

  Q_Cliente->Close();
  Q_Cliente->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  Q_Cliente->Open();
  // A single customer of type E among the orders is enough to treat the whole load list as export
  // and to open the lot number for typing.
  for (Q_Cliente->First(); !Q_Cliente->Eof(); Q_Cliente->Next())
    if (Q_Cliente->FieldByName("TIPO_ENTIDADE")->AsString() == "E") {
      semMascaras();
      colNrLote->SetReadOnly(false);
    }
  Q_Cliente->First();
  if (!Q_Cliente->IsEmpty()) {
    const QString tipo = Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO")->AsString();
    if (tipo == "P") Label20->SetCaption("Limite p/ Pedido");
    if (tipo == "D") Label20->SetCaption("Limite p/ Dia");
  }
  const QString mascaraContainer = Q_ParametrosExportacao->FieldByName("MASCARA_NUMERO_CONTAINER")->AsString();
  if (!mascaraContainer.isEmpty()) r->FieldByName("NUMERO_CONTAINER")->SetEditMask(mascaraContainer);

  // When a weighing is linked, plate and state are taken from it and cannot be typed.
  const bool semPesagem = r->FieldByName("ID_PESAGEM")->IsNull();
  DBEdit1->SetEnabled(semPesagem);
  cmbUF->SetEnabled(semPesagem);
  // A weighing without a plate in the record means its data was not brought over yet, so the
  // field's exit handler is run as if the user had left it. Invoke keeps a refusal there from
  // stopping the set-up.
  if (!semPesagem && r->FieldByName("PLACA_VEICULO")->IsNull()) Application->Invoke(DBEdit13, [this] { DBEdit13Exit(DBEdit13); });

  // Optional pages start hidden; the steps below show just the ones this load list needs.
  for (TTabSheet *t : {TabSheet2, TabFreteAutomatico, TBS_frete, TabExpedicaoArmazem, tbsTransporte, tabRemessaFormacaoLote,
                       tabRemessaContaOrdem})
    t->SetTabVisible(false);
  if (ModoFrete()) {
    PreparaModoFrete();
  } else {
    // Runs before Q_Item_Pedido is opened further down, so the grid already shows the filled
    // quantities.
    if (Q_Parametros->FieldByName("IMPORTA_PESOS_PEDIDO")->AsInteger() == 1) ImportaItensPedido();
    Panel2->SetVisible(true);
    GroupBox4->SetVisible(true);
    b_ImportaPesos->SetVisible(true);
    b_CalcularFrete->SetVisible(false);
    b_FecharFrete->SetVisible(false);
    PanelSetorEntrega->SetVisible(false);
    // Read in this branch alone; it later chooses which of the two no-reader pages is used.
    vRamoAtividade = RetornaCampo("KOVRA_FIS.EMPRESA", "RAMO_ATIVIDADE", "CODIGO_EMPRESA", "", empresa).toString();
  }
  const QString localExpedicao = r->FieldByName("LOCAL_EXPEDICAO")->AsString();
  // Expedition through a warehouse, in full or in part, brings the page of the return file, and
  // EstadoImportacao sets its button according to what is already stored.
  if (localExpedicao == "A" || localExpedicao == "M") {
    TabExpedicaoArmazem->SetTabVisible(true);
    pgcArmazem->SetActivePageIndex(0);
    lblArmazem->SetCaption(RetornaCampo("KOVRA_VEN.ARMAZEM_EXPORTACAO", "DESCRICAO", "ID_ARMAZEM_EXPORTACAO", "",
                                        r->FieldByName("ID_ARMAZEM_EXPORTACAO")->AsFloat()).toString());
    B_importar->SetEnabled(!fat || fat->cbPendentes->Checked());
    EstadoImportacao();
  }
  // The page for the acquirer's keys exists when at least one live order has a category that asks
  // for the key.
  auto adquirente = ConsultaFaturamento("SELECT 1 " + PedidosComChaveAdquirente);
  adquirente->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  adquirente->Open();
  tabRemessaContaOrdem->SetTabVisible(!adquirente->IsEmpty());
  if (tabRemessaContaOrdem->TabVisible()) tabRemessaContaOrdemShow();

  // An abort goes on to the caller. Another failure while reading the setting selects 0, and with
  // it the query that reads the credit directly.
  try {
    vUtilizaLimiteCreditoRpl =
        RetornaCampo("KOVRA_VEN.PARAMETROS", "UTILIZA_LIMITE_CREDITO_RPL", "CODIGO_EMPRESA", "", RetornaEmpresa()).toDouble();
  } catch (const EAbort &) {
    throw;
  } catch (...) {
    vUtilizaLimiteCreditoRpl = 0;
  }

  // The count wraps the item query, so it uses the same items as the page. One parameter belongs
  // to the inner text and the other to the outer filter; both must be set before opening.
  Q_VerificaItensSemLeitorRoscalia->SQL()->SetText(
      "SELECT count(1) total,sum(decode(v.expedido, 1, 1, 0)) total_expedido  FROM (" + SQL_ItensSemLeitorRoscalia +
      ") v   WHERE v.sequencial_pedido = :sequencial_pedido");
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  Q_Item_Pedido->Open();
  AtualizaItensSemLeitor();
  // The import controls make sense when there are items to receive weights; this comes after the
  // opening above because it looks at its result.
  const bool temItens = !Q_Item_Pedido->IsEmpty();
  CheckBox1->SetVisible(temItens);
  b_ImportaPesos->SetVisible(temItens);
  CheckBox1Click(CheckBox1);

  // The container belongs to an order and is copied to the load list's field, where the export
  // panel shows it.
  Q_Container->Close();
  Q_Container->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  Q_Container->Open();
  if (!Q_Container->IsEmpty() || RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toString() == "5860") {
    Panel5->SetVisible(true);
    r->FieldByName("NUMERO_CONTAINER")->SetAsString(Q_Container->FieldByName("NUMERO_CONTAINER")->AsString());
  } else {
    Panel5->SetVisible(false);
  }

  // Certificates are used when the company controls them and the form was not opened for freight.
  const bool csn = Q_Parametros->FieldByName("UTILIZA_CONTROLE_CSN")->AsInteger() == 1 && !ModoFrete();
  TabSheet3->SetTabVisible(csn);
  LabelCarregamento->SetVisible(csn);
  DBEditCarregamento->SetVisible(csn);
  const bool exportacao = r->FieldByName("EXPORTACAO")->AsInteger() == 1;
  lblHorarioSaidaRemessa->SetVisible(exportacao);
  edtHorarioSaidaRemessa->SetVisible(exportacao);
  const bool selo = Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsInteger() == 1;
  for (TControl *c : std::initializer_list<TControl *>{lblSeloFiscal, DBEdit16, lblDigito, DBEdit19, lblSerie, DBEdit20})
    c->SetVisible(selo);
  if (selo) Panel1->SetWidth(Panel1->Width() - 22);

  // The credit follows the current item, so it is loaded after the items; the box is then hidden
  // if the query stayed closed, as it does without items or with a customer unknown to the finance
  // tables.
  AtualizaCreditoCliente();
  // the credit box shows the customer of the current item: nothing to show without one
  if (!ModoFrete()) GroupBox4->SetVisible(Q_Credito_Cliente->Active());
  AjustaAlturaFormulario();
  // A refused carrier (inactive) shows its message; the set-up goes on so that it can be changed.
  Application->Invoke(DBEdit2, [this] { DBEdit2Exit(DBEdit2); });

  if (fat && fat->Q_Parametros->Active() && fat->Q_Parametros->FieldByName("SOLICITA_PLACA_EXPEDICAO")->AsInteger() == 1 &&
      !semPesagem)
    for (TWinControl *c : std::initializer_list<TWinControl *>{DBEdit13, DBEdit1, cmbUF}) {
      c->SetEnabled(false);
      c->SetColor(clMenu);
    }

  usuario = RetornaUsuario();
  Q_PermissaoFuncionario->Close();
  Q_PermissaoFuncionario->ParamByName("USUARIO")->SetAsString(usuario);
  Q_PermissaoFuncionario->Open();
  auto permite = [this](TDBEdit *e, const char *campo) {
    const bool sim = Q_PermissaoFuncionario->FieldByName(campo)->AsInteger() != 0;
    e->SetEnabled(sim);
    e->SetColor(sim ? clWindow : clBtnFace);
  };
  permite(DBEdit4, "PERMITE_INF_QTDE_GANCHOS_ROMAN");
  permite(DBEdit5, "PERMITE_INF_QTDE_PALLET_ROMAN");
  // The gross weight can be typed for products marked for it; for the others BeforePost would
  // overwrite the typed value with the calculated one.
  colPesoBruto->SetReadOnly(Q_Item_Pedido->FieldByName("INF_PESO_BRUTO_FECHA_ROMANEIO")->AsFloat() == 0);
  // Lives as long as the form is open; FormClose releases it.
  cPedidoFrete = std::make_unique<TPedidoFrete>();
  colNrLote->SetVisible(Q_Parametros->FieldByName("INF_NUMERO_LOTE_PRODUTO")->AsInteger() == 1);
  Q_ModalidadePadrao->Close();
  Q_ModalidadePadrao->ParamByName("VERSAO_XML_NFE")->SetAsString(Q_Parametros->FieldByName("VERSAO_XML_NFE")->AsString());
  Q_ModalidadePadrao->Open();
  // A load list without a freight mode gets the first code of the list just opened, which is
  // ordered by code.
  if (r->FieldByName("CODIGO_MODALIDADE_FRETE")->IsNull() && !Q_ModalidadePadrao->IsEmpty())
    r->FieldByName("CODIGO_MODALIDADE_FRETE")->SetAsInteger(Q_ModalidadePadrao->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger());

  ExibeTransporte();
  ConfiguraRemessaFormacaoLote();
  TabPedidoSemLeitor->SetTabVisible(false);
  TabPedidoSemLeitorRoscalia->SetTabVisible(false);
  // Asks the table and not Q_Item_Pedido, because that query also holds warehouse items and takes
  // orders in situation A alone.
  auto semLeitor = ConsultaFaturamento("SELECT 1 FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = "
                           "P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND I.MODO_EMBARQUE = 'B'");
  semLeitor->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  semLeitor->Open();
  if (!semLeitor->IsEmpty()) {
    // The branch of activity OUTR uses the simplified page, whose rows have to be read here since
    // nothing else has opened them yet when this page was not active.
    TTabSheet *pagina = vRamoAtividade == "OUTR" ? TabPedidoSemLeitorRoscalia : TabPedidoSemLeitor;
    pagina->SetTabVisible(true);
    GroupBox4->SetVisible(true);
    PageControl1->SetActivePage(pagina);
    if (pagina == TabPedidoSemLeitorRoscalia) ReabreItensSemLeitor();
  } else if (csn && !tbsTransporte->TabVisible() && !tabRemessaFormacaoLote->TabVisible()) {
    PageControl1->SetActivePage(TabSheet3);
  }

  // Colours and buttons follow the same test on issued notes as the panels disabled at the start.
  HabilitaCamposRomaneio();
  Application->Invoke(DBEdit2, [this] { DBEdit2Exit(DBEdit2); });
  if (DBEdit2->CanFocus()) SetActiveControl(DBEdit2);
  grdFamiliaGrupoDBTableView1->FullExpand();
  grdArmazemDBTableView1->FullExpand();

  btnEncerrar->SetEnabled(r->FieldByName("DATA_FATURAMENTO")->IsNull());
  // Sets RomaneioFechado, which the item columns just below depend on, so it has to come before
  // them.
  AtualizaSituacaoFechamento(r->FieldByName("NUMERO_LACRE")->AsString());
  if (temItens) {
    Q_Item_Pedido->First();
    EdicaoColunasItens(!RomaneioFechado);
  }
  // FindField guards against an invoicing query that lacks this column; the button is then simply
  // not shown.
  btnControlePallet->SetVisible(r->FindField("ATIVAR_CONTROLE_PALLET") &&
                                r->FieldByName("ATIVAR_CONTROLE_PALLET")->AsInteger() == 1);
}

// Walks the panels' direct children. A panel inside another is not entered, which is why the
// number and plate panels are listed besides Panel1 that contains them. Fields change colour only,
// as the panel already blocks them; the buttons are disabled one by one.
void TF_Faturamento_Detalhe_Romaneio::HabilitaCamposRomaneio() {
  const bool semNotas = Romaneio()->FieldByName("NOTAS_FISCAIS")->AsFloat() <= 0;
  for (TWinControl *painel : std::initializer_list<TWinControl *>{Panel1, Panel2, Panel5, PanelNumeroRomaneio, pnlPlacaVeiculo})
    for (int i = 0; i < painel->ControlCount(); ++i) {
      TControl *c = painel->Controls(i);
      if (dynamic_cast<TDBEdit *>(c) || dynamic_cast<TDBLookupComboBox *>(c))
        c->SetColor(semNotas ? clWindow : clMenu);
      else if (auto *b = dynamic_cast<TSpeedButton *>(c)) b->SetEnabled(semNotas);
    }
}

// The operation type is needed by two integrations, switched on by different settings. Its list is
// opened just when the field is shown, and stays closed otherwise.
void TF_Faturamento_Detalhe_Romaneio::ExibeTipoOperacaoTransportadora() {
  const bool exibe = Q_Parametros->FieldByName("ATIVAR_INTEGRACAO_MULTI_CTE")->AsInteger() == 1 ||
                     Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString() == "A";
  Q_TIpoOperacaoTransportadora->Close();
  if (exibe) Q_TIpoOperacaoTransportadora->Open();
  lblTipoOperacaoTransportadora->SetVisible(exibe);
  cmbTipoOperacaoTransportadora->SetVisible(exibe);
}

void TF_Faturamento_Detalhe_Romaneio::AjustaAlturaFormulario() {
  // With the lower pages visible the height is fixed; without them it is 460 plus the height of
  // the side panels that are shown.
  if (PageControl1->Visible()) return SetHeight(770);
  SetHeight(460 + (Panel2->Visible() ? Panel2->Height() : 0) + (Panel5->Visible() ? Panel5->Height() : 0));
}

// Finishes whatever is still being edited in the lower pages before the base form saves the load
// list, since the base save deals with the load list's own record. The checks come first, so a
// refusal happens before these posts, except for an acquirer's key still in edit.
void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(TComponent *Sender) {
  TDataSet *r = Romaneio();
  if (PageControl1->ActivePage() == tabRemessaContaOrdem && Q_NotaVendaAdquirente->State() == dsEdit)
    Q_NotaVendaAdquirente->Post();
  // With layout T a load list that has a route drawn must name carrier and driver. The column is
  // looked up first because the invoicing query may not have it. The edits' texts are read, so
  // what the user has just typed counts.
  if (Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString() == "T" && r->FindField("POLYLINE_ROTEIRIZADOR") &&
      !r->FieldByName("POLYLINE_ROTEIRIZADOR")->AsString().isEmpty()) {
    if (Trim(DBEdit2->Text()).isEmpty())
      RecusaFaturamento("Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de Viagens Trafegus!");
    if (Trim(DBEdit8->Text()).isEmpty())
      RecusaFaturamento("Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de Viagens Trafegus!");
  }
  if (Q_Parametros->FieldByName("VALIDAR_TIPO_FRETE_ROMANEIO")->AsInteger() == 1) {
    // The test is on the first digit of the freight mode. Modes 0 and 3 require driver, vehicle
    // and carrier; a null or zero code counts as missing.
    const QChar digito = QString::number(vCodigoModalidadeFrete).at(0);
    if (digito == '0' || digito == '3')
      for (const char *c : {"CODIGO_MOTORISTA", "CODIGO_VEICULO", "SEQUENCIAL_TRANSPORTADORA"})
        if (r->FieldByName(c)->AsFloat() == 0) {
          Application->MessageBox(QString("Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\r") +
                                      "Neste caso, os campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!",
                                  "Atenção", MB_OK | MB_ICONWARNING);
          Abort();
        }
  }
  // Tells the invoicing screen that the load list was saved and not just looked at; its handlers
  // clear the flag before opening this form for freight.
  if (F_Faturamento) F_Faturamento->grava_romaneio = true;
  // Three cases for the current certificate: a new blank row is dropped, a stored one left blank
  // is deleted in the database, and a filled row still in edit is posted. The emptiness test
  // before the delete matters because an empty query also reads as blank text.
  if (Q_Certificado->Active()) {
    const bool vazio = Trim(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).isEmpty();
    if (Q_Certificado->State() == dsInsert && vazio) Q_Certificado->Cancel();
    else if (!Q_Certificado->IsEmpty() && vazio) {
      Q_Certificado->Delete();
      Q_Certificado->ApplyUpdates();
      Q_Certificado->CommitUpdates();
    } else if (Q_Certificado->State() == dsEdit || Q_Certificado->State() == dsInsert) Q_Certificado->Post();
  }
  if (PageControl1->ActivePage() == TabPedidoSemLeitor && Q_Item_Pedido->State() == dsEdit) Q_Item_Pedido->Post();
  if (PageControl1->ActivePage() == TabPedidoSemLeitorRoscalia && Q_ItensSemLeitorRoscalia->State() == dsEdit)
    Q_ItensSemLeitorRoscalia->Post();
  // Sends the simplified items through their checks once more, so a quantity of zero stops the
  // save here, before the load list is written.
  AtualizaItensSemLeitor();
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Faturamento_Detalhe_Romaneio::FormClose(TComponent *Sender, TCloseAction &Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  // The base form may refuse to close. In that case nothing below may run, because the form stays
  // in use with its edits and its freight object.
  if (Action == caNone) return;
  // An item still in edit is posted and not lost; it passes the same checks as a post made from
  // the grid.
  if (Q_Item_Pedido->State() == dsEdit) Q_Item_Pedido->Post();
  for (TQuery *q : {Q_PedidoFrete, Q_FretePedidoAutomatico})
    if (q->State() == dsEdit) q->Post();
  // Released after the freight queries are posted, whose handlers may still need it.
  cPedidoFrete.reset();
  // The masks belong to the invoicing screen's fields, not to the next load list opened.
  if (MainTable)
    for (const char *campo : {"PLACA_VEICULO", "NUMERO_CONTAINER"}) MainTable->FieldByName(campo)->SetEditMask("");
}

void TF_Faturamento_Detalhe_Romaneio::FormKeyPress(TComponent *Sender, QChar &Key) {
  // Enter in the certificate grid opens the next row there, not the next field.
  if (Key == QChar('\r') && ActiveControl() == DBGrid2) return;
  TF_DetailGrid2::FormKeyPress(Sender, Key);
}

// ---- items ------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalItens() {
  Q_TotalItem->Close();
  Q_TotalItem->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  Q_TotalItem->Open();
  lblValorTotal->SetCaption("Valor Total: " + FormatFloat(",0.00", Q_TotalItem->FieldByName("VALOR_TOTAL")->AsFloat()));
}

// Asks the database function for the gross weight from net weight and number of boxes: the
// expedited quantity goes in as boxes and the pieces as zero. It puts the row in edit when needed,
// so a caller outside BeforePost leaves the row waiting to be posted.
void TF_Faturamento_Detalhe_Romaneio::CalculaPesoBrutoItem() {
  if (!Q_Item_Pedido->Active()) return;
  if (Q_Item_Pedido->State() != dsEdit && Q_Item_Pedido->State() != dsInsert) Q_Item_Pedido->Edit();
  auto q = ConsultaFaturamento("SELECT /*PRG#4407*/ KOVRA_VEN.PESO_BRUTO_PRODUTO(:SEQUENCIAL_PRODUTO, :PESO, :QUANTIDADE_PECA, "
                   ":QUANTIDADE_CAIXA) PESO_BRUTO FROM DUAL");
  q->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(Q_Item_Pedido->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat());
  q->ParamByName("PESO")->SetAsFloat(Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->AsFloat());
  q->ParamByName("QUANTIDADE_PECA")->SetAsFloat(0);
  q->ParamByName("QUANTIDADE_CAIXA")->SetAsFloat(Q_Item_Pedido->FieldByName("QUANTIDADE_EXPEDIDO")->AsFloat());
  q->Open();
  Q_Item_Pedido->FieldByName("QUANTIDADE_PESO_BRUTO")->SetAsFloat(q->FieldByName("PESO_BRUTO")->AsFloat());
}

// Reads the order's total from the stored items, so at this point it does not yet contain the row
// being edited. Q_Item_PedidoBeforePost relies on that when it adds the difference. An order
// without items leaves the field as it was.
void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalPedido() {
  auto q = ConsultaFaturamento("SELECT SUM(" + ValorFechamento("PR.CODIGO_UNIDADE_MEDIDA") + ") TOTAL FROM KOVRA_VEN.PRODUTO PR, "
                   "KOVRA_VEN.ITEM_PEDIDO IP WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO "
                   "AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO GROUP BY IP.SEQUENCIAL_PEDIDO");
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Q_Item_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  q->Open();
  if (!q->IsEmpty())
    Q_Item_Pedido->FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")->SetAsFloat(q->FieldByName("TOTAL")->AsFloat());
}

// Works in a fixed order: gross weight, stored order total, new item value, new order total,
// credit. A refused credit aborts, and the row stays in edit with nothing written.
void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoBeforePost(TDataSet *) {
  TDataSet *q = Q_Item_Pedido;
  if (!v_pedido_exportacao && q->FieldByName("INF_PESO_BRUTO_FECHA_ROMANEIO")->AsFloat() == 0) CalculaPesoBrutoItem();
  AtualizaTotalPedido();
  // Unit items of products not measured in KG are worth price times quantity; the rest are worth
  // price times weight. These are the typed figures, without the fallback to the ordered quantity
  // that the SQL value has.
  const double a = q->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "U" &&
                           q->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString() != "KG"
                       ? q->FieldByName("VALOR_UNITARIO")->AsFloat() * q->FieldByName("QUANTIDADE_EXPEDIDO")->AsFloat()
                       : q->FieldByName("VALOR_UNITARIO")->AsFloat() * q->FieldByName("QUANTIDADE_PESO")->AsFloat();
  TField *item = q->FieldByName("VALOR_ITEM_PEDIDO_FECHAMENTO");
  TField *total = q->FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO");
  if (a > 0) item->SetAsFloat(ArredondaCasasDecimais(2, a));
  // The stored total includes the item's former value, so it is exchanged for the new one: a total
  // of 1000 with an item going from 200 to 250 becomes 1000 + 250 - 200 = 1050.
  total->SetAsFloat(total->AsFloat() + a - item->OldValue().toDouble());
  // The increase over the total that was read, 50 in that case, is what the credit has to bear. On
  // an edit without increase the check is skipped, so reducing a weight is possible for a customer
  // already over the limit.
  const double p = ArredondaCasasDecimais(2, total->AsFloat() - total->OldValue().toDouble());
  if (q->State() == dsInsert || (q->State() == dsEdit && p > 0)) VerificaCreditoCliente(p);
}

// Writes the cached row, then refreshes what depends on it. Clearing the flag before
// AtualizaCreditoCliente makes a replicated credit be recalculated with the new value instead of
// shown from the last run.
void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterPost(TDataSet *) {
  Q_Item_Pedido->ApplyUpdates();
  Q_Item_Pedido->CommitUpdates();
  AtualizaTotalItens();
  vExecutouAtualizacaoLimiteCredCliente = false;
  AtualizaCreditoCliente();
}

// Locks or frees the columns the user fills in; the other columns keep the state given when the
// form was set up.
void TF_Faturamento_Detalhe_Romaneio::EdicaoColunasItens(bool Editavel) {
  for (TcxGridDBColumn *c : {colQuantidade, colPeso, colEmFalta}) c->SetReadOnly(!Editavel);
}

// Each move to another item may change customer rules and the right to edit, so labels and columns
// are set again. An empty query has no fields worth reading and leaves both untouched.
void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterScroll(TDataSet *) {
  if (Q_Item_Pedido->IsEmpty()) return;
  ExibeLimiteCreditoRede();
  EdicaoColunasItens(Q_Item_Pedido->FieldByName("CANCELADO")->AsInteger() != 1 &&
                     !RomaneioFechado);
}

// Unticking brings back the ordered quantities and the state not expedited. Ticking zeroes
// quantities and weight, and marks the item as expedited with the label CANCELADO, so it no longer
// holds up the order. The row is put in edit here and is posted later by the grid.
void TF_Faturamento_Detalhe_Romaneio::grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged(const QVariant &Valor) {
  TDataSet *q = Q_Item_Pedido;
  if (q->State() != dsEdit && q->State() != dsInsert) q->Edit();
  // An empty value counts as unticked, while a text that is not a number becomes -1 and so does
  // not.
  const QString novo = Valor.isNull() || Valor.toString().isEmpty() ? QString("0") : Valor.toString();
  if (TextoParaNumero(novo, -1) == 0) {
    q->FieldByName("ROTULO")->SetAsString("");
    q->FieldByName("EXPEDIDO")->SetAsFloat(0);
    q->FieldByName("QUANTIDADE_FATURAR")->SetAsFloat(q->FieldByName("QUANTIDADE_ORIGINAL")->AsFloat());
    q->FieldByName("QUANTIDADE")->SetAsFloat(q->FieldByName("QUANTIDADE_ORIGINAL")->AsFloat());
  } else if (q->FieldByName("CANCELADO")->AsInteger() == 1) {
    for (const char *c : {"QUANTIDADE_FATURAR", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE"})
      q->FieldByName(c)->SetAsFloat(0);
    q->FieldByName("EXPEDIDO")->SetAsFloat(1);
    q->FieldByName("ROTULO")->SetAsString("CANCELADO");
  } else {
    Q_Item_PedidoAfterScroll(q);
  }
}

// Pre-fills quantities and weights of the items still empty from what was ordered; each
// item is a statement of its own, so a second opening finds nothing left to fill.
void TF_Faturamento_Detalhe_Romaneio::ImportaItensPedido() {
  auto itens = ConsultaFaturamento(SQL_ImportaItensPedido);
  itens->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  itens->Open();
  // One prepared block is reused for the items, with its parameters replaced on each turn.
  auto bloco = ConsultaFaturamento(SQL_PreencheItem);
  for (; !itens->Eof(); itens->Next()) {
    for (const char *c : {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PEDIDO", "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO"})
      bloco->ParamByName(c)->SetAsFloat(itens->FieldByName(c)->AsFloat());
    TField *q = itens->FieldByName("QUANTIDADE_EXPEDIDO");
    // A null quantity has to travel as null and not as zero. It appears for a weight item that
    // already has an expedited quantity, and the block's own condition then leaves that item
    // alone.
    if (q->IsNull()) bloco->ParamByName("QUANTIDADE_EXPEDIDO")->Clear();
    else bloco->ParamByName("QUANTIDADE_EXPEDIDO")->SetAsFloat(q->AsFloat());
    bloco->ExecSQL();
  }
}

// ---- simplified no-reader items ---------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::ReabreItensSemLeitor() {
  TQuery *q = Q_ItensSemLeitorRoscalia;
  // Remembers the current item so that the reopened list can return to it. The loop in
  // AtualizaItensSemLeitor depends on this: each post reopens the query, and without the Locate
  // the next step would start again from the first row.
  const double item = q->Active() ? q->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat() : 0;
  q->Close();
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  q->Open();
  if (item != 0) q->Locate("SEQUENCIAL_ITEM_PEDIDO", item);
  Q_TotalItensRoscalia->Close();
  Q_TotalItensRoscalia->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  Q_TotalItensRoscalia->Open();
  TDataSet *t = Q_TotalItensRoscalia;
  // Shown as ordered / shipped, first in units and then in weight.
  lblTotaisRoscalia->SetCaption(
      "Total  Und: " + FormatFloat(",0", t->FieldByName("QUANTIDADE_PEDIDO_UND")->AsFloat()) + " / " +
      FormatFloat(",0.00", t->FieldByName("QUANTIDADE_EXPEDIDO_UND")->AsFloat()) + "    Peso: " +
      FormatFloat(",0.000", t->FieldByName("QUANTIDADE_PEDIDO_PESO")->AsFloat()) + " / " +
      FormatFloat(",0.000", t->FieldByName("QUANTIDADE_EXPEDIDO_PESO")->AsFloat()));
}

// Re-posts every item, so each goes through the rules of a typed row.
void TF_Faturamento_Detalhe_Romaneio::AtualizaItensSemLeitor() {
  // Just when the simplified page is the one in use; elsewhere its query may not even be open.
  if (PageControl1->ActivePage() != TabPedidoSemLeitorRoscalia || !TabPedidoSemLeitorRoscalia->TabVisible()) return;
  TQuery *q = Q_ItensSemLeitorRoscalia;
  // Moving the cursor posts a row still in edit, as TDataSet does on navigation; closing the query
  // afterwards would lose that edit.
  if (q->Active()) q->First();
  ReabreItensSemLeitor();
  for (q->First(); !q->Eof(); q->Next()) {
    q->Edit();
    q->Post();
  }
}

// Writes the item straight to the table instead of using the cache, which has no update statement
// here; the reopening after the post then drops the cached row.
void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorRoscaliaBeforePost(TDataSet *) {
  TDataSet *q = Q_ItensSemLeitorRoscalia;
  const double w = q->FieldByName("PESO_BRUTO")->AsFloat(), quantidade = q->FieldByName("QUANTIDADE_EXPEDIDA")->AsFloat();
  q->FieldByName("PESO_EXPEDIDO")->SetAsFloat(w);
  if (quantidade <= 0) RecusaFaturamento("Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!");
  // The packing is recalculated from the quantity just typed, because the PESO_EMBALAGEM in the
  // row still belongs to the quantity that was read.
  auto embalagem = ConsultaFaturamento("SELECT :QUANTIDADE * NVL((SELECT E.PESO FROM KOVRA_VEN.PRODUTO P, KOVRA_VEN.EMBALAGEM E "
                           "WHERE E.SEQUENCIAL_EMBALAGEM = P.SEQUENCIAL_EMBALAGEM AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO),0) "
                           "PESO FROM DUAL");
  embalagem->ParamByName("QUANTIDADE")->SetAsFloat(quantidade);
  embalagem->ParamByName("CODIGO_PRODUTO")->SetAsString(q->FieldByName("CODIGO_PRODUTO")->AsString());
  embalagem->Open();
  const double pe = embalagem->FieldByName("PESO")->AsFloat();
  auto item = ConsultaFaturamento("UPDATE KOVRA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = :QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO = :QUANTIDADE,\n"
                      " QUANTIDADE_FATURAR = :QUANTIDADE, QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO\n"
                      " WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO");
  // The typed weight is gross, so the packing comes off for the net weight: 105.5 kg with 10
  // packings of 0.5 kg store 100.5 net and 105.5 gross. Without a weight both take the quantity.
  item->ParamByName("QUANTIDADE_PESO")->SetAsFloat(w == 0 ? quantidade : w - pe);
  item->ParamByName("QUANTIDADE")->SetAsFloat(quantidade);
  item->ParamByName("QUANTIDADE_PESO_BRUTO")->SetAsFloat(w == 0 ? quantidade : w);
  item->ParamByName("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(q->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
  item->ExecSQL();
  Q_TotalItensRoscalia->Close();
  Q_TotalItensRoscalia->Open();
}

// An order counts as expedited when none of its no-reader items is pending. With 3 items of which
// 2 are expedited the flag becomes 0; with 3 of 3 it becomes 1. The figures are read after the
// item's update, so they already include it.
void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorRoscaliaAfterPost(TDataSet *) {
  const double pedido = Q_ItensSemLeitorRoscalia->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  TQuery *v = Q_VerificaItensSemLeitorRoscalia;
  v->Close();
  v->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  v->ParamByName("sequencial_pedido")->SetAsFloat(pedido);
  v->Open();
  auto expedido = ConsultaFaturamento("UPDATE KOVRA_VEN.PEDIDO SET EXPEDIDO = :EXPEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  expedido->ParamByName("EXPEDIDO")->SetAsFloat(v->FieldByName("TOTAL")->AsFloat() > v->FieldByName("TOTAL_EXPEDIDO")->AsFloat() ? 0 : 1);
  expedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
  expedido->ExecSQL();
  ReabreItensSemLeitor();
}

// ---- credit -----------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::AtualizaCreditoCliente() {
  // Closed before the early returns, so that without an item, or with a customer missing from the
  // finance tables, no figures of the previous customer stay on screen.
  Q_Credito_Cliente->Close();
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  const QString cliente = Q_Item_Pedido->FieldByName("CODIGO_CLIENTE")->AsString();
  if (RetornaCampo("KOVRA_FIN.CLIENTE", "CODIGO_CLIENTE", "CODIGO_CLIENTE", "", cliente).isNull()) return;
  const bool replicado = vUtilizaLimiteCreditoRpl == 1;
  try {
    Q_Credito_Cliente->SQL()->SetText(replicado ? SQL_CreditoReplicado : SQL_CreditoDireto);
    // The recalculation runs once until the flag is cleared by an item post or a new opening;
    // moving between items does not repeat it.
    if (replicado && !vExecutouAtualizacaoLimiteCredCliente && !Trim(cliente).isEmpty()) {
      TDatabase *db = DataModule_Library->Database1;
      TStoredProc *prc = prcAtualizaHistCreditoCliente;
      prc->Prepare();
      prc->ParamByName("P_CODIGO_CLIENTE")->SetAsFloat(cliente.toDouble());
      prc->ParamByName("P_EMPRESA_LOCAL")->SetAsFloat(Q_Item_Pedido->FieldByName("CODIGO_EMPRESA")->AsFloat());
      // Up to three attempts. Each runs in a transaction and ends the loop early if the procedure
      // reports 1 in P_ATUALIZOU. A failure rolls back and waits one second; a run that reports no
      // update goes to the next attempt without waiting.
      for (int tentativa = 0; tentativa < 3; ++tentativa) {
        // Reset on each turn, so a 1 left by an earlier call cannot pass for the result of this
        // one.
        prc->ParamByName("P_ATUALIZOU")->SetAsFloat(0);
        try {
          if (!db->InTransaction()) db->StartTransaction();
          prc->ExecProc();
        } catch (const EAbort &) {
          throw;
        } catch (...) {
          if (db->InTransaction()) db->Rollback();
          Espera(1000);
        }
        if (db->InTransaction()) db->Commit();
        if (prc->ParamByName("P_ATUALIZOU")->AsFloat() == 1) break;
      }
      vExecutouAtualizacaoLimiteCredCliente = true;
    }
  } catch (const EAbort &) {
    throw;
  } catch (...) {
    // Marks the refresh as done so that it is not tried again on each reading; the figures stored
    // before are then shown.
    vExecutouAtualizacaoLimiteCredCliente = true;
  }
  Q_Credito_Cliente->ParamByName("CODIGO_CLIENTE")->SetAsFloat(cliente.toDouble());
  // FindParam returns null where ParamByName would complain: the direct query has no order
  // parameter.
  if (TParam *pedido = Q_Credito_Cliente->Params().FindParam("SEQUENCIAL_PEDIDO"))
    pedido->SetAsFloat(Q_Item_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  Q_Credito_Cliente->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      ->SetAsFloat(Q_Item_Pedido->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat());
  Q_Credito_Cliente->Open();
  // The labels are filled here as well as on scrolling, because the new figures may arrive without
  // a change of row.
  ExibeLimiteCreditoRede();
}

void TF_Faturamento_Detalhe_Romaneio::ExibeLimiteCreditoRede() {
  // The network's column applies when the customer has a head office on file and is not marked to
  // ignore that office's limit.
  const bool rede = !Q_Item_Pedido->FieldByName("CGC_MATRIZ")->IsNull() &&
                    Q_Item_Pedido->FieldByName("IGNORAR_LIMITE_CREDITO_MATRIZ")->AsInteger() != 1;
  static const char *campos[] = {"VALOR_CREDITO_TOTAL",       "VALOR_TOLERANCIA_CTG",      "VALOR_DEBITO_FINANCEIRO",
                                 "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DISPONIVEL_EXIBICAO", "VALOR_LIMITE_PEDIDO"};
  const bool aberto = Q_Credito_Cliente->Active() && !Q_Credito_Cliente->IsEmpty();
  for (int i = 0; i < 6; ++i) {
    // The first five figures are the same for both columns; the limit per order is the one that
    // changes to the network's.
    const QString campo = i == 5 && rede ? "VALOR_LIMITE_PEDIDO_REDE" : campos[i];
    const QString texto =
        aberto ? FormatFloat("#,###,###,##0.00", Q_Credito_Cliente->FieldByName(campo)->AsFloat()) : QString();
    // Both labels get the text and just one is visible, so switching between customer and network
    // needs no second reading. With the query closed they become blank.
    lblCreditoCliente[i]->SetCaption(texto);
    lblCreditoRede[i]->SetCaption(texto);
    lblCreditoCliente[i]->SetVisible(!rede);
    lblCreditoRede[i]->SetVisible(rede);
  }
  lblTituloCliente->SetVisible(!rede);
  lblTituloRede->SetVisible(rede);
  lblObservacaoCredito->SetCaption(aberto ? Trim(Q_Credito_Cliente->FieldByName("OBSERVACAO_ATUALIZACAO")->AsString())
                                          : QString());
}

// Takes the increase of the order and tells whether it goes beyond the available credit. Both the
// order's category and the customer must be marked for blocking; with an available 1500, an
// increase of 1500 passes and 1500.01 does not.
bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteCredito(double p) {
  // In direct mode the figures are read again at each check; in replicated mode an open query is
  // reused.
  if (!Q_Credito_Cliente->Active() || vUtilizaLimiteCreditoRpl == 0) AtualizaCreditoCliente();
  Q_Categoria->Close();
  Q_Categoria->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      ->SetAsFloat(Q_Item_Pedido->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat());
  Q_Categoria->Open();
  return Q_Categoria->FieldByName("BLOQUEIO_POR_LIMITE")->AsInteger() == 1 &&
         Q_Credito_Cliente->FieldByName("BLOQUEIO_LIMITE_CLIENTE")->AsInteger() == 1 &&
         p > Q_Credito_Cliente->FieldByName("VALOR_DISPONIVEL")->AsFloat();
}

namespace {
// Loads the credit first if it is closed, so the limit tests can be called in either order.
double LimitePedido(TF_Faturamento_Detalhe_Romaneio *f) {
  try {
    if (!f->Q_Credito_Cliente->Active()) f->AtualizaCreditoCliente();
    return f->Q_Credito_Cliente->FieldByName("VALOR_LIMITE_PEDIDO")->AsFloat();
  } catch (const EAbort &) {
    throw;
  } catch (...) {
    return 0;
  }
}
}  // namespace

// Compares the order's new total, already set in the row by BeforePost, and not the increase it
// receives. A limit of zero means there is none.
bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimitePedido(double) {
  const double limite = LimitePedido(this);
  return limite > 0 && Q_Item_Pedido->FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")->AsFloat() > limite;
}

// Adds the value of the customer's other orders issued on the same day; the current order is left
// out of that sum because it is counted from the rows on screen.
bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteDia(double p) {
  Q_Pedidos_Dia->Close();
  Q_Pedidos_Dia->ParamByName("P_CODIGO_CLIENTE")->SetAsFloat(Q_Item_Pedido->FieldByName("CODIGO_CLIENTE")->AsFloat());
  Q_Pedidos_Dia->ParamByName("P_SEQUENCIAL_PEDIDO")->SetAsFloat(Q_Item_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  Q_Pedidos_Dia->ParamByName("P_DATA_EMISSAO")->SetAsDateTime(Q_Item_Pedido->FieldByName("DATA_EMISSAO")->AsDateTime());
  Q_Pedidos_Dia->Open();
  const double limite = LimitePedido(this);
  // What the day's limit still leaves for this load list: with a limit of 1000 and 400 in other
  // orders, 600 remain, so items of 500 with an increase of 150 go beyond it.
  const double resta = limite - Q_Pedidos_Dia->FieldByName("VALOR_TOTAL")->AsFloat();
  return resta > 0 && resta < Q_Item_Pedido->FieldByName("VALOR_TOTAL")->AsFloat() + p;
}

// Called from BeforePost with the increase in value. The refusals abort, so returning normally
// means the post may go on. The general limit is tested first, then the limit per order or, for
// customers of type D, the limit per day.
void TF_Faturamento_Detalhe_Romaneio::VerificaCreditoCliente(double p) {
  // Closing the query forces the first test to load the figures again, so the decision does not
  // rest on what was on screen.
  Q_Credito_Cliente->Close();
  Q_Cliente->Close();
  Q_Cliente->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  Q_Cliente->Open();
  const QString tipo = Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO")->AsString();
  if (tipo == "P") Label20->SetCaption("Limite p/ Pedido");
  if (tipo == "D") Label20->SetCaption("Limite p/ Dia");
  // A customer the finance tables do not know has no figures to pass the check with.
  const QString cliente = Q_Item_Pedido->FieldByName("CODIGO_CLIENTE")->AsString();
  if (RetornaCampo("KOVRA_FIN.CLIENTE", "CODIGO_CLIENTE", "CODIGO_CLIENTE", "", cliente).isNull())
    RecusaCaixa("Cliente " + cliente + " não cadastrado no Financeiro: o limite de crédito não pode ser verificado!");
  if (UltrapassouLimiteCredito(p)) RecusaCaixa("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
  if (tipo != "D") {
    if (UltrapassouLimitePedido(p)) RecusaCaixa("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
  } else if (UltrapassouLimiteDia(p)) {
    RecusaCaixa("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
  }
}

// ---- weights import and weighing --------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::CheckBox1Click(TComponent *) {
  // Typing and importing exclude each other: ticking the box locks the grid and frees the import
  // button.
  const bool importar = CheckBox1->Checked();
  grdFamiliaGrupoDBTableView1->SetReadOnly(importar);
  b_ImportaPesos->SetEnabled(importar);
}

// All files, boxes and item updates go in one transaction: a refused line leaves nothing
// behind, so importing again after the correction stores every box once.
void TF_Faturamento_Detalhe_Romaneio::b_ImportaPesosClick(TComponent *) {
  // Read again at each click, and limited to orders in situation A, so the files expected match
  // the orders as they are now.
  Q_Pedidos->Close();
  Q_Pedidos->ParamByName("ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  Q_Pedidos->Open();
  Label3->SetCaption("Buscando arquivos...");
  // Order 1234 is looked for as 001234.EXP in the Windows temporary folder.
  auto nomeArquivo = [](double pedido) { return QString("%1").arg(qint64(pedido), 6, 10, QChar('0')) + ".EXP"; };
  // A first pass makes sure each order has its file before the transaction begins, so a missing
  // one is reported without any work to undo.
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
    const QString nome = nomeArquivo(Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    if (!QFile::exists(WindowsTempFolder() + nome)) {
      Label3->SetCaption("Erro na Busca de Arquivos...");
      RecusaFaturamento("Arquivo: (" + nome + ") para importação não Encontrado!!!");
    }
  }
  Label3->SetCaption("Importando dados do arquivo...");
  TDatabase *db = DataModule_Library->Database1;
  if (!db->InTransaction()) db->StartTransaction();
  try {
    auto insere = ConsultaFaturamento(SQL_Ins_ItemPedidoLote);
    auto produto = ConsultaFaturamento("SELECT SEQUENCIAL_PRODUTO FROM KOVRA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO");
    // Kept across the files of the run. The ordering in the item query makes the lowest key win
    // when an order has the same product twice.
    QHash<QString, std::pair<double, double>> itens;  // order/product: item, product
    auto item = ConsultaFaturamento("SELECT SEQUENCIAL_ITEM_PEDIDO FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "
                        "AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO ORDER BY SEQUENCIAL_ITEM_PEDIDO");
    for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
      const QString nome = nomeArquivo(Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
      QFile arquivo(WindowsTempFolder() + nome);
      if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) RecusaFaturamento("Arquivo: (" + nome + ") não pôde ser lido!", mtError);
      // Latin-1 turns each byte into one character, which keeps the fixed columns in place; a
      // multi-byte decoding could shift them after an accented letter.
      const QStringList linhas = QString::fromLatin1(arquivo.readAll()).split('\n');
      for (int n = 0; n < linhas.size(); ++n) {
        // Blank lines are skipped but still counted, so the line number in a message matches the
        // one a text editor shows.
        const QString linha = QString(linhas[n]).remove('\r');
        if (linha.trimmed().isEmpty()) continue;
        const QString onde = "Arquivo " + nome + ", linha " + QString::number(n + 1);
        // Numbers carry a decimal comma and may carry '.' for thousands.
        auto numero = [&](const QString &texto, const QString &campo) {
          bool ok = false;
          // "1.234,56" loses the point, gets a point for the comma and is read as 1234.56. An
          // empty field is not a number and is refused like other bad text, so each numeric field
          // must be filled.
          const double v = QString(texto).remove('.').replace(',', '.').toDouble(&ok);
          if (!ok) RecusaFaturamento(onde + ": o campo " + campo + " (\"" + texto + "\") não é um número válido!", mtError);
          return v;
        };
        // Start column and size of each field, in the order in which the struct declares them; the
        // two have to change together.
        const CaixaExpedicao c{Corta(linha, 1, 6),  Corta(linha, 8, 8),  Corta(linha, 17, 3), Corta(linha, 29, 4),
                               Corta(linha, 39, 8), Corta(linha, 48, 7), Corta(linha, 56, 3), Corta(linha, 63, 4),
                               Corta(linha, 67, 2), Corta(linha, 69, 2), Corta(linha, 72, 2), Corta(linha, 74, 2)};
        const double pedido = numero(c.pedido, "pedido");
        const double codigo = numero(c.produto, "produto");
        const double peso = numero(c.peso, "peso líquido");
        const double embalagem = numero(c.embalagem, "peso embalagem");
        const double quantidade = numero(c.quantidade, "quantidade");
        const QDateTime producao(QDate(int(numero(c.ano, "ano")), int(numero(c.mes, "mês")), int(numero(c.dia, "dia"))),
                                 QTime(int(numero(c.hora, "hora")), int(numero(c.minuto, "minuto"))));
        // Catches a date such as 31/02 or an hour of 25, whose parts are valid numbers but make no
        // date.
        if (!producao.isValid()) RecusaFaturamento(onde + ": a data de produção não é válida!", mtError);
        // Boxes of one product of one order come in runs: each pair is looked up once.
        const QString chave = c.pedido + "/" + QString::number(qint64(codigo));
        // The product is found by its code without leading zeros, then the item by order and
        // product. The result goes into the hash for the boxes that follow.
        if (!itens.contains(chave)) {
          produto->Close();
          produto->ParamByName("CODIGO_PRODUTO")->SetAsString(QString::number(qint64(codigo)));
          produto->Open();
          if (produto->IsEmpty()) RecusaFaturamento(onde + ": o produto " + c.produto + " não está cadastrado!", mtError);
          item->Close();
          item->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
          item->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(produto->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat());
          item->Open();
          if (item->IsEmpty())
            RecusaFaturamento(onde + ": o produto " + c.produto + " não é item do pedido " + c.pedido + "!", mtError);
          itens.insert(chave, {item->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat(),
                               produto->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat()});
        }
        const auto [sequencialItem, sequencialProduto] = itens.value(chave);
        // A box without a number gets one made from product and weight: product 123 with 12.345 kg
        // gives "9", "0123" and the first six of the seven digits "0012345", so 90123001234. Two
        // such boxes of equal product and weight get the same number.
        const QString codigo4 = QString("%1").arg(qint64(codigo), 4, 10, QChar('0'));
        const QString caixa = c.caixa1 == "00000000"
                                  ? "9" + codigo4 + QString("%1").arg(qint64(std::llround(peso * 1000)), 7, 10, QChar('0')).left(6)
                                  : c.caixa1 + c.caixa2;
        // The weight goes in without its decimal comma, by leaving out the fifth character:
        // "0012,345" becomes 0012345. With product 0123 made on 15/03/2024, the text after the box
        // number is 000000000, 0123, 0012345, 0 and 240315.
        const QString lote = caixa + "000000000" + c.produto + c.peso.left(4) + c.peso.mid(5) + "0" + c.ano.right(2) +
                             c.mes + c.dia;
        insere->ParamByName("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(sequencialItem);
        insere->ParamByName("ID_LOTE")->SetAsString(lote);
        insere->ParamByName("PESO")->SetAsFloat(peso);
        insere->ParamByName("NUMERO_CAIXA")->SetAsString(caixa);
        insere->ParamByName("DATA_PRODUCAO")->SetAsDateTime(producao);
        insere->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(sequencialProduto);
        insere->ParamByName("QUANTIDADE")->SetAsFloat(quantidade);
        insere->ParamByName("DATA_MOVIMENTACAO")->SetAsDateTime(CurrentDateTime());
        insere->ParamByName("PESO_EMBALAGEM")->SetAsFloat(embalagem);
        insere->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
        insere->ExecSQL();
      }
      Label3->SetCaption("Atualizando dados nos pedidos...");
      const double pedido = Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
      // Done once per file, after its boxes are in. All items of the order are marked as
      // expedited, including those for which the file brought no box.
      auto expede = ConsultaFaturamento("UPDATE /*PRG#4407*/ KOVRA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
      expede->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
      expede->ExecSQL();
      // This query hides the hash of the same name until the end of the loop body; the hash is not
      // needed again in this turn.
      auto itens = ConsultaFaturamento("SELECT SEQUENCIAL_ITEM_PEDIDO FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
      itens->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
      itens->Open();
      // Runs for each item after its boxes are stored, because the package procedure works on the
      // item whose boxes have just been inserted.
      auto atualiza = ConsultaFaturamento("BEGIN\n  KOVRA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(:SEQUENCIAL_ITEM_PEDIDO);\nEND;");
      for (; !itens->Eof(); itens->Next()) {
        atualiza->ParamByName("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(itens->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
        atualiza->ExecSQL();
      }
    }
    db->Commit();
  } catch (...) {
    // Boxes, flags and item updates of the files already read go back together, and the error
    // continues to the caller.
    if (db->InTransaction()) db->Rollback();
    Label3->SetCaption("");
    throw;
  }
  Label3->SetCaption("");
  // The grid still holds the rows read before the import; reopening shows what the database
  // procedures stored.
  Q_Item_Pedido->Close();
  Q_Item_Pedido->Open();
  grdFamiliaGrupoDBTableView1->FullExpand();
}

// Copies the net weight of the linked weighing into the current item. The row stays in edit, so
// the value passes the credit check when it is posted.
void TF_Faturamento_Detalhe_Romaneio::ObtemPesoPesagem() {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  TField *pesagem = Romaneio()->FieldByName("ID_PESAGEM");
  // Puts the cursor on the weighing field before a refusal, so the user lands where the correction
  // is needed.
  auto foca = [this] {
    if (DBEdit13->CanFocus()) SetActiveControl(DBEdit13);
  };
  if (pesagem->IsNull()) {
    foca();
    RecusaFaturamento("Atenção: É necessário informar uma pesagem para poder obter o peso correspondente. Por favor verifique!", mtError);
  }
  const QVariant peso = RetornaCampo("KOVRA_PEC.PESAGEM", "PESO_LIQUIDO", "ID_PESAGEM", "", pesagem->AsFloat());
  if (peso.isNull()) {
    foca();
    RecusaFaturamento("Atenção: A Pesagem informada não foi localizada. Por favor verifique!", mtError);
  }
  if (Q_Item_Pedido->State() != dsEdit) Q_Item_Pedido->Edit();
  Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->SetAsFloat(peso.toDouble());
  // Called after the net weight is set, since the gross weight is calculated from it.
  CalculaPesoBrutoItem();
}

// ---- closing and reopening --------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::AtualizaSituacaoFechamento(const QString &Lacre) {
  // A seal number is what makes a load list closed; there is no separate flag in the record. The
  // controls and the form's own flag are brought in line with it here, and other methods read just
  // RomaneioFechado.
  const bool fechado = !Trim(Lacre).isEmpty();
  for (TWinControl *c : std::initializer_list<TWinControl *>{pnlPainelDados, TabSheet2, TabFreteAutomatico, TabSheet3,
                                                             TabExpedicaoArmazem, tabRemessaFormacaoLote, pFrete})
    HabilitaControlesMarcados(c, !fechado, 99);
  RomaneioFechado = fechado;
  btnEncerrar->SetCaption(fechado ? "&Reabrir Romaneio" : "&Fechar Romaneio");
  // Closing the freight needs an open load list and also the permission kept in vFechaFrete.
  b_FecharFrete->SetEnabled(!fechado && vFechaFrete);
  btnControlePallet->SetEnabled(!fechado);
}

void TF_Faturamento_Detalhe_Romaneio::PercorreItens(const std::function<void()> &Passo) {
  // An edit in progress is posted first, so that it passes its checks here and not in the middle
  // of the walk. Steps may edit and post the current row, since the post handlers do not reopen
  // this query; a step that reopened it would lose its place.
  if (Q_Item_Pedido->State() == dsEdit) Q_Item_Pedido->Post();
  for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof(); Q_Item_Pedido->Next()) Passo();
}

// One button closes or reopens according to RomaneioFechado. Both ways save the load list and
// adjust the items through PercorreItens, so each change passes the item query's post handlers.
void TF_Faturamento_Detalhe_Romaneio::btnEncerrarClick(TComponent *) {
  TF_Faturamento *fat = F_Faturamento;
  TDataSet *r = Romaneio();
  auto *rq = static_cast<TQuery *>(MainTable);
  if (fat) fat->grava_romaneio = true;
  // After a "no" or a completed step; a refusal leaves the form as it stood.
  auto final = [this] {
    AtualizaSituacaoFechamento(Romaneio()->FieldByName("NUMERO_LACRE")->AsString());
    EdicaoColunasItens(!RomaneioFechado);
    AtualizaBotaoFecharRemessa();
  };
  TQuery *q = Q_Item_Pedido;
  // Posts, writes and returns to edit, because the form works with the record in edit while it is
  // open. The record has to be in edit when this is called, which is why Edit comes before the
  // fields are set.
  auto gravaRomaneio = [&] {
    r->Post();
    rq->ApplyUpdates();
    rq->CommitUpdates();
    r->Edit();
  };
  if (RomaneioFechado) {
    if (MessageDlg("Deseja reabrir o romaneio? ", mtConfirmation, {mbYes, mbNo}) != mrYes) return final();
    // Asked again at the click: the load list may have been invoiced since the form opened.
    auto faturado = ConsultaFaturamento("SELECT 1 FROM KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
                                        "AND P.DATA_FATURAMENTO IS NOT NULL");
    faturado->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(r->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    faturado->Open();
    if (!faturado->IsEmpty()) RecusaFaturamento("Atenção romaneio já faturado! Não é permitido desfazer o encerramento!", mtError);
    if (r->State() != dsEdit) r->Edit();
    // Clearing the seal is what reopens the load list; date and user of the release go with it.
    for (const char *c : {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO", "NUMERO_LACRE"}) r->FieldByName(c)->Clear();
    PercorreItens([q] {
      q->Edit();
      // An item cancelled for lack of stock gets its ordered quantity back if it ships without a
      // reader. Each listed item then returns to not expedited, so the next closing has to mark it
      // again.
      if (q->FieldByName("CANCELADO")->AsInteger() == 1 && q->FieldByName("MODO_EMBARQUE")->AsString() == "B") {
        q->FieldByName("ROTULO")->Clear();
        q->FieldByName("QUANTIDADE")->SetAsFloat(q->FieldByName("QUANTIDADE_ORIGINAL")->AsFloat());
      }
      q->FieldByName("EXPEDIDO")->SetAsFloat(0);
      q->Post();
    });
    gravaRomaneio();
    return final();
  }
  if (MessageDlg("Deseja fechar o Romaneio? ", mtConfirmation, {mbYes, mbNo}) != mrYes) return final();
  // The seal may have been typed without leaving the field; moving the focus makes the edit hand
  // its text to the record before it is tested.
  if (ActiveControl() == DBEdit6) SetActiveControl(cxDBTimeEdit1);
  if (Trim(r->FieldByName("NUMERO_LACRE")->AsString()).isEmpty())
    RecusaFaturamento("Atenção! É necessário informar o número do lacre!", mtError);
  if (Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString() == "T" && r->FindField("POLYLINE_ROTEIRIZADOR") &&
      !r->FieldByName("POLYLINE_ROTEIRIZADOR")->AsString().isEmpty()) {
    if (Trim(DBEdit2->Text()).isEmpty())
      RecusaFaturamento("Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de Viagens Trafegus!");
    if (Trim(DBEdit8->Text()).isEmpty())
      RecusaFaturamento("Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de Viagens Trafegus!");
  }
  // Read again from the record because the user may have chosen another freight mode since the
  // form opened.
  vCodigoModalidadeFrete = r->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  bool frete = false;
  // Freight has to be closed first when the company asks for it and the mode is 0, or 3 with the
  // freight charged to the customer. In other cases the load list closes without it.
  if (fat && fat->Q_Parametros->Active() && fat->Q_Parametros->FieldByName("FECHAMENTO_FRETE_FATURAMENTO")->AsInteger() == 1)
    frete = vCodigoModalidadeFrete == 0 ||
            (vCodigoModalidadeFrete == 3 && fat->cobrarFreteCliente(r->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat()));
  // Shared with the invoicing screen, so it is set before the buttons that depend on it are
  // refreshed.
  if (fat) fat->frete = frete;
  HabilitaBotoesFrete();
  if (frete && r->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull())
    RecusaFaturamento("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!");
  const bool consiste = fat && fat->Q_Parametros->Active() &&
                        fat->Q_Parametros->FieldByName("CONSISTE_EXPED_PESO_LIQUIDO")->AsInteger() == 1;
  // Checks each item for weight and quantity, except those marked as missing, which are written as
  // cancelled on the way. The release date comes after this walk, so a refusal leaves the load
  // list unreleased.
  PercorreItens([&] {
    const QString produto = q->FieldByName("CODIGO_PRODUTO")->AsString() + " - " + q->FieldByName("DESCRICAO")->AsString();
    const bool emFalta = q->FieldByName("CANCELADO")->AsInteger() == 1;
    const double peso = q->FieldByName("QUANTIDADE_PESO")->AsFloat(), quantidade = q->FieldByName("QUANTIDADE_EXPEDIDO")->AsFloat();
    if (peso == 0 && !emFalta) RecusaFaturamento("Atenção! Informe o Peso para o Produto " + produto, mtError);
    if (quantidade == 0 && !emFalta) RecusaFaturamento("Atenção! Informe a Quantidade para o Produto " + produto, mtError);
    if (consiste) {
      const double unitario = q->FieldByName("PESO_LIQUIDO")->AsFloat();
      if (unitario == 0) RecusaFaturamento("Atenção! Informe o Peso Líquido para o Produto " + produto, mtError);
      // The quantity expected from the weight may differ by up to one from the typed one: 100 kg
      // of a product of 2.5 kg foresee 40, so 41 passes and 42 is refused. The zero test above
      // keeps this division valid.
      const double prevista = peso / unitario;
      if (std::abs(quantidade - prevista) > 1)
        RecusaFaturamento("Atenção! Quantidade x Peso divergente. Pedido: " + q->FieldByName("NUMERO_PEDIDO")->AsString() + ", Produto " +
                   produto + ". Quantidade Prevista " + FloatToStr(ArredondaCasasDecimais(0, prevista + 0.4999)) +
                   " quantidade informada " + FloatToStr(ArredondaCasasDecimais(2, quantidade)),
               mtError);
    }
    if (emFalta) {
      q->Edit();
      q->FieldByName("ROTULO")->SetAsString("CANCELADO");
      q->FieldByName("EXPEDIDO")->SetAsFloat(1);
      q->FieldByName("QUANTIDADE")->SetAsFloat(0);
      q->Post();
    }
  });
  if (r->State() != dsEdit) r->Edit();
  // The server's clock is used, so the release does not depend on the workstation's date.
  r->FieldByName("DATA_LIBERACAO_FATURAMENTO")->SetAsDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()));
  r->FieldByName("USUARIO_LIBERACAO_FATURAMENTO")->SetAsString(RetornaUsuario());
  gravaRomaneio();
  // Marks the no-reader items with a quantity as expedited. Items of other shipping modes are
  // passed over, and cancelled ones were already marked in the first walk.
  PercorreItens([q] {
    if (q->FieldByName("QUANTIDADE_EXPEDIDO")->AsFloat() > 0 && q->FieldByName("MODO_EMBARQUE")->AsString() == "B" &&
        q->FieldByName("CANCELADO")->AsInteger() != 1) {
      q->Edit();
      q->FieldByName("EXPEDIDO")->SetAsFloat(1);
      q->Post();
    }
  });
  final();
}

// ---- warehouse expedition ---------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::HabilitaNotaRetorno(bool Habilita) {
  // The return note can be chosen until a file is imported; after that the file's data belongs to
  // that note, and field and button are locked together.
  DBEditNotaRetorno->SetEnabled(Habilita);
  DBEditNotaRetorno->SetColor(Habilita ? clWindow : clMenu);
  SpeedButton1->SetEnabled(Habilita);
}

// The warehouse's incoming notes that no load list took yet.
void TF_Faturamento_Detalhe_Romaneio::SpeedButton1Click(TComponent *) {
  // F3 in the field also leads here, so the locked state has to be tested and not just shown on
  // the button.
  if (!SpeedButton1->Enabled()) return;
  TDataSet *r = Romaneio();
  TQuery *q = F_PesquisaGlobal5->Query;
  const QString sql =
      "SELECT NE.NOTA_ENTRADA \"Numero Nota\", NE.SEQUENCIAL_NOTA_ENTRADA \"Chave          \",\n"
      "       NE.DATA_EMISSAO \"Data Emissão\"\n"
      "  FROM KOVRA_MAT.NOTA_ENTRADA NE\n"
      "  JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
      "  JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
      "  JOIN KOVRA_VEN.ARMAZEM_EXPORTACAO A ON A.CODIGO_ENTIDADE = E.CODIGO_ENTIDADE\n"
      " WHERE A.ID_ARMAZEM_EXPORTACAO = :ID_ARMAZEM_EXPORTACAO\n"
      "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ROMANEIO R\n"
      "                    WHERE R.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)";
  // the lookup keeps the value of a parameter its own statement still names
  q->Close();
  // The text is set and its parameter filled before the search opens, which is passed the same
  // text.
  q->SQL()->SetText(sql);
  q->ParamByName("ID_ARMAZEM_EXPORTACAO")->SetAsFloat(r->FieldByName("ID_ARMAZEM_EXPORTACAO")->AsFloat());
  QVariant escolhida;
  F_PesquisaGlobal5->Open(sql, 2, escolhida, {}, pgWordSearch, 1, 1);
  // Null means the search was left without a choice, and the record stays as it was.
  if (escolhida.isNull()) return;
  if (r->State() != dsEdit && r->State() != dsInsert) r->Edit();
  r->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(escolhida);
  // Setting the field from code does not trigger the edit's exit, so the description is refreshed
  // by hand.
  DBEditNotaRetornoExit(DBEditNotaRetorno);
}

// Number and date of the chosen note beside its key.
void TF_Faturamento_Detalhe_Romaneio::DBEditNotaRetornoExit(TComponent *) {
  lblNotaRetorno->SetCaption(
      RetornaCampo("KOVRA_MAT.NOTA_ENTRADA", "NOTA_ENTRADA || ' - ' || TO_CHAR(DATA_EMISSAO,'DD/MM/YYYY')",
                   "SEQUENCIAL_NOTA_ENTRADA", "", Romaneio()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat())
          .toString());
}

// Loads the full list and the mandatory ones together, so ImportaArquivoRetorno can decide right
// after the call. The page appears when there is something to show, and the details are offered
// when there is nothing.
void TF_Faturamento_Detalhe_Romaneio::ExibeInconsistencias() {
  const double romaneio = Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  for (TQuery *q : {Q_Inconsistencias, Q_InconsistenciasObrigatorias}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    q->Open();
  }
  TabInconsistencias->SetTabVisible(!Q_Inconsistencias->IsEmpty());
  B_Detalhes->SetEnabled(Q_Inconsistencias->IsEmpty());
}

// Rebuilds the page from the database: a stored file means imported. It is used on opening and
// after undoing, when the form's own flag may no longer be right.
void TF_Faturamento_Detalhe_Romaneio::EstadoImportacao() {
  const double romaneio = Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  DBEditNotaRetornoExit(DBEditNotaRetorno);
  Q_Romaneio->Close();
  Q_Romaneio->ParamByName("sequencial_romaneio")->SetAsFloat(romaneio);
  Q_Romaneio->Open();
  const bool importado = !Q_Romaneio->FieldByName("arquivo_importado")->IsNull();
  MostraImportado(importado);
  HabilitaNotaRetorno(!importado);
  // Note field and button caption are already set at this point; the list of inconsistencies then
  // decides on its page and on the details button.
  if (importado) return ExibeInconsistencias();
  TabInconsistencias->SetTabVisible(false);
  B_Detalhes->SetEnabled(false);
}

// Flag and caption change together, because B_importarClick decides by the flag whether a click
// imports or undoes.
void TF_Faturamento_Detalhe_Romaneio::MostraImportado(bool Importado) {
  ArquivoImportado = Importado;
  B_importar->SetCaption(Importado ? "Desfazer &Importar" : "&Importar");
}

void TF_Faturamento_Detalhe_Romaneio::B_importarClick(TComponent *) {
  TDataSet *r = Romaneio();
  // Import and undo work on the stored load list, so pending edits, such as a return note just
  // chosen, are saved first; the record then goes back to edit.
  if (r->State() == dsEdit) {
    Grava();
    r->Edit();
  }
  if (r->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) RecusaFaturamento("É necessário informar a Nota de Retorno! ", mtError);
  if (ArquivoImportado) {
    Q_DesfazerImportacao->ParamByName("P_SEQUENCIAL_ROMANEIO")->SetAsFloat(r->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_DesfazerImportacao->ExecSQL();
    EstadoImportacao();
  } else {
    ImportaArquivoRetorno();
  }
  // Both ways change the items in the database, so the list is read again whichever ran.
  Q_Item_Pedido->Close();
  Q_Item_Pedido->Open();
  grdArmazemDBTableView1->FullExpand();
}

// Stores the file, checks and keeps each of its lines, checks the totals and, without mandatory
// inconsistencies, applies the quantities to the orders. The database work is one transaction from
// the stored file to the final commit.
void TF_Faturamento_Detalhe_Romaneio::ImportaArquivoRetorno() {
  TDataSet *r = Romaneio();
  const double romaneio = r->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  TQuery *layout = Q_LayoutRetornoArmazenagem;
  layout->Close();
  layout->ParamByName("ID_ARMAZEM_EXPORTACAO")->SetAsFloat(r->FieldByName("ID_ARMAZEM_EXPORTACAO")->AsFloat());
  layout->Open();
  if (layout->IsEmpty())
    RecusaFaturamento("É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém ! ", mtError);
  // Where each field of a line sits, by its name; an absent field is passed as null.
  QHash<QString, std::pair<int, int>> campos;
  // Names are trimmed and set in capitals, since the code below asks for them in that form.
  for (layout->First(); !layout->Eof(); layout->Next())
    campos.insert(Trim(layout->FieldByName("NOME")->AsString()).toUpper(),
                  {layout->FieldByName("POSICAO_INICIAL")->AsInteger(), layout->FieldByName("TAMANHO")->AsInteger()});
  // Asked after the layout is known to exist, so the user does not pick a file that could not be
  // read anyway. Cancelling leaves nothing changed.
  if (!OpenDialog1->Execute()) return;
  QFile arquivo(OpenDialog1->FileName());
  if (!arquivo.open(QIODevice::ReadOnly)) RecusaFaturamento("Não foi possível abrir o arquivo " + OpenDialog1->FileName() + "!", mtError);
  const QByteArray conteudo = arquivo.readAll();
  arquivo.close();

  TDatabase *db = DataModule_Library->Database1;
  if (!db->InTransaction()) db->StartTransaction();
  const QChar separador = FormatSettings.DecimalSeparator;
  // Puts the decimal separator back on whichever way the function is left. It is a global setting,
  // and an error in the middle of the file would otherwise leave the whole application reading
  // numbers with a point.
  struct Restaura {
    QChar s;
    ~Restaura() { FormatSettings.DecimalSeparator = s; }
  } restaura{separador};
  try {
    // The whole file goes into the load list's row; this column being filled is also what marks
    // the load list as imported.
    auto grava = ConsultaFaturamento("update kovra_ven.romaneio set arquivo_importado = :arquivo where sequencial_romaneio = :sequencial_romaneio");
    grava->ParamByName("arquivo")->SetAsBlob(conteudo);
    grava->ParamByName("sequencial_romaneio")->SetAsFloat(romaneio);
    grava->ExecSQL();
    // The table shows this session's lines only; an earlier import of the session leaves none behind.
    ConsultaFaturamento("delete from kovra_ven.temp_remessa_armazenagem")->ExecSQL();
    // The file's numbers use a point, whatever the workstation's settings say.
    FormatSettings.DecimalSeparator = '.';
    auto insere = ConsultaFaturamento(
        "insert into kovra_ven.temp_remessa_armazenagem (codigo_produto, quantidade, unidade, peso, codigo_barras, carga,\n"
        "  sequencial_pedido, linha_entrega) values (:codigo_produto, :quantidade, :unidade, :peso, :codigo_barras, :carga,\n"
        "  :sequencial_pedido, :linha_entrega)");
    TQuery *valida = Q_ValidaArquivo;
    auto parametro = [valida](const char *nome) { return valida->ParamByName(nome); };
    const QStringList linhas = QString::fromLatin1(conteudo).split(QRegularExpression("\r?\n"));
    // Counts the lines with content, so blank lines do not take a number.
    int numero = 0;
    for (const QString &linha : linhas) {
      if (linha.trimmed().isEmpty()) continue;
      ++numero;
      // Returns null for a field the layout does not have, which is different from a field that is
      // there but blank.
      auto campo = [&](const QString &nome) -> QVariant {
        if (!campos.contains(nome)) return {};
        const auto [inicio, tamanho] = campos.value(nome);
        return Corta(linha, inicio, tamanho);
      };
      // Order and product must be numbers: a line that does not fit the layout stops the import.
      auto inteiro = [&](const QString &nome) -> QVariant {
        const QVariant v = campo(nome);
        if (v.isNull()) return v;
        // Leading zeros disappear on the way through the number: "000123" becomes "123", the form
        // in which product codes are compared.
        return QString::number(qint64(StrToFloat(v.toString())));
      };
      // A missing field takes the given default, 1 for the quantity and 0 for the weight. A field
      // that is there but cannot be read as a number counts as 0 and does not stop the import.
      auto valor = [&](const QString &nome, double ausente) {
        const QVariant v = campo(nome);
        return v.isNull() ? ausente : StrToFloatDef(v.toString(), 0);
      };
      const QVariant pedido = inteiro("SEQUENCIAL_PEDIDO"), produto = inteiro("CODIGO_PRODUTO");
      const double quantidade = valor("QUANTIDADE", 1), peso = valor("PESO", 0);
      const QVariant barras = campo("CODIGO_BARRA");
      parametro("P_SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
      parametro("P_SEQUENCIAL_PEDIDO")->SetValue(pedido.isNull() ? QVariant() : QVariant(pedido.toDouble()));
      parametro("P_QUANTIDADE_CARACTERES")->SetAsFloat(linha.size());
      parametro("P_CODIGO_PRODUTO")->SetValue(produto);
      parametro("P_QUANTIDADE")->SetAsFloat(quantidade);
      // The weight is passed as null when the layout has no such field, so the procedure can tell
      // that case from a weight of zero.
      parametro("P_PESO")->SetValue(campos.contains("PESO") ? QVariant(peso) : QVariant());
      parametro("P_CODIGO_BARRAS")->SetValue(barras);
      parametro("P_LINHA")->SetAsFloat(numero);
      // The totals are not known while lines are being read; zeros here mark a call that checks a
      // line.
      for (const char *p : {"P_QUANTIDADE_EXPEDIDO", "P_QUANTIDADE_PESO", "P_QUANTIDADE_NOTA", "P_PESO_NOTA", "P_VALIDA_TOTAIS",
                            "P_VALIDA_TOTAL_GERAL"})
        parametro(p)->SetAsFloat(0);
      // The check runs before the line is stored, with the parameters filled just above.
      valida->ExecSQL();
      insere->ParamByName("codigo_produto")->SetValue(produto);
      insere->ParamByName("quantidade")->SetAsFloat(quantidade);
      insere->ParamByName("unidade")->SetValue(campo("UNIDADE"));
      insere->ParamByName("peso")->SetAsFloat(peso);
      insere->ParamByName("codigo_barras")->SetValue(barras);
      insere->ParamByName("carga")->SetValue(campo("CARGA"));
      insere->ParamByName("sequencial_pedido")->SetValue(pedido);
      insere->ParamByName("linha_entrega")->SetValue(campo("LINHA_ENTREGA"));
      insere->ExecSQL();
    }
    // Now that the lines are in the table, they are added up per order and product and sent
    // through the same procedure, this time as totals.
    TQuery *totais = Q_TempRemessaArmazem;
    totais->Close();
    totais->Open();
    for (; !totais->Eof(); totais->Next()) {
      parametro("P_SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
      parametro("P_SEQUENCIAL_PEDIDO")->SetAsFloat(totais->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
      parametro("P_CODIGO_PRODUTO")->SetAsString(totais->FieldByName("CODIGO_PRODUTO")->AsString());
      // The parameters that describe a line get neutral values; otherwise those of the last line
      // read would still be in them.
      for (const char *p : {"P_QUANTIDADE_CARACTERES", "P_QUANTIDADE", "P_PESO", "P_LINHA"}) parametro(p)->SetAsFloat(0);
      parametro("P_CODIGO_BARRAS")->SetAsString(" ");
      parametro("P_QUANTIDADE_EXPEDIDO")->SetAsFloat(totais->FieldByName("QUANTIDADE")->AsFloat());
      parametro("P_QUANTIDADE_PESO")->SetAsFloat(totais->FieldByName("PESO")->AsFloat());
      parametro("P_QUANTIDADE_NOTA")->SetAsFloat(totais->FieldByName("QUANTIDADE_TOTAL")->AsFloat());
      parametro("P_PESO_NOTA")->SetAsFloat(totais->FieldByName("PESO_TOTAL")->AsFloat());
      parametro("P_VALIDA_TOTAIS")->SetAsFloat(1);
      // 1 on the last row alone, so the grand total is checked once, after the rows before it.
      parametro("P_VALIDA_TOTAL_GERAL")->SetAsFloat(totais->FieldByName("ULTIMO_REGISTRO")->AsFloat());
      valida->ExecSQL();
    }
    totais->Close();
    // Restored here already, before the screen updates and messages that follow, and not just at
    // the end of the function.
    FormatSettings.DecimalSeparator = separador;

    // The column is read again because the checks ran in the database after it was filled; what is
    // stored now decides how the page is shown.
    Q_Romaneio->Close();
    Q_Romaneio->ParamByName("sequencial_romaneio")->SetAsFloat(romaneio);
    Q_Romaneio->Open();
    bool obrigatorias = false;
    if (!Q_Romaneio->FieldByName("arquivo_importado")->IsNull()) {
      ExibeInconsistencias();
      obrigatorias = !Q_InconsistenciasObrigatorias->IsEmpty();
      // Mandatory inconsistencies keep the quantities from being applied, but the file and the
      // list of problems are committed all the same, so the user can study them and then undo the
      // import.
      if (obrigatorias) {
        MessageDlg("O Arquivo possui inconsistências. Por favor, verifique! ", mtInformation, {mbOK});
        B_Detalhes->SetEnabled(false);
      } else {
        // Applies the imported lines to the orders, inside the transaction that is still open.
        auto aplica = ConsultaFaturamento("BEGIN\n  KOVRA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA(:P_SEQUENCIAL_ROMANEIO);\nEND;");
        aplica->ParamByName("P_SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
        aplica->ExecSQL();
        B_Detalhes->SetEnabled(true);
      }
      MostraImportado(true);
      HabilitaNotaRetorno(false);
    } else {
      MostraImportado(false);
      TabInconsistencias->SetTabVisible(false);
      B_Detalhes->SetEnabled(false);
    }
    db->Commit();
    if (!obrigatorias) MessageDlg("Arquivo Importado com Sucesso! ", mtInformation, {mbOK});
  } catch (...) {
    MostraImportado(true);
    B_Detalhes->SetEnabled(false);
    HabilitaNotaRetorno(false);
    if (db->InTransaction()) db->Rollback();
    if (r->State() != dsEdit) r->Edit();
    throw;
  }
}

void TF_Faturamento_Detalhe_Romaneio::B_DetalhesClick(TComponent *) {
  // Released when the method returns, after the modal window is closed.
  auto detalhes = std::make_unique<TF_Faturamento_Detalhe_Romaneio_Remessa>(Application);
  detalhes->Q_Item_Pedido_Lote->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(
      Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  detalhes->Q_Item_Pedido_Lote->Open();
  detalhes->ShowModal();
}

// ---- shipment on behalf of the acquirer -------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::PreparaNotaVendaAdquirente() {
  // Creates the missing rows, one for each live order whose category asks for the key. The NOT
  // EXISTS lets it run at each visit to the page without repeating rows or touching keys already
  // typed.
  auto q = ConsultaFaturamento("BEGIN\n  INSERT INTO KOVRA_VEN.NOTA_VENDA_ADQUIRENTE (ID_NOTA_VENDA_ADQUIRENTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO)\n"
                   "  SELECT KOVRA_VEN.SQ_NOTA_VENDA_ADQUIRENTE.NEXTVAL, P.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO " +
                   PedidosComChaveAdquirente +
                   "\n   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.NOTA_VENDA_ADQUIRENTE N WHERE N.SEQUENCIAL_PEDIDO = "
                   "P.SEQUENCIAL_PEDIDO AND N.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO);\nEND;");
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  q->ExecSQL();
}

void TF_Faturamento_Detalhe_Romaneio::tabRemessaContaOrdemShow() {
  // Once the shipment is closed no rows are added, so the closed set stays as it was.
  if (Romaneio()->FieldByName("DATA_FECHAMENTO_REMESSA")->IsNull()) PreparaNotaVendaAdquirente();
  Q_NotaVendaAdquirente->Close();
  Q_NotaVendaAdquirente->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  Q_NotaVendaAdquirente->Open();
  AtualizaBotaoFecharRemessa();
  if (grdNotaVendaAdquirente->CanFocus()) SetActiveControl(grdNotaVendaAdquirente);
}

// Sets button, caption and key column from the date in the load list. RemessaFechada is updated
// here, and b_FecharRemessaClick takes its direction from it, so this has to run after each change
// of that date.
void TF_Faturamento_Detalhe_Romaneio::AtualizaBotaoFecharRemessa() {
  b_FecharRemessa->SetEnabled(Q_NotaVendaAdquirente->Active() && !Q_NotaVendaAdquirente->IsEmpty());
  // A hidden page needs no more than the button's state; the rest would read a shipment that this
  // load list does not have.
  if (!tabRemessaContaOrdem->TabVisible()) return;
  const bool fechada = !Romaneio()->FieldByName("DATA_FECHAMENTO_REMESSA")->IsNull();
  RemessaFechada = fechada;
  b_FecharRemessa->SetCaption(fechada ? "Desfazer Fechar" : "Fechar");
  b_FecharRemessa->SetHint(fechada ? "Desfazer Fechamento Remessa" : "Fechar Remessa");
  colChaveAcesso->SetReadOnly(fechada);
}

// Walks the rows and leaves the cursor at the end; the closing goes back to the first row by
// itself. Mask characters and spaces do not count as a key.
int TF_Faturamento_Detalhe_Romaneio::ContaChavesNaoInformadas() {
  int faltam = 0;
  TDataSet *q = Q_NotaVendaAdquirente;
  for (q->First(); !q->Eof(); q->Next())
    if (SomenteNumeros(Trim(q->FieldByName("CHAVE_ACESSO_NOTA_VENDA")->AsString())).isEmpty()) ++faltam;
  return faltam;
}

// The validation reports through the text it fills in: empty means accepted. A blank key passes
// here because the count of missing keys has already dealt with it.
void TF_Faturamento_Detalhe_Romaneio::ValidaChaveAcessoRemessa(const QString &Chave) {
  if (Trim(Chave).isEmpty()) return;
  QString erro;
  ValidaChaveAcesso(Trim(Chave), 0, "", Date(), 55, 0, 0, "", erro);
  if (erro.isEmpty()) return;
  if (grdNotaVendaAdquirente->CanFocus()) SetActiveControl(grdNotaVendaAdquirente);
  RecusaFaturamento("Atenção! " + erro + " Por favor, verifique!");
}

void TF_Faturamento_Detalhe_Romaneio::ValidaCNPJChaveAcesso(const QString &Chave, double Pedido) {
  // In an access key the issuer's 14-digit number follows the 2 digits of the state and the 4 of
  // year and month, so it starts at index 6. It is compared, digits only on both sides, with the
  // shipment customer of the order.
  const QString cnpj = Trim(Chave.mid(6, 14));
  if (cnpj.isEmpty()) return;
  auto q = ConsultaFaturamento("SELECT 1 FROM KOVRA_FIN.CLIENTE C, KOVRA_VEN.PEDIDO P WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE_REMESSA\n"
                   "   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND KOVRA.SO_NUMERO(C.CGC) = KOVRA.SO_NUMERO(:CNPJ)");
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Pedido);
  q->ParamByName("CNPJ")->SetAsString(cnpj);
  q->Open();
  if (q->IsEmpty())
    RecusaFaturamento("CNPJ/CPF da Chave de Acesso " + Chave + " não confere com o CNPJ/CPF do cliente do Pedido " +
               QString::number(qint64(Pedido)) + "!",
           mtError);
}

// Closing links each order's shipment note to the acquirer's sale note by its key and issues the
// shipment's electronic note; undoing removes the links. Load list and links change in one
// transaction.
void TF_Faturamento_Detalhe_Romaneio::b_FecharRemessaClick(TComponent *) {
  // Refreshes the button on each way out, including a "no", a refusal and an error, so its caption
  // matches the record again.
  struct Final {
    TF_Faturamento_Detalhe_Romaneio *f;
    ~Final() { f->AtualizaBotaoFecharRemessa(); }
  } final{this};
  TDataSet *r = Romaneio();
  auto *rq = static_cast<TQuery *>(MainTable);
  TQuery *q = Q_NotaVendaAdquirente;
  const double romaneio = r->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  const bool fechar = !RemessaFechada;
  if (MessageDlg(fechar ? "Confirma o fechamento da Remessa por Conta e Ordem desse romaneio?"
                        : "Deseja desfazer o fechamento da Remessa por Conta e Ordem desse romaneio?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // Tested before the transaction begins, since nothing has been written yet.
  if (fechar && ContaChavesNaoInformadas() > 0)
    RecusaFaturamento("É necessário informar a chave de acesso para todos os pedidos na Remessa por Conta e Ordem!");
  TDatabase *db = DataModule_Library->Database1;
  if (!db->InTransaction()) db->StartTransaction();
  try {
    for (q->First(); !q->Eof(); q->Next()) {
      const QString chave = Trim(q->FieldByName("CHAVE_ACESSO_NOTA_VENDA")->AsString());
      const double pedido = q->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
      // Undoing needs just the key, so the checks further down are skipped and the walk goes on to
      // the next order.
      if (!fechar) {
        auto apaga = ConsultaFaturamento("DELETE FROM KOVRA_MAT.NOTA_SAIDA_DOCUMENTOS WHERE CHAVE_ACESSO = :CHAVE_ACESSO");
        apaga->ParamByName("CHAVE_ACESSO")->SetAsString(chave);
        apaga->ExecSQL();
        continue;
      }
      // The situation is read from the table and not from the page, as the order may have been
      // cancelled after the row was created.
      const QString situacao = RetornaCampo("KOVRA_VEN.PEDIDO", "SITUACAO", "SEQUENCIAL_PEDIDO", "", pedido).toString();
      const QString numero = QString::number(qint64(pedido));
      if (situacao == "C" || situacao == "R") RecusaFaturamento("O Pedido " + numero + " está com situação CANCELADO!", mtError);
      ValidaChaveAcessoRemessa(chave);
      ValidaCNPJChaveAcesso(chave, pedido);
      // An order may have more than one outgoing note; the lowest key is the one that receives the
      // reference. Without a note there is nothing to attach it to.
      const QVariant remessa = RetornaCampo("KOVRA_MAT.NOTA_SAIDA", "MIN(SEQUENCIAL_NOTA_SAIDA)", "SEQUENCIAL_PEDIDO", "", pedido);
      if (remessa.isNull())
        RecusaFaturamento("Não foi encontrado uma Nota de Remessa para o Pedido " + numero + " para ser referenciada!", mtError);
      // The sale note must already be among the electronic notes, because the link stores its id
      // besides the key.
      const QVariant venda = RetornaCampo("KOVRA_NFE.NOTA_FISCAL", "MIN(ID_NOTA_FISCAL)", "CHAVE_ACESSO", "", chave);
      if (venda.isNull())
        RecusaFaturamento("Não foi encontrado uma Nota Fiscal com a chave de acesso " + chave + " para ser referenciada!", mtError);
      auto liga = ConsultaFaturamento("INSERT INTO KOVRA_MAT.NOTA_SAIDA_DOCUMENTOS (ID_NOTA_SAIDA_DOCUMENTOS, SEQUENCIAL_NOTA_SAIDA,\n"
                          "  ID_NOTA_FISCAL_REFERENCIADA, CHAVE_ACESSO) VALUES (KOVRA_MAT.SQ_NOTA_SAIDA_DOCUMENTO.NEXTVAL,\n"
                          "  :SEQUENCIAL_NOTA_SAIDA, :ID_NOTA_FISCAL, :CHAVE_ACESSO)");
      liga->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(remessa.toDouble());
      liga->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(venda.toDouble());
      liga->ParamByName("CHAVE_ACESSO")->SetAsString(chave);
      liga->ExecSQL();
      // Called after the link is stored, so that the note is generated with the reference already
      // in place.
      auto gera = ConsultaFaturamento("BEGIN\n  KOVRA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(:p_sequencial_nota_fiscal, 'F', 1);\nEND;");
      gera->ParamByName("p_sequencial_nota_fiscal")->SetAsFloat(remessa.toDouble());
      gera->ExecSQL();
    }
    auto marca = ConsultaFaturamento(fechar ? "UPDATE KOVRA_VEN.ROMANEIO SET DATA_FECHAMENTO_REMESSA = SYSDATE, USUARIO_FECHAMENTO_REMESSA = USER\n"
                                  " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
                                : "UPDATE KOVRA_VEN.ROMANEIO SET DATA_FECHAMENTO_REMESSA = NULL, USUARIO_FECHAMENTO_REMESSA = NULL\n"
                                  " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
    marca->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    marca->ExecSQL();
    // The same date and user are put in the form's record; without this the screen would go on
    // showing the state before the click.
    if (r->State() != dsEdit) r->Edit();
    if (fechar) {
      r->FieldByName("DATA_FECHAMENTO_REMESSA")->SetAsDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()));
      r->FieldByName("USUARIO_FECHAMENTO_REMESSA")->SetAsString(RetornaUsuario());
    } else {
      r->FieldByName("DATA_FECHAMENTO_REMESSA")->Clear();
      r->FieldByName("USUARIO_FECHAMENTO_REMESSA")->Clear();
    }
    r->Post();
    // The cached change is written inside the transaction, but the cache is cleared just after the
    // commit. If the commit fails, the record still counts as changed and can be written again.
    rq->ApplyUpdates();
    db->Commit();
    rq->CommitUpdates();
    r->Edit();
  } catch (...) {
    if (db->InTransaction()) db->Rollback();
    throw;
  }
}

// ---- certificates -----------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::btn_AdicionaClick(TComponent *) {
  // Append runs the insert handler, which gives the row its key and load list before the user
  // types.
  Q_Certificado->Append();
  if (DBGrid2->CanFocus()) SetActiveControl(DBGrid2);
}

void TF_Faturamento_Detalhe_Romaneio::btn_excluirClick(TComponent *) {
  if (Q_Certificado->IsEmpty()) {
    Application->MessageBox("Não existe nenhum registro para ser excluído!", Advertencia, MB_OK | MB_ICONWARNING);
    return;
  }
  // Deleting acts on the cache; the two calls after it carry the deletion to the table.
  Q_Certificado->Delete();
  Q_Certificado->ApplyUpdates();
  Q_Certificado->CommitUpdates();
}

// Leaving the column stores a filled certificate and opens the next row, which allows typing a
// series without touching the buttons. A blank new row is neither posted nor followed by another.
void TF_Faturamento_Detalhe_Romaneio::DBGrid2ColExit(TComponent *) {
  const TDataSetState estado = Q_Certificado->State();
  if ((estado == dsInsert || estado == dsEdit) &&
      !Trim(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).isEmpty())
    Q_Certificado->Post();
  if (Q_Certificado->State() != dsInsert) Q_Certificado->Append();
  if (DBGrid2->CanFocus()) SetActiveControl(DBGrid2);
}

// ---- the invoicing screen's closing and freight actions --------------------------------

namespace {

// The load-list detail on the screen's current row, modal, released when it returns.
void AbreDetalheRomaneio(TF_Faturamento &tela) {
  // The global pointer is valid while the window is open. The guard is declared after the form and
  // so runs before the form is destroyed, which means the pointer is cleared while its target
  // still exists.
  auto detalhe = std::make_unique<TF_Faturamento_Detalhe_Romaneio>(Application);
  F_Faturamento_Detalhe_Romaneio = detalhe.get();
  struct Solta {
    ~Solta() { F_Faturamento_Detalhe_Romaneio = nullptr; }
  } solta;
  detalhe->AlteraRegistro(tela.Q_Romaneio);
}

// The load list, or one of its children, has an item weighed, expedited or to invoice.
bool RomaneioComItens(double romaneio) {
  // The number asked for is a master's or that of a list without one; a child's items are counted
  // through its master.
  auto itens = ConsultaFaturamento("SELECT 1 FROM kovra_ven.item_pedido ip, kovra_ven.pedido p, kovra_ven.romaneio ro WHERE "
                       "ip.sequencial_pedido = p.sequencial_pedido AND ((ip.quantidade_peso > 0) or (ip.quantidade_expedido "
                       "> 0) or (ip.quantidade_faturar > 0)) AND p.sequencial_romaneio = ro.sequencial_romaneio AND "
                       "nvl(ro.sequencial_romaneio_mestre,ro.sequencial_romaneio) = :sequencial_romaneio");
  itens->ParamByName("sequencial_romaneio")->SetAsFloat(romaneio);
  itens->Open();
  return !itens->IsEmpty();
}

}  // namespace

// Opens the detail for the one ticked load list, after the checks that would make closing
// pointless, and then brings the screen's list and buttons up to date.
void TF_Faturamento::b_fechamentoClick(TComponent *) {
  const int marcados = contarRomaneiosSelecionados();
  if (marcados == 0) RecusaFaturamento("Não foi selecionado um romaneio para realizar o Fechamento.");
  if (marcados > 1) RecusaFaturamento("É permitido selecionar apenas 1 romaneio para realizar o Fechamento .");
  // The tick may be on another row than the current one; the detail works on the current row, so
  // the cursor goes there first.
  if (!Q_Romaneio->Locate("SELECAO_EDOC", 1)) return;
  const double romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  const QString localExpedicao = Q_Romaneio->FieldByName("LOCAL_EXPEDICAO")->AsString();
  const int modalidade = int(TextoParaNumero(Q_Romaneio->FieldByName("CODIGO_MODALIDADE_FRETE")->AsString(), 0));
  if (RomaneioOrdemTransferenciaAbate(romaneio)) return;
  // Where invoicing goes by load list and the shipment is local, items that ship through a reader
  // must have been finished in the expedition; a single one still at 0 stops the closing.
  if (forma_faturamento == "R" && localExpedicao == "L") {
    auto leitor = ConsultaFaturamento("SELECT * FROM kovra_ven.item_pedido i, kovra_ven.pedido p WHERE i.sequencial_pedido = "
                          "p.sequencial_pedido AND p.sequencial_romaneio = :sequencial_romaneio AND i.expedido = 0 AND "
                          "i.modo_embarque = 'L'");
    leitor->ParamByName("sequencial_romaneio")->SetAsFloat(romaneio);
    leitor->Open();
    if (!leitor->IsEmpty())
      RecusaFaturamento("Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, verifique! ", mtError);
  }
  frete = false;
  // The same rule that btnEncerrarClick applies, worked out in advance because the detail form
  // looks at this flag when it opens.
  if (Q_Parametros->Active() && Q_Parametros->FieldByName("FECHAMENTO_FRETE_FATURAMENTO")->AsInteger() == 1)
    frete = modalidade == 0 || (modalidade == 3 && cobrarFreteCliente(romaneio));
  if (frete) grava_romaneio = false;
  // The timer could reload the list while the detail is working on its current row.
  Timer1->SetEnabled(false);
  AbreDetalheRomaneio(*this);
  localizarRomaneio(romaneio);
  // the reopened list keeps the clerk's tick on the load list he closed, still listed, for
  // the action that follows (its invoicing)
  if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty() &&
      Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat() == romaneio) {
    Q_Romaneio->Edit();
    Q_Romaneio->FieldByName("SELECAO_EDOC")->SetAsInteger(1);
    Q_Romaneio->Post();
  }
  // The buttons are refreshed when the load list or one of its children has something weighed,
  // shipped or to invoice.
  if (RomaneioComItens(romaneio)) AtualizaBotoesRomaneio();
  ReativaTimer();
}

void TF_Faturamento::b_freteClick(TComponent *) {
  // This flag opens the detail in freight mode, and the save flag starts as false so that it shows
  // whether the user saved.
  frete = true;
  grava_romaneio = false;
  Timer1->SetEnabled(false);
  // The freight mode must not outlast this click, or the next opening of the detail would come up
  // in it; the guard clears it even if the detail ends with an error.
  struct Volta {
    TF_Faturamento *tela;
    ~Volta() { tela->frete = false; }
  } volta{this};
  AbreDetalheRomaneio(*this);
  // Invoicing is offered from the button and from the menu under the same condition, that there
  // are items with weight or quantity.
  const bool itens = RomaneioComItens(Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  b_faturar->SetEnabled(itens);
  Faturar1->SetEnabled(itens);
  ReativaTimer();
}
