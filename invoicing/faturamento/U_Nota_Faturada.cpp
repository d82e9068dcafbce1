// The invoiced-notes browser: the contract the layouts read, the grid and its print actions.
#include "U_Nota_Faturada.h"

#include "ProcedimentoExportado.h"
#include "U_Datamodule_Library.h"
#include "U_Documento_Sem_Validade.h"
#include "U_DuplicataSQL.h"
#include "U_Faturamento.h"
#include "U_Faturamento_Impressao_Parametros.h"
#include "U_AtualizaObservacaoNota.h"
#include "U_Faturamento_Mensagem.h"
#include "U_GerarFrete.h"
#include "U_Nota_Faturada_Detalhe_Impressao.h"
#include "U_Nota_Faturada_Volumes.h"
#include "U_Nota_Fiscal_Cancela.h"
#include "U_Nota_Faturada_CTRC.h"
#include "U_NFe.h"
#include "U_Preview.h"
#include "U_KOVRA.h"
#include "U_KOVRA_Consultas.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <Printers.h>
#include <SysUtils.h>

// Layout procedures receive the address of this pointer, not the browser itself, so it must point
// at the browser before ChamaLayoutNotaFaturada runs.
TF_Nota_Faturada *F_Nota_Faturada = nullptr;

namespace {

// One row of the Impressoras table. The pointer to member names the browser field that the
// constructor fills, so a printer is added by a field and a table row, without further code.
struct TGeometria {
  TRDprint *TF_Nota_Faturada::*membro;
  const char *nome;
  int linhas, colunas;
  TTamanhoQteLPP lpp;
  TFonteTamanhoPadrao passo;
};

// The seven text printers of the layouts: lines × columns, lines per inch, default pitch.
const TGeometria Impressoras[] = {
    {&TF_Nota_Faturada::RDprint, "RDprint", 72, 170, Seis, S20cpp},
    {&TF_Nota_Faturada::RDprint1, "RDprint1", 64, 80, Oito, S17cpp},
    {&TF_Nota_Faturada::RDprint2, "RDprint2", 66, 80, Seis, S12cpp},
    {&TF_Nota_Faturada::RDprint3, "RDprint3", 66, 80, Seis, S12cpp},
    {&TF_Nota_Faturada::RDprint4, "RDprint4", 66, 80, Seis, S10cpp},
    {&TF_Nota_Faturada::RDPrintDup, "RDPrintDup", 36, 80, Seis, S10cpp},
    {&TF_Nota_Faturada::RDReceituario, "RDReceituario", 66, 80, Seis, S12cpp},
};

// Every selected trade-bill text names the note nf and ends inside its WHERE clause.
const QString &DuplicataCampos = SQLDuplicataTitulos;

// Every query the browser and its layouts use, with its name and statement. The note query
// of the layouts is rebuilt by them from sql_impressao.
struct TConsulta {
  // The constructor creates the query under nome with the text in sql and stores it in the field
  // that membro points at. A field left out of the Consultas table is not created by that loop.
  TQuery *TF_Nota_Faturada::*membro;
  const char *nome;
  QString sql;
};

// A product's freight type as the layouts and the freight prices compare it: 1 meat ('C' or
// none), 2 meal ('F'), 3 tallow ('S').
#define TIPO_FRETE_PRODUTO "DECODE(P.TIPO_FRETE,'F',2,'S',3,1)"

// An item's net weight: that of its weighed lots, its own weight when it has none.
#define PESO_ITEM \
  "NVL((SELECT SUM(L.PESO) FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE L WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO),\n" \
  "    I.PESO)"

// The ICMS rate, IPI rate and IPI value of each item of the note, read in one pass (TX),
// joined to the item I.
#define TRIBUTOS_NOTA                                                                                        \
  "  LEFT JOIN (SELECT T.ID_ITEM_SAIDA_PRODUTO, MAX(CASE WHEN T.IMPOSTO = 'ICMS' THEN T.ALIQUOTA END) ALIQUOTA_ICMS,\n" \
  "      MAX(CASE WHEN T.IMPOSTO = 'IPI' THEN T.ALIQUOTA END) ALIQUOTA_IPI,\n"                                 \
  "      SUM(CASE WHEN T.IMPOSTO = 'IPI' THEN T.IMPOSTO_DEBITADO END) VALOR_IPI\n"                             \
  "    FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO IT\n"                                                                 \
  "      JOIN KOVRA_FIS.TRIBUTACAO_SAIDA T ON T.ID_ITEM_SAIDA_PRODUTO = IT.ID_ITEM_SAIDA_PRODUTO\n"            \
  "    WHERE IT.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND T.IMPOSTO IN ('ICMS', 'IPI')\n"            \
  "    GROUP BY T.ID_ITEM_SAIDA_PRODUTO) TX ON TX.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"

// An item's ICMS rate, IPI rate and IPI value (of TX), 0 without them.
#define TRIBUTOS_ITEM                                                                            \
  "  NVL(TX.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS, NVL(TX.ALIQUOTA_IPI, 0) ALIQUOTA_IPI, NVL(TX.VALOR_IPI, 0) VALOR_IPI,\n"

// A product row's description: the export one for a customer abroad ('EX'; CL the
// customer), the invoicing one otherwise.
#define DESCRICAO_ITEM \
  "SUBSTR(CASE WHEN CL.UF = 'EX' THEN NVL(P.DESCRICAO_EXPORTACAO, P.DESCRICAO) ELSE P.DESCRICAO END, 1, 50)"

// A product row's value under the weighing methods: its quantity when sold by unit ('U') or
// in a unit of its own, else its weight, at the unit value less the item's discount.
#define TOTAL_DESCONTADO                                                                              \
  "ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' OR I.CODIGO_UNIDADE_MEDIDA IS NOT NULL THEN I.QUANTIDADE\n" \
  "    ELSE NVL(I.PESO, I.QUANTIDADE) END * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2)"

// The product rows of a note (parameter SEQUENCIAL_NOTA_SAIDA) with the net weight and the
// item total given.
QString ItensProduto(const QString &Peso, const QString &Total) {
  // Peso and Total are SQL expressions pasted into the select list and may use I, P and the other
  // aliases joined here. The inner joins need note and product to exist; customer, classification
  // and taxes are left joins, so an item without them keeps its row. TRIBUTOS_NOTA groups by item
  // before it is joined, which stops several tax rows of one item from multiplying that item. The
  // text has no ORDER BY because both callers wrap it in an outer select that counts and sums.
  return "SELECT P.CODIGO_PRODUTO, " TIPO_FRETE_PRODUTO " TIPO_FRETE, " DESCRICAO_ITEM " DESCRICAO,\n"
         "  " + Peso + " PESO_LIQUIDO,\n"
         "  I.CODIGO_SITUACAO_TRIBUTARIA, P.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,\n"
         "  " + Total + " TOTAL_ITEM,\n"
         TRIBUTOS_ITEM
         "  CF.CODIGO_NCM NBM, CF.CODIGO_NCM, TO_CHAR(P.ID_CLASSIFICACAO_FISCAL) CODIGO_CLASSIFICACAO,\n"
         "  CF.CODIGO_NCM CLASSIFICACAO_FISCAL, I.SEQUENCIAL_PRODUTO, I.ID_ITEM_SAIDA_PRODUTO\n"
         "FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I\n"
         "  JOIN KOVRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
         "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         "  LEFT JOIN KOVRA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
         "  LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
         TRIBUTOS_NOTA
         "WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA";
}

// The item queries of the layouts: the design one with the weight of the item's weighed lots
// at the unit value (its quantity when sold by unit, 'U'); that of the weighing methods with
// the item's own weight, the row count and the products' total.
const QString ItensNota =
    "SELECT X.*, COUNT(*) OVER () QUANTIDADE_REGISTROS, SUM(X.TOTAL_ITEM) OVER () TOTAL_PRODUTOS FROM (\n" +
    ItensProduto(PESO_ITEM, "ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, NVL(" PESO_ITEM
                            ", I.QUANTIDADE)) * I.VALOR_UNITARIO, 2)") +
    ") X\nORDER BY X.ID_ITEM_SAIDA_PRODUTO";
// TOTAL_DESCONTADO worked through: an item of kind P without a unit of its own, weight 10, unit
// value 20 and discount 5 gives 10 * (20 - 20 * 5 / 100) = 190.00. ItensNota above leaves the
// discount out and gives 200.00 for the same weight. The window functions run over the finished
// rows, so a layout can read the row count and the products' total from the first row it fetches.
const QString ItensNotaMetodoC =
    "SELECT X.*, COUNT(*) OVER () QUANTIDADE_REGISTROS, SUM(X.TOTAL_ITEM) OVER () TOTAL_PRODUTOS FROM (\n" +
    ItensProduto("I.PESO", TOTAL_DESCONTADO) + ") X\nORDER BY X.CODIGO_PRODUTO, X.ID_ITEM_SAIDA_PRODUTO";

// A total of the note's taxes of one kind, as a column of the note query.
// A title's due date as printed: its original one when its collection kind prints that ('O').
#define VENCIMENTO_TITULO \
  "DECODE(EC.IMPRESSAO_VENCIMENTO_FAT,'O',NVL(TR.DATA_VENCIMENTO_ORIGINAL,TR.DATA_VENCIMENTO),TR.DATA_VENCIMENTO)"

// Builds a scalar subquery tied to the outer alias NOTA_SAIDA, so it fits only a text that uses
// that alias. Tax rows that do not exist sum to 0 through NVL, not to NULL. The result ends in a
// comma and a line break, which lets ImprimeNota chain the calls and go on with the next column.
QString SomaTributo(const char *coluna, const char *imposto, const char *nome) {
  return QString("(SELECT NVL(SUM(T.%1),0) FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_FIS.TRIBUTACAO_SAIDA T\n"
                 "    WHERE I.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
                 "      AND T.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO AND T.IMPOSTO = '%2') %3,\n  ")
      .arg(coluna, imposto, nome);
}

// Under the weighing methods C and F a note is addressed to the customer's entity (its postal
// address, tax number and registration, when it has an address), otherwise to the customer.
#define ENDERECO_NOTA(entidade, cliente) \
  "CASE WHEN CFG.ENTIDADE = 1 AND ENDE.ID_ENTIDADE IS NOT NULL THEN " entidade " ELSE " cliente " END"

// The note query of the layouts: one row per note with every header, tax, total and
// transport field; it ends inside its WHERE so that a layout appends its note filter.
const QString ImprimeNota =
    "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,\n"
    "  NOTA_SAIDA.SEQUENCIAL_ROMANEIO, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.SERIE, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.CODIGO_EMPRESA,\n"
    "  NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.DATA_SAIDA, TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_SAIDA,\n"
    "  NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NVL(NOTA_SAIDA.DESCONTO,0) DESCONTO, NVL(NOTA_SAIDA.FRETE,0) FRETE,\n"
    "  NVL(PEDIDO.DESPESA_ADICIONAL,0) DESPESAS_ACESSORIAS,\n"
    "  " + SomaTributo("BASE_CALCULO", "ICMS", "BASE_ICMS") + SomaTributo("IMPOSTO_DEBITADO", "ICMS", "IMPOSTO_ICMS") +
    SomaTributo("BASE_CALCULO", "ICMSST", "BASE_ICMS_SUBSTITUICAO") +
    SomaTributo("IMPOSTO_DEBITADO", "ICMSST", "IMPOSTO_ICMS_SUBSTITUICAO") +
    SomaTributo("IMPOSTO_DEBITADO", "IPI", "VALOR_TOTAL_IPI") +
    "  NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.PESO_BRUTO,\n"
    "  NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.SELO_FISCAL,\n"
    "  NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA_PEDIDO_NOTA, NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA,\n"
    "  CLIENTE.RAZAO_SOCIAL, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.CODIGO_CLIENTE,\n"
    "  DECODE(CLIENTE.UF,'EX',NULL,CLIENTE.UF) UF,\n"
    "  NVL(ENT.CODIGO_ENTIDADE, CLIENTE.CODIGO_CLIENTE) || ' - ' || NVL(ENT.RAZAO_SOCIAL, CLIENTE.RAZAO_SOCIAL) NOME_CLIENTE,\n"
    "  CLIENTE.TIPO_PESSOA, NVL(ENT.RAZAO_SOCIAL, CLIENTE.RAZAO_SOCIAL) NOME_ENTIDADE_CLIENTE,\n"
    "  TRIM(CLIENTE.ENDERECO_COBRANCA || ' ' || CLIENTE.NUMERO_COBRANCA) ENDERECO_COBRANCA, CLIENTE.BAIRRO_COBRANCA,\n"
    "  CLIENTE.CIDADE_COBRANCA, CLIENTE.UF_COBRANCA, CLIENTE.CEP_COBRANCA,\n"
    "  DECODE(CLIENTE.UF,'EX',NULL,KOVRA.SO_NUMERO(" ENDERECO_NOTA("ENT.CPF_CNPJ", "CLIENTE.CGC") ")) CGC_CLIENTE,\n"
    "  DECODE(CLIENTE.UF,'EX',NULL," ENDERECO_NOTA("ENDE.INSCRICAO_ESTADUAL", "CLIENTE.INSCRICAO_ESTADUAL") ")\n"
    "    INSCRICAO_ESTADUAL_CLIENTE,\n"
    "  " ENDERECO_NOTA("ENDE.LOGRADOURO || ' ' || ENDE.NUMERO_ENDERECO", "CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO") " ENDERECO_CLIENTE,\n"
    "  " ENDERECO_NOTA("ENDE.BAIRRO", "CLIENTE.BAIRRO") " BAIRRO_CLIENTE,\n"
    "  DECODE(CLIENTE.UF,'EX',NULL," ENDERECO_NOTA("ENDE.CEP", "CLIENTE.CEP") ") CEP_CLIENTE,\n"
    "  " ENDERECO_NOTA("ENDE.MUNICIPIO", "CLIENTE.CIDADE") " CIDADE_CLIENTE,\n"
    "  DECODE(CLIENTE.UF,'EX',NULL," ENDERECO_NOTA("ENDE.FONE", "CLIENTE.TELEFONE") ") FONE_CLIENTE,\n"
    "  DECODE(CLIENTE.UF,'EX',NULL,CLIENTE.UF) UF_CLIENTE,\n"
    "  CLIENTE.SUFRAMA, CLIENTE.DATA_VALIDADE_SUFRAMA, NVL(CAT.VALIDA_SUFRAMA,0) VALIDA_SUFRAMA,\n"
    "  NVL(TRANSP.RAZAO_SOCIAL,'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA, DECODE(NOTA_SAIDA.TIPO_FRETE,'C','1','2') TIPO_FRETE,\n"
    "  ROM.PLACA_VEICULO, TRANSP.CGC CGC_TRANSPORTADORA, TRANSP.ENDERECO ENDERECO_TRANSPORTADORA,\n"
    "  TRANSP.CIDADE CIDADE_TRANSPORTADORA, TRANSP.UF UF_TRANSPORTADORA, TRANSP.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
    "  TRANSP.TIPO_PESSOA TIPO_PESSOA_TRANSP,\n"
    "  PEDIDO.NUMERO_PEDIDO, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO, PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.PEDIDO_CLIENTE,\n"
    "  PEDIDO.OBSERVACAO_NOTA, PEDIDO.VALOR_FRETE, PEDIDO.ORDEM_CARREGAMENTO, ROM.VALOR_FRETE FRETE_ROMANEIO,\n"
    "  (SELECT MIN(PO.ORDEM_CARREGAMENTO) FROM KOVRA_VEN.PEDIDO PO WHERE PO.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO)\n"
    "    MENOR_ORDEM_CARREGAMENTO, ENT.FANTASIA NOME_FANTAZIA,\n"
    "  REP.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE, REP.TELEFONE FONE_REPRESENTANTE,\n"
    "  PEDIDO.CODIGO_REPRESENTANTE || '-' || REP.NOME_FANTASIA REPRESENTANTE_FANTASIA,\n"
    "  CAT.DESCRICAO DESCRICAO_CATEGORIA, NVL(CAT.VENDA_ORGAO_PUBLICO,0) VENDA_ORGAO_PUBLICO,\n"
    "  PEDIDO.DATA_EMISSAO DATA_PEDIDO, PEDIDO.LOCAL_ENTREGA FILIAL_LOCAL_ENTREGA, COND.DESCRICAO PRAZO_PAGAMENTO,\n"
    "  (SELECT SUM(PC.QUANTIDADE_DIAS) FROM KOVRA_VEN.PARCELA_CONDICAO PC\n"
    "    WHERE PC.CODIGO_CONDICAO_PAGAMENTO = COND.CODIGO_CONDICAO_PAGAMENTO) DIAS,\n"
    "  SUBSTR(KOVRA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),1,20) CODIGO_NATUREZA_OPERACAO,\n"
    "  SUBSTR(KOVRA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),1,60) DESCRICAO_NATUREZA_OPERACAO,\n"
    "  NVL(CAT.SERIE,NOTA_SAIDA.SERIE) SERIE_CATEGORIA, NVL(CAT.ESPECIE,NOTA_SAIDA.ESPECIE) ESPECIE_CATEGORIA,\n"
    "  NOTA_SAIDA.TIPO_FRETE TIPO_FRETE_NOTA, NVL(PEDIDO.DESCONTO_PROMOCIONAL,0) DESCONTO_PROMOCIONAL,\n"
    "  PEDIDO.SEQUENCIAL_REGIAO_VENDA, NVL(CAT.DESTACA_ICMS,1) DESTACA_ICMS, NVL(CAT.CATEGORIA_SEROSA,0) CATEGORIA_SEROSA,\n"
    "  NVL(CAT.CALCULA_ICMS_SOBRE_FRETE,0) CALCULA_ICMS_SOBRE_FRETE\n"
    "FROM KOVRA_MAT.NOTA_SAIDA NOTA_SAIDA, KOVRA_FIN.CLIENTE CLIENTE, KOVRA_VEN.PEDIDO PEDIDO,\n"
    "  KOVRA_VEN.CATEGORIA_PEDIDO CAT, KOVRA_VEN.TRANSPORTADORA TRANSP, KOVRA_VEN.ROMANEIO ROM,\n"
    "  KOVRA_FIN.REPRESENTANTE REP, KOVRA_VEN.CONDICAO_PAGAMENTO COND, KOVRA_VEN.ENTIDADE ENT, KOVRA_VEN.ENTIDADE_ENDERECO ENDE, (SELECT NVL(MAX(DECODE(CALCULO_FATURAMENTO,'METODO_C',1,'METODO_F',1,0)),0)\n"
    "    ENTIDADE FROM KOVRA.CONFIG_KOVRA) CFG\n"
    "WHERE CLIENTE.CODIGO_CLIENTE(+) = NOTA_SAIDA.CODIGO_CLIENTE\n"
    "  AND ENT.ID_ENTIDADE(+) = CLIENTE.ID_ENTIDADE AND ENDE.ID_ENTIDADE(+) = CLIENTE.ID_ENTIDADE\n"
    "  AND PEDIDO.SEQUENCIAL_PEDIDO(+) = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
    "  AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  AND REP.CODIGO_REPRESENTANTE(+) = PEDIDO.CODIGO_REPRESENTANTE\n"
    "  AND COND.CODIGO_CONDICAO_PAGAMENTO(+) = PEDIDO.CODIGO_CONDICAO_PAGAMENTO\n"
    "  AND TRANSP.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA\n"
    "  AND ROM.SEQUENCIAL_ROMANEIO(+) = NOTA_SAIDA.SEQUENCIAL_ROMANEIO";

// The item rows of a note by kind: 1 products, 2 the note's promotional or granted discounts,
// 3 the load list's seal, 4 to 6 the body observation in pieces of 130, 7 to 9 the order's
// delivery place, 10 to 13 the Suframa and dispensed-ICMS discounts with their value in
// DESCONTO_SUFRAMA; product rows first (one product's in the order they were entered), then the
// others in kind order.
// Each row carries the count of all rows and the sum of their TOTAL_ITEM.
// The kinds both item texts share: products, seal, body observation and delivery place.
const QString ItensNotaComuns =
    "SELECT 1 TIPO, I.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, PED.CODIGO_REPRESENTANTE, " TIPO_FRETE_PRODUTO " TIPO_FRETE,\n"
    "  " DESCRICAO_ITEM " DESCRICAO,\n"
    "  I.PESO PESO_LIQUIDO, I.CODIGO_SITUACAO_TRIBUTARIA, NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA)\n"
    "    CODIGO_UNIDADE_MEDIDA,\n"
    "  I.QUANTIDADE, I.VALOR_UNITARIO, " TOTAL_DESCONTADO " TOTAL_ITEM, 0 DESCONTO_SUFRAMA,\n"
    TRIBUTOS_ITEM
    "  NVL(C.CODIGO_CLASSIFICACAO, TO_CHAR(P.ID_CLASSIFICACAO_FISCAL)) CODIGO_CLASSIFICACAO, C.CODIGO_NCM CLASSIFICACAO_FISCAL,\n"
    "  CAST(NULL AS VARCHAR2(400)) OBSERVACAO_CORPO, I.TIPO_UNIDADE_MEDIDA,\n"
    "  DECODE(I.TIPO_UNIDADE_MEDIDA,'U',P.CODIGO_UNIDADE_MEDIDA,NULL) CODIGO_UNIDADE_MEDIDA_FATURAM,\n"
    "  I.ID_ITEM_SAIDA_PRODUTO\n"
    "FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I\n"
    "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  JOIN KOVRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "  LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
    "  LEFT JOIN KOVRA_VEN.PEDIDO PED ON PED.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN KOVRA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    TRIBUTOS_NOTA
    "WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "UNION ALL\n"
    "SELECT 3, NULL, NULL, NULL, NULL, 'NUMERO DO LACRE..........:  ' || R.NUMERO_LACRE, NULL, NULL, NULL, NULL, NULL,\n"
    "  0, 0, NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL\n"
    "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_VEN.ROMANEIO R\n"
    "WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
    "  AND NVL(R.NUMERO_LACRE,'0') <> '0'\n"
    "UNION ALL\n"
    "SELECT K.TIPO, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, 0, 0, NULL, NULL,\n"
    "  SUBSTR(N.OBSERVACOES_CORPO, K.INICIO, 130), NULL, NULL, NULL\n"
    "FROM KOVRA_MAT.NOTA_SAIDA N, (SELECT 4 TIPO, 1 INICIO FROM DUAL UNION ALL SELECT 5, 131 FROM DUAL\n"
    "  UNION ALL SELECT 6, 261 FROM DUAL) K\n"
    "WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND SUBSTR(N.OBSERVACOES_CORPO, K.INICIO, 130) IS NOT NULL\n"
    "UNION ALL\n"
    "SELECT K.TIPO, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, 0, 0, NULL, NULL,\n"
    "  CASE K.TIPO WHEN 7 THEN (SELECT SUBSTR(PA.OBSERVACAO_LOCAL_ENTREGA,1,80) FROM KOVRA_VEN.PARAMETROS PA\n"
    "      WHERE PA.CODIGO_EMPRESA = N.CODIGO_EMPRESA)\n"
    "    WHEN 8 THEN SUBSTR('Local de Entrega: ' || PED.LOCAL_ENTREGA || ' Endereco: ' || PED.ENDERECO_ENTREGA || ', ' ||\n"
    "      PED.NUMERO_ENTREGA,1,130)\n"
    "    ELSE SUBSTR('Bairro: ' || PED.BAIRRO_ENTREGA || ' Cidade: ' || PED.CIDADE_ENTREGA || ' Cep: ' ||\n"
    "      PED.CEP_ENTREGA || ' UF: ' || PED.UF_ENTREGA,1,130) END, NULL, NULL, NULL\n"
    "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_VEN.PEDIDO PED,\n"
    "  (SELECT 7 TIPO FROM DUAL UNION ALL SELECT 8 FROM DUAL UNION ALL SELECT 9 FROM DUAL) K\n"
    "WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND PED.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "  AND PED.LOCAL_ENTREGA IS NOT NULL\n"
    "  AND (K.TIPO <> 7 OR EXISTS (SELECT 1 FROM KOVRA_VEN.PARAMETROS PA WHERE PA.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "    AND PA.OBSERVACAO_LOCAL_ENTREGA IS NOT NULL))\n";

