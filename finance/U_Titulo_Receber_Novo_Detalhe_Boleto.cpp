/*
 * Asks for the base date, the value option and the justification of one title's slip, then views,
 * prints or e-mails the slip through the Boletos object created with the dialog. The title must be
 * set before the dialog is shown, because the opening, the date checks and the generation all read
 * it. Once a slip has been generated, viewing and printing use the stored one and sending only
 * creates the notification. In a batch the same dialog passes from title to title: the answers are
 * kept on the list form, and exceptions are recorded against the title instead of being shown.
 */
#include "U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "SemSubsistema.h"
#include "U_EdocImpressaoBoleto.h"
#include "U_KOVRA.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"

TF_Titulo_Receber_Novo_Detalhe_Boleto *F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;

namespace {

// The 1 keeps the slashes in the field's text, which DataBase() needs to parse it as dd/MM/yyyy.
const char *const MascaraData = "!99/99/0000;1;_";

// Takes the day from the database server, not from the workstation, and drops the time so that
// comparisons are made in whole days.
QDate Hoje() { return DateTimeToQDateTime(RetornaDataHoraServidor()).date(); }

}  // namespace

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
  // The order of the options matters: index 2, the updated value, is tested by number in the click
  // handler and in ValidaDataBase, and the index is handed to GerarBoleto as it is.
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
  // The setting is found through the title's company, and a null counts as 0, which hides the send
  // button.
  qryParametrosFinanceiro = ConsultaNomeada(
      this, "qryParametrosFinanceiro",
      "SELECT NVL(P.ENVIAR_EMAIL_BOLETO, 0) ENVIAR_EMAIL_BOLETO FROM KOVRA_FIN.PARAMETROS P, KOVRA_FIN.TITULO_RECEBER T "
      "WHERE P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
  // A new dialog means a new batch has not asked its questions yet. Without this reset
  // GeraBoletosLote would skip showing the dialog and reuse the answers of an earlier batch.
  if (F_Titulo_Receber_Novo_Detalhe) F_Titulo_Receber_Novo_Detalhe->vMostrouTelaImpressaoBoleto = false;
  Boletos = new TF_eDocImpressaoBoleto(this);
  F_eDocImpressaoBoleto = Boletos;
}

// Clearing first leaves list 10 with exactly this title; in a batch the earlier titles would
// otherwise pile up in it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo) {
  SequencialTitulo = vSequencialTitulo;
  LimpaClausulaIn(10);
  InsereClausulaIn(10, SequencialTitulo);
}

// The read-only state set here is more than appearance: DataBaseEditavel reads it, and Gera and
// ValidaDataBase skip their checks when the date is locked.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::EditaDataBase(bool Editavel, bool Hoje_) {
  edtDataBase->SetText(Hoje_ ? Hoje().toString("dd/MM/yyyy") : QString());
  edtDataBase->SetReadOnly(!Editavel);
  edtDataBase->SetColor(Editavel ? clWindow : clBtnFace);
  edtDataBase->SetTabStop(Editavel);
}

// With false the date is left blank and locked, the first value option is fixed and the
// justification is closed. Gera then asks for nothing and generates with the current date.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilitar) {
  EditaDataBase(habilitar, habilitar);
  rdgValorDocumento->SetItemIndex(0);
  rdgValorDocumento->SetEnabled(habilitar);
  mmJustificativa->SetEnabled(habilitar);
  mmJustificativa->SetColor(habilitar ? clWindow : clBtnFace);
}

// The argument works the opposite way to HabilitaDesabilitaComponentes: true blanks and locks the
// date and fixes the first value option. The justification field is left as it was.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar) {
  EditaDataBase(!habilitar, !habilitar);
  rdgValorDocumento->SetItemIndex(0);
  rdgValorDocumento->SetEnabled(!habilitar);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(TComponent *Sender) {
  TF_Print_Form5::FormShow(Sender);
  // This runs after the caller has chosen the mode, so a locked date stays blank and only an
  // editable one gets the current day.
  if (!edtDataBase->ReadOnly()) edtDataBase->SetText(Hoje().toString("dd/MM/yyyy"));
  mmJustificativa->Lines()->Clear();
  rdgValorDocumento->SetItemIndex(0);
  qryParametrosFinanceiro->Close();
  qryParametrosFinanceiro->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(SequencialTitulo);
  qryParametrosFinanceiro->Open();
  const bool envia = !qryParametrosFinanceiro->IsEmpty() &&
                     qryParametrosFinanceiro->FieldByName("ENVIAR_EMAIL_BOLETO")->AsInteger() == 1;
  B_Envia->SetVisible(envia);
  B_Envia->SetEnabled(envia);
}

bool TF_Titulo_Receber_Novo_Detalhe_Boleto::DataBaseEditavel() const { return !edtDataBase->ReadOnly(); }

