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
  // the material's distribution from the requests behind the memo's orders, unless it has one
  void CarregaDistribuicaoOrdemCompra(const QString &Material);
  // at the save: the distribution of every direct-application item from the memo's orders,
  // when the clerk gave none
  void GeraDistribuicaoAplicacaoDireta();
  void FormShow(TComponent *Sender) override;
  // the document number of the order written year/number, empty when there is none
  static QString retornaNumeroOrdem(const QString &AnoNumero);
  // the memo's orders and those the supplier named that exist, each once, the memo's first
  void RevalidaOrdensCompra() override;
  void MaterialEscolhidoNasOrdens(const QString &Material) override;
  // kinds 0-9 (the first generation 0-7), any other empty; the material lookup lists the memo's
  // orders' materials first
  QString AbrePesquisa(int Tipo) override;

protected:
  // the first generation is this screen with the differences of its own
  TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(TComponent *AOwner, TGeracaoMapeamento Geracao);
  // the header, the memory and the items with their taxes as the older generations book
  // them; the new invoice's key
  double GravaNotaEItens();
  void GravaItensEntrada(double Sequencial);
  // The cost groups of a material over the memo's orders (account, cost object, their names and
  // RATEIO, the group's share of the material's total): from the orders' own cost rows when
  // Direta, else from the purchase requests behind their items.
  std::unique_ptr<TQuery> RateioCusto(const QString &Material, bool Direta);
  // a group's share of a row's value, discount, expenses and freight, each to the cent, halves to even
  static TDecimal ValorRateado(const TDecimal &Rateio, TDataSet *Linha);
  // the share of the memo's orders of the current grid row, as distribution rows
  void DistribuiPelasOrdens(bool Direta);
  // the cost objects of the current grouped item, written straight from the memo's orders
  void GravaObjetosCustoDiretos(double Sequencial);
  // the current row's warehouse and direct application from its material's items in the memo's
  // orders: the direct order's item type, else the purchase request behind the item
  void AplicacaoDiretaDasOrdens();
  // the notes a carrier's CT-e names without a key (paper and producer notes)
  void CarregaNotasReferenciadas();
  // the memo's orders as key list 0 of the session, for statements that read them so
  void ListaOrdensNaChave0();
  // what follows a change of the memo (Escolhida: an order was added)
  virtual void OrdensCompraAlteradas(bool Escolhida);
};

extern TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo *F_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

// The second generation's hand-over (the mapping contract's factory).
void MapeamentoV2(const TEntregaMapeamento &Entrega);
