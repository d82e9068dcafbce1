#pragma once
// "Detalhes Recebimento Título": the amounts of one staged (or settled) title of the
// settlement screen's work list: gross, two additions and two deductions with their ledger
// accounts, net, date and remark. Gross or net is typed, the other follows (Atualiza_Valor).
// Tag tells the caller the answer: 1 saved, 0 left.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Recebimento_Titulo_Banco_Detalhe : public TF_DetailGrid2 {
public:
  explicit TF_Recebimento_Titulo_Banco_Detalhe(TComponent *AOwner);
  ~TF_Recebimento_Titulo_Banco_Detalhe() override;

  TDBText *DBText1, *DBText2, *DBText3, *DBText4, *DBText5;
  TRadioButton *Radio_Bruto, *Radio_Liquido;
  TDBEdit *DBEdit1, *DBEdit6, *DBEdit7, *DBEdit8, *DBEdit9, *DBEdit10;
  TDBEdit *DBEdit11, *DBEdit12, *DBEdit13, *DBEdit14;
  TSpeedButton *b_ca1, *b_ca2, *b_cd1, *b_cd2;
  TLabel *Label22, *Label1, *Label2, *Label3;
  TDBDateEdit *ZoruzoDBDateTimeEdit1;
  TDBMemo *DBMemo1;

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void B_GravaClick(TComponent *Sender) override;
  void B_SairClick(TComponent *Sender) override;
  void Verifica_Opcao(TComponent *Sender);
  void Atualiza_Valor();
  // Shows the description of the account typed in the edit in its label.
  void MostraConta(TDBEdit *Conta, TLabel *Descricao);
  void PesquisaConta(TDBEdit *Conta, TLabel *Descricao);

private:
  bool Devolucao() const;
  QString CondicaoEmpresa() const;
};

extern TF_Recebimento_Titulo_Banco_Detalhe *F_Recebimento_Titulo_Banco_Detalhe;
