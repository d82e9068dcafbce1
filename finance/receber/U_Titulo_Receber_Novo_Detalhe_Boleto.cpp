/*
 * Asks for the base date, value choice and justification of one receivable title's bank slip, then
 * previews, prints or mails it. setSequencialTitulo has to come first, because the queries read
 * SequencialTitulo when they open. Both print buttons run Gera, which sends the title through the
 * slip service or to the dialog's own TF_eDocImpressaoBoleto, depending on RetornaTipoRemessa.
 * NovoBoletoGerado remembers that the local route has already produced a slip, so later clicks
 * reuse it. When ImpressaoBoletoPelaTelaTituloReceber is set, refusals and errors go to the
 * receivables list instead of a message, and the dialog closes so that the next title can follow.
 */
#include "U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "Printers.h"
#include "U_EdocImpressaoBoleto.h"
#include "U_KOVRA.h"
#include "U_PlugBoleto.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"

TF_Titulo_Receber_Novo_Detalhe_Boleto *F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;

namespace {

// The middle part, 1, keeps the slashes in Text(), which DataBase() needs to parse dd/MM/yyyy.
// With 0 the text of 25/12/2030 would be 25122030 and each date would come out invalid.
const char *const MascaraData = "!99/99/0000;1;_";

// The slip data of the title for the slip service, while it is open and its species and
// account are collected through the service; named as the slip's JSON map takes them.
const QString SQLParametrosPlugBoleto = QString() +
    "SELECT TR.SEQUENCIAL_TITULO_RECEBER,\n"
    "       CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN TO_CHAR(P.NUMERO_PEDIDO) WHEN 'N' THEN TO_CHAR(NS.NOTA_SAIDA)\n"
    "            ELSE TR.NUMERO_TITULO END NUMERO_TITULO,\n"
    "       CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN TO_CHAR(P.NUMERO_PEDIDO) WHEN 'N' THEN TO_CHAR(NS.NOTA_SAIDA)\n"
    "            ELSE TR.NUMERO_TITULO END NUMERO_DOCUMENTO,\n"
    "       TO_CHAR(TR.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,\n"
    "       TO_CHAR(CASE WHEN :OPCAO_VALOR = 2 THEN :DATA_BASE WHEN E.IMPRESSAO_VENCIMENTO_FAT = 'O'\n"
    "                    THEN NVL(TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO) ELSE TR.DATA_VENCIMENTO END,\n"
    "               'DD/MM/YYYY') DATA_VENCIMENTO,\n"
    "       NVL(CASE :OPCAO_VALOR WHEN 0 THEN TR.VALOR\n"
    "            WHEN 1 THEN KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER,\n"
    "                 CASE WHEN NVL(TR.CODIGO_INDICE, 1) = 1 THEN SYSDATE ELSE :DATA_BASE END)\n"
    "            ELSE KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(TR.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) END, 0)\n"
    "         VALOR,\n"
    "       CASE WHEN TR.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN BC.LOCAL_PAGAMENTO ELSE B.LOCAL_PAGAMENTO END\n"
    "         LOCAL_PAGAMENTO,\n"
    "       CC.NUMERO_CONTA CONTA_CORRENTE_DEFAULT, CC.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, TR.ID_ESPECIE_COBRANCA,\n"
    "       LPAD(TO_CHAR(CC.CODIGO_BANCO), 3, '0') CODIGO_BANCO, CC.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT,\n"
    "       KOVRA.SO_NUMERO(C.CGC) CNPJ_CLIENTE, C.RAZAO_SOCIAL NOME_CLIENTE,\n"
    "       NVL(C.ENDERECO_COBRANCA, C.ENDERECO) ENDERECO, NVL(C.NUMERO_COBRANCA, C.NUMERO) ENDERECO_NUMERO_PLUGBOLETO,\n"
    "       NVL(C.BAIRRO_COBRANCA, C.BAIRRO) BAIRRO, NVL(C.CIDADE_COBRANCA, C.CIDADE) CIDADE,\n"
    "       NVL(C.UF_COBRANCA, C.UF) UF, KOVRA.SO_NUMERO(NVL(C.CEP_COBRANCA, C.CEP)) CEP,\n"
    "       'CEP: ' || NVL(C.CEP_COBRANCA, C.CEP) || ' - ' || NVL(C.CIDADE_COBRANCA, C.CIDADE) CEP_CIDADE_CLIENTE,\n"
    "       'Brasil' \"SacadoEnderecoPais\", 'true' \"hibrido\",\n"
    "       CASE WHEN CC.CODIGO_BANCO = 756 THEN '001' ELSE TO_CHAR(TR.PARCELA) END PARCELA,\n"
    "       NVL((SELECT SUM(CASE WHEN IC.TIPO_MODIFICACAO = 'S' THEN -1 ELSE 1 END *\n"
    "                       TO_NUMBER(NVL(REPLACE(KOVRA.RETIRA_ESPACOS(IT.COMPLEMENTO), ',', '.'), '0')))\n"
    "              FROM KOVRA_FIN.INSTRUCAO_TITULO IT, KOVRA_FIN.INSTRUCAO_COBRANCA IC\n"
    "             WHERE IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
    "               AND IC.ID_INSTRUCAO_COBRANCA = IT.ID_INSTRUCAO_COBRANCA\n"
    "               AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N'\n"
    "               AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.INSTRUCAO_BANCO IB WHERE IB.CODIGO_BANCO = CC.CODIGO_BANCO\n"
    "                   AND IB.ID_INSTRUCAO_COBRANCA = IT.ID_INSTRUCAO_COBRANCA AND NVL(IB.NAO_ENVIAR, 0) = 1)), 0)\n"
    "         DESCONTO_ABATIMENTO,\n"
    "       NVL(E.MULTA, 0) MULTA, ROUND(TR.VALOR * NVL(E.MULTA, 0) / 100, 2) VALOR_MULTA,\n"
    "       CASE WHEN NVL(E.MULTA, 0) = 0 THEN 0\n"
    "            WHEN (SELECT MAX(K.CALCULO_MULTA) FROM KOVRA.CONFIG_KOVRA K) = 'METODO_A' THEN 2 ELSE 1 END\n"
    "         \"TituloCodigoMulta\",\n"
    "       CASE WHEN NVL(E.MULTA, 0) > 0 THEN TO_CHAR(TR.DATA_VENCIMENTO, 'DD/MM/YYYY') END \"TituloDataMulta\",\n"
    "       CASE WHEN NVL(TR.MORA_DIARIA, 0) > 0 THEN TO_CHAR(TR.DATA_VENCIMENTO, 'DD/MM/YYYY') END \"TituloDataJuros\",\n"
    "       CASE WHEN NVL(TR.MORA_DIARIA, 0) > 0 THEN 1 ELSE 0 END \"TituloCodigoJuros\",\n"
    "       CASE WHEN CTR.ESPECIE_BOLETO = 'DM' THEN '1' ELSE '99' END \"TituloDocEspecie\",\n"
    "       NVL(CTR.DIAS_PROTESTO, 0) DIAS_PROTESTO, CC.ACEITE_COBRANCA,\n"
    "       TR.NUMERO_TITULO_BANCO, TR.ID_INTEGRACAO_PLUGBOLETO,\n"
    "       (SELECT KOVRA.SO_NUMERO(EMP.CGC) FROM KOVRA_FIS.EMPRESA EMP\n"
    "         WHERE EMP.CODIGO_EMPRESA = NVL(CC.CODIGO_EMPRESA, TR.CODIGO_EMPRESA)) CNPJ,\n"
    "       NVL(CC.CONTA_HOMOLOGADA, 0) CONTA_HOMOLOGADA,\n"
    "       PC.CERTIFICADO_BOLETO_VENCIMENTO, PC.CERTIFICADO_BOLETO_DIAS_AVISO\n"
    "  FROM KOVRA_FIN.TITULO_RECEBER TR\n"
    "  JOIN KOVRA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA\n"
    "  JOIN KOVRA_FIN.CONTA_CORRENTE CC\n"
    "    ON CC.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE)\n"
    "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = TR.CODIGO_CLIENTE\n"
    "  JOIN KOVRA_FIN.PARAMETROS_COBRANCA PC ON PC.CODIGO_EMPRESA = TR.CODIGO_EMPRESA\n"
    "  LEFT JOIN KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = TR.CODIGO_BANCO\n"
    "  LEFT JOIN KOVRA_FIN.BANCO BC ON BC.CODIGO_BANCO = CC.CODIGO_BANCO\n"
    "  LEFT JOIN KOVRA_FIN.CARTEIRA CTR ON CTR.CODIGO_CARTEIRA = E.CODIGO_CARTEIRA\n"
    "  LEFT JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = TR.SEQUENCIAL_NOTA_SAIDA\n"
    "  LEFT JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NVL(NS.SEQUENCIAL_PEDIDO, TR.SEQUENCIAL_PEDIDO)\n"
    " WHERE TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER AND TR.DATA_BAIXA IS NULL";

// Asked again on each call rather than kept, so a dialog left open past midnight compares the base
// date with the new day.
QDate Hoje() { return DateTimeToQDateTime(RetornaDataHoraServidor()).date(); }

}  // namespace

