// The NF-e side of the component manager: printing and previewing the DANFE of the
// selected notes, and the DANFE conference report of the notes that cannot have one yet.
#include "Dialogs.h"
#include "Forms.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

namespace {

// Shared by printing and preview, which both stop with this warning when the selection is empty.
const QString NenhumSelecionado = "Nenhum Documento Selecionado para ser Impresso!";

// A note with a DANFE of its own: authorised, or issued in contingency.
bool Imprimivel(TDataSet *nota) {
  // The emission form alone is enough: a cancelled note ("C") of form 5 passes, while the same
  // note in form 1 does not and is left to the conference report or the refusal list.
  return nota->FieldByName("situacao")->AsString() == "A" || nota->FieldByName("forma_emissao")->AsInteger() != 1;
}

// NVL and toInt both fall back to 0, so a parameter that is null or not a number reads as switched
// off. coluna goes into the expression as text, so it must be a plain column name.
int ParametroNFe(double empresa, const QString &coluna) {
  return RetornaCampo("KOVRA_NFE.PARAMETROS", "NVL(" + coluna + ", 0)", "CODIGO_EMPRESA", "", empresa).toInt();
}

// Time stamp for the merged PDF's name, to the second and on a 24-hour clock: 14:07:09 ends it in
// 140709. Two merges within one second would get the same name.
QString Carimbo() { return DateTimeToQDateTime(Now()).toString("ddMMyyyyhhmmss"); }

// The notes of key list 5 as the conference report shows them.
const char *const SQLDanfeConferencia =
    "SELECT NF.ID_NOTA_FISCAL, NF.NUMERO, NF.SERIE, NF.MODELO, NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA, NF.DESTINATARIO,"
    " NF.VALOR_TOTAL, NF.CHAVE_ACESSO, SUBSTR(KOVRA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,"
    " SUBSTR(KOVRA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO, E.RAZAO_SOCIAL EMITENTE, E.CNPJ"
    " FROM KOVRA_NFE.NOTA_FISCAL NF, KOVRA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"
    " AND NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 5)"
    " ORDER BY NF.NUMERO";

// Items hang on SEQUENCIAL_NOTA_SAIDA, not on the fiscal note's id, hence the join through
// NOTA_SAIDA. The product join is an inner one, so an item without a product row is not listed.
const char *const SQLDanfeConferenciaItem =
    "SELECT P.CODIGO_PRODUTO, P.DESCRICAO, I.CFOP, I.CODIGO_SITUACAO_TRIBUTARIA CST, P.CODIGO_UNIDADE_MEDIDA UNIDADE,"
    " I.QUANTIDADE, I.PESO, I.VALOR_UNITARIO, I.VALOR_TOTAL"
    " FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_VEN.PRODUTO P, KOVRA_MAT.NOTA_SAIDA NS"
    " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
    " AND NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL ORDER BY I.ID_ITEM_SAIDA_PRODUTO";

// The note's duplicates: its receivable titles with a value.
const char *const SQLDanfeConferenciaFatura =
    "SELECT T.NUMERO_TITULO || '/' || T.PARCELA NDUP, T.VALOR VDUP, T.DATA_VENCIMENTO"
    " FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_MAT.NOTA_SAIDA NS"
    " WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND T.VALOR > 0"
    " ORDER BY T.DATA_VENCIMENTO, T.PARCELA";

}  // namespace

// ---- The DANFE conference report ---------------------------------------------------

void TF_eDoc_Nativo::RelatorioBeforePrint() {
  TppImage *logo = ppImageLogo;
  // Tag is the "already tried" mark of the logo: 0 means load it, 1 means leave it.
  // AbreConferencia puts it back to 0 at each opening.
  if (!logo->Visible() || logo->Tag() != 0) return;
  try {
    // Marked before the load, so a logo that fails is not tried again until the report is next
    // opened.
    logo->SetTag(1);
    if (auto picture = RetornaLogotipoEmpresa()) logo->SetPicture(picture->Image());
  } catch (...) {
    // The report goes on without the logo.
  }
}

