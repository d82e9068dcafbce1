// The NFS-e tab's print and preview through the document manager, and the NFS-e conference
// report ("RelatorioNFSe") of the notes of key list 5 that the manager has no PDF of.
#include "Dialogs.h"
#include "Forms.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_eDoc.h"
#include "U_RelatoriosDocumentos.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The approximate taxes are the note's own when it has them; else the company's configured
// rate (17,59 % by default) over the note's total.
const char *const SQLDanfeConferenciaNFSe =
    "select nf.id_nota_fiscal, nf.numero, nf.serie, nf.modelo, nf.data_emissao, nf.data_saida_entrada,"
    " substr(kovra_nfe.descricao_situacao(nf.situacao), 1, 100) situacao_nota,"
    " emp.razao_social emitente, emp.endereco || ' - ' || emp.bairro || ' - ' || emp.cidade || '/' || emp.uf endereco_emitente,"
    " 'Telefone: ' || emp.telefone telefone_emitente, 'Inscr. Estadual/RG: ' || emp.inscricao_estadual ie_emitente,"
    " 'Email: ' || emp.email_financeiro email_emitente, 'CNPJ/CPF: ' || emp.cnpj cnpj_emitente,"
    " 'Incrição Municipal: ' || emp.inscricao_municipal im_emitente,"
    " 'Código Atividade: ' || ns.codigo_atividade_servico atividade, 'Código: ' || nf.id_nota_fiscal codigo,"
    " nvl(e.razao_social, nf.destinatario) tomador, kovra.so_numero(e.cpf_cnpj) cpf_cnpj_tomador,"
    " en.logradouro || ', ' || en.numero_endereco || ' - ' || en.bairro tomador_endereco,"
    " en.municipio || '/' || e.uf tomador_municipio, e.inscricao_municipal tomador_im,"
    " cast(nf.valor_total as numeric(15,2)) valor_total, kovra.extenso(nf.valor_total) valor_extenso,"
    " ns.observacoes_corpo observacoes,"
    " nvl(i.inss, 0) inss, nvl(i.ir, 0) irrf, nvl(i.pis, 0) pis, nvl(i.cofins, 0) cofins, nvl(i.csll, 0) csll,"
    " to_char(nvl(i.aliquota, 0), 'FM990.00') || '%' aliquota_iss, nvl(i.iss, 0) valor_iss,"
    " case when nf.valor_aprox_tributos is not null"
    "  then replace(to_char(nf.valor_aprox_tributos, 'FM999999990.00'), '.', ',') || ' Fonte IBPT'"
    "  else replace(to_char(round(nf.valor_total / 100 * nvl(p.aliquota_aprox_tributos_nfse, 17.59), 2), 'FM999999990.00'),"
    "   '.', ',') || ' (' || replace(to_char(nvl(p.aliquota_aprox_tributos_nfse, 17.59), 'FM990.00'), '.', ',') ||"
    "   '%) Fonte IBPT'"
    " end valor_aprox_tributos"
    " from kovra_nfe.nota_fiscal nf"
    " join kovra_fis.empresa emp on emp.codigo_empresa = nf.codigo_empresa"
    " left join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
    " left join kovra_nfe.parametros p on p.codigo_empresa = nf.codigo_empresa"
    " left join kovra_ven.entidade e on e.id_entidade = nf.id_entidade_dest"
    " left join kovra_ven.entidade_endereco en on en.id_entidade = e.id_entidade"
    " left join (select sequencial_nota_saida,"
    "  sum(round(nvl(base_calculo_pis, 0) * nvl(aliquota_percentual_pis, 0) / 100, 2)) pis,"
    "  sum(round(nvl(base_calculo_cofins, 0) * nvl(aliquota_percentual_cofins, 0) / 100, 2)) cofins,"
    "  sum(round(nvl(valor_total, 0) * nvl(aliquota_csll, 0) / 100, 2)) csll,"
    "  sum(round(nvl(valor_total, 0) * nvl(irrf, 0) / 100, 2)) ir,"
    "  sum(round(nvl(valor_total, 0) * nvl(inss, 0) / 100, 2)) inss,"
    "  sum(round(nvl(valor_total, 0) * nvl(iss, 0) / 100, 2)) iss, max(iss) aliquota"
    "  from kovra_mat.item_nota_servico group by sequencial_nota_saida) i"
    " on i.sequencial_nota_saida = ns.sequencial_nota_saida"
    " where nf.id_nota_fiscal in (select numero from kovra.clausula_in where chave = 5)"
    " order by nf.numero";

