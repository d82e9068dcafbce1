// The order's items: the dataset the item screen edits, the rules its posts and deletes
// run (price, limits, credit, shipping marks, billing unit, client references), the item
// buttons, and the price row of a product under the order's terms.
#include "U_DigitacaoPedidoDetalhe.h"

#include "Biblioteca.h"
#include "U_DigitacaoPedido.h"
#include "U_DigitacaoPedidoDetalheProduto.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// The items with their product, billing product and unit, campaign, destination, sales
// order and working price table; value, weight and piece figures as the grid and the
// item screen show them; the order's sums on every row.
const char *const SQLItemPedido =
    "SELECT /*PRG# 0264*/ X.*, SUM(CASE WHEN NVL(X.ROTULO, ' ') = 'CANCELADO' THEN 0 ELSE X.VALOR_TOTAL END) OVER ()"
    " VALOR_TOTAL_GERAL_PEDIDO,\n"
    " SUM(CASE WHEN NVL(X.ROTULO, ' ') = 'CANCELADO' THEN 0 ELSE X.QUANTIDADE_ITEM_FATOR END) OVER ()"
    " TOTAL_QUANTIDADE_ITEM,\n"
    " SUM(CASE WHEN NVL(X.ROTULO, ' ') = 'CANCELADO' THEN 0 ELSE X.PRODUTO_ENCOMENDA END) OVER ()"
    " TOTAL_PRODUTO_ENCOMENDA,\n"
    " ROW_NUMBER() OVER (ORDER BY X.SEQUENCIAL_ITEM_PEDIDO) - 1 NUM_LINHA\n"
    " FROM (SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PEDIDO, ROUND(I.QUANTIDADE, 3)"
    " QUANTIDADE,\n"
    "  ROUND(I.QUANTIDADE_ORIGINAL, 3) QUANTIDADE_ORIGINAL, I.VALOR_UNITARIO, I.VALOR_UNITARIO_TABELA,"
    " I.ACRESCIMO_FINANCEIRO, I.DESCONTO, I.DATA_VALIDADE, I.MODO_EMBARQUE, I.PRECO_CUSTO, I.ROTULO,"
    " I.PESO_MINIMO_EXPEDICAO, I.ID_CONTRATO, I.ID_TABELA_PCP, I.COMISSAO, I.SEQUENCIAL_PRODUTO_FATURAMENTO,"
    " I.UNIDADE_MEDIDA_FATURAMENTO, I.PERMITE_CARREGAR_PRODUCAO_DIA, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO,"
    " I.QUANTIDADE_PESO_BRUTO, I.QUANTIDADE_FATURAMENTO, I.VALOR_UNITARIO_FATURAMENTO, I.ID_ORDEM_VENDA,"
    " I.ID_DESTINO_ABATE, I.LIMITE_CREDITO_CLIENTE, I.PESO_MINIMO_NEGOCIADO, I.VALOR_UNITARIO_MINIMO,"
    " I.CODIGO_ITEM_PEDIDO_CLIENTE, I.CODIGO_PRODUTO_CLIENTE, I.QUANTIDADE_AUXILIAR, I.OBSERVACAO,"
    " I.PESO_MEDIO_ESTOQUE, I.NUMERO_DRAWNBACK, I.EXPEDIDO EXPEDIDO_ITEM,\n"
    "  NVL(I.QUANTIDADE_CORTE, 0) QUANTIDADE_CORTE, NVL(I.DESATIVAR_CONTRATO, 0) DESATIVAR_CONTRATO,"
    " NVL(I.TRAVA_QTDE_ITEM_REFATURADO, 0) TRAVA_QTDE_ITEM_REFATURADO, NVL(I.ID_CAMPANHA_FIFO, 0) ID_CAMPANHA_FIFO,"
    " NVL(I.PRODUTO_ENCOMENDA, 0) PRODUTO_ENCOMENDA,\n"
    "  DECODE(I.PERMITE_CARREGAR_PRODUCAO_DIA, 1, 'Sim', 'Não') SITUACAO_PERMITE_CARREGAR,\n"
    "  I.QUANTIDADE_FATURAMENTO * I.VALOR_UNITARIO_FATURAMENTO VALOR_TOTAL_FATURAMENTO,\n"
    "  DA.DESCRICAO DESCRICAO_DESTINO_ABATE, OV.DESCRICAO DESC_ORDEM_VENDA, UF.DESCRICAO DESC_UNIDADE_MEDIDA_FAT,"
    " UP.DESCRICAO DESC_UNIDADE_PRODUTO, PF.CODIGO_PRODUTO CODIGO_PRODUTO_FATURAMENTO,"
    " PF.DESCRICAO NOME_PRODUTO_FATURAMENTO,\n"
    "  DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'KG') TIPO_UNIDADE_MEDIDA,"
    " DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UNIDADE', 'QUILOS') DESC_UNIDADE,\n"
    "  P.CODIGO_PRODUTO, P.DESCRICAO NOME, P.SEQUENCIAL_LINHA, P.TIPO_CLASSIFICACAO, P.QUANTIDADE_EMBALAGEM,\n"
    "  CASE WHEN NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN P.PESO_LIQUIDO"
    " ELSE P.PESO_LIQUIDO / NULLIF(P.QUANTIDADE_EMBALAGEM, 0) END PESO_BRUTO,\n"
    "  NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n"
    "  KOVRA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(I.EXPEDIDO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE_PESO,"
    " I.VALOR_UNITARIO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE, I.PESO_MEDIO_ESTOQUE, P.CODIGO_UNIDADE_PESO,"
    " P.CODIGO_UNIDADE_MEDIDA, P.PESO_LIQUIDO, CFG.CODIGO_PAIS_EMPRESA, :V_INDICE_DOLAR, CFG.MOEDA_ESTRANGEIRA1, 2)"
    " VALOR_TOTAL,\n"
    "  (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)"
    " EXPEDIDO,\n"
    "  CASE WHEN I.EXPEDIDO = 1 AND NVL(I.QUANTIDADE_PESO, 0) > 0 THEN I.QUANTIDADE_PESO\n"
    "       WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(NULLIF(I.PESO_MEDIO_ESTOQUE, 0),"
    " NVL(P.PESO_LIQUIDO, 0))\n"
    "       ELSE NVL(I.QUANTIDADE, 0) END PESO_ITEM,\n"
    "  CASE WHEN I.EXPEDIDO = 1 THEN NVL(NULLIF(I.QUANTIDADE_EXPEDIDO, 0), I.QUANTIDADE)\n"
    "       WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 1)\n"
    "       WHEN I.QUANTIDADE / NULLIF(NVL(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), P.PESO_LIQUIDO), 0) >= 1\n"
    "         THEN ROUND(I.QUANTIDADE / NVL(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), P.PESO_LIQUIDO))\n"
    "       ELSE 1 END QUANTIDADE_ITEM,\n"
    "  KOVRA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(TP.SEQUENCIAL_TABELA_PRECO, I.SEQUENCIAL_PRODUTO,"
    " CASE WHEN I.EXPEDIDO = 1 THEN NVL(NULLIF(I.QUANTIDADE_EXPEDIDO, 0), I.QUANTIDADE)\n"
    "       WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE\n"
    "       ELSE I.QUANTIDADE / NULLIF(NVL(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), P.PESO_LIQUIDO), 0) END)"
    " QUANTIDADE_ITEM_FATOR,\n"
    "  '0,0000' PRECO_MINIMO, NVL(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), P.PESO_LIQUIDO) PESO_MEDIO,"
    " CF.DESCRICAO DESCRICAO_CAMPANHA,\n"
    "  I.SEQUENCIAL_TABELA_PRECO, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA\n"
    "  FROM KOVRA_VEN.ITEM_PEDIDO I\n"
    "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  JOIN KOVRA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    "  JOIN KOVRA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = NVL(I.SEQUENCIAL_TABELA_PRECO,"
    " PE.SEQUENCIAL_TABELA_PRECO)\n"
    "  CROSS JOIN KOVRA.CONFIG_KOVRA CFG\n"
    "  LEFT JOIN KOVRA_VEN.PRODUTO PF ON PF.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO_FATURAMENTO\n"
    "  LEFT JOIN KOVRA_VEN.CAMPANHA_FIFO CF ON CF.ID_CAMPANHA_FIFO = I.ID_CAMPANHA_FIFO\n"
    "  LEFT JOIN KOVRA_MAT.UNIDADE_MEDIDA UF ON UF.CODIGO_UNIDADE_MEDIDA = I.UNIDADE_MEDIDA_FATURAMENTO\n"
    "  LEFT JOIN KOVRA_MAT.UNIDADE_MEDIDA UP ON UP.CODIGO_UNIDADE_MEDIDA = NVL(P.CODIGO_UNIDADE_PESO,"
    " P.CODIGO_UNIDADE_MEDIDA)\n"
    "  LEFT JOIN KOVRA_PEC.DESTINO_ABATE DA ON DA.ID_DESTINO_ABATE = I.ID_DESTINO_ABATE\n"
    "  LEFT JOIN KOVRA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND I.SEQUENCIAL_ITEM_PEDIDO > 0) X\n"
    " ORDER BY X.SEQUENCIAL_ITEM_PEDIDO";

// The order's weight and value, cancelled items left out.
const char *const SQLPeso =
    "SELECT /*PRG# 0264*/ NVL(SUM(CASE WHEN NVL(I.EXPEDIDO, 0) = 1 AND NVL(I.QUANTIDADE_PESO, 0) > 0 THEN"
    " I.QUANTIDADE_PESO ELSE NVL(I.PESO, 0) END), 0) PESO_TOTAL, COUNT(*) QUANTIDADE_ITENS,\n"
    " NVL(SUM(KOVRA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(I.EXPEDIDO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE_PESO,"
    " I.VALOR_UNITARIO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE, I.PESO_MEDIO_ESTOQUE, P.CODIGO_UNIDADE_PESO,"
    " P.CODIGO_UNIDADE_MEDIDA, P.PESO_LIQUIDO, CFG.CODIGO_PAIS_EMPRESA, NULL, CFG.MOEDA_ESTRANGEIRA1, 2)), 0)"
    " VALOR_TOTAL\n"
    "  FROM KOVRA_VEN.ITEM_PEDIDO I JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  CROSS JOIN KOVRA.CONFIG_KOVRA CFG\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NVL(I.ROTULO, ' ') <> 'CANCELADO'";

// A column an item's write carries and the value it takes: the field of the same name
// unless another is given.
struct TColunaItem {
  // A one-name entry such as {"DESCONTO"} leaves valor null, and Valor then builds ":DESCONTO". An
  // entry such as {"PESO", ":PESO_ITEM"} stores a differently named field of the dataset. Both
  // texts are pasted into the SQL as they stand, so they must be fixed literals and not input.
  const char *coluna, *valor = nullptr;
};
// Every write carries these; the standard change adds the references and the shipped
// figures, the insert its keys and the columns kept from the first save.
const TColunaItem ColunasItem[] = {
    {"SEQUENCIAL_PRODUTO"}, {"QUANTIDADE"}, {"VALOR_UNITARIO"}, {"VALOR_UNITARIO_TABELA"},
    {"ACRESCIMO_FINANCEIRO", "NVL(:ACRESCIMO_FINANCEIRO, 0)"}, {"DESCONTO"}, {"TIPO_UNIDADE_MEDIDA"}, {"MODO_EMBARQUE"},
    {"PRECO_CUSTO"}, {"EXPEDIDO", ":EXPEDIDO_ITEM"}, {"PESO_MINIMO_EXPEDICAO"}, {"PERMITE_CARREGAR_PRODUCAO_DIA"},
    {"PESO_BRUTO"}, {"SEQUENCIAL_PRODUTO_FATURAMENTO"}, {"UNIDADE_MEDIDA_FATURAMENTO"}, {"QUANTIDADE_FATURAMENTO"},
    {"VALOR_UNITARIO_FATURAMENTO"}, {"DESATIVAR_CONTRATO", "NVL(:DESATIVAR_CONTRATO, 0)"}, {"ID_ORDEM_VENDA"},
    {"LIMITE_CREDITO_CLIENTE"}, {"ID_DESTINO_ABATE"}, {"PESO_MINIMO_NEGOCIADO"}, {"VALOR_UNITARIO_MINIMO"},
    // the item's weight, which the browser and the load lists sum
    {"PESO", ":PESO_ITEM"}};
// The insert and the standard change carry these columns; the commission change that AbreItens may
// choose does not. A column added here is therefore not written by every form of the update.
const TColunaItem ReferenciasItem[] = {
    {"CODIGO_ITEM_PEDIDO_CLIENTE"}, {"CODIGO_PRODUTO_CLIENTE"}, {"QUANTIDADE_AUXILIAR"}, {"OBSERVACAO"},
    {"PESO_MEDIO_ESTOQUE"}, {"NUMERO_DRAWNBACK"}, {"SEQUENCIAL_TABELA_PRECO"}, {"PRODUTO_ENCOMENDA"}};
// QUANTIDADE_ORIGINAL takes the quantity of the first save. An item entered with 10 and later
// changed to 8 by the standard change still has 10 there, because that update does not name the
// column.
const TColunaItem ChavesItem[] = {{"SEQUENCIAL_ITEM_PEDIDO"}, {"SEQUENCIAL_PEDIDO"}, {"COMISSAO"},
                                  {"QUANTIDADE_ORIGINAL", ":QUANTIDADE"}, {"ID_CAMPANHA_FIFO"}};
// Q_Item_PedidoBeforePost works out the shipped figures in this list. The insert leaves these
// columns out, so a new row gets the table's own defaults for them.
const TColunaItem ExpedicaoItem[] = {{"DATA_VALIDADE"}, {"QUANTIDADE_PESO_BRUTO"}, {"QUANTIDADE_EXPEDIDO"},
                                     {"QUANTIDADE_PESO"}};
// DATA_VALIDADE is also in ExpedicaoItem, and COMISSAO and QUANTIDADE_ORIGINAL are also in
// ChavesItem. Lists that share a column can't go into one statement, since Oracle refuses a column
// named twice. Unlike the standard change, this one sets QUANTIDADE_ORIGINAL to the current
// quantity on each write.
const TColunaItem ComissaoItem[] = {{"DATA_VALIDADE"}, {"COMISSAO"}, {"QUANTIDADE_ORIGINAL", ":QUANTIDADE"}};

// Gives the right-hand side of one column: {"DESCONTO"} becomes ":DESCONTO", while {"EXPEDIDO",
// ":EXPEDIDO_ITEM"} is returned as ":EXPEDIDO_ITEM". TUpdateSQL fills each parameter from the
// dataset field of that name, so every name here must exist in SQLItemPedido.
QString Valor(const TColunaItem &c) { return c.valor ? QString(c.valor) : QString(":") + c.coluna; }

// The fold over the comma operator runs the lambda once per list, from left to right. The lists
// may have different lengths because each is taken by reference as an array of its own size.
template <class... Listas> QString InsereItem(const Listas &...listas) {
  QStringList colunas, valores;
  (([&] {
     for (const TColunaItem &c : listas) {
       // Column and value are added in the same pass, which keeps the two lists in step. INSERT
       // pairs them by position alone, so filling them in separate orders would put values into
       // the wrong columns.
       colunas << c.coluna;
       valores << Valor(c);
     }
   }()),
   ...);
  return "INSERT INTO KOVRA_VEN.ITEM_PEDIDO (" + colunas.join(", ") + ")\nVALUES (" + valores.join(", ") + ")";
}

// Builds the SET part from the lists in the order given: ColunasItem starts it with
// "SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE". At least one list with an
// entry is needed, or the statement would have an empty SET.
template <class... Listas> QString AlteraItem(const Listas &...listas) {
  QStringList atribuicoes;
  (([&] {
     for (const TColunaItem &c : listas) atribuicoes << QString(c.coluna) + " = " + Valor(c);
   }()),
   ...);
  // The OLD_ prefix makes TUpdateSQL bind the value the row had when it was read. The row is found
  // by its stored key even if the field was touched in the edit buffer.
  return "UPDATE KOVRA_VEN.ITEM_PEDIDO SET " + atribuicoes.join(", ") +
         "\n WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO";
}

const char *const SQLExcluiItem =
    "DELETE FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO";

// The row of a product under an order's terms.
const char *const SQLPrecoTabela =
    "SELECT /*PRG# 0264*/ * FROM TABLE(KOVRA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO, :SEQ_PRODUTO,"
    " :CODIGO_EMPRESA, :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, :DATA, :SEQUENCIAL_LINHA, :SEQUENCIAL_REGIAO_VENDA,"
    " :CODIGO_REPRESENTANTE, :SEQ_ESPECIE_COBRANCA, :ID_SECAO_COMERCIAL, :PESO, :QUANTIDADE_PREVISTA,"
    " :SEQUENCIAL_ITEM_PEDIDO, :ID_CAMPANHA_FIFO))";

// Tells whether fields of the dataset can be written now. Writing a field in browse state raises
// an exception, so the handlers test this before they touch the order.
bool EmEdicao(TDataSet *d) { return d->State() == dsEdit || d->State() == dsInsert; }

}  // namespace

