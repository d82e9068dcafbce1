// The TX2 text of a point-of-sale coupon (NFC-e or the coupon's NF-e): header, totals,
// items, payment and intermediary groups, printer and e-mail lines. Column aliases are the
// text's field names; the last column of each query is a key and is not written.
#include "U_eDoc_CupomTX2.h"

#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc_CupomPDV.h"

namespace {


// "New layout": an NFC-e, or an NF-e of layout 3.10 or 4.00.
#define NOVO_LAYOUT "(CAST(:PTIPO_ENVIO AS VARCHAR(10)) = 'NFCE' OR CAST(:PVERSAO_XML_NFE AS VARCHAR(10)) IN ('3.10', '4.00'))"
// Tests the kind being sent now, while NOTA_NFE prefers the kind stored in the coupon and falls
// back to this one. The header and its address fields follow this macro; the item query follows
// the other.
#define NFE "CAST(:PTIPO_ENVIO AS VARCHAR(10)) = 'NFE'"
// The coupon's own kind of note decides the IPI group and the layout of its items.
#define NOTA_NFE "NVL(C.TIPO_NOTA, CAST(:PTIPO_ENVIO AS VARCHAR(10))) = 'NFE'"
// A technical note in force today for the coupon's company, model and environment.
#define VIGENTE_NT(nota, versao) "KOVRA_PDV.DATAVIGENCIANOTATECNICA('" nota "', CAST(:EMPRESA AS NUMERIC), NVL(CAST(:MODELO_DOC AS VARCHAR(10)), '65'), " versao ", CAST(:AMBIENTE AS VARCHAR(10))) <= TRUNC(SYSDATE)"
// Fixes the note and leaves the layout version to each use. If the function gives a null date the
// comparison is null, so a CASE built on it takes its ELSE, or yields null without one.
#define VIGENTE(versao) VIGENTE_NT("2020.006", versao)
// A missing CPF and one of eleven zeros count alike. The column also holds CNPJs, which is why the
// header query tells the two apart by length.
#define ANONIMO "NVL(C.CPF, '00000000000') = '00000000000'"
// The recipient's address comes from the rural property when the coupon has one.
#define DESTINO(campo) "CASE WHEN " ANONIMO " THEN NULL WHEN PR.SEQUENCIAL_PROPRIEDADE IS NOT NULL THEN PR." campo " ELSE CL." campo " END"
// The registration typed on the coupon wins over the one in the customer's record; both pass
// through the same digit filter.
#define IE_DEST "KOVRA.SO_NUMERO(NVL(C.INSCRICAO_ESTADUAL, CL.INSCRICAO_ESTADUAL))"
// Exempt by the word itself or because no digits are left. The outer parentheses are needed: the
// macro is used after AND, and its OR would otherwise split the condition.
#define IE_ISENTA "(UPPER(TRIM(NVL(C.INSCRICAO_ESTADUAL, CL.INSCRICAO_ESTADUAL))) IN ('ISENTO', 'ISENTA') OR " IE_DEST " IS NULL)"

// Gives one row per coupon. Only the company is an inner join, so a coupon without customer, rural
// property, terminal or order category still gets a header. The recipient's document goes to one
// field at most: the property's CNPJ first, else the coupon's CPF column as CNPJ when it has 14
// characters or as CPF when shorter, and neither of these two for a customer whose UF is EX.
// ID_A03 joins the kind and the access key, and IncluiTX2Cupom cuts the key back out of it.
const char *const SQLCabecalho =
    "SELECT CONCAT(CAST(:PTIPO_ENVIO AS VARCHAR(10)), C.CHAVE_ACESSO) AS \"ID_A03\","
    " CASE WHEN " NFE " THEN CAST(:PVERSAO_XML_NFE AS VARCHAR(10)) ELSE CAST(:PVERSAO_XML AS VARCHAR(10)) END AS \"VERSAO_A02\","
    " SUBSTR(TO_CHAR(E.CODIGO_MUNICIPIO), 1, 2) AS \"CUF_B02\","
    " NVL(C.SENHA_CHAVE_ACESSO, LPAD(TO_CHAR(C.ID_CUPOM), 8, '0')) AS \"CNF_B03\","
    // The nature whose items sum the largest value; a nature without a name keeps the sale's.
    " (SELECT SUBSTR(N.CFOP || ' - ' || NVL(NT.DESCRICAO, 'VENDA DE MERCADORIA AO CONSUMIDOR'), 1, 60)"
    "  FROM (SELECT I.CFOP, SUM(I.VALOR_TOTAL) TOTAL FROM KOVRA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = C.ID_CUPOM"
    "  GROUP BY I.CFOP) N LEFT JOIN KOVRA_PDV.NATUREZA_OPERACAO NT ON NT.CODIGO_NATUREZA_OPERACAO = N.CFOP"
    "  ORDER BY N.TOTAL DESC, N.CFOP LIMIT 1) AS \"NATOP_B04\","
    " CASE WHEN CAST(:PVERSAO_XML_NFE AS VARCHAR(10)) = '3.10' THEN KOVRA_PDV.RETORNA_FORMA_PGTO_NFCE(C.ID_CUPOM) END"
    " AS \"INDPAG_B05\","
    " CAST(:MODELO_DOC AS VARCHAR(10)) AS \"MOD_B06\","
    // The NF-e's own series and number once the point of sale has given them; until then those
    // of the coupon, which its access key was built with.
    " CASE WHEN " NFE " THEN NVL(TRIM(C.SERIE_NFE), TO_CHAR(C.SERIE)) ELSE TO_CHAR(C.SERIE) END AS \"SERIE_B07\","
    " CASE WHEN " NFE " THEN NVL(TRIM(C.NUMERO_DOCUMENTO), TO_CHAR(C.NUMERO_CUPOM)) ELSE TO_CHAR(C.NUMERO_CUPOM) END"
    " AS \"NNF_B08\","
    " CASE WHEN " NOVO_LAYOUT " THEN KOVRA_PDV.FORMAT_DATE_NFCE(C.DATA_EMISSAO) END AS \"DHEMI_B09\","
    " CASE WHEN NOT " NOVO_LAYOUT " THEN TO_CHAR(C.DATA_EMISSAO, 'YYYY-MM-DD\"T\"HH24:MI:SS') END AS \"DEMI_B09\","
    " '1' AS \"TPNF_B11\", CASE WHEN " NOVO_LAYOUT " THEN '1' END AS \"IDDEST_B11A\","
    " TO_CHAR(E.CODIGO_MUNICIPIO) AS \"CMUNFG_B12\","
    " CASE WHEN " NFE " THEN '1' ELSE '4' END AS \"TPIMP_B21\","
    " TO_CHAR(NVL(C.TIPO_EMISSAO_NFCE, 1)) AS \"TPEMIS_B22\", SUBSTR(C.CHAVE_ACESSO, 44, 1) AS \"CDV_B23\","
    SQL_CONTINGENCIA_CUPOM_TX2
    " TO_CHAR(NVL(P.IDENTIFICACAO_AMBIENTE_NFCE, 2)) AS \"TPAMB_B24\", '1' AS \"FINNFE_B25\","
    " CASE WHEN " NOVO_LAYOUT " THEN '1' END AS \"INDFINAL_B25A\", CASE WHEN " NOVO_LAYOUT " THEN '1' END AS \"INDPRES_B25B\","
    " CASE WHEN " VIGENTE("1.10") " THEN TO_CHAR(NVL(CAT.UTILIZA_INTERMEDIADOR, 0)) END AS \"indIntermed_b25c\","
    " '0' AS \"PROCEMI_B26\", '0' AS \"VERPROC_B27\","
    " LPAD(KOVRA.SO_NUMERO(E.CGC), 14, '0') AS \"CNPJ_C02\", E.RAZAO_SOCIAL AS \"XNOME_C03\", E.NOME_FANTASIA AS \"XFANT_C04\","
    " TRIM(E.LOGRADOURO) AS \"XLGR_C06\", NVL(TRIM(E.NUMERO_ENDERECO), 'SN') AS \"NRO_C07\", E.BAIRRO AS \"XBAIRRO_C09\","
    " TO_CHAR(E.CODIGO_MUNICIPIO) AS \"CMUN_C10\", E.CIDADE AS \"XMUN_C11\", E.UF AS \"UF_C12\","
    " REPLACE(E.CEP, '-', '') AS \"CEP_C13\", '1058' AS \"CPAIS_C14\", 'BRASIL' AS \"XPAIS_C15\","
    " KOVRA_PDV.FONE_NFCE(E.FONE) AS \"FONE_C16\", NVL(KOVRA.SO_NUMERO(E.INSCRICAO_ESTADUAL), ' ') AS \"IE_C17\","
    " TO_CHAR(NVL(E.CRT, 3)) AS \"CRT_C21\","
    " CASE WHEN KOVRA.SO_NUMERO(PR.CNPJ) IS NOT NULL THEN KOVRA.SO_NUMERO(PR.CNPJ)"
    "  WHEN NOT " ANONIMO " AND LENGTH(TRIM(C.CPF)) = 14 AND NVL(CL.UF, ' ') <> 'EX' THEN TRIM(C.CPF) END AS \"CNPJ_E02\","
    " CASE WHEN KOVRA.SO_NUMERO(PR.CNPJ) IS NULL AND NOT " ANONIMO " AND LENGTH(TRIM(C.CPF)) < 14"
    "  AND NVL(CL.UF, ' ') <> 'EX' THEN TRIM(C.CPF) END AS \"CPF_E03\","
    " CASE WHEN " ANONIMO " THEN NULL WHEN NVL(P.IDENTIFICACAO_AMBIENTE_NFCE, 2) = 2"
    "  THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE NVL(CL.RAZAO_SOCIAL, C.NOME_CONSUMIDOR) END"
    " AS \"XNOME_E04\","
    " TRIM(" DESTINO("ENDERECO") ") AS \"XLGR_E06\","
    " CASE WHEN NOT " ANONIMO " AND NVL(PR.SEQUENCIAL_PROPRIEDADE, CL.CODIGO_CLIENTE) IS NOT NULL"
    "  THEN NVL(TRIM(" DESTINO("NUMERO_ENDERECO") "), 'S/N') END AS \"NRO_E07\","
    " " DESTINO("BAIRRO") " AS \"XBAIRRO_E09\", TO_CHAR(" DESTINO("CODIGO_MUNICIPIO") ") AS \"CMUN_E10\","
    " INITCAP(" DESTINO("CIDADE") ") AS \"XMUN_E11\", " DESTINO("UF") " AS \"UF_E12\","
    " REPLACE(" DESTINO("CEP") ", '-', '') AS \"CEP_E13\","
    " CASE WHEN NOT " ANONIMO " AND NVL(PR.SEQUENCIAL_PROPRIEDADE, CL.CODIGO_CLIENTE) IS NOT NULL THEN '1058' END"
    " AS \"CPAIS_E14\","
    " CASE WHEN NOT " ANONIMO " AND NVL(PR.SEQUENCIAL_PROPRIEDADE, CL.CODIGO_CLIENTE) IS NOT NULL THEN 'BRASIL' END"
    " AS \"XPAIS_E15\","
    " KOVRA_PDV.FONE_NFCE(" DESTINO("FONE") ") AS \"FONE_E16\","
    " CASE WHEN NOT " NFE " OR " ANONIMO " THEN NULL"
    "  WHEN " NOVO_LAYOUT " AND " IE_ISENTA " THEN NULL ELSE " IE_DEST " END AS \"IE_E17\","
    // A lone indicator would make a recipient group without a recipient: none for an anonymous coupon.
    " CASE WHEN " ANONIMO " THEN NULL"
    "  WHEN NOT " NFE " THEN CASE WHEN CAST(:PVERSAO_XML AS VARCHAR(10)) <> '3.00' THEN '9' END"
    "  WHEN NOT " NOVO_LAYOUT " THEN NULL"
    "  WHEN CL.TIPO_PESSOA IN ('E', 'F') OR NVL(CL.NAO_CONTRIBUINTE_ICMS, 0) = 1 THEN '9'"
    "  WHEN " IE_ISENTA " THEN '2' ELSE '1' END AS \"INDIEDEST_E16A\","
    " CASE WHEN NOT " ANONIMO " THEN TRIM(CL.SUFRAMA) END AS \"ISUF_E18\","
    " C.OBSERVACAO AS \"INFCPL_Z03\","
    " CASE WHEN NOT " NFE " AND CAST(:PVERSAO_XML AS VARCHAR(10)) <> '3.10' THEN KOVRA_PDV.FORMAT_VALOR_NFCE("
    "  (SELECT SUM(I.VALOR_DESONERACAO_BENEFICIO) FROM KOVRA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = C.ID_CUPOM), 2) END"
    " AS \"VICMSDESON_W04A\","
    " CASE WHEN CAST(:PVERSAO_XML AS VARCHAR(10)) <> '3.10' THEN '0.00' END AS \"VFCP_W04H\","
    " KOVRA.SO_NUMERO(P.CNPJ_RESP_TECNICO) AS \"CNPJ_ZD02\", P.NOME_RESP_TECNICO AS \"XCONTATO_ZD04\","
    " P.EMAIL_RESP_TECNICO AS \"EMAIL_ZD05\", KOVRA.SO_NUMERO(P.FONE_RESP_TECNICO) AS \"FONE_ZD06\", 1 AS ORDEM"
    " FROM KOVRA_PDV.CUPOM C JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    " LEFT JOIN KOVRA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    " LEFT JOIN KOVRA_PDV.PDV PV ON PV.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV"
    " LEFT JOIN KOVRA_PDV.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
    " LEFT JOIN KOVRA_PDV.CLIENTE CL ON CL.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
    " LEFT JOIN KOVRA_PDV.PROPRIEDADE_RURAL PR ON PR.SEQUENCIAL_PROPRIEDADE = C.SEQUENCIAL_PROPRIEDADE"
    " WHERE C.ID_CUPOM = :P_ID_CUPOM";

// Codes whose own ICMS base, rate and value are written. In the three-digit codes the first digit
// is the origin and the rest the CST, so 020, 120 and 220 are the same taxation; 900 is a Simples
// code. SQLItens filters by this list and SQLTotais sums by it, so a code added here reaches both
// the items and the totals.
#define TRIBUTADA "('000', '010', '020', '051', '070', '090', '100', '110', '120', '151', '170', '190', '200', '210', '220', '251', '270', '290', '900')"
#define SUBSTITUICAO "('010', '030', '070', '090', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900')"
// Formats with two decimals. The argument is SQL text joined by literal concatenation, so it may
// hold other macros. In the totals the SUM stands inside the call: raw values are added first and
// only the result is formatted.
#define V(x) "KOVRA_PDV.FORMAT_VALOR_NFCE(" x ", 2)"
// Yields null for layout 3.10, so that the fields using it carry a zero only in the other layouts.
#define SEM_310 "CASE WHEN CAST(:PVERSAO_XML_NFE AS VARCHAR(10)) <> '3.10' THEN '0.00' END"

const char *const SQLTotais =
    "SELECT CASE WHEN NVL(SUM(I.ICMS_BASE), 0) = 0 OR (MAX(NVL(E.CRT, 3)) = 1 AND CAST(:PEXISTECST900 AS NUMERIC) = 0)"
    "  THEN '0.00' ELSE " V("SUM(CASE WHEN I.ICMS_CST IN " TRIBUTADA " THEN I.ICMS_BASE END)") " END AS \"VBC_W03\","
    " " V("SUM(CASE WHEN I.ICMS_CST IN " TRIBUTADA " THEN I.ICMS_VALOR END)") " AS \"VICMS_W04\","
    " " V("SUM(CASE WHEN I.ICMS_CST IN " SUBSTITUICAO " THEN I.ICMS_ST_BASE END)") " AS \"VBCST_W05\","
    " " V("SUM(I.ICMS_ST_VALOR)") " AS \"VST_W06\","
    " " SEM_310 " AS \"VFCPST_W06A\", " SEM_310 " AS \"VFCPSTRET_W06B\","
    " " V("SUM(I.VALOR_TOTAL)") " AS \"VPROD_W07\","
    // The coupon has no imported items: no import tax beside the IPI.
    " '0.00' AS \"VII_W11\", " V("SUM(I.IPI_VALOR)") " AS \"VIPI_W12\", " SEM_310 " AS \"VIPIDEVOL_W12A\","
    " " V("SUM(I.PIS_VALOR)") " AS \"VPIS_W13\", " V("SUM(I.COFINS_VALOR)") " AS \"VCOFINS_W14\","
    " " V("SUM(NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0))") " AS \"VOUTRO_W15\","
    " " V("SUM(NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0))") " AS \"VDESC_W10\","
    " " V("SUM(I.VALOR_TOTAL) - SUM(NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0))"
          " + SUM(NVL(I.ICMS_ST_VALOR, 0)) + SUM(NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0))"
          " + SUM(NVL(I.IPI_VALOR, 0))") " AS \"VNF_W16\","
    " " V("SUM(CASE WHEN I.VALOR_APROXIMADO_TRIBUTOS > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS ELSE I.VALOR_TOTAL_TRIBUTOS END)")
    " AS \"vTotTrib_W16a\","
    " " V("SUM(I.VALOR_DESONERACAO_BENEFICIO)") " AS \"vICMSDeson_W04a\", " SEM_310 " AS \"VFCP_W04H\","
    " '0.00' AS \"VFRETE_W08\", '0.00' AS \"VSEG_W09\", '9' AS \"MODFRETE_X02\", I.ID_CUPOM AS ORDEM"
    " FROM KOVRA_PDV.CUPOM_ITEM I JOIN KOVRA_PDV.CUPOM C ON C.ID_CUPOM = I.ID_CUPOM"
    " JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    " WHERE I.ID_CUPOM = :P_ID_CUPOM GROUP BY I.ID_CUPOM, E.CRT";

// Layout 4.x columns only; the 3.x variant leaves them out.
#define L4(x) "CASE WHEN NOT X.V3 THEN " x " END"
// Recognises an origin digit followed by a two-digit CST: 060 is origin 0 with CST 60. The Simples
// codes share the column but never match: 101, 102, 201 and 202 end in 01 or 02, which are not in
// the list, and 500 and 900 start with a digit outside 0 to 2. An item therefore fills CST_N12 or
// CSOSN_N12A, not both.
#define REGULAR "(LENGTH(I.ICMS_CST) = 3 AND SUBSTR(I.ICMS_CST, 1, 1) IN ('0', '1', '2') AND SUBSTR(I.ICMS_CST, 2, 2) IN ('00', '10', '20', '30', '40', '41', '50', '51', '60', '70', '90'))"
// These codes have no origin digit, so they are written whole in CSOSN_N12A, and the origin comes
// from ICMS_ORIGEM.
#define SIMPLES "('101', '102', '201', '202', '500', '900')"
// The argument is a column prefix, PIS or COFINS, so both taxes share one rule. Base and
// percentage rate go out for 01, 02 and codes outside the known list, such as 49 or 99. Code 03 is
// left out because it is taxed by quantity, and a null code matches nothing.
#define PIS_BASE(c) "(I." c "_CST IN ('01', '02') OR I." c "_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09'))"
// Same rule as PIS_BASE with 03 added: an item taxed by quantity has a tax value but no percentage
// base. With code 03 the value goes out beside the quantity fields, with 99 beside base and rate,
// and with 06 not at all.
#define PIS_VALOR(c) "(I." c "_CST IN ('01', '02', '03') OR I." c "_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09'))"

// The derived table X has a single row for the coupon, and the cross join puts its flags beside
// each item: the kind of note, layout 3.x or not, test environment or not, and the lowest
// SEQUENCIA. An environment not configured counts as 2, the test one. Items are numbered by
// position and not by SEQUENCIA, so sequences 1, 2 and 5 become 1, 2 and 3. The test notice
// replaces the description of the first item only, and only when PAVISO_HOMOLOGACAO is 1. IPI
// fields appear only when X.NFE holds.
const char *const SQLItens =
    "SELECT ROW_NUMBER() OVER (ORDER BY I.SEQUENCIA) AS \"NITEM_H02\","
    " CASE WHEN X.V3 THEN ' ' ELSE I.CODIGO_BARRA END AS \"CEAN_I03\","
    " I.CODIGO_PRODUTO AS \"CPROD_I02\","
    " CASE WHEN X.HOMOLOGACAO AND CAST(:PAVISO_HOMOLOGACAO AS VARCHAR(1)) = '1' AND I.SEQUENCIA = X.PRIMEIRO"
    "  THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE I.DESCRICAO END AS \"XPROD_I04\","
    " CASE WHEN I.NCM = '99' THEN I.NCM ELSE LPAD(REPLACE(I.NCM, '.', ''), 8, '0') END AS \"NCM_I05\","
    " LPAD(REPLACE(I.CEST, '.', ''), 7, '0') AS \"CEST_I05c\","
    " " L4("I.CODIGO_BENEFICIO_ICMS") " AS \"cBenef_I05f\","
    " I.CFOP AS \"CFOP_I08\", I.UNIDADE AS \"UCOM_I09\","
    " KOVRA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) AS \"QCOM_I10\","
    " KOVRA_PDV.FORMAT_VALOR_NFCE(I.VALOR_UNITARIO, 4) AS \"VUNCOM_I10A\","
    " " V("I.VALOR_TOTAL") " AS \"VPROD_I11\", " L4("I.CODIGO_BARRA") " AS \"cEANTrib_I12\","
    " I.UNIDADE AS \"UTRIB_I13\", KOVRA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) AS \"QTRIB_I14\","
    " KOVRA_PDV.FORMAT_VALOR_NFCE(I.VALOR_UNITARIO, 4) AS \"VUNTRIB_I14A\","
    " CASE WHEN " REGULAR " OR I.ICMS_CST IN " SIMPLES " THEN CASE WHEN I.ICMS_ORIGEM = '9' THEN '0' ELSE I.ICMS_ORIGEM END END"
    " AS \"ORIG_N11\","
    " CASE WHEN " REGULAR " THEN SUBSTR(I.ICMS_CST, 2, 2) END AS \"CST_N12\","
    " CASE WHEN I.ICMS_CST IN " TRIBUTADA " THEN I.ICMS_ORIGEM END AS \"MODBC_N13\","
    " CASE WHEN I.ICMS_CST IN " TRIBUTADA " THEN " V("I.ICMS_BASE") " END AS \"VBC_N15\","
    " CASE WHEN I.ICMS_CST IN " TRIBUTADA " THEN " V("I.ICMS_ALIQUOTA") " END AS \"PICMS_N16\","
    " CASE WHEN I.ICMS_CST IN " TRIBUTADA " THEN " V("I.ICMS_VALOR") " END AS \"VICMS_N17\","
    " " L4("CASE WHEN I.VALOR_DESONERACAO_BENEFICIO > 0 AND I.ICMS_CST IN ('020', '030', '040', '041', '050', '070',"
           " '090', '120', '130', '140', '141', '150', '170', '190', '220', '230', '240', '241', '250', '270', '290')"
           " THEN " V("I.VALOR_DESONERACAO_BENEFICIO") " END") " AS \"vICMSDeson_N28a\","
    " " L4("CASE WHEN (SUBSTR(I.ICMS_CST, -2) IN ('30', '40', '41', '51') AND I.VALOR_DESONERACAO_BENEFICIO > 0)"
           " OR (I.CODIGO_BENEFICIO_ICMS IS NOT NULL AND I.VALOR_DESONERACAO_BENEFICIO > 0 AND I.ICMS_MODALIDADE IS NOT NULL)"
           " THEN I.ICMS_MODALIDADE END") " AS \"MOTDESICMS_N28\","
    " CASE WHEN I.ICMS_CST IN ('010', '030', '070', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900')"
    "  THEN I.ICMS_MODALIDADE END AS \"MODBCST_N18\","
    " CASE WHEN I.ICMS_CST IN ('010', '030', '070', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900')"
    "  THEN " V("I.ICMS_ST_BASE") " END AS \"VBCST_N21\","
    " CASE WHEN I.ICMS_CST IN ('010', '030', '070', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900')"
    "  THEN " V("I.ICMS_ALIQUOTA") " END AS \"PICMSST_N22\","
    " CASE WHEN I.ICMS_CST IN ('010', '030', '070', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900')"
    "  THEN " V("I.ICMS_ST_VALOR") " END AS \"VICMSST_N23\","
    " CASE WHEN I.ICMS_CST IN ('201', '202') THEN " V("I.ICMS_ST_MARGEM_LUCRO") " END AS \"PMVAST_N19\","
    " CASE WHEN I.ICMS_CST IN ('020', '051', '070', '090', '120', '151', '170', '190', '220', '251', '270', '290', '900')"
    "  AND NVL(I.ICMS_ALIQUOTA_REDUCAO, 0) <> 0 THEN " V("I.ICMS_ALIQUOTA_REDUCAO") " END AS \"PREDBC_N14\","
    " CASE WHEN I.ICMS_CST IN " SIMPLES " THEN I.ICMS_CST END AS \"CSOSN_N12A\","
    " CASE WHEN I.ICMS_CST IN ('101', '201', '900') AND NVL(I.ICMS_ALIQUOTA, 0) <> 0 THEN " V("I.ICMS_ALIQUOTA") " END"
    " AS \"PCREDSN_N29\","
    " CASE WHEN I.ICMS_CST IN ('101', '201', '900') AND NVL(I.ICMS_VALOR, 0) <> 0 THEN " V("I.ICMS_VALOR") " END"
    " AS \"VCREDICMSSN_N30\","
    " CASE WHEN X.NFE AND I.IPI_CST IS NOT NULL THEN '999' END AS \"CENQ_O06\","
    " CASE WHEN X.NFE THEN SUBSTR(I.IPI_CST, -2) END AS \"CST_O09\","
    " CASE WHEN X.NFE AND I.IPI_CST IS NOT NULL THEN " V("I.IPI_BASE") " END AS \"vBC_O10\","
    " CASE WHEN X.NFE AND I.IPI_CST IS NOT NULL THEN " V("I.IPI_ALIQUOTA") " END AS \"pIPI_O13\","
    " CASE WHEN X.NFE AND I.IPI_CST IS NOT NULL THEN " V("I.IPI_VALOR") " END AS \"vIPI_O14\","
    " I.PIS_CST AS \"CST_Q06\","
    " CASE WHEN " PIS_BASE("PIS") " THEN " V("I.PIS_BASE") " END AS \"VBC_Q07\","
    " CASE WHEN " PIS_BASE("PIS") " THEN " V("I.PIS_ALIQUOTA") " END AS \"PPIS_Q08\","
    " CASE WHEN " PIS_VALOR("PIS") " THEN " V("I.PIS_VALOR") " END AS \"VPIS_Q09\","
    " CASE WHEN I.PIS_CST = '03' THEN KOVRA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) END AS \"QBCPROD_Q10\","
    " CASE WHEN I.PIS_CST = '03' THEN " V("I.PIS_VALOR") " END AS \"VALIQPROD_Q11\","
    " I.COFINS_CST AS \"CST_S06\","
    " CASE WHEN " PIS_BASE("COFINS") " THEN " V("I.COFINS_BASE") " END AS \"VBC_S07\","
    " CASE WHEN " PIS_BASE("COFINS") " THEN " V("I.COFINS_ALIQUOTA") " END AS \"PCOFINS_S08\","
    " CASE WHEN " PIS_VALOR("COFINS") " THEN " V("I.COFINS_VALOR") " END AS \"VCOFINS_S11\","
    " CASE WHEN I.COFINS_CST = '03' THEN KOVRA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) END AS \"QBCPROD_S09\","
    " CASE WHEN I.COFINS_CST = '03' THEN " V("I.COFINS_VALOR") " END AS \"VALIQPROD_S10\","
    " CASE WHEN NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0) <> 0"
    "  THEN " V("NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0)") " END AS \"VDESC_I17\","
    " CASE WHEN NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0) <> 0"
    "  THEN " V("NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0)") " END AS \"VOUTRO_I17A\","
    " '1' AS \"INDTOT_I17B\","
    " " V("CASE WHEN I.VALOR_APROXIMADO_TRIBUTOS > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS ELSE I.VALOR_TOTAL_TRIBUTOS END")
    " AS \"vTotTrib_M02\", I.SEQUENCIA AS ORDEM"
    " FROM KOVRA_PDV.CUPOM_ITEM I CROSS JOIN (SELECT " NOTA_NFE " AS NFE,"
    "  CASE WHEN " NOTA_NFE " THEN CAST(:PVERSAO_XML_NFE AS VARCHAR(10)) ELSE CAST(:PVERSAO_XML AS VARCHAR(10)) END LIKE '3%' AS V3,"
    "  NVL((SELECT P.IDENTIFICACAO_AMBIENTE_NFCE FROM KOVRA_PDV.PARAMETROS P WHERE P.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)), 2) = 2"
    "  AS HOMOLOGACAO,"
    "  (SELECT MIN(M.SEQUENCIA) FROM KOVRA_PDV.CUPOM_ITEM M WHERE M.ID_CUPOM = :P_ID_CUPOM) AS PRIMEIRO"
    "  FROM KOVRA_PDV.CUPOM C WHERE C.ID_CUPOM = :P_ID_CUPOM) X"
    " WHERE I.ID_CUPOM = :P_ID_CUPOM ORDER BY I.SEQUENCIA";

// Card receipts the terminal sold and did not cancel, then the manual ones. The card
// brand is the first pattern of the brand table the operator's description (else the
// administrator's) matches.
#define LAYOUT3 "CAST(:PVERSAO_XML AS VARCHAR(10)) LIKE '3%'"
// A receipt from the terminal counts as a card whatever its payment form says; a manual one needs
// payment type 3. It needs the aliases R and F, and the parentheses keep its OR together inside
// longer conditions.
#define CARTAO "(R.ORIGEM = 'T' OR F.TIPO_PAGAMENTO = 3)"
// Asked in the WHERE only for receipts of origin T. Manual ones, and those with a null origin,
// enter without this approval.
#define TEF_APROVADO "KOVRA_PDV.TEF_APROVADO(R.ID_CUPOM_RECEBIMENTO) = 1"
// The card operator's entity: the receipt's operator, else the network's operator named like the
// receipt's administrator, else the network's highest operator id taken as the entity.
#define ENTIDADE_OPERADORA \
  "COALESCE("                                                                                               \
  "   (SELECT O.ID_ENTIDADE FROM KOVRA_PDV.CARTAO_OPERADORA O WHERE O.ID_CARTAO_OPERADORA = R.ID_CARTAO_OPERADORA)," \
  "   (SELECT MAX(O.ID_ENTIDADE) FROM KOVRA_PDV.CARTAO_OPERADORA O WHERE O.ID_REDE_CARTAO = R.ID_REDE_CARTAO"     \
  "     AND UPPER(O.DESCRICAO) LIKE '%' || UPPER(R.ADMINISTRADORA_CARTAO) || '%'),"                              \
  "   (SELECT MAX(O.ID_CARTAO_OPERADORA) FROM KOVRA_PDV.CARTAO_OPERADORA O WHERE O.ID_REDE_CARTAO = R.ID_REDE_CARTAO))"
// The payer's and receiver's fields: asked by the manager, for card payments once the note is in force.
#define PAGADOR "CAST(:PPAGADOR_RECEBEDOR AS VARCHAR(1)) = '1' AND " CARTAO " AND " VIGENTE_NT("2023.004", "1.11")
// Needs the join alias EP. More than 11 digits marks a CNPJ rather than a CPF, and the padding to
// 14 gives back lost leading zeros: 13 digits get one zero in front.
#define CNPJ_OPERADORA "KOVRA.SO_NUMERO(EP.CPF_CNPJ)"
const char *const SQLPagamentos =
    "SELECT F.CODIGO_FORMA_PGTO_SEFAZ AS \"tPag_YA02\","
    " CASE WHEN F.CODIGO_FORMA_PGTO_SEFAZ = '99' AND " VIGENTE("1.20") " THEN NVL(C.DESC_MEIO_PAGAMENTO_SEFAZ, F.DESCRICAO) END AS \"xPag_YA02a\","
    " " V("R.VALOR + CASE WHEN NOT " LAYOUT3 " AND F.CODIGO_FORMA_PGTO_SEFAZ = '01' THEN NVL(C.VALOR_TROCO, 0) ELSE 0 END")
    " AS \"vPag_YA03\","
    " CASE WHEN R.ORIGEM = 'T' THEN '1' WHEN F.CODIGO_FORMA_PGTO_SEFAZ IN ('03', '04') THEN '2' END AS \"tpIntegra_YA04a\","
    " CASE WHEN " CARTAO " AND " VIGENTE("1.10") " THEN"
    "  CASE WHEN CAST(:PINTERMEDIADOR AS VARCHAR(1)) = '1' THEN CAST(:PCNPJ_INTERMEDIADOR AS VARCHAR(14))"
    "  ELSE KOVRA.SO_NUMERO((SELECT EN.CPF_CNPJ FROM KOVRA_VEN.ENTIDADE EN WHERE EN.ID_ENTIDADE = " ENTIDADE_OPERADORA "))"
    "  END END AS \"CNPJ_YA05\","
    " CASE WHEN " CARTAO " THEN"
    "  NVL((SELECT B.CODIGO FROM KOVRA_PDV.BANDEIRA_CARTAO B WHERE B.ORDEM = (SELECT MIN(M.ORDEM)"
    "   FROM KOVRA_PDV.BANDEIRA_CARTAO M"
    "   WHERE UPPER(NVL(R.OPERADORA_DESCRICAO, NVL(R.ADMINISTRADORA_CARTAO, ' '))) LIKE M.PADRAO)), '99') END"
    " AS \"tBand_YA06\","
    " CASE WHEN " CARTAO " THEN R.PROTOCOLO_AUTORIZACAO END AS \"cAut_YA07\","
    " CASE WHEN NOT " LAYOUT3 " AND F.CODIGO_FORMA_PGTO_SEFAZ = '01' THEN " V("C.VALOR_TROCO") " END AS \"vTroco_YA09\","
    " CASE WHEN " PAGADOR " AND LENGTH(" CNPJ_OPERADORA ") > 11 THEN LPAD(" CNPJ_OPERADORA ", 14, '0') END"
    " AS \"CNPJPag_YA03c\","
    " CASE WHEN " PAGADOR " AND LENGTH(" CNPJ_OPERADORA ") > 11 THEN EP.UF END AS \"UFPag_YA03d\","
    " CASE WHEN " PAGADOR " AND NVL(E.TIPO_PESSOA, 'J') <> 'F' THEN LPAD(KOVRA.SO_NUMERO(E.CGC), 14, '0') END"
    " AS \"CNPJReceb_YA07a\","
    " CASE WHEN R.ORIGEM = 'T' THEN 0 ELSE 1 END AS ORDEM"
    " FROM KOVRA_PDV.CUPOM_RECEBIMENTO R JOIN KOVRA_PDV.CUPOM C ON C.ID_CUPOM = R.ID_CUPOM"
    " JOIN KOVRA_PDV.FORMA_PAGAMENTO F ON F.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO"
    " JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    " LEFT JOIN KOVRA_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = " ENTIDADE_OPERADORA
    " WHERE R.ID_CUPOM = :P_ID_CUPOM AND ((R.ORIGEM = 'T' AND " TEF_APROVADO ") OR NVL(R.ORIGEM, 'M') = 'M')"
    " ORDER BY ORDEM, R.ID_CUPOM_RECEBIMENTO";

// A coupon query on the point of sale's connection with the parameters it names.
void AbreTX2(TQuery &q, TDatabase *db, const QString &sql, const QMap<QString, QVariant> &valores) {
  q.SetDatabase(db);
  q.SQL()->SetText(sql);
  for (auto it = valores.begin(); it != valores.end(); ++it) {
    // Lets one map serve all the queries: SQLTotais, for instance, names no MODELO_DOC and simply
    // passes it by. The reverse is not checked, so a parameter the statement names but the map
    // lacks stays unset.
    if (!q.Params().FindParam(it.key())) continue;
    TParam *p = q.ParamByName(it.key());
    if (it.value().typeId() == QMetaType::QString)
      p->SetAsString(it.value().toString());
    else
      p->SetAsFloat(it.value().toDouble());
  }
  q.Open();
}

// The payment groups (YA) and the intermediary's (YB).
void IncluiPagamentosTX2Cupom(QStringList &tx2, const TCupomTX2 &c, const QMap<QString, QVariant> &valores) {
  // These three come from the caller's map, where an absent key would silently give zero or an
  // empty text.
  const double empresa = valores.value("EMPRESA").toDouble();
  const QString modelo = valores.value("MODELO_DOC").toString(), ambiente = valores.value("AMBIENTE").toString();
  // The intermediary flag of the header.
  QString intermediador = "0";
  // Minus one means the header carried no such line, and then there is nothing to remove below.
  int linhaIntermediador = -1;
  // The header must already be in tx2 when this runs, since the flag is read back from the written
  // text and not from the database. A line "indIntermed_b25c=1" sets it; any other value leaves it
  // at 0.
  for (int i = 0; i < tx2.size(); ++i)
    if (tx2.at(i).startsWith("indIntermed_b25c=", Qt::CaseInsensitive)) {
      linhaIntermediador = i;
      if (tx2.at(i).section('=', 1).trimmed() == "1") intermediador = "1";
    }
  TQuery categoria;
  // Runs on ConexaoCategoria, while the payments below use Conexao. The inner join gives no row
  // for a coupon without an order category.
  AbreTX2(categoria, c.ConexaoCategoria,
          "SELECT CAT.CNPJ_INTERMEDIADOR, CAT.IDENTIFICACAO_PERFIL FROM KOVRA_PDV.CUPOM C"
          " JOIN KOVRA_PDV.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
          " WHERE C.ID_CUPOM = :P_ID_CUPOM",
          {{"P_ID_CUPOM", c.IdCupom}});
  // Without a category both texts stay empty, and an empty CNPJ later keeps the YB group out.
  const QString cnpjIntermediador = categoria.IsEmpty() ? QString() : categoria.Fields(0)->AsString().trimmed();
  const QString perfil = categoria.IsEmpty() ? QString() : categoria.Fields(1)->AsString().trimmed();
  TQuery nota;
  AbreTX2(nota, c.ConexaoCategoria,
          "SELECT kovra_pdv.datavigencianotatecnica('2020.006', CAST(:EMPRESA AS NUMERIC),"
          " CAST(:MODELO_DOC AS VARCHAR(2)), 1, CAST(:AMBIENTE AS VARCHAR(1))) AS DATA_VIGENCIA FROM DUAL",
          {{"EMPRESA", empresa}, {"MODELO_DOC", modelo}, {"AMBIENTE", ambiente}});
  // A null date becomes an invalid QDateTime, which fails the validity test both in the check that
  // follows and in the refusal of payment codes.
  const QDateTime vigencia = nota.Fields(0)->IsNull() ? QDateTime() : nota.Fields(0)->AsDateTime();
  const QDateTime corte(QDate(2021, 1, 1), QTime(0, 0));
  const QDateTime servidor = DateTimeToQDateTime(RetornaDataHoraServidor());
  // The note applies only if its date is valid, lies strictly after corte and has been reached by
  // the server's clock. Otherwise the flag line already written to the header is taken out again.
  if (!(vigencia.isValid() && vigencia > corte && servidor >= vigencia)) {
    // The index found by the scan still holds, because nothing has been added to or removed from
    // tx2 since.
    if (linhaIntermediador >= 0) tx2.removeAt(linhaIntermediador);
    // Resetting the flag as well keeps the rest consistent with the header: the card payments go
    // back to the operator's CNPJ and no YB group is written.
    intermediador = "0";
  }
  // The caller's map is const, so the three parameters that only SQLPagamentos names are added to
  // a copy.
  QMap<QString, QVariant> comIntermediador = valores;
  comIntermediador.insert("PINTERMEDIADOR", intermediador);
  comIntermediador.insert("PCNPJ_INTERMEDIADOR", cnpjIntermediador);
  comIntermediador.insert("PPAGADOR_RECEBEDOR", QString(c.PagadorRecebedor ? "1" : "0"));
  TQuery pagamentos;
  AbreTX2(pagamentos, c.Conexao, SQLPagamentos, comIntermediador);
  // Looks at the row the query opened on, the first in its order. Codes 16 to 19 are refused while
  // a valid date still lies ahead; with no date at all they pass. The comparison here uses
  // CurrentDateTime, not the server time read above.
  if (!pagamentos.IsEmpty() && QStringList{"16", "17", "18", "19"}.contains(pagamentos.Fields(0)->AsString()) &&
      vigencia.isValid() && CurrentDateTime() < vigencia) {
    c.RecusaMeiosPagamento(vigencia);
    // Leaves by EAbort after the callback has been given the date. By now tx2 already holds the
    // header, totals and items, so a caller that catches the abort must not use the text.
    Abort();
  }
  // Each receipt gets a YA group of its own; a coupon without receipts writes none.
  for (pagamentos.First(); !pagamentos.Eof(); pagamentos.Next()) {
    tx2 << "INCLUIRPARTE=YA";
    c.Campos(tx2, &pagamentos);
    tx2 << "SALVARPARTE=YA";
  }
  // Both are needed: the flag alone, with no CNPJ in the category, writes no YB group. The profile
  // is optional inside it.
  if (intermediador == "1" && !cnpjIntermediador.isEmpty()) {
    tx2 << "INCLUIRPARTE=YB" << "CNPJ_YB02=" + cnpjIntermediador;
    if (!perfil.isEmpty()) tx2 << "idCadIntTran_YB03=" + perfil;
    tx2 << "SALVARPARTE=YB";
  }
}
}  // namespace

