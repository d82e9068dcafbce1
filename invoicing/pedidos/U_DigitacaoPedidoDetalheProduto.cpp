// The order item screen: its layout, opening, saving, the next item, leaving and closing,
// the checks it offers the posting rules, the commission, the billing criteria, and the
// product, quantity, average weight, value, stock, price and FIFO campaign of the item.
#include "U_DigitacaoPedidoDetalheProduto.h"

#include "Biblioteca.h"
#include "C_FormKit.h"
#include "C_PesquisaGlobal5.h"
#include "U_DigitacaoPedido.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <functional>

// Starts null, and the constructor below does not set it: whoever creates the screen assigns it.
// The global of the export half is different, since the constructor fills it as its last step and
// the destructor clears it.
TF_DigitacaoPedidoDetalheProduto *F_DigitacaoPedidoDetalheProduto = nullptr;

// The text ends inside its WHERE clause, so DBEdit6Exit can append one more AND to test a typed
// unit, while the unit lookup swaps the parameter for a number and runs it as it is. Column order
// matters too: DBEdit6Exit reads the description from Fields(0), and the lookup asks for column 2,
// the code. DISTINCT keeps a unit that has several conversions from being listed more than once.
QString SQLUnidadesConversao() {
  return "SELECT DISTINCT U.DESCRICAO \"Descrição\", U.CODIGO_UNIDADE_MEDIDA \"Código\"\n"
         "  FROM KOVRA_MAT.UNIDADE_MEDIDA U\n"
         "  JOIN KOVRA_MAT.CONVERSAO_UNIDADE C ON U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO\n"
         "  JOIN KOVRA_VEN.PRODUTO P ON C.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
         " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO";
}

namespace {

// The counter is shared by all calls and is not reset, so the labels get different component names
// (lblItem1, lblItem2 and so on). Labels that the code must reach later are made with CriaRotulo
// and a name of their own instead.
TLabel *Rotulo(TForm *f, TWinControl *pai, const QString &texto, int x, int y, int w = 120) {
  static int n = 0;
  return CriaRotulo(f, pai, "lblItem" + QString::number(++n), texto, x, y, w);
}

// A code typed by the clerk, as the number a lookup statement may carry.
QString Numero(const QString &codigo) { return QString::number(codigo.trimmed().toLongLong()); }

}  // namespace

// The queries and data sources come before the pages because the layout methods bind grids and the
// price table combo to them while building. The export half comes last, once the controls of this
// screen exist.
TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(TF_DigitacaoPedidoDetalhe *AOwner)
    : TF_DetailGrid5(AOwner), Detalhe(AOwner), Lista(AOwner->Lista) {
  SetName("F_DigitacaoPedidoDetalheProduto");
  SetCaption("Detalhe Itens");
  SetBounds(0, 0, 900, 520);
  // The item is not copied: every control bound to this source edits the current record of the
  // detail screen's Q_Item_Pedido. Whatever is written here is seen there at once, and dropping
  // the changes means cancelling them on that same dataset.
  DS_Item = Detalhe->DS_Item_Pedido;
  // Created without a statement because Estoque_Vendas writes the SQL at each load, choosing
  // between two by the configured stock version.
  Q_Estoque_venda = ConsultaNomeada(this, "Q_Estoque_venda", "");
  DS_Estoque_venda = new TDataSource(this);
  DS_Estoque_venda->SetName("DS_Estoque_venda");
  DS_Estoque_venda->SetDataSet(Q_Estoque_venda);
  // The row of the employee whose user name is the database user. NVL turns a missing setting into
  // "not permitted", and a missing commission mode into 2, which ValidaPermissaoUsuario does not
  // restrict. A user without an employee row gives an empty query, which is why readers test
  // IsEmpty.
  Q_Parametro_Funcionario = ConsultaNomeada(
      this, "Q_Parametro_Funcionario",
      "SELECT NVL(PERMITE_VISUALIZAR_COMISSAO, 0) PERMITE_VISUALIZAR_COMISSAO, NVL(MODO_ALTERACAO_COMISSAO, 2)"
      " MODO_ALTERACAO_COMISSAO, NVL(PERMITE_DESATIVAR_VALIDACAO, 0) PERMITE_DESATIVAR_VALIDACAO,"
      " NVL(VISUALIZA_CRITERIO_EXPEDICAO, 0) VISUALIZA_CRITERIO_EXPEDICAO\n"
      "  FROM KOVRA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = USER");
  // The LEFT JOINs keep the order's row even when its agent has no commission type or its company
  // has no parameters; ComissaoPadrao relies on that and reads a null ID_TIPO_COMISSAO as "no
  // type". The category is an inner join, so an order without one gives no row and no commission
  // handling.
  Q_Comissao = ConsultaNomeada(
      this, "Q_Comissao",
      "SELECT NVL(CFG.UTILIZA_COMISSAO_PEDIDO, 0) UTILIZA_COMISSAO_PEDIDO, R.TIPO_COMISSAO ID_TIPO_COMISSAO,"
      " T.COMPOSICAO, NVL(PA.ALTERA_COMISSAO_ITEM_PEDIDO, 0) ALTERA_COMISSAO_ITEM_PEDIDO\n"
      "  FROM KOVRA_VEN.PEDIDO PE JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP"
      " ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "  CROSS JOIN KOVRA.CONFIG_KOVRA CFG\n"
      "  LEFT JOIN KOVRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = PE.CODIGO_REPRESENTANTE\n"
      "  LEFT JOIN KOVRA_FIN.TIPO_COMISSAO T ON T.TIPO_COMISSAO = R.TIPO_COMISSAO\n"
      "  LEFT JOIN KOVRA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = PE.CODIGO_EMPRESA\n"
      " WHERE PE.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  // Also without a statement at first: PreparaTabelaPreco writes it from the order's data, and
  // does so only when several price tables per order are configured.
  Q_TabelaPreco = ConsultaNomeada(this, "Q_TabelaPreco", "");
  DS_TabelaPreco = new TDataSource(this);
  DS_TabelaPreco->SetName("DS_TabelaPreco");
  DS_TabelaPreco->SetDataSet(Q_TabelaPreco);
  CriaConsultasExpedicao();
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  TabSheet1 = CriaAba(this, PageControl1, "TabSheet1", "Geral");
  TabSheet2 = CriaAba(this, PageControl1, "TabSheet2", "Critério Expedição");
  TabSheet3 = CriaAba(this, PageControl1, "TabSheet3", "Critério Faturamento");
  tabObs = CriaAba(this, PageControl1, "tabObs", "Observação");
  TabSheetExport = CriaAba(this, PageControl1, "TabSheetExport", "Exportação");
  CriaGeral();
  CriaCriterioExpedicao();
  CriaFaturamento();
  CriaExportacao();
  DBMemo1 = CreateControl<TDBMemo>(this, tabObs, "DBMemo1");
  DBMemo1->SetDataSource(DS_Item);
  DBMemo1->SetDataField("OBSERVACAO");
  DBMemo1->SetAlign(alClient);
  // Has to follow CriaGeral, which creates the product field.
  FirstTabField = Codigo_Produto;
  PnlItemPedidoCampanhaFIFO->SetVisible(false);
  // One object behind two pointers, the member and the global. This screen owns it and deletes it
  // in the destructor.
  Exportacao = F_DigitacaoPedidoDetalheProdutoExportacao = new TF_DigitacaoPedidoDetalheProdutoExportacao(this);
}

// The export half is deleted here, in the body, while the controls of this screen are still alive,
// since the base classes take them down only afterwards. Clearing the global keeps later code from
// reaching a deleted object.
TF_DigitacaoPedidoDetalheProduto::~TF_DigitacaoPedidoDetalheProduto() {
  delete Exportacao;
  F_DigitacaoPedidoDetalheProdutoExportacao = nullptr;
}

// FormShow already applies the export settings; doing it again on each activation brings them up
// to date when the clerk returns from another window.
void TF_DigitacaoPedidoDetalheProduto::FormActivate(TComponent *Sender) {
  TF_DetailGrid5::FormActivate(Sender);
  ConfiguraExportacao();
}

// ---- layout ------------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::CriaGeral() {
  TWinControl *g = TabSheet1;
  auto edit = [this](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w) {
    return CriaEditDados(this, pai, nome, DS_Item, campo, x, y, w);
  };
  auto texto = [this](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w) {
    return CriaTextoDados(this, pai, nome, DS_Item, campo, x, y, w);
  };
  auto botao = [this](TWinControl *pai, const QString &nome, int x, int y) {
    return CriaBotaoPesquisa(this, pai, nome, x, y);
  };
  // A panel without a border groups a label with its field and button, so that showing or hiding
  // the panel moves the whole group at once. The optional groups of the page are built this way.
  auto painel = [this](TWinControl *pai, const QString &nome, int x, int y, int w, int h) {
    auto *p = CreateControl<TPanel>(this, pai, nome);
    p->SetBounds(x, y, w, h);
    p->SetBevelOuter(bvNone);
    return p;
  };
  // Captions and stored values are matched by position, so both lists need the same length and
  // order: with {"Unidade", "Quilos"} and {"U", "P"}, choosing the second button stores "P".
  auto radio = [&](const QString &nome, const QString &titulo, const QString &campo, const QStringList &itens,
                   const QStringList &valores, int x, int y, int w) {
    auto *r = CreateControl<TDBRadioGroup>(this, g, nome);
    r->SetCaption(titulo);
    for (const QString &i : itens) r->Items()->Add(i);
    r->SetValues(valores);
    r->SetDataSource(DS_Item);
    r->SetDataField(campo);
    r->SetBounds(x, y, w, 58);
    return r;
  };

  Rotulo(this, g, "Produto", 8, 6);
  Codigo_Produto = edit(g, "Codigo_Produto", "CODIGO_PRODUTO", 8, 22, 80);
  B_Produto = botao(g, "B_Produto", 90, 22);
  DBText1 = texto(g, "DBText1", "NOME", 118, 22, 420);
  pnlTabelaPreco = painel(g, "pnlTabelaPreco", 560, 2, 240, 46);
  Rotulo(this, pnlTabelaPreco, "Tabela Preço", 0, 4);
  cmbTabelaPreco = CreateControl<TDBLookupComboBox>(this, pnlTabelaPreco, "cmbTabelaPreco");
  cmbTabelaPreco->SetDataSource(DS_Item);
  cmbTabelaPreco->SetDataField("SEQUENCIAL_TABELA_PRECO");
  cmbTabelaPreco->SetListSource(DS_TabelaPreco);
  cmbTabelaPreco->SetKeyField("SEQUENCIAL_TABELA_PRECO");
  cmbTabelaPreco->SetListField("DESCRICAO");
  cmbTabelaPreco->SetBounds(0, 20, 230, 22);
  // Stays hidden unless PreparaTabelaPreco finds the configuration that allows a price table per
  // item.
  pnlTabelaPreco->SetVisible(false);
  // "U" and "P" are the values the rest of the screen compares with, mostly as "U or not U". Items
  // stored with "UN" or "KG" are translated in FormShow, because no button here stands for them.
  dbRgTipoUnidadeMedida = radio("dbRgTipoUnidadeMedida", "Tipo de Medida", "TIPO_UNIDADE_MEDIDA", {"Unidade", "Quilos"},
                                {"U", "P"}, 8, 52, 180);
  DBText5 = texto(g, "DBText5", "DESC_UNIDADE", 8, 112, 100);
  // The order of the buttons is used in code: ZoruzoDBRadioGroup2Click takes index 1 as "Manual".
  // The stored values are "L" for the reader and "B" for manual.
  ZoruzoDBRadioGroup2 = radio("ZoruzoDBRadioGroup2", "Forma de Expedição", "MODO_EMBARQUE", {"Leitor", "Manual"},
                              {"L", "B"}, 200, 52, 180);
  Rotulo(this, g, "Unidade do Produto", 400, 52);
  DBText12 = texto(g, "DBText12", "DESC_UNIDADE_PRODUTO", 400, 68, 160);
  lblTipoVenda = CriaRotulo(this, g, "lblTipoVenda", "Tipo de Venda", 580, 52, 120);
  rgTipoVenda = radio("rgTipoVenda", {}, "PRODUTO_ENCOMENDA", {"Estoque", "Por Encomenda"}, {"0", "1"}, 580, 66, 200);
  Rotulo(this, g, "Quantidade", 8, 136);
  DBEdit2 = edit(g, "DBEdit2", "QUANTIDADE", 8, 152, 110);
  lbDescMedia = CriaRotulo(this, g, "lbDescMedia", "Peso Médio :", 130, 136, 100);
  // More than a display: RetornaPrecoProduto reads this caption back as a number to turn units
  // into weight. Its text must stay a plain number in the format of FormatSettings.
  lbMedia = CriaRotulo(this, g, "lbMedia", "0", 130, 155, 90);
  lbMedia->Font()->SetStyle(fsBold);
  Rotulo(this, g, "Valor Unitário", 240, 136);
  DBEdit3 = edit(g, "DBEdit3", "VALOR_UNITARIO", 240, 152, 110);
  lb_descricao_preco = CriaRotulo(this, g, "lb_descricao_preco", "-", 360, 155, 440);
  Rotulo(this, g, "Valor Total", 8, 184);
  DBText3 = texto(g, "DBText3", "VALOR_TOTAL", 8, 198, 120);
  DBText3->Font()->SetStyle(fsBold);
  Rotulo(this, g, "Total do Pedido", 140, 184);
  DBText4 = texto(g, "DBText4", "VALOR_TOTAL_GERAL_PEDIDO", 140, 198, 120);
  Label9 = CriaRotulo(this, g, "Label9", "Comissão", 280, 184, 80);
  DBEdit1 = edit(g, "DBEdit1", "COMISSAO", 280, 200, 70);
  Label12 = CriaRotulo(this, g, "Label12", "%", 354, 204, 20);

  PnlItemPedidoCampanhaFIFO = painel(g, "PnlItemPedidoCampanhaFIFO", 0, 228, 560, 46);
  Rotulo(this, PnlItemPedidoCampanhaFIFO, "Campanha", 8, 2);
  edtI_CamanhaFIFO = edit(PnlItemPedidoCampanhaFIFO, "edtI_CamanhaFIFO", "ID_CAMPANHA_FIFO", 8, 18, 80);
  B_Campanha = botao(PnlItemPedidoCampanhaFIFO, "B_Campanha", 90, 18);
  DBText13 = texto(PnlItemPedidoCampanhaFIFO, "DBText13", "DESCRICAO_CAMPANHA", 118, 18, 400);

  pnlRefaturamento = painel(g, "pnlRefaturamento", 400, 110, 170, 46);
  Rotulo(this, pnlRefaturamento, "Unidade", 0, 0);
  edtQtdeExpedido = edit(pnlRefaturamento, "edtQtdeExpedido", "QUANTIDADE_EXPEDIDO", 0, 16, 100);
  pnlItemPedidoQtdeAuxiliar = painel(g, "pnlItemPedidoQtdeAuxiliar", 580, 130, 200, 46);
  Rotulo(this, pnlItemPedidoQtdeAuxiliar, "Quantidade Auxiliar", 0, 6);
  DBEdit10 = edit(pnlItemPedidoQtdeAuxiliar, "DBEdit10", "QUANTIDADE_AUXILIAR", 0, 22, 100);
  pnlProdutoCliente = painel(g, "pnlProdutoCliente", 400, 180, 400, 46);
  Rotulo(this, pnlProdutoCliente, "Item Pedido Cliente", 0, 4);
  edtItemPedidoCliente = edit(pnlProdutoCliente, "edtItemPedidoCliente", "CODIGO_ITEM_PEDIDO_CLIENTE", 0, 20, 110);
  Rotulo(this, pnlProdutoCliente, "Código Produto Cliente", 130, 4, 150);
  edtCodigoProdutoCliente = edit(pnlProdutoCliente, "edtCodigoProdutoCliente", "CODIGO_PRODUTO_CLIENTE", 130, 20, 150);
  // These groups start hidden; FormShow shows each one according to the order and the company's
  // settings, and the auxiliary quantity also follows the shipping mode chosen.
  for (TPanel *p : {pnlRefaturamento, pnlItemPedidoQtdeAuxiliar, pnlProdutoCliente}) p->SetVisible(false);

  gbEstoqueVirtual = CreateControl<TGroupBox>(this, g, "gbEstoqueVirtual");
  gbEstoqueVirtual->SetCaption("Estoque Comercial");
  gbEstoqueVirtual->SetBounds(8, 280, 474, 110);
  grdEstoqueVenda = CriaGradeLeitura(this, gbEstoqueVirtual, "grdEstoqueVenda", DS_Estoque_venda,
                                     {{"DISPONIVEL_CAIXA", "Volumes", 110},
                                      {"DISPONIVEL_PESO", "Quantidade", 130},
                                      {"UNIDADE_MEDIDA", "Unidade", 70}});
  grdEstoqueVenda->SetBounds(8, 18, 400, 84);
  btnAtualizaEstoque = botao(gbEstoqueVirtual, "btnAtualizaEstoque", 420, 18);
  btnAtualizaEstoque->SetCaption("↻");
  btnAtualizaEstoque->SetHint("Atualizar o estoque comercial");
  // Occupies the same rectangle as gbEstoqueVirtual on purpose. FormShow shows one of the two,
  // depending on whether the commercial quota is validated, or neither for a saved item shipped
  // manually.
  gbEstoqueDisponibilidade = CreateControl<TGroupBox>(this, g, "gbEstoqueDisponibilidade");
  gbEstoqueDisponibilidade->SetCaption("Estoque Vendas (Cota)");
  gbEstoqueDisponibilidade->SetBounds(8, 280, 474, 110);
  grdDisponibilidade = CriaGradeLeitura(this, gbEstoqueDisponibilidade, "grdDisponibilidade", DS_Disponibilidade,
                                        {{"DISPONIVEL", "Volumes", 110},
                                         {"DISPONIVEL_PESO", "Quantidade", 130},
                                         {"UNIDADE_MEDIDA", "Unidade", 70}});
  grdDisponibilidade->SetBounds(8, 18, 400, 84);
  SpeedButton1 = botao(gbEstoqueDisponibilidade, "SpeedButton1", 420, 18);
  SpeedButton1->SetCaption("↻");
  SpeedButton1->SetHint("Atualizar o estoque da cota");
  gbEstoqueDisponibilidade->SetVisible(false);

  // the discount enters the value but is not typed here
  Codigo_Produto->OnEnter = [this](TComponent *) {
    // The baseline for Codigo_ProdutoExit: a refused product is replaced by this one, and a code
    // equal to it does not bring the defaults of a new product again.
    Old_produto = Item()->FieldByName("CODIGO_PRODUTO")->AsString();
    // FormShow disables the value for a campaign item and does not enable it again. Entering the
    // product is where the next new item gets its value field back.
    DBEdit3->SetEnabled(true);
  };
  Codigo_Produto->OnExit = [this](TComponent *s) { Codigo_ProdutoExit(s); };
  Codigo_Produto->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) B_ProdutoClick(B_Produto);
    // Enter on an empty product means the clerk has no more items, so the screen is left. The key
    // is zeroed first so that it is not handled again by a screen that is closing.
    if (Key == VK_RETURN && Codigo_Produto->Text().trimmed().isEmpty()) {
      Key = 0;
      B_SairClick(B_Sair);
    }
  };
  B_Produto->OnClick = [this](TComponent *s) { B_ProdutoClick(s); };
  // Closing the list and leaving the field both report the choice, but only the first also runs
  // the product's exit. When both happen for one choice, the second finds the table already in use
  // and returns.
  cmbTabelaPreco->OnCloseUp = [this](TComponent *) { TabelaPrecoEscolhida(true); };
  cmbTabelaPreco->OnExit = [this](TComponent *) { TabelaPrecoEscolhida(false); };
  // A quantity has no meaning in the other unit: 10 pieces are not 10 kilos. The state test keeps
  // a mere browse of the record from changing it.
  dbRgTipoUnidadeMedida->OnClick = [this](TComponent *) {
    if (Editando()) Item()->FieldByName("QUANTIDADE")->Clear();
  };
  dbRgTipoUnidadeMedida->OnExit = [this](TComponent *s) { dbRgTipoUnidadeMedidaExit(s); };
  ZoruzoDBRadioGroup2->OnClick = [this](TComponent *s) { ZoruzoDBRadioGroup2Click(s); };
  // Three fields share the handlers, yet both handlers look at QUANTIDADE alone. Leaving the
  // shipped or the auxiliary quantity therefore leads to a new price or total only if QUANTIDADE
  // itself has changed since the field was entered.
  for (TDBEdit *e : {DBEdit2, edtQtdeExpedido, DBEdit10}) {
    e->OnEnter = [this](TComponent *s) { QuantidadeEnter(s); };
    e->OnExit = [this](TComponent *s) { QuantidadeExit(s); };
  }
  DBEdit3->OnExit = [this](TComponent *s) { DBEdit3Exit(s); };
  // When the commission is visible it is the last field of the item, and DBEdit3Exit stops short
  // of saving for that reason; the step to the next item happens here. The product field is
  // enabled first because AvancaProximoItem requires it.
  DBEdit1->OnExit = [this](TComponent *) {
    Valor_Total();
    Codigo_Produto->SetEnabled(true);
    AvancaProximoItem();
  };
  edtI_CamanhaFIFO->OnExit = [this](TComponent *s) { edtI_CamanhaFIFOExit(s); };
  edtI_CamanhaFIFO->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) B_CampanhaClick(B_Campanha);
  };
  B_Campanha->OnClick = [this](TComponent *s) { B_CampanhaClick(s); };
  SpeedButton1->OnClick = [this](TComponent *) { AbreDisponibilidade(); };
  // Closing before the test empties the grid when no product is typed, instead of leaving the
  // stock of the last one on view.
  btnAtualizaEstoque->OnClick = [this](TComponent *) {
    Q_Estoque_venda->Close();
    if (!Codigo_Produto->Text().trimmed().isEmpty()) Estoque_Vendas(Codigo_Produto->Text());
  };
}

