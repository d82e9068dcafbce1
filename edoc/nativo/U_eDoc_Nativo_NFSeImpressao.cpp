// The NFS-e tab's printing, preview, XML export and batch e-mail: the documents come
// from the document-manager server, and what cannot be rendered yet goes to the NFS-e
// conference report.
#include "Dialogs.h"
#include "Forms.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_eDoc_Nativo.h"
#include "Workstation.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QUrl>

namespace {

const QString NenhumSelecionado = "Nenhum Documento Selecionado para ser Impresso!";

QString Codificado(const QString &valor) { return QString::fromUtf8(QUrl::toPercentEncoding(valor)); }

QString Carimbo() { return DateTimeToQDateTime(Now()).toString("ddMMyyyyhhmmss"); }

bool Imprimivel(TDataSet *nota) {
  return nota->FieldByName("situacao")->AsString() == "A" || nota->FieldByName("forma_emissao")->AsInteger() != 1;
}

// A service note of the selection (the tab may also list NF-e).
bool EhNFSe(TDataSet *nota) {
  const QString modelo = nota->FieldByName("modelo")->AsString().trimmed();
  return nota->FieldByName("especie")->AsString().trimmed().toUpper() == "NFSE" || (modelo != "55" && modelo != "65");
}

const char *const SQLDanfeConferenciaNFSe =
    "SELECT NF.ID_NOTA_FISCAL, NF.NUMERO, NF.SERIE, NF.MODELO, NF.DATA_EMISSAO, NF.DESTINATARIO, NF.VALOR_TOTAL,"
    " SUBSTR(KOVRA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA, E.RAZAO_SOCIAL EMITENTE, E.CNPJ"
    " FROM KOVRA_NFE.NOTA_FISCAL NF, KOVRA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"
    " AND NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 5)"
    " ORDER BY NF.NUMERO";

// A service note's items are its services.
const char *const SQLDanfeConferenciaItemNFSe =
    "SELECT ROW_NUMBER() OVER (ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO) CONTADOR, I.DESCRICAO, I.QUANTIDADE,"
    " I.VALOR_UNITARIO, I.VALOR_TOTAL, I.ISS"
    " FROM KOVRA_MAT.ITEM_NOTA_SERVICO I, KOVRA_MAT.NOTA_SAIDA NS"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"
    " ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO";

const char *const SQLDanfeConferenciaFaturaNFSe =
    "SELECT T.NUMERO_TITULO || '/' || T.PARCELA NDUP, T.VALOR VDUP, T.DATA_VENCIMENTO"
    " FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R, KOVRA_MAT.NOTA_SAIDA NS"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
    " AND R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"
    " ORDER BY T.DATA_VENCIMENTO, T.PARCELA";


// The report as designed: title with the captions and the logo, a group per note with its
// header and titles, and a detail with the note's services.
void MontaRelatorioNFSe(TF_eDoc_Nativo *f) {
  auto *r = f->RelatorioNFSe = new TppReport(f);
  r->SetName("RelatorioNFSe");
  f->Q_DanfeConferenciaNFSe = NovaQueryEdoc(f, "Q_DanfeConferenciaNFSe", SQLDanfeConferenciaNFSe);
  f->Q_DanfeConferenciaItemNFSe = NovaQueryEdoc(f, "Q_DanfeConferenciaItemNFSe", SQLDanfeConferenciaItemNFSe);
  f->Q_DanfeConferenciaFaturaNFSe = NovaQueryEdoc(f, "Q_DanfeConferenciaFaturaNFSe", SQLDanfeConferenciaFaturaNFSe);
  TppDBPipeline *notas = PipelineRelatorio(f, f->Q_DanfeConferenciaNFSe), *itens = PipelineRelatorio(f, f->Q_DanfeConferenciaItemNFSe),
                *faturas = PipelineRelatorio(f, f->Q_DanfeConferenciaFaturaNFSe);
  r->SetDataPipeline(notas);
  r->BeforePrint = [f](TCustomReport *) { f->RelatorioNFSeBeforePrint(); };

  const TConferencia conferencia = MontaConferencia(r, "NFS-e - SEM VALOR FISCAL", 125, 70);
  f->ppImage5 = conferencia.logo;
  f->ppLabelDocumentoNFSe = conferencia.documento;
  f->ppLabelParaNFSe = conferencia.para;
  f->ppLabelConferenciaNFSe = conferencia.conferencia;
  TppGroupHeaderBand *cabecalho = conferencia.cabecalhoNota;
  cabecalho->BeforePrint = [f](TReportBand *, bool &) { f->ppGroupHeaderBand9BeforePrint(); };
  CamposRotulados(cabecalho, notas, {
      {"Prestador:", 0, 0, 20, "EMITENTE", 20, 110, ""},  {"", 0, 0, 0, "CNPJ", 135, 55, ""},
      {"RPS:", 0, 6, 12, "NUMERO", 12, 25, ""},           {"Série:", 40, 6, 12, "SERIE", 52, 12, ""},
      {"Emissão:", 68, 6, 16, "DATA_EMISSAO", 84, 22, "dd/mm/yyyy"},
      {"Situação:", 110, 6, 18, "SITUACAO_NOTA", 128, 62, ""},
      {"Tomador:", 0, 12, 24, "DESTINATARIO", 24, 110, ""},
  });
  RotuloRelatorio(cabecalho, "Valor Total:", 0, 18, 24);
  CampoRelatorio(cabecalho, notas, "VALOR_TOTAL", 24, 18, 30, "#,0.00", reportalign::Right);
  RotuloRelatorio(cabecalho, "Faturas", 0, 25, 40, 8, true);
  auto *duplicatas = new TppSubReport(cabecalho);
  duplicatas->SetBounds(0, 30, 190, 5);
  duplicatas->SetDataPipeline(faturas);
  duplicatas->DetailBand()->SetHeight(5);
  CampoRelatorio(duplicatas->DetailBand(), faturas, "NDUP", 0, 0, 40);
  CampoRelatorio(duplicatas->DetailBand(), faturas, "DATA_VENCIMENTO", 45, 0, 25, "dd/mm/yyyy");
  CampoRelatorio(duplicatas->DetailBand(), faturas, "VDUP", 75, 0, 30, "#,0.00", reportalign::Right);

  ServicosNFSeRelatorio(r, itens, [f] { f->ppDetailBand19BeforePrint(); });
}

}  // namespace

