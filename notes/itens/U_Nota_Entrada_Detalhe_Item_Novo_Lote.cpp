// The tab "Lote Validade": a batch-controlled material's quantity split into batches of its
// products with their expiry dates. Every batch is written as it is posted or deleted; the
// batches, converted into the material's unit, must add up to the item's stock quantity.
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// The grid's columns, in order; only "Validade" stays open on a return's batches.
enum { ColNumero, ColCodigo, ColProduto, ColUnidade, ColQtde, ColValidade, ColLoteFabrica, ColDocumento, ColPureza,
       ColGerminacao };

// :OLD_ID_LOTE_VALIDADE is the key as it was when the row was read, so the update finds its row by
// the stored value. Product code, description and unit are not set here: they come from joined
// tables and are only shown.
const char *const ModificaLote =
    "UPDATE KOVRA_MAT.LOTE_VALIDADE SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,\n"
    "  DATA_VALIDADE = :DATA_VALIDADE, NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA, DOCUMENTO = :DOCUMENTO,\n"
    "  REFERENCIA = :REFERENCIA, REFERENCIA2 = :REFERENCIA2\n"
    "WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE";
// Chosen by ConfiguraLotesPorOrigem for returns. Whatever else the posted row holds, only the date
// reaches the table.
const char *const ModificaValidade =
    "UPDATE KOVRA_MAT.LOTE_VALIDADE SET DATA_VALIDADE = :DATA_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE";

}  // namespace