void TF_DigitacaoPedidoDetalheProduto::CriaFaturamento() {
  TWinControl *t = TabSheet3;
  auto edit = [this, t](const QString &nome, const QString &campo, int x, int y, int w) {
    return CriaEditDados(this, t, nome, DS_Item, campo, x, y, w);
  };
  auto texto = [this, t](const QString &nome, const QString &campo, int x, int y, int w) {
    return CriaTextoDados(this, t, nome, DS_Item, campo, x, y, w);
  };
  Rotulo(this, t, "Produto Faturamento", 8, 8, 160);
  DBEdit4 = edit("DBEdit4", "CODIGO_PRODUTO_FATURAMENTO", 8, 24, 80);
  b_DescFaturamento = CriaBotaoPesquisa(this, t, "b_DescFaturamento", 90, 24);
  DBText6 = texto("DBText6", "NOME_PRODUTO_FATURAMENTO", 118, 24, 400);
  Rotulo(this, t, "Unidade de Medida", 8, 54, 160);
  DBEdit6 = edit("DBEdit6", "UNIDADE_MEDIDA_FATURAMENTO", 8, 70, 80);
  // The typed code is compared as it stands with the registered units, so it is put in upper case
  // while typing.
  DBEdit6->SetCharCase(ecUpperCase);
  btnUnidade = CriaBotaoPesquisa(this, t, "btnUnidade", 90, 70);
  DBText7 = texto("DBText7", "DESC_UNIDADE_MEDIDA_FAT", 118, 70, 300);
  Rotulo(this, t, "Quantidade", 8, 100);
  DBEdit7 = edit("DBEdit7", "QUANTIDADE_FATURAMENTO", 8, 116, 110);
  Rotulo(this, t, "Valor Unitário", 130, 100);
  DBEdit8 = edit("DBEdit8", "VALOR_UNITARIO_FATURAMENTO", 130, 116, 110);
  Rotulo(this, t, "Valor Total", 252, 100);
  DBText8 = texto("DBText8", "VALOR_TOTAL_FATURAMENTO", 252, 116, 120);

  // Shared by the button and by F3. It captures nothing but the screen, so the copies kept by the
  // two handlers stay valid after this method returns.
  auto produtoFaturamento = [this](TComponent *) {
    // Moving the focus first runs the exit of the field being left, so its text reaches the record
    // before the lookup changes anything.
    if (DBEdit4->CanFocus()) SetActiveControl(DBEdit4);
    QVariant v;
    F_PesquisaGlobal5->Open("SELECT DESCRICAO \"Descrição\", CODIGO_PRODUTO \"Cod. Produto\" FROM KOVRA_VEN.PRODUTO"
                            " ORDER BY DESCRICAO",
                            2, v, {}, pgWordSearch, 3, 2);
    // Null means the lookup was left without a choice. Returning here leaves the record untouched,
    // not even put in edit mode.
    if (v.isNull()) return;
    EditaItem();
    Item()->FieldByName("CODIGO_PRODUTO_FATURAMENTO")->SetValue(v);
    // Setting the field from code does not leave the control, so its exit handler is called by
    // hand to fetch the product's name.
    DBEdit4Exit(DBEdit4);
  };
  auto unidade = [this](TComponent *) {
    if (DBEdit6->CanFocus()) SetActiveControl(DBEdit6);
    // The units offered belong to the product being billed. If item 100 is billed as product 200,
    // the units of 200 are listed; with no billing product typed, those of 100.
    const QString faturado = Item()->FieldByName("CODIGO_PRODUTO_FATURAMENTO")->AsString();
    const QString produto = faturado.trimmed().isEmpty() ? Item()->FieldByName("CODIGO_PRODUTO")->AsString() : faturado;
    QVariant v;
    // The lookup receives finished SQL text, with no parameter to fill, so the code goes in
    // through Numero. That yields digits whatever was typed: " 12 " becomes 12 and a text that is
    // no number becomes 0.
    F_PesquisaGlobal5->Open(SQLUnidadesConversao().replace(":CODIGO_PRODUTO", Numero(produto)), 2, v);
    if (v.isNull()) return;
    EditaItem();
    Item()->FieldByName("UNIDADE_MEDIDA_FATURAMENTO")->SetValue(v);
    DBEdit6Exit(DBEdit6);
  };
  b_DescFaturamento->OnClick = produtoFaturamento;
  btnUnidade->OnClick = unidade;
  DBEdit4->OnKeyDown = [produtoFaturamento](TComponent *s, int &Key, TShiftState) {
    if (Key == VK_F3) produtoFaturamento(s);
  };
  DBEdit6->OnKeyDown = [unidade](TComponent *s, int &Key, TShiftState) {
    if (Key == VK_F3) unidade(s);
  };
  DBEdit4->OnExit = [this](TComponent *s) { DBEdit4Exit(s); };
  DBEdit6->OnExit = [this](TComponent *s) { DBEdit6Exit(s); };
  for (TDBEdit *e : {DBEdit7, DBEdit8}) e->OnExit = [this](TComponent *) { CalculaValorFaturamento(); };
}

// ---- helpers -------------------------------------------------------------------------------

