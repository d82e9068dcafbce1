#pragma once
// The accounting data of a freight bill's documents, asked before the bills are printed or
// released: the payable side (a title to the carrier or the supplier's incoming note) and the
// receivable side (the freight charged to the payer). Defaults come from the sales
// parameters and the bill's load nature, which may fix a field; on OK the values go to the
// bill list's title members, on Cancel nothing does. Its owner is the bill list, positioned
// on the bill, with its affiliation checks open.
#include "C_Filter.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <StdCtrls.h>

class TF_Fretes_CTRC;

class TF_Fretes_CTRC_Titulo : public TFilter {
public:
  explicit TF_Fretes_CTRC_Titulo(TF_Fretes_CTRC *AOwner);
  ~TF_Fretes_CTRC_Titulo() override;

  int plano_contas_unificado = 0;

  TPanel *Panel1, *Panel2;
  TGroupBox *GroupBox1, *GroupBox2;
  TEdit *Edit1, *Edit5, *Edit2, *Edit3, *Edit4;
  TSpeedButton *b_objeto_pagar, *b_conta_pagar, *b_objeto_receber, *b_especie, *b_conta_receber;
  TLabel *l_objeto_pagar, *l_conta_pagar, *l_objeto_receber, *l_especie, *l_conta_receber;
  TLabel *Label_Conta_Receber, *Label_Vencimento_Pagar;
  TDateTimePicker *Vencimento_Pagar, *Vencimento_Receber;
  TMemo *Memo1, *Memo2;
  TQuery *Q_Parametro_Receber, *Q_NaturezaCarga, *Q_FreteCTRC, *Q_ContaContabil;

  void FormShow(TComponent *Sender);
  void B_OKClick(TComponent *Sender) override;
  void ObjetoCustoExit(TEdit *Edit, TLabel *Descricao);
  void EspecieExit(TComponent *Sender);
  void ContaExit(const QString &Lado);
  void VencimentoExit(TDateTimePicker *Data);
  void ObjetoCustoClick(const QString &Lado);
  void EspecieClick(TComponent *Sender);
  void ContaClick(const QString &Lado);
  void verifica_conta_contabil(const QString &Lado, const QString &Conta);

private:
  TF_Fretes_CTRC *lista;
  // Which fields the load nature fixed.
  bool fixa_objeto_pagar = false, fixa_objeto_receber = false;
  void Fixa(TEdit *Edit, TSpeedButton *Botao, const QVariant &Valor, bool *Fixado = nullptr);
  double Empresa() const;
};

extern TF_Fretes_CTRC_Titulo *F_Fretes_CTRC_Titulo;