namespace {

// Points a detail query at the row notas currently stands on. The query is closed first because
// the new id only takes effect when it opens again.
void ReabreDaNota(TQuery *q, TQuery *notas) {
  q->Close();
  q->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(notas->FieldByName("id_nota_fiscal")->AsFloat());
  q->Open();
}

}  // namespace

// Runs before each detail band, so the items subreport reads the rows of the note being printed
// and not those of the note before it.
void TF_eDoc_Nativo::ppDetailBand2BeforePrint() { ReabreDaNota(Q_DanfeConferenciaItem, Q_DanfeConferencia); }

// The duplicates are printed inside the note's header, so their query has to be reopened before
// that band; the detail band would be too late.
void TF_eDoc_Nativo::ppGroupHeaderBand2BeforePrint() { ReabreDaNota(Q_DanfeConferenciaFatura, Q_DanfeConferencia); }

namespace {

// The report as designed: a title with the three captions and the logo, a group per note
// with its header and duplicates, and a detail with the note's items.
void MontaRelatorio(TF_eDoc_Nativo *f) {
  // Built once with the form as owner. Relatorio being set is what keeps AbreConferencia from
  // building it a second time.
  auto *r = f->Relatorio = new TppReport(f);
  r->SetName("Relatorio");
  f->Q_DanfeConferencia = NovaQueryEdoc(f, "Q_DanfeConferencia", SQLDanfeConferencia);
  f->Q_DanfeConferenciaItem = NovaQueryEdoc(f, "Q_DanfeConferenciaItem", SQLDanfeConferenciaItem);
  f->Q_DanfeConferenciaFatura = NovaQueryEdoc(f, "Q_DanfeConferenciaFatura", SQLDanfeConferenciaFatura);
  // The notes pipeline drives the report, one detail band per note; the other two feed only the
  // subreports.
  TppDBPipeline *notas = PipelineRelatorio(f, f->Q_DanfeConferencia), *itens = PipelineRelatorio(f, f->Q_DanfeConferenciaItem),
                *faturas = PipelineRelatorio(f, f->Q_DanfeConferenciaFatura);
  r->SetDataPipeline(notas);
  r->BeforePrint = [f](TCustomReport *) { f->RelatorioBeforePrint(); };

  // The form keeps the logo and the three labels because their tag and captions change at each
  // opening, while the layout stays as built here.
  const TConferencia conferencia = MontaConferencia(r, "SEM VALOR FISCAL", 130, 60);
  f->ppImageLogo = conferencia.logo;
  f->ppLabelDocumento = conferencia.documento;
  f->ppLabelPara = conferencia.para;
  f->ppLabelConferencia = conferencia.conferencia;
  TppGroupHeaderBand *cabecalho = conferencia.cabecalhoNota;
  cabecalho->BeforePrint = [f](TReportBand *, bool &) { f->ppGroupHeaderBand2BeforePrint(); };
  // The note's header: caption, field, where and how wide (mm), and the field's format.
  CamposRotulados(cabecalho, notas, {
      {"Emitente:", 0, 0, 20, "EMITENTE", 20, 110, ""},      {"", 0, 0, 0, "CNPJ", 135, 55, ""},
      {"NF-e:", 0, 6, 12, "NUMERO", 12, 25, ""},             {"Série:", 40, 6, 12, "SERIE", 52, 12, ""},
      {"Emissão:", 68, 6, 16, "DATA_EMISSAO", 84, 22, "dd/mm/yyyy"},
      {"Situação:", 110, 6, 18, "SITUACAO_NOTA", 128, 62, ""},
      {"Destinatário:", 0, 12, 24, "DESTINATARIO", 24, 110, ""}, {"Modo:", 140, 12, 12, "MODO", 152, 38, ""},
  });
  RotuloRelatorio(cabecalho, "Valor Total:", 0, 18, 24);
  CampoRelatorio(cabecalho, notas, "VALOR_TOTAL", 24, 18, 30, "#,0.00", reportalign::Right);
  RotuloRelatorio(cabecalho, "Duplicatas", 0, 25, 40, 8, true);
  auto *duplicatas = new TppSubReport(cabecalho);
  // Starts 5 mm under the "Duplicatas" caption placed at 25. Its columns span 0-40, 45-70 and
  // 75-105 mm, so they do not overlap.
  duplicatas->SetBounds(0, 30, 190, 5);
  duplicatas->SetDataPipeline(faturas);
  duplicatas->DetailBand()->SetHeight(5);
  CampoRelatorio(duplicatas->DetailBand(), faturas, "NDUP", 0, 0, 40);
  CampoRelatorio(duplicatas->DetailBand(), faturas, "DATA_VENCIMENTO", 45, 0, 25, "dd/mm/yyyy");
  CampoRelatorio(duplicatas->DetailBand(), faturas, "VDUP", 75, 0, 30, "#,0.00", reportalign::Right);

  auto *detalhe = new TppDetailBand(r);
  detalhe->SetHeight(5);
  detalhe->BeforePrint = [f](TReportBand *, bool &) { f->ppDetailBand2BeforePrint(); };
  auto *produtos = new TppSubReport(detalhe);
  // The column titles occupy the first 5 mm of the detail band and the subreport begins below
  // them, so the titles appear once per note and not once per item.
  produtos->SetBounds(0, 5, 190, 5);
  produtos->SetDataPipeline(itens);
  produtos->DetailBand()->SetHeight(5);
  // The items' columns: title, field, where and how wide (mm), format.
  const struct {
    const char *titulo, *campo;
    double x, largura;
    const char *formato;
  } colunas[] = {
      {"Código", "CODIGO_PRODUTO", 0, 20, ""},  {"Descrição", "DESCRICAO", 20, 70, ""}, {"CFOP", "CFOP", 92, 12, ""},
      {"CST", "CST", 105, 10, ""},              {"Un", "UNIDADE", 116, 8, ""},
      {"Quantidade", "QUANTIDADE", 124, 20, "#,0.000"}, {"Unitário", "VALOR_UNITARIO", 146, 20, "#,0.0000"},
      {"Total", "VALOR_TOTAL", 168, 22, "#,0.00"},
  };
  // Title and field take the same x and width, which keeps them aligned. A column with a format is
  // a number and goes right, one with an empty format goes left. The last column ends at 168 + 22
  // = 190 mm, the full width of the subreport, so a new column needs room taken from the others.
  for (const auto &c : colunas) {
    RotuloRelatorio(detalhe, c.titulo, c.x, 0, c.largura, 7, true);
    CampoRelatorio(produtos->DetailBand(), itens, c.campo, c.x, 0, c.largura, c.formato,
          *c.formato ? reportalign::Right : reportalign::Left);
  }
}

}  // namespace

