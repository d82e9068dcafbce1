/*
 * Builds and runs the order-entry form used inside a goods return. The form holds no order of its
 * own: its header fields are bound to the Q_Pedido dataset of the return assistant, so the
 * assistant must exist before the form is created and while it is used. A code reaches the order
 * by typing or through Pesquisa, and both ways end in the field's exit check, which fills in
 * descriptions and dependent codes. FormShow sets up locks, panels and credit from the company
 * parameters and the dataset state. Saving posts the order and closes the form, and FormClose then
 * removes unusable orders and creates the load list.
 */
#include "U_DevolucaoDigitacaoPedido.h"

#include "C_PesquisaGlobal2.h"
#include "Recusa.h"
#include "U_AprovacaoTituloPagarDetalhe.h"
#include "U_DevolucaoMercadoria.h"
#include "U_DevolucaoMercadoriaAssistente.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

// Set by the constructor to the latest instance and cleared by the destructor, so it is null while
// no form exists.
TF_DevolucaoDigitacaoPedido *F_DevolucaoDigitacaoPedido = nullptr;

namespace {

// Turns a code held as double into digits for SQL text. The cast to qint64 drops any fraction and
// avoids exponent notation: 1234567 gives "1234567", where QString::number on the double itself
// would give "1.23457e+06".
QString Numero(double valor) { return QString::number(qint64(valor)); }

// Locks or frees an input and shows the state by its colour. The "..." button beside a field is a
// separate control, so callers switch it as well; otherwise a locked field could still be changed
// through its lookup.
void Trava(TWinControl *c, bool travado) {
  c->SetEnabled(!travado);
  c->SetColor(travado ? clBtnFace : clWindow);
}

// Credit position of one customer. LIMITE_DEBITO adds open receivable titles and open pre-dated
// cheques, and the outer select subtracts it and the pending orders from the credit limit: a limit
// of 10000 with 6500 open and 1200 pending gives a SALDO of 2300. The outer level is needed
// because a select list cannot use its own aliases in a calculation. The order's own number is
// passed to PEDIDOS_PENDENTES along with the company.
const QString SQL_Credito = QStringLiteral(
    "SELECT /* PRG #5122 */ X.*, X.LIMITE_CREDITO - X.LIMITE_DEBITO - X.PEDIDOS_PENDENTES SALDO FROM (\n"
    " SELECT NVL(C.LIMITE_CREDITO, 0) LIMITE_CREDITO, NVL(C.LIMITE_PEDIDO, 0) LIMITE_PEDIDO, S.DESCRICAO,\n"
    "  NVL((SELECT SUM(KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER))\n"
    "         FROM KOVRA_FIN.TITULO_RECEBER T WHERE T.CODIGO_CLIENTE = C.CODIGO_CLIENTE), 0)\n"
    "  + NVL((SELECT SUM(KOVRA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(H.SEQUENCIAL_CHEQUE_PRE, TRUNC(SYSDATE)))\n"
    "         FROM KOVRA_FIN.CHEQUE_PRE H WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE), 0) LIMITE_DEBITO,\n"
    "  NVL(KOVRA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, :CODIGO_EMPRESA, :SEQUENCIAL_PEDIDO), 0)"
    " PEDIDOS_PENDENTES\n"
    "   FROM KOVRA_FIN.CLIENTE C LEFT JOIN KOVRA_FIN.SITUACAO_CLIENTE S ON S.ID_SITUACAO_CLIENTE = C.ID_SITUACAO_CLIENTE\n"
    "  WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X");

// Items of one order with their totals. For a unit item the price is per kilo, so the net weight
// enters the product: 10 units of 2.5 kg at 8.00 give 200.00, the same as 25 kilos at 8.00.
// VALOR_TOTAL_GERAL repeats the order total on each row through OVER () and rounds after summing,
// so it can differ by cents from the sum of the rounded rows: twice 10.004 gives 20.01, not 20.00.
// The letter U is shown as UN, other values as KG.
const QString SQL_Itens = QStringLiteral(
    "SELECT /* PRG #5122 */ I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PEDIDO, I.QUANTIDADE,\n"
    " I.VALOR_UNITARIO, I.VALOR_UNITARIO_TABELA, I.ACRESCIMO_FINANCEIRO, I.DESCONTO, I.DATA_VALIDADE, I.MODO_EMBARQUE,\n"
    " I.PRECO_CUSTO, I.ROTULO, I.QUANTIDADE_FATURAMENTO, I.UNIDADE_MEDIDA_FATURAMENTO, I.VALOR_UNITARIO_FATURAMENTO,\n"
    " I.PESO_MINIMO_NEGOCIADO, I.VALOR_UNITARIO_MINIMO, I.EXPEDIDO EXPEDIDO_ITEM,\n"
    " CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN 'UN' ELSE 'KG' END TIPO_UNIDADE_MEDIDA,\n"
    " CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN 'UNIDADE' ELSE 'QUILOS' END DESC_UNIDADE,\n"
    " P.CODIGO_PRODUTO, P.DESCRICAO NOME, P.SEQUENCIAL_LINHA, P.PESO_BRUTO,\n"
    " ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * P.PESO_LIQUIDO * I.VALOR_UNITARIO\n"
    "            ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2) VALOR_TOTAL,\n"
    " ROUND(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * P.PESO_LIQUIDO * I.VALOR_UNITARIO\n"
    "                ELSE I.QUANTIDADE * I.VALOR_UNITARIO END) OVER (), 2) VALOR_TOTAL_GERAL,\n"
    " (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "     AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) EXPEDIDO\n"
    "  FROM KOVRA_VEN.ITEM_PEDIDO I JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND I.SEQUENCIAL_ITEM_PEDIDO > 0\n"
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");

// Payment conditions allowed by the customer's situation. It ends in a WHERE clause on purpose:
// DBEdit_CondicaoExit appends a further AND to it, and the lookup replaces the parameter by a
// literal. The quoted aliases are read back by name in the exit checks, so a change to them must
// be made there too.
const QString SQL_CondicoesCliente = QStringLiteral(
    "SELECT CP.DESCRICAO \"Descrição\", CP.CODIGO_CONDICAO_PAGAMENTO \"Código\"\n"
    "  FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_FIN.CONDICAO_SITUACAO S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
    "  JOIN KOVRA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE");

// The sales teams of the session user.
const QString SQL_EquipesUsuario = QStringLiteral(
    "SELECT E.CODIGO_EQUIPE_VENDA \"Código\", E.DESCRICAO \"Descrição\", E.ID_EQUIPE_VENDA\n"
    "  FROM KOVRA_VEN.EQUIPE_VENDA E JOIN KOVRA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA\n"
    " WHERE U.USERNAME = USER");

}  // namespace

// Refusal used by the exit checks. They write no return after it and go straight on to copy
// descriptions, so they depend on Recusa not coming back to them.
void RecusaPedido(const QString &Texto, TMsgDlgType Tipo) { Recusa(Texto, Tipo); }