// Builds the tab's queries, update object, grid, buttons and menu, but opens nothing. ReabreLotes
// and TotalLote do the opening, so this must run before either of them.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CriaAbaLote() {
  // the item's own batches that were not moved to it, then those moved to it with the
  // quantity moved
  Q_LoteValidade = new TQuery(this);
  Q_LoteValidade->SetName("Q_LoteValidade");
  Q_LoteValidade->SetDatabaseName("Data_Base");
  // NOT EXISTS keeps a batch from appearing twice when it belongs to the item and also has a
  // transfer row to it. With 100 on the batch and 40 on that transfer, the first half skips it and
  // the second lists it once, with 40. ORDER BY 1 sorts by batch number, and AdicionaLoteClick
  // relies on that to find the new batch at the end.
  Q_LoteValidade->SQL()->SetText(
      "SELECT L.ID_LOTE_VALIDADE, L.SEQUENCIAL_ITEM_ENTRADA, L.SEQUENCIAL_PRODUTO, L.QUANTIDADE, L.DATA_VALIDADE,\n"
      "  L.NUMERO_LOTE_FABRICA, L.DOCUMENTO, L.REFERENCIA, L.REFERENCIA2, L.ID_ITEM_COMPRA, L.ID_DEVOLUCAO_CLIENTE_ITEM,\n"
      "  L.ETIQUETA_IMPRESSA, P.CODIGO_PRODUTO, P.DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA\n"
      "FROM KOVRA_MAT.LOTE_VALIDADE L\n"
      "  LEFT JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
      "  LEFT JOIN KOVRA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
      "WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
      "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.LOTE_VALIDADE_TRANSFERENCIA T\n"
      "                  WHERE T.ID_LOTE_VALIDADE = L.ID_LOTE_VALIDADE AND T.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA)\n"
      "UNION ALL\n"
      "SELECT L.ID_LOTE_VALIDADE, NVL(L.SEQUENCIAL_ITEM_ENTRADA, T.SEQUENCIAL_ITEM_ENTRADA), L.SEQUENCIAL_PRODUTO,\n"
      "  T.QUANTIDADE, L.DATA_VALIDADE, L.NUMERO_LOTE_FABRICA, L.DOCUMENTO, L.REFERENCIA, L.REFERENCIA2, L.ID_ITEM_COMPRA,\n"
      "  L.ID_DEVOLUCAO_CLIENTE_ITEM, L.ETIQUETA_IMPRESSA, P.CODIGO_PRODUTO, P.DESCRICAO, U.DESCRICAO\n"
      "FROM KOVRA_MAT.LOTE_VALIDADE_TRANSFERENCIA T\n"
      "  JOIN KOVRA_MAT.LOTE_VALIDADE L ON L.ID_LOTE_VALIDADE = T.ID_LOTE_VALIDADE\n"
      "  LEFT JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
      "  LEFT JOIN KOVRA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
      "WHERE T.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
      "ORDER BY 1");
  Upd_LoteValidade = new TUpdateSQL(this);
  Upd_LoteValidade->SetName("Upd_LoteValidade");
  Upd_LoteValidade->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE,\n"
      "  DATA_VALIDADE, NUMERO_LOTE_FABRICA, DOCUMENTO, REFERENCIA, REFERENCIA2)\n"
      "VALUES (:ID_LOTE_VALIDADE, :SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_VALIDADE,\n"
      "  :NUMERO_LOTE_FABRICA, :DOCUMENTO, :REFERENCIA, :REFERENCIA2)");
  // This is only the starting statement; ConfiguraLotesPorOrigem swaps it according to the item's
  // origin.
  Upd_LoteValidade->ModifySQL()->SetText(ModificaLote);
  Upd_LoteValidade->DeleteSQL()->SetText("DELETE FROM KOVRA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE");
  // The rows come from a union with joins, which the dataset cannot update by itself. Post and
  // Delete therefore only fill the cache, and ApplyUpdates sends each change through
  // Upd_LoteValidade's statements.
  Q_LoteValidade->SetCachedUpdates(true);
  Q_LoteValidade->SetUpdateObject(Upd_LoteValidade);
  // Tag is the gate that BeforeInsert reads: at 0 an insert is aborted without a message.
  // AdicionaLoteClick sets it to 1 before its Append.
  Q_LoteValidade->SetTag(0);
  Q_LoteValidade->AfterOpen = [](TDataSet *d) { d->FieldByName("QUANTIDADE")->SetDisplayFormat("###,###,##0.000"); };
  // rows come from "Adiciona" or the database only
  Q_LoteValidade->BeforeInsert = [](TDataSet *d) {
    if (d->Tag() == 0) Abort();
  };
  Q_LoteValidade->BeforePost = [this](TDataSet *d) { Q_LoteValidadeBeforePost(d); };
  Q_LoteValidade->AfterPost = [this](TDataSet *d) { Q_LoteValidadeAfterPost(d); };
  // Without ApplyUpdates the delete would stay in the cache. CommitUpdates then empties the cache
  // so the same change is not sent again, and the total is read last so that it reflects the
  // delete.
  Q_LoteValidade->AfterDelete = [this](TDataSet *) {
    Q_LoteValidade->ApplyUpdates();
    Q_LoteValidade->CommitUpdates();
    TotalLote();
  };
  DS_LoteValidade = new TDataSource(this);
  DS_LoteValidade->SetName("DS_LoteValidade");
  DS_LoteValidade->SetDataSet(Q_LoteValidade);

  // the batches as the list shows them, each in the material's unit
  Q_TotalLote = new TQuery(this);
  Q_TotalLote->SetName("Q_TotalLote");
  Q_TotalLote->SetDatabaseName("Data_Base");
  // Has the same two halves as the list's query, and a change to the filter of one must be made in
  // the other, or the total stops matching the rows shown. NVL turns the sum of no batches into 0,
  // so callers always compare a number.
  Q_TotalLote->SQL()->SetText(
      "SELECT NVL(SUM(KOVRA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(X.SEQUENCIAL_PRODUTO, X.QUANTIDADE)), 0)\n"
      "  QUANTIDADE\n"
      "FROM (SELECT L.SEQUENCIAL_PRODUTO, L.QUANTIDADE FROM KOVRA_MAT.LOTE_VALIDADE L\n"
      "      WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
      "        AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.LOTE_VALIDADE_TRANSFERENCIA T WHERE T.ID_LOTE_VALIDADE = L.ID_LOTE_VALIDADE\n"
      "                        AND T.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA)\n"
      "      UNION ALL\n"
      "      SELECT L.SEQUENCIAL_PRODUTO, T.QUANTIDADE FROM KOVRA_MAT.LOTE_VALIDADE_TRANSFERENCIA T\n"
      "        JOIN KOVRA_MAT.LOTE_VALIDADE L ON L.ID_LOTE_VALIDADE = T.ID_LOTE_VALIDADE\n"
      "      WHERE T.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA) X");
  Q_TotalLote->AfterOpen = [](TDataSet *d) { d->FieldByName("QUANTIDADE")->SetDisplayFormat("###,###,##0.000"); };
  DS_TotalLote = new TDataSource(this);
  DS_TotalLote->SetName("DS_TotalLote");
  DS_TotalLote->SetDataSet(Q_TotalLote);

  grdLote = CreateControl<TDBGrid>(this, tsLote, "grdLote");
  grdLote->SetBounds(4, 4, 790, 176);
  grdLote->SetDataSource(DS_LoteValidade);
  // The columns must be added in the order of the Col... enum, because SelectedIndex and
  // Columns(i) are compared with those values. A column inserted in the middle needs its enum
  // entry at the same place.
  grdLote->BeginUpdate();
  grdLote->AddColumn("ID_LOTE_VALIDADE", "Nº Lote", 60)->SetReadOnly(true);
  grdLote->AddColumn("CODIGO_PRODUTO", "Código", 60)->SetReadOnly(true);
  grdLote->AddColumn("DESCRICAO", "Produto", 170)->SetReadOnly(true);
  grdLote->AddColumn("DESCRICAO_UNIDADE_MEDIDA", "Unidade", 60);
  grdLote->AddColumn("QUANTIDADE", "Qtde", 80);
  grdLote->AddColumn("DATA_VALIDADE", "Validade", 80);
  grdLote->AddColumn("NUMERO_LOTE_FABRICA", "N° Lote Fábrica", 100);
  grdLote->AddColumn("DOCUMENTO", "At./Cert.", 70);
  grdLote->AddColumn("REFERENCIA", "Pureza", 60);
  grdLote->AddColumn("REFERENCIA2", "Germinação", 80);
  grdLote->EndUpdate();
  // grdLoteColExit takes this index as the column being left and decides from it whether to post.
  grdLote->OnColExit = [this](TComponent *) { grdLoteColExit(grdLote->SelectedIndex()); };
  lblTotalLote = CriaRotulo(this, tsLote, "lblTotalLote", "Total do Lote", 560, 186, 90);
  dbTotalLote = CriaTextoDados(this, tsLote, "dbTotalLote", DS_TotalLote, "QUANTIDADE", 650, 186, 90);
  dbTotalLote->SetAlignment(taRightJustify);
  dbUnidadeLote = CriaTextoDados(this, tsLote, "dbUnidadeLote", ds, "CODIGO_UNIDADE_MEDIDA", 746, 186, 48);
  auto botao = [this](const QString &nome, const QString &titulo, const QString &dica, int y) {
    auto *b = CreateControl<TButton>(this, tsLote, nome);
    b->SetCaption(titulo);
    b->SetHint(dica);
    b->SetShowHint(true);
    b->SetBounds(800, y, 88, 25);
    return b;
  };
  btnAdicionaLote = botao("btnAdicionaLote", "Adiciona", "Adiciona um novo registro", 4);
  btnModificaLote = botao("btnModificaLote", "Modifica", "Edita o registro corrente", 34);
  btnExcluiLote = botao("btnExcluiLote", "Exclui", "Exclui o registro corrente", 64);
  // The handler tests Enabled itself because the menu reaches it through Click as well.
  btnAdicionaLote->OnClick = [this](TComponent *) {
    if (btnAdicionaLote->Enabled()) AdicionaLoteClick();
  };
  btnModificaLote->OnClick = [this](TComponent *) {
    if (btnModificaLote->Enabled()) ModificaLoteClick();
  };
  btnExcluiLote->OnClick = [this](TComponent *) {
    if (btnExcluiLote->Enabled()) ExcluiLoteClick();
  };
  TPopupMenu *menu = CriaPopup(this, "PopupMenuLote");
  // The menu items go through the buttons instead of calling the methods, so a button disabled for
  // a return also blocks Ins or Ctrl+Del.
  CriaItem(this, menu, "AdicionaLote1", "Adiciona", "Ins")->OnClick = [this](TComponent *) { btnAdicionaLote->Click(); };
  CriaItem(this, menu, "ExcluiLote1", "Exclui", "Ctrl+Del")->OnClick = [this](TComponent *) { btnExcluiLote->Click(); };
  grdLote->SetPopupMenu(menu);
}

