/*
 * Composes bank collection slips from the current row of a title query and prints them.
 * ImprimeBoletosLaser drives a run: it first composes and checks all the titles on a separate
 * component, then numbers, composes and prints them one by one, each in a transaction.
 * CompoeBoleto fills the slip component for that run and for the slip form, while
 * ImprimeBoletoCobreBemX fills the CobreBemX component instead. The functions share the queries
 * held in TBoletoLaser, whose Dialogo and Formulario flags select the variants. Supporting queries
 * stay open between titles and are read again when their parameters change.
 */
#include "U_BoletoLaser.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <memory>

#include <IniFiles.h>
#include <Workstation.h>

#include <QDir>

#include "Febraban.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

// Goes after a FROM that already defines the aliases TR, B and E. CT is the title's own account,
// while CA falls back to the bank's default one when the title has none. The postal code is the
// billing one if the billing street or number has text. With both blank, Oracle trims the joined
// text to NULL, the length test is not true and the customer's main address is taken.
const char *const SqlJuncoesBoleto =
    "  JOIN KOVRA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = TR.CODIGO_CLIENTE\n"
    "  LEFT JOIN KOVRA_FIN.CEP CP ON CP.CEP = CASE WHEN LENGTH(TRIM(CLI.ENDERECO_COBRANCA || ' ' || "
    "CLI.NUMERO_COBRANCA)) > 0\n"
    "                                         THEN CLI.CEP_COBRANCA ELSE CLI.CEP END\n"
    "  LEFT JOIN KOVRA_FIN.CIDADE CID ON CID.ID_CIDADE = CP.CODIGO_CIDADE\n"
    "  JOIN KOVRA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = TR.CODIGO_EMPRESA\n"
    "  LEFT JOIN KOVRA_FIN.CEP CEP_EMP ON CEP_EMP.CEP = EMP.CEP\n"
    "  LEFT JOIN KOVRA_FIN.CIDADE CID_EMP ON CID_EMP.ID_CIDADE = CEP_EMP.CODIGO_CIDADE\n"
    "  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CT ON CT.SEQUENCIAL_CONTA_CORRENTE = TR.SEQUENCIAL_CONTA_CORRENTE\n"
    "  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CA\n"
    "         ON CA.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)\n"
    "  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CTC ON CTC.SEQUENCIAL_CONTA_CORRENTE = TR.SEQ_CONTA_CORRESPONDENTE\n"
    "  LEFT JOIN KOVRA_FIN.BANCO BC ON BC.CODIGO_BANCO = CTC.CODIGO_BANCO\n"
    "  LEFT JOIN KOVRA_FIS.EMPRESA EMP_CT ON EMP_CT.CODIGO_EMPRESA = CT.CODIGO_EMPRESA\n"
    "  LEFT JOIN KOVRA_FIN.CEP CEP_CT ON CEP_CT.CEP = EMP_CT.CEP\n"
    "  LEFT JOIN KOVRA_FIN.CIDADE CID_CT ON CID_CT.ID_CIDADE = CEP_CT.CODIGO_CIDADE\n"
    "  LEFT JOIN KOVRA_FIN.CARTEIRA CTR ON CTR.CODIGO_CARTEIRA = E.CODIGO_CARTEIRA\n"
    "  LEFT JOIN KOVRA_FIN.INSTRUCAO_CLIENTE I ON I.CODIGO_CLIENTE = CLI.CODIGO_CLIENTE\n";

// The laser slips' due date is the title's (its original one when the species prints that);
// the value options 0 and "any other" only. The slip dialog's title query
// (SqlTitulos in U_EdocImpressaoBoleto.cpp) is another statement with its own rules: there
// option 2 puts the base date on the slip. Two statements, two rules, each kept as given.
const QString SqlImpressaoBoletoLaser = QString(
    "SELECT T.*,\n"
    "       ROUND(T.VALOR * T.DESCONTO / 100, 2) VALOR_DESCONTO,\n"
    "       TO_CHAR(T.DATA_VENCIMENTO, 'DDD') || SUBSTR(TO_CHAR(T.DATA_VENCIMENTO, 'YYYY'), 4, 1) VENCIMENTO_JULIANO,\n"
    "       KOVRA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(T.CODIGO_BANCO, T.CODIGO_CEDENTE || T.DIGITO_CEDENTE) "
    "CODIGO_CEDENTE_FORMATADO\n"
    "  FROM (SELECT DISTINCT TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_EMISSAO, TR.NUMERO_TITULO_BANCO,\n"
    "       NVL(TR.DESCONTO, 0) DESCONTO, TR.DATA_DESCONTO, NVL(TR.MORA_DIARIA, 0) MORA_DIARIA,\n"
    "       CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN TO_CHAR(P.NUMERO_PEDIDO) WHEN 'N' THEN TO_CHAR(NS.NOTA_SAIDA)\n"
    "            ELSE TR.NUMERO_TITULO END NUMERO_TITULO,\n"
    "       NVL(CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN TO_CHAR(P.NUMERO_PEDIDO) WHEN 'N' THEN TO_CHAR(NS.NOTA_SAIDA)\n"
    "            END, TR.NUMERO_TITULO) NUMERO_DOCUMENTO,\n"
    "       CASE WHEN E.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN TR.DATA_VENCIMENTO_ORIGINAL ELSE TR.DATA_VENCIMENTO END "
    "DATA_VENCIMENTO,\n"
    "       TO_CHAR(CASE WHEN E.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN TR.DATA_VENCIMENTO_ORIGINAL ELSE TR.DATA_VENCIMENTO END,\n"
    "               'DDMMYY') DATA_VENCIMENTO_HSBC,\n"
    "       CASE WHEN :OPCAO_VALOR = 0\n"
    "            THEN TR.VALOR * CASE WHEN NVL(TR.CODIGO_INDICE, 1) = 1 THEN 1\n"
    "                                 ELSE KOVRA_FIN.VALOR_INDICE(TR.CODIGO_INDICE, :DATA_BASE) END\n"
    "            ELSE KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER,\n"
    "                 CASE WHEN NVL(TR.CODIGO_INDICE, 1) = 1 THEN SYSDATE ELSE :DATA_BASE END) END VALOR,\n"
    "       TR.CODIGO_EMPRESA_LOCAL EMPRESA_LOCAL, CLI.RAZAO_SOCIAL, CLI.RAZAO_SOCIAL NOME_CLIENTE,\n"
    "       REPLACE(REPLACE(REPLACE(CLI.CGC, '.', ''), '/', ''), '-', '') CNPJ_CLIENTE,\n"
    "       CLI.ENDERECO || ' ' || CLI.NUMERO || ' - ' || CLI.BAIRRO ENDERECO_BAIRRO_CLIENTE,\n"
    "       'CEP: ' || CLI.CEP_COBRANCA || ' - ' || CLI.CIDADE_COBRANCA CEP_CIDADE_CLIENTE,\n"
    "       CASE WHEN CEP_CT.CEP IS NOT NULL THEN CEP_CT.CEP || ' ' || CID_CT.DESCRICAO || ' ' || CID_CT.UF\n"
    "            ELSE CEP_EMP.CEP || ' ' || CID_EMP.DESCRICAO || ' ' || CID_EMP.UF END COMPLEMENTO_CEDENTE,\n"
    "       CASE WHEN LENGTH(TRIM(CLI.ENDERECO_COBRANCA || ' ' || CLI.NUMERO_COBRANCA)) > 0\n"
    "            THEN CLI.ENDERECO_COBRANCA || ' ' || CLI.NUMERO_COBRANCA ELSE CLI.ENDERECO || ' ' || CLI.NUMERO END "
    "ENDERECO,\n"
    "       CASE WHEN LENGTH(TRIM(CLI.ENDERECO_COBRANCA || ' ' || CLI.NUMERO_COBRANCA)) > 0\n"
    "            THEN CLI.BAIRRO_COBRANCA ELSE CLI.BAIRRO END BAIRRO,\n"
    "       KOVRA.SO_NUMERO(CASE WHEN LENGTH(TRIM(CLI.ENDERECO_COBRANCA || ' ' || CLI.NUMERO_COBRANCA)) > 0\n"
    "            THEN CLI.CEP_COBRANCA ELSE CLI.CEP END) CEP,\n"
    "       CLI.TIPO_PESSOA TIPO_INSCRICAO, CLI.CODIGO_CLIENTE || '/' || P.CODIGO_REPRESENTANTE "
    "CODIGO_CLIENTE_REPRESENTANTE,\n"
    "       CID.UF, CID.DESCRICAO CIDADE,\n"
    "       EMP.CODIGO_EMPRESA, EMP.CGC CNPJ, EMP.RAZAO_SOCIAL NOME_EMPRESA, EMP.EMAIL_FINANCEIRO,\n"
    "       P.CODIGO_REPRESENTANTE, CLI.CODIGO_CLIENTE,\n"
    "       E.VALOR_MINIMO VALOR_MINIMO_BOLETO, E.TAXA_ADICIONAL, NVL(E.MULTA, 0) MULTA, E.ID_ESPECIE_COBRANCA,\n"
    "       ' ' INSTRUCAO, ' ' OBSERVACAO_ESPECIE,\n"
    "       CASE WHEN CLI.UTILIZA_MORA_DIARIA = 1 THEN CLI.PERCENTUAL_MORA_DIARIA ELSE E.PERCENTUAL_MORA_DIARIA END / 100 "
    "MORA,\n"
    "       B.CODIGO_BANCO,\n"
    "       CASE WHEN TR.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN BC.LOCAL_PAGAMENTO ELSE B.LOCAL_PAGAMENTO END "
    "LOCAL_PAGAMENTO,\n"
    "       E.CODIGO_CARTEIRA CARTEIRA, CTR.CARTEIRA_IMPRESSAO, CTR.ESPECIE_BOLETO,\n"
    "       CA.NOME NOME_CEDENTE, CA.IMPRIME_ENDERECO_CEDENTE, CA.USO_BANCO_COBRANCA, CA.IMPRIME_DIGITO_VERIFICADOR,\n"
    "       CA.ACEITE_COBRANCA, CA.CODIGO_EMPRESA_BANCO, CA.IDENTIFICACAO_EMPRESA_COBRANCA,\n"
    "       NVL(CA.UTILIZA_COBREBEMX, 0) UTILIZA_COBREBEMX,\n"
    "       CA.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, CA.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,\n"
    "       CA.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, CA.ID_TIPO_CONTA TIPO_CONTA, NVL(CA.CIP, '000') CIP,\n"
    "       CASE WHEN CA.IMPRIME_ENDERECO_CEDENTE = 1\n"
    "            THEN CA.ENDERECO || ',' || CA.NUMERO || ' - ' || CA.BAIRRO || ' - ' || CA.CIDADE || ' - ' || CA.UF ||\n"
    "                 ' - CEP: ' || CA.CEP\n"
    "            WHEN EMP_CT.ENDERECO IS NOT NULL THEN EMP_CT.ENDERECO || ', ' || EMP_CT.NUMERO || ' ' || EMP_CT.BAIRRO\n"
    "            ELSE EMP.ENDERECO || ', ' || EMP.NUMERO || ' ' || EMP.BAIRRO END ENDERECO_CEDENTE,\n"
    "       CASE WHEN TR.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN CTC.IMPRIME_SACADOR_AVALISTA\n"
    "            ELSE CA.IMPRIME_SACADOR_AVALISTA END IMPRIME_SACADOR_AVALISTA,\n"
    "       CASE WHEN TR.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN CTC.SACADOR_AVALISTA ELSE CA.SACADOR_AVALISTA END "
    "SACADOR_AVALISTA,\n"
    "       CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN B.CODIGO_EMPRESA_BANCO ELSE CA.CODIGO_CEDENTE END "
    "CODIGO_CEDENTE,\n"
    "       CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN B.DIGITO_EMPRESA_BANCO ELSE CA.DIGITO_CEDENTE END "
    "DIGITO_CEDENTE,\n"
    "       NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA, TR.SEQ_CONTA_CORRESPONDENTE, CTC.CODIGO_BANCO BANCO_CORRESPONDENTE,\n"
    "       I.COMPLEMENTO,\n"
    "       NVL((SELECT SUM(TO_NUMBER(NVL(REPLACE(KOVRA.RETIRA_ESPACOS(IT.COMPLEMENTO), ',', '.'), '0')))\n"
    "              FROM KOVRA_FIN.INSTRUCAO_TITULO IT, KOVRA_FIN.INSTRUCAO_COBRANCA IC\n"
    "             WHERE IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
    "               AND IC.ID_INSTRUCAO_COBRANCA = IT.ID_INSTRUCAO_COBRANCA\n"
    "               AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N'), 0) DESCONTO_ABATIMENTO,\n"
    "       NVL(E.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO, NVL(E.COBRANCA_REGISTRADA, 1) "
    "COBRANCA_REGISTRADA,\n"
    "       KOVRA_FIN.PARCELA(TR.SEQUENCIAL_TITULO_RECEBER) PARCELA, NVL(CTR.TIPO_COBRANCA, 0) TIPO_COBRANCA_CARTEIRA,\n"
    "       ROUND(TR.VALOR * NVL(TR.MULTA, 0) / 100, 2) VALOR_MULTA\n"
    "  FROM KOVRA_FIN.TITULO_RECEBER TR\n"
    "  JOIN KOVRA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA AND E.TIPO = 'CO'\n"
    "  JOIN KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = TR.CODIGO_BANCO\n"
    "  JOIN KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
    "  JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n") +
    SqlJuncoesBoleto +
    " WHERE TR.DATA_BAIXA IS NULL\n"
    "   AND (B.CODIGO_BANCO = :BANCO OR :BANCO = 0)) T\n";

