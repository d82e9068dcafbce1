/*
 * Builds and runs the form that issues outbound invoices, here called notes, for the load list
 * selected in F_Faturamento. b_executaClick checks the customer, numbers and stores a note header,
 * puts its key in nota_saida and opens the item dialog. While that dialog posts a row into
 * Q_Item_Saida, the dataset events here weigh its batches, check its quantity and fill in price
 * and tax fields. DialogoItem then rewrites the header's totals and weights and reloads the lists.
 * FormCloseQuery computes taxes, removes notes without items and decides whether the form may
 * close.
 */
#include "C_FormKit.h"
#include "OwnTransaction.h"
#include "U_Gera_Nota_Saida.h"

#include <Dialogs.h>
#include <ExtCtrls.h>
#include <SysUtils.h>

#include "C_PesquisaGlobal2.h"
#include "U_Datamodule_Library.h"
#include "U_Faturamento.h"
#include "U_Gera_Nota_Saida_Produto.h"
#include "U_KOVRA.h"
#include "U_Nota_Faturada.h"

TF_Gera_Nota_Saida *F_Gera_Nota_Saida = nullptr;

namespace {

// One row per order item: shipped quantity less what the load list's notes already carry for the
// product. With 10 shipped and 6 invoiced, QUANTIDADE is 4; a row that reaches 0 drops out through
// the outer condition, while a negative one would stay in view. ESPECIE_VOLUME and MARCA are
// constant nulls, yet b_executaClick reads both by name for the note header, so the columns have
// to stay in the list.
const char *const SelectItemPedido =
    "SELECT * FROM (SELECT IP.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO NOME,\n"
    "  P.CODIGO_UNIDADE_MEDIDA TIPO_UNIDADE_MEDIDA, NULL ESPECIE_VOLUME, NULL MARCA, IP.QUANTIDADE_PESO PESO,\n"
    "  NVL(IP.QUANTIDADE_EXPEDIDO,0) - NVL((SELECT SUM(I.QUANTIDADE) FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I,\n"
    "      KOVRA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "      AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND I.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO),0) QUANTIDADE\n"
    "FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PEDIDO PE, KOVRA_VEN.PRODUTO P\n"
    "WHERE PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "  AND IP.SEQUENCIAL_ITEM_PEDIDO > 0 AND PE.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) X\n"
    "WHERE QUANTIDADE <> 0 ORDER BY NOME";

// Variant for a consolidated load list: the orders are grouped so that a product has one row, and
// the invoiced quantity is subtracted once from the sum. Orders shipping 4 and 6 with 3 already
// invoiced give 10 - 3 = 7. The column names match those of SelectItemPedido because AtivaQuery
// puts this text into the same query, behind the same grid and the same field formats.
const char *const SelectItemPedidoDistribuir =
    "SELECT * FROM (SELECT IP.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO NOME,\n"
    "  P.CODIGO_UNIDADE_MEDIDA TIPO_UNIDADE_MEDIDA, NULL ESPECIE_VOLUME, NULL MARCA, SUM(IP.QUANTIDADE_PESO) PESO,\n"
    "  SUM(NVL(IP.QUANTIDADE_EXPEDIDO,0)) - NVL((SELECT SUM(I.QUANTIDADE) FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I,\n"
    "      KOVRA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "      AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND I.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO),0) QUANTIDADE\n"
    "FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PEDIDO PE, KOVRA_VEN.PRODUTO P\n"
    "WHERE PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "  AND IP.SEQUENCIAL_ITEM_PEDIDO > 0 AND PE.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "GROUP BY IP.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA) X\n"
    "WHERE QUANTIDADE <> 0 ORDER BY NOME";

// Items of one note, with the line value worked out in the query. Unit 'U' multiplies the price by
// QUANTIDADE, any other unit by PESO, and DESCONTO is a percentage: 3 pieces at 10.00 with 5 give
// 3 * 9.50 = 28.50, while 12.5 of weight at the same price gives 118.75. The same formula stands
// in InsertItemSaida and in Q_Totais; a change to one has to reach all three, or the grid, the
// stored item and the note's total will differ.
const char *const SelectItemSaida =
    "SELECT I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE, I.VALOR_UNITARIO,\n"
    "  I.VALOR_UNITARIO_PAUTA, I.TIPO_UNIDADE_MEDIDA, I.SEQUENCIAL_CONTA_CORRENTE, I.DESCONTO, I.PESO,\n"
    "  I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_NATUREZA_OPERACAO, I.CFOP, P.CODIGO_PRODUTO,\n"
    "  P.DESCRICAO DESCRICAO_PRODUTO, NULL ESPECIE_VOLUME, NULL MARCA,\n"
    "  DECODE(I.TIPO_UNIDADE_MEDIDA,'U','Unidade','Peso') DESCRICAO_TIPO_UNIDADE,\n"
    "  ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA,'U',I.QUANTIDADE,I.PESO) *\n"
    "        (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO,0)/100), 2) VALOR_TOTAL\n"
    "FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_VEN.PRODUTO P\n"
    "WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "ORDER BY I.ID_ITEM_SAIDA_PRODUTO";

// The line value is stored with the item, discounted, so that the note's taxes read it.
const char *const InsertItemSaida =
    "INSERT INTO KOVRA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,\n"
    "  QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_PAUTA, TIPO_UNIDADE_MEDIDA, DESCONTO, PESO,\n"
    "  CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO, CFOP, VALOR_TOTAL)\n"
    "VALUES (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,\n"
    "  :VALOR_UNITARIO_PAUTA, :TIPO_UNIDADE_MEDIDA, :DESCONTO, :PESO, NVL(:CODIGO_SITUACAO_TRIBUTARIA,'040'),\n"
    "  :CODIGO_NATUREZA_OPERACAO, :CFOP, ROUND(DECODE(:TIPO_UNIDADE_MEDIDA,'U',:QUANTIDADE,:PESO) *\n"
    "  (:VALOR_UNITARIO - :VALOR_UNITARIO * NVL(:DESCONTO,0)/100), 2))";

// Free batches, each with its gross and packaging weight; the condition follows.
const char *const SelectLotes =
    "SELECT L.ID_ITEM_PEDIDO_LOTE, NVL(L.PESO,0) PESO, NVL(L.PESO_EMBALAGEM,0) PESO_EMBALAGEM\n"
    "FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L\n"
    "WHERE L.DISTRIBUIDO = 0 AND L.ID_ITEM_SAIDA_PRODUTO IS NULL AND ";
// Condition appended to SelectLotes, which ends in AND for that purpose. It keeps the batches of
// one product that belong to orders of the load list, whichever order that is. The text closes
// with a line break and blanks so that the ROWNUM limit can be joined directly after it.
const char *const LotesDoProduto =
    "L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
    "  AND L.SEQUENCIAL_ITEM_PEDIDO IN (SELECT IP.SEQUENCIAL_ITEM_PEDIDO FROM KOVRA_VEN.ITEM_PEDIDO IP,\n"
    "      KOVRA_VEN.PEDIDO PE WHERE PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    "      AND PE.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n  ";

}  // namespace

