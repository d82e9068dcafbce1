// The items of the incoming invoice: their dataset and write-back, the banded grid with the
// purchase-order level, add, modify and delete through the item screen, a new item's
// defaults, what a post writes through at once, the note's totals and weight, the search
// and the ticks.
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Item.h"
#include "U_Nota_Entrada_Novo.h"

#include <Dialogs.h>
#include <Menus.h>
#include <SysUtils.h>
#include <cxGrid.h>

namespace {

// The item columns the screen writes back; those of the first list are written as 0 when
// empty.
const char *const ZeroQuandoNulo[] = {
    "VALOR_TOTAL", "ICMS", "IPI", "QUANTIDADE", "QUANTIDADE_CONFERIDA", "VALOR_UNITARIO", "PERCENTUAL_DESCONTO",
    "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "REDUCAO_ICMS", "CREDITA_ICMS", "CREDITA_IPI",
    "QUANTIDADE_CONVERSAO", "VALOR_MERCADORIA", "VALOR_IPI", "QUANTIDADE_UND", "ALIQUOTA_DESONERACAO",
    "VALOR_DESONERACAO", "LIBERA_QBCMONORETEN", "LIBERA_VICMSMONORETEN", "LIBERA_QBCMONORET", "LIBERA_VICMSMONORET"};
// These columns are written exactly as bound, so an empty field is stored as null. Each name
// serves both as table column and as query parameter, which means it has to exist in the table and
// in the items query. A column may stand in one list only, since the database rejects a statement
// that names it twice.
const char *const Gravadas[] = {
    "CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "CREDITA_PIS", "CREDITA_COFINS", "UNIDADE_ENTRADA",
    "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "NAO_CONSIDERA_DESCONTO", "DESCONTO_NOTA",
    "DESPESAS_ACESSORIAS", "ACRESCIMO_NOTA", "VALOR_FRETE", "CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA",
    "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "TRIBUTACAO_ALTERADA_MANUAL", "DESTACA_IPI_BASE_CALCULO_ICMS",
    "ICMS_DIFERIDO", "VALOR_ICMS_DESTACADO_NFE", "SITUACAO_TRIBUTARIA_IPI", "BASE_CALCULO_IPI", "VALOR_IPI_NFE",
    "SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
    "ALIQUOTA_PIS", "ALIQUOTA_COFINS", "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE",
    "CREDITO_PRESUMIDO_PIS_COFINS", "CODIGO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "BASE_CALCULO_ISS", "ALIQUOTA_ISS",
    "VALOR_ISS", "CREDITA_ICMS_ST", "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST",
    "VALOR_ICMS_ST", "FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
    "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO", "DIFERENCIAL_ALIQUOTA", "ALIQUOTA_ICMS_INTERNO",
    "ALIQUOTA_ESTADO_ORIGEM", "BASE_DIFERENCIAL_ALIQUOTA", "LIBERA_BASE_DIF_ALIQUOTA", "VALOR_DIFERENCIAL_ALIQUOTA",
    "CREDITA_DIFERENCIAL_ALIQUOTA", "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO", "DESPESAS_ADUANEIRAS",
    "IOF", "UF_DESEMBARACO", "TIPO_DI", "TPVIA_TRANSPORTE_INTERMEDIARIO", "IMPORT_TIPO_INTERMEDIADOR",
    "IMPORT_ID_ENTIDADE_INTER", "IMPORT_VALOR_ADICIONAL_RENOV", "QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN",
    "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "PERCENTUAL_DESTINO", "UTILIZACAO", "APLICACAO_DIRETA",
    "QUANTIDADE_CAIXA", "SEQUENCIAL_NOTA_SAIDA", "IMPRIME_OBS_LIVROS", "IMPRIME_OBS_CST_ICMS_NOTA",
    "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPRIME_OBS_BASE_CALCULO_ICMS",
    "IMPRIME_OBS_VALOR_ICMS", "CODIGO_AGREGADO", "ID_AGREGADO", "CODIGO_BEM", "ID_CATEGORIA_BEM",
    "CALCULAR_DEPRECIACAO", "CODIGO_MARCA_BEM", "ID_MARCA_BEM", "CODIGO_MODELO_BEM", "ID_MODELO_BEM",
    "VALOR_BASE_DEPRECIACAO_BEM", "VIDA_UTIL_BEM", "TAXA_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA",
    "GERAR_CIAP_BEM", "VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "NUMERO_PARCELA_CIAP_BEM",
    "LIBERA_RETENCAO_PRINCIPAL", "LIBERA_RETENCAO_ADICIONAL", "PREV_POSSUI_CONTRIBUICAO", "FORMA_CALCULO_DIFAL",
    "DIFAL_BASE_ICMS_DESTINO", "DIFAL_ALIQUOTA_ICMS_DESTINO", "DIFAL_ALIQUOTA_REDUCAO_DESTINO",
    "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_ALIQUOTA_INTERESTADUAL", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO",
    "DIFAL_PERCENTUAL_POBREZA", "DIFAL_VALOR_COMBATE_POBREZA", "PERCENTUAL_INDICE_MISTURA", "VICMSMONOOP",
    "VICMSMONODIF", "ID_PARAMETRO_IMP_ENT_ICMS", "ID_PARAMETRO_IMP_ENT_IPI", "ID_PARAMETRO_IMP_ENT_PISCOFINS",
    "CODIGO_UNIDADE_MEDIDA", "MOTIVO_DESONERACAO_ICMS", "COD_AJUSTE_ICMS_DESONERADO", "IVA_INCISO", "IVA_CAIXA",
    "CODIGO_TIPO_IMPOSTO", "CODIGO_TIPO_SERVICO", "PREV_BASE_CALCULO", "PREV_ALIQUOTA", "PREV_RETENCAO_PRINCIPAL",
    "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS", "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS",
    "PREV_ALIQUOTA_15_ANOS", "PREV_ALIQUOTA_20_ANOS", "PREV_ALIQUOTA_25_ANOS", "PREV_RETENCAO_ADICIONAL",
    "NUMERO_DI", "DATA_REGISTRO_DI", "NUMERO_ACDRAW", "LOCAL_DESEMBARACO", "DATA_DESEMBARACO",
    "ID_ENTIDADE_EXPORTADOR", "ID_BEM", "CODIGO_BEM_INICIAL", "DESCRICAO_BEM", "COMPLEMENTO_BEM", "NUMERO_SERIE_BEM",
    "CODIGO_OBJETO_CUSTO_BEM", "ID_LOCAL_BEM", "RESPONSAVEL_BEM", "OBSERVACAO_LOCAL_BEM"};
// The release flags travel under a suffixed name, the query's I.* holding the stored ones.
const char *const Liberacoes[] = {"LIBERADO_VALOR_ICMS_NFE", "LIBERADO_VALOR_IPI_NFE", "LIBERADO_VALOR_PIS_NFE",
                                  "LIBERADO_VALOR_COFINS_NFE", "LIBERADO_VALOR_ISS"};

// Three pieces of SQL built from the same sequence of columns: set for the UPDATE, colunas and
// valores for the INSERT. The nth name in colunas belongs to the nth expression in valores.
struct TGravacao {
  QString set, colunas, valores;
};

// Builds the shared part of the UPDATE and the INSERT from the lists above, so that a column added
// to a list is written by both statements.
TGravacao Gravacao() {
  TGravacao g;
  // Adds one column to all three texts at once, which keeps them in step. The first calls give set
  // "VALOR_TOTAL = NVL(:VALOR_TOTAL, 0)" followed by "ICMS = NVL(:ICMS, 0)" on the next line, and
  // colunas "VALOR_TOTAL, ICMS". The separator is left out only while a text is still empty.
  auto junta = [&g](const QString &coluna, const QString &valor) {
    g.set += (g.set.isEmpty() ? "  " : ",\n  ") + coluna + " = " + valor;
    g.colunas += (g.colunas.isEmpty() ? "" : ", ") + coluna;
    g.valores += (g.valores.isEmpty() ? "" : ", ") + valor;
  };
  for (const char *c : ZeroQuandoNulo) junta(c, QString("NVL(:%1, 0)").arg(c));
  for (const char *c : Gravadas) junta(c, QString(":%1").arg(c));
  // The column keeps its name and the parameter gets the suffix: LIBERADO_VALOR_ISS is written
  // from :LIBERADO_VALOR_ISS1. Code that changes a release flag has to set the suffixed field, or
  // the change is not stored.
  for (const char *c : Liberacoes) junta(c, QString("NVL(:%1, 0)").arg(QString(c) + "1"));
  junta("LIBERA_VALOR_DESONERACAO", "NVL(:LIBERA_VALOR_DESONERACAO1, 0)");
  // The two rate columns of the electronic invoice have no separate input here: they repeat the
  // item's ICMS and IPI fields.
  junta("ALIQUOTA_ICMS_NFE", ":ICMS");
  junta("ALIQUOTA_IPI_NFE", ":IPI");
  // The fallback of 9 is the same value that a new item receives in Q_Item_EntradaAfterInsert.
  junta("MOTREDADREM", "NVL(:MOTREDADREM, 9)");
  return g;
}

// The fields a new item starts with at 0.
const char *const ZeradosNoNovo[] = {
    "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "VALOR_MERCADORIA", "APLICACAO_DIRETA",
    "VALOR_BASE_DEPRECIACAO_BEM", "VIDA_UTIL_BEM", "TAXA_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA",
    "VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "GERAR_CIAP_BEM", "CREDITA_ICMS_ST", "BASE_CALCULO_ICMS_ST",
    "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST", "DESPESAS_ACESSORIAS",
    "TRIBUTACAO_ALTERADA_MANUAL", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
    "CREDITO_PRESUMIDO_PIS_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS",
    "VALOR_ISS", "ALIQUOTA_ISS", "BASE_CALCULO_ISS", "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO",
    "DESPESAS_ADUANEIRAS", "IOF", "DESTACA_IPI_BASE_CALCULO_ICMS", "DESCONTO_NOTA", "VALOR_ICMS_ST_RETIDO",
    "IMPRIME_OBS_LIVROS", "IMPORT_VALOR_ADICIONAL_RENOV", "NAO_CONSIDERA_DESCONTO", "LIBERADO_VALOR_ICMS_NFE1",
    "LIBERADO_VALOR_IPI_NFE1", "LIBERADO_VALOR_PIS_NFE1", "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_ISS1",
    "LIBERA_RETENCAO_PRINCIPAL", "LIBERA_RETENCAO_ADICIONAL", "BASE_DIFERENCIAL_ALIQUOTA", "LIBERA_BASE_DIF_ALIQUOTA",
    "ICMS_DIFERIDO", "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO", "LIBERA_VALOR_DESONERACAO1",
    "VALOR_ICMS_DESTACADO_NFE", "ALIQUOTA_ESTADO_ORIGEM", "VALOR_DIFERENCIAL_ALIQUOTA", "QBCMONORETEN",
    "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "PERCENTUAL_DESTINO",
    "PREV_POSSUI_CONTRIBUICAO"};

// One display mask and the fields that share it. The inner lists stay valid because the table is
// initialised directly at namespace scope, so the arrays behind them live as long as the table
// does.
struct TFormato {
  const char *formato;
  std::initializer_list<const char *> campos;
};
const TFormato Formatos[] = {
    {"###,###,##0.00",
     {"VALOR_TOTAL", "I.VALOR_TOTAL", "VALOR_IPI", "VALOR_MERCADORIA", "IPI", "PERCENTUAL_DESCONTO",
      "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_BASE_DEPRECIACAO_BEM",
      "VALOR_DEPRECIACAO_ACUMULADA", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_ICMS_NFE", "BASE_CALCULO_ICMS",
      "VALOR_FRETE", "VALOR_IPI_NFE", "BASE_CALCULO_IPI", "BASE_CALCULO_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE",
      "BASE_CALCULO_PIS", "BASE_CALCULO_ISS", "VALOR_ISS", "DESPESAS_ACESSORIAS", "DESPESAS_ADUANEIRAS", "IOF",
      "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO", "BASE_CALCULO_ICMS_ST_RETIDO", "DESCONTO_NOTA",
      "VALOR_ICMS_ST_RETIDO", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS", "BASE_DIFERENCIAL_ALIQUOTA",
      "DIFERENCIAL_ALIQUOTA", "VALOR_DESONERACAO", "VALOR_ICMS_DESTACADO_NFE", "VALOR_DIFERENCIAL_ALIQUOTA"}},
    {"###,###,##0.0000", {"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS", "ICMS", "ALIQUOTA_REDUCAO_ICMS_ST"}},
    {",0.0000", {"QUANTIDADE_UND", "ICMS_DIFERIDO", "ADREMICMSRETEN", "ADREMICMSRET", "PERCENTUAL_DESTINO"}},
    {"###,##0.0000000", {"VALOR_UNITARIO"}},
    {",0.0000000", {"VALOR_UNITARIO_ITEM"}},
    {"###,##0.000000", {"CUSTO_MEDIO"}},
    {",0.00",
     {"PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "TAXA_DEPRECIACAO_BEM", "VALOR_ORIGINAL_CIAP_BEM",
      "QBCMONORETEN", "VICMSMONORETEN", "QBCMONORET", "VICMSMONORET"}},
    {",0.000", {"VALOR_BASE_CIAP_BEM"}},
    {"#0.00",
     {"ALIQUOTA_ICMS_ST", "CREDITO_PRESUMIDO_PIS_COFINS", "ALIQUOTA_ICMS_INTERNO", "ALIQUOTA_ISS",
      "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "IMPRIME_OBS_ALIQUOTA_ICMS",
      "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPORT_VALOR_ADICIONAL_RENOV", "ALIQUOTA_DESONERACAO",
      "ALIQUOTA_ESTADO_ORIGEM"}},
    {"#0.0000", {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"}},
    {",0.00",
     {"PREV_BASE_CALCULO", "PREV_RETENCAO_PRINCIPAL", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS",
      "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL", "PREV_VALOR_PROCESSO_PRINCIPAL",
      "PREV_VALOR_PROCESSO_ADICIONAL", "PREV_TOTAL_PRINCIPAL", "PREV_TOTAL_ADICIONAL", "PREV_TOTAL_GERAL"}},
    {",0.00 %", {"PREV_ALIQUOTA", "PREV_ALIQUOTA_15_ANOS", "PREV_ALIQUOTA_20_ANOS", "PREV_ALIQUOTA_25_ANOS"}}};


}  // namespace

// Prepares everything the items tab needs and has to run before Q_Item_Entrada is first opened,
// because the masks are set in its AfterOpen. The query leaves out items whose material or
// warehouse code is not above zero. SELECIONADO always starts at 0, as ticks are not stored.
// ALIQUOTAESTADOORIGEM is derived when the item has no origin rate: an internal rate of 18 with a
// differential of 6 gives 12.
void TF_Nota_Entrada_Detalhe_Novo::CriaItens() {
  // the names had to be changed because of i.*
  // What the grid shows beside the item's own columns is worked out over the note's items read
  // narrow (D), and the items' whole rows are joined to it last: every join above a whole row
  // would copy its two hundred columns once more.
  Q_Item_Entrada->SQL()->SetText(
      "SELECT /*PRG #1754*/ IT.*, D.*\n"
      "FROM (SELECT I.SEQUENCIAL_ITEM_ENTRADA CHAVE_ITEM, 0 SELECIONADO,\n"
      "  NVL(I.LIBERADO_VALOR_ICMS_NFE, 0) LIBERADO_VALOR_ICMS_NFE1, NVL(I.LIBERADO_VALOR_IPI_NFE, 0) LIBERADO_VALOR_IPI_NFE1,\n"
      "  NVL(I.LIBERADO_VALOR_PIS_NFE, 0) LIBERADO_VALOR_PIS_NFE1, NVL(I.LIBERADO_VALOR_COFINS_NFE, 0) LIBERADO_VALOR_COFINS_NFE1,\n"
      "  NVL(I.LIBERADO_VALOR_ISS, 0) LIBERADO_VALOR_ISS1, NVL(I.LIBERA_VALOR_DESONERACAO, 0) LIBERA_VALOR_DESONERACAO1,\n"
      "  M.CODIGO_MATERIAL \"MATERIAL.CODIGO_MATERIAL\", A.CODIGO_ALMOXARIFADO \"A.CODIGO_ALMOXARIFADO\",\n"
      "  M.CODIGO_UNIDADE_MEDIDA \"UM.CODIGO_UNIDADE_MEDIDA\", I.VALOR_TOTAL \"I.VALOR_TOTAL\",\n"
      // a return of an occurrence report names the product as exported, else as invoiced
      "  COALESCE(BO.DESCRICAO_EXPORTACAO, PR.DESCRICAO_FATURAMENTO, M.DESCRICAO) NOME_MATERIAL,\n"
      "  M.CODIGO_UNIDADE_MEDIDA UNIDADE_ESTOQUE, M.UTILIZA_LOTE_VALIDADE,\n"
      "  M.ID_CLASSIFICACAO_FISCAL, M.CODIGO_PRODUTO_ANP, A.NOME NOME_ALMOXARIFADO,\n"
      "  CF.CODIGO_NCM, UE.DESCRICAO DESC_UNIDADE_ENTRADA,\n"
      "  NVL(PR.INDICE_MISTURA, 0) INDICE_MISTURA, BO.DESC_BOLETIM,\n"
      "  I.ID_ENTIDADE_EXPORTADOR ID_FORNECEDOR_EXPORTADOR, I.IMPORT_ID_ENTIDADE_INTER ID_ENTIDADE_INTERMEDIADOR,\n"
      // the note's first cost-distribution row, read once for every item
      "  (SELECT C.CODIGO_CONTA_CONTABIL FROM KOVRA_MAT.NOTA_ENTRADA_CUSTO C\n"
      "    WHERE C.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
      "    ORDER BY C.ID_NOTA_ENTRADA_CUSTO FETCH FIRST 1 ROWS ONLY) CODIGO_CONTA_CONTABIL,\n"
      "  NVL(VI.VALOR_ICMS_ISENTAS, 0) VALOR_ICMS_ISENTAS, NVL(VI.VALOR_ICMS_OUTRAS, 0) VALOR_ICMS_OUTRAS,\n"
      "  NVL(VI.VALOR_IPI_ISENTAS, 0) VALOR_IPI_ISENTAS, NVL(VI.VALOR_IPI_OUTRAS, 0) VALOR_IPI_OUTRAS,\n"
      "  NVL(VP.VALOR_PIS_MI, 0) VALOR_PIS_MI, NVL(VP.VALOR_PIS_NT, 0) VALOR_PIS_NT, NVL(VP.VALOR_PIS_EX, 0) VALOR_PIS_EX,\n"
      "  NVL(VP.VALOR_COFINS_MI, 0) VALOR_COFINS_MI, NVL(VP.VALOR_COFINS_NT, 0) VALOR_COFINS_NT,\n"
      "  NVL(VP.VALOR_COFINS_EX, 0) VALOR_COFINS_EX, NVL(VP.BASE_PIS_MI, 0) BASE_PIS_MI, NVL(VP.BASE_PIS_NT, 0) BASE_PIS_NT,\n"
      "  NVL(VP.BASE_PIS_EX, 0) BASE_PIS_EX, NVL(VP.BASE_COFINS_MI, 0) BASE_COFINS_MI, NVL(VP.BASE_COFINS_NT, 0) BASE_COFINS_NT,\n"
      "  NVL(VP.BASE_COFINS_EX, 0) BASE_COFINS_EX, NVL(VP.BASE_CREDITO_PIS, 0) BASE_CREDITO_PIS,\n"
      "  NVL(VP.VALOR_CREDITO_PIS, 0) VALOR_CREDITO_PIS, NVL(VP.BASE_CREDITO_COFINS, 0) BASE_CREDITO_COFINS,\n"
      "  NVL(VP.VALOR_CREDITO_COFINS, 0) VALOR_CREDITO_COFINS,\n"
      "  CM.CUSTO_MEDIO,\n"
      "  MF.CODIGO_MATERIAL_FORNECEDOR,\n"
      "  N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, N.DESCONTOS DESCONTOS_NOTA, N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA,\n"
      "  N.FRETE FRETE_NOTA, N.CODIGO_EMPRESA, N.CODIGO_FORNECEDOR,\n"
      "  SUBSTR(LTRIM(TO_CHAR(M.CODIGO_MATERIAL, '000009')) || ' - ' || M.DESCRICAO, 1, 200) MATERIAL,\n"
      "  SUBSTR(LTRIM(TO_CHAR(A.CODIGO_ALMOXARIFADO, '0009')) || ' - ' || A.NOME, 1, 50) ALMOXARIFADO,\n"
      "  ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA, ST.CODIGO_TIPO_TRIBUTACAO, SI.DESCRICAO DESCRICAO_SITUACAO_IPI,\n"
      "  NO.NOME DESCRICAO_NATUREZA_OPERACAO, BC.DESCRICAO DESCRICAO_BASE_CREDITO, TC.DESCRICAO DESCRICAO_TIPO_CREDITO,\n"
      "  SP.DESCRICAO DESCRICAO_SITUACAO_PIS_COFINS, AG.DESCRICAO DESC_AGREGADO,\n"
      "  NVL(SP.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS, NVL(SP.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS,\n"
      "  NVL(SP.DEDUZ_ICMS_BASE_COFINS, 0) DEDUZ_ICMS_BASE_COFINS, NVL(SP.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,\n"
      "  NVL(SP.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS,\n"
      // what few items carry (an asset's, an import's, a remittance's) is looked up only for
      // an item that carries it: a join would cost every item a step
      "  CASE WHEN I.ID_CATEGORIA_BEM IS NOT NULL THEN\n"
      "    (SELECT C.DESCRICAO FROM KOVRA_FIS.CATEGORIA C WHERE C.ID_CATEGORIA = I.ID_CATEGORIA_BEM) END DESC_CATEGORIA,\n"
      "  CASE WHEN I.ID_MARCA_BEM IS NOT NULL THEN\n"
      "    (SELECT MB.DESCRICAO FROM KOVRA_FIS.MARCA_BEM MB WHERE MB.ID_MARCA_BEM = I.ID_MARCA_BEM) END DESC_MARCA_BEM,\n"
      "  CASE WHEN I.ID_MODELO_BEM IS NOT NULL THEN\n"
      "    (SELECT MO.DESCRICAO FROM KOVRA_FIS.MODELO_BEM MO WHERE MO.ID_MODELO_BEM = I.ID_MODELO_BEM) END DESC_MODELO_BEM,\n"
      "  CASE WHEN I.CODIGO_OBJETO_CUSTO_BEM IS NOT NULL THEN\n"
      "    (SELECT OC.DESCRICAO FROM KOVRA_GER.OBJETO_CUSTO OC WHERE OC.CODIGO_OBJETO_CUSTO = I.CODIGO_OBJETO_CUSTO_BEM) END\n"
      "    DESC_OBJETO_CUSTO,\n"
      "  CASE WHEN I.ID_LOCAL_BEM IS NOT NULL THEN\n"
      "    (SELECT LB.DESCRICAO FROM KOVRA_FIS.LOCAL LB WHERE LB.ID_LOCAL = I.ID_LOCAL_BEM) END DESC_LOCAL,\n"
      "  CASE WHEN I.IMPRIME_OBS_CST_ICMS_NOTA IS NOT NULL THEN\n"
      "    (SELECT SO.DESCRICAO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA SO\n"
      "      WHERE SO.CODIGO_SITUACAO_TRIBUTARIA = I.IMPRIME_OBS_CST_ICMS_NOTA) END DESC_CST_OBS_ICMS,\n"
      "  NVL(PR.POSSUI_COMPOSICAO, 0) POSSUI_COMPOSICAO,\n"
      "  CASE WHEN I.SEQUENCIAL_NOTA_SAIDA IS NOT NULL THEN\n"
      "    (SELECT S.NOTA_SAIDA FROM KOVRA_MAT.NOTA_SAIDA S WHERE S.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA) END\n"
      "    NOTA_REMESSA,\n"
      "  CASE WHEN I.DIFERENCIAL_ALIQUOTA > 0 AND I.ALIQUOTA_ESTADO_ORIGEM IS NULL AND I.ALIQUOTA_ICMS_INTERNO > 0\n"
      "       THEN I.ALIQUOTA_ICMS_INTERNO - I.DIFERENCIAL_ALIQUOTA END ALIQUOTAESTADOORIGEM,\n"
      "  TI.DESCRICAO DESCRICAO_TIPO_IMPOSTO, NVL(TI.PERMITIR_ALIQUOTAS_DIVERSAS, 0) PERMITIR_ALIQUOTAS_DIVERSAS,\n"
      "  CASE WHEN I.CODIGO_TIPO_SERVICO IS NOT NULL THEN\n"
      "    (SELECT RS.DESCRICAO FROM KOVRA_FIS.V_REINF_CLASSIFICACAO_SERVICOS RS WHERE RS.CODIGO = I.CODIGO_TIPO_SERVICO) END\n"
      "    DESCRICAO_TIPO_SERVICO,\n"
      "  NVL(IP.PRINCIPAL, 0) PREV_VALOR_PROCESSO_PRINCIPAL,\n"
      "  NVL(IP.ADICIONAL, 0) PREV_VALOR_PROCESSO_ADICIONAL,\n"
      "  0 PREV_TOTAL_PRINCIPAL, 0 PREV_TOTAL_ADICIONAL, 0 PREV_TOTAL_GERAL,\n"
      "  CASE WHEN I.UF_DESEMBARACO IS NOT NULL THEN\n"
      "    (SELECT E.NOME FROM KOVRA_MAT.ESTADO E WHERE E.UF = I.UF_DESEMBARACO) END UF_DESEMBARACO_DESCRICAO,\n"
      // an exporter's supplier: the lowest code of its entity's
      "  CASE WHEN I.ID_ENTIDADE_EXPORTADOR IS NOT NULL THEN\n"
      "    (SELECT MIN(F.CODIGO_FORNECEDOR) FROM KOVRA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = I.ID_ENTIDADE_EXPORTADOR) END\n"
      "    CODIGO_FORNECEDOR_EXPORTADOR,\n"
      "  CASE WHEN I.ID_ENTIDADE_EXPORTADOR IS NOT NULL THEN\n"
      "    (SELECT F.RAZAO_SOCIAL FROM KOVRA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = (SELECT MIN(X.CODIGO_FORNECEDOR)\n"
      "      FROM KOVRA_MAT.FORNECEDOR X WHERE X.ID_ENTIDADE = I.ID_ENTIDADE_EXPORTADOR)) END RAZAO_FORNECEDOR_EXPORTADOR,\n"
      "  CASE WHEN I.IMPORT_ID_ENTIDADE_INTER IS NOT NULL THEN\n"
      "    (SELECT EI.NOME FROM KOVRA_VEN.ENTIDADE EI WHERE EI.ID_ENTIDADE = I.IMPORT_ID_ENTIDADE_INTER) END NOME_INTERMEDIADOR\n"
      "FROM KOVRA_MAT.ITEM_ENTRADA I\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
      "  JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      "  JOIN KOVRA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO\n"
      "  LEFT JOIN KOVRA_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
      "  LEFT JOIN KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI AND SI.OPERACAO = 'E'\n"
      "  LEFT JOIN KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP ON SP.CODIGO_SITUACAO_PIS_COFINS = I.SITUACAO_TRIBUTARIA_PIS\n"
      "  LEFT JOIN KOVRA_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO\n"
      "  LEFT JOIN KOVRA_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_CREDITO = I.CODIGO_BASE_CREDITO\n"
      "  LEFT JOIN KOVRA_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_CREDITO = I.CODIGO_TIPO_CREDITO\n"
      "  LEFT JOIN KOVRA_FIS.BEM AG ON AG.ID_BEM = I.ID_AGREGADO\n"
      "  LEFT JOIN KOVRA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO\n"
      "  LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
      "  LEFT JOIN KOVRA_MAT.UNIDADE_MEDIDA UE ON UE.CODIGO_UNIDADE_MEDIDA = I.UNIDADE_ENTRADA\n"
      // the books' figures, read by the item's key (the planner takes the key into the views)
      "  LEFT JOIN KOVRA_FIS.V_NOTA_ENTRADA_ICMS VI ON VI.ID_ITEM_NOTA = I.SEQUENCIAL_ITEM_ENTRADA\n"
      "  LEFT JOIN KOVRA_FIS.V_NOTA_ENTRADA_PIS_COFINS VP ON VP.ID_ITEM_NOTA = I.SEQUENCIAL_ITEM_ENTRADA\n"
      // the products of the note's materials: invoicing name, blend index, and whether one of
      // them is made of others
      "  LEFT JOIN (SELECT P.CODIGO_MATERIAL, MAX(P.DESCRICAO_FATURAMENTO) DESCRICAO_FATURAMENTO,\n"
      "                    MAX(P.INDICE_MISTURA) INDICE_MISTURA,\n"
      "                    MAX(CASE WHEN EXISTS (SELECT 1 FROM KOVRA_VEN.COMPOSICAO C\n"
      "                                          WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) THEN 1 ELSE 0 END)\n"
      "                      POSSUI_COMPOSICAO\n"
      "             FROM KOVRA_VEN.PRODUTO P\n"
      "             WHERE P.CODIGO_MATERIAL IN (SELECT X.CODIGO_MATERIAL FROM KOVRA_MAT.ITEM_ENTRADA X\n"
      "                                          WHERE X.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada)\n"
      "             GROUP BY P.CODIGO_MATERIAL) PR ON PR.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      // the occurrence reports the note returns: the order and kind, and the export name of
      // a product the order shipped in its containers
      "  LEFT JOIN (SELECT P.CODIGO_MATERIAL,\n"
      "                    MAX('Pedido: ' || B.SEQUENCIAL_PEDIDO || ' - ' ||\n"
      "                        CASE B.OPERACAO WHEN 'I' THEN 'Integral' ELSE 'Parcial' END) DESC_BOLETIM,\n"
      "                    MAX(CASE WHEN EXISTS (SELECT 1 FROM KOVRA_VEN.CONTAINER C\n"
      "                                            JOIN KOVRA_VEN.CONTAINER_PRODUTO CP\n"
      "                                              ON CP.SEQUENCIAL_CONTAINER = C.SEQUENCIAL_CONTAINER\n"
      "                                          WHERE C.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
      "                                            AND CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)\n"
      "                             THEN P.DESCRICAO_EXPORTACAO END) DESCRICAO_EXPORTACAO\n"
      "             FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "               JOIN KOVRA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
      "               JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO\n"
      "             WHERE B.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
      "             GROUP BY P.CODIGO_MATERIAL) BO ON BO.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      // the average cost is the material's: asked once a material, not once an item
      "  LEFT JOIN (SELECT X.CODIGO_MATERIAL, KOVRA_MAT.CUSTO_MEDIO(X.CODIGO_MATERIAL, SYSDATE, XN.CODIGO_EMPRESA) CUSTO_MEDIO\n"
      "             FROM KOVRA_MAT.ITEM_ENTRADA X\n"
      "               JOIN KOVRA_MAT.NOTA_ENTRADA XN ON XN.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA\n"
      "             WHERE X.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
      "             GROUP BY X.CODIGO_MATERIAL, XN.CODIGO_EMPRESA) CM ON CM.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      // the supplier's code of each material, the note's supplier's highest
      "  LEFT JOIN (SELECT MF.CODIGO_MATERIAL, MAX(MF.CODIGO_MATERIAL_FORNECEDOR) CODIGO_MATERIAL_FORNECEDOR\n"
      "             FROM KOVRA_MAT.MATERIAL_FORNECEDOR MF\n"
      "             WHERE MF.CODIGO_FORNECEDOR = (SELECT XN.CODIGO_FORNECEDOR FROM KOVRA_MAT.NOTA_ENTRADA XN\n"
      "                                            WHERE XN.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada)\n"
      "             GROUP BY MF.CODIGO_MATERIAL) MF ON MF.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      // the items' social-security processes, principal and additional
      "  LEFT JOIN (SELECT IP.SEQUENCIAL_ITEM_ENTRADA, SUM(CASE WHEN IP.TIPO = 'P' THEN IP.VALOR END) PRINCIPAL,\n"
      "                    SUM(CASE WHEN IP.TIPO = 'A' THEN IP.VALOR END) ADICIONAL\n"
      "             FROM KOVRA_MAT.ITEM_ENTRADA_PROCESSO IP JOIN KOVRA_MAT.ITEM_ENTRADA X\n"
      "               ON X.SEQUENCIAL_ITEM_ENTRADA = IP.SEQUENCIAL_ITEM_ENTRADA\n"
      "             WHERE X.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
      "             GROUP BY IP.SEQUENCIAL_ITEM_ENTRADA) IP ON IP.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA\n"
      "WHERE I.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND I.CODIGO_ALMOXARIFADO > 0 AND I.CODIGO_MATERIAL > 0\n"
      "  AND I.SEQUENCIAL_NOTA_ENTRADA > 0\n"
      "OFFSET 0 ROWS) D\n"
      "  JOIN KOVRA_MAT.ITEM_ENTRADA IT ON IT.SEQUENCIAL_ITEM_ENTRADA = D.CHAVE_ITEM\n"
      "WHERE IT.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
      "ORDER BY IT.SEQUENCIAL_ITEM_ENTRADA");
  // Built once and used in both statements below, so they write the same shared columns.
  const TGravacao g = Gravacao();
  // OPERACAO_ST_DIEF is written only by the update; the insert does not name it. The row is found
  // by the key it had when it was read.
  Upd_Item_Entrada->ModifySQL()->SetText("UPDATE /*PRG #1754*/ KOVRA_MAT.ITEM_ENTRADA SET\n" + g.set +
                                         ",\n  OPERACAO_ST_DIEF = :OPERACAO_ST_DIEF\n"
                                         "WHERE SEQUENCIAL_ITEM_ENTRADA = :OLD_SEQUENCIAL_ITEM_ENTRADA");
  // The four fixed columns come first in both halves, followed by colunas and valores, so the
  // positions must stay aligned. SITUACAO_TRIBUTARIA_ICMS is filled from the field
  // CODIGO_SITUACAO_TRIBUTARIA.
  Upd_Item_Entrada->InsertSQL()->SetText("INSERT /*PRG #1754*/ INTO KOVRA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, "
                                         "SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_MATERIAL, SITUACAO_TRIBUTARIA_ICMS, " +
                                         g.colunas +
                                         ")\nVALUES (:SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, "
                                         ":SEQUENCIAL_MATERIAL, :CODIGO_SITUACAO_TRIBUTARIA, " +
                                         g.valores + ")");
  Upd_Item_Entrada->DeleteSQL()->SetText(
      "DELETE /*PRG #1754*/ FROM KOVRA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :OLD_SEQUENCIAL_ITEM_ENTRADA");
  Q_Item_Entrada->AfterOpen = [this](TDataSet *d) {
    Q_ItensOrdemCompra->Close();  // the order items are read again under the rows now read
    // FindField returns null for a name the query does not have, so the mask table may list fields
    // that are absent from the result without causing an error here.
    for (const TFormato &f : Formatos)
      for (const char *campo : f.campos)
        if (TField *c = d->FindField(campo)) c->SetDisplayFormat(f.formato);
    // The mask belongs to the field, not to a row: the row that is current after opening decides
    // it for the whole column. On an empty result the flag reads as 0 and whole boxes are shown.
    if (TField *c = d->FindField("QUANTIDADE_CAIXA"))
      c->SetDisplayFormat(d->FieldByName("POSSUI_COMPOSICAO")->AsInteger() != 0 ? ",0.00" : ",0");
  };
  // The handlers are attached before any row is read. A change passes BeforeEdit or AfterInsert,
  // then BeforePost, then AfterPost, where it is written through; a deletion passes BeforeDelete,
  // then AfterDelete.
  Q_Item_Entrada->AfterInsert = [this](TDataSet *d) { Q_Item_EntradaAfterInsert(d); };
  Q_Item_Entrada->BeforeEdit = [this](TDataSet *d) { Q_Item_EntradaBeforeEdit(d); };
  Q_Item_Entrada->BeforePost = [this](TDataSet *d) { Q_Item_EntradaBeforePost(d); };
  Q_Item_Entrada->AfterPost = [this](TDataSet *d) { Q_Item_EntradaAfterPost(d); };
  Q_Item_Entrada->BeforeDelete = [this](TDataSet *d) { Q_Item_EntradaBeforeDelete(d); };
  Q_Item_Entrada->AfterDelete = [this](TDataSet *d) { Q_Item_EntradaAfterDelete(d); };
  // Copies the supplier's material code of the current row into an edit of the item screen. It is
  // skipped while rows are being ticked, and also until the screen exists, since it is created
  // only at the end of this method.
  Q_Item_Entrada->AfterScroll = [this](TDataSet *) {
    if (vSelecao || !F_Nota_Entrada_Detalhe_Item_Novo || !F_Nota_Entrada_Detalhe_Item_Novo->Edit1) return;
    F_Nota_Entrada_Detalhe_Item_Novo->Edit1->SetText(Q_Item_Entrada->FieldByName("CODIGO_MATERIAL_FORNECEDOR")->AsString());
  };
  // Returns a row when labels have been printed for a lot of the item. Q_Item_EntradaBeforeDelete
  // uses it to decide whether to ask.
  Q_VerificaLoteValidade->SQL()->SetText("SELECT 1 FROM KOVRA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = "
                                         ":SEQUENCIAL_ITEM_ENTRADA AND ETIQUETA_IMPRESSA = 1");
  // Returns a row when an occurrence report tied to the note covers a product whose order line has
  // MODO_EMBARQUE 'L'. The order line must match both the report's order and its product.
  Q_ItemPedidoBO->SQL()->SetText(
      "SELECT 1 FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "  JOIN KOVRA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
      "  JOIN KOVRA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO AND IP.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO\n"
      "WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND IP.MODO_EMBARQUE = 'L'");

  // the banded grid with the purchase-order items of each material beneath
  auto *grade = CreateControl<TcxGrid>(this, TabSheetItens, "grdItensEntrada");
  grade->SetBounds(4, 34, 1010, 150);
  auto *view = CreateControl<TcxGridDBBandedTableView>(this, grade, "view_ItensEntrada");
  view->SetDataSource(DS_Item_Entrada);
  view->SetGroupByBox(false);
  grade->Levels()->Add()->SetGridView(view);
  // The order of this list gives the band numbers used in the column table: 0 is Produto, 1 the
  // band without caption, 2 ICMS, up to 7 for COFINS. Inserting a band in the middle shifts the
  // columns of those after it unless their numbers change too.
  for (const char *b : {"Produto", "", "ICMS", "ST", "IPI", "DIFAL", "PIS/PASEP", "COFINS"}) view->Bands()->Add(b);
  // Keeps the tick and the product's identification in sight while the tax bands scroll sideways.
  view->Bands()->Items(0)->SetFixedKind(fkLeft);
  // amounts and rates show their own masks; the others the field's format
  enum TMascara { mNenhuma, mValor, mTaxa };
  // Anything other than mValor gets the rate mask, so callers test for mNenhuma first. The part
  // after the semicolon is for negative numbers: an amount of -1234.5 shows as -1,234.50, with the
  // separators of the locale.
  const auto Mascara = [](TMascara m) { return QString(m == mValor ? ",0.00;-,0.00" : ",0.0000;-0.0000"); };
  // Describes one grid column and serves both grids. The purchase-order table gives banda as -1,
  // and its loop does not read it because that view has no bands.
  struct TColuna {
    const char *campo, *titulo;
    int banda, largura;
    TMascara mascara;
  };
  // The sequence of the entries is also the sequence on screen within a band. Captions such as
  // "Base Cálculo" repeat across bands, so a column is looked up by its field name, not by its
  // title.
  static const TColuna colunas[] = {
      {"SELECIONADO", "", 0, 24, mNenhuma}, {"CODIGO_MATERIAL", "Código", 0, 60, mNenhuma},
      {"CODIGO_MATERIAL_FORNECEDOR", "Cód. Fabricante", 0, 90, mNenhuma}, {"NOME_MATERIAL", "Nome", 0, 200, mNenhuma},
      {"CODIGO_ALMOXARIFADO", "Almox.", 1, 50, mNenhuma}, {"NOTA_REMESSA", "Nota Remessa", 1, 80, mNenhuma},
      {"QUANTIDADE_CONVERSAO", "Quantidade", 1, 80, mNenhuma}, {"UNIDADE_ENTRADA", "Und", 1, 40, mNenhuma},
      {"VALOR_UNITARIO_ITEM", "Unitário", 1, 90, mNenhuma}, {"VALOR_TOTAL", "Valor Total", 1, 90, mValor},
      {"PERCENTUAL_DESCONTO", "% Desconto", 1, 70, mTaxa}, {"VALOR_DESCONTO", "Desconto", 1, 70, mValor},
      {"PERCENTUAL_ACRESCIMO", "% Acréscimo", 1, 70, mTaxa}, {"VALOR_ACRESCIMO", "Acréscimo", 1, 70, mValor},
      {"VALOR_UNITARIO", "Custo Médio", 1, 90, mNenhuma}, {"CODIGO_NATUREZA_OPERACAO", "CFOP", 1, 50, mNenhuma},
      {"CODIGO_CONTA_CONTABIL", "Conta Contábil", 1, 90, mNenhuma},
      {"CODIGO_SITUACAO_TRIBUTARIA", "CST", 2, 40, mNenhuma}, {"BASE_CALCULO_ICMS", "Base Cálculo", 2, 80, mValor},
      {"ICMS", "Alíquota", 2, 60, mTaxa}, {"REDUCAO_ICMS", "Redução", 2, 60, mTaxa},
      {"VALOR_ICMS_NFE", "Valor Imposto", 2, 80, mValor}, {"VALOR_ICMS_ISENTAS", "Isentas", 2, 80, mValor},
      {"VALOR_ICMS_OUTRAS", "Outras", 2, 80, mValor},
      {"BASE_CALCULO_ICMS_ST", "Base Cálculo", 3, 80, mValor}, {"ALIQUOTA_ICMS_ST", "Alíquota Interna", 3, 70, mTaxa},
      {"ALIQUOTA_REDUCAO_ICMS_ST", "Redução", 3, 60, mTaxa}, {"VALOR_ICMS_ST", "Valor Imposto", 3, 80, mValor},
      {"SITUACAO_TRIBUTARIA_IPI", "CST", 4, 40, mNenhuma}, {"BASE_CALCULO_IPI", "Base Cálculo", 4, 80, mValor},
      {"IPI", "Alíquota", 4, 60, mTaxa}, {"VALOR_IPI_NFE", "Valor Imposto", 4, 80, mValor},
      {"VALOR_IPI_ISENTAS", "Isentas", 4, 80, mValor}, {"VALOR_IPI_OUTRAS", "Outras", 4, 80, mValor},
      {"BASE_DIFERENCIAL_ALIQUOTA", "Base Cálculo", 5, 80, mValor},
      {"ALIQUOTA_ICMS_INTERNO", "Alíquota Interna", 5, 70, mTaxa},
      {"DIFAL_ALIQUOTA_REDUCAO_DESTINO", "Redução", 5, 60, mTaxa}, {"DIFERENCIAL_ALIQUOTA", "Alíquota ICMS", 5, 70, mTaxa},
      {"DIFAL_VALOR_ICMS_INICIO", "Valor Remetente", 5, 80, mValor},
      {"VALOR_DIFERENCIAL_ALIQUOTA", "Valor Destinatário", 5, 80, mValor},
      {"DIFAL_VALOR_COMBATE_POBREZA", "Fundo Combate Pobreza", 5, 90, mValor},
      {"SITUACAO_TRIBUTARIA_PIS", "CST", 6, 40, mNenhuma}, {"BASE_CALCULO_PIS", "Base Cálculo", 6, 80, mValor},
      {"ALIQUOTA_PERCENTUAL_PIS", "Alíquota", 6, 60, mTaxa}, {"VALOR_PIS_MI", "MI", 6, 60, mValor},
      {"VALOR_PIS_NT", "NT", 6, 60, mValor}, {"VALOR_PIS_EX", "EX", 6, 60, mValor},
      {"BASE_CREDITO_PIS", "Base Crédito", 6, 80, mValor}, {"VALOR_CREDITO_PIS", "Valor Crédito", 6, 80, mValor},
      {"SITUACAO_TRIBUTARIA_COFINS", "CST", 7, 40, mNenhuma}, {"BASE_CALCULO_COFINS", "Base Cálculo", 7, 80, mValor},
      {"ALIQUOTA_PERCENTUAL_COFINS", "Alíquota", 7, 60, mTaxa}, {"VALOR_COFINS_MI", "MI", 7, 60, mValor},
      {"VALOR_COFINS_NT", "NT", 7, 60, mValor}, {"VALOR_COFINS_EX", "EX", 7, 60, mValor},
      {"BASE_CREDITO_COFINS", "Base Crédito", 7, 80, mValor}, {"VALOR_CREDITO_COFINS", "Valor Crédito", 7, 80, mValor}};
  // Keeps growing through the whole list instead of restarting in each band, so a column is placed
  // after the ones listed before it.
  int posicao = 0;
  // Holds back the redrawing until EndUpdate, so the view is laid out once and not for each of the
  // columns created in the loop.
  view->BeginUpdate();
  for (const TColuna &c : colunas) {
    // The component name is the prefix plus the field name, so a field can appear only once in the
    // table if names are to stay unique.
    TcxGridDBColumn *coluna =
        view->CreateColumn(QString("view_ItensEntrada") + c.campo, c.campo, c.titulo, c.largura);
    coluna->SetBandIndex(c.banda, posicao++);
    if (c.mascara != mNenhuma) coluna->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(Mascara(c.mascara));
  }
  view->EndUpdate();
  // Runs after all columns exist. The tick is the one column open to input in the grid; the other
  // values are changed through the item screen.
  for (int i = 0; i < view->ColumnCount(); ++i) view->Columns(i)->SetReadOnly(view->Columns(i)->FieldName() != "SELECIONADO");
  TColumn *selecao = view->ColumnByFieldName("SELECIONADO");
  // The values match the query's constant 0 and the 1 that marcaItens and b_exclui_itemClick work
  // with.
  selecao->SetCheckBox("1", "0");
  // a tick posts at once and skips every check
  selecao->Properties()->OnEditValueChanged = [this](TComponent *) {
    // The flag has to be raised here, after the row has gone into edit, because
    // Q_Item_EntradaBeforeEdit lowers it. Raised any earlier, it would be lost and the tick would
    // be treated as a real change to the item.
    vSelecao = true;
    if (Q_Item_Entrada->State() == dsEdit) Q_Item_Entrada->Post();
  };
  // Lets the other methods reach the items grid; ContaItensSelecionados reads the ticks through
  // it.
  dbgItens = view;

  // The purchase-order level: the order items of the row's material, read when it opens under
  // the current row; before the row changes every open level closes and its rows go, so the
  // next one reads the orders as they then stand.
  DS_ItensOrdemCompra = CriaFonteLeitura(this, "DS_ItensOrdemCompra", Q_ItensOrdemCompra);
  view_ItensOrdemCompra = CreateControl<TcxGridDBTableView>(this, grade, "view_ItensOrdemCompra");
  view_ItensOrdemCompra->SetDataSource(DS_ItensOrdemCompra);
  view_ItensOrdemCompra->SetReadOnly(true);
  // Material code links the two levels: an expanded item shows the order rows that carry the same
  // CODIGO_MATERIAL.
  view_ItensOrdemCompra->DataController()->SetMasterKeyFieldNames("CODIGO_MATERIAL");
  view_ItensOrdemCompra->DataController()->SetDetailKeyFieldNames("CODIGO_MATERIAL");
  // Added beneath the first level instead of beside it, which makes it a detail that opens under
  // an item row.
  lvlItensOrdemCompra = grade->Levels()->Items(0)->Add();
  lvlItensOrdemCompra->SetGridView(view_ItensOrdemCompra);
  static const TColuna ordens[] = {
      {"ANO_NUMERO_ORDEM_COMPRA", "Ordem Compra", -1, 100, mNenhuma},
      {"CODIGO_DESCRICAO_MATERIAL", "Material", -1, 220, mNenhuma},
      {"CODIGO_UNIDADE_MEDIDA", "Und", -1, 40, mNenhuma}, {"QUANTIDADE", "Quantidade", -1, 80, mTaxa},
      {"QUANTIDADE_RECEBIDA", "Qtde. Recebida", -1, 100, mTaxa}, {"QUANTIDADE_SALDO", "Saldo", -1, 80, mTaxa},
      {"VALOR_UNITARIO", "Unitário", -1, 80, mValor}, {"FRETE", "Frete", -1, 70, mValor},
      {"VALOR_IMPOSTOS", "Impostos", -1, 70, mValor}, {"DESCONTO_VALOR", "Desconto", -1, 70, mValor},
      {"ACRESCIMO_VALOR", "Acréscimo", -1, 70, mValor}, {"VALOR_TOTAL", "Valor Total", -1, 90, mValor}};
  for (const TColuna &c : ordens) {
    TcxGridDBColumn *coluna =
        view_ItensOrdemCompra->CreateColumn(QString("view_ItensOrdemCompra") + c.campo, c.campo, c.titulo, c.largura);
    if (c.mascara != mNenhuma) coluna->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(Mascara(c.mascara));
  }
  // The parameters are taken at the moment of opening from the note and the current item, so
  // whoever opens the query need not set them. Without an open items dataset the material is 0.
  Q_ItensOrdemCompra->BeforeOpen = [this](TDataSet *) {
    Q_ItensOrdemCompra->ParamByName("sequencial_nota_entrada")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    Q_ItensOrdemCompra->ParamByName("codigo_material")
        ->SetAsFloat(Q_Item_Entrada->Active() ? Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->AsFloat() : 0);
  };
  // One dataset feeds the detail of all item rows and holds a single material at a time, so a
  // level left open under the previous row would show the wrong orders. The levels are therefore
  // collapsed first and the dataset closed after them, while the old row is still current.
  Q_Item_Entrada->BeforeScroll = [this, view](TDataSet *) {
    if (!Q_ItensOrdemCompra->Active()) return;  // no level was opened
    TcxGridDataController *linhas = view->DataController();
    for (int r = 0; r < linhas->RecordCount(); ++r)
      if (linhas->GetDetailExpanding(r)) linhas->ChangeDetailExpanding(r, false);
    Q_ItensOrdemCompra->Close();
  };

  btnAddItem->OnClick = [this](TComponent *s) { b_add_itemClick(s); };
  btnAltItem->OnClick = [this](TComponent *s) { b_modifica_itemClick(s); };
  btnDelItem->OnClick = [this](TComponent *s) { b_exclui_itemClick(s); };
  // A double click takes the same path as the modify button, including its test of whether the
  // button is enabled.
  view->OnDblClick = [this](TComponent *s) { b_modifica_itemClick(s); };
  // a separator, then "Seleciona", which does nothing
  MenuDaGrade(view, "PopupMenu4", {{"Adiciona", btnAddItem}, {"Modifica", btnAltItem}, {"Exclui", btnDelItem}, {"-", nullptr},
                                   {"Seleciona", nullptr}});
  // Kept in a member so that the form's other methods can reach the menu built for the grid.
  PopupMenu4 = view->PopupMenu();

  // search and ticks
  grpPesquisa = CreateControl<TGroupBox>(this, TabSheetItens, "grpPesquisa");
  grpPesquisa->SetCaption(" Pesquisa ");
  grpPesquisa->SetBounds(1020, 34, 140, 110);
  cbCampoPesq = CreateControl<TComboBox>(this, grpPesquisa, "cbCampoPesq");
  cbCampoPesq->SetBounds(8, 20, 124, 23);
  // The position in the list is what edtPesqChange tests: 0 searches by code, 1 by description.
  // Changing the order of these two lines would swap the searches.
  cbCampoPesq->Items()->Add("Código");
  cbCampoPesq->Items()->Add("Descrição");
  cbCampoPesq->OnKeyPress = [](TComponent *, QChar &k) { k = QChar(); };  // only the list chooses
  cbCampoPesq->OnChange = [this](TComponent *s) { cbCampoPesqClick(s); };
  edtPesq = CreateControl<TEdit>(this, grpPesquisa, "edtPesq");
  edtPesq->SetBounds(8, 50, 124, 23);
  // Searches at every change of the text, so the current row moves while the user is typing.
  edtPesq->OnChange = [this](TComponent *s) { edtPesqChange(s); };
  b_MarcarTodos = CreateControl<TButton>(this, TabSheetItens, "b_MarcarTodos");
  b_MarcarTodos->SetCaption("Selecionar Todos");
  b_MarcarTodos->SetBounds(4, 188, 120, 24);
  b_MarcarTodos->OnClick = [this](TComponent *s) { b_MarcarTodosClick(s); };
  b_DesmarcarTodos = CreateControl<TButton>(this, TabSheetItens, "b_DesmarcarTodos");
  b_DesmarcarTodos->SetCaption("Desmarcar Todos");
  b_DesmarcarTodos->SetBounds(128, 188, 120, 24);
  b_DesmarcarTodos->OnClick = [this](TComponent *s) { b_DesmarcarTodosClick(s); };

  // the edits the tax-code checks lock and zero, bound to the current item
  auto edit = [this](const char *nome, const char *campo) {
    // The edit is owned by the form and stays hidden. Being bound to DS_Item_Entrada, it follows
    // the current item and can change the item's field through the control.
    auto *e = CreateControl<TDBEdit>(this, TabSheetItens, nome);
    e->SetDataSource(DS_Item_Entrada);
    e->SetDataField(campo);
    e->SetVisible(false);
    return e;
  };
  edtItemICMS = edit("edtItemICMS", "ICMS");
  edtItemValorICMS = edit("edtItemValorICMS", "VALOR_ICMS_NFE");
  edtItemIPI = edit("edtItemIPI", "IPI");
  edtItemValorIPI = edit("edtItemValorIPI", "VALOR_IPI_NFE");
  edtItemAliquotaPis = edit("edtItemAliquotaPis", "ALIQUOTA_PERCENTUAL_PIS");
  edtItemValorPis = edit("edtItemValorPis", "VALOR_PIS_NFE");
  edtItemAliquotaCofins = edit("edtItemAliquotaCofins", "ALIQUOTA_PERCENTUAL_COFINS");
  edtItemValorCofins = edit("edtItemValorCofins", "VALOR_COFINS_NFE");
  auto texto = [this](const char *nome, const char *campo) {
    auto *t = CreateControl<TDBText>(this, TabSheetItens, nome);
    t->SetDataSource(DS_Item_Entrada);
    t->SetDataField(campo);
    t->SetVisible(false);
    return t;
  };
  // Hidden texts that follow the current item like the edits above, but only show what the query
  // joined in, so they cannot change the item.
  lblItemBaseCredito = texto("lblItemBaseCredito", "DESCRICAO_BASE_CREDITO");
  lblItemTipoCredito = texto("lblItemTipoCredito", "DESCRICAO_TIPO_CREDITO");

  // The screen may come back null. The event handlers test the pointer and do without it, while
  // the actions that cannot work without it go through TelaItem, which throws. Giving it the same
  // dataset means the list and the screen work on one and the same current row.
  F_Nota_Entrada_Detalhe_Item_Novo = CriaTelaItemEntrada(this);
  if (F_Nota_Entrada_Detalhe_Item_Novo) F_Nota_Entrada_Detalhe_Item_Novo->MainTable = Q_Item_Entrada;
}

// Use this where the action cannot go on without the item screen: it throws a readable message in
// place of a later access through a null pointer.
TF_Nota_Entrada_Detalhe_Item_Novo *TF_Nota_Entrada_Detalhe_Novo::TelaItem() {
  if (!F_Nota_Entrada_Detalhe_Item_Novo) throw Exception("A tela de itens da nota de entrada não foi criada.");
  return F_Nota_Entrada_Detalhe_Item_Novo;
}

// ---- add, modify, delete

void TF_Nota_Entrada_Detalhe_Novo::b_add_itemClick(TComponent *) {
  if (!btnAddItem->Enabled()) return;
  // Fetched before the note is touched, so that a screen that was not created stops the action
  // with nothing saved.
  TF_Nota_Entrada_Detalhe_Item_Novo *tela = TelaItem();
  // The note is put into edit and saved before the item is created, because the item carries the
  // note's key and is written separately. Afterwards the note goes back into edit state.
  if (!Editando()) MainTable->Edit();
  Grava();
  MainTable->Edit();
  // The flag is true only while NovoRegistro runs. It is lowered on the error path too, or a later
  // opening of the screen would still look like a click on add.
  tela->ClickAdiciona = true;
  try {
    tela->NovoRegistro(Q_Item_Entrada);
  } catch (...) {
    tela->ClickAdiciona = false;
    throw;
  }
  tela->ClickAdiciona = false;
  habilitaDesabilitaCampos();
  AbreDaNota(Q_Item_Entrada);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_itemClick(TComponent *) {
  if (!btnAltItem->Enabled()) return;
  // With no current item there is nothing to open. Abort ends the action silently, without a
  // message to the user.
  if (!Q_Item_Entrada->Active() || Q_Item_Entrada->IsEmpty()) Abort();
  TF_Nota_Entrada_Detalhe_Item_Novo *tela = TelaItem();
  // The controls are tested one by one because the screen may not have all of them.
  for (TControl *c : std::initializer_list<TControl *>{tela->DBEdit11, tela->b_almoxarifado})
    if (c) c->SetEnabled(true);
  // The material of an existing item must not change while the screen is open. The lock is on the
  // dataset's field, so it covers all controls bound to it, and it is removed on the normal and on
  // the error path; left on, it would block later changes to the field.
  Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->SetReadOnly(true);
  if (tela->b_fornecedor) tela->b_fornecedor->SetEnabled(false);
  vNotaImportada = false;
  try {
    tela->AlteraRegistro(Q_Item_Entrada);
  } catch (...) {
    Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->SetReadOnly(false);
    throw;
  }
  Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->SetReadOnly(false);
  // Names, descriptions and book figures come from joins and views in the query, so they follow
  // the changed item only when the rows are read again.
  ReabreDataSet(Q_Item_Entrada);
}

// Counts in the grid's own values and not by walking the dataset. The current row therefore does
// not move, no scroll events fire, and open purchase-order levels stay open.
int TF_Nota_Entrada_Detalhe_Novo::ContaItensSelecionados() {
  int n = 0;
  // The check box value may arrive as 1 or as a boolean turned into text, so both forms count as
  // ticked.
  for (int i = 0; i < dbgItens->DataController()->RecordCount(); ++i)
    if (const QString v = dbgItens->DataController()->Values(i, dbgItens->ColumnByFieldName("SELECIONADO")->Index()).toString();
        v == "1" || v.compare("True", Qt::CaseInsensitive) == 0)
      ++n;
  return n;
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_itemClick(TComponent *) {
  if (!btnDelItem->Enabled() || !Q_Item_Entrada->Active() || Q_Item_Entrada->IsEmpty()) return;
  const int selecionados = ContaItensSelecionados();
  // A note imported from XML loses all of its items or none. With 5 items, 3 ticks are refused and
  // 5 are accepted. Having no ticks at all also ends here for such a note, before the general
  // message about an empty selection.
  if (Nota("IMPORTADA")->AsInteger() == 1 && selecionados != Q_Item_Entrada->RecordCount()) {
    MessageDlg("Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\nNão é permitido excluir itens "
               "individuais quando a Nota Fiscal for importada por XML",
               mtWarning, {mbOK});
    return;
  }
  if (selecionados == 0) {
    MessageDlg("Não há ítens selecionados!", mtInformation, {mbOK});
    return;
  }
  if (MessageDlg("Deseja excluir todos os registros selecionados?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  // Stops the grid from following the cursor through the loop. The catch block turns it on again
  // before passing the error on, otherwise the grid would stay frozen.
  Q_Item_Entrada->DisableControls();
  try {
    Q_Item_Entrada->First();
    while (!Q_Item_Entrada->Eof()) {
      // After Delete the cursor already stands on the row that followed, so Next belongs only to
      // the other branch. With A and B both ticked, deleting A makes B current; a Next at that
      // point would skip it.
      if (Q_Item_Entrada->FieldByName("SELECIONADO")->AsInteger() == 1) {
        Q_Item_Entrada->Delete();
        // Each deletion is sent before the next one starts. If the user declines a question in
        // BeforeDelete further on, its Abort leaves through the catch block and the earlier
        // deletions have already been sent.
        Q_Item_Entrada->ApplyUpdates();
        Q_Item_Entrada->CommitUpdates();
      } else {
        Q_Item_Entrada->Next();
      }
    }
  } catch (...) {
    Q_Item_Entrada->EnableControls();
    throw;
  }
  Q_Item_Entrada->EnableControls();
}

// ---- the item dataset's events

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterInsert(TDataSet *d) {
  // A new item is a real change, so a flag left over from ticking must not make the post look like
  // a mere selection.
  vSelecao = false;
  Q_Item_Entrada->ParamByName("sequencial_nota_entrada")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  // Undoes any lock on the material, which has to be chosen for a new item, and reopens the
  // screen's controls that a modification or an earlier post may have disabled.
  d->FieldByName("CODIGO_MATERIAL")->SetReadOnly(false);
  TF_Nota_Entrada_Detalhe_Item_Novo *tela = F_Nota_Entrada_Detalhe_Item_Novo;
  if (tela)
    for (TControl *c : std::initializer_list<TControl *>{tela->b_fornecedor, tela->DBEdit11, tela->b_almoxarifado})
      if (c) c->SetEnabled(true);
  // The entry category decides which taxes give credit. If the note's category has no row, the
  // item starts with ICMS credited, IPI not credited and the rate differential left empty.
  auto cat = NovaConsulta("SELECT CREDITA_ICMS, CREDITA_IPI, CREDITA_DIFERENCIAL_ALIQUOTA FROM "
                          "KOVRA_MAT.CATEGORIA_NOTA_ENTRADA WHERE CATEGORIA = :C",
                          {{"C", Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
  cat->Open();
  d->FieldByName("CREDITA_ICMS")->SetValue(cat->IsEmpty() ? QVariant(1) : cat->FieldByName("CREDITA_ICMS")->Value());
  d->FieldByName("CREDITA_IPI")->SetValue(cat->IsEmpty() ? QVariant(0) : cat->FieldByName("CREDITA_IPI")->Value());
  d->FieldByName("CREDITA_DIFERENCIAL_ALIQUOTA")
      ->SetValue(cat->IsEmpty() ? QVariant() : cat->FieldByName("CREDITA_DIFERENCIAL_ALIQUOTA")->Value());
  d->FieldByName("CREDITA_PIS")->SetAsInteger(0);
  d->FieldByName("CREDITA_COFINS")->SetAsInteger(0);
  d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  // The key is assigned now, not by the insert statement, so the item can be referred to by key
  // before it has been written.
  d->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(RetornaProximoSequencial("kovra_mat.sq_item_entrada"));
  for (const char *c : {"CALCULAR_DEPRECIACAO", "TPVIA_TRANSPORTE_INTERMEDIARIO", "IMPORT_TIPO_INTERMEDIADOR"})
    d->FieldByName(c)->SetAsInteger(1);
  d->FieldByName("MOTREDADREM")->SetAsInteger(9);
  // Calculations and the write-back then meet numbers instead of nulls. The release flags appear
  // here under their suffixed names, the ones the write-back reads. None of the values set above
  // is in the list, so they are not overwritten.
  for (const char *c : ZeradosNoNovo) d->FieldByName(c)->SetAsFloat(0);
  if (Nota("CODIGO_PAIS")->AsInteger() != 55 || RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toInt() == 5860)
    d->FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString("003");
  // The field and the radio group are set together so that the screen shows what the new item
  // holds.
  if (Nota("IMPORTACAO")->AsInteger() == 1) {
    d->FieldByName("TIPO_DI")->SetAsInteger(0);
    if (tela && tela->rgTipoDI) tela->rgTipoDI->SetItemIndex(0);
  }
  // The highest item key stands for the item entered last. The new item is not in the table yet,
  // so it cannot find itself; the first item of a note finds nothing and keeps its codes empty.
  auto ultimo = NovaConsulta("SELECT I.CODIGO_NATUREZA_OPERACAO, I.CODIGO_SITUACAO_TRIBUTARIA FROM KOVRA_MAT.ITEM_ENTRADA I\n"
                             "WHERE I.SEQUENCIAL_ITEM_ENTRADA = (SELECT MAX(X.SEQUENCIAL_ITEM_ENTRADA) FROM KOVRA_MAT.ITEM_ENTRADA X\n"
                             "                                   WHERE X.SEQUENCIAL_NOTA_ENTRADA = :N)",
                             {{"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
  ultimo->Open();
  if (!ultimo->IsEmpty()) {
    if (!ultimo->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull()) {
      d->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(ultimo->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value());
      // Setting a field in code does not fire the exit event of the edit, so the handler is called
      // directly, as if the user had typed the operation code and left. The tax code is copied
      // after it, so the previous item's code has the last word.
      if (tela) tela->DBEdit18Exit(tela);
    }
    if (!ultimo->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->IsNull())
      d->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(ultimo->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->Value());
  }
  // Fixed starting codes, the same for both contributions; unlike the ICMS code, they are not
  // taken from the previous item.
  d->FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString("70");
  d->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->SetAsString("70");
  // A previous post may have left this edit read-only when compra_grade is on; a new item needs it
  // open again.
  if (tela && tela->DBEdit1) {
    tela->DBEdit1->SetReadOnly(false);
    tela->DBEdit1->SetColor(clWindow);
  }
  if (tela && tela->rgTipoIntermediador) {
    // ItemIndex counts from 0, so the second and third options show the four intermediary controls
    // and any other state hides them.
    const bool intermediador = tela->rgTipoIntermediador->ItemIndex() == 1 || tela->rgTipoIntermediador->ItemIndex() == 2;
    for (TControl *c : std::initializer_list<TControl *>{tela->lblIntermediador, tela->edtIntermediador,
                                                         tela->btnIntermediador, tela->dbNomeIntermediador})
      if (c) c->SetVisible(intermediador);
  }
}

// Marks the edit as a real change by lowering vSelecao. Code that only ticks has to raise the flag
// after Edit has run and before Post. The IPI code is filled in only if it is still empty, so a
// code already chosen is kept.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforeEdit(TDataSet *d) {
  vSelecao = false;
  if (Nota("CODIGO_PAIS")->AsInteger() != 55 && RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toInt() != 5860 &&
      d->FieldByName("SITUACAO_TRIBUTARIA_IPI")->IsNull())
    d->FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString("003");
}

// Locks the entry date when it lies before the date held in Data_Sistema_Custo_NE. With that date
// at 10 March, a note of 5 March is locked and one of 10 March stays open, as the comparison is
// strict. If either date is missing, the field stays enabled.
void TF_Nota_Entrada_Detalhe_Novo::habilitaDataEntrada() {
  const QVariant custo = RetornaConfiguracao("Data_Sistema_Custo_NE");
  DBDateEdit1->SetEnabled(!(custo.isValid() && !custo.isNull() && !Nota("DATA_ENTRADA")->IsNull() &&
                            custo.toDateTime() > Nota("DATA_ENTRADA")->AsDateTime()));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterPost(TDataSet *d) {
  // A post that merely changed the tick ends here; going on would recompute the totals and taxes
  // of the note for each row ticked.
  if (SoSelecao(d->FieldByName("SELECIONADO"))) return;
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  // Only an item with a material, a unit price and a goods value above zero is written through.
  // Until then the posted row stays in the dataset's cache.
  if (!d->FieldByName("CODIGO_MATERIAL")->IsNull() && d->FieldByName("VALOR_UNITARIO_ITEM")->AsFloat() > 0 &&
      d->FieldByName("VALOR_MERCADORIA")->AsFloat() > 0) {
    // Has to come before AtualizaValorNota, which sums the items with a query on the table and
    // would not see a row that exists only in the cache.
    Q_Item_Entrada->ApplyUpdates();
    Q_Item_Entrada->CommitUpdates();
    if (!DBEdit8->Enabled() && F_Nota_Entrada_Detalhe_Item_Novo)
      F_Nota_Entrada_Detalhe_Item_Novo->configurarCampoDesconto(0, 0, "S");
    AtualizaValorNota();
    Valor_Total(this);
    if (TF_Nota_Entrada_Detalhe_Item_Novo *tela = F_Nota_Entrada_Detalhe_Item_Novo) {
      // With compra_grade on, the edit becomes read-only and the button is disabled after the
      // first complete post; Q_Item_EntradaAfterInsert opens both again for the next item.
      const bool grade = RetornaConfiguracao("compra_grade").toInt() == 1;
      if (tela->DBEdit1) tela->DBEdit1->SetReadOnly(grade);
      if (tela->b_fornecedor) tela->b_fornecedor->SetEnabled(!grade);
    }
    habilitaDataEntrada();
    GeraTributacaoNota(nota);
    if (TF_Nota_Entrada_Detalhe_Item_Novo *tela = F_Nota_Entrada_Detalhe_Item_Novo; tela && tela->Q_SeriePlaca) {
      // Closed and reopened so that it shows the rows of the item just posted. FindParam allows
      // for a query that does not have this parameter.
      tela->Q_SeriePlaca->Close();
      if (TParam *p = tela->Q_SeriePlaca->Params().FindParam("SEQUENCIAL_ITEM_ENTRADA"))
        p->SetAsFloat(d->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
      tela->Q_SeriePlaca->Open();
    }
    // The totals are summed a second time because the taxes were generated in between; the note
    // then ends with the item values as they stand in the table.
    AtualizaValorNota();
  }
  // Covers the item without a price, which skipped the block above. That block needs a price above
  // zero, so the taxes are generated at most once in a post.
  if (d->FieldByName("VALOR_UNITARIO_ITEM")->AsFloat() == 0) GeraTributacaoNota(nota);
}

// Runs before the row leaves the dataset, while its fields can still be read. The user may be
// asked up to twice; declining either question aborts the deletion before any dependent row has
// been touched.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforeDelete(TDataSet *d) {
  vSelecao = false;
  const double item = d->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->AsFloat();
  Q_VerificaLoteValidade->Close();
  Q_VerificaLoteValidade->ParamByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(item);
  Q_VerificaLoteValidade->Open();
  // The question is asked only if printed labels exist, because && evaluates MessageDlg only when
  // the query found a row.
  if (!Q_VerificaLoteValidade->IsEmpty() &&
      MessageDlg("Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a exclusão as etiquetas "
                 "deverão ser substituídas!Deseja continuar?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    Abort();
  // Here the test goes by material and note, not by item key, because that is how the stock
  // adjustment is looked up.
  if (ExisteLinha("SELECT 1 FROM KOVRA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE WHERE CODIGO_MATERIAL = :M AND "
                  "SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"M", d->FieldByName("CODIGO_MATERIAL")->AsFloat()}, {"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}}) &&
      MessageDlg("Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será excluído "
                 "também. Deseja Continuar?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    Abort();
  // Fetched after the questions but ahead of the first DELETE, so that a screen that was not
  // created stops the work while all rows are still there.
  TF_Nota_Entrada_Detalhe_Item_Novo *tela = TelaItem();
  // The dependent rows go first and the item's own row follows when the caller applies the
  // updates. Each block commits by itself, so these rows do not come back if the item's deletion
  // fails afterwards. The table name is placed in the text because a table cannot be a bound
  // parameter.
  for (const char *tabela : {"KOVRA_MAT.ITEM_ENTRADA_ADICAO", "KOVRA_MAT.ITEM_ENTRADA_BEM", "KOVRA_FIS.LOCALIZACAO_BEM"})
    NovaConsulta(QString("BEGIN\n  DELETE FROM %1 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA;\n  COMMIT;\nEND;")
                     .arg(tabela),
                 {{"SEQUENCIAL_ITEM_ENTRADA", item}})
        ->ExecSQL();
  tela->excluirCiapItem(item);
  // The item's discount is passed with its sign reversed, whereas a post passes 0; a discount of
  // 15 goes in as -15.
  if (!DBEdit8->Enabled()) tela->configurarCampoDesconto(0, -d->FieldByName("VALOR_DESCONTO_ITEM")->AsFloat(), "S");
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterDelete(TDataSet *d) {
  // The payable titles for the rate differential concern the note as a whole, so they are removed
  // only when its last item is gone.
  if (!d->IsEmpty()) return;
  ExcluiTitulosDifal(Nota("CODIGO_EMPRESA")->AsFloat(), Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
}

void TF_Nota_Entrada_Detalhe_Novo::ExcluiTitulosDifal(double Empresa, double SequencialNota) {
  // Nothing is deleted unless the company is set to generate these titles. A missing parameter row
  // and a null flag both count as off.
  if (!ExisteLinha("SELECT 1 FROM KOVRA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :E AND "
                   "NVL(GERAR_TITULO_PAGAR_DIFAL, 0) = 1",
                   {{"E", Empresa}}))
    return;
  // The subquery limits the deletion to titles that came from the note's own differential tax
  // rows; its other payable titles stay.
  NovaConsulta("DELETE FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SEQUENCIAL_TRIBUTACAO_ENTRADA IN\n"
               "  (SELECT T.ID_TRIBUTACAO_ENTRADA FROM KOVRA_MAT.TRIBUTACAO_ENTRADA T WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N\n"
               "     AND T.CODIGO_TIPO_TRIBUTACAO = 4 AND T.DIFERENCIAL_ALIQUOTA IS NOT NULL AND T.ID_TIPO_IMPOSTO = 1)",
               {{"N", SequencialNota}})
      ->ExecSQL();
}

// ---- the note's totals and weight

void TF_Nota_Entrada_Detalhe_Novo::AtualizaValorNota() {
  // Reads the table and not the dataset, so pending item changes have to be applied before this
  // method is called. A SUM without GROUP BY always returns one row, and NVL turns the sums of a
  // note without items into 0.
  auto q = NovaConsulta("SELECT NVL(SUM(VALOR_ICMS_ST), 0) ST, NVL(SUM(VALOR_FRETE), 0) FRETE,\n"
                        "  NVL(SUM(VALOR_IMPOSTO_IMPORTACAO), 0) IMPORTACAO, NVL(SUM(QBCMONORETEN), 0) QBC,\n"
                        "  NVL(SUM(VICMSMONORETEN), 0) VICMS\n"
                        "FROM KOVRA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                        {{"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
  q->Open();
  // The note's fields accept values only in edit state, and the caller may have left the note in
  // browse.
  if (!Editando()) MainTable->Edit();
  Nota("SUBSTITUICAO_ICMS")->SetAsFloat(q->FieldByName("ST")->AsFloat());
  Nota("FRETE")->SetAsFloat(q->FieldByName("FRETE")->AsFloat());
  Nota("VALOR_IMPOSTO_IMPORTACAO")->SetAsFloat(q->FieldByName("IMPORTACAO")->AsFloat());
  Nota("QBCMONORETEN")->SetAsFloat(q->FieldByName("QBC")->AsFloat());
  Nota("VICMSMONORETEN")->SetAsFloat(q->FieldByName("VICMS")->AsFloat());
  // Saves the new totals, then puts the note back into edit so that the user or the caller can go
  // on changing it.
  Grava();
  MainTable->Edit();
}

void TF_Nota_Entrada_Detalhe_Novo::PesoNota() {
  // The net weight is the quantity itself for items in KG. For others it is boxes, or the quantity
  // if no boxes are given, times the product's unit weight, unless APURACAO_QUANTIDADE_EXPEDIDA is
  // set. With 10 boxes of 12.5 the net is 125. A tare of 20 packages at 0.05 plus 0.5 and 0.3 is
  // 1.8, so the gross is 126.8. A material without a product adds nothing, because of the inner
  // join.
  auto q = NovaConsulta(
      "SELECT NVL(SUM(X.LIQUIDO), 0) LIQUIDO, NVL(SUM(X.LIQUIDO + X.TARA), 0) BRUTO FROM (\n"
      "  SELECT CASE WHEN I.UNIDADE_ENTRADA = 'KG' THEN I.QUANTIDADE\n"
      "              WHEN NVL(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN NVL(I.QUANTIDADE_CAIXA, I.QUANTIDADE) * NVL(P.PESO_LIQUIDO, 0)\n"
      "              ELSE I.QUANTIDADE END LIQUIDO,\n"
      "         NVL(P.QUANTIDADE_EMBALAGEM, 1) * NVL(P.EMBALAGEM_INDIVIDUAL, 0) + NVL(E.PESO, 0) + NVL(P.EMBALAGEM_COLETIVA, 0) TARA\n"
      "  FROM KOVRA_MAT.ITEM_ENTRADA I JOIN KOVRA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      "    LEFT JOIN KOVRA_VEN.EMBALAGEM E ON E.SEQUENCIAL_EMBALAGEM = P.SEQUENCIAL_EMBALAGEM\n"
      "  WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N) X",
      {{"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
  q->Open();
  // Only sets the two fields. Unlike AtualizaValorNota, it neither puts the note into edit nor
  // saves it, so the caller must have the note in edit state and save it afterwards.
  Nota("PESO_LIQUIDO")->SetAsFloat(q->FieldByName("LIQUIDO")->AsFloat());
  Nota("PESO_BRUTO")->SetAsFloat(q->FieldByName("BRUTO")->AsFloat());
}

bool TF_Nota_Entrada_Detalhe_Novo::existemItensCompostos() {
  // Two ways to qualify: the product is flagged with ROMANEIO_COMPOSICAO, or it has no flag but
  // owns composition rows. One row from either branch is enough, so UNION ALL avoids the cost of
  // removing duplicates.
  return ExisteLinha("SELECT 1 FROM KOVRA_MAT.ITEM_ENTRADA I JOIN KOVRA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
                     "WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N AND P.ROMANEIO_COMPOSICAO = 1\n"
                     "UNION ALL\n"
                     "SELECT 1 FROM KOVRA_MAT.ITEM_ENTRADA I JOIN KOVRA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
                     "WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(P.ROMANEIO_COMPOSICAO, 0) = 0\n"
                     "  AND EXISTS (SELECT 1 FROM KOVRA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)",
                     {{"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
}

// Recalculates the unit cost of the items, but only if one of three tax codes calls for it. The
// codes are read from the row that is current right after opening, so that one item decides for
// the whole note.
void TF_Nota_Entrada_Detalhe_Novo::atualizaDadosCustoMedioUnitario() {
  AbreDaNota(Q_Item_Entrada);
  if (Q_Item_Entrada->IsEmpty()) return;
  auto credito = [this](const QString &sql, const char *codigo) {
    auto q = NovaConsulta(sql, {{"C", Q_Item_Entrada->FieldByName(codigo)->AsString()}});
    q->Open();
    // A code that is not found counts as a yes, so an item with an empty or unknown code still
    // leads to the recalculation.
    return q->IsEmpty() || q->Fields(0)->AsInteger() == 1;
  };
  // The tests stop at the first yes, so the later queries run only while the earlier ones said no.
  // For IPI the same code may exist for more than one operation; the DECODE puts the entry row
  // ('E') first, and only the first row is read.
  const bool gera =
      credito("SELECT CASE WHEN CODIGO_TIPO_TRIBUTACAO = 1 THEN 1 ELSE 0 END FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI "
              "WHERE CODIGO_SITUACAO_IPI = :C ORDER BY DECODE(OPERACAO, 'E', 0, 1)",
              "SITUACAO_TRIBUTARIA_IPI") ||
      credito("SELECT CASE WHEN CODIGO_TIPO_TRIBUTACAO = 1 OR SUBSTITUICAO_TRIBUTARIA = 1 THEN 1 ELSE 0 END "
              "FROM KOVRA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
              "CODIGO_SITUACAO_TRIBUTARIA") ||
      credito("SELECT CASE WHEN CODIGO_TIPO_TRIBUTACAO = 1 AND NVL(TRIBUTADO_ALIQUOTA_ZERO, 0) <> 1 THEN 1 ELSE 0 END "
              "FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :C",
              "SITUACAO_TRIBUTARIA_PIS");
  if (!gera) return;
  TF_Nota_Entrada_Detalhe_Item_Novo *tela = TelaItem();
  AbreDaNota(Q_Item_Entrada);
  solicita_boletim_ocorrencia = 0;
  // Set before the loop so that the screen calculates on the same row the loop is standing on.
  tela->MainTable = Q_Item_Entrada;
  for (Q_Item_Entrada->First(); !Q_Item_Entrada->Eof(); Q_Item_Entrada->Next()) {
    Q_Item_Entrada->Edit();
    tela->Valor_Unitario(this);
    // Each post runs the complete AfterPost: the item is written, the note is totalled and its
    // taxes are generated again. The work therefore grows with the number of items.
    Q_Item_Entrada->Post();
  }
}

// ---- apportionment of the items before titles

void TF_Nota_Entrada_Detalhe_Novo::verificaDivergenciaRateioItem(TQuery *Junto) {
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  // The item's share of the note discount is deducted only if the note has a discount and a value
  // to spread it over. Otherwise DESCONTO_NOTA is ignored, even if an item still holds one.
  const bool descontaNota = Nota("DESCONTOS")->AsFloat() > 0 &&
                            Nota("TOTAL_PRODUTOS")->AsFloat() + Nota("VALOR_SERVICO")->AsFloat() > 0;
  // each item's value and the sum apportioned to its material and store
  struct Item {
    // The value is kept as formatted text because that is the form in which it is later compared.
    QString codigo, valor;
    bool direta;
    double material, almoxarifado;
    std::unique_ptr<TQuery> rateado;  // made for the items weighed
  };
  std::vector<Item> itens;
  // The items are collected first, so the allocation queries can be sent together afterwards
  // instead of one by one as the cursor moves.
  for (Q_Item_Entrada->First(); !Q_Item_Entrada->Eof(); Q_Item_Entrada->Next()) {
    TDataSet *i = Q_Item_Entrada;
    QString valor;
    // Total minus the note discount, plus freight and accessory expenses: 100 - 5 + 10 + 2 gives
    // "107.00", with the separators of the locale. This is the amount that the cost allocation has
    // to reach.
    if (i->FieldByName("VALOR_TOTAL")->AsFloat() != 0)
      valor = FormatFloat("##,###,###,##0.00", i->FieldByName("VALOR_TOTAL")->AsFloat() -
                                                   (descontaNota ? i->FieldByName("DESCONTO_NOTA")->AsFloat() : 0) +
                                                   i->FieldByName("VALOR_FRETE")->AsFloat() +
                                                   i->FieldByName("DESPESAS_ACESSORIAS")->AsFloat());
    itens.push_back({i->FieldByName("CODIGO_MATERIAL")->AsString(), valor, i->FieldByName("APLICACAO_DIRETA")->AsInteger() == 1,
                     i->FieldByName("CODIGO_MATERIAL")->AsFloat(), i->FieldByName("CODIGO_ALMOXARIFADO")->AsFloat(), nullptr});
  }
  // Creates an item's query on first use and returns the same object afterwards. That matters
  // because the object queued for reading ahead must be the one opened later. The item owns it;
  // callers get a plain pointer that is valid as long as itens lives.
  const auto rateado = [nota](Item &item) {
    if (!item.rateado)
      item.rateado = NovaConsulta("SELECT NVL(SUM(VALOR), 0) TOTAL FROM KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
                                  "WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_MATERIAL = :M AND CODIGO_ALMOXARIFADO = :A",
                                  {{"N", nota}, {"M", item.material}, {"A", item.almoxarifado}});
    return item.rateado.get();
  };
  QStringList divergentes;
  {
    // The category's rule with the sums of the items of direct application (weighed under any
    // rule) in one round trip; under a rule that weighs every item, the others' in one more.
    auto regra = NovaConsulta("SELECT 1 FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA WHERE CATEGORIA = :C "
                              "AND OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1",
                              {{"C", Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
    // Declared after regra and itens, so it is destroyed before the queries whose pointers it was
    // given.
    TDatabase::ReadAhead leitura(regra->Database());
    leitura.Add(regra.get());
    // Junto is optional: a caller's query that travels in the same round trip. It is only queued
    // here; opening it is left to the caller.
    if (Junto) leitura.Add(Junto);
    for (Item &item : itens)
      if (item.direta) leitura.Add(rateado(item));
    leitura.Send();
    regra->Open();
    // The presence of a row is the whole answer: the category requires an allocation for all
    // items, not only for those of direct application.
    const bool objetoCusto = !regra->IsEmpty();
    if (objetoCusto) {
      for (Item &item : itens)
        if (!item.direta) leitura.Add(rateado(item));
      leitura.Send();
    }
    for (Item &item : itens) {
      // Skips the same items that were not queued above, so no query is created here that was not
      // sent ahead.
      if (!objetoCusto && !item.direta) continue;
      TQuery *soma = rateado(item);
      soma->Open();
      // Comparing the formatted texts rounds both sides to cents. A sum of 107.004 matches 107.00,
      // and the tiny remainders of floating-point addition do not count as a divergence.
      if (FormatFloat("##,###,###,##0.00", soma->FieldByName("TOTAL")->AsFloat()) != item.valor)
        divergentes << item.codigo;
    }
  }
  // Brings the cursor back from the end of the list, where the loop left it, whether or not a
  // divergence was found.
  Q_Item_Entrada->First();
  if (divergentes.isEmpty()) return;
  MessageDlg("Existem os itens (" + divergentes.join(",") +
                 ") com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a pagar!",
             mtInformation, {mbOK});
  // The exception also ends the caller's work, which keeps titles from being added until the
  // allocation agrees.
  Abort();
}

// ---- search and ticks

void TF_Nota_Entrada_Detalhe_Novo::cbCampoPesqClick(TComponent *) {
  // Clearing the text may fire edtPesqChange, which returns at once on an empty text, so the
  // current row does not move.
  edtPesq->SetText("");
  if (edtPesq->CanFocus()) edtPesq->SetFocus();
}

// Moves the current row to the first match while the user types. The note's key is part of the
// searched values. With no field chosen in the list, ItemIndex is neither 0 nor 1 and nothing is
// searched.
void TF_Nota_Entrada_Detalhe_Novo::edtPesqChange(TComponent *) {
  const QString texto = edtPesq->Text();
  if (texto.isEmpty() || !Q_Item_Entrada->Active()) return;
  const QVariant nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (cbCampoPesq->ItemIndex() == 0) {
    bool numero = false;
    double codigo = texto.toDouble(&numero);
    if (!numero) {
      MessageDlg("O valor inserido não é válido. Por favor, insira um número ou escolha a opção \"DESCRIÇÃO\" no campo "
                 "de Pesquisa",
                 mtWarning, {mbOK});
      // After the warning the search goes on with code 0. The items query returns only material
      // codes above zero, so nothing matches.
      codigo = 0;
    }
    // A search that fails with an exception just empties the text, so the user can start again
    // without an error message.
    try {
      Q_Item_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA;CODIGO_MATERIAL", QVariant(QVariantList{nota, codigo}),
                             loCaseInsensitive | loPartialKey);
    } catch (const std::exception &) {
      edtPesq->SetText("");
    }
  } else if (cbCampoPesq->ItemIndex() == 1) {
    // Partial and case-insensitive: typing "para" stops at the first item whose name begins with
    // PARA, such as PARAFUSO.
    Q_Item_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA;NOME_MATERIAL", QVariant(QVariantList{nota, texto}),
                           loCaseInsensitive | loPartialKey);
  }
}

// Puts the same tick on all items and returns to the row where the user was. The ticks live in the
// dataset alone, as SELECIONADO is not among the columns written back.
void TF_Nota_Entrada_Detalhe_Novo::marcaItens(int valor) {
  Q_Item_Entrada->DisableControls();
  // Remembered before First moves the cursor, so that both the normal and the error path can
  // return to it.
  const int registro = Q_Item_Entrada->RecNo();
  try {
    for (Q_Item_Entrada->First(); !Q_Item_Entrada->Eof(); Q_Item_Entrada->Next()) {
      Q_Item_Entrada->Edit();
      Q_Item_Entrada->FieldByName("SELECIONADO")->SetAsInteger(valor);
      // Raised anew for each row, between Edit and Post, because Edit fires
      // Q_Item_EntradaBeforeEdit, which lowers it. Set once before the loop, it would be lost at
      // the first row.
      vSelecao = true;
      Q_Item_Entrada->Post();
    }
  } catch (...) {
    Q_Item_Entrada->SetRecNo(registro);
    Q_Item_Entrada->EnableControls();
    vSelecao = false;
    throw;
  }
  // The row is restored while the grid is still detached, so the user does not see it jump.
  // vSelecao is lowered last, which keeps AfterScroll quiet during that move.
  Q_Item_Entrada->SetRecNo(registro);
  Q_Item_Entrada->EnableControls();
  vSelecao = false;
}

void TF_Nota_Entrada_Detalhe_Novo::b_MarcarTodosClick(TComponent *) { marcaItens(1); }

void TF_Nota_Entrada_Detalhe_Novo::b_DesmarcarTodosClick(TComponent *) { marcaItens(0); }