// Builds the queries, the update object, the data sources and the event links once. AbreItens,
// RegrasPreco and the handlers use these objects without a null test, so this must run before any
// of them.
void TF_DigitacaoPedidoDetalhe::CriaItens() {
  Q_Item_Pedido = ConsultaNomeada(this, "Q_Item_Pedido", SQLItemPedido);
  Q_Peso = ConsultaNomeada(this, "Q_Peso", SQLPeso);
  Q_PPL_TABELA_PRECO = ConsultaNomeada(this, "Q_PPL_TABELA_PRECO", SQLPrecoTabela);
  Q_CALCULA_FATOR = ConsultaNomeada(
      this, "Q_CALCULA_FATOR",
      "SELECT KOVRA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(:SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_PRODUTO, :QUANTIDADE)"
      " QUANTIDADE_FATOR FROM DUAL");
  Q_TipoComissao = ConsultaNomeada(
      this, "Q_TipoComissao",
      "SELECT T.COMPOSICAO FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_FIN.TIPO_COMISSAO T"
      " ON T.TIPO_COMISSAO = R.TIPO_COMISSAO WHERE R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE");
  // The select gives the description and number twice, under quoted headings and under plain
  // names, so one text serves both kinds of caller of alimentaSqlTabelaPreco. That method also
  // reuses this SQL text, which is why the parameter must keep the name CODIGO_CLIENTE.
  Q_VerificaTabelaPrecoCliente = ConsultaNomeada(
      this, "Q_VerificaTabelaPrecoCliente",
      "SELECT T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\", T.DESCRICAO, T.SEQUENCIAL_TABELA_PRECO,"
      " T.NUMERO_TABELA, NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA, T.TIPO_QTDE_NEGOCIADA\n"
      "  FROM KOVRA_VEN.TABELA_PRECO T JOIN KOVRA_FIN.CLIENTE_TABELA_PRECO C"
      " ON C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
      " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY T.NUMERO_TABELA");
  UpdQ_Item_Pedido = new TUpdateSQL(this);
  UpdQ_Item_Pedido->SetName("UpdQ_Item_Pedido");
  UpdQ_Item_Pedido->InsertSQL()->SetText(InsereItem(ChavesItem, ColunasItem, ReferenciasItem));
  // This is only the starting text. AbreItens sets it again for each order, because the choice of
  // columns depends on the order's company.
  UpdQ_Item_Pedido->ModifySQL()->SetText(AlteraItem(ColunasItem, ReferenciasItem, ExpedicaoItem));
  UpdQ_Item_Pedido->DeleteSQL()->SetText(SQLExcluiItem);
  // With cached updates a Post or Delete changes only the memory of the dataset. The database is
  // written when AplicaItens runs from the AfterPost and AfterDelete handlers, using the three
  // statements set above.
  Q_Item_Pedido->SetCachedUpdates(true);
  Q_Item_Pedido->SetUpdateObject(UpdQ_Item_Pedido);
  for (auto [fonte, dados, nome] : {std::tuple{&DS_Item_Pedido, static_cast<TDataSet *>(Q_Item_Pedido), "DS_Item_Pedido"},
                                    std::tuple{&DS_Peso, static_cast<TDataSet *>(Q_Peso), "DS_Peso"}}) {
    *fonte = new TDataSource(this);
    (*fonte)->SetName(nome);
    (*fonte)->SetDataSet(dados);
  }
  // Binding the dollar index in the BeforeOpen event means that every opening of the items gets
  // it, whoever calls Open. AbreItens sets just the order's key.
  Q_Item_Pedido->BeforeOpen = [this](TDataSet *) { Q_Item_PedidoBeforeOpen(); };
  Q_Item_Pedido->AfterOpen = [this](TDataSet *) { Q_Item_PedidoAfterOpen(); };
  Q_Item_Pedido->BeforeInsert = [this](TDataSet *) { Q_Item_PedidoBeforeInsert(); };
  Q_Item_Pedido->AfterInsert = [this](TDataSet *) { Q_Item_PedidoAfterInsert(); };
  Q_Item_Pedido->BeforePost = [this](TDataSet *) { Q_Item_PedidoBeforePost(); };
  Q_Item_Pedido->AfterPost = [this](TDataSet *) { Q_Item_PedidoAfterPost(); };
  Q_Item_Pedido->BeforeDelete = [this](TDataSet *) { Q_Item_PedidoBeforeDelete(); };
  Q_Item_Pedido->AfterDelete = [this](TDataSet *) { Q_Item_PedidoAfterDelete(); };
  // Each move to another row refreshes the item buttons. AbreItens also calls the same method
  // after it has placed the cursor.
  Q_Item_Pedido->AfterScroll = [this](TDataSet *) { AtualizaBotoesItens(); };
}

