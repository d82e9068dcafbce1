#include "FakeTaxAuthority.h"
#include "HttpTransport.h"
#include "SOAP12.h"
#include "FiscalFixtures.h"
#include "XmlSchema.h"
#include "spdNFe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

QString field(const QString &xml, const char *path) {
  pugi::xml_document d;
  d.load_string(xml.toUtf8().constData());
  return QString::fromUtf8(d.document_element().first_element_by_path(path).text().get());
}

class Authority : public ::testing::Test {
protected:
  const TTestCertificates &certs = TTestCertificates::Shared();
  FakeTaxAuthority authority{SchemaDir(), certs.caPem};
  QTemporaryDir dir;
  TspdNFe nfe;

  void SetUp() override { Configure(nfe, "NFe"); }

  // The component's settings file pointing at the stand-in, and the demo company.
  void Configure(TspdFiscalComponent &c, const QString &section) {
    ConfiguraParaAutoridade(c, dir.path(), section, authority.CertFile(), authority.BaseURL());
  }

  QString signedNotes(const QStringList &numbers) {
    QString tx2;
    for (const QString &n : numbers) tx2 += DemoNFeTx2(n) + "\n";
    return nfe.AssinarNota(nfe.ConverterLoteParaXml(tx2));
  }
};

}  // namespace

TEST_F(Authority, StatusAnswers107OverMutualTls) {
  const QString reply = nfe.StatusDoServico();
  EXPECT_EQ(field(reply, "cStat"), "107");
  ASSERT_EQ(authority.Requests().size(), 1u);
  EXPECT_TRUE(authority.Requests()[0].ClientCertificate);
  EXPECT_EQ(authority.Requests()[0].Path, "/ws/NFeStatusServico4");
}

TEST_F(Authority, LotIsReceivedThenInProcessThenAuthorisedAndRejectedNoteByNote) {
  authority.ScriptService("NFeRetAutorizacao4", {"", "", 2});
  authority.ScriptKey(DemoNFeKey("4002"), {"110", "Uso Denegado: Irregularidade fiscal do destinatario"});
  authority.ScriptKey(DemoNFeKey("4003"), {"539", "Rejeicao: Duplicidade de NF-e com diferenca na Chave de Acesso"});
  const QString sent = nfe.EnviarNF("1", signedNotes({"4001", "4002", "4003"}));
  EXPECT_EQ(field(sent, "cStat"), "103");
  const QString nRec = field(sent, "infRec/nRec");
  ASSERT_EQ(nRec.size(), 15);
  EXPECT_EQ(field(nfe.ConsultarRecibo(nRec), "cStat"), "105");
  EXPECT_EQ(field(nfe.ConsultarRecibo(nRec), "cStat"), "105");
  const QString receipt = nfe.ConsultarRecibo(nRec);
  EXPECT_EQ(field(receipt, "cStat"), "104");
  pugi::xml_document d;
  d.load_string(receipt.toUtf8().constData());
  QStringList statuses;
  for (auto p = d.document_element().child("protNFe"); p; p = p.next_sibling("protNFe"))
    statuses << p.child("infProt").child("cStat").text().get();
  EXPECT_EQ(statuses, (QStringList{"100", "110", "539"}));

  // The authorised and the denied note are kept with their protocols; the rejected one is not.
  const QString xmlDir = dir.path() + "/xml/";
  QFile authorised(xmlDir + DemoNFeKey("4001") + "-nfe.xml");
  ASSERT_TRUE(authorised.open(QIODevice::ReadOnly));
  const QByteArray proc = authorised.readAll();
  EXPECT_EQ(ValidateXml(proc, SchemaDir() + "/nfe/procNFe_v4.00.xsd"), QStringList());
  EXPECT_TRUE(QFile::exists(xmlDir + DemoNFeKey("4002") + "-nfe.xml"));
  EXPECT_FALSE(QFile::exists(xmlDir + DemoNFeKey("4003") + "-nfe.xml"));
  EXPECT_EQ(authority.NoteState(DemoNFeKey("4001")), "100");
}

