#pragma once
// What the lookups that list a caller's statement share: the statement wrapped
// between the marker lines, the search by field, operator and word, and the
// title-click sort. The word the user typed is bound as a parameter.
#include "C_FormKit.h"

#include <DBGrids.h>

enum pgStyle { pgSingle, pgWordSearch };

// The comparison of one search operator and the value it binds: "Contendo",
// "Iniciado" and "Finalizado" compare with LIKE and the value between, before or
// after "%"; any other operator ("=", "<", "<=", ">", ">=", "<>") compares with itself.
struct TPredicado {
  QString Texto;  // the comparison, naming the parameter
  QString Valor;  // the value the parameter takes
};
TPredicado Predicado(const QString &operador, const QString &valor);

enum TCaixaPesquisa { CaixaMaiusculas, CaixaMinusculas, CaixaIdentica };

// Replaces the condition between the markers by one on the column and runs the query;
// a last extra line may follow the statement.
void PesquisaPorMarcadores(TQuery *query, const QString &coluna, TCaixaPesquisa caixa, const QString &operador,
                           const QString &palavra, const QString &linhaExtra = {});

// The two lookups that list a caller's statement and search it by field and operator.
class TF_PesquisaGlobalComum : public TForm, public TListaPesquisa {
public:
  TPanel *Panel_ToolBar;
  TToolBar *ToolBar1;
  TSpeedButton *B_OK, *B_Cancela, *B_Tabela;
  TPanel *Panel1;
  TComboBox *ComboBox1;  // fields
  TComboBox *ComboBox2;  // operators
  TEdit *Word_Search;
  TRadioButton *RadioMaiuscula, *RadioMinuscula, *RadioIdentico;
  TPopupMenu *PopupMenu2;
  TMenuItem *Localizar1;

  TPredicado Predicado(const QString &operador, const QString &valor) const { return ::Predicado(operador, valor); }

  virtual void B_OKClick(TComponent *Sender);
  virtual void B_CancelaClick(TComponent *Sender);
  virtual void DBGrid1DblClick(TComponent *Sender);
  virtual void DBGrid1TitleClick(TColumn *Column);
  virtual void OK1Click(TComponent *Sender);
  virtual void Cancela1Click(TComponent *Sender);
  virtual void Pesquisar1Click(TComponent *Sender) = 0;
  // Enter in the word edit: search, then the grid.
  virtual void Localizar1Click(TComponent *Sender);

protected:
  TF_PesquisaGlobalComum(TComponent *AOwner, const QStringList &operadores);
  // The search of the dialog's own button.
  virtual void Pesquisa() = 0;
  void ExecutaPesquisa(const QString &linhaExtra = {});
  // Lists the statement, offers the search in word-search style, shows the dialog
  // and answers the ResultField column of the chosen row (null when cancelled).
  void Abre(const QString &sql, int ResultField, QVariant &Result, const QString &OrderField, pgStyle Style,
            int DefaultOperator, int DefaultField);
  // The search controls shown or hidden by the style.
  virtual void MostraPesquisa(bool mostra) = 0;
  virtual void PreencheCampos(int DefaultField);
  // The rows the grid shows: Query itself, or a dataset fed by it. ReabreLista runs
  // Query's statement again into them, FechaLista closes both.
  virtual TDataSet *Lista() const { return Query; }
  virtual void ReabreLista();
  virtual void FechaLista();
};
