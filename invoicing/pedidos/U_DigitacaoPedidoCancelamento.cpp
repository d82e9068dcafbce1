/*
 * Cancels one sales order for a chosen reason, undoing its card payment first. The number in
 * pedido must be set before the confirm click; btnConfirmarClick then runs cancelaPagamentoCartao,
 * and the database cancellation follows only when that returns true. A card transaction voided at
 * the checkout can't be rolled back with the database, so Q_Pedido is read again to learn what is
 * already done. Failures leave by exception and keep the window open, while a false answer skips
 * the cancellation and closes it.
 */
#include "U_DigitacaoPedidoCancelamento.h"

#include "Cielo.API.Checkout.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

TF_DigitacaoPedidoCancelamento *F_DigitacaoPedidoCancelamento = nullptr;

TF_DigitacaoPedidoCancelamento::TF_DigitacaoPedidoCancelamento(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_DigitacaoPedidoCancelamento");
  SetCaption("Motivo Cancelamento Pedido");
  SetBounds(0, 0, 460, 150);
  SetPosition(poScreenCenter);
  B_Sair->SetHint("Fechar tela");
  btnConfirmar = CriaBotao(this, ToolBar1, "btnConfirmar", "&Confirmar", "Confirmar o Cancelamento", FamiliaNova);
  lblMotivo = CriaRotulo(this, this, "lblMotivo", "Motivo", 12, 76, 50);
  cmbMotivo = CreateControl<TDBLookupComboBox>(this, this, "cmbMotivo");
  cmbMotivo->SetBounds(66, 72, 380, 23);
  // Key 0 with a blank description stands for "nothing chosen": FormShow selects it and the
  // confirm click refuses it. Reason 1 is kept out of the clerk's choice.
  Q_Motivo = ConsultaNomeada(this, "Q_Motivo",
                             "SELECT 0 SEQUENCIAL_MOTIVO_CANCELAMENTO, ' ' DESCRICAO FROM DUAL\n"
                             "UNION ALL\n"
                             "SELECT SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO FROM KOVRA_VEN.MOTIVO_CANCELAMENTO\n"
                             " WHERE SEQUENCIAL_MOTIVO_CANCELAMENTO <> 1\n"
                             "ORDER BY 1");
  DS_Motivo = new TDataSource(this);
  DS_Motivo->SetName("DS_Motivo");
  DS_Motivo->SetDataSet(Q_Motivo);
  cmbMotivo->SetListSource(DS_Motivo);
  cmbMotivo->SetKeyField("SEQUENCIAL_MOTIVO_CANCELAMENTO");
  cmbMotivo->SetListField("DESCRICAO");
  // The left join keeps the order's row when it has no collection kind; TIPO is then null and the
  // order is handled as one without a card payment.
  Q_Pedido = ConsultaNomeada(this, "Q_Pedido",
                             "SELECT P.ID_LINK, P.ORDER_NUMBER_LINK, P.CARTAO_SITUACAO, E.TIPO, E.TIPO_INTEGRACAO_API\n"
                             "  FROM KOVRA_VEN.PEDIDO P\n"
                             "  LEFT JOIN KOVRA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
                             " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  btnConfirmar->OnClick = [this](TComponent *s) { btnConfirmarClick(s); };
}

void TF_DigitacaoPedidoCancelamento::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  // the divider, "&Confirmar", then the exit
  Template_Separator1->SetTag(0);
  btnConfirmar->SetTag(1);
  B_Sair->SetTag(2);
  OrganizaToolBar(ToolBar1);
  // Reopening rereads the reasons at each show, and going back to key 0 drops a choice left from
  // an earlier one.
  Q_Motivo->Close();
  Q_Motivo->Open();
  cmbMotivo->SetKeyValue(0);
}

