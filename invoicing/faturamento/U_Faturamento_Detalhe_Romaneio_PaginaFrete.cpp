// The load-list detail's freight side: the "Frete" page with the carrier's price table and
// the actions that calculate, close and change the freight, and the per-order freight
// lists with the ICMS retention of interstate orders.
#include "U_ControlePallet.h"
#include "U_Datamodule_Library.h"
#include "U_Faturamento.h"
#include "U_Faturamento_Detalhe_Romaneio.h"
#include "U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "U_KOVRA.h"
#include "U_Login_Confirmacao.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// The gross weight of an order item (IP, product PR, packaging EM): as weighed, or, not yet
// weighed, the quantity to invoice with the product's tares (none for meat on the bone).
const QString PesoBrutoItem =
    "NVL(IP.QUANTIDADE_PESO_BRUTO, NVL(IP.QUANTIDADE_FATURAR,0) + CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"
    "  ELSE (NVL(PR.EMBALAGEM_INDIVIDUAL,0) * NVL(PR.QUANTIDADE_EMBALAGEM,0) + NVL(EM.PESO,0) + NVL(PR.TARA_PRODUCAO,0))\n"
    "       * NVL(IP.QUANTIDADE_FATURAR,0) END)";
// Supplies the aliases IP, PR and EM that PesoBrutoItem reads, so the two are used together. The
// packaging is an outer join, which keeps items without one in the sum. For an unweighed item with
// 10 to invoice, 5 packs of 0.1, a packaging of 0.4 and a production tare of 0.1, the tare is 1
// per unit and the gross weight 10 + 1 * 10 = 20.
const QString ItensComProduto =
    "KOVRA_VEN.ITEM_PEDIDO IP JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN KOVRA_VEN.EMBALAGEM EM ON EM.SEQUENCIAL_EMBALAGEM = PR.SEQUENCIAL_EMBALAGEM";

// The routed distance wins over the sector's: with 135 routed and 120 on the sector the result is
// 135, with 0 or null routed it is 120. The outer join keeps a load list that has no sector, which
// then has just its routed distance to offer.
const QString SQL_TipoTabelaFrete =
    "select kovra_ven.pkg_frete_destino_faixa_km.tipo_calculo_tabela_frete(r.sequencial_romaneio)tipo_calculo_tabela_frete, "
    "kovra_ven.pkg_frete_destino_faixa_km.valor_frete_romaneio(r.sequencial_romaneio)valor_frete_romaneio_faixa_km, "
    "decode(nvl(r.km_total_viagem_roteirizacao,0),0,st.distancia_km,r.km_total_viagem_roteirizacao)total_km_viagem_roteirizacao "
    "from kovra_ven.romaneio r, kovra_ven.setor_entrega st where st.id_setor_entrega (+) = r.id_setor_entrega and "
    "r.sequencial_romaneio = :sequencial_romaneio";

// Applies the same distance rule to the sector code on the screen, with the routed distance passed
// in as a parameter. The row comes from the sector table, so a code that matches no sector gives
// no row even when a routed distance exists.
const QString SQL_Distancia_km =
    "SELECT DECODE(NVL(:KM_TOTAL_VIAGEM_ROTEIRIZACAO,0),0,ST.DISTANCIA_KM,:KM_TOTAL_VIAGEM_ROTEIRIZACAO)DISTANCIA_KM FROM "
    "KOVRA_VEN.SETOR_ENTREGA ST WHERE ST.CODIGO_SETOR_ENTREGA = :CODIGO_SETOR_ENTREGA";

// The load list's facts the price table needs, read once: its carrier's calculations, its
// vehicle and fleet type, its gross and net weight, and the sectors its orders (and its
// children's) are delivered to, each the order's load list's sector or else its customer's.
const QString FatosDoRomaneio =
    "WITH RF AS (SELECT R.SEQUENCIAL_ROMANEIO, R.ID_SETOR_ENTREGA, NVL(R.TRANSBORDO_CARGA,0) TRANSBORDO_CARGA,\n"
    "         NVL(R.POSSUI_ROMANEIO_TRANSBORDO,0) POSSUI_ROMANEIO_TRANSBORDO, FV.ID_CALCULO_FRETE, FV.ID_CALCULO_TRANSBORDO,\n"
    "         E.CAPACIDADE_CARGA, E.ID_TIPO_FROTA, TF.DESCRICAO DESCRICAO_FROTA, TF.CAPACIDADE_KG,\n"
    "         (SELECT NVL(SUM(" + PesoBrutoItem + "),0) FROM " + ItensComProduto + "\n"
    "            JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    "           WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) PESO_BRUTO,\n"
    "         (SELECT NVL(SUM(IP.QUANTIDADE_PESO),0) FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PEDIDO P\n"
    "           WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) PESO_LIQUIDO\n"
    "    FROM KOVRA_VEN.ROMANEIO R\n"
    "    LEFT JOIN KOVRA_VEN.TRANSPORTADORA_FRETE_VENDA FV ON FV.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    "         AND FV.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "    JOIN KOVRA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
    "    JOIN KOVRA_FRO.TIPO_FROTA TF ON TF.ID_TIPO_FROTA = E.ID_TIPO_FROTA\n"
    "   WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO),\n"
    "SP AS (SELECT DISTINCT NVL(RS.ID_SETOR_ENTREGA, CS.ID_SETOR_ENTREGA) ID_SETOR_ENTREGA\n"
    "    FROM KOVRA_VEN.PEDIDO PS JOIN KOVRA_VEN.ROMANEIO RS ON RS.SEQUENCIAL_ROMANEIO = PS.SEQUENCIAL_ROMANEIO\n"
    "    JOIN KOVRA_FIN.CLIENTE CS ON CS.CODIGO_CLIENTE = PS.CODIGO_CLIENTE\n"
    "   WHERE RS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO OR RS.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO)\n";

// The calculation used, of an expense type that exists, and its destination table of the kind asked.
QString TabelaDoRomaneio(const QString &calculo, int tipoTabela) {
  // The name in calculo is spliced into the SQL as a column of RF, so it has to be one that
  // FatosDoRomaneio selects. The inner joins drop a load list whose carrier has no such
  // calculation. A null TIPO_CALCULO_FRETE counts as 0 and therefore belongs to the item tables,
  // not to the km-band ones.
  return "  FROM RF JOIN KOVRA_VEN.CALCULO_FRETE C ON C.ID_CALCULO_FRETE = RF." + calculo + "\n"
         "  JOIN KOVRA_VEN.PRECO_FRETE_DESTINO PD ON PD.ID_PRECO_FRETE_DESTINO = C.ID_PRECO_FRETE_DESTINO\n"
         "       AND NVL(PD.TIPO_CALCULO_FRETE,0) = " + QString::number(tipoTabela) + "\n";
}

// Reads the alias C that TabelaDoRomaneio introduces. Being an EXISTS and not a join, it filters
// the rows without multiplying them.
const QString TipoDespesaExiste =
    "EXISTS (SELECT 1 FROM KOVRA_FRO.TIPO_DESPESA TD WHERE TD.ID_TIPO_DESPESA = C.ID_TIPO_DESPESA)";

// Selections a to c: the sector items' fleet prices and their km bands.
QString SelecaoItens(const QString &romaneio, const QString &calculo, const QString &setor) {
  // For value type K the price is looked up by the net weight in the kg bands; MAX settles
  // overlapping bands, and a weight outside them gives null. Other types take the fleet price
  // itself. This selection comes first in the union, so its column names are the ones the outer
  // SELECT and the screen read. The closing zeros fill the three columns that the km-band
  // selections supply.
  return "SELECT PD.ID_PRECO_FRETE_DESTINO || ' - ' || PD.DESCRICAO DESCRICAO_TABELA, RF.DESCRICAO_FROTA, RF.CAPACIDADE_KG,\n"
         "       PI.TIPO_VALOR, DECODE(PI.TIPO_VALOR,'F','Valor Fechado','P','Peso','C','Combinado','K','Faixa Kg','M','Faixa Km',\n"
         "       'V','Tarifa') DESCRICAO_TIPO_VALOR,\n"
         "       DECODE(PI.TIPO_VALOR,'K',(SELECT MAX(KG.VALOR) FROM KOVRA_VEN.PRECO_FRETE_FAIXA_KG KG\n"
         "         WHERE KG.ID_PRECO_FRETE_DESTINO_FROTA = PF.ID_PRECO_FRETE_DESTINO_FROTA\n"
         "           AND RF.PESO_LIQUIDO BETWEEN KG.PESO_INICIAL AND KG.PESO_FINAL), PF.VALOR) VALOR,\n"
         "       RF.CAPACIDADE_CARGA, KM.FATOR, KM.TIPO, KM.VALOR_BONUS_KM, KM.VALOR_BONUS_KM_PESO, KM.FAIXA_KM_INICIAL,\n"
         "       PF.PESO_MAXIMO, RF.PESO_BRUTO PESO_BRUTO_ROMANEIO, 0 VALOR_TARIFA, 0 DISTANCIA_KM_VIAGEM, 0 VALOR_KM\n" +
         TabelaDoRomaneio(calculo, 0) +
         "  JOIN KOVRA_VEN.PRECO_FRETE_DESTINO_ITEM PI ON PI.ID_PRECO_FRETE_DESTINO = PD.ID_PRECO_FRETE_DESTINO\n"
         "  JOIN KOVRA_VEN.PRECO_FRETE_DESTINO_FROTA PF ON PF.ID_PRECO_FRETE_DESTINO_ITEM = PI.ID_PRECO_FRETE_DESTINO_ITEM\n"
         "       AND PF.ID_TIPO_FROTA = RF.ID_TIPO_FROTA\n"
         "  LEFT JOIN KOVRA_VEN.PRECO_FRETE_FAIXA_KM KM ON KM.ID_PRECO_FRETE_DESTINO_FROTA = PF.ID_PRECO_FRETE_DESTINO_FROTA\n"
         " WHERE " + romaneio + " AND " + TipoDespesaExiste + "\n"
         "   AND ((:DISTANCIA_KM BETWEEN KM.FAIXA_KM_INICIAL AND KM.FAIXA_KM_FINAL) OR ( 0 = 0 ))\n"
         "   AND " + setor + "\n";
}

// Selections d to f: the tariff of the km band the trip falls in.
QString SelecaoFaixaKm(const QString &romaneio, const QString &calculo, const QString &setor) {
  // The columns are matched by position with those of SelecaoItens, so a column added to one must
  // be added at the same place in the other. The band's upper end goes into the place of
  // FAIXA_KM_INICIAL: the trip distance cannot exceed it, so the km bonus comes out as 0.
  // PESO_MAXIMO is null, so there is no weight bonus either and the total equals the tariff.
  return "SELECT PD.ID_PRECO_FRETE_DESTINO || ' - ' || PD.DESCRICAO, RF.DESCRICAO_FROTA, RF.CAPACIDADE_KG, 'V', 'Tarifa',\n"
         "       V.VALOR_TARIFA, RF.CAPACIDADE_CARGA, NULL, NULL, NULL, NULL, V.DISTANCIA_KM_VIAGEM, NULL, RF.PESO_BRUTO,\n"
         "       V.VALOR_TARIFA, V.DISTANCIA_KM_VIAGEM, V.VALOR_KM\n" +
         TabelaDoRomaneio(calculo, 1) +
         "  JOIN KOVRA_VEN.V_FRETE_DESTINO_FAIXA_KM V ON V.ID_PRECO_FRETE_DESTINO = C.ID_PRECO_FRETE_DESTINO\n"
         "       AND V.ID_TIPO_FROTA = RF.ID_TIPO_FROTA\n"
         " WHERE " + romaneio + " AND " + TipoDespesaExiste + "\n"
         "   AND :DISTANCIA_KM BETWEEN V.DISTANCIA_INICIAL AND V.DISTANCIA_KM_VIAGEM\n"
         "   AND " + setor + "\n";
}

