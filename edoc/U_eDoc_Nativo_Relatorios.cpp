// The last documents of a load list's notes: the return voucher the customer gets for goods
// that came back, the report of the load lists and the voucher of the pallets a note went on.
#include "DBTables.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_eDoc_Nativo.h"

#include <algorithm>
#include <functional>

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

// The notes of the load lists of key list 14.
const char *const SQLRelatorio =
    "select ns.sequencial_romaneio, r.data_emissao data_romaneio, r.placa_veiculo, nf.numero numero_documento,"
    " nf.serie, nf.data_emissao, nf.destinatario, ns.sequencial_pedido, nvl(nf.peso_bruto, 0) peso_bruto,"
    " nvl(nf.valor_total, 0) valor_total, kovra_nfe.descricao_situacao(nf.situacao) situacao"
    " from kovra_mat.nota_saida ns, kovra_nfe.nota_fiscal nf, kovra_ven.romaneio r"
    " where ns.sequencial_romaneio in (select numero from kovra.clausula_in where chave = 14)"
    " and nf.id_nota_fiscal = ns.id_nota_fiscal and r.sequencial_romaneio(+) = ns.sequencial_romaneio"
    " order by ns.sequencial_romaneio, nf.numero";

// The pallets of the note's order.
const char *const SQLValePallet =
    "select nf.numero numero_documento, nf.serie, nf.data_emissao, nf.destinatario, e.cpf_cnpj,"
    " ns.sequencial_romaneio, ns.sequencial_pedido, p.quantidade_pallet"
    " from kovra_nfe.nota_fiscal nf, kovra_mat.nota_saida ns, kovra_ven.pedido p, kovra_ven.entidade e"
    " where nf.id_nota_fiscal = :id_nota_fiscal and ns.id_nota_fiscal = nf.id_nota_fiscal"
    " and p.sequencial_pedido = ns.sequencial_pedido and nvl(p.quantidade_pallet, 0) > 0"
    " and e.id_entidade(+) = nf.id_entidade_dest";

// The rule starts at the left edge and is 190 wide, the width the layouts below share: the title
// ends at 35 + 155 and the last report column at 170 + 20.
void Linha(TReportBand *banda, double y) {
  auto *l = new TppLine(banda);
  l->SetBounds(0, y, 190, 0.5);
}

// The page header of a voucher or report: the logo, the title and a rule.
TppImage *Cabecalho(TppReport *r, const QString &nomeImagem, const QString &titulo) {
  // The band is 24 high: the logo takes 0 to 20 and the rule sits at 22, so a taller logo would
  // run into the rule. The image is returned because the caller must keep it in a member, where
  // the report's BeforePrint handler finds it.
  auto *cabecalho = new TppHeaderBand(r);
  cabecalho->SetHeight(24);
  auto *logo = new TppImage(cabecalho);
  logo->SetName(nomeImagem);
  logo->SetBounds(0, 0, 30, 20);
  RotuloRelatorio(cabecalho, titulo, 35, 6, 155, 14, true);
  Linha(cabecalho, 22);
  return logo;
}

// One voucher: the labels on the left, the fields after them, a signature at the foot.
struct TCampoVale {
  // The position x, y is that of the label; Vale puts the field 32 further right on the same line.
  // An empty formato means the field has no display format.
  const char *rotulo, *campo;
  double x, y;
  const char *formato;
};

// Places the label and field pairs, then hangs the foot from the lowest of them. With the last
// field at y 34 the notice goes to 44, the signature line to 58 and the rule to 66, inside the
// band of 70. A field below y 38 would push the rule past the band, so SetHeight has to grow with
// it.
void Vale(TppReport *r, TppDBPipeline *dados, std::initializer_list<TCampoVale> campos, const QString &rodape) {
  auto *detalhe = new TppDetailBand(r);
  detalhe->SetHeight(70);
  double fim = 0;
  for (const auto &c : campos) {
    RotuloRelatorio(detalhe, c.rotulo, c.x, c.y, 32, 9, true);
    CampoRelatorio(detalhe, dados, c.campo, c.x + 32, c.y, 60, c.formato, reportalign::Left, 9);
    // The fields need not come in order of height: the largest y wins, wherever it stands in the
    // list.
    fim = std::max(fim, c.y);
  }
  RotuloRelatorio(detalhe, rodape, 0, fim + 10, 190, 8);
  RotuloRelatorio(detalhe, "Data: ____/____/________", 0, fim + 24, 60, 8);
  RotuloRelatorio(detalhe, "Assinatura: ______________________________________________", 70, fim + 24, 120, 8);
  Linha(detalhe, fim + 32);
}

void Envia(TppReport *r) { VisualizaRelatorio(r); }

}  // namespace

