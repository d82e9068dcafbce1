// The delivery receipts of the selected notes (ppComprovante): one receipt per block of
// item lines, two to a page as first and second copy, each with the same height, and the
// slaughter traceability of the goods at the end when the company asks for it.
#include "Dialogs.h"
#include "Forms.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDoc_ComprovanteEntrega.h"

#include <QHash>

#include <algorithm>

namespace {

// Lines inicio..fim of one note, numbered as the break query numbers them.
const char *const SQLComprovante =
    "select nf.codigo_empresa codigo_emitente, emp.razao_social empresa,"
    " nvl(nf.especie, 'NFe') || ' ' || nf.numero documento, kovra.formata_cnpj(e.cpf_cnpj) cnpj_cliente,"
    " e.codigo_entidade || ' - ' || e.razao_social cliente,"
    " e.razao_social || ' (' || kovra.formata_cnpj(e.cpf_cnpj) || ')' cliente_cnpj, e.fantasia,"
    " e.endereco || ', ' || e.numero endereco, 'CEP ' || e.cep cep, e.bairro || ' - ' || e.uf bairro_cidade_uf,"
    " 'Fone:' || e.telefone telefones, nf.data_emissao, nvl(p.numero_pedido, ns.sequencial_pedido) pedido,"
    " cp.descricao categoria, p.codigo_representante agente, ec.descricao especie_cobranca,"
    " p.codigo_condicao_pagamento condicao_pagamento, i.codigo_produto, i.descricao descricao_produto,"
    " case when upper(i.unidade) = 'KG' then 1 else i.quantidade end volumes,"
    " case when upper(i.unidade) = 'KG' then i.quantidade else 0 end peso, i.unidade, i.valor_unitario,"
    " nvl(i.valor_icms_substituto, 0) valor_icms_st, p.ordem_carregamento,"
    " r.codigo_motorista || ' - ' || r.nome_motorista motorista, r.sequencial_regiao_venda regiao,"
    " nvl(r.placa_veiculo, nf.placa_veiculo) placa, ns.sequencial_romaneio romaneio,"
    " round(i.quantidade * i.valor_unitario + nvl(i.valor_icms_substituto, 0), 2) valor_total_linha"
    " from (select x.*, row_number() over (order by x.numero_item) linha from kovra_nfe.item_nota_fiscal x"
    "       where x.id_nota_fiscal = :id_nota_fiscal) i"
    " join kovra_nfe.nota_fiscal nf on nf.id_nota_fiscal = i.id_nota_fiscal"
    " left join kovra_fis.empresa emp on emp.codigo_empresa = nf.codigo_empresa"
    " left join kovra_ven.entidade e on e.id_entidade = nf.id_entidade_dest"
    " left join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
    " left join kovra_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido"
    " left join kovra_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido"
    " left join kovra_fin.especie_cobranca ec on ec.id_especie_cobranca = nvl(p.id_especie_cobranca, ns.id_especie_cobranca)"
    " left join kovra_ven.romaneio r on r.sequencial_romaneio = ns.sequencial_romaneio"
    " where i.linha between :inicio and :fim order by i.linha";

// Title number and instalment are joined, so title 4501, instalment 2 shows as 4501/2. The rows
// come by due date, the order in which MontaParte receives them. A note with no row in nota_saida,
// or with no titles, gives an empty result.
const char *const SQLComprovanteTitulos =
    "select t.numero_titulo || '/' || t.parcela numero, t.data_vencimento, t.valor"
    " from kovra_fin.titulo_receber t join kovra_mat.nota_saida ns on ns.sequencial_nota_saida = t.sequencial_nota_saida"
    " where ns.id_nota_fiscal = :id_nota_fiscal order by t.data_vencimento, t.parcela";

// Totals of the whole note, not of the lines of one part. An item sold by KG counts as one volume
// and gives its quantity as weight; any other unit adds its quantity to the volumes and nothing to
// the weight. Items of 12.5 KG and 3 CX give volumes 1 + 3 = 4 and peso 12.5. valor_total is the
// amount stored on the note, while valor_itens adds up the rounded lines, so the two may differ.
// The join on the items is an inner one: a note without items returns no row.
const char *const SQLComprovanteTotal =
    "select count(*) itens, nf.valor_total, e.razao_social, kovra.formata_cnpj(e.cpf_cnpj) cnpj,"
    " sum(case when upper(i.unidade) = 'KG' then i.quantidade else 0 end) peso,"
    " sum(case when upper(i.unidade) = 'KG' then 1 else i.quantidade end) volumes,"
    " sum(round(i.quantidade * i.valor_unitario + nvl(i.valor_icms_substituto, 0), 2)) valor_itens"
    " from kovra_nfe.nota_fiscal nf join kovra_nfe.item_nota_fiscal i on i.id_nota_fiscal = nf.id_nota_fiscal"
    " left join kovra_ven.entidade e on e.id_entidade = nf.id_entidade_dest"
    " where nf.id_nota_fiscal = :id_nota_fiscal group by nf.valor_total, e.razao_social, e.cpf_cnpj";

// The slaughter record of each sold batch of the orders of key list 13, when the company asks.
const char *const SQLComprovanteRastreabilidade =
    "select e.razao_social cliente, ra.especie, ra.sequencia_abate, ra.data_abate, count(*) quantidade,"
    " pr.descricao produto, sum(l.peso) peso, isp.valor_unitario, round(sum(l.peso) * isp.valor_unitario, 2) valor"
    " from kovra_mat.nota_saida ns"
    " join kovra_ven.parametros par on par.codigo_empresa = ns.codigo_empresa and par.imp_rastreab_comprov_entrega = 1"
    " join kovra_ven.item_saida_produto isp on isp.sequencial_nota_saida = ns.sequencial_nota_saida"
    " join kovra_ven.item_saida_produto_lote l on l.id_item_saida_produto = isp.id_item_saida_produto"
    " join kovra_pcp.lote_entrada le on to_char(le.id_lote_entrada) = l.id_lote"
    " join kovra_pcp.quarteio q on q.id_quarteio = le.id_quarteio"
    " join kovra_pec.registro_abate ra on ra.id_registro_abate = q.id_registro_abate"
    " left join kovra_ven.produto pr on pr.sequencial_produto = isp.sequencial_produto"
    " left join kovra_nfe.nota_fiscal nf on nf.id_nota_fiscal = ns.id_nota_fiscal"
    " left join kovra_ven.entidade e on e.id_entidade = nf.id_entidade_dest"
    " where ns.sequencial_pedido in (select numero from kovra.clausula_in where chave = 13)"
    " group by e.razao_social, ra.especie, ra.sequencia_abate, ra.data_abate, pr.descricao, isp.valor_unitario"
    " order by e.razao_social, ra.sequencia_abate";

// Item lines of 4.5 mm; 24 mm of the totals, titles, receipt strip and signature.
TComprovanteEntrega comprovante(4.5, 24);
// Whether the receipt strip shows. ppSummaryBand5AfterPrint decides it and
// ppGroupFooterBand4BeforePrint applies it to the labels, so the first must have run before a
// receipt prints. Like comprovante, it belongs to the program and not to one TF_eDoc.
bool recibo = false;

// A horizontal rule over the 190 mm that the receipt's columns use, at height y of the band.
void Linha(TReportBand *banda, double y) {
  auto *l = new TppLine(banda);
  l->SetBounds(0, y, 190, 0.5);
}

// Creates the label through comprovante under a name, and the handlers below fetch it again by
// that name to set its caption or visibility. Renaming a label here means renaming it in those
// handlers too.
TppLabel *Rotulo(TReportBand *banda, const QString &nome, const QString &texto, double x, double y, double w,
                 double tamanho = 8, bool negrito = false, int alinhamento = reportalign::Left) {
  return comprovante.Rotulo(banda, nome, texto, x, y, w, tamanho, negrito, alinhamento);
}

// 1234567.8 as "1.234.567,80".
QString Brasileiro(double valor) { return FormatFloat("#,0.00", valor); }

}  // namespace

