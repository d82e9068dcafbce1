/*
 * Builds and prints the delivery receipts and the stub list for selected NF-e, and undoes the
 * billing of selected CT-e. ligarComprovantes creates the queries, both reports and the button
 * handlers, so it has to run before the rest. A click on a receipt button checks the selection,
 * asks for the options and calls imprimeComprovante and imprimeRelacaoCanhotos, while the print
 * events prepare each receipt part as it is reached. The queries find their notes through numbered
 * key lists in kovra.clausula_in: 1 for the receipts, 13 for the stubs. The print events share the
 * file-level objects comprovante and rodapePagina.
 */
#include "Dialogs.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc_ViagensCTe.h"
#include "U_LayoutNotaFiscal.h"
#include "U_eDoc_ComprovanteEntrega.h"
#include "U_eDoc_Impressao_Comprovantes.h"
#include "U_eDoc_Nativo.h"

#include <QHash>

#include <algorithm>

namespace {

// One row per note of key list 1 and receipt part of :linhas item lines.
const char *const SQLComprovanteQuebra =
    "select q.id_nota_fiscal, q.quebra, q.quebra_final, q.quebra * :linhas - (:linhas - 1) inicio_selecao,"
    " q.quebra * :linhas fim_selecao, nf.codigo_empresa, nf.numero numero_documento, nf.serie, nf.data_emissao, nf.destinatario,"
    " e.cpf_cnpj, ns.sequencial_pedido, ns.sequencial_romaneio, nvl(p.numero_pedido, ns.sequencial_pedido) numero_pedido"
    " from (select distinct i.id_nota_fiscal, ceil(i.linha * 1.0 / :linhas) quebra,"
    "         ceil(i.itens / 13.0) quebra_final"
    "       from (select id_nota_fiscal, row_number() over (partition by id_nota_fiscal order by numero_item) linha,"
    "               count(*) over (partition by id_nota_fiscal) itens"
    "             from kovra_nfe.item_nota_fiscal"
    "             where id_nota_fiscal in (select numero from kovra.clausula_in where chave = 1)) i) q,"
    " kovra_nfe.nota_fiscal nf, kovra_ven.entidade e, kovra_mat.nota_saida ns, kovra_ven.pedido p"
    " where nf.id_nota_fiscal = q.id_nota_fiscal and e.id_entidade(+) = nf.id_entidade_dest"
    " and ns.id_nota_fiscal(+) = nf.id_nota_fiscal and p.sequencial_pedido(+) = ns.sequencial_pedido"
    " order by nf.data_emissao, nf.numero, q.quebra";

// The items inicio..fim of one note.
const char *const SQLComprovante =
    "select i.numero_item, i.codigo_produto, i.descricao, i.unidade, i.quantidade, i.valor_unitario,"
    " round(i.quantidade * i.valor_unitario + nvl(i.valor_icms_substituto, 0), 2) valor_total"
    " from (select x.*, row_number() over (order by x.numero_item) linha from kovra_nfe.item_nota_fiscal x"
    "       where x.id_nota_fiscal = :id_nota_fiscal) i"
    " where i.linha between :inicio and :fim order by i.numero_item";

// Titles hang on the outbound note, not on the NF-e itself, so a fiscal note without a nota_saida
// row yields no titles. Title 123 with instalment 2 comes out as "123/2".
const char *const SQLComprovanteTitulos =
    "select t.numero_titulo || '/' || t.parcela titulo, t.data_vencimento, t.valor"
    " from kovra_fin.titulo_receber t, kovra_mat.nota_saida ns"
    " where t.sequencial_nota_saida = ns.sequencial_nota_saida and ns.id_nota_fiscal = :id_nota_fiscal"
    " order by t.data_vencimento, t.parcela";

// Totals of the whole note, not of one receipt part. Each line is rounded before the sum, with the
// same expression as in SQLComprovante, so the total agrees with the printed lines: two lines of 3
// x 0.335 give 1.01 + 1.01 = 2.02, where rounding only the sum would give 2.01. Quantities in KG,
// in either letter case, go to peso; other units, and a null unit, go to volumes.
const char *const SQLComprovanteTotal =
    "select count(*) itens, sum(round(quantidade * valor_unitario + nvl(valor_icms_substituto, 0), 2)) valor_total,"
    " sum(decode(upper(unidade), 'KG', quantidade, 0)) peso, sum(decode(upper(unidade), 'KG', 0, quantidade)) volumes"
    " from kovra_nfe.item_nota_fiscal where id_nota_fiscal = :id_nota_fiscal";

// The stub list: NF-e of key list 13 of the permitted companies.
const char *const SQLCanhotos =
    "select e.cpf_cnpj cnpj_cliente, nf.destinatario razao_social, nf.numero numero_documento, nf.serie,"
    " nf.data_emissao, nf.valor_total, r.placa_veiculo placa, ns.sequencial_romaneio,"
    " decode(nf.situacao, 'A', 'Autorizada', 'C', 'Cancelada', 'D', 'Digitação', 'P', 'Processamento', 'G',"
    " 'Denegada', nf.situacao) situacao, nf.chave_acesso, nf.codigo_empresa,"
    " p.codigo_representante representante, ns.sequencial_pedido pedido, ec.descricao especie_cobranca,"
    " 'SÉRIE : ' || nf.serie serie_extenso, 'No. ' || nf.numero numero_extenso"
    " from kovra_nfe.nota_fiscal nf, kovra_ven.entidade e, kovra_mat.nota_saida ns, kovra_ven.romaneio r,"
    " kovra_ven.pedido p, kovra_fin.especie_cobranca ec"
    " where nf.id_nota_fiscal in (select numero from kovra.clausula_in where chave = 13)"
    " and upper(nvl(nf.especie, 'NFe')) = 'NFE'"
    " and nf.codigo_empresa in (select codigo_empresa from kovra.empresas_permitidas)"
    " and e.id_entidade(+) = nf.id_entidade_dest and ns.id_nota_fiscal(+) = nf.id_nota_fiscal"
    " and r.sequencial_romaneio(+) = ns.sequencial_romaneio and p.sequencial_pedido(+) = ns.sequencial_pedido"
    " and ec.id_especie_cobranca(+) = nvl(p.id_especie_cobranca, ns.id_especie_cobranca)"
    " order by ns.sequencial_romaneio, nf.data_emissao, nf.numero";

// The lots of the outbound items of the notes of key list 1.
const char *const SQLComprovanteRastreabilidade =
    "select ns.nota_saida, pr.descricao produto, l.id_lote, l.numero_caixa, l.peso, l.data_producao"
    " from kovra_ven.item_saida_produto_lote l, kovra_ven.item_saida_produto i, kovra_mat.nota_saida ns,"
    " kovra_ven.produto pr"
    " where i.id_item_saida_produto = l.id_item_saida_produto and ns.sequencial_nota_saida = i.sequencial_nota_saida"
    " and pr.sequencial_produto(+) = i.sequencial_produto"
    " and ns.id_nota_fiscal in (select numero from kovra.clausula_in where chave = 1)"
    " order by ns.nota_saida, l.id_lote, l.numero_caixa";

// Item lines of 5 mm; 31 mm of the totals, titles and signature.
TComprovanteEntrega comprovante(5, 31);
// Null until ligarComprovantes creates the band; the print events then switch its visibility for
// each run.
TReportBand *rodapePagina = nullptr;  // the receipt of payment on delivery

// Creates the label through the shared comprovante object, so that a print event can fetch it
// again by name, as ppTitleBand4BeforePrint does with ppLabelParte.
TppLabel *Rotulo(TReportBand *banda, const QString &nome, const QString &texto, double x, double y, double w,
                 double tamanho = 8, bool negrito = false, int alinhamento = reportalign::Left) {
  return comprovante.Rotulo(banda, nome, texto, x, y, w, tamanho, negrito, alinhamento);
}

void Linha(TReportBand *banda, double x, double y, double w) {
  auto *l = new TppLine(banda);
  l->SetBounds(x, y, w, 0.5);
}

}  // namespace

