#pragma once
// The load-list screen of a company that loads by loading order: every order of the period
// not cancelled is offered, a batch of orders takes one common loading position, a load
// list takes only orders whose category has its cost object, orders with picked batches
// stay on it, and an assembled load list is sent or emptied before the screen closes.
#include "U_Adiciona_Pedido_Romaneio.h"

class TF_AdicionaPedidoRomaneioCarregamento : public TF_AdicionaPedidoRomaneio {
public:
  explicit TF_AdicionaPedidoRomaneioCarregamento(TComponent *AOwner);

  TSpeedButton *b_Enviar;
  int count = 0;

  void b_AdicionaClick(TComponent *Sender) override;
  void b_Adiciona_TodosClick(TComponent *Sender) override;

  // Refuses the batch, naming its first order, when an order's category has another cost
  // object than the load list.
  void ValidaObjetoCusto(const QString &ClausulaIn, const QString &Romaneio);
  void IncluiPedidosRomaneio(int Quantidade, int Posicao, const std::vector<double> &Pedidos, const QString &ClausulaIn,
                             const QString &Romaneio);

private:
  void IncluiLote(const std::vector<double> &Lote);
  void Conclui(bool Recarrega);
  void JuntaAoLote(double Pedido, std::vector<double> &Lote);
};

extern TF_AdicionaPedidoRomaneioCarregamento *F_AdicionaPedidoRomaneioCarregamento;
