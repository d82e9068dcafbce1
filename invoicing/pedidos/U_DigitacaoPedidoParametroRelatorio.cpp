/*
 * Prints sales orders, either through three graphical report layouts or as dot-matrix text placed
 * by line and column. One SQL builder wraps the browser's order list with addresses, descriptions
 * and notes; the other prices the items of a single order. The constructor creates the queries,
 * then the pipelines, then the reports that read them. A click on either output button reopens the
 * order query, sets the divergence note and hands over to the chosen report or to the text
 * routine, and both reopen the item query for each order as it prints. Orders are flagged as
 * printed only after the output step has succeeded, and vQtdePedidos serves both paths as the
 * counter for two orders per page.
 */
#include "U_DigitacaoPedidoParametroRelatorio.h"

#include "U_DigitacaoPedido.h"
#include "U_KOVRA.h"
#include "U_Preview.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <MaskUtils.h>
#include <Printers.h>

#include <memory>

TF_DigitacaoPedidoParametroRelatorio *F_DigitacaoPedidoParametroRelatorio = nullptr;

namespace {

// The first three values are the item positions of RadioGroup1, so the enum and that list must
// keep the same order. lyModeloB has no radio item: ModeloB() selects it from the browser's
// current record.
enum TLayout { lyVenda = 0, lyMatricial = 1, lyDistribuicao = 2, lyModeloB = 3 };
// The values are the item positions of RadioGroup2 and must follow the order of its captions.
enum TFormato { fmContinuo = 0, fmUmPorPagina = 1, fmDoisPorPagina = 2 };

const double Largura = 197.3;  // A4 less its 6.35 mm margins
const char *const MascaraCnpj = "99.999.999/9999-99;0;_";
// In both number formats the part after the semicolon is for negative values, which print in
// parentheses instead of with a minus sign.
const char *const Quantidade3 = "#,0.000;(#,0.000)";
const char *const Valor2 = "#,0.00;(#,0.00)";

// The item's value before the printed rules: what was shipped, or else what was ordered,
// by weight, by unit, or by unit of a product sold by the kilo.
const char *const ValorItem =
    "ROUND(NVL(CASE\n"
    "   WHEN IT.EXPEDIDO = 1 AND IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
    "     THEN NVL(NULLIF(IT.QUANTIDADE_PESO, 0), IT.QUANTIDADE * NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)))"
    " * IT.VALOR_UNITARIO\n"
    "   WHEN IT.EXPEDIDO = 1 AND IT.TIPO_UNIDADE_MEDIDA = 'U'\n"
    "     THEN NVL(NULLIF(IT.QUANTIDADE_EXPEDIDO, 0), IT.QUANTIDADE) * IT.VALOR_UNITARIO\n"
    "   WHEN IT.EXPEDIDO = 1 THEN NVL(NULLIF(IT.QUANTIDADE_PESO, 0), IT.QUANTIDADE) * IT.VALOR_UNITARIO\n"
    "   WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
    "     THEN IT.QUANTIDADE * NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)) * IT.VALOR_UNITARIO\n"
    "   WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * IT.VALOR_UNITARIO\n"
    "   ELSE NVL(IT.QUANTIDADE, 0) * IT.VALOR_UNITARIO END, 0), 2)";

// The ICMS rows of an item: its product's group, the order's category, the region of the
// customer's state, a product with a fiscal classification.
const char *const LinhasIcms =
    "FROM KOVRA_VEN.ITEM_GRUPO_ICMS IGI JOIN KOVRA_MAT.ESTADO UF ON UF.CODIGO_REGIAO_UF = IGI.DESTINO\n"
    "      WHERE IGI.ID_GRUPO_ICMS = PR.ID_GRUPO_ICMS AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "        AND UF.UF = C.UF AND PR.ID_CLASSIFICACAO_FISCAL IS NOT NULL";

// A CNPJ through its mask, whether the register keeps it with punctuation or without.
class TCampoCnpj : public TppDBText {
public:
  using TppDBText::TppDBText;
  // An empty value skips the mask, otherwise a customer without a CNPJ would print the mask's bare
  // punctuation.
  QString Text() const override {
    const QString valor = TppDBText::Text();
    return valor.isEmpty() ? valor : FormatMaskText(MascaraCnpj, valor);
  }
};

}  // namespace