// Order matters here: the queries come first because the pipelines are built on them, and
// btnDesfazer must already be in place because the new button is positioned from its bounds.
void TF_eDoc_Nativo::ligarComprovantes() {
  Q_ComprovanteQuebra = NovaQueryEdoc(this, "Q_ComprovanteQuebra", SQLComprovanteQuebra);
  Q_Comprovante = NovaQueryEdoc(this, "Q_Comprovante", SQLComprovante);
  Q_ComprovanteTitulos = NovaQueryEdoc(this, "Q_ComprovanteTitulos", SQLComprovanteTitulos);
  Q_ComprovanteTotal = NovaQueryEdoc(this, "Q_ComprovanteTotal", SQLComprovanteTotal);
  Q_Canhotos = NovaQueryEdoc(this, "Q_Canhotos", SQLCanhotos);
  Q_ComprovanteRastreabilidade = NovaQueryEdoc(this, "Q_ComprovanteRastreabilidade", SQLComprovanteRastreabilidade);
  // The display format belongs to the field objects, so it is set once the open query has its
  // fields.
  Q_Canhotos->AfterOpen = [this](TDataSet *d) { Q_CanhotosAfterOpen(d); };

  // ---- ppComprovante: one receipt part per row of Q_ComprovanteQuebra, two to a page.
  auto *r = ppComprovante = new TppReport(this);
  r->SetName("ppComprovante");
  r->SetReportTitle("Comprovante de Entrega");
  TppDBPipeline *quebras = PipelineRelatorio(this, Q_ComprovanteQuebra, "ppDBComprovanteQuebra"),
                *itens = PipelineRelatorio(this, Q_Comprovante, "ppDBComprovante");
  r->SetDataPipeline(quebras);
  // Clears what an earlier run left behind, so that a print after a preview starts from the same
  // state. The payment receipt stays hidden until ppSummaryBand5AfterPrint decides on it. The
  // lambda may name rodapePagina although it is assigned further down, because it runs at print
  // time.
  r->BeforePrint = [](TCustomReport *) {
    comprovante.partes = 0;
    rodapePagina->SetVisible(false);
    comprovante.logo->SetTag(0);
  };
  auto *detalhe = comprovante.detalhe = new TppDetailBand(r);
  detalhe->SetName("ppDetailBand8");
  // The header strip ends where the item table begins, at 27, so the two numbers must change
  // together. A part of 13 lines takes 27 + 5 for the column titles + 13 x 5 for the items + 31
  // for the footer = 128 mm, hence 256 mm for the two parts of a page.
  detalhe->SetHeight(27);
  // Runs once per part, with Q_ComprovanteQuebra standing on that part's row.
  detalhe->BeforePrint = [this](TReportBand *, bool &) { ppDetailBand8BeforePrint(); };
  Linha(detalhe, 0, 0, 190);
  Rotulo(detalhe, "ppLabelTitulo", "COMPROVANTE DE ENTREGA", 0, 2, 110, 12, true);
  Rotulo(detalhe, "ppLabelVia", "1a. Via", 150, 2, 40, 10, true, reportalign::Right);
  Rotulo(detalhe, "ppLabelParte", "", 150, 8, 40, 8, false, reportalign::Right);
  // Each entry places a bold label at x and its field at xc on the same height y. The field name
  // also forms the label's name.
  const struct {
    const char *rotulo;
    double x, y, w;
    const char *campo;
    double xc, wc;
    const char *formato;
  } cabecalho[] = {{"Nota Fiscal:", 0, 9, 22, "NUMERO_DOCUMENTO", 22, 25, ""},
                   {"Série:", 50, 9, 12, "SERIE", 62, 12, ""},
                   {"Emissão:", 78, 9, 16, "DATA_EMISSAO", 94, 24, "dd/mm/yyyy"},
                   {"Cliente:", 0, 15, 22, "DESTINATARIO", 22, 110, ""},
                   {"CNPJ/CPF:", 135, 15, 20, "CPF_CNPJ", 155, 35, ""},
                   {"Pedido:", 0, 21, 22, "NUMERO_PEDIDO", 22, 30, ""},
                   {"Romaneio:", 55, 21, 20, "SEQUENCIAL_ROMANEIO", 75, 30, ""}};
  for (const auto &c : cabecalho) {
    Rotulo(detalhe, QString("ppLabel_") + c.campo, c.rotulo, c.x, c.y, c.w, 8, true);
    CampoRelatorio(detalhe, quebras, c.campo, c.xc, c.y, c.wc, c.formato);
  }
  TppSubReport *produtos = TabelaComprovante(detalhe, "ppSubReportItens", 27, itens);
  TReportBand *titulos = produtos->TitleBand();
  titulos->SetHeight(5);
  // Each column starts where the previous one ends (0 + 10, 10 + 22 = 32, 32 + 78 = 110 and so
  // on), and the last ends at 164 + 26 = 190, the width of the ruled lines. Widening one column
  // means shifting those after it.
  const std::vector<TColunaComprovante> colunas = {
      {"Item", "NUMERO_ITEM", 0, 10, ""},               {"Código", "CODIGO_PRODUTO", 10, 22, ""},
      {"Descrição", "DESCRICAO", 32, 78, ""},           {"Un", "UNIDADE", 110, 10, ""},
      {"Quantidade", "QUANTIDADE", 120, 22, "#,0.000"}, {"Unitário", "VALOR_UNITARIO", 142, 22, "#,0.0000"},
      {"Total", "VALOR_TOTAL", 164, 26, "#,0.00"}};
  TReportBand *item = produtos->DetailBand();
  item->SetName("ppDetailBand10");
  item->SetHeight(comprovante.LinhaItem);
  // Tells comprovante about each item line that was printed, so the event must stay attached to
  // the band that carries the items.
  item->AfterPrint = [this](TReportBand *, bool) { ppDetailBand10AfterPrint(); };
  comprovante.Colunas(titulos, item, itens, "ppTitulo_", 0, colunas, 8);
  // The footer of a part keeps the receipt's height whatever the number of its items.
  TReportBand *rodape = comprovante.rodape = produtos->SummaryBand();
  rodape->SetName("ppGroupFooterBand");
  Linha(rodape, 0, 0, 190);
  // Occupies the same strip, y = 1, as the total labels created below.
  Rotulo(rodape, "ppLabelContinua", "Continua . . . . . . . . . . . . . . . . . . . .", 0, 1, 190, 8, false,
         reportalign::Right);
  // These captions are placeholders: ppDetailBand8BeforePrint hands the same four names to
  // MontaParte together with the value fields and formats. Renaming a label here requires the same
  // change there.
  const struct {
    const char *nome, *rotulo;
    double x;
  } totais[] = {{"ppLabelTotalItens", "Itens:", 0}, {"ppLabelTotalValor", "Valor Total:", 40},
                {"ppLabelTotalPeso", "Peso:", 100}, {"ppLabelTotalVolumes", "Volumes:", 150}};
  for (const auto &t : totais) Rotulo(rodape, t.nome, t.rotulo, t.x, 1, 38, 8, true);
  Rotulo(rodape, "ppLabelTitulos", "", 0, 7, 190, 7);
  Rotulo(rodape, "ppLabelRecebemos",
         "Recebi(emos) as mercadorias constantes da nota fiscal indicada acima, em perfeito estado.", 0, 13, 190, 8);
  Rotulo(rodape, "ppLabelData", "Data: ____/____/________", 0, 22, 60, 8);
  Rotulo(rodape, "ppLabelAssinatura", "Assinatura / Carimbo: ______________________________________________", 70, 22,
         120, 8);
  Linha(rodape, 0, 29, 190);

  // The traceability of the goods after the receipts, on a page of its own when there is any.
  TppDBPipeline *lotes = PipelineRelatorio(this, Q_ComprovanteRastreabilidade, "ppDBComprovanteRastreabilidade");
  // The three callbacks are, in order, the ones before and after the summary band and the one
  // before the group header. The first opens the lots and the second tests whether there were any,
  // so they cannot be swapped.
  comprovante.Rastreabilidade(
      r, lotes, "RASTREABILIDADE DOS PRODUTOS ENTREGUES",
      {{"Nota", "NOTA_SAIDA", 0, 20, ""},        {"Produto", "PRODUTO", 20, 70, ""},
       {"Lote", "ID_LOTE", 90, 35, ""},          {"Caixa", "NUMERO_CAIXA", 125, 20, ""},
       {"Peso", "PESO", 145, 20, "#,0.000"},     {"Produção", "DATA_PRODUCAO", 167, 23, "dd/mm/yyyy"}},
      8, {[this] { ppSummaryBand5BeforePrint(); }, [this] { ppSummaryBand5AfterPrint(); },
          [this] { ppGroupHeaderBand7BeforePrint(); }});
  // The receipt of payment on delivery closes the last page when the company asks for it.
  auto *pagamento = rodapePagina = new TppFooterBand(r);
  pagamento->SetName("ppFooterBand4");
  pagamento->SetHeight(22);
  Linha(pagamento, 0, 0, 190);
  Rotulo(pagamento, "ppLabelReciboPagamento", "RECIBO DE PAGAMENTO NA ENTREGA", 0, 2, 190, 10, true);
  Rotulo(pagamento, "ppLabelReciboTexto",
         "Recebi(emos) o valor referente às notas fiscais acima na entrega das mercadorias.", 0, 9, 190, 8);
  Rotulo(pagamento, "ppLabelReciboAssinatura",
         "Valor: R$ ______________   Data: ____/____/______   Assinatura: ______________________________", 0, 16, 190, 8);

  // ---- ppCanhotos: one stub per note, the access key as a Code 128 bar code.
  auto *c = ppCanhotos = new TppReport(this);
  c->SetName("ppCanhotos");
  c->SetReportTitle("Relação de Canhotos");
  TppDBPipeline *canhotos = PipelineRelatorio(this, Q_Canhotos, "ppDBCanhotos");
  c->SetDataPipeline(canhotos);
  auto *cabecalhoCanhotos = new TppHeaderBand(c);
  cabecalhoCanhotos->SetHeight(10);
  Rotulo(cabecalhoCanhotos, "ppLabelRelacao", "RELAÇÃO DE CANHOTOS", 0, 0, 120, 12, true);
  PaginaCanhotos(cabecalhoCanhotos);
  TReportBand *canhoto = CanhotoCanhotos(c, canhotos);
  // Labels are 16 wide and fields 18, so an entry needs 34: "Placa:" runs from 40 to 56, its value
  // from 56 to 74, and the next entry starts at 75. A new entry must keep at least that distance.
  const struct {
    const char *rotulo, *campo;
    double x;
  } dados[] = {{"Romaneio:", "SEQUENCIAL_ROMANEIO", 0}, {"Placa:", "PLACA", 40}, {"Pedido:", "PEDIDO", 75},
               {"Repr.:", "REPRESENTANTE", 110}, {"Cobrança:", "ESPECIE_COBRANCA", 140}};
  for (const auto &d : dados) {
    Rotulo(canhoto, QString("ppLabel_") + d.campo, d.rotulo, d.x, 14, 16, 7, true);
    CampoRelatorio(canhoto, canhotos, d.campo, d.x + 16, 14, 18, {}, reportalign::Left, 7);
  }
  ChaveCanhoto(canhoto, canhotos, "ppBarCodeChave", "CHAVE_ACESSO");

  // Both buttons share one handler, so the checks before printing are the same for either.
  btnComprovante->OnClick = [this](TComponent *s) { btnComprovanteClick(s); };
  btnComprovantePy->OnClick = [this](TComponent *s) { btnComprovanteClick(s); };
  BtnCertificados->OnClick = [this](TComponent *s) { BtnCertificadosClick(s); };
  btnDesfazerFaturamentoCTe = CreateControl<TButton>(this, Panel1, "btnDesfazerFaturamentoCTe");
  btnDesfazerFaturamentoCTe->SetCaption("Desfazer Manifestação");
  // Placed 4 to the right of btnDesfazer with the same top and height: with a left of 100 and a
  // width of 90 it starts at 194.
  btnDesfazerFaturamentoCTe->SetBounds(btnDesfazer->Left() + btnDesfazer->Width() + 4, btnDesfazer->Top(), 140,
                                       btnDesfazer->Height());
  btnDesfazerFaturamentoCTe->OnClick = [this](TComponent *s) { btnDesfazerFaturamentoCTeClick(s); };
  btnImprimeNota->OnClick = [this](TComponent *s) { btnImprimeNotaClick(s); };
  BtnCancelaIntegral->OnClick = [this](TComponent *s) { BtnCancelaIntegralClick(s); };
  BtnCancelaFormulario->OnClick = [this](TComponent *s) { BtnCancelaFormularioClick(s); };
  Q_NotaFiscal = NovaQueryEdoc(this, "Q_NotaFiscal", SQLNotaFiscalLayout);
  Q_ItemNota = NovaQueryEdoc(this, "Q_ItemNota", SQLItemNotaLayout);
  // Keeps the items in step with the current note: whenever Q_NotaFiscal moves, the item query is
  // closed, given the new id and opened again. Without the close, the items of the previous note
  // would remain.
  Q_NotaFiscal->AfterScroll = [this](TDataSet *) {
    Q_ItemNota->Close();
    Q_ItemNota->ParamByName("id_nota_fiscal")->SetAsFloat(Q_NotaFiscal->FieldByName("id_nota_fiscal")->AsFloat());
    Q_ItemNota->Open();
  };
  const TLayoutsDaNota layouts = NovosLayoutsDaNota(this);
  ppQ_Reports = layouts.consulta;
  ppDS_Reports = layouts.fonte;
  pp_Reports = layouts.pipeline;
}