// The statements come back with their parameters still named; whoever runs them has to bind them
// the way AbreTX2 does.
QStringList ConsultasTX2Cupom() { return {SQLCabecalho, SQLTotais, SQLItens, SQLPagamentos}; }

// Appends to tx2 without clearing it, in a fixed order: opening line, header, totals, items,
// payments, printer and e-mail, closing line. The payments depend on the header being there first.
// An exception or abort on the way leaves the text half written, so it is usable only when the
// function returns. The result is the coupon's access key.
QString IncluiTX2Cupom(QStringList &tx2, const TCupomTX2 &c) {
  // Only the first character counts, and a blank setting means P: "Producao" and an empty text
  // both give P.
  const QString ambiente = c.Ambiente.trimmed().left(1).isEmpty() ? QString("P") : c.Ambiente.trimmed().left(1);
  tx2 << "INCLUIR";
  // The coupon's company and model.
  TQuery cupom;
  // The model is a left join, so a coupon without one is still found and a missing row can only
  // mean that the coupon does not exist. This query stays open for the e-mail and the change
  // further down.
  AbreTX2(cupom, c.Conexao,
          "SELECT C.CODIGO_EMPRESA, M.CODIGO MODELO, TRIM(C.EMAIL) EMAIL, C.VALOR_TROCO"
          " FROM KOVRA_PDV.CUPOM C LEFT JOIN KOVRA_PDV.MODELO_DOCUMENTO_EFD M"
          " ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD WHERE C.ID_CUPOM = :P_ID_CUPOM",
          {{"P_ID_CUPOM", c.IdCupom}});
  // Format f with no decimals prints the whole id; the default format of arg would turn 1234567
  // into 1.23457e+06.
  if (cupom.IsEmpty()) throw Exception(QString("Cupom %1 não encontrado!").arg(c.IdCupom, 0, 'f', 0));
  const double empresa = cupom.FieldByName("CODIGO_EMPRESA")->AsFloat();
  // A model supplied by the caller wins, but only for an NF-e; then comes the coupon's own, and 65
  // when it has none.
  const QString modelo = c.NFe && !c.ModeloNFe.isEmpty()     ? c.ModeloNFe
                         : cupom.FieldByName("MODELO")->IsNull() ? QString("65")
                                                                : cupom.FieldByName("MODELO")->AsString();
  // The point of sale's layout versions and printing.
  const auto [versaoNFCe, versao] = VersoesLayoutCupom(c.Parametros, empresa);
  // The shared parameters of the header, totals, item and payment queries. PTIPO_ENVIO is NFCE for
  // whatever is not an NF-e, and PEXISTECST900 goes in as a double because the SQL compares it as
  // a number.
  const QMap<QString, QVariant> valores{{"P_ID_CUPOM", c.IdCupom},
                                        {"PTIPO_ENVIO", QString(c.NFe ? "NFE" : "NFCE")},
                                        {"PVERSAO_XML", versaoNFCe},
                                        {"PVERSAO_XML_NFE", versao},
                                        {"EMPRESA", empresa},
                                        {"MODELO_DOC", modelo},
                                        {"AMBIENTE", ambiente},
                                        {"PEXISTECST900", double(c.ExisteCST900)},
                                        {"PAVISO_HOMOLOGACAO", QString(c.AvisoHomologacaoItem ? "1" : "0")}};
  // Header, totals, items.
  TQuery cabecalho, totais, itens;
  AbreTX2(cabecalho, c.Conexao, SQLCabecalho, valores);
  AbreTX2(totais, c.Conexao, SQLTotais, valores);
  // The kind and access key as the database joined them; the kind is cut off at the return.
  const QString id = cabecalho.FieldByName("ID_A03")->AsString();
  c.Campos(tx2, &cabecalho);
  // Header and totals follow each other with no part markers between them, since both are fields
  // of the document itself. Items and payments repeat, so each has its own opening and closing
  // lines.
  c.Campos(tx2, &totais);
  AbreTX2(itens, c.Conexao, SQLItens, valores);
  for (itens.First(); !itens.Eof(); itens.Next()) {
    tx2 << "INCLUIRITEM";
    c.Campos(tx2, &itens);
    tx2 << "SALVARITEM";
  }
  // Payment groups: always for an NFC-e, for an NF-e from layout 4.00, never for a CF-e.
  if (c.NFCe || (c.NFe && versao == "4.00")) IncluiPagamentosTX2Cupom(tx2, c, valores);
  // Printer, e-mail, end; the change line of layout 3.10.
  const QString impressora = c.Parametros->FieldByName("NFCE_IMPRESSORA")->AsString().trimmed();
  // Parametros can be read here because VersoesLayoutCupom has opened it if it was closed. The
  // printer line needs all three: an NFC-e, print mode E and a printer name.
  if (c.NFCe && c.Parametros->FieldByName("FORMA_IMPRESSAO")->AsString() == "E" && !impressora.isEmpty())
    tx2 << "Impressora=" + impressora;
  const QString email = cupom.FieldByName("EMAIL")->AsString().trimmed();
  // Without an address none of the four e-mail lines is written. Any document that is not an NF-e
  // is called NFC-e in them.
  if (!email.isEmpty()) {
    const QString documento = c.NFe ? "NF-e" : "NFC-e";
    tx2 << "EmailDestinatario=" + email << "Assunto= Você recebeu uma " + documento + "!"
        << "Texto=Segue em anexo o XML e o PDF da " + documento << "AnexaPDF=1";
  }
  tx2 << "SALVAR";
  // This is the version read from VERSAO_XML, tested whatever kind is being sent, and the change
  // line comes after the closing one.
  if (versao == "3.10")
    tx2 << "VALORTROCO=" + FormatFloat("0.00", cupom.FieldByName("VALOR_TROCO")->AsFloat()).replace(',', '.');
  // Drops the prefix that PTIPO_ENVIO put before the key: three characters for NFE, four for NFCE.
  return id.mid(c.NFe ? 3 : 4);
}