// All conditions must hold: a material that uses batches, a note that is not a transfer, and a
// SITUACAO other than C, R or O.
bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::LoteVisivel() const {
  const QString situacao = Nota("SITUACAO")->AsString();
  return Item("UTILIZA_LOTE_VALIDADE")->AsString() == "S" && Nota("TRANSFERENCIA")->AsInteger() == 0 && situacao != "C" &&
         situacao != "R" && situacao != "O";
}

// Reads the list again from the database, then the total. Closing discards the current position
// and any edit not yet applied, so callers must post first and reposition afterwards.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ReabreLotes() {
  const double item = Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat();
  Q_LoteValidade->Close();
  Q_LoteValidade->ParamByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(item);
  Q_LoteValidade->Open();
  TotalLote();
}

// Sums what is stored, not what is being typed: an edit counts only once it has been posted and
// applied. Reopening the query also refreshes the total shown under the grid.
double TF_Nota_Entrada_Detalhe_Item_Novo_Tela::TotalLote() {
  Q_TotalLote->Close();
  Q_TotalLote->ParamByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
  Q_TotalLote->Open();
  return Q_TotalLote->FieldByName("QUANTIDADE")->AsFloat();
}

// Retorno narrows three things together: the statement that writes a batch, the buttons and the
// open columns. They must agree, since a column left open but absent from the statement would
// accept typing that is never stored. With Retorno false, Panel1 is left as it was.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ConfiguraLotesPorOrigem(bool Retorno) {
  // a return's item keeps what it came with; only its batches' dates change
  if (Retorno) HabilitaControles(Panel1, false);
  TabSheet2->SetEnabled(!Retorno);
  Upd_LoteValidade->ModifySQL()->SetText(Retorno ? ModificaValidade : ModificaLote);
  btnAdicionaLote->SetEnabled(!Retorno);
  btnExcluiLote->SetEnabled(!Retorno);
  // Modifica stays enabled for a return too, because its dates are still edited.
  btnModificaLote->SetEnabled(true);
  // Columns 0 to 2 are locked in both cases. A return also locks 3, 4 and 6 to 9, which leaves
  // only 5, the expiry date.
  for (int i = 0; i < grdLote->ColumnCount(); ++i)
    grdLote->Columns(i)->SetReadOnly(i == ColNumero || i == ColCodigo || i == ColProduto || (Retorno && i != ColValidade));
}

