// The card checkout against its stand-in: the token, the link, the payment queries, capture
// and cancellation, what each writes into the order, its history and the integration log.
#include "Cielo.API.Checkout.h"
#include "FakeCheckout.h"
#include "ModuleDatabase.h"
#include "ServicosCobrancaFake.h"
#include "SysUtils.h"
#include "U_HistoricoTransacaoPagamento.h"

#include <QDir>
#include <QImage>

namespace {

// Each test runs real TCieloCheckout operations against the fake services and the test database,
// then judges them three ways: the text returned, the requests the fake received and the rows left
// in the tables.
class Checkout : public ModuleDatabase {
protected:
  void SetUp() override {
    ModuleDatabase::SetUp();
    // the address is stored with a trailing "/": it reaches the same paths
  }
  // The operation comes in as a member pointer, since all of those tested share one signature.
  // Each call builds a new TCieloCheckout, so whatever survives between two calls, such as the
  // token, was kept outside the object. The JSON is handed back only when the caller passes
  // retorno.
  QString Opera(QString (TCieloCheckout::*op)(const QString &, QString &), const QString &pedido,
                QString *retorno = nullptr) {
    TCieloCheckout checkout;
    QString json;
    const QString r = (checkout.*op)(pedido, json);
    if (retorno) *retorno = json;
    return r;
  }
  // Tests read the result by position: 0 id_link, 1 order_number_link, 2 cartao_situacao, 3
  // situacao. The number is pasted into the SQL as it stands, so pass digits only; at(0) throws
  // when the order doesn't exist.
  QStringList Pedido(const QString &pedido) {
    return Rows("SELECT id_link, order_number_link, cartao_situacao, situacao FROM kovra_ven.pedido "
                "WHERE sequencial_pedido = " + pedido)
        .at(0);
  }
  // operacao, status, valor of the order's history rows written after the demo's
  std::vector<QStringList> Historico(const QString &pedido) {
    // Ids up to 36252 belong to the demo data. Ordering by id makes h[0] the first event the test
    // caused; an operation that recorded nothing gives an empty vector.
    return Rows("SELECT operacao, status, valor FROM kovra_ven.historico_transacao_cartao WHERE sequencial_pedido = " +
                pedido + " AND id_historico_transacao_cartao > 36252 ORDER BY id_historico_transacao_cartao");
  }
  // Oldest first and for every order, so back() is the entry of the latest operation. By position,
  // 3 is the situation and 4 is resolve_integracao.
  std::vector<QStringList> Log() {
    return Rows("SELECT r.nome_recurso, l.identificador, l.chave, l.situacao, l.resolve_integracao, l.json_retorno "
                "FROM kovra_mat.integracao_log l JOIN kovra_mat.integracao_recurso r USING (id_integracao_recurso) "
                "ORDER BY l.id_integracao_log");
  }
  // The path must match exactly, but the query string is held apart from it: a capture with
  // "amount=" is still found under its plain path.
  std::vector<FakeRequest> Chamadas(const QString &metodo, const QString &caminho) {
    std::vector<FakeRequest> r;
    for (const FakeRequest &x : fake.Server().Requests())
      if (x.Method == metodo && x.Path == caminho) r.push_back(x);
    return r;
  }