QString SQL_TabelaPreco() {
  // The three conditions choose the calculation: an ordinary load list uses the carrier's freight
  // calculation, one that has a transshipment list or is one itself uses the transshipment
  // calculation. The sector test changes with them: a load list with a transshipment is priced for
  // its own sector, the other two for the sectors its orders go to.
  const QString comum = "RF.TRANSBORDO_CARGA = 0 AND RF.POSSUI_ROMANEIO_TRANSBORDO = 0";
  const QString comTransbordo = "RF.POSSUI_ROMANEIO_TRANSBORDO = 1", transbordo = "RF.TRANSBORDO_CARGA = 1";
  const QString itemComPedido = "PI.ID_SETOR_ENTREGA IN (SELECT SP.ID_SETOR_ENTREGA FROM SP)";
  const QString setorComPedido = "RF.ID_SETOR_ENTREGA IN (SELECT SP.ID_SETOR_ENTREGA FROM SP)";
  const QString setorRomaneio = "RF.ID_SETOR_ENTREGA IS NOT NULL";
  // The total repeats both bonus expressions because a column alias cannot be read in the same
  // SELECT, so a change to one copy belongs in the other too. With a price of 500, a band from km
  // 100, a distance of 130 and a km bonus of 2, BONUS_KM is 60. With a maximum of 10000, a gross
  // weight of 12000 and a weight bonus of 1 per km, BONUS_PESO is 30 and the total 590.
  return FatosDoRomaneio +
         "SELECT T.*, CASE WHEN T.FAIXA_KM_INICIAL < :DISTANCIA_KM THEN NVL(T.VALOR_BONUS_KM,0) * (:DISTANCIA_KM - T.FAIXA_KM_INICIAL)\n"
         "            ELSE 0 END BONUS_KM,\n"
         "       CASE WHEN NVL(T.PESO_MAXIMO,0) > 0 AND NVL(T.PESO_MAXIMO,0) < T.PESO_BRUTO_ROMANEIO\n"
         "            THEN NVL(T.VALOR_BONUS_KM_PESO,0) * (:DISTANCIA_KM - T.FAIXA_KM_INICIAL) ELSE 0 END BONUS_PESO,\n"
         "       NVL(T.VALOR,0) + CASE WHEN T.FAIXA_KM_INICIAL < :DISTANCIA_KM\n"
         "                             THEN NVL(T.VALOR_BONUS_KM,0) * (:DISTANCIA_KM - T.FAIXA_KM_INICIAL) ELSE 0 END\n"
         "         + CASE WHEN NVL(T.PESO_MAXIMO,0) > 0 AND NVL(T.PESO_MAXIMO,0) < T.PESO_BRUTO_ROMANEIO\n"
         "                THEN NVL(T.VALOR_BONUS_KM_PESO,0) * (:DISTANCIA_KM - T.FAIXA_KM_INICIAL) ELSE 0 END VALOR_TOTAL_FRETE,\n"
         "       '(Acima Peso Combinado ' || TRIM(TRANSLATE(TO_CHAR(T.PESO_MAXIMO,'999,999,999.999'),',.','.,')) || ' Kg)'\n"
         "         LABEL_PESO_ACIMA\n"
         "  FROM (" +
         SelecaoItens(comum, "ID_CALCULO_FRETE", itemComPedido) + "UNION ALL\n" +
         SelecaoItens(comTransbordo, "ID_CALCULO_TRANSBORDO", "PI.ID_SETOR_ENTREGA = RF.ID_SETOR_ENTREGA") + "UNION ALL\n" +
         SelecaoItens(transbordo, "ID_CALCULO_TRANSBORDO", itemComPedido) + "UNION ALL\n" +
         SelecaoFaixaKm(comum, "ID_CALCULO_FRETE", setorComPedido) + "UNION ALL\n" +
         SelecaoFaixaKm(comTransbordo, "ID_CALCULO_TRANSBORDO", setorRomaneio) + "UNION ALL\n" +
         SelecaoFaixaKm(transbordo, "ID_CALCULO_TRANSBORDO", setorComPedido) +
         ") T\n"
         " ORDER BY T.DESCRICAO_TABELA, T.FAIXA_KM_INICIAL";
}

// Amounts per tonne are divided by 1000 to give values per kg. The delivery fee applies when the
// number of orders exceeds the quantity the calculation covers and the check box is on: with 3
// covered, 4 orders pay and 3 do not. The NVL on the sector lets through a calculation without
// sector items, but a null sector parameter matches nothing and returns no row.
const QString SQL_ValoresTelaAutomatico =
    "SELECT ROUND(DECODE(NVL(C.UTILIZA_DESPESAS_DESCARGA,0),1,C.VALOR_DESCARGA_TONELADA / 1000,0),2) VALOR_DESCARGA,\n"
    "       CASE WHEN :QUANTIDADE_PEDIDO > NVL(C.QUANTIDADE_ENTREGA,0) AND :PAGAR_ENTREGA = 1\n"
    "            THEN ROUND(C.VALOR_ENTREGA / 1000,2) ELSE 0 END VALOR_ENTREGA,\n"
    "       DECODE(NVL(PI.TIPO_VALOR,'P'),'F','Valor Frete' || DECODE(:FRETE_ROMANEIO_MESTRE,1,' (Fechado)'),\n"
    "              'P','Valor Frete (Kg)','C','Frete Combinado' || DECODE(:FRETE_ROMANEIO_MESTRE,1,' (Fechado)'),\n"
    "              'M','Valor Frete (Km)') LABEL_FRETE,\n"
    "       DECODE(:FRETE_ROMANEIO_MESTRE,1,'Total Frete (Romaneio)','Total Frete') LABEL_TOTAL_FRETE,\n"
    "       NVL((SELECT PF.VALOR FROM KOVRA_VEN.PRECO_FRETE_DESTINO_FROTA PF, KOVRA_FRO.EQUIPAMENTO E\n"
    "             WHERE PF.ID_PRECO_FRETE_DESTINO_ITEM = PI.ID_PRECO_FRETE_DESTINO_ITEM AND PF.ID_TIPO_FROTA = E.ID_TIPO_FROTA\n"
    "               AND E.CODIGO_EQUIPAMENTO = :CODIGO_VEICULO),0) VALOR_FRETE,\n"
    "       C.UTILIZA_DESPESAS_PEDAGIO, C.UTILIZA_DESPESAS_SEGURO, C.UTILIZA_DESPESAS_DESCARGA, C.UTILIZA_DESPESAS_ADICIONAIS,\n"
    "       C.VALOR_PEDAGIO, C.VALOR_SEGURO, C.VALOR_DESPESAS_ADICIONAIS, C.PERMITE_ALTERAR_PEDAGIO, C.PERMITE_ALTERAR_SEGURO,\n"
    "       C.PERMITE_ALTERAR_DESCARGA, C.PERMITE_ALTERAR_DESP_ADICIO, C.VALOR_DESCARGA_TONELADA, C.DESCONSIDERAR_CAPACIDADE\n"
    "  FROM KOVRA_VEN.TRANSPORTADORA_FRETE_VENDA FV JOIN KOVRA_VEN.CALCULO_FRETE C ON C.ID_CALCULO_FRETE = FV.ID_CALCULO_FRETE\n"
    "  LEFT JOIN KOVRA_VEN.PRECO_FRETE_DESTINO_ITEM PI ON PI.ID_PRECO_FRETE_DESTINO = C.ID_PRECO_FRETE_DESTINO\n"
    " WHERE FV.CODIGO_EMPRESA = :CODIGO_EMPRESA AND FV.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
    "   AND NVL(PI.ID_SETOR_ENTREGA, :ID_SETOR_ENTREGA) = :ID_SETOR_ENTREGA";

// Reads the value type of the carrier's price for the load list's sector, which
// b_CalcularFreteClick tests before it calculates. No matching item means an empty type there, and
// the calculation goes ahead.
const QString SQL_VerificaTipoTabelaFrete =
    "SELECT PI.TIPO_VALOR FROM KOVRA_VEN.TRANSPORTADORA_FRETE_VENDA FV, KOVRA_VEN.CALCULO_FRETE C,\n"
    "       KOVRA_VEN.PRECO_FRETE_DESTINO_ITEM PI\n"
    " WHERE FV.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA AND FV.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND C.ID_CALCULO_FRETE = FV.ID_CALCULO_FRETE AND PI.ID_PRECO_FRETE_DESTINO = C.ID_PRECO_FRETE_DESTINO\n"
    "   AND PI.ID_SETOR_ENTREGA = :ID_SETOR_ENTREGA";

// The load list's orders with their customer, category and gross weight.
const QString PedidosDoRomaneio =
    "          FROM KOVRA_VEN.PEDIDO P JOIN KOVRA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "          JOIN KOVRA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "          JOIN KOVRA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "          LEFT JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "          LEFT JOIN KOVRA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
    "         WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";
// Shared by the manual and the automatic order lists, so a column added here reaches both. A null
// RATEIO_FRETE counts as 1, and an order is interstate when the customer's state differs from the
// company's; a missing state leaves it at 0. The text ends in a comma because each query adds its
// own last columns.
const QString ColunasPedido =
    "P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, CL.RAZAO_SOCIAL CLIENTE, CL.CIDADE CIDADE_CLIENTE, CL.UF UF_CLIENTE,\n"
    "               CP.DESCRICAO DESCRICAO_CATEGORIA, P.VALOR_FRETE, P.VALOR_FRETE_PAGAR, NVL(P.RATEIO_FRETE,1) RATEIO_FRETE,\n"
    "               NVL(P.DESPESA_ADICIONAL,0) DESPESA_ADICIONAL, P.FRETE_VALOR_SERVICO_RETENCAO, P.FRETE_BASE_ICMS_RETENCAO,\n"
    "               P.FRETE_ALIQUOTA_ICMS_RETENCAO, P.FRETE_VALOR_ICMS_RETENCAO, P.FRETE_CFOP_RETENCAO,\n"
    "               CASE WHEN CL.UF <> EMP.UF THEN 1 ELSE 0 END PEDIDO_INTERESTADUAL,\n"
    "               NVL((SELECT SUM(" + PesoBrutoItem + ") FROM " + ItensComProduto + "\n"
    "                     WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO),0) PESO_BRUTO,\n";

