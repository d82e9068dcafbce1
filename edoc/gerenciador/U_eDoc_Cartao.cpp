// The capture of card-paid orders once their NF-e are authorised ("Integração Vendas Cartão").
#include "Cielo.API.Checkout.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"

#include <memory>

void TF_eDoc::capturarVendasCartao() {
  criarConsultasPagamento();
  Q_VendasCartao->Close();
  Q_VendasCartao->Open();
  if (Q_VendasCartao->IsEmpty()) return;
  std::unique_ptr<TCieloCheckout> checkout(new TCieloCheckout(this));
  // One capture per note, in the dataset's order: two notes of one order capture twice.
  for (Q_VendasCartao->First(); !Q_VendasCartao->Eof(); Q_VendasCartao->Next()) {
    const double id = Q_VendasCartao->FieldByName("ID_NOTA_FISCAL")->AsFloat();
    try {
      exibirLog("Integração Vendas Cartão - Atualizando valor da transação ..." +
                    Q_VendasCartao->FieldByName("DOCUMENTO")->AsString(),
                clBlack);
      QString retorno;
      const QString resultado =
          checkout->CapturarTransacao(Q_VendasCartao->FieldByName("SEQUENCIAL_PEDIDO")->AsString(), retorno);
      if (resultado != "OK") throw Exception(resultado);
      exibirLog("Integração Vendas Cartão - Transação OK", clGreen);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &e) {
      setarSituacaoNFeProcessamento(id);
      exibirLog(TraduzMensagemErro(QString::fromUtf8(e.what())), clRed);
    }
  }
}