// Callers must bind TITULO_RECEBER, OPCAO_VALOR and DATA_BASE. Choice 0 takes the title's value, 1
// the open amount and 2 the amount updated to DATA_BASE, which then also becomes the due date. The
// fine is a percentage of the original value whatever the choice: 1000.00 at 2% gives 20.00.
// DESCONTO_ABATIMENTO adds up the numeric complements of the rebate instructions, type S counting
// as negative, so "30,00" and an S of "10,00" give 20.00; instructions the bank marks with
// NAO_ENVIAR are left out.
QString SQLDadosPlugBoleto() { return SQLParametrosPlugBoleto; }

// An account with USA_OBSERVACAO_PROPRIA = 1 supplies its own text even when that text is empty;
// there is no fallback to the bank's. The outer join keeps the bank's row when no account matches.
QString SQLObservacaoBancoPlugBoleto() {
  return "SELECT CASE WHEN NVL(CC.USA_OBSERVACAO_PROPRIA, 0) = 1 THEN CC.OBSERVACAO_BOLETO ELSE B.OBSERVACAO_BOLETO END"
         " OBSERVACAO_BOLETO FROM KOVRA_FIN.BANCO B LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CC"
         " ON CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE WHERE B.CODIGO_BANCO = :BANCO";
}

// Unlike the slip data query, this one does not filter on DATA_BAIXA and joins the account
// loosely, so a settled title or one without an account still returns its row. The correspondent
// account comes before the title's own, and the account's company before the title's.
QString SQLSolicitacaoPlugBoleto() {
  return "SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.VALOR, TR.ID_INTEGRACAO_PLUGBOLETO, TR.NUMERO_TITULO_BANCO,"
         " (SELECT KOVRA.SO_NUMERO(E.CGC) FROM KOVRA_FIS.EMPRESA E"
         " WHERE E.CODIGO_EMPRESA = NVL(CC.CODIGO_EMPRESA, TR.CODIGO_EMPRESA)) CNPJ,"
         " NVL(CC.CONTA_HOMOLOGADA, 0) CONTA_HOMOLOGADA FROM KOVRA_FIN.TITULO_RECEBER TR"
         " LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CC"
         " ON CC.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE)"
         " WHERE TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER";
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(TComponent *AOwner)
    : TF_Print_Form5(AOwner) {
  SetName("F_Titulo_Receber_Novo_Detalhe_Boleto");
  SetCaption(QString::fromUtf8("Impressão Boleto"));
  SetClientWidth(420);
  SetClientHeight(290);
  B_Visualiza->SetCaption("&Visualiza");
  B_Imprime->SetCaption("Im&prime");
  B_Envia->SetCaption("&Envia");
  B_Exportar->SetVisible(false);
  B_Envia->OnClick = [this](TComponent *s) { B_EnviaClick(s); };
  lblDataBase = CreateControl<TLabel>(this, this, "lblDataBase");
  lblDataBase->SetCaption("Data Base");
  lblDataBase->SetBounds(16, 56, 100, 16);
  edtDataBase = CreateControl<TMaskEdit>(this, this, "edtDataBase");
  edtDataBase->SetEditMask(MascaraData);
  edtDataBase->SetBounds(16, 74, 100, 22);
  rdgValorDocumento = CreateControl<TRadioGroup>(this, this, "rdgValorDocumento");
  rdgValorDocumento->SetCaption("Valor Documento");
  // The order of these three items is a contract: ItemIndex goes unchanged into OPCAO_VALOR and
  // into GerarBoleto, and the date rules test for 2. Reordering them would charge another amount.
  rdgValorDocumento->Items()->Add("Valor Original");
  rdgValorDocumento->Items()->Add("Valor Em Aberto");
  rdgValorDocumento->Items()->Add("Valor Atualizado");
  rdgValorDocumento->SetBounds(136, 52, 268, 84);
  rdgValorDocumento->OnClick = [this](TComponent *s) { rdgValorDocumentoClick(s); };
  lblJustificativa = CreateControl<TLabel>(this, this, "lblJustificativa");
  lblJustificativa->SetCaption("Justificativa");
  lblJustificativa->SetBounds(16, 144, 100, 16);
  mmJustificativa = CreateControl<TMemo>(this, this, "mmJustificativa");
  mmJustificativa->SetBounds(16, 162, 388, 112);
  qryParametrosFinanceiro = ConsultaNomeada(
      this, "qryParametrosFinanceiro",
      "SELECT NVL(P.ENVIAR_EMAIL_BOLETO, 0) ENVIAR_EMAIL_BOLETO FROM KOVRA_FIN.PARAMETROS P, KOVRA_FIN.TITULO_RECEBER T "
      "WHERE P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
  Q_ParametrosPlugBoleto = ConsultaNomeada(this, "Q_ParametrosPlugBoleto", SQLParametrosPlugBoleto);
  // Binding at opening time means each reopen picks up the date, value choice and title then on
  // the screen, and no caller has to set parameters.
  Q_ParametrosPlugBoleto->BeforeOpen = [this](TDataSet *) {
    // A locked date field may be empty; today then stands in, so the query still gets a real date.
    Q_ParametrosPlugBoleto->ParamByName("DATA_BASE")->SetAsDate(DataBase().isValid() ? DataBase() : Hoje());
    Q_ParametrosPlugBoleto->ParamByName("OPCAO_VALOR")->SetAsInteger(rdgValorDocumento->ItemIndex());
    Q_ParametrosPlugBoleto->ParamByName("TITULO_RECEBER")->SetAsFloat(SequencialTitulo);
  };
  // Kept as the reference text that RestauraSQLPlugBoleto puts back before each opening.
  FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL()->Text();
  Q_Obs_Banco = ConsultaNomeada(this, "Q_Obs_Banco", SQLObservacaoBancoPlugBoleto());
  // Reads the current row of Q_ParametrosPlugBoleto, so that query must be open and hold a row
  // first. CODIGO_BANCO arrives there as padded text; "001" becomes 1, which matches the numeric
  // bank code.
  Q_Obs_Banco->BeforeOpen = [this](TDataSet *) {
    Q_Obs_Banco->ParamByName("BANCO")->SetAsFloat(Q_ParametrosPlugBoleto->FieldByName("CODIGO_BANCO")->AsFloat());
    Q_Obs_Banco->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
        ->SetAsFloat(Q_ParametrosPlugBoleto->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->AsFloat());
  };
  Q_SolicitaPlugBoleto = ConsultaNomeada(this, "Q_SolicitaPlugBoleto", SQLSolicitacaoPlugBoleto());
  Q_SolicitaPlugBoleto->BeforeOpen = [this](TDataSet *) {
    Q_SolicitaPlugBoleto->ParamByName("TITULO_RECEBER")->SetAsFloat(SequencialTitulo);
  };
  if (F_Titulo_Receber_Novo_Detalhe) F_Titulo_Receber_Novo_Detalhe->vMostrouTelaImpressaoBoleto = false;
  // Owned by this dialog and freed with it. The F_eDocImpressaoBoleto global points to the same
  // object, so creating another dialog redirects the global to the newer one.
  Boletos = new TF_eDocImpressaoBoleto(this);
  F_eDocImpressaoBoleto = Boletos;
}

// In-clause list 10 is emptied before the title goes in, so titles left there by an earlier call
// are not carried along.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo) {
  SequencialTitulo = vSequencialTitulo;
  LimpaClausulaIn(10);
  InsereClausulaIn(10, SequencialTitulo);
}

// The read-only state set here is more than looks: DataBaseEditavel reads it back, and it decides
// whether Gera demands a date and a justification.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::EditaDataBase(bool Editavel, bool Hoje_) {
  edtDataBase->SetText(Hoje_ ? Hoje().toString("dd/MM/yyyy") : QString());
  edtDataBase->SetReadOnly(!Editavel);
  edtDataBase->SetColor(Editavel ? clWindow : clBtnFace);
  edtDataBase->SetTabStop(Editavel);
}

