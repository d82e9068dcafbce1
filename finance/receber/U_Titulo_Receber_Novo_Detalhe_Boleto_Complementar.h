#pragma once
// "Título a Receber Detalhe - Boleto Complementar" (or "- Boleto Substituto"): turns the
// title open in the receivable editor into a new title that carries a new slip, through
// the database's conversion routine, and undoes it while the new title has no slip. The
// converted title is then viewed, and its slip printed: through the slip dialog while it
// has none, else the stored slip or the slip service's.
#include "C_Consult_Form5.h"

#include <ExtCtrls.h>
#include <Mask.h>
#include <StdCtrls.h>
#include <cxEdits.h>

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TF_Consult_Form5 {
public:
  explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TComponent *AOwner);
  ~TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar() override;

  TSpeedButton *B_Gravar;
  TLabel *txtCliente, *txtDescricaoContaContabil, *txtDescricaoEspecieCobranca, *txtDescricaoBanco,
      *txtDescricaoContaCorrente, *txtValor;
  TEdit *edtTitulo, *edtContaContabil, *edtEspecieCobranca, *edtBanco, *edtContaCorrente;
  TSpeedButton *btnContaContabil, *btnEspecieCobranca, *btnBanco, *btnContaCorrente;
  TMaskEdit *edtDataVencimento;
  TcxRadioGroup *cxRadioGroupValor;
  TQuery *Q_NumeroTitulo, *Q_LocalizaTitulo, *Q_TituloReceberGerado, *Q_VerificaBoleto;
  TQuery *Q_ParametrosPlugBoleto, *Q_Obs_Banco, *Q_SolicitaPlugBoleto;
  TDataSource *DS_TituloReceberGerado;

  QString v_origem_processo;  // "C" complementary, "S" substitute: set by the opener
  QString v_numero_titulo;
  double v_sequencial_conta_corrente = 0;
  double OldCodBanco = 0, NewCodBanco = 0;

  void FormShow(TComponent *Sender) override;
  void B_GravarClick(TComponent *Sender);
  void b_detalheClick(TComponent *Sender);
  void b_imprimeClick(TComponent *Sender);
  void cxRadioGroupValorClick(TComponent *Sender);
  void edtContaContabilExit(TComponent *Sender);
  void edtEspecieCobrancaExit(TComponent *Sender);
  void edtBancoEnter(TComponent *Sender);
  void edtBancoExit(TComponent *Sender);
  void edtContaCorrenteExit(TComponent *Sender);
  QVariant pesquisaContaCorrente(int colunaRetorno);
  // The remittance type of the title's current account; empty without one.
  QString TipoParametrizacao(double ATituloReceber);
  void LimpaContaCorrenteComplementar();
  void GeraNumeroTituloComplementar(double sequencial);
  void fechaQueriesPlugBoleto();

private:
  TF_Titulo_Receber_Novo_Detalhe *Detalhe;
  TQuery *Origem() const;
  void Convertido(bool Sim);
  // Whether the slip is converted: B_Gravar undoes it, else records it (set by Convertido).
  bool SlipConvertido = false;
  void AbreGerado();
  double Gerado() const;
  void Pesquisa(TEdit *Edit);
  // The three parts of a title's number: prefix, instalment and suffix.
  void DivideNumero(double Titulo, QString &Prefixo, double &Parcela, QString &Sufixo);
};

extern TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar *F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;
