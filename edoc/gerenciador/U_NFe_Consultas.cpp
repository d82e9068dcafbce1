// The statements of TF_NFe's seven kinds. Every header query delivers the same columns and
// every item query the same item columns, so one writer serves all kinds: the issuer and the
// number formats are written once here, each kind supplies what it reads differently.
#include "SysUtils.h"
#include "U_NFe.h"

#include <map>

namespace {

// Number formats of the layout: money with two decimals, quantities and unit values with
// four, rates with two, weights with three after rounding to the company's places.
QString V2(const QString &x) { return "TO_CHAR(NVL(" + x + ", 0), 'FM99999999999990.00')"; }
// The 0 before the point keeps a leading zero and FM drops the padding, so 0.5 becomes '0.5000'
// and a null becomes '0.0000'. The point in the format is literal and does not follow the
// session's number settings, so the text is the same on every connection.
QString V4(const QString &x) { return "TO_CHAR(NVL(" + x + ", 0), 'FM9999999999990.0000')"; }
// Meant for percentages: 17.5 gives '17.50' and null gives '0.00'. The integer part holds five
// digits; Oracle prints # signs for a number that does not fit its format.
QString TX(const QString &x) { return "TO_CHAR(NVL(" + x + ", 0), 'FM99990.00')"; }
// Rounds first and formats afterwards, so the text shows three decimals whatever precision the
// company uses: with one place, 12.345 becomes 12.3 and prints '12.300'. It needs the alias PA in
// the statement; when the company has no parameter row, or no value there, three places apply. The
// CAST gives ROUND a whole number of places.
QString PESO(const QString &x) {
  return "TO_CHAR(ROUND(NVL(" + x + ", 0), CAST(NVL(PA.CASA_DECIMAL_PESO_NFE, 3) AS INTEGER)), 'FM9999999990.000')";
}
// Returns SQL text, not a value. Callers measure the length of the result and test it for NULL, so
// a document without content must be handled at the place of use, as Transporte does.
QString DIG(const QString &x) { return "KOVRA.SO_NUMERO(" + x + ")"; }
// Keeps the last ten characters: twelve characters start at position 3, eight start at 1. GREATEST
// is needed because SUBSTR counts a negative start from the end, so eight characters would
// otherwise start at -1 and keep only the last one. A null phone becomes a single blank.
QString FONE(const QString &x) {
  return "NVL(SUBSTR(" + DIG(x) + ", GREATEST(LENGTH(" + DIG(x) + ") - 9, 1)), ' ')";
}
// '12345-678' becomes '12345678'. Oracle treats an empty text as null, so a value made only of
// hyphens also ends as the single blank. The argument can be any SQL expression;
// DestinatarioEntidade passes a whole CASE.
QString CEP(const QString &x) { return "NVL(REPLACE(" + x + ", '-', ''), ' ')"; }
// Yields label, value and '. ', as 'Seq.: 7. ' for 7, or NULL when the value is null. Oracle's ||
// treats NULL as no text, so parts can be chained without testing each one. The label goes inside
// a quoted SQL literal, so an apostrophe in it would have to be doubled.
QString PARTE(const QString &rotulo, const QString &x) {
  return "DECODE(" + x + ", NULL, NULL, '" + rotulo + "' || " + x + " || '. ')";
}

// The issuer: the note's company with its postal code and city (both required) and the
// company's parameters; E, CE, CI and PA in the FROM of every kind.
const QString Emitente =
    "TRIM(PA.VERSAO_XML_NFE) versao, KOVRA.CODIGO_UF_IBGE(E.UF) cUF,"
    " CI.CODIGO_MUNICIPIO_IBGE cMunFG, NVL(PA.FORMATO_IMPRESSAO_DANFE, 1) tpImp, '1' tpEmis,"
    " NVL(PA.IDENTIFICACAO_AMBIENTE_NFE, 2) tpAmb, '3' procEmi, NVL(TRIM(PA.VERSAO_PROCESSO_EMISSAO_NFE), ' ') verProc,"
    " E.RAZAO_SOCIAL xNome, NVL(E.NOME_FANTASIA, ' ') xFant,"
    " NVL(KOVRA.COMPLETAR_IE(E.INSCRICAO_ESTADUAL, E.UF, E.TIPO_PESSOA), ' ') IE, ' ' IEST,"
    " NVL(E.INSCRICAO_MUNICIPAL, ' ') IM, DECODE(E.INSCRICAO_MUNICIPAL, NULL, ' ', NVL(E.CNAE, ' ')) CNAE,"
    " LPAD(KOVRA.SO_NUMERO(E.CGC), 14, '0') CNPJ, E.ENDERECO xLgr, NVL(E.NUMERO, 'SN') nro, ' ' xCpl,"
    " NVL(E.BAIRRO, ' ') xBairro, CI.CODIGO_MUNICIPIO_IBGE cMun, INITCAP(CI.DESCRICAO) xMun, E.UF UF, " +
    CEP("E.CEP") + " CEP, '1058' cPais, 'BRASIL' xPais, " + FONE("NVL(E.TELEFONE, E.FONE)") + " fone, ";
// Needs the note under the alias N before it and starts with a blank so that it can be appended
// directly. The inner joins mean that a company without a postal code row or city removes its
// notes from the header result. The parameters are joined with LEFT, so a missing row only makes
// the NVL defaults in Emitente apply, such as 2 for tpAmb.
const QString EmitenteFrom =
    " JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
    " JOIN KOVRA_FIN.CEP CE ON CE.CEP = E.CEP JOIN KOVRA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE"
    " LEFT JOIN KOVRA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = N.CODIGO_EMPRESA";

// The carrier's fields of a party chosen by a CASE on the three sources.
struct TTransporte {
  // Each field is an SQL expression, not a value. The callers fill them by position and all have
  // the same type, so swapping two of them still compiles and puts the text under the wrong
  // column.
  QString nome, ie, endereco, uf, municipio, documento;
};
// Turns the six expressions into the carrier columns shared by all header queries. Every field
// falls back to a blank, so a note without a carrier still yields a complete row.
QString Transporte(const TTransporte &t) {
  // The document column carries its own record tag. More than 11 digits give 'X04|' padded to 14,
  // so 13 digits get a leading zero; 1 to 11 digits give 'X05|' padded to 11; no digits give 'X05|
  // '. The order of the tests matters: the longer document must be caught first, since the second
  // test accepts any length. With a null document both tests fail and ELSE applies.
  return "NVL(" + t.nome + ", ' ') xNome_TRANS, NVL(" + t.ie + ", ' ') IE_TRANS, NVL(" + t.endereco +
         ", ' ') xEnder_TRANS, NVL(" + t.uf + ", ' ') UF_TRANS, NVL(" + t.municipio +
         ", ' ') xMun_TRANS, CASE WHEN LENGTH(" + DIG(t.documento) + ") > 11 THEN 'X04|' || LPAD(" + DIG(t.documento) +
         ", 14, '0') WHEN " + DIG(t.documento) + " IS NOT NULL THEN 'X05|' || LPAD(" + DIG(t.documento) +
         ", 11, '0') ELSE 'X05| ' END CPF_CNPJ_TRANS, ";
}

// The note's farm or livestock property as recipient: its registration, address, district and
// postal code in place of the party's (PR with its city PRCI in the FROM).
struct TPropriedade {
  QString existe;       // condition under which the property stands for the party
  QString inscricao;    // the registration and the person type it is completed with
  QString numero;       // the number written with the property's address
  // Like numero, this goes into the CASE with no NVL around it, so the expression must supply its
  // own fallback: Fazenda gives a literal and Pecuaria wraps the column in NVL.
  QString bairro;
};
// Stands for the customer only when the issuing company's branch of activity is 'AGRI', so it
// needs the alias E as well as PR. It reads INSCRICAO_ESTADUAL and completes it as person type
// 'J'; kind "F" pairs it with the table in KOVRA_AGR.
const TPropriedade Fazenda = {"E.RAMO_ATIVIDADE = 'AGRI' AND PR.ID_PROPRIEDADE_RURAL IS NOT NULL",
                              "KOVRA.COMPLETAR_IE(PR.INSCRICAO_ESTADUAL, PRCI.UF, 'J')", "'SN'", "'Sem bairro'"};
// The presence of the property is enough here, whatever the company's activity. It reads
// INSCRICAO_PRODUTOR and completes it as type 'P', so it belongs with the table in KOVRA_PEC that
// kind "A" joins. Pairing a constant with the other table would change which columns PR has to
// offer.
const TPropriedade Pecuaria = {"PR.ID_PROPRIEDADE_RURAL IS NOT NULL",
                               "KOVRA.COMPLETAR_IE(PR.INSCRICAO_PRODUTOR, PRCI.UF, 'P')", "'SN'", "NVL(PR.BAIRRO, ' ')"};
// The column is a parameter because the kinds name it differently on the note:
// ID_PROPRIEDADE_RURAL for "F" and ID_PROPRIEDADE for "A".
QString PropriedadeFrom(const QString &tabela, const QString &coluna) {
  // All three joins are LEFT, so a note without a property stays in the result with a null
  // PR.ID_PROPRIEDADE_RURAL, which is exactly what the condition in existe tests.
  return " LEFT JOIN " + tabela + " PR ON PR.ID_PROPRIEDADE_RURAL = N." + coluna +
         " LEFT JOIN KOVRA_FIN.CEP PRCE ON PRCE.CEP = PR.CEP LEFT JOIN KOVRA_FIN.CIDADE PRCI ON PRCI.ID_CIDADE = PRCE.CODIGO_CIDADE";
}

// A customer as recipient (kinds "F", "A", "DS"): C, CCE, CCI, PAI in the FROM, and PR, PRCI
// when a property may stand for it; a stand-alone note is always domestic.
QString DestinatarioCliente(const TPropriedade *propriedade = nullptr, bool nacional = false) {
  // Chooses between property and customer on the single condition existe, never column by column.
  // A property with a null address therefore gives a blank street and does not fall back to the
  // customer's, which keeps the two addresses from mixing. Without a property it returns the
  // customer's expression alone, so kind "DS", which joins no PR, never mentions that alias.
  auto ou = [&](const QString &daPropriedade, const QString &doCliente) {
    return propriedade ? "CASE WHEN " + propriedade->existe + " THEN " + daPropriedade + " ELSE " + doCliente + " END"
                       : doCliente;
  };
  // The three texts are copied out first because the arguments of ou are evaluated before it tests
  // the pointer; reading propriedade->inscricao in the call would dereference null for kind "DS".
  // When they are empty, ou ignores them.
  const QString inscricao = propriedade ? propriedade->inscricao : QString();
  const QString numero = propriedade ? propriedade->numero : QString();
  const QString bairro = propriedade ? propriedade->bairro : QString();
  // Person type 'J' gives tag '02' and a 14-digit document, 'E' tag '03' and a blank document, any
  // other type tag '03' and 11 digits. State 'EX' overrides the place with code 9999999,
  // 'Exterior' and 'EX'; this test stays on the customer's state even when a property stands for
  // the address. A country code of -1 counts as missing and becomes 1058. With nacional set, the
  // country is written as constants and PAI is not read.
  return "C.RAZAO_SOCIAL xNomedest, NVL(" + ou(inscricao, "KOVRA.COMPLETAR_IE(C.INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA)") +
         ", ' ') IEdest,"
         " NVL(SUBSTR(C.SUFRAMA, 1, 9), ' ') ISUF, DECODE(C.TIPO_PESSOA, 'J', '02', '03') TAG_E02_03,"
         " DECODE(C.TIPO_PESSOA, 'E', ' ', 'J', LPAD(KOVRA.SO_NUMERO(C.CGC), 14, '0'), LPAD(KOVRA.SO_NUMERO(C.CGC), 11, '0')) CNPJdest,"
         " NVL(" + ou("PR.ENDERECO", "C.ENDERECO") + ", ' ') xLgrdest, " + ou(numero, "NVL(C.NUMERO, 'SN')") +
         " nrodest, ' ' xCpldest, " + ou(bairro, "NVL(C.BAIRRO, ' ')") +
         " xBairrodest, DECODE(C.UF, 'EX', '9999999', NVL(TO_CHAR(" + ou("PRCI.CODIGO_MUNICIPIO_IBGE", "CCI.CODIGO_MUNICIPIO_IBGE") +
         "), ' ')) cMundest, DECODE(C.UF, 'EX', 'Exterior', " + ou("INITCAP(PRCI.DESCRICAO)", "NVL(INITCAP(CCI.DESCRICAO), INITCAP(C.CIDADE))") +
         ") xMundest, DECODE(C.UF, 'EX', 'EX', " + ou("PRCI.UF", "C.UF") + ") UFdest, " + ou(CEP("PR.CEP"), CEP("C.CEP")) +
         (nacional ? QString(" CEPdest, '1058' cPaisdest, 'BRASIL' xPaisdest, ")
                   : QString(" CEPdest, NVL(DECODE(PAI.CODIGO_BACEN, -1, NULL, TO_CHAR(PAI.CODIGO_BACEN)), '1058') cPaisdest,"
                             " NVL(UPPER(PAI.NOME), 'BRASIL') xPaisdest, ")) +
         FONE("C.TELEFONE") + " fonedest, ";
}
// Needs the customer under the alias C before it. As all joins are LEFT, a customer without a
// postal code row or country is kept: the city code becomes a blank, the city name comes from
// C.CIDADE and the country falls back to Brazil.
const QString ClienteFrom =
    " LEFT JOIN KOVRA_FIN.CEP CCE ON CCE.CEP = C.CEP LEFT JOIN KOVRA_FIN.CIDADE CCI ON CCI.ID_CIDADE = CCE.CODIGO_CIDADE"
    " LEFT JOIN KOVRA_FIS.PAIS PAI ON PAI.ID_PAIS = C.ID_PAIS";

// An entity as recipient (supplier of the incoming kinds, "DE"): EN and its postal code's city;
// the note's livestock property (PR) gives registration, address, district and postal code, the
// entity's number only when the property has no address, and its phone when the entity has none.
const QString DestinatarioEntidade =
    "SUBSTR(NVL(EN.NOME, EN.RAZAO_SOCIAL), 1, 60) xNomedest,"
    " NVL(CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN KOVRA.COMPLETAR_IE(PR.INSCRICAO_PRODUTOR, NVL(ECI.UF, EN.UF), 'P')"
    " ELSE KOVRA.COMPLETAR_IE(EN.RG_INSCRICAO, EN.UF, EN.TIPO_PESSOA) END, ' ') IEdest, ' ' ISUF,"
    " DECODE(EN.TIPO_ENTIDADE, 'J', '02', DECODE(EN.TIPO_PESSOA, 'J', '02', '03')) TAG_E02_03,"
    " DECODE(NVL(EN.TIPO_ENTIDADE, EN.TIPO_PESSOA), 'J', LPAD(KOVRA.SO_NUMERO(EN.CPF_CNPJ), 14, '0'),"
    " LPAD(KOVRA.SO_NUMERO(EN.CPF_CNPJ), 11, '0')) CNPJdest,"
    " NVL(CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.ENDERECO ELSE EN.ENDERECO END, ' ') xLgrdest,"
    " CASE WHEN PR.ENDERECO IS NULL THEN NVL(EN.NUMERO, 'SN') ELSE 'SN' END nrodest, ' ' xCpldest,"
    " NVL(CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.BAIRRO ELSE EN.BAIRRO END, ' ') xBairrodest,"
    " NVL(TO_CHAR(ECI.CODIGO_MUNICIPIO_IBGE), ' ') cMundest, NVL(INITCAP(ECI.DESCRICAO), ' ') xMundest,"
    " NVL(ECI.UF, EN.UF) UFdest, " +
    CEP("CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CEP ELSE EN.CEP END") + " CEPdest, '1058' cPaisdest,"
    " 'BRASIL' xPaisdest, " + FONE("NVL(EN.TELEFONE, PR.TELEFONE)") + " fonedest, ";
// The entity's city, and the note's livestock property by the note's column that names it.
QString EntidadeFrom(const QString &propriedade) {
  // Unlike the customer's, the entity's postal code and city are inner joins, so an entity without
  // them takes its note out of the result. The municipality comes from ECI even when the property
  // supplies the street, because no city of the property is joined. The parameter is only the name
  // of a column of N, as the alias is written here.
  return " JOIN KOVRA_FIN.CEP ECE ON ECE.CEP = EN.CEP JOIN KOVRA_FIN.CIDADE ECI ON ECI.ID_CIDADE = ECE.CODIGO_CIDADE"
         " LEFT JOIN KOVRA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N." + propriedade;
}

// Fills the nine delivery columns for the kinds that read no separate delivery address, under the
// same names and in the same order as kind "F". A delivery column added there has to be added here
// too, or the header queries stop matching.
const QString SemEntrega =
    "NULL sequencial_local_entrega, ' ' CNPJentr, ' ' xLgrentr, ' ' nroentr, ' ' xCplentr, ' ' xBairroentr,"
    " ' ' cMunentr, ' ' xMunentr, ' ' UFentr, ";

// Kind "F": the invoicing run's outbound notes.
QString CabecalhoFaturamento() {
  // A carrier row without a document stands for transport by one of the note's own parties;
  // escolhe uses this to decide whose data to print.
  const QString semDocumento = "KOVRA.SO_NUMERO(T.CGC) IS NULL";
  // Used for all six carrier fields with the same conditions, so name, registration, address and
  // document come from one and the same party. The parameters are the expressions for the
  // customer, the issuing company and the real carrier, in that order.
  auto escolhe = [&](const QString &cliente, const QString &empresa, const QString &transportadora) {
    // For a carrier row without a document, freight type 'F' prints the customer and 'C' the
    // issuing company; any other type prints the carrier row itself, as does a carrier with a
    // document. A note with no carrier gives NULL, which Transporte turns into blanks. That test
    // must come first, since the document of an absent carrier is null too.
    return "CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NULL THEN NULL WHEN " + semDocumento +
           " AND N.TIPO_FRETE = 'F' THEN " + cliente + " WHEN " + semDocumento + " AND N.TIPO_FRETE = 'C' THEN " +
           empresa + " ELSE " + transportadora + " END";
  };
  // A null freight counts as zero, so the freight sentences in infCpl are left out. With a freight
  // of 200 and a rate of 12, the ICMS sentence shows 200 * 12 / 100 = 24.00.
  const QString frete = "NVL(N.FRETE, 0)";
  // The note numbers must already be in KOVRA.CLAUSULA_IN under CHAVE 1. A note appears only if it
  // has a ROMANEIO, a category and at least one tax row, and if the company's environment is 2, or
  // 1 with a category whose GERA_DOC_SEM_VALIDADE_FISCAL is not 1. The category is the note's own,
  // else its order's. infCpl loses its carriage returns and gets blanks for line feeds, because
  // the text file ends its lines with CR and a stray one would split the record. The delivery city
  // is matched by name and state.
  return "SELECT N.SEQUENCIAL_NOTA_SAIDA SEQ, N.ID_NOTA_FISCAL, N.NOTA_SAIDA nNF, N.CODIGO_EMPRESA,"
         " N.SEQUENCIAL_ROMANEIO, NULL ID_ACERTO, " +
         Emitente +
         "'NFe' || KOVRA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_SAIDA, 'S') id,"
         " SUBSTR(KOVRA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_SAIDA, 'S'), 44, 1) cDV,"
         " TO_CHAR(N.SEQUENCIAL_NOTA_SAIDA, 'FM000000000') cNF,"
         " NVL(SUBSTR(KOVRA_VEN.CONCATENA_CFOP_SAIDA(N.SEQUENCIAL_NOTA_SAIDA), 1, 60), ' ') natOp,"
         " NVL(CP.TIPO_CONDICAO, 0) indPag, '55' mod, NVL(KOVRA.SO_NUMERO(N.SERIE), '1') serie,"
         " TO_CHAR(N.DATA_EMISSAO, 'YYYY-MM-DD') dEmi, NVL(TO_CHAR(N.DATA_SAIDA, 'YYYY-MM-DD'), ' ') dSaiEnt,"
         " '1' tpNF, '1' finNFe, " +
         DestinatarioCliente(&Fazenda) +
         "P.LOCAL_ENTREGA sequencial_local_entrega,"
         " DECODE(C.TIPO_PESSOA, 'J', LPAD(KOVRA.SO_NUMERO(C.CGC), 14, '0'), LPAD(KOVRA.SO_NUMERO(C.CGC), 11, '0')) CNPJentr,"
         " NVL(P.ENDERECO_ENTREGA, ' ') xLgrentr, NVL(P.NUMERO_ENTREGA, 'SN') nroentr, ' ' xCplentr,"
         " NVL(P.BAIRRO_ENTREGA, ' ') xBairroentr, DECODE(C.UF, 'EX', '9999999', NVL(TO_CHAR(LCI.CODIGO_MUNICIPIO_IBGE), ' ')) cMunentr,"
         " DECODE(C.UF, 'EX', 'Exterior', NVL(INITCAP(P.CIDADE_ENTREGA), ' ')) xMunentr,"
         " DECODE(C.UF, 'EX', 'EX', NVL(P.UF_ENTREGA, ' ')) UFentr, " +
         V2("KOVRA_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA)") + " vBC_ICMS, " +
         V2("KOVRA_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA)") + " vICMS, " +
         V2("KOVRA_FIS.BASE_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA)") + " vBCST_ICMS, " +
         V2("KOVRA_FIS.VALOR_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA)") + " vST, " + V2("N.TOTAL_PRODUTOS") +
         " vProd, DECODE(PA.EXIBE_VALOR_FRETE_NFE, 0, ' ', " + V2("N.FRETE") + ") vFrete, ' ' vSeg, " +
         V2("N.DESCONTO_VALOR") + " vDesc, ' ' vII, " + V2("N.VALOR_IPI") + " vIPI, " +
         V2("(SELECT SUM(TS.IMPOSTO_DEBITADO) FROM KOVRA_FIS.TRIBUTACAO_SAIDA TS WHERE TS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
            " AND TS.CODIGO_TIPO_IMPOSTO = 3)") +
         " vPIS, " +
         V2("(SELECT SUM(TS.IMPOSTO_DEBITADO) FROM KOVRA_FIS.TRIBUTACAO_SAIDA TS WHERE TS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
            " AND TS.CODIGO_TIPO_IMPOSTO = 4)") +
         " vCOFINS, " + V2("N.DESPESAS_ACESSORIAS") + " vOutro, " + V2("N.VALOR_TOTAL") +
         " vNF, DECODE(N.TIPO_FRETE, 'C', '0', '1') modFrete, " +
         Transporte({escolhe("C.RAZAO_SOCIAL", "E.RAZAO_SOCIAL", "T.RAZAO_SOCIAL"),
                     escolhe("DECODE(C.TIPO_PESSOA, 'J', C.INSCRICAO_ESTADUAL)", "E.INSCRICAO_ESTADUAL",
                             "DECODE(NVL(TE.TIPO_PESSOA, T.TIPO_PESSOA), 'J', T.INSCRICAO_ESTADUAL)"),
                     escolhe("C.ENDERECO || ' ' || C.NUMERO", "E.ENDERECO || ' ' || E.NUMERO", "T.ENDERECO"),
                     escolhe("C.UF", "E.UF", "T.UF"), escolhe("C.CIDADE", "CI.DESCRICAO", "T.CIDADE"),
                     escolhe("C.CGC", "E.CGC", "T.CGC")}) +
         "NVL(TRANSLATE(R.PLACA_VEICULO, 'x- .', 'x'), ' ') placa, NVL(R.UF_PLACA, ' ') UF_placa, ' ' RNTC,"
         " NVL(TO_CHAR(N.QUANTIDADE_VOLUMES), ' ') qVol, NVL(N.ESPECIE_VOLUMES, ' ') esp, NVL(N.MARCA, ' ') marca, ' ' nVol,"
         " DECODE(PA.EXIBE_PESO_NFE_SAIDA, 0, ' ', " +
         PESO("N.PESO_LIQUIDO") + ") pesoL, DECODE(PA.EXIBE_PESO_NFE_SAIDA, 0, ' ', " + PESO("N.PESO_BRUTO") +
         ") pesoB, NVL(R.NUMERO_LACRE, ' ') nLacre,"
         " NVL(TRIM(SUBSTR(REPLACE(REPLACE(N.OBSERVACOES, CHR(13), ''), CHR(10), ' '), 1, 255)), ' ') infAdFisco,"
         " REPLACE(REPLACE("
         " CASE WHEN NPE.CNPJ IS NOT NULL AND E.SIF IS NOT NULL THEN 'MERCADORIA PRODUZIDA POR ' ||"
         " NVL(NPE.NOME_PRODUTOR, E.RAZAO_SOCIAL) || ' SIF ' || E.SIF || '. ' END ||"
         " DECODE(C.UF, 'EX', 'País destino: ' || PAI.NOME || '. ') || " +
         PARTE("Romaneio: ", "N.SEQUENCIAL_ROMANEIO") + " || " + PARTE("Nro pedido: ", "P.NUMERO_PEDIDO") + " || " +
         PARTE("Seq.: ", "P.ORDEM_CARREGAMENTO") + " || " + PARTE("Motorista: ", "NVL(MOT.NOME, R.NOME_MOTORISTA)") +
         " || CASE WHEN " + frete + " > 0 AND PA.EXIBE_VALOR_FRETE_NFE = 1 THEN 'Valor frete: ' || " + V2("N.FRETE") +
         " || '. ' END || CASE WHEN " + frete + " > 0 AND PA.IMPRIME_ICMS_FRETE_NOTA = 1 THEN ' Base Cálculo Frete: ' || " +
         V2("N.FRETE") + " || ' Valor ICMS frete: ' || " + V2("N.FRETE * N.ALIQUOTA_FRETE / 100") + " || ' Aliq.: ' || " +
         TX("N.ALIQUOTA_FRETE") + " || '. ' END || " + PARTE("Nro lacre: ", "R.NUMERO_LACRE") + " || " +
         PARTE("", "N.OBSERVACOES_CORPO") +
         " || CASE WHEN CAT.VALIDA_SUFRAMA = 1 AND C.SUFRAMA IS NOT NULL AND C.DATA_VALIDADE_SUFRAMA >= N.DATA_EMISSAO"
         " THEN 'Cadastro SUFRAMA nro: ' || C.SUFRAMA || ' Validade: ' || TO_CHAR(C.DATA_VALIDADE_SUFRAMA, 'DD/MM/YYYY') || '. ' END"
         " || CASE WHEN PA.UTILIZA_SELO_FISCAL = 1 AND N.SELO_FISCAL IS NOT NULL THEN"
         " 'Esta NF-e acompanha selo fiscal nro. ' || N.SELO_FISCAL || '. ' END || " +
         PARTE("", "N.OBSERVACOES_ADICIONAIS") +
         ", CHR(13), ''), CHR(10), ' ') infCpl"
         " FROM KOVRA_MAT.NOTA_SAIDA N"
         " JOIN KOVRA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO"
         " LEFT JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
         " JOIN KOVRA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO ="
         " NVL(N.SEQUENCIAL_CATEGORIA_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO)"
         " LEFT JOIN KOVRA_VEN.CONDICAO_PAGAMENTO CP ON CP.CODIGO_CONDICAO_PAGAMENTO = P.CODIGO_CONDICAO_PAGAMENTO"
         " LEFT JOIN KOVRA_RH.FUNCIONARIO MOT ON MOT.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA"
         " LEFT JOIN KOVRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA"
         " LEFT JOIN KOVRA_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = T.ID_ENTIDADE" +
         EmitenteFrom + " JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE" + ClienteFrom +
         PropriedadeFrom("KOVRA_AGR.PROPRIEDADE_RURAL", "ID_PROPRIEDADE_RURAL") +
         " LEFT JOIN KOVRA_FIN.CIDADE LCI ON LCI.DESCRICAO = P.CIDADE_ENTREGA AND LCI.UF = P.UF_ENTREGA"
         " LEFT JOIN KOVRA_VEN.NFE_PRODUTOR_EMITENTE NPE ON NPE.CNPJ = KOVRA.SO_NUMERO(E.CGC)"
         " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)"
         " AND EXISTS (SELECT 1 FROM KOVRA_FIS.TRIBUTACAO_SAIDA TS WHERE TS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)"
         " AND (PA.IDENTIFICACAO_AMBIENTE_NFE = 2 OR (PA.IDENTIFICACAO_AMBIENTE_NFE = 1 AND CAT.GERA_DOC_SEM_VALIDADE_FISCAL <> 1))"
         " ORDER BY N.NOTA_SAIDA";
}

// The item columns every kind delivers; a kind gives the expressions that differ.
struct TItem {
  // Fields without a default, such as cProd, CFOP or vProd, must be set by each kind; left empty
  // they would leave a gap in the statement that Oracle rejects. All values are SQL text, so a
  // literal keeps its own quotes: "'3'" is a text, "0" a number.
  QString infAdProd = "' '", cProd, xProd, NCM = "' '", CFOP, unidade, qCom, qTrib, vUn, vProd, vDesc = "' '";
  // The defaults describe an item without ICMS: no CST, mode 3 and zero amounts. pRedBC is the
  // exception among the rates: Itens inserts it without TX, so a kind that sets it must deliver
  // finished text or a blank.
  QString CST = "NULL", modBC = "'3'", vBC = "0", pICMS = "0", vICMS = "0", pRedBC = "' '";
  // modBCST is the switch of this group. While it is NULL, Itens prints blanks for all the
  // substitution columns, whatever the others hold.
  QString modBCST = "NULL", pRedBCST = "NULL", vBCST = "NULL", pICMSST = "NULL", vICMSST = "NULL";
  QString ipi = "NULL", vIPI = "0", vBCIPI = "0", pIPI = "0";
  // qBCProd has no default and must be set even by a kind that charges no PIS, since Itens always
  // formats it.
  QString pis = "NULL", vBCPIS = "0", pPIS = "0", vPIS = "0", qBCProd, cofins = "NULL", vBCCOFINS = "0", pCOFINS = "0",
          vCOFINS = "0";
  // from continues a CROSS JOIN, so it starts with a table or a subquery and also carries the
  // WHERE on :seq. ordem is used twice, for numbering and for sorting.
  QString from, ordem;
};
// The only place that writes the item column list. A new column goes in here with a default in
// TItem, and every kind then delivers it without further change.
QString Itens(const TItem &i) {
  // Put in parentheses because modBCST may be a column, a literal or NULL. With the default it
  // reads (NULL) IS NOT NULL, which is false for every row.
  const QString comST = "(" + i.modBCST + ") IS NOT NULL";
  // ROW_NUMBER and the final ORDER BY share one expression, so nItem runs 1, 2, 3 in the order in
  // which the rows arrive. CONFIG_KOVRA is cross joined only to read RECUPERA_IPI, so it has to
  // hold exactly one row: none would return no items and two would repeat each item. The
  // substitution reduction is printed only when it is not zero; the other substitution amounts
  // print as soon as modBCST has a value, with null shown as 0.00.
  return "SELECT ROW_NUMBER() OVER (ORDER BY " + i.ordem + ") nItem, " + i.infAdProd + " infAdProd, " + i.cProd +
         " cProd, ' ' cEAN, " + i.xProd + " xProd, " + i.NCM + " NCM, ' ' EX_TIPI, ' ' genero, " + i.CFOP + " CFOP, " +
         i.unidade + " uCom, " + V4(i.qCom) + " qCom, " + V4(i.vUn) + " vUnCom, " + V2(i.vProd) + " vProd, ' ' cEANtrib, " +
         i.unidade + " uTrib, " + V4(i.qTrib) + " qTrib, " + V4(i.vUn) + " vUnTrib, ' ' vFrete, ' ' vSeg, " + i.vDesc +
         " vDesc, " + i.CST + " CST, " + i.modBC + " modBC, " + V2(i.vBC) + " vBC, " + TX(i.pICMS) + " pICMS, " +
         V2(i.vICMS) + " vICMS, " + i.pRedBC + " pRedBC, NVL(" + i.modBCST + ", ' ') modBCST, ' ' pMVast, CASE WHEN " +
         comST + " AND NVL(" + i.pRedBCST + ", 0) <> 0 THEN " + TX(i.pRedBCST) + " ELSE ' ' END pRedBCST, CASE WHEN " +
         comST + " THEN " + V2(i.vBCST) + " ELSE ' ' END vBCST, CASE WHEN " + comST + " THEN " + TX(i.pICMSST) +
         " ELSE ' ' END pICMSST, CASE WHEN " + comST + " THEN " + V2(i.vICMSST) +
         " ELSE ' ' END vICMSST, DECODE(CK.RECUPERA_IPI, 1, 'SIM', 'NAO') CRIA_TAG_O,"
         " ' ' clEnq, ' ' CNPJProd, ' ' cSelo, ' ' qSelo, '999' cEnq, " + i.ipi + " CST_IPI, " +
         V2(i.vIPI) + " vIPI, " + V2(i.vBCIPI) + " vBCIPI, " + TX(i.pIPI) + " pIPI, " + i.pis + " CST_PIS, " +
         V2(i.vBCPIS) + " vBC_PIS, " + TX(i.pPIS) + " pPIS, " + V2(i.vPIS) + " vPIS, " + V4(i.qBCProd) + " qBCProd, " +
         V4(i.vPIS) + " vAliqProd, " + i.cofins + " CST_CONFINS, " + V2(i.vBCCOFINS) + " vBC_COFINS, " + TX(i.pCOFINS) +
         " pCOFINS, " + V2(i.vCOFINS) + " vCOFINS, " + V4(i.qTrib) + " qBCProd_COFINS, " + V4(i.vCOFINS) +
         " vAliqProd_COFINS FROM KOVRA.CONFIG_KOVRA CK CROSS JOIN " + i.from + " ORDER BY " + i.ordem;
}

QString ItensFaturamento() {
  TItem i;
  // The taxed quantity: items of type 'U' count by quantity, others by weight when they have no
  // unit code and by quantity when they have one. An item of another type with no unit code, 10
  // pieces and weight 25.5 gives 25.5. The text is kept in a variable because vProd multiplies by
  // the same expression.
  const QString trib = "CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE"
                       " WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN I.PESO ELSE I.QUANTIDADE END";
  // Adds a remark only when the unit value is below the list price: 9.50 against 10 gives a text
  // ending in 'Valor Pauta: 10.00.'. A product without a list price has a null PRECO, the
  // comparison is not true and the column stays blank.
  i.infAdProd = "CASE WHEN I.VALOR_UNITARIO < PAUTA.PRECO THEN 'Pauta Fiscal: Prod.: ' || PR.CODIGO_PRODUTO ||"
                " ' Valor Pauta: ' || TO_CHAR(PAUTA.PRECO, 'FM99999999990.00') || '.' ELSE ' ' END";
  i.cProd = "PR.CODIGO_PRODUTO";
  // A customer in state 'EX' gets the export description, or the normal one when the product has
  // none. The item's quantity is always added in parentheses.
  i.xProd = "DECODE(CL.UF, 'EX', NVL(PR.DESCRICAO_EXPORTACAO, PR.DESCRICAO), PR.DESCRICAO) || ' (' || TO_CHAR(I.QUANTIDADE) || ')'";
  // Removes the dots and pads to eight digits: '201.30.00' becomes '2013000' and then '02013000'.
  // A product without a classification gives a blank.
  i.NCM = "NVL(LPAD(REPLACE(CF.CODIGO_NCM, '.', ''), 8, '0'), ' ')";
  // The item's own CFOP wins over its operation code, and only the first four characters are kept.
  i.CFOP = "SUBSTR(KOVRA.SO_NUMERO(NVL(I.CFOP, I.CODIGO_NATUREZA_OPERACAO)), 1, 4)";
  i.unidade = "NVL(I.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)";
  // Differs from qTrib in one branch: for an item that is not of type 'U', the weight of a joined
  // lot row is taken before the unit code is looked at.
  i.qCom = "CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE WHEN L.ID_ITEM_SAIDA_PRODUTO_LOTE IS NOT NULL THEN L.PESO"
           " WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN I.PESO ELSE I.QUANTIDADE END";
  i.qTrib = trib;
  i.vUn = "I.VALOR_UNITARIO";
  // The discount is a percentage of the unit value: 10 units at 20.00 with 5 percent give 10 * (20
  // - 1) = 190.00. A null discount counts as zero. Rounding to two decimals happens only on this
  // product, in V2, and not on the discounted unit value.
  i.vProd = "(" + trib + ") * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100)";
  i.CST = "I.CODIGO_SITUACAO_TRIBUTARIA";
  i.modBC = "NVL(I.MODALIDADE_BC_ICMS, '3')";
  // Looks at the ICMS of the whole note: when that is zero or null, each item reports a base of
  // zero even if its own column holds one.
  i.vBC = "CASE WHEN NVL(KOVRA_FIS.VALOR_ICMS(I.SEQUENCIAL_NOTA_SAIDA), 0) = 0 THEN 0 ELSE I.BASE_CALCULO_ICMS END";
  i.pICMS = "I.ALIQUOTA_ICMS_NFE";
  i.vICMS = "I.VALOR_ICMS_NFE";
  // A zero or null reduction prints as a blank in environment 2, or when the CST ends in 90; in
  // environment 1 with another CST it prints '0.00'. LPAD to three places comes before the SUBSTR
  // so that '90' and '090' are both recognised. The parentheses around the OR are essential, as
  // without them a real reduction could be blanked.
  i.pRedBC = "CASE WHEN NVL(I.ALIQUOTA_REDUCAO, 0) = 0 AND (PA.IDENTIFICACAO_AMBIENTE_NFE = 2 OR"
             " SUBSTR(LPAD(I.CODIGO_SITUACAO_TRIBUTARIA, 3, '0'), 2, 2) = '90') THEN ' ' ELSE " +
             TX("I.ALIQUOTA_REDUCAO") + " END";
  // This is the column that opens the substitution group for the item; with a null mode the four
  // values set below are not printed.
  i.modBCST = "I.MODALIDADE_BC_ST";
  i.pRedBCST = "I.ALIQUOTA_REDUCAO_ST";
  i.vBCST = "I.BASE_CALCULO_ST";
  i.pICMSST = "I.ALIQUOTA_ICMS_ST";
  i.vICMSST = "I.VALOR_ICMS_ST";
  i.ipi = "I.SITUACAO_IPI";
  i.vIPI = "I.VALOR_IPI_NFE";
  i.vBCIPI = "I.BASE_CALCULO_IPI";
  i.pIPI = "I.ALIQUOTA_IPI_NFE";
  i.pis = "I.SITUACAO_PIS";
  i.vBCPIS = "I.BASE_CALCULO_PIS";
  i.pPIS = "I.PERCENTUAL_PIS";
  i.vPIS = "I.VALOR_PIS_NFE";
  // The PIS quantity follows the unit type alone: 'P' takes the weight and any other type the
  // quantity, without the test on the unit code that qTrib makes.
  i.qBCProd = "DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', I.PESO, I.QUANTIDADE)";
  i.cofins = "I.SITUACAO_COFINS";
  i.vBCCOFINS = "I.BASE_CALCULO_COFINS";
  i.pCOFINS = "I.PERCENTUAL_COFINS";
  i.vCOFINS = "I.VALOR_COFINS_NFE";
  // The subquery PAUTA groups by product and takes the highest positive price of the table named
  // in the configuration, so it adds at most one row per product and cannot multiply items. N, CL
  // and PA are joined because xProd needs the customer's state and pRedBC the environment.
  i.from = "KOVRA_VEN.ITEM_SAIDA_PRODUTO I"
           " LEFT JOIN KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE L ON L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO"
           " JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
           " LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PR.ID_CLASSIFICACAO_FISCAL"
           " JOIN KOVRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
           " LEFT JOIN KOVRA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
           " LEFT JOIN KOVRA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
           " LEFT JOIN (SELECT IP.SEQUENCIAL_PRODUTO, MAX(IP.PRECO) PRECO FROM KOVRA_VEN.ITEM_PRECO IP, KOVRA.CONFIG_KOVRA K"
           " WHERE IP.SEQUENCIAL_TABELA_PRECO = K.TABELA_PAUTA AND IP.PRECO > 0 GROUP BY IP.SEQUENCIAL_PRODUTO) PAUTA"
           " ON PAUTA.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
           " WHERE I.SEQUENCIAL_NOTA_SAIDA = :seq";
  // An item joined to several lots yields one row for each, so the lot's key is the second
  // criterion; without it the numbering among those rows would be arbitrary.
  i.ordem = "I.ID_ITEM_SAIDA_PRODUTO, L.ID_ITEM_SAIDA_PRODUTO_LOTE";
  return Itens(i);
}

// The outbound kinds other than the run ("A", "DE"): the note, its issuer, its own transport.
QString CabecalhoSaida(const QString &tipo) {
  // Anything but "A" is treated as "DE" here; the only caller, Tabela, passes just these two.
  const bool avulsa = tipo == "A";
  // The recipient's columns and the joins in parteFrom have to be chosen together: the customer's
  // text reads C, CCE, CCI and PR, the entity's reads EN, ECI and PR.
  const QString destinatario = avulsa ? DestinatarioCliente(&Pecuaria, true) : DestinatarioEntidade;
  // For "DE" the recipient is reached from the note's supplier to its entity, and NOTA_DEVOLUCAO
  // is an inner join, so an outbound note without a return record is not delivered. Its alias ND
  // then supplies the transport data used below.
  const QString parteFrom =
      avulsa ? " JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE" + ClienteFrom +
                   PropriedadeFrom("KOVRA_PEC.PROPRIEDADE_RURAL", "ID_PROPRIEDADE")
             : " JOIN KOVRA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
               " JOIN KOVRA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = FO.ID_ENTIDADE" +
                   EntidadeFrom("ID_PROPRIEDADE") + " JOIN KOVRA_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA";
  // Names the alias that holds the carrier's number: the note itself for "A", the return record
  // for "DE". The carrier is joined last, because by then both aliases are known.
  const QString transporte = avulsa ? "N" : "ND";
  // For "A" the word NULL goes into the statement and the surrounding NVL turns it into a blank.
  // For "DE", TRANSLATE removes hyphens, blanks and points, so 'ABC-1234' becomes 'ABC1234'. The x
  // at the start of both lists maps to itself and is needed because an empty replacement list
  // would make Oracle return null.
  const QString placa = avulsa ? "NULL" : "ND.PLACA", ufPlaca = avulsa ? "NULL" : "ND.UF_PLACA";
  // Only 'C' becomes modFrete '0'; any other value, a null included, becomes '1'.
  const QString tipoFrete = avulsa ? "N.TIPO_FRETE" : "ND.TIPO_FRETE";
  const QString volumes = avulsa ? "N.QUANTIDADE_VOLUMES" : "ND.QUANTIDADE_VOLUMES";
  const QString especie = avulsa ? "N.ESPECIE_VOLUMES" : "ND.ESPECIE_VOLUMES";
  const QString pl = avulsa ? "N.PESO_LIQUIDO" : "ND.PESO_LIQUIDO", pb = avulsa ? "N.PESO_BRUTO" : "ND.PESO_BRUTO";
  // For "A" the freight sentence appears only with a freight above zero and the parameter at 1, as
  // 'Vlr frete: 150.00. '. For "DE" the second remark ends in a bare point, so 'X' and 'Y' give
  // 'X. Y.'.
  const QString infCpl =
      avulsa ? "CASE WHEN NVL(N.FRETE, 0) > 0 AND PA.EXIBE_VALOR_FRETE_NFE = 1 THEN 'Vlr frete: ' || " + V2("N.FRETE") +
                   " || '. ' END || " + PARTE("", "N.OBSERVACOES_CORPO") + " || " + PARTE("", "N.OBSERVACOES_ADICIONAIS")
             : PARTE("", "N.OBSERVACOES_CORPO") + " || DECODE(N.OBSERVACOES_ADICIONAIS, NULL, NULL, N.OBSERVACOES_ADICIONAIS || '.')";
  // Tabs are removed from infCpl as well as line breaks. Category and payment condition are LEFT
  // joins, so a note without them is kept, and there is no filter by environment or tax rows as in
  // kind "F". For "A" a category marked as complement gives finNFe '2', and the discount is the
  // sum of the note's discount rows; "DE" always gives '1' and uses the note's own discount.
  return "SELECT N.SEQUENCIAL_NOTA_SAIDA SEQ, N.ID_NOTA_FISCAL, N.NOTA_SAIDA nNF, N.CODIGO_EMPRESA,"
         " N.SEQUENCIAL_ROMANEIO, NULL ID_ACERTO, " +
         Emitente +
         "'NFe' || KOVRA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_SAIDA, 'S') id,"
         " SUBSTR(KOVRA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_SAIDA, 'S'), 44, 1) cDV,"
         " TO_CHAR(N.SEQUENCIAL_NOTA_SAIDA, 'FM000000000') cNF,"
         " NVL(SUBSTR(KOVRA_VEN.CONCATENA_CFOP_SAIDA(N.SEQUENCIAL_NOTA_SAIDA), 1, 60), ' ') natOp, " +
         (avulsa ? QString("NVL(CP.TIPO_CONDICAO, 0)") : QString("'0'")) +
         " indPag, '55' mod, NVL(KOVRA.SO_NUMERO(N.SERIE), '1') serie,"
         " TO_CHAR(N.DATA_EMISSAO, 'YYYY-MM-DD') dEmi, NVL(TO_CHAR(N.DATA_SAIDA, 'YYYY-MM-DD'), ' ') dSaiEnt, '1' tpNF, " +
         (avulsa ? QString("DECODE(CAT.NOTA_COMPLEMENTO, 1, '2', '1')") : QString("'1'")) + " finNFe, " + destinatario +
         SemEntrega + V2("KOVRA_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA)") + " vBC_ICMS, " +
         V2("KOVRA_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA)") + " vICMS, " +
         V2("KOVRA_FIS.BASE_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA)") + " vBCST_ICMS, " +
         V2("KOVRA_FIS.VALOR_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA)") + " vST, " + V2("N.TOTAL_PRODUTOS") +
         " vProd, DECODE(PA.EXIBE_VALOR_FRETE_NFE, 0, ' ', " + V2("N.FRETE") + ") vFrete, ' ' vSeg, " +
         (avulsa ? V2("(SELECT SUM(D.VALOR) FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO D WHERE D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)")
                 : V2("N.DESCONTO_VALOR")) +
         " vDesc, ' ' vII, " + V2("N.VALOR_IPI") + " vIPI, " +
         V2("(SELECT SUM(TS.IMPOSTO_DEBITADO) FROM KOVRA_FIS.TRIBUTACAO_SAIDA TS WHERE TS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
            " AND TS.CODIGO_TIPO_IMPOSTO = 3)") +
         " vPIS, " +
         V2("(SELECT SUM(TS.IMPOSTO_DEBITADO) FROM KOVRA_FIS.TRIBUTACAO_SAIDA TS WHERE TS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
            " AND TS.CODIGO_TIPO_IMPOSTO = 4)") +
         " vCOFINS, " + V2("N.DESPESAS_ACESSORIAS") + " vOutro, " + V2("N.VALOR_TOTAL") + " vNF, DECODE(" + tipoFrete +
         ", 'C', '0', '1') modFrete, " +
         Transporte({"T.RAZAO_SOCIAL", "DECODE(T.TIPO_PESSOA, 'J', T.INSCRICAO_ESTADUAL)", "T.ENDERECO", "T.UF", "T.CIDADE",
                     "T.CGC"}) +
         "NVL(TRANSLATE(" + placa + ", 'x- .', 'x'), ' ') placa, NVL(" + ufPlaca + ", ' ') UF_placa, ' ' RNTC, NVL(TO_CHAR(" +
         volumes + "), ' ') qVol, NVL(" + especie + ", ' ') esp, NVL(" + (avulsa ? "N.MARCA" : "NULL") +
         ", ' ') marca, ' ' nVol, DECODE(PA.EXIBE_PESO_NFE_SAIDA, 0, ' ', " + PESO(pl) +
         ") pesoL, DECODE(PA.EXIBE_PESO_NFE_SAIDA, 0, ' ', " + PESO(pb) +
         ") pesoB, ' ' nLacre,"
         " NVL(TRIM(SUBSTR(REPLACE(REPLACE(N.OBSERVACOES, CHR(13), ''), CHR(10), ' '), 1, 255)), ' ') infAdFisco,"
         " REPLACE(REPLACE(REPLACE(" +
         infCpl + ", CHR(9), ''), CHR(13), ''), CHR(10), ' ') infCpl FROM KOVRA_MAT.NOTA_SAIDA N" +
         " LEFT JOIN KOVRA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO"
         " LEFT JOIN KOVRA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = N.SEQUENCIAL_CONDICAO_PAGAMENTO" +
         EmitenteFrom + parteFrom + " LEFT JOIN KOVRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = " + transporte +
         ".SEQUENCIAL_TRANSPORTADORA"
         " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1) ORDER BY N.NOTA_SAIDA";
}

QString ItensAvulsa() {
  TItem i;
  // A line without a product code gets 'CFOP' followed by the note's operation code, so cProd
  // still has content.
  i.cProd = "NVL(TO_CHAR(I.CODIGO_PRODUTO), 'CFOP' || KOVRA_VEN.CODIGO_NATUREZA(I.SEQUENCIAL_NOTA_SAIDA))";
  i.xProd = "SUBSTR(I.DESCRICAO || ' (' || TO_CHAR(I.QUANTIDADE) || ')', 1, 120)";
  i.CFOP = "SUBSTR(KOVRA.SO_NUMERO(TO_CHAR(I.CODIGO_NATUREZA_OPERACAO)), 1, 4)";
  // The product's weight unit comes first, then the line's unit, then 'UN'. The quantity in the
  // next statement follows the same order of preference.
  i.unidade = "NVL(PR.CODIGO_UNIDADE_PESO, NVL(I.CODIGO_UNIDADE_MEDIDA, 'UN'))";
  // Quantity and printed unit must agree: when the chosen unit is 'KG' the weight is taken,
  // otherwise the quantity. A line with neither unit compares as null, takes the quantity and is
  // printed with 'UN'.
  const QString q = "DECODE(NVL(PR.CODIGO_UNIDADE_PESO, I.CODIGO_UNIDADE_MEDIDA), 'KG', I.PESO, I.QUANTIDADE)";
  i.qCom = i.qTrib = i.qBCProd = q;
  i.vUn = "I.VALOR_UNITARIO";
  i.vProd = "I.VALOR_TOTAL";
  // PIS and COFINS get a fixed situation code. Bases and percentages are read from the line, while
  // the two tax amounts keep the zero default of TItem.
  i.pis = "'07'";
  i.cofins = "'07'";
  i.vBCPIS = "I.BASE_CALCULO_PIS";
  i.pPIS = "I.ALIQUOTA_PERCENTUAL_PIS";
  i.vBCCOFINS = "I.BASE_CALCULO_COFINS";
  i.pCOFINS = "I.ALIQUOTA_PERCENTUAL_COFINS";
  // The product is matched by its code as text, hence the TO_CHAR. The join is LEFT because a line
  // may have no product; its own description, unit and values are then used.
  i.from = "KOVRA_MAT.ITEM_NOTA_SERVICO I LEFT JOIN KOVRA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = TO_CHAR(I.CODIGO_PRODUTO)"
           " WHERE I.SEQUENCIAL_NOTA_SAIDA = :seq";
  i.ordem = "I.SEQUENCIAL_ITEM_NOTA_SERVICO";
  return Itens(i);
}

// Items gathered from several line tables into one subquery I of the same columns (GRUPO, ID,
// CPROD, XPROD, NATUREZA, UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CST), in that order.
TItem LinhasUnidas() {
  TItem i;
  i.cProd = "I.CPROD";
  i.xProd = "SUBSTR(I.XPROD, 1, 120)";
  i.CFOP = "SUBSTR(KOVRA.SO_NUMERO(TO_CHAR(I.NATUREZA)), 1, 4)";
  i.unidade = "I.UNIDADE";
  i.qCom = i.qTrib = i.qBCProd = "I.QUANTIDADE";
  i.vUn = "I.VALOR_UNITARIO";
  i.vProd = "I.VALOR_TOTAL";
  i.CST = "I.CST";
  // The ids come from different tables and may repeat, so GRUPO comes first. It also keeps each
  // source's lines together in the numbering.
  i.ordem = "I.GRUPO, I.ID";
  return i;
}

// Kind "DE": the returned cattle lines, then the returned material lines.
QString ItensDevolucaoEntrada() {
  // No ICMS base, rate or amount is set here, so those columns keep the zero defaults even though
  // the CST of the line is printed.
  TItem i = LinhasUnidas();
  // Replaces the plain column of LinhasUnidas, because a returned line may have no unit.
  i.unidade = "NVL(I.UNIDADE, ' ')";
  // The column names come from the first SELECT and the second is matched by position, so both
  // lists must keep the same order and number. Cattle lines have no product code and print 'CFOP'
  // plus the return's operation code, while their NATUREZA is the highest one among the note's tax
  // rows. :seq occurs in both branches and means the same outbound note.
  i.from = "(SELECT 1 GRUPO, G.ID_ITEM_NOTA_DEVOLUCAO ID, 'CFOP' || TO_CHAR(ND.CODIGO_NATUREZA_OPERACAO) CPROD,"
           " G.DESCRICAO XPROD, (SELECT MAX(TS.CODIGO_NATUREZA_OPERACAO) FROM KOVRA_FIS.TRIBUTACAO_SAIDA TS"
           " WHERE TS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA) NATUREZA, G.CODIGO_UNIDADE_MEDIDA UNIDADE,"
           " G.QUANTIDADE, G.VALOR_UNITARIO, G.VALOR_TOTAL, G.SITUACAO_TRIBUTARIA_ICMS CST"
           " FROM KOVRA_PEC.ITEM_NOTA_DEVOLUCAO G"
           " JOIN KOVRA_MAT.ENTRADA_NOTA_DEVOLUCAO ED ON ED.ID_ENTRADA_NOTA_DEVOLUCAO = G.ID_ENTRADA_NOTA_DEVOLUCAO"
           " JOIN KOVRA_MAT.NOTA_DEVOLUCAO ND ON ND.ID_NOTA_DEVOLUCAO = ED.ID_NOTA_DEVOLUCAO WHERE ND.SEQUENCIAL_NOTA_SAIDA = :seq"
           " UNION ALL"
           " SELECT 2, M2.ID_ITEM_NOTA_DEVOLUCAO, TO_CHAR(M.CODIGO_MATERIAL), M.DESCRICAO, M2.CODIGO_NATUREZA_OPERACAO,"
           " M.CODIGO_UNIDADE_MEDIDA, M2.QUANTIDADE, M2.VALOR_UNITARIO, M2.VALOR_TOTAL, M2.CODIGO_SITUACAO_TRIBUTARIA"
           " FROM KOVRA_MAT.ITEM_NOTA_DEVOLUCAO M2 JOIN KOVRA_MAT.NOTA_DEVOLUCAO ND ON ND.ID_NOTA_DEVOLUCAO = M2.ID_NOTA_DEVOLUCAO"
           " JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = M2.CODIGO_MATERIAL WHERE ND.SEQUENCIAL_NOTA_SAIDA = :seq) I";
  return Itens(i);
}

// The incoming kinds ("DS", "FE", "ES", "EC"): the incoming note, its issuer (our company),
// the party as recipient, the carrier of the note or of the customer's return.
QString CabecalhoEntrada(const QString &tipo) {
  // These two flags split the four kinds: "DS" is a customer's return, "FE" a cattle purchase, and
  // "ES" and "EC" share the remaining path, except for the plate.
  const bool devolucao = tipo == "DS";
  const bool gado = tipo == "FE";
  // Second argument of the access key function, which the outbound headers call with 'S'. The key
  // and its check digit must use the same value, so it is kept in one variable.
  const QString chave = gado ? "'EG'" : "'E'";
  // The cattle purchase takes the operation's code and description from the note's items; the
  // aggregates reduce them to one row, as a scalar subquery must not return more. The final text
  // is cut to 60 characters in the statement below.
  const QString natOp = gado
                            ? "(SELECT MAX(NO.CODIGO_NATUREZA_OPERACAO) || ' ' || MAX(NO.DESCRICAO) FROM KOVRA_MAT.ITEM_ENTRADA IE"
                              " JOIN KOVRA_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = IE.CODIGO_NATUREZA_OPERACAO"
                              " WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"
                            : "KOVRA_MAT.CONCATENA_CFOP_ENTRADA(N.SEQUENCIAL_NOTA_ENTRADA)";
  // "DS" needs a return record, its customer and its carrier, all by inner joins. The other kinds
  // need supplier, entity and note category, while the carrier and the document model are
  // optional. MD exists only in the second branch, which is why the statement below writes '55'
  // directly for "DS".
  const QString parteFrom = devolucao ? " JOIN KOVRA_VEN.DEVOLUCAO_CLIENTE DC ON DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
                                        " JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = DC.CODIGO_CLIENTE" +
                                            ClienteFrom +
                                            " JOIN KOVRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = DC.SEQUENCIAL_TRANSPORTADORA"
                                      : " JOIN KOVRA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
                                        " JOIN KOVRA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = FO.ID_ENTIDADE" +
                                            EntidadeFrom("ID_PROPRIEDADE_RURAL") +
                                            " LEFT JOIN KOVRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA"
                                            " JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA CNE ON CNE.CATEGORIA = N.CATEGORIA"
                                            " LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = CNE.ID_MODELO_DOCUMENTO_EFD";
  // The settlement of the cattle purchase the note belongs to.
  auto acerto = [](const QString &coluna) {
    // Reads one column of the settlement tied to the note by company and note number. MAX
    // guarantees a single value, null when there is no settlement. It refers to the alias N of the
    // surrounding statement and can only be used inside one that has it.
    return "(SELECT MAX(A." + coluna + ") FROM KOVRA_PEC.ACERTO A WHERE A.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
           " AND A.SEQ_NOTA_ENTRADA_DEVOLUCAO = N.SEQUENCIAL_NOTA_ENTRADA)";
  };
  // A cattle purchase counts its heads by species (else by its described lines) and weighs them
  // at the plant when the purchase has weighings.
  const QString volumes =
      gado ? "NVL((SELECT SUM(S.QUANTIDADE) FROM KOVRA_PEC.ITEM_ESPECIE_NOTA S WHERE S.SEQUENCIAL_NOTA_ENTRADA ="
             " N.SEQUENCIAL_NOTA_ENTRADA), (SELECT SUM(D.QUANTIDADE) FROM KOVRA_PEC.ITEM_DESCRICAO_NOTA D"
             " WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA))"
      : devolucao ? "(SELECT SUM(DI.PESO) FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_ITEM DI WHERE DI.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE)"
                  : "(SELECT SUM(IE.QUANTIDADE_UND) FROM KOVRA_MAT.ITEM_ENTRADA IE WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)";
  // MIN reduces several species to one description, the first in sort order. The described lines
  // are consulted only when no species line gives a name; kinds other than "FE" leave the column
  // blank.
  const QString especie = gado ? "NVL((SELECT MIN(EG.DESCRICAO) FROM KOVRA_PEC.ITEM_ESPECIE_NOTA S JOIN KOVRA_PEC.ESPECIE_GADO EG"
                                 " ON EG.ID_ESPECIE_GADO = S.ID_ESPECIE_GADO WHERE S.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA),"
                                 " (SELECT MIN(D.DESCRICAO) FROM KOVRA_PEC.ITEM_DESCRICAO_NOTA D"
                                 " WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA))"
                               : "NULL";
  // The same column name is read from the weighings and from the note, so it must exist in both.
  // Weighings of 5000 and 5200 give 10200; without weighings the SUM is null and the note's own
  // weight is used.
  auto pesagem = [&](const QString &coluna) {
    return gado ? "NVL((SELECT SUM(PG." + coluna + ") FROM KOVRA_PEC.PESAGEM_GADO PG WHERE PG.ID_ORDEM_COMPRA_GADO = " +
                      acerto("ID_ORDEM_COMPRA_GADO") + "), N." + coluna + ")"
                : "N." + coluna;
  };
  // The supplies' plate is the carrier's, else the note's; the other incoming kinds write none.
  const QString placa = tipo == "ES" ? "NVL(TRANSLATE(NVL(T.PLACA, N.PLACA), 'x- .', 'x'), ' ') placa,"
                                       " NVL(DECODE(T.PLACA, NULL, N.UF_PLACA, T.UF_PLACA), ' ') UF_placa, ' '"
                                     : "' ' placa, ' ' UF_placa, ' '";
  // Sums the tax credited on the note for one tax type; the statement calls it with 2 for IPI, 3
  // for PIS and 4 for COFINS. A note without rows of that type gives null, which V2 prints as
  // 0.00.
  auto credito = [](int t) {
    return V2("(SELECT SUM(TE.IMPOSTO_CREDITADO) FROM KOVRA_MAT.TRIBUTACAO_ENTRADA TE WHERE TE.SEQUENCIAL_NOTA_ENTRADA ="
              " N.SEQUENCIAL_NOTA_ENTRADA AND TE.ID_TIPO_IMPOSTO = " + QString::number(t) + ")");
  };
  // What the settlement deducted, and the purchase's producer notes, before the observations.
  auto deducao = [](const QString &rotulo, const QString &coluna) {
    // 1234.5 under 'Desconto' gives 'Desconto: 1.234,50. '. G and D take their signs from the
    // third argument, a decimal comma and a grouping point; the doubled quotes are how SQL writes
    // quotes inside a literal. Zero or null gives NULL, so that deduction leaves no trace in the
    // text.
    return "CASE WHEN NVL(A." + coluna + ", 0) > 0 THEN '" + rotulo + ": ' || TRIM(TO_CHAR(A." + coluna +
           ", 'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS='',.''')) || '. ' END";
  };
  // The HAVING matters: an aggregate without GROUP BY returns a row even when nothing matches, and
  // the text would then show 'NFP n.' with no number. Several producer notes are listed in number
  // order, as '101, 102', followed by the latest issue date. The text ends with a || operator, so
  // another expression has to follow it.
  const QString acertoGado =
      "NVL((SELECT " + deducao("Desconto", "VALOR_DESCONTO") + " || " + deducao("FUNRURAL", "VALOR_FUNRURAL") + " || " +
      deducao("ICMS recolhido na origem", "VALOR_ICMS_ORIGEM") + " || " + deducao("Adiantamento", "VALOR_ADIANTAMENTO") +
      " || " + deducao("IRRF", "VALOR_IRRF") + " || " + deducao("INSS", "VALOR_INSS") + " || " + deducao("CSLL", "VALOR_CSLL") +
      " FROM KOVRA_PEC.ACERTO A WHERE A.ID_ACERTO = " + acerto("ID_ACERTO") +
      "), '') || NVL((SELECT 'NFP n. ' || LISTAGG(NFP.NUMERO_NOTA_FISCAL_PRODUTOR, ', ') WITHIN GROUP (ORDER BY NFP.NUMERO_NOTA_FISCAL_PRODUTOR)"
      " || ' de ' || TO_CHAR(MAX(NFP.DATA_EMISSAO), 'DD/MM/YYYY') || '. ' FROM KOVRA_PEC.NOTA_FISCAL_PRODUTOR NFP"
      " WHERE NFP.ID_ORDEM_COMPRA_GADO = " + acerto("ID_ORDEM_COMPRA_GADO") + " HAVING COUNT(*) > 0), '') || ";
  // The cattle text goes in front of the remarks and relies on the DECODE after it to complete its
  // last ||. For the other two supplier kinds an empty text goes there and the expression starts
  // at the DECODE.
  const QString infCpl = devolucao ? QString("NVL(N.OBSERVACOES_ADICIONAIS, ' ')")
                                   : "REPLACE(REPLACE(" + (gado ? acertoGado : QString()) +
                                         "DECODE(N.OBSERVACOES_ADICIONAIS, NULL, NULL, N.OBSERVACOES_ADICIONAIS || '. ') ||"
                                         " SUBSTR(N.OBSERVACOES, 1, 255), CHR(13), ''), CHR(10), ' ')";
  // The note total is computed, not read: products 1000, discounts 50 and expenses 20 give 970.00.
  // The settlement, purchase order and property numbers are delivered as well, the keys by which
  // SQLTotalNFP and SQLNPR select their rows. The text in placa already ends with the blank value
  // for RNTC, so only that column name follows it; changing one means changing the other.
  return "SELECT N.SEQUENCIAL_NOTA_ENTRADA SEQ, N.ID_NOTA_FISCAL, N.NOTA_ENTRADA nNF, N.CODIGO_EMPRESA,"
         " NULL SEQUENCIAL_ROMANEIO, " +
         acerto("ID_ACERTO") + " ID_ACERTO, " + acerto("ID_ORDEM_COMPRA_GADO") +
         " ID_ORDEM_COMPRA_GADO, N.ID_PROPRIEDADE_RURAL, " +
         Emitente + "'NFe' || KOVRA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_ENTRADA, " + chave + ") id," +
         " SUBSTR(KOVRA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_ENTRADA, " + chave + "), 44, 1) cDV," +
         " TO_CHAR(N.SEQUENCIAL_NOTA_ENTRADA, 'FM000000000') cNF, NVL(SUBSTR(" + natOp + ", 1, 60), ' ') natOp, " +
         (gado ? "'2'" : "'0'") + " indPag, " + (devolucao ? QString("'55'") : QString("NVL(MD.CODIGO, '55')")) +
         " mod, NVL(KOVRA.SO_NUMERO(N.SERIE), '1') serie, TO_CHAR(N.DATA_EMISSAO, 'YYYY-MM-DD') dEmi,"
         " NVL(TO_CHAR(N.DATA_ENTRADA, 'YYYY-MM-DD'), ' ') dSaiEnt, '0' tpNF, '1' finNFe, " +
         (devolucao ? DestinatarioCliente() : DestinatarioEntidade) + SemEntrega + V2("KOVRA_MAT.F_BASE_ICMS(N.SEQUENCIAL_NOTA_ENTRADA)") +
         " vBC_ICMS, " + V2("KOVRA_MAT.F_VALOR_ICMS(N.SEQUENCIAL_NOTA_ENTRADA)") + " vICMS, " +
         V2("KOVRA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(N.SEQUENCIAL_NOTA_ENTRADA)") + " vBCST_ICMS, " +
         V2("KOVRA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(N.SEQUENCIAL_NOTA_ENTRADA)") + " vST, " + V2("N.TOTAL_PRODUTOS") +
         " vProd, ' ' vFrete, ' ' vSeg, " + V2("N.DESCONTOS") + " vDesc, ' ' vII, " + credito(2) + " vIPI, " + credito(3) +
         " vPIS, " + credito(4) + " vCOFINS, " + V2("N.DESPESAS_ACESSORIAS") + " vOutro, " +
         V2("N.TOTAL_PRODUTOS - NVL(N.DESCONTOS, 0) + NVL(N.DESPESAS_ACESSORIAS, 0)") + " vNF, " +
         (devolucao ? "DECODE(DC.TIPO_FRETE, 'C', '0', '1')" : "'1'") + " modFrete, " +
         Transporte({"T.RAZAO_SOCIAL", "DECODE(T.TIPO_PESSOA, 'J', T.INSCRICAO_ESTADUAL)", "T.ENDERECO", "T.UF", "T.CIDADE",
                     "T.CGC"}) +
         placa + " RNTC, NVL(TO_CHAR(" + volumes + "), ' ') qVol, NVL(" + especie +
         ", ' ') esp, ' ' marca, ' ' nVol, DECODE(PA.EXIBE_PESO_NFE_ENTRADA, 0, ' ', " + PESO(pesagem("PESO_LIQUIDO")) +
         ") pesoL, DECODE(PA.EXIBE_PESO_NFE_ENTRADA, 0, ' ', " + PESO(pesagem("PESO_BRUTO")) +
         ") pesoB, ' ' nLacre, ' ' infAdFisco, " + infCpl + " infCpl FROM KOVRA_MAT.NOTA_ENTRADA N" + EmitenteFrom + parteFrom +
         " WHERE N.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1) ORDER BY N.NOTA_ENTRADA";
}

QString ItensEntrada(const QString &tipo) {
  TItem i;
  // Kind "EC" differs from "ES" only in fixed values: unit 'LT' and CST '040' in place of what the
  // line holds.
  const bool cooperado = tipo == "EC";
  i.cProd = "TO_CHAR(M.CODIGO_MATERIAL)";
  // The line's own details, when filled in, replace the material's description.
  i.xProd = "SUBSTR(NVL(I.DETALHES, M.DESCRICAO), 1, 120)";
  i.CFOP = "SUBSTR(KOVRA.SO_NUMERO(TO_CHAR(I.CODIGO_NATUREZA_OPERACAO)), 1, 4)";
  i.unidade = cooperado ? "'LT'" : "NVL(I.UNIDADE_ENTRADA, M.CODIGO_UNIDADE_MEDIDA)";
  i.qCom = i.qTrib = i.qBCProd = "I.QUANTIDADE";
  i.vUn = "I.VALOR_UNITARIO";
  i.vProd = "I.VALOR_TOTAL";
  i.CST = cooperado ? "'040'" : "I.CODIGO_SITUACAO_TRIBUTARIA";
  // A note whose ICMS base is zero reports zero on every item. The test is on the base, where kind
  // "F" tests the ICMS amount.
  i.vBC = "CASE WHEN KOVRA_MAT.F_BASE_ICMS(I.SEQUENCIAL_NOTA_ENTRADA) = 0 THEN 0 ELSE I.BASE_CALCULO_ICMS END";
  i.pICMS = "I.ICMS";
  i.vICMS = "I.VALOR_ICMS_NFE";
  // A constant mode keeps the substitution group open for every item, so base, rate and amount
  // always print as numbers. The rate is not set here and shows 0.00; the reduction is not set
  // either and stays blank.
  i.modBCST = "'3'";
  i.vBCST = "I.BASE_CALCULO_ICMS_ST_RETIDO";
  i.vICMSST = "I.VALOR_ICMS_ST_RETIDO";
  i.pis = i.cofins = "'07'";
  // The material is an inner join, so an item whose material is not found is left out of the list
  // and the numbering closes over it.
  i.from = "KOVRA_MAT.ITEM_ENTRADA I JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
           " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :seq";
  i.ordem = "I.SEQUENCIAL_ITEM_ENTRADA";
  return Itens(i);
}

// Kind "FE": the species lines, the described lines and, when the settlement holds ICMS
// collected at the origin, that ICMS as an extra cost at the producer notes' rate.
QString ItensGado() {
  TItem i = LinhasUnidas();
  // Finds the settlement by :seq through the incoming note, since this statement has no outer
  // alias N to refer to. It requires the same company on both sides, as the header's acerto does.
  const QString acerto = "(SELECT MAX(A.ID_ACERTO) FROM KOVRA_PEC.ACERTO A JOIN KOVRA_MAT.NOTA_ENTRADA N"
                         " ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO AND N.CODIGO_EMPRESA = A.CODIGO_EMPRESA"
                         " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :seq)";
  // Three columns beyond those of LinhasUnidas, so all three branches of the union below must
  // supply them; the first two give zeros.
  i.vBC = "I.VBC";
  i.pICMS = "I.PICMS";
  i.vICMS = "I.VICMS";
  // Every branch keeps the same column order. The third is a single line with quantity 1 whose
  // unit value, total and base are all the ICMS collected at the origin: 300.00 at 12 percent
  // gives an ICMS of 36.00. Its operation code is the highest one among the note's lines; that MAX
  // always yields one row, so the cross join never drops the line. The rates are grouped by
  // purchase order to avoid repeating it when there are several producer notes.
  i.from = "(SELECT 1 GRUPO, S.ID_ITEM_ESPECIE_NOTA ID, TO_CHAR(S.ID_ESPECIE_GADO) CPROD, EG.DESCRICAO XPROD,"
           " S.CODIGO_NATUREZA_OPERACAO NATUREZA, 'CB' UNIDADE, S.QUANTIDADE, S.VALOR_UNITARIO, S.VALOR_TOTAL,"
           " S.CODIGO_SITUACAO_TRIBUTARIA CST, 0 VBC, 0 PICMS, 0 VICMS FROM KOVRA_PEC.ITEM_ESPECIE_NOTA S"
           " JOIN KOVRA_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = S.ID_ESPECIE_GADO WHERE S.SEQUENCIAL_NOTA_ENTRADA = :seq"
           " UNION ALL"
           " SELECT 2, D.ID_ITEM_DESCRICAO_NOTA, 'CFOP' || TO_CHAR(D.CODIGO_NATUREZA_OPERACAO), D.DESCRICAO,"
           " D.CODIGO_NATUREZA_OPERACAO, 'CB', D.QUANTIDADE, D.VALOR_UNITARIO, D.VALOR_TOTAL, D.CODIGO_SITUACAO_TRIBUTARIA,"
           " 0, 0, 0 FROM KOVRA_PEC.ITEM_DESCRICAO_NOTA D WHERE D.SEQUENCIAL_NOTA_ENTRADA = :seq"
           " UNION ALL"
           " SELECT 3, 0, 'CFOP' || TO_CHAR(NAT.NATUREZA), 'DESPESAS ACESSORIAS-ADICIONAL DE CUSTO', NAT.NATUREZA, 'UN', 1,"
           " A.VALOR_ICMS_ORIGEM, A.VALOR_ICMS_ORIGEM, '000', A.VALOR_ICMS_ORIGEM, NFP.ALIQUOTA,"
           " ROUND(A.VALOR_ICMS_ORIGEM * NVL(NFP.ALIQUOTA, 0) / 100, 2)"
           " FROM KOVRA_PEC.ACERTO A"
           " CROSS JOIN (SELECT MAX(X.NATUREZA) NATUREZA FROM (SELECT S.CODIGO_NATUREZA_OPERACAO NATUREZA"
           " FROM KOVRA_PEC.ITEM_ESPECIE_NOTA S WHERE S.SEQUENCIAL_NOTA_ENTRADA = :seq UNION ALL"
           " SELECT D.CODIGO_NATUREZA_OPERACAO FROM KOVRA_PEC.ITEM_DESCRICAO_NOTA D WHERE D.SEQUENCIAL_NOTA_ENTRADA = :seq) X) NAT"
           " LEFT JOIN (SELECT F.ID_ORDEM_COMPRA_GADO, MAX(F.ALIQUOTA_ICMS) ALIQUOTA FROM KOVRA_PEC.NOTA_FISCAL_PRODUTOR F"
           " GROUP BY F.ID_ORDEM_COMPRA_GADO) NFP ON NFP.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"
           " WHERE A.ID_ACERTO = " + acerto + " AND NVL(A.VALOR_ICMS_ORIGEM, 0) > 0) I";
  return Itens(i);
}

QString ItensDevolucaoSaida() {
  TItem i;
  i.cProd = "PR.CODIGO_PRODUTO";
  i.xProd = "PR.DESCRICAO";
  i.NCM = "NVL(LPAD(REPLACE(CF.CODIGO_NCM, '.', ''), 8, '0'), ' ')";
  i.CFOP = "SUBSTR(KOVRA.SO_NUMERO(TO_CHAR(I.CODIGO_NATUREZA_OPERACAO)), 1, 4)";
  // Prefers the product's weight unit because the quantity set below is always the returned
  // weight.
  i.unidade = "NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)";
  i.qCom = i.qTrib = i.qBCProd = "I.PESO";
  i.vUn = "I.VALOR_UNITARIO";
  i.vProd = "I.VALOR_TOTAL";
  i.CST = "I.CODIGO_SITUACAO_TRIBUTARIA";
  // The items belong to the return record, so the incoming note is reached through DC. The product
  // must exist, while its fiscal classification may be missing and then gives a blank NCM.
  i.from = "KOVRA_VEN.DEVOLUCAO_CLIENTE_ITEM I JOIN KOVRA_VEN.DEVOLUCAO_CLIENTE DC ON DC.ID_DEVOLUCAO_CLIENTE = I.ID_DEVOLUCAO_CLIENTE"
           " JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
           " LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PR.ID_CLASSIFICACAO_FISCAL"
           " WHERE DC.SEQUENCIAL_NOTA_ENTRADA = :seq";
  i.ordem = "I.ID_DEVOLUCAO_CLIENTE_ITEM";
  return Itens(i);
}

// A referenced note: its key, or its parts when it has none; type and observation.
QString Referencia(const QString &numero, const QString &chave, const QString &tipo,
                   const QString &observacao, const QString &from) {
  // The text in from must provide the alias R with issue date, series, company and the number
  // column named by numero. The statement ends after the company join, so the caller has to append
  // its own WHERE. tipo is quoted here as a literal, while observacao is inserted as an SQL
  // expression and brings its own quotes. A missing key gives a blank refNFe, and the other
  // columns still identify the note.
  return "SELECT NVL(" + chave + ", ' ') refNFe, KOVRA.CODIGO_UF_IBGE(E.UF) cUF, TO_CHAR(R.DATA_EMISSAO, 'YYMM') AAMM,"
         " LPAD(KOVRA.SO_NUMERO(E.CGC), 14, '0') CNPJ, '55' mod, NVL(KOVRA.SO_NUMERO(R.SERIE), '1') serie, R." +
         numero + " nNF, '" + tipo + "' tipo, " + observacao + " observacao FROM " + from +
         " JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA";
}
// Builds an expression on the alias R of Referencia: for number 4521 the text begins ' Nota fiscal
// Nro. 4521 emitida em: ' and ends with the issue date. The leading blank separates it from any
// text before it.
QString ObservacaoReferencia(const QString &numero) {
  return "' Nota fiscal Nro. ' || R." + numero + " || ' emitida em: ' || TO_CHAR(R.DATA_EMISSAO, 'DD/MM/YYYY')";
}

// The run's additional information of a kind: the union of the sources that serve it, in their
// order: the ICMS not charged to a public body (kind "F"), the note's tax lines (kinds "F" and
// "A" of categories that neither tax the freight nor are "serosa"), the observations of the ICMS
// groups of its products for its category and the region of the customer's state (kinds "F",
// "A", "DE", and for "DS" those of the outbound notes the customer returns), the cattle
// purchases' ICMS group (kind "FE"). Only the kind's own sources are planned.
#define BR(x) "TRIM(TO_CHAR(" x ", 'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS='',.'''))"
QString Adicionais(const QString &tipo) {
  // Each source delivers the same three columns, FONTE, ORDEM and TEXTO, so that they can be
  // joined by UNION ALL and sorted together at the end.
  QStringList fontes;
  // For a base of 1000, a reduction of 10 percent and a rate of 12, an item adds (1000 - 100) * 12
  // / 100 = 108.00; each item is rounded before the sum. V always has one row, so the null test is
  // what suppresses the line for a note without items. TRANSLATE swaps comma and point to give the
  // Brazilian form.
  if (tipo == "F")
    fontes << "SELECT 1 FONTE, 0 ORDEM, 'VALOR DO ICMS DESCONTADO R$ ' || TRANSLATE(TO_CHAR(V.DESCONTADO, '999,999.99'),"
              " ',.', '.,') TEXTO FROM (SELECT SUM(ROUND((I.BASE_CALCULO_ICMS - ROUND(I.BASE_CALCULO_ICMS *"
              " NVL(I.ALIQUOTA_REDUCAO, 0) / 100, 2)) * I.ALIQUOTA_ICMS / 100, 2)) DESCONTADO FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I"
              " WHERE I.SEQUENCIAL_NOTA_SAIDA = :seq) V, KOVRA_MAT.NOTA_SAIDA N"
              " LEFT JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
              " JOIN KOVRA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO ="
              " NVL(N.SEQUENCIAL_CATEGORIA_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO)"
              " WHERE N.SEQUENCIAL_NOTA_SAIDA = :seq AND CAT.VENDA_ORGAO_PUBLICO = 1 AND V.DESCONTADO IS NOT NULL";
  // A whole operation code prints with four digits and one with a fraction with one decimal: 5101
  // and 5101.1. The DECODE can name every other type COFINS because the filter admits only 1, 3
  // and 4. The category is read from the note alone, without falling back to the order's.
  if (tipo == "F" || tipo == "A")
    fontes << "SELECT DISTINCT 2 FONTE, TS.ID_TRIBUTACAO_SAIDA ORDEM, 'Nat. Op.: ' || DECODE(TRUNC(TS.CODIGO_NATUREZA_OPERACAO),"
              " TS.CODIGO_NATUREZA_OPERACAO, TO_CHAR(TS.CODIGO_NATUREZA_OPERACAO, 'FM0000'),"
              " TO_CHAR(TS.CODIGO_NATUREZA_OPERACAO, 'FM0000.0')) || ' Base Calc. Prod.: ' || " BR("TS.BASE_CALCULO") " ||"
              " ' Valor ' || DECODE(TS.CODIGO_TIPO_IMPOSTO, 1, 'ICMS', 3, 'PIS', 'COFINS') || ' Prod.: ' || " BR("TS.IMPOSTO_DEBITADO") " ||"
              " ' Aliq.: ' || TRIM(TO_CHAR(TS.ALIQUOTA, 'FM999G990D00', 'NLS_NUMERIC_CHARACTERS='',.''')) || ' ' ||"
              " SUBSTR(TS.OBSERVACAO, 1, 20) || '; ' TEXTO"
              " FROM KOVRA_FIS.TRIBUTACAO_SAIDA TS, KOVRA_MAT.NOTA_SAIDA N, KOVRA_VEN.CATEGORIA_PEDIDO CAT"
              " WHERE TS.SEQUENCIAL_NOTA_SAIDA = :seq AND N.SEQUENCIAL_NOTA_SAIDA = TS.SEQUENCIAL_NOTA_SAIDA"
              " AND N.CODIGO_EMPRESA = :empresa AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO"
              " AND NVL(CAT.CALCULA_ICMS_SOBRE_FRETE, 0) = 0 AND NVL(CAT.CATEGORIA_SEROSA, 0) = 0"
              " AND TS.CODIGO_TIPO_IMPOSTO IN (1, 3, 4) AND TS.CODIGO_TIPO_TRIBUTACAO = 1";
  if (tipo == "F" || tipo == "A" || tipo == "DE" || tipo == "DS") {
    // A customer's return looks up the outbound notes it refers to; the other kinds use the note
    // itself. Both forms fit after IN.
    const QString notas = tipo == "DS" ? "(SELECT DC.SEQUENCIAL_NOTA_SAIDA FROM KOVRA_VEN.DEVOLUCAO_CLIENTE DC"
                                         " WHERE DC.SEQUENCIAL_NOTA_ENTRADA = :seq)"
                                       : "(:seq)";
    // The lines of kind "A" lie in a different table and name the product by its code, not by its
    // sequence number. Either way the product must arrive under the alias PR.
    const QString produtos = tipo == "A" ? "JOIN KOVRA_MAT.ITEM_NOTA_SERVICO S ON S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
                                           " JOIN KOVRA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = TO_CHAR(S.CODIGO_PRODUTO)"
                                         : "JOIN KOVRA_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
                                           " JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO";
    // DISTINCT prints an observation once even when many products share the group. The category is
    // the note's own, else its order's, and the observation must belong to the region of the
    // customer's state. Blank observations are dropped by the TRIM test, since Oracle treats an
    // empty text as null.
    fontes << "SELECT DISTINCT 3 FONTE, 0 ORDEM, IG.OBSERVACAO TEXTO"
              " FROM KOVRA_MAT.NOTA_SAIDA N LEFT JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
              " JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE JOIN KOVRA_MAT.ESTADO ES ON ES.UF = C.UF " +
                  produtos +
                  " JOIN KOVRA_VEN.ITEM_GRUPO_ICMS IG ON IG.ID_GRUPO_ICMS = PR.ID_GRUPO_ICMS AND IG.DESTINO = ES.CODIGO_REGIAO_UF"
                  " AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = NVL(N.SEQUENCIAL_CATEGORIA_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO)"
                  " WHERE N.SEQUENCIAL_NOTA_SAIDA IN " + notas +
                  " AND N.CODIGO_EMPRESA = :empresa AND TRIM(IG.OBSERVACAO) IS NOT NULL";
  }
  // Takes the group from the company's cattle parameters, so :empresa is needed besides :seq. The
  // operation code is converted to text to match the column it is compared with.
  if (tipo == "FE")
    fontes << "SELECT DISTINCT 4 FONTE, 0 ORDEM, IG.OBSERVACAO || '; ' TEXTO"
              " FROM KOVRA_PEC.PARAMETROS PP JOIN KOVRA_VEN.ITEM_GRUPO_ICMS IG ON IG.ID_GRUPO_ICMS = PP.ID_GRUPO_ICMS"
              " WHERE PP.CODIGO_EMPRESA = :empresa AND TRIM(IG.OBSERVACAO) IS NOT NULL"
              " AND IG.CODIGO_NATUREZA_OPERACAO = TO_CHAR(KOVRA_MAT.NATUREZA_DEVOLUCAO(:seq))";
  // Kinds "ES" and "EC" add no source and get an empty text; going on would build a statement with
  // an empty subquery.
  if (fontes.isEmpty()) return {};
  // Sorting needs all three columns but the caller receives only TEXTO, hence the outer SELECT.
  // Without the explicit order, UNION ALL promises no sequence among the sources.
  return "SELECT X.TEXTO FROM (" + fontes.join(" UNION ALL ") + ") X ORDER BY X.FONTE, X.ORDEM, X.TEXTO";
}
#undef BR

const std::map<QString, TConsultasNFe> &Tabela() {
  // Built on the first call and kept until the program ends, so references to its entries stay
  // valid. Building it late also means that the text constants above, which it splices together,
  // are already initialised when the first call comes after program start.
  static const std::map<QString, TConsultasNFe> tabela = [] {
    // The lookups deliver the same four columns for every kind and join only the note and its
    // party. They can therefore still find a note that the header query drops for want of, say,
    // the company's city. The series is padded to three places, '1' giving '001', and the party is
    // cut at 40 characters.
    const QString buscaSaidaCliente =
        "SELECT N.SEQUENCIAL_NOTA_SAIDA SEQ, TO_CHAR(N.NOTA_SAIDA, 'FM000000000') NUMERO, LPAD(NVL(N.SERIE, ' '), 3, '0') SERIE,"
        " SUBSTR(C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL, 1, 40) PARTE FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.CLIENTE C"
        " WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)";
    // For "DE" the party is the supplier, read from FORNECEDOR directly without passing through
    // its entity.
    const QString buscaSaidaFornecedor =
        "SELECT N.SEQUENCIAL_NOTA_SAIDA SEQ, TO_CHAR(N.NOTA_SAIDA, 'FM000000000') NUMERO, LPAD(NVL(N.SERIE, ' '), 3, '0') SERIE,"
        " SUBSTR(F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL, 1, 40) PARTE FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_MAT.FORNECEDOR F"
        " WHERE F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)";
    // The customer of a return is found through the return record, as in the header, because the
    // incoming note does not name it in these joins.
    const QString buscaEntradaCliente =
        "SELECT N.SEQUENCIAL_NOTA_ENTRADA SEQ, TO_CHAR(N.NOTA_ENTRADA, 'FM000000000') NUMERO, LPAD(NVL(N.SERIE, ' '), 3, '0') SERIE,"
        " SUBSTR(C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL, 1, 40) PARTE FROM KOVRA_MAT.NOTA_ENTRADA N,"
        " KOVRA_VEN.DEVOLUCAO_CLIENTE DC, KOVRA_FIN.CLIENTE C WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
        " AND C.CODIGO_CLIENTE = DC.CODIGO_CLIENTE AND N.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)";
    // Uses the entity behind the supplier and prefers its NOME to RAZAO_SOCIAL, the same choice
    // the recipient's name makes.
    const QString buscaEntradaEntidade =
        "SELECT N.SEQUENCIAL_NOTA_ENTRADA SEQ, TO_CHAR(N.NOTA_ENTRADA, 'FM000000000') NUMERO, LPAD(NVL(N.SERIE, ' '), 3, '0') SERIE,"
        " SUBSTR(EN.CODIGO_ENTIDADE || ' - ' || NVL(EN.NOME, EN.RAZAO_SOCIAL), 1, 40) PARTE FROM KOVRA_MAT.NOTA_ENTRADA N,"
        " KOVRA_MAT.FORNECEDOR F, KOVRA_VEN.ENTIDADE EN WHERE F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
        " AND EN.ID_ENTIDADE = F.ID_ENTIDADE AND N.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)";
    std::map<QString, TConsultasNFe> t;
    // The values are given by position: header, items, referenced notes, lookup, incoming flag.
    // The additional information is left out here and filled in after all kinds exist.
    t["F"] = {CabecalhoFaturamento(), ItensFaturamento(), {}, buscaSaidaCliente, false};
    // The key is read through a LEFT join, so a referenced note without a stored key still
    // appears, with a blank refNFe. The WHERE is appended here because Referencia ends without
    // one.
    t["A"] = {CabecalhoSaida("A"), ItensAvulsa(),
              Referencia("NOTA_SAIDA", "NF.CHAVE_ACESSO", "C", ObservacaoReferencia("NOTA_SAIDA"),
                         "KOVRA_MAT.NOTA_SAIDA_REFERENCIADA NR JOIN KOVRA_MAT.NOTA_SAIDA R ON R.SEQUENCIAL_NOTA_SAIDA ="
                         " NR.SEQUENCIAL_NOTA_REFERENCIADA LEFT JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL") +
                  " WHERE NR.SEQUENCIAL_NOTA_SAIDA = :seq",
              buscaSaidaCliente, false};
    // An outbound return refers to the incoming note it gives back. The key is stored on that note
    // itself, so no further join is needed, and the observation is a blank.
    t["DE"] = {CabecalhoSaida("DE"), ItensDevolucaoEntrada(),
               Referencia("NOTA_ENTRADA", "R.CHAVE_ACESSO_NFE", "D", "' '",
                          "KOVRA_MAT.NOTA_DEVOLUCAO ND JOIN KOVRA_MAT.NOTA_ENTRADA R ON R.SEQUENCIAL_NOTA_ENTRADA ="
                          " ND.SEQUENCIAL_NOTA_ENTRADA") +
                   " WHERE ND.SEQUENCIAL_NOTA_SAIDA = :seq",
               buscaSaidaFornecedor, false};
    // The opposite direction: an incoming return refers to the outbound note the customer sends
    // back, and the key again comes through a LEFT join.
    t["DS"] = {CabecalhoEntrada("DS"), ItensDevolucaoSaida(),
               Referencia("NOTA_SAIDA", "NF.CHAVE_ACESSO", "D", ObservacaoReferencia("NOTA_SAIDA"),
                          "KOVRA_VEN.DEVOLUCAO_CLIENTE DC JOIN KOVRA_MAT.NOTA_SAIDA R ON R.SEQUENCIAL_NOTA_SAIDA ="
                          " DC.SEQUENCIAL_NOTA_SAIDA LEFT JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL") +
                   " WHERE DC.SEQUENCIAL_NOTA_ENTRADA = :seq",
               buscaEntradaCliente, true};
    t["FE"] = {CabecalhoEntrada("FE"), ItensGado(), {}, buscaEntradaEntidade, true};
    // The two kinds share the lookup and the builders; the kind passed on is what makes them
    // differ, in the plate for "ES" and in unit and CST for "EC".
    for (const char *k : {"ES", "EC"}) t[k] = {CabecalhoEntrada(k), ItensEntrada(k), {}, buscaEntradaEntidade, true};
    // The binding is by reference, so the text is written into the map's own entries. A kind added
    // above is covered without a change here, but Adicionais gives it an empty text until it names
    // a source for it.
    for (auto &[tipo, consultas] : t) consultas.adicionais = Adicionais(tipo);
    return t;
  }();
  return tabela;
}

}  // namespace