TQuery *TF_DigitacaoPedidoDetalheProduto::Item() const { return Detalhe->Q_Item_Pedido; }
TQuery *TF_DigitacaoPedidoDetalheProduto::Pedido() const { return Detalhe->MainTable; }
bool TF_DigitacaoPedidoDetalheProduto::Inserindo() const { return Item()->State() == dsInsert; }
// Both states count as editing. Handlers that may run while the record is merely shown test this
// before they write.
bool TF_DigitacaoPedidoDetalheProduto::Editando() const {
  return Item()->State() == dsInsert || Item()->State() == dsEdit;
}
// Called before fields are written. An insert in progress is left in that state, which matters
// because Inserindo decides about prices, defaults and the move to the next item.
void TF_DigitacaoPedidoDetalheProduto::EditaItem() {
  if (!Editando()) Item()->Edit();
}

// After a message a new item goes back to its product; a saved one goes to the quantity, because
// its product field is disabled.
void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem() {
  TDBEdit *e = Inserindo() ? Codigo_Produto : DBEdit2;
  if (e->CanFocus()) SetActiveControl(e);
}

// ---- opening -------------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::FormShow(TComponent *Sender) {
  // Runs when the screen opens and again from B_NovoClick for each further item, on the same
  // controls. State left by the item before must therefore be set again here. The steps also
  // depend on their order: later ones override or narrow what earlier ones enabled, so moving one
  // can unlock a field.
  TF_DetailGrid5::FormShow(Sender);
  TQuery *i = Item(), *m = Pedido();
  auto f = [i](const char *c) { return i->FieldByName(c); };
  // Whether the item is new comes from the dataset's state, so the caller must have started the
  // insert before the screen is shown.
  const bool novo = Inserindo();
  const bool manual = Lista->ProcessoSimplificadoExpedicaoManual != 0;
  // 2, 3
  lblTipoVenda->SetVisible(Detalhe->vProducaoSobEncomenda);
  rgTipoVenda->SetVisible(Detalhe->vProducaoSobEncomenda);
  // Comes early because it settles vSequencialTabelaPreco, which the test for a changeable price
  // further down uses.
  PreparaTabelaPreco();
  // 4 the company's default warehouse
  auto almoxarifado = NovaConsulta(
      "SELECT P.ALMOXARIFADO_PADRAO FROM KOVRA_VEN.PARAMETROS P WHERE EXISTS (SELECT 1 FROM KOVRA_MAT.V_ALMOXARIFADO A"
      " WHERE A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_PADRAO AND A.CODIGO_EMPRESA = :EMPRESA) ORDER BY P.CODIGO_EMPRESA");
  almoxarifado->ParamByName("EMPRESA")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
  almoxarifado->Open();
  // The parameter row may belong to another company; what counts is that its warehouse belongs to
  // the order's company. With none found the warehouse is 0, and that 0 goes into the stock and
  // average weight queries.
  Codigo_Almoxarifado = almoxarifado->IsEmpty() ? 0 : almoxarifado->FieldByName("ALMOXARIFADO_PADRAO")->AsFloat();
  // 5, 6
  Old_produto = f("CODIGO_PRODUTO")->AsString();
  if (!novo) AbreDisponibilidade();
  // Detail screen and item screen start from the same product key. An item without a product yet
  // gives 0 in both.
  Detalhe->old_sequencial_produto = sequencial_produto = f("SEQUENCIAL_PRODUTO")->AsFloat();
  PageControl1->SetActivePage(TabSheet1);
  AlteraPreco = PermiteAlterarPreco(vSequencialTabelaPreco);
  if (Codigo_Produto->Enabled() && Codigo_Produto->CanFocus()) SetActiveControl(Codigo_Produto);
  // 7, 8
  if (!novo) {
    // Turns the long codes into the ones the radio group stores. It has to happen before
    // CalculaPesoMedio, which tests for "U": an item still marked "UN" would be treated as sold by
    // weight.
    if (f("TIPO_UNIDADE_MEDIDA")->AsString() == "UN") f("TIPO_UNIDADE_MEDIDA")->SetAsString("U");
    else if (f("TIPO_UNIDADE_MEDIDA")->AsString() == "KG") f("TIPO_UNIDADE_MEDIDA")->SetAsString("P");
  }
  CalculaPesoMedio();
  // 9 order state
  if (m->FieldByName("FECHADO")->AsInteger() == 1 || !m->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull()) {
    // A closed order, or one created from another order, keeps product, unit, shipping mode,
    // quantity and value as they are. Of these, quantity and value depend on this step, since step
    // 18 sets the others again.
    for (TWinControl *c : std::initializer_list<TWinControl *>{Codigo_Produto, dbRgTipoUnidadeMedida,
                                                                ZoruzoDBRadioGroup2, DBEdit2, DBEdit3})
      c->SetEnabled(false);
    B_Produto->SetEnabled(false);
    pnlRefaturamento->SetVisible(false);
    // the export notes of a closed or child order are kept as they were
    Panel5expindireta->SetEnabled(false);
  } else {
    // An order that rebills a return, or a screen opened with origin "BO", has its product, unit
    // and shipping mode fixed. The quantity stays open unless the item itself carries the lock,
    // and the shipped units are asked for items sold by weight.
    auto refaturado = NovaConsulta("SELECT 1 FROM KOVRA_VEN.DEVOLUCAO_PEDIDO_REFATURADO R JOIN KOVRA_VEN.DEVOLUCAO_PEDIDO D"
                                   " ON D.ID_DEVOLUCAO_PEDIDO = R.ID_DEVOLUCAO_PEDIDO WHERE R.SEQUENCIAL_PEDIDO = :P");
    refaturado->ParamByName("P")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    refaturado->Open();
    if (!refaturado->IsEmpty() || Lista->origem == "BO") {
      for (TWinControl *c : std::initializer_list<TWinControl *>{Codigo_Produto, dbRgTipoUnidadeMedida,
                                                                  ZoruzoDBRadioGroup2})
        c->SetEnabled(false);
      B_Produto->SetEnabled(false);
      pnlRefaturamento->SetVisible(f("TIPO_UNIDADE_MEDIDA")->AsString() == "P");
      const bool livre = f("TRAVA_QTDE_ITEM_REFATURADO")->AsInteger() != 1;
      DBEdit2->SetEnabled(livre);
      edtQtdeExpedido->SetEnabled(livre);
    } else {
      // Enabling is explicit because the controls may still be disabled from an item or order
      // shown before.
      for (TWinControl *c : std::initializer_list<TWinControl *>{Codigo_Produto, dbRgTipoUnidadeMedida, DBEdit2})
        c->SetEnabled(true);
      B_Produto->SetEnabled(true);
      ZoruzoDBRadioGroup2->SetEnabled(!manual);
      pnlRefaturamento->SetVisible(false);
      Panel5expindireta->SetEnabled(true);
    }
  }
  // 10, 11 commission
  if (!novo) Quantidade = f("QUANTIDADE")->AsFloat();
  // Hidden until proven allowed. For a saved item the test follows just below; for a new one
  // ComissaoPadrao shows the fields once a product is typed.
  for (TControl *c : std::initializer_list<TControl *>{DBEdit1, Label9, Label12}) c->SetVisible(false);
  Q_Parametro_Funcionario->Close();
  Q_Parametro_Funcionario->Open();
  if (!novo) {
    Q_Comissao->Close();
    Q_Comissao->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    Q_Comissao->Open();
    // Two permissions must agree: the company lets the commission of an item be changed, and the
    // user may see commissions.
    const bool mostra = !Q_Comissao->IsEmpty() && Q_Comissao->FieldByName("ALTERA_COMISSAO_ITEM_PEDIDO")->AsInteger() == 1 &&
                        Q_Parametro_Funcionario->FieldByName("PERMITE_VISUALIZAR_COMISSAO")->AsInteger() == 1;
    for (TControl *c : std::initializer_list<TControl *>{DBEdit1, Label9, Label12}) c->SetVisible(mostra);
    // The stored percentage is what ValidaPermissaoUsuario measures a later change against.
    OldComissao = f("COMISSAO")->AsFloat();
  }
  // 12-14 sales-order switch, criteria tab, criteria and reservations
  pnlDesativarValidacaoOrdemVenda->SetVisible(
      !Q_Parametro_Funcionario->IsEmpty() && Q_Parametro_Funcionario->FieldByName("PERMITE_DESATIVAR_VALIDACAO")->AsInteger() == 1);
  TabSheet2->SetTabVisible(!Q_Parametro_Funcionario->IsEmpty() &&
                           Q_Parametro_Funcionario->FieldByName("VISUALIZA_CRITERIO_EXPEDICAO")->AsInteger() == 1);
  AtualizaCriteriosExpedicao();
  AtualizaDadosReserva();
  situacao_alteracao = 0;
  // 15, 16 billing criteria, price label, sale unit
  vVisualizaCriterioFat = Detalhe->ParametroItem("HABILITA_CRITERIO_FATURAMENTO");
  TabSheet3->SetTabVisible(vVisualizaCriterioFat == 1);
  lb_descricao_preco->SetCaption({});
  // This member speaks of "UN" and "KG" while the field holds "U" and "P"; a unit other than "U"
  // counts as weight.
  vUnidadeMedida = novo ? "UN" : (f("TIPO_UNIDADE_MEDIDA")->AsString() != "U" ? "KG" : "UN");
  // 17 stock and the destination market of carcass items
  const bool estoque = novo || f("MODO_EMBARQUE")->AsString() == "L";
  gbEstoqueDisponibilidade->SetVisible(estoque && Detalhe->vValidarCotaEstoqueComercial);
  gbEstoqueVirtual->SetVisible(estoque && !Detalhe->vValidarCotaEstoqueComercial);
  for (TControl *c : std::initializer_list<TControl *>{Label28, dbedtDestinoAbate, btnDestinoAbate, DBText15})
    c->SetVisible(f("TIPO_CLASSIFICACAO")->AsString() == "CCO");
  // The visibility of the boxes has to be settled by now, because Estoque_Vendas returns without a
  // query when its box is hidden. A new item has no product to ask for, so the grid is just
  // emptied.
  if (novo) {
    Q_Estoque_venda->Close();
  } else {
    Estoque_Vendas(f("CODIGO_PRODUTO")->AsString());
    f("QUANTIDADE")->SetDisplayFormat("###,###,##0.000");
  }
  // 18
  for (TWinControl *c : std::initializer_list<TWinControl *>{dbRgTipoUnidadeMedida, Codigo_Produto}) c->SetEnabled(novo);
  ZoruzoDBRadioGroup2->SetEnabled(novo && !manual);
  B_Produto->SetEnabled(novo);
  // 19 the criteria of an item not yet shipped
  const bool naoExpedido = f("EXPEDIDO_ITEM")->AsInteger() <= 0;
  for (TControl *c : std::initializer_list<TControl *>{DBCheckBox1, Label18, DBEdit9, b_OrdemVenda, DBText9, Label28,
                                                        dbedtDestinoAbate, btnDestinoAbate, DBText15, B_Adiciona,
                                                        B_Altera, B_Exclui})
    c->SetEnabled(naoExpedido);
  // 20
  Gravou = false;
  pnlProdutoCliente->SetVisible(Detalhe->vExigeInfPedidoCompraXML == 1);
  pnlItemPedidoQtdeAuxiliar->SetVisible(Detalhe->vExigeInfQtdeAuxiliar == 1 && f("MODO_EMBARQUE")->AsString() == "B");
  // 21, 22
  HabilitaAlteracaoItem();
  AtualizaCriterioSelecionado();
  ConfiguraExportacao();
  // The price of a campaign item comes from the campaign, so neither the campaign nor the value
  // can be edited once saved. In a closed order the quantity is locked as well.
  if (f("ID_CAMPANHA_FIFO")->AsFloat() > 0) {
    edtI_CamanhaFIFO->SetEnabled(false);
    B_Campanha->SetEnabled(false);
    DBEdit3->SetEnabled(false);
    PnlItemPedidoCampanhaFIFO->SetVisible(true);
    if (m->FieldByName("FECHADO")->AsInteger() == 1) DBEdit2->SetEnabled(false);
  }
  // Must come after the lines that enable the shipping mode: it combines the permission with the
  // current state, so it can take the choice away but not give it.
  HabilitaFormaExpedicao();
  if (manual) ZoruzoDBRadioGroup2->SetEnabled(false);
  // 23
  if (!novo && DBEdit2->Enabled() && DBEdit2->CanFocus()) SetActiveControl(DBEdit2);
}

// Decides between two regimes. Origin "BO" on an order not yet billed may save this item but not
// start another; in other cases the criteria, billing and notes pages and the toolbar are switched
// as a whole by the right to change the order.
void TF_DigitacaoPedidoDetalheProduto::HabilitaAlteracaoItem() {
  if (Lista->origem == "BO" && Pedido()->FieldByName("SITUACAO_PED")->AsString() != "Faturado") {
    B_Novo->SetEnabled(false);
    B_Grava->SetEnabled(true);
  } else {
    const bool altera = Detalhe->alterarPedido();
    for (TWinControl *c : std::initializer_list<TWinControl *>{TabSheet2, TabSheet3, Panel_ToolBar, tabObs})
      HabilitaControles(c, altera);
  }
  // The toolbar may just have been disabled as a whole, so the way out is enabled afterwards;
  // otherwise the clerk could not leave with the button.
  B_Sair->SetEnabled(true);
  if (Detalhe->pnlNotaDevolucao->Visible()) ZoruzoDBRadioGroup2->SetEnabled(false);
}

