#pragma once
// The inconsistencies of a failed online accounting posting, listed and printed.
// The simple-screen base (tool bar with B_Sair and its Esc item) is built here until
// the framework's base forms take it over.
#include <Buttons.h>
#include <ComCtrls.h>
#include <DBTables.h>
#include <ExtCtrls.h>
#include <Forms.h>
#include <Menus.h>
#include <ReportComponents.h>
#include <cxGrid.h>

class TF_ProcessarContabilizacaoInconsistencia : public TForm {
public:
  explicit TF_ProcessarContabilizacaoInconsistencia(TComponent *AOwner);

  QString sEmpresaContabil, sPeriodoContabil;

  TPanel *Panel_ToolBar, *Panel_TopToolBar;
  TToolBar *ToolBar1;
  TBevel *Bevel_Panel;
  TSpeedButton *B_Sair, *B_Imprime;
  TPopupMenu *PopupMenu3;
  TMenuItem *Sair1;

  TQuery *Q_Inconsistencia;
  TDataSource *DS_Inconsistencia;
  TcxGrid *cxGrid1;
  TcxGridDBTableView *cxGrid1DBTableView1;
  TcxGridDBColumn *cxGrid1DBTableView1CODIGO_EMPRESA, *cxGrid1DBTableView1DATA, *cxGrid1DBTableView1CHAVE,
      *cxGrid1DBTableView1ESPECIE, *cxGrid1DBTableView1DOCUMENTO, *cxGrid1DBTableView1DESCRICAO;

  TppDBPipeline *Q_Relatorio;
  TppReport *Relatorio;
  TppLabel *pplbEmpresa, *pplbPeriodo;

  void FormCreate(TComponent *Sender);
  void B_ImprimeClick(TComponent *Sender);
  void B_SairClick(TComponent *Sender);
  void RelatorioBeforePrint(TComponent *Sender);

private:
  TSpeedButton *BotaoFerramenta(const QString &nome, const QString &titulo, const QString &dica, int posicao);
  void MontaRelatorio();
};

extern TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia;
