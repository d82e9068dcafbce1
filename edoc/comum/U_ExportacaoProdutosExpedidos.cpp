/*
 * Moves expedited boxes between two orders, each of which may live in this database or in the one
 * behind the MASTER link. Leaving an order field finds the order's side and keeps it in a link
 * member; leaving an item field loads that order's boxes into its grid; the four buttons then end
 * in TransferirCaixas. That method moves the boxes in one transaction and afterwards runs the
 * remote recomputations. Invoice cancellation drives the same handlers from code:
 * SetarPedidoOrigemDestino fills the fields and shows the form, FormShow moves what it can by
 * itself, and FormClose records whether the origin was emptied.
 * DesfazerTransferenciaPedidoOrigemDestino takes the reverse way without showing the form.
 */
#include "U_ExportacaoProdutosExpedidos.h"

#include "C_FormKit.h"
#include "C_PesquisaGlobal2.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"

#include <QDateTime>

TF_ExportacaoProdutosExpedidos *F_ExportacaoProdutosExpedidos = nullptr;

namespace {

// The boxes of an order's items whose own product has the code (all for 0).
const char *const SQLCaixas =
    "SELECT '@T' TIPO, L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO, L.NUMERO_CAIXA, L.SEQUENCIAL_PRODUTO,"
    " SUBSTR(LPAD(PR.CODIGO_PRODUTO, 8, '0') || ' - ' || PR.DESCRICAO, 1, 250) PRODUTO, L.PESO,"
    " L.DATA_PRODUCAO, L.QUANTIDADE, IP.SEQUENCIAL_PRODUTO PRODUTO_PEDIDO, L.SEQUENCIAL_PRODUTO PRODUTO_EXPEDIDO,"
    " (SELECT MAX(NVL(TO_CHAR(IT.SIF), TO_CHAR(LE.CODIGO_SIF))) FROM KOVRA_PCP.LOTE_ENTRADA@L LE, KOVRA_PCP.ITEM_TABELA_PCP@L IT"
    "   WHERE LE.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND IT.ID_TABELA_PCP (+) = LE.ID_TABELA_PCP"
    "   AND IT.SEQUENCIAL_PRODUTO (+) = LE.SEQUENCIAL_PRODUTO) CODIGO_SIF"
    " FROM KOVRA_VEN.ITEM_PEDIDO_LOTE@L L, KOVRA_VEN.ITEM_PEDIDO@L IP, KOVRA_VEN.PRODUTO@L PR, KOVRA_VEN.PRODUTO@L PI"
    " WHERE IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"
    " AND PI.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND IP.SEQUENCIAL_PEDIDO = :PEDIDO"
    " AND (:TODOS = 1 OR PI.CODIGO_PRODUTO = :CODIGO_PRODUTO)"
    " ORDER BY L.NUMERO_CAIXA, L.ID_ITEM_PEDIDO_LOTE";

// The items of the other order that take a box of the product: the same product or one that
// holds it in its composition, one or two levels down.
const char *const SQLItemDestino =
    "SELECT IP.SEQUENCIAL_ITEM_PEDIDO FROM KOVRA_VEN.ITEM_PEDIDO@L IP"
    " WHERE IP.SEQUENCIAL_PEDIDO = :PEDIDO AND (:ITEM = 0 OR IP.SEQUENCIAL_ITEM_PEDIDO = :ITEM)"
    " AND (IP.SEQUENCIAL_PRODUTO = :PRODUTO"
    "  OR EXISTS (SELECT 1 FROM KOVRA_VEN.COMPOSICAO@L C WHERE C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"
    "             AND C.SEQUENCIAL_PRODUTO_FILHO = :PRODUTO)"
    "  OR EXISTS (SELECT 1 FROM KOVRA_VEN.COMPOSICAO@L C1, KOVRA_VEN.COMPOSICAO@L C2"
    "             WHERE C1.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND C2.SEQUENCIAL_PRODUTO = C1.SEQUENCIAL_PRODUTO_FILHO"
    "             AND C2.SEQUENCIAL_PRODUTO_FILHO = :PRODUTO))"
    " ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO";

// Does not return: Abort leaves the running handler with a silent exception. The checks below rely
// on this, since the code after a call to Erro assumes the condition was met.
void Erro(const QString &texto, TWinControl *foco = nullptr) {
  MessageDlg(texto, mtError, {mbOK}, 0);
  if (foco && foco->CanFocus()) foco->SetFocus();
  Abort();
}

// Text that is empty or not a number gives 0, which the whole form reads as "no order chosen".
double Numero(TEdit *campo) { return campo->Text().trimmed().toDouble(); }

// A product code of an item field: empty or "0" means every product.
QString Codigo(TEdit *campo) {
  const QString c = campo->Text().trimmed();
  return c == "0" ? QString() : c;
}

void ParametrosProduto(TQuery *q, const QString &codigo) {
  q->ParamByName("TODOS")->SetAsInteger(codigo.isEmpty() ? 1 : 0);
  q->ParamByName("CODIGO_PRODUTO")->SetAsString(codigo.isEmpty() ? QString("-") : codigo);
}

// The cast to an integer keeps long numbers whole: 1234567 gives "1234567", where formatting the
// double directly would give "1.23457e+06". Zero leaves the field empty.
QString Formata(double n) { return n == 0 ? QString() : QString::number(qint64(n)); }

// Where an order lives: this database ('LOCAL') or the master plant's, reached through the
// database link MASTER ('REMOTO'); every table, sequence and package of the other side is
// named with the link.
QString Link(const QString &onde) { return onde == "REMOTO" ? QString("@MASTER") : QString(); }

// The same statement on the side of the link: each "@L" mark takes the side's link.
QString NoLado(QString sql, const QString &onde) { return sql.replace("@L", Link(onde)); }

}  // namespace

TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_ExportacaoProdutosExpedidos");
  SetCaption("Exportação de Produtos Expedidos");
  SetWindowState(wsMaximized);
  SetBounds(0, 0, 800, 600);

  // The two boxes leave a gap for the transfer buttons: the left one ends at 8 + 360 = 368 and the
  // right one begins at 432.
  const auto lado = [this](const QString &nome, const QString &titulo, int x) {
    auto *g = CreateControl<TGroupBox>(this, this, nome);
    g->SetCaption(titulo);
    g->SetBounds(x, Panel_ToolBar->Height() + 6, 360, 500);
    return g;
  };
  GroupBoxOrigem = lado("GroupBoxOrigem", " Origem ", 8);
  GroupBoxDestino = lado("GroupBoxDestino", " Destino ", 432);
  // Builds one row of label, edit, search button and description. The button and the description
  // go out through reference parameters bound to the form's members, so these are set as soon as
  // the call returns and the handlers wired further down can use them.
  const auto campo = [this](TGroupBox *g, const QString &rotulo, const QString &nome, const QString &botao, int y,
                            TSpeedButton *&b, TLabel *&descricao, const QString &nomeDescricao) {
    CriaRotulo(this, g, "lbl" + nome, rotulo, 8, y + 3, 50);
    auto *e = CreateControl<TEdit>(this, g, nome);
    e->SetBounds(60, y, 90, 22);
    b = CreateControl<TSpeedButton>(this, g, botao);
    b->SetCaption("...");
    b->SetBounds(152, y, 24, 22);
    descricao = CriaRotulo(this, g, nomeDescricao, "-", 182, y + 3, 170);
    return e;
  };
  nedtPedOrigem = campo(GroupBoxOrigem, "Pedido", "nedtPedOrigem", "spBtnPedOrigem", 20, spBtnPedOrigem,
                        lblClienteOrigem, "lblClienteOrigem");
  Edt_ItemOrigem = campo(GroupBoxOrigem, "Item", "Edt_ItemOrigem", "spBtnItemOrigem", 48, spBtnItemOrigem,
                         lblItemOrigem, "lblItemOrigem");
  nedtPedDestino = campo(GroupBoxDestino, "Pedido", "nedtPedDestino", "spBtnPedDestino", 20, spBtnPedDestino,
                         lblClienteDestino, "lblClienteDestino");
  Edt_ItemDestino = campo(GroupBoxDestino, "Item", "Edt_ItemDestino", "spBtnItemDestino", 48, spBtnItemDestino,
                          lblItemDestino, "lblItemDestino");

  // Builds a grid with its own query and data source, assigned to the members through the
  // references. The query has no statement yet; abreCaixas gives it one according to the side the
  // order lives on.
  const auto lista = [this](const QString &nome, TGroupBox *g, TQuery *&q, TDataSource *&ds) {
    q = new TQuery(this);
    q->SetName(nome == "GridOrigem" ? "Q_Origem" : "Q_Destino");
    q->SetDatabaseName("Data_Base");
    ds = new TDataSource(this);
    ds->SetName(nome == "GridOrigem" ? "DS_Origem" : "DS_Destino");
    ds->SetDataSet(q);
    auto *grid = CreateControl<TDBGrid>(this, g, nome);
    grid->SetBounds(8, 80, 344, 410);
    grid->SetDataSource(ds);
    grid->SetReadOnly(true);
    // Multiple selection is what fills SelectedRows, from which TransferirCaixas takes the boxes
    // when not all are moved.
    grid->SetOptions(grid->Options() | dgMultiSelect);
    grid->AddColumn("NUMERO_CAIXA", "Número Caixa", 76);
    grid->AddColumn("PRODUTO", "Produto", 150);
    grid->AddColumn("DATA_PRODUCAO", "Data Produção", 80);
    grid->AddColumn("PESO", "Peso", 60);
    grid->AddColumn("QUANTIDADE", "Qtde", 40);
    grid->AddColumn("CODIGO_SIF", "SIF", 40);
    grid->AddColumn("ID_ITEM_PEDIDO_LOTE", "Seq Item Lote", 80);
    // Both callbacks touch the two queries and the four buttons, some of which do not exist yet at
    // this point. That holds because the queries are first opened after the constructor has
    // finished.
    q->AfterOpen = [this](TDataSet *d) {
      if (auto *f = d->FindField("PESO")) f->SetDisplayFormat("##,###,##0.0");
      HabilitaBotoesTransferencia();
    };
    q->AfterScroll = [this](TDataSet *) { HabilitaBotoesTransferencia(); };
    return grid;
  };
  GridOrigem = lista("GridOrigem", GroupBoxOrigem, Q_Origem, DS_Origem);
  GridDestino = lista("GridDestino", GroupBoxDestino, Q_Destino, DS_Destino);

  const auto botao = [this](const QString &nome, const QString &texto, const QString &dica, int y) {
    auto *b = CreateControl<TButton>(this, this, nome);
    b->SetCaption(texto);
    b->SetHint(dica);
    // The buttons stand in the gap between the boxes, 36 pixels apart, from x 376 to 424.
    b->SetBounds(376, Panel_ToolBar->Height() + 150 + y, 48, 28);
    b->SetEnabled(false);
    return b;
  };
  btnInsere = botao("btnInsere", ">", "Insere o registro selecionado", 0);
  btnInsereTodos = botao("btnInsereTodos", ">>", "Insere todos registros", 36);
  btnRetorna = botao("btnRetorna", "<", "Retorna o registro selecionado", 72);
  btnRetornaTodos = botao("btnRetornaTodos", "<<", "Retorna todos registros", 108);
  btnInsere->OnClick = [this](TComponent *) { moveCaixas(true, false); };
  btnInsereTodos->OnClick = [this](TComponent *) { moveCaixas(true, true); };
  btnRetorna->OnClick = [this](TComponent *) { moveCaixas(false, false); };
  btnRetornaTodos->OnClick = [this](TComponent *) { moveCaixas(false, true); };

  nedtPedOrigem->OnExit = [this](TComponent *s) { nedtPedOrigemExit(s); };
  nedtPedDestino->OnExit = [this](TComponent *s) { nedtPedDestinoExit(s); };
  Edt_ItemOrigem->OnExit = [this](TComponent *s) { Edt_ItemOrigemExit(s); };
  Edt_ItemDestino->OnExit = [this](TComponent *s) { Edt_ItemDestinoExit(s); };
  spBtnPedOrigem->OnClick = [this](TComponent *) { pesquisaPedido(nedtPedOrigem, true); };
  spBtnPedDestino->OnClick = [this](TComponent *) { pesquisaPedido(nedtPedDestino, false); };
  // Order number and link are read at the moment of the click, so the search follows the order
  // last accepted in the field.
  spBtnItemOrigem->OnClick = [this](TComponent *) { pesquisaItem(Edt_ItemOrigem, Numero(nedtPedOrigem), link_PedidoOrigem); };
  spBtnItemDestino->OnClick = [this](TComponent *) {
    pesquisaItem(Edt_ItemDestino, Numero(nedtPedDestino), link_PedidoDestino);
  };
  // The key handler captures the button by copy, because the loop variables are gone by the time a
  // key is pressed.
  for (auto [e, b] : {std::pair{nedtPedOrigem, spBtnPedOrigem}, std::pair{nedtPedDestino, spBtnPedDestino},
                      std::pair{Edt_ItemOrigem, spBtnItemOrigem}, std::pair{Edt_ItemDestino, spBtnItemDestino}})
    e->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
      if (Key == 114) b->Click();
    };
  OnClose = [this](TComponent *s, TCloseAction &a) { FormClose(s, a); };
}

