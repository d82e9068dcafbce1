// The run, queries and marking shared by the return-note layouts.
#include "U_ImpressaoNotaDevolucao.h"

#include "FloatFormat.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

namespace {

// Prints customer return notes on pre-printed forms and, once the job has printed, records their
// numbers. ImprimeNotasDevolucao runs one TImpressao: Executa opens the header query for the
// returns of key list 0, which the caller must have filled, and Devolucao composes each return
// band by band, with Itens, Folhas or Estimativa laying out the rows. The form description picks
// the SQL, that flow and every position. Marks are gathered while composing and written by Marca
// after printing, inside a transaction that the run ends only if it began it.
// FormularioDasDevolucoes stands apart and tells callers which form a selection needs.
const char *const Mascara = "###,###,##0.00";

// The customer's address, or the chosen property's (its values bound, "0" for a missing one).
const char *const EnderecoCliente =
    "  CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,\n"
    "  DECODE(CLIENTE.UF, 'EX', '', CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE,\n"
    "  DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CEP) CEP_CLIENTE, DECODE(CLIENTE.UF, 'EX', '', CLIENTE.UF) UF_CLIENTE,\n";
// Gives the same six column names as EnderecoCliente, so the bands print either source unchanged.
// The CASTs give the bare parameters of the select list a type. AbreCabecalho must bind all six
// whenever it uses this text.
const char *const EnderecoPropriedade =
    "  CAST(:P_ENDERECO AS VARCHAR) ENDERECO_CLIENTE, CAST(:P_BAIRRO AS VARCHAR) BAIRRO_CLIENTE,\n"
    "  CAST(:P_INSCRICAO AS VARCHAR) INSCRICAO_ESTADUAL_CLIENTE, CAST(:P_CIDADE AS VARCHAR) CIDADE_CLIENTE,\n"
    "  CAST(:P_CEP AS VARCHAR) CEP_CLIENTE, CAST(:P_UF AS VARCHAR) UF_CLIENTE,\n";

// The incoming note's property, field by field where it has one, else the customer's.
const char *const EnderecoPropriedadeNota =
    "  NVL(PR.ENDERECO, CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_CLIENTE, NVL(PR.BAIRRO, CLIENTE.BAIRRO) BAIRRO_CLIENTE,\n"
    "  DECODE(CLIENTE.UF, 'EX', '', NVL(PR.INSCRICAO_ESTADUAL, CLIENTE.INSCRICAO_ESTADUAL)) INSCRICAO_ESTADUAL_CLIENTE,\n"
    "  NVL(PR.CIDADE, CLIENTE.CIDADE) CIDADE_CLIENTE, DECODE(CLIENTE.UF, 'EX', '', NVL(PR.CEP, CLIENTE.CEP)) CEP_CLIENTE,\n"
    "  DECODE(CLIENTE.UF, 'EX', '', NVL(PR.UF, CLIENTE.UF)) UF_CLIENTE, NVL(PR.CNPJ, CLIENTE.CGC) CGC_PROPRIEDADE,\n"
    "  NVL(PR.TELEFONE, CLIENTE.TELEFONE) FONE_PROPRIEDADE,\n"
    "  CLIENTE.CODIGO_CLIENTE || '- ' || CLIENTE.RAZAO_SOCIAL CODIGO_RAZAO_CLIENTE,\n";

// The property of the return's first outbound note, or the customer's address.
QString EnderecoPropriedadeNotaSaida() {
  // The property on the return's lowest-numbered outbound note, as a scalar subquery: LIMIT 1
  // keeps it to one row however many notes the return refers to. It gives null when there is no
  // such note or the note has no property, and then the EXISTS test built around it fails and the
  // customer's value is used.
  const QString primeira =
      "(SELECT NS.ID_PROPRIEDADE_RURAL FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_MAT.NOTA_SAIDA NS\n"
      "     WHERE DCN.ID_DEVOLUCAO_CLIENTE = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE\n"
      "       AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA ORDER BY NS.NOTA_SAIDA LIMIT 1)";
  // Each row holds the property's expression, the customer's expression and the column name. A
  // property without a value prints "0", its district is a blank, and its address starts with its
  // name: a property called BOA VISTA without an address gives "BOA VISTA-0".
  const std::array<std::array<const char *, 3>, 6> campos = {{
      {"PRA.NOME || '-' || NVL(PRA.ENDERECO, '0')", "CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO", "ENDERECO_CLIENTE"},
      {"' '", "CLIENTE.BAIRRO", "BAIRRO_CLIENTE"},
      {"NVL(PRA.INSCRICAO_ESTADUAL, '0')", "DECODE(CLIENTE.UF, 'EX', '', CLIENTE.INSCRICAO_ESTADUAL)", "INSCRICAO_ESTADUAL_CLIENTE"},
      {"NVL(PRA.CIDADE, '0')", "CLIENTE.CIDADE", "CIDADE_CLIENTE"},
      {"NVL(PRA.CEP, '0')", "DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CEP)", "CEP_CLIENTE"},
      {"NVL(PRA.UF, '0')", "DECODE(CLIENTE.UF, 'EX', '', CLIENTE.UF)", "UF_CLIENTE"},
  }};
  QString sql;
  // Each turn adds one CASE column ending in a comma, because the whole text goes into the middle
  // of the header's select list. The CASE tests that the property exists, not that a value is
  // filled, so the six columns come all from the property or all from the customer and are never
  // mixed.
  for (const auto &[propriedade, cliente, nome] : campos)
    sql += QString("  CASE WHEN EXISTS (SELECT 1 FROM KOVRA_AGR.PROPRIEDADE_RURAL PRA WHERE PRA.ID_PROPRIEDADE_RURAL = %1)\n"
                   "    THEN (SELECT %2 FROM KOVRA_AGR.PROPRIEDADE_RURAL PRA WHERE PRA.ID_PROPRIEDADE_RURAL = %1) ELSE %3 END %4,\n")
               .arg(primeira, propriedade, cliente, nome);
  return sql;
}

// The header query: %1 takes the address columns, %2 one more table and %3 its join condition, the
// last two empty for most forms. A return needs its incoming note, customer and entity to appear;
// the carrier and the operation are outer joins, so a missing carrier prints as O PROPRIO.
// CONFIG_KOVRA is joined without a condition and counts on having one row, since a second would
// repeat every return. The order by return decides the order of sheets and of newly drawn numbers.
const char *const SqlCabecalho =
    "SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,\n"
    "  DEVOLUCAO_CLIENTE.NUMERO_NOTA_ENTRADA, DEVOLUCAO_CLIENTE.TIPO_NOTA, NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA,\n"
    "  NOTA_ENTRADA.SITUACAO, DEVOLUCAO_CLIENTE.OBSERVACAO OBSERVACAO_DEVOLUCAO,\n"
    "  NOTA_ENTRADA.OBSERVACOES, NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.DATA_ENTRADA,\n"
    "  NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.FRETE,\n"
    "  NOTA_ENTRADA.DESPESAS_ACESSORIAS, NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,\n"
    "  NOTA_ENTRADA.PLACA_VEICULO, TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_ENTRADA, CONFIG_KOVRA.CODIGO_POSTO_FISCAL,\n"
    "  CONFIG_KOVRA.INSCRICAO_DEVOLUCAO, CONFIG_KOVRA.DECLARACAO_DEVOLUCAO,\n"
    "  (SELECT SUM(DCI.QUANTIDADE) FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI\n"
    "    WHERE DCN.ID_DEVOLUCAO_CLIENTE = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE\n"
    "      AND DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA) QUANTIDADE_VOLUMES,\n"
    "  DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,\n"
    "  ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME RAZAO_SOCIAL_CLIENTE, CLIENTE.TIPO_PESSOA,\n"
    "  CLIENTE.TELEFONE FONE_CLIENTE, CLIENTE.SUFRAMA,\n"
    "  DECODE(CONFIG_KOVRA.CALCULO_FATURAMENTO, 'METODO_C',\n"
    "         DECODE(ENTIDADE.UF, 'EX', '', TRANSLATE(ENTIDADE.CPF_CNPJ, '0123456789.-/', '0123456789')),\n"
    "         DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CGC)) CGC_CLIENTE,\n"
    "%1"
    "  NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,\n"
    "  TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA,\n"
    "  TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
    "  TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
    "  (SELECT ET.TIPO_ENTIDADE FROM KOVRA_VEN.ENTIDADE ET WHERE ET.ID_ENTIDADE = TRANSPORTADORA.ID_ENTIDADE) TIPO_PESSOA_TRANSP,\n"
    "  CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_PROPRIA,\n"
    "  (SELECT SUM(NS.QUANTIDADE_VOLUMES) FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_MAT.NOTA_SAIDA NS\n"
    "    WHERE DCN.ID_DEVOLUCAO_CLIENTE = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE\n"
    "      AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA) VOLUMES_NOTAS,\n"
    "  KOVRA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,\n"
    "  NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
    "  KOVRA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,\n"
    "  KOVRA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,\n"
    "  KOVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI,\n"
    "  KOVRA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS_SUBSTITUICAO,\n"
    "  KOVRA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS_SUBSTITUICAO\n"
    "FROM KOVRA.CONFIG_KOVRA CONFIG_KOVRA, KOVRA_VEN.DEVOLUCAO_CLIENTE DEVOLUCAO_CLIENTE,\n"
    "  KOVRA_MAT.NOTA_ENTRADA NOTA_ENTRADA, KOVRA_FIN.CLIENTE CLIENTE, KOVRA_VEN.ENTIDADE ENTIDADE,\n"
    "  KOVRA_VEN.TRANSPORTADORA TRANSPORTADORA, KOVRA_MAT.NATUREZA_OPERACAO NATUREZA_OPERACAO%2\n"
    "WHERE NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA\n"
    "  AND CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE\n"
    "  AND ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE\n"
    "  AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA\n"
    "  AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = KOVRA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)\n"
    "  AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from kovra.clausula_in where chave = 0)%3\n"
    "ORDER BY DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE";

// Returned items (%1: their outbound item's IPI), then one row per discount of the referenced
// outbound notes.
const char *const SqlItens =
    "SELECT DCI.ID_DEVOLUCAO_CLIENTE_ITEM, DCI.ID_DEVOLUCAO_CLIENTE_NOTA, PRODUTO.CODIGO_PRODUTO,\n"
    "  NVL(PRODUTO.DESCRICAO_FATURAMENTO, PRODUTO.DESCRICAO) DESCRICAO_PRODUTO, PRODUTO.CODIGO_UNIDADE_MEDIDA,\n"
    "  PRODUTO.ID_CLASSIFICACAO_FISCAL CLASSIFICACAO_FISCAL, DCI.QUANTIDADE, DCI.PESO, DCI.VALOR_UNITARIO,\n"
    "  %2 VALOR_TOTAL_PRODUTO,\n"
    "  IGI.CODIGO_SITUACAO_TRIBUTARIA, IGI.OBSERVACAO, IGI.ALIQUOTA_ICMS, 0 VALOR_DESCONTO,\n"
    "  DCI.CODIGO_ALMOXARIFADO, DCI.SEQUENCIAL_CONTA_CORRENTE, NS.NOTA_SAIDA,\n"
    "  %1 VALOR_IPI, PRODUTO.ALIQUOTA_IPI,\n"
    "  (SELECT CF.CODIGO_CLASSIFICACAO FROM KOVRA_FIS.CLASSIFICACAO_FISCAL CF\n"
    "    WHERE CF.ID_CLASSIFICACAO_FISCAL = PRODUTO.ID_CLASSIFICACAO_FISCAL) CODIGO_CLASSIFICACAO\n"
    "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, KOVRA_VEN.PRODUTO PRODUTO,\n"
    "  KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIN.CLIENTE C, KOVRA_MAT.ESTADO E, KOVRA_VEN.ITEM_GRUPO_ICMS IGI\n"
    "WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "  AND DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
    "  AND PRODUTO.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO\n"
    "  AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    "  AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "  AND E.UF = C.UF\n"
    "  AND IGI.ID_GRUPO_ICMS = PRODUTO.ID_GRUPO_ICMS\n"
    "  AND IGI.DESTINO = E.CODIGO_REGIAO_UF\n"
    "  AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n";

// Joined to SqlItens by UNION ALL, so its twenty columns answer to that list by position; a column
// added there must be added here and in SqlObservacoesCorpo too. The null product code is how
// Linha knows that a row is not an item. A PR discount of 5 reads "DESCONTO PROMOCIONAL.....:
// 5.00%".
const char *const SqlDescontos =
    "UNION ALL\n"
    "SELECT NULL, DCN.ID_DEVOLUCAO_CLIENTE_NOTA, NULL,\n"
    "  DECODE(NSD.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  ') ||\n"
    "    TRIM(TO_CHAR(NSD.PERCENTUAL, '990.00')) || '%', NULL,\n"
    "  NULL, 0, 0, 0, 0, NULL, NULL, 0, NSD.VALOR, NULL, NULL, NULL, 0, 0, NULL\n"
    "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_MAT.NOTA_SAIDA_DESCONTO NSD\n"
    "WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "  AND NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA AND NSD.TIPO <> 'ES'\n";

// The outbound notes' body observations in up to three rows of 130 characters.
const char *const SqlObservacoesCorpo =
    "UNION ALL\n"
    "SELECT NULL, DCN.ID_DEVOLUCAO_CLIENTE_NOTA, NULL, NULL, NULL, NULL, 0, 0, 0, 0, NULL,\n"
    "  SUBSTR(N.OBSERVACOES_CORPO, P.INICIO, 130), 0, 0, NULL, NULL, NULL, 0, 0, NULL\n"
    "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_MAT.NOTA_SAIDA N,\n"
    "  (SELECT 1 INICIO FROM DUAL UNION ALL SELECT 131 FROM DUAL UNION ALL SELECT 261 FROM DUAL) P\n"
    "WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE AND N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    "  AND N.OBSERVACOES_CORPO IS NOT NULL AND LENGTH(N.OBSERVACOES_CORPO) >= P.INICIO\n";

// The items as the order billed them, one row per returned item and outbound note; its
// discounts but the special one; the customer's SUFRAMA code while it holds on the note's date.
const char *const SqlItensFaturamento =
    "SELECT DISTINCT DCI.ID_DEVOLUCAO_CLIENTE_ITEM, DCI.ID_DEVOLUCAO_CLIENTE_NOTA, DCI.SEQUENCIAL_PRODUTO, DCI.QUANTIDADE,\n"
    "  DCI.VALOR_UNITARIO, DCI.CODIGO_ALMOXARIFADO, DCI.SEQUENCIAL_CONTA_CORRENTE, DCI.PESO,\n"
    "  DCI.SEQUENCIAL_CONTA_CORRENTE_CANC,\n"
    "  CASE WHEN NVL(IP.UNIDADE_MEDIDA_FATURAMENTO, PRODUTO.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN DCI.PESO * DCI.VALOR_UNITARIO\n"
    "       ELSE DCI.QUANTIDADE * DCI.VALOR_UNITARIO END VALOR_TOTAL_PRODUTO,\n"
    "  PRODUTO.CODIGO_PRODUTO, NVL(IP.DESCRICAO_FATURAMENTO, PRODUTO.DESCRICAO_FATURAMENTO) DESCRICAO_PRODUTO,\n"
    "  NVL(ISP.CODIGO_UNIDADE_MEDIDA, PRODUTO.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n"
    "  CASE WHEN NAT.CODIGO_NATUREZA_REVERSA = TRUNC(NAT.CODIGO_NATUREZA_REVERSA)\n"
    "       THEN TO_CHAR(NAT.CODIGO_NATUREZA_REVERSA, 'FM9999') ELSE TO_CHAR(NAT.CODIGO_NATUREZA_REVERSA, 'FM9999.9')\n"
    "  END CODIGO_NATUREZA_OPERACAO,\n"
    "  CF.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL, NS.SEQUENCIAL_NOTA_SAIDA, IGI.CODIGO_SITUACAO_TRIBUTARIA,\n"
    "  IGI.OBSERVACAO, IP.EMBALAGEM, ISP.DESCONTO, IGI.ALIQUOTA_ICMS, NS.NOTA_SAIDA, 0 VALOR_DESCONTO\n"
    "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, KOVRA_VEN.PRODUTO PRODUTO,\n"
    "  KOVRA_VEN.ITEM_SAIDA_PRODUTO ISP, KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIN.CLIENTE C, KOVRA_MAT.ESTADO E,\n"
    "  KOVRA_VEN.GRUPO_ICMS G, KOVRA_VEN.ITEM_GRUPO_ICMS IGI, KOVRA_VEN.ITEM_PEDIDO IP,\n"
    "  KOVRA_MAT.NATUREZA_OPERACAO NAT, KOVRA_FIS.CLASSIFICACAO_FISCAL CF\n"
    "WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "  AND DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
    "  AND PRODUTO.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO\n"
    "  AND ISP.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA AND ISP.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO\n"
    "  AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    "  AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND E.UF = C.UF\n"
    "  AND G.ID_GRUPO_ICMS = PRODUTO.ID_GRUPO_ICMS AND IGI.ID_GRUPO_ICMS = G.ID_GRUPO_ICMS\n"
    "  AND IGI.DESTINO = E.CODIGO_REGIAO_UF AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  AND NVL(IP.SEQUENCIAL_PRODUTO_FATURAMENTO, IP.SEQUENCIAL_PRODUTO) = ISP.SEQUENCIAL_PRODUTO\n"
    "  AND TO_CHAR(NAT.CODIGO_NATUREZA_OPERACAO) = IGI.CODIGO_NATUREZA_OPERACAO\n"
    "  AND CF.ID_CLASSIFICACAO_FISCAL(+) = PRODUTO.ID_CLASSIFICACAO_FISCAL\n"
    "UNION ALL\n"
    "SELECT NULL, DCN.ID_DEVOLUCAO_CLIENTE_NOTA, NULL, 0, 0, NULL, NULL, 0, NULL, NSD.VALOR, NULL,\n"
    "  DECODE(NSD.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  ', 'SF', 'DESCONTO DE ') ||\n"
    "    TRIM(TRIM(TO_CHAR(NSD.PERCENTUAL, '990.00')) || '%' || DECODE(NSD.TIPO, 'SF', ' (Art. 84 do anexo I do RICMS)')),\n"
    "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, 0\n"
    "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_MAT.NOTA_SAIDA_DESCONTO NSD\n"
    "WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "  AND NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA AND NSD.TIPO <> 'ES'\n"
    "UNION ALL\n"
    "SELECT NULL, DCN.ID_DEVOLUCAO_CLIENTE_NOTA, NULL, 0, 0, NULL, NULL, 0, NULL, NULL, NULL,\n"
    "  'Cod. Suframa: ' || C.SUFRAMA, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, 0, 0\n"
    "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIN.CLIENTE C,\n"
    "  KOVRA_VEN.CATEGORIA_PEDIDO CP\n"
    "WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    "  AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  AND CP.VALIDA_SUFRAMA = 1 AND TRIM(C.SUFRAMA) IS NOT NULL AND C.DATA_VALIDADE_SUFRAMA >= NS.DATA_EMISSAO\n"
    "ORDER BY 11, 1, 2, 12";

// The returned items by their product line, their product's observation and batches, the ICMS
// rule of their base product (of the same material, in its unit, one to the box); then the
// distinct notes of those rules; %1: the referenced notes' row, bound.
const char *const SqlItensSabrino =
    "SELECT DCI.ID_DEVOLUCAO_CLIENTE_ITEM, DCI.QUANTIDADE, DCI.VALOR_UNITARIO,\n"
    "  DCI.QUANTIDADE * DCI.VALOR_UNITARIO VALOR_TOTAL_PRODUTO, PRODUTO.CODIGO_PRODUTO,\n"
    "  SUBSTR(NVL(PRODUTO.DESCRICAO_FATURAMENTO, PRODUTO.DESCRICAO), 1, 25) || '/' || SUBSTR(LINHA.DESCRICAO, 1, 20)\n"
    "    DESCRICAO_PRODUTO,\n"
    "  PRODUTO.CODIGO_UNIDADE_MEDIDA, IGI.CODIGO_SITUACAO_TRIBUTARIA, IGI.ALIQUOTA_ICMS,\n"
    "  SUBSTR(PRODUTO.OBSERVACAO || CASE WHEN KOVRA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE(DCI.ID_DEVOLUCAO_CLIENTE_ITEM) IS NOT NULL\n"
    "    THEN '     Lotes: ' || KOVRA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE(DCI.ID_DEVOLUCAO_CLIENTE_ITEM) END, 1, 85)\n"
    "    OBSERVACAO_PRODUTO,\n"
    "  CAST(NULL AS VARCHAR) OBSERVACAO, 0 VALOR_DESCONTO, 1 PARTE\n"
    "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, KOVRA_VEN.ITEM_SAIDA_PRODUTO ISP,\n"
    "  KOVRA_VEN.PRODUTO PRODUTO, KOVRA_MAT.MATERIAL MATERIAL, KOVRA_VEN.PRODUTO BASE, KOVRA_MAT.NOTA_SAIDA NS,\n"
    "  KOVRA_FIN.CLIENTE C, KOVRA_MAT.ESTADO E, KOVRA_VEN.ITEM_GRUPO_ICMS IGI, KOVRA_VEN.LINHA LINHA\n"
    "WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE AND DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
    "  AND ISP.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA AND ISP.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO\n"
    "  AND PRODUTO.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO AND MATERIAL.CODIGO_MATERIAL = PRODUTO.CODIGO_MATERIAL\n"
    "  AND BASE.CODIGO_MATERIAL = MATERIAL.CODIGO_MATERIAL AND BASE.CODIGO_UNIDADE_MEDIDA = MATERIAL.CODIGO_UNIDADE_MEDIDA\n"
    "  AND BASE.QUANTIDADE_CAIXA = 1 AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    "  AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND E.UF = C.UF AND IGI.ID_GRUPO_ICMS = BASE.ID_GRUPO_ICMS\n"
    "  AND IGI.DESTINO = E.CODIGO_REGIAO_UF AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  AND LINHA.SEQUENCIAL_LINHA(+) = PRODUTO.SEQUENCIAL_LINHA\n"
    "UNION ALL\n"
    "SELECT DISTINCT CAST(NULL AS NUMERIC), 0, 0, 0, CAST(NULL AS VARCHAR), CAST(NULL AS VARCHAR), CAST(NULL AS VARCHAR),\n"
    "  CAST(NULL AS VARCHAR), CAST(NULL AS NUMERIC), CAST(NULL AS VARCHAR), IGI.OBSERVACAO, 0, 2\n"
    "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, KOVRA_VEN.PRODUTO PRODUTO,\n"
    "  KOVRA_MAT.MATERIAL MATERIAL, KOVRA_VEN.PRODUTO BASE, KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIN.CLIENTE C, KOVRA_MAT.ESTADO E,\n"
    "  KOVRA_VEN.ITEM_GRUPO_ICMS IGI\n"
    "WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE AND DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
    "  AND PRODUTO.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO AND MATERIAL.CODIGO_MATERIAL = PRODUTO.CODIGO_MATERIAL\n"
    "  AND BASE.CODIGO_MATERIAL = MATERIAL.CODIGO_MATERIAL AND BASE.CODIGO_UNIDADE_MEDIDA = MATERIAL.CODIGO_UNIDADE_MEDIDA\n"
    "  AND BASE.QUANTIDADE_CAIXA = 1 AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    "  AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND E.UF = C.UF AND IGI.ID_GRUPO_ICMS = BASE.ID_GRUPO_ICMS\n"
    "  AND IGI.DESTINO = E.CODIGO_REGIAO_UF AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  AND IGI.OBSERVACAO IS NOT NULL\n"
    "%1"
    "ORDER BY PARTE, 1, 11";
// Part 3 sorts the row behind the items (1) and the tax notes (2). It goes into SqlItensSabrino
// only when Referencia found outbound notes, and Itens binds REFERENCIA under that same condition;
// the two must stay together, for the parameter exists only with this text.
const char *const ReferenciaSabrino =
    "UNION ALL\n"
    "SELECT CAST(NULL AS NUMERIC), 0, 0, 0, CAST(NULL AS VARCHAR), CAST(NULL AS VARCHAR), CAST(NULL AS VARCHAR),\n"
    "  CAST(NULL AS VARCHAR), CAST(NULL AS NUMERIC), CAST(NULL AS VARCHAR), CAST(:REFERENCIA AS VARCHAR), 0, 3 FROM DUAL\n";

// The ICMS rule observations of the items of one outbound note, as its order's category and
// its customer's state find them; each once, however many items share it.
const char *const SqlObservacoesIcms =
    "SELECT IGI.OBSERVACAO, MIN(ISP.ID_ITEM_SAIDA_PRODUTO) PRIMEIRO FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO ISP, KOVRA_VEN.PRODUTO PRODUTO, KOVRA_MAT.NOTA_SAIDA NS,\n"
    "  KOVRA_VEN.PEDIDO PED, KOVRA_FIN.CLIENTE C, KOVRA_MAT.ESTADO E, KOVRA_VEN.ITEM_GRUPO_ICMS IGI\n"
    "WHERE ISP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND PRODUTO.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO\n"
    "  AND NS.SEQUENCIAL_NOTA_SAIDA = ISP.SEQUENCIAL_NOTA_SAIDA AND PED.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND E.UF = C.UF\n"
    "  AND IGI.ID_GRUPO_ICMS = PRODUTO.ID_GRUPO_ICMS AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = PED.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  AND IGI.DESTINO = E.CODIGO_REGIAO_UF AND TRIM(IGI.OBSERVACAO) IS NOT NULL\n"
    "GROUP BY IGI.OBSERVACAO ORDER BY 2";

// Goes into the select list of SqlItens and leans on its aliases NS and DCI. It sums the IPI of
// every line of the product on the outbound note, whatever quantity is being returned. Forms that
// do not ask for IPI get a plain 0 in its place.
const char *const IpiItem =
    "(SELECT SUM(ISP.VALOR_IPI) FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO ISP WHERE ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "    AND ISP.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO)";