// The counter is numbered over the same column that sorts the result, so the printed rows run 1,
// 2, 3 in order for each note. The parameter ties the rows to the note being printed.
const char *const SQLDanfeConferenciaItemNFSe =
    "select row_number() over (order by i.sequencial_item_nota_servico) contador, i.descricao, i.quantidade,"
    " i.valor_unitario, i.valor_total, i.iss"
    " from kovra_mat.item_nota_servico i, kovra_mat.nota_saida ns"
    " where i.sequencial_nota_saida = ns.sequencial_nota_saida and ns.id_nota_fiscal = :ID_NOTA_FISCAL"
    " order by i.sequencial_item_nota_servico";

// Instalments with a value of zero or less are left out, so such a row takes up no line in the
// report.
const char *const SQLDanfeConferenciaFaturaNFSe =
    "select f.ndup_y08 ndup, f.valor vdup, f.data_vencimento from kovra_nfe.vw_fatura2 f"
    " where f.id_nota_fiscal = :ID_NOTA_FISCAL and f.valor > 0 order by f.ndup_y08";

QString Mensagem(const std::exception &e) { return QString::fromUtf8(e.what()); }

QString Codificado(const QString &valor) { return QString::fromUtf8(QUrl::toPercentEncoding(valor)); }

// Day to second without separators, used in the name of the merged PDF; a time of 14:05:09 ends in
// "140509". Two calls within the same second give the same text.
QString Carimbo() { return DateTimeToQDateTime(Now()).toString("ddMMyyyyhhmmss"); }

// Decides between the server's own document and the conference report. Status "A", or an emission
// form other than 1, goes to the manager. A note with status "C" and form 1 goes to the report
// side.
bool ParaManager(TDataSet *nota) {
  return nota->FieldByName("situacao")->AsString() == "A" || nota->FieldByName("forma_emissao")->AsInteger() != 1;
}


// Unlike a guard that also disables, this one just switches the buttons back on. The caller has to
// call habilitarBotoes(false) itself, right before creating it.
struct TBotoesDeVolta {
  TF_eDoc *tela;
  ~TBotoesDeVolta() {
    try {
      // Nothing may leave a destructor while another exception is unwinding, so errors are dropped
      // here.
      tela->habilitarBotoes(true);
    } catch (...) {
    }
  }
};