// The note's discounts but those of the kinds given (kind 2).
QString DescontosNota(const char *Fora) {
  // The 22 columns have to match the product select of ItensNotaComuns in number, order and type,
  // since UNION ALL pairs them by position. D.VALOR stands in the place of TOTAL_ITEM, so the
  // outer sum counts it, and the rate goes into the description: 5 percent of a type other than PR
  // ends in 5.00%. Fora is a ready list of quoted types, such as 'ES','SF', and must not be empty,
  // because NOT IN () is not valid SQL.
  return QString("UNION ALL\n"
                 "SELECT 2, NULL, NULL, NULL, NULL, CASE D.TIPO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL.....:  '\n"
                 "  ELSE 'DESCONTO CONCEDIDO.......:  ' END || TRIM(TO_CHAR(D.PERCENTUAL,'990.00')) || '%', NULL, NULL, NULL, NULL,\n"
                 "  NULL, D.VALOR, 0, NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL\n"
                 "FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO D\n"
                 "WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND D.TIPO NOT IN (%1)\n").arg(Fora);
}

// A Suframa discount row D counts only in a category that checks Suframa, for a customer
// whose registration holds on the note's date.
#define SUFRAMA_VALIDO                                                                              \
  "EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_VEN.PEDIDO PED,\n"                            \
  "    KOVRA_VEN.CATEGORIA_PEDIDO CAT, KOVRA_FIN.CLIENTE CLI\n"                                       \
  "    WHERE N.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA AND PED.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n" \
  "      AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PED.SEQUENCIAL_CATEGORIA_PEDIDO AND NVL(CAT.VALIDA_SUFRAMA,0) <> 0\n" \
  "      AND CLI.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND CLI.SUFRAMA IS NOT NULL\n"                   \
  "      AND CLI.DATA_VALIDADE_SUFRAMA >= N.DATA_EMISSAO)"

// The four types shown as kinds 10 to 13 are kept out of the kind 2 rows, or they would appear
// twice; ES appears in neither part. Their value goes to DESCONTO_SUFRAMA with a TOTAL_ITEM of 0,
// so TOTAL_PRODUTOS does not include it. Of the four, just SF is tied to SUFRAMA_VALIDO. A rate of
// 1.65 is written 1,65%. Sorting by CODIGO_PRODUTO puts the products first because Oracle places
// NULL last in ascending order and the other kinds have no product code.
const QString ItensNotaFrig =
    "SELECT X.*, COUNT(*) OVER () QUANTIDADE_REGISTROS, SUM(X.TOTAL_ITEM) OVER () TOTAL_PRODUTOS FROM (\n" +
    ItensNotaComuns + DescontosNota("'ES','SF','IC','SP','SC'") +
    "UNION ALL\n"
    "SELECT CASE D.TIPO WHEN 'SF' THEN 10 WHEN 'IC' THEN 11 WHEN 'SP' THEN 12 ELSE 13 END, NULL, NULL, NULL,\n"
    "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, D.VALOR, NULL, 0, 0, NULL, NULL,\n"
    "  CASE D.TIPO WHEN 'SF' THEN 'Desconto Referente ICMS Suframa' WHEN 'IC' THEN 'ICMS DISPENSADO'\n"
    "    WHEN 'SP' THEN 'Desconto Referente PIS Suframa: ' || REPLACE(TO_CHAR(D.PERCENTUAL,'FM990.00'),'.',',') || '%'\n"
    "    ELSE 'Desconto Referente Cofins Suframa: ' || REPLACE(TO_CHAR(D.PERCENTUAL,'FM990.00'),'.',',') || '%' END,\n"
    "  NULL, NULL, NULL\n"
    "FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO D\n"
    "WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND D.TIPO IN ('SF','IC','SP','SC')\n"
    "  AND (D.TIPO <> 'SF' OR " SUFRAMA_VALIDO ")\n"
    ") X\nORDER BY X.CODIGO_PRODUTO, X.TIPO, X.ID_ITEM_SAIDA_PRODUTO";

// The items of the note :SEQ_NOTA (or the parameter given) with their note and product, and
// the joins given.
QString ItensDaNota(const QString &Juncoes = {}, const QString &Parametro = "SEQ_NOTA") {
  // The text stops inside its WHERE clause, so callers append further tests starting with AND.
  // Juncoes is placed directly before WHERE and therefore has to end in a line break, as the text
  // of GrupoIcmsDoCliente does. The joins may refer to I, N and P.
  return "FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I\n"
         "  JOIN KOVRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
         "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n" +
         Juncoes + "WHERE I.SEQUENCIAL_NOTA_SAIDA = :" + Parametro;
}

// The ICMS group of an item's product (G) and its row (IG) for the note's order category and
// the region of the state of the customer given (of the note N or of its order PED); none when
// the group has no such row.
QString GrupoIcmsDoCliente(const QString &Cliente) {
  // Relies on N and P from ItensDaNota and adds PED, C, ES, IG and G, names a caller must not
  // reuse. The category is the note's own, or the order's when the note has none. These are all
  // left joins: a product without a rule for that region and category stays in the result with
  // NULL in the IG columns, and callers that want just the rules test IG themselves.
  return "  LEFT JOIN KOVRA_VEN.PEDIDO PED ON PED.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
         "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = " +
         Cliente +
         "\n"
         "  LEFT JOIN KOVRA_MAT.ESTADO ES ON ES.UF = C.UF\n"
         "  LEFT JOIN KOVRA_VEN.ITEM_GRUPO_ICMS IG ON IG.ID_GRUPO_ICMS = P.ID_GRUPO_ICMS\n"
         "    AND IG.DESTINO = ES.CODIGO_REGIAO_UF\n"
         "    AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = NVL(N.SEQUENCIAL_CATEGORIA_PEDIDO, PED.SEQUENCIAL_CATEGORIA_PEDIDO)\n"
         "  LEFT JOIN KOVRA_VEN.GRUPO_ICMS G ON G.ID_GRUPO_ICMS = P.ID_GRUPO_ICMS\n";
}
// Constants of one file are initialised from top to bottom. This one has to stay above Consultas,
// whose initialiser calls ItensNotaRoscalia, ItensNotaPradela and ItensPedido, and these read it.
const QString GrupoIcmsItem = GrupoIcmsDoCliente("N.CODIGO_CLIENTE");

// The distinct observations of the ICMS group rows of the note's products, as the text given
// makes them (G the group, IG its row), by the state of the customer given.
QString ObservacoesGrupoIcms(const QString &Texto, const QString &Parametro = "SEQ_NOTA",
                             const QString &Cliente = "N.CODIGO_CLIENTE") {
  // The test on IG.OBSERVACAO removes the products that the left joins kept without a rule.
  // DISTINCT works on the finished text: three products under one rule give one line, while the
  // same observation under two groups gives two lines once Texto includes the group code.
  return "SELECT DISTINCT " + Texto + " OBSERVACAO\n" + ItensDaNota(GrupoIcmsDoCliente(Cliente), Parametro) +
         " AND TRIM(IG.OBSERVACAO) IS NOT NULL";
}

// The distinct ICMS group observations of the note's products, line breaks removed and cut to
// the length given, by the state of the customer given.
QString ObservacoesIcms(int Tamanho, const QString &Cliente) {
  // The breaks are replaced before the cut, so Tamanho counts the characters that remain, and
  // DISTINCT compares the cut texts. A carriage return vanishes and a line feed becomes a blank,
  // so two lines A and B become A B.
  return ObservacoesGrupoIcms(
             QString("SUBSTR(REPLACE(REPLACE(IG.OBSERVACAO, CHR(13), ''), CHR(10), ' '), 1, %1)").arg(Tamanho),
             "SEQUENCIAL_NOTA_SAIDA", Cliente) +
         "\nORDER BY 1";
}

// Kinds 1 to 11 of the general rows.
QString ItensNotaSuframa() {
  // The cross join with K turns one SF discount into two rows: kind 10 with the value and the
  // rate, such as 12,00%, and kind 11 with the customer's registration and a value of 0, so the
  // discount is counted once. SUFRAMA_VALIDO refers to the alias D, which must keep that name. The
  // text ends without ORDER BY, so that ItensNotaGeral can add another select and ItensNotaPradela
  // can wrap it.
  return ItensNotaComuns + DescontosNota("'ES','SF'") +
         "UNION ALL\n"
         "SELECT K.TIPO, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, DECODE(K.TIPO, 10, D.VALOR, 0),\n"
         "  NULL, 0, 0, NULL, NULL,\n"
         "  DECODE(K.TIPO, 10, 'Desconto de ' || REPLACE(TO_CHAR(D.PERCENTUAL,'FM990.00'),'.',',') ||\n"
         "    '% (Art. 84 do anexo I do RICMS)', 'Cod. Suframa: ' || CL.SUFRAMA), NULL, NULL, NULL\n"
         "FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO D, KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIN.CLIENTE CL,\n"
         "  (SELECT 10 TIPO FROM DUAL UNION ALL SELECT 11 FROM DUAL) K\n"
         "WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND D.TIPO = 'SF' AND " SUFRAMA_VALIDO "\n"
         "  AND NS.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n";
}

