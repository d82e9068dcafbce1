// The NF-e side of the component manager: emission mode and contingency reasons.
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc_Nativo.h"
#include "U_eDocContingenciaEPEC.h"
#include "DBTables.h"
#include "spdNFe.h"

namespace {

const QString FSDA = "FS-DA";

struct TModo {
  const char *texto;
  int codigo;
  TModoOperacao modo;
};
const TModo Modos[] = {{"FS-DA", 5, moFSDA}, {"SVC-AN", 6, moSVCAN}, {"SVC-RS", 7, moSVCRS}, {"EPEC", 4, moEPEC}};

const TModo *ModoDoTexto(const QString &texto) {
  for (const TModo &m : Modos)
    if (texto.compare(m.texto, Qt::CaseInsensitive) == 0) return &m;
  return nullptr;
}

}  // namespace

int TF_eDoc_Nativo::retornaFormaEmissao(QString *descricao) const {
  const TModo *m = ModoDoTexto(comboModo->Text());
  if (descricao) *descricao = m ? m->texto : "Normal";
  return m ? m->codigo : 1;
}

QString TF_eDoc_Nativo::retornaMotivoContingencia() const {
  // The CT-e reads the box its own way: its NFF is no NF-e mode, yet a contingency.
  const int forma = abaCTeAtiva() ? retornaFormaEmissaoCTe() : retornaFormaEmissao();
  if (forma == 1 || ComboBoxMotivoContingencia->ItemIndex() < 0) return {};
  return ComboBoxMotivoContingencia->Text();
}

void TF_eDoc_Nativo::alterarModoEmissaoNFe(const QString &modo) {
  try {
    const TModo *m = ModoDoTexto(modo);
    // FS-DA is printed on security paper: the component's mode stays as it was.
    if (!m || m->codigo != 5) spdNFe->SetModoOperacao(m ? m->modo : moNormal);
    if (!m) ComboBoxMotivoContingencia->SetItemIndex(-1);
    GroupBoxMotivo->SetVisible(m != nullptr);
    MessageDlg(m ? "Modo de Emissão alterado com sucesso para Contingência " + modo + "\rInforme o Motivo da Contingência."
                 : QString("Modo de Emissão alterado com sucesso para Normal"),
               mtInformation, {mbOK}, 0);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    MessageDlg("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" +
                   QString::fromUtf8(E.what()),
               mtError, {mbOK}, 0);
  }
}

bool TF_eDoc_Nativo::permiteContingenciaFSDA(double codigoEmpresa) { return PermiteContingenciaFSDA(codigoEmpresa); }

// FS-DA is recognised by its text: on the NF-e tab item 1 may well be an SVC mode.
void TF_eDoc_Nativo::comboModoChange(TComponent *) {
  if (!vPermiteContigenciaFSDA && comboModo->Text() == FSDA)
    comboModo->SetItemIndex(FModoAnterior);
  else
    FModoAnterior = comboModo->ItemIndex();
}