// ---- saving, next item, leaving, closing -----------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::B_GravaClick(TComponent *Sender) {
  // The move runs the exit of the field being left, and that exit may itself save the item, as
  // DBEdit3Exit does. The flag is therefore tested after the move, so one click does not save
  // twice.
  if (Codigo_Produto->CanFocus()) SetActiveControl(Codigo_Produto);
  if (Gravou) return;
  if (Item()->FieldByName("CODIGO_PRODUTO")->AsString().trimmed().isEmpty()) {
    MessageDlg("Informe os dados antes de gravar !", mtWarning, {mbOK});
    FocaEditAposMensagem();
    return;
  }
  // May end the save by an exception, as FormClose shows by catching one. It runs before the flag
  // is set, so a refusal leaves the item savable.
  validaQuantidadeExpIndireta();
  // Brings the total in line with the quantity, price and average weight as they are now, before
  // they are posted.
  Valor_Total();
  // Set before the save so that a request arriving during it finds the door shut. It stays set
  // after success; FormShow clears it for the next item.
  Gravou = true;
  try {
    TF_DetailGrid5::B_GravaClick(Sender);
  } catch (...) {
    // After a refused save the stock is read again, so that the clerk decides on current figures.
    // The flag is then released for another try and the exception goes on to the caller.
    if (!Codigo_Produto->Text().trimmed().isEmpty()) Estoque_Vendas(Codigo_Produto->Text());
    Gravou = false;
    throw;
  }
}

void TF_DigitacaoPedidoDetalheProduto::B_NovoClick(TComponent *Sender) {
  // the exit of the focused field may ask for this same save again
  if (Gravou) return;
  if (Item()->FieldByName("CODIGO_PRODUTO")->AsString().trimmed().isEmpty()) {
    if (Codigo_Produto->CanFocus()) SetActiveControl(Codigo_Produto);
    return;
  }
  // Same order as in B_GravaClick: the check that may refuse first, then the total, then the flag,
  // then the save.
  validaQuantidadeExpIndireta();
  Codigo_Produto->SetEnabled(true);
  Valor_Total();
  if (Item()->FieldByName("ID_CAMPANHA_FIFO")->AsFloat() == 0) PnlItemPedidoCampanhaFIFO->SetVisible(false);
  Gravou = true;
  try {
    // The field that still has the focus has not run its exit, so its checks and calculations are
    // run here before the record is saved. The flag above stops that exit from starting a second
    // save.
    ExecutaOnExit();
    Grava();
  } catch (const EAbort &) {
    // An EAbort is a silent stop, so the item simply stays on screen, still savable, and no next
    // one is opened. Other exceptions get the same clean-up below but are passed on, so that their
    // message appears.
    if (!Codigo_Produto->Text().trimmed().isEmpty()) Estoque_Vendas(Codigo_Produto->Text());
    Gravou = false;
    return;
  } catch (...) {
    if (!Codigo_Produto->Text().trimmed().isEmpty()) Estoque_Vendas(Codigo_Produto->Text());
    Gravou = false;
    throw;
  }
  // The order matters: the insert must exist before FormShow reads the state of the dataset, and
  // FormShow is what clears the flag and prepares the controls for an empty item.
  Novo();
  GuardaEstadoAoAbrir();
  PnlItemPedidoCampanhaFIFO->SetVisible(false);
  FormShow(Sender);
}

