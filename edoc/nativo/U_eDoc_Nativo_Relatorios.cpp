// The last documents of a load list's notes: the return voucher the customer gets for goods
// that came back, the report of the load lists and the voucher of the pallets a note went on.
#include "DBTables.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_RelatoriosDocumentos.h"
#include "U_eDoc_Nativo.h"

#include <algorithm>
#include <functional>

namespace {

// The notes of the load lists of key list 14.
const char *const SQLRelatorio =
    // a load list made on the host's screen carries no date of its own: it is dated by its notes
    "select ns.sequencial_romaneio, nvl(r.data_emissao, nf.data_emissao) data_romaneio, r.placa_veiculo,"
    " nf.numero numero_documento,"
    " nf.serie, nf.data_emissao, nf.destinatario, ns.sequencial_pedido, nvl(nf.peso_bruto, 0) peso_bruto,"
    " nvl(nf.valor_total, 0) valor_total, kovra_nfe.descricao_situacao(nf.situacao) situacao"
    " from kovra_mat.nota_saida ns, kovra_nfe.nota_fiscal nf, kovra_ven.romaneio r"
    " where ns.sequencial_romaneio in (select numero from kovra.clausula_in where chave = 14)"
    " and nf.id_nota_fiscal = ns.id_nota_fiscal and r.sequencial_romaneio(+) = ns.sequencial_romaneio"
    " order by ns.sequencial_romaneio, nf.numero";

void Envia(TppReport *r) { VisualizaRelatorio(r); }

}  // namespace

// Builds the three reports once per form; printing and previewing both call it first, so they can
// rely on the queries and reports being there. Nothing is opened here: the queries get their
// parameters and rows when a report is about to be shown.
void TF_eDoc_Nativo::montaRelatoriosDocumentos() {
  // ppVoucher doubles as the "already built" mark, so later calls return at once and no second set
  // of components is created on the form.
  if (ppVoucher) return;
  const TValeDocumento voucher = MontaVoucher(this);
  QVoucher = voucher.consulta;
  ppVoucher = voucher.relatorio;
  ppImage7 = voucher.logo;
  // The logo is filled when the report prints, not while it is being built. The load-list report
  // and the pallet voucher are wired the same way, each to its own image.
  ppVoucher->BeforePrint = [this](TCustomReport *) { ppVoucherBeforePrint(); };
  Q_Relatorio = NovaQueryEdoc(this, "Q_Relatorio", SQLRelatorio);

  // ---- ppRelatorio: the notes of each load list, a group per load list.
  ppRelatorio = new TppReport(this);
  ppRelatorio->SetName("ppRelatorio");
  ppRelatorio->SetReportTitle("Relatório do Romaneio");
  TppDBPipeline *notas = PipelineRelatorio(this, Q_Relatorio, "ppDBRelatorio");
  ppRelatorio->SetDataPipeline(notas);
  ppRelatorio->BeforePrint = [this](TCustomReport *) { ppRelatorioBeforePrint(); };
  ppImage3 = CabecalhoDocumento(ppRelatorio, "ppImage3", "RELATÓRIO DO ROMANEIO");
  auto *grupo = new TppGroup(ppRelatorio);
  // A new group starts when this field changes from one row to the next. That relies on the query
  // ordering by SEQUENCIAL_ROMANEIO first; with mixed rows one load list would be split over
  // several groups.
  grupo->SetBreakName("SEQUENCIAL_ROMANEIO");
  auto *cabecalhoGrupo = new TppGroupHeaderBand(ppRelatorio);
  grupo->SetHeaderBand(cabecalhoGrupo);
  // The header holds two lines: the load list's own data at 1 and the column titles at 8, so the
  // titles are repeated for each load list.
  cabecalhoGrupo->SetHeight(14);
  RotuloRelatorio(cabecalhoGrupo, "Romaneio:", 0, 1, 20, 9, true);
  CampoRelatorio(cabecalhoGrupo, notas, "SEQUENCIAL_ROMANEIO", 20, 1, 30, {}, reportalign::Left, 9, true);
  RotuloRelatorio(cabecalhoGrupo, "Data:", 55, 1, 12, 9, true);
  CampoRelatorio(cabecalhoGrupo, notas, "DATA_ROMANEIO", 67, 1, 25, "dd/mm/yyyy", reportalign::Left, 9);
  RotuloRelatorio(cabecalhoGrupo, "Placa:", 100, 1, 14, 9, true);
  CampoRelatorio(cabecalhoGrupo, notas, "PLACA_VEICULO", 114, 1, 30, {}, reportalign::Left, 9);
  // One entry gives both the title in the group header and the field in the detail line, which
  // keeps them aligned. Peso Bruto starts at 126 and is 20 wide, so it ends at 146, where Valor
  // starts; Valor ends at 168, leaving 2 before Situação at 170.
  const struct {
    const char *titulo, *campo;
    double x, w;
    const char *formato;
  } colunas[] = {{"Nota", "NUMERO_DOCUMENTO", 0, 18, ""},      {"Série", "SERIE", 18, 10, ""},
                 {"Emissão", "DATA_EMISSAO", 28, 20, "dd/mm/yyyy"}, {"Cliente", "DESTINATARIO", 48, 62, ""},
                 {"Pedido", "SEQUENCIAL_PEDIDO", 110, 16, ""}, {"Peso Bruto", "PESO_BRUTO", 126, 20, "#,0.000"},
                 {"Valor", "VALOR_TOTAL", 146, 22, "#,0.00"},   {"Situação", "SITUACAO", 170, 20, ""}};
  auto *linha = new TppDetailBand(ppRelatorio);
  linha->SetHeight(5);
  for (const auto &c : colunas) {
    // A format starting with '#' marks a number and aligns title and value to the right. Dates
    // start with 'd' and plain columns have an empty format, whose first character is the
    // terminator, so both stay on the left.
    RotuloRelatorio(cabecalhoGrupo, c.titulo, c.x, 8, c.w, 7, true, *c.formato == '#' ? reportalign::Right : reportalign::Left);
    CampoRelatorio(linha, notas, c.campo, c.x, 0, c.w, c.formato,
                   QString(c.formato).startsWith('#') ? reportalign::Right : reportalign::Left);
  }

  const TValeDocumento pallets = MontaValePallet(this);
  Q_ValePallet = pallets.consulta;
  ValePallet = pallets.relatorio;
  ppImage9 = pallets.logo;
  ValePallet->BeforePrint = [this](TCustomReport *) { ValePalletBeforePrint(); };
}

