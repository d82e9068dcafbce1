/*
 * Shows and prints how much of the stock allocated to a sales region or team is still left to
 * sell, for the company and date set in the order browser. The company parameter
 * FILTRO_DIGITACAO_PEDIDO decides which: "R" for region, "E" for team; with another value no query
 * is opened and the print button does nothing. The constructor builds both variants as parallel
 * chains of query, data source, pipeline and report. FormShow opens one query, and Relatorio later
 * picks the matching report from the same stored value. F_DigitacaoPedido must exist before the
 * window is shown, since the filter values are read from it.
 */
#include "U_DigitacaoPedidoConsultaSaldo.h"

#include "U_DigitacaoPedido.h"
#include "U_KOVRA.h"
#include "U_Preview.h"

#include <Graphics.h>

#include <memory>

TF_DigitacaoPedidoConsultaSaldo *F_DigitacaoPedidoConsultaSaldo = nullptr;

namespace {

// The balance of one allocation kind: its share table, the join that names the region or
// team and the column that carries the name.
QString SQLSaldo(bool equipe) {
  // Both share tables are joined under the alias D and have the same quantity columns, so the rest
  // of the text serves either one.
  const QString parte = equipe ? "KOVRA_VEN.DISPONIBILIDADE_EQUIPE_VENDA" : "KOVRA_VEN.DISPONIBILIDADE_REGIAO";
  // Nulls count as zero in the balance: 100 initial, -20 reallocated and 30 sold give ESTOQUE 80
  // and DISPONIVEL 50. A share with no initial quantity is left out, even if stock was reallocated
  // to it. GREATEST keeps LPAD from cutting long region numbers: 7 becomes "007" but 1234 stays
  // whole. TRUNC lets a stored date with a time of day match the plain date parameter. The two
  // variants name their parameters differently, so the caller must fill the one that belongs to
  // its query.
  return "SELECT USER USUARIO, DV.DATA,\n" +
         QString(equipe ? " EV.CODIGO_EQUIPE_VENDA || ' - ' || EV.DESCRICAO EQUIPE_VENDA,\n"
                        : " LPAD(TO_CHAR(RV.SEQUENCIAL_REGIAO_VENDA), GREATEST(3, LENGTH(TO_CHAR(RV.SEQUENCIAL_REGIAO_VENDA))), '0')"
                        " || ' - ' || RV.NOME REGIAO_VENDA,\n") +
         " SUBSTR(LPAD(PR.CODIGO_PRODUTO, 6, '0') || '-' || SUBSTR(PR.DESCRICAO, 1, 200), 1, 210)"
         " DESCRICAO_PRODUTO,\n"
         " NVL(D.QUANTIDADE_INICIAL, 0) + NVL(D.QUANTIDADE_REALOCADA, 0) ESTOQUE, NVL(D.VENDIDO, 0) VENDIDOS,\n"
         " NVL(D.QUANTIDADE_INICIAL, 0) + NVL(D.QUANTIDADE_REALOCADA, 0) - NVL(D.VENDIDO, 0) DISPONIVEL\n"
         "  FROM KOVRA_VEN.DISPONIBILIDADE_VENDA DV\n"
         "  JOIN KOVRA_VEN.DISPONIBILIDADE_PRODUTO DP ON DP.ID_DISPONIBILIDADE_VENDA = DV.ID_DISPONIBILIDADE_VENDA\n"
         "  JOIN " + parte + " D ON D.ID_DISPONIBILIDADE_PRODUTO = DP.ID_DISPONIBILIDADE_PRODUTO\n"
         "  JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = DP.SEQUENCIAL_PRODUTO\n" +
         (equipe ? "  JOIN KOVRA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = D.ID_EQUIPE_VENDA\n"
                 : "  JOIN KOVRA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = D.SEQUENCIAL_REGIAO_VENDA\n") +
         " WHERE DV.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TRUNC(DV.DATA) = :DATA AND D.QUANTIDADE_INICIAL > 0\n" +
         (equipe ? "   AND TO_CHAR(EV.CODIGO_EQUIPE_VENDA) = :CODIGO_EQUIPE_VENDA\n"
                 : "   AND D.SEQUENCIAL_REGIAO_VENDA = :REGIAO_VENDA\n") +
         " ORDER BY PR.DESCRICAO";
}

// The two reports are alike but for the region or team they name.
TppReport *MontaRelatorio(TComponent *dono, TppDBPipeline *dados, bool equipe) {
  auto *rel = new TppReport(dono);
  rel->SetName(equipe ? "RB_RelatorioE" : "RB_RelatorioR");
  rel->SetReportTitle("Saldo Estoque");
  rel->SetPaperSize(210, 297);
  rel->SetOrientation(poPortrait);
  // The margins leave 210 - 2 x 6.35 = 197.3 mm, the width used below for the lines and the row
  // shading.
  rel->SetMargins(6.35, 6.35, 6.35, 6.35);
  rel->SetDataPipeline(dados);
  auto *cabecalho = new TppHeaderBand(rel);
  cabecalho->SetHeight(34);
  auto *logo = new TppImage(cabecalho);
  logo->SetBounds(0, 0, 40, 14);
  RotuloRelatorioPedido(cabecalho, "Saldo Estoque", 45, 3, 120, true, 14);
  (new TppLine(cabecalho))->SetBounds(0, 15, 197.3, 0.5);
  RotuloRelatorioPedido(cabecalho, equipe ? "Equipe de Venda:" : "Região de Venda:", 0, 17, 28, true);
  CampoRelatorioPedido(cabecalho, dados, equipe ? "EQUIPE_VENDA" : "REGIAO_VENDA", 29, 17, 120);
  RotuloRelatorioPedido(cabecalho, "Data:", 155, 17, 10, true);
  CampoRelatorioPedido(cabecalho, dados, "DATA", 166, 17, 30)->SetDisplayFormat("dd/mm/yyyy");
  RotuloRelatorioPedido(cabecalho, "Produto", 0, 25, 100, true);
  // The captions use the same positions and widths as the figures in the detail band, so both end
  // at the same right edge. The last column is wider for its longer caption and ends at 165 + 32 =
  // 197 mm, still inside the printable width. Change both places together.
  for (auto [titulo, x] : {std::pair{"Alocado", 105.0}, std::pair{"Vendido", 135.0}, std::pair{"Saldo para Venda", 165.0}})
    RotuloRelatorioPedido(cabecalho, titulo, x, 25, x > 160 ? 32 : 28, true)->SetAlignment(reportalign::Right);
  (new TppLine(cabecalho))->SetBounds(0, 31, 197.3, 0.5);
  auto *detalhe = new TppDetailBand(rel);
  detalhe->SetHeight(5);
  auto *fundo = new TppShape(detalhe);
  fundo->SetBounds(0, 0, 197.3, 5);
  fundo->SetBrushColor(QColor(219, 219, 219));
  CampoRelatorioPedido(detalhe, dados, "DESCRICAO_PRODUTO", 1, 0.5, 103);
  CampoRelatorioPedido(detalhe, dados, "ESTOQUE", 105, 0.5, 28, ",0.000");
  CampoRelatorioPedido(detalhe, dados, "VENDIDOS", 135, 0.5, 28, ",0.000");
  CampoRelatorioPedido(detalhe, dados, "DISPONIVEL", 165, 0.5, 32, ",0.000");
  // the rows shade in turn
  detalhe->BeforePrint = [fundo](TReportBand *, bool &) {
    fundo->SetBrushColor(fundo->BrushColor() == QColor(219, 219, 219) ? QColor(Qt::white) : QColor(219, 219, 219));
  };
  auto *rodape = new TppFooterBand(rel);
  rodape->SetHeight(8);
  (new TppLine(rodape))->SetBounds(0, 0.5, 197.3, 0.5);
  RotuloRelatorioPedido(rodape, "Kovra - Sistemas Corporativos - RB", 0, 2, 70);
  RotuloRelatorioPedido(rodape, "Emissão:", 75, 2, 14);
  auto *emissao = new TppSystemVariable(rodape);
  emissao->SetVarType(vtPrintDate);
  emissao->SetBounds(89, 2, 22, 4.5);
  emissao->Font().Size = 8;
  RotuloRelatorioPedido(rodape, "Pag.:", 115, 2, 9);
  auto *pagina = new TppSystemVariable(rodape);
  pagina->SetVarType(vtPageNo);
  pagina->SetBounds(124, 2, 12, 4.5);
  pagina->Font().Size = 8;
  RotuloRelatorioPedido(rodape, "Usuário:", 140, 2, 14);
  CampoRelatorioPedido(rodape, dados, "USUARIO", 154, 2, 43);
  // The logo is fetched at the first print, not when the form is built. Tag marks the attempt and
  // is set before the lookup, so a company without a logo isn't looked up again at later prints.
  rel->BeforePrint = [logo](TCustomReport *) {
    if (logo->Tag() != 0) return;
    logo->SetTag(1);
    if (auto figura = RetornaLogotipoEmpresa()) logo->SetPicture(figura->Image());
  };
  return rel;
}

}  // namespace

