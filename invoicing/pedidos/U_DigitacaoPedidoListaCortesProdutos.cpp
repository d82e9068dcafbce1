// The cuts of a client's orders: listing, discarding and reclaiming them.
#include "U_DigitacaoPedidoListaCortesProdutos.h"

#include "C_FormKit.h"
#include "U_Datamodule_Library.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>

TF_DigitacaoPedidoListaCortesProdutos *F_DigitacaoPedidoListaCortesProdutos = nullptr;

namespace {

// Key under which the chosen item numbers are stored in KOVRA.CLAUSULA_IN. The SQL texts of the
// discard and the reclaim write the same number out as a literal in "CHAVE = 19", so a change here
// has to be made in them too.
const int ListaCortes = 19;

// The cuts of the client's orders (0: every client) with what is still pending of each,
// in kilos and in boxes (rounded up).
const QString Cortes =
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA,"
    " PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, PR.CODIGO_MATERIAL, PR.CODIGO_UNIDADE_MEDIDA UNIDADE_PRODUTO,\n"
    " I.TIPO_UNIDADE_MEDIDA, DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', 'KG', 'UN') CODIGO_UNIDADE_MEDIDO, I.VALOR_UNITARIO,"
    " I.VALOR_UNITARIO_TABELA, I.MODO_EMBARQUE, I.PESO_MEDIO_ESTOQUE, I.DATA_CORTE, I.USUARIO_CORTE,"
    " I.JUSTIFICATIVA_CORTE, I.DATA_DESCARTE, I.USUARIO_DESCARTE,\n"
    " NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0) PENDENTE,\n"
    " DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0),"
    " ROUND((NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0)) * NVL(I.PESO_MEDIO_ESTOQUE, 0), 3)) PESO_CORTE,\n"
    " DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0),"
    " ROUND((NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0)) / NULLIF(I.PESO_MEDIO_ESTOQUE, 0) + 0.499))"
    " QTDE_CORTE\n"
    "  FROM KOVRA_VEN.ITEM_PEDIDO I\n"
    "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    "  JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE (:CODIGO_CLIENTE = 0 OR P.CODIGO_CLIENTE = :CODIGO_CLIENTE)"
    " AND (:LISTA_PEDIDOS = 0 OR P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) AND NVL(I.QUANTIDADE_CORTE, 0) > 0";

// Pending cuts with today's stock of their product; `filtro` narrows them further.
QString SQLPendentes(const QString &filtro = {}) {
  // Cortes is wrapped as a subquery so that its computed columns (PENDENTE, PESO_CORTE,
  // QTDE_CORTE) can be used by name here. FLAG is a constant 0, so a freshly opened list has no
  // tick. The stock rows are joined inside, so a cut whose product has no stock row does not
  // appear. A cut leaves the list once both discard columns are filled or nothing is pending. The
  // value follows the product's unit: with 4 boxes, 80.5 kilos and a price of 10, a 'KG' product
  // gives 805.00 and another gives 40.00. `filtro` is appended to the WHERE, so it must begin with
  // " AND".
  return "SELECT /*PRG #8959*/ 0 FLAG, C.*,"
         " ROUND(DECODE(C.UNIDADE_PRODUTO, 'KG', C.PESO_CORTE, C.QTDE_CORTE) * C.VALOR_UNITARIO, 2) VALOR_TOTAL_ITEM,\n"
         " S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA, S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO\n"
         "  FROM (" +
         Cortes +
         ") C,\n"
         " TABLE(KOVRA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(C.CODIGO_EMPRESA, 0, C.CODIGO_MATERIAL, TRUNC(SYSDATE))) S\n"
         " WHERE S.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO AND NOT (C.DATA_DESCARTE IS NOT NULL AND"
         " C.USUARIO_DESCARTE IS NOT NULL) AND ABS(C.PENDENTE) > 0" +
         filtro + "\n ORDER BY TO_NUMBER(C.CODIGO_PRODUTO), C.DATA_CORTE";
}

// One column of a banded grid. `banda` is the zero-based index into the list of bands handed to
// GradeCortes, so it must be smaller than the number of bands.
struct TColuna {
  // The title is read as UTF-8, which the accented captions need.
  const char *campo, *titulo;
  int largura, banda;
};

// A banded grid of cuts on `pai`, bands in the order of `bandas` ("" a plain band).
TcxGridDBBandedTableView *GradeCortes(TForm *f, TWinControl *pai, const QString &nome, TDataSource *ds,
                                      std::initializer_list<const char *> bandas, std::initializer_list<TColuna> colunas) {
  // The grid fills `pai`, while the form is passed as owner of both the grid and its view. The
  // bands are added before the columns, because each column is then placed in a band by index.
  auto *grade = CreateControl<TcxGrid>(f, pai, nome + "Grid");
  grade->SetAlign(alClient);
  auto *v = new TcxGridDBBandedTableView(f);
  v->SetName(nome);
  for (const char *b : bandas) v->Bands()->Add(QString::fromUtf8(b));
  grade->Levels()->Add()->SetGridView(v);
  v->SetDataSource(ds);
  // Next free position in each band. Columns take their place in the order listed: for the pending
  // grid FLAG gets band 0 position 0, CODIGO_PRODUTO band 0 position 1, and QTDE_CORTE band 1
  // position 0.
  std::vector<int> posicao(bandas.size(), 0);
  for (const TColuna &c : colunas) {
    // The band number is part of the component name, for example "cxGridPendentesFLAG0", so one
    // field may be shown in two bands without the names clashing.
    TColumn *coluna =
        v->CreateColumn(nome + c.campo + QString::number(c.banda), c.campo, QString::fromUtf8(c.titulo), c.largura);
    coluna->SetBandIndex(c.banda, posicao[size_t(c.banda)]++);
    coluna->SetWidth(c.largura);  // placed in its band, the column keeps the width asked
    // The tick is the one thing the clerk can edit; the other columns come from the query and stay
    // read-only.
    coluna->SetReadOnly(QString(c.campo) != "FLAG");
  }
  return v;
}

}  // namespace

