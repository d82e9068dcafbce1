// The CT-e side of the component manager's printing: the DACTE of the selected CT-e (printed,
// or previewed as one PDF), the DACTE conference reports of the CT-e that cannot have one yet,
// the freight letters with their emission register and second copies, their incoming
// invoices, and the tick columns and selection buttons of the CT-e grids.
#include "Dialogs.h"
#include "Forms.h"
#include "ReportComponents.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "U_AverbacaoSeguro.h"
#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_eDoc_CartaFrete.h"
#include "U_eDoc_Nativo.h"
#include "cxEdit.h"
#include "spdNFe.h"
#include "Workstation.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// Shown by the DACTE printing and by the freight letters when no CT-e is ticked.
const QString NenhumSelecionado = "Nenhum Documento Selecionado para ser Impresso!";

// One row per CT-e of the conference report. The parameter manual chooses the key list: 1 reads
// list 25, any other value list 5. List 5 also serves the second copies of the freight letters, so
// it has to be refilled before each use. The column aliases are the field names that
// montaDacteConferencia binds, so the two must change together.
const char *const SQLDacteConferencia =
    "select c.id_cte, c.especie, c.serie, c.numero_documento, c.data_emissao, c.cfop, c.natureza_operacao,"
    " substr(kovra_fis.pkg_cte.descricao_situacao(c.situacao), 1, 100) situacao_cte,"
    " kovra_fis.pkg_cte.descricao_forma_emissao(c.forma_emissao) modo, c.emitente_razao_social, c.emitente_cnpj,"
    " c.remetente_razao_social, c.destinatario_razao_social, c.tomador_nome,"
    " c.municipio_inicio || ' - ' || c.uf_inicio inicio_prestacao, c.municipio_fim || ' - ' || c.uf_fim fim_prestacao,"
    " c.produto_predominante, c.valor_total_carga, c.icms_cst, c.icms_base icms_base_calculo, c.icms_aliquota,"
    " c.icms_reducao_base icms_aliquota_reducao, c.icms_valor, c.valor_prestacao_servico_total valor_prest_servico_total,"
    " c.valor_receber valor_prestacao_serv_receber, c.observacoes_gerais, c.chave_acesso"
    " from kovra_fis.v_cte c"
    " where c.id_cte in (select numero from kovra.clausula_in where chave = decode(:manual, 1, 25, 5))"
    " order by c.numero_documento";

// The invoice number is cut out of the access key, nine digits from position 26: a key with
// 000001234 there prints "NF 000001234". Without a key the description is null, the type is NF
// instead of NFe, and the series/number text in desc_nf identifies the document.
const char *const SQLDocDacte =
    "select case when d.chave_acesso is not null then 'CHAVE: ' || d.chave_acesso || ' NF ' || substr(d.chave_acesso, 26, 9)"
    " end desc_doc_nfe, case when d.chave_acesso is not null then 'NFe' else 'NF' end tp_doc,"
    " d.serie || '/' || d.numero desc_nf, d.chave_acesso nfe_chave_acesso, d.valor_total, d.id_cte_documento"
    " from kovra_fis.cte_documento d where d.id_cte = :id_cte order by d.id_cte_documento";

// The left join keeps a component whose material is not found; its value still prints, with an
// empty description.
const char *const SQLServicoDacte =
    "select m.descricao, cp.valor, cp.id_cte_componente from kovra_fis.cte_componente cp"
    " left join kovra_mat.material m on m.codigo_material = cp.codigo_material where cp.id_cte = :id_cte"
    " order by cp.id_cte_componente";

const char *const SQLDacteTransportador =
    "select v.placa, v.tipo_rodado, v.id_cte_veiculo from kovra_fis.cte_veiculo v where v.id_cte = :id_cte"
    " order by v.id_cte_veiculo";

// One row per freight letter of the selected CT-e (key list 1) in key list chave, unless the
// subcontractor is the company's own fleet.
QString SQLCartaFrete(int chave) {
  // The letter number is the series followed by the CT-e number padded to 9 digits, all padded to
  // 13: series 1 and number 1234 give 0001000001234. The balance treats missing amounts as zero,
  // so a freight of 3000 with an advance of 1000 leaves 2000, and without an advance 3000. A CT-e
  // must be in list 1 and in the given list to appear.
  return QString(
             "select cf.id_cte_carta_frete sequencial_carta_frete, c.id_cte, c.id_emitente emitente_id_entidade,"
             " lpad(to_char(c.serie) || lpad(to_char(c.numero_documento), 9, '0'), 13, '0') numero_carta_frete,"
             " c.registro_ciot, e.razao_social emitente_razao_social, e.cnpj emitente_cnpj,"
             " e.inscricao_estadual emitente_inscricao_estadual,"
             " e.logradouro || ', ' || e.numero_endereco || ' - ' || e.bairro || ' - ' || e.cidade || '/' || e.uf"
             " emitente_logradouro_completo, e.cep emitente_cep_completo, sub.razao_social subcontratado_nome,"
             " sub.cpf_cnpj subcontratado_cpf_cnpj, cf.nome_motorista, cf.cpf_motorista, cf.cnh_motorista, cf.placa,"
             " cf.valor_frete, cf.valor_adiantamento, cf.valor_pedagio, nvl(cf.valor_frete, 0) - nvl(cf.valor_adiantamento, 0)"
             " valor_saldo, c.municipio_inicio || ' - ' || c.uf_inicio origem, c.municipio_fim || ' - ' || c.uf_fim destino,"
             " c.produto_predominante, c.valor_total_carga, cf.data_emissao"
             " from kovra_fis.cte c join kovra_fis.cte_carta_frete cf on cf.id_cte_carta_frete = c.sequencial_carta_frete"
             " join kovra_fis.empresa e on e.codigo_empresa = c.codigo_empresa"
             " left join kovra_ven.entidade sub on sub.id_entidade = cf.id_entidade_subcontratado"
             " where c.id_cte in (select numero from kovra.clausula_in where chave = 1)"
             " and c.id_cte in (select numero from kovra.clausula_in where chave = %1)"
             " and nvl(cf.subcontratado_frota_propria, 0) = 0 order by c.numero_documento")
      .arg(chave);
}

}  // namespace