void TF_eDoc_Nativo::btnComprovanteClick(TComponent *) {
  try {
    // Works on the selection returned here and walks it from the first row, so the cursor is moved
    // by the check below.
    TQuery *selecao = selecionarNFe();
    if (selecao->IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para Impressão do Comprovante!", mtWarning, {mbOK}, 0);
      return;
    }
    QStringList recusadas;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      const QString situacao = selecao->FieldByName("situacao")->AsString();
      // A note qualifies when it is authorised (A) or cancelled (C), when its forma_emissao
      // differs from 1, or when retornaGeraDocSemValidadeFiscal returns 1. The function comes
      // last, so it is called just for notes that fail the cheaper tests.
      const bool elegivel = situacao == "A" || situacao == "C" || selecao->FieldByName("forma_emissao")->AsInteger() != 1 ||
                            retornaGeraDocSemValidadeFiscal(this, selecao->FieldByName("id_nota_fiscal")->AsFloat()) == 1;
      if (!elegivel) recusadas << selecao->FieldByName("numero_documento")->AsString();
    }
    // One refused note stops the whole batch. With an authorised note 10 and a refused note 11,
    // the message names 11 and neither is printed.
    if (!recusadas.isEmpty()) {
      MessageDlg("Os Documentos " + recusadas.join(", ") +
                     " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!",
                 mtWarning, {mbOK}, 0);
      return;
    }
    LimpaClausulaIn(13);
    std::unique_ptr<TF_eDoc_Impressao_Comprovantes> opcoes(CreateForm<TF_eDoc_Impressao_Comprovantes>(nullptr));
    // Leaving the dialog with anything but OK prints nothing; the unique_ptr frees the form on
    // every way out.
    if (opcoes->ShowModal() != mrOk) return;
    // This 13 is the number of item lines per receipt part and has nothing to do with key list 13,
    // which belongs to the stubs.
    if (opcoes->cbxComprovanteEntrega->Checked()) imprimeComprovante(13, opcoes->vVisualiza);
    if (opcoes->cbxRelacaoCanhotos->Checked()) imprimeRelacaoCanhotos(opcoes->vVisualiza);
  } catch (const EAbort &) {
    // EAbort is passed on to the caller, unlike the other standard exceptions, which end here
    // without a message.
    throw;
  } catch (const std::exception &) {
    // The receipts end quietly on an error.
  }
}

