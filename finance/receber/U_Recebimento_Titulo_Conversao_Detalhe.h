#pragma once
// "Detalhes Recebimento": one new title of a conversion, edited on the conversion dialog's
// list of new titles and written to the receivable titles when saved.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

class TF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2 {
public:
  explicit TF_Recebimento_Titulo_Conversao_Detalhe(TComponent *AOwner);
  ~TF_Recebimento_Titulo_Conversao_Detalhe() override;

  // 1: the unified chart of accounts, where the cost object is a ledger account.
  int plano_contas_unificado = 0;

  TDBText *DBText1, *DBText23, *DBText10, *DBText5, *DBText3, *DBText4, *DBText11;
  TDBEdit *DBEdit1, *DBEdit2, *DBEdit30, *DBEdit11, *DBEdit12, *DBEdit16, *DBEdit3, *DBEdit8, *DBEdit27, *DBEdit13;
  TDBEdit *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit9, *DBEdit10;
  TLabel *Label30, *Label42, *Label4, *Label36;
  TSpeedButton *b_empresa, *b_Local, *B_Especie, *b_representante, *b_empenho, *b_Especie_Cobranca, *b_banco, *b_indice;
  TDBDateEdit *ZoruzoDBDateTimeEdit1, *ZoruzoDBDateTimeEdit2, *ZoruzoDBDateTimeEdit3, *DBDateEdit4;
  TDBMemo *DBMemo1;
  TDBRadioGroup *ZoruzoDBRadioGroup1;

  void FormShow(TComponent *Sender) override;
  // Saved in the settlement's way: in return mode inside the opener's transaction.
  void Grava() override;
  void ExcluiRegistro(TQuery *MTable) override;
  void DBEdit11Exit(TComponent *Sender);
  void DBEdit30Exit(TComponent *Sender);
  void DBEdit12Exit(TComponent *Sender);
  void DBEdit16Exit(TComponent *Sender);
  void DBEdit3Exit(TComponent *Sender);
  void DBEdit8Exit(TComponent *Sender);
  void DBEdit27Exit(TComponent *Sender);
  void DBEdit13Exit(TComponent *Sender);
  void ZoruzoDBDateTimeEdit2Exit(TComponent *Sender);
  void DBEdit7Enter(TComponent *Sender);
  void DBDateEdit4Enter(TComponent *Sender);
  void b_empenhoClick(TComponent *Sender);

private:
  bool Editando() const;
};

extern TF_Recebimento_Titulo_Conversao_Detalhe *F_Recebimento_Titulo_Conversao_Detalhe;