// All controls, queries and event links are made here in code. Queries get only their text at this
// point; parameters are filled by the method that opens each one, so nothing is read from the
// database through them before FormShow.
TF_Gera_Nota_Saida::TF_Gera_Nota_Saida(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Gera_Nota_Saida");
  SetCaption("Gera Nota Fiscal");
  SetBounds(0, 0, 900, 600);
  SetPosition(poScreenCenter);
  SpeedButton3 = CriaBotao(this, ToolBar1, "SpeedButton3", "&Nova Nota", "Nova Nota", FamiliaAntiga);
  b_Detalhe = CriaBotao(this, ToolBar1, "b_Detalhe", "&Detalhes", "Detalhes", FamiliaAntiga);
  OrganizaToolBar(ToolBar1);

  // The current row of this query matters beyond the list itself: the order key, the proposed
  // customer and category, the representative and the freight are all read from wherever its
  // cursor stands.
  Q_Pedido = ConsultaNomeada(this, "Q_Pedido",
                          "SELECT * FROM kovra_ven.v_pedido WHERE sequencial_romaneio = :sequencial_romaneio "
                          "ORDER BY ordem_carregamento");
  Q_Item_Pedido = ConsultaNomeada(this, "Q_Item_Pedido", SelectItemPedido);
  Q_ItemPedidoDistribuir = ConsultaNomeada(this, "Q_ItemPedidoDistribuir", SelectItemPedidoDistribuir);
  // Opened by b_executaClick for the company before Numeracao runs, because Numeracao takes
  // species and series from it without opening it.
  Q_Parametros = ConsultaNomeada(this, "Q_Parametros",
                              "SELECT consulta_sintegra_zirevevi, serie, especie FROM kovra_ven.parametros "
                              "WHERE codigo_empresa = :codigo_empresa");
  // Ordered by loading order and then by order key, since Numeracao reads just the first row: that
  // order's category tells whether the document is one without fiscal validity and which species
  // and series it then gets.
  Q_CategoriaPedido = ConsultaNomeada(
      this, "Q_CategoriaPedido",
      "SELECT cp.gera_doc_sem_validade_fiscal, cp.serie serie_categoria, cp.especie especie_categoria\n"
      "FROM kovra_ven.categoria_pedido cp, kovra_ven.pedido p\n"
      "WHERE cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido\n"
      "  AND p.sequencial_romaneio = :sequencial_romaneio ORDER BY p.ordem_carregamento, p.sequencial_pedido");
  // Weight already placed on the load list's notes, leaving out those in situation 'C' or 'R'. The
  // outer NVL turns a load list without items into 0 instead of null.
  Q_Peso_Romaneio = ConsultaNomeada(this, "Q_Peso_Romaneio",
                                 "SELECT NVL(SUM(i.peso),0) PESO FROM kovra_ven.item_saida_produto i, "
                                 "kovra_mat.nota_saida n\nWHERE n.sequencial_nota_saida = i.sequencial_nota_saida "
                                 "AND n.sequencial_romaneio = :sequencial_romaneio AND n.situacao NOT IN ('C','R')");
  Q_Item_Saida = ConsultaNomeada(this, "Q_Item_Saida", SelectItemSaida);
  // The query joins the product table and computes columns, so rows are not written back through
  // it directly. Changes are held in the cache and reach the item table through the statements of
  // Upd_Item_Saida.
  Q_Item_Saida->SetCachedUpdates(true);
  Upd_Item_Saida = new TUpdateSQL(this);
  Upd_Item_Saida->SetName("Upd_Item_Saida");
  Upd_Item_Saida->InsertSQL()->SetText(InsertItemSaida);
  // The OLD_ prefix binds the key as it was read, not as the row may hold it now. Just insert and
  // delete statements are given, no modify statement: an item is added or removed as a whole.
  Upd_Item_Saida->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO");
  Q_Item_Saida->SetUpdateObject(Upd_Item_Saida);
  Q_Item_Pedido_Lote = ConsultaNomeada(this, "Q_Item_Pedido_Lote", "");
  // Batches of a single order item, at most one for each piece: a quantity of 3 takes up to 3
  // rows. ROWNUM is applied without an ORDER BY, so which free batches come back is left to the
  // database. When fewer are free, the item weighs what those few weigh.
  Q_BkpItemPedidoLote = ConsultaNomeada(
      this, "Q_BkpItemPedidoLote",
      QString(SelectLotes) + "L.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO AND ROWNUM <= :QUANTIDADE_PESOS");
  Q_ItemLoteDistribuir = ConsultaNomeada(this, "Q_ItemLoteDistribuir",
                                         QString(SelectLotes) + LotesDoProduto + "AND ROWNUM <= :QUANTIDADE_PESOS");
  // For components the limit is pieces times the component's quantity per piece: 3 pieces of a
  // product holding 2 of the component take up to 6 batches. The extra parameter is what sets this
  // query apart from Q_ItemLoteDistribuir.
  Q_Composicao = ConsultaNomeada(
      this, "Q_Composicao",
      QString(SelectLotes) + LotesDoProduto + "AND ROWNUM <= :QUANTIDADE_PESOS * :QUANTIDADE_COMPOSICAO");
  // Returns components only for products flagged ROMANEIO_COMPOSICAO = 1. An empty result
  // therefore also covers a product that has a composition but is not flagged, and it is weighed
  // by its own batches.
  Q_ExisteComposicao = ConsultaNomeada(
      this, "Q_ExisteComposicao",
      "SELECT C.SEQUENCIAL_PRODUTO_FILHO, C.QUANTIDADE FROM KOVRA_VEN.COMPOSICAO C, KOVRA_VEN.PRODUTO P\n"
      "WHERE P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO AND P.ROMANEIO_COMPOSICAO = 1\n"
      "  AND C.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO ORDER BY C.SEQUENCIAL_PRODUTO_FILHO");
  Q_ExisteSimilar = ConsultaNomeada(this, "Q_ExisteSimilar",
                                    "SELECT PRODUTO_SUBSTITUIDO, 1 QUANTIDADE FROM KOVRA_VEN.GRUPO_PRODUTO\n"
                                    "WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO ORDER BY PRODUTO_SUBSTITUIDO");
  // Tax codes are found by the product's ICMS group, the category and the region of the customer's
  // state. Several rows may match; the reader uses the first, so the ORDER BY on the key keeps
  // that choice stable. Where no nature of operation is given, the CFOP stands in for it.
  Q_GrupoIcms = ConsultaNomeada(
      this, "Q_GrupoIcms",
      "SELECT IG.CODIGO_SITUACAO_TRIBUTARIA, NVL(IG.CODIGO_NATUREZA_OPERACAO, IG.CFOP) CODIGO_NATUREZA_OPERACAO, IG.CFOP\n"
      "FROM KOVRA_VEN.ITEM_GRUPO_ICMS IG, KOVRA_VEN.PRODUTO P, KOVRA_FIN.CLIENTE C, KOVRA_MAT.ESTADO E\n"
      "WHERE IG.ID_GRUPO_ICMS = P.ID_GRUPO_ICMS AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
      "  AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "  AND E.UF = C.UF AND IG.DESTINO = E.CODIGO_REGIAO_UF ORDER BY IG.ID_ITEM_GRUPO_ICMS");
  // TOTAL_PRODUTOS is already net of each item's own percentage, and each line is rounded to cents
  // before summing so that the total agrees with the lines shown. TOTAL_DESCONTOS holds the
  // separate discounts recorded for the note. Products of 1000.00, discounts of 50.00 and freight
  // of 30.00 give a TOTAL_NOTA of 980.00. NVL keeps the sums at 0 for a note without items or
  // discounts.
  Q_Totais = ConsultaNomeada(
      this, "Q_Totais",
      "SELECT T.TOTAL_PRODUTOS, T.TOTAL_DESCONTOS, T.TOTAL_PRODUTOS - T.TOTAL_DESCONTOS + :VALOR_FRETE TOTAL_NOTA\n"
      "FROM (SELECT NVL(SUM(ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA,'U',I.QUANTIDADE,I.PESO) *\n"
      "        (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO,0)/100), 2)),0) TOTAL_PRODUTOS,\n"
      "      NVL((SELECT SUM(D.VALOR) FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO D\n"
      "            WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA),0) TOTAL_DESCONTOS\n"
      "      FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA) T");

  // top-aligned panels stack above those made before them: the lowest is made first
  auto *botoes = CreateControl<TPanel>(this, this, "Panel_Botoes");
  botoes->SetAlign(alTop);
  botoes->SetHeight(34);
  SpeedButton1 = CreateControl<TSpeedButton>(this, botoes, "SpeedButton1");
  SpeedButton1->SetCaption("&Adiciona");
  SpeedButton1->SetBounds(8, 4, 100, 26);
  SpeedButton2 = CreateControl<TSpeedButton>(this, botoes, "SpeedButton2");
  SpeedButton2->SetCaption("&Remove");
  SpeedButton2->SetBounds(112, 4, 100, 26);

  DS_Item_Pedido = new TDataSource(this);
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alTop);
  DBGrid1->SetHeight(200);
  DBGrid1->SetDataSource(DS_Item_Pedido);
  DBGrid1->SetReadOnly(true);
  const std::pair<const char *, const char *> colunas[] = {{"CODIGO_PRODUTO", "Produto"},
                                                           {"NOME", "Descrição"},
                                                           {"TIPO_UNIDADE_MEDIDA", "Unidade"},
                                                           {"QUANTIDADE", "Quantidade"},
                                                           {"PESO", "Peso"}};
  for (const auto &[campo, titulo] : colunas)
    DBGrid1->AddColumn(campo, QString::fromUtf8(titulo), QString(campo) == "NOME" ? 320 : 100);

  auto *faixa = CreateControl<TPanel>(this, this, "Panel_Peso");
  faixa->SetAlign(alTop);
  faixa->SetHeight(24);
  CriaRotulo(this, faixa, "Label9", "Peso Total Distribuído", 8, 4, 160);
  L_Peso_Distribuido = CriaRotulo(this, faixa, "L_Peso_Distribuido", "0,00", 170, 4, 120);
  L_Peso_Distribuido->Font()->SetColor(clRed);
  L_Peso_Distribuido->Font()->SetStyle(fsBold);

  auto *cabecalho = CreateControl<TPanel>(this, this, "Panel_Cabecalho");
  cabecalho->SetAlign(alTop);
  cabecalho->SetHeight(110);
  cabecalho->SetBevelOuter(bvNone);
  CriaRotulo(this, cabecalho, "Label1", "Número", 8, 4, 60);
  Label8 = CriaRotulo(this, cabecalho, "Label8", "", 8, 24, 90);
  Label8->Font()->SetStyle(fsBold);
  CriaRotulo(this, cabecalho, "Label2", "Emissão", 110, 4, 100);
  ZoruzoDateTimeEdit2 = CreateControl<TcxDateEdit>(this, cabecalho, "ZoruzoDateTimeEdit2");
  ZoruzoDateTimeEdit2->SetBounds(110, 22, 110, 23);
  CriaRotulo(this, cabecalho, "Label3", "Saída", 230, 4, 100);
  ZoruzoDateTimeEdit1 = CreateControl<TcxDateEdit>(this, cabecalho, "ZoruzoDateTimeEdit1");
  ZoruzoDateTimeEdit1->SetBounds(230, 22, 110, 23);
  CriaRotulo(this, cabecalho, "Label5", "Cliente", 8, 52, 60);
  Edit2 = CreateControl<TEdit>(this, cabecalho, "Edit2");
  Edit2->SetBounds(8, 70, 90, 23);
  b_cliente = CreateControl<TSpeedButton>(this, cabecalho, "b_cliente");
  b_cliente->SetCaption("...");
  b_cliente->SetBounds(100, 70, 24, 23);
  Label4 = CriaRotulo(this, cabecalho, "Label4", "", 130, 74, 280);
  CriaRotulo(this, cabecalho, "Label6", "Categoria Nota", 420, 52, 120);
  Edit3 = CreateControl<TEdit>(this, cabecalho, "Edit3");
  Edit3->SetBounds(420, 70, 70, 23);
  b_categoria = CreateControl<TSpeedButton>(this, cabecalho, "b_categoria");
  b_categoria->SetCaption("...");
  b_categoria->SetBounds(492, 70, 24, 23);
  Label7 = CriaRotulo(this, cabecalho, "Label7", "", 522, 74, 220);
  CheckBox1 = CreateControl<TCheckBox>(this, cabecalho, "CheckBox1");
  CheckBox1->SetCaption("Utiliza Pauta");
  CheckBox1->SetChecked(true);
  CheckBox1->SetBounds(360, 22, 120, 23);
  b_executa = CreateControl<TSpeedButton>(this, cabecalho, "b_executa");
  b_executa->SetCaption("&Gerar Nota");
  b_executa->SetHint("Gerar Nota [F9]");
  b_executa->SetBounds(760, 66, 120, 30);

  auto *rodape = CreateControl<TPanel>(this, this, "Panel_Rodape");
  rodape->SetAlign(alBottom);
  rodape->SetHeight(24);
  L_Total_Pecas = CriaRotulo(this, rodape, "L_Total_Pecas", "Total Peças: 0", 8, 4, 200);
  L_Total_Quilos = CriaRotulo(this, rodape, "L_Total_Quilos", "Total Quilos: 0,00", 220, 4, 220);

  DS_Item_Saida = new TDataSource(this);
  DS_Item_Saida->SetDataSet(Q_Item_Saida);
  // Takes the space left between the top panels and the footer, so the items of the current note
  // grow with the window while the pending products keep their fixed height.
  DBGrid2 = CreateControl<TDBGrid>(this, this, "DBGrid2");
  DBGrid2->SetAlign(alClient);
  DBGrid2->SetDataSource(DS_Item_Saida);
  DBGrid2->SetReadOnly(true);
  const struct {
    const char *campo, *titulo;
    int largura;
  } colunasNota[] = {{"CODIGO_PRODUTO", "Produto", 70},       {"DESCRICAO_PRODUTO", "Descrição", 250},
                     {"DESCRICAO_TIPO_UNIDADE", "Unidade", 70}, {"QUANTIDADE", "Quantidade", 80},
                     {"PESO", "Peso", 90},                      {"VALOR_UNITARIO", "Valor Unitário", 100},
                     {"DESCONTO", "Desc (%)", 70},              {"VALOR_TOTAL", "Valor Total", 100}};
  for (const auto &c : colunasNota) DBGrid2->AddColumn(c.campo, QString::fromUtf8(c.titulo), c.largura);
  // Formats belong to the fields, and the fields are at hand only once the query is open. The
  // query is closed and reopened throughout the form's life, so they are set on each opening
  // instead of once here.
  Q_Item_Saida->AfterOpen = [](TDataSet *d) {
    const std::pair<const char *, const char *> formatos[] = {{"QUANTIDADE", "0"},    {"VALOR_UNITARIO", ",0.00"},
                                                              {"DESCONTO", ",0.000"}, {"VALOR_TOTAL", ",0.00"},
                                                              {"PESO", ",0.00"}};
    for (const auto &[campo, formato] : formatos) d->FieldByName(campo)->SetDisplayFormat(formato);
  };
  Q_Item_Pedido->AfterOpen = [](TDataSet *d) {
    d->FieldByName("QUANTIDADE")->SetDisplayFormat("0");
    d->FieldByName("PESO")->SetDisplayFormat(",0.00");
  };
  // These four handlers carry the life of an item: the insert gives it a key, the step before
  // posting computes and checks it, the step after posting moves to the next pending product, and
  // the delete frees its batches. They run for posts and deletes that the item dialog makes on
  // this same dataset.
  Q_Item_Saida->AfterInsert = [this](TDataSet *d) { Q_Item_SaidaAfterInsert(d); };
  Q_Item_Saida->BeforePost = [this](TDataSet *d) { Q_Item_SaidaBeforePost(d); };
  Q_Item_Saida->AfterPost = [this](TDataSet *d) { Q_Item_SaidaAfterPost(d); };
  Q_Item_Saida->AfterDelete = [this](TDataSet *d) { Q_Item_SaidaAfterDelete(d); };
  DS_Peso_Romaneio = new TDataSource(this);
  DS_Peso_Romaneio->SetDataSet(Q_Peso_Romaneio);

  // A hidden menu item that carries the F9 key announced in the hint of b_executa.
  GerarNota1 = CriaItem(this, PopupMenu3, "GerarNota1", "Gerar Nota", "F9");
  GerarNota1->SetVisible(false);
  // F_Faturamento may be absent while the form is being built, but not later: Romaneio,
  // Consolidado and FormShow use it without a test, and it has to stand on the load list being
  // invoiced.
  if (F_Faturamento) {
    DBGrid1->SetPopupMenu(F_Faturamento->PopupMenu1);
    DBGrid2->SetPopupMenu(F_Faturamento->PopupMenu1);
  }

  b_executa->OnClick = [this](TComponent *s) { b_executaClick(s); };
  // The menu item is not disabled along with the button, so the key has to ask for the button's
  // state. Without the test, F9 could start a second note while the current one is still being
  // filled.
  GerarNota1->OnClick = [this](TComponent *s) { if (b_executa->Enabled()) b_executaClick(s); };
  SpeedButton3->OnClick = [this](TComponent *s) { SpeedButton3Click(s); };
  b_Detalhe->OnClick = [this](TComponent *s) { b_DetalheClick(s); };
  b_cliente->OnClick = [this](TComponent *s) { b_clienteClick(s); };
  b_categoria->OnClick = [this](TComponent *s) { b_categoriaClick(s); };
  Edit2->OnExit = [this](TComponent *s) { Edit2Exit(s); };
  Edit3->OnExit = [this](TComponent *s) { Edit3Exit(s); };
  Edit2->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) { if (Key == VK_F3) b_clienteClick(s); };
  Edit3->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) { if (Key == VK_F3) b_categoriaClick(s); };
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TComponent *s) { SpeedButton2Click(s); };
  OnCloseQuery = [this](TComponent *s, bool &CanClose) { FormCloseQuery(s, CanClose); };
}