// ---- DACTE conference reports -------------------------------------------------------------

void TF_eDoc_Nativo::ppHeaderBand1BeforePrint(TppImage *logo, TppLabel *pagina) {
  // The logo is loaded first, then the captions and the page label are filled in for the CT-e
  // about to print. The page counter is a member, which previewCTe sets to zero before the
  // reports.
  logoRelatorioBeforePrint(logo);
  CabecalhoDacte(ConsultasDacte(), paginaDacte, pagina);
}

void TF_eDoc_Nativo::ppDetailBand4BeforePrint() { TransportadorDacte(ConsultasDacte()); }

void TF_eDoc_Nativo::ppDetailBand6BeforePrint(TReportItem *descricao, TReportItem *cpf, TReportItem *chave) {
  ChaveDacte(ConsultasDacte(), descricao, cpf, chave);
}

// Builds the conference report for one of two variants, which differ in component names and title
// but share layout and queries. previewCTe keeps the result, so this runs once per variant.
TppReport *TF_eDoc_Nativo::montaDacteConferencia(bool manual) {
  // Comes first, because the pipelines below are made from the query members this call sets up.
  CriaConsultasDacte(this, ConsultasDacte(), SQLDacteConferencia, SQLDocDacte, SQLServicoDacte, SQLDacteTransportador);
  auto *r = new TppReport(this);
  r->SetName(manual ? "ppRCT" : "DacteConferencia");
  TppDBPipeline *ctes = PipelineRelatorio(this, Q_DacteConferencia), *docs = PipelineRelatorio(this, Q_DocDacte),
                *servicos = PipelineRelatorio(this, Q_ServicoDacte), *veiculos = PipelineRelatorio(this, Q_DacteTransportador);
  r->SetDataPipeline(ctes);

  // One CT-e per page: its header is the group's, with the logo, the captions and the page.
  TppGroupHeaderBand *cabecalho = GrupoDacte(r, manual, 78).cabecalho;
  auto *logo = new TppImage(cabecalho);
  logo->SetName(manual ? "ppImage4" : "ppImage2");
  logo->SetBounds(0, 0, 30, 20);
  RotuloRelatorio(cabecalho, manual ? "CT - Conhecimento de Transporte Manual" : "DACTE - Documento Auxiliar do CT-e", 35, 1, 120, 12, true);
  RotuloRelatorio(cabecalho, "Documento para Conferência - SEM VALOR FISCAL", 35, 9, 120, 10, true);
  // Created without a caption; the header's BeforePrint fills it in.
  auto *pagina = RotuloRelatorio(cabecalho, "", 165, 1, 25);
  pagina->SetName("ppLabelPagina");
  // The pointers are captured by value, so the handler stays valid after this method returns.
  // Capturing the local variables by reference would leave it dangling.
  cabecalho->BeforePrint = [this, logo, pagina](TReportBand *, bool &) { ppHeaderBand1BeforePrint(logo, pagina); };
  // Each entry gives the caption with its left, top and width, then the field with its left, width
  // and number or date format. The field starts where its caption ends: "CNPJ:" at 132 with width
  // 12 puts the field at 144, and its width of 46 reaches the right edge at 190. Rows are 6 apart,
  // from 22 to 76.
  CamposRotulados(cabecalho, ctes, {
      {"Emitente:", 0, 22, 18, "EMITENTE_RAZAO_SOCIAL", 18, 110, ""},  {"CNPJ:", 132, 22, 12, "EMITENTE_CNPJ", 144, 46, ""},
      {"Série:", 0, 28, 12, "SERIE", 12, 12, ""},                        {"Número:", 26, 28, 15, "NUMERO_DOCUMENTO", 41, 22, ""},
      {"Emissão:", 66, 28, 16, "DATA_EMISSAO", 82, 22, "dd/mm/yyyy"},   {"CFOP:", 108, 28, 12, "CFOP", 120, 12, ""},
      {"Situação:", 134, 28, 18, "SITUACAO_CTE", 152, 38, ""},
      {"Modo:", 0, 34, 12, "MODO", 12, 30, ""},                         {"Natureza:", 46, 34, 18, "NATUREZA_OPERACAO", 64, 126, ""},
      {"Remetente:", 0, 40, 22, "REMETENTE_RAZAO_SOCIAL", 22, 168, ""},
      {"Destinatário:", 0, 46, 22, "DESTINATARIO_RAZAO_SOCIAL", 22, 168, ""},
      {"Tomador:", 0, 52, 22, "TOMADOR_NOME", 22, 168, ""},
      {"Início:", 0, 58, 14, "INICIO_PRESTACAO", 14, 70, ""},            {"Fim:", 96, 58, 10, "FIM_PRESTACAO", 106, 84, ""},
      {"Produto:", 0, 64, 16, "PRODUTO_PREDOMINANTE", 16, 80, ""},
      {"Valor Carga:", 100, 64, 22, "VALOR_TOTAL_CARGA", 122, 30, "#,0.00"},
      {"CST:", 0, 70, 10, "ICMS_CST", 10, 10, ""},                      {"Base ICMS:", 22, 70, 18, "ICMS_BASE_CALCULO", 40, 24, "#,0.00"},
      {"Alíq.:", 66, 70, 11, "ICMS_ALIQUOTA", 77, 14, "#,0.00"},        {"Red.:", 93, 70, 10, "ICMS_ALIQUOTA_REDUCAO", 103, 14, "#,0.00"},
      {"ICMS:", 119, 70, 10, "ICMS_VALOR", 129, 20, "#,0.00"},
      {"Prestação:", 0, 76, 18, "VALOR_PREST_SERVICO_TOTAL", 18, 26, "#,0.00"},
      {"A Receber:", 48, 76, 18, "VALOR_PRESTACAO_SERV_RECEBER", 66, 26, "#,0.00"},
  });

  auto *detalhe = new TppDetailBand(r);
  detalhe->SetName(manual ? "ppDetailBand15" : "ppDetailBand4");
  detalhe->SetHeight(10);
  // Runs before each CT-e's detail prints, to prepare the transport data.
  detalhe->BeforePrint = [this](TReportBand *, bool &) { ppDetailBand4BeforePrint(); };
  RotuloRelatorio(detalhe, "Documentos", 0, 0, 60, 8, true);
  auto *documentos = new TppSubReport(detalhe);
  documentos->SetBounds(0, 5, 190, 5);
  documentos->SetDataPipeline(docs);
  documentos->DetailBand()->SetName(manual ? "ppDetailBand16" : "ppDetailBand6");
  documentos->DetailBand()->SetHeight(5);
  auto *tipo = CampoRelatorio(documentos->DetailBand(), docs, "TP_DOC", 0, 0, 12);
  auto *descricao = CampoRelatorio(documentos->DetailBand(), docs, "DESC_NF", 14, 0, 60);
  descricao->SetName("ppDBDocumentoDescricao");
  // Despite its name, this item shows the document's total value.
  auto *cpf = CampoRelatorio(documentos->DetailBand(), docs, "VALOR_TOTAL", 80, 0, 30, "#,0.00", reportalign::Right);
  cpf->SetName("ppDBcpfEmitente");
  // Starts at the same left and top as the description item, so the two would print over each
  // other. Both are handed to ChaveDacte before each row, together with the value item.
  auto *chave = CampoRelatorio(documentos->DetailBand(), docs, "DESC_DOC_NFE", 14, 0, 176);
  chave->SetName("ppDBChave");
  (void)tipo;
  documentos->DetailBand()->BeforePrint = [this, descricao, cpf, chave](TReportBand *, bool &) {
    ppDetailBand6BeforePrint(descricao, cpf, chave);
  };

  // The freight components and the vehicles are separate subreports, each on its own pipeline,
  // because a CT-e can have a different number of each.
  auto *componentes = new TppSubReport(detalhe);
  componentes->SetBounds(0, 12, 120, 5);
  componentes->SetDataPipeline(servicos);
  componentes->DetailBand()->SetHeight(5);
  CampoRelatorio(componentes->DetailBand(), servicos, "DESCRICAO", 0, 0, 80);
  CampoRelatorio(componentes->DetailBand(), servicos, "VALOR", 82, 0, 30, "#,0.00", reportalign::Right);
  auto *transporte = new TppSubReport(detalhe);
  transporte->SetBounds(0, 19, 120, 5);
  transporte->SetDataPipeline(veiculos);
  transporte->DetailBand()->SetHeight(5);
  RotuloRelatorio(transporte->DetailBand(), "Veículo:", 0, 0, 16);
  CampoRelatorio(transporte->DetailBand(), veiculos, "PLACA", 16, 0, 30);
  // The logo is also loaded once at the start of the report, ahead of the first group header.
  r->BeforePrint = [logo](TCustomReport *) { logoRelatorioBeforePrint(logo); };
  return r;
}

