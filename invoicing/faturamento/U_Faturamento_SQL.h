/*
 * Holds the SQL text of the invoicing screen, as constants where it is fixed and as functions
 * where it is put together from fragments. SQL_Romaneio and SQL_MDFe both embed the order totals
 * of SQL_AgregadoPedidos as an inline view named PE; SQL_Romaneio also embeds SQL_PodeFaturar and
 * the MultiCTe fragments. A fragment works only inside a statement that defines the aliases it
 * uses, such as R and T, and whose caller binds its parameters. Some statements read a list of
 * values from KOVRA.CLAUSULA_IN under a fixed CHAVE, and those rows must be there before the
 * dataset is opened.
 */
#pragma once
// Statements of the invoicing screen's datasets, as the screen sends them.
#include <QString>

// Lists the companies for which PERMISSAO_EMPRESA answers 1, plus a row with code 0 for all of
// them; that 0 is the value the DECODE(:CODIGO_EMPRESA, 0, ...) conditions of the other statements
// take as no company filter. The outer join keeps a company without a country. The format '09'
// gives a sign space and two digits, so company 5 shows as '( 05) ' before its name, and a code of
// 100 or more would show as # signs.
inline const QString SQL_Empresa =
    "select codigo_empresa, '('||to_char(codigo_empresa,'09')||') "
    "'||razao_social razao_social, pais.codigo_pais "
    "from kovra_fis.empresa, kovra_fis.pais where pais.id_pais(+) = "
    "empresa.id_pais "
    "and KOVRA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1 "
    "union all select 0, '<Todas>', 55 codigo_pais from dual order by "
    "razao_social";

// One company's settings; here a company code of 0 has no meaning of "all" and would look for a
// company 0. Columns wrapped in NVL come back with a default when unset, while the others, such as
// LAYOUT_INTEGRACAO and SOLICITA_PLACA_EXPEDICAO, can be null and the reader must allow for it.
// DESC_NOME_CLIENTE says 'Razão Social' for 'R' and 'Nome Fantasia' for anything else, null
// included. Q_RomaneioBeforePost reads settings by these names, so renaming a column breaks the
// posting of load lists.
inline const QString SQL_Parametros =
    "SELECT /*PRG# 4405*/ DISTRIBUICAO_ZIREVEVI, CONFERIR_PESAGEM, "
    "FECHAMENTO_EXPEDICAO, DESCONTO_ABATIMENTO_BOLETO,\n"
    " FECHAMENTO_FRETE_FATURAMENTO, CALCULA_FRETE_AUTOMATICO, "
    "PESO_MAXIMO_BALANCAO, PESO_MINIMO_BALANCAO,\n"
    " SOLICITA_PLACA_EXPEDICAO, DESABILITAR_PESAGEM_BALANCAO, "
    "PESQUISA_AUTOMATICA_ROMANEIO, INCLUIR_LINHA_DIGITAVEL_DANFE,\n"
    " ATIVAR_CONTROLE_DT_FATURAMENTO, DATA_INICIO_CONTROLE_FAT,\n"
    " NVL(EXPEDICAO_MANUAL_SIMPLIFICADA, 0) EXPEDICAO_MANUAL_SIMPLIFICADA, "
    "TIPO_NOME_CLIENTE,\n"
    " DECODE(TIPO_NOME_CLIENTE, 'R', 'Razão Social', 'Nome Fantasia') "
    "DESC_NOME_CLIENTE,\n"
    " NVL(VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE, "
    "VALIDAR_TIPO_FRETE_ROMANEIO,\n"
    " NVL(HORA_SAIDA_FATURAMENTO,0) HORA_SAIDA_FATURAMENTO, TIPO_CARGA, "
    "SEQ_PRODUTO_PREDOMINANTE,\n"
    " NVL(PREENCHER_CEP_AUTOMATICAMENTE,0) PREENCHER_CEP_AUTOMATICAMENTE,\n"
    " NVL(ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE, "
    "CONSISTE_EXPED_PESO_LIQUIDO,\n"
    " NVL(UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM, "
    "LAYOUT_INTEGRACAO, ID_API_CARGA_PATHFIND,\n"
    " ID_API_CARGA_TRAFEGUS, ID_API_RAVEX, ID_EMPRESA_RAVEX, "
    "ID_EMBARCADOR_RAVEX,\n"
    " NVL(FRETE_ROMANEIO_MESTRE, 0) FRETE_ROMANEIO_MESTRE\n"
    "FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Unless the search asks for invoiced or authorised load lists: the master (key) is one of
// the load lists of the period whose letter can be 'P' or 'A' (the search's rule below), or
// maybe a few more: with an order neither cancelled nor invoiced, its own or a child's, or
// released for invoicing. A search for those letters alone counts the orders of these alone
// (the letter is still worked out from all their orders): at the end of a day nearly every
// load list is invoiced, and their notes were counted for nothing.
inline QString SQL_PodeFaturar(const QString &mestre) {
  // The argument is a column expression pasted into the text, so it must use an alias of the
  // statement around it. The outer parentheses are needed because callers join the condition with
  // AND; without them the first OR would let rows past the other conditions. A null SITUACAO is
  // tested on its own, since NOT IN on null is never true and those orders would be lost. The
  // first branch maps a child to its master, while the second takes the released load list itself.
  // The spelling :AURORIZADOS must match the one in SQL_Romaneio, or it becomes another parameter.
  return "(:FATURADOS = 1 OR :AURORIZADOS = 1 OR " + mestre + " IN\n"
         " (SELECT NVL(RP.SEQUENCIAL_ROMANEIO_MESTRE, RP.SEQUENCIAL_ROMANEIO) FROM KOVRA_VEN.ROMANEIO RP, KOVRA_VEN.PEDIDO PP\n"
         "   WHERE PP.SEQUENCIAL_ROMANEIO = RP.SEQUENCIAL_ROMANEIO AND (PP.SITUACAO IS NULL OR PP.SITUACAO NOT IN ('C','F'))\n"
         "     AND RP.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
         "     AND RP.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, RP.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
         "  UNION ALL\n"
         "  SELECT RL.SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO RL\n"
         "   WHERE RL.USUARIO_LIBERACAO_FATURAMENTO IS NOT NULL AND RL.DATA_LIBERACAO_FATURAMENTO IS NULL\n"
         "     AND RL.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
         "     AND RL.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, RL.CODIGO_EMPRESA, :CODIGO_EMPRESA)))";
}