// Builds the report on the first call and keeps it in ppComprovante; later calls reuse the layout
// and reset just the state of the run. The caller must have opened Q_ComprovanteQuebra, since it
// is walked here without being opened. A change to the layout code has no effect on a form whose
// report already exists.
void TF_eDoc::imprimirRelatorioComprovante(int linhas, bool Visualiza) {
  if (!ppComprovante) {
    Q_Comprovante = NovaQueryEdoc(this, "Q_Comprovante", SQLComprovante);
    Q_ComprovanteTitulos = NovaQueryEdoc(this, "Q_ComprovanteTitulos", SQLComprovanteTitulos);
    Q_ComprovanteTotal = NovaQueryEdoc(this, "Q_ComprovanteTotal", SQLComprovanteTotal);
    Q_ComprovanteRastreabilidade = NovaQueryEdoc(this, "Q_ComprovanteRastreabilidade", SQLComprovanteRastreabilidade);
    auto *r = ppComprovante = new TppReport(this);
    r->SetName("ppComprovante");
    r->SetReportTitle("Comprovante de Entrega");
    TppDBPipeline *quebras = PipelineRelatorio(this, Q_ComprovanteQuebra, "ppDBComprovanteQuebra"),
                  *itens = PipelineRelatorio(this, Q_Comprovante, "ppDBComprovante");
    // The break query drives the report, so the detail band prints once per break row. The item
    // lines have a pipeline of their own and come out in the subreport inside that band.
    r->SetDataPipeline(quebras);
    auto *d = comprovante.detalhe = new TppDetailBand(r);
    d->SetName("ppDetailBand8");
    d->SetHeight(40);
    // Before the band prints, this handler loads the items, titles and totals of the current break
    // row. Without it the subreport would repeat the data of the row before.
    d->BeforePrint = [this](TReportBand *, bool &) { ppDetailBand8BeforePrint(); };
    Linha(d, 0);
    Rotulo(d, "ppLabelTitulo", "COMPROVANTE DE ENTREGA", 0, 1.5, 100, 11, true);
    Rotulo(d, "ppLabelVia", "1a. Via", 150, 1.5, 40, 10, true, reportalign::Right);
    // Left blank here; ppTitleBand4BeforePrint writes the part number for each break row.
    Rotulo(d, "ppLabelParte", "", 150, 7, 40, 7, false, reportalign::Right);
    CampoRelatorio(d, itens, "EMPRESA", 0, 7, 100, {}, reportalign::Left, 8);
    CamposRotulados(d, itens,
                    {{"Documento:", 0, 12, 18, "DOCUMENTO", 18, 35, ""},
                     {"Emissão:", 55, 12, 14, "DATA_EMISSAO", 69, 22, "dd/mm/yyyy"},
                     {"Pedido:", 93, 12, 12, "PEDIDO", 105, 20, ""},
                     {"Romaneio:", 127, 12, 16, "ROMANEIO", 143, 20, ""},
                     {"Cliente:", 0, 16.5, 18, "CLIENTE_CNPJ", 18, 120, ""},
                     {"Fantasia:", 140, 16.5, 15, "FANTASIA", 155, 35, ""},
                     {"Endereço:", 0, 21, 18, "ENDERECO", 18, 70, ""},
                     {"", 90, 21, 0, "BAIRRO_CIDADE_UF", 90, 60, ""},
                     {"", 152, 21, 0, "CEP", 152, 38, ""},
                     {"", 0, 25.5, 0, "TELEFONES", 0, 90, ""},
                     {"Categoria:", 92, 25.5, 16, "CATEGORIA", 108, 40, ""},
                     {"Cobrança:", 150, 25.5, 16, "ESPECIE_COBRANCA", 166, 24, ""},
                     {"Agente:", 0, 30, 12, "AGENTE", 12, 20, ""},
                     {"Condição:", 35, 30, 16, "CONDICAO_PAGAMENTO", 51, 15, ""},
                     {"Motorista:", 68, 30, 16, "MOTORISTA", 84, 50, ""},
                     {"Placa:", 136, 30, 10, "PLACA", 146, 20, ""},
                     {"Região:", 168, 30, 12, "REGIAO", 180, 10, ""}});
    // The item table starts at 35 mm, below the last row of header fields, which sits at 30 mm. A
    // further row of fields needs this offset moved down as well.
    TppSubReport *sub = TabelaComprovante(d, "ppSubReportItens", 35, itens);
    TReportBand *titulo = sub->TitleBand();
    titulo->SetName("ppTitleBand4");
    titulo->SetHeight(5);
    const std::vector<TColunaComprovante> colunas = {
        {"Produto", "CODIGO_PRODUTO", 0, 18, ""},       {"Descrição", "DESCRICAO_PRODUTO", 18, 62, ""},
        {"Volumes", "VOLUMES", 80, 16, "#,0.###"},      {"Peso", "PESO", 96, 20, "#,0.000"},
        {"Un", "UNIDADE", 117, 8, ""},                  {"Unitário", "VALOR_UNITARIO", 125, 20, "#,0.0000"},
        {"ICMS ST", "VALOR_ICMS_ST", 145, 18, "#,0.00"}, {"Total", "VALOR_TOTAL_LINHA", 163, 27, "#,0.00"}};
    TReportBand *item = sub->DetailBand();
    item->SetName("ppDetailBand10");
    item->SetHeight(comprovante.LinhaItem);
    // Passes on the height each item line had once printed, which lets comprovante count the room
    // used instead of assuming the nominal 4.5 mm.
    item->AfterPrint = [this](TReportBand *b, bool) { ppDetailBand10AfterPrint(b->Height()); };
    // One column list feeds both the title band and the item band, which keeps headings and values
    // aligned when a width changes.
    comprovante.Colunas(titulo, item, itens, "ppTitulo_", 0, colunas, 7);
    // The summary band of the subreport closes each part. It is kept in comprovante.rodape because
    // its contents depend on the part being printed.
    TReportBand *rodape = comprovante.rodape = sub->SummaryBand();
    rodape->SetName("ppGroupFooterBand4");
    Linha(rodape, 0);
    Rotulo(rodape, "ppLabelContinua", "...............", 0, 1, 190, 8, true, reportalign::Right);
    const struct {
      const char *nome;
      double x;
    } totais[] = {{"ppLabelTotalItens", 0}, {"ppLabelTotalValor", 40}, {"ppLabelTotalVolumes", 95}, {"ppLabelTotalPeso", 145}};
    // The four totals start without text. ppDetailBand8BeforePrint lists the same names with their
    // prefix, field and mask, and the two lists have to agree.
    for (const auto &t : totais) Rotulo(rodape, t.nome, "", t.x, 1, 45, 8, true);
    Rotulo(rodape, "ppLabelTitulos", "", 0, 6, 190, 7);
    Rotulo(rodape, "ppLabelRecibo", "RECIBO", 0, 11, 20, 9, true);
    Rotulo(rodape, "ppLabelReciboTexto", "", 20, 11, 170, 8);
    Rotulo(rodape, "ppLabelData", "Data: ____/____/________", 0, 17, 60, 8);
    Rotulo(rodape, "ppLabelAssinatura", "Assinatura / Carimbo: ______________________________________________", 70, 17,
           120, 8);
    // The closing rule lies at 22.5 mm, inside the 24 mm given to comprovante for this strip.
    // Anything added below it must keep within that figure or the figure must grow.
    Linha(rodape, 22.5);

    // The traceability pages read their own query, filtered by key list 13 and not by the current
    // note, so they cover the orders of the whole run.
    TppDBPipeline *lotes = PipelineRelatorio(this, Q_ComprovanteRastreabilidade, "ppDBComprovanteRastreabilidade");
    comprovante.Rastreabilidade(
        r, lotes, "COMPROVANTE DE RASTREABILIDADE DO ABATE",
        {{"Cliente", "CLIENTE", 0, 40, ""},          {"Espécie", "ESPECIE", 40, 16, ""},
         {"Abate", "SEQUENCIA_ABATE", 56, 14, ""},   {"Data Abate", "DATA_ABATE", 70, 20, "dd/mm/yyyy"},
         {"Qtde", "QUANTIDADE", 90, 12, "#,0"},      {"Produto", "PRODUTO", 103, 35, ""},
         {"Peso", "PESO", 138, 17, "#,0.000"},       {"Unitário", "VALOR_UNITARIO", 155, 17, "#,0.00"},
         {"Valor", "VALOR", 172, 18, "#,0.00"}},
        7, {[this] { ppSummaryBand5BeforePrint(); }, [this] { ppSummaryBand5AfterPrint(); },
            [this] { ppGroupHeaderBand7BeforePrint(); }});
  }
  // comprovante outlives the call, so the line limit, the part count and the logo's tag left by
  // the previous run are set again before anything prints.
  comprovante.linhas = linhas;
  comprovante.partes = 0;
  comprovante.logo->SetTag(0);
  // The orders of the receipts are known before the first one prints: the receipt strip
  // depends on whether they have a traceability page.
  LimpaClausulaIn(13);
  // One entry per break row. A note split into three parts enters its order three times, which
  // does not multiply the traceability rows, because the list is read with an "in" subquery.
  for (Q_ComprovanteQuebra->First(); !Q_ComprovanteQuebra->Eof(); Q_ComprovanteQuebra->Next())
    InsereClausulaIn(13, Q_ComprovanteQuebra->FieldByName("sequencial_pedido")->AsFloat());
  // The loop has run to the end; the step after this one reads the company from the current row,
  // so the dataset goes back to the first.
  Q_ComprovanteQuebra->First();
  // Called by hand before printing: it reopens the traceability query now that key 13 is filled
  // and sets recibo, which the first receipt already needs. It cannot move above the loop that
  // fills the key.
  ppSummaryBand5AfterPrint();
  if (Q_ComprovanteQuebra->IsEmpty()) return;
  // With no base name the report gets an empty file name; with a base of "carga12" the name
  // becomes "carga12-comprovante.pdf".
  EnviaRelatorioEdoc(ppComprovante, Visualiza,
                     FArquivoComprovantes.isEmpty() ? QString() : FArquivoComprovantes + "-comprovante.pdf");
  // Printing moves the break query, so the caller gets it back on its first row.
  Q_ComprovanteQuebra->First();
}