// Reads one setting of the order's company as a whole number, with a null column counted as 0.
// Campo becomes part of an SQL expression, so callers must pass a fixed column name. The order
// must be loaded, because its CODIGO_EMPRESA picks the row.
int TF_DigitacaoPedidoDetalhe::ParametroItem(const QString &Campo) {
  return RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(" + Campo + ", 0)", "CODIGO_EMPRESA", {},
                      MainTable->FieldByName("CODIGO_EMPRESA")->AsString())
      .toInt();
}

// Loads the limits, chooses the update statement and reads the items and the weight sums again for
// the current order. TTelaItem calls it after each item operation, so the grid shows what the
// database holds and not what the screen left behind.
void TF_DigitacaoPedidoDetalhe::AbreItens() {
  // A limit of zero switches the check off: the post tests limite_itens_pedido and
  // v_total_itens_nota for being above 0 before it counts items. An unset value converts to 0 and
  // has the same effect.
  limite_itens_pedido = RetornaConfiguracao("LIMITE_ITENS_PEDIDO").toInt();
  v_codigo_pais_empresa = RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toDouble();
  v_total_itens_nota = RetornaConfiguracao("TOTAL_ITENS_NOTA").toDouble();
  // the company that lets the clerk change an item's commission writes it on every change
  UpdQ_Item_Pedido->ModifySQL()->SetText(ParametroItem("ALTERA_COMISSAO_ITEM_PEDIDO") != 0
                                             ? AlteraItem(ColunasItem, ComissaoItem)
                                             : AlteraItem(ColunasItem, ReferenciasItem, ExpedicaoItem));
  const QVariant pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  // Both queries take the same order key and are closed before the parameter changes. The item
  // sums on the rows and the totals in Q_Peso then belong to the same order.
  for (TQuery *q : {Q_Item_Pedido, Q_Peso}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(pedido);
    q->Open();
  }
  // The grid prices are refreshed last, when the rows are open and the cursor is on the first
  // item.
  Q_Item_Pedido->First();
  AtualizaBotoesItens();
  AtualizaPrecoMinimoGrade();
}

// ---- the dataset's events ------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeOpen() {
  // Outside country 5860 the index is set to 0 in the member itself, not just in the parameter, so
  // later readers of vIndiceDolar see the same value that the total was calculated with.
  if (v_codigo_pais_empresa != 5860) vIndiceDolar = 0;
  Q_Item_Pedido->ParamByName("V_INDICE_DOLAR")->SetAsFloat(vIndiceDolar);
}

// Sets how the fields are shown and, for orders priced by product mix, how much of the expected
// quantity is left. The formats change the text alone; the values that the post reads keep all
// their decimals.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterOpen() {
  TQuery *i = Q_Item_Pedido;
  i->FieldByName("DESCONTO")->SetDisplayFormat("#,###,###,##0.00");
  for (const char *c : {"VALOR_UNITARIO", "VALOR_UNITARIO_FATURAMENTO"}) i->FieldByName(c)->SetDisplayFormat("###,##0.0000");
  for (const char *c : {"PRECO_CUSTO", "PESO_MINIMO_EXPEDICAO", "VALOR_TOTAL_FATURAMENTO"})
    i->FieldByName(c)->SetDisplayFormat("###,##0.00");
  for (const char *c : {"QUANTIDADE", "QUANTIDADE_FATURAMENTO", "QUANTIDADE_AUXILIAR", "QUANTIDADE_EXPEDIDO", "PESO_ITEM"})
    i->FieldByName(c)->SetDisplayFormat("###,###0.000");
  i->FieldByName("QUANTIDADE_ITEM")->SetDisplayFormat("###,##0.#");
  // the grid shows the price row's minimum of each item; the rows keep their own value
  i->FieldByName("PRECO_MINIMO")->OnGetText = [this](TField *, QString &texto, bool) {
    texto = precoMinimoGrade.value(qint64(Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat()), texto);
  };
  const bool moedaEstrangeira =
      v_codigo_pais_empresa == 5860 && RetornaConfiguracao("MOEDA_ESTRANGEIRA1").toDouble() == vIndiceDolar;
  // When the index in use equals the configured foreign currency, totals show three decimals,
  // otherwise two. A total of 1234.5 is shown with three decimal places in the first case and as
  // two in the second.
  i->FieldByName("VALOR_TOTAL")->SetDisplayFormat(moedaEstrangeira ? "###,###0.000" : "#,###,###,##0.00");
  i->FieldByName("VALOR_TOTAL_GERAL_PEDIDO")->SetDisplayFormat(moedaEstrangeira ? "###,##0.000" : "###,##0.00");
  if (Lista->vExibirQtdeNegociadaMixProduto && EmEdicao(MainTable) && !i->IsEmpty()) {
    // TOTAL_QUANTIDADE_ITEM is an analytic sum repeated on every row, so the current row is
    // enough. With 100 expected and 37.6 entered, 62.4 is left and 62 is stored; with 120 entered
    // the result is negative and 0 is stored. An exact half goes to the even number under the
    // default rounding mode.
    const double restante = std::nearbyint(MainTable->FieldByName("QUANTIDADE_PREVISTA")->AsFloat() -
                                           i->FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat());
    MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->SetAsFloat(restante < 0 ? 0 : restante);
  }
}

// Stops a new item before the row exists. Abort raises a silent exception that ends the insert, so
// the message must come first and nothing after Abort runs.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeInsert() {
  if (MainTable->FieldByName("SITUACAO_SINTEGRA")->AsString() == "B") {
    MessageDlg("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz", mtError, {mbOK});
    Abort();
  }
  // For a product mix the expected quantity of the order takes part in the pricing quantity in
  // RegrasPreco, and the remaining quantity is worked out from it. Without it neither has a base,
  // so no item may be started.
  if (Lista->vExibirQtdeNegociadaMixProduto && MainTable->FieldByName("QUANTIDADE_PREVISTA")->AsFloat() <= 0) {
    MessageDlg("Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada por Pedido (Mix "
               "de Produtos) e não foi informado a Quantidade Prevista!",
               mtError, {mbOK});
    Abort();
  }
}

// Fills the starting values of a new item. They are set here and not by the database, because the
// item screen and the post rules read these fields before the row is written.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterInsert() {
  TQuery *i = Q_Item_Pedido;
  // The key is drawn from the sequence at once, since the price row and the checks on lots take it
  // as a parameter during the post. An insert that is given up leaves a gap in the numbers.
  i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(RetornaProximoSequencial("KOVRA_VEN.SQ_ITEM_PEDIDO"));
  i->FieldByName("SEQUENCIAL_PEDIDO")->SetValue(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  // New rows start with the stored code "U", while rows read by the query show "UN" or "KG". The
  // post rules therefore have to accept both spellings until the last step turns them back into
  // "U" and "P".
  i->FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("U");
  i->FieldByName("DESCONTO")->SetAsFloat(0);
  i->FieldByName("PRODUTO_ENCOMENDA")->SetAsFloat(0);
  // Mode "B" is the start value when the manual simplified shipping is in use or the return-note
  // panel is visible, otherwise "L". The mode matters later: the post marks "B" items as shipped,
  // and AfterPost looks at stock for "L" items.
  i->FieldByName("MODO_EMBARQUE")
      ->SetAsString(Lista->ProcessoSimplificadoExpedicaoManual || pnlNotaDevolucao->Visible() ? "B" : "L");
  i->FieldByName("PRECO_CUSTO")->SetAsFloat(0);
  i->FieldByName("DESATIVAR_CONTRATO")->SetAsFloat(0);
  i->FieldByName("ID_CAMPANHA_FIFO")->SetAsFloat(0);
  i->FieldByName("PERMITE_CARREGAR_PRODUCAO_DIA")
      ->SetAsFloat(RetornaConfiguracao("CALCULO_FATURAMENTO").toString() == "METODO_J" ? 1 : 0);
  // Closing the query drops figures read for an earlier item before the credit is refreshed.
  Q_Credito_Cliente->Close();
  AtualizaCreditoCliente();
}

