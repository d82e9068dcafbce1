#pragma once
// The card payment links of sales orders at the checkout API: creation, update, query and
// deletion of an order's link, the payment queries, capture and cancellation. Each
// operation reads the order, calls the API through its own checkout transport, and writes
// the outcome into the order and its card-transaction history. Every operation answers
// "OK" or the message of what went wrong, never raises, and leaves the API's raw reply in
// AJsonRetorno.
#include "AlbironCheckout.API.Conn.h"

class TCieloCheckout : public TDataModule {
public:
  explicit TCieloCheckout(TComponent *AOwner = nullptr);

  QString CriarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno);
  QString AtualizarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno);
  QString ConsultarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno);
  QString ExcluirLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno);
  QString ConsultarPagamentoIDLink(const QString &AIdPedido, QString &AJsonRetorno);
  QString ConsultarPagamentoCheckoutOrderNumber(const QString &AIdPedido, QString &AJsonRetorno);
  QString CapturarTransacao(const QString &AIdPedido, QString &AJsonRetorno);
  QString CancelarTransacao(const QString &AIdPedido, QString &AJsonRetorno);

  // The value of the first member named value (any case, trimmed) of the JSON text, found
  // depth first (into objects; in arrays only the first element); the text is read as
  // 7-bit ASCII. Empty when absent or unreadable.
  static QString getCamposJsonString(const QString &json, const QString &value);

private:
  enum TOperacao { opCriar, opAtualizar, opConsultarLink, opExcluir, opPagamentoLink, opPagamentoOrderNumber,
                   opCapturar, opCancelar };
  QString Executa(TOperacao AOperacao, const QString &AIdPedido, QString &AJsonRetorno);
};
