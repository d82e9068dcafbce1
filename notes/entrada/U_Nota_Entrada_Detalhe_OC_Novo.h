#pragma once
// "Notas de Entrada vinculadas ao Item da Ordem de Compra": a purchase-order item of the
// current invoice item's material, and every incoming invoice that delivered it.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <DBGrids.h>

class TF_Nota_Entrada_Detalhe_OC_Novo : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Entrada_Detalhe_OC_Novo(TComponent *AOwner);

  TLabel *lblMaterial;
  TDBGrid *view_Notas;
  TQuery *Q_Notas;
  TDataSource *DS_Item, *DS_Notas;

  // The order item is the current row of Itens (the header's Q_ItensOrdemCompra).
  void Abre(TQuery *Itens);
};
