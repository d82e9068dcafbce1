// The order editor: layout, opening, activation, saving, leaving and closing, the item
// grid and the locks of derived, closed and transfer orders.
#include "U_DigitacaoPedidoDetalhe.h"
#include "Cielo.API.Checkout.h"

#include "Biblioteca.h"
#include "C_FormKit.h"
#include "U_DigitacaoPedido.h"
#include "U_HistoricoTransacaoPagamento.h"
#include "U_KOVRA.h"
#include "U_LiberacaoPreco.h"
#include "U_LiberacaoPrecoDetalhe.h"
#include "U_Solicita_Alteracao_Limite_Credito.h"
#include "U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include <Dialogs.h>
#include <SysUtils.h>

// Builds the order editor on top of the order browser Lista, creating header, footer, tabs and
// item grid in code and binding them to the browser's data sources. The constructor does this
// once; FormShow then sets locks, visibility and validation flags for the order being opened, so
// state left by the order before must be reset there. Saving, starting a new order and leaving the
// window run the same two order checks, which can stop the action with EAbort. Closing and
// reopening an order both go through B_FecharPedidoClick, whose direction depends on PedidoAberto.
TF_DigitacaoPedidoDetalhe *F_DigitacaoPedidoDetalhe = nullptr;

namespace {

// Component names must be unique within their owner, so the captions are numbered by a static
// counter: lblDet1, lblDet2 and so on. The counter runs on when another editor is created, so the
// number in a name is not fixed and code should keep the returned pointer instead of looking a
// caption up by name.
TLabel *Rotulo(TForm *f, TWinControl *pai, const QString &texto, int x, int y, int w) {
  static int n = 0;
  return CriaRotulo(f, pai, "lblDet" + QString::number(++n), texto, x, y, w);
}

}  // namespace

// The browser must exist before the editor, since Lista is taken from its global and the layout
// methods read its data sources at once. The order of the Cria calls matters as well: the grid in
// CriaAbas is given DS_Item_Pedido, and CriaMenuItens copies button pointers that have to be set
// by then.
TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(TComponent *AOwner)
    : TF_DetailGrid5(AOwner), Lista(F_DigitacaoPedido) {
  SetName("F_DigitacaoPedidoDetalhe");
  SetCaption("Detalhe Pedido");
  SetBounds(0, 0, 1180, 720);
  B_FecharPedido = CriaBotao(this, ToolBar1, "B_FecharPedido", "&Fechar", "Fechar Pedido", FamiliaNova);
  CriaItens();
  // The left join keeps an entity that has no customer row: the query then returns one row with
  // empty customer columns and zero in the two NVL flags. An empty result means that the entity
  // code itself was not found.
  Q_Cliente = ConsultaNomeada(
      this, "Q_Cliente",
      "SELECT /*PRG# 0264*/ E.ID_ENTIDADE, C.CGC_MATRIZ, C.TIPO_LIMITE_PEDIDO, C.CODIGO_CLIENTE, C.UF,\n"
      " KOVRA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(C.CODIGO_CLIENTE, :CODIGO_EMPRESA) NOME,\n"
      " (SELECT COUNT(*) FROM KOVRA_VEN.SECAO_COMERCIAL_CLIENTE S WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO,\n"
      " NVL(C.IGNORAR_LIMITE_CREDITO_MATRIZ, 0) IGNORAR_LIMITE_CREDITO_MATRIZ,"
      " NVL(C.EXIGE_INF_PEDIDO_COMPRA_XML, 0) EXIGE_INF_PEDIDO_COMPRA_XML\n"
      "  FROM KOVRA_VEN.ENTIDADE E LEFT JOIN KOVRA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE\n"
      " WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE");
  // The purchase order flag is renewed at every opening of the query, so a change of customer
  // cannot leave the previous customer's value behind. No entity found means no requirement.
  Q_Cliente->AfterOpen = [this](TDataSet *) {
    vExigeInfPedidoCompraXML =
        Q_Cliente->IsEmpty() ? 0 : Q_Cliente->FieldByName("EXIGE_INF_PEDIDO_COMPRA_XML")->AsInteger();
  };
  Q_Categoria = ConsultaNomeada(this, "Q_Categoria",
                                "SELECT /*PRG# 0264*/ * FROM KOVRA_VEN.CATEGORIA_PEDIDO"
                                " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO");
  Q_BuscaSituacao = ConsultaNomeada(this, "Q_BuscaSituacao", SQLSituacaoPedido());
  // The window sum repeats the total on every row, so the commission tab can read it from
  // whichever row is current. Rows with operation C add and others subtract: C 100, C 50 and
  // another operation of 30 show 120 on all three rows.
  Q_ItemComissao = ConsultaNomeada(
      this, "Q_ItemComissao",
      "SELECT /*PRG# 0264*/ C.DATA_CRIACAO, C.DATA_LIBERACAO, E.DESCRICAO ESPECIE, C.OPERACAO, C.DOCUMENTO,"
      " C.TITULO_LIBERACAO, C.VALOR_BASE, C.ALIQUOTA, C.VALOR_COMISSAO,\n"
      " SUM(DECODE(C.OPERACAO, 'C', 1, -1) * NVL(C.VALOR_COMISSAO, 0)) OVER () TOTAL_COMISSAO\n"
      "  FROM KOVRA_FIN.CONTA_CORRENTE_AGENTE C\n"
      "  LEFT JOIN KOVRA_FIN.ESPECIE_COMISSAO E ON E.ID_ESPECIE_COMISSAO = C.ID_ESPECIE_COMISSAO\n"
      " WHERE C.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ORDER BY C.DATA_CRIACAO");
  // A user without a row in the permission table makes the subquery null, which the outer NVL
  // turns into 0, so a missing row means no permission to request credit.
  Q_ValidaBotaoSolicitaCredito = ConsultaNomeada(
      this, "Q_ValidaBotaoSolicitaCredito",
      "SELECT /*PRG# 0264*/ NVL(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO,"
      " NVL((SELECT A.SOLICITAR_CREDITO FROM KOVRA_VEN.PERMISSAO_ANALISE_CREDITO A WHERE A.USUARIO = USER), 0)"
      " SOLICITAR_CREDITO\n"
      "  FROM KOVRA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  auto fonte = [this](const QString &nome, TDataSet *d) {
    auto *s = new TDataSource(this);
    s->SetName(nome);
    s->SetDataSet(d);
    return s;
  };
  DS_ItemComissao = fonte("DS_ItemComissao", Q_ItemComissao);
  // The fields of a query without fixed fields exist once it is open, so the display formats are
  // set after each opening and not here in the constructor.
  Q_ItemComissao->AfterOpen = [this](TDataSet *) {
    for (const char *c : {"VALOR_BASE", "ALIQUOTA", "VALOR_COMISSAO"})
      Q_ItemComissao->FieldByName(c)->SetDisplayFormat("###,###0.00");
  };

  CriaCredito();
  CriaCabecalho();
  CriaRodape();
  CriaAbas();
  CriaEntrega();
  CriaTermos();
  CriaDistribuicao();
  CriaRefaturamento();
  CriaMenuItens();
  // Both flags fall back to off when the category is not found, so nothing is carried over from
  // the category before. The auxiliary quantity is asked for only when the browser's invoicing
  // calculation is METODO_M, whatever the category says.
  Q_Categoria->AfterOpen = [this](TDataSet *) {
    const bool achou = !Q_Categoria->IsEmpty();
    vExigeInfQtdeAuxiliar = achou && Lista->vCalculoFaturamento == "METODO_M"
                                ? Q_Categoria->FieldByName("INFORMAR_QTDE_AUX_MOV_ESTOQUE")->AsInteger()
                                : 0;
    vValidarCotaEstoqueComercial = achou && Q_Categoria->FieldByName("UTILIZA_COTA_ESTOQUE")->AsInteger() == 1;
    HabilitaDistribuirPedidoFilho();
  };
  FirstTabField = DBEdit1;
  // The result of FormCloseQuery decides whether the window may close; false keeps the editor open
  // with the order still on it.
  OnCloseQuery = [this](TComponent *, bool &pode) { pode = FormCloseQuery(); };
  B_FecharPedido->OnClick = [this](TComponent *s) { B_FecharPedidoClick(s); };
  PageControl1->OnChange = [this](TComponent *s) { PageControl1Change(s); };
  B_Adiciona->OnClick = [this](TComponent *s) { B_AdicionaClick(s); };
  B_Altera->OnClick = [this](TComponent *s) { B_AlteraClick(s); };
  B_Exclui->OnClick = [this](TComponent *s) { B_ExcluiClick(s); };
  btnLiberarPrecoVenda->OnClick = [this](TComponent *s) { btnLiberarPrecoVendaClick(s); };
  B_SolicitaCredito->OnClick = [this](TComponent *s) { B_SolicitaCreditoClick(s); };
  // the release list lives hidden as long as the editor
  LiberacaoPreco = F_LiberacaoPreco = CreateForm<TF_LiberacaoPreco>(this);
  btnHabilitaPedido->OnClick = [this](TComponent *s) { btnHabilitaPedidoClick(s); };
  cxGridItens->OnDblClick = [this](TComponent *s) { B_AlteraClick(s); };
}

TF_DigitacaoPedidoDetalhe::~TF_DigitacaoPedidoDetalhe() {
  // The globals are cleared only while they still point to this editor's objects, since a second
  // editor may have put its own there in the meantime. The release list is compared before it is
  // freed, and with it gone no caller finds a dangling global.
  if (F_LiberacaoPreco == LiberacaoPreco) F_LiberacaoPreco = nullptr;
  LiberacaoPreco->Free();
  if (F_DigitacaoPedidoDetalhe == this) F_DigitacaoPedidoDetalhe = nullptr;
}

