#pragma once
// The customers of a load list's orders checked at the tax authority's taxpayer
// registry before the load list is invoiced: each order marked enabled or
// blocked, the registry's reply kept as an occurrence of the customer, a
// customer the registry reports as not enabled blocked, with a report line per
// order. The dispatch check is the same run on another selection of orders.
#include <ComCtrls.h>
#include <StdCtrls.h>

#include "C_Form5.h"

class TF_SEFAZ;

class TF_FaturamentoConsultaClienteSefaz : public TF_Single_Form5 {
 public:
  explicit TF_FaturamentoConsultaClienteSefaz(TComponent *AOwner);
  ~TF_FaturamentoConsultaClienteSefaz() override;

  TLabel *Label1;
  TProgressBar *ProgressBar1;
  TRichEdit *RichEdit1;

  double romaneioConsulta = 0;
  bool bloqueado = false;
  QString sMsg;
  double qtdeNaoConsultado = 0;

  void gerenciaConsultaClienteSefaz(double romaneio);
  void executaConsultaSefaz();
  bool validarPedidosSemConsulta();
  TF_SEFAZ *F_SEFAZ() const { return sefaz; }

 protected:
  // What the dispatch check does otherwise.
  struct TVariante {
    QString Romaneios;       // which load lists' orders
    QString Tabelas;         // more tables, both branches
    QString Filtros;         // more filters, both branches
    QString Remessa;         // the shipment customers' category condition
    QString ColunaFaturado;  // the order column of the billed customer
    QString Nao;             // "NAO" or "NÃO" for a non-company customer
  };
  TF_FaturamentoConsultaClienteSefaz(TComponent *AOwner, const TVariante &Variante);

 private:
  void consultarClientesRomaneio(double romaneio);
  void limparResultado();
  void adicionarLinhaResultado(const QString &Texto, TColor Cor);
  QString retornaSituacaoBloqueio(double cliente);
  bool possuiPedidosConsultaSefaz(double romaneio);
  void gravarOcorrenciaCliente(const QString &cnpj, const QString &historico, const QString &retorno, double cliente);
  void gravarBloqueioCliente(double cliente);
  void atualizarSituacaoPedido(const QString &situacao, int tipo, double pedido);

  TVariante variante;
  TF_SEFAZ *sefaz = nullptr;
};