// With false the date is emptied and locked, which also switches off the date and justification
// checks in Gera. The value choice returns to the original value in both cases.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilitar) {
  EditaDataBase(habilitar, habilitar);
  rdgValorDocumento->SetItemIndex(0);
  rdgValorDocumento->SetEnabled(habilitar);
  mmJustificativa->SetEnabled(habilitar);
  mmJustificativa->SetColor(habilitar ? clWindow : clBtnFace);
}

// The flag works in reverse: true empties and locks the date and locks the value choice at the
// original value, false opens them with today's date. The justification box keeps its state.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar) {
  EditaDataBase(!habilitar, !habilitar);
  rdgValorDocumento->SetItemIndex(0);
  rdgValorDocumento->SetEnabled(!habilitar);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(TComponent *Sender) {
  TF_Print_Form5::FormShow(Sender);
  // Refreshes only an editable date. A locked one stays as EditaDataBase left it, so call the
  // enabling methods before showing the dialog.
  if (!edtDataBase->ReadOnly()) edtDataBase->SetText(Hoje().toString("dd/MM/yyyy"));
  mmJustificativa->Lines()->Clear();
  rdgValorDocumento->SetItemIndex(0);
  qryParametrosFinanceiro->Close();
  qryParametrosFinanceiro->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(SequencialTitulo);
  qryParametrosFinanceiro->Open();
  // The mail button depends on the parameters of the title's own company; with no parameter row it
  // is hidden, the same as with the option off.
  const bool envia = !qryParametrosFinanceiro->IsEmpty() &&
                     qryParametrosFinanceiro->FieldByName("ENVIAR_EMAIL_BOLETO")->AsInteger() == 1;
  B_Envia->SetVisible(envia);
  B_Envia->SetEnabled(envia);
}

