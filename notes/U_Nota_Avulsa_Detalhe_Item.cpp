/*
 * Edits one item of a stand-alone note through controls bound to the parent editor's
 * Q_Item_Servico. The constructor builds the controls and handlers, and FormShow then adapts them
 * to the note's category. Leaving the product, CFOP or tax situation loads descriptions and
 * defaults; leaving a value box recalculates the item, either total from unit price or the
 * reverse. The old_ and new_ pairs and campoDesconto, set by the enter and exit handlers, feed
 * those calculations. The value routines write fields without testing the dataset's state, so
 * their callers here make sure it is in edit or insert.
 */
#include "U_Nota_Avulsa_Detalhe_Item.h"

#include "U_Nota_Avulsa.h"
#include "U_Nota_Avulsa_Detalhe.h"
#include "U_Nota_Avulsa_Detalhe_Item_Calculo.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <SysUtils.h>

// Starts null, and the constructor does not assign it.
TF_Nota_Avulsa_Detalhe_Item *F_Nota_Avulsa_Detalhe_Item = nullptr;

namespace {

// Enabling and colour change together, so that a closed box also looks closed. Use this instead of
// SetEnabled when a box opens and closes while the form is in use.
void Cor(TDBEdit *e, bool ativo) {
  e->SetEnabled(ativo);
  e->SetColor(ativo ? clWindow : clMenu);
}

// The shared lookup over a statement of this form: the chosen row's column, null when cancelled.
QVariant Pesquisa(const QString &Sql, int Campo, bool PorPalavra) {
  // The lookup form is shared, so the column and search mode left by the previous caller must be
  // overwritten on each call. Campo counts from 1: in the product lookup, which selects
  // description and then code, 2 returns the code.
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SQL()->SetText(Sql);
  F_PesquisaGlobal->ResultField = Campo;
  F_PesquisaGlobal->WordSearch = PorPalavra;
  QVariant codigo;
  F_PesquisaGlobal->Open(codigo);
  return codigo;
}

}  // namespace