// Goes on only from a new item with product and value, and does so through the toolbar button. It
// also requires the product field to be enabled, so callers enable it first. A value of zero is
// accepted here, a null one is not.
void TF_DigitacaoPedidoDetalheProduto::AvancaProximoItem() {
  if (!Item()->FieldByName("VALOR_UNITARIO")->IsNull() && !Item()->FieldByName("CODIGO_PRODUTO")->AsString().isEmpty() &&
      Codigo_Produto->Enabled() && Inserindo())
    B_Novo->Click();
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit(TComponent *) {
  Valor_Total();
  TQuery *i = Item();
  // The value is not the last step in these cases: origin "BO" saves by its button, a visible
  // commission comes next, a value or quantity of zero or less is incomplete, and a visible export
  // page still has to be filled.
  if (Lista->origem == "BO" || DBEdit1->Visible() || i->FieldByName("VALOR_UNITARIO")->AsFloat() <= 0 ||
      i->FieldByName("QUANTIDADE")->AsFloat() <= 0 || TabSheetExport->TabVisible())
    return;
  // Follows the lookup button, which is disabled where the product is fixed, so such items do not
  // run on into a new one. A new item is then saved and followed by the next; a saved one is only
  // saved.
  Codigo_Produto->SetEnabled(B_Produto->Enabled());
  if (Inserindo()) AvancaProximoItem();
  else B_Grava->Click();
}

void TF_DigitacaoPedidoDetalheProduto::B_SairClick(TComponent *) {
  // Closing runs FormClose with its checks first. Changes to the item that are still pending after
  // that are cancelled, so they do not linger in the dataset shared with the detail screen.
  Close();
  if (Item()->Active() && Item()->UpdatesPending()) Item()->CancelUpdates();
}

void TF_DigitacaoPedidoDetalheProduto::FormClose(TComponent *Sender, TCloseAction &Action) {
  try {
    validaQuantidadeExpIndireta();
  } catch (const EAbort &) {
    // The refusal has already stopped the check, so the exception is turned into "do not close"
    // and the screen stays open. The base class may refuse as well, and then nothing below is
    // done.
    Action = caNone;
    return;
  }
  TF_DetailGrid5::FormClose(Sender, Action);
  if (Action == caNone) return;
  Item()->FieldByName("QUANTIDADE")->SetDisplayFormat("###,###,##0.000");
  Detalhe->inseriu = 1;
  // The list is in order of preference: the first control of the detail screen that can take the
  // focus gets it, and the loop ends there.
  for (TWinControl *c : std::initializer_list<TWinControl *>{Detalhe->DBEdit1, Detalhe->dbEquipeVenda,
                                                              Detalhe->Panel_AgenteCliente, Detalhe->PageControl1})
    if (c->CanFocus()) {
      Detalhe->SetActiveControl(c);
      break;
    }
}

void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao() {
  TQuery *i = Item();
  // The shipped amount must be in the unit of the ordered one: pieces for an item sold by unit,
  // weight otherwise.
  const bool porUnidade = i->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "U";
  auto q = NovaConsulta(QString("SELECT SUM(NVL(%1, 0)) EXPEDIDO FROM KOVRA_VEN.ITEM_PEDIDO"
                                " WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM")
                            .arg(porUnidade ? "QUANTIDADE_EXPEDIDO" : "QUANTIDADE_PESO"));
  q->ParamByName("ITEM")->SetAsFloat(i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
  q->Open();
  const double expedido = q->FieldByName("EXPEDIDO")->AsFloat();
  // An order cannot go below what has left: with 12 shipped, a quantity of 10 is refused and 12
  // passes. A new item finds no row, the sum reads as 0 and nothing is refused. Origin "BO" is
  // exempt.
  if (expedido > 0 && Lista->origem != "BO" && i->FieldByName("QUANTIDADE")->AsFloat() < expedido)
    throw Exception("Este Item está Expedido. Somente quantidades maiores do que a expedida (" +
                    FormatFloat("###,###,##0.000", expedido) + ") serão aceitas.");
}

// Answers whether the user may replace the commission OldComissao by Value. A user who may not see
// commissions is not questioned, since the field is not shown to him.
bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double Value) {
  if (Q_Parametro_Funcionario->IsEmpty() ||
      Q_Parametro_Funcionario->FieldByName("PERMITE_VISUALIZAR_COMISSAO")->AsInteger() != 1)
    return true;
  // Mode 0 forbids lowering, mode 1 forbids raising, other values restrict nothing. With an old
  // commission of 3, mode 0 refuses 2.5 but accepts 3 and 3.5; mode 1 refuses 3.5.
  const int modo = Q_Parametro_Funcionario->FieldByName("MODO_ALTERACAO_COMISSAO")->AsInteger();
  if (modo == 0 && Value < OldComissao) {
    MessageDlg("Usuário não possui permissão para reduzir o percentual de comissão!", mtInformation, {mbOK});
    return false;
  }
  if (modo == 1 && Value > OldComissao) {
    MessageDlg("Usuário não possui permissão para aumentar o percentual de comissão!", mtInformation, {mbOK});
    return false;
  }
  return true;
}

// Gives a freshly typed product its standard commission, computed in the database for order,
// product and price table. It also shows the fields that FormShow keeps hidden for new items.
void TF_DigitacaoPedidoDetalheProduto::ComissaoPadrao() {
  TQuery *i = Item(), *m = Pedido();
  Q_Comissao->Close();
  Q_Comissao->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  Q_Comissao->Open();
  if (Q_Comissao->IsEmpty()) return;
  auto c = [this](const char *n) { return Q_Comissao->FieldByName(n); };
  const bool mostra = c("ALTERA_COMISSAO_ITEM_PEDIDO")->AsInteger() == 1 && !Q_Parametro_Funcionario->IsEmpty() &&
                      Q_Parametro_Funcionario->FieldByName("PERMITE_VISUALIZAR_COMISSAO")->AsInteger() == 1;
  // Where the commission may not be changed or seen, the item's commission is left as it is and no
  // value is computed.
  if (!mostra) return;
  auto valor = NovaConsulta("SELECT KOVRA_VEN.PKG_PEDIDO.COMISSAO(:SEQUENCIAL_PEDIDO, P.SEQUENCIAL_PRODUTO,"
                            " :SEQUENCIAL_TABELA_PRECO) COMISSAO FROM KOVRA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO");
  valor->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  valor->ParamByName("SEQUENCIAL_TABELA_PRECO")->SetAsFloat(vSequencialTabelaPreco);
  valor->ParamByName("CODIGO")->SetAsString(i->FieldByName("CODIGO_PRODUTO")->AsString());
  valor->Open();
  const bool semValor = valor->IsEmpty() || valor->FieldByName("COMISSAO")->IsNull();
  // The agent has a commission type, the order's own commission is not in use, the composition is
  // not "R", and still no value came back. Abort then also ends Codigo_ProdutoExit, so the stock,
  // campaign and total steps after it do not run.
  if (c("UTILIZA_COMISSAO_PEDIDO")->AsInteger() == 0 && !c("ID_TIPO_COMISSAO")->IsNull() &&
      c("COMPOSICAO")->AsString() != "R" && semValor) {
    MessageDlg("Verifique a configuração do Tipo de Comissão do Agente: !", mtWarning, {mbOK});
    Abort();
  }
  EditaItem();
  const double comissao = semValor ? 0 : valor->FieldByName("COMISSAO")->AsFloat();
  // A commission already on a saved item is kept; the standard fills a new item or an empty field.
  // A missing standard counts as 0.
  if (Inserindo() || i->FieldByName("COMISSAO")->IsNull()) i->FieldByName("COMISSAO")->SetAsFloat(comissao);
  // The standard becomes the reference for ValidaPermissaoUsuario even when the item keeps a
  // different percentage.
  OldComissao = comissao;
  for (TControl *x : std::initializer_list<TControl *>{DBEdit1, Label9, Label12}) x->SetVisible(true);
}

// ---- product, quantity, value and stock ----------------------------------------------------

namespace {
// The products priced in the table (for a table of price type "CO", under the order's
// condition; for a return, of the returned note's materials), of lines the order's agent
// sells when `linhaDoAgente`. Every value is a key of the order.
QString SQLProdutosTabela(TQuery *pedido, double tabela, const QString &colunas, bool linhaDoAgente) {
  // Returned with its WHERE clause open, so that callers append further conditions starting with
  // AND. The product's exit adds the code; the lookup adds SqlVendavel and a GROUP BY.
  QString sql = "SELECT " + colunas + "\n  FROM KOVRA_VEN.PRODUTO P";
  if (linhaDoAgente) sql += " JOIN KOVRA_VEN.LINHA_REPRESENTANTE L ON L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA";
  // The keys are held as doubles and pass through qint64 so that they print as whole digits: the
  // default text of the double 1234567 would be 1.23457e+06, which is no longer the same key.
  sql += "\n  JOIN KOVRA_VEN.ITEM_PRECO I ON I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n WHERE I.SEQUENCIAL_TABELA_PRECO = " +
         QString::number(qint64(tabela));
  if (linhaDoAgente)
    sql += " AND L.CODIGO_REPRESENTANTE = " + QString::number(qint64(pedido->FieldByName("CODIGO_REPRESENTANTE")->AsFloat()));
  // In a "CO" table a price belongs to a payment condition, so without this filter a product
  // priced only for another condition would be accepted.
  if (pedido->FieldByName("TIPO_PRECO")->AsString() == "CO")
    sql += " AND I.SEQUENCIAL_CONDICAO_PAGAMENTO = " +
           QString::number(qint64(pedido->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat()));
  // FindField gives null instead of raising when the order's dataset has no such field, so the
  // test must come before FieldByName.
  if (pedido->FindField("NOTA_DEVOLUCAO") && pedido->FieldByName("NOTA_DEVOLUCAO")->AsFloat() > 0)
    sql += " AND P.CODIGO_MATERIAL IN (SELECT E.CODIGO_MATERIAL FROM KOVRA_MAT.ITEM_ENTRADA E"
           " WHERE E.SEQUENCIAL_NOTA_ENTRADA = " +
           QString::number(qint64(pedido->FieldByName("NOTA_DEVOLUCAO")->AsFloat())) + ")";
  return sql;
}

// What the product's exit refuses, so that the lookup offers none of it: a blocked material
// (its latest block entry a block), no net weight (unless a service), no ICMS group items.
const char *const SqlVendavel =
    "\n   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL H WHERE H.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
    " AND H.TIPO = 'B' AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL H2"
    " WHERE H2.CODIGO_MATERIAL = H.CODIGO_MATERIAL AND (H2.DATA > H.DATA OR (H2.DATA = H.DATA"
    " AND H2.ID_HISTORICO_BLOQUEIO_MATERIAL > H.ID_HISTORICO_BLOQUEIO_MATERIAL))))"
    "\n   AND (NVL(P.PESO_LIQUIDO, 0) > 0 OR EXISTS (SELECT 1 FROM KOVRA_MAT.MATERIAL M"
    " WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND M.TIPO_MATERIAL = 'S'))"
    "\n   AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_GRUPO_ICMS IG WHERE IG.ID_GRUPO_ICMS = P.ID_GRUPO_ICMS)";
}  // namespace

void TF_DigitacaoPedidoDetalheProduto::B_ProdutoClick(TComponent *) {
  // F3 in the product field comes here too, and a disabled button does not stop a key. The test
  // keeps the product of a saved or locked item from being changed that way.
  if (!B_Produto->Enabled()) return;
  if (Codigo_Produto->CanFocus()) SetActiveControl(Codigo_Produto);
  QVariant v;
  // Offers what the exit would accept: priced in the table in use, in a line of the agent, and
  // passing SqlVendavel. The joins can repeat a product, which the GROUP BY folds into one row.
  F_PesquisaGlobal5->Open(SQLProdutosTabela(Pedido(), vSequencialTabelaPreco,
                                            "CAST(SUBSTR(P.DESCRICAO, 1, 70) AS VARCHAR(70)) \"Descrição\","
                                            " P.CODIGO_PRODUTO \"Código\"",
                                            true) +
                              SqlVendavel + "\n GROUP BY P.DESCRICAO, P.CODIGO_PRODUTO ORDER BY P.DESCRICAO",
                          2, v, {}, pgWordSearch, 3, 1);
  if (v.isNull()) return;
  EditaItem();
  Item()->FieldByName("CODIGO_PRODUTO")->SetValue(v);
  Codigo_ProdutoExit(Codigo_Produto);
}

double TF_DigitacaoPedidoDetalheProduto::RetornaSequencialProduto(const QString &ACod) {
  return RetornaCampo("KOVRA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", {}, ACod).toDouble();
}

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit(TComponent *) {
  TQuery *i = Item(), *m = Pedido();
  auto f = [i](const char *c) { return i->FieldByName(c); };
  // All checks come first and leave the method before anything is written, so a refused product
  // cannot leave half of its data in the item. Then follow the defaults, the average weight, the
  // price, the commission, the stock, the campaign and the total, each using what the one before
  // has set. An empty code skips the product's part but still refreshes commission and campaign.
  const QString codigo = f("CODIGO_PRODUTO")->AsString().trimmed();
  if (!codigo.isEmpty()) {
    New_produto = codigo;
    // A refused product leaves the item as it was before it was typed: the product it had
    // (none on a new item), with the quantity and price typed for that one.
    auto recusa = [&](const std::function<void()> &mensagem) {
      // The old product and the focus are put back before the message appears, so the screen
      // behind it already shows the restored item. With no product before, there is no name to
      // look up and it is cleared.
      EditaItem();
      f("CODIGO_PRODUTO")->SetAsString(Old_produto);
      if (Old_produto.isEmpty()) f("NOME")->Clear();
      else f("NOME")->SetValue(RetornaCampo("KOVRA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", {}, Old_produto));
      if (Codigo_Produto->CanFocus()) SetActiveControl(Codigo_Produto);
      mensagem();
    };
    auto aviso = [&](const QString &texto) { recusa([&] { MessageDlg(texto, mtWarning, {mbOK}); }); };
    // 3 the product in the working table
    auto membro = NovaConsulta(SQLProdutosTabela(m, vSequencialTabelaPreco, "P.SEQUENCIAL_PRODUTO", false) +
                               " AND P.CODIGO_PRODUTO = :CODIGO");
    membro->ParamByName("CODIGO")->SetAsString(codigo);
    membro->Open();
    if (membro->IsEmpty()) return aviso("Este produto não pertence à tabela de preço selecionada ! ");
    auto produto = NovaConsulta(
        "SELECT P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.SEQUENCIAL_LINHA, P.TIPO_CLASSIFICACAO, P.TIPO_UNIDADE_EXPEDICAO,"
        " P.FORMA_EXPEDICAO_PADRAO, NVL(P.PERMITE_PRODUCAO_ENCOMENDA, 0) PERMITE_PRODUCAO_ENCOMENDA,"
        " NVL(P.PERMITE_CARREGAR_PRODUCAO_DIA, 0) PERMITE_CARREGAR_PRODUCAO_DIA, P.CODIGO_MATERIAL,"
        " NVL(P.PESO_LIQUIDO, 0) PESO_LIQUIDO,"
        " NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE, U.DESCRICAO DESCRICAO_UNIDADE, M.TIPO_MATERIAL\n"
        "  FROM KOVRA_VEN.PRODUTO P LEFT JOIN KOVRA_MAT.UNIDADE_MEDIDA U"
        " ON U.CODIGO_UNIDADE_MEDIDA = NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA)\n"
        "  LEFT JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL WHERE P.CODIGO_PRODUTO = :CODIGO");
    produto->ParamByName("CODIGO")->SetAsString(codigo);
    produto->Open();
    auto p = [&](const char *c) { return produto->FieldByName(c); };
    // 5 the agent's lines, and what the order's save and the invoicing run would refuse,
    // before the product gives the item its defaults
    auto linha = NovaConsulta("SELECT 1 FROM KOVRA_VEN.LINHA_REPRESENTANTE WHERE SEQUENCIAL_LINHA = :LINHA"
                              " AND CODIGO_REPRESENTANTE = :REPRESENTANTE");
    linha->ParamByName("LINHA")->SetAsFloat(p("SEQUENCIAL_LINHA")->AsFloat());
    linha->ParamByName("REPRESENTANTE")->SetAsFloat(m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat());
    linha->Open();
    if (linha->IsEmpty())
      return aviso("Este produto pertence a uma linha que não está liberada para o agente.\nVerifique as preferências "
                   "do cadastro do agente.");
    // The net weight feeds the average weight, and through it the price and the total. Services,
    // material type "S", are exempt.
    if (p("PESO_LIQUIDO")->AsFloat() <= 0 && p("TIPO_MATERIAL")->AsString() != "S")
      return aviso("O produto " + p("DESCRICAO")->AsString() +
                   " não possui peso líquido cadastrado.\nInforme o peso líquido no cadastro do produto"
                   " (Cadastros › Produtos).");
    auto grupo = NovaConsulta("SELECT 1 FROM KOVRA_VEN.PRODUTO P JOIN KOVRA_VEN.ITEM_GRUPO_ICMS IG"
                              " ON IG.ID_GRUPO_ICMS = P.ID_GRUPO_ICMS WHERE P.CODIGO_PRODUTO = :CODIGO");
    grupo->ParamByName("CODIGO")->SetAsString(codigo);
    grupo->Open();
    if (grupo->IsEmpty())
      return aviso("O produto " + p("DESCRICAO")->AsString() +
                   " não possui grupo de ICMS para o faturamento.\nInforme o grupo de ICMS no cadastro do produto"
                   " (Cadastros › Produtos).");
    // 8 blocked material
    auto bloqueio = NovaConsulta("SELECT TIPO FROM KOVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL WHERE CODIGO_MATERIAL = :M"
                                 " ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO_MATERIAL DESC");
    // The latest entry decides: a "B" followed by a later entry of another type no longer blocks.
    // For entries of the same date the higher id counts as later, as in SqlVendavel.
    bloqueio->ParamByName("M")->SetAsFloat(p("CODIGO_MATERIAL")->AsFloat());
    bloqueio->Open();
    if (!bloqueio->IsEmpty() && bloqueio->FieldByName("TIPO")->AsString() == "B")
      return recusa([] {
        Application->MessageBox("Não é possível realizar esta operação com um material bloqueado", "Material bloqueado",
                                MB_ICONWARNING);
      });
    // 4 defaults of a new product
    const bool devolucao = m->FindField("NOTA_DEVOLUCAO") && m->FieldByName("NOTA_DEVOLUCAO")->AsFloat() > 0;
    // Defaults are given once, when a new item receives a different product. Passing through the
    // field again with the same code keeps what the clerk has chosen since, and items of an order
    // tied to a returned note keep their own data.
    if (Inserindo() && New_produto != Old_produto && !devolucao) {
      if (p("TIPO_MATERIAL")->AsString() != "S") {
        if (Lista->ProcessoSimplificadoExpedicaoManual) {
          ZoruzoDBRadioGroup2->SetEnabled(false);
          f("MODO_EMBARQUE")->SetAsString("B");
        } else {
          // a service typed before locked the choice: a product gives it back, as far as the user
          // may (an indirect export keeps it locked on "Manual")
          if (!GroupBoxExp->Visible()) ZoruzoDBRadioGroup2->SetEnabled(true);
          // A default other than "L", including none at all, becomes manual, so the radio group
          // has a button to show.
          f("MODO_EMBARQUE")->SetAsString(p("FORMA_EXPEDICAO_PADRAO")->AsString() == "L" ? "L" : "B");
        }
      } else {
        ZoruzoDBRadioGroup2->SetEnabled(false);
        f("MODO_EMBARQUE")->SetAsString("B");
      }
      // The product's own wish to be made to order counts only where the detail screen works with
      // that kind of production; elsewhere the item is a stock sale, 0.
      f("PRODUTO_ENCOMENDA")->SetAsFloat(Detalhe->vProducaoSobEncomenda ? p("PERMITE_PRODUCAO_ENCOMENDA")->AsFloat() : 0);
      f("DESC_UNIDADE_PRODUTO")->SetValue(p("DESCRICAO_UNIDADE")->Value());
      // a quantity typed in the other unit is no quantity of this product
      if (f("TIPO_UNIDADE_MEDIDA")->AsString() != p("TIPO_UNIDADE_EXPEDICAO")->AsString()) f("QUANTIDADE")->Clear();
      // Written after the comparison above, which still needs the unit the typed quantity was
      // given in.
      f("TIPO_UNIDADE_MEDIDA")->SetValue(p("TIPO_UNIDADE_EXPEDICAO")->Value());
      f("CODIGO_UNIDADE_MEDIDA")->SetValue(p("UNIDADE")->Value());
      f("DESC_UNIDADE")->SetAsString(p("TIPO_UNIDADE_EXPEDICAO")->AsString() == "U" ? "UNIDADE" : "QUILOS");
    }
    // 6, 7
    if (Old_produto != codigo) {
      f("PERMITE_CARREGAR_PRODUCAO_DIA")->SetValue(p("PERMITE_CARREGAR_PRODUCAO_DIA")->Value());
      // The slaughter destination belongs to "CCO" products. For others the controls are hidden
      // and the fields cleared, so that a value left from the product before is not saved unseen.
      const bool carcaca = p("TIPO_CLASSIFICACAO")->AsString() == "CCO";
      for (TControl *c : std::initializer_list<TControl *>{Label28, dbedtDestinoAbate, btnDestinoAbate, DBText15})
        c->SetVisible(carcaca);
      if (!carcaca) {
        f("ID_DESTINO_ABATE")->Clear();
        f("DESCRICAO_DESTINO_ABATE")->Clear();
      }
    }
    f("NOME")->SetValue(p("DESCRICAO")->Value());
    // 9-11
    Detalhe->sequencial_linha = p("SEQUENCIAL_LINHA")->AsFloat();
    // This key and the line set just above are what RetornaPrecoProduto sends to the price query,
    // so both must be in place before the price is fetched.
    sequencial_produto = p("SEQUENCIAL_PRODUTO")->AsFloat();
    f("SEQUENCIAL_PRODUTO")->SetAsFloat(sequencial_produto);
    AbreDisponibilidade();
    if (GroupBoxExp->Visible()) f("MODO_EMBARQUE")->SetAsString("B");
    // Has to precede the price, because RetornaPrecoProduto reads its factor from the label filled
    // here.
    CalculaPesoMedio();
    // The price is free to type when the price table's type permits changes and the order's
    // payment condition does not carry the discount flag.
    const bool precoLivre = AlteraPreco && m->FieldByName("CONDICAO_DESCONTO_ACRESCER")->AsInteger() != 1;
    bool busca;
    // Whether the table price replaces the value. Negotiated quantities: yes. A new item: when the
    // clerk may not type it. A saved item: when the value is empty and not free, or when the
    // product differs from the stored one. So a saved item whose product is unchanged keeps its
    // agreed price.
    if (Lista->vQtdeNegociadaPorItem) busca = true;
    else if (Inserindo()) busca = !precoLivre;
    else busca = (f("VALOR_UNITARIO")->IsNull() && !precoLivre) || codigo != f("CODIGO_PRODUTO")->OldValue().toString();
    if (busca) f("VALOR_UNITARIO")->SetAsFloat(RetornaPrecoProduto(codigo));
    // the price typed for the product before is no price of this one: the clerk types it
    else if (Inserindo() && New_produto != Old_produto) f("VALOR_UNITARIO")->Clear();
  }
  // 12, 13
  ComissaoPadrao();
  // The grid is read for the accepted product; a refused one has left the method before this line.
  if (!codigo.isEmpty()) Estoque_Vendas(codigo);
  // 14 the client's code of the product on his latest other order
  if (Detalhe->vExigeInfPedidoCompraXML == 1 && !codigo.isEmpty() && f("CODIGO_PRODUTO_CLIENTE")->AsString().isEmpty()) {
    auto anterior = NovaConsulta(
        "SELECT IP.CODIGO_PRODUTO_CLIENTE FROM KOVRA_VEN.ITEM_PEDIDO IP JOIN KOVRA_VEN.PRODUTO PR"
        " ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO ="
        " IP.SEQUENCIAL_PEDIDO\n WHERE PR.CODIGO_PRODUTO = :CODIGO AND P.CODIGO_CLIENTE = :CLIENTE AND"
        " P.CODIGO_EMPRESA = :EMPRESA AND P.SEQUENCIAL_PEDIDO <> :PEDIDO AND IP.CODIGO_PRODUTO_CLIENTE IS NOT NULL\n"
        " ORDER BY P.SEQUENCIAL_PEDIDO DESC, IP.SEQUENCIAL_ITEM_PEDIDO DESC");
    anterior->ParamByName("CODIGO")->SetAsString(codigo);
    // The three keys of the order that bound the search: same client, same company, and not the
    // order being typed.
    for (auto [nome, campo] : {std::pair{"CLIENTE", "CODIGO_CLIENTE"}, std::pair{"EMPRESA", "CODIGO_EMPRESA"},
                               std::pair{"PEDIDO", "SEQUENCIAL_PEDIDO"}})
      anterior->ParamByName(nome)->SetAsFloat(m->FieldByName(campo)->AsFloat());
    anterior->Open();
    if (!anterior->IsEmpty()) f("CODIGO_PRODUTO_CLIENTE")->SetValue(anterior->Fields(0)->Value());
  }
  // 15, 16
  CampanhaDoProduto();
  // Comes after the defaults, which may have enabled the shipping mode, and takes it away again
  // from a user without the permission.
  HabilitaFormaExpedicao();
  // Last, because product, unit, average weight and price may all have changed above.
  if (!codigo.isEmpty()) Valor_Total();
}

void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaExit(TComponent *) {
  TQuery *i = Item();
  if (Editando()) {
    i->FieldByName("QUANTIDADE")->SetDisplayFormat("###,###,##0.000");
    i->FieldByName("DESC_UNIDADE")->SetAsString(i->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() != "U" ? "QUILOS"
                                                                                                        : "UNIDADE");
    // The label changes its meaning with the unit, average weight per piece or number of pieces,
    // so it is worked out again.
    CalculaPesoMedio();
  }
  // The product's name is read again from the code in the field, and written only while the record
  // is being edited.
  const QVariant nome = RetornaCampo("KOVRA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", {}, Codigo_Produto->Text());
  if (Editando()) i->FieldByName("NOME")->SetValue(nome);
}

void TF_DigitacaoPedidoDetalheProduto::ZoruzoDBRadioGroup2Click(TComponent *) {
  const bool manualEscolhido = ZoruzoDBRadioGroup2->ItemIndex() == 1;
  // In the simplified process manual shipping is the rule, so the choice is locked as soon as it
  // shows "Manual". Outside it, "Manual" reveals the auxiliary quantity where the company asks for
  // one, and the reader hides it.
  if (manualEscolhido && Lista->ProcessoSimplificadoExpedicaoManual) {
    ZoruzoDBRadioGroup2->SetEnabled(false);
  } else if (manualEscolhido) {
    if (Detalhe->vExigeInfQtdeAuxiliar == 1) pnlItemPedidoQtdeAuxiliar->SetVisible(true);
  } else {
    pnlItemPedidoQtdeAuxiliar->SetVisible(false);
  }
}

// Can only restrict: the result needs both the permission and a group that is enabled already.
// Callers must therefore enable the group before calling, as FormShow and the product's exit do.
void TF_DigitacaoPedidoDetalheProduto::HabilitaFormaExpedicao() {
  if (Lista->ProcessoSimplificadoExpedicaoManual) ZoruzoDBRadioGroup2->SetEnabled(false);
  else ZoruzoDBRadioGroup2->SetEnabled(PermiteAlterarFormaExpedicao() && ZoruzoDBRadioGroup2->Enabled());
}

// A company without a parameter row, or with an empty setting, reads as 0, not blocked.
int TF_DigitacaoPedidoDetalheProduto::RetornaBloqueiaFormaExpedicao(double Empresa) {
  return RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(BLOQUEIA_FORMA_EXPEDICAO, 0)", "CODIGO_EMPRESA", {},
                      QString::number(qint64(Empresa)))
      .toInt();
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarFormaExpedicao() {
  const double empresa = Pedido()->FieldByName("CODIGO_EMPRESA")->AsFloat();
  // When the company blocks the choice, only users registered for it may change it, and the
  // order's own block is not looked at. Otherwise the order's flag decides, and an empty one
  // allows the change.
  if (RetornaBloqueiaFormaExpedicao(empresa) == 1) {
    auto q = NovaConsulta("SELECT 1 FROM KOVRA_VEN.USUARIO_FORMA_EXPEDICAO WHERE UPPER(USUARIO) = UPPER(USER)"
                          " AND CODIGO_EMPRESA = :EMPRESA");
    q->ParamByName("EMPRESA")->SetAsFloat(empresa);
    q->Open();
    return !q->IsEmpty();
  }
  return RetornaCampo("KOVRA_VEN.PEDIDO", "NVL(BLOQUEIA_FORMA_EXPEDICAO, 0)", "SEQUENCIAL_PEDIDO", {},
                      Pedido()->FieldByName("SEQUENCIAL_PEDIDO")->AsString())
             .toInt() == 0;
}

void TF_DigitacaoPedidoDetalheProduto::QuantidadeEnter(TComponent *) {
  TQuery *i = Item();
  vUnidadeMedida = i->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() != "U" ? "KG" : "UN";
  // A quantity without a product cannot be priced or weighed, so the clerk is sent back to the
  // product.
  if (Codigo_Produto->Text().trimmed().isEmpty() && Codigo_Produto->CanFocus()) SetActiveControl(Codigo_Produto);
  // The baseline for QuantidadeExit, which acts only on a quantity that differs from it.
  Old_quantidade = i->FieldByName("QUANTIDADE")->AsFloat();
}

void TF_DigitacaoPedidoDetalheProduto::QuantidadeExit(TComponent *) {
  TQuery *i = Item();
  // The check against the shipped amount raises an exception, so it runs while a control of the
  // screen holds the focus and is skipped when none does.
  if (ActiveControl()) VerificaExpedicao();
  New_quantidade = i->FieldByName("QUANTIDADE")->AsFloat();
  // An unchanged quantity must not touch the value: merely passing through the field would
  // otherwise overwrite a price the clerk has typed.
  if (!Editando() || New_quantidade == Old_quantidade) return;
  const bool precoLivre = AlteraPreco && Pedido()->FieldByName("CONDICAO_DESCONTO_ACRESCER")->AsInteger() != 1;
  bool busca;
  // The price can depend on the quantity. Negotiated quantities fetch it each time; a new item
  // does so where an auxiliary quantity is in use and the price is not free; a saved one when it
  // has no value and may not be given one by hand.
  if (Lista->vQtdeNegociadaPorItem) busca = true;
  else if (Inserindo()) busca = Detalhe->vExigeInfQtdeAuxiliar == 1 && !precoLivre;
  else busca = i->FieldByName("VALOR_UNITARIO")->IsNull() && !precoLivre;
  // A campaign overrides the choice above, so a changed quantity is priced again even where the
  // price could be typed.
  if (i->FieldByName("ID_CAMPANHA_FIFO")->AsFloat() != 0) busca = true;
  if (busca) i->FieldByName("VALOR_UNITARIO")->SetAsFloat(RetornaPrecoProduto(i->FieldByName("CODIGO_PRODUTO")->AsString()));
  Valor_Total();
}

void TF_DigitacaoPedidoDetalheProduto::CalculaPesoMedio() {
  TQuery *i = Item(), *m = Pedido();
  // The members are cleared first so that no path keeps the figures of the item before. xPeso is
  // what Valor_Total multiplies by; the label is what RetornaPrecoProduto reads.
  xPeso = MediaPeso = 0;
  MediaQuantidade = 0;
  const bool porUnidade = i->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "U";
  auto expedido = NovaConsulta("SELECT SUM(NVL(QUANTIDADE_PESO, 0)) PESO, SUM(NVL(QUANTIDADE_EXPEDIDO, 0)) QUANTIDADE"
                               " FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM");
  expedido->ParamByName("ITEM")->SetAsFloat(i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
  expedido->Open();
  xPeso = MediaPeso = expedido->FieldByName("PESO")->AsFloat();
  const double contados = expedido->FieldByName("QUANTIDADE")->AsFloat();
  const bool kg = i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString() == "KG";
  // Once shipped, the real figures replace the estimate: 250 kg in 10 pieces give 25,000 per
  // piece. Both figures must be non-zero, which also rules out a division by zero; failing that,
  // the estimate below is used.
  if (i->FieldByName("EXPEDIDO_ITEM")->AsInteger() == 1 && xPeso != 0 && contados != 0) {
    if (porUnidade) {
      lbDescMedia->SetCaption("Peso Médio :");
      if (kg) {
        xPeso = xPeso / contados;
        lbMedia->SetCaption(FormatFloat(",0.000", xPeso));
      } else {
        lbMedia->SetCaption("0,000");
      }
    } else {
      lbDescMedia->SetCaption("Unidade Média :");
      // For an item sold by weight the label shows the pieces actually shipped, as a whole number.
      MediaQuantidade = qint64(contados);
      lbMedia->SetCaption(FormatFloat(",0", double(MediaQuantidade)));
    }
    return;
  }
  const QString codigo = i->FieldByName("CODIGO_PRODUTO")->AsString();
  // Chooses the source of the estimate: the product's registered net weight, or, where reserved
  // stock is used, an average computed in the database for company, server date and warehouse.
  const bool reservado = Detalhe->ParametroItem("UTILIZA_ESTOQUE_RESERVADO") == 1;
  QVariant peso;
  if (!reservado) {
    peso = RetornaCampo("KOVRA_VEN.PRODUTO", "PESO_LIQUIDO", "CODIGO_PRODUTO", {}, codigo);
  } else {
    auto medio = NovaConsulta("SELECT KOVRA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO(:PRODUTO, :CODIGO_EMPRESA, :DATA_EMISSAO,"
                              " :CODIGO_ALMOXARIFADO) PESO FROM DUAL");
    medio->ParamByName("PRODUTO")->SetAsFloat(RetornaSequencialProduto(codigo));
    medio->ParamByName("CODIGO_EMPRESA")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
    medio->ParamByName("DATA_EMISSAO")->SetAsDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()));
    medio->ParamByName("CODIGO_ALMOXARIFADO")->SetAsFloat(Codigo_Almoxarifado);
    medio->Open();
    peso = medio->FieldByName("PESO")->Value();
  }
  if (!peso.isNull()) xPeso = MediaPeso = peso.toDouble();
  // No average from the reserved stock, or one of 0, falls back to the registered net weight.
  // There MediaPeso becomes the weight of the whole item, for example 20 kg by 5 pieces = 100,
  // while xPeso stays per piece.
  if ((peso.isNull() || xPeso == 0) && reservado) {
    const QVariant liquido = RetornaCampo("KOVRA_VEN.PRODUTO", "PESO_LIQUIDO", "CODIGO_PRODUTO", {}, codigo);
    if (!liquido.isNull()) {
      xPeso = liquido.toDouble();
      MediaPeso = xPeso * i->FieldByName("QUANTIDADE")->AsFloat();
    }
  }
  if (porUnidade) {
    lbDescMedia->SetCaption("Peso Médio :");
    // A product not measured in "KG" shows zero. RetornaPrecoProduto takes zero as "no factor" and
    // multiplies by 1 instead.
    lbMedia->SetCaption(kg ? FormatFloat(",0.000", xPeso) : QString("0,000"));
  } else {
    lbDescMedia->SetCaption("Unidade Média :");
    const double quantidade = i->FieldByName("QUANTIDADE")->AsFloat();
    // Pieces from weight: 100 kg at 25 kg each are 4. The tests for zero or less keep an empty
    // quantity or an unknown weight from being divided.
    MediaQuantidade = xPeso <= 0 || quantidade <= 0 ? 0 : ArredondaValor(quantidade / xPeso);
    // A small but real quantity is at least one piece: 3 kg at 25 kg each is 0.12, and where that
    // rounds to 0 the label shows 1.
    if (MediaQuantidade == 0 && xPeso > 0 && quantidade > 0) MediaQuantidade = 1;
    lbMedia->SetCaption(FormatFloat(",0", double(MediaQuantidade)));
  }
}

