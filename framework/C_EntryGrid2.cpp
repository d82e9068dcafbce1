/*
 * Shows a query's rows in a grid and lets the user filter, sort and print them, with empty
 * handlers where descendants open their record editor. FormShow keeps the statement it finds as
 * the base; Filtra gives that base to the filter dialog and reopens the query with the resulting
 * text and parameters. Title clicks rewrite the ORDER BY of the same query and leave the column
 * where the next filter picks it up. MainTable must be set before FormShow runs, because the base
 * opens it there.
 */
#include "C_EntryGrid2.h"

#include "C_FiltroGlobal.h"
#include "U_KOVRA.h"
#include "U_Listagem5.h"

#include <DBGrids.h>

namespace {

// Rule of the older screens: the sort goes after the ORDER BY marker; a statement
// without one is wrapped once. With `alterna` each click on the same column turns
// the direction.
void OrdenaPorColuna(TColumn *Column, bool alterna) {
  // A column without a field falls back to its grid's dataset. Anything that is not a TQuery has
  // no statement to rewrite, so the click is ignored.
  TField *field = Column->Field();
  auto *query = dynamic_cast<TQuery *>(field ? field->DataSet() : Column->Grid()->DataSet());
  if (!query) return;
  TCursorAmpulheta ampulheta;
  const QString campo = CampoEntreAspas(Column->FieldName());
  const QString texto = query->SQL()->Text();
  // The current direction is read from the statement itself, where the trailing comment marks it.
  // The first click on a column finds no ascending mark and writes ASC, the second finds it and
  // writes DESC, the third finds only DESC and writes ASC again. Without `alterna` the direction
  // stays empty and the server applies its default, ascending.
  QString direcao;
  if (alterna)
    direcao = texto.contains("ORDER BY " + campo + " ASC /* ORDER ASC */") ? QStringLiteral(" DESC /* ORDER DESC */")
                                                                          : QStringLiteral(" ASC /* ORDER ASC */");
  OrdenaAposMarcador(query, MarcadorOrderBy, "ORDER BY " + campo + direcao);
  // Only the query the form filters is remembered, and only by column: the direction is not kept
  // for the filter dialog.
  if (auto *form = dynamic_cast<TF_EntryGrid2 *>(query->Owner()); form && form->MainTableFiltro == query)
    form->ULTIMO_ORDER_BY_Filtro = campo;
}

// A parameter the query does not have counts as a difference. An empty list matches any query,
// which leaves the decision to the comparison of the statements.
bool MesmosValores(TQuery *query, const std::vector<TParametroFiltro> &parametros) {
  for (const TParametroFiltro &p : parametros) {
    TParam *atual = query->Params().FindParam(p.Nome);
    if (!atual || atual->Value() != p.Valor) return false;
  }
  return true;
}

}  // namespace

void OrdenaGridPorColuna(TDBGrid *, TColumn *Column) { OrdenaPorColuna(Column, false); }

TF_EntryGrid2::TF_EntryGrid2(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_EntryGrid2");
  SetCaption("<Inserir um Título>");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 760, 480);
  SetKeyPreview(true);

  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaAntiga);
  Panel_ToolBar = bar.Panel_ToolBar;
  Panel_TopToolBar = bar.Panel_TopToolBar;
  ToolBar1 = bar.ToolBar1;
  Bevel_Panel = bar.Bevel_Panel;
  B_Novo = CriaBotao(this, ToolBar1, "B_Novo", "&Novo", "Cria um novo registro", FamiliaAntiga);
  B_Altera = CriaBotao(this, ToolBar1, "B_Altera", "&Altera", "Altera o registro corrente", FamiliaAntiga);
  B_Exclui = CriaBotao(this, ToolBar1, "B_Exclui", "&Exclui", "Exclui o registro corrente", FamiliaAntiga);
  ToolButton1 = CriaDivisor(this, ToolBar1, "ToolButton1");
  B_Filtro = CriaBotao(this, ToolBar1, "B_Filtro", "&Filtro", "Filtra os dados", FamiliaAntiga);
  B_Print = CriaBotao(this, ToolBar1, "B_Print", "&Imprime", "Imprime relatório de conferência", FamiliaAntiga);
  B_Print->SetEnabled(false);
  ToolButton2 = CriaDivisor(this, ToolBar1, "ToolButton2");
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", "Fechar a tela", FamiliaAntiga);

  PopupMenu1 = CriaPopup(this, "PopupMenu1");
  Novo1 = CriaItem(this, PopupMenu1, "Novo1", "&Novo", "Ins");
  Altera1 = CriaItem(this, PopupMenu1, "Altera1", "&Altera", "Alt+Enter");
  Exclui1 = CriaItem(this, PopupMenu1, "Exclui1", "&Exclui", "Ctrl+Del");
  N1 = CriaItem(this, PopupMenu1, "N1", "-");
  Filtro1 = CriaItem(this, PopupMenu1, "Filtro1", "&Filtro", "Ctrl+F");
  Imprime1 = CriaItem(this, PopupMenu1, "Imprime1", "&Imprime", "Ctrl+P");
  N2 = CriaItem(this, PopupMenu1, "N2", "-");
  Sair1 = CriaItem(this, PopupMenu1, "Sair1", "&Sair", "Alt+F4");
  N3 = CriaItem(this, PopupMenu1, "N3", "-");
  Permisses1 = CriaItem(this, PopupMenu1, "Permisses1", "Permissões");
  SetPopupMenu(PopupMenu1);

  // Each event reaches a virtual method, so descendants change behaviour by overriding and need
  // not assign the events again.
  OnCreate = [this](TComponent *s) { FormCreate(s); };
  OnShow = [this](TComponent *s) { FormShow(s); };
  OnDestroy = [this](TComponent *s) { FormDestroy(s); };
  OnKeyPress = [this](TComponent *s, QChar &k) { FormKeyPress(s, k); };
  B_Novo->OnClick = [this](TComponent *s) { B_NovoClick(s); };
  B_Altera->OnClick = [this](TComponent *s) { B_AlteraClick(s); };
  B_Exclui->OnClick = [this](TComponent *s) { B_ExcluiClick(s); };
  B_Filtro->OnClick = [this](TComponent *s) { B_FiltroClick(s); };
  B_Print->OnClick = [this](TComponent *s) { B_PrintClick(s); };
  B_Sair->OnClick = [this](TComponent *s) { B_SairClick(s); };
  Novo1->OnClick = [this](TComponent *s) { Novo1Click(s); };
  Altera1->OnClick = [this](TComponent *s) { Altera1Click(s); };
  Exclui1->OnClick = [this](TComponent *s) { Exclui1Click(s); };
  Filtro1->OnClick = [this](TComponent *s) { Filtro1Click(s); };
  Imprime1->OnClick = [this](TComponent *s) { Imprime1Click(s); };
  Sair1->OnClick = [this](TComponent *s) { Sair1Click(s); };
}

