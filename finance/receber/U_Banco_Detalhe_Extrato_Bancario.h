#pragma once
// One statement history of a bank: the statement line's text and the bank histories its
// credits and its debits are reconciled to, each checked against its movement kind.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Banco_Detalhe;

class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
public:
  explicit TF_Banco_Detalhe_Extrato_Bancario(TComponent *AOwner);

  TDBEdit *DBEdit1, *DBEdit2, *DBEdit3;
  TSpeedButton *b_banco, *b_bancoDeb;
  TDBText *DBText1, *DBText2;
  TDBCheckBox *DBCheckBox1;
  TDBRadioGroup *DBRadioGroup1;

  void FormShow(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void DBEdit2Exit(TComponent *Sender);
  void DBEdit3Exit(TComponent *Sender);
  void b_bancoClick(TComponent *Sender);
  void b_bancoDebClick(TComponent *Sender);

private:
  // Checks the history of a credit ("C") or debit ("D") field and shows its description.
  void ValidaHistorico(TDBEdit *edit, const QString &campo, const QString &descricao, const QString &tipo);
  void PesquisaHistorico(TDBEdit *edit, const QString &campo, const QString &tipo);
};