// Shows the DACTE that can be produced, then up to two conference reports for the rest.
// DactesDaSelecao receives the selection, the export of one CT-e, the error log and the button
// switch as callbacks, and reports through conferencia and manual which reports are needed.
void TF_eDoc_Nativo::previewCTe() {
  paginaDacte = 0;
  bool conferencia = false, manual = false;
  // The template path is worked out on first use and then kept. imprimeCTeFacade does the same, so
  // whichever runs first sets it for both.
  if (Caminho_RTM.isEmpty()) Caminho_RTM = FileInFolder(spdCTe->DiretorioTemplates(), "Dacte/retrato.rtm");
  // The conference reports still follow; the clerk learns why a DACTE is missing.
  if (!DactesDaSelecao([this] { return selecionarCTe(); },
                       [this](TQuery *cte) {
                         // The access key in the name keeps the PDFs of a multiple selection apart
                         // in the temporary folder.
                         const QString arquivo =
                             GetNomeDiretorioTemp() + cte->FieldByName("chave_acesso")->AsString() + ".pdf";
                         spdCTe->ExportarDACTEParaPDF(
                             XmlParaImpressao(cte, "arquivo_cte", "situacao", "KOVRA_FIS.CTE", "id_cte"), Caminho_RTM,
                             arquivo);
                         return arquivo;
                       },
                       [this](const QString &falha) { exibirLog(falha, clRed); },
                       [this](bool ligados) { habilitarBotoes(ligados); }, conferencia, manual))
    return;
  // Reset again after the DACTE stage, so the conference pages start from zero.
  paginaDacte = 0;
  const auto mostra = [this](bool comoManual) {
    // A reference to the member pointer: the report built on the next line is stored in the form
    // and reused at the following preview. A plain copy of the pointer would build a new report
    // each time.
    TppReport *&relatorio = comoManual ? ppRCT : DacteConferencia;
    if (!relatorio) relatorio = montaDacteConferencia(comoManual);
    // The query is reopened for the chosen variant at every preview, since the cached report would
    // otherwise show the rows of an earlier selection.
    AbreConferenciaDacte(Q_DacteConferencia, comoManual);
    habilitarBotoes(false);
    TBotoesDesligados religa(this);
    TF_Preview preview(this);
    preview.Execute(relatorio);
  };
  // Both flags can be set by a mixed selection. The previews then follow one another, the ordinary
  // one first.
  if (conferencia) mostra(false);
  if (manual) mostra(true);
}

