// The outbound-note editor: header, transport, values with discounts and taxes, titles.
// The items and their weighings are edited in U_Faturamento_Nota_Saida_Item.
#include "U_Faturamento_Nota_Saida.h"
#include "C_FormKit.h"

#include "C_EntryGrid2.h"
#include "C_PesquisaGlobal2.h"
#include "OwnTransaction.h"
#include "U_Datamodule_Library.h"
#include "U_Faturamento.h"
#include "U_Faturamento_Nota_Saida_Item.h"
#include "U_KOVRA.h"
#include "U_Nota_Faturada.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// The item's base for its total: what its unit value is charged on. Items by unit are
// charged on their quantity; items by weight on their weighings' sum (KG products) or
// their weight, unless the item carries its own unit of measure.
QString BaseItem(bool frigorifico) {
  // This variant never looks at the weighings: it takes the weight kept on the item. CASE stops at
  // the first match, so an item typed 'U' is settled before its unit of measure is looked at. An
  // item by weight with no unit of its own, quantity 10 and weight 25.4, gives 25.4 for a KG
  // product. For a product in another unit the null item unit fails the last test too, and the
  // base is the quantity, 10.
  if (frigorifico)
    return "CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE,0)\n"
           "  WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL AND P.CODIGO_UNIDADE_MEDIDA = 'KG' THEN NVL(I.PESO,0)\n"
           "  WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN NVL(P.PESO_BRUTO,0) ELSE NVL(I.QUANTIDADE,0) END";
  // Here the weighings' sum L.PESO_LOTES comes into play, so the statement around this text must
  // join L as ItensDaNota does. PESO_LOTES is null when the item has no weighings, and DECODE,
  // unlike an equals sign, matches NULL with NULL, which is how the item's own unit is tested.
  // Weighings of 12.2 and 18.3 on a KG product with no item unit give 30.5. Without weighings the
  // same item falls back to its weight.
  return "CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE,0)\n"
         "  WHEN L.PESO_LOTES IS NULL THEN DECODE(I.CODIGO_UNIDADE_MEDIDA, NULL, NVL(I.PESO,0), NVL(I.QUANTIDADE,0))\n"
         "  WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN DECODE(P.CODIGO_UNIDADE_MEDIDA, 'KG', L.PESO_LOTES, NVL(I.QUANTIDADE,0))\n"
         "  WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN NVL(P.PESO_BRUTO,0) ELSE NVL(I.QUANTIDADE,0) END";
}

// The discount is a percentage taken off the unit value before multiplying, and the rounding to
// two places comes last. Base 12.5 at 8.00 with 10 percent off is 12.5 * 7.20 = 90.00. Null values
// count as zero, so an item with no unit value totals 0. The list and the note's totals both use
// this text, so the sum shown for the note is a sum of amounts already rounded per item.
QString TotalItem(bool frigorifico) {
  return "ROUND((" + BaseItem(frigorifico) +
         ") * (NVL(I.VALOR_UNITARIO,0) - NVL(I.VALOR_UNITARIO,0) * NVL(I.DESCONTO,0) / 100), 2)";
}

// The items of the note with their weighings summed.
const QString ItensDaNota =
    "FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_VEN.PRODUTO P,\n"
    "  (SELECT ID_ITEM_SAIDA_PRODUTO, SUM(PESO) PESO_LOTES FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE\n"
    "    GROUP BY ID_ITEM_SAIDA_PRODUTO) L\n"
    "WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND P.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO\n"
    "  AND L.ID_ITEM_SAIDA_PRODUTO(+) = I.ID_ITEM_SAIDA_PRODUTO\n";

// An item by weight with weighings weighs what they sum.
QString ListaItens(bool frigorifico) {
  // The aliases are a contract with the rest of the form. CFOP is returned as
  // CODIGO_NATUREZA_OPERACAO, the name under which UpdateItem binds it back, while
  // CODIGO_UNIDADE_MEDIDA is the product's unit and not the item's. QUANTIDADE is replaced by the
  // weighings' sum for an item that is not by unit, so 30.5 weighed is listed as 30.5 whatever
  // quantity is stored. The outer joins keep an item listed when its product or its weighings are
  // not found.
  return "SELECT I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO,\n"
         "  DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, NVL(L.PESO_LOTES, I.QUANTIDADE)) QUANTIDADE,\n"
         "  I.VALOR_UNITARIO, I.VALOR_UNITARIO_PAUTA, I.TIPO_UNIDADE_MEDIDA, I.SEQUENCIAL_CONTA_CORRENTE, I.DESCONTO,\n"
         "  I.PESO, I.CFOP CODIGO_NATUREZA_OPERACAO, I.ALIQUOTA_ICMS, I.ALIQUOTA_REDUCAO, P.CODIGO_UNIDADE_MEDIDA,\n"
         "  DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'Unidade', 'Peso') DESCRICAO_TIPO_UNIDADE, P.CODIGO_PRODUTO,\n"
         "  P.DESCRICAO DESCRICAO_PRODUTO, " +
         TotalItem(frigorifico) + " VALOR_TOTAL\n" + ItensDaNota + "ORDER BY I.ID_ITEM_SAIDA_PRODUTO";
}

// Products less discounts (the packing companies leave the special ones out) plus the
// freight, IPI and substitution the caller decided.
QString Totais(bool frigorifico) {
  // With products of 1000.00, discounts of 50.00, freight of 30.00 and the other two at zero,
  // TOTAL_NOTA is 980.00. A caller must bind the three amounts, zero included, because a null one
  // would make the whole sum null. The note's key appears twice in the text under one name.
  // Discounts are read in their own subselect, since joining them to the items would repeat them
  // once per item.
  return "SELECT T.TOTAL_PRODUTOS, T.TOTAL_DESCONTOS,\n"
         "  T.TOTAL_PRODUTOS - T.TOTAL_DESCONTOS + :frete + :ipi + :substituicao TOTAL_NOTA\n"
         "FROM (SELECT NVL(SUM(" +
         TotalItem(frigorifico) +
         "),0) TOTAL_PRODUTOS,\n"
         "  (SELECT NVL(SUM(D.VALOR),0) FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO D\n"
         "    WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida" +
         (frigorifico ? " AND D.TIPO <> 'ES'" : "") + ") TOTAL_DESCONTOS\n" + ItensDaNota + ") T";
}

// COUNT(*) OVER () puts the number of rows on each row, so CONTADOR is the position the next title
// would take: with two titles it reads 3. With no titles there is no row to read it from, and
// b_AdicionarTitulosClick supplies 1 itself. The outer joins keep a title whose collection kind,
// agent or index is not found.
const QString Titulos =
    "SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.CODIGO_EMPRESA, TR.CODIGO_BANCO, TR.DATA_EMISSAO, TR.DATA_VENCIMENTO,\n"
    "  TR.NUMERO_TITULO, TR.VALOR, TR.CODIGO_EMPENHO, TR.DATA_BAIXA, TR.VALOR_RECEBIDO, TR.ID_ESPECIE_COBRANCA,\n"
    "  EC.DESCRICAO DESCRICAO_ESPECIE, TR.CODIGO_REPRESENTANTE, R.RAZAO_SOCIAL NOME_REPRESENTANTE, I.MASCARA,\n"
    "  COUNT(*) OVER () + 1 CONTADOR\n"
    "FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, KOVRA_FIN.TITULO_RECEBER TR, KOVRA_FIN.ESPECIE_COBRANCA EC,\n"
    "  KOVRA_FIN.REPRESENTANTE R, KOVRA_FIN.INDICE I\n"
    "WHERE RT.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
    "  AND TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
    "  AND EC.ID_ESPECIE_COBRANCA(+) = TR.ID_ESPECIE_COBRANCA AND R.CODIGO_REPRESENTANTE(+) = TR.CODIGO_REPRESENTANTE\n"
    "  AND I.CODIGO_INDICE(+) = TR.CODIGO_INDICE\n"
    "ORDER BY TR.NUMERO_TITULO";

// Ties a query member of the form to its component name and its SQL. The pointer to member lets
// the constructor create and assign the queries in one loop, so a new query needs a member and a
// row in the table below.
struct TConsulta {
  TQuery *TF_Faturamento_Nota_Saida::*membro;
  const char *nome;
  QString sql;
};