// Expects the ids of the notes in key list 1, which it does not fill itself.
void TF_eDoc_Nativo::imprimeComprovante(int linhas, bool Visualiza) {
  // Must be the same value as the :linhas parameter below, since the query cuts the parts by it
  // and the layout is given it through comprovante.
  comprovante.linhas = linhas;
  comprovante.partes = 0;
  Q_ComprovanteQuebra->Close();
  // The query returns one row per part. A note of 30 items with 13 lines gives ceil(30 / 13) = 3
  // rows, with the item ranges 1 to 13, 14 to 26 and 27 to 39; the last range runs past the end
  // and simply finds items 27 to 30. A note without items gives no row and so no receipt.
  Q_ComprovanteQuebra->ParamByName("linhas")->SetAsInteger(linhas);
  Q_ComprovanteQuebra->Open();
  // An empty FArquivoComprovantes passes an empty file name. Otherwise the suffix keeps this
  // report apart from the stub list, which is built on the same base name.
  EnviaRelatorioEdoc(ppComprovante, Visualiza,
                     FArquivoComprovantes.isEmpty() ? QString() : FArquivoComprovantes + "-comprovante.pdf");
}

// Called from ppDetailBand8BeforePrint rather than attached to a band. The second row of a note of
// 30 items reads "Parte 2 de 3".
void TF_eDoc_Nativo::ppTitleBand4BeforePrint() {
  comprovante.Rotulo("ppLabelParte")
      ->SetCaption("Parte " + Q_ComprovanteQuebra->FieldByName("quebra")->AsString() + " de " +
                   Q_ComprovanteQuebra->FieldByName("quebra_final")->AsString());
}