// Prints the selected DACTE straight to the chosen printer and closes with one message about what
// was printed and what was not.
void TF_eDoc_Nativo::imprimeCTeFacade() {
  TBotoesDesligados religa(this);
  TQuery *selecao = selecionarCTe();
  if (selecao->IsEmpty()) {
    MessageDlg(NenhumSelecionado, mtWarning, {mbOK}, 0);
    return;
  }
  if (Caminho_RTM.isEmpty()) Caminho_RTM = FileInFolder(spdCTe->DiretorioTemplates(), "Dacte/retrato.rtm");
  QStringList naoImpressos;
  int impressos = 0;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const QString situacao = selecao->FieldByName("situacao")->AsString();
    // The status matters only for emission form 1, where the CT-e must be authorised or cancelled.
    // With status P and form 1 it is passed over and listed; with the same status and any other
    // form it is printed.
    if (situacao != "A" && situacao != "C" && selecao->FieldByName("forma_emissao")->AsInteger() == 1) {
      naoImpressos << selecao->FieldByName("numero_documento")->AsString();
      continue;
    }
    spdCTe->ImprimirDACTE(XmlParaImpressao(selecao, "arquivo_cte", "situacao", "KOVRA_FIS.CTE", "id_cte"), Caminho_RTM,
                          FNomeImpressora);
    ++impressos;
  }
  // Composed before it is known whether it is needed; the last branch below does not use it.
  const QString lista = "Os Documentos " + naoImpressos.join(", ") +
                        " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
  // Three outcomes: none printed, some printed, all printed. With three selected and one passed
  // over, the clerk gets the list plus the note that the others were printed.
  if (!naoImpressos.isEmpty() && impressos == 0)
    MessageDlg(lista, mtWarning, {mbOK}, 0);
  else if (!naoImpressos.isEmpty())
    MessageDlg(lista + "\r" + "OS outros Documentos Selecionados foram impressos!", mtWarning, {mbOK}, 0);
  else
    MessageDlg("Documentos impressos na impressora padrão!", mtInformation, {mbOK}, 0);
}

// ---- Freight letters ------------------------------------------------------------------------