// ---- orders and items ---------------------------------------------------------

QString TF_ExportacaoProdutosExpedidos::leCliente(double pedido, const QString &condicao, QString &link) const {
  // The local database is asked first, so a number that exists on both sides is taken as the local
  // order. The condition is appended as SQL text and must begin with AND and use the alias P.
  for (const QString &onde : {QString("LOCAL"), QString("REMOTO")}) {
    const QString sufixo = onde == "LOCAL" ? QString() : "@MASTER";
    auto q = NovaConsulta("SELECT C.RAZAO_SOCIAL FROM KOVRA_VEN.PEDIDO" + sufixo + " P, KOVRA_FIN.CLIENTE" + sufixo +
                          " C WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.SEQUENCIAL_PEDIDO = :PEDIDO" + condicao);
    q->ParamByName("PEDIDO")->SetAsFloat(pedido);
    q->Open();
    if (!q->IsEmpty()) {
      link = onde;
      return q->FieldByName("RAZAO_SOCIAL")->AsString();
    }
  }
  // The cleared link is the sign for "not found"; callers test it and not the returned name, which
  // could be empty for an order that exists.
  link.clear();
  return {};
}

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(TComponent *) {
  const double pedido = Numero(nedtPedOrigem);
  // An unchanged number is not looked up again, so passing through the field keeps the loaded
  // boxes. A new number first closes the list and clears the link, since both belong to the former
  // order.
  if (pedido != 0 && pedido != pedidoOrigemAntigo) {
    Q_Origem->Close();
    link_PedidoOrigem.clear();
    // During an invoice cancellation the origin is normally an invoiced order, so the condition
    // that refuses situation 'F' is left out.
    const QString cliente =
        leCliente(pedido, executandoCancelamentoNFe ? QString() : " AND P.SITUACAO <> 'F'", link_PedidoOrigem);
    lblClienteOrigem->SetCaption(cliente);
    if (link_PedidoOrigem.isEmpty()) Erro("Pedido Inexistente ou já Faturado!", nedtPedOrigem);
  } else if (pedido == 0) {
    lblClienteOrigem->SetCaption("-");
  }
  // Not reached when the order is refused, because Erro aborts. The refused number is therefore
  // checked again the next time the field is left.
  pedidoOrigemAntigo = pedido;
}

void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(TComponent *) {
  const double pedido = Numero(nedtPedDestino);
  if (pedido != 0 && pedido != pedidoDestinoAntigo) {
    Q_Destino->Close();
    link_PedidoDestino.clear();
    // The destination must be open for changes in either mode, so 'F' and 'C' are refused here
    // even during a cancellation.
    lblClienteDestino->SetCaption(leCliente(pedido, " AND P.SITUACAO NOT IN ('F', 'C')", link_PedidoDestino));
    if (link_PedidoDestino.isEmpty()) Erro("Pedido Inexistente, Cancelado ou já Faturado!", nedtPedDestino);
  } else if (pedido == 0) {
    lblClienteDestino->SetCaption("-");
  }
  // Compared on each exit, also when the destination number is unchanged, because the origin may
  // have been edited in the meantime. It needs the origin field filled first, which is why
  // FormShow validates the origin before the destination.
  if (pedido == Numero(nedtPedOrigem)) Erro("Pedido de Origem e Destino iguais, verifique!", nedtPedDestino);
  pedidoDestinoAntigo = pedido;
}

// Tells whether the order's products are handled by composition, reading the order on the given
// side. The row examined is the item with the lowest SEQUENCIAL_ITEM_PEDIDO, and an order without
// items gives false. Either the product's own flag or the COMPOSICAO_VIRTUAL function returning 1
// is enough.
bool TF_ExportacaoProdutosExpedidos::PedidoComposicao(double pedido, const QString &onde) {
  auto q = NovaConsulta(NoLado("SELECT NVL(PR.ROMANEIO_COMPOSICAO, 0) ROMANEIO_COMPOSICAO,"
                           " KOVRA_MAT.COMPOSICAO_VIRTUAL@L(PR.CODIGO_MATERIAL) COMPOSICAO_VIRTUAL"
                           " FROM KOVRA_VEN.ITEM_PEDIDO@L IP, KOVRA_VEN.PRODUTO@L PR"
                           " WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND IP.SEQUENCIAL_PEDIDO = :PEDIDO"
                           " ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO", onde));
  q->ParamByName("PEDIDO")->SetAsFloat(pedido);
  q->Open();
  return !q->IsEmpty() &&
         (q->FieldByName("ROMANEIO_COMPOSICAO")->AsInteger() == 1 || q->FieldByName("COMPOSICAO_VIRTUAL")->AsInteger() == 1);
}

// Counts the items whose product appears in GRUPO_PRODUTO on either side of a substitution. COUNT
// returns a row even when nothing matches, so no check for an empty result is needed.
bool TF_ExportacaoProdutosExpedidos::PedidoSimilar(double pedido, const QString &onde) {
  auto q = NovaConsulta(NoLado("SELECT COUNT(*) QTD FROM KOVRA_VEN.ITEM_PEDIDO@L IP WHERE IP.SEQUENCIAL_PEDIDO = :PEDIDO"
                           " AND EXISTS (SELECT 1 FROM KOVRA_VEN.GRUPO_PRODUTO@L G"
                           "  WHERE G.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO OR G.PRODUTO_SUBSTITUIDO = IP.SEQUENCIAL_PRODUTO)",
                           onde));
  q->ParamByName("PEDIDO")->SetAsFloat(pedido);
  q->Open();
  return q->FieldByName("QTD")->AsInteger() > 0;
}