void TF_DigitacaoPedidoDetalheProduto::Valor_Total() {
  // Comes first because the total may need xPeso for the current quantity and unit.
  CalculaPesoMedio();
  TQuery *i = Item();
  const double q = i->FieldByName("QUANTIDADE")->AsFloat(), p = i->FieldByName("VALOR_UNITARIO")->AsFloat(),
               d = i->FieldByName("DESCONTO")->AsFloat();
  const QString unidade = i->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString();
  double bruto = q * p;
  // Ordered by piece but priced by kilo: 10 pieces of 20 kg at 8.00 make 10 × 8 × 20 = 1600. In
  // the other cases quantity and price share a unit and are simply multiplied.
  if (unidade == "U" && i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString() == "KG") bruto = q * p * xPeso;
  // The discount is a percentage of the gross value: 5 on 1600 takes off 80 and leaves 1520.
  const double valor = bruto - d / 100 * bruto;
  EditaItem();
  const bool moedaEstrangeira = Detalhe->v_codigo_pais_empresa == 5860 &&
                                Detalhe->vIndiceDolar == RetornaConfiguracao("MOEDA_ESTRANGEIRA1").toDouble();
  // When the test above holds the value is stored unrounded; otherwise it is rounded to two
  // decimals.
  i->FieldByName("VALOR_TOTAL")->SetAsFloat(moedaEstrangeira ? valor : TF_DigitacaoPedidoDetalhe::ArredondaDecimais(2, valor));
}

