/*
 * Builds two printable vouchers, one for returned goods and one for lent pallets, each as a query,
 * a report and a logo image handed back together. Both go through the same steps: Monta creates
 * the query, report and page header, a pipeline ties the query to the report, and Vale places the
 * fields and the signature area. Nothing here sets :id_nota_fiscal, so the caller gives the note
 * before the data is read. The logo starts empty and is filled by LogoDocumento.
 */
#include "U_RelatoriosDocumentos.h"

#include "DBTables.h"
#include "ReportComponents.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"

#include <algorithm>

namespace {

// The return incoming note of an occurrence report of the note's order that gives the
// customer a voucher (option 'C') not used yet.
const char *const SQLVoucher =
    "select bo.id_boletim_ocorrencia_dev, bo.data_ocorrencia, nf.numero numero_documento, nf.serie,"
    " nf.destinatario, e.cpf_cnpj, ns.sequencial_pedido, ne.nota_entrada, ne.serie serie_entrada,"
    " ne.data_emissao data_emissao_entrada,"
    " nvl(ne.total_produtos, 0) + nvl(ne.despesas_acessorias, 0) - nvl(ne.descontos, 0) valor_voucher"
    " from kovra_nfe.nota_fiscal nf, kovra_mat.nota_saida ns, kovra_ven.boletim_ocorrencia_dev bo,"
    " kovra_mat.nota_entrada ne, kovra_ven.entidade e"
    " where nf.id_nota_fiscal = :id_nota_fiscal and ns.id_nota_fiscal = nf.id_nota_fiscal"
    " and bo.sequencial_pedido = ns.sequencial_pedido and bo.opcao = 'C' and nvl(bo.voucher_utilizado, 0) = 0"
    " and ne.sequencial_nota_entrada = bo.sequencial_nota_entrada and e.id_entidade(+) = nf.id_entidade_dest"
    " order by bo.id_boletim_ocorrencia_dev";

// The pallets of the note's order.
const char *const SQLValePallet =
    "select nf.numero numero_documento, nf.serie, nf.data_emissao, nf.destinatario, e.cpf_cnpj,"
    " ns.sequencial_romaneio, ns.sequencial_pedido, p.quantidade_pallet"
    " from kovra_nfe.nota_fiscal nf, kovra_mat.nota_saida ns, kovra_ven.pedido p, kovra_ven.entidade e"
    " where nf.id_nota_fiscal = :id_nota_fiscal and ns.id_nota_fiscal = nf.id_nota_fiscal"
    " and p.sequencial_pedido = ns.sequencial_pedido and nvl(p.quantidade_pallet, 0) > 0"
    " and e.id_entidade(+) = nf.id_entidade_dest";

// A line across the full 190 units that the header and the vouchers use as their width.
void Linha(TReportBand *banda, double y) {
  auto *l = new TppLine(banda);
  l->SetBounds(0, y, 190, 0.5);
}

// One voucher: the labels on the left, the fields after them, a signature at the foot.
struct TCampoVale {
  // x and y place the label; the field follows 32 units to its right. An empty formato asks for no
  // display format.
  const char *rotulo, *campo;
  double x, y;
  const char *formato;
};

// The foot follows the lowest field, whatever the order of the list. With the last row at y 34,
// the text lands at 44, the date and signature at 58 and the closing line at 66, inside the fixed
// height of 70. A row placed below 37 would push that line out of the band, so the height must
// grow with it.
void Vale(TppReport *r, TppDBPipeline *dados, std::initializer_list<TCampoVale> campos, const QString &rodape) {
  auto *detalhe = new TppDetailBand(r);
  detalhe->SetHeight(70);
  double fim = 0;
  for (const auto &c : campos) {
    RotuloRelatorio(detalhe, c.rotulo, c.x, c.y, 32, 9, true);
    CampoRelatorio(detalhe, dados, c.campo, c.x + 32, c.y, 60, c.formato, reportalign::Left, 9);
    fim = std::max(fim, c.y);
  }
  RotuloRelatorio(detalhe, rodape, 0, fim + 10, 190, 8);
  RotuloRelatorio(detalhe, "Data: ____/____/________", 0, fim + 24, 60, 8);
  RotuloRelatorio(detalhe, "Assinatura: ______________________________________________", 70, fim + 24, 120, 8);
  Linha(detalhe, fim + 32);
}

// The report still has no data when this returns: each caller creates its own pipeline on
// v.consulta, as the pipeline's name differs between the vouchers.
TValeDocumento Monta(TComponent *dono, const QString &consulta, const char *sql, const QString &relatorio,
                     const QString &titulo, const QString &imagem, const QString &tituloPagina) {
  TValeDocumento v;
  v.consulta = NovaQueryEdoc(dono, consulta, sql);
  v.relatorio = new TppReport(dono);
  v.relatorio->SetName(relatorio);
  v.relatorio->SetReportTitle(titulo);
  v.logo = CabecalhoDocumento(v.relatorio, imagem, tituloPagina);
  return v;
}

}  // namespace