// ---- The NFS-e conference report's events ------------------------------------------

void TF_eDoc_Nativo::RelatorioNFSeBeforePrint() { logoRelatorioBeforePrint(ppImage5); }

void TF_eDoc_Nativo::ppGroupHeaderBand9BeforePrint() {
  ReabreDaNota(Q_DanfeConferenciaFaturaNFSe, Q_DanfeConferenciaNFSe);
  ReabreDaNota(Q_DanfeConferenciaItemNFSe, Q_DanfeConferenciaNFSe);
}

void TF_eDoc_Nativo::ppDetailBand19BeforePrint() {
  ReabreDaNota(Q_DanfeConferenciaFaturaNFSe, Q_DanfeConferenciaNFSe);
  ReabreDaNota(Q_DanfeConferenciaItemNFSe, Q_DanfeConferenciaNFSe);
}

// ---- Files from the document-manager server -----------------------------------------

QString TF_eDoc_Nativo::baixarArquivoManagerEdoc(const QString &endereco, const QString &arquivo, const QString &tipo) {
  return BaixaArquivoManagerEdoc(ManagerNFCe, endereco, arquivo, tipo);
}

QString TF_eDoc_Nativo::imprimirNFSeManager(TDataSet *nota, bool pdf) {
  const QString numero = nota->FieldByName("numero_documento")->AsString().trimmed();
  QString caminho = "/ManagerAPIWeb/nfse/imprime?NomeCidade=" + Codificado(cidadeNFSe()) + "&NumRPS=" +
                    Codificado(numero) + "&SerieRPS=" + Codificado(nota->FieldByName("serie")->AsString().trimmed()) +
                    "&ChaveNota=" + Codificado(nota->FieldByName("chave_acesso")->AsString().trimmed());
  if (!pdf) {
    caminho += "&Impressora=" + Codificado(FNomeImpressora) + "&ModoImpressao=Impressora&quantidade=1&Url=0";
    validaException(ManagerNFCe.Get(caminho));
    return {};
  }
  const QString endereco = ManagerNFCe.Get(caminho + "&url=1");
  validaException(endereco);
  return baixarArquivoManagerEdoc(endereco, GetNomeDiretorioTemp() + numero + ".pdf", "pdf");
}

// ---- XML export ----------------------------------------------------------------------