namespace {

// Returns the query closed, with its SQL set and its parameters still to be filled. Owner frees
// it, and since component names are unique within an owner, two queries of the same name cannot
// share one.
TQuery *CriaQuery(TComponent *Owner, const QString &Nome, const QString &Sql) {
  auto *q = new TQuery(Owner);
  q->SetName(Nome);
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(Sql);
  return q;
}

// A null column reads as an empty string here, so code that must tell null from blank tests IsNull
// on the field itself.
QString Campo(TQuery *q, const char *nome) { return q->FieldByName(nome)->AsString(); }

// The columns of the first row for the title, empty without one; a failing
// look-up leaves the placeholders as they stood.
bool Primeiro(const QString &Sql, double Titulo, QStringList &Valores) {
  try {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText(Sql);
    q.ParamByName("sequencial_titulo_receber")->SetAsFloat(Titulo);
    q.Open();
    // Without a row this still yields one blank per column, so a placeholder is erased from the
    // text. Only an exception makes the caller keep the text as it was.
    for (int i = 0; i < q.FieldCount(); ++i) Valores << (q.IsEmpty() ? QString() : q.Fields(i)->AsString());
    return true;
  } catch (const std::exception &) {
    return false;
  }
}

}  // namespace

// Under METODO_E the company is remapped before it is read: 1 becomes 3, 2 becomes 4 and any other
// number stays. Under the other methods the number given is used as it is. Chamado goes into the
// SQL comment and so marks which program issued the statement.
TQuery *CriaQueryDadosCedente(TComponent *Owner, const QString &Chamado) {
  return CriaQuery(Owner, "Q_DadosCedente",
                   "SELECT /*PRG# " + Chamado +
                       "*/ E.RAZAO_SOCIAL CEDENTE, E.CGC, E.ENDERECO, E.CEP, E.BAIRRO, E.CIDADE, E.UF FROM "
                       "KOVRA_FIS.EMPRESA E, KOVRA.CONFIG_KOVRA C WHERE E.CODIGO_EMPRESA = "
                       "DECODE(C.CALCULO_FATURAMENTO,'METODO_E',DECODE(:EMPRESA,1,3,2,4,:EMPRESA) ,:EMPRESA)");
}

// The branch and account of the title's account and of its correspondent's,
// each in its own columns of one row.
TQuery *CriaQueryAgenciaBoleto(TComponent *Owner) {
  // Each half of the union fills its own columns and leaves the other half's null, and MAX, which
  // skips nulls, folds the two into one row. Having no GROUP BY, the statement returns that row
  // even when neither account is found, so its readers get blanks and need no empty test. The
  // outer joins keep an account that has no branch. The second SELECT is matched to the first by
  // column position, so a new column needs its place in both.
  return CriaQuery(
      Owner, "Q_AgenciaBoleto",
      "SELECT MAX(CODIGO_AGENCIA_DEFAULT) CODIGO_AGENCIA_DEFAULT, MAX(DIGITO_AGENCIA_DEFAULT) DIGITO_AGENCIA_DEFAULT,\n"
      "       MAX(NUMERO_CONTA_DEFAULT) NUMERO_CONTA_DEFAULT, MAX(DIGITO_CONTA_DEFAULT) DIGITO_CONTA_DEFAULT,\n"
      "       MAX(PREFIXO_BOLETO_DEFAULT) PREFIXO_BOLETO_DEFAULT,\n"
      "       MAX(CODIGO_AGENCIA_CORRESPONDENTE) CODIGO_AGENCIA_CORRESPONDENTE,\n"
      "       MAX(DIGITO_AGENCIA_CORRESPONDENTE) DIGITO_AGENCIA_CORRESPONDENTE,\n"
      "       MAX(NUMERO_CONTA_CORRESPONDENTE) NUMERO_CONTA_CORRESPONDENTE,\n"
      "       MAX(DIGITO_CONTA_CORRESPONDENTE) DIGITO_CONTA_CORRESPONDENTE,\n"
      "       MAX(PREFIXO_BOLETO_CORRESPONDENTE) PREFIXO_BOLETO_CORRESPONDENTE, MAX(POSTO_AGENCIA) POSTO_AGENCIA\n"
      "  FROM (SELECT A.NUMERO_AGENCIA CODIGO_AGENCIA_DEFAULT, A.DIGITO DIGITO_AGENCIA_DEFAULT,\n"
      "               C.NUMERO_CONTA NUMERO_CONTA_DEFAULT, C.DIGITO DIGITO_CONTA_DEFAULT,\n"
      "               C.PREFIXO_BOLETO PREFIXO_BOLETO_DEFAULT, NULL CODIGO_AGENCIA_CORRESPONDENTE,\n"
      "               NULL DIGITO_AGENCIA_CORRESPONDENTE, NULL NUMERO_CONTA_CORRESPONDENTE,\n"
      "               NULL DIGITO_CONTA_CORRESPONDENTE, NULL PREFIXO_BOLETO_CORRESPONDENTE, A.POSTO_AGENCIA\n"
      "          FROM KOVRA_FIN.CONTA_CORRENTE C, KOVRA_FIN.AGENCIA A\n"
      "         WHERE A.SEQUENCIAL_AGENCIA(+) = C.SEQUENCIAL_AGENCIA\n"
      "           AND C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE\n"
      "        UNION ALL\n"
      "        SELECT NULL, NULL, NULL, NULL, NULL, A.NUMERO_AGENCIA, A.DIGITO, C.NUMERO_CONTA, C.DIGITO,\n"
      "               C.PREFIXO_BOLETO, NULL\n"
      "          FROM KOVRA_FIN.CONTA_CORRENTE C, KOVRA_FIN.AGENCIA A\n"
      "         WHERE A.SEQUENCIAL_AGENCIA(+) = C.SEQUENCIAL_AGENCIA\n"
      "           AND C.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE) X");
}

// The account's own text wins unless RETIRA_ESPACOS_ENTER reduces it to nothing, in which case the
// bank's is taken. Both the bank and the account must exist: with either missing there is no row,
// and so no observation.
TQuery *CriaQueryObservacaoBanco(TComponent *Owner, const QString &Chamado) {
  return CriaQuery(Owner, "Q_Observacao_Banco",
                   "SELECT /*PRG# " + Chamado +
                       "*/ DECODE(KOVRA.RETIRA_ESPACOS_ENTER(C.OBSERVACAO_BOLETO),NULL,B.OBSERVACAO_BOLETO, "
                       "C.OBSERVACAO_BOLETO) OBSERVACAO_BOLETO FROM KOVRA_FIN.BANCO B, KOVRA_FIN.CONTA_CORRENTE C WHERE "
                       "B.CODIGO_BANCO = :BANCO AND C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE");
}

// Here a flag on the account, not the presence of a text, chooses between its observation and the
// bank's, and the LEFT JOIN still gives the bank's text when no account matches.
// GERAR_OBS_PADRAO_VARIAVEIS is read by the slip form's functions, so a TBoletoLaser with
// Formulario set needs this query in Q_Observacao_Banco. It bears the same component name as the
// other observation query, so one owner can hold one of the two.
TQuery *CriaQueryObservacaoBancoBoleto(TComponent *Owner) {
  return CriaQuery(Owner, "Q_Observacao_Banco",
                   "SELECT CASE WHEN C.USA_OBSERVACAO_PROPRIA = 1 THEN C.OBSERVACAO_BOLETO ELSE B.OBSERVACAO_BOLETO END "
                   "OBSERVACAO_BOLETO, CASE WHEN C.USA_OBSERVACAO_PROPRIA = 1 THEN NVL(C.GERAR_OBS_PADRAO_VARIAVEIS, 0) "
                   "ELSE 0 END GERAR_OBS_PADRAO_VARIAVEIS FROM KOVRA_FIN.BANCO B LEFT JOIN KOVRA_FIN.CONTA_CORRENTE C ON "
                   "C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE WHERE B.CODIGO_BANCO = :BANCO");
}