TEST_F(Authority, ConsultCancelAndVoidFollowTheNoteState) {
  const QString key = DemoNFeKey("4101");
  const QString nRec = field(nfe.EnviarNF("1", signedNotes({"4101"})), "infRec/nRec");
  const QString protocol = field(nfe.ConsultarRecibo(nRec), "protNFe/infProt/nProt");
  EXPECT_EQ(field(nfe.ConsultarNF(key), "cStat"), "100");

  const QString cancel = nfe.CancelarNFeEvento(key, protocol, "Erro na digitação dos itens da nota", "2024-03-05T15:00:00",
                                               1, "-03:00");
  EXPECT_EQ(field(cancel, "retEvento/infEvento/cStat"), "135");
  EXPECT_TRUE(cancel.contains("<infEvento><tpAmb>"));  // no attribute on infEvento
  EXPECT_TRUE(QFile::exists(dir.path() + "/xml/" + key + "-caneve.xml"));
  const QString consult = nfe.ConsultarNF(key);
  EXPECT_EQ(field(consult, "cStat"), "101");
  EXPECT_TRUE(consult.contains("<procEventoNFe"));
  EXPECT_EQ(field(nfe.CancelarNFeEvento(key, protocol, "Erro na digitação dos itens da nota", "2024-03-05T15:01:00", 1,
                                        "-03:00"),
                  "retEvento/infEvento/cStat"),
            "573");
  EXPECT_EQ(field(nfe.ConsultarNF(DemoNFeKey("4199")), "cStat"), "217");

  const QString voided = nfe.InutilizarNF("1", "2024", "11222333000181", "55", "1", "5000", "5010",
                                          "Numeracao pulada por falha do sistema");
  EXPECT_EQ(field(voided, "infInut/cStat"), "102");
  EXPECT_EQ(field(nfe.InutilizarNF("1", "2024", "11222333000181", "55", "1", "5000", "5010",
                                   "Numeracao pulada por falha do sistema"),
                  "infInut/cStat"),
            "256");
}

TEST_F(Authority, ContingencyModeGoesToItsOwnAddress) {
  nfe.SetModoOperacao(moSVCAN);
  nfe.StatusDoServico();
  nfe.SetModoOperacao(moSVCRS);
  nfe.StatusDoServico();
  nfe.SetModoOperacao(moSVCSP);
  EXPECT_THROW(nfe.StatusDoServico(), EspdConfigError);  // no address in the settings
  const auto requests = authority.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Path, "/svc-an/NFeStatusServico4");
  EXPECT_EQ(requests[1].Path, "/svc-rs/NFeStatusServico4");
}

TEST_F(Authority, FailuresNameServiceAndAddressNeverTheCredentials) {
  const struct {
    FakeAuthorityScript script;
    bool down;
    const char *expected;
  } cases[] = {
      {{"", "", 0, 3000}, false, "Sem resposta em 1500 ms"},
      {{"", "", 0, 0, true}, false, "answered with a SOAP fault: soap12:Receiver Falha interna"},
      {{"", "", 0, 0, false, true}, false, "answered HTTP 200: The reply is not XML"},
      {{"", "", 0, 0, false, false, 503}, false, "answered HTTP 503"},
      {{}, true, "Connection refused"},
  };
  for (const auto &c : cases) {
    authority.ScriptService("NFeStatusServico4", c.script);
    if (c.down) authority.Down();
    try {
      nfe.StatusDoServico();
      ADD_FAILURE() << c.expected;
    } catch (const EspdTransportError &e) {
      EXPECT_TRUE(e.Message().startsWith("EspdTransportError TspdNFe.StatusDoServico: NFeStatusServico4 at " +
                                         authority.BaseURL() + "/ws/NFeStatusServico4"))
          << e.what();
      EXPECT_TRUE(e.Message().contains(c.expected)) << e.what();
      EXPECT_FALSE(e.Message().contains(certs.password));
    }
    authority.Up();
  }
}

