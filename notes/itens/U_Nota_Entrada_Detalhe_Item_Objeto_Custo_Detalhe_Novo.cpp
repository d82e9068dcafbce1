// One distribution row of an incoming item: which fields it offers follows the invoice's
// category, the material and the chart of accounts; which commitments and cost objects it
// may take follows the clerk's employee record, the material's group and the related invoices.
#include "U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "C_FormKit.h"
#include "Decimal.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

namespace {

using nota_entrada::GrupoDespesa;
using nota_entrada::Usados;

// Called with Bloqueado false it restores colour, style and enabling together, so a dialog shown
// again carries nothing over from a locked row. Negrito matters only for a locked edit.
void Pinta(TDBEdit *e, bool Bloqueado, bool Negrito) {
  e->Font()->SetColor(Bloqueado ? clNavy : clBlack);
  e->Font()->SetStyle(Bloqueado && Negrito ? fsBold : 0);
  e->SetColor(Bloqueado ? clMenu : clWindow);
  e->SetEnabled(!Bloqueado);
}

}  // namespace

// Builds the controls and wires the handlers; no row is read here. The rows live in the item
// screen's datasets, reached through item, so that screen must outlive this form. Positions below
// the value line are provisional, as FormShow moves the boxes to fit the category.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(
    TF_Nota_Entrada_Detalhe_Item_Novo_Tela *Item)
    : TF_DetailGrid2(Item), item(Item) {
  SetName("F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo");
  SetCaption("Detalhes da Distribuição Financeira");
  SetBounds(0, 0, 560, 420);
  SetPosition(poScreenCenter);
  // The edits bind to the row's own source, while the two balances bind to DS_Total_Custo. That is
  // why typing a value doesn't move the balances until ReabreTotalCusto runs.
  TDataSource *ds = Item->DS_Objeto_Custo_Empenho;
  Q_ContaContabil = ConsultaNomeada(this, "Q_ContaContabil", nota_entrada::SqlContaContabil());

  auto *p = CreateControl<TPanel>(this, this, "Panel1");
  p->SetBounds(0, 40, 560, 380);
  CriaRotulo(this, p, "lblValor", "Valor", 8, 8, 60);
  DBEdit3 = CriaEditDados(this, p, "DBEdit3", ds, "VALOR", 8, 24, 110);
  CriaRotulo(this, p, "lblDistribuido", "Distribuído R$ ", 150, 28, 96);
  dbDistribuido = CriaTextoDados(this, p, "dbDistribuido", Item->DS_Total_Custo, "VALOR_DISTRIBUIDO", 246, 28, 90);
  CriaRotulo(this, p, "lblADistribuir", "A Distribuir R$ ", 350, 28, 100);
  dbADistribuir = CriaTextoDados(this, p, "dbADistribuir", Item->DS_Total_Custo, "A_DISTRIBUIR", 450, 28, 90);
  for (TDBText *t : {dbDistribuido, dbADistribuir}) t->SetAlignment(taRightJustify);

  gbDestino = CreateControl<TGroupBox>(this, p, "gbDestino");
  gbDestino->SetCaption("Destino");
  gbDestino->SetBounds(4, 54, 548, 140);
  // One line of the destination box: label, edit, search button and description. The controls come
  // back through reference parameters, so the members passed in are the ones filled.
  auto linha = [&](const QString &sufixo, const QString &titulo, const char *campo, const char *descricao, int y,
                   TLabel *&rotulo, TDBEdit *&edit, TSpeedButton *&botao, TDBText *&texto, const QString &nomeEdit,
                   const QString &nomeBotao) {
    rotulo = CriaRotulo(this, gbDestino, "lbl" + sufixo, titulo, 8, y + 4, 90);
    edit = CriaEditDados(this, gbDestino, nomeEdit, ds, campo, 100, y, 100);
    botao = CriaBotaoPesquisa(this, gbDestino, nomeBotao, 202, y);
    texto = CriaTextoDados(this, gbDestino, "dbDescricao" + sufixo, ds, descricao, 236, y + 4, 300);
  };
  linha("Empenho", "Conta Contábil", "CODIGO_EMPENHO", "DESCRICAO_EMPENHO", 20, lblEmpenho, DBEdit2, b_empenho,
        dbDescricaoEmpenho, "DBEdit2", "b_empenho");
  linha("Bem", "Bem", "CODIGO_BEM", "DESCRICAO_BEM", 56, lblBem, DBEdit4, b_equipamento, dbDescricaoBem, "DBEdit4",
        "b_equipamento");
  // The 92 used here is the cost object's place when the asset line shows; FormShow moves it to 56
  // when it doesn't.
  linha("ObjetoCusto", "Objeto Custo", "CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO", 92, lblObjetoCusto, DBEdit1,
        b_objeto_custo, dbDescricaoObjetoCusto, "DBEdit1", "b_objeto_custo");

  gbFrotas = CreateControl<TGroupBox>(this, p, "gbFrotas");
  gbFrotas->SetCaption("Frotas");
  gbFrotas->SetBounds(4, 198, 548, 56);
  CriaRotulo(this, gbFrotas, "lblQuantidadeComb", "Quantidade", 8, 24, 70);
  edtQuantidadeComb = CriaEditDados(this, gbFrotas, "edtQuantidadeComb", ds, "QUANTIDADE_COMBUSTIVEL", 80, 20, 100);
  CriaRotulo(this, gbFrotas, "lblKMAtual", "KM Atual", 200, 24, 60);
  edtKMAtual = CriaEditDados(this, gbFrotas, "edtKMAtual", ds, "KM_ATUAL", 262, 20, 100);

  // Both service-order boxes are built by this lambda at the same place and share the quantity and
  // description fields; only the order field differs. FormShow lets at most one of them be seen.
  auto caixaOS = [&](const QString &nome, const QString &titulo, TDBEdit *&ordem, const QString &nomeOrdem,
                     const char *campoOrdem, TSpeedButton *&botao, const QString &nomeBotao, TDBEdit *&quantidade,
                     const QString &nomeQuantidade) {
    auto *g = CreateControl<TGroupBox>(this, p, nome);
    g->SetCaption(titulo);
    g->SetBounds(4, 258, 548, 56);
    CriaRotulo(this, g, "lbl" + nomeOrdem, "Ordem Serviço", 8, 24, 90);
    ordem = CriaEditDados(this, g, nomeOrdem, ds, campoOrdem, 100, 20, 80);
    botao = CriaBotaoPesquisa(this, g, nomeBotao, 182, 20);
    CriaTextoDados(this, g, "dbDescricao" + nomeOrdem, ds, "DESC_ORDEM_SERVICO", 214, 24, 180);
    CriaRotulo(this, g, "lbl" + nomeQuantidade, "Quantidade", 400, 24, 70);
    quantidade = CriaEditDados(this, g, nomeQuantidade, ds, "QUANTIDADE_OS_MANUTENCAO", 470, 20, 70);
    return g;
  };
  // In spite of its name, b_pesquisaOrdemServicoFrotas belongs to the industrial maintenance box
  // and searches the KOVRA_MAN orders.
  gbManutencao = caixaOS("gbManutencao", "Manutenção Industrial", DBEditNROS, "DBEditNROS", "NUM_OS_MANUTENCAO_INDUSTRIAL",
                         b_pesquisaOrdemServicoFrotas, "b_pesquisaOrdemServicoFrotas", DBEditQTOS, "DBEditQTOS");
  gbOSFrotas = caixaOS("gbOSFrotas", "Ordem de Serviço Frotas", DBEdit6, "DBEdit6", "NUM_OS_FROTAS", b_OrdemServicoFrotas,
                       "b_OrdemServicoFrotas", DBEdit5, "DBEdit5");
  FirstTabField = DBEdit3;

  b_empenho->OnClick = [this](TComponent *) { b_empenhoClick(); };
  b_objeto_custo->OnClick = [this](TComponent *) { b_objeto_custoClick(); };
  b_equipamento->OnClick = [this](TComponent *) { b_equipamentoClick(); };
  b_pesquisaOrdemServicoFrotas->OnClick = [this](TComponent *) { b_pesquisaOrdemServicoFrotasClick(); };
  b_OrdemServicoFrotas->OnClick = [this](TComponent *) { b_OrdemServicoFrotasClick(); };
  // The exit handlers check a typed code and fill its description. The search buttons end by
  // calling the same handlers, so a picked code and a typed one meet the same rules.
  DBEdit2->OnExit = [this](TComponent *) { DBEdit2Exit(); };
  DBEdit1->OnExit = [this](TComponent *) { DBEdit1Exit(); };
  DBEdit4->OnExit = [this](TComponent *) { DBEdit4Exit(); };
  DBEditNROS->OnExit = [this](TComponent *) { DBEditNROSExit(); };
  DBEdit6->OnExit = [this](TComponent *) { DBEdit6Exit(); };
  for (auto [e, b] : {std::pair{DBEdit1, b_objeto_custo}, std::pair{DBEdit2, b_empenho}, std::pair{DBEdit4, b_equipamento},
                      std::pair{DBEditNROS, b_pesquisaOrdemServicoFrotas}, std::pair{DBEdit6, b_OrdemServicoFrotas}})
    e->OnKeyDown = [b = b, e = e, this](TComponent *, int &Key, TShiftState) {
      if (Key != VK_F3) return;
      if (e == DBEdit1 && !b->Enabled()) return;
      b->Click();
    };
  // the two balances follow what is typed
  for (TDBEdit *e : {DBEdit3, edtQuantidadeComb, edtKMAtual, DBEditQTOS, DBEdit5})
    e->OnExit = [this](TComponent *) {
      // On a row imported from trip expenses DBEdit3 is disabled and can't take the focus, so the
      // totals aren't reopened there.
      if (DBEdit3->CanFocus()) item->ReabreTotalCusto();
    };
}