// The kind is compared exactly, so "f" or a trailing blank is refused. The reference returned
// points into the static table and need not be copied.
const TConsultasNFe &ConsultasNFe(const QString &tpnf) {
  const auto &t = Tabela();
  const auto it = t.find(tpnf);
  if (it == t.end()) throw Exception("Tipo de nota inválido para a NF-e: \"" + tpnf + "\".");
  return it->second;
}

// The note's titles: tied to its order or to the note itself, valued by their index on the
// issue date; totals over all the note's titles on every row.
const char *const SQLTituloNFe =
    "SELECT :NFAT NFAT, TO_CHAR(SUM(X.VALOR) OVER (), 'FM99999999999990.00') VOrig,"
    " CASE WHEN SUM(X.DESCONTO) OVER () = 0 THEN ' ' ELSE TO_CHAR(SUM(X.VALOR) OVER () * SUM(X.DESCONTO) OVER () / 100,"
    " 'FM99999999999990.00') END VDesc,"
    " TO_CHAR(SUM(X.VALOR) OVER () - SUM(X.VALOR) OVER () * SUM(X.DESCONTO) OVER () / 100, 'FM99999999999990.00') VLiq,"
    " X.NUMERO_TITULO NDup, TO_CHAR(X.VENCIMENTO, 'YYYY-MM-DD') DVenc, TO_CHAR(X.VALOR, 'FM99999999999990.00') VDup"
    " FROM (SELECT T.NUMERO_TITULO, NVL(T.DESCONTO, 0) DESCONTO,"
    " DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO), T.DATA_VENCIMENTO) VENCIMENTO,"
    " ROUND(T.VALOR * NVL(KOVRA_FIN.VALOR_INDICE(T.CODIGO_INDICE, N.DATA_EMISSAO), 1), 2) VALOR, T.PARCELA"
    " FROM KOVRA_FIN.TITULO_RECEBER T JOIN KOVRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = :seq"
    " LEFT JOIN KOVRA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"
    " LEFT JOIN KOVRA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE"
    " LEFT JOIN KOVRA_FIN.TIPO_COMISSAO TC ON TC.TIPO_COMISSAO = RP.TIPO_COMISSAO"
    " WHERE EXISTS (SELECT 1 FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
    " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
    " AND (RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA OR (RT.SEQUENCIAL_NOTA_SAIDA IS NULL"
    " AND RT.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO)))"
    " AND NVL(TC.COMPOSICAO, ' ') <> 'R') X ORDER BY X.VENCIMENTO, X.PARCELA, X.NUMERO_TITULO";

