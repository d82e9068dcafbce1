// The NF-e side of the component manager: re-ticking processed notes, exporting the
// notes' XML, e-mailing XML and DANFE to the recipients, and the observation dialog.
#include "Clipbrd.h"
#include "DBCtrls.h"
#include "Dialogs.h"
#include "Menus.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDocObservacao.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"
#include "Workstation.h"

#include <QCursor>
#include <QFile>

// Opens the addresses of one entity together with one company's mail settings. The two tables
// share no join key: filtering p by company is what puts that company's server, sender and
// password on each address row.
void TF_eDoc_Nativo::abrirEmail(double idEntidade, double codigoEmpresa) {
  // The query is created on the first call and reused afterwards, with only the parameters
  // changing.
  if (!Q_email)
    Q_email = NovaQueryEdoc(
        this, "Q_email",
        "select ee.id_entidade, ee.email, ee.tipo_mail, ee.id_entidade_email, p.servidor_smtp, p.email_remetente,"
        " p.porta_smtp, p.usuario_aut_smtp, kovra.segredo('kovra_nfe.parametros.senha_email', p.codigo_empresa) senha_email"
        " from kovra_ven.entidade_email ee, kovra_nfe.parametros p"
        " where ee.id_entidade = :id_entidade and ee.tipo_mail = 'FA' and p.codigo_empresa = :codigo_empresa"
        " group by ee.id_entidade, ee.email, ee.tipo_mail, ee.id_entidade_email, p.servidor_smtp, p.email_remetente,"
        " p.porta_smtp, p.usuario_aut_smtp, p.codigo_empresa"
        " order by ee.id_entidade_email");
  Q_email->Close();
  Q_email->ParamByName("id_entidade")->SetAsFloat(idEntidade);
  Q_email->ParamByName("codigo_empresa")->SetAsFloat(codigoEmpresa);
  Q_email->Open();
}

// ---- XML export ---------------------------------------------------------------------