void TF_DigitacaoPedidoCancelamento::btnConfirmarClick(TComponent *) {
  // Abort raises a silent exception, so nothing below runs and the clerk can still choose a
  // reason.
  if (cmbMotivo->KeyValue().toInt() == 0) {
    MessageDlg("É Necessário Informar o Motivo de Cancelamento!", mtWarning, {mbOK});
    Abort();
  }
  // Going through qint64 writes the number in whole digits: 1234567 stays "1234567", where
  // formatting the double directly would give "1.23457e+06".
  const QString chave = QString::number(qint64(pedido));
  if (cancelaPagamentoCartao(chave)) {
    // The block commits by itself, so the cancellation is final once ExecSQL returns. The date
    // comes from the server, not from the workstation clock.
    auto q = NovaConsulta(" BEGIN /*PRG# 0263*/ \n   kovra_ven.pkg_pedido.cancelar(:sequencial_pedido, :data,"
                          " :sequencial_motivo ); \n   COMMIT;  \n END;       ");
    q->ParamByName("sequencial_pedido")->SetAsFloat(pedido);
    q->ParamByName("data")->SetAsDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()));
    q->ParamByName("sequencial_motivo")->SetAsFloat(cmbMotivo->KeyValue().toDouble());
    try {
      q->ExecSQL();
    } catch (const std::exception &e) {
      // The row read before the card steps may be out of date, so it is fetched again to see
      // whether the payment has been voided.
      Q_Pedido->Close();
      Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
      Q_Pedido->Open();
      // Only a card order with situation "C" gets the special message; in other cases the original
      // error goes on unchanged.
      if (Q_Pedido->FieldByName("TIPO")->AsString() != "CT" || Q_Pedido->FieldByName("CARTAO_SITUACAO")->AsString() != "C")
        throw;
      MessageDlg("O pagamento no cartão do pedido " + chave +
                     " já foi estornado, mas o pedido ainda não foi cancelado:\r" + TraduzMensagemErro(e.what()),
                 mtError, {mbOK});
      Abort();
    }
  }
  Close();
}

bool TF_DigitacaoPedidoCancelamento::cancelaPagamentoCartao(const QString &Pedido) {
  Q_Pedido->Close();
  Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Pedido.toDouble());
  Q_Pedido->Open();
  // An order that isn't of kind "CT" has no card payment to undo and may be cancelled at once.
  if (Q_Pedido->FieldByName("TIPO")->AsString() != "CT") return true;
  if (Q_Pedido->FieldByName("TIPO_INTEGRACAO_API")->AsInteger() != 1) {
    MessageDlg("A espécie de cobrança do pedido " + Pedido +
                   " não está integrada ao Checkout Cielo: o pagamento no cartão não pode ser estornado por esta tela"
                   " e o pedido não foi cancelado.",
               mtWarning, {mbOK});
    return false;
  }
  // Without a link id there is neither a transaction to void nor a link to remove; blanks count as
  // no id.
  if (Trim(Q_Pedido->FieldByName("ID_LINK")->AsString()).isEmpty()) return true;
  // The checkout answers every failure as its outcome: a step that does not answer "OK"
  // stops here, named, with the order left as it is.
  const auto falha = [&Pedido](const QString &etapa, const QString &resultado, bool estornado) {
    throw Exception("Erro cancelamento Cielo" + etapa + " \r" + resultado +
                    (estornado ? "\rO pagamento no cartão do pedido " + Pedido +
                                     " já foi estornado; o pedido ainda não foi cancelado."
                               : QString()));
  };
  QString orderNumber = Trim(Q_Pedido->FieldByName("ORDER_NUMBER_LINK")->AsString());
  QString json;
  if (orderNumber.isEmpty()) {
    TCieloCheckout checkout;
    const QString r = checkout.ConsultarPagamentoIDLink(Pedido, json);
    if (r == "OK") orderNumber = TCieloCheckout::getCamposJsonString(json, "orderNumber");
    else falha(" (ConsultarPagamentoIDLink)", r, false);
  }
  bool estornado = Q_Pedido->FieldByName("CARTAO_SITUACAO")->AsString() == "C";
  // The order number serves only as a sign that a payment exists, as the call itself takes Pedido.
  // If it is still empty after a good lookup, the void is skipped and just the link is removed.
  if (!orderNumber.isEmpty() && !estornado) {
    TCieloCheckout checkout;
    const QString r = checkout.CancelarTransacao(Pedido, json);
    if (r != "OK") falha(" (CancelarTransacao)", r, false);
    // The row isn't reread here, so the flag carries the void forward: a failure to remove the
    // link then tells the clerk that the payment was already voided.
    estornado = true;
  }
  TCieloCheckout checkout;
  const QString r = checkout.ExcluirLinkPagamento(Pedido, json);
  if (r != "OK") falha("(ExcluirLinkPagamento)", r, estornado);
  return true;
}