// The null test lets handlers ask before the main table is attached. Insert counts as editing too,
// so a new order not yet saved also answers true.
bool TF_DigitacaoPedidoDetalhe::Editando() const {
  return MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

// Switches a control off and gives it the menu colour, or restores both, so that a locked field
// also looks locked. It touches neither a field's lookup button nor its read-only state; callers
// handle those themselves.
void TF_DigitacaoPedidoDetalhe::Trava(TWinControl *Controle, bool Travado) {
  Controle->SetEnabled(!Travado);
  Controle->SetColor(Travado ? clMenu : clWindow);
}

// ---- layout ----------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::CriaMenuItens() {
  // the framework's item menu: add and delete as the buttons, no change entry (the grid's
  // double click changes)
  Modifica1->SetVisible(false);
  CriaItem(this, PopupMenu2, "N2", "-");
  Cortes1 = CriaItem(this, PopupMenu2, "ListaCortesProdutos1", "Lista de Cortes de Produtos");
  CortarProduto1 = CriaItem(this, PopupMenu2, "CortarProduto1", "Cortar Produto");
  IncluirProdutoBoletim1 = CriaItem(this, PopupMenu2, "IncluirProdutoBoletim1", "Incluir Produto do Boletim Ocorrência");
  IncluirProdutoComposicao1 = CriaItem(this, PopupMenu2, "IncluirProdutoComposicao1", "Incluir Produto Composição");
  // Pairs each menu entry with the button that does the same work. The entry clicks the button
  // instead of calling the handler, so a rule added to the button holds for the menu as well.
  const std::pair<TMenuItem *, TSpeedButton *> entradas[] = {
      {Adiciona1, B_Adiciona}, {Exclui1, B_Exclui}, {Cortes1, btnListaCortesProdutos},
      {CortarProduto1, btnCortarProdutoPedido}, {IncluirProdutoBoletim1, B_AdicionaItens},
      {IncluirProdutoComposicao1, b_Composicao}};
  // The capture botao = botao makes a copy of the pointer. A structured binding cannot be captured
  // by name in C++17, and the array is gone when the menu is used, so a reference into it would
  // dangle.
  for (auto [item, botao] : entradas)
    item->OnClick = [botao = botao](TComponent *) {
      if (botao->Enabled()) botao->Click();
    };
  // each entry as its button stands; add and delete stay off on an order only viewed
  PopupMenu2->OnPopup = [this](TComponent *) {
    // Origin CO counts as viewing even when the browser's view flag is off. The states are worked
    // out each time the menu opens, because the buttons change as the user moves between items and
    // orders.
    const bool visualiza = Lista->vVisualizaPedido || Lista->origem == "CO";
    const std::pair<TMenuItem *, TSpeedButton *> estados[] = {
        {Cortes1, btnListaCortesProdutos}, {CortarProduto1, btnCortarProdutoPedido},
        {IncluirProdutoBoletim1, B_AdicionaItens}, {IncluirProdutoComposicao1, b_Composicao}};
    for (auto [item, botao] : estados) item->SetEnabled(botao->Enabled());
    Adiciona1->SetEnabled(!visualiza && B_Adiciona->Enabled());
    Exclui1->SetEnabled(!visualiza && B_Exclui->Enabled());
  };
  cxGridItens->SetPopupMenu(PopupMenu2);
}

