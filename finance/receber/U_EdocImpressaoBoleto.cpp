/*
 * Turns open receivable titles into bank slips in PDF, stores them in the database, queues their
 * e-mail notices and prints them merged. GerarBoleto drives the run: EscolheSql sets the title
 * query, then each row either gets its stored slip back through carregarBoleto or is numbered,
 * composed, checked against the homologated settings, written to PDF and stored by
 * GravaBoletoGerado. The shared query stays on the current title during those steps, and both the
 * composer and the storing step read that row, so nothing in between may move or close it. The
 * slip managers on screen decide which query applies and receive the notification log. Refusals go
 * through Falha, which leaves the run by exception.
 */
#include "U_EdocImpressaoBoleto.h"

#include <Dialogs.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <memory>

#include "U_BoletoLaser.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_MensagemNossoNumero.h"
#include "U_Rel_DivergenciaHomologacao.h"
#include "U_ValidacaoHomologacaoBoleto.h"
#include "U_Notify.h"
#include "U_Utils.h"
#include "gbBoleto.h"

// These globals may be null, and the code here tests the two managers before using them. The form
// clears its own pointer on destruction; the manager pointers are only read here.
TF_eDocImpressaoBoleto *F_eDocImpressaoBoleto = nullptr;
TGerenciadorBoleto *GerenciadorBoletoDocumentos = nullptr;
TGerenciadorBoleto *GerenciadorBoletoComponente = nullptr;