// Builds all controls and queries in code. The call to DS_Pedido below throws when the assistant
// is not open, so the form cannot be created without it. Values that depend on the order or the
// company are left to FormShow, which can run more than once for the same instance.
TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_DevolucaoDigitacaoPedido");
  SetCaption("Digitação Pedido");
  SetBounds(0, 0, 940, 690);
  F_DevolucaoDigitacaoPedido = this;
  // The return's transaction decides the order with the rest of the return.
  ConfirmaTransacao = false;
  // One data source serves all header fields, so an edit in this form goes directly into the
  // assistant's order record.
  TDataSource *ds = DS_Pedido();

  Panel_Cabecalho = CreateControl<TPanel>(this, this, "Panel_Cabecalho");
  Panel_Cabecalho->SetAlign(alTop);
  Panel_Cabecalho->SetHeight(262);
  // Adds one full-width band to the header. Bands are aligned to the top, so hiding one lets those
  // below it move up; FormShow and AplicaSecao rely on this to show or hide whole rows.
  auto painel = [&](const QString &nome, int altura) {
    auto *p = CreateControl<TPanel>(this, Panel_Cabecalho, nome);
    p->SetAlign(alTop);
    p->SetHeight(altura);
    p->SetBevelOuter(bvNone);
    return p;
  };
  // What a header field gives back to the constructor: the input and its lookup button, which are
  // then stored in the form's own members.
  struct TLinha {
    TDBEdit *edit;
    TSpeedButton *botao;
  };
  // Creates a header field: label, code input, lookup button and description text, all placed from
  // x. With x = 8 the input covers 8 to 68, the button 70 to 98, and the text starts at 102. In
  // the terms band a text width of 130 therefore ends at 232, exactly where the next field begins.
  // Changing one width means moving its neighbours.
  auto linha = [&](TPanel *p, const QString &rotulo, const QString &nome, const QString &campo,
                   const QString &descricao, int x, int wDesc) {
    CriaRotulo(this, p, "lbl" + nome, rotulo, x, 0, 150);
    TDBEdit *e = CriaEditDados(this, p, nome, ds, campo, x, 18, 60);
    auto *b = CreateControl<TSpeedButton>(this, p, "B_" + nome);
    b->SetCaption("...");
    b->SetBounds(x + 62, 17, 28, 24);
    CriaTextoDados(this, p, "txt" + nome, ds, descricao, x + 94, 20, wDesc);
    // F3 acts as a click on the lookup button, but only while that button is enabled, so locking
    // the button also closes the keyboard way in. The button is captured by value because the
    // local variable is gone when the key is pressed.
    e->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
      if (Key == Qt::Key_F3 && b->Enabled()) b->Click();
    };
    return TLinha{e, b};
  };

  Panel_Empresa = painel("Panel_Empresa", 44);
  TLinha l = linha(Panel_Empresa, "Empresa", "DBEdit_Empresa", "CODIGO_EMPRESA", "RAZAO_SOCIAL", 8, 420);
  DBEdit_Empresa = l.edit;
  B_Empresa = l.botao;
  auto *lblPedido = CriaRotulo(this, Panel_Empresa, "lblPedido", "Pedido", 610, 6, 86);
  lblPedido->Font()->SetColor(clNavy);
  lblPedido->Font()->SetSize(14);
  lblPedido->SetHeight(30);
  DBText_Numero = CriaTextoDados(this, Panel_Empresa, "DBText_Numero", ds, "NUMERO_PEDIDO", 700, 6, 180);
  DBText_Numero->SetHeight(30);
  DBText_Numero->Font()->SetColor(clNavy);
  DBText_Numero->Font()->SetSize(14);

  Panel_Regiao = painel("Panel_Regiao", 42);
  l = linha(Panel_Regiao, "Região de Venda", "DBEdit_Regiao", "SEQUENCIAL_REGIAO_VENDA", "REGIAO_VENDA", 8, 420);
  DBEdit_Regiao = l.edit;
  B_Regiao = l.botao;

  Panel_Data = painel("Panel_Data", 42);
  CriaRotulo(this, Panel_Data, "lblData", "Data", 8, 0, 80);
  DBEdit_Data = CriaEditDados(this, Panel_Data, "DBEdit_Data", ds, "DATA_EMISSAO", 8, 18, 90);
  // The issue date is shown only; the grey colour marks it like the locked fields set by Trava.
  DBEdit_Data->SetReadOnly(true);
  DBEdit_Data->SetColor(clBtnFace);
  CheckBox1 = CreateControl<TCheckBox>(this, Panel_Data, "CheckBox1");
  CheckBox1->SetCaption("Data Entrega");
  CheckBox1->SetBounds(120, 20, 120, 20);
  // The date input follows this box: AplicaDataEntrega enables it when the box is checked, and
  // empties DATA_ENTREGA when it is not.
  CheckBox1->OnClick = [this](TComponent *s) { CheckBox1Click(s); };
  ZoruzoDBDateTimeEdit1 = CreateControl<TDBDateEdit>(this, Panel_Data, "ZoruzoDBDateTimeEdit1");
  ZoruzoDBDateTimeEdit1->SetDataSource(ds);
  ZoruzoDBDateTimeEdit1->SetDataField("DATA_ENTREGA");
  ZoruzoDBDateTimeEdit1->SetBounds(244, 18, 100, 22);

  Panel_EquipeVenda = painel("Panel_EquipeVenda", 42);
  l = linha(Panel_EquipeVenda, "Equipe de Venda", "dbEquipeVenda", "CODIGO_EQUIPE_VENDA", "DESCRICAO_EQUIPE_VENDA", 8,
            420);
  dbEquipeVenda = l.edit;
  b_EquipeVenda = l.botao;

  Panel_AgenteCliente = painel("Panel_AgenteCliente", 42);
  l = linha(Panel_AgenteCliente, "Agente", "DBEdit_Agente", "CODIGO_ENTIDADE_REPRESENTANTE",
            "NOME_FANTASIA_REPRESENTANTE", 8, 300);
  DBEdit_Agente = l.edit;
  b_representante = l.botao;
  l = linha(Panel_AgenteCliente, "Cliente", "DBEdit_Cliente", "CODIGO_ENTIDADE_CLIENTE", "NOME_FANTASIA_CLIENTE", 420,
            300);
  DBEdit_Cliente = l.edit;
  B_Cliente = l.botao;
  // Replaces the key handler given by linha, so the F3 case has to be repeated here. Escape is
  // added to go back to the agent.
  DBEdit_Cliente->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == Qt::Key_F3 && B_Cliente->Enabled()) B_Cliente->Click();
    else if (Key == Qt::Key_Escape) FocaControle(DBEdit_Agente);
  };

  Panel_Secao = painel("Panel_Secao", 42);
  l = linha(Panel_Secao, "Seção", "DBEdit_Secao", "ID_SECAO_COMERCIAL", "DESCRICAO_SECAO_COMERCIAL", 8, 420);
  DBEdit_Secao = l.edit;
  b_secao = l.botao;

  Panel_Termos = painel("Panel_Termos", 76);
  l = linha(Panel_Termos, "Categoria", "DBEdit_Categoria", "SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO_CATEGORIA", 8, 130);
  DBEdit_Categoria = l.edit;
  B_Categoria = l.botao;
  l = linha(Panel_Termos, "Tabela Preço", "DBEdit_Tabela", "NUMERO_TABELA", "DESCRICAO_TABELA_PRECO", 232, 130);
  DBEdit_Tabela = l.edit;
  B_TabelaPreco = l.botao;
  l = linha(Panel_Termos, "Condição Pagamento", "DBEdit_Condicao", "CODIGO_CONDICAO_PAGAMENTO",
            "DESCRICAO_CONDICAO_PAGAMENTO", 456, 130);
  DBEdit_Condicao = l.edit;
  B_CondicaoPagamento = l.botao;
  l = linha(Panel_Termos, "Espécie Pagamento", "DBEdit_Especie", "ID_ESPECIE_COBRANCA", "DESCRICAO_ESPECIE_COBRANCA",
            680, 130);
  DBEdit_Especie = l.edit;
  B_EspeciePagamento = l.botao;
  // Also replaces the handler from linha. Enter in this last header field goes on to the items by
  // clicking B_AdicionaItens. That button is created further down, which works because the pointer
  // is read through this at the key press, not here.
  DBEdit_Especie->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == Qt::Key_F3 && B_EspeciePagamento->Enabled()) B_EspeciePagamento->Click();
    else if (Key == Qt::Key_Return || Key == Qt::Key_Enter) B_AdicionaItens->Click();
  };
  B_AdicionaItens = CreateControl<TSpeedButton>(this, Panel_Termos, "B_AdicionaItens");
  B_AdicionaItens->SetCaption("&Adiciona Itens");
  B_AdicionaItens->SetBounds(8, 46, 110, 26);
  B_Composicao = CreateControl<TSpeedButton>(this, Panel_Termos, "B_Composicao");
  B_Composicao->SetCaption("&Composição");
  B_Composicao->SetHint("Inclui Produto Composição");
  B_Composicao->SetBounds(122, 46, 100, 26);
  B_Composicao->SetEnabled(false);

  // A panel's row order is its creation order under alTop; the team row hides the region row.
  for (TPanel *p : {Panel_Termos, Panel_Secao, Panel_AgenteCliente, Panel_EquipeVenda, Panel_Data, Panel_Regiao,
                    Panel_Empresa})
    p->SetTop(0);

  // These exit handlers hold the checks of each field. They fire when the focus leaves, and
  // Pesquisa also calls them directly after a lookup, so typed and picked codes pass through the
  // same rules.
  DBEdit_Empresa->OnExit = [this](TComponent *s) { DBEdit_EmpresaExit(s); };
  DBEdit_Regiao->OnExit = [this](TComponent *s) { DBEdit_RegiaoExit(s); };
  dbEquipeVenda->OnExit = [this](TComponent *s) { dbEquipeVendaExit(s); };
  DBEdit_Agente->OnExit = [this](TComponent *s) { DBEdit_AgenteExit(s); };
  DBEdit_Cliente->OnExit = [this](TComponent *s) { DBEdit_ClienteExit(s); };
  DBEdit_Secao->OnExit = [this](TComponent *s) { DBEdit_SecaoExit(s); };
  DBEdit_Categoria->OnExit = [this](TComponent *s) { DBEdit_CategoriaExit(s); };
  DBEdit_Tabela->OnExit = [this](TComponent *s) { DBEdit_TabelaExit(s); };
  DBEdit_Condicao->OnExit = [this](TComponent *s) { DBEdit_CondicaoExit(s); };
  DBEdit_Especie->OnExit = [this](TComponent *s) { DBEdit_EspecieExit(s); };
  B_Empresa->OnClick = [this](TComponent *s) { B_EmpresaClick(s); };
  B_Regiao->OnClick = [this](TComponent *s) { B_RegiaoClick(s); };
  b_EquipeVenda->OnClick = [this](TComponent *s) { b_EquipeVendaClick(s); };
  b_representante->OnClick = [this](TComponent *s) { b_representanteClick(s); };
  B_Cliente->OnClick = [this](TComponent *s) { B_ClienteClick(s); };
  b_secao->OnClick = [this](TComponent *s) { b_secaoClick(s); };
  B_Categoria->OnClick = [this](TComponent *s) { B_CategoriaClick(s); };
  B_TabelaPreco->OnClick = [this](TComponent *s) { B_TabelaPrecoClick(s); };
  B_CondicaoPagamento->OnClick = [this](TComponent *s) { B_CondicaoPagamentoClick(s); };
  B_EspeciePagamento->OnClick = [this](TComponent *s) { B_EspeciePagamentoClick(s); };
  B_AdicionaItens->OnClick = [this](TComponent *s) { B_AdicionaItensClick(s); };
  B_Composicao->OnClick = [this](TComponent *s) { B_ComposicaoClick(s); };

  // ---- credit
  gbSituacaoCliente = CreateControl<TGroupBox>(this, this, "gbSituacaoCliente");
  gbSituacaoCliente->SetCaption("Situação do Cliente ");
  gbSituacaoCliente->SetAlign(alRight);
  gbSituacaoCliente->SetWidth(210);
  lblSituacao = CriaRotulo(this, gbSituacaoCliente, "lblSituacao", "", 8, 22, 194);
  lblSituacao->SetAlignment(taCenter);
  // The label members are filled through pointers to them, in the same order as the titles. Each
  // pair is 24 pixels below the one before, so the third, Débito, sits at 98.
  TLabel **valores[] = {&lblLimitePedido, &lblLimiteCredito, &lblDebito, &lblSaldo};
  const char *titulos[] = {"Limite p/ Pedido", "Limite Crédito", "Débito", "Saldo"};
  for (int i = 0; i < 4; ++i) {
    CriaRotulo(this, gbSituacaoCliente, QString("lblTituloCredito%1").arg(i), titulos[i], 8, 50 + i * 24, 100);
    *valores[i] = CriaRotulo(this, gbSituacaoCliente, QString("lblValorCredito%1").arg(i), "", 104, 50 + i * 24, 98);
    (*valores[i])->SetAlignment(taRightJustify);
  }

  // ---- pages
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  Tab_Produto = CriaAba(this, PageControl1, "Tab_Produto", "&Produtos");
  Tab_Observacao = CriaAba(this, PageControl1, "Tab_Observacao", "&Observações");
  Tab_Descontos = CriaAba(this, PageControl1, "Tab_Descontos", "Descontos");

  Q_Item_Pedido = ConsultaNomeada(this, "Q_Item_Pedido", SQL_Itens);
  UpdQ_Item_Pedido = new TUpdateSQL(this);
  UpdQ_Item_Pedido->SetName("UpdQ_Item_Pedido");
  UpdQ_Item_Pedido->ModifySQL()->SetText(
      "UPDATE /* PRG #5122 */ KOVRA_VEN.ITEM_PEDIDO SET QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,\n"
      " VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA, PRECO_CUSTO = :PRECO_CUSTO,\n"
      " TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO,\n"
      " UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO,\n"
      " PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO, VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO\n"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");
  UpdQ_Item_Pedido->DeleteSQL()->SetText(
      "DELETE /* PRG #5122 */ FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");
  // Grid edits and deletions stay in memory until the updates are applied; UpdQ_Item_Pedido then
  // supplies the statements. It has no insert statement, which fits the BeforeInsert handler
  // below. The OLD_ prefix selects the row by the key value it was read with.
  Q_Item_Pedido->SetCachedUpdates(true);
  Q_Item_Pedido->SetUpdateObject(UpdQ_Item_Pedido);
  // Runs on each opening of the query, so the number formats and the total label are renewed after
  // every reload. The total is read from the current row because the query repeats it on all rows;
  // an empty order has no row to read, hence the fixed 0,00.
  Q_Item_Pedido->AfterOpen = [this](TDataSet *) {
    for (const char *c : {"VALOR_TOTAL", "DESCONTO"})
      if (auto *n = dynamic_cast<TFloatField *>(Q_Item_Pedido->FieldByName(c))) n->SetDisplayFormat("#,###,###,##0.00");
    for (const char *c : {"VALOR_UNITARIO", "VALOR_TOTAL_GERAL", "PRECO_CUSTO", "QUANTIDADE",
                          "VALOR_UNITARIO_FATURAMENTO", "QUANTIDADE_FATURAMENTO"})
      if (auto *n = dynamic_cast<TFloatField *>(Q_Item_Pedido->FieldByName(c))) n->SetDisplayFormat("###,##0.00");
    Lb_ValorTotal->SetCaption(Q_Item_Pedido->IsEmpty() ? QString("0,00")
                                                       : Q_Item_Pedido->FieldByName("VALOR_TOTAL_GERAL")->DisplayText());
  };
  // Abort cancels the insert silently, so moving past the last grid row or pressing Insert does
  // not create an empty item.
  Q_Item_Pedido->BeforeInsert = [](TDataSet *) { Abort(); };
  Q_Item_Pedido->BeforePost = [this](TDataSet *) { Q_Item_PedidoBeforePost(); };
  Q_Item_Pedido->AfterPost = [this](TDataSet *) { Q_Item_PedidoAfterPost(); };
  DS_Item_Pedido = new TDataSource(this);
  DS_Item_Pedido->SetName("DS_Item_Pedido");
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);
  DBGrid1 = CreateControl<TDBGrid>(this, Tab_Produto, "DBGrid1");
  DBGrid1->SetDataSource(DS_Item_Pedido);
  DBGrid1->SetBounds(4, 4, 650, 300);
  // Besides editing, the options ask for confirmation before a deletion and drop an untouched new
  // row when the grid loses the focus.
  DBGrid1->SetOptions(DBGrid1->Options() | dgEditing | dgConfirmDelete | dgCancelOnExit);
  // Field, title, width and read-only flag of each grid column. Quantity, price and the billing
  // columns can be typed in. The unit column is read-only because its two values are set by single
  // keys in OnKeyDown.
  const std::tuple<const char *, const char *, int, bool> colunas[] = {
      {"CODIGO_PRODUTO", "Produto", 60, true},     {"NOME", "Descrição", 200, true},
      {"DATA_VALIDADE", "Validade", 70, true},     {"QUANTIDADE", "Quantidade", 70, false},
      {"TIPO_UNIDADE_MEDIDA", "Und", 34, true},    {"VALOR_UNITARIO", "Unitário", 70, false},
      {"VALOR_TOTAL", "Total", 80, true},          {"UNIDADE_MEDIDA_FATURAMENTO", "Unidade Faturamento", 60, false},
      {"QUANTIDADE_FATURAMENTO", "Quantidade Faturamento", 70, false},
      {"VALOR_UNITARIO_FATURAMENTO", "Vr. Unitário Faturamento", 80, false}};
  for (const auto &[campo, titulo, largura, leitura] : colunas) DBGrid1->AddColumn(campo, titulo, largura)->SetReadOnly(leitura);
  // Puts the row into edit state as soon as a column is entered. The unit keys need this, since
  // OnKeyDown ignores them outside dsEdit. An empty query is left alone, as Edit on an empty
  // dataset would turn into an insert.
  DBGrid1->OnColEnter = [this](TComponent *) {
    if (Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty() && Q_Item_Pedido->State() == dsBrowse) Q_Item_Pedido->Edit();
  };
  // Leaving the price or quantity column triggers the recalculation; the other columns do not.
  DBGrid1->OnColExit = [this](TComponent *) {
    TField *f = DBGrid1->SelectedField();
    if (f && (f->FieldName() == "VALOR_UNITARIO" || f->FieldName() == "QUANTIDADE")) RecalculaItem();
  };
  // Unit choice by one key: G, K or P writes KG, and N or U writes UN. It works on the selected
  // field only when that is the unit column and the row is in edit state.
  DBGrid1->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    TField *f = DBGrid1->SelectedField();
    if (!f || f->FieldName() != "TIPO_UNIDADE_MEDIDA" || Q_Item_Pedido->State() != dsEdit) return;
    if (Key == Qt::Key_G || Key == Qt::Key_K || Key == Qt::Key_P) f->SetAsString("KG");
    else if (Key == Qt::Key_N || Key == Qt::Key_U) f->SetAsString("UN");
  };
  B_ExcluiItem = CreateControl<TSpeedButton>(this, Tab_Produto, "B_ExcluiItem");
  B_ExcluiItem->SetCaption("Exclui");
  B_ExcluiItem->SetHint("Exclui o item");
  B_ExcluiItem->SetBounds(660, 4, 60, 26);
  B_ExcluiItem->OnClick = [this](TComponent *s) { B_ExcluiItemClick(s); };
  CriaRotulo(this, Tab_Produto, "lblValorTotal", "Valor Total Pedido", 4, 312, 110);
  Lb_ValorTotal = CriaRotulo(this, Tab_Produto, "Lb_ValorTotal", "", 116, 312, 100);
  CriaRotulo(this, Tab_Produto, "lblPesoTotal", "Peso Total Pedido", 240, 312, 110);
  Lb_PesoTotal = CriaRotulo(this, Tab_Produto, "Lb_PesoTotal", "", 352, 312, 100);

  // Makes one of the three framed columns of the notes page. A frame is 226 wide and the columns
  // start 230 apart, at 4, 234 and 464.
  auto grupoObs = [&](const QString &nome, const QString &titulo, int x) {
    auto *g = CreateControl<TGroupBox>(this, Tab_Observacao, nome);
    g->SetCaption(titulo);
    g->SetBounds(x, 4, 226, 300);
    return g;
  };
  memoObsFaturamento = CreateControl<TDBMemo>(this, grupoObs("gbObsFaturamento", " Obs. Faturamento ", 4),
                                              "memoObsFaturamento");
  memoObsFaturamento->SetDataSource(ds);
  memoObsFaturamento->SetDataField("OBSERVACAO_NOTA");
  memoObsExpedicao = CreateControl<TDBMemo>(this, grupoObs("gbObsExpedicao", " Obs. Expedição ", 234), "memoObsExpedicao");
  memoObsExpedicao->SetDataSource(ds);
  memoObsExpedicao->SetDataField("OBSERVACAO");
  // A plain memo, not bound to the order like the other two: its text has no field in Q_Pedido and
  // is written to the new load list when the form closes.
  memoObsRomaneio = CreateControl<TMemo>(this, grupoObs("gbObsRomaneio", " Obs. Romaneio ", 464), "memoObsRomaneio");
  for (TWinControl *m : std::initializer_list<TWinControl *>{memoObsFaturamento, memoObsExpedicao, memoObsRomaneio})
    m->SetAlign(alClient);

  // Index 0 is promotional, 1 special and 2 financial. RegrasDesconto addresses its rows by the
  // same numbers, so the order here and there must stay equal.
  TLabel **rotulos[] = {&lblDescontoPromocional, &lblDescontoEspecial, &lblDescontoFinanceiro};
  TDBEdit **edits[] = {&DBEdit_DescontoPromocional, &DBEdit_DescontoEspecial, &DBEdit_DescontoDuplicata};
  const char *descontos[][2] = {{"Desconto Promocional", "DESCONTO_PROMOCIONAL"},
                                {"Desconto Especial", "DESCONTO_ESPECIAL"},
                                {"Desconto Financeiro", "DESCONTO_DUPLICATA"}};
  for (int i = 0; i < 3; ++i) {
    // Rows are 30 pixels apart: 12, 42 and 72.
    const int y = 12 + i * 30;
    *rotulos[i] = CriaRotulo(this, Tab_Descontos, QString("lblDesconto%1").arg(i), descontos[i][0], 8, y + 3, 130);
    *edits[i] = CriaEditDados(this, Tab_Descontos, QString("DBEdit_Desconto%1").arg(i), ds, descontos[i][1], 140, y, 60);
    lblPct[i] = CriaRotulo(this, Tab_Descontos, QString("lblPct%1").arg(i), "%", 204, y + 3, 20);
  }

  // ---- the tool bar's "&Devolução"
  CriaDivisor(this, ToolBar1, "Divisor_Devolucao");
  B_Devolucao = CriaBotao(this, ToolBar1, "B_Devolucao", "&Devolução", "Devolução", FamiliaAntiga);
  B_Devolucao->OnClick = [this](TComponent *s) { B_DevolucaoClick(s); };

  // ---- datasets
  Q_VerificaPermissao = ConsultaNomeada(
      this, "Q_VerificaPermissao",
      "SELECT NVL(VISUALIZAR_PEDIDOS, 0) VISUALIZAR_PEDIDOS, NVL(ALTERAR_PEDIDOS, 0) ALTERAR_PEDIDOS\n"
      "  FROM KOVRA_RH.FUNCIONARIO WHERE USERNAME LIKE :USUARIO");
  // The left join keeps an entity that has no customer record: it returns one row with an empty
  // CODIGO_CLIENTE. TEM_SECAO counts the customer's commercial sections and decides whether the
  // section band appears.
  Q_Cliente = ConsultaNomeada(
      this, "Q_Cliente",
      "SELECT E.ID_ENTIDADE, C.CGC_MATRIZ, C.CODIGO_CLIENTE,\n"
      " (SELECT COUNT(*) FROM KOVRA_VEN.SECAO_COMERCIAL_CLIENTE S WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO\n"
      "  FROM KOVRA_VEN.ENTIDADE E LEFT JOIN KOVRA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE\n"
      " WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE");
  // Each opening of Q_Cliente applies the section rule, both when the form is shown and when
  // another customer is entered, so callers do not call AplicaSecao themselves.
  Q_Cliente->AfterOpen = [this](TDataSet *) { AplicaSecao(); };
  Q_Entidade = ConsultaNomeada(this, "Q_Entidade",
                               "SELECT ID_ENTIDADE, FANTASIA FROM KOVRA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE");
  Q_Credito_Cliente = ConsultaNomeada(this, "Q_Credito_Cliente", SQL_Credito);
  // Weight of the order: rows in P count their quantity as kilos, the others count net weight
  // times quantity. 40 kilos plus 10 units of 2.5 kg give 65.
  Q_Peso = ConsultaNomeada(
      this, "Q_Peso",
      "SELECT NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE ELSE P.PESO_LIQUIDO * I.QUANTIDADE END), 0)"
      " PESO_BRUTO\n  FROM KOVRA_VEN.ITEM_PEDIDO I JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  Q_TipoComissao = ConsultaNomeada(
      this, "Q_TipoComissao",
      "SELECT T.COMPOSICAO FROM KOVRA_FIN.TIPO_COMISSAO T JOIN KOVRA_FIN.REPRESENTANTE R ON R.TIPO_COMISSAO = T.TIPO_COMISSAO\n"
      " WHERE R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE");
  Q_Composicao = ConsultaNomeada(
      this, "Q_Composicao",
      "SELECT SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE FROM KOVRA_VEN.COMPOSICAO WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");
  // Calls a database function as if it were a table. The price depends on customer, company,
  // payment condition, date, region, agent, collection kind, section and weight besides table and
  // product, so a change to one of these header fields can change the item price.
  Q_PPL_TABELA_PRECO = ConsultaNomeada(
      this, "Q_PPL_TABELA_PRECO",
      "SELECT PPL.* FROM TABLE(KOVRA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO, :SEQ_PRODUTO,"
      " :CODIGO_EMPRESA, :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, :DATA, :SEQUENCIAL_LINHA, :SEQUENCIAL_REGIAO_VENDA,"
      " :CODIGO_REPRESENTANTE, :SEQ_ESPECIE_COBRANCA, :ID_SECAO_COMERCIAL, :PESO)) PPL");

  FirstTabField = DBEdit_Empresa;
  OnShow = [this](TComponent *s) { FormShow(s); };
}

TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido() {
  // Clears the global only if it still points here; if a second instance has taken it over, that
  // one stays reachable.
  if (F_DevolucaoDigitacaoPedido == this) F_DevolucaoDigitacaoPedido = nullptr;
}

// The single way to the assistant. With none open it throws a readable error, so the methods that
// go through it need no null check of their own.
TF_DevolucaoMercadoriaAssistente *TF_DevolucaoDigitacaoPedido::Assistente() const {
  if (!F_DevolucaoMercadoriaAssistente) throw Exception("O assistente de devolução de mercadoria não está aberto.");
  return F_DevolucaoMercadoriaAssistente;
}

TDataSource *TF_DevolucaoDigitacaoPedido::DS_Pedido() const { return Assistente()->DS_Pedido; }

// Looks a field up in the assistant's order on each call, so no pointer is kept that a reopened
// dataset could leave stale.
TField *TF_DevolucaoDigitacaoPedido::Campo(const char *Nome) const { return Assistente()->Q_Pedido->FieldByName(Nome); }

// True in edit and insert state, the states in which fields accept values. Checks that write to
// the order test it first, since the form can also be opened just to view an order.
bool TF_DevolucaoDigitacaoPedido::Editando() const {
  const TDataSetState s = Assistente()->Q_Pedido->State();
  return s == dsEdit || s == dsInsert;
}

