#pragma once
// One item of a share: a product of the order with something left to share, its quantity
// cut to what is left, and the order's unit price.
#include "C_DetailGrid2.h"

class TDBEdit;
class TDBText;
class TDataSource;
class TF_DistribuicaoZirevevi;

class TF_DistribuicaoZireveviDetalhe : public TF_DetailGrid2 {
public:
  explicit TF_DistribuicaoZireveviDetalhe(TF_DistribuicaoZirevevi *AOwner)
      : TF_DistribuicaoZireveviDetalhe(AOwner, false) {}

  TDataSource *DataSource1;
  TDBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4 = nullptr;  // DBEdit4: the weight variant's "Peso"
  TDBText *DBText1;
  TSpeedButton *b_produto;
  TQuery *Q_Produto;
  QString produto_original;  // the item's product code when the dialog was shown

  void FormShow(TComponent *Sender) override;
  virtual void b_produtoClick(TComponent *Sender);
  virtual void DBEdit1Exit(TComponent *Sender);
  virtual void DBEdit2Exit(TComponent *Sender);

protected:
  TF_DistribuicaoZirevevi *Tela;
  // The exits act on the row being edited, and not on the focus the show itself moves.
  bool EditandoItem() const;
  bool abrindo = false;
  // What is left of the order's products, of one product code (:CODIGO_PRODUTO) or of all.
  virtual QString SqlRestante(bool UmProduto) const;
  void AbreProduto(const QString &Codigo);
  // The typed product taken into the item (or the dialog left when it is empty: false).
  bool TomaProduto(const QString &Codigo);
  TF_DistribuicaoZireveviDetalhe(TF_DistribuicaoZirevevi *AOwner, bool Peso);
  // Cuts the item's quantity to what is left of its product plus what it held before.
  void CortaQuantidade();
};

extern TF_DistribuicaoZireveviDetalhe *F_DistribuicaoZireveviDetalhe;