// The orders of each load list counted for its master (a child counts for its
// master): only orders with something to invoice, of load lists dated in the
// period, and of the masters the condition `mestres` names when given. Each order's
// counts are worked out once, in a row of its own (kept distinct by the order's key):
// the list may read the totals again for every load list it joins them to, and then
// only sums are redone.
inline QString SQL_AgregadoPedidos(const QString &inicio, const QString &fim, const QString &mestres = {}) {
  // Dates and condition are pasted in as SQL expressions, and the text ends in the alias PE that
  // callers join on. Example: master 10 has two orders 'F' and one with no situation, and its
  // child 11 has one 'C'. Row 10 gets PEDIDOS 3 and PEDIDOS_FATURADOS 2, and 11 gets no row. Notes
  // of origin 'M' are left out, and a null origin counts as 'A'. A 'G' note counts as printed only
  // when the order's category has GERA_DOC_SEM_VALIDADE_FISCAL set. A master whose orders have
  // nothing to invoice has no row at all.
  return "(SELECT OP.SEQUENCIAL_ROMANEIO, SUM(OP.PEDIDO) PEDIDOS, SUM(OP.FATURADO) PEDIDOS_FATURADOS,\n"
         "   SUM(OP.DESPESA_ADICIONAL) DESPESA_ADICIONAL_PEDIDO, SUM(OP.ZIREVEVI) ZIREVEVI,\n"
         "   SUM(OP.NOTAS_FISCAIS) NOTAS_FISCAIS, SUM(OP.NOTAS_IMPRESSAS) NOTAS_IMPRESSAS,\n"
         "   MAX(OP.OBRIGA_CONFERENCIA_PESAGEM) OBRIGA_CONFERENCIA_PESAGEM,\n"
         "   SUM(OP.BOLETO) QUANTIDADE_BOLETOS, SUM(OP.DUPLICATA) QUANTIDADE_DUPLICATAS\n"
         "  FROM (SELECT DISTINCT P.SEQUENCIAL_PEDIDO,\n"
         "          NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) SEQUENCIAL_ROMANEIO,\n"
         "          DECODE(P.SITUACAO,'C',0,1) PEDIDO, DECODE(P.SITUACAO,'F',1,0) FATURADO,\n"
         "          NVL(P.DESPESA_ADICIONAL,0) DESPESA_ADICIONAL,\n"
         "          DECODE(P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE, 1, 0) ZIREVEVI,\n"
         "          (SELECT COUNT(1) FROM KOVRA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
         "              AND NVL(NS.ORIGEM,'A') <> 'M') NOTAS_FISCAIS,\n"
         "          (SELECT COUNT(1) FROM KOVRA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
         "              AND NVL(NS.ORIGEM,'A') <> 'M' AND (NS.SITUACAO IN ('C','R','I')\n"
         "               OR (NS.SITUACAO = 'G' AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL,0) <> 0))) NOTAS_IMPRESSAS,\n"
         "          NVL(CP.OBRIGA_CONFERENCIA_PESAGEM,0) OBRIGA_CONFERENCIA_PESAGEM,\n"
         "          DECODE(EC.TIPO,'CO',1,0) BOLETO, DECODE(EC.TIPO,'CA',1,0) DUPLICATA\n"
         "     FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ROMANEIO RO, KOVRA_VEN.CATEGORIA_PEDIDO CP, "
         "KOVRA_FIN.ESPECIE_COBRANCA EC\n"
         "    WHERE P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
         "      AND EC.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA\n"
         "      AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "      AND " +
         inicio + " <= RO.DATA AND RO.DATA <= " + fim +
         "\n"
         // the caller's company: the counts of other companies' load lists are never read
         "      AND RO.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, RO.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
         "      AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO IP WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
         "                    AND IP.QUANTIDADE_FATURAR > 0)" +
         (mestres.isEmpty() ? QString() : "\n      AND " + mestres) +
         ") OP\n"
         " GROUP BY OP.SEQUENCIAL_ROMANEIO) PE";
}

