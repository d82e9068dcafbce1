#pragma once
// What the base forms share: the white tool bar with its flat buttons and the
// popup items that click them, the Enter rule, the user's rights, the cursor
// kept while a query is rewritten, and the comment marker lines of a screen's
// SQL that sorting, filtering and the lookups rewrite.
#include <Buttons.h>
#include <DBCtrls.h>
#include <ComCtrls.h>
#include <DBTables.h>
#include <Forms.h>
#include <Menus.h>
#include <siLang.h>

#include <initializer_list>
#include <memory>
#include <tuple>

class TDBGrid;
class TColumn;

// ---- the shared tool bar ------------------------------------------------------

struct TToolBarPadrao {
  TPanel *Panel_ToolBar = nullptr;
  TPanel *Panel_TopToolBar = nullptr;
  TToolBar *ToolBar1 = nullptr;
  TBevel *Bevel_Panel = nullptr;
};

enum TFamilia { FamiliaAntiga, FamiliaNova };

// The white panel at the top of a form: a strip, the tool bar and a bottom line.
// The newer family's buttons carry their glyph above the caption, so its panel is taller.
TToolBarPadrao CriaToolBarPadrao(TForm *form, TWinControl *parent, TFamilia familia, int alturaPainel = 0);
// A flat tool button with a bold navy caption, appended to the right of the bar.
TSpeedButton *CriaBotao(TForm *form, TToolBar *bar, const QString &nome, const QString &caption,
                        const QString &hint, TFamilia familia);
// A read-only source of a dataset (its rows are shown, never edited through it).
TDataSource *CriaFonteLeitura(TForm *form, const QString &nome, TDataSet *dados);
// A caption at a place of its parent, one line high.
TLabel *CriaRotulo(TForm *form, TWinControl *parent, const QString &nome, const QString &texto, int x, int y, int w);
// The line at the top of a browser that shows a clerk only the rows he made himself, because
// his employee (kovra_rh.funcionario) does not see every row: hidden until it has a text
// (MostraRestricaoUsuario), so that an empty list is never taken for none at all.
TLabel *CriaAvisoRestricao(TForm *form, TWinControl *parent, const QString &nome);
// Shows why the browser lists only the user's own rows ("títulos a receber"), or hides the
// line when it lists all: semFuncionario, the login has no employee; else his employee lacks
// the right (the column of kovra_rh.funcionario) that the administrator gives with kovra-db.
void MostraRestricaoUsuario(TLabel *aviso, bool restrito, bool semFuncionario, const QString &usuario,
                            const QString &linhas, const QString &direito);
// A data-aware edit of a field at a place of its parent, one line high.
TDBEdit *CriaEditDados(TForm *form, TWinControl *parent, const QString &nome, TDataSource *fonte, const QString &campo,
                       int x, int y, int w);
// A field's text beside an edit placed at the same y.
TDBText *CriaTextoDados(TForm *form, TWinControl *parent, const QString &nome, TDataSource *fonte, const QString &campo,
                        int x, int y, int w);
// The "..." button of a lookup, beside its edit.
TSpeedButton *CriaBotaoPesquisa(TForm *form, TWinControl *parent, const QString &nome, int x, int y);
// The three buttons that tick every row, none or the other rows ("Todos", "Nenhum",
// "Inverter"), side by side from x on the parent.
struct TBotoesMarcacao {
  TSpeedButton *Todos, *Nenhum, *Inverter;
};
TBotoesMarcacao CriaBotoesMarcacao(TForm *form, TWinControl *parent, const QString &prefixo, int x, int y);
// A read-only grid of a data source with its columns (field, caption, width), in order.
TDBGrid *CriaGradeLeitura(TForm *form, TWinControl *parent, const QString &nome, TDataSource *fonte,
                          std::initializer_list<std::tuple<const char *, const char *, int>> colunas);
// A divider between groups of buttons.
TToolButton *CriaDivisor(TForm *form, TToolBar *bar, const QString &nome);
TPopupMenu *CriaPopup(TForm *form, const QString &nome);
// A page of the page control, after its last one.
TTabSheet *CriaAba(TForm *form, TPageControl *paginas, const QString &nome, const QString &titulo);
// A popup item; "-" makes a separator.
TMenuItem *CriaItem(TForm *form, TPopupMenu *menu, const QString &nome, const QString &caption,
                    const QString &shortCut = {});
