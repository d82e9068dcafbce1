#pragma once
// A small data-entry screen over KOVRA.AUTO_TEXTO, built the way the system's
// screens are: a white tool bar of flat buttons, a popup menu with the
// framework's shortcuts, data-aware edits over the current row, the grid of all
// rows, Enter moving to the next field, a modal child.
#include <Buttons.h>
#include <ComCtrls.h>
#include <DBCtrls.h>
#include <DBGrids.h>
#include <DBTables.h>
#include <Forms.h>
#include <Menus.h>

class TF_DemoDetalhe : public TForm {
public:
  explicit TF_DemoDetalhe(TComponent *AOwner);
  TLabel *Label1;
  TEdit *Edit1;
  TButton *B_OK, *B_Cancela;
};

class TF_DemoAutoTexto : public TForm {
public:
  explicit TF_DemoAutoTexto(TComponent *AOwner);

  TQuery *Q_AutoTexto, *Q_Processo;
  TUpdateSQL *UPD_AutoTexto;
  TDataSource *DS_AutoTexto, *DS_Processo;
  TPanel *Panel_ToolBar;
  TToolBar *ToolBar1;
  TBevel *Bevel_Panel;
  TSpeedButton *B_Novo, *B_Grava, *B_Exclui, *B_Detalhe, *B_Sair;
  TGroupBox *GroupBox1;
  TDBEdit *DBEdit_Codigo, *DBEdit_Assunto;
  TDBLookupComboBox *DBLookup_Processo;
  TDBMemo *DBMemo_Mensagem;
  TDBGrid *DBGrid1;
  TStatusBar *StatusBar1;
  TPopupMenu *PopupMenu1;
  TMenuItem *Novo1, *Grava1, *Exclui1, *Sair1;
  TF_DemoDetalhe *F_Detalhe = nullptr;
  QString Confirmado;

  virtual void FormShow(TComponent *Sender);
  virtual void FormKeyPress(TComponent *Sender, QChar &Key);
  void B_NovoClick(TComponent *Sender);
  void B_GravaClick(TComponent *Sender);
  void B_ExcluiClick(TComponent *Sender);
  void B_DetalheClick(TComponent *Sender);
  void B_SairClick(TComponent *Sender);

private:
  TSpeedButton *ToolButton(const QString &name, const QString &caption, const QString &hint, int left);
  TMenuItem *MenuItem(const QString &name, const QString &caption, const QString &shortCut, TSpeedButton *button);
  TLabel *Caption(const QString &text, int left, int top);
};