// Listed in the order the notes were attached to the return, unlike Referencia, which sorts them
// by number.
const char *const SqlNotasReferidas =
    "SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO FROM KOVRA_MAT.NOTA_SAIDA NS, KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
    "WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "ORDER BY DCN.ID_DEVOLUCAO_CLIENTE_NOTA";

// Builds the query but does not open it, as most callers have parameters to set first. Every
// caller keeps the result in a unique_ptr, so it is destroyed before the screen that owns it; the
// owner may also be null, as in Referencia and ObservacoesIcms.
TQuery *Consulta(TComponent *Dono, const QString &Sql) {
  auto *q = new TQuery(Dono);
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(Sql);
  return q;
}

// The digits cut by position (a number stored with its separators prints as one stored
// without): a short number gives empty pieces, the separators stay.
QString Documento(const QString &Tipo, const QString &Numero) {
  // Only the digits are kept before cutting, so "12.345.678/0001-95" and "12345678000195" both
  // come out as 12.345.678/0001-95.
  QString Cgc;
  for (const QChar c : Numero)
    if (c.isDigit()) Cgc += c;
  // Any type other than "J", an empty one included, takes the eleven-digit pattern: 12345678909
  // becomes 123.456.789-09. An empty number leaves the bare separators, "..-".
  if (Tipo == "J")
    return Cgc.mid(0, 2) + "." + Cgc.mid(2, 3) + "." + Cgc.mid(5, 3) + "/" + Cgc.mid(8, 4) + "-" + Cgc.mid(12, 2);
  return Cgc.mid(0, 3) + "." + Cgc.mid(3, 3) + "." + Cgc.mid(6, 3) + "-" + Cgc.mid(9, 2);
}