// Points a list at an order, an optional product code and a side. The statement is set anew at
// each call because the link is part of its text; "@T" becomes the side's name as a constant in
// the TIPO column.
void TF_ExportacaoProdutosExpedidos::abreCaixas(TQuery *q, double pedido, const QString &produto, const QString &onde) {
  q->Close();
  q->SQL()->SetText(NoLado(SQLCaixas, onde).replace("@T", onde == "REMOTO" ? "REMOTO" : "LOCAL"));
  q->ParamByName("PEDIDO")->SetAsFloat(pedido);
  ParametrosProduto(q, produto);
  q->Open();
}

// Checks the item field of one side, sets that side's item number and opens its boxes. Everything
// is validated before abreCaixas, so after an error the list still shows what it showed before.
void TF_ExportacaoProdutosExpedidos::carregaItens(bool origem) {
  TEdit *pedidoCampo = origem ? nedtPedOrigem : nedtPedDestino, *itemCampo = origem ? Edt_ItemOrigem : Edt_ItemDestino;
  TLabel *descricao = origem ? lblItemOrigem : lblItemDestino;
  const double pedido = Numero(pedidoCampo);
  const QString produto = Codigo(itemCampo);
  if (pedido == 0) return;
  // The destination's statement starts from the order and joins its items with outer joins. An
  // order without items thus still gives one row and is accepted with "all items", while asking it
  // for product 123 gives none and ends in the error below. The origin's statement needs a real
  // item in both cases.
  const QString sql = origem ? "SELECT IP.SEQUENCIAL_ITEM_PEDIDO, PR.DESCRICAO FROM KOVRA_VEN.ITEM_PEDIDO@L IP, KOVRA_VEN.PRODUTO@L PR"
                               " WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND IP.SEQUENCIAL_PEDIDO = :PEDIDO"
                               " AND (:TODOS = 1 OR PR.CODIGO_PRODUTO = :CODIGO_PRODUTO) ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO"
                             : "SELECT IP.SEQUENCIAL_ITEM_PEDIDO, PR.DESCRICAO"
                               " FROM KOVRA_VEN.PEDIDO@L P, KOVRA_VEN.ITEM_PEDIDO@L IP, KOVRA_VEN.PRODUTO@L PR"
                               " WHERE IP.SEQUENCIAL_PEDIDO (+) = P.SEQUENCIAL_PEDIDO"
                               " AND PR.SEQUENCIAL_PRODUTO (+) = IP.SEQUENCIAL_PRODUTO AND P.SEQUENCIAL_PEDIDO = :PEDIDO"
                               " AND (:TODOS = 1 OR PR.CODIGO_PRODUTO = :CODIGO_PRODUTO) ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO";
  // Read here first, then through MASTER (an order already found here has its items here).
  std::unique_ptr<TQuery> q;
  QString onde;
  // An empty link, meaning the order field has not been accepted yet, tries both sides like
  // 'REMOTO' does.
  const bool soLocal = (origem ? link_PedidoOrigem : link_PedidoDestino) == "LOCAL";
  for (const QString &lado : soLocal ? QStringList{"LOCAL"} : QStringList{"LOCAL", "REMOTO"}) {
    q = NovaConsulta(NoLado(sql, lado));
    q->ParamByName("PEDIDO")->SetAsFloat(pedido);
    ParametrosProduto(q.get(), produto);
    q->Open();
    // Holds the side where the items were found; the later checks and the box list must use this
    // same side.
    onde = lado;
    if (!q->IsEmpty()) break;
  }
  if (q->IsEmpty()) {
    descricao->SetCaption({});
    Erro("Item Pedido inexistente!", itemCampo);
  }
  // A reference, so the assignments below write the member of the chosen side. That member is
  // later passed to TransferirCaixas as the receiving item, where 0 means "any item that fits".
  double &item = origem ? nSeqItemPedidoOrigem : nSeqItemPedidoDestino;
  if (!produto.isEmpty()) {
    descricao->SetCaption(q->FieldByName("DESCRICAO")->AsString());
    // When the product occurs in several items, the first by SEQUENCIAL_ITEM_PEDIDO is taken.
    item = q->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
  } else {
    // Only the origin is tested, and only for "all items": with composed or similar products the
    // receiving item is ambiguous, so the clerk has to pair the items one by one. FormShow avoids
    // this error by not loading the origin by itself for such orders.
    if (origem && PedidoComposicao(pedido, onde)) {
      descricao->SetCaption({});
      Erro("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!", itemCampo);
    }
    if (origem && PedidoSimilar(pedido, onde)) {
      descricao->SetCaption({});
      Erro("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!", itemCampo);
    }
    descricao->SetCaption("<Todos>");
    item = 0;
  }
  abreCaixas(origem ? Q_Origem : Q_Destino, pedido, produto, onde);
  // A form that is not on screen cannot take the focus, and the undo path runs this method without
  // showing it.
  if (origem && Showing() && nedtPedDestino->CanFocus()) nedtPedDestino->SetFocus();
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(TComponent *) { carregaItens(true); }
void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(TComponent *) { carregaItens(false); }

void TF_ExportacaoProdutosExpedidos::pesquisaPedido(TEdit *campo, bool origem) {
  QVariant escolhido;
  // The text is joined to the end of the WHERE clause below. Cancellation lifts the 'F' filter for
  // the origin, matching the check in nedtPedOrigemExit.
  const QString situacao = origem && executandoCancelamentoNFe ? QString() : " AND P.SITUACAO <> 'F'";
  F_PesquisaGlobal2->Open(QString("SELECT P.SEQUENCIAL_PEDIDO \"Pedido\",") + (origem ? " P.NUMERO_PEDIDO \"Nr. Pedido\"," : "") +
                              " P.DATA_EMISSAO \"Data Emissão\", C.RAZAO_SOCIAL \"Cliente\""
                              " FROM KOVRA_VEN.PEDIDO P, KOVRA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE" +
                              situacao,
                          1, escolhido, pgWordSearch, 4, 1);
  if (escolhido.isNull()) return;
  campo->SetText(escolhido.toString());
  // Setting the text from code does not leave the field, so the exit handler is called by hand; it
  // validates the order and sets its link. A search closed without a choice returns above and
  // changes nothing.
  campo->OnExit(campo);
}

// Lists the products of one order on the side where the order lives. The order number is joined to
// the text as an integer, which keeps decimals and exponents out of the statement.
void TF_ExportacaoProdutosExpedidos::pesquisaItem(TEdit *campo, double pedido, const QString &onde) {
  QVariant escolhido;
  F_PesquisaGlobal2->Open(NoLado("SELECT PR.CODIGO_PRODUTO \"Produto\", PR.DESCRICAO \"Descrição\""
                                 " FROM KOVRA_VEN.ITEM_PEDIDO@L IP, KOVRA_VEN.PRODUTO@L PR"
                                 " WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND IP.SEQUENCIAL_PEDIDO = ",
                                 onde) +
                              QString::number(qint64(pedido)),
                          1, escolhido, pgWordSearch, 4, 1);
  if (escolhido.isNull()) return;
  campo->SetText(escolhido.toString());
  campo->OnExit(campo);
}

// A transfer needs both lists open and rows in the list that gives; the receiving list may be
// empty. It runs whenever either list opens or scrolls, so a button enabled by hand is reset by
// the next of these events.
void TF_ExportacaoProdutosExpedidos::HabilitaBotoesTransferencia() {
  const bool origem = Q_Origem->Active(), destino = Q_Destino->Active();
  btnInsere->SetEnabled(origem && !Q_Origem->IsEmpty() && destino);
  btnInsereTodos->SetEnabled(origem && !Q_Origem->IsEmpty() && destino);
  btnRetorna->SetEnabled(destino && !Q_Destino->IsEmpty() && origem);
  btnRetornaTodos->SetEnabled(destino && !Q_Destino->IsEmpty() && origem);
}

// ---- moving boxes -------------------------------------------------------------

void TF_ExportacaoProdutosExpedidos::moveCaixas(bool paraDestino, bool todas) {
  // Moving all boxes during a cancellation asks nothing, because FormShow and the undo press those
  // buttons from code. Moving a selection is confirmed in every mode.
  if (!todas || !executandoCancelamentoNFe) {
    const QString pergunta = todas ? "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?"
                                   : "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?";
    if (Application->MessageBox(pergunta, ".:: Confirmação ::.", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  }
  // The way back is the same transfer with the roles exchanged: grids, orders and links swap, and
  // the receiving item becomes the origin's.
  if (paraDestino)
    TransferirCaixas(GridOrigem, GridDestino, Numero(nedtPedOrigem), Numero(nedtPedDestino), nSeqItemPedidoDestino,
                     link_PedidoOrigem, link_PedidoDestino, todas);
  else
    TransferirCaixas(GridDestino, GridOrigem, Numero(nedtPedDestino), Numero(nedtPedOrigem), nSeqItemPedidoOrigem,
                     link_PedidoDestino, link_PedidoOrigem, todas);
}

// Removes the transfer record of a box when it joins the same two orders in either direction, and
// tells whether it did. With 100 to 200 on record, moving the box back from 200 to 100 deletes
// that record and returns true, so the caller writes no new one. The record compared is the box's
// first by ID_CONTROLE_ETIQUETA.
bool TF_ExportacaoProdutosExpedidos::ExcluiControleEtiqueta(const QString &numeroCaixa, double a, double b) {
  auto q = NovaConsulta("SELECT ID_CONTROLE_ETIQUETA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO"
                        " FROM KOVRA_VEN.CONTROLE_ETIQUETA WHERE NUMERO_CAIXA = :NUMERO_CAIXA ORDER BY ID_CONTROLE_ETIQUETA");
  q->ParamByName("NUMERO_CAIXA")->SetAsString(numeroCaixa);
  q->Open();
  if (q->IsEmpty()) return false;
  const double origem = q->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->AsFloat(),
               destino = q->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->AsFloat();
  if (!((origem == a && destino == b) || (origem == b && destino == a))) return false;
  auto d = NovaConsulta("DELETE FROM KOVRA_VEN.CONTROLE_ETIQUETA WHERE ID_CONTROLE_ETIQUETA = :ID");
  d->ParamByName("ID")->SetAsFloat(q->FieldByName("ID_CONTROLE_ETIQUETA")->AsFloat());
  d->ExecSQL();
  return true;
}

void TF_ExportacaoProdutosExpedidos::TransferirCaixas(TDBGrid *origem, TDBGrid *destino, double de, double para,
                                                      double itemDestino, const QString &linkDe,
                                                      const QString &linkPara, bool todas) {
  TDataSet *fonte = origem->DataSource()->DataSet();
  if (!fonte->Active() || fonte->IsEmpty()) {
    // When undoing a transfer, having nothing to return is a normal outcome and not an error.
    if (vDesfazerTransferenciaPedido) return;
    Erro("Nenhum Registro encontrado para transferir !");
  }
  // With an origin item chosen, "all items" is refused for the destination, so that an
  // item-by-item transfer always names where the boxes go.
  if (!Codigo(Edt_ItemOrigem).isEmpty() && Codigo(Edt_ItemDestino).isEmpty()) Erro("Selecione o item de destino!", Edt_ItemDestino);
  // The boxes to move, in selection order (every row with todas).
  QList<double> lotes;
  if (todas) {
    // The ids are gathered before anything moves, since the loop below repositions the same
    // dataset for each box.
    for (fonte->First(); !fonte->Eof(); fonte->Next()) lotes << fonte->FieldByName("ID_ITEM_PEDIDO_LOTE")->AsFloat();
  } else {
    for (int i = 0; i < origem->SelectedRows()->Count(); ++i) {
      fonte->GotoBookmark(origem->SelectedRows()->Items(i));
      lotes << fonte->FieldByName("ID_ITEM_PEDIDO_LOTE")->AsFloat();
    }
  }
  if (lotes.isEmpty())
    Erro("Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");
  if (de == 0) Erro("É necessário selecionar o pedido onde se encontram as etiquetas !");
  if (para == 0) Erro("É necessário selecionar o pedido para onde serão movidas as etiquetas !");
  // Returns and cancellations work on orders that are already invoiced; outside these two modes
  // the situation is read again here because it may have changed since the order was typed.
  if (!executandoDevolucao && !executandoCancelamentoNFe) {
    auto q = NovaConsulta(NoLado("SELECT SITUACAO FROM KOVRA_VEN.PEDIDO@L WHERE SEQUENCIAL_PEDIDO = :PEDIDO", linkDe));
    q->ParamByName("PEDIDO")->SetAsFloat(de);
    q->Open();
    if (q->FieldByName("SITUACAO")->AsString() == "F") Erro("Não é permitido exportar caixas de Pedidos já Faturados!");
  }

  TDatabase *db = DataModule_Library->Database1;
  // Inside a caller's transaction nothing is committed here; the caller decides about the moved
  // boxes.
  const bool propria = !db->InTransaction();
  if (propria) db->StartTransaction();
  // The loop jumps from row to row, and without this the grid would follow each jump. Both the
  // normal and the failing path must enable the controls again.
  fonte->DisableControls();
  // Sets, so that an item that gives or receives many boxes is recomputed once and not once per
  // box.
  std::set<double> itensDe, itensPara;
  QStringList caixasMovidas, recusados;
  QString ultimoRecusado;
  // The master's packages run on a session of their own, which sees only committed rows: what
  // they recompute from the moved boxes runs once the move is committed.
  QList<std::pair<QString, double>> depois;
  // Three ways to move a box. Both orders here: a plain UPDATE, followed by the consistency
  // procedure in the same transaction. Both on MASTER: the UPDATE runs there, with its consistency
  // call kept for later. Different sides: copy and delete. In that last statement "@L" takes the
  // giving side's link and "@P" the receiving one's, so from LOCAL to REMOTO the INSERT names
  // @MASTER and the DELETE names no link.
  const bool mesmoLado = linkDe == linkPara;
  try {
    auto item = NovaConsulta(NoLado(SQLItemDestino, linkPara));
    std::unique_ptr<TQuery> move, consistencia;
    if (mesmoLado && linkDe != "REMOTO") {
      move = NovaConsulta("UPDATE KOVRA_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_DESTINO"
                          " WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE");
      consistencia = NovaConsulta("begin kovra_ven.pkg_item_pedido_lote.atualiza_consist_item_recepcao(:ID_ITEM_PEDIDO_LOTE); end;");
    } else if (mesmoLado) {
      // Replication mode is switched on only around the UPDATE. The exception branch switches it
      // off as well before raising the error again; otherwise a failed move would leave it on for
      // the statements that follow in that session.
      move = NovaConsulta("begin\n"
                          "  KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
                          "  UPDATE KOVRA_VEN.ITEM_PEDIDO_LOTE@MASTER SET SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_DESTINO"
                          " WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
                          "  KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
                          "exception when others then\n"
                          "  KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
                          "  raise;\n"
                          "end;");
    } else {
      // Across the link the box is copied to the other side with that side's id and deleted here.
      move = NovaConsulta(NoLado(NoLado("begin\n"
                                    "  KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
                                    "  KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
                                    "  INSERT INTO KOVRA_VEN.ITEM_PEDIDO_LOTE@P (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
                                    " SEQUENCIAL_CONTA_CORRENTE, DATA_DEVOLUCAO, ID_ITEM_RECEPCAO_PRODUTO, ID_ITEM_SAIDA_PRODUTO,"
                                    " CONTA_CORRENTE_CANCELADA, LIBERADO, USUARIO_CRIACAO, ID_LOTE, PESO, NUMERO_CAIXA,"
                                    " DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM,"
                                    " DISTRIBUIDO, ID_LOTE_VALIDADE, ID_ITEM_PRATELEIRA, CODIGO_ALMOXARIFADO)\n"
                                    "  SELECT KOVRA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL@P, :SEQ_ITEM_PEDIDO_DESTINO, NULL, NULL, NULL,"
                                    " NULL, NULL, 1, USER, L.ID_LOTE, L.PESO, L.NUMERO_CAIXA, L.DATA_PRODUCAO,"
                                    " L.SEQUENCIAL_PRODUTO, L.QUANTIDADE, L.DATA_MOVIMENTACAO, L.PESO_EMBALAGEM, L.DISTRIBUIDO,"
                                    " L.ID_LOTE_VALIDADE, L.ID_ITEM_PRATELEIRA, L.CODIGO_ALMOXARIFADO"
                                    " FROM KOVRA_VEN.ITEM_PEDIDO_LOTE@L L WHERE L.ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
                                    "  DELETE FROM KOVRA_VEN.ITEM_PEDIDO_LOTE@L WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
                                    "  KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
                                    "  KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
                                    "exception when others then\n"
                                    "  KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
                                    "  KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
                                    "  raise;\n"
                                    "end;",
                                    linkDe)
                                 .replace("@P", Link(linkPara)),
                             linkDe));
    }
    // Read once for all boxes, as the flag belongs to the category of the order that gives them.
    auto categoria = NovaConsulta(NoLado("SELECT NVL(C.GERA_CONSISTENCIA_ENTRADA, 0) GERA FROM KOVRA_VEN.PEDIDO@L P,"
                                     " KOVRA_VEN.CATEGORIA_PEDIDO@L C"
                                     " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
                                     " AND P.SEQUENCIAL_PEDIDO = :PEDIDO",
                                     linkDe));
    categoria->ParamByName("PEDIDO")->SetAsFloat(de);
    categoria->Open();
    const bool geraConsistencia = categoria->FieldByName("GERA")->AsInteger() == 1;
    for (double lote : lotes) {
      // The list is not reopened during the loop, so a moved box keeps its row and the old item
      // number can still be read from it. An id no longer in the list is skipped.
      if (!fonte->Locate("ID_ITEM_PEDIDO_LOTE", lote)) continue;
      item->Close();
      item->ParamByName("PEDIDO")->SetAsFloat(para);
      // With 0 the query considers each item of the order, otherwise only this one. Suppose items
      // 500 and 501 both accept the product: with 0 the box goes to 500, the lower number, and
      // with 501 it goes to 501.
      item->ParamByName("ITEM")->SetAsFloat(itemDestino);
      item->ParamByName("PRODUTO")->SetAsFloat(fonte->FieldByName("PRODUTO_EXPEDIDO")->AsFloat());
      item->Open();
      const QString caixa = fonte->FieldByName("NUMERO_CAIXA")->AsString();
      // A refused box does not stop the others. A product is noted again only after a different
      // one: boxes of A, A, B are reported as A, B.
      if (item->IsEmpty()) {
        const QString produto = fonte->FieldByName("PRODUTO")->AsString();
        if (produto != ultimoRecusado) recusados << produto;
        ultimoRecusado = produto;
        continue;
      }
      move->ParamByName("SEQ_ITEM_PEDIDO_DESTINO")->SetAsFloat(item->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
      move->ParamByName("ID_ITEM_PEDIDO_LOTE")->SetAsFloat(lote);
      move->ExecSQL();
      // Set only when both orders are local; the remote call is queued instead, and a move across
      // the link calls neither.
      if (consistencia) {
        consistencia->ParamByName("ID_ITEM_PEDIDO_LOTE")->SetAsFloat(lote);
        consistencia->ExecSQL();
      } else if (mesmoLado) {
        depois.append({"begin kovra_ven.pkg_item_pedido_lote.atualiza_consist_item_recepcao@MASTER(:ID); end;", lote});
      }
      // Taken from the row as it was read, so this is the item the box left.
      itensDe.insert(fonte->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
      itensPara.insert(item->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
      caixasMovidas << caixa;
      // Only a box that moved leaves the receiving consistency of the order it left.
      if (geraConsistencia) {
        auto apaga = NovaConsulta(NoLado("DELETE FROM KOVRA_VEN.CONSISTENCIA_ITEM_RECEPCAO@L WHERE NUMERO_CAIXA = :NUMERO_CAIXA"
                                     " AND SEQUENCIAL_PEDIDO = :PEDIDO",
                                     linkDe));
        apaga->ParamByName("NUMERO_CAIXA")->SetAsString(caixa);
        apaga->ParamByName("PEDIDO")->SetAsFloat(de);
        apaga->ExecSQL();
      }
    }
    if (!caixasMovidas.isEmpty()) {
      auto atualiza = NovaConsulta("begin kovra_ven.pkg_item_pedido_lote.atualiza_item_pedido(:ITEM); end;");
      // The items left behind are recomputed only for a local order in an ordinary transfer;
      // returns and cancellations leave the origin's items as they are.
      if (linkDe == "LOCAL" && !executandoDevolucao && !executandoCancelamentoNFe)
        for (double i : itensDe) {
          atualiza->ParamByName("ITEM")->SetAsFloat(i);
          atualiza->ExecSQL();
        }
      auto expedido = NovaConsulta(NoLado("UPDATE KOVRA_VEN.ITEM_PEDIDO@L SET EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
                                      linkPara));
      // EXPEDIDO is set before the recomputation of the same item, and inside the transaction on
      // both sides; only the remote package call waits in the queue.
      for (double i : itensPara) {
        expedido->ParamByName("ITEM")->SetAsFloat(i);
        expedido->ExecSQL();
        if (linkPara == "REMOTO") {
          depois.append({"begin kovra_ven.pkg_item_pedido_lote.atualiza_item_pedido@MASTER(:ID); end;", i});
          continue;
        }
        atualiza->ParamByName("ITEM")->SetAsFloat(i);
        atualiza->ExecSQL();
      }
    }
    // The boxes that found an item stay moved even when others were refused. The transfer records
    // are written only when nothing was refused.
    if (!recusados.isEmpty()) {
      MessageDlg("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\n" +
                     recusados.join("\n"),
                 mtInformation, {mbOK}, 0);
    } else {
      auto grava = NovaConsulta("INSERT INTO KOVRA_VEN.CONTROLE_ETIQUETA (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA,"
                                " SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO, DATA_TRANSFERENCIA, USUARIO_TRANSFERENCIA)"
                                " VALUES (KOVRA_VEN.SQ_CONTROLE_ETIQUETA.NEXTVAL, :NUMERO_CAIXA, :ORIGEM, :DESTINO,"
                                " :DATA_TRANSFERENCIA, USER)");
      for (const QString &caixa : caixasMovidas) {
        // A box going back between the same two orders cancels its earlier record instead of
        // adding a second one.
        if (ExcluiControleEtiqueta(caixa, de, para)) continue;
        grava->ParamByName("NUMERO_CAIXA")->SetAsString(caixa);
        grava->ParamByName("ORIGEM")->SetAsFloat(de);
        grava->ParamByName("DESTINO")->SetAsFloat(para);
        grava->ParamByName("DATA_TRANSFERENCIA")->SetAsDateTime(CurrentDateTime());
        grava->ExecSQL();
      }
    }
  } catch (...) {
    // The rollback comes first and the error goes on to the caller, so no queued call runs after a
    // failed move.
    if (db->InTransaction()) db->Rollback();
    fonte->EnableControls();
    throw;
  }
  fonte->EnableControls();
  if (propria && db->InTransaction()) db->Commit();
  // By now an own transaction is committed, so an error in one of these calls no longer takes the
  // moved boxes back.
  for (const auto &[sql, id] : depois) {
    auto q = NovaConsulta(sql);
    q->ParamByName("ID")->SetAsFloat(id);
    q->ExecSQL();
  }
  // Closing and opening again runs the same statement with the same parameters, which shows the
  // boxes under their new orders.
  for (TDBGrid *g : {origem, destino}) {
    TDataSet *d = g->DataSource()->DataSet();
    if (!d->Active()) continue;  // a list not loaded yet has nothing to show again
    d->Close();
    d->Open();
  }
}

// ---- the callers' entries -----------------------------------------------------

void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino) {
  // Without both orders there is nothing to pair, and the form keeps its mode and is not shown.
  if (AOrigem == 0 || ADestino == 0) return;
  executandoCancelamentoNFe = true;
  vSimilarComposicao = false;
  nedtPedOrigem->SetText(Formata(AOrigem));
  nedtPedDestino->SetText(Formata(ADestino));
  // "0" stands for all items, which Codigo turns into an empty code.
  Edt_ItemOrigem->SetText("0");
  Edt_ItemDestino->SetText("0");
  // Where the origin lives decides where its products are looked at.
  QString onde;
  // No condition is passed, so the side is found whatever the order's situation. If the order is
  // on neither side the link is empty and the two checks read the local tables.
  leCliente(AOrigem, {}, onde);
  vSimilarComposicao = PedidoComposicao(AOrigem, onde) || PedidoSimilar(AOrigem, onde);
  // The undo uses this method only to fill the fields and work out vSimilarComposicao, then calls
  // FormShow itself.
  if (!vDesfazerTransferenciaPedido) ShowModal();
}

void TF_ExportacaoProdutosExpedidos::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  for (TButton *b : {btnInsere, btnInsereTodos, btnRetorna, btnRetornaTodos}) b->SetEnabled(false);
  // Orders that came filled in are validated as if typed and then locked. The origin goes first
  // because the destination's handler compares itself with it.
  for (TEdit *e : {nedtPedOrigem, nedtPedDestino})
    if (!e->Text().trimmed().isEmpty()) {
      e->OnExit(e);
      e->SetEnabled(false);
    }
  // An ordinary opening ends here with empty lists. The undo also stops here, needing only the
  // validated orders and their links, since the code below would move the boxes forward again.
  if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido) return;
  if (!vSimilarComposicao) {
    Edt_ItemOrigem->SetEnabled(true);
    Edt_ItemOrigemExit(Edt_ItemOrigem);
    // Opening the origin's list has just run HabilitaBotoesTransferencia, which turns this button
    // off while the destination's list is closed, so it is enabled again before the click.
    btnInsereTodos->SetEnabled(true);
    if (!Q_Origem->IsEmpty()) btnInsereTodos->Click();
    // Loaded only after the move, so the list shows the boxes that have just arrived.
    Edt_ItemDestinoExit(Edt_ItemDestino);
  }
  // Without composed or similar products the work is already done and the form is locked for
  // viewing. With them everything is enabled, because the clerk must now transfer item by item.
  for (TControl *c : std::initializer_list<TControl *>{nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino,
                                                        GroupBoxOrigem, GroupBoxDestino, btnInsere, btnInsereTodos,
                                                        btnRetorna, btnRetornaTodos, spBtnItemOrigem, spBtnItemDestino})
    c->SetEnabled(vSimilarComposicao);
  // The loop above enabled all four buttons, so they are brought back in line with what the lists
  // hold.
  if (vSimilarComposicao) HabilitaBotoesTransferencia();
  spBtnPedOrigem->SetEnabled(false);
  spBtnPedDestino->SetEnabled(false);
}

// Returns the destination's boxes to the origin when a transfer is undone. False means that boxes
// remain on the destination and the cancellation must not go on; missing order numbers count as
// nothing to undo.
bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) {
  if (AOrigem == 0 || ADestino == 0) return true;
  // Must be set before SetarPedidoOrigemDestino, which would otherwise show the form and wait, and
  // before FormShow, which would transfer the boxes forward.
  vDesfazerTransferenciaPedido = true;
  executandoCancelamentoNFe = true;
  vSimilarComposicao = false;
  SetarPedidoOrigemDestino(AOrigem, ADestino);
  for (TEdit *e : {nedtPedOrigem, nedtPedDestino}) e->SetEnabled(true);
  for (TEdit *e : {Edt_ItemOrigem, Edt_ItemDestino}) {
    e->SetEnabled(true);
    e->SetText("0");
  }
  FormShow(this);
  // Composed or similar products cannot be returned automatically, so this only counts the boxes
  // left on the destination: none means the clerk has already moved them back, while a single one
  // refuses the cancellation.
  if (vSimilarComposicao) {
    auto q = NovaConsulta(NoLado("SELECT COUNT(*) QTD FROM KOVRA_VEN.ITEM_PEDIDO_LOTE@L L, KOVRA_VEN.ITEM_PEDIDO@L IP"
                             " WHERE IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND IP.SEQUENCIAL_PEDIDO = :PEDIDO",
                             link_PedidoDestino));
    // The link used by this count was set by the destination's exit handler during FormShow, so
    // the count must come after that call.
    q->ParamByName("PEDIDO")->SetAsFloat(ADestino);
    q->Open();
    if (q->FieldByName("QTD")->AsInteger() == 0) return true;
    MessageDlg("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos "
               "para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\" de todos os Pedidos "
               "de Destino",
               mtError, {mbOK}, 0);
    return false;
  }
  Edt_ItemOrigemExit(Edt_ItemOrigem);
  Edt_ItemDestinoExit(Edt_ItemDestino);
  // Enabled explicitly before the click. With no boxes on the destination there is nothing to
  // return and the undo counts as done.
  btnRetornaTodos->SetEnabled(true);
  if (!Q_Destino->IsEmpty()) btnRetornaTodos->Click();
  return true;
}

// Sets vFinalizadaTransferencia by reading the origin's boxes anew from the database. Outside a
// cancellation, or without an origin order, it stays false.
void TF_ExportacaoProdutosExpedidos::FormClose(TComponent *, TCloseAction &) {
  vFinalizadaTransferencia = false;
  const double origem = Numero(nedtPedOrigem);
  if (!executandoCancelamentoNFe || origem == 0) return;
  if (vSimilarComposicao) {
    auto produtos = NovaConsulta(NoLado("SELECT DISTINCT PR.CODIGO_PRODUTO FROM KOVRA_VEN.ITEM_PEDIDO@L IP, KOVRA_VEN.PRODUTO@L PR"
                                    " WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND IP.SEQUENCIAL_PEDIDO = :PEDIDO",
                                    link_PedidoOrigem));
    produtos->ParamByName("PEDIDO")->SetAsFloat(origem);
    produtos->Open();
    // An origin without products is not a finished transfer. The loop ends at the first product
    // that still has a box: with A empty and B holding one, it stops at B and the result is false.
    bool resultado = !produtos->IsEmpty();
    for (; !produtos->Eof() && resultado; produtos->Next()) {
      abreCaixas(Q_Origem, origem, produtos->FieldByName("CODIGO_PRODUTO")->AsString(), link_PedidoOrigem);
      resultado = Q_Origem->IsEmpty();
    }
    vFinalizadaTransferencia = resultado;
  } else {
    // The empty code asks for the boxes of all items at once, so an empty list means the whole
    // origin was transferred.
    abreCaixas(Q_Origem, origem, {}, link_PedidoOrigem);
    vFinalizadaTransferencia = Q_Origem->IsEmpty();
  }
}
