#pragma once
// "Digitação Pedido": the header and items of the order that re-invoices returned goods. It
// owns no header record: its edits are bound to the goods-return wizard's order
// (F_DevolucaoMercadoriaAssistente->DS_Pedido), whose dataset events hold the defaults and
// the save rules. The items are copied from the returned items and priced against the
// order's table; "&Grava" makes the load list of the return's orders when the form closes.
// Everything it writes belongs to the return's transaction.
#include "C_DetailGrid2.h"

#include <ComCtrls.h>
#include <Dialogs.h>
#include <DBCtrls.h>
#include <DBGrids.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

class TF_DevolucaoMercadoriaAssistente;

class TF_DevolucaoDigitacaoPedido : public TF_DetailGrid2 {
public:
  explicit TF_DevolucaoDigitacaoPedido(TComponent *AOwner);
  ~TF_DevolucaoDigitacaoPedido() override;

  int vFiltroCategoriaVenda = 0;
  QString vFiltro_digitacao_pedido;
  bool vRepresentanteDigitando = false;
  QString vTipoRepresentante;
  int especie_pagamento_cliente = 0;
  int tabela_preco_descentralizada = 0;
  int LimiteItensPedido = 0;
  double sequencial_linha = 0;
  bool efetivado = false;
  bool Historico_Pedido = false;
  // The current receivable title of the history screen that opens the entry in history mode.
  double sequencial_titulo_receber = 0;

  // ---- header
  TPanel *Panel_Cabecalho, *Panel_Empresa, *Panel_Regiao, *Panel_Data, *Panel_EquipeVenda, *Panel_AgenteCliente,
      *Panel_Secao, *Panel_Termos;
  TDBEdit *DBEdit_Empresa, *DBEdit_Regiao, *DBEdit_Data, *dbEquipeVenda, *DBEdit_Agente, *DBEdit_Cliente,
      *DBEdit_Secao, *DBEdit_Categoria, *DBEdit_Tabela, *DBEdit_Condicao, *DBEdit_Especie;
  TSpeedButton *B_Empresa, *B_Regiao, *b_EquipeVenda, *b_representante, *B_Cliente, *b_secao, *B_Categoria,
      *B_TabelaPreco, *B_CondicaoPagamento, *B_EspeciePagamento, *B_AdicionaItens, *B_Composicao, *B_Devolucao;
  TDBText *DBText_Numero;
  TCheckBox *CheckBox1;
  TDBDateEdit *ZoruzoDBDateTimeEdit1;

  // ---- pages
  TPageControl *PageControl1;
  TTabSheet *Tab_Produto, *Tab_Observacao, *Tab_Descontos;
  TDBGrid *DBGrid1;
  TSpeedButton *B_ExcluiItem;
  TLabel *Lb_ValorTotal, *Lb_PesoTotal;
  TDBMemo *memoObsFaturamento, *memoObsExpedicao;
  TMemo *memoObsRomaneio;
  TLabel *lblDescontoPromocional, *lblDescontoEspecial, *lblDescontoFinanceiro, *lblPct[3];
  TDBEdit *DBEdit_DescontoPromocional, *DBEdit_DescontoEspecial, *DBEdit_DescontoDuplicata;

  // ---- credit
  TGroupBox *gbSituacaoCliente;
  TLabel *lblSituacao, *lblLimitePedido, *lblLimiteCredito, *lblDebito, *lblSaldo;

  // ---- datasets
  TQuery *Q_VerificaPermissao, *Q_Cliente, *Q_Entidade, *Q_Credito_Cliente, *Q_Peso, *Q_Item_Pedido, *Q_TipoComissao,
      *Q_Composicao, *Q_PPL_TABELA_PRECO;
  TUpdateSQL *UpdQ_Item_Pedido;
  TDataSource *DS_Item_Pedido;

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
  void B_DevolucaoClick(TComponent *Sender);
  void CheckBox1Click(TComponent *Sender);

  // ---- lookups and exit checks
  void B_EmpresaClick(TComponent *Sender);
  void B_RegiaoClick(TComponent *Sender);
  void b_EquipeVendaClick(TComponent *Sender);
  void b_representanteClick(TComponent *Sender);
  void B_ClienteClick(TComponent *Sender);
  void b_secaoClick(TComponent *Sender);
  void B_CategoriaClick(TComponent *Sender);
  void B_TabelaPrecoClick(TComponent *Sender);
  void B_CondicaoPagamentoClick(TComponent *Sender);
  void B_EspeciePagamentoClick(TComponent *Sender);
  void DBEdit_EmpresaExit(TComponent *Sender);
  void DBEdit_RegiaoExit(TComponent *Sender);
  void dbEquipeVendaExit(TComponent *Sender);
  void DBEdit_AgenteExit(TComponent *Sender);
  void DBEdit_ClienteExit(TComponent *Sender);
  void DBEdit_SecaoExit(TComponent *Sender);
  void DBEdit_CategoriaExit(TComponent *Sender);
  void DBEdit_TabelaExit(TComponent *Sender);
  void DBEdit_CondicaoExit(TComponent *Sender);
  void DBEdit_EspecieExit(TComponent *Sender);
  void RegrasDesconto();
  void AbreCredito();

  // ---- items
  void AbreItens();
  void B_AdicionaItensClick(TComponent *Sender);
  void B_ComposicaoClick(TComponent *Sender);
  void B_ExcluiItemClick(TComponent *Sender);
  void Q_Item_PedidoBeforePost();
  void Q_Item_PedidoAfterPost();
  // The item's total as the grid shows it, after its quantity or price changed.
  void RecalculaItem();

  // The category lookup's statement for the current filter, order and company.
  QString SqlCategorias() const;

private:
  TF_DevolucaoMercadoriaAssistente *Assistente() const;
  TDataSource *DS_Pedido() const;
  TField *Campo(const char *Nome) const;
  bool Editando() const;
  // Whether an exit check runs: a value other than null and 0 in a changed record.
  bool Verifica(TDBEdit *Edit) const;
  void Pesquisa(TDBEdit *Edit, const QString &Sql, int Campo, int Coluna, int Operador);
  void AplicaDataEntrega();
  void AplicaRepresentanteConectado();
  void AplicaSecao();
  void GravaPedido();
};

extern TF_DevolucaoDigitacaoPedido *F_DevolucaoDigitacaoPedido;

// A rule of the return order refusing: its message, then the silent abort of the handler.
[[noreturn]] void RecusaPedido(const QString &Texto, TMsgDlgType Tipo);