void TF_DigitacaoPedidoDetalhe::CriaCabecalho() {
  TDataSource *ds = Lista->DS_MainTable;
  auto painel = [this](TWinControl *pai, const QString &nome, int altura) {
    auto *p = CreateControl<TPanel>(this, pai, nome);
    p->SetAlign(alTop);
    p->SetHeight(altura);
    p->SetBevelOuter(bvNone);
    return p;
  };
  auto edit = [this, ds](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w) {
    return CriaEditDados(this, pai, nome, ds, campo, x, y, w);
  };
  auto texto = [this, ds](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w) {
    return CriaTextoDados(this, pai, nome, ds, campo, x, y, w);
  };
  auto botao = [this](TWinControl *pai, const QString &nome, int x, int y) {
    return CriaBotaoPesquisa(this, pai, nome, x, y);
  };
  // a code, its lookup and its description
  auto codigo = [&](TWinControl *pai, const QString &titulo, const QString &nomeEdit, const QString &campo,
                    const QString &nomeBotao, const QString &descricao, int x, int y, int wDescricao, TDBEdit *&e,
                    TSpeedButton *&b) {
    // The edit and button parameters are references to the form's members, so a single call both
    // places the controls and fills the pointers. For x = 430 the edit starts at 430, the lookup
    // button at 502 and the description at 528. An empty description leaves out the text.
    Rotulo(this, pai, titulo, x, y, 140);
    e = edit(pai, nomeEdit, campo, x, y + 16, 70);
    b = botao(pai, nomeBotao, x + 72, y + 16);
    if (!descricao.isEmpty()) texto(pai, "txt" + nomeEdit, descricao, x + 98, y + 16, wDescricao);
  };

  Panel_Abaixo_DbEdits = painel(this, "Panel_Abaixo_DbEdits", 44 * 4 + 88);
  Panel7 = painel(Panel_Abaixo_DbEdits, "Panel7", 44);
  Rotulo(this, Panel7, "Pedido", 8, 4, 60);
  DBEdit_Numero = edit(Panel7, "DBEdit_Numero", "NUMERO_PEDIDO", 8, 20, 100);
  DBEdit_Numero->SetReadOnly(true);
  DBEdit_Numero->SetColor(clMenu);
  txtSituacaoPedido = texto(Panel7, "txtSituacaoPedido", "SITUACAO_PED", 120, 18, 200);
  txtSituacaoPedido->Font()->SetStyle(fsBold);
  Rotulo(this, Panel7, "Nº Pedido Cliente", 340, 4, 120);
  DBEdit_PedidoCliente = edit(Panel7, "DBEdit_PedidoCliente", "PEDIDO_CLIENTE", 340, 20, 120);
  DBEdit_PedidoCliente->SetMaxLength(15);
  DBEdit_PedidoCliente->SetHint("Tamanho máximo de 15 posições - TecnoSpeed");
  DBEdit_PedidoCliente->OnExit = [this](TComponent *s) {
    DBEdit12Exit(s);
    DBEdit_PedidoCliente->SetEnabled(permiteAlterarPedidoCliente() || MainTable->State() == dsInsert);
  };

  Panel_Agente_Cliente = painel(Panel_Abaixo_DbEdits, "Panel_Agente_Cliente", 44);
  Rotulo(this, Panel_Agente_Cliente, "Região de Venda", 8, 4, 140);
  DBEdit_Regiao = edit(Panel_Agente_Cliente, "DBEdit_Regiao", "REGIAO_VENDA", 8, 20, 220);
  Rotulo(this, Panel_Agente_Cliente, "Empresa", 240, 4, 80);
  DBText_Empresa = CreateControl<TDBText>(this, Panel_Agente_Cliente, "DBText_Empresa");
  DBText_Empresa->SetDataSource(Lista->DS_Empresa);
  DBText_Empresa->SetDataField("RAZAO_SOCIAL");
  DBText_Empresa->SetBounds(240, 23, 330, 18);
  Rotulo(this, Panel_Agente_Cliente, "Data", 580, 4, 80);
  DBEdit_Data = edit(Panel_Agente_Cliente, "DBEdit_Data", "DATA_EMISSAO", 580, 20, 100);
  Rotulo(this, Panel_Agente_Cliente, "Criação", 690, 4, 80);
  DBEdit_Criacao = edit(Panel_Agente_Cliente, "DBEdit_Criacao", "DATA_CRIACAO", 690, 20, 150);
  for (TDBEdit *e : {DBEdit_Regiao, DBEdit_Data, DBEdit_Criacao}) {
    e->SetReadOnly(true);
    e->SetColor(clMenu);
  }

  Panel_AgenteCliente = painel(Panel_Abaixo_DbEdits, "Panel_AgenteCliente", 44);
  codigo(Panel_AgenteCliente, "Agente", "DBEdit1", "CODIGO_ENTIDADE_REPRESENTANTE", "b_representante",
         "NOME_FANTASIA_REPRESENTANTE", 8, 2, 300, DBEdit1, b_representante);
  codigo(Panel_AgenteCliente, "Cliente", "DBEdit4", "CODIGO_ENTIDADE_CLIENTE", "B_Cliente", "NOME_CLIENTE", 430, 2,
         330, DBEdit4, B_Cliente);

  Panel_EquipeVenda = painel(Panel_Abaixo_DbEdits, "Panel_EquipeVenda", 44);
  codigo(Panel_EquipeVenda, "Equipe de Venda", "dbEquipeVenda", "CODIGO_EQUIPE_VENDA", "b_EquipeVenda",
         "DESCRICAO_EQUIPE_VENDA", 8, 2, 300, dbEquipeVenda, b_EquipeVenda);

  Panel_Secao = painel(Panel_Abaixo_DbEdits, "Panel_Secao", 44);
  codigo(Panel_Secao, "Seção", "DBEdit9", "ID_SECAO_COMERCIAL", "b_secao", "DESCRICAO_SECAO_COMERCIAL", 8, 2, 300,
         DBEdit9, b_secao);

  Panel_Categoria_Tabela_Condi_Esp = painel(Panel_Abaixo_DbEdits, "Panel_Categoria_Tabela_Condi_Esp", 88);
  Panel4 = CreateControl<TPanel>(this, Panel_Categoria_Tabela_Condi_Esp, "Panel4");
  Panel4->SetBounds(0, 0, 1180, 44);
  Panel4->SetBevelOuter(bvNone);
  codigo(Panel4, "Categoria", "DBEdit3", "SEQUENCIAL_CATEGORIA_PEDIDO", "B_Categoria", "DESCRICAO_CATEGORIA", 8, 2,
         180, DBEdit3, B_Categoria);
  codigo(Panel4, "Tabela Preço", "DBEdit5", "NUMERO_TABELA", "B_TabelaPreco", "DESCRICAO_TABELA_PRECO", 300, 2, 170,
         DBEdit5, B_TabelaPreco);
  codigo(Panel4, "Condição Pagamento", "DBEdit6", "CODIGO_CONDICAO_PAGAMENTO", "B_CondicaoPagamento",
         "DESCRICAO_CONDICAO_PAGAMENTO", 582, 2, 170, DBEdit6, B_CondicaoPagamento);
  codigo(Panel4, "Espécie Cobrança", "DBEdit11", "ID_ESPECIE_COBRANCA", "B_EspeciePagamento",
         "DESCRICAO_ESPECIE_COBRANCA", 864, 2, 200, DBEdit11, B_EspeciePagamento);
  pnlDataEntrega = CreateControl<TPanel>(this, Panel_Categoria_Tabela_Condi_Esp, "pnlDataEntrega");
  pnlDataEntrega->SetBounds(0, 44, 260, 44);
  pnlDataEntrega->SetBevelOuter(bvNone);
  CheckBox1 = CreateControl<TCheckBox>(this, pnlDataEntrega, "CheckBox1");
  CheckBox1->SetCaption("Data Entrega");
  CheckBox1->SetBounds(8, 2, 120, 18);
  ZoruzoDBDateTimeEdit1 = CreateControl<TDBDateEdit>(this, pnlDataEntrega, "ZoruzoDBDateTimeEdit1");
  ZoruzoDBDateTimeEdit1->SetDataSource(ds);
  ZoruzoDBDateTimeEdit1->SetDataField("DATA_ENTREGA");
  ZoruzoDBDateTimeEdit1->SetBounds(8, 20, 120, 22);
  pnlNotaDevolucao = CreateControl<TPanel>(this, Panel_Categoria_Tabela_Condi_Esp, "pnlNotaDevolucao");
  pnlNotaDevolucao->SetBounds(270, 44, 300, 44);
  pnlNotaDevolucao->SetBevelOuter(bvNone);
  Rotulo(this, pnlNotaDevolucao, "Chave Nota Devolução", 8, 2, 160);
  DBNotaDevolucao = edit(pnlNotaDevolucao, "DBNotaDevolucao", "NOTA_DEVOLUCAO", 8, 18, 100);
  b_nota_dev = botao(pnlNotaDevolucao, "b_nota_dev", 110, 18);
  texto(pnlNotaDevolucao, "txtDescEntradaDev", "DESC_ENTRADA_DEV", 136, 18, 160);
  pnlNotaDevolucao->SetVisible(false);
  pnlNumeroReservado = CreateControl<TPanel>(this, Panel_Categoria_Tabela_Condi_Esp, "pnlNumeroReservado");
  pnlNumeroReservado->SetBounds(580, 44, 300, 44);
  pnlNumeroReservado->SetBevelOuter(bvNone);
  Rotulo(this, pnlNumeroReservado, "Número Nota Reservado", 8, 2, 160);
  DBEdit_NumeroReservado = edit(pnlNumeroReservado, "DBEdit_NumeroReservado", "NUMERO_RESERVADO_NOTA", 8, 18, 100);
  Rotulo(this, pnlNumeroReservado, "Série", 120, 2, 60);
  DBEdit_SerieReservado = edit(pnlNumeroReservado, "DBEdit_SerieReservado", "SERIE_RESERVADO_NOTA", 120, 18, 50);
  pnlNumeroReservado->SetVisible(false);

  DBEdit4->OnExit = [this](TComponent *s) { DBEdit4Exit(s); };
  // Remembers the customer as focus enters, before anything is typed; on leaving the edit the
  // field already holds the new code, and the old one could no longer be read from it.
  DBEdit4->OnEnter = [this](TComponent *) {
    vcodClienteAntigo = MainTable->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsFloat();
  };
  B_Cliente->OnClick = [this](TComponent *s) { B_ClienteClick(s); };
  b_secao->OnClick = [this](TComponent *s) { b_secaoClick(s); };
  DBEdit9->OnExit = [this](TComponent *s) { DBEdit9Exit(s); };
  b_nota_dev->OnClick = [this](TComponent *s) { b_nota_devClick(s); };
  DBNotaDevolucao->OnExit = [this](TComponent *s) { DBNotaDevolucaoExit(s); };
  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  b_representante->OnClick = [this](TComponent *s) { b_representanteClick(s); };
  dbEquipeVenda->OnExit = [this](TComponent *s) { dbEquipeVendaExit(s); };
  b_EquipeVenda->OnClick = [this](TComponent *s) { b_EquipeVendaClick(s); };
  DBEdit3->OnExit = [this](TComponent *s) { DBEdit3Exit(s); };
  B_Categoria->OnClick = [this](TComponent *s) { B_CategoriaClick(s); };
  DBEdit5->OnExit = [this](TComponent *s) { DBEdit5Exit(s); };
  B_TabelaPreco->OnClick = [this](TComponent *s) { B_TabelaPrecoClick(s); };
  DBEdit6->OnExit = [this](TComponent *s) { DBEdit6Exit(s); };
  B_CondicaoPagamento->OnClick = [this](TComponent *s) { B_CondicaoPagamentoClick(s); };
  DBEdit11->OnExit = [this](TComponent *s) { DBEdit11Exit(s); };
  B_EspeciePagamento->OnClick = [this](TComponent *s) { B_EspeciePagamentoClick(s); };
  // F3 clicks the edit's lookup when it is enabled
  const std::pair<TDBEdit *, TSpeedButton *> f3[] = {
      {DBEdit3, B_Categoria},        {DBEdit4, B_Cliente},     {DBEdit5, B_TabelaPreco},
      {DBEdit6, B_CondicaoPagamento}, {DBEdit11, B_EspeciePagamento}, {DBEdit1, b_representante},
      {DBEdit9, b_secao},            {dbEquipeVenda, b_EquipeVenda}, {DBNotaDevolucao, b_nota_dev}};
  for (auto [e, b] : f3)
    e->OnKeyDown = [b = b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
}

// Sets up the credit box, the Sefaz box and the observation memos. The memos get no position here:
// FormShow divides the panel among them once the company's parameters tell which are shown.
void TF_DigitacaoPedidoDetalhe::CriaRodape() {
  auto *rodape = CreateControl<TPanel>(this, this, "pnRodape");
  rodape->SetAlign(alBottom);
  rodape->SetHeight(150);
  rodape->SetBevelOuter(bvNone);
  gbSituacaoCliente = CreateControl<TGroupBox>(this, rodape, "gbSituacaoCliente");
  gbSituacaoCliente->SetCaption(" Situação do Cliente ");
  gbSituacaoCliente->SetBounds(8, 4, 300, 140);
  const char *titulos[] = {"Limite Crédito", "Tolerância", "Débito", "Pedidos Pendentes", "Limite p/ Pedido",
                           "Saldo"};
  lblColunaCredito = Rotulo(this, gbSituacaoCliente, "Cliente", 114, 14, 86);
  lblColunaCredito->Font()->SetStyle(fsBold);
  lblColunaCredito->SetAlignment(taRightJustify);
  // The six captions and values share an index, so entry i of both arrays is the same line of the
  // box. Lines are 14 pixels apart from 28, which puts the last, the balance, at 98 and leaves 112
  // free for the due dates.
  for (int i = 0; i < 6; ++i) {
    lblTituloCredito[i] = Rotulo(this, gbSituacaoCliente, titulos[i], 8, 28 + 14 * i, 106);
    lblValorCredito[i] = Rotulo(this, gbSituacaoCliente, {}, 114, 28 + 14 * i, 86);
    lblValorCredito[i]->SetAlignment(taRightJustify);
  }
  lblValorCredito[5]->Font()->SetStyle(fsBold);
  lblSituacaoCredito = Rotulo(this, gbSituacaoCliente, {}, 206, 28, 90);
  lblObsAtualizacao = Rotulo(this, gbSituacaoCliente, {}, 206, 42, 90);
  lblVencimentos = Rotulo(this, gbSituacaoCliente, {}, 8, 112, 290);
  btnAtualizaLimiteCredito = CreateControl<TSpeedButton>(this, gbSituacaoCliente, "btnAtualizaLimiteCredito");
  btnAtualizaLimiteCredito->SetHint("Atualizar Situação do Cliente");
  btnAtualizaLimiteCredito->SetCaption("Atualizar");
  btnAtualizaLimiteCredito->SetBounds(206, 60, 86, 22);
  btnAtualizaLimiteCredito->SetVisible(false);
  btnAtualizaLimiteCredito->OnClick = [this](TComponent *s) { btnAtualizaLimiteCreditoClick(s); };
  B_SolicitaCredito = CreateControl<TSpeedButton>(this, gbSituacaoCliente, "B_SolicitaCredito");
  B_SolicitaCredito->SetCaption("Solicitar &Crédito");
  B_SolicitaCredito->SetBounds(206, 86, 86, 22);
  // The logo panel covers the same area as the refresh and credit request buttons, 60 to 108 from
  // the top, so showing it together with them hides one behind the other.
  pnlLogoAnaliseCredito = CreateControl<TPanel>(this, gbSituacaoCliente, "pnlLogoAnaliseCredito");
  pnlLogoAnaliseCredito->SetBounds(206, 60, 86, 48);
  pnlLogoAnaliseCredito->SetBevelOuter(bvNone);
  pnlLogoAnaliseCredito->SetVisible(false);
  imgLogoAnaliseCredito = CreateControl<TImage>(this, pnlLogoAnaliseCredito, "imgLogoAnaliseCredito");
  imgLogoAnaliseCredito->SetAlign(alClient);
  imgLogoAnaliseCredito->SetStretch(true);
  imgLogoAnaliseCredito->SetProportional(true);
  imgLogoAnaliseCredito->SetCenter(true);
  gbConsultaSefaz = CreateControl<TGroupBox>(this, rodape, "gbConsultaSefaz");
  gbConsultaSefaz->SetCaption(" Situação Cliente Sefaz ");
  gbConsultaSefaz->SetBounds(316, 4, 240, 140);
  txtSituacaoConsultaSefaz = Rotulo(this, gbConsultaSefaz, {}, 10, 24, 220);
  txtSituacaoConsultaSefaz->Font()->SetStyle(fsBold);
  btnHabilitaPedido = CreateControl<TSpeedButton>(this, gbConsultaSefaz, "btnHabilitaPedido");
  btnHabilitaPedido->SetCaption("&Habilitar Pedido");
  btnHabilitaPedido->SetBounds(10, 104, 130, 26);
  pnObervacao = CreateControl<TPanel>(this, rodape, "pnObervacao");
  pnObervacao->SetBounds(564, 0, 612, 150);
  pnObervacao->SetBevelOuter(bvNone);
  // Each entry holds a reference to a member pointer, so the loop below sets memoObsPedido and the
  // others themselves. Inside this method the name TMemo means this structure and not the VCL
  // control.
  struct TMemo {
    TDBMemo *&memo;
    const char *nome, *titulo, *campo;
  };
  const TMemo memos[] = {{memoObsPedido, "memoObsPedido", "Observações do Pedido", "OBSERVACAO_PEDIDO"},
                         {memoObsCorpo, "memoObsCorpo", "Observações do Corpo da Nota", "OBSERVACAO_CORPO_NOTA"},
                         {memoObsExpedicao, "memoObsExpedicao", "Observações de Expedição", "OBSERVACAO"},
                         {memoObsFaturamento, "memoObsFaturamento", "Observações Faturamento", "OBSERVACAO_NOTA"}};
  for (const TMemo &m : memos) {
    m.memo = CreateControl<TDBMemo>(this, pnObervacao, m.nome);
    m.memo->SetDataSource(Lista->DS_Observacoes);
    m.memo->SetDataField(m.campo);
    m.memo->SetHint(m.titulo);
  }
}

void TF_DigitacaoPedidoDetalhe::CriaAbas() {
  TDataSource *ds = Lista->DS_MainTable;
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  auto aba = [this](const QString &nome, const QString &titulo) { return CriaAba(this, PageControl1, nome, titulo); };
  Tab_Produto = aba("Tab_Produto", "&Produtos");
  TabSheet1 = aba("TabSheet1", "&Descontos");
  Tab_LocalEntrega = aba("Tab_LocalEntrega", "&Entrega");
  TabFretes = aba("TabFretes", "&Fretes");
  Tab_Exp = aba("Tab_Exp", "E&xportação");
  tabRemessaContaOrdem = aba("tabRemessaContaOrdem", "Remessa por Conta e Ordem");
  tabDistribuicaoRede = aba("tabDistribuicaoRede", "Distribuição Rede");
  tabComissao = aba("tabComissao", "Comissão");
  auto edit = [this, ds](TWinControl *pai, const QString &nome, const QString &titulo, const QString &campo, int x,
                         int y, int w) {
    Rotulo(this, pai, titulo, x, y, w + 60);
    auto *e = CreateControl<TDBEdit>(this, pai, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y + 16, w, 22);
    return e;
  };

  // "Produtos"
  auto *barra = CreateControl<TPanel>(this, Tab_Produto, "pnItens");
  barra->SetAlign(alTop);
  barra->SetHeight(48);
  barra->SetBevelOuter(bvNone);
  Rotulo(this, barra, "Previsão Embarque", 8, 2, 130);
  DBDataEmbarque = CreateControl<TDBDateEdit>(this, barra, "DBDataEmbarque");
  DBDataEmbarque->SetDataSource(ds);
  DBDataEmbarque->SetDataField("DATA_EMBARQUE");
  DBDataEmbarque->SetBounds(8, 18, 120, 22);
  // The running position is shared by reference with the lambda below, and each button moves it on
  // by its width plus 6. Three buttons of 90 start at 150, 246 and 342, and the wider one follows
  // at 438, so the order of the calls is the order on screen.
  int x = 150;
  auto botao = [this, barra, &x](const QString &nome, const QString &caption, int w) {
    auto *b = CreateControl<TSpeedButton>(this, barra, nome);
    b->SetCaption(caption);
    b->SetBounds(x, 14, w, 28);
    x += w + 6;
    return b;
  };
  B_Adiciona = botao("B_Adiciona", "&Adiciona", 90);
  B_Altera = botao("B_Altera", "&Altera", 90);
  B_Exclui = botao("B_Exclui", "Exclui", 90);
  btnLiberarPrecoVenda = botao("btnLiberarPrecoVenda", "Liberar Preço de Venda", 170);
  cxGridItens = CriaGradeLeitura(this, Tab_Produto, "cxGridItens", DS_Item_Pedido,
                                 {{"CODIGO_PRODUTO", "Produto", 70},
                                  {"NOME", "Descrição", 260},
                                  {"DATA_VALIDADE", "Validade", 80},
                                  {"QUANTIDADE_ITEM_FATOR", "Nº Itens", 60},
                                  {"QUANTIDADE_ITEM", "Quantidade", 80},
                                  {"PESO_ITEM", "Peso", 90},
                                  {"TIPO_UNIDADE_MEDIDA", "Und", 40},
                                  {"VALOR_UNITARIO", "Unitário", 90},
                                  {"PRECO_MINIMO", "Preço Mínimo", 90},
                                  {"VALOR_TOTAL", "Total", 100},
                                  {"QUANTIDADE_ORIGINAL", "Qtde Original", 90},
                                  {"QUANTIDADE_EXPEDIDO", "Unidade", 70},
                                  {"NUMERO_TABELA", "Código", 60},
                                  {"DESCRICAO_TABELA", "Tabela de Preço", 160}});
  const std::pair<const char *, const char *> rodapes[] = {{"PESO_ITEM", "###,##0.000"},
                                                           {"VALOR_TOTAL", "###,##0.00"},
                                                           {"QUANTIDADE_ITEM", "###,##0"},
                                                           {"QUANTIDADE_ORIGINAL", "###,##0.000"},
                                                           {"QUANTIDADE_ITEM_FATOR", "###,##0"}};
  for (const auto &[campo, formato] : rodapes)
    cxGridItens->ColumnByFieldName(campo)->SetFooterSummary(skSum, formato);
  cxGridItens->SetShowFooter(true);
  for (const char *c : {"QUANTIDADE_ITEM_FATOR", "PRECO_MINIMO"}) cxGridItens->ColumnByFieldName(c)->SetVisible(false);
  cxGridItens->OnMouseMove = [this](TComponent *, TShiftState, int x, int y) { cxGridItensDBTVMouseMove(x, y); };
  cxGridItens->OnMouseLeave = [this](TComponent *) {
    cxGridItens->HideHint();
    registroDicaItens = 0;
  };
  // With default drawing off the grid paints no cell content by itself. The handler first lets the
  // custom routine choose the look for the cell's state and then calls the default drawing;
  // without that second call cells would stay blank, and in the other order the choice would come
  // too late.
  cxGridItens->SetDefaultDrawing(false);
  cxGridItens->OnDrawColumnCell = [this](TComponent *, const TRect &r, int c, TColumn *coluna, TGridDrawState State) {
    cxGridItensDBTVCustomDrawCell(State);
    cxGridItens->DefaultDrawColumnCell(r, c, coluna, State);
  };
  cxGridItens->SetAlign(alClient);

  // "Descontos": each discount with its caption and "%"
  struct TDesconto {
    TDBEdit *&edit;
    TLabel *&titulo, *&porcento;
    const char *nome, *caption, *campo;
    int x;
  };
  // The captions and percent signs are kept in members next to their edit, so that a discount can
  // later be shown or hidden as one group. The entries take references, so the loop fills those
  // members directly.
  const TDesconto descontos[] = {
      {DBEdit2, lblDescontoPromocional, lblPorcentoPromocional, "DBEdit2", "Desconto Promocional",
       "DESCONTO_PROMOCIONAL", 8},
      {DBEdit7, lblDescontoEspecial, lblPorcentoEspecial, "DBEdit7", "Desconto Especial", "DESCONTO_ESPECIAL", 200},
      {DBEdit8, lblDescontoFinanceiro, lblPorcentoFinanceiro, "DBEdit8", "Desconto Financeiro", "DESCONTO_DUPLICATA",
       392}};
  for (const TDesconto &d : descontos) {
    d.titulo = Rotulo(this, TabSheet1, d.caption, d.x, 8, 160);
    d.edit = CreateControl<TDBEdit>(this, TabSheet1, d.nome);
    d.edit->SetDataSource(ds);
    d.edit->SetDataField(d.campo);
    d.edit->SetBounds(d.x, 24, 100, 22);
    d.porcento = Rotulo(this, TabSheet1, "%", d.x + 104, 28, 16);
  }
  Label34 = Rotulo(this, TabSheet1, "* Desconto referênte ao Suframa", 8, 52, 260);
  Label34->SetVisible(false);
  // "Fretes"
  lblValorFrete = Rotulo(this, TabFretes, "Valor do Frete ", 8, 8, 120);
  DBEdit_ValorFrete = CreateControl<TDBEdit>(this, TabFretes, "edtValorFrete");
  DBEdit_ValorFrete->SetDataSource(ds);
  DBEdit_ValorFrete->SetDataField("VALOR_FRETE");
  DBEdit_ValorFrete->SetBounds(8, 24, 100, 22);
  // "Exportação"
  DBEdit14 = edit(Tab_Exp, "DBEdit14", "Porto de Origem", "SEQUENCIAL_PORTO", 8, 8, 100);
  // "Remessa por Conta e Ordem"
  DBEdit15 = edit(tabRemessaContaOrdem, "DBEdit15", "Cliente Remessa", "CODIGO_CLIENTE_REMESSA", 8, 8, 100);
  SpeedButton4 = CreateControl<TSpeedButton>(this, tabRemessaContaOrdem, "SpeedButton4");
  SpeedButton4->SetCaption("...");
  SpeedButton4->SetBounds(110, 24, 22, 22);
  DBEdit15->OnExit = [this](TComponent *s) { DBEdit15Exit(s); };
  txtRazaoClienteRemessa = CriaTextoDados(this, tabRemessaContaOrdem, "txtRazaoClienteRemessa", ds,
                                              "RAZAO_CLIENTE_REMESSA", 136, 24, 330);
  tabRemessaContaOrdemPanelSituacaoSEFAZ = CreateControl<TPanel>(this, tabRemessaContaOrdem,
                                                                 "tabRemessaContaOrdemPanelSituacaoSEFAZ");
  tabRemessaContaOrdemPanelSituacaoSEFAZ->SetBounds(8, 56, 460, 26);
  tabRemessaContaOrdemPanelSituacaoSEFAZ->SetCaption("Cliente da Nota de Remessa NEGATIVADO - INATIVO NA SEFAZ");
  tabRemessaContaOrdemPanelSituacaoSEFAZ->Font()->SetColor(clRed);
  tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
  // "Comissão"
  grdComissao = CriaGradeLeitura(this, tabComissao, "grdComissao", DS_ItemComissao,
                                 {{"DATA_CRIACAO", "Data Criação", 90},
                                  {"DATA_LIBERACAO", "Data Liberação", 100},
                                  {"ESPECIE", "Espécie", 140},
                                  {"OPERACAO", "Operação", 70},
                                  {"DOCUMENTO", "Documento", 100},
                                  {"TITULO_LIBERACAO", "Título Liberação", 110},
                                  {"VALOR_BASE", "Valor Base", 90},
                                  {"ALIQUOTA", "Aliquota (%)", 90},
                                  {"VALOR_COMISSAO", "Valor Comissão", 110}});
  grdComissao->SetAlign(alClient);
  lblTotalComissao = Rotulo(this, tabComissao, {}, 8, 0, 300);
  lblTotalComissao->SetAlign(alBottom);
  // The payment line sits on the freight tab and starts hidden; FormShow brings it out for an
  // order whose charge type is CT.
  pnlSituacaoPagamento = CreateControl<TPanel>(this, TabFretes, "pnlSituacaoPagamento");
  pnlSituacaoPagamento->SetBounds(8, 60, 460, 26);
  pnlSituacaoPagamento->SetVisible(false);
  Rotulo(this, pnlSituacaoPagamento, "Situação Pagamento", 4, 5, 120);
  txtSituacaoPagamento = CreateControl<TDBText>(this, pnlSituacaoPagamento, "txtSituacaoPagamento");
  txtSituacaoPagamento->SetDataSource(Lista->DS_MainTable);
  txtSituacaoPagamento->SetDataField("DESCRICAO_CARTAO_SITUACAO");
  txtSituacaoPagamento->SetBounds(128, 5, 240, 18);
  btnSituacaoPagamento = CreateControl<TSpeedButton>(this, pnlSituacaoPagamento, "btnSituacaoPagamento");
  btnSituacaoPagamento->SetHint("Consultar Histórico das Transações de Pagamento");
  btnSituacaoPagamento->SetCaption("Histórico");
  btnSituacaoPagamento->SetBounds(372, 2, 84, 22);
  btnSituacaoPagamento->OnClick = [this](TComponent *s) { btnSituacaoPagamentoClick(s); };
}

// ---- opening ---------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::FormCreate(TComponent *Sender) {
  // Both flags are set ahead of the inherited FormCreate, so that anything it triggers reads
  // defined values.
  FEdicaoDoRomaneio = false;
  v_gerado_automatico_ordem_transferencia = false;
  TF_DetailGrid5::FormCreate(Sender);
  promocional_ate = especial_ate = financeiro_ate = 0;
}