bool TF_Titulo_Receber_Novo_Detalhe_Boleto::DataBaseEditavel() const { return !edtDataBase->ReadOnly(); }

// A partly filled or impossible date, such as 31/02/2030, gives an invalid QDate and raises
// nothing, so callers test isValid() or fall back to today.
QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::DataBase() const {
  return QDate::fromString(edtDataBase->Text(), "dd/MM/yyyy");
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick(TComponent *) {
  // Only the updated value depends on the due date; the other two choices leave the typed date
  // alone.
  if (rdgValorDocumento->ItemIndex() != 2) return;
  const QDate original = RetornaCampo("KOVRA_FIN.TITULO_RECEBER", "NVL(DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO)",
                                      "SEQUENCIAL_TITULO_RECEBER", "", SequencialTitulo)
                             .toDate();
  // Proposes the earliest date ValidaDataBase accepts for this choice. With the original due date
  // on 20/05, it suggests 20/05 if today is 10/05, and today's date if today is 25/05.
  edtDataBase->SetText((original.isValid() && original >= Hoje() ? original : Hoje()).toString("dd/MM/yyyy"));
}

// The lower limit is today, except for the updated value of a title not yet due, where it is the
// original due date. With today 10/05 and due date 20/05, a base date of 15/05 passes for the
// original value and is refused for the updated one. A date equal to the limit passes.
bool TF_Titulo_Receber_Novo_Detalhe_Boleto::ValidaDataBase() {
  // A locked date was not chosen by the user, so there is nothing to check.
  if (!DataBaseEditavel()) return true;
  const QDate original = RetornaCampo("KOVRA_FIN.TITULO_RECEBER", "NVL(DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO)",
                                      "SEQUENCIAL_TITULO_RECEBER", "", SequencialTitulo)
                             .toDate();
  if (rdgValorDocumento->ItemIndex() == 2 && original.isValid() && original >= Hoje()) {
    if (DataBase() < original) {
      MessageDlg("A Data Base não pode ser menor que a data de vencimento!", mtInformation, {mbOK});
      return false;
    }
  } else if (DataBase() < Hoje()) {
    MessageDlg("A Data Base não pode ser menor que a data corrente!", mtInformation, {mbOK});
    return false;
  }
  return true;
}

// A collection species with a slip service agreement decides first and gives PB; only without one
// does the account's remittance type count. Gera takes the service route for PM, PA and PB.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto::RetornaTipoRemessa() {
  const QVariant convenio =
      RetornaCampo("KOVRA_FIN.TITULO_RECEBER T JOIN KOVRA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = "
                   "T.ID_ESPECIE_COBRANCA",
                   "E.ID_CONVENIO_PLUGBOLETO", "T.SEQUENCIAL_TITULO_RECEBER", "", SequencialTitulo);
  if (!convenio.isNull() && !convenio.toString().isEmpty()) return "PB";
  return RetornaCampo("KOVRA_FIN.TITULO_RECEBER T JOIN KOVRA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = "
                      "T.SEQUENCIAL_CONTA_CORRENTE",
                      "C.TIPO_REMESSA", "T.SEQUENCIAL_TITULO_RECEBER", "", SequencialTitulo)
      .toString();
}

