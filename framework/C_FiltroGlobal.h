#pragma once
// The older browse screens' filter builder: a free condition over the screen's
// starting statement, built with field and operator buttons or typed, and a sort.
// The values the user gives never enter the statement as text: every literal of
// the condition travels as a parameter of its own. A typed condition may name only
// the screen's fields, values, operators and a fixed set of text, number and date
// functions; anything else is refused with a message naming it.
#include "C_FormKit.h"

#include <DBTables.h>
#include <ExtCtrls.h>

#include <vector>

// A parameter of the filtered query kept across the change of its statement.
struct TParametroFiltro {
  QVariant Valor;
  QString Nome;
  TFieldType Tipo = ftUnknown;
};

class TF_FiltroGlobal : public TForm {
public:
  explicit TF_FiltroGlobal(TComponent *AOwner);

  TPanel *Panel_ToolBar;
  TToolBar *ToolBar1;
  TSpeedButton *B_OK, *B_Cancela;
  TPageControl *PageControl1;
  TTabSheet *TabSheet1, *TabSheet2;
  TListBox *ListFieldWhere;
  TGroupBox *GroupBox_Operadores;
  TSpeedButton *B_Igual, *B_Diferente, *B_Menor, *B_Maior, *B_MenorIgual, *B_MaiorIgual;
  TSpeedButton *B_IniciadoPor, *B_Contendo, *B_FinalizadoPor, *B_Periodo;
  TSpeedButton *B_E, *B_OU, *B_AbreParenteses, *B_FechaParenteses;
  TSpeedButton *SpeedButton1, *SpeedButton2;
  TMemo *MemoWhere;
  TListBox *ListFieldOrder;
  TSpeedButton *B_adiciona, *B_Remove;
  TCheckBox *ckDesc;
  TListBox *ListFieldOrderSelect;
  TQuery *Query1;

  TQuery *MTable = nullptr;
  QString SQL_MAINTABLE;
  QString CONDICAO_EXTRA;
  QString StrWhere;
  QString ResultCommand;
  // The main query's parameters, then one per literal of the condition.
  int ParametersCount = 0;
  std::vector<TParametroFiltro> ParametersValues;

  // Composes the statement (shown: after the user's OK) and returns it in Result;
  // a cancelled dialog returns the main query's current text.
  virtual void Filtro(TQuery *MainTable, bool Oculto, QString &Result);
  virtual void Expressao(const QString &titulo, const QString &operador);
  virtual void ExpressaoLike(int opcao);
  virtual void Periodo();

  virtual void B_OKClick(TComponent *Sender);
  virtual void B_CancelaClick(TComponent *Sender);
  virtual void B_adicionaClick(TComponent *Sender);
  virtual void B_RemoveClick(TComponent *Sender);

private:
  // The value as it enters the condition text, by the kind of the selected field.
  QString FormataValor(const QString &valor);
  QString CampoSelecionado() const;
  void Acrescenta(const QString &trecho);
  TSpeedButton *Operador(const QString &nome, const QString &caption, const QString &hint, int left, int top);
};

// The parameter that carries the n-th value of a filter (from 1), and whether a
// parameter is one of them.
QString NomeParametroFiltro(size_t n);
bool EhParametroFiltro(const QString &nome);
// Gives each parameter of the query that has one of these names its type and value.
void AtribuiParametrosFiltro(TQuery *query, const std::vector<TParametroFiltro> &parametros);

// The sort list as "order by" text: a quoted entry "NAME desc" becomes "NAME" desc.
QString AjustaOrdenacao(const QString &ordenacao);
