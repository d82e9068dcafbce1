// The fuelling orders of the trips of the selected CT-e: one order per half page, for the
// supplier to fill the vehicle and the driver to sign.
#include "DBTables.h"
#include "Dialogs.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_RelatoriosDocumentos.h"
#include "U_eDoc.h"
#include "U_eDoc_ViagensCTe.h"

namespace {

// The open orders (neither cancelled nor paid by an incoming note) of the trips of the CT-e of
// key 5 that are not typed from paper; the trip's first driver is that of its first CT-e.
const char *const SQLCTeViagemAbastecimento =
    "select av.id_cte_viagem_abastecimento, av.id_cte_viagem, av.codigo_ordem_abastecimento,"
    " e.razao_social p_razao_social_emitente,"
    " 'CNPJ: ' || kovra.formata_cnpj(e.cnpj) || '   Inscr. Estadual: ' || e.inscricao_estadual"
    " p_cnpj_inscricao_emitente,"
    " nvl(e.logradouro, e.endereco) || ', ' || nvl(e.numero_endereco, e.numero) || ' - ' || e.bairro || ' - '"
    " || e.cidade || '/' || e.uf p_endereco_emitente,"
    " 'Fone: ' || nvl(e.fone, e.telefone) p_fone_emitente,"
    " fe.razao_social p_nome_fornecedor, fend.municipio || ' - ' || fe.uf p_cidade_fornecedor, v.placa,"
    " 'Motorista: ' || mot.nome p_motorista, 'CPF: ' || kovra.formata_cnpj(mot.cpf) p_cpf_motorista,"
    " case when nvl(av.completar_tanque, 0) = 1 then 'COMPLETAR O TANQUE'"
    "  else replace(rtrim(rtrim(to_char(av.quantidade, 'FM9999990.000'), '0'), '.'), '.', ',') || ' LITROS' end"
    " p_quantidade,"
    " cb.descricao p_combustivel, av.nome_gestor p_gestor, trunc(sysdate) data_atual,"
    " mod(row_number() over (order by av.codigo_ordem_abastecimento), 2) pag_par_impar"
    " from kovra_fis.cte_viagem_abastecimento av"
    " join kovra_fis.cte_viagem v on v.id_cte_viagem = av.id_cte_viagem"
    " join kovra_fis.empresa e on e.codigo_empresa = v.codigo_empresa"
    " left join kovra_mat.fornecedor f on f.codigo_fornecedor = av.codigo_fornecedor"
    " left join kovra_ven.entidade fe on fe.id_entidade = f.id_entidade"
    " left join kovra_ven.entidade_endereco fend on fend.id_entidade = fe.id_entidade"
    " left join kovra_fis.combustivel cb on cb.id_combustivel = av.id_combustivel"
    " left join kovra_fis.cte_motorista mot on mot.id_cte_motorista ="
    "  (select min(m.id_cte_motorista) from kovra_fis.cte_motorista m, kovra_fis.cte mc, kovra_fis.cte_viagem_pedido mp"
    "    where m.id_cte = mc.id_cte and mp.id_cte_viagem = v.id_cte_viagem"
    "    and (mp.id_cte_viagem_pedido = mc.id_cte_viagem_pedido or mp.id_cte = mc.id_cte))"
    " where av.data_cancelamento is null and av.sequencial_nota_entrada is null"
    " and av.id_cte_viagem in (select vp.id_cte_viagem from kovra_fis.cte c"
    "  join kovra_fis.cte_viagem_pedido vp on vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido or vp.id_cte = c.id_cte"
    "  left join kovra_fis.categoria_cte cat on cat.id_categoria_cte = c.id_categoria_cte"
    "  where c.id_cte in (select numero from kovra.clausula_in where chave = 5) and nvl(cat.documento_manual, 0) = 0)"
    " order by av.codigo_ordem_abastecimento";

}  // namespace

void TF_eDoc::ppRViagemAbastecimentoBeforePrint() { LogoDocumento(ppImage1); }

void TF_eDoc::ppDetailBand12BeforePrint() {
  // The query numbers the orders in printing order and gives the remainder by two: orders 1, 3 and
  // 5 carry 1 and show the line, orders 2 and 4 carry 0 and hide it. The numbering and the query
  // must keep the same order by, or the line lands under the wrong half.
  ppLineAbastecimento->SetVisible(Q_CTE_Viagem_Abastecimento->FieldByName("PAG_PAR_IMPAR")->AsInteger() == 1);
}

// The orders are opened first, and a false answer ends the run before anything is built. The
// report is made on the first run and kept for later ones.
void TF_eDoc::previewAbastecimentoViagem(bool p_imprimir) {
  if (!AbreAbastecimentoDosCTe(this, [this] { return selecionarCTe(); }, Q_CTE_Viagem_Abastecimento,
                               SQLCTeViagemAbastecimento))
    return;
  if (!ppRViagemAbastecimento) montarRelatorioAbastecimento();
  // The image lives as long as the report, so its tag is put back to 0 on each run, before
  // BeforePrint passes the image to LogoDocumento.
  ppImage1->SetTag(0);
  if (p_imprimir) {
    // The report goes straight to the printer already named in it. This path returns before the
    // buttons are touched, so it has nothing to restore.
    ppRViagemAbastecimento->SetShowPrintDialog(false);
    ppRViagemAbastecimento->PrintToPrinter(ppRViagemAbastecimento->PrinterName());
    return;
  }
  habilitarBotoes(false);
  // Restores the buttons when the scope ends, also when Execute throws. The preview is declared
  // later and so is destroyed first; the buttons come back after it is gone.
  struct TReliga {
    TF_eDoc *tela;
    ~TReliga() { tela->habilitarBotoes(true); }
  } religa{this};
  TF_Preview preview(this);
  preview.Execute(ppRViagemAbastecimento);
}