// The parent serves both as owner and as the editor whose item is shown. Its DS_Item_Servico is
// read during construction, so it must already exist by then. The controls made here belong to
// this form and are freed with it.
TF_Nota_Avulsa_Detalhe_Item::TF_Nota_Avulsa_Detalhe_Item(TF_Nota_Avulsa_Detalhe *AOwner) : TF_DetailGrid2(AOwner), editor(AOwner) {
  SetName("F_Nota_Avulsa_Detalhe_Item");
  SetCaption("Detalhes Serviços");
  SetBounds(0, 0, 780, 560);
  TDataSource *ds = editor->DS_Item_Servico;
  // Builds a bound box with its label: the label sits at y and the box 16 pixels lower. The label
  // takes the larger of the box width and 8 pixels per character, so "Unidade" over a box of 50
  // gets 56. An empty title makes no label.
  auto edit = [&](TWinControl *pai, const QString &nome, const QString &titulo, const QString &campo, int x, int y, int w) {
    if (!titulo.isEmpty()) CriaRotulo(this, pai, "lbl" + nome, titulo, x, y, std::max(w, int(titulo.size()) * 8));
    auto *e = CreateControl<TDBEdit>(this, pai, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y + 16, w, 22);
    return e;
  };
  // The button is placed from the edit's bounds, so the edit must have its final position first:
  // DBEdit9, at 210 and 80 wide, puts its button at 292.
  auto lupa = [&](TWinControl *pai, const QString &nome, TDBEdit *e) {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetCaption("...");
    b->SetBounds(e->Left() + e->Width() + 2, e->Top(), 22, 22);
    return b;
  };
  auto texto = [&](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w) {
    auto *t = CreateControl<TDBText>(this, pai, nome);
    t->SetDataSource(ds);
    t->SetDataField(campo);
    t->SetBounds(x, y + 19, w, 18);
    return t;
  };

  // ---- header
  ZoruzoDBRadioGroup1 = CreateControl<TDBRadioGroup>(this, this, "ZoruzoDBRadioGroup1");
  ZoruzoDBRadioGroup1->SetCaption("Tipo");
  ZoruzoDBRadioGroup1->Items()->Add("Produto");
  ZoruzoDBRadioGroup1->Items()->Add("Serviço");
  // The values follow the order of the items added above: "P" for the first, "S" for the second.
  // The handlers test TIPO against "S", so both lists must change together.
  ZoruzoDBRadioGroup1->SetValues({"P", "S"});
  ZoruzoDBRadioGroup1->SetDataSource(ds);
  ZoruzoDBRadioGroup1->SetDataField("TIPO");
  ZoruzoDBRadioGroup1->SetColumns(2);
  ZoruzoDBRadioGroup1->SetBounds(8, 42, 190, 42);
  // The label is created apart from its box because its caption changes with the item type, as
  // does the field DBEdit9 is bound to.
  lblCodigo = CriaRotulo(this, this, "lblCodigo", "Produto", 210, 42, 90);
  DBEdit9 = CreateControl<TDBEdit>(this, this, "DBEdit9");
  DBEdit9->SetDataSource(ds);
  DBEdit9->SetDataField("CODIGO_PRODUTO");
  DBEdit9->SetBounds(210, 58, 80, 22);
  b_produto = lupa(this, "b_produto", DBEdit9);
  DBEditUnidade = edit(this, "DBEditUnidade", "Unidade", "CODIGO_UNIDADE_MEDIDA", 330, 42, 50);
  // The unit is not typed: DBEdit9Exit copies it from the record of the product or service.
  DBEditUnidade->SetEnabled(false);
  texto(this, "DBTextUnidade", "UNIDADE_MEDIDA", 386, 42, 150);
  CriaRotulo(this, this, "lblDescricao", "Descrição", 8, 86, 90);
  DBMemo1 = CreateControl<TDBMemo>(this, this, "DBMemo1");
  DBMemo1->SetDataSource(ds);
  DBMemo1->SetDataField("DESCRICAO");
  DBMemo1->SetMaxLength(1400);
  DBMemo1->SetHint("Para uma nova linha tecle Ctrl+Enter");
  DBMemo1->SetBounds(8, 102, 760, 44);
  DBEdit2 = edit(this, "DBEdit2", "Quantidade", "QUANTIDADE", 8, 150, 90);
  DBEdit3 = edit(this, "DBEdit3", "Peso", "PESO", 104, 150, 80);
  DBEdit4 = edit(this, "DBEdit4", "Valor Unitário", "VALOR_UNITARIO", 190, 150, 112);
  DBEditPauta = edit(this, "DBEditPauta", "Unit. Pauta", "VALOR_UNITARIO_PAUTA", 306, 150, 90);
  // Filled by DBEdit9Exit from the price table, and closed to typing for that reason.
  DBEditPauta->SetEnabled(false);
  DBEdit6 = edit(this, "DBEdit6", "Desconto %", "DESCONTO_PERCENTUAL", 402, 150, 80);
  DBEdit7 = edit(this, "DBEdit7", "Desc. Valor", "DESCONTO_VALOR", 488, 150, 90);
  DBEdit5 = edit(this, "DBEdit5", "Valor Total", "VALOR_TOTAL", 584, 150, 90);
  DBEditDespesas = edit(this, "DBEditDespesas", "Despesas", "DESPESAS_ACESSORIAS", 680, 150, 88);
  // The item's share of the note's expenses, written by Valor_Total and Valor_Unitario; a typed
  // amount would be overwritten.
  DBEditDespesas->SetEnabled(false);

  // ---- pages
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetBounds(4, 196, 770, 356);
  // Three of the four pages have the same caption because FormShow leaves just one of them
  // visible, by kind of note: normal, complement or electronic service.
  tsImpostos = CriaAba(this, PageControl1, "tsImpostos", "Impostos");
  tsPatrimonio = CriaAba(this, PageControl1, "tsPatrimonio", "Patrimônio");
  TabSheetComplemento = CriaAba(this, PageControl1, "TabSheetComplemento", "Impostos");
  TabSheetNFSE = CriaAba(this, PageControl1, "TabSheetNFSE", "Impostos");
  TTabSheet *t = tsImpostos;
  DBEditNCM = edit(t, "DBEditNCM", "NCM", "CODIGO_NCM", 8, 4, 90);
  DBEdit15 = edit(t, "DBEdit15", "CFOP", "CODIGO_NATUREZA_OPERACAO", 110, 4, 60);
  b_NaturezaOperacao = lupa(t, "b_NaturezaOperacao", DBEdit15);
  DBTextNatureza = texto(t, "DBTextNatureza", "DESCRICAO_NATUREZA_OPERACAO", 200, 4, 400);
  DBEdit25 = edit(t, "DBEdit25", "Situação ICMS", "CODIGO_SITUACAO_TRIBUTARIA", 8, 48, 60);
  b_situacao = lupa(t, "b_situacao", DBEdit25);
  DBTextSituacao = texto(t, "DBTextSituacao", "DESCRICAO_SITUACAO_TRIBUTARIA", 98, 48, 500);
  DBEditIcms = edit(t, "DBEditIcms", "Alíquota ICMS", "ICMS", 8, 92, 80);
  DBEditReducao = edit(t, "DBEditReducao", "Redução Base", "REDUCAO_BASE_ICMS", 104, 92, 80);
  DBEditDiferido = edit(t, "DBEditDiferido", "ICMS Diferido %", "ICMS_DIFERIDO", 200, 92, 90);
  DBEditBaseIcms = edit(t, "DBEditBaseIcms", "Base Cálculo", "BASE_CALCULO_ICMS", 330, 92, 100);
  DBEditValorIcms = edit(t, "DBEditValorIcms", "Valor ICMS", "VALOR_ICMS_NFE", 446, 92, 100);
  DBEditCstIpi = edit(t, "DBEditCstIpi", "Situação IPI", "SITUACAO_TRIBUTARIA_IPI", 8, 136, 60);
  DBEditIpi = edit(t, "DBEditIpi", "Alíquota IPI", "IPI", 104, 136, 80);
  DBEditIpiValor = edit(t, "DBEditIpiValor", "Valor IPI", "IPI_VALOR", 200, 136, 90);
  DBEditCstPis = edit(t, "DBEditCstPis", "Situação PIS/COFINS", "SITUACAO_TRIBUTARIA_PIS", 8, 180, 60);
  DBEditPis = edit(t, "DBEditPis", "Alíquota PIS", "ALIQUOTA_PIS", 170, 180, 90);
  DBEditCofins = edit(t, "DBEditCofins", "Alíquota COFINS", "ALIQUOTA_COFINS", 280, 180, 90);
  // Base and ICMS amount are results written by Valor_Total, so both boxes stay closed.
  for (TDBEdit *e : {DBEditBaseIcms, DBEditValorIcms}) Cor(e, false);
  TabDIFAL = CreateControl<TGroupBox>(this, t, "TabDIFAL");
  TabDIFAL->SetCaption("DIFAL");
  TabDIFAL->SetBounds(4, 226, 756, 100);
  Db_BaseCalcUFTermino1 = edit(TabDIFAL, "Db_BaseCalcUFTermino1", "Base Calc. UF Término", "BASE_CALCULO_ICMS_UF_DESTINO", 8, 16, 110);
  DBEditAliquotaDestino = edit(TabDIFAL, "DBEditAliquotaDestino", "Alíquota UF Término", "ALIQ_ICMS_INTERNA_UF_DESTINO", 190, 16, 90);
  DBEditReducaoDestino = edit(TabDIFAL, "DBEditReducaoDestino", "Alíq. Redução UF Término", "ALIQ_INT_REDUCAO_DEST_DIFAL", 360, 16, 90);
  DBEditPartilha = edit(TabDIFAL, "DBEditPartilha", "Percentual Partilha", "PERCENTUAL_ICMS_INTER_PART", 560, 16, 90);
  DBEditPobreza = edit(TabDIFAL, "DBEditPobreza", "% Combate Pobreza", "PERCENTUAL_COMBATE_POBREZA", 8, 56, 110);
  DBEditValorPobreza = edit(TabDIFAL, "DBEditValorPobreza", "Valor Combate Pobreza", "VALOR_COMBATE_POBREZA", 190, 56, 90);
  DBEditValorInicio = edit(TabDIFAL, "DBEditValorInicio", "Valor ICMS Início", "VALOR_ICMS_INTER_UF_REM", 360, 56, 90);
  DBEditValorTermino = edit(TabDIFAL, "DBEditValorTermino", "Valor ICMS Término", "VALOR_ICMS_INTER_UF_DESTINO", 560, 56, 90);
  btnCalculoDifal1 = CreateControl<TSpeedButton>(this, TabDIFAL, "btnCalculoDifal1");
  btnCalculoDifal1->SetCaption("Calcular");
  btnCalculoDifal1->SetBounds(670, 30, 80, 24);
  // the recipient: indicator and final consumer, for the DIFAL
  Q_Entidade = ConsultaNomeada(
      this, "Q_Entidade",
      "SELECT E.NAO_CONTRIBUINTE_ICMS, E.TIPO_ENTIDADE, E.RG_INSCRICAO, C.UF, NVL(C.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL\n"
      "FROM KOVRA_FIN.CLIENTE C, KOVRA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "UNION ALL\n"
      "SELECT E.NAO_CONTRIBUINTE_ICMS, E.TIPO_ENTIDADE, E.RG_INSCRICAO, F.UF, 0 FROM KOVRA_MAT.FORNECEDOR F, KOVRA_VEN.ENTIDADE E\n"
      "WHERE E.ID_ENTIDADE = F.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND :CODIGO_FORNECEDOR > 0");
  // This page binds further controls to the same item fields as tsImpostos. Code that moves the
  // focus must therefore pick the control on the visible page, which is what CfopNaTela does for
  // the CFOP.
  t = TabSheetComplemento;
  DBEditCfopComplemento = edit(t, "DBEditCfopComplemento", "CFOP", "CODIGO_NATUREZA_OPERACAO", 8, 4, 60);
  DBEditCstComplemento = edit(t, "DBEditCstComplemento", "Situação ICMS", "CODIGO_SITUACAO_TRIBUTARIA", 100, 4, 60);
  DBEditIcmsComplemento = edit(t, "DBEditIcmsComplemento", "Alíquota ICMS", "ICMS", 220, 4, 80);
  DBEditBaseComplemento = edit(t, "DBEditBaseComplemento", "Base Cálculo", "BASE_CALCULO_ICMS", 340, 4, 100);
  DBEditValorComplemento = edit(t, "DBEditValorComplemento", "Valor ICMS", "VALOR_ICMS_NFE", 456, 4, 100);
  for (TDBEdit *e : {DBEditBaseComplemento, DBEditValorComplemento}) Cor(e, false);
  DBEditIss = edit(TabSheetNFSE, "DBEditIss", "Alíquota ISS", "ALIQUOTA_ISSQN", 8, 4, 80);
  edtAlmoxarifado = edit(this, "edtAlmoxarifado", "Almoxarifado", "CODIGO_ALMOXARIFADO", 480, 42, 70);
  btnAlmoxarifadoEstoque = lupa(this, "btnAlmoxarifadoEstoque", edtAlmoxarifado);
  DBTextAlmoxarifado = texto(this, "DBTextAlmoxarifado", "DESCRICAO_ALMOXARIFADO", 578, 42, 190);
  // The parameter is called ID_ITEM_NOTA_SERVICO_BEM but is compared with
  // SEQUENCIAL_ITEM_NOTA_SERVICO, and FormShow fills it with the item's sequence, not with the key
  // of a link row.
  Q_Bens = ConsultaNomeada(this, "Q_Bens",
                           "SELECT A.ID_ITEM_NOTA_SERVICO_BEM, A.SEQUENCIAL_ITEM_NOTA_SERVICO, A.ID_BEM, B.DESCRICAO, B.CODIGO_BEM\n"
                           "FROM KOVRA_MAT.ITEM_NOTA_SERVICO_BEM A, KOVRA_FIS.BEM B\n"
                           "WHERE B.ID_BEM = A.ID_BEM AND A.SEQUENCIAL_ITEM_NOTA_SERVICO = :ID_ITEM_NOTA_SERVICO_BEM\n"
                           "ORDER BY B.CODIGO_BEM");
  // Q_Bens joins two tables, so its changes are written by these statements, which touch the link
  // table alone. Description and code of the asset are there for display and are not saved.
  UPD_Bens = new TUpdateSQL(this);
  UPD_Bens->SetName("UPD_Bens");
  // The OLD_ parameter carries the key as it was when the row was read, so the right row is found
  // even if the key column is edited.
  UPD_Bens->ModifySQL()->SetText("UPDATE KOVRA_MAT.ITEM_NOTA_SERVICO_BEM SET SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO,\n"
                                 "  ID_BEM = :ID_BEM WHERE ID_ITEM_NOTA_SERVICO_BEM = :OLD_ID_ITEM_NOTA_SERVICO_BEM");
  UPD_Bens->InsertSQL()->SetText("INSERT INTO KOVRA_MAT.ITEM_NOTA_SERVICO_BEM (ID_ITEM_NOTA_SERVICO_BEM, SEQUENCIAL_ITEM_NOTA_SERVICO, ID_BEM)\n"
                                 "VALUES (:ID_ITEM_NOTA_SERVICO_BEM, :SEQUENCIAL_ITEM_NOTA_SERVICO, :ID_BEM)");
  UPD_Bens->DeleteSQL()->SetText("DELETE FROM KOVRA_MAT.ITEM_NOTA_SERVICO_BEM WHERE ID_ITEM_NOTA_SERVICO_BEM = :OLD_ID_ITEM_NOTA_SERVICO_BEM");
  // With cached updates a Post or Delete stays in memory until ApplyUpdates runs; the add and
  // delete handlers each call it.
  Q_Bens->SetCachedUpdates(true);
  Q_Bens->SetUpdateObject(UPD_Bens);
  DS_Bens = new TDataSource(this);
  DS_Bens->SetName("DS_Bens");
  DS_Bens->SetDataSet(Q_Bens);
  DBGridBens = CreateControl<TDBGrid>(this, tsPatrimonio, "DBGridBens");
  DBGridBens->SetDataSource(DS_Bens);
  // Rows come in and go out through the two buttons, where the quantity check and the confirmation
  // are.
  DBGridBens->SetReadOnly(true);
  DBGridBens->SetBounds(4, 4, 640, 300);
  DBGridBens->AddColumn("CODIGO_BEM", "Código", 100);
  DBGridBens->AddColumn("DESCRICAO", "Descrição", 440);
  auto botao = [&](const QString &nome, const QString &titulo, const QString &dica, int y) {
    auto *b = CreateControl<TSpeedButton>(this, tsPatrimonio, nome);
    b->SetCaption(titulo);
    b->SetHint(dica);
    b->SetBounds(652, y, 100, 24);
    return b;
  };
  // Both buttons act on Q_Bens, the assets linked to the item.
  B_AdicionaAdiantamento = botao("B_AdicionaAdiantamento", "&Adiciona", "Inclui Adiantamento", 4);
  B_ExcluiAdiantamento = botao("B_ExcluiAdiantamento", "&Exclui", "Exclui Adiantamento", 32);
  FirstTabField = DBEdit9;

  // ---- handlers
  ZoruzoDBRadioGroup1->OnClick = [this](TComponent *s) { ZoruzoDBRadioGroup1Click(s); };
  // For a service the focus goes straight to the code box, skipping what lies between. CanFocus is
  // asked first because focusing a hidden or disabled control raises an error in the VCL.
  ZoruzoDBRadioGroup1->OnExit = [this](TComponent *) {
    if (editor->Q_Item_Servico->FieldByName("TIPO")->AsString() == "S" && DBEdit9->CanFocus()) DBEdit9->SetFocus();
  };
  // Keeps the code as it was on entry. DBEdit9Exit compares it with the code on leaving, so that
  // tabbing through the box does not replace a description the user has edited.
  DBEdit9->OnEnter = [this](TComponent *) { old_produto = editor->Q_Item_Servico->FieldByName("CODIGO_PRODUTO")->AsString(); };
  DBEdit9->OnExit = [this](TComponent *s) { DBEdit9Exit(s); };
  b_produto->OnClick = [this](TComponent *s) { b_produtoClick(s); };
  // Both CFOP boxes edit the same field, so they share the enter and exit handlers.
  for (TDBEdit *cfop : {DBEdit15, DBEditCfopComplemento}) {
    cfop->OnEnter = [this](TComponent *) { old_cfop = editor->Q_Item_Servico->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(); };
    cfop->OnExit = [this](TComponent *s) { DBEdit15Exit(s); };
  }
  b_NaturezaOperacao->OnClick = [this](TComponent *s) { b_NaturezaOperacaoClick(s); };
  for (TDBEdit *cst : {DBEdit25, DBEditCstComplemento}) {
    cst->OnEnter = [this](TComponent *) {
      situacaoTributariaICMSAnterior = editor->Q_Item_Servico->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
    };
    cst->OnExit = [this](TComponent *s) { DBEdit25Exit(s); };
  }
  b_situacao->OnClick = [this](TComponent *s) { b_situacaoClick(s); };
  // The value on entry is kept here and the value on leaving is stored by the matching exit
  // handler. A difference between the two tells the calculations that quantity, weight or price
  // changed: 2 on entry and 3 on leaving count as a change until the box is entered again.
  DBEdit2->OnEnter = [this](TComponent *) { old_quantidade = editor->Q_Item_Servico->FieldByName("QUANTIDADE")->AsFloat(); };
  DBEdit3->OnEnter = [this](TComponent *) { old_peso = editor->Q_Item_Servico->FieldByName("PESO")->AsFloat(); };
  DBEdit4->OnEnter = [this](TComponent *) { old_unitario = editor->Q_Item_Servico->FieldByName("VALOR_UNITARIO")->AsFloat(); };
  DBEdit2->OnExit = [this](TComponent *) {
    new_quantidade = editor->Q_Item_Servico->FieldByName("QUANTIDADE")->AsFloat();
    Recalcula();
  };
  DBEdit3->OnExit = [this](TComponent *) {
    new_peso = editor->Q_Item_Servico->FieldByName("PESO")->AsFloat();
    Recalcula();
  };
  DBEdit4->OnExit = [this](TComponent *) {
    TQuery *i = editor->Q_Item_Servico;
    new_unitario = i->FieldByName("VALOR_UNITARIO")->AsFloat();
    // A unit price just typed leads to the total whatever the category says, so this does not go
    // through Recalcula.
    if (Editando()) Valor_Total();
    // With neither quantity nor weight there is nothing to multiply the price by, so the total is
    // opened for typing. The exit of DBEdit5 opens the unit price in the same case.
    if (i->FieldByName("QUANTIDADE")->AsFloat() == 0 && i->FieldByName("PESO")->AsFloat() == 0) Cor(DBEdit5, true);
  };
  DBEdit5->OnExit = [this](TComponent *) {
    TQuery *i = editor->Q_Item_Servico;
    if (Editando()) Valor_Unitario();
    if (i->FieldByName("QUANTIDADE")->AsFloat() == 0 && i->FieldByName("PESO")->AsFloat() == 0) Cor(DBEdit4, true);
  };
  DBEdit6->OnExit = [this](TComponent *) {
    TQuery *i = editor->Q_Item_Servico;
    // A negative percentage leaves before campoDesconto is set, so the discount box that led
    // before goes on leading.
    if (i->FieldByName("DESCONTO_PERCENTUAL")->AsFloat() < 0) return;
    // Remembers which of the two discount boxes was left last. The calculations take that one as
    // given and derive the other from it.
    campoDesconto = "PERC";
    // A percentage of zero must take the amount with it, otherwise the old amount would still be
    // handed to Valor_Total.
    if (Editando() && i->FieldByName("DESCONTO_PERCENTUAL")->AsFloat() == 0) i->FieldByName("DESCONTO_VALOR")->SetAsFloat(0);
    Recalcula();
  };
  DBEdit7->OnExit = [this](TComponent *) {
    TQuery *i = editor->Q_Item_Servico;
    if (i->FieldByName("DESCONTO_VALOR")->AsFloat() < 0) return;
    campoDesconto = "VALOR";
    if (Editando() && i->FieldByName("DESCONTO_VALOR")->AsFloat() == 0) i->FieldByName("DESCONTO_PERCENTUAL")->SetAsFloat(0);
    Recalcula();
  };
  for (TDBEdit *e : {DBEditIpi, DBEditIpiValor, DBEditPis, DBEditCofins, DBEditIcmsComplemento, DBEditReducao, DBEditIcms})
    e->OnExit = [this, e](TComponent *) {
      // On a complementary note the rates and the base reduction do not set off a recalculation,
      // so the amounts in the item stand; the IPI amount still does.
      if (e != DBEditIpiValor && v_nota_complementar == 1) return;
      Recalcula();
    };
  // F3 clicks the lookup button instead of calling its handler, so key and mouse follow one path.
  auto f3 = [](TDBEdit *e, TSpeedButton *b) {
    e->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3) b->Click();
    };
  };
  f3(DBEdit9, b_produto);
  f3(DBEdit15, b_NaturezaOperacao);
  f3(DBEdit25, b_situacao);
  f3(edtAlmoxarifado, btnAlmoxarifadoEstoque);
  btnCalculoDifal1->OnClick = [this](TComponent *) {
    TQuery *i = editor->Q_Item_Servico;
    // The question comes up when one of the three DIFAL amounts is already above zero; a first
    // calculation runs without asking.
    if (i->FieldByName("VALOR_ICMS_INTER_UF_REM")->AsFloat() > 0 || i->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->AsFloat() > 0 ||
        i->FieldByName("VALOR_COMBATE_POBREZA")->AsFloat() > 0) {
      if (MessageDlg("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", mtConfirmation, {mbYes, mbNo}) !=
          mrYes)
        return;
    }
    // CalculaDifal writes item fields straight away, and a dataset in browse state would refuse
    // them.
    if (!Editando()) i->Edit();
    CalculaDifal();
  };
  btnAlmoxarifadoEstoque->OnClick = [this](TComponent *s) { btnAlmoxarifadoEstoqueClick(s); };
  edtAlmoxarifado->OnExit = [this](TComponent *s) { edtAlmoxarifadoExit(s); };
  B_AdicionaAdiantamento->OnClick = [this](TComponent *s) { B_AdicionaAdiantamentoClick(s); };
  B_ExcluiAdiantamento->OnClick = [this](TComponent *s) { B_ExcluiAdiantamentoClick(s); };
}