// Every read and write of the row goes through here to the current record of the item screen's
// dataset; this form keeps no copy of its own.
TField *TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Linha(const char *Campo) const {
  return item->Q_Objeto_Custo_Empenho->FieldByName(Campo);
}

// A field can be set only in these two states, so the methods that write to the row test this and
// call Edit() first when it is false.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Editando() const {
  const TDataSetState s = item->Q_Objeto_Custo_Empenho->State();
  return s == dsEdit || s == dsInsert;
}

// Decides in SqlEmpenhos whether the accounts come from the material's group or from the general
// list.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::AplicacaoDireta() const {
  return item->Item("APLICACAO_DIRETA")->AsInteger() == 1;
}

// A SELECT from DUAL gives exactly one row, so the result is read without testing for an empty
// one. SqlEmpenhos hands the number on to ContasDaReferencia.
int TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Referenciada() const {
  auto r = nota_entrada::Consulta("SELECT KOVRA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:N) FROM DUAL",
                                  {{"N", item->Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
  return r->Fields(0)->AsInteger();
}

// Prepares the dialog for the current row, in an order that matters: configuration and category
// first, then the layout that follows from them, then the reset of the locks, and only then the
// trip lock and the account check, which rely on that reset. The visibility set here also decides
// what VerificaLinha demands.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::FormShow(TComponent *Sender) {
  // 1
  plano_contas_unificado = RetornaConfiguracao("plano_contas_unificado").toInt();
  TF_DetailGrid2::FormShow(Sender);
  item->ReabreTotalCusto();
  // 2
  auto c = nota_entrada::Consulta(
      "SELECT NVL(C.INFORMAR_EQUIPAMENTO_ITEM, 0) INFORMAR_EQUIPAMENTO, NVL(C.EXIGE_OS_MNT_APLICACAO_DIRETA, 0)\n"
      "  EXIGE_OS_MNT_APLICACAO_DIRETA, C.TIPO_OS_APLICACAO_DIRETA\n"
      "FROM KOVRA_MAT.NOTA_ENTRADA N JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.CATEGORIA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", item->Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
  // NVL covers null columns, while the IsEmpty test covers an invoice whose category isn't found
  // by the join. Both end as no asset and no service order required.
  INFORMAR_EQUIPAMENTO = c->IsEmpty() ? 0 : c->FieldByName("INFORMAR_EQUIPAMENTO")->AsInteger();
  EXIGE_OS_MNT_APLICACAO_DIRETA = c->IsEmpty() ? 0 : c->FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA")->AsInteger();
  TIPO_OS_APLICACAO_DIRETA = c->IsEmpty() ? QString() : c->FieldByName("TIPO_OS_APLICACAO_DIRETA")->AsString();
  const bool bem = INFORMAR_EQUIPAMENTO == 1;
  for (TControl *x : std::initializer_list<TControl *>{lblBem, DBEdit4, b_equipamento, dbDescricaoBem}) x->SetVisible(bem);
  // Without the asset line the cost object moves up into its place, and the box loses the same 36
  // pixels: 92 to 56 for the line, 128 to 92 for the box.
  const int yObjeto = bem ? 92 : 56;
  lblObjetoCusto->SetTop(yObjeto + 4);
  DBEdit1->SetTop(yObjeto);
  b_objeto_custo->SetTop(yObjeto);
  dbDescricaoObjetoCusto->SetTop(yObjeto + 4);
  gbDestino->SetHeight(bem ? 128 : 92);
  // 3
  if (item->Q_Objeto_Custo_Empenho->State() == dsEdit && plano_contas_unificado == 1)
    verifica_conta_contabil(Linha("CODIGO_EMPENHO")->AsString());
  // 4: the box, and the dialog, grow with the fuel data
  const bool frota = bem && item->MaterialFamiliaCombustivel();
  // Both conditions are needed: the category asks for an asset and the material is of the fuel
  // family. Once this box shows, VerificaLinha demands a quantity above 0 and a KM of at least 1.
  gbFrotas->SetVisible(frota);
  // y is the top of the next visible box. With the asset line it starts at 54 + 128 + 4 = 186; the
  // fleet box takes 56 + 4 and leaves it at 246.
  int y = gbDestino->Top() + gbDestino->Height() + 4;
  if (frota) {
    gbFrotas->SetTop(y);
    y += gbFrotas->Height() + 4;
  }
  // 5
  for (TSpeedButton *b : {b_empenho, b_objeto_custo, b_equipamento}) b->SetEnabled(true);
  // Undoes the lock a previous row may have left, since the same form can be shown again. It must
  // come before step 7, which locks again where needed.
  Bloqueia(false);
  // 6
  gbManutencao->SetVisible(false);
  gbOSFrotas->SetVisible(false);
  if (EXIGE_OS_MNT_APLICACAO_DIRETA == 1) {
    // "M" asks for an industrial order and "F" for a fleet one; with any other type neither box is
    // shown, even though the category demands an order.
    TGroupBox *os = TIPO_OS_APLICACAO_DIRETA == "M" ? gbManutencao : TIPO_OS_APLICACAO_DIRETA == "F" ? gbOSFrotas : nullptr;
    if (os) {
      os->SetVisible(true);
      os->SetTop(y);
      y += os->Height() + 4;
    }
    // a new row takes the first service order the invoice's purchase orders were requested for
    if (os == gbManutencao && item->Q_Objeto_Custo_Empenho->State() == dsInsert && AbreOrdensDaNota(0)) {
      // AbreOrdensDaNota leaves its query open on the first row, which is what the order number
      // below is read from.
      Linha("QUANTIDADE_OS_MANUTENCAO")->SetAsFloat(item->Item("QUANTIDADE_CONVERSAO")->AsFloat());
      Linha("NUM_OS_MANUTENCAO_INDUSTRIAL")->SetValue(item->Q_VerificaOrdemServicoIndustrial->Fields(0)->Value());
      // Called by hand because a value set in code fires no exit event; it fills the order's
      // description.
      DBEditNROSExit();
    }
  }
  // The 80 covers the panel's offset of 40 and a margin. With asset and fleet boxes but no service
  // order the height is 246 + 80 = 326.
  SetHeight(y + 80);
  // 7: a row that came from trip expenses keeps their destination and value
  if (item->Q_Viagem_Despesa->Active() && !item->Q_Viagem_Despesa->IsEmpty() &&
      item->Q_Objeto_Custo_Empenho->State() == dsEdit) {
    // Only rows already saved are locked; a new row stays open even when the item has trip
    // expenses.
    for (TSpeedButton *b : {b_empenho, b_objeto_custo, b_equipamento}) b->SetEnabled(false);
    Bloqueia(true);
  }
  // 8
  DBEdit2Exit();
}

// Importada true locks the destination, the value and the fuel data; the service-order edits
// aren't touched.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Bloqueia(bool Importada) {
  for (TDBEdit *e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4}) Pinta(e, Importada, true);
  for (TDBEdit *e : {edtQuantidadeComb, edtKMAtual}) Pinta(e, Importada, false);
  // Read-only is kept apart from enabled: DBEdit4Exit and DBEdit1Exit look at it to see whether
  // the cost object may change. With the unified plan, step 8 of FormShow hands this edit to the
  // account rules again after this reset.
  DBEdit1->SetReadOnly(false);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::B_NovoClick(TComponent *Sender) {
  // With nothing left to distribute no row is created, as the base click isn't reached.
  if (item->SemSaldoADistribuir()) return;
  TF_DetailGrid2::B_NovoClick(Sender);
}

// Loads the account's settings for the invoice's company and applies them to the cost object.
// Callers use it only when plano_contas_unificado is 1. It leaves Q_ContaContabil open on that
// account, and SqlObjetosCusto, the cost object lookups and VerificaLinha read it afterwards.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::verifica_conta_contabil(const QString &codigo_empenho) {
  // Parameters take effect only when the query is opened, so it is closed first to force a fresh
  // read.
  Q_ContaContabil->Close();
  Q_ContaContabil->ParamByName("codigo_empenho")->SetAsString(codigo_empenho);
  Q_ContaContabil->ParamByName("codigo_empresa")->SetAsFloat(item->Nota("CODIGO_EMPRESA")->AsFloat());
  Q_ContaContabil->Open();
  // The row's fields are handed over to be changed, so it must be in edit state; merely leaving an
  // edit can therefore put the row into editing.
  if (!Editando()) item->Q_Objeto_Custo_Empenho->Edit();
  nota_entrada::AplicaContaContabil(Q_ContaContabil, Linha("CODIGO_OBJETO_CUSTO"), Linha("DESCRICAO_OBJETO_CUSTO"), DBEdit1,
                                    b_objeto_custo, true);
}

// Builds the list of accounts the row may take. Codigo narrows it to :CODIGO for checking one
// account, and Pesquisa adds the limits that hold only for the search window. Which parameters
// appear depends on the branch, so callers pass their full set through Usados. Description comes
// first and code second, which the search relies on.
QString TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::SqlEmpenhos(bool Codigo, bool Pesquisa) const {
  QString sql, conta;
  if (AplicacaoDireta()) {
    // An unfinished subquery: it ends in AND, so each use must add a condition and close the
    // parenthesis.
    const QString grupo = "SELECT 1 FROM KOVRA_MAT.MATERIAL M JOIN KOVRA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
                          "  AND G.CODIGO_GRUPO = M.CODIGO_GRUPO WHERE M.CODIGO_MATERIAL = :MATERIAL AND ";
    // Three ways for an account to qualify. If the group allows all accounts, the last EXISTS
    // doesn't depend on E and every active account passes. Otherwise a group with its own account
    // gives just that one, and the GRUPO_OBJETO_EMPENHO list counts only when the group's account
    // is null.
    sql = "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\" FROM KOVRA_GER.EMPENHO E\n"
          "WHERE E.ATIVO = 1 AND (EXISTS (" + grupo +
          "NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND G.CODIGO_EMPENHO = E.CODIGO_EMPENHO)\n"
          "  OR EXISTS (" + grupo +
          "NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND G.CODIGO_EMPENHO IS NULL AND EXISTS (SELECT 1\n"
          "    FROM KOVRA_MAT.GRUPO_OBJETO_EMPENHO GO WHERE GO.CODIGO_FAMILIA = G.CODIGO_FAMILIA\n"
          "     AND GO.CODIGO_GRUPO = G.CODIGO_GRUPO AND GO.CODIGO_EMPENHO = E.CODIGO_EMPENHO))\n"
          "  OR EXISTS (" + grupo + "NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 1))";
    // Applied to the search list only, so an account typed by hand isn't held to this condition.
    if (Pesquisa) sql += "\n  AND " + QString(GrupoDespesa);
    conta = "E.CODIGO_CONTA_CONTABIL";
  } else {
    sql = nota_entrada::SqlEmpenhos(plano_contas_unificado != 0);
    if (plano_contas_unificado != 0) conta = "CC.CODIGO_CONTA_CONTABIL";
  }
  // conta stays empty when the item isn't a direct application and the plan isn't unified; the
  // filter by referenced invoice is then left out.
  if (!conta.isEmpty()) sql += nota_entrada::ContasDaReferencia(Referenciada(), conta, true, Pesquisa);
  // Appended as plain text, so every branch above must end inside its WHERE clause, and any ORDER
  // BY must be added by the caller after this.
  if (Codigo) sql += "\n  AND E.CODIGO_EMPENHO = :CODIGO";
  return sql;
}

// Code and description are written together so the row never shows the name of another account.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::AplicaEmpenho(const QVariant &Codigo) {
  if (!Editando()) item->Q_Objeto_Custo_Empenho->Edit();
  Linha("CODIGO_EMPENHO")->SetValue(Codigo);
  Linha("DESCRICAO_EMPENHO")->SetValue(RetornaCampo("KOVRA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", Codigo));
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_empenhoClick() {
  FocaControle(DBEdit2);
  const QString sql = SqlEmpenhos(false, true) + "\nORDER BY 1";
  // The final 2 picks the column that comes back, here the account code; a null result means
  // nothing was chosen, and the row stays as it was.
  const QVariant codigo = nota_entrada::Pesquisa2(
      sql,
      Usados(sql, {{"MATERIAL", item->Item("CODIGO_MATERIAL")->AsFloat()},
                   {"EMPRESA", item->Nota("CODIGO_EMPRESA")->AsFloat()},
                   {"NOTA", item->Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}}),
      2);
  if (codigo.isNull()) return;
  AplicaEmpenho(codigo);
  // Runs the picked account through the same check as a typed one, including the rules about its
  // cost object.
  DBEdit2Exit();
}

// Checks the account of the row and rewrites its description. A blank account or an edit that
// can't take the focus is let through unchecked. A refusal puts the focus back and raises Abort,
// which also stops whatever called this, such as the search button or FormShow.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit2Exit() {
  if (!DBEdit2->CanFocus() || Linha("CODIGO_EMPENHO")->AsString().trimmed().isEmpty()) return;
  const QString codigo = Linha("CODIGO_EMPENHO")->AsString();
  // Comes before the lookup so that Q_ContaContabil and the cost object already follow the new
  // account.
  if (plano_contas_unificado == 1) verifica_conta_contabil(codigo);
  // Exact code without the search-only limits, so this can accept an account the search window
  // doesn't list.
  const QString sql = SqlEmpenhos(true, false);
  auto e = nota_entrada::Consulta(sql, Usados(sql, {{"MATERIAL", item->Item("CODIGO_MATERIAL")->AsFloat()},
                                                    {"EMPRESA", item->Nota("CODIGO_EMPRESA")->AsFloat()},
                                                    {"NOTA", item->Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
                                                    {"CODIGO", codigo}}));
  if (e->IsEmpty()) {
    // The text follows the same choice as SqlEmpenhos, so the reasons given match the query that
    // came back empty.
    MessageDlg(AplicacaoDireta()
                   ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo "
                     "famila deste material! Verifique o cadastro de Conta Contábil!"
               : plano_contas_unificado != 0
                   ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
                     "visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"
                   : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                     "ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!",
               mtWarning, {mbOK});
    FocaControle(DBEdit2);
    Abort();
  }
  AplicaEmpenho(codigo);
}

// The flag passed on is true only when the open account has POSSUI_OBJETO_CUSTO above 1: a 1 gives
// false and a 2 gives true. A closed or empty query also gives false, so the method can be called
// before any account has been loaded.
QString TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::SqlObjetosCusto() const {
  return nota_entrada::SqlObjetosCusto(plano_contas_unificado, Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty() &&
                                                                   Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() > 1);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_objeto_custoClick() {
  // Must run before SqlObjetosCusto, which reads the account's settings from the query opened
  // here.
  if (plano_contas_unificado == 1) verifica_conta_contabil(Linha("CODIGO_EMPENHO")->AsString());
  FocaControle(DBEdit1);
  const QString sql = SqlObjetosCusto() + "\nORDER BY 1";
  const QVariant codigo = nota_entrada::Pesquisa2(
      sql,
      Usados(sql, {{"EMPENHO", Linha("CODIGO_EMPENHO")->AsString()},
                   {"EMPRESA", item->Nota("CODIGO_EMPRESA")->AsFloat()},
                   {"CONTA", Q_ContaContabil->Active() ? Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->AsFloat() : 0}}),
      2);
  if (codigo.isNull()) return;
  if (!Editando()) item->Q_Objeto_Custo_Empenho->Edit();
  Linha("CODIGO_OBJETO_CUSTO")->SetValue(codigo);
  // Fills the description and refuses a cost object the query doesn't allow.
  DBEdit1Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit1Exit() {
  if (!DBEdit1->CanFocus() || Linha("CODIGO_OBJETO_CUSTO")->AsString().trimmed().isEmpty()) return;
  // The account is applied again first because it may remove the cost object, which is why the
  // blank test is repeated below.
  if (plano_contas_unificado == 1) verifica_conta_contabil(Linha("CODIGO_EMPENHO")->AsString());
  // an account without cost centre has just taken the cost object away: nothing to look up
  if (Linha("CODIGO_OBJETO_CUSTO")->AsString().trimmed().isEmpty()) return;
  // Relies on SqlObjetosCusto ending inside its WHERE clause and naming the table O.
  const QString sql = SqlObjetosCusto() + "\n  AND O.CODIGO_OBJETO_CUSTO = :CODIGO";
  auto o = nota_entrada::Consulta(
      sql, Usados(sql, {{"EMPENHO", Linha("CODIGO_EMPENHO")->AsString()},
                        {"EMPRESA", item->Nota("CODIGO_EMPRESA")->AsFloat()},
                        {"CONTA", Q_ContaContabil->Active() ? Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->AsFloat() : 0},
                        {"CODIGO", Linha("CODIGO_OBJETO_CUSTO")->AsFloat()}}));
  if (o->IsEmpty()) {
    MessageDlg("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!", mtWarning, {mbOK});
    // A read-only cost object can't be corrected in its own edit, so the focus goes to the asset
    // it can come from.
    FocaControle(DBEdit1->ReadOnly() ? DBEdit4 : DBEdit1);
    Abort();
  }
  Linha("DESCRICAO_OBJETO_CUSTO")->SetValue(o->Fields(0)->Value());
}

namespace {

// The fleet's equipment and the industrial objects among the assets, with the plate of a vehicle.
const char *const BensDeManutencao =
    "SELECT SUBSTR(B.DESCRICAO, 1, 40) \"Descrição\", B.CODIGO_BEM \"Código\", EQ.NUMERO_PLACA \"Placa\",\n"
    "  B.ID_BEM, B.CODIGO_EMPRESA, EQ.ATIVO_INATIVO, B.CODIGO_OBJETO_CUSTO\n"
    "FROM KOVRA_FIS.BEM B JOIN KOVRA_FRO.EQUIPAMENTO EQ ON EQ.ID_BEM = B.ID_BEM\n"
    "UNION ALL\n"
    "SELECT SUBSTR(B.DESCRICAO, 1, 40), B.CODIGO_BEM, NULL, B.ID_BEM, B.CODIGO_EMPRESA, 'A', B.CODIGO_OBJETO_CUSTO\n"
    "FROM KOVRA_FIS.BEM B JOIN KOVRA_MAN.OBJETO_INDUSTRIA OI ON OI.ID_BEM = B.ID_BEM";

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_equipamentoClick() {
  FocaControle(DBEdit4);
  // In a UNION the column names come from the first SELECT, so "Descrição" and "Código" hold for
  // the industrial objects too. Those carry a fixed 'A' as status, so the active filter drops only
  // fleet equipment. The list isn't limited by company; DBEdit4Exit applies that limit afterwards.
  const QVariant codigo = nota_entrada::Pesquisa2(
      "SELECT \"Descrição\", \"Código\", \"Placa\" FROM (" + QString(BensDeManutencao) +
          ") X WHERE X.ATIVO_INATIVO = 'A' ORDER BY 1",
      {}, 2);
  if (codigo.isNull()) return;
  if (!Editando()) item->Q_Objeto_Custo_Empenho->Edit();
  Linha("CODIGO_BEM")->SetValue(codigo);
  DBEdit4Exit();
}

// Finds the asset, fills its description and passes its cost object on to the row. A blank code
// changes nothing, and a code of "0" skips the lookup.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4Exit() {
  if (!DBEdit4->CanFocus()) return;
  const QString codigo = Linha("CODIGO_BEM")->AsString().trimmed();
  if (codigo.isEmpty()) return;
  // The value used when there is no asset to ask or the asset has no cost object. An asset tied to
  // cost object 45 puts 45 in the row; one with a null puts 0.
  QVariant objeto = 0;
  if (codigo != "0") {
    // the invoice's company, its branches, the company it belongs to and that one's branches
    auto b = nota_entrada::Consulta(
        "SELECT X.* FROM (" + QString(BensDeManutencao) + ") X\n"
        "WHERE X.\"Código\" = :CODIGO AND (X.CODIGO_EMPRESA = :EMPRESA\n"
        "  OR X.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM KOVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA = :EMPRESA)\n"
        "  OR X.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)\n"
        "  OR X.CODIGO_EMPRESA IN (SELECT G.CODIGO_EMPRESA_FILIAL FROM KOVRA_FIS.FILIAL F JOIN KOVRA_FIS.FILIAL G\n"
        "       ON G.CODIGO_EMPRESA = F.CODIGO_EMPRESA WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))",
        {{"CODIGO", codigo}, {"EMPRESA", item->Nota("CODIGO_EMPRESA")->AsFloat()}});
    // Also the answer for an asset that exists but belongs to a company outside the invoice's
    // group.
    if (b->IsEmpty()) {
      MessageDlg("ATENÇÃO: O Bem não foi localizado !", mtError, {mbOK});
      FocaControle(DBEdit4);
      Abort();
    }
    if (b->FieldByName("ATIVO_INATIVO")->AsString() != "A") {
      MessageDlg("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!", mtError, {mbOK});
      FocaControle(DBEdit4);
      Abort();
    }
    Linha("DESCRICAO_BEM")->SetValue(b->FieldByName("Descrição")->Value());
    if (!b->FieldByName("CODIGO_OBJETO_CUSTO")->IsNull()) objeto = b->FieldByName("CODIGO_OBJETO_CUSTO")->Value();
  }
  // With the cost object read-only the asset may not replace it; the asset's description has
  // already been set by then.
  if (DBEdit1->ReadOnly()) return;
  Linha("CODIGO_OBJETO_CUSTO")->SetValue(objeto);
  // The inherited cost object is checked like a typed one, so an asset can be refused because its
  // cost object isn't allowed for the account.
  DBEdit1Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_pesquisaOrdemServicoFrotasClick() {
  // Lists only orders not yet closed, newest first, and returns column 1, the order number.
  // DBEditNROSExit asks only that the order exists, so a closed one can still be typed.
  const QVariant ordem = nota_entrada::Pesquisa2(
      "SELECT SEQUENCIAL_ORDEM_SERVICO \"Ordem Serviço\", DESCRICAO \"Descrição\", DATA_ABERTURA \"Data Abertura\"\n"
      "FROM KOVRA_MAN.ORDEM_SERVICO WHERE DATA_ENCERRAMENTO IS NULL ORDER BY DATA_ABERTURA DESC",
      {}, 1);
  FocaControle(DBEditNROS);
  if (ordem.isNull()) return;
  if (!Editando()) item->Q_Objeto_Custo_Empenho->Edit();
  Linha("NUM_OS_MANUTENCAO_INDUSTRIAL")->SetValue(ordem);
  DBEditNROSExit();
}

// Reopens the query of service orders tied to the invoice and tells whether it found a row;
// callers pass 0 when no particular order is meant. The query stays open for the caller, and the
// next call replaces its result.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::AbreOrdensDaNota(double Ordem) {
  TQuery *q = item->Q_VerificaOrdemServicoIndustrial;
  q->Close();
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(item->Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  q->ParamByName("ORDEM")->SetAsFloat(Ordem);
  q->Open();
  return !q->IsEmpty();
}

// Unlike the fleet order, an unknown number isn't reported: number and description are both
// cleared and the exit goes on.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSExit() {
  if (!Editando()) return;
  const QVariant descricao = RetornaCampo("KOVRA_MAN.ORDEM_SERVICO", "DESCRICAO", "SEQUENCIAL_ORDEM_SERVICO", "",
                                          Linha("NUM_OS_MANUTENCAO_INDUSTRIAL")->AsFloat());
  // Existence is asked with a separate query because a null description alone wouldn't tell a
  // missing order from one that has no description.
  if (Linha("NUM_OS_MANUTENCAO_INDUSTRIAL")->AsFloat() != 0 &&
      nota_entrada::Consulta("SELECT 1 FROM KOVRA_MAN.ORDEM_SERVICO WHERE SEQUENCIAL_ORDEM_SERVICO = :O",
                             {{"O", Linha("NUM_OS_MANUTENCAO_INDUSTRIAL")->AsFloat()}})
              ->IsEmpty() == false) {
    Linha("DESC_ORDEM_SERVICO")->SetValue(descricao);
    return;
  }
  Linha("DESC_ORDEM_SERVICO")->Clear();
  Linha("NUM_OS_MANUTENCAO_INDUSTRIAL")->Clear();
}

namespace {

// Open fleet orders of the equipment linked to an asset. It ends inside the WHERE clause so
// callers can append a condition or an order.
const char *const OrdensDoBem =
    "SELECT OS.SEQUENCIAL_ORDEM_SERVICO \"Ordem Serviço\", OS.DATA_ABERTURA \"Data Abertura\"\n"
    "FROM KOVRA_FRO.ORDEM_SERVICO OS JOIN KOVRA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = OS.CODIGO_EQUIPAMENTO\n"
    "  JOIN KOVRA_FIS.BEM B ON B.ID_BEM = EQ.ID_BEM\n"
    "WHERE OS.DATA_ENCERRAMENTO IS NULL AND B.CODIGO_BEM = :CODIGO_BEM";

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_OrdemServicoFrotasClick() {
  // The orders are found through the asset, so without one there is nothing to search.
  if (Linha("CODIGO_BEM")->AsString().trimmed().isEmpty()) {
    MessageDlg("É Necessário Infromar o Bem!", mtWarning, {mbOK});
    Abort();
  }
  const QVariant ordem = nota_entrada::Pesquisa2(QString(OrdensDoBem) + "\nORDER BY 2 DESC",
                                                 {{"CODIGO_BEM", Linha("CODIGO_BEM")->AsString()}}, 1);
  FocaControle(DBEdit6);
  if (ordem.isNull()) return;
  if (!Editando()) item->Q_Objeto_Custo_Empenho->Edit();
  Linha("NUM_OS_FROTAS")->SetValue(ordem);
  DBEdit6Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6Exit() {
  // An order of 0 or blank is accepted here, and a row that isn't being edited is left alone.
  if (!Editando() || Linha("NUM_OS_FROTAS")->AsFloat() == 0) return;
  if (Linha("CODIGO_BEM")->AsString().trimmed().isEmpty()) {
    MessageDlg("É Necessário Infromar o Bem!", mtWarning, {mbOK});
    Abort();
  }
  // The order must be open and belong to the row's asset; an existing order of another asset
  // counts as not found.
  auto os = nota_entrada::Consulta(QString(OrdensDoBem) + " AND OS.SEQUENCIAL_ORDEM_SERVICO = :ORDEM",
                                   {{"CODIGO_BEM", Linha("CODIGO_BEM")->AsString()},
                                    {"ORDEM", Linha("NUM_OS_FROTAS")->AsFloat()}});
  if (os->IsEmpty()) {
    MessageDlg("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique.", mtWarning, {mbOK});
    Linha("NUM_OS_FROTAS")->Clear();
    Abort();
  }
  // OrdensDoBem selects no description, so the description field gets column 1, the opening date,
  // as day/month/year.
  Linha("DESC_ORDEM_SERVICO")->SetAsString(os->Fields(1)->AsDateTime().toString("dd/MM/yyyy"));
}

// The checks on a row before it is accepted, run in order, with the first failure ending them. It
// also changes the row: ID_BEM is resolved from the asset code, and the cost object may be cleared
// when the account has no cost centre.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::VerificaLinha() {
  // Never returns, as Abort raises after the message. The checks below depend on this: past a
  // refusal, the asset id is known not to be null.
  auto recusa = [](const QString &texto, TMsgDlgType tipo, TDBEdit *foco = nullptr) {
    MessageDlg(texto, tipo, {mbOK});
    if (foco) FocaControle(foco);
    Abort();
  };
  // 1: the balance holds IPI, freight and ICMS ST and less only the other rows, in cents
  // rounded half to even
  auto outras = nota_entrada::Consulta(
      "SELECT NVL(SUM(VALOR), 0) FROM KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
      "WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_MATERIAL = :M AND CODIGO_ALMOXARIFADO = :A\n"
      "  AND ID_OBJETO_CUSTO_ITEM_ENTRADA <> :ID",
      {{"N", Linha("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
       {"M", Linha("CODIGO_MATERIAL")->AsFloat()},
       {"A", Linha("CODIGO_ALMOXARIFADO")->AsFloat()},
       {"ID", Linha("ID_OBJETO_CUSTO_ITEM_ENTRADA")->AsFloat()}});
  auto dec = [this](const char *c) { return TDecimal::FromDouble(item->Item(c)->AsFloat()); };
  // With goods 100, expenses 5, IPI 10, freight 3, other rows 80 and ICMS ST 2, the balance is 100
  // + 5 + 10 + 3 - 80 + 2 = 40.00. Half to even means 10.125 becomes 10.12. Decimals keep binary
  // fractions out of the comparison.
  const TDecimal saldo = (dec("VALOR_MERCADORIA") + dec("DESPESAS_ACESSORIAS") + dec("VALOR_IPI") + dec("VALOR_FRETE") -
                          TDecimal::FromDouble(outras->Fields(0)->AsFloat()) + dec("VALOR_ICMS_ST"))
                             .RoundHalfEven(2);
  // The row's value is rounded the same way, so the two are compared in whole cents: against a
  // balance of 40.00, 40.00 passes and 40.01 is refused.
  if (TDecimal::FromDouble(Linha("VALOR")->AsFloat()).RoundHalfEven(2) > saldo)
    recusa("Valor maior que saldo a ser Distribuído!!!", mtWarning, DBEdit3);
  // 2
  if (DBEdit4->Visible()) {
    // Reached only when the category asks for an asset, as FormShow hides the edit otherwise. A
    // blank code gives a null id and is refused like an unknown one.
    const QString codigo = Linha("CODIGO_BEM")->AsString().trimmed();
    const QVariant bem = codigo.isEmpty() ? QVariant() : RetornaCampo("KOVRA_FIS.BEM", "ID_BEM", "CODIGO_BEM", "", codigo);
    Linha("ID_BEM")->SetValue(bem);
    if (bem.isNull()) recusa("É obrigatório a escolha um patrimônio.!", mtWarning, DBEdit4);
    // Any write-off date refuses the asset, whatever the date is.
    if (!RetornaCampo("KOVRA_FIS.BEM", "DATA_BAIXA", "ID_BEM", "", bem).isNull())
      recusa("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique.", mtError);
    if (!Linha("CODIGO_OBJETO_CUSTO")->IsNull()) {
      // The cost object can belong to a different asset than the one typed, so it is checked too.
      // Only the first row is read: when several assets share the cost object, the one with the
      // lowest ID_BEM decides.
      auto b = nota_entrada::Consulta("SELECT DATA_BAIXA FROM KOVRA_FIS.BEM WHERE CODIGO_OBJETO_CUSTO = :O ORDER BY ID_BEM",
                                      {{"O", Linha("CODIGO_OBJETO_CUSTO")->AsFloat()}});
      if (!b->IsEmpty() && !b->Fields(0)->IsNull())
        recusa("OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por favor "
               "verifique.",
               mtError);
    }
  }
  // 3
  if (plano_contas_unificado == 1) {
    // Loads the row's current account again, so the tests below don't read the settings of one
    // looked at earlier.
    verifica_conta_contabil(Linha("CODIGO_EMPENHO")->AsString());
    // From 1 upwards the account accepts only active cost objects listed for it in
    // CONTA_CONTABIL_OBJETO_CUSTO.
    if (Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() >= 1 &&
        nota_entrada::Consulta("SELECT 1 FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X JOIN KOVRA_GER.OBJETO_CUSTO O\n"
                               "  ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO\n"
                               "WHERE X.CODIGO_CONTA_CONTABIL = :CONTA AND O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :O",
                               {{"CONTA", Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->AsFloat()},
                                {"O", Linha("CODIGO_OBJETO_CUSTO")->AsFloat()}})
            ->IsEmpty())
      recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", mtError);
    // Comes after the test above, which needs the cost object still in the row.
    if (Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger() == 0) Linha("CODIGO_OBJETO_CUSTO")->Clear();
    if (!Linha("CODIGO_EMPENHO")->AsString().trimmed().isEmpty()) {
      // The same query as on leaving the edit, repeated because the account may have been set
      // without passing through DBEdit2Exit. A blank account isn't refused here.
      const QString sql = SqlEmpenhos(true, false);
      if (nota_entrada::Consulta(sql, Usados(sql, {{"MATERIAL", item->Item("CODIGO_MATERIAL")->AsFloat()},
                                                   {"EMPRESA", item->Nota("CODIGO_EMPRESA")->AsFloat()},
                                                   {"NOTA", item->Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
                                                   {"CODIGO", Linha("CODIGO_EMPENHO")->AsString()}}))
              ->IsEmpty())
        recusa("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
               "configurá-la no cadastro de Plano de Contas! ",
               mtError);
    }
  }
  // 4
  if (gbFrotas->Visible() && (Linha("QUANTIDADE_COMBUSTIVEL")->AsFloat() <= 0 || Linha("KM_ATUAL")->AsFloat() < 1))
    recusa("O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são obrigatórios!",
           mtWarning);
  // 5
  if (gbManutencao->Visible() && item->Nota("SITUACAO")->AsString() != "F") {
    // Order and quantity are demanded only while the invoice's SITUACAO isn't "F"; with "F" the
    // whole step is skipped.
    if (Linha("NUM_OS_MANUTENCAO_INDUSTRIAL")->AsFloat() == 0)
      recusa("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!",
             mtWarning, DBEditNROS);
    if (Linha("QUANTIDADE_OS_MANUTENCAO")->AsFloat() == 0)
      recusa("Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na distribuição "
             "financeira do item!",
             mtWarning, DBEditQTOS);
    // The first call asks whether the invoice has related orders at all, and only then must the
    // given one be among them. If the invoice relates to orders 10 and 11, order 12 is refused; if
    // it relates to none, 12 passes.
    if (AbreOrdensDaNota(0) && !AbreOrdensDaNota(Linha("NUM_OS_MANUTENCAO_INDUSTRIAL")->AsFloat()))
      recusa("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que "
             "esteja relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!",
             mtWarning, DBEditNROS);
  }
}
