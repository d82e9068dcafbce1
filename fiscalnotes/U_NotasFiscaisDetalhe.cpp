/*
 * Edits one outbound note: the header through the navigator's row, the items, discounts and tax
 * rows through cached datasets and child forms. The constructor builds queries, update statements,
 * controls, handlers and child forms; FormShow then picks one of four item datasets by the note's
 * origin and the company's line and opens it on its page. Changing an item first saves a header
 * under edit; BeforePost checks and completes the row and may abort, and AfterPost sends it on,
 * mostly followed by a rebuild of the tax rows. The show fills valida_cfop, v_calculo_faturamento
 * and NFE_transferencia_icms, which later rules read, so it must run first.
 */
#include "U_NotasFiscaisDetalhe.h"

#include "C_PesquisaGlobal5.h"
#include "DecimalRound.h"
#include "U_KOVRA.h"
#include "U_NotasFiscais.h"
#include "U_NotasFiscaisAvulsasItensDetalhe.h"
#include "U_NotasFiscaisDevolucaoItensDetalhe.h"
#include "U_NotasFiscaisFaturamentoItensDetalhe.h"
#include "U_NotasFiscaisGadoItensDetalhe.h"
#include "U_NotasFiscaisTributacaoDetalhe.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

#include <cmath>
#include <functional>

TF_NotasFiscaisDetalhe *F_NotasFiscaisDetalhe = nullptr;

