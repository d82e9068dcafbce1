#pragma once
// "Impressão Boleto": the base date, value option and justification of one
// title's slip, which it then views, prints or e-mails. The slip is made by
// the slip form (key list 10 holds the title while the dialog is open). In a
// batch of the titles list the caller fills the controls and clicks a button
// without showing it.
#include "C_Print_Form5.h"

#include <Mask.h>

class TF_eDocImpressaoBoleto;

class TF_Titulo_Receber_Novo_Detalhe_Boleto : public TF_Print_Form5 {
public:
  explicit TF_Titulo_Receber_Novo_Detalhe_Boleto(TComponent *AOwner);

  TMaskEdit *edtDataBase;
  TMemo *mmJustificativa;
  TRadioGroup *rdgValorDocumento;
  TLabel *lblDataBase, *lblJustificativa;
  TQuery *qryParametrosFinanceiro;
  TQuery *Q_ParametrosPlugBoleto, *Q_Obs_Banco, *Q_SolicitaPlugBoleto;
  QString FSQLPlugBoleto;
  TF_eDocImpressaoBoleto *Boletos;

  double SequencialTitulo = 0;
  bool NovoBoletoGerado = false;
  bool ImpressaoBoletoPelaTelaTituloReceber = false;

  void setSequencialTitulo(double vSequencialTitulo);
  bool getNovoBoletoGerado() const { return NovoBoletoGerado; }
  void HabilitaDesabilitaComponentes(bool habilitar);
  void habilitaOpcaoValorDocumento(bool habilitar);

  void FormShow(TComponent *Sender) override;
  void B_VisualizaClick(TComponent *Sender) override;
  void B_ImprimeClick(TComponent *Sender) override;
  void B_EnviaClick(TComponent *Sender);
  void rdgValorDocumentoClick(TComponent *Sender);

private:
  void Gera(bool Visualiza);
  void EditaDataBase(bool Editavel, bool Hoje);
  bool DataBaseEditavel() const;
  QDate DataBase() const;
  bool ValidaDataBase();
  QString RetornaTipoRemessa();
  void AbreQueriesPlugBoleto();
  void RestauraSQLPlugBoleto();
  void GeraBoletoPlugBoleto();
};

extern TF_Titulo_Receber_Novo_Detalhe_Boleto *F_Titulo_Receber_Novo_Detalhe_Boleto;

// The slip service's queries of one title (parameter TITULO_RECEBER): its slip data
// (also OPCAO_VALOR and DATA_BASE), its bank's observation (BANCO and
// SEQUENCIAL_CONTA_CORRENTE) and the request; with the account's homologation and the
// assignor's tax number the service client reads.
QString SQLDadosPlugBoleto();
QString SQLObservacaoBancoPlugBoleto();
QString SQLSolicitacaoPlugBoleto();
