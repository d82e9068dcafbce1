/*
 * Gives the screens their common parts: factories for toolbars, buttons, menus, labels and grids,
 * the rule for the Enter key, the reading of user rights, and the rewriting of a query's SQL for
 * sorting. The factories take the form as owner, and most also take a parent and a name, then
 * return the control for the caller to wire up. The sorting functions work on marker comments
 * inside the SQL: whatever follows a marker can be cut off and written anew, so repeated sorts
 * don't pile up clauses.
 */
#include "C_FormKit.h"

#include "U_Datamodule_Library.h"

#include <DBGrids.h>
#include <ExtCtrls.h>
#include <cxGrid.h>

#include <QApplication>
#include <QHash>
#include <QStyle>

// The markers are plain SQL comments, harmless to the database, and are found by exact text. A
// query that spells one differently counts as having none.
const QString MarcadorWhere = QStringLiteral("/* Clausula WHERE */");
const QString MarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

namespace {

// The glyph of a tool button, taken from the desktop's own icons by the button's role.
QImage GlifoDoBotao(const QString &nome) {
  // Keys are in lower case because the lookup lowers the name first: B_OK finds b_ok. A name that
  // isn't listed gives an empty image, so the button shows only its caption.
  static const QHash<QString, QStyle::StandardPixmap> glifos{
      {"b_novo", QStyle::SP_FileIcon},
      {"b_altera", QStyle::SP_FileDialogDetailedView},
      {"b_exclui", QStyle::SP_TrashIcon},
      {"b_filtro", QStyle::SP_FileDialogContentsView},
      {"b_print", QStyle::SP_FileDialogListView},
      {"b_imprime", QStyle::SP_FileDialogListView},
      {"b_localiza", QStyle::SP_FileDialogToParent},
      {"b_grava", QStyle::SP_DialogSaveButton},
      {"b_salva", QStyle::SP_DialogSaveButton},
      {"b_sair", QStyle::SP_DialogCloseButton},
      {"b_ok", QStyle::SP_DialogApplyButton},
      {"b_cancela", QStyle::SP_DialogCancelButton},
      {"b_visualiza", QStyle::SP_FileDialogInfoView},
      {"b_exportar", QStyle::SP_DriveFDIcon},
      {"b_envia", QStyle::SP_ArrowForward},
      {"b_detalhe", QStyle::SP_FileDialogInfoView},
      {"b_grafico", QStyle::SP_ComputerIcon},
      {"b_legenda", QStyle::SP_MessageBoxInformation},
  };
  const auto found = glifos.find(nome.toLower());
  if (found == glifos.end()) return {};
  // Drawn once per role: reading the style's icon files dominated opening a screen.
  static QHash<QStyle::StandardPixmap, QImage> desenhados;
  // The cache goes by icon, not by button name, so b_grava and b_salva share one image. An image
  // stays as first drawn for as long as the program runs.
  auto desenhado = desenhados.find(*found);
  if (desenhado == desenhados.end())
    desenhado = desenhados.insert(*found, QApplication::style()->standardIcon(*found).pixmap(16, 16).toImage());
  return *desenhado;
}

// The bar lays its buttons out once a new one has all its properties, not after each.
struct AlinhamentoAdiado {
  TWinControl *bar;
  explicit AlinhamentoAdiado(TWinControl *b) : bar(b) { bar->DisableAlign(); }
  ~AlinhamentoAdiado() { bar->EnableAlign(); }
  // A copy would call EnableAlign a second time for a single DisableAlign, so copying is ruled
  // out.
  AlinhamentoAdiado(const AlinhamentoAdiado &) = delete;
  AlinhamentoAdiado &operator=(const AlinhamentoAdiado &) = delete;
};

// The font is built on the first call and shared from then on; each button assigns it to its own
// font.
const TFont &FonteDoBotao() {
  static const TFont fonte = [] {
    TFont f;
    f.SetName("MS Sans Serif");
    f.SetSize(8);
    f.SetStyle(fsBold);
    f.SetColor(clNavy);
    return f;
  }();
  return fonte;
}

}  // namespace