void MontaRelatorioNFSe(TF_eDoc *f) {
  // The report is created with the form as owner and kept in RelatorioNFSe, which
  // abrirConferenciaNFSe tests so that it is built once and reused.
  auto *r = f->RelatorioNFSe = new TppReport(f);
  r->SetName("RelatorioNFSe");
  f->Q_DanfeConferenciaNFSe = NovaQueryEdoc(f, "Q_DanfeConferenciaNFSe", SQLDanfeConferenciaNFSe);
  f->Q_DanfeConferenciaItemNFSe = NovaQueryEdoc(f, "Q_DanfeConferenciaItemNFSe", SQLDanfeConferenciaItemNFSe);
  f->Q_DanfeConferenciaFaturaNFSe = NovaQueryEdoc(f, "Q_DanfeConferenciaFaturaNFSe", SQLDanfeConferenciaFaturaNFSe);
  // One pipeline per query: the notes drive the report, while services and instalments are details
  // reopened for each note by the band events below.
  TppDBPipeline *notas = PipelineRelatorio(f, f->Q_DanfeConferenciaNFSe),
                *itens = PipelineRelatorio(f, f->Q_DanfeConferenciaItemNFSe),
                *faturas = PipelineRelatorio(f, f->Q_DanfeConferenciaFaturaNFSe);
  r->SetDataPipeline(notas);
  r->BeforePrint = [f](TCustomReport *) { f->RelatorioNFSeBeforePrint(); };

  const TConferencia conferencia = MontaConferencia(r, "NFS-e - SEM VALOR FISCAL", 125, 70);
  // The logo and the three labels are kept in the form because their content changes with each
  // opening, while the layout stays.
  f->ppImage5 = conferencia.logo;
  f->ppLabelDocumentoNFSe = conferencia.documento;
  f->ppLabelParaNFSe = conferencia.para;
  f->ppLabelConferenciaNFSe = conferencia.conferencia;
  TppGroupHeaderBand *cabecalho = conferencia.cabecalhoNota;
  // Runs before the note's header prints. The instalments must be reopened by then, because their
  // subreport sits inside this header.
  cabecalho->BeforePrint = [f](TReportBand *, bool &) { f->ppGroupHeaderBand9BeforePrint(); };
  RotuloRelatorio(cabecalho, "Prestador de Serviços", 0, 0, 60, 8, true);
  CampoRelatorio(cabecalho, notas, "EMITENTE", 0, 4, 120, {}, reportalign::Left, 9, true);
  CampoRelatorio(cabecalho, notas, "ENDERECO_EMITENTE", 0, 9, 120);
  CampoRelatorio(cabecalho, notas, "CNPJ_EMITENTE", 0, 13, 60);
  CampoRelatorio(cabecalho, notas, "IE_EMITENTE", 62, 13, 60);
  CampoRelatorio(cabecalho, notas, "IM_EMITENTE", 124, 13, 66);
  CampoRelatorio(cabecalho, notas, "TELEFONE_EMITENTE", 0, 17, 60);
  CampoRelatorio(cabecalho, notas, "EMAIL_EMITENTE", 62, 17, 128);
  CampoRelatorio(cabecalho, notas, "ATIVIDADE", 0, 21, 60);
  CampoRelatorio(cabecalho, notas, "CODIGO", 62, 21, 60);
  // Each entry gives the caption, its left, top and width, then the field with its left and width,
  // and a display format. "RPS:" starts at 124 and is 10 wide, so NUMERO starts at 134; keep this
  // sum when moving a caption.
  CamposRotulados(cabecalho, notas, {
      {"RPS:", 124, 0, 10, "NUMERO", 134, 24, ""},      {"Série:", 160, 0, 12, "SERIE", 172, 18, ""},
      {"Emissão:", 124, 4, 16, "DATA_EMISSAO", 140, 50, "dd/mm/yyyy"},
      {"Situação:", 124, 8, 16, "SITUACAO_NOTA", 140, 50, ""},
  });
  RotuloRelatorio(cabecalho, "Tomador de Serviços", 0, 27, 60, 8, true);
  // The left column ends at 124 (14 + 110 for the name, 18 + 106 for the address) and the right
  // one starts at 126, so a wider field on the left would run into it.
  CamposRotulados(cabecalho, notas, {
      {"Nome:", 0, 31, 14, "TOMADOR", 14, 110, ""},      {"CNPJ/CPF:", 126, 31, 18, "CPF_CNPJ_TOMADOR", 144, 46, ""},
      {"Endereço:", 0, 35, 18, "TOMADOR_ENDERECO", 18, 106, ""},
      {"Município:", 126, 35, 18, "TOMADOR_MUNICIPIO", 144, 46, ""},
      {"Inscr. Municipal:", 0, 39, 28, "TOMADOR_IM", 28, 60, ""},
  });
  RotuloRelatorio(cabecalho, "Retenções", 0, 45, 40, 8, true);
  // Five equal columns, 32 apart and 30 wide, which leaves a gap of 2. The last one runs from 128
  // to 158. Captions stand at 49, with the amounts below them at 53.
  const struct {
    const char *titulo, *campo;
    double x;
  } retencoes[] = {{"INSS", "INSS", 0}, {"IRRF", "IRRF", 32}, {"PIS", "PIS", 64}, {"COFINS", "COFINS", 96},
                   {"CSLL", "CSLL", 128}};
  for (const auto &c : retencoes) {
    RotuloRelatorio(cabecalho, c.titulo, c.x, 49, 30, 7);
    CampoRelatorio(cabecalho, notas, c.campo, c.x, 53, 30, "#,0.00", reportalign::Right);
  }
  // The ISS rate and the approximate taxes carry no display format because the SQL already
  // delivers them as text, with the "%" or the source appended. The numeric amounts get "#,0.00".
  CamposRotulados(cabecalho, notas, {
      {"Alíquota ISS:", 0, 59, 24, "ALIQUOTA_ISS", 24, 20, ""},
      {"Valor ISS:", 50, 59, 18, "VALOR_ISS", 68, 26, "#,0.00"},
      {"Valor Total:", 100, 59, 22, "VALOR_TOTAL", 122, 30, "#,0.00"},
      {"Valor Aprox. Tributos:", 0, 64, 36, "VALOR_APROX_TRIBUTOS", 36, 100, ""},
      {"Valor por extenso:", 0, 69, 30, "VALOR_EXTENSO", 30, 160, ""},
      {"Observações:", 0, 74, 22, "OBSERVACOES", 22, 168, ""},
  });
  RotuloRelatorio(cabecalho, "Faturas", 0, 80, 40, 8, true);
  // The subreport has its own pipeline and prints one detail row, 5 high, per instalment. It
  // starts at 85, below the "Faturas" caption at 80, as the last element of the header.
  auto *duplicatas = new TppSubReport(cabecalho);
  duplicatas->SetBounds(0, 85, 190, 5);
  duplicatas->SetDataPipeline(faturas);
  duplicatas->DetailBand()->SetHeight(5);
  CampoRelatorio(duplicatas->DetailBand(), faturas, "NDUP", 0, 0, 20);
  CampoRelatorio(duplicatas->DetailBand(), faturas, "DATA_VENCIMENTO", 25, 0, 25, "dd/mm/yyyy");
  CampoRelatorio(duplicatas->DetailBand(), faturas, "VDUP", 55, 0, 30, "#,0.00", reportalign::Right);

  // The service rows get their event as a callback, so the item query can be reopened for the note
  // at hand before its services print.
  ServicosNFSeRelatorio(r, itens, [f] { f->ppDetailBand19BeforePrint(); });
}

}  // namespace