// Opens the item's batches and, when there are none, has the database package generate them. Foca
// false leaves the focus where it is.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::tsLoteShow(bool Foca) {
  grdLote->SetEnabled(true);
  ReabreLotes();
  // An item without a positive number is skipped, as the generated batches need an item to belong
  // to.
  if (Q_LoteValidade->IsEmpty() && Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat() > 0) {
    // one statement that commits itself: the item's pending changes stay the clerk's
    NovaConsulta("BEGIN KOVRA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE(:ITEM, :MATERIAL); END;",
                 {{"ITEM", Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat()}, {"MATERIAL", Item("CODIGO_MATERIAL")->AsFloat()}})
        ->ExecSQL();
    // The procedure writes on the server, so the open query does not see its rows until it is read
    // again.
    ReabreLotes();
    grdLote->SetSelectedIndex(ColNumero);
    if (Foca) FocaControle(grdLote);
  }
}

// Saves the item, lets the clerk pick a product, and posts an unfinished batch for it at once,
// with quantity 0 and no date. The row therefore exists in the table before the clerk types the
// rest.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AdicionaLoteClick() {
  // Makes Q_LoteValidadeBeforePost skip the completeness checks, which the unfinished row posted
  // below would fail.
  ClickAdiciona = true;
  if (!Editando()) return;
  // The item is saved before its number is copied to the batch. If saving ended the edit, the next
  // line resumes it so the clerk can go on.
  Grava();
  if (!Editando()) MainTable->Edit();
  Q_LoteValidade->SetTag(1);
  // Format 'f' with no decimals writes all the digits. The default format would turn 1234567 into
  // 1.23457e+06 inside the SQL text.
  const QString material = QString::number(Item("CODIGO_MATERIAL")->AsFloat(), 'f', 0);
  // a material with more than its own-unit product offers only its box products
  auto pares = NovaConsulta(
      "SELECT COUNT(*) FROM KOVRA_MAT.MATERIAL M JOIN KOVRA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
      "  JOIN KOVRA_VEN.PRODUTO P2 ON P2.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
      "   AND P2.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA AND P2.QUANTIDADE_CAIXA = 1\n"
      "WHERE M.CODIGO_MATERIAL = :M",
      {{"M", Item("CODIGO_MATERIAL")->AsFloat()}});
  pares->Open();
  // The count is the number of products times the number of own-unit products with a box quantity
  // of 1. Three products, one of them such, give 3 and the search leaves out the own unit; a
  // single product gives 1 and is offered. With no own-unit product the count is 0 and all are
  // offered.
  const bool soCaixas = pares->Fields(0)->AsInteger() > 1;
  const QVariant codigo = nota_entrada::Pesquisa(
      "SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\", U.DESCRICAO \"Unidade Medida\"\n"
      "FROM KOVRA_VEN.PRODUTO P JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      "  LEFT JOIN KOVRA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
      "WHERE P.CODIGO_MATERIAL = " + material +
          (soCaixas ? "\n  AND P.CODIGO_UNIDADE_MEDIDA <> M.CODIGO_UNIDADE_MEDIDA" : "") +
          "\n  AND UPPER(P.DESCRICAO) LIKE :WordSearch\nORDER BY P.DESCRICAO",
      1, true);
  if (!codigo.isNull()) {
    // The batch number is drawn from the sequence along with the product's data, so the row has
    // its key before it is inserted.
    auto p = nota_entrada::Consulta(
        "SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,\n"
        "  KOVRA_MAT.SQ_LOTE_VALIDADE.NEXTVAL ID_LOTE_VALIDADE\n"
        "FROM KOVRA_VEN.PRODUTO P LEFT JOIN KOVRA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
        "WHERE P.CODIGO_PRODUTO = :CODIGO",
        {{"CODIGO", codigo.toString()}});
    if (!p->IsEmpty()) {
      TDataSet *l = Q_LoteValidade;
      l->Append();
      l->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
      // CODIGO_PRODUTO is more than display here: Q_LoteValidadeAfterPost deletes a row that has
      // none.
      for (const char *c : {"ID_LOTE_VALIDADE", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO_UNIDADE_MEDIDA"})
        l->FieldByName(c)->SetValue(p->FieldByName(c)->Value());
      // A quantity of 0 leaves the item's total unchanged. If the clerk never fills it in,
      // ConfereLotesAoFechar removes the row.
      l->FieldByName("QUANTIDADE")->SetAsFloat(0);
      l->Post();
      const QVariant produto = p->FieldByName("SEQUENCIAL_PRODUTO")->Value();
      ReabreLotes();
      if (l->Locate("SEQUENCIAL_PRODUTO", produto)) l->Edit();
      // the new batch, the last of the list, is the one the clerk goes on typing
      l->Last();
      FocaControle(grdLote);
    }
  }
  // Also runs when no product was picked, provided the list has rows; the quantity is the first
  // field left to type.
  if (!Q_LoteValidade->IsEmpty()) {
    FocaControle(grdLote);
    grdLote->SetSelectedIndex(ColQtde);
  }
}

// Clearing the flag turns the full checks of Q_LoteValidadeBeforePost back on for this edit.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ModificaLoteClick() {
  ClickAdiciona = false;
  if (!Q_LoteValidade->IsEmpty()) Q_LoteValidade->Edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ExcluiLoteClick() {
  if (Q_LoteValidade->IsEmpty()) return;
  // This is the last chance to keep the batch: AfterDelete writes the deletion at once, without
  // waiting for the item to be saved.
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  Q_LoteValidade->Delete();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::Q_LoteValidadeBeforePost(TDataSet *d) {
  // Abort raises a silent exception that stops the Post and keeps the row in edit. Only the first
  // failed check is reported, with the grid's cursor on its column.
  auto recusa = [this](const QString &mensagem, int coluna) {
    MessageDlg(mensagem, mtError, {mbOK});
    grdLote->SetSelectedIndex(coluna);
    Abort();
  };
  // The flag follows the button last used: after Adiciona an incomplete row may be posted, after
  // Modifica it may not.
  if (!ClickAdiciona) {
    if (d->FieldByName("QUANTIDADE")->AsFloat() == 0) recusa("Quantidade do Lote não pode ser zero! ", ColQtde);
    if (d->FieldByName("DATA_VALIDADE")->IsNull()) recusa("Data de Validade não pode ser nula! ", ColValidade);
    if (d->FieldByName("NUMERO_LOTE_FABRICA")->AsString().isEmpty())
      recusa("Número do Lote não pode ser nulo! ", ColLoteFabrica);
    // Runs after the null check, so there is a date to compare. Today's date at midnight is
    // already not later than the present moment, so it is refused; tomorrow's passes.
    if (QDateTimeToDateTime(d->FieldByName("DATA_VALIDADE")->AsDateTime()) <= RetornaDataHoraServidor())
      recusa("Data de Validade tem que ser maior que a Data Atual !", ColValidade);
  }
  // Applies in both modes: the list and the total select batches by item number, so a row without
  // one would be found by neither.
  if (d->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->IsNull()) {
    MessageDlg("Sequencial Item Entrada não pode ser nulo !", mtError, {mbOK});
    Abort();
  }
}

// Writes the posted row to the table and then checks the item's total.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::Q_LoteValidadeAfterPost(TDataSet *d) {
  // A row without a product is dropped before it is written. Abort then skips the rest for a row
  // that is gone.
  if (d->FieldByName("CODIGO_PRODUTO")->AsString().isEmpty()) {
    d->Delete();
    Abort();
  }
  // The write has to come before the check, because TotalLote reads the table. With 60 stored and
  // 50 posted against a quantity of 100, it returns 110 and the message appears; an equal total
  // passes.
  Q_LoteValidade->ApplyUpdates();
  Q_LoteValidade->CommitUpdates();
  if (TotalLote() > Item("QUANTIDADE_UND")->AsFloat()) {
    MessageDlg("Quantidade do Lote não pode ser maior que a Quantidade da Nota !", mtError, {mbOK});
    Abort();
  }
}

// Posts the row as the clerk moves through the grid, so no save button is needed. Leaving the
// factory batch or germination column posts whatever is there and lets Q_LoteValidadeBeforePost
// judge it.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::grdLoteColExit(int Coluna) {
  TDataSet *d = Q_LoteValidade;
  if (d->IsEmpty()) Abort();
  const bool editando = d->State() == dsEdit || d->State() == dsInsert;
  if (Coluna == ColLoteFabrica || Coluna == ColGerminacao) {
    if (d->FieldByName("CODIGO_PRODUTO")->AsString().isEmpty()) {
      // A row still being inserted is not in the dataset yet, so it is cancelled; an existing one
      // has to be deleted.
      if (d->State() == dsInsert) d->Cancel();
      else d->Delete();
      Abort();
    }
    if (editando) d->Post();
  } else if ((Coluna == ColQtde || Coluna == ColValidade) && d->State() == dsEdit) {
    // Leaving quantity or expiry posts only when all three required fields are filled. A quantity
    // of 10 with no date yet stays in edit, so the clerk is not stopped by an error halfway
    // through the row.
    if (!d->FieldByName("DATA_VALIDADE")->IsNull() && d->FieldByName("QUANTIDADE")->AsFloat() != 0 &&
        !d->FieldByName("NUMERO_LOTE_FABRICA")->AsString().isEmpty())
      d->Post();
  }
}