// The general item rows: the shared kinds, the discounts but the special and Suframa ones, the
// Suframa discount with its rate (10) and the customer's registration (11), both only while
// it holds, and the ICMS group rules' observations (12, 450 characters).
QString ItensNotaGeral() {
  // The parts share the parameter SEQUENCIAL_NOTA_SAIDA, hence the second argument to
  // ObservacoesGrupoIcms, whose default is SEQ_NOTA. Unlike ObservacoesIcms, this text drops
  // carriage returns but keeps line feeds. Products come first, as NULL codes sort last in Oracle;
  // within kind 12, where the item key is NULL, OBSERVACAO_CORPO sets the order.
  return "SELECT X.*, COUNT(*) OVER () QUANTIDADE_REGISTROS, SUM(X.TOTAL_ITEM) OVER () TOTAL_PRODUTOS FROM (\n" +
         ItensNotaSuframa() +
         "UNION ALL\n"
         "SELECT 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, 0, 0, NULL, NULL,\n"
         "  O.OBSERVACAO, NULL, NULL, NULL\n"
         "FROM (" + ObservacoesGrupoIcms("SUBSTR(REPLACE(IG.OBSERVACAO, CHR(13), ''), 1, 450)", "SEQUENCIAL_NOTA_SAIDA") +
         ") O\n"
         ") X\nORDER BY X.CODIGO_PRODUTO, X.TIPO, X.OBSERVACAO_CORPO, X.ID_ITEM_SAIDA_PRODUTO";
}

// Pradela's rows: the general ones but the observations, a product with the operation code of
// its ICMS group rule as the rule stores it.
QString ItensNotaPradela() {
  // The subquery looks the code up row by row through the item key. MAX reduces it to one value
  // even if several rule rows match, and the kinds that are not products, whose
  // ID_ITEM_SAIDA_PRODUTO is NULL, match nothing and get NULL. These rows carry no
  // QUANTIDADE_REGISTROS or TOTAL_PRODUTOS, unlike those of ItensNotaGeral.
  return "SELECT X.*, (SELECT MAX(TRIM(IG.CODIGO_NATUREZA_OPERACAO))\n  " +
         ItensDaNota(GrupoIcmsItem, "SEQUENCIAL_NOTA_SAIDA") + " AND I.ID_ITEM_SAIDA_PRODUTO = X.ID_ITEM_SAIDA_PRODUTO)\n"
         "  CODIGO_NATUREZA_OPERACAO FROM (\n" +
         ItensNotaSuframa() + ") X\nORDER BY X.CODIGO_PRODUTO, X.TIPO, X.OBSERVACAO_CORPO, X.ID_ITEM_SAIDA_PRODUTO";
}

// The design text of the observations: those of the ICMS group rows, then the note's own.
QString ObservacoesNota() {
  // ORDEM keeps the rule texts ahead of the note's own text, since UNION ALL alone promises no
  // order. Both parts are cut to 145 characters; the note's own observation adds at most one row,
  // and none when it is blank.
  return "SELECT O.OBSERVACAO FROM (SELECT 1 ORDEM, OG.OBSERVACAO FROM (" + ObservacoesIcms(145, "N.CODIGO_CLIENTE") +
         ") OG\n"
         "UNION ALL\n"
         "SELECT 2, SUBSTR(N.OBSERVACOES, 1, 145) FROM KOVRA_MAT.NOTA_SAIDA N\n"
         "WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND TRIM(N.OBSERVACOES) IS NOT NULL) O\n"
         "ORDER BY O.ORDEM, O.OBSERVACAO";
}

// A product's ICMS-ST retained on its purchase: the quantity in the product's own unit times
// its base per unit, and that base at the retention rate, as "99990D99" with a decimal comma.
#define RETENCAO_BASE \
  "SUM(DECODE(P.METODO_CONVERSAO, 'E', I.QUANTIDADE / NVL(NULLIF(P.QUANTIDADE_CAIXA, 0), 1),\n" \
  "    I.QUANTIDADE * NVL(NULLIF(P.QUANTIDADE_CAIXA, 0), 1))) * P.VALOR_UNITARIO_RETENCAO"
// The doubled quotes become single ones inside the SQL string, which makes the comma the decimal
// sign and the point the group sign. The format has five places before the comma: 1234.5 comes out
// as 1234,50 with leading blanks, and a value of 100000 or more is shown as # signs.
#define NUMERO_RETENCAO(x) "TO_CHAR(" x ", '99990D99', 'NLS_NUMERIC_CHARACTERS='',.''')"

// The observation lines of a note, each with its kind: 3 the distinct observations of its
// products' ICMS group rows, 4 its own observations, 5 (with PIS/COFINS) the advance
// PIS/COFINS of its products, 6 one line per product with ICMS-ST retained on purchase.
QString Observacoes(bool comPisCofins) {
  // The kinds start at 3 because ItensPedido places these lines after its products (1) and
  // discounts (2) and sorts by this number. The selects take the note as :SEQ_NOTA, and the text
  // ends without ORDER BY; ItensPedido and ObservacoesSabrin wrap it and sort for themselves.
  QString sql =
      "SELECT 3 ORDEM, OG.OBSERVACAO FROM (" + ObservacoesGrupoIcms("'(' || G.CODIGO_GRUPO_ICMS || ') ' || IG.OBSERVACAO") +
      ") OG\n"
      "UNION ALL\n"
      "SELECT 4, N.OBSERVACOES FROM KOVRA_MAT.NOTA_SAIDA N\n"
      "WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND TRIM(N.OBSERVACOES) IS NOT NULL\n";
  // DISTINCT over two constants makes this at most one line, whatever the number of products
  // concerned.
  if (comPisCofins)
    sql += "UNION ALL\n"
           "SELECT DISTINCT 5, '* Pis e Cofins recolhido antecipado conf. Lei 10.147/00'\n" + ItensDaNota() +
           " AND NVL(P.SUBSTITUICAO_PIS_COFINS, 0) <> 0\n";
  // For the retained tax the quantity is first brought to the product's unit: method E divides by
  // the box size, another method multiplies, and a box of 0 or NULL counts as 1. With 24 sold,
  // method E, a box of 12, a base of 30 per unit and a rate of 18, the base is 24 / 12 * 30 =
  // 60,00 and the tax 10,80. Grouping by product adds up several items of the same product before
  // its line is written.
  return sql +
         "UNION ALL\n"
         "SELECT 6, RPAD('PRODUTO ' || P.CODIGO_PRODUTO || ' (' || P.DESCRICAO || ')', 35) || '  B.C.S.T.: ' ||\n"
         "  " NUMERO_RETENCAO(RETENCAO_BASE) " || '    ICMS ST RETIDO: ' ||\n"
         "  " NUMERO_RETENCAO(RETENCAO_BASE " * NVL(P.ALIQUOTA_ICMS_RETENCAO, 0) / 100") "\n" + ItensDaNota() +
         " AND NVL(P.VALOR_UNITARIO_RETENCAO, 0) > 0\n"
         "GROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.VALOR_UNITARIO_RETENCAO, P.ALIQUOTA_ICMS_RETENCAO";
}
#undef NUMERO_RETENCAO
#undef RETENCAO_BASE

// The items of the Roscalia layouts: a product's weight is that of its batches (its own
// weight without batches), its value that weight at the unit price, its group code in
// brackets when its ICMS group row has an observation; then the discount rows, with their
// percentage as unit price, and the ICMS groups' observations of the note's products.
QString ItensNotaRoscalia() {
  // The three selects are matched by position and sorted by column number: kind, then column 8,
  // then item key, then text. Column 8 holds the order item for products and the discount's key
  // for discounts; observations have 0 there and take their order from column 20. A column added
  // to one select has to be added to the other two, and one put before position 20 shifts the
  // numbers in ORDER BY. A product of weight 12.5 at 8 is valued 100.00, without the item's
  // discount.
  return "SELECT 1 ORDEM, I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE, I.VALOR_UNITARIO, 0 DESCONTO,\n"
         "  P.CODIGO_PRODUTO, I.SEQUENCIAL_ITEM_PEDIDO,\n"
         "  CASE WHEN TRIM(IG.OBSERVACAO) IS NOT NULL THEN '(' || G.CODIGO_GRUPO_ICMS || ')' END CODIGO_GRUPO,\n"
         "  SUBSTR(P.DESCRICAO,1,100) NOME_PRODUTO, CF.CODIGO_NCM CLASSIFICACAO_FISCAL, P.CODIGO_UNIDADE_MEDIDA,\n"
         "  P.ID_GRUPO_ICMS SEQUENCIAL_GRUPO_ICMS,\n"
         "  (SELECT MAX(T.ALIQUOTA) FROM KOVRA_FIS.TRIBUTACAO_SAIDA T WHERE T.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
         "    AND T.IMPOSTO = 'ICMS') ALIQUOTA_ICMS,\n"
         "  (SELECT MAX(T.ALIQUOTA) FROM KOVRA_FIS.TRIBUTACAO_SAIDA T WHERE T.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
         "    AND T.IMPOSTO = 'IPI') ALIQUOTA_IPI,\n"
         "  NVL((SELECT SUM(T.IMPOSTO_DEBITADO) FROM KOVRA_FIS.TRIBUTACAO_SAIDA T WHERE T.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
         "    AND T.IMPOSTO = 'IPI'),0) VALOR_IPI,\n"
         "  " PESO_ITEM " PESO_LIQUIDO,\n"
         "  I.CODIGO_SITUACAO_TRIBUTARIA,\n"
         "  ROUND(" PESO_ITEM " * I.VALOR_UNITARIO, 2) VALOR_TOTAL_PRODUTO,\n"
         "  CAST(NULL AS VARCHAR2(600)) OBSERVACAO\n" +
         ItensDaNota(GrupoIcmsItem +
                     "  LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n") +
         "\nUNION ALL\n"
         "SELECT 2, 0, NULL, NULL, D.PERCENTUAL, 0, NULL, D.ID_NOTA_SAIDA_DESCONTO, NULL,\n"
         "  DECODE(D.TIPO,'PR','DESCONTO PROMOCIONAL','ES','DESCONTO ESPECIAL','CO','DESCONTO CONCEDIDO',\n"
         "    'DESCONTO PROMOCIONAL **'), NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, D.VALOR, NULL\n"
         "FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO D\n"
         "WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND D.TIPO IN ('PR','ES','CO','TR')\n"
         "UNION ALL\n"
         "SELECT 3, 0, NULL, NULL, NULL, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,\n"
         "  O.OBSERVACAO\n"
         "FROM (" + ObservacoesGrupoIcms("'(' || G.CODIGO_GRUPO_ICMS || ') ' || IG.OBSERVACAO") + ") O\n"
         "ORDER BY 1, 8, 2, 20";
}

// A product row's value: its quantity at the unit value less the item's discount.
#define TOTAL_PRODUTO "ROUND(I.QUANTIDADE * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2)"

// The columns of the note lines of the companies that sell by product line, by kind of row:
// products, the note's discounts, and its observation lines O; absent means NULL. The sort
// keys come first: kind, then unit description, line and product code of the products.
struct TColunaLinha {
  // The SQL expression of the column in the three selects of ItensPedido; nullptr becomes NULL
  // there.
  const char *nome, *produto, *desconto, *observacao;
};
// ItensPedido sorts by the first five columns by number, so new columns go after ORDEM_REGISTRO.
// For an observation line ORDEM_LINHA holds the text, which sorts those lines within their kind.
// VALOR_SUBSTITUICAO takes the internal rate on the value raised by the margin, less the ICMS of
// the sale: value 100, margin 40, internal rate 18, rate 12 and no reductions give 100 * 1.40 *
// 0.18 - 100 * 0.12 = 13.20. It is 0 when the tax situation is not marked for substitution.
const TColunaLinha ColunasLinha[] = {
    {"ORDEM", "1", "2", "O.ORDEM"},
    {"ORDEM_UNIDADE", "U.DESCRICAO", nullptr, nullptr},
    {"ORDEM_LINHA", "L.DESCRICAO", nullptr, "O.OBSERVACAO"},
    {"ORDEM_PRODUTO", "P.CODIGO_PRODUTO", nullptr, nullptr},
    {"ORDEM_REGISTRO", "I.ID_ITEM_SAIDA_PRODUTO", "D.ID_NOTA_SAIDA_DESCONTO", "0"},
    {"ID_ITEM_SAIDA_PRODUTO", "I.ID_ITEM_SAIDA_PRODUTO", "0", "0"},
    {"SEQUENCIAL_PRODUTO", "I.SEQUENCIAL_PRODUTO", nullptr, nullptr},
    {"CODIGO_PRODUTO", "P.CODIGO_PRODUTO", nullptr, nullptr},
    {"NOME_PRODUTO", "SUBSTR(P.DESCRICAO, 1, 100)",
     "DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO',\n"
     "    'DESCONTO PROMOCIONAL **')",
     nullptr},
    {"DESCRICAO_EXPORTACAO", "P.DESCRICAO_EXPORTACAO", nullptr, nullptr},
    {"CLASSIFICACAO_FISCAL", "CF.CODIGO_NCM", nullptr, nullptr},
    {"CODIGO_UNIDADE_MEDIDA", "NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA)", nullptr, nullptr},
    {"DESCRICAO_UNIDADE", "U.DESCRICAO", nullptr, nullptr},
    {"QUANTIDADE_CAIXA", "P.QUANTIDADE_CAIXA", nullptr, nullptr},
    {"EMBALAGEM", "E.DESCRICAO", nullptr, nullptr},
    {"OBSERVACAO_PRODUTO", "TRIM(P.OBSERVACAO || ' ' || SUBSTR(IP.NUMERO_LOTE_PRODUTO, 1, 100))", nullptr, nullptr},
    {"ALIQUOTA_ICMS", "IG.ALIQUOTA_ICMS", nullptr, nullptr},
    {"MARGEM_LUCRO", "IG.MARGEM_LUCRO", nullptr, nullptr},
    {"REDUCAO_SUBSTITUICAO", "IG.REDUCAO_SUBSTITUICAO", nullptr, nullptr},
    {"ANULACAO_PROPORCIONAL", "IG.ANULACAO_PROPORCIONAL", nullptr, nullptr},
    {"ICMS_INTERNO", "IG.ICMS_INTERNO", nullptr, nullptr},
    {"CODIGO_SITUACAO_TRIBUTARIA", "IG.CODIGO_SITUACAO_TRIBUTARIA", nullptr, nullptr},
    {"CODIGO_ICMS", "CASE WHEN TRIM(IG.OBSERVACAO) IS NOT NULL THEN '(' || G.CODIGO_GRUPO_ICMS || ')' ELSE '    ' END",
     nullptr, nullptr},
    {"PESO_LIQUIDO", "I.PESO", nullptr, nullptr},
    {"PESO_BRUTO", "I.PESO + NVL(E.PESO, 0) * I.QUANTIDADE", nullptr, nullptr},
    {"NOME_GRUPO", "GL.DESCRICAO", nullptr, nullptr},
    {"NOME_LINHA", "L.DESCRICAO", nullptr, nullptr},
    {"QUANTIDADE", "I.QUANTIDADE", nullptr, nullptr},
    {"VALOR_UNITARIO", "I.VALOR_UNITARIO", "D.PERCENTUAL", nullptr},
    {"DESCONTO", "NVL(I.DESCONTO, 0)", nullptr, nullptr},
    {"VALOR_TOTAL_PRODUTO", TOTAL_PRODUTO, "D.VALOR", nullptr},
    {"VALOR_SUBSTITUICAO",
     "CASE WHEN NVL(ST.SUBSTITUICAO_TRIBUTARIA, 0) = 1 THEN ROUND(" TOTAL_PRODUTO " * (1 + NVL(IG.MARGEM_LUCRO, 0) / 100)\n"
     "    * (1 - NVL(IG.REDUCAO_SUBSTITUICAO, 0) / 100) * (1 - NVL(IG.ANULACAO_PROPORCIONAL, 0) / 100)\n"
     "    * NVL(IG.ICMS_INTERNO, 0) / 100 - " TOTAL_PRODUTO " * NVL(IG.ALIQUOTA_ICMS, 0) / 100, 2) ELSE 0 END",
     nullptr, nullptr},
    {"OBSERVACAO", nullptr, nullptr, "O.OBSERVACAO"},
};
#undef TOTAL_PRODUTO