void TF_eDoc_Nativo::ppDetailBand8BeforePrint() {
  // The totals have to be open for this note before MontaParte receives the query.
  ppGroupFooterBand4BeforePrint();
  comprovante.MontaParte(Q_ComprovanteQuebra, Q_Comprovante, Q_ComprovanteTitulos, "titulo", Q_ComprovanteTotal,
                         {{"ppLabelTotalItens", "Itens: ", "itens", "0"},
                          {"ppLabelTotalValor", "Valor Total: ", "valor_total", "#,0.00"},
                          {"ppLabelTotalPeso", "Peso: ", "peso", "#,0.000"},
                          {"ppLabelTotalVolumes", "Volumes: ", "volumes", "#,0.###"}});
  ppTitleBand4BeforePrint();
}

void TF_eDoc_Nativo::ppDetailBand10AfterPrint() { comprovante.LinhaImpressa(comprovante.LinhaItem); }

// Reruns for each part, so every part of a note gets the same totals of the whole note.
void TF_eDoc_Nativo::ppGroupFooterBand4BeforePrint() {
  Q_ComprovanteTotal->Close();
  Q_ComprovanteTotal->ParamByName("id_nota_fiscal")->SetAsFloat(Q_ComprovanteQuebra->FieldByName("id_nota_fiscal")->AsFloat());
  Q_ComprovanteTotal->Open();
}