// Sets ppRViagemAbastecimento, ppImage1 and ppLineAbastecimento, which the print handlers use, so
// it has to run before the first print. Positions are relative to the band, laid out on a width of
// 190.
void TF_eDoc::montarRelatorioAbastecimento() {
  auto *r = ppRViagemAbastecimento = new TppReport(this);
  r->SetName("ppRViagemAbastecimento");
  r->SetReportTitle("Ordem de Abastecimento");
  TppDBPipeline *dados = PipelineRelatorio(this, Q_CTE_Viagem_Abastecimento, "ppDBViagemAbastecimento");
  r->SetDataPipeline(dados);
  r->BeforePrint = [this](TCustomReport *) { ppRViagemAbastecimentoBeforePrint(); };
  // Two orders to a page, each a detail band.
  auto *ordem = new TppDetailBand(r);
  ordem->SetName("ppDetailBand12");
  ordem->SetHeight(130);
  ordem->BeforePrint = [this](TReportBand *, bool &) { ppDetailBand12BeforePrint(); };
  ppImage1 = new TppImage(ordem);
  ppImage1->SetName("ppImage1");
  ppImage1->SetBounds(0, 2, 30, 20);
  // The field names are the query's column aliases, so a renamed alias has to change here too. The
  // text starts at 35 to clear the logo, which ends at 30, and 35 plus 155 reaches the right edge
  // at 190.
  CampoRelatorio(ordem, dados, "P_RAZAO_SOCIAL_EMITENTE", 35, 2, 155, {}, reportalign::Left, 11, true);
  CampoRelatorio(ordem, dados, "P_CNPJ_INSCRICAO_EMITENTE", 35, 9, 155, {}, reportalign::Left, 8);
  CampoRelatorio(ordem, dados, "P_ENDERECO_EMITENTE", 35, 14, 155, {}, reportalign::Left, 8);
  CampoRelatorio(ordem, dados, "P_FONE_EMITENTE", 35, 19, 155, {}, reportalign::Left, 8);
  auto *regua = new TppLine(ordem);
  regua->SetBounds(0, 25, 190, 0.5);
  RotuloRelatorio(ordem, "ORDEM DE ABASTECIMENTO Nº", 0, 29, 90, 12, true);
  CampoRelatorio(ordem, dados, "CODIGO_ORDEM_ABASTECIMENTO", 92, 29, 40, "#00000", reportalign::Left, 12, true);
  RotuloRelatorio(ordem, "Data:", 140, 30, 14, 9, true);
  CampoRelatorio(ordem, dados, "DATA_ATUAL", 155, 30, 35, "dd/mm/yyyy", reportalign::Left, 9);
  // The rows stand 7 apart, from 42 to 77. One more at 84 would leave only 2 before the driver's
  // row at 86. The quantity arrives as finished text: 150.5 becomes 150,5 LITROS, and 200 becomes
  // 200 LITROS without decimals.
  const struct {
    const char *rotulo, *campo;
    double y;
  } linhas[] = {{"Fornecedor:", "P_NOME_FORNECEDOR", 42},  {"Cidade:", "P_CIDADE_FORNECEDOR", 49},
                {"Placa:", "PLACA", 56},                   {"Combustível:", "P_COMBUSTIVEL", 63},
                {"Quantidade:", "P_QUANTIDADE", 70},       {"Gestor:", "P_GESTOR", 77}};
  for (const auto &l : linhas) {
    RotuloRelatorio(ordem, l.rotulo, 0, l.y, 30, 9, true);
    CampoRelatorio(ordem, dados, l.campo, 32, l.y, 158, {}, reportalign::Left, 9);
  }
  // No label here, because the query already puts Motorista: and CPF: in front of the values.
  CampoRelatorio(ordem, dados, "P_MOTORISTA", 0, 86, 110, {}, reportalign::Left, 9);
  CampoRelatorio(ordem, dados, "P_CPF_MOTORISTA", 115, 86, 75, {}, reportalign::Left, 9);
  RotuloRelatorio(ordem, "______________________________________", 0, 108, 90, 9);
  RotuloRelatorio(ordem, "Assinatura do Motorista", 0, 113, 90, 8);
  RotuloRelatorio(ordem, "______________________________________", 100, 108, 90, 9);
  RotuloRelatorio(ordem, "Assinatura do Gestor", 100, 113, 90, 8);
  // Between the two orders of a page.
  ppLineAbastecimento = new TppLine(ordem);
  ppLineAbastecimento->SetName("ppLine12");
  // At 126 the line still falls inside the band's height of 130.
  ppLineAbastecimento->SetBounds(0, 126, 190, 0.3);
}