// Tells an exit check whether there is something to look up. A null code, the code 0 and a record
// that VerificaRegistroAlterado reports as unchanged all give false, so tabbing through an
// untouched order sends no queries and raises no messages. The field is found through the input's
// own DataField.
bool TF_DevolucaoDigitacaoPedido::Verifica(TDBEdit *Edit) const {
  TField *f = Campo(Edit->DataField().toUtf8().constData());
  return !f->IsNull() && f->AsString().trimmed() != "0" && VerificaRegistroAlterado(Assistente()->Q_Pedido);
}

// Shared lookup. CampoResultado is the position, counted from 1, of the column that holds the
// code: with "Descrição" first and "Código" second the caller passes 2. The result goes into the
// field bound to Edit.
void TF_DevolucaoDigitacaoPedido::Pesquisa(TDBEdit *Edit, const QString &Sql, int CampoResultado, int Coluna,
                                          int Operador) {
  // Focus moves to the field first, so that the check of whichever field was being edited can run
  // before the search opens.
  FocaControle(Edit);
  QVariant v;
  F_PesquisaGlobal2->Open(Sql, CampoResultado, v, pgWordSearch, Operador, Coluna);
  // v stays null when nothing was chosen; the order is then neither changed nor put into edit
  // state.
  if (v.isNull()) return;
  if (!Editando()) Assistente()->Q_Pedido->Edit();
  Campo(Edit->DataField().toUtf8().constData())->SetValue(v);
  // Runs the field's check at once instead of waiting for the focus to leave, so descriptions and
  // dependent codes are filled right after the choice. A refusal there acts as it does for a typed
  // code.
  if (Edit->OnExit) Edit->OnExit(Edit);
}

// ---- show -------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::FormShow(TComponent *Sender) {
  // The base class goes first; what follows then sets the state of the controls for this order.
  // B_NovoClick also calls this method after inserting a new order, so each step must work a
  // second time on the same form.
  TF_DetailGrid2::FormShow(Sender);
  TF_DevolucaoMercadoriaAssistente *a = Assistente();
  TQuery *pedido = a->Q_Pedido;
  // The parameters come from the company chosen on the return screen. If that screen is not open,
  // the order's own company is used.
  const QString empresaDevolucao = F_DevolucaoMercadoria ? F_DevolucaoMercadoria->DBLookupComboBox1->KeyValue().toString()
                                                         : Campo("CODIGO_EMPRESA")->AsString();
  vFiltroCategoriaVenda =
      RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(FILTRO_CATEGORIA_PEDIDO, 0)", "CODIGO_EMPRESA", {}, empresaDevolucao).toInt();
  vFiltro_digitacao_pedido =
      RetornaCampo("KOVRA_VEN.PARAMETROS", "FILTRO_DIGITACAO_PEDIDO", "CODIGO_EMPRESA", {}, empresaDevolucao).toString();
  // The company chooses between sales team and region: with E the team band shows, otherwise the
  // region band. Other methods test the same letter to decide which queries apply.
  Panel_EquipeVenda->SetVisible(vFiltro_digitacao_pedido == "E");
  Panel_Regiao->SetVisible(!Panel_EquipeVenda->Visible());
  Panel_Cabecalho->SetHeight(262);
  tabela_preco_descentralizada = RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(TABELA_PRECO_DESCENTRALIZADA, 0)",
                                              "CODIGO_EMPRESA", {}, DBEdit_Empresa->Text().trimmed())
                                     .toInt();
  LimiteItensPedido = RetornaConfiguracao("LIMITE_ITENS_PEDIDO").toInt();
  MainTable = pedido;
  // Discounts are offered when an existing order is being edited. A new or merely viewed order
  // starts without the tab; a new one can gain it once an agent or customer is entered, because
  // those checks call RegrasDesconto.
  if (pedido->State() == dsEdit) {
    CheckBox1->SetChecked(!Campo("DATA_ENTREGA")->IsNull());
    RegrasDesconto();
  } else {
    Tab_Descontos->SetTabVisible(false);
  }
  // Runs before the company field gets the focus: with a delivery date set, AplicaDataEntrega
  // moves the focus to the date, and the next line takes it back to the first field.
  AplicaDataEntrega();
  FocaControle(DBEdit_Empresa);
  // Hidden before the query is opened, because its AfterOpen handler shows the band again when the
  // customer has sections. The other way round the band would stay hidden.
  Panel_Secao->SetVisible(false);
  Q_Cliente->Close();
  Q_Cliente->ParamByName("CODIGO_ENTIDADE")->SetValue(Campo("CODIGO_ENTIDADE_CLIENTE")->Value());
  Q_Cliente->Open();
  AbreCredito();
  AbreItens();
  // Reopened for the current user each time. The region and agent lookups read VISUALIZAR_PEDIDOS
  // from it later, so it has to stay open while the form is in use.
  Q_VerificaPermissao->Close();
  Q_VerificaPermissao->ParamByName("USUARIO")->SetAsString(RetornaUsuario());
  Q_VerificaPermissao->Open();
  // The table follows the items first; the customer's own table then decides.
  Trava(DBEdit_Tabela, !Q_Item_Pedido->IsEmpty());
  B_TabelaPreco->SetEnabled(Q_Item_Pedido->IsEmpty());
  const bool tabelaCliente = !Campo("TABELA_CLIENTE")->IsNull();
  Trava(DBEdit_Tabela, tabelaCliente);
  B_TabelaPreco->SetEnabled(!tabelaCliente);
  // The payment condition is free on a new order. On an existing one it needs VISUALIZAR_PEDIDOS
  // equal to 1; a user without an employee record has no row and gets it locked.
  const bool condicao = pedido->State() == dsInsert ||
                        (!Q_VerificaPermissao->IsEmpty() && Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->AsInteger() == 1);
  Trava(DBEdit_Condicao, !condicao);
  B_CondicaoPagamento->SetEnabled(condicao);
  PageControl1->SetActivePage(Tab_Produto);
  B_Devolucao->SetVisible(Historico_Pedido);
  B_Devolucao->SetEnabled(Historico_Pedido);
  // The three billing columns appear only for companies that enable the billing criterion. The
  // flag is read from the order's company, not from that of the return.
  const bool criterio = RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(HABILITA_CRITERIO_FATURAMENTO, 0)", "CODIGO_EMPRESA",
                                     {}, Campo("CODIGO_EMPRESA")->AsString())
                            .toInt() == 1;
  for (const char *c : {"UNIDADE_MEDIDA_FATURAMENTO", "QUANTIDADE_FATURAMENTO", "VALOR_UNITARIO_FATURAMENTO"})
    DBGrid1->ColumnByFieldName(c)->SetVisible(criterio);
  // Must come after the parameters are read, since it tests vFiltro_digitacao_pedido, and before
  // the block below, which would otherwise have its agent button switched on again.
  AplicaRepresentanteConectado();
  // Shown to be looked at (its controls switched off by the opener): the rules above open no lookup.
  if (!B_Grava->Enabled())
    for (TSpeedButton *b : {B_Empresa, B_Regiao, b_EquipeVenda, b_representante, B_Cliente, b_secao, B_Categoria,
                            B_TabelaPreco, B_CondicaoPagamento, B_EspeciePagamento})
      b->SetEnabled(false);
}

// Finds out whether the session user is an agent, through the entity shared by employee and agent
// records. Under the team filter such a user gets their own code on a new order. A user who is no
// agent starts a new order with the agent fields empty and free to fill.
void TF_DevolucaoDigitacaoPedido::AplicaRepresentanteConectado() {
  auto r = NovaConsulta(
      "SELECT E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.TIPO_AGENTE, E.FANTASIA\n"
      "  FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
      "  JOIN KOVRA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = R.ID_ENTIDADE WHERE F.USERNAME = USER",
      {});
  r->Open();
  TQuery *pedido = Assistente()->Q_Pedido;
  const bool novo = pedido->State() == dsInsert;
  if (!r->IsEmpty()) {
    vRepresentanteDigitando = true;
    vTipoRepresentante = r->FieldByName("TIPO_AGENTE")->AsString();
    if (vFiltro_digitacao_pedido == "E") {
      if (novo) {
        Campo("CODIGO_ENTIDADE_REPRESENTANTE")->SetValue(r->FieldByName("CODIGO_ENTIDADE")->Value());
        Campo("CODIGO_REPRESENTANTE")->SetValue(r->FieldByName("CODIGO_REPRESENTANTE")->Value());
        Campo("NOME_FANTASIA_REPRESENTANTE")->SetValue(r->FieldByName("FANTASIA")->Value());
      }
      // An agent whose type is S or G may choose another agent; for other types the field stays
      // read-only and its lookup is off. This applies under the team filter only.
      const bool muda = vTipoRepresentante == "S" || vTipoRepresentante == "G";
      DBEdit_Agente->SetReadOnly(!muda);
      DBEdit_Agente->SetColor(muda ? clWindow : clBtnFace);
      b_representante->SetEnabled(muda);
    }
  } else {
    vRepresentanteDigitando = false;
    if (novo)
      for (const char *c : {"CODIGO_ENTIDADE_REPRESENTANTE", "CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE"})
        Campo(c)->Clear();
    DBEdit_Agente->SetReadOnly(false);
    DBEdit_Agente->SetColor(clWindow);
    b_representante->SetEnabled(true);
  }
}

