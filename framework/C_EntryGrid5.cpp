/*
 * Shows the rows of a query that the form itself creates, with cached updates and an update
 * object, and keeps the buttons in step with what the query holds. FormShow opens the filter
 * criteria, reads the rights and then opens the main query; after that, its open, post and delete
 * events refresh the buttons. The criteria live in a query of the form, are copied into the filter
 * dialog and come back only when it is confirmed. Sorting rewrites the statement between its
 * markers, from either kind of grid.
 */
#include "C_EntryGrid5.h"

#include "C_FiltroGlobal2.h"
#include "U_KOVRA.h"
#include "U_Listagem5.h"

#include <DBGrids.h>
#include <cxGrid.h>

TF_EntryGrid5::TF_EntryGrid5(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_EntryGrid5");
  SetCaption("<Inserir um Título>");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 760, 480);
  SetKeyPreview(true);

  // The white panel on top carries the toolbar, and both are given the same height of 48.
  Template_Panel1 = CreateControl<TPanel>(this, this, "Template_Panel1");
  Template_Panel1->SetAlign(alTop);
  Template_Panel1->SetHeight(48);
  Template_Panel1->SetBevelOuter(bvNone);
  Template_Panel1->SetColor(clWhite);
  const TToolBarPadrao bar = CriaToolBarPadrao(this, Template_Panel1, FamiliaNova, 48);
  Panel_ToolBar = bar.Panel_ToolBar;
  Panel_TopToolBar = bar.Panel_TopToolBar;
  ToolBar1 = bar.ToolBar1;
  Bevel_Panel = bar.Bevel_Panel;
  Template_Separator1 = CriaDivisor(this, ToolBar1, "Template_Separator1");
  B_Novo = CriaBotao(this, ToolBar1, "B_Novo", "&Novo", "Cria um novo registro", FamiliaNova);
  B_Altera = CriaBotao(this, ToolBar1, "B_Altera", "&Altera", "Altera o registro corrente", FamiliaNova);
  B_Exclui = CriaBotao(this, ToolBar1, "B_Exclui", "&Exclui", "Exclui o registro corrente", FamiliaNova);
  Template_Separator2 = CriaDivisor(this, ToolBar1, "Template_Separator2");
  B_Localiza = CriaBotao(this, ToolBar1, "B_Localiza", "&Localiza", "Localiza um registro", FamiliaNova);
  B_Pesquisa_Principal = CriaBotao(this, ToolBar1, "B_Pesquisa_Principal", "&Pesquisa", "", FamiliaNova);
  // Created hidden and without a click handler here; a screen that wants it has to show it and
  // connect it.
  B_Pesquisa_Principal->SetVisible(false);
  B_Filtro = CriaBotao(this, ToolBar1, "B_Filtro", "&Filtro", "Filtra os dados", FamiliaNova);
  B_Print = CriaBotao(this, ToolBar1, "B_Print", "&Imprime", "Imprime relatório de conferência", FamiliaNova);
  Template_Separator3 = CriaDivisor(this, ToolBar1, "Template_Separator3");
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela", FamiliaNova);

  PopupMenu1 = CriaPopup(this, "PopupMenu1");
  Novo1 = CriaItem(this, PopupMenu1, "Novo1", "&Novo", "Ins");
  Altera1 = CriaItem(this, PopupMenu1, "Altera1", "&Altera", "Alt+Enter");
  Exclui1 = CriaItem(this, PopupMenu1, "Exclui1", "&Exclui", "Ctrl+Del");
  N1 = CriaItem(this, PopupMenu1, "N1", "-");
  Filtro1 = CriaItem(this, PopupMenu1, "Filtro1", "&Filtro", "Ctrl+F");
  Imprime1 = CriaItem(this, PopupMenu1, "Imprime1", "&Imprime", "Ctrl+P");
  N2 = CriaItem(this, PopupMenu1, "N2", "-");
  Sair1 = CriaItem(this, PopupMenu1, "Sair1", "&Sair", "Alt+F4");
  SetPopupMenu(PopupMenu1);

  MainTable = new TQuery(this);
  MainTable->SetName("MainTable");
  MainTable->SetDatabaseName("Data_Base");
  // With cached updates, changes stay in memory until they are applied, and the update object
  // supplies the statements that write them. Its SQL is not filled in here.
  MainTable->SetCachedUpdates(true);
  UPD_MainTable = new TUpdateSQL(this);
  UPD_MainTable->SetName("UPD_MainTable");
  MainTable->SetUpdateObject(UPD_MainTable);
  DS_MainTable = new TDataSource(this);
  DS_MainTable->SetName("DS_MainTable");
  DS_MainTable->SetDataSet(MainTable);
  Q_Criterio_Filtro2 = new TQuery(this);
  Q_Criterio_Filtro2->SetName("Q_Criterio_Filtro2");
  Upd_Criterio = new TUpdateSQL(this);
  Upd_Criterio->SetName("Upd_Criterio");
  // This query holds the filter criteria for as long as the form exists, while each dialog lives
  // for one click only.
  PreparaQueryCriterio(Q_Criterio_Filtro2, Upd_Criterio);

  siLang_F_EntryGrid5 = CriaTraducao(this, "siLang_F_EntryGrid5");
  siLang_F_EntryGrid5->SetString("IDS_0", {"Listagem ", "Listado", "Report"});

  OnCreate = [this](TComponent *s) { FormCreate(s); };
  OnShow = [this](TComponent *s) { FormShow(s); };
  OnClose = [this](TComponent *s, TCloseAction &a) { FormClose(s, a); };
  OnDestroy = [this](TComponent *s) { FormDestroy(s); };
  OnKeyPress = [this](TComponent *s, QChar &k) { FormKeyPress(s, k); };
  B_Novo->OnClick = [this](TComponent *s) { B_NovoClick(s); };
  B_Altera->OnClick = [this](TComponent *s) { B_AlteraClick(s); };
  B_Exclui->OnClick = [this](TComponent *s) { B_ExcluiClick(s); };
  B_Localiza->OnClick = [this](TComponent *s) { B_LocalizaClick(s); };
  B_Filtro->OnClick = [this](TComponent *s) { B_FiltroClick(s); };
  B_Print->OnClick = [this](TComponent *s) { B_PrintClick(s); };
  B_Sair->OnClick = [this](TComponent *s) { B_SairClick(s); };
  Novo1->OnClick = [this](TComponent *s) { Novo1Click(s); };
  Altera1->OnClick = [this](TComponent *s) { Altera1Click(s); };
  Exclui1->OnClick = [this](TComponent *s) { Exclui1Click(s); };
  Filtro1->OnClick = [this](TComponent *s) { Filtro1Click(s); };
  Imprime1->OnClick = [this](TComponent *s) { Imprime1Click(s); };
  Sair1->OnClick = [this](TComponent *s) { Sair1Click(s); };
  // Tied to the dataset and not to the buttons, so the states follow every opening, post and
  // delete, whichever code caused it.
  MainTable->AfterOpen = [this](TDataSet *d) { MainTableAfterOpen(d); };
  MainTable->AfterPost = [this](TDataSet *d) { MainTableAfterPost(d); };
  MainTable->AfterDelete = [this](TDataSet *d) { MainTableAfterDelete(d); };
}

