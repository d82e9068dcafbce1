// The NF-e side of the component manager: printing and previewing the DANFE of the
// selected notes, the DANFE conference report of the notes that cannot have one yet, and the
// DANFE or DACTE of a supplier's document that the incoming-invoice screen opens.
#include "Dialogs.h"
#include "Forms.h"
#include "Printers.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_eDoc_Nativo.h"
#include "U_RelatoriosDocumentos.h"
#include "spdNFe.h"
#include "Workstation.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

namespace {

const QString NenhumSelecionado = "Nenhum Documento Selecionado para ser Impresso!";

// A note with a DANFE of its own: authorised, or issued in contingency.
bool Imprimivel(TDataSet *nota) {
  // One condition is enough: a note in situation "P" with forma_emissao 3 passes, the same note
  // with 1 does not. A cancelled note issued with a form other than 1 passes too, so the callers'
  // special handling of "C" sees only cancelled notes of form 1.
  return nota->FieldByName("situacao")->AsString() == "A" || nota->FieldByName("forma_emissao")->AsInteger() != 1;
}

// NVL makes an unfilled column read as 0, the same as a parameter switched off. The column name
// goes into the query as text, so pass a fixed name and never a value typed by the user.
int ParametroNFe(double empresa, const QString &coluna) {
  return RetornaCampo("KOVRA_NFE.PARAMETROS", "NVL(" + coluna + ", 0)", "CODIGO_EMPRESA", "", empresa).toInt();
}

// In the Qt format MM is the month and mm the minutes: 5 March 2024 at 14:07:09 gives
// 05032024140709. Two calls within the same second give the same stamp.
QString Carimbo() { return DateTimeToQDateTime(Now()).toString("ddMMyyyyhhmmss"); }

// The DANFE of a note, or its DANFE NFC-e on the tab of coupons: to the file, or on the
// manager's printer without one.
void Danfe(TF_eDoc_Nativo *f, const QString &xml, const QString &arquivo) {
  // The coupon branch needs both the flag and its component; with either missing the note goes
  // through spdNFe. An empty arquivo is what selects the printer, so a caller that wants a PDF
  // must pass a full path.
  if (f->FIs_NFCe && f->spdNFCe)
    arquivo.isEmpty() ? f->spdNFCe->ImprimirDanfce(xml, f->FNomeImpressora) : f->spdNFCe->ExportarDanfce(xml, arquivo);
  else if (arquivo.isEmpty())
    f->spdNFe->ImprimirDanfe("1", xml, f->Caminho_RTM, f->FNomeImpressora);
  else
    f->spdNFe->ExportarDanfe("1", xml, f->Caminho_RTM, 1, arquivo);
}

}  // namespace

// Returns the note's XML with the cancellation XML joined straight after it, in that order and
// with no separator. The dataset must carry campoId, because the cancellation is fetched from the
// table by that id. An empty XML column is not an error here: a cancelled note then yields the
// cancellation alone, which previewNFe relies on when it puts the recovered file in front.
QString XmlParaImpressao(TDataSet *documento, const QString &campoXml, const QString &campoSituacao,
                         const QString &tabela, const QString &campoId) {
  QString xml = documento->FieldByName(campoXml)->AsString();
  if (documento->FieldByName(campoSituacao)->AsString() == "C")
    xml += RetornaCampo(tabela, "XML_CANCELAMENTO", campoId, "", documento->FieldByName(campoId)->AsFloat()).toString();
  return xml;
}

// ---- The DANFE conference report ---------------------------------------------------

void TF_eDoc_Nativo::RelatorioBeforePrint() { LogoDocumento(ppImageLogo); }

// The detail and fatura queries follow the note the report stands on, so both are handed over with
// Q_DanfeConferencia just before their band prints, not once for the whole report.
void TF_eDoc_Nativo::ppDetailBand2BeforePrint() { ReabreDaNota(Q_DanfeConferenciaItem, Q_DanfeConferencia); }

void TF_eDoc_Nativo::ppGroupHeaderBand2BeforePrint() { ReabreDaNota(Q_DanfeConferenciaFatura, Q_DanfeConferencia); }

