// The transport-management stand-in outliving nothing it serves.
#include "FakeTransportServices.h"
#include "FiscalFixtures.h"
#include "IdHTTP.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString Soap(const FakeTransportServices &fake, const QString &service, const QString &operation, const QString &call,
             int timeout = 60000) {
  TIdHTTP http;
  http.ReadTimeout = timeout;
  http.Request.CustomHeaders = {"SOAPAction: \"http://tempuri.org/I" + service + "/" + operation + "\""};
  http.Request.ContentType = "text/xml; charset=utf-8";
  return http.Post(fake.EndpointURL(service),
                   ("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Header><Token xmlns=\"Token\">"
                    "multicte-demo-token</Token></s:Header><s:Body><" + operation + " xmlns=\"http://tempuri.org/\">" +
                    call + "</" + operation + "></s:Body></s:Envelope>")
                       .toUtf8());
}

// The client that links the last order gives up while the carrier signs and draws the cargo's
// documents; the service then goes. It goes once that request is served: the server thread
// reads the cargo to its end (valgrind showed it reading the freed cargo).
TEST(TransportStandIn, AServiceGoneWhileTheCarrierIssuesOutlastsTheRequest) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  auto fake = std::make_unique<FakeTransportServices>();
  fake->SetEmissor({SchemaDir(), certs.a1, certs.password});
  FakeTransportServices::TCarga carga;
  carga.Protocolo = 900001;
  carga.Filial = "2";
  carga.Numero = "900001";
  carga.Situacao = "AgNFe";
  FakeTransportServices::TPedido pedido;
  pedido.Protocolo = 900002;
  pedido.Numero = "900002";
  pedido.Destinatario = "02916265000160";
  pedido.Transportadora = FakeTransportServices::TransportadorasRegistradas().first();
  pedido.Remetente = {"45997418000153", "FRIGORIFICO DEMO LTDA", "104455668", "RUA 1", "10", "CENTRO", "75901010", "GO"};
  pedido.Recebedor = {pedido.Destinatario, "ATACADAO CENTRO OESTE LTDA", "", "RUA 44", "210", "SETOR NORTE", "75901010", "GO"};
  pedido.Rntrc = "12345678";
  pedido.Motorista = "12345678909";
  pedido.Tracao = {"QWE4R56", "GO", 20000};
  pedido.Valor = 1000000;
  pedido.Peso = 1000;
  carga.Pedidos = {pedido};
  fake->Semeia(carga);

  const QString chave = "52261245997418000153550010000012341000012345";
  const QString nfe = "<nfeProc><NFe><infNFe Id=\"NFe" + chave + "\"><dest><CNPJ>" + pedido.Destinatario +
                      "</CNPJ></dest></infNFe></NFe><protNFe><infProt><cStat>100</cStat></infProt></protNFe></nfeProc>";
  const QByteArray utf16(reinterpret_cast<const char *>(nfe.utf16()), nfe.size() * 2);
  const QString recebido = Soap(*fake, "NFe", "EnviarArquivoXMLNFe", "<arquivo>" + QString::fromLatin1(utf16.toBase64()) + "</arquivo>");
  const QString token = QRegularExpression("NF\\d+").match(recebido).captured(0);
  ASSERT_FALSE(token.isEmpty()) << recebido.toStdString();

  // the client's time-out falls within the signing and drawing (seconds under valgrind)
  try {
    Soap(*fake, "NFe", "IntegrarNotasFiscais",
         "<protocolo><protocoloIntegracaoCarga>900001</protocoloIntegracaoCarga><protocoloIntegracaoPedido>900002"
         "</protocoloIntegracaoPedido></protocolo><TokensXMLNotasFiscais><TokenNF><Token>" +
             token + "</Token></TokenNF></TokensXMLNotasFiscais>",
         100);
  } catch (const std::exception &) {
  }
  fake.reset();
}

}  // namespace