  // Must stay declared before fake: members are initialised in declaration order, and fake refers
  // to a part of this object.
  ServicosCobrancaFake servicos{testDb};
  FakeCheckout &fake = servicos.checkout;
};

TEST_F(Checkout, LinkCreationRecordsTheLinkTheHistoryAndTheNotification) {
  // Local time follows the current UTC time while the link is created; the empty function passed
  // afterwards ends the replacement.
  SetLocalClock([] { return QDateTime::currentDateTimeUtc(); });
  QString retorno;
  ASSERT_EQ(Opera(&TCieloCheckout::CriarLinkPagamento, "36251", &retorno), "OK");
  SetLocalClock({});
  const auto criacao = Chamadas("POST", "/checkout/links");
  ASSERT_EQ(criacao.size(), 1u);
  EXPECT_TRUE(criacao[0].Header("Authorization").startsWith("Bearer "));
  const QString corpo = QString::fromUtf8(criacao[0].Body);
  // The body is compared as text, so key order and letter case count, and showDescription has to
  // be the string "true", not a boolean.
  EXPECT_TRUE(corpo.startsWith("{\"Type\":\"Asset\",\"name\":\"Pedido (36251)\",\"description\":")) << corpo.toStdString();
  EXPECT_TRUE(corpo.contains("\"showDescription\":\"true\"")) << corpo.toStdString();
  EXPECT_TRUE(corpo.contains("\"shipping\":{\"type\":\"Free\"},\"SoftDescriptor\":\"Pedido36251\"}"));
  // the token came by basic authentication, and is not logged
  const auto token = Chamadas("POST", "/checkout/oauth/token");
  ASSERT_EQ(token.size(), 1u);
  EXPECT_EQ(token[0].Header("Authorization"), "Basic " + QString("demo:demo").toUtf8().toBase64());

  const QStringList pedido = Pedido("36251");
  // The id stored on the order must be the one in the JSON handed back to the caller.
  EXPECT_EQ(pedido[0], ParseJSONObject(retorno.toUtf8(), "t")["id"].toString());
  EXPECT_EQ(pedido[2], "P");
  EXPECT_EQ(pedido[3], "E");
  const auto h = Historico("36251");
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0][0], "A");
  EXPECT_EQ(h[0][1], "1");
  EXPECT_EQ(Rows("SELECT count(*) FROM kovra_ven.notificacao_link_pagamento WHERE sequencial_pedido = 36251")[0][0], "1");
  const auto log = Log();
  ASSERT_EQ(log.size(), 1u);
  // mid(0, 5) leaves out the returned JSON. A successful call has resolve_integracao "0"; the
  // refusals tested further down leave "1".
  EXPECT_EQ(log[0].mid(0, 5), QStringList({"CriarLinkPagamento", "INCLUSÃO", "36251", "Integração Concluida", "0"}));
  // the token never reaches a clerk's dataset
  EXPECT_TRUE(Rows("SELECT token FROM kovra_mat.integracao_api WHERE id_integracao_api = 36250")[0][0].startsWith("cifra:"));
}

TEST_F(Checkout, ValidTokenIsKeptAndAnExpiredOneRenewedOnce) {
  ASSERT_EQ(Opera(&TCieloCheckout::ConsultarLinkPagamento, "36251"), "OK");
  ASSERT_EQ(Opera(&TCieloCheckout::ConsultarLinkPagamento, "36251"), "OK");
  EXPECT_EQ(fake.TokensIssued(), 1);
  // Moves the stored expiry one minute into the past by the database's own clock, so the third
  // query has to ask for a second token.
  testDb.Exec("UPDATE kovra_mat.integracao_api SET validade_token = localtimestamp - interval '1 minute' "
              "WHERE id_integracao_api = 36250");
  ASSERT_EQ(Opera(&TCieloCheckout::ConsultarLinkPagamento, "36251"), "OK");
  EXPECT_EQ(fake.TokensIssued(), 2);
}

TEST_F(Checkout, CaptureSendsTheAmountOnlyWhenTheInvoiceDiffers) {
  ASSERT_EQ(Opera(&TCieloCheckout::CapturarTransacao, "32101"), "OK");
  ASSERT_EQ(Chamadas("PUT", "/checkout/orders/000000032101/capture").size(), 1u);
  // An empty query means no amount was sent, which captures the whole pre-authorised value.
  EXPECT_EQ(fake.Server().LastRequest().Query, "");
  // the order's invoice is below what was pre-authorised: a partial capture
  testDb.Exec("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor) VALUES (36280, 2, 450)");
  testDb.Exec("INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
              "sequencial_pedido) VALUES (36280, 32101, 32101)");
  // The fake counts in cents: 49500 is 495.00. Seeding the payment again as Authorized lets the
  // same order be captured a second time.
  fake.SeedLink("a3f0c6d2-3210-4101-9c1e-000000032101", 49500, "Authorized", "000000032101");
  // Sets the recorded value to 495.00 against an invoice of 450.00. The two differ, so the capture
  // sends amount=45000 and the history gets 450.00.
  testDb.Exec("UPDATE kovra_ven.historico_transacao_cartao SET valor = 495 WHERE sequencial_pedido = 32101");
  ASSERT_EQ(Opera(&TCieloCheckout::CapturarTransacao, "32101"), "OK");
  EXPECT_EQ(fake.Server().LastRequest().Query, "amount=45000");
  EXPECT_EQ(Pedido("32101")[2], "A");
  const auto h = Historico("32101");
  // One row from each capture; h[1] is the partial one.
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[1], QStringList({"V", "2", "450.00"}));
}