// Applies rights and row count together. An empty result with full rights leaves only Novo
// enabled; with rows but without the right to delete, Altera and Imprime are on and Exclui is off.
// NO_Update plays no part here.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
  B_Novo->SetEnabled(!NO_Insert);
  const bool temLinhas = !MainTable->IsEmpty();
  // A button that a screen has hidden keeps the enabled state it was given, and so does its menu
  // item, which copies it below.
  if (B_Altera->Visible()) B_Altera->SetEnabled(temLinhas);
  if (B_Print->Visible()) B_Print->SetEnabled(temLinhas);
  if (B_Exclui->Visible()) B_Exclui->SetEnabled(temLinhas && !NO_Delete);
  // The copies come last because they take over the states just set; a menu shortcut must not
  // reach an action whose button is off.
  Novo1->SetEnabled(B_Novo->Enabled());
  Altera1->SetEnabled(B_Altera->Enabled());
  Exclui1->SetEnabled(B_Exclui->Enabled());
  Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::FormCreate(TComponent *) { FormularioGradeCriado = true; }

void TF_EntryGrid5::FormShow(TComponent *) {
  // B_FiltroClick copies from this query, so it has to be open before the user can press the
  // button.
  Q_Criterio_Filtro2->Open();
  Application->ProcessMessages();
  // The rights must be known before the main query opens, because its AfterOpen already uses them
  // to set the buttons.
  const TDireitosUsuario direitos = LeDireitosUsuario();
  NO_Insert = direitos.NO_Insert;
  NO_Update = direitos.NO_Update;
  NO_Delete = direitos.NO_Delete;
  MainTable->Open();
  // Also covers a query that was open before the show: Open then does nothing and AfterOpen does
  // not fire.
  Ativa_Desativa_Botoes();
}