// Decides whether the item may be closed as far as its batches go. Items without batch control,
// transfers and notes with SITUACAO C or R pass unchecked.
bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ConfereLotesAoFechar() {
  const QString situacao = Nota("SITUACAO")->AsString();
  if (Item("UTILIZA_LOTE_VALIDADE")->AsString() != "S" || Nota("TRANSFERENCIA")->AsInteger() != 0 || situacao == "C" ||
      situacao == "R")
    return true;
  // The totals must be equal, not merely within the limit: converted batches of 60 and 40 pass for
  // a quantity of 100, while 60 and 30 are refused. The item then goes back to edit so it can be
  // corrected.
  if (TotalLote() != Item("QUANTIDADE_UND")->AsFloat()) {
    MessageDlg("Quantidade da Nota divergente da Quantidade do Lote!", mtError, {mbOK});
    if (!Editando()) MainTable->Edit();
    return false;
  }
  // This Post runs the same checks as any other, so a refusal leaves the method through Abort's
  // exception and not through its return value.
  if (Q_LoteValidade->Active() && Q_LoteValidade->State() == dsEdit) Q_LoteValidade->Post();
  // Comes after the Post so that a quantity just typed is stored before rows with 0 are removed.
  // It bypasses Q_LoteValidade, so the grid shows those rows until ReabreLotes runs.
  NovaConsulta("DELETE FROM KOVRA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM AND QUANTIDADE = 0",
               {{"ITEM", Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat()}})
      ->ExecSQL();
  return true;
}