// ---- The report and its events ------------------------------------------------------------

void TF_eDoc::RelatorioNFSeBeforePrint() { LogoDocumento(ppImage5); }

// Reopens the instalments for the note on which the main query stands. Without it the subreport
// would go on showing the rows of the note before.
void TF_eDoc::ppGroupHeaderBand9BeforePrint() { ReabreDaNota(Q_DanfeConferenciaFaturaNFSe, Q_DanfeConferenciaNFSe); }

// The counterpart for the services, called through the callback that was passed to
// ServicosNFSeRelatorio.
void TF_eDoc::ppDetailBand19BeforePrint() { ReabreDaNota(Q_DanfeConferenciaItemNFSe, Q_DanfeConferenciaNFSe); }

// The caller fills key list 5 first and passes the two captions. False means that the list led to
// no note, so there is nothing to print or show.
bool TF_eDoc::abrirConferenciaNFSe(const QString &para, const QString &conferencia) {
  if (!RelatorioNFSe) MontaRelatorioNFSe(this);
  // Closed and opened again so that the query reads key list 5 as it is now; an open query would
  // keep the notes of the last run.
  Q_DanfeConferenciaNFSe->Close();
  Q_DanfeConferenciaNFSe->Open();
  if (Q_DanfeConferenciaNFSe->IsEmpty()) return false;
  ppLabelDocumentoNFSe->SetCaption("Documento");
  ppLabelParaNFSe->SetCaption(para);
  ppLabelConferenciaNFSe->SetCaption(conferencia);
  // The image object is reused from one run to the next, so its tag is put back to 0 at each
  // opening, before the report's BeforePrint event handles the logo.
  ppImage5->SetTag(0);
  return true;
}

// ---- Files from the manager ----------------------------------------------------------------