// An item whose click clicks the button (Novo1 clicks B_Novo).
TMenuItem *CriaItemDoBotao(TForm *form, TPopupMenu *menu, const QString &nome, const QString &caption,
                           const QString &shortCut, TSpeedButton *botao);

// The newer family's translation component, bound to the module's language switch.
TsiLang *CriaTraducao(TForm *form, const QString &nome);

// ---- the Enter rule -----------------------------------------------------------

// Controls on which Enter does not move on; the rest of the form moves to the next
// control in tab order and consumes the key.
enum TExcecaoEnter {
  NaoMoveEmGrade = 1,       // data-aware grid: next column (wrapping), the key reaches the grid
  NaoMoveEmMemo = 2,        // any multi-line edit
  NaoMoveEmGradeCx = 4,     // DevExpress grid view
  SemControleNadaFaz = 8,   // no active control: nothing happens, failures while moving ignored
};
void RegraEnter(TForm *form, QChar &Key, int excecoes);

// ---- the user's rights --------------------------------------------------------

struct TDireitosUsuario {
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
};
// Read on "Data_Base" for the connected user; a column other than 1 grants the right.
TDireitosUsuario LeDireitosUsuario();
// The statement LeDireitosUsuario opens, for a screen that reads it ahead with its own.
std::unique_ptr<TQuery> ConsultaDireitosUsuario();

// ---- cursor -------------------------------------------------------------------

// The hourglass while it lives; the normal cursor afterwards, also on failure.
class TCursorAmpulheta {
public:
  explicit TCursorAmpulheta(TCursor cursor = crHourGlass) { Screen->SetCursor(cursor); }
  ~TCursorAmpulheta() { Screen->SetCursor(crDefault); }
  TCursorAmpulheta(const TCursorAmpulheta &) = delete;
  TCursorAmpulheta &operator=(const TCursorAmpulheta &) = delete;
};

// ---- grids --------------------------------------------------------------------

// Every field of an open dataset shown wide enough for its title in a grid's own
// columns (the lookups list statements they know nothing of).
void LarguraPelosTitulos(TDataSet *dataSet);

// The list of a lookup: Query on "Data_Base" (its fields sized by their titles when it
// opens), shown read-only by rows in DBGrid1 filling the form, whose popup offers the
// search (F3, under captionPesquisar), OK (Enter) and Cancela (Esc). The lookups inherit
// these members; the caller wires the clicks.
struct TListaPesquisa {
  TDBGrid *DBGrid1;
  TDataSource *DataSource1;
  TQuery *Query;
  TPopupMenu *PopupMenu1;
  TMenuItem *Pesquisar1, *OK1, *Cancela1;
};
void CriaListaPesquisa(TForm *form, const QString &captionPesquisar, TListaPesquisa &l);

// ---- SQL marker lines ---------------------------------------------------------

extern const QString MarcadorWhere;    // "/* Clausula WHERE */"
extern const QString MarcadorOrderBy;  // "/* Clausula ORDER BY */"

// A column name between double quotes, its own double quotes doubled.
QString CampoEntreAspas(const QString &campo);
// The last line (from index `aPartirDe` on) that contains the text; -1 when none does.
int UltimaLinhaContendo(const TDBStringList &linhas, const QString &texto, int aPartirDe = 0);

// The title-click sort on the marker lines: drops the last ORDER BY marker and what
// follows it, puts the WHERE marker in when the text needs one, appends the marker
// and the sort line, and opens the query.
enum class TVarianteMarcadores {
  Padrao,      // adds the WHERE marker when there was no ORDER BY marker
  EntryGrid5,  // adds it only when the text has no WHERE marker anywhere
  Pesquisa,    // the lookups: their statement always carries both markers
};
void OrdenaPorMarcadores(TQuery *query, const QString &linhaOrderBy, TVarianteMarcadores variante);
// The older screens' title-click sort: the text cut before the marker (a statement without
// it wrapped once as a derived table), the marker and the sort line appended, the query opened.
void OrdenaAposMarcador(TQuery *query, const QString &marcador, const QString &linhaOrderBy);
// Rule A on the query behind a grid column: "ORDER BY" + the quoted field.
void OrdenaColunaPorMarcadores(TColumn *Column, TVarianteMarcadores variante);