// Keeps box, date field and input in step. Unchecking erases the date in the order, but only while
// the order accepts values; a viewed order is not touched.
void TF_DevolucaoDigitacaoPedido::AplicaDataEntrega() {
  const bool marcado = CheckBox1->Checked();
  if (!marcado && Editando()) Campo("DATA_ENTREGA")->Clear();
  Trava(ZoruzoDBDateTimeEdit1, !marcado);
  if (marcado) FocaControle(ZoruzoDBDateTimeEdit1);
}

// After unchecking, the focus moves on to the next useful field: the agent on a new order, the
// category on an existing one. When the box is checked, AplicaDataEntrega has already put it on
// the date.
void TF_DevolucaoDigitacaoPedido::CheckBox1Click(TComponent *) {
  AplicaDataEntrega();
  if (!CheckBox1->Checked())
    FocaControle(Assistente()->Q_Pedido->State() == dsInsert ? DBEdit_Agente : DBEdit_Categoria);
}

// Shows the section band when the customer has sections. On a new order it also locks the price
// table, because the table then comes from the chosen section (see DBEdit_SecaoExit). An order
// that is not being edited, or an unknown customer, leaves the band as it was.
void TF_DevolucaoDigitacaoPedido::AplicaSecao() {
  if (!Editando() || Q_Cliente->IsEmpty()) return;
  const bool secoes = Q_Cliente->FieldByName("TEM_SECAO")->AsInteger() > 0;
  Panel_Secao->SetVisible(secoes);
  if (Assistente()->Q_Pedido->State() == dsInsert) {
    Trava(DBEdit_Tabela, secoes);
    B_TabelaPreco->SetEnabled(!secoes);
  }
}

// Reads the credit figures for the order's current customer and company. It has to be called again
// after CODIGO_CLIENTE changes, as DBEdit_ClienteExit does. A customer that is not found empties
// the labels rather than showing zeros.
void TF_DevolucaoDigitacaoPedido::AbreCredito() {
  Q_Credito_Cliente->Close();
  Q_Credito_Cliente->ParamByName("CODIGO_CLIENTE")->SetValue(Campo("CODIGO_CLIENTE")->Value());
  Q_Credito_Cliente->ParamByName("CODIGO_EMPRESA")->SetValue(Campo("CODIGO_EMPRESA")->Value());
  Q_Credito_Cliente->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(Campo("SEQUENCIAL_PEDIDO")->Value());
  Q_Credito_Cliente->Open();
  auto valor = [this](const char *c) {
    return Q_Credito_Cliente->IsEmpty() ? QString()
                                        : FormatFloat("#,###,###,##0.00", Q_Credito_Cliente->FieldByName(c)->AsFloat());
  };
  lblSituacao->SetCaption(Q_Credito_Cliente->IsEmpty() ? QString() : Q_Credito_Cliente->FieldByName("DESCRICAO")->AsString());
  lblLimitePedido->SetCaption(valor("LIMITE_PEDIDO"));
  lblLimiteCredito->SetCaption(valor("LIMITE_CREDITO"));
  lblDebito->SetCaption(valor("LIMITE_DEBITO"));
  lblSaldo->SetCaption(valor("SALDO"));
}

// Decides which discounts may be entered for the agent and customer now in the order. It is called
// from both of their exit checks, because either one can change the answer.
void TF_DevolucaoDigitacaoPedido::RegrasDesconto() {
  auto r = NovaConsulta("SELECT NVL(DESCONTO_PROMOCIONAL, 0) P, NVL(DESCONTO_CONCEDIDO, 0) C, NVL(DESCONTO_ESPECIAL, 0) E\n"
                        "  FROM KOVRA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :R",
                        {{"R", Campo("CODIGO_REPRESENTANTE")->Value()}});
  r->Open();
  const bool promocional = !r->IsEmpty() && r->FieldByName("P")->AsInteger() == 1;
  const bool concedido = !r->IsEmpty() && r->FieldByName("C")->AsInteger() == 1;
  const bool especialAgente = !r->IsEmpty() && r->FieldByName("E")->AsInteger() == 1;
  const bool especialCliente = RetornaCampo("KOVRA_FIN.CLIENTE", "NVL(PERMITIR_DESCONTO_ESPECIAL, 0)", "CODIGO_CLIENTE",
                                            {}, Campo("CODIGO_CLIENTE")->AsString())
                                   .toInt() == 1;
  // The special discount needs the consent of both sides: an agent allowed to give it and a
  // customer allowed to get it. The other two depend on the agent alone.
  const bool especial = especialAgente && especialCliente;
  if (!promocional && !concedido && !especial) {
    Tab_Descontos->SetTabVisible(false);
    return;
  }
  Tab_Descontos->SetTabVisible(true);
  // The row number ties a rule to its label, input and percent sign. The rules are not listed in
  // row order: DESCONTO_DUPLICATA belongs to row 2 and DESCONTO_ESPECIAL to row 1.
  const struct {
    bool mostra;
    int linha;
    const char *campo;
  } regras[] = {{promocional, 0, "DESCONTO_PROMOCIONAL"}, {concedido, 2, "DESCONTO_DUPLICATA"}, {especial, 1, "DESCONTO_ESPECIAL"}};
  TLabel *rotulos[] = {lblDescontoPromocional, lblDescontoEspecial, lblDescontoFinanceiro};
  TDBEdit *edits[] = {DBEdit_DescontoPromocional, DBEdit_DescontoEspecial, DBEdit_DescontoDuplicata};
  for (const auto &r : regras) {
    rotulos[r.linha]->SetVisible(r.mostra);
    edits[r.linha]->SetVisible(r.mostra);
    lblPct[r.linha]->SetVisible(r.mostra);
    // A discount hidden by its rule is set to zero, so a value typed for an earlier agent or
    // customer does not stay in the order unseen.
    if (!r.mostra && Editando()) Campo(r.campo)->SetAsFloat(0);
  }
}

// ---- lookups ----------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::B_EmpresaClick(TComponent *) {
  Pesquisa(DBEdit_Empresa,
           "SELECT CODIGO_EMPRESA \"Código Empresa\", '(' || LPAD(CODIGO_EMPRESA, 2, '0') || ') ' || RAZAO_SOCIAL"
           " \"Razão Social\"\n  FROM KOVRA_FIS.EMPRESA WHERE KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1",
           1, 2, 1);
}

void TF_DevolucaoDigitacaoPedido::B_RegiaoClick(TComponent *) {
  // A user with VISUALIZAR_PEDIDOS may pick from all regions; without it the list holds just the
  // regions assigned to the session user. DBEdit_RegiaoExit applies the same split to a typed
  // code.
  const bool todas = !Q_VerificaPermissao->IsEmpty() && Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->AsInteger() != 0;
  Pesquisa(DBEdit_Regiao,
           todas ? QString("SELECT SEQUENCIAL_REGIAO_VENDA \"Código\", NOME \"Nome\" FROM KOVRA_FIN.REGIAO_VENDA")
                 : QString("SELECT R.SEQUENCIAL_REGIAO_VENDA \"Código\", R.NOME \"Nome\" FROM KOVRA_FIN.REGIAO_VENDA R\n"
                           " WHERE EXISTS (SELECT 1 FROM KOVRA_FIN.REGIAO_USUARIO U"
                           " WHERE U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA AND U.USUARIO = USER)"),
           1, 2, 1);
}

void TF_DevolucaoDigitacaoPedido::b_EquipeVendaClick(TComponent *) {
  // Wraps the shared query to leave out ID_EQUIPE_VENDA, which it also returns, and to sort by
  // name. The first column is the code that goes back into the field.
  Pesquisa(dbEquipeVenda,
           "SELECT \"Código\", \"Descrição\" FROM (" + SQL_EquipesUsuario + ") X ORDER BY \"Descrição\"", 1, 2, 1);
}

void TF_DevolucaoDigitacaoPedido::b_representanteClick(TComponent *) {
  QString sql;
  // Without the region filter, agents come from the user's own sales teams, narrowed to the
  // order's team if one is entered. DISTINCT is needed because an agent in two of these teams
  // would otherwise be listed twice.
  if (vFiltro_digitacao_pedido != "R") {
    const QString equipe = Campo("CODIGO_EQUIPE_VENDA")->AsString().trimmed();
    sql = "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Nome Fantasia\"\n"
          "  FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
          "  JOIN KOVRA_VEN.EQUIPE_VENDA_MEMBRO M ON M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
          "  JOIN (" + SQL_EquipesUsuario + ") Q ON Q.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA";
    // The team code is turned into a number before it enters the SQL text; text that is not a
    // number becomes 0.
    if (!equipe.isEmpty() && equipe != "0") sql += "\n WHERE Q.\"Código\" = " + QString::number(equipe.toLongLong());
  } else {
    sql = "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Nome Fantasia\"\n"
          "  FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
          "  JOIN KOVRA_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
          " WHERE RR.SEQUENCIAL_REGIAO_VENDA = " + Numero(Campo("SEQUENCIAL_REGIAO_VENDA")->AsFloat()) +
          "\n   AND EXISTS (SELECT 1 FROM KOVRA_FIN.REGIAO_USUARIO U WHERE U.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA";
    // Without the view permission the region must be one of the user's own. With it, the region
    // still needs to be assigned to some user, because the EXISTS itself stays.
    if (Q_VerificaPermissao->IsEmpty() || Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->AsInteger() == 0)
      sql += " AND U.USUARIO = USER";
    sql += ")";
  }
  Pesquisa(DBEdit_Agente, sql, 1, 2, 1);
}

void TF_DevolucaoDigitacaoPedido::B_ClienteClick(TComponent *) {
  QString sql = "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.RAZAO_SOCIAL \"Razão Social\","
                " E.CPF_CNPJ \"CNPJ\"\n  FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_FIN.CLIENTE_REPRESENTANTE CR"
                " ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n  JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE";
  // Under the region filter the customer must match both agent and region. Under the other filters
  // the agent limits the list if one is entered, and with no agent all customers that have an
  // agent are offered. DISTINCT keeps a customer with several agents to one line.
  const double agente = Campo("CODIGO_REPRESENTANTE")->AsFloat();
  if (vFiltro_digitacao_pedido == "R")
    sql += "\n WHERE CR.CODIGO_REPRESENTANTE = " + Numero(agente) +
           " AND C.SEQUENCIAL_REGIAO_VENDA = " + Numero(Campo("SEQUENCIAL_REGIAO_VENDA")->AsFloat());
  else if (!Campo("CODIGO_REPRESENTANTE")->IsNull())
    sql += "\n WHERE CR.CODIGO_REPRESENTANTE = " + Numero(agente);
  Pesquisa(DBEdit_Cliente, sql + "\n ORDER BY 2", 1, 2, 1);
}