void TF_eDoc_Nativo::exportarXmlFacade() {
  if (documentoDestinadoAtivo()) {
    // The operation is passed through this member, as the call below takes no argument; it must be
    // set first.
    vTipo = "Exportar";
    gerenciarDocumentoDestinado();
    return;
  }
  // CT-e is tested only when the page is not a manifest, so a single kind holds for both the
  // selection and its check. Service notes have their own selection but share the NF-e check.
  const bool mdfe = abaMDFeAtiva(), cte = !mdfe && abaCTeAtiva();
  TQuery *selecao = mdfe ? selecionarMDFe() : cte ? selecionarCTe() : abaNFSeAtiva() ? selecionarNFSe() : selecionarNFe();
  mdfe  ? verificaSelecaoExportaXMLMDFe(selecao)
  : cte ? verificaSelecaoExportaXMLCTe(selecao)
        : verificaSelecaoExportaXml(selecao);
  if (MessageDlg("Deseja realmente Exportar o XML?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  try {
    // The buttons come back on each way out: the abort handler enables them before throwing on,
    // and the last line does it for success, a logged failure and a cancelled folder choice.
    habilitarBotoes(false);
    QString pasta;
    if (SelectDirectory("Selecione a pasta", "", pasta)) {
      RichProgresso->Clear();
      gerenciaExportacao(selecao, pasta);
      exibirLog("", TColor(32768));
      exibirLog("Xml gerado com Sucesso no caminho: " + pasta, TColor(32768));
    }
  } catch (const EAbort &) {
    habilitarBotoes(true);
    throw;
  } catch (const std::exception &E) {
    exibirLog(" ", clRed);
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
  habilitarBotoes(true);
}

void TF_eDoc_Nativo::verificaSelecaoExportaXml(TQuery *query) { VerificaSelecaoExportaXmlNFe(query); }

// A manifest export takes the whole query at once, while the others go row by row. Service notes
// also pass through exportarXMLNFe, which sends them on to their own export.
void TF_eDoc_Nativo::gerenciaExportacao(TQuery *query, const QString &pasta) {
  if (abaMDFeAtiva()) return exportarXMLMDFe(query, pasta);
  for (query->First(); !query->Eof(); query->Next())
    if (abaCTeAtiva())
      exportarXMLCTe(query->FieldByName("chave_acesso")->AsString(), pasta, query->FieldByName("arquivo_cte")->AsString());
    else
      exportarXMLNFe(query->FieldByName("chave_acesso")->AsString(), pasta, query->FieldByName("id_nota_fiscal")->AsFloat());
}

void TF_eDoc_Nativo::exportarXMLNFe(const QString &chave, const QString &pasta, double idNota) {
  exibirLog("Recuperando XML", clBlack);
  ExportaXmlEdoc(
      [&] {
        if (abaNFSeAtiva()) return exportarXMLNFSe(idNota, pasta);
        // The XML is read from the selection's dataset, so the cursor has to be on the note first;
        // a note not found there is left out without a message.
        if (!Q_NFeSelecionada->Locate("id_nota_fiscal", idNota)) return;
        const QString xml = Q_NFeSelecionada->FieldByName("arquivo_nfe")->AsString();
        // Checked before writing, so a text that makes this raise leaves no file in the folder.
        validaException(xml);
        GravaArquivoEdoc(FileInFolder(pasta, chave + ".xml"), xml);
      },
      [this] { habilitarBotoes(true, true); });
}

// ---- E-mail ---------------------------------------------------------------------------

void TF_eDoc_Nativo::reenviarEmailFacade() {
  // Each page has its own resend route; the code from selecionarNFe onwards is reached only when
  // none of the three other pages is active.
  if (abaNFSeAtiva()) return gerenciaReenvioemailsNFSe(selecionarNFSe());
  if (abaMDFeAtiva()) return reenviarEmailMDFeFacade();
  if (abaCTeAtiva()) {
    TQuery *selecao = selecionarCTe();
    verificaSelecaoReenviarEmailCTe(selecao, false);
    if (MessageDlg("Deseja reenviar o email da CTe?", mtConfirmation, {mbYes, mbNo}, 0) == mrYes) {
      RichProgresso->Clear();
      habilitarBotoes(false);
      gerenciaReenvioEmailsCte(selecao, false);
    }
    habilitarBotoes(true);
    return;
  }
  TQuery *selecao = selecionarNFe();
  verificaSelecaoReenviarEmail(selecao, false);
  if (MessageDlg("Deseja reenviar o email da nota Fiscal eletrônica?", mtConfirmation, {mbYes, mbNo}, 0) == mrYes) {
    RichProgresso->Clear();
    habilitarBotoes(false);
    gerenciaReenvioemails(selecao, false);
    // The carrier's message and the expedition file belong to a load list, so they are sent only
    // while its tab is visible.
    if (TabSheetRomaneio->TabVisible()) {
      EnviarEmailTransportadora(selecao);
      enviarArquivoExpedicaoEmail(selecao);
    }
  }
  // This question is separate from the first: it comes even after a "no" above, provided the
  // company of the selection's current row has ENVIAR_EMAIL_BOLETO equal to 1.
  const bool boletos = RetornaCampo("KOVRA_FIN.PARAMETROS", "ENVIAR_EMAIL_BOLETO", "CODIGO_EMPRESA", "",
                                    selecao->FieldByName("codigo_empresa")->AsVariant())
                           .toInt() == 1;
  if (boletos && MessageDlg("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?", mtConfirmation,
                            {mbYes, mbNo}, 0) == mrYes) {
    RichProgresso->Clear();
    habilitarBotoes(false);
    gerarBoletosNotasAutorizadas(selecao, "R");
  }
  habilitarBotoes(true);
}

// An automatic send follows a lot and has no clerk's choice to check; gerenciaReenvioemails
// filters those notes by situation instead.
void TF_eDoc_Nativo::verificaSelecaoReenviarEmail(TQuery *query, bool automatico) {
  if (!automatico) VerificaSelecaoReenviarEmailNFe(query);
}

void TF_eDoc_Nativo::gerenciaReenvioemails(TQuery *query, bool automatico) {
  for (query->First(); !query->Eof(); query->Next()) {
    // A lot may contain notes that were refused or are still in processing, and these must not
    // reach the recipient.
    if (automatico && query->FieldByName("situacao")->AsString() != "A") continue;
    // The XML is split at line feeds here and joined with line feeds in enviarEmailNFe, so the
    // text arrives unchanged. The negated flag becomes "manual", which turns the log messages on.
    enviarEmailNFe(query->FieldByName("chave_acesso")->AsString(), !automatico,
                   query->FieldByName("arquivo_nfe")->AsString().split('\n'),
                   query->FieldByName("codigo_empresa")->AsFloat(), query->FieldByName("nome_dest")->AsString(),
                   query->FieldByName("numero_documento")->AsString(),
                   query->FieldByName("id_entidade_dest")->AsFloat());
  }
}

// Writes the XML and the DANFE to the temporary folder, then sends both to each registered address
// in turn. With manual false it logs nothing, failures included.
void TF_eDoc_Nativo::enviarEmailNFe(const QString &chave, bool manual, const QStringList &xml, double codigoEmpresa,
                                    const QString &nomeDestinatario, const QString &numeroNota,
                                    double idEntidadeDestinatario) {
  try {
    const QString pdf = GetNomeDiretorioTemp() + chave + ".pdf", arquivoXml = GetNomeDiretorioTemp() + chave + ".xml";
    // The template path is worked out once and kept; a path already set is respected.
    if (Caminho_RTM.isEmpty()) Caminho_RTM = FileInFolder(spdNFe->DiretorioTemplates(), "Danfe\\retrato.rtm");
    GravaArquivoEdoc(arquivoXml, xml.join('\n'));
    spdNFe->ExportarDanfe("1", xml.join('\n'), Caminho_RTM, 1, pdf);
    const QString assunto = "NOTA FISCAL ELETRÔNICA : " + numeroNota,
                  mensagem = "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica";
    if (manual) {
      exibirLog("Configurando envio de email...", clBlack);
      exibirLog("Carregando parâmetros...", clBlack);
    }
    abrirEmail(idEntidadeDestinatario, codigoEmpresa);
    // No early return is needed: with no address the loop below simply has no rows.
    if (manual && Q_email->IsEmpty())
      exibirLog("Não  existe email cadastrado para destinatário: " + nomeDestinatario + ", nota :" + numeroNota, clRed);
    for (Q_email->First(); !Q_email->Eof(); Q_email->Next()) {
      if (manual) exibirLog("Enviando email...", clBlack);
      // The send is passed as a function because the settings must be filled from the current
      // address before it runs.
      const QString retorno = enviarEmailAtual(spdNFe->EmailSettings(), assunto, mensagem,
                                               [&] { return spdNFe->EnviarNotaDestinatarioAnexos(pdf, arquivoXml); });
      if (manual) exibirLog("Recuperando retorno...", clBlack);
      validaException(retorno);
      if (manual)
        exibirLog(retorno + "! Nota: " + numeroNota + " ! Destinatário :" + nomeDestinatario, TColor(32768));
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    // An ordinary failure ends this note's remaining addresses but goes no further, so
    // gerenciaReenvioemails continues with the next note. An abort does stop the whole run.
    habilitarBotoes(true, true);
    if (manual) exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

// Q_email must stand on the address to be served. The settings object belongs to the component and
// is reused, so each field is rewritten per message and the password is held only while sending.
QString TF_eDoc_Nativo::enviarEmailAtual(TEmailSettings &email, const QString &assunto, const QString &mensagem,
                                         const std::function<QString()> &envia) {
  email.ServidorSmtp = Q_email->FieldByName("servidor_smtp")->AsString();
  email.Porta = Q_email->FieldByName("porta_smtp")->AsInteger();
  email.EmailRemetente = Q_email->FieldByName("email_remetente")->AsString();
  email.Usuario = Q_email->FieldByName("usuario_aut_smtp")->AsString();
  email.Senha = Q_email->FieldByName("senha_email")->AsString();
  // Authentication follows from the user name: a server configured without one is contacted
  // without a login.
  email.Autenticacao = !email.Usuario.isEmpty();
  email.EmailDestinatario = Q_email->FieldByName("email")->AsString();
  // Cleared so that copies set for an earlier message do not go along with this one.
  email.CC.clear();
  email.CCo.clear();
  email.Assunto = assunto;
  email.Mensagem = mensagem;
  QString retorno;
  try {
    retorno = envia();
  } catch (...) {
    // The catch-all covers aborts too, so the password is wiped on the failing path just as on the
    // normal one.
    email.Senha.clear();
    throw;
  }
  email.Senha.clear();
  return retorno;
}

// ---- Access key ---------------------------------------------------------------------

void TF_eDoc_Nativo::DBText4Click(TComponent *) {
  const QPoint posicao = QCursor::pos();
  ppChaveAcesso->Popup(posicao.x(), posicao.y());
}

void TF_eDoc_Nativo::CopiarChaveAcesso1Click(TComponent *) {
  // The key comes from the row the cursor is on in Q_NFe, not from the ticked notes.
  Clipboard()->SetAsText(Q_NFe->FieldByName("CHAVE_ACESSO")->AsString());
}

// ---- Observations ----------------------------------------------------------------------

void TF_eDoc_Nativo::ligarObservacoesNFe() {
  Q_Observacoes->SetCachedUpdates(true);  // the memo edits the row; the dialog writes the text
  DS_Observacoes = new TDataSource(this);
  DS_Observacoes->SetName("DS_Observacoes");
  DS_Observacoes->SetDataSet(Q_Observacoes);
  // The button pointer is taken by reference so that the member itself is filled. Panel names drop
  // the "btn" prefix: "btnObservacoesRomaneio" gives "pnlObservacoesRomaneio".
  const auto botao = [this](TTabSheet *aba, const QString &nome, TButton *&b, void (TF_eDoc_Nativo::*clique)(TComponent *)) {
    auto *painel = CreateControl<TPanel>(this, aba, "pnl" + nome.mid(3));
    painel->SetAlign(alBottom);
    painel->SetHeight(30);
    b = CreateControl<TButton>(this, painel, nome);
    b->SetCaption("Observações");
    b->SetBounds(4, 2, 110, 26);
    // The method pointer is captured by value, because the helper's parameters no longer exist
    // when the click arrives.
    b->OnClick = [this, clique](TComponent *s) { (this->*clique)(s); };
  };
  botao(TabSheetRomaneio, "btnObservacoesRomaneio", btnObservacoesRomaneio, &TF_eDoc_Nativo::btnObservacoesRomaneioClick);
  botao(TabSheetOrdemCompra, "btnObservacoesCompraGado", btnObservacoesCompraGado,
        &TF_eDoc_Nativo::btnObservacoesCompraGadoClick);
}

void TF_eDoc_Nativo::verificaSelecaoObservacoes(TQuery *query) { VerificaSelecaoObservacoesNFe(query); }

void TF_eDoc_Nativo::observacoes() {
  TQuery *selecao = selecionarNFe();
  verificaSelecaoObservacoes(selecao);
  // The dialog gets the note on the selection's current row, with its situation as stored in that
  // row.
  MostraObservacoesEdoc(this, this, DataModule_Library->Database1, DS_Observacoes, selecao->FieldByName("situacao")->AsString(),
                        selecao->FieldByName("id_nota_fiscal")->AsFloat(), 0, 0);
}