TToolBarPadrao CriaToolBarPadrao(TForm *form, TWinControl *parent, TFamilia familia, int alturaPainel) {
  TToolBarPadrao bar;
  const int alturaBotao = familia == FamiliaNova ? 36 : 26;
  bar.Panel_ToolBar = CreateControl<TPanel>(form, parent, "Panel_ToolBar");
  bar.Panel_ToolBar->SetAlign(alTop);
  // A height of zero or less asks for the default, button height plus 11. For the newer family
  // that is 36 + 11 = 47; the 5 of the top strip and the 3 of the bevel leave 39 for a bar with
  // buttons of 36.
  bar.Panel_ToolBar->SetHeight(alturaPainel > 0 ? alturaPainel : alturaBotao + 11);
  bar.Panel_ToolBar->SetBevelOuter(bvNone);
  bar.Panel_ToolBar->SetColor(clWhite);
  bar.Panel_TopToolBar = CreateControl<TPanel>(form, bar.Panel_ToolBar, "Panel_TopToolBar");
  bar.Panel_TopToolBar->SetAlign(alTop);
  bar.Panel_TopToolBar->SetHeight(5);
  bar.Panel_TopToolBar->SetBevelOuter(bvNone);
  bar.Panel_TopToolBar->SetColor(clWhite);
  bar.Bevel_Panel = CreateControl<TBevel>(form, bar.Panel_ToolBar, "Bevel_Panel");
  bar.Bevel_Panel->SetShape(bsBottomLine);
  bar.Bevel_Panel->SetAlign(alBottom);
  bar.Bevel_Panel->SetHeight(3);
  bar.ToolBar1 = CreateControl<TToolBar>(form, bar.Panel_ToolBar, "ToolBar1");
  bar.ToolBar1->SetAlign(alClient);
  bar.ToolBar1->SetButtonHeight(alturaBotao);
  bar.ToolBar1->SetIndent(2);
  bar.ToolBar1->SetColor(clWhite);
  return bar;
}

TDataSource *CriaFonteLeitura(TForm *form, const QString &nome, TDataSet *dados) {
  auto *f = new TDataSource(form);
  f->SetName(nome);
  f->SetDataSet(dados);
  // Without AutoEdit, typing in a bound control doesn't put the dataset into edit mode.
  f->SetAutoEdit(false);
  return f;
}

TLabel *CriaRotulo(TForm *form, TWinControl *parent, const QString &nome, const QString &texto, int x, int y, int w) {
  auto *l = CreateControl<TLabel>(form, parent, nome);
  l->SetCaption(texto);
  l->SetBounds(x, y, w, 16);
  return l;
}

TLabel *CriaAvisoRestricao(TForm *form, TWinControl *parent, const QString &nome) {
  auto *l = CreateControl<TLabel>(form, parent, nome);
  l->SetAlign(alTop);
  l->SetHeight(20);
  l->SetLayout(tlCenter);
  l->Font()->SetStyle(fsBold);
  l->Font()->SetColor(clMaroon);
  // The notice starts hidden and takes no room at the top until MostraRestricaoUsuario shows it.
  l->SetVisible(false);
  return l;
}

// Shows or hides the notice made by CriaAvisoRestricao. When it applies, semFuncionario picks the
// reason given: the user has no employee record, or has one without the right. The command in the
// text carries the login trimmed and in lower case.
void MostraRestricaoUsuario(TLabel *aviso, bool restrito, bool semFuncionario, const QString &usuario,
                            const QString &linhas, const QString &direito) {
  aviso->SetVisible(restrito);
  if (!restrito) return aviso->SetCaption(QString());
  const QString login = usuario.trimmed().toLower();
  aviso->SetCaption(QString("  Só aparecem os %1 criados por você: %2 (o administrador o dá com: kovra-db clerk %3 "
                            "--existing --direitos %4).")
                        .arg(linhas,
                             semFuncionario
                                 ? QString("o usuário %1 não tem cadastro de funcionário, que lhe daria o direito de ver "
                                           "todos").arg(usuario.trimmed())
                                 : QString("o seu cadastro de funcionário não tem o direito de ver todos"),
                             login, direito));
}

TDBEdit *CriaEditDados(TForm *form, TWinControl *parent, const QString &nome, TDataSource *fonte, const QString &campo,
                       int x, int y, int w) {
  auto *e = CreateControl<TDBEdit>(form, parent, nome);
  e->SetDataSource(fonte);
  e->SetDataField(campo);
  e->SetBounds(x, y, w, 22);
  return e;
}

TDBText *CriaTextoDados(TForm *form, TWinControl *parent, const QString &nome, TDataSource *fonte, const QString &campo,
                        int x, int y, int w) {
  auto *t = CreateControl<TDBText>(form, parent, nome);
  t->SetDataSource(fonte);
  t->SetDataField(campo);
  // The text sits 3 lower than the given y to line up with an edit placed at the same y: at y =
  // 100 it covers 103 to 121, inside the edit's 100 to 122.
  t->SetBounds(x, y + 3, w, 18);
  return t;
}