// Query for the category lookup. vFiltroCategoriaVenda chooses the source: 0 takes the agent's
// categories, 1 the customer's, and other values both. In each case a category restricted by
// company must list the order's company.
QString TF_DevolucaoDigitacaoPedido::SqlCategorias() const {
  const QString empresa = Numero(Campo("CODIGO_EMPRESA")->AsFloat());
  const QString regra = " AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0 OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM"
                        " KOVRA_VEN.CATEGORIA_PEDIDO_EMPRESA CE WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO ="
                        " C.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = " + empresa + ")))";
  // Builds the select for one source. The letter adds a fourth column that marks where a row came
  // from; the combined query sorts by it, and without a letter the column is absent.
  auto de = [&](const QString &tabela, const QString &coluna, double codigo, const QString &letra) {
    return "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\", NVL(C.CATEGORIA_DEFAULT, 0)"
           " \"Default\"" + (letra.isEmpty() ? QString() : ", '" + letra + "' \"Origem\"") +
           "\n  FROM KOVRA_VEN.CATEGORIA_PEDIDO C JOIN KOVRA_VEN." + tabela + " X ON X.SEQUENCIAL_CATEGORIA_PEDIDO ="
           " C.SEQUENCIAL_CATEGORIA_PEDIDO\n WHERE X." + coluna + " = " + Numero(codigo) + regra;
  };
  const double agente = Campo("CODIGO_REPRESENTANTE")->AsFloat(), cliente = Campo("CODIGO_CLIENTE")->AsFloat();
  switch (vFiltroCategoriaVenda) {
    case 0: return de("CATEGORIA_PEDIDO_REPRESENTANTE", "CODIGO_REPRESENTANTE", agente, {}) + "\n ORDER BY 3 DESC";
    case 1: return de("CATEGORIA_PEDIDO_CLIENTE", "CODIGO_CLIENTE", cliente, {}) + "\n ORDER BY 3 DESC";
    default: {
      const QString uniao = de("CATEGORIA_PEDIDO_REPRESENTANTE", "CODIGO_REPRESENTANTE", agente, "R") + "\nUNION\n" +
                            de("CATEGORIA_PEDIDO_CLIENTE", "CODIGO_CLIENTE", cliente, "C");
      // Both sources are listed, and the sort decides which comes first: with 2 the descending
      // order puts R, the agent, before C; with higher values C comes first. Inside each group the
      // default categories lead. A category found in both sources appears twice, since the letter
      // makes the rows differ for UNION.
      return uniao + (vFiltroCategoriaVenda == 2 ? "\n ORDER BY 4 DESC, 3 DESC, 1 DESC" : "\n ORDER BY 4, 3, 1 DESC");
    }
  }
}

void TF_DevolucaoDigitacaoPedido::B_CategoriaClick(TComponent *) { Pesquisa(DBEdit_Categoria, SqlCategorias(), 1, 1, 3); }

void TF_DevolucaoDigitacaoPedido::B_TabelaPrecoClick(TComponent *) {
  // Offers price tables that are not cancelled and are linked to the agent. If the company
  // parameter says tables are kept per company, the order's company must match as well.
  QString sql = "SELECT T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\"\n"
                "  FROM KOVRA_VEN.TABELA_PRECO T JOIN KOVRA_VEN.TABELA_PRECO_REPRESENTANTE R"
                " ON R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n WHERE NVL(T.CANCELADO, 0) <> 1"
                " AND R.CODIGO_REPRESENTANTE = " + Numero(Campo("CODIGO_REPRESENTANTE")->AsFloat());
  if (tabela_preco_descentralizada == 1) sql += " AND T.CODIGO_EMPRESA = " + Numero(Campo("CODIGO_EMPRESA")->AsFloat());
  Pesquisa(DBEdit_Tabela, sql, 2, 1, 1);
}

void TF_DevolucaoDigitacaoPedido::B_CondicaoPagamentoClick(TComponent *) {
  // The search receives plain SQL text, so the parameter is replaced by the customer number. The
  // colon is part of the searched text, which leaves the column name C.CODIGO_CLIENTE intact.
  Pesquisa(DBEdit_Condicao, QString(SQL_CondicoesCliente).replace(":CODIGO_CLIENTE", Numero(Campo("CODIGO_CLIENTE")->AsFloat())),
           2, 1, 1);
}

void TF_DevolucaoDigitacaoPedido::B_EspeciePagamentoClick(TComponent *) {
  const QString tipo = "DECODE(E.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', E.TIPO)";
  // The list belongs to the customer or to the agent, depending on especie_pagamento_cliente,
  // which DBEdit_ClienteExit sets when it finds payment kinds of the customer. DBEdit_EspecieExit
  // checks against the same source.
  const QString sql =
      especie_pagamento_cliente
          ? "SELECT E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\", " + tipo +
                " \"Tipo\"\n  FROM KOVRA_FIN.ESPECIE_COBRANCA E JOIN KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE X"
                " ON X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA\n WHERE X.CODIGO_CLIENTE = " +
                Numero(Campo("CODIGO_CLIENTE")->AsFloat())
          : "SELECT E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\", " + tipo +
                " \"Tipo\"\n  FROM KOVRA_FIN.ESPECIE_COBRANCA E JOIN KOVRA_FIN.ESPECIE_COBRANCA_REPRES X"
                " ON X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA\n WHERE X.CODIGO_REPRESENTANTE = " +
                Numero(Campo("CODIGO_REPRESENTANTE")->AsFloat());
  Pesquisa(DBEdit_Especie, sql, 2, 1, 1);
}

void TF_DevolucaoDigitacaoPedido::b_secaoClick(TComponent *) {
  // Lists the sections linked to the order's customer; the code is the second column, hence the 2.
  Pesquisa(DBEdit_Secao,
           "SELECT S.DESCRICAO \"Descrição\", S.ID_SECAO_COMERCIAL \"Código\"\n"
           "  FROM KOVRA_VEN.SECAO_COMERCIAL S JOIN KOVRA_VEN.SECAO_COMERCIAL_CLIENTE C"
           " ON C.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL\n WHERE C.CODIGO_CLIENTE = " +
               Numero(Campo("CODIGO_CLIENTE")->AsFloat()),
           2, 1, 3);
}

// ---- exit checks ------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::DBEdit_EmpresaExit(TComponent *) {
  // Nothing is written unless the order accepts values, so leaving the field of a viewed order is
  // harmless.
  if (!Editando()) return;
  Campo("RAZAO_SOCIAL")->SetValue(
      RetornaCampo("KOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", {}, Campo("CODIGO_EMPRESA")->AsString()));
}

void TF_DevolucaoDigitacaoPedido::DBEdit_RegiaoExit(TComponent *) {
  if (!Editando()) return;
  TField *regiao = Campo("SEQUENCIAL_REGIAO_VENDA");
  const bool todas = !Q_VerificaPermissao->IsEmpty() && Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->AsInteger() != 0;
  if (todas) {
    Campo("REGIAO_VENDA")->SetValue(
        RetornaCampo("KOVRA_FIN.REGIAO_VENDA", "NOME", "SEQUENCIAL_REGIAO_VENDA", {}, regiao->AsString()));
    return;
  }
  // An empty or zero region is accepted: the name is cleared and the user may go on. A region that
  // is not the user's own clears the name too, but sends the focus back to the field.
  if (regiao->IsNull() || regiao->AsFloat() == 0) {
    Campo("REGIAO_VENDA")->Clear();
    return;
  }
  auto q = NovaConsulta("SELECT R.NOME FROM KOVRA_FIN.REGIAO_VENDA R JOIN KOVRA_FIN.REGIAO_USUARIO U"
                        " ON U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
                        " WHERE R.SEQUENCIAL_REGIAO_VENDA = :R AND U.USUARIO = USER",
                        {{"R", regiao->Value()}});
  q->Open();
  if (q->IsEmpty()) {
    Campo("REGIAO_VENDA")->Clear();
    FocaControle(DBEdit_Regiao);
    return;
  }
  Campo("REGIAO_VENDA")->SetValue(q->FieldByName("NOME")->Value());
}

void TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit(TComponent *) {
  // A team the user does not belong to raises no message; its name and internal id are cleared
  // instead. Both are set together, so the id always matches the shown code.
  if (!Verifica(dbEquipeVenda)) return;
  auto q = NovaConsulta(SQL_EquipesUsuario + " AND E.CODIGO_EQUIPE_VENDA = :C", {{"C", Campo("CODIGO_EQUIPE_VENDA")->Value()}});
  q->Open();
  Campo("DESCRICAO_EQUIPE_VENDA")->SetValue(q->IsEmpty() ? QVariant() : q->FieldByName("Descrição")->Value());
  Campo("ID_EQUIPE_VENDA")->SetValue(q->IsEmpty() ? QVariant() : q->FieldByName("ID_EQUIPE_VENDA")->Value());
}

// Checks the typed agent and turns the entity code into the agent code, which the customer,
// category and price table checks use. It therefore has to run before them.
void TF_DevolucaoDigitacaoPedido::DBEdit_AgenteExit(TComponent *) {
  if (!Verifica(DBEdit_Agente)) return;
  const QVariant entidade = Campo("CODIGO_ENTIDADE_REPRESENTANTE")->Value();
  if (vFiltro_digitacao_pedido == "E") {
    const QString equipe = Campo("CODIGO_EQUIPE_VENDA")->AsString().trimmed();
    QString sql = "SELECT R.CODIGO_REPRESENTANTE, E.FANTASIA\n"
                  "  FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
                  "  JOIN KOVRA_VEN.EQUIPE_VENDA_MEMBRO M ON M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
                  "  JOIN (" + SQL_EquipesUsuario + ") Q ON Q.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA\n"
                  " WHERE E.CODIGO_ENTIDADE = :A";
    if (!equipe.isEmpty() && equipe != "0") sql += " AND Q.\"Código\" = :Q";
    // The :Q parameter exists in the text only when a team is entered, so it is set under the same
    // condition that added it.
    auto q = NovaConsulta(sql, {{"A", entidade}});
    if (!equipe.isEmpty() && equipe != "0") q->ParamByName("Q")->SetValue(Campo("CODIGO_EQUIPE_VENDA")->Value());
    q->Open();
    if (q->IsEmpty()) {
      MessageDlg("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !", mtWarning,
                 {mbOK});
      // The focus goes back to the field unless the user is an agent, for whom the field may be
      // read-only. Abort then stops the operation without a second message.
      if (!vRepresentanteDigitando) FocaControle(DBEdit_Agente);
      Abort();
    }
    Campo("CODIGO_REPRESENTANTE")->SetValue(q->FieldByName("CODIGO_REPRESENTANTE")->Value());
    Campo("NOME_FANTASIA_REPRESENTANTE")->SetValue(q->FieldByName("FANTASIA")->Value());
  } else if (vFiltro_digitacao_pedido == "R") {
    // Under the region filter the agent is looked up by entity alone. The left join returns a row
    // even for an entity that is no agent; the agent code then becomes null.
    auto q = NovaConsulta("SELECT R.CODIGO_REPRESENTANTE, E.FANTASIA FROM KOVRA_VEN.ENTIDADE E\n"
                          "  LEFT JOIN KOVRA_FIN.REPRESENTANTE R ON R.ID_ENTIDADE = E.ID_ENTIDADE WHERE E.CODIGO_ENTIDADE = :A",
                          {{"A", entidade}});
    q->Open();
    Campo("CODIGO_REPRESENTANTE")->SetValue(q->IsEmpty() ? QVariant() : q->FieldByName("CODIGO_REPRESENTANTE")->Value());
    Campo("NOME_FANTASIA_REPRESENTANTE")->SetValue(q->IsEmpty() ? QVariant() : q->FieldByName("FANTASIA")->Value());
  }
  // The agent's default sale form goes into the order, and the discount rules are applied again
  // for the new agent.
  Campo("FORMA_PEDIDO")->SetValue(RetornaCampo("KOVRA_FIN.REPRESENTANTE", "VENDA_PADRAO", "CODIGO_REPRESENTANTE", {},
                                               Campo("CODIGO_REPRESENTANTE")->AsString()));
  RegrasDesconto();
}