TEST_F(Checkout, CaptureOfADeniedPaymentFailsAndRecordsNothing) {
  // The order starts without an order number link, which the capture needs to address the payment.
  testDb.Exec("UPDATE kovra_ven.pedido SET order_number_link = '000000036251' WHERE sequencial_pedido = 36251");
  EXPECT_EQ(Opera(&TCieloCheckout::CapturarTransacao, "36251"),
            "Erro ao capturar a transação: Transação não autorizada");
  EXPECT_TRUE(Historico("36251").empty());
  EXPECT_EQ(Pedido("36251")[2], "P");
}

TEST_F(Checkout, ExpiredLinkAnswersAnExpiredPaymentOnlyWhenThePreAuthorisationLapsed) {
  fake.ExpireLink("a3f0c6d2-3625-4251-9c1e-000000036251");
  // The pre-authorisation is still in force here, so a link that is gone counts as an error: the
  // history stays empty and the log entry stays pending.
  const QString falha = Opera(&TCieloCheckout::ConsultarPagamentoIDLink, "36251");
  EXPECT_TRUE(falha.startsWith("{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"Erro ao executar ")) << falha.toStdString();
  EXPECT_TRUE(Historico("36251").empty());
  EXPECT_EQ(Log().back()[3], "Integração Pendente (Cliente)");
  EXPECT_EQ(Chamadas("GET", "/checkout/links/a3f0c6d2-3625-4251-9c1e-000000036251/payments").size(), 1u);

  // With the authorisation a day past its validity, the same expired link now means an expired
  // payment: the answer is "OK", the order goes to C/C and the history gets status 4 with value
  // 0.00.
  testDb.Exec("UPDATE kovra_ven.historico_transacao_cartao SET vigencia_autorizacao = localtimestamp - interval '1 day' "
              "WHERE sequencial_pedido = 36251");
  ASSERT_EQ(Opera(&TCieloCheckout::ConsultarPagamentoIDLink, "36251"), "OK");
  EXPECT_EQ(Pedido("36251").mid(2), QStringList({"C", "C"}));
  const auto h = Historico("36251");
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0], QStringList({"C", "4", "0.00"}));
}

TEST_F(Checkout, DeniedPaymentByLinkRefusesTheOrder) {
  // "OK" says that the query worked, not that the payment did. The denial shows in the order, as
  // R/C, and the query also fills in the order number link.
  ASSERT_EQ(Opera(&TCieloCheckout::ConsultarPagamentoIDLink, "36251"), "OK");
  EXPECT_EQ(Pedido("36251"), QStringList({"a3f0c6d2-3625-4251-9c1e-000000036251", "000000036251", "R", "C"}));
  EXPECT_EQ(Historico("36251")[0], QStringList({"C", "3", "120.00"}));
}

TEST_F(Checkout, UnregisteredResourceSendsNothingAndChangesNothing) {
  testDb.Exec("DELETE FROM kovra_mat.integracao_recurso WHERE nome_recurso IN ('CapturarTransacao', 'CriarLinkPagamento')");
  const QString r = Opera(&TCieloCheckout::CapturarTransacao, "32101");
  EXPECT_TRUE(r.contains("\"CapturarTransacao\"")) << r.toStdString();
  // Unlike the capture, link creation still answers "OK" without its resource, so that answer
  // alone doesn't prove a request was sent.
  EXPECT_EQ(Opera(&TCieloCheckout::CriarLinkPagamento, "36251"), "OK");
  EXPECT_TRUE(fake.Server().Requests().empty());
  EXPECT_EQ(Pedido("32101")[2], "A");
  EXPECT_EQ(Pedido("36251")[2], "P");
  EXPECT_TRUE(Log().empty());
}

