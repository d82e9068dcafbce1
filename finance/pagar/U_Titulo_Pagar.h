#pragma once
// The payable-title engine: the one editable title row (Q_TituloPagar) that the title
// detail binds to, whose dataset events are the rules of every title created, stored or
// opened for change, and the search over the permitted titles. The incoming-invoice header
// screen and the goods-return wizard create it hidden; ex_titulo_pagar shows it as a list.
#include "C_EntryGrid2.h"
#include "C_Form5.h"
#include "U_KOVRA.h"

#include <DBCtrls.h>
#include <DBTables.h>
#include <StdCtrls.h>

#include <functional>

class TF_Titulo_Pagar_Detalhe;
class TDBGrid;

class TF_Titulo_Pagar : public TF_EntryGrid2 {
public:
  explicit TF_Titulo_Pagar(TComponent *AOwner);
  ~TF_Titulo_Pagar() override;

  // ---- public fields the callers set and the detail reads
  QString sql_titulo_pagar;
  bool titulo = false;           // the incoming-invoice header screen adds a due-date title
  int utiliza_devolucao = 0;     // 1: the payable title of a goods return
  double v_EmpresaDevolucao = 0, v_ClienteDevolucao = 0, v_ValorDevolucao = 0;
  QString v_origem;

  // ---- components
  TQuery *Q_TituloPagar, *Q_Empresa, *Q_BloqueiaAlteracaoTitulo;
  TUpdateSQL *UpdateSQL1;
  TDataSource *DS_TituloPagar, *DS_Empresa;
  TPanel *Panel_Pesquisa;
  TLabel *Label_Restricao;  // why only the clerk's own titles are listed, when they are
  TDBLookupComboBox *Combo_Empresa;
  TCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
  TComboBox *ComboBox1, *ComboBox2;
  TEdit *Word_Search;
  TRadioButton *RadioMaiuscula, *RadioMinuscula, *RadioIdentico;
  TSpeedButton *B_Pesquisa;
  TDBGrid *DBGrid1;

  TF_Titulo_Pagar_Detalhe *Detalhe() const { return detalhe; }

  // Whether the issue date of the dataset's record may be typed: a new stand-alone title
  // while the day count of the stand-alone issue date is above 0.
  bool habilitarDataEmissao(TDataSet *DataSet) const;
  // The day count "p$dias_emissao_titulo_avulso" (0 when missing).
  static int DiasEmissaoTituloAvulso();

  // ---- handlers
  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_AlteraClick(TComponent *Sender) override;
  void B_ExcluiClick(TComponent *Sender) override;
  void B_PesquisaClick(TComponent *Sender);
  void CheckBox2Click(TComponent *Sender);

  // ---- dataset events (the title rules are in U_Titulo_Pagar_Regras.cpp)
  void Q_TituloPagarBeforeOpen(TDataSet *DataSet);
  void Q_TituloPagarAfterOpen(TDataSet *DataSet);
  void Q_TituloPagarAfterScroll(TDataSet *DataSet);
  void Q_TituloPagarAfterInsert(TDataSet *DataSet);
  void Q_TituloPagarAfterEdit(TDataSet *DataSet);
  void Q_TituloPagarBeforePost(TDataSet *DataSet);
  void Q_TituloPagarAfterPost(TDataSet *DataSet);

  // The stored title read again into the current record, put in edit (nothing is written).
  void RecarregaTitulo();
  // Reopens the row on one title whatever its state (0: the search of the boxes).
  void AbreTitulo(double Empresa, double Chave);

private:
  TF_Titulo_Pagar_Detalhe *detalhe = nullptr;
  // The favoured party at the start of the edit, for the approved-title rule.
  QVariant favorecidoAoEditar;
  void AplicaOrigens();
  bool ValidaDataEmissao();
  // Value above 0, due dates in 2000-2100, a discount between 0 and the value (100 as a
  // percentage): refuses naming the field, the focus on its edit.
  void ConfereFaixas(TDataSet *DataSet);
};

// A refused entry or store: the message with one OK button, the focus back on the control
// when it can take it, and the action ended quietly.
[[noreturn]] void RecusaTituloPagar(const QString &Mensagem, TMsgDlgType Tipo, TWinControl *Foco = nullptr);

extern TF_Titulo_Pagar *F_Titulo_Pagar;

// A text longer than its column or a number with more whole digits than its column takes,
// refused naming the field as the edit's caption on Tela shows it, before the database
// would refuse it with no name.
void ConfereTamanhos(TDataSet *DataSet, const QString &Esquema, const QString &Tabela, TComponent *Tela);

// The first column of the statement's first row; null without a row.
QVariant Um(const QString &sql, TParametrosConsulta parametros);

// Another screen's work on payable titles: the engine is created hidden with Dono as owner
// and kept in F_Titulo_Pagar while Edita runs, then freed, also when Edita stops.
void EditaTitulosPagar(TComponent *Dono, const std::function<void(TF_Titulo_Pagar &)> &Edita);

// The observation of an occurrence, read-only.
class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
public:
  explicit TF_Titulo_Pagar_Ocorrencia(TComponent *AOwner);
  void FormCreate(TComponent *Sender) override;
  TMemo *mObservacao;
};