// The dataset's field a band field prints; none for a fixed text or a value the frame computes.
TField *CampoDe(const TCampoNota &c, TDataSet &d) { return *c.campo && *c.campo != '@' ? d.FieldByName(c.campo) : nullptr; }

// One composed return waiting to be recorded. Devolucao adds it once the sheets are composed,
// NumeroNovo reads the list so as not to hand out a number twice within a run, and Marca writes it
// to the database.
struct TMarca {
  double devolucao, nota, empresa;
  bool sequencia;  // the company's sequence goes up to the number
};

// The state of one print run. It refers to the caller's printer and form description without
// copying them, so both must outlive it; the object is made for a single Executa and dropped
// afterwards.
class TImpressao {
public:
  TImpressao(TComponent *Tela, TRDprint &P, const TFormularioDevolucao &F) : Tela(Tela), P(P), F(F) {}
  void Executa();

private:
  TComponent *Tela;
  TRDprint &P;
  const TFormularioDevolucao &F;
  // The header query stays open on the current return for the whole run, the item query is built
  // anew for each return, and the query of referenced notes is built once and reopened with
  // another key.
  std::unique_ptr<TQuery> cabecalho, itens, notas;
  // linha is the sheet line last used, contador the rows held against the form's item limit, corpo
  // the rows in the body of the current sheet. Breaks reset corpo but not contador.
  int linha = 0, contador = 0, corpo = 0;
  // The number printed on the current return, and the running sum of its rows, which
  // carried-forward lines and the @TOTAL field print.
  double numero = 0, total = 0;
  // folha counts the sheets already closed and folhas the sheets reckoned in advance; together
  // they give texts such as "01 / 03".
  int folha = 0, folhas = 0;
  bool continuada = false;   // a sheet the return goes on from
  QVariant primeiraNota;     // of the first item row
  std::vector<TMarca> marcas;
  bool propria = false;  // the run started the transaction it ends
  // The fields of each band on each open dataset, found once per opening: a return of many
  // rows would otherwise look each one up by name on every row.
  struct TCampoAchado {
    TField *campo;
    QString formato;
    // a number right-aligned by a mask without blanks is written aligned at once, and printed
    // as the field stands with its text as it comes
    bool alinhado;
    // A copy of the band field whose adjustment is set to plain text when the number arrives
    // already padded, so that it is not aligned a second time.
    TCampoNota impresso;
  };
  // The key is the address of the band and of the dataset, and the values point to fields that
  // belong to that dataset. It has to be emptied before a query is replaced: a new query could be
  // placed at the old address and would then find the dead fields of the former one.
  std::map<std::pair<const TBanda *, const TDataSet *>, std::vector<TCampoAchado>> campos;
  // Borrowed from the current item query and found once per return. They are valid from the end of
  // Itens' opening steps until the next return replaces the query; Folhas, Estimativa and
  // SegundaLista rely on them.
  TField *codigo = nullptr, *valorTotal = nullptr, *observacao = nullptr, *descricao = nullptr, *desconto = nullptr;