// These strings are built during static initialization, which follows the order of definition
// inside one source file. ItensDaNota and Titulos must therefore stay above this table, or the
// statements would be put together from strings not yet constructed. The MetodoC entries are the
// packing-company variants; FormShow picks between the two item queries and the two title queries,
// and Atualiza_Totais between the two totals.
const TConsulta Consultas[] = {
    {&TF_Faturamento_Nota_Saida::Q_Item_Saida, "Q_Item_Saida", ListaItens(false)},
    {&TF_Faturamento_Nota_Saida::Q_Item_Saida_MetodoC, "Q_Item_Saida_MetodoC", ListaItens(true)},
    {&TF_Faturamento_Nota_Saida::Q_Totais, "Q_Totais", Totais(false)},
    {&TF_Faturamento_Nota_Saida::Q_Totais_MetodoC, "Q_Totais_MetodoC", Totais(true)},
    {&TF_Faturamento_Nota_Saida::Q_Tributacao_Saida, "Q_Tributacao_Saida",
     "SELECT T.ID_TRIBUTACAO_SAIDA, T.IMPOSTO, DECODE(NVL(T.CODIGO_TIPO_TRIBUTACAO,1), 1, 'Tributado', 2, 'Isentas',\n"
     "  3, 'Outras', 4, 'Diferença', 5, 'Substituição') TRIBUTACAO, I.CFOP NATUREZA_OPERACAO, T.BASE_CALCULO,\n"
     "  T.ALIQUOTA, T.IMPOSTO_DEBITADO\n"
     "FROM KOVRA_FIS.TRIBUTACAO_SAIDA T, KOVRA_VEN.ITEM_SAIDA_PRODUTO I\n"
     "WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND T.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
     "ORDER BY T.IMPOSTO, NVL(T.CODIGO_TIPO_TRIBUTACAO,1), T.ID_TRIBUTACAO_SAIDA"},
    {&TF_Faturamento_Nota_Saida::Q_Desconto_Nota, "Q_Desconto_Nota",
     "SELECT D.ID_NOTA_SAIDA_DESCONTO, D.SEQUENCIAL_NOTA_SAIDA, D.TIPO,\n"
     "  DECODE(D.TIPO, 'PR', 'Promocional', 'ES', 'Especial', 'CO', 'Concedido', 'TR', 'Troca', 'SF', 'Suframa',\n"
     "    'IC', 'ICMS Dispensado') DESCRICAO_TIPO, D.VALOR,\n"
     "  SUM(D.VALOR) OVER (ORDER BY D.ID_NOTA_SAIDA_DESCONTO) VALOR_TOTAL\n"
     "FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO D WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
     "ORDER BY D.ID_NOTA_SAIDA_DESCONTO"},
    {&TF_Faturamento_Nota_Saida::Q_Total_Desconto, "Q_Total_Desconto",
     "SELECT NVL(SUM(VALOR),0) TOTAL FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"},
    {&TF_Faturamento_Nota_Saida::Q_Titulos, "Q_Titulos", Titulos},
    {&TF_Faturamento_Nota_Saida::Q_Titulos_MetodoC, "Q_Titulos_MetodoC", Titulos},
    {&TF_Faturamento_Nota_Saida::Q_ValidaPedido, "Q_ValidaPedido",
     "SELECT COUNT(*) N FROM KOVRA_VEN.PEDIDO WHERE NUMERO_PEDIDO = :numero_pedido AND SEQUENCIAL_ROMANEIO = :romaneio"},
};

// A tax of the note: its type (and taxation kind) summed over the items.
double ImpostoDaNota(double nota, const QString &imposto, int tipoTributacao = 0) {
  // A kind of 0 switches the last condition off and sums the tax over all its kinds. A null kind
  // counts as 1, the same default Q_Tributacao_Saida uses when it names the kind. An aggregate
  // without GROUP BY returns one row even when nothing matches, and NVL turns its null into 0, so
  // the result needs no test for empty.
  auto q = ConsultaFaturamento("SELECT NVL(SUM(T.IMPOSTO_DEBITADO),0) VALOR FROM KOVRA_FIS.TRIBUTACAO_SAIDA T,\n"
                               "  KOVRA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :nota\n"
                               "  AND T.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO AND T.IMPOSTO = :imposto\n"
                               "  AND (:tipo = 0 OR NVL(T.CODIGO_TIPO_TRIBUTACAO,1) = :tipo)");
  q->ParamByName("nota")->SetAsFloat(nota);
  q->ParamByName("imposto")->SetAsString(imposto);
  q->ParamByName("tipo")->SetAsInteger(tipoTributacao);
  q->Open();
  return q->FieldByName("VALOR")->AsFloat();
}

// The first column of the first row of a statement with one parameter.
QVariant Valor(const QString &sql, const QVariant &parametro) {
  // The statement must name its parameter :p. No row gives a null QVariant, which callers turn
  // into an empty string or 0 without a test of their own, so an unknown code simply clears a
  // description. Where several rows can match, the statement's ORDER BY decides which one counts.
  auto q = ConsultaFaturamento(sql);
  q->ParamByName("p")->SetValue(parametro);
  q->Open();
  return q->IsEmpty() ? QVariant() : q->Fields(0)->Value();
}

}  // namespace