// Builds the order query by editing the browser's own SQL as text, so it depends on three markers
// in that SQL: the two filter comments and the ORDER BY comment. A change to those markers in the
// browser's query must be matched here.
QString SQLPedidosImpressao() {
  // The browser's list, its two branches and situation rule, narrowed by the key list alone.
  QString lista = SQLMainTableDigitacaoPedido();
  lista.replace("/*FILTRO*/\n", "");
  lista.replace("/*FILTRO_PEDIDO*/", "/*FILTRO*/");
  // The list becomes a subquery, so its own sorting is cut off and the outer query sorts instead.
  // If the marker were not found, indexOf would give -1 and left(-1) would keep the whole text,
  // ORDER BY included.
  lista = lista.left(lista.indexOf("/* Clausula ORDER BY */"));
  // The joins are inner joins, so an order without a matching company, representative, customer
  // entity, customer or order row does not print at all. IMPRESSO is turned from null into 0
  // because the "not yet printed" filter compares it with 0. The notes are joined by CONCAT_WS,
  // which skips the null ones, so an empty note leaves neither a heading nor a gap.
  return "SELECT /*PRG# 0263*/ L.SEQUENCIAL_PEDIDO, L.NUMERO_PEDIDO, L.SEQUENCIAL_ROMANEIO, L.ORDEM_CARREGAMENTO,"
         " L.DATA_EMISSAO, L.DATA_ENTREGA, L.DATA_FATURAMENTO, L.USUARIO_DIGITACAO, NVL(L.IMPRESSO, 0) IMPRESSO,"
         " L.CODIGO_CLIENTE, L.SITUACAO_PED, L.CODIGO_EMPRESA, L.NOME_CLIENTE,\n"
         " EMP.CODIGO_EMPRESA || ' - ' || EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMP.CGC CNPJ_EMPRESA,\n"
         " ER.CODIGO_ENTIDADE || ' - ' || ER.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,"
         " NVL(ER.FANTASIA, ER.RAZAO_SOCIAL) NOME_FANTASIA_REPRESENTANTE,\n"
         // the entity's address, or else the one the customer register keeps
         " NVL(EC.CPF_CNPJ, C.CGC) CGC_CLIENTE, NVL(EC.TELEFONE, C.TELEFONE) FONE_CLIENTE, NVL(EC.CEP, C.CEP) CLIENTE_CEP,"
         " NVL(EC.CIDADE, C.CIDADE) CLIENTE_CIDADE, NVL(EC.UF, C.UF) CLIENTE_UF,\n"
         " NVL(EC.ENDERECO, C.ENDERECO) || ' - ' || NVL(EC.NUMERO, C.NUMERO) || ' - ' || NVL(EC.BAIRRO, C.BAIRRO)"
         " ENDERECO_CLIENTE,\n"
         " NVL(EC.ENDERECO, C.ENDERECO) || ', ' || NVL(EC.NUMERO, C.NUMERO) CLIENTE_ENDERECO_NUMERO,"
         " NVL(EC.BAIRRO, C.BAIRRO) CLIENTE_BAIRRO,\n"
         " L.SEQUENCIAL_CATEGORIA_PEDIDO || ' - ' || L.DESCRICAO_CATEGORIA DESCRICAO_CATEGORIA,\n"
         " L.SEQUENCIAL_TABELA_PRECO || ' - ' || L.DESCRICAO_TABELA_PRECO DESCRICAO_TABELA_PRECO,\n"
         " L.CODIGO_CONDICAO_PAGAMENTO || ' - ' || L.DESCRICAO_CONDICAO_PAGAMENTO DESCRICAO_CONDICAO_PAGAMENTO,\n"
         " L.ID_ESPECIE_COBRANCA || ' - ' || L.DESCRICAO_ESPECIE_COBRANCA DESCRICAO_ESPECIE_COBRANCA,"
         " L.DESCRICAO_ESPECIE_COBRANCA ESPECIE_COBRANCA,\n"
         " CONCAT_WS(CHR(10) || CHR(10),\n"
         "   CASE WHEN LENGTH(TRIM(PO.OBSERVACAO_PEDIDO)) > 0 THEN 'PEDIDO: ' || PO.OBSERVACAO_PEDIDO END,\n"
         "   CASE WHEN LENGTH(TRIM(PO.OBSERVACAO)) > 0 THEN 'EXPEDIÇÃO: ' || PO.OBSERVACAO END,\n"
         "   CASE WHEN LENGTH(TRIM(PO.OBSERVACAO_NOTA)) > 0 THEN 'FATURAMENTO: ' || PO.OBSERVACAO_NOTA END)"
         " OBSERVACOES_CONCATENADAS\n"
         " FROM (" + lista + ") L\n"
         " JOIN KOVRA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = L.CODIGO_EMPRESA\n"
         " JOIN KOVRA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = L.ID_ENTIDADE_REPRESENTANTE\n"
         " JOIN KOVRA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = L.ID_ENTIDADE_CLIENTE\n"
         " JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE\n"
         " JOIN KOVRA_VEN.PEDIDO PO ON PO.SEQUENCIAL_PEDIDO = L.SEQUENCIAL_PEDIDO\n"
         " ORDER BY L.SEQUENCIAL_PEDIDO";
}

QString SQLItemPedidoImpressao() {
  // Freight is shared only when TIPO_FRETE is 'C'. Example: an item of 200.00 in an order of
  // 1000.00 with freight 50.00 gets 200 / 1000 * 50 = 10.00; at 10% IPI, VALOR_IPI is 20.00 + 1.00
  // = 21.00 and TOTAL_ITEM is 231.00. NULLIF turns an order total of 0 into null, which avoids a
  // division error. DECIMAIS counts the price's decimals without trailing zeros, so 3.1250 gives 3
  // and 12.5000 gives 1, and QTDE_DECIMAL is the highest count in the order.
  return QString(
             "SELECT /*PRG# 0263*/ Y.*, Y.VALOR_ITEM + Y.VALOR_IPI + Y.RATEIO_FRETE TOTAL_ITEM FROM (SELECT X.*,\n"
             " CASE WHEN X.TIPO_FRETE = 'C' THEN ROUND(X.VALOR_TOTAL / NULLIF(X.TOTAL_ITEM_GERAL, 0) * X.VALOR_FRETE, 2)"
             " ELSE 0 END RATEIO_FRETE,\n"
             " X.VALOR_ITEM * X.ALIQ_IPI / 100 + ROUND(CASE WHEN X.ALIQ_IPI <> 0 AND X.TIPO_FRETE = 'C'"
             " THEN X.VALOR_TOTAL / NULLIF(X.TOTAL_ITEM_GERAL, 0) * X.VALOR_FRETE ELSE 0 END * X.ALIQ_IPI / 100, 2)"
             " VALOR_IPI\n"
             " FROM (SELECT I.*,\n"
             "   CASE WHEN I.EXPEDIDO <> 1 AND I.CODIGO_UNIDADE_PESO = 'KG' THEN I.PESO_LIQUIDO * ROUND(I.VALOR_UNITARIO, 2)"
             " ELSE I.VALOR_ITEM END VALOR_TOTAL,\n"
             "   SUM(I.VALOR_ITEM) OVER () TOTAL_ITEM_GERAL,\n"
             "   MAX(I.DECIMAIS) OVER () QTDE_DECIMAL\n"
             "  FROM (SELECT IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO NOME,\n"
             "     PR.CODIGO_PRODUTO || ' ' || PR.DESCRICAO COD_NOME_PRODUTO,\n"
             "     CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN 'Und' ELSE 'Peso' END TIPO_UNIDADE,\n"
             "     CASE WHEN IT.TIPO_UNIDADE_MEDIDA <> 'U' THEN PR.CODIGO_UNIDADE_PESO"
             " WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 'PC' ELSE 'CX' END TIPO_UNIDADE_MEDIDA_PRODUTO,\n"
             "     NVL(IT.QUANTIDADE, 0) QUANTIDADE,\n"
             "     CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'P' THEN IT.QUANTIDADE ELSE PR.PESO_LIQUIDO * IT.QUANTIDADE END"
             " PESO_LIQUIDO,\n"
             "     CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'P' THEN IT.QUANTIDADE_PESO_BRUTO ELSE PR.PESO_BRUTO * IT.QUANTIDADE END"
             " PESO_BRUTO,\n"
             "     IT.VALOR_UNITARIO, NVL(IT.EXPEDIDO, 0) EXPEDIDO, PR.CODIGO_UNIDADE_PESO,\n"
             "     NVL(LENGTH(RTRIM(SPLIT_PART(CAST(IT.VALOR_UNITARIO AS VARCHAR), '.', 2), '0')), 0) DECIMAIS,\n"
             "     ") + ValorItem + " VALOR_ITEM,\n"
             "     NVL((SELECT MAX(IGI.ALIQUOTA_ICMS) " + LinhasIcms + "), 0) ALIQ_ICMS,\n"
             "     CASE WHEN EXISTS (SELECT 1 " + LinhasIcms + ") AND NVL(CFG.RECUPERA_IPI, 0) = 1"
             " AND NVL(EMP.INCIDE_IPI, 0) = 1 THEN NVL(CF.ALIQUOTA_IPI, 0) ELSE 0 END ALIQ_IPI,\n"
             "     CASE WHEN EXISTS (SELECT 1 " + LinhasIcms + ") THEN '' ELSE '*' END PROBLEMA_CADASTRAL,\n"
             "     P.TIPO_FRETE, NVL(P.VALOR_FRETE, 0) VALOR_FRETE\n"
             "    FROM KOVRA_VEN.ITEM_PEDIDO IT\n"
             "    JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
             "    JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO\n"
             "    JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
             "    JOIN KOVRA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
             "    LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PR.ID_CLASSIFICACAO_FISCAL\n"
             "    CROSS JOIN KOVRA.CONFIG_KOVRA CFG\n"
             "   WHERE IT.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
             "   /*FILTRO*/) I) X) Y\n"
             " ORDER BY Y.SEQUENCIAL_ITEM_PEDIDO";
}