// The load list's MultiCTe item rows outside a cancelled cargo.
inline QString SQL_ItemMultiCTeAtual() {
  // Starts at FROM and ends inside the WHERE: callers put their own select list before it and may
  // add further AND conditions after it. It is tied to the load list of the outer alias R. An item
  // without a cargo protocol equals no cancelled cargo's protocol, so NOT EXISTS keeps it.
  return "FROM KOVRA_VEN.ITEM_MULTICTE IM WHERE IM.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
         "      AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ROMANEIO_MULTICTE RC WHERE RC.SEQUENCIAL_ROMANEIO = IM.SEQUENCIAL_ROMANEIO\n"
         "                        AND RC.PROTOCOLO_INTEGRACAO = IM.PROTOCOLO_INTEGRACAO_CARGA AND RC.SITUACAO_CANCELAMENTO = 'C')";
}
// 1 when the load list has item rows and every one is linked at the service.
inline QString SQL_MultiCTeIntegrado() {
  // The smallest flag decides: items flagged 1, 1 and 0 give MIN 0 and the answer 0, while 1 and 1
  // give 1. A null flag counts as 0, so an item not yet sent holds the whole load list back. With
  // no items MIN is null, and the answer is 0 as well.
  return "(SELECT CASE WHEN COUNT(1) > 0 AND MIN(NVL(IM.INTEGRADO, 0)) = 1 THEN 1 ELSE 0 END " + SQL_ItemMultiCTeAtual() + ")";
}
// The load list's CT-e (Situacao "A": the authorised ones): with the integration on, those the
// service issued; else, for a carrier that issues CT-e, those of the load list's trip.
inline QString SQL_QuantidadeCTe(const QString &Situacao) {
  // Two filters are built because the situation sits in a different column in each branch:
  // IM.CTE_SITUACAO for the integration, C.SITUACAO for the trip. With "A" they become " AND
  // IM.CTE_SITUACAO = 'A'" and " AND C.SITUACAO = 'A'". The leading space and AND let them follow
  // a WHERE that is already open. The value goes between quotes as it stands, so callers pass
  // constants.
  const QString integracao = Situacao.isEmpty() ? "" : " AND IM.CTE_SITUACAO = '" + Situacao + "'";
  const QString propria = Situacao.isEmpty() ? "" : " AND C.SITUACAO = '" + Situacao + "'";
  // The branches are tried in order, so a company with the integration on never looks at the
  // carrier's flag. NVL over MAX gives 0 even when the company has no settings row. Without the
  // integration, a load list with no carrier has a null flag from the outer join, read as 0, and
  // gets 0. DISTINCT is needed because the join goes through the trip's orders: one CT-e covering
  // two orders comes twice and must count once. The outer statement must supply both R and T.
  return "CASE WHEN (SELECT NVL(MAX(PA.ATIVAR_INTEGRACAO_MULTI_CTE), 0) FROM KOVRA_VEN.PARAMETROS PA\n"
         "            WHERE PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA) = 1\n"
         "    THEN (SELECT COUNT(1) " + SQL_ItemMultiCTeAtual() + " AND IM.CTE_CHAVE_ACESSO IS NOT NULL" + integracao + ")\n"
         "    WHEN NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) <> 1 THEN 0\n"
         "    ELSE (SELECT COUNT(DISTINCT C.ID_CTE) FROM KOVRA_FIS.CTE_VIAGEM V\n"
         "            JOIN KOVRA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
         "            JOIN KOVRA_FIS.CTE C ON C.ID_CTE = VP.ID_CTE\n"
         "           WHERE V.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO" + propria + ") END";
}

