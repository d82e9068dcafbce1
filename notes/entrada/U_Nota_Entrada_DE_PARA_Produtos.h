#pragma once
// The first-generation mapping screen: a supplier's NF-e 2.00 or a carrier's CT-e 1.04 (the
// retired layouts) becomes an incoming invoice. It is the second generation's screen with the
// first's differences: always the manual mapping, a tab of the listed purchase orders' items,
// every check before its transaction, the tax lines built by the database, and no header opened.
#include "U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

class TPageControl;
class TTabSheet;

class TF_Nota_Entrada_DE_PARA_Produtos : public TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo {
public:
  explicit TF_Nota_Entrada_DE_PARA_Produtos(TComponent *AOwner);
  ~TF_Nota_Entrada_DE_PARA_Produtos() override;

  TPageControl *pgcItens;
  TTabSheet *tbsItensNota, *tbsItensCompra;
  TDBGrid *grdItensCompra;
  TQuery *qryItensCompra;
  TDataSource *DS_ItensCompra;

  void FormShow(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
  // the tab "Itens Compra": the items of the purchase orders listed in the memo
  void AtualizaItensCompra();

protected:
  void OrdensCompraAlteradas(bool Escolhida) override;
};

extern TF_Nota_Entrada_DE_PARA_Produtos *F_Nota_Entrada_DE_PARA_Produtos;

// The first generation's hand-over (the mapping contract's factory).
void MapeamentoV1(const TEntregaMapeamento &Entrega);
