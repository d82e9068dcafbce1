/*
 * Lists the sales orders a user may see and starts the work on them. One large select carries
 * marker comments; a search restores the untouched text, replaces markers with the chosen
 * conditions, binds the parameters and opens the table. The opening then loads the items of the
 * listed orders and sets the buttons for the current row. Editing and load-list building end in a
 * repeated search that returns to the same order. Key list 2 in the database is shared by item
 * loading, printing and load-list building, so each of them clears it before filling it.
 */
#include "U_DigitacaoPedido.h"

#include "Biblioteca.h"
#include "C_PesquisaGlobal5.h"
#include "OwnTransaction.h"
#include "U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "U_DigitacaoPedidoCancelamento.h"
#include "U_DigitacaoPedidoConsultaSaldo.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_DigitacaoPedidoMover.h"
#include "U_DigitacaoPedidoParametroRelatorio.h"
#include "U_EditorPedidoExpedicao.h"
#include "U_KOVRA.h"
#include "U_Login_Confirmacao.h"
#include "U_SEFAZ.h"
#include "U_Utils.h"
#include "ModuleExport.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

#include <QFontMetrics>

#include <memory>

TF_DigitacaoPedido *F_DigitacaoPedido = nullptr;

namespace {

// The order's own columns both branches read (FECHADO and REENTREGA come without nulls).
const char *const ColunasPedido[] = {
    "SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "CODIGO_EMPRESA", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE",
    "SEQUENCIAL_CATEGORIA_PEDIDO", "SEQUENCIAL_TABELA_PRECO", "CODIGO_CONDICAO_PAGAMENTO", "ID_ESPECIE_COBRANCA",
    "SEQUENCIAL_REGIAO_VENDA", "ID_EQUIPE_VENDA", "DATA_EMISSAO", "DATA_ENTREGA", "DATA_FATURAMENTO", "SITUACAO",
    "SEQUENCIAL_ROMANEIO", "ORDEM_CARREGAMENTO", "CODIGO_MODALIDADE_FRETE", "TIPO_FRETE", "USUARIO_DIGITACAO",
    "USUARIO_CRIACAO", "DATA_CRIACAO", "USUARIO_ALTERACAO", "DATA_ALTERACAO", "USUARIO_CANCELAMENTO",
    "DATA_CANCELAMENTO", "SEQUENCIAL_MOTIVO_CANCELAMENTO", "CODIGO_EMPRESA_MOVIDO", "SITUACAO_MOVIDO",
    "SITUACAO_SINTEGRA", "SITUACAO_SEFAZ_REMESSA", "SITUACAO_PRODUCAO", "CARTAO_SITUACAO", "ID_LINK",
    "ORDER_NUMBER_LINK", "DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO", "DESCONTO_ESPECIAL", "DESCONTO_BOLETO",
    "ID_CONTRATO", "PEDIDO_PLATAFORMA", "QUANTIDADE_PREVISTA", "SEQUENCIAL_PEDIDO_ORIGEM", "NOTA_DEVOLUCAO",
    "ORIGEM", "PEDIDO_CLIENTE", "CODIGO_CLIENTE_REMESSA", "OBSERVACAO_NOTA", "USUARIO_INCLUSAO_ROMANEIO",
    "DATA_INCLUSAO_ROMANEIO", "IMPRESSO", "VALOR_FRETE", "EXPEDIDO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
    "DESCONTO_DUPLICATA", "FORMA_PEDIDO", "MERCADO", "SEQUENCIAL_LOCAL_ENTREGA", "ID_SECAO_COMERCIAL",
    "SEQUENCIAL_PORTO", "CONDICAO_DESCONTO_VALOR", "CONDICAO_DESCONTO_ACRESCER", "DATA_EMBARQUE",
    "NUMERO_RESERVADO_NOTA", "SERIE_RESERVADO_NOTA", "OBS_CONT", "DISTRIBUICAO_REDE", "DISTRIBUIR_PEDIDO_FILHO",
    "COBRAR_FRETE_VENDA", "DATA_CHEGADA", "COMISSAO", "SEQUENCIAL_COTA", "SEQUENCIAL_REDESPACHO",
    "PREFERENCIA_FATURAMENTO", "CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_REMESSA", "SEQUENCIAL_SETOR_VENDA"};

// One branch of the innermost select: the orders of a region (no team) or of a team.
QString Ramo(bool equipe) {
  // Both branches must deliver the same columns in the same order for UNION ALL, which is why the
  // region branch fills the two team columns with typed nulls. No order can come from both: one
  // branch asks for ID_EQUIPE_VENDA to be null, the other joins on it.
  QStringList colunas;
  for (const char *c : ColunasPedido) colunas << QString("PEDIDO.") + c;
  // The user's rights are part of the select. A team member sees the whole team's orders with
  // VISUALIZA_PEDIDO_EQUIPE at 1, otherwise just the ones that member typed. For region orders the
  // user needs VISUALIZAR_PEDIDOS or a REGIAO_USUARIO row for the region;
  // VISUALIZA_PEDIDOS_USUARIO then narrows the list to orders typed by the user or belonging to a
  // representative who is the same entity as the employee.
  const QString visibilidade =
      equipe ? "   AND (NVL(EVU.VISUALIZA_PEDIDO_EQUIPE, 0) = 1 OR PEDIDO.USUARIO_DIGITACAO = USER)\n"
             : "   AND PEDIDO.ID_EQUIPE_VENDA IS NULL\n"
               "   AND (NVL(F.VISUALIZAR_PEDIDOS, 0) = 1 OR EXISTS (SELECT 1 FROM KOVRA_FIN.REGIAO_USUARIO RU\n"
               "         WHERE RU.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = USER))\n"
               "   AND (NVL(F.VISUALIZA_PEDIDOS_USUARIO, 0) = 0 OR PEDIDO.USUARIO_DIGITACAO = USER\n"
               "        OR F.ID_ENTIDADE = R.ID_ENTIDADE)\n";
  // The FILTRO comments at the end are anchors for conditions on the aliases PEDIDO and ROMANEIO;
  // one that is not replaced stays an SQL comment and filters nothing. Customer, price table and
  // the other inner joins must find a row or the order is not listed, while load list, notes and
  // company parameters may be missing. The price-release function is called only with the release
  // filter on and a user who may release prices; otherwise the column is 0.
  return "SELECT /*PRG# 0263*/ " + colunas.join(", ") +
         ",\n NVL(PEDIDO.FECHADO, 0) FECHADO, NVL(PEDIDO.REENTREGA, 0) REENTREGA,\n" +
         (equipe ? " EV.CODIGO_EQUIPE_VENDA, EV.DESCRICAO DESCRICAO_EQUIPE_VENDA,\n"
                 : " CAST(NULL AS NUMERIC) CODIGO_EQUIPE_VENDA, CAST(NULL AS VARCHAR(60)) DESCRICAO_EQUIPE_VENDA,\n") +
         " NVL(R.NOME_FANTASIA, R.RAZAO_SOCIAL) NOME_FANTASIA_REPRESENTANTE, ER.CODIGO_ENTIDADE"
         " CODIGO_ENTIDADE_REPRESENTANTE, R.ID_ENTIDADE ID_ENTIDADE_REPRESENTANTE,\n"
         " C.CGC CGC_CLIENTE, C.CEP CLIENTE_CEP, C.CIDADE CLIENTE_CIDADE, C.UF CLIENTE_UF,"
         " C.TIPO_PESSOA TIPO_PESSOA_CLIENTE, NVL(C.NOME_FANTAZIA, C.RAZAO_SOCIAL) NOME_FANTASIA_CLIENTE,\n"
         " EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, C.ID_ENTIDADE ID_ENTIDADE_CLIENTE,\n"
         " TP.DESCRICAO DESCRICAO_TABELA, TP.CODIGO_INDICE, I.DESCRICAO DESCRICAO_INDICE,"
         " TP.TIPO_QTDE_NEGOCIADA, NVL(TP.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA,"
         " TP.NUMERO_TABELA, TP.TIPO_PRECO, ROMANEIO.NUMERO_LACRE,\n"
         " CPG.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CATEGORIA,"
         " DECODE(NVL(CP.NECESSITA_APROVACAO, 0), 1, 'S', 'N') CATG_NECESSITA_APROVACAO,\n"
         " SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"
         " ESP.TIPO TIPO_ESPECIE_COBRANCA, NVL(ESP.VALIDA_MINIMO_PARCELAS, 0) VALIDA_MINIMO_PARCELAS,"
         " ESP.VALOR_MINIMO_PARCELA,\n"
         " RV.NOME REGIAO_VENDA, CFG.CODIGO_PAIS_EMPRESA, CFG.CALCULO_FATURAMENTO, ROMANEIO.EXPEDIDO ROM_EXPEDIDO,\n"
         " NVL(PAR.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,"
         " NVL(PAR.MODELO_IMPRESSAO_PEDIDO, 'A') MODELO_IMPRESSAO_PEDIDO,\n"
         " NF.SEQUENCIAL_NOTA_SAIDA NF, NF.NOTA_SAIDA NR_NF, NF.ESPECIE, NF.SERIE, NF.SITUACAO SITUACAO_NOTA,"
         " NF.ID_NOTA_FISCAL, NVL(MDN.CODIGO, MDC.CODIGO) MODELO_NF,\n"
         " NE.NOTA_ENTRADA NOTA_ENTRADA_DEV, NE.SERIE SERIE_ENTRADA_DEV, F.PERMITE_LIBERAR_PRECO_VENDA,\n"
         " CASE WHEN NE.SEQUENCIAL_NOTA_ENTRADA IS NULL THEN NULL ELSE 'Nota: ' || TO_CHAR(NE.NOTA_ENTRADA) || ' Série: '"
         " || NE.SERIE END DESC_ENTRADA_DEV, NE.NOTA_ENTRADA NRO_NOTA_DEV,\n"
         " (SELECT SC.DESCRICAO FROM KOVRA_VEN.SECAO_COMERCIAL SC WHERE SC.ID_SECAO_COMERCIAL = PEDIDO.ID_SECAO_COMERCIAL)"
         " DESCRICAO_SECAO_COMERCIAL,\n"
         " NVL(IT.VALOR_TOTAL, 0) VALOR_TOTAL, NVL(IT.PESO, 0) PESO, NVL(IT.QUANTIA_ITENS, 0) QUANTIA_ITENS,"
         " NVL(IT.COUNT_EXPEDIDO, 0) COUNT_EXPEDIDO, NVL(IT.QUANTIDADE_PESO, 0) QUANTIDADE_PESO,"
         " NVL(IT.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO, NVL(IT.MODO_EMBARQUE, 0) MODO_EMBARQUE,"
         " NVL(IT.QUANTIDADE_MIX, 0) QUANTIDADE_MIX,\n"
         " (SELECT COUNT(*) FROM KOVRA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)"
         " NOTA_SAIDA,\n"
         " (SELECT PO.DESCRICAO FROM KOVRA_VEN.PORTO PO WHERE PO.SEQUENCIAL_PORTO = PEDIDO.SEQUENCIAL_PORTO)"
         " DESCRICAO_PORTO,\n"
         " NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM KOVRA_FIN.ESPECIE_COBRANCA_REPRES ECR\n"
         "       WHERE ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE"
         " AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,\n"
         " (SELECT COUNT(*) FROM KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE ECC"
         " WHERE ECC.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE) ESPCOB_CLIENTE,\n"
         " CASE WHEN NVL(PEDIDO.PEDIDO_PLATAFORMA, 0) = 1 AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_DISTRIBUICAO_PEDIDO D\n"
         "       WHERE D.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) THEN 1 ELSE 0 END V_PEDIDO_PLATAFORMA,\n"
         " CASE WHEN EXISTS (SELECT 1 FROM KOVRA_VEN.BOLETIM_PEDIDO_REFATURADO B"
         " WHERE B.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) THEN 1 ELSE 0 END PEDIDO_REFATURADO,\n"
         " CASE WHEN :SOMENTE_AGUARDANDO_LIBERACAO = 1 AND NVL(F.PERMITE_LIBERAR_PRECO_VENDA, 0) <> 0 THEN\n"
         "   KOVRA_VEN.PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO(PEDIDO.SEQUENCIAL_PEDIDO,"
         " PEDIDO.SEQUENCIAL_TABELA_PRECO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,"
         " PEDIDO.CODIGO_CONDICAO_PAGAMENTO, PEDIDO.DATA_EMISSAO, PEDIDO.SEQUENCIAL_REGIAO_VENDA,"
         " PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.ID_ESPECIE_COBRANCA, NULL, PEDIDO.QUANTIDADE_PREVISTA)\n"
         "   ELSE 0 END QTDE_AGUARDANDO_LIBERACAO\n"
         "  FROM KOVRA_VEN.PEDIDO PEDIDO\n" +
         // a team's orders: the team and the clerk's place in it first, so that the other
         // orders of the month are dropped before the lookups
         (equipe ? "  JOIN KOVRA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA\n"
                   "  JOIN KOVRA_VEN.EQUIPE_VENDA_USUARIO EVU ON EVU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA"
                   " AND EVU.USERNAME = USER\n"
                 : "") +
         "  JOIN KOVRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"
         "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE\n"
         "  JOIN KOVRA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO\n"
         "  JOIN KOVRA_VEN.CONDICAO_PAGAMENTO CPG ON CPG.CODIGO_CONDICAO_PAGAMENTO = PEDIDO.CODIGO_CONDICAO_PAGAMENTO\n"
         "  JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "  JOIN KOVRA_FIN.SITUACAO_CLIENTE SC ON SC.ID_SITUACAO_CLIENTE = C.ID_SITUACAO_CLIENTE\n"
         "  JOIN KOVRA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA\n"
         "  JOIN KOVRA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE\n"
         "  JOIN KOVRA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE\n"
         "  JOIN KOVRA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA\n"
         "  JOIN KOVRA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA\n"
         "  CROSS JOIN KOVRA.CONFIG_KOVRA CFG\n"
         "  JOIN KOVRA_RH.FUNCIONARIO F ON F.USERNAME = USER\n"
         "  LEFT JOIN KOVRA_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO\n"
         "  LEFT JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = TP.CODIGO_INDICE\n"
         "  LEFT JOIN KOVRA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = PEDIDO.NOTA_DEVOLUCAO\n"
         "  LEFT JOIN KOVRA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA\n"
         // the order's latest outbound note
         "  LEFT JOIN KOVRA_MAT.NOTA_SAIDA NF ON NF.SEQUENCIAL_NOTA_SAIDA = (SELECT MAX(N2.SEQUENCIAL_NOTA_SAIDA)\n"
         "       FROM KOVRA_MAT.NOTA_SAIDA N2 WHERE N2.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)\n"
         "  LEFT JOIN KOVRA_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
         "  LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD MDN ON MDN.ID_MODELO_DOCUMENTO_EFD = NFE.ID_MODELO_DOCUMENTO_EFD\n"
         "  LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD MDC ON MDC.ID_MODELO_DOCUMENTO_EFD = CP.ID_MODELO_DOCUMENTO_EFD\n"
         // the listed order's own items, summed once for it
         "  LEFT JOIN TABLE(KOVRA_VEN.PKG_ITEM_PEDIDO.TOTAIS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA)) IT"
         " ON IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO\n"
         " WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0 AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
         "   AND (:CONSULTA = 1 OR NOT EXISTS (SELECT 1 FROM KOVRA_VEN.CONTAINER CT"
         " WHERE CT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO))\n" +
         visibilidade +
         "   /*FILTRO_DATA*/\n"
         "   /*FILTRO_PEDIDO*/\n"
         "   /*FILTRO_ROMANEIO*/\n";
}

// A mix order: a price table negotiated by pieces that varies the unit sold.
const char *const PedidoMix = "CASE WHEN M.TIPO_QTDE_NEGOCIADA = 'P' AND M.VARIACAO_UNIDADE_VENDIDA = 1 THEN 1 ELSE 0 END";

// SITUACAO_PED takes the first CASE that fits, so the order of the tests is part of the rule. An
// approved order that was reopened (FECHADO 0) reads "Incompleto" before the approved cases are
// reached. With a minimum of 500 and a total of 300, a closed order in state E reads "Pendente" if
// automatic cutting is on; without it, it reads "Incompleto" unless ESPCOB_CLIENTE is 1. An
// approved order with 5 items reads "Expedido" when COUNT_EXPEDIDO is 5, and "Em Expedição" when
// some quantity or weight has left but the count is lower.
QString ColunasExibicao() {
  const QString mix = PedidoMix;
  // CONDICAO_PEDIDO is independent of SITUACAO_PED: being on a load list is enough for "EXPEDIDO",
  // and one outbound note, cancelled or not, for "FATURADO". The minimum instalment swaps its
  // separators through '#' so that the second replacement does not undo the first: 1,234.50
  // becomes 1#234.50, then 1#234,50, then 1.234,50.
  return " " + mix + " PEDIDO_MIX,\n"
         " NVL(M.QUANTIDADE_PREVISTA, 0) - M.QUANTIDADE_MIX RESTANTE_MIX_PRODUTO,\n"
         " CASE WHEN M.FECHADO = 1 AND M.SITUACAO = 'E' AND M.QUANTIA_ITENS > 0\n"
         "           AND (" + mix + " = 0 OR (" + mix + " = 1 AND M.FECHADO = 1))\n"
         "           AND (M.VALOR_TOTAL >= M.PEDIDO_MINIMO OR M.CORTE_AUTOMATICO_PEDIDO = 1) THEN 'Pendente'\n"
         "      WHEN M.SITUACAO NOT IN ('C', 'F', 'R') AND (M.FECHADO = 0 OR M.QUANTIA_ITENS = 0\n"
         "           OR (M.ESPCOB_CLIENTE <> 1 AND M.VALOR_TOTAL < M.PEDIDO_MINIMO AND M.CORTE_AUTOMATICO_PEDIDO = 0)\n"
         "           OR M.SITUACAO_SINTEGRA = 'N') THEN 'Incompleto'\n"
         "      WHEN M.SITUACAO = 'A' AND M.QUANTIA_ITENS = M.COUNT_EXPEDIDO THEN 'Expedido'\n"
         "      WHEN M.SITUACAO = 'A' AND (M.QUANTIDADE_EXPEDIDO <> 0 OR M.QUANTIDADE_PESO <> 0) THEN 'Em Expedição'\n"
         "      WHEN M.SITUACAO = 'A' THEN 'Aprovado'\n"
         "      WHEN M.SITUACAO = 'C' THEN 'Cancelado'\n"
         "      WHEN M.SITUACAO = 'F' THEN 'Faturado'\n"
         "      WHEN M.SITUACAO = 'R' THEN 'Reprovado' END SITUACAO_PED,\n"
         " CASE WHEN M.SITUACAO = 'C' THEN 'CA' WHEN M.QUANTIA_ITENS > 0 AND M.VALOR_TOTAL >= M.PEDIDO_MINIMO THEN 'C'"
         " ELSE 'E' END SITUACAO_PEDIDO,\n"
         " CASE WHEN M.SITUACAO = 'C' THEN 'CANCELADO'\n"
         "      WHEN M.NOTA_SAIDA > 0 OR M.V_PEDIDO_PLATAFORMA = 1 OR (M.DESCONTO_ESPECIAL = 100 AND M.SITUACAO = 'F')"
         " THEN 'FATURADO'\n"
         "      WHEN M.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO' ELSE 'EXPEDIDO' END CONDICAO_PEDIDO,\n"
         " DECODE(M.SITUACAO_SINTEGRA, 'N', 'Não foi possível consultar...', 'H', 'HABILITADO',"
         " 'B', 'NÃO HABILITADO - VENDA BLOQUEADA!', 'F', 'HABILITADO PELO USUÁRIO') DESCRICAO_SITUACAO_SINTEGRA,\n"
         " DECODE(M.SITUACAO_SEFAZ_REMESSA, 'N', 'Não foi possível consultar...', 'H', 'HABILITADO',"
         " 'B', 'NÃO HABILITADO - VENDA BLOQUEADA!', 'F', 'HABILITADO PELO USUÁRIO') DESCR_SITUACAO_SEFAZ_REMESSA,\n"
         " DECODE(M.SITUACAO_PRODUCAO, 'PL', 'Planejamento', 'PR', 'Produzindo', 'FI', 'Finalizado', 'Estoque')"
         " DESCRICAO_SITUACAO_PRODUCAO,\n"
         " DECODE(M.CARTAO_SITUACAO, 'P', 'Aguardando Aprovação Financeira', 'A', 'Financeiro Aprovado',"
         " 'R', 'Financeiro Reprovado', 'C', 'Aprovação Cancelado') DESCRICAO_CARTAO_SITUACAO,\n"
         " CASE WHEN M.VALIDA_MINIMO_PARCELAS = 1 THEN TRIM(REPLACE(REPLACE(REPLACE(TO_CHAR(M.VALOR_MINIMO_PARCELA,"
         " '999G999G990D00'), ',', '#'), '.', ','), '#', '.')) ELSE 'Não há' END DESCR_VALOR_MIN_PARCELA,\n"
         " CASE WHEN M.ID_NOTA_FISCAL IS NULL THEN NULL ELSE DECODE(M.SITUACAO_NOTA, 'G', 'Gerada', 'I', 'Autorizada',"
         " 'C', 'Cancelada', 'R', 'Denegada', 'Divergente') END SITUACAO_NF,\n"
         " SUBSTR(KOVRA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(M.CODIGO_CLIENTE, :CODIGO_EMPRESA), 1, 60) NOME_CLIENTE,\n"
         " (SELECT E.NOME FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"
         " WHERE C.CODIGO_CLIENTE = M.CODIGO_CLIENTE_REMESSA) RAZAO_CLIENTE_REMESSA,\n"
         " CASE WHEN M.CODIGO_PAIS_EMPRESA = 5860 THEN M.DESCRICAO_TABELA || ' - ' || M.DESCRICAO_INDICE"
         " ELSE M.DESCRICAO_TABELA END DESCRICAO_TABELA_PRECO,\n"
         " NVL(M.DESCONTO_PROMOCIONAL, 0) + NVL(M.DESCONTO_CONCEDIDO, 0) + NVL(M.DESCONTO_ESPECIAL, 0)"
         " + NVL(M.DESCONTO_BOLETO, 0) TOTAL_DESCONTOS,\n"
         " M.SEQUENCIAL_CATEGORIA_PEDIDO || ' - ' || M.DESCRICAO_CATEGORIA DESCRICAO_CATEGORIA_GRID,\n"
         " CASE WHEN M.NOTA_ENTRADA_DEV IS NULL THEN NULL ELSE 'Nota: ' || M.NOTA_ENTRADA_DEV || ' Série: '"
         " || M.SERIE_ENTRADA_DEV END DESC_ENTRADA_DEV,\n"
         " CASE WHEN M.TIPO_PESSOA_CLIENTE = 'F' THEN 'Física' ELSE 'Jurídica' END TIPO_PESSOA,\n"
         " TO_CHAR(NVL(M.DATA_CRIACAO, M.DATA_EMISSAO), 'DD/MM/YYYY HH24:mi:ss') DATA_CRIACAO_TRATADA";
}

// "Equipe de Venda" takes the digits of the text ("E12" is team 12).
QString SoDigitos(const QString &texto) {
  // Keeps the ASCII digits alone and drops signs, blanks and letters; a text without digits gives
  // an empty result.
  QString d;
  for (QChar c : texto)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

bool EhNumero(const QString &texto) {
  bool ok = false;
  texto.toDouble(&ok);
  return ok;
}

// The values are the item positions of ComboCampo and also index the column table in
// B_LocalizaClick, so the three must change together.
enum TCampoPesquisa { cpNumeroPedido, cpCategoria, cpRomaneio, cpCliente, cpCnpj, cpEquipe, cpRegiao };

}  // namespace

// The layers build on each other: the branches give the order rows, ColunasExibicao derives status
// and texts from them as M, and the outer level filters the result as V. A condition on a derived
// column such as SITUACAO_PED therefore belongs in an outer marker, because the name does not
// exist inside the branches. The OVER () totals are taken after the WHERE and repeat on each row,
// so any row can supply them.
QString SQLMainTableDigitacaoPedido() {
  return "SELECT /*PRG# 0263*/ V.*, 0 SELECIONA, 1 QTD_PEDIDOS, V.VALOR_TOTAL VALOR_TOTAL_GRID,\n"
         " SUM(V.VALOR_TOTAL) OVER () VALOR_TOTAL_GERAL, SUM(V.PESO) OVER () TOTAL_PESO,"
         " COUNT(*) OVER () TOTAL_PEDIDO,\n"
         " CAST(:DATA AS DATE) DATA, CAST(:DATA_FINAL AS DATE) DATA_FINAL, CAST(:REGIAO_VENDA AS NUMBER) RE,"
         " CAST(:CODIGO_EQUIPE_VENDA AS NUMBER) EV\n"
         " FROM (SELECT M.*,\n" +
         ColunasExibicao() + "\n FROM (\n" + Ramo(false) + " UNION ALL\n" + Ramo(true) +
         " ) M) V\n"
         " WHERE ((:SOMENTE_AGUARDANDO_LIBERACAO = 1 AND V.QTDE_AGUARDANDO_LIBERACAO > 0)"
         " OR :SOMENTE_AGUARDANDO_LIBERACAO = 0)\n"
         "/*FILTRO*/\n"
         "/*FILTRO_SITUACAO*/\n"
         "/*FILTRO_PRODUCAO_ENCOMENDA*/\n"
         "/* Clausula ORDER BY */\n"
         "ORDER BY V.NUMERO_PEDIDO DESC";
}

// Reuses the branches and display columns of the list, so a single order gets its status by the
// very rules the grid shows. QString::replace changes the marker in both branches, which is needed
// because the order may be in either one.
QString SQLSituacaoPedido() {
  QString ramos = Ramo(false) + " UNION ALL\n" + Ramo(true);
  ramos.replace("/*FILTRO_PEDIDO*/", " AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  return "SELECT /*PRG# 0264*/ V.SITUACAO_PED, V.CONDICAO_PEDIDO FROM (SELECT M.*,\n" + ColunasExibicao() +
         "\n FROM (\n" + ramos + " ) M) V";
}

// The weight follows the item's progress. Ten units without an average stock weight and with a
// product weight of 2.5 show 25; once the item is expedited with a recorded weight of 24.8, that
// figure is shown. An item sold by weight shows its quantity. The marker before ORDER BY receives
// the restriction to the listed orders; unreplaced, the select would read the items of all orders.
QString SQLItemPedidoDigitacaoPedido() {
  return "SELECT /*PRG# 0263*/ IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PEDIDO, IT.SEQUENCIAL_PRODUTO,"
         " PR.CODIGO_PRODUTO, PR.DESCRICAO NOME,\n"
         " CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN 'Und' ELSE 'Peso' END TIPO_UNIDADE, IT.TIPO_UNIDADE_MEDIDA,\n"
         " IT.QUANTIDADE, IT.QUANTIDADE_ORIGINAL, NVL(IT.QUANTIDADE_CORTE, 0) QUANTIDADE_CORTE,\n"
         " CASE WHEN IT.EXPEDIDO = 1 AND NVL(IT.QUANTIDADE_PESO, 0) > 0 THEN IT.QUANTIDADE_PESO\n"
         "      WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))\n"
         "      ELSE IT.QUANTIDADE END PESO_LIQUIDO,\n"
         " IT.VALOR_UNITARIO,\n"
         " KOVRA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(IT.EXPEDIDO, IT.TIPO_UNIDADE_MEDIDA, IT.QUANTIDADE_PESO,"
         " IT.VALOR_UNITARIO, IT.QUANTIDADE_EXPEDIDO, IT.QUANTIDADE, IT.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO,"
         " PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO, CFG.CODIGO_PAIS_EMPRESA, TP.CODIGO_INDICE,"
         " CFG.MOEDA_ESTRANGEIRA1, 2) VALOR_TOTAL,\n"
         " (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PEDIDO_LOG L WHERE L.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO"
         " AND L.LIBERACAO = 1) LIBERADO,\n"
         " CASE WHEN EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO_LOTE LT"
         " WHERE LT.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO) THEN 1 ELSE 0 END TEM_ITEM_LOTE,\n"
         " NVL(PR.ROMANEIO_COMPOSICAO, 0) COMPOSICAO,\n"
         " CASE WHEN NVL(PR.ROMANEIO_COMPOSICAO, 0) = 0 AND EXISTS (SELECT 1 FROM KOVRA_VEN.COMPOSICAO CO\n"
         "     WHERE CO.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO) THEN 1 ELSE 0 END CAPOTE,\n"
         " PR.CODIGO_MATERIAL, PR.PESO_BRUTO, PR.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_PESO\n"
         "  FROM KOVRA_VEN.ITEM_PEDIDO IT\n"
         "  JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
         "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO\n"
         "  LEFT JOIN KOVRA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO\n"
         "  CROSS JOIN KOVRA.CONFIG_KOVRA CFG\n"
         " WHERE IT.SEQUENCIAL_PEDIDO IS NOT NULL\n"
         "/*FILTRO*/\n"
         " ORDER BY IT.SEQUENCIAL_PEDIDO, IT.SEQUENCIAL_ITEM_PEDIDO";
}

// The item numbers are the positions in ComboPeriodo. The custom period has no case here: it gives
// two null dates, and the caller puts the typed dates in their place.
TPeriodoPedido PeriodoPedido(int ItemPeriodo, const QDate &Hoje) {
  // Qt counts Monday as 1 and Sunday as 7. For a Wednesday the 15th this gives Monday the 13th, so
  // "Esta Semana" runs from the 13th to the 15th and "Semana Passada" from the 6th to the 12th. On
  // a Sunday it goes back six days, keeping Sunday at the end of its week.
  const QDate segunda = Hoje.addDays(1 - Hoje.dayOfWeek());
  const QDate primeiro(Hoje.year(), Hoje.month(), 1);
  switch (ItemPeriodo) {
  case 0: return {Hoje, Hoje};
  case 1: return {Hoje.addDays(-1), Hoje.addDays(-1)};
  case 2: return {segunda, Hoje};
  case 3: return {segunda.addDays(-7), segunda.addDays(-1)};
  case 4: return {primeiro, Hoje};
  // The last day of the previous month is found as the day before the first of this one, so month
  // lengths and leap years need no handling.
  case 5: return {primeiro.addMonths(-1), primeiro.addDays(-1)};
  default: return {};
  }
}

// Creates the controls, then the datasets, then the grid bound to them. The handlers of datasets,
// combos and the search box are attached at the end, so the initial values set on the way run none
// of them.
TF_DigitacaoPedido::TF_DigitacaoPedido(TComponent *AOwner) : TF_EntryGrid5(AOwner) {
  SetName("F_DigitacaoPedido");
  SetCaption("Digitação Pedido Venda");
  SetBounds(0, 0, 1240, 700);
  // "Today" comes from the database server, so a workstation with a wrong clock still searches the
  // right day. Being a replaceable function, it can also be given another date.
  Hoje = [] { return DateTimeToQDateTime(RetornaDataHoraServidor()).date(); };

  // Orders are cancelled and not deleted on this screen; the menu's delete handler is empty to
  // match.
  B_Exclui->SetVisible(false);
  B_Filtro->SetVisible(false);
  B_Pesquisa_Principal->SetCaption("Est&oque");
  B_Pesquisa_Principal->SetHint("Saldo de estoque para venda");
  B_Pesquisa_Principal->SetVisible(true);
  const auto botao = [this](const QString &nome, const QString &caption, const QString &dica) {
    return CriaBotao(this, ToolBar1, nome, caption, dica, FamiliaNova);
  };
  B_Cancela = botao("B_Cancela", "&Cancela", "Cancelar Pedido");
  B_MoverPedido = botao("B_MoverPedido", "&Mover", "Mover o pedido para outra Empresa");
  B_Carregamento = botao("B_Carregamento", "&Gerar Romaneio", "Gerar Romaneio");
  B_SalvaFiltro = botao("B_SalvaFiltro", "Salvar Filtro", "Salvar as personalizações de filtro da tela");
  B_SalvaFiltro->SetVisible(false);
  Localiza1 = CriaItemDoBotao(this, PopupMenu1, "Localiza1", "Localiza", "F5", B_Localiza);
  Estoque1 = CriaItemDoBotao(this, PopupMenu1, "Estoque1", "Estoque", {}, B_Pesquisa_Principal);

  // ---- filters
  pnTop = CreateControl<TPanel>(this, this, "pnTop");
  pnTop->SetAlign(alTop);
  pnTop->SetHeight(128);
  pnTop->SetBevelOuter(bvNone);
  const auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &caption, int x, int y, int w) {
    return CriaRotulo(this, pai, nome, caption, x, y, w);
  };
  lblEmpresa = rotulo(pnTop, "lblEmpresa", "Emp&resa", 8, 4, 80);
  ComboEmpresa = CreateControl<TDBLookupComboBox>(this, pnTop, "ComboEmpresa");
  ComboEmpresa->SetBounds(8, 20, 360, 23);
  lblPeriodo = rotulo(pnTop, "lblPeriodo", "Perío&do", 376, 4, 80);
  ComboTipoData = CreateControl<TComboBox>(this, pnTop, "ComboTipoData");
  ComboTipoData->SetStyle(csDropDownList);
  ComboTipoData->Items()->SetText("Emitidos\nFaturados");
  // The position itself is bound as TIPO_DATA: 0 compares the emission date, the other entry the
  // invoicing date.
  ComboTipoData->SetItemIndex(0);
  ComboTipoData->SetBounds(376, 20, 100, 23);
  ComboPeriodo = CreateControl<TComboBox>(this, pnTop, "ComboPeriodo");
  ComboPeriodo->SetStyle(csDropDownList);
  // PeriodoPedido switches on these positions, and position 6, the custom period, is tested by
  // number in two other methods. Reordering the entries means changing all of them.
  ComboPeriodo->Items()->SetText(
      "Hoje\nOntem\nEsta Semana\nSemana Passada\nEste Mês\nMês Passado\nPeriodo Personalizado");
  ComboPeriodo->SetItemIndex(0);
  ComboPeriodo->SetBounds(480, 20, 170, 23);
  pnData = CreateControl<TPanel>(this, pnTop, "pnData");
  pnData->SetBevelOuter(bvNone);
  pnData->SetBounds(654, 18, 260, 27);
  Data = CreateControl<TcxDateEdit>(this, pnData, "Data");
  Data->SetBounds(0, 2, 115, 23);
  lblA = rotulo(pnData, "lblA", "a", 121, 6, 12);
  DataFinal = CreateControl<TcxDateEdit>(this, pnData, "DataFinal");
  DataFinal->SetBounds(138, 2, 115, 23);
  pnData->SetVisible(false);

  lblCampo = rotulo(pnTop, "lblCampo", "&Pesquisa", 8, 50, 80);
  ComboCampo = CreateControl<TComboBox>(this, pnTop, "ComboCampo");
  ComboCampo->SetStyle(csDropDownList);
  // Same order as TCampoPesquisa; the search reads nothing but the position.
  ComboCampo->Items()->SetText(
      "Número Pedido\nCategoria\nRomaneio\nCliente\nCNPJ/CPF Cliente\nEquipe de Venda\nRegião de Venda");
  ComboCampo->SetItemIndex(cpNumeroPedido);
  ComboCampo->SetBounds(8, 66, 160, 23);
  ComboOperador = CreateControl<TComboBox>(this, pnTop, "ComboOperador");
  ComboOperador->SetStyle(csDropDownList);
  // The first three entries become LIKE patterns. From position 3 on, the text of the entry goes
  // into the SQL as the operator, so these entries must be valid SQL comparisons.
  ComboOperador->Items()->SetText("Contendo\nIniciado\nFinalizado\n=\n<\n<=\n>\n>=\n<>");
  ComboOperador->SetItemIndex(3);
  ComboOperador->SetBounds(172, 66, 90, 23);
  Word_Search = CreateControl<TEdit>(this, pnTop, "Word_Search");
  Word_Search->SetCharCase(ecUpperCase);
  Word_Search->SetBounds(266, 66, 180, 23);
  // The three lookup panels share one place and start hidden; ComboCampoCloseUp shows the one that
  // fits the field. Button and label are returned through references to the form's own members.
  const auto painelPesquisa = [this](const QString &nome, const QString &botaoNome, const QString &dica,
                                     const QString &rotuloNome, TSpeedButton *&b, TLabel *&l) {
    auto *p = CreateControl<TPanel>(this, pnTop, nome);
    p->SetBevelOuter(bvNone);
    p->SetBounds(450, 64, 470, 27);
    b = CreateControl<TSpeedButton>(this, p, botaoNome);
    b->SetCaption("...");
    b->SetHint(dica);
    b->SetShowHint(true);
    b->SetBounds(0, 2, 26, 23);
    l = CreateControl<TLabel>(this, p, rotuloNome);
    l->SetBounds(32, 6, 430, 17);
    l->Font()->SetColor(clNavy);
    p->SetVisible(false);
    return p;
  };
  pnCliente = painelPesquisa("pnCliente", "btnPesquisaCliente", "Pesquisar Cliente", "lblNomeCliente",
                             btnPesquisaCliente, lblNomeCliente);
  pnEquipe = painelPesquisa("pnEquipe", "btnPesquisaEquipe", "Pesquisar Equipe de Vendas", "lblNomeEquipe",
                            btnPesquisaEquipe, lblNomeEquipe);
  pnRegiao = painelPesquisa("pnRegiao", "btnPesquisaRegiao", "Pesquisar Região de Vendas", "lblNomeRegiao",
                            btnPesquisaRegiao, lblNomeRegiao);
  pnLiberacao = CreateControl<TPanel>(this, pnTop, "pnLiberacao");
  pnLiberacao->SetBevelOuter(bvNone);
  pnLiberacao->SetBounds(8, 96, 360, 24);
  cb_somente_aguardando_liberacao = CreateControl<TCheckBox>(this, pnLiberacao, "cb_somente_aguardando_liberacao");
  cb_somente_aguardando_liberacao->SetCaption("Somente Pedidos aguardando li&beração de preço");
  cb_somente_aguardando_liberacao->SetBounds(0, 2, 350, 20);

  gbSituacoes = CreateControl<TGroupBox>(this, pnTop, "gbSituacoes");
  gbSituacoes->SetCaption(" Situações ");
  gbSituacoes->SetBounds(924, 2, 310, 122);
  // The first member is a reference to a form pointer, so creating a box in the loop below also
  // fills the form's member. The colours given here double as the legend for the grid rows.
  struct TCaixa {
    TCheckBox *&caixa;
    const char *nome, *caption;
    TColor cor;
    int x, y;
  };
  const TCaixa caixas[] = {
      {chkIncompletos, "chkIncompletos", "Incompletos", clRed, 8, 18},
      {chkPendentes, "chkPendentes", "Pendentes", TColor(RGB(30, 144, 255)), 8, 38},
      {chkAprovados, "chkAprovados", "Aprovados", clBlue, 8, 58},
      {chkEmExpedicao, "chkEmExpedicao", "Em Expedição", TColor(RGB(0, 255, 128)), 8, 78},
      {chkExpedidos, "chkExpedidos", "Expedidos", clGreen, 158, 18},
      {chkFaturados, "chkFaturados", "Faturados", clGray, 158, 38},
      {chkCancelados, "chkCancelados", "Cancelados", TColor(RGB(140, 0, 140)), 158, 58},
      {chkReprovados, "chkReprovados", "Reprovados", TColor(RGB(255, 111, 40)), 158, 78},
  };
  for (const TCaixa &c : caixas) {
    c.caixa = CreateControl<TCheckBox>(this, gbSituacoes, c.nome);
    c.caixa->SetCaption(c.caption);
    c.caixa->SetBounds(c.x, c.y, 145, 20);
    c.caixa->Font()->SetColor(c.cor);
    c.caixa->Font()->SetStyle(fsBold);
    // Ticked before the handler is attached: the handler reads all eight boxes, and at this point
    // some of them do not exist yet.
    c.caixa->SetChecked(true);
    c.caixa->OnClick = [this](TComponent *s) { chkSituacaoClick(s); };
  }
  chkTodasSituacoes = CreateControl<TCheckBox>(this, gbSituacoes, "chkTodasSituacoes");
  chkTodasSituacoes->SetCaption(" &Todas Situações ");
  chkTodasSituacoes->SetBounds(8, 98, 200, 20);
  chkTodasSituacoes->SetChecked(true);
  chkTodasSituacoes->OnClick = [this](TComponent *s) { chkTodasSituacoesClick(s); };

  gbProducaoEncomenda = CreateControl<TGroupBox>(this, pnTop, "gbProducaoEncomenda");
  gbProducaoEncomenda->SetCaption(" Produção ");
  gbProducaoEncomenda->SetBounds(376, 90, 544, 36);
  chkProducaoEncomenda = CreateControl<TCheckBox>(this, gbProducaoEncomenda, "chkProducaoEncomenda");
  chkProducaoEncomenda->SetCaption("&Produção sob Encomenda");
  chkProducaoEncomenda->SetBounds(8, 13, 174, 20);
  chkProducaoEncomenda->SetChecked(true);
  chkProducaoEncomenda->OnClick = [this](TComponent *s) { chkProducaoEncomendaClick(s); };
  // The tuples carry the addresses of the form's members, through which the loop stores each new
  // box. As with the situation boxes, the tick comes before the handler.
  for (auto [caixa, nome, caption, x, w] : {std::tuple{&chkPlanejamento, "chkPlanejamento", "Planejamento", 186, 106},
                                            std::tuple{&chkProduzindo, "chkProduzindo", "Produzindo", 294, 94},
                                            std::tuple{&chkFinalizado, "chkFinalizado", " Finalizado", 390, 88},
                                            std::tuple{&chkEstoque, "chkEstoque", " Estoque", 470, 72}}) {
    *caixa = CreateControl<TCheckBox>(this, gbProducaoEncomenda, nome);
    (*caixa)->SetCaption(caption);
    (*caixa)->SetBounds(x, 13, w, 20);
    (*caixa)->SetChecked(true);
    (*caixa)->OnClick = [this](TComponent *s) { chkProducaoClick(s); };
  }
  // Hidden until Q_EmpresaAfterScroll finds a company that produces to order; the search also
  // reads this visibility.
  gbProducaoEncomenda->SetVisible(false);

  // ---- bottom
  pnBottom = CreateControl<TPanel>(this, this, "pnBottom");
  pnBottom->SetAlign(alBottom);
  pnBottom->SetHeight(36);
  pnBottom->SetBevelOuter(bvNone);
  // The lambda below captures this position by reference and moves it on by 136 per button: the
  // buttons start at 8, 144, 280 and so on, with a gap of 6 between them.
  int bx = 8;
  const auto baixo = [this, &bx](const QString &nome, const QString &caption) {
    auto *b = CreateControl<TSpeedButton>(this, pnBottom, nome);
    b->SetCaption(caption);
    b->SetBounds(bx, 5, 130, 26);
    bx += 136;
    return b;
  };
  btnSelecionarTodos = baixo("btnSelecionarTodos", "Selecionar Todos");
  btnDesmarcarTodos = baixo("btnDesmarcarTodos", "Desmarcar Todos");
  btnInverterSelecao = baixo("btnInverterSelecao", "Inverter Seleção");
  btnExportar = baixo("btnExportar", "Exportar para Excel");
  btnExpandir = baixo("btnExpandir", "Expandir Ítens");
  btnRetrair = baixo("btnRetrair", "Retrair Ítens");

  // ---- datasets
  MainTable->SQL()->SetText(SQLMainTableDigitacaoPedido());
  // The header is written by the order editor's save; the browser's ticks stay in the cache.
  ConfiguraRegistroPedido();
  Q_ItemPedido = ConsultaNomeada(this, "Q_ItemPedido", SQLItemPedidoDigitacaoPedido());
  Q_ItemPedido->SetCachedUpdates(true);
  UPD_ItemPedido = new TUpdateSQL(this);
  UPD_ItemPedido->SetName("UPD_ItemPedido");
  // The cached item rows can be edited without touching the tables, since each kind of update runs
  // a select that changes nothing.
  for (TUpdateKind kind : {ukModify, ukInsert, ukDelete}) UPD_ItemPedido->SQL(kind)->SetText("SELECT 1 FROM DUAL");
  Q_ItemPedido->SetUpdateObject(UPD_ItemPedido);
  DS_ItemPedido = new TDataSource(this);
  DS_ItemPedido->SetName("DS_ItemPedido");
  DS_ItemPedido->SetDataSet(Q_ItemPedido);
  // The registry-check password of the company stays in the database.
  Q_Empresa = ConsultaNomeada(
      this, "Q_Empresa",
      "SELECT /*PRG# 0263*/ E.CODIGO_EMPRESA, '(' || TRIM(TO_CHAR(E.CODIGO_EMPRESA, '09')) || ') ' || E.RAZAO_SOCIAL"
      " RAZAO_SOCIAL,\n"
      "       NVL(PA.FRETE_PADRAO, '0') CODIGO_MODALIDADE_FRETE, PA.TIPO_NOME_CLIENTE,\n"
      "       DECODE(PA.TIPO_NOME_CLIENTE, 'R', 'Razão Social', 'Nome Fantasia') DESC_NOME_CLIENTE,\n"
      "       NVL(PA.EXPEDICAO_MANUAL_SIMPLIFICADA, 0) EXPEDICAO_MANUAL_SIMPLIFICADA,\n"
      "       NVL(PCP.UTILIZA_PRODUCAO_ENCOMENDA, 0) UTILIZA_PRODUCAO_ENCOMENDA\n"
      "  FROM KOVRA.EMPRESAS_PERMITIDAS E\n"
      "  JOIN KOVRA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
      "  LEFT JOIN KOVRA_PCP.PARAMETROS PCP ON PCP.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
      " ORDER BY 2");
  DS_Empresa = LigaComboEmpresa(this, Q_Empresa, ComboEmpresa);
  Q_Parametros = ConsultaNomeada(
      this, "Q_Parametros",
      "SELECT /*PRG# 0263*/ UTILIZA_ORDEM_CARREGAMENTO, UTILIZA_LIMITE_CREDITO_RPL, CONSULTA_SINTEGRA_ZIREVEVI,"
      " FILTRO_DIGITACAO_PEDIDO, VALIDAR_TIPO_FRETE_ROMANEIO, CORTE_AUTOMATICO_PEDIDO,\n"
      "       NVL(LAYOUT_EXPORTACAO_DADOS, 0) LAYOUT_EXPORTACAO_DADOS,"
      " NVL(EMITIR_ALERTA_PEDIDO_PENDENTE, 0) EMITIR_ALERTA_PEDIDO_PENDENTE,\n"
      "       NVL(EMITIR_ALERT_PEDIDO_DT_FUTURA, 0) EMITIR_ALERT_PEDIDO_DT_FUTURA,"
      " NVL(CANCELAR_AUT_PEDIDOS, 0) CANCELAR_AUT_PEDIDOS, NVL(VALIDA_CLIENTE_DEV_ROMANEIO, 0)"
      " VALIDA_CLIENTE_DEV_ROMANEIO,\n"
      "       NVL(UTILIZA_ORDEM_ENTREGA, 0) UTILIZA_ORDEM_ENTREGA, FRETE_PADRAO, DIAS_CANCELAMENTO_PEDIDO\n"
      "  FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa");
  Q_VerificaPermissao = ConsultaNomeada(this, "Q_VerificaPermissao",
                                        "SELECT /*PRG# 0263*/ * FROM KOVRA_RH.FUNCIONARIO WHERE USERNAME LIKE :USUARIO");
  Q_Funcionario = ConsultaNomeada(this, "Q_Funcionario",
                                  "SELECT /*PRG# 0263*/ NVL(PERMITE_LIBERAR_PRECO_VENDA, 0) PERMITE_LIBERAR_PRECO_VENDA"
                                  " FROM KOVRA_RH.FUNCIONARIO WHERE USERNAME = USER");
  // A row here means the order re-invoices a return report, which blocks its cancellation.
  Q_VerificaBoletimOcorrencia = ConsultaNomeada(
      this, "Q_VerificaBoletimOcorrencia",
      "SELECT /*PRG# 0263*/ ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO FROM KOVRA_VEN.BOLETIM_PEDIDO_REFATURADO"
      " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  // Cancelled notes are left out of the count, so an order whose notes were all cancelled gives 0
  // and may itself be cancelled.
  Q_Nota_Saida = ConsultaNomeada(this, "Q_Nota_Saida",
                                 "SELECT /*PRG# 0263*/ COUNT(*) QUANTIDADE FROM KOVRA_MAT.NOTA_SAIDA"
                                 " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NVL(SITUACAO, 'X') <> 'C'");
  // ---- grid
  grd_Pedido = CreateControl<TcxGrid>(this, this, "grd_Pedido");
  grd_Pedido->SetAlign(alClient);
  view_Pedido = CreateControl<TcxGridDBBandedTableView>(this, grd_Pedido, "view_Pedido");
  view_Pedido->SetDataSource(DS_MainTable);
  view_Pedido->SetGroupByBox(false);
  view_Pedido->SetShowFooter(true);
  view_Pedido->SetReadOnly(false);
  // The key identifies a row to the grid and is also what the item view's master link refers to.
  view_Pedido->DataController()->SetKeyFieldNames("SEQUENCIAL_PEDIDO");
  grd_Pedido->Levels()->Add()->SetGridView(view_Pedido);
  // The columns below name their band by its position in this list. Band 0 stays fixed on the
  // left, band 8 holds the print tick on the right, and band 9 is not shown.
  const char *const bandas[] = {"",        "Pedido",    "Condições Comerciais", "Cliente",     "Faturamento",
                                "Criação", "Alteração", "Cancelamento",         "",            "Outros"};
  for (const char *b : bandas) view_Pedido->Bands()->Add(b);
  view_Pedido->Bands()->Items(0)->SetFixedKind(fkLeft);
  view_Pedido->Bands()->Items(8)->SetFixedKind(fkRight);
  view_Pedido->Bands()->Items(9)->SetVisible(false);
  struct TColuna {
    const char *campo, *titulo;
    int banda, largura;
    const char *formato;
  };
  static const TColuna colunas[] = {
      {"CODIGO_EMPRESA", "Emp.", 0, 40, nullptr},
      {"NUMERO_PEDIDO", "Nº Pedido", 0, 90, nullptr},
      {"SITUACAO_PED", "Situação", 0, 95, nullptr},
      {"DESCRICAO_SITUACAO_PRODUCAO", "Encomenda", 0, 90, nullptr},
      {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 1, 65, nullptr},
      {"SEQUENCIAL_ROMANEIO", "Romaneio", 1, 70, nullptr},
      {"DATA_ENTREGA", "Data Entrega", 1, 85, nullptr},
      {"CODIGO_CLIENTE", "Cliente", 1, 60, nullptr},
      {"NOME_CLIENTE", "Nome", 1, 220, nullptr},
      {"PESO", "Peso Total", 1, 85, ",0.000;(,0.000)"},
      {"TOTAL_DESCONTOS", "Desconto", 1, 75, ",0.00;(,0.00)"},
      {"VALOR_TOTAL_GRID", "Valor Total", 1, 95, ",0.00;(,0.00)"},
      {"CODIGO_REPRESENTANTE", "Agente Vendas", 2, 90, nullptr},
      {"NOME_FANTASIA_REPRESENTANTE", "Nome", 2, 160, nullptr},
      {"DESCRICAO_TABELA_PRECO", "Tabela de Preço", 2, 130, nullptr},
      {"DESCRICAO_CONDICAO_PAGAMENTO", "Condição Pagamento", 2, 130, nullptr},
      {"DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", 2, 130, nullptr},
      {"TIPO_PESSOA", "Tipo Pessoa", 3, 80, nullptr},
      {"CGC_CLIENTE", "CNPJ/CPF", 3, 130, nullptr},
      {"CLIENTE_CEP", "CEP", 3, 75, nullptr},
      {"CLIENTE_CIDADE", "Cidade", 3, 120, nullptr},
      {"CLIENTE_UF", "UF", 3, 35, nullptr},
      {"REGIAO_VENDA", "Região de Venda", 3, 130, nullptr},
      {"MODELO_NF", "Modelo", 4, 55, nullptr},
      {"ESPECIE", "Espécie", 4, 60, nullptr},
      {"NR_NF", "Nota Fiscal", 4, 80, nullptr},
      {"SERIE", "Série", 4, 45, nullptr},
      {"DATA_FATURAMENTO", "Data", 4, 80, nullptr},
      {"SITUACAO_NF", "Situação", 4, 85, nullptr},
      {"USUARIO_CRIACAO", "Usuário", 5, 90, nullptr},
      {"DATA_CRIACAO_TRATADA", "Data", 5, 130, nullptr},
      {"USUARIO_ALTERACAO", "Usuário", 6, 90, nullptr},
      {"DATA_ALTERACAO", "Data", 6, 115, nullptr},
      {"USUARIO_CANCELAMENTO", "Usuário", 7, 90, nullptr},
      {"DATA_CANCELAMENTO", "Data", 7, 115, nullptr},
  };
  // One counter runs through all the bands, so columns keep the order of the table above within
  // their band.
  int posicao = 0;
  for (const TColuna &c : colunas) {
    auto *coluna = view_Pedido->CreateColumn(QString("view_Pedido") + c.campo, c.campo, c.titulo, c.largura);
    coluna->SetBandIndex(c.banda, posicao++);
    coluna->SetReadOnly(true);
  }
  view_PedidoSELECIONA = view_Pedido->CreateColumn("view_PedidoSELECIONA", "SELECIONA", "Imprime", 55);
  // The tick is stored as the text "1" or "0" in the grid; counting and collecting the ticked
  // orders compare with "1".
  view_PedidoSELECIONA->SetCheckBox("1", "0");
  view_PedidoSELECIONA->SetBandIndex(8, posicao++);
  // Kept as a member because the column appears only for companies that produce to order.
  view_PedidoENCOMENDA = static_cast<TcxGridDBColumn *>(view_Pedido->ColumnByFieldName("DESCRICAO_SITUACAO_PRODUCAO"));
  view_PedidoENCOMENDA->SetVisible(false);
  view_PedidoNOME_CLIENTE = static_cast<TcxGridDBColumn *>(view_Pedido->ColumnByFieldName("NOME_CLIENTE"));
  view_Pedido->ColumnByFieldName("NUMERO_PEDIDO")->SetFooterSummary(skCount, "0");
  // Replaces the plain count with a text such as "12 Pedidos" and leaves the footer blank for an
  // empty list.
  view_Pedido->DataController()->Summary()->FooterSummaryItems()->ItemOfColumn(
      view_Pedido->ColumnByFieldName("NUMERO_PEDIDO"))->OnGetText =
      [](TcxDataSummaryItem *, const QVariant &valor, bool, QString &texto) {
        texto = valor.toInt() == 0 ? QString() : QString::number(valor.toInt()) + " Pedidos";
      };
  view_Pedido->ColumnByFieldName("CODIGO_EMPRESA")->SetFooterSummary(skCount, "Quantidade->");
  view_Pedido->DataController()->Summary()->FooterSummaryItems()->ItemOfColumn(
      view_Pedido->ColumnByFieldName("CODIGO_EMPRESA"))->OnGetText =
      [](TcxDataSummaryItem *, const QVariant &, bool, QString &texto) { texto = "Quantidade->"; };
  view_Pedido->ColumnByFieldName("PESO")->SetFooterSummary(skSum, ",0.000");
  view_Pedido->ColumnByFieldName("TOTAL_DESCONTOS")->SetFooterSummary(skSum, ",0.00");
  view_Pedido->ColumnByFieldName("VALOR_TOTAL_GRID")->SetFooterSummary(skSum, ",0.00");

  view_ItemPedido = CreateControl<TcxGridDBTableView>(this, grd_Pedido, "view_ItemPedido");
  view_ItemPedido->SetDataSource(DS_ItemPedido);
  view_ItemPedido->SetReadOnly(true);
  view_ItemPedido->SetShowFooter(true);
  // Links each item row to its order by key. Q_ItemPedido holds the items of all listed orders at
  // once, so opening an order's detail needs no query of its own.
  view_ItemPedido->DataController()->SetMasterKeyFieldNames("SEQUENCIAL_PEDIDO");
  view_ItemPedido->DataController()->SetDetailKeyFieldNames("SEQUENCIAL_PEDIDO");
  grd_Pedido->Levels()->Items(0)->Add()->SetGridView(view_ItemPedido);
  static const TColuna itens[] = {
      {"CODIGO_PRODUTO", "Produto", 0, 70, nullptr},   {"NOME", "Descrição", 0, 260, nullptr},
      {"QUANTIDADE", "Quantidade", 0, 85, ",0.000"},   {"PESO_LIQUIDO", "Peso", 0, 85, ",0.000"},
      {"TIPO_UNIDADE", "Und.", 0, 45, nullptr},         {"VALOR_UNITARIO", "Unitário", 0, 80, ",0.00"},
      {"VALOR_TOTAL", "Total", 0, 95, ",0.00"},         {"QUANTIDADE_ORIGINAL", "Qtde Original", 0, 90, ",0.000"},
  };
  for (const TColuna &c : itens) {
    auto *coluna = view_ItemPedido->CreateColumn(QString("view_ItemPedido") + c.campo, c.campo, c.titulo, c.largura);
    // Columns with a format get a total in the footer. The unit price has a format but no sum,
    // since adding prices of different products gives no useful figure.
    if (c.formato) coluna->SetFooterSummary(c.campo == QString("VALOR_UNITARIO") ? skNone : skSum, c.formato);
  }
  cxGridBandTV = view_Pedido;

  // ---- events
  MainTable->AfterScroll = [this](TDataSet *d) { MainTableAfterScroll(d); };
  MainTable->AfterOpen = [this](TDataSet *d) { MainTableAfterOpen(d); };
  Q_ItemPedido->AfterOpen = [this](TDataSet *) {
    for (const char *c : {"QUANTIDADE", "PESO_LIQUIDO", "QUANTIDADE_ORIGINAL"})
      Q_ItemPedido->FieldByName(c)->SetDisplayFormat(",0.000");
    for (const char *c : {"VALOR_UNITARIO", "VALOR_TOTAL"}) Q_ItemPedido->FieldByName(c)->SetDisplayFormat(",0.00");
  };
  Q_Empresa->AfterScroll = [this](TDataSet *d) { Q_EmpresaAfterScroll(d); };
  view_Pedido->SetDefaultDrawing(false);
  // Default drawing is off, so colours are chosen first and the cell is then painted with them;
  // painting before the choice would use the previous cell's colours.
  view_Pedido->OnDrawColumnCell = [this](TComponent *, const TRect &r, int c, TColumn *coluna, TGridDrawState State) {
    view_PedidoCustomDrawCell(State);
    view_Pedido->DefaultDrawColumnCell(r, c, coluna, State);
  };
  view_Pedido->OnDblClick = [this](TComponent *) {
    if (!MainTable->IsEmpty()) B_AlteraClick(this);
  };
  // Notes that the user touched the print ticks; MarcaPedidos resets the flag when it ends.
  view_Pedido->OnCellClick = [this](TColumn *coluna) {
    if (coluna == view_PedidoSELECIONA) vSelecao = true;
  };
  B_Cancela->OnClick = [this](TComponent *s) { B_CancelaClick(s); };
  B_MoverPedido->OnClick = [this](TComponent *s) { B_MoverPedidoClick(s); };
  B_Carregamento->OnClick = [this](TComponent *s) {
    if (B_Carregamento->Enabled()) B_CarregamentoClick(s);
  };
  B_Pesquisa_Principal->OnClick = [this](TComponent *s) { B_Pesquisa_PrincipalClick(s); };
  B_SalvaFiltro->OnClick = [this](TComponent *s) { B_SalvaFiltroClick(s); };
  ComboEmpresa->OnCloseUp = [this](TComponent *s) { ComboEmpresaCloseUp(s); };
  ComboPeriodo->OnCloseUp = [this](TComponent *s) { ComboPeriodoCloseUp(s); };
  ComboCampo->OnCloseUp = [this](TComponent *s) { ComboCampoCloseUp(s); };
  Word_Search->OnChange = [this](TComponent *s) { Word_SearchChange(s); };
  Word_Search->OnEnter = [this](TComponent *s) { Word_SearchEnter(s); };
  Word_Search->OnExit = [this](TComponent *s) { Word_SearchExit(s); };
  Word_Search->OnKeyDown = [this](TComponent *s, int &k, TShiftState sh) { Word_SearchKeyDown(s, k, sh); };
  cb_somente_aguardando_liberacao->OnClick = [this](TComponent *) { B_Localiza->Click(); };
  // A null value means nothing was picked, and the typed text stays. Otherwise the code goes into
  // the search box and the exit handler is called directly, so the name beside it is refreshed as
  // if the user had typed the code.
  const auto pesquisa = [this](const QString &sql) {
    QVariant v;
    F_PesquisaGlobal5->Open(sql, 1, v, {}, pgWordSearch, 1, 2);
    if (v.isNull()) return;
    Word_Search->SetText(v.toString());
    Word_SearchExit(Word_Search);
  };
  // The lookup lambda is captured by copy because it is a local of the constructor and would be
  // gone when the button is clicked.
  btnPesquisaCliente->OnClick = [this, pesquisa](TComponent *) {
    const bool razao = Q_Empresa->FieldByName("TIPO_NOME_CLIENTE")->AsString() == "R";
    pesquisa(QString("SELECT DISTINCT CODIGO_CLIENTE \"Código\", %1 FROM KOVRA_FIN.CLIENTE")
                 .arg(razao ? "RAZAO_SOCIAL \"Razão Social\"" : "NOME_FANTAZIA \"Nome Fantasia\""));
  };
  btnPesquisaEquipe->OnClick = [pesquisa](TComponent *) {
    pesquisa("SELECT DISTINCT EV.CODIGO_EQUIPE_VENDA \"Código\", EV.DESCRICAO \"Descrição\""
             " FROM KOVRA_VEN.EQUIPE_VENDA EV JOIN KOVRA_VEN.EQUIPE_VENDA_USUARIO EU"
             " ON EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND EU.USERNAME = USER ORDER BY 2");
  };
  btnPesquisaRegiao->OnClick = [this, pesquisa](TComponent *) {
    BuscaPermissaoUsuario();
    // A user without the general right is offered just the regions assigned to that user. The
    // added row with code 0 stands for all regions.
    const bool todas = Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->AsInteger() != 0;
    pesquisa(QString("SELECT 0 \"Código\", '< Todas >' \"Nome\" FROM DUAL UNION "
                     "SELECT DISTINCT RV.SEQUENCIAL_REGIAO_VENDA, RV.NOME FROM KOVRA_FIN.REGIAO_VENDA RV%1")
                 .arg(todas ? "" : " JOIN KOVRA_FIN.REGIAO_USUARIO RU ON RU.SEQUENCIAL_REGIAO_VENDA ="
                                   " RV.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = USER"));
  };
  btnSelecionarTodos->OnClick = [this](TComponent *) { MarcaPedidos(1); };
  btnDesmarcarTodos->OnClick = [this](TComponent *) { MarcaPedidos(0); };
  btnInverterSelecao->OnClick = [this](TComponent *) { MarcaPedidos(-1); };
  btnExportar->OnClick = [this](TComponent *) { ExportaGridExcel(grd_Pedido); };
  btnExpandir->OnClick = [this](TComponent *) { ExpandeItens(true); };
  btnRetrair->OnClick = [this](TComponent *) { ExpandeItens(false); };
}

TF_DigitacaoPedido::~TF_DigitacaoPedido() {
  // The global may point to another list, as it does while an order is edited from expedition, so
  // it is cleared only if it still means this form.
  if (F_DigitacaoPedido == this) F_DigitacaoPedido = nullptr;
}

// Gives 0 while no company is selected, a key under which the search would look for company 0.
int TF_DigitacaoPedido::EmpresaSelecionada() const { return ComboEmpresa->KeyValue().toInt(); }

void TF_DigitacaoPedido::FormCreate(TComponent *Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  SqlItemPedido = Q_ItemPedido->SQL()->Text();
  Q_Empresa->Open();
  ComboEmpresa->SetKeyValue(RetornaEmpresa());
  // The combo and the company query keep separate positions. Both are set, because names,
  // production option and parameters are read from the query's current row.
  Q_Empresa->Locate("CODIGO_EMPRESA", RetornaEmpresa());
  // Kept before any marker is replaced: each search starts from this copy, otherwise conditions of
  // earlier searches would pile up.
  MainTableOriginal = MainTable->SQL()->Text();
  F_SEFAZ = new TF_SEFAZ(this);
  validarGravacaoPedido = true;
  BuscaPermissaoUsuario();
  B_Cancela->SetEnabled(Q_VerificaPermissao->FieldByName("CANCELAR_PEDIDO")->AsInteger() == 1);
  Q_Parametros->Close();
  // The parameters are read for the company just located, so this must come after the Locate
  // above.
  Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_Parametros->Open();
  vFiltro_digitacao_pedido = Q_Parametros->FieldByName("FILTRO_DIGITACAO_PEDIDO")->AsString();
  vGerarRomaneioPedido = RetornaConfiguracao("gerar_romaneio_pedido").toInt();
  B_Carregamento->SetVisible(vGerarRomaneioPedido != 0);
}

void TF_DigitacaoPedido::FormShow(TComponent *Sender) {
  SqlItemPedido = Q_ItemPedido->SQL()->Text();
  origem = "CA";
  const QDate hoje = Hoje();
  Data->SetDate(hoje);
  DataFinal->SetDate(hoje);
  // the first opening binds nothing: the list stays empty until the first search
  for (const char *nome : {"CODIGO_EMPRESA", "SOMENTE_AGUARDANDO_LIBERACAO", "CONSULTA", "REGIAO_VENDA",
                           "CODIGO_EQUIPE_VENDA", "DATA", "DATA_FINAL"}) {
    // Both date parameters begin with "DATA" and are typed as dates, the rest as numbers. They are
    // cleared but marked as bound; a comparison with a null company matches no order.
    TParam *p = MainTable->ParamByName(nome);
    p->SetDataType(QString(nome).startsWith("DATA") ? ftDate : ftFloat);
    p->Clear();
    p->SetBound(true);
  }
  TF_EntryGrid5::FormShow(Sender);
  Log.clear();
  // Replaces the null left by the first opening, so the company parameter is set even before the
  // first search.
  MainTable->ParamByName("CODIGO_EMPRESA")->SetAsFloat(EmpresaSelecionada());
  auto cfg = NovaConsulta("SELECT CONTROLA_NUMERACAO_PEDIDO, CALCULO_FATURAMENTO FROM KOVRA.CONFIG_KOVRA");
  cfg->Open();
  v_controla_numeracao_pedido = cfg->FieldByName("CONTROLA_NUMERACAO_PEDIDO")->AsInteger();
  vCalculoFaturamento = cfg->FieldByName("CALCULO_FATURAMENTO")->AsString();
  Q_Funcionario->Close();
  Q_Funcionario->Open();
  cb_somente_aguardando_liberacao->SetChecked(false);
  // A user who may not release prices does not see the filter, and the search takes its tick into
  // account only while the panel is visible.
  pnLiberacao->SetVisible(Q_Funcionario->FieldByName("PERMITE_LIBERAR_PRECO_VENDA")->AsInteger() == 1);
  ChamadaTelaDetalhe = false;
  try {
    CarregaPreferenciaUsuario(Name(), gbSituacoes);
    chkTodasSituacoesClick(chkTodasSituacoes);
  } catch (const std::exception &) {
  }
}

void TF_DigitacaoPedido::FormDestroy(TComponent *Sender) {
  TF_EntryGrid5::FormDestroy(Sender);
  // Owned by the form, but released here and cleared, so that the pointer does not outlive the
  // object.
  delete F_SEFAZ;
  F_SEFAZ = nullptr;
}

void TF_DigitacaoPedido::Q_EmpresaAfterScroll(TDataSet *) {
  if (Q_Empresa->IsEmpty()) return;
  // Runs each time the company row changes. The caption tells which of the two names the company
  // uses for its customers.
  view_PedidoNOME_CLIENTE->SetCaption(Q_Empresa->FieldByName("TIPO_NOME_CLIENTE")->AsString() == "R"
                                          ? "Razão Social"
                                          : "Nome Fantasia");
  ProcessoSimplificadoExpedicaoManual = Q_Empresa->FieldByName("EXPEDICAO_MANUAL_SIMPLIFICADA")->AsInteger();
  // A company without production parameters counts as not producing to order, because the query
  // turns the missing value into 0.
  const bool producao = Q_Empresa->FieldByName("UTILIZA_PRODUCAO_ENCOMENDA")->AsInteger() == 1;
  view_PedidoENCOMENDA->SetVisible(producao);
  gbProducaoEncomenda->SetVisible(producao);
}

void TF_DigitacaoPedido::BuscaPermissaoUsuario() {
  // Closed and reopened on each call so that rights changed meanwhile take effect without
  // reopening the screen.
  Q_VerificaPermissao->Close();
  Q_VerificaPermissao->ParamByName("USUARIO")->SetAsString(RetornaUsuario());
  Q_VerificaPermissao->Open();
}

QString TF_DigitacaoPedido::EqpVenda() {
  return ComboCampo->ItemIndex() == cpEquipe ? Trim(Word_Search->Text()) : QString("0");
}

QString TF_DigitacaoPedido::RegVenda() {
  // "0" stands for no particular region, the same code the lookup offers for all regions.
  if (ComboCampo->ItemIndex() != cpRegiao) return "0";
  const QString t = Trim(Word_Search->Text());
  return t.isEmpty() ? QString("0") : t;
}

// Rebuilds the select from the saved original, then replaces markers, then sets parameters, then
// opens. Parameters must come last because VALOR_PESQUISA and TIPO_DATA exist only after the
// conditions that use them are in the text.
void TF_DigitacaoPedido::B_LocalizaClick(TComponent *Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  MainTable->Close();
  MainTable->SQL()->SetText(MainTableOriginal);
  const int campo = ComboCampo->ItemIndex();
  QString texto = Trim(Word_Search->Text());
  if (campo == cpEquipe) texto = SoDigitos(texto);
  // An order number or a load list identifies its orders by itself, so period and situation are
  // left out and an old order is found whatever the period says.
  const bool porChave = (campo == cpNumeroPedido || campo == cpRomaneio) && !texto.isEmpty();
  QVariant valor;
  if (!texto.isEmpty()) {
    const QString operador = ComboOperador->Text();
    const bool semelhanca = ComboOperador->ItemIndex() <= 2;
    const bool numerico = campo != cpCnpj;
    // The exact comparisons bind the text as a number, so it must be one. Patterns need no check,
    // since they compare text, and the tax number of a customer is compared as text in either
    // case.
    if (numerico && !semelhanca && !EhNumero(texto)) {
      MessageDlg("O texto \"" + Trim(Word_Search->Text()) + "\" não é um número válido para pesquisar por " +
                     ComboCampo->Text() + ".",
                 mtWarning, {mbOK});
      Abort();
    }
    // Indexed by TCampoPesquisa. The two names with a table prefix go into markers inside the
    // branches; the others are columns of the outer level and carry no prefix.
    static const char *const colunas[] = {"PEDIDO.NUMERO_PEDIDO", "SEQUENCIAL_CATEGORIA_PEDIDO",
                                          "ROMANEIO.SEQUENCIAL_ROMANEIO", "CODIGO_CLIENTE", "CGC_CLIENTE",
                                          "CODIGO_EQUIPE_VENDA", "SEQUENCIAL_REGIAO_VENDA"};
    QString coluna = colunas[campo];
    QString comparacao;
    if (semelhanca) {
      // A numeric column is turned into text to be compared with a pattern. For "12", "Contendo"
      // binds %12% and finds 12, 120 and 312; "Iniciado" binds 12% and drops 312; "Finalizado"
      // binds %12 and drops 120.
      if (numerico) coluna = "TO_CHAR(" + coluna + ")";
      comparacao = " LIKE :VALOR_PESQUISA";
      valor = ComboOperador->ItemIndex() == 0   ? "%" + texto + "%"
              : ComboOperador->ItemIndex() == 1 ? texto + "%"
                                                : "%" + texto;
    } else {
      comparacao = " " + operador + " :VALOR_PESQUISA";
      valor = numerico ? QVariant(texto.toDouble()) : QVariant(texto);
    }
    const QString condicao = " AND " + coluna + comparacao + " ";
    // Number and load list are filtered inside the branches, before status texts and totals are
    // computed for orders nobody asked for. The remaining fields are filtered on the finished
    // rows.
    const char *marcador = campo == cpNumeroPedido ? "/*FILTRO_PEDIDO*/"
                           : campo == cpRomaneio  ? "/*FILTRO_ROMANEIO*/"
                                                  : "/*FILTRO*/";
    SubstituiNoSQL(MainTable, marcador, condicao);
  }
  // For a period from the 10th to the 10th, an order issued on the 10th at 23:59 is included: its
  // truncated date equals the 10th, and it lies before the 11th.
  if (!porChave) {
    // The day's bounds on the date itself as well: what the day's comparison implies, in the
    // form the dates' indexes serve.
    SubstituiNoSQL(MainTable, "/*FILTRO_DATA*/",
                   " AND  DECODE(:TIPO_DATA, 0, TRUNC(PEDIDO.DATA_EMISSAO), TRUNC(PEDIDO.DATA_FATURAMENTO))"
                   " BETWEEN CAST(:DATA AS DATE) AND CAST(:DATA_FINAL AS DATE)"
                   " AND DECODE(:TIPO_DATA, 0, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_FATURAMENTO) >= CAST(:DATA AS DATE)"
                   " AND DECODE(:TIPO_DATA, 0, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_FATURAMENTO)"
                   " < CAST(:DATA_FINAL AS DATE) + 1");
    const std::pair<TCheckBox *, const char *> situacoes[] = {
        {chkIncompletos, "Incompleto"}, {chkPendentes, "Pendente"},   {chkExpedidos, "Expedido"},
        {chkEmExpedicao, "Em Expedição"}, {chkAprovados, "Aprovado"}, {chkCancelados, "Cancelado"},
        {chkFaturados, "Faturado"},     {chkReprovados, "Reprovado"}};
    QStringList marcadas;
    for (const auto &[caixa, situacao] : situacoes)
      if (caixa->Checked()) marcadas << QString(" '%1' ").arg(situacao);
    // All eight ticked means no restriction, so the condition is omitted. With none ticked it is
    // omitted as well, since an empty IN list would be invalid SQL.
    if (!marcadas.isEmpty() && marcadas.size() < 8)
      SubstituiNoSQL(MainTable, "/*FILTRO_SITUACAO*/", " AND (SITUACAO_PED IN ( " + marcadas.join(",") + " ) ) ");
  }
  // Applies to key searches too, but only for a company that shows the production group. As with
  // the situations, four or no ticks add no condition.
  if (chkProducaoEncomenda->Checked() && gbProducaoEncomenda->Visible()) {
    const std::pair<TCheckBox *, const char *> estados[] = {
        {chkPlanejamento, "Planejamento"}, {chkProduzindo, "Produzindo"}, {chkFinalizado, "Finalizado"},
        {chkEstoque, "Estoque"}};
    QStringList marcados;
    for (const auto &[caixa, estado] : estados)
      if (caixa->Checked()) marcados << QString(" '%1' ").arg(estado);
    if (!marcados.isEmpty() && marcados.size() < 4)
      SubstituiNoSQL(MainTable, "/*FILTRO_PRODUCAO_ENCOMENDA*/",
                     " AND (DESCRICAO_SITUACAO_PRODUCAO IN ( " + marcados.join(",") + " ) ) ");
  }
  if (!texto.isEmpty()) MainTable->ParamByName("VALOR_PESQUISA")->SetValue(valor);
  TPeriodoPedido periodo = PeriodoPedido(ComboPeriodo->ItemIndex(), Hoje());
  // The typed dates replace the null dates PeriodoPedido returns for this position.
  if (ComboPeriodo->ItemIndex() == 6) periodo = {Data->Date(), DataFinal->Date()};
  MainTable->ParamByName("DATA")->SetAsDate(periodo.Inicio);
  MainTable->ParamByName("DATA_FINAL")->SetAsDate(periodo.Fim);
  if (!porChave) MainTable->ParamByName("TIPO_DATA")->SetAsInteger(ComboTipoData->ItemIndex());
  // A key search disables this box through HabilitaPeriodo, and a disabled tick counts as 0. A
  // tick the user can no longer change therefore does not hide the order looked for.
  MainTable->ParamByName("SOMENTE_AGUARDANDO_LIBERACAO")
      ->SetAsFloat(cb_somente_aguardando_liberacao->Enabled() && cb_somente_aguardando_liberacao->Checked() &&
                           pnLiberacao->Visible()
                       ? 1
                       : 0);
  // Refreshes the rights before they decide about the cancel button below.
  BuscaPermissaoUsuario();
  // With 1 the list also includes orders tied to a container; for other origins the select leaves
  // them out.
  MainTable->ParamByName("CONSULTA")->SetAsFloat(origem == "CO" ? 1 : 0);
  MainTable->ParamByName("REGIAO_VENDA")->SetAsFloat(0);
  MainTable->ParamByName("CODIGO_EQUIPE_VENDA")->SetAsFloat(0);
  MainTable->ParamByName("CODIGO_EMPRESA")->SetAsFloat(EmpresaSelecionada());
  MainTable->Open();
  MainTable->First();
  // An empty list has no row to cancel and is tested first, so that no status is read from it.
  if (MainTable->IsEmpty()) B_Cancela->SetEnabled(false);
  else
    B_Cancela->SetEnabled(!PedidoCancelado() &&
                          Q_VerificaPermissao->FieldByName("CANCELAR_PEDIDO")->AsInteger() == 1);
}

// A filled CODIGO_EMPRESA_MOVIDO marks an order that was moved; unless it is cancelled, the move
// button then offers to undo the move.
bool TF_DigitacaoPedido::MovimentoADesfazer() {
  return !MainTable->IsEmpty() && !PedidoCancelado() && !MainTable->FieldByName("CODIGO_EMPRESA_MOVIDO")->IsNull();
}

// The two derived columns turn to "CA" and "CANCELADO" for SITUACAO "C", so the three tests agree
// on rows of the list's select.
bool TF_DigitacaoPedido::PedidoCancelado() {
  return MainTable->FieldByName("SITUACAO")->AsString() == "C" &&
         MainTable->FieldByName("SITUACAO_PEDIDO")->AsString() == "CA" &&
         MainTable->FieldByName("CONDICAO_PEDIDO")->AsString() == "CANCELADO";
}

void TF_DigitacaoPedido::MainTableAfterOpen(TDataSet *DataSet) {
  TF_EntryGrid5::MainTableAfterOpen(DataSet);
  // Display formats belong to the field objects, so they are set again after each opening.
  for (const char *c : {"VALOR_TOTAL", "VALOR_TOTAL_GRID", "TOTAL_DESCONTOS"})
    MainTable->FieldByName(c)->SetDisplayFormat(",0.00;(,0.00)");
  MainTable->FieldByName("PESO")->SetDisplayFormat(",0.000;(,0.000)");
  MainTable->FieldByName("DATA_ENTREGA")->SetDisplayFormat("dd/mm/yyyy");
  MainTable->FieldByName("DATA_FATURAMENTO")->SetDisplayFormat("dd/mm/yyyy");
  MainTable->FieldByName("DATA_ALTERACAO")->SetDisplayFormat("dd/mm/yyyy hh:nn");
  MainTable->FieldByName("DATA_CANCELAMENTO")->SetDisplayFormat("dd/mm/yyyy hh:nn");
  // Items are loaded first because that walks the whole list and goes back to its first row; the
  // buttons are then set for the row where the cursor ends.
  carregaItensPedidos();
  AjustaLarguraNomeCliente();
  view_PedidoFocusedRecordChanged();
}

// The customer's name shows whole: its column grows to the longest name listed.
void TF_DigitacaoPedido::AjustaLarguraNomeCliente() {
  // 220 is the least width and 16 pixels are added to the text: a longest name of 300 pixels gives
  // 316, one of 190 gives 206 and leaves the column at 220.
  int largura = 220;
  TcxGridDataController *dc = view_Pedido->DataController();
  const int coluna = view_PedidoNOME_CLIENTE->Index();
  const QFontMetrics metricas(view_Pedido->Widget()->font());
  for (int i = 0; i < dc->RecordCount(); ++i)
    largura = std::max(largura, int(metricas.horizontalAdvance(dc->Values(i, coluna).toString())) + 16);
  view_PedidoNOME_CLIENTE->SetWidth(largura);
}

void TF_DigitacaoPedido::carregaItensPedidos() {
  if (MainTable->IsEmpty()) {
    // Without listed orders the old items must not stay behind in the detail view.
    Q_ItemPedido->Close();
    return;
  }
  MainTable->DisableControls();
  // Turns the controls on again when the method is left, also by an exception from one of the
  // queries.
  struct TReabilita {
    TDataSet *d;
    ~TReabilita() { d->EnableControls(); }
  } reabilita{MainTable};
  // Also used by printing and by the load-list button, which refill the list for themselves; the
  // items must be read before anything else replaces these keys.
  LimpaClausulaIn(2);
  const TBookmark marca = MainTable->GetBookmark();
  // the listed orders go into key list 2 in one statement (a month of orders is thousands),
  // and walking them must not run the current order's handlers once per order
  QList<double> pedidos;
  {
    // The handler is back as soon as the inner block ends, so the positioning after the item query
    // runs it again for the row finally shown.
    struct TRestauraRolagem {
      TDataSet *d;
      TDataSetNotifyEvent evento;
      ~TRestauraRolagem() { d->AfterScroll = evento; }
    } restaura{MainTable, MainTable->AfterScroll};
    MainTable->AfterScroll = nullptr;
    // Starts from the current row, not from the first. The method relies on being called right
    // after the opening, when the cursor stands at the top.
    for (; !MainTable->Eof(); MainTable->Next()) pedidos << MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  }
  InsereClausulaInNumeros(2, pedidos);
  Q_ItemPedido->Close();
  // The saved text is restored first, since the marker is gone from the SQL after the previous
  // replacement.
  Q_ItemPedido->SQL()->SetText(SqlItemPedido);
  SubstituiNoSQL(Q_ItemPedido, "/*FILTRO*/",
                 " AND IT.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 2) ");
  Q_ItemPedido->Open();
  MainTable->GotoBookmark(marca);
  MainTable->First();
}

void TF_DigitacaoPedido::MainTableAfterScroll(TDataSet *) {
  // Done before the empty test, so that an empty list shows the plain caption and not the one of
  // the last order.
  B_MoverPedido->SetCaption(MovimentoADesfazer() ? "Desfazer &Mover" : "&Mover");
  if (MainTable->IsEmpty()) return;
  view_PedidoFocusedRecordChanged();
}

void TF_DigitacaoPedido::view_PedidoFocusedRecordChanged() {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  BuscaPermissaoUsuario();
  // An order on no load list, or on one not yet expedited, may go to the load-list screen. An
  // order on a load list with EXPEDIDO at 1 turns the button off, and a cancelled order does so
  // further down.
  B_Carregamento->SetEnabled(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull() ||
                             MainTable->FieldByName("ROM_EXPEDIDO")->AsInteger() == 0);
  if (PedidoCancelado()) {
    B_Cancela->SetEnabled(false);
    B_Carregamento->SetEnabled(false);
  } else {
    B_Cancela->SetEnabled(Q_VerificaPermissao->FieldByName("CANCELAR_PEDIDO")->AsInteger() == 1);
  }
  // Orders created from a contract cannot be opened for change here. The menu entry follows the
  // button, so both ways behave alike.
  B_Altera->SetEnabled(MainTable->FieldByName("ID_CONTRATO")->IsNull());
  Altera1->SetEnabled(B_Altera->Enabled());
}

void TF_DigitacaoPedido::view_PedidoCustomDrawCell(TGridDrawState State) {
  TCanvas *canvas = view_Pedido->Canvas();
  // The grid positions the dataset on the row being painted, so the status read here belongs to
  // that row.
  const QString situacao = MainTable->FieldByName("SITUACAO_PED")->AsString();
  const std::pair<const char *, TCheckBox *> legenda[] = {
      {"Incompleto", chkIncompletos}, {"Pendente", chkPendentes},   {"Aprovado", chkAprovados},
      {"Em Expedição", chkEmExpedicao}, {"Faturado", chkFaturados}, {"Cancelado", chkCancelados},
      {"Reprovado", chkReprovados},   {"Expedido", chkExpedidos}};
  // Takes the colour from the filter box itself, so legend and rows cannot drift apart when a
  // colour changes.
  for (const auto &[texto, caixa] : legenda)
    if (situacao == texto) canvas->Font()->SetColor(caixa->Font()->Color());
  // Comes after the status colour and overrides it, keeping the selected row readable on its dark
  // background. Other rows alternate by record number: 1, 3 and 5 are shaded.
  if (State & gdSelected) {
    canvas->Font()->SetColor(clWhite);
    canvas->Brush()->SetColor(TColor(RGB(10, 36, 106)));
  } else if (MainTable->RecNo() % 2 == 1) {
    canvas->Brush()->SetColor(TColor(RGB(244, 244, 244)));
  }
}

// Boxes inside the group are switched one by one as well, so they also look disabled while a key
// search makes them meaningless.
void TF_DigitacaoPedido::HabilitaPeriodo(bool Habilita) {
  for (TControl *c : std::initializer_list<TControl *>{lblPeriodo, ComboTipoData, ComboPeriodo, Data, DataFinal,
                                                       cb_somente_aguardando_liberacao, gbSituacoes})
    c->SetEnabled(Habilita);
  for (TCheckBox *c : {chkIncompletos, chkPendentes, chkExpedidos, chkEmExpedicao, chkAprovados, chkCancelados,
                       chkFaturados, chkReprovados, chkTodasSituacoes})
    c->SetEnabled(Habilita);
}

void TF_DigitacaoPedido::ComboEmpresaCloseUp(TComponent *) {
  // Must precede the search: moving to the company's row updates the production group through
  // Q_EmpresaAfterScroll, and the search reads whether that group is visible.
  Q_Empresa->Locate("CODIGO_EMPRESA", ComboEmpresa->KeyValue());
  B_Localiza->Click();
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_Parametros->Open();
  // the load-list screens offer the orders of the company now chosen by its own rule
  vFiltro_digitacao_pedido = Q_Parametros->FieldByName("FILTRO_DIGITACAO_PEDIDO")->AsString();
}

void TF_DigitacaoPedido::ComboPeriodoCloseUp(TComponent *) {
  const bool personalizado = ComboPeriodo->ItemIndex() == 6;
  pnData->SetVisible(personalizado);
  if (personalizado) FocaControle(Data);
}

void TF_DigitacaoPedido::ComboCampoCloseUp(TComponent *) {
  // Changing the field starts a new search text: names are cleared, the fitting lookup panel is
  // shown, the period is enabled again and the operator returns to "=".
  Word_Search->Clear();
  for (TLabel *l : {lblNomeCliente, lblNomeEquipe, lblNomeRegiao}) l->SetCaption({});
  pnCliente->SetVisible(ComboCampo->ItemIndex() == cpCliente);
  pnEquipe->SetVisible(ComboCampo->ItemIndex() == cpEquipe);
  pnRegiao->SetVisible(ComboCampo->ItemIndex() == cpRegiao);
  HabilitaPeriodo(true);
  ComboOperador->SetItemIndex(3);
  FocaControle(Word_Search);
}

void TF_DigitacaoPedido::Word_SearchChange(TComponent *) {
  const int campo = ComboCampo->ItemIndex();
  // Same condition as porChave in the search for these two fields, so the disabled filters are
  // exactly those the search is going to ignore.
  HabilitaPeriodo(!((campo == cpNumeroPedido || campo == cpRomaneio) && !Trim(Word_Search->Text()).isEmpty()));
}

void TF_DigitacaoPedido::Word_SearchEnter(TComponent *) {
  // Gets the rights ready for leaving the box, where the region's name is looked up within them.
  if (ComboCampo->ItemIndex() == cpEquipe || ComboCampo->ItemIndex() == cpRegiao) BuscaPermissaoUsuario();
}

void TF_DigitacaoPedido::Word_SearchExit(TComponent *) {
  const QString texto = Trim(Word_Search->Text());
  switch (ComboCampo->ItemIndex()) {
  case cpCliente:
    // Empty or non-numeric text would fail as a customer code, so the name is just cleared.
    if (texto.isEmpty() || !EhNumero(texto)) {
      lblNomeCliente->SetCaption({});
      break;
    }
    lblNomeCliente->SetCaption(RetornaCampo("KOVRA_FIN.CLIENTE",
                                            Q_Empresa->FieldByName("TIPO_NOME_CLIENTE")->AsString() == "R"
                                                ? "RAZAO_SOCIAL"
                                                : "NOME_FANTAZIA",
                                            "CODIGO_CLIENTE", {}, texto)
                                   .toString());
    break;
  case cpEquipe: {
    // The code is compared as text, so a long run of digits needs no conversion to a number. The
    // join on the user limits the answer to that user's teams; another team's code leaves the name
    // empty.
    auto q = NovaConsulta("SELECT EV.DESCRICAO FROM KOVRA_VEN.EQUIPE_VENDA EV JOIN KOVRA_VEN.EQUIPE_VENDA_USUARIO EU"
                          " ON EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND EU.USERNAME = USER"
                          " WHERE TO_CHAR(EV.CODIGO_EQUIPE_VENDA) = :CODIGO");
    q->ParamByName("CODIGO")->SetAsString(SoDigitos(texto));
    q->Open();
    lblNomeEquipe->SetCaption(q->IsEmpty() ? QString() : q->Fields(0)->AsString());
    break;
  }
  case cpRegiao: {
    if (texto.isEmpty() || !EhNumero(texto)) {
      lblNomeRegiao->SetCaption({});
      break;
    }
    // If the rights query was not opened yet, the user counts as restricted and sees names of
    // assigned regions only.
    const bool todas = Q_VerificaPermissao->Active() &&
                       Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->AsInteger() != 0;
    lblNomeRegiao->SetCaption(
        RetornaCampo("KOVRA_FIN.REGIAO_VENDA", "NOME", "SEQUENCIAL_REGIAO_VENDA",
                     todas ? QString() : "EXISTS (SELECT 1 FROM KOVRA_FIN.REGIAO_USUARIO RU WHERE"
                                         " RU.SEQUENCIAL_REGIAO_VENDA = REGIAO_VENDA.SEQUENCIAL_REGIAO_VENDA"
                                         " AND RU.USUARIO = USER)",
                     texto)
            .toString());
    break;
  }
  default: break;
  }
}

void TF_DigitacaoPedido::Word_SearchKeyDown(TComponent *, int &Key, TShiftState) {
  // 13 is Enter and 9 is Tab; with an empty box both keep their normal effect and start no search.
  if ((Key != 13 && Key != 9) || Trim(Word_Search->Text()).isEmpty()) return;
  B_Localiza->Click();
  // An exact number with a single hit opens the order at once. The flag holds this back while a
  // search is repeated after the editor, which would otherwise open the same order again.
  if (!ChamadaTelaDetalhe && ComboCampo->ItemIndex() == cpNumeroPedido && ComboOperador->ItemIndex() == 3 &&
      MainTable->RecordCount() == 1)
    B_AlteraClick(B_Altera);
}

// Ticks the summary box when all eight situations are on. It does not untick it; chkSituacaoClick
// does that before calling this.
void TF_DigitacaoPedido::AtualizaTodasSituacoes() {
  bool todas = true;
  for (TCheckBox *c : {chkIncompletos, chkPendentes, chkExpedidos, chkEmExpedicao, chkAprovados, chkCancelados,
                       chkFaturados, chkReprovados})
    todas = todas && c->Checked();
  // SetChecked may run the click handler of the box, so the flag stops the summary box from
  // writing back to the eight boxes.
  ignoraCliqueSituacao = true;
  if (todas) chkTodasSituacoes->SetChecked(true);
  ignoraCliqueSituacao = false;
}

void TF_DigitacaoPedido::chkTodasSituacoesClick(TComponent *) {
  if (ignoraCliqueSituacao) return;
  // The flag keeps each of the eight changes from being treated as a click by the user, which
  // would alter the summary box in the middle of the loop.
  ignoraCliqueSituacao = true;
  for (TCheckBox *c : {chkIncompletos, chkPendentes, chkExpedidos, chkEmExpedicao, chkAprovados, chkCancelados,
                       chkFaturados, chkReprovados})
    c->SetChecked(chkTodasSituacoes->Checked());
  ignoraCliqueSituacao = false;
}

void TF_DigitacaoPedido::chkSituacaoClick(TComponent *Sender) {
  if (ignoraCliqueSituacao) return;
  // Example: with all on, unticking "Faturados" clears the summary box and leaves the other seven;
  // ticking it again completes the eight and the summary box comes back.
  if (!static_cast<TCheckBox *>(Sender)->Checked()) {
    ignoraCliqueSituacao = true;
    chkTodasSituacoes->SetChecked(false);
    ignoraCliqueSituacao = false;
  }
  AtualizaTodasSituacoes();
}

void TF_DigitacaoPedido::chkProducaoEncomendaClick(TComponent *) {
  // While the four boxes follow the group box, the rule that one state must remain is suspended,
  // so all of them can be cleared together.
  ignoraCliqueProducao = true;
  for (TCheckBox *c : {chkPlanejamento, chkProduzindo, chkFinalizado, chkEstoque})
    c->SetChecked(chkProducaoEncomenda->Checked());
  ignoraCliqueProducao = false;
}

void TF_DigitacaoPedido::chkProducaoClick(TComponent *Sender) {
  TCheckBox *const ciclo[] = {chkPlanejamento, chkProduzindo, chkFinalizado, chkEstoque};
  for (TCheckBox *c : ciclo)
    if (c->Checked()) return;
  if (ignoraCliqueProducao) return;
  // one state always stays: the one after the box just unticked
  for (int i = 0; i < 4; ++i)
    if (ciclo[i] == Sender) {
      // Unticking "Estoque", the last at position 3, as the only one left ticks position (3 + 1) %
      // 4 = 0, "Planejamento". The click this causes ends at the first loop, because a box is
      // ticked again.
      ciclo[(i + 1) % 4]->SetChecked(true);
      return;
    }
}

void TF_DigitacaoPedido::B_SalvaFiltroClick(TComponent *) {
  if (MessageDlg("Deseja salvar as personalização de filtros da tela?", mtConfirmation, {mbYes, mbNo}) == mrYes)
    GravaPreferenciaUsuario(Name(), gbSituacoes);
}

// Valor 1 ticks, 0 unticks and -1 inverts. Only rows that pass the grid's own filter are touched,
// so orders the user has filtered away keep their tick.
void TF_DigitacaoPedido::MarcaPedidos(int Valor) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  MainTable->DisableControls();
  const int registro = MainTable->RecNo();
  // Puts the cursor back and enables the controls even when an edit fails half way.
  struct TRestaura {
    TF_DigitacaoPedido *f;
    int registro;
    ~TRestaura() {
      f->vSelecao = false;
      f->MainTable->SetRecNo(registro);
      f->MainTable->EnableControls();
    }
  } restaura{this, registro};
  TcxGridDataController *dc = view_Pedido->DataController();
  std::vector<double> pedidos;
  // The keys are collected before any row is edited, so the second pass finds its rows by key and
  // does not depend on grid indexes while it posts. The grid counts from 0 and RecNo from 1, hence
  // the + 1.
  for (int i = 0; i < dc->FilteredRecordCount(); ++i) {
    MainTable->SetRecNo(dc->FilteredRecordIndex(i) + 1);
    pedidos.push_back(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  }
  for (double pedido : pedidos) {
    if (!MainTable->Locate("SEQUENCIAL_PEDIDO", pedido)) continue;
    const int atual = MainTable->FieldByName("SELECIONA")->AsInteger();
    const int alvo = Valor < 0 ? (atual == 1 ? 0 : 1) : Valor;
    // Rows that already have the wanted value are not edited, which spares needless cached
    // updates.
    if (atual == alvo) continue;
    MainTable->Edit();
    MainTable->FieldByName("SELECIONA")->SetAsInteger(alvo);
    vSelecao = true;
    MainTable->Post();
  }
}

// Counts from the grid's values without moving the dataset, so no scroll handler runs and the
// current order stays.
int TF_DigitacaoPedido::QuantidadeSelecionados() {
  int n = 0;
  TcxGridDataController *dc = view_Pedido->DataController();
  const int coluna = view_PedidoSELECIONA->Index();
  for (int i = 0; i < dc->FilteredRecordCount(); ++i)
    if (dc->Values(dc->FilteredRecordIndex(i), coluna).toString() == "1") ++n;
  return n;
}

// Fills key list 2 with the orders the grid shows, or just the ticked ones. It moves the dataset's
// cursor and leaves it on the last order taken; callers disable the controls before and set the
// position afterwards.
void TF_DigitacaoPedido::CarregaClausulaInGrade(bool SomenteMarcados) {
  LimpaClausulaIn(2);
  TcxGridDataController *dc = view_Pedido->DataController();
  const int marca = view_PedidoSELECIONA->Index();
  for (int i = 0; i < dc->FilteredRecordCount(); ++i) {
    const int registro = dc->FilteredRecordIndex(i);
    if (SomenteMarcados && dc->Values(registro, marca).toString() != "1") continue;
    MainTable->SetRecNo(registro + 1);
    InsereClausulaIn(2, MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  }
}

// Needs the record itself to know whether there are items, so it walks the dataset along with the
// grid and ends on the first row. A caller who needs the previous position must save it first.
void TF_DigitacaoPedido::ExpandeItens(bool Expande) {
  if (!MainTable->Active()) return;
  TcxGridDataController *dc = view_Pedido->DataController();
  for (int i = 0; i < dc->RecordCount(); ++i) {
    MainTable->SetRecNo(i + 1);
    // an order without items has nothing to open
    dc->ChangeDetailExpanding(i, Expande && MainTable->FieldByName("QUANTIA_ITENS")->AsInteger() > 0);
  }
  MainTable->First();
}

// Searches again with the current filters and returns to the order that was current. If the order
// no longer fits the filters, the cursor stays on the first row.
void TF_DigitacaoPedido::RepeteBusca() {
  const QVariant pedido = MainTable->Active() && !MainTable->IsEmpty()
                              ? MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value()
                              : QVariant();
  ChamadaTelaDetalhe = true;
  // Resets the flag also when the search aborts; left set, it would stop a typed order number from
  // opening its order.
  struct TRestaura {
    bool &flag;
    ~TRestaura() { flag = false; }
  } restaura{ChamadaTelaDetalhe};
  B_LocalizaClick(B_Localiza);
  if (!pedido.isNull()) MainTable->Locate("SEQUENCIAL_PEDIDO", pedido);
}

void TF_DigitacaoPedido::AbreEditor(bool Novo) {
  // the ticks of the list are no change of an order: the editor's save must not write them
  if (MainTable->Active()) MainTable->CommitUpdates();
  F_DigitacaoPedidoDetalhe = new TF_DigitacaoPedidoDetalhe(this);
  // Frees the editor and clears the global at the end of the method, thus after the repeated
  // search, and also if the editor raises an error.
  struct TLibera {
    ~TLibera() {
      delete F_DigitacaoPedidoDetalhe;
      F_DigitacaoPedidoDetalhe = nullptr;
    }
  } libera;
  F_DigitacaoPedidoDetalhe->realiza_consulta = 1;
  F_DigitacaoPedidoDetalhe->btnHabilitaPedido->SetEnabled(false);
  if (Novo) {
    novo = true;
    altera = false;
    F_DigitacaoPedidoDetalhe->NovoRegistro(MainTable);
  } else {
    F_DigitacaoPedidoDetalhe->AlteraRegistro(MainTable);
  }
  RepeteBusca();
}

void TF_DigitacaoPedido::B_NovoClick(TComponent *) {
  // The editor adds its record to this table, so the table must be open even if nothing has been
  // searched yet.
  if (!MainTable->Active()) B_LocalizaClick(B_Localiza);
  AbreEditor(true);
}

void TF_DigitacaoPedido::B_AlteraClick(TComponent *) {
  if (MainTable->IsEmpty()) return;
  BuscaPermissaoUsuario();
  if (origem == "CA") {
    // Being on a load list is enough here, since CONDICAO_PEDIDO turns to "EXPEDIDO" with the load
    // list's number; shipped items count as well.
    const bool expedido = MainTable->FieldByName("CONDICAO_PEDIDO")->AsString() == "EXPEDIDO" ||
                          MainTable->FieldByName("MODO_EMBARQUE")->AsInteger() > 0;
    if (expedido && Q_VerificaPermissao->FieldByName("ALTERAR_PEDIDOS")->AsInteger() != 1) {
      MessageDlg("ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!",
                 mtWarning, {mbOK});
      B_Altera->SetEnabled(false);
      return;
    }
    // Concerns orders not yet on a load list whose category requires approval. Both the stored
    // state and the displayed status must say approved, so one already "Em Expedição" is not
    // caught here.
    if (!expedido && MainTable->FieldByName("CATG_NECESSITA_APROVACAO")->AsString() == "S" &&
        MainTable->FieldByName("SITUACAO")->AsString() == "A" &&
        MainTable->FieldByName("SITUACAO_PED")->AsString() == "Aprovado" &&
        Q_VerificaPermissao->FieldByName("ALTERA_PEDIDO_APROVADO")->AsInteger() != 1) {
      MessageDlg("ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!",
                 mtWarning, {mbOK});
      B_Altera->SetEnabled(false);
      return;
    }
  }
  Log += "Alterou o pedido " + MainTable->FieldByName("NUMERO_PEDIDO")->AsString() + ". ";
  AbreEditor(false);
}

void TF_DigitacaoPedido::Altera1Click(TComponent *Sender) {
  // The menu entry goes by the button's state, so a shortcut cannot get around what the current
  // row forbids.
  if (B_Altera->Enabled()) B_AlteraClick(Sender);
}

void TF_DigitacaoPedido::Exclui1Click(TComponent *) {}

// The checks run from the user's confirmation over the link to a return report to the notes of an
// invoiced order; nothing is changed until all have passed.
void TF_DigitacaoPedido::B_CancelaClick(TComponent *) {
  if (MainTable->IsEmpty()) return;
  if (MessageDlg("Deseja cancelar o pedido selecionado ?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  const double pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  Q_VerificaBoletimOcorrencia->Close();
  Q_VerificaBoletimOcorrencia->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
  Q_VerificaBoletimOcorrencia->Open();
  if (!Q_VerificaBoletimOcorrencia->IsEmpty()) {
    MessageDlg("Não é possivel Cancelar o Pedido " + FloatToStr(pedido) + ", ele esta vinculado ao Boletim de Ocorrencia " +
                   FloatToStr(Q_VerificaBoletimOcorrencia->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->AsFloat()),
               mtWarning, {mbOK});
    Abort();
  }
  // An order can read "FATURADO" with no valid note, for example when its notes were all cancelled
  // or it was given away with a special discount of 100. Then a second confirmation is asked.
  if (MainTable->FieldByName("CONDICAO_PEDIDO")->AsString() == "FATURADO") {
    Q_Nota_Saida->Close();
    Q_Nota_Saida->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
    Q_Nota_Saida->Open();
    if (Q_Nota_Saida->FieldByName("QUANTIDADE")->AsInteger() > 0) {
      MessageDlg("É necessário cancelar a(s) nota(s) referente(s) a este pedido! ", mtWarning, {mbOK});
      return;
    }
    if (MessageDlg("Confirma o cancelamento do pedido?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  }
  Cancela_Pedido(pedido);
  ReabrePedidosMantendoPosicao();
}

void TF_DigitacaoPedido::Cancela_Pedido(double Pedido) {
  TRetornoPedido roteirizador;
  verificaPedidoTemRoteirizador(MainTable->FieldByName("CODIGO_EMPRESA")->AsInteger(), int(Pedido), roteirizador);
  // An order that a route planner has already taken needs one more confirmation. Abort also skips
  // the reopening in the caller, so the list stays as it was.
  if (roteirizador.idRoteirizador > 0 &&
      MessageDlg("O pedido que está tentando cancelar está vinculado ao roteirizador " +
                     QString::number(roteirizador.idRoteirizador) + ", deseja realmente cancelar o pedido?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    Abort();
  MostraDialogoPedido(F_DigitacaoPedidoCancelamento, nullptr,
                      [Pedido](TF_DigitacaoPedidoCancelamento &d) { d.pedido = Pedido; });
}

// Reopens with the SQL and parameters of the last search, unlike RepeteBusca, which reads the
// filters again. An order that left the list leaves the cursor where the opening put it.
void TF_DigitacaoPedido::ReabrePedidosMantendoPosicao() {
  const QVariant pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  MainTable->Close();
  MainTable->Open();
  MainTable->Locate("SEQUENCIAL_PEDIDO", pedido);
}

void TF_DigitacaoPedido::verificaPedidoTemRoteirizador(int codigoEmpresa, int pedido, TRetornoPedido &Result) {
  // Both numbers are reset first, so an order without a route planner reports 0 and the caller can
  // simply test for more than 0.
  Result = {};
  auto q = NovaConsulta("SELECT ID_RETORNO_ROTEIRIZADOR, ID_RETORNO_ROTEIRIZADOR_PEDIDO"
                        " FROM KOVRA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"
                        " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND CODIGO_EMPRESA = :EMPRESA");
  q->ParamByName("PEDIDO")->SetAsFloat(pedido);
  q->ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
  q->Open();
  if (q->IsEmpty()) return;
  Result.idRoteirizador = q->FieldByName("ID_RETORNO_ROTEIRIZADOR")->AsInteger();
  Result.idRoteirizadorPedido = q->FieldByName("ID_RETORNO_ROTEIRIZADOR_PEDIDO")->AsInteger();
}

void TF_DigitacaoPedido::B_MoverPedidoClick(TComponent *) {
  if (MainTable->IsEmpty()) return;
  // An order on no load list has a null here, which reads as 0 and passes.
  if (MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat() > 0) {
    MessageDlg("Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio " +
                   MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->AsString() + "! Por favor verifique.",
               mtWarning, {mbOK});
    return;
  }
  if (MainTable->FieldByName("CONDICAO_PEDIDO")->AsString() == "CANCELADO") {
    MessageDlg("Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique.",
               mtWarning, {mbOK});
    return;
  }
  // Only closed orders can be moved; an order still being typed is turned away.
  if (MainTable->FieldByName("FECHADO")->AsInteger() == 0) {
    MessageDlg("Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique.",
               mtWarning, {mbOK});
    return;
  }
  // Looks for the same order number in another company with a recorded origin. If order 1050 went
  // from company 1 to company 2, the row in company 2 is found while standing on company 1, and
  // the first move has to be undone before another.
  auto movido = NovaConsulta("SELECT CODIGO_EMPRESA, CODIGO_EMPRESA_MOVIDO FROM KOVRA_VEN.PEDIDO"
                             " WHERE TO_CHAR(NUMERO_PEDIDO) = :NUMERO AND CODIGO_EMPRESA <> :EMPRESA"
                             " AND CODIGO_EMPRESA_MOVIDO IS NOT NULL");
  movido->ParamByName("NUMERO")->SetAsString(MainTable->FieldByName("NUMERO_PEDIDO")->AsString());
  movido->ParamByName("EMPRESA")->SetAsFloat(MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat());
  movido->Open();
  if (!movido->IsEmpty()) {
    MessageDlg("Atenção, este pedido foi movido da Empresa " + movido->FieldByName("CODIGO_EMPRESA_MOVIDO")->AsString() +
                   " para a empresa " + movido->FieldByName("CODIGO_EMPRESA")->AsString() +
                   ". Desfaça a movimentação inicial para que seja possível movê-lo para outra empresa.",
               mtWarning, {mbOK});
    Abort();
  }
  // Decided from the current row before the dialog opens, by the same test that sets the button's
  // caption, so the dialog does what the caption announced.
  const bool desfazer = MovimentoADesfazer();
  MostraDialogoPedido(F_DigitacaoPedidoMover, this, [desfazer](TF_DigitacaoPedidoMover &d) { d.vDesfazer = desfazer; });
  B_LocalizaClick(B_Localiza);
}

void TF_DigitacaoPedido::B_CarregamentoClick(TComponent *) {
  BuscaPermissaoUsuario();
  if (Q_VerificaPermissao->FieldByName("PERMITE_GERAR_ROM_TELA_PEDIDO")->AsInteger() != 1) {
    MessageDlg("Atenção! Usuário sem permissão para gerar romaneio! Verifique!", mtWarning, {mbOK});
    Abort();
  }
  // With rows, key list 2 receives all orders the grid shows, ticked or not; without rows it is
  // emptied so that no keys of an earlier action remain.
  const bool temLinhas = MainTable->Active() && !MainTable->IsEmpty();
  if (temLinhas) {
    MainTable->DisableControls();
    CarregaClausulaInGrade(false);
    MainTable->First();
    MainTable->EnableControls();
  } else {
    LimpaClausulaIn(2);
  }
  // The company's parameter picks the screen: loading by order opens the variant with common
  // positions, otherwise the normal one opens.
  if (Q_Parametros->FieldByName("UTILIZA_ORDEM_CARREGAMENTO")->AsInteger() != 0) {
    // every qualifying order of the period is offered, whatever the grid shows
    MostraDialogoPedido(F_AdicionaPedidoRomaneioCarregamento, Application,
                        [&](TF_AdicionaPedidoRomaneioCarregamento &r) { r.vFiltro_digitacao_pedido = vFiltro_digitacao_pedido; });
    RepeteBusca();
    return;
  }
  MostraDialogoPedido(F_AdicionaPedidoRomaneio, Application, [&](TF_AdicionaPedidoRomaneio &r) {
    r.vFiltro_digitacao_pedido = vFiltro_digitacao_pedido;
    // With an empty grid the markers stay as comments, and the load-list screen offers its orders
    // without the restriction to the list. Otherwise both the region and the team query are
    // narrowed, since either may be the one shown.
    if (!temLinhas) return;
    const QString filtro =
        " AND EXISTS (SELECT 1 FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ";
    SubstituiNoSQL(r.Q_PedidosRegiao, "/*FILTRO_PEDIDOS*/", filtro);
    SubstituiNoSQL(r.Q_PedidosEquipe, "/*FILTRO_PEDIDOS*/", filtro);
  });
  RepeteBusca();
}

void TF_DigitacaoPedido::B_PrintClick(TComponent *) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  MainTable->DisableControls();
  struct TRestaura {
    TDataSet *d;
    ~TRestaura() { d->EnableControls(); }
  } restaura{MainTable};
  // Must be read before the items are collapsed, because that moves the cursor to the first row.
  const QVariant atual = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  LimpaClausulaIn(2);
  ExpandeItens(false);
  // the ticked orders the grid shows, or else the current one
  if (QuantidadeSelecionados() > 0) CarregaClausulaInGrade(true);
  else InsereClausulaIn(2, atual);
  // Collecting the keys has moved the cursor; this returns to the order the user was on.
  MainTable->Locate("SEQUENCIAL_PEDIDO", atual);
  F_DigitacaoPedidoParametroRelatorio = CreateForm<TF_DigitacaoPedidoParametroRelatorio>(this);
  struct TLibera {
    ~TLibera() {
      delete F_DigitacaoPedidoParametroRelatorio;
      F_DigitacaoPedidoParametroRelatorio = nullptr;
    }
  } libera;
  // The report query finds its orders through the key list, so a large selection does not have to
  // be written into the SQL text.
  SubstituiNoSQL(F_DigitacaoPedidoParametroRelatorio->Q_Pedidos, "/*FILTRO*/",
                 " AND EXISTS (SELECT 1 FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ");
  F_DigitacaoPedidoParametroRelatorio->ShowModal();
}

void TF_DigitacaoPedido::B_Pesquisa_PrincipalClick(TComponent *) {
  MostraDialogoPedido(F_DigitacaoPedidoConsultaSaldo, this, [](TF_DigitacaoPedidoConsultaSaldo &) {});
}

// Returns true when the load list may go on: the company does not check the freight type, the load
// list has no orders, or its orders agree.
bool TF_DigitacaoPedido::ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio) {
  auto p = NovaConsulta("SELECT NVL(VALIDAR_TIPO_FRETE_ROMANEIO, 0) V FROM KOVRA_VEN.PARAMETROS"
                        " WHERE CODIGO_EMPRESA = :EMPRESA");
  p->ParamByName("EMPRESA")->SetAsFloat(EmpresaSelecionada());
  p->Open();
  if (p->IsEmpty() || p->FieldByName("V")->AsInteger() == 0) return true;
  // The window count is taken after the grouping, so REGISTROS is the number of different freight
  // types. Five orders with type 0 give 1; adding one with type 1 gives 2 and the refusal. Orders
  // without a type form a group of their own.
  auto q = NovaConsulta("SELECT CODIGO_MODALIDADE_FRETE, COUNT(*) OVER () REGISTROS FROM KOVRA_VEN.PEDIDO"
                        " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO GROUP BY CODIGO_MODALIDADE_FRETE");
  q->ParamByName("ROMANEIO")->SetAsFloat(pSequencialRomaneio);
  q->Open();
  if (q->IsEmpty() || q->FieldByName("REGISTROS")->AsInteger() == 1) return true;
  Application->MessageBox("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete "
                          "diferentes. Verifique!",
                          "Atenção", MB_ICONWARNING | MB_OK);
  return false;
}

// Besides answering, it leaves in two members who allowed the inclusion and when, for the caller
// to store with the order. They are complete only after a result of true.
bool TF_DigitacaoPedido::validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente) {
  // Overdue titles not yet paid and returned cheques still open are gathered, earliest due date
  // first, so the confirmation shows the oldest debt. The company's parameter is part of the
  // WHERE: with the check off the query is empty and the customer passes like one without debts.
  auto debito = NovaConsulta(
      "SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, NUMERO, VENCIMENTO, VALOR FROM (\n"
      "  SELECT T.CODIGO_CLIENTE, C.RAZAO_SOCIAL, T.NUMERO_TITULO NUMERO, T.DATA_VENCIMENTO VENCIMENTO, T.VALOR\n"
      "    FROM KOVRA_FIN.TITULO_RECEBER T\n"
      "    JOIN KOVRA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
      "    JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
      "   WHERE T.CODIGO_CLIENTE = :CLIENTE AND T.CODIGO_EMPRESA_LOCAL = :EMPRESA AND T.DATA_BAIXA IS NULL\n"
      "     AND T.DATA_VENCIMENTO < TRUNC(SYSDATE) AND E.TIPO IN ('CO', 'CA')\n"
      "  UNION ALL\n"
      "  SELECT CH.CODIGO_CLIENTE, C.RAZAO_SOCIAL, CH.NUMERO_CHEQUE, CH.DATA_VENCIMENTO, CH.VALOR\n"
      "    FROM KOVRA_FIN.CHEQUE_PRE CH\n"
      "    JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CH.CODIGO_CLIENTE\n"
      "   WHERE CH.CODIGO_CLIENTE = :CLIENTE AND CH.CODIGO_EMPRESA = :EMPRESA AND CH.DATA_BAIXA IS NULL\n"
      "     AND EXISTS (SELECT 1 FROM KOVRA_FIN.MOVIMENTO_CHEQUE_PRE M\n"
      "                   JOIN KOVRA_FIN.MOTIVO_DEVOLUCAO_CHEQUE MD ON MD.ID_MOTIVO_DEVOLUCAO = M.ID_MOTIVO_DEVOLUCAO\n"
      "                  WHERE M.SEQUENCIAL_CHEQUE_PRE = CH.SEQUENCIAL_CHEQUE_PRE AND M.TIPO = 2)) D\n"
      " WHERE (SELECT NVL(MAX(VALIDA_CLIENTE_DEV_ROMANEIO), 0) FROM KOVRA_VEN.PARAMETROS\n"
      "         WHERE CODIGO_EMPRESA = :EMPRESA) = 1\n"
      " ORDER BY VENCIMENTO");
  debito->ParamByName("CLIENTE")->SetAsFloat(codigoCliente);
  debito->ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
  debito->Open();
  if (debito->IsEmpty()) {
    usuarioInclusaoRomaneio = RetornaUsuario();
    dataInclusaoRomaneio = RetornaDataHoraServidor();
    return true;
  }
  // With a debt, the dialog must confirm the inclusion and supplies the responsible user. A
  // refusal returns before the time is set.
  if (!ConfirmaClienteInadimplente(this, codigoCliente, debito->FieldByName("RAZAO_SOCIAL")->AsString(),
                                   debito->FieldByName("VENCIMENTO")->AsDateTime().date(), usuarioInclusaoRomaneio))
    return false;
  dataInclusaoRomaneio = RetornaDataHoraServidor();
  return true;
}

// The order, its integration rows and its items go together or not at all; an order
// that is not the company's takes nothing with it.
void TF_DigitacaoPedido::excluiPedido(int codigoEmpresa, int sequencialPedido) {
  TDatabase *banco = MainTable->Database();
  TOwnTransaction transacao(banco);
  // Prepared first but executed last: items and integration rows refer to the order and have to go
  // before it.
  auto pedido = NovaConsulta("DELETE FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND CODIGO_EMPRESA = :EMPRESA");
  pedido->ParamByName("PEDIDO")->SetAsFloat(sequencialPedido);
  pedido->ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
  for (const char *sql : {"DELETE FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
                          "DELETE FROM KOVRA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"}) {
    auto q = NovaConsulta(sql);
    q->ParamByName("PEDIDO")->SetAsFloat(sequencialPedido);
    q->ExecSQL();
  }
  pedido->ExecSQL();
  // No row deleted means the order is not in this company. The exception leaves before Commit, so
  // the items removed above are not lost.
  if (pedido->RowsAffected() == 0)
    throw Exception(QString("O pedido %1 não foi encontrado na empresa %2.").arg(sequencialPedido).arg(codigoEmpresa));
  transacao.Commit();
}

// The company is not used: integration rows are found by the order's key alone.
void TF_DigitacaoPedido::excluiIntegracao(int, int sequencialPedido) {
  auto q = NovaConsulta("DELETE FROM KOVRA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :PEDIDO");
  q->ParamByName("PEDIDO")->SetAsFloat(sequencialPedido);
  q->ExecSQL();
}

// Works with the key of the planner's order row, which verificaPedidoTemRoteirizador returns as
// idRoteirizadorPedido, and not with the order's own key.
void TF_DigitacaoPedido::excluiPedidoRoteirizador(int codigoEmpresa, int idRoteirizadorPedido) {
  auto q = NovaConsulta("DELETE FROM KOVRA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"
                        " WHERE ID_RETORNO_ROTEIRIZADOR_PEDIDO = :ID AND CODIGO_EMPRESA = :EMPRESA");
  q->ParamByName("ID")->SetAsFloat(idRoteirizadorPedido);
  q->ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
  q->ExecSQL();
}

// Creates the label in the given band with the fixed height of 4.5 that CampoRelatorioPedido uses
// too, so a label and a field with the same Y line up.
TppLabel *RotuloRelatorioPedido(TReportBand *Banda, const QString &Texto, double X, double Y, double W, bool Negrito,
                                double Tamanho) {
  auto *r = new TppLabel(Banda);
  r->SetCaption(Texto);
  r->SetBounds(X, Y, W, 4.5);
  r->Font().Size = Tamanho;
  r->Font().Bold = Negrito;
  return r;
}

TppDBText *CampoRelatorioPedido(TReportBand *Banda, TppDBPipeline *Dados, const QString &Campo, double X, double Y,
                                double W, const QString &Formato) {
  auto *t = new TppDBText(Banda);
  t->SetDataPipeline(Dados);
  t->SetDataField(Campo);
  t->SetBounds(X, Y, W, 4.5);
  t->Font().Size = 8;
  // Keeps the given width whatever the content, so long values do not run into the next column.
  t->SetAutoSize(false);
  // A format is passed for figures and dates; such fields are aligned to the right, those without
  // one keep the default alignment.
  if (!Formato.isEmpty()) {
    t->SetDisplayFormat(Formato);
    t->SetAlignment(reportalign::Right);
  }
  return t;
}

TDataSource *LigaComboEmpresa(TComponent *Dono, TQuery *Q_Empresa, TDBLookupComboBox *Combo) {
  auto *ds = new TDataSource(Dono);
  // Component names must be unique within an owner, so a form can call this once. The source
  // belongs to Dono and is freed with it.
  ds->SetName("DS_Empresa");
  ds->SetDataSet(Q_Empresa);
  Combo->SetListSource(ds);
  Combo->SetKeyField("CODIGO_EMPRESA");
  Combo->SetListField("RAZAO_SOCIAL");
  return ds;
}

KOVRA_EXPORT void ex_digitacao_pedido(void *, unsigned char Modal) {
  // The form is stored in the global before it is shown, because the editor and other screens
  // reach the list through that variable.
  F_DigitacaoPedido = CreateForm<TF_DigitacaoPedido>(Application);
  ExibeFormulario(F_DigitacaoPedido, Modal != 0);
}

namespace {

// The expedition tab's order, in the order list and its editor as the load list's edit: the
// editor binds to the list of the global variable, so this list takes its place while it is
// open.
bool EditaPedidoDoRomaneio(TComponent *Dono, const TPedidoExpedicao &Pedido) {
  // Remembered so that a list already open gets the global back afterwards; it may also be null.
  TF_DigitacaoPedido *anterior = F_DigitacaoPedido;
  auto *lista = CreateForm<TF_DigitacaoPedido>(Dono);
  F_DigitacaoPedido = lista;
  struct TLibera {
    TF_DigitacaoPedido *lista, *anterior;
    // The editor goes first because it works on the table of the list. Restoring the global comes
    // last, since the list's destructor clears it while it still points there.
    ~TLibera() {
      delete F_DigitacaoPedidoDetalhe;
      F_DigitacaoPedidoDetalhe = nullptr;
      delete lista;
      F_DigitacaoPedido = anterior;
    }
  } libera{lista, anterior};
  lista->origem = "CA";
  TQuery *m = lista->MainTable;
  m->Close();
  m->SQL()->SetText(lista->MainTableOriginal);
  // Both markers are replaced from the untouched SQL, so the list holds this one order. The
  // emission date is compared with its full time, which is why it is bound as a date with time.
  SubstituiNoSQL(m, "/*FILTRO_DATA*/", " AND PEDIDO.DATA_EMISSAO = :DATA ");
  SubstituiNoSQL(m, "/*FILTRO_PEDIDO*/", " AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ");
  for (const char *p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
    m->ParamByName(p)->SetAsFloat(0);
  m->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Pedido.Empresa);
  m->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Pedido.Sequencial);
  m->ParamByName("DATA")->SetAsDateTime(Pedido.Emissao);
  // Not used by the condition, but the outer select returns DATA_FINAL as a column, so the
  // parameter still needs a value.
  m->ParamByName("DATA_FINAL")->SetAsDateTime(Pedido.Emissao);
  m->Open();
  if (m->IsEmpty()) {
    // the order list shows only orders of a sales region
    MessageDlg("O pedido " + Pedido.Numero + " não pode ser aberto na Digitação de Pedidos: verifique a sua Região de Venda!",
               mtWarning, {mbOK});
    // The guard above then frees the list and restores the global, though no editor was created
    // yet.
    return false;
  }
  F_DigitacaoPedidoDetalhe = new TF_DigitacaoPedidoDetalhe(Dono);
  F_DigitacaoPedidoDetalhe->AfterConstruction();
  // Set before the record is opened, so the editor already knows during loading that the change
  // belongs to a load list.
  F_DigitacaoPedidoDetalhe->FEdicaoDoRomaneio = true;
  F_DigitacaoPedidoDetalhe->AlteraRegistro(m);
  return true;
}

// The constant exists for its initialiser: the comma expression registers the function while the
// module is loaded and then yields true, so no start-up code has to call it.
const bool EditorRegistrado = (RegistraEditorPedidoExpedicao(EditaPedidoDoRomaneio), true);

}  // namespace
