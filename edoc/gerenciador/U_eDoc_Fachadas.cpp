// The manager's action buttons: each routes by the kind of the active tab (MDF-e, CT-e or
// trip, NFS-e, and the NF-e kinds: the note, load-list and purchase-order tabs).
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_EmailArquivoExpedicao.h"
#include "U_KOVRA.h"
#include "U_Inutilizacao_eDoc.h"
#include "U_Preview.h"
#include "U_eDoc.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <functional>

namespace {

// The preview shows this text as well, although it speaks of printing.
const QString NenhumSelecionado = "Nenhum Documento Selecionado para ser Impresso!";

// The stamp goes down to the second and has no separators, so it can stand inside a file name and
// tells a merged PDF from one made a second later.
QString Carimbo() { return DateTimeToQDateTime(Now()).toString("ddMMyyyyhhmmss"); }

// A note the manager holds a printed form of: authorised, or issued outside the normal form.
bool ParaManager(TDataSet *nota) {
  return nota->FieldByName("situacao")->AsString() == "A" || nota->FieldByName("forma_emissao")->AsInteger() != 1;
}

// The column name is spliced into the SQL, so it must be a fixed name written in the code. NVL
// turns a null column into 0 and toInt gives 0 for text that is not a whole number, so a parameter
// without a usable value reads as 0.
int ParametroNFe(double empresa, const QString &coluna) {
  return RetornaCampo("KOVRA_NFE.PARAMETROS", "NVL(" + coluna + ", 0)", "CODIGO_EMPRESA", "", empresa).toInt();
}

// The bytes of what() are read as UTF-8 so that accented Portuguese messages stay readable in the
// log.
QString Mensagem(const std::exception &e) { return QString::fromUtf8(e.what()); }

// A failure of the action goes to the log in red and the screen stays as it is.
void LogaFalha(TF_eDoc *tela, const std::function<void()> &acao) {
  // Handlers are tried in order, so EAbort has to come ahead of std::exception: it is the silent
  // way of giving up an action and must travel on instead of showing as a red failure line.
  try {
    acao();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    tela->exibirLog(Mensagem(E), clRed);
  }
}

// The action buttons come back at the end of a facade, also after an exception.
struct TBotoesDeVolta {
  TF_eDoc *tela;
  // An exception that leaves a destructor ends the program, so an error while enabling the buttons
  // is swallowed here. The guard often runs while another exception is already on its way out.
  ~TBotoesDeVolta() {
    try {
      tela->habilitarBotoes(true);
    } catch (...) {
    }
  }
};

// Yes alone gives true; every other outcome counts as a refusal.
bool Pergunta(const QString &texto) {
  return Application->MessageBox(texto, "Confirmação", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

// ---- The kind of the active tab ---------------------------------------------------------

bool TF_eDoc::abaMDFeAtiva() const {
  // Visibility is tested along with the active page, so a hidden tab does not decide the route.
  return TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe;
}

bool TF_eDoc::abaCTeAtiva() const {
  // A visible CT-e tab is enough, whichever page is in front, while the trip tab must also be the
  // active page. A facade that asks about the MDF-e first therefore lets an active MDF-e page win
  // over a visible CT-e tab.
  return TabSheetCTe->TabVisible() || (TabSheetViagem->TabVisible() && PageControl1->ActivePage() == TabSheetViagem);
}

bool TF_eDoc::abaNFSeAtiva() const {
  return TabSheetNFSe->TabVisible() && PageControl1->ActivePage() == TabSheetNFSe;
}

bool TF_eDoc::documentoDestinadoAtivo() const {
  // Print, preview and XML export ask this before they look at the tabs, because a received
  // document takes its own route through gerenciarDocumentoDestinado.
  return DocumentoDestinadoAtivo(Q_NotasDestinadas, vIdentificador);
}

// ---- The buttons --------------------------------------------------------------------------

void TF_eDoc::ligarBotoesAcao() {
  // These handlers hold a bare pointer to the form, so no button may fire after the form is gone.
  btnEnvia->OnClick = [this](TComponent *s) { btnEnviaClick(s); };
  btnResolve->OnClick = [this](TComponent *s) { btnResolveClick(s); };
  btnCancela->OnClick = [this](TComponent *s) { btnCancelaClick(s); };
  btnImprime->OnClick = [this](TComponent *) { imprimeFacade(); };
  btnPreview->OnClick = [this](TComponent *) { previewFacade(); };
  btnExportaXML->OnClick = [this](TComponent *) { exportarXmlFacade(); };
  btnReenviaEmail->OnClick = [this](TComponent *) { reenviarEmailFacade(); };
  btnAtualiza->SetHint("Consulta e Atualiza Status Serviço");
  btnAtualiza->OnClick = [this](TComponent *) { statusFacade(); };
  // The progress text is cleared here and not in inutilizarFacade, so a direct call of that facade
  // keeps the lines already shown.
  btnInutiliza->OnClick = [this](TComponent *) {
    RichProgresso->Clear();
    inutilizarFacade();
  };
  // The buttons of the notes' documents and prints; the others (certificates, MDF-e closing,
  // monitoring, the row selection, the spreadsheet) are wired by the tabs that show them.
  btnImprimeNota->OnClick = [this](TComponent *s) { btnImprimeNotaClick(s); };
  btnCancelaIntegral->OnClick = [this](TComponent *s) { BtnCancelaIntegralClick(s); };
  btnCancelaFormulario->OnClick = [this](TComponent *s) { BtnCancelaFormularioClick(s); };
  // Both buttons share one handler: a change in btnDocumentosClick reaches the two of them.
  for (TButton *b : {btnDocumentos, btnDocumentosImpressao}) b->OnClick = [this](TComponent *s) { btnDocumentosClick(s); };
  btnTermoCompromisso->OnClick = [this](TComponent *s) { btnTermoCompromissoClick(s); };
  for (TButton *b : {btnComprovantes, btnComprovante}) b->OnClick = [this](TComponent *s) { btnComprovanteClick(s); };
}

void TF_eDoc::btnResolveClick(TComponent *) {
  // This check runs while the buttons are still enabled, so nothing needs restoring if it throws.
  validarDataFaturamentoRomaneio();
  if (FSemControle) {
    MessageDlg("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle.", mtWarning, {mbOK}, 0);
    return;
  }
  habilitarBotoes(false);
  // From here on the buttons come back however resolverFacade ends. The early return above needs
  // no guard, since nothing had been disabled yet.
  TBotoesDeVolta fim{this};
  resolverFacade();
}

// ---- Envia, Resolve, Atualiza, mode ----------------------------------------------------

void TF_eDoc::enviarFacade() {
  // The first test that holds wins, and NF-e is the fallback without a test of its own. A new kind
  // of tab must be tested above the last line, or its documents would be treated as NF-e.
  if (abaMDFeAtiva()) return enviarMDFe(selecionarMDFe());
  if (abaCTeAtiva()) return gerenciaEnvioCTe(selecionarCTe());
  if (abaNFSeAtiva()) return enviarNFSe(selecionarNFSe());
  enviarNFeFacade(selecionarNFe());
}

void TF_eDoc::resolverFacade() {
  // The tests follow the order of enviarFacade, so the same screen state sends and resolves the
  // same kind of document.
  if (abaMDFeAtiva()) return resolverMDFe(selecionarMDFe());
  if (abaCTeAtiva()) return gerenciaResolucaoCTe(selecionarCTe());
  if (abaNFSeAtiva()) return resolverNFSeSelecionadas(selecionarNFSe());
  resolverNFeFacade(selecionarNFe());
}

void TF_eDoc::statusFacade() {
  // With notes on paper the method leaves before any service is asked.
  if (NotasEmPapel()) return;
  if (abaMDFeAtiva()) return LogaFalha(this, [&] { consultarStatusMDFe(); });
  if (abaCTeAtiva()) return LogaFalha(this, [&] { consultarStatusCTe(); });
  // This route runs outside LogaFalha, so an exception from it goes up to the caller.
  if (abaNFSeAtiva()) return atualizarStatusNFSe();
  LogaFalha(this, [&] { consultarStatusServico(); });
}

void TF_eDoc::alterarModoFacade() {
  if (abaCTeAtiva()) return alterarModoCTe(retornaFormaEmissaoCTe().descricao);
  // Any MDF-e code other than 1 is passed on as contingency.
  if (abaMDFeAtiva()) return alterarModoMDFe(retornaFormaEmissaoMDFe().codigo == 1 ? "NORMAL" : "CONTINGENCIA");
  // The default covers each code the switch does not list: 1 stays "Normal", while 7 becomes
  // "SVC-RS".
  QString descricao = "Normal";
  switch (formaEmissaoAtual()) {
    case 5: descricao = "FS-DA"; break;
    case 6: descricao = "SVC-AN"; break;
    case 7: descricao = "SVC-RS"; break;
    case 4: descricao = "EPEC"; break;
  }
  alterarModoNFe(descricao);
  // Reached for every NF-e mode and not just for EPEC, once the mode has been changed.
  HabilitarControleContingenciaEPEC(true);
}

// ---- Imprime --------------------------------------------------------------------------

QString TF_eDoc::impressoraManager() const {
  if (!CheckUtilizaImpressaoEdoc->Checked() || ComboBoxImpressoras->ItemIndex() <= 0) return {};
  // The callers paste this name straight into a request, where a blank or an ampersand in it would
  // break the parameters; hence the encoding.
  return URLEncode(ComboBoxImpressoras->Text());
}

void TF_eDoc::configurarImpressaoUnidadeTributada() {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // The notes come from clausula_in under key 1 and not from a parameter, so the selection must be
  // stored there before the call. A single item whose two units differ switches the mode for the
  // whole batch.
  q.SQL()->Add("select count(*) qtd from kovra_nfe.item_nota i"
               " where i.id_nota_fiscal in (select numero from kovra.clausula_in where chave = 1)"
               " and i.unidade_medida <> i.unidade_tributavel");
  q.Open();
  // One installation gets the taxable unit whatever its items say.
  const bool tributada = q.FieldByName("qtd")->AsInteger() > 0 || RetornaNomeInstalacao() == "MURTELLO";
  // The mode is set by a request of its own that names no note, so it has to go out before the
  // prints. The value 0 is sent too, otherwise an earlier 1 could stay in force.
  validaException(Manager.Get("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=" + QString(tributada ? "1" : "0")));
}

QString TF_eDoc::baixarPdfManager(const QString &tipo, const QString &chave) {
  // The file takes the key as its name: nothing else from the reply reaches the path.
  static const QRegularExpression digitos44("^[0-9]{44}$");
  // A key of 43 digits stops here, before any request is made. The message quotes at most 60
  // characters, so a long wrong value does not fill it.
  if (!digitos44.match(chave).hasMatch()) throw Exception("Chave de acesso inválida: \"" + chave.left(60) + "\"");
  // The reply is used as the address of the PDF, not as its content: it is checked first and then
  // handed to the download. The comparison with "cte" is case-sensitive, so tipo must come in
  // lower case.
  const QString endereco = Manager.Get("/ManagerAPIWeb/" + tipo + "/imprime?ChaveNota=" + chave +
                                       (tipo == "cte" ? "&url=1" : "&url=1&ModoImpressao=PDF"));
  validaException(endereco);
  return BaixaArquivoManagerEdoc(Manager, endereco, RetornaDiretorioTemporario() + chave + ".pdf", "pdf");
}

void TF_eDoc::imprimirDocumentosManager(bool mdfe) {
  // The guard stands ahead of the disabling, so the return for an empty selection and any
  // exception below both bring the buttons back.
  TBotoesDeVolta fim{this};
  habilitarBotoes(false);
  TQuery *selecao = mdfe ? selecionarMDFe() : selecionarCTe();
  if (selecao->IsEmpty()) {
    MessageDlg(NenhumSelecionado, mtWarning, {mbOK}, 0);
    return;
  }
  const QStringList imprimiveis = mdfe ? QStringList{"E", "A", "C"} : QStringList{"A", "C"};
  QStringList naoImpressos;
  int impressos = 0;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    // Both conditions are needed to skip a document. With forma_emissao 1, a CT-e in "E" is
    // skipped and an MDF-e in "E" is printed; with another forma_emissao both are printed whatever
    // their situation.
    if (!imprimiveis.contains(selecao->FieldByName(mdfe ? "situacao_mdfe" : "situacao")->AsString()) &&
        selecao->FieldByName("forma_emissao")->AsInteger() == 1) {
      naoImpressos << selecao->FieldByName(mdfe ? "numero_mdfe" : "numero_documento")->AsString();
      continue;
    }
    const QString chave = URLEncode(selecao->FieldByName("chave_acesso")->AsString().trimmed());
    // The chosen printer goes with the MDF-e request, while the CT-e one leaves Impressora empty.
    // An exception here ends the loop: the later documents are not requested, no closing message
    // appears, and imprimeFacade logs the error.
    validaException(Manager.Get(mdfe ? "/ManagerAPIWeb/mdfe/imprime?ChaveNota=" + chave + "&Impressora=" +
                                           impressoraManager() + "&ModoImpressao=Impressora&quantidade=1&Url=0"
                                     : "/ManagerAPIWeb/cte/imprime?ChaveNota=" + chave +
                                           "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"));
    ++impressos;
  }
  const QString aviso = "Os Documentos " + naoImpressos.join(", ") +
                        " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
  // The selection is not empty at this point, so a count of zero means that all of it was skipped.
  // With three documents and one skipped, the count is 2 and the warning adds that the others were
  // printed.
  if (impressos == 0)
    MessageDlg(aviso, mtWarning, {mbOK}, 0);
  else if (!naoImpressos.isEmpty())
    MessageDlg(aviso + "\rOS outros Documentos Selecionados foram impressos!", mtWarning, {mbOK}, 0);
  else
    MessageDlg("Documentos impressos na impressora padrão!", mtInformation, {mbOK}, 0);
}

void TF_eDoc::imprimeFacade() {
  if (documentoDestinadoAtivo()) {
    // gerenciarDocumentoDestinado learns from vTipo what to do, so it must be set before the call.
    vTipo = "Imprimir";
    LogaFalha(this, [&] { gerenciarDocumentoDestinado(); });
    return;
  }
  if (abaMDFeAtiva() || abaCTeAtiva()) return LogaFalha(this, [&] { imprimirDocumentosManager(abaMDFeAtiva()); });
  if (abaNFSeAtiva()) return imprimeNFSe();

  // Key 5 collects notes for the conference report. It is emptied first so that notes of an
  // earlier run do not mix with these.
  LimpaClausulaIn(5);
  habilitarBotoes(false);
  TBotoesDeVolta fim{this};
  TQuery *selecao = selecionarNFe();
  if (selecao->IsEmpty()) {
    MessageDlg(NenhumSelecionado, mtWarning, {mbOK}, 0);
    return;
  }
  QStringList naoImpressos, falhas;
  int impressos = 0;
  try {
    // If this fails, no note is requested: control goes to the outer catch and from there to the
    // closing warning.
    configurarImpressaoUnidadeTributada();
    selecao->First();
    // The parameters are read once, for the company of the first note, and hold for the whole
    // selection.
    const double empresa = selecao->FieldByName("codigo_empresa")->AsFloat();
    const bool pdf = ParametroNFe(empresa, "IMPRIME_DOCUMENTO_PDF") != 0,
               tarja = ParametroNFe(empresa, "NFE_TARJA_CANCELADA") == 1;
    const QString impressora = impressoraManager();
    QStringList pdfs, numerosPdf, numerosConferencia;
    for (; !selecao->Eof(); selecao->Next()) {
      const QString numero = selecao->FieldByName("numero_documento")->AsString(),
                    chave = selecao->FieldByName("chave_acesso")->AsString().trimmed();
      const double id = selecao->FieldByName("id_nota_fiscal")->AsFloat();
      if (!ParaManager(selecao)) {
        if (pdf) {
          InsereClausulaIn(5, id);
        } else if (selecao->FieldByName("situacao")->AsString() == "C" && tarja) {
          // Counted as printed in advance, since the note comes out on the report after the loop.
          // numerosConferencia remembers it, so that the count can be taken back if printing the
          // report fails.
          InsereClausulaIn(5, id);
          numerosConferencia << numero;
          ++impressos;
        } else {
          naoImpressos << numero;
        }
        continue;
      }
      // Each note that did not print is named: the clerk must not take it for printed.
      try {
        if (pdf) {
          // A downloaded DANFE is not on paper yet: its number waits in numerosPdf and is counted
          // after the merged file has been printed.
          pdfs << baixarPdfManager("nfe", chave);
          numerosPdf << numero;
        } else {
          validaException(Manager.Get("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + chave + "&Impressora=" + impressora +
                                      "&ModoImpressao=Impressora" + "&quantidade=1" + "&Url=0"));
          // Reached when neither the request nor the check of its reply threw.
          ++impressos;
        }
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &E) {
        falhas << numero;
        exibirLog("NF-e " + numero + " não impressa: " + Mensagem(E), clRed);
      }
    }
    if (!pdfs.isEmpty()) {
      try {
        // The PDFs are printed as one file, so they succeed or fail together. With four notes and
        // one failed download, impressos rises by 3 and falhas holds 1; if the merged print fails,
        // falhas receives the other 3 as well.
        if (!ImprimeArquivo(MesclaPDFs(pdfs, "Danfe" + Carimbo() + ".pdf")))
          throw Exception("O arquivo das DANFEs não foi gerado.");
        impressos += pdfs.size();
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &E) {
        for (const QString &numero : numerosPdf) exibirLog("NF-e " + numero + " não impressa: " + Mensagem(E), clRed);
        falhas << numerosPdf;
      }
    }
    // The cancelled notes counted as printed are printed on the report even when another
    // note closes the selection.
    selecao->Last();
    const bool ultimaCancelada = selecao->FieldByName("situacao")->AsString() == "C" && tarja;
    // The report is opened when it has something to show; otherwise the test stops before
    // abrirConferencia is called.
    if ((ultimaCancelada || !numerosConferencia.isEmpty()) && abrirConferencia(" ", "Cancelado")) {
      try {
        Relatorio->PrintToPrinter({});
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &E) {
        exibirLog("Relatório de conferência não impresso: " + Mensagem(E), clRed);
        impressos -= numerosConferencia.size();
        falhas << numerosConferencia;
      }
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    exibirLog(Mensagem(E), clRed);
    // The empty entry stands for a failure that belongs to no single note. It makes falhas
    // non-empty so that the warning appears, and it is removed before the numbers are joined.
    falhas << QString();
  }
  const QString lista = "Os Documentos " + naoImpressos.join(", ") +
                        " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
  // Failures are tested ahead of the other cases, so a partial print does not end in the success
  // message. Two notes printed and one failed give the warning with the failed number; two printed
  // and one skipped give the message that the others were printed.
  if (!falhas.isEmpty()) {
    falhas.removeAll(QString());
    MessageDlg((naoImpressos.isEmpty() ? QString() : lista + "\r") +
                   (falhas.isEmpty() ? QString("A impressão não foi concluída!")
                                     : "Os Documentos " + falhas.join(", ") + " não foram impressos!") +
                   " Verifique as mensagens em vermelho no campo Progresso!",
               mtWarning, {mbOK}, 0);
  } else if (!naoImpressos.isEmpty() && impressos == 0) {
    MessageDlg(lista, mtWarning, {mbOK}, 0);
  } else if (!naoImpressos.isEmpty()) {
    MessageDlg(lista + "\r" + "OS outros Documentos Selecionados foram impressos!", mtWarning, {mbOK}, 0);
  } else if (impressos > 0) {
    MessageDlg("Documentos impressos na impressora padrão!", mtInformation, {mbOK}, 0);
  }
}

// ---- Preview ----------------------------------------------------------------------------

void TF_eDoc::previewFacade() {
  // Every route runs inside this try, the NFS-e one included, so an ordinary error ends as a red
  // line in the log.
  try {
    if (documentoDestinadoAtivo()) {
      vTipo = "Visualizar";
      gerenciarDocumentoDestinado();
      return;
    }
    if (abaMDFeAtiva()) return previewMDFe();
    if (abaCTeAtiva()) return previewCTe();
    if (abaNFSeAtiva()) return previewNFSe();
    previewNFe();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    exibirLog(Mensagem(E), clRed);
  }
}

void TF_eDoc::previewNFe() {
  LimpaClausulaIn(5);
  habilitarBotoes(false);
  // Declared outside the block because the conference part still reads the selection after the
  // first guard has given the buttons back.
  TQuery *selecao = nullptr;
  {
    TBotoesDeVolta fim{this};
    selecao = selecionarNFe();
    if (selecao->IsEmpty()) {
      MessageDlg(NenhumSelecionado, mtWarning, {mbOK}, 0);
      return;
    }
    try {
      configurarImpressaoUnidadeTributada();
      exibirLog("Buscando documentos eletrônicos...", clBlack);
      QStringList pdfs;
      for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        if (!ParaManager(selecao)) {
          // These notes are not downloaded; they go under key 5 for the conference report.
          InsereClausulaIn(5, selecao->FieldByName("id_nota_fiscal")->AsFloat());
          continue;
        }
        const QString numero = selecao->FieldByName("numero_documento")->AsString();
        exibirLog("Realizando download da NF-e " + numero + " ...", clBlack);
        try {
          pdfs << baixarPdfManager("nfe", selecao->FieldByName("chave_acesso")->AsString().trimmed());
        } catch (const EAbort &) {
          throw;
        } catch (const std::exception &E) {
          // The other DANFEs and the conference report still follow.
          exibirLog("NF-e " + numero + ": " + Mensagem(E), clRed);
        }
        // Lets the log repaint between downloads while clicks and keys wait, so the user cannot
        // start another action in the middle of the loop.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      }
      if (!pdfs.isEmpty()) {
        exibirLog("Donwload realizado com sucesso, abrindo arquivo ...", clBlack);
        AbreArquivo(MesclaPDFs(pdfs, "Danfe" + Carimbo() + ".pdf"));
      }
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      // The error is logged and the method goes on, so the conference report is still tried.
      exibirLog(Mensagem(E), clRed);
    }
  }
  // The last note alone decides the title of the report and the test on cancelled notes below,
  // whatever the others are.
  selecao->Last();
  const bool cancelada = selecao->FieldByName("situacao")->AsString() == "C";
  if (!abrirConferencia(cancelada ? " " : "para", cancelada ? "Cancelado" : "Conferência")) return;
  if (cancelada && ParametroNFe(selecao->FieldByName("codigo_empresa")->AsFloat(), "NFE_TARJA_CANCELADA") == 0) {
    MessageDlg("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!", mtWarning, {mbOK}, 0);
    return;
  }
  // The first guard has already enabled the buttons, so they are disabled again around the
  // preview.
  habilitarBotoes(false);
  TBotoesDeVolta fim{this};
  TF_Preview preview(this);
  preview.Execute(Relatorio);
}

// ---- The received document ------------------------------------------------------------

void TF_eDoc::gerenciarDocumentoDestinado() {
  RichProgresso->Clear();
  TDocumentoDestinado doc;
  if (!DocumentoDestinadoParaBaixar(this, Q_NotasDestinadas, vTipo, Q_XMLMDeExportados, SalvarXMLDFe,
                                    [this](const QString &texto, TColor cor) { exibirLog(texto, cor); }, doc))
    return;
  // These are references into doc, valid until the method ends.
  const QString &chave = doc.chave, &numero = doc.numero, &especie = doc.especie;
  // "NFE" becomes "nfe", the lower-case form used in the request path and in the comparison inside
  // baixarPdfManager. Any other especie is named as a CT-e.
  const QString tipo = especie.toLower(), sigla = especie == "NFE" ? "NF-e" : "CT-e";
  exibirLog("Buscando documento eletrônico...", clBlack);
  exibirLog("Realizando download da " + sigla + " " + numero + " ...", clBlack);
  if (vTipo == "Visualizar") {
    QString arquivo;
    try {
      arquivo = baixarPdfManager(tipo, chave);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      exibirLog(Mensagem(E), clRed);
      return;
    }
    exibirLog("Donwload realizado com sucesso, abrindo arquivo ...", clGreen);
    AbreArquivo(MesclaPDFs({arquivo}, (especie == "NFE" ? "Danfe" : "Dactes") + Carimbo() + ".pdf"));
  } else if (vTipo == "Imprimir") {
    const QString retorno =
        Manager.Get("/ManagerAPIWeb/" + tipo + "/imprime?ChaveNota=" + URLEncode(chave) +
                    (especie == "NFE" ? "&Impressora=" + impressoraManager() + "&ModoImpressao=Impressora" +
                                            "&quantidade=1" + "&Url=0"
                                      : QString("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1")));
    // Here the reply is searched for the word instead of going through validaException. The whole
    // reply is logged and the return skips the success message.
    if (retorno.toUpper().contains("EXCEPTION")) {
      exibirLog(retorno, clRed);
      return;
    }
    MessageDlg("Documento impresso na impressora padrão!", mtInformation, {mbOK}, 0);
  }
}

// ---- Exporta XML, Reenvia Email, Inutiliza --------------------------------------------

void TF_eDoc::exportarXmlFacade() {
  if (documentoDestinadoAtivo()) {
    vTipo = "Exportar";
    gerenciarDocumentoDestinado();
    return;
  }
  if (abaCTeAtiva()) {
    // Declared ahead of the check and the dialogs, so that a refusal, a No or an abandoned folder
    // choice also passes through it.
    TBotoesDeVolta fim{this};
    try {
      if (!verificaSelecaoExportaXMLCTe(selecionarCTe()) || !Pergunta("Deseja realmente Exportar o XML?")) return;
      habilitarBotoes(false);
      QString pasta;
      if (!SelectDirectory("Selecione a pasta", "", pasta)) return;
      RichProgresso->Clear();
      TQuery *selecao = selecionarCTe();
      for (selecao->First(); !selecao->Eof(); selecao->Next())
        exportarXMLCTe(selecao->FieldByName("chave_acesso")->AsString(), pasta);
      exibirLog("", clGreen);
      exibirLog("Xml gerado com Sucesso no caminho: " + pasta, clGreen);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      exibirLog(" ", clRed);
      exibirLog(Mensagem(E), clRed);
    }
    return;
  }
  TBotoesDeVolta fim{this};
  try {
    // Unlike the CT-e check, these calls have no result that is tested, so an exception is what
    // stops the export here; the catch below logs it.
    if (abaMDFeAtiva())
      verificaSelecaoExportaXMLMDFe(selecionarMDFe());
    else
      verificaSelecaoExportaXml(abaNFSeAtiva() ? selecionarNFSe() : selecionarNFe());
    if (!Pergunta("Deseja realmente Exportar o XML?")) return;
    habilitarBotoes(false);
    QString pasta;
    if (!SelectDirectory("Selecione a pasta", "", pasta)) return;
    RichProgresso->Clear();
    gerenciaExportacao(abaMDFeAtiva() ? selecionarMDFe() : abaNFSeAtiva() ? selecionarNFSe() : selecionarNFe(), pasta);
    exibirLog("", clGreen);
    exibirLog("Xml gerado com Sucesso no caminho: " + pasta, clGreen);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    exibirLog(" ", clRed);
    exibirLog(Mensagem(E), clRed);
  }
}

void TF_eDoc::reenviarEmailFacade() {
  // There is no try in this facade: an exception goes up to the caller after the guard has enabled
  // the buttons.
  if (abaMDFeAtiva()) {
    TBotoesDeVolta fim{this};
    TQuery *selecao = selecionarMDFe();
    verificaSelecaoReenviarEmailMDFe(selecao);
    if (!Pergunta("Deseja reenviar o email da MDFe?")) return;
    RichProgresso->Clear();
    habilitarBotoes(false);
    gerenciaReenvioEmailsMDFe(selecao);
    return;
  }
  if (abaCTeAtiva()) {
    TBotoesDeVolta fim{this};
    TQuery *selecao = selecionarCTe();
    if (verificaSelecaoReenviarEmailCTe(selecao) && Pergunta("Deseja reenviar o email da CTe?")) {
      RichProgresso->Clear();
      habilitarBotoes(false);
      gerenciaReenvioEmailsCte(selecao);
    }
    return;
  }
  TBotoesDeVolta fim{this};
  if (abaNFSeAtiva()) return gerenciaReenvioemailsNFSe(selecionarNFSe());
  TQuery *selecao = selecionarNFe();
  verificaSelecaoReenviarEmail(selecao);
  if (Pergunta("Deseja reenviar o email da nota Fiscal eletrônica?")) {
    RichProgresso->Clear();
    habilitarBotoes(false);
    RichProgresso->Clear();
    gerenciaReenvioemails(selecao);
    if (TabSheetRomaneio->TabVisible()) gerenciarEnvioArquivoExpedicao(selecao);
  }
  // The query must be open and have a row before the field is read, so the question comes last and
  // is asked when the parameter is 1. This step does not depend on the answer to the question
  // before it.
  if (Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
      Q_Parametros->FieldByName("enviar_email_boleto")->AsInteger() == 1 &&
      Pergunta("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?")) {
    RichProgresso->Clear();
    habilitarBotoes(false);
    enviarBoletosNotas(selecao, 1);
  }
  if (TabSheetRomaneio->TabVisible()) EnviarEmailTransportadora(selecao);
}

void TF_eDoc::inutilizarFacade() {
  InutilizaNumeracaoDaAba(abaMDFeAtiva(), abaCTeAtiva(), abaNFSeAtiva());
}

// ---- The expedition file by e-mail ------------------------------------------------------

void TF_eDoc::enviarEmailArquivoExpedicao(const QString &arquivo, const QString &email, double codigoEmpresa,
                                          const QString &idNota) {
  vExisteAutoTexto = EnviaEmailArquivoExpedicao(arquivo, email, codigoEmpresa, idNota, Q_Romaneio,
                                                [this](const QString &erro) { exibirLog(erro, clRed); });
}