// Builds the queries, update objects, controls and event handlers, and opens no data. The note is
// not reachable here: DS_Nota is tied to MainTable in FormShow, and the queries get their note key
// in the Abre methods. Order matters in places, since data sources take queries that must already
// exist and popup items are wired to buttons created before them.
TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(TF_Nota_Faturada *AOwner) : TF_DetailGrid2(AOwner), browser(AOwner) {
  SetName("F_Faturamento_Nota_Saida");
  SetCaption("Detalhes Nota Fiscal");
  SetBounds(0, 0, 780, 590);
  // Runs first because the data sources and cached-update settings below use these members.
  for (const TConsulta &c : Consultas) this->*c.membro = ConsultaNomeada(this, c.nome, c.sql);
  auto fonte = [this](TDataSet *d) {
    auto *s = new TDataSource(this);
    s->SetDataSet(d);
    return s;
  };
  // Left without a dataset on purpose: the header, transport and volume fields bind to this source
  // now and come alive when FormShow gives it MainTable.
  DS_Nota = fonte(nullptr);
  DS_Item_Saida = fonte(Q_Item_Saida);
  DS_Desconto = fonte(Q_Desconto_Nota);
  DS_Tributacao = fonte(Q_Tributacao_Saida);
  DS_Titulos = fonte(Q_Titulos);

  // The items are written back by key; their total is stored as the item form rounds it.
  UpdateItem = new TUpdateSQL(this);
  // Parameters are filled from the dataset's fields of the same name, so each one must be a column
  // of ListaItens. VALOR_TOTAL is computed by that SELECT but is a real column here, and gets the
  // value the row holds when the updates are applied.
  UpdateItem->InsertSQL()->SetText(
      "INSERT INTO KOVRA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,\n"
      "  QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, DESCONTO, PESO, VALOR_UNITARIO_PAUTA, CFOP, ALIQUOTA_ICMS,\n"
      "  ALIQUOTA_REDUCAO, VALOR_TOTAL)\n"
      "VALUES (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,\n"
      "  :TIPO_UNIDADE_MEDIDA, :DESCONTO, :PESO, :VALOR_UNITARIO_PAUTA, :CODIGO_NATUREZA_OPERACAO, :ALIQUOTA_ICMS,\n"
      "  :ALIQUOTA_REDUCAO, :VALOR_TOTAL)");
  // The OLD_ prefix binds the value the field had when it was read, so the row is still found by
  // its original key after an edit.
  UpdateItem->ModifySQL()->SetText(
      "UPDATE KOVRA_VEN.ITEM_SAIDA_PRODUTO SET QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,\n"
      "  TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, DESCONTO = :DESCONTO, PESO = :PESO,\n"
      "  VALOR_UNITARIO_PAUTA = :VALOR_UNITARIO_PAUTA, CFOP = :CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS = :ALIQUOTA_ICMS,\n"
      "  ALIQUOTA_REDUCAO = :ALIQUOTA_REDUCAO, VALOR_TOTAL = :VALOR_TOTAL\n"
      "WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO");
  UpdateItem->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO");
  // Cached updates keep item edits in memory until ApplyUpdates sends them through UpdateItem. One
  // update object can serve both queries because FormShow puts just one of them in use, and both
  // come from ListaItens with the same columns.
  for (TQuery *q : {Q_Item_Saida, Q_Item_Saida_MetodoC}) {
    q->SetCachedUpdates(true);
    q->SetUpdateObject(UpdateItem);
  }
  UpdateDesconto = new TUpdateSQL(this);
  UpdateDesconto->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA, TIPO, VALOR)\n"
      "VALUES (:ID_NOTA_SAIDA_DESCONTO, :SEQUENCIAL_NOTA_SAIDA, :TIPO, :VALOR)");
  UpdateDesconto->ModifySQL()->SetText("UPDATE KOVRA_MAT.NOTA_SAIDA_DESCONTO SET TIPO = :TIPO, VALOR = :VALOR\n"
                                       "WHERE ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO");
  UpdateDesconto->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO WHERE ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO");
  // The discount query carries a decoded description and a running total, which are not table
  // columns. Writing through UpdateDesconto limits what is stored to the key, the note, the type
  // and the value.
  Q_Desconto_Nota->SetCachedUpdates(true);
  Q_Desconto_Nota->SetUpdateObject(UpdateDesconto);

  // ---- header
  Panel_Cabecalho = CreateControl<TPanel>(this, this, "Panel_Cabecalho");
  Panel_Cabecalho->SetAlign(alTop);
  Panel_Cabecalho->SetHeight(112);
  auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &texto, int x, int y) {
    auto *l = CreateControl<TLabel>(this, pai, nome);
    l->SetCaption(texto);
    l->SetBounds(x, y, 120, 16);
    return l;
  };
  // The y given is the label's top and the edit sits 16 below it, so callers place the pair as one
  // unit. An empty text creates no label.
  auto edit = [&](TWinControl *pai, const QString &nome, const QString &texto, const QString &campo, TDataSource *ds,
                  int x, int y, int largura) {
    if (!texto.isEmpty()) rotulo(pai, "lbl" + nome, texto, x, y);
    auto *e = CreateControl<TDBEdit>(this, pai, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y + 16, largura, 22);
    return e;
  };
  auto texto = [&](TWinControl *pai, const QString &nome, const QString &campo, TDataSource *ds, int x, int y, int largura) {
    auto *t = CreateControl<TDBText>(this, pai, nome);
    t->SetDataSource(ds);
    t->SetDataField(campo);
    t->SetBounds(x, y, largura, 18);
    return t;
  };
  TPanel *cab = Panel_Cabecalho;
  DBEdit_Numero = edit(cab, "DBEdit_Numero", "Número", "NOTA_SAIDA", DS_Nota, 8, 4, 80);
  DBEdit_Especie = edit(cab, "DBEdit_Especie", "Espécie", "ESPECIE", DS_Nota, 96, 4, 50);
  DBEdit_Serie = edit(cab, "DBEdit_Serie", "Série", "SERIE", DS_Nota, 154, 4, 40);
  DBEdit_Pedido = edit(cab, "DBEdit_Pedido", "Pedido", "NUMERO_PEDIDO", DS_Nota, 202, 4, 80);
  DBEdit_Cliente = edit(cab, "DBEdit_Cliente", "Cliente", "CODIGO_CLIENTE", DS_Nota, 290, 4, 70);
  DBText_RazaoSocial = texto(cab, "DBText_RazaoSocial", "RAZAO_SOCIAL", DS_Nota, 366, 24, 400);
  DBEdit_Categoria = edit(cab, "DBEdit_Categoria", "Categoria Nota", "SEQUENCIAL_CATEGORIA_PEDIDO", DS_Nota, 8, 46, 80);
  DBText_Categoria = texto(cab, "DBText_Categoria", "DESCRICAO_CATEGORIA", DS_Nota, 94, 66, 250);
  rotulo(cab, "lblEmissao", "Emissão", 350, 46);
  DBDate_Emissao = CreateControl<TDBDateEdit>(this, cab, "DBDate_Emissao");
  rotulo(cab, "lblSaida", "Saída", 452, 46);
  DBDate_Saida = CreateControl<TDBDateEdit>(this, cab, "DBDate_Saida");
  for (auto [d, campo, x] : {std::tuple{DBDate_Emissao, "DATA_EMISSAO", 350}, std::tuple{DBDate_Saida, "DATA_SAIDA", 452}}) {
    d->SetDataSource(DS_Nota);
    d->SetDataField(campo);
    d->SetBounds(x, 62, 94, 22);
  }
  // The three seal edits pass no text and get their labels separately, because FormShow needs the
  // labels as members to hide them together with the edits.
  DBEdit_SeloNumero = edit(cab, "DBEdit_SeloNumero", {}, "SELO_FISCAL_NUMERO", DS_Nota, 554, 46, 80);
  Label_Selo = rotulo(cab, "Label_Selo", "Selo Fiscal", 554, 46);
  DBEdit_SeloDigito = edit(cab, "DBEdit_SeloDigito", {}, "SELO_FISCAL_DIGITO", DS_Nota, 640, 46, 30);
  Label_SeloDigito = rotulo(cab, "Label_SeloDigito", "Díg.", 640, 46);
  DBEdit_SeloSerie = edit(cab, "DBEdit_SeloSerie", {}, "SELO_FISCAL_SERIE", DS_Nota, 676, 46, 50);
  Label_SeloSerie = rotulo(cab, "Label_SeloSerie", "Série", 676, 46);
  DBEdit_SeloSerie->SetCharCase(ecUpperCase);

  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  auto aba = [this](const QString &nome, const QString &titulo) { return CriaAba(this, PageControl1, nome, titulo); };
  TabItens = aba("TabItens", "&Itens");
  TabTransporte = aba("TabTransporte", "Trans&porte");
  TabValores = aba("TabValores", "&Valores");
  TabTitulos = aba("TabTitulos", "Tít&ulos");
  PopupAbas = CriaPopup(this, "PopupAbas");
  Itens1 = CriaItem(this, PopupAbas, "Itens1", "&Itens", "Alt+I");
  Transporte1 = CriaItem(this, PopupAbas, "Transporte1", "Trans&porte", "Alt+P");
  Valores1 = CriaItem(this, PopupAbas, "Valores1", "&Valores", "Alt+V");
  Titulos1 = CriaItem(this, PopupAbas, "Titulos1", "Tít&ulos", "Alt+U");
  // The sheet is captured by value for each item, so the shortcut still points at the right page
  // after the loop has ended. The same holds for the button loops further down.
  for (auto [item, sheet] : {std::pair{Itens1, TabItens}, std::pair{Transporte1, TabTransporte},
                             std::pair{Valores1, TabValores}, std::pair{Titulos1, TabTitulos}})
    item->OnClick = [this, sheet](TComponent *) { PageControl1->SetActivePage(sheet); };
  PageControl1->SetPopupMenu(PopupAbas);
  PageControl1->OnChange = [this](TComponent *) { ReabreDataSet(Q_Total_Desconto); };

  auto grade = [this](TWinControl *pai, const QString &nome, TDataSource *ds) {
    auto *g = CreateControl<TDBGrid>(this, pai, nome);
    g->SetDataSource(ds);
    return g;
  };
  auto botao = [this](TWinControl *pai, const QString &nome, const QString &titulo, int x, int y, int largura = 90) {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetCaption(titulo);
    b->SetBounds(x, y, largura, 24);
    return b;
  };
  auto colunas = [](TDBGrid *g, std::initializer_list<std::tuple<const char *, const char *, int>> lista) {
    g->BeginUpdate();
    for (auto [campo, titulo, largura] : lista) g->AddColumn(campo, titulo, largura);
    g->EndUpdate();
  };

  // ---- items
  Panel_Itens = CreateControl<TPanel>(this, TabItens, "Panel_Itens");
  Panel_Itens->SetBounds(664, 4, 100, 100);
  b_AdicionaItem = botao(Panel_Itens, "b_AdicionaItem", "&Adiciona", 4, 4);
  b_ModificaItem = botao(Panel_Itens, "b_ModificaItem", "&Modifica", 4, 32);
  b_ExcluiItem = botao(Panel_Itens, "b_ExcluiItem", "&Exclui", 4, 60);
  DBGrid_Itens = grade(TabItens, "DBGrid_Itens", DS_Item_Saida);
  DBGrid_Itens->SetBounds(4, 4, 656, 200);
  DBGrid_Itens->SetReadOnly(true);
  colunas(DBGrid_Itens, {{"CODIGO_PRODUTO", "Produto", 60}, {"DESCRICAO_PRODUTO", "Descrição", 180},
                         {"QUANTIDADE", "Qtde", 60}, {"PESO", "Peso", 60}, {"CODIGO_UNIDADE_MEDIDA", "Unidade", 50},
                         {"VALOR_UNITARIO", "Valor Unitário", 70}, {"VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta", 70},
                         {"DESCONTO", "Desc. (%)", 50}, {"VALOR_TOTAL", "Valor Total", 80}});
  DBGrid_Itens->OnTitleClick = [this](TColumn *c) { OrdenaGridPorColuna(DBGrid_Itens, c); };
  GroupBox_Volumes = CreateControl<TGroupBox>(this, TabItens, "GroupBox_Volumes");
  GroupBox_Volumes->SetCaption("&Características dos Volumes");
  GroupBox_Volumes->SetBounds(4, 210, 560, 62);
  DBEdit_EspecieVolumes = edit(GroupBox_Volumes, "DBEdit_EspecieVolumes", "Espécie", "ESPECIE_VOLUMES", DS_Nota, 8, 14, 120);
  DBEdit_QuantidadeVolumes =
      edit(GroupBox_Volumes, "DBEdit_QuantidadeVolumes", "Quantidade", "QUANTIDADE_VOLUMES", DS_Nota, 136, 14, 80);
  DBEdit_Marca = edit(GroupBox_Volumes, "DBEdit_Marca", "Marca", "MARCA", DS_Nota, 224, 14, 120);
  DBEdit_PesoLiquido = edit(GroupBox_Volumes, "DBEdit_PesoLiquido", "Peso Líquido", "PESO_LIQUIDO", DS_Nota, 352, 14, 96);
  DBEdit_PesoBruto = edit(GroupBox_Volumes, "DBEdit_PesoBruto", "Peso Bruto", "PESO_BRUTO", DS_Nota, 456, 14, 96);
  DBEdit_TotalProdutos = edit(TabItens, "DBEdit_TotalProdutos", "Total Produtos", "TOTAL_PRODUTOS", DS_Nota, 572, 224, 100);
  rotulo(TabItens, "lblObservacaoCorpo", "&Observação Corpo", 4, 276);
  DBMemo_ObservacaoCorpo = CreateControl<TDBMemo>(this, TabItens, "DBMemo_ObservacaoCorpo");
  DBMemo_ObservacaoCorpo->SetDataSource(DS_Nota);
  DBMemo_ObservacaoCorpo->SetDataField("OBSERVACOES_CORPO");
  DBMemo_ObservacaoCorpo->SetBounds(4, 294, 760, 80);
  b_AdicionaItem->OnClick = [this](TComponent *s) { b_AdicionaItemClick(s); };
  b_ModificaItem->OnClick = [this](TComponent *s) { b_ModificaItemClick(s); };
  b_ExcluiItem->OnClick = [this](TComponent *s) { b_ExcluiItemClick(s); };
  // Adiciona1, Modifica1 and Exclui1 are not created here; their clicks are redirected to the item
  // buttons. Testing Enabled first matters because a menu shortcut works without the button, and
  // FormShow relies on disabled buttons to block editing.
  for (auto [item, b] : {std::pair{Adiciona1, b_AdicionaItem}, std::pair{Modifica1, b_ModificaItem},
                         std::pair{Exclui1, b_ExcluiItem}})
    item->OnClick = [b](TComponent *) {
      if (b->Enabled()) b->Click();
    };
  DBGrid_Itens->SetPopupMenu(PopupMenu2);

  // ---- transport
  DBEdit_Transportadora =
      edit(TabTransporte, "DBEdit_Transportadora", "Transportadora", "SEQUENCIAL_TRANSPORTADORA", DS_Nota, 8, 8, 80);
  DBText_Transportadora = texto(TabTransporte, "DBText_Transportadora", "RAZAO_SOCIAL_TRANSPORTADORA", DS_Nota, 96, 28, 400);
  DBEdit_Frete = edit(TabTransporte, "DBEdit_Frete", "Valor Frete", "FRETE", DS_Nota, 8, 52, 100);
  DBEdit_AliquotaFrete = edit(TabTransporte, "DBEdit_AliquotaFrete", "Alíquota Frete (%)", "ALIQUOTA_FRETE", DS_Nota, 116, 52, 80);
  DBRadio_TipoFrete = CreateControl<TDBRadioGroup>(this, TabTransporte, "DBRadio_TipoFrete");
  DBRadio_TipoFrete->SetCaption("Tipo Frete");
  DBRadio_TipoFrete->Items()->Add("CIF");
  DBRadio_TipoFrete->Items()->Add("FOB");
  // Values pair with the captions by position, so CIF stores C and FOB stores F. Adding or
  // reordering a caption means changing this list in step.
  DBRadio_TipoFrete->SetValues({"C", "F"});
  DBRadio_TipoFrete->SetDataSource(DS_Nota);
  DBRadio_TipoFrete->SetDataField("TIPO_FRETE");
  DBRadio_TipoFrete->SetBounds(8, 100, 188, 64);

  // ---- values
  Label_Produtos = rotulo(TabValores, "Label_Produtos", {}, 8, 8);
  Label_Descontos = rotulo(TabValores, "Label_Descontos", {}, 8, 28);
  Label_Total = rotulo(TabValores, "Label_Total", {}, 8, 48);
  for (TLabel *l : {Label_Produtos, Label_Descontos, Label_Total}) l->SetWidth(220);
  rotulo(TabValores, "lblDescontos", "&Descontos", 240, 4);
  DBGrid_Descontos = grade(TabValores, "DBGrid_Descontos", DS_Desconto);
  DBGrid_Descontos->SetBounds(240, 22, 300, 110);
  colunas(DBGrid_Descontos, {{"DESCRICAO_TIPO", "Tipo", 140}, {"VALOR", "Valor", 100}});
  Panel_Descontos = CreateControl<TPanel>(this, TabValores, "Panel_Descontos");
  Panel_Descontos->SetBounds(546, 22, 100, 92);
  b_AdicionaDesconto = botao(Panel_Descontos, "b_AdicionaDesconto", "A&diciona", 4, 4);
  b_ModificaDesconto = botao(Panel_Descontos, "b_ModificaDesconto", "Modi&fica", 4, 32);
  b_ExcluiDesconto = botao(Panel_Descontos, "b_ExcluiDesconto", "E&xclui", 4, 60);
  PopupDescontos = CriaPopup(this, "PopupDescontos");
  AdicionaDesconto1 = CriaItem(this, PopupDescontos, "AdicionaDesconto1", "Adiciona", "Ins");
  ModificaDesconto1 = CriaItem(this, PopupDescontos, "ModificaDesconto1", "Modifica", "Enter");
  ExcluiDesconto1 = CriaItem(this, PopupDescontos, "ExcluiDesconto1", "Exclui", "Ctrl+Del");
  for (auto [item, b] : {std::pair{AdicionaDesconto1, b_AdicionaDesconto}, std::pair{ModificaDesconto1, b_ModificaDesconto},
                         std::pair{ExcluiDesconto1, b_ExcluiDesconto}})
    item->OnClick = [b](TComponent *) {
      if (b->Enabled()) b->Click();
    };
  DBGrid_Descontos->SetPopupMenu(PopupDescontos);
  b_AdicionaDesconto->OnClick = [this](TComponent *s) { b_AdicionaDescontoClick(s); };
  b_ModificaDesconto->OnClick = [this](TComponent *s) { b_ModificaDescontoClick(s); };
  b_ExcluiDesconto->OnClick = [this](TComponent *s) { b_ExcluiDescontoClick(s); };
  DBGrid_Tributacao = grade(TabValores, "DBGrid_Tributacao", DS_Tributacao);
  DBGrid_Tributacao->SetBounds(8, 140, 650, 120);
  DBGrid_Tributacao->SetReadOnly(true);
  colunas(DBGrid_Tributacao, {{"IMPOSTO", "Imposto", 70}, {"TRIBUTACAO", "Tributação", 100},
                              {"NATUREZA_OPERACAO", "Natureza Operação", 110}, {"BASE_CALCULO", "Base Cálculo", 100},
                              {"ALIQUOTA", "Alíquota", 70}, {"IMPOSTO_DEBITADO", "Valor", 90}});
  b_Gerar = botao(TabValores, "b_Gerar", "Gerar", 664, 140);
  b_Gerar->OnClick = [this](TComponent *s) { b_GerarClick(s); };
  rotulo(TabValores, "lblNatureza", "Natureza Operação", 8, 266);
  DBText_CodigoNatureza = texto(TabValores, "DBText_CodigoNatureza", "CODIGO_NATUREZA_OPERACAO", DS_Nota, 130, 266, 80);
  DBText_DescricaoNatureza =
      texto(TabValores, "DBText_DescricaoNatureza", "DESCRICAO_NATUREZA_OPERACAO", DS_Nota, 216, 266, 300);
  rotulo(TabValores, "lblObservacoes", "&Observações", 8, 288);
  DBMemo_Observacoes = CreateControl<TDBMemo>(this, TabValores, "DBMemo_Observacoes");
  DBMemo_Observacoes->SetDataSource(DS_Nota);
  DBMemo_Observacoes->SetDataField("OBSERVACOES");
  DBMemo_Observacoes->SetBounds(8, 306, 750, 70);

  // ---- titles
  auto campoTitulo = [&](const QString &nome, const QString &titulo, int y, TLabel *&descricao) {
    rotulo(TabTitulos, "lbl" + nome, titulo, 8, y);
    auto *e = CreateControl<TEdit>(this, TabTitulos, nome);
    e->SetBounds(130, y, 70, 22);
    descricao = rotulo(TabTitulos, "Label_" + nome, {}, 208, y + 3);
    descricao->SetWidth(300);
    return e;
  };
  Edit1 = campoTitulo("Edit1", "Espécie Cobrança", 8, Label_Especie);
  Edit2 = campoTitulo("Edit2", "Agente Venda", 34, Label_Agente);
  Edit3 = campoTitulo("Edit3", "Condição Pagamento", 60, Label_Condicao);
  // The text 0 stands for no payment condition: Edit3Exit skips its lookup on it and
  // CampoObrigatorio refuses it when titles are generated.
  Edit3->SetText("0");
  DBGrid_Titulos = grade(TabTitulos, "DBGrid_Titulos", DS_Titulos);
  DBGrid_Titulos->SetBounds(8, 92, 640, 250);
  DBGrid_Titulos->SetReadOnly(true);
  colunas(DBGrid_Titulos, {{"CODIGO_BANCO", "Banco", 50}, {"DATA_EMISSAO", "Data Emissão", 80},
                           {"DATA_VENCIMENTO", "Vencimento", 80}, {"NUMERO_TITULO", "Número Título", 100},
                           {"VALOR", "Valor", 80}, {"CODIGO_EMPENHO", "Empenho", 80}, {"DATA_BAIXA", "Data Baixa", 80},
                           {"VALOR_RECEBIDO", "Valor Recebido", 80}});
  b_GerarTitulos = botao(TabTitulos, "b_GerarTitulos", "G&erar Títulos ", 656, 92, 110);
  b_AdicionarTitulos = botao(TabTitulos, "b_AdicionarTitulos", "Adiciona&r Títulos", 656, 120, 110);
  b_ModificarTitulos = botao(TabTitulos, "b_ModificarTitulos", "&Modificar Títu&los", 656, 148, 110);
  PopupTitulos = CriaPopup(this, "PopupTitulos");
  GerarTitulos1 = CriaItem(this, PopupTitulos, "GerarTitulos1", "Gerar Títulos", "Ctrl+G");
  AdicionarTitulos1 = CriaItem(this, PopupTitulos, "AdicionarTitulos1", "Adicionar Títulos", "Ins");
  ModificarTitulos1 = CriaItem(this, PopupTitulos, "ModificarTitulos1", "Modificar Títulos", "Enter");
  for (auto [item, b] : {std::pair{GerarTitulos1, b_GerarTitulos}, std::pair{AdicionarTitulos1, b_AdicionarTitulos},
                         std::pair{ModificarTitulos1, b_ModificarTitulos}})
    item->OnClick = [b](TComponent *) {
      if (b->Enabled()) b->Click();
    };
  DBGrid_Titulos->SetPopupMenu(PopupTitulos);
  DBGrid_Titulos->OnDblClick = [this](TComponent *) {
    if (b_ModificarTitulos->Enabled()) b_ModificarTitulos->Click();
  };
  b_GerarTitulos->OnClick = [this](TComponent *s) { b_GerarTitulosClick(s); };
  b_AdicionarTitulos->OnClick = [this](TComponent *s) { b_AdicionarTitulosClick(s); };
  b_ModificarTitulos->OnClick = [this](TComponent *s) { b_ModificarTitulosClick(s); };

  // ---- exits and lookups
  DBEdit_Pedido->OnExit = [this](TComponent *s) { DBEdit_PedidoExit(s); };
  DBEdit_Cliente->OnExit = [this](TComponent *s) { DBEdit_ClienteExit(s); };
  DBEdit_Categoria->OnExit = [this](TComponent *s) { DBEdit_CategoriaExit(s); };
  DBEdit_Transportadora->OnExit = [this](TComponent *s) { DBEdit_TransportadoraExit(s); };
  Edit1->OnExit = [this](TComponent *s) { Edit1Exit(s); };
  Edit2->OnExit = [this](TComponent *s) { Edit2Exit(s); };
  Edit3->OnExit = [this](TComponent *s) { Edit3Exit(s); };
  // Every field listed here needs its own branch in Pesquisa. Edit3 is the one handled by the
  // final else, so another field added to this list alone would be offered the payment conditions.
  for (TWinControl *campo : std::initializer_list<TWinControl *>{DBEdit_Pedido, DBEdit_Cliente, DBEdit_Categoria,
                                                                 DBEdit_Transportadora, Edit1, Edit2, Edit3})
    campo->OnKeyDown = [this, campo](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3) Pesquisa(campo);
    };

  // A discount row: its key and the note's; the type follows the chosen description, and
  // the row is stored as soon as it is posted.
  Q_Desconto_Nota->OnNewRecord = [this](TDataSet *d) {
    d->FieldByName("ID_NOTA_SAIDA_DESCONTO")->SetAsFloat(RetornaProximoSequencial("kovra_mat.sq_nota_saida_desconto"));
    d->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(Nota());
    d->FieldByName("TIPO")->SetAsString("PR");
    d->FieldByName("DESCRICAO_TIPO")->SetAsString("Promocional");
  };
  Q_Desconto_Nota->BeforePost = [](TDataSet *d) {
    const QString descricao = d->FieldByName("DESCRICAO_TIPO")->AsString();
    d->FieldByName("TIPO")->SetAsString(descricao == "Promocional" ? "PR"
                                        : descricao == "Especial"  ? "ES"
                                        : descricao == "Concedido" ? "CO"
                                                                   : "TR");
  };
  // CommitUpdates clears the cached change, so it comes after the database commit: if applying or
  // committing throws, the change is still in the cache. The totals are computed by SQL on the
  // stored discounts, which is why Atualiza_Totais has to wait until the row is written.
  Q_Desconto_Nota->AfterPost = [this](TDataSet *) {
    TDatabase *db = Q_Desconto_Nota->Database();
    TOwnTransaction transacao(db);
    Q_Desconto_Nota->ApplyUpdates();
    transacao.Commit();
    Q_Desconto_Nota->CommitUpdates();
    Atualiza_Totais();
  };
  // Tied to the query rather than to the callers, so each opening of the titles also refreshes the
  // generation fields and button. MostraTitulos reads through DS_Titulos, which must therefore
  // point at the query being opened.
  Q_Titulos->AfterOpen = [this](TDataSet *) { MostraTitulos(); };
  Q_Titulos_MetodoC->AfterOpen = Q_Titulos->AfterOpen;

  // Created last; its item query is handed over in FormShow, once the company's branch has decided
  // which one is in use.
  F_Faturamento_Nota_Saida_Item = new TF_Faturamento_Nota_Saida_Item(this);
}