void TF_eDoc_Nativo::montaCartaFrete() {
  // List 6 holds the letters printed for the first time and list 5 those being printed again. Both
  // queries share one SQL text, so a single report layout can show either.
  Q_CartaFrete = NovaQueryEdoc(this, "Q_CartaFrete", SQLCartaFrete(6));
  Q_CartaFreteImpressa = NovaQueryEdoc(this, "Q_CartaFreteImpressa", SQLCartaFrete(5));
  // Needs both queries created above, and supplies the data sources and the pipeline that the
  // report is bound to below.
  CriaFontesCartaFrete(this, Q_CartaFrete, Q_CartaFreteImpressa, {DS_CartaFrete, dsCartaFreteImpressa, ppBDECartaFrete});
  // The display formats are applied at each opening rather than once, as the fields belong to the
  // opened dataset. A column that is not found is passed over.
  for (TQuery *q : {Q_CartaFrete, Q_CartaFreteImpressa})
    q->AfterOpen = [](TDataSet *d) {
      for (const char *campo : {"VALOR_FRETE", "VALOR_ADIANTAMENTO", "VALOR_PEDAGIO", "VALOR_SALDO", "VALOR_TOTAL_CARGA"})
        if (auto *f = d->FindField(campo)) f->SetDisplayFormat("#,0.00");
    };

  ppCartaFrete = new TppReport(this);
  ppCartaFrete->SetName("ppCartaFrete");
  ppCartaFrete->SetDataPipeline(ppBDECartaFrete);
  // One letter per page, in three parts: the advance, the driver's copy and the carriage.
  auto *detalhe = new TppDetailBand(ppCartaFrete);
  // Three parts of 92 each make up 276. They start at 0, 92 and 184, and each frame is 88 high,
  // which leaves a gap of 4 before the next part.
  detalhe->SetHeight(276);
  detalhe->BeforePrint = [this](TReportBand *, bool &) { ppCartaFreteBeforePrint(); };
  // These four arrays run in parallel, one entry per part. They hold the addresses of the members,
  // so the loop can create the items and store them in the form. The memo order is 3, 1, 2: the
  // advance part uses ppMemo3, and the names set further down follow the same order.
  const char *titulos[] = {"ADIANTAMENTO DE FRETE", "MOTORISTA", "RODOVIARIO DE BENS"};
  TppImage **logos[] = {&ppLogoEmpresa, &ppLogoEmpresa1, &ppLogoEmpresa2};
  TppMemo **memos[] = {&ppMemo3, &ppMemo1, &ppMemo2};
  TppLabel **marcas[] = {&pplblSemValor1, &pplblSemValor2, &pplblSemValor3};
  // The list keeps plain pointers to the header items of the three parts, so entries from an
  // earlier build must not remain in it.
  cabecalhoCartaFrete.clear();
  TReportDataSource *p = ppBDECartaFrete;
  for (int i = 0; i < 3; ++i) {
    const double y = i * 92;
    auto *borda = new TppShape(detalhe);
    borda->SetBounds(0, y, 190, 88);
    *logos[i] = new TppImage(detalhe);
    (*logos[i])->SetName(i == 0 ? "ppLogoEmpresa" : QString("ppLogoEmpresa%1").arg(i));
    (*logos[i])->SetBounds(2, y + 2, 26, 16);
    // Logo, company name and address lines are collected here so that ajustaCabecalhoCartaFrete
    // can show or hide them together.
    cabecalhoCartaFrete.push_back(*logos[i]);
    cabecalhoCartaFrete.push_back(CampoRelatorio(detalhe, p, "EMITENTE_RAZAO_SOCIAL", 30, y + 2, 110));
    const std::pair<const char *, const char *> emitente[] = {{"CNPJ", "EMITENTE_CNPJ"},
                                                              {"Inscr. Estadual", "EMITENTE_INSCRICAO_ESTADUAL"},
                                                              {"Endereço", "EMITENTE_LOGRADOURO_COMPLETO"},
                                                              {"CEP", "EMITENTE_CEP_COMPLETO"}};
    // The four issuer lines start 7 below the top of the part and step by 4, giving 7, 11, 15 and
    // 19.
    double ye = y + 7;
    for (const auto &[rotulo, campo] : emitente) {
      cabecalhoCartaFrete.push_back(RotuloRelatorio(detalhe, rotulo, 30, ye, 24));
      cabecalhoCartaFrete.push_back(CampoRelatorio(detalhe, p, campo, 54, ye, 86));
      ye += 4;
    }
    RotuloRelatorio(detalhe, titulos[i], 142, y + 2, 46, 9, true);
    RotuloRelatorio(detalhe, "Nº", 142, y + 8, 8, 9, true);
    CampoRelatorio(detalhe, p, "NUMERO_CARTA_FRETE", 150, y + 8, 38)->Font().Bold = true;
    // Only the first part carries this caption, so there is a single item for TextosCartaFrete to
    // work on.
    if (i == 0) {
      pplblcontrato = RotuloRelatorio(detalhe, "CARTA FRETE", 142, y + 14, 46, 10, true);
      pplblcontrato->SetName("pplblcontrato");
    }
    // Only the third part has this label. It starts empty and gets its text from TextosCartaFrete
    // for each letter.
    if (i == 2) {
      ppLabel278 = RotuloRelatorio(detalhe, "", 142, y + 14, 46, 9, true);
      ppLabel278->SetName("ppLabel278");
    }
    // Positions are relative to the part: "Valor Frete:" with y = 56 prints at 56, 148 and 240.
    // The width w covers caption and field together.
    const struct {
      const char *rotulo, *campo;
      double x, y, w;
      const char *formato;
    } dados[] = {
        {"Contratado:", "SUBCONTRATADO_NOME", 2, 26, 100, ""},   {"CPF/CNPJ:", "SUBCONTRATADO_CPF_CNPJ", 120, 26, 68, ""},
        {"Motorista:", "NOME_MOTORISTA", 2, 32, 100, ""},        {"CPF:", "CPF_MOTORISTA", 120, 32, 68, ""},
        {"CNH:", "CNH_MOTORISTA", 2, 38, 60, ""},                {"Placa:", "PLACA", 120, 38, 68, ""},
        {"Origem:", "ORIGEM", 2, 44, 90, ""},                    {"Destino:", "DESTINO", 100, 44, 88, ""},
        {"Produto:", "PRODUTO_PREDOMINANTE", 2, 50, 90, ""},     {"Emissão:", "DATA_EMISSAO", 120, 50, 68, "dd/mm/yyyy"},
        {"Valor Frete:", "VALOR_FRETE", 2, 56, 40, "#,0.00"},     {"Adiantamento:", "VALOR_ADIANTAMENTO", 66, 56, 40, "#,0.00"},
        {"Saldo:", "VALOR_SALDO", 130, 56, 40, "#,0.00"},
    };
    // The caption takes 22 of the width and the field the remainder: "Contratado:" at x = 2 with w
    // = 100 gives a field at 24 that is 78 wide.
    for (const auto &d : dados) {
      RotuloRelatorio(detalhe, d.rotulo, d.x, y + d.y, 22);
      CampoRelatorio(detalhe, p, d.campo, d.x + 22, y + d.y, d.w - 22, d.formato);
    }
    *memos[i] = new TppMemo(detalhe);
    (*memos[i])->SetName(i == 0 ? "ppMemo3" : i == 1 ? "ppMemo1" : "ppMemo2");
    (*memos[i])->SetBounds(2, y + 64, 186, 16);
    (*memos[i])->Font().Size = 9;
    (*memos[i])->Font().Bold = true;
    (*memos[i])->SetAlignment(reportalign::Center);
    *marcas[i] = RotuloRelatorio(detalhe, "Sem Valor", 20, y + 30, 150, 60, true);
    (*marcas[i])->SetName(QString("pplblSemValor%1").arg(i + 1));
    (*marcas[i])->SetAlignment(reportalign::Center);
    (*marcas[i])->SetVisible(false);
  }
  // Added after the loop, because the caption exists once and not once per part.
  cabecalhoCartaFrete.push_back(pplblcontrato);
  ppCartaFrete->BeforePrint = [this](TCustomReport *) {
    for (TppImage *logo : {ppLogoEmpresa, ppLogoEmpresa1, ppLogoEmpresa2}) logoRelatorioBeforePrint(logo);
  };
}