// Keys are carried as double throughout the form, which is exact for whole numbers up to 2 to the
// 53rd power.
double TF_Gera_Nota_Saida::Romaneio() const {
  return F_Faturamento->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
}

// DISTRIBUIR = 'C' marks a consolidated load list. The answer switches several things together:
// pending products are grouped over all orders, batches are searched by product instead of by
// order item, the customer lookup covers several representatives, and CheckBox1 is locked.
bool TF_Gera_Nota_Saida::Consolidado() const {
  return F_Faturamento->Q_Romaneio->FieldByName("DISTRIBUIR")->AsString() == "C";
}

// Hands the taxes of the note in nota_saida to the database package. It is called when a note is
// left behind, by starting another, opening the details or closing the form, and not after each
// item, so taxes are not refreshed while items are still being entered.
void TF_Gera_Nota_Saida::Tributacao() {
  auto q = ConsultaFaturamento("BEGIN KOVRA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(:sequencial_nota_saida); END;");
  q->ParamByName("sequencial_nota_saida")->SetAsFloat(nota_saida);
  q->ExecSQL();
}

// Prepares the form for the load list. The order of steps counts: the orders are opened first
// because the button state, the lookup list, the customer and the category come from them, and
// nota_saida is zeroed before AtivaQuery so that the item list is opened for no note.
void TF_Gera_Nota_Saida::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  {
    auto q = ConsultaFaturamento(
        "SELECT UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa");
    q->ParamByName("empresa")->SetAsInteger(RetornaEmpresa());
    q->Open();
    utiliza_nfe = q->FieldByName("UTILIZA_NFE")->AsInteger();
    tipo_ambiente = q->FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->AsInteger();
  }
  Q_Pedido->Close();
  Q_Pedido->ParamByName("sequencial_romaneio")->SetAsFloat(Romaneio());
  Q_Pedido->Open();
  b_executa->SetEnabled(!Q_Pedido->IsEmpty());
  // A consolidated load list always works with CheckBox1 ticked, so the choice is taken away from
  // the user.
  if (Consolidado()) {
    CheckBox1->SetChecked(true);
    CheckBox1->SetEnabled(false);
    // the customer lookup offers the customers of every representative of the load list
    LimpaClausulaIn(0);
    // Each order adds its representative to list 0, which b_clienteClick reads back from
    // CLAUSULA_IN with CHAVE = 0. The list is emptied first so that representatives of an earlier
    // load list do not remain. A representative with several orders may be added more than once,
    // which makes no difference to an IN condition.
    for (Q_Pedido->First(); !Q_Pedido->Eof(); Q_Pedido->Next())
      InsereClausulaIn(0, Q_Pedido->FieldByName("CODIGO_REPRESENTANTE")->AsFloat());
    // Leaves the cursor on the last order, so in the consolidated case the proposed customer and
    // category, the order key of the note and the freight are taken from that one. Otherwise the
    // cursor stays on the first order.
    Q_Pedido->Last();
  }
  nota_saida = peso_bruto = peso_liquido = 0;
  ZoruzoDateTimeEdit2->SetDate(F_Faturamento->ZoruzoDateTimeEdit3->Date());
  ZoruzoDateTimeEdit1->SetDate(F_Faturamento->ZoruzoDateTimeEdit3->Date());
  SpeedButton1->SetEnabled(false);
  SpeedButton2->SetEnabled(false);
  SpeedButton3->SetEnabled(false);
  Edit2->SetText(Q_Pedido->FieldByName("CODIGO_CLIENTE")->AsString());
  // Filling the box from code does not make it lose focus, so its exit handler is called by hand
  // to bring up the name. The same holds for Edit3 below.
  Edit2Exit(this);
  Edit3->SetText(Q_Pedido->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsString());
  Edit3Exit(this);
  if (Edit2->CanFocus()) Edit2->SetFocus();
  AtivaQuery();
}

