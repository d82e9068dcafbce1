#pragma once
// "Impressão de Pedidos": the orders the browser put into key list 2, printed as the sales
// report, the text print of a dot-matrix printer, the distribution report or, for a
// company of print model "B", its own report. An order printed ("&Imprime", not the
// preview) is marked IMPRESSO.
#include "C_Print_Form5.h"

#include <ExtCtrls.h>
#include <RDprint.h>
#include <StdCtrls.h>

// The orders of key list 2 once the marker "/*FILTRO*/" of each branch is replaced.
QString SQLPedidosImpressao();
// The items of one order (:sequencial_pedido) with their printed values.
QString SQLItemPedidoImpressao();

class TF_DigitacaoPedidoParametroRelatorio : public TF_Print_Form5 {
public:
  explicit TF_DigitacaoPedidoParametroRelatorio(TComponent *AOwner);

  TLabel *Label5, *Label2;
  TRadioGroup *RadioGroup1, *RadioGroup2;
  TCheckBox *CheckBox2;
  TQuery *Q_Pedidos, *Q_ItemPedido, *Q_Pedido_Impresso;
  TDataSource *DS_Pedidos, *DS_ItemPedido;
  TppDBPipeline *ppPedidos, *ppItemPedido;
  TppReport *Report1, *Report2, *RepModeloB;
  TRDprint *RDprint1;

  int vQtdePedidos = 0;

  void FormShow(TComponent *Sender) override;
  void RadioGroup1Click(TComponent *Sender);
  void RadioGroup2Click(TComponent *Sender);
  void B_ImprimeClick(TComponent *Sender) override;
  void imprimePedidoMatricial(int Linha);

  // The report this print runs (nullptr for the text print).
  TppReport *RelatorioEscolhido() const;

private:
  struct TRelatorio {
    TppReport *relatorio = nullptr;
    TppGroup *grupo = nullptr;
    TppImage *logo = nullptr;
    TppDBText *valorUnitario = nullptr;
    TppLabel *divergencia = nullptr;
  };
  TRelatorio MontaRelatorio(const QString &Nome, int Layout);
  void PreparaRelatorio(const TRelatorio &r);
  void AbreItens(double Pedido);
  void ImprimeMatricial(bool Visualiza);
  void MarcaImpressos(const QList<double> &Pedidos);
  bool ModeloB() const;
  std::vector<TRelatorio> relatorios;
  bool ignoraClique = false;
};

extern TF_DigitacaoPedidoParametroRelatorio *F_DigitacaoPedidoParametroRelatorio;
