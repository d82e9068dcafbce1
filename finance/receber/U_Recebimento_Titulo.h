#pragma once
// "Liquidação de Títulos": open receivable titles found for a base date (fines, interest
// and discounts worked out by the database), staged in the session's work rows
// (WORK_RECEBIMENTO) and settled one at a time (cash, payroll deduction, write-off) or
// several by bank; past settlements listed, their accounts corrected, cancelled whole or a
// title taken out of a bank settlement; several also by post-dated cheques (the cheque list
// Q_Cheque_Pre holds the cheques the cheque dialog enters). The settlement dialogs reach the screen through
// F_Recebimento_Titulo.
//
// Return mode (devolucao, set by the goods-return wizard before showing): the wizard's
// open-title statement replaces the screen's own, and the screen ends no transaction: its
// writes join the wizard's, whose commit or rollback decides them.
#include "C_Form.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <ExtCtrls.h>
#include <Mask.h>
#include <StdCtrls.h>

#include <functional>

// The financial parameters of a company: the accounts (as numbers) of the additions and
// deductions, and where the fine, the interest, the discount and the abatement go.
struct TParametrosLiquidacao {
  QVariant ContaCA1, ContaCA2, ContaCD1, ContaCD2;
  bool A1Multa = false, A1Mora = false, A2Multa = false, A2Mora = false;
  bool D1Desconto = false, D1Abatimento = false, D2Desconto = false, D2Abatimento = false;
};

class TF_Recebimento_Titulo : public TF_Single_Form {
public:
  explicit TF_Recebimento_Titulo(TComponent *AOwner);
  ~TF_Recebimento_Titulo() override;

  // ---- set by the opener
  bool devolucao = false;
  bool devolucao_integral = false;
  // Return mode: the goods-return screen's open-title statement (the columns and parameters
  // of Q_Titulo_Aberto, :LOCAL 0 meaning every local).
  QString sql_titulo_aberto_devolucao;

  // ---- state
  QString sql_anterior, sql_anterior_titulo;
  QString clausula_in_titulo;
  QVariant v_data_base;
  QString v_tipo_baixa;
  int permite_cancelar = 0;

  // ---- data
  TQuery *Q_Local, *Q_Empresa, *Q_Titulo_Aberto, *Q_Recebimento_Titulo, *Q_Movimento, *Q_Tipo_Baixa;
  TUpdateSQL *Upd_Recebimento_Titulo, *Upd_Movimento;
  TDataSource *DS_Local, *DS_Empresa, *DS_Titulo_Aberto, *DS_Recebimento_Titulo, *DS_Tipo_Baixa;
  // the settled list and its details
  TQuery *Q_Baixa, *Q_Recebimento_Fatura, *Q_Recebimento, *Q_Recebimento_Titulo_Cheque, *Q_Recebimento_Conversao,
      *Q_Soma_Liquido;
  TUpdateSQL *Upd_Recebimento_Titulo2, *Upd_Recebimento_Titulo3, *Upd_Recebimento_Titulo4;
  TDataSource *DS_Baixa, *DS_Detalhe_Baixa;
  // the cheques of a cheque settlement: those of the base date entered since it began
  TQuery *Q_Cheque_Pre;
  TUpdateSQL *UpdateSQL3;
  TDataSource *DS_Cheque_Pre;
  QString sql_anterior_cheque;
  double v_total_cheques_inserido = 0;  // cheques listed before the last insert

  // ---- controls
  TPanel *Panel_Pesquisa;
  TDBLookupComboBox *DBLookupComboBox1, *DBLookupComboBox3;
  TMaskEdit *DataBase, *DateEdit1, *DateEdit2;
  TComboBox *ComboBox1;
  TEdit *Edit1, *Edit4, *Edit2, *Edit_Mes, *Edit3;
  TLabel *Label_Mes, *Label2, *Label4, *Label_Ate;
  TSpeedButton *b_cliente, *b_executa, *b_tipobaixa, *b_baixar, *b_detalhes;
  TPageControl *PageControl1;
  TTabSheet *TabSheet1, *TabSheet2;
  TDBGrid *DBGrid3;
  TMaskEdit *ZoruzoDateTimeEdit1, *ZoruzoDateTimeEdit2;
  TDBLookupComboBox *DBLookupComboBox2;
  TSpeedButton *SpeedButton1, *b_cancelar, *SpeedButton2, *b_modifica, *B_Imprime;
  TDBGrid *DBGrid1, *DBGrid2;
  TDBText *DBText_Quantidade, *DBText_ValorTotal;
  TPopupMenu *PopupMenu1;
  TMenuItem *MenuItem1, *MenuItem2, *MenuItem3;

