// The cargo-risk stand-in as the service answers any client: members read only in their
// namespaces, the SMP's status moved by the control call, a message of another kind refused.
#include "FakeCargoRisk.h"
#include "IdHTTP.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Serves twice: as the namespace bound to the prefix m, and as the one in which the shipper's CNPJ
// is accepted.
const QString kModelo = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo";

// An InsereSMP whose shipper's CNPJ sits in the namespace `ns`.
QByteArray Insere(const QString &ns) {
  // CNPJEmbarcador declares its own default namespace, which overrides the one inherited from
  // InsereSMP. All else in the two envelopes is identical, so a different answer can come from
  // that one element alone.
  return ("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
          "<InsereSMP xmlns=\"http://tempuri.org/\"><token>172172</token><smp xmlns:m=\"" + kModelo + "\">"
          "<CNPJEmbarcador xmlns=\"" + ns + "\">17.207.272/0001-60</CNPJEmbarcador>"
          "<m:CNPJTransportadora>17.217.217/0001-50</m:CNPJTransportadora>"
          "<m:DataInicioViagem>2026-04-15T08:05:09</m:DataInicioViagem>"
          "<m:Motoristas><m:MotoristaModeloIntegracao><m:IdTipoDocumento>1</m:IdTipoDocumento>"
          "<m:NumeroDocumento>170.270.270-70</m:NumeroDocumento></m:MotoristaModeloIntegracao></m:Motoristas>"
          "<m:Pontos><m:SMPPontoModeloIntegracao><m:IdTipoPontoSMP>1</m:IdTipoPontoSMP></m:SMPPontoModeloIntegracao>"
          "</m:Pontos><m:Veiculos><m:VeiculoModeloIntegracao><m:IdTipoClassificacao>1</m:IdTipoClassificacao>"
          "<m:Placa>RVA1B72</m:Placa><m:Rastreadores><m:RastreadorModeloIntegracao><m:Numero>S-1</m:Numero>"
          "</m:RastreadorModeloIntegracao></m:Rastreadores></m:VeiculoModeloIntegracao></m:Veiculos>"
          "</smp></InsereSMP></s:Body></s:Envelope>")
      .toUtf8();
}

// Returns the reply's body or, when the client throws for the HTTP status, the code and message as
// text, so a refusal can be compared like an answer: a 415 gives a string starting with "415".
QString Envia(FakeCargoRisk &servico, const QByteArray &corpo, const QString &tipo = "text/xml; charset=utf-8") {
  TIdHTTP http;
  http.Request.ContentType = tipo;
  http.Request.CustomHeaders = {"SOAPAction: \"http://tempuri.org/ISMP/InsereSMP\""};
  try {
    return http.Post(servico.URL(), corpo);
  } catch (const EIdHTTPProtocolException &e) {
    return QString::number(e.ErrorCode()) + " " + e.ErrorMessage();
  }
}

TEST(CargoRisk, AMemberOutsideItsNamespaceIsNotReadAndTheControlCallMovesTheStatus) {
  FakeCargoRisk servico;
  const QString fora = Envia(servico, Insere("http://tempuri.org/"));
  EXPECT_TRUE(fora.contains("TransacaoOk>false<")) << fora.toStdString();
  EXPECT_TRUE(fora.contains("CNPJ do embarcador inválido"));
  const QString dentro = Envia(servico, Insere(kModelo));
  EXPECT_TRUE(dentro.contains("TransacaoOk>true<")) << dentro.toStdString();
  // The pair is the SMP's number and its year; both are needed to ask for its status and to build
  // the control path.
  const auto smp = servico.Last();
  // the service's year, on Brasília's clock whatever zone the machine runs in
  EXPECT_EQ(smp.second, QDateTime::currentDateTimeUtc().toOffsetFromUtc(-3 * 3600).date().year());
  EXPECT_EQ(servico.Status(smp.first, smp.second), "Em análise");

  TIdHTTP controle;
  controle.Post(servico.URL().section('/', 0, 2) + QString("/controle/smp/%1/%2").arg(smp.first).arg(smp.second),
                QByteArray("Recusada"));
  EXPECT_EQ(servico.Status(smp.first, smp.second), "Recusada");
  // Posts directly and not through Envia, which would catch the exception expected here.
  EXPECT_THROW(controle.Post(servico.URL().section('/', 0, 2) + QString("/controle/smp/%1/%2").arg(smp.first).arg(smp.second),
                             QByteArray("Talvez")),
               EIdHTTPProtocolException);

  // The body is the one accepted above, so the content type alone accounts for the refusal.
  EXPECT_TRUE(Envia(servico, Insere(kModelo), "application/soap+xml").startsWith("415"));
}

}  // namespace