// Each report gets its pipelines while it is being built, so the queries, data sources and
// pipelines must exist before MontaRelatorio is called. The click handlers are attached last, so
// setting the initial radio positions does not run them.
TF_DigitacaoPedidoParametroRelatorio::TF_DigitacaoPedidoParametroRelatorio(TComponent *AOwner)
    : TF_Print_Form5(AOwner) {
  SetName("F_DigitacaoPedidoParametroRelatorio");
  SetCaption("Impressão de Pedidos");
  SetBounds(0, 0, 470, 300);
  Label5 = CriaRotulo(this, this, "Label5", "Empresa", 12, 58, 60);
  Label2 = CriaRotulo(this, this, "Label2", {}, 72, 58, 380);
  Label2->Font()->SetStyle({fsBold});
  Label2->Font()->SetColor(clNavy);
  RadioGroup1 = CreateControl<TRadioGroup>(this, this, "RadioGroup1");
  RadioGroup1->SetCaption("Layout");
  RadioGroup1->Items()->SetText("Venda\nVenda (Matricial)\nDistribuição");
  RadioGroup1->SetItemIndex(lyVenda);
  RadioGroup1->SetBounds(12, 84, 215, 100);
  RadioGroup2 = CreateControl<TRadioGroup>(this, this, "RadioGroup2");
  RadioGroup2->SetCaption("Formato Página");
  RadioGroup2->Items()->SetText("Contínuo\nUm por Página\nDois por Página");
  RadioGroup2->SetItemIndex(fmContinuo);
  RadioGroup2->SetBounds(237, 84, 215, 100);
  CheckBox2 = CreateControl<TCheckBox>(this, this, "CheckBox2");
  CheckBox2->SetCaption("Somente Pedidos não Impressos");
  CheckBox2->SetBounds(12, 194, 300, 20);

  Q_Pedidos = ConsultaNomeada(this, "Q_Pedidos", SQLPedidosImpressao());
  Q_ItemPedido = ConsultaNomeada(this, "Q_ItemPedido", SQLItemPedidoImpressao());
  // Marks the orders of a job once it has been printed; the key list alone names them.
  Q_Pedido_Impresso = ConsultaNomeada(this, "Q_Pedido_Impresso",
                                      "UPDATE KOVRA_VEN.PEDIDO SET IMPRESSO = 1"
                                      " WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)");
  DS_Pedidos = new TDataSource(this);
  DS_Pedidos->SetName("DS_Pedidos");
  DS_Pedidos->SetDataSet(Q_Pedidos);
  DS_ItemPedido = new TDataSource(this);
  DS_ItemPedido->SetName("DS_ItemPedido");
  DS_ItemPedido->SetDataSet(Q_ItemPedido);
  ppPedidos = new TppDBPipeline(this);
  ppPedidos->SetName("ppPedidos");
  ppPedidos->SetDataSource(DS_Pedidos);
  ppItemPedido = new TppDBPipeline(this);
  ppItemPedido->SetName("ppItemPedido");
  ppItemPedido->SetDataSource(DS_ItemPedido);
  // The order of this list is the order in which Report1, Report2 and RepModeloB are taken from it
  // just below. RelatorioEscolhido returns those pointers, while B_ImprimeClick walks the list to
  // set the divergence notes.
  relatorios = {MontaRelatorio("Report1", lyVenda), MontaRelatorio("Report2", lyDistribuicao),
                MontaRelatorio("RepModeloB", lyModeloB)};
  Report1 = relatorios[0].relatorio;
  Report2 = relatorios[1].relatorio;
  RepModeloB = relatorios[2].relatorio;

  RDprint1 = new TRDprint(this);
  RDprint1->SetName("RDprint1");
  // The right-aligned texts in imprimePedidoMatricial are calculated from these 80 columns, so
  // both must change together.
  RDprint1->SetTamanhoQteColunas(80);
  RDprint1->SetTamanhoQteLPP(Seis);
  RDprint1->SetFonteTamanhoPadrao(S10cpp);
  RDprint1->SetAcentuacao(Transliterate);
  RDprint1->SetPortaComunicacao("LPT1");
  RDprint1->SetTitulo("Impressão de Pedidos");

  RadioGroup1->OnClick = [this](TComponent *s) { RadioGroup1Click(s); };
  RadioGroup2->OnClick = [this](TComponent *s) { RadioGroup2Click(s); };
  // both buttons print: the one clicked says where to
  B_Visualiza->OnClick = [this](TComponent *s) { B_ImprimeClick(s); };
}