// Reloads both lists, the footer and the distributed weight. Called after each change to the
// note's items, it also decides whether a new note may be started: SpeedButton3 is enabled only
// when the current note has at least one item.
void TF_Gera_Nota_Saida::AtivaQuery() {
  // The selected product is remembered before the query closes and looked up again afterwards, so
  // the grid does not jump back to the top. If the product has meanwhile been invoiced in full it
  // is no longer listed, and the lookup finds nothing.
  const QVariant produto =
      Q_Item_Pedido->Active() ? Q_Item_Pedido->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat() : 0.0;
  Q_Item_Pedido->Close();
  // The text is replaced while the query is closed and before the parameter is set, because
  // assigning SQL rebuilds the parameter list and would lose a value given earlier.
  if (Consolidado()) Q_Item_Pedido->SQL()->SetText(Q_ItemPedidoDistribuir->SQL()->Text());
  Q_Item_Pedido->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio());
  Q_Item_Pedido->Open();
  Q_Item_Pedido->Locate("SEQUENCIAL_PRODUTO", produto);
  Q_Item_Saida->Close();
  Q_Item_Saida->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(nota_saida);
  Q_Item_Saida->Open();
  AtualizaRodape();
  SpeedButton3->SetEnabled(!Q_Item_Saida->IsEmpty());
  Q_Peso_Romaneio->Close();
  Q_Peso_Romaneio->ParamByName("sequencial_romaneio")->SetAsFloat(Romaneio());
  Q_Peso_Romaneio->Open();
  L_Peso_Distribuido->SetCaption(FormatFloat(",0.00", Q_Peso_Romaneio->FieldByName("PESO")->AsFloat()));
}

// The name is looked up only for a number other than 0, since the code goes into a condition on a
// key column. Any other text starts no lookup.
void TF_Gera_Nota_Saida::Edit2Exit(TComponent *) {
  const QString cliente = Edit2->Text().trimmed();
  bool numero = false;
  cliente.toDouble(&numero);
  if (cliente != "0" && numero)
    Label4->SetCaption(RetornaCampo("KOVRA_VEN.ENTIDADE", "FANTASIA", "CODIGO_ENTIDADE", "", cliente).toString());
}

// Text that is not a number clears the description, so Label7 does not go on naming a category
// that is no longer typed.
void TF_Gera_Nota_Saida::Edit3Exit(TComponent *) {
  const QString categoria = Edit3->Text().trimmed();
  bool numero = false;
  categoria.toDouble(&numero);
  Label7->SetCaption(numero ? RetornaCampo("KOVRA_VEN.Categoria_Pedido", "Descricao", "Sequencial_Categoria_Pedido",
                                           "", categoria)
                                  .toString()
                            : QString());
}

// Offers the customers of the current order's representative or, for a consolidated load list, of
// all representatives gathered by FormShow. DISTINCT is needed because a customer tied to several
// of them would otherwise be listed once for each. The code is written with format 'f' and no
// decimals: the default format would turn 1234567 into 1.23457e+06 inside the statement.
void TF_Gera_Nota_Saida::b_clienteClick(TComponent *Sender) {
  const QString representantes =
      Consolidado() ? "CR.CODIGO_REPRESENTANTE IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0 )"
                    : "CR.CODIGO_REPRESENTANTE = " +
                          QString::number(Q_Pedido->FieldByName("CODIGO_REPRESENTANTE")->AsFloat(), 'f', 0);
  QVariant codigo;
  F_PesquisaGlobal2->Open(
      "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.RAZAO_SOCIAL \"Razão Social\", "
      "E.CPF_CNPJ \"CNPJ\"\nFROM KOVRA_FIN.CLIENTE C, KOVRA_FIN.CLIENTE_REPRESENTANTE CR, KOVRA_VEN.ENTIDADE E\n"
      "WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE AND " +
          representantes + "\nORDER BY 2",
      1, codigo, pgWordSearch, 1, 2);
  // A null code means that nothing was chosen; the text typed before then stays as it is.
  if (codigo.isNull()) return;
  Edit2->SetText(codigo.toString());
  Edit2Exit(Sender);
}

