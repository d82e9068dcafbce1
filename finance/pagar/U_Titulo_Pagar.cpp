// The payable-title engine: the title statement with its optional blocks, the update
// object, the search and the opening of a title for change.
#include "U_Titulo_Pagar.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <SysUtils.h>

#include "Biblioteca.h"
#include "ModuleExport.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Nota_Entrada.h"

#include <QLocale>

// The engine currently in use, set by EditaTitulosPagar and ex_titulo_pagar after they create a
// form. The destructor clears it when it still points to the form being destroyed.
TF_Titulo_Pagar *F_Titulo_Pagar = nullptr;

namespace {

// One line per block, with the one "=" the search's operator replaces. The rate of each index
// (CT), what was paid of each title (PAGO), its approvals (AP), modalities (MO), exchange
// contracts (CC) and pending electronic payments (IPE) are each read once for the statement and
// joined by key, and the open and updated values worked out from them (VL).
const QString SQLTitulos = QStringLiteral(R"(SELECT T.*,
  DECODE(T.ORIGEM, 'T', NVL(CC.VALOR_CAMBIO, VL.COTACAO), VL.COTACAO) VALOR_CAMBIO,
  CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL
       THEN T.VALOR * DECODE(T.ORIGEM, 'T', NVL(CC.VALOR_CAMBIO, VL.COTACAO), VL.COTACAO)
       ELSE T.VALOR END VALOR_TITULO,
  E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,
  SUBSTR(NVL(L.RAZAO_SOCIAL, F.RAZAO_SOCIAL), 1, 40) FAVORECIDO,
  I.MASCARA, I.CIFRA, I.DESCRICAO DESCRICAO_INDICE,
  TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(VL.COTACAO, 'FM9990D000') COTACAO_DIA,
  VL.COTACAO COTACAO_HOJE,
  VL.ATUALIZADO VALOR_LIQUIDO,
  CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL
       THEN (T.VALOR - ROUND(VL.LIQUIDADO, 2)) * VL.COTACAO
       ELSE VL.ATUALIZADO END VALOR_ATUALIZADO,
  CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL
       THEN T.VALOR - ROUND(VL.LIQUIDADO, 2)
       ELSE VL.ATUALIZADO / NULLIF(VL.COTACAO, 0) END VALOR_ATUALIZADO_DOLAR,
  ROUND(VL.LIQUIDADO, 2) VALOR_LIQUIDO_DOLAR,
  VL.ABERTO VALOR_ABERTO,
  T.VALOR VALOR_TOTAL,
  DECODE(T.CODIGO_CLIENTE, NULL, F.CGC, L.CGC) CGC_FORNECEDOR,
  DECODE(T.CODIGO_CLIENTE, NULL, F.RAZAO_SOCIAL, L.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,
  DECODE(T.CODIGO_CLIENTE, NULL, F.TIPO_PESSOA, L.TIPO_PESSOA) TIPO_PESSOA_FORNECEDOR,
  NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,
  F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F, F.DIGITO_AGENCIA DIGITO_AGENCIA_F,
  F.CONTA_CORRENTE CONTA_CORRENTE_F, F.DIGITO_CONTA DIGITO_CONTA_CORRENTE_F, F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR,
  FAVORECIDO.RAZAO_SOCIAL RAZAO_FAVORECIDO,
  P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, LOCAL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL, B.NOME NOME_BANCO,
  DECODE(T.SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', 'R', 'Não Aprovado') SITUACAO,
  AP.USUARIO_VISTO, TO_CHAR(AP.DATA_VISTO, 'DD/MM/YYYY HH24:MI:SS') DATA_VISTO,
  AP.USUARIO_APROVACAO, TO_CHAR(AP.DATA_APROVACAO, 'DD/MM/YYYY HH24:MI:SS') DATA_APROVACAO,
  NVL(AP.EXISTE_APROVACAO, 0) EXISTE_APROVACAO, NVL(AP.EXISTE_VISTO, 0) EXISTE_VISTO,
  CASE WHEN T.DATA_BAIXA IS NOT NULL THEN 0
       WHEN IPE.SEQUENCIAL_TITULO_PAGAR IS NOT NULL THEN 1
       ELSE 0 END RETORNO,
  TO_CHAR(T.DATA_REDIRECIONAMENTO, 'DD/MM/YYYY HH24:MI:SS') DATA_HORA_REDIRECIONAMENTO,
  DECODE(T.TIPO_DESCONTO, 'V', '$', '%') DESC_TIPO_DESCONTO,
  MO.DESCRICAO_MODALIDADE_PAGAMENTO,
  PG.CODIGO_BANCO_PAGAMENTO, PG.CODIGO_AGENCIA_PAGAMENTO, PG.NUMERO_CONTA_PAGAMENTO, PG.DOCUMENTO_PAGAMENTO,
  NVL(CC.CONTRATOS, 0) CONTRATO_CAMBIO,
  OV.NUMERO_ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO, OV.NUMERO_REFERENCIA_CLIENTE,
  NVL(CCE.CNPJ_CPF, F_FAV_CCE.CGC) CGC_FAVORECIDO, NVL(CCE.TIPO_PESSOA, F_FAV_CCE.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO_CCE,
  NVL(CCE.CODIGO_BANCO, F_FAV_CCE.CODIGO_BANCO) CODIGO_BANCO_FAVORECIDO_CCE, NVL(CCE.CODIGO_AGENCIA, F_FAV_CCE.CODIGO_AGENCIA) AGENCIA_FAVORECIDO_CCE,
  NVL(CCE.DIGITO_AGENCIA, F_FAV_CCE.DIGITO_AGENCIA) DIGITO_AGENCIA_CCE, NVL(CCE.CONTA_CORRENTE, F_FAV_CCE.CONTA_CORRENTE) CONTA_FAVORECIDO_CCE,
  NVL(CCE.DIGITO_CONTA, F_FAV_CCE.DIGITO_CONTA) DIGITO_CONTA_FAVORECIDO_CCE,
  NVL(CCE.CODIGO_BANCO, FAVORECIDO.CODIGO_BANCO) || '-' || NVL(BFAV_CCE.NOME, BFAV.NOME) BANCO_FAV,
  NVL(CCE.CODIGO_AGENCIA, FAVORECIDO.CODIGO_AGENCIA) || '-' || NVL(CCE.DIGITO_AGENCIA, FAVORECIDO.DIGITO_AGENCIA) CODIGO_AGENCIA_FAV,
  NVL(CCE.CONTA_CORRENTE, FAVORECIDO.CONTA_CORRENTE) || '-' || NVL(CCE.DIGITO_CONTA, FAVORECIDO.DIGITO_CONTA) CONTA_CORRENTE_FAV,
  CAST(:ABERTO AS VARCHAR(1)) P_ABERTO, CAST(:VENCIDO AS VARCHAR(1)) P_VENCIDO, CAST(:LIQUIDADO AS VARCHAR(1)) P_LIQUIDADO,
  CAST(:CHAVE AS NUMERIC) P_CHAVE, CAST(:HOJE AS DATE) P_HOJE, CAST(:USUARIO AS VARCHAR(30)) USUARIO,
  CAST(:EMPRESA AS NUMERIC) P_EMPRESA, CAST(:RETORNO_PAGFOR AS NUMERIC) P_RETORNO_PAGFOR
FROM KOVRA_FIN.TITULO_PAGAR T
  JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  JOIN KOVRA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  JOIN KOVRA_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  JOIN KOVRA_FIS.EMPRESA LOCAL ON LOCAL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  CROSS JOIN KOVRA.CONFIG_KOVRA CFG
  JOIN (SELECT DISTINCT X.CODIGO_INDICE, KOVRA_FIN.VALOR_INDICE(X.CODIGO_INDICE, :HOJE) COTACAO FROM KOVRA_FIN.INDICE X) CT
    ON CT.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN (SELECT PA.SEQUENCIAL_TITULO_PAGAR,
                    SUM(CASE WHEN PA.CODIGO_INDICE IS NULL OR PA.CODIGO_INDICE = TA.CODIGO_INDICE THEN PA.VALOR
                             ELSE NVL(PA.VALOR_NACIONAL, PA.VALOR) END) LIQUIDADO
               FROM KOVRA_FIN.PAGAMENTO_TITULO PA
               JOIN KOVRA_FIN.TITULO_PAGAR TA ON TA.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_PAGAR
              WHERE TRUNC(PA.DATA_PAGAMENTO) <= TRUNC(:HOJE)
              GROUP BY PA.SEQUENCIAL_TITULO_PAGAR) PAGO ON PAGO.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
  CROSS JOIN TABLE(KOVRA_FIN.PKG_TITULO_PAGAR.VALORES_DO_DIA(CT.COTACAO, NVL(PAGO.LIQUIDADO, 0), T.DATA_BAIXA, T.VALOR,
                   T.DESPESAS, T.ABATIMENTO, T.DATA_VENCIMENTO, T.MULTA, T.MORA_DIARIA, :HOJE)) VL
  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN KOVRA_FIN.CLIENTE L ON L.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN KOVRA_MAT.FORNECEDOR FAVORECIDO ON FAVORECIDO.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO
  LEFT JOIN KOVRA_FIN.BANCO BFAV ON BFAV.CODIGO_BANCO = FAVORECIDO.CODIGO_BANCO
  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_CONTA_CORRENTE_ENTIDADE = T.ID_CONTA_CORRENTE_ENTIDADE
  LEFT JOIN KOVRA_MAT.FORNECEDOR F_FAV_CCE ON F_FAV_CCE.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO
  LEFT JOIN KOVRA_FIN.BANCO BFAV_CCE ON BFAV_CCE.CODIGO_BANCO = CCE.CODIGO_BANCO
  LEFT JOIN (SELECT SEQUENCIAL_TITULO_PAGAR, MAX(VALOR_CAMBIO) VALOR_CAMBIO, COUNT(*) CONTRATOS
               FROM KOVRA_FIN.CONTRATO_CAMBIO GROUP BY SEQUENCIAL_TITULO_PAGAR) CC
    ON CC.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN (SELECT A.SEQUENCIAL_TITULO_PAGAR,
                    MAX(CASE WHEN A.TIPO = 'V' AND A.DATA = A.ULTIMA THEN A.USUARIO END) USUARIO_VISTO,
                    MAX(CASE WHEN A.TIPO = 'V' THEN A.DATA END) DATA_VISTO,
                    MAX(CASE WHEN A.TIPO = 'A' AND A.DATA = A.ULTIMA THEN A.USUARIO END) USUARIO_APROVACAO,
                    MAX(CASE WHEN A.TIPO = 'A' THEN A.DATA END) DATA_APROVACAO,
                    COUNT(CASE WHEN A.TIPO = 'A' THEN 1 END) EXISTE_APROVACAO,
                    COUNT(CASE WHEN A.TIPO = 'V' THEN 1 END) EXISTE_VISTO
               FROM (SELECT A.SEQUENCIAL_TITULO_PAGAR, A.TIPO, A.DATA, A.USUARIO,
                            MAX(A.DATA) OVER (PARTITION BY A.SEQUENCIAL_TITULO_PAGAR, A.TIPO) ULTIMA
                       FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A) A
              GROUP BY A.SEQUENCIAL_TITULO_PAGAR) AP ON AP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN (SELECT M.SEQUENCIAL_TITULO_PAGAR,
                    CASE WHEN COUNT(DISTINCT M.DESCRICAO_MODALIDADE) > 1 THEN 'DIVERSAS' ELSE MAX(M.DESCRICAO_MODALIDADE) END
                      DESCRICAO_MODALIDADE_PAGAMENTO
               FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M GROUP BY M.SEQUENCIAL_TITULO_PAGAR) MO
    ON MO.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN (SELECT DISTINCT IPE.SEQUENCIAL_TITULO_PAGAR FROM KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO IPE WHERE IPE.RETORNO IS NULL) IPE
    ON IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN (SELECT PT.SEQUENCIAL_TITULO_PAGAR,
                    CASE WHEN COUNT(DISTINCT NVL(CCP.CODIGO_BANCO, 0)) > 1 THEN 'DIVERSOS' ELSE TO_CHAR(MAX(NVL(CCP.CODIGO_BANCO, 0))) END CODIGO_BANCO_PAGAMENTO,
                    CASE WHEN COUNT(DISTINCT NVL(AG.NUMERO_AGENCIA, '0')) > 1 THEN 'DIVERSAS' ELSE MAX(NVL(AG.NUMERO_AGENCIA, '0')) END CODIGO_AGENCIA_PAGAMENTO,
                    CASE WHEN COUNT(DISTINCT NVL(CCP.NUMERO_CONTA, '0')) > 1 THEN 'DIVERSAS' ELSE MAX(NVL(CCP.NUMERO_CONTA, '0')) END NUMERO_CONTA_PAGAMENTO,
                    CASE WHEN COUNT(DISTINCT '(' || MB.ESPECIE || ') ' || MB.DOCUMENTO) > 1 THEN 'DIVERSOS' ELSE MAX('(' || MB.ESPECIE || ') ' || MB.DOCUMENTO) END DOCUMENTO_PAGAMENTO
               FROM KOVRA_FIN.PAGAMENTO_TITULO PT
               LEFT JOIN KOVRA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO = PT.SEQUENCIAL_MOVIMENTO
               LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CCP ON CCP.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
               LEFT JOIN KOVRA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = MB.SEQUENCIAL_AGENCIA
              GROUP BY PT.SEQUENCIAL_TITULO_PAGAR) PG ON PG.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN (SELECT X.SEQUENCIAL_TITULO_PAGAR,
                    CAST(STRING_AGG(DISTINCT TO_CHAR(OVE.ID_ORDEM_VENDA), ',') AS VARCHAR(100)) NUMERO_ORDEM_VENDA,
                    CAST(STRING_AGG(DISTINCT OVE.NUMERO_REFERENCIA_FRIGORIFICO, ',') AS VARCHAR(100)) NUMERO_REFERENCIA_FRIGORIFICO,
                    CAST(STRING_AGG(DISTINCT OVE.NUMERO_REFERENCIA_CLIENTE, ',') AS VARCHAR(100)) NUMERO_REFERENCIA_CLIENTE
               FROM (SELECT TP.SEQUENCIAL_TITULO_PAGAR, TP.SEQUENCIAL_NOTA_ENTRADA FROM KOVRA_FIN.TITULO_PAGAR TP
                      WHERE TP.SEQUENCIAL_NOTA_ENTRADA IS NOT NULL
                        AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA VN WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)
                     UNION
                     SELECT VN.SEQUENCIAL_TITULO_PAGAR, VN.SEQUENCIAL_NOTA_ENTRADA FROM KOVRA_MAT.VENCIMENTOS_NOTA VN) X
               JOIN KOVRA_MAT.NOTA_ENTRADA_INVOICE NEI ON NEI.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA
               JOIN KOVRA_VEN.INVOICE INV ON INV.ID_INVOICE = NEI.ID_INVOICE
               JOIN KOVRA_VEN.ORDEM_VENDA OVE ON OVE.ID_ORDEM_VENDA = INV.ID_ORDEM_VENDA
              GROUP BY X.SEQUENCIAL_TITULO_PAGAR) OV ON OV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
WHERE T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM KOVRA.EMPRESAS_PERMITIDAS EP)
  AND LOCAL.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM KOVRA.EMPRESAS_PERMITIDAS EP)
/*CRITERIO-A(I)*/ AND T.DATA_BAIXA IS NULL /*CRITERIO-A(F)*/
/*CRITERIO-B(I)*/ AND T.DATA_VENCIMENTO >= :HOJE /*CRITERIO-B(F)*/
/*CRITERIO-C(I)*/ AND T.DATA_VENCIMENTO < :HOJE /*CRITERIO-C(F)*/
/*CRITERIO-D(I)*/ AND T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY') /*CRITERIO-D(F)*/
/*CRITERIO-F(I)*/ AND (T.DATA_VENCIMENTO >= :HOJE OR T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY')) /*CRITERIO-F(F)*/
/*CRITERIO-U(I)*/ AND T.USUARIO_CRIACAO = :USUARIO /*CRITERIO-U(F)*/
/*CRITERIO-U2(I)*/ AND EXISTS (SELECT 1 FROM KOVRA_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND EU.USUARIO = :USUARIO) /*CRITERIO-U2(F)*/
/*CRITERIO-E(I)*/ AND T.CODIGO_EMPRESA = :EMPRESA /*CRITERIO-E(F)*/
/*CRITERIO-R(I)*/ AND T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO IR WHERE IR.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IR.RETORNO IS NULL) /*CRITERIO-R(F)*/
/*CRITERIO-00(I)*/ AND T.NUMERO_TITULO = :NUMERO_TITULO /*CRITERIO-00(F)*/
/*CRITERIO-01(I)*/ AND T.SEQUENCIAL_TITULO_PAGAR = :CHAVE /*CRITERIO-01(F)*/
/*CRITERIO-02(I)*/ AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE /*CRITERIO-02(F)*/
/*CRITERIO-03(I)*/ AND T.NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO /*CRITERIO-03(F)*/
/*CRITERIO-04(I)*/ AND F.RAZAO_SOCIAL = :FAVORECIDO /*CRITERIO-04(F)*/
/*CRITERIO-05(I)*/ AND F.NOME_FANTASIA = :NOME_FANTASIA /*CRITERIO-05(F)*/
/*CRITERIO-06(I)*/ AND T.DATA_EMISSAO = :DATA_EMISSAO /*CRITERIO-06(F)*/
/*CRITERIO-07(I)*/ AND T.DATA_VENCIMENTO = :DATA_VENCIMENTO /*CRITERIO-07(F)*/
/*CRITERIO-08(I)*/ AND T.DATA_BAIXA = :DATA_BAIXA /*CRITERIO-08(F)*/
/*CRITERIO-09(I)*/ AND T.VALOR = :VALOR /*CRITERIO-09(F)*/
/*CRITERIO-10(I)*/ AND TO_CHAR(T.CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR /*CRITERIO-10(F)*/
/*CRITERIO-11(I)*/ AND OV.NUMERO_ORDEM_VENDA = :NUMERO_ORDEM_VENDA /*CRITERIO-11(F)*/
/*CRITERIO-12(I)*/ AND OV.NUMERO_REFERENCIA_FRIGORIFICO = :NUMERO_REFERENCIA_FRIGORIFICO /*CRITERIO-12(F)*/
/*CRITERIO-13(I)*/ AND OV.NUMERO_REFERENCIA_CLIENTE = :NUMERO_REFERENCIA_CLIENTE /*CRITERIO-13(F)*/
)");

// The stored columns: I written by the insert, U by the modify.
const QStringList ColunasComuns = {
    "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "CODIGO_FORNECEDOR", "DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL",
    "DATA_VENCIMENTO", "VALOR", "NUMERO_TITULO", "MULTA", "MORA_DIARIA", "DESCONTO", "DATA_DESCONTO",
    "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM", "ABATIMENTO", "DESPESAS", "CODIGO_EMPRESA", "CODIGO_INDICE",
    "NUMERO_TITULO_BANCO", "CODIGO_BANCO", "DESCONTO_DIARIO", "JUROS_MULTA", "JUROS_MORA", "OBSERVACAO",
    "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
    "DIGITO_CONTA_FORNECEDOR", "NOSSO_NUMERO", "CARTEIRA", "FATOR_VENCIMENTO", "CAMPO_LIVRE", "DIGITO_CODIGO_BARRA",
    "VALOR_DOCUMENTO", "MODALIDADE_PAGAMENTO", "FINALIDADE_DOC", "TIPO_DOCUMENTO", "TIPO_CONTA", "INSTRUCAO",
    "ID_CONTRATO", "VALOR_JUROS", "DOCUMENTO", "USUARIO_CRIACAO", "CODIGO_EMPRESA_LOCAL", "RAZAO_SOCIAL_FAVORECIDO",
    "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO", "VALOR_CARTEIRA", "TAXA_BOLETO", "TIPO_DESCONTO",
    "DATA_FECHAMENTO_CAMBIO", "VALOR_FECHAMENTO_CAMBIO", "COMPRA_GADO_APROVADA", "ID_BOLETIM_OCORRENCIA_DEV",
    "ID_BOLETIM_OCORRENCIA_GNRE", "SEQUENCIAL_TRIBUTACAO_ENTRADA", "CODIGO_FAVORECIDO", "ID_CTE_VIAGEM",
    "OBSERVACAO_PAGFOR", "ID_CONTA_CORRENTE_ENTIDADE", "ID_CONTRATO_CAMBIO", "ID_ORDEM_VENDA"};
// The key and the links given when the title is created. ModifySQL is built from ColunasComuns
// alone, so a change to one of these columns in an existing title is not written to the table.
const QStringList SoNaInclusao = {"SEQUENCIAL_TITULO_PAGAR", "CODIGO_USUARIO", "SEQUENCIAL_NOTA_ENTRADA",
                                  "ID_ADIANTAMENTO_FORNECEDOR", "SEQUENCIAL_ROMANEIO"};
// Empty charges are stored as 0 (the dates lose their time before the post).
const QStringList ZeroQuandoVazio = {"MULTA", "MORA_DIARIA", "ABATIMENTO", "DESPESAS", "DESCONTO_DIARIO",
                                     "JUROS_MULTA", "JUROS_MORA", "VALOR_JUROS"};

// The expression that stores a column, used for both generated statements. MULTA becomes
// "NVL(:MULTA, 0)" and VALOR becomes ":VALOR". Two columns depend on the statement: an empty
// VALOR_DOCUMENTO turns into 0 on insert but stays null on update, and VALOR_FECHAMENTO_CAMBIO
// does the reverse.
QString Valor(const QString &coluna, bool inclusao) {
  if (coluna == "NUMERO_TITULO_BANCO") return "NVL(:NUMERO_TITULO_BANCO, '.')";
  if (ZeroQuandoVazio.contains(coluna)) return "NVL(:" + coluna + ", 0)";
  if (coluna == "VALOR_DOCUMENTO" && inclusao) return "NVL(:VALOR_DOCUMENTO, 0)";
  if (coluna == "VALOR_FECHAMENTO_CAMBIO" && !inclusao) return "NVL(:VALOR_FECHAMENTO_CAMBIO, 0)";
  return ":" + coluna;
}

// One searchable field: the caption shown in the list, the statement parameter that receives the
// typed value, and how the text is converted before it is bound.
struct TCampoPesquisa {
  const char *caption, *parametro;
  enum { Texto, Numero, Data } conversao;
};
// The position in this table is the link between three things: the item index of ComboBox1, the
// number of the CRITERIO block and the parameter inside that block. Data_Emissao stands at index
// 6, so it switches on CRITERIO-06 and binds DATA_EMISSAO. A new field needs its block in
// SQLTitulos at the same number, and the loop limit in Blocos raised.
const TCampoPesquisa CamposPesquisa[] = {
    {"Numero_Titulo", "NUMERO_TITULO", TCampoPesquisa::Texto},
    {"Sequencial_Titulo_Pagar", "CHAVE", TCampoPesquisa::Numero},
    {"Codigo_Especie", "CODIGO_ESPECIE", TCampoPesquisa::Texto},
    {"Numero_Titulo_Banco", "NUMERO_TITULO_BANCO", TCampoPesquisa::Texto},
    {"Favorecido", "FAVORECIDO", TCampoPesquisa::Texto},
    {"Nome_Fantasia_Fornecedor", "NOME_FANTASIA", TCampoPesquisa::Texto},
    {"Data_Emissao", "DATA_EMISSAO", TCampoPesquisa::Data},
    {"Data_Vencimento", "DATA_VENCIMENTO", TCampoPesquisa::Data},
    {"Data_Baixa", "DATA_BAIXA", TCampoPesquisa::Data},
    {"Valor", "VALOR", TCampoPesquisa::Numero},
    {"Código Fornecedor", "CODIGO_FORNECEDOR", TCampoPesquisa::Texto},
    {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", TCampoPesquisa::Texto},
    {"No. Referência Frigorifico", "NUMERO_REFERENCIA_FRIGORIFICO", TCampoPesquisa::Texto},
    {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", TCampoPesquisa::Texto},
};

// The optional blocks of SQLTitulos. They are written active in the statement and are switched off
// through this list before the wanted ones are switched on, so a block left out of it would go on
// filtering.
QStringList Blocos() {
  QStringList b = {"CRITERIO-A", "CRITERIO-B", "CRITERIO-C", "CRITERIO-D", "CRITERIO-F", "CRITERIO-U",
                   "CRITERIO-U2", "CRITERIO-E", "CRITERIO-R"};
  // Numbers are padded to two digits to match the block names: 4 gives CRITERIO-04. The limit is
  // the last index of CamposPesquisa.
  for (int i = 0; i <= 13; ++i) b << QString("CRITERIO-%1").arg(i, 2, 10, QChar('0'));
  return b;
}

// The blocks of each choice of the status boxes (open, settled, overdue).
QStringList BlocosDosEstados(const QString &a, const QString &l, const QString &v) {
  // The key joins the three answers in the order open, settled, overdue. "SNN" gives open titles
  // due today or later, "SNS" all open ones, "NNS" the open ones past due. "SSN" needs a block of
  // its own because its two conditions are joined by OR.
  const QString k = a + l + v;
  if (k == "SNN") return {"CRITERIO-A", "CRITERIO-B"};
  if (k == "SSN") return {"CRITERIO-F"};
  if (k == "SNS") return {"CRITERIO-A"};
  if (k == "NSN") return {"CRITERIO-D"};
  if (k == "NSS") return {"CRITERIO-C"};
  if (k == "NNS") return {"CRITERIO-A", "CRITERIO-C"};
  // The remaining combinations, all three boxes ticked or none, add no status condition, so titles
  // in any state are listed.
  return {};
}

// A parameter that is missing or null reads as an empty string, which the callers then turn into 0
// where they need a number.
QString Parametro(TQuery *q, const char *nome) {
  TParam *p = q->Params().FindParam(nome);
  return p && !p->IsNull() ? p->AsString() : QString();
}

}  // namespace

// Builds the queries, the update object and the search panel in code and connects the events. The
// detail form is not created here but in FormCreate, so handlers that touch it have to allow for
// its absence.
TF_Titulo_Pagar::TF_Titulo_Pagar(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
  SetName("F_Titulo_Pagar");
  SetCaption("Título a Pagar");
  SetBounds(0, 0, 1100, 620);
  B_Filtro->SetVisible(false);
  B_Print->SetVisible(false);

  // The query starts with the complete statement, all optional blocks included. FormCreate keeps a
  // copy of that text, and Q_TituloPagarBeforeOpen cuts it down for each opening.
  Q_TituloPagar = ConsultaNomeada(this, "Q_TituloPagar", SQLTitulos);
  // Company 0 is added by hand as the choice for all companies. It works because
  // Q_TituloPagarBeforeOpen leaves the company block off when the value is 0; the statement's own
  // conditions still limit the result to permitted companies.
  Q_Empresa = ConsultaNomeada(
      this, "Q_Empresa",
      "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM (\n"
      "  SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL\n"
      "    FROM KOVRA_FIS.EMPRESA E WHERE KOVRA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
      "  UNION ALL SELECT 0, '<Todas>' FROM DUAL) X ORDER BY RAZAO_SOCIAL");
  Q_BloqueiaAlteracaoTitulo = ConsultaNomeada(
      this, "Q_BloqueiaAlteracaoTitulo",
      "SELECT ALTERA_TITULO_PAGAR FROM KOVRA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

  UpdateSQL1 = new TUpdateSQL(this);
  UpdateSQL1->SetName("UpdateSQL1");
  // The column list and the value list are produced from the same sequence, so each value lands in
  // its own column whatever the order of the constants above.
  QStringList colunas = SoNaInclusao + ColunasComuns, valores;
  for (const QString &c : colunas) valores << Valor(c, true);
  UpdateSQL1->InsertSQL()->SetText("INSERT INTO KOVRA_FIN.TITULO_PAGAR (" + colunas.join(", ") + ")\nVALUES (" +
                                   valores.join(", ") + ")");
  QStringList pares;
  for (const QString &c : ColunasComuns) pares << c + " = " + Valor(c, false);
  // The row is found by the key it had when it was read, not by the current field value.
  UpdateSQL1->ModifySQL()->SetText("UPDATE KOVRA_FIN.TITULO_PAGAR SET " + pares.join(", ") +
                                   "\nWHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
  UpdateSQL1->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
  Q_TituloPagar->SetCachedUpdates(true);
  // The list statement joins many tables, so the dataset's inserts, changes and deletes are
  // written by this object's three statements, which touch TITULO_PAGAR alone. Columns that are
  // only looked up can be shown and refilled without being stored.
  Q_TituloPagar->SetUpdateObject(UpdateSQL1);
  DS_TituloPagar = new TDataSource(this);
  DS_TituloPagar->SetName("DS_TituloPagar");
  DS_TituloPagar->SetDataSet(Q_TituloPagar);
  DS_Empresa = new TDataSource(this);
  DS_Empresa->SetName("DS_Empresa");
  DS_Empresa->SetDataSet(Q_Empresa);

  // ---- search panel
  Panel_Pesquisa = CreateControl<TPanel>(this, this, "Panel_Pesquisa");
  Panel_Pesquisa->SetAlign(alTop);
  Panel_Pesquisa->SetHeight(78);
  TPanel *p = Panel_Pesquisa;
  CriaRotulo(this, p, "Label_Empresa", "Empresa", 8, 4, 120);
  Combo_Empresa = CreateControl<TDBLookupComboBox>(this, p, "Combo_Empresa");
  Combo_Empresa->SetBounds(8, 20, 330, 22);
  Combo_Empresa->SetListSource(DS_Empresa);
  Combo_Empresa->SetKeyField("CODIGO_EMPRESA");
  Combo_Empresa->SetListField("RAZAO_SOCIAL");
  CheckBox1 = CreateControl<TCheckBox>(this, p, "CheckBox1");
  CheckBox2 = CreateControl<TCheckBox>(this, p, "CheckBox2");
  CheckBox3 = CreateControl<TCheckBox>(this, p, "CheckBox3");
  CheckBox4 = CreateControl<TCheckBox>(this, p, "CheckBox4");
  // The four boxes are laid out from left to right, 88 pixels apart.
  int x = 350;
  for (auto [caixa, texto] : {std::pair{CheckBox1, "Abertos"}, std::pair{CheckBox2, "Liquidados"},
                              std::pair{CheckBox3, "Vencidos"}, std::pair{CheckBox4, "PagFor"}}) {
    caixa->SetCaption(texto);
    caixa->SetBounds(x, 22, 86, 20);
    x += 88;
  }
  // Ticking only this box makes the first search use the key "SNN": titles not yet settled and due
  // today or later. Overdue ones appear once the third box is ticked as well.
  CheckBox1->SetChecked(true);
  CriaRotulo(this, p, "Label_Campo", "Campo", 8, 46, 50);
  ComboBox1 = CreateControl<TComboBox>(this, p, "ComboBox1");
  ComboBox1->SetBounds(60, 44, 200, 22);
  // The captions are added in table order, which makes the item index usable as an index into
  // CamposPesquisa.
  for (const TCampoPesquisa &c : CamposPesquisa) ComboBox1->Items()->Add(c.caption);
  ComboBox1->SetItemIndex(0);
  ComboBox2 = CreateControl<TComboBox>(this, p, "ComboBox2");
  ComboBox2->SetBounds(266, 44, 96, 22);
  // The first three are words that Q_TituloPagarBeforeOpen turns into LIKE with wildcards; the
  // others go into the statement exactly as written here, so each must be a valid SQL comparison.
  for (const char *o : {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}) ComboBox2->Items()->Add(o);
  ComboBox2->SetItemIndex(0);
  // the field and the operator go into the statement: only the lists choose them
  for (TComboBox *c : {ComboBox1, ComboBox2}) c->SetStyle(csDropDownList);
  Word_Search = CreateControl<TEdit>(this, p, "Word_Search");
  Word_Search->SetBounds(368, 44, 220, 22);
  RadioMaiuscula = CreateControl<TRadioButton>(this, p, "RadioMaiuscula");
  RadioMinuscula = CreateControl<TRadioButton>(this, p, "RadioMinuscula");
  RadioIdentico = CreateControl<TRadioButton>(this, p, "RadioIdentico");
  x = 596;
  for (auto [r, texto] : {std::pair{RadioMaiuscula, "&Maiúsculas"}, std::pair{RadioMinuscula, "Mi&núsculas"},
                          std::pair{RadioIdentico, "&Idêntico"}}) {
    r->SetCaption(texto);
    r->SetBounds(x, 46, 96, 20);
    x += 98;
  }
  RadioMaiuscula->SetChecked(true);
  B_Pesquisa = CreateControl<TSpeedButton>(this, p, "B_Pesquisa");
  B_Pesquisa->SetCaption("&Pesquisa");
  B_Pesquisa->SetHint("Pesquisa os títulos");
  B_Pesquisa->SetBounds(900, 40, 90, 28);

  Label_Restricao = CriaAvisoRestricao(this, this, "Label_Restricao");
  DBGrid1 = CriaGradeLeitura(this, this, "DBGrid1", DS_TituloPagar,
                             {{"CODIGO_EMPRESA", "Empresa", 55},
                              {"SEQUENCIAL_TITULO_PAGAR", "Chave", 70},
                              {"CODIGO_ESPECIE", "Esp.", 45},
                              {"NUMERO_TITULO", "Número", 90},
                              {"CODIGO_CLIENTE_FORNECEDOR", "Fornecedor", 70},
                              {"FAVORECIDO", "Favorecido", 200},
                              {"DATA_EMISSAO", "Emissão", 80},
                              {"DATA_VENCIMENTO", "Vencimento", 80},
                              {"CIFRA", "Moeda", 45},
                              {"VALOR", "Valor", 95},
                              {"VALOR_ATUALIZADO", "Valor Atualizado", 105},
                              {"DATA_BAIXA", "Liquidação", 80},
                              {"SITUACAO", "Situação", 90},
                              {"ORIGEM", "Origem", 50}});
  DBGrid1->SetAlign(alClient);
  Grid = DBGrid1;

  B_Pesquisa->OnClick = [this](TComponent *s) { B_PesquisaClick(s); };
  CheckBox2->OnClick = [this](TComponent *s) { CheckBox2Click(s); };
  // A double click goes through the button, so it obeys the same enabled state as the change
  // command.
  DBGrid1->OnDblClick = [this](TComponent *) {
    if (B_Altera->Enabled()) B_Altera->Click();
  };
  // The filters are built in this event, so any opening of the query passes through it. Callers
  // set parameters and call Open; they do not edit the blocks themselves.
  Q_TituloPagar->BeforeOpen = [this](TDataSet *d) { Q_TituloPagarBeforeOpen(d); };
  Q_TituloPagar->AfterOpen = [this](TDataSet *d) { Q_TituloPagarAfterOpen(d); };
  Q_TituloPagar->AfterScroll = [this](TDataSet *d) { Q_TituloPagarAfterScroll(d); };
  Q_TituloPagar->AfterInsert = [this](TDataSet *d) { Q_TituloPagarAfterInsert(d); };
  Q_TituloPagar->AfterEdit = [this](TDataSet *d) { Q_TituloPagarAfterEdit(d); };
  Q_TituloPagar->BeforePost = [this](TDataSet *d) { Q_TituloPagarBeforePost(d); };
  Q_TituloPagar->AfterPost = [this](TDataSet *d) { Q_TituloPagarAfterPost(d); };
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() {
  // Another engine may have taken the global in the meantime, so it is cleared only when it still
  // refers to this form.
  if (F_Titulo_Pagar == this) F_Titulo_Pagar = nullptr;
}

// The base class runs first, then the detail form is created and both forms are given the same
// dataset. From here on the list and the detail work on one current row.
void TF_Titulo_Pagar::FormCreate(TComponent *Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  detalhe = CreateForm<TF_Titulo_Pagar_Detalhe>(this);
  F_Titulo_Pagar_Detalhe = detalhe;
  MainTable = Q_TituloPagar;
  detalhe->MainTable = Q_TituloPagar;
  // The untouched statement has to be saved before the first opening, because a search replaces
  // the "=" in its block and that cannot be undone from the changed text. B_PesquisaClick and
  // RecarregaTitulo both start again from this copy.
  sql_titulo_pagar = Q_TituloPagar->SQL()->Text();
  // Opened for the user's current company at first; B_AlteraClick reopens it for the company of
  // the title being changed.
  Q_BloqueiaAlteracaoTitulo->ParamByName("CODIGO_EMPRESA")->SetAsFloat(RetornaEmpresa());
  Q_BloqueiaAlteracaoTitulo->Open();
}

// Shown as a list of its own: the permitted companies, the open titles of all of them.
void TF_Titulo_Pagar::FormShow(TComponent *Sender) {
  if (!Q_Empresa->Active()) Q_Empresa->Open();
  // Set before the search below, which reads this value as its company filter; 0 leaves that
  // filter off.
  Combo_Empresa->SetKeyValue(0);
  B_PesquisaClick(this);
  TF_EntryGrid2::FormShow(Sender);
}

void TF_Titulo_Pagar::FormDestroy(TComponent *Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  // The detail is freed here and the pointer cleared, which is what Q_TituloPagarAfterScroll tests
  // before using it. The global is reset only if it still points to this detail.
  if (detalhe) {
    if (F_Titulo_Pagar_Detalhe == detalhe) F_Titulo_Pagar_Detalhe = nullptr;
    detalhe->Free();
    detalhe = nullptr;
  }
}

// "Novo" on the list inserts a title and shows the detail for editing, as the callers do.
void TF_Titulo_Pagar::B_NovoClick(TComponent *) {
  // The flags are set before NovoRegistro so that the detail opens in the right mode. Instalments
  // are offered for a new title; B_AlteraClick disables the same button for an existing one.
  detalhe->AtivaOuDesativa = true;
  detalhe->b_parcela->SetEnabled(true);
  detalhe->NovoRegistro(Q_TituloPagar);
}

// A title without approvals or checks opens for editing. Once it has either, the parameter of the
// title's company decides: with EXISTE_VISTO at 1 and ALTERA_TITULO_PAGAR at 0 the title is only
// shown. An empty or closed list does nothing.
void TF_Titulo_Pagar::B_AlteraClick(TComponent *) {
  if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty()) return;
  bool editavel = Q_TituloPagar->FieldByName("EXISTE_APROVACAO")->AsInteger() <= 0 &&
                  Q_TituloPagar->FieldByName("EXISTE_VISTO")->AsInteger() <= 0;
  if (!editavel) {
    // The parameter belongs to the title's company, which in a list of all companies can differ
    // from the one the query was opened with, so it is closed and read again.
    Q_BloqueiaAlteracaoTitulo->Close();
    Q_BloqueiaAlteracaoTitulo->ParamByName("CODIGO_EMPRESA")->SetAsFloat(
        Q_TituloPagar->FieldByName("CODIGO_EMPRESA")->AsFloat());
    Q_BloqueiaAlteracaoTitulo->Open();
    editavel = Q_BloqueiaAlteracaoTitulo->FieldByName("ALTERA_TITULO_PAGAR")->AsInteger() != 0;
  }
  // The key is taken before the detail opens, because the guard below needs it afterwards, when
  // the current row may no longer be the same.
  const double chave = Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  // Runs ReabreTotal when the method ends, whether the detail was edited, only viewed or left by
  // an exception. Errors are swallowed because an exception leaving a destructor would end the
  // program.
  struct TDepois {
    TF_Titulo_Pagar_Detalhe *d;
    double chave;
    ~TDepois() {
      try {
        d->ReabreTotal(chave);
      } catch (...) {
      }
    }
  } depois{detalhe, chave};
  // The header screen of the note says itself whether the note is closed; from the list, a closed
  // note keeps the title's header and "Documento" page, and its modalities and distribution are
  // still to be given.
  if (!F_Nota_Entrada_Titulo_Pagar) {
    // Both flags are set before the detail is opened. The first is cleared because no note screen
    // is there to set it; the second says whether the title's note is in one of the three listed
    // situations.
    detalhe->v_nota_entrada_fechado = false;
    detalhe->nota_fechada_na_lista = ExisteLinha(
        "SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SITUACAO IN ('C', 'F', 'R')",
        {{"N", Q_TituloPagar->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
  }
  // The two branches differ in the flag as well as in the call: AtivaOuDesativa is also what the
  // instalment dialog tests before it saves pending edits.
  if (editavel) {
    detalhe->AtivaOuDesativa = true;
    detalhe->b_parcela->SetEnabled(false);
    detalhe->AlteraRegistro(Q_TituloPagar);
  } else {
    detalhe->AtivaOuDesativa = false;
    detalhe->ConsultaRegistro(Q_TituloPagar);
  }
}

// "Exclui" is the detail's framework delete.
void TF_Titulo_Pagar::B_ExcluiClick(TComponent *) {
  // Without a current row there is nothing to hand to the detail.
  if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty()) return;
  detalhe->ExcluiRegistro(Q_TituloPagar);
}

// The PagFor block asks for titles with no settlement date, so together with settled titles alone
// it would find nothing. Any click on the settled box therefore clears the other.
void TF_Titulo_Pagar::CheckBox2Click(TComponent *) { CheckBox4->SetChecked(false); }

// Starts again from the saved statement, hands the panel's choices over as parameters and opens
// the query. Q_TituloPagarBeforeOpen reads those parameters back to choose the blocks; the search
// text, field and operator it takes straight from the controls.
void TF_Titulo_Pagar::B_PesquisaClick(TComponent *) {
  TCursorAmpulheta ampulheta;
  TQuery *q = Q_TituloPagar;
  q->Close();
  q->SQL()->SetText(sql_titulo_pagar);
  q->ParamByName("EMPRESA")->SetAsFloat(Combo_Empresa->KeyValue().toDouble());
  // Key 0 means no particular title, so the status boxes apply.
  q->ParamByName("CHAVE")->SetAsFloat(0);
  q->ParamByName("ABERTO")->SetAsString(CheckBox1->Checked() ? "S" : "N");
  q->ParamByName("LIQUIDADO")->SetAsString(CheckBox2->Checked() ? "S" : "N");
  q->ParamByName("VENCIDO")->SetAsString(CheckBox3->Checked() ? "S" : "N");
  q->ParamByName("RETORNO_PAGFOR")->SetAsFloat(CheckBox4->Checked() ? 1 : 0);
  q->Open();
}

// Opens the list on one title, or on a company's titles when Chave is 0. A nonzero key replaces
// the status conditions, and with Chave 0 the three "S" values add none, so settled and overdue
// titles are found too. The user's restrictions still apply: the result can be empty for an
// existing title, and callers should test for that.
void TF_Titulo_Pagar::AbreTitulo(double Empresa, double Chave) {
  TQuery *q = Q_TituloPagar;
  q->Close();
  q->ParamByName("EMPRESA")->SetAsFloat(Empresa);
  q->ParamByName("CHAVE")->SetAsFloat(Chave);
  for (const char *s : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q->ParamByName(s)->SetAsString("S");
  q->Open();
}

// Reads the current title again and copies the values into the open row, without closing the
// dataset the list and the detail share. Looked-up columns such as names, totals and approvals are
// refreshed along with the stored ones.
void TF_Titulo_Pagar::RecarregaTitulo() {
  TQuery *t = Q_TituloPagar;
  // whatever happens: the apportionment read again and the header an existing title keeps
  struct Depois {
    TF_Titulo_Pagar_Detalhe *d;
    ~Depois() {
      if (d) d->AposRecarregarTitulo();
    }
  } depois{detalhe};
  // This separate query does not pass through Q_TituloPagarBeforeOpen, so its blocks and
  // parameters are set here by hand.
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(sql_titulo_pagar);
  AtivaTrechosSQL(&q, Blocos(), false);
  // The key is the only optional condition. The restriction to the user's own titles and kinds
  // stays off, so a title already on screen is not lost by it; the permitted companies are still
  // required, as that condition lies outside the blocks.
  AtivaTrechosSQL(&q, {"CRITERIO-01"}, true);
  // The server's day decides the rate, the amounts paid so far and the updated values in the
  // statement.
  q.ParamByName("HOJE")->SetAsDate(DateTimeToQDateTime(RetornaDataHoraServidor()).date());
  q.ParamByName("USUARIO")->SetAsString(RetornaUsuario().trimmed());
  q.ParamByName("CHAVE")->SetAsFloat(t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
  // With their blocks off, these parameters remain only in the select list, but they still need a
  // value there.
  for (const char *p : {"EMPRESA", "RETORNO_PAGFOR"}) q.ParamByName(p)->SetAsFloat(0);
  for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p)->SetAsString("S");
  q.Open();
  // When the title is not found, the row keeps what it had.
  if (q.IsEmpty()) return;
  // Fields can only be set while the row is being edited. A row already in edit or insert stays as
  // it is, and in each case it is left in that state, with nothing posted here.
  if (t->State() == dsBrowse) t->Edit();
  // Columns are matched by name, not by position, and those the open dataset does not have are
  // skipped.
  for (int i = 0; i < q.FieldCount(); ++i)
    if (TField *f = t->FindField(q.Fields(i)->FieldName())) f->SetValue(q.Fields(i)->Value());
}

// ---- building the query -------------------------------------------------------------

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(TDataSet *) {
  TQuery *q = Q_TituloPagar;
  // The values given by the caller are read before the statement text is edited and bound again
  // after it, so they do not depend on what the edits do to the parameter list.
  const QString aberto = Parametro(q, "ABERTO"), liquidado = Parametro(q, "LIQUIDADO"),
                vencido = Parametro(q, "VENCIDO");
  const double empresa = Parametro(q, "EMPRESA").toDouble(), chave = Parametro(q, "CHAVE").toDouble();
  const int retorno = Parametro(q, "RETORNO_PAGFOR").toInt();
  // All blocks are switched off first; otherwise those of the previous opening would stay active
  // beside the new ones.
  AtivaTrechosSQL(q, Blocos(), false);
  // the user, whether he sees every title, and the server's day: one round trip
  TDatabase::ReadAhead leitura(TDatabase::FindDatabase("Data_Base"));
  // The order is part of the mechanism: both queries are created, added to the read-ahead and
  // sent, and only then opened, so that the openings find the answers on their way.
  const std::unique_ptr<TQuery> agora = ConsultaDataHoraServidor();
  const std::unique_ptr<TQuery> direito = NovaConsulta(
      "SELECT USER USUARIO, (SELECT MAX(F.VISUALIZAR_TITULO_PAGAR) FROM KOVRA_RH.FUNCIONARIO F\n"
      "  WHERE F.USERNAME = USER) VISUALIZAR_TITULO_PAGAR,\n"
      "  (SELECT COUNT(*) FROM KOVRA_RH.FUNCIONARIO F WHERE F.USERNAME = USER) FUNCIONARIOS FROM DUAL");
  leitura.Add(agora.get());
  leitura.Add(direito.get());
  leitura.Send();
  direito->Open();
  agora->Open();
  const QString usuario = direito->FieldByName("USUARIO")->AsString().trimmed();
  // This block is always on: the user sees only titles whose kind is assigned to him.
  QStringList ativos = {"CRITERIO-U2"};
  // The right comes from a MAX over the user's employee rows, so it is null when he has none, and
  // the highest value counts when there are several. Null and 0 both limit him to the titles he
  // created.
  const QVariant visualiza = direito->FieldByName("VISUALIZAR_TITULO_PAGAR")->Value();
  const bool restrito = visualiza.isNull() || visualiza.toInt() == 0;
  if (restrito) ativos << "CRITERIO-U";
  // The employee count tells the notice whether the user has no employee row at all or has one
  // without the right.
  MostraRestricaoUsuario(Label_Restricao, restrito, direito->FieldByName("FUNCIONARIOS")->AsInteger() == 0, usuario,
                         "títulos a pagar", "visualizar_titulo_pagar");
  if (empresa != 0) ativos << "CRITERIO-E";
  if (retorno == 1) ativos << "CRITERIO-R";
  // A key names exactly one title, so the status conditions are left out; a title wanted by key
  // must appear whether it is open, settled or overdue.
  if (chave != 0) ativos << "CRITERIO-01";
  else ativos << BlocosDosEstados(aberto, liquidado, vencido);
  const QString texto = Word_Search->Text();
  const int campo = ComboBox1->ItemIndex();
  const bool pesquisa = !texto.isEmpty() && campo >= 0;
  // The block is derived from the position in the field list: item 9, Valor, gives CRITERIO-09.
  const QString bloco = QString("CRITERIO-%1").arg(campo, 2, 10, QChar('0'));
  if (pesquisa) ativos << bloco;
  AtivaTrechosSQL(q, ativos, true);
  const QString op = ComboBox2->ItemIndex() >= 0 ? ComboBox2->Items()->Strings(ComboBox2->ItemIndex()) : QString("=");
  const bool semelhante = op == "Contendo" || op == "Iniciado" || op == "Finalizado";
  if (pesquisa) {
    const QString sqlOp = semelhante ? QStringLiteral("LIKE") : op;
    QStringList linhas = q->SQL()->Text().split('\n');
    // Each search block stands on a line of its own with a single "=", so a replacement limited to
    // that line touches no other condition. For Numero_Titulo with "Contendo", "T.NUMERO_TITULO =
    // :NUMERO_TITULO" becomes "T.NUMERO_TITULO LIKE :NUMERO_TITULO". The opening parenthesis in
    // the test ties it to the block's marker.
    for (QString &l : linhas)
      if (l.contains(bloco + "(")) l = SubstituiTexto(l, "=", sqlOp);
    q->SQL()->SetText(linhas.join('\n'));
  }
  // The day comes from the server, so a workstation with a wrong clock does not shift the line
  // between due and overdue.
  q->ParamByName("HOJE")->SetAsDate(agora->FieldByName("Data")->AsDateTime().date());
  q->ParamByName("USUARIO")->SetAsString(usuario);
  q->ParamByName("EMPRESA")->SetAsFloat(empresa);
  q->ParamByName("CHAVE")->SetAsFloat(chave);
  q->ParamByName("ABERTO")->SetAsString(aberto);
  q->ParamByName("LIQUIDADO")->SetAsString(liquidado);
  q->ParamByName("VENCIDO")->SetAsString(vencido);
  q->ParamByName("RETORNO_PAGFOR")->SetAsFloat(retorno);
  // Without a search its block is off and there is no typed value to bind.
  if (!pesquisa) return;
  const TCampoPesquisa &c = CamposPesquisa[campo];
  QString valor = texto;
  // Only the typed text changes case; the column is compared as it is stored. "&Idêntico" leaves
  // the text as typed, apart from the outer spaces.
  if (RadioMaiuscula->Checked()) valor = valor.toUpper();
  else if (RadioMinuscula->Checked()) valor = valor.toLower();
  valor = valor.trimmed();
  // Numbers are read the Brazilian way, whatever the workstation's settings: "1.234,50" is 1234.5.
  const QLocale br(QLocale::Portuguese, QLocale::Brazil);
  bool ok = true;
  // A search value travels bound; one that is no number or date names its field.
  if (c.conversao == TCampoPesquisa::Numero) {
    const double n = br.toDouble(valor, &ok);
    if (!ok) {
      MessageDlg("O texto \"" + valor + "\" não é um número válido para o campo " + c.caption + ".", mtError, {mbOK});
      // Abort leaves the event by an exception, so the query is not opened with a value that could
      // not be converted. The user has already had the message.
      Abort();
    }
    q->ParamByName(c.parametro)->SetAsFloat(n);
    return;
  }
  if (c.conversao == TCampoPesquisa::Data) {
    // The pattern is strict: day and month need two digits and the year four, and a day that does
    // not exist, such as 31/02, is refused.
    const QDate d = QDate::fromString(valor, "dd/MM/yyyy");
    if (!d.isValid()) {
      MessageDlg("O texto \"" + valor + "\" não é uma data válida (dd/mm/aaaa) para o campo " + c.caption + ".",
                 mtError, {mbOK});
      Abort();
    }
    q->ParamByName(c.parametro)->SetAsDate(d);
    return;
  }
  // The wildcard goes where the text may continue: for SILVA, "Contendo" binds "%SILVA%",
  // "Iniciado" "SILVA%" and "Finalizado" "%SILVA". The plain comparisons bind the text unchanged.
  if (op == "Contendo") valor = "%" + valor + "%";
  else if (op == "Iniciado") valor += "%";
  else if (op == "Finalizado") valor = "%" + valor;
  q->ParamByName(c.parametro)->SetAsString(valor);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(TDataSet *) {
  // The formats are set again after each opening. The names must all be columns of SQLTitulos, so
  // removing one from the statement means removing it here too.
  for (const char *c : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO",
                        "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
                        "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL",
                        "VALOR_LIQUIDO_DOLAR"})
    Q_TituloPagar->FieldByName(c)->SetDisplayFormat(",0.00");
  // Exchange rates need four decimals, where amounts show two.
  for (const char *c : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
    Q_TituloPagar->FieldByName(c)->SetDisplayFormat(",0.0000");
}

void TF_Titulo_Pagar::Q_TituloPagarAfterScroll(TDataSet *) {
  // The dataset can scroll while there is no detail form, before FormCreate has made it or after
  // FormDestroy has freed it.
  if (!detalhe) return;
  const QVariant ordem = Q_TituloPagar->FieldByName("ID_ORDEM_VENDA")->Value();
  QString descricao;
  // The description is looked up only for titles linked to a sales order; null or 0 saves the
  // query and clears the caption left by the previous row.
  if (!ordem.isNull() && ordem.toDouble() != 0)
    descricao = RetornaCampo("kovra_ven.ordem_venda", "Descricao", "id_ordem_Venda", {}, ordem).toString();
  detalhe->lblOrdemVenda->SetCaption(descricao);
}

// The issue date may be changed only while the title is being inserted, for origins beginning with
// "D", and only if the parameter grants at least one day. The parameter is read last, so the other
// two tests spare the query.
bool TF_Titulo_Pagar::habilitarDataEmissao(TDataSet *DataSet) const {
  return DataSet->State() == dsInsert && DataSet->FieldByName("ORIGEM")->AsString().startsWith("D") &&
         DiasEmissaoTituloAvulso() > 0;
}

int TF_Titulo_Pagar::DiasEmissaoTituloAvulso() {
  const QVariant v = RetornaCampo("KOVRA_FIS.PARAMETRO_CONTABIL", "VALOR_N", "NOME", {}, "p$dias_emissao_titulo_avulso");
  // A parameter that is not set counts as 0 days, which keeps the issue date locked.
  return v.isNull() ? 0 : qint16(v.toInt());
}

// Runs Edita on a title engine created for that one call. The engine is freed when the function
// ends, also when Edita throws, so the callback must not keep the reference or anything owned by
// the form.
void EditaTitulosPagar(TComponent *Dono, const std::function<void(TF_Titulo_Pagar &)> &Edita) {
  auto *engine = CreateForm<TF_Titulo_Pagar>(Dono);
  F_Titulo_Pagar = engine;
  struct Libera {
    TF_Titulo_Pagar *e;
    ~Libera() { e->Free(); }
  } libera{engine};
  Edita(*engine);
}

// Deletes a title by way of the detail form, without showing the list. The result says whether the
// user could see the title, not whether it was deleted: false means the query came back empty and
// nothing was tried.
bool ExcluiTituloPagarNotaEntrada(double Titulo) {
  bool visivel = false;
  EditaTitulosPagar(Application, [&](TF_Titulo_Pagar &f) {
    f.Q_Empresa->Open();
    // Company 0 leaves the company filter off, so the key alone finds the title, within what the
    // user may see.
    f.AbreTitulo(0, Titulo);
    if (f.Q_TituloPagar->IsEmpty()) return;
    visivel = true;
    f.v_origem = "O";
    f.Detalhe()->ExcluiRegistro(f.Q_TituloPagar);
  });
  return visivel;
}

// Returns a piece of SQL, not a value. Both arguments are pasted in as SQL expressions, such as a
// column or a parameter name of the surrounding statement. The kind set for the note's category
// comes first, then the company's default; if neither exists the expression is null.
QString EspecieTituloNotaEntrada(const QString &Categoria, const QString &Empresa) {
  return QString("NVL((SELECT C.SEQUENCIAL_ESPECIE_TITULO FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C WHERE C.CATEGORIA = %1),\n"
                 "    (SELECT P.SEQUENCIAL_ESPECIE_DEFAULT FROM KOVRA_MAT.PARAMETRO_MATERIAIS P WHERE P.CODIGO_EMPRESA = %2))")
      .arg(Categoria, Empresa);
}

// ---- observation viewer ----------------------------------------------------------------

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_Titulo_Pagar_Ocorrencia");
  SetCaption("Observação");
  SetBounds(0, 0, 457, 256);
  mObservacao = CreateControl<TMemo>(this, this, "mObservacao");
  // The text fills the whole window and can be read but not changed.
  mObservacao->SetAlign(alClient);
  mObservacao->SetReadOnly(true);
}

void TF_Titulo_Pagar_Ocorrencia::FormCreate(TComponent *Sender) {
  TF_Single_Form5::FormCreate(Sender);
  // Starts empty, so that the observation put in later stands alone.
  mObservacao->Lines()->Clear();
}

// The payables as a screen of their own.
KOVRA_EXPORT void ex_titulo_pagar(void *, unsigned char Modal) {
  // The list is owned by the application, and the global is set before the form is displayed, so
  // code that runs during the display already finds it. Any nonzero Modal opens it as a modal
  // window.
  auto *lista = CreateForm<TF_Titulo_Pagar>(Application);
  F_Titulo_Pagar = lista;
  ExibeFormulario(lista, Modal != 0);
}
