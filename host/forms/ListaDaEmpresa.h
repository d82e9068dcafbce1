#pragma once
// The host's own list screens of one company's rows: the company chosen above, "&Localiza", one
// action on the rows selected in the grid. Each screen gives its rows' statement (parameter
// EMPRESA), its columns and its action.
#include "C_Form.h"

#include <QList>

class TDataSource;
class TDBGrid;
class TDBLookupComboBox;
class TPanel;
class TQuery;

struct TColunaLista {
  const char *campo, *titulo;
  int largura;
};

class TF_ListaDaEmpresa : public TF_Single_Form {
public:
  TF_ListaDaEmpresa(TComponent *AOwner, const QString &Nome, const QString &Titulo, const QString &Sql,
                    std::initializer_list<TColunaLista> Colunas, const QString &NomeAcao, const QString &Acao,
                    const QString &DicaAcao);

  TQuery *Q_Empresa, *Q_Lista;
  TDataSource *DS_Empresa, *DS_Lista;
  TPanel *Panel_Filtro;
  TDBLookupComboBox *combo_empresas;
  TSpeedButton *B_Localiza, *b_Acao;
  TDBGrid *DBGrid1;  // multi-select

  void FormShow(TComponent *Sender) override;
  void Localiza();
  // The rows selected in the grid, by that field; none selected, the current row.
  QList<QVariant> Selecionados(const QString &Campo);
  // The screen's action on the selected rows.
  virtual void Executa() = 0;
};