// Builds one complete report for a layout: page header, a group per order with its header and
// notes, the item sub-report and the footer. The returned record keeps the few components that are
// changed later, at print time. Positions and sizes are in millimetres.
TF_DigitacaoPedidoParametroRelatorio::TRelatorio TF_DigitacaoPedidoParametroRelatorio::MontaRelatorio(const QString &Nome,
                                                                                                       int Layout) {
  TRelatorio r;
  auto *rel = r.relatorio = new TppReport(this);
  rel->SetName(Nome);
  rel->SetReportTitle("Pedidos de Venda");
  rel->SetPaperSize(210, 297);
  rel->SetOrientation(poPortrait);
  rel->SetMargins(6.35, 6.35, 6.35, 6.35);
  rel->SetDataPipeline(ppPedidos);
  const auto linha = [](TReportBand *b, double y) { (new TppLine(b))->SetBounds(0, y, Largura, 0.3); };
  // a caption and its value on one line of the order header
  struct TPar {
    const char *rotulo, *campo;
    double x, w;
  };
  // Each caption is measured in the bold font it prints in, plus a gap of 1.5 mm, and the value
  // takes what is left of the pair's width. A caption measuring 20 mm in a pair of x 0 and width
  // 60 puts the value at 21.5 with a width of 38.5. A longer caption therefore shortens its value.
  const auto pares = [&](TReportBand *b, double y, std::initializer_list<TPar> itens) {
    for (const TPar &p : itens) {
      const QString texto = QString::fromUtf8(p.rotulo);
      const double w = TextWidthMm(texto, TReportFont{.Size = 8, .Bold = true}) + 1.5;
      RotuloRelatorioPedido(b, texto, p.x, y, w, true);
      const bool cnpj = QString(p.campo) == "CNPJ_EMPRESA" || QString(p.campo) == "CGC_CLIENTE";
      TppDBText *t = cnpj ? new TCampoCnpj(b) : new TppDBText(b);
      t->SetDataPipeline(ppPedidos);
      t->SetDataField(p.campo);
      t->SetBounds(p.x + w, y, p.w - w, 4.5);
      t->Font().Size = 8;
      t->SetAutoSize(false);
    }
  };

  auto *cabecalho = new TppHeaderBand(rel);
  cabecalho->SetHeight(19);
  r.logo = new TppImage(cabecalho);
  r.logo->SetName(Nome + "_ppImage1");
  r.logo->SetBounds(0, 0, 40, 15);
  auto *titulo = RotuloRelatorioPedido(cabecalho, "Pedidos de Venda", 100, 4, Largura - 100, true, 14);
  titulo->SetAlignment(reportalign::Right);
  titulo->SetHeight(7);
  linha(cabecalho, 17);

  r.grupo = new TppGroup(rel);
  // The query returns one row per order, so a change of order number starts a new group with its
  // own header and notes.
  r.grupo->SetBreakName("NUMERO_PEDIDO");
  TReportBand *topo = r.grupo->HeaderBand();
  TppDBText *numero = nullptr;
  // y runs down the header and is advanced inside the calls themselves, so the order of these
  // statements is the layout. For the distribution report it goes 1, 6.5, 8, 13, 18, 23.5, which
  // gives a band of 24.5; the other layouts end at y 48 and a band of 49.
  double y = 1;
  if (Layout == lyDistribuicao) {
    pares(topo, y, {{"Número Pedido:", "NUMERO_PEDIDO", 0, 60}});
    linha(topo, y += 5.5);
    pares(topo, y += 1.5, {{"Cliente:", "NOME_CLIENTE", 0, Largura}});
    pares(topo, y += 5, {{"Cidade:", "CLIENTE_CIDADE", 0, 90}, {"UF:", "CLIENTE_UF", 92, 25}, {"CEP:", "CLIENTE_CEP", 120, 50}});
    pares(topo, y += 5, {{"Data Emissão:", "DATA_EMISSAO", 0, 60}, {"Data Entrega:", "DATA_ENTREGA", 65, 60},
                         {"Data Embarque:", "DATA_FATURAMENTO", 130, 65}});
    linha(topo, y += 5.5);
  } else {
    const bool b = Layout == lyModeloB;
    pares(topo, y, {{"Número Pedido:", "NUMERO_PEDIDO", 0, 55}, {"Romaneio:", "SEQUENCIAL_ROMANEIO", 57, 40},
                    {b ? "Ordem Entrega:" : "Ordem de Entrega:", "ORDEM_CARREGAMENTO", 99, 45},
                    {"Situação:", "SITUACAO_PED", 146, 51}});
    linha(topo, y += 5.5);
    pares(topo, y += 1.5, {{"Empresa:", "RAZAO_SOCIAL_EMPRESA", 0, 140}, {"CNPJ:", "CNPJ_EMPRESA", 142, 55}});
    pares(topo, y += 5, {{"Agente:", "RAZAO_SOCIAL_REPRESENTANTE", 0, Largura}});
    pares(topo, y += 5, {{b ? "Emissão:" : "Data Emissão:", "DATA_EMISSAO", 0, 60}, {"Data Entrega:", "DATA_ENTREGA", 65, 60}});
    pares(topo, y += 5, {{"Cliente:", "NOME_CLIENTE", 0, 140}, {"CNPJ:", "CGC_CLIENTE", 142, 55}});
    pares(topo, y += 5, {{"Endereço:", "ENDERECO_CLIENTE", 0, Largura}});
    pares(topo, y += 5, {{"Cidade:", "CLIENTE_CIDADE", 0, 90}, {"UF:", "CLIENTE_UF", 92, 25}, {"CEP:", "CLIENTE_CEP", 120, 50}});
    pares(topo, y += 5, {{"Categoria:", "DESCRICAO_CATEGORIA", 0, Largura}});
    pares(topo, y += 5, {{b ? "Tabela de Preço:" : "Tabela Preço:", "DESCRICAO_TABELA_PRECO", 0, 75},
                         {"Condição Pgto:", "DESCRICAO_CONDICAO_PAGAMENTO", 77, 62},
                         {"Espécie Pgto:", "DESCRICAO_ESPECIE_COBRANCA", 141, 56}});
    y += 5;
  }
  topo->SetHeight(y + 1);
  // Finds the order number field among those just placed. Both branches above create it, and a new
  // layout must do so too, because the pointer is used below without a check and its OnPrint is
  // what loads the items.
  for (TReportItem *item : topo->Items())
    if (auto *t = dynamic_cast<TppDBText *>(item); t && t->DataField() == "NUMERO_PEDIDO") numero = t;
  // the item sub-report follows the order whose number prints
  numero->OnPrint = [this](TReportItem *) { AbreItens(Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat()); };
  // Handles two orders per page by setting the page break for the order that follows. The counter
  // starts at 1: after the first header it is 2 and no break is set, after the second it is 3, so
  // the third order starts a new page and the counter returns to 1. After the third it is 2 again
  // and the break is switched off, which pairs orders 3 and 4.
  topo->AfterPrint = [this, grupo = r.grupo](TReportBand *, bool) {
    if (RadioGroup2->ItemIndex() != fmDoisPorPagina) return;
    ++vQtdePedidos;
    grupo->SetNewPage(vQtdePedidos >= 3);
    if (vQtdePedidos >= 3) vQtdePedidos = 1;
  };

  auto *detalhe = new TppDetailBand(rel);
  detalhe->SetHeight(0.5);
  auto *itens = new TppSubReport(detalhe);
  itens->SetDataPipeline(ppItemPedido);
  TReportBand *titulos = itens->TitleBand();
  TReportSubDetail *item = itens->DetailBand();
  TReportBand *soma = itens->SummaryBand();
  titulos->SetHeight(6);
  item->SetHeight(4.5);
  soma->SetHeight(6);
  // the columns side by side
  struct TColuna {
    // An empty formato means text, left aligned; any other value also aligns the column to the
    // right. An empty campo stands for the running item number instead of a database field. x is
    // filled in later from the widths.
    const char *titulo, *campo;
    double w;
    const char *formato;
    double x = 0;
  };
  std::vector<TColuna> colunas;
  std::vector<const char *> somados;
  // The widths plus the gaps between columns have to stay within Largura, 197.3. This layout takes
  // 189 + 7 = 196, so it has almost no room left; the lyModeloB columns take 175 + 12 = 187 and
  // the distribution ones 180 + 12 = 192.
  if (Layout == lyVenda) {
    colunas = {{"Produto", "CODIGO_PRODUTO", 17, ""},         {"Descrição", "NOME", 74, ""},
               {"Quantidade", "QUANTIDADE", 21, Quantidade3}, {"Peso", "PESO_LIQUIDO", 21, Quantidade3},
               {"Un.", "TIPO_UNIDADE", 9, ""},                {"Val.Unitário", "VALOR_UNITARIO", 19, "#,0.00"},
               {"Valor Total", "VALOR_TOTAL", 21, Valor2},    {"Div", "PROBLEMA_CADASTRAL", 7, ""}};
    // Names the columns that get a total. Each entry must equal the campo of a column above, or no
    // total is created for it.
    somados = {"QUANTIDADE", "PESO_LIQUIDO", "VALOR_TOTAL"};
  } else if (Layout == lyModeloB) {
    colunas = {{"Item", "", 6, "00"},
               {"Produto", "COD_NOME_PRODUTO", 40, ""},
               {"Quantidade", "QUANTIDADE", 13, Valor2},
               {"", "TIPO_UNIDADE", 7, ""},
               {"Valor Un.", "VALOR_UNITARIO", 12, Valor2},
               {"Total Produto", "VALOR_TOTAL", 16, Valor2},
               {"ICMS (%)", "ALIQ_ICMS", 11, Valor2},
               {"IPI (%)", "ALIQ_IPI", 9, Valor2},
               {"Valor IPI", "VALOR_IPI", 11, Valor2},
               {"Total Item", "TOTAL_ITEM", 14, Valor2},
               {"Peso Bruto", "PESO_BRUTO", 14, Quantidade3},
               {"Peso Líquido", "PESO_LIQUIDO", 16, Quantidade3},
               {"Div", "PROBLEMA_CADASTRAL", 6, ""}};
    somados = {"VALOR_TOTAL", "VALOR_IPI", "TOTAL_ITEM", "PESO_BRUTO", "PESO_LIQUIDO"};
  } else {
    colunas = {{"Produto", "CODIGO_PRODUTO", 20, ""},
               {"Descrição", "NOME", 110, ""},
               {"Qtde. Solicitada", "QUANTIDADE", 30, Quantidade3},
               {"Unid.", "TIPO_UNIDADE", 20, ""}};
    somados = {"QUANTIDADE"};
  }
  // the few columns of the distribution report stand further apart
  const double intervalo = Layout == lyDistribuicao ? 4 : 1;
  // Each column starts where the previous one ends plus the gap. In the distribution report the
  // widths 20, 110, 30 and 20 with a gap of 4 give the positions 0, 24, 138 and 172.
  double x = 0;
  for (TColuna &c : colunas) {
    c.x = x;
    x += c.w + intervalo;
  }
  // The thirteen columns of lyModeloB fit only in a smaller font.
  const double tamanhoItem = Layout == lyModeloB ? 6 : 8;
  for (const TColuna &c : colunas) {
    const bool numerico = QString(c.formato).size() > 0;
    TppLabel *t = RotuloRelatorioPedido(titulos, QString::fromUtf8(c.titulo), c.x, 0.5, c.w, true, tamanhoItem);
    if (numerico) t->SetAlignment(reportalign::Right);
    if (QString(c.campo).isEmpty()) {
      // the running count of the order's items
      auto *contador = new TppDBCalc(item);
      contador->SetDataPipeline(ppItemPedido);
      contador->SetDataField("SEQUENCIAL_ITEM_PEDIDO");
      contador->SetDBCalcType(dcCount);
      contador->SetDisplayFormat(c.formato);
      contador->SetBounds(c.x, 0, c.w, 4.5);
      contador->Font().Size = tamanhoItem;
      // The counter is not a field column, so it must skip the field and total steps below.
      continue;
    }
    TppDBText *v = CampoRelatorioPedido(item, ppItemPedido, c.campo, c.x, 0, c.w, c.formato);
    v->Font().Size = tamanhoItem;
    // Kept so that the number of decimals can be chosen for each order at print time.
    if (QString(c.campo) == "VALOR_UNITARIO") r.valorUnitario = v;
    for (const char *s : somados) {
      // Both sides are compared as text, since comparing the two char pointers would only compare
      // addresses.
      if (QString(s) != c.campo) continue;
      auto *total = new TppDBCalc(soma);
      total->SetDataPipeline(ppItemPedido);
      total->SetDataField(c.campo);
      total->SetDBCalcType(dcSum);
      total->SetDisplayFormat(c.formato);
      total->SetAlignment(reportalign::Right);
      total->SetBounds(c.x, 1, c.w, 4.5);
      total->Font().Size = tamanhoItem;
      total->Font().Bold = true;
    }
  }
  (new TppLine(titulos))->SetBounds(0, 5.3, Largura, 0.2);
  (new TppLine(soma))->SetBounds(0, 0.3, Largura, 0.2);
  // The word stands under the second column, which is a description in every layout and never has
  // a total of its own. The column list therefore needs at least two entries.
  RotuloRelatorioPedido(soma, "TOTAL", colunas[1].x, 1, 20, true, tamanhoItem);
  if (r.valorUnitario && Layout == lyVenda)
    item->BeforePrint = [this, v = r.valorUnitario](TReportBand *, bool &) {
      // One format applies to the whole order, so its prices line up. With prices 10.50 and 3.125
      // QTDE_DECIMAL is 3, and they print with four decimals as 10.5000 and 3.1250; with at most
      // two decimals in the order, two are printed.
      v->SetDisplayFormat(Q_ItemPedido->FieldByName("QTDE_DECIMAL")->AsInteger() < 3 ? "#,0.00" : "#,0.0000");
    };

  TReportBand *notas = r.grupo->FooterBand();
  RotuloRelatorioPedido(notas, Layout == lyDistribuicao ? "Observações:" : "Observações", 0, 1, 40, true);
  auto *observacoes = new TppDBMemo(notas);
  observacoes->SetDataPipeline(ppPedidos);
  observacoes->SetDataField("OBSERVACOES_CONCATENADAS");
  observacoes->SetBounds(0, 6, Largura, 4.5);
  observacoes->Font().Size = 8;
  observacoes->SetWordWrap(true);
  observacoes->SetStretch(true);
  double fim = 11;
  // The distribution report has no divergence note, so code that uses r.divergencia has to test it
  // first. The note adds 5 to the running position, which makes the band 19 high instead of 14.
  if (Layout != lyDistribuicao) {
    r.divergencia = RotuloRelatorioPedido(notas, "* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)",
                           0, fim, Largura, true, 8);
    r.divergencia->Font().Color = Qt::red;
    // Starts hidden; B_ImprimeClick shows or hides it for each job once the items have been
    // checked.
    r.divergencia->SetVisible(false);
    fim += 5;
  }
  (new TppLine(notas))->SetBounds(0, fim + 1, Largura, 0.5);
  notas->SetHeight(fim + 3);

  auto *rodape = new TppFooterBand(rel);
  rodape->SetHeight(8);
  linha(rodape, 0.5);
  RotuloRelatorioPedido(rodape, "ALBIRON Software", 0, 2, 50);
  auto *quando = new TppSystemVariable(rodape);
  quando->SetVarType(vtPrintDateTime);
  quando->SetDisplayFormat("dd/mm/yyyy hh:nn");
  quando->SetBounds(70, 2, 40, 4.5);
  quando->Font().Size = 8;
  if (Layout == lyModeloB) {
    RotuloRelatorioPedido(rodape, "Usuário: ", 112, 2, 14);
    CampoRelatorioPedido(rodape, ppPedidos, "USUARIO_DIGITACAO", 126, 2, 40);
  }
  auto *pagina = new TppSystemVariable(rodape);
  pagina->SetVarType(vtPageNoDesc);
  pagina->SetDisplayFormat("Página %1 de %2");
  pagina->SetBounds(Largura - 40, 2, 40, 4.5);
  pagina->SetAlignment(reportalign::Right);
  pagina->Font().Size = 8;

  // The lambda holds a copy of r, so this assignment must stay after the last change to r's
  // members. The copied pointers still refer to the same components.
  rel->BeforePrint = [this, r](TCustomReport *) { PreparaRelatorio(r); };
  return r;
}