void TF_Gera_Nota_Saida::b_categoriaClick(TComponent *Sender) {
  QVariant codigo;
  // The code is the second column here, hence the 2 after the statement, where b_clienteClick
  // passes 1 for a code in first place. Reordering the columns means changing that argument too.
  F_PesquisaGlobal2->Open("SELECT descricao \"Descrição\", sequencial_categoria_pedido \"Código\" "
                          "FROM KOVRA_VEN.categoria_pedido",
                          2, codigo, pgWordSearch, 1, 1);
  if (codigo.isNull()) return;
  Edit3->SetText(codigo.toString());
  Edit3Exit(Sender);
}

// Chooses species and series and takes the note's number. It has to run inside the transaction
// opened by b_executaClick, because the lock that protects the number lasts until that transaction
// ends. There are three cases: the company's NF-e species and series, those of the category when
// its documents have no fiscal validity, and otherwise species NF with a series that depends on
// the form control setting.
void TF_Gera_Nota_Saida::Numeracao(double &Numero, QString &Especie, QString &Serie) {
  const double empresa = F_Faturamento->Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  bool nfe = false, semValidade = false;
  // The category is consulted only when both NF-e parameters, read in FormShow, are 1. In every
  // other setup both flags stay false and the NF case below applies.
  if (utiliza_nfe == 1 && tipo_ambiente == 1) {
    Q_CategoriaPedido->Close();
    Q_CategoriaPedido->ParamByName("sequencial_romaneio")->SetAsFloat(Romaneio());
    Q_CategoriaPedido->Open();
    semValidade = Q_CategoriaPedido->FieldByName("gera_doc_sem_validade_fiscal")->AsInteger() == 1;
    nfe = !semValidade;
  }
  if (nfe) {
    Especie = Q_Parametros->FieldByName("especie")->AsString();
    Serie = Q_Parametros->FieldByName("serie")->AsString();
  } else if (semValidade) {
    Especie = Q_CategoriaPedido->FieldByName("especie_categoria")->AsString();
    Serie = Q_CategoriaPedido->FieldByName("serie_categoria")->AsString();
  } else {
    Especie = "NF";
    Serie = RetornaConfiguracao("controla_formulario").toDouble() != 0 ? "-" : "U";
  }
  // A first number for the screen, shown while the real one is being obtained: with 1500 as the
  // highest NF number, Label8 reads 1700. It is not stored; the value returned through Numero
  // replaces it at the end.
  auto provisorio = ConsultaFaturamento(
      "SELECT nvl(MAX(nota_saida),0) + 200 nota_saida FROM kovra_mat.nota_saida WHERE codigo_empresa = :empresa "
      "AND especie = 'NF'");
  provisorio->ParamByName("empresa")->SetAsFloat(empresa);
  provisorio->Open();
  Label8->SetCaption(FormatFloat("0", provisorio->FieldByName("nota_saida")->AsFloat()));
  // The number is taken by the routine every path that numbers outbound notes shares: it
  // holds the company's lock of the species and series until this note is committed, so a
  // stand-alone note or another clerk's run never gets the same number.
  auto numero = ConsultaFaturamento(
      "SELECT KOVRA_MAT.NUMERO_NOTA_SAIDA(:empresa, :especie, CAST(:serie AS VARCHAR), CAST(:tipo AS VARCHAR),\n"
      "  NULL, NULL, :acrescimo, 'N') nota_saida FROM DUAL");
  numero->ParamByName("empresa")->SetAsFloat(empresa);
  // the counter of outbound NF-e; the category's own species and series by their highest
  // number; otherwise the provisional number (200 over the highest of species NF, any series)
  numero->ParamByName("especie")->SetAsString(nfe || semValidade ? Especie : QString("NF"));
  if (nfe || semValidade)
    numero->ParamByName("serie")->SetAsString(Serie);
  else
    numero->ParamByName("serie")->Clear();
  if (nfe)
    numero->ParamByName("tipo")->SetAsString("NS");
  else
    numero->ParamByName("tipo")->Clear();
  numero->ParamByName("acrescimo")->SetAsFloat(nfe || semValidade ? 1 : 200);
  numero->Open();
  Numero = numero->FieldByName("nota_saida")->AsFloat();
  Label8->SetCaption(FormatFloat("0", Numero));
}