TSpeedButton *CriaBotaoPesquisa(TForm *form, TWinControl *parent, const QString &nome, int x, int y) {
  auto *b = CreateControl<TSpeedButton>(form, parent, nome);
  b->SetCaption("...");
  // The size of 22 matches the height CriaEditDados gives, so the button fits beside an edit at
  // the same y.
  b->SetBounds(x, y, 22, 22);
  return b;
}

TDBGrid *CriaGradeLeitura(TForm *form, TWinControl *parent, const QString &nome, TDataSource *fonte,
                          std::initializer_list<std::tuple<const char *, const char *, int>> colunas) {
  auto *g = CreateControl<TDBGrid>(form, parent, nome);
  g->SetDataSource(fonte);
  g->SetReadOnly(true);
  // The grid is held back while the columns are added, so it refreshes once for the whole list.
  g->BeginUpdate();
  for (auto [campo, titulo, largura] : colunas) g->AddColumn(campo, titulo, largura);
  g->EndUpdate();
  return g;
}

// The prefix keeps the names apart when a form has more than one such set. Buttons are 80 wide and
// 84 apart: with x = 10 they start at 10, 94 and 178. Their clicks are left for the caller to
// assign.
TBotoesMarcacao CriaBotoesMarcacao(TForm *form, TWinControl *parent, const QString &prefixo, int x, int y) {
  const auto botao = [&](const QString &nome, const QString &caption, const QString &dica, int left) {
    auto *b = CreateControl<TSpeedButton>(form, parent, prefixo + nome);
    b->SetCaption(caption);
    b->SetHint(dica);
    b->SetShowHint(true);
    b->SetBounds(left, y, 80, 27);
    return b;
  };
  return {botao("SelecionarTodos", "Todos", "Selecionar Todos", x),
          botao("DesmarcarTodos", "Nenhum", "Desmarcar Todos", x + 84),
          botao("InverterSelecao", "Inverter", "Inverter Seleção", x + 168)};
}

TSpeedButton *CriaBotao(TForm *form, TToolBar *bar, const QString &nome, const QString &caption,
                        const QString &hint, TFamilia familia) {
  // Declared before the button so that it lives until the function returns; the bar then aligns
  // once, with the final width and glyph known.
  const AlinhamentoAdiado adiado(bar);
  auto *botao = CreateControl<TSpeedButton>(form, bar, nome);
  botao->SetFlat(true);
  botao->SetCaption(caption);
  botao->SetHint(hint);
  botao->SetShowHint(!hint.isEmpty());
  botao->Font()->Assign(FonteDoBotao());
  botao->SetLayout(familia == FamiliaNova ? blGlyphTop : blGlyphLeft);
  // The name does double duty: it identifies the control and selects the glyph, so renaming a
  // button can cost it its picture.
  botao->Glyph()->SetImage(GlifoDoBotao(nome));
  botao->SetWidth(familia == FamiliaNova ? 64 : 78);
  return botao;
}

TToolButton *CriaDivisor(TForm *form, TToolBar *bar, const QString &nome) {
  const AlinhamentoAdiado adiado(bar);
  auto *divisor = CreateControl<TToolButton>(form, bar, nome);
  divisor->SetStyle(tbsSeparator);
  return divisor;
}

TPopupMenu *CriaPopup(TForm *form, const QString &nome) {
  auto *menu = new TPopupMenu(form);
  menu->SetName(nome);
  return menu;
}

TTabSheet *CriaAba(TForm *form, TPageControl *paginas, const QString &nome, const QString &titulo) {
  auto *aba = CreateControl<TTabSheet>(form, paginas, nome);
  aba->SetPageControl(paginas);
  aba->SetCaption(titulo);
  return aba;
}

TMenuItem *CriaItem(TForm *form, TPopupMenu *menu, const QString &nome, const QString &caption,
                    const QString &shortCut) {
  auto *item = new TMenuItem(form);
  item->SetName(nome);
  item->SetCaption(caption);
  // An empty text means no shortcut, and the item is then reached only through the menu.
  if (!shortCut.isEmpty()) item->SetShortCut(TextToShortCut(shortCut));
  menu->Items()->Add(item);
  return item;
}