  QString Valor(const TCampoNota &c, TDataSet &d, TField *f, const QString &formato) const;
  // Looks the field up by itself, for a field printed outside any band, such as the last sheet's
  // text in Folhas.
  QString Valor(const TCampoNota &c, TDataSet &d) const { return Valor(c, d, CampoDe(c, d), c.formato); }
  const std::vector<TCampoAchado> &Campos(const TBanda &b, TDataSet &d);
  void Imprime(const TCampoNota &c, int linhaCampo, const QString &texto);
  void Banda(const TBanda &b, TDataSet &d, int linhaBanda = 0);
  // A run-on form is one whose continuation has a row limit. It changes the item query, where the
  // body starts, and whether the item limit is checked at the end.
  bool Continua() const { return F.continuacao.limite > 0; }
  void AbreCabecalho();
  void Cabecalho();
  void Transporte(bool Forca);
  void Devolucao();
  void Itens();
  void Folhas();
  void Estimativa();
  QString Referencia();
  void Declaracao();
  void Linha(const std::function<void()> &Avanca);
  void Observacoes();
  void NotasReferidas();
  void ObservacoesIcms();
  void ObservacaoDevolucao();
  void Icms();
  void SegundaLista();
  void Marca();
  void Transacao();
  double NumeroNovo(const QVariant &Empresa);
};

// f: the band field's own field of the dataset (none for a computed value or a fixed text);
// formato: its mask.
// A computed value that gives a null text prints nothing.
QString TImpressao::Valor(const TCampoNota &c, TDataSet &d, TField *f, const QString &formato) const {
  // Names that begin with @ are computed here, the others are dataset columns. The kind of person
  // and the unit below are read only for the names that need them: FieldByName raises on a missing
  // column, and the header has no unit just as the items have no kind of person.
  if (*c.campo == '@') {
    const QLatin1String nome(c.campo);
    const auto campo = [&d](const char *n) { return d.FieldByName(n); };
    const bool isento = nome == QLatin1String("@DOCUMENTO") || nome == QLatin1String("@INSCRICAO") || nome == QLatin1String("@BRUTO")
                            ? campo("TIPO_PESSOA")->AsString() == "E"
                            : false;
    const bool kg = nome == QLatin1String("@DESCRICAO") || nome == QLatin1String("@QUANTIDADE") ||
                            nome == QLatin1String("@PESO_KG") || nome == QLatin1String("@QUANTIDADE_UN")
                        ? campo("CODIGO_UNIDADE_MEDIDA")->AsString() == "KG"
                        : false;
    // Three ways to print one number: 1234567 gives "1234567" in the first two and "234567" in the
    // short one, while 1234 gives "001234" here and "1234" in the others.
    if (nome == QLatin1String("@NUMERO")) return FormatFloat("000000", numero);
    if (nome == QLatin1String("@NUMERO_DIGITOS")) return FormatFloat("0", numero);
    if (nome == QLatin1String("@NUMERO_CURTO")) return FormatFloat("0", numero).right(6);
    // Rebuilt from the digits alone, so "78.000-100" and "78000100" both print as 78000-100. An
    // empty code still leaves the hyphen.
    if (nome == QLatin1String("@CEP_TRACO")) {
      QString cep;
      for (const QChar d : campo("CEP_CLIENTE")->AsString())
        if (d.isDigit()) cep += d;
      return cep.left(5) + "-" + cep.mid(5, 3);
    }
    if (nome == QLatin1String("@ALIQUOTA_PCT") || nome == QLatin1String("@IPI_PCT")) {
      // a rate the item has not prints the sign alone
      TField *a = campo(nome == QLatin1String("@IPI_PCT") ? "ALIQUOTA_IPI" : "ALIQUOTA_ICMS");
      return (a->IsNull() ? QString() : FormatFloat("0", a->AsFloat())) + "%";
    }
    // Takes what follows the ten characters of the date: "05/03/2010 08:15:00" gives " 08:15:00"
    // with its leading blank, and a value shown without a time gives an empty text.
    if (nome == QLatin1String("@HORA_ENTRADA")) return campo("DATA_ENTRADA")->AsString().mid(10, 20);
    if (nome == QLatin1String("@CNPJ") || (nome == QLatin1String("@DOCUMENTO") && !isento))
      return Documento(campo("TIPO_PESSOA")->AsString(), campo("CGC_CLIENTE")->AsString());
    // Reached only for customers of type "E", since the line above has answered for the others;
    // they print a number of zeros here and ISENTO as their state registration.
    if (nome == QLatin1String("@DOCUMENTO")) return "00.000.000/0000-00";
    if (nome == QLatin1String("@INSCRICAO")) return isento ? "ISENTO" : campo("INSCRICAO_ESTADUAL_CLIENTE")->AsString();
    if (nome == QLatin1String("@BRUTO")) return isento ? FormatFloat(formato, campo("PESO_BRUTO")->AsFloat()) : QString();
    // Puts a point after the first digit: 5102 prints as 5.102.
    if (nome == QLatin1String("@CFOP")) {
      const QString cfop = campo("CODIGO_NATUREZA_OPERACAO")->AsString().trimmed();
      return cfop.left(1) + "." + cfop.mid(1, 15);
    }
    if (nome == QLatin1String("@TRANSPORTADORA")) {
      // an empty number prints empty; one of characters without digits fails as the conversion does
      QString cgc = campo("CGC_TRANSPORTADORA")->AsString();
      return cgc == "." || cgc.trimmed().isEmpty() ? cgc : FormataCNPJ(cgc);
    }
    // Chooses the pattern by the carrier's own type, unlike @TRANSPORTADORA, which uses the CNPJ
    // pattern throughout. A lone "." or a carrier of another type is printed as it is stored.
    if (nome == QLatin1String("@TRANSPORTADORA_TIPO")) {
      QString cgc = campo("CGC_TRANSPORTADORA")->AsString();
      const QString tipo = campo("TIPO_PESSOA_TRANSP")->AsString();
      return cgc == "." ? cgc : tipo == "J" ? FormataCNPJ(cgc) : tipo == "F" ? FormataCPF(cgc) : cgc;
    }
    // Prints "Folha 01 / 03 - Continua..." while a sheet is being closed to go on, and without the
    // ending on the last one; Folhas and Estimativa raise the flag just around that band.
    if (nome == QLatin1String("@FOLHA"))
      return "Folha " + FormatFloat("00", folha) + " / " + FormatFloat("00", folhas) + (continuada ? " - Continua..." : "");
    if (nome == QLatin1String("@FOLHAS")) return FormatFloat("00", folha) + " / " + FormatFloat("00", folhas);
    if (nome == QLatin1String("@TOTAL")) return FormatFloat(formato, total);
    // An item sold by the kilo shows its weight in the quantity column, so its count of units is
    // added to the description. Only the description is cut to the width; the quantity follows
    // after the cut, so the text can be longer than the field.
    if (nome == QLatin1String("@DESCRICAO"))
      return kg ? campo("DESCRICAO_PRODUTO")->AsString().left(F.larguraDescricaoKg ? F.larguraDescricaoKg : c.largura) + " - " +
                      FormatFloat("00#.###", campo("QUANTIDADE")->AsFloat())
                : campo("DESCRICAO_PRODUTO")->AsString().left(c.largura);
    if (nome == QLatin1String("@QUANTIDADE")) return FormatFloat(formato, campo(kg ? "PESO" : "QUANTIDADE")->AsFloat());
    // Pairs with @QUANTIDADE_UN on forms with separate columns for weight and units: an item by
    // the kilo fills this one and leaves the other blank, any other item does the reverse. A
    // quantity of zero leaves the units blank as well.
    if (nome == QLatin1String("@PESO_KG")) return kg ? FormatFloat(formato, campo("PESO")->AsFloat()) : QString();
    if (nome == QLatin1String("@QUANTIDADE_UN"))
      return kg || campo("QUANTIDADE")->AsFloat() == 0 ? QString() : FormatFloat(formato, campo("QUANTIDADE")->AsFloat());
    // A customer with a SUFRAMA code gets no rate printed. The code is on the header, not on the
    // item row, hence the other dataset.
    if (nome == QLatin1String("@ALIQUOTA"))
      return cabecalho->FieldByName("SUFRAMA")->AsString().trimmed().isEmpty()
                 ? FormatFloat(formato, campo("ALIQUOTA_ICMS")->AsFloat())
                 : QString();
    // A row without a total prints nothing, while a total of zero is printed as zero.
    if (nome == QLatin1String("@VALOR"))
      return campo("VALOR_TOTAL_PRODUTO")->IsNull() ? QString() : FormatFloat(formato, campo("VALOR_TOTAL_PRODUTO")->AsFloat());
    // A name not known here gives a null text, and Banda then skips the field without any message;
    // a mistyped @ name in a form shows only as a missing value.
    return {};
  }
  if (!f) return {};
  // With a mask, a null column is formatted as the zero AsFloat gives for it; without a mask it
  // stays empty.
  if (!formato.isEmpty()) return FormatFloat(formato, f->AsFloat());
  return f->AsString();
}

