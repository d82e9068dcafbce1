#pragma once
// One apportionment line of a payable title: its value, commitment (or account, with the
// unified chart), cost object, note and accounting history, on the detail's lines
// (F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar), whose dataset events hold the checks.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
public:
  explicit TF_Titulo_Pagar_Detalhe_Custo(TComponent *AOwner);

  int plano_contas_unificado = 0;
  TQuery *Q_ContaContabil;
  TDBEdit *DBEdit1, *edtObjeto, *edtEmpenho, *edtHistorico;
  TSpeedButton *b_objeto, *b_empenho, *btn_historico;
  TGroupBox *GroupBox_Destino;
  TPanel *pnlHistorico;
  TLabel *lblEmpenho, *L_Conta_Contabil, *lblDistribuido, *lblADistribuir;
  TDBMemo *DBMemo1;

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void B_GravaClick(TComponent *Sender) override;
  void Grava() override;
  // The account of the commitment's number in the title's company: a single cost object
  // of an account with a cost centre is filled and locked, an account without one clears it.
  void verifica_conta_contabil(const QString &Empenho);
  void edtObjetoExit(TComponent *Sender);
  void edtEmpenhoExit(TComponent *Sender);
  void edtHistoricoExit(TComponent *Sender);
  void b_objetoClick(TComponent *Sender);
  void b_empenhoClick(TComponent *Sender);
  void btn_historicoClick(TComponent *Sender);
  // The cost objects linked to the account, as the last verifica_conta_contabil read it.
  int PossuiObjetoCusto() const;
  void MostraTotais();

private:
  bool Editando() const;
  void MostraConta();
  void TravaObjeto(bool Travado);
};

extern TF_Titulo_Pagar_Detalhe_Custo *F_Titulo_Pagar_Detalhe_Custo;