// An empty or half-typed field does not parse and gives an invalid date, which callers test with
// isValid().
QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::DataBase() const {
  return QDate::fromString(edtDataBase->Text(), "dd/MM/yyyy");
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick(TComponent *) {
  if (rdgValorDocumento->ItemIndex() != 2) return;
  const QDate original = RetornaCampo("KOVRA_FIN.TITULO_RECEBER", "NVL(DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO)",
                                      "SEQUENCIAL_TITULO_RECEBER", "", SequencialTitulo)
                             .toDate();
  // For the updated value the proposed date is the original due date while that has not passed,
  // otherwise today. A title due in 5 days proposes that day; one that was due 5 days ago, or has
  // no due date, proposes today.
  edtDataBase->SetText((original.isValid() && original >= Hoje() ? original : Hoje()).toString("dd/MM/yyyy"));
}

// The lowest date accepted is today, or the original due date when the updated value is chosen and
// that date is still ahead. For a title due in 5 days, a base date 3 days ahead is refused with
// the updated value but accepted with the other two options. A locked date passes unchecked.
bool TF_Titulo_Receber_Novo_Detalhe_Boleto::ValidaDataBase() {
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

QString TF_Titulo_Receber_Novo_Detalhe_Boleto::RetornaTipoRemessa() {
  const QVariant convenio =
      RetornaCampo("KOVRA_FIN.TITULO_RECEBER T JOIN KOVRA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = "
                   "T.ID_ESPECIE_COBRANCA",
                   "E.ID_CONVENIO_PLUGBOLETO", "T.SEQUENCIAL_TITULO_RECEBER", "", SequencialTitulo);
  // An agreement on the title's charge kind wins over the remittance type of its current account,
  // which is read only when there is none.
  if (!convenio.isNull() && !convenio.toString().isEmpty()) return "PB";
  return RetornaCampo("KOVRA_FIN.TITULO_RECEBER T JOIN KOVRA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = "
                      "T.SEQUENCIAL_CONTA_CORRENTE",
                      "C.TIPO_REMESSA", "T.SEQUENCIAL_TITULO_RECEBER", "", SequencialTitulo)
      .toString();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(TComponent *) { Gera(true); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(TComponent *) { Gera(false); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::Gera(bool Visualiza) {
  TF_Titulo_Receber_Novo_Detalhe *detalhe = F_Titulo_Receber_Novo_Detalhe;
  Boletos->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
  // The dialog is reused within a batch, so the mark left by the previous title must go; otherwise
  // this title would be sent to reprinting instead of generation.
  if (ImpressaoBoletoPelaTelaTituloReceber) NovoBoletoGerado = false;
  if (DataBaseEditavel()) {
    QString aviso;
    if (!DataBase().isValid()) aviso = "ATENÇÃO: É necessário informar a Data Base. Por favor verifique.";
    else if (mmJustificativa->Text().trimmed().size() < 10)
      aviso = "ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.";
    if (!aviso.isEmpty()) {
      if (!ImpressaoBoletoPelaTelaTituloReceber) MessageDlg(aviso, mtWarning, {mbOK});
      return;
    }
  }
  // GeraBoletosLote copies these answers back into the dialog for the titles after the first, and
  // "V" or "I" decides which button it repeats.
  if (F_Titulo_Receber_Novo) {
    F_Titulo_Receber_Novo->ImprimeVisualiza = Visualiza ? "V" : "I";
    F_Titulo_Receber_Novo->ImpressaoBoletoDataBase = DataBase();
    F_Titulo_Receber_Novo->ImpressaoBoletoJustificativa = mmJustificativa->Text();
    F_Titulo_Receber_Novo->ImpressaoBoletoValorDocumento = rdgValorDocumento->ItemIndex();
  }
  Boletos->Imprimir = Visualiza ? 0 : 1;
  try {
    if (!ValidaDataBase()) return;
    const QString tipo = RetornaTipoRemessa();
    if (tipo == "PM" || tipo == "PA" || tipo == "PB")
      ParaSemSubsistema("o boleto do título pelo serviço de boletos (TF_Titulo_Receber_Novo_Detalhe_Boleto)");
    if (NovoBoletoGerado) {
      Boletos->ImprimeBoletoGerado(SequencialTitulo, Visualiza);
    } else {
      // The date can be invalid here only when it is locked, and then today is used. The empty
      // time makes it midnight of that day.
      const QDate base = DataBase().isValid() ? DataBase() : Hoje();
      NovoBoletoGerado = Boletos->GerarBoleto("M", Visualiza ? "V" : "I", rdgValorDocumento->ItemIndex(),
                                              QDateTime(base, QTime()), mmJustificativa->Text(), true, true, false);
    }
    rdgValorDocumento->SetEnabled(false);
    if (ImpressaoBoletoPelaTelaTituloReceber) {
      if (detalhe) detalhe->vErroHomologacao = Boletos->VDivergenciaHomologacao;
      Close();
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    const QString texto = QString::fromUtf8(e.what());
    // Outside a batch the dialog stays open after the message, so the clerk can correct and try
    // again. In a batch the text is recorded against the title and the dialog closes, which lets
    // the loop go on.
    if (!ImpressaoBoletoPelaTelaTituloReceber) {
      MessageDlg(texto, mtError, {mbOK});
      return;
    }
    if (detalhe) detalhe->vErroHomologacao = Boletos->VDivergenciaHomologacao;
    if (F_Titulo_Receber_Novo) F_Titulo_Receber_Novo->InsereInconsistencia(texto, SequencialTitulo);
    Close();
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(TComponent *) {
  if (!B_Envia->Enabled()) return;
  // Without a slip from this dialog one is generated first, under the same date and justification
  // rules as viewing; with one, only the notification is created.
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
    NovoBoletoGerado = Boletos->GerarBoleto("M", "N", rdgValorDocumento->ItemIndex(), QDateTime(DataBase(), QTime()),
                                            mmJustificativa->Text(), true, true, false);
    // Here only a failed notification is reported. The return below keeps a second notification
    // from being created by the code that follows.
    if (NovoBoletoGerado && !Boletos->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
      MessageDlg("Falha ao gerar Notificação de Envio de E-mail.", mtError, {mbOK});
    return;
  }
  if (Boletos->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
    MessageDlg("Notificação de Envio de E-mail gerado com sucesso!", mtInformation, {mbOK});
  else
    MessageDlg("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro está "
               "preenchido!",
               mtError, {mbOK});
}