// Checks everything first and only then opens the transaction, so a refusal or a "no" from the
// user has nothing to undo. No return follows the RecusaFaturamento calls: the code below counts
// on them not coming back.
void TF_Gera_Nota_Saida::b_executaClick(TComponent *) {
  const QString cliente = Edit2->Text().trimmed(), categoria = Edit3->Text().trimmed();
  if (cliente.isEmpty() || categoria.isEmpty()) {
    if (Edit2->CanFocus()) Edit2->SetFocus();
    RecusaFaturamento("É necessário digitar os parâmetros corretamente! ", mtError);
  }
  // both are keys stored in numeric columns: a text that is no number is refused the same way
  bool clienteOk = false, categoriaOk = false;
  const double codigoCliente = cliente.toDouble(&clienteOk), codigoCategoria = categoria.toDouble(&categoriaOk);
  if (!clienteOk || !categoriaOk) RecusaFaturamento("É necessário digitar os parâmetros corretamente! ", mtError);
  {
    // Only the newest entry of the customer's blocking history counts, and the key decides between
    // entries of the same date. A customer blocked with 'B' and given another type later passes,
    // as does one without any history.
    auto bloqueio = ConsultaFaturamento(
        "SELECT TIPO FROM KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :cliente "
        "ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC");
    bloqueio->ParamByName("cliente")->SetAsFloat(codigoCliente);
    bloqueio->Open();
    if (!bloqueio->IsEmpty() && bloqueio->FieldByName("TIPO")->AsString() == "B")
      RecusaFaturamento("Não é possível realizar esta operação com um Cliente Bloqueado!", mtError);
  }
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(F_Faturamento->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_Parametros->Open();
  if (Q_Parametros->FieldByName("consulta_sintegra_zirevevi")->AsInteger() == 1) {
    // The order number is expected in characters 39 to 46 of the attachment's remark. The invoice
    // goes on when at least one attachment of the customer names the current order there.
    auto anexo = ConsultaFaturamento(
        "SELECT COUNT(*) QTDE FROM KOVRA_FIN.ANEXO_CLIENTE A WHERE A.CODIGO_CLIENTE = :cliente "
        "AND to_number(trim(substr(A.OBSERVACAO, 39,8))) = :SEQUENCIAL_PEDIDO");
    anexo->ParamByName("cliente")->SetAsFloat(codigoCliente);
    anexo->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    anexo->Open();
    if (anexo->FieldByName("QTDE")->AsInteger() == 0)
      RecusaFaturamento("Cliente sem consulta no Sintegra para este Pedido!", mtError);
  }
  {
    auto mesmoDia = ConsultaFaturamento(
        "SELECT COUNT(*) QTDE FROM kovra_mat.nota_saida WHERE codigo_cliente = :cliente "
        "AND data_emissao = TRUNC(:data)");
    mesmoDia->ParamByName("cliente")->SetAsFloat(codigoCliente);
    // The date is truncated in the statement just as the insert below truncates the issue date, so
    // a time of day in the control does not hide an existing note. Abort leaves silently, as the
    // user has already answered.
    mesmoDia->ParamByName("data")->SetAsDate(ZoruzoDateTimeEdit2->Date());
    mesmoDia->Open();
    if (mesmoDia->FieldByName("QTDE")->AsInteger() > 0 &&
        MessageDlg("Já existe Nota para o cliente nesta data! Deseja continuar?", mtConfirmation, {mbYes, mbNo}) !=
            mrYes)
      Abort();
  }
  Label8->SetCaption("");
  TDatabase *db = DataModule_Library->Database1;
  // Number and header are stored in one transaction: if the insert fails, the number taken is
  // given back with the rollback. nota_saida changes only after the commit, so a failure leaves
  // the form on the note it had before.
  db->StartTransaction();
  try {
    double numero = 0;
    QString especie, serie;
    Numeracao(numero, especie, serie);
    const double nota = RetornaProximoSequencial("kovra_mat.sq_nota_saida");
    // The header starts with zero totals and weights. Atualiza_Totais and Atualiza_Pesos fill them
    // in from the stored items after each use of the item dialog.
    auto insere = ConsultaFaturamento(
        "INSERT INTO KOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,\n"
        "  ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, QUANTIDADE_VOLUMES,\n"
        "  ESPECIE_VOLUMES, MARCA, SITUACAO, SEQUENCIAL_ROMANEIO, PESO_BRUTO, PESO_LIQUIDO, CODIGO_CLIENTE,\n"
        "  SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, FRETE, SEQUENCIAL_CATEGORIA_PEDIDO)\n"
        "VALUES (:nota, :numero, :pedido, :empresa, :especie, :serie, TRUNC(:saida), TRUNC(:emissao), 0, 0, 0,\n"
        "  :especie_volume, :marca, 'G', :romaneio, 0, 0, :cliente, :transportadora, 'C', 0, :categoria)");
    insere->ParamByName("nota")->SetAsFloat(nota);
    insere->ParamByName("numero")->SetAsFloat(numero);
    insere->ParamByName("pedido")->SetAsFloat(Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    insere->ParamByName("empresa")->SetAsFloat(F_Faturamento->Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat());
    insere->ParamByName("especie")->SetAsString(especie);
    insere->ParamByName("serie")->SetAsString(serie);
    insere->ParamByName("saida")->SetAsDate(ZoruzoDateTimeEdit1->Date());
    insere->ParamByName("emissao")->SetAsDate(ZoruzoDateTimeEdit2->Date());
    insere->ParamByName("especie_volume")->SetAsString(Q_Item_Pedido->FieldByName("ESPECIE_VOLUME")->AsString());
    insere->ParamByName("marca")->SetAsString(Q_Item_Pedido->FieldByName("MARCA")->AsString());
    insere->ParamByName("romaneio")->SetAsFloat(Romaneio());
    insere->ParamByName("cliente")->SetAsFloat(codigoCliente);
    insere->ParamByName("transportadora")
        ->SetAsFloat(F_Faturamento->Q_Romaneio->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat());
    insere->ParamByName("categoria")->SetAsFloat(codigoCategoria);
    insere->ExecSQL();
    db->Commit();
    nota_saida = nota;
  } catch (...) {
    // The transaction may already be over when the error comes from the commit itself, hence the
    // test before rolling back.
    if (db->InTransaction()) db->Rollback();
    throw;
  }
  // Starts at the first pending product; Q_Item_SaidaAfterPost then moves down one row for every
  // item saved.
  Q_Item_Pedido->First();
  SpeedButton1->SetEnabled(true);
  SpeedButton2->SetEnabled(true);
  b_executa->SetEnabled(false);
  // Goes straight on to the first item. The header is already committed at this point, so giving
  // up in the dialog leaves a note without items, which FormCloseQuery deletes later.
  SpeedButton1->Click();
}

void TF_Gera_Nota_Saida::SpeedButton3Click(TComponent *) {
  // Has to come first, while nota_saida still names the note just finished. The number is not
  // reset here; it keeps that note until b_executaClick stores the next one.
  Tributacao();
  peso_bruto = peso_liquido = 0;
  ZoruzoDateTimeEdit2->SetDate(F_Faturamento->ZoruzoDateTimeEdit3->Date());
  ZoruzoDateTimeEdit1->SetDate(F_Faturamento->ZoruzoDateTimeEdit3->Date());
  Edit2->SetText("");
  Label4->SetCaption("");
  Edit3->SetText(Q_Pedido->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsString());
  Edit3Exit(this);
  // With the item list closed, AtualizaRodape shows zero totals. The item buttons stay disabled
  // until a new header exists, so no item can be added from here to the finished note.
  Q_Item_Saida->Close();
  AtualizaRodape();
  SpeedButton1->SetEnabled(false);
  SpeedButton2->SetEnabled(false);
  SpeedButton3->SetEnabled(false);
  if (Edit2->CanFocus()) Edit2->SetFocus();
  b_executa->SetEnabled(!Q_Pedido->IsEmpty());
}

// Taxes are computed before the invoiced notes are shown, so that the current note appears there
// with them. The lists are reloaded afterwards because notes may have been changed in that form.
void TF_Gera_Nota_Saida::b_DetalheClick(TComponent *) {
  F_Faturamento->distribuido = true;
  Tributacao();
  if (!F_Nota_Faturada) ParaSemSubsistema("as notas faturadas (TF_Nota_Faturada)");
  F_Nota_Faturada->ShowModal();
  AtivaQuery();
}

// Leaving computes the last note's taxes, drops the load list's empty notes and, when none
// is left, undoes the load list's invoicing: one step, in the caller's transaction when one is
// open (so that its rollback takes the step with it), otherwise in one of its own.
void TF_Gera_Nota_Saida::FormCloseQuery(TComponent *, bool &CanClose) {
  // Refusal is the starting answer, so an early return or an exception on the way leaves the form
  // open; only the last line allows closing.
  CanClose = false;
  if (Application->MessageBox("Deseja Sair?", "Confirmação", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  TDatabase *db = DataModule_Library->Database1;
  TOwnTransaction transacao(db);
  double notas = 0, pedidos = 0;
  Tributacao();
  auto limpa = ConsultaFaturamento(
      "BEGIN\n"
      "  FOR N IN (SELECT SEQUENCIAL_NOTA_SAIDA FROM KOVRA_MAT.NOTA_SAIDA NS\n"
      "             WHERE NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
      "               AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I\n"
      "                                WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)) LOOP\n"
      "    DELETE FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA;\n"
      "  END LOOP;\n"
      "END;");
  limpa->ParamByName("sequencial_romaneio")->SetAsFloat(Romaneio());
  limpa->ExecSQL();
  // Counted after the empty notes are gone, so a header without items does not pass for an
  // invoiced order. The undo below depends on this count being exactly 0.
  auto contagem = ConsultaFaturamento(
      "SELECT KOVRA_VEN.QUANTIDADE_NOTAS_ROMANEIO(:romaneio) QUANTIDADE_NOTAS, "
      "KOVRA_VEN.QUANTIDADE_PEDIDOS_ROMANEIO(:romaneio) QUANTIDADE_PEDIDO FROM DUAL");
  contagem->ParamByName("romaneio")->SetAsFloat(Romaneio());
  contagem->Open();
  notas = contagem->FieldByName("QUANTIDADE_NOTAS")->AsFloat();
  pedidos = contagem->FieldByName("QUANTIDADE_PEDIDO")->AsFloat();
  if (notas == 0) {
    auto desfaz = ConsultaFaturamento("BEGIN KOVRA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:sequencial_romaneio); END;");
    desfaz->ParamByName("sequencial_romaneio")->SetAsFloat(Romaneio());
    ExecutaPacoteRomaneio(desfaz.get(), "desfazer o faturamento do", Romaneio());
  }
  transacao.Commit();
  // Tested after the commit, so the clean-up and the taxes stand even when the form stays open.
  // With 3 orders and 2 notes the user is held back; with 0 notes the invoicing has been undone
  // and the form may close, as it may with 3 notes or more.
  if (notas > 0 && notas < pedidos) {
    MessageDlg("Quantidade de Notas inferior à Quantidade de Pedidos! ", mtError, {mbOK});
    return;
  }
  CanClose = true;
}

// ---- items of the current note --------------------------------------------------

void TF_Gera_Nota_Saida::AtualizaRodape() {
  // Record numbers start at 1. The sums come from the rows held by the open item list, and a
  // closed list gives zeros instead of an error.
  double pecas = 0, quilos = 0;
  if (Q_Item_Saida->Active())
    for (int linha = 1; linha <= Q_Item_Saida->RecordCount(); ++linha)
      Q_Item_Saida->ReadRecord(linha, [&] {
        pecas += Q_Item_Saida->FieldByName("QUANTIDADE")->AsFloat();
        quilos += Q_Item_Saida->FieldByName("PESO")->AsFloat();
      });
  L_Total_Pecas->SetCaption("Total Peças: " + FormatFloat("0", pecas));
  L_Total_Quilos->SetCaption("Total Quilos: " + FormatFloat(",0.00", quilos));
}

// The item dialog on the note's items; released and followed by the note's totals, weights
// and lists also when it ends with an error.
void TF_Gera_Nota_Saida::DialogoItem(const std::function<void(TF_Gera_Nota_Saida_Produto *)> &Acao) {
  // The order matters: the dialog goes first and its global pointer is cleared, then totals and
  // weights are written from the stored items, and last the lists are read again. The pointer is
  // more than a handle, since Q_Item_SaidaBeforePost reaches the dialog's queries through it;
  // items can therefore be posted only while a dialog exists.
  const auto depois = [this] {
    delete F_Gera_Nota_Saida_Produto;
    F_Gera_Nota_Saida_Produto = nullptr;
    Atualiza_Totais();
    Atualiza_Pesos();
    AtivaQuery();
  };
  try {
    F_Gera_Nota_Saida_Produto = new TF_Gera_Nota_Saida_Produto(this);
    Acao(F_Gera_Nota_Saida_Produto);
  } catch (...) {
    depois();
    throw;
  }
  depois();
}

void TF_Gera_Nota_Saida::SpeedButton1Click(TComponent *) {
  // The list may be closed or still show the previous note, so it is reopened for the current
  // nota_saida before the dialog adds a row to it.
  Q_Item_Saida->Close();
  Q_Item_Saida->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(nota_saida);
  Q_Item_Saida->Open();
  DialogoItem([this](TF_Gera_Nota_Saida_Produto *d) { d->NovoRegistro(Q_Item_Saida); });
}

void TF_Gera_Nota_Saida::SpeedButton2Click(TComponent *) {
  if (!Q_Item_Saida->Active() || Q_Item_Saida->IsEmpty()) return;
  // The key is kept now because, by the time Q_Item_SaidaAfterDelete runs, the row is gone and the
  // cursor stands elsewhere. That handler uses it to free the batches of the removed item.
  item_saida = Q_Item_Saida->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat();
  // the note's totals and weights follow its stored items after a removal too
  DialogoItem([this](TF_Gera_Nota_Saida_Produto *d) { d->ExcluiRegistro(Q_Item_Saida); });
}

void TF_Gera_Nota_Saida::Q_Item_SaidaAfterInsert(TDataSet *DataSet) {
  // The key is drawn from the sequence as soon as the row is created, so it is known before the
  // item is stored and can be written to its batches. VALOR_UNITARIO_PAUTA is deliberately absent
  // from the zeros below: a null there is what lets the step before posting fill in the list
  // price.
  DataSet->FieldByName("ID_ITEM_SAIDA_PRODUTO")->SetAsFloat(RetornaProximoSequencial("kovra_ven.sq_item_saida_produto"));
  DataSet->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(nota_saida);
  for (const char *campo : {"VALOR_UNITARIO", "QUANTIDADE", "DESCONTO"}) DataSet->FieldByName(campo)->SetAsFloat(0);
}

void TF_Gera_Nota_Saida::SomaLotes(TQuery *Lista, const std::function<void(TQuery *)> &Parametros, double &Bruto,
                                   double &Tara) {
  // Lista only lends its text; the reading is done by Q_Item_Pedido_Lote. Parametros runs after
  // the text is assigned, as the parameters exist only from then on. Weights and batch keys are
  // added to what is already there, which lets the caller run it once per component and get one
  // total.
  Q_Item_Pedido_Lote->Close();
  Q_Item_Pedido_Lote->SQL()->SetText(Lista->SQL()->Text());
  Parametros(Q_Item_Pedido_Lote);
  Q_Item_Pedido_Lote->Open();
  for (Q_Item_Pedido_Lote->First(); !Q_Item_Pedido_Lote->Eof(); Q_Item_Pedido_Lote->Next()) {
    Bruto += Q_Item_Pedido_Lote->FieldByName("PESO")->AsFloat();
    Tara += Q_Item_Pedido_Lote->FieldByName("PESO_EMBALAGEM")->AsFloat();
    lotes_item.push_back(Q_Item_Pedido_Lote->FieldByName("ID_ITEM_PEDIDO_LOTE")->AsFloat());
  }
}

// Completes and checks an item before it is posted: weight from the batches, quantity against the
// load list, list price, and tax codes. An exception from any step stops the post, and the row
// stays in editing.
void TF_Gera_Nota_Saida::Q_Item_SaidaBeforePost(TDataSet *DataSet) {
  TF_Gera_Nota_Saida_Produto *dialogo = F_Gera_Nota_Saida_Produto;
  TQuery *produto = dialogo->Q_Produto;
  if (!produto->Active() || produto->IsEmpty()) RecusaFaturamento("Este produto não pertence a este pedido! ", mtError);
  const double quantidade = DataSet->FieldByName("QUANTIDADE")->AsFloat();
  item_saida_produto = DataSet->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat();
  const double sequencialProduto = DataSet->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat();

  // weight of the batches the item takes; every batch counted is marked when the item is saved
  lotes_item.clear();
  double bruto = 0, tara = 0;
  // Builds the parameter setter for searches by product. QUANTIDADE_COMPOSICAO exists in
  // Q_Composicao but not in Q_ItemLoteDistribuir, so it is looked up and set only where found, and
  // one setter serves both.
  const auto porProduto = [this, quantidade](double componente, double porUnidade) {
    return [this, quantidade, componente, porUnidade](TQuery *q) {
      q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio());
      q->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(componente);
      q->ParamByName("QUANTIDADE_PESOS")->SetAsFloat(quantidade);
      if (TParam *p = q->Params().FindParam("QUANTIDADE_COMPOSICAO")) p->SetAsFloat(porUnidade);
    };
  };
  Q_ExisteComposicao->Close();
  Q_ExisteComposicao->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(sequencialProduto);
  Q_ExisteComposicao->Open();
  // A product with a flagged composition is weighed by its components alone; its own batches and
  // its substitutes are not consulted.
  if (!Q_ExisteComposicao->IsEmpty()) {
    for (Q_ExisteComposicao->First(); !Q_ExisteComposicao->Eof(); Q_ExisteComposicao->Next())
      SomaLotes(Q_Composicao,
                porProduto(Q_ExisteComposicao->FieldByName("SEQUENCIAL_PRODUTO_FILHO")->AsFloat(),
                           Q_ExisteComposicao->FieldByName("QUANTIDADE")->AsFloat()),
                bruto, tara);
  } else {
    if (Consolidado())
      SomaLotes(Q_ItemLoteDistribuir, porProduto(sequencialProduto, 1), bruto, tara);
    else
      SomaLotes(
          Q_BkpItemPedidoLote,
          [&](TQuery *q) {
            q->ParamByName("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(produto->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
            q->ParamByName("QUANTIDADE_PESOS")->SetAsFloat(quantidade);
          },
          bruto, tara);
    // Substitutes are looked at only when the product's own batches gave no gross weight. They
    // reuse the component query with 1 per piece, so the limit for each substitute is simply the
    // quantity.
    if (bruto == 0) {
      Q_ExisteSimilar->Close();
      Q_ExisteSimilar->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(sequencialProduto);
      Q_ExisteSimilar->Open();
      for (Q_ExisteSimilar->First(); !Q_ExisteSimilar->Eof(); Q_ExisteSimilar->Next())
        SomaLotes(Q_Composicao, porProduto(Q_ExisteSimilar->FieldByName("PRODUTO_SUBSTITUIDO")->AsFloat(), 1), bruto,
                  tara);
    }
  }
  // Net weight is gross less packaging: batches of 25.4 and 24.9 with 0.4 of packaging each give
  // 50.3 - 0.8 = 49.5. Valor_Total follows the assignment because a line whose unit is not 'U' is
  // priced by this weight.
  DataSet->FieldByName("PESO")->SetAsFloat(bruto - tara);
  dialogo->Valor_Total();

  // quantity limit over every note of the load list
  {
    // Sums the stored items only; the one being posted is not among them, so its quantity is added
    // in the test. With a limit of 10 and 7 already on notes, 3 more pass, while 4 make 11 and are
    // refused.
    auto nasNotas = ConsultaFaturamento(
        "SELECT NVL(SUM(I.QUANTIDADE),0) QUANTIDADE FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_MAT.NOTA_SAIDA N\n"
        "WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "  AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");
    nasNotas->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio());
    nasNotas->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(sequencialProduto);
    nasNotas->Open();
    const double limite = produto->FieldByName("QUANTIDADE")->AsFloat();
    if (nasNotas->FieldByName("QUANTIDADE")->AsFloat() + quantidade > limite) {
      const double saldo =
          limite - (dialogo->Q_Produto_Nota->Active() ? dialogo->Q_Produto_Nota->FieldByName("QUANTIDADE")->AsFloat() : 0);
      RecusaFaturamento("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é " +
                            QString::number(saldo, 'g', 15),
                        mtInformation);
    }
  }

  // list price of the company's list-price table
  {
    auto pauta = ConsultaFaturamento(
        "SELECT I.preco FROM kovra_ven.item_preco I, kovra.config_kovra C WHERE I.sequencial_produto = :produto "
        "AND I.sequencial_tabela_preco = C.tabela_pauta AND I.preco > 0");
    pauta->ParamByName("produto")->SetAsFloat(sequencialProduto);
    pauta->Open();
    // Without a list price above zero the field becomes 0. Otherwise the price fills only a null
    // field, so a value already given to the item is kept.
    TField *campo = DataSet->FieldByName("VALOR_UNITARIO_PAUTA");
    if (pauta->IsEmpty())
      campo->SetAsFloat(0);
    else if (campo->IsNull())
      campo->SetAsFloat(pauta->FieldByName("preco")->AsFloat());
  }

  // tax situation of the product for the category and the customer's region
  bool ok = false;
  // Text that is not a number counts as 0, and with no tax row for that key the item is refused
  // below.
  double categoria = Edit3->Text().trimmed().toDouble(&ok);
  if (!ok) categoria = 0;
  double cliente = Edit2->Text().trimmed().toDouble(&ok);
  if (!ok) cliente = 0;
  Q_GrupoIcms->Close();
  Q_GrupoIcms->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(sequencialProduto);
  Q_GrupoIcms->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(categoria);
  Q_GrupoIcms->ParamByName("CODIGO_CLIENTE")->SetAsFloat(cliente);
  Q_GrupoIcms->Open();
  if (Q_GrupoIcms->IsEmpty())
    RecusaFaturamento("Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! ", mtError);
  for (const char *campo : {"CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_NATUREZA_OPERACAO", "CFOP"})
    DataSet->FieldByName(campo)->SetAsString(Q_GrupoIcms->FieldByName(campo)->AsString());
}

// Ties the batches gathered before posting to the stored item; it acts only when Operacao is 0. It
// relies on item_saida_produto and lotes_item from the last Q_Item_SaidaBeforePost. Both columns
// are set together, since SelectLotes treats a batch as free only when neither marks it. The list
// is emptied at the end, so a second call marks nothing more.
void TF_Gera_Nota_Saida::MarcaLotesDistribuidos(int Operacao) {
  if (Operacao != 0) return;
  auto marca = ConsultaFaturamento(
      "update kovra_ven.item_pedido_lote set distribuido = 1, id_item_saida_produto = :id_item_saida_produto "
      "where id_item_pedido_lote = :id_item_pedido_lote");
  for (const double lote : lotes_item) {
    marca->ParamByName("id_item_saida_produto")->SetAsFloat(item_saida_produto);
    marca->ParamByName("id_item_pedido_lote")->SetAsFloat(lote);
    marca->ExecSQL();
  }
  lotes_item.clear();
}

void TF_Gera_Nota_Saida::Q_Item_SaidaAfterPost(TDataSet *) {
  // Moves to the next pending product for the following item and stays put at the end of the list.
  // The weight shown is what the database holds at this moment; AtivaQuery reads it again once the
  // dialog has closed.
  if (!Q_Item_Pedido->Eof()) Q_Item_Pedido->Next();
  Q_Peso_Romaneio->Close();
  Q_Peso_Romaneio->ParamByName("sequencial_romaneio")->SetAsFloat(Romaneio());
  Q_Peso_Romaneio->Open();
  L_Peso_Distribuido->SetCaption(FormatFloat(",0.00", Q_Peso_Romaneio->FieldByName("PESO")->AsFloat()));
}

// Undoes the marking of MarcaLotesDistribuidos for the item kept in item_saida, resetting both
// columns so that SelectLotes offers the batches again to later items.
void TF_Gera_Nota_Saida::Q_Item_SaidaAfterDelete(TDataSet *) {
  auto libera = ConsultaFaturamento(
      "UPDATE KOVRA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL\n"
      "WHERE ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO AND DISTRIBUIDO = 1");
  libera->ParamByName("ID_ITEM_SAIDA_PRODUTO")->SetAsFloat(item_saida);
  libera->ExecSQL();
}

// Rewrites the header from the stored items instead of adding or subtracting the latest one, so it
// can be repeated without drift. Without a note there is nothing to update. The freight is that of
// the order on which Q_Pedido stands.
void TF_Gera_Nota_Saida::Atualiza_Totais() {
  if (nota_saida == 0) return;
  Q_Totais->Close();
  Q_Totais->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(nota_saida);
  Q_Totais->ParamByName("VALOR_FRETE")->SetAsFloat(Q_Pedido->FieldByName("VALOR_FRETE")->AsFloat());
  Q_Totais->Open();
  auto grava = ConsultaFaturamento(
      "update kovra_mat.nota_saida set valor_total = :valor_total, total_produtos = :total_produtos "
      "where sequencial_nota_saida = :sequencial_nota_saida");
  grava->ParamByName("valor_total")->SetAsFloat(Q_Totais->FieldByName("TOTAL_NOTA")->AsFloat());
  grava->ParamByName("total_produtos")->SetAsFloat(Q_Totais->FieldByName("TOTAL_PRODUTOS")->AsFloat());
  grava->ParamByName("sequencial_nota_saida")->SetAsFloat(nota_saida);
  grava->ExecSQL();
}

// Net weight sums the items' PESO, while gross weight sums the full weight of the batches tied to
// them, packaging included: the batches of 25.4 and 24.9 count as 50.3 here and 49.5 there. An
// item whose batches have not been marked adds nothing to the gross figure, so this has to run
// after the marking.
void TF_Gera_Nota_Saida::Atualiza_Pesos() {
  if (nota_saida == 0) return;
  // the weights of the stored items and of the batches they took, so that a refused save
  // or a removed item leaves no weight behind
  auto pesos = ConsultaFaturamento(
      "SELECT NVL(SUM(I.PESO),0) PESO_LIQUIDO, NVL(SUM((SELECT SUM(L.PESO) FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L\n"
      "  WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)),0) PESO_BRUTO\n"
      "FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
  pesos->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(nota_saida);
  pesos->Open();
  peso_liquido = pesos->FieldByName("PESO_LIQUIDO")->AsFloat();
  peso_bruto = pesos->FieldByName("PESO_BRUTO")->AsFloat();
  auto grava = ConsultaFaturamento(
      "update kovra_mat.nota_saida set peso_liquido = :peso_liquido, peso_bruto = :peso_bruto "
      "where sequencial_nota_saida = :sequencial_nota_saida");
  grava->ParamByName("peso_liquido")->SetAsFloat(peso_liquido);
  grava->ParamByName("peso_bruto")->SetAsFloat(peso_bruto);
  grava->ParamByName("sequencial_nota_saida")->SetAsFloat(nota_saida);
  grava->ExecSQL();
}