// TIPO_ROMANEIO is worked out in the inner select and filtered in the outer one, as a WHERE cannot
// use an alias of its own SELECT. The first branch that fits wins. A release user without a
// release date gives 'A' at once. With 2 of 3 orders invoiced, plate, state and seal give 'A', as
// do mode 9 and a seal; otherwise 'P'. With 3 of 3 invoiced, 3 of 4 notes printed give 'F' and 4
// of 4 give 'I'; with no notes it is 'F'.
inline QString SQL_Romaneio() {
  // PE is joined without (+), so only a load list that has totals appears: a child shows through
  // its master's row and not on its own. Carrier, vehicle, weighing, manifest and staff are outer
  // joined, so a load list still lacking them stays. Period, company and SQL_PodeFaturar stand
  // both inside PE and here, and must be changed together or totals and rows no longer match. One
  // returned note on the load list's own orders drops it. PEDIDOS > 0 drops those whose counted
  // orders are all cancelled.
  return "SELECT /*PRG# 4405*/ TMP.* FROM (\n"
         "SELECT R.*, NVL(R.POSSUI_ROMANEIO_TRANSBORDO,0) POSSUI_TRANSBORDO, 0 "
         "SELECAO_EDOC,\n"
         "  NULL SEQUENCIAL_ROMANEIO_FRETE, TRUNC(R.DATA) DATA_ROMANEIO,\n"
         "  NVL(R.VALOR_FRETE,0) * NVL(E.CAPACIDADE_CARGA,0) + "
         "NVL(PE.DESPESA_ADICIONAL_PEDIDO,0) TOTAL_FRETE_ROMANEIO,\n"
         "  TRIM(PS.PLACA)||' - '||TO_CHAR(PS.DATA_TARA,'DD/MM/YYYY "
         "HH24:mi:ss') DESCRICAO_PESAGEM,\n"
         "  DECODE(UPPER(EMP.RAMO_ATIVIDADE), 'AGRI',\n"
         "    (SELECT MAX(C.RAZAO_SOCIAL) FROM KOVRA_VEN.PEDIDO P2, "
         "KOVRA_FIN.CLIENTE C\n"
         "      WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND "
         "C.CODIGO_CLIENTE = P2.CODIGO_CLIENTE),\n"
         "    SUBSTR(R.OBSERVACOES,1,1024)) OBSERVACOES_ROMANEIO,\n"
         "  PE.PEDIDOS, PE.PEDIDOS_FATURADOS, PE.DESPESA_ADICIONAL_PEDIDO, "
         "PE.NOTAS_FISCAIS, PE.NOTAS_IMPRESSAS,\n"
         "  PE.OBRIGA_CONFERENCIA_PESAGEM, PE.ZIREVEVI, PE.QUANTIDADE_BOLETOS, "
         "PE.QUANTIDADE_DUPLICATAS,\n"
         "  E.CAPACIDADE_CARGA, "
         "SUBSTR(KOVRA_FRO.DESCRICAO_EQUIPAMENTO(R.CODIGO_VEICULO),1,100) "
         "VEICULO_DESCRICAO,\n"
         // the transport-management integration: the orders' rows of the current cargo (a
         // cancelled cargo's are history), all linked or not, and their CT-e
         "  DECODE(" + SQL_MultiCTeIntegrado() + ", 1, 'I', 'P') MULTI_CTE,\n"
         "  DECODE(" + SQL_MultiCTeIntegrado() + ", 1, 'Integrado', 'Pendente') SITUACAO_MULTI_CTE,\n"
         "  " + SQL_QuantidadeCTe("") + " QTD_CTE,\n"
         "  " + SQL_QuantidadeCTe("A") + " QTD_CTE_AUTORIZADOS,\n"
         "  (SELECT RV.NOME FROM KOVRA_FIN.REGIAO_VENDA RV WHERE RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA)\n"
         "    REGIAO_VENDA,\n"
         "  CASE (SELECT PA.LAYOUT_INTEGRACAO FROM KOVRA_VEN.PARAMETROS PA WHERE PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA)\n"
         "    WHEN 'P' THEN CASE NVL(R.STATUS_MONITORAMENTO, '0') WHEN '1' THEN 'Carregamento Confirmado'\n"
         "      WHEN '2' THEN 'Viagem em Liberacao' WHEN '3' THEN 'Viagem Liberada' ELSE 'Pendente' END\n"
         "    WHEN 'T' THEN CASE NVL(R.STATUS_MONITORAMENTO, '0') WHEN '1' THEN 'Agendada' WHEN '2' THEN 'Efetivada'\n"
         "      WHEN '3' THEN 'Cancelada' ELSE 'Pendente' END\n"
         // Ravex: sent once the route's trip, every order's delivery and every note and item went
         "    WHEN 'X' THEN CASE WHEN NVL(R.ID_INTEGRACAO_RAVEX, '0') = '0' OR NVL(R.ID_VIAGEM_MONITORAMENTO, '0') = '0'\n"
         "        THEN 'Pendente'\n"
         "      WHEN EXISTS (SELECT 1 FROM KOVRA_VEN.PEDIDO PM WHERE PM.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
         "                      AND PM.ID_INTEGRACAO_RAVEX IS NULL AND PM.ID_ENTREGA_MONITORAMENTO IS NULL)\n"
         "        OR EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_SAIDA NM\n"
         "                     JOIN KOVRA_NFE.NOTA_FISCAL FM ON FM.SEQUENCIAL_NOTA_SAIDA = NM.SEQUENCIAL_NOTA_SAIDA\n"
         "                     LEFT JOIN KOVRA_NFE.ITEM_NOTA IM ON IM.ID_NOTA_FISCAL = FM.ID_NOTA_FISCAL\n"
         "                    WHERE NM.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND FM.SITUACAO = 'A'\n"
         "                      AND (FM.ID_INTEGRACAO_MONITORAMENTO IS NULL\n"
         "                           OR (IM.ID_ITEM_NOTA IS NOT NULL AND IM.ID_INTEGRACAO_MONITORAMENTO IS NULL)))\n"
         "        THEN 'Pendente' ELSE 'Enviada' END\n"
         "    WHEN 'A' THEN CASE NVL(R.STATUS_MONITORAMENTO, '0') WHEN '1' THEN 'SMP inserida com sucesso'\n"
         "      WHEN '7' THEN 'SMP em processamento' ELSE 'Pendente de envio' END\n"
         "  END MONITORAMENTO,\n"
         "  (SELECT MAX(NS.DATA_SAIDA) FROM KOVRA_MAT.NOTA_SAIDA NS, "
         "KOVRA_VEN.PEDIDO P3\n"
         "    WHERE NS.SEQUENCIAL_PEDIDO = P3.SEQUENCIAL_PEDIDO AND "
         "P3.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) DATA_FATURAMENTO,\n"
         "  DECODE(R.SEQUENCIAL_TRANSPORTADORA, NULL, NULL, "
         "DECODE(T.GERA_MDFE_AUTOMATICO, 1, 'Sim', 'Não')) "
         "GERA_MDFE_AUTOMATICO,\n"
         "  T.RAZAO_SOCIAL, V.ID_MDFE, MO.NOME MOTORISTA_NOME, E1.NOME "
         "ENTREGADOR_NOME, E2.NOME ENTREGADOR_NOME2,\n"
         "  (SELECT DECODE(COUNT(1),0,0,1) FROM KOVRA_VEN.ROMANEIO F WHERE "
         "F.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO) RM,\n"
         "  EMP.CEP PRODUTO_PREDOMINANTE_CEP, NULL LIBERADO,\n"
         "  (SELECT PR.CODIGO_PRODUTO FROM KOVRA_VEN.PRODUTO PR WHERE PR.SEQUENCIAL_PRODUTO = R.SQ_PRODUTO_PREDOMINANTE) CODIGO_PRODUTO,\n"
         "  (SELECT PR.DESCRICAO FROM KOVRA_VEN.PRODUTO PR WHERE PR.SEQUENCIAL_PRODUTO = R.SQ_PRODUTO_PREDOMINANTE) DESC_PRODUTO,\n"
         "  (SELECT S.CODIGO_SETOR_ENTREGA FROM KOVRA_VEN.SETOR_ENTREGA S WHERE S.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA) CODIGO_SETOR_ENTREGA,\n"
         "  (SELECT S.DESCRICAO FROM KOVRA_VEN.SETOR_ENTREGA S WHERE S.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA) DESCRICAO_SETOR_ENTREGA,\n"
         "  (SELECT NVL(MAX(PA.ATIVAR_CONTROLE_PALLET),0) FROM KOVRA_VEN.PARAMETROS PA\n"
         "    WHERE PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA) ATIVAR_CONTROLE_PALLET,\n"
         "  CASE WHEN (PE.PEDIDOS_FATURADOS < PE.PEDIDOS AND R.PLACA_VEICULO "
         "IS NOT NULL AND R.UF_PLACA IS NOT NULL\n"
         "             AND R.NUMERO_LACRE IS NOT NULL)\n"
         "         OR (R.USUARIO_LIBERACAO_FATURAMENTO IS NOT NULL AND "
         "R.DATA_LIBERACAO_FATURAMENTO IS NULL) THEN 'A'\n"
         "       WHEN PE.PEDIDOS_FATURADOS < PE.PEDIDOS AND "
         "R.CODIGO_MODALIDADE_FRETE = 9 AND R.NUMERO_LACRE IS NOT NULL THEN "
         "'A'\n"
         "       WHEN PE.PEDIDOS_FATURADOS < PE.PEDIDOS THEN 'P'\n"
         "       WHEN PE.NOTAS_IMPRESSAS < PE.NOTAS_FISCAIS THEN 'F'\n"
         "       WHEN PE.NOTAS_IMPRESSAS > 0 AND PE.NOTAS_IMPRESSAS >= "
         "PE.NOTAS_FISCAIS THEN 'I'\n"
         "       WHEN PE.PEDIDOS_FATURADOS >= PE.PEDIDOS THEN 'F'\n"
         "       ELSE 'P' END TIPO_ROMANEIO\n"
         "  FROM KOVRA_VEN.ROMANEIO R, KOVRA_FIS.EMPRESA EMP, "
         "KOVRA_VEN.TRANSPORTADORA T, KOVRA_FRO.EQUIPAMENTO E,\n"
         "       KOVRA_PEC.PESAGEM PS, KOVRA_FIS.V_MDFE V, "
         "KOVRA_RH.FUNCIONARIO MO, KOVRA_RH.FUNCIONARIO E1,\n"
         "       KOVRA_RH.FUNCIONARIO E2,\n" +
         SQL_AgregadoPedidos(":DATA_INICIAL", ":DATA_FINAL",
                             SQL_PodeFaturar("NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO)")) +
         "\n WHERE EMP.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
         "   AND T.SEQUENCIAL_TRANSPORTADORA(+) = R.SEQUENCIAL_TRANSPORTADORA\n"
         "   AND E.CODIGO_EQUIPAMENTO(+) = R.CODIGO_VEICULO\n"
         "   AND PS.ID_PESAGEM(+) = R.ID_PESAGEM\n"
         "   AND MO.CODIGO_FUNCIONARIO(+) = R.CODIGO_MOTORISTA AND "
         "E1.CODIGO_FUNCIONARIO(+) = R.CODIGO_ENTREGADOR\n"
         "   AND E2.CODIGO_FUNCIONARIO(+) = R.CODIGO_ENTREGADOR2\n"
         "   AND V.SEQUENCIAL_ROMANEIO(+) = R.SEQUENCIAL_ROMANEIO\n"
         "   AND PE.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
         "   AND R.SITUACAO <> 'C' AND NVL(R.TRANSBORDO_CARGA,0) = 0\n"
         "   AND R.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
         "   AND R.CODIGO_EMPRESA = "
         "DECODE(:CODIGO_EMPRESA,0,R.CODIGO_EMPRESA,:CODIGO_EMPRESA)\n"
         // before the returned notes are looked for, order by order
         "   AND " + SQL_PodeFaturar("R.SEQUENCIAL_ROMANEIO") + "\n"
         "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.PEDIDO PD, "
         "KOVRA_MAT.NOTA_SAIDA NS, KOVRA_MAT.NOTA_DEVOLUCAO ND\n"
         "                    WHERE PD.SEQUENCIAL_ROMANEIO = "
         "R.SEQUENCIAL_ROMANEIO AND NS.SEQUENCIAL_PEDIDO = "
         "PD.SEQUENCIAL_PEDIDO\n"
         "                      AND ND.SEQUENCIAL_NOTA_SAIDA = "
         "NS.SEQUENCIAL_NOTA_SAIDA)\n"
         "   /*PAINEL(R) AND R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM "
         "KOVRA.CLAUSULA_IN WHERE CHAVE = 99) PAINEL(R)*/\n"
         ") TMP\n"
         "WHERE TMP.PEDIDOS > 0\n"
         "  AND ((:PENDENTES = 1 AND TMP.TIPO_ROMANEIO = 'P') OR (:APTOS = 1 "
         "AND TMP.TIPO_ROMANEIO = 'A')\n"
         "    OR (:FATURADOS = 1 AND TMP.TIPO_ROMANEIO = 'F') OR (:AURORIZADOS "
         "= 1 AND TMP.TIPO_ROMANEIO = 'I'))\n"
         "ORDER BY TMP.DATA_ROMANEIO, TMP.SEQUENCIAL_ROMANEIO";
}

