// The capture of card-paid orders once their NF-e are authorised ("Integração Vendas Cartão").
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"

void TF_eDoc::capturarVendasCartao() {
  criarConsultasPagamento();
  Q_VendasCartao->Close();
  Q_VendasCartao->Open();
  if (Q_VendasCartao->IsEmpty()) return;
  // One capture per note, in the dataset's order: two notes of one order capture twice.
  for (Q_VendasCartao->First(); !Q_VendasCartao->Eof(); Q_VendasCartao->Next()) {
    const double id = Q_VendasCartao->FieldByName("ID_NOTA_FISCAL")->AsFloat();
    try {
      exibirLog("Integração Vendas Cartão - Atualizando valor da transação ..." +
                    Q_VendasCartao->FieldByName("DOCUMENTO")->AsString(),
                clBlack);
      // The card checkout belongs to the receivables, which are not installed: the order
      // is not captured and the note stays as it is.
      exibirLog("A captura da transação do cartão (TCieloCheckout, do Contas a Receber) ainda não está disponível: "
                "pedido " + Q_VendasCartao->FieldByName("SEQUENCIAL_PEDIDO")->AsString() + " não capturado.",
                clRed);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &e) {
      setarSituacaoNFeProcessamento(id);
      exibirLog(TraduzMensagemErro(QString::fromUtf8(e.what())), clRed);
    }
  }
}
