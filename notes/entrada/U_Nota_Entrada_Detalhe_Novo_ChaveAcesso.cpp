// The header's check of a supplier's NF-e key: the key looked up in the list of notes
// addressed to the company that the XML-database service keeps, the document manager asked
// to synchronise with the tax authority when it is missing.
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include "C_FormKit.h"
#include "U_ControleTipoDocumento.h"
#include "U_Nota_Entrada_Novo.h"
#include "WS_MDE.h"

#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>

#include <QRegularExpression>

namespace {

// Stops the timer for the time of a request and starts it again on every way out.
struct TTimerParado {
  // Borrowed, not owned: the guard uses the pointer unchecked at both ends of its life, so the
  // timer must exist and outlive it.
  TTimer *timer;
  explicit TTimerParado(TTimer *t) : timer(t) { timer->SetEnabled(false); }
  // Switches the timer on whatever its state was before the guard, so a guard placed on a stopped
  // timer leaves it running.
  ~TTimerParado() { timer->SetEnabled(true); }
};

}  // namespace

// Decides whether the lookup panel applies to the current note. The timer is stopped first and
// started again on the last line alone, so a note without the panel leaves it stopped.
void TF_Nota_Entrada_Detalhe_Novo::exibeConsultaChaveAcesso() {
  imgChaveValidaSefaz->SetVisible(Nota("IMPORTADA")->AsInteger() == 1);
  LblResultadoSefaz->SetVisible(false);
  LblResultadoSefaz->SetCaption("");
  TimerSefaz->SetEnabled(false);
  // The tests run left to right and stop at the first that fails, so the company's parameter is
  // read from the database for model 55 notes only. A null parameter counts as 0, which keeps the
  // panel hidden.
  const bool consulta =
      Nota("CODIGO_MODELO_DOCUMENTO")->AsString() == "55" &&
      RetornaCampo("KOVRA_MAT.NOTA_ENTRADA_PARAMETROS", "NVL(CONSULTA_CHAVE_ACESSO_SEFAZ, 0)", "CODIGO_EMPRESA", "",
                   Nota("CODIGO_EMPRESA")->AsFloat())
              .toInt() > 0 &&
      DBEdit_ChaveAcessoNFe->Enabled() && auxT == 0 && Nota("IMPORTADA")->AsInteger() == 0;
  PnConsultaChaveAcesso->SetVisible(consulta);
  if (!consulta) return;
  PnConsultaChaveAcesso->BringToFront();
  TimerSefaz->SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit_ChaveAcessoNFeExit(TComponent *) {
  // A blank key or an imported note gets no lookup, and "N", the same value an authorised note
  // gets, clears an error left by an earlier key.
  if (Nota("CHAVE_ACESSO_NFE")->AsString().trimmed().isEmpty() || Nota("IMPORTADA")->AsInteger() != 0) {
    ErroChaveAcessoSefaz = "N";
    return;
  }
  SBConsultaSEFAZ->SetEnabled(true);
  SBSinconizaSEFAZ->SetEnabled(true);
  exibeConsultaChaveAcesso();
  const QString texto = Nota("CHAVE_ACESSO_NFE")->AsString();
  // Compared with the key of the last exit, so leaving the field again without a change sends no
  // second request.
  if (PnConsultaChaveAcesso->Visible() && texto != v_ChaveAcessoNfe) {
    // Zero grants the lookup one automatic synchronisation if the key isn't found.
    SincronizaTecnoSpeed = 0;
    consultaSituacaoChaveSefaz();
  }
  // Stored after the lookup: if that throws, the old value stays and the next exit from the field
  // tries the same key again.
  v_ChaveAcessoNfe = texto;
}

// Reads the company's connection parameters and hands them to Manager. A missing one ends in an
// exception, so a caller that gets past this call has a configured manager and an open
// Q_ParametrosEDoc, from which the lookup later takes the group and the CNPJ.
void TF_Nota_Entrada_Detalhe_Novo::configuraConexaoManager(TConexaoManagerEdoc &Manager) {
  if (Q_ParametrosEDoc->SQL()->Text().isEmpty())
    Q_ParametrosEDoc->SQL()->SetText(
        "SELECT P.XML_USUARIO, P.XML_HOST, P.XML_PORTA, P.XML_GRUPO,\n"
        "  KOVRA.SEGREDO('kovra_nfe.parametros.xml_senha', P.CODIGO_EMPRESA) XML_SENHA, P.EDOC_SERIE_SCAN,\n"
        "  P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.IDENTIFICACAO_AMBIENTE_NFE,\n"
        "  KOVRA.SO_NUMERO(E.CGC) CNPJ, UF.FUSO_HORARIO\n"
        "  FROM KOVRA_NFE.PARAMETROS P JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        "  LEFT JOIN KOVRA_MAT.ESTADO UF ON UF.UF = E.UF\n"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_ParametrosEDoc->Close();
  Q_ParametrosEDoc->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Nota("CODIGO_EMPRESA")->AsFloat());
  Q_ParametrosEDoc->Open();
  // A company without a parameter row yields empty strings here, so it's reported through the same
  // check as a blank parameter.
  const auto valor = [this](const char *campo) {
    return Q_ParametrosEDoc->IsEmpty() ? QString() : Q_ParametrosEDoc->FieldByName(campo)->AsString();
  };
  bool falta = false;
  LblResultadoSefaz->SetColor(clBtnFace);
  LblResultadoSefaz->SetCaption("");
  // The loop runs to the end without stopping, so with two parameters missing the label shows the
  // text of the later one.
  for (const TParametroGerenciadorXml &p : ParametrosGerenciadorXml)
    if (valor(p.Campo).isEmpty()) {
      LblResultadoSefaz->SetColor(clRed);
      LblResultadoSefaz->SetCaption(p.Falta);
      falta = true;
    }
  if (falta) {
    LblResultadoSefaz->SetVisible(true);
    throw Exception("Atenção! Host não configurado para CNPJ " + valor("CNPJ"));
  }
  Manager.Configura({valor("XML_HOST").trimmed(), valor("XML_PORTA"), valor("CNPJ"), valor("XML_GRUPO"),
                     valor("XML_USUARIO"), valor("XML_SENHA"), valor("EDOC_DELIMITADOR")});
  ServerURL = Manager.ServerURL();
}

// Looks for the key in the list of notes and sets the icons, the label and ErroChaveAcessoSefaz
// from the answer. It and sincronizaDocumentosSefaz call each other; SincronizaTecnoSpeed is what
// ends that exchange.
void TF_Nota_Entrada_Detalhe_Novo::consultaSituacaoChaveSefaz() {
  TTimerParado parado(TimerSefaz);
  TCursorAmpulheta ampulheta;
  const QString chave = Nota("CHAVE_ACESSO_NFE")->AsString().trimmed();
  if (chave.isEmpty()) return;
  TConexaoManagerEdoc manager;
  configuraConexaoManager(manager);
  // Only a well-formed key goes into the service's condition.
  if (!QRegularExpression("^\\d{44}$").match(chave).hasMatch()) {
    MessageDlg("Chave de acesso inválida! Informe os 44 dígitos da chave.", mtError, {mbOK});
    return;
  }
  const QDate entrada = Nota("DATA_ENTRADA")->AsDateTime().date();
  // With both dates filled the search starts at the issue date, otherwise 15 days before entry: an
  // entry on 20/03 without an issue date searches 05/03 to 20/03.
  const QDate inicio = !Nota("DATA_ENTRADA")->IsNull() && !Nota("DATA_EMISSAO")->IsNull()
                           ? Nota("DATA_EMISSAO")->AsDateTime().date()
                           : entrada.addDays(-15);
  NFeStructArray notas;
  try {
    notas = GetISDM()->ConsultaNotasDestinadas(Q_ParametrosEDoc->FieldByName("XML_GRUPO")->AsString(),
                                               Q_ParametrosEDoc->FieldByName("CNPJ")->AsString(),
                                               inicio.toString("dd/MM/yyyy"), entrada.toString("dd/MM/yyyy"), 50,
                                               "chave like '" + chave + "'");
  } catch (const ESOAPError &e) {
    throw Exception("Falha ao consultar a chave no banco de XML das notas destinadas: " + e.Message());
  }
  for (const auto &n : notas) {
    if (n->chave().trimmed() != chave) continue;
    if (n->situacao() != "AUTORIZADA") {
      LblResultadoSefaz->Font()->SetColor(clRed);
      LblResultadoSefaz->SetCaption("Nota Cancelada na SEFAZ!");
      LblResultadoSefaz->SetVisible(true);
      LblResultadoSefaz->Refresh();
      SBResultadoSefazErro->SetVisible(true);
      SBResultadoSefazOk->SetVisible(false);
      // The situation's own text becomes the error state, in place of the "N" that stands for no
      // error.
      ErroChaveAcessoSefaz = n->situacao();
      MessageDlg("Não é permitido gravar essa Nota pois ela se encontra " + n->situacao() +
                     " na SEFAZ! Por favor, verifique!",
                 mtError, {mbOK});
    } else {
      LblResultadoSefaz->SetVisible(false);
      SBResultadoSefazErro->SetVisible(false);
      SBResultadoSefazOk->SetVisible(true);
      ErroChaveAcessoSefaz = "N";
    }
  }
  // An empty list alone goes on to the synchronisation or the "not found" message.
  if (!notas.empty()) return;
  // First miss: synchronise, which sets the flag to 1 and looks again. A second miss finds 1,
  // skips this branch and reports the note as not found.
  if (SincronizaTecnoSpeed == 0) {
    sincronizaDocumentosSefaz();
    return;
  }
  LblResultadoSefaz->Font()->SetColor(clRed);
  LblResultadoSefaz->SetCaption("Nota não localizada na SEFAZ! Tente a opção Sincronizar!");
  LblResultadoSefaz->SetVisible(true);
  SBResultadoSefazErro->SetVisible(true);
  SBResultadoSefazOk->SetVisible(false);
  ErroChaveAcessoSefaz = "NÃO LOCALIZADA";
  // Back to 0, so that the next lookup may synchronise once more.
  SincronizaTecnoSpeed = 0;
  MessageDlg("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\r"
             "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\r"
             "\"Sincronizar com SEFAZ\" e repita a operação! ",
             mtError, {mbOK});
}

void TF_Nota_Entrada_Detalhe_Novo::sincronizaDocumentosSefaz() {
  SBResultadoSefazOk->SetVisible(false);
  SBResultadoSefazErro->SetVisible(false);
  // Stopped before the configuration: if that throws when the button called this method, no guard
  // exists yet and the message about the missing parameter stays on screen.
  TimerSefaz->SetEnabled(false);
  LblResultadoSefaz->SetVisible(true);
  TConexaoManagerEdoc manager;
  configuraConexaoManager(manager);
  TTimerParado parado(TimerSefaz);
  const auto mostra = [this](const QString &texto, TColor cor) {
    LblResultadoSefaz->Font()->SetColor(cor);
    LblResultadoSefaz->SetCaption(texto);
    // Repaints at once, because the request that follows blocks the form.
    LblResultadoSefaz->Refresh();
  };
  // Set before the request, so a failed or refused one leaves the note as not found; a later
  // lookup that finds the key replaces it.
  ErroChaveAcessoSefaz = "NÃO LOCALIZADA";
  mostra("Enviando solicitação a Sefaz...(esse processo demora um pouco)", clBlack);
  const QString resposta =
      manager.Post("/ManagerAPIWeb/nfe/envia", {TConexaoManagerEdoc::Campo("arquivo", "Documento=dfe")});
  // Marks the synchronisation as done before the lookups below; left at 0, an empty answer there
  // would synchronise again without end.
  SincronizaTecnoSpeed = 1;
  const QString d = manager.Delimitador();
  // 138 and 137 both lead to a new lookup, since documents may have arrived; 656 and other answers
  // don't, and the error state set above stands.
  if (resposta.contains("138" + d)) {
    mostra("Existem mais documentos, por favor repita a operação.", clRed);
    consultaSituacaoChaveSefaz();
  } else if (resposta.contains("137" + d)) {
    mostra("Sincronismo OK. Não existem mais documentos para sincronizar.", clBlue);
    consultaSituacaoChaveSefaz();
  } else if (resposta.contains("656" + d)) {
    mostra("Consumo indevido, tente mais tarde.", clRed);
  } else {
    // An exception loses its technical prefix; another answer is shown with a line break in place
    // of each delimiter.
    mostra(resposta.contains("EXCEPTION") ? QString(resposta).remove("EXCEPTION,EspdAPIWebAuthenticationException,")
                                          : QString(resposta).replace(d, "\r"),
           clRed);
    SBResultadoSefazErro->SetVisible(true);
    SBResultadoSefazOk->SetVisible(false);
  }
}

// Each button does what its hint says.
void TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick(TComponent *) {
  SBResultadoSefazOk->SetVisible(false);
  SBResultadoSefazErro->SetVisible(false);
  LblResultadoSefaz->SetVisible(false);
  LblResultadoSefaz->SetCaption("");
  consultaSituacaoChaveSefaz();
}

void TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick(TComponent *) {
  SBResultadoSefazOk->SetVisible(false);
  SBResultadoSefazErro->SetVisible(false);
  LblResultadoSefaz->SetVisible(false);
  LblResultadoSefaz->SetCaption("");
  // Goes straight to the synchronisation, whatever SincronizaTecnoSpeed holds.
  sincronizaDocumentosSefaz();
}

// Clears the message after the timer's interval. The icons and ErroChaveAcessoSefaz stay, so the
// result outlives its text.
void TF_Nota_Entrada_Detalhe_Novo::TimerSefazTimer(TComponent *) {
  if (!LblResultadoSefaz->Visible()) return;
  LblResultadoSefaz->SetCaption("");
  LblResultadoSefaz->SetVisible(false);
  LblResultadoSefaz->Font()->SetColor(clWindowText);
}