TEST_F(Checkout, RefusalsAreLoggedByTheirStatus) {
  // The situation doesn't follow the hundreds of the status: 414 is the client's, yet 415 is
  // unknown.
  const std::pair<int, const char *> casos[] = {{414, "Integração Pendente (Cliente)"}, {415, "ERRO DESCONHECIDO"},
                                                {503, "Integração Pendente (Servidor)"}};
  for (const auto &[status, situacao] : casos) {
    fake.Server().Reply("GET", "/checkout/links/a3f0c6d2-3625-4251-9c1e-000000036251", FakeReply(status, "recusado"));
    const QString r = Opera(&TCieloCheckout::ConsultarLinkPagamento, "36251");
    // The errorCode is "404" for all three statuses; the real one shows only through the log's
    // situation.
    EXPECT_EQ(r, "{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"Erro ao executar recusado\"}");
    EXPECT_EQ(Log().back()[3], QString::fromUtf8(situacao)) << status;
    EXPECT_EQ(Log().back()[4], "1");
  }
  EXPECT_EQ(Pedido("36251")[2], "P");
}

TEST_F(Checkout, OrderChecksComeBeforeAnyCall) {
  EXPECT_EQ(Opera(&TCieloCheckout::CapturarTransacao, "999999"), "Pedido não foi encontrado, Verifique.");
  EXPECT_EQ(Opera(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, "36251"),
            "Order Number Link não gerado para o pedido, Verifique.");
  testDb.Exec("UPDATE kovra_ven.pedido SET cartao_situacao = 'C' WHERE sequencial_pedido = 32101");
  EXPECT_EQ(Opera(&TCieloCheckout::CancelarTransacao, "32101"),
            "A Transação já está cancelado no sistema Cielo, Verifique.");
  // Not even a token was requested: all three refusals come from the order's own data.
  EXPECT_TRUE(fake.Server().Requests().empty());
}

TEST(CheckoutJson, FieldIsFoundDepthFirstAndOnlyInFirstArrayElements) {
  const QString json = R"({"a":{"b":1},"orders":[{"orderNumber":"X1"},{"orderNumber":"X2"}],"OrderNumber":"X3"})";
  // The name matches whatever its case, and the nested X1 wins over the top-level X3. Below,
  // spaces around the name are ignored and a number comes back as text.
  EXPECT_EQ(TCieloCheckout::getCamposJsonString(json, "ordernumber"), "X1");
  EXPECT_EQ(TCieloCheckout::getCamposJsonString(json, " b "), "1");
  // "k" sits in the second element, which isn't searched, so the result is empty, the same as for
  // JSON that can't be parsed.
  EXPECT_EQ(TCieloCheckout::getCamposJsonString(R"({"l":[{"z":1},{"k":"2"}]})", "k"), "");
  EXPECT_EQ(TCieloCheckout::getCamposJsonString(QString::fromUtf8(R"({"n":"São"})"), "n"), "S?o");
  EXPECT_EQ(TCieloCheckout::getCamposJsonString("{não json", "n"), "");
}

TEST_F(Checkout, HistoryFormShowsTheOrdersEventsInWords) {
  // Adds a third event to the two the demo holds for this order, hence the three records below.
  ASSERT_EQ(Opera(&TCieloCheckout::CapturarTransacao, "32101"), "OK");
  TF_HistoricoTransacaoPagamento form(nullptr);
  // The order is set before Show, so that the form opens with this order's events.
  form.SetSequencialPedido(32101);
  form.Show();
  TQuery *q = form.Q_HistoricoTransacaoPagamento;
  ASSERT_EQ(q->RecordCount(), 3);
  q->First();
  EXPECT_EQ(q->FieldByName("OPERACAO")->AsString(), QString::fromUtf8("Pré-Autorização Crédito"));
  EXPECT_EQ(q->FieldByName("VALOR")->DisplayText(), "495,00");
  q->Next();
  EXPECT_EQ(q->FieldByName("STATUS")->AsString(), "Autorizado");
  EXPECT_EQ(q->FieldByName("MOTIVO")->AsString(), QString::fromUtf8("Transação autorizada com sucesso"));
  q->Last();
  EXPECT_EQ(q->FieldByName("OPERACAO")->AsString(), "Captura de Valor");
  const QString png = QDir::temp().filePath("finance-historico-transacao.png");
  ASSERT_TRUE(form.Widget()->grab().save(png));
  form.Close();
}

}  // namespace