// One row of settings for a company. The receipt flag is read while a slip is composed, and the
// image folder is required by the CobreBemX print.
TQuery *CriaQueryParametrosFinanceiro(TComponent *Owner) {
  return CriaQuery(Owner, "Q_ParametrosFinanceiro",
                   "SELECT IMPRIME_COMPROVANTE_ENTREGA, CAMINHO_IMAGENS_COBREBEMX FROM KOVRA_FIN.PARAMETROS WHERE "
                   "CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Of these settings the slip code reads DESCONTO_ABATIMENTO_BOLETO: a value of 1 lets the title's
// abatement go on the slip as an amount. A company without a row counts as not allowing it.
TQuery *CriaQueryParametrosVenda(TComponent *Owner, const QString &Chamado) {
  return CriaQuery(Owner, "Q_Parametros",
                   "select /*PRG# " + Chamado +
                       "*/ valor_minimo_boleto, taxa_adicional, desconto_abatimento_boleto from kovra_ven.parametros "
                       "where codigo_empresa = :codigo_empresa");
}

// Gives the slip component its state before any title. CompoeBoleto then overwrites much of it
// title by title, such as the place of payment, acceptance and registration, while the occurrence
// type, the registration sheet and the issue mode stay as set here. With a null Owner the caller
// must free the component, as VerificaBoletos does through a unique_ptr.
TgbTitulo *CriaBoleto(TComponent *Owner) {
  auto *gb = new TgbTitulo(Owner);
  gb->SetName("gbBoleto");
  gb->SetTipoOcorrencia(toRemessaRegistrar);
  gb->SetLocalPagamento(QString::fromUtf8("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
  gb->Cedente.SetTipoInscricao(tiPessoaFisica);
  gb->SetAceiteDocumento(adNao);
  gb->SetImprimeComprovanteEntrega(aNao);
  gb->SetImprimeFichaRegistro(tNao);
  gb->SetEspecieDocumento(edRecibo);
  gb->SetEmissaoBoleto(ebClienteEmite);
  gb->SetTipoIdentificadorBoleto(4);
  gb->SetCobrancaRegistrada(1);
  return gb;
}

namespace {

// The note, order, customer and agent put in for their placeholders, read in one look-up.
QString SubstituiCodigos(const QString &Texto, TQuery *Boleto, const QString &Chamado) {
  QString texto = Texto;
  const bool nota = texto.contains("<numero nota>"), pedido = texto.contains("<numero pedido>"),
             codigos = texto.contains("<codigo cliente>") || texto.contains("<codigo agente>");
  // A text without any of these placeholders costs no query.
  if (!nota && !pedido && !codigos) return texto;
  // The link table carries no order: the order is the title's own.
  QStringList v;
  // The note and the order come through LEFT JOINs, so a title without them still returns its row
  // and their placeholders become blank.
  if (!Primeiro("SELECT /*PRG# " + Chamado +
                    "*/ nvl(ns.nota_saida,'')nota_saida, nvl(ped.numero_pedido,'')numero_pedido, "
                    "nvl(tr.codigo_cliente,'')codigo_cliente, nvl(tr.codigo_representante,'')codigo_representante "
                    "FROM kovra_fin.titulo_receber tr "
                    "LEFT JOIN kovra_fin.relacionamento_titulo_receber rtr ON rtr.sequencial_titulo_receber = "
                    "tr.sequencial_titulo_receber "
                    "LEFT JOIN kovra_mat.nota_saida ns ON ns.sequencial_nota_saida = rtr.sequencial_nota_saida "
                    "LEFT JOIN kovra_ven.pedido ped ON ped.sequencial_pedido = tr.sequencial_pedido "
                    "WHERE tr.sequencial_titulo_receber = :sequencial_titulo_receber",
                Boleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat(), v))
    return texto;
  // The indexes follow the column order of the SELECT above: note, order, customer, agent. A
  // column put in between would shift them.
  if (nota) texto.replace("<numero nota>", v.value(0));
  if (pedido) texto.replace("<numero pedido>", v.value(1));
  if (codigos) {
    texto.replace("<codigo cliente>", v.value(2));
    texto.replace("<codigo agente>", v.value(3));
  }
  return texto;
}

}  // namespace

// Fills in the placeholders of an observation for the laser slip. Abatimento is optional and is
// set to true but not reset, so the caller initialises it to false.
QString SubstituiMarcadores(const QString &Texto, TQuery *Boleto, const QString &Chamado, bool *Abatimento) {
  QString texto = SubstituiCodigos(Texto, Boleto, Chamado);
  if (texto.contains("<valor abatimento>")) {
    const double abatimento = Boleto->FieldByName("DESCONTO_ABATIMENTO")->AsFloat();
    // An amount above zero becomes a whole sentence; zero or less erases the placeholder. An
    // abatement of 12.50 gives "Conceder Abatimento de R$12,50 sobre o Valor do Título" with
    // Brazilian separators.
    texto.replace("<valor abatimento>", abatimento > 0 ? " Conceder Abatimento de R$" + FormatFloat(",0.00", abatimento) +
                                                             QString::fromUtf8(" sobre o Valor do Título")
                                                       : QString());
    // Set for the placeholder's presence, even when its text came out blank. CompoeBoleto then
    // leaves the amount out of the slip's own abatement field, so the abatement is not stated
    // twice.
    if (Abatimento) *Abatimento = true;
  }
  texto.replace("<valor_multa>", FloatToStr(Boleto->FieldByName("VALOR_MULTA")->AsFloat()));
  return texto;
}

namespace {

// Slips of one run mostly share their company, bank and account: a supporting
// query already open on the same values holds what reopening it would read.
void Reabre(TQuery *Q, const QList<QPair<QString, QVariant>> &Valores) {
  // Starting from Active means that a closed query is reopened whatever its parameters hold, so
  // closing one is the way to force a fresh read; ImprimeBoletosLaser relies on this at the start
  // of a run. Valores has to name each parameter that changes between titles, since one left out
  // would keep the rows of the title before.
  bool iguais = Q->Active();
  for (const auto &[nome, valor] : Valores) iguais = iguais && Q->ParamByName(nome)->Value() == valor;
  if (iguais) return;
  Q->Close();
  for (const auto &[nome, valor] : Valores) Q->ParamByName(nome)->SetValue(valor);
  Q->Open();
}

}  // namespace

QVariant ObservacaoBanco(TQuery *Q_Observacao_Banco, double Banco, double SequencialConta, TQuery *Boleto,
                         const QString &Chamado, bool *Abatimento) {
  Reabre(Q_Observacao_Banco, {{"BANCO", Banco}, {"SEQUENCIAL_CONTA_CORRENTE", SequencialConta}});
  // A null result means that there is no observation, as opposed to one whose text came out blank.
  // CompoeInstrucoes tests for that null when it decides on METODO_E's default lines.
  if (Q_Observacao_Banco->IsEmpty() || Q_Observacao_Banco->FieldByName("OBSERVACAO_BOLETO")->IsNull()) return {};
  return SubstituiMarcadores(Campo(Q_Observacao_Banco, "OBSERVACAO_BOLETO"), Boleto, Chamado, Abatimento);
}

// Has the database give the title its bank number. Nothing comes back from the call: the caller
// reads NUMERO_TITULO_BANCO afterwards, inside the same transaction, so that a rollback undoes the
// number.
void NumeraTitulo(double Titulo) {
  TQuery q;
  q.SetDatabaseName("data_base");
  q.SQL()->SetText("begin kovra_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber); end;");
  q.ParamByName("p_sequencial_titulo_receber")->SetAsFloat(Titulo);
  q.ExecSQL();
}

namespace {

// The slip fields as the clerk knows them.
QString NomeDoCampo(const QString &Campo) {
  // The keys are the field names an EBoletoError carries and must match them letter for letter. A
  // name not listed is shown to the clerk as it stands.
  static const QMap<QString, QString> nomes{
      {"Cedente.ContaBancaria.Banco.Codigo", "Banco"},
      {"Cedente.ContaBancaria.CodigoAgencia", QString::fromUtf8("Agência")},
      {"Cedente.ContaBancaria.NumeroConta", "Conta corrente"},
      {"Carteira", "Carteira"},
      {"Cedente.CodigoCedente", QString::fromUtf8("Código do cedente")},
      {"Cedente.Cedente7posicoes", QString::fromUtf8("Código do cedente de 7 posições")},
      {"Cedente.CodigoConvenio", QString::fromUtf8("Convênio")},
      {"CobrancaRegistrada", QString::fromUtf8("Cobrança registrada")},
      {"Parcela", "Parcela"},
      {"NossoNumero", QString::fromUtf8("Nosso-número")},
      {"ValorDocumento", "Valor do documento"},
      {"DataVencimento", "Vencimento"},
      {"Cedente.Nome", QString::fromUtf8("Nome do cedente")},
      {"Cedente.NumeroCPFCGC", "CNPJ/CPF do cedente"},
      {"Cedente.EnderecoCedente", QString::fromUtf8("Endereço do cedente")},
      {"Cedente.Endereco.Rua", QString::fromUtf8("Endereço do cedente")},
      {"Sacado.Nome", "Nome do sacado"},
      {"Sacado.NumeroCPFCGC", "CNPJ/CPF do sacado"},
  };
  return nomes.value(Campo, Campo);
}

QString Regra(const EBoletoError &e) {
  // Each text completes the sentence that MensagemRecusa begins with the field and its value, so
  // it has to read as a predicate. Limite changes meaning with the rule: a number of digits, the
  // expected prefix, the right check digit or a range of dates.
  switch (e.Regra()) {
    case TRecusaBoleto::BancoSemRegras: return QString::fromUtf8("não é um banco cujos boletos o sistema saiba compor");
    case TRecusaBoleto::CobrancaSemRegras: return QString::fromUtf8("não é uma cobrança do banco que o sistema saiba compor");
    case TRecusaBoleto::NaoEBanco: return QString::fromUtf8("não é um código de banco");
    case TRecusaBoleto::Vazio: return QString::fromUtf8("não foi informado");
    case TRecusaBoleto::NaoNumerico: return QString::fromUtf8("não é numérico");
    case TRecusaBoleto::DigitosDemais: return QString::fromUtf8("tem mais de %1 dígitos").arg(e.Limite());
    case TRecusaBoleto::TamanhoErrado:
      return QString::fromUtf8("não tem %1 dígitos (ou menos, sem o dígito verificador)").arg(e.Limite());
    case TRecusaBoleto::PrefixoErrado: return QString::fromUtf8("não começa por %1").arg(e.Limite());
    case TRecusaBoleto::DigitoErrado: return QString::fromUtf8("tem o dígito verificador errado (o certo é %1)").arg(e.Limite());
    case TRecusaBoleto::Zero: return QString::fromUtf8("é zero, que não é nosso-número");
    case TRecusaBoleto::ValorZero: return QString::fromUtf8("arredondado aos centavos dá R$ 0,00");
    case TRecusaBoleto::ValorForaDaFaixa: return QString::fromUtf8("está fora da faixa de R$ 0,01 a R$ 99.999.999,99");
    case TRecusaBoleto::AntesDaDataBase:
      return QString::fromUtf8("não é posterior a 07/10/1997, a data-base do fator de vencimento");
    case TRecusaBoleto::ForaDaJanela:
      return QString::fromUtf8("está fora dos vencimentos que os bancos leem a partir de hoje (%1): o banco o leria como outro dia")
          .arg(e.Limite());
  }
  return {};
}

}  // namespace

// "O boleto do título 22001-1 não pode ser impresso: Valor do documento "0,004" arredondado aos centavos dá R$ 0,00."
QString MensagemRecusa(const QString &Titulo, const EBoletoError &e, const QString &Consequencia) {
  // The amount arrives as text with a decimal point and is shown with the locale's separator:
  // "0.004" becomes "0,004". Other values are shown as they came.
  const QString valor = e.Campo() == "ValorDocumento" ? FloatToStr(e.Valor().toDouble()) : e.Valor();
  // The five texts go in through a single arg call, so a "%1" that happens to be inside a value is
  // not replaced in its turn.
  return QString::fromUtf8("O boleto do título %1 não pode ser impresso: %2 \"%3\" %4.\n%5")
      .arg(Titulo, NomeDoCampo(e.Campo()), valor, Regra(e), Consequencia);
}

namespace {

// The slip's instruction lines (its observation with the placeholders filled
// in, and the billing method's lines), and its species where they set it;
// whether the observation carried the abatement.
bool CompoeInstrucoes(TBoletoLaser &b, TgbTitulo *gb, int banco, const QString &BancoCorrespondente, double SequencialConta,
                      double valor) {
  // Rebuilds the instruction list from nothing for each title, since the component is reused along
  // the run. The order is the observation first, then the lines of the billing method. The current
  // row of the slip query and an open Q_DadosCedente are needed.
  TQuery *q = b.Q_Impressao_Boleto_Laser;
  const QString &metodo = b.Metodo_Faturamento;
  QStringList &instrucoes = gb->Instrucoes();
  instrucoes.clear();
  bool observacaoAbatimento = false;
  // Correspondent 320 has its observation looked up under its own code, while with any other
  // correspondent the title's bank is used. The account is the one LinhaAtual chose, which is the
  // correspondent's when there is one.
  const QVariant observacao = ObservacaoBanco(b.Q_Observacao_Banco, BancoCorrespondente == "320" ? 320 : banco,
                                              SequencialConta, q, b.Chamado, &observacaoAbatimento);
  const bool comObservacao = !observacao.isNull();
  if (comObservacao) {
    if (BancoCorrespondente != "320") instrucoes << "  ";
    instrucoes << observacao.toString();
  }
  // METODO_B has lines of its own for local company 1. Outside the dialog they replace the
  // observation; in the dialog they follow it.
  if (metodo == "METODO_B" && q->FieldByName("EMPRESA_LOCAL")->AsInteger() == 1) {
    if (!b.Dialogo) instrucoes.clear();
    // The limit is exclusive: a slip of 300.00 is protested after 20 days and one of 300.01 after
    // 5.
    instrucoes << "  "
               << (valor > 300 ? "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"
                               : "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO")
               << "  " << "C.N.P.J./CEDENTE - " + Campo(b.Q_DadosCedente, "CGC") << "  ";
    // Two blank lines are added when there was no observation, before the line that names the
    // customer and the note.
    if (!comObservacao) instrucoes << "  " << "  ";
    // Customer 123 with representative 45 and note 6789 gives "(123/45) (NF: 6789)".
    instrucoes << "(" + Campo(q, "CODIGO_CLIENTE_REPRESENTANTE") + ") (NF: " +
                      FloatToStr(q->FieldByName("NOTA_SAIDA")->AsFloat()) + ")";
  } else if (metodo != "METODO_E" || comObservacao) {
    // This branch takes all the other methods, and METODO_E when it has an observation. It adds
    // nothing except for METODO_H on bank 107, so the default lines in the branches below are
    // reached by METODO_E without an observation.
    if (metodo == "METODO_H" && banco == 107) {
      gb->SetEspecieDocumento(edFatura);
      instrucoes << QString::fromUtf8("Após o vencimento cobrar R$") +
                        FormatFloat(",0.00", q->FieldByName("MULTA")->AsFloat() * valor) +
                        QString::fromUtf8(" diários, referentes a mora.")
                 << QString::fromUtf8("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }
  } else if (banco == 453) {
    gb->SetEspecieDocumento(edFatura);
    instrucoes << "Apos o vencimento cobrar " + Campo(q, "MULTA") + "%"
               << "Sujeito a protesto apos 05 dias do vencimento";
  } else if (BancoCorrespondente != "320") {
    // Correspondent 320 is kept out of this branch: METODO_E without an observation gets no
    // default lines there and its species is not changed.
    gb->SetEspecieDocumento(edFatura);
    instrucoes << "Apos o vencimento cobrar " + Campo(q, "MULTA") + "%"
               << "Sujeito a protesto apos 03 dias do vencimento"
               << "***Ordem de pagamento nao quita o boleto***";
  }

  return observacaoAbatimento;
}

// The slip form's observation placeholders after the codes; Abatimento and
// Protesto tell whether their placeholders were there.
QString SubstituiMarcadoresFormulario(const QString &Texto, TQuery *q, bool Padrao, int OpcaoValor, bool &Abatimento,
                                      bool &Protesto) {
  // The codes shared with the laser slip go first. The rest of the function needs DIAS_PROTESTO,
  // DATA_PROTESTO and PERCENTUAL_MORA_DIARIA, which SqlImpressaoBoletoLaser does not select, so
  // the row must come from the slip form's own query.
  QString texto = SubstituiCodigos(Texto, q, "9070");
  // Two decimals and no thousands separator: 1234.5 becomes 1234,50 with a decimal comma.
  const auto numero = [q](const char *campo) { return FormatFloat("####0.00", q->FieldByName(campo)->AsFloat()); };
  if (texto.contains("<valor abatimento>")) {
    const double abatimento = q->FieldByName("DESCONTO_ABATIMENTO")->AsFloat();
    // Padrao decides who words the sentence. Without it the placeholder stands for the bare
    // amount, zero included, and the observation supplies the words around it. With it the
    // placeholder becomes the whole sentence, and it goes blank when the amount is not above zero
    // or when the slip is not of the original value, OpcaoValor 0.
    QString valor;
    if (!Padrao) valor = FormatFloat(",0.00", abatimento);
    else if (abatimento > 0 && OpcaoValor == 0)
      valor = " Conceder Abatimento de R$" + FormatFloat(",0.00", abatimento) + QString::fromUtf8(" sobre o Valor do Título");
    texto.replace("<valor abatimento>", valor);
    Abatimento = true;
  }
  texto.replace("<valor_multa>", numero("VALOR_MULTA"));
  if (texto.contains("<dias protesto>")) {
    const int dias = q->FieldByName("DIAS_PROTESTO")->AsInteger();
    // The same two modes apply to the days of protest: 5 gives "5" without Padrao and "Sujeito a
    // Protesto após 5 dias do Vencimento" with it, while 0 gives "0" or a blank.
    QString valor;
    if (!Padrao) valor = QString::number(dias);
    else if (dias > 0) valor = QString::fromUtf8("Sujeito a Protesto após %1 dias do Vencimento").arg(dias);
    texto.replace("<dias protesto>", valor);
    Protesto = true;
  }
  // Several spellings lead to one value: this one and <valor_multa> give the fine as an amount,
  // <multa> and <percentual multa> its rate. Observations already stored may use any of them, so
  // all four have to keep working.
  texto.replace("<valor multa>", numero("VALOR_MULTA"));
  texto.replace("<multa>", numero("MULTA"));
  texto.replace("<percentual multa>", numero("MULTA"));
  texto.replace("<valor mora diaria>", numero("MORA_DIARIA"));
  texto.replace("<percentual mora diaria>", numero("PERCENTUAL_MORA_DIARIA"));
  texto.replace("<valor desconto>", numero("VALOR_DESCONTO"));
  texto.replace("<percentual desconto>", numero("DESCONTO"));
  // A title without a discount date gets a blank here.
  texto.replace("<data desconto>", q->FieldByName("DATA_DESCONTO")->IsNull()
                                       ? QString()
                                       : q->FieldByName("DATA_DESCONTO")->AsDateTime().date().toString("dd/MM/yyyy"));
  texto.replace("<data protesto>", Campo(q, "DATA_PROTESTO"));
  return texto;
}

// The slip form's instruction lines; whether the observation carried the
// abatement, and the observation as replaced (null without one).
bool CompoeInstrucoesFormulario(TBoletoLaser &b, TgbTitulo *gb, int banco, const QString &BancoCorrespondente,
                                double SequencialConta, double valor, QVariant &Observacao, QString &Bruta) {
  TQuery *q = b.Q_Impressao_Boleto_Laser;
  const QString &metodo = b.Metodo_Faturamento;
  const bool atualizado = b.OpcaoValor == 2;
  // Reset for each title, because a title without an observation does not set it again below and
  // would keep the value of the one before.
  gb->SetGeraObsevacaoPadraoVariaveis(0);
  QStringList &instrucoes = gb->Instrucoes();
  instrucoes.clear();
  bool abatimento = false, protesto = false;
  TQuery *obs = b.Q_Observacao_Banco;
  // Any correspondent's observation is looked up under the correspondent's own bank here, whereas
  // the laser slip does so for 320 alone.
  Reabre(obs, {{"BANCO", BancoCorrespondente.isEmpty() ? double(banco) : BancoCorrespondente.toDouble()},
               {"SEQUENCIAL_CONTA_CORRENTE", SequencialConta}});
  // Both outputs are emptied first, so that a title without an observation hands back a null and a
  // blank and not what the caller's structure held before.
  Observacao = QVariant();
  Bruta.clear();
  if (!obs->IsEmpty() && !obs->FieldByName("OBSERVACAO_BOLETO")->IsNull()) {
    if (BancoCorrespondente != "320") instrucoes << "  ";
    const int padrao = obs->FieldByName("GERAR_OBS_PADRAO_VARIAVEIS")->AsInteger();
    gb->SetGeraObsevacaoPadraoVariaveis(padrao);
    // The text is kept twice: Bruta as stored, with its placeholders, and Observacao with them
    // filled in. CompoeBoletoFormulario splits the second into the lines to be stored.
    Bruta = Campo(obs, "OBSERVACAO_BOLETO");
    Observacao = SubstituiMarcadoresFormulario(Bruta, q, padrao == 1, b.OpcaoValor, abatimento, protesto);
    instrucoes << Observacao.toString();
  }
  const bool comObservacao = !Observacao.isNull();
  const QString especie = Campo(q, "ESPECIE_BOLETO").trimmed();
  // The species comes before the billing method's branches, so the invoice species that some of
  // them set prevails over the wallet's. A species other than DM or DMI changes nothing here.
  if (especie == "DM") gb->SetEspecieDocumento(edDuplicataMercantil);
  else if (especie == "DMI") gb->SetEspecieDocumento(edDuplicataMercantialIndicacao);
  if (metodo == "METODO_B" && q->FieldByName("EMPRESA_LOCAL")->AsInteger() == 1) {
    instrucoes << "  "
               << (valor > 300 ? "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"
                               : "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO")
               << "  " << "C.N.P.J./CEDENTE - " + Campo(b.Q_DadosCedente, "CGC") << "  ";
    if (!comObservacao) instrucoes << "  " << "  ";
    instrucoes << "(" + Campo(q, "CODIGO_CLIENTE_REPRESENTANTE") + ") (NF: " +
                      FloatToStr(q->FieldByName("NOTA_SAIDA")->AsFloat()) + ")";
  } else if (metodo != "METODO_E" || comObservacao) {
    if (metodo == "METODO_H" && banco == 107) {
      gb->SetEspecieDocumento(edFatura);
      // A slip of the updated value has its interest in the amount already, so the line that
      // charges it after the due date is left out. The bank's own line stays in both cases.
      if (!atualizado)
        instrucoes << QString::fromUtf8("Após o vencimento cobrar R$") +
                          FormatFloat(",0.00", q->FieldByName("MULTA")->AsFloat() * valor) +
                          QString::fromUtf8(" diários, referentes a mora.");
      instrucoes << QString::fromUtf8("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }
  } else if (banco == 453) {
    gb->SetEspecieDocumento(edFatura);
    if (!atualizado) instrucoes << "Apos o vencimento cobrar " + Campo(q, "MULTA") + "%";
    instrucoes << "Sujeito a protesto apos 05 dias do vencimento";
  } else if (BancoCorrespondente != "320") {
    gb->SetEspecieDocumento(edFatura);
    // Bank 1 gets the invoice species but none of these default lines.
    if (banco != 1) {
      if (!atualizado) instrucoes << "Apos o vencimento cobrar " + Campo(q, "MULTA") + "%";
      instrucoes << "***Ordem de pagamento nao quita o boleto***";
      if (!protesto) instrucoes << "Sujeito a protesto apos 03 dias do vencimento";
    }
  }
  // These lines close the list whatever branch ran above: the amount holds for the slip's due date
  // alone, and the payer has to be told so.
  if (atualizado)
    instrucoes << QString::fromUtf8("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.")
               << QString::fromUtf8("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
  return abatimento;
}

// The guarantor's tax number: its digits as at least 14, fifteen zeros without any.
QString FormataCNPJAvalista(const QString &Texto) {
  QString digitos;
  for (const QChar c : Texto)
    if (c.isDigit()) digitos += c;
  // "12.345.678/0001-95" gives its 14 digits, and an individual's 11 digits get three zeros in
  // front. A longer run of digits is not cut.
  return digitos.isEmpty() ? QString(15, '0') : digitos.rightJustified(14, '0');
}

// One title on the slip component, as the rows of the slip query give it.
// NossoNumero is empty while the slip is only checked, before the title draws its number.
void CompoeBoleto(TBoletoLaser &b, TgbTitulo *gb, const QString &NossoNumero, const QString &BancoCorrespondente,
                  double SequencialConta, TBoletoComposto *Composto = nullptr) {
  // Works on the current row and expects Q_DadosCedente already open on the title's company, which
  // LinhaAtual sees to in a laser run. The branch and finance queries it reopens itself. It writes
  // to gb and not to b.gbBoleto, so the check can use a component of its own. With Formulario set,
  // Composto receives the observation, and without a Composto no instructions are composed.
  TQuery *q = b.Q_Impressao_Boleto_Laser;
  TgbContaBancaria &conta = gb->Cedente.ContaBancaria;
  const int banco = q->FieldByName("CODIGO_BANCO")->AsInteger();
  const int registrada = q->FieldByName("COBRANCA_REGISTRADA")->AsInteger();

  // place of payment
  if (!q->FieldByName("LOCAL_PAGAMENTO")->IsNull()) gb->SetLocalPagamento(Campo(q, "LOCAL_PAGAMENTO"));
  else if (banco == 341) gb->SetLocalPagamento(QString::fromUtf8("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"));
  else gb->SetLocalPagamento(Campo(q, "CIDADE"));

  gb->SetDataVencimento(q->FieldByName("DATA_VENCIMENTO")->AsDateTime().date());
  // In the laser query this is the day of the year followed by the last digit of the year: 5
  // February 2024 gives "0364".
  gb->SetDataJuliana(Campo(q, "VENCIMENTO_JULIANO"));
  gb->SetParcela(Campo(q, "PARCELA"));
  gb->SetTipoIdentificadorBoleto(q->FieldByName("TIPO_IDENTIFICADOR_BOLETO")->AsInteger());
  gb->SetCobrancaRegistrada(registrada);
  // Banks 107 and 741 go on the slip under code 237. The local variable keeps the title's own
  // bank, and the bank tests that follow use it, so a rule for 107 or 741 still finds its bank.
  conta.Banco.SetCodigo(banco == 107 || banco == 741 ? QString("237") : QString::number(banco));
  // The beneficiary is the company that is owed, by its corporate name beside its CNPJ, on
  // every bank's slip: the account's name ("BRADESCO COBRANCA") only labels the account.
  gb->Cedente.SetNome(Campo(b.Q_DadosCedente, "CEDENTE"));
  // Every slip names its beneficiary's tax number and address: the account's
  // address when it is to be printed, else the company's with its postal code
  // and city. Both are set for every title, so none keeps the last one's.
  gb->Cedente.SetNumeroCPFCGC(FormataNumeroZeros15(Campo(b.Q_DadosCedente, "CGC")));
  if (q->FieldByName("IMPRIME_ENDERECO_CEDENTE")->AsInteger() == 1)
    gb->Cedente.SetEnderecoCedente(Campo(q, "ENDERECO_CEDENTE"));
  else
    gb->Cedente.SetEnderecoCedente(Campo(q, "ENDERECO_CEDENTE") + " - " + Campo(q, "COMPLEMENTO_CEDENTE"));
  // Padded to nine digits: 12345 becomes "000012345". The slip form may replace this value just
  // below.
  gb->Cedente.SetCodigoCedente(FormatFloat("000000000", q->FieldByName("CODIGO_CEDENTE")->AsFloat()));
  gb->Cedente.SetDigitoCodigoCedente(Campo(q, "DIGITO_CEDENTE"));
  gb->Cedente.SetIdentificacaoEmpresa(Campo(q, "IDENTIFICACAO_EMPRESA_COBRANCA"));
  gb->Cedente.SetCodigoConvenio(Campo(q, "CODIGO_EMPRESA_BANCO"));
  // What the slip form sets differently for certain banks. It has to follow the common values
  // above, because it overwrites some of them, and the extra columns it reads come from the form's
  // own query.
  if (b.Formulario) {
    gb->Cedente.SetCodigoEmpresaBanco(Campo(q, "CODIGO_EMPRESA_BANCO"));
    const QString cedente = Campo(q, "CODIGO_CEDENTE");
    if (banco == 707) {
      gb->Cedente.SetCodigoCedente(FormatFloat("000000000", q->FieldByName("CODIGO_CEDENTE_DAYCOVAL")->AsFloat()));
      gb->Cedente.SetDigitoCodigoCedente(Campo(q, "DIGITO_CEDENTE_DAYCOVAL"));
      gb->Cedente.SetCodigoConvenio(Campo(q, "OPERACAO_DAYCOVAL"));
    } else if (banco == 224) {
      gb->Cedente.SetCodigoConvenio(Campo(q, "OPERACAO_DAYCOVAL"));
    } else if (banco == 33 && cedente.size() < 8) {
      // On bank 33 a code of fewer than eight characters is padded to seven digits instead of
      // nine: 123456 becomes "0123456".
      gb->Cedente.SetCodigoCedente(FormatFloat("0000000", q->FieldByName("CODIGO_CEDENTE")->AsFloat()));
    }
    // Assigned for each title, true or false, so the flag of an earlier title does not carry over.
    gb->Cedente.SetCedente7posicoes(banco == 104 && cedente.size() == 7);
    if (banco == 246 || banco == 643) gb->Cedente.SetCodigoConvenio(Campo(q, "CODIGO_CONVENIO_PAGAMENTO"));
    conta.SetNossoNumeroRegraPadrao(q->FieldByName("NOSSO_NUMERO_REGRA_PADRAO")->AsInteger());
    // A title without this column filled counts as "B".
    conta.SetBoletoResponsabilidade(Campo(q, "BOLETO_RESPONSABILIDADE").isEmpty() ? QString("B")
                                                                                 : Campo(q, "BOLETO_RESPONSABILIDADE"));
    gb->Cedente.SetLinhaDigitavelRecibPagador(Campo(q, "LINHA_DIGITAVEL_RECIB_PAGADOR"));
  }
  conta.SetNumeroConta(Campo(q, "CONTA_CORRENTE_DEFAULT"));
  conta.SetDigitoConta(Campo(q, "DIGITO_CONTA_CORRENTE_DEFAULT"));
  conta.SetTipoConta(Campo(q, "TIPO_CONTA"));
  // Set even when empty: that clears the correspondent of the title before.
  conta.SetBancoCorrespondente(BancoCorrespondente);
  conta.SetUsoBanco(Campo(q, "USO_BANCO_COBRANCA"));
  conta.SetImprimirDigitoBoleto(q->FieldByName("IMPRIME_DIGITO_VERIFICADOR")->AsInteger());
  conta.SetCIP(Campo(q, "CIP"));
  gb->SetAceiteDocumento(Campo(q, "ACEITE_COBRANCA") == "S" ? adSim : adNao);
  if (banco == 453) {
    const QString id = Campo(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
    // Bank 453 keeps its contract packed in the company identification: after four characters come
    // two of type, seven of number and one check digit. "0000AB12345678" gives type AB, number
    // 1234567 and digit 8. A shorter identification gives blanks for the parts it lacks.
    conta.SetTipoContrato(id.mid(4, 2));
    conta.SetNumeroContrato(id.mid(6, 7));
    conta.SetDigitoContrato(id.mid(13, 1));
  }
  // For correspondent 320 the company's address also goes into its separate fields, besides the
  // single line set above.
  if (BancoCorrespondente == "320") {
    TQuery *c = b.Q_DadosCedente;
    gb->Cedente.SetRazaoSocial(Campo(c, "CEDENTE"));
    gb->Cedente.SetNumeroCPFCGC(FormataNumeroZeros15(Campo(c, "CGC")));
    gb->Cedente.Endereco.SetRua(Campo(c, "ENDERECO"));
    gb->Cedente.Endereco.SetCEP(Campo(c, "CEP").left(8));
    gb->Cedente.Endereco.SetBairro(Campo(c, "BAIRRO"));
    gb->Cedente.Endereco.SetCidade(Campo(c, "CIDADE"));
    gb->Cedente.Endereco.SetEstado(Campo(c, "UF").left(2));
  }
  // Unregistered collection on code 399 takes the one-line address as its street, with the postal
  // code and city as the complement.
  if (conta.Banco.Codigo() == "399" && registrada == 0) {
    gb->Cedente.Endereco.SetRua(Campo(q, "ENDERECO_CEDENTE"));
    gb->Cedente.Endereco.SetComplemento(Campo(q, "COMPLEMENTO_CEDENTE"));
  }
  gb->SetDataDocumento(q->FieldByName("DATA_EMISSAO")->AsDateTime().date());
  // The slip form prints the document number as it names the slip's file.
  gb->SetNumeroDocumento(b.Formulario ? RemoveCaracteresNomeArquivo(Campo(q, "NUMERO_TITULO")) : Campo(q, "NUMERO_TITULO"));
  gb->SetDataProcessamento(CurrentDateTime());
  gb->SetNossoNumero(NossoNumero);

  // branch
  TQuery *ag = b.Q_AgenciaBoleto;
  // The correspondent's account goes in as Value, so that a null stays null and does not turn into
  // account 0. The query then returns its correspondent columns null, and the setters below blank
  // what an earlier title left.
  Reabre(ag, {{"SEQUENCIAL_CONTA_CORRENTE", q->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->AsFloat()},
              {"SEQ_CONTA_CORRESPONDENTE", q->FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value()}});
  conta.SetCodigoAgencia(Campo(ag, "CODIGO_AGENCIA_DEFAULT"));
  conta.SetDigitoAgencia(Campo(ag, "DIGITO_AGENCIA_DEFAULT"));
  conta.SetCodigoAgenciaCorrespondente(Campo(ag, "CODIGO_AGENCIA_CORRESPONDENTE"));
  conta.SetDigitoAgenciaCorrespondente(Campo(ag, "DIGITO_AGENCIA_CORRESPONDENTE"));
  conta.SetNumeroContaCorrespondente(Campo(ag, "NUMERO_CONTA_CORRESPONDENTE"));
  conta.SetDigitoContaCorrespondente(Campo(ag, "DIGITO_CONTA_CORRESPONDENTE"));
  if (b.Formulario) conta.SetPostoAgencia(Campo(ag, "POSTO_AGENCIA"));

  // On the laser slip of bank 1 the agreement is read off the number itself: seven characters of a
  // 17-character number, six of any other. "12345670000000001" gives "1234567". This replaces the
  // agreement set above, and a slip that is only checked keeps that one, having no number yet.
  if (!b.Dialogo && !b.Formulario && banco == 1 && !NossoNumero.isEmpty())
    gb->Cedente.SetCodigoConvenio(NossoNumero.left(NossoNumero.size() == 17 ? 7 : 6));

  // wallet
  const QString impressao = Campo(q, "CARTEIRA_IMPRESSAO");
  const int tipoCarteira = q->FieldByName("TIPO_COBRANCA_CARTEIRA")->AsInteger();
  // The first rule that applies wins. Bank 741 has a fixed wallet. A wallet without a printed name
  // falls back on rules by bank and then on its own code. On bank 399 with collection type 0 the
  // registration overrides the printed name: registered gives "CSB" and unregistered "CNR", while
  // with type 1 the printed name stands. Otherwise the printed name is used.
  QString carteira;
  if (banco == 741) carteira = "19";
  else if (q->FieldByName("CARTEIRA_IMPRESSAO")->IsNull()) {
    if (banco == 453) carteira = "CS-46";
    else if (banco == 422 && b.Metodo_Faturamento == "METODO_H") carteira = "02";
    else if (banco == 399) carteira = registrada != 1 ? "CNR" : "CSB";
    else carteira = Campo(q, "CARTEIRA");
  } else if (banco == 399 && tipoCarteira == 0 && (registrada == 1 || registrada == 0))
    carteira = registrada == 1 ? "CSB" : "CNR";
  else carteira = impressao;
  gb->SetCarteira(carteira);

  // amounts
  const double valor = q->FieldByName("VALOR")->AsFloat();
  gb->SetValorDocumento(valor);
  const QString &metodo = b.Metodo_Faturamento;
  // Chooses where the title's discount goes. These methods take it as an abatement and the others
  // as a discount valid up to a date. METODO_C counts as one of them for the dialog and the slip
  // form but not for a plain laser run.
  const bool abatimento =
      metodo == "METODO_H" || metodo == "METODO_E" || ((b.Dialogo || b.Formulario) && metodo == "METODO_C");
  // A slip of the value updated to its date carries neither discount nor interest.
  const bool atualizado = b.Formulario && b.OpcaoValor == 2;
  if (atualizado) {
  } else if (!abatimento) {
    gb->SetDataDesconto(q->FieldByName("DATA_DESCONTO")->AsDateTime().date());
    gb->SetValorDesconto(q->FieldByName("VALOR_DESCONTO")->AsFloat());
  } else {
    gb->SetValorAbatimento(q->FieldByName("VALOR_DESCONTO")->AsFloat());
    // METODO_E alone gives its abatement a date.
    if (metodo == "METODO_E") gb->SetDataAbatimento(q->FieldByName("DATA_DESCONTO")->AsDateTime().date());
  }
  const double mora = q->FieldByName("MORA_DIARIA")->AsFloat();
  // Under METODO_C the title's rate is a percentage per day: 500.00 at 0.2 gives 1.00 a day. Under
  // the other methods it is an amount already and is used as it is.
  if (!atualizado) gb->SetValorMoraJuros(b.Calculo_Mora == "METODO_C" ? valor * mora / 100 : mora);

  // The instruction lines are never refused: a slip that is only checked goes
  // without them (their placeholders are looked up in the database).
  bool observacaoAbatimento = false;
  if (b.Formulario) {
    if (Composto)
      observacaoAbatimento = CompoeInstrucoesFormulario(b, gb, banco, BancoCorrespondente, SequencialConta, valor,
                                                        Composto->ObservacaoTexto, Composto->Observacao);
  } else {
    // The test of the number stands first so that the check, which passes an empty one, does not
    // enter CompoeInstrucoes at all.
    observacaoAbatimento =
        !NossoNumero.isEmpty() && CompoeInstrucoes(b, gb, banco, BancoCorrespondente, SequencialConta, valor);
  }

  // species (the slip form's comes before its billing method's instructions)
  const QString especie = Campo(q, "ESPECIE_BOLETO").trimmed();
  // On the laser slip a DM or DMI wallet is applied after the instructions and so replaces the
  // invoice species they may have set. The slip form has it the other way round, hence the empty
  // branch.
  if (b.Formulario) {
  } else if (especie == "DM") gb->SetEspecieDocumento(edDuplicataMercantil);
  else if (especie == "DMI") gb->SetEspecieDocumento(edDuplicataMercantialIndicacao);

  // payer
  gb->Sacado.SetNome(Campo(q, "NOME_CLIENTE"));
  // Any type but "F" counts as a company, a blank one included.
  if (Campo(q, "TIPO_INSCRICAO") != "F") {
    gb->Sacado.SetNumeroCPFCGC(FormataNumeroZeros15(Campo(q, "CNPJ_CLIENTE")));
    gb->Sacado.SetTipoInscricao(tiPessoaJuridica);
  } else {
    gb->Sacado.SetTipoInscricao(tiPessoaFisica);
    gb->Sacado.SetNumeroCPFCGC(b.Dialogo ? FormataNumeroZeros15(Campo(q, "CNPJ_CLIENTE")) : Campo(q, "CNPJ_CLIENTE"));
  }
  gb->Sacado.Endereco.SetRua(Campo(q, "ENDERECO"));
  gb->Sacado.Endereco.SetCEP(Campo(q, "CEP").left(8));
  gb->Sacado.Endereco.SetBairro(Campo(q, "BAIRRO"));
  gb->Sacado.Endereco.SetCidade(Campo(q, "CIDADE"));
  gb->Sacado.Endereco.SetEstado(Campo(q, "UF").left(2));

  const bool descontaAbatimento =
      !b.Q_Parametros->IsEmpty() && b.Q_Parametros->FieldByName("DESCONTO_ABATIMENTO_BOLETO")->AsInteger() == 1;
  // The abatement goes in as an amount when the company's settings allow it and the observation
  // does not state it already. Otherwise zero is written, which also removes the amount of the
  // title before.
  gb->SetValorDescontoAbatimento(descontaAbatimento && !observacaoAbatimento
                                     ? q->FieldByName("DESCONTO_ABATIMENTO")->AsFloat()
                                     : 0);

  // guarantor
  if (!BancoCorrespondente.isEmpty() || q->FieldByName("IMPRIME_SACADOR_AVALISTA")->AsInteger() == 1) {
    gb->SacadoAvalista.SetNome(Campo(q, "SACADOR_AVALISTA"));
    // The slip form names the guarantor's own tax number, from a column that the laser query does
    // not have. The laser slip puts the title's company there.
    gb->SacadoAvalista.SetNumeroCPFCGC(b.Formulario ? FormataCNPJAvalista(Campo(q, "SACADOR_AVALISTA_CNPJ"))
                                                    : FormataNumeroZeros15(Campo(q, "CNPJ")));
  }

  // delivery receipt
  TQuery *fin = b.Q_ParametrosFinanceiro;
  // The query follows the title's company, so after a check over several companies it is left on
  // the last one; ImprimeBoletosLaser therefore sets it back before printing. A company without
  // parameters leaves the receipt setting as it stands.
  Reabre(fin, {{"CODIGO_EMPRESA", q->FieldByName("CODIGO_EMPRESA")->AsFloat()}});
  if (!fin->IsEmpty())
    gb->SetImprimeComprovanteEntrega(fin->FieldByName("IMPRIME_COMPROVANTE_ENTREGA")->AsInteger() == 1 ? aSim : aNao);
}

}  // namespace

void CompoeBoletoFormulario(TBoletoLaser &b, const QString &NossoNumero, const QString &BancoCorrespondente,
                            double SequencialConta, TBoletoComposto &Composto) {
  TgbTitulo *gb = b.gbBoleto;
  // Has to come first: it opens the branch query on this title, fills the component that the typed
  // line is read from, and puts the observation in Composto.
  CompoeBoleto(b, gb, NossoNumero, BancoCorrespondente, SequencialConta, &Composto);
  TQuery *ag = b.Q_AgenciaBoleto;
  Composto.PostoAgencia = Campo(ag, "POSTO_AGENCIA");
  // Six values at fixed positions, the blank ones included, so that a reader can split them by
  // place. Branch 1234 with digit 5 and no correspondent gives "1234|5||||".
  Composto.DadosAgencia = QStringList{Campo(ag, "CODIGO_AGENCIA_DEFAULT"),        Campo(ag, "DIGITO_AGENCIA_DEFAULT"),
                                      Campo(ag, "CODIGO_AGENCIA_CORRESPONDENTE"), Campo(ag, "DIGITO_AGENCIA_CORRESPONDENTE"),
                                      Campo(ag, "NUMERO_CONTA_CORRESPONDENTE"),   Campo(ag, "DIGITO_CONTA_CORRESPONDENTE")}
                              .join("|");
  Composto.LinhaDigitavel = gb->CodigoBarra.LinhaDigitavel();
  Composto.LocalPagamento = gb->LocalPagamento().left(70);
  // The stored lines: the observation's sentences, one a line, or else the
  // slip's first eight instructions.
  Composto.Linhas.clear();
  // A missing observation converts to an empty text and so takes the branch of the instructions.
  QString texto = Composto.ObservacaoTexto.toString();
  if (!texto.trimmed().isEmpty()) {
    // Line breaks go first, so that a sentence broken over two lines is stored as one. What
    // divides the text from here on is the point.
    texto.remove('\r').remove('\n');
    // Eight lines come out in either case, padded with blanks. "Nao receber apos 30 dias. Cobrar
    // juros." fills two and leaves six empty. Each is cut to 70 characters, and sentences after
    // the eighth are not stored.
    for (int i = 0; i < 8; ++i) {
      const int ponto = texto.indexOf('.');
      if (ponto < 0) {
        Composto.Linhas << QString();
        continue;
      }
      Composto.Linhas << texto.left(ponto + 1).trimmed().left(70);
      texto.remove(0, ponto + 1);
    }
  } else {
    // Past the end of the list value(i) gives an empty text, so a short list is padded to eight as
    // well.
    for (int i = 0; i < 8; ++i) Composto.Linhas << gb->Instrucoes().value(i).left(70);
  }
}

void ImprimeBoletoCobreBemX(TBoletoLaser &b, std::unique_ptr<TCobreBemXContaCorrente> &CobreBemX, QString &CaminhoExe,
                            const QString &NumeroBoletoTitulo, double SequencialConta, bool SoVerifica,
                            const std::function<void(const QString &)> &Falha) {
  // Fills the CobreBemX component from the current row and, unless SoVerifica is set, prints the
  // slip. CobreBemX and CaminhoExe belong to the caller, and what they held from an earlier call
  // is replaced. Problems found here go to the caller through Falha; should Falha return, the code
  // simply carries on, so stopping is up to it.
  TQuery *q = b.Q_Impressao_Boleto_Laser;
  auto campo = [q](const char *nome) { return q->FieldByName(nome)->AsString(); };
  CobreBemX = CreateOleObject("CobreBemX.ContaCorrente");
  TCobreBemXContaCorrente &cbx = *CobreBemX;
  cbx.SetNomeImpressora(b.gbBoleto->NomeImpressora());

  TQuery *fin = b.Q_ParametrosFinanceiro;
  if (fin->IsEmpty() || fin->FieldByName("CAMINHO_IMAGENS_COBREBEMX")->IsNull())
    Falha(b.Formulario ? QString::fromUtf8("É necessário informar o caminho das imagens nos Parâmetros Financeiro!")
                       : QString::fromUtf8("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "));
  TQuery *Q_AgenciaBoleto = b.Q_AgenciaBoleto;
  Q_AgenciaBoleto->Close();
  Q_AgenciaBoleto->ParamByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(q->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->AsFloat());
  Q_AgenciaBoleto->ParamByName("SEQ_CONTA_CORRESPONDENTE")->SetValue(q->FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value());
  Q_AgenciaBoleto->Open();
  // Branch 1234 with digit 5 goes as "1234-5", and without a digit as "1234".
  QString agencia = Q_AgenciaBoleto->FieldByName("CODIGO_AGENCIA_DEFAULT")->AsString();
  const QString digitoAgencia = Q_AgenciaBoleto->FieldByName("DIGITO_AGENCIA_DEFAULT")->AsString();
  if (!digitoAgencia.trimmed().isEmpty()) agencia += "-" + digitoAgencia;
  cbx.Set("CodigoAgencia", agencia);
  cbx.Set("NumeroContaCorrente", campo("conta_corrente_default") + "-" + campo("digito_conta_corrente_default"));
  cbx.Set("CodigoCedente", campo("CODIGO_CEDENTE_FORMATADO").trimmed());
  // These three are constants. The number printed is the title's own, given to the document
  // further down.
  cbx.Set("InicioNossoNumero", "1");
  cbx.Set("FimNossoNumero", "4");
  cbx.Set("ProximoNossoNumero", "2");

  // the e-mail defaults; the slips are not mailed from here
  const QString ini = QDir(ProgramFolder()).filePath("kovra.ini");
  TIniFile config(ini);
  TOleObject &email = cbx.Obj("PadroesBoleto").Obj("PadroesBoletoEmail");
  TOleObject &smtp = email.Obj("SMTP");
  smtp.Set("Servidor", config.ReadString("CobreBemX", "Servidor", "localhost"));
  smtp.Set("Porta", config.ReadInteger("CobreBemX", "Porta", 25));
  smtp.Set("Usuario", config.ReadString("CobreBemX", "Usuario", ""));
  smtp.Set("Senha", config.ReadString("CobreBemX", "Senha", ""));
  email.Set("URLImagensCodigoBarras", "https://www.cobrebem.com/imagenscbe/");
  email.Set("URLLogotipo", "https://www.cobrebem.com/banners/BannerCBE.gif");
  TOleObject &padroesEmail = email.Obj("PadroesEmail");
  padroesEmail.Set("Assunto", QString::fromUtf8("Boleto de Cobrança"));
  padroesEmail.Obj("EmailFrom").Set("Endereco", campo("EMAIL_FINANCEIRO"));
  padroesEmail.Obj("EmailFrom").Set("Nome", campo("NOME_EMPRESA"));
  padroesEmail.Set("FormaEnvio", 0);

  TOleObject &impresso = cbx.Obj("PadroesBoleto").Obj("PadroesBoletoImpresso");
  // One variable serves twice: first as the image folder with its closing backslash, then with the
  // logo's name added. "C:\img" becomes "C:\img\" and then "C:\img\BannerCBX.gif". The folder must
  // be handed over before the name is added, and the caller is left with the logo's path.
  CaminhoExe = fin->FieldByName("CAMINHO_IMAGENS_COBREBEMX")->AsString();
  if (!CaminhoExe.endsWith("\\")) CaminhoExe += "\\";
  impresso.Set("CaminhoImagensCodigoBarras", CaminhoExe);
  CaminhoExe += "BannerCBX.gif";
  impresso.Set("ArquivoLogotipo", CaminhoExe);
  impresso.Set("MargemSuperior", 3);

  TOleObject &documentos = cbx.Obj("DocumentosCobranca");
  documentos.Clear();
  TQuery html;
  html.SetDatabaseName("Data_Base");
  html.SQL()->SetText(
      "SELECT B.HTML_BOLETO_COBREBEMX             \r\n  FROM KOVRA_FIN.BANCO B                   \r\n WHERE "
      "B.CODIGO_BANCO = :BANCO             \r\n   AND B.HTML_BOLETO_COBREBEMX IS NOT NULL ");
  html.ParamByName("BANCO")->SetAsFloat(q->FieldByName("CODIGO_BANCO")->AsFloat());
  html.Open();
  // A bank may have a receipt layout of its own stored as HTML. Without a row, or with a blank
  // text, the built-in layout is used.
  const QString recibo = html.IsEmpty() ? QString() : html.FieldByName("HTML_BOLETO_COBREBEMX")->AsString();
  if (!recibo.isEmpty()) {
    impresso.Set("LayoutBoleto", "PadraoReciboPersonalizado");
    impresso.Set("HTMLReciboPersonalizado", recibo);
  } else {
    impresso.Set("LayoutBoleto", "CarnetReciboTopo");
  }

  TOleObject &doc = documentos.Add();
  doc.Set("NumeroDocumento",
          b.Formulario ? RemoveCaracteresNomeArquivo(campo("numero_documento")) : campo("numero_documento"));
  doc.Set("NomeSacado", campo("nome_cliente"));
  // The property itself depends on the payer: an individual's number goes to CPFSacado, any other
  // type's to CNPJSacado.
  doc.Set(campo("tipo_inscricao") != "F" ? "CNPJSacado" : "CPFSacado", campo("cnpj_cliente"));
  doc.Set("EnderecoSacado", campo("endereco"));
  doc.Set("BairroSacado", campo("bairro"));
  doc.Set("CidadeSacado", campo("cidade"));
  doc.Set("EstadoSacado", campo("uf"));
  doc.Set("CepSacado", campo("cep"));
  // Today serves as both the document and the processing date here, whereas CompoeBoleto takes the
  // title's issue date for the first.
  const QString hoje = CurrentDate().toString("dd/MM/yyyy");
  doc.Set("DataDocumento", hoje);
  // A title without a due date leaves the property unset.
  if (!q->FieldByName("data_vencimento")->IsNull())
    doc.Set("DataVencimento", q->FieldByName("data_vencimento")->AsDateTime().date().toString("dd/MM/yyyy"));
  doc.Set("DataProcessamento", hoje);
  doc.Set("ValorDocumento", q->FieldByName("valor")->AsFloat());
  // The daily interest is an amount or a percentage, never both: the percentage
  // is written once, from the title's own rate.
  if (b.Calculo_Mora != "METODO_C") doc.Set("ValorJurosDiaAtraso", q->FieldByName("MORA_DIARIA")->AsFloat());
  else doc.Set("PercentualJurosDiaAtraso", q->FieldByName("MORA_DIARIA")->AsFloat());
  // One column, two readings: under METODO_A the fine is a percentage, under the other methods an
  // amount. As with the interest, one of the two properties is set.
  if (b.Calculo_Multa != "METODO_A") doc.Set("valorMultaAtraso", q->FieldByName("Multa")->AsFloat());
  else doc.Set("PercentualMultaAtraso", q->FieldByName("Multa")->AsFloat());
  const bool desconta =
      !b.Q_Parametros->IsEmpty() && b.Q_Parametros->FieldByName("DESCONTO_ABATIMENTO_BOLETO")->AsInteger() == 1;
  doc.Set("ValorDesconto", desconta ? q->FieldByName("desconto_abatimento")->AsFloat() : 0.0);
  doc.Set("ValorOutrosAcrescimos", 0.0);
  doc.Obj("PadroesBoleto").Set("Demonstrativo", "");

  const QVariant correspondente = q->FieldByName("BANCO_CORRESPONDENTE")->Value();
  // The observation is looked up under the correspondent's bank when the title has one, else under
  // the title's. SequencialConta has to be the account of that same bank, as LinhaAtual pairs
  // them.
  const double banco = correspondente.isNull() ? q->FieldByName("CODIGO_BANCO")->AsFloat() : correspondente.toDouble();
  QVariant observacao;
  if (b.Formulario) {
    // the slip form's observation with its placeholders of the original value
    TQuery *obs = b.Q_Observacao_Banco;
    Reabre(obs, {{"BANCO", banco}, {"SEQUENCIAL_CONTA_CORRENTE", SequencialConta}});
    bool abatimento = false, protesto = false;
    if (!obs->IsEmpty() && !obs->FieldByName("OBSERVACAO_BOLETO")->IsNull())
      observacao = SubstituiMarcadoresFormulario(Campo(obs, "OBSERVACAO_BOLETO"), q,
                                                 obs->FieldByName("GERAR_OBS_PADRAO_VARIAVEIS")->AsInteger() == 1, 0,
                                                 abatimento, protesto);
  } else {
    observacao = ObservacaoBanco(b.Q_Observacao_Banco, banco, SequencialConta, q, b.Chamado);
  }
  // With no observation a blank is written explicitly.
  doc.Obj("PadroesBoleto").Set("InstrucoesCaixa", observacao.isNull() ? QString() : observacao.toString());

  TOleObject &endereco = doc.Obj("EnderecosEmailSacado").Add();
  endereco.Set("Nome", doc.Get("NomeSacado"));
  endereco.Set("Endereco", "");
  TOleObject &controle = doc.Obj("ControleProcessamentoDocumento");
  controle.Set("Imprime", 0);
  controle.Set("EnviaEmail", 0);
  controle.Set("GravaRemessa", 0);

  // The check goes through all the filling above and stops here, before the number is needed, so
  // it prints nothing and can run before the title is numbered.
  if (SoVerifica) {
    cbx.ValidaDocumentos();
    return;
  }
  doc.Set("NossoNumero", NumeroBoletoTitulo);
  // A number no longer than the mask is taken to lack its check digit, and the component is asked
  // to work it out. With a mask of 11, an 11-character number gets one and a 12-character number
  // is used as given.
  if (!NumeroBoletoTitulo.isEmpty() && NumeroBoletoTitulo.size() < cbx.Get("MascaraNossoNumero").toInt() + 1)
    doc.Set("CalculaDacNossoNumero", true);
  bool numero = false;
  // The conversion only tells a number from text and zero from the rest, so the precision lost on
  // a long one does not matter. Blank, "ABC" and "000" are all reported before the print.
  const double valorNumero = NumeroBoletoTitulo.toDouble(&numero);
  if (NumeroBoletoTitulo.isEmpty() || !numero || valorNumero == 0)
    Falha(QString::fromUtf8("Nosso Número em branco ou Inválido (") + NumeroBoletoTitulo + ")");
  cbx.Call("ImprimeBoletosSemPreview");
}

namespace {

// What one row decides for the run, copied out of the query. An empty bancoCorrespondente means
// that there is none; otherwise bancoNN and conta both belong to the correspondent.
struct TLinhaBoleto {
  double titulo;
  int banco;
  QString bancoCorrespondente;
  double bancoNN, conta;  // of the range check and the observation
};

// Reads the current row and also moves the supporting queries to it. It must run for each row
// before CompoeBoleto, which reads the company's data from Q_DadosCedente without opening it.
TLinhaBoleto LinhaAtual(TBoletoLaser &b) {
  TQuery *q = b.Q_Impressao_Boleto_Laser;
  TLinhaBoleto l;
  l.titulo = q->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
  l.banco = q->FieldByName("CODIGO_BANCO")->AsInteger();
  const QVariant correspondente = q->FieldByName("BANCO_CORRESPONDENTE")->Value();
  // The code becomes plain text without decimals, so that 320 matches the "320" the composing
  // functions compare with.
  l.bancoCorrespondente = correspondente.isNull() ? QString() : FloatToStr(correspondente.toDouble());
  // A title of bank 1 with correspondent 237 takes its number range from 237 and its observation
  // from the correspondent's account. Without a correspondent both come from the title's bank and
  // its account, or that bank's default account.
  l.bancoNN = correspondente.isNull() ? l.banco : correspondente.toDouble();
  l.conta = correspondente.isNull() ? q->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->AsFloat()
                                    : q->FieldByName("SEQ_CONTA_CORRESPONDENTE")->AsFloat();
  Reabre(b.Q_DadosCedente, {{"EMPRESA", q->FieldByName("EMPRESA_LOCAL")->AsFloat()}});
  // Outside the dialog Q_Parametros is left as the caller opened it.
  if (b.Dialogo) Reabre(b.Q_Parametros, {{"codigo_empresa", q->FieldByName("CODIGO_EMPRESA")->AsFloat()}});
  return l;
}

// The dialog flag is tested first, so the column is read in the dialog alone.
bool UsaCobreBemX(TBoletoLaser &b) {
  return b.Dialogo && b.Q_Impressao_Boleto_Laser->FieldByName("UTILIZA_COBREBEMX")->AsInteger() == 1;
}

// Every slip of the run composed on a component of its own and checked, the
// bank's number excepted: a slip the bank would refuse stops the run before
// any title draws a number.
bool VerificaBoletos(TBoletoLaser &b) {
  TQuery *q = b.Q_Impressao_Boleto_Laser;
  // Without an owner the unique_ptr alone frees this component. Being separate, it leaves
  // b.gbBoleto as it was until the print.
  const std::unique_ptr<TgbTitulo> prova(CriaBoleto(nullptr));
  for (q->First(); !q->Eof(); q->Next()) {
    const TLinhaBoleto l = LinhaAtual(b);
    try {
      if (UsaCobreBemX(b)) {
        b.VerificaCobreBemX(l.conta);
      } else {
        // The empty number marks a slip that is only checked: CompoeBoleto then leaves out the
        // instructions and does not derive bank 1's agreement from the number.
        CompoeBoleto(b, prova.get(), QString(), l.bancoCorrespondente, l.conta);
        prova->ValidaCampos();
      }
    } catch (const EBoletoError &e) {
      // The first refusal ends the check and is shown here, with the query left on the refused
      // title. Errors of other kinds are not caught and reach the caller.
      MessageDlg(MensagemRecusa(Campo(q, "NUMERO_TITULO"), e,
                                QString::fromUtf8("Nenhum título foi numerado e nenhum boleto foi impresso.")),
                 mtError, {mbOK});
      return false;
    }
  }
  // The loop ends past the last row, so the query goes back to the first title.
  q->First();
  return true;
}

}  // namespace

// Runs in a strict order: account and note tests, supporting queries closed, all slips checked,
// and then for each title the range test, the number, the print and the commit. It stops at the
// first failure; titles printed before that keep their numbers if their transactions were opened
// here.
void ImprimeBoletosLaser(TBoletoLaser &b) {
  TQuery *q = b.Q_Impressao_Boleto_Laser;
  // Tested on the current row alone. The column already falls back on the bank's default account,
  // so a null means that neither the title nor the bank has one.
  if (q->FieldByName("CONTA_CORRENTE_DEFAULT")->IsNull()) {
    MessageDlg(QString::fromUtf8("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"),
               mtError, {mbOK});
    return;
  }
  if (!VerificaImpressaoBoletosNota(q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat())) return;
  // each run reads the settings afresh
  for (TQuery *suporte : {b.Q_DadosCedente, b.Q_AgenciaBoleto, b.Q_Observacao_Banco}) suporte->Close();
  // LinhaAtual reopens this query in the dialog alone; closing it in the other cases would leave
  // it closed for CompoeBoleto.
  if (b.Dialogo) b.Q_Parametros->Close();
  // The check reopens the finance parameters for the titles it composes; the
  // print starts again from the first title's company's, as the run was given them.
  const QVariant empresa = q->FieldByName("CODIGO_EMPRESA")->AsFloat();
  // On a refusal the message has already been shown, and no title has been numbered yet.
  if (!VerificaBoletos(b)) return;
  Reabre(b.Q_ParametrosFinanceiro, {{"CODIGO_EMPRESA", empresa}});
  TDatabase *db = DataModule_Library->Database1;
  for (q->First(); !q->Eof(); q->Next()) {
    // Called again although the check went through the same rows: the supporting queries have to
    // follow the title now being printed.
    const TLinhaBoleto l = LinhaAtual(b);
    // A slip on a number past the bank's range, or on none, would be refused
    // by the bank or collide with another payer's slip: the run stops here. The
    // range is checked before the title draws its number, so that a number
    // the run will not print is never used up.
    if (b.AcabouFaixaNN(l.bancoNN, l.conta)) {
      MessageDlg(QString::fromUtf8("A faixa de nosso-número do banco %1 acabou: o boleto do título %2 e os seguintes "
                                   "não foram impressos.")
                     .arg(FloatToStr(l.bancoNN), Campo(q, "NUMERO_TITULO")),
                 mtError, {mbOK});
      return;
    }
    // The number is kept only once its slip is printed: a refusal or a failed
    // print gives it back.
    const bool propria = !db->InTransaction();
    // When the caller already has a transaction open the title joins it, and the commit is left to
    // the caller.
    if (propria) db->StartTransaction();
    try {
      // The number is drawn first and then read back from the title's row, before the commit,
      // since the procedure itself returns nothing.
      NumeraTitulo(l.titulo);
      const QString nossoNumero =
          RetornaCampo("KOVRA_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO", "SEQUENCIAL_TITULO_RECEBER", "", l.titulo)
              .toString();
      if (nossoNumero.trimmed().isEmpty()) {
        // Ending the run without a number has to close the transaction opened above; one of the
        // caller's is left to the caller.
        if (propria) db->Rollback();
        MessageDlg(QString::fromUtf8("O título %1 ficou sem nosso-número: o boleto dele e os seguintes não foram "
                                     "impressos.")
                       .arg(Campo(q, "NUMERO_TITULO")),
                   mtError, {mbOK});
        return;
      }
      if (UsaCobreBemX(b)) {
        // On bank 104 the first character of the stored number is not passed on: "123456" goes as
        // "23456".
        b.ImprimeCobreBemX(l.banco == 104 ? nossoNumero.mid(1) : nossoNumero, l.conta);
      } else {
        // Composed afresh on the component that prints, this time with the number, which brings in
        // the instruction lines and, on bank 1, the agreement.
        CompoeBoleto(b, b.gbBoleto, nossoNumero, l.bancoCorrespondente, l.conta);
        b.gbBoleto->Imprimir();
      }
      // Comes after the print, so an exception while printing still finds the transaction open and
      // takes the number back.
      if (propria) db->Commit();
    } catch (const EBoletoError &e) {
      // Tests the database and not propria, so a refusal also undoes a transaction that the caller
      // had opened, with whatever else was in it.
      if (db->InTransaction()) db->Rollback();
      MessageDlg(MensagemRecusa(Campo(q, "NUMERO_TITULO"), e,
                                QString::fromUtf8("O título ficou sem o número; o boleto dele e os seguintes não foram "
                                                  "impressos.")),
                 mtError, {mbOK});
      return;
    } catch (...) {
      if (db->InTransaction()) db->Rollback();
      // Any other error goes on to the caller once the number is undone, and the remaining titles
      // are not tried.
      throw;
    }
  }
}