void TF_eDoc_Nativo::ppSummaryBand5BeforePrint() { comprovante.AbreRastreabilidade(Q_ComprovanteRastreabilidade); }

// Decides on the payment receipt after the summary has printed, when the lot query is already
// open. It appears only if there are no lots, at least one receipt part exists and the company's
// parameter is 1; a company without a parameter row gets none.
void TF_eDoc_Nativo::ppSummaryBand5AfterPrint() {
  bool recibo = false;
  if (Q_ComprovanteRastreabilidade->IsEmpty() && !Q_ComprovanteQuebra->IsEmpty()) {
    Q_ParametrosVendas->Close();
    // Takes the company from the row the query stands on at the end of the print, so one company
    // decides for the whole run even if the notes belong to several.
    Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Q_ComprovanteQuebra->FieldByName("codigo_empresa")->AsFloat());
    Q_ParametrosVendas->Open();
    recibo = !Q_ParametrosVendas->IsEmpty() && Q_ParametrosVendas->FieldByName("IMPRIME_RECIBO_PGTO_ENTREGA")->AsInteger() == 1;
  }
  rodapePagina->SetVisible(recibo);
}

void TF_eDoc_Nativo::ppGroupHeaderBand7BeforePrint() { comprovante.CarregaLogo(); }

void TF_eDoc_Nativo::Q_CanhotosAfterOpen(TDataSet *DataSet) {
  // FindField gives null for a missing column, in which case the format is skipped instead of
  // raising an error.
  if (TField *f = DataSet->FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
}

void TF_eDoc_Nativo::imprimeRelacaoCanhotos(bool preview) {
  // Emptied first, so that notes of an earlier selection do not come back in the list.
  LimpaClausulaIn(13);
  // Reads the selection from the member query, which therefore has to be filled and open before
  // the call.
  TQuery *selecao = Q_NFeSelecionada;
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    InsereClausulaIn(13, selecao->FieldByName("id_nota_fiscal")->AsFloat());
  // Closed before opening so that the query runs against the keys just inserted.
  Q_Canhotos->Close();
  Q_Canhotos->Open();
  // Can be empty even with notes selected, because the query also demands the NF-e kind and a
  // permitted company. The list is then left out without a message.
  if (Q_Canhotos->IsEmpty()) return;
  EnviaRelatorioEdoc(ppCanhotos, preview,
                     FArquivoComprovantes.isEmpty() ? QString() : FArquivoComprovantes + "-canhotos.pdf");
}

// ---- Certificates and the undo of CT-e ----------------------------------------------------

void TF_eDoc_Nativo::BtnCertificadosClick(TComponent *) {
  TQuery *selecao = selecionarNFe();
  verificaSelecaoAutorizada(selecao);
  // The print routine is a callable that may be unset, so it is tested before the call on the next
  // line.
  if (!ImpressaoCertificadosNotasAvulsas()) naoDisponivel("A impressão de certificados sanitários neste módulo");
  ImpressaoCertificadosNotasAvulsas()(selecao);
}

void TF_eDoc_Nativo::btnDesfazerFaturamentoCTeClick(TComponent *) {
  TQuery *selecao = SelecaoParaDesfazerFaturamentoCTe([this] { return selecionarCTe(); },
                                                      [this](TQuery *s) { verificaSelecaoFaturamento(s); });
  // No selection ends the method before the buttons are disabled, so there is nothing to restore.
  if (!selecao) return;
  // From here on each way out has to enable the buttons again: the catch block does it for a
  // failure, the last line for success.
  habilitarBotoes(false);
  // The visible tab decides which query holds the marked rows.
  TDataSet *dados = TabSheetCTe->TabVisible() ? Q_Cte : Q_Viagem;
  try {
    // The trip id falls back to 0 when the trip query is missing, closed or empty.
    const double viagem = Q_Viagem && Q_Viagem->Active() && !Q_Viagem->IsEmpty()
                              ? Q_Viagem->FieldByName("id_cte_viagem")->AsFloat()
                              : 0;
    // The marked ids are collected first, so that no undo runs while the dataset is being walked.
    QList<double> ctes;
    for (dados->First(); !dados->Eof(); dados->Next())
      if (dados->FieldByName("SEL")->AsInteger() == 1) ctes << dados->FieldByName("id_cte")->AsFloat();
    // Each CT-e is committed on its own. If the second of three fails, the first stays undone, the
    // third is not tried and the error goes on to the caller.
    for (double idCte : ctes) desfazerFaturamentoCTe(viagem, idCte);
  } catch (...) {
    habilitarBotoes(true);
    // Marks the selection again after a failure too, before the exception continues.
    remarcarSelecaoCTe(selecao);
    throw;
  }
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK}, 0);
  remarcarSelecaoCTe(selecao);
  habilitarBotoes(true);
}