  // ---- screen
  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void ComboBox1Change(TComponent *Sender);
  void PesquisaChave(TEdit *Editor);  // modes "Chave", "Número Título", "Código Barras"
  void b_executaClick(TComponent *Sender);
  void Reativa_Sql();
  void DataBaseEnter(TComponent *Sender);
  void DataBaseExit(TComponent *Sender);
  void DBLookupComboBox1CloseUp(TComponent *Sender);
  void Edit2Exit(TComponent *Sender);
  void b_clienteClick(TComponent *Sender);
  void Edit3Exit(TComponent *Sender);
  void b_tipobaixaClick(TComponent *Sender);
  void b_detalhesClick(TComponent *Sender);
  void PageControl1Change(TComponent *Sender);
  void Q_Recebimento_TituloBeforePost(TDataSet *DataSet);
  void Q_MovimentoAfterInsert(TDataSet *DataSet);
  void Q_Cheque_PreBeforeInsert(TDataSet *DataSet);
  void Q_Cheque_PreAfterInsert(TDataSet *DataSet);
  void Q_Cheque_PreBeforePost(TDataSet *DataSet);

  // ---- the settlement run
  void b_baixarClick(TComponent *Sender);

  // ---- the settled list
  void SpeedButton1Click(TComponent *Sender);
  void Q_BaixaAfterOpen(TDataSet *DataSet);
  void Q_BaixaAfterScroll(TDataSet *DataSet);
  void b_cancelarClick(TComponent *Sender);
  void SpeedButton2Click(TComponent *Sender);
  void b_modificaClick(TComponent *Sender);
  void B_ImprimeClick(TComponent *Sender);

  // The local whose titles are handled: the combo's company, in return mode the current
  // open title's local.
  double EmpresaLocal() const;
  // The settlement type typed in Edit3.
  double TipoBaixa() const;
  // The base date (today when the edit holds none).
  QDate DataBaseValor() const;
  // What the finance screens build their panels of: a button with its caption and a
  // one-line edit at a place of their parent, a named data source of a dataset.
  static TSpeedButton *CriaBotaoEm(TForm *Form, TWinControl *Parent, const QString &Nome, const QString &Caption, int X,
                                   int Y, int W);
  static TEdit *CriaEdit(TForm *Form, TWinControl *Parent, const QString &Nome, int X, int Y, int W);
  static TDataSource *CriaFonte(TForm *Form, TDataSet *DataSet, const QString &Nome);
  // A data-aware control (edit, text, date edit) of a field of a data source at a place of the form.
  template <class T>
  static T *CriaCampo(TForm *Form, const QString &Nome, TDataSource *Fonte, const char *Campo, int X, int Y, int W,
                      int H = 22) {
    auto *c = CreateControl<T>(Form, Form, Nome);
    c->SetDataSource(Fonte);
    c->SetDataField(Campo);
    c->SetBounds(X, Y, W, H);
    return c;
  }
  // The date a date edit holds; null when it holds none.
  static QVariant DataDe(TMaskEdit *Edit);
  static constexpr const char *FormatoValor = "##,###,##0.00";
  // The module's lookup over a statement: the chosen row's column (1-based), null when
  // cancelled; Parametros binds what the statement names besides :wordsearch.
  static QVariant Pesquisa(const QString &Sql, int Resultado, bool PorPalavra,
                           const std::function<void(TQuery *)> &Parametros = {});
  // Binds a settlement row's insert from a staged row: the amounts and keys as numbers, an
  // empty account as NULL (0 would name an account that does not exist), the date.
  static void ParametrosRecebimento(TQuery *Insercao, TDataSet *Linha, std::initializer_list<const char *> Numeros);
  // Inside a settlement's transaction, before its first write: the titles it settles (key,
  // gross) locked in key order, and each still open for its gross; a title another clerk
  // settled meanwhile stops the settlement, named, with nothing written.
  static void TravaTitulosAbertos(QList<QPair<double, double>> Titulos);
  // The same for a settlement's cancellation: its rows locked and still there; a settlement
  // another clerk cancelled meanwhile stops it, named by its document.
  static void TravaBaixa(const QString &Tabela, const QString &Chave, double Valor, const QString &Documento);
  // The staged-row statement on a settlement table (alias WORK_RECEBIMENTO) with a last condition.
  static QString TextoRecebimento(const QString &Tabela, const QString &Condicao);

  // One settlement's writes, all or none: in stand-alone mode a transaction of its own,
  // committed by Confirma; in return mode a savepoint inside the opener's transaction (or a
  // transaction of its own when the opener has none open).
  class TGravacao {
  public:
    explicit TGravacao(bool devolucao);
    ~TGravacao();
    void Confirma();
    TGravacao(const TGravacao &) = delete;
    TGravacao &operator=(const TGravacao &) = delete;

  private:
    bool savepoint = false, propria = false, confirmada = false;
  };

private:
  enum TTipoLiquidado { UmTitulo, Banco, Cheque, Conversao, Nenhum };
  TTipoLiquidado TipoLiquidado() const;
  bool pesquisando = false;
  void CriaLiquidados();
  void CriaCheques();
  // The staged titles handed to the cheque dialog, its cheque list empty.
  void BaixaCheque();
  void AbreLista(const QString &Texto, bool Periodo);
  void MostraEditoresModo();
  QString TextoTituloAberto() const;
  // One staged row for the current open title (zero amounts, no accounts: a full return).
  void EstagiaTitulo(const TParametrosLiquidacao &P, bool Zerado);
  void Converte();
};

extern TF_Recebimento_Titulo *F_Recebimento_Titulo;