namespace {

// Limits the missing-address warning of GerarNotificacaoEnvioBoleto to one title. It is set after
// the first warning and cleared by the form's constructor, so a new form can warn again.
bool AvisoNotificacaoExibido = false;

// The manager whose log the clerk reads: the one on screen, else the one made last of either
// kind. A manager closed earlier in the session is still made, hidden: its log is read by nobody.
TGerenciadorBoleto *GerenciadorDoLog(TGerenciadorBoleto *NaTela) {
  if (NaTela) return NaTela;
  return GerenciadorBoletoDocumentos ? GerenciadorBoletoDocumentos : GerenciadorBoletoComponente;
}

// The open collection titles with what their slips need. The note variant
// finds titles of orders without a note too; the stand-alone one (an
// e-document manager on screen) requires the note and the title's bank.
// Option 2 dates the slip at the base date; the laser slips (SqlImpressaoBoletoLaser in
// U_BoletoLaser.cpp) have no such option and keep the title's due date.
QString SqlTitulos(bool Avulso) {
  // Goes into %1, the join to the bank, the title relation and the note. The first arg call fills
  // %1 to %6 at once and the second fills %7 with SqlJuncoesBoleto, so a fragment passed to the
  // first call must not contain a percent sign followed by a digit, or the second call would
  // replace it.
  const QString juncao = Avulso ? "JOIN" : "LEFT JOIN";
  // OPCAO_VALOR picks the amount: 0 the title's value, 1 the open balance, anything else the value
  // updated to DATA_BASE. The outer SELECT works on the amount and due date already chosen inside:
  // 200.00 with a 5 percent discount gives VALOR_DESCONTO 10.00, and a due date on day 32 of a
  // year ending in 4 gives VENCIMENTO_JULIANO 0324. Both CRITERIO blocks start out in the text;
  // EscolheSql leaves one of them active. A null SITUACAO_APROVACAO counts as 'A', which
  // GerarBoleto accepts.
  return QString(
             "SELECT T.*,\n"
             "       CASE WHEN T.DIAS_PROTESTO > 0 THEN TO_CHAR(T.DATA_VENCIMENTO + T.DIAS_PROTESTO, 'DD/MM/YYYY') END "
             "DATA_PROTESTO,\n"
             "       ROUND(T.VALOR * T.DESCONTO / 100, 2) VALOR_DESCONTO,\n"
             "       TO_CHAR(T.DATA_VENCIMENTO, 'DDD') || SUBSTR(TO_CHAR(T.DATA_VENCIMENTO, 'YYYY'), 4, 1) "
             "VENCIMENTO_JULIANO,\n"
             "       KOVRA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(T.CODIGO_BANCO, T.CODIGO_CEDENTE || T.DIGITO_CEDENTE) "
             "CODIGO_CEDENTE_FORMATADO\n"
             "  FROM (SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_EMISSAO, TR.NUMERO_TITULO_BANCO,\n"
             "       NVL(TR.DESCONTO, 0) DESCONTO, TR.DATA_DESCONTO, NVL(TR.MORA_DIARIA, 0) MORA_DIARIA,\n"
             "       TR.CODIGO_EMPRESA_LOCAL EMPRESA_LOCAL, TR.SEQ_CONTA_CORRESPONDENTE, CTC.CODIGO_BANCO "
             "BANCO_CORRESPONDENTE,\n"
             "       TR.CODIGO_AUTORIZACAO_FORNECEDOR SUPPLIER_CODIGO_AUTORIZACAO, NVL(TR.SITUACAO_APROVACAO, 'A') "
             "SITUACAO_APROVACAO,\n"
             "       CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN TO_CHAR(P.NUMERO_PEDIDO) WHEN 'N' THEN "
             "TO_CHAR(NS.NOTA_SAIDA)\n"
             "            ELSE TR.NUMERO_TITULO END NUMERO_TITULO,\n"
             "       NVL(CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN TO_CHAR(P.NUMERO_PEDIDO) WHEN 'N' THEN "
             "TO_CHAR(NS.NOTA_SAIDA)\n"
             "            END, TR.NUMERO_TITULO) NUMERO_DOCUMENTO,\n"
             "       CASE WHEN :OPCAO_VALOR = 2 THEN :DATA_BASE WHEN E.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN "
             "TR.DATA_VENCIMENTO_ORIGINAL\n"
             "            ELSE TR.DATA_VENCIMENTO END DATA_VENCIMENTO,\n"
             "       TO_CHAR(CASE WHEN :OPCAO_VALOR = 2 THEN :DATA_BASE WHEN E.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN\n"
             "               TR.DATA_VENCIMENTO_ORIGINAL ELSE TR.DATA_VENCIMENTO END, 'DDMMYY') DATA_VENCIMENTO_HSBC,\n"
             "       NVL(CASE :OPCAO_VALOR WHEN 0 THEN TR.VALOR\n"
             "            WHEN 1 THEN KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER,\n"
             "                 CASE WHEN NVL(TR.CODIGO_INDICE, 1) = 1 THEN SYSDATE ELSE :DATA_BASE END)\n"
             "            ELSE KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(TR.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) "
             "END, 0) VALOR,\n"
             "       CLI.RAZAO_SOCIAL, CLI.RAZAO_SOCIAL NOME_CLIENTE,\n"
             "       %2 CNPJ_CLIENTE,\n"
             "       CLI.ENDERECO || ' ' || CLI.NUMERO || ' - ' || CLI.BAIRRO ENDERECO_BAIRRO_CLIENTE,\n"
             "       'CEP: ' || CLI.CEP_COBRANCA || ' - ' || CLI.CIDADE_COBRANCA CEP_CIDADE_CLIENTE,\n"
             "       CASE WHEN CEP_CT.CEP IS NOT NULL THEN CEP_CT.CEP || ' ' || CID_CT.DESCRICAO || ' ' || CID_CT.UF\n"
             "            ELSE CEP_EMP.CEP || ' ' || CID_EMP.DESCRICAO || ' ' || CID_EMP.UF END COMPLEMENTO_CEDENTE,\n"
             "       CASE WHEN LENGTH(TRIM(CLI.ENDERECO_COBRANCA || ' ' || CLI.NUMERO_COBRANCA)) > 0\n"
             "            THEN CLI.ENDERECO_COBRANCA || ' ' || CLI.NUMERO_COBRANCA ELSE CLI.ENDERECO || ' ' || CLI.NUMERO "
             "END ENDERECO,\n"
             "       CASE WHEN LENGTH(TRIM(CLI.ENDERECO_COBRANCA || ' ' || CLI.NUMERO_COBRANCA)) > 0\n"
             "            THEN CLI.BAIRRO_COBRANCA ELSE CLI.BAIRRO END BAIRRO,\n"
             "       KOVRA.SO_NUMERO(CASE WHEN LENGTH(TRIM(CLI.ENDERECO_COBRANCA || ' ' || CLI.NUMERO_COBRANCA)) > 0\n"
             "            THEN CLI.CEP_COBRANCA ELSE CLI.CEP END) CEP,\n"
             "       CLI.TIPO_PESSOA TIPO_INSCRICAO, CLI.CODIGO_CLIENTE || '/' || TR.CODIGO_REPRESENTANTE "
             "CODIGO_CLIENTE_REPRESENTANTE,\n"
             "       CID.UF, CID.DESCRICAO CIDADE,\n"
             "       EMP.CODIGO_EMPRESA, EMP.CGC CNPJ, EMP.RAZAO_SOCIAL NOME_EMPRESA, EMP.EMAIL_FINANCEIRO,\n"
             "       TR.CODIGO_REPRESENTANTE, CLI.CODIGO_CLIENTE,\n"
             "       E.VALOR_MINIMO VALOR_MINIMO_BOLETO, NVL(E.NAO_EMITE_BOLETO_FATURAMENTO, 0) "
             "NAO_EMITE_BOLETO_FATURAMENTO,\n"
             "       E.TAXA_ADICIONAL, NVL(E.MULTA, 0) MULTA, E.CODIGO_CARTEIRA CARTEIRA, E.ID_ESPECIE_COBRANCA,\n"
             "       E.IMPRESSAO_VENCIMENTO_FAT, NVL(E.PERCENTUAL_MORA_DIARIA, 0) PERCENTUAL_MORA_DIARIA,\n"
             "       NVL(E.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO, NVL(E.COBRANCA_REGISTRADA, 1) "
             "COBRANCA_REGISTRADA,\n"
             "       CASE WHEN CLI.UTILIZA_MORA_DIARIA = 1 THEN CLI.PERCENTUAL_MORA_DIARIA ELSE E.PERCENTUAL_MORA_DIARIA "
             "END / 100 MORA,\n"
             "       CTR.CARTEIRA_IMPRESSAO, CTR.ESPECIE_BOLETO, NVL(CTR.DIAS_PROTESTO, 0) DIAS_PROTESTO,\n"
             "       NVL(CTR.TIPO_COBRANCA, 0) TIPO_COBRANCA_CARTEIRA,\n"
             "       B.CODIGO_BANCO,\n"
             "       CASE WHEN TR.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN BC.LOCAL_PAGAMENTO ELSE B.LOCAL_PAGAMENTO END "
             "LOCAL_PAGAMENTO,\n"
             "       CA.NOME NOME_CEDENTE, CA.NOME_BENEFICIARIO, CA.IMPRIME_ENDERECO_CEDENTE, CA.USO_BANCO_COBRANCA,\n"
             "       CA.IMPRIME_DIGITO_VERIFICADOR, NVL(CA.NOSSO_NUMERO_REGRA_PADRAO, 0) NOSSO_NUMERO_REGRA_PADRAO,\n"
             "       CA.ACEITE_COBRANCA, CA.CODIGO_EMPRESA_BANCO, CA.IDENTIFICACAO_EMPRESA_COBRANCA,\n"
             "       CA.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, CA.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,\n"
             "       CA.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, CA.ID_TIPO_CONTA TIPO_CONTA,\n"
             "       NVL(CA.UTILIZA_COBREBEMX, 0) UTILIZA_COBREBEMX, NVL(CA.CIP, '000') CIP,\n"
             "       CA.LINHA_DIGITAVEL_RECIB_PAGADOR, CA.NOSSO_NUMERO_INI, CA.NOSSO_NUMERO_FIM, CA.PREFIXO_BOLETO,\n"
             "       CA.QUANTIDADE_RESTA_MSG, CA.FLAG_MENSAGEM, CA.TIPO_REMESSA,\n"
             "       CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN B.CODIGO_EMPRESA_BANCO ELSE CA.CODIGO_CEDENTE END "
             "CODIGO_CEDENTE,\n"
             "       CASE WHEN B.TIPO_NUMERACAO_BOLETO = 'B' THEN B.DIGITO_EMPRESA_BANCO ELSE CA.DIGITO_CEDENTE END "
             "DIGITO_CEDENTE,\n"
             "       CASE WHEN CA.IMPRIME_ENDERECO_CEDENTE = 1\n"
             "            THEN CA.ENDERECO || ',' || CA.NUMERO || ' - ' || CA.BAIRRO || ' - ' || CA.CIDADE || ' - ' || "
             "CA.UF ||\n"
             "                 ' - CEP: ' || CA.CEP\n"
             "            WHEN EMP_CT.ENDERECO IS NOT NULL THEN EMP_CT.ENDERECO || ', ' || EMP_CT.NUMERO || ' ' || "
             "EMP_CT.BAIRRO\n"
             "            ELSE EMP.ENDERECO || ', ' || EMP.NUMERO || ' ' || EMP.BAIRRO END ENDERECO_CEDENTE,\n"
             "       CASE WHEN TR.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN CTC.IMPRIME_SACADOR_AVALISTA\n"
             "            ELSE CA.IMPRIME_SACADOR_AVALISTA END IMPRIME_SACADOR_AVALISTA,\n"
             "       CASE WHEN TR.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN CTC.SACADOR_AVALISTA ELSE CA.SACADOR_AVALISTA "
             "END SACADOR_AVALISTA,\n"
             "       NVL(CASE WHEN TR.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN CTC.SACADOR_AVALISTA_CNPJ\n"
             "                ELSE CA.SACADOR_AVALISTA_CNPJ END, EMP.CGC) SACADOR_AVALISTA_CNPJ,\n"
             "       NVL(NVL(CTC.BOLETO_RESPONSABILIDADE, CA.BOLETO_RESPONSABILIDADE), 'B') BOLETO_RESPONSABILIDADE,\n"
             "       CT.CODIGO_CONVENIO_PAGAMENTO, B.NUMERO_DOCUMENTO_BOLETO,\n"
             "       %3,\n"
             "       NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA, I.COMPLEMENTO,\n"
             "       %4 PARCELA,\n"
             "       NVL((SELECT SUM(CASE WHEN IC.TIPO_MODIFICACAO = 'S' THEN -1 ELSE 1 END *\n"
             "                       TO_NUMBER(NVL(REPLACE(KOVRA.RETIRA_ESPACOS(IT.COMPLEMENTO), ',', '.'), '0')))\n"
             "              FROM KOVRA_FIN.INSTRUCAO_TITULO IT, KOVRA_FIN.INSTRUCAO_COBRANCA IC\n"
             "             WHERE IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
             "               AND IC.ID_INSTRUCAO_COBRANCA = IT.ID_INSTRUCAO_COBRANCA\n"
             "               AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N'%5), 0) DESCONTO_ABATIMENTO,\n"
             "       ROUND(TR.VALOR * NVL(TR.MULTA, 0) / 100, 2) VALOR_MULTA\n"
             "  FROM KOVRA_FIN.TITULO_RECEBER TR\n"
             "  JOIN KOVRA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA AND E.TIPO = 'CO'\n"
             "  %1 KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = TR.CODIGO_BANCO\n"
             "  %1 KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = "
             "TR.SEQUENCIAL_TITULO_RECEBER\n"
             "  %1 KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA\n"
             "  LEFT JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NVL(NS.SEQUENCIAL_PEDIDO, TR.SEQUENCIAL_PEDIDO)\n"
             "%7"
             "%6"
             " WHERE TR.DATA_BAIXA IS NULL\n"
             "/*CRITERIO-00(I)*/ AND TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE "
             "CHAVE = 10) /*CRITERIO-00(F)*/\n"
             "/*CRITERIO-01(I)*/ AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE "
             "CHAVE = 9) /*CRITERIO-01(F)*/\n"
             ") T\n")
      .arg(juncao,
           Avulso ? "CLI.CGC" : "REPLACE(REPLACE(REPLACE(CLI.CGC, '.', ''), '/', ''), '-', '')",
           Avulso ? "PC.OPERACAO_DAYCOVAL, PC.CODIGO_CEDENTE_DAYCOVAL, PC.DIGITO_CEDENTE_DAYCOVAL"
                  : "CT.OPERACAO_DAYCOVAL, NVL(CT.CODIGO_CEDENTE_DAYCOVAL, CA.CODIGO_CEDENTE_DAYCOVAL) "
                    "CODIGO_CEDENTE_DAYCOVAL,\n"
                    "       NVL(CT.DIGITO_CEDENTE_DAYCOVAL, CA.DIGITO_CEDENTE_DAYCOVAL) DIGITO_CEDENTE_DAYCOVAL,\n"
                    "       NVL(CA.TIPO_IMPRESSAO_PLUGBOLETO, 0) TIPO_IMPRESSAO_PLUGBOLETO",
           Avulso ? "KOVRA_FIN.PARCELA(TR.SEQUENCIAL_TITULO_RECEBER)"
                  : "CASE WHEN B.CODIGO_BANCO = 756 THEN '001' ELSE KOVRA_FIN.PARCELA(TR.SEQUENCIAL_TITULO_RECEBER) END",
           Avulso ? ""
                  : "\n               AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.INSTRUCAO_BANCO IB WHERE IB.CODIGO_BANCO = "
                    "TR.CODIGO_BANCO\n"
                    "                                 AND IB.ID_INSTRUCAO_COBRANCA = IT.ID_INSTRUCAO_COBRANCA AND "
                    "IB.NAO_ENVIAR = 1)",
           // the collection parameters are kept per company (no row per account and species)
           Avulso ? "  LEFT JOIN KOVRA_FIN.PARAMETROS_COBRANCA PC ON PC.CODIGO_EMPRESA = TR.CODIGO_EMPRESA\n" : "")
      .arg(SqlJuncoesBoleto);
}

QString Campo(TQuery *q, const char *nome) { return q->FieldByName(nome)->AsString(); }

// "Tit" + parts + the local date and time's digits + ".pdf".
QString NomeArquivo(const QString &Partes) {
  // Keeps just the digits, since the slashes, colons and spaces of the timestamp don't belong in a
  // file name: 10:20:30.456 contributes 102030456. The milliseconds help keep apart two slips made
  // within the same second.
  QString digitos;
  for (const QChar c : CurrentDateTime().toString("dd/MM/yyyy HH:mm:ss.zzz"))
    if (c.isDigit()) digitos += c;
  return "Tit" + Partes + digitos + ".pdf";
}

}  // namespace