// Builds the statement that writes an edited load list back. SQL_Romaneio joins and computes many
// columns, so its result cannot be written back as it is; this names the columns that belong to
// KOVRA_VEN.ROMANEIO.
inline QString SQL_Upd_Romaneio() {
  // Each name serves as table column and as parameter, so it must exist under that name in the
  // table and in the dataset. A field edited on the screen but absent here is not saved, and
  // nothing reports it. ID_SETOR_ENTREGA is listed and CODIGO_SETOR_ENTREGA is not, because the
  // code is only looked up from the id when the load list is read.
  static const char *colunas[] = {"PLACA_VEICULO",
                                  "UF_PLACA",
                                  "NUMERO_LACRE",
                                  "NUMERO_CERTIFICADO",
                                  "SEQUENCIAL_TRANSPORTADORA",
                                  "QUANTIDADE_GANCHO",
                                  "QUANTIDADE_GANCHEIRA",
                                  "CODIGO_VEICULO",
                                  "CODIGO_MOTORISTA",
                                  "CODIGO_ENTREGADOR",
                                  "CODIGO_ENTREGADOR2",
                                  "FRETE",
                                  "VALOR_FRETE_TABELA",
                                  "HORARIO_LACRE",
                                  "HORARIO_SAIDA",
                                  "HORARIO_SAIDA_REMESSA",
                                  "NUMERO_CONTAINER",
                                  "NUMERO_LACRE_AGENCIA",
                                  "PLACA_CARRETA",
                                  "PLACA_CARRETA2",
                                  "CARREGAMENTO",
                                  "ID_SETOR_ENTREGA",
                                  "PAGAR_DESCARGA",
                                  "PAGAR_ENTREGA",
                                  "DESPESA_ADICIONAL_FRETE",
                                  "JUSTIFICATIVA_ALTERACAO_FRETE",
                                  "USUARIO_FECHAMENTO_FRETE",
                                  "DATA_FECHAMENTO_FRETE",
                                  "ID_PESAGEM",
                                  "QUANTIDADE_PALLET",
                                  "ID_CTE_PEDIDO",
                                  "SELO_FISCAL_NUMERO",
                                  "SELO_FISCAL_DIGITO",
                                  "SELO_FISCAL_SERIE",
                                  "SEQUENCIAL_NOTA_ENTRADA",
                                  "LACRE_NAVIO",
                                  "LACRE_INSPECAO",
                                  "CODIGO_MODALIDADE_FRETE",
                                  "VALOR_DESCARGA",
                                  "VALOR_PEDAGIO",
                                  "VALOR_SEGURO",
                                  "SQ_PRODUTO_PREDOMINANTE",
                                  "TIPO_CARGA",
                                  "CEP_INICIAL",
                                  "CEP_FINAL",
                                  "DATA_LIBERACAO_FATURAMENTO",
                                  "USUARIO_LIBERACAO_FATURAMENTO",
                                  "ID_TIPO_OPERACAO_TRANSP"};
  QStringList sets;
  // One arg call fills both places of %1, so "FRETE" becomes "FRETE = :FRETE".
  for (const char *c : colunas) sets << QString("%1 = :%1").arg(c);
  // Joining puts commas only between the pairs, so the last one is followed straight by WHERE. The
  // listed columns are all written at each update, changed or not. The OLD_ prefix asks for the
  // key's value from before the edit, so the row is found by the key it was read with.
  return "UPDATE /*PRG# 4405*/ KOVRA_VEN.ROMANEIO SET " + sets.join(", ") +
         " WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO";
}