// Returns the fields of a band for a dataset, finding them on first use. The reference stays good
// while other bands are added, because a map does not move its entries, and ends when campos is
// cleared.
const std::vector<TImpressao::TCampoAchado> &TImpressao::Campos(const TBanda &b, TDataSet &d) {
  std::vector<TCampoAchado> &achados = campos[{&b, &d}];
  // An entry just created is empty, so a size that differs from the band's means it has yet to be
  // filled. An empty band matches at once and costs nothing.
  if (achados.size() != b.size()) {
    achados.clear();
    for (const TCampoNota &c : b) {
      TCampoAchado a{CampoDe(c, d), c.formato, false, c};
      // The short way is for real columns with a mask, aligned to the right and without a fixed
      // text. Masks that contain blanks stay out and go through Valor like the rest.
      a.alinhado = a.campo && !a.formato.isEmpty() && c.ajuste == ajDireita && !*c.fixo && !a.formato.contains(u' ');
      if (a.alinhado) a.impresso.ajuste = ajTexto;
      achados.push_back(a);
    }
  }
  return achados;
}

void TImpressao::Imprime(const TCampoNota &c, int linhaCampo, const QString &texto) {
  ImprimeCampoNota(P, c, linhaCampo, texto);
}

// Prints one band. With linhaBanda at 0 each field goes to the line it was designed on, as in
// headings and footers; otherwise all of them go to that one line, as for an item row. Fields
// print in the band's order.
void TImpressao::Banda(const TBanda &b, TDataSet &d, int linhaBanda) {
  const std::vector<TCampoAchado> &f = Campos(b, d);
  for (size_t k = 0; k < b.size(); ++k) {
    const int linhaCampo = linhaBanda ? linhaBanda : b[k].linha;
    if (f[k].alinhado) {
      Imprime(f[k].impresso, linhaCampo, FormatFloatRight(f[k].formato, f[k].campo->AsFloat(), b[k].largura));
      continue;
    }
    const QString v = Valor(b[k], d, f[k].campo, f[k].formato);
    // Only a computed value can be skipped. A plain field goes on even when null, since the band
    // field may carry a fixed text with no column behind it.
    if (!v.isNull() || *b[k].campo != '@') Imprime(b[k], linhaCampo, v);
  }
}

// Opens the query over the returns to print. The property chosen on the screen is read first,
// because whether it exists decides which address columns the header's SQL gets.
void TImpressao::AbreCabecalho() {
  std::unique_ptr<TQuery> propriedade(
      Consulta(Tela, "SELECT NVL(ENDERECO, '0') ENDERECO, NVL(BAIRRO, '0') BAIRRO, NVL(CIDADE, '0') CIDADE,\n"
                     "  NVL(CEP, '0') CEP, NVL(UF, '0') UF, NVL(INSCRICAO_PRODUTOR, '0') INSCRICAO_PRODUTOR\n"
                     "FROM KOVRA_COOP.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :propriedade"));
  // Da makes the context if the screen has none yet, with the property at 0; the search then finds
  // no row and the customer's address is printed.
  propriedade->ParamByName("propriedade")->SetValue(TContextoImpressao::Da<TContextoDevolucao>(*Tela).id_propriedade);
  propriedade->Open();
  const bool temPropriedade = !propriedade->IsEmpty();
  // Must come before the reset below, which destroys the query whose fields the entries point to.
  campos.clear();
  // The address has three sources: the property on the first outbound note for a sabrino form, the
  // property on the incoming note where the form says so, and otherwise the one chosen on the
  // screen or, failing that, the customer.
  cabecalho.reset(Consulta(Tela, F.sabrino ? QString(SqlCabecalho).arg(EnderecoPropriedadeNotaSaida(), "", "")
                               : F.propriedadeDaNota
                                     ? QString(SqlCabecalho)
                                           .arg(EnderecoPropriedadeNota, ", KOVRA_COOP.PROPRIEDADE_RURAL PR",
                                                "\n  AND PR.ID_PROPRIEDADE_RURAL(+) = NOTA_ENTRADA.ID_PROPRIEDADE_RURAL")
                                     : QString(SqlCabecalho).arg(temPropriedade && !F.propriedadeDaNota ? EnderecoPropriedade : EnderecoCliente, "", "")));
  // The same condition that put the P_ parameters into the SQL. In the other cases they do not
  // exist, and asking for them by name would raise.
  if (temPropriedade && !F.propriedadeDaNota && !F.sabrino) {
    const std::pair<const char *, const char *> valores[] = {{"P_ENDERECO", "ENDERECO"}, {"P_BAIRRO", "BAIRRO"},
                                                             {"P_INSCRICAO", "INSCRICAO_PRODUTOR"}, {"P_CIDADE", "CIDADE"},
                                                             {"P_CEP", "CEP"}, {"P_UF", "UF"}};
    for (const auto &[parametro, campo] : valores)
      cabecalho->ParamByName(parametro)->SetValue(propriedade->FieldByName(campo)->AsString());
  }
  cabecalho->Open();
}

// Starts a sheet with the full heading. Transporte hands it on as a callback, so a run-on form
// gets the heading and the line and row counters reset together at every break. The line set here
// matters only to run-on forms; the others set theirs in Itens.
void TImpressao::Cabecalho() {
  Banda(F.cabecalho, *cabecalho);
  linha = F.continuacao.linhaCorpo;
  corpo = 0;
}

// Does nothing on forms that are not run-on. Forca asks for a break even though the sheet still
// has room.
void TImpressao::Transporte(bool Forca) {
  if (Continua()) ImprimeTransporte(P, F.continuacao, linha, corpo, total, Forca, [this] { Cabecalho(); });
}

void TImpressao::Itens() {
  // run-on forms sort the discounts among the items by their description
  const QString sql =
      QString(SqlItens)
          .arg(F.ipi ? IpiItem : "0",
               F.totalPelaQuantidade ? "DCI.QUANTIDADE * DCI.VALOR_UNITARIO"
                                     : "DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', DCI.PESO * DCI.VALOR_UNITARIO,\n"
                                       "         DCI.QUANTIDADE * DCI.VALOR_UNITARIO)") +
      (F.semDescontos ? "" : SqlDescontos);
  // Emptied while the previous return's item query still exists, just before it is replaced. The
  // header's entries go too and are found again at the next band.
  campos.clear();
  const QString referencia = F.sabrino ? Referencia() : QString();
  // Run-on forms wrap the query to have the row count on every row, which the test for the last
  // item below needs. The others sort by column position: with the product code first, the rows
  // without one, discounts and observations, come after the items, as nulls sort last in Oracle
  // and PostgreSQL. Moving a column of SqlItens would silently change these orders.
  itens.reset(Consulta(Tela, F.sabrino ? QString(SqlItensSabrino).arg(referencia.isEmpty() ? "" : ReferenciaSabrino)
                             : F.itensFaturamento ? QString(SqlItensFaturamento)
                             : Continua() ? "SELECT T.*, COUNT(1) OVER () QTD_ITENS FROM (\n" + sql +
                                              ") T ORDER BY DESCRICAO_PRODUTO, ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE_ITEM"
                             : F.semDescontos ? sql + (F.ordemPorProduto ? "ORDER BY 3, 1" : "ORDER BY 1, 4")
                                        : sql + (F.folhas.linhas ? SqlObservacoesCorpo : "") + "ORDER BY 3, 1, 2, 4, 12"));
  itens->ParamByName("ID_DEVOLUCAO_CLIENTE")->SetValue(cabecalho->FieldByName("ID_DEVOLUCAO_CLIENTE")->Value());
  if (!referencia.isEmpty()) itens->ParamByName("REFERENCIA")->SetValue(referencia);
  itens->Open();
  codigo = itens->FieldByName("CODIGO_PRODUTO");
  valorTotal = itens->FieldByName("VALOR_TOTAL_PRODUTO");
  observacao = itens->FieldByName("OBSERVACAO");
  descricao = itens->FieldByName("DESCRICAO_PRODUTO");
  desconto = itens->FieldByName("VALOR_DESCONTO");
  // One line above the first item, because the loop moves down before printing. A run-on form
  // keeps the line that Cabecalho has just set.
  if (!Continua()) linha = F.linhaItens - 1;
  contador = corpo = 0;
  total = 0;
  // The sheet forms and the estimated forms have loops of their own, which set their starting line
  // and read the rows from the beginning; what follows is for single-sheet and run-on forms.
  if (F.folhas.linhas) return Folhas();
  if (F.estimativa.capacidade) return Estimativa();
  const int larguraObservacoes = int(JuntaLinhas(cabecalho->FieldByName("OBSERVACOES")->AsString()).trimmed().size());
  // Rounded up: 250 characters in pieces of 100 make (250 + 99) / 100 = 3 lines, and an empty text
  // makes none. The division runs even when the form prints no such pieces, so the width must
  // never be zero.
  const int pecas = (larguraObservacoes + F.larguraPecas - 1) / F.larguraPecas;
  TQuery &i = *itens;
  for (; !i.Eof(); i.Next()) {
    ++linha;
    ++contador;
    ++corpo;
    // the last item goes with the observations when they would not fit below it
    Transporte(Continua() && i.FieldByName("QTD_ITENS")->AsInteger() == contador && corpo + pecas > F.continuacao.limite);
    // further pieces of an observation take lines, not places of the item limit; on a run-on
    // form each may start a sheet
    Linha([this] {
      ++linha;
      if (!Continua()) return;
      ++contador;
      ++corpo;
      Transporte(false);
    });
  }
}

// The current item row by its kind; discount and observation rows are worth nothing.
void TImpressao::Linha(const std::function<void()> &Avanca) {
  // The order of the tests matters: the product code marks an item; then a form with a band for
  // rows without a product takes all the others; only after that does the observation tell a text
  // row from a discount.
  if (!codigo->IsNull()) {
    Banda(F.itens, *itens, linha);
    total += valorTotal->AsFloat();
  } else if (!F.folhas.semProduto.empty()) {
    Banda(F.folhas.semProduto, *itens, linha);
    total += valorTotal->AsFloat();
  } else if (observacao->IsNull()) {
    // A discount row: 40 characters of its description, and its amount at the right only when
    // above zero.
    P.Imp(linha, F.colunaDesconto, descricao->AsString().left(40));
    if (desconto->AsFloat() > 0)
      P.Imp(linha, F.colunaValorDesconto, CompletaEspacosEsquerda(FormatFloat("#,0.00;0", desconto->AsFloat()), 10));
  } else {
    ImprimeLinhasTexto(P, linha, F.colunaObservacao, observacao->AsString(), Avanca);
  }
}