// Builds the controls, then the queries, then the grids that show them, and attaches the handlers
// last. The queries are not opened here: their parameters come from the current order in
// `Detalhe`, which FormShow reads through AbreListas.
TF_DigitacaoPedidoListaCortesProdutos::TF_DigitacaoPedidoListaCortesProdutos(TF_DigitacaoPedidoDetalhe *AOwner)
    : TF_Single_Form5(AOwner), Detalhe(AOwner) {
  SetName("F_DigitacaoPedidoListaCortesProdutos");
  SetCaption("Lista de Cortes de Produtos");
  SetBounds(0, 0, 1160, 560);
  SetPosition(poScreenCenter);
  btnRecuperar = CriaBotao(this, ToolBar1, "btnRecuperar", "&Recuperar", "Recuperar Produto", FamiliaNova);
  btnDescartar = CriaBotao(this, ToolBar1, "btnDescartar", "&Descartar", "Descartar Produto", FamiliaNova);
  rdgTipoFiltro = CreateControl<TRadioGroup>(this, this, "rdgTipoFiltro");
  rdgTipoFiltro->SetAlign(alTop);
  rdgTipoFiltro->SetHeight(44);
  rdgTipoFiltro->SetColumns(2);
  rdgTipoFiltro->Items()->Add("Todos");
  rdgTipoFiltro->Items()->Add("Meu Pedido");
  // The index of the choice is passed as it is to the LISTA_PEDIDOS parameter: 0 lists every
  // order, 1 only the current one. The order of the two items above therefore carries meaning.
  rdgTipoFiltro->SetItemIndex(0);
  pgCortes = CreateControl<TPageControl>(this, this, "pgCortes");
  pgCortes->SetAlign(alClient);
  tabPendentes = CriaAba(this, pgCortes, "tabPendentes", "Pendentes");
  tabDescartados = CriaAba(this, pgCortes, "tabDescartados", "Descartados");
  pnlBotoes = CreateControl<TPanel>(this, tabPendentes, "pnlBotoes");
  pnlBotoes->SetAlign(alTop);
  pnlBotoes->SetHeight(32);
  pnlBotoes->SetBevelOuter(bvNone);
  // Running left edge of the buttons. Each is 130 wide and moves it on by 134, so they start at 4,
  // 138 and 272 with a gap of 4.
  int x = 4;
  const auto botao = [&](const QString &nome, const QString &titulo) {
    auto *b = CreateControl<TSpeedButton>(this, pnlBotoes, nome);
    b->SetCaption(titulo);
    b->SetBounds(x, 3, 130, 26);
    x += 134;
    return b;
  };
  btnSelecionarTodos = botao("btnSelecionarTodos", "Selecionar Todos");
  btnDesmarcarTodos = botao("btnDesmarcarTodos", "Desmarcar Todos");
  btnInverterSelecao = botao("btnInverterSelecao", "Inverter Seleção");

  Q_Pendentes = ConsultaNomeada(this, "Q_Pendentes", SQLPendentes());
  // FLAG is a constant of the SELECT with no table column behind it. With cached updates the ticks
  // are posted to the local cache and not sent to the database, and reopening the query discards
  // them.
  Q_Pendentes->SetCachedUpdates(true);
  // The counterpart of the pending filter: both discard columns must be filled. Stock is not
  // joined, so a product without stock still shows its discarded cuts. TO_NUMBER sorts code 9
  // before 10, which text order would not, but Oracle raises an error if a code is not numeric.
  Q_Descartados = ConsultaNomeada(this, "Q_Descartados",
                                  "SELECT /*PRG #8959*/ C.* FROM (" + Cortes +
                                      ") C\n WHERE C.DATA_DESCARTE IS NOT NULL AND C.USUARIO_DESCARTE IS NOT NULL\n"
                                      " ORDER BY TO_NUMBER(C.CODIGO_PRODUTO), C.DATA_DESCARTE DESC");
  const auto fonte = [this](const QString &nome, TDataSet *d) {
    auto *s = new TDataSource(this);
    s->SetName(nome);
    s->SetDataSet(d);
    return s;
  };
  DS_Pendentes = fonte("DS_Pendentes", Q_Pendentes);
  DS_Descartados = fonte("DS_Descartados", Q_Descartados);
  cxGridPendentes = GradeCortes(
      this, tabPendentes, "cxGridPendentes", DS_Pendentes, {"", "Corte", "", "Estoque Diponível", ""},
      {{"FLAG", "...", 30, 0}, {"CODIGO_PRODUTO", "Código", 60, 0}, {"DESCRICAO_PRODUTO", "Descrição", 200, 0},
       {"NUMERO_PEDIDO", "Pedido", 70, 0}, {"QTDE_CORTE", "Qtde", 60, 1}, {"PESO_CORTE", "KG", 80, 1},
       {"CODIGO_UNIDADE_MEDIDO", "Unid.", 45, 2}, {"VALOR_UNITARIO", "Vlr. Unit.", 80, 2},
       {"VALOR_TOTAL_ITEM", "Vlr. Total Item", 90, 2}, {"DISPONIVEL_CAIXA", "Qtde", 60, 3},
       {"DISPONIVEL_PESO", "KG", 80, 3}, {"DATA_CORTE", "Data Corte", 120, 4}, {"USUARIO_CORTE", "Usuário Corte", 100, 4},
       {"SEQUENCIAL_ITEM_PEDIDO", "", 0, 4}, {"JUSTIFICATIVA_CORTE", "Justificativa Corte", 220, 4}});
  // The two texts must match the values Marca writes to FLAG, and Marcados counts a row as ticked
  // only when it is 1.
  cxGridPendentes->ColumnByFieldName("FLAG")->SetCheckBox("1", "0");
  // Hidden from the clerk, but it is the key by which Marcados identifies the ticked rows.
  cxGridPendentes->ColumnByFieldName("SEQUENCIAL_ITEM_PEDIDO")->SetVisible(false);
  // The weight columns total with three decimals. The second test is needed because
  // DISPONIVEL_PESO holds "PESO" at its end, not its start; the two box columns fall through to
  // whole numbers.
  for (const char *c : {"QTDE_CORTE", "PESO_CORTE", "DISPONIVEL_CAIXA", "DISPONIVEL_PESO"})
    cxGridPendentes->ColumnByFieldName(c)->SetFooterSummary(skSum, QString(c).startsWith("PESO") ||
                                                                           QString(c) == "DISPONIVEL_PESO"
                                                                       ? ",0.000"
                                                                       : ",0");
  cxGridDescartados = GradeCortes(
      this, tabDescartados, "cxGridDescartados", DS_Descartados, {"", "Corte", ""},
      {{"CODIGO_PRODUTO", "Código", 60, 0}, {"DESCRICAO_PRODUTO", "Descrição", 220, 0}, {"NUMERO_PEDIDO", "Pedido", 70, 0},
       {"QTDE_CORTE", "Qtde", 60, 1}, {"PESO_CORTE", "KG", 80, 1}, {"CODIGO_UNIDADE_MEDIDO", "Unid.", 45, 2},
       {"VALOR_UNITARIO", "Vlr. Unit.", 80, 2}, {"DATA_DESCARTE", "Data Descarte", 130, 2},
       {"USUARIO_DESCARTE", "Usuário Descarte", 120, 2}});
  cxGridDescartados->ColumnByFieldName("QTDE_CORTE")->SetFooterSummary(skSum, ",0");
  cxGridDescartados->ColumnByFieldName("PESO_CORTE")->SetFooterSummary(skSum, ",0.000");

  // Formats and button states are set after every opening, so AbreListas and the reopening at the
  // end of a reclaim both get them without asking.
  Q_Pendentes->AfterOpen = [this](TDataSet *) { Q_PendentesAfterOpen(); };
  Q_Descartados->AfterOpen = [this](TDataSet *) {
    Q_Descartados->FieldByName("VALOR_UNITARIO")->SetDisplayFormat("###,##0.0000");
    Q_Descartados->FieldByName("PESO_CORTE")->SetDisplayFormat("###,##0.000");
  };
  rdgTipoFiltro->OnClick = [this](TComponent *s) { rdgTipoFiltroClick(s); };
  btnSelecionarTodos->OnClick = [this](TComponent *s) { btnSelecionarTodosClick(s); };
  btnDesmarcarTodos->OnClick = [this](TComponent *s) { btnDesmarcarTodosClick(s); };
  btnInverterSelecao->OnClick = [this](TComponent *s) { btnInverterSelecaoClick(s); };
  // The button's state is tested again inside the handler, so a discard does not start while
  // Q_PendentesAfterOpen has the button disabled for an empty list.
  btnDescartar->OnClick = [this](TComponent *s) {
    if (btnDescartar->Enabled()) btnDescartarClick(s);
  };
  btnRecuperar->OnClick = [this](TComponent *s) {
    if (btnRecuperar->Enabled()) btnRecuperarClick(s);
  };
}