// Both SQL texts are built once and kept, because EscolheSql edits the query's copy on each run
// and needs an untouched text to start from. The query is created with the laser text merely as a
// start value.
TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_eDocImpressaoBoleto");
  AvisoNotificacaoExibido = false;
  sql_boleto_laser = SqlTitulos(false);
  sql_boleto_avulso = SqlTitulos(true);
  Q_Impressao_Boleto_Laser = ConsultaNomeada(this, "Q_Impressao_Boleto_Laser", sql_boleto_laser);
  Q_ParametrosFinanceiro = CriaQueryParametrosFinanceiro(this);
  Q_Parametros = ConsultaNomeada(this, "Q_Parametros",
                                 "SELECT DESCONTO_ABATIMENTO_BOLETO FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = "
                                 ":CODIGO_EMPRESA");
  Q_DadosCedente = CriaQueryDadosCedente(this, "9070");
  Q_AgenciaBoleto = CriaQueryAgenciaBoleto(this);
  Q_Observacao_Banco = CriaQueryObservacaoBancoBoleto(this);
  gbBoleto = CriaBoleto(this);
  CriaRelatorioDuplicata();
  // These three settings are read once per form and handed to each run, so a change in the
  // configuration takes effect when the form is created again.
  Metodo_Faturamento = RetornaConfiguracao("calculo_faturamento").toString();
  Calculo_Mora = RetornaConfiguracao("calculo_mora").toString();
  Calculo_Multa = RetornaConfiguracao("calculo_multa").toString();
}

TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto() {
  // Clears the global only if it still points to this instance, so destroying an older form does
  // not lose a newer one.
  if (F_eDocImpressaoBoleto == this) F_eDocImpressaoBoleto = nullptr;
}