// Shows the part and the last part of the note, as in "2 / 3", from the current break row.
void TF_eDoc::ppTitleBand4BeforePrint() {
  comprovante.Rotulo("ppLabelParte")
      ->SetCaption(Q_ComprovanteQuebra->FieldByName("quebra")->AsString() + " / " +
                   Q_ComprovanteQuebra->FieldByName("quebra_final")->AsString());
}

// Runs once per break row. The footer handler comes first because it binds Q_ComprovanteTotal to
// the row's note, and MontaParte is then handed that query for the totals. Each entry gives a
// label, its prefix, the field and the mask: a peso of 12.5 under "#,0.000" reads "Peso: 12,500".
void TF_eDoc::ppDetailBand8BeforePrint() {
  ppGroupFooterBand4BeforePrint();
  comprovante.MontaParte(Q_ComprovanteQuebra, Q_Comprovante, Q_ComprovanteTitulos, "numero", Q_ComprovanteTotal,
                         {{"ppLabelTotalItens", "Itens: ", "itens", "0"},
                          {"ppLabelTotalValor", "Total: ", "valor_total", "#,0.00"},
                          {"ppLabelTotalVolumes", "Volumes: ", "volumes", "#,0.###"},
                          {"ppLabelTotalPeso", "Peso: ", "peso", "#,0.000"}});
  ppTitleBand4BeforePrint();
}