// A VCL dataset raises an error when a field is written in browse state, so handlers ask this
// before they touch the item.
bool TF_Nota_Avulsa_Detalhe_Item::Editando() const {
  const TDataSetState s = editor->Q_Item_Servico->State();
  return s == dsEdit || s == dsInsert;
}

// Picks the direction of the calculation from the category: with 1 the user types the total and
// the unit price is derived, otherwise the reverse. Outside an edit it does nothing, so leaving a
// box while browsing changes no value.
void TF_Nota_Avulsa_Detalhe_Item::Recalcula() {
  if (!Editando()) return;
  if (v_lancar_item_valor_total == 1) Valor_Unitario();
  else Valor_Total();
}

// Returns the CFOP box on the visible page, so that focus and refusal messages go to a control the
// user can see. Any page other than tsImpostos gives the box of the complement page.
TDBEdit *TF_Nota_Avulsa_Detalhe_Item::CfopNaTela() const {
  return PageControl1->ActivePage() == tsImpostos ? DBEdit15 : DBEditCfopComplemento;
}

TDBEdit *TF_Nota_Avulsa_Detalhe_Item::SituacaoNaTela() const {
  return PageControl1->ActivePage() == tsImpostos ? DBEdit25 : DBEditCstComplemento;
}

// Prepares the form for the current item: resets the working values, reads the note's category,
// chooses the pages and reopens the queries on recipient and assets. The base class's FormShow
// runs after FirstTabField is set, and the category is read after that, so the settings made below
// are the ones that remain.
void TF_Nota_Avulsa_Detalhe_Item::FormShow(TComponent *Sender) {
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  TQuery *i = editor->Q_Item_Servico;
  metodo_pis_cofins = RetornaConfiguracao("metodo_pis_cofins").toString();
  v_base_cheia = 0;
  vicmsDiferidoGrupoICMS = V_aliquota_ICMS = 0;
  V_Diferimento = V_SomaIpiBaseCalculoIcms = 0;
  FirstTabField = DBEdit9;
  TF_DetailGrid2::FormShow(Sender);
  // The reset comes before the category is read, so a note whose category is not found works from
  // unit price to total.
  v_lancar_item_valor_total = 0;
  TQuery cat;
  cat.SetDatabaseName("Data_Base");
  cat.SQL()->SetText("SELECT * FROM KOVRA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :c");
  cat.ParamByName("c")->SetValue(n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  cat.Open();
  if (!cat.IsEmpty()) {
    v_nota_complementar = cat.FieldByName("NOTA_COMPLEMENTO")->AsInteger();
    nota_servico_eletronica = cat.FieldByName("NOTA_SERVICO_ELETRONICA")->AsFloat();
    v_lancar_item_valor_total = cat.FieldByName("LANCAR_ITEM_VALOR_TOTAL")->AsInteger() != 0 ? 1 : 0;
    // The two calls are opposites: one of unit price and total is open for typing and the other is
    // derived.
    Cor(DBEdit4, v_lancar_item_valor_total == 0);
    Cor(DBEdit5, v_lancar_item_valor_total == 1);
    const bool servico = nota_servico_eletronica != 0;
    // Service wins over complement: a category with both flags shows the service page, not the
    // complement page.
    const bool complemento = !servico && v_nota_complementar == 1;
    tsImpostos->SetTabVisible(!servico && !complemento);
    tsPatrimonio->SetTabVisible(!servico && cat.FieldByName("CONTROLE_PATRIMONIAL")->AsInteger() == 1);
    TabSheetComplemento->SetTabVisible(complemento);
    TabSheetNFSE->SetTabVisible(servico);
    PageControl1->SetActivePage(servico ? TabSheetNFSE : complemento ? TabSheetComplemento : tsImpostos);
    v_controle_patrimonial = !servico && cat.FieldByName("CONTROLE_PATRIMONIAL")->AsInteger() == 1 ? 1 : 0;
    operacao_controle_patrimonial = cat.FieldByName("OPERACAO_CONTROLE_PATRIMONIAL")->AsString();
    v_operacao = cat.FieldByName("OPERACAO")->AsString();
  }
  // An electronic service note accepts services alone, so a different type is corrected here and
  // the choice is locked. The correction puts the item into edit even if the user has typed
  // nothing yet.
  if (nota_servico_eletronica == 1) {
    if (i->FieldByName("TIPO")->AsString() != "S") {
      if (!Editando()) i->Edit();
      i->FieldByName("TIPO")->SetAsString("S");
    }
    ZoruzoDBRadioGroup1->SetEnabled(false);
  } else {
    ZoruzoDBRadioGroup1->SetEnabled(true);
  }
  const bool servico = i->FieldByName("TIPO")->AsString() == "S";
  lblCodigo->SetCaption(servico ? "Serviço" : "Produto");
  // One box serves two fields: CODIGO_MATERIAL for a service, CODIGO_PRODUTO for a product. The
  // same switch is made in ZoruzoDBRadioGroup1Click and the two must agree.
  DBEdit9->SetDataField(servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO");
  for (TDBEdit *e : {DBEdit6, DBEdit7}) Cor(e, true);
  // Closed first so that the new parameters take effect on opening. A note to a customer is
  // answered by the first half of the union, a note to a supplier by the second, which yields
  // nothing unless the supplier code is above zero.
  Q_Entidade->Close();
  Q_Entidade->ParamByName("CODIGO_CLIENTE")->SetAsFloat(n->FieldByName("CODIGO_CLIENTE")->AsFloat());
  Q_Entidade->ParamByName("CODIGO_FORNECEDOR")->SetAsFloat(n->FieldByName("CODIGO_FORNECEDOR")->AsFloat());
  Q_Entidade->Open();
  Q_Bens->Close();
  Q_Bens->ParamByName("ID_ITEM_NOTA_SERVICO_BEM")->SetValue(i->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value());
  Q_Bens->Open();
}

// Changing the type drops what belonged to the former one: codes, description, unit, tax situation
// and CFOP are cleared, and quantity, weight, unit price and discount percentage go to zero. The
// caption and field of the code box follow the new type.
void TF_Nota_Avulsa_Detalhe_Item::ZoruzoDBRadioGroup1Click(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  if (!Editando()) return;
  const bool servico = i->FieldByName("TIPO")->AsString() == "S";
  lblCodigo->SetCaption(servico ? "Serviço" : "Produto");
  DBEdit9->SetDataField(servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO");
  for (const char *f : {"CODIGO_PRODUTO", "CODIGO_MATERIAL", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "UNIDADE_MEDIDA",
                        "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_NATUREZA_OPERACAO"})
    i->FieldByName(f)->Clear();
  for (const char *f : {"QUANTIDADE", "PESO", "VALOR_UNITARIO", "DESCONTO_PERCENTUAL"}) i->FieldByName(f)->SetAsFloat(0);
}

// Gives the highest CFOP set up for the note's category and the region of its state, narrowed to
// the product's ICMS group when ComProduto is true. MAX without GROUP BY returns a row even when
// nothing matches, and NVL turns its null into 0, so 0 means none found.
double TF_Nota_Avulsa_Detalhe_Item::RetornaCfopGrupoIcms(bool ComProduto, double SequencialNota) {
  const QString comProduto =
      ComProduto ? "  AND I.ID_GRUPO_ICMS = (SELECT P.ID_GRUPO_ICMS FROM KOVRA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :produto)\n"
                 : QString();
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT NVL(MAX(TO_NUMBER(I.CODIGO_NATUREZA_OPERACAO)), 0) FROM KOVRA_VEN.ITEM_GRUPO_ICMS I,\n"
                   "  KOVRA_MAT.NOTA_SAIDA N, KOVRA_MAT.ESTADO E\n"
                   "WHERE N.SEQUENCIAL_NOTA_SAIDA = :nota AND E.UF = N.UF AND I.DESTINO = E.CODIGO_REGIAO_UF\n"
                   "  AND I.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n" +
                   comProduto);
  q.ParamByName("nota")->SetAsFloat(SequencialNota);
  // The text of the box is turned into a plain whole number, so "000123" is bound as "123". The
  // parameter exists just when the product condition was added, hence the test.
  if (ComProduto) q.ParamByName("produto")->SetAsString(QString::number(DBEdit9->Text().trimmed().toDouble(), 'f', 0));
  q.Open();
  return q.Fields(0)->AsFloat();
}

// Checks the typed code and stores the matching SEQUENCIAL_PRODUTO, so the item must already be in
// edit. An empty code returns false without a message; an unknown or blocked one shows a message
// and returns the focus to the code box.
bool TF_Nota_Avulsa_Detalhe_Item::ValidaProdutoServico() {
  TQuery *i = editor->Q_Item_Servico;
  const QString produto = i->FieldByName("CODIGO_PRODUTO")->AsString().trimmed();
  const QString material = i->FieldByName("CODIGO_MATERIAL")->AsString().trimmed();
  if (produto.isEmpty() && material.isEmpty()) return false;
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // Products and services are searched in one statement. Products count as enabled for billing;
  // for a service the material's own flag decides, with a null flag counting as enabled.
  q.SQL()->SetText("SELECT P.SEQUENCIAL_PRODUTO, 1 HABILITA_FATURAMENTO FROM KOVRA_VEN.PRODUTO P\n"
                   "  LEFT JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
                   "WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
                   "UNION ALL\n"
                   "SELECT 1, NVL(M1.HABILITA_FATURAMENTO, 1) FROM KOVRA_MAT.MATERIAL M1\n"
                   "WHERE M1.CODIGO_MATERIAL = :CODIGO_MATERIAL AND M1.TIPO_MATERIAL = 'S'");
  q.ParamByName("CODIGO_PRODUTO")->SetAsString(produto);
  q.ParamByName("CODIGO_MATERIAL")->SetAsFloat(material.toDouble());
  q.Open();
  const bool servico = i->FieldByName("TIPO")->AsString() == "S";
  // Returns false so that a check can show the message, move the focus and refuse in a single
  // return.
  auto recusa = [this](const QString &mensagem) {
    MessageDlg(mensagem, mtError, {mbOK});
    if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
    return false;
  };
  if (q.IsEmpty())
    return recusa(servico ? "Código de serviço inexistente. Por favor informe um serviço válido!"
                          : "Código de produto inexistente. Por favor informe um produto válido!");
  if (q.FieldByName("HABILITA_FATURAMENTO")->AsInteger() == 0)
    return recusa("Este produto / material não está habilitado para faturamento. Por favor verificar no cadastro correspondente!");
  // The service half of the union returns a constant 1 in this column, which is not a product key,
  // so the field is emptied for services.
  if (servico) i->FieldByName("SEQUENCIAL_PRODUTO")->Clear();
  else i->FieldByName("SEQUENCIAL_PRODUTO")->SetValue(q.FieldByName("SEQUENCIAL_PRODUTO")->Value());
  return true;
}

namespace {
// The warehouses of the note's company that hold the material.
const char *const AlmoxarifadosDoMaterial =
    "SELECT A.CODIGO_ALMOXARIFADO \"Código\", A.NOME \"Descrição\" FROM KOVRA_MAT.V_ALMOXARIFADO A\n"
    "WHERE A.CODIGO_EMPRESA = :empresa AND EXISTS (SELECT 1 FROM KOVRA_MAT.ESTOQUE E\n"
    "  WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO AND E.CODIGO_MATERIAL = :material)";
}  // namespace

// Offers the warehouses that hold the item's material and takes the chosen one into the item. The
// material must be known first, since the list depends on it.
void TF_Nota_Avulsa_Detalhe_Item::btnAlmoxarifadoEstoqueClick(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  if (i->FieldByName("CODIGO_MATERIAL")->AsString().isEmpty()) RecusaNota("É Necessário Informar o Produtos!", DBEdit9, mtWarning);
  QVariant codigo;
  // The two numbers are put into the text as whole numbers through qint64. Formatting the double
  // directly with default precision would turn 1234567 into 1.23457e+06.
  F_PesquisaGlobal5->Open(QString(AlmoxarifadosDoMaterial)
                              .replace(":empresa", QString::number(qint64(F_Nota_Avulsa->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat())))
                              .replace(":material", QString::number(qint64(i->FieldByName("CODIGO_MATERIAL")->AsFloat()))) +
                              " ORDER BY 2",
                          1, codigo, {}, pgWordSearch);
  if (codigo.isNull()) return;
  if (!Editando()) i->Edit();
  i->FieldByName("CODIGO_ALMOXARIFADO")->SetValue(codigo);
  if (edtAlmoxarifado->CanFocus()) edtAlmoxarifado->SetFocus();
  // The exit handler is called directly, so a chosen code gets the same check and description as a
  // typed one.
  edtAlmoxarifadoExit(edtAlmoxarifado);
}

void TF_Nota_Avulsa_Detalhe_Item::edtAlmoxarifadoExit(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  if (!Editando()) return;
  // Blank and zero both mean no warehouse: the description goes too, and this is not treated as an
  // error.
  if (i->FieldByName("CODIGO_ALMOXARIFADO")->AsFloat() == 0) {
    i->FieldByName("DESCRICAO_ALMOXARIFADO")->Clear();
    return;
  }
  if (i->FieldByName("CODIGO_MATERIAL")->AsString().isEmpty()) RecusaNota("É Necessário Informar o Produtos!", DBEdit9, mtWarning);
  // Wraps the lookup's own statement, so a typed code is accepted only if the lookup would have
  // offered it for this company and material.
  const QVariant nome = ValorNota("SELECT \"Descrição\" FROM (" + QString(AlmoxarifadosDoMaterial) + ") X WHERE \"Código\" = :codigo",
                                  {{"empresa", F_Nota_Avulsa->Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value()},
                                   {"material", i->FieldByName("CODIGO_MATERIAL")->Value()},
                                   {"codigo", i->FieldByName("CODIGO_ALMOXARIFADO")->Value()}});
  if (nome.isNull()) {
    // Code and description are cleared before the message, so the item does not keep a code that
    // failed the check.
    i->FieldByName("CODIGO_ALMOXARIFADO")->Clear();
    i->FieldByName("DESCRICAO_ALMOXARIFADO")->Clear();
    RecusaNota("Almoxarifado não localizado ou inativo!\nVerifique se o código foi digitado corretamente.", edtAlmoxarifado,
               mtWarning);
  }
  i->FieldByName("DESCRICAO_ALMOXARIFADO")->SetValue(nome);
}

// Links an asset to the item, up to the item's quantity, and refreshes the grid.
void TF_Nota_Avulsa_Detalhe_Item::B_AdicionaAdiantamentoClick(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  // An open edit goes through Grava first and the item is then reopened with Edit, so the limit
  // below and the new link use the item as it stands after that step.
  if (Editando()) {
    Grava();
    i->Edit();
  }
  // The test runs before the new row is added, hence "greater or equal": with quantity 3 a third
  // asset is accepted and a fourth refused. With quantity 0 none can be added.
  if (Q_Bens->RecordCount() >= i->FieldByName("QUANTIDADE")->AsFloat())
    RecusaNota("A quantidade de bens não pode ser maior que a quantidade total de itens!", DBEdit2, mtWarning);
  QVariant bem;
  // The list leaves out assets with a write-off date and those already linked to this same item.
  // The third column, the ID, is the one returned.
  F_PesquisaGlobal5->Open(QString("SELECT B.DESCRICAO \"Descrição\", B.CODIGO_BEM \"Código\", B.ID_BEM \"ID\" FROM KOVRA_FIS.BEM B\n"
                                  "WHERE B.DATA_BAIXA IS NULL AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.ITEM_NOTA_SERVICO_BEM A\n"
                                  "  WHERE A.ID_BEM = B.ID_BEM AND A.SEQUENCIAL_ITEM_NOTA_SERVICO = %1)")
                              .arg(qint64(i->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->AsFloat())),
                          3, bem, {}, pgWordSearch);
  if (bem.isNull()) return;
  Q_Bens->Insert();
  // The key is drawn from the sequence before Post because the insert statement expects it as a
  // parameter.
  Q_Bens->FieldByName("ID_ITEM_NOTA_SERVICO_BEM")->SetAsFloat(RetornaProximoSequencial("KOVRA_MAT.SQ_ITEM_NOTA_SERVICO_BEM"));
  Q_Bens->FieldByName("ID_BEM")->SetValue(bem);
  Q_Bens->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->SetValue(i->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value());
  Q_Bens->Post();
  // The order matters: Post puts the row in the cache, ApplyUpdates sends it to the database and
  // CommitUpdates clears the cache so that it is not sent again.
  Q_Bens->ApplyUpdates();
  Q_Bens->CommitUpdates();
  // Reopening runs the join again and so fills description and code, which the inserted row does
  // not have.
  Q_Bens->Close();
  Q_Bens->Open();
}

void TF_Nota_Avulsa_Detalhe_Item::B_ExcluiAdiantamentoClick(TComponent *) {
  if (Q_Bens->IsEmpty() || MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  // With cached updates Delete just marks the row; the DELETE statement is run by ApplyUpdates.
  Q_Bens->Delete();
  Q_Bens->ApplyUpdates();
  Q_Bens->CommitUpdates();
}

// Loads what depends on the code. A service gets description and unit and stops there; a product
// also gets NCM, material and reference price, and on a new item the tax situation, rates and
// CFOP.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Exit(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  if (!Editando()) return;
  // Abort raises the VCL's silent exception, so nothing below runs for a refused code and no
  // second message follows.
  if (!ValidaProdutoServico()) Abort();
  if (i->FieldByName("TIPO")->AsString() == "S") {
    TQuery m;
    m.SetDatabaseName("Data_Base");
    m.SQL()->SetText("SELECT M.DESCRICAO MATERIAL, M.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE_MEDIDA\n"
                     "FROM KOVRA_MAT.MATERIAL M, KOVRA_MAT.UNIDADE_MEDIDA U\n"
                     "WHERE U.CODIGO_UNIDADE_MEDIDA(+) = M.CODIGO_UNIDADE_MEDIDA AND M.CODIGO_MATERIAL = :m");
    m.ParamByName("m")->SetValue(i->FieldByName("CODIGO_MATERIAL")->Value());
    m.Open();
    i->FieldByName("DESCRICAO")->SetValue(m.FieldByName("MATERIAL")->Value());
    if (m.FieldByName("CODIGO_UNIDADE_MEDIDA")->IsNull())
      RecusaNota("ATENÇÃO: O serviço informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de "
                 "serviços!",
                 nullptr, mtWarning);
    i->FieldByName("CODIGO_UNIDADE_MEDIDA")->SetValue(m.FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    i->FieldByName("UNIDADE_MEDIDA")->SetValue(m.FieldByName("UNIDADE_MEDIDA")->Value());
    return;
  }
  const QString produto = i->FieldByName("CODIGO_PRODUTO")->AsString();
  // The code did not change, so description and taxes the user may have edited stay. Services have
  // returned before this test and are reloaded on each exit.
  if (old_produto == produto) return;
  TQuery p;
  p.SetDatabaseName("Data_Base");
  // The classification is an outer join, so a product without one is still found, with an empty
  // NCM. The unit is an inner join: a product without a unit gives no row, and the null test below
  // catches that as well.
  p.SQL()->SetText("SELECT P.DESCRICAO PRODUTO, P.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE_MEDIDA, P.ID_GRUPO_ICMS,\n"
                   "  P.SEQUENCIAL_PRODUTO, P.CODIGO_MATERIAL, CF.CODIGO_NCM\n"
                   "FROM KOVRA_VEN.PRODUTO P, KOVRA_MAT.UNIDADE_MEDIDA U, KOVRA_FIS.CLASSIFICACAO_FISCAL CF\n"
                   "WHERE U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA AND CF.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL\n"
                   "  AND P.CODIGO_PRODUTO = :p");
  p.ParamByName("p")->SetAsString(produto);
  p.Open();
  if (!p.IsEmpty()) i->FieldByName("DESCRICAO")->SetValue(p.FieldByName("PRODUTO")->Value());
  if (p.FieldByName("CODIGO_UNIDADE_MEDIDA")->IsNull())
    RecusaNota("ATENÇÃO: O produto informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de produtos!",
               nullptr, mtWarning);
  i->FieldByName("CODIGO_UNIDADE_MEDIDA")->SetValue(p.FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
  i->FieldByName("UNIDADE_MEDIDA")->SetValue(p.FieldByName("UNIDADE_MEDIDA")->Value());
  // The region comes from the customer's state and is the DESTINO used to look up the ICMS group's
  // item.
  const QVariant regiao = ValorNota("SELECT E.CODIGO_REGIAO_UF FROM KOVRA_MAT.ESTADO E, KOVRA_FIN.CLIENTE C\n"
                                    "WHERE E.UF = C.UF AND C.CODIGO_CLIENTE = :c",
                                    {{"c", n->FieldByName("CODIGO_CLIENTE")->Value()}});
  TQuery g;
  g.SetDatabaseName("Data_Base");
  g.SQL()->SetText("SELECT I.CODIGO_SITUACAO_TRIBUTARIA, NVL(I.ALIQUOTA_ICMS, 0) ALIQUOTA, NVL(I.ALIQUOTA_REDUCAO, 0) REDUCAO\n"
                   "FROM KOVRA_VEN.ITEM_GRUPO_ICMS I\n"
                   "WHERE I.ID_GRUPO_ICMS = :grupo AND I.DESTINO = :destino AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :categoria");
  g.ParamByName("grupo")->SetValue(p.FieldByName("ID_GRUPO_ICMS")->Value());
  g.ParamByName("destino")->SetValue(regiao);
  g.ParamByName("categoria")->SetValue(n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  g.Open();
  // Group, region and category together must have an entry. The message names all three so that
  // the user can find the set-up to complete.
  if (g.IsEmpty())
    RecusaNota("Verifique o Grupo de ICMS: " + p.FieldByName("ID_GRUPO_ICMS")->AsString() +
                   ". Não localizado Item para o Destino: " + regiao.toString() +
                   " e Categoria: " + n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsString(),
               nullptr, mtWarning);
  const bool inserindo = i->State() == dsInsert;
  // Tax values are filled in on a new item alone. Changing the product of a saved item keeps its
  // situation and rates, while NCM and material below are replaced in both cases.
  if (inserindo) {
    i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(g.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->Value());
    i->FieldByName("ICMS")->SetAsFloat(g.FieldByName("ALIQUOTA")->AsFloat());
    i->FieldByName("REDUCAO_BASE_ICMS")->SetAsFloat(g.FieldByName("REDUCAO")->AsFloat());
    i->FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")
        ->SetValue(RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", {},
                                g.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString()));
    // Kept for DBEdit25Exit, which puts this rate back when a situation with deferral is chosen
    // and the item's rate is zero.
    V_aliquota_ICMS = g.FieldByName("ALIQUOTA")->AsFloat();
  }
  i->FieldByName("CODIGO_NCM")->SetValue(p.FieldByName("CODIGO_NCM")->Value());
  i->FieldByName("CODIGO_MATERIAL")->SetValue(p.FieldByName("CODIGO_MATERIAL")->Value());
  if (RetornaConfiguracao("calculo_faturamento").toString() != "METODO_C" && inserindo) {
    const double nota = n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
    // The CFOP of the product's own group comes first. Without one the item keeps the CFOP it has,
    // and just when that is zero is the search repeated without the product.
    const double cfop = RetornaCfopGrupoIcms(true, nota);
    if (cfop != 0) i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(cfop);
    else if (i->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsFloat() == 0)
      i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(RetornaCfopGrupoIcms(false, nota));
  }
  const QVariant pauta = ValorNota("SELECT MIN(IP.PRECO) FROM KOVRA_VEN.ITEM_PRECO IP, KOVRA.CONFIG_KOVRA C\n"
                                   "WHERE IP.SEQUENCIAL_PRODUTO = :p AND IP.SEQUENCIAL_TABELA_PRECO = C.TABELA_PAUTA AND IP.PRECO > 0",
                                   {{"p", p.FieldByName("SEQUENCIAL_PRODUTO")->Value()}});
  i->FieldByName("VALOR_UNITARIO_PAUTA")->SetAsFloat(pauta.toDouble());
}

// Checks the CFOP against the states of company and recipient and loads its description. An empty
// CFOP passes unchecked.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit15Exit(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  if (Editando() && !i->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull()) {
    TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
    // Reopened with the current note's number, so the recipient's state is the one in the database
    // now and not that of a note shown earlier.
    editor->Q_UF->Close();
    editor->Q_UF->ParamByName("sequencial_nota_saida")->SetValue(n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    editor->Q_UF->Open();
    QString nome;
    // ConfereNaturezaSaida also fills nome; an empty name is how the condition below recognises an
    // unknown CFOP.
    QString recusa = ConfereNaturezaSaida(i->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(),
                                          F_Nota_Avulsa->Q_Empresa->FieldByName("UF")->AsString(),
                                          editor->Q_UF->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString(), nome);
    // the state check only for notes that ask for it; an unknown nature always
    if (!recusa.isEmpty() && (editor->valida_cfop == 1 || nome.isEmpty())) RecusaNota(recusa, CfopNaTela());
    i->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetAsString(nome);
  }
}

// Loads the situation's description and whether it allows deferral, then opens or closes the
// deferral percentage to match.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit25Exit(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  if (!Editando()) return;
  TQuery s;
  s.SetDatabaseName("Data_Base");
  s.SQL()->SetText("SELECT DESCRICAO, DIFERIMENTO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :s");
  s.ParamByName("s")->SetAsString(i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
  s.Open();
  i->FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->SetValue(s.FieldByName("DESCRICAO")->Value());
  V_Diferimento = s.FieldByName("DIFERIMENTO")->AsInteger();
  // The deferral box is on the main tax page, so on complementary and service notes these fields
  // are left alone.
  if (tsImpostos->TabVisible()) {
    if (V_Diferimento != 1) {
      i->FieldByName("ICMS_DIFERIDO")->SetAsFloat(0);
      Cor(DBEditDiferido, false);
    } else {
      Cor(DBEditDiferido, true);
      // Both values are filled only when zero, so what the user typed is kept. For example, an
      // ICMS rate of 0 becomes 12 if the product brought 12 when it was entered.
      if (i->FieldByName("ICMS_DIFERIDO")->AsFloat() == 0) i->FieldByName("ICMS_DIFERIDO")->SetAsFloat(vicmsDiferidoGrupoICMS);
      if (i->FieldByName("ICMS")->AsFloat() == 0) i->FieldByName("ICMS")->SetAsFloat(V_aliquota_ICMS);
    }
  }
  // This must stay after the deferral block, which may just have filled in the rate: on an ICMS
  // transfer note rate and amount end at zero.
  if (editor->NFE_transferencia_icms == 1) {
    i->FieldByName("ICMS")->SetAsFloat(0);
    i->FieldByName("VALOR_ICMS_NFE")->SetAsFloat(0);
  }
  situacaoTributariaICMSAnterior = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
}

// Looks up a service or a product according to the item type and passes the choice through
// DBEdit9Exit, as if it had been typed.
void TF_Nota_Avulsa_Detalhe_Item::b_produtoClick(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  // The focus goes to the box before the code changes, so its enter handler records the former
  // code, which DBEdit9Exit compares with the new one.
  if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
  const bool servico = i->FieldByName("TIPO")->AsString() == "S";
  const QVariant codigo =
      servico ? Pesquisa("SELECT T.CODIGO_MATERIAL \"Código\", T.DESCRICAO \"Descrição\" FROM KOVRA_MAT.MATERIAL T\n"
                         "WHERE T.TIPO_MATERIAL = 'S' AND T.DESCRICAO LIKE :wordsearch",
                         1, true)
              : Pesquisa("SELECT DESCRICAO \"Descrição\", CODIGO_PRODUTO \"Código\" FROM KOVRA_VEN.PRODUTO\n"
                         "WHERE DESCRICAO LIKE :wordsearch",
                         2, true);
  if (codigo.isNull()) return;
  // The item is put into edit after the choice, so a cancelled lookup leaves its state as it was.
  if (!Editando()) i->Edit();
  i->FieldByName(servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO")->SetValue(codigo);
  DBEdit9Exit(DBEdit9);
}

// Offers the outgoing CFOPs, limited to those that fit the recipient's state when the note asks
// for that check.
void TF_Nota_Avulsa_Detalhe_Item::b_NaturezaOperacaoClick(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  TDBEdit *cfop = CfopNaTela();
  if (cfop->CanFocus()) cfop->SetFocus();
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  editor->Q_UF->Close();
  editor->Q_UF->ParamByName("sequencial_nota_saida")->SetValue(n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  editor->Q_UF->Open();
  QString filtro;
  if (editor->valida_cfop == 1) {
    const QString empresa = F_Nota_Avulsa->Q_Empresa->FieldByName("UF")->AsString();
    const QString destino = editor->Q_UF->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString();
    // The company's own state gives "DE", a recipient in "EX" gives "EI" and another state "FE": a
    // company in SP selling to RJ sees the "FE" entries. The equality is tested first.
    filtro = QString(" WHERE TIPO_NATUREZA = '%1'").arg(empresa == destino ? "DE" : destino == "EX" ? "EI" : "FE");
  }
  QVariant codigo;
  F_PesquisaGlobal5->Open("SELECT CFOP \"Código\", UPPER(NOME) \"Descrição\" FROM (" + QString(NaturezasSaida) + ") N" + filtro +
                              " ORDER BY NOME",
                          1, codigo, {}, pgWordSearch, 1, 2);
  if (codigo.isNull()) return;
  if (!Editando()) i->Edit();
  i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsString(codigo.toString());
  // Runs the same check as a typed CFOP, which also loads the description.
  DBEdit15Exit(cfop);
}

void TF_Nota_Avulsa_Detalhe_Item::b_situacaoClick(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  TDBEdit *cst = SituacaoNaTela();
  if (cst->CanFocus()) cst->SetFocus();
  // The statement has no :wordsearch mark, so word search is off and the full list is shown in
  // code order.
  const QVariant codigo = Pesquisa("SELECT CODIGO_SITUACAO_TRIBUTARIA \"Situação Tributária\", DESCRICAO \"Descrição\"\n"
                                  "FROM KOVRA_FIS.SITUACAO_TRIBUTARIA ORDER BY 1",
                                  1, false);
  if (codigo.isNull()) return;
  if (!Editando()) i->Edit();
  i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(codigo);
  DBEdit25Exit(cst);
}

// Gathers the item, the note and the recipient into one input, lets CalculaValorTotal do the
// arithmetic and writes the results back. A new factor in the calculation needs its field read
// here and, if it changes, written below.
void TF_Nota_Avulsa_Detalhe_Item::Valor_Total() {
  TQuery *i = editor->Q_Item_Servico;
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  TEntradaValorItem e;
  e.agri = RetornaRamoAtividade(n->FieldByName("CODIGO_EMPRESA")->AsFloat()) == "AGRI";
  e.unidade = i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString();
  e.quantidade = i->FieldByName("QUANTIDADE")->AsFloat();
  e.peso = i->FieldByName("PESO")->AsFloat();
  e.valorUnitario = i->FieldByName("VALOR_UNITARIO")->AsFloat();
  e.campoDesconto = campoDesconto;
  e.descontoPercentual = i->FieldByName("DESCONTO_PERCENTUAL")->AsFloat();
  e.descontoValor = i->FieldByName("DESCONTO_VALOR")->AsFloat();
  // The member is set from the note at the same time, then replaced by the total the calculation
  // returns. Valor_Unitario uses it later to work out the item's share of the expenses.
  e.totalProdutosNota = valorTotalProdutosNota = n->FieldByName("TOTAL_PRODUTOS")->AsFloat();
  e.despesasNota = n->FieldByName("DESPESAS_ACESSORIAS")->AsFloat();
  e.ipi = i->FieldByName("IPI")->AsFloat();
  e.ipiValor = i->FieldByName("IPI_VALOR")->AsFloat();
  e.notaPdvZero = n->FieldByName("NOTA_PDV")->AsString() == "0";
  e.complemento = v_nota_complementar == 1;
  e.somaIpiBaseIcms = V_SomaIpiBaseCalculoIcms == 1;
  e.icms = i->FieldByName("ICMS")->AsFloat();
  e.reducaoBaseIcms = i->FieldByName("REDUCAO_BASE_ICMS")->AsFloat();
  e.icmsDiferido = i->FieldByName("ICMS_DIFERIDO")->AsFloat();
  e.baseIcmsManual = i->FieldByName("BASE_ICMS_MANUAL")->AsInteger() != 0;
  e.basePisManual = i->FieldByName("BASE_PIS_MANUAL")->AsInteger() != 0;
  e.baseCofinsManual = i->FieldByName("BASE_COFINS_MANUAL")->AsInteger() != 0;
  e.baseIcms = i->FieldByName("BASE_CALCULO_ICMS")->AsFloat();
  e.basePis = i->FieldByName("BASE_CALCULO_PIS")->AsFloat();
  e.baseCofins = i->FieldByName("BASE_CALCULO_COFINS")->AsFloat();
  e.aliquotaPis = i->FieldByName("ALIQUOTA_PIS")->AsFloat();
  e.aliquotaCofins = i->FieldByName("ALIQUOTA_COFINS")->AsFloat();
  e.situacaoIcms = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  // Compares the values kept on entering and leaving the three boxes; a change in one of them is
  // enough.
  e.mudouQuantidadeOuPreco = new_quantidade != old_quantidade || new_peso != old_peso || new_unitario != old_unitario;
  e.baseUfDestino = i->FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->AsFloat();
  e.aliquotaInternaDestino = i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->AsFloat();
  e.percentualPobreza = i->FieldByName("PERCENTUAL_COMBATE_POBREZA")->AsFloat();
  e.valorCombatePobreza = i->FieldByName("VALOR_COMBATE_POBREZA")->AsFloat();
  // True for a recipient that was found, is marked as final consumer and has indicator 1.
  // Q_Entidade returns 0 as the consumer flag for suppliers, so a note to a supplier gives false.
  e.consumidorFinalContribuinte = !Q_Entidade->IsEmpty() && Q_Entidade->FieldByName("CONSUMIDOR_FINAL")->AsInteger() == 1 &&
                                  IndicadorDestinatario(Q_Entidade->FieldByName("NAO_CONTRIBUINTE_ICMS")->AsInteger() == 1,
                                                        Q_Entidade->FieldByName("UF")->AsString(),
                                                        Q_Entidade->FieldByName("TIPO_ENTIDADE")->AsString(),
                                                        Q_Entidade->FieldByName("RG_INSCRICAO")->AsString()) == 1;
  const TValoresItem r = CalculaValorTotal(e);
  // The refusal is looked at before the first item field is written, with the focus meant for the
  // destination rate.
  if (!r.recusa.isEmpty()) RecusaNota(r.recusa, DBEditAliquotaDestino);
  valorTotalProdutosNota = r.totalProdutosNota;
  v_base_cheia = r.baseCheia;
  i->FieldByName("VALOR_TOTAL")->SetAsFloat(r.valorTotal);
  i->FieldByName("DESCONTO_PERCENTUAL")->SetAsFloat(r.descontoPercentual);
  i->FieldByName("DESCONTO_VALOR")->SetAsFloat(r.descontoValor);
  // When the flag is off, the IPI base and amount already in the item are left as they are;
  // escreveBases does the same for PIS and COFINS.
  if (r.escreveIpi) {
    i->FieldByName("BASE_CALCULO_IPI")->SetAsFloat(r.baseIpi);
    i->FieldByName("IPI_VALOR")->SetAsFloat(r.ipiValor);
  }
  i->FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(r.baseIcms);
  i->FieldByName("VALOR_ICMS_NFE")->SetAsFloat(r.valorIcms);
  if (r.escreveBases) {
    i->FieldByName("BASE_CALCULO_PIS")->SetAsFloat(r.basePis);
    i->FieldByName("VALOR_PIS_NFE")->SetAsFloat(r.valorPis);
    i->FieldByName("BASE_CALCULO_COFINS")->SetAsFloat(r.baseCofins);
    i->FieldByName("VALOR_COFINS_NFE")->SetAsFloat(r.valorCofins);
  }
  i->FieldByName("DESPESAS_ACESSORIAS")->SetAsFloat(r.despesas);
  // The destination rate and the poverty percentage go along with the base: if the calculation
  // returned the base unchanged, all three fields are left alone.
  if (r.baseUfDestino != e.baseUfDestino) {
    i->FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->SetAsFloat(r.baseUfDestino);
    i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->SetAsFloat(r.aliquotaInternaDestino);
    i->FieldByName("PERCENTUAL_COMBATE_POBREZA")->SetAsFloat(r.percentualPobreza);
  }
}

// Reads the DIFAL form that the product's ICMS group sets for the customer's region and the note's
// category. No matching row, or a row with an empty form, gives "N".
QString TF_Nota_Avulsa_Detalhe_Item::RetornaFormaDifalConsumidorFinal() {
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  const QVariant forma = ValorNota(
      "SELECT NVL(MAX(I.FORMA_DIFAL_CONSUMIDOR_FINAL), 'N') FROM KOVRA_VEN.ITEM_GRUPO_ICMS I, KOVRA_VEN.PRODUTO P,\n"
      "  KOVRA_MAT.ESTADO E, KOVRA_FIN.CLIENTE C\n"
      "WHERE I.ID_GRUPO_ICMS = P.ID_GRUPO_ICMS AND P.CODIGO_PRODUTO = :produto AND C.CODIGO_CLIENTE = :cliente\n"
      "  AND E.UF = C.UF AND I.DESTINO = E.CODIGO_REGIAO_UF AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :categoria",
      {{"produto", editor->Q_Item_Servico->FieldByName("CODIGO_PRODUTO")->AsString()},
       {"cliente", n->FieldByName("CODIGO_CLIENTE")->Value()},
       {"categoria", n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}});
  return forma.isNull() ? "N" : forma.toString();
}

// Works out the DIFAL of the item from its present amounts and stores shares, amounts and form.
// The ICMS base and amount must be up to date, since they are read from the item and not
// recalculated here.
void TF_Nota_Avulsa_Detalhe_Item::CalculaDifal() {
  TQuery *i = editor->Q_Item_Servico;
  if (!Q_Entidade->Active()) Q_Entidade->Open();
  TEntradaDifal e;
  const bool entidade = !Q_Entidade->IsEmpty();
  e.naoContribuinte = entidade && Q_Entidade->FieldByName("NAO_CONTRIBUINTE_ICMS")->AsInteger() == 1;
  // Without a recipient record the indicator is 0 and both flags are false, so the calculation
  // still runs, with neutral values.
  e.indicador = entidade ? IndicadorDestinatario(e.naoContribuinte, Q_Entidade->FieldByName("UF")->AsString(),
                                                 Q_Entidade->FieldByName("TIPO_ENTIDADE")->AsString(),
                                                 Q_Entidade->FieldByName("RG_INSCRICAO")->AsString())
                         : 0;
  e.consumidorFinal = entidade && Q_Entidade->FieldByName("CONSUMIDOR_FINAL")->AsInteger() == 1;
  e.forma = RetornaFormaDifalConsumidorFinal();
  e.icms = i->FieldByName("ICMS")->AsFloat();
  e.valorIcms = i->FieldByName("VALOR_ICMS_NFE")->AsFloat();
  e.baseIcms = i->FieldByName("BASE_CALCULO_ICMS")->AsFloat();
  e.valorTotal = i->FieldByName("VALOR_TOTAL")->AsFloat();
  e.aliquotaDestino = i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->AsFloat();
  e.reducaoDestino = i->FieldByName("ALIQ_INT_REDUCAO_DEST_DIFAL")->AsFloat();
  e.percentualPartilha = i->FieldByName("PERCENTUAL_ICMS_INTER_PART")->AsFloat();
  e.percentualPobreza = i->FieldByName("PERCENTUAL_COMBATE_POBREZA")->AsFloat();
  e.baseDestino = i->FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->AsFloat();
  // The leading :: is required: inside the class the plain name means this method, which takes no
  // arguments.
  const TDifal r = ::CalculaDifal(e);
  if (!r.recusa.isEmpty()) RecusaNota(r.recusa, DBEditAliquotaDestino);
  i->FieldByName("PERCENTUAL_ICMS_INTER_PART")->SetAsFloat(r.percentualPartilha);
  // Poverty percentage, interstate rate and destination base are stored just when both rates are
  // above zero; otherwise the item keeps the ones it had. The fields outside this block are
  // written in both cases.
  if (e.aliquotaDestino > 0 && e.icms > 0) {
    i->FieldByName("PERCENTUAL_COMBATE_POBREZA")->SetAsFloat(r.percentualPobreza);
    i->FieldByName("ALIQUOTA_ICMS_INTER")->SetAsFloat(r.aliquotaInter);
    i->FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->SetAsFloat(r.baseDestino);
  }
  i->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->SetAsFloat(r.valorDestino);
  i->FieldByName("VALOR_ICMS_INTER_UF_REM")->SetAsFloat(r.valorRemetente);
  i->FieldByName("VALOR_COMBATE_POBREZA")->SetAsFloat(r.valorPobreza);
  i->FieldByName("FORMA_CALCULO_DIFAL")->SetAsString(r.forma);
  // This is a notice and not a refusal: the results are already in the item when it appears.
  if (r.semDifalPorGrupo)
    MessageDlg("Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não calcular DIFAL para cliente "
               "Consumidor Final Contribuinte de ICMS!",
               mtInformation, {mbOK});
}

// Works backwards from the typed total to the unit price, the discount pair, the item's expenses
// and the IPI amount. It leaves the ICMS, PIS and COFINS bases as they are.
void TF_Nota_Avulsa_Detalhe_Item::Valor_Unitario() {
  // On an ICMS transfer note nothing is derived, so the unit price and the other amounts stay as
  // typed.
  if (editor->NFE_transferencia_icms == 1) return;
  TQuery *i = editor->Q_Item_Servico;
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  const double t = i->FieldByName("VALOR_TOTAL")->AsFloat();
  double p = 0, d = 0;
  // The box used last leads: on a total of 200, an amount of 20 gives 10 percent, and 10 percent
  // gives an amount of 20. If neither box has been used, both fields are set to zero.
  if (campoDesconto == "VALOR") {
    d = i->FieldByName("DESCONTO_VALOR")->AsFloat();
    p = d > 0 && t != 0 ? d * 100 / t : 0;
  } else if (campoDesconto == "PERC") {
    p = i->FieldByName("DESCONTO_PERCENTUAL")->AsFloat();
    d = p > 0 ? p * t / 100 : 0;
  }
  i->FieldByName("DESCONTO_PERCENTUAL")->SetAsFloat(p);
  i->FieldByName("DESCONTO_VALOR")->SetAsFloat(d);
  // For a note that has no product total yet, this item counts as the whole of it. That gives a
  // share of 100 percent and keeps the next line from dividing by zero.
  if (valorTotalProdutosNota == 0) valorTotalProdutosNota = t;
  // Expenses are spread by value: an item of 200 in a note of 1000 has a share of 20 percent, so
  // it takes 10 of expenses of 50.
  const double s = t != 0 ? t * 100 / valorTotalProdutosNota : 0;
  const double despesas = n->FieldByName("DESPESAS_ACESSORIAS")->AsFloat() * s / 100;
  // The amount before discount and without expenses: a total of 200 with a discount of 20 and
  // expenses of 10 gives 210, or 21 a unit for a quantity of 10.
  const double a = d + t - despesas;
  const bool agri = RetornaRamoAtividade(n->FieldByName("CODIGO_EMPRESA")->AsFloat()) == "AGRI";
  const double quantidade = i->FieldByName("QUANTIDADE")->AsFloat(), peso = i->FieldByName("PESO")->AsFloat();
  // Items in KG are priced by weight, with the result passed through Truncar, except for a company
  // in the AGRI line, which divides by quantity whatever the unit. Where the divisor is zero the
  // unit price is not touched.
  if (!agri && i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString().toUpper() == "KG" && peso != 0)
    i->FieldByName("VALOR_UNITARIO")->SetAsFloat(Truncar(a / peso));
  else if (quantidade != 0 && (agri || i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString().toUpper() != "KG"))
    i->FieldByName("VALOR_UNITARIO")->SetAsFloat(a / quantidade);
  // With a rate of zero the IPI amount is left alone, so one typed by hand stays. At 5 percent the
  // 210 above give 10.5.
  if (i->FieldByName("IPI")->AsFloat() != 0) i->FieldByName("IPI_VALOR")->SetAsFloat(a * i->FieldByName("IPI")->AsFloat() / 100);
  i->FieldByName("DESPESAS_ACESSORIAS")->SetAsFloat(despesas);
  const bool mudou = new_quantidade != old_quantidade || new_peso != old_peso || new_unitario != old_unitario;
  if (i->FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->AsFloat() > 0 && mudou) {
    i->FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->SetAsFloat(v_base_cheia);
    // Recalculates a DIFAL that already has an amount for the destination state; the first
    // calculation is left to the button.
    if (i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->AsFloat() > 0 && i->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->AsFloat() > 0)
      CalculaDifal();
  }
}
