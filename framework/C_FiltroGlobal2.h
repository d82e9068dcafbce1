#pragma once
// The newer browse screens' filter builder: rows of criteria (connector, field,
// operator, values) turned into condition lines after the WHERE marker of the main
// query. Every value the user typed travels as a parameter of the query.
#include "C_FiltroGlobal.h"

#include <DBCGrids.h>

class TF_FiltroGlobal2 : public TForm {
public:
  explicit TF_FiltroGlobal2(TComponent *AOwner);

  TPanel *Panel_ToolBar;
  TToolBar *ToolBar1;
  TSpeedButton *B_OK, *B_Cancela;
  TPanel *Panel_Cabecalho;
  TDBNavigator *DBNavigator1;
  TDBCtrlGrid *DBCtrlGrid1;
  TDBComboBox *DBComboBox3;  // CONECTOR
  TDBComboBox *DBComboBox1;  // CAMPO
  TDBComboBox *DBComboBox2;  // OPERADOR
  TDBEdit *DBEdit1;          // VALOR1
  TDBEdit *DBEdit2;          // VALOR2
  TQuery *Q_Criterio;
  TUpdateSQL *Upd_Criterio;
  TDataSource *DS_Criterio;
  TQuery *QryTeste;

  QString CampoDefault;
  std::vector<TParametroFiltro> ParametersValues;
  bool OK = false;

  // Shows the criteria and, on OK, rewrites and reopens MTable itself.
  virtual void Filtro(TQuery *MTable);

  virtual void B_OKClick(TComponent *Sender);
  virtual void B_CancelaClick(TComponent *Sender);
  virtual void Q_CriterioNewRecord(TDataSet *DataSet);
  virtual void OperadorChange(TField *Sender);
  virtual void DBEdit1Enter(TComponent *Sender);
  virtual void DBEdit2Enter(TComponent *Sender);

private:
  // A value that makes the criteria fail their test (a number field's value that is no number).
  struct CriterioInvalido {};
  QString LinhaCriterio(TQuery *MTable, bool primeira, std::vector<TParametroFiltro> &valores);
  QString Literal(TQuery *MTable, const QString &campo, const QString &valor, std::vector<TParametroFiltro> &valores);
};

// The empty criteria row set that the browse form and the dialog share: rows are
// added, changed and deleted in the cache and never written.
void PreparaQueryCriterio(TQuery *query, TUpdateSQL *update);
// Reopens the target and appends a copy of every row of the source, field by position.
void CopiaRegistros(TDataSet *origem, TDataSet *destino);