// Undoes one CT-e in its own commit. A row in Q_VerificaFat_NFe_CTe selects the romaneio
// procedure, which gets 0 in place of the trip; otherwise the trip procedure receives idViagem.
void TF_eDoc_Nativo::desfazerFaturamentoCTe(double idViagem, double idCte) {
  TDatabase *db = DataModule_Library->Database1;
  Q_VerificaFat_NFe_CTe->Close();
  Q_VerificaFat_NFe_CTe->Open();
  const bool romaneio = !Q_VerificaFat_NFe_CTe->IsEmpty();
  auto desfaz = NovaConsulta(romaneio ? "BEGIN kovra_fis.pkg_cte.DESFATURAR_CTE_ROMANEIO(0, :p_id_cte); END;"
                                  : "BEGIN kovra_fis.pkg_cte.DESFATURAR_CTE(:p_id_viagem, :p_id_cte); END;");
  // The romaneio statement has no :p_id_viagem, so the parameter is set only for the other one.
  if (!romaneio) desfaz->ParamByName("p_id_viagem")->SetAsFloat(idViagem);
  desfaz->ParamByName("p_id_cte")->SetAsFloat(idCte);
  // A transaction that is already open is joined instead of started anew, and the commit or
  // rollback below then ends it, together with the caller's earlier work in it.
  if (!db->InTransaction()) db->StartTransaction();
  try {
    desfaz->ExecSQL();
    db->Commit();
  } catch (...) {
    // Checked again because the transaction may already be over when the error arrives; the
    // original exception is then rethrown for the caller to restore the screen.
    if (db->InTransaction()) db->Rollback();
    throw;
  }
}
