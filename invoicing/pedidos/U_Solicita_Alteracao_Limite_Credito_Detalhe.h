#pragma once
// "Detalhes Solicitação de Limite de Crédito": one request over the list's record, with the
// client's credit situation beside it.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

#include <vector>

class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public TF_DetailGrid5 {
public:
  explicit TF_Solicita_Alteracao_Limite_Credito_Detalhe(TComponent *AOwner);

  TDBEdit *DBE_Codigo, *DBE_LimiteSolicitado;
  TSpeedButton *B_ProcuraCliente;
  TDBText *DBT_CNPJ, *DBT_RazaoSocial, *DBT_NomeFantasia;
  TLabel *lblCNPJ, *lblRazaoSocial;
  TDBMemo *DBM_Motivo;
  TGroupBox *gbEstaSolicitacao, *gbSituacaoCliente;
  TDBText *DBT_Situacao, *DBT_Usuario, *DBT_DataSituacao, *DBT_Aprovador, *DBT_Origem;
  TLabel *lblColunaRede, *lblDescricaoSituacao;
  // Client and network columns of the situation, by row.
  std::vector<TLabel *> ValoresCliente, ValoresRede;
  TQuery *Q_Situacao_Cliente;

  // Files a request of origin AOrigem for the client, modally; its client stays fixed.
  void DadosCliente(double ACodigoCliente, const QString &AOrigem);

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void B_GravaClick(TComponent *Sender) override;
  void DBE_CodigoExit(TComponent *Sender);
  void B_ProcuraClienteClick(TComponent *Sender);
  void Q_Situacao_ClienteAfterOpen(TDataSet *DataSet);

private:
  TQuery *M() const;
  void TravaCliente(bool trava);
  void ConfiguraTipoPessoa(const QString &tipo);
};

extern TF_Solicita_Alteracao_Limite_Credito_Detalhe *F_Solicita_Alteracao_Limite_Credito_Detalhe;
