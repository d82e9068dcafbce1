// The tab "Importação": the item's import declaration, its values, the intermediary of an
// import on behalf of others and the declaration's additions, these edited in their own
// child form and written as each is saved or deleted.
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

namespace {

// Builds the pages of the import tab at run time, binds them to the item and keeps names and
// dependent fields in step with the codes entered. The search buttons store the chosen key and
// then call the same exit routine as leaving the edit, so each name is resolved in one place.
// Additions sit in their own query, Q_Adicao, tied to the item by SEQUENCIAL_ITEM_ENTRADA and
// edited through F_Adicao. CriaAbaImportacao must run before the other methods, since it creates
// the controls and the query they use; MostraAbaImportacao then adapts the tab to the current
// item.
const char *const ViasTransporte[] = {"Marítima",
                                      "Fluvial",
                                      "Lacustre",
                                      "Aérea",
                                      "Postar",
                                      "Ferroviária",
                                      "Rodoviária",
                                      "Conduto / Rede Transmissão",
                                      "Meios Próprios",
                                      "Entrada / Saída Ficta",
                                      "Courier",
                                      "Em mãos",
                                      "Por reboque"};

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CriaAbaImportacao() {
  auto edit = [this](TWinControl *pai, const QString &nome, const QString &titulo, const char *campo, int x, int y,
                     int w) { return EditRotulado(pai, nome, titulo, campo, x, y, w); };
  pgcImportacao = CreateControl<TPageControl>(this, tsImportacao, "pgcImportacao");
  pgcImportacao->SetBounds(0, 0, 892, 206);
  tsDeclaracao = CriaAba(this, pgcImportacao, "tsDeclaracao", "Declaração de Importação");
  tsValoresImportacao = CriaAba(this, pgcImportacao, "tsValoresImportacao", "Valores");
  tsIntermediador = CriaAba(this, pgcImportacao, "tsIntermediador", "Intermediador");
  tsAdicao = CriaAba(this, pgcImportacao, "tsAdicao", "Adição");

  TTabSheet *d = tsDeclaracao;
  rgTipoDI = CreateControl<TDBRadioGroup>(this, d, "rgTipoDI");
  rgTipoDI->SetCaption("Tipo DI");
  rgTipoDI->Items()->Add("Declaração de Importação");
  rgTipoDI->Items()->Add("Declaração Simplificada de Importação");
  // Values pair with the captions by position, so the simplified declaration, second in the list,
  // stores 1 in TIPO_DI.
  rgTipoDI->SetValues({"0", "1"});
  rgTipoDI->SetDataSource(ds);
  rgTipoDI->SetDataField("TIPO_DI");
  rgTipoDI->SetBounds(8, 4, 290, 64);
  edtNumeroDI = edit(d, "edtNumeroDI", "Número DI", "NUMERO_DI", 310, 4, 130);
  edtAtoDrawback = edit(d, "edtAtoDrawback", "Ato Concessório Drawback", "NUMERO_ACDRAW", 450, 4, 170);
  edtDataRegistroDI = edit(d, "edtDataRegistroDI", "Data Registro DI", "DATA_REGISTRO_DI", 630, 4, 110);
  DBEditUFDesembaraco = edit(d, "DBEditUFDesembaraco", "UF Desembaraço", "UF_DESEMBARACO", 8, 76, 40);
  // Typing "sp" gives "SP", so the code reaches the state lookup in upper case.
  DBEditUFDesembaraco->SetCharCase(ecUpperCase);
  btnUFDesembaraco = CriaBotaoPesquisa(this, d, "btnUFDesembaraco", 50, 92);
  dbNomeUFDesembaraco = CriaTextoDados(this, d, "dbNomeUFDesembaraco", ds, "UF_DESEMBARACO_DESCRICAO", 82, 96, 180);
  edtLocalDesembaraco = edit(d, "edtLocalDesembaraco", "Local Desembaraço", "LOCAL_DESEMBARACO", 310, 76, 310);
  edtDataDesembaraco = edit(d, "edtDataDesembaraco", "Data Desembaraço", "DATA_DESEMBARACO", 630, 76, 110);
  edtExportador = edit(d, "edtExportador", "Exportador", "CODIGO_FORNECEDOR_EXPORTADOR", 8, 120, 80);
  btnExportador = CriaBotaoPesquisa(this, d, "btnExportador", 90, 136);
  dbNomeExportador = CriaTextoDados(this, d, "dbNomeExportador", ds, "RAZAO_FORNECEDOR_EXPORTADOR", 122, 140, 500);

  TTabSheet *v = tsValoresImportacao;
  edtBaseImportacao = edit(v, "edtBaseImportacao", "Base Cálculo Imposto", "BASE_CALCULO_IMPORTACAO", 8, 4, 140);
  edtDespesasAduaneiras = edit(v, "edtDespesasAduaneiras", "Despesas Aduaneiras", "DESPESAS_ADUANEIRAS", 160, 4, 140);
  edtImpostoImportacao =
      edit(v, "edtImpostoImportacao", "Valor Imposto Importação", "VALOR_IMPOSTO_IMPORTACAO", 312, 4, 170);
  edtIOF = edit(v, "edtIOF", "Valor IOF", "IOF", 494, 4, 110);

  TTabSheet *i = tsIntermediador;
  // Unlike rgTipoDI, this group is not bound to a field: MostraAbaImportacao sets its index from
  // the item, and rgTipoIntermediadorClick writes the choice back.
  rgTipoIntermediador = CreateControl<TRadioGroup>(this, i, "rgTipoIntermediador");
  rgTipoIntermediador->SetCaption("Tipo Intermediador");
  for (const char *t : {"Importação por conta própria", "Importação por conta e ordem", "Importação por encomenda"})
    rgTipoIntermediador->Items()->Add(t);
  rgTipoIntermediador->SetBounds(8, 4, 250, 84);
  lblIntermediador = CriaRotulo(this, i, "lblIntermediador", "Intermediador", 8, 96, 100);
  edtIntermediador = CriaEditDados(this, i, "edtIntermediador", ds, "IMPORT_ID_ENTIDADE_INTER", 8, 112, 80);
  btnIntermediador = CriaBotaoPesquisa(this, i, "btnIntermediador", 90, 112);
  dbNomeIntermediador = CriaTextoDados(this, i, "dbNomeIntermediador", ds, "NOME_INTERMEDIADOR", 122, 116, 300);
  rgViaTransporte = CreateControl<TDBRadioGroup>(this, i, "rgViaTransporte");
  rgViaTransporte->SetCaption("Via Transporte Intermediador");
  QStringList valores;
  // The limit must equal the number of entries in ViasTransporte. What is stored is the position
  // plus one, "Marítima" as 1 and "Por reboque" as 13, so reordering or inserting entries in the
  // table would change the meaning of values already saved.
  for (int n = 0; n < 13; ++n) {
    rgViaTransporte->Items()->Add(ViasTransporte[n]);
    valores << QString::number(n + 1);
  }
  rgViaTransporte->SetValues(valores);
  rgViaTransporte->SetColumns(2);
  rgViaTransporte->SetDataSource(ds);
  rgViaTransporte->SetDataField("TPVIA_TRANSPORTE_INTERMEDIARIO");
  rgViaTransporte->SetBounds(270, 4, 420, 170);
  lblAdicionalRenovacao = CriaRotulo(this, i, "lblAdicionalRenovacao", "Valor Adicional Renovação M. Mercante", 8, 138, 256);
  edtAdicionalRenovacao = CriaEditDados(this, i, "edtAdicionalRenovacao", ds, "IMPORT_VALOR_ADICIONAL_RENOV", 8, 154, 120);
  // Label and edit start hidden; rgViaTransporteClick shows them for sea transport.
  for (TControl *c : std::initializer_list<TControl *>{lblAdicionalRenovacao, edtAdicionalRenovacao}) c->SetVisible(false);

  // the additions of the declaration
  Q_Adicao = new TQuery(this);
  Q_Adicao->SetName("Q_Adicao");
  Q_Adicao->SetDatabaseName("Data_Base");
  // CODIGO_FABRICANTE holds an entity id, and several suppliers may share one entity. The MIN
  // picks a single supplier, so an addition is not repeated in the grid: for an entity with
  // suppliers 7 and 12 the row joins 7. The left join keeps additions whose entity has no
  // supplier.
  Q_Adicao->SQL()->SetText(
      "SELECT A.ID_ITEM_ENTRADA_ADICAO, A.SEQUENCIAL_ITEM_ENTRADA, A.NUMERO_ADICAO, A.CODIGO_FABRICANTE, A.DESCONTO,\n"
      "  F.RAZAO_SOCIAL RAZAO_SOCIAL_FABRICANTE, F.CODIGO_FORNECEDOR\n"
      "FROM KOVRA_MAT.ITEM_ENTRADA_ADICAO A\n"
      "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = (SELECT MIN(X.CODIGO_FORNECEDOR) FROM KOVRA_MAT.FORNECEDOR X\n"
      "                                                            WHERE X.ID_ENTIDADE = A.CODIGO_FABRICANTE)\n"
      "WHERE A.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
      "ORDER BY A.ID_ITEM_ENTRADA_ADICAO");
  Upd_Adicao = new TUpdateSQL(this);
  Upd_Adicao->SetName("Upd_Adicao");
  Upd_Adicao->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO,\n"
      "  CODIGO_FABRICANTE, DESCONTO)\n"
      "VALUES (:ID_ITEM_ENTRADA_ADICAO, :SEQUENCIAL_ITEM_ENTRADA, :NUMERO_ADICAO, :CODIGO_FABRICANTE, :DESCONTO)");
  // The OLD_ parameter carries the key as it was read, so the row is still found if the key itself
  // was edited.
  Upd_Adicao->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.ITEM_ENTRADA_ADICAO SET ID_ITEM_ENTRADA_ADICAO = :ID_ITEM_ENTRADA_ADICAO,\n"
      "  SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO = :NUMERO_ADICAO,\n"
      "  CODIGO_FABRICANTE = :CODIGO_FABRICANTE, DESCONTO = :DESCONTO\n"
      "WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO");
  Upd_Adicao->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_MAT.ITEM_ENTRADA_ADICAO WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO");
  // With cached updates a Post stays in memory until the updates are applied. They then go through
  // the statements of Upd_Adicao, which write the addition's own columns and leave out those
  // joined from the supplier.
  Q_Adicao->SetCachedUpdates(true);
  Q_Adicao->SetUpdateObject(Upd_Adicao);
  Q_Adicao->AfterOpen = [](TDataSet *d) { d->FieldByName("DESCONTO")->SetDisplayFormat("###,###,##0.00"); };
  // A new addition gets its key from the sequence and its link from the current item at once,
  // before the user types. Cancelling it therefore leaves a gap in the numbering.
  Q_Adicao->AfterInsert = [this](TDataSet *d) {
    d->FieldByName("ID_ITEM_ENTRADA_ADICAO")->SetAsFloat(RetornaProximoSequencial("KOVRA_MAT.SQ_ITEM_ENTRADA_ADICAO"));
    d->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
  };
  Q_Adicao->BeforePost = [this](TDataSet *d) {
    // One message at a time: the missing number is reported before the missing manufacturer. A
    // number made of blanks counts as missing.
    const char *falta = d->FieldByName("NUMERO_ADICAO")->AsString().trimmed().isEmpty()
                            ? "O campo número adição deve ser informado!"
                        : d->FieldByName("CODIGO_FABRICANTE")->IsNull() ? "Código do Fabricante inválido ou não informado!"
                                                                         : nullptr;
    if (!falta) return;
    MessageDlg(falta, mtWarning, {mbOK});
    // The member is read when a post happens, not when this handler is assigned, which is why it
    // may be set further down. The focus moves only if the child form is on screen.
    if (F_Adicao && F_Adicao->Visible()) F_Adicao->SetFocus();
    // Aborting inside BeforePost cancels the post, so the record remains in edit with what was
    // typed.
    Abort();
  };
  DS_Adicao = new TDataSource(this);
  DS_Adicao->SetName("DS_Adicao");
  DS_Adicao->SetDataSet(Q_Adicao);
  grdAdicao = CreateControl<TDBGrid>(this, tsAdicao, "grdAdicao");
  grdAdicao->SetBounds(4, 4, 600, 170);
  grdAdicao->SetDataSource(DS_Adicao);
  grdAdicao->SetReadOnly(true);
  grdAdicao->BeginUpdate();
  grdAdicao->AddColumn("NUMERO_ADICAO", "Número Adição", 100);
  grdAdicao->AddColumn("CODIGO_FABRICANTE", "Código Fabricante", 120);
  grdAdicao->AddColumn("DESCONTO", "Desconto", 120);
  grdAdicao->EndUpdate();
  auto botao = [this](const QString &nome, const QString &titulo, int y) {
    auto *b = CreateControl<TButton>(this, tsAdicao, nome);
    b->SetCaption(titulo);
    b->SetBounds(612, y, 90, 25);
    return b;
  };
  btnAdicionaAdicao = botao("btnAdicionaAdicao", "Adiciona", 4);
  btnModificaAdicao = botao("btnModificaAdicao", "Modifica", 34);
  btnExcluiAdicao = botao("btnExcluiAdicao", "Exclui", 64);
  // The operation numbers are shared by buttons, grid and popup menu: 0 adds, 1 modifies, 2
  // deletes.
  btnAdicionaAdicao->OnClick = [this](TComponent *) { AdicaoClick(0); };
  btnModificaAdicao->OnClick = [this](TComponent *) { AdicaoClick(1); };
  btnExcluiAdicao->OnClick = [this](TComponent *) { AdicaoClick(2); };
  grdAdicao->OnDblClick = [this](TComponent *) { AdicaoClick(1); };
  TPopupMenu *menu = CriaPopup(this, "PopupMenuAdicao");
  int operacao = 0;
  // Each menu item copies the counter as it is created, so its operation comes from its place in
  // this list. Changing the order here would make "Modifica" run another operation.
  for (auto [nome, titulo, atalho] : std::initializer_list<std::tuple<const char *, const char *, const char *>>{
           {"AdicionaAdicao1", "Adiciona", "Ins"}, {"ModificaAdicao1", "Modifica", "Enter"}, {"ExcluiAdicao1", "Exclui", "Ctrl+Del"}})
    CriaItem(this, menu, nome, titulo, atalho)->OnClick = [this, o = operacao++](TComponent *) { AdicaoClick(o); };
  grdAdicao->SetPopupMenu(menu);
  // The child form receives DS_Adicao, so it has to be created after the data source.
  F_Adicao = new TF_NotaEntradaDetalheItemAdicao_Novo(this, DS_Adicao);

  btnUFDesembaraco->OnClick = [this](TComponent *) {
    // Testing the button here keeps a locked field locked even when the handler is reached by
    // something other than a mouse click.
    if (!btnUFDesembaraco->Enabled()) return;
    FocaControle(DBEditUFDesembaraco);
    const QVariant uf = nota_entrada::Pesquisa2(
        "SELECT UF \"UF\", NOME \"Descrição\" FROM KOVRA_MAT.ESTADO WHERE UF <> 'EX' ORDER BY UF", {}, 1);
    // A search closed without a choice returns null and leaves the current state as it is.
    if (uf.isNull() || !Editando()) return;
    Item("UF_DESEMBARACO")->SetValue(uf);
    // A value stored by code does not trigger the edit's OnExit, so the name is refreshed by
    // calling the routine itself.
    DBEditUFDesembaracoExit();
  };
  btnExportador->OnClick = [this](TComponent *) {
    if (!btnExportador->Enabled()) return;
    FocaControle(edtExportador);
    const QVariant codigo = TF_NotaEntradaDetalheItemAdicao_Novo::PesquisaFornecedor();
    if (codigo.isNull() || !Editando()) return;
    Item("CODIGO_FORNECEDOR_EXPORTADOR")->SetValue(codigo);
    edtExportadorExit();
  };
  btnIntermediador->OnClick = [this](TComponent *) {
    if (!btnIntermediador->Enabled()) return;
    FocaControle(edtIntermediador);
    const QVariant id = nota_entrada::Pesquisa2(
        "SELECT ID_ENTIDADE \"Código\", NOME \"Nome\" FROM KOVRA_VEN.ENTIDADE ORDER BY NOME", {}, 1);
    if (id.isNull() || !Editando()) return;
    Item("IMPORT_ID_ENTIDADE_INTER")->SetValue(id);
    edtIntermediadorExit();
  };
  for (auto [e, b] : std::initializer_list<std::pair<TDBEdit *, TSpeedButton *>>{
           {DBEditUFDesembaraco, btnUFDesembaraco}, {edtExportador, btnExportador}, {edtIntermediador, btnIntermediador}})
    LigaF3(e, b);
  for (TSpeedButton *b : {btnUFDesembaraco, btnExportador, btnIntermediador}) b->SetWidth(28);
  DBEditUFDesembaraco->OnExit = [this](TComponent *) { DBEditUFDesembaracoExit(); };
  edtExportador->OnExit = [this](TComponent *) { edtExportadorExit(); };
  edtIntermediador->OnExit = [this](TComponent *) { edtIntermediadorExit(); };
  // A click passes true and is written to the item; MostraAbaImportacao passes false, which just
  // arranges the controls.
  rgTipoIntermediador->OnClick = [this](TComponent *) { rgTipoIntermediadorClick(true); };
  rgViaTransporte->OnClick = [this](TComponent *) { rgViaTransporteClick(true); };
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DBEditUFDesembaracoExit() {
  if (!Editando()) return;
  const QString uf = Item("UF_DESEMBARACO")->AsString().trimmed();
  // The 'EX' entry is left out here as in the search, so typing it finds no state name. An empty
  // code clears the name without a query.
  Item("UF_DESEMBARACO_DESCRICAO")->SetValue(uf.isEmpty() ? QVariant()
                                                          : RetornaCampo("KOVRA_MAT.ESTADO", "NOME", "UF", "UF <> 'EX'", uf));
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::edtExportadorExit() {
  if (!Editando()) return;
  // The entity and the company name come from one lookup and are both overwritten, so neither can
  // remain from the exporter entered before. The typed code itself is kept.
  const auto [entidade, razao] = TF_NotaEntradaDetalheItemAdicao_Novo::FornecedorAtivo(Item("CODIGO_FORNECEDOR_EXPORTADOR"));
  Item("RAZAO_FORNECEDOR_EXPORTADOR")->SetValue(razao);
  Item("ID_ENTIDADE_EXPORTADOR")->SetValue(entidade);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::edtIntermediadorExit() {
  if (!Editando()) return;
  const QVariant nome = Item("IMPORT_ID_ENTIDADE_INTER")->IsNull()
                            ? QVariant()
                            : RetornaCampo("KOVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "",
                                           Item("IMPORT_ID_ENTIDADE_INTER")->AsFloat());
  Item("NOME_INTERMEDIADOR")->SetValue(nome);
  // An id that is not found is removed along with its name, so the item does not keep an
  // intermediary that does not exist. The exporter's exit, by contrast, leaves its code in place.
  if (nome.isNull()) Item("IMPORT_ID_ENTIDADE_INTER")->Clear();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::rgTipoIntermediadorClick(bool Limpa) {
  // Types count from 1 and the group from 0: index 1, "Importação por conta e ordem", is type 2,
  // and no selection (-1) gives 0.
  const int tipo = rgTipoIntermediador->ItemIndex() + 1;
  const bool outros = tipo == 2 || tipo == 3;
  for (TControl *c : std::initializer_list<TControl *>{lblIntermediador, edtIntermediador, btnIntermediador,
                                                       dbNomeIntermediador})
    c->SetVisible(outros);
  // Visibility is adjusted in every case; the fields change only on a real click while the item is
  // being edited. Without this, merely showing an item could alter it.
  if (!Limpa || !Editando()) return;
  if (tipo > 0) Item("IMPORT_TIPO_INTERMEDIADOR")->SetAsInteger(tipo);
  else Item("IMPORT_TIPO_INTERMEDIADOR")->Clear();
  // An import on the company's own account, or no type at all, has no intermediary, so the one
  // hidden above is also erased.
  if (!outros) {
    Item("NOME_INTERMEDIADOR")->Clear();
    Item("IMPORT_ID_ENTIDADE_INTER")->Clear();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::rgViaTransporteClick(bool Limpa) {
  // Index 0 is "Marítima" only because it comes first in ViasTransporte.
  const bool maritima = rgViaTransporte->ItemIndex() == 0;
  for (TControl *c : std::initializer_list<TControl *>{lblAdicionalRenovacao, edtAdicionalRenovacao})
    c->SetVisible(maritima);
  // The surcharge is zeroed once its edit is hidden, so no amount the user cannot see stays on the
  // item.
  if (Limpa && !maritima && Editando()) Item("IMPORT_VALOR_ADICIONAL_RENOV")->SetAsFloat(0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ReabreAdicoes() {
  // A new parameter value takes effect when the query is opened again, hence the close before it
  // is set.
  Q_Adicao->Close();
  Q_Adicao->ParamByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
  Q_Adicao->Open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AdicaoClick(int Operacao) {
  // Codes other than 0 and 1 fall through to deletion. The button's state also governs the menu
  // and the double click, so disabling a button blocks its operation everywhere.
  TButton *b = Operacao == 0 ? btnAdicionaAdicao : Operacao == 1 ? btnModificaAdicao : btnExcluiAdicao;
  if (!b->Enabled()) return;
  if (Operacao == 0 && Editando()) {
    // an addition needs the item's key in the database
    Grava();
    // Saving ends the edit, so the item is put back into edit for the user to go on. The additions
    // are then reopened with the key the item now has, before the new one is inserted.
    MainTable->Edit();
    ReabreAdicoes();
  }
  if (Operacao == 0) F_Adicao->NovoRegistro(Q_Adicao);
  else if (Q_Adicao->IsEmpty()) return;
  else if (Operacao == 1) F_Adicao->AlteraRegistro(Q_Adicao);
  else F_Adicao->ExcluiRegistro(Q_Adicao, true, 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::MostraAbaImportacao(bool Importacao) {
  tsImportacao->SetTabVisible(Importacao);
  pgcImportacao->SetActivePage(tsDeclaracao);
  const int tipo = Item("IMPORT_TIPO_INTERMEDIADOR")->AsInteger();
  // A stored 2 selects index 1, while null, 0 or a value above 3 selects nothing. The index must
  // be set before the next call, which reads it to decide what to show.
  rgTipoIntermediador->SetItemIndex(tipo >= 1 && tipo <= 3 ? tipo - 1 : -1);
  rgTipoIntermediadorClick(false);
  rgViaTransporteClick(false);
  // For an item that is not an import the query is closed, so the additions of the item shown
  // before do not linger in the grid.
  if (Importacao) ReabreAdicoes();
  else Q_Adicao->Close();
}
