#pragma once
// The representative's split of an order: each share names one of his customers, a
// payment condition and the products and quantities that customer gets; per product the
// shares never exceed the order, and a share never stays without items.
#include <DBGrids.h>
#include <StdCtrls.h>

#include "C_Form.h"

#include <memory>

class TF_DistribuicaoZireveviDetalhe;

class TF_DistribuicaoZirevevi : public TF_Single_Form {
public:
  explicit TF_DistribuicaoZirevevi(TComponent *AOwner);

  double quantidade = 0;  // stored quantity of the item being changed; 0 for a new one
  double sequencial_condicao = 0;
  double sequencial_distribuicao = 0;

  TSpeedButton *b_desfaz, *b_cliente, *b_Condicao, *b_distribuicao, *b_executa, *b_adiciona, *b_modifica, *b_exclui;
  TEdit *Edit_Cliente, *Edit_Condicao, *Edit_Distribuicao;
  TLabel *Label_Cliente, *Label_Condicao, *Label_Distribuicao, *Label_Pedido, *Label_Agente, *Label_CondicaoPedido;
  TQuery *Q_Pedido, *Q_Produto, *Q_Distribuicao, *Q_ItemDistribuicao;
  TUpdateSQL *Upd_Distribuicao, *Upd_ItemDistribuicao;
  TDataSource *DS_Produto, *DS_Distribuicao, *DS_ItemDistribuicao;
  TDBGrid *DBGrid_Produto, *DBGrid_Item;
  TPanel *Panel_Cabecalho;
  TF_DistribuicaoZireveviDetalhe *Detalhe = nullptr;  // the item dialog, made with the screen

  void FormShow(TComponent *Sender) override;
  virtual void Grava();
  void Cancela();
  void Atualiza();
  void AbreDistribuicao(double Distribuicao, double Cliente, double Pedido);
  double PreencheDistribuicao(const QString &Condicao, double Cliente);
  bool LocalizaDistribuicaoCliente(double Cliente, double Pedido);
  void AbreItensDistribuicao(double Distribuicao);
  void ValidaDistribuicaoSemItens(bool PedidoInteiro, double Distribuicao);

  virtual void b_clienteClick(TComponent *Sender);
  virtual void Edit_ClienteExit(TComponent *Sender);
  void b_CondicaoClick(TComponent *Sender);
  virtual void Edit_CondicaoExit(TComponent *Sender);
  virtual void b_distribuicaoClick(TComponent *Sender);
  virtual void Edit_DistribuicaoExit(TComponent *Sender);
  virtual void b_executaClick(TComponent *Sender);
  virtual void b_adicionaClick(TComponent *Sender);
  void b_modificaClick(TComponent *Sender);
  void b_excluiClick(TComponent *Sender);
  void b_desfazClick(TComponent *Sender);
  void B_SairClick(TComponent *Sender);
  void FormClose(TComponent *Sender, TCloseAction &Action);
  virtual void Q_ItemDistribuicaoBeforePost(TDataSet *DataSet);

  // A warning as the screen shows it (the weight variant in a plain message box).
  virtual void Aviso(const QString &Texto);

  double Cliente() const;
  double Pedido() const;
  double DistribuicaoInformada() const;

protected:
  // The weight variant builds the same screen with its own queries and dialog.
  struct TVariante {
    QString SqlPedido, SqlProduto;
    bool Peso = false;
  };
  TF_DistribuicaoZirevevi(TComponent *AOwner, const TVariante &Variante);
  bool Peso = false;
  // The representatives whose customers may get a share (a condition on CR.CODIGO_REPRESENTANTE).
  virtual QString FiltroRepresentantes() const;
  // The customers of those representatives that are not blocked, as the lookup lists them.
  QString SqlClientes() const;
  bool ClientePermitido(double Cliente) const;
  // The payment condition's description when the customer's situation allows it.
  QVariant CondicaoPermitida(const QString &Condicao, double Cliente) const;
  // The label shows the condition when the customer may have it; a warning otherwise.
  void ConfereCondicao(const QString &Condicao);
  // The order's shares without items are deleted.
  void ExcluiDistribuicoesSemItens();
  // The customer's share of the order with its payment condition (none without a condition).
  std::unique_ptr<TQuery> DistribuicaoDoCliente(double Cliente, double Pedido) const;
  // The lists to share, the share and its items reopened for the edits.
  void Reabre();
  // A new share row of the order, with its key.
  void NovaDistribuicao();
  // The share row posted and written in a transaction; a failure drops its changes.
  void SalvaDistribuicao();

private:
  void Monta(const TVariante &Variante);
};

extern TF_DistribuicaoZirevevi *F_DistribuicaoZirevevi;

// What is left to share of each product of the order (:SEQUENCIAL_PEDIDO): its ordered
// quantity, read from the order items' column Quantidade (a product with components counts
// as its components, per order item), minus the order's shares; Filtro narrows the rows.
QString SqlAPartilhar(const QString &Quantidade, const QString &Filtro);
