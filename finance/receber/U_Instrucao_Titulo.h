#pragma once
// "Instruções": one collection instruction recorded on many open receivable titles. The
// clerk picks the instruction, searches titles, adds them to the pending list (a complement,
// date and observation for each, or the new collection species of a species change with
// its current account) and confirms: every pending row becomes a KOVRA_FIN.INSTRUCAO_TITULO
// row, all in one transaction or none.
//
// Return mode (AbreDevolucao, the goods-return wizard's way in): the returned order's titles
// only, the instruction proposed by the kind of return, each complement the amount the return
// takes off the title, every instruction linked to the return, and the transaction the
// wizard's.
#include "C_Form.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <ExtCtrls.h>
#include <Mask.h>
#include <MemData.h>
#include <StdCtrls.h>

#include <functional>

class TF_Instrucao_Titulo_Detalhe;

// The current account chosen for a species-change instruction, with its agency and bank.
class TContaCorrente {
public:
  double sequencialContaCorrente = 0, numeroConta = 0, codigoBanco = 0;
  QString descricaoConta, nomeBanco, codigoAgencia, nomeAgencia;
  // Loads the account by its key; an unknown key clears every member.
  void carregaDados(double SequencialContaCorrente);
  void limpaDados();
  double getSequencialContaCorrente() const { return sequencialContaCorrente; }
};

// One return as the goods-return wizard describes it.
struct TContextoDevolucao {
  // 0 "Devolução", 1 "Refaturamento", 2 "Instruções", 3 "Bonificação", 4 "Retorno de
  // Bonificação", 5 "Devolução Rejeitada", 6 "Classificação", 7 "Devolução com Título a
  // Pagar", 8 "Devolução com Abatimento Outra Venda"
  int Tipo = 0;
  int Extensao = 0;  // 0 "Parcial", 1 "Integral"
  bool QuebraPeso = false;
  double SequencialPedido = 0;  // the returned order, or its grouped distribution
  bool PedidoAgrupado = false;
  double IdDevolucaoPedido = 0;
  // the returned items' totals
  double TotalDesconto = 0, TotalDesconto2 = 0, TotalGeral = 0, TotalValorIcmsSt = 0, DescontoSobrepreco = 0;
  QString Composicao;  // the order's representative's commission composition; "O" overprice
};

class TF_Instrucao_Titulo : public TF_Single_Form {
public:
  explicit TF_Instrucao_Titulo(TComponent *AOwner);
  ~TF_Instrucao_Titulo() override;

  bool devolucao = false;
  TContextoDevolucao retorno;
  QString sql_anterior_titulo, sql_apos_pesquisa;
  double valor_total = 0;
  TContaCorrente *contaCorrenteSelecionada = nullptr;

  TQuery *Q_Empresa, *Q_Titulo, *Q_Parametros;
  TDataSource *DS_Empresa, *DS_Titulo, *DS_Pendente;
  TRxMemoryData *Q_Pendente;
  TF_Instrucao_Titulo_Detalhe *F_Detalhe = nullptr;

  TPanel *Panel_Filtro, *Panel_Instrucao, *Panel_Conta, *Panel_MoraMulta;
  TDBLookupComboBox *DBLookupComboBox1;
  TComboBox *ComboBox1, *ComboBox2;
  TEdit *Edit_Pesquisa, *Edit_Instrucao, *Edit_Especie, *EdtEmpresaLocal, *EdtContaCorrente, *edEspecie;
  TRadioGroup *RadioGroup1, *RadioGroup2;
  TCheckBox *CheckBox1, *CheckBox2, *cbEspecie;
  TMaskEdit *DateEdit1, *DateEdit2;
  TSpeedButton *B_Pesquisa, *SpeedButton2, *b_instrucao, *b_especie, *b_pesquisaEmpresaLocal, *b_pesquisaContaCorrente,
      *b_seleciona, *b_adiciona, *b_remove, *b_confirmar, *SpeedButton1;
  TLabel *Lb_Instrucao, *Lb_Especie, *Lb_EspecieTitulo, *LbEmpresaLocal, *LbConta, *LbBanco, *LbAgencia, *LbMora, *LbMulta, *Lb_Total;
  TDBGrid *DBGrid1, *DBGrid2;

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void Edit_InstrucaoExit(TComponent *Sender);
  void Edit_EspecieExit(TComponent *Sender);
  void b_instrucaoClick(TComponent *Sender);
  void b_especieClick(TComponent *Sender);
  void B_PesquisaClick(TComponent *Sender);
  void SpeedButton2Click(TComponent *Sender);
  void b_selecionaClick(TComponent *Sender);
  void b_adicionaClick(TComponent *Sender);
  void b_removeClick(TComponent *Sender);
  void b_confirmarClick(TComponent *Sender);
  void CheckBox1Click(TComponent *Sender);
  // "Todos os Títulos de Pastas Fechadas": the open titles of closed load lists not yet sent
  // to the bank, optionally of one title species ("Espécie").
  void CheckBox2Click(TComponent *Sender);
  void cbEspecieClick(TComponent *Sender);
  void SpeedButton1Click(TComponent *Sender);
  void edEspecieExit(TComponent *Sender);
  void EdtEmpresaLocalExit(TComponent *Sender);
  // With Pesquisa the company is picked in the lookup; a company found runs the search.
  void ConfereEmpresaLocal(bool Pesquisa);
  // A click on a title column's caption sorts the titles by it.
  void OrdenaPorColuna(TColumn *Column);
  void Montar_SQL_Titulo();
  void Atualiza_Dados();
  // With Pesquisa the account is picked in the lookup; the answer tells whether the account
  // is one of the species' bank and the local company.
  bool ConfereContaCorrente(bool Pesquisa);
  void FormCloseQuery(TComponent *Sender, bool &CanClose);
  // Two decimals, half up on the third.
  static double Truncar(double Valor);
  // The goods-return wizard's entry: the screen on the returned order's titles, shown
  // modally for one return and released.
  static void AbreDevolucao(TComponent *Dono, const TContextoDevolucao &Retorno);
  // The returned order's open titles (those already instructed in this return left out, or
  // all of them), for the return in `retorno`.
  void AbreTitulosPedido(bool SemInstruidos);

private:
  QString palavra;
  QString TextoBase() const;
  QString Filtro();
  void Vincula(TQuery *Query);
  bool InstrucaoAlteraEspecie() const;
  void ExibeMoraMulta();
  // The instruction's catalogue row; refuses an unknown or forbidden one.
  std::unique_ptr<TQuery> LeInstrucao();
  // The word-search lookup of a code (its second column, the statement bound by Vincula)
  // into the edit; true when one was picked.
  bool PesquisaCodigo(const QString &Sql, TEdit *Edit, const std::function<void(TQuery *)> &Vincula = {});
  void PreencheLinha(const QString &Complemento, const QVariant &Data, const QString &Observacao);
  void AtualizaBotoes();
  // Return mode: the instruction the return's kind and the species propose, each title's
  // complement, the order's title statement.
  void PropoeInstrucaoDevolucao();
  // A species change's species: given, its panels shown.
  void ConfereEspecie();
  void PoeInstrucao(const QVariant &Codigo);
  QString ComplementoDevolucao() const;
};

extern TF_Instrucao_Titulo *F_Instrucao_Titulo;