// Runs for each letter, since the CIOT registration and the issuer can differ from one CT-e to the
// next. The texts are set first, and their result tells whether the letter has a CIOT, which the
// header decision needs.
void TF_eDoc_Nativo::ppCartaFreteBeforePrint() {
  const bool comCiot =
      TextosCartaFrete(ppBDECartaFrete->FieldValue("REGISTRO_CIOT").toString().trimmed(), ppMemo1, ppMemo2, ppMemo3,
                       pplblcontrato, ppLabel278);
  verificaRetiradaCabecalhoCartaFrete(comCiot);
}

// The header is adjusted only when the issuer's parameter is 1. An issuer without the parameter
// gives a null value, which converts to 0 and leaves the header alone.
void TF_eDoc_Nativo::verificaRetiradaCabecalhoCartaFrete(bool comCiot) {
  const QVariant retirar = RetornaCampo("KOVRA_VEN.PARAMETROS", "RETIRAR_CABECALHO_CARTA_FRETE", "SEQUENCIAL_TRANSPORTADORA",
                                        "", ppBDECartaFrete->FieldValue("EMITENTE_ID_ENTIDADE").toDouble());
  if (retirar.toInt() == 1) ajustaCabecalhoCartaFrete(comCiot);
}

// With a CIOT the company header stays, without one it is hidden.
void TF_eDoc_Nativo::ajustaCabecalhoCartaFrete(bool comCiot) {
  for (TReportItem *item : cabecalhoCartaFrete) item->SetVisible(comCiot);
  // Must follow the loop: the caption is in the list too, and with a CIOT the loop has just made
  // it visible.
  pplblcontrato->SetVisible(false);
}

// Adds one register row per printing that counts as an emission, with the database user and time.
// Copies marked as without value do not get one.
void TF_eDoc_Nativo::registraEmissaoCartaFrete(double idCartaFrete) {
  gravaDocumento("",
                 "insert into kovra_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, id_cte_carta_frete, usuario,"
                 " data) values (kovra_fis.sq_cte_carta_frete_emissao.nextval, :id_cte_carta_frete, trim(user), sysdate)",
                 [idCartaFrete](TQuery &q) { q.ParamByName("id_cte_carta_frete")->SetAsFloat(idCartaFrete); });
}