TMenuItem *CriaItemDoBotao(TForm *form, TPopupMenu *menu, const QString &nome, const QString &caption,
                           const QString &shortCut, TSpeedButton *botao) {
  TMenuItem *item = CriaItem(form, menu, nome, caption, shortCut);
  // Going through the button's Click gives menu and button one handler, even if that handler is
  // assigned later. The item keeps the bare pointer, so the button must live as long as the item
  // can be clicked.
  item->OnClick = [botao](TComponent *) { botao->Click(); };
  return item;
}

TsiLang *CriaTraducao(TForm *form, const QString &nome) {
  auto *lang = new TsiLang(form);
  lang->SetName(nome);
  // The dispatcher belongs to the library data module, so a form created before that module exists
  // gets a translator without one.
  if (DataModule_Library) lang->SetLangDispatcher(DataModule_Library->siLangDispatcher_Main);
  return lang;
}

// ---- Enter ---------------------------------------------------------------------

void RegraEnter(TForm *form, QChar &Key, int excecoes) {
  if (Key != u'\r') return;
  TWinControl *ativo = form->ActiveControl();
  // With this flag a form without an active control ignores Enter. Without it the null control
  // goes on to SelectNext.
  if (!ativo && (excecoes & SemControleNadaFaz)) return;
  const bool gradeCx = dynamic_cast<TcxGridDBTableView *>(ativo) != nullptr;
  // The two grid kinds are kept exclusive, so each obeys its own exception flag.
  auto *grade = gradeCx ? nullptr : dynamic_cast<TDBGrid *>(ativo);
  if (grade && (excecoes & NaoMoveEmGrade)) {
    const int colunas = grade->FieldCount();
    // Enter steps to the next column and wraps around: with 4 columns, index 1 goes to 2 and index
    // 3 goes back to 0. The row doesn't change, and Key is left as it was.
    if (colunas > 0) grade->SetSelectedIndex(grade->SelectedIndex() + 1 < colunas ? grade->SelectedIndex() + 1 : 0);
    return;
  }
  if (gradeCx && (excecoes & NaoMoveEmGradeCx)) return;
  if (dynamic_cast<TCustomMemo *>(ativo) && (excecoes & NaoMoveEmMemo)) return;
  // Clearing the key marks it as handled, so the control losing the focus doesn't act on Enter as
  // well. The exceptions above return before this and leave the key to their control.
  Key = QChar();
  // The flag has a second effect here: a failed change of focus is swallowed, while without the
  // flag the exception reaches the caller.
  if (excecoes & SemControleNadaFaz) {
    try {
      form->SelectNext(ativo, true, true);
    } catch (const Exception &) {
      // a control that refuses the focus keeps the user where he is
    }
    return;
  }
  form->SelectNext(ativo, true, true);
}

// ---- rights ----------------------------------------------------------------------

std::unique_ptr<TQuery> ConsultaDireitosUsuario() {
  // The query has no owner form, so the unique_ptr alone frees it. It is returned closed, and the
  // caller opens it.
  auto query = std::make_unique<TQuery>();
  query->SetDatabaseName("Data_Base");
  query->SQL()->Add(
      "SELECT NVL(kovra.pkg_kovra.get_NO_INSERT,0) NO_INSERT, NVL(kovra.pkg_kovra.get_NO_UPDATE,0) NO_UPDATE, "
      "NVL(kovra.pkg_kovra.get_NO_DELETE,0) NO_DELETE from DUAL");
  return query;
}

// Each flag is true only when its column is exactly 1. NVL turns a null into 0, so a value that
// was never set reads as false.
TDireitosUsuario LeDireitosUsuario() {
  const std::unique_ptr<TQuery> query = ConsultaDireitosUsuario();
  query->Open();
  TDireitosUsuario direitos;
  direitos.NO_Insert = query->FieldByName("NO_INSERT")->AsFloat() == 1;
  direitos.NO_Update = query->FieldByName("NO_UPDATE")->AsFloat() == 1;
  direitos.NO_Delete = query->FieldByName("NO_DELETE")->AsFloat() == 1;
  return direitos;
}

// ---- grids ----------------------------------------------------------------------

