#pragma once
// Browse screen of the newer family: its own main query with cached updates, a
// search button, the criteria filter, the listing and buttons that follow the rows
// and the user's rights. A descendant writes MainTable's statements and its record
// editor's calls; it sets Grid (or cxGridTV, cxGridBandTV) before the base FormShow.
#include "C_FormKit.h"

#include <DBTables.h>

class TColumn;
class TDBGrid;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;
class TF_FiltroGlobal2;

class TF_EntryGrid5 : public TForm {
public:
  explicit TF_EntryGrid5(TComponent *AOwner);

  TPanel *Template_Panel1;
  TPanel *Panel_ToolBar;
  TPanel *Panel_TopToolBar;
  TToolBar *ToolBar1;
  TBevel *Bevel_Panel;
  TToolButton *Template_Separator1;
  TSpeedButton *B_Novo, *B_Altera, *B_Exclui;
  TToolButton *Template_Separator2;
  TSpeedButton *B_Localiza, *B_Pesquisa_Principal, *B_Filtro, *B_Print;
  TToolButton *Template_Separator3;
  TSpeedButton *B_Sair;
  TPopupMenu *PopupMenu1;
  TMenuItem *Novo1, *Altera1, *Exclui1, *N1, *Filtro1, *Imprime1, *N2, *Sair1;
  TQuery *MainTable;
  TDataSource *DS_MainTable;
  TUpdateSQL *UPD_MainTable;
  TQuery *Q_Criterio_Filtro2;
  TUpdateSQL *Upd_Criterio;
  TsiLang *siLang_F_EntryGrid5;

  TF_FiltroGlobal2 *F_FiltroGlobal2 = nullptr;
  bool NO_Insert = false, NO_Update = false, NO_Delete = false;
  TDBGrid *Grid = nullptr;
  TcxGridDBTableView *cxGridTV = nullptr;
  TcxGridDBBandedTableView *cxGridBandTV = nullptr;
  QString Log_Kovra;

  // The buttons follow the rows and the rights.
  virtual void Ativa_Desativa_Botoes();

  // Descendants extend these and call the base first.
  virtual void FormCreate(TComponent *Sender);
  virtual void FormShow(TComponent *Sender);
  virtual void FormClose(TComponent *Sender, TCloseAction &Action);
  virtual void FormDestroy(TComponent *Sender);
  virtual void FormKeyPress(TComponent *Sender, QChar &Key);
  virtual void B_NovoClick(TComponent *Sender);
  virtual void B_AlteraClick(TComponent *Sender);
  virtual void B_ExcluiClick(TComponent *Sender);
  // Writes a pending edit to its field; descendants then search.
  virtual void B_LocalizaClick(TComponent *Sender);
  virtual void B_FiltroClick(TComponent *Sender);
  virtual void B_PrintClick(TComponent *Sender);
  virtual void B_SairClick(TComponent *Sender);
  virtual void Novo1Click(TComponent *Sender);
  virtual void Altera1Click(TComponent *Sender);
  virtual void Exclui1Click(TComponent *Sender);
  virtual void Filtro1Click(TComponent *Sender);
  virtual void Imprime1Click(TComponent *Sender);
  virtual void Sair1Click(TComponent *Sender);
  virtual void MainTableAfterOpen(TDataSet *DataSet);
  virtual void MainTableAfterPost(TDataSet *DataSet);
  virtual void MainTableAfterDelete(TDataSet *DataSet);
  // Title-click sort of a grid on the marker lines.
  virtual void CliqueTitulo(TColumn *Column);
  // Title-click sort of a DevExpress view, turning the direction on each click.
  virtual void CliqueTituloCxGrid(TcxGrid *pGrid, TColumn *Column);
};