namespace {

// The report of both managers, its events bound to this form's handlers.
void MontaRelatorio(TF_eDoc_Nativo *f) {
  // The structure is local, but the pointers copied from it stay in the form's fields.
  // AbreConferencia builds the report once and uses the same objects for later runs.
  const TDanfeConferencia d = MontaDanfeConferencia(f);
  f->Relatorio = d.relatorio;
  f->Q_DanfeConferencia = d.notas;
  f->Q_DanfeConferenciaItem = d.itens;
  f->Q_DanfeConferenciaFatura = d.faturas;
  f->ppImageLogo = d.conferencia.logo;
  f->ppLabelDocumento = d.conferencia.documento;
  f->ppLabelPara = d.conferencia.para;
  f->ppLabelConferencia = d.conferencia.conferencia;
  // The handlers hold the bare form pointer, so the form must still exist whenever this report
  // prints.
  d.relatorio->BeforePrint = [f](TCustomReport *) { f->RelatorioBeforePrint(); };
  d.conferencia.cabecalhoNota->BeforePrint = [f](TReportBand *, bool &) { f->ppGroupHeaderBand2BeforePrint(); };
  d.detalhe->BeforePrint = [f](TReportBand *, bool &) { f->ppDetailBand2BeforePrint(); };
}

}  // namespace

namespace {

// Opens the conference report of key list 5 with its captions; false without notes.
bool AbreConferencia(TF_eDoc_Nativo *f, const QString &para, const QString &conferencia) {
  if (!f->Relatorio) MontaRelatorio(f);
  // Key list 5 changes between runs, and an already open query would keep the rows of the previous
  // one. Closing first makes Open read the current list.
  f->Q_DanfeConferencia->Close();
  f->Q_DanfeConferencia->Open();
  if (f->Q_DanfeConferencia->IsEmpty()) return false;
  f->ppLabelDocumento->SetCaption("Documento");
  f->ppLabelPara->SetCaption(para);
  f->ppLabelConferencia->SetCaption(conferencia);
  // The image is reused from run to run because the report is built once, so its tag goes back to
  // 0 each time.
  f->ppImageLogo->SetTag(0);
  return true;
}

}  // namespace

// ---- Printing ---------------------------------------------------------------------------