// First the products in unit, line and code order, then the note's discounts, then its
// observation lines (without the advance PIS/COFINS) in kind and text order.
QString ItensPedido() {
  // The three select lists grow together from one table, so UNION ALL finds the same columns in
  // the same order in each part.
  QStringList produto, desconto, observacao;
  for (const TColunaLinha &c : ColunasLinha) {
    // A part without an expression still needs the column: for OBSERVACAO the product list gets
    // NULL OBSERVACAO.
    auto coluna = [&c](const char *expressao) { return QString(expressao ? expressao : "NULL") + " " + c.nome; };
    produto << coluna(c.produto);
    desconto << coluna(c.desconto);
    observacao << coluna(c.observacao);
  }
  // The order item, classification, unit, package, line, group and tax situation are left joins,
  // so a product lacking one of them still gets its row. The item's own unit goes before the
  // product's, both in this join and in the select list. Observacoes(false) leaves out kind 5; its
  // kinds 3, 4 and 6 follow the discounts of kind 2.
  return "SELECT " + produto.join(",\n  ") + "\n" +
         ItensDaNota(GrupoIcmsItem +
                     "  LEFT JOIN KOVRA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
                     "  LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
                     "  LEFT JOIN KOVRA_VEN.UNIDADE_MEDIDA U\n"
                     "    ON U.CODIGO_UNIDADE_MEDIDA = NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA)\n"
                     "  LEFT JOIN KOVRA_VEN.EMBALAGEM E ON E.SEQUENCIAL_EMBALAGEM = P.SEQUENCIAL_EMBALAGEM\n"
                     "  LEFT JOIN KOVRA_VEN.LINHA_PRODUTO L ON L.ID_LINHA_PRODUTO = P.ID_LINHA_PRODUTO\n"
                     "  LEFT JOIN KOVRA_VEN.GRUPO_LINHA GL ON GL.ID_GRUPO_LINHA = L.ID_GRUPO_LINHA\n"
                     "  LEFT JOIN KOVRA_FIS.SITUACAO_TRIBUTARIA ST\n"
                     "    ON ST.CODIGO_SITUACAO_TRIBUTARIA = IG.CODIGO_SITUACAO_TRIBUTARIA\n") +
         "\nUNION ALL\n"
         "SELECT " + desconto.join(",\n  ") +
         "\nFROM KOVRA_MAT.NOTA_SAIDA_DESCONTO D\n"
         "WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND D.TIPO IN ('PR','ES','CO','TR')\n"
         "UNION ALL\n"
         "SELECT " + observacao.join(",\n  ") + "\nFROM (" + Observacoes(false) + ") O\n"
         "ORDER BY 1, 2, 3, 4, 5";
}

// The distinct observation texts of a note, in the order of their first kind.
QString ObservacoesSabrin() {
  // A text found under two kinds is returned once, at the lower one: if the note's own observation
  // (4) equals the line of a group rule (3), it stays among the rules.
  return "SELECT OBSERVACAO FROM (SELECT O.OBSERVACAO, MIN(O.ORDEM) ORDEM FROM (" + Observacoes(true) +
         ") O GROUP BY O.OBSERVACAO) X\nORDER BY X.ORDEM, X.OBSERVACAO";
}

// A note's products by freight rate and product freight type.
const QString NotaFarinha =
    "SELECT NVL(SUM(I.VALOR_UNITARIO * I.PESO), 0) VALOR_TOTAL, N.ALIQUOTA_FRETE,\n"
    "  " TIPO_FRETE_PRODUTO " TIPO_FRETE, COUNT(*) QUANTIDADE\n"
    "FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_VEN.PRODUTO P, KOVRA_MAT.NOTA_SAIDA N\n"
    "WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "GROUP BY N.ALIQUOTA_FRETE, " TIPO_FRETE_PRODUTO "\n"
    "ORDER BY 3, 2";

// The order's titles that the relation ties to the note or to no note: the note's
// installments, which its print lists and renumbers; a title that another note of the
// order relates to is that note's.
#define TITULOS_DA_NOTA(T, PEDIDO, NOTA)                                                      \
  T ".SEQUENCIAL_PEDIDO = " PEDIDO "\n"                                                       \
  "     AND NVL(" T ".SEQUENCIAL_NOTA_SAIDA, " NOTA ") = " NOTA "\n"                          \
  "     AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"            \
  "                      WHERE RT.SEQUENCIAL_TITULO_RECEBER = " T ".SEQUENCIAL_TITULO_RECEBER\n" \
  "                        AND RT.SEQUENCIAL_NOTA_SAIDA <> " NOTA ")"

// The note's titles take the printed number.
#define RENUMERA_TITULOS                                                                     \
  "  UPDATE KOVRA_FIN.TITULO_RECEBER SET NUMERO_TITULO = TO_CHAR(:nota) ||\n"                \
  "      DECODE(INSTR(NUMERO_TITULO,'-'), 0, NULL, SUBSTR(NUMERO_TITULO, INSTR(NUMERO_TITULO,'-')))\n" \
  "   WHERE " TITULOS_DA_NOTA("TITULO_RECEBER", ":sequencial_pedido", ":sequencial_nota_saida")

// Built once at start-up, after the texts it uses, which therefore stand above it.
// RENUMERA_TITULOS ends inside its WHERE clause, which lets Q_Atualiza_Nota add the test that
// skips advance titles. With note 5678, title 1234-A becomes 5678-A and title 1234 becomes 5678.
// Q_Atualiza_Nota and Q_Atualiza_NotaC commit within their block and so end a transaction the
// caller has open; Q_Atualiza_Titulo does not commit. Q_Nota_Fiscal lists cancelled and denied
// notes too, while Q_Total and Q_Peso_Romaneio leave situations C and R out.
const TConsulta Consultas[] = {
    {&TF_Nota_Faturada::Q_Nota_Fiscal, "Q_Nota_Fiscal",
     "SELECT NOTA_SAIDA.*, PEDIDO.NUMERO_PEDIDO, NVL(PEDIDO.TIPO_MERCADO,'I') TIPO_MERCADO,\n"
     "  SUBSTR(KOVRA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),1,20) CODIGO_NATUREZA_OPERACAO,\n"
     "  SUBSTR(KOVRA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),1,20) DESCRICAO_NATUREZA_OPERACAO,\n"
     "  CAT.DESCRICAO DESCRICAO_CATEGORIA, CAT.OPERACAO OPERACAO_PEDIDO, CAT.SERIE SERIE_CATEGORIA,\n"
     "  CAT.ESPECIE ESPECIE_CATEGORIA, NVL(CAT.GERA_DOC_SEM_VALIDADE_FISCAL,0) GERA_DOC_SEM_VALIDADE_FISCAL,\n"
     "  CLIENTE.RAZAO_SOCIAL, ENT.FANTASIA NOME_FANTAZIA,\n"
     "  DECODE(NOTA_SAIDA.SITUACAO,'G','Gerada','I','Impressa','C','Cancelada','R','Denegada',NULL) DESCRICAO_SITUACAO,\n"
     "  DECODE(EC.TIPO,'CO','Sim','Não') BOLETO, DECODE(EC.TIPO,'CA','Sim','Não') DUPLICATA,\n"
     "  COUNT(*) OVER () LINHA, MAX(NOTA_SAIDA.NOTA_SAIDA) OVER () MAIOR_NOTA,\n"
     "  (SELECT NVL(MAX(F.ALTERAR_NOTA_SAIDA),0) FROM KOVRA_RH.FUNCIONARIO F WHERE F.USERNAME = USER) ALTERAR_NOTA_SAIDA,\n"
     "  (SELECT PA.CODIGO_PAIS FROM KOVRA_FIS.PAIS PA WHERE PA.ID_PAIS = EMP.ID_PAIS) CODIGO_PAIS,\n"
     "  KOVRA.SO_NUMERO(EMP.CNPJ) CNPJ, EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMP.SIF,\n"
     "  (SELECT COUNT(*) FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
     "    WHERE RT.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
     "      AND NVL(RT.SEQUENCIAL_PEDIDO, NVL(NOTA_SAIDA.SEQUENCIAL_PEDIDO,0)) = NVL(NOTA_SAIDA.SEQUENCIAL_PEDIDO,0))\n"
     "    EXISTE_TITULO\n"
     "FROM KOVRA_MAT.NOTA_SAIDA NOTA_SAIDA, KOVRA_VEN.PEDIDO PEDIDO, KOVRA_VEN.CATEGORIA_PEDIDO CAT,\n"
     "  KOVRA_FIN.CLIENTE CLIENTE, KOVRA_VEN.ENTIDADE ENT, KOVRA_FIN.ESPECIE_COBRANCA EC, KOVRA_FIS.EMPRESA EMP\n"
     "WHERE NOTA_SAIDA.SEQUENCIAL_ROMANEIO = :romaneio AND NVL(NOTA_SAIDA.ORIGEM,'A') <> 'M'\n"
     "  AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA > 0\n"
     "  AND PEDIDO.SEQUENCIAL_PEDIDO(+) = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
     "  AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
     "  AND CLIENTE.CODIGO_CLIENTE(+) = NOTA_SAIDA.CODIGO_CLIENTE AND ENT.ID_ENTIDADE(+) = CLIENTE.ID_ENTIDADE\n"
     "  AND EC.ID_ESPECIE_COBRANCA(+) = PEDIDO.ID_ESPECIE_COBRANCA AND EMP.CODIGO_EMPRESA(+) = NOTA_SAIDA.CODIGO_EMPRESA\n"
     "ORDER BY NOTA_SAIDA.NOTA_SAIDA"},
    {&TF_Nota_Faturada::Q_Total, "Q_Total",
     "SELECT NVL(SUM(VALOR_TOTAL),0) TOTAL FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :romaneio\n"
     "  AND NVL(ORIGEM,'A') <> 'M' AND SITUACAO NOT IN ('C','R')"},
    {&TF_Nota_Faturada::Q_Peso_Romaneio, "Q_Peso_Romaneio",
     "SELECT NVL(SUM(I.PESO),0) PESO FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_VEN.ITEM_SAIDA_PRODUTO I\n"
     "WHERE N.SEQUENCIAL_ROMANEIO = :romaneio AND NVL(N.ORIGEM,'A') <> 'M' AND N.SITUACAO NOT IN ('C','R')\n"
     "  AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"},
    {&TF_Nota_Faturada::Q_Parametros, "Q_Parametros",
     "SELECT NVL(UTILIZA_SELO_FISCAL,0) UTILIZA_SELO_FISCAL, SERIE, NVL(TRAVAR_FAT_VALOR_DIVERGENTE,0)\n"
     "  TRAVAR_FAT_VALOR_DIVERGENTE, NVL(IMPRIME_FRETE_NOTA,0) IMPRIME_FRETE_NOTA, NVL(PERCENTUAL_BASE,0) PERCENTUAL_BASE,\n"
     "  NVL(IMPRIME_TIPO_NOTA,0) IMPRIME_TIPO_NOTA, NVL(IMPRIME_IPI_NOTA,0) IMPRIME_IPI_NOTA,\n"
     "  NVL(DESCONTO_FRETE_ITEM,0) DESCONTO_FRETE_ITEM, CFOP_FRETE_DE, CFOP_FRETE_FE, FORNECEDOR_FRETE\n"
     "FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa"},
    {&TF_Nota_Faturada::Q_VerificaZirevevi, "Q_VerificaZirevevi",
     "SELECT COUNT(*) QUANTIDADE FROM KOVRA_VEN.PEDIDO P, KOVRA_FIN.REPRESENTANTE R\n"
     "WHERE P.SEQUENCIAL_ROMANEIO = :romaneio AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
     "  AND R.TIPO_COMISSAO = 3"},
    {&TF_Nota_Faturada::Q_VerificaDistribuicao, "Q_VerificaDistribuicao",
     "SELECT COUNT(*) QUANTIDADE FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :romaneio\n"
     "  AND DISTRIBUIR = 'C'"},
    {&TF_Nota_Faturada::Q_Imprime_Nota, "Q_Imprime_Nota",
     ImprimeNota},
    {&TF_Nota_Faturada::Q_Item_Nota, "Q_Item_Nota",
     ItensNota},
    {&TF_Nota_Faturada::Q_Item_Nota_MetodoC, "Q_Item_Nota_MetodoC",
     ItensNotaMetodoC},
    {&TF_Nota_Faturada::Q_Item_Nota_Frig, "Q_Item_Nota_Frig",
     ItensNotaFrig},
    {&TF_Nota_Faturada::Q_Fatura, "Q_Fatura",
     "SELECT TR.NUMERO_TITULO, " VENCIMENTO_TITULO " DATA_VENCIMENTO, TR.VALOR\n"
     "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.TITULO_RECEBER TR, KOVRA_FIN.ESPECIE_COBRANCA EC\n"
     "WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
     "  AND " TITULOS_DA_NOTA("TR", "N.SEQUENCIAL_PEDIDO", "N.SEQUENCIAL_NOTA_SAIDA") "\n"
     "  AND EC.ID_ESPECIE_COBRANCA(+) = TR.ID_ESPECIE_COBRANCA ORDER BY TR.NUMERO_TITULO"},
    {&TF_Nota_Faturada::Q_TituloNota, "Q_TituloNota",
     "SELECT COUNT(*) OVER () TOTAL_TITULOS, TR.NUMERO_TITULO, TR.VALOR VALOR_PARCELA, SUM(TR.VALOR) OVER () VALOR,\n"
     "  DECODE(CAT.VENCIMENTO_NOTA,'A','C/APRES.',TO_CHAR(" VENCIMENTO_TITULO ",'DD/MM/YYYY')) VENCIMENTO\n"
     "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_VEN.PEDIDO P, KOVRA_VEN.CATEGORIA_PEDIDO CAT, KOVRA_FIN.TITULO_RECEBER TR,\n"
     "  KOVRA_FIN.ESPECIE_COBRANCA EC\n"
     "WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
     "  AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
     "  AND TR.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
     "  AND SUBSTR(TR.NUMERO_TITULO, 1, LENGTH(TR.NUMERO_TITULO) - 2) = TO_CHAR(N.NOTA_SAIDA)\n"
     "  AND EC.ID_ESPECIE_COBRANCA(+) = TR.ID_ESPECIE_COBRANCA ORDER BY TR.NUMERO_TITULO"},
    {&TF_Nota_Faturada::Q_Titulo_Observacao, "Q_Titulo_Observacao",
     {}},
    {&TF_Nota_Faturada::Q_Observacao, "Q_Observacao", ObservacoesNota()},
    {&TF_Nota_Faturada::Q_Observacao_MetodoC, "Q_Observacao_MetodoC", ObservacoesIcms(450, "N.CODIGO_CLIENTE")},
    {&TF_Nota_Faturada::Q_ObservacaoZirevevi, "Q_ObservacaoZirevevi", ObservacoesIcms(145, "PED.CODIGO_CLIENTE")},
    {&TF_Nota_Faturada::Q_PesoNota, "Q_PesoNota",
     "SELECT NVL(SUM(I.PESO),0) PESO_LIQUIDO, NVL(SUM(I.PESO),0) + NVL(SUM(NVL(E.PESO,0) * I.QUANTIDADE),0) PESO_BRUTO\n"
     "FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_VEN.PRODUTO P, KOVRA_VEN.EMBALAGEM E\n"
     "WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
     "  AND E.SEQUENCIAL_EMBALAGEM(+) = P.SEQUENCIAL_EMBALAGEM"},
    // The freight price of the company for the city of the customer's postal code, for one
    // product freight type; a price row without type is of meat.
    {&TF_Nota_Faturada::Q_Frete, "Q_Frete",
     "SELECT C.CODIGO_CLIENTE, PF.VALOR_FRETE FRETE, PF.ALIQUOTA_ICMS, NVL(PF.TIPO_FRETE,1) TIPO_FRETE\n"
     "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.CLIENTE C, KOVRA_FIN.CEP CEP, KOVRA_PEC.PRECO_FRETE PF\n"
     "WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
     "  AND CEP.CEP = C.CEP AND PF.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND PF.CODIGO_CIDADE = CEP.CODIGO_CIDADE\n"
     "  AND NVL(PF.TIPO_FRETE,1) = :TIPO_FRETE"},
    // A row without operation code of its own takes its item's.
    {&TF_Nota_Faturada::Q_Resumo, "Q_Resumo",
     "SELECT TO_CHAR(R.CODIGO, DECODE(R.CODIGO, TRUNC(R.CODIGO), 'FM9999', 'FM9999.9')) CODIGO_NATUREZA_OPERACAO,\n"
     "  SUM(R.BASE_CALCULO) BASE_CALCULO, R.OBSERVACAO, SUM(R.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO, R.ALIQUOTA,\n"
     "  COUNT(*) CONTADOR\n"
     "FROM (SELECT NVL(T.CODIGO_NATUREZA_OPERACAO, TO_NUMBER(I.CFOP)) CODIGO, T.BASE_CALCULO, T.IMPOSTO_DEBITADO,\n"
     "    T.ALIQUOTA, SUBSTR(T.OBSERVACAO, 1, 20) OBSERVACAO\n"
     "  FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_FIS.TRIBUTACAO_SAIDA T\n"
     "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND T.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
     "    AND NVL(T.CODIGO_TIPO_IMPOSTO, DECODE(T.IMPOSTO, 'ICMS', 1)) = 1 AND NVL(T.CODIGO_TIPO_TRIBUTACAO, 1) = 1\n"
     "    AND T.IMPOSTO_DEBITADO > 0) R\n"
     "GROUP BY R.CODIGO, R.ALIQUOTA, R.OBSERVACAO ORDER BY R.CODIGO, R.ALIQUOTA"},
    {&TF_Nota_Faturada::Q_VerificaPauta, "Q_VerificaPauta",
     "SELECT PRECO FROM KOVRA_VEN.ITEM_PRECO\n"
     "WHERE SEQUENCIAL_PRODUTO = :Sequencial_Produto AND SEQUENCIAL_TABELA_PRECO = :Sequencial_Tabela_Preco\n"
     "  AND PRECO > 0"},
    {&TF_Nota_Faturada::Q_VerificaReducao, "Q_VerificaReducao",
     "SELECT IG.ALIQUOTA_ICMS ALIQUOTA, IG.REDUCAO\n"
     "FROM KOVRA_VEN.PEDIDO PED, KOVRA_VEN.PRODUTO P, KOVRA_FIN.CLIENTE C, KOVRA_MAT.ESTADO ES, KOVRA_VEN.ITEM_GRUPO_ICMS IG\n"
     "WHERE PED.SEQUENCIAL_PEDIDO = :Sequencial_Pedido AND P.SEQUENCIAL_PRODUTO = :Sequencial_Produto\n"
     "  AND C.CODIGO_CLIENTE = PED.CODIGO_CLIENTE AND ES.UF = C.UF AND IG.ID_GRUPO_ICMS = P.ID_GRUPO_ICMS\n"
     "  AND IG.DESTINO = ES.CODIGO_REGIAO_UF AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PED.SEQUENCIAL_CATEGORIA_PEDIDO"},
    // Title numbers keep what follows their first "-"; a number without one becomes the note
    // number alone. The sequence never moves back.
    {&TF_Nota_Faturada::Q_Atualiza_NotaC, "Q_Atualiza_NotaC",
     "BEGIN\n"
     "  UPDATE KOVRA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = :serie, ESPECIE = :especie, NOTA_SAIDA = :nota\n"
     "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;\n"
     "  UPDATE KOVRA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;\n"
     RENUMERA_TITULOS ";\n"
     "  UPDATE KOVRA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota\n"
     "   WHERE CODIGO_EMPRESA = :empresa AND SEQUENCIA_NOTA < :nota;\n"
     "  UPDATE KOVRA_VEN.CONTA_CORRENTE_ENTIDADE SET DOCUMENTO = TO_CHAR(:nota)\n"
     "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND NVL(DOCUMENTO,'-') <> TO_CHAR(:nota);\n"
     "  COMMIT;\n"
     "END;"},
    {&TF_Nota_Faturada::Q_PesquisaEmpresa, "Q_PesquisaEmpresa",
     "SELECT E.UF UF_EMPRESA, C.UF UF_NOTA FROM KOVRA_FIS.EMPRESA E, KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.CLIENTE C\n"
     "WHERE E.CODIGO_EMPRESA = :codigo_empresa AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
     "  AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE"},
    {&TF_Nota_Faturada::Q_Atualiza_Nota, "Q_Atualiza_Nota",
     "BEGIN\n"
     "  UPDATE KOVRA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = '1', NOTA_SAIDA = :nota\n"
     "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;\n"
     "  UPDATE KOVRA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;\n"
     RENUMERA_TITULOS " AND NVL(TITULO_ADIANTAMENTO, 0) = 0;\n"
     "  UPDATE KOVRA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota\n"
     "   WHERE CODIGO_EMPRESA = :empresa AND SEQUENCIA_NOTA < :nota;\n"
     "  COMMIT;\n"
     "END;"},
    // Committed with the note it numbers, so that a preview or a refused note keeps the old numbers.
    {&TF_Nota_Faturada::Q_Atualiza_Titulo, "Q_Atualiza_Titulo",
     "BEGIN\n" RENUMERA_TITULOS ";\n"
     "END;"},
    {&TF_Nota_Faturada::Q_Impressao_Duplicata, "Q_Impressao_Duplicata",
     DuplicataCampos},
    {&TF_Nota_Faturada::Q_Impressao_Duplicata_MetodoC, "Q_Impressao_Duplicata_MetodoC",
     DuplicataCampos},
    {&TF_Nota_Faturada::Q_Duplicata_Zirevevi, "Q_Duplicata_Zirevevi",
     DuplicataCampos},
    {&TF_Nota_Faturada::Q_DuplicataSemTitulo, "Q_DuplicataSemTitulo",
     SQLDuplicataSemTitulo},
    {&TF_Nota_Faturada::Q_ConferePedido, "Q_ConferePedido",
     "SELECT NVL(SUM(VALOR_TOTAL),0) VALOR_1 FROM KOVRA_MAT.NOTA_SAIDA\n"
     "WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido AND SITUACAO NOT IN ('C','R')"},
    {&TF_Nota_Faturada::Q_ConfereTitulo, "Q_ConfereTitulo",
     "SELECT NVL(SUM(VALOR),0) VALOR_1 FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido"},
    {&TF_Nota_Faturada::Q_Item_Nota_Roscalia, "Q_Item_Nota_Roscalia", ItensNotaRoscalia()},
    {&TF_Nota_Faturada::Q_Item_Nota_Geral, "Q_Item_Nota_Geral", ItensNotaGeral()},
    {&TF_Nota_Faturada::Q_Item_Nota_Pradela, "Q_Item_Nota_Pradela", ItensNotaPradela()},
    {&TF_Nota_Faturada::Q_Item_Pedido, "Q_Item_Pedido", ItensPedido()},
    {&TF_Nota_Faturada::Q_Obs_Sabrin, "Q_Obs_Sabrin", ObservacoesSabrin()},
    {&TF_Nota_Faturada::Q_Nota_Farinha, "Q_Nota_Farinha", NotaFarinha},
};