// The tags give the toolbar order: divider, reclaim, discard, exit. They must be set before
// OrganizaToolBar. The lists are loaded at each showing, so they follow the order that is current
// at that moment.
void TF_DigitacaoPedidoListaCortesProdutos::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  Template_Separator1->SetTag(0);
  btnRecuperar->SetTag(1);
  btnDescartar->SetTag(2);
  B_Sair->SetTag(3);
  OrganizaToolBar(ToolBar1);
  pgCortes->SetActivePage(tabPendentes);
  AbreListas();
}

// Loads both lists from the current order of `Detalhe`. Each query is closed before its parameters
// change, and ticks not yet acted on are lost. SEQUENCIAL_PEDIDO is filled in either mode, but the
// query ignores it while LISTA_PEDIDOS is 0. With 1, the client condition still applies beside the
// order's.
void TF_DigitacaoPedidoListaCortesProdutos::AbreListas() {
  TQuery *m = Detalhe->MainTable;
  for (TQuery *q : {Q_Pendentes, Q_Descartados}) {
    q->Close();
    q->ParamByName("CODIGO_CLIENTE")->SetAsFloat(m->FieldByName("CODIGO_CLIENTE")->AsFloat());
    q->ParamByName("LISTA_PEDIDOS")->SetAsInteger(rdgTipoFiltro->ItemIndex());
    q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    q->Open();
  }
}

void TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesAfterOpen() {
  const bool linhas = !Q_Pendentes->IsEmpty();
  // With no pending row there is nothing to tick, discard or reclaim, so all five buttons go off
  // together and come back with the first opening that finds rows.
  for (TSpeedButton *b : {btnRecuperar, btnDescartar, btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao})
    b->SetEnabled(linhas);
  Q_Pendentes->FieldByName("VALOR_UNITARIO")->SetDisplayFormat("###,##0.0000");
  Q_Pendentes->FieldByName("VALOR_TOTAL_ITEM")->SetDisplayFormat("###,##0.00");
  Q_Pendentes->FieldByName("PESO_CORTE")->SetDisplayFormat("###,##0.000");
  Q_Pendentes->FieldByName("DISPONIVEL_PESO")->SetDisplayFormat("###,##0.000");
}

void TF_DigitacaoPedidoListaCortesProdutos::rdgTipoFiltroClick(TComponent *) {
  // Before the first opening there is nothing to refresh, and FormShow will read the choice
  // itself.
  if (Q_Pendentes->Active()) AbreListas();
}

// Walks the whole pending list, replacing each FLAG with `valor` of its old value. The controls
// are detached meanwhile so the grid does not follow every row. The cursor ends on the first row,
// not where the clerk had left it.
void TF_DigitacaoPedidoListaCortesProdutos::Marca(const std::function<int(int)> &valor) {
  if (!Q_Pendentes->Active()) return;
  Q_Pendentes->DisableControls();
  for (Q_Pendentes->First(); !Q_Pendentes->Eof(); Q_Pendentes->Next()) {
    Q_Pendentes->Edit();
    Q_Pendentes->FieldByName("FLAG")->SetAsInteger(valor(Q_Pendentes->FieldByName("FLAG")->AsInteger()));
    Q_Pendentes->Post();
  }
  Q_Pendentes->First();
  Q_Pendentes->EnableControls();
}