TF_DigitacaoPedidoConsultaSaldo::TF_DigitacaoPedidoConsultaSaldo(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_DigitacaoPedidoConsultaSaldo");
  SetCaption("Consulta Saldo Estoque");
  SetBounds(0, 0, 720, 460);
  SetPosition(poScreenCenter);
  SpeedButton1 = CriaBotao(this, ToolBar1, "SpeedButton1", "&Imprime", "Imprimir o saldo de estoque", FamiliaNova);
  Q_ConsultaEstoqueR = ConsultaNomeada(this, "Q_ConsultaEstoqueR", SQLSaldo(false));
  Q_ConsultaEstoqueE = ConsultaNomeada(this, "Q_ConsultaEstoqueE", SQLSaldo(true));
  DS_ConsultaEstoqueR = new TDataSource(this);
  DS_ConsultaEstoqueR->SetName("DS_ConsultaEstoqueR");
  DS_ConsultaEstoqueR->SetDataSet(Q_ConsultaEstoqueR);
  DS_ConsultaEstoqueE = new TDataSource(this);
  DS_ConsultaEstoqueE->SetName("DS_ConsultaEstoqueE");
  DS_ConsultaEstoqueE->SetDataSet(Q_ConsultaEstoqueE);
  // Each report has its own pipeline because the region and team queries return differently named
  // columns for the header.
  BDEPipelineR = new TppDBPipeline(this);
  BDEPipelineR->SetName("BDEPipelineR");
  BDEPipelineR->SetDataSource(DS_ConsultaEstoqueR);
  BDEPipelineE = new TppDBPipeline(this);
  BDEPipelineE->SetName("BDEPipelineE");
  BDEPipelineE->SetDataSource(DS_ConsultaEstoqueE);
  RB_RelatorioR = MontaRelatorio(this, BDEPipelineR, false);
  RB_RelatorioE = MontaRelatorio(this, BDEPipelineE, true);
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetReadOnly(true);
  // These four columns exist under the same names in both queries, so the grid only needs another
  // data source to change from region to team.
  for (auto [campo, titulo, largura] : {std::tuple{"DESCRICAO_PRODUTO", "Descrição Produto", 360},
                                        std::tuple{"ESTOQUE", "Alocado ", 100}, std::tuple{"VENDIDOS", "Vendidos", 100},
                                        std::tuple{"DISPONIVEL", "Saldo p/ Venda", 110}}) {
    TColumn *c = DBGrid1->AddColumn(campo, titulo, largura);
    c->Title()->SetAlignment(taCenter);
    // The conversion to QString compares the text; comparing the bare character pointers would
    // compare addresses.
    if (QString(campo) == "DISPONIVEL") c->SetColor(TColor(RGB(190, 222, 222)));
  }
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
}