// The code compares these decoded words, not the one-letter situation, so the words in the DECODE
// of Q_Nota_Fiscal and the comparisons in this file have to change together. A situation outside
// G, I, C and R decodes to NULL and reads as an empty text, which matches none of them.
QString Situacao(TDataSet *q) { return q->FieldByName("DESCRICAO_SITUACAO")->AsString(); }

}  // namespace

// Builds the window in the order its parts need: buttons, then the queries, then what hangs on
// them (update statements, kept texts, data source, grid), with the click handlers near the end.
// Components get the browser as owner and are freed with it. The load list parameters are set
// later, in FormShow or Ativa_Query.
TF_Nota_Faturada::TF_Nota_Faturada(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
  SetName("F_Nota_Faturada");
  // what the layouts ask of the browser, through its print context
  Impressao.ClausulaInNumeros = [this] { return ClausulaInNumeros(); };
  Impressao.RetRec = [this](const QString &Rec, int QUANT) { return RetRec(Rec, QUANT); };
  Impressao.Romaneio = [this] { return Romaneio(); };
  SetCaption("Notas Faturadas");
  SetBounds(0, 0, 980, 520);
  // the tool bar lays its buttons out once, when all are there (none made here is hidden before)
  ToolBar1->DisableAlign();
  for (TSpeedButton *b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print}) b->SetVisible(false);
  B_Desfazer = CriaBotao(this, ToolBar1, "B_Desfazer", "&Desfazer",
                         "Exclui as Notas Fiscais geradas e volta a situação do Pedido para Aprovado.", FamiliaAntiga);
  b_imprime_nota = CriaBotao(this, ToolBar1, "b_imprime_nota", "&Nota Fiscal", {}, FamiliaAntiga);
  b_imprime_boleto = CriaBotao(this, ToolBar1, "b_imprime_boleto", "&Boleto", {}, FamiliaAntiga);
  b_imprime_duplicata = CriaBotao(this, ToolBar1, "b_imprime_duplicata", "&Duplicata", {}, FamiliaAntiga);
  b_Selecionar = CriaBotao(this, ToolBar1, "b_Selecionar", "Selecionar &Todos", {}, FamiliaAntiga);
  b_Selecionar->SetWidth(110);
  SpeedButton1 = CriaBotao(this, ToolBar1, "SpeedButton1", "Liberar Notas", {}, FamiliaAntiga);
  b_Cancelar = CriaBotao(this, ToolBar1, "b_Cancelar", "&Cancela", {}, FamiliaAntiga);
  b_volumes = CriaBotao(this, ToolBar1, "b_volumes", "&Alterar Volumes", {}, FamiliaAntiga);
  b_volumes->SetWidth(102);
  SpeedButton2 = CriaBotao(this, ToolBar1, "SpeedButton2", "Alterar Obs", {}, FamiliaAntiga);
  b_Exportacao_Frete = CriaBotao(this, ToolBar1, "b_Exportacao_Frete", "Gerar CTRC", {}, FamiliaAntiga);
  ToolBar1->EnableAlign();

  // The query fields get their objects here, so code that touches a query of the table belongs
  // below this loop.
  for (const TConsulta &c : Consultas) this->*c.membro = ConsultaNomeada(this, c.nome, c.sql);
  // The browser writes its notes back by key; the joined columns are only shown.
  UpdateSQL1 = new TUpdateSQL(this);
  UpdateSQL1->SetName("UpdateSQL1");
  // The OLD_ prefix gives the key as it was read. NOTA_SAIDA is missing from the list, so editing
  // a row does not change the note number; the numbering blocks and SpeedButton1Click do that.
  // TRUNC cuts the time off both dates, so 14:30 of a day is stored as its midnight.
  UpdateSQL1->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO, CODIGO_EMPRESA = :CODIGO_EMPRESA,\n"
      "  ESPECIE = :ESPECIE, SERIE = :SERIE, DATA_SAIDA = TRUNC(:DATA_SAIDA), DATA_EMISSAO = TRUNC(:DATA_EMISSAO),\n"
      "  TOTAL_PRODUTOS = :TOTAL_PRODUTOS, VALOR_TOTAL = :VALOR_TOTAL, QUANTIDADE_VOLUMES = :QUANTIDADE_VOLUMES,\n"
      "  ESPECIE_VOLUMES = :ESPECIE_VOLUMES, SITUACAO = :SITUACAO, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,\n"
      "  PESO_LIQUIDO = :PESO_LIQUIDO, PESO_BRUTO = :PESO_BRUTO, CODIGO_CLIENTE = :CODIGO_CLIENTE,\n"
      "  TIPO_FRETE = :TIPO_FRETE, FRETE = :FRETE, OBSERVACOES = :OBSERVACOES,\n"
      "  SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO, OBSERVACOES_CORPO = :OBSERVACOES_CORPO,\n"
      "  SELO_FISCAL = :SELO_FISCAL, ALIQUOTA_FRETE = :ALIQUOTA_FRETE, SELO_FISCAL_NUMERO = :SELO_FISCAL_NUMERO,\n"
      "  SELO_FISCAL_DIGITO = :SELO_FISCAL_DIGITO, SELO_FISCAL_SERIE = :SELO_FISCAL_SERIE\n"
      "WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA");
  UpdateSQL1->DeleteSQL()->SetText("DELETE FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA");
  // With cached updates, posted changes wait in the client until they are applied, and UpdateSQL1
  // then supplies the statement, because a result joined from several tables cannot be written
  // back by itself.
  Q_Nota_Fiscal->SetCachedUpdates(true);
  Q_Nota_Fiscal->SetUpdateObject(UpdateSQL1);
  // Both texts end inside their WHERE clause and are kept as a base to which a note filter is
  // added. FormShow replaces the bill text according to the company's branch.
  sql_impressao = Q_Imprime_Nota->SQL()->Text();
  sql_impressao_duplicata = Q_Impressao_Duplicata->SQL()->Text();
  CriaDuplicatas();

  // The printers share port, accent and print manager settings, so the table holds just what
  // differs. Preview starts switched off.
  for (const TGeometria &g : Impressoras) {
    auto *p = new TRDprint(this);
    p->SetName(g.nome);
    p->SetTamanhoQteLinhas(g.linhas);
    p->SetTamanhoQteColunas(g.colunas);
    p->SetTamanhoQteLPP(g.lpp);
    p->SetFonteTamanhoPadrao(g.passo);
    p->SetPortaComunicacao("LPT1");
    p->SetAcentuacao(Transliterate);
    p->SetUsaGerenciadorImpr(true);
    p->OpcoesPreview()->SetPreview(false);
    this->*g.membro = p;
  }
  RDprint->OnCancel = [this](TComponent *Sender) { RDprintCancel(Sender); };
  PrintDialog1 = new TPrintDialog(this);
  PrintDialog1->SetName("PrintDialog1");
  Extenso1 = new TExtenso(this);
  Extenso1->SetName("Extenso1");
  Extenso1->SetMoedaSingular("real");
  Extenso1->SetMoedaPlural("reais");
  Extenso1->SetCentavoSingular("centavo");
  Extenso1->SetCentavoPlural("centavos");
  Extenso2 = new TExtenso(this);
  Extenso2->SetName("Extenso2");

  DS_Nota_Fiscal = new TDataSource(this);
  DS_Nota_Fiscal->SetDataSet(Q_Nota_Fiscal);
  Panel_Totais = CreateControl<TPanel>(this, this, "Panel_Totais");
  Panel_Totais->SetAlign(alBottom);
  Panel_Totais->SetHeight(28);
  L_Quantidade = CreateControl<TLabel>(this, Panel_Totais, "L_Quantidade");
  L_Quantidade->SetBounds(8, 6, 150, 16);
  L_Valor_Total = CreateControl<TLabel>(this, Panel_Totais, "L_Valor_Total");
  L_Valor_Total->SetBounds(170, 6, 250, 16);
  L_Peso_Total = CreateControl<TLabel>(this, Panel_Totais, "L_Peso_Total");
  L_Peso_Total->SetBounds(430, 6, 250, 16);
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Nota_Fiscal);
  DBGrid1->SetReadOnly(true);
  // Print, release and freight work on the marked rows, so the grid must allow several of them.
  DBGrid1->SetOptions(DBGrid1->Options() | dgMultiSelect);
  const struct {
    const char *campo, *titulo;
    int largura;
  } colunas[] = {{"NUMERO_PEDIDO", "Pedido", 60},       {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 60},
                 {"NOTA_SAIDA", "Nota Fiscal", 70},     {"CODIGO_CLIENTE", "Cliente", 60},
                 {"RAZAO_SOCIAL", "Razão Social", 225}, {"NOME_FANTAZIA", "Fantasia", 0},
                 {"VALOR_TOTAL", "Valor", 90},          {"DESCRICAO_SITUACAO", "Situação", 70},
                 {"BOLETO", "Boleto", 45},              {"DUPLICATA", "Duplicata", 55},
                 {"SELO_FISCAL_NUMERO", "Selo Fiscal", 0}, {"SELO_FISCAL_DIGITO", "Díg.", 0},
                 {"SELO_FISCAL_SERIE", "Serie", 0},     {"DATA_EMISSAO", "Emissão", 75},
                 {"DATA_SAIDA", "Saída", 75}};
  DBGrid1->BeginUpdate();
  for (const auto &c : colunas) {
    DBGrid1->AddColumn(c.campo, c.titulo);
    // Width 0 hides the trade name and the seal columns at first; FormShow gives them a width when
    // the branch or the seal setting calls for it.
    Largura(c.campo, c.largura);
  }
  DBGrid1->EndUpdate();
  // Runs cell by cell with the dataset placed on the row being painted, which is why Situacao can
  // read the current record. Selected and marked rows are written in white against their
  // highlight, so the situation colour shows on the other rows. DefaultDrawColumnCell comes last,
  // since it paints with the font colour set before it.
  DBGrid1->OnDrawColumnCell = [this](TComponent *, const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State) {
    TCanvas *canvas = DBGrid1->Canvas();
    if (State & gdSelected || DBGrid1->SelectedRows()->CurrentRowSelected()) canvas->Font()->SetColor(clWhite);
    else {
      const QString s = Situacao(Q_Nota_Fiscal);
      canvas->Font()->SetColor(s == "Cancelada"  ? TColor(8421504)
                               : s == "Denegada" ? TColor(10853917)
                               : s == "Gerada"   ? TColor(32768)
                                                 : clBlack);
    }
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };
  // Fires when the cursor moves, in loops over the marked rows as well, and also on opening.
  // FormShow raises mostrando to keep the button update from running before its settings are read.
  Q_Nota_Fiscal->AfterScroll = [this](TDataSet *) { DBGrid1RowChange(); };
  // The formats are set again at each opening, so they hold for the fields of the result just
  // opened. 1234.5 is shown with a thousands separator and two decimals.
  Q_Nota_Fiscal->AfterOpen = [this](TDataSet *) {
    for (const char *campo : {"VALOR_TOTAL", "FRETE", "QUANTIDADE_VOLUMES", "PESO_BRUTO", "PESO_LIQUIDO", "TOTAL_PRODUTOS"})
      Q_Nota_Fiscal->FieldByName(campo)->SetDisplayFormat(",0.00");
  };

  B_Desfazer->OnClick = [this](TComponent *s) { B_DesfazerClick(s); };
  b_imprime_nota->OnClick = [this](TComponent *s) { b_imprime_notaClick(s); };
  b_imprime_boleto->OnClick = [this](TComponent *s) { b_imprime_boletoClick(s); };
  b_imprime_duplicata->OnClick = [this](TComponent *s) { b_imprime_duplicataClick(s); };
  b_Selecionar->OnClick = [this](TComponent *s) { b_SelecionarClick(s); };
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
  b_Cancelar->OnClick = [this](TComponent *s) { b_CancelarClick(s); };
  // Made the first time the volumes are changed (only the "OUTR" companies do), owned by the browser.
  b_volumes->OnClick = [this](TComponent *) {
    if (!F_Nota_Faturada_Volumes) F_Nota_Faturada_Volumes = new TF_Nota_Faturada_Volumes(this);
    F_Nota_Faturada_Volumes->AlteraRegistro(Q_Nota_Fiscal);
  };
  CriaEdicao();
  CriaReceituario();
  // Counts whether the load list's carrier is also a company in EMPRESA of branch TRAN; both tax
  // numbers are reduced to digits so that punctuation does not matter. A count above 0 makes
  // FormShow show the freight button.
  Q_Romaneio = ConsultaNomeada(this, "Q_Romaneio",
                               "SELECT COUNT(*) TRAN FROM KOVRA_VEN.ROMANEIO R, KOVRA_VEN.TRANSPORTADORA T, KOVRA_FIS.EMPRESA E\n"
                               "WHERE R.SEQUENCIAL_ROMANEIO = :romaneio AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
                               "  AND KOVRA.SO_NUMERO(E.CNPJ) = KOVRA.SO_NUMERO(T.CGC) AND E.RAMO_ATIVIDADE = 'TRAN'");
  // Counts the notes of the load list, without cancelled and denied ones, that have no row in
  // FRETE_CTRC. LegendaFrete turns the count into GeraFrete: one such note is enough to offer
  // generation.
  Q_VerificaFreteCTRC = ConsultaNomeada(this, "Q_VerificaFreteCTRC",
                                        "SELECT COUNT(*) NOTAS FROM KOVRA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = :romaneio\n"
                                        "  AND N.SITUACAO NOT IN ('C','R') AND NOT EXISTS (SELECT 1 FROM KOVRA_PEC.FRETE_CTRC F\n"
                                        "    WHERE F.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)");
  b_Exportacao_Frete->OnClick = [this](TComponent *s) { b_Exportacao_FreteClick(s); };
  SpeedButton2->OnClick = [this](TComponent *) {
    TF_AtualizaObservacaoNota dialogo(this);
    dialogo.ShowModal();
  };
}