// Runs before each output of a report and resets what the previous run left in the page break and
// the order counter.
void TF_DigitacaoPedidoParametroRelatorio::PreparaRelatorio(const TRelatorio &r) {
  r.grupo->SetNewPage(false);
  // The Tag marks that the logo has already been requested. It is set before the attempt, so a
  // failed load is not repeated on every later print of this report.
  if (r.logo->Visible() && r.logo->Tag() == 0) {
    r.logo->SetTag(1);
    try {
      if (auto figura = RetornaLogotipoEmpresa()) r.logo->SetPicture(figura->Image());
    } catch (const std::exception &) {
      // without its logo the report still prints
    }
  }
  vQtdePedidos = 1;
  // With one order per page the break stays on for the whole job. With two per page it starts off
  // and the group header's AfterPrint switches it.
  r.grupo->SetNewPage(RadioGroup2->ItemIndex() == fmUmPorPagina);
}

// Loads the items of one order. The query is closed first so that the new parameter value takes
// effect when it opens. Anything still reading Q_ItemPedido loses its position here.
void TF_DigitacaoPedidoParametroRelatorio::AbreItens(double Pedido) {
  Q_ItemPedido->Close();
  Q_ItemPedido->ParamByName("sequencial_pedido")->SetAsFloat(Pedido);
  Q_ItemPedido->Open();
}