void TF_DigitacaoPedidoListaCortesProdutos::btnSelecionarTodosClick(TComponent *) {
  Marca([](int) { return 1; });
}
void TF_DigitacaoPedidoListaCortesProdutos::btnDesmarcarTodosClick(TComponent *) {
  Marca([](int) { return 0; });
}
void TF_DigitacaoPedidoListaCortesProdutos::btnInverterSelecaoClick(TComponent *) {
  // Anything other than 1 counts as unticked and becomes 1.
  Marca([](int v) { return v == 1 ? 0 : 1; });
}

namespace {

// The keys of the ticked pending rows (all of them when `comEstoque` is false, else only
// those with stock of both kinds), the cursor left where it was; `contados` all ticked.
QList<double> Marcados(TQuery *q, bool comEstoque, int &contados) {
  // `contados` counts every ticked row, even one left out for lack of stock, so the caller can
  // tell "nothing ticked" from "ticked but out of stock". With three rows ticked and one of them
  // at zero boxes, `comEstoque` gives two keys and `contados` 3. The stock tested is that of the
  // last opening of the list.
  QList<double> chaves;
  contados = 0;
  const int atual = q->RecNo();
  q->DisableControls();
  for (q->First(); !q->Eof(); q->Next()) {
    if (q->FieldByName("FLAG")->AsInteger() != 1) continue;
    ++contados;
    if (!comEstoque ||
        (q->FieldByName("DISPONIVEL_PESO")->AsFloat() > 0 && q->FieldByName("DISPONIVEL_CAIXA")->AsFloat() > 0))
      chaves << q->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
  }
  // An empty list has no record number to go back to, hence the test.
  if (atual > 0) q->SetRecNo(atual);
  q->EnableControls();
  return chaves;
}

}  // namespace