// Prints letters that had already been issued. A user listed in the second-copy table is asked
// whether the copy is to be a valid one; everyone else gets copies marked "Sem Valor" without
// being asked.
void TF_eDoc_Nativo::reimprimeCartaFrete(bool direto) {
  const bool segundaVia =
      !RetornaCampo("KOVRA_FIS.PARAMETROS_USUARIO_2VIA", "USUARIO", "USUARIO", "", RetornaUsuario().trimmed()).isNull();
  bool semValor = true;
  if (segundaVia) {
    QStringList numeros;
    // The conversion to a number drops the padding zeros for the question to the clerk:
    // 0001000001234 is shown as 1000001234. Thirteen digits need the 64-bit type.
    for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof(); Q_CartaFreteImpressa->Next())
      numeros << QString::number(Q_CartaFreteImpressa->FieldByName("numero_carta_frete")->AsString().toLongLong());
    bool rascunho = true;
    // Refusing the question leaves before anything is registered or printed.
    if (!PerguntaReimpressaoCartaFrete(this, numeros.join(", "), rascunho)) return;
    semValor = rascunho;
    // Only a valid second copy is registered, before it goes to the printer or the preview.
    if (!rascunho)
      for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof(); Q_CartaFreteImpressa->Next())
        registraEmissaoCartaFrete(Q_CartaFreteImpressa->FieldByName("SEQUENCIAL_CARTA_FRETE")->AsFloat());
  }
  // Set in either direction each time, because first prints and second copies use the same report
  // and would inherit the marks of the previous run.
  for (TppLabel *marca : {pplblSemValor1, pplblSemValor2, pplblSemValor3}) marca->SetVisible(semValor);
  // Points the shared report at the reprinted letters; imprimeCartaFrete switches it back for
  // first prints.
  ppBDECartaFrete->SetDataSource(dsCartaFreteImpressa);
  imprimeRelatorioCartaFrete(direto);
}

// Prints directly to the chosen printer without a dialog, or opens the preview. Each path sets the
// device type itself, because the report object is reused and keeps the last setting.
void TF_eDoc_Nativo::imprimeRelatorioCartaFrete(bool direto) {
  if (direto) {
    ppCartaFrete->SetDeviceType(dtPrinter);
    ppCartaFrete->SetShowPrintDialog(false);
    ppCartaFrete->SetPrinterName(FNomeImpressora);
    ppCartaFrete->Print();
    return;
  }
  ppCartaFrete->SetDeviceType(dtScreen);
  TF_Preview preview(this);
  preview.Execute(ppCartaFrete);
}

// Divides the ticked CT-e into letters never issued and letters issued before, and handles the two
// groups in that order. The first group is registered and printed without marks, the second goes
// through reimprimeCartaFrete.
void TF_eDoc_Nativo::imprimeCartaFrete(bool p_imprimir) {
  // Both lists are emptied before the selection is examined, so letters of an earlier run cannot
  // slip into this one.
  LimpaClausulaIn(5);
  LimpaClausulaIn(6);
  TBotoesDesligados religa(this);
  TQuery *selecao = selecionarCTe();
  if (selecao->IsEmpty()) {
    MessageDlg(NenhumSelecionado, mtWarning, {mbOK}, 0);
    return;
  }
  // The report and its queries are built at the first use and then kept. The queries opened below
  // exist only after this call.
  if (!ppCartaFrete) montaCartaFrete();
  SeparaCartasFrete(selecao);
  // Reopened after the split, since the queries read the key lists that SeparaCartasFrete
  // prepares.
  for (TQuery *q : {Q_CartaFreteImpressa, Q_CartaFrete}) {
    q->Close();
    q->Open();
  }
  // The registration takes place after both queries are open and does not alter the key lists, so
  // a letter issued now does not turn up among the second copies of the same run.
  if (!Q_CartaFrete->IsEmpty()) {
    for (Q_CartaFrete->First(); !Q_CartaFrete->Eof(); Q_CartaFrete->Next())
      registraEmissaoCartaFrete(Q_CartaFrete->FieldByName("SEQUENCIAL_CARTA_FRETE")->AsFloat());
    // An earlier second copy may have left the marks visible.
    for (TppLabel *marca : {pplblSemValor1, pplblSemValor2, pplblSemValor3}) marca->SetVisible(false);
    ppBDECartaFrete->SetDataSource(DS_CartaFrete);
    imprimeRelatorioCartaFrete(p_imprimir);
  }
  if (!Q_CartaFreteImpressa->IsEmpty()) reimprimeCartaFrete(p_imprimir);
}

// Works on the letters of the last printing, whose queries are still open. First prints each get
// an incoming invoice; for a second copy it is generated only when no invoice refers to that
// letter yet, which avoids a duplicate on reprinting.
void TF_eDoc_Nativo::geraNotaEntradaCartaFrete() {
  // The queries exist only once a freight letter has been printed in this form; before that there
  // is nothing to generate.
  if (!Q_CartaFrete) return;
  const auto gera = [](double idCte) {
    gravaDocumento("", "begin kovra_fis.pkg_cte.gerar_nota_entrada_carta_frete(:id_cte); end;",
                   [idCte](TQuery &q) { q.ParamByName("id_cte")->SetAsFloat(idCte); });
  };
  if (Q_CartaFrete->Active())
    for (Q_CartaFrete->First(); !Q_CartaFrete->Eof(); Q_CartaFrete->Next()) gera(Q_CartaFrete->FieldByName("ID_CTE")->AsFloat());
  if (Q_CartaFreteImpressa->Active())
    for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof(); Q_CartaFreteImpressa->Next())
      if (RetornaCampo("KOVRA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_CARTA_FRETE", "",
                       Q_CartaFreteImpressa->FieldByName("SEQUENCIAL_CARTA_FRETE")->AsFloat())
              .isNull())
        gera(Q_CartaFreteImpressa->FieldByName("ID_CTE")->AsFloat());
}

