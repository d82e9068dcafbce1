// The conference DANFE of TF_NFe: a simplified DANFE of every note of key list 2, read from
// the e-document views, one group per note with its titles, items and additional data.
#include "DBTables.h"
#include "ReportComponents.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_NFe.h"
#include "U_Preview.h"

namespace {

// The view's own columns under the names the report reads.
const char *const SQLRelatorio =
    "SELECT V.*, DECODE(NF.TIPO_DOCUMENTO, 0, 2, 1) TIPO_NOTA, TO_CHAR(V.ID_NOTA_FISCAL, 'FM00000000') NOTA_SAIDA,"
    " 'FONE: ' || V.FONE_C16 FONE_EMITENTE, KOVRA.FORMATA_CNPJ(V.CNPJ_EMIT) CNPJ_EMITENTE,"
    " KOVRA.FORMATA_CNPJ(V.CNPJ_X04) CPF_CNPJ_TRANSPORTADORA,"
    " KOVRA.FORMATA_CNPJ(NVL(V.CNPJ_E02, V.CPF_E03)) CNPJ_CPF_DESTINATARIO,"
    " V.CEP_C13 || ' ' || V.XMUN_C11 || ' ' || V.UF_C12 ENDERECO_MUNICIPIO,"
    " V.XLGR_C06 || ' ' || V.NRO_C07 || '  ' || V.XBAIRRO_C09 ENDERECO_REMETENTE,"
    " V.XLGR_E06 || ',' || V.NRO_E07 ENDERECO_DESTINATARIO,"
    " TO_CHAR(SYSDATE, 'HH24') || CHR(58) || TO_CHAR(SYSDATE, 'MI') HORA_SAIDA,"
    " CASE WHEN EXISTS (SELECT 1 FROM KOVRA_NFE.VW_FATURA2 F WHERE F.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL)"
    " THEN 'PAGAMENTO A PRAZO' ELSE 'PAGAMENTO A VISTA' END DESCRICAO_FATURAMENTO,"
    " TO_DATE(SUBSTR(V.DHEMI_B09, 1, 10), 'YYYY-MM-DD') DATA_EMISSAO_NOTA,"
    " TO_DATE(SUBSTR(V.DHSAIENT_B10, 1, 10), 'YYYY-MM-DD') DATA_SAIDA_ENTRADA_NOTA,"
    " DECODE(V.MODFRETE_X02, '0', 1, '1', 2) MODALIDADE_FRETES,"
    " V.NNF_B08 NUMERO_DOCUMENTO, V.SERIE_B07 SERIE, V.XFANT_C04 FANTASIA_EMIT, V.XMUN_C11 MUNICIPIO_EMIT,"
    " V.XNOME_E04 NOME_DEST, V.IE_E17 INSCRICAO_ESTADUAL_DEST, ' ' IEST, V.XBAIRRO_E09 BAIRRO_DEST, V.CEP_E13 CEP_DEST,"
    " V.XMUN_E11 MUNICIPIO_DEST, V.FONE_E16 TELEFONE_DEST, V.UF_E12 UF_DEST,"
    " V.VBC_W03 BASE_CALCULO_ICMS, V.VICMS_W04 VALOR_ICMS, V.VBCST_W05 BASE_CALCULO_ICMS_ST, V.VST_W06 VALOR_ICMS_ST,"
    " V.VPROD_W07 TOTAL_PRODUTOS, V.VFRETE_W08 VALOR_FRETE, V.VSEG_W09 VALOR_SEGURO, V.VDESC_W10 VALOR_DESCONTO,"
    " V.VOUTRO_W15 DESPESAS_ACESSORIAS, (SELECT NVL(SUM(I.VALOR_IPI), 0) FROM KOVRA_NFE.ITEM_NOTA_FISCAL I WHERE I.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL) VALOR_IPI, V.VNF_W16 VALOR_TOTAL, V.XNOME_X06 XNOME_TRANS,"
    " NF.PLACA_VEICULO PLACA, NF.UF_PLACA, TR.ENDERECO XENDER_TRANS, TR.CIDADE XMUN_TRANS, V.UF_X10 UF,"
    " TR.INSCRICAO_ESTADUAL IE_TRANS, V.QVOL_X27 QUANTIDADE_VOLUMES, V.ESP_X28 ESPECIE_VOLUMES, NF.MARCA, V.PESOB_X32 PESO_BRUTO, V.PESOL_X31 PESO_LIQUIDO,"
    " V.INFCPL_Z03 INFORMACOES_COMPLEMENTARES, V.INFADFISCO_Z02 INFORMACOES_ADICIONAIS_FISCO"
    " FROM KOVRA_NFE.VW_NFE2 V JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL"
    " LEFT JOIN KOVRA_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = NF.SEQUENCIAL_TRANSPORTADORA"
    " WHERE V.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 2) ORDER BY V.ID_NOTA_FISCAL";

// VUNCOM_I10A is text with a decimal comma, so REPLACE turns 12,5 into 12.5 before TO_NUMBER; the
// report needs a number there to apply its four-decimal format. The IPI amount and rate come from
// the item table instead of the view, and the inner join leaves out a view row that has no
// matching item.
const char *const SQLRelatorioItens =
    "SELECT V.*, TO_NUMBER(REPLACE(V.VUNCOM_I10A, ',', '.')) VALOR_UNITARIO_NUMERICO, V.CPROD_I02 CODIGO_PRODUTO,"
    " V.XPROD_I04 DESCRICAO, V.NCM_I05 NCM, V.CFOP_I08 CFOP, V.UCOM_I09 UNIDADE_MEDIDA, V.QCOM_I10 QUANTIDADE,"
    " V.VPROD_I11 TOTAL_ITEM, V.VBC_N15 BASE_CALCULO_ICMS, V.VICMS_N17 VALOR_ICMS, I.VALOR_IPI, V.PICMS_N16 ALIQUOTA_ICMS,"
    " I.ALIQUOTA_IPI FROM KOVRA_NFE.VW_ITEM_NFE2 V JOIN KOVRA_NFE.ITEM_NOTA_FISCAL I"
    " ON I.ID_ITEM_NOTA_FISCAL = V.ID_ITEM_NOTA_FISCAL WHERE V.ID_NOTA_FISCAL = :nota ORDER BY V.NITEM_H02";

// The due date is text whose first ten characters are read as year, month and day. In that form
// sorting by the text also sorts by date, so ORDER BY can use the raw column.
const char *const SQLRelatorioFatura =
    "SELECT V.*, V.NDUP_Y08 NDUP, V.VDUP_Y10 VDUP, TO_DATE(SUBSTR(V.DVENC_Y09, 1, 10), 'YYYY-MM-DD') DATA_VENCIMENTO"
    " FROM KOVRA_NFE.VW_FATURA2 V WHERE V.ID_NOTA_FISCAL = :nota ORDER BY V.DVENC_Y09";

// Points a dependent query at the note on which the main query stands. The main query must be open
// and on the right row, because its ID_NOTA_FISCAL is read at this moment; moving it later does
// not refresh the dependent rows, which is why both band handlers call this again.
void Reabre(TQuery *q, TQuery *notas) {
  q->Close();
  q->ParamByName("nota")->SetAsFloat(notas->FieldByName("ID_NOTA_FISCAL")->AsFloat());
  q->Open();
}

}  // namespace