void TF_EntryGrid2::FormCreate(TComponent *) { FormularioGradeCriado = true; }

void TF_EntryGrid2::FormShow(TComponent *) {
  // A descendant that filters another query calls SetMaintableFiltro before this point; otherwise
  // the main query is the one filtered.
  if (!MainTableFiltro) MainTableFiltro = MainTable;
  // Must come before any filter or sort of this show: Filtra starts from this text each time, so
  // conditions do not pile up, and AtualizaValueFields wraps it to find one row.
  SQL_INICIAL_Filtro = MainTableFiltro->SQL()->Text();
  Application->ProcessMessages();
  const TDireitosUsuario direitos = LeDireitosUsuario();
  NO_Insert = direitos.NO_Insert;
  NO_Update = direitos.NO_Update;
  NO_Delete = direitos.NO_Delete;
  B_Novo->SetEnabled(!NO_Insert);
  // Without the right to change, the record editor opens read-only.
  B_Altera->SetCaption(NO_Update ? "&Visualiza" : "&Altera");
  B_Exclui->SetEnabled(!NO_Delete);
  // The menu items copy the final state of the buttons, so these lines have to stay below the ones
  // that apply the rights.
  Novo1->SetEnabled(B_Novo->Enabled());
  Altera1->SetEnabled(B_Altera->Enabled());
  Exclui1->SetEnabled(B_Exclui->Enabled());
  MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(TComponent *) {
  // The form may be destroyed without a query ever having been assigned.
  if (MainTable) MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(TComponent *, QChar &Key) { RegraEnter(this, Key, 0); }

void TF_EntryGrid2::B_NovoClick(TComponent *) {}
void TF_EntryGrid2::B_AlteraClick(TComponent *) {}
void TF_EntryGrid2::B_ExcluiClick(TComponent *) {}

// Serves both the dialog and the silent filter; `oculto` tells them apart. The dialog starts from
// the base statement plus the last criterion and order, and its answer replaces the running
// statement only if something differs.
void TF_EntryGrid2::Filtra(bool oculto, const QString &condicaoExtra) {
  const QString atual = MainTableFiltro->SQL()->Text();
  auto *filtro = CreateForm<TF_FiltroGlobal>(Application);
  // Frees the dialog through its own Free, also when Filtro throws.
  std::unique_ptr<TF_FiltroGlobal, void (*)(TF_FiltroGlobal *)> libera(filtro, [](TF_FiltroGlobal *f) { f->Free(); });
  filtro->SQL_MAINTABLE = SQL_INICIAL_Filtro;
  filtro->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
  filtro->CONDICAO_EXTRA = condicaoExtra;
  filtro->ListFieldOrderSelect->Items()->SetCommaText(ULTIMO_ORDER_BY_Filtro);
  QString novo;
  filtro->Filtro(MainTableFiltro, oculto, novo);
  // Everything needed from the dialog is taken out before it is released below.
  const std::vector<TParametroFiltro> parametros = std::move(filtro->ParametersValues);
  // A vector that was moved from has no guaranteed content, so it is emptied and its count brought
  // back in line.
  filtro->ParametersValues.clear();
  filtro->ParametersCount = 0;
  const QString criterio = filtro->MemoWhere->Text();
  const QString ordenacao = filtro->ListFieldOrderSelect->Items()->CommaText();
  libera.reset();

  // The same statement with the same values is no change (a value travels as a parameter).
  if (Trim(novo).compare(Trim(atual), Qt::CaseInsensitive) == 0 && MesmosValores(MainTableFiltro, parametros)) return;
  // Stored only after the comparison, so an unchanged filter leaves the remembered state and the
  // open rows alone.
  ULTIMO_CRITERIO_Filtro = criterio;
  ULTIMO_ORDER_BY_Filtro = ordenacao;
  // Only the screen's own condition is remembered. B_FiltroClick passes it back, so it still holds
  // when the user later filters through the dialog.
  if (oculto) ULTIMA_CONDICAO_EXTRA = condicaoExtra;
  TCursorAmpulheta ampulheta;
  // The query is closed before its text changes, and the values go in after the text because the
  // new statement defines which parameters exist.
  MainTableFiltro->Close();
  MainTableFiltro->SQL()->SetText(novo);
  AtribuiParametrosFiltro(MainTableFiltro, parametros);
  MainTableFiltro->Open();
}

void TF_EntryGrid2::B_FiltroClick(TComponent *) { Filtra(false, ULTIMA_CONDICAO_EXTRA); }

void TF_EntryGrid2::AplicaFiltro(const QString &Condicao) { Filtra(true, Condicao); }

void TF_EntryGrid2::B_PrintClick(TComponent *) {
  ImprimeListagem(Grid, cxGridTV, cxGridBandTV, "Listagem " + Caption(), true);
}

void TF_EntryGrid2::B_SairClick(TComponent *) { Close(); }

void TF_EntryGrid2::Novo1Click(TComponent *) { B_Novo->Click(); }
void TF_EntryGrid2::Altera1Click(TComponent *) { B_Altera->Click(); }
void TF_EntryGrid2::Exclui1Click(TComponent *) { B_Exclui->Click(); }
void TF_EntryGrid2::Filtro1Click(TComponent *) { B_Filtro->Click(); }
void TF_EntryGrid2::Imprime1Click(TComponent *) { B_Print->Click(); }
void TF_EntryGrid2::Sair1Click(TComponent *) { B_Sair->Click(); }

void TF_EntryGrid2::OnCliqueTitulo(TColumn *Column) { OrdenaPorColuna(Column, true); }

// Reads the row again by its key and copies the values into the cached row. To make them the
// stored values it goes through an edit and an apply, with the real update statement swapped out
// meanwhile. It relies on SQL_INICIAL_Filtro, so FormShow must have run.
void TF_EntryGrid2::AtualizaValueFields(const QString &pChaveUnica) {
  auto *atualizacao = dynamic_cast<TUpdateSQL *>(MainTable->UpdateObject());
  if (!atualizacao) DatabaseError("No update object: the dataset cannot write its changes");
  TQuery query;
  query.SetDatabaseName("Data_Base");
  const QString modificacao = atualizacao->ModifySQL()->Text();
  struct Restaura {
    TUpdateSQL *atualizacao;
    const QString &texto;
    // Puts the real update statement back on every way out; leaving the replacement in place would
    // make later saves write nothing.
    ~Restaura() { atualizacao->ModifySQL()->SetText(texto); }
  } restaura{atualizacao, modificacao};

  // With the base SELECT * FROM PEDIDOS and the key ID, the two lines give SELECT * FROM ( SELECT
  // * FROM PEDIDOS ) WHERE ID = :pChaveUnica. The key must therefore be a column that the base
  // statement returns.
  query.SQL()->Add("SELECT * FROM ( " + SQL_INICIAL_Filtro + " )");
  query.SQL()->Add(" WHERE " + pChaveUnica + " = :pChaveUnica");
  TParams &params = query.Params();
  const TParams &originais = MainTable->Params();
  // The base statement's parameters come first and the key last. With two in the base, positions 0
  // and 1 take the type and value of MainTable's own parameters, and position 2 takes the key from
  // the current row.
  for (int i = 0; i < params.Count(); ++i) {
    TParam *param = params[i];
    if (param->Name().compare("pChaveUnica", Qt::CaseInsensitive) == 0) {
      param->AssignField(MainTable->FieldByName(pChaveUnica));
    } else if (i < originais.Count()) {  // by position: the names may differ
      param->SetDataType(originais[i]->DataType());
      param->SetValue(originais[i]->Value());
    }
  }
  query.Open();
  // The row no longer exists or no longer meets the base statement; the grid keeps its old values.
  if (query.IsEmpty()) return;
  // Only a harmless statement runs: the values read become the row's stored ones.
  atualizacao->ModifySQL()->SetText("UPDATE DUAL SET DUMMY = DUMMY");
  // Values are copied by position, up to the shorter of the two field lists, so both queries must
  // return their columns in the same order.
  MainTable->Edit();
  for (int i = 0; i < query.FieldCount() && i < MainTable->FieldCount(); ++i)
    MainTable->Fields(i)->SetValue(query.Fields(i)->Value());
  MainTable->ApplyUpdates();
  // Clears the cache, so the refreshed row no longer counts as a pending change.
  MainTable->CommitUpdates();
}