TEST_F(Authority, StandInRefusesBrokenSignaturesAndMessagesOutsideTheSchema) {
  QString notes = signedNotes({"4201"});
  notes.replace("<vNF>1500.00</vNF>", "<vNF>1500.01</vNF>");
  const QString nRec = field(nfe.EnviarNF("1", notes), "infRec/nRec");
  EXPECT_EQ(field(nfe.ConsultarRecibo(nRec), "protNFe/infProt/cStat"), "297");

  // A message the engine would never send, posted straight to the service.
  const auto cert = TA1Certificate::Load(certs.a1, certs.password);
  THttpCall call;
  call.Method = "POST";
  call.URL = authority.BaseURL() + "/ws/NFeStatusServico4";
  call.HasBody = true;
  call.Body = SOAP12Envelope("<nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\">"
                             "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                             "<xServ>STATUS</xServ></consStatServ></nfeDadosMsg>");
  call.SSL.RootCertFile = authority.CertFile();
  call.SSL.ClientCertificatePem = cert->CertificatePem();
  call.SSL.ClientKeyPem = cert->PrivateKeyPem();
  THttpTransport transport(false);
  const QString reply = QString::fromUtf8(SOAP12BodyElement(transport.Execute(call).Body));
  EXPECT_EQ(field(reply, "retConsStatServ/cStat"), "225");
  EXPECT_TRUE(field(reply, "retConsStatServ/xMotivo").contains("Falha no Schema XML")) << reply.toStdString();
  EXPECT_TRUE(field(reply, "retConsStatServ/xMotivo").contains("xServ")) << reply.toStdString();

  // Without a client certificate the service does not answer at all.
  call.SSL.ClientCertificatePem.clear();
  call.SSL.ClientKeyPem.clear();
  EXPECT_THROW(transport.Execute(call), EIdException);
}

TEST_F(Authority, CorrectionLetterManifestRegistryAndDistribution) {
  const QString key = DemoNFeKey("4301");
  nfe.ConsultarRecibo(field(nfe.EnviarNF("1", signedNotes({"4301"})), "infRec/nRec"));

  const QString cce = nfe.EnviarCCe(key, "Endereço de entrega: Rua das Flores, 10", "2024-03-05T15:00:00", 1, "-03:00");
  EXPECT_EQ(field(cce, "retEvento/infEvento/cStat"), "135");
  QFile letter(dir.path() + "/xml/" + key + "-cce.xml"), note(dir.path() + "/xml/" + key + "-nfe.xml");
  ASSERT_TRUE(letter.open(QIODevice::ReadOnly));
  ASSERT_TRUE(note.open(QIODevice::ReadOnly));
  const QByteArray letterXml = letter.readAll();
  EXPECT_EQ(ValidateXml(letterXml, SchemaDir() + "/nfe/procCCeNFe_v1.00.xsd"), QStringList());
  const QString pdf = dir.path() + "/cce.pdf";
  nfe.ExportarCCe(QString::fromUtf8(note.readAll()), QString::fromUtf8(letterXml), "Danfe\\modeloCCe.rtm", pdf);
  if (qEnvironmentVariableIsSet("KOVRA_KEEP_FORMS")) QFile::copy(pdf, qEnvironmentVariable("KOVRA_KEEP_FORMS") + "/cce.pdf");
  QProcess text;
  text.start("pdftotext", {pdf, "-"});
  ASSERT_TRUE(text.waitForFinished(60000));
  const QString printed = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(printed.contains("CARTA DE CORREÇÃO ELETRÔNICA")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Endereco de entrega: Rua das Flores, 10")) << printed.toStdString();
  EXPECT_EQ(field(nfe.EnviarCCe(key, "Outra correcao do endereco", "2024-03-05T15:05:00", 1, "-03:00"),
                  "retEvento/infEvento/cStat"),
            "573");

  EXPECT_EQ(field(nfe.EnviarManifestacaoDestinatario(key, "210210", "", "2024-03-05T16:00:00", 1, "-03:00"),
                  "retEvento/infEvento/cStat"),
            "135");
  EXPECT_EQ(field(nfe.EnviarManifestacaoDestinatario(key, "210210", "", "2024-03-05T16:01:00", 1, "-03:00"),
                  "retEvento/infEvento/cStat"),
            "573");

  EXPECT_EQ(field(nfe.ConsultarCadastro("33000167000101", "CNPJ", "SP"), "infCons/cStat"), "259");
  authority.AddRegistry("33000167000101", "111222333444", "CLIENTE EXEMPLO LTDA", "SP");
  EXPECT_EQ(field(nfe.ConsultarCadastro("33000167000101", "CNPJ", "SP"), "infCons/cStat"), "111");
  authority.AddRegistry("33000167000101", "111222333445", "CLIENTE EXEMPLO LTDA - FILIAL", "SP");
  EXPECT_EQ(field(nfe.ConsultarCadastro("33000167000101", "CNPJ", "SP"), "infCons/cStat"), "112");

  const QString other = DemoNFeKey("4302");
  EXPECT_EQ(field(nfe.ConsultarDistribuicaoDFeChave("GO", "11222333000181", other), "cStat"), "137");
  authority.AddDistribution("11222333000181", other, "<nfeProc versao=\"4.00\">...</nfeProc>");
  const QString found = nfe.ConsultarDistribuicaoDFeChave("GO", "11222333000181", other);
  EXPECT_EQ(field(found, "cStat"), "138");
  EXPECT_EQ(nfe.DescompactarXMLZip(field(found, "loteDistDFeInt/docZip")), "<nfeProc versao=\"4.00\">...</nfeProc>");
}

TEST_F(Authority, ManifestIsAuthorisedSynchronouslyThenClosedOrCancelled) {
  TspdMDFe mdfe;
  Configure(mdfe, "MDFe");
  EXPECT_EQ(field(mdfe.StatusDoServicoMDFe(), "cStat"), "107");

  const QString sent = mdfe.EnviarMDFeSincrono(mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(DemoMDFeTx2("801"))));
  EXPECT_EQ(field(sent, "cStat"), "100");
  const QString key = DemoNFeKey("801", "1", "58");
  const QString protocol = field(sent, "protMDFe/infProt/nProt");
  QFile proc(dir.path() + "/xml/" + key + "-mdfe.xml");
  ASSERT_TRUE(proc.open(QIODevice::ReadOnly));
  EXPECT_EQ(ValidateXml(proc.readAll(), SchemaDir() + "/mdfe/procMDFe_v3.00.xsd"), QStringList());
  EXPECT_EQ(field(mdfe.ConsultarMDFe(key), "cStat"), "100");

  EXPECT_EQ(field(mdfe.EncerrarMDFe(key, protocol, "2024-03-06", "SP", "3550308", "2024-03-06T10:00:00", 1, "-03:00"),
                  "infEvento/cStat"),
            "135");
  EXPECT_EQ(field(mdfe.ConsultarMDFe(key), "cStat"), "132");
  EXPECT_EQ(field(mdfe.CancelarMDFe(key, protocol, "Viagem cancelada pelo cliente", "2024-03-06T11:00:00", 1, "-03:00"),
                  "infEvento/cStat"),
            "609");

  const QString other = field(mdfe.EnviarMDFeSincrono(mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(DemoMDFeTx2("802")))),
                              "protMDFe/infProt/nProt");
  const QString otherKey = DemoNFeKey("802", "1", "58");
  EXPECT_EQ(field(mdfe.CancelarMDFe(otherKey, other, "Viagem cancelada pelo cliente", "2024-03-06T11:00:00", 1, "-03:00"),
                  "infEvento/cStat"),
            "135");
  EXPECT_EQ(field(mdfe.ConsultarMDFe(otherKey), "cStat"), "101");
}