QString TF_eDoc::baixarPdfNFSe(TDataSet *nota) {
  // The number names the file: only digits reach the path.
  const QString numero = nota->FieldByName("numero_documento")->AsString().trimmed();
  // An empty number is refused too, since the pattern asks for at least one digit. The exception
  // is caught per note in the print and preview loops, so the other notes go on.
  if (!QRegularExpression("^[0-9]+$").match(numero).hasMatch()) throw Exception("Número de NFSe inválido: " + numero);
  // With url=1 the reply is used as the address of the PDF, which is downloaded in a second step.
  // The number needs no encoding here, as it has just been shown to be digits alone.
  const QString endereco = Manager.Get(
      "/ManagerAPIWeb/nfse/imprime?NomeCidade=" + Codificado(cidadeNFSe()) + "&NumRPS=" + numero + "&SerieRPS=" +
      Codificado(nota->FieldByName("serie")->AsString().trimmed()) + "&ChaveNota=" +
      Codificado(nota->FieldByName("chave_acesso")->AsString().trimmed()) + "&url=1");
  validaException(endereco);
  // Note 57 is saved as "57.pdf" in the temporary folder. The path returned goes into the list
  // that is merged later.
  return BaixaArquivoManagerEdoc(Manager, endereco, RetornaDiretorioTemporario() + numero + ".pdf", "pdf");
}

// ---- Print ------------------------------------------------------------------------------------

void TF_eDoc::imprimeNFSe() {
  // List 5 still holds the notes of the last print or preview. It is emptied first, so that the
  // conference report shows notes of this run alone.
  LimpaClausulaIn(5);
  habilitarBotoes(false);
  // Created right after the buttons are disabled, so they return on each way out: the early
  // return, an abort or the normal end.
  TBotoesDeVolta fim{this};
  TQuery *selecao = selecionarNFSe();
  if (selecao->IsEmpty()) {
    MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK}, 0);
    return;
  }
  selecao->First();
  // The company of the first selected note decides the two parameters for the whole selection.
  const double empresa = selecao->FieldByName("codigo_empresa")->AsFloat();
  const auto parametro = [empresa](const QString &coluna) {
    // NVL turns an unset parameter into 0, so a missing setting reads as "off".
    return RetornaCampo("KOVRA_NFE.PARAMETROS", "NVL(" + coluna + ", 0)", "CODIGO_EMPRESA", "", empresa).toInt();
  };
  // Any value but 0 switches to PDF printing, while the cancelled stripe asks for exactly 1.
  const bool pdf = parametro("IMPRIME_DOCUMENTO_PDF") != 0, tarja = parametro("NFE_TARJA_CANCELADA") == 1;
  QStringList pdfs, naoImpressos, falhas;
  int impressos = 0;
  for (; !selecao->Eof(); selecao->Next()) {
    const QString numero = selecao->FieldByName("numero_documento")->AsString();
    if (!ParaManager(selecao)) {
      // A note not meant for the manager goes to the conference report in PDF mode, or when it is
      // cancelled and the stripe is on. Status "C" with PDF off and stripe 1 goes to list 5 and
      // counts as printed; with stripe 0 its number is reported as not printed.
      if (pdf || (selecao->FieldByName("situacao")->AsString() == "C" && tarja)) {
        InsereClausulaIn(5, selecao->FieldByName("id_nota_fiscal")->AsFloat());
        if (!pdf) ++impressos;
      } else {
        naoImpressos << numero;
      }
      continue;
    }
    try {
      // In PDF mode the files are collected and printed together after the loop. Otherwise the
      // manager is asked to print each note straight away on the chosen printer, with Url=0.
      if (pdf) {
        pdfs << baixarPdfNFSe(selecao);
      } else {
        validaException(Manager.Get(
            "/ManagerAPIWeb/nfse/imprime?NomeCidade=" + Codificado(cidadeNFSe()) + "&NumRPS=" + Codificado(numero) +
            "&SerieRPS=" + Codificado(selecao->FieldByName("serie")->AsString()) + "&ChaveNota=" +
            Codificado(selecao->FieldByName("chave_acesso")->AsString().trimmed()) + "&Impressora=" +
            impressoraManager() + "&ModoImpressao=Impressora" + "&quantidade=1" + "&Url=0"));
        ++impressos;
      }
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      // The failure is noted and logged, and the loop goes on, so one refused note does not hold
      // back the others.
      falhas << numero;
      exibirLog("NFS-e " + numero + " não impressa: " + Mensagem(E), clRed);
    }
  }
  if (!pdfs.isEmpty()) {
    try {
      // The PDFs are merged into one file and printed as one job. They are counted after that has
      // worked, so three files add 3 to the total or nothing at all.
      if (!ImprimeArquivo(MesclaPDFs(pdfs, "Danfe" + Carimbo() + ".pdf"))) throw Exception("O arquivo das NFS-e não foi gerado.");
      impressos += pdfs.size();
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      exibirLog(Mensagem(E), clRed);
      // The merged job has no single number. The empty entry still makes the list non-empty, which
      // is what brings up the "not concluded" message at the end.
      falhas << QString();
    }
  }
  // Comes after the loop, because list 5 has to be complete by then. With no note in it the method
  // returns false and the report is skipped.
  if (abrirConferenciaNFSe(" ", "Cancelado")) {
    try {
      RelatorioNFSe->PrintToPrinter({});
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      exibirLog("Relatório de conferência não impresso: " + Mensagem(E), clRed);
    }
  }
  const QString lista = "Os Documentos " + naoImpressos.join(", ") +
                        " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
  // One message at most is shown, the most serious first: failures, then notes left out, then
  // success. With two notes printed and one left out, the user gets the list and the sentence that
  // the others were printed.
  if (!falhas.isEmpty())
    MessageDlg("A impressão não foi concluída! Verifique as mensagens em vermelho no campo Progresso!", mtWarning, {mbOK}, 0);
  else if (!naoImpressos.isEmpty())
    MessageDlg(impressos == 0 ? lista : lista + "\r" + "OS outros Documentos Selecionados foram impressos!", mtWarning,
               {mbOK}, 0);
  else if (impressos > 0)
    MessageDlg("Documentos impressos na impressora padrão!", mtInformation, {mbOK}, 0);
}