// Never returns: it throws the message to the title screen when that screen started the run,
// otherwise it shows the message and raises the silent Abort. Callers depend on this and write no
// return after it; GerarBoleto, for one, reads the first row's fields right after the empty check.
void TF_eDocImpressaoBoleto::Falha(const QString &Mensagem) {
  if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(Mensagem);
  MessageDlg(Mensagem, mtError, {mbOK});
  Abort();
}

// Returns null when neither manager is on screen. If both are, the documents manager wins because
// it is tested first.
TGerenciadorBoleto *TF_eDocImpressaoBoleto::GerenciadorExibido() const {
  for (TGerenciadorBoleto *g : {GerenciadorBoletoDocumentos, GerenciadorBoletoComponente})
    if (g && g->Exibindo()) return g;
  return nullptr;
}

// Prepares the query but does not open it: the caller still has to bind DATA_BASE and OPCAO_VALOR.
// The numbers to select must already be in KOVRA.CLAUSULA_IN, under CHAVE 9 for notes or CHAVE 10
// for titles.
void TF_eDocImpressaoBoleto::EscolheSql(const QString &Origem) {
  TGerenciadorBoleto *g = GerenciadorExibido();
  // The stand-alone text applies only while a manager is on screen with its NFe or NFSe tab
  // visible; in every other case the text with left joins is used.
  const bool avulso = g && (g->AbaNFeVisivel() || g->AbaNFSeVisivel());
  TQuery *q = Q_Impressao_Boleto_Laser;
  q->Close();
  // Setting the whole text again drops the ORDER BY and the criteria chosen by the previous run.
  // Without it a second run would append a second ORDER BY.
  q->SQL()->SetText(avulso ? sql_boleto_avulso : sql_boleto_laser);
  // Both criteria are switched off first and one is switched on below. With both active a title
  // would have to be in the title list and its note in the note list at the same time.
  AtivaTrechosSQL(q, {"CRITERIO-00", "CRITERIO-01"}, false);
  if (Origem == "A") {
    // Origin "A" selects by note and sorts by note first, so the slips of one note come out
    // together in the merged PDF.
    AtivaTrechosSQL(q, {"CRITERIO-01"}, true);
    q->SQL()->Add(" ORDER BY t.nota_saida, t.sequencial_titulo_receber ");
  } else {
    // Any other origin selects by title number, so titles without a note can be reached as well.
    AtivaTrechosSQL(q, {"CRITERIO-00"}, true);
    q->SQL()->Add(" ORDER BY t.sequencial_titulo_receber ");
  }
}

// Translates the manager's request into GerarBoleto's codes. Viewing from the NFSe tab becomes
// origin "M", which selects by title; everything else is "A", which selects by note. Viewing is
// operation "I" and the rest "N", and "N" is what makes a slip found in the database be notified
// again.
bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel) {
  TGerenciadorBoleto *g = GerenciadorExibido();
  const bool nfse = Operacao == opVisualizar && g && g->AbaNFSeVisivel();
  const QString origem = nfse ? "M" : "A";
  const QString operacao = Operacao == opVisualizar ? "I" : "N";
  // Passes value option 0, so the title's own value is used, and regerar false, so a stored slip
  // is reused. The null QTime makes the base date today at midnight.
  return GerarBoleto(origem, operacao, 0, QDateTime(CurrentDate(), QTime()), QString(), false, Enviar,
                     SomenteLinhaDigitavel);
}

// Tells whether the selected notes have open collection titles, that is, whether a run would find
// anything; it does not look for stored slips, which is ExisteBoletoTitulo's job. It uses the same
// query object as GerarBoleto, replacing its text and closing it, so it must not be called while a
// run is walking the rows.
bool TF_eDocImpressaoBoleto::ExisteBoletoDasNotas() {
  EscolheSql("A");
  TQuery *q = Q_Impressao_Boleto_Laser;
  q->ParamByName("DATA_BASE")->SetAsDateTime(QDateTime(CurrentDate(), QTime()));
  q->ParamByName("OPCAO_VALOR")->SetAsInteger(0);
  q->Open();
  const bool existe = !q->IsEmpty();
  q->Close();
  return existe;
}

bool TF_eDocImpressaoBoleto::ExisteBoletoTitulo(double Titulo) {
  // Selects the constant 1, so a null result means that the title has no row in the slip table.
  // The stored PDF itself is not looked at.
  return !RetornaCampo("KOVRA_FIN.TITULO_RECEBER_BOLETO", "1", "SEQUENCIAL_TITULO_RECEBER", "", Titulo).isNull();
}