// Checks a new customer and fills in what depends on it. CODIGO_CLIENTE is written only after the
// checks, so a refusal or a No leaves the former customer code in place. Values already present
// for price table, payment condition and payment kind are kept; only empty ones get a default.
void TF_DevolucaoDigitacaoPedido::DBEdit_ClienteExit(TComponent *) {
  TField *entidade = Campo("CODIGO_ENTIDADE_CLIENTE");
  if (entidade->IsNull() || !VerificaRegistroAlterado(Assistente()->Q_Pedido)) return;
  Q_Cliente->Close();
  Q_Cliente->ParamByName("CODIGO_ENTIDADE")->SetValue(entidade->Value());
  // Opening also runs AplicaSecao through AfterOpen, so the section band is already right when the
  // focus is chosen at the end.
  Q_Cliente->Open();
  // The customer and agent codes of the typed entities, which the customer tables hold.
  const QVariant cliente = Q_Cliente->IsEmpty() ? QVariant() : Q_Cliente->FieldByName("CODIGO_CLIENTE")->Value();
  const QVariant agente = Campo("CODIGO_REPRESENTANTE")->Value();
  // Warns about another order of this customer on the server's current date. The time is cut off
  // on both sides, and the order being typed is left out so that it does not warn about itself.
  auto mesmoDia = NovaConsulta("SELECT 1 FROM KOVRA_VEN.PEDIDO WHERE CODIGO_CLIENTE = :C AND TRUNC(DATA_EMISSAO) = :D"
                               " AND SEQUENCIAL_PEDIDO <> :P",
                               {{"C", cliente},
                                {"D", DateTimeToQDateTime(RetornaDataHoraServidor()).date()},
                                {"P", Campo("SEQUENCIAL_PEDIDO")->Value()}});
  mesmoDia->Open();
  if (!mesmoDia->IsEmpty() && MessageDlg("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?",
                                         mtConfirmation, {mbYes, mbNo}) != mrYes)
    Abort();
  // Newest entry first, so the first row is the current state: a customer blocked in March and
  // released in April passes, because the later row is not B. A customer with no history passes
  // too.
  auto bloqueio = NovaConsulta("SELECT TIPO FROM KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :C"
                               " ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC",
                               {{"C", cliente}});
  bloqueio->Open();
  if (!bloqueio->IsEmpty() && bloqueio->FieldByName("TIPO")->AsString() == "B")
    RecusaPedido("Não é possível realizar esta operação com um Cliente Bloqueado!", mtError);
  // A customer code that was not found is null here and matches no row, so an entity that is no
  // customer is refused by this test as well.
  auto doAgente = NovaConsulta(
      "SELECT 1 FROM KOVRA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :C AND CODIGO_REPRESENTANTE = :R",
      {{"C", cliente}, {"R", agente}});
  doAgente->Open();
  if (doAgente->IsEmpty()) RecusaPedido("Esse Cliente não é desse Representante!", mtError);
  Q_Entidade->Close();
  Q_Entidade->ParamByName("CODIGO_ENTIDADE")->SetValue(entidade->Value());
  Q_Entidade->Open();
  Campo("CODIGO_CLIENTE")->SetValue(cliente);
  Campo("NOME_FANTASIA_CLIENTE")->SetValue(Q_Entidade->FieldByName("FANTASIA")->Value());
  RegrasDesconto();
  AbreCredito();
  // The customer's own price table is used only if the customer has no sections and the order has
  // no table yet. A table found this way is locked against change; without one the field is opened
  // for typing. A cancelled table counts as not found.
  if (Q_Cliente->FieldByName("TEM_SECAO")->AsInteger() == 0 && Campo("NUMERO_TABELA")->IsNull()) {
    auto tabela = NovaConsulta("SELECT T.NUMERO_TABELA FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_VEN.TABELA_PRECO T"
                               " ON T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO\n"
                               " WHERE C.CODIGO_CLIENTE = :C AND NVL(T.CANCELADO, 0) <> 1",
                               {{"C", cliente}});
    tabela->Open();
    if (!tabela->IsEmpty()) {
      Campo("NUMERO_TABELA")->SetValue(tabela->FieldByName("NUMERO_TABELA")->Value());
      Campo("DESCRICAO_TABELA_PRECO")->SetValue(RetornaCampo("KOVRA_VEN.TABELA_PRECO", "DESCRICAO", "NUMERO_TABELA",
                                                             "CODIGO_EMPRESA = " + Numero(Campo("CODIGO_EMPRESA")->AsFloat()),
                                                             tabela->FieldByName("NUMERO_TABELA")->AsString()));
      Trava(DBEdit_Tabela, true);
      B_TabelaPreco->SetEnabled(false);
    } else {
      Trava(DBEdit_Tabela, false);
      B_TabelaPreco->SetEnabled(true);
    }
  }
  if (Campo("CODIGO_CONDICAO_PAGAMENTO")->IsNull()) {
    auto condicoes = NovaConsulta(SQL_CondicoesCliente, {{"CODIGO_CLIENTE", cliente}});
    condicoes->Open();
    // With a single allowed condition there is nothing to choose, so it is filled in. With two or
    // more, or none, the field stays empty for the user.
    if (condicoes->RecordCount() == 1) {
      Campo("CODIGO_CONDICAO_PAGAMENTO")->SetValue(condicoes->FieldByName("Código")->Value());
      Campo("DESCRICAO_CONDICAO_PAGAMENTO")->SetValue(condicoes->FieldByName("Descrição")->Value());
    }
  }
  if (Campo("ID_ESPECIE_COBRANCA")->IsNull()) {
    auto especies = NovaConsulta("SELECT X.ID_ESPECIE_COBRANCA, E.DESCRICAO, NVL(X.PADRAO, 0) PADRAO"
                                 " FROM KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE X\n"
                                 "  JOIN KOVRA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = X.ID_ESPECIE_COBRANCA"
                                 " WHERE X.CODIGO_CLIENTE = :C",
                                 {{"C", cliente}});
    especies->Open();
    // From here on the lookup and the check of the payment kind use the customer's list if there
    // is one, and the agent's list otherwise.
    especie_pagamento_cliente = especies->IsEmpty() ? 0 : 1;
    int padroes = 0;
    QVariant id, descricao;
    // Counts the kinds marked as default and remembers the last one. It is used only if the count
    // is exactly one: with two marked there is no clear default and the field stays empty.
    for (especies->First(); !especies->Eof(); especies->Next())
      if (especies->FieldByName("PADRAO")->AsInteger() == 1) {
        ++padroes;
        id = especies->FieldByName("ID_ESPECIE_COBRANCA")->Value();
        descricao = especies->FieldByName("DESCRICAO")->Value();
      }
    if (especie_pagamento_cliente == 1 && padroes == 1) {
      Campo("ID_ESPECIE_COBRANCA")->SetValue(id);
      Campo("DESCRICAO_ESPECIE_COBRANCA")->SetValue(descricao);
    }
  }
  if (Panel_Secao->Visible() && DBEdit_Secao->Enabled()) FocaControle(DBEdit_Secao);
  else if (DBEdit_Categoria->Enabled()) FocaControle(DBEdit_Categoria);
}