// Runs the main query again as printing starts, so the report reads the current content of key
// list 2 and begins at the first note.
void TF_NFe::RelatorioBeforePrint() {
  Q_Relatorio->Close();
  Q_Relatorio->Open();
}

// The titles' subreport sits in the group header, so its rows must be loaded for the current note
// before that band prints.
void TF_NFe::ppGroupHeaderBand2BeforePrint() { Reabre(Q_RelatorioFatura, Q_Relatorio); }

// The same step for the items, whose subreport sits in the detail band. The main query has one row
// per note, so this band prints per note and the item lines come from the nested subreport.
void TF_NFe::ppDetailBand2BeforePrint() { Reabre(Q_RelatorioItens, Q_Relatorio); }

// Creates the queries, the pipelines over them and then the bands that read those pipelines, in
// that order because each step uses the one before. mostrarDanfeConferencia calls it just while
// Relatorio is null, so the layout is built once and reused. Positions and sizes are in
// millimetres.
void TF_NFe::montaRelatorio() {
  Q_Relatorio = NovaQueryEdoc(this, "Q_Relatorio", SQLRelatorio);
  Q_RelatorioItens = NovaQueryEdoc(this, "Q_RelatorioItens", SQLRelatorioItens);
  Q_RelatorioFatura = NovaQueryEdoc(this, "Q_RelatorioFatura", SQLRelatorioFatura);
  auto *r = Relatorio = new TppReport(this);
  r->SetName("Relatorio");
  r->SetPaperSize(210, 297);
  // Margins of 6.35 on both sides leave 210 - 12.7 = 197.3 mm of width, which is why the widest
  // elements below end at 197.
  r->SetMargins(6.35, 6.35, 6.35, 6.35);
  TppDBPipeline *notas = PipelineRelatorio(this, Q_Relatorio, "ppDBRelatorio"),
                *itens = PipelineRelatorio(this, Q_RelatorioItens, "ppDBRelatorioItens"),
                *faturas = PipelineRelatorio(this, Q_RelatorioFatura, "ppDBRelatorioFatura");
  r->SetDataPipeline(notas);

  // Page header: the frame of the managers' conference reports with the issuer's block.
  const TConferencia c = MontaConferencia(r, "SEM VALOR FISCAL", 150, 45);
  // Kept as a member because the picture is not loaded here: mostrarDanfeConferencia fills it the
  // first time the report is shown.
  ppImage2 = c.logo;
  c.documento->SetCaption("DANFE");
  c.para->SetCaption("de");
  c.conferencia->SetCaption("Conferência");
  TReportBand *topo = c.logo->Band();
  topo->SetHeight(34);
  // The first element fixes the type of the list, so it is spelled out as a pair with a double;
  // the plain braces after it convert to that type.
  for (const auto &[campo, y] : {std::pair{"FANTASIA_EMIT", 24.0}, {"ENDERECO_REMETENTE", 28.0}})
    CampoRelatorio(topo, notas, campo, 0, y, 100);
  CampoRelatorio(topo, notas, "MUNICIPIO_EMIT", 100, 24, 40);
  CampoRelatorio(topo, notas, "FONE_EMITENTE", 100, 28, 45);
  // Each row gives the label, its x, y and width, then the field, its x and width, and the format.
  // "No." starts at 150 and is 8 wide, so its field starts at 158. TIPO_NOTA arrives already
  // translated by the query: document type 0 prints 2 and other values print 1, matching the
  // legend in the label.
  CamposRotulados(topo, notas, {{"No.", 150, 14, 8, "NUMERO_DOCUMENTO", 158, 30, ""},
                                {"Série:", 150, 19, 10, "SERIE", 160, 20, ""},
                                {"Saída: 1  Entrada: 2", 150, 24, 30, "TIPO_NOTA", 182, 8, ""}});

  // The note's group header: recipient, tax totals, carrier, then the titles.
  TppGroupHeaderBand *g = c.cabecalhoNota;
  g->SetHeight(92);
  // Without this hook the titles' subreport would keep the rows of the note printed before.
  g->BeforePrint = [this](TReportBand *, bool &) { ppGroupHeaderBand2BeforePrint(); };
  RotuloRelatorio(g, "Destinatário/Remetente", 0, 0, 60, 8, true);
  CamposRotulados(g, notas, {
      {"NOME/RAZÂO SOCIAL", 0, 5, 32, "NOME_DEST", 32, 90, ""},
      {"DATA DA EMISSÂO", 128, 5, 28, "DATA_EMISSAO_NOTA", 158, 30, "dd/mm/yyyy"},
      {"INSCRIÇÃO ESTADUAL", 0, 10, 32, "INSCRICAO_ESTADUAL_DEST", 32, 40, ""},
      {"INSCRIÇÃO ESTADUAL DO SUBST. TRIBUTÁRIO", 74, 10, 62, "IEST", 136, 20, ""},
      {"CNPJ/CPF", 0, 15, 18, "CNPJ_CPF_DESTINATARIO", 18, 40, ""},
      {"DATA DE SAÍDA/ENTRADA", 128, 15, 38, "DATA_SAIDA_ENTRADA_NOTA", 170, 22, "dd/mm/yyyy"},
      {"ENDEREÇO", 0, 20, 18, "ENDERECO_DESTINATARIO", 18, 70, ""},
      {"BAIRRO/ DISTRITO", 90, 20, 28, "BAIRRO_DEST", 118, 40, ""},
      {"CEP", 160, 20, 8, "CEP_DEST", 168, 22, ""},
      {"HORA DE SAÍDA", 0, 25, 24, "HORA_SAIDA", 24, 14, ""},
      {"MINICIPIO", 40, 25, 18, "MUNICIPIO_DEST", 58, 50, ""},
      {"FONE/FAX", 110, 25, 16, "TELEFONE_DEST", 126, 30, ""},
      {"UF", 160, 25, 6, "UF_DEST", 166, 10, ""},
  });
  // The wording is decided in the query: a note with at least one row in the titles view reads as
  // payment in instalments, one with none as payment in cash.
  CampoRelatorio(g, notas, "DESCRICAO_FATURAMENTO", 0, 31, 60, {}, reportalign::Left, 8, true);
  RotuloRelatorio(g, "Cálculo do Imposto", 0, 37, 60, 8, true);
  // VALOR_IPI is not a column of the note view like its neighbours: the query sums it over the
  // note's items and turns a missing sum into 0, so a note without IPI still prints a figure.
  CamposRotulados(g, notas, {
      {"BASE DE CALCULO ICMS", 0, 42, 36, "BASE_CALCULO_ICMS", 36, 24, "#,0.00"},
      {"VALOR DO ICMS", 64, 42, 24, "VALOR_ICMS", 88, 24, "#,0.00"},
      {"VALOR TOTAL DOS PRODUTOS", 118, 42, 44, "TOTAL_PRODUTOS", 162, 26, "#,0.00"},
      {"BASE DE CALCULO DE ICMS SUBSTITUIÇÂO", 0, 47, 60, "BASE_CALCULO_ICMS_ST", 60, 24, "#,0.00"},
      {"VALOR DO ICMS SUBSTITUIÇÂO", 88, 47, 46, "VALOR_ICMS_ST", 134, 24, "#,0.00"},
      {"VALOR DO FRETE", 0, 52, 26, "VALOR_FRETE", 26, 22, "#,0.00"},
      {"VALOR DO SEGURO", 50, 52, 28, "VALOR_SEGURO", 78, 22, "#,0.00"},
      {"DESCONTO", 102, 52, 16, "VALOR_DESCONTO", 118, 22, "#,0.00"},
      {"OUTRAS DESPESAS ACESSORIAS", 0, 57, 46, "DESPESAS_ACESSORIAS", 46, 22, "#,0.00"},
      {"VALOR IPI", 70, 57, 18, "VALOR_IPI", 88, 22, "#,0.00"},
      {"VALOR TOTAL DA NOTA", 112, 57, 34, "VALOR_TOTAL", 146, 26, "#,0.00"},
  });
  RotuloRelatorio(g, "Transportador / Volumes Transportados", 0, 63, 80, 8, true);
  // Address, city and state registration come from a left join with the carrier table, so a note
  // without a carrier still prints, with those fields blank. The freight field follows the
  // "1-Emitente 2-Destinatario" legend beside it: the query turns code 0 into 1 and code 1 into 2,
  // and another code gives a blank.
  CamposRotulados(g, notas, {
      {"RAZÂO SOCIAL", 0, 68, 24, "XNOME_TRANS", 24, 70, ""},
      {"FRETE POR CONTA", 96, 68, 28, "MODALIDADE_FRETES", 124, 6, ""},
      {"PLACA DO VEICULO", 0, 73, 30, "PLACA", 30, 20, ""},
      {"UF", 52, 73, 6, "UF_PLACA", 58, 8, ""},
      {"CNPJ / CPF", 70, 73, 18, "CPF_CNPJ_TRANSPORTADORA", 88, 40, ""},
      {"ENDEREÇO", 0, 78, 18, "XENDER_TRANS", 18, 60, ""},
      {"ENDEREÇO", 80, 78, 18, "XMUN_TRANS", 98, 40, ""},
      {"UF", 140, 78, 6, "UF", 146, 8, ""},
      {"INSCRIÇÂO ESTADUAL", 0, 83, 32, "IE_TRANS", 32, 30, ""},
      {"QUANTIDADE", 64, 83, 20, "QUANTIDADE_VOLUMES", 84, 14, ""},
      {"ESPECIE", 100, 83, 14, "ESPECIE_VOLUMES", 114, 24, ""},
      {"MARCA", 140, 83, 12, "MARCA", 152, 30, ""},
      {"NUMERAÇÂO", 0, 88, 20, "NUMERO_DOCUMENTO", 20, 20, ""},
      {"PESO BRUTO", 44, 88, 20, "PESO_BRUTO", 64, 20, ""},
      {"PESO LIQUIDO", 90, 88, 22, "PESO_LIQUIDO", 112, 20, ""},
  });
  RotuloRelatorio(g, "1-Emitente  2-Destinatario", 132, 68, 40, 6);
  RotuloRelatorio(g, "CODIGO ANTT", 132, 73, 30);
  auto *titulos = new TppSubReport(g);
  titulos->SetBounds(0, 93, 190, 5);
  titulos->SetDataPipeline(faturas);
  // Keeps the title band with its column headings on notes that have no titles.
  titulos->SetPrintIfEmpty(true);
  TReportBand *tituloFatura = titulos->TitleBand();
  tituloFatura->SetHeight(10);
  RotuloRelatorio(tituloFatura, "Fatura", 0, 0, 30, 8, true);
  RotuloRelatorio(tituloFatura, "Fatura", 0, 5, 30, 7, true);
  RotuloRelatorio(tituloFatura, "Data Vencimento", 40, 5, 30, 7, true);
  RotuloRelatorio(tituloFatura, "Valor", 80, 5, 30, 7, true);
  titulos->DetailBand()->SetHeight(5);
  // The fields start at 0, 40 and 80, the same positions as the three headings in the title band;
  // move both together.
  CampoRelatorio(titulos->DetailBand(), faturas, "NDUP", 0, 0, 36);
  CampoRelatorio(titulos->DetailBand(), faturas, "DATA_VENCIMENTO", 40, 0, 30, "dd/mm/yyyy");
  CampoRelatorio(titulos->DetailBand(), faturas, "VDUP", 80, 0, 30, "#,0.00", reportalign::Right);

  // Detail: the items.
  auto *detalhe = new TppDetailBand(r);
  detalhe->SetHeight(10);
  // Loads the current note's items before the band that holds their subreport prints.
  detalhe->BeforePrint = [this](TReportBand *, bool &) { ppDetailBand2BeforePrint(); };
  RotuloRelatorio(detalhe, "Dados do Produto/Serviço", 0, 0, 60, 8, true);
  auto *produtos = new TppSubReport(detalhe);
  produtos->SetBounds(0, 10, 197, 5);
  produtos->SetDataPipeline(itens);
  produtos->DetailBand()->SetHeight(5);
  // These values replace the 10 used above: the second heading line starts at 7, so the item rows
  // begin at 11 to stay clear of it.
  detalhe->SetHeight(11);
  produtos->SetBounds(0, 11, 197, 5);
  // The items' columns: title (a second line under it when set), field, where and how wide
  // (mm), format; from the quantity on, figures aligned right.
  const struct {
    const char *titulo, *sob, *campo;
    // Each x is the previous x plus the previous width: 0 + 14 = 14, 14 + 44 = 58, and so on to
    // 187 + 10 = 197, the full width of the subreport. Widening one column means shifting those to
    // its right and taking the space from another.
    double x, largura;
    const char *formato;
    bool direita;
  } colunas[] = {
      {"Cod. Prod.", "", "CODIGO_PRODUTO", 0, 14, "", false},
      {"Descriçao do Produto/Serviço", "", "DESCRICAO", 14, 44, "", false},
      {"NCM/SH", "", "NCM", 58, 13, "", false},
      {"CST", "", "CST_ICMS", 71, 7, "", false},
      {"CFOP", "", "CFOP", 78, 8, "", false},
      {"Unid.", "", "UNIDADE_MEDIDA", 86, 8, "", false},
      {"Qtd.", "", "QUANTIDADE", 94, 15, "", true},
      {"Vlr. Unit.", "", "VALOR_UNITARIO_NUMERICO", 109, 16, "#,0.0000", true},
      {"Vlr. Total", "", "TOTAL_ITEM", 125, 16, "", true},
      {"BC. ICMS", "", "BASE_CALCULO_ICMS", 141, 14, "", true},
      {"Vlr. ICMS", "", "VALOR_ICMS", 155, 12, "", true},
      {"Vlr. IPI", "", "VALOR_IPI", 167, 10, "#,0.00", true},
      {"Aliq.", "ICMS", "ALIQUOTA_ICMS", 177, 10, "", true},
      {"Aliq.", "IPI", "ALIQUOTA_IPI", 187, 10, "#,0.00", true},
  };
  // One pass makes both the heading, placed in the detail band, and the field, placed in the
  // subreport's band. Both take x, width and alignment from the same entry, so they stay lined up.
  for (const auto &col : colunas) {
    const int alinha = col.direita ? reportalign::Right : reportalign::Left;
    RotuloRelatorio(detalhe, col.titulo, col.x, 4, col.largura, 6, true, alinha);
    // Tests the first character, so an empty string means no second line; just the two rate
    // columns have one.
    if (*col.sob) RotuloRelatorio(detalhe, col.sob, col.x, 7, col.largura, 6, true, alinha);
    // The description gets a memo, which can wrap long text within its 44 mm, where the other
    // columns use a plain field. Wrapping the name in QString makes this a comparison of text and
    // not of pointers.
    if (QString(col.campo) == "DESCRICAO") {
      auto *m = new TppDBMemo(produtos->DetailBand());
      m->SetDataPipeline(itens);
      m->SetDataField(col.campo);
      m->SetBounds(col.x, 0, col.largura, 5);
      m->Font().Size = 7;
    } else {
      CampoRelatorio(produtos->DetailBand(), itens, col.campo, col.x, 0, col.largura, col.formato, alinha, 7);
    }
  }

  // Group footer: the additional data.
  auto *rodape = new TppGroupFooterBand(r);
  rodape->SetHeight(30);
  // No group is created in this method, so MontaConferencia must already have made one; the footer
  // joins the first, and the additional data then closes each note.
  r->Groups().front()->SetFooterBand(rodape);
  RotuloRelatorio(rodape, "Dados Adicionais", 0, 0, 60, 8, true);
  RotuloRelatorio(rodape, "INFORMAÇÔES COMPLEMENTARES", 0, 5, 100, 7, true);
  RotuloRelatorio(rodape, "RESERVADO AO FISCO", 130, 5, 60, 7, true);
  // The left memo ends at 125 and the right one runs from 130 to 197, under their two headings.
  for (const auto &[campo, x, largura] : {std::tuple{"INFORMACOES_COMPLEMENTARES", 0.0, 125.0},
                                          {"INFORMACOES_ADICIONAIS_FISCO", 130.0, 67.0}}) {
    auto *m = new TppDBMemo(rodape);
    m->SetDataPipeline(notas);
    m->SetDataField(campo);
    m->SetBounds(x, 10, largura, 5);
    m->Font().Size = 7;
  }
  r->BeforePrint = [this](TCustomReport *) { RelatorioBeforePrint(); };
}

// Shows the report on screen and returns whether there was a note to show. Key list 2 must be
// filled before the call, since the main query takes its notes from there. The preview opens even
// when the list gives no rows.
bool TF_NFe::mostrarDanfeConferencia() {
  if (!Relatorio) montaRelatorio();
  Relatorio->SetDeviceType("Screen");
  // Tag records that the logo was tried. It is set before the attempt, so a failed or missing logo
  // is not looked up again on the next preview, and a hidden image skips the lookup.
  if (ppImage2->Visible() && ppImage2->Tag() == 0) {
    ppImage2->SetTag(1);
    try {
      if (auto logo = RetornaLogotipoEmpresa()) ppImage2->SetPicture(logo->Image());
    } catch (...) {
      // The report goes on without the logo.
    }
  }
  // The report object outlives a call, so the query must be run again to pick up the notes chosen
  // this time.
  Q_Relatorio->Close();
  Q_Relatorio->Open();
  {
    // The inner block destroys the preview window before the query is tested for the return value.
    TF_Preview preview(this);
    preview.Execute(Relatorio);
  }
  return !Q_Relatorio->IsEmpty();
}
