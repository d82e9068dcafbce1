#pragma once
// "Produtos Padrão": the products every release sheet lists.
#include "C_Form5.h"

class TDBGrid;

// The products that are not default ones ("Código", "Descrição"), for a lookup.
QString SQLProdutosForaDoPadrao();

class TF_LiberacaoPrecoProdutoPadrao : public TF_Single_Form5 {
public:
  explicit TF_LiberacaoPrecoProdutoPadrao(TComponent *AOwner);

  TSpeedButton *B_Adiciona, *B_Exclui;
  TDBGrid *DBGrid1;
  TQuery *Q_ProdutosPadrao;
  TDataSource *DS_ProdutosPadrao;

  void FormShow(TComponent *Sender) override;
  void B_AdicionaClick(TComponent *Sender);
  void B_ExcluiClick(TComponent *Sender);
};