// Gives a row for each order of the load list that has a note text, cut to its first 1024
// characters. A load list whose orders have none gives an empty result.
inline const QString SQL_ObservacaoFaturamento =
    "SELECT P.NUMERO_PEDIDO, SUBSTR(P.OBSERVACAO_NOTA,1,1024) OBSERVACAO_NOTA "
    "FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ROMANEIO R "
    "WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND P.OBSERVACAO_NOTA "
    "IS NOT NULL "
    "AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

// The date is compared for equality, so the parameter must carry the same time part as the stored
// value. In Oracle a null joins as an empty text: while a day is not closed, DESC_FECHAMENTO is a
// single space and not null. Test DATA_FECHAMENTO or SITUACAO to know whether it is closed, not
// the description.
inline const QString SQL_ControleDataFaturamento =
    "SELECT ID_CONTROLE_DATA_FATURAMENTO, CODIGO_EMPRESA, DATA_FATURAMENTO, "
    "USUARIO_ABERTURA, DATA_ABERTURA,\n"
    "  USUARIO_FECHAMENTO, DATA_FECHAMENTO, SITUACAO,\n"
    "  USUARIO_ABERTURA||' '||TO_CHAR(DATA_ABERTURA,'DD/MM/YYYY HH24:MI:SS') "
    "DESC_ABERTURA,\n"
    "  USUARIO_FECHAMENTO||' '||TO_CHAR(DATA_FECHAMENTO,'DD/MM/YYYY "
    "HH24:MI:SS') DESC_FECHAMENTO\n"
    "FROM KOVRA_FIS.CONTROLE_DATA_FATURAMENTO\n"
    "WHERE DATA_FATURAMENTO = :DATA_FATURAMENTO AND CODIGO_EMPRESA = "
    ":CODIGO_EMPRESA";

// The day's counters read the notes of the billing day alone, and the pending contingency
// notes of earlier days apart (a few, through their own index).
inline const QString SQL_Painel =
    "SELECT "
    "NVL(NVL(SUM(DECODE(P.SITUACAO,'F',DECODE(NF.FORMA_EMISSAO,1,DECODE(N.DATA_"
    "SAIDA,:DATA_FATURAMENTO,1)))),0),0) QTD_FATURADA,\n"
    "  "
    "NVL(SUM(DECODE(NF.SITUACAO,'A',DECODE(NF.FORMA_EMISSAO,1,DECODE(N.DATA_"
    "SAIDA,:DATA_FATURAMENTO,1)))),0) QTD_AUTORIZADA,\n"
    "  "
    "NVL(SUM(DECODE(NF.SITUACAO,'D',DECODE(NF.FORMA_EMISSAO,1,DECODE(N.DATA_"
    "SAIDA,:DATA_FATURAMENTO,1)))),0) QTD_DIGITACAO,\n"
    "  "
    "NVL(SUM(DECODE(NF.SITUACAO,'P',DECODE(NF.FORMA_EMISSAO,1,DECODE(N.DATA_"
    "SAIDA,:DATA_FATURAMENTO,1)))),0) QTD_PROCESSAMENTO,\n"
    "  NVL(SUM(CASE WHEN NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO IN (2,3,4,5) "
    "AND N.DATA_SAIDA = :DATA_FATURAMENTO THEN 1 END),0) QTD_CONTINGENCIA,\n"
    "  (SELECT COUNT(*) FROM KOVRA_MAT.NOTA_SAIDA NA, KOVRA_NFE.NOTA_FISCAL NFA\n"
    "    WHERE NFA.ID_NOTA_FISCAL = NA.ID_NOTA_FISCAL AND NFA.SITUACAO = 'P' AND NFA.FORMA_EMISSAO IN (2,3,4,5)\n"
    "      AND NA.DATA_SAIDA < :DATA_FATURAMENTO AND NA.ORIGEM = 'A' AND NA.CODIGO_EMPRESA = :CODIGO_EMPRESA)"
    " QTD_ANTERIORES,\n"
    "  "
    "NVL(SUM(DECODE(NF.SITUACAO,'G',DECODE(NF.FORMA_EMISSAO,1,DECODE(N.DATA_"
    "SAIDA,:DATA_FATURAMENTO,1)))),0) QTD_DENEGADA,\n"
    "  "
    "NVL(SUM(DECODE(NF.SITUACAO,'C',DECODE(N.DATA_SAIDA,:DATA_FATURAMENTO,1))),"
    "0) QTD_CANCELADA,\n"
    "  USER USUARIO_CONECTADO\n"
    "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_NFE.NOTA_FISCAL NF, KOVRA_VEN.PEDIDO "
    "P\n"
    "WHERE NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND P.SEQUENCIAL_PEDIDO(+) = "
    "N.SEQUENCIAL_PEDIDO\n"
    "  AND N.ORIGEM = 'A' AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.DATA_SAIDA = :DATA_FATURAMENTO";