// A sheet takes its rows, then breaks; a total still zero is brought forward before the first
// row that finds it positive.
void TImpressao::Folhas() {
  // Lays the rows out on forms with a fixed number of rows to a sheet. Every closed sheet shows
  // its number out of the total, so all rows are counted and the sheets reckoned before the first
  // one is printed.
  const TFolhasDevolucao &f = F.folhas;
  int quantas = 0;
  for (itens->First(); !itens->Eof(); itens->Next()) ++quantas;
  itens->First();
  // Kept for ObservacoesIcms, which runs after the rows have been read. Only the billing query has
  // this column, so FindField is used, which gives null instead of raising when it is missing.
  primeiraNota = itens->IsEmpty() || !itens->FindField("SEQUENCIAL_NOTA_SAIDA") ? QVariant()
                                                                              : itens->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  // With a plain number of rows per sheet this is a division rounded up: 25 rows at 10 to a sheet
  // give 3.
  if (f.porFolha) folhas = (quantas + f.porFolha - 1) / f.porFolha;
  else {
    // one sheet, and one more for every break: the first holds its rows, the others one fewer
    folhas = 1;
    // With 10 rows to a sheet, 29 rows leave 19 after the first. When the carried line takes a
    // place, the later sheets hold 9, so 19, 10 and 1 need three more, 4 in all; otherwise 19 and
    // 9 need two more, 3 in all. With umAMenos, linhas must be at least 2 or the loop would not
    // advance.
    for (int resto = quantas - f.linhas; resto > 0; resto -= f.umAMenos ? f.linhas - 1 : f.linhas) ++folhas;
  }
  folha = 0;
  // pendente says that a sheet was closed and its brought-forward line is still to be printed;
  // trazido says that such a line has been printed at least once, after which sheets hold one row
  // fewer where the form counts it.
  bool pendente = false, trazido = false;
  linha = f.linhaCorpo;
  corpo = 0;
  int lidas = 0;
  for (; !itens->Eof(); itens->Next()) {
    ++linha;
    ++lidas;
    // While the total is zero the line stays pending and the row prints where it is. Once printed,
    // it takes the row's line and the row moves one down.
    if (pendente && total > 0) {
      Banda(f.deTransporte, *cabecalho, linha);
      pendente = false;
      trazido = true;
      ++linha;
    }
    ++corpo;
    Linha([this] { ++linha; });
    const int cabe = trazido && f.umAMenos ? f.linhas - 1 : f.linhas;
    // Goes on with the next row while there is room. When the last row fills the sheet exactly,
    // the sheet is closed only if the form asks for it, so that normally no empty sheet follows.
    if (corpo < cabe || (!f.quebraNoUltimo && lidas == quantas)) continue;
    pendente = true;
    ++linha;
    // A carried line that would fall on the form's notice line goes one line lower.
    if (f.linhaAviso && linha == f.linhaAviso) ++linha;
    Banda(f.aTransportar, *cabecalho, linha);
    // The sheet being closed is counted before its band prints, so the first one reads 01. The
    // flag is up for that band alone.
    ++folha;
    continuada = true;
    Banda(f.continua, *cabecalho);
    continuada = false;
    P.Novapagina();
    // Uses Banda and not Cabecalho(), which would set the line of the run-on forms; the sheet's
    // own starting line follows. A form without a shorter heading for later sheets repeats the
    // full one.
    Banda(f.cabecalhoContinuado.empty() ? F.cabecalho : f.cabecalhoContinuado, *cabecalho);
    linha = f.linhaCorpoContinuada;
    corpo = 0;
  }
  // The last sheet is never closed by the loop's band, so it takes the reckoned total as its
  // number, and says so only when there is more than one sheet.
  folha = folhas;
  if (folhas > 1) Imprime(f.ultimaFolha, f.ultimaFolha.linha, Valor(f.ultimaFolha, *cabecalho));
}

// "DEVOLUCAO REFERENTE NF(s): " and the numbers of the return's outbound notes; none: empty.
QString TImpressao::Referencia() {
  // Two notes give "DEVOLUCAO REFERENTE NF(s): 101/102". The empty answer makes Itens leave the
  // third part of the query out.
  std::unique_ptr<TQuery> q(Consulta(
      nullptr, "SELECT NS.NOTA_SAIDA FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_MAT.NOTA_SAIDA NS\n"
               "WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
               "ORDER BY NS.NOTA_SAIDA"));
  q->ParamByName("ID_DEVOLUCAO_CLIENTE")->SetValue(cabecalho->FieldByName("ID_DEVOLUCAO_CLIENTE")->Value());
  q->Open();
  QStringList numeros;
  for (; !q->Eof(); q->Next()) numeros << q->FieldByName("NOTA_SAIDA")->AsString();
  return numeros.isEmpty() ? QString() : "DEVOLUCAO REFERENTE NF(s): " + numeros.join("/");
}

void TImpressao::Declaracao() {
  // As for the other optional blocks of a form, a line of 0 means that the form does not have it.
  // The text is the form's own declaration followed by the configured one.
  if (!F.linhaDeclaracao) return;
  int l = F.linhaDeclaracao;
  ImprimeTextoQuebrado(P, F.pecasDeclaracao, F.declaracao + cabecalho->FieldByName("DECLARACAO_DEVOLUCAO")->AsString(), l);
}

// The sheets the lines are reckoned to take; a sheet that holds its lines breaks after the row,
// while the reckoning has sheets left; past them the carried line only marks the place.
void TImpressao::Estimativa() {
  const TEstimativaDevolucao &e = F.estimativa;
  int contadas = 0;
  // Only sabrino forms have the product's observation in their query, and this pointer also
  // selects the row rules below. An item counts one line, plus one for its observation or two when
  // that is longer than 30 characters; other forms add one line for a tax observation if the form
  // counts them.
  TField *produto = F.sabrino ? itens->FieldByName("OBSERVACAO_PRODUTO") : nullptr;
  for (itens->First(); !itens->Eof(); itens->Next())
    contadas += 1 + (produto ? (produto->IsNull() ? 0 : produto->AsString().size() > 30 ? 2 : 1)
                             : e.observacaoConta && !observacao->IsNull());
  itens->First();
  // Rounded up: 45 lines at 20 to a sheet give 3 sheets.
  const int estimativa = (contadas + e.capacidade - 1) / e.capacidade;
  // restantes goes down at each break, naFolha counts the lines used on the current sheet, and
  // continuacao turns 1 with the first brought-forward line, which then takes a place on every
  // sheet.
  int restantes = estimativa, naFolha = 0, continuacao = 0;
  bool pendente = false;
  folhas = estimativa;
  folha = 0;
  linha = e.linhaCorpo;
  for (; !itens->Eof(); itens->Next()) {
    ++linha;
    if (pendente && total != 0) {
      P.Imp(linha, e.colunaDeTransporte, "DE TRANSPORTE .....  " + FormatFloat("###,###,##0.00", total));
      continuacao = 1;
      pendente = false;
      ++linha;
    }
    // pieces printed from the line below l: the lines they took
    const auto pecas = [this](const TPecasTexto &p, const QString &texto, int l) {
      // l is a copy, moved first to the line below the row, and ImprimeTextoQuebrado moves it on
      // as it prints. The difference is the number of lines taken, and the caller adjusts linha
      // itself.
      const int antes = ++l;
      ImprimeTextoQuebrado(P, p, texto, l);
      return l - antes;
    };
    if (produto && !observacao->IsNull()) {
      // a note stands one line below where an item would
      const int n = pecas(e.notas, observacao->AsString(), linha);
      naFolha += std::max(n, 1);
      linha += std::max(n - 1, 0);
    } else if (produto) {
      ++naFolha;
      Banda(F.itens, *itens, linha);
      if (!produto->IsNull()) {
        const int n = pecas(e.observacaoProduto, produto->AsString(), linha);
        naFolha += n;
        linha += n;
      }
      total += valorTotal->AsFloat();
    } else {
      ++naFolha;
      Banda(F.itens, *itens, linha);
      if (!observacao->IsNull()) {
        ++linha;
        ++naFolha;
        P.Imp(linha, e.colunaObservacao, JuntaLinhas(observacao->AsString()).left(80));
      }
      total += valorTotal->AsFloat();
    }
    // No break while the sheet has room or when one sheet is enough. pelasRestantes looks at the
    // sheets still left, so the last reckoned sheet is not closed; otherwise the first reckoning
    // decides for the whole return.
    if (naFolha < e.linhasFolha - continuacao || (e.pelasRestantes ? restantes <= 1 : estimativa <= 1)) continue;
    pendente = true;
    ++linha;
    P.Imp(linha, e.colunaATransportar, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total));
    if (!restantes) continue;
    ++folha;
    continuada = true;
    Banda(e.continua, *cabecalho);
    continuada = false;
    P.Novapagina();
    Banda(e.cabecalhoContinuado.empty() ? F.cabecalho : e.cabecalhoContinuado, *cabecalho);
    linha = e.linhaCorpo;
    // One sheet fewer to go, and the line count starts again for the new sheet; the
    // brought-forward line is allowed for through continuacao, not here.
    --restantes;
    naFolha = 0;
  }
}