TppImage *CabecalhoDocumento(TppReport *r, const QString &nomeImagem, const QString &titulo) {
  auto *cabecalho = new TppHeaderBand(r);
  cabecalho->SetHeight(24);
  auto *logo = new TppImage(cabecalho);
  logo->SetName(nomeImagem);
  logo->SetBounds(0, 0, 30, 20);
  // The title starts at 35, clear of the logo that ends at 30, and its 155 units reach the right
  // edge at 190.
  RotuloRelatorio(cabecalho, titulo, 35, 6, 155, 14, true);
  Linha(cabecalho, 22);
  return logo;
}

TValeDocumento MontaVoucher(TComponent *dono) {
  TValeDocumento v = Monta(dono, "QVoucher", SQLVoucher, "ppVoucher", "Vale de Devolução", "ppImage7", "VALE DE DEVOLUÇÃO");
  TppDBPipeline *dados = PipelineRelatorio(dono, v.consulta, "ppDBVoucher");
  v.relatorio->SetDataPipeline(dados);
  // The value printed is products plus additional expenses less discounts of the return note, a
  // null counting as zero: 1000 + 50 - 30 gives 1020, shown with two decimals. The detail band
  // repeats for each row, so a note whose order has two unused vouchers gives two.
  Vale(v.relatorio, dados,
       {{"Cliente:", "DESTINATARIO", 0, 2, ""},
        {"CNPJ/CPF:", "CPF_CNPJ", 100, 2, ""},
        {"Ocorrência:", "ID_BOLETIM_OCORRENCIA_DEV", 0, 10, ""},
        {"Data:", "DATA_OCORRENCIA", 100, 10, "dd/mm/yyyy"},
        {"Nota Fiscal:", "NUMERO_DOCUMENTO", 0, 18, ""},
        {"Pedido:", "SEQUENCIAL_PEDIDO", 100, 18, ""},
        {"Nota Devolução:", "NOTA_ENTRADA", 0, 26, ""},
        {"Emissão:", "DATA_EMISSAO_ENTRADA", 100, 26, "dd/mm/yyyy"},
        {"Valor do Vale:", "VALOR_VOUCHER", 0, 34, "#,0.00"}},
       "Vale referente às mercadorias devolvidas na nota de devolução acima, a ser abatido em compra futura.");
  return v;
}

TValeDocumento MontaValePallet(TComponent *dono) {
  TValeDocumento v = Monta(dono, "Q_ValePallet", SQLValePallet, "ValePallet", "Vale Pallet", "ppImage9", "VALE PALLET");
  TppDBPipeline *dados = PipelineRelatorio(dono, v.consulta, "ppDBValePallet");
  v.relatorio->SetDataPipeline(dados);
  // The query leaves out orders whose pallet quantity is null or zero, so such a note yields no
  // row for this band.
  Vale(v.relatorio, dados,
       {{"Cliente:", "DESTINATARIO", 0, 2, ""},
        {"CNPJ/CPF:", "CPF_CNPJ", 100, 2, ""},
        {"Nota Fiscal:", "NUMERO_DOCUMENTO", 0, 10, ""},
        {"Emissão:", "DATA_EMISSAO", 100, 10, "dd/mm/yyyy"},
        {"Romaneio:", "SEQUENCIAL_ROMANEIO", 0, 18, ""},
        {"Pedido:", "SEQUENCIAL_PEDIDO", 100, 18, ""},
        {"Qtde. Pallets:", "QUANTIDADE_PALLET", 0, 26, "#,0"}},
       "Recebi(emos) os pallets acima em empréstimo, comprometendo-me(nos) a devolvê-los na próxima entrega.");
  return v;
}

// Tag marks an image already handled, so repeated calls load the logo once. A hidden image returns
// before it is marked and can still get its logo in a later call, once visible.
void LogoDocumento(TppImage *imagem) {
  if (!imagem || !imagem->Visible() || imagem->Tag() != 0) return;
  // Marked before the attempt, so a logo that is missing or fails to load is not tried again for
  // this image.
  imagem->SetTag(1);
  try {
    if (auto logo = RetornaLogotipoEmpresa()) imagem->SetPicture(logo->Image());
  } catch (const std::exception &) {
    // the report prints without the logo
  }
}
