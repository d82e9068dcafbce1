#pragma once
// The multi-select lookup: a caller's statement in a DevExpress grid, searched like
// TF_PesquisaGlobal5, restricted to active or inactive rows by an active-flag
// column, with ticks for several rows. Callers fill parametrosPesquisa and call Open
// on the module's one instance, F_PesquisaGlobal5Report.
#include "C_PesquisaComum.h"

#include <cxGrid.h>

#include <optional>

struct TParametrosPesquisa {
  QString Sql;
  // Multi-select: position from 0 of the column returned for each ticked row (0 is the tick).
  QVariant ResultField = 1;
  QVariant DefaultField = 2;
  QVariant DefaultOperator = 3;
  QString nomeCampoAtivo;
  pgStyle Style = pgWordSearch;
  bool utilizaMultiplasSelecao = false;
  bool EscondeCheckAtivoInativo = false;
};

class TF_PesquisaGlobal5Report : public TForm {
public:
  explicit TF_PesquisaGlobal5Report(TComponent *AOwner);

  TPanel *Panel_ToolBar;
  TToolBar *ToolBar2;
  TSpeedButton *B_OK, *B_Cancela, *B_Localiza, *B_Tabela;
  TPanel *Panel1;
  TComboBox *ComboBox1, *ComboBox2;
  TEdit *Word_Search;
  TRadioButton *RadioMaiuscula, *RadioMinuscula, *RadioIdentico;
  TPanel *pnlAtivo;
  TCheckBox *chkAtivos, *chkInativos;
  TPanel *pnlMultiplasSelecao;
  TSpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
  TcxGrid *cxGrid1;
  TcxGridDBTableView *cxGrid1DBTableView1;
  TcxGridDBColumn *grdColunSelecionado;
  std::vector<TcxGridDBColumn *> ColunasDados;  // cxGrid1DBTableView1Column2 .. Column10
  TcxGridDBColumn *grdAtivo;
  TDataSource *DataSource1;
  TQuery *Query;
  TUpdateSQL *UpdateSQL1;
  TPopupMenu *PopupMenu1;
  TMenuItem *Pesquisar1, *OK1, *Cancela1;
  TPopupMenu *PopupMenu2;
  TMenuItem *Localizar1;

  TParametrosPesquisa parametrosPesquisa;

  // The chosen values; none when the user cancels or the list cannot be built.
  virtual std::optional<QStringList> Open();
  TPredicado Predicado(const QString &operador, const QString &valor) const { return ::Predicado(operador, valor); }
  void LimpaParametros() { parametrosPesquisa = TParametrosPesquisa(); }

  virtual void FormCreate(TComponent *Sender);
  virtual void FormShow(TComponent *Sender);
  virtual void FormCloseQuery(TComponent *Sender, bool &CanClose);
  virtual void B_OKClick(TComponent *Sender);
  virtual void B_CancelaClick(TComponent *Sender);
  virtual void OK1Click(TComponent *Sender);
  virtual void Cancela1Click(TComponent *Sender);
  virtual void Pesquisar1Click(TComponent *Sender);
  virtual void Localizar1Click(TComponent *Sender);
  virtual void Word_SearchChange(TComponent *Sender);
  virtual void B_LocalizaClick(TComponent *Sender);
  virtual void chkAtivosClick(TComponent *Sender);
  virtual void chkInativosClick(TComponent *Sender);
  virtual void cxGrid1DBTableView1DblClick(TComponent *Sender);
  virtual void cxGrid1DBTableView1CustomDrawCell(TComponent *Sender, const TRect &Rect, int DataCol, TColumn *Column,
                                                 TGridDrawState State);
  virtual void b_SelecionarTodosClick(TComponent *Sender);
  virtual void b_DesmarcarTodosClick(TComponent *Sender);
  virtual void b_InverterSelecaoClick(TComponent *Sender);

private:
  void MontaSQL();
  // Visits every row in the grid's order and gives SEL the value the rule returns.
  void MarcaLinhas(const std::function<int(int atual)> &regra);
  QStringList MontaLista();
};

extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