// The key of the note MainTable stands on. The item, tax, discount and title queries are all
// opened with it, so MainTable must be on the right note before an Abre method runs.
double TF_Faturamento_Nota_Saida::Nota() const {
  return MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
}

// Used before steps that work on the stored note: adding a discount, generating taxes and
// generating titles. In browse state there is nothing pending and the call does nothing.
void TF_Faturamento_Nota_Saida::GravaNota() {
  if (MainTable->State() == dsEdit || MainTable->State() == dsInsert) {
    Grava();
    Altera();
  }
}

// The order here carries weight. MainTable is attached first and the header fields and buttons are
// locked, then the inherited FormShow runs, then the company's branch selects the queries, and
// only after that are they opened. Unlocking for a divided shipment comes near the end, because it
// overrides the states set earlier.
void TF_Faturamento_Nota_Saida::FormShow(TComponent *Sender) {
  DS_Nota->SetDataSet(MainTable);
  FirstTabField = DBEdit_Numero;
  for (TControl *c : std::initializer_list<TControl *>{DBEdit_Frete, DBEdit_AliquotaFrete, DBEdit_Numero, DBDate_Emissao,
                                                       DBDate_Saida, DBEdit_Pedido, DBEdit_Cliente, DBEdit_Categoria})
    HabilitaEdicaoControle(c, false);
  for (TSpeedButton *b : {b_AdicionaItem, b_ModificaItem, b_ExcluiItem, b_AdicionaDesconto, b_ModificaDesconto,
                          b_ExcluiDesconto})
    b->SetEnabled(false);
  TF_DetailGrid2::FormShow(Sender);
  plano_contas_unificado = RetornaConfiguracao("plano_contas_unificado").toInt();
  DBGrid_Titulos->ColumnByFieldName("CODIGO_EMPENHO")->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  const bool frigorifico = browser->RamoFrigorifico();
  // Must come before AbreItens and AbreTitulos, which act on whichever dataset the source holds.
  // The item form gets the very same query object, so both forms share one cursor and one set of
  // cached updates.
  DS_Item_Saida->SetDataSet(frigorifico ? Q_Item_Saida_MetodoC : Q_Item_Saida);
  DS_Titulos->SetDataSet(frigorifico ? Q_Titulos_MetodoC : Q_Titulos);
  F_Faturamento_Nota_Saida_Item->Itens = static_cast<TQuery *>(DS_Item_Saida->DataSet());
  AbreItens();
  AbreTributacao();
  AbreDescontos();
  AbreTitulos();
  DBEdit_Especie->SetEnabled(!frigorifico);
  DBEdit_Serie->SetEnabled(!frigorifico);
  const double condicao = MainTable->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat();
  Edit3->SetText(condicao > 0 ? QString::number(condicao, 'f', 0) : "0");
  Label_Condicao->SetCaption(condicao > 0 ? Valor("SELECT DESCRICAO FROM KOVRA_VEN.CONDICAO_PAGAMENTO "
                                                  "WHERE CODIGO_CONDICAO_PAGAMENTO = :p", condicao).toString()
                                          : QString());
  // Remembered so that DBEdit_PedidoExit can tell a number that was really changed from a field
  // that was merely passed through.
  numero_pedido = MainTable->FieldByName("NUMERO_PEDIDO")->AsString();
  PageControl1->SetActivePage(TabItens);
  if (browser->Dividido()) {
    // Nothing distributed yet: the note is the clerk's to make; otherwise only viewed.
    browser->Q_Distribuido->Close();
    browser->Q_Distribuido->ParamByName("romaneio")->SetValue(browser->Romaneio());
    browser->Q_Distribuido->Open();
    // Zero in DISTRIBUIDO means nothing has been distributed, and the header fields are opened for
    // editing. With any other value the controls are disabled as a group, and B_Sair is switched
    // back on so that the form can still be left.
    const bool livre = browser->Q_Distribuido->FieldByName("DISTRIBUIDO")->AsInteger() == 0;
    HabilitaControles(this, livre);
    if (!livre) B_Sair->SetEnabled(true);
    else
      for (TControl *c : std::initializer_list<TControl *>{DBEdit_Frete, DBEdit_AliquotaFrete, DBEdit_Numero,
                                                           DBDate_Emissao, DBDate_Saida, DBEdit_Pedido, DBEdit_Cliente,
                                                           DBEdit_Categoria})
        HabilitaEdicaoControle(c, true);
    // HabilitaControles has just switched the title fields and the generate button along with
    // everything else, so their state is worked out again from the titles.
    MostraTitulos();
  }
  // The parameters query may be closed, and reading a field of a closed dataset raises an
  // exception, so Active is tested first. A closed query counts as no seal in use, and the header
  // then shrinks from 112 to 90.
  const bool selo = browser->Q_Parametros->Active() &&
                    browser->Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsInteger() == 1;
  for (TControl *c : std::initializer_list<TControl *>{DBEdit_SeloNumero, DBEdit_SeloDigito, DBEdit_SeloSerie, Label_Selo,
                                                       Label_SeloDigito, Label_SeloSerie})
    c->SetVisible(selo);
  Panel_Cabecalho->SetHeight(selo ? 112 : 90);
  // Products and total are the values kept on the note, and the discounts come from the sum
  // AbreDescontos has just opened. Atualiza_Totais would recompute all three, but it also puts the
  // note in edit, which merely showing the form should not need.
  Label_Produtos->SetCaption("Produtos: " + FormatFloat("###,###,##0.00", MainTable->FieldByName("TOTAL_PRODUTOS")->AsFloat()));
  Label_Descontos->SetCaption("Descontos: " + FormatFloat("###,###,##0.00", Q_Total_Desconto->FieldByName("TOTAL")->AsFloat()));
  Label_Total->SetCaption("Total: " + FormatFloat("###,###,##0.00", MainTable->FieldByName("VALOR_TOTAL")->AsFloat()));
}