// Builds the three queries and report layouts once; ppVoucher doubles as the mark that this has
// been done, so later calls return at once. No data is read here: imprimeRelatoriosDocumentos
// opens the queries each time it prints.
void TF_eDoc_Nativo::montaRelatoriosDocumentos() {
  if (ppVoucher) return;
  QVoucher = NovaQueryEdoc(this, "QVoucher", SQLVoucher);
  Q_Relatorio = NovaQueryEdoc(this, "Q_Relatorio", SQLRelatorio);
  Q_ValePallet = NovaQueryEdoc(this, "Q_ValePallet", SQLValePallet);

  // ---- ppVoucher: one voucher per unused occurrence report of the note's order.
  ppVoucher = new TppReport(this);
  ppVoucher->SetName("ppVoucher");
  ppVoucher->SetReportTitle("Vale de Devolução");
  TppDBPipeline *vouchers = PipelineRelatorio(this, QVoucher, "ppDBVoucher");
  ppVoucher->SetDataPipeline(vouchers);
  // The handler captures the form and not the image, so ppImage7 is read when the report prints.
  // That is why it can be set up before the next line assigns the image.
  ppVoucher->BeforePrint = [this](TCustomReport *) { ppVoucherBeforePrint(); };
  ppImage7 = Cabecalho(ppVoucher, "ppImage7", "VALE DE DEVOLUÇÃO");
  // Two columns, at x 0 and 100, with rows 8 apart. A left field ends at 0 + 32 + 60 = 92, short
  // of the right column. The field names are the column aliases of SQLVoucher, so the two must
  // change together.
  Vale(ppVoucher, vouchers,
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

  // ---- ppRelatorio: the notes of each load list, a group per load list.
  ppRelatorio = new TppReport(this);
  ppRelatorio->SetName("ppRelatorio");
  ppRelatorio->SetReportTitle("Relatório do Romaneio");
  TppDBPipeline *notas = PipelineRelatorio(this, Q_Relatorio, "ppDBRelatorio");
  ppRelatorio->SetDataPipeline(notas);
  ppRelatorio->BeforePrint = [this](TCustomReport *) { ppRelatorioBeforePrint(); };
  ppImage3 = Cabecalho(ppRelatorio, "ppImage3", "RELATÓRIO DO ROMANEIO");
  // The group breaks whenever the load list number differs from that of the row before.
  // SQLRelatorio therefore sorts by sequencial_romaneio first; without that order one load list
  // would be split over several headers.
  auto *grupo = new TppGroup(ppRelatorio);
  grupo->SetBreakName("SEQUENCIAL_ROMANEIO");
  auto *cabecalhoGrupo = new TppGroupHeaderBand(ppRelatorio);
  grupo->SetHeaderBand(cabecalhoGrupo);
  cabecalhoGrupo->SetHeight(14);
  RotuloRelatorio(cabecalhoGrupo, "Romaneio:", 0, 1, 20, 9, true);
  CampoRelatorio(cabecalhoGrupo, notas, "SEQUENCIAL_ROMANEIO", 20, 1, 30, {}, reportalign::Left, 9, true);
  RotuloRelatorio(cabecalhoGrupo, "Data:", 55, 1, 12, 9, true);
  CampoRelatorio(cabecalhoGrupo, notas, "DATA_ROMANEIO", 67, 1, 25, "dd/mm/yyyy", reportalign::Left, 9);
  RotuloRelatorio(cabecalhoGrupo, "Placa:", 100, 1, 14, 9, true);
  CampoRelatorio(cabecalhoGrupo, notas, "PLACA_VEICULO", 114, 1, 30, {}, reportalign::Left, 9);
  // One table feeds both the titles and the fields, which keeps them aligned. Up to Valor each x
  // is the previous x plus its width, such as 48 + 62 = 110. Valor ends at 168 and Situação starts
  // at 170, so the right-aligned amount does not touch the left-aligned text.
  const struct {
    const char *titulo, *campo;
    double x, w;
    const char *formato;
  } colunas[] = {{"Nota", "NUMERO_DOCUMENTO", 0, 18, ""},      {"Série", "SERIE", 18, 10, ""},
                 {"Emissão", "DATA_EMISSAO", 28, 20, "dd/mm/yyyy"}, {"Cliente", "DESTINATARIO", 48, 62, ""},
                 {"Pedido", "SEQUENCIAL_PEDIDO", 110, 16, ""}, {"Peso Bruto", "PESO_BRUTO", 126, 20, "#,0.000"},
                 {"Valor", "VALOR_TOTAL", 146, 22, "#,0.00"},   {"Situação", "SITUACAO", 170, 20, ""}};
  // The detail band prints once per note and is as high as one line of fields.
  auto *linha = new TppDetailBand(ppRelatorio);
  linha->SetHeight(5);
  for (const auto &c : colunas) {
    // The titles belong to the group header, so they are repeated for each load list. Alignment
    // follows the format: one that starts with '#', such as "#,0.00", is a number and goes right,
    // while a date format or an empty one goes left. Title and field apply the same test and must
    // keep doing so.
    RotuloRelatorio(cabecalhoGrupo, c.titulo, c.x, 8, c.w, 7, true, *c.formato == '#' ? reportalign::Right : reportalign::Left);
    CampoRelatorio(linha, notas, c.campo, c.x, 0, c.w, c.formato,
                   QString(c.formato).startsWith('#') ? reportalign::Right : reportalign::Left);
  }

  // ---- ValePallet: the pallets the note's order went out on.
  ValePallet = new TppReport(this);
  ValePallet->SetName("ValePallet");
  ValePallet->SetReportTitle("Vale Pallet");
  TppDBPipeline *pallets = PipelineRelatorio(this, Q_ValePallet, "ppDBValePallet");
  ValePallet->SetDataPipeline(pallets);
  ValePallet->BeforePrint = [this](TCustomReport *) { ValePalletBeforePrint(); };
  ppImage9 = Cabecalho(ValePallet, "ppImage9", "VALE PALLET");
  // The lowest field is at y 26, so Vale puts the notice at 36, the signature at 50 and the rule
  // at 58. SQLValePallet leaves out orders with no pallets, so the quantity printed here is above
  // zero.
  Vale(ValePallet, pallets,
       {{"Cliente:", "DESTINATARIO", 0, 2, ""},
        {"CNPJ/CPF:", "CPF_CNPJ", 100, 2, ""},
        {"Nota Fiscal:", "NUMERO_DOCUMENTO", 0, 10, ""},
        {"Emissão:", "DATA_EMISSAO", 100, 10, "dd/mm/yyyy"},
        {"Romaneio:", "SEQUENCIAL_ROMANEIO", 0, 18, ""},
        {"Pedido:", "SEQUENCIAL_PEDIDO", 100, 18, ""},
        {"Qtde. Pallets:", "QUANTIDADE_PALLET", 0, 26, "#,0"}},
       "Recebi(emos) os pallets acima em empréstimo, comprometendo-me(nos) a devolvê-los na próxima entrega.");
}

// Each handler passes its own report's image to the shared logo routine, so a new report needs its
// own image member and handler.
void TF_eDoc_Nativo::ppVoucherBeforePrint() { logoRelatorioBeforePrint(ppImage7); }
void TF_eDoc_Nativo::ppRelatorioBeforePrint() { logoRelatorioBeforePrint(ppImage3); }
void TF_eDoc_Nativo::ValePalletBeforePrint() { logoRelatorioBeforePrint(ppImage9); }

// Prints the voucher, the load list report and the pallet voucher in that order, skipping those
// without rows. The first and last follow idNotaFiscal, while the load list report follows key
// list 14, which must be filled before the call. The voucher runs outside semErro, so its failure
// reaches the caller and the other two are not tried.
void TF_eDoc_Nativo::imprimeRelatoriosDocumentos(double idNotaFiscal) {
  montaRelatoriosDocumentos();
  // Opening an already open query would keep the rows of the previous note, so it is closed before
  // the new parameter is set.
  QVoucher->Close();
  QVoucher->ParamByName("id_nota_fiscal")->SetAsFloat(idNotaFiscal);
  QVoucher->Open();
  if (!QVoucher->IsEmpty()) Envia(ppVoucher);
  // Lists 7, 8 and 9 are emptied, but list 14 must stay as it is, since Q_Relatorio reads it just
  // below.
  LimpaClausulaIn(7);
  LimpaClausulaIn(8);
  LimpaClausulaIn(9);
  // Neither report stops the run: a failure leaves the clerk with the documents printed so far.
  const auto semErro = [](const std::function<void()> &passo) {
    try {
      passo();
    } catch (const EAbort &) {
      // An abort is the exception to the rule above: it is passed on and ends the run, so the
      // handler for it has to stand before the general one.
      throw;
    } catch (const std::exception &) {
    }
  };
  semErro([&] {
    // There is no parameter to set, but closing and opening is still needed to read the present
    // content of key list 14.
    Q_Relatorio->Close();
    Q_Relatorio->Open();
    if (!Q_Relatorio->IsEmpty()) Envia(ppRelatorio);
  });
  semErro([&] {
    Q_ValePallet->Close();
    Q_ValePallet->ParamByName("id_nota_fiscal")->SetAsFloat(idNotaFiscal);
    Q_ValePallet->Open();
    if (!Q_ValePallet->IsEmpty()) Envia(ValePallet);
  });
}

// The two differ just in the grid view they hand to the shared marking routine.
void TF_eDoc_Nativo::marcarCTeAvulsoSelecionados() { marcarCTeSelecionados(cxGridDBTCTeAvulso); }
void TF_eDoc_Nativo::marcarCTeViagemSelecionados() { marcarCTeSelecionados(cxGridDBTViagem); }