// SQL_AgregadoPedidos compares the date with its time, so it gets :DATA_FINAL + 1: a load list of
// the last day at 15:00 would otherwise have no totals and vanish in the join. The bound also lets
// in one stamped at the next midnight, which the TRUNC condition below keeps out of the rows. No
// condition on masters is passed, so load lists already invoiced are counted too.
inline QString SQL_MDFe() {
  // The carrier is joined without (+), so a load list without one is not listed, while the
  // manifest is outer joined so that those still without it appear. All notes must be printed: 3
  // of 4 leaves the load list out. The six flags are told apart by NUMERO_MDFE first: a manifest
  // that has no number yet comes under :sem_mdfe whatever its situation. Situation 'P' is searched
  // together with 'D' and, having no text of its own in the DECODE, also reads 'Aberto'.
  return "SELECT 0 SELECAO, ROM.SEQUENCIAL_ROMANEIO, TRUNC(ROM.DATA) DATA, "
         "ROM.OBSERVACOES, ROM.SEQUENCIAL_TRANSPORTADORA,\n"
         "  T.RAZAO_SOCIAL, NVL(T.GERAR_CONHECIMENTO_TRANSPORTE,0) GERAR_CONHECIMENTO_TRANSPORTE,\n"
         "  ROM.PLACA_VEICULO, V.ID_MDFE, V.SITUACAO_MDFE,\n"
         "  DECODE(V.ID_MDFE, NULL, NULL, "
         "DECODE(V.SITUACAO_MDFE,'D','Aberto','A','Emitido','G','Denegado','C',"
         "'Cancelado',\n"
         "         'E','Encerrado','Aberto')) SITUACAO_DESCRICAO,\n"
         "  '58' MODELO, 'MDF' ESPECIE, V.NUMERO_MDFE, V.SERIE,\n"
         "  DECODE(V.FORMA_EMISSAO, NULL, NULL, 1, 'Normal', 'Contingência') "
         "DESC_FORMA_EMISSAO,\n"
         "  V.DATA_EMISSAO, EMP.RAZAO_SOCIAL EMITENTE, V.VALOR_TOTAL, "
         "V.PESO_TOTAL\n"
         "FROM KOVRA_VEN.ROMANEIO ROM, KOVRA_VEN.TRANSPORTADORA T, "
         "KOVRA_FIS.V_MDFE V, KOVRA_FIS.EMPRESA EMP,\n" +
         SQL_AgregadoPedidos(":DATA_INICIAL", ":DATA_FINAL + 1") +
         "\nWHERE T.SEQUENCIAL_TRANSPORTADORA = ROM.SEQUENCIAL_TRANSPORTADORA\n"
         "  AND V.SEQUENCIAL_ROMANEIO(+) = ROM.SEQUENCIAL_ROMANEIO\n"
         "  AND EMP.CODIGO_EMPRESA = ROM.CODIGO_EMPRESA\n"
         "  AND PE.SEQUENCIAL_ROMANEIO = ROM.SEQUENCIAL_ROMANEIO AND "
         "PE.NOTAS_IMPRESSAS >= PE.NOTAS_FISCAIS\n"
         "  AND TRUNC(ROM.DATA) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
         "  AND ROM.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, "
         "ROM.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
         "  AND ((:sem_mdfe = 1 AND V.NUMERO_MDFE IS NULL)\n"
         "    OR (:aberto = 1 AND NVL(V.SITUACAO_MDFE,'D') IN ('D','P') AND "
         "V.NUMERO_MDFE IS NOT NULL)\n"
         "    OR (:emitido = 1 AND V.SITUACAO_MDFE = 'A' AND V.NUMERO_MDFE IS "
         "NOT NULL)\n"
         "    OR (:denegado = 1 AND V.SITUACAO_MDFE = 'G' AND V.NUMERO_MDFE IS "
         "NOT NULL)\n"
         "    OR (:cancelado = 1 AND V.SITUACAO_MDFE = 'C' AND V.NUMERO_MDFE "
         "IS NOT NULL)\n"
         "    OR (:encerrado = 1 AND V.SITUACAO_MDFE = 'E' AND V.NUMERO_MDFE "
         "IS NOT NULL))\n"
         "ORDER BY ROM.SEQUENCIAL_ROMANEIO";
}