// Closing before binding makes the query run again for the current note. The display formats are
// set after each opening because fields created by the dataset itself are rebuilt every time it
// opens, and a format set earlier would be lost. With ",0.000" a quantity of 1234.5 shows three
// decimals and a thousands separator.
void TF_Faturamento_Nota_Saida::AbreItens() {
  TQuery *itens = static_cast<TQuery *>(DS_Item_Saida->DataSet());
  itens->Close();
  itens->ParamByName("sequencial_nota_saida")->SetAsFloat(Nota());
  itens->Open();
  for (const char *campo : {"VALOR_UNITARIO", "QUANTIDADE"}) itens->FieldByName(campo)->SetDisplayFormat(",0.000");
  itens->FieldByName("VALOR_TOTAL")->SetDisplayFormat(",0.00");
  itens->FieldByName("DESCONTO")->SetDisplayFormat("0.00");
  itens->FieldByName("VALOR_UNITARIO_PAUTA")->SetDisplayFormat("0.000");
}

void TF_Faturamento_Nota_Saida::AbreTributacao() {
  Q_Tributacao_Saida->Close();
  Q_Tributacao_Saida->ParamByName("sequencial_nota_saida")->SetAsFloat(Nota());
  Q_Tributacao_Saida->Open();
  Q_Tributacao_Saida->FieldByName("BASE_CALCULO")->SetDisplayFormat("0.00");
  Q_Tributacao_Saida->FieldByName("ALIQUOTA")->SetDisplayFormat("0.0000");
  Q_Tributacao_Saida->FieldByName("IMPOSTO_DEBITADO")->SetDisplayFormat("0.00");
}