namespace {

// A received-document action of the incoming-invoice screen: a failure goes to the log in red.
void AcaoDestinado(TF_eDoc_Nativo *f, const QString &tipo) {
  // gerenciarDocumentoDestinado reads vTipo to know the requested action, so it must be set before
  // the call.
  f->vTipo = tipo;
  try {
    f->gerenciarDocumentoDestinado();
  } catch (const EAbort &) {
    // EAbort is the silent exception: caught ahead of std::exception and passed on, it does not
    // appear in the log as a failure.
    throw;
  } catch (const std::exception &E) {
    f->exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

}  // namespace

// The supplier's document, MDF-e and CT-e leave before the buttons are touched. NFS-e and NF-e
// share the rest, differing in the selection query and in how one note is printed.
void TF_eDoc_Nativo::imprimeFacade() {
  if (documentoDestinadoAtivo()) return AcaoDestinado(this, "Imprimir");
  if (abaMDFeAtiva()) return imprimirMDFe();
  if (abaCTeAtiva()) return imprimeCTeFacade();
  habilitarBotoes(false);
  struct Reabilita {
    TF_eDoc_Nativo *f;
    // The destructor gives the buttons back on each way out from here on: the empty selection, a
    // rethrown EAbort and the normal end.
    ~Reabilita() { f->habilitarBotoes(true); }
  } reabilita{this};
  // The conference report reads this list, so keys left by an earlier print or preview would bring
  // their notes into it.
  LimpaClausulaIn(5);
  QString emImpressao;  // the note being printed, for the message of a failure
  const bool nfse = abaNFSeAtiva();
  TQuery *selecao = nfse ? selecionarNFSe() : selecionarNFe();
  if (selecao->IsEmpty()) {
    MessageDlg(NenhumSelecionado, mtWarning, {mbOK}, 0);
    return;
  }
  try {
    selecao->First();
    // The company of the first selected note decides both parameters for the whole selection.
    const double empresa = selecao->FieldByName("codigo_empresa")->AsFloat();
    const bool pdf = ParametroNFe(empresa, "IMPRIME_DOCUMENTO_PDF") != 0,
               tarja = ParametroNFe(empresa, "NFE_TARJA_CANCELADA") == 1;
    QStringList naoImpressos;
    int impressos = 0;
    sDanfes.clear();
    for (; !selecao->Eof(); selecao->Next()) {
      emImpressao = "o documento " + selecao->FieldByName("numero_documento")->AsString();
      if (!Imprimivel(selecao)) {
        // A note without a DANFE goes to the conference list in PDF mode, or when it is cancelled
        // and tarja is on. Otherwise its number is kept for the warning: with pdf off, a note in
        // "P" issued with form 1 ends up in naoImpressos.
        if (pdf || (selecao->FieldByName("situacao")->AsString() == "C" && tarja))
          InsereClausulaIn(5, selecao->FieldByName("id_nota_fiscal")->AsFloat());
        else
          naoImpressos << selecao->FieldByName("numero_documento")->AsString();
        continue;
      }
      if (nfse) {
        const QString arquivo = imprimirNFSeManager(selecao, pdf);
        if (pdf) sDanfes << arquivo;
      } else if (pdf) {
        // Naming the file by access key gives each note its own PDF, which has to remain until the
        // merge after the loop.
        const QString arquivo = GetNomeDiretorioTemp() + selecao->FieldByName("chave_acesso")->AsString() + ".pdf";
        Danfe(this, XmlParaImpressao(selecao, "arquivo_nfe", "situacao", "KOVRA_NFE.NOTA_FISCAL", "id_nota_fiscal"),
              arquivo);
        sDanfes << arquivo;
      } else {
        Danfe(this, XmlParaImpressao(selecao, "arquivo_nfe", "situacao", "KOVRA_NFE.NOTA_FISCAL", "id_nota_fiscal"),
              QString());
      }
      ++impressos;
    }
    // From here a failure concerns the merged file and no longer a single note. The text is
    // emptied after the merge so that later errors are logged without the "could not print"
    // prefix.
    emImpressao = "os documentos selecionados";
    if (pdf && !sDanfes.isEmpty()) ImprimeArquivo(MesclaPDFs(sDanfes, "Danfe" + Carimbo() + ".pdf"));
    emImpressao.clear();
    const QString lista = "Os Documentos " + naoImpressos.join(", ") +
                          " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
    // With three notes selected and one refused, impressos is 2 and the second message appears.
    // When all of them went to the conference list, naoImpressos is empty and impressos is 0, so
    // no message is shown.
    if (!naoImpressos.isEmpty() && impressos == 0)
      MessageDlg(lista, mtWarning, {mbOK}, 0);
    else if (!naoImpressos.isEmpty())
      MessageDlg(lista + "\r" + "OS outros Documentos Selecionados foram impressos!", mtWarning, {mbOK}, 0);
    else if (impressos > 0)
      MessageDlg("Documentos impressos na impressora padrão!\rEnviados para " + printers::LastDestination() + ".",
                 mtInformation, {mbOK}, 0);
    selecao->Last();
    // The last selected note alone decides whether the report prints. The conditions are tested in
    // order, so the report query opens only for a cancelled note with tarja on.
    if (selecao->FieldByName("situacao")->AsString() == "C" && tarja && AbreConferencia(this, " ", "Cancelado"))
      Relatorio->PrintToPrinter(FNomeImpressora);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    // The clerk must learn which DANFE did not print, and why.
    exibirLog((emImpressao.isEmpty() ? QString() : "Não foi possível imprimir " + emImpressao + ": ") +
                  QString::fromUtf8(E.what()),
              clRed);
  }
}

void TF_eDoc_Nativo::previewFacade() {
  if (documentoDestinadoAtivo()) return AcaoDestinado(this, "Visualizar");
  try {
    if (abaMDFeAtiva())
      previewMDFe();
    else if (abaCTeAtiva())
      previewCTe();
    else if (abaNFSeAtiva())
      previewNFSe();
    else
      previewNFe();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    // Errors of the NF-e PDF loop are already logged inside previewNFe; what arrives here from it
    // comes from the steps around that loop, such as the preview window.
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

void TF_eDoc_Nativo::previewNFe() {
  LimpaClausulaIn(5);
  habilitarBotoes(false);
  TQuery *selecao = selecionarNFe();
  if (selecao->IsEmpty()) {
    habilitarBotoes(true);
    MessageDlg(NenhumSelecionado, mtWarning, {mbOK}, 0);
    return;
  }
  exibirLog("Buscando documentos eletrônicos...", clBlack);
  sDanfes.clear();
  try {
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      if (!Imprimivel(selecao)) {
        InsereClausulaIn(5, selecao->FieldByName("id_nota_fiscal")->AsFloat());
        continue;
      }
      const QString chave = selecao->FieldByName("chave_acesso")->AsString();
      exibirLog("Realizando download da NF-e " + selecao->FieldByName("numero_documento")->AsString() + " ...", clBlack);
      QString xml = XmlParaImpressao(selecao, "arquivo_nfe", "situacao", "KOVRA_NFE.NOTA_FISCAL", "id_nota_fiscal");
      QFile recebido(arquivoXMLNFe(chave));
      // The file is opened only when the database column is empty. The recovered XML is stored in
      // the note, so the next preview finds it there, and is placed before xml, which at this
      // point holds at most the cancellation.
      if (selecao->FieldByName("arquivo_nfe")->AsString().isEmpty() && recebido.open(QIODevice::ReadOnly)) {
        const QString guardado = QString::fromUtf8(recebido.readAll());
        gravarXMLNFe(selecao->FieldByName("id_nota_fiscal")->AsFloat(), {guardado});
        xml = guardado + xml;
      }
      const QString arquivo = GetNomeDiretorioTemp() + chave + ".pdf";
      Danfe(this, xml, arquivo);
      sDanfes << arquivo;
      // Lets the log repaint between notes, while leaving out user input keeps a click from
      // starting another action in the middle of the loop.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (!sDanfes.isEmpty()) {
      exibirLog("Donwload realizado com sucesso, abrindo arquivo ...", clBlack);
      AbreArquivo(MesclaPDFs(sDanfes, "Danfe" + Carimbo() + ".pdf"));
    }
  } catch (const EAbort &) {
    habilitarBotoes(true);
    throw;
  } catch (const std::exception &E) {
    // The conference report still follows; the clerk learns why a DANFE is missing.
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
  // Reached after a logged failure as well. Such a failure ends the loop, so the PDFs made before
  // it are not opened, but the conference report below still gets its turn.
  habilitarBotoes(true);
  sDanfes.clear();
  selecao->Last();
  const bool cancelada = selecao->FieldByName("situacao")->AsString() == "C";
  // The last note chooses the captions. No rows in the report is the normal end when every
  // selected note had a DANFE.
  if (!AbreConferencia(this, cancelada ? " " : "para", cancelada ? "Cancelado" : "Conferência")) return;
  if (cancelada && ParametroNFe(selecao->FieldByName("codigo_empresa")->AsFloat(), "NFE_TARJA_CANCELADA") == 0) {
    MessageDlg("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!", mtWarning, {mbOK}, 0);
    return;
  }
  habilitarBotoes(false);
  TF_Preview preview(this);
  try {
    preview.Execute(Relatorio);
  } catch (...) {
    // The buttons stay off while the preview is open; on an exception they come back first, then
    // previewFacade logs the error.
    habilitarBotoes(true);
    throw;
  }
  habilitarBotoes(true);
}

// ---- The supplier's document of the incoming-invoice screen ------------------------------

bool TF_eDoc_Nativo::documentoDestinadoAtivo() const { return DocumentoDestinadoAtivo(Q_NotasDestinadas, vIdentificador); }

void TF_eDoc_Nativo::gerenciarDocumentoDestinado() {
  RichProgresso->Clear();
  TDocumentoDestinado doc;
  if (!DocumentoDestinadoParaBaixar(this, Q_NotasDestinadas, vTipo, Q_XMLMDeExportados, SalvarXMLDFe,
                                    [this](const QString &texto, TColor cor) { exibirLog(texto, cor); }, doc))
    return;
  const QString &chave = doc.chave;
  const bool nfe = doc.especie == "NFE";
  if (!AbreXMLDestinado(this, Q_XMLMDeExportados, chave)) {
    MessageDlg(NenhumSelecionado, mtWarning, {mbOK}, 0);
    return;
  }
  exibirLog(nfe ? "Buscando documentos eletrônicos..." : "Buscando documento eletrônico...", clBlack);
  // Only an incoming note in situation "Fechada" goes on to the PDF; for others the action ends
  // quietly after the first log line.
  if (Q_NotasDestinadas->FieldByName("situacao_nota")->AsString() != "Fechada") return;
  exibirLog(QString("Realizando download da ") + (nfe ? "NF-e " : "CT-e ") + doc.numero + " ...", clBlack);
  QString xml = Q_XMLMDeExportados->FieldByName("arquivo_xml")->AsString();
  if (xml.trimmed().isEmpty()) {
    // The copy the component kept of the supplier's file; it is not written into a note of
    // ours, whose ids are not the incoming note's.
    QFile recebido(nfe ? arquivoXMLNFe(chave) : FileInFolder(spdCTe->DiretorioXmlTomadorServico(), chave + "-cte.xml"));
    if (recebido.open(QIODevice::ReadOnly)) xml = QString::fromUtf8(recebido.readAll());
  }
  const QString arquivo = GetNomeDiretorioTemp() + chave + ".pdf";
  if (nfe)
    spdNFe->ExportarDanfe("1", xml, Caminho_RTM, 1, arquivo);
  else
    spdCTe->ExportarDACTEParaPDF(xml, FileInFolder(spdCTe->DiretorioTemplates(), "Dacte/retrato.rtm"), arquivo);
  exibirLog("Donwload realizado com sucesso, abrindo arquivo ...", TColor(32768));
  // The single PDF goes through the same merge as a batch, which gives it the stamped name.
  AbreArquivo(MesclaPDFs({arquivo}, (nfe ? "Danfe" : "Dactes") + Carimbo() + ".pdf"));
}