// Prepares the editor for the order that is current in the main table. The steps build on one
// another: parameters come before the controls they switch, the customer query before the credit
// figures, and the tabs' visibility before a page is made active. Much is set for both new and
// existing orders, because the same form instance can be shown again.
void TF_DigitacaoPedidoDetalhe::FormShow(TComponent *Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // Ties the observations to the order's own commit: they live in a separate query, and without
  // this hook text typed in the memos would not be posted together with the order.
  OnCommit = [this](int f) { gravaObservacoesPedido(f); };
  TQuery *m = MainTable;
  const bool novo = m->State() == dsInsert;
  vProducaoSobEncomenda = Lista->Q_Empresa->FieldByName("UTILIZA_PRODUCAO_ENCOMENDA")->AsInteger() == 1;
  const bool multiTabela = RetornaConfiguracao("MULTI_TABELA_APP_PEDIDO").toInt() == 1;
  for (const char *c : {"NUMERO_TABELA", "DESCRICAO_TABELA"}) cxGridItens->ColumnByFieldName(c)->SetVisible(multiTabela);
  Lista->AbreObservacoes(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  ValidaIndiceDolar();
  // Cleared here because a new order does not open Q_Cliente below. For an existing order the
  // opening of that query sets the flag again through its AfterOpen, so this line has to stay
  // above it.
  vExigeInfPedidoCompraXML = 0;
  GravandoPedido = false;
  permiteFechar = true;
  exibeMensagem = true;
  const QString tipoQtde = m->FieldByName("TIPO_QTDE_NEGOCIADA")->AsString();
  const int variacao = m->FieldByName("VARIACAO_UNIDADE_VENDIDA")->AsInteger();
  // The negotiated quantity applies either to the whole mix (P) or to each item (I), and in both
  // cases only with the variation switched on. Type P with variation 0 leaves both flags false,
  // and they are never true together.
  Lista->vExibirQtdeNegociadaMixProduto = tipoQtde == "P" && variacao == 1;
  Lista->vQtdeNegociadaPorItem = tipoQtde == "I" && variacao == 1;
  // The export tab depends on the customer's state being EX. A new order has no customer yet, so
  // the tab begins hidden.
  if (!novo) {
    vUf_Cliente = RetornaCampo("KOVRA_FIN.CLIENTE", "UF", "CODIGO_CLIENTE", {}, m->FieldByName("CODIGO_CLIENTE")->AsString())
                      .toString();
    Tab_Exp->SetTabVisible(vUf_Cliente == "EX");
  } else {
    Tab_Exp->SetTabVisible(false);
  }
  AplicaCategoriaPedido();
  const bool corte = Lista->Q_Parametros->FieldByName("CORTE_AUTOMATICO_PEDIDO")->AsInteger() != 0;
  for (TSpeedButton *b : {btnListaCortesProdutos, btnCortarProdutoPedido}) {
    b->SetEnabled(corte);
    b->SetVisible(corte);
  }
  for (TMenuItem *i : {Cortes1, CortarProduto1}) i->SetVisible(corte);
  // observation boxes: the two optional ones by the company's parameters
  auto par = NovaConsulta(
      "SELECT NVL(FILTRO_CATEGORIA_PEDIDO, 0) FILTRO_CATEGORIA_PEDIDO, FILTRO_DIGITACAO_PEDIDO,"
      " NVL(PED_EXIBIR_OBS_CORPO, 0) PED_EXIBIR_OBS_CORPO, NVL(PED_EXIBIR_OBS_FATURAMENTO, 0) PED_EXIBIR_OBS_FATURAMENTO,"
      " NVL(BUSCA_ESPECIE_COBRANCA_VENDA, 0) BUSCA_ESPECIE_COBRANCA_VENDA\n"
      "  FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  par->ParamByName("CODIGO_EMPRESA")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
  par->Open();
  const int corpo = par->FieldByName("PED_EXIBIR_OBS_CORPO")->AsInteger();
  const int faturamento = par->FieldByName("PED_EXIBIR_OBS_FATURAMENTO")->AsInteger();
  memoObsCorpo->SetVisible(corpo == 1);
  memoObsFaturamento->SetVisible(faturamento == 1);
  // Two memos are fixed and each optional one adds a share, which relies on the parameters being 0
  // or 1. On a panel 612 wide with one optional memo the share is 612 / 3 = 204, and each memo
  // takes 200 of it, leaving a gap of 4.
  const int largura = pnObervacao->Width() / (corpo + faturamento + 2);
  int mx = 0;
  for (TDBMemo *memo : {memoObsPedido, memoObsCorpo, memoObsExpedicao, memoObsFaturamento}) {
    memo->SetBounds(mx, 4, largura - 4, 142);
    // A hidden memo gets bounds too but does not move the position on, so the next visible one
    // takes its place and no hole is left in the row.
    if (memo->Visible()) mx += largura;
  }
  vFiltroCategoriaVenda = par->FieldByName("FILTRO_CATEGORIA_PEDIDO")->AsInteger();
  vFiltro_digitacao_pedido = par->FieldByName("FILTRO_DIGITACAO_PEDIDO")->AsString();
  Panel_EquipeVenda->SetVisible(vFiltro_digitacao_pedido == "E");
  pnlNumeroReservado->SetVisible(false);
  vUtilizaReplicacaoDados = RetornaConfiguracao("UTILIZA_REPLICACAO_DADOS").toInt();
  vcodClienteAntigo = m->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsFloat();
  v_UF_Cliente = m->FieldByName("CLIENTE_UF")->AsString();
  // Header fields start as not yet validated, whatever the order shown before had passed. The
  // return note and expected quantity below start as valid, and the delivery date does so unless
  // the export layout is 3.
  modifica_item = Agente_OK = Cliente_OK = Categoria_OK = TabelaPreco_OK = CondicaoPagamento_OK =
      EspeciePagamento_OK = Secao_OK = false;
  NotaDevolucao_Ok = QuantidadePrevista_OK = true;
  DataEntrega_OK = Lista->Q_Parametros->FieldByName("LAYOUT_EXPORTACAO_DADOS")->AsInteger() != 3;
  // The category can be changed only while the situation is not F and the order has no origin
  // order; a derived order keeps its category. The lookup button follows the edit, since otherwise
  // the value could still be changed through the search.
  Trava(DBEdit3, !(m->FieldByName("SITUACAO")->AsString() != "F" && m->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull()));
  B_Categoria->SetEnabled(DBEdit3->Enabled());
  Panel_Secao->SetVisible(false);
  vUtilizaLimiteCreditoRpl = Lista->Q_Parametros->FieldByName("UTILIZA_LIMITE_CREDITO_RPL")->AsFloat();
  vExecutouAtualizacaoLimiteCredCliente = false;
  if (!novo) {
    Visualiza_Descontos();
    VerificaNumeracaoReservada();
    // The query is closed before its parameters change and opened again, which reads the row for
    // this customer and company and runs AfterOpen.
    Q_Cliente->Close();
    Q_Cliente->ParamByName("CODIGO_ENTIDADE")->SetAsFloat(m->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsFloat());
    Q_Cliente->ParamByName("CODIGO_EMPRESA")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
    Q_Cliente->Open();
  }
  AtualizaCreditoCliente();
  if (novo)
    for (TTabSheet *t : {TabSheet1, tabRemessaContaOrdem}) t->SetTabVisible(false);
  AbreEntrega();
  AbreItens();
  sair = false;
  if (!novo) {
    // Records whether the customer has at least one charge type of its own that is permitted under
    // the order's payment condition. Just 0 or 1 is kept; the count itself is not used.
    auto especies = NovaConsulta(
        "SELECT COUNT(*) N FROM KOVRA_FIN.ESPECIE_COBRANCA E JOIN KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE EC"
        " ON EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA\n"
        " WHERE EC.CODIGO_CLIENTE = :CODIGO_CLIENTE AND KOVRA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA("
        "E.ID_ESPECIE_COBRANCA, :CONDICAO) = 1");
    especies->ParamByName("CODIGO_CLIENTE")->SetAsFloat(m->FieldByName("CODIGO_CLIENTE")->AsFloat());
    especies->ParamByName("CONDICAO")->SetValue(m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
    especies->Open();
    especie_pagamento_cliente = especies->FieldByName("N")->AsInteger() > 0 ? 1 : 0;
  }
  AtualizaSituacaoSefaz();
  AplicaRepresentanteConectado();
  TabFretes->SetTabVisible(true);
  // Agent and customer are chosen while the order is new and locked afterwards. Under sales team
  // filtering (E) the agent's lookup also needs AgentePodeMudar, as there the agent is not freely
  // chosen.
  for (TDBEdit *e : {DBEdit1, DBEdit4}) Trava(e, !novo);
  b_representante->SetEnabled(novo && (vFiltro_digitacao_pedido != "E" || AgentePodeMudar()));
  B_Cliente->SetEnabled(novo);
  B_Altera->SetEnabled(true);
  cxGridItens->ColumnByFieldName("QUANTIDADE_EXPEDIDO")->SetVisible(Lista->origem == "BO");
  AtualizaPainelBoletim();
  // A failure while asking whether the Sefaz lookup applies costs the user just that box; without
  // the catch the exception would leave FormShow halfway, with the remaining locks and tabs not
  // set.
  try {
    gbConsultaSefaz->SetVisible(ativaConsultaSEFAZ(m->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat()));
  } catch (const std::exception &) {
    gbConsultaSefaz->SetVisible(false);
  }
  if (Lista->vVisualizaPedido || Lista->origem == "CO") {
    B_Sair->SetEnabled(true);
    for (TMenuItem *i : {Novo1, Grava1, Adiciona1, Exclui1}) i->SetEnabled(false);
  }
  AbreNotaDevolucao();
  verificaPedidoOrdemTransferencia();
  AtualizaQuantidadeNegociada();
  // The permission belongs to the employee whose user name is connected. It decides whether the
  // button is visible, while the order being open and not derived decides whether it is enabled.
  vPERMITE_LIBERAR_PRECO_VENDA =
      RetornaCampo("KOVRA_RH.FUNCIONARIO", "NVL(PERMITE_LIBERAR_PRECO_VENDA, 0)", "USERNAME", {}, RetornaUsuario())
          .toInt() == 1;
  btnLiberarPrecoVenda->SetEnabled(PedidoAberto &&
                                   m->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull());
  btnLiberarPrecoVenda->SetVisible(vPERMITE_LIBERAR_PRECO_VENDA);
  MostraColunasVariacao(variacao);
  ckbDistribuicaoRede->SetChecked(m->FieldByName("DISTRIBUICAO_REDE")->AsInteger() == 1);
  ckbDistribuirPedidoFilho->SetChecked(m->FieldByName("DISTRIBUIR_PEDIDO_FILHO")->AsInteger() == 1);
  tabDistribuicaoRede->SetTabVisible(ckbDistribuicaoRede->Checked() || ckbDistribuirPedidoFilho->Checked());
  if (tabDistribuicaoRede->TabVisible()) AbreDistribuicaoRede();
  atualizaSituacao();
  // Combined with the current state, so this line can switch the new order button off during
  // editing from a shipment list but never turns on a button that was already disabled.
  B_Novo->SetEnabled(!FEdicaoDoRomaneio && B_Novo->Enabled());
  AjustaPaineisCabecalho();
  AjustaBotaoSolicitaCredito();
  // With this parameter the charge type is not for the user to choose, so both edit and lookup are
  // locked. FormActivate reads the same parameter and then skips its authorisation check, which
  // would otherwise unlock the edit.
  if (par->FieldByName("BUSCA_ESPECIE_COBRANCA_VENDA")->AsInteger() == 1) {
    Trava(DBEdit11, true);
    B_EspeciePagamento->SetEnabled(false);
  }
  DBEdit_PedidoCliente->SetEnabled(novo || permiteAlterarPedidoCliente() || alterarPedido());
  if (Tab_LocalEntrega->TabVisible()) PageControl1->SetActivePage(Tab_LocalEntrega);
  PageControl1->SetActivePage(Tab_Produto);
  pnlSituacaoPagamento->SetVisible(m->FieldByName("TIPO_ESPECIE_COBRANCA")->AsString() == "CT");
  AjustaPainelSituacaoCliente();
  HabilitaObservacoesPedidoFilho();
  if (vFiltro_digitacao_pedido == "E" && dbEquipeVenda->CanFocus()) SetActiveControl(dbEquipeVenda);
  else if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
}

// Checks the saved charge type each time the editor becomes active, also on return from another
// window. An order being inserted is skipped, since its fields may still be empty.
void TF_DigitacaoPedidoDetalhe::FormActivate(TComponent *Sender) {
  TF_DetailGrid5::FormActivate(Sender);
  if (!MainTable || MainTable->State() == dsInsert) return;
  if (RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(BUSCA_ESPECIE_COBRANCA_VENDA, 0)", "CODIGO_EMPRESA", {},
                   MainTable->FieldByName("CODIGO_EMPRESA")->AsString())
          .toInt() != 0)
    return;
  // The customer's own list takes precedence: if it has any entry, the charge type must be in it.
  // The representative's list counts only for a customer with no entries. So a customer with types
  // 1 and 2 is refused type 3 even if the representative has it.
  auto q = NovaConsulta(
      "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE C WHERE C.CODIGO_CLIENTE = :CLIENTE)\n"
      "  THEN (SELECT COUNT(*) FROM KOVRA_FIN.ESPECIE_COBRANCA_REPRES R WHERE R.ID_ESPECIE_COBRANCA = :ESPECIE"
      " AND R.CODIGO_REPRESENTANTE = :REPRESENTANTE)\n"
      "  ELSE (SELECT COUNT(*) FROM KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE C WHERE C.ID_ESPECIE_COBRANCA = :ESPECIE"
      " AND C.CODIGO_CLIENTE = :CLIENTE) END N FROM DUAL");
  q->ParamByName("CLIENTE")->SetAsFloat(MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat());
  q->ParamByName("ESPECIE")->SetAsFloat(MainTable->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat());
  q->ParamByName("REPRESENTANTE")->SetAsFloat(MainTable->FieldByName("CODIGO_REPRESENTANTE")->AsFloat());
  q->Open();
  if (q->FieldByName("N")->AsInteger() > 0) return;
  MessageDlg("Essa Espécie Cobrança não é autorizada para este Cliente!", mtError, {mbOK});
  // The field is unlocked before the focus moves to it, because a disabled control cannot take
  // focus and FormShow may have left it locked. Abort then ends the activation without a second
  // message.
  Trava(DBEdit11, false);
  B_EspeciePagamento->SetEnabled(true);
  if (DBEdit11->CanFocus()) SetActiveControl(DBEdit11);
  Abort();
}

void TF_DigitacaoPedidoDetalhe::PageControl1Change(TComponent *) {
  // The two observation texts can be changed until the order has an invoice date. This is worked
  // out at each change of tab, as the order may have been invoiced since it was opened.
  const bool semFaturamento = MainTable->FieldByName("DATA_FATURAMENTO")->IsNull();
  memoObsPedido->SetEnabled(semFaturamento);
  memoObsCorpo->SetEnabled(semFaturamento);
  HabilitaObservacoesPedidoFilho();
  if (PageControl1->ActivePage() == tabComissao) {
    // The commission is read when its tab is opened and again at each return, so FormShow is
    // spared the query and the tab shows current entries.
    Q_ItemComissao->Close();
    Q_ItemComissao->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    Q_ItemComissao->Open();
    // Every row carries the full total, so the current one is enough. Without rows there is
    // nothing to read, and the caption shows 0,00 through the test on IsEmpty.
    lblTotalComissao->SetCaption(
        "Total: " + FormatFloat(",0.00", Q_ItemComissao->IsEmpty() ? 0 : Q_ItemComissao->FieldByName("TOTAL_COMISSAO")->AsFloat()));
  }
  if (PageControl1->ActivePage() == tabDistribuicaoRede) {
    // An order split into child orders works with the deliveries button, any other with the
    // destinations button; the two are never shown together.
    const bool porData = MainTable->FieldByName("DISTRIBUIR_PEDIDO_FILHO")->AsInteger() == 1;
    btnEntregas->SetVisible(porData);
    btnDestinos->SetVisible(!porData);
    CarregaDistribuicaoRede();
  }
}

// ---- items -----------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::AtualizaBotoesItens() {
  if (!MainTable) return;
  // a closed or derived order's items are only looked at
  if (MainTable->FieldByName("FECHADO")->AsInteger() == 1 || !MainTable->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull()) {
    B_Adiciona->SetEnabled(false);
    B_Exclui->SetEnabled(false);
    // The change button stays on because it is also the way to open an item and look at it.
    B_Altera->SetEnabled(true);
    for (TSpeedButton *b : {btnListaCortesProdutos, btnCortarProdutoPedido}) b->SetEnabled(false);
    return;
  }
  // Under METODO_C the add and delete buttons keep whatever state they had; none of the rules
  // below apply.
  if (RetornaConfiguracao("CALCULO_FATURAMENTO").toString() == "METODO_C") return;
  const QString forma = RetornaConfiguracao("FORMA_FATURAMENTO").toString();
  const QString condicao = MainTable->FieldByName("CONDICAO_PEDIDO")->AsString();
  const QString situacao = MainTable->FieldByName("SITUACAO_PED")->AsString();
  const QString origem = Lista->origem;
  const bool refaturado = MainTable->FieldByName("PEDIDO_REFATURADO")->AsInteger() == 1;
  // Describes the item under the cursor, not the whole order, so the buttons have to be refreshed
  // when the cursor moves. An empty list counts as not shipped, a query that is not open does not.
  const bool naoExpedido = Q_Item_Pedido->Active() && (Q_Item_Pedido->IsEmpty() ||
                                                       Q_Item_Pedido->FieldByName("EXPEDIDO")->AsInteger() <= 0);
  // Both start off, and a branch must grant each right, so a combination without a branch changes
  // nothing. Outside form R, origin CA may add and may delete an item not yet shipped, BO may only
  // delete, and an invoiced order reaches neither.
  bool adiciona = false, exclui = false;
  if (forma != "R") {
    if (condicao == "FATURADO" || (refaturado && origem != "BO")) {
    } else if (origem == "CA") {
      adiciona = true;
      exclui = naoExpedido;
    } else if (origem == "BO") {
      exclui = true;
    }
  } else if (origem == "BO" && situacao != "Faturado") {
    // In form R an occurrence order can lose items until it is invoiced. After that come orders
    // from CA without a seal number, and last those with a loading mode. The tests run in this
    // order, so an order with a seal can still qualify through its loading mode.
    exclui = true;
  } else if (MainTable->FieldByName("NUMERO_LACRE")->IsNull() && origem == "CA") {
    adiciona = true;
    exclui = naoExpedido;
  } else if (MainTable->FieldByName("MODO_EMBARQUE")->AsInteger() > 0 && situacao != "Faturado" && !refaturado) {
    adiciona = true;
    exclui = naoExpedido;
  }
  B_Adiciona->SetEnabled(adiciona);
  B_Exclui->SetEnabled(exclui);
}

// Tells whether the order as such may still be changed. Each test is a reason to refuse, and only
// an order that passes them all and has no seal number is accepted. Nothing is modified, so it can
// be called at any time with a current order.
bool TF_DigitacaoPedidoDetalhe::alterarPedido() {
  TQuery *m = MainTable;
  if (!m->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull()) return false;
  if (m->FieldByName("FECHADO")->AsInteger() == 1) return false;
  if (m->FieldByName("SITUACAO_PED")->AsString() == "Faturado") return false;
  if (m->FieldByName("PEDIDO_REFATURADO")->AsInteger() == 1 && Lista->origem != "BO") return false;
  const QString condicao = m->FieldByName("CONDICAO_PEDIDO")->AsString();
  if (condicao == "FATURADO") return false;
  // Cancelled alone does not settle it: with child orders the test goes on, so such an order can
  // still be changed if origin and seal allow it.
  if (condicao == "CANCELADO" && !PossuiPedidosFilhos())
    return false;
  if (Lista->origem != "CA" && Lista->origem != "BO") return false;
  return m->FieldByName("NUMERO_LACRE")->IsNull();
}

bool TF_DigitacaoPedidoDetalhe::permiteAlterarPedidoCliente() {
  // A derived order (its origin's note) may take a customer order number until the
  // order's own note is authorised: the note is the order's outbound note.
  if (MainTable->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull()) return false;
  auto q = NovaConsulta(
      "SELECT COUNT(*) N FROM KOVRA_NFE.NOTA_FISCAL NF JOIN KOVRA_MAT.NOTA_SAIDA NS"
      " ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
      " WHERE NS.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NF.TIPO_DOCUMENTO = 1 AND NF.SITUACAO = 'A'");
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  q->Open();
  return q->FieldByName("N")->AsInteger() == 0;
}

void TF_DigitacaoPedidoDetalhe::verificaPedidoOrdemTransferencia() {
  // The order counts as generated when a transfer order refers to it; the value found is not used,
  // only whether it is null.
  v_gerado_automatico_ordem_transferencia =
      !RetornaCampo("KOVRA_PCP.ORDEM_TRANSFERENCIA", "ID_ORDEM_TRANSFERENCIA", "TRANSF_SEQUENCIAL_PEDIDO", {},
                    MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsString())
           .isNull();
  if (!v_gerado_automatico_ordem_transferencia) return;
  // Everything on the form is switched off in one go, and the exit button has to be given back
  // afterwards or the user could not leave with it.
  HabilitaControles(this, false);
  B_Sair->SetEnabled(true);
  MessageDlg("Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é permitido "
             "visualizar os dados",
             mtInformation, {mbOK});
}

// ---- saving, leaving, closing --------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::gravaObservacoesPedido(int Flag) {
  // Posts the observations for flag 0 and only while they are being edited; other flags and a
  // query with no pending edit are left alone.
  if (Flag == 0 && Lista->Q_Observacoes->State() == dsEdit) Lista->Q_Observacoes->Post();
}