// The situations wanted are read from the CARACTER column of list 0, so they must be written there
// before opening; with none, no note comes back. b_ordem_entregaClick uses list 0 for note
// numbers, so letters written earlier cannot be counted on after it. Client, order and category
// are outer joined, which keeps a note that has no order. Notes without an access key are left
// out. NOME_AGENTE comes back null from here; only the agent's code is read.
inline const QString SQL_ConsultaNFe =
    "SELECT 0 SELECAO_EDOC, DECODE(N.ORIGEM,'M','Avulsa','Faturamento') "
    "DESC_ORIGEM, N.SEQUENCIAL_ROMANEIO,\n"
    "  NF.MODELO, 'NF-e' ESPECIE, N.SERIE, N.NOTA_SAIDA, N.SITUACAO "
    "SITUACAO_NOTA,\n"
    "  "
    "DECODE(N.SITUACAO,'I','Autorizada','C','Cancelada','R','Denegada',N."
    "SITUACAO) DESC_SITUACAO,\n"
    "  DECODE(NF.FORMA_EMISSAO,1,'Normal','Contingência') DESC_FORMA_EMISSAO, "
    "CP.DESCRICAO CATEGORIA,\n"
    "  N.CODIGO_CLIENTE, C.RAZAO_SOCIAL, N.DATA_EMISSAO, N.DATA_SAIDA, "
    "N.VALOR_TOTAL,\n"
    "  P.CODIGO_REPRESENTANTE CODIGO_AGENTE, NULL NOME_AGENTE,\n"
    "  N.USUARIO_CRIACAO||' '||TO_CHAR(N.DATA_CRIACAO,'DD/MM/YYYY HH24:MI') "
    "CRIACAO,\n"
    "  N.SEQUENCIAL_NOTA_SAIDA, NF.ID_NOTA_FISCAL\n"
    "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_NFE.NOTA_FISCAL NF, KOVRA_FIN.CLIENTE "
    "C, KOVRA_VEN.PEDIDO P,\n"
    "     KOVRA_VEN.CATEGORIA_PEDIDO CP\n"
    "WHERE NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND C.CODIGO_CLIENTE(+) = "
    "N.CODIGO_CLIENTE\n"
    "  AND P.SEQUENCIAL_PEDIDO(+) = N.SEQUENCIAL_PEDIDO\n"
    "  AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  AND N.CODIGO_EMPRESA = :EMPRESA AND N.DATA_EMISSAO BETWEEN "
    ":DATA_INICIAL AND :DATA_FINAL\n"
    "  AND NF.CHAVE_ACESSO IS NOT NULL\n"
    "  AND N.SITUACAO IN (SELECT CARACTER FROM KOVRA.CLAUSULA_IN WHERE CHAVE = "
    "0)\n"
    "ORDER BY N.DATA_EMISSAO DESC, N.NOTA_SAIDA DESC";

// Orders already expedited that no load list holds yet. The FILTRO_ADICIONADOS mark is a plain
// comment to the database; since it stands inside the WHERE, a condition put in its place must
// begin with AND.
inline const QString SQL_PedidosExpedidos =
    "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_CLIENTE, "
    "C.RAZAO_SOCIAL, P.DATA_EMISSAO\n"
    "FROM KOVRA_VEN.PEDIDO P, KOVRA_FIN.CLIENTE C\n"
    "WHERE C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE AND P.SEQUENCIAL_ROMANEIO IS "
    "NULL AND P.EXPEDIDO = 1\n"
    "  AND P.SITUACAO = 'A' AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "  /*FILTRO_ADICIONADOS*/\n"
    "ORDER BY P.SEQUENCIAL_PEDIDO";

// The stored net weight wins; without it, gross less tare is used. A null net with gross 15000 and
// tare 6000 gives 9000, and with all three null it gives 0. An unknown weighing gives no row,
// which is not the same as a weight of 0.
inline const QString SQL_Pesagem =
    "SELECT ID_PESAGEM, NVL(PESO_LIQUIDO, NVL(PESO_BRUTO,0) - NVL(TARA,0)) "
    "PESO_LIQUIDO_PESAGEM, PESO_BRUTO, DATA_CRIACAO\n"
    "FROM KOVRA_PEC.PESAGEM WHERE ID_PESAGEM = :ID_PESAGEM";

// Everything weighed together: the weighing's load lists, their children, and
// the pallets' tare.
inline const QString SQL_PesoRomaneios =
    "SELECT NVL(SUM(NVL(IP.QUANTIDADE_PESO_BRUTO, "
    "NVL(IP.QUANTIDADE_PESO,0))),0)\n"
    "       + KOVRA_VEN.TARA_PALLET_PESAGEM(:ID_PESAGEM) PESO_TOTAL_EXPEDIDO\n"
    "FROM KOVRA_VEN.ROMANEIO R, KOVRA_VEN.PEDIDO P, KOVRA_VEN.ITEM_PEDIDO IP\n"
    "WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND "
    "IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "  AND P.SITUACAO <> 'C'\n"
    "  AND (R.ID_PESAGEM = :ID_PESAGEM OR R.SEQUENCIAL_ROMANEIO_MESTRE IN\n"
    "       (SELECT M.SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO M WHERE "
    "M.ID_PESAGEM = :ID_PESAGEM))";

// The limits come from the fleet type of the vehicle on the weighing, not of the one on the load
// list. Both must be above zero: a type with a maximum of 30000 and a minimum of 0 gives no row,
// so a caller gets the pair or nothing and must handle an empty result.
inline const QString SQL_PesoTipoFrota =
    "SELECT TF.PESO_MAXIMO_FROTA_BALANCAO, TF.PESO_MINIMO_FROTA_BALANCAO\n"
    "FROM KOVRA_PEC.PESAGEM PS, KOVRA_FRO.EQUIPAMENTO E, KOVRA_FRO.TIPO_FROTA "
    "TF\n"
    "WHERE PS.ID_PESAGEM = :ID_PESAGEM AND E.CODIGO_EQUIPAMENTO = "
    "PS.CODIGO_VEICULO\n"
    "  AND TF.ID_TIPO_FROTA = E.ID_TIPO_FROTA\n"
    "  AND TF.PESO_MAXIMO_FROTA_BALANCAO > 0 AND TF.PESO_MINIMO_FROTA_BALANCAO "
    "> 0";

// Gives the children whose master is in list 14, not the masters themselves. The masters' numbers
// must be in that list before opening. A load list without a master never matches, as null is in
// no list.
inline const QString SQL_RomaneioMestre =
    "SELECT SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO R WHERE "
    "R.SEQUENCIAL_ROMANEIO_MESTRE IN "
    "(SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 14)";
