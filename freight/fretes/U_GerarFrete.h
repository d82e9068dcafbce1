#pragma once
// The freight generation of a load list: gathers sender, price, nature, payer, carrier,
// weight and value for the notes the clerk selected in the invoiced-notes browser, and
// the database writes one road freight bill per note; then the bill list opens.
// Its opener fills NotasSelecionadas (in selection order), CodigoEmpresa (the notes'
// company), SequencialRomaneio and FreteRomaneio (the load list's freight mode) before
// showing it: the freight screens read nothing of the invoicing screens themselves.
// Manual mode (CALCULA_FRETE_AUTOMATICO 0) prices the freight from a price row; automatic
// mode takes weight, value and carrier from the load list's orders.
#include "C_Form.h"

#include <DBTables.h>
#include <ExtCtrls.h>
#include <Mask.h>
#include <StdCtrls.h>
#include <cxEdits.h>

#include <QList>

// A note selected for freight: the outbound note and its sales order.
struct TNotaFrete {
  double SEQUENCIAL_NOTA_SAIDA = 0;
  double SEQUENCIAL_PEDIDO = 0;
};

class TF_GerarFrete : public TF_Single_Form {
public:
  explicit TF_GerarFrete(TComponent *AOwner);
  ~TF_GerarFrete() override;

  QList<TNotaFrete> NotasSelecionadas;
  double CodigoEmpresa = 0;
  double SequencialRomaneio = 0;
  QString FreteRomaneio;

  TGroupBox *GroupBox1;  // "Remetente"
  TNumEdit *NumEdit1;
  TSpeedButton *b_remetente;
  TLabel *l_nome_remetente, *l_uf_remetente;
  TGroupBox *GroupBox3;  // manual "Composição do Frete"
  TNumEdit *NumEdit2, *NumEdit6, *NumEdit3;
  TSpeedButton *b_preco, *b_natureza;
  TLabel *l_preco_descricao, *l_preco_tipo, *l_natureza;
  TEdit *Edit1;
  TSpeedButton *b_transportadora;
  TLabel *l_transportadora;
  TRadioGroup *ZoruzoRadioGroup1;  // "Pago" 0, "A Pagar" 1
  TGroupBox *GroupBox4;            // automatic "Composição do Frete"
  TcxRadioGroup *cxRadioGroup1;    // "Carne", "Farinha", "Sebo"
  TNumEdit *NumEdit9;
  TSpeedButton *b_natureza_automatica;
  TLabel *l_natureza_automatica;
  TGroupBox *GroupBox2;  // weights and observation
  TNumEdit *NumEdit4, *NumEdit7, *NumEdit5;
  TMemo *Memo1;
  TButton *b_observacao, *b_observacao_transporte, *b_gerar;

  TQuery *Q_Parametros, *Q_Peso, *Q_FretePedidoAutomatico, *Q_Transportadora;

  void FormShow(TComponent *Sender) override;
  void NumEdit1Exit(TComponent *Sender);
  void NumEdit2Exit(TComponent *Sender);
  void NaturezaExit(TNumEdit *Natureza, TLabel *Descricao);
  void Edit1Exit(TComponent *Sender);
  void b_remetenteClick(TComponent *Sender);
  void b_precoClick(TComponent *Sender);
  void NaturezaClick(TNumEdit *Natureza, TLabel *Descricao);
  void b_transportadoraClick(TComponent *Sender);
  void b_observacaoClick(TComponent *Sender);
  void b_observacao_transporteClick(TComponent *Sender);
  void b_gerarClick(TComponent *Sender);
  bool Automatico();

private:
  void AbreParametros();
  void FocaTransportadora();
};

extern TF_GerarFrete *F_GerarFrete;