// Abort raises the exception the framework handles without a message, so a print cancelled by the
// clerk unwinds quietly.
void TF_Nota_Faturada::RDprintCancel(TComponent *) { Abort(); }

// Pads on the left to align on the right: 12.50 with QUANT 8 becomes three blanks and 12.50. A
// text as long as QUANT or longer comes back whole, so it can run past its column.
QString TF_Nota_Faturada::RetRec(const QString &Rec, int QUANT) const {
  return QUANT - Rec.size() > 0 ? QString(QUANT - Rec.size(), ' ') + Rec : Rec;
}

// Same rule with zeros: 42 with QUANT 6 gives 000042, and a longer number is not cut.
QString TF_Nota_Faturada::RetZero(const QString &ZEROS, int QUANT) const {
  return QUANT - ZEROS.size() > 0 ? QString(QUANT - ZEROS.size(), '0') + ZEROS : ZEROS;
}

// Unlike the two above, this one gives exactly QUANT characters, because the last argument lets
// leftJustified cut. With QUANT 4, ABCDEF gives ABCD and AB gives AB and two blanks; a QUANT of 0
// or less gives an empty text.
QString TF_Nota_Faturada::RetSpace(const QString &Space, int QUANT) const {
  return QUANT <= 0 ? QString() : Space.leftJustified(QUANT, ' ', true);
}

void TF_Nota_Faturada::pula_linha(TComponent *) {
  // Writes num line breaks to F, which must be open; num is not a parameter, so the caller sets it
  // beforehand. A write of fewer than the two bytes, as on a full disk, raises an exception
  // instead of leaving a short file unnoticed.
  for (int i = 0; i < num; ++i)
    if (F.write("\r\n") != 2) throw Exception("I/O error " + QString::number(int(F.error())) + ": " + F.errorString());
}

// A column of width 0 is a hidden one.
void TF_Nota_Faturada::Largura(const QString &Campo, int Largura) {
  // Campo must name a column that the constructor added to the grid.
  TColumn *coluna = DBGrid1->ColumnByFieldName(Campo);
  coluna->SetWidth(Largura);
  coluna->SetVisible(Largura > 0);
}

// The browser's own load list wins once it is above 0, as Ativa_Query or FormShow stores it.
// Before that the row current on the invoicing screen decides, and without that screen the stored
// value is returned as it is.
double TF_Nota_Faturada::Romaneio() const {
  return romaneio > 0 || !F_Faturamento ? romaneio : F_Faturamento->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
}

// Two branches share the packing company's rules: key list 0 in place of clausula_in, the check of
// notes against titles, and numbering by series and species.
bool TF_Nota_Faturada::RamoFrigorifico() const { return ramo_atividade == "FRIG" || ramo_atividade == "SOAP"; }

// Reopens the notes for a load list and keeps the clerk's place. The note's key is remembered
// rather than a bookmark, which belongs to the result being closed. If the grid was empty there is
// nothing to look for, and if the note is gone Locate finds nothing and the cursor stays on the
// first row.
void TF_Nota_Faturada::Ativa_Query(double Sequencial_Romaneio) {
  romaneio = Sequencial_Romaneio;
  const QVariant atual = Q_Nota_Fiscal->Active() && !Q_Nota_Fiscal->IsEmpty()
                             ? Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()
                             : QVariant();
  Q_Nota_Fiscal->Close();
  Q_Nota_Fiscal->ParamByName("romaneio")->SetValue(Sequencial_Romaneio);
  Q_Nota_Fiscal->Open();
  if (atual.isValid()) Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", atual);
  NotasAbertas();
}

// Shared by Ativa_Query and FormShow; it expects Q_Nota_Fiscal to be open and romaneio to be
// stored. It sets ramo_atividade, so it has to run before code that asks RamoFrigorifico. With no
// notes, the company given by RetornaEmpresa supplies the branch.
void TF_Nota_Faturada::NotasAbertas() {
  const double Sequencial_Romaneio = romaneio;
  // the notes of a load list are all of its company
  ramo_atividade = RetornaRamoAtividade(Q_Nota_Fiscal->IsEmpty() ? RetornaEmpresa()
                                                                 : Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_Total->Close();
  Q_Total->ParamByName("romaneio")->SetValue(Sequencial_Romaneio);
  Q_Total->Open();
  // The count includes cancelled and denied notes, the total beside it does not.
  L_Quantidade->SetCaption("Quantidade: " + QString::number(Q_Nota_Fiscal->RecordCount()));
  L_Valor_Total->SetCaption("Valor Total: " + FormatFloat("###,###,##0.00", Q_Total->FieldByName("TOTAL")->AsFloat()));
  DBGrid1RowChange();
}

// Sums the item weights again in the database; it is needed after a cancellation as well as on
// show, since Q_Peso_Romaneio leaves cancelled notes out.
void TF_Nota_Faturada::CalculaPeso() {
  Q_Peso_Romaneio->Close();
  Q_Peso_Romaneio->ParamByName("romaneio")->SetValue(Romaneio());
  Q_Peso_Romaneio->Open();
  L_Peso_Total->SetCaption("Peso Total: " + FormatFloat("###,###,##0.00", Q_Peso_Romaneio->FieldByName("PESO")->AsFloat()));
}

void TF_Nota_Faturada::FormCreate(TComponent *Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  // MainTable and Q_Nota_Fiscal are the same object from here on, so what the base form does with
  // MainTable happens to the notes.
  MainTable = Q_Nota_Fiscal;
}

// Reads settings first, then the notes, then fits columns and buttons to the company's branch, and
// refreshes the row's buttons at the end. The order matters: NotasAbertas sets ramo_atividade for
// the branch tests, the freight button is shown or hidden before LegendaFrete, which does nothing
// while it is hidden, and Permite_Cancelar is read before DBGrid1RowChange uses it.
void TF_Nota_Faturada::FormShow(TComponent *Sender) {
  // The grid is laid out once, with the notes and the columns of the company's branch,
  // rather than after each of the steps below.
  DBGrid1->SetDataSource(nullptr);
  // The buttons follow the current note once, at the end, when all they read is known.
  mostrando = true;
  // The destructor undoes both steps however the show ends, so an exception from a query leaves
  // the grid connected and the buttons live. On a normal end mostrando is already false, and the
  // grid is connected after the last statement.
  struct Religa {
    TF_Nota_Faturada *f;
    ~Religa() {
      f->mostrando = false;
      f->DBGrid1->SetDataSource(f->DS_Nota_Fiscal);
    }
  } religa{this};
  const double lista = Romaneio();
  const int empresa = RetornaEmpresa();  // read once for both statements
  // Where the row holds no value, NF-e is off, the environment is 2 and the issuer kind 0. Both
  // local queries are declared before leitura, which is given their addresses and is destroyed
  // before them.
  TQuery nfe(this);
  nfe.SetDatabaseName("Data_Base");
  nfe.SQL()->SetText("SELECT NVL(UTILIZA_NFE,0) UTILIZA_NFE, NVL(IDENTIFICACAO_AMBIENTE_NFE,2) AMBIENTE,\n"
                     "  NVL(TIPO_EMISSOR,0) TIPO_EMISSOR FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa");
  nfe.ParamByName("empresa")->SetValue(empresa);
  TQuery direito(this);
  direito.SetDatabaseName("Data_Base");
  direito.SQL()->SetText("SELECT NVL(MAX(CANCELAR_PEDIDO),0) CANCELAR_PEDIDO FROM KOVRA_RH.FUNCIONARIO WHERE USERNAME = USER");
  // The show's reads hang only on the load list and the company and nothing below writes
  // before they are opened: they go to the server in one round trip, and each query still
  // opens where it did, on the rows read (the settings and the user's rights among them).
  // The read-ahead ends with the show, so the next show reads them again.
  TDatabase::ReadAhead leitura(Q_Nota_Fiscal->Database());
  // Parameters are set before Add, so that what is sent ahead asks for the same load list as the
  // openings below.
  for (TQuery *q : {Q_Nota_Fiscal, Q_Total, Q_VerificaZirevevi, Q_VerificaDistribuicao, Q_Romaneio, Q_Peso_Romaneio}) {
    q->ParamByName("romaneio")->SetValue(lista);
    leitura.Add(q);
  }
  Q_Parametros->ParamByName("empresa")->SetValue(empresa);
  for (TQuery *q : {Q_Parametros, &nfe, &direito}) leitura.Add(q);
  for (const char *campo : {"controla_formulario", "forma_faturamento", "exportacao_frete", "faturamento_manual"})
    if (!ConfiguracaoGuardada(campo)) leitura.Add(ConsultaConfiguracao(campo).get());
  leitura.Add(ConsultaDireitosUsuario().get());
  leitura.Send();
  TF_EntryGrid2::FormShow(Sender);
  nfe.Open();
  utiliza_nfe = nfe.FieldByName("UTILIZA_NFE")->AsInteger();
  tipo_ambiente = nfe.FieldByName("AMBIENTE")->AsInteger();
  tipo_emissor = nfe.FieldByName("TIPO_EMISSOR")->AsInteger();
  novo_registro = 0;
  controla_formulario = RetornaConfiguracao("controla_formulario").toDouble();
  forma_faturamento = RetornaConfiguracao("forma_faturamento").toString();
  SetCaption("Notas Faturadas  -  Romaneio: " + QString::number(Romaneio()));
  Q_Parametros->Close();
  Q_Parametros->ParamByName("empresa")->SetValue(empresa);
  Q_Parametros->Open();
  const bool selo = Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsInteger() == 1;
  Largura("SELO_FISCAL_NUMERO", selo ? 70 : 0);
  Largura("SELO_FISCAL_DIGITO", selo ? 25 : 0);
  Largura("SELO_FISCAL_SERIE", selo ? 35 : 0);
  B_Desfazer->SetVisible(forma_faturamento == "P");
  // Fixes the load list in the browser, so that later calls of Romaneio() no longer follow the row
  // of the invoicing screen.
  romaneio = Romaneio();
  NotasAbertas();
  for (TQuery *q : {Q_VerificaZirevevi, Q_VerificaDistribuicao}) {
    q->Close();
    q->ParamByName("romaneio")->SetValue(Romaneio());
    q->Open();
  }
  const bool dividido = Dividido();
  b_volumes->SetVisible(ramo_atividade == "OUTR");
  // Branches other than packing show the legal name, have no release button and print bills with
  // the common text. The packing branches show the trade name and choose their bill text below.
  if (!RamoFrigorifico()) {
    Largura("RAZAO_SOCIAL", 225);
    Largura("NOME_FANTAZIA", 0);
    SpeedButton1->SetVisible(false);
    sql_impressao_duplicata = Q_Impressao_Duplicata->SQL()->Text();
  } else {
    Largura("RAZAO_SOCIAL", 0);
    Largura("NOME_FANTAZIA", 225);
    // Release needs controla_formulario at 1 and is withheld where NF-e runs in environment 1 with
    // issuer kind 1, the same case in which b_CancelarClick refers the clerk to another program.
    SpeedButton1->SetVisible(controla_formulario == 1 && !(utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1));
    // The first match wins: a split load list takes the Zirevevi text, then orders whose
    // representative has commission kind 3 take the text without titles, then comes the packing
    // text. Dividido is itself true for that commission kind when it falls back on
    // Q_VerificaZirevevi, so the second case is reached when the invoicing screen's own row says
    // the list is not split.
    if (dividido) sql_impressao_duplicata = Q_Duplicata_Zirevevi->SQL()->Text();
    else if (!Q_Nota_Fiscal->IsEmpty() && Q_VerificaZirevevi->FieldByName("QUANTIDADE")->AsInteger() > 0)
      sql_impressao_duplicata = Q_DuplicataSemTitulo->SQL()->Text();
    else sql_impressao_duplicata = Q_Impressao_Duplicata_MetodoC->SQL()->Text();
  }
  Q_Romaneio->Close();
  Q_Romaneio->ParamByName("romaneio")->SetValue(Romaneio());
  Q_Romaneio->Open();
  // Either the setting or a carrier that is itself a company of branch TRAN is enough to show the
  // button.
  const bool frete = RetornaConfiguracao("exportacao_frete").toInt() == 1 || Q_Romaneio->FieldByName("TRAN")->AsInteger() > 0;
  b_Exportacao_Frete->SetVisible(frete);
  b_Exportacao_Frete->SetWidth(frete ? 75 : 1);
  LegendaFrete();
  CalculaPeso();
  direito.Open();
  Permite_Cancelar = direito.FieldByName("CANCELAR_PEDIDO")->AsInteger() == 1;
  PreparaEdicao();
  // Lowered before the call, since DBGrid1RowChange returns at once while it is set.
  mostrando = false;
  DBGrid1RowChange();
}

// The invoicing screen's current row answers when there is one; otherwise the two counts opened in
// FormShow do. The tests on Active make the answer false, rather than an error, while those counts
// are not open.
bool TF_Nota_Faturada::Dividido() const {
  if (F_Faturamento && F_Faturamento->Q_Romaneio->Active() && !F_Faturamento->Q_Romaneio->IsEmpty())
    return F_Faturamento->Q_Romaneio->FieldByName("ZIREVEVI")->AsFloat() > 0 ||
           F_Faturamento->Q_Romaneio->FieldByName("DISTRIBUIR")->AsString() == "C";
  return (Q_VerificaZirevevi->Active() && Q_VerificaZirevevi->FieldByName("QUANTIDADE")->AsInteger() > 0) ||
         (Q_VerificaDistribuicao->Active() && Q_VerificaDistribuicao->FieldByName("QUANTIDADE")->AsInteger() > 0);
}

// Finds the lots through the note's items, so it has to run while those items still exist; once
// they are deleted the subselect is empty and the lots stay marked. Lots with DISTRIBUIDO other
// than 1 are left alone. It starts no transaction, so the update belongs to whatever transaction
// the caller has open.
void TF_Nota_Faturada::LiberaLotes(double SequencialNotaSaida) {
  TQuery q(this);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("UPDATE KOVRA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL\n"
                   "WHERE DISTRIBUIDO = 1 AND ID_ITEM_SAIDA_PRODUTO IN (SELECT ID_ITEM_SAIDA_PRODUTO\n"
                   "  FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :nota)");
  q.ParamByName("nota")->SetValue(SequencialNotaSaida);
  q.ExecSQL();
}

// Sets the buttons by the current note's situation, on cursor moves, after a reload and at the end
// of the show. A printed note can be released, and cancelled by a user with that right; a
// generated one can be printed or have its observation changed; a cancelled or denied one cannot
// be printed.
void TF_Nota_Faturada::DBGrid1RowChange() {
  if (mostrando) return;
  HabilitaEdicao();
  // Without a note there is no situation to read, so the buttons that depend on one are greyed and
  // the method ends here.
  if (!Q_Nota_Fiscal->Active() || Q_Nota_Fiscal->IsEmpty()) {
    for (TSpeedButton *b : {b_imprime_nota, B_Desfazer, b_Cancelar, SpeedButton2}) b->SetEnabled(false);
    MostraReceituario();
    return;
  }
  const QString s = Situacao(Q_Nota_Fiscal);
  SpeedButton2->SetEnabled(s == "Gerada");
  // Undoing goes from the highest number down: of notes 101, 102 and 103, just 103 can be undone,
  // and not once it is printed. MAIOR_NOTA covers the notes listed for this load list.
  B_Desfazer->SetEnabled(s != "Impressa" && Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->AsFloat() ==
                                                Q_Nota_Fiscal->FieldByName("MAIOR_NOTA")->AsFloat());
  SpeedButton1->SetEnabled(s == "Impressa");
  b_Cancelar->SetEnabled(s == "Impressa" && Permite_Cancelar);
  // A printed note can be printed again directly when controla_formulario is 0; otherwise it must
  // first be released by SpeedButton1Click, which sets it back to generated.
  if (s == "Cancelada" || s == "Denegada") b_imprime_nota->SetEnabled(false);
  else if (s == "Impressa") b_imprime_nota->SetEnabled(controla_formulario == 0);
  else b_imprime_nota->SetEnabled(true);
  // the branch is the load list's company's, read once its notes are open: a packing company's
  // bills are printed whatever the row, so a row read under another branch does not grey it
  b_imprime_duplicata->SetEnabled(RamoFrigorifico() || Q_Nota_Fiscal->FieldByName("DUPLICATA")->AsString() == "Sim");
  MostraReceituario();
  if (b_Exportacao_Frete->Visible()) {
    LegendaFrete();
    b_Exportacao_Frete->SetEnabled(s != "Cancelada" && s != "Denegada");
  }
}

// Repeats its count at each call, so the caption follows notes that have gained a CTRC meanwhile.
// While the button is hidden it does nothing and GeraFrete keeps its last value.
void TF_Nota_Faturada::LegendaFrete() {
  if (!b_Exportacao_Frete->Visible()) return;
  Q_VerificaFreteCTRC->Close();
  Q_VerificaFreteCTRC->ParamByName("romaneio")->SetValue(Romaneio());
  Q_VerificaFreteCTRC->Open();
  GeraFrete = Q_VerificaFreteCTRC->FieldByName("NOTAS")->AsInteger() > 0;
  b_Exportacao_Frete->SetCaption(GeraFrete ? "Gerar CTRC" : "CTRC");
}

void TF_Nota_Faturada::b_Exportacao_FreteClick(TComponent *) {
  if (!b_Exportacao_Frete->Enabled()) return;
  if (DBGrid1->SelectedRows()->Count() == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mtWarning, {mbOK});
    return;
  }
  // GeraFrete holds for the load list as a whole, not for the marked notes: while one note lacks a
  // CTRC the generation window opens, otherwise the CTRC window.
  if (GeraFrete) {
    AbreGerarFrete();
  } else {
    TF_Nota_Faturada_CTRC dialogo(this);
    dialogo.ShowModal();
  }
  LegendaFrete();
}