// Tells from the browser's current order whether its print model is "B". A closed or empty browser
// table counts as no, and testing that first keeps the field from being read without a record.
bool TF_DigitacaoPedidoParametroRelatorio::ModeloB() const {
  TDataSet *m = F_DigitacaoPedido->MainTable;
  return m->Active() && !m->IsEmpty() && m->FieldByName("MODELO_IMPRESSAO_PEDIDO")->AsString() == "B";
}

// When the current order uses model B the layout and page format are fixed and both groups are
// locked, since RelatorioEscolhido then ignores the chosen layout.
void TF_DigitacaoPedidoParametroRelatorio::FormShow(TComponent *Sender) {
  TF_Print_Form5::FormShow(Sender);
  if (ModeloB()) {
    // Keeps the two click handlers from reacting to positions set by code instead of by the user.
    ignoraClique = true;
    RadioGroup1->SetItemIndex(lyVenda);
    RadioGroup2->SetItemIndex(fmUmPorPagina);
    ignoraClique = false;
    RadioGroup1->SetEnabled(false);
    RadioGroup2->SetEnabled(false);
  }
  Label2->SetCaption(F_DigitacaoPedido->Q_Empresa->FieldByName("RAZAO_SOCIAL")->AsString());
  CheckBox2->SetEnabled(false);
}