void TF_eDoc_Nativo::ppVoucherBeforePrint() { logoRelatorioBeforePrint(ppImage7); }
void TF_eDoc_Nativo::ppRelatorioBeforePrint() { logoRelatorioBeforePrint(ppImage3); }
void TF_eDoc_Nativo::ValePalletBeforePrint() { logoRelatorioBeforePrint(ppImage9); }

// Shows the voucher, the load-list report and the pallet voucher in that order, leaving out those
// without rows. The voucher has no handler around it, so an error there goes to the caller and the
// other two are not tried.
void TF_eDoc_Nativo::imprimeRelatoriosDocumentos(double idNotaFiscal) {
  montaRelatoriosDocumentos();
  QVoucher->Close();
  QVoucher->ParamByName("id_nota_fiscal")->SetAsFloat(idNotaFiscal);
  QVoucher->Open();
  if (!QVoucher->IsEmpty()) Envia(ppVoucher);
  // List 14 is not among the lists cleared here, because Q_Relatorio reads it just below.
  LimpaClausulaIn(7);
  LimpaClausulaIn(8);
  LimpaClausulaIn(9);
  // Neither report stops the run: a failure leaves the clerk with the documents printed so far.
  const auto semErro = [](const std::function<void()> &passo) {
    try {
      passo();
    } catch (const EAbort &) {
      // An abort is passed on and ends the whole run, so one raised in the load-list report also
      // skips the pallet voucher. Other standard exceptions are dropped and the next step goes on.
      throw;
    } catch (const std::exception &) {
    }
  };
  semErro([&] {
    // This query has no parameter, so closing and reopening it is what makes it read the current
    // content of list 14.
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

// Shows the pallet voucher alone. Building the reports is inside the try here, so apart from an
// abort a failure in it shows nothing, just as a note without pallets does.
void TF_eDoc_Nativo::visualizarValePallet(double idNotaFiscal) {
  try {
    montaRelatoriosDocumentos();
    Q_ValePallet->Close();
    Q_ValePallet->ParamByName("id_nota_fiscal")->SetAsFloat(idNotaFiscal);
    Q_ValePallet->Open();
    if (!Q_ValePallet->IsEmpty()) VisualizaRelatorio(ValePallet);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
  }
}

void TF_eDoc_Nativo::marcarCTeAvulsoSelecionados() { marcarCTeSelecionados(cxGridDBTCTeAvulso); }
void TF_eDoc_Nativo::marcarCTeViagemSelecionados() { marcarCTeSelecionados(cxGridDBTViagem); }