void TF_Nota_Faturada::AbreGerarFrete() {
  TScopedForm<TF_GerarFrete> tela(CreateForm<TF_GerarFrete>(Application));
  // Read before the loop moves the cursor; the notes of a load list share their company. The loop
  // then copies the keys of note and order into the window and leaves the cursor on the last
  // marked note.
  tela->CodigoEmpresa = Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA")->AsFloat();
  TBookmarkList *marcas = DBGrid1->SelectedRows();
  for (int i = 0; i < marcas->Count(); ++i) {
    Q_Nota_Fiscal->GotoBookmark(marcas->Items(i));
    tela->NotasSelecionadas.append({Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat(),
                                    Q_Nota_Fiscal->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat()});
  }
  tela->SequencialRomaneio = Romaneio();
  tela->FreteRomaneio = RetornaCampo("KOVRA_VEN.ROMANEIO", "FRETE", "SEQUENCIAL_ROMANEIO", {}, Romaneio()).toString();
  tela->ShowModal();
}

// Demands that the current row is itself marked, not just some other row. b_imprime_notaClick
// later reads company, series and species from the current row to number the print, and this test
// makes sure that row belongs to the selection.
bool TF_Nota_Faturada::MarcaSelecionadas(const QString &Mensagem) {
  TBookmarkList *sel = DBGrid1->SelectedRows();
  if (sel->Count() == 0 || !sel->CurrentRowSelected()) {
    MessageDlg(Mensagem, mtWarning, {mbOK});
    DBGrid1->SetFocus();
    return false;
  }
  return true;
}

// The setting holds the name of the procedure to run, so the layout behind a button is a matter of
// configuration. The procedure gets the address of the global pointer and reaches the browser
// through it. Just a failure to load the library becomes a message here; other exceptions, such as
// a printer error, go on to the caller, and b_imprime_notaClick counts on that.
void ChamaLayoutNotaFaturada(const QString &Configuracao, const QString &Falha) {
  try {
    ChamaProcedimentoExportado(RetornaConfiguracao(Configuracao).toString().trimmed(), &F_Nota_Faturada);
  } catch (const ErroCarregandoDll &) {
    MessageDlg(Falha, mtError, {mbOK});
  }
}