void TF_DevolucaoDigitacaoPedido::DBEdit_CategoriaExit(TComponent *) {
  if (!Verifica(DBEdit_Categoria)) return;
  const QString doAgente = "SELECT C.DESCRICAO FROM KOVRA_VEN.CATEGORIA_PEDIDO C JOIN KOVRA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE X"
                           " ON X.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                           " WHERE X.CODIGO_REPRESENTANTE = :R AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :K";
  const QString doCliente = "SELECT C.DESCRICAO FROM KOVRA_VEN.CATEGORIA_PEDIDO C JOIN KOVRA_VEN.CATEGORIA_PEDIDO_CLIENTE X"
                            " ON X.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                            " WHERE X.CODIGO_CLIENTE = :C AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :K";
  // The source follows the same parameter as SqlCategorias, so a category picked from the list is
  // looked for in the table it came from. Two rows may come back if agent and customer both have
  // the category; they carry the same description, so the first is enough.
  const QString sql = vFiltroCategoriaVenda == 0 ? doAgente
                      : vFiltroCategoriaVenda == 1 ? doCliente
                                                   : doAgente + "\nUNION ALL\n" + doCliente;
  auto q = NovaConsulta(sql, {{"K", Campo("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}});
  // Each parameter occurs in only one half of the SQL, so it is set only when that half is part of
  // the text.
  if (vFiltroCategoriaVenda != 1) q->ParamByName("R")->SetValue(Campo("CODIGO_REPRESENTANTE")->Value());
  if (vFiltroCategoriaVenda != 0) q->ParamByName("C")->SetValue(Campo("CODIGO_CLIENTE")->Value());
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("Essa Categoria não pertence a este Cliente ou Representante!", mtWarning, {mbOK});
    FocaControle(DBEdit_Categoria);
    Abort();
  }
  Campo("DESCRICAO_CATEGORIA")->SetValue(q->FieldByName("DESCRICAO")->Value());
}

void TF_DevolucaoDigitacaoPedido::DBEdit_TabelaExit(TComponent *) {
  if (!Verifica(DBEdit_Tabela)) return;
  // A typed table must be linked to the agent and, with tables kept per company, belong to the
  // order's company. The extra parameter is set under the same condition that adds it to the text.
  QString sql = "SELECT 1 FROM KOVRA_VEN.TABELA_PRECO T JOIN KOVRA_VEN.TABELA_PRECO_REPRESENTANTE R"
                " ON R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n WHERE T.NUMERO_TABELA = :N AND R.CODIGO_REPRESENTANTE = :R";
  if (tabela_preco_descentralizada == 1) sql += " AND T.CODIGO_EMPRESA = :E";
  auto q = NovaConsulta(sql, {{"N", Campo("NUMERO_TABELA")->Value()}, {"R", Campo("CODIGO_REPRESENTANTE")->Value()}});
  if (tabela_preco_descentralizada == 1) q->ParamByName("E")->SetValue(Campo("CODIGO_EMPRESA")->Value());
  q->Open();
  if (q->IsEmpty()) RecusaPedido("Essa Tabela de Preço não pertence a este Representante!", mtError);
  Campo("DESCRICAO_TABELA_PRECO")->SetValue(RetornaCampo("KOVRA_VEN.TABELA_PRECO", "DESCRICAO", "NUMERO_TABELA",
                                                         "CODIGO_EMPRESA = " + Numero(Campo("CODIGO_EMPRESA")->AsFloat()),
                                                         Campo("NUMERO_TABELA")->AsString()));
}

void TF_DevolucaoDigitacaoPedido::DBEdit_CondicaoExit(TComponent *) {
  // Tests its own field instead of calling Verifica, so the condition is compared with the
  // customer's list even if the record has not been changed since.
  TField *codigo = Campo("CODIGO_CONDICAO_PAGAMENTO");
  if (codigo->IsNull() || codigo->AsString().trimmed() == "0") return;
  auto q = NovaConsulta(SQL_CondicoesCliente + " AND CP.CODIGO_CONDICAO_PAGAMENTO = :K",
                        {{"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE")->Value()}, {"K", codigo->Value()}});
  q->Open();
  if (q->IsEmpty()) RecusaPedido("Esta Condição de Pagamento não é autorizada para este Cliente!", mtError);
  Campo("DESCRICAO_CONDICAO_PAGAMENTO")->SetValue(q->FieldByName("Descrição")->Value());
}

void TF_DevolucaoDigitacaoPedido::DBEdit_EspecieExit(TComponent *) {
  if (!Verifica(DBEdit_Especie)) return;
  // One SQL per source, both with the same parameter names: P is the customer or the agent, S the
  // payment kind. The refusal text below follows the same flag.
  auto q = especie_pagamento_cliente
               ? NovaConsulta("SELECT E.DESCRICAO FROM KOVRA_FIN.ESPECIE_COBRANCA E JOIN KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE X"
                              " ON X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA WHERE X.CODIGO_CLIENTE = :P"
                              " AND E.ID_ESPECIE_COBRANCA = :S",
                              {{"P", Campo("CODIGO_CLIENTE")->Value()}, {"S", Campo("ID_ESPECIE_COBRANCA")->Value()}})
               : NovaConsulta("SELECT E.DESCRICAO FROM KOVRA_FIN.ESPECIE_COBRANCA E JOIN KOVRA_FIN.ESPECIE_COBRANCA_REPRES X"
                              " ON X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA WHERE X.CODIGO_REPRESENTANTE = :P"
                              " AND E.ID_ESPECIE_COBRANCA = :S",
                              {{"P", Campo("CODIGO_REPRESENTANTE")->Value()}, {"S", Campo("ID_ESPECIE_COBRANCA")->Value()}});
  q->Open();
  if (q->IsEmpty())
    RecusaPedido(especie_pagamento_cliente ? "Essa Espécie de Pagamento não é autorizada para este Cliente!"
                                     : "Essa Espécie de Pagamento não é desse Representante!",
           mtError);
  Campo("DESCRICAO_ESPECIE_COBRANCA")->SetValue(q->FieldByName("DESCRICAO")->Value());
}

// A section brings its own price table: number and description replace whatever the order had, and
// a section without a table empties both. A section that is not the customer's is passed over
// without a message, and nothing is filled in.
void TF_DevolucaoDigitacaoPedido::DBEdit_SecaoExit(TComponent *) {
  TField *secao = Campo("ID_SECAO_COMERCIAL");
  if (secao->IsNull() || !VerificaRegistroAlterado(Assistente()->Q_Pedido)) return;
  auto q = NovaConsulta("SELECT S.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA\n"
                        "  FROM KOVRA_VEN.SECAO_COMERCIAL_CLIENTE C JOIN KOVRA_VEN.SECAO_COMERCIAL S"
                        " ON S.ID_SECAO_COMERCIAL = C.ID_SECAO_COMERCIAL\n"
                        "  LEFT JOIN KOVRA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO\n"
                        " WHERE C.CODIGO_CLIENTE = :C AND C.ID_SECAO_COMERCIAL = :S",
                        {{"C", Campo("CODIGO_CLIENTE")->Value()}, {"S", secao->Value()}});
  q->Open();
  if (q->IsEmpty()) return;
  Campo("DESCRICAO_SECAO_COMERCIAL")->SetValue(q->FieldByName("DESCRICAO")->Value());
  Campo("NUMERO_TABELA")->SetValue(q->FieldByName("NUMERO_TABELA")->Value());
  Campo("DESCRICAO_TABELA_PRECO")->SetValue(q->FieldByName("DESCRICAO_TABELA")->Value());
}

// ---- tool bar ---------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::GravaPedido() {
  // Writes the order in three steps: Post ends the edit, ApplyUpdates sends the cached changes to
  // the database, and CommitUpdates clears the cache once they are there. Without the last one the
  // same changes would still count as pending. Edit comes first because Post needs an edit or
  // insert state.
  TQuery *pedido = Assistente()->Q_Pedido;
  if (!Editando()) pedido->Edit();
  pedido->Post();
  pedido->ApplyUpdates();
  pedido->CommitUpdates();
}

void TF_DevolucaoDigitacaoPedido::B_NovoClick(TComponent *) {
  // The pending exit check and the current order are dealt with before Insert starts a new record;
  // an exception in either keeps the user on the current order. FormShow then sets the form up
  // again for insert state.
  ExecutaOnExit();
  GravaPedido();
  Assistente()->Q_Pedido->Insert();
  FormShow(this);
  B_AdicionaItens->SetEnabled(true);
}

void TF_DevolucaoDigitacaoPedido::B_GravaClick(TComponent *) {
  ExecutaOnExit();
  // Set before the save and taken back if it fails. FormClose reads it later and makes a load list
  // only for a saved order. The exception is passed on, so Close is not reached and the form stays
  // open for correction.
  efetivado = true;
  try {
    GravaPedido();
  } catch (...) {
    efetivado = false;
    throw;
  }
  Close();
}

void TF_DevolucaoDigitacaoPedido::B_DevolucaoClick(TComponent *) {
  auto form = CreateScopedForm<TF_AprovacaoTituloPagarDetalhe>(this);
  TF_AprovacaoTituloPagarDetalhe *f = form.get();
  f->titulo_historico = true;
  // Two of the queries depend on the title and two on the order, hence the two loops. All are open
  // before ShowModal, and titulo_historico is set first, because the detail form then shows what
  // its opener has loaded. The form is released when this method ends.
  for (TQuery *q : {f->Q_Detalhes, f->Q_Instrucao}) {
    q->Close();
    q->ParamByName("sequencial_titulo_receber")->SetAsFloat(sequencial_titulo_receber);
    q->Open();
  }
  for (TQuery *q : {f->Q_Comissao, f->Q_ContaCorrente}) {
    q->Close();
    q->ParamByName("sequencial_pedido")->SetValue(Campo("SEQUENCIAL_PEDIDO")->Value());
    q->Open();
  }
  f->ShowModal();
}

// ---- close: the zero-priced items, the empty order, the load list -------------------------

void TF_DevolucaoDigitacaoPedido::FormClose(TComponent *Sender, TCloseAction &Action) {
  // The base class may refuse to close; in that case nothing below may run, as it deletes and
  // creates records.
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  TF_DevolucaoMercadoriaAssistente *a = Assistente();
  const double pedido = a->pedido;
  // An existing order shown from the return details is only looked at.
  if (pedido == 0) return;
  auto executa = [](const QString &sql, TParametrosConsulta p) { NovaConsulta(sql, p)->ExecSQL(); };
  // The items are loaded again before the tests, which decide from Q_Item_Pedido whether the order
  // is kept.
  AbreItens();
  if (Q_Item_Pedido->IsEmpty()) {
    // An order without items is removed on closing, saved or not. The link to the return goes
    // first, because it refers to the order. Without the return screen the return number is 0.
    executa("BEGIN /* PRG #5122 */\n"
            "  DELETE FROM KOVRA_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = :P AND ID_DEVOLUCAO_PEDIDO = :D;\n"
            "  DELETE FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P;\nEND;",
            {{"P", pedido}, {"D", F_DevolucaoMercadoria ? F_DevolucaoMercadoria->id_devolucao : 0.0}});
  }
  bool excluido = Q_Item_Pedido->IsEmpty();
  // Looks for an item with a price of zero or less. No keeps the form open through caNone and
  // changes nothing. Yes removes the whole order, not just that item, and excluido ends the loop,
  // so the question comes at most once. With prices 5, 0 and 0 it is asked at the second item and
  // the third is not reached.
  for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof() && !excluido; Q_Item_Pedido->Next()) {
    if (Q_Item_Pedido->FieldByName("VALOR_UNITARIO")->AsFloat() > 0) continue;
    if (MessageDlg("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja "
                   "continuar?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes) {
      Action = caNone;
      return;
    }
    // The order goes with its link to the return, so that nothing points at it any more.
    executa("BEGIN /* PRG #5122 */\n"
            "  DELETE FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P;\n"
            "  DELETE FROM KOVRA_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = :P;\n"
            "  DELETE FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P;\nEND;",
            {{"P", pedido}});
    excluido = true;
  }
  if (!efetivado) return;
  // Only orders still there get a load list; without one none is made.
  auto pedidos = NovaConsulta(QString("SELECT 1 FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN"
                                      " (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = %1)")
                                  .arg(ChaveDevolucao),
                              {});
  pedidos->Open();
  if (pedidos->IsEmpty()) return;
  // The number is drawn here because it is needed twice: as the key of the new load list and in
  // the orders that are attached to it below.
  const double romaneio = RetornaProximoSequencial("Kovra_Ven.SQ_Romaneio");
  TF_DevolucaoMercadoria *tela = F_DevolucaoMercadoria;
  // Creates the load list, with the order's issue date as departure date and the notes from the
  // unbound memo. Plate, seal and carrier come from the return screen and stay null if it is not
  // open; a carrier of 0 means none and is also stored as null.
  executa("Insert Into /*PRG #5122*/ Kovra_Ven.Romaneio (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida,"
          " Sequencial_Regiao_Venda, Usuario_visto, Observacoes, placa_veiculo, numero_lacre, sequencial_transportadora,"
          " liberado)\nValues (:R, :E, SYSDATE, :S, :G, :U, :O, :PL, :L, :T, 1)",
          {{"R", romaneio},
           {"E", Campo("CODIGO_EMPRESA")->Value()},
           {"S", Campo("DATA_EMISSAO")->Value()},
           {"G", Campo("SEQUENCIAL_REGIAO_VENDA")->Value()},
           {"U", RetornaUsuario()},
           {"O", memoObsRomaneio->Lines()->Text()},
           {"PL", tela ? QVariant(tela->placa_devolucao) : QVariant()},
           {"L", tela ? QVariant(tela->lacre_devolucao) : QVariant()},
           {"T", tela && tela->transportadora_devolucao != 0 ? QVariant(tela->transportadora_devolucao) : QVariant()}});
  // Comes after the insert, so the load list exists when the orders refer to it. All orders in the
  // return's number list are attached, not only the one typed here, and their loading order starts
  // at 0.
  executa(QString("UPDATE KOVRA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 0, SEQUENCIAL_ROMANEIO = :R\n"
                  " WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = %1)")
              .arg(ChaveDevolucao),
          {{"R", romaneio}});
}