void TF_Faturamento_Nota_Saida::AbreDescontos() {
  // The rows and their sum are opened together so the grid and the discount label agree. FormShow
  // reads Q_Total_Desconto right after this, and it would find the query closed otherwise.
  for (TQuery *q : {Q_Desconto_Nota, Q_Total_Desconto}) {
    q->Close();
    q->ParamByName("sequencial_nota_saida")->SetAsFloat(Nota());
    q->Open();
  }
  Q_Desconto_Nota->FieldByName("VALOR")->SetDisplayFormat(",0.00");
}

// Opening fires AfterOpen and so MostraTitulos, which is why callers that add or change titles
// need no more than this call to bring the page up to date.
void TF_Faturamento_Nota_Saida::AbreTitulos() {
  TQuery *titulos = static_cast<TQuery *>(DS_Titulos->DataSet());
  titulos->Close();
  titulos->ParamByName("sequencial_nota_saida")->SetAsFloat(Nota());
  titulos->Open();
}

// The generation fields take the first title's collection kind and agent; a note with
// titles generates none again.
void TF_Faturamento_Nota_Saida::MostraTitulos() {
  TDataSet *titulos = DS_Titulos->DataSet();
  // The value in its index's mask (a title in another currency shows its own decimals).
  const QString mascara = titulos->IsEmpty() ? QString() : titulos->FieldByName("MASCARA")->AsString().trimmed();
  titulos->FieldByName("VALOR")->SetDisplayFormat(mascara.isEmpty() ? QString(",0.00") : mascara);
  titulos->FieldByName("VALOR_RECEBIDO")->SetDisplayFormat("0.00");
  const bool com = !titulos->IsEmpty();
  // Without titles the three fields keep what was typed, ready for generation. With titles they
  // show the kind and agent of the current row, which just after opening is the lowest title
  // number, and they are locked together with the generate button.
  if (com) {
    Edit1->SetText(titulos->FieldByName("ID_ESPECIE_COBRANCA")->AsString());
    Label_Especie->SetCaption(titulos->FieldByName("DESCRICAO_ESPECIE")->AsString());
    Edit2->SetText(titulos->FieldByName("CODIGO_REPRESENTANTE")->AsString());
    Label_Agente->SetCaption(titulos->FieldByName("NOME_REPRESENTANTE")->AsString());
  }
  for (TEdit *e : {Edit1, Edit2, Edit3}) e->SetEnabled(!com);
  b_GerarTitulos->SetEnabled(!com);
}

// Recomputes the note from what is stored and copies the result into MainTable, which is left in
// edit for the caller or the user to save. Item and discount changes must be applied to the
// database beforehand: the sums are made by SQL, and the item and discount queries are closed and
// reopened here, so an edit still waiting in their caches would not survive.
void TF_Faturamento_Nota_Saida::Atualiza_Totais() {
  const bool frigorifico = browser->RamoFrigorifico();
  const double nota = Nota();
  double frete = 0, ipi = 0, substituicao = 0;
  if (!frigorifico) {
    // Outside the packing companies freight and IPI exclude each other. For products of 1000.00,
    // discounts of 50.00, freight of 30.00 and IPI of 20.00, METODO_D gives 970.00 and the other
    // methods 980.00.
    if (RetornaConfiguracao("calculo_faturamento").toString() != "METODO_D") frete = MainTable->FieldByName("FRETE")->AsFloat();
    else ipi = ImpostoDaNota(nota, "IPI");
  } else {
    ipi = ImpostoDaNota(nota, "IPI");
    // Kind 5 is the one Q_Tributacao_Saida names Substituição. Ordinary ICMS is left out of the
    // note's total, and substitution is added on top.
    substituicao = ImpostoDaNota(nota, "ICMS", 5);
    // Freight enters the total only when the order category is marked with 1. A category that is
    // not found yields a null value, toInt makes it 0, and the freight stays out.
    if (Valor("SELECT NVL(FRETE_VALOR_FIXO,0) FROM KOVRA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :p",
              MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat())
            .toInt() == 1)
      frete = MainTable->FieldByName("FRETE")->AsFloat();
  }
  TQuery *totais = frigorifico ? Q_Totais_MetodoC : Q_Totais;
  totais->Close();
  totais->ParamByName("sequencial_nota_saida")->SetAsFloat(nota);
  totais->ParamByName("frete")->SetAsFloat(frete);
  totais->ParamByName("ipi")->SetAsFloat(ipi);
  totais->ParamByName("substituicao")->SetAsFloat(substituicao);
  totais->Open();
  AbreItens();
  double quantidade = 0;
  TDataSet *itens = DS_Item_Saida->DataSet();
  // Adds the quantities as listed, so an item by weight contributes its weighings' sum: 10 units
  // plus 30.5 weighed gives 40.5 volumes. The loop leaves the cursor at the end, hence the First
  // that follows; the row selected before the call is not restored.
  for (itens->First(); !itens->Eof(); itens->Next()) quantidade += itens->FieldByName("QUANTIDADE")->AsFloat();
  itens->First();
  AbreDescontos();
  // Fields can be assigned only in edit or insert state. On a note still being inserted, Edit
  // changes nothing and the insert goes on.
  MainTable->Edit();
  MainTable->FieldByName("VALOR_TOTAL")->SetAsFloat(totais->FieldByName("TOTAL_NOTA")->AsFloat());
  MainTable->FieldByName("TOTAL_PRODUTOS")->SetAsFloat(totais->FieldByName("TOTAL_PRODUTOS")->AsFloat());
  MainTable->FieldByName("QUANTIDADE_VOLUMES")->SetAsFloat(quantidade);
  Label_Produtos->SetCaption("Produtos: " + FormatFloat("###,###,##0.00", totais->FieldByName("TOTAL_PRODUTOS")->AsFloat()));
  Label_Descontos->SetCaption("Descontos: " + FormatFloat("###,###,##0.00", totais->FieldByName("TOTAL_DESCONTOS")->AsFloat()));
  Label_Total->SetCaption("Total: " + FormatFloat("###,###,##0.00", totais->FieldByName("TOTAL_NOTA")->AsFloat()));
}

// ---- header exits ------------------------------------------------------------------

