#pragma once
// One item of a hand-made outbound note: the clerk types a product of the load list and
// gets its balance not yet in notes, its price (the list price when the note uses it) and
// discount; the weight, the quantity limit and the tax situation are settled by the note
// form when the item is saved.
#include "C_DetailGrid2.h"

class TDBEdit;
class TDBText;
class TDataSource;

class TF_Gera_Nota_Saida_Produto : public TF_DetailGrid2 {
public:
  explicit TF_Gera_Nota_Saida_Produto(TComponent *AOwner);

  TDataSource *DataSource1;
  TDBEdit *DBEdit1, *DBEdit2, *DBEdit3;
  TDBText *DBText1;
  TSpeedButton *b_cliente;
  // The order items of the typed product (the first row is used); on a consolidated load
  // list the text of Q_ProdutoDistribuir replaces it.
  TQuery *Q_Produto, *Q_ProdutoDistribuir, *Q_Produto_Nota, *Q_ValorPauta;
  bool sair = false;  // left with "Sair"

  // Installs the note form's MarcaLotesDistribuidos as the commit hook.
  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void B_SairClick(TComponent *Sender) override;
  void b_clienteClick(TComponent *Sender);
  void DBEdit1Exit(TComponent *Sender);
  // The line value without discount, for display until the list is reopened.
  void Valor_Total();
};

extern TF_Gera_Nota_Saida_Produto *F_Gera_Nota_Saida_Produto;