// Expands to adjacent string literals that the compiler joins, so the argument must itself be a
// literal, never a QString; that is what lets it serve in constants of type const char *. A value
// of 1234.5 prints as '1.234,50', and a null stays null because there is no NVL.
#define BR(x) "TRIM(TO_CHAR(" x ", 'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS='',.'''))"
// Kind "FE": the producer notes of the purchase and property that carry the note's cattle
// species, and the settlement's payments in date order.
const char *const SQLTotalNFP =
    "SELECT " BR("SUM(NFP.VALOR_TOTAL)") " TOTAL FROM KOVRA_PEC.NOTA_FISCAL_PRODUTOR NFP"
    " WHERE NFP.ID_ORDEM_COMPRA_GADO = :ordem AND NFP.ID_PROPRIEDADE_RURAL = :propriedade"
    " AND EXISTS (SELECT 1 FROM KOVRA_PEC.ITEM_NOTA_FISCAL_PRODUTOR INP, KOVRA_PEC.ITEM_ESPECIE_NOTA IEN"
    " WHERE INP.ID_NOTA_FISCAL_PRODUTOR = NFP.ID_NOTA_FISCAL_PRODUTOR AND IEN.ID_ESPECIE_GADO = INP.ID_ESPECIE_GADO"
    " AND IEN.SEQUENCIAL_NOTA_ENTRADA = :seq)";
// One row for each payment of the settlement. The second sort column fixes the order of payments
// due on the same day, which would otherwise be arbitrary; a payment without a due date comes
// last, as Oracle sorts nulls after values.
const char *const SQLNPR =
    "SELECT " BR("AF.VALOR") " VALOR, TO_CHAR(AF.DATA_VENCIMENTO, 'DD/MM/YYYY') VENCIMENTO"
    " FROM KOVRA_PEC.ACERTO_FORMA_PAGAMENTO AF WHERE AF.ID_ACERTO = :acerto"
    " ORDER BY AF.DATA_VENCIMENTO, AF.ID_ACERTO_FORMA_PAGAMENTO";
#undef BR