// Works in three layers: Y reads the orders, X adds totals over the whole list, and the outer
// SELECT shares the freight. With a rate of 0.20 and a capacity of 10000 the list costs 2000; an
// order of 2000 kg out of 8000 with an expense of 20 gets 500 + 20 = 520. Above the capacity it
// pays by weight: 0.20 * 2000 + 20 = 420. The zero-weight branch stands first and also avoids
// dividing by a zero total.
const QString SQL_PedidoFrete =
    "SELECT /*PRG#4407*/ X.*, ROUND(CASE WHEN X.PESO_BRUTO = 0 THEN 0\n"
    "         WHEN X.PESO_BRUTO_TOTAL > X.CAPACIDADE_CARGA THEN NVL(X.VALOR_FRETE,0) * X.PESO_BRUTO + X.DESPESA_ADICIONAL\n"
    "         ELSE ROUND(X.TOTAL_FRETE_ROMANEIO / X.PESO_BRUTO_TOTAL * X.PESO_BRUTO + X.DESPESA_ADICIONAL, 2) END, 2) FRETE_PEDIDO\n"
    "  FROM (SELECT Y.*, SUM(Y.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL, SUM(Y.DESPESA_ADICIONAL) OVER () DESPESA_ADICIONAL_TOTAL,\n"
    "               NVL(SUM(Y.VALOR_FRETE_PAGAR) OVER (),0) TOTAL_FRETE_PAGAR,\n"
    "               NVL(Y.VALOR_FRETE,0) * NVL(Y.CAPACIDADE_CARGA,0) TOTAL_FRETE_ROMANEIO,\n"
    "               MAX(Y.HABILITA_FRETE_CLIENTE) OVER () COBRAR_FRETE_VENDA,\n"
    "               SUM(Y.PEDIDO_INTERESTADUAL) OVER () POSSUI_PEDIDO_INTERESTADUAL\n"
    "          FROM (SELECT " + ColunasPedido +
    "               R.FRETE, P.COBRAR_FRETE_VENDA HABILITA_FRETE_CLIENTE, NVL(E.CAPACIDADE_CARGA,0) CAPACIDADE_CARGA\n" +
    PedidosDoRomaneio + ") Y) X\n"
    " ORDER BY X.SEQUENCIAL_PEDIDO";

// Shares out nothing itself: it reads the freight stored on the orders and adds the list's totals
// with window functions. The totals repeat on each row, so callers can read them from whichever
// row is current after opening.
const QString SQL_FretePedidoAutomatico =
    "SELECT /*PRG#4407*/ Y.*, SUM(CASE WHEN Y.PEDIDO_INTERESTADUAL = 1 THEN 1 ELSE 0 END) OVER () POSSUI_FORA_ESTADO,\n"
    "       NVL(MAX(Y.HABILITA_FRETE_CLIENTE) OVER (),0) COBRAR_FRETE_VENDA, COUNT(*) OVER () QUANTIDADE_PEDIDO,\n"
    "       SUM(Y.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL, NVL(SUM(Y.VALOR_FRETE) OVER (),0) VALOR_FRETE_TOTAL,\n"
    "       NVL(SUM(Y.VALOR_FRETE_PAGAR) OVER (),0) VALOR_FRETE_PAGAR_TOTAL\n"
    "  FROM (SELECT " + ColunasPedido +
    "               NVL(P.COBRAR_FRETE_VENDA,0) HABILITA_FRETE_CLIENTE\n" + PedidosDoRomaneio + ") Y\n"
    " ORDER BY Y.SEQUENCIAL_PEDIDO";

// The grids' check boxes write 1 and 0.
void CaixaDeMarcar(TcxGridDBColumn *c) { c->SetCheckBox("1", "0"); }

}  // namespace