// The "not printed yet" box is available only for the distribution layout, the one where
// B_ImprimeClick applies it. Choosing the dot-matrix layout moves the page format to two per page,
// because continuous is refused for it.
void TF_DigitacaoPedidoParametroRelatorio::RadioGroup1Click(TComponent *) {
  if (ignoraClique) return;
  CheckBox2->SetEnabled(RadioGroup1->ItemIndex() == lyDistribuicao);
  if (RadioGroup1->ItemIndex() == lyMatricial) RadioGroup2->SetItemIndex(fmDoisPorPagina);
}

// Refuses continuous paper for the dot-matrix layout and goes back to two per page. If setting the
// index calls this handler again, the second call ends at the test, since the format is no longer
// continuous.
void TF_DigitacaoPedidoParametroRelatorio::RadioGroup2Click(TComponent *) {
  if (ignoraClique) return;
  if (RadioGroup2->ItemIndex() != fmContinuo || RadioGroup1->ItemIndex() != lyMatricial) return;
  MessageDlg("Opção não permitida para \"Venda (Matricial)\"", mtInformation, {mbOK});
  RadioGroup2->SetItemIndex(fmDoisPorPagina);
}

// Model B wins over the radio group. A null result is not an error: it tells B_ImprimeClick to use
// the dot-matrix routine.
TppReport *TF_DigitacaoPedidoParametroRelatorio::RelatorioEscolhido() const {
  if (ModeloB()) return RepModeloB;
  switch (RadioGroup1->ItemIndex()) {
  case lyVenda: return Report1;
  case lyDistribuicao: return Report2;
  default: return nullptr;
  }
}