void TF_Faturamento_Nota_Saida::DBEdit_PedidoExit(TComponent *) {
  TDataSet *nota = MainTable;
  const QString numero = nota->FieldByName("NUMERO_PEDIDO")->AsString().trimmed();
  // Without an order there is nothing to take the category from, so it is cleared and opened for
  // the user to choose.
  if (numero.isEmpty()) {
    nota->Edit();
    nota->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(0);
    nota->FieldByName("DESCRICAO_CATEGORIA")->SetAsString({});
    HabilitaEdicaoControle(DBEdit_Categoria, true);
    return;
  }
  if (browser->RamoFrigorifico()) {
    // This test comes before the one for an unchanged number, so a packing company's order is
    // checked against the shipment on every exit with a number filled in. Abort raises a silent
    // exception, which stops the rest of the exit after the focus has been put back.
    Q_ValidaPedido->Close();
    Q_ValidaPedido->ParamByName("numero_pedido")->SetAsString(numero);
    Q_ValidaPedido->ParamByName("romaneio")->SetAsFloat(browser->Romaneio());
    Q_ValidaPedido->Open();
    if (Q_ValidaPedido->FieldByName("N")->AsInteger() == 0) {
      MessageDlg("O Pedido digitado não consta no Romaneio a ser Faturado !!!", mtWarning, {mbOK});
      DBEdit_Pedido->SetFocus();
      Abort();
    }
  }
  // The number is the one the form was shown with, so the order and category on the note are kept
  // and no query is run.
  if (numero == numero_pedido) return;
  // The same order number may exist in several companies, hence the filter on the note's own
  // company. An order whose category is not found still returns a row, because the category is
  // outer joined.
  auto q = ConsultaFaturamento("SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO\n"
                               "FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.CATEGORIA_PEDIDO C\n"
                               "WHERE P.NUMERO_PEDIDO = :numero AND P.CODIGO_EMPRESA = :empresa\n"
                               "  AND C.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO");
  q->ParamByName("numero")->SetAsString(numero);
  q->ParamByName("empresa")->SetAsFloat(nota->FieldByName("CODIGO_EMPRESA")->AsFloat());
  q->Open();
  nota->Edit();
  nota->FieldByName("SEQUENCIAL_PEDIDO")->SetAsFloat(q->IsEmpty() ? 0 : q->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  nota->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      ->SetAsFloat(q->IsEmpty() ? 0 : q->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat());
  nota->FieldByName("DESCRICAO_CATEGORIA")->SetAsString(q->IsEmpty() ? QString() : q->FieldByName("DESCRICAO")->AsString());
  // An order that was found dictates its category and the field is locked. With no match the order
  // key and category have just been set to 0, and the category is left to the user.
  HabilitaEdicaoControle(DBEdit_Categoria, q->IsEmpty());
}

void TF_Faturamento_Nota_Saida::DBEdit_ClienteExit(TComponent *) {
  const double cliente = MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat();
  // The newest history row decides, with the higher id winning between two of the same date. A
  // client blocked first and given another type later passes. One with no history gives an empty
  // string and passes too.
  const QString tipo = Valor("SELECT TIPO FROM KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :p\n"
                             "ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC",
                             cliente)
                           .toString();
  if (tipo == "B") {
    MessageDlg("Não é possível realizar esta operação com um cliente bloqueado !", mtError, {mbOK});
    DBEdit_Cliente->SetFocus();
    Abort();
  }
  MainTable->Edit();
  MainTable->FieldByName("RAZAO_SOCIAL")
      ->SetAsString(Valor("SELECT RAZAO_SOCIAL FROM KOVRA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :p", cliente).toString());
}

// The note stores the code and this text only accompanies it. A code that matches no category
// leaves the description empty, without a message. DBEdit_TransportadoraExit works the same way.
void TF_Faturamento_Nota_Saida::DBEdit_CategoriaExit(TComponent *) {
  MainTable->Edit();
  MainTable->FieldByName("DESCRICAO_CATEGORIA")
      ->SetAsString(Valor("SELECT DESCRICAO FROM KOVRA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :p",
                          MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat())
                        .toString());
}

void TF_Faturamento_Nota_Saida::DBEdit_TransportadoraExit(TComponent *) {
  MainTable->Edit();
  MainTable->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
      ->SetAsString(Valor("SELECT RAZAO_SOCIAL FROM KOVRA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :p",
                          MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat())
                        .toString());
}

// Empty or non-numeric text converts to 0, and then neither the query nor the caption is touched.
// Edit2Exit follows the same rule for the agent.
void TF_Faturamento_Nota_Saida::Edit1Exit(TComponent *) {
  if (Edit1->Text().toDouble() != 0)
    Label_Especie->SetCaption(
        Valor("SELECT DESCRICAO FROM KOVRA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :p", Edit1->Text().toDouble())
            .toString());
}

void TF_Faturamento_Nota_Saida::Edit2Exit(TComponent *) {
  if (Edit2->Text().toDouble() != 0)
    Label_Agente->SetCaption(
        Valor("SELECT RAZAO_SOCIAL FROM KOVRA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :p", Edit2->Text().toDouble())
            .toString());
}

void TF_Faturamento_Nota_Saida::Edit3Exit(TComponent *) {
  // Compares the text and not a number, so an empty field is looked up as code 0, and a code
  // without a row clears the caption.
  if (Edit3->Text().trimmed() != "0")
    Label_Condicao->SetCaption(Valor("SELECT DESCRICAO FROM KOVRA_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = :p",
                                     Edit3->Text().toDouble())
                                   .toString());
}

void TF_Faturamento_Nota_Saida::Pesquisa(TWinControl *Campo) {
  if (!Campo->Enabled()) return;
  QString sql;
  // The number of the column whose value is returned, counted from 1: the order number comes first
  // in its list, while the client code is the third column. Changing the columns of a SELECT below
  // means changing this as well.
  int resultado = 1;
  if (Campo == DBEdit_Pedido) {
    // Keys are held as doubles and go through qint64 before being joined to the text, because
    // QString::number on a large double switches to exponent form. 1234567 would otherwise become
    // 1.23457e+06.
    sql = "SELECT P.NUMERO_PEDIDO \"Número\", P.DATA_EMISSAO \"Data Emissão\", P.CODIGO_CLIENTE \"Cliente\",\n"
          "  C.RAZAO_SOCIAL \"Razão Social\" FROM KOVRA_VEN.PEDIDO P, KOVRA_FIN.CLIENTE C\n"
          "WHERE C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE AND P.SEQUENCIAL_ROMANEIO = " +
          QString::number(qint64(browser->Romaneio()));
  } else if (Campo == DBEdit_Cliente) {
    // Leaves out clients that DBEdit_ClienteExit would refuse. KEEP with DENSE_RANK LAST takes the
    // type from the newest history row, by date and then id, and a client with no history counts
    // as 'D' and stays in the list.
    sql = "SELECT E.FANTASIA \"Fantasia\", C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\"\n"
          "FROM KOVRA_FIN.CLIENTE C, KOVRA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE(+) = C.ID_ENTIDADE\n"
          "  AND NVL((SELECT MAX(H.TIPO) KEEP (DENSE_RANK LAST ORDER BY H.DATA, H.ID_HISTORICO_BLOQUEIO)\n"
          "    FROM KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE),'D') <> 'B'";
    const double pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    // When the note has an order, and the configured method is not METODO_C, the list narrows to
    // the clients served by that order's representative. A note without an order has key 0 and
    // gets the full list.
    if (RetornaConfiguracao("calculo_faturamento").toString() != "METODO_C" && pedido > 0)
      sql += "\n  AND C.CODIGO_CLIENTE IN (SELECT CR.CODIGO_CLIENTE FROM KOVRA_FIN.CLIENTE_REPRESENTANTE CR,\n"
             "    KOVRA_VEN.PEDIDO P WHERE CR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND P.SEQUENCIAL_PEDIDO = " +
             QString::number(qint64(pedido)) + ")";
    resultado = 3;
  } else if (Campo == DBEdit_Categoria) {
    sql = "SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO \"Código\" FROM KOVRA_VEN.CATEGORIA_PEDIDO";
    resultado = 2;
  } else if (Campo == DBEdit_Transportadora) {
    sql = "SELECT RAZAO_SOCIAL \"Nome\", SEQUENCIAL_TRANSPORTADORA \"Código\" FROM KOVRA_VEN.TRANSPORTADORA";
    resultado = 2;
  } else if (Campo == Edit1) {
    sql = "SELECT DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Código\" FROM KOVRA_FIN.ESPECIE_COBRANCA";
    resultado = 2;
  } else if (Campo == Edit2) {
    sql = "SELECT RAZAO_SOCIAL \"Nome\", CODIGO_REPRESENTANTE \"Código\" FROM KOVRA_FIN.REPRESENTANTE";
    resultado = 2;
  } else {
    // Reached for Edit3. The payment conditions offered are those linked to the situation of the
    // note's client, so the client has to be filled in first; with code 0 the list matches no
    // registered client unless one has that code.
    sql = "SELECT CP.DESCRICAO \"Descrição\", CP.CODIGO_CONDICAO_PAGAMENTO \"Código\"\n"
          "FROM KOVRA_VEN.CONDICAO_PAGAMENTO CP, KOVRA_FIN.CONDICAO_SITUACAO CS, KOVRA_FIN.CLIENTE C\n"
          "WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
          "  AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE AND C.CODIGO_CLIENTE = " +
          QString::number(qint64(MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat()));
    resultado = 2;
  }
  QVariant codigo;
  F_PesquisaGlobal2->Open(sql, resultado, codigo, pgWordSearch, 1, 1);
  if (codigo.isNull()) return;
  // Edit1 to Edit3 are plain edits that just take the text. The other four are bound to the note,
  // so the code goes to their field, and the note must be in edit before it is assigned. The
  // static_cast rests on the fields passed in being of one of these two kinds.
  if (auto *e = dynamic_cast<TEdit *>(Campo)) {
    e->SetText(codigo.toString());
  } else {
    auto *d = static_cast<TDBEdit *>(Campo);
    MainTable->Edit();
    d->Field()->SetAsString(codigo.toString());
  }
  // Assigning a value in code does not fire the exit event, so it is run by hand to fetch the
  // description and apply the checks. A refused order or client aborts here, and the line below is
  // not reached.
  if (Campo->OnExit) Campo->OnExit(Campo);
  // Once the category is chosen, the user is taken straight to adding an item, provided the button
  // is enabled.
  if (Campo == DBEdit_Categoria && b_AdicionaItem->Enabled()) b_AdicionaItem->Click();
}

// ---- discounts and taxes -----------------------------------------------------------

void TF_Faturamento_Nota_Saida::b_AdicionaDescontoClick(TComponent *) {
  // The discount is written as soon as its row is posted and carries the note's key, so a note
  // still being inserted is saved first. Append then fires OnNewRecord, which fills in the key and
  // the default type.
  GravaNota();
  Q_Desconto_Nota->Append();
  DBGrid_Descontos->SetFocus();
}

void TF_Faturamento_Nota_Saida::b_ModificaDescontoClick(TComponent *) {
  if (Q_Desconto_Nota->IsEmpty()) return;
  // The row is edited in the grid itself. Storing it and refreshing the totals happen when it is
  // posted, in AfterPost.
  Q_Desconto_Nota->Edit();
  DBGrid_Descontos->SetFocus();
}

void TF_Faturamento_Nota_Saida::b_ExcluiDescontoClick(TComponent *) {
  if (Q_Desconto_Nota->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  TDatabase *db = Q_Desconto_Nota->Database();
  db->StartTransaction();
  // The row leaves the cached dataset first, ApplyUpdates sends the deletion, and the cache is
  // cleared only after the commit. On an exception CancelUpdates brings the row back to the grid,
  // and no message is shown. InTransaction is tested because a rollback with no open transaction
  // would itself raise an error. The totals are refreshed in both cases.
  try {
    Q_Desconto_Nota->Delete();
    Q_Desconto_Nota->ApplyUpdates();
    db->Commit();
    Q_Desconto_Nota->CommitUpdates();
  } catch (const Exception &) {
    // a discount that could not go stays as it was
    if (db->InTransaction()) db->Rollback();
    Q_Desconto_Nota->CancelUpdates();
  }
  Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::b_GerarClick(TComponent *) {
  // The package gets nothing but the note's key and so works from the database, which makes saving
  // the pending note a condition for taxes based on what is on screen.
  GravaNota();
  auto q = ConsultaFaturamento("BEGIN KOVRA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(:sequencial_nota_saida); END;");
  q->ParamByName("sequencial_nota_saida")->SetAsFloat(Nota());
  q->ExecSQL();
  AbreTributacao();
  MainTable->Edit();
  // The operation code and description are asked for after the taxes were generated, and stay
  // pending on the note until it is saved. SUBSTR fixes the width at 20 characters, since Oracle
  // otherwise describes a function's text at its maximum length. A longer description is cut.
  MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")
      ->SetAsString(Valor("SELECT SUBSTR(KOVRA_VEN.CODIGO_NATUREZA(:p),1,20) FROM DUAL", Nota()).toString());
  MainTable->FieldByName("DESCRICAO_NATUREZA_OPERACAO")
      ->SetAsString(Valor("SELECT SUBSTR(KOVRA_VEN.DESCRICAO_NATUREZA(:p),1,20) FROM DUAL", Nota()).toString());
}

// ---- titles ------------------------------------------------------------------------

bool TF_Faturamento_Nota_Saida::CampoObrigatorio(TEdit *Campo, const QString &Mensagem) {
  if (Campo->Text().trimmed().toDouble() != 0) return true;
  MessageDlg(Mensagem, mtWarning, {mbOK});
  Campo->SetFocus();
  return false;
}

void TF_Faturamento_Nota_Saida::b_GerarTitulosClick(TComponent *) {
  // The || chain stops at the first field that fails, so the user gets one message at a time:
  // agent, then collection kind, then payment condition.
  if (!CampoObrigatorio(Edit2, "Agente de Vendas deve ser informado!") ||
      !CampoObrigatorio(Edit1, "Espécie de cobrança deve ser informada!") ||
      !CampoObrigatorio(Edit3, "Condição de Pagamento deve ser informada!"))
    return;
  bool numero = false;
  const double condicao = Edit3->Text().trimmed().toDouble(&numero);
  // CampoObrigatorio only proves the text is a number other than zero. This confirms the condition
  // exists, so a mistyped code is caught before the note is saved and the package called.
  if (!numero || Valor("SELECT COUNT(*) FROM KOVRA_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = :p", condicao)
                         .toInt() == 0) {
    MessageDlg("Condição de Pagamento não cadastrada!", mtWarning, {mbOK});
    Edit3->SetFocus();
    return;
  }
  // The titles are valued on the note as stored.
  GravaNota();
  TDatabase *db = DataModule_Library->Database1;
  {
    TOwnTransaction transacao(db);
    auto q = ConsultaFaturamento(
        "BEGIN KOVRA_VEN.PKG_NOTA_SAIDA.GERA_TITULO(:nota, :agente, :especie, :condicao); COMMIT; END;");
    q->ParamByName("nota")->SetAsFloat(Nota());
    q->ParamByName("agente")->SetAsFloat(Edit2->Text().toDouble());
    q->ParamByName("especie")->SetAsFloat(Edit1->Text().toDouble());
    q->ParamByName("condicao")->SetAsFloat(condicao);
    q->ExecSQL();
    transacao.Commit();
  }
  // Reopening also runs MostraTitulos: if titles were created, the fields and the generate button
  // are locked and a second generation is blocked.
  AbreTitulos();
}

void TF_Faturamento_Nota_Saida::b_AdicionarTitulosClick(TComponent *) {
  // A note being inserted has to exist before titles can be linked to its key. One already stored
  // and merely in edit is not saved here.
  if (MainTable->State() == dsInsert) GravaNota();
  if (!CampoObrigatorio(Edit2, "Agente de Vendas deve ser informado!") ||
      !CampoObrigatorio(Edit1, "Espécie de cobrança deve ser informada!"))
    return;
  const bool frigorifico = browser->RamoFrigorifico();
  const double especie = Edit1->Text().toDouble(), agente = Edit2->Text().toDouble();
  const QVariant sequencialEspecie =
      RetornaCampo("KOVRA_FIN.ESPECIE_COBRANCA", "SEQUENCIAL_ESPECIE_TITULO", "ID_ESPECIE_COBRANCA", {}, Edit1->Text());
  const QVariant empenho = RetornaCampo("KOVRA_FIN.ESPECIE_COBRANCA", "CODIGO_EMPENHO", "ID_ESPECIE_COBRANCA", {}, Edit1->Text());
  // CONTADOR is already one past the number of titles, so it is used as it stands: two titles give
  // 3.
  const QString contador = DS_Titulos->DataSet()->IsEmpty()
                               ? QStringLiteral("1")
                               : DS_Titulos->DataSet()->FieldByName("CONTADOR")->AsString();
  EditaTitulos([&](TF_Titulo_Receber_Novo *lista) {
    TQuery *t = lista->Q_Titulo_Receber;
    // A copy of the handler is kept because the assignment below replaces it. Calling
    // t->AfterInsert from inside the new handler would make it call itself without end.
    const TDataSetNotifyEvent padrao = t->AfterInsert;
    // The list's defaults first, then the note's.
    t->AfterInsert = [&, padrao](TDataSet *d) {
      padrao(d);
      t->FieldByName("ORIGEM")->SetAsString("F");
      t->FieldByName("MANUAL")->SetAsInteger(0);
      t->FieldByName("CODIGO_CLIENTE")->SetValue(MainTable->FieldByName("CODIGO_CLIENTE")->Value());
      t->FieldByName("CODIGO_EMPRESA")->SetValue(MainTable->FieldByName("CODIGO_EMPRESA")->Value());
      t->FieldByName("CODIGO_EMPRESA_LOCAL")->SetValue(MainTable->FieldByName("CODIGO_EMPRESA")->Value());
      t->FieldByName("DATA_EMISSAO")->SetValue(MainTable->FieldByName("DATA_EMISSAO")->Value());
      t->FieldByName("CODIGO_REPRESENTANTE")->SetAsFloat(agente);
      t->FieldByName("ID_ESPECIE_COBRANCA")->SetAsFloat(especie);
      t->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->SetValue(sequencialEspecie);
      // The title's kind code is reached in two steps: the collection kind gives the sequential
      // fetched above, and that sequential gives the code here.
      t->FieldByName("CODIGO_ESPECIE")->SetValue(RetornaCampo("KOVRA_FIN.ESPECIE_TITULO", "CODIGO_ESPECIE",
                                                              "SEQUENCIAL_ESPECIE_TITULO", {}, sequencialEspecie.toString()));
      t->FieldByName("CODIGO_EMPENHO")->SetValue(empenho);
      // Packing companies get the note's whole total and a number proposed: note 1234 with two
      // titles already present suggests 1234-3.
      if (frigorifico) {
        t->FieldByName("VALOR")->SetValue(MainTable->FieldByName("VALOR_TOTAL")->Value());
        t->FieldByName("NUMERO_TITULO")->SetAsString(MainTable->FieldByName("NOTA_SAIDA")->AsString() + "-" + contador);
      }
    };
    // Comes after the handler is in place, so that the insert it starts picks up the defaults
    // above.
    lista->Detalhe()->NovoRegistro(t);
  });
}

void TF_Faturamento_Nota_Saida::b_ModificarTitulosClick(TComponent *) {
  TDataSet *titulos = DS_Titulos->DataSet();
  if (titulos->IsEmpty()) return;
  const double chave = titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
  const double empresa = titulos->FieldByName("CODIGO_EMPRESA")->AsFloat();
  EditaTitulos([&](TF_Titulo_Receber_Novo *lista) {
    // A title is opened by company and key together, both read from the grid's current row
    // beforehand. If nothing comes back, the detail form is not opened for editing.
    lista->AbreTitulo(empresa, chave, true);
    if (!lista->Q_Titulo_Receber->IsEmpty()) lista->Detalhe()->AlteraRegistro(lista->Q_Titulo_Receber);
  });
}

// The title list serves this note: it may hold invoiced titles, keeps the value open and
// links what it saves to the note and its order; it is freed afterwards.
void TF_Faturamento_Nota_Saida::EditaTitulos(const std::function<void(TF_Titulo_Receber_Novo *)> &Edita) {
  // The context and the detail form are prepared before Edita runs, so whatever it inserts or
  // opens already finds the note and order keys set. The new-title button is hidden and disabled,
  // which keeps the visit to the one title the caller asked for.
  EditaTitulosReceber(this, [&](TF_Titulo_Receber_Novo &lista) {
    lista.avulsa = false;
    lista.Contexto.NotaSaidaAberta = true;
    lista.Contexto.NotaFaturadaAberta = true;
    lista.Contexto.SequencialNotaFaturada = Nota();
    lista.Contexto.SequencialPedidoFaturado = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    lista.AbreTitulo(0, -1, true);
    TF_Titulo_Receber_Novo_Detalhe *detalhe = lista.Detalhe();
    detalhe->ZoruzoDBRadioGroup1->SetEnabled(false);
    detalhe->B_Novo->SetVisible(false);
    detalhe->B_Novo->SetEnabled(false);
    Edita(&lista);
  });
  // The titles are read again whether or not something was saved, and this updates the generation
  // fields too.
  AbreTitulos();
}

void TF_Faturamento_Nota_Saida::FormClose(TComponent *Sender, TCloseAction &Action) {
  // A discount still being typed is posted before the inherited close. Post runs AfterPost, which
  // stores the row and puts new totals on the note, so the inherited code must see the note after
  // that and not before.
  if (Q_Desconto_Nota->State() == dsEdit || Q_Desconto_Nota->State() == dsInsert) {
    Q_Desconto_Nota->Post();
    MainTable->Edit();
  }
  TF_DetailGrid2::FormClose(Sender, Action);
  // caNone means the close was refused and the form stays open, so the browser is left as it was.
  // Otherwise its shipment total is queried again, to take in what this note changed.
  if (Action == caNone) return;
  browser->novo_registro = 0;
  browser->Q_Total->Close();
  browser->Q_Total->ParamByName("romaneio")->SetValue(browser->Romaneio());
  browser->Q_Total->Open();
  browser->L_Valor_Total->SetCaption("Valor Total: " +
                                     FormatFloat("###,###,##0.00", browser->Q_Total->FieldByName("TOTAL")->AsFloat()));
}