// ---- Tick columns and selection buttons of the CT-e grids --------------------------------

void TF_eDoc_Nativo::marcarCTeSelecionados(TcxGridDBTableView *grade) {
  // Clearing first makes list 1 match the ticks exactly, including rows that have just been
  // unticked.
  LimpaClausulaIn(1);
  TColumn *sel = grade->ColumnByFieldName("SEL"), *id = grade->ColumnByFieldName("ID_CTE");
  for (int row = 0; row < grade->RowCount(); ++row)
    if (grade->RowValue(row, sel).toString() == "1") InsereClausulaIn(1, grade->RowValue(row, id).toDouble());
}

// Brings key list 1, the selection query and the buttons into line with the ticks of one grid. It
// is called from both grids' tick columns and from the selection buttons.
void TF_eDoc_Nativo::habilitaAcoesSelecaoCTe(TcxGridDBTableView *grade) {
  marcarCTeSelecionados(grade);
  Q_CTeSelecionado->Close();
  Q_CTeSelecionado->Open();
  // The buttons follow the species of the last selected CT-e alone. With nothing ticked the
  // species is empty, and the last branch turns the buttons off.
  Q_CTeSelecionado->Last();
  const QString especie = Q_CTeSelecionado->FieldByName("especie")->AsString().toUpper();
  if (especie == "CTE") {
    habilitarBotoes(true);
  } else if (especie == "CT") {
    // For species CT everything is turned off first, then printing and preview are turned on
    // again. The order matters, as the general switch would undo the two exceptions.
    habilitarBotoes(false);
    btnImprime->SetEnabled(true);
    btnPreview->SetEnabled(true);
    for (TButton *b : {btnDocumentos, BtnCertificados}) b->SetEnabled(false);
    btnTermoCompromisso->SetVisible(false);
  } else {
    habilitarBotoes(false);
  }
  // Placed after the branches so that it overrides them: a CT-e issued outside the system can
  // still be cancelled, which cancelarCTe then does in the database without contacting the
  // authority.
  if (Q_CTeSelecionado->FieldByName("documento_emitido_fora_sistema")->AsInteger() == 1) btnCancela->SetEnabled(true);
}

void TF_eDoc_Nativo::cxGridDBTViagemSelPropertiesEditValueChanged(TComponent *) { habilitaAcoesSelecaoCTe(cxGridDBTViagem); }

void TF_eDoc_Nativo::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TComponent *) {
  habilitaAcoesSelecaoCTe(cxGridDBTCTeAvulso);
}

// Connects the tick columns, the selection buttons and the endorsement buttons. It wraps handlers
// that the selection buttons already have, so it must run after those are assigned, and once only,
// or the wrapping is repeated.
void TF_eDoc_Nativo::criarAcoesCTeImpressao() {
  cxGridDBTViagem->ColumnByFieldName("SEL")->Properties()->OnEditValueChanged = [this](TComponent *s) {
    cxGridDBTViagemSelPropertiesEditValueChanged(s);
  };
  cxGridDBTCTeAvulso->ColumnByFieldName("SEL")->Properties()->OnEditValueChanged = [this](TComponent *s) {
    cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(s);
  };
  // The selection buttons tick the CT-e grid that shows.
  const auto marcaCTe = [this](TButton *b, int valor) {
    // The previous handler is copied into the new one, which calls it whenever no CT-e tab is
    // active. The other document tabs therefore keep their own behaviour.
    auto anterior = b->OnClick;
    b->OnClick = [this, anterior, valor](TComponent *s) {
      if (!abaCTeAtiva()) return anterior(s);
      // Chosen at the moment of the click, since the visible tab can change after the handlers are
      // set. The dataset on the next line must go with the same grid.
      TcxGridDBTableView *grade = TabSheetCTe->TabVisible() ? cxGridDBTCTeAvulso : cxGridDBTViagem;
      marca(grade, TabSheetCTe->TabVisible() ? Q_Cte : Q_Viagem, "ID_CTE", "ID_CTE", valor);
      // Called directly after marking, so that key list 1 and the buttons reflect the new ticks at
      // once.
      habilitaAcoesSelecaoCTe(grade);
    };
  };
  // The value tells marca what to do: 1 ticks all rows, 0 unticks them and -1 inverts each one.
  marcaCTe(b_SelecionarTodos, 1);
  marcaCTe(b_DesmarcarTodos, 0);
  marcaCTe(b_InverterSelecao, -1);
  // The endorsement buttons, one on each CT-e tab.
  const auto averba = [this](TComponent *s) { btnAverbarSeguroClick(s); };
  btnAverbarSeguro = CriaBotaoAverbacao(this, TabSheetCTe, "btnAverbarSeguro", averba);
  btnAverbarSeguroManual = CriaBotaoAverbacao(this, TabSheetViagem, "btnAverbarSeguroManual", averba);
  // Creates the queries that storing an insurer reply relies on, at the same time as the buttons
  // that can start an endorsement.
  criarConsultasAverbacao();
}