// Counts the rows stored for the order, cancelled ones included. An item being inserted is not
// among them, because it is written after its post; with a limit of 20 and 20 rows stored, the
// test for equal or greater refuses the 21st.
double TF_DigitacaoPedidoDetalhe::QuantidadeItensPedido(double seqPedido) {
  auto q = NovaConsulta("SELECT COUNT(1) N FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(seqPedido);
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName("N")->AsFloat();
}

// Answers true just for the value 1. A missing value or a failed read counts as no, and
// RegrasPreco then skips its last case with the base, minimum and maximum prices.
bool TF_DigitacaoPedidoDetalhe::ValidaTabelaPreco() {
  try {
    const QVariant v = RetornaConfiguracao("UTILIZA_TABELA_PRECO");
    return !v.isNull() && v.toInt() == 1;
  } catch (const std::exception &) {
    return false;
  }
}

// Returns the SQL of the price tables that may be used, not their rows. Tables linked to the
// client come first; if there are none, the agent's tables that are not cancelled are offered.
// pTipo "L" selects the headed columns for a list, other values the plain ones, and it has no
// effect when the client has tables.
QString TF_DigitacaoPedidoDetalhe::alimentaSqlTabelaPreco(const QString &pTipo) {
  const qint64 cliente = qint64(MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat());
  // The query is run here just to learn whether the client has tables. The returned text has the
  // number written in place of the parameter, so the caller can run it without binding anything.
  Q_VerificaTabelaPrecoCliente->Close();
  Q_VerificaTabelaPrecoCliente->ParamByName("CODIGO_CLIENTE")->SetAsFloat(double(cliente));
  Q_VerificaTabelaPrecoCliente->Open();
  // the client's code and the company are numbers of the order, never typed text
  if (!Q_VerificaTabelaPrecoCliente->IsEmpty())
    return Q_VerificaTabelaPrecoCliente->SQL()->Text().toUpper().replace(":CODIGO_CLIENTE", QString::number(cliente));
  QString sql = pTipo == "L" ? "SELECT T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\""
                             : "SELECT T.DESCRICAO, T.NUMERO_TABELA, T.SEQUENCIAL_TABELA_PRECO,"
                               " NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA, T.TIPO_QTDE_NEGOCIADA";
  sql += "\n  FROM KOVRA_VEN.TABELA_PRECO T JOIN KOVRA_VEN.TABELA_PRECO_REPRESENTANTE R"
         " ON R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n WHERE R.CODIGO_REPRESENTANTE = " +
         QString::number(qint64(MainTable->FieldByName("CODIGO_REPRESENTANTE")->AsFloat())) +
         " AND NVL(T.CANCELADO, 0) <> 1";
  // A company with its own price tables sees its own only. The condition is added at the end of
  // the text, which works because the select closes with its WHERE part.
  if (ParametroItem("TABELA_PRECO_DESCENTRALIZADA") == 1)
    sql += " AND T.CODIGO_EMPRESA = " + QString::number(qint64(Lista->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat()));
  return sql;
}

// Opens the price row of one product under the given terms. Thirteen of the fourteen arguments
// after the date are doubles in a row, so the compiler does not notice two that are swapped; check
// a call against the names in the list below.
void TF_DigitacaoPedidoDetalhe::AbrePrecoTabela(const QDateTime &data, double campanha, double item,
                                                double quantidadePrevista, double peso, double secao, double especie,
                                                double representante, double regiao, double linha, double condicao,
                                                double cliente, double empresa, double produto, double tabela) {
  TQuery *q = Q_PPL_TABELA_PRECO;
  q->Close();
  q->ParamByName("DATA")->SetAsDateTime(data);
  const std::pair<const char *, double> valores[] = {
      {"ID_CAMPANHA_FIFO", campanha},       {"SEQUENCIAL_ITEM_PEDIDO", item},
      {"QUANTIDADE_PREVISTA", quantidadePrevista}, {"PESO", peso},
      {"ID_SECAO_COMERCIAL", secao},        {"SEQ_ESPECIE_COBRANCA", especie},
      {"CODIGO_REPRESENTANTE", representante}, {"SEQUENCIAL_REGIAO_VENDA", regiao},
      {"SEQUENCIAL_LINHA", linha},          {"SEQ_CONDICAO_PAGAMENTO", condicao},
      {"CODIGO_CLIENTE", cliente},          {"CODIGO_EMPRESA", empresa},
      {"SEQ_PRODUTO", produto},             {"SEQ_TABELA_PRECO", tabela}};
  // Each value is bound by name, so the order of this list is free. A parameter added to
  // SQLPrecoTabela needs an entry here, or the query opens without it.
  for (const auto &[nome, valor] : valores) q->ParamByName(nome)->SetAsFloat(valor);
  q->Open();
}

// The price stage of an item's post: pricing quantity, price row, release by the table,
// FIFO floor, the floors of the case that holds, the maximum price, and the table and
// minimum prices kept on the item. Hands back the FIFO price read.
void TF_DigitacaoPedidoDetalhe::RegrasPreco(double tabela, double &precoFifo) {
  TQuery *i = Q_Item_Pedido, *m = MainTable;
  auto *tela = F_DigitacaoPedidoDetalheProduto;
  auto f = [i](const char *c) { return i->FieldByName(c); };
  auto volta = [tela] {
    if (tela && tela->Visible()) tela->FocaEditAposMensagem();
  };
  // A new row has no stored quantity to compare with, so its pricing quantity is worked out each
  // time.
  const bool novo = i->State() == dsInsert;
  const double campanha = f("ID_CAMPANHA_FIFO")->AsFloat();
  const double vu = f("VALOR_UNITARIO")->AsFloat();
  // 1 pricing quantity
  double q;
  if (Lista->vExibirQtdeNegociadaMixProduto) {
    // The larger quantity counts. An item of 30 in an order that expects 500 is priced at 500, so
    // the price follows what was negotiated for the whole mix; an item of 600 in the same order is
    // priced at 600.
    q = std::max(f("QUANTIDADE")->AsFloat(), m->FieldByName("QUANTIDADE_PREVISTA")->AsFloat());
  } else if (novo || f("QUANTIDADE")->AsFloat() != f("QUANTIDADE")->OldValue().toDouble()) {
    const QString unidade = f("TIPO_UNIDADE_MEDIDA")->AsString();
    const double base = (unidade == "KG" || unidade == "P") && tela ? tela->lbMedia->Caption().toDouble()
                                                                     : f("QUANTIDADE")->AsFloat();
    Q_CALCULA_FATOR->Close();
    Q_CALCULA_FATOR->ParamByName("SEQUENCIAL_TABELA_PRECO")->SetAsFloat(tabela);
    Q_CALCULA_FATOR->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(f("SEQUENCIAL_PRODUTO")->AsFloat());
    Q_CALCULA_FATOR->ParamByName("QUANTIDADE")->SetAsFloat(base);
    Q_CALCULA_FATOR->Open();
    q = Q_CALCULA_FATOR->FieldByName("QUANTIDADE_FATOR")->AsFloat();
  } else {
    // The quantity is the one stored, so the factor that came with the row is still right and no
    // query is needed.
    q = f("QUANTIDADE_ITEM_FATOR")->AsFloat();
  }
  // 2 price row
  auto c = [m](const char *n) { return m->FieldByName(n)->AsFloat(); };
  // The weight goes in as 0, and the terms come from the order: issue date, section, agent,
  // region, payment condition and client. All later steps read this one open row through p, so
  // nothing in between may reopen Q_PPL_TABELA_PRECO.
  AbrePrecoTabela(m->FieldByName("DATA_EMISSAO")->AsDateTime(), campanha, f("SEQUENCIAL_ITEM_PEDIDO")->AsFloat(), q, 0,
                  c("ID_SECAO_COMERCIAL"), c("ID_ESPECIE_COBRANCA"), c("CODIGO_REPRESENTANTE"),
                  c("SEQUENCIAL_REGIAO_VENDA"), sequencial_linha, c("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                  c("CODIGO_CLIENTE"), Lista->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                  f("SEQUENCIAL_PRODUTO")->AsFloat(), tabela);
  auto p = [this](const char *n) { return Q_PPL_TABELA_PRECO->FieldByName(n); };
  auto r4 = [](double v) { return ArredondaDecimais(4, v); };
  // Truncating before rounding compares the price as it will be stored, since the post cuts it to
  // four decimals. For a floor of 10.0001 and a typed 10.00009, rounding alone would give 10.0001
  // and pass; truncated first it is 10.0000 and is refused.
  auto t4 = [](double v) { return TruncaDecimais(4, v); };
  // 3 released by the table
  if (Q_PPL_TABELA_PRECO->IsEmpty() || p("VENDA_LIBERADA")->AsInteger() != 1) {
    // Focus returns to the item screen before the message, and Abort ends the post. A product
    // without a price row is treated like one that is not released.
    volta();
    MessageDlg("Este produto não está liberado na tabela de preço ! ", mtWarning, {mbOK});
    Abort();
  }
  // 4 FIFO floor
  precoFifo = 0;
  if (f("CODIGO_PRODUTO")->AsFloat() > 0 && campanha > 0) {
    precoFifo = p("PRECO_FIFO")->AsFloat();
    // Both sides are rounded to four decimals, so a price a hair below the campaign's is let
    // through here. With a campaign price of 10.0000, 9.99996 rounds to 10.0000 and passes; the
    // post later raises it to the campaign price.
    if (precoFifo > 0 && r4(precoFifo) > r4(vu)) {
      MessageDlg(Format("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ %.4F ) !",
                        {precoFifo}),
                 mtWarning, {mbOK});
      // Quantity and price are emptied so that the clerk has to enter both again. The row stays in
      // edit, as Abort stops the post but does not cancel the changes.
      f("QUANTIDADE")->Clear();
      f("VALOR_UNITARIO")->Clear();
      volta();
      Abort();
    }
  }
  // 5 floors of the case that holds; none for a campaign item
  auto piso = [&](double limite, double preco) {
    // A price equal to the floor passes. With a floor of 12.50 the price 12.50 goes on and 12.4999
    // is refused. Items of a campaign leave here at once, because the FIFO floor above has already
    // judged them.
    if (campanha != 0 || !(limite > preco)) return;
    MessageDlg(Format("Valor unitário não pode ser menor que %.4F !", {limite}), mtWarning, {mbOK});
    if (tela && tela->DBEdit3->CanFocus()) tela->SetActiveControl(tela->DBEdit3);
    Abort();
  };
  // A released price above 0 takes the place of the usual floor in the cases below; zero or less
  // means that none was released.
  const double liberado = p("PRECO_LIBERADO")->AsFloat();
  double minimoTabela = 0;
  const auto maximo = [&] {
    // Kept as a lambda because only two of the three cases check the maximum. Calling it sooner
    // would apply it to companies that allow prices off the table.
    ValidaPrecoMaximo(r4(vu), r4(p("PRECO_TABELA")->AsFloat()), r4(liberado), r4(p("PRECO_MAXIMO")->AsFloat()),
                      campanha);
  };
  if (ParametroItem("ITEM_PEDIDO_ABAIXO_TABELA") != 0) {
    // This company lets items be sold below the table, so neither floor nor maximum is checked.
    // The table price is still stored on the item, which keeps the difference visible.
    minimoTabela = p("PRECO_MINIMO_TABELA")->AsFloat();
    f("VALOR_UNITARIO_TABELA")->SetAsFloat(minimoTabela);
  } else if (m->FieldByName("CONDICAO_DESCONTO_ACRESCER")->AsInteger() == 1) {
    // Without a released price the agreed price is the floor. With an agreed 10.00 and a released
    // 9.50, a price of 9.60 passes because 9.50 is the one compared, and the negotiated minimum
    // weight that goes with the release is kept on the item.
    if (liberado <= 0) {
      piso(r4(p("PRECO_ACORDO")->AsFloat()), r4(t4(vu)));
    } else {
      f("PESO_MINIMO_NEGOCIADO")->SetValue(p("PESO_MINIMO_NEGOCIADO")->Value());
      piso(r4(liberado), r4(t4(vu)));
    }
    maximo();
  } else if (ValidaTabelaPreco()) {
    if (p("TABELA_PRECO_BASE")->AsFloat() != 0) {
      // A table that rests on a base table can only be checked if the base has the product too.
      // Otherwise there is no base price to compare with, and the clerk is sent back to the
      // product code.
      if (p("SEQUENCIAL_PRODUTO_BASE")->IsNull()) {
        MessageDlg("O Produto " + f("CODIGO_PRODUTO")->AsString() + " não está informado na Tabela Base " +
                       p("NUMERO_TABELA_BASE")->AsString() + " .Verifique!",
                   mtWarning, {mbOK});
        if (tela && tela->Codigo_Produto->CanFocus()) tela->SetActiveControl(tela->Codigo_Produto);
        Abort();
      }
      // The floors below are looked at only when the price is under the base price. With a base
      // price of 12.00, 12.50 skips them, while 11.80 must reach the released price or, without
      // one, the table price.
      if (r4(p("PRECO_BASE")->AsFloat()) > r4(t4(vu))) {
        if (liberado <= 0) {
          if (p("PRECO_PROMOCAO")->AsFloat() > 0) piso(r4(p("PRECO_PROMOCAO")->AsFloat()), r4(vu));
          piso(r4(p("PRECO_TABELA")->AsFloat()), r4(t4(vu)));
        } else {
          f("PESO_MINIMO_NEGOCIADO")->SetValue(p("PESO_MINIMO_NEGOCIADO")->Value());
          piso(r4(t4(liberado)), r4(t4(vu)));
        }
      }
    } else {
      piso(r4(p("PRECO_MINIMO")->AsFloat()), r4(vu));
    }
    // These fields are written after the floors have passed, so a refused price does not replace
    // what the item held. Unlike the first case, the minimum price is kept as well.
    minimoTabela = p("PRECO_MINIMO_TABELA")->AsFloat();
    f("PESO_MINIMO_NEGOCIADO")->SetValue(p("PESO_MINIMO_NEGOCIADO")->Value());
    f("VALOR_UNITARIO_TABELA")->SetAsFloat(minimoTabela);
    f("VALOR_UNITARIO_MINIMO")->SetValue(p("PRECO_MINIMO")->Value());
    maximo();
  }
  // 6 table price of agents paid on a composed commission: the price row's table price in
  // every case (the row read above)
  Q_TipoComissao->Close();
  // This step comes after the cases because it replaces the table price they may have stored. For
  // the discount case above it is the place where VALOR_UNITARIO_TABELA is set.
  Q_TipoComissao->ParamByName("CODIGO_REPRESENTANTE")->SetAsFloat(c("CODIGO_REPRESENTANTE"));
  Q_TipoComissao->Open();
  if (!Q_TipoComissao->IsEmpty() && Q_TipoComissao->FieldByName("COMPOSICAO")->AsString() == "O") {
    // With the setting "T" the price is calculated by the package from the table, product, line,
    // payment condition, client and region. With another setting the minimum table price of the
    // open price row is used.
    if (RetornaConfiguracao("VALOR_UNITARIO_TABELA_PRECO").toString() == "T") {
      auto v = NovaConsulta(
          "SELECT KOVRA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(:TABELA, :PRODUTO, :LINHA, :CONDICAO, :CLIENTE,"
          " :REGIAO) VALOR_TABELA FROM DUAL");
      v->ParamByName("TABELA")->SetAsFloat(tabela);
      v->ParamByName("PRODUTO")->SetAsFloat(f("SEQUENCIAL_PRODUTO")->AsFloat());
      v->ParamByName("LINHA")->SetAsFloat(sequencial_linha);
      v->ParamByName("CONDICAO")->SetAsFloat(c("SEQUENCIAL_CONDICAO_PAGAMENTO"));
      v->ParamByName("CLIENTE")->SetAsFloat(c("CODIGO_CLIENTE"));
      v->ParamByName("REGIAO")->SetAsFloat(c("SEQUENCIAL_REGIAO_VENDA"));
      v->Open();
      f("VALOR_UNITARIO_TABELA")->SetAsFloat(v->FieldByName("VALOR_TABELA")->AsFloat());
    } else {
      f("VALOR_UNITARIO_TABELA")->SetAsFloat(p("PRECO_MINIMO_TABELA")->AsFloat());
    }
  }
}

// Runs every rule of an item before it is posted and writes the derived fields. A refusal shows
// its message and aborts, leaving the row in edit. The order matters: the working table, the clean
// piece estimate and the product key must be ready before RegrasPreco, and the unit code is turned
// back at the end because earlier steps test it.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforePost() {
  TQuery *i = Q_Item_Pedido, *m = MainTable;
  auto *tela = F_DigitacaoPedidoDetalheProduto;
  auto f = [i](const char *c) { return i->FieldByName(c); };
  // Compares the edit buffer with the value the row was read with, so a field typed back to its
  // old value counts as unchanged.
  auto mudou = [&](const char *c) { return f(c)->Value() != f(c)->OldValue(); };
  auto volta = [tela] {
    if (tela && tela->Visible()) tela->FocaEditAposMensagem();
  };
  // Code after a call to recusa is not reached, since Abort raises. Steps that need another field
  // to get the focus show their message and abort on their own.
  auto recusa = [&](const QString &texto, TMsgDlgType tipo = mtWarning) {
    MessageDlg(texto, tipo, {mbOK});
    volta();
    Abort();
  };
  // Answers whether the query finds a row. The values are bound by name, so the SQL text needs
  // exactly the parameters listed in the call.
  auto existe = [](const QString &sql, std::initializer_list<std::pair<const char *, QVariant>> parametros) {
    auto q = NovaConsulta(sql);
    for (const auto &[nome, valor] : parametros) q->ParamByName(nome)->SetValue(valor);
    q->Open();
    return !q->IsEmpty();
  };
  const bool novo = i->State() == dsInsert;
  const double pedido = m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  const QString origem = Lista->origem;
  // 1 working price table
  double tabela = m->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat();
  // An item's own table equal to the order's is stored as null, which the item query reads as the
  // order's table. With order table 5, an item holding 5 is cleared and priced by 5, while an item
  // holding 7 keeps it and is priced by 7.
  if (!f("SEQUENCIAL_TABELA_PRECO")->IsNull()) {
    if (f("SEQUENCIAL_TABELA_PRECO")->AsFloat() == tabela) f("SEQUENCIAL_TABELA_PRECO")->Clear();
    else tabela = f("SEQUENCIAL_TABELA_PRECO")->AsFloat();
    // Only a table that differs from the order's is left to check here, because the equal one was
    // cleared above.
    if (tela && !f("SEQUENCIAL_TABELA_PRECO")->IsNull() && !tela->validaTabelaPrecoItem()) Abort();
  }
  // 2 the estimated pieces without thousands separators
  if (tela) {
    // With a comma as decimal separator, "1.234,5" first loses the point and becomes "1234,5",
    // then "1234.5". The thousands mark has to go first, or the two points could not be told
    // apart. RegrasPreco reads this caption as a number.
    const QString milhar = FormatSettings.DecimalSeparator == u',' ? "." : ",";
    tela->lbMedia->SetCaption(tela->lbMedia->Caption().remove(milhar).replace(FormatSettings.DecimalSeparator, '.'));
  }
  // 3
  if (novo || mudou("VALOR_TOTAL")) vExecutouAtualizacaoLimiteCredCliente = false;
  // 4 item limit
  if (novo && limite_itens_pedido > 0 && QuantidadeItensPedido(pedido) >= limite_itens_pedido)
    recusa("Quantidade de itens maior que a quantidade permitida.");
  // 5
  if (old_sequencial_produto == 0) old_sequencial_produto = f("SEQUENCIAL_PRODUTO")->AsFloat();
  // 6 the shipping mode of an item with lots
  const QString sqlLotes = "SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM";
  // Lots already shipped were recorded under the old shipping mode, so the mode is locked until
  // they are reversed. A new item has no lots and skips the query. This refusal raises a visible
  // exception instead of showing a message and aborting.
  if (!novo && mudou("MODO_EMBARQUE") && existe(sqlLotes, {{"ITEM", f("SEQUENCIAL_ITEM_PEDIDO")->Value()}})) {
    volta();
    throw Exception("Existe Expedição efetuada para este item!\nFaça o estorno para poder alterar a \"Forma de "
                    "Expedição\"!");
  }
  // 7
  if (f("QUANTIDADE")->AsFloat() <= 0)
    recusa("Valor inválido para o campo quantidade.\nValor informado: " + f("QUANTIDADE")->AsString());
  // 8 the agent's product lines
  if (!existe("SELECT 1 FROM KOVRA_VEN.PRODUTO P JOIN KOVRA_VEN.LINHA_REPRESENTANTE L"
              " ON L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA\n"
              " WHERE P.CODIGO_PRODUTO = :CODIGO AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE",
              {{"CODIGO", f("CODIGO_PRODUTO")->AsString()},
               {"REPRESENTANTE", m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat()}}))
    recusa("Este produto pertence a uma linha que não está liberada para o agente.\nVerifique as preferências do "
           "cadastro do agente.");
  // 9 pieces and weight
  const bool porUnidade = f("TIPO_UNIDADE_MEDIDA")->AsString() == "U" || f("TIPO_UNIDADE_MEDIDA")->AsString() == "UN";
  // An item has one measured figure and one estimated by the screen. Ten pieces give pecas 10 and
  // the weight from MediaPeso; 250 kg give peso 250 and the pieces from MediaQuantidade. Without
  // the item screen the estimate is 0.
  const double pecas = porUnidade ? f("QUANTIDADE")->AsFloat() : (tela ? tela->MediaQuantidade : 0);
  const double peso = porUnidade ? (tela ? tela->MediaPeso : 0) : f("QUANTIDADE")->AsFloat();
  // 10 product with its net weight, unless a service
  bool servico = false;
  {
    // The outer join keeps a product that has no material, which then counts as not being a
    // service and must have a net weight.
    auto produto = NovaConsulta("SELECT P.SEQUENCIAL_PRODUTO, NVL(P.PESO_LIQUIDO, 0) PESO_LIQUIDO, M.TIPO_MATERIAL"
                                " FROM KOVRA_VEN.PRODUTO P LEFT JOIN KOVRA_MAT.MATERIAL M"
                                " ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL WHERE P.CODIGO_PRODUTO = :CODIGO");
    produto->ParamByName("CODIGO")->SetAsString(f("CODIGO_PRODUTO")->AsString());
    produto->Open();
    // The key is looked up again from the code the clerk sees, so both agree from here on. The
    // ICMS rule, RegrasPreco and the check of the price table all use this key. An unknown code
    // gives 0 and is refused just below.
    f("SEQUENCIAL_PRODUTO")->SetAsFloat(produto->IsEmpty() ? 0 : produto->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat());
    servico = !produto->IsEmpty() && produto->FieldByName("TIPO_MATERIAL")->AsString() == "S";
    // A service has no weight to ship, so it passes without one. An unknown product is refused
    // with the same message.
    if ((produto->IsEmpty() || produto->FieldByName("PESO_LIQUIDO")->AsFloat() <= 0) &&
        (produto->IsEmpty() || produto->FieldByName("TIPO_MATERIAL")->AsString() != "S"))
      recusa("Produto sem Peso Líquido Cadastrado!");
  }
  // 10a a sale the ICMS rules cannot tax is refused now, not at the invoicing run (a service
  // bears no ICMS)
  if (!servico) {
    auto regra = NovaConsulta("SELECT RECUSA FROM TABLE(KOVRA_FIS.REGRA_ICMS_SAIDA(:PRODUTO, :CLIENTE, :CATEGORIA, :EMPRESA))");
    regra->ParamByName("PRODUTO")->SetAsFloat(f("SEQUENCIAL_PRODUTO")->AsFloat());
    regra->ParamByName("CLIENTE")->SetValue(m->FieldByName("CODIGO_CLIENTE")->Value());
    regra->ParamByName("CATEGORIA")->SetValue(m->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
    regra->ParamByName("EMPRESA")->SetValue(m->FieldByName("CODIGO_EMPRESA")->Value());
    regra->Open();
    // The function answers with the reason for the refusal, and that text is shown as it comes. An
    // empty answer lets the item go on.
    if (const QString texto = regra->FieldByName("RECUSA")->AsString(); !texto.isEmpty()) recusa(texto);
  }
  // 11 price rules
  double precoFifo = 0;
  // precoFifo comes back for the final price step. Running the price rules before the credit check
  // means the client's rows are not locked for an item that its price already rules out.
  RegrasPreco(tabela, precoFifo);
  // 12 credit, read under the client's lock to the commit of this post
  const double antes = novo ? 0 : f("VALOR_TOTAL")->OldValue().toDouble();
  // The change in value is rounded to cents. An item going from 1,000.00 to 1,250.50 gives 250.50,
  // and a new one gives its whole value. The member is read again in AfterPost, which adds it to
  // the order's total.
  deltaItem = ArredondaDecimais(2, f("VALOR_TOTAL")->AsFloat() - antes);
  if (novo || deltaItem > 0) {
    // The lock comes first and the queries are closed after it, so that the figures are read while
    // no other session can hold the same lock. Read earlier, they could miss an order that another
    // clerk had just committed for this client. An item that gets cheaper skips all of this.
    TravaCliente(m->FieldByName("CODIGO_CLIENTE")->AsFloat());
    Q_Credito_Cliente->Close();
    Q_Cliente->Close();
    Q_Cliente->ParamByName("CODIGO_ENTIDADE")->SetValue(m->FieldByName("CODIGO_ENTIDADE_CLIENTE")->Value());
    Q_Cliente->ParamByName("CODIGO_EMPRESA")->SetValue(m->FieldByName("CODIGO_EMPRESA")->Value());
    Q_Cliente->Open();
    const auto advertencia = [&](const QString &texto) {
      Application->MessageBox(texto, ".:: Advertência ::.", MB_ICONEXCLAMATION);
      volta();
      Abort();
    };
    // The client's overall limit is tested first. Then one of two limits applies, by day when the
    // type is "D" and by order otherwise, so a client is not held to both.
    if (UltrapassouLimiteCredito(true, deltaItem))
      advertencia("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    if (Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO")->AsString() == "D") {
      if (UltrapassouLimiteDia(deltaItem)) advertencia("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
    } else if (UltrapassouLimitePedido(deltaItem)) {
      advertencia("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
    }
  }
  // 13 the product in the working table
  if (!existe("SELECT 1 FROM KOVRA_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :TABELA AND SEQUENCIAL_PRODUTO = :P",
              {{"TABELA", tabela}, {"P", f("SEQUENCIAL_PRODUTO")->AsFloat()}}))
    recusa("Este produto não pertence à esta tabela! ");
  // 14 shipped figures of the stored item
  if (origem != "BO") {
    // The shipped figures are read from the stored row and not taken from the dataset, where they
    // may be out of date by now. Without lots, or for a new item with no stored row, all three
    // become 0. Orders of origin "BO" keep their own figures, which step 26 adjusts.
    auto guardado = NovaConsulta(
        "SELECT I.EXPEDIDO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO, (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L"
        " WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) LOTES\n"
        "  FROM KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = :ITEM");
    guardado->ParamByName("ITEM")->SetAsFloat(f("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
    guardado->Open();
    const bool comLotes = !guardado->IsEmpty() && guardado->FieldByName("LOTES")->AsInteger() > 0;
    f("QUANTIDADE_EXPEDIDO")->SetAsFloat(comLotes ? guardado->FieldByName("QUANTIDADE_EXPEDIDO")->AsFloat() : 0);
    f("QUANTIDADE_PESO")->SetAsFloat(comLotes ? guardado->FieldByName("QUANTIDADE_PESO")->AsFloat() : 0);
    f("EXPEDIDO_ITEM")->SetAsFloat(comLotes ? guardado->FieldByName("EXPEDIDO")->AsFloat() : 0);
  }
  // 15, 16 shipping marks
  if (tela && f("QUANTIDADE")->AsFloat() > tela->Quantidade) f("EXPEDIDO_ITEM")->SetAsFloat(0);
  // This follows the reset above, so an item in mode "B" ends up marked as shipped even when its
  // quantity was raised. For "L" the mark is taken off when neither quantity nor weight was
  // shipped, which relies on the figures set in step 14.
  if (!Lista->ProcessoSimplificadoExpedicaoManual) {
    if (f("MODO_EMBARQUE")->AsString() == "B") f("EXPEDIDO_ITEM")->SetAsFloat(1);
    else if (f("MODO_EMBARQUE")->AsString() == "L" && f("QUANTIDADE_EXPEDIDO")->AsFloat() == 0 &&
             f("QUANTIDADE_PESO")->AsFloat() == 0)
      f("EXPEDIDO_ITEM")->SetAsFloat(0);
  }
  // 17 final unit price: the campaign's when below it, else truncated to 4 decimals
  if (f("VALOR_UNITARIO")->AsFloat() < precoFifo && f("ID_CAMPANHA_FIFO")->AsFloat() > 0) {
    // This catches a price that passed the FIFO floor by rounding: 9.99996 against 10.0000 is
    // still lower when compared in full, so the item takes 10.0000.
    f("VALOR_UNITARIO")->SetAsFloat(precoFifo);
  } else {
    // The price is cut, not rounded: 7.45678 is stored as 7.4567.
    auto valor = NovaConsulta("SELECT TRUNC(:VALOR, 4) VALOR FROM DUAL");
    valor->ParamByName("VALOR")->SetAsFloat(f("VALOR_UNITARIO")->AsFloat());
    valor->Open();
    f("VALOR_UNITARIO")->SetAsFloat(valor->FieldByName("VALOR")->AsFloat());
  }
  // 18
  if (f("VALOR_UNITARIO")->AsFloat() == 0) {
    // The test stands after the truncation on purpose. A price such as 0.00004 is above zero when
    // typed but becomes 0 when cut to four decimals.
    MessageDlg("O item está com o valor unitário zerado. Verifique!", mtError, {mbOK});
    if (tela && tela->Visible() && tela->DBEdit3->CanFocus()) tela->SetActiveControl(tela->DBEdit3);
    Abort();
  }
  // 19 billing product
  if (f("CODIGO_PRODUTO_FATURAMENTO")->IsNull())
    f("SEQUENCIAL_PRODUTO_FATURAMENTO")->Clear();
  else
    f("SEQUENCIAL_PRODUTO_FATURAMENTO")
        ->SetValue(RetornaCampo("KOVRA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", {},
                                f("CODIGO_PRODUTO_FATURAMENTO")->AsString()));
  // 20 billing unit: a conversion unit of the product's material
  const QString unidadeFaturamento = f("UNIDADE_MEDIDA_FATURAMENTO")->AsString().trimmed();
  if (!unidadeFaturamento.isEmpty()) {
    // The conversions are those of the billing product when one is given, otherwise those of the
    // item's own product. An empty billing unit skips the check.
    const QString faturado = f("CODIGO_PRODUTO_FATURAMENTO")->AsString().trimmed();
    if (!existe(SQLUnidadesConversao() + " AND U.CODIGO_UNIDADE_MEDIDA = :UNIDADE",
                {{"CODIGO_PRODUTO", faturado.isEmpty() ? f("CODIGO_PRODUTO")->AsString() : faturado},
                 {"UNIDADE", unidadeFaturamento}}))
      recusa("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade "
             "do cadastro de produto.");
  }
  // 21
  if (tela && tela->vVisualizaCriterioFat == 1 && f("UNIDADE_MEDIDA_FATURAMENTO")->AsString() == tela->vUnidadeMedida) {
    MessageDlg("A unidade de medida do critério de faturamento tem que ser diferente da unidade de medida informada "
               "no folder geral opção \"Tipo de Medida\".",
               mtError, {mbOK});
    if (tela->DBEdit6->CanFocus()) tela->SetActiveControl(tela->DBEdit6);
    Abort();
  }
  // 22, 23
  if (tela) tela->VerificaExpedicao();
  if (!novo && origem != "BO" && tela && !tela->ValidaPermissaoUsuario(f("COMISSAO")->AsFloat())) Abort();
  // 24 an order of the grouping of platform orders
  if (!novo && RetornaConfiguracao("UTILIZA_PEDIDO_PLATAFORMA").toString() == "1" &&
      (mudou("SEQUENCIAL_PRODUTO_FATURAMENTO") || mudou("UNIDADE_MEDIDA_FATURAMENTO") ||
       mudou("QUANTIDADE_FATURAMENTO") || mudou("VALOR_UNITARIO_FATURAMENTO") || mudou("SEQUENCIAL_PRODUTO") ||
       mudou("QUANTIDADE") || (tela && tela->vVisualizaCriterioFat == 1 && mudou("VALOR_UNITARIO")))) {
    // The two kinds of order are locked for opposite reasons: a platform order because it has gone
    // into a group, another order because a group produced it. The outer test lets changes to
    // other fields through and skips new items.
    if (m->FieldByName("PEDIDO_PLATAFORMA")->AsInteger() == 1) {
      if (PedidoAgrupado(pedido))
        recusa("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!", mtError);
    } else if (existe("SELECT 1 FROM KOVRA_VEN.DISTRIBUICAO_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}})) {
      recusa("Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário Desfazer o "
             "Agrupamento para efetuar a alteração!",
             mtError);
    }
  }
  // 25
  if (RetornaCampo("KOVRA_VEN.PEDIDO", "SITUACAO", "SEQUENCIAL_PEDIDO", {}, QString::number(qint64(pedido))).toString() ==
      "F") {
    // The order's status is read from the database at this moment, since another session may have
    // invoiced it while this screen was open.
    MessageDlg("Alteração não permitida! O Pedido já foi faturado!", mtError, {mbOK});
    Abort();
  }
  // 26 re-invoiced items follow their new quantity
  if (origem == "BO" && mudou("QUANTIDADE")) {
    // For a weighed item the shipped weight is the new quantity and the pieces follow from the
    // weight per piece: 105 at 12.5 gives 8.4, stored as 8. A weight per piece of 0 gives 0 pieces
    // and avoids the division.
    const double quantidade = f("QUANTIDADE")->AsFloat(), pesoBruto = f("PESO_BRUTO")->AsFloat();
    if (f("TIPO_UNIDADE_MEDIDA")->AsString() != "P" && f("TIPO_UNIDADE_MEDIDA")->AsString() != "KG") {
      f("QUANTIDADE_EXPEDIDO")->SetAsFloat(quantidade);
      f("QUANTIDADE_PESO")->SetAsFloat(f("CODIGO_UNIDADE_MEDIDA")->AsString() != "P"
                                           ? quantidade * pesoBruto / f("QUANTIDADE_EMBALAGEM")->AsFloat()
                                           : quantidade * pesoBruto);
    } else {
      f("QUANTIDADE_PESO")->SetAsFloat(quantidade);
      f("QUANTIDADE_EXPEDIDO")->SetAsFloat(pesoBruto > 0 ? std::nearbyint(quantidade / pesoBruto) : 0);
    }
    // The gross weight needs the shipped quantity, so it is asked for after that was set above. A
    // result of 0 or less is taken as no answer, and the old gross weight stays.
    auto bruto = NovaConsulta("SELECT KOVRA_VEN.PESO_BRUTO_PRODUTO(:PRODUTO, :QUANTIDADE, 0, :EXPEDIDO) QTDE_PESO_BRUTO"
                              " FROM DUAL");
    bruto->ParamByName("PRODUTO")->SetAsFloat(f("SEQUENCIAL_PRODUTO")->AsFloat());
    bruto->ParamByName("QUANTIDADE")->SetAsFloat(quantidade);
    bruto->ParamByName("EXPEDIDO")->SetAsFloat(f("QUANTIDADE_EXPEDIDO")->AsFloat());
    bruto->Open();
    if (bruto->FieldByName("QTDE_PESO_BRUTO")->AsFloat() > 0)
      f("QUANTIDADE_PESO_BRUTO")->SetAsFloat(bruto->FieldByName("QTDE_PESO_BRUTO")->AsFloat());
  }
  // 27 items per invoice in Paraguay
  if (v_codigo_pais_empresa == 5860 && v_total_itens_nota > 0) {
    // The item itself is left out of the count and added back as 1, so an insert and a change give
    // the same result. With a limit of 12, eleven other items pass and twelve are refused.
    auto outros = NovaConsulta("SELECT COUNT(*) N FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"
                               " AND SEQUENCIAL_ITEM_PEDIDO <> :ITEM");
    outros->ParamByName("PEDIDO")->SetAsFloat(pedido);
    outros->ParamByName("ITEM")->SetAsFloat(f("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
    outros->Open();
    if (1 + outros->FieldByName("N")->AsFloat() > v_total_itens_nota) {
      MessageDlg("Este pedido excedeu o total de " + QString::number(v_total_itens_nota) +
                     " itens! Por favor, gere um novo pedido! ",
                 mtError, {mbOK});
      volta();
      Abort();
    }
  }
  // 28, 29 client references and auxiliary quantity
  auto exige = [&](bool falta, const QString &texto, TWinControl *edit) {
    // edit is null when there is no item screen, so the test of edit also guards the use of tela
    // in the same line.
    if (!falta) return;
    MessageDlg(texto, mtWarning, {mbOK});
    if (edit && edit->CanFocus()) tela->SetActiveControl(edit);
    Abort();
  };
  if (vExigeInfPedidoCompraXML == 1) {
    // An empty field reads as 0 and is refused like a zero. The item number is tested before the
    // product code, so the clerk gets one message at a time.
    exige(f("CODIGO_ITEM_PEDIDO_CLIENTE")->AsFloat() <= 0,
          "ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!",
          tela ? tela->edtItemPedidoCliente : nullptr);
    exige(f("CODIGO_PRODUTO_CLIENTE")->AsString().isEmpty(),
          "ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!",
          tela ? tela->edtCodigoProdutoCliente : nullptr);
  }
  exige(vExigeInfQtdeAuxiliar == 1 && f("MODO_EMBARQUE")->AsString() == "B" && f("QUANTIDADE_AUXILIAR")->AsFloat() <= 0,
        "ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!", tela ? tela->DBEdit10 : nullptr);
  // 30-32
  if (f("TIPO_UNIDADE_MEDIDA")->AsString() == "P" || f("TIPO_UNIDADE_MEDIDA")->AsString() == "KG") {
    // The average weight used for the estimate is stored with the item. The item query prefers it
    // to the product's net weight when it works out pieces, so the stored row gives the same
    // figures as the screen.
    if (tela) f("PESO_MEDIO_ESTOQUE")->SetAsFloat(tela->xPeso);
  }
  // The figures kept since step 9 are written when no refusal can follow. PESO_ITEM goes to the
  // column PESO through ColunasItem; QUANTIDADE_ITEM is in no write list and serves the grid until
  // the items are read again.
  f("QUANTIDADE_ITEM")->SetAsFloat(pecas);
  f("PESO_ITEM")->SetAsFloat(peso);
  // The query shows "KG" and "UN" but the table stores "P" and "U". Without this step the shown
  // text would be saved, and the query's tests for 'U' would miss the row.
  if (f("TIPO_UNIDADE_MEDIDA")->AsString() == "KG") f("TIPO_UNIDADE_MEDIDA")->SetAsString("P");
  else if (f("TIPO_UNIDADE_MEDIDA")->AsString() == "UN") f("TIPO_UNIDADE_MEDIDA")->SetAsString("U");
}

// The item is written at once, inside the transaction of the screen's save: the cache is
// then clean, so the save's own apply writes it no second time.
void TF_DigitacaoPedidoDetalhe::AplicaItens() {
  // AfterPost and AfterDelete both come through here. If ApplyUpdates raises, CommitUpdates is not
  // reached and the change stays in the cache; B_AdicionaClick drops such a remainder before it
  // starts the next item.
  if (!Q_Item_Pedido->UpdatesPending()) return;
  Q_Item_Pedido->ApplyUpdates();
  Q_Item_Pedido->CommitUpdates();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterPost() {
  TQuery *i = Q_Item_Pedido;
  // The item must be in the database before the steps below, because Q_Peso, the count in
  // HabilitaCondicaoPagamento and the distribution row all work on stored rows.
  AplicaItens();
  // the order's total follows the item once it is written: an apply that fails leaves it
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("VALOR_TOTAL")->SetAsFloat(MainTable->FieldByName("VALOR_TOTAL")->AsFloat() + deltaItem);
  Q_Peso->Close();
  Q_Peso->Open();
  vExecutouAtualizacaoLimiteCredCliente = false;
  HabilitaCondicaoPagamento();
  AtualizaCreditoCliente();
  auto *tela = F_DigitacaoPedidoDetalheProduto;
  // With the automatic cut in use, a shortage only gives notice; the item has already been written
  // and stays. Without the item screen there is no stock query to look at, so the step is skipped.
  if (Lista->Q_Parametros->FieldByName("CORTE_AUTOMATICO_PEDIDO")->AsInteger() == 1 &&
      i->FieldByName("MODO_EMBARQUE")->AsString() == "L" && tela) {
    TQuery *estoque = tela->Q_Estoque_venda;
    double disponivel = 0;
    if (estoque->Active() && !estoque->IsEmpty())
      disponivel = estoque->FieldByName(i->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() != "U" ? "DISPONIVEL_PESO"
                                                                                                 : "DISPONIVEL_CAIXA")
                       ->AsFloat();
    // On a change, the screen's Quantidade is added back, since the item already holds that much
    // of the stock. With 5 available and 20 held, a new quantity of 22 stays within 25 and gives
    // no message, while 26 does.
    if (modifica_item) disponivel += tela->Quantidade;
    if (i->FieldByName("QUANTIDADE")->AsFloat() > disponivel)
      MessageDlg("Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!",
                 mtInformation, {mbOK});
  }
  if (MainTable->FieldByName("DISTRIBUICAO_REDE")->AsInteger() == 1 ||
      MainTable->FieldByName("DISTRIBUIR_PEDIDO_FILHO")->AsInteger() == 1) {
    // An item has one distribution row. Later changes find it and add nothing, so saving an item
    // twice does not duplicate it.
    auto existe = NovaConsulta("SELECT 1 FROM KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM");
    existe->ParamByName("ITEM")->SetAsFloat(i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
    existe->Open();
    if (existe->IsEmpty()) {
      auto insere = NovaConsulta("INSERT INTO KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE,"
                                 " SEQUENCIAL_ITEM_PEDIDO) VALUES (:ID, :ITEM)");
      insere->ParamByName("ID")->SetAsFloat(RetornaProximoSequencial("KOVRA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE"));
      insere->ParamByName("ITEM")->SetAsFloat(i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
      insere->ExecSQL();
    }
  }
}

// Does what needs the row while it is still the current one. After the delete the cursor stands on
// another item, and the value and the key would be read from the wrong row.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeDelete() {
  TQuery *i = Q_Item_Pedido;
  old_sequencial_produto = i->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat();
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("VALOR_TOTAL")
      ->SetAsFloat(MainTable->FieldByName("VALOR_TOTAL")->AsFloat() - i->FieldByName("VALOR_TOTAL")->AsFloat());
  // The rows that refer to the item go first, so that none is left pointing to an item that no
  // longer exists. The table names come from this fixed list, as a name can't be bound as a
  // parameter.
  for (const char *tabela : {"KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO", "KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE"}) {
    auto exclui = NovaConsulta(QString("DELETE FROM %1 WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM").arg(tabela));
    exclui->ParamByName("ITEM")->SetAsFloat(i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
    exclui->ExecSQL();
  }
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterDelete() {
  // The delete is written before the items are counted. Otherwise the last item would still be in
  // the table and the payment condition would stay locked.
  AplicaItens();
  HabilitaCondicaoPagamento();
  vExecutouAtualizacaoLimiteCredCliente = false;
  AtualizaCreditoCliente();
}

// Later rules win over earlier ones. A cancelled item is red, but white on blue when selected, and
// a price under the minimum turns the text red again in both cases.
void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVCustomDrawCell(TGridDrawState State) {
  TCanvas *canvas = cxGridItens->Canvas();
  TQuery *i = Q_Item_Pedido;
  canvas->Font()->SetColor(clBlack);
  if (i->FieldByName("ROTULO")->AsString() == "CANCELADO")
    canvas->Font()->SetColor(clRed);
  else if (i->FieldByName("QUANTIDADE")->AsFloat() == 0 && i->FieldByName("QUANTIDADE_CORTE")->AsFloat() > 0)
    canvas->Font()->SetColor(TColor(RGB(0, 128, 0)));
  if (State & gdSelected) {
    canvas->Font()->SetColor(clWhite);
    canvas->Brush()->SetColor(TColor(RGB(10, 36, 106)));
  }
  // While an item is being edited its price may be half typed, so the comparison waits until the
  // row is back in browse state.
  if (vPERMITE_LIBERAR_PRECO_VENDA && !EmEdicao(i)) {
    bool lido = false, lidoMinimo = false;
    const double unitario = i->FieldByName("VALOR_UNITARIO")->AsFloat();
    // The minimum is read from the shown text, because the handler set in AfterOpen puts the real
    // figure there and not in the field's value. "1.234,5600" becomes "1234.5600"; a text that
    // cannot be read leaves lidoMinimo false and the row keeps its colour.
    QString minimoTexto = i->FieldByName("PRECO_MINIMO")->DisplayText();
    minimoTexto.remove('.');
    minimoTexto.replace(',', '.');
    const double minimo = minimoTexto.toDouble(&lidoMinimo);
    lido = !i->FieldByName("VALOR_UNITARIO")->IsNull();
    if (lido && lidoMinimo && unitario < minimo) {
      canvas->Font()->SetColor(clRed);
      // One item below its minimum is enough to show the notice. This method does not hide it
      // again.
      pnlMensagemGrid->SetVisible(true);
    }
  }
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVMouseMove(int X, int Y) {
  int registro = 0;
  TColumn *coluna = nullptr;
  // The hint belongs to one column. Leaving it clears the remembered row, so that coming back to
  // the same row shows the hint again.
  if (!cxGridItens->CellAt(X, Y, registro, coluna) || coluna->FieldName() != "QUANTIDADE_ITEM_FATOR") {
    cxGridItens->HideHint();
    registroDicaItens = 0;
    return;
  }
  // The event fires for every small movement. Within the same row the hint is already up, and
  // showing it again would make it jump with the mouse.
  if (registro == registroDicaItens) return;
  registroDicaItens = registro;
  cxGridItens->ShowHintAt("Base de calculo para variação de preços por unidade vendida", X, Y);
}

// The payment condition can be changed only while the order has no stored items, because their
// prices were checked under it. It has to be called after AplicaItens, as it counts rows in the
// database.
void TF_DigitacaoPedidoDetalhe::HabilitaCondicaoPagamento() {
  const bool semItens = QuantidadeItensPedido(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat()) == 0;
  Trava(DBEdit6, !semItens);
  B_CondicaoPagamento->SetEnabled(semItens);
}

// A counts the groups that hold the order, and B counts those left when the ones whose resulting
// order has a cancelled invoice are taken out; a group without an invoice stays in, through the
// 'X'. A = 1 and B = 1 gives true. Once that invoice is cancelled, B falls to 0 and the order can
// be changed again.
bool TF_DigitacaoPedidoDetalhe::PedidoAgrupado(double pedido) {
  auto agrupado = NovaConsulta(
      "SELECT (SELECT COUNT(*) FROM KOVRA_VEN.DISTRIBUICAO_PEDIDO D JOIN KOVRA_VEN.ITEM_DISTRIBUICAO_PEDIDO I"
      " ON I.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO WHERE I.SEQUENCIAL_PEDIDO = :P) A,\n"
      " (SELECT COUNT(*) FROM KOVRA_VEN.DISTRIBUICAO_PEDIDO D JOIN KOVRA_VEN.ITEM_DISTRIBUICAO_PEDIDO I"
      " ON I.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO LEFT JOIN KOVRA_MAT.NOTA_SAIDA N"
      " ON N.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO\n"
      "   WHERE I.SEQUENCIAL_PEDIDO = :P AND NVL(N.SITUACAO, 'X') <> 'C') B FROM DUAL");
  agrupado->ParamByName("P")->SetAsFloat(pedido);
  agrupado->Open();
  return agrupado->FieldByName("A")->AsInteger() != 0 && agrupado->FieldByName("B")->AsInteger() == 1;
}

// Locks the client's row and that of its head office until the transaction ends. Two branches of
// one head office therefore wait for each other, which matters when credit is shared. The head
// office sorts before the client itself.
void TF_DigitacaoPedidoDetalhe::TravaCliente(double cliente) {
  auto trava = NovaConsulta(
      "SELECT C.CODIGO_CLIENTE FROM KOVRA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :C OR C.CGC IN"
      " (SELECT M.CGC_MATRIZ FROM KOVRA_FIN.CLIENTE M WHERE M.CODIGO_CLIENTE = :C)"
      " ORDER BY CASE WHEN C.CODIGO_CLIENTE = :C THEN 1 ELSE 0 END FOR UPDATE");
  trava->ParamByName("C")->SetAsFloat(cliente);
  // Oracle takes the locks when the query is opened, so no row has to be read. If another session
  // holds one of them, this call waits.
  trava->Open();
}

// ---- the item buttons -----------------------------------------------------------------------

namespace {
// The item screen of one add, change or delete, freed however it ends; the items are read
// again for the order afterwards.
struct TTelaItem {
  TF_DigitacaoPedidoDetalhe *detalhe;
  explicit TTelaItem(TF_DigitacaoPedidoDetalhe *d) : detalhe(d) {
    // The screen is placed in the global pointer that the post rules test for null. While it
    // exists they use its estimates and fields; without it they fall back to their own values.
    F_DigitacaoPedidoDetalheProduto = new TF_DigitacaoPedidoDetalheProduto(d);
  }
  ~TTelaItem() {
    delete F_DigitacaoPedidoDetalheProduto;
    // The pointer is cleared before the items are read again, so that events fired by the reading
    // do not reach the deleted screen.
    F_DigitacaoPedidoDetalheProduto = nullptr;
    // A destructor must not let an exception out: during the unwinding of another one it would end
    // the program.
    try {
      detalhe->AbreItens();
    } catch (const std::exception &) {
      // the failure that ended the operation is the one the clerk sees
    }
  }
};
}  // namespace

void TF_DigitacaoPedidoDetalhe::B_AdicionaClick(TComponent *) {
  if (Lista->vExibirQtdeNegociadaMixProduto) {
    const QString prevista = edtQuantidadePrevista->Text().trimmed();
    // The text of the edit is tested because the value may not have reached the order's field yet.
    // BeforeInsert checks the field itself once more.
    if (prevista.isEmpty() || prevista == "0") {
      MessageDlg("Por favor Informe a Quantidade Prevista, não pode ser 0", mtInformation, {mbOK});
      Abort();
    }
  }
  Visualiza_Descontos();
  {
    // The inner block ends the life of the screen before TravaPartes runs, so the locks are set on
    // items that have already been read again. Moving the call inside the block would make it work
    // on the old rows.
    TTelaItem tela(this);
    if (B_Adiciona->Enabled()) {
      if (Editando()) {
        // The flag is set before the save, and AfterPost reads it to decide whether the old
        // quantity counts as available stock. The order is saved first so that its row exists when
        // the item refers to it, and then put back in edit to take the new total.
        modifica_item = false;
        Grava();
        MainTable->Edit();
      }
      // A change left by an item that failed to apply would be written together with the new one,
      // so it is dropped first.
      if (Q_Item_Pedido->UpdatesPending()) Q_Item_Pedido->CancelUpdates();
      F_DigitacaoPedidoDetalheProduto->NovoRegistro(Q_Item_Pedido);
    }
    Q_Peso->Close();
    Q_Peso->Open();
  }
  TravaPartes();
}

// With no items, realiza_consulta is set to 1 and no screen is opened; otherwise it is set back to
// 0. Deleting follows the same pattern.
void TF_DigitacaoPedidoDetalhe::B_AlteraClick(TComponent *) {
  if (Q_Item_Pedido->IsEmpty()) {
    realiza_consulta = 1;
    return;
  }
  realiza_consulta = 0;
  TTelaItem tela(this);
  if (B_Altera->Enabled() && Editando()) {
    modifica_item = true;
    // alterarPedido decides whether pending changes of the order are saved or thrown away. In both
    // cases the order returns to edit, since posting the item changes its total.
    if (alterarPedido()) Grava();
    else MainTable->Cancel();
    MainTable->Edit();
  }
  F_DigitacaoPedidoDetalheProduto->AlteraRegistro(Q_Item_Pedido);
}

void TF_DigitacaoPedidoDetalhe::B_ExcluiClick(TComponent *) {
  if (Q_Item_Pedido->IsEmpty()) {
    realiza_consulta = 1;
    return;
  }
  realiza_consulta = 0;
  TTelaItem tela(this);
  // Returning here still runs the destructor of tela, so the screen is freed and the items are
  // read again even when nothing was deleted.
  if (!B_Exclui->Enabled()) return;
  if (Editando()) {
    Grava();
    MainTable->Edit();
  }
  // The order was saved before this point, so the delete handlers work on a stored order and the
  // changed total is the only thing they add to it.
  F_DigitacaoPedidoDetalheProduto->ExcluiRegistro(Q_Item_Pedido, true, mrNone);
}