namespace {

// Opens the conference report of key list 5 with its captions; false without notes.
bool AbreConferencia(TF_eDoc_Nativo *f, const QString &para, const QString &conferencia) {
  // MontaRelatorio also creates the three queries, so it has to run before Q_DanfeConferencia is
  // touched.
  if (!f->Relatorio) MontaRelatorio(f);
  // Reopening rereads key list 5, which the caller must have filled beforehand. With no note in it
  // the function returns false and the captions stay as they were.
  f->Q_DanfeConferencia->Close();
  f->Q_DanfeConferencia->Open();
  if (f->Q_DanfeConferencia->IsEmpty()) return false;
  f->ppLabelDocumento->SetCaption("Documento");
  f->ppLabelPara->SetCaption(para);
  f->ppLabelConferencia->SetCaption(conferencia);
  f->ppImageLogo->SetTag(0);
  return true;
}

}  // namespace

// ---- Printing ---------------------------------------------------------------------------

void TF_eDoc_Nativo::imprimeFacade() {
  // These two tabs have their own routines and leave before the buttons are disabled or key list 5
  // is cleared.
  if (abaMDFeAtiva()) return imprimirMDFe();
  if (abaCTeAtiva()) return imprimeCTeFacade();
  habilitarBotoes(false);
  // Enables the buttons again on every way out, including the empty selection and a rethrown
  // EAbort.
  struct Reabilita {
    TF_eDoc_Nativo *f;
    ~Reabilita() { f->habilitarBotoes(true); }
  } reabilita{this};
  // Notes left in the list by an earlier print or preview would otherwise show up in this
  // conference report.
  LimpaClausulaIn(5);
  const bool nfse = abaNFSeAtiva();
  TQuery *selecao = nfse ? selecionarNFSe() : selecionarNFe();
  if (selecao->IsEmpty()) {
    MessageDlg(NenhumSelecionado, mtWarning, {mbOK}, 0);
    return;
  }
  try {
    selecao->First();
    // The first row's company supplies the parameters for the whole selection.
    const double empresa = selecao->FieldByName("codigo_empresa")->AsFloat();
    // The two tests differ: any value other than 0 turns PDF mode on, but the cancelled stamp
    // needs exactly 1.
    const bool pdf = ParametroNFe(empresa, "IMPRIME_DOCUMENTO_PDF") != 0,
               tarja = ParametroNFe(empresa, "NFE_TARJA_CANCELADA") == 1;
    QStringList naoImpressos;
    int impressos = 0;
    sDanfes.clear();
    for (; !selecao->Eof(); selecao->Next()) {
      const QString xml = selecao->FieldByName("arquivo_nfe")->AsString();
      if (!Imprimivel(selecao)) {
        // Key list 5 takes the notes for the conference report. For a cancelled note of form 1
        // without PDF mode, a stamp parameter of 1 sends it to the list and 0 puts its number in
        // the refusal message. In PDF mode every unprintable note goes to the list, so
        // naoImpressos stays empty.
        if (pdf || (selecao->FieldByName("situacao")->AsString() == "C" && tarja))
          InsereClausulaIn(5, selecao->FieldByName("id_nota_fiscal")->AsFloat());
        else
          naoImpressos << selecao->FieldByName("numero_documento")->AsString();
        continue;
      }
      // In PDF mode both kinds of note only add a file to sDanfes here; printing waits for the
      // merge after the loop. Otherwise each note is printed at once.
      if (nfse) {
        const QString arquivo = imprimirNFSeManager(selecao, pdf);
        if (pdf) sDanfes << arquivo;
      } else if (pdf) {
        const QString arquivo = GetNomeDiretorioTemp() + selecao->FieldByName("chave_acesso")->AsString() + ".pdf";
        spdNFe->ExportarDanfe("1", xml, Caminho_RTM, 1, arquivo);
        sDanfes << arquivo;
      } else {
        spdNFe->ImprimirDanfe("1", xml, Caminho_RTM, FNomeImpressora);
      }
      // Counted only after the call has returned. An exception leaves the loop, so the remaining
      // notes and the closing messages are skipped.
      ++impressos;
    }
    if (pdf && !sDanfes.isEmpty()) ImprimeArquivo(MesclaPDFs(sDanfes, "Danfe" + Carimbo() + ".pdf"));
    const QString lista = "Os Documentos " + naoImpressos.join(", ") +
                          " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
    // With three notes picked, one refused and two printed, the second message appears. If all of
    // them went to key list 5, both counts are zero and nothing is said.
    if (!naoImpressos.isEmpty() && impressos == 0)
      MessageDlg(lista, mtWarning, {mbOK}, 0);
    else if (!naoImpressos.isEmpty())
      MessageDlg(lista + "\r" + "OS outros Documentos Selecionados foram impressos!", mtWarning, {mbOK}, 0);
    else if (impressos > 0)
      MessageDlg("Documentos impressos na impressora padrão!", mtInformation, {mbOK}, 0);
    // The loop ended past the last row, so the cursor is moved back onto it. Its situation decides
    // whether the conference report follows, and AbreConferencia is evaluated only when the first
    // two conditions hold.
    selecao->Last();
    if (selecao->FieldByName("situacao")->AsString() == "C" && tarja && AbreConferencia(this, " ", "Cancelado"))
      Relatorio->PrintToPrinter(FNomeImpressora);
  } catch (const EAbort &) {
    // EAbort is the silent way of stopping and must not become a red log line, so its handler
    // stands before the general one.
    throw;
  } catch (const std::exception &E) {
    // The clerk must learn that the DANFE did not print.
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

// Tests the tabs in turn, and the NF-e preview is what remains when none of the three is active.
void TF_eDoc_Nativo::previewFacade() {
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
    // previewNFe logs the failures of its own download loop, so what arrives here from it comes
    // from the selection or from the conference report.
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

void TF_eDoc_Nativo::previewNFe() {
  LimpaClausulaIn(5);
  habilitarBotoes(false);
  TQuery *selecao = selecionarNFe();
  if (selecao->IsEmpty()) {
    // There is no guard object in this method, so each exit has to enable the buttons itself, here
    // before the message box opens.
    habilitarBotoes(true);
    MessageDlg(NenhumSelecionado, mtWarning, {mbOK}, 0);
    return;
  }
  exibirLog("Buscando documentos eletrônicos...", clBlack);
  sDanfes.clear();
  try {
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      // Unlike printing, the preview consults no parameter here: every note without a DANFE goes
      // to the conference report.
      if (!Imprimivel(selecao)) {
        InsereClausulaIn(5, selecao->FieldByName("id_nota_fiscal")->AsFloat());
        continue;
      }
      const QString chave = selecao->FieldByName("chave_acesso")->AsString();
      exibirLog("Realizando download da NF-e " + selecao->FieldByName("numero_documento")->AsString() + " ...", clBlack);
      QString xml = selecao->FieldByName("arquivo_nfe")->AsString();
      QFile recebido(spdNFe->DiretorioXmlDestinatario() + chave + "-nfe.xml");
      // The file is opened only when the note has no XML stored. What it holds is used for this
      // DANFE and handed to gravarXMLNFe for the note; if there is no file either, xml stays
      // empty.
      if (xml.isEmpty() && recebido.open(QIODevice::ReadOnly)) {
        xml = QString::fromUtf8(recebido.readAll());
        gravarXMLNFe(selecao->FieldByName("id_nota_fiscal")->AsFloat(), {xml});
      }
      const QString arquivo = GetNomeDiretorioTemp() + chave + ".pdf";
      spdNFe->ExportarDanfe("1", xml, Caminho_RTM, 1, arquivo);
      sDanfes << arquivo;
      // Lets the log repaint between notes while holding back clicks and keys, so that no other
      // operation starts in the middle of the loop.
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
  habilitarBotoes(true);
  sDanfes.clear();
  // The last row chooses the captions for the whole report: "Cancelado" with a blank middle label,
  // or "para" and "Conferência".
  selecao->Last();
  const bool cancelada = selecao->FieldByName("situacao")->AsString() == "C";
  // When every selected note had a DANFE, key list 5 is empty and the preview ends here.
  if (!AbreConferencia(this, cancelada ? " " : "para", cancelada ? "Cancelado" : "Conferência")) return;
  // The parameter matters only when the last note is cancelled; a value of 0 then gives the
  // warning instead of the report.
  if (cancelada && ParametroNFe(selecao->FieldByName("codigo_empresa")->AsFloat(), "NFE_TARJA_CANCELADA") == 0) {
    MessageDlg("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!", mtWarning, {mbOK}, 0);
    return;
  }
  habilitarBotoes(false);
  TF_Preview preview(this);
  try {
    preview.Execute(Relatorio);
  } catch (...) {
    // Catches everything, EAbort included, only to enable the buttons; previewFacade then decides
    // between logging and passing it on.
    habilitarBotoes(true);
    throw;
  }
  habilitarBotoes(true);
}