void TF_eDoc_Nativo::comboModoCloseUp(TComponent *) {
  if (!vPermiteContigenciaFSDA && comboModo->Text() == FSDA) {
    comboModo->SetItemIndex(0);
    FModoAnterior = 0;
    MessageDlg("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.", mtWarning, {mbOK}, 0);
    Abort();
  }
  if (MessageDlg("Deseja realmente mudar o Modo de Transmissão?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  if (abaMDFeAtiva()) {
    alterarModoEmissaoMDFe(comboModo->ItemIndex() == 1 ? "CONTINGENCIA" : "NORMAL");
  } else if (abaCTeAtiva()) {
    QString nome;
    retornaFormaEmissaoCTe(&nome);
    alterarModoEmissaoCTe(nome);
  } else {
    alterarModoEmissaoNFe(comboModo->Text());
    HabilitarControleContingenciaEPEC(true);
  }
}

void TF_eDoc_Nativo::comboModoDrawItem(TComponent *, int Index, const TRect &Rect, TOwnerDrawState State) {
  TCanvas *canvas = comboModo->Canvas();
  if (!canvas) return;
  const bool fsda = comboModo->Items()->Strings(Index) == FSDA, selecionado = State & odSelected;
  canvas->Brush()->SetColor(selecionado && !fsda ? clHighlight : clWhite);
  canvas->FillRect(Rect);
  canvas->Font()->SetColor(fsda ? TColor(8421504) : selecionado ? clWhite : clBlack);
  canvas->TextOut(Rect.Left + 2, Rect.Top + 1, comboModo->Items()->Strings(Index));
}

bool TF_eDoc_Nativo::exibirStatusServico(TLabel *rotulo, const std::function<QString()> &consulta) {
  try {
    TRetornoManager retorno;
    LeRetornoSimplesSefaz(consulta(), retorno);
    rotulo->SetCaption(retorno.situacao == "107" ? QString("Serviço em operação") : retorno.descricaoRetorno);
    return retorno.situacao == "107";
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    rotulo->SetCaption("Não foi possível verificar o status do serviço");
    exibirLog("Não foi possível verificar o status do serviço: " + TextoDaFalha(E), clRed);
    FStatusFalhou = true;
    return false;
  }
}

void TF_eDoc_Nativo::consultaStatusServicoNFe() {
  const TModoSalvo salvo{*spdNFe};
  spdNFe->SetModoOperacao(moNormal);
  if (exibirStatusServico(lblSefaz, [this] { return spdNFe->StatusDoServico(); })) {
    lblScan->SetCaption("Status do serviço não consultado - SEFAZ em Operação");
    return;
  }
  const QString svc = SvcDaUF(spdNFe->UF());
  if (!svc.isEmpty()) spdNFe->SetModoOperacao(svc == "SVC-AN" ? moSVCAN : moSVCRS);
  exibirStatusServico(lblScan, [this] { return spdNFe->StatusDoServico(); });
}

void TF_eDoc_Nativo::consultaStatusServicoNFCe() {
  exibirStatusServico(lblSefaz, [this] { return spdNFCe->StatusDoServico(); });
}

TspdFiscalComponent &TF_eDoc_Nativo::componenteNota() {
  if (gerenciaNFCe()) return *spdNFCe;
  return *spdNFe;
}

void TF_eDoc_Nativo::atualizarStatusNFe() {
  if (abaNFSeAtiva()) return verificarCertificadoStatusNFSe();
  if (abaMDFeAtiva()) return atualizaStatusServicoMDFe();
  if (abaCTeAtiva()) return atualizaStatusServicoCTe();
  const int forma = retornaFormaEmissao();
  if (!btnAtualizaStatus->Enabled() || forma == 5 || forma == 4) return;
  btnAtualizaStatus->SetEnabled(false);
  exibirLog("Consultando Status do Serviço...", clBlack);
  FStatusFalhou = false;
  TspdFiscalComponent &componente = componenteNota();
  gerenciaNFCe() ? consultaStatusServicoNFCe() : consultaStatusServicoNFe();
  if (DateTimeToQDateTime(RetornaDataHoraServidor()) <= componente.VencimentoCertificado()) {
    TimerAtualizaStatus->SetEnabled(componente.ModoOperacao() != moEPEC);
    // A query that failed keeps its reason in the log.
    if (!FStatusFalhou) RichProgresso->Clear();
  }
}

void TF_eDoc_Nativo::HabilitarControleContingenciaEPEC(bool Habilitar) {
  if (!Q_Parametros->Active()) abrirParametros();
  if (Q_Parametros->Active()) HabilitaControleEPEC(Q_Parametros, TimerStandBy, Habilitar);
}

void TF_eDoc_Nativo::TrataIndicadoresContingencia(int formaEmissao) {
  if (!Q_Parametros->Active()) abrirParametros();
  if (formaEmissao != 1 || !Q_Parametros->Active() || Q_Parametros->IsEmpty() ||
      Q_Parametros->FieldByName("ativa_controle_epec")->AsInteger() != 1)
    return;
  const auto mostra = [this](int quantidade) {
    lblAlerta->SetCaption(QString("Documentos em Contingência não Autorizados: %1 (Transmitir)").arg(quantidade));
    pnlAlerta->SetVisible(quantidade > 0);
    pnlAlerta->SetEnabled(quantidade > 0);
  };
  try {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("select count(1) qtde from kovra_nfe.nota_fiscal where substr(chave_acesso, 21, 2) = '55'"
                     " and chave_acesso is not null and situacao = 'P' and forma_emissao = '4'"
                     " and codigo_empresa = :codigo_empresa");
    q.ParamByName("codigo_empresa")->SetAsFloat(Q_Parametros->FieldByName("codigo_empresa")->AsFloat());
    q.Open();
    mostra(q.FieldByName("qtde")->AsInteger());
  } catch (...) {
    mostra(0);
    throw;
  }
}

void TF_eDoc_Nativo::btnContingenciaClick(TComponent *) {
  QString modo;
  retornaFormaEmissao(&modo);
  if (modo.toUpper() != "NORMAL") {
    MessageDlg("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique",
               mtWarning, {mbOK}, 0);
    return;
  }
  // There is no document-manager form here: the monitor's selection (key list 1) goes
  // through this manager's complete EPEC send, and each sent note is passed on the
  // monitor's list so that its counter follows.
  const auto envia = [this](TQuery *lista) {
    RichProgresso->Clear();
    Q_NFeSelecionada->First();
    enviar_nfeEpec_completo(Q_NFeSelecionada);
    for (Q_NFeSelecionada->First(); !Q_NFeSelecionada->Eof(); Q_NFeSelecionada->Next())
      lista->Locate("ID_NOTA_FISCAL", Q_NFeSelecionada->FieldByName("id_nota_fiscal")->AsFloat());
  };
  TF_eDocContingenciaEPEC monitor(this, {Q_NFeSelecionada, envia, RichProgresso});
  monitor.ShowModal();
}

void TF_eDoc_Nativo::exibirStatusComunicacao(bool exibir, const QString &texto) {
  TFont *fonte = MemoMensagemFalhaComunicacao->Font();
  if (texto.length() > 99) {
    fonte->SetSize(8);
    fonte->SetStyle(0);
    MemoMensagemFalhaComunicacao->SetText(texto);
  } else {
    fonte->SetSize(12);
    fonte->SetStyle(fsBold);
    MemoMensagemFalhaComunicacao->SetText("\r\n\r\n" + texto);
  }
  pnlStatusComunicacaoManager->SetVisible(exibir);
  habilitarBotoes(!exibir, true);
  GroupBoxProgresso->SetVisible(!exibir);
  GroupBoxEdoc->SetVisible(!exibir);
}

bool TF_eDoc_Nativo::verificaCertificadoVencido(const QString &mensagem) {
  const qsizetype inicio = mensagem.toUpper().indexOf("CERTIFICADO VENCIDO EM");
  if (inicio < 0) {
    exibirStatusComunicacao(false, "");
    return false;
  }
  exibirStatusComunicacao(true, "Atenção! " + mensagem.mid(inicio, 43));
  return true;
}