void TF_DigitacaoPedidoConsultaSaldo::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  const double empresa = F_DigitacaoPedido->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat();
  // The value is kept in the form because Relatorio needs it again when the clerk prints.
  vFiltro_digitacao_pedido =
      RetornaCampo("KOVRA_VEN.PARAMETROS", "FILTRO_DIGITACAO_PEDIDO", "CODIGO_EMPRESA", {}, empresa).toString();
  // A value that is neither "R" nor "E" leaves q null, and the method ends before a data source is
  // linked or a query opened.
  TQuery *q = vFiltro_digitacao_pedido == "R"   ? Q_ConsultaEstoqueR
              : vFiltro_digitacao_pedido == "E" ? Q_ConsultaEstoqueE
                                                : nullptr;
  if (!q) return;
  DBGrid1->SetDataSource(q == Q_ConsultaEstoqueR ? DS_ConsultaEstoqueR : DS_ConsultaEstoqueE);
  q->Close();
  q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  // The balance is for a single day, the first date of the browser's period; its final date plays
  // no part here.
  q->ParamByName("DATA")->SetAsDate(F_DigitacaoPedido->Data->Date());
  if (q == Q_ConsultaEstoqueR) {
    // RegVenda gives text but the parameter is a number. Text such as "12A" or an empty one stops
    // here with a message, as toInt would otherwise return 0 and the query would look for region
    // 0.
    bool inteiro = false;
    const int regiao = F_DigitacaoPedido->RegVenda().toInt(&inteiro);
    if (!inteiro) throw Exception("A região de venda \"" + F_DigitacaoPedido->RegVenda() + "\" não é um número inteiro.");
    q->ParamByName("REGIAO_VENDA")->SetAsFloat(regiao);
  } else {
    // The team code is compared as text, so surrounding blanks must go: "12 " would not match
    // "12".
    q->ParamByName("CODIGO_EQUIPE_VENDA")->SetAsString(Trim(F_DigitacaoPedido->EqpVenda()));
  }
  q->Open();
  // The formats are set after Open, when the query's fields are there to be found by name. They
  // show three decimals and a thousands separator, like the figures in the report.
  for (const char *c : {"ESTOQUE", "VENDIDOS", "DISPONIVEL"}) q->FieldByName(c)->SetDisplayFormat(",0.000");
}

// Follows the value stored by FormShow, so the printed report matches the query behind the grid.
// The result is null when neither variant applies, and callers must test for it.
TppReport *TF_DigitacaoPedidoConsultaSaldo::Relatorio() {
  if (vFiltro_digitacao_pedido == "R") return RB_RelatorioR;
  if (vFiltro_digitacao_pedido == "E") return RB_RelatorioE;
  return nullptr;
}

void TF_DigitacaoPedidoConsultaSaldo::SpeedButton1Click(TComponent *) {
  TppReport *rel = Relatorio();
  if (!rel) return;
  rel->SetDeviceType(dtScreen);
  // The preview is freed when the click handler ends, also when Execute throws, so previews don't
  // pile up under the form that owns them.
  auto preview = std::make_unique<TF_Preview>(this);
  preview->Execute(rel);
}