void TF_DigitacaoPedidoDetalhe::B_NovoClick(TComponent *Sender) {
  // FormShow locks agent and customer for an existing order; the next order is entered in the same
  // window and needs them open.
  for (TControl *c : std::initializer_list<TControl *>{DBEdit1, b_representante, DBEdit4, B_Cliente})
    c->SetEnabled(true);
  TDuranteAcao gravando(GravandoPedido);
  // The checks run before anything is stored or cleared. One that raises EAbort ends the method
  // here, and the user stays on the current order with nothing new begun.
  ValidaPedidoMinimoEspecie();
  ValidaPedidoClienteEntrega();
  Lista->altera = false;
  AtualizaQuantidadeNegociada();
  ValidaFecharAutomatico(B_FecharPedido);
  // An order already on a shipment list is not offered for closing. The form itself is passed as
  // sender in place of the button, so B_FecharPedidoClick closes the order but leaves out the
  // distribution messages and does not close the window, which is needed for the next order.
  if (MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull() &&
      MessageDlg("Fechar o pedido?", mtConfirmation, {mbYes, mbNo}) == mrYes)
    B_FecharPedidoClick(this);
  TF_DetailGrid5::B_NovoClick(Sender);
  Lista->novo = true;
  Lista->altera = false;
}

void TF_DigitacaoPedidoDetalhe::B_GravaClick(TComponent *Sender) {
  TDuranteAcao gravando(GravandoPedido);
  ValidaPedidoMinimoEspecie();
  ValidaPedidoClienteEntrega();
  ValidaFecharAutomatico(B_FecharPedido);
  // The test on FECHADO matters because B_FecharPedidoClick works both ways: called for a closed
  // order it would reopen it. The closing comes before the inherited save, so an exception raised
  // while closing also stops that save.
  if (MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull() && MainTable->FieldByName("FECHADO")->AsInteger() != 1 &&
      MessageDlg("Fechar o pedido?", mtConfirmation, {mbYes, mbNo}) == mrYes)
    B_FecharPedidoClick(this);
  TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_DigitacaoPedidoDetalhe::B_SairClick(TComponent *Sender) {
  // Leaving is not saving: the flag is cleared and sair set before the inherited handler starts
  // the closing, so the handlers it sets off can already tell that the user is on the way out.
  GravandoPedido = false;
  sair = true;
  TF_DetailGrid5::B_SairClick(Sender);
}

void TF_DigitacaoPedidoDetalhe::FormClose(TComponent *Sender, TCloseAction &Action) {
  // The inherited handler is left out when messages are switched off. If it answers caNone the
  // window stays, so nothing after that point may run; the automatic closing belongs to a window
  // that really goes away.
  if (exibeMensagem) TF_DetailGrid5::FormClose(Sender, Action);
  if (Action == caNone) return;
  try {
    ValidaFecharAutomatico(this);
  } catch (const EAbort &) {
    // a refused close has shown its message; the order stays open and the screen closes
  }
  sair = true;
  // Undoes the locks of FormShow, so the controls are not still disabled when the form is used
  // again.
  for (TControl *c : std::initializer_list<TControl *>{DBEdit1, b_representante, DBEdit4, B_Cliente})
    c->SetEnabled(true);
}

bool TF_DigitacaoPedidoDetalhe::FormCloseQuery() {
  sair = true;
  TDuranteAcao gravando(GravandoPedido);
  // a closed order closes as its checks left it
  if (MainTable->FieldByName("FECHADO")->AsInteger() == 1) return permiteFechar;
  // The checks report refusal with EAbort after their own message. Here this is turned into a
  // plain false, which keeps the window open without the exception going further.
  try {
    ValidaPedidoMinimoEspecie();
    ValidaPedidoClienteEntrega();
  } catch (const EAbort &) {
    return false;
  }
  // A refusal from the clean-up of an unpriced order also holds the window open; permiteFechar has
  // the last word after it.
  if (!ExcluiPedidoSemPreco()) return false;
  return permiteFechar;
}

// Flag and caption are changed together so the button never offers the opposite of what it does:
// B_FecharPedidoClick looks at PedidoAberto alone, and setting the flag elsewhere would leave the
// wrong caption.
void TF_DigitacaoPedidoDetalhe::MostraPedidoAberto(bool Aberto) {
  PedidoAberto = Aberto;
  B_FecharPedido->SetCaption(Aberto ? "&Fechar" : "&Reabrir");
}

// One button closes an open order and reopens a closed one. The part after the branch runs in both
// cases, since quantities, price release, situation and freight all depend on the new state.
void TF_DigitacaoPedidoDetalhe::B_FecharPedidoClick(TComponent *Sender) {
  TQuery *m = MainTable;
  if (!PedidoAberto) {
    ReabrirPedido();
  } else {
    TDuranteAcao fechando(FechandoPedido);
    ValidaPedidoMinimoEspecie();
    // The payment link comes before the closing because a failure there aborts: the order then
    // stays open and can be tried again. In the other order it would be closed with no link for
    // the customer.
    GeraSuperLinkCartao();
    FecharPedido();
    // FECHADO is read again, as FecharPedido may return with the order still open. The sender test
    // limits the messages and the closing of the window to a click on the button; the saving
    // methods pass the form.
    if (m->FieldByName("FECHADO")->AsInteger() == 1 && Sender == B_FecharPedido) {
      if (m->FieldByName("DISTRIBUICAO_REDE")->AsInteger() == 1 ||
          m->FieldByName("DISTRIBUIR_PEDIDO_FILHO")->AsInteger() == 1) {
        // The situation is queried anew, because closing may have changed it since the order was
        // loaded. A pending order is told that distribution waits for approval, a cancelled one
        // that it has been generated, and other situations get no message.
        AbreBuscaSituacao();
        const QString situacao = Q_BuscaSituacao->FieldByName("SITUACAO_PED")->AsString();
        if (situacao == "Pendente")
          MessageDlg("Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no momento "
                     "da aprovação a distribuição será gerada automativamente!",
                     mtWarning, {mbOK});
        else if (situacao == "Cancelado")
          MessageDlg("Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado.",
                     mtInformation, {mbOK});
      }
      Close();
    }
    // an order closed from an occurrence report hands the report back for re-invoicing
    if (gbAdicionaItensBO->Visible()) {
      // MAX picks the latest report linked to the order, and without a link it is null and no row
      // is updated. The EXISTS limits the change to an order that holds an item of loading mode B.
      // The statement names P twice, but one assignment serves both.
      auto pendente = NovaConsulta(
          "UPDATE KOVRA_VEN.BOLETIM_OCORRENCIA_DEV SET PENDENTE_REFATURAMENTO = 1\n"
          " WHERE ID_BOLETIM_OCORRENCIA_DEV = (SELECT MAX(ID_BOLETIM_OCORRENCIA_DEV)"
          " FROM KOVRA_VEN.BOLETIM_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = :P)\n"
          "   AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P AND MODO_EMBARQUE = 'B')");
      pendente->ParamByName("P")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
      pendente->ExecSQL();
    }
  }
  AtualizaQuantidadeNegociada();
  btnLiberarPrecoVenda->SetEnabled(PedidoAberto &&
                                   m->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull());
  atualizaSituacao();
  dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
  if (FEdicaoDoRomaneio) B_Novo->SetEnabled(false);
}

// ---- price release and credit request ------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::btnLiberarPrecoVendaClick(TComponent *) {
  TQuery *i = Q_Item_Pedido;
  TQuery *m = MainTable;
  // The release is made for the item under the cursor, so an item query that is closed or empty
  // leaves nothing to do and ends quietly.
  if (!i->Active() || i->IsEmpty()) return;
  if (m->FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat() > 0) {
    MessageDlg("Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero", mtError,
               {mbOK});
    Abort();
  }
  // Looks for a release already made for the same customer, agent, price table, product, company,
  // day and minimum weight, a null weight counting as 0. One tied to another item is ignored. With
  // one tied to this item and one tied to none, NULLS LAST puts this item's first, and the first
  // row is the one used.
  auto existente = NovaConsulta(
      "SELECT L.ID_LIBERACAO_PRECO FROM KOVRA_VEN.LIBERACAO_PRECO L\n"
      " WHERE L.CODIGO_CLIENTE = :CLIENTE AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE"
      " AND L.SEQUENCIAL_TABELA_PRECO = :TABELA AND L.SEQUENCIAL_PRODUTO = :PRODUTO AND L.CODIGO_EMPRESA = :EMPRESA"
      " AND TRUNC(L.DATA_VENCIMENTO) = TRUNC(:DATA) AND NVL(L.PESO_MINIMO_LIBERACAO, 0) = NVL(:QUANTIDADE, 0)"
      " AND (L.SEQUENCIAL_ITEM_PEDIDO IS NULL OR L.SEQUENCIAL_ITEM_PEDIDO = :ITEM)\n"
      " ORDER BY L.SEQUENCIAL_ITEM_PEDIDO NULLS LAST",
      {{"CLIENTE", m->FieldByName("CODIGO_CLIENTE")->AsFloat()},
       {"REPRESENTANTE", m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat()},
       {"TABELA", m->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat()},
       {"PRODUTO", i->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat()},
       {"EMPRESA", m->FieldByName("CODIGO_EMPRESA")->AsFloat()},
       {"DATA", m->FieldByName("DATA_EMISSAO")->AsDateTime()},
       {"QUANTIDADE", m->FieldByName("QUANTIDADE_PREVISTA")->AsFloat()},
       {"ITEM", i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat()}});
  existente->Open();
  TF_LiberacaoPreco *lista = LiberacaoPreco;
  TF_LiberacaoPrecoDetalhe *detalhe = lista->Detalhe;
  // The destructor runs however the handler is left, by the early return, at the end or by an
  // exception. It empties the data handed over, so a release opened later from elsewhere does not
  // pick up this item's values, and reopens the items to show what the release changed.
  struct Esvazia {
    TF_LiberacaoPrecoDetalhe *detalhe;
    TQuery *itens;
    ~Esvazia() {
      detalhe->vLiberacaoTelaPedido.clear();
      ReabreDataSet(itens);
    }
  } esvazia{detalhe, i};
  lista->DBLookupComboBox1->SetKeyValue(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
  lista->AbreParametros();
  // The list must hold exactly one record, and before the search below starts. The name rec refers
  // to that element in place, so adding to or clearing the list while rec is in use would leave it
  // dangling.
  detalhe->vLiberacaoTelaPedido.assign(1, TLiberacaoTelaPedido{});
  TLiberacaoTelaPedido &rec = detalhe->vLiberacaoTelaPedido.front();
  lista->B_LocalizaClick(lista->B_Localiza);
  rec.PRECO_LIBERADO = i->FieldByName("VALOR_UNITARIO")->AsFloat();
  // When a release exists and the list can be placed on it, it is changed and not added a second
  // time. The change button is passed as sender to tell the handler which of the two is meant. The
  // price was set before this point because both ways need it.
  if (!existente->IsEmpty() &&
      lista->MainTable->Locate("ID_LIBERACAO_PRECO", existente->FieldByName("ID_LIBERACAO_PRECO")->Value())) {
    lista->B_NovoClick(lista->B_Altera);
    return;
  }
  rec.CODIGO_CLIENTE = m->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsFloat();
  rec.CODIGO_EMPRESA = m->FieldByName("CODIGO_EMPRESA")->AsFloat();
  rec.CODIGO_REPRESENTANTE = m->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->AsFloat();
  rec.SEQUENCIAL_TABELA_PRECO = m->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat();
  rec.NUMERO_TABELA = m->FieldByName("NUMERO_TABELA")->AsString();
  rec.CODIGO_PRODUTO = i->FieldByName("CODIGO_PRODUTO")->AsFloat();
  rec.DATA = m->FieldByName("DATA_EMISSAO")->AsDateTime();
  const QString tipo = m->FieldByName("TIPO_QTDE_NEGOCIADA")->AsString();
  rec.PESO_MINIMO_LIBERACAO = tipo == "P"   ? m->FieldByName("QUANTIDADE_PREVISTA")->AsFloat()
                              : tipo == "I" ? i->FieldByName("QUANTIDADE_ITEM_FATOR")->AsFloat()
                                            : 0;
  rec.SEQUENCIAL_CONDICAO_PAGAMENTO = m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat();
  rec.CODIGO_CONDICAO_PAGAMENTO = m->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString();
  rec.SEQUENCIAL_ITEM_PEDIDO = i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
  lista->B_NovoClick(lista->B_Novo);
}

void TF_DigitacaoPedidoDetalhe::B_SolicitaCreditoClick(TComponent *) {
  if (MainTable->FieldByName("CODIGO_ENTIDADE_CLIENTE")->IsNull()) {
    MessageDlg("É Necessário Selecionar um Cliente Para Solicitar Crédito", mtInformation, {mbOK});
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    Abort();
  }
  // The request form exists for this one click. Libera frees it when the method ends, also when
  // the request ends in an exception, so repeated clicks do not pile up forms under the editor.
  auto *lista = CreateForm<TF_Solicita_Alteracao_Limite_Credito>(this);
  struct Libera {
    TF_Solicita_Alteracao_Limite_Credito *lista;
    ~Libera() { lista->Free(); }
  } libera{lista};
  F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente(MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat(), "PD");
}

// ---- card payment link -------------------------------------------------------------------

bool TF_DigitacaoPedidoDetalhe::GeraSuperLinkCartao() {
  // Returns false when the charge type takes no link, true once the link is created, and raises
  // EAbort on failure, so the caller need not look at the result to stop the closing.
  TQuery *m = MainTable;
  // Pending changes are saved first, because the gateway class gets just the order's number and no
  // values from the screen. The order is then put back into edit, so the caller finds it in the
  // state it had.
  if (Editando()) {
    Grava();
    m->Edit();
  }
  auto especie = NovaConsulta("SELECT TIPO, NVL(TIPO_INTEGRACAO_API, 0) TIPO_INTEGRACAO_API"
                              " FROM KOVRA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID");
  especie->ParamByName("ID")->SetAsFloat(m->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat());
  especie->Open();
  if (especie->FieldByName("TIPO")->AsString() != "CT" || especie->FieldByName("TIPO_INTEGRACAO_API")->AsInteger() != 1)
    return false;
  QString resultado, json;
  try {
    TCieloCheckout checkout;
    // The number is turned into an integer before it becomes text. QString::number of a double
    // keeps six digits, so order 1234567 would be sent as 1.23457e+06.
    resultado = checkout.CriarLinkPagamento(QString::number(qint64(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat())), json);
  } catch (const std::exception &e) {
    // An exception becomes a result text, so a failed connection and a refusal by the gateway take
    // the same path below: one message, then Abort.
    resultado = QString::fromUtf8(e.what());
  }
  if (resultado != "OK") {
    // the order stays saved and open
    MessageDlg("Erro ao comunicar com a Cielo \r" + resultado, mtError, {mbOK});
    Abort();
  }
  return true;
}

void TF_DigitacaoPedidoDetalhe::btnSituacaoPagamentoClick(TComponent *) {
  auto *historico = new TF_HistoricoTransacaoPagamento(this);
  // Frees the history form after the modal call returns or fails. The order number has to be set
  // before ShowModal, which does not return until the window is closed.
  struct Libera {
    TF_HistoricoTransacaoPagamento *form;
    ~Libera() { form->Free(); }
  } libera{historico};
  historico->SetSequencialPedido(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  historico->ShowModal();
}