void TImpressao::Observacoes() {
  // a form without the incoming note's observation pieces has no item limit either
  if (F.folhas.linhas || !F.colunaPecas) return;
  // A run-on return without rows prints no observation pieces either.
  if (Continua() && itens->IsEmpty()) return;
  if (!Continua()) ++linha;
  // Cuts the observation into pieces of larguraPecas, which must be above zero, or nothing would
  // be removed and the loop would not end. It stops when only blanks remain, so no empty line is
  // counted.
  for (QString resto = JuntaLinhas(cabecalho->FieldByName("OBSERVACOES")->AsString()).trimmed(); !resto.trimmed().isEmpty();
       resto.remove(0, F.larguraPecas)) {
    ++linha;
    ++contador;
    P.Imp(linha, F.colunaPecas, resto.left(F.larguraPecas));
  }
  // Items and pieces count together: 18 rows and 3 pieces on a form for 20 are refused. The check
  // comes after composing, but Abort leaves through Executa before the job is closed, so no return
  // of the run is marked and a transaction begun by the run is rolled back.
  if (!Continua() && contador > F.limite) {
    Application->MessageBox("A nota possui mais itens que o permitido!", "Informação", MB_OK | MB_ICONINFORMATION);
    Abort();
  }
}

void TImpressao::NotasReferidas() {
  if (!F.linhaNotas) return;
  // Built at the first return that needs it; for later ones it is closed before the new key is set
  // and then opened again.
  if (!notas) notas.reset(Consulta(Tela, SqlNotasReferidas));
  notas->Close();
  notas->ParamByName("ID_DEVOLUCAO_CLIENTE")->SetValue(cabecalho->FieldByName("ID_DEVOLUCAO_CLIENTE")->Value());
  notas->Open();
  // the line below the block (the heading's when there is none)
  linha = F.linhaNotas;
  // linha has been set even when no note is found, because ObservacoesIcms goes on from there. In
  // the loop below it ends under the last note printed; notes beyond the block's last line are
  // left out.
  if (notas->IsEmpty()) return;
  P.Imp(F.linhaNotas, F.colunaNotas, "ENTRADA DEVOLUCAO REFERENTE A:");
  for (linha = F.linhaNotas + 1; linha <= F.ultimaLinhaNotas && !notas->Eof(); ++linha, notas->Next())
    P.Imp(linha, F.colunaNotas, "NOTA FISCAL Nro. " + notas->FieldByName("NOTA_SAIDA")->AsString() + " EMITIDA EM: " +
                                    notas->FieldByName("DATA_EMISSAO")->AsString());
}

void TImpressao::ObservacaoDevolucao() {
  if (F.observacao.empty()) return;
  int l = F.linhaObservacao;
  ImprimeTextoQuebrado(P, F.observacao, cabecalho->FieldByName("OBSERVACAO_DEVOLUCAO")->AsString(), l);
}