TEST_F(Authority, CTeIsAuthorisedSynchronouslyThenDisputedAndCancelled) {
  TspdCTe cte;
  Configure(cte, "CTe");
  EXPECT_EQ(field(cte.StatusDoServico(), "cStat"), "107");

  const QString sent = cte.EnviarCTSincrono(cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2("901"))));
  EXPECT_EQ(field(sent, "cStat"), "100");
  const QString key = DemoNFeKey("901", "1", "57");
  const QString protocol = field(sent, "protCTe/infProt/nProt");
  QFile proc(dir.path() + "/xml/" + key + "-cte.xml");
  ASSERT_TRUE(proc.open(QIODevice::ReadOnly));
  EXPECT_EQ(ValidateXml(proc.readAll(), SchemaDir() + "/cte/procCTe_v4.00.xsd"), QStringList());
  EXPECT_EQ(field(cte.ConsultarCT(key), "cStat"), "100");

  EXPECT_EQ(field(cte.EnviarDesacordo(key, "Mercadoria nao recebida", "2024-03-06T10:00:00", 1, "-03:00"),
                  "infEvento/cStat"),
            "135");
  EXPECT_EQ(field(cte.EnviarDesacordo(key, "Mercadoria nao recebida", "2024-03-06T10:05:00", 2, "-03:00"),
                  "infEvento/cStat"),
            "631");
  EXPECT_EQ(field(cte.CancelarCTEvento(key, protocol, "Frete lancado em duplicidade", "2024-03-06T11:00:00", 1, "-03:00"),
                  "infEvento/cStat"),
            "135");
  EXPECT_EQ(field(cte.ConsultarCT(key), "cStat"), "101");
}