// Called after each item line of the subreport with the height of the printed band.
void TF_eDoc::ppDetailBand10AfterPrint(double altura) { comprovante.LinhaImpressa(altura); }

// Reopens the totals for the note of the current break row, so each part of a split note shows the
// same totals. The receipt text names the note's recipient and its valor_total. The text is set
// even while the strip is hidden; recibo governs visibility alone.
void TF_eDoc::ppGroupFooterBand4BeforePrint() {
  Q_ComprovanteTotal->Close();
  Q_ComprovanteTotal->ParamByName("id_nota_fiscal")->SetAsFloat(Q_ComprovanteQuebra->FieldByName("id_nota_fiscal")->AsFloat());
  Q_ComprovanteTotal->Open();
  comprovante.Rotulo("ppLabelReciboTexto")
      ->SetCaption("Recebemos de " + Q_ComprovanteTotal->FieldByName("razao_social")->AsString() + " (" +
                   Q_ComprovanteTotal->FieldByName("cnpj")->AsString() + ") a importância de " + "R$ " +
                   Brasileiro(Q_ComprovanteTotal->FieldByName("valor_total")->AsFloat()));
  // Heading and text are switched together, and on each part, because the labels are reused from
  // one receipt to the next.
  for (const char *nome : {"ppLabelRecibo", "ppLabelReciboTexto"}) comprovante.Rotulo(nome)->SetVisible(recibo);
}