// ---- Preview -----------------------------------------------------------------------------------

void TF_eDoc::previewNFSe() {
  LimpaClausulaIn(5);
  habilitarBotoes(false);
  // Declared outside the block because the last selected row is read again after it.
  TQuery *selecao = nullptr;
  {
    // The guard ends with this block, so the buttons are already back on when the conference part
    // begins; they are disabled again before the preview window opens.
    TBotoesDeVolta fim{this};
    selecao = selecionarNFSe();
    if (selecao->IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK}, 0);
      return;
    }
    exibirLog("Buscando documentos eletrônicos...", clBlack);
    QStringList pdfs;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      if (!ParaManager(selecao)) {
        // Notes not meant for the manager are gathered in list 5 and shown in the conference
        // report further down.
        InsereClausulaIn(5, selecao->FieldByName("id_nota_fiscal")->AsFloat());
        continue;
      }
      try {
        pdfs << baixarPdfNFSe(selecao);
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &E) {
        // The other documents and the conference report still follow.
        exibirLog("NFS-e " + selecao->FieldByName("numero_documento")->AsString() + ": " + Mensagem(E), clRed);
      }
    }
    if (!pdfs.isEmpty()) {
      exibirLog("Donwload realizado com sucesso, abrindo arquivo ...", clBlack);
      // The downloaded notes open as one merged file. If no download worked, this step is skipped
      // and the conference report can still follow.
      AbreArquivo(MesclaPDFs(pdfs, "Danfe" + Carimbo() + ".pdf"));
    }
  }
  // The last selected note decides the captions and the cancelled check for the whole report. With
  // several notes selected, the status of the earlier ones has no say here.
  selecao->Last();
  const bool cancelada = selecao->FieldByName("situacao")->AsString() == "C";
  if (!abrirConferenciaNFSe(cancelada ? " " : "para", cancelada ? "Cancelado" : "Conferência")) return;
  // For a cancelled note the stripe parameter is read from that note's company. At 0, which is
  // also the result of an unset value, the warning appears and the preview is not opened.
  if (cancelada && RetornaCampo("KOVRA_NFE.PARAMETROS", "NVL(NFE_TARJA_CANCELADA, 0)", "CODIGO_EMPRESA", "",
                                selecao->FieldByName("codigo_empresa")->AsFloat())
                           .toInt() == 0) {
    MessageDlg("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!", mtWarning, {mbOK}, 0);
    return;
  }
  habilitarBotoes(false);
  // Declared before the preview form, so it is destroyed after it: locals go in reverse order, and
  // the buttons return once the preview is gone.
  TBotoesDeVolta fim{this};
  TF_Preview preview(this);
  preview.Execute(RelatorioNFSe);
}