// The parameter has the same name as the product field of the screen and hides it inside this
// method: here it is the code, not the control.
void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas(const QString &Codigo_Produto) {
  // The box is hidden when the quota stock is shown instead or the item ships manually, and then
  // the query is spared. Callers must settle the visibility first.
  if (!gbEstoqueVirtual->Visible()) return;
  TQuery *m = Pedido();
  Q_Estoque_venda->Close();
  // The two statements call different database functions but return the same three column names,
  // which the grid is bound to. A change in one has to keep those names in step with the other.
  const int versao = RetornaConfiguracao("VERSAO_ESTOQUE_COMERCIAL").toInt();
  Q_Estoque_venda->SQL()->SetText(
      versao == 2
          ? "SELECT S.QUANTIDADE_DISPONIVEL DISPONIVEL_CAIXA, S.PESO_DISPONIVEL DISPONIVEL_PESO,"
            " NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA\n"
            "  FROM KOVRA_VEN.PRODUTO P, TABLE(KOVRA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL("
            ":CODIGO_ALMOXARIFADO, P.CODIGO_MATERIAL, TRUNC(SYSDATE), :DATA_EMBARQUE)) S\n"
            " WHERE S.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO"
          : "SELECT S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA, S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO,"
            " NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA\n"
            "  FROM KOVRA_VEN.PRODUTO P, TABLE(KOVRA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(:CODIGO_EMPRESA,"
            " :CODIGO_ALMOXARIFADO, P.CODIGO_MATERIAL, TRUNC(SYSDATE))) S\n"
            " WHERE S.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO");
  // Each statement has a parameter the other lacks, so only the matching one is set. The version 2
  // date is the order's shipping date, else its delivery date, else today by the server's clock.
  if (versao != 2) Q_Estoque_venda->ParamByName("CODIGO_EMPRESA")->SetAsString(m->FieldByName("CODIGO_EMPRESA")->AsString());
  else
    Q_Estoque_venda->ParamByName("DATA_EMBARQUE")
        ->SetAsDateTime(!m->FieldByName("DATA_EMBARQUE")->IsNull()  ? m->FieldByName("DATA_EMBARQUE")->AsDateTime()
                        : !m->FieldByName("DATA_ENTREGA")->IsNull() ? m->FieldByName("DATA_ENTREGA")->AsDateTime()
                                                                    : QDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()).date(), {}));
  Q_Estoque_venda->ParamByName("CODIGO_ALMOXARIFADO")->SetAsString(QString::number(qint64(Codigo_Almoxarifado)));
  Q_Estoque_venda->ParamByName("CODIGO_PRODUTO")->SetAsString(Codigo_Produto.trimmed());
  Q_Estoque_venda->Open();
  // The format is set after opening because the fields come from the statement just run.
  for (const char *c : {"DISPONIVEL_CAIXA", "DISPONIVEL_PESO"}) Q_Estoque_venda->FieldByName(c)->SetDisplayFormat(",0.000");
}

