#pragma once
// Browse screen of the older family: the rows of a main query in a grid, with new,
// change, delete, filter, print and exit. A descendant sets MainTable in its
// FormCreate (after the base's), sets Grid in its FormShow (before the base's) and
// opens its record editor from B_NovoClick, B_AlteraClick and B_ExcluiClick.
#include "C_FormKit.h"

#include <DBTables.h>

class TColumn;
class TDBGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;

class TF_EntryGrid2 : public TForm {
public:
  explicit TF_EntryGrid2(TComponent *AOwner);

  TPanel *Panel_ToolBar;
  TPanel *Panel_TopToolBar;
  TToolBar *ToolBar1;
  TBevel *Bevel_Panel;
  TSpeedButton *B_Novo, *B_Altera, *B_Exclui;
  TToolButton *ToolButton1;
  TSpeedButton *B_Filtro, *B_Print;
  TToolButton *ToolButton2;
  TSpeedButton *B_Sair;
  TPopupMenu *PopupMenu1;
  TMenuItem *Novo1, *Altera1, *Exclui1, *N1, *Filtro1, *Imprime1, *N2, *Sair1, *N3, *Permisses1;

  TQuery *MainTable = nullptr;
  TQuery *MainTableFiltro = nullptr;
  QString SQL_INICIAL_Filtro;
  QString ULTIMO_CRITERIO_Filtro;
  QString ULTIMO_ORDER_BY_Filtro;
  QString ULTIMA_CONDICAO_EXTRA;
  bool NO_Insert = false, NO_Update = false, NO_Delete = false;
  TDBGrid *Grid = nullptr;
  TcxGridDBTableView *cxGridTV = nullptr;
  TcxGridDBBandedTableView *cxGridBandTV = nullptr;
  QString Log_Kovra;

  void SetMaintableFiltro(TQuery *Query) { MainTableFiltro = Query; }
  QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
  QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
  // Filters with an extra condition given by the screen, without showing the dialog.
  virtual void AplicaFiltro(const QString &Condicao);
  // Reads the current row of MainTable again from the database, without writing it.
  virtual void AtualizaValueFields(const QString &pChaveUnica);

  // Descendants extend these and call the base first.
  virtual void FormCreate(TComponent *Sender);
  virtual void FormShow(TComponent *Sender);
  virtual void FormDestroy(TComponent *Sender);
  virtual void FormKeyPress(TComponent *Sender, QChar &Key);
  virtual void B_NovoClick(TComponent *Sender);
  virtual void B_AlteraClick(TComponent *Sender);
  virtual void B_ExcluiClick(TComponent *Sender);
  virtual void B_FiltroClick(TComponent *Sender);
  virtual void B_PrintClick(TComponent *Sender);
  virtual void B_SairClick(TComponent *Sender);
  virtual void Novo1Click(TComponent *Sender);
  virtual void Altera1Click(TComponent *Sender);
  virtual void Exclui1Click(TComponent *Sender);
  virtual void Filtro1Click(TComponent *Sender);
  virtual void Imprime1Click(TComponent *Sender);
  virtual void Sair1Click(TComponent *Sender);
  // Title-click sort with the direction toggled on each click.
  virtual void OnCliqueTitulo(TColumn *Column);

private:
  void Filtra(bool oculto, const QString &condicaoExtra);
};

// Title-click sort of a grid without markers of its own: the statement is wrapped
// once and sorted by the clicked column.
void OrdenaGridPorColuna(TDBGrid *Grid, TColumn *Column);