namespace {

// The two states in which a field may be written. Exit handlers of lookup fields mostly return
// when this is false, so that merely passing through a control leaves the note alone; code that
// carries a clerk's choice calls Edit first instead.
bool Editando(TDataSet *d) { return d->State() == dsEdit || d->State() == dsInsert; }

// A column of an item dataset: what the table calls it, what the screen calls it, and
// whether the update writes it back.
struct TColuna {
  // fisica is the column in the table and the left side of the SET; nome is both the field in the
  // dataset and the bind parameter of the update. {"PERCENTUAL_PIS", "ALIQUOTA_PIS", true} is read
  // as I.PERCENTUAL_PIS ALIQUOTA_PIS and written as PERCENTUAL_PIS = :ALIQUOTA_PIS. With grava
  // false the column is still read, but left out of the generated SET.
  const char *fisica, *nome;
  bool grava;
};

// The invoiced item's own columns; quantity and total come from the branch.
const TColuna ColunasItemSaida[] = {
    {"ID_ITEM_SAIDA_PRODUTO", "ID_ITEM_SAIDA_PRODUTO", false},
    {"SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", false},
    {"SEQUENCIAL_PRODUTO", "SEQUENCIAL_PRODUTO", true},
    {"VALOR_UNITARIO", "VALOR_UNITARIO", true},
    {"VALOR_UNITARIO_PAUTA", "VALOR_UNITARIO_PAUTA", true},
    {"TIPO_UNIDADE_MEDIDA", "TIPO_UNIDADE_MEDIDA", true},
    {"SEQUENCIAL_CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE", false},
    {"DESCONTO", "DESCONTO", false},
    {"PESO", "PESO", true},
    {"CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", true},
    {"ALIQUOTA_ICMS", "ALIQUOTA_ICMS", true},
    {"ALIQUOTA_IPI", "ALIQUOTA_IPI", true},
    {"ALIQUOTA_REDUCAO", "ALIQUOTA_REDUCAO", true},
    {"BASE_CALCULO", "BASE_CALCULO", false},
    {"CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA", true},
    {"BASE_CALCULO_ICMS", "BASE_CALCULO_ICMS", true},
    {"MODALIDADE_BC_ICMS", "MODALIDADE_ICMS", true},
    {"ALIQUOTA_ICMS_NFE", "ALIQUOTA_ICMS_NFE", true},
    {"VALOR_ICMS_NFE", "VALOR_ICMS_NFE", true},
    {"MODALIDADE_BC_ST", "MODALIDADE_ICMS_ST", true},
    {"BASE_CALCULO_ST", "BASE_CALCULO_ICMS_ST", true},
    {"ALIQUOTA_ICMS_ST", "ALIQUOTA_ICMS_ST", true},
    {"ALIQUOTA_REDUCAO_ST", "ALIQUOTA_REDUCAO_ICMS_ST", true},
    {"VALOR_ICMS_ST", "VALOR_ICMS_ST", true},
    {"SITUACAO_IPI", "SITUACAO_TRIBUTARIA_IPI", true},
    {"BASE_CALCULO_IPI", "BASE_CALCULO_IPI", true},
    {"ALIQUOTA_IPI_NFE", "ALIQUOTA_IPI_NFE", true},
    {"VALOR_IPI_NFE", "VALOR_IPI_NFE", true},
    {"SITUACAO_PIS", "SITUACAO_TRIBUTARIA_PIS", true},
    {"BASE_CALCULO_PIS", "BASE_CALCULO_PIS", true},
    {"PERCENTUAL_PIS", "ALIQUOTA_PIS", true},
    {"VALOR_PIS_NFE", "VALOR_PIS_NFE", true},
    {"SITUACAO_COFINS", "SITUACAO_TRIBUTARIA_COFINS", false},
    {"BASE_CALCULO_COFINS", "BASE_CALCULO_COFINS", true},
    {"PERCENTUAL_COFINS", "ALIQUOTA_COFINS", true},
    {"VALOR_COFINS_NFE", "VALOR_COFINS_NFE", true},
    {"CODIGO_NCM", "CODIGO_NCM_ITEM", true},
    {"ICMS_DIFERIDO", "ICMS_DIFERIDO", true},
    {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_REM", true},
    {"VALOR_ICMS_INTER_UF_DESTINO", "VALOR_ICMS_INTER_UF_DESTINO", true},
    {"VALOR_COMBATE_POBREZA", "VALOR_COMBATE_POBREZA", true},
    {"BASE_CALCULO_ICMS_UF_DESTINO", "BASE_CALCULO_ICMS_UF_DESTINO", true},
    {"ALIQ_ICMS_INTERNA_UF_DESTINO", "ALIQ_ICMS_INTERNA_UF_DESTINO", true},
    {"ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQ_INT_REDUCAO_DEST_DIFAL", true},
    {"ALIQUOTA_ICMS_INTER", "ALIQUOTA_ICMS_INTER", true},
    {"PERCENTUAL_ICMS_INTER_PART", "PERCENTUAL_ICMS_INTER_PART", true},
    {"PERCENTUAL_COMBATE_POBREZA", "PERCENTUAL_COMBATE_POBREZA", true},
    {"FORMA_CALCULO_DIFAL", "FORMA_CALCULO_DIFAL", true},
    {"OPERACAO_ST_DIEF", "OPERACAO_ST_DIEF", true},
    {"FORMATO_ICMS_ST_RETIDO", "FORMATO_ICMS_ST_RETIDO", true},
    {"BASE_CALCULO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", true},
    {"ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", true},
    {"ALIQUOTA_RED_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", true},
    {"VALOR_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO", true},
    {"ID_NATUREZA_RECEITA_PIS_COFINS", "ID_NATUREZA_RECEITA_PIS_COFINS", true},
    {"QBCMONORETEN", "QBCMONORETEN", true},
    {"ADREMICMSRETEN", "ADREMICMSRETEN", true},
    {"VICMSMONORETEN", "VICMSMONORETEN", true},
    {"QBCMONORET", "QBCMONORET", true},
    {"ADREMICMSRET", "ADREMICMSRET", true},
    {"VICMSMONORET", "VICMSMONORET", true},
    {"VICMSMONOOP", "VICMSMONOOP", true},
    {"VICMSMONODIF", "VICMSMONODIF", true},
    {"PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_INDICE_MISTURA", true},
    {"PERCENTUAL_DESTINO", "PERCENTUAL_DESTINO", true},
    {"MOTREDADREM", "MOTREDADREM", true},
    {"ALIQUOTA_DESONERACAO", "ALIQUOTA_DESONERACAO", true},
    {"VALOR_DESONERACAO_ICMS", "VALOR_DESONERACAO_ICMS", true},
    {"MOTIVO_DESONERACAO_ICMS", "MOTIVO_DESONERACAO_ICMS", true},
    {"COD_AJUSTE_ICMS_DESONERADO", "COD_AJUSTE_ICMS_DESONERADO", true},
    {"POSSUI_RESOLUCAO_ICMS_SEFAZ", "POSSUI_RESOLUCAO_ICMS_SEFAZ", false},
    {"CODIGO_UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA", false},
};

// The stand-alone item's columns.
const TColuna ColunasItemServico[] = {
    {"SEQUENCIAL_ITEM_NOTA_SERVICO", "SEQUENCIAL_ITEM_NOTA_SERVICO", false},
    {"SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", false},
    {"QUANTIDADE", "QUANTIDADE", true},
    {"VALOR_UNITARIO", "VALOR_UNITARIO", true},
    {"VALOR_UNITARIO_PAUTA", "VALOR_UNITARIO_PAUTA", true},
    {"VALOR_TOTAL", "VALOR_TOTAL", true},
    {"INSS", "INSS", true},
    {"IRRF", "IRRF", true},
    {"ISS", "ISS", true},
    {"IPI", "IPI", true},
    {"ICMS", "ICMS", true},
    {"CODIGO_UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA", true},
    {"PESO", "PESO", true},
    {"CODIGO_PRODUTO", "CODIGO_PRODUTO", true},
    {"DESCONTO_PERCENTUAL", "DESCONTO_PERCENTUAL", true},
    {"DESPESAS_ACESSORIAS", "DESPESAS_ACESSORIAS", true},
    {"DESCONTO_VALOR", "DESCONTO_VALOR", true},
    {"IPI_VALOR", "IPI_VALOR", true},
    {"CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", true},
    {"CODIGO_MATERIAL", "CODIGO_MATERIAL", true},
    {"CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA", true},
    {"BASE_CALCULO_ICMS", "BASE_CALCULO_ICMS", true},
    {"VALOR_ICMS_NFE", "VALOR_ICMS_NFE", true},
    {"REDUCAO_BASE_ICMS", "REDUCAO_BASE_ICMS", true},
    {"MODALIDADE_ICMS", "MODALIDADE_ICMS", true},
    {"MODALIDADE_ICMS_ST", "MODALIDADE_ICMS_ST", true},
    {"BASE_CALCULO_ICMS_ST", "BASE_CALCULO_ICMS_ST", true},
    {"ALIQUOTA_ICMS_ST", "ALIQUOTA_ICMS_ST", true},
    {"REDUCAO_BASE_ICMS_ST", "REDUCAO_BASE_ICMS_ST", true},
    {"VALOR_ICMS_ST", "VALOR_ICMS_ST", true},
    {"SITUACAO_TRIBUTARIA_IPI", "SITUACAO_TRIBUTARIA_IPI", true},
    {"BASE_CALCULO_IPI", "BASE_CALCULO_IPI", true},
    {"ALIQUOTA_IPI_NFE", "ALIQUOTA_IPI_NFE", true},
    {"VALOR_IPI_NFE", "VALOR_IPI_NFE", true},
    {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_PIS", true},
    {"BASE_CALCULO_PIS", "BASE_CALCULO_PIS", true},
    {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_PIS", true},
    {"VALOR_PIS_NFE", "VALOR_PIS_NFE", true},
    {"SITUACAO_TRIBUTARIA_COFINS", "SITUACAO_TRIBUTARIA_COFINS", true},
    {"BASE_CALCULO_COFINS", "BASE_CALCULO_COFINS", true},
    {"ALIQUOTA_PERCENTUAL_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", true},
    {"VALOR_COFINS_NFE", "VALOR_COFINS_NFE", true},
    {"ID_NATUREZA_RECEITA_PIS_COFINS", "ID_NATUREZA_RECEITA_PIS_COFINS", true},
    {"BASE_CALCULO_ICMS_UF_DESTINO", "BASE_CALCULO_ICMS_UF_DESTINO", true},
    {"ALIQUOTA_ICMS_INTER", "ALIQUOTA_ICMS_INTER", true},
    {"ALIQ_ICMS_INTERNA_UF_DESTINO", "ALIQ_ICMS_INTERNA_UF_DESTINO", true},
    {"ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQ_INT_REDUCAO_DEST_DIFAL", true},
    {"PERCENTUAL_COMBATE_POBREZA", "PERCENTUAL_COMBATE_POBREZA", true},
    {"PERCENTUAL_ICMS_INTER_PART", "PERCENTUAL_ICMS_INTER_PART", true},
    {"VALOR_COMBATE_POBREZA", "VALOR_COMBATE_POBREZA", true},
    {"VALOR_ICMS_INTER_UF_DESTINO", "VALOR_ICMS_INTER_UF_DESTINO", true},
    {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_REM", true},
    {"FORMA_CALCULO_DIFAL", "FORMA_CALCULO_DIFAL", true},
    {"OPERACAO_ST_DIEF", "OPERACAO_ST_DIEF", true},
    {"ALIQUOTA_DESONERACAO", "ALIQUOTA_DESONERACAO", true},
    {"VALOR_DESONERACAO", "VALOR_DESONERACAO", true},
    {"MOTIVO_DESONERACAO_ICMS", "MOTIVO_DESONERACAO_ICMS", true},
    {"COD_AJUSTE_ICMS_DESONERADO", "COD_AJUSTE_ICMS_DESONERADO", true},
    {"CODIGO_PRODUTO_ANP", "CODIGO_PRODUTO_ANP", true},
    {"PERCENTUAL_DESTINO", "PERCENTUAL_DESTINO", true},
    {"QBCMONORETEN", "QBCMONORETEN", true},
    {"ADREMICMSRETEN", "ADREMICMSRETEN", true},
    {"VICMSMONORETEN", "VICMSMONORETEN", true},
    {"VICMSMONOOP", "VICMSMONOOP", true},
    {"VICMSMONODIF", "VICMSMONODIF", true},
    {"QBCMONORET", "QBCMONORET", true},
    {"ADREMICMSRET", "ADREMICMSRET", true},
    {"VICMSMONORET", "VICMSMONORET", true},
    {"SEQUENCIAL_PRODUTO", "SEQUENCIAL_PRODUTO", true},
    {"CODIGO_NCM", "CODIGO_NCM", true},
};

// Columns read with their defaults, written back with them.
struct TColunaPadrao {
  // padrao is SQL text placed inside an NVL, not a value to bind. The word ICMS is a marker: it
  // stands for the item's own ICMS column, and both the select and the update test for it by name.
  const char *fisica, *padrao;
};
// These columns must stay out of ColunasItemServico, because the select and the update append them
// separately; listed in both places they would be selected and assigned twice.
const TColunaPadrao PadraoItemServico[] = {
    {"ALIQUOTA_ICMS_NFE", "ICMS"}, {"ICMS_DIFERIDO", "0"}, {"POSSUI_RESOLUCAO_ICMS_SEFAZ", "0"},
    {"PERCENTUAL_INDICE_MISTURA", "0"}, {"MOTREDADREM", "9"}, {"BASE_ICMS_MANUAL", "0"}};

// Builds the select list from a column table. The alias is written where the two names differ, so
// PESO gives I.PESO, while MODALIDADE_BC_ICMS gives I.MODALIDADE_BC_ICMS MODALIDADE_ICMS. The
// update binds by those same names, so a rename made here reaches both statements.
QString Selecao(const char *alias, const TColuna *c, size_t n) {
  QStringList l;
  for (size_t i = 0; i < n; ++i)
    l << QString("%1.%2%3").arg(alias, c[i].fisica, QString(c[i].fisica) == c[i].nome ? "" : QString(" ") + c[i].nome);
  return l.join(", ");
}

// Builds the SET list from the columns marked grava. The list ends without a comma, so a caller
// that adds assignments puts one in front of them; UpdateItemServico also relies on the comma that
// follows each column but the last.
QString Atribuicoes(const TColuna *c, size_t n) {
  QStringList l;
  for (size_t i = 0; i < n; ++i)
    if (c[i].grava) l << QString("%1 = :%2").arg(c[i].fisica, c[i].nome);
  return l.join(",\n  ");
}

// The outbound natures of operation with their geography: a nature stored without it
// takes it from its CFOP's first digit.
const char *const NaturezasSaida =
    "SELECT CODIGO_NATUREZA_OPERACAO, NVL(NOME, DESCRICAO) NOME,\n"
    "  CASE WHEN TIPO_NATUREZA IN ('DE', 'FE', 'EI') THEN TIPO_NATUREZA\n"
    "       ELSE DECODE(SUBSTR(TO_CHAR(CODIGO_NATUREZA_OPERACAO), 1, 1), '5', 'DE', '6', 'FE', '7', 'EI') END TIPO_NATUREZA,\n"
    "  OPERACAO_ST_DIEF\n"
    "FROM KOVRA_MAT.NATUREZA_OPERACAO\n"
    "WHERE NVL(OPERACAO, DECODE(SUBSTR(TO_CHAR(CODIGO_NATUREZA_OPERACAO), 1, 1), '5', 'S', '6', 'S', '7', 'S', 'E')) = 'S'";

// Builds the select of the invoiced items in one of two shapes. With MetodoC the quantity and
// weight come straight from the item; without it the items are split into those with batches and
// those without, and an item with batches takes the sum of its batches' weights. Both shapes yield
// the same columns, so the grid, the update and the item form work with either.
QString SQLItemSaida(bool MetodoC) {
  const QString descricao = MetodoC ? "NVL(P.DESCRICAO_FATURAMENTO, P.DESCRICAO)" : "P.DESCRICAO";
  // factor: the quantity or weight the value is worked on; the batches' weight sum takes its place
  const auto ramo = [&](const QString &quantidade, const QString &fator, const QString &peso, const QString &filtro) {
    // VALOR_TOTAL is the net value: weight for type 'P', the factor otherwise, times the unit
    // price less its percentage discount. With type 'U', quantity 10, price 5.00 and discount 10
    // it gives 10 * (5.00 - 0.50) = 45.00. PRECO_NOTA_FISCAL prefers the stored total when it is
    // not zero, and otherwise works out quantity or weight times price without the discount. The
    // configuration is joined with ON 1 = 1 as a LEFT JOIN, so that an item stays in the list even
    // when that table is empty; rounding then falls to 2 places.
    return "SELECT /*PRG #6752*/ " + Selecao("I", ColunasItemSaida, std::size(ColunasItemSaida)) +
           ",\n  P.CODIGO_PRODUTO, P.CODIGO_PRODUTO_ANP, " + descricao + " DESCRICAO_PRODUTO, " + quantidade +
           " QUANTIDADE,\n"
           "  DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'Unidade', 'Peso') DESCRICAO_TIPO_UNIDADE,\n"
           "  ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', " + peso + ", " + fator +
           ") * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2) VALOR_TOTAL,\n"
           "  NVL(I.CODIGO_NCM, NI.NCM) CODIGO_NCM, N.NOME NOME_NATUREZA_OPERACAO, N.TIPO_NATUREZA,\n"
           "  'S' OPERACAO, S.DESCRICAO DESCRICAO_SITUACAO_ICMS, S.CODIGO_TIPO_TRIBUTACAO CODIGO_TIPO_TRIBUTACAO_ICMS,\n"
           "  NR.CODIGO_NATUREZA_RECEITA, NR.DESCRICAO DESCRICAO_NATUREZA_RECEITA_PC,\n"
           "  CASE WHEN NVL(I.VALOR_TOTAL, 0) <> 0 THEN I.VALOR_TOTAL ELSE\n"
           "    ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN " + fator + " * I.VALOR_UNITARIO\n"
           "      WHEN NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG' THEN " + peso + " * I.VALOR_UNITARIO\n"
           "      ELSE " + fator + " * I.VALOR_UNITARIO END,\n"
           "      CASE WHEN C.CODIGO_PAIS_EMPRESA = 5860 AND NS.CODIGO_INDICE = C.MOEDA_NACIONAL THEN 0 ELSE 2 END)\n"
           "  END PRECO_NOTA_FISCAL\n"
           "FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I\n"
           "JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
           "JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
           "LEFT JOIN (" + QString(NaturezasSaida) +
           ") N ON N.CODIGO_NATUREZA_OPERACAO = TO_NUMBER(I.CODIGO_NATUREZA_OPERACAO)\n"
           "LEFT JOIN KOVRA_FIS.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
           "LEFT JOIN KOVRA_NFE.ITEM_NOTA NI ON NI.ID_ITEM_NOTA = I.ID_ITEM_NOTA\n"
           "LEFT JOIN KOVRA_FIS.NATUREZA_RECEITA_PIS_COFINS NR\n"
           "  ON NR.ID_NATUREZA_RECEITA_PIS_COFINS = I.ID_NATUREZA_RECEITA_PIS_COFINS\n"
           "LEFT JOIN KOVRA.CONFIG_KOVRA C ON 1 = 1\n" + filtro;
  };
  // An item's weight as the sum over its batches. As a correlated subquery it does not multiply
  // the item's row, which a plain join to the batches would do.
  const QString lotes = "(SELECT SUM(L.PESO) FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE L"
                        " WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)";
  // Filter shared by the branches. Its parameter appears in both halves of the union under the
  // same name, so the caller sets it once for the whole statement.
  const QString nota = "WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida";
  // The single branch is sorted by its first column, ID_ITEM_SAIDA_PRODUTO, like the union below,
  // so the order of the items does not depend on the text in use.
  if (MetodoC) return ramo("I.QUANTIDADE", "I.QUANTIDADE", "I.PESO", nota) + "\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY 1";
  // The two filters are exact opposites, EXISTS against NOT EXISTS on the same subquery. That is
  // what makes UNION ALL right here: an item falls into exactly one branch and is neither lost nor
  // shown twice. A change to one condition has to be made in the other.
  const QString semLotes = nota + "\n  AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE L"
                                  " WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)";
  const QString comLotes = nota + "\n  AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE L"
                                  " WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)";
  // For items with batches the weight sum is passed as quantity, factor and weight alike, so the
  // value is the same whichever unit type the item has: batches of 12.5 and 7.5 at 3.00 without
  // discount give 20 * 3.00 = 60.00. A union can be ordered by column position, hence ORDER BY 1,
  // which depends on the key staying first in ColunasItemSaida.
  return ramo("I.QUANTIDADE", "I.QUANTIDADE", "I.PESO", semLotes) + "\nUNION ALL\n" + ramo(lotes, lotes, lotes, comLotes) +
         "\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY 1";
}

// Select of the stand-alone items, made of the column table, the defaulted columns and the
// descriptions from the joined tables. The joins are LEFT JOINs, so an item without unit, product,
// nature or situation is still listed. TIPO is read as 'M' when the product has an
// ID_ESPECIE_GADO, whatever the item holds, and the update writes the value read back.
QString SQLItemServico() {
  QStringList padroes;
  // Two forms come out of this loop: NVL(I.ICMS_DIFERIDO, 0) ICMS_DIFERIDO for a literal default,
  // and NVL(I.ALIQUOTA_ICMS_NFE, I.ICMS) ALIQUOTA_ICMS_NFE for the marked one, so that an item
  // without a rate of its own in that column shows the rate in ICMS.
  for (const TColunaPadrao &p : PadraoItemServico)
    padroes << QString("NVL(I.%1, %2) %1").arg(p.fisica, QString(p.padrao) == "ICMS" ? "I.ICMS" : p.padrao);
  return "SELECT /*PRG #6752*/ " + Selecao("I", ColunasItemServico, std::size(ColunasItemServico)) + ",\n  " +
         padroes.join(", ") +
         ",\n  SUBSTR(I.DESCRICAO, 1, 200) DESCRICAO, U.DESCRICAO UNIDADE_MEDIDA,\n"
         "  CASE WHEN P.ID_ESPECIE_GADO IS NOT NULL THEN 'M' ELSE I.TIPO END TIPO,\n"
         "  N.NOME DESCRICAO_NATUREZA_OPERACAO, 'S' OPERACAO, N.TIPO_NATUREZA,\n"
         "  S.DESCRICAO DESCRICAO_SITUACAO_ICMS, S.CODIGO_TIPO_TRIBUTACAO CODIGO_TIPO_TRIBUTACAO_ICMS,\n"
         "  NR.CODIGO_NATUREZA_RECEITA, NR.DESCRICAO DESCRICAO_NATUREZA_RECEITA_PC\n"
         "FROM KOVRA_MAT.ITEM_NOTA_SERVICO I\n"
         "LEFT JOIN KOVRA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA\n"
         "LEFT JOIN KOVRA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = TO_CHAR(I.CODIGO_PRODUTO)\n"
         "LEFT JOIN (" + QString(NaturezasSaida) + ") N ON N.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO\n"
         "LEFT JOIN KOVRA_FIS.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
         "LEFT JOIN KOVRA_FIS.NATUREZA_RECEITA_PIS_COFINS NR\n"
         "  ON NR.ID_NATUREZA_RECEITA_PIS_COFINS = I.ID_NATUREZA_RECEITA_PIS_COFINS\n"
         "WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
         "/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO";
}

// Derives the update from the same tables as the select, then patches single assignments by text
// replacement. The patches depend on the exact shape that Atribuicoes produces, so a change of its
// separator or spacing would leave them without effect.
QString UpdateItemServico() {
  QStringList padroes;
  for (const TColunaPadrao &p : PadraoItemServico) {
    // The rate is written back as it stands in the row, without a default; the remaining columns
    // of this table get the same default on writing as on reading, so a cleared field is stored
    // as, for example, 0 and not as null.
    if (QString(p.padrao) == "ICMS") padroes << QString("%1 = :%1").arg(p.fisica);
    else padroes << QString("%1 = NVL(:%1, %2)").arg(p.fisica, p.padrao);
  }
  QString sets = Atribuicoes(ColunasItemServico, std::size(ColunasItemServico));
  // The comma belongs to the pattern. ":IPI," matches the assignment of IPI but not ":IPI_VALOR,",
  // and ":ICMS," leaves ":ICMS_..." names alone. It also means that none of these six columns may
  // become the last one in ColunasItemServico, where no comma follows.
  for (const char *zero : {"INSS", "IRRF", "ISS", "IPI", "ICMS", "REDUCAO_BASE_ICMS"}) sets.replace(":" + QString(zero) + ",", QString("NVL(:%1, 0),").arg(zero));
  // PIS and COFINS share one situation: the COFINS column is bound to the PIS parameter, so the
  // two cannot be stored differently through this update.
  sets.replace("SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_COFINS", "SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_PIS");
  // The key in the WHERE is bound with the OLD_ prefix, by which the update object takes the value
  // as it was read and not the current one. DESCRICAO and TIPO are added by hand because the
  // select computes them and they are therefore absent from the column table.
  return "UPDATE KOVRA_MAT.ITEM_NOTA_SERVICO SET\n  " + sets + ",\n  " + padroes.join(",\n  ") +
         ",\n  DESCRICAO = :DESCRICAO, TIPO = :TIPO"
         "\nWHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO";
}

// Items of a material return, read from a view. NCM is the item's code or, failing that, the one
// of the linked electronic note; it is kept apart from the view's own CODIGO_NCM, and BeforePost
// copies it there for the update. %1 takes the outbound natures. The unit is an inner join, so an
// item needs a known CODIGO_UNIDADE_DIGITADA to be listed.
const char *const SQLItemDevolucao =
    "SELECT /*PRG #6752*/ ND.*, U.DESCRICAO UNIDADE_MEDIDA, N.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
    "  S.DESCRICAO DESCRICAO_SITUACAO_ICMS, S.CODIGO_TIPO_TRIBUTACAO CODIGO_TIPO_TRIBUTACAO_ICMS,\n"
    "  NVL(ND.CODIGO_NCM, NI.NCM) NCM, ND.BASE_CALCULO_PIS BASE_CALCULO_PIS_DESTACADO,\n"
    "  ND.BASE_CALCULO_COFINS BASE_CALCULO_COFINS_DESTACADO, A.NOME NOME_ALMOXARIFADO,\n"
    "  SI.DESCRICAO DESCRICAO_SITUACAO_IPI\n"
    "FROM KOVRA_MAT.V_ITEM_NOTA_DEVOLUCAO ND\n"
    "JOIN KOVRA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = ND.CODIGO_UNIDADE_DIGITADA\n"
    "LEFT JOIN (%1) N ON N.CODIGO_NATUREZA_OPERACAO = ND.CODIGO_NATUREZA_DEVOLUCAO\n"
    "LEFT JOIN KOVRA_FIS.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = ND.CODIGO_SITUACAO_TRIBUTARIA\n"
    "LEFT JOIN KOVRA_NFE.ITEM_NOTA NI ON NI.ID_ITEM_NOTA = ND.ID_ITEM_NOTA\n"
    "LEFT JOIN KOVRA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = ND.CODIGO_ALMOXARIFADO\n"
    "LEFT JOIN KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = ND.SITUACAO_TRIBUTARIA_IPI\n"
    "  AND SI.OPERACAO = 'S'\n"
    "WHERE ND.ID_NOTA_DEVOLUCAO = :ID_NOTA_DEVOLUCAO\n"
    "/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY ND.ID_ITEM_NOTA_DEVOLUCAO";

// Some parameters differ in name from their columns. The nature is written from
// CODIGO_NATUREZA_DEVOLUCAO, the field the view gives, and the COFINS situation follows the PIS
// one. The columns wrapped in NVL are stored with a default when the row leaves them null.
const char *const UpdateItemDevolucao =
    "UPDATE KOVRA_MAT.ITEM_NOTA_DEVOLUCAO SET\n"
    "  CODIGO_MATERIAL = :CODIGO_MATERIAL, CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO,\n"
    "  CODIGO_UNIDADE_DIGITADA = :CODIGO_UNIDADE_DIGITADA, QUANTIDADE_DIGITADA = :QUANTIDADE_DIGITADA,\n"
    "  QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_TOTAL = :VALOR_TOTAL,\n"
    "  CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA, BASE_CALCULO_ICMS = :BASE_CALCULO_ICMS,\n"
    "  ALIQUOTA_ICMS = :ALIQUOTA_ICMS, VALOR_ICMS = :VALOR_ICMS, REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS,\n"
    "  BASE_CALCULO_ICMS_ST = :BASE_CALCULO_ICMS_ST,\n"
    "  ALIQUOTA_ICMS_ST = :ALIQUOTA_ICMS_ST, VALOR_ICMS_ST = :VALOR_ICMS_ST,\n"
    "  SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI, ALIQUOTA_IPI = :ALIQUOTA_IPI, VALOR_IPI = :VALOR_IPI,\n"
    "  SITUACAO_TRIBUTARIA_PIS = :SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_PIS,\n"
    "  BASE_CALCULO_PIS = :BASE_CALCULO_PIS, ALIQUOTA_PIS = :ALIQUOTA_PIS, VALOR_PIS = :VALOR_PIS,\n"
    "  BASE_CALCULO_COFINS = :BASE_CALCULO_COFINS, ALIQUOTA_COFINS = :ALIQUOTA_COFINS, VALOR_COFINS = :VALOR_COFINS,\n"
    "  CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_DEVOLUCAO, CODIGO_NCM = :CODIGO_NCM,\n"
    "  DIFAL_BASE_ICMS_DESTINO = :DIFAL_BASE_ICMS_DESTINO, DIFAL_ALIQUOTA_ICMS_DESTINO = :DIFAL_ALIQUOTA_ICMS_DESTINO,\n"
    "  DIFAL_VALOR_ICMS_DESTINO = :DIFAL_VALOR_ICMS_DESTINO, DIFAL_ALIQUOTA_REDUCAO_DESTINO = :DIFAL_ALIQUOTA_REDUCAO_DESTINO,\n"
    "  DIFAL_PERCENTUAL_PARTILHA = :DIFAL_PERCENTUAL_PARTILHA, DIFAL_PERCENTUAL_POBREZA = :DIFAL_PERCENTUAL_POBREZA,\n"
    "  DIFAL_VALOR_COMBATE_POBREZA = :DIFAL_VALOR_COMBATE_POBREZA, DIFAL_VALOR_ICMS_INICIO = :DIFAL_VALOR_ICMS_INICIO,\n"
    "  DIFAL_ALIQUOTA_INTERESTADUAL = :DIFAL_ALIQUOTA_INTERESTADUAL, OPERACAO_ST_DIEF = :OPERACAO_ST_DIEF,\n"
    "  ICMS_DIFERIDO = :ICMS_DIFERIDO, FORMA_CALCULO_DIFAL = :FORMA_CALCULO_DIFAL,\n"
    "  GERA_ESTORNO_DEBITO_INDEVIDO = NVL(:GERA_ESTORNO_DEBITO_INDEVIDO, 0),\n"
    "  PERC_MERCADORIA_DEVOLVIDA = NVL(:PERC_MERCADORIA_DEVOLVIDA, 0), VALOR_IPI_DEVOLVIDO = NVL(:VALOR_IPI_DEVOLVIDO, 0),\n"
    "  VALOR_ICMS_DESTACADO_NFE = :VALOR_ICMS_DESTACADO_NFE,\n"
    "  QBCMONORETEN = :QBCMONORETEN, ADREMICMSRETEN = :ADREMICMSRETEN, VICMSMONORETEN = :VICMSMONORETEN,\n"
    "  QBCMONORET = :QBCMONORET, ADREMICMSRET = :ADREMICMSRET, VICMSMONORET = :VICMSMONORET,\n"
    "  VICMSMONOOP = :VICMSMONOOP, VICMSMONODIF = :VICMSMONODIF, PERCENTUAL_INDICE_MISTURA = :PERCENTUAL_INDICE_MISTURA,\n"
    "  PERCENTUAL_DESTINO = :PERCENTUAL_DESTINO, MOTREDADREM = NVL(:MOTREDADREM, 9),\n"
    "  MODALIDADE_ICMS = :MODALIDADE_ICMS, MODALIDADE_ICMS_ST = NVL(:MODALIDADE_ICMS_ST, 3)\n"
    "WHERE ID_ITEM_NOTA_DEVOLUCAO = :OLD_ID_ITEM_NOTA_DEVOLUCAO";

// Items of a livestock return, each paired with its line in ITEM_NOTA_SERVICO of the same note.
// The pair is found by equal DESCRICAO, as an inner join: a return item whose description has no
// twin there is not listed. The description must therefore be changed on both sides, which
// Q_Item_GadoAfterPost sees to.
const char *const SQLItemGado =
    "SELECT /*PRG #6752*/ ID.ID_ITEM_NOTA_DEVOLUCAO, ID.ID_ENTRADA_NOTA_DEVOLUCAO, ID.DESCRICAO, ID.VALOR_UNITARIO,\n"
    "  ID.VALOR_TOTAL, ID.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE_MEDIDA, NE.NOTA_ENTRADA, ID.QUANTIDADE,\n"
    "  ID.SITUACAO_TRIBUTARIA_ICMS, ID.SITUACAO_TRIBUTARIA_IPI, ID.CFOP, ED.ID_NOTA_DEVOLUCAO,\n"
    "  ED.SEQUENCIAL_NOTA_ENTRADA, S.DESCRICAO DESCRICAO_SITUACAO_ICMS, SI.DESCRICAO DESCRICAO_SITUACAO_IPI,\n"
    "  INS.SEQUENCIAL_ITEM_NOTA_SERVICO, ND.SEQUENCIAL_NOTA_SAIDA, INS.CODIGO_NATUREZA_OPERACAO,\n"
    "  N.NOME DESCRICAO_NATUREZA_OPERACAO\n"
    "FROM KOVRA_PEC.ITEM_NOTA_DEVOLUCAO ID\n"
    "JOIN KOVRA_MAT.ENTRADA_NOTA_DEVOLUCAO ED ON ED.ID_ENTRADA_NOTA_DEVOLUCAO = ID.ID_ENTRADA_NOTA_DEVOLUCAO\n"
    "JOIN KOVRA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = ID.CODIGO_UNIDADE_MEDIDA\n"
    "JOIN KOVRA_MAT.NOTA_DEVOLUCAO ND ON ND.ID_NOTA_DEVOLUCAO = ED.ID_NOTA_DEVOLUCAO\n"
    "JOIN KOVRA_MAT.ITEM_NOTA_SERVICO INS ON INS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA\n"
    "  AND INS.DESCRICAO = ID.DESCRICAO\n"
    "LEFT JOIN KOVRA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ED.SEQUENCIAL_NOTA_ENTRADA\n"
    "LEFT JOIN (%1) N ON N.CODIGO_NATUREZA_OPERACAO = INS.CODIGO_NATUREZA_OPERACAO\n"
    "LEFT JOIN KOVRA_FIS.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = ID.SITUACAO_TRIBUTARIA_ICMS\n"
    "LEFT JOIN KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = ID.SITUACAO_TRIBUTARIA_IPI\n"
    "WHERE ED.ID_NOTA_DEVOLUCAO = :ID_NOTA_DEVOLUCAO\n"
    "/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY ID.ID_ITEM_NOTA_DEVOLUCAO";

// The tax rows' columns as this screen names them.
const char *const SQLTributacaoSaida =
    "SELECT /*PRG #6752*/ T.ID_TRIBUTACAO_SAIDA SEQUENCIAL_TRIBUTACAO_SAIDA, T.SEQUENCIAL_NOTA_SAIDA,\n"
    "  T.CODIGO_NATUREZA_OPERACAO, T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO,\n"
    "  T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_DEBITADO, T.OBSERVACAO OBSERVACOES, T.ALIQUOTA_ICMS_CORRESP,\n"
    "  N.NOME, TI.DESCRICAO DESCRICAO_TIPO_IMPOSTO,\n"
    "  DECODE(T.CODIGO_TIPO_TRIBUTACAO, 1, 'Tributado', 2, 'Isentas', 3, 'Outras', 4, 'Diferença', 5, 'Substituição')"
    " TIPO_TRIBUTACAO\n"
    "FROM KOVRA_FIS.TRIBUTACAO_SAIDA T\n"
    "JOIN (%1) N ON N.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO\n"
    "JOIN KOVRA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
    "WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
    "ORDER BY T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO";

// Codes and texts of the discount types. The same table makes the DECODE of the select and turns
// the text back into its code before a post, so the texts have to match exactly, including the
// space at the start of the last one.
const char *const TiposDesconto[][2] = {{"PR", "Promocional"}, {"ES", "Especial"},      {"CO", "Concedido"},
                                        {"TR", "Troca"},       {"SF", "Suframa"},       {"IC", " ICMS Dispensado"}};

// Expects the discount table under the alias D. A type that is not in the table comes out as null,
// because the DECODE has no final default.
QString DecodeDesconto() {
  QStringList l;
  for (const auto &t : TiposDesconto) l << QString("'%1', '%2'").arg(t[0], t[1]);
  return "DECODE(D.TIPO, " + l.join(", ") + ")";
}

// A call of a database package that names the package when it fails.
void NomeiaPacote(const QString &Pacote, const std::function<void()> &Chamada) {
  // Runs the call and turns a database error into one that starts with the package's name, since
  // the clerk's action may have reached several packages.
  try {
    Chamada();
  } catch (const EAbort &) {
    // A deliberate Abort has to pass untouched. EAbort is the silent exception of the VCL; caught
    // by the handler below it would surface as an error message with a package name.
    throw;
  } catch (const std::exception &e) {
    DatabaseError("Falha em " + Pacote + ": " + QString::fromUtf8(e.what()));
  }
}

// Queries the show reads ahead and its rules open (then and later), one text each, so that
// the rule's own opening takes the rows read.
std::unique_ptr<TQuery> ConsultaRelacionamento(const QVariant &Cliente, int Tipo) {
  return NovaConsulta("SELECT /*PRG #6752*/ 1 FROM KOVRA_VEN.RELACIONAMENTO_ENTIDADE R\n"
                      "JOIN KOVRA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE\n"
                      "JOIN KOVRA_FIN.CLIENTE C ON C.ID_ENTIDADE = R.ID_ENTIDADE\n"
                      "WHERE C.CODIGO_CLIENTE = :codigo_cliente AND T.CODIGO = :tipo",
                      {{"codigo_cliente", Cliente}, {"tipo", Tipo}});
}

// the connected user is named by the server in the same read, not fetched first
std::unique_ptr<TQuery> ConsultaUsuarioAlteraValor() {
  return NovaConsulta("SELECT ALTERAR_VALOR_NOTA FROM KOVRA_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)");
}

std::unique_ptr<TQuery> ConsultaFlagsCategoria(const QVariant &Categoria) {
  return NovaConsulta("SELECT /*PRG #6752*/ NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO,"
                      " NVL(CUPOM_FISCAL_REFERENCIADO, 0) CUPOM_FISCAL_REFERENCIADO,"
                      " NVL(INFORMAR_REF_NFE, 0) INFORMAR_REF_NFE, NVL(NOTA_TRANSFERENCIA_ICMS, 0) NOTA_TRANSFERENCIA_ICMS,"
                      " NVL(GERA_ESTORNO_DEB_IND_DEVOLUCAO, 0) GERA_ESTORNO_DEB_IND_DEVOLUCAO\n"
                      "FROM KOVRA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :categoria",
                      {{"categoria", Categoria}});
}

// Calls a package procedure that takes one number. The argument is passed by position, so
// Parametro names the bind variable and needs no match on the server; Pacote and Parametro become
// part of the SQL text and must come from constants in the code.
void ExecutaPacote(const QString &Pacote, const QString &Parametro, double Valor) {
  auto bloco = NovaConsulta("BEGIN " + Pacote + "(:" + Parametro + "); END;");
  bloco->ParamByName(Parametro)->SetAsFloat(Valor);
  NomeiaPacote(Pacote, [&] { bloco->ExecSQL(); });
}

}  // namespace

// Hands the text out of the unnamed namespace, for callers that build their own query on the same
// set of natures.
const char *NaturezasSaidaNota() { return NaturezasSaida; }

// Shows the message, puts the focus on the given control when it can take it, and leaves through
// Abort. It does not return, so callers write no return after it: the code that follows a refusal
// may rely on the check having passed. Foco may be null, as CampoDaLinha yields when no edit shows
// the column.
void RecusaDetalhe(const QString &Mensagem, TWinControl *Foco, TMsgDlgType Tipo) {
  MessageDlg(Mensagem, Tipo, {mbOK});
  if (Foco && Foco->CanFocus()) Foco->SetFocus();
  Abort();
}

// Checks an outbound CFOP and returns the refusal text, or an empty string when it is accepted.
// Nome is filled on acceptance alone, so a caller must test the result before using it. The
// existence check applies even when ValidaCfop is false; the geography is skipped then.
QString RecusaNaturezaSaida(double Cfop, bool ValidaCfop, const QString &UfEmpresa, const QString &UfDestino,
                            QString &Nome) {
  auto n = NovaConsulta("SELECT TIPO_NATUREZA, NOME FROM (" + QString(NaturezasSaida) +
                        ") N WHERE CODIGO_NATUREZA_OPERACAO = :cfop");
  n->ParamByName("cfop")->SetAsFloat(Cfop);
  n->Open();
  if (n->IsEmpty()) return "Natureza de Operação inexistente !";
  const QString tipo = n->FieldByName("TIPO_NATUREZA")->AsString();
  if (ValidaCfop) {
    // The geography follows from the two states. With the company in SP, a client in SP needs
    // 'DE', one in RJ needs 'FE' and the destination 'EX' needs 'EI'. So 6102, which without a
    // stored type counts as 'FE', is refused for SP to SP. The third test leaves 'EX' out because
    // the second has already judged it.
    if (UfEmpresa == UfDestino && tipo != "DE")
      return "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!";
    if (UfDestino == "EX" && tipo != "EI")
      return "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !";
    if (UfEmpresa != UfDestino && tipo != "FE" && UfDestino != "EX")
      return "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!";
  }
  Nome = n->FieldByName("NOME")->AsString();
  return {};
}

// Chooses the kind of note, and with it the item dataset, page and form. Anything that is neither
// "Avulsa" nor "Faturamento" counts as a return. Livestock is the narrow case: company line "FRIG"
// and SituacaoDev not above 0; "FRIG" with SituacaoDev 1 is a material return, as is a return of
// another line.
TTipoNotaDetalhe TipoNotaDetalhe(const QString &DescOrigem, const QString &RamoAtividade, int SituacaoDev) {
  if (DescOrigem == "Avulsa") return TTipoNotaDetalhe::Avulsa;
  if (DescOrigem == "Faturamento") return TTipoNotaDetalhe::Faturamento;
  if (RamoAtividade != "FRIG" || SituacaoDev > 0) return TTipoNotaDetalhe::DevolucaoMaterial;
  return TTipoNotaDetalhe::DevolucaoGado;
}

// Y is the top of the label and the edit sits 16 pixels below it. With an empty title no label is
// made but the offset stays, so an edit that shares its neighbour's label, such as the seal's
// digit, still lines up with it.
TDBEdit *CriaEditDetalhe(TForm *Form, TWinControl *Pai, const QString &Nome, const QString &Titulo, TDataSource *Fonte,
                         const QString &Campo, int X, int Y, int W, int LarguraTitulo) {
  if (!Titulo.isEmpty()) CriaRotulo(Form, Pai, "lbl" + Nome, Titulo, X, Y, LarguraTitulo);
  auto *e = CreateControl<TDBEdit>(Form, Pai, Nome);
  e->SetDataSource(Fonte);
  e->SetDataField(Campo);
  e->SetBounds(X, Y + 16, W, 22);
  return e;
}

// The text sits at Y + 19, three pixels below the top of an edit created with the same Y, so the
// description stands level with the code beside it.
TDBText *CriaTextoDetalhe(TForm *Form, TWinControl *Pai, const QString &Nome, TDataSource *Fonte, const QString &Campo,
                          int X, int Y, int W) {
  auto *t = CreateControl<TDBText>(Form, Pai, Nome);
  t->SetDataSource(Fonte);
  t->SetDataField(Campo);
  t->SetBounds(X, Y + 19, W, 18);
  return t;
}

void TravaEditDetalhe(TDBEdit *Edit) {
  Edit->SetReadOnly(true);
  Edit->SetEnabled(false);
  Edit->SetColor(clMenu);
}

// Places the search button right of its edit, so the edit needs its final bounds first; a later
// SetBounds on the edit would leave the button behind. F3 in the edit presses the button, provided
// that it is enabled and visible, so disabling the button shuts off the key as well. The edit's
// OnKeyDown is taken by this.
TSpeedButton *CriaLupaDetalhe(TForm *Form, TWinControl *Pai, const QString &Nome, TDBEdit *Edit) {
  auto *b = CreateControl<TSpeedButton>(Form, Pai, Nome);
  b->SetCaption("...");
  b->SetBounds(Edit->Left() + Edit->Width() + 2, Edit->Top(), 22, 22);
  Edit->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3 && b->Enabled() && b->Visible()) b->Click();
  };
  return b;
}

// Wires the nature of an item form. Item is a function and not a dataset, so the row is looked up
// at the moment of the click. A choice writes the code and then runs the same Exit as leaving the
// edit does, so both routes refresh what depends on the CFOP; a cancelled search returns null and
// changes nothing.
void LigaNaturezaSaidaItem(TF_NotasFiscaisDetalhe *Editor, TDBEdit *Edit, TSpeedButton *Lupa,
                           const std::function<TDataSet *()> &Item, const std::function<void()> &Exit) {
  Edit->OnExit = [Exit](TComponent *) { Exit(); };
  Lupa->OnClick = [Editor, Item, Exit](TComponent *) {
    const QVariant codigo = Editor->PesquisaNaturezaItem(1);
    if (codigo.isNull()) return;
    Item()->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(codigo);
    Exit();
  };
}

// CODIGO is what TIPO_FRETE holds: 'C' and 'F' for modes 0 and 1, the digit itself for the rest.
// The six listed modes are offered at any version; further ones require a leading digit above 3.
// VERSAO_XML_NFE '3.10' gives 3 > 3, false, so just the six; '4.00' gives 4 > 3 and opens the
// whole table. A null version counts as 0.
QString SQLModalidadeFrete() {
  return "SELECT /*PRG #6752*/ SUBSTR(CODIGO_MODALIDADE_FRETE || ' - ' || DESCRICAO, 1, 120) DESCRICAO,\n"
         "  DECODE(CODIGO_MODALIDADE_FRETE, 0, 'C', 1, 'F', TO_CHAR(CODIGO_MODALIDADE_FRETE)) CODIGO\n"
         "FROM KOVRA_FIS.MODALIDADE_FRETE_NFE\n"
         "WHERE CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)\n"
         "   OR TO_NUMBER(NVL(SUBSTR(:VERSAO_XML_NFE, 1, 1), '0')) > 3\n"
         "ORDER BY CODIGO_MODALIDADE_FRETE";
}

TF_NotasFiscaisDetalhe::TF_NotasFiscaisDetalhe(TComponent *AOwner, TF_NotasFiscais *Navegador)
    : TF_DetailGrid5(AOwner), navegador(Navegador) {
  SetName("F_NotasFiscaisDetalhe");
  SetCaption("Detalhes Nota Fiscal");
  SetBounds(0, 0, 1000, 701);
  // The editor changes existing notes, so the buttons for a new record that the base form brings
  // are hidden.
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  // The header controls are bound to the navigator's own data source. What the clerk types changes
  // the navigator's current row, and no second copy of the header has to be kept in step.
  DS_Nota = navegador->DS_MainTable;

  // ---- datasets
  const auto consulta = [this](const QString &nome, const QString &texto) { return ConsultaNomeada(this, nome, texto); };
  const auto fonte = [this](const QString &nome, TDataSet *d) {
    auto *s = new TDataSource(this);
    s->SetName(nome);
    s->SetDataSet(d);
    return s;
  };
  // Pairs a query with its update object and turns on cached updates. A Post then stays in memory
  // until ApplyUpdates sends it; for the invoiced, stand-alone and returned items and for the
  // discounts that happens in their AfterPost handlers.
  const auto atualizacao = [this](const QString &nome, TQuery *q, const QString &modifica) {
    auto *u = new TUpdateSQL(this);
    u->SetName(nome);
    u->ModifySQL()->SetText(modifica);
    q->SetCachedUpdates(true);
    q->SetUpdateObject(u);
    return u;
  };
  Q_Parametros = consulta("Q_Parametros", "SELECT /*PRG #6752*/ CODIGO_EMPRESA, NVL(VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE,"
                                          " UTILIZA_NFE FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa");
  // Both texts of the invoiced items are built once and kept. Q_Item_Saida_MetodoC is a string
  // with SQL, not a query; FormShow swaps it into Q_Item_Saida when the company's line asks for
  // it.
  textoItemSaida = SQLItemSaida(false);
  Q_Item_Saida_MetodoC = SQLItemSaida(true);
  Q_Item_Saida = consulta("Q_Item_Saida", textoItemSaida);
  // QUANTIDADE is added by hand because each branch of the select computes it and the column table
  // does not hold it. The COFINS situation is likewise written from the PIS parameter, which is
  // why its own entry in the table is marked as not written.
  UPD_Item_Saida = atualizacao("UPD_Item_Saida", Q_Item_Saida,
                               "UPDATE KOVRA_VEN.ITEM_SAIDA_PRODUTO SET\n  " +
                                   Atribuicoes(ColunasItemSaida, std::size(ColunasItemSaida)) +
                                   ",\n  QUANTIDADE = :QUANTIDADE, SITUACAO_COFINS = :SITUACAO_TRIBUTARIA_PIS"
                                   "\nWHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO");
  Q_Item_Servico = consulta("Q_Item_Servico", SQLItemServico());
  UPD_Item_Servico = atualizacao("UPD_Item_Servico", Q_Item_Servico, UpdateItemServico());
  Q_Item_Devolucao = consulta("Q_Item_Devolucao", QString(SQLItemDevolucao).arg(NaturezasSaida));
  UPD_Item_Devolucao = atualizacao("UPD_Item_Devolucao", Q_Item_Devolucao, UpdateItemDevolucao);
  Q_Item_Gado = consulta("Q_Item_Gado", QString(SQLItemGado).arg(NaturezasSaida));
  // Writes the return item alone. The nature of operation shown with it belongs to the paired line
  // in ITEM_NOTA_SERVICO and is stored by Q_Item_GadoAfterPost.
  UPD_Item_Gado = atualizacao(
      "UPD_Item_Gado", Q_Item_Gado,
      "UPDATE KOVRA_PEC.ITEM_NOTA_DEVOLUCAO SET DESCRICAO = :DESCRICAO, CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,\n"
      "  QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_TOTAL = :VALOR_TOTAL,\n"
      "  SITUACAO_TRIBUTARIA_ICMS = :SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI\n"
      "WHERE ID_ITEM_NOTA_DEVOLUCAO = :OLD_ID_ITEM_NOTA_DEVOLUCAO");
  Q_Desconto_Nota = consulta("Q_Desconto_Nota", "SELECT /*PRG #6752*/ D.*, " + DecodeDesconto() +
                                                    " DESCRICAO_TIPO\nFROM KOVRA_MAT.NOTA_SAIDA_DESCONTO D\n"
                                                    "WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                                                    "ORDER BY D.ID_NOTA_SAIDA_DESCONTO");
  // There is an update but neither insert nor delete, so discounts can be corrected here but not
  // added or removed. The select's DESCRICAO_TIPO is not written; BeforePost first translates it
  // into TIPO.
  UPD_Desconto_Nota = atualizacao("UPD_Desconto_Nota", Q_Desconto_Nota,
                                  "UPDATE KOVRA_MAT.NOTA_SAIDA_DESCONTO SET TIPO = :TIPO, VALOR = :VALOR,"
                                  " PERCENTUAL = :PERCENTUAL\nWHERE ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO");
  Q_Tributacao_Saida = consulta("Q_Tributacao_Saida", QString(SQLTributacaoSaida).arg(NaturezasSaida));
  UPD_Tributacao_Saida = atualizacao(
      "UPD_Tributacao_Saida", Q_Tributacao_Saida,
      "UPDATE KOVRA_FIS.TRIBUTACAO_SAIDA SET CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,\n"
      "  CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO,\n"
      "  BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA, IMPOSTO_DEBITADO = :IMPOSTO_DEBITADO, OBSERVACAO = :OBSERVACOES,\n"
      "  ALIQUOTA_ICMS_CORRESP = :ALIQUOTA_ICMS_CORRESP\n"
      "WHERE ID_TRIBUTACAO_SAIDA = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA");
  // A row added by hand is stored with ORIGEM 'M', and the tax's name is fetched by the server
  // from its type code, so the form supplies the code alone. The key comes from the row itself,
  // where AfterInsert has put the next number of the sequence.
  UPD_Tributacao_Saida->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, CODIGO_NATUREZA_OPERACAO, ORIGEM, IMPOSTO,\n"
      "  CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACAO,\n"
      "  ALIQUOTA_ICMS_CORRESP)\n"
      "VALUES (:SEQUENCIAL_TRIBUTACAO_SAIDA, :SEQUENCIAL_NOTA_SAIDA, :CODIGO_NATUREZA_OPERACAO, 'M',\n  (SELECT DESCRICAO FROM KOVRA_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO), :CODIGO_TIPO_IMPOSTO,\n"
      "  :CODIGO_TIPO_TRIBUTACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_DEBITADO, :OBSERVACOES, :ALIQUOTA_ICMS_CORRESP)");
  UPD_Tributacao_Saida->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIS.TRIBUTACAO_SAIDA WHERE ID_TRIBUTACAO_SAIDA = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA");
  // The discount total leaves type 'ES' out. The NVL keeps discounts without a type in the sum,
  // since null <> 'ES' is not true in SQL and would drop them: 10.00 of 'PR', 5.00 of 'ES' and
  // 2.00 without type give 12.00.
  Q_Totais = consulta("Q_Totais",
                      "SELECT /*PRG #6752*/ NS.TOTAL_PRODUTOS, NS.VALOR_TOTAL TOTAL_NOTA,\n"
                      "  NVL((SELECT SUM(D.VALOR) FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO D\n"
                      "       WHERE D.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NVL(D.TIPO, ' ') <> 'ES'), 0)"
                      " TOTAL_DESCONTOS\n"
                      "FROM KOVRA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
  Q_NotaSaidaDocumentos = consulta(
      "Q_NotaSaidaDocumentos",
      "SELECT /*PRG #6752*/ DECODE(NFE.TIPO_DOCUMENTO, 0, 'Entrada', 'Saída') TIPO_DOCUMENTO, M.CODIGO, NFE.ESPECIE,\n"
      "  NFE.SERIE, NFE.NUMERO NUMERO_DOCUMENTO, NFE.CATEGORIA, NFE.DATA_EMISSAO, NFE.VALOR_TOTAL,\n"
      "  ND.ID_NOTA_SAIDA_DOCUMENTOS\n"
      "FROM KOVRA_MAT.NOTA_SAIDA_DOCUMENTOS ND\n"
      "JOIN KOVRA_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = ND.ID_NOTA_FISCAL_REFERENCIADA\n"
      "LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = NFE.ID_MODELO_DOCUMENTO_EFD\n"
      "WHERE ND.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
      "ORDER BY ND.ID_NOTA_SAIDA_DOCUMENTOS");
  Q_ModalidadeFrete = consulta("Q_ModalidadeFrete", SQLModalidadeFrete());
  Q_UF = consulta("Q_UF", "SELECT /*PRG #6752*/ UF UF_CLIENTE_FORNECEDOR FROM KOVRA_MAT.NOTA_SAIDA"
                          " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
  // Lists the return's materials whose unit differs between the material and its product, looking
  // at products with a box quantity of 1 or none given. A return item without warehouse matches
  // any warehouse of the entry. Being an aggregate without GROUP BY, the query yields one row in
  // any case, with null when no material differs, and validaUnidadeMedida reads it without testing
  // for emptiness.
  QValidarUNMedida = consulta(
      "QValidarUNMedida",
      "SELECT /*PRG #6752*/ SUBSTR(STRING_AGG(DISTINCT TO_CHAR(I.CODIGO_MATERIAL), ';'), 1, 200) MATERIAIS\n"
      "FROM KOVRA_MAT.ITEM_NOTA_DEVOLUCAO I\n"
      "JOIN KOVRA_MAT.ENTRADA_NOTA_DEVOLUCAO ED ON ED.ID_NOTA_DEVOLUCAO = I.ID_NOTA_DEVOLUCAO\n"
      "JOIN KOVRA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = ED.SEQUENCIAL_NOTA_ENTRADA\n"
      "  AND IE.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      "  AND NVL(IE.CODIGO_ALMOXARIFADO, 0) = NVL(I.CODIGO_ALMOXARIFADO, NVL(IE.CODIGO_ALMOXARIFADO, 0))\n"
      "JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      "JOIN KOVRA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND NVL(P.QUANTIDADE_CAIXA, 1) = 1\n"
      "WHERE I.ID_NOTA_DEVOLUCAO = :ID_NOTA_DEVOLUCAO\n"
      "  AND P.CODIGO_UNIDADE_MEDIDA <> M.CODIGO_UNIDADE_MEDIDA");
  // The procedure is only named here. CalculoIcms prepares it at its first use, so opening the
  // editor costs no call to the server for it.
  SP_CalculoIcms = new TStoredProc(this);
  SP_CalculoIcms->SetName("SP_CalculoIcms");
  SP_CalculoIcms->SetDatabaseName("Data_Base");
  SP_CalculoIcms->SetStoredProcName("KOVRA_MAT.PKG_NOTA_ENTRADA.CALCULOICMS");

  DS_Item_Saida = fonte("DS_Item_Saida", Q_Item_Saida);
  DS_Item_Servico = fonte("DS_Item_Servico", Q_Item_Servico);
  DS_Item_Devolucao = fonte("DS_Item_Devolucao", Q_Item_Devolucao);
  DS_Item_Gado = fonte("DS_Item_Gado", Q_Item_Gado);
  DS_Desconto_Nota = fonte("DS_Desconto_Nota", Q_Desconto_Nota);
  DS_Tributacao_Saida = fonte("DS_Tributacao_Saida", Q_Tributacao_Saida);
  DS_Totais = fonte("DS_Totais", Q_Totais);
  DS_NotaSaidaDocumentos = fonte("DS_NotaSaidaDocumentos", Q_NotaSaidaDocumentos);
  DS_ModalidadeFrete = fonte("DS_ModalidadeFrete", Q_ModalidadeFrete);

  // ---- controls
  const auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w = 120) {
    return CriaRotulo(this, pai, nome, texto, x, y, w);
  };
  const auto edit = [this](TWinControl *pai, const QString &nome, const QString &titulo, TDataSource *ds,
                           const QString &campo, int x, int y, int w) {
    return CriaEditDetalhe(this, pai, nome, titulo, ds, campo, x, y, w, std::max(w, 100));
  };
  const auto texto = [this](TWinControl *pai, const QString &nome, TDataSource *ds, const QString &campo, int x, int y,
                            int w) { return CriaTextoDetalhe(this, pai, nome, ds, campo, x, y, w); };
  const auto lupa = [this](TWinControl *pai, const QString &nome, TDBEdit *e) { return CriaLupaDetalhe(this, pai, nome, e); };
  const auto data = [&](TWinControl *pai, const QString &nome, const QString &titulo, const QString &campo, int x, int y) {
    rotulo(pai, "lbl" + nome, titulo, x, y, 96);
    auto *d = CreateControl<TDBDateEdit>(this, pai, nome);
    d->SetDataSource(DS_Nota);
    d->SetDataField(campo);
    d->SetBounds(x, y + 16, 96, 22);
    return d;
  };
  const auto memo = [&](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w, int h) {
    auto *m = CreateControl<TDBMemo>(this, pai, nome);
    m->SetDataSource(DS_Nota);
    m->SetDataField(campo);
    m->SetBounds(x, y, w, h);
    return m;
  };

  PanelCabecalho = CreateControl<TPanel>(this, this, "PanelCabecalho");
  PanelCabecalho->SetAlign(alTop);
  PanelCabecalho->SetHeight(128);
  PanelIdentificacao = CreateControl<TPanel>(this, PanelCabecalho, "PanelIdentificacao");
  PanelIdentificacao->SetBounds(0, 0, 990, 84);
  TPanel *id = PanelIdentificacao;
  DBEditNumero = edit(id, "DBEditNumero", "Número", DS_Nota, "NOTA_SAIDA", 8, 2, 80);
  DBEditEspecie = edit(id, "DBEditEspecie", "Espécie", DS_Nota, "ESPECIE", 96, 2, 56);
  DBEditSerie = edit(id, "DBEditSerie", "Série", DS_Nota, "SERIE", 160, 2, 40);
  lblDestinatario = rotulo(id, "lblDestinatario", "Cliente", 208, 2);
  DBEditDestinatario = edit(id, "DBEditDestinatario", {}, DS_Nota, "CODIGO_CLIENTE", 208, 2, 70);
  b_destinatario = lupa(id, "b_destinatario", DBEditDestinatario);
  DBTextDestinatario = texto(id, "DBTextDestinatario", DS_Nota, "RAZAO_SOCIAL_CLIENTE", 306, 2, 330);
  rotulo(id, "lblSituacao", "Situação", 650, 2);
  DBTextSituacao = texto(id, "DBTextSituacao", DS_Nota, "DESC_SITUACAO", 650, 2, 330);
  DBEditEmpresa = edit(id, "DBEditEmpresa", "Empresa", DS_Nota, "CODIGO_EMPRESA", 8, 42, 50);
  b_empresa = lupa(id, "b_empresa", DBEditEmpresa);
  DBTextEmpresa = texto(id, "DBTextEmpresa", DS_Nota, "RAZAO_SOCIAL", 86, 42, 400);
  DBEditUF = edit(id, "DBEditUF", "UF", DS_Nota, "UF", 500, 42, 36);
  b_uf = lupa(id, "b_uf", DBEditUF);
  DBTextUF = texto(id, "DBTextUF", DS_Nota, "DESCRICAO_UF", 564, 42, 200);
  PanelCategoria = CreateControl<TPanel>(this, PanelCabecalho, "PanelCategoria");
  PanelCategoria->SetBounds(0, 84, 480, 44);
  DBEdit11 = edit(PanelCategoria, "DBEdit11", "Categoria", DS_Nota, "SEQUENCIAL_CATEGORIA_PEDIDO", 8, 2, 60);
  b_categoria = lupa(PanelCategoria, "b_categoria", DBEdit11);
  DBTextCategoria = texto(PanelCategoria, "DBTextCategoria", DS_Nota, "DESCRICAO_CATEGORIA", 96, 2, 380);
  PanelChave = CreateControl<TPanel>(this, PanelCabecalho, "PanelChave");
  PanelChave->SetBounds(490, 84, 500, 44);
  DBEditChave = edit(PanelChave, "DBEditChave", "Chave de acesso NFe", DS_Nota, "CHAVE_ACESSO_NFE", 8, 2, 420);
  // The panel starts hidden at the lower edge of the 128 pixel header. PainelPropriedadeRural
  // raises the header to 148, which is its top of 126 plus its height of 22.
  PanelPropriedade = CreateControl<TPanel>(this, PanelCabecalho, "PanelPropriedade");
  PanelPropriedade->SetBounds(0, 126, 990, 22);
  PanelPropriedade->SetVisible(false);
  rotulo(PanelPropriedade, "lblPropriedade", "Propriedade Rural", 8, 2);
  DBEditPropriedade = CreateControl<TDBEdit>(this, PanelPropriedade, "DBEditPropriedade");
  DBEditPropriedade->SetDataSource(DS_Nota);
  DBEditPropriedade->SetDataField("ID_PROPRIEDADE_RURAL");
  DBEditPropriedade->SetBounds(130, 0, 70, 22);
  b_propriedade = lupa(PanelPropriedade, "b_propriedade", DBEditPropriedade);
  // This panel has no label row, so the usual offset is cancelled: -17 + 19 puts the text at 2,
  // next to the edit placed at 0.
  DBTextPropriedade = texto(PanelPropriedade, "DBTextPropriedade", DS_Nota, "DESCRICAO", 230, -17, 400);

  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  const auto aba = [this](const QString &nome, const QString &titulo) { return CriaAba(this, PageControl1, nome, titulo); };
  TabCorpo = aba("TabCorpo", "Corpo da Nota");
  // Four pages carry the same title because the note's kind decides which one is shown;
  // MostraPaginaItens hides the other three.
  TabItensAvulsa = aba("TabItensAvulsa", "Itens");
  TabItensFaturamento = aba("TabItensFaturamento", "Itens");
  TabItensDevolucao = aba("TabItensDevolucao", "Itens");
  TabItensGado = aba("TabItensGado", "Itens");
  TabTransporte = aba("TabTransporte", "Transporte");
  TabValores = aba("TabValores", "Valores");
  TabDocumentos = aba("TabDocumentos", "Documentos Referenciados");

  // ---- body
  TTabSheet *c = TabCorpo;
  PainelNotaReferencia = CreateControl<TPanel>(this, c, "PainelNotaReferencia");
  PainelNotaReferencia->SetBounds(4, 4, 480, 68);
  PainelNotaReferencia->SetVisible(false);
  auto *gRef = CreateControl<TGroupBox>(this, PainelNotaReferencia, "GroupNotaReferencia");
  gRef->SetCaption("Nota Referência");
  gRef->SetBounds(0, 0, 478, 66);
  DBEditEspecieRef = edit(gRef, "DBEditEspecieRef", "Espécie", DS_Nota, "ESPECIE_REFERENCIADA", 8, 20, 56);
  DBEditSerieRef = edit(gRef, "DBEditSerieRef", "Série", DS_Nota, "SERIE_REFERENCIADA", 72, 20, 40);
  DBEdtNotaRef = edit(gRef, "DBEdtNotaRef", "Número", DS_Nota, "NUMERO_NOTA_REFERENCIADA", 120, 20, 90);
  B_Nota_Referencia = lupa(gRef, "B_Nota_Referencia", DBEdtNotaRef);
  rotulo(gRef, "lblDataRef", "Emissão", 250, 20, 90);
  DBTextDataRef = texto(gRef, "DBTextDataRef", DS_Nota, "DATA_EMISSAO_REFERENCIADA", 250, 20, 120);
  // The coupon panel takes the same place as the reference panel above. validaCategoria shows at
  // most one of them; making both visible would lay one over the other.
  PainelCupom = CreateControl<TPanel>(this, c, "PainelCupom");
  PainelCupom->SetBounds(4, 4, 700, 68);
  PainelCupom->SetVisible(false);
  auto *gCupom = CreateControl<TGroupBox>(this, PainelCupom, "GroupCupom");
  gCupom->SetCaption("Cupom Fiscal Referenciado");
  gCupom->SetBounds(0, 0, 698, 66);
  DBEdit8 = edit(gCupom, "DBEdit8", "Equipamento ECF", DS_Nota, "CODIGO_PDV", 8, 20, 110);
  b_ecf = lupa(gCupom, "b_ecf", DBEdit8);
  DBTextPdv = texto(gCupom, "DBTextPdv", DS_Nota, "NOME_PDV", 116, 20, 240);
  DBEditCupom = edit(gCupom, "DBEditCupom", "Número Cupom", DS_Nota, "NUMERO_CUPOM_FISCAL", 370, 20, 110);
  rotulo(gCupom, "lblDBDateCupom", "Emissão Cupom", 490, 20, 96);
  DBDateCupom = CreateControl<TDBDateEdit>(this, gCupom, "DBDateCupom");
  DBDateCupom->SetDataSource(DS_Nota);
  DBDateCupom->SetDataField("DATA_EMISSAO_CUPOM_FISCAL");
  DBDateCupom->SetBounds(490, 36, 96, 22);
  // Top of the controls below the two optional panels. Those end at 4 + 68 = 72, and the rest of
  // the page is placed relative to this value.
  const int y = 76;
  DBEditMoeda = edit(c, "DBEditMoeda", "Moeda", DS_Nota, "CODIGO_INDICE", 8, y, 50);
  b_moeda = lupa(c, "b_moeda", DBEditMoeda);
  DBTextMoeda = texto(c, "DBTextMoeda", DS_Nota, "DESCRICAO_INDICE", 86, y, 180);
  DBDateSaida = data(c, "DBDateSaida", "Saída", "DATA_SAIDA", 276, y);
  DBDateEmissao = data(c, "DBDateEmissao", "Emissão", "DATA_EMISSAO", 380, y);
  DBEditSeloNumero = edit(c, "DBEditSeloNumero", "Selo Fiscal", DS_Nota, "SELO_FISCAL_NUMERO", 490, y, 100);
  DBEditSeloDigito = edit(c, "DBEditSeloDigito", {}, DS_Nota, "SELO_FISCAL_DIGITO", 594, y, 30);
  DBEditSeloSerie = edit(c, "DBEditSeloSerie", "Série", DS_Nota, "SELO_FISCAL_SERIE", 632, y, 60);
  GroupVolumes = CreateControl<TGroupBox>(this, c, "GroupVolumes");
  GroupVolumes->SetCaption("Características dos Volumes");
  GroupVolumes->SetBounds(8, y + 44, 960, 66);
  DBEditEspecieVolumes = edit(GroupVolumes, "DBEditEspecieVolumes", "Espécie", DS_Nota, "ESPECIE_VOLUMES", 8, 20, 120);
  DBEditQuantidadeVolumes = edit(GroupVolumes, "DBEditQuantidadeVolumes", "Quantidade", DS_Nota, "QUANTIDADE_VOLUMES", 136, 20, 80);
  DBEditPesoLiquido = edit(GroupVolumes, "DBEditPesoLiquido", "Peso Líquido", DS_Nota, "PESO_LIQUIDO", 224, 20, 100);
  DBEditPesoBruto = edit(GroupVolumes, "DBEditPesoBruto", "Peso Bruto", DS_Nota, "PESO_BRUTO", 332, 20, 100);
  DBEditDespesas = edit(GroupVolumes, "DBEditDespesas", "Despesas Acessórias", DS_Nota, "DESPESAS_ACESSORIAS", 440, 20, 130);
  DBEditMarca = edit(GroupVolumes, "DBEditMarca", "Marca", DS_Nota, "MARCA", 590, 20, 200);
  rotulo(c, "lblObservacaoCorpo", "Observação Corpo", 8, y + 114, 200);
  DBMemoCorpo = memo(c, "DBMemoCorpo", "OBSERVACOES_CORPO", 8, y + 130, 470, 90);
  GroupLivro = CreateControl<TGroupBox>(this, c, "GroupLivro");
  GroupLivro->SetCaption("Observação Livro Fiscal");
  GroupLivro->SetBounds(490, y + 114, 478, 108);
  DBMemoLivro = memo(GroupLivro, "DBMemoLivro", "OBSERVACAO_MANUAL_LIVRO", 6, 20, 464, 82);
  rotulo(c, "lblObservacoes", "Observações", 8, y + 228, 200);
  DBMemoObservacoes = memo(c, "DBMemoObservacoes", "OBSERVACOES", 8, y + 244, 960, 90);

  // ---- item pages
  const auto grade = [this](TWinControl *pai, const QString &nome, TDataSource *ds,
                            std::initializer_list<std::tuple<const char *, const char *, int>> colunas) {
    TDBGrid *g = CriaGradeLeitura(this, pai, nome, ds, colunas);
    g->SetBounds(4, 4, 860, 380);
    g->OnTitleClick = [this](TColumn *col) { CliqueTitulo(col); };
    return g;
  };
  const auto modifica = [this](TWinControl *pai, const QString &nome) {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetCaption("Modifica");
    b->SetBounds(872, 4, 100, 24);
    return b;
  };
  const auto totalItens = [&](TTabSheet *pai, const QString &nome) {
    rotulo(pai, "lblTotal" + nome, "Total Produtos", 620, 390, 120);
    texto(pai, "DBTextTotal" + nome, DS_Totais, "TOTAL_PRODUTOS", 740, 390, 120);
  };
  DBGridAvulsa = grade(TabItensAvulsa, "DBGridAvulsa", DS_Item_Servico,
                       {{"DESCRICAO", "Descrição", 200}, {"QUANTIDADE", "Quantidade", 70}, {"PESO", "Peso", 70},
                        {"VALOR_UNITARIO", "Valor Unitário", 90}, {"VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta", 90},
                        {"VALOR_TOTAL", "Valor Total", 90}, {"CODIGO_NATUREZA_OPERACAO", "CFOP", 50},
                        {"INSS", "", 40}, {"IRRF", "", 40}, {"ISS", "", 40}, {"IPI", "", 40}, {"ICMS", "", 40},
                        {"REDUCAO_BASE_ICMS", "Redução", 60}});
  b_modifica_avulsa = modifica(TabItensAvulsa, "b_modifica_avulsa");
  totalItens(TabItensAvulsa, "Avulsa");
  DBGridFaturamento = grade(TabItensFaturamento, "DBGridFaturamento", DS_Item_Saida,
                            {{"CODIGO_PRODUTO", "Produto", 60}, {"DESCRICAO_PRODUTO", "Descrição", 180},
                             {"QUANTIDADE", "Qtde", 60}, {"PESO", "Peso", 70}, {"DESCRICAO_TIPO_UNIDADE", "Unidade", 60},
                             {"VALOR_UNITARIO", "Valor Unitário", 90}, {"VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta", 90},
                             {"DESCONTO", "Desc. (%)", 60}, {"VALOR_TOTAL", "Valor Total", 90},
                             {"CODIGO_NATUREZA_OPERACAO", "CFOP", 60}, {"ALIQUOTA_ICMS", "Alíquota ICMS", 70},
                             {"ALIQUOTA_IPI", "Alíquota IPI", 70}, {"ALIQUOTA_REDUCAO", "Alíquota Redução", 80},
                             {"BASE_CALCULO", "Base Cálculo", 80}});
  b_modifica_faturamento = modifica(TabItensFaturamento, "b_modifica_faturamento");
  totalItens(TabItensFaturamento, "Faturamento");
  DBGridDevolucao = grade(TabItensDevolucao, "DBGridDevolucao", DS_Item_Devolucao,
                          {{"NOTA_ENTRADA", "Nota Entrada", 70}, {"CODIGO_MATERIAL", "Material", 60},
                           {"NOME_MATERIAL", "Nome", 180}, {"CODIGO_ALMOXARIFADO", "Almox.", 50},
                           {"QUANTIDADE_DIGITADA", "Quantidade", 70}, {"CODIGO_UNIDADE_DIGITADA", "Und.", 40},
                           {"QUANTIDADE", "Qtd. Principal", 80}, {"CODIGO_UNIDADE_MEDIDA", "Und.", 40},
                           {"VALOR_UNITARIO", "Valor Unitário", 90}, {"VALOR_TOTAL", "Valor Total", 90}});
  b_modifica_devolucao = modifica(TabItensDevolucao, "b_modifica_devolucao");
  totalItens(TabItensDevolucao, "Devolucao");
  DBGridGado = grade(TabItensGado, "DBGridGado", DS_Item_Gado,
                     {{"NOTA_ENTRADA", "Nota Entrada", 80}, {"DESCRICAO", "Descrição", 260},
                      {"QUANTIDADE", "Quantidade", 80}, {"CODIGO_UNIDADE_MEDIDA", "Und.", 50},
                      {"VALOR_UNITARIO", "Valor Unitário", 100}, {"VALOR_TOTAL", "Valor Total", 100}});
  b_modifica_gado = modifica(TabItensGado, "b_modifica_gado");
  totalItens(TabItensGado, "Gado");

  // ---- transport
  TTabSheet *t = TabTransporte;
  DBEditTransportadora = edit(t, "DBEditTransportadora", "Transportadora", DS_Nota, "SEQUENCIAL_TRANSPORTADORA", 8, 4, 70);
  b_transportadora = lupa(t, "b_transportadora", DBEditTransportadora);
  DBTextTransportadora = texto(t, "DBTextTransportadora", DS_Nota, "RAZAO_SOCIAL_TRANSPORTADORA", 106, 4, 400);
  lblFrete = rotulo(t, "lblFrete", "Valor Frete", 8, 48, 150);
  DBEditFrete = edit(t, "DBEditFrete", {}, DS_Nota, "FRETE", 8, 48, 100);
  DBEditAliquotaFrete = edit(t, "DBEditAliquotaFrete", "Alíquota Frete", DS_Nota, "ALIQUOTA_FRETE", 166, 48, 80);
  DBEditIcmsFrete = edit(t, "DBEditIcmsFrete", "ICMS Frete", DS_Nota, "VALOR_ICMS_FRETE", 276, 48, 100);
  DBEditIcmsFrete->SetReadOnly(true);
  DBEditIcmsFrete->SetColor(clMenu);
  DBEditPlaca = edit(t, "DBEditPlaca", "Placa / UF", DS_Nota, "PLACA_VEICULO", 8, 92, 90);
  // The mask turns letters into capitals and takes three letters, a digit, a letter or digit and
  // two more digits, so both ABC-1234 and ABC-1D23 fit. The 0 in its second part keeps the hyphen
  // out of the field: ABC1D23 is what gets stored.
  DBEditPlaca->SetEditMask(">LLL-9A99;0;_");
  DBEditUFPlaca = edit(t, "DBEditUFPlaca", {}, DS_Nota, "UF_PLACA", 104, 92, 36);
  DBEditUFPlaca->SetCharCase(ecUpperCase);
  rotulo(t, "lblModalidade", "Modalidade Frete", 166, 92, 200);
  DBLookupModalidade = CreateControl<TDBLookupComboBox>(this, t, "DBLookupModalidade");
  DBLookupModalidade->SetDataSource(DS_Nota);
  DBLookupModalidade->SetDataField("TIPO_FRETE");
  DBLookupModalidade->SetListSource(DS_ModalidadeFrete);
  DBLookupModalidade->SetKeyField("CODIGO");
  DBLookupModalidade->SetListField("DESCRICAO");
  DBLookupModalidade->SetBounds(166, 108, 460, 22);

  // ---- values
  TTabSheet *v = TabValores;
  GroupTotais = CreateControl<TGroupBox>(this, v, "GroupTotais");
  GroupTotais->SetCaption("Totais Nota");
  GroupTotais->SetBounds(4, 4, 960, 66);
  DBEditTotalProdutos = edit(GroupTotais, "DBEditTotalProdutos", "Produtos", DS_Nota, "TOTAL_PRODUTOS", 8, 20, 110);
  // This total comes from Q_Totais, not from the note's row, so it is read-only and changes when
  // that query is read again.
  DBEditDescontos = edit(GroupTotais, "DBEditDescontos", "Descontos", DS_Totais, "TOTAL_DESCONTOS", 126, 20, 110);
  DBEditDescontos->SetReadOnly(true);
  DBEditDescontos->SetColor(clMenu);
  DBEditValorTotal = edit(GroupTotais, "DBEditValorTotal", "Total", DS_Nota, "VALOR_TOTAL", 244, 20, 110);
  DBEditValorIpi = edit(GroupTotais, "DBEditValorIpi", "IPI", DS_Nota, "VALOR_IPI", 362, 20, 110);
  b_atualizar = CreateControl<TSpeedButton>(this, GroupTotais, "b_atualizar");
  b_atualizar->SetCaption("Atualizar");
  b_atualizar->SetBounds(490, 34, 90, 24);
  rotulo(v, "lblDescontos", "Descontos", 8, 76, 100);
  DBGrid3 = CreateControl<TDBGrid>(this, v, "DBGrid3");
  DBGrid3->SetDataSource(DS_Desconto_Nota);
  DBGrid3->SetBounds(8, 92, 380, 124);
  DBGrid3->BeginUpdate();
  // The type column refuses typing, but the row's type can still be changed: DBGrid3KeyPress turns
  // a letter into one of the type texts.
  DBGrid3->AddColumn("DESCRICAO_TIPO", "Tipo", 140)->SetReadOnly(true);
  DBGrid3->AddColumn("PERCENTUAL", "Percentual", 90);
  DBGrid3->AddColumn("VALOR", "Valor", 100);
  DBGrid3->EndUpdate();
  DBGrid3->SetOptions(DBGrid3->Options() | dgEditing);
  DBGrid3->OnKeyPress = [this](TComponent *s, QChar &k) { DBGrid3KeyPress(s, k); };
  b_modifica_desconto = CreateControl<TSpeedButton>(this, v, "b_modifica_desconto");
  b_modifica_desconto->SetCaption("Modifica");
  b_modifica_desconto->SetBounds(396, 92, 90, 24);
  rotulo(v, "lblTributacao", "Tributação de Impostos", 8, 222, 200);
  DBGridTributacao = CriaGradeLeitura(
      this, v, "DBGridTributacao", DS_Tributacao_Saida,
      {{"DESCRICAO_TIPO_IMPOSTO", "Imposto", 140}, {"TIPO_TRIBUTACAO", "Tributação", 100},
       {"CODIGO_NATUREZA_OPERACAO", "Natureza Operação", 110}, {"BASE_CALCULO", "Base Cálculo", 100},
       {"ALIQUOTA", "Alíquota", 80}, {"IMPOSTO_DEBITADO", "Valor", 100}});
  DBGridTributacao->SetBounds(8, 238, 760, 150);
  const auto botaoTrib = [this, v](const QString &nome, const QString &titulo, int top) {
    auto *b = CreateControl<TSpeedButton>(this, v, nome);
    b->SetCaption(titulo);
    b->SetBounds(776, top, 100, 24);
    return b;
  };
  b_modifica_trib = botaoTrib("b_modifica_trib", "Modifica", 238);
  b_adiciona_trib = botaoTrib("b_adiciona_trib", "Adiciona", 266);
  b_exclui_trib = botaoTrib("b_exclui_trib", "Exclui", 294);
  b_reprocessar = botaoTrib("b_reprocessar", "Reprocessar", 322);

  DBGridDocumentos = CriaGradeLeitura(
      this, TabDocumentos, "DBGridDocumentos", DS_NotaSaidaDocumentos,
      {{"CODIGO", "Modelo", 60}, {"TIPO_DOCUMENTO", "Tipo", 70}, {"ESPECIE", "Espécie", 60}, {"SERIE", "Série", 50},
       {"NUMERO_DOCUMENTO", "Documento", 90}, {"CATEGORIA", "Categoria", 70}, {"DATA_EMISSAO", "Emissão", 90},
       {"VALOR_TOTAL", "Valor ", 100}});
  DBGridDocumentos->SetBounds(4, 4, 860, 380);

  // ---- handlers
  b_categoria->OnClick = [this](TComponent *) { Pesquisa(DBEdit11); };
  DBEdit11->OnExit = [this](TComponent *s) { DBEdit11Exit(s); };
  b_transportadora->OnClick = [this](TComponent *) { Pesquisa(DBEditTransportadora); };
  DBEditTransportadora->OnExit = [this](TComponent *) {
    // Leaving the edit outside an edit state must not write, as setting a field there would raise
    // an error. It also spares the lookup when the clerk only tabs through.
    if (!Editando(MainTable)) return;
    MainTable->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
        ->SetValue(RetornaCampo("KOVRA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", {},
                                MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsString()));
  };
  b_moeda->OnClick = [this](TComponent *) { Pesquisa(DBEditMoeda); };
  DBEditMoeda->OnExit = [this](TComponent *) {
    if (!Editando(MainTable)) return;
    // a code and description as the note was read need no lookup: the focus leaves this edit
    // at every close of the editor, and the read joined that very description
    const auto comoLido = [](TField *f) { return f->Value() == f->OldValue(); };
    if (comoLido(MainTable->FieldByName("CODIGO_INDICE")) && comoLido(MainTable->FieldByName("DESCRICAO_INDICE")))
      return;
    MainTable->FieldByName("DESCRICAO_INDICE")
        ->SetValue(RetornaCampo("KOVRA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", {},
                                MainTable->FieldByName("CODIGO_INDICE")->AsString()));
  };
  B_Nota_Referencia->OnClick = [this](TComponent *s) { B_Nota_ReferenciaClick(s); };
  DBEdtNotaRef->OnExit = [this](TComponent *s) { DBEdtNotaRefExit(s); };
  b_ecf->OnClick = [this](TComponent *s) { b_ecfClick(s); };
  DBEdit8->OnExit = [this](TComponent *s) { DBEdit8Exit(s); };

  const std::tuple<TSpeedButton *, TDBGrid *, TQuery *> paginas[] = {
      {b_modifica_avulsa, DBGridAvulsa, Q_Item_Servico},
      {b_modifica_faturamento, DBGridFaturamento, Q_Item_Saida},
      {b_modifica_devolucao, DBGridDevolucao, Q_Item_Devolucao},
      {b_modifica_gado, DBGridGado, Q_Item_Gado}};
  // each item grid and the discounts' have their popup "Modifica" (Enter), as their button
  const auto popup = [this](TDBGrid *grid, TSpeedButton *botao) {
    TPopupMenu *menu = CriaPopup(this, "Popup" + grid->Name());
    TMenuItem *item = CriaItem(this, menu, "Modifica" + grid->Name(), "Modifica", "Enter");
    item->OnClick = [botao](TComponent *) {
      if (botao->Enabled()) botao->Click();
    };
    grid->SetPopupMenu(menu);
  };
  popup(DBGrid3, b_modifica_desconto);
  // The button is what starts a change; a double click on the grid presses it after checking that
  // the dataset is open and has a row. The captures are written as itens = itens because a
  // structured binding cannot be captured by its plain name in C++17; they copy the pointers,
  // which outlive the loop.
  for (auto [botao, grid, itens] : paginas) {
    popup(grid, botao);
    botao->OnClick = [this, itens = itens, botao = botao](TComponent *) { ModificaItem(itens, botao); };
    grid->OnDblClick = [botao = botao, itens = itens](TComponent *) {
      if (itens->Active() && !itens->IsEmpty() && botao->Enabled()) botao->Click();
    };
  }
  b_modifica_trib->OnClick = [this](TComponent *) { ModificaTributacao(); };
  DBGridTributacao->OnDblClick = [this](TComponent *) {
    if (b_modifica_trib->Enabled()) b_modifica_trib->Click();
  };
  b_adiciona_trib->OnClick = [this](TComponent *) { AdicionaTributacao(); };
  b_exclui_trib->OnClick = [this](TComponent *) { ExcluiTributacao(); };
  b_modifica_desconto->OnClick = [this](TComponent *) {
    // A speed button does not take the focus. Moving it to the grid makes the control just left
    // run its exit handler and lets the clerk type into the discount at once.
    if (DBGrid3->CanFocus()) DBGrid3->SetFocus();
    if (Q_Desconto_Nota->Active() && !Q_Desconto_Nota->IsEmpty()) Q_Desconto_Nota->Edit();
  };

  // These handlers hold the rules of a save. BeforePost may refuse by Abort, in which case the row
  // stays in edit and AfterPost does not run; AfterPost therefore deals with rows that passed the
  // checks.
  Q_Item_Saida->BeforePost = [this](TDataSet *d) { Q_Item_SaidaBeforePost(d); };
  Q_Item_Saida->AfterPost = [this](TDataSet *d) { Q_Item_SaidaAfterPost(d); };
  Q_Item_Servico->BeforePost = [this](TDataSet *d) { Q_Item_ServicoBeforePost(d); };
  Q_Item_Servico->AfterPost = [this](TDataSet *d) { Q_Item_ServicoAfterPost(d); };
  Q_Item_Devolucao->BeforePost = [this](TDataSet *d) { Q_Item_DevolucaoBeforePost(d); };
  Q_Item_Devolucao->AfterPost = [this](TDataSet *d) { Q_Item_DevolucaoAfterPost(d); };
  Q_Item_Gado->AfterPost = [this](TDataSet *d) { Q_Item_GadoAfterPost(d); };
  Q_Desconto_Nota->BeforePost = [this](TDataSet *d) { Q_Desconto_NotaBeforePost(d); };
  Q_Desconto_Nota->AfterPost = [this](TDataSet *d) { Q_Desconto_NotaAfterPost(d); };
  Q_Tributacao_Saida->AfterInsert = [this](TDataSet *d) { Q_Tributacao_SaidaAfterInsert(d); };
  Q_Tributacao_Saida->BeforePost = [this](TDataSet *d) { Q_Tributacao_SaidaBeforePost(d); };
  // run at every opening over every column: the names are compared in place, not copied
  const auto formatos = [](TDataSet *d) {
    static const QString unitario = QStringLiteral(",0.00000000"), valor = QStringLiteral(",0.00"),
                         taxa = QStringLiteral("0.00");
    for (int i = 0; i < d->FieldCount(); ++i) {
      TField *f = d->Fields(i);
      QStringView n = f->FieldName();
      // The return items' DIFAL_ columns are formatted by what follows the prefix:
      // DIFAL_ALIQUOTA_ICMS_DESTINO is treated as ALIQUOTA_ICMS_DESTINO and shown as a rate,
      // DIFAL_BASE_ICMS_DESTINO as money.
      if (n.startsWith(u"DIFAL_")) n = n.mid(6);  // a return item's DIFAL tab
      // The order of the tests matters. VALOR_UNITARIO and VALOR_UNITARIO_PAUTA also begin with
      // VALOR, so the eight-decimal format has to be tried first, or unit prices would show just
      // two places.
      if (n.startsWith(u"VALOR_UNITARIO")) f->SetDisplayFormat(unitario);
      else if (n.startsWith(u"VALOR") || n.startsWith(u"VICMS") || n.startsWith(u"BASE") || n.startsWith(u"TOTAL") ||
               n == u"PRECO_NOTA_FISCAL")
        f->SetDisplayFormat(valor);
      else if (n.startsWith(u"ALIQUOTA") || n.startsWith(u"PERCENTUAL") || n.startsWith(u"REDUCAO")) f->SetDisplayFormat(taxa);
    }
  };
  // a changed ST value changes the DIEF operations the item's form offers
  const auto dief = [](TDataSet *d, const char *campo, const std::function<void(TField *)> &configura) {
    // FindField returns null for a missing column, so a select without it is tolerated. The hook
    // is set after the opening because the field objects have to exist by then.
    if (TField *f = d->FindField(campo)) f->OnChange = configura;
  };
  // The livestock items and the totals need just the formats; the other three item queries also
  // get the hook on their ST value.
  for (TQuery *q : {Q_Item_Gado, Q_Totais}) q->AfterOpen = formatos;
  Q_Item_Servico->AfterOpen = [formatos, dief](TDataSet *d) {
    formatos(d);
    dief(d, "VALOR_ICMS_ST", [](TField *f) {
      // The query may open while the item form does not exist, before it is created or after the
      // destructor has cleared its pointer, so the pointer is tested at the moment of the change.
      if (F_NotasFiscaisAvulsasItensDetalhe) F_NotasFiscaisAvulsasItensDetalhe->configurarDief(f->AsFloat());
    });
  };
  Q_Item_Devolucao->AfterOpen = [formatos, dief](TDataSet *d) {
    formatos(d);
    dief(d, "VALOR_ICMS_ST", [](TField *f) {
      if (F_NotasFiscaisDevolucaoItensDetalhe) F_NotasFiscaisDevolucaoItensDetalhe->configurarDief(f->AsFloat());
    });
  };
  Q_Item_Saida->AfterOpen = [formatos, dief](TDataSet *d) {
    formatos(d);
    // An invoiced item has two ST values, the charged one and the one retained earlier, and a
    // change of either reconfigures the list with the value just changed.
    for (const char *c : {"VALOR_ICMS_ST", "VALOR_ICMS_ST_RETIDO"})
      dief(d, c, [](TField *f) {
        if (F_NotasFiscaisFaturamentoItensDetalhe) F_NotasFiscaisFaturamentoItensDetalhe->configurarDief(f->AsFloat());
      });
    d->FieldByName("QUANTIDADE")->SetDisplayFormat(",0.000");
    d->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetDisplayFormat(",0.000");
    // These rates are shown with four places. The general formats have already given some of them
    // two, so this has to come after formatos.
    for (const char *f : {"ALIQUOTA_ICMS_NFE", "ALIQUOTA_REDUCAO_ICMS_ST", "ALIQUOTA_PIS", "ALIQUOTA_COFINS"})
      d->FieldByName(f)->SetDisplayFormat("0.0000");
  };
  Q_Tributacao_Saida->AfterOpen = [](TDataSet *d) {
    d->FieldByName("BASE_CALCULO")->SetDisplayFormat("0.00");
    d->FieldByName("IMPOSTO_DEBITADO")->SetDisplayFormat("0.00");
    d->FieldByName("ALIQUOTA")->SetDisplayFormat("0.0000");
  };
  Q_Desconto_Nota->AfterOpen = [](TDataSet *d) {
    d->FieldByName("VALOR")->SetDisplayFormat(",0.00");
    d->FieldByName("PERCENTUAL")->SetDisplayFormat("0.00");
  };

  // The child forms live as long as the editor.
  F_NotasFiscaisTributacaoDetalhe = new TF_NotasFiscaisTributacaoDetalhe(Application, this);
  F_NotasFiscaisGadoItensDetalhe = new TF_NotasFiscaisGadoItensDetalhe(Application, this);
  F_NotasFiscaisFaturamentoItensDetalhe = new TF_NotasFiscaisFaturamentoItensDetalhe(Application, this);
  F_NotasFiscaisAvulsasItensDetalhe = new TF_NotasFiscaisAvulsasItensDetalhe(Application, this);
  F_NotasFiscaisDevolucaoItensDetalhe = new TF_NotasFiscaisDevolucaoItensDetalhe(Application, this);
}

TF_NotasFiscaisDetalhe::~TF_NotasFiscaisDetalhe() {
  for (TForm **f : {reinterpret_cast<TForm **>(&F_NotasFiscaisTributacaoDetalhe),
                    reinterpret_cast<TForm **>(&F_NotasFiscaisGadoItensDetalhe),
                    reinterpret_cast<TForm **>(&F_NotasFiscaisFaturamentoItensDetalhe),
                    reinterpret_cast<TForm **>(&F_NotasFiscaisAvulsasItensDetalhe),
                    reinterpret_cast<TForm **>(&F_NotasFiscaisDevolucaoItensDetalhe)}) {
    // The global pointer is cleared before the form is deleted. Handlers that test it, such as the
    // ST hooks, then see null while the form is being torn down and do not call into it. The cast
    // treats each global as a TForm pointer, so TForm has to remain the leading base of these
    // forms.
    TForm *form = *f;
    *f = nullptr;
    delete form;
  }
}

// The key of the navigator's current row, read anew at each call; queries and package calls of
// this form use it, so they follow the row and not a stored copy.
double TF_NotasFiscaisDetalhe::SequencialNota() const {
  return MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
}

// Prepares the editor for the current note. The order carries meaning: parameters first, then the
// base show, the kind of note, the item query, the page, and the locks last, because the locks
// undo what earlier steps enable. The two batches of reads only save waiting; the rules further
// down still open their own queries.
void TF_NotasFiscaisDetalhe::FormShow(TComponent *Sender) {
  const QVariant empresa = MainTable->FieldByName("CODIGO_EMPRESA")->Value();
  const QVariant nota = MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  const QVariant devolucao = MainTable->FieldByName("ID_NOTA_DEVOLUCAO")->Value();
  // The show's reads go to the server together: first those that depend only on the note and
  // its company; then, once the billing method and the company's line are read, those that
  // depend on them or on the company's parameters (the items' text and page, the client's
  // relation, the freight modes by the layout version). Nothing below writes before they are
  // opened; each query still opens as before and takes the rows read, and what was read goes
  // with the show.
  TDatabase::ReadAhead leitura(Q_Parametros->Database());
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa")->SetValue(empresa);
  // Tells whether a text was already generated for this electronic note. If there is one, the
  // access key is locked further down.
  const auto textoNFe = NovaConsulta("SELECT /*PRG #6752*/ 1 FROM KOVRA_MAT.ARQUIVO_TEXTO_NFE"
                                     " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
                                     {{"sequencial_nota_saida", nota}});
  for (TQuery *q : {Q_Tributacao_Saida, Q_Desconto_Nota, Q_Totais, Q_NotaSaidaDocumentos}) {
    q->Close();
    q->ParamByName("sequencial_nota_saida")->SetValue(nota);
  }
  for (TQuery *q : {Q_Parametros, textoNFe.get(), Q_Tributacao_Saida, Q_Desconto_Nota, Q_Totais, Q_NotaSaidaDocumentos})
    leitura.Add(q);
  // The queries in these two statements are temporaries. What counts is that
  // Usuario_Autorizado_Alterar_Notas and validaCategoria later build the same text with the same
  // parameters and so find the rows already read; a different text there would lose the gain, not
  // the result.
  leitura.Add(ConsultaUsuarioAlteraValor().get());
  leitura.Add(ConsultaFlagsCategoria(MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()).get());
  leitura.Send();

  // The identity is locked once, at the end of the show: unlocked here it would only be
  // locked again before the clerk can reach it, and every edit would change its colour twice.
  Q_Parametros->Open();

  textoNFe->Open();
  const bool temTexto = !textoNFe->IsEmpty();
  // Read-only, not disabled: the clerk can still select and copy the key. The colour is set both
  // ways because the same form is shown again for other notes.
  DBEditChave->SetReadOnly(temTexto);
  DBEditChave->SetColor(temTexto ? clMenu : clWindow);

  FirstTabField = DBEditEmpresa;
  TF_DetailGrid5::FormShow(Sender);
  GroupLivro->SetVisible(true);

  // Read once per show and kept for the invoiced items' AfterPost, which recalculates weights when
  // it is "METODO_B".
  v_calculo_faturamento = RetornaConfiguracao("calculo_faturamento").toString();
  alterou_tributacao = false;
  // Under METODO_C the field FRETE is presented as the base of the freight's tax, otherwise as the
  // freight's value; the column behind it is the same.
  lblFrete->SetCaption(v_calculo_faturamento == "METODO_C" ? "Base de Cálculo Frete" : "Valor Frete");

  const QString ramo = RetornaRamoAtividade(empresa.toDouble());
  tipoNota = TipoNotaDetalhe(MainTable->FieldByName("DESC_ORIGEM")->AsString(), ramo,
                             MainTable->FieldByName("SITUACAO_DEV")->AsInteger());
  // Both kinds of return are addressed to a supplier, so label, code and name switch to the
  // supplier's columns. They are set in both directions since the previous note may have been of
  // the other sort.
  const bool cliente = tipoNota == TTipoNotaDetalhe::Avulsa || tipoNota == TTipoNotaDetalhe::Faturamento;
  lblDestinatario->SetCaption(cliente ? "Cliente" : "Fornecedor");
  DBEditDestinatario->SetDataField(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR");
  DBTextDestinatario->SetDataField(cliente ? "RAZAO_SOCIAL_CLIENTE" : "RAZAO_SOCIAL_FORNECEDOR");

  const bool frigorifico = ramo == "FRIG" || ramo == "SOAP";
  // This first switch only closes the item query and sets its parameter, so that it can join the
  // second batch of reads; the second switch opens it. Opened already here, it would be read on
  // its own.
  TQuery *itens = nullptr;
  switch (tipoNota) {
  case TTipoNotaDetalhe::Avulsa:
    itens = Q_Item_Servico;
    itens->Close();
    itens->ParamByName("sequencial_nota_saida")->SetValue(nota);
    break;
  case TTipoNotaDetalhe::Faturamento:
    itens = Q_Item_Saida;
    itens->Close();
    // a company of another line gets the first text back; the text the query holds already
    // is not set again (that would parse its parameters anew at every opening)
    if (itensMetodoC != frigorifico) {
      // The text follows the company's line, FRIG or SOAP, and not the configured billing method.
      // itensMetodoC records which text the query holds and has to change together with it.
      itens->SQL()->SetText(frigorifico ? Q_Item_Saida_MetodoC : textoItemSaida);
      itensMetodoC = frigorifico;
    }
    itens->ParamByName("sequencial_nota_saida")->SetValue(nota);
    break;
  case TTipoNotaDetalhe::DevolucaoMaterial:
    itens = Q_Item_Devolucao;
    itens->Close();
    itens->ParamByName("ID_NOTA_DEVOLUCAO")->SetValue(devolucao);
    QValidarUNMedida->Close();
    // The value is set as a number, just as validaUnidadeMedida does it later, so both openings
    // carry the same parameter.
    QValidarUNMedida->ParamByName("ID_NOTA_DEVOLUCAO")->SetAsFloat(devolucao.toDouble());
    leitura.Add(QValidarUNMedida);
    break;
  case TTipoNotaDetalhe::DevolucaoGado:
    itens = Q_Item_Gado;
    itens->Close();
    itens->ParamByName("ID_NOTA_DEVOLUCAO")->SetValue(devolucao);
    break;
  }
  Q_ModalidadeFrete->Close();
  // Needs Q_Parametros open, which is why the freight modes go in the second batch. The version
  // has a default in that query, '3.10', for a company whose column is empty.
  Q_ModalidadeFrete->ParamByName("VERSAO_XML_NFE")->SetAsString(Q_Parametros->FieldByName("VERSAO_XML_NFE")->AsString());
  // the rural property's relation: 9 for billing method A, 5 for a company of line FRIG or SOAP
  const int relacionamento = v_calculo_faturamento == "METODO_A" ? 9 : frigorifico ? 5 : 0;
  if (relacionamento)
    leitura.Add(ConsultaRelacionamento(MainTable->FieldByName("CODIGO_CLIENTE")->Value(), relacionamento).get());
  leitura.Add(itens);
  leitura.Add(Q_ModalidadeFrete);
  leitura.Send();

  switch (tipoNota) {
  case TTipoNotaDetalhe::Avulsa:
    MostraPaginaItens(TabItensAvulsa, itens, b_modifica_avulsa);
    break;
  case TTipoNotaDetalhe::Faturamento:
    MostraPaginaItens(TabItensFaturamento, itens, b_modifica_faturamento);
    break;
  case TTipoNotaDetalhe::DevolucaoMaterial:
    // Warns about differing units before the page is filled. It is a message, not a refusal: the
    // show goes on.
    validaUnidadeMedida(devolucao.toDouble());
    MostraPaginaItens(TabItensDevolucao, itens, b_modifica_devolucao);
    break;
  case TTipoNotaDetalhe::DevolucaoGado:
    MostraPaginaItens(TabItensGado, itens, b_modifica_gado);
    break;
  }
  PageControl1->SetActivePage(TabCorpo);
  // A disabled or hidden control cannot take the focus, so CanFocus is asked first. The reference
  // panel has not been judged for this note yet at this point; the currency is the fallback.
  if (DBEditEspecieRef->CanFocus()) DBEditEspecieRef->SetFocus();
  else if (DBEditMoeda->CanFocus()) DBEditMoeda->SetFocus();

  Q_ModalidadeFrete->Open();
  for (TQuery *q : {Q_Tributacao_Saida, Q_Desconto_Nota}) q->Open();
  // Discounts can only be changed, so without a row both the grid and its button are switched off.
  const bool descontos = !Q_Desconto_Nota->IsEmpty();
  DBGrid3->SetEnabled(descontos);
  b_modifica_desconto->SetEnabled(descontos);
  Q_Totais->Open();

  // A relation type, when there is one, decides alone: under METODO_A, or for FRIG and SOAP, the
  // panel depends on the client's relation. Only without one does the line "AGRI" count. An "AGRI"
  // company on METODO_A thus sees the panel when the client has relation 9, and not because of its
  // line.
  PainelPropriedadeRural(relacionamento ? ClienteTemRelacionamento(relacionamento) : ramo == "AGRI");

  const bool autorizado = Usuario_Autorizado_Alterar_Notas();
  // The totals stay locked for a user without the permission. Enabled state and colour are set
  // together in both directions, as an earlier show may have left the other state.
  for (TDBEdit *e : {DBEditValorTotal, DBEditTotalProdutos}) {
    e->SetEnabled(autorizado);
    e->SetColor(autorizado ? clWhite : clMenu);
  }

  utiliza_nfe = Q_Parametros->FieldByName("UTILIZA_NFE")->AsFloat();
  // With UTILIZA_NFE equal to 1 the tax rows cannot be added, changed or removed by hand. The
  // three actions test their button again, so a double click does not get past the lock.
  for (TSpeedButton *b : {b_adiciona_trib, b_modifica_trib, b_exclui_trib}) b->SetEnabled(utiliza_nfe != 1);

  // validaCategoria may put the note into edit. desabilitaCampos has to follow
  // PainelPropriedadeRural, since it looks at whether that panel is visible and disables what was
  // enabled there.
  validaCategoria();
  desabilitaCampos();

  // Kept for the CFOP rules of the items: with 1 the search is filtered and the check compares
  // states; with another value any outbound nature passes.
  valida_cfop = MainTable->FieldByName("VALIDA_CFOP")->AsInteger();
  Q_NotaSaidaDocumentos->Open();
}

// Opens the items, lets them be changed only if there is a row, and shows their page alone.
// TabSetVisible is set for the four pages each time, so the page of the previous note disappears.
void TF_NotasFiscaisDetalhe::MostraPaginaItens(TTabSheet *Pagina, TQuery *Itens, TSpeedButton *Botao) {
  Itens->Open();
  Botao->SetEnabled(!Itens->IsEmpty());
  for (TTabSheet *p : {TabItensAvulsa, TabItensFaturamento, TabItensDevolucao, TabItensGado}) p->SetTabVisible(p == Pagina);
}

void TF_NotasFiscaisDetalhe::PainelPropriedadeRural(bool Mostra) {
  PanelPropriedade->SetVisible(Mostra);
  PanelCabecalho->SetHeight(Mostra ? 148 : 128);
  DBEditPropriedade->SetEnabled(Mostra);
  b_propriedade->SetEnabled(Mostra);
}

// Builds the very query that FormShow read ahead, with the same client and type, and asks only
// whether there is a row.
bool TF_NotasFiscaisDetalhe::ClienteTemRelacionamento(int Tipo) {
  auto q = ConsultaRelacionamento(MainTable->FieldByName("CODIGO_CLIENTE")->Value(), Tipo);
  q->Open();
  return !q->IsEmpty();
}

// A user without a row among the employees counts as not authorised, as does a null or any value
// other than 1.
bool TF_NotasFiscaisDetalhe::Usuario_Autorizado_Alterar_Notas() {
  auto q = ConsultaUsuarioAlteraValor();
  q->Open();
  return !q->IsEmpty() && q->Fields(0)->AsInteger() == 1;
}

// Locks the note's identity, its dates and its freight values. Disabling a panel blocks the
// controls on it but does not change how they look, hence the colours one by one. The search
// buttons are disabled too, which also stops F3 in their edits.
void TF_NotasFiscaisDetalhe::desabilitaCampos() {
  for (TWinControl *c : std::initializer_list<TWinControl *>{PanelIdentificacao, PanelPropriedade, DBDateSaida,
                                                            DBDateEmissao, DBEditFrete, DBEditAliquotaFrete})
    c->SetEnabled(false);
  for (TSpeedButton *b : {b_empresa, b_uf, b_destinatario}) b->SetEnabled(false);
  for (TDBEdit *e : {DBEditNumero, DBEditEspecie, DBEditSerie, DBEditEmpresa, DBEditUF, DBEditDestinatario, DBEditFrete,
                     DBEditAliquotaFrete})
    e->SetColor(clMenu);
  if (PanelPropriedade->Visible()) {
    DBEditPropriedade->SetEnabled(false);
    b_propriedade->SetEnabled(false);
    DBEditPropriedade->SetColor(clMenu);
  }
}

// Search for the header's three codes, told apart by the edit. Each select gives the description
// first and the code second, and resultado 2 asks for the second column. An edit other than these
// three does nothing.
void TF_NotasFiscaisDetalhe::Pesquisa(TDBEdit *Edit) {
  QString sql;
  int resultado = 2, busca = 1;
  if (Edit == DBEditTransportadora)
    sql = "SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\" FROM KOVRA_VEN.TRANSPORTADORA";
  else if (Edit == DBEditMoeda)
    sql = "SELECT DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\" FROM KOVRA_FIN.INDICE";
  else if (Edit == DBEdit11)
    sql = "SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO \"Código\" FROM KOVRA_VEN.CATEGORIA_PEDIDO";
  else
    return;
  QVariant escolha;
  F_PesquisaGlobal5->Open(sql, resultado, escolha, {}, pgWordSearch, 1, busca);
  if (escolha.isNull()) return;
  // The field can only be written in an edit state, which a search started from a browsing note
  // does not yet have. Calling OnExit afterwards brings in the description and, for the category,
  // the matching panels.
  if (!Editando(MainTable)) MainTable->Edit();
  Edit->Field()->SetValue(escolha);
  if (Edit->OnExit) Edit->OnExit(Edit);
}

// ---- category and references

void TF_NotasFiscaisDetalhe::validaCategoria() {
  auto q = ConsultaFlagsCategoria(MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  q->Open();
  // A category that is missing or not found makes every flag 0, which leads to the last branch
  // with the documents page hidden.
  const auto flag = [&](const char *c) { return q->IsEmpty() ? 0.0 : q->FieldByName(c)->AsFloat(); };
  // Hidden first and shown again in one case only, so the two branches above it need not mention
  // the page.
  TabDocumentos->SetTabVisible(false);
  // Kept for CalculoIcms, which passes it to the database procedure. A change of category
  // therefore also changes how the items are calculated from then on.
  NFE_transferencia_icms = flag("NOTA_TRANSFERENCIA_ICMS");
  // Removes a coupon that no longer belongs to the category. The note is put into edit in any
  // case, while columns that are already null are left alone.
  const auto limpaCupom = [this] {
    if (!Editando(MainTable)) MainTable->Edit();
    for (const char *c : {"SEQUENCIAL_PDV", "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL", "CODIGO_PDV", "NOME_PDV"})
      if (!MainTable->FieldByName(c)->IsNull()) MainTable->FieldByName(c)->Clear();
  };
  if (flag("NOTA_COMPLEMENTO") == 1) {
    SetHeight(701);
    PainelNotaReferencia->SetVisible(true);
    PainelCupom->SetVisible(false);
    limpaCupom();
  } else if (flag("CUPOM_FISCAL_REFERENCIADO") == 1) {
    // The coupon layout makes the form 40 pixels taller; the other two branches bring it back to
    // 701.
    SetHeight(741);
    PainelNotaReferencia->SetVisible(false);
    PainelCupom->SetVisible(true);
  } else {
    SetHeight(701);
    PainelNotaReferencia->SetVisible(false);
    PainelCupom->SetVisible(false);
    limpaCupom();
    if (flag("INFORMAR_REF_NFE") == 1) TabDocumentos->SetTabVisible(true);
  }
  const double estorno = flag("GERA_ESTORNO_DEB_IND_DEVOLUCAO");
  // Written only when the category's flag differs from the note's, so this step alone does not put
  // an unchanged note into edit. ModificaItem later hands the value to the return item's form.
  if (MainTable->FieldByName("GERA_ESTORNO_DEB_IND_DEVOLUCAO")->AsFloat() != estorno) {
    if (!Editando(MainTable)) MainTable->Edit();
    MainTable->FieldByName("GERA_ESTORNO_DEB_IND_DEVOLUCAO")->SetAsFloat(estorno);
  }
}

void TF_NotasFiscaisDetalhe::DBEdit11Exit(TComponent *) {
  if (!Editando(MainTable)) return;
  MainTable->FieldByName("DESCRICAO_CATEGORIA")
      ->SetValue(RetornaCampo("KOVRA_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", {},
                              MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsString()));
  // Comes after the new code is in the row, as the flags are read by the row's category.
  validaCategoria();
}

// Copies the referenced note into the header. Nota must be open on a row; both callers refuse an
// empty result before. The fiscal note's id goes along with the visible number, so the reference
// stays tied to one record. DataComoTexto is true after the search and false after typing, and
// decides whether the date travels as text or as a value.
void TF_NotasFiscaisDetalhe::CopiaNotaReferenciada(TQuery &Nota, bool DataComoTexto) {
  if (!Editando(MainTable)) MainTable->Edit();
  MainTable->FieldByName("ESPECIE_REFERENCIADA")->SetValue(Nota.FieldByName("ESPECIE")->Value());
  MainTable->FieldByName("SERIE_REFERENCIADA")->SetValue(Nota.FieldByName("SERIE")->Value());
  MainTable->FieldByName("NUMERO_NOTA_REFERENCIADA")->SetValue(Nota.FieldByName("NOTA_SAIDA")->Value());
  MainTable->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->SetValue(Nota.FieldByName("ID_NOTA_FISCAL")->Value());
  TField *data = MainTable->FieldByName("DATA_EMISSAO_REFERENCIADA");
  if (DataComoTexto) data->SetAsString(Nota.FieldByName("DATA_EMISSAO")->AsString());
  else data->SetValue(Nota.FieldByName("DATA_EMISSAO")->Value());
}

void TF_NotasFiscaisDetalhe::B_Nota_ReferenciaClick(TComponent *) {
  const QVariant cgc =
      RetornaCampo("KOVRA_FIN.CLIENTE", "CGC", "CODIGO_CLIENTE", {}, MainTable->FieldByName("CODIGO_CLIENTE")->AsString());
  // The client's document is handed to the select through the table CLAUSULA_IN under key 0. The
  // key is cleared first, or documents left by an earlier search would bring in other clients'
  // notes. The select then takes notes of clients with that document as their own or as their head
  // office's.
  LimpaClausulaIn(0);
  InsereClausulaIn(0, cgc.toString());
  const QString sql =
      "SELECT N.ESPECIE \"Espécie\", N.SERIE \"Série\", N.NOTA_SAIDA \"Nota Saída\", N.DATA_SAIDA \"Data Saída\",\n"
      "  N.DATA_EMISSAO \"Data Emissão\", N.VALOR_TOTAL \"Valor Total\", N.CODIGO_EMPRESA \"Codigo Empresa\",\n"
      "  N.ID_NOTA_FISCAL \"Id Nota\"\n"
      "FROM KOVRA_MAT.NOTA_SAIDA N\n"
      "WHERE N.CODIGO_EMPRESA = KOVRA.PKG_KOVRA.GET_EMPRESA AND NVL(N.SITUACAO, ' ') NOT IN ('C', 'R')\n"
      "  AND N.ID_NOTA_FISCAL IS NOT NULL\n"
      "  AND N.CODIGO_CLIENTE IN (SELECT C.CODIGO_CLIENTE FROM KOVRA_FIN.CLIENTE C, KOVRA.CLAUSULA_IN K\n"
      "                           WHERE K.CHAVE = 0 AND (C.CGC = K.CARACTER OR C.CGC_MATRIZ = K.CARACTER))";
  // The search window is shared by other searches, so its size is saved here and put back whether
  // the search ends normally or with an exception. The catch rethrows after restoring and hides no
  // error.
  const int altura = F_PesquisaGlobal5->Height(), largura = F_PesquisaGlobal5->Width();
  const int larguraBusca = F_PesquisaGlobal5->Word_Search->Width();
  QVariant id;
  try {
    F_PesquisaGlobal5->SetPosition(poScreenCenter);
    F_PesquisaGlobal5->SetWidth(693);
    F_PesquisaGlobal5->SetHeight(513);
    F_PesquisaGlobal5->Word_Search->SetWidth(439);
    // Result column 8 is the last one of the select, ID_NOTA_FISCAL. The statement above keeps
    // only notes that have this id, so a chosen row can be found again by it.
    F_PesquisaGlobal5->Open(sql, 8, id, {}, pgWordSearch, 2, 3);
  } catch (...) {
    F_PesquisaGlobal5->SetHeight(altura);
    F_PesquisaGlobal5->SetWidth(largura);
    F_PesquisaGlobal5->Word_Search->SetWidth(larguraBusca);
    throw;
  }
  F_PesquisaGlobal5->SetHeight(altura);
  F_PesquisaGlobal5->SetWidth(largura);
  F_PesquisaGlobal5->Word_Search->SetWidth(larguraBusca);
  if (id.isNull()) return;
  auto nota = NovaConsulta("SELECT ESPECIE, SERIE, NOTA_SAIDA, ID_NOTA_FISCAL, DATA_EMISSAO FROM KOVRA_MAT.NOTA_SAIDA"
                           " WHERE ID_NOTA_FISCAL = :id");
  nota->ParamByName("id")->SetValue(id);
  nota->Open();
  if (nota->IsEmpty()) RecusaDetalhe("Erro ao buscar dados da nota", DBEdtNotaRef);
  CopiaNotaReferenciada(*nota, true);
}

// Looks up a reference typed by hand. An empty number clears the id and date but leaves species
// and series for the next attempt. While species or series is missing nothing is checked, because
// the clerk may not have got to them yet.
void TF_NotasFiscaisDetalhe::DBEdtNotaRefExit(TComponent *) {
  if (!Editando(MainTable)) return;
  TField *numero = MainTable->FieldByName("NUMERO_NOTA_REFERENCIADA");
  if (numero->AsString().trimmed().isEmpty()) {
    MainTable->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->Clear();
    MainTable->FieldByName("DATA_EMISSAO_REFERENCIADA")->Clear();
    return;
  }
  const QString especie = MainTable->FieldByName("ESPECIE_REFERENCIADA")->AsString().trimmed();
  const QString serie = MainTable->FieldByName("SERIE_REFERENCIADA")->AsString().trimmed();
  if (especie.isEmpty() || serie.isEmpty()) return;
  auto nota = NovaConsulta("SELECT ESPECIE, SERIE, NOTA_SAIDA, ID_NOTA_FISCAL, DATA_EMISSAO FROM KOVRA_MAT.NOTA_SAIDA\n"
                           "WHERE NOTA_SAIDA = :numero AND ESPECIE = :especie AND SERIE = :serie"
                           " AND CODIGO_EMPRESA = :empresa");
  nota->ParamByName("numero")->SetAsFloat(StrToFloat(numero->AsString()));
  nota->ParamByName("especie")->SetAsString(especie);
  // The series goes through a number and back, so "001" is searched as "1". It must be numeric:
  // any other text fails in the conversion before the query runs.
  nota->ParamByName("serie")->SetAsString(QString::number(StrToFloat(serie), 'f', 0));
  nota->ParamByName("empresa")->SetValue(MainTable->FieldByName("CODIGO_EMPRESA")->Value());
  nota->Open();
  // The refusal aborts, so the copy below works on a note that was found. The referenced id of the
  // row is not touched in that case.
  if (nota->IsEmpty()) RecusaDetalhe("Nota de Referência não encontrada!", DBEdtNotaRef, mtInformation);
  CopiaNotaReferenciada(*nota, false);
}

void TF_NotasFiscaisDetalhe::b_ecfClick(TComponent *) {
  QVariant codigo;
  F_PesquisaGlobal5->Open("SELECT P.CODIGO_PDV \"Código\", P.NOME_PDV \"Nome\", P.MODELO \"Modelo\","
                          " P.NUMERO_SERIE \"Numero de Série\" FROM KOVRA_FIN.PDV P WHERE P.CODIGO_EMPRESA = " +
                              QString::number(qint64(MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat())),
                          1, codigo, {}, pgWordSearch, 1, 2);
  if (codigo.isNull()) return;
  if (!Editando(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_PDV")->SetValue(codigo);
  DBEdit8Exit(DBEdit8);
}

// Unlike the other exits it does not ask for an edit state first: the code is checked whenever the
// edit is left. A code that is found puts the note into edit and fills the key and name.
void TF_NotasFiscaisDetalhe::DBEdit8Exit(TComponent *) {
  const QString codigo = MainTable->FieldByName("CODIGO_PDV")->AsString().trimmed();
  // Clears the machine's key and name, entering edit only if one of them is filled. Leaving an
  // empty field on a note without coupon thus changes nothing.
  const auto limpa = [this] {
    for (const char *c : {"SEQUENCIAL_PDV", "NOME_PDV"})
      if (!MainTable->FieldByName(c)->IsNull()) {
        if (!Editando(MainTable)) MainTable->Edit();
        MainTable->FieldByName(c)->Clear();
      }
  };
  if (codigo.isEmpty()) {
    limpa();
    return;
  }
  auto pdv = NovaConsulta("SELECT SEQUENCIAL_PDV, NOME_PDV FROM KOVRA_FIN.PDV"
                          " WHERE CODIGO_EMPRESA = :empresa AND CODIGO_PDV = :codigo");
  pdv->ParamByName("empresa")->SetAsString(MainTable->FieldByName("CODIGO_EMPRESA")->AsString());
  pdv->ParamByName("codigo")->SetAsString(codigo);
  pdv->Open();
  if (pdv->IsEmpty()) {
    // Key and name go before the refusal, so that an unknown code is not left beside the data of
    // another machine. The typed code stays for the clerk to correct.
    limpa();
    RecusaDetalhe("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!", DBEdit8, mtWarning);
  }
  if (!Editando(MainTable)) MainTable->Edit();
  MainTable->FieldByName("SEQUENCIAL_PDV")->SetValue(pdv->FieldByName("SEQUENCIAL_PDV")->Value());
  MainTable->FieldByName("NOME_PDV")->SetValue(pdv->FieldByName("NOME_PDV")->Value());
}

// ---- save and close

void TF_NotasFiscaisDetalhe::B_GravaClick(TComponent *Sender) {
  // Puts the note into edit so that the base form's save has a row to post, even if the clerk
  // changed nothing in the header.
  if (!Editando(MainTable)) MainTable->Edit();
  TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_NotasFiscaisDetalhe::FormClose(TComponent *Sender, TCloseAction &Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  // The base form decides first. caNone means that the closing was refused, and then neither the
  // discount nor the validation may run, as the clerk is still working.
  if (Action == caNone) return;
  // A discount still being typed is posted, which sends it to the database through its AfterPost,
  // and the header is then saved as well.
  if (Editando(Q_Desconto_Nota)) {
    Q_Desconto_Nota->Post();
    if (!Editando(MainTable)) MainTable->Edit();
    Grava();
  }
  if (alterou_tributacao) {
    // The flag is cleared before the call. If the package fails, the error is shown once and the
    // next close does not run it again for the same change.
    alterou_tributacao = false;
    ExecutaPacote("KOVRA_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA", "SEQUENCIAL_NOTA", SequencialNota());
  }
}

// Saves a header under edit and returns to edit. The item and tax forms lead to packages and
// queries that read the note from the database, such as UfDestinatario, and they would otherwise
// work with the values from before the clerk's change. A header that is not in edit is left as it
// is.
void TF_NotasFiscaisDetalhe::GravaCabecalho() {
  if (MainTable->State() != dsEdit) return;
  Grava();
  MainTable->Edit();
}

// Sends the row to the form that belongs to its dataset, after saving the header. The check of
// button and row is repeated here, so the method is harmless when called without them.
void TF_NotasFiscaisDetalhe::ModificaItem(TQuery *Itens, TSpeedButton *Botao) {
  if (!Botao->Enabled() || !Itens->Active() || Itens->IsEmpty()) return;
  if (Itens == Q_Item_Gado) {
    GravaCabecalho();
    F_NotasFiscaisGadoItensDetalhe->AlteraRegistro(Q_Item_Gado);
    return;
  }
  if (Itens == Q_Item_Saida) {
    GravaCabecalho();
    F_NotasFiscaisFaturamentoItensDetalhe->AlteraRegistro(Q_Item_Saida);
    return;
  }
  if (Itens == Q_Item_Servico) {
    GravaCabecalho();
    F_NotasFiscaisAvulsasItensDetalhe->AlteraRegistro(Q_Item_Servico);
    return;
  }
  // What is left is the material return. The flag from the header has to be in the form before
  // AlteraRegistro opens it on the row.
  GravaCabecalho();
  F_NotasFiscaisDevolucaoItensDetalhe->Gera_Estorno_Debito_Indevido_Devolucao =
      MainTable->FieldByName("GERA_ESTORNO_DEB_IND_DEVOLUCAO")->AsFloat();
  F_NotasFiscaisDevolucaoItensDetalhe->AlteraRegistro(Q_Item_Devolucao);
}

void TF_NotasFiscaisDetalhe::ModificaTributacao() {
  // As the buttons do not take the focus, it is moved here so that the exit rules of the control
  // being left run before the header is saved. The same step opens the other two tax actions.
  if (DBGridTributacao->CanFocus()) DBGridTributacao->SetFocus();
  if (!b_modifica_trib->Enabled() || Q_Tributacao_Saida->IsEmpty()) return;
  GravaCabecalho();
  F_NotasFiscaisTributacaoDetalhe->AlteraRegistro(Q_Tributacao_Saida);
}

void TF_NotasFiscaisDetalhe::AdicionaTributacao() {
  if (DBGridTributacao->CanFocus()) DBGridTributacao->SetFocus();
  // No test for an empty dataset here, unlike in the change and the removal: a note without tax
  // rows is a normal case for adding one.
  if (!b_adiciona_trib->Enabled()) return;
  GravaCabecalho();
  F_NotasFiscaisTributacaoDetalhe->NovoRegistro(Q_Tributacao_Saida);
}

void TF_NotasFiscaisDetalhe::ExcluiTributacao() {
  if (DBGridTributacao->CanFocus()) DBGridTributacao->SetFocus();
  if (!b_exclui_trib->Enabled() || Q_Tributacao_Saida->IsEmpty()) return;
  GravaCabecalho();
  F_NotasFiscaisTributacaoDetalhe->ExcluiRegistro(Q_Tributacao_Saida, true, 0);
}

// ---- shared computations

void TF_NotasFiscaisDetalhe::CalculoIcms(double p_descontos, double p_valor_mercadoria, double p_total_produtos,
                                         double p_despesas_acessorias_nota, double p_valor_frete, double p_valor_ipi,
                                         double p_tipo_tributacao_icms, bool p_atualiza_base,
                                         bool p_atualiza_valor_imposto, double &p_aliquota_icms, double &p_reducao_icms,
                                         double &p_base_calculo_icms, double &p_valor_desconto,
                                         double &p_despesas_acessorias_item, double &p_valor_icms_nfe) {
  SP_CalculoIcms->Close();
  // Preparing may already fail, for example when the package is invalid, so it too runs under the
  // wrapper that names the package. It happens once; later calls reuse the prepared parameters.
  NomeiaPacote(SP_CalculoIcms->StoredProcName(), [this] {
    if (!SP_CalculoIcms->Prepared()) SP_CalculoIcms->Prepare();
  });
  const auto p = [this](const char *n) { return SP_CalculoIcms->ParamByName(n); };
  p("p_descontos")->SetAsFloat(p_descontos);
  p("p_valor_mercadoria")->SetAsFloat(p_valor_mercadoria);
  p("p_total_produtos")->SetAsFloat(p_total_produtos);
  p("p_despesas_acessorias_nota")->SetAsFloat(p_despesas_acessorias_nota);
  p("p_valor_frete")->SetAsFloat(p_valor_frete);
  p("p_valor_ipi")->SetAsFloat(p_valor_ipi);
  p("p_tipo_tributacao_icms")->SetAsFloat(p_tipo_tributacao_icms);
  // From here to p_valor_icms_nfe the parameters work both ways: the caller's value goes in and
  // the procedure may replace it. A caller has to fill these variables before the call even if it
  // only wants the result.
  p("p_aliquota_icms")->SetAsFloat(p_aliquota_icms);
  p("p_reducao_icms")->SetAsFloat(p_reducao_icms);
  p("p_base_calculo_icms")->SetAsFloat(p_base_calculo_icms);
  p("p_valor_desconto")->SetAsFloat(p_valor_desconto);
  p("p_despesas_acessorias_item")->SetAsFloat(p_despesas_acessorias_item);
  p("p_valor_icms_nfe")->SetAsFloat(p_valor_icms_nfe);
  p("p_atualiza_base")->SetAsFloat(p_atualiza_base ? 1 : 0);
  p("p_atualiza_valor_imposto")->SetAsFloat(p_atualiza_valor_imposto ? 1 : 0);
  // The one input that does not come from the caller: the category's flag, as validaCategoria last
  // read it.
  p("p_transferencia_icms")->SetAsFloat(NFE_transferencia_icms);
  NomeiaPacote(SP_CalculoIcms->StoredProcName(), [this] { SP_CalculoIcms->ExecProc(); });
  // The results are copied back only after the call has succeeded. If it raises an error, the
  // caller's variables keep their values.
  p_aliquota_icms = p("p_aliquota_icms")->AsFloat();
  p_base_calculo_icms = p("p_base_calculo_icms")->AsFloat();
  p_valor_icms_nfe = p("p_valor_icms_nfe")->AsFloat();
  p_despesas_acessorias_item = p("p_despesas_acessorias_item")->AsFloat();
  p_reducao_icms = p("p_reducao_icms")->AsFloat();
  p_valor_desconto = p("p_valor_desconto")->AsFloat();
}

// The edit of the item or tax form bound to a column of the row it edits: a refusal of the
// row's save puts the clerk there.
static TWinControl *CampoDaLinha(TDataSet *Linha, const QString &Coluna) {
  const TComponent *formularios[] = {F_NotasFiscaisFaturamentoItensDetalhe, F_NotasFiscaisAvulsasItensDetalhe,
                                     F_NotasFiscaisDevolucaoItensDetalhe, F_NotasFiscaisTributacaoDetalhe};
  // The forms may not exist yet or be gone, hence the null test. A match needs the edit's field to
  // belong to this very dataset, not just a column of the same name, because names such as
  // ICMS_DIFERIDO appear in several item datasets. Null means that no edit shows the column, and
  // the callers cope with that.
  for (const TComponent *f : formularios) {
    if (!f) continue;
    for (int i = 0; i < f->ComponentCount(); ++i) {
      auto *e = dynamic_cast<TDBEdit *>(f->Components(i));
      if (e && e->Field() && e->Field()->DataSet() == Linha && e->DataField().compare(Coluna, Qt::CaseInsensitive) == 0)
        return e;
    }
  }
  return nullptr;
}

double TF_NotasFiscaisDetalhe::ArredondaValores(double Vr, int Casas) { return RoundStored(Vr, Casas, arMetadePar); }

// Answers "O" or "N" for the revenue nature by the type behind the situation: type 2 gives "O",
// type 1 gives it only when TRIBUTADO_ALIQUOTA_ZERO is 1. Type 1 with 0 gives "N", and so does an
// empty or unknown situation.
QString TF_NotasFiscaisDetalhe::obrigaNaturezaReceitaNTributada(const QString &codigoSituacaoPisCofins) {
  if (codigoSituacaoPisCofins.trimmed().isEmpty()) return "N";
  auto campos = RetornaCampos("KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO",
                              "CODIGO_SITUACAO_PIS_COFINS", "OPERACAO = 'S'", codigoSituacaoPisCofins);
  if (!campos) return "N";
  const int tipo = campos->ParamByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger();
  const int zero = campos->ParamByName("TRIBUTADO_ALIQUOTA_ZERO")->AsInteger();
  return tipo == 2 || (tipo == 1 && zero == 1) ? "O" : "N";
}

// Both sides pass through SO_NUMERO, so the comparison does not rest on how the code was written.
// A code without a match is refused and ends the post that called for the check.
void TF_NotasFiscaisDetalhe::validaNCM(const QString &NCM, TWinControl *Foco) {
  auto q = NovaConsulta("SELECT 1 FROM KOVRA_FIS.CLASSIFICACAO_FISCAL"
                        " WHERE KOVRA.SO_NUMERO(CODIGO_NCM) = KOVRA.SO_NUMERO(:ncm)");
  q->ParamByName("ncm")->SetAsString(NCM);
  q->Open();
  if (q->IsEmpty())
    RecusaDetalhe("NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!", Foco);
}

void TF_NotasFiscaisDetalhe::validaUnidadeMedida(double ID_NOTA_DEVOLUCAO) {
  // Closed and reopened with the parameter as the read-ahead set it, so the show uses the rows
  // already fetched. It is closed again at once, since only the text is needed.
  QValidarUNMedida->Close();
  QValidarUNMedida->ParamByName("ID_NOTA_DEVOLUCAO")->SetAsFloat(ID_NOTA_DEVOLUCAO);
  QValidarUNMedida->Open();
  const QString lista = QValidarUNMedida->FieldByName("MATERIAIS")->AsString();
  QValidarUNMedida->Close();
  if (!lista.isEmpty())
    MessageDlg("Os item(s) " + lista + " não serão listados, pois a unidade de medida no cadastro de material " +
                   "diverge da unidade de medida no cadastro de produto!",
               mtError, {mbOK});
}

// Has the database rebuild the note's summarised taxes and then reads the rows again. The last
// three parameters have no names and no effect here; the letters passed by the callers do not
// change the result.
void TF_NotasFiscaisDetalhe::GerarTributacao(double sequencial_nota, const QString &, double, double) {
  const auto reabre = [this] {
    Q_Tributacao_Saida->Close();
    Q_Tributacao_Saida->ParamByName("sequencial_nota_saida")->SetAsFloat(SequencialNota());
    Q_Tributacao_Saida->Open();
  };
  try {
    ExecutaPacote("KOVRA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_RESUMIDA", "p_sequencial_nota_saida", sequencial_nota);
  } catch (...) {
    // Rows are read again even when the package fails, so that the grid shows what the database
    // holds now, and the error then goes on to the caller.
    reabre();
    throw;
  }
  reabre();
}

// Reads the state from the stored note rather than from the row under edit, so a header change
// counts once it has been saved.
QString TF_NotasFiscaisDetalhe::UfDestinatario() {
  Q_UF->Close();
  Q_UF->ParamByName("sequencial_nota_saida")->SetAsFloat(SequencialNota());
  Q_UF->Open();
  return Q_UF->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString();
}

QVariant TF_NotasFiscaisDetalhe::PesquisaNaturezaItem(int Coluna) {
  // The destination's state is fetched only when the CFOP is to be checked against it; otherwise
  // the empty text is passed on and the overload below does not look at it.
  return PesquisaNaturezaItem(valida_cfop == 1 ? UfDestinatario() : QString(), Coluna);
}

QVariant TF_NotasFiscaisDetalhe::PesquisaNaturezaItem(const QString &UfDestino, int Coluna) {
  QString filtro;
  if (valida_cfop == 1) {
    const QString empresa = MainTable->FieldByName("UF_EMPRESA")->AsString();
    // Offers just the natures that RecusaNaturezaSaida would accept. With the company in SP,
    // destination SP gives 'DE', 'EX' gives 'EI' and RJ gives 'FE'. The two places have to be
    // changed together, or the search would offer codes that the save refuses.
    filtro = QString(" WHERE TIPO_NATUREZA = '%1'").arg(empresa == UfDestino ? "DE" : UfDestino == "EX" ? "EI" : "FE");
  }
  QVariant codigo;
  F_PesquisaGlobal5->Open("SELECT NOME, CODIGO_NATUREZA_OPERACAO \"Código\" FROM (" + QString(NaturezasSaidaNota()) +
                              ") N" + filtro + " ORDER BY NOME",
                          2, codigo, {}, pgWordSearch, 1, Coluna);
  return codigo;
}

// ---- posting rules

void TF_NotasFiscaisDetalhe::ValidaDiferidoEST(TDataSet *Item) {
  // The deferral is a percentage and both ends are allowed: 0 and 100 pass, 100.01 and -1 are
  // refused. Focus goes to the edit of the form that is showing this row, and Abort stops the
  // post.
  const double diferido = Item->FieldByName("ICMS_DIFERIDO")->AsFloat();
  if (diferido > 100 || diferido < 0) {
    Application->MessageBox(diferido > 100
                                ? "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"
                                : "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!",
                            "Atenção", MB_OK | MB_ICONERROR);
    if (TWinControl *campo = CampoDaLinha(Item, "ICMS_DIFERIDO"); campo && campo->CanFocus()) campo->SetFocus();
    Abort();
  }
  if (Item->FieldByName("VALOR_ICMS_ST")->AsFloat() < 0)
    RecusaDetalhe("O Valor do imposto ICMS-ST não pode ser negativo! Por favor verifique!",
                  CampoDaLinha(Item, "VALOR_ICMS_ST"));
}

// Negative shares of the interstate difference are stored as 0 and not refused, so the clerk sees
// no message. It runs last among the checks of the two posts that use it, on the values that will
// be written.
void TF_NotasFiscaisDetalhe::LimitaDifal(TDataSet *Item) {
  for (const char *c : {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"})
    if (Item->FieldByName(c)->AsFloat() < 0) Item->FieldByName(c)->SetAsFloat(0);
}

// Takes the product's price from the table named in the configuration. Without a positive price it
// writes 0, not null: the callers look only when the field is null, so the search is not repeated
// at the next post.
void TF_NotasFiscaisDetalhe::PrecoPauta(TDataSet *Item, const QVariant &SequencialProduto) {
  auto q = NovaConsulta("SELECT IP.PRECO FROM KOVRA_VEN.ITEM_PRECO IP, KOVRA.CONFIG_KOVRA C\n"
                        "WHERE IP.SEQUENCIAL_TABELA_PRECO = C.TABELA_PAUTA AND IP.SEQUENCIAL_PRODUTO = :produto"
                        " AND IP.PRECO > 0");
  q->ParamByName("produto")->SetValue(SequencialProduto);
  q->Open();
  Item->FieldByName("VALOR_UNITARIO_PAUTA")->SetAsFloat(q->IsEmpty() ? 0 : q->FieldByName("PRECO")->AsFloat());
}

void TF_NotasFiscaisDetalhe::Q_Item_SaidaBeforePost(TDataSet *DataSet) {
  // The key is derived from the typed product code at each post, before the price lookup below,
  // which needs it.
  DataSet->FieldByName("SEQUENCIAL_PRODUTO")
      ->SetValue(RetornaCampo("KOVRA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", {},
                              DataSet->FieldByName("CODIGO_PRODUTO")->AsString()));
  // The select's text for the unit type is refreshed in memory, so the grid agrees with a changed
  // type without a new read. Any type other than "U" reads as "Peso", as in the SQL.
  DataSet->FieldByName("DESCRICAO_TIPO_UNIDADE")
      ->SetAsString(DataSet->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "U" ? "Unidade" : "Peso");
  if (DataSet->FieldByName("VALOR_UNITARIO_PAUTA")->IsNull())
    PrecoPauta(DataSet, DataSet->FieldByName("SEQUENCIAL_PRODUTO")->Value());
  // The refusals come before the last changes to the row. A refused post leaves the row in edit
  // with the clerk's values in place.
  ValidaDiferidoEST(DataSet);
  validaNCM(DataSet->FieldByName("CODIGO_NCM")->AsString(), CampoDaLinha(DataSet, "CODIGO_NCM"));
  // the NCM the clerk sees is the one the item keeps
  DataSet->FieldByName("CODIGO_NCM_ITEM")->SetValue(DataSet->FieldByName("CODIGO_NCM")->Value());
  LimitaDifal(DataSet);
}

void TF_NotasFiscaisDetalhe::Q_Item_SaidaAfterPost(TDataSet *DataSet) {
  // The audit entry is built from the posted row before the updates are applied, so it records the
  // values that were sent to the database.
  GravaLogAuditoria("(Alteração - Itens NF [Gravação]) - ID Item Saida Produto: " +
                        DataSet->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsString() +
                        " - Quantidade: " + DataSet->FieldByName("QUANTIDADE")->AsString() +
                        " - Peso: " + DataSet->FieldByName("PESO")->AsString() +
                        " - Total: " + DataSet->FieldByName("VALOR_TOTAL")->AsString() + " - Usuário: " +
                        RetornaUsuario() + " - Data: " + DateToStr(RetornaDataHoraServidor()),
                    "update", "F_Faturamento_Nota_Saida");
  // Has to come before the packages below: they work on the stored note and would otherwise
  // calculate with the item's old values.
  Q_Item_Saida->ApplyUpdates();
  if (v_calculo_faturamento == "METODO_B") {
    // inside the item's transaction: the weights are kept or undone with the item
    ExecutaPacote("KOVRA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B", "SEQUENCIAL", SequencialNota());
    auto pesos = NovaConsulta("SELECT PESO_LIQUIDO, PESO_BRUTO FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :n");
    pesos->ParamByName("n")->SetAsFloat(SequencialNota());
    pesos->Open();
    // The weights computed by the package go into the header's row as well. Without this the form
    // would go on showing the old ones and a later save of the header could write them back.
    if (!Editando(MainTable)) MainTable->Edit();
    for (const char *c : {"PESO_LIQUIDO", "PESO_BRUTO"}) MainTable->FieldByName(c)->SetValue(pesos->FieldByName(c)->Value());
  }
  // Last, because the tax rows are drawn from the item as it now stands in the database.
  GerarTributacao(SequencialNota(), "F", 0, 0);
}

// Checks the stand-alone item's CFOP and fills in its name. An empty CFOP passes here; whether it
// is allowed is decided by the caller. The company's state comes from the navigator's company
// query, the destination's from the stored note.
void TF_NotasFiscaisDetalhe::ValidaNaturezaAvulsa(TDataSet *Item) {
  const QString uf = UfDestinatario();
  const QString cfop = Item->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString().trimmed();
  if (cfop.isEmpty()) return;
  QString nome;
  const QString recusa = RecusaNaturezaSaida(StrToFloat(cfop), valida_cfop == 1,
                                             navegador->Q_Empresa->FieldByName("UF")->AsString(), uf, nome);
  if (!recusa.isEmpty()) RecusaDetalhe(recusa, CampoDaLinha(Item, "CODIGO_NATUREZA_OPERACAO"));
  Item->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetAsString(nome);
}

void TF_NotasFiscaisDetalhe::Q_Item_ServicoBeforePost(TDataSet *DataSet) {
  ValidaNaturezaAvulsa(DataSet);
  // Under METODO_C the nature is mandatory; under other methods an item may be saved without it.
  if (RetornaConfiguracao("calculo_faturamento").toString() == "METODO_C" &&
      DataSet->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString().trimmed().isEmpty())
    RecusaDetalhe("O campo natureza operação não pode ser nulo!", CampoDaLinha(DataSet, "CODIGO_NATUREZA_OPERACAO"),
                  mtInformation);
  // Two conditions for the list price: a product code, which service lines may lack, and no price
  // yet. The product's key has to be looked up by code because the rule starts from what the clerk
  // typed.
  if (!DataSet->FieldByName("CODIGO_PRODUTO")->AsString().trimmed().isEmpty() &&
      DataSet->FieldByName("VALOR_UNITARIO_PAUTA")->IsNull())
    PrecoPauta(DataSet, RetornaCampo("KOVRA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", {},
                                     DataSet->FieldByName("CODIGO_PRODUTO")->AsString()));
  ValidaDiferidoEST(DataSet);
  // ICMS and IPI are older columns kept equal to the rates on the tax pages, so what is typed into
  // them directly does not survive a post. COFINS takes the PIS situation in the row too, in
  // agreement with the update statement.
  DataSet->FieldByName("ICMS")->SetValue(DataSet->FieldByName("ALIQUOTA_ICMS_NFE")->Value());
  DataSet->FieldByName("IPI")->SetValue(DataSet->FieldByName("ALIQUOTA_IPI_NFE")->Value());
  DataSet->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->SetValue(DataSet->FieldByName("SITUACAO_TRIBUTARIA_PIS")->Value());
  validaNCM(DataSet->FieldByName("CODIGO_NCM")->AsString(), CampoDaLinha(DataSet, "CODIGO_NCM"));
  LimitaDifal(DataSet);
}

void TF_NotasFiscaisDetalhe::Q_Item_ServicoAfterPost(TDataSet *) {
  // The item is stored first and the taxes are rebuilt from it afterwards; the other order would
  // summarise the item as it was before the change.
  Q_Item_Servico->ApplyUpdates();
  GerarTributacao(SequencialNota(), "S", 0, 0);
}

void TF_NotasFiscaisDetalhe::Q_Item_DevolucaoBeforePost(TDataSet *DataSet) {
  ValidaDiferidoEST(DataSet);
  // The clerk edits NCM, which may show the code of the linked note, while the update writes
  // CODIGO_NCM. The copy makes the code seen the one stored, and a refusal puts the focus on the
  // edit bound to NCM.
  DataSet->FieldByName("CODIGO_NCM")->SetValue(DataSet->FieldByName("NCM")->Value());
  validaNCM(DataSet->FieldByName("CODIGO_NCM")->AsString(), CampoDaLinha(DataSet, "NCM"));
}

void TF_NotasFiscaisDetalhe::Q_Item_DevolucaoAfterPost(TDataSet *DataSet) {
  Q_Item_Devolucao->ApplyUpdates();
  // The note's number is taken from the item's row here, while the rows are reopened by the
  // header's number.
  GerarTributacao(DataSet->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat(), "D", 0, 0);
}

// Carries the livestock item over to its line in ITEM_NOTA_SERVICO. The description has to go
// along because the select joins the two lines by it: changed on one side alone, the item would
// vanish from the list. The ICMS situation goes into CODIGO_SITUACAO_TRIBUTARIA there, and this is
// the one place that stores the nature of operation.
void TF_NotasFiscaisDetalhe::Q_Item_GadoAfterPost(TDataSet *DataSet) {
  auto q = NovaConsulta("UPDATE KOVRA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = :DESCRICAO,"
                        " CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, QUANTIDADE = :QUANTIDADE,\n"
                        "  VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_TOTAL = :VALOR_TOTAL,"
                        " CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO_TRIBUTARIA_ICMS,\n"
                        "  SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI,"
                        " CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO\n"
                        "WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO"
                        " AND SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
  for (const char *c : {"DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL",
                        "SITUACAO_TRIBUTARIA_ICMS", "SITUACAO_TRIBUTARIA_IPI", "CODIGO_NATUREZA_OPERACAO",
                        "SEQUENCIAL_ITEM_NOTA_SERVICO"})
    q->ParamByName(c)->SetValue(DataSet->FieldByName(c)->Value());
  // The note's number joins the WHERE as a second condition, so a line of another note cannot be
  // changed by this statement.
  q->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(SequencialNota());
  q->ExecSQL();
}

void TF_NotasFiscaisDetalhe::DBGrid3KeyPress(TComponent *, QChar &Key) {
  // Only the type column is handled here. In the percentage and value columns the key goes on to
  // the grid's own editor.
  if (DBGrid3->SelectedField() == nullptr || DBGrid3->SelectedField()->FieldName() != "DESCRICAO_TIPO") return;
  // Four of the six types can be chosen by key, by their first letter in either case: 'e' gives
  // "Especial". The remaining two may be shown but not picked this way.
  const QString tipo = Key.toUpper() == 'C'   ? "Concedido"
                       : Key.toUpper() == 'E' ? "Especial"
                       : Key.toUpper() == 'P' ? "Promocional"
                       : Key.toUpper() == 'T' ? "Troca"
                                              : QString();
  // The character is taken away before any further test, so a letter without meaning does nothing
  // instead of reaching the grid.
  Key = QChar();
  if (tipo.isEmpty() || Q_Desconto_Nota->IsEmpty()) return;
  // Only the text is set here; its code follows in BeforePost when the row is posted.
  if (!Editando(Q_Desconto_Nota)) Q_Desconto_Nota->Edit();
  Q_Desconto_Nota->FieldByName("DESCRICAO_TIPO")->SetAsString(tipo);
}

void TF_NotasFiscaisDetalhe::Q_Desconto_NotaBeforePost(TDataSet *DataSet) {
  // Translates the text back into its stored code, so "Troca" becomes TR. A text that is not in
  // the table leaves TIPO unchanged.
  const QString descricao = DataSet->FieldByName("DESCRICAO_TIPO")->AsString();
  for (const auto &t : TiposDesconto)
    if (descricao == t[1]) DataSet->FieldByName("TIPO")->SetAsString(t[0]);
}

void TF_NotasFiscaisDetalhe::Q_Desconto_NotaAfterPost(TDataSet *) {
  // ApplyUpdates sends the change, and CommitUpdates then empties the cache, so the same change is
  // not sent a second time at the next discount.
  Q_Desconto_Nota->ApplyUpdates();
  Q_Desconto_Nota->CommitUpdates();
}

// Gives a new tax row its key from the sequence, the note it belongs to and type 1, shown as
// "Tributado". The three amounts start at 0 and not null, so calculations in the form have numbers
// to begin with.
void TF_NotasFiscaisDetalhe::Q_Tributacao_SaidaAfterInsert(TDataSet *DataSet) {
  DataSet->FieldByName("SEQUENCIAL_TRIBUTACAO_SAIDA")->SetAsFloat(RetornaProximoSequencial("kovra_fis.sq_tributacao_saida"));
  DataSet->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(SequencialNota());
  DataSet->FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetAsFloat(1);
  for (const char *f : {"BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO"}) DataSet->FieldByName(f)->SetAsFloat(0);
}

void TF_NotasFiscaisDetalhe::Q_Tributacao_SaidaBeforePost(TDataSet *DataSet) {
  static const char *const textos[] = {"Tributado", "Isentas", "Outras", "Diferença"};
  const int codigo = DataSet->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger();
  // Keeps the grid's text in step with the code, which is 1-based against an array that starts at
  // 0: code 2 takes textos[1], "Isentas". For a code outside 1 to 4, such as the 5 that the select
  // knows, the text stays as it is.
  if (codigo >= 1 && codigo <= 4) DataSet->FieldByName("TIPO_TRIBUTACAO")->SetAsString(textos[codigo - 1]);
  // A tax type is accepted if it is marked for outbound use and linked to the country of the
  // note's company. Otherwise the post is refused and the focus goes to the type's edit.
  auto q = NovaConsulta("SELECT 1 FROM KOVRA_FIS.EMPRESA E, KOVRA_FIS.PAIS PA, KOVRA_FIS.PAIS_TIPO_IMPOSTO PT,"
                        " KOVRA_FIS.TIPO_IMPOSTO T\n"
                        "WHERE PT.ID_PAIS = PA.ID_PAIS AND PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"
                        " AND PA.ID_PAIS = E.ID_PAIS AND T.SAIDA = 1\n"
                        "  AND E.CODIGO_EMPRESA = :empresa AND T.CODIGO_TIPO_IMPOSTO = :tipo");
  q->ParamByName("empresa")->SetValue(MainTable->FieldByName("CODIGO_EMPRESA")->Value());
  q->ParamByName("tipo")->SetAsFloat(DataSet->FieldByName("CODIGO_TIPO_IMPOSTO")->AsFloat());
  q->Open();
  if (q->IsEmpty()) RecusaDetalhe("Tipo imposto inválido !", CampoDaLinha(DataSet, "CODIGO_TIPO_IMPOSTO"));
}