// ---- price and campaign --------------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::PreparaTabelaPreco() {
  TQuery *i = Item(), *m = Pedido();
  vMultiTabelaAppPedido = RetornaConfiguracao("MULTI_TABELA_APP_PEDIDO").toInt() == 1;
  pnlTabelaPreco->SetVisible(vMultiTabelaAppPedido);
  const QVariant doPedido = m->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value();
  // The order's table is the starting point and stays in force when tables per item are off or the
  // list below turns out empty.
  vSequencialTabelaPreco = doPedido.toDouble();
  if (!vMultiTabelaAppPedido) return;
  const int variacao = m->FieldByName("VARIACAO_UNIDADE_VENDIDA")->AsInteger();
  // Wrapped in an outer SELECT so that the filters can name the result columns without knowing how
  // the detail screen builds its statement.
  QString sql = "SELECT TMP.* FROM (" + Detalhe->alimentaSqlTabelaPreco("P") +
                ") TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA";
  // This condition is added only for variation 1, and its parameter is set under the same test
  // further down; the two must stay together.
  if (variacao == 1) sql += " AND TMP.TIPO_QTDE_NEGOCIADA = :TIPO_QTDE_NEGOCIADA";
  Q_TabelaPreco->Close();
  Q_TabelaPreco->SQL()->SetText(sql);
  Q_TabelaPreco->ParamByName("VARIACAO_UNIDADE_VENDIDA")->SetAsFloat(variacao);
  if (variacao == 1)
    Q_TabelaPreco->ParamByName("TIPO_QTDE_NEGOCIADA")->SetAsString(m->FieldByName("TIPO_QTDE_NEGOCIADA")->AsString());
  Q_TabelaPreco->Open();
  if (Inserindo()) {
    cmbTabelaPreco->SetEnabled(true);
    // The order's table is preselected if it is in the list. If it is not, the item takes the row
    // the list stands on, so the field holds a table that is offered.
    Q_TabelaPreco->Locate("SEQUENCIAL_TABELA_PRECO", doPedido);
    if (!Q_TabelaPreco->IsEmpty())
      i->FieldByName("SEQUENCIAL_TABELA_PRECO")->SetValue(Q_TabelaPreco->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
  } else {
    // The table of a saved item cannot be changed, since its product and price came from it. Items
    // stored without one show the order's table.
    cmbTabelaPreco->SetEnabled(false);
    Q_TabelaPreco->Locate("SEQUENCIAL_TABELA_PRECO",
                          i->FieldByName("SEQUENCIAL_TABELA_PRECO")->IsNull() ? doPedido
                                                                               : i->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
  }
  if (!Q_TabelaPreco->IsEmpty()) vSequencialTabelaPreco = Q_TabelaPreco->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat();
}

void TF_DigitacaoPedidoDetalheProduto::TabelaPrecoEscolhida(bool produto) {
  const QVariant escolhida = cmbTabelaPreco->KeyValue();
  // Nothing chosen or the same table again changes nothing. This also makes it harmless that
  // closing the list and leaving the field both call here.
  if (escolhida.isNull() || escolhida.toDouble() == vSequencialTabelaPreco) return;
  vSequencialTabelaPreco = escolhida.toDouble();
  Q_TabelaPreco->Locate("SEQUENCIAL_TABELA_PRECO", escolhida);
  EditaItem();
  // The product was accepted and priced under the table before, so it is cleared and has to be
  // typed again. With the code empty, the product's exit below refreshes the dependent parts
  // without checking a product.
  Item()->FieldByName("CODIGO_PRODUTO")->Clear();
  Item()->FieldByName("NOME")->Clear();
  if (produto) Codigo_ProdutoExit(Codigo_Produto);
  // Used here for its message; the result is not looked at and the new table stays chosen.
  validaTabelaPrecoItem();
}

bool TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem() {
  TQuery *m = Pedido();
  // Checks the table chosen for the item when the list is loaded, and the order's own table
  // otherwise.
  const double numero = Q_TabelaPreco->Active() && !Q_TabelaPreco->IsEmpty()
                            ? Q_TabelaPreco->FieldByName("NUMERO_TABELA")->AsFloat()
                            : m->FieldByName("NUMERO_TABELA")->AsFloat();
  // One set of values serves statements with different parameters: each value is set only if the
  // statement names it, so a new check may use any of the five.
  auto existe = [&](const QString &sql) {
    auto q = NovaConsulta(sql);
    for (auto [nome, valor] :
         {std::pair<const char *, double>{"N", numero},
          {"CONDICAO", m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat()},
          {"CLIENTE", m->FieldByName("CODIGO_CLIENTE")->AsFloat()},
          {"REPRESENTANTE", m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat()},
          {"EMPRESA", m->FieldByName("CODIGO_EMPRESA")->AsFloat()}})
      if (q->Params().FindParam(nome)) q->ParamByName(nome)->SetAsFloat(valor);
    q->Open();
    return !q->IsEmpty();
  };
  const auto recusa = [](const QString &texto) {
    MessageDlg(texto, mtWarning, {mbOK});
    return false;
  };
  // The payment condition must suit the table, and where that is recorded depends on the price
  // type: "CA" lists conditions on the table, "CO" on its item prices, and "UN" accepts any
  // condition.
  if (!existe("SELECT 1 FROM DUAL WHERE EXISTS (SELECT 1 FROM KOVRA_VEN.TABELA_PRECO_CONDICAO TC JOIN KOVRA_VEN.TABELA_PRECO"
              " TP ON TP.SEQUENCIAL_TABELA_PRECO = TC.SEQUENCIAL_TABELA_PRECO WHERE TC.SEQUENCIAL_CONDICAO_PAGAMENTO ="
              " :CONDICAO AND TP.TIPO_PRECO = 'CA' AND TP.NUMERO_TABELA = :N)\n"
              " OR EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PRECO IP JOIN KOVRA_VEN.TABELA_PRECO TP"
              " ON TP.SEQUENCIAL_TABELA_PRECO = IP.SEQUENCIAL_TABELA_PRECO WHERE IP.SEQUENCIAL_CONDICAO_PAGAMENTO ="
              " :CONDICAO AND TP.TIPO_PRECO = 'CO' AND TP.NUMERO_TABELA = :N)\n"
              " OR EXISTS (SELECT 1 FROM KOVRA_VEN.TABELA_PRECO TP WHERE TP.TIPO_PRECO = 'UN' AND TP.NUMERO_TABELA = :N)"))
    return recusa("Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada "
                  "neste Item !");
  auto ocorrencia = NovaConsulta("SELECT O.SITUACAO FROM KOVRA_VEN.OCORRENCIA_TABELA_PRECO O JOIN KOVRA_VEN.TABELA_PRECO"
                                 " TP ON TP.SEQUENCIAL_TABELA_PRECO = O.SEQUENCIAL_TABELA_PRECO WHERE TP.NUMERO_TABELA = :N"
                                 " ORDER BY O.DATA DESC");
  ocorrencia->ParamByName("N")->SetAsFloat(numero);
  ocorrencia->Open();
  // The most recent occurrence decides, so a block lifted by a later entry no longer refuses. A
  // table without occurrences passes.
  if (!ocorrencia->IsEmpty() && ocorrencia->FieldByName("SITUACAO")->AsString() == "B")
    return recusa("Não é possível realizar esta operação com uma Tabela Bloqueada!");
  const QString empresa = Detalhe->ParametroItem("TABELA_PRECO_DESCENTRALIZADA") == 1 ? " AND T.CODIGO_EMPRESA = :EMPRESA" : "";
  // The client's own tables take precedence. If he has any, the table must be one of them; only a
  // client with none falls back to the tables of the agent. Where tables are kept per company, the
  // same company filter goes into both halves.
  if (!existe("SELECT 1 FROM KOVRA_VEN.TABELA_PRECO T JOIN KOVRA_VEN.TABELA_PRECO_REPRESENTANTE R"
              " ON R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO WHERE T.NUMERO_TABELA = :N AND"
              " R.CODIGO_REPRESENTANTE = :REPRESENTANTE AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.CLIENTE_TABELA_PRECO C"
              " WHERE C.CODIGO_CLIENTE = :CLIENTE)" + empresa +
              "\n UNION SELECT 1 FROM KOVRA_VEN.TABELA_PRECO T JOIN KOVRA_FIN.CLIENTE_TABELA_PRECO C"
              " ON C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO WHERE T.NUMERO_TABELA = :N AND"
              " C.CODIGO_CLIENTE = :CLIENTE" + empresa))
    return recusa("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!");
  return true;
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(double Tabela) {
  auto q = NovaConsulta("SELECT NVL(T.PERMITIR_ALTERAR_PRECO, 1) PERMITE FROM KOVRA_VEN.TABELA_PRECO P"
                        " LEFT JOIN KOVRA_VEN.TIPO_TABELA T ON T.ID_TIPO_TABELA = P.ID_TIPO_TABELA"
                        " WHERE P.SEQUENCIAL_TABELA_PRECO = :TABELA");
  q->ParamByName("TABELA")->SetAsFloat(Tabela);
  q->Open();
  // Changing the price is allowed unless the table's type says otherwise; a table without a type,
  // or one not found, permits it.
  return q->IsEmpty() || q->FieldByName("PERMITE")->AsInteger() == 1;
}

// The product code passed in is not used: the price is asked for the keys held in
// sequencial_produto, sequencial_linha and vSequencialTabelaPreco. These must be up to date before
// the call. The label beside the value is rewritten to tell which kind of price was found.
double TF_DigitacaoPedidoDetalheProduto::RetornaPrecoProduto(const QString &) {
  TQuery *i = Item(), *m = Pedido();
  lb_descricao_preco->SetCaption({});
  bool numero = false;
  // Undoes the display format: with a point for thousands and a comma for decimals, "1.234,500"
  // becomes "1234.500" and then a number.
  double fator = lbMedia->Caption().remove(FormatSettings.ThousandSeparator).replace(FormatSettings.DecimalSeparator, '.')
                     .toDouble(&numero);
  // A label that is empty, not a number or zero is computed once more. If it still gives nothing
  // usable the factor is 1, so the quantity counts as it stands rather than as zero.
  if (!numero || fator <= 0) {
    CalculaPesoMedio();
    fator = lbMedia->Caption().remove(FormatSettings.ThousandSeparator).replace(FormatSettings.DecimalSeparator, '.')
                .toDouble(&numero);
  }
  if (!numero || fator <= 0) fator = 1;
  double prevista = 0, peso;
  // With a negotiated mix the price depends on the order's volume, so the larger of the item total
  // and the forecast is sent, and no weight of this item.
  if (Lista->vExibirQtdeNegociadaMixProduto) {
    const double total = i->FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat();
    prevista = std::max(total, m->FieldByName("QUANTIDADE_PREVISTA")->AsFloat());
    peso = 0;
  } else {
    // The price query wants weight. An item sold by weight gives its quantity directly; one sold
    // by piece is converted, 10 pieces at 20 kg being 200. The label holds pieces, not weight, in
    // the first case, which is why the factor is left out there.
    peso = i->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "P" ? i->FieldByName("QUANTIDADE")->AsFloat()
                                                                    : i->FieldByName("QUANTIDADE")->AsFloat() * fator;
  }
  auto c = [m](const char *n) { return m->FieldByName(n)->AsFloat(); };
  // The arguments go by position, many of them plain numbers, so a swapped pair would still
  // compile. The answer is left in the detail screen's Q_PPL_TABELA_PRECO and read below.
  Detalhe->AbrePrecoTabela(m->FieldByName("DATA_EMISSAO")->AsDateTime(), i->FieldByName("ID_CAMPANHA_FIFO")->AsFloat(),
                           i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat(), prevista, peso,
                           c("ID_SECAO_COMERCIAL"), c("ID_ESPECIE_COBRANCA"), c("CODIGO_REPRESENTANTE"),
                           c("SEQUENCIAL_REGIAO_VENDA"), Detalhe->sequencial_linha, c("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                           c("CODIGO_CLIENTE"), Lista->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                           sequencial_produto, vSequencialTabelaPreco);
  // Reads a price rounded to four decimals. No row reads as 0, which the tests below take as "no
  // such price".
  auto r = [this](const char *n) {
    return TF_DigitacaoPedidoDetalhe::ArredondaDecimais(4, Detalhe->Q_PPL_TABELA_PRECO->IsEmpty()
                                                               ? 0
                                                               : Detalhe->Q_PPL_TABELA_PRECO->FieldByName(n)->AsFloat());
  };
  // A minimum price, where there is one, stands in for the table price, both as reference in the
  // label and as fallback.
  v_preco_tabela = r("PRECO_MINIMO") > 0 ? r("PRECO_MINIMO") : r("PRECO_TABELA");
  const QString tabela = " - Valor Tabela: " + FormatFloat("###,###,##0.0000", v_preco_tabela);
  // A released price beats all others and ends the search. After it a trade agreement wins over a
  // promotion, and a promotion over the table. With table 10, promotion 9 and agreement 8.5 the
  // item gets 8.5; with 9.2 released it gets 9.2.
  if (r("PRECO_LIBERADO") > 0) {
    lb_descricao_preco->SetCaption("(*Preço Liberado*)" + tabela);
    return r("PRECO_LIBERADO");
  }
  double preco = 0;
  if (r("PRECO_PROMOCAO") > 0) {
    lb_descricao_preco->SetCaption("(*Preço Promocional*)" + tabela);
    preco = r("PRECO_PROMOCAO");
  }
  if (preco == 0) {
    lb_descricao_preco->SetCaption({});
    preco = v_preco_tabela;
  }
  if (r("PRECO_ACORDO") > 0) {
    lb_descricao_preco->SetCaption("(*Acordo Comercial sobre Preço Tabela*)" + tabela);
    preco = r("PRECO_ACORDO");
  }
  return preco;
}

// Looks for a campaign valid on the order's issue date that covers company, product, price table
// and agent together. If one exists the panel is shown and the clerk is taken to it; the choice of
// the campaign remains his.
void TF_DigitacaoPedidoDetalheProduto::CampanhaDoProduto() {
  TQuery *i = Item(), *m = Pedido();
  if (i->FieldByName("CODIGO_PRODUTO")->AsString().trimmed().isEmpty()) {
    PnlItemPedidoCampanhaFIFO->SetVisible(false);
    return;
  }
  auto q = NovaConsulta(
      "SELECT 1 FROM KOVRA_VEN.CAMPANHA_FIFO C\n"
      " WHERE C.CODIGO_EMPRESA = :EMPRESA AND :DATA BETWEEN C.DATA_VIGENCIA_INICIAL AND C.DATA_VIGENCIA_FINAL\n"
      "   AND EXISTS (SELECT 1 FROM KOVRA_VEN.CAMPANHA_FIFO_ITEM I WHERE I.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO"
      " AND I.SEQUENCIAL_PRODUTO = :PRODUTO)\n"
      "   AND EXISTS (SELECT 1 FROM KOVRA_VEN.CAMPANHA_FIFO_TABELA_PRECO T JOIN KOVRA_VEN.TABELA_PRECO TP"
      " ON TP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO WHERE T.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO"
      " AND TP.NUMERO_TABELA = :NUMERO_TABELA)\n"
      "   AND EXISTS (SELECT 1 FROM KOVRA_VEN.CAMPANHA_FIFO_REPRESENTANTE R JOIN KOVRA_FIN.REPRESENTANTE RE"
      " ON RE.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = RE.ID_ENTIDADE"
      " WHERE R.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO AND E.CODIGO_ENTIDADE = :AGENTE)");
  q->ParamByName("EMPRESA")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
  q->ParamByName("DATA")->SetAsDateTime(m->FieldByName("DATA_EMISSAO")->AsDateTime());
  q->ParamByName("PRODUTO")->SetAsFloat(i->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat());
  q->ParamByName("NUMERO_TABELA")->SetAsFloat(m->FieldByName("NUMERO_TABELA")->AsFloat());
  // The campaign's agents are matched by entity code, not by the representative code used
  // elsewhere on this screen.
  q->ParamByName("AGENTE")->SetAsFloat(m->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->AsFloat());
  q->Open();
  PnlItemPedidoCampanhaFIFO->SetVisible(!q->IsEmpty());
  // Without a campaign for this product, a code left from the product before is removed; it would
  // otherwise go on influencing the price.
  if (q->IsEmpty()) {
    EditaItem();
    i->FieldByName("ID_CAMPANHA_FIFO")->Clear();
  } else if (edtI_CamanhaFIFO->CanFocus()) {
    SetActiveControl(edtI_CamanhaFIFO);
  }
}

// Tests the campaign typed in the item for company, product and issue date. Price table and agent,
// which CampanhaDoProduto also requires, are not tested here.
bool TF_DigitacaoPedidoDetalheProduto::VerificaCampanhaProduto(const QString &Produto) {
  TQuery *m = Pedido();
  auto q = NovaConsulta("SELECT 1 FROM KOVRA_VEN.CAMPANHA_FIFO C JOIN KOVRA_VEN.CAMPANHA_FIFO_ITEM I"
                        " ON I.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO JOIN KOVRA_VEN.PRODUTO P"
                        " ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                        " WHERE C.ID_CAMPANHA_FIFO = :CAMPANHA AND C.CODIGO_EMPRESA = :EMPRESA AND P.CODIGO_PRODUTO = :CODIGO"
                        " AND :DATA BETWEEN C.DATA_VIGENCIA_INICIAL AND C.DATA_VIGENCIA_FINAL");
  q->ParamByName("CAMPANHA")->SetAsFloat(Item()->FieldByName("ID_CAMPANHA_FIFO")->AsFloat());
  q->ParamByName("EMPRESA")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
  q->ParamByName("CODIGO")->SetAsString(Produto);
  q->ParamByName("DATA")->SetAsDateTime(m->FieldByName("DATA_EMISSAO")->AsDateTime());
  q->Open();
  return !q->IsEmpty();
}

void TF_DigitacaoPedidoDetalheProduto::B_CampanhaClick(TComponent *) {
  TQuery *i = Item(), *m = Pedido();
  if (edtI_CamanhaFIFO->CanFocus()) SetActiveControl(edtI_CamanhaFIFO);
  // only keys of the order and the item go into the statement: the date is the stored order's
  const QString sql =
      "SELECT C.ID_CAMPANHA_FIFO \"Código\", C.DESCRICAO \"Descrição\", C.DATA_VIGENCIA_INICIAL \"Vigência Inicial\","
      " C.DATA_VIGENCIA_FINAL \"Vigência Final\"\n  FROM KOVRA_VEN.CAMPANHA_FIFO C JOIN KOVRA_VEN.CAMPANHA_FIFO_ITEM I"
      " ON I.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO\n WHERE I.SEQUENCIAL_PRODUTO = " +
      QString::number(qint64(i->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat())) + " AND C.CODIGO_EMPRESA = " +
      QString::number(qint64(m->FieldByName("CODIGO_EMPRESA")->AsFloat())) +
      " AND (SELECT TRUNC(PE.DATA_EMISSAO) FROM KOVRA_VEN.PEDIDO PE WHERE PE.SEQUENCIAL_PEDIDO = " +
      QString::number(qint64(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat())) +
      ") BETWEEN C.DATA_VIGENCIA_INICIAL AND C.DATA_VIGENCIA_FINAL\n ORDER BY C.DATA_VIGENCIA_INICIAL DESC";
  // The lookup window is shared by other searches, so its title is changed for this one and put
  // back right after it closes, before the result is examined.
  F_PesquisaGlobal5->SetCaption("Pesquisa Campanha FIFO");
  QVariant v;
  F_PesquisaGlobal5->Open(sql, 1, v, {}, pgWordSearch, 3, 2);
  F_PesquisaGlobal5->SetCaption("Pesquisa");
  if (v.isNull()) return;
  EditaItem();
  i->FieldByName("ID_CAMPANHA_FIFO")->SetValue(v);
  // Called by hand, as the field was set from code: it checks the campaign and fetches its price.
  edtI_CamanhaFIFOExit(edtI_CamanhaFIFO);
}

void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit(TComponent *) {
  TQuery *i = Item();
  const double campanha = i->FieldByName("ID_CAMPANHA_FIFO")->AsFloat();
  if (campanha != 0) {
    const QVariant descricao =
        RetornaCampo("KOVRA_VEN.CAMPANHA_FIFO", "DESCRICAO", "ID_CAMPANHA_FIFO", {}, QString::number(qint64(campanha)));
    // An unknown code ends here without a new price. The message and the return to the field
    // happen only if the field can take the focus, so a hidden or locked one does not trap the
    // clerk.
    if (descricao.isNull()) {
      if (edtI_CamanhaFIFO->CanFocus()) {
        MessageDlg("Não foi localizado Campanha. Por favor verifique.", mtWarning, {mbOK});
        EditaItem();
        i->FieldByName("DESCRICAO_CAMPANHA")->Clear();
        SetActiveControl(edtI_CamanhaFIFO);
      }
      return;
    }
    if (!VerificaCampanhaProduto(i->FieldByName("CODIGO_PRODUTO")->AsString())) {
      MessageDlg("Data de vigência da campanha " + QString::number(qint64(campanha)) +
                     " está fora da data de emissão deste pedido!",
                 mtWarning, {mbOK});
      if (edtI_CamanhaFIFO->CanFocus()) SetActiveControl(edtI_CamanhaFIFO);
      return;
    }
    EditaItem();
    i->FieldByName("DESCRICAO_CAMPANHA")->SetValue(descricao);
    // The campaign is already in the record and RetornaPrecoProduto sends it with the price query,
    // so this fetches the price under the campaign. The total follows from it.
    i->FieldByName("VALOR_UNITARIO")->SetAsFloat(RetornaPrecoProduto(i->FieldByName("CODIGO_PRODUTO")->AsString()));
    Valor_Total();
  } else {
    // No campaign clears the description but leaves the value as it is.
    EditaItem();
    i->FieldByName("DESCRICAO_CAMPANHA")->Clear();
  }
  // Reached both with an accepted campaign and with none; the two refusals above return before it.
  AbreDisponibilidade();
}

// ---- billing criteria ------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit(TComponent *) {
  TQuery *i = Item();
  const QVariant nome =
      RetornaCampo("KOVRA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", {}, i->FieldByName("CODIGO_PRODUTO_FATURAMENTO")->AsString());
  EditaItem();
  // An unknown or empty code blanks the name, so the name of the product typed before does not
  // stay beside it.
  i->FieldByName("NOME_PRODUTO_FATURAMENTO")->SetValue(nome.isNull() ? QVariant(QString()) : nome);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit(TComponent *) {
  TQuery *i = Item();
  const QString unidade = i->FieldByName("UNIDADE_MEDIDA_FATURAMENTO")->AsString().trimmed();
  EditaItem();
  if (unidade.isEmpty()) {
    i->FieldByName("DESC_UNIDADE_MEDIDA_FAT")->Clear();
    return;
  }
  const QString faturado = i->FieldByName("CODIGO_PRODUTO_FATURAMENTO")->AsString().trimmed();
  // Relies on the shared statement ending in its WHERE clause. The parameters can be used here
  // because the query is run directly, unlike in the lookup.
  auto q = NovaConsulta(SQLUnidadesConversao() + " AND U.CODIGO_UNIDADE_MEDIDA = :UNIDADE");
  q->ParamByName("CODIGO_PRODUTO")->SetAsString(faturado.isEmpty() ? i->FieldByName("CODIGO_PRODUTO")->AsString() : faturado);
  q->ParamByName("UNIDADE")->SetAsString(unidade);
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade "
               "do cadastro de produto.",
               mtWarning, {mbOK});
    // The refused unit stays in its field to be corrected; only its description is emptied, and
    // the focus is not moved back.
    i->FieldByName("DESC_UNIDADE_MEDIDA_FAT")->Clear();
    return;
  }
  // Field 0 is the description, by the column order of SQLUnidadesConversao.
  i->FieldByName("DESC_UNIDADE_MEDIDA_FAT")->SetValue(q->Fields(0)->Value());
}

// A plain product of billing quantity and value: 3 at 2.50 give 7.50. Unlike Valor_Total it
// applies no discount, average weight or rounding, and an empty field counts as 0.
void TF_DigitacaoPedidoDetalheProduto::CalculaValorFaturamento() {
  TQuery *i = Item();
  EditaItem();
  i->FieldByName("VALOR_TOTAL_FATURAMENTO")
      ->SetAsFloat(i->FieldByName("QUANTIDADE_FATURAMENTO")->AsFloat() * i->FieldByName("VALOR_UNITARIO_FATURAMENTO")->AsFloat());
}
