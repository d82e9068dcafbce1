#pragma once
// "Detalhes Distribuição Financeira": one row of an incoming invoice's financial distribution
// (the header's Q_DistribuicaoCusto): its amount, commitment (under the unified chart the
// ledger account), cost object and, with commitments, the ledger account suggested from them.
#include "C_DetailGrid2.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Custo_Novo : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Entrada_Detalhe_Custo_Novo(TF_Nota_Entrada_Detalhe_Novo *Detalhe);

  TPanel *pnValor;
  TDBEdit *DBEdit3;  // VALOR
  TDBText *dbDistribuido, *dbADistribuir;
  TGroupBox *gbDestino;
  TLabel *lblEmpenho, *lblConta;
  TDBEdit *DBEdit2, *DBEdit1, *DBEdit4;  // commitment or account, cost object, ledger account
  TSpeedButton *b_empenho, *b_objeto_custo, *b_conta;
  TDBText *dbDescricaoEmpenho, *dbDescricaoObjetoCusto, *dbDescricaoConta;
  TQuery *Q_ContaContabil, *Q_ConsultaConta, *Q_ConsultaContaReferenciada;

  int plano_contas_unificado = 0;
  bool vchecaFormShow = false;  // the exit checks run only once the dialog placed its focus
  double new_conta = 0, old_conta = 0;
  QString v_ConsultaConta;

  void FormShow(TComponent *Sender) override;
  // The account's rules on the row's cost object (the header's save check calls it too).
  void verifica_conta_contabil(const QString &codigo_empenho);
  void DBEdit2Enter();
  void b_empenhoClick();
  void DBEdit2Exit();
  void b_objeto_custoClick();
  void DBEdit1Exit();
  void b_contaClick();
  void DBEdit4Exit();

private:
  TF_Nota_Entrada_Detalhe_Novo *detalhe;
  TField *Linha(const char *Campo) const;
  TField *Nota(const char *Campo) const;
  bool Editando() const;
  int Referenciada() const;
  // The commitments (or accounts) the row may take, as "Descrição", code; Codigo: only :CODIGO.
  QString SqlEmpenhos(bool Codigo) const;
  QString SqlObjetosCusto() const;
  QString SqlContas() const;
  // The values the statements above name (the code typed, the company, the note, the account).
  nota_entrada::Parametros Valores() const;
  // The suggested account of the commitment and cost object goes into CONTA.
  void SugereConta();
};