void TImpressao::Icms() {
  if (!F.linhaIcms) return;
  const std::array<int, 5> &c = F.colunasIcms;
  // One fixed text serves as the heading of five columns, so its inner blanks have to agree with
  // the form's colunasIcms.
  P.Imp(F.linhaIcms, c[0], "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  std::unique_ptr<TQuery> q(Consulta(
      Tela, "SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, SUBSTR(OBSERVACOES, 1, 20) OBSERVACAO\n"
            "FROM KOVRA_MAT.TRIBUTACAO_ENTRADA\n"
            "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND ID_TIPO_IMPOSTO = 1 AND CODIGO_TIPO_TRIBUTACAO = 3\n"
            "ORDER BY 1, 2, 3, 4, 5"));
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(cabecalho->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  q->Open();
  for (int l = F.linhaIcms + 1; !q->Eof(); q->Next(), ++l) {
    const auto f = [&q](const char *n) { return q->FieldByName(n); };
    P.Imp(l, c[0], AlinhaDireita(f("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
    P.Imp(l, c[1], AlinhaDireita(FormatFloat("#,###,##0.00", f("BASE_CALCULO")->AsFloat()), 12));
    P.Imp(l, c[2], AlinhaEsquerda(f("OBSERVACAO")->AsString(), 22));
    P.Imp(l, c[3], AlinhaDireita(FormatFloat("#,###,##0.00", f("IMPOSTO_CREDITADO")->AsFloat()), 12));
    P.Imp(l, c[4], FormatFloat("##0.00", f("ALIQUOTA")->AsFloat()));
  }
}

void TImpressao::ObservacoesIcms() {
  if (F.folhas.observacoesIcms.empty()) return;
  std::unique_ptr<TQuery> q(Consulta(nullptr, SqlObservacoesIcms));
  // Without a first note, key 0 stands in for it. The key is set by Folhas only, so this block
  // belongs to the sheet forms.
  q->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(primeiraNota.isNull() ? QVariant(0) : primeiraNota);
  q->Open();
  ++linha;
  // When the ICMS base equals the total of the products, the whole value is taxed and the
  // observations are left out. The line has already moved by then.
  if (cabecalho->FieldByName("TOTAL_PRODUTOS")->AsFloat() == cabecalho->FieldByName("BASE_ICMS")->AsFloat()) return;
  for (; !q->Eof(); q->Next()) ImprimeTextoQuebrado(P, F.folhas.observacoesIcms, q->FieldByName("OBSERVACAO")->AsString(), linha);
}

// One line per item row; discount and observation rows leave theirs blank.
void TImpressao::SegundaLista() {
  if (!F.linhaSegundaLista) return;
  int l = F.linhaSegundaLista - 1;
  // Reads the rows again from the start, so the item query must still be open on this return.
  // Moving down for skipped rows too keeps each line in step with its row in the main list.
  for (itens->First(); !itens->Eof(); itens->Next()) {
    ++l;
    if (!codigo->IsNull()) Banda(F.segundaLista, *itens, l);
  }
}

// Composes one return from its heading to its counterfoil. The order of the calls matters: Itens
// goes on from the line that Cabecalho set, Observacoes from the line and count left by Itens, and
// ObservacoesIcms from the line left by NotasReferidas. SegundaLista moves the item cursor, so it
// comes last.
void TImpressao::Devolucao() {
  TQuery &c = *cabecalho;
  // The status that decides on marking comes from the incoming note or from the return, as the
  // form says; the test for a reprint below looks only at the return.
  const QString situacao = c.FieldByName(F.marcaPelaNota ? "SITUACAO" : "SITUACAO_DEVOLUCAO")->AsString();
  // a printed return prints again under the number it was marked with
  const bool impressa = c.FieldByName("SITUACAO_DEVOLUCAO")->AsString() == "I";
  numero = impressa && !c.FieldByName("NUMERO_NOTA_ENTRADA")->IsNull() ? c.FieldByName("NUMERO_NOTA_ENTRADA")->AsFloat()
                                                                        : c.FieldByName("NOTA_ENTRADA")->AsFloat();
  // On a sabrino form a return of type T keeps the number of its incoming note and never draws a
  // new one.
  const bool transferencia = F.sabrino && c.FieldByName("TIPO_NOTA")->AsString() == "T";
  if (F.numeroNovo && !impressa && !transferencia) {
    // A new number is drawn when the configured value is present and zero; a missing setting draws
    // none, and the incoming note's number is printed. numeroSempre ignores the setting.
    const QVariant controla = F.numeroSempre ? QVariant(0) : RetornaConfiguracao("controla_formulario");
    if (!controla.isNull() && controla.toInt() == 0) numero = NumeroNovo(c.FieldByName("CODIGO_EMPRESA")->Value());
  }
  Cabecalho();
  Itens();
  Observacoes();
  ObservacaoDevolucao();
  Banda(F.rodape, c);
  Declaracao();
  Icms();
  NotasReferidas();
  ObservacoesIcms();
  Banda(F.canhoto, c);
  SegundaLista();
  // A return already printed (I) or cancelled (C) is marked again only on forms that allow it. The
  // company's sequence moves unless the form says otherwise; a sabrino form also needs the
  // incoming note to be neither printed nor cancelled.
  if ((situacao != "I" || F.marcaImpressa) && (situacao != "C" || F.marcaCancelada))
    marcas.push_back({c.FieldByName("ID_DEVOLUCAO_CLIENTE")->AsFloat(), numero, c.FieldByName("CODIGO_EMPRESA")->AsFloat(),
                      !F.semSequencia && (!F.sabrino || (c.FieldByName("SITUACAO")->AsString() != "I" &&
                                                         c.FieldByName("SITUACAO")->AsString() != "C"))});
}

// Every sheet is composed before anything is written: the marks follow the printed job.
void TImpressao::Marca() {
  // With nothing to record, no transaction is begun.
  if (marcas.empty()) return;
  Transacao();
  {
    // the member's guard again, against a print of the same return since the sheets were composed
    std::unique_ptr<TQuery> q(Consulta(
        Tela, QString("UPDATE KOVRA_VEN.DEVOLUCAO_CLIENTE DC SET SITUACAO = 'I', NUMERO_NOTA_ENTRADA = :nota\n"
                      "WHERE ID_DEVOLUCAO_CLIENTE = :id_devolucao_cliente AND %1")
                  .arg(F.marcaPelaNota ? QString("NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA NE WHERE NE.SEQUENCIAL_NOTA_ENTRADA = "
                                                 "DC.SEQUENCIAL_NOTA_ENTRADA AND NE.SITUACAO IN (%1))")
                                             .arg(F.marcaCancelada ? "'I'" : F.marcaImpressa ? "'C'" : "'I', 'C'")
                                       : "NVL(SITUACAO, 'A') NOT IN ('I', 'C')")));
    // the returned batches' stock-ledger entries carry the return note's number
    std::unique_ptr<TQuery> lotes(
        F.sabrino ? Consulta(Tela, "UPDATE KOVRA_VEN.CONTA_CORRENTE_PRODUTO SET DOCUMENTO = :documento\n"
                                   "WHERE SEQUENCIAL_CONTA_CORRENTE IN (SELECT L.SEQUENCIAL_CONTA_CORRENTE\n"
                                   "  FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE L, KOVRA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI,\n"
                                   "    KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
                                   "  WHERE L.ID_DEVOLUCAO_CLIENTE_ITEM = DCI.ID_DEVOLUCAO_CLIENTE_ITEM\n"
                                   "    AND DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
                                   "    AND DCN.ID_DEVOLUCAO_CLIENTE = :id_devolucao_cliente)")
                  : nullptr);
    // Raises the sequence and never lowers it: with 120 stored, recording note 118 changes nothing
    // and recording 121 stores 121.
    std::unique_ptr<TQuery> s(Consulta(Tela, "UPDATE KOVRA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota\n"
                                             "WHERE CODIGO_EMPRESA = :empresa AND NVL(SEQUENCIA_NOTA, 0) < :nota"));
    for (const TMarca &m : marcas) {
      q->ParamByName("nota")->SetValue(m.nota);
      q->ParamByName("id_devolucao_cliente")->SetValue(m.devolucao);
      q->ExecSQL();
      if (lotes) {
        // The document is stored as text, the bare digits without separators.
        lotes->ParamByName("documento")->SetValue(FormatFloat("0", m.nota));
        lotes->ParamByName("id_devolucao_cliente")->SetValue(m.devolucao);
        lotes->ExecSQL();
      }
      if (!m.sequencia) continue;
      s->ParamByName("nota")->SetValue(m.nota);
      s->ParamByName("empresa")->SetValue(m.empresa);
      s->ExecSQL();
    }
  }
}

// Inside the caller's transaction the run's writes and locks wait for the caller.
void TImpressao::Transacao() {
  // Called both when a number is drawn and when the marks are written. The second call finds the
  // transaction open and leaves propria as the first one set it, so a run that drew numbers still
  // ends its own transaction.
  TDatabase *db = DataModule_Library->Database1;
  if (db->InTransaction()) return;
  db->StartTransaction();
  propria = true;
}

// Draws the next note number of a company. FOR UPDATE holds its sequence row until the transaction
// ends, so two runs cannot draw the same number. A form that numbers from the sequence stops
// there; with pulaZeros, 1999999 is followed by 2000001.
double TImpressao::NumeroNovo(const QVariant &Empresa) {
  Transacao();
  std::unique_ptr<TQuery> q(Consulta(Tela, "SELECT SEQUENCIA_NOTA FROM KOVRA_MAT.NOTA_SAIDA_SEQUENCIA\n"
                                           "WHERE CODIGO_EMPRESA = :empresa FOR UPDATE"));
  q->ParamByName("empresa")->SetValue(Empresa);
  q->Open();
  // Without a sequence row there is nothing to lock, and two runs could take the same number; the
  // run stops here instead.
  if (q->IsEmpty()) {
    MessageDlg(QString("A empresa %1 não tem sequência de notas (KOVRA_MAT.NOTA_SAIDA_SEQUENCIA): nada foi impresso.")
                   .arg(Empresa.toString()),
               mtError, {mbOK});
    Abort();
  }
  double maior = q->FieldByName("SEQUENCIA_NOTA")->AsFloat();
  // Numbers drawn earlier in this run are not in the database until Marca writes them, so the list
  // is consulted: three returns of a company at 100 get 101, 102 and 103.
  for (const TMarca &m : marcas)
    if (m.empresa == Empresa.toDouble()) maior = std::max(maior, m.nota);
  // a number whose last six digits are zeros would print as six zeros in short
  if (F.numeroDaSequencia) return maior + 1 + (F.pulaZeros && maior + 1 > 999999 && std::fmod(maior + 1, 1000000) == 0);
  // The other forms also pass the highest number already used on the company's incoming and
  // outbound notes of that series: with the sequence at 100, incoming notes up to 104 and outbound
  // up to 102, the next is 105.
  q.reset(Consulta(Tela, "SELECT NVL(MAX(NOTA_ENTRADA), 0) NUMERO_NOTA FROM KOVRA_MAT.NOTA_ENTRADA\n"
                         "WHERE CODIGO_EMPRESA = :empresa AND SERIE = '6' AND ESPECIE = 'NF'\n"
                         "UNION ALL\n"
                         "SELECT NVL(MAX(NOTA_SAIDA), 0) FROM KOVRA_MAT.NOTA_SAIDA\n"
                         "WHERE CODIGO_EMPRESA = :empresa AND SERIE = '6' AND ESPECIE = 'NF'"));
  q->ParamByName("empresa")->SetValue(Empresa);
  q->Open();
  for (; !q->Eof(); q->Next()) maior = std::max(maior, q->FieldByName("NUMERO_NOTA")->AsFloat());
  return maior + 1;
}

void TImpressao::Executa() {
  // a cancelled dialog prints and writes nothing, silently
  if (F.dialogo && !Componente<TPrintDialog>(*Tela, "PrintDialog1")->Execute()) return;
  // Set before the preview option is read further down, so a form that always previews counts as
  // one and keeps its numbers.
  if (F.previa) P.OpcoesPreview()->SetPreview(true);
  P.SetFonteTamanhoPadrao(F.fonte);
  P.SetTamanhoQteLPP(F.lpp);
  P.SetTamanhoQteLinhas(F.linhas);
  P.SetTamanhoQteColunas(F.colunas);
  if (F.gerenciador) P.SetUsaGerenciadorImpr(true);
  P.Abrir();
  if (!F.dialogo && !F.semSetup) P.Setup();
  // numbers drawn for a preview are given back before it shows: it must not print them; a form
  // that always previews keeps them reserved until it printed from its preview
  const bool devolve = P.OpcoesPreview()->Preview() && !F.previa;
  // The button is set both ways, since the printer belongs to the caller and may come with the
  // state an earlier print left. Forms that draw no numbers leave it alone.
  if (F.numeroNovo) P.OpcoesPreview()->SetBotaoImprimir(devolve ? Inativo : Ativo);
  TDatabase *db = DataModule_Library->Database1;
  try {
    AbreCabecalho();
    for (TQuery &c = *cabecalho; !c.Eof();) {
      try {
        // A silent abort must pass as it is: EAbort is an Exception too, and the handler after it
        // would turn it into a visible error. Other failures get the return's key added, so the
        // user knows which one of the selection stopped the run.
        Devolucao();
      } catch (const EAbort &) {
        throw;
      } catch (const Exception &e) {
        throw Exception(QString("Devolução %1: %2").arg(c.FieldByName("ID_DEVOLUCAO_CLIENTE")->AsString(), e.Message()));
      }
      // Moves on before asking for a page, so that no blank sheet follows the last return.
      c.Next();
      if (!c.Eof()) P.Novapagina();
    }
    // Undoes the draw, and with it the lock on the sequence row, before Fechar shows the preview.
    // Numbers drawn inside the caller's transaction are not the run's to give back and stay with
    // the caller.
    if (devolve && propria) {
      db->Rollback();
      propria = false;
    }
    P.Fechar();
    // a preview shown without its print button pressed printed nothing
    if (P.Impresso()) Marca();
    else if (propria) {
      // Nothing was printed, so the drawn numbers are released and may be drawn again.
      db->Rollback();
      propria = false;
    }
    // Closes the transaction whether NumeroNovo or Marca began it; the marks and the raised
    // sequence become visible together. In a caller's transaction nothing is committed here.
    if (propria) db->Commit();
  } catch (...) {
    // Covers failures while composing, closing the job or marking. The database is asked as well,
    // because the transaction may already have ended when the error arrives. The error then goes
    // on to the caller.
    if (propria && db->InTransaction()) db->Rollback();
    throw;
  }
}

}  // namespace

// Joins two bands into a new one, the first one's fields printing first. Primeira is taken by
// value, so the caller's band stays as it was.
TBanda Bandas(TBanda Primeira, const TBanda &Resto) {
  Primeira.insert(Primeira.end(), Resto.begin(), Resto.end());
  return Primeira;
}

// Entry point for the return layouts. RDprint must not be null, as it is dereferenced at once. The
// run lives for this statement only, and its queries are freed even when it ends in an exception.
void ImprimeNotasDevolucao(TComponent *Tela, TRDprint *RDprint, const TFormularioDevolucao &Formulario) {
  TImpressao(Tela, *RDprint, Formulario).Executa();
}

// Finds the one form that fits all returns of key list 0, by the company of the first outbound
// note attached to each. Formularios pairs a company with a form code; Nomes only feeds the
// message. It must be called before printing, as it neither prints nor marks anything.
int FormularioDasDevolucoes(TComponent *Tela, const std::vector<std::pair<int, int>> &Formularios, const QString &Nomes,
                            bool AvisaFalha) {
  std::unique_ptr<TQuery> q(Consulta(
      Tela, "SELECT DC.ID_DEVOLUCAO_CLIENTE,\n"
            "  (SELECT NS.CODIGO_EMPRESA FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_MAT.NOTA_SAIDA NS\n"
            "    WHERE DCN.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
            "    ORDER BY DCN.ID_DEVOLUCAO_CLIENTE_NOTA LIMIT 1) CODIGO_EMPRESA\n"
            "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE DC\n"
            "WHERE DC.ID_DEVOLUCAO_CLIENTE IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)"));
  try {
    q->Open();
  } catch (const Exception &) {
    // The caller chooses between receiving the original error and the user seeing a warning
    // followed by a silent abort.
    if (!AvisaFalha) throw;
    // a failed lookup does not print on a guessed form
    Application->MessageBox("Nota Fiscal não encontrada para impressão.", ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    Abort();
  }
  // -1 means that no return has been read yet, to keep it apart from 0, which is a valid answer.
  int formulario = -1;
  for (; !q->Eof(); q->Next()) {
    const int empresa = q->FieldByName("CODIGO_EMPRESA")->AsInteger();
    // A company not listed, or a return without an outbound note, counts as form 0. With {4, 1}
    // and {5, 2}, returns of companies 4 and 5 are a mix, and so are those of 4 and 7, since 7
    // gives 0.
    int deste = 0;
    for (const auto &[codigo, f] : Formularios)
      if (codigo == empresa) deste = f;
    if (formulario >= 0 && deste != formulario) {
      MessageDlg("As notas selecionadas usam formulários diferentes (" + Nomes + "). Imprima cada formulário separadamente.",
                 mtWarning, {mbOK});
      Abort();
    }
    formulario = deste;
  }
  // An empty selection also answers 0, so the caller cannot tell it from returns whose companies
  // are not listed.
  return formulario < 0 ? 0 : formulario;
}