TEST_F(Authority, FsdaNotesAreRegisteredWithoutSendingAndIgnorarModoGoesToTheNormalAddress) {
  nfe.SetModoOperacao(moSVCAN);
  const QString fsda = nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2("4401", "5")));
  const QString registered = nfe.EnviarNF("1", fsda);
  EXPECT_EQ(field(registered, "cStat"), "103");
  const QString receipt = nfe.ConsultarRecibo(field(registered, "infRec/nRec"));
  EXPECT_EQ(field(receipt, "protNFe/infProt/cStat"), "999");
  EXPECT_TRUE(field(receipt, "protNFe/infProt/xMotivo").toUpper().contains("REGISTRADA"));
  QFile kept(dir.path() + "/xml/" + DemoNFeKey("4401", "5") + "-nfe.xml");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_TRUE(kept.readAll().startsWith("<NFe "));  // no protocol yet
  EXPECT_TRUE(authority.Requests().empty());

  nfe.EnviarNF("1", nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2("4402") + "\nignorarmodo=true")));
  nfe.EnviarNF("1", nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2("4403"))));
  const auto requests = authority.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Path, "/ws/NFeAutorizacao4");
  EXPECT_EQ(requests[1].Path, "/svc-an/NFeAutorizacao4");
}

TEST_F(Authority, EpecNotesRegisterTheirEventAtTheEpecAddress) {
  QFile f(dir.path() + "/nfeConfig.ini");
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write(QString("Homologacao.EPEC=%1/epec\n").arg(authority.BaseURL()).toUtf8());
  f.close();
  nfe.LoadConfig(f.fileName());
  const QString key = DemoNFeKey("4501", "4");
  const QString sent = nfe.EnviarNF("1", nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2("4501", "4"))));
  EXPECT_EQ(field(sent, "cStat"), "103");
  const QString reason = field(nfe.ConsultarRecibo(field(sent, "infRec/nRec")), "protNFe/infProt/xMotivo").toUpper();
  for (const char *token : {"EPEC", "124", "RECEBIDO"}) EXPECT_TRUE(reason.contains(token)) << reason.toStdString();
  const auto requests = authority.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Path, "/epec/NFeRecepcaoEvento4");
  EXPECT_TRUE(QFile::exists(dir.path() + "/xml/" + key + "-nfe.xml"));

  // The same EPEC twice is refused, and the refusal is what the receipt tells.
  const QString again = nfe.EnviarNF("1", nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2("4501", "4"))));
  EXPECT_EQ(field(nfe.ConsultarRecibo(field(again, "infRec/nRec")), "protNFe/infProt/cStat"), "573");
}