// Returns true when the run ends without a failed notice or failed printing; refusals don't come
// back as false but leave by exception. Slips already stored for earlier titles are not undone
// here when a later title stops the run.
bool TF_eDocImpressaoBoleto::GerarBoleto(const QString &Origem, const QString &Operacao, int OpcaoValor,
                                         const QDateTime &DataBase, const QString &Justificativa, bool regerar,
                                         bool Enviar, bool SomenteLinhaDigitavel) {
  QStringList impressao;
  bool imprimeAoFinal = false, resultado = true;
  // Cleared at the start and again before each check. After a refusal for changed settings it
  // stays true, so whoever catches the exception can tell that case from the others.
  VDivergenciaHomologacao = false;
  EscolheSql(Origem);
  TQuery *q = Q_Impressao_Boleto_Laser;
  q->ParamByName("DATA_BASE")->SetAsDateTime(DataBase);
  q->ParamByName("OPCAO_VALOR")->SetAsInteger(OpcaoValor);
  q->Open();
  q->First();
  if (q->IsEmpty()) Falha(QString::fromUtf8("Não há boletos a serem impressos!"));
  // A title with SUPPLIER_CODIGO_AUTORIZACAO filled passes without a bank or an account. For the
  // others the bank can really be null here, because the laser text joins it with a LEFT JOIN.
  if (Campo(q, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty()) {
    if (q->FieldByName("CODIGO_BANCO")->IsNull())
      Falha(QString::fromUtf8("O título referente a nota ") + Campo(q, "NOTA_SAIDA") +
            QString::fromUtf8(" não esta relacionado a nenhum banco!"));
    if (q->FieldByName("CONTA_CORRENTE_DEFAULT")->IsNull())
      Falha(QString::fromUtf8("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
  }
  // The PDF component is part of the module: always loadable here. Each run
  // reads the accounts' settings afresh.
  Q_AgenciaBoleto->Close();
  Q_Observacao_Banco->Close();
  // The company parameters and the assignor's data are loaded from the first row, before the loop,
  // and serve every title of the run. A selection should therefore stay within one company.
  const double empresa = q->FieldByName("CODIGO_EMPRESA")->AsFloat();
  Q_ParametrosFinanceiro->Close();
  Q_ParametrosFinanceiro->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  Q_ParametrosFinanceiro->Open();
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  Q_Parametros->Open();
  Q_DadosCedente->Close();
  Q_DadosCedente->ParamByName("EMPRESA")->SetAsFloat(q->FieldByName("EMPRESA_LOCAL")->AsFloat());
  Q_DadosCedente->Open();

  // Bundles what the composer needs. It holds the same query object the loop walks, so the
  // composer sees the current title without being given its number, and the same gbBoleto from
  // which GerarPDF later writes the file.
  TBoletoLaser b;
  b.Formulario = true;
  b.OpcaoValor = OpcaoValor;
  b.Chamado = "9070";
  b.Q_Impressao_Boleto_Laser = q;
  b.Q_DadosCedente = Q_DadosCedente;
  b.Q_AgenciaBoleto = Q_AgenciaBoleto;
  b.Q_Observacao_Banco = Q_Observacao_Banco;
  b.Q_ParametrosFinanceiro = Q_ParametrosFinanceiro;
  b.Q_Parametros = Q_Parametros;
  b.gbBoleto = gbBoleto;
  b.Metodo_Faturamento = Metodo_Faturamento;
  b.Calculo_Mora = Calculo_Mora;
  b.Calculo_Multa = Calculo_Multa;

  for (; !q->Eof(); q->Next()) {
    const double titulo = q->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
    const QString numeroTitulo = Campo(q, "NUMERO_TITULO");
    // One title with another approval status stops the whole run, not just that title. A request
    // for the typed line alone (SomenteLinhaDigitavel) is let through.
    if (Campo(q, "SITUACAO_APROVACAO") != "A" && !SomenteLinhaDigitavel)
      Falha(QString::fromUtf8("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída "
                              "não autorizada!"));
    bool envia = false, lista = false, encontrado = false;
    // When the title's species has NAO_EMITE_BOLETO_FATURAMENTO set, a sending run from the notes
    // neither mails nor prints the slip. The slip is still generated and stored further down.
    if (Origem == "A" && Enviar && q->FieldByName("NAO_EMITE_BOLETO_FATURAMENTO")->AsInteger() == 1) {
      envia = lista = false;
    } else {
      // With this setting at 1, only titles that had no slip before are printed. The question has
      // to be asked here, before the new slip is stored below, because afterwards the answer would
      // be yes for every generated title.
      if (EnviaBoletoApenasSeNaoExistir() == 1) lista = imprimeAoFinal = !ExisteBoletoTitulo(titulo);
      else lista = imprimeAoFinal = true;
      envia = Enviar;
    }
    // A title served from its stored slip composes nothing, so without this the members would
    // still show the previous title's agency and remarks.
    V_DadosAgenciaBoleto.clear();
    V_PostoAgencia.clear();
    V_ObservacaoBoleto.clear();
    if (!Campo(q, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty()) regerar = false;
    QString arquivo;
    if (!regerar) {
      // An empty path means no slip, whatever the reason: no row, a file that could not be written
      // or a database error. Each of these leads to a new slip below.
      arquivo = carregarBoleto(titulo);
      encontrado = !arquivo.isEmpty();
      if (Operacao == "N") {
        // In operation "N" a slip that is found is notified again. If that fails, neither printing
        // nor a true result follows for it.
        if (encontrado && !GerarNotificacaoEnvioBoleto(titulo, envia)) imprimeAoFinal = resultado = false;
      } else if (encontrado) {
        resultado = true;
      }
    }
    if (regerar || !encontrado) {
      // A title with a correspondent bank takes its number from that bank's range; otherwise its
      // own bank's range is used.
      const QVariant correspondente = q->FieldByName("BANCO_CORRESPONDENTE")->Value();
      const QString bancoCorrespondente = correspondente.isNull() ? QString() : FloatToStr(correspondente.toDouble());
      const double bancoNN = correspondente.isNull() ? q->FieldByName("CODIGO_BANCO")->AsFloat() : correspondente.toDouble();
      const double contaNN = correspondente.isNull() ? q->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->AsFloat()
                                                     : q->FieldByName("SEQ_CONTA_CORRENTE")->AsFloat();
      // A used-up range or a title left without number gets no slip: the
      // run names it and goes on with the next title.
      const QString faixa = FloatToStr(bancoNN) + "/" + FloatToStr(contaNN);
      // Looks up the range before inserting it, so avisa is true only the first time a range turns
      // up: bank 1 with account 25 is kept as "1/25", and later titles of that range pass false.
      // The set is a member and is not emptied here, so it carries over to the form's next run.
      const bool avisa = !FaixasAvisadas.contains(faixa);
      FaixasAvisadas.insert(faixa);
      if (AcabouFaixaNN(bancoNN, contaNN, "9070", avisa)) {
        MessageDlg(QString::fromUtf8("A faixa de nosso-número do banco %1 acabou: o título %2 ficou sem boleto.")
                       .arg(FloatToStr(bancoNN), numeroTitulo),
                   mtError, {mbOK});
        continue;
      }
      NumeroBoletoTitulo = GeraNossoNumero(titulo);
      // The number is read back from the title row, where null arrives as an empty text. A lone
      // "." counts as no number too. The continue still moves to the next row, because the loop
      // header does the Next.
      if (NumeroBoletoTitulo.trimmed().isEmpty() || NumeroBoletoTitulo.trimmed() == ".") {
        MessageDlg(QString::fromUtf8("O título %1 ficou sem nosso-número: o boleto dele não foi gerado.").arg(numeroTitulo),
                   mtError, {mbOK});
        continue;
      }
      if (q->FieldByName("UTILIZA_COBREBEMX")->AsInteger() == 1) {
        // The component prints this title's slip itself; the run ends there, nothing stored.
        if (q->FieldByName("CODIGO_BANCO")->AsInteger() == 104) NumeroBoletoTitulo = NumeroBoletoTitulo.mid(1);
        ImprimeBoletoCobreBemX(b, CobreBemX, CaminhoExe, NumeroBoletoTitulo, contaNN, false,
                               [this](const QString &Mensagem) { Falha(Mensagem); });
        Abort();
      }
      TBoletoComposto composto;
      try {
        // Fills composto with the texts to be stored and loads gbBoleto for the PDF. An
        // EBoletoError becomes a refusal that names the title, and Falha then ends the run from
        // inside the handler.
        CompoeBoletoFormulario(b, NumeroBoletoTitulo, bancoCorrespondente, contaNN, composto);
      } catch (const EBoletoError &e) {
        Falha(MensagemRecusa(numeroTitulo, e,
                                   QString::fromUtf8("Nenhum boleto foi gravado para este título e os seguintes.")));
      }
      // Copied to the members before the check, since CarregaHomologacaoBoleto compares the
      // settings with exactly these values.
      V_DadosAgenciaBoleto = composto.DadosAgencia;
      V_PostoAgencia = composto.PostoAgencia;
      V_ObservacaoBoleto = composto.Observacao;
      // A slip whose account's homologated settings changed is refused: named, with the
      // divergences, and the run ends there like any other refused slip.
      VDivergenciaHomologacao = false;
      // Must run after composing, which supplies the agency data and remarks, and before the PDF
      // is written and stored, so a refused slip leaves no row behind. The load has to come before
      // the question asked below.
      CarregaHomologacaoBoleto(q, Q_ParametrosFinanceiro, Q_Parametros, V_DadosAgenciaBoleto, V_PostoAgencia,
                               V_ObservacaoBoleto);
      if (ExisteDivergenciaHomologacaoBoleto()) {
        VDivergenciaHomologacao = true;
        const QString chave = QString::fromUtf8(
            "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
        // The title screen receives an exception and shows no dialog or report. Otherwise the
        // clerk sees the message and the divergence report, and the unique_ptr frees the report
        // even though Abort leaves by exception.
        if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(chave);
        MessageDlg(chave, mtError, {mbOK});
        std::unique_ptr<TF_Rel_DivergenciaHomologacao> relatorio(new TF_Rel_DivergenciaHomologacao(this));
        relatorio->Pr_ImprimeDivergenciaHomologacao();
        Abort();
      }
      {
        arquivo = RetornaDiretorioTemporario() +
                  NomeArquivo(NumeroBoletoTitulo + RemoveCaracteresNomeArquivo(Campo(q, "NUMERO_TITULO")));
        QStringList mensagem;
        try {
          // Writes the file and returns the message lines, which are stored joined as
          // MENSAGEM_COMPLETA. The file has to exist before GravaBoletoGerado, which reads its
          // bytes back from disk.
          mensagem = gbBoleto->GerarPDF(arquivo);
        } catch (const EBoletoError &e) {
          Falha(MensagemRecusa(numeroTitulo, e,
                                     QString::fromUtf8("Nenhum boleto foi gravado para este título e os seguintes.")));
        }
        GravaBoletoGerado(arquivo, Origem, mensagem, composto.LocalPagamento, composto.Linhas, composto.LinhaDigitavel,
                          Justificativa, titulo);
        resultado = true;
        // For notes, a failed notice makes the run return false and cancels the printing. For
        // other origins the outcome of the notice is ignored, and the path is passed along so the
        // slip just written is attached without being loaded again.
        if (Origem == "A") {
          if (!GerarNotificacaoEnvioBoleto(titulo, envia)) imprimeAoFinal = resultado = false;
        } else {
          GerarNotificacaoEnvioBoleto(titulo, arquivo, envia);
        }
      }
    }
    if (lista && !arquivo.isEmpty()) impressao << arquivo;
  }
  // Printing waits until the loop is over so that all slips go out as one PDF. Nothing is printed
  // while Faturamento is nonzero. The printing result replaces the one gathered in the loop.
  if (imprimeAoFinal && Faturamento == 0) resultado = ImprimeBoletosGerados(impressao);
  return resultado;
}

QString TF_eDocImpressaoBoleto::GeraNossoNumero(double SequencialTitulo) {
  // One block: outside a transaction it commits by itself, inside the caller's it is part of it.
  NumeraTitulo(SequencialTitulo);
  // The number is produced in the database, so it has to be read back after NumeraTitulo. An empty
  // result tells GerarBoleto that the title got none.
  return RetornaCampo("KOVRA_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO", "SEQUENCIAL_TITULO_RECEBER", "",
                      SequencialTitulo)
      .toString();
}

// Stores the PDF's bytes, its typed line and up to eight instruction lines. The path is used just
// to read the file and take its name; the directory is not stored.
void TF_eDocImpressaoBoleto::GravaBoletoGerado(const QString &Arquivo, const QString &Origem,
                                               const QStringList &Mensagem, const QString &LocalPagamento,
                                               const QStringList &Linhas, const QString &LinhaDigitavel,
                                               const QString &Justificativa, double Titulo) {
  QFile f(Arquivo);
  if (!f.open(QIODevice::ReadOnly)) throw Exception(QString::fromUtf8("Não foi possível ler o boleto ") + Arquivo);
  const QByteArray pdf = f.readAll();
  const QString nome = QFileInfo(Arquivo).fileName();
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // With a Serasa item set, the slip goes into that item's row, and neither the title's slip table
  // nor its typed line is touched. With 0 it becomes a new row of the title, so earlier slips are
  // kept as history.
  if (ID_SERASA_PEFIN_ITEM != 0) {
    q.SQL()->SetText(
        "UPDATE KOVRA_FIN.SERASA_PEFIN_ITEM SET BOLETO_IMPRESSO = :BOLETO, NOME_ARQUIVO = :NOME, LINHA_DIGITAVEL = "
        ":LINHA, LINHA_INSTRUCAO_1 = :L1, LINHA_INSTRUCAO_2 = :L2, LINHA_INSTRUCAO_3 = :L3, LINHA_INSTRUCAO_4 = :L4, "
        "LINHA_INSTRUCAO_5 = :L5, LINHA_INSTRUCAO_6 = :L6, LINHA_INSTRUCAO_7 = :L7, LINHA_INSTRUCAO_8 = :L8, "
        "LOCAL_PAGAMENTO = :LOCAL WHERE ID_SERASA_PEFIN_ITEM = :ID");
    q.ParamByName("ID")->SetAsFloat(ID_SERASA_PEFIN_ITEM);
    // Cut to 70 characters before binding, so a longer payment place loses its tail.
    q.ParamByName("LOCAL")->SetAsString(LocalPagamento.left(70));
  } else {
    // The slip and the title's typed line in one block: written together or not at all,
    // inside the caller's transaction when there is one.
    q.SQL()->SetText(
        "BEGIN\n"
        "  INSERT INTO KOVRA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, "
        "NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, LINHA_INSTRUCAO_1, "
        "LINHA_INSTRUCAO_2, LINHA_INSTRUCAO_3, LINHA_INSTRUCAO_4, LINHA_INSTRUCAO_5, LINHA_INSTRUCAO_6, "
        "LINHA_INSTRUCAO_7, LINHA_INSTRUCAO_8, MENSAGEM_COMPLETA, JUSTIFICATIVA) VALUES "
        "(KOVRA_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :TITULO, :NOME, :BOLETO, USER, SYSDATE, :ORIGEM, :VALOR, :L1, "
        ":L2, :L3, :L4, :L5, :L6, :L7, :L8, :MENSAGEM, :JUSTIFICATIVA);\n"
        "  UPDATE KOVRA_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = :LINHA WHERE SEQUENCIAL_TITULO_RECEBER = "
        ":TITULO;\n"
        "END;");
    q.ParamByName("TITULO")->SetAsFloat(Titulo);
    q.ParamByName("ORIGEM")->SetAsString(Origem);
    // Taken from the row the run stands on, so it is the amount chosen by OPCAO_VALOR, possibly
    // updated, and not necessarily the title's own value. It would be another title's amount if
    // the query had moved on.
    q.ParamByName("VALOR")->SetAsFloat(Q_Impressao_Boleto_Laser->FieldByName("VALOR")->AsFloat());
    q.ParamByName("MENSAGEM")->SetAsString(Mensagem.join("\n"));
    q.ParamByName("JUSTIFICATIVA")->SetAsString(Justificativa);
  }
  // From here on the parameters are common to both statements, so a name changed in one text must
  // be changed in the other too.
  q.ParamByName("LINHA")->SetAsString(LinhaDigitavel);
  q.ParamByName("NOME")->SetAsString(nome);
  q.ParamByName("BOLETO")->SetAsBlob(pdf);
  // QStringList::value gives an empty text past the end: with three lines, L1 to L3 are filled and
  // L4 to L8 are bound empty. Lines after the eighth are not stored one by one.
  for (int i = 0; i < 8; ++i) q.ParamByName(QString("L%1").arg(i + 1))->SetAsString(Linhas.value(i));
  q.ExecSQL();
}

// Writes the title's newest stored slip to the temporary directory and returns its path. Every
// failure ends as an empty path and no message, so callers must test for it.
QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo) {
  try {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    // The newest row comes first and only that one is read. The id settles the order when two
    // slips were created within the same second, which is as fine as an Oracle DATE goes.
    q.SQL()->SetText(
        "SELECT BOLETO_IMPRESSO, NOME_ARQUIVO FROM KOVRA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = "
        ":TITULO ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC");
    q.ParamByName("TITULO")->SetAsFloat(SequencialTitulo);
    q.Open();
    if (q.IsEmpty()) return {};
    // Keeps just the last part of the stored name, so a name saved with folders still lands
    // directly in the temporary directory. An empty name is replaced by one built from the title's
    // number and the current time.
    QString nome = QFileInfo(Campo(&q, "NOME_ARQUIVO").trimmed()).fileName();
    if (nome.isEmpty()) nome = NomeArquivo(FloatToStr(SequencialTitulo));
    const QString caminho = RetornaDiretorioTemporario() + nome;
    QFile f(caminho);
    // Truncate matters because the same slip may have been loaded before under this name: a
    // shorter PDF would otherwise keep the tail of the older one. The file is closed when f goes
    // out of scope, before the caller opens it.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    if (f.write(q.FieldByName("BOLETO_IMPRESSO")->AsBytes()) < 0) return {};
    return caminho;
  } catch (const std::exception &) {
    return {};
  }
}

// Shows or prints the stored slip without ever generating one. False covers both a title without a
// slip and an error while opening or printing.
bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar) {
  try {
    const QString arquivo = carregarBoleto(SequencialTitulo);
    if (arquivo.isEmpty()) return false;
    if (Visualizar) AbreArquivo(arquivo);
    else ImprimeArquivo(arquivo);
    return true;
  } catch (const std::exception &) {
    return false;
  }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList &Boletos) {
  try {
    // The user's own issuing mode, found by login name. "V" makes the merged file open on screen
    // instead of going to the printer.
    const QString modo = RetornaCampo("KOVRA_RH.FUNCIONARIO", "MODO_EMISSAO_DOCUMENTO_EDOC", "TRIM(USERNAME)", "",
                                      RetornaUsuario().trimmed())
                             .toString();
    QStringList existentes;
    // Files that have gone from the disk since they were listed are left out, so one missing slip
    // does not stop the others from being merged.
    for (const QString &b : Boletos)
      if (QFileInfo::exists(b)) existentes << b;
    const QString merge = existentes.isEmpty() ? QString() : MesclaPDFs(existentes, "Merge.pdf");
    // Covers an empty list as well as a merge that produced no file. The title screen gets false
    // and no dialog; elsewhere the clerk is told and the result is true, so having nothing to
    // print does not count as a failure.
    if (merge.isEmpty() || !QFileInfo::exists(merge)) {
      if (ImpressaoBoletoPelaTelaTituloReceber) return false;
      MessageDlg("Nenhum Boleto a Ser Impresso!", mtInformation, {mbOK});
      return true;
    }
    // Opens on screen when the user's mode is "V" or when Imprimir is 0; printing needs both
    // conditions to be false.
    if (modo == "V" || Imprimir == 0) AbreArquivo(merge);
    else ImprimeArquivo(merge);
    return true;
  } catch (const std::exception &) {
    return false;
  }
}

// True means that nothing stands in the way, not that a mail went out: it is also returned when
// sending was not asked for or is switched off for the company. False comes from notificar or from
// the first missing address, and for notes it makes GerarBoleto skip the printing.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString &Caminho, bool Enviar) {
  if (!Enviar) return true;
  const QVariant ativo = RetornaCampo(
      "KOVRA_FIN.TITULO_RECEBER T JOIN KOVRA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA",
      "P.ENVIAR_EMAIL_BOLETO", "T.SEQUENCIAL_TITULO_RECEBER", "", SequencialTitulo);
  // Only a value of 1 in the company's parameters enables the mail; a null, from an empty setting
  // or no parameter row, counts as off.
  if (ativo.isNull() || ativo.toInt() != 1) return true;
  TQuery dados;
  dados.SetDatabaseName("Data_Base");
  dados.SQL()->SetText(
      "SELECT AT.ASSUNTO, AT.MENSAGEM, AT.ID_PROCESSO_NOTIFICACAO, PN.REMETENTE_DEFAULT, C.ID_ENTIDADE, C.RAZAO_SOCIAL,\n"
      "       C.CGC CLIENTE_CNPJ, E.CGC EMPRESA_CNPJ, E.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL, E.ENDERECO EMPRESA_ENDERECO,\n"
      "       E.CEP EMPRESA_CEP, E.UF EMPRESA_UF, E.CIDADE EMPRESA_CIDADE, T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER,\n"
      "       T.DATA_VENCIMENTO, NS.NOTA_SAIDA\n"
      "  FROM KOVRA_FIN.TITULO_RECEBER T\n"
      "  JOIN KOVRA_FIN.PARAMETROS PA ON PA.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
      "  JOIN KOVRA.AUTO_TEXTO AT ON AT.ID_AUTO_TEXTO = PA.ID_AUTO_TEXTO\n"
      "  LEFT JOIN KOVRA.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO\n"
      "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
      "  JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
      "  LEFT JOIN KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = "
      "T.SEQUENCIAL_TITULO_RECEBER\n"
      "  LEFT JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA\n"
      " WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO");
  dados.ParamByName("TITULO")->SetAsFloat(SequencialTitulo);
  dados.Open();
  // The joins to the parameters and to the automatic text are inner ones, so a company without a
  // text gives no row at all. The notice goes to a manager's log if there is one, then to the
  // title screen as an exception, and last to a dialog.
  if (dados.IsEmpty()) {
    const QString texto = QString::fromUtf8("Esta empresa não está com parâmetros de Notificação configurados.");
    if (TGerenciadorBoleto *g = GerenciadorDoLog(GerenciadorExibido())) g->exibirLog(texto, clRed);
    else if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(QString::fromUtf8("ATENÇÃO! ") + texto);
    else MessageDlg(QString::fromUtf8("ATENÇÃO! ") + texto, mtWarning, {mbOK});
    return true;
  }
  QStringList emails;
  {
    TQuery e;
    e.SetDatabaseName("Data_Base");
    e.SQL()->SetText(
        "SELECT EMAIL FROM KOVRA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ID AND TIPO_MAIL = 'FI' ORDER BY "
        "ID_ENTIDADE_EMAIL");
    e.ParamByName("ID")->SetAsFloat(dados.FieldByName("ID_ENTIDADE")->AsFloat());
    e.Open();
    // Collects every 'FI' address of the customer's entity in order of registration; they become
    // one recipient text separated by semicolons.
    for (; !e.Eof(); e.Next()) emails << e.FieldByName("EMAIL")->AsString();
  }
  const QString destinatarios = emails.join(";");
  const QString remetente = Campo(&dados, "REMETENTE_DEFAULT");

  auto n = std::make_shared<TNotificacoes>();
  n->chave = SequencialTitulo;
  n->tabela = "KOVRA_FIN.TITULO_RECEBER";
  n->remetente = remetente;
  n->destinatario = destinatarios;
  n->assunto = Campo(&dados, "ASSUNTO");
  n->mensagem = Campo(&dados, "MENSAGEM");
  n->nome = Campo(&dados, "RAZAO_SOCIAL");
  n->codigoEmpresa = dados.FieldByName("CODIGO_EMPRESA")->AsFloat();
  n->idProcesso = dados.FieldByName("ID_PROCESSO_NOTIFICACAO")->Value();
  n->Entidade->idEntidade = dados.FieldByName("ID_ENTIDADE")->Value();
  // The tag is the column name between angle brackets, so the names in this list must match both
  // the query's columns and the tags used in the texts.
  for (const char *tag : {"EMPRESA_CNPJ", "EMPRESA_RAZAO_SOCIAL", "EMPRESA_ENDERECO", "EMPRESA_CEP", "EMPRESA_UF",
                          "EMPRESA_CIDADE", "CLIENTE_CNPJ"})
    n->Entidade->adicionarTag("<" + QString(tag) + ">", Campo(&dados, tag));
  // Added apart from the loop because the tag and the column differ: the query calls it
  // RAZAO_SOCIAL.
  n->Entidade->adicionarTag("<CLIENTE_RAZAO_SOCIAL>", Campo(&dados, "RAZAO_SOCIAL"));
  // These tags have no value in a slip notice and are registered as empty.
  for (const char *tag : {"CLIENTE_LISTA_ATRASADOS", "CLIENTE_TOTAL_ATRASADOS", "CLIENTE_LISTA_VENCER",
                          "CLIENTE_TOTAL_VENCER", "CLIENTE_LISTA_ABERTOS", "CLIENTE_TOTAL_ABERTOS",
                          "CLIENTE_LIMITE_CREDITO", "CLIENTE_SALDO_LIMITE_CREDITO"})
    n->Entidade->adicionarTag("<" + QString(tag) + ">", QString());
  n->Entidade->adicionarTag("<TITULO_DATA_VENCIMENTO>", dados.FieldByName("DATA_VENCIMENTO")->AsDateTime().date().toString("dd/MM/yyyy"));
  n->Entidade->adicionarTag("<TITULO_NUMERO_NOTA>", Campo(&dados, "NOTA_SAIDA"));
  // Without a path the stored slip is loaded. If there is still no file, the notice is built with
  // neither attachment nor <LISTA_ANEXO> tag, and it can still be sent.
  const QString arquivo = Caminho.isEmpty() ? carregarBoleto(SequencialTitulo) : Caminho;
  if (!arquivo.isEmpty() && QFileInfo::exists(arquivo)) {
    auto anexo = std::make_shared<TAnexo>();
    anexo->nomeArquivo = QFileInfo(arquivo).fileName();
    anexo->caminhoArquivo = arquivo;
    anexo->tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(arquivo);
    anexo->idEntidade = 0;
    n->ListaAnexos.Add(QFileInfo(arquivo).fileName(), anexo);
    n->Entidade->adicionarTag("<LISTA_ANEXO>", QFileInfo(arquivo).fileName());
  }
  // Sending needs both a recipient and a sender. The list holds this single notice under the
  // title's number, and notificar's answer is the result.
  if (!destinatarios.trimmed().isEmpty() && !remetente.trimmed().isEmpty()) {
    TListaNotificacoes lista;
    lista.Add(FloatToStr(SequencialTitulo), n);
    std::unique_ptr<TF_Notify> notify(new TF_Notify(nullptr));
    return notify->notificar(lista);
  }
  TGerenciadorBoleto *g = GerenciadorDoLog(GerenciadorExibido());
  // With an address missing, the result is still true if a warning was already given or if there
  // is no manager to write it to.
  if (AvisoNotificacaoExibido || !g) return true;
  TQuery nfe;
  nfe.SetDatabaseName("Data_Base");
  nfe.SQL()->SetText(
      "SELECT NF.NUMERO NUMERO_NFE, NF.SERIE FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
      "  JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA AND NS.SITUACAO = 'I'\n"
      "  JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NF.SITUACAO = 'A'\n"
      " WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO");
  // The invoice is looked up just to name it in the log. A title without a matching NFe leaves
  // number and series empty in the message.
  nfe.ParamByName("TITULO")->SetAsFloat(SequencialTitulo);
  nfe.Open();
  const QString numero = Campo(&nfe, "NUMERO_NFE"), serie = Campo(&nfe, "SERIE");
  // Two separate tests, so both lines are logged when sender and recipient are missing.
  if (remetente.trimmed().isEmpty())
    g->exibirLog(QString::fromUtf8("É necessário informar o email do remetente(Processo Notificação 1) para a NFe ") +
                     numero + QString::fromUtf8(" série ") + serie,
                 clRed);
  if (destinatarios.trimmed().isEmpty())
    g->exibirLog(QString::fromUtf8("É necessário informar o email do destinatário(Grupo Financeiro dos emails da "
                                   "Entidade) para a NFe ") +
                     numero + QString::fromUtf8(" série ") + serie,
                 clRed);
  // Set after both messages, so the title that triggers the warning gets its full text and later
  // ones stay silent.
  AvisoNotificacaoExibido = true;
  return false;
}