void TF_eDoc_Nativo::exportarXMLNFSe(double idNota, const QString &pasta) {
  // The note's own number and date, and the company's city: the range and the city are the note's.
  TQuery nota;
  nota.SetDatabaseName("Data_Base");
  nota.SQL()->SetText("select numero, to_char(data_emissao, 'dd/mm/yyyy') data_emissao from kovra_nfe.nota_fiscal"
                      " where id_nota_fiscal = :id_nota");
  nota.ParamByName("id_nota")->SetAsFloat(idNota);
  nota.Open();
  if (nota.IsEmpty()) throw Exception("NFSe " + QString::number(idNota, 'f', 0) + " não encontrada!");
  const QString numero = nota.FieldByName("numero")->AsString().trimmed(),
                data = nota.FieldByName("data_emissao")->AsString();
  const QStringList campos{"DtInicial=" + data,       "DtFinal=" + data,
                           "NInicial=" + numero,      "NFinal=" + numero,
                           "Tipo=EMISSAO",            "NomeCidade=" + cidadeNFSe(),
                           "URL=1",                   "CNPJ=" + Q_Parametros->FieldByName("cnpj")->AsString()};
  const QString endereco = ManagerNFCe.PostTexto("/ManagerAPIWeb/nfse/exportaxml", campos);
  validaException(endereco);
  // The XML is kept as the server gave it.
  baixarArquivoManagerEdoc(endereco, FileInFolder(pasta, numero + ".xml"), "xml");
}

// ---- Preview ---------------------------------------------------------------------------

void TF_eDoc_Nativo::previewNFSe() {
  LimpaClausulaIn(5);
  habilitarBotoes(false);
  TQuery *selecao = selecionarNFSe();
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
      const QString numero = selecao->FieldByName("numero_documento")->AsString();
      if (EhNFSe(selecao)) {
        exibirLog("Realizando download da NFS-e " + numero + " ...", clBlack);
        sDanfes << imprimirNFSeManager(selecao, true);
      } else {
        exibirLog("Realizando download da NF-e " + numero + " ...", clBlack);
        const QString chave = selecao->FieldByName("chave_acesso")->AsString().trimmed();
        const QString endereco =
            ManagerNFCe.Get("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + Codificado(chave) + "&url=1&ModoImpressao=PDF");
        validaException(endereco);
        sDanfes << baixarArquivoManagerEdoc(endereco, GetNomeDiretorioTemp() + chave + ".pdf", "pdf");
      }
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
    // The conference report still follows; the clerk learns why a document is missing.
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
  habilitarBotoes(true);
  sDanfes.clear();
  selecao->Last();
  const bool cancelada = selecao->FieldByName("situacao")->AsString() == "C";
  if (!RelatorioNFSe) MontaRelatorioNFSe(this);
  Q_DanfeConferenciaNFSe->Close();
  Q_DanfeConferenciaNFSe->Open();
  if (Q_DanfeConferenciaNFSe->IsEmpty()) return;
  const int tarja = RetornaCampo("KOVRA_NFE.PARAMETROS", "NVL(NFE_TARJA_CANCELADA, 0)", "CODIGO_EMPRESA", "",
                                 selecao->FieldByName("codigo_empresa")->AsFloat())
                        .toInt();
  if (cancelada && tarja == 0) {
    MessageDlg("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!", mtWarning, {mbOK}, 0);
    return;
  }
  ppLabelDocumentoNFSe->SetCaption("Documento");
  ppLabelParaNFSe->SetCaption(cancelada ? " " : "para");
  ppLabelConferenciaNFSe->SetCaption(cancelada ? "Cancelado" : "Conferência");
  ppImage5->SetTag(0);
  habilitarBotoes(false);
  TF_Preview preview(this);
  try {
    preview.Execute(RelatorioNFSe);
  } catch (...) {
    habilitarBotoes(true);
    throw;
  }
  habilitarBotoes(true);
}

// ---- Batch e-mail ----------------------------------------------------------------------

void TF_eDoc_Nativo::gerenciaEnvioemailsNFSe(TQuery *query) {
  TBotoesDesligados botoes(this);
  for (query->First(); !query->Eof(); query->Next())
    enviarEmailNFSe(query->FieldByName("id_nota_fiscal")->AsFloat(), query->FieldByName("nome_dest")->AsString(),
                    query->FieldByName("numero_documento")->AsString(), query->FieldByName("id_entidade_dest")->AsFloat());
}