// Closing and reopening also makes BeforeOpen bind the three parameters again, so the row reflects
// the screen and the database as they are now.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::RestauraSQLPlugBoleto() {
  Q_ParametrosPlugBoleto->Close();
  Q_ParametrosPlugBoleto->SQL()->SetText(FSQLPlugBoleto);
  Q_ParametrosPlugBoleto->Open();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::AbreQueriesPlugBoleto() {
  RestauraSQLPlugBoleto();
  Q_Obs_Banco->Close();
  // The bank's observation takes its parameters from the slip data row, so it stays closed when
  // that query found nothing.
  if (!Q_ParametrosPlugBoleto->IsEmpty()) Q_Obs_Banco->Open();
  Q_SolicitaPlugBoleto->Close();
  Q_SolicitaPlugBoleto->Open();
}

// The title gets its bank number, is sent to the slip service, and the PDF the service
// returns is stored with it; the service's refusals reach the caller as one failure.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::GeraBoletoPlugBoleto() {
  AbreQueriesPlugBoleto();
  // The query returns no row for a settled title, or when the species, account, client or company
  // collection parameters are missing, since those are inner joins. Raising here lets Gera show
  // the reason or pass it to the list.
  if (Q_ParametrosPlugBoleto->IsEmpty())
    throw Exception("O título " + FloatToStr(SequencialTitulo) +
                    " não está em aberto ou sua espécie de cobrança e conta não têm parâmetros de cobrança: "
                    "o boleto não pode ser gerado pelo serviço de boletos.");
  const QString numero = Q_ParametrosPlugBoleto->FieldByName("NUMERO_TITULO_BANCO")->AsString().trimmed();
  // A single dot counts as no bank number, the same as an empty field.
  if (numero.isEmpty() || numero == ".") {
    for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next()) {
      // A failed number is deliberately not fatal, but EAbort must still get out, so its handler
      // stands before the general one.
      try {
        GeraNossoNumeroTitulo(Q_ParametrosPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &) {
        // the service is then asked with the title as it is
      }
    }
    // The rows were read before the numbers were generated and the loop left the cursor at the
    // end. Reopening fetches the title as it now stands and returns to the first row for the
    // inclusion.
    RestauraSQLPlugBoleto();
  }
  IncluiBoletosPlugBoleto(this, Q_ParametrosPlugBoleto, Q_Obs_Banco, nullptr);
  // The row read by AbreQueriesPlugBoleto predates the inclusion. Without reopening, the
  // integration id and bank number would be the ones from before it.
  Q_SolicitaPlugBoleto->Close();
  Q_SolicitaPlugBoleto->Open();
  ConsultaBoletosPlugBoleto(this, Q_SolicitaPlugBoleto, "FINANCEIRO", "TITULOS_RECEBER", mmJustificativa->Text(),
                            nullptr);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(TComponent *) { Gera(true); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(TComponent *) { Gera(false); }

// Checks the input, leaves the answers on the list, then generates or reuses the slip. A refused
// date leaves the dialog open; in the list's mode a finished or failed slip closes it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::Gera(bool Visualiza) {
  TF_Titulo_Receber_Novo_Detalhe *detalhe = F_Titulo_Receber_Novo_Detalhe;
  Boletos->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
  // In the list's mode each run is for its own title, so a slip generated earlier must not be
  // taken for this one. Opened on its own, the dialog keeps the flag and prints the same slip
  // again.
  if (ImpressaoBoletoPelaTelaTituloReceber) NovoBoletoGerado = false;
  if (DataBaseEditavel()) {
    QString aviso;
    // The date is checked first, so only one warning appears. Spaces at the ends do not count: "
    // 2a via  " has 6 characters and is refused.
    if (!DataBase().isValid()) aviso = "ATENÇÃO: É necessário informar a Data Base. Por favor verifique.";
    else if (mmJustificativa->Text().trimmed().size() < 10)
      aviso = "ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.";
    if (!aviso.isEmpty()) {
      if (!ImpressaoBoletoPelaTelaTituloReceber) MessageDlg(aviso, mtWarning, {mbOK});
      else {
        // the batch goes on without this title, and its end names it with the reason
        if (F_Titulo_Receber_Novo) F_Titulo_Receber_Novo->PulaBoleto(SequencialTitulo, aviso);
        Close();
      }
      return;
    }
  }
  // Stored before anything is validated or generated, so the list has these answers even when this
  // title fails.
  if (F_Titulo_Receber_Novo) {
    F_Titulo_Receber_Novo->ImprimeVisualiza = Visualiza ? "V" : "I";
    F_Titulo_Receber_Novo->ImpressaoBoletoDataBase = DataBase();
    F_Titulo_Receber_Novo->ImpressaoBoletoJustificativa = mmJustificativa->Text();
    F_Titulo_Receber_Novo->ImpressaoBoletoValorDocumento = rdgValorDocumento->ItemIndex();
  }
  Boletos->Imprimir = Visualiza ? 0 : 1;
  // Clears the destination of an earlier job; otherwise the closing message could name a printer
  // this slip never reached.
  if (!Visualiza) printers::SetLastDestination({});
  try {
    if (!ValidaDataBase()) return;
    const QString tipo = RetornaTipoRemessa();
    if (tipo == "PM" || tipo == "PA" || tipo == "PB") {
      GeraBoletoPlugBoleto();
      // The slip tab is reloaded before printing, so it is up to date even if printing then fails.
      if (detalhe && detalhe->Visible()) detalhe->AbreBoletos();
      Boletos->ImprimeBoletoGerado(SequencialTitulo, Visualiza);
    } else if (NovoBoletoGerado) {
      Boletos->ImprimeBoletoGerado(SequencialTitulo, Visualiza);
    } else {
      // Covers the locked, empty date: the slip is then generated with today as its base date.
      const QDate base = DataBase().isValid() ? DataBase() : Hoje();
      NovoBoletoGerado = Boletos->GerarBoleto("M", Visualiza ? "V" : "I", rdgValorDocumento->ItemIndex(),
                                              QDateTime(base, QTime()), mmJustificativa->Text(), true, true, false);
    }
    // From here on later clicks on the local route reprint the generated slip, so another value
    // choice would have no effect on it.
    rdgValorDocumento->SetEnabled(false);
    if (ImpressaoBoletoPelaTelaTituloReceber) {
      if (detalhe) detalhe->vErroHomologacao = Boletos->VDivergenciaHomologacao;
      if (!Visualiza && F_Titulo_Receber_Novo) F_Titulo_Receber_Novo->AnotaDestinoBoleto();
      Close();
    } else if (!Visualiza && !printers::LastDestination().isEmpty())
      MessageDlg("Boleto enviado para " + printers::LastDestination() + ".", mtInformation, {mbOK});
  } catch (const EAbort &) {
    // A cancel passes through untouched: it is neither shown as an error nor entered in the list's
    // inconsistencies.
    throw;
  } catch (const std::exception &e) {
    const QString texto = QString::fromUtf8(e.what());
    if (!ImpressaoBoletoPelaTelaTituloReceber) {
      MessageDlg(texto, mtError, {mbOK});
      return;
    }
    // The approval divergence is handed over on failure as well as on success, so the title editor
    // does not keep the flag of a previous title.
    if (detalhe) detalhe->vErroHomologacao = Boletos->VDivergenciaHomologacao;
    // The list collects the text with its title, and closing the dialog lets the run go on without
    // waiting for an answer.
    if (F_Titulo_Receber_Novo) F_Titulo_Receber_Novo->InsereInconsistencia(texto, SequencialTitulo);
    Close();
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(TComponent *) {
  // FormShow disables the button when the company does not mail slips; this also stops a call that
  // reaches the handler another way.
  if (!B_Envia->Enabled()) return;
  if (!NovoBoletoGerado) {
    if (!DataBase().isValid()) {
      MessageDlg("ATENÇÃO: É necessário informar a Data Base. Por favor verifique.", mtWarning, {mbOK});
      return;
    }
    if (mmJustificativa->Text().trimmed().size() < 10) {
      MessageDlg("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.", mtWarning,
                 {mbOK});
      return;
    }
    // Passes "N" where Gera passes "V" or "I". If no slip results, NovoBoletoGerado stays false,
    // no notification is queued and the next click tries again.
    NovoBoletoGerado = Boletos->GerarBoleto("M", "N", rdgValorDocumento->ItemIndex(), QDateTime(DataBase(), QTime()),
                                            mmJustificativa->Text(), true, true, false);
    // The notification is queued only once the slip exists, and on this path only a failure is
    // reported.
    if (NovoBoletoGerado && !Boletos->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
      MessageDlg("Falha ao gerar Notificação de Envio de E-mail.", mtError, {mbOK});
    return;
  }
  // Reached when the dialog already holds a generated slip: it is not generated again, only a new
  // notification is queued, and the outcome is shown either way.
  if (Boletos->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
    MessageDlg("Notificação de Envio de E-mail gerado com sucesso!", mtInformation, {mbOK});
  else
    MessageDlg("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro está "
               "preenchido!",
               mtError, {mbOK});
}