// The trade bills of the notes of a range of load lists, from the invoicing screen.
void TF_Faturamento::b_imprime_duplicataClick(TComponent *) {
  // Stopped so that the automatic search does not run under the dialog; ReativaTimer at the end is
  // reached after a cancelled dialog and an empty result too.
  Timer1->SetEnabled(false);
  TF_Faturamento_Impressao_Parametros *parametros = ParametrosImpressao();
  parametros->MostraControlesBoleto(false);
  if (parametros->ShowModal() == mrOk) {
    TQuery q(this);
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("SELECT SEQUENCIAL_NOTA_SAIDA FROM KOVRA_MAT.NOTA_SAIDA\n"
                     "WHERE SEQUENCIAL_ROMANEIO BETWEEN :inicial AND :final AND SITUACAO IN ('G','I')\n"
                     "ORDER BY SEQUENCIAL_ROMANEIO, NOTA_SAIDA");
    q.ParamByName("inicial")->SetValue(parametros->Romaneio_Inicial->Value());
    q.ParamByName("final")->SetValue(parametros->Romaneio_Final->Value());
    q.Open();
    QStringList chaves;
    // The chosen notes are handed over twice, in key list 1 and as text in clausula_in. The list
    // is cleared first, or keys of an earlier print would be printed again.
    LimpaClausulaIn(1);
    for (; !q.Eof(); q.Next()) {
      // Through qint64 the key is written in plain digits, 1234567 and not 1.23457e+06, the form
      // ClausulaInNumeros accepts.
      chaves << QString::number(qint64(q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
      InsereClausulaIn(1, q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
    }
    F_Nota_Faturada->clausula_in = chaves.join(",");
    if (chaves.isEmpty()) {
      MessageDlg("Não há duplicatas a serem impressas !", mtInformation, {mbOK});
    } else {
      F_Nota_Faturada->VerificouCondEspeciais = false;
      ChamaLayoutNotaFaturada("imprime_duplicata", "Não foi possível executar a impressão da(s) duplicata(s)!");
    }
  }
  // nothing to print ends the action as a print does: the automatic search goes on
  ReativaTimer();
}

// The current note's order against its receivable titles; a difference is shown and, unless
// the company locks it, may be accepted.
bool TF_Nota_Faturada::ValoresConferem() {
  // Compares whole orders, not single notes: the sum of the order's notes, without cancelled and
  // denied ones, against the sum of its titles. An order with notes of 600 and 400 and titles of
  // 1000 passes for both notes. Where there are no rows the sum is 0 through NVL.
  const QVariant pedido = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  for (TQuery *q : {Q_ConferePedido, Q_ConfereTitulo}) {
    q->Close();
    q->ParamByName("sequencial_pedido")->SetValue(pedido);
    q->Open();
  }
  const double valorPedido = Q_ConferePedido->FieldByName("VALOR_1")->AsFloat();
  const double valorTitulo = Q_ConfereTitulo->FieldByName("VALOR_1")->AsFloat();
  if (valorPedido == valorTitulo) return true;
  const bool trava = Q_Parametros->FieldByName("TRAVAR_FAT_VALOR_DIVERGENTE")->AsInteger() == 1;
  TF_Faturamento_Mensagem mensagem(this);
  mensagem.Label1->SetCaption("O Valor do Pedido " + pedido.toString() + " (R$ " + FormatFloat("###,###,##0.00", valorPedido) +
                              ") não confere ");
  mensagem.Label2->SetCaption("com o valor do Título (R$ " + FormatFloat("###,###,##0.00", valorTitulo) +
                              (trava ? ")!" : ")! Deseja continuar?"));
  mensagem.BitBtn2->SetLeft(320);
  mensagem.BitBtn2->Font()->SetColor(clRed);
  // Under the lock one button is left, renamed and moved to the middle, so the difference can be
  // read but not accepted.
  if (trava) {
    mensagem.BitBtn3->SetVisible(false);
    mensagem.BitBtn2->SetCaption("&Sair");
    mensagem.BitBtn2->SetLeft(240);
    mensagem.BitBtn2->Font()->SetColor(clBlack);
  }
  mensagem.ShowModal();
  return mensagem.confirma;
}

// Collects the marked notes, settles the first number, then creates the NF-e, prints through the
// layout, or both, and reloads the grid. The checks that can refuse the action come before
// anything is sent or printed, and their early returns skip the reload.
void TF_Nota_Faturada::b_imprime_notaClick(TComponent *) {
  if (!MarcaSelecionadas("ATENÇÃO: É necessário selecionar a(s) nota(s) !")) return;
  const bool frigorifico = RamoFrigorifico();
  // Three lists with different readers: chaves becomes clausula_in for the branches other than
  // packing, which uses key list 0 instead; nfe holds the notes for the NF-e; escolhidas holds the
  // whole printable selection, for the document without fiscal validity and for the error message.
  QStringList chaves, nfe, escolhidas;
  bool documento = false;  // a note whose category makes the document without fiscal validity
  LimpaClausulaIn(0);
  clausula_in.clear();
  // The loop moves the cursor through the marks; with the controls disabled the grid does not
  // follow, and the bookmark brings the clerk back afterwards. A way out of the loop has to enable
  // them again, or the grid stays frozen.
  Q_Nota_Fiscal->DisableControls();
  const TBookmark posicao = Q_Nota_Fiscal->GetBookmark();
  TBookmarkList *sel = DBGrid1->SelectedRows();
  for (int i = 0; i < sel->Count(); ++i) {
    Q_Nota_Fiscal->GotoBookmark(sel->Items(i));
    const QString s = Situacao(Q_Nota_Fiscal);
    // Cancelled and denied notes are dropped without a message, so a mixed selection prints the
    // rest.
    if (s == "Cancelada" || s == "Denegada") continue;
    // Only integer keys reach the layouts' IN (...).
    const qint64 chave = qint64(Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
    escolhidas << QString::number(chave);
    if (frigorifico) InsereClausulaIn(0, double(chave));
    else chaves << QString::number(chave);
    const int semValidade = Q_Nota_Fiscal->FieldByName("GERA_DOC_SEM_VALIDADE_FISCAL")->AsInteger();
    // Environment 2 takes each note that gets this far, environment 1 just those whose category
    // makes no document without fiscal validity. The others set documento and lead to the report
    // further down.
    if (utiliza_nfe == 1 && (tipo_ambiente == 2 || (tipo_ambiente == 1 && semValidade == 0))) nfe << QString::number(chave);
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && semValidade == 1) documento = true;
    // The check against titles is confined to the packing branches, to companies with country code
    // 55, to orders whose operation is not B and to notes tied to a title. It can open a dialog,
    // so it stands last in the condition. Refusing one note stops the whole print.
    if (frigorifico && Q_Nota_Fiscal->FieldByName("CODIGO_PAIS")->AsString() == "55" &&
        Q_Nota_Fiscal->FieldByName("OPERACAO_PEDIDO")->AsString() != "B" &&
        Q_Nota_Fiscal->FieldByName("EXISTE_TITULO")->AsInteger() != 0 && !ValoresConferem()) {
      Q_Nota_Fiscal->EnableControls();
      return;
    }
  }
  clausula_in = chaves.join(",");
  // Back on the starting row before company, series and species are read for the numbering.
  Q_Nota_Fiscal->GotoBookmark(posicao);
  Q_Nota_Fiscal->EnableControls();
  const bool modoNfe = utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2);
  // Counts the notes meant for the NF-e, not the whole selection, and is tested before the keys
  // are copied into nronf.
  if (modoNfe && nfe.size() > 200) {
    MessageDlg("Selecione no máximo 200 notas para a NF-e de uma vez.", mtWarning, {mbOK});
    return;
  }
  // Released through Free by the custom deleter, on the early returns as well.
  auto *numero = new TF_Numero_Nota(this);
  std::unique_ptr<TF_Numero_Nota, void (*)(TF_Numero_Nota *)> libera(numero, [](TF_Numero_Nota *f) { f->Free(); });
  if (controla_formulario > 0) {
    TQuery q(this);
    q.SetDatabaseName("Data_Base");
    const int empresa = Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA")->AsInteger();
    // Three sources for the proposed number. With NF-e on, except in environment 2, the database
    // function gives it. Otherwise a packing branch takes the highest number of the company's
    // series and species plus 1, and the others the company's sequence plus 1: a sequence at 500
    // proposes 501. An empty table proposes 1.
    if (utiliza_nfe != 0 && !(utiliza_nfe == 1 && tipo_ambiente == 2))
      q.SQL()->SetText(QString("SELECT KOVRA_MAT.GERAR_NUMERO_NFE(%1,'NS') NUMERO FROM DUAL").arg(empresa));
    else if (!frigorifico)
      q.SQL()->SetText(QString("SELECT NVL(MAX(SEQUENCIA_NOTA),0) + 1 NUMERO FROM KOVRA_MAT.NOTA_SAIDA_SEQUENCIA\n"
                               "WHERE CODIGO_EMPRESA = %1").arg(empresa));
    else {
      q.SQL()->SetText("SELECT NVL(MAX(NOTA_SAIDA),0) + 1 NUMERO FROM KOVRA_MAT.NOTA_SAIDA\n"
                       "WHERE CODIGO_EMPRESA = :empresa AND SERIE = :serie AND ESPECIE = :especie");
      q.ParamByName("empresa")->SetValue(empresa);
      q.ParamByName("serie")->SetValue(Q_Nota_Fiscal->FieldByName("SERIE_CATEGORIA")->Value());
      q.ParamByName("especie")->SetValue(Q_Nota_Fiscal->FieldByName("ESPECIE_CATEGORIA")->Value());
    }
    q.Open();
    v_numero_aux = q.FieldByName("NUMERO")->AsFloat();
    numero->ShowModal();
    bool valido = false;
    numero_nota_inicial = v_aux.trimmed().toDouble(&valido);
    if (!valido) {
      MessageDlg("Número Inválido!", mtWarning, {mbOK});
      return;
    }
    // The typed number is confirmed and checked where a layout will print it, that is without NF-e
    // or in environment 2. With 501 proposed, typing 520 asks for confirmation; leaving 501 does
    // not.
    if (numero->ok && (utiliza_nfe == 0 || tipo_ambiente == 2)) {
      if (numero_nota_inicial != v_numero_aux &&
          MessageDlg("A última Nota de Saída impressa foi a " + QString::number(qint64(v_numero_aux)) + "\r" +
                         "Confirma a Impressão da Nota de número: " + QString::number(qint64(numero_nota_inicial)) + "?",
                     mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
      // The packing branches number by series and species, so the same number may exist in another
      // series but not twice in one.
      if (frigorifico) {
        q.Close();
        q.SQL()->SetText("SELECT COUNT(*) N FROM KOVRA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = :empresa\n"
                         "  AND NOTA_SAIDA = :nota AND SERIE = :serie AND ESPECIE = :especie");
        q.ParamByName("empresa")->SetValue(empresa);
        q.ParamByName("nota")->SetValue(numero_nota_inicial);
        q.ParamByName("serie")->SetValue(Q_Nota_Fiscal->FieldByName("SERIE_CATEGORIA")->Value());
        q.ParamByName("especie")->SetValue(Q_Nota_Fiscal->FieldByName("ESPECIE_CATEGORIA")->Value());
        q.Open();
        if (q.FieldByName("N")->AsInteger() > 0) {
          MessageDlg(" Já existe uma Nota impressa com este mesmo número!", mtError, {mbOK});
          return;
        }
      }
    }
  }
  // After a cancelled number dialog nothing is sent or printed, but the reload at the end still
  // runs.
  if (controla_formulario == 0 || (controla_formulario > 0 && numero->ok)) {
    if (modoNfe) {
      TNronf nronf{};
      // Filled from index 1, so slot 0 keeps its zero; the count goes to gerarNFe separately.
      for (int i = 0; i < nfe.size(); ++i) nronf[i + 1] = nfe[i].toInt();
      // The global F_NFe is set for the time of this call. The deleter frees the form and clears
      // the pointer together, so the pointer does not outlive the form, even when gerarNFe throws.
      F_NFe = new TF_NFe(this);
      std::unique_ptr<TF_NFe, void (*)(TF_NFe *)> liberaNFe(F_NFe, [](TF_NFe *f) { f->Free(); F_NFe = nullptr; });
      F_NFe->Show();
      // The number argument is -1 where none was asked for.
      F_NFe->gerarNFe(nronf, int(nfe.size()), "F", controla_formulario == 0 ? -1.0 : numero_nota_inicial, 1);
      // Released before the document below, so the NF-e window is gone when its preview opens.
      liberaNFe.reset();
      if (documento) {
        // The document reads key list 0, which only the packing branch filled (and the NF-e
        // writer may have used since): it gets the chosen notes again.
        LimpaClausulaIn(0);
        for (const QString &chave : escolhidas) InsereClausulaIn(0, chave.toDouble());
        // The report and its queries are made on first use and kept in the browser's fields for
        // later prints.
        if (!ppReport_Doc) {
          const TDocumentoSemValidade d = CriaDocumentoSemValidade(this);
          Q_Doc = d.Q_Doc, Q_Item = d.Q_Item, Q_Tit = d.Q_Tit, ppReport_Doc = d.ppReport_Doc;
        }
        VisualizaRelatorio(ppReport_Doc);
      }
    }
    // In environment 2 with NF-e on this runs after the NF-e step, so the layout prints as well. A
    // printer error is raised again with the unprinted notes named in front of its text, and the
    // reload below is then skipped.
    if (utiliza_nfe == 0 || tipo_ambiente == 2) try {
        ChamaLayoutNotaFaturada("imprime_nota_saida", "Não foi possível executar a impressão da(s) nota(s)!");
      } catch (const EPrinterError &e) {
        throw EPrinterError(NotasNaoImpressas(escolhidas) + e.Message());
      }
  }
  Ativa_Query(Romaneio());
}

// Which of the chosen notes a failed print left unprinted (all of them when they were
// reprints), as the clerk reads them in the grid.
QString TF_Nota_Faturada::NotasNaoImpressas(const QStringList &Chaves) {
  // Asks the database which of the notes are not in situation I; if there are none, the second
  // pass drops that filter and lists the whole selection. Of 101, 102 and 103 with 101 already
  // marked printed, the message names 102 and 103. Chaves must hold plain digits, as it goes into
  // the statement as text; the caller builds it from integers.
  TQuery q(this);
  q.SetDatabaseName("Data_Base");
  QStringList numeros;
  for (const QString &filtro : {QString(" AND SITUACAO <> 'I'"), QString()}) {
    // Ends after a pass that found notes, and at once for an empty list, where IN () would not be
    // valid SQL.
    if (!numeros.isEmpty() || Chaves.isEmpty()) break;
    q.Close();
    q.SQL()->SetText("SELECT NOTA_SAIDA FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (" + Chaves.join(",") +
                     ")" + filtro + " ORDER BY NOTA_SAIDA");
    q.Open();
    for (; !q.Eof(); q.Next()) numeros << q.FieldByName("NOTA_SAIDA")->AsString();
  }
  return numeros.size() == 1 ? "A nota fiscal " + numeros.first() + " não foi impressa: "
                             : "As notas fiscais " + numeros.join(", ") + " não foram impressas: ";
}

void TF_Nota_Faturada::b_imprime_duplicataClick(TComponent *) {
  if (DBGrid1->SelectedRows()->Count() == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !", mtWarning, {mbOK});
    return;
  }
  // Key list 1 gets the notes in either case. A packing branch also gets key list 0 and leaves
  // clausula_in empty, while the others get clausula_in. The three are cleared first, or notes of
  // an earlier print would be included again. The loop leaves the cursor on the last marked note.
  const bool frigorifico = RamoFrigorifico();
  LimpaClausulaIn(1);
  clausula_in.clear();
  LimpaClausulaIn(0);
  QStringList chaves;
  TBookmarkList *sel = DBGrid1->SelectedRows();
  for (int i = 0; i < sel->Count(); ++i) {
    Q_Nota_Fiscal->GotoBookmark(sel->Items(i));
    const qint64 chave = qint64(Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
    InsereClausulaIn(1, double(chave));
    if (frigorifico) InsereClausulaIn(0, double(chave));
    else chaves << QString::number(chave);
  }
  clausula_in = chaves.join(",");
  VerificouCondEspeciais = false;
  ChamaLayoutNotaFaturada("imprime_duplicata", "Não foi possível executar a impressão da(s) duplicata(s)!");
}

void TF_Nota_Faturada::b_imprime_boletoClick(TComponent *) {
  std::unique_ptr<TF_Nota_Faturada_Detalhe_Impressao> dialogo(new TF_Nota_Faturada_Detalhe_Impressao(Application));
  // The global pointer is set while the dialog is in use and cleared before the unique_ptr frees
  // the dialog at the end.
  F_Nota_Faturada_Detalhe_Impressao = dialogo.get();
  dialogo->Empresa = Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA")->AsFloat();
  dialogo->Q_Nota->Close();
  if (Dividido()) dialogo->Q_Nota->SQL()->SetText(dialogo->Q_NotaZirevevi->SQL()->Text());
  dialogo->Q_Nota->ParamByName("romaneio")->SetAsFloat(Romaneio());
  dialogo->Q_Nota->Open();
  // Looks for an order of the load list with a price table whose index code is not 1. If there is
  // one, the date field is enabled and starts with the server's date; otherwise it is greyed.
  TQuery indice(this);
  indice.SetDatabaseName("Data_Base");
  indice.SQL()->SetText("SELECT 1 FROM kovra_ven.tabela_preco t, kovra_ven.pedido p WHERE t.sequencial_Tabela_preco = "
                        "p.sequencial_tabela_preco AND t.codigo_indice <> 1 AND p.sequencial_romaneio = :sequencial_romaneio");
  indice.ParamByName("sequencial_romaneio")->SetAsFloat(Romaneio());
  indice.Open();
  dialogo->ZoruzoDateTimeEdit1->SetEnabled(!indice.IsEmpty());
  if (!indice.IsEmpty())
    dialogo->ZoruzoDateTimeEdit1->SetDate(DateTimeToQDateTime(RetornaDataHoraServidor()).date());
  dialogo->ShowModal();
  F_Nota_Faturada_Detalhe_Impressao = nullptr;
}

// Marks the rows by walking through them, with the controls disabled so that the grid does not
// scroll along. It ends on the first row, which is marked too, so MarcaSelecionadas accepts the
// selection straight away.
void TF_Nota_Faturada::b_SelecionarClick(TComponent *) {
  Q_Nota_Fiscal->DisableControls();
  for (Q_Nota_Fiscal->First(); !Q_Nota_Fiscal->Eof(); Q_Nota_Fiscal->Next())
    DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
  Q_Nota_Fiscal->First();
  Q_Nota_Fiscal->EnableControls();
}

void TF_Nota_Faturada::B_DesfazerClick(TComponent *) {
  // Answering no raises Abort, which ends the click without a message.
  if (MessageDlg("Deseja desfazer faturamento?", mtConfirmation, {mbYes, mbNo}) != mrYes) Abort();
  TDatabase *db = DataModule_Library->Database1;
  // The work of the procedure stands or falls as a whole. On an error the rollback runs if the
  // transaction is still open, and the exception goes on, skipping the success message and the
  // reload.
  db->StartTransaction();
  try {
    TQuery q(this);
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("BEGIN KOVRA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); END;");
    q.ParamByName("seq_romaneio")->SetValue(Romaneio());
    q.ParamByName("sequencial_pedido")->SetValue(Q_Nota_Fiscal->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    q.ExecSQL();
    db->Commit();
  } catch (...) {
    if (db->InTransaction()) db->Rollback();
    throw;
  }
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  Ativa_Query(Romaneio());
  // The list is ordered by number, so the last row is the highest note, the one DBGrid1RowChange
  // lets the clerk undo next.
  Q_Nota_Fiscal->Last();
}

void TF_Nota_Faturada::b_CancelarClick(TComponent *) {
  // With NF-e in environment 1 and issuer kind 1 the cancellation is not made here; the method
  // ends before the audit entry and the dialog.
  if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1) {
    MessageDlg("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Kovra.", mtInformation, {mbOK});
    return;
  }
  GravaLogAuditoria("(Cancelamento) - Nota Saída: " + Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->AsString() +
                        " - Usuário: " + RetornaUsuario() + " - Data: " + DateToStr(RetornaDataHoraServidor()),
                    "update", "F_Nota_Faturada");
  {
    // The inner block destroys the dialog before the notes are read again. CalculaPeso has to
    // follow the reload, as Ativa_Query does not refresh the weight.
    TF_Nota_Fiscal_Cancela dialogo(this);
    dialogo.ShowModal();
  }
  Ativa_Query(Romaneio());
  CalculaPeso();
}

void TF_Nota_Faturada::SpeedButton1Click(TComponent *) {
  GravaLogAuditoria("(Liberação) - Nota Saída: " + Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->AsString() +
                        " - Usuário: " + RetornaUsuario() + " - Data: " + DateToStr(RetornaDataHoraServidor()),
                    "update", "F_Nota_Faturada");
  if (!MarcaSelecionadas("ATENÇÃO: É necessário selecionar a(s) nota(s) !")) return;
  // The marked keys go to key list 0, which the UPDATE below reads, so the notes are released in
  // one statement of fixed text whatever their number. Clearing first keeps the keys of an earlier
  // print out.
  LimpaClausulaIn(0);
  TBookmarkList *sel = DBGrid1->SelectedRows();
  for (int i = 0; i < sel->Count(); ++i) {
    Q_Nota_Fiscal->GotoBookmark(sel->Items(i));
    InsereClausulaIn(0, Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  }
  if (MessageDlg("Deseja liberar as Notas Selecionadas para uma nova impressão? ", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  TQuery q(this);
  q.SetDatabaseName("Data_Base");
  // Note 150 becomes 1150 with situation G. Its old number is then no longer found by the
  // duplicate check in b_imprime_notaClick, and the print button is enabled for it again.
  q.SQL()->SetText("UPDATE KOVRA_MAT.NOTA_SAIDA SET NOTA_SAIDA = NOTA_SAIDA + 1000, SITUACAO = 'G'\n"
                   "WHERE SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)");
  q.ExecSQL();
  MessageDlg("Processo concluído com sucesso!", mtInformation, {mbOK});
  Ativa_Query(Romaneio());
}

// Asks for the first form number and works through the browser's fields: OnShow copies
// v_numero_aux into the edit, and the buttons hand the text back in v_aux, unconverted, so the
// caller has to check that it is a number.
TF_Numero_Nota::TF_Numero_Nota(TF_Nota_Faturada *AOwner) : TForm(AOwner) {
  SetName("F_Numero_Nota");
  SetCaption("Formulário Inicial");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 300, 130);
  auto *rotulo = CreateControl<TLabel>(this, this, "Label1");
  rotulo->SetCaption("Número do formulário Inicial:");
  rotulo->SetBounds(12, 14, 200, 16);
  CurrencyEdit1 = CreateControl<TEdit>(this, this, "CurrencyEdit1");
  CurrencyEdit1->SetBounds(12, 36, 120, 22);
  BOk = CreateControl<TButton>(this, this, "BOk");
  BOk->SetCaption("OK");
  BOk->SetBounds(120, 80, 80, 26);
  BCancela = CreateControl<TButton>(this, this, "BCancela");
  BCancela->SetCaption("Cancela");
  BCancela->SetBounds(206, 80, 80, 26);
  TF_Nota_Faturada *browser = AOwner;
  OnShow = [this, browser](TComponent *) {
    CurrencyEdit1->SetText(QString::number(qint64(browser->v_numero_aux)));
    ok = false;
  };
  // Both buttons write v_aux, so after a cancel the caller still finds the text as typed and must
  // look at ok. The lambda is copied into both handlers, which outlive this constructor.
  auto devolve = [this, browser](bool confirmado) {
    browser->v_aux = CurrencyEdit1->Text();
    ok = confirmado;
    SetModalResult(confirmado ? mrOk : mrCancel);
  };
  BOk->OnClick = [devolve](TComponent *) { devolve(true); };
  BCancela->OnClick = [devolve](TComponent *) { devolve(false); };
}

// Returns the list without blanks for an IN clause and refuses anything but digits between the
// commas: 101, 102 gives 101,102, while 101,,102 or 12A raises an exception. A blank list gives an
// empty text, which the reader has to handle, since IN () is not valid SQL.
QString TF_Nota_Faturada::ClausulaInNumeros() const {
  QStringList chaves;
  for (const QString &parte : clausula_in.split(',')) {
    const QString chave = parte.trimmed();
    // Splitting a blank text still gives one empty part; this break keeps it from being taken for
    // a missing number.
    if (chave.isEmpty() && clausula_in.trimmed().isEmpty()) break;
    bool numero = !chave.isEmpty();
    // Compared with 0 to 9 because QChar's isDigit also accepts digits of other scripts.
    for (const QChar c : chave) numero = numero && c >= '0' && c <= '9';
    if (!numero) throw Exception("Lista de notas inválida: " + clausula_in);
    chaves << chave;
  }
  return chaves.join(',');
}