// Serves both buttons; only a Sender equal to B_Visualiza means preview. The order query is
// reopened on each click, so changes made since the last print are picked up.
void TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick(TComponent *Sender) {
  TF_Print_Form5::B_ImprimeClick(Sender);
  const bool visualiza = Sender == B_Visualiza;
  Q_Pedidos->Close();
  // Removes the filter that an earlier distribution print may have left on; otherwise orders
  // already printed would be missing from this job.
  Q_Pedidos->SetFiltered(false);
  Q_Pedidos->ParamByName("CODIGO_EMPRESA")->SetAsFloat(F_DigitacaoPedido->EmpresaSelecionada());
  Q_Pedidos->ParamByName("CONSULTA")->SetAsInteger(1);
  Q_Pedidos->ParamByName("SOMENTE_AGUARDANDO_LIBERACAO")->SetAsInteger(0);
  // The query inherits these parameters from the browser's SQL. They are set to null so that no
  // value from an earlier use remains bound.
  for (const char *p : {"DATA", "DATA_FINAL", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA"}) Q_Pedidos->ParamByName(p)->Clear();
  Q_Pedidos->Open();
  // the first order decides whether the divergence note shows under every order
  bool divergente = false;
  if (!Q_Pedidos->IsEmpty()) {
    AbreItens(Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next())
      divergente = divergente || Q_ItemPedido->FieldByName("PROBLEMA_CADASTRAL")->AsString() == "*";
  }
  for (const TRelatorio &r : relatorios)
    if (r.divergencia) r.divergencia->SetVisible(divergente);

  TppReport *rel = RelatorioEscolhido();
  if (!rel) {
    ImprimeMatricial(visualiza);
    return;
  }
  // The report is tested as well as the box, because the box can remain checked after the user
  // moves to another layout.
  if (rel == Report2 && CheckBox2->Checked()) {
    Q_Pedidos->SetFilter(" IMPRESSO = 0 ");
    Q_Pedidos->SetFiltered(true);
  }
  // The keys are collected before printing and with the filter in force, so only the orders in
  // this job are marked afterwards.
  QList<double> impressos;
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next())
    impressos << Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  if (visualiza) {
    rel->SetDeviceType("Screen");
    auto preview = std::make_unique<TF_Preview>(this);
    preview->Execute(rel);
    // The preview path ends here, before MarcaImpressos, so viewing a graphical report leaves
    // IMPRESSO as it was.
    return;
  }
  rel->SetDeviceType("Printer");
  try {
    rel->Print();
  } catch (const EPrinterError &e) {
    // The exception leaves the method before the orders are marked, so a job that failed can be
    // printed again with the "not printed yet" filter.
    throw Exception("Os pedidos não foram impressos: " + e.Message());
  }
  MarcaImpressos(impressos);
}

// Sets IMPRESSO on the given orders by way of key list 0, which the update reads. The list is
// emptied first, because leftover keys would mark orders outside this job, and emptied again
// afterwards. An empty job returns early and leaves the list untouched.
void TF_DigitacaoPedidoParametroRelatorio::MarcaImpressos(const QList<double> &Pedidos) {
  if (Pedidos.isEmpty()) return;
  LimpaClausulaIn(0);
  InsereClausulaInNumeros(0, Pedidos);
  Q_Pedido_Impresso->ExecSQL();
  LimpaClausulaIn(0);
}

void TF_DigitacaoPedidoParametroRelatorio::ImprimeMatricial(bool Visualiza) {
  const bool umPorPagina = RadioGroup2->ItemIndex() == fmUmPorPagina;
  RDprint1->SetTamanhoQteLinhas(umPorPagina ? 33 : 66);
  RDprint1->OpcoesPreview()->SetPreview(Visualiza);
  RDprint1->SetTitulo("Impressão de Pedidos");
  RDprint1->Abrir();
  QList<double> impressos;
  int linha = 1;
  vQtdePedidos = 1;
  for (Q_Pedidos->First(); !Q_Pedidos->Eof();) {
    impressos << Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    imprimePedidoMatricial(linha);
    Q_Pedidos->Next();
    // Leaving before the page logic keeps an empty page from being added after the last order.
    if (Q_Pedidos->Eof()) break;
    if (umPorPagina) {
      RDprint1->Novapagina();
      linha = 1;
    } else if (vQtdePedidos < 2) {
      linha = 35;
    } else {
      RDprint1->Novapagina();
      vQtdePedidos = 0;
      linha = 1;
    }
    ++vQtdePedidos;
  }
  try {
    RDprint1->Fechar();
  } catch (const EPrinterError &e) {
    throw Exception("Os pedidos não foram impressos: " + e.Message());
  }
  // Also reached after a preview, so the orders are marked only if RDprint1 reports that the job
  // was printed.
  if (RDprint1->Impresso()) MarcaImpressos(impressos);
}

// Draws one order, with each line counted from Linha, so the same code serves the upper and the
// lower half of a page. It moves Q_ItemPedido to this order but leaves Q_Pedidos on its row for
// the caller's loop.
void TF_DigitacaoPedidoParametroRelatorio::imprimePedidoMatricial(int Linha) {
  const auto texto = [this](const char *campo) { return Q_Pedidos->FieldByName(campo)->AsString(); };
  // Ends a text at column 80: "DATA " with a ten-character date is 15 characters long and starts
  // at column 66.
  const auto direita = [this](int l, const QString &t) { RDprint1->Imp(l, 80 - int(t.size()) + 1, t); };
  const QString regua(80, '-');
  const int s = Linha;
  RDprint1->Imp(s + 1, 2, "PEDIDO " + texto("NUMERO_PEDIDO"));
  direita(s + 1, "DATA " + Q_Pedidos->FieldByName("DATA_EMISSAO")->AsDateTime().date().toString("dd/MM/yyyy"));
  RDprint1->Imp(s + 2, 1, regua);
  RDprint1->Imp(s + 3, 2, ("CLIENTE    " + texto("CODIGO_CLIENTE") + " - " + texto("NOME_CLIENTE")).left(49));
  RDprint1->Imp(s + 3, 50, ("VENDEDOR " + texto("NOME_FANTASIA_REPRESENTANTE")).left(40));
  RDprint1->Imp(s + 4, 2, "ENDERECO   " + texto("CLIENTE_ENDERECO_NUMERO"));
  RDprint1->Imp(s + 4, 50, "BAIRRO   " + texto("CLIENTE_BAIRRO"));
  RDprint1->Imp(s + 5, 2, "CIDADE     " + texto("CLIENTE_CIDADE") + "-" + texto("CLIENTE_UF"));
  RDprint1->Imp(s + 5, 50, "FONE     " + texto("FONE_CLIENTE"));
  RDprint1->Imp(s + 6, 2, "COND PAGTO " + texto("DESCRICAO_CONDICAO_PAGAMENTO") + " - " + texto("ESPECIE_COBRANCA"));
  RDprint1->Imp(s + 7, 1, regua);
  RDprint1->Imp(s + 8, 2, "PRODUTO");
  RDprint1->Imp(s + 8, 10, "DESCRIÇÃO");
  RDprint1->Imp(s + 8, 52, "UNID.");
  RDprint1->Imp(s + 8, 60, "QTDE");
  direita(s + 8, "UNITÁRIO");
  RDprint1->Imp(s + 9, 1, regua);
  AbreItens(Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  // Price decimals follow the most precise price of the order, as in the sales report. The # adds
  // one more digit only when it is not zero, so 12.5 prints with two decimals.
  const QString formatoPreco = Q_ItemPedido->FieldByName("QTDE_DECIMAL")->AsInteger() < 3 ? ",0.00#" : ",0.0000#";
  // Nineteen items fill lines s+10 to s+28; the closing lines follow below them, so that
  // neither they nor "**Continua**" fall on an item.
  int l = s + 10;
  for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next(), ++l) {
    // Example with 20 items: the first 19 fill the block, then the continuation mark is printed
    // and item 20 goes to line s + 11 of a new page. Since s does not change, later pages hold 18
    // items each and the closing lines still fall on s + 29 and s + 30, which keeps the caller's
    // choice of the next starting line valid.
    if (l > s + 28) {
      direita(s + 29, "**Continua**");
      RDprint1->Novapagina();
      l = s + 11;
    }
    RDprint1->Imp(l, 2, Q_ItemPedido->FieldByName("CODIGO_PRODUTO")->AsString());
    RDprint1->Imp(l, 10, Q_ItemPedido->FieldByName("NOME")->AsString().left(40));
    RDprint1->Imp(l, 52, Q_ItemPedido->FieldByName("TIPO_UNIDADE_MEDIDA_PRODUTO")->AsString());
    RDprint1->Imp(l, 60, FormatFloat(",0.00#", Q_ItemPedido->FieldByName("QUANTIDADE")->AsFloat()));
    direita(l, FormatFloat(formatoPreco, Q_ItemPedido->FieldByName("VALOR_UNITARIO")->AsFloat()));
  }
  RDprint1->Imp(s + 29, 3, "FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA");
  RDprint1->Imp(s + 30, 3, "NAO ACEITAREMOS RECLAMACOES POSTERIORES");
}