// Marks the ticked cuts as discarded, whatever their stock. Quantities are not touched: filling
// the date and the user is what takes a cut out of the pending list and puts it in the discarded
// one.
void TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick(TComponent *) {
  // A tick still being edited is posted first, so that the walk over the rows counts it.
  if (Q_Pendentes->State() == dsEdit) Q_Pendentes->Post();
  int contados = 0;
  const QList<double> chaves = Marcados(Q_Pendentes, false, contados);
  // The key list is emptied before it is filled; numbers left under the same key by an earlier
  // action would otherwise be discarded along with these.
  LimpaClausulaIn(ListaCortes);
  InsereClausulaInNumeros(ListaCortes, chaves);
  if (chaves.isEmpty()) {
    MessageDlg("Não há itens selecionados para realizar o descarte!", mtWarning, {mbOK});
    return;
  }
  if (MessageDlg("Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. Confirma "
                 "Operação?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // Update and commit travel in one block, so the discard is final when the call returns. SYSDATE
  // and USER are the database's clock and session user, not the workstation's.
  NovaConsulta("BEGIN /*PRG #8959*/\n"
               " UPDATE KOVRA_VEN.ITEM_PEDIDO SET DATA_DESCARTE = SYSDATE, USUARIO_DESCARTE = USER\n"
               "  WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 19);\n"
               " COMMIT;\n"
               "END;")
      ->ExecSQL();
  // Both lists are read again, since the rows pass from one to the other.
  AbreListas();
}

// Adds the ticked cuts to the current order. Under lock it works out what each can yield, checks
// the total against the client's limits, and only then writes. For each cut the order's item grows
// or is created, and the cut's reclaimed quantity rises by the matching amount.
void TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick(TComponent *) {
  if (Q_Pendentes->State() == dsEdit) Q_Pendentes->Post();
  int contados = 0;
  const QList<double> chaves = Marcados(Q_Pendentes, true, contados);
  TQuery *m = Detalhe->MainTable;
  const double pedido = m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  TDatabase *db = DataModule_Library->Database1;
  // Abort raises an exception, so a limit that is exceeded leaves the transaction body before any
  // item has been written.
  const auto advertencia = [](const QString &texto) {
    Application->MessageBox(texto, ".:: Advertência ::.", MB_ICONEXCLAMATION);
    Abort();
  };
  // The client's credit lock makes two reclaims for one client one after the other; the
  // cuts are locked and read again, so that a cut another clerk took meanwhile is skipped,
  // and the value checked is that of what is added now.
  TF_DigitacaoPedidoDetalhe::EmTransacao(db, [&] {
    TF_DigitacaoPedidoDetalhe::TravaCliente(m->FieldByName("CODIGO_CLIENTE")->AsFloat());
    LimpaClausulaIn(ListaCortes);
    InsereClausulaInNumeros(ListaCortes, chaves);
    // The lock must come before the reading below. It waits for whoever holds the rows, and the
    // next statement then sees the quantities that were committed in the meantime.
    NovaConsulta("SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO IN"
                 " (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 19) FOR UPDATE")
        ->Open();
    // The three zeros switch off the client and order conditions; the key list alone picks the
    // cuts. Pending state and stock are tested anew, so a ticked cut may be missing from this
    // result.
    auto cortes = NovaConsulta(SQLPendentes(" AND C.SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN"
                                            " WHERE CHAVE = 19) AND S.QTDE_DISPONIVEL_PRODUCAO > 0"
                                            " AND S.PESO_DISPONIVEL_PRODUCAO > 0"),
                               {{"CODIGO_CLIENTE", 0}, {"LISTA_PEDIDOS", 0}, {"SEQUENCIAL_PEDIDO", 0}});
    cortes->Open();
    // What one cut gives back: `caixas` and `quilos` are the same amount in both units, while
    // `resgatado` is in the cut's own unit, kilos for 'P' and boxes otherwise.
    struct TResgate {
      double item, produto, caixas, quilos, resgatado, valor;
    };
    QVector<TResgate> resgates;
    double valor = 0;
    for (; !cortes->Eof(); cortes->Next()) {
      const auto f = [&](const char *c) { return cortes->FieldByName(c)->AsFloat(); };
      // Starts from the whole pending amount, which stands when the stock has enough boxes.
      TResgate r{f("SEQUENCIAL_ITEM_PEDIDO"), f("SEQUENCIAL_PRODUTO"), f("QTDE_CORTE"), f("PESO_CORTE"), f("PENDENTE"), 0};
      // the boxes in stock limit the reclaim; what is recorded reclaimed is what the order gets
      if (f("DISPONIVEL_CAIXA") < r.caixas) {
        // Say 100 kilos are pending at an average of 25, which makes 4 boxes, and 3 are in stock.
        // The reclaim becomes 3 boxes and 75.000 kilos, `resgatado` is the smaller of 100 and 75,
        // and 25 kilos stay pending. For a cut counted in boxes, `resgatado` would be 3 and one
        // box would stay.
        r.caixas = f("DISPONIVEL_CAIXA");
        r.quilos = TF_DigitacaoPedidoDetalhe::ArredondaDecimais(3, r.caixas * f("PESO_MEDIO_ESTOQUE"));
        r.resgatado = std::min(r.resgatado, cortes->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "P" ? r.quilos
                                                                                                          : r.caixas);
      }
      // The product's unit decides the price basis, not the unit of the cut. Those 75 kilos at
      // 10.00 are worth 750.00 for a 'KG' product, while 3 boxes of another product are worth
      // 30.00.
      r.valor = TF_DigitacaoPedidoDetalhe::ArredondaDecimais(
          2, (cortes->FieldByName("UNIDADE_PRODUTO")->AsString() == "KG" ? r.quilos : r.caixas) * f("VALOR_UNITARIO"));
      valor += r.valor;
      resgates << r;
    }
    // The client is read again after the credit lock, so the limit type tested below is not the
    // one loaded with the order.
    Detalhe->Q_Cliente->Close();
    Detalhe->Q_Cliente->ParamByName("CODIGO_ENTIDADE")->SetAsFloat(m->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsFloat());
    Detalhe->Q_Cliente->ParamByName("CODIGO_EMPRESA")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
    Detalhe->Q_Cliente->Open();
    if (Detalhe->UltrapassouLimiteCredito(true, valor))
      advertencia("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    // Type "D" is checked against the daily limit; any other value, an empty one included, against
    // the limit per order. Both receive the total of all the reclaims, not that of each cut.
    if (Detalhe->Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO")->AsString() != "D") {
      if (Detalhe->UltrapassouLimitePedido(valor)) advertencia("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
    } else if (Detalhe->UltrapassouLimiteDia(valor)) {
      advertencia("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
    }
    // the client's credit is checked before the clerk hears that nothing was chosen
    if (contados == 0) {
      MessageDlg("Não há itens selecionados para recuperar!", mtWarning, {mbOK});
      return;
    }
    for (const TResgate &r : resgates) {
      // An item of the same product already in the order absorbs the reclaim: 20 kilos plus 75
      // become 95. The unit tested is that of the item being updated. The sum is written twice
      // because in an Oracle UPDATE the right-hand sides see the old QUANTIDADE; EXPEDIDO becomes
      // 1 only if the new quantity is 0.
      auto soma = NovaConsulta("UPDATE /*PRG #8959*/ KOVRA_VEN.ITEM_PEDIDO SET QUANTIDADE = NVL(QUANTIDADE, 0) +"
                               " DECODE(TIPO_UNIDADE_MEDIDA, 'P', :QUILOS, :CAIXAS),"
                               " EXPEDIDO = DECODE(NVL(QUANTIDADE, 0) + DECODE(TIPO_UNIDADE_MEDIDA, 'P', :QUILOS, :CAIXAS),"
                               " 0, 1, 0) WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SEQUENCIAL_PRODUTO = :PRODUTO",
                               {{"QUILOS", r.quilos}, {"CAIXAS", r.caixas}, {"PEDIDO", pedido}, {"PRODUTO", r.produto}});
      soma->ExecSQL();
      // No row updated means the order lacks the product. The new item copies price, table price,
      // shipping mode and unit from the cut's own row, and its original quantity equals the
      // quantity reclaimed.
      if (soma->RowsAffected() == 0)
        NovaConsulta("INSERT /*PRG #8959*/ INTO KOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,"
                     " SEQUENCIAL_PEDIDO, QUANTIDADE, QUANTIDADE_ORIGINAL, VALOR_UNITARIO, MODO_EMBARQUE,"
                     " VALOR_UNITARIO_TABELA, TIPO_UNIDADE_MEDIDA)\n"
                     "SELECT KOVRA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, I.SEQUENCIAL_PRODUTO, :PEDIDO,"
                     " DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', :QUILOS, :CAIXAS), DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', :QUILOS,"
                     " :CAIXAS), I.VALOR_UNITARIO, I.MODO_EMBARQUE, I.VALOR_UNITARIO_TABELA, I.TIPO_UNIDADE_MEDIDA\n"
                     "  FROM KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = :ITEM",
                     {{"PEDIDO", pedido}, {"QUILOS", r.quilos}, {"CAIXAS", r.caixas}, {"ITEM", r.item}})
            ->ExecSQL();
      // the mode is the session's; a failure rolls the transaction back, and the mode with it
      NovaConsulta("BEGIN KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE; END;")->ExecSQL();
      // PENDENTE is the cut minus this column, so the amount must be in the cut's unit. Once the
      // two are equal the cut no longer shows as pending.
      NovaConsulta("UPDATE /*PRG #8959*/ KOVRA_VEN.ITEM_PEDIDO SET QUANTIDADE_RESGATADA = NVL(QUANTIDADE_RESGATADA, 0)"
                   " + :RESGATADO WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
                   {{"RESGATADO", r.resgatado}, {"ITEM", r.item}})
          ->ExecSQL();
      // Switched off within each pass, so the next cut's item is written outside that mode.
      NovaConsulta("BEGIN KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE; END;")->ExecSQL();
    }
  });
  // With nothing ticked the form stays open for the clerk to choose.
  if (contados == 0) return;
  Q_Pendentes->Close();
  Q_Pendentes->Open();
  Close();
}