// ---- construction ---------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::CriaPaginaFrete() {
  // Without F_Faturamento the load-list edits are built with no data source.
  TDataSource *ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
  auto fonte = [this](TQuery *q, const QString &nome) {
    auto *d = new TDataSource(this);
    d->SetName(nome);
    d->SetDataSet(q);
    return d;
  };
  // The queries are only created here, not opened. Those that depend on the load list get their
  // parameters either from the BeforeOpen handlers further down or from the method that opens
  // them.
  Qr_TipoTabelaFrete = NovaQuery("Qr_TipoTabelaFrete", SQL_TipoTabelaFrete);
  Q_Distancia_km = NovaQuery("Q_Distancia_km", SQL_Distancia_km);
  Q_ValorFrete = NovaQuery("Q_ValorFrete",
                           "SELECT R.VALOR_FRETE FROM KOVRA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  Q_TabelaPreco = NovaQuery("Q_TabelaPreco", SQL_TabelaPreco());
  Q_ValoresTelaAutomatico = NovaQuery("Q_ValoresTelaAutomatico", SQL_ValoresTelaAutomatico);
  Q_VerificaTipoTabelaFrete = NovaQuery("Q_VerificaTipoTabelaFrete", SQL_VerificaTipoTabelaFrete);
  // Looks up the database user of the session. HabilitaBotoesFrete treats the query as a refusal
  // while it is closed, so the freight actions stay locked until it is active.
  Q_Funcionario = NovaQuery("Q_Funcionario",
                            "SELECT permite_fechamento_frete_venda FROM kovra_rh.funcionario WHERE username = user");
  // Uses the same weight expression as the price table, so the gross weight on the page agrees
  // with the one that decides the weight bonus.
  Q_PesoBruto = NovaQuery("Q_PesoBruto",
      "SELECT NVL(SUM(" + PesoBrutoItem + "),0) PESO_BRUTO, NVL(SUM(IP.QUANTIDADE_PESO),0) PESO_LIQUIDO\n"
      "  FROM " + ItensComProduto + "\n"
      "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  // Finds the vehicle's last weighing, the one with the highest id, made for the company on the
  // departure day or the day before. Hyphens and spaces are removed from both plates, so ABC-1234
  // matches ABC 1234. Weighings without a positive gross weight do not count.
  Q_Pesagem = NovaQuery("Q_Pesagem",
      "SELECT P.PESO_LIQUIDO FROM KOVRA_PEC.PESAGEM P\n"
      " WHERE P.ID_PESAGEM = (SELECT MAX(PS.ID_PESAGEM) FROM KOVRA_PEC.PESAGEM PS\n"
      "        WHERE TRIM(REPLACE(REPLACE(PS.PLACA,'-',''),' ','')) = TRIM(REPLACE(REPLACE(:PLACA_VEICULO,'-',''),' ',''))\n"
      "          AND PS.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PS.PESO_BRUTO > 0\n"
      "          AND TRUNC(PS.DATA_CRIACAO) BETWEEN TRUNC(:DATA_SAIDA) - 1 AND TRUNC(:DATA_SAIDA))");
  Q_PedidoFrete = NovaQuery("Q_PedidoFrete", SQL_PedidoFrete);
  // The query is built from joins and window totals, so edits are held in the cache and written
  // through the update statement below. Nothing reaches the table until ApplyUpdates runs in the
  // AfterPost handler.
  Q_PedidoFrete->SetCachedUpdates(true);
  Upd_PedidoFrete = new TUpdateSQL(this);
  Upd_PedidoFrete->SetName("Upd_PedidoFrete");
  // The row is found by the key's old value. VALOR_FRETE_PAGAR is left out, so the freight payable
  // to the carrier cannot be changed from this grid.
  Upd_PedidoFrete->ModifySQL()->SetText(
      "update /*PRG#4407*/ KOVRA_VEN.PEDIDO set SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO, DESPESA_ADICIONAL = :DESPESA_ADICIONAL,\n"
      " FRETE_VALOR_SERVICO_RETENCAO = :FRETE_VALOR_SERVICO_RETENCAO, FRETE_BASE_ICMS_RETENCAO = :FRETE_BASE_ICMS_RETENCAO,\n"
      " FRETE_ALIQUOTA_ICMS_RETENCAO = :FRETE_ALIQUOTA_ICMS_RETENCAO, FRETE_VALOR_ICMS_RETENCAO = :FRETE_VALOR_ICMS_RETENCAO,\n"
      " FRETE_CFOP_RETENCAO = :FRETE_CFOP_RETENCAO, VALOR_FRETE = :VALOR_FRETE, RATEIO_FRETE = :RATEIO_FRETE\n"
      " where SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
  Q_PedidoFrete->SetUpdateObject(Upd_PedidoFrete);
  Q_FretePedidoAutomatico = NovaQuery("Q_FretePedidoAutomatico", SQL_FretePedidoAutomatico);
  Q_FretePedidoAutomatico->SetCachedUpdates(true);
  Upd_FretePedidoAutomatico = new TUpdateSQL(this);
  Upd_FretePedidoAutomatico->SetName("Upd_FretePedidoAutomatico");
  // Automatic mode stores just the customer's freight and the sharing flag; the other columns of
  // its grid are for reading.
  Upd_FretePedidoAutomatico->ModifySQL()->SetText(
      "update /*PRG#4407*/ KOVRA_VEN.PEDIDO set VALOR_FRETE = :VALOR_FRETE, RATEIO_FRETE = :RATEIO_FRETE\n"
      " where SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
  Q_FretePedidoAutomatico->SetUpdateObject(Upd_FretePedidoAutomatico);
  DS_PedidoFrete = fonte(Q_PedidoFrete, "DS_PedidoFrete");
  DS_FretePedidoAutomatico = fonte(Q_FretePedidoAutomatico, "DS_FretePedidoAutomatico");
  DS_ValorFrete = fonte(Q_ValorFrete, "DS_ValorFrete");
  DS_Distancia_km = fonte(Q_Distancia_km, "DS_Distancia_km");
  DS_TabelaPreco = fonte(Q_TabelaPreco, "DS_TabelaPreco");
  DS_ValoresTelaAutomatico = fonte(Q_ValoresTelaAutomatico, "DS_ValoresTelaAutomatico");
  DS_PesoBruto = fonte(Q_PesoBruto, "DS_PesoBruto");
  DS_Pesagem = fonte(Q_Pesagem, "DS_Pesagem");

  // ---- the "Frete" page: the values, the price-table box (with the bonus panel inside)
  // and the change button under it ----
  pFrete = CreateControl<TPanel>(this, TBS_frete, "pFrete");
  pFrete->SetBounds(0, 0, 1000, 92);
  pFrete->SetBevelOuter(bvNone);
  auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int largura = 136) {
    auto *l = CreateControl<TLabel>(this, pai, nome);
    l->SetCaption(texto);
    l->SetBounds(x, y, largura, 16);
    return l;
  };
  auto edit = [&](const QString &nome, const QString &campo, int x, int y) {
    auto *e = CreateControl<TDBEdit>(this, pFrete, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y, 120, 22);
    return e;
  };
  auto texto = [&](TWinControl *pai, const QString &nome, TDataSource *fonteDados, const QString &campo, int x, int y,
                   int largura = 120) {
    auto *t = CreateControl<TDBText>(this, pai, nome);
    t->SetDataSource(fonteDados);
    t->SetDataField(campo);
    t->SetBounds(x, y, largura, 18);
    return t;
  };
  const int c = 140;  // column step
  // A caption over a value, in column col of the row whose caption stands at y.
  TLabel *legenda = nullptr;  // the caption last placed
  // Leaves the caption in legenda as a side effect. A caller that wants to keep it must copy it
  // before the next call to valor or editavel, which replaces it.
  auto valor = [&](TWinControl *pai, const QString &titulo, const QString &nome, TDataSource *fonteDados, const QString &campo,
                   int col, int y) {
    legenda = rotulo(pai, "lbl" + nome.mid(3), titulo, 8 + col * c, y);
    return texto(pai, nome, fonteDados, campo, 8 + col * c, y + 20);
  };
  auto editavel = [&](const QString &titulo, const QString &nome, const QString &campo, int col) {
    legenda = rotulo(pFrete, "lbl" + nome.mid(3), titulo, 8 + col * c, 4);
    return edit(nome, campo, 8 + col * c, 20);
  };
  edtValorFrete = editavel("Valor Frete (Kg)", "edtValorFrete", "VALOR_FRETE_TABELA", 0);
  // Kept because AtualizaValoresTela rewrites this caption from the carrier's value type, and
  // b_CalcularFreteClick quotes it in its message.
  LbValorFrete = legenda;
  LbValorFrete->SetName("LbValorFrete");
  txtTotalFrete = valor(pFrete, "Total Frete", "txtTotalFrete", DS_ValorFrete, "VALOR_FRETE", 1, 4);
  LbTotalFrete = legenda;
  LbTotalFrete->SetName("LbTotalFrete");
  edtValorDescarga = editavel("Valor Descarga", "edtValorDescarga", "VALOR_DESCARGA", 2);
  edtValorPedagio = editavel("Valor Pedágio", "edtValorPedagio", "VALOR_PEDAGIO", 3);
  edtValorSeguro = editavel("Valor Seguro", "edtValorSeguro", "VALOR_SEGURO", 4);
  edtDespesaAdicional = editavel("Desp. Adicional", "edtDespesaAdicional", "DESPESA_ADICIONAL_FRETE", 5);
  txtValorEntrega = valor(pFrete, "Taxa Entrega", "txtValorEntrega", DS_ValoresTelaAutomatico, "VALOR_ENTREGA", 6, 4);
  txtCapacidadeVeiculo = valor(pFrete, "Capacidade Veículo", "txtCapacidadeVeiculo", ds, "CAPACIDADE_CARGA", 0, 48);
  txtPesoBruto = valor(pFrete, "Peso Bruto Romaneio", "txtPesoBruto", DS_PesoBruto, "PESO_BRUTO", 1, 48);
  txtPesoLiquido = valor(pFrete, "Peso Liquido Romaneio", "txtPesoLiquido", DS_PesoBruto, "PESO_LIQUIDO", 2, 48);
  txtPesoBalancao = valor(pFrete, "Peso Balanção", "txtPesoBalancao", DS_Pesagem, "PESO_LIQUIDO", 3, 48);
  txtDistanciaKm = valor(pFrete, "Distância Km", "txtDistanciaKm", DS_Distancia_km, "DISTANCIA_KM", 4, 48);
  chkPagarEntrega = CreateControl<TDBCheckBox>(this, pFrete, "chkPagarEntrega");
  chkPagarEntrega->SetCaption("Pagar Taxa No. Entregas");
  chkPagarEntrega->SetDataSource(ds);
  chkPagarEntrega->SetDataField("PAGAR_ENTREGA");
  chkPagarEntrega->SetValueChecked("1");
  chkPagarEntrega->SetValueUnchecked("0");
  chkPagarEntrega->SetBounds(8 + 5 * c, 64, 200, 20);

  gbTabelaFrete = CreateControl<TGroupBox>(this, TBS_frete, "gbTabelaFrete");
  gbTabelaFrete->SetCaption("Tabela Frete");
  rotulo(gbTabelaFrete, "lblTabela", "Tabela", 8, 20, 50);
  txtTabela = texto(gbTabelaFrete, "txtTabela", DS_TabelaPreco, "DESCRICAO_TABELA", 60, 20, 260);
  txtValorTabela = texto(gbTabelaFrete, "txtValorTabela", DS_TabelaPreco, "VALOR", 330, 20);
  txtTipoValor = texto(gbTabelaFrete, "txtTipoValor", DS_TabelaPreco, "DESCRICAO_TIPO_VALOR", 460, 20);
  // Stands on the same spot as txtValorTabela; MostraTabelaPreco shows one and hides the other.
  L_PorKm = rotulo(gbTabelaFrete, "L_PorKm", "", 330, 20, 440);
  rotulo(gbTabelaFrete, "lblTipoFrota", "Tipo Frota", 8, 44, 70);
  txtTipoFrota = texto(gbTabelaFrete, "txtTipoFrota", DS_TabelaPreco, "DESCRICAO_FROTA", 80, 44, 160);
  rotulo(gbTabelaFrete, "lblCapacidadeKg", "Capacidade Kg", 330, 44, 100);
  txtCapacidadeKg = texto(gbTabelaFrete, "txtCapacidadeKg", DS_TabelaPreco, "CAPACIDADE_KG", 440, 44);
  lblFaixa = rotulo(gbTabelaFrete, "lblFaixa", "Faixa:", 8, 68, 40);
  txtDistanciaViagem = texto(gbTabelaFrete, "txtDistanciaViagem", DS_TabelaPreco, "DISTANCIA_KM_VIAGEM", 50, 68, 70);
  lblKm = rotulo(gbTabelaFrete, "lblKm", "Km", 124, 68, 24);
  lblRS = rotulo(gbTabelaFrete, "lblRS", "R$", 152, 68, 24);
  txtValorKm = texto(gbTabelaFrete, "txtValorKm", DS_TabelaPreco, "VALOR_KM", 178, 68, 70);
  lblPorKm = rotulo(gbTabelaFrete, "lblPorKm", "por Km", 252, 68, 60);

  pnlBonus = CreateControl<TPanel>(this, gbTabelaFrete, "pnlBonus");
  pnlBonus->SetBounds(4, 92, 900, 64);
  // Shows the plain price beside the two bonuses and their sum, so the user can follow how the
  // total is made up.
  txtValorFechado = valor(pnlBonus, "Valor Fechado", "txtValorFechado", DS_TabelaPreco, "VALOR", 0, 4);
  txtBonusKm = valor(pnlBonus, "Bônus KM", "txtBonusKm", DS_TabelaPreco, "BONUS_KM", 1, 4);
  txtBonusPeso = valor(pnlBonus, "Bônus Peso", "txtBonusPeso", DS_TabelaPreco, "BONUS_PESO", 2, 4);
  txtTotalTabela = valor(pnlBonus, "Total Frete", "txtTotalTabela", DS_TabelaPreco, "VALOR_TOTAL_FRETE", 3, 4);
  texto(pnlBonus, "txtPesoAcima", DS_TabelaPreco, "LABEL_PESO_ACIMA", 8 + 4 * c, 24, 320);

  pnlBotoesFrete = CreateControl<TPanel>(this, TBS_frete, "pnlBotoesFrete");
  pnlBotoesFrete->SetBevelOuter(bvNone);
  b_AlterarFrete = CreateControl<TButton>(this, pnlBotoesFrete, "b_AlterarFrete");
  b_AlterarFrete->SetCaption("&Alterar");
  b_AlterarFrete->SetBounds(8, 4, 100, 28);
  // Until the price table is read, no value type is shown.
  for (TControl *x : std::initializer_list<TControl *>{L_PorKm, lblFaixa, txtDistanciaViagem, lblKm, lblRS, txtValorKm, lblPorKm})
    x->SetVisible(false);
  // Must come after the bonus panel, the price-table box and the button panel exist, since it
  // moves all three.
  AjustaPaginaFrete(false);

  // ---- per-order freight ----
  auto grade = [this](TTabSheet *pagina, const QString &nome, TDataSource *fonteDados, TcxGrid *&g, TcxGridDBTableView *&v) {
    // Both outputs are reference parameters, so the form's grid and view members are set here and
    // can be used as soon as grade returns.
    g = CreateControl<TcxGrid>(this, pagina, nome);
    g->SetAlign(alClient);
    v = new TcxGridDBTableView(this);
    v->SetName(nome + "DBTableView1");
    v->SetDataSource(fonteDados);
    v->SetGroupByBox(false);
    v->SetShowFooter(true);
    g->Levels()->Add()->SetGridView(v);
  };
  grade(TabSheet2, "cxGrid1", DS_PedidoFrete, cxGrid1, cxGrid1DBTableView1);
  grade(TabFreteAutomatico, "cxGrid2", DS_FretePedidoAutomatico, cxGrid2, cxGrid2DBTableView1);
  // Both grids get the same base columns, and the prefix keeps the component names apart. The
  // additional expense can be typed just in the manual grid, since the automatic query's update
  // statement does not write it.
  for (TcxGridDBTableView *v : {cxGrid1DBTableView1, cxGrid2DBTableView1}) {
    const QString p = v == cxGrid1DBTableView1 ? "colManual" : "colAuto";
    v->CreateColumn(p + "Pedido", "NUMERO_PEDIDO", "Pedido", 80)->SetReadOnly(true);
    v->CreateColumn(p + "Categoria", "DESCRICAO_CATEGORIA", "Categoria", 160)->SetReadOnly(true);
    v->CreateColumn(p + "Cliente", "CLIENTE", "Cliente", 260)->SetReadOnly(true);
    v->CreateColumn(p + "Cidade", "CIDADE_CLIENTE", "Cidade", 140)->SetReadOnly(true);
    TcxGridDBColumn *despesa = v->CreateColumn(p + "Despesa", "DESPESA_ADICIONAL", "Despesas Adicionais", 120);
    despesa->SetReadOnly(v == cxGrid2DBTableView1);
    TcxGridDBColumn *peso = v->CreateColumn(p + "PesoBruto", "PESO_BRUTO", "Peso Bruto", 100);
    peso->SetReadOnly(true);
    peso->SetFooterSummary(skSum, ",0.00");
    TcxGridDBColumn *cliente = v->CreateColumn(p + "FreteCliente", "VALOR_FRETE", "Frete à Receber Cliente", 140);
    cliente->SetFooterSummary(skSum, ",0.00");
    TcxGridDBColumn *pagar = v->CreateColumn(p + "FretePagar", "VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", 140);
    pagar->SetReadOnly(true);
    pagar->SetFooterSummary(skSum, ",0.00");
    TcxGridDBColumn *rateio = v->CreateColumn(p + "Rateio", "RATEIO_FRETE", "Rateio Frete", 90);
    CaixaDeMarcar(rateio);
    if (v == cxGrid1DBTableView1) {
      // These columns are kept as members because visibility and editing rights change later, with
      // the freight mode, the modality and the current order.
      colManualDespesa = despesa, colManualFreteCliente = cliente, colManualFretePagar = pagar, colManualRateio = rateio;
      colManualBase = v->CreateColumn("colManualBase", "FRETE_BASE_ICMS_RETENCAO", "Base Retenção ICMS", 120);
      // The retention columns exist just in the manual grid, and PreparaModoFrete hides them when
      // no ICMS is to be retained.
      colManualAliquota = v->CreateColumn("colManualAliquota", "FRETE_ALIQUOTA_ICMS_RETENCAO", "Alíquota Retenção", 110);
      colManualICMSRetido = v->CreateColumn("colManualICMSRetido", "FRETE_VALOR_ICMS_RETENCAO", "Valor ICMS Retido", 110);
      colManualICMSRetido->SetReadOnly(true);
      colManualCFOP = v->CreateColumn("colManualCFOP", "FRETE_CFOP_RETENCAO", "Nat. Operação", 90);
    } else {
      colAutoFreteCliente = cliente, colAutoFretePagar = pagar, colAutoRateio = rateio;
    }
  }

  // ---- handlers ----
  Q_PedidoFrete->AfterOpen = [this](TDataSet *d) {
    for (const char *c : {"VALOR_FRETE", "VALOR_FRETE_PAGAR"}) d->FieldByName(c)->SetDisplayFormat("#,###,###,##0.0000");
    for (const char *c : {"DESPESA_ADICIONAL", "PESO_BRUTO", "FRETE_PEDIDO", "FRETE_BASE_ICMS_RETENCAO", "FRETE_VALOR_ICMS_RETENCAO",
                          "FRETE_VALOR_SERVICO_RETENCAO", "TOTAL_FRETE_PAGAR", "DESPESA_ADICIONAL_TOTAL"})
      d->FieldByName(c)->SetDisplayFormat("#,###,###,##0.00");
    d->FieldByName("FRETE_ALIQUOTA_ICMS_RETENCAO")->SetDisplayFormat("#0.00");
    // Must follow the loop above, which has already given this weight two decimals; the later call
    // leaves it with three.
    d->FieldByName("PESO_BRUTO")->SetDisplayFormat("#,###,###,##0.000");
    TDataSet *r = Romaneio();
    // While the freight is open and the load list is being edited, its total follows the sum
    // payable on the orders. A closed freight keeps its stored total, and a record in browse state
    // is left alone because its fields cannot be written.
    if (r->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull() && (r->State() == dsEdit || r->State() == dsInsert))
      r->FieldByName("VALOR_FRETE")->SetAsFloat(d->FieldByName("TOTAL_FRETE_PAGAR")->AsFloat());
  };
  Q_FretePedidoAutomatico->AfterOpen = [this](TDataSet *d) {
    for (const char *c : {"VALOR_FRETE", "FRETE_BASE_ICMS_RETENCAO"}) d->FieldByName(c)->SetDisplayFormat(",0.0000");
    for (const char *c : {"VALOR_FRETE_TOTAL", "FRETE_ALIQUOTA_ICMS_RETENCAO", "FRETE_VALOR_ICMS_RETENCAO", "VALOR_FRETE_PAGAR",
                          "VALOR_FRETE_PAGAR_TOTAL"})
      d->FieldByName(c)->SetDisplayFormat(",0.00");
    d->FieldByName("PESO_BRUTO")->SetDisplayFormat(",0.000");
    TDataSet *r = Romaneio();
    // Same rule as in the manual list, with the total taken from the automatic query's own column.
    if (r->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull() && (r->State() == dsEdit || r->State() == dsInsert))
      r->FieldByName("VALOR_FRETE")->SetAsFloat(d->FieldByName("VALOR_FRETE_PAGAR_TOTAL")->AsFloat());
  };
  // The grids show orders that already belong to the load list, so rows may be changed but not
  // added or removed. Abort cancels the operation without a message.
  for (TQuery *q : {Q_PedidoFrete, Q_FretePedidoAutomatico}) {
    q->BeforeInsert = [](TDataSet *) { Abort(); };
    q->BeforeDelete = [](TDataSet *) { Abort(); };
  }
  // Whether the customer is charged freight is a matter of the order, so the right to edit the
  // column is worked out again as the cursor moves.
  Q_PedidoFrete->AfterScroll = [this](TDataSet *d) {
    colManualFreteCliente->SetReadOnly(d->FieldByName("HABILITA_FRETE_CLIENTE")->AsInteger() == 0);
  };
  Q_FretePedidoAutomatico->AfterScroll = [this](TDataSet *d) {
    // On top of the order's own flag, a closed freight locks the customer's value in automatic
    // mode.
    colAutoFreteCliente->SetReadOnly(d->FieldByName("HABILITA_FRETE_CLIENTE")->AsInteger() == 0 ||
                                     !Romaneio()->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull());
  };
  // The old value must be taken before the post: the AfterPost handler applies the cache and
  // reopens the query, after which the earlier value is no longer there to compare.
  Q_PedidoFrete->BeforePost = [this](TDataSet *d) { oldRateioFreteManual = d->FieldByName("RATEIO_FRETE")->OldValue(); };
  Q_PedidoFrete->AfterPost = [this](TDataSet *d) { Q_PedidoFreteAfterPost(d); };
  // Writes the row straight away and, unlike the manual list's handler, starts no recalculation.
  Q_FretePedidoAutomatico->AfterPost = [](TDataSet *d) {
    auto *q = static_cast<TQuery *>(d);
    q->ApplyUpdates();
    q->CommitUpdates();
  };
  Q_TabelaPreco->AfterOpen = [](TDataSet *d) {
    for (const char *c : {"CAPACIDADE_KG", "CAPACIDADE_CARGA"}) d->FieldByName(c)->SetDisplayFormat(",0.000");
    for (const char *c : {"VALOR", "BONUS_KM", "BONUS_PESO", "VALOR_TOTAL_FRETE", "DISTANCIA_KM_VIAGEM", "VALOR_KM"})
      d->FieldByName(c)->SetDisplayFormat("##,###,##0.00");
  };
  Q_Distancia_km->AfterOpen = [](TDataSet *d) { d->FieldByName("DISTANCIA_KM")->SetDisplayFormat("#,###,###,##0.00"); };
  Q_ValorFrete->AfterOpen = [](TDataSet *d) { d->FieldByName("VALOR_FRETE")->SetDisplayFormat("#,###,###,##0.0000"); };
  Q_ValoresTelaAutomatico->AfterOpen = [](TDataSet *d) {
    for (const char *c : {"VALOR_DESCARGA", "VALOR_ENTREGA"}) d->FieldByName(c)->SetDisplayFormat(",0.00");
  };
  Q_PesoBruto->AfterOpen = [](TDataSet *d) {
    for (const char *c : {"PESO_BRUTO", "PESO_LIQUIDO"}) d->FieldByName(c)->SetDisplayFormat(",0.000");
  };
  Q_Pesagem->AfterOpen = [](TDataSet *d) { d->FieldByName("PESO_LIQUIDO")->SetDisplayFormat(",0.000"); };
  // The handlers bind the current load list at each opening, so callers can refresh these queries
  // with a plain Close and Open.
  Qr_TipoTabelaFrete->BeforeOpen = [this](TDataSet *) {
    Qr_TipoTabelaFrete->ParamByName("sequencial_romaneio")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  };
  // Depends on Qr_TipoTabelaFrete being open for the routed distance. If it is closed the
  // parameter is null and the sector's own distance is used.
  Q_Distancia_km->BeforeOpen = [this](TDataSet *) {
    const QVariant km = Qr_TipoTabelaFrete->Active() ? Qr_TipoTabelaFrete->FieldByName("TOTAL_KM_VIAGEM_ROTEIRIZACAO")->Value()
                                                     : QVariant();
    Q_Distancia_km->ParamByName("KM_TOTAL_VIAGEM_ROTEIRIZACAO")->SetValue(km);
    Q_Distancia_km->ParamByName("CODIGO_SETOR_ENTREGA")->SetValue(Romaneio()->FieldByName("CODIGO_SETOR_ENTREGA")->Value());
  };
  Q_ValorFrete->BeforeOpen = [this](TDataSet *) {
    Q_ValorFrete->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  };
  // The distance comes from Q_Distancia_km, which must therefore be opened first; while it is
  // closed, bands and bonuses are worked out for 0 km.
  Q_TabelaPreco->BeforeOpen = [this](TDataSet *) {
    Q_TabelaPreco->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_TabelaPreco->ParamByName("DISTANCIA_KM")
        ->SetAsFloat(Q_Distancia_km->Active() ? Q_Distancia_km->FieldByName("DISTANCIA_KM")->AsFloat() : 0);
  };

  // The widgets wired from here on, apart from the freight edit, change button and grid made
  // above, must already exist when this method runs.
  b_CalcularFrete->OnClick = [this](TComponent *s) { b_CalcularFreteClick(s); };
  b_FecharFrete->OnClick = [this](TComponent *s) { b_FecharFreteClick(s); };
  b_AlterarFrete->OnClick = [this](TComponent *s) { b_AlterarFreteClick(s); };
  btnControlePallet->OnClick = [this](TComponent *s) { btnControlePalletClick(s); };
  edtValorFrete->OnExit = [this](TComponent *s) { DBEdit101Exit(s); };
  DBEdit5->OnKeyPress = [this](TComponent *s, QChar &Key) { DBEdit5KeyPress(s, Key); };
  cxGrid1->OnEnter = [this](TComponent *s) { cxGrid1Enter(s); };
  cxGrid1->OnExit = [this](TComponent *s) { cxGrid1Exit(s); };
  pgc_dados_gerais->OnChange = [this](TComponent *s) { pgc_dados_geraisChange(s); };
}

// ---- set-up ---------------------------------------------------------------------------

bool TF_Faturamento_Detalhe_Romaneio::ModoFrete() const { return F_Faturamento && F_Faturamento->frete; }

// The bonus panel opens the price-table box downwards and moves the change button.
void TF_Faturamento_Detalhe_Romaneio::AjustaPaginaFrete(bool Bonus) {
  // The button panel goes under the box: with the freight panel 92 high it stands at 92 + 96 + 2 =
  // 190, and with the bonus panel shown at 92 + 165 + 2 = 259.
  pnlBonus->SetVisible(Bonus);
  gbTabelaFrete->SetBounds(4, pFrete->Height(), 980, Bonus ? 165 : 96);
  pnlBotoesFrete->SetBounds(0, gbTabelaFrete->Top() + gbTabelaFrete->Height() + 2, 400, 36);
}

// The freight table type, the distance, the price table and the stored freight total.
void TF_Faturamento_Detalhe_Romaneio::AbreFreteRomaneio() {
  // The order matters: the distance reads the table type's routed km, and the price table reads
  // the distance. Reopened the other way round, the price would be worked out from the previous
  // distance.
  for (TQuery *q : {Qr_TipoTabelaFrete, Q_Distancia_km, Q_TabelaPreco, Q_ValorFrete}) {
    q->Close();
    q->Open();
  }
}

// Sets the page up for freight work on the current load list: opens the weights and the orders,
// then splits into automatic or manual mode according to the company parameters. Parameters bound
// here stay on the queries, and pgc_dados_geraisChange relies on that when it reopens the weights.
void TF_Faturamento_Detalhe_Romaneio::PreparaModoFrete() {
  TDataSet *r = Romaneio();
  const double romaneio = r->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  Q_PesoBruto->Close();
  Q_PesoBruto->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  Q_PesoBruto->Open();
  Q_Pesagem->Close();
  Q_Pesagem->ParamByName("PLACA_VEICULO")->SetAsString(r->FieldByName("PLACA_VEICULO")->AsString());
  Q_Pesagem->ParamByName("CODIGO_EMPRESA")->SetAsFloat(r->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_Pesagem->ParamByName("DATA_SAIDA")->SetAsDateTime(r->FieldByName("DATA_SAIDA")->AsDateTime());
  Q_Pesagem->Open();
  Q_PedidoFrete->Close();
  Q_PedidoFrete->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  // Opened in both modes, because the retention test at the end reads the count of interstate
  // orders from it.
  Q_PedidoFrete->Open();

  CheckBox1->SetVisible(false);
  b_ImportaPesos->SetVisible(false);
  Panel2->SetVisible(false);
  GroupBox4->SetVisible(false);
  TBS_frete->SetTabVisible(true);
  AbreFreteRomaneio();
  // With this parameter at 1 the close button starts hidden. HabilitaBotoesFrete brings it back
  // just for the value 0.
  const bool mostraFechar = Q_Parametros->FieldByName("VALIDAR_FRETE_PREV_REALIZADO")->AsInteger() != 1;
  auto valores = {edtValorFrete, edtValorDescarga, edtValorPedagio, edtValorSeguro};
  if (Q_Parametros->FieldByName("CALCULA_FRETE_AUTOMATICO")->AsInteger() != 0) {
    // Must be open before AtualizaValoresTela, which gives up when this query is closed and uses
    // its record count for the delivery fee.
    Q_FretePedidoAutomatico->Close();
    Q_FretePedidoAutomatico->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    Q_FretePedidoAutomatico->Open();
    // In automatic mode these values come from the table, so they are locked here and changed
    // through b_AlterarFrete, which asks for a confirmed login.
    for (TDBEdit *e : valores) {
      e->SetReadOnly(true);
      e->SetColor(clBtnFace);
    }
    b_AlterarFrete->SetVisible(true);
    TabSheet2->SetTabVisible(false);
    TabFreteAutomatico->SetTabVisible(true);
    b_CalcularFrete->SetVisible(true);
    b_FecharFrete->SetVisible(mostraFechar);
    PanelSetorEntrega->SetVisible(true);
    AtualizaValoresTela();
    // Tells HabilitaBotoesFrete that the price table was read a moment ago, so it shows the rows
    // without opening the queries again. The guard's destructor clears the flag at the end of the
    // block, even if one of the calls raises.
    vPreparandoFrete = true;
    struct Preparado {
      bool &f;
      ~Preparado() { f = false; }
    } preparado{vPreparandoFrete};
    HabilitaBotoesFrete();
    AtualizaFretePedidos();
  } else {
    for (TDBEdit *e : valores) {
      e->SetReadOnly(false);
      e->SetColor(clWindow);
    }
    b_AlterarFrete->SetVisible(false);
    TabSheet2->SetTabVisible(true);
    TabFreteAutomatico->SetTabVisible(false);
    b_CalcularFrete->SetVisible(false);
    b_FecharFrete->SetVisible(mostraFechar);
    PanelSetorEntrega->SetVisible(false);
    // Comes before the buttons are set in this branch; it recalculates the orders and may store
    // the load list, leaving it in edit.
    AtualizaFretePedidos();
    HabilitaBotoesFrete();
    // Just the first digit of the modality code is looked at: 0 and 3 let the user type the
    // freight value, while a code such as 1 or 9 disables the edit.
    const QChar digito = QString::number(vCodigoModalidadeFrete).at(0);
    const bool digitavel = digito == '0' || digito == '3';
    edtValorFrete->SetEnabled(digitavel);
    edtValorFrete->SetColor(digitavel ? clWindow : clMenu);
  }
  // ICMS is retained just in manual mode, with at least one interstate order, the parameter
  // switched on and the load list's FRETE equal to E. The result also decides in DBEdit101Exit
  // whether the retention is calculated.
  vReterICMSFrete = Q_Parametros->FieldByName("CALCULA_FRETE_AUTOMATICO")->AsInteger() == 0 &&
                    Q_PedidoFrete->FieldByName("POSSUI_PEDIDO_INTERESTADUAL")->AsInteger() >= 1 &&
                    Q_Parametros->FieldByName("RETENCAO_ICMS_FRETE")->AsInteger() == 1 && r->FieldByName("FRETE")->AsString() == "E";
  for (TcxGridDBColumn *c : {colManualAliquota, colManualBase, colManualCFOP, colManualICMSRetido}) c->SetVisible(vReterICMSFrete);
}

// ---- freight controls -----------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::HabilitaBotoesFrete() {
  // Works out the buttons, caption and editing rights from three facts: the modality, the user's
  // right to close freight, and whether the freight is already closed. It can be called after each
  // change, since automatic mode starts from fixed defaults and not from the state on the screen.
  TDataSet *r = Romaneio();
  TField *modalidadeCampo = r->FieldByName("CODIGO_MODALIDADE_FRETE");
  // A null modality would also read as 0 through AsInteger, so it is ruled out first.
  const bool modalidade0 = !modalidadeCampo->IsNull() && modalidadeCampo->AsInteger() == 0;
  const bool direito = Q_Funcionario->Active() && Q_Funcionario->FieldByName("PERMITE_FECHAMENTO_FRETE_VENDA")->AsInteger() == 1;
  const bool fechado = !r->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull();
  const int automatico = Q_Parametros->FieldByName("CALCULA_FRETE_AUTOMATICO")->AsInteger();
  auto mostraFechar = [this] {
    if (Q_Parametros->FieldByName("VALIDAR_FRETE_PREV_REALIZADO")->AsInteger() == 0 && !b_FecharFrete->Visible())
      b_FecharFrete->SetVisible(true);
  };
  if (automatico == 1) {
    // These defaults stand for a modality other than 0: the freight actions are off, while the
    // load list's data and the grid cells stay editable.
    bool calcular = false, fechar = false, alterar = false, pagina = false, dados = true, celulas = true;
    QString legenda = "Fechar Frete";
    // With the right to close, an open freight enables everything, and a closed one leaves just
    // reopening, with the data and cells locked. Without the right, the actions stay off and the
    // data panel is locked too.
    if (modalidade0 && direito && !fechado) {
      calcular = fechar = alterar = pagina = true;
      mostraFechar();
    } else if (modalidade0 && direito) {
      legenda = "Reabrir Frete";
      fechar = true;
      dados = celulas = false;
      mostraFechar();
    } else if (modalidade0) {
      dados = false;
    }
    b_CalcularFrete->SetEnabled(calcular);
    b_FecharFrete->SetCaption(legenda);
    // Assigns the member and enables the button in one step, so vFechaFrete and the button cannot
    // disagree.
    b_FecharFrete->SetEnabled(vFechaFrete = fechar);
    b_AlterarFrete->SetEnabled(alterar);
    TBS_frete->SetEnabled(pagina);
    Panel1->SetEnabled(dados);
    if (ModoFrete()) {
      colAutoFreteCliente->SetReadOnly(!celulas);
      colAutoRateio->SetReadOnly(!celulas);
    }
    // The set-up has just read the price table; anywhere else it is read again.
    if (modalidade0 && direito && !fechado) MostraTabelaPreco(!vPreparandoFrete);
    // A load list with a single order, under modality 0 or 3, may still have its sharing flag
    // changed. This comes after the general rule on purpose, as it lifts the read-only state set
    // above.
    const int modalidade = modalidadeCampo->AsInteger();
    if (!modalidadeCampo->IsNull() && (modalidade == 0 || modalidade == 3) && Q_FretePedidoAutomatico->Active() &&
        Q_FretePedidoAutomatico->RecordCount() == 1 && ModoFrete())
      colAutoRateio->SetReadOnly(false);
  } else if (automatico == 0 && modalidade0) {
    // In manual mode the right alone enables the button, and the closing date just decides the
    // caption. Modalities other than 0 leave the button as it was.
    b_FecharFrete->SetCaption(direito && fechado ? "Reabrir Frete" : "Fechar Frete");
    b_FecharFrete->SetEnabled(vFechaFrete = direito);
    if (direito) mostraFechar();
  }
}

// Shows the first price-table row the way its value type reads.
void TF_Faturamento_Detalhe_Romaneio::MostraTabelaPreco(bool Reabre) {
  // False is for a caller that has just opened the price table; the rest of the method reads the
  // row that is current.
  if (Reabre) AbreFreteRomaneio();
  // An empty price table gives an empty type, which falls through to the plain layout with value
  // and type shown and no band or bonus.
  const QString tipo = Q_TabelaPreco->FieldByName("TIPO_VALOR")->AsString();
  const bool porKm = tipo == "M";
  txtValorTabela->SetVisible(!porKm);
  L_PorKm->SetVisible(porKm);
  if (porKm) {
    const QString fator = "- Fator:" + Q_TabelaPreco->FieldByName("FATOR")->AsString();
    // R and C name the weight the factor is applied to; for another letter the caption is cleared,
    // so no text from an earlier row remains.
    const QString base = Q_TabelaPreco->FieldByName("TIPO")->AsString();
    L_PorKm->SetCaption(base == "R"   ? fator + " Peso Real(Bruto) qdo acima da capacidade"
                        : base == "C" ? fator + " Capacidade Frota"
                                      : QString());
  }
  const bool bonus = tipo == "FB";
  AjustaPaginaFrete(bonus);
  // Decides the value's visibility for good: it is shown just when neither the km caption nor the
  // bonus panel takes over its part.
  txtValorTabela->SetVisible(!bonus && !porKm);
  txtTipoValor->SetVisible(!bonus);
  // With a vehicle chosen, its own load capacity is shown; without one, the capacity of the fleet
  // type.
  txtCapacidadeKg->SetDataField(Romaneio()->FieldByName("CODIGO_VEICULO")->AsFloat() > 0 ? "CAPACIDADE_CARGA" : "CAPACIDADE_KG");
  for (TControl *c : std::initializer_list<TControl *>{lblFaixa, txtDistanciaViagem, lblKm, lblRS, txtValorKm, lblPorKm})
    c->SetVisible(tipo == "V");
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaValoresTela() {
  // Cleared before the early returns, so a load list that cannot be evaluated does not keep the
  // rights of the one before it. The freight dialog reads these flags when it is shown.
  vPermiteAlterarPedagio = vPermiteAlterarSeguro = vPermiteAlterarDescarga = vPermiteAlterarDespAdic = false;
  TDataSet *r = Romaneio();
  // The method writes fields of the load list, so it goes on only in edit state, in automatic mode
  // and with the order list open.
  if (!Q_Parametros->Active() || r->State() != dsEdit || !Q_FretePedidoAutomatico->Active() ||
      Q_Parametros->FieldByName("CALCULA_FRETE_AUTOMATICO")->AsInteger() != 1)
    return;
  TQuery *v = Q_ValoresTelaAutomatico;
  v->Close();
  v->ParamByName("SEQUENCIAL_TRANSPORTADORA")->SetAsFloat(r->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat());
  v->ParamByName("CODIGO_EMPRESA")->SetAsFloat(r->FieldByName("CODIGO_EMPRESA")->AsFloat());
  // Passed as a value and not as a float, so a missing sector stays null instead of turning into
  // sector 0.
  v->ParamByName("ID_SETOR_ENTREGA")->SetValue(r->FieldByName("ID_SETOR_ENTREGA")->Value());
  v->ParamByName("CODIGO_VEICULO")->SetAsFloat(r->FieldByName("CODIGO_VEICULO")->AsFloat());
  v->ParamByName("FRETE_ROMANEIO_MESTRE")->SetAsFloat(Q_Parametros->FieldByName("FRETE_ROMANEIO_MESTRE")->AsFloat());
  v->ParamByName("PAGAR_ENTREGA")->SetAsFloat(chkPagarEntrega->Checked() ? 1 : 0);
  v->ParamByName("QUANTIDADE_PEDIDO")->SetAsFloat(Q_FretePedidoAutomatico->RecordCount());
  v->Open();
  Qr_TipoTabelaFrete->Close();
  Qr_TipoTabelaFrete->Open();
  if (v->IsEmpty()) return;
  // An expense can be changed when the calculation both uses it and permits the change; one flag
  // without the other is not enough.
  auto ambos = [v](const char *usa, const char *permite) {
    return v->FieldByName(usa)->AsInteger() == 1 && v->FieldByName(permite)->AsInteger() == 1;
  };
  vPermiteAlterarPedagio = ambos("UTILIZA_DESPESAS_PEDAGIO", "PERMITE_ALTERAR_PEDAGIO");
  vPermiteAlterarSeguro = ambos("UTILIZA_DESPESAS_SEGURO", "PERMITE_ALTERAR_SEGURO");
  vPermiteAlterarDescarga = ambos("UTILIZA_DESPESAS_DESCARGA", "PERMITE_ALTERAR_DESCARGA");
  vPermiteAlterarDespAdic = ambos("UTILIZA_DESPESAS_ADICIONAIS", "PERMITE_ALTERAR_DESP_ADICIO");
  LbValorFrete->SetCaption(v->FieldByName("LABEL_FRETE")->AsString());
  LbTotalFrete->SetCaption(v->FieldByName("LABEL_TOTAL_FRETE")->AsString());
  // From here on the table's amounts overwrite the load list's. A closed freight or a written
  // justification stops that, so amounts changed by hand survive, while captions and rights above
  // have already been refreshed.
  if (!r->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull() || !r->FieldByName("JUSTIFICATIVA_ALTERACAO_FRETE")->AsString().isEmpty())
    return;
  // A table of type 1 takes the amount the package worked out for the km band; other types take
  // the fleet price of the sector.
  r->FieldByName("VALOR_FRETE_TABELA")
      ->SetAsFloat(Qr_TipoTabelaFrete->FieldByName("TIPO_CALCULO_TABELA_FRETE")->AsInteger() != 1
                       ? v->FieldByName("VALOR_FRETE")->AsFloat()
                       : Qr_TipoTabelaFrete->FieldByName("VALOR_FRETE_ROMANEIO_FAIXA_KM")->AsFloat());
  r->FieldByName("VALOR_PEDAGIO")->SetAsFloat(v->FieldByName("VALOR_PEDAGIO")->AsFloat());
  r->FieldByName("VALOR_SEGURO")->SetAsFloat(v->FieldByName("VALOR_SEGURO")->AsFloat());
  r->FieldByName("DESPESA_ADICIONAL_FRETE")->SetAsFloat(v->FieldByName("VALOR_DESPESAS_ADICIONAIS")->AsFloat());
  const double tonelada = v->FieldByName("VALOR_DESCARGA_TONELADA")->AsFloat() / 1000;
  const double capacidade = r->FieldByName("CAPACIDADE_CARGA")->AsFloat();
  // Read again so that the unloading cost uses the current item weights and not those from when
  // the page was opened.
  Q_PesoBruto->Close();
  Q_PesoBruto->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(r->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  Q_PesoBruto->Open();
  const double bruto = Q_PesoBruto->FieldByName("PESO_BRUTO")->AsFloat();
  // A vehicle within its capacity pays unloading for the full capacity, unless the calculation
  // disregards it. At 30 per tonne the rate is 0.03 per kg: with a capacity of 10000 and 8000
  // loaded the cost is 300, or 240 if capacity is disregarded; with 12000 loaded it is 360.
  r->FieldByName("VALOR_DESCARGA")
      ->SetAsFloat(capacidade >= bruto && v->FieldByName("DESCONSIDERAR_CAPACIDADE")->AsInteger() != 1 ? tonelada * capacidade
                                                                                                      : tonelada * bruto);
}

void TF_Faturamento_Detalhe_Romaneio::GravaEMantemEdicao() {
  // Puts the record back into edit after storing it, because later steps test for dsEdit or write
  // fields directly.
  Grava();
  Romaneio()->Edit();
}

// Brings the per-order freight up to date. Automatic mode just rereads the stored orders, since
// the calculation there belongs to b_CalcularFreteClick; manual mode stores the load list, runs
// the package's calculation and then reads the result.
void TF_Faturamento_Detalhe_Romaneio::AtualizaFretePedidos() {
  TDataSet *r = Romaneio();
  const bool modalidade0 = !r->FieldByName("CODIGO_MODALIDADE_FRETE")->IsNull() && r->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger() == 0;
  const double romaneio = r->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  if (Q_Parametros->FieldByName("CALCULA_FRETE_AUTOMATICO")->AsInteger() != 0) {
    Q_FretePedidoAutomatico->Close();
    Q_FretePedidoAutomatico->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    Q_FretePedidoAutomatico->Open();
    colAutoFretePagar->SetVisible(modalidade0);
    colAutoRateio->SetVisible(modalidade0);
    colAutoFreteCliente->SetVisible(Q_FretePedidoAutomatico->FieldByName("COBRAR_FRETE_VENDA")->AsInteger() > 0);
    return;
  }
  auto reabre = [&] {
    // Binds the load list again before opening, so the list is right even if the query was last
    // opened for another one.
    Q_PedidoFrete->Close();
    Q_PedidoFrete->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    Q_PedidoFrete->Open();
  };
  Qr_TipoTabelaFrete->Close();
  Qr_TipoTabelaFrete->Open();
  const bool faixaKm = Qr_TipoTabelaFrete->FieldByName("TIPO_CALCULO_TABELA_FRETE")->AsInteger() == 1;
  TField *valor = r->FieldByName("VALOR_FRETE_TABELA");
  // A value not yet filled in is taken from the package when the table works by km band and the
  // load list is being edited, and is stored at once. For other tables it stays null, and the test
  // below then treats it as 0.
  if (valor->IsNull()) {
    if (!faixaKm) {
      r->FieldByName("VALOR_FRETE")->SetAsFloat(0);
    } else if (r->State() == dsEdit) {
      valor->SetAsFloat(Qr_TipoTabelaFrete->FieldByName("VALOR_FRETE_ROMANEIO_FAIXA_KM")->AsFloat());
      GravaEMantemEdicao();
    }
  }
  // Without a positive rate or a vehicle there is nothing to calculate, so the total is set to 0
  // and the orders are just read again.
  if (valor->AsFloat() <= 0 || r->FieldByName("CODIGO_VEICULO")->AsFloat() == 0) {
    r->FieldByName("VALOR_FRETE")->SetAsFloat(0);
    reabre();
  } else {
    // The procedure receives just the load list's key, so values still on the screen must be in
    // the database before it runs.
    if (r->State() == dsEdit) GravaEMantemEdicao();
    // Posting fires Q_PedidoFreteAfterPost, which may call this method again. That inner call
    // finds the query no longer in edit and does not post a second time.
    if (Q_PedidoFrete->State() == dsEdit) Q_PedidoFrete->Post();
    // The destructor reopens the orders at the end of the block, even when the procedure raises,
    // so the grid is not left with old rows. It also runs before the column settings below, which
    // read from the reopened query.
    struct Reabre {
      std::function<void()> f;
      ~Reabre() { f(); }
    } sempre{reabre};
    auto calculo = ConsultaFaturamento("BEGIN\n  KOVRA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL(:SEQUENCIAL_ROMANEIO);\nEND;");
    calculo->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    calculo->ExecSQL();
  }
  colManualFretePagar->SetVisible(modalidade0);
  colManualRateio->SetVisible(modalidade0);
  colManualFreteCliente->SetVisible(Q_PedidoFrete->FieldByName("COBRAR_FRETE_VENDA")->AsInteger() > 0);
}

// Compares the load list's total freight with the highest freight among the containers of its
// orders and offers to take that over. The parameter tells whether the per-order freight is
// recalculated here; callers that do it themselves, such as DBEdit101Exit, pass false.
void TF_Faturamento_Detalhe_Romaneio::validarFreteContainer(bool recalcularTotal) {
  TDataSet *r = Romaneio();
  auto c = ConsultaFaturamento(
      "SELECT NVL(MAX(C.VALOR_FRETE),0) VALOR_FRETE, NVL(COUNT(DISTINCT C.ID_CONTAINER),0) QTD_CONTAINER FROM KOVRA_VEN.CONTAINER "
      "C, KOVRA_VEN.PEDIDO P WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  c->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(r->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  c->Open();
  const double container = c->FieldByName("VALOR_FRETE")->AsFloat();
  TField *frete = r->FieldByName("VALOR_FRETE");
  // Says nothing when no container exists or the values already agree. The aggregate query returns
  // one row even without containers, with both columns at 0.
  if (c->FieldByName("QTD_CONTAINER")->AsInteger() <= 0 || container == frete->AsFloat()) return;
  // Both amounts are shown in the field's own display format, so they look the same as on the
  // screen.
  const QString formato = frete->DisplayFormat();
  if (Application->MessageBox("O Valor do Frete informado no Container(" + FormatFloat(formato, container) +
                                  ") está diferente do valor informado no Fechamento dessa tela(" +
                                  FormatFloat(formato, frete->AsFloat()) + ").\rDeseja usar o valor informado no Container?",
                              ".:: Atenção ::.", MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  // The user may have reached this point with the record in browse state, where its fields cannot
  // be written.
  if (r->State() != dsEdit && r->State() != dsInsert) r->Edit();
  frete->SetAsFloat(container);
  if (recalcularTotal) AtualizaFretePedidos();
}

// ---- actions --------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick(TComponent *) {
  if (MessageDlg("Deseja calcular o frete ?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  TDataSet *r = Romaneio();
  // Stored before the checks and the calculation, as the procedure works from the database and not
  // from the screen.
  if (r->State() == dsEdit) GravaEMantemEdicao();
  TQuery *tipo = Q_VerificaTipoTabelaFrete;
  tipo->Close();
  tipo->ParamByName("SEQUENCIAL_TRANSPORTADORA")->SetAsFloat(r->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat());
  tipo->ParamByName("CODIGO_EMPRESA")->SetAsFloat(r->FieldByName("CODIGO_EMPRESA")->AsFloat());
  tipo->ParamByName("ID_SETOR_ENTREGA")->SetValue(r->FieldByName("ID_SETOR_ENTREGA")->Value());
  tipo->Open();
  // None of these checks has a return of its own: they count on RecusaFaturamento to leave the
  // method, and the calculation must not be reached after a refusal.
  if (tipo->FieldByName("TIPO_VALOR")->AsString() == "K")
    RecusaFaturamento("ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado somente no "
                      "programa de Fechamento Frete Venda.",
                      mtError);
  if (!r->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull())
    RecusaFaturamento("ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta operação deverá ser "
                      "desfeito o fechamento do mesmo !",
                      mtError);
  if (r->FieldByName("VALOR_FRETE_TABELA")->AsFloat() == 0)
    RecusaFaturamento("ATENÇÃO: Para calcular o frete é necessário informar o " + LbValorFrete->Caption() +
                          ", existente no quadro \"Fretes\" !",
                      mtError);
  // Asked after the refusals, so the user does not answer a question about a freight that cannot
  // be calculated anyway.
  validarFreteContainer(false);
  // The AfterPost handler writes the pending order change to the table, so the procedure sees the
  // customer freight and the sharing flag just typed.
  if (Q_FretePedidoAutomatico->State() == dsEdit) Q_FretePedidoAutomatico->Post();
  auto calculo = ConsultaFaturamento("BEGIN\n  KOVRA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO(:SEQUENCIAL_ROMANEIO);\nEND;");
  calculo->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(r->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  calculo->ExecSQL();
  // The type is reopened before the distance, which reads the routed km from it. The price table
  // needs the new distance and is therefore reopened last, after the message.
  for (TQuery *q : {Q_FretePedidoAutomatico, Qr_TipoTabelaFrete, Q_Distancia_km, Q_ValorFrete}) {
    q->Close();
    q->Open();
  }
  MessageDlg("Frete Calculado !", mtInformation, {mbOK});
  Q_TabelaPreco->Close();
  Q_TabelaPreco->Open();
}

void TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick(TComponent *) {
  TDataSet *r = Romaneio();
  // An empty field reads as 0, so this catches both a missing carrier and a zero code; the vehicle
  // below is tested the same way.
  if (r->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat() == 0)
    RecusaFaturamento("Atenção! É necessário informar a Transportadora. Por favor verifique.");
  if (r->FieldByName("CODIGO_VEICULO")->AsFloat() == 0)
    RecusaFaturamento("Atenção! É necessário informar o Veículo. Por favor verifique.");
  // One button serves both directions: the closing date decides whether the click closes the
  // freight or undoes the closing.
  const bool fechado = !r->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull();
  if (MessageDlg(fechado ? "Deseja desfazer o fechamento do cálculo do frete ?" : "Deseja fechar o cálculo do frete ?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes ||
      r->State() != dsEdit)
    return;
  if (fechado) {
    r->FieldByName("DATA_FECHAMENTO_FRETE")->Clear();
    r->FieldByName("USUARIO_FECHAMENTO_FRETE")->Clear();
  } else {
    // The time comes from the server, so the closing date does not depend on the clock of the
    // workstation.
    r->FieldByName("DATA_FECHAMENTO_FRETE")->SetAsDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()));
    r->FieldByName("USUARIO_FECHAMENTO_FRETE")->SetAsString(RetornaUsuario());
  }
  GravaEMantemEdicao();
  // Must follow the change of date, since caption, buttons and locks are worked out from it.
  HabilitaBotoesFrete();
}

void TF_Faturamento_Detalhe_Romaneio::b_AlterarFreteClick(TComponent *) {
  TDataSet *r = Romaneio();
  TF_Faturamento *fat = F_Faturamento;
  // Pending changes are stored before the login and the dialog, so cancelling either of them does
  // not lose what was typed on the page.
  if (r->State() == dsEdit || r->State() == dsInsert) GravaEMantemEdicao();
  auto confirmacao = std::make_unique<TF_Login_Confirmacao>(this);
  confirmacao->ShowModal();
  if (!confirmacao->conectou) return;
  // The right tested is that of the person who confirmed the login, not of the session's user, so
  // a supervisor can authorise the change at someone else's station. An unknown user gives no row,
  // reads as 0 and is refused.
  auto direito = ConsultaFaturamento(
      "SELECT /*PRG#4407*/ f.permite_fechamento_frete_venda FROM kovra_rh.funcionario f WHERE username = :usuario");
  direito->ParamByName("usuario")->SetAsString(confirmacao->current_user);
  direito->Open();
  if (direito->FieldByName("PERMITE_FECHAMENTO_FRETE_VENDA")->AsInteger() == 0)
    RecusaFaturamento("Usuário sem permissão para alterar o frete !", mtError);
  // Raises the flag on the main form for as long as the dialog is open and lowers it in the
  // destructor, so an exception cannot leave it set.
  struct Gravando {
    TF_Faturamento *fat;
    explicit Gravando(TF_Faturamento *f) : fat(f) {
      if (fat) fat->GravandoFreteRomaneio = true;
    }
    ~Gravando() {
      if (fat) fat->GravandoFreteRomaneio = false;
    }
  } gravando(fat);
  {
    // The inner block destroys the dialog before the flag is lowered and before the load list goes
    // back into edit.
    auto dialogo = std::make_unique<TF_Faturamento_Detalhe_Romaneio_Frete>(this);
    dialogo->AlteraRegistro(static_cast<TQuery *>(MainTable));
  }
  if (r->State() != dsEdit) r->Edit();
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit101Exit(TComponent *) {
  if (F_Faturamento) F_Faturamento->grava_romaneio = false;
  if (Q_Parametros->FieldByName("CALCULA_FRETE_AUTOMATICO")->AsInteger() == 0) {
    // The calculation needs a vehicle: without one AtualizaFretePedidos would set the freight to
    // 0, so the user is asked for it here.
    if (Romaneio()->FieldByName("CODIGO_VEICULO")->AsFloat() == 0)
      RecusaFaturamento("ATENÇÃO! É necessário informar o veículo.");
    validarFreteContainer(false);
    // The order of these steps matters: the container's value may replace the total, the orders
    // are then recalculated, and the retention takes its base from the reopened orders.
    AtualizaFretePedidos();
    if (vReterICMSFrete) RetencaoICMSPedidosInterestaduais();
  }
  // The total on the page comes from its own query and not from the load list's record, so it is
  // reread in both modes.
  Q_ValorFrete->Close();
  Q_ValorFrete->Open();
}

// ---- per-order freight ----------------------------------------------------------------

void TPedidoFrete::CalcularManualRetencaoICMSFrete(bool pGravar, QVariant &result) {
  // The tax is the rate in percent applied to the base and rounded to two decimals: a base of
  // 1500.00 at 12 gives 180.00. The amount is returned through result even when pGravar is false,
  // which allows a calculation without storing.
  const double valor = ArredondaCasasDecimais(2, FAliquota / 100 * FBase);
  result = valor;
  if (!pGravar) return;
  auto q = ConsultaFaturamento(
      "UPDATE KOVRA_VEN.PEDIDO SET FRETE_BASE_ICMS_RETENCAO = :FRETE_BASE_ICMS_RETENCAO, FRETE_ALIQUOTA_ICMS_RETENCAO = "
      ":FRETE_ALIQUOTA_ICMS_RETENCAO, FRETE_VALOR_ICMS_RETENCAO = :FRETE_VALOR_ICMS_RETENCAO, FRETE_CFOP_RETENCAO = "
      ":FRETE_CFOP_RETENCAO, FRETE_VALOR_SERVICO_RETENCAO = :FRETE_VALOR_SERVICO_RETENCAO WHERE SEQUENCIAL_PEDIDO = "
      ":SEQUENCIAL_PEDIDO");
  q->ParamByName("FRETE_BASE_ICMS_RETENCAO")->SetAsFloat(FBase);
  q->ParamByName("FRETE_ALIQUOTA_ICMS_RETENCAO")->SetAsFloat(FAliquota);
  q->ParamByName("FRETE_VALOR_ICMS_RETENCAO")->SetAsFloat(valor);
  q->ParamByName("FRETE_CFOP_RETENCAO")->SetAsFloat(FCFOP);
  // The service value is stored equal to the base, so the two columns stay the same after a
  // calculation.
  q->ParamByName("FRETE_VALOR_SERVICO_RETENCAO")->SetAsFloat(FBase);
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(FSeqPedido);
  q->ExecSQL();
}

// Goes through the orders and stores the retention of the interstate ones with direct updates,
// outside the query's cache. Orders within the state are skipped and keep whatever they had.
void TF_Faturamento_Detalhe_Romaneio::RetencaoICMSPedidosInterestaduais() {
  TQuery *q = Q_PedidoFrete;
  for (q->First(); !q->Eof(); q->Next()) {
    if (q->FieldByName("PEDIDO_INTERESTADUAL")->AsInteger() != 1) continue;
    cPedidoFrete->FSeqPedido = q->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    // The base is the order's calculated share of the freight, additional expense included, and
    // not a base typed in the grid.
    cPedidoFrete->FBase = q->FieldByName("FRETE_PEDIDO")->AsFloat();
    const double aliquota = q->FieldByName("FRETE_ALIQUOTA_ICMS_RETENCAO")->AsFloat();
    // A rate typed on the order wins; 0 or null falls back to the company parameter. The operation
    // code below follows the same rule.
    cPedidoFrete->FAliquota = aliquota > 0 ? aliquota : Q_Parametros->FieldByName("RETENCAO_ICMS_FRETE_ALIQUOTA")->AsFloat();
    const double cfop = q->FieldByName("FRETE_CFOP_RETENCAO")->AsFloat();
    cPedidoFrete->FCFOP = cfop > 0 ? cfop : Q_Parametros->FieldByName("RETENCAO_ICMS_FRETE_CFOP")->AsFloat();
    QVariant retido;
    cPedidoFrete->CalcularManualRetencaoICMSFrete(true, retido);
  }
  // The updates went past the query, so it has to be read again before the grid shows the new
  // amounts. This also leaves the cursor on the first order.
  q->Close();
  q->Open();
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterPost(TDataSet *DataSet) {
  auto *q = static_cast<TQuery *>(DataSet);
  // Key and flag are read before the query is closed; afterwards the cursor no longer stands on
  // the edited order.
  const double pedido = q->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  const QVariant rateio = q->FieldByName("RATEIO_FRETE")->Value();
  q->ApplyUpdates();
  q->CommitUpdates();
  // Reopened here so that DESPESA_ADICIONAL_TOTAL includes the row just written.
  q->Close();
  q->Open();
  TDataSet *r = Romaneio();
  if (r->State() == dsEdit || r->State() == dsInsert) {
    GravaEMantemEdicao();
    const double total = q->FieldByName("DESPESA_ADICIONAL_TOTAL")->AsFloat();
    // The orders are recalculated just when something that affects the sharing has changed. If two
    // orders carry 20 and 30 and the load list still holds 20, the total of 50 is copied to both
    // of its expense fields and the freight is shared again; with equal totals, a changed sharing
    // flag has the same effect.
    if (total != r->FieldByName("DESPESA_ADICIONAL_PEDIDO")->AsFloat()) {
      r->FieldByName("DESPESA_ADICIONAL_PEDIDO")->SetAsFloat(total);
      r->FieldByName("DESPESA_ADICIONAL_FRETE")->SetAsFloat(total);
      AtualizaFretePedidos();
    } else if (rateio != oldRateioFreteManual) {
      AtualizaFretePedidos();
    }
  }
  // Reads the orders once more, since the recalculation may have changed them, and returns the
  // cursor to the order the user was on.
  q->Close();
  q->Open();
  q->Locate("SEQUENCIAL_PEDIDO", pedido);
}

void TF_Faturamento_Detalhe_Romaneio::cxGrid1Enter(TComponent *) {
  // The load list is stored before the user works on its orders, because posting an order starts
  // calculations that read it from the database.
  if (Romaneio()->State() == dsEdit) GravaEMantemEdicao();
}

void TF_Faturamento_Detalhe_Romaneio::cxGrid1Exit(TComponent *) {
  // A row still being edited is posted when the focus leaves the grid, so its value is not lost;
  // without an open edit there is nothing to refresh.
  if (Q_PedidoFrete->State() != dsEdit) return;
  Q_PedidoFrete->Post();
  Q_PedidoFrete->Close();
  Q_PedidoFrete->Open();
}

void TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange(TComponent *) {
  // The page is visible in freight mode, so outside it changing tabs must not store or reread
  // anything.
  if (!TBS_frete->TabVisible()) return;
  TDataSet *r = Romaneio();
  if (r->State() == dsEdit) GravaEMantemEdicao();
  AtualizaValoresTela();
  HabilitaBotoesFrete();
  Q_PesoBruto->Close();
  // Uses the load list bound when the page was set up, as no parameter is set here; the weighing
  // below does the same.
  Q_PesoBruto->Open();
  Q_Pesagem->Close();
  Q_Pesagem->Open();
  // Reads the price table again after the store above, so a vehicle, carrier or sector changed on
  // another tab shows its own prices.
  MostraTabelaPreco(true);
}

// ---- pallets --------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::DBEdit5KeyPress(TComponent *, QChar &Key) {
  // FindField returns null when the data set lacks the field, which allows the check to be
  // skipped; FieldByName alone would raise. Clearing Key swallows the keystroke, so the quantity
  // can be changed just through the pallet form.
  if (Romaneio()->FindField("ATIVAR_CONTROLE_PALLET") && Romaneio()->FieldByName("ATIVAR_CONTROLE_PALLET")->AsInteger() == 1) {
    Key = QChar();
    MessageDlg("Atenção! O controle de pallet está ativo, informe a quantidade de pallets clicando no botão Controle Pallet! ",
               mtInformation, {mbOK});
  }
}

void TF_Faturamento_Detalhe_Romaneio::btnControlePalletClick(TComponent *) {
  auto *pallet = new TF_ControlePallet(this);
  // The pallet form reports its count through this callback, so it must be set before the form is
  // shown.
  pallet->vAtualizaQtde = [this](TComponent *s, int q) { prc_atualizaQtde(s, q); };
  // Parameters are bound while the query is closed, so the orders listed are those of the load
  // list on the screen.
  pallet->q_pedidos->Close();
  pallet->q_pedidos->ParamByName("p_romaneio")->SetAsInteger(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
  pallet->q_pedidos->Open();
  pallet->ShowModal();
}

void TF_Faturamento_Detalhe_Romaneio::prc_atualizaQtde(TComponent *, int Quantidade) {
  TDataSet *r = Romaneio();
  // The pallet form may report back while the load list is in browse state. The quantity is just
  // placed in the record here and reaches the database when the load list is next stored.
  if (r->State() != dsEdit && r->State() != dsInsert) r->Edit();
  r->FieldByName("QUANTIDADE_PALLET")->SetAsInteger(Quantidade);
}