// Only the criteria close with the form. The main query stays open until the form is destroyed, so
// its current row can still be read after closing.
void TF_EntryGrid5::FormClose(TComponent *, TCloseAction &) { Q_Criterio_Filtro2->Close(); }

void TF_EntryGrid5::FormDestroy(TComponent *) { MainTable->Close(); }

void TF_EntryGrid5::FormKeyPress(TComponent *, QChar &Key) { RegraEnter(this, Key, NaoMoveEmGrade); }

void TF_EntryGrid5::B_NovoClick(TComponent *) {}
void TF_EntryGrid5::B_AlteraClick(TComponent *) {}
void TF_EntryGrid5::B_ExcluiClick(TComponent *) {}

void TF_EntryGrid5::B_LocalizaClick(TComponent *) { SetActiveControl(nullptr); }

void TF_EntryGrid5::B_FiltroClick(TComponent *) {
  // The pointer is shared outside this class and is valid only during this method.
  F_FiltroGlobal2 = CreateForm<TF_FiltroGlobal2>(this);
  struct Libera {
    TF_FiltroGlobal2 *&dialogo;
    // Holds a reference to the pointer, so the shared variable itself becomes null once the dialog
    // is freed, also when the filter throws.
    ~Libera() {
      dialogo->Free();
      dialogo = nullptr;
    }
  } libera{F_FiltroGlobal2};
  // The dialog edits a copy. Leaving it without OK keeps the form's criteria as they were, and the
  // next click starts from them again.
  CopiaRegistros(Q_Criterio_Filtro2, F_FiltroGlobal2->Q_Criterio);
  F_FiltroGlobal2->Filtro(MainTable);
  if (F_FiltroGlobal2->OK) CopiaRegistros(F_FiltroGlobal2->Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick(TComponent *) {
  ImprimeListagem(Grid, cxGridTV, cxGridBandTV, siLang_F_EntryGrid5->GetText("IDS_0") + Caption(), false);
}

void TF_EntryGrid5::B_SairClick(TComponent *) { Close(); }

// Menu items press the buttons, so one handler per action is enough and an override of the
// button's method covers both.
void TF_EntryGrid5::Novo1Click(TComponent *) { B_Novo->Click(); }
void TF_EntryGrid5::Altera1Click(TComponent *) { B_Altera->Click(); }
void TF_EntryGrid5::Exclui1Click(TComponent *) { B_Exclui->Click(); }
void TF_EntryGrid5::Filtro1Click(TComponent *) { B_Filtro->Click(); }
void TF_EntryGrid5::Imprime1Click(TComponent *) { B_Print->Click(); }
void TF_EntryGrid5::Sair1Click(TComponent *) { B_Sair->Click(); }

// All three events can change whether there are rows: deleting the last one, for example, has to
// switch off Altera, Exclui and Imprime.
void TF_EntryGrid5::MainTableAfterOpen(TDataSet *) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost(TDataSet *) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete(TDataSet *) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::CliqueTitulo(TColumn *Column) {
  OrdenaColunaPorMarcadores(Column, TVarianteMarcadores::EntryGrid5);
}

// The grid is reached through the column, so the first argument goes unused.
void TF_EntryGrid5::CliqueTituloCxGrid(TcxGrid *, TColumn *Column) {
  auto *query = dynamic_cast<TQuery *>(Column->Grid()->DataSet());
  // Leaving here also keeps the column's sort mark, which must not announce an order the rows do
  // not have.
  if (!query) return;
  TCursorAmpulheta ampulheta;
  // The direction comes from the mark on the column, not from the statement. An unsorted column
  // gives ASC and is then marked ascending, the next click gives DESC, and the one after that ASC
  // again.
  const bool descendente = Column->SortOrder() == soAscending;
  // The statement is sorted before the mark changes, so an error from the server leaves the column
  // showing its former order.
  OrdenaPorMarcadores(query,
                      "ORDER BY " + CampoEntreAspas(Column->FieldName()) + (descendente ? " DESC" : " ASC"),
                      TVarianteMarcadores::EntryGrid5);
  // The view shows the order the server gave, and the next click turns it.
  Column->SetSortOrder(descendente ? soDescending : soAscending);
}
