#pragma once
// "Devolução de Produtos": the goods a customer sent back, entered against an invoiced note
// of a company, and the return context the goods-return wizard works on: the kind, partial or
// integral, weight loss, the returned items with their quantity, weight and discount, the
// note, order and customer, the carrier, plate and seal of the load list a re-invoicing order
// gets. The wizard writes back the return's key and whether it was concluded.
#include "C_Form.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <ExtCtrls.h>
#include <MemData.h>
#include <StdCtrls.h>

class TF_DevolucaoMercadoria : public TF_Single_Form {
public:
  explicit TF_DevolucaoMercadoria(TComponent *AOwner);
  ~TF_DevolucaoMercadoria() override;

  // ---- the return context
  double pedido_devolucao = 0, nota_devolucao = 0, pedido_agrupado = 0, cliente_devolucao = 0,
         fornecedor_devolucao = 0, valor_devolucao = 0, transportadora_devolucao = 0;
  QString placa_devolucao, lacre_devolucao;
  // Written by the wizard.
  double id_devolucao = 0;
  bool assistente_concluido = false;
  int assistente_aberto = 0;
  // The return note of the registered return and its NF-e, once generated.
  double id_devolucao_cliente = 0, id_nota_fiscal_devolucao = 0;

  TQuery *Q_Empresa, *Q_Nota, *Q_Parametros, *Q_Representante, *Q_TituloAberto;
  // The returned items, one row per item of the note; the totals of every row cover them all.
  TRxMemoryData *Q_WorkItemPedido;
  TDataSource *DS_Empresa, *DS_WorkItemPedido;

  TDBLookupComboBox *DBLookupComboBox1;
  TEdit *Edit_Nota, *Edit_Transportadora, *Edit_Placa, *Edit_Lacre;
  TLabel *Lb_Nota, *Lb_Cliente, *Lb_Total, *Lb_Devolucao;
  TRadioGroup *ZoruzoRadioGroup1, *ZoruzoRadioGroup2;
  TCheckBox *CheckBox1;
  TDBGrid *DBGrid1;
  TSpeedButton *B_Pesquisa, *B_RemoveItem, *B_Assistente, *B_NotaDevolucao, *B_eDoc;

  void FormShow(TComponent *Sender) override;
  void B_PesquisaClick(TComponent *Sender);
  // The remove-item action: the current returned item leaves the list.
  void B_RemoveItemClick(TComponent *Sender);
  void B_AssistenteClick(TComponent *Sender);
  // The registered return's return note: the company's own incoming note of the returned
  // items, the customer return its layouts print, and its NF-e in typing.
  void B_NotaDevolucaoClick(TComponent *Sender);
  // The e-document manager on the return note's NF-e, to send and print it.
  void B_eDocClick(TComponent *Sender);
  void ZoruzoRadioGroup2Click(TComponent *Sender);

  // The note with this number of the chosen company becomes the returned one, its items the
  // returned items (all of their quantity); an unknown number says so and keeps the screen.
  void CarregaNota(double NotaSaida);
  // Totals and the return's value after the items changed.
  void AtualizaTotais();

private:
  void AtualizaRotulos();
};

extern TF_DevolucaoMercadoria *F_DevolucaoMercadoria;