void CriaListaPesquisa(TForm *form, const QString &captionPesquisar, TListaPesquisa &l) {
  // The query is left without SQL and closed, for the caller to fill in. Its components have fixed
  // names, so this is meant to run once per form.
  l.Query = new TQuery(form);
  l.Query->SetName("Query");
  l.Query->SetDatabaseName("Data_Base");
  l.DataSource1 = new TDataSource(form);
  l.DataSource1->SetName("DataSource1");
  l.DataSource1->SetDataSet(l.Query);
  l.DBGrid1 = CreateControl<TDBGrid>(form, form, "DBGrid1");
  l.DBGrid1->SetAlign(alClient);
  l.DBGrid1->SetDataSource(l.DataSource1);
  l.DBGrid1->SetReadOnly(true);
  l.DBGrid1->SetOptions(l.DBGrid1->Options() | dgRowSelect);
  l.DBGrid1->TitleFont()->SetStyle(fsBold);
  l.PopupMenu1 = CriaPopup(form, "PopupMenu1");
  l.Pesquisar1 = CriaItem(form, l.PopupMenu1, "Pesquisar1", captionPesquisar, "F3");
  l.OK1 = CriaItem(form, l.PopupMenu1, "OK1", "OK", "Enter");
  l.Cancela1 = CriaItem(form, l.PopupMenu1, "Cancela1", "Cancela", "Esc");
  l.DBGrid1->SetPopupMenu(l.PopupMenu1);
  // Column widths are adjusted after each opening, since the fields and their labels may differ
  // from one statement to the next.
  l.Query->AfterOpen = [](TDataSet *d) { LarguraPelosTitulos(d); };
}

void LarguraPelosTitulos(TDataSet *dataSet) {
  for (TField *field : dataSet->Fields())
    field->SetDisplayWidth(std::max(field->DisplayWidth(), int(field->DisplayLabel().size()) + 4));
  // Tells the bound controls that the layout changed, so a grid picks up the new widths.
  dataSet->DataEvent(deLayoutChange);
}

// ---- markers ---------------------------------------------------------------------

QString CampoEntreAspas(const QString &campo) {
  // Quotes inside the name are doubled, so the name can't end the identifier early: a"b becomes
  // "a""b". A quoted name is also matched by exact case in Oracle.
  return u'"' + QString(campo).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

int UltimaLinhaContendo(const TDBStringList &linhas, const QString &texto, int aPartirDe) {
  // Searching from the end finds the last marker, the one that counts when an inner part of the
  // statement carries the same text. An empty list gives -1.
  for (int i = linhas.Count() - 1; i >= aPartirDe; --i)
    if (linhas.Strings(i).contains(texto)) return i;
  return -1;
}

void OrdenaPorMarcadores(TQuery *query, const QString &linhaOrderBy, TVarianteMarcadores variante) {
  TDBStringList *sql = query->SQL();
  sql->BeginUpdate();
  // A marker on the first line is no marker: the statement itself starts there.
  const int orderBy = UltimaLinhaContendo(*sql, MarcadorOrderBy, 1);
  // An existing ORDER BY marker is cut off with all that follows, and any filter above it stays.
  // With none, Padrao always adds the WHERE marker and EntryGrid5 adds it only if the text lacks
  // one, so the place for a filter comes before the sort; other variants add just the sort.
  if (orderBy > 0)
    while (sql->Count() > orderBy) sql->Delete(sql->Count() - 1);
  else if (variante == TVarianteMarcadores::Padrao ||
           (variante == TVarianteMarcadores::EntryGrid5 && !sql->Text().contains(MarcadorWhere)))
    sql->Add(MarcadorWhere);
  sql->Add(MarcadorOrderBy);
  sql->Add(linhaOrderBy);
  sql->EndUpdate();
  query->Open();
}

void OrdenaAposMarcador(TQuery *query, const QString &marcador, const QString &linhaOrderBy) {
  QString texto = query->SQL()->Text();
  const int posicao = int(texto.indexOf(marcador));
  // Without the marker the whole statement is wrapped as a subquery, so the sort applies to its
  // result columns. On the next sort the marker is found and the text before it, already wrapped,
  // is reused, so the nesting never grows.
  texto = posicao >= 0 ? texto.left(posicao) : "SELECT * FROM (" + texto + ") X";
  TDBStringList *sql = query->SQL();
  sql->BeginUpdate();
  sql->SetText(texto);
  sql->Add(marcador);
  sql->Add(linhaOrderBy);
  sql->EndUpdate();
  query->Open();
}

void OrdenaColunaPorMarcadores(TColumn *Column, TVarianteMarcadores variante) {
  // Only a grid fed by a TQuery can be sorted this way, since the order is changed by rewriting
  // SQL; for other datasets nothing happens.
  auto *query = dynamic_cast<TQuery *>(Column->Grid()->DataSet());
  if (!query) return;
  TCursorAmpulheta ampulheta;
  OrdenaPorMarcadores(query, "ORDER BY " + CampoEntreAspas(Column->FieldName()), variante);
}