void TF_eDoc::ppSummaryBand5BeforePrint() { comprovante.AbreRastreabilidade(Q_ComprovanteRastreabilidade); }

// Refreshes the traceability rows and decides the receipt strip from them. The strip shows when
// there are no such rows, there is a receipt to print and the company's parameter is 1; one
// traceability row is enough to hide it. When called from imprimirRelatorioComprovante, the
// company is that of the first break row, and it counts for the whole run.
void TF_eDoc::ppSummaryBand5AfterPrint() {
  // An open dataset would keep its old rows, so it is closed first to read the present contents of
  // key 13.
  Q_ComprovanteRastreabilidade->Close();
  Q_ComprovanteRastreabilidade->Open();
  recibo = false;
  if (Q_ComprovanteRastreabilidade->IsEmpty() && !Q_ComprovanteQuebra->IsEmpty()) {
    // Created without an owner and held by the unique_ptr, so the query is released on leaving the
    // block, also when Open fails.
    auto q = std::unique_ptr<TQuery>(NovaQueryEdoc(nullptr, "Q_ReciboPagamento",
                                                   "select nvl(imprime_recibo_pgto_entrega, 0) recibo"
                                                   " from kovra_ven.parametros where codigo_empresa = :codigo_empresa"));
    q->ParamByName("codigo_empresa")->SetAsFloat(Q_ComprovanteQuebra->FieldByName("codigo_empresa")->AsFloat());
    q->Open();
    // A company with no parameters row, or with the parameter null, which nvl turns into 0, prints
    // no receipt strip.
    recibo = !q->IsEmpty() && q->FieldByName("recibo")->AsInteger() == 1;
  }
}

void TF_eDoc::ppGroupHeaderBand7BeforePrint() { comprovante.CarregaLogo(); }
