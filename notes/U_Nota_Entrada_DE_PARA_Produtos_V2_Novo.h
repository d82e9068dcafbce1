#pragma once
// The second-generation mapping screen: a supplier's NF-e 3.10 or a carrier's CT-e of the
// older layouts becomes an incoming invoice. It is the third generation's screen with this
// generation's rules: "&Importar" writes invoice, items, taxes, memory, cost rows, bills and
// the XML in one transaction and then opens the new invoice's header for the clerk to
// complete; it closes nothing.
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

class TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo : public TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo {
public:
  explicit TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(TComponent *AOwner);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() override;

  // set by the save when an item takes a credit: the items' unit cost is recomputed after it
  bool geraCustoMedio = false;

  TSpeedButton *B_OrdemCompra, *B_LimpaOC;  // beside the memo of the note's purchase orders

  void B_GravaClick(TComponent *Sender) override;
  // an order of the issuer chosen into the memo (as year/number), or the memo emptied
  void B_OrdemCompraClick(TComponent *Sender);
  void B_LimpaOCClick(TComponent *Sender);
  // the purchase quantity of an item: the document quantity by the purchase unit's factor,
  // unless the category has the clerk give the stock quantity
  double retornaQtd(double CodigoMaterial, double ProdutoQtde, double QtdeConvertida, const QString &Unidade);
  void AbreNotaImportada(double Sequencial);
  void atualizaDadosCustoMedioUnitario(double Sequencial);

protected:
  // the first generation is this screen with the differences of its own
  TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(TComponent *AOwner, TGeracaoMapeamento Geracao);
  // the header, the memory and the items with their taxes as the older generations book
  // them; the new invoice's key
  double GravaNotaEItens();
  void GravaItensEntrada(double Sequencial);
  // what follows a change of the memo (Escolhida: an order was added)
  virtual void OrdensCompraAlteradas(bool Escolhida);
};

extern TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo *F_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

// The second generation's hand-over (the mapping contract's factory).
void MapeamentoV2(const TEntregaMapeamento &Entrega);
