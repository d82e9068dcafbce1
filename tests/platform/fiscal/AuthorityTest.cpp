/*
 * Runs the fiscal components TspdNFe, TspdCTe and TspdMDFe against FakeTaxAuthority, a service on
 * this machine that they reach over HTTP with a client certificate. A typical test turns demo TX2
 * text into XML, signs it, sends it and reads the status codes from the reply with field. The
 * service remembers notes, events and requests, so the steps within a test build on each other and
 * their order matters. Results are checked in three places: the reply, the files kept under the
 * xml folder and the list of requests the service recorded.
 */
#include "FakeTaxAuthority.h"
#include "SupplierDocument.h"
#include "SupplierXML.h"
#include "HttpTransport.h"
#include "SOAP12.h"
#include "FiscalFixtures.h"
#include "AccessKey.h"
#include "Tx2Xml.h"
#include "XmlSchema.h"
#include "XmlSignature.h"
#include "spdNFe.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

// The path starts below the root element, so "cStat" means a direct child of the root and
// "infRec/nRec" a grandchild. It takes the first match, so in a reply with several protNFe it
// reads the first note's. A missing element or a text that is no XML gives an empty string, which
// then fails the comparison with a code.
QString field(const QString &xml, const char *path) {
  pugi::xml_document d;
  d.load_string(xml.toUtf8().constData());
  return QString::fromUtf8(d.document_element().first_element_by_path(path).text().get());
}

// The signed event of a kept procEvento (the reply beside it carries no signature).
QByteArray SignedEvent(const QString &proc) {
  // The event is cut out as text and not serialised again, so the signature is checked over what
  // was really signed. "<evento" also matches eventoCTe and eventoMDFe, but not procEventoNFe or
  // retEvento, where other letters follow the "<". As the length of the closing tag's name varies,
  // its end is found by a search for ">".
  const int start = proc.indexOf("<evento"), end = proc.indexOf("</evento", start);
  const int close = proc.indexOf('>', end);
  return proc.mid(start, close + 1 - start).toUtf8();
}

// GoogleTest builds a new fixture for each test, so each one starts with a service that has no
// notes and no requests, and with an empty folder. That is why tests can use the same document
// numbers again and count requests from zero.
class Authority : public ::testing::Test {
protected:
  const TTestCertificates &certs = TTestCertificates::Shared();
  // Needs certs to be declared above it, since members are initialised in the order of declaration
  // and this one takes the CA certificate from there.
  FakeTaxAuthority authority{SchemaDir(), certs.caPem};
  QTemporaryDir dir;
  TspdNFe nfe;

  void SetUp() override { Configure(nfe, "NFe"); }

  // The component's settings file pointing at the stand-in, and the demo company.
  void Configure(TspdFiscalComponent &c, const QString &section) {
    // Components configured in the same test share the folder and the service. Their settings
    // files differ by name, as nfeConfig.ini and cteConfig.ini do below, while the documents they
    // keep lie together in xml and are told apart by key and suffix.
    ConfiguraParaAutoridade(c, dir.path(), section, authority.CertFile(), authority.BaseURL());
  }

  // Joins the demo notes into one TX2 text, converts them as a single lot and signs them. Nothing
  // is sent here; the caller passes the result to EnviarNF and asks for the outcome with
  // ConsultarRecibo.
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
  // The 2 is the number of times the receipt query answers "in process": the two 105 replies below
  // use it up, and the third query gets 104 with the results.
  authority.ScriptService("NFeRetAutorizacao4", {"", "", 2});
  // The outcomes are tied to the access key, so they have to be set before the lot is sent. Note
  // 4001 has no script and takes the normal path to 100.
  authority.ScriptKey(DemoNFeKey("4002"), {"110", "Uso Denegado: Irregularidade fiscal do destinatario"});
  authority.ScriptKey(DemoNFeKey("4003"), {"539", "Rejeicao: Duplicidade de NF-e com diferenca na Chave de Acesso"});
  const QString sent = nfe.EnviarNF("1", signedNotes({"4001", "4002", "4003"}));
  EXPECT_EQ(field(sent, "cStat"), "103");
  const QString nRec = field(sent, "infRec/nRec");
  // The checks that follow query by this number, so the test stops here if the lot gave none.
  ASSERT_EQ(nRec.size(), 15);
  EXPECT_EQ(field(nfe.ConsultarRecibo(nRec), "cStat"), "105");
  EXPECT_EQ(field(nfe.ConsultarRecibo(nRec), "cStat"), "105");
  const QString receipt = nfe.ConsultarRecibo(nRec);
  EXPECT_EQ(field(receipt, "cStat"), "104");
  pugi::xml_document d;
  d.load_string(receipt.toUtf8().constData());
  QStringList statuses;
  // A walk over the siblings is needed because field would return the first note's status alone.
  // The order of the statuses is the order in which the notes were put in the lot.
  for (auto p = d.document_element().child("protNFe"); p; p = p.next_sibling("protNFe"))
    statuses << p.child("infProt").child("cStat").text().get();
  EXPECT_EQ(statuses, (QStringList{"100", "110", "539"}));

  // The authorised and the denied note are kept with their protocols; the rejected one is not.
  const QString xmlDir = dir.path() + "/xml/";
  QFile authorised(xmlDir + DemoNFeKey("4001") + "-nfe.xml");
  ASSERT_TRUE(authorised.open(QIODevice::ReadOnly));
  const QByteArray proc = authorised.readAll();
  // The kept file must be valid as a procNFe, the schema of a note together with its protocol, so
  // a bare signed note would fail here.
  EXPECT_EQ(ValidateXml(proc, SchemaDir() + "/nfe/procNFe_v4.00.xsd"), QStringList());
  EXPECT_TRUE(QFile::exists(xmlDir + DemoNFeKey("4002") + "-nfe.xml"));
  EXPECT_FALSE(QFile::exists(xmlDir + DemoNFeKey("4003") + "-nfe.xml"));
  EXPECT_EQ(authority.NoteState(DemoNFeKey("4001")), "100");
}

TEST_F(Authority, ConsultCancelAndVoidFollowTheNoteState) {
  const QString key = DemoNFeKey("4101");
  const QString nRec = field(nfe.EnviarNF("1", signedNotes({"4101"})), "infRec/nRec");
  // The reply to EnviarNF carries just the receipt number. The protocol that the cancellation
  // needs comes with the answer to the receipt query.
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
  // The event has the same sequence number 1 as the accepted one, so it is a duplicate although
  // its time is a minute later.
  EXPECT_EQ(field(nfe.CancelarNFeEvento(key, protocol, "Erro na digitação dos itens da nota", "2024-03-05T15:01:00", 1,
                                        "-03:00"),
                  "retEvento/infEvento/cStat"),
            "573");
  // Note 4199 was never sent, so the service does not know its key.
  EXPECT_EQ(field(nfe.ConsultarNF(DemoNFeKey("4199")), "cStat"), "217");

  // The range 5000 to 5010 can be voided once; the same request repeated below is answered with
  // 256.
  const QString voided = nfe.InutilizarNF("1", "2024", "11222333000181", "55", "1", "5000", "5010",
                                          "Numeracao pulada por falha do sistema");
  EXPECT_EQ(field(voided, "infInut/cStat"), "102");
  EXPECT_EQ(field(nfe.InutilizarNF("1", "2024", "11222333000181", "55", "1", "5000", "5010",
                                   "Numeracao pulada por falha do sistema"),
                  "infInut/cStat"),
            "256");
}

// An event dated after the authority's clock is refused, whatever offset it is labelled with: the
// fault of a UTC wall clock labelled "-03:00" lands three hours ahead.
TEST_F(Authority, AnEventDatedAheadOfTheAuthoritysClockIsRefused) {
  const QString key = DemoNFeKey("4111");
  const QString nRec = field(nfe.EnviarNF("1", signedNotes({"4111"})), "infRec/nRec");
  const QString protocol = field(nfe.ConsultarRecibo(nRec), "protNFe/infProt/nProt");
  const QDateTime agora = QDateTime::currentDateTimeUtc();
  // Gives the wall clock at an offset from UTC without writing the offset, so that a caller can
  // label it wrongly on purpose. With 12:00 UTC as now, em(0, 0) is 12:00, which labelled "-03:00"
  // means 15:00 UTC. em(600, -3) is 09:10, or 12:10 UTC and ten minutes ahead. em(-60, 2) is
  // 13:59, which with "+02:00" is 11:59 UTC and thus in the past.
  const auto em = [&](int segundos, int offset) {
    return agora.addSecs(segundos).toOffsetFromUtc(offset * 3600).toString("yyyy-MM-ddTHH:mm:ss");
  };
  // the UTC wall clock labelled "-03:00"
  EXPECT_EQ(field(nfe.CancelarNFeEvento(key, protocol, "Erro na digitação dos itens da nota", em(0, 0), 1, "-03:00"),
                  "retEvento/infEvento/cStat"),
            "578");
  EXPECT_EQ(field(nfe.CancelarNFeEvento(key, protocol, "Erro na digitação dos itens da nota", em(600, -3), 1, "-03:00"),
                  "retEvento/infEvento/xMotivo"),
            "Rejeição: A data do evento não pode ser maior que a data do processamento");
  // The refused events must leave no trace: the note is still authorised, and the next
  // cancellation is accepted under the same sequence number 1 that both refusals used.
  EXPECT_EQ(field(nfe.ConsultarNF(key), "cStat"), "100");  // nothing registered
  // the same instant in another offset is the same instant
  EXPECT_EQ(field(nfe.CancelarNFeEvento(key, protocol, "Erro na digitação dos itens da nota", em(-60, 2), 1, "+02:00"),
                  "retEvento/infEvento/cStat"),
            "135");

  TspdCTe cte;
  Configure(cte, "CTe");
  ASSERT_EQ(field(cte.EnviarCTSincrono(cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2("911")))), "cStat"), "100");
  const QString chaveCTe = DemoNFeKey("911", "1", "57");
  // The path tells the two kinds of reply apart. A refusal is the bare reply, with infEvento
  // directly under the root, while an accepted event comes wrapped with the signed event and has
  // its status under retEventoCTe.
  EXPECT_EQ(field(cte.EnviarDesacordo(chaveCTe, "Mercadoria nao recebida", em(0, 0), 1, "-03:00"), "infEvento/cStat"),
            "634");
  EXPECT_EQ(field(cte.EnviarDesacordo(chaveCTe, "Mercadoria nao recebida", em(-60, -3), 1, "-03:00"),
                  "retEventoCTe/infEvento/cStat"),
            "135");
}

TEST_F(Authority, ContingencyModeGoesToItsOwnAddress) {
  nfe.SetModoOperacao(moSVCAN);
  nfe.StatusDoServico();
  nfe.SetModoOperacao(moSVCRS);
  nfe.StatusDoServico();
  // This mode must fail before anything is posted, which the count of two requests below confirms.
  nfe.SetModoOperacao(moSVCSP);
  EXPECT_THROW(nfe.StatusDoServico(), EspdConfigError);  // no address in the settings
  const auto requests = authority.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Path, "/svc-an/NFeStatusServico4");
  EXPECT_EQ(requests[1].Path, "/svc-rs/NFeStatusServico4");
}

TEST_F(Authority, FailuresNameServiceAndAddressNeverTheCredentials) {
  // Each case sets one way of failing and the words the message must contain. The first holds the
  // reply back for 3000 ms, longer than the 1500 ms the component waits. The one with a 200 shows
  // that a good HTTP status is not enough if the body is no XML. In the last, %1 takes the place
  // of the port, which is known just at run time.
  const struct {
    FakeAuthorityScript script;
    bool down;
    const char *expected;
  } cases[] = {
      {{"", "", 0, 3000}, false, "não respondeu em 1500 ms"},
      {{"", "", 0, 0, true}, false, "respondeu com uma falha SOAP: soap12:Receiver Falha interna"},
      {{"", "", 0, 0, false, true}, false, "respondeu HTTP 200: a resposta não é um XML"},
      {{"", "", 0, 0, false, false, 503}, false, "respondeu HTTP 503"},
      {{}, true, "Não foi possível conectar a 127.0.0.1:%1: conexão recusada"},
  };
  for (const auto &c : cases) {
    authority.ScriptService("NFeStatusServico4", c.script);
    // The service has to be scripted before it goes down, and Up after each round makes it
    // reachable for the next. For rounds that never took it down, Up must do no harm.
    if (c.down) authority.Down();
    try {
      nfe.StatusDoServico();
      ADD_FAILURE() << c.expected;
    } catch (const EspdTransportError &e) {
      // The start of the message is fixed: exception class, component and method, then service and
      // full address. The cause follows later and is searched for separately.
      EXPECT_TRUE(e.Message().startsWith("EspdTransportError TspdNFe.StatusDoServico: NFeStatusServico4 em " +
                                         authority.BaseURL() + "/ws/NFeStatusServico4"))
          << e.what();
      EXPECT_TRUE(e.Message().contains(QString(c.expected).replace("%1", QString::number(authority.Port())))) << e.what();
      EXPECT_FALSE(e.Message().contains(certs.password));
    }
    authority.Up();
  }
}

TEST_F(Authority, StandInRefusesBrokenSignaturesAndMessagesOutsideTheSchema) {
  QString notes = signedNotes({"4201"});
  // The total is changed by one cent after signing, so the text no longer matches what was signed.
  // The lot as such is still received and gets a receipt; the refusal appears in the note's own
  // protocol.
  notes.replace("<vNF>1500.00</vNF>", "<vNF>1500.01</vNF>");
  const QString nRec = field(nfe.EnviarNF("1", notes), "infRec/nRec");
  EXPECT_EQ(field(nfe.ConsultarRecibo(nRec), "protNFe/infProt/cStat"), "297");

  // A message the engine would never send, posted straight to the service.
  const auto cert = TA1Certificate::Load(certs.a1, certs.password);
  THttpCall call;
  call.Method = "POST";
  call.URL = authority.BaseURL() + "/ws/NFeStatusServico4";
  call.HasBody = true;
  // The message goes from tpAmb straight to xServ and leaves out cUF, which the NF-e schema places
  // between them. The validator therefore stumbles at xServ, the name expected in the reason
  // below.
  call.Body = SOAP12Envelope("<nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\">"
                             "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                             "<xServ>STATUS</xServ></consStatServ></nfeDadosMsg>");
  call.SSL.RootCertFile = authority.CertFile();
  call.SSL.ClientCertificatePem = cert->CertificatePem();
  call.SSL.ClientKeyPem = cert->PrivateKeyPem();
  THttpTransport transport(false);
  // The SOAP body holds the service's result element with the answer inside it, so the paths here
  // begin with retConsStatServ, a step the components' own replies do not need.
  const QString reply = QString::fromUtf8(SOAP12BodyElement(transport.Execute(call).Body));
  EXPECT_EQ(field(reply, "retConsStatServ/cStat"), "225");
  EXPECT_TRUE(field(reply, "retConsStatServ/xMotivo").contains("Falha no Schema XML")) << reply.toStdString();
  EXPECT_TRUE(field(reply, "retConsStatServ/xMotivo").contains("xServ")) << reply.toStdString();

  // Without a client certificate the service does not answer at all.
  call.SSL.ClientCertificatePem.clear();
  // The certificate and its key are removed together while the service's root certificate stays
  // set. The failure is thus due to the missing client certificate and not to distrust of the
  // service, and it comes as an exception because no reply exists.
  call.SSL.ClientKeyPem.clear();
  EXPECT_THROW(transport.Execute(call), EIdException);
}

// The notes it authorised and their letters are known again by the service started anew
// on the same file; a numbering it gave goes on from where it stood.
TEST_F(Authority, KeepsItsNotesAndEventsAcrossARestart) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("notas.json");
  // The state file is named before the first note is sent, so it covers the whole course of the
  // test. It lies in a folder of its own, apart from the documents the component keeps.
  authority.KeepState(arquivo);
  const QString key = DemoNFeKey("4311");
  nfe.ConsultarRecibo(field(nfe.EnviarNF("1", signedNotes({"4311"})), "infRec/nRec"));
  const QString carta = nfe.EnviarCCe(key, "Endereco de entrega: Rua das Flores, 10", "2024-03-05T15:00:00", "52", "0", 1,
                                      "-03:00");
  ASSERT_EQ(field(carta, "retEvento/infEvento/cStat"), "135");
  // and an EPEC it took, whose note comes after the restart
  QFile ini(dir.path() + "/nfeConfig.ini");
  // The EPEC address is added at the end of the existing settings file, and the component sees it
  // after LoadConfig reads the file again.
  ASSERT_TRUE(ini.open(QIODevice::Append));
  ini.write(QString("Homologacao.EPEC=%1/epec\n").arg(authority.BaseURL()).toUtf8());
  ini.close();
  nfe.LoadConfig(ini.fileName());
  // The second argument "4" is the note's emission type. It makes EnviarNF register an EPEC event
  // instead of sending the note, so 124 is the event's answer and the note itself is not
  // authorised yet.
  const QString epec = nfe.EnviarNF("1", nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2("4312", "4"))));
  ASSERT_EQ(field(nfe.ConsultarRecibo(field(epec, "infRec/nRec")), "protNFe/infProt/cStat"), "124");

  // The first service keeps running, so what the second one knows can have come just from the
  // shared file. It has its own certificate and address, and therefore a new component is
  // configured for it.
  FakeTaxAuthority outra{SchemaDir(), certs.caPem, 0, {}, {}};
  outra.KeepState(arquivo);
  EXPECT_EQ(outra.NoteState(key), "100");
  TspdNFe segunda;
  ConfiguraParaAutoridade(segunda, dir.path(), "NFe", outra.CertFile(), outra.BaseURL());
  const QString consulta = segunda.ConsultarNF(key);
  EXPECT_EQ(field(consulta, "cStat"), "100");
  // The answer to the query must list the letter with its first protocol number, which proves that
  // events were stored along with the notes.
  EXPECT_TRUE(consulta.contains(field(carta, "retEvento/infEvento/nProt"))) << consulta.toStdString();
  // The letter's number is taken; a new one is registered with a new protocol.
  EXPECT_EQ(field(segunda.EnviarCCe(key, "Endereco de entrega: Rua das Flores, 12", "2024-03-05T15:01:00", "52", "0", 1,
                                    "-03:00"),
                  "retEvento/infEvento/cStat"),
            "573");
  const QString nova = segunda.EnviarCCe(key, "Endereco de entrega: Rua das Flores, 12", "2024-03-05T15:01:00", "52",
                                         "0", 2, "-03:00");
  // A numbering that began again after the restart could hand out the first letter's protocol a
  // second time.
  EXPECT_NE(field(nova, "retEvento/infEvento/nProt"), field(carta, "retEvento/infEvento/nProt"));
  // The line ignorarmodo=true sends the type 4 note itself to the normal address; without it the
  // component would register another EPEC. The note gets 100 because the restarted service still
  // knows its EPEC: a type 4 note without one is refused with 468, as a later test shows.
  const QString depois =
      segunda.EnviarNF("1", segunda.AssinarNota(segunda.ConverterLoteParaXml(DemoNFeTx2("4312", "4") + "\nignorarmodo=true")));
  EXPECT_EQ(field(segunda.ConsultarRecibo(field(depois, "infRec/nRec")), "protNFe/infProt/cStat"), "100");
}

TEST_F(Authority, CorrectionLetterManifestRegistryAndDistribution) {
  const QString key = DemoNFeKey("4301");
  nfe.ConsultarRecibo(field(nfe.EnviarNF("1", signedNotes({"4301"})), "infRec/nRec"));

  const QString cce = nfe.EnviarCCe(key, "Endereço de entrega: Rua das Flores, 10", "2024-03-05T15:00:00", "52", "0", 1, "-03:00");
  EXPECT_EQ(field(cce, "retEvento/infEvento/cStat"), "135");
  // Both files must exist after the letter: its own file is added beside the note's and does not
  // take its place.
  QFile letter(dir.path() + "/xml/" + key + "-cce.xml"), note(dir.path() + "/xml/" + key + "-nfe.xml");
  ASSERT_TRUE(letter.open(QIODevice::ReadOnly));
  ASSERT_TRUE(note.open(QIODevice::ReadOnly));
  const QByteArray letterXml = letter.readAll();
  EXPECT_EQ(ValidateXml(letterXml, SchemaDir() + "/nfe/procCCeNFe_v1.00.xsd"), QStringList());
  const QString pdf = dir.path() + "/cce.pdf";
  nfe.ExportarCCe(QString::fromUtf8(letterXml), pdf);
  // The folder disappears with the fixture, so setting KOVRA_KEEP_FORMS to a folder is the way to
  // look at the printed letter afterwards.
  if (qEnvironmentVariableIsSet("KOVRA_KEEP_FORMS")) QFile::copy(pdf, qEnvironmentVariable("KOVRA_KEEP_FORMS") + "/cce.pdf");
  QProcess text;
  // The "-" sends the extracted text to standard output. The pdftotext program must be installed:
  // if it cannot start, waitForFinished returns false and the test stops there.
  text.start("pdftotext", {pdf, "-"});
  ASSERT_TRUE(text.waitForFinished(60000));
  const QString printed = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(printed.contains("CARTA DE CORREÇÃO ELETRÔNICA")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Endereço de entrega: Rua das Flores, 10")) << printed.toStdString();
  // The text differs from the first letter's, but sequence number 1 is already taken for this key,
  // and that decides.
  EXPECT_EQ(field(nfe.EnviarCCe(key, "Outra correcao do endereco", "2024-03-05T15:05:00", "52", "0", 1, "-03:00"),
                  "retEvento/infEvento/cStat"),
            "573");

  // The issuer is not the note's recipient: only the recipient manifests (its test below).
  EXPECT_EQ(field(nfe.EnviarManifestacaoDestinatario(key, "210210", "", "2024-03-05T16:00:00", 1, "-03:00"),
                  "retEvento/infEvento/cStat"),
            "999");

  EXPECT_EQ(field(nfe.ConsultarCadastro("33000167000101", "CNPJ", "SP"), "infCons/cStat"), "259");
  // The answer depends on how many registrations the CNPJ has in the state: none gives 259, one
  // gives 111, and a second under the same CNPJ gives 112.
  authority.AddRegistry("33000167000101", "111222333444", "CLIENTE EXEMPLO LTDA", "SP");
  EXPECT_EQ(field(nfe.ConsultarCadastro("33000167000101", "CNPJ", "SP"), "infCons/cStat"), "111");
  authority.AddRegistry("33000167000101", "111222333445", "CLIENTE EXEMPLO LTDA - FILIAL", "SP");
  EXPECT_EQ(field(nfe.ConsultarCadastro("33000167000101", "CNPJ", "SP"), "infCons/cStat"), "112");

  // This note is never sent. Its document is put straight into the distribution, so the test
  // covers the query and the unpacking alone, and the short text must come back exactly as it was
  // put in.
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

  // The synchronous call returns the protocol in its own reply, so no receipt query follows as it
  // does for the NF-e.
  const QString sent = mdfe.EnviarMDFeSincrono(mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(DemoMDFeTx2("801"))));
  EXPECT_EQ(field(sent, "cStat"), "100");
  // The same helper builds the keys of the three document types: "1" is the emission type and "58"
  // the model of the MDF-e, where the CT-e uses "57".
  const QString key = DemoNFeKey("801", "1", "58");
  const QString protocol = field(sent, "protMDFe/infProt/nProt");
  QFile proc(dir.path() + "/xml/" + key + "-mdfe.xml");
  ASSERT_TRUE(proc.open(QIODevice::ReadOnly));
  EXPECT_EQ(ValidateXml(proc.readAll(), SchemaDir() + "/mdfe/procMDFe_v3.00.xsd"), QStringList());
  EXPECT_EQ(field(mdfe.ConsultarMDFe(key), "cStat"), "100");

  // An accepted event comes back, and is kept, with the signed event beside the reply.
  const QString closing =
      mdfe.EncerrarMDFe(key, protocol, "2024-03-06", "SP", "3550308", "2024-03-06T10:00:00", 1, "-03:00");
  EXPECT_EQ(field(closing, "retEventoMDFe/infEvento/cStat"), "135");
  EXPECT_EQ(ValidateXml(closing.toUtf8(), SchemaDir() + "/mdfe/procEventoMDFe_v3.00.xsd"), QStringList());
  EXPECT_EQ(VerifyXmlSignatures(SignedEvent(closing), "infEvento", certs.caPem), QString());
  QFile enceve(dir.path() + "/xml/" + key + "-enceve.xml");
  ASSERT_TRUE(enceve.open(QIODevice::ReadOnly));
  // The file must be the text that was returned, so a caller may store either one.
  EXPECT_EQ(QString::fromUtf8(enceve.readAll()), closing);
  EXPECT_EQ(field(mdfe.ConsultarMDFe(key), "cStat"), "132");
  // A closed manifest can no longer be cancelled. The cancellation that succeeds therefore needs a
  // second manifest, 802, which is sent next and left open.
  EXPECT_EQ(field(mdfe.CancelarMDFe(key, protocol, "Viagem cancelada pelo cliente", "2024-03-06T11:00:00", 1, "-03:00"),
                  "infEvento/cStat"),
            "609");

  const QString other = field(mdfe.EnviarMDFeSincrono(mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(DemoMDFeTx2("802")))),
                              "protMDFe/infProt/nProt");
  const QString otherKey = DemoNFeKey("802", "1", "58");
  EXPECT_EQ(field(mdfe.CancelarMDFe(otherKey, other, "Viagem cancelada pelo cliente", "2024-03-06T11:00:00", 1, "-03:00"),
                  "retEventoMDFe/infEvento/cStat"),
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

  const QString desacordo = cte.EnviarDesacordo(key, "Mercadoria nao recebida", "2024-03-06T10:00:00", 1, "-03:00");
  EXPECT_EQ(field(desacordo, "retEventoCTe/infEvento/cStat"), "135");
  // The disagreement has a protocol number of its own, distinct from the CT-e's. The refused
  // withdrawal below passes the CT-e's protocol and the accepted one passes this.
  const QString protocoloDesacordo = field(desacordo, "retEventoCTe/infEvento/nProt");
  // The new sequence number 2 does not help while the first disagreement stands. After its
  // withdrawal, the same number 2 is accepted further down.
  EXPECT_EQ(field(cte.EnviarDesacordo(key, "Mercadoria nao recebida", "2024-03-06T10:05:00", 2, "-03:00"),
                  "infEvento/cStat"),
            "631");
  // the disagreement's cancellation names the disagreement's own protocol, once
  EXPECT_EQ(field(cte.CancelarDesacordo(key, protocol, "2024-03-06T10:10:00", 1, "-03:00"), "infEvento/cStat"), "999");
  const QString retirado = cte.CancelarDesacordo(key, protocoloDesacordo, "2024-03-06T10:15:00", 1, "-03:00");
  EXPECT_EQ(field(retirado, "retEventoCTe/infEvento/cStat"), "135");
  EXPECT_EQ(field(retirado, "retEventoCTe/infEvento/tpEvento"), "610111");
  QFile candeseve(dir.path() + "/xml/" + key + "-candeseve.xml");
  ASSERT_TRUE(candeseve.open(QIODevice::ReadOnly));
  EXPECT_EQ(ValidateXml(candeseve.readAll(), SchemaDir() + "/cte/procEventoCTe_v4.00.xsd"), QStringList());
  EXPECT_EQ(field(cte.CancelarDesacordo(key, protocoloDesacordo, "2024-03-06T10:20:00", 2, "-03:00"),
                  "infEvento/cStat"),
            "999");
  // a withdrawn disagreement may be stated again; a short one fails the event's schema before it goes, an unknown key is refused
  EXPECT_EQ(field(cte.EnviarDesacordo(key, "Carga avariada na entrega", "2024-03-06T10:25:00", 2, "-03:00"),
                  "retEventoCTe/infEvento/cStat"),
            "135");
  EXPECT_THROW(cte.EnviarDesacordo(key, "Curta demais", "2024-03-06T10:30:00", 3, "-03:00"), EspdSchemaError);
  // Number 999 was never sent. Its key is well formed, so the message passes the component's
  // checks and it is the service that answers 217.
  const QString desconhecida = DemoNFeKey("999", "1", "57");
  EXPECT_EQ(field(cte.EnviarDesacordo(desconhecida, "Mercadoria nao recebida", "2024-03-06T10:35:00", 1, "-03:00"),
                  "infEvento/cStat"),
            "217");
  EXPECT_EQ(field(cte.CancelarDesacordo(desconhecida, protocoloDesacordo, "2024-03-06T10:40:00", 1, "-03:00"),
                  "infEvento/cStat"),
            "217");
  // only the taker disagrees: here the recipient pays the freight
  const QString outroTomador = DemoNFeKey("902", "1", "57");
  // Changing toma_36 from 0 to 3 makes the recipient the taker, so the company of the settings is
  // no longer the one entitled to disagree. The test stops if this CT-e is not authorised, since
  // the refusal below would then have another cause.
  ASSERT_EQ(field(cte.EnviarCTSincrono(cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2("902").replace("toma_36=0", "toma_36=3")))),
                  "cStat"),
            "100");
  EXPECT_EQ(field(cte.EnviarDesacordo(outroTomador, "Mercadoria nao recebida", "2024-03-06T10:45:00", 1, "-03:00"),
                  "infEvento/cStat"),
            "999");
  const QString cancel =
      cte.CancelarCTEvento(key, protocol, "Frete lancado em duplicidade", "2024-03-06T11:00:00", 1, "-03:00");
  // The disagreement stated again above is still in force here, and it does not prevent the
  // cancellation.
  EXPECT_EQ(field(cancel, "retEventoCTe/infEvento/cStat"), "135");
  QFile caneve(dir.path() + "/xml/" + key + "-caneve.xml");
  ASSERT_TRUE(caneve.open(QIODevice::ReadOnly));
  const QByteArray kept = caneve.readAll();
  EXPECT_EQ(QString::fromUtf8(kept), cancel);
  EXPECT_EQ(ValidateXml(kept, SchemaDir() + "/cte/procEventoCTe_v4.00.xsd"), QStringList());
  EXPECT_EQ(VerifyXmlSignatures(SignedEvent(kept), "infEvento", certs.caPem), QString());
  EXPECT_EQ(field(cte.ConsultarCT(key), "cStat"), "101");
}

TEST_F(Authority, FsdaNotesAreRegisteredWithoutSendingAndIgnorarModoGoesToTheNormalAddress) {
  // The mode is set to another address on purpose: for the type 5 note the emission type decides,
  // and it is registered without sending. Both the receipt number and the answer to
  // ConsultarRecibo are then given without a request.
  nfe.SetModoOperacao(moSVCAN);
  const QString fsda = nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2("4401", "5")));
  const QString registered = nfe.EnviarNF("1", fsda);
  EXPECT_EQ(field(registered, "cStat"), "103");
  const QString receipt = nfe.ConsultarRecibo(field(registered, "infRec/nRec"));
  EXPECT_EQ(field(receipt, "protNFe/infProt/cStat"), "999");
  EXPECT_TRUE(field(receipt, "protNFe/infProt/xMotivo").toUpper().contains("REGISTRADA"));
  QFile kept(dir.path() + "/xml/" + DemoNFeKey("4401", "5") + "-nfe.xml");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  // The file begins with the signed note itself, whereas an authorised note is kept inside a
  // procNFe.
  EXPECT_TRUE(kept.readAll().startsWith("<NFe "));  // no protocol yet
  // This check must come before the next two sends, since the list of requests keeps growing
  // during the test.
  EXPECT_TRUE(authority.Requests().empty());

  // The mode is still moSVCAN. The line ignorarmodo=true takes this note to the normal address,
  // and the next one, without that line, follows the mode; the order of the two requests below
  // depends on this order.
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
  // The appended address has no effect until the settings are loaded again.
  nfe.LoadConfig(f.fileName());
  const QString key = DemoNFeKey("4501", "4");
  // The caller uses the same two calls as for a lot: EnviarNF answers 103 with a receipt number,
  // and ConsultarRecibo then tells what became of the event. The service records a single request
  // for both, the event, so the receipt is answered from what the component kept.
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

// CT-e in FS-DA and NFF: signed with their emission type and kept, nothing posted; once the
// authority is back the kept document itself is authorised. In EPEC only the event travels,
// to the EPEC service, which takes nothing else.
TEST_F(Authority, CTeContingencyKeepsTheDocumentAndEpecSendsOnlyTheEvent) {
  TspdCTe cte;
  Configure(cte, "CTe");
  // Each mode is paired with the emission type its documents must carry: 5 for moFSDA and 3 for
  // moNFF. The type is part of the access key as well, so it also decides the name of the kept
  // file.
  const struct {
    TModoOperacao modo;
    const char *numero, *tpEmis;
  } offline[] = {{moFSDA, "911", "5"}, {moNFF, "912", "3"}};
  for (const auto &c : offline) {
    cte.SetModoOperacao(c.modo);
    const QString reply = cte.EnviarCTSincrono(cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2(c.numero, c.tpEmis))));
    EXPECT_EQ(field(reply, "cStat"), "999");
    EXPECT_TRUE(field(reply, "xMotivo").contains("REGISTRADA"));
    // Even with nothing sent, the reply has to be a valid retCTe, so callers can read it as they
    // would the authority's.
    EXPECT_EQ(ValidateXml(reply.toUtf8(), SchemaDir() + "/cte/retCTe_v4.00.xsd"), QStringList());
    QFile kept(dir.path() + "/xml/" + DemoNFeKey(c.numero, c.tpEmis, "57") + "-cte.xml");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << c.numero;
    const QByteArray xml = kept.readAll();
    EXPECT_EQ(ValidateXml(xml, SchemaDir() + "/cte/cte_v4.00.xsd"), QStringList());
    EXPECT_EQ(VerifyXmlSignatures(xml, "infCte", certs.caPem), QString());
    EXPECT_EQ(field(QString::fromUtf8(xml), "infCte/ide/tpEmis"), c.tpEmis);
  }
  EXPECT_TRUE(authority.Requests().empty());
  // A document of another emission type is not kept under the mode's name.
  EXPECT_THROW(cte.EnviarCTSincrono(cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2("913")))), EspdConfigError);

  QFile kept(dir.path() + "/xml/" + DemoNFeKey("911", "5", "57") + "-cte.xml");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  cte.SetModoOperacao(moNormal);
  // The kept file is sent as it stands, without another conversion or signature, so it keeps
  // emission type 5 although the mode is normal. This is the first request the service records in
  // this test.
  EXPECT_EQ(field(cte.EnviarCTSincrono(QString::fromUtf8(kept.readAll())), "cStat"), "100");

  // A server of the mode at the EPEC service's address.
  const auto servidor = [&](const QString &modo, TModoOperacao m) {
    QFile ini(dir.path() + "/cteConfig.ini");
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write(QString("Homologacao.%1=%2/epec\n").arg(modo, authority.BaseURL()).toUtf8());
    ini.close();
    cte.LoadConfig(ini.fileName());
    cte.SetModoOperacao(m);
  };
  servidor("EPEC", moEPEC);
  const QString key = DemoNFeKey("914", "4", "57");
  const QString epec = cte.EnviarCTSincrono(cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2("914", "4"))));
  EXPECT_EQ(field(epec, "cStat"), "124");
  for (const char *token : {"EPEC", "RECEBIDO"}) EXPECT_TRUE(field(epec, "xMotivo").contains(token));
  const auto requests = authority.Requests();
  // The first request is the authorisation of the kept CT-e 911 and the second is the EPEC event,
  // so the offline documents and the refused 913 added none.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].Path, "/epec/CTeRecepcaoEventoV4");
  EXPECT_TRUE(requests[1].Message.contains("<tpEvento>110113</tpEvento>"));
  // Two files are kept under the same key: the CT-e, which has not been sent, and the event that
  // announced it.
  for (const char *suffix : {"-cte.xml", "-epeceve.xml"}) EXPECT_TRUE(QFile::exists(dir.path() + "/xml/" + key + suffix));
  QFile event(dir.path() + "/xml/" + key + "-epeceve.xml");
  ASSERT_TRUE(event.open(QIODevice::ReadOnly));
  const QByteArray proc = event.readAll();
  EXPECT_EQ(ValidateXml(proc, SchemaDir() + "/cte/procEventoCTe_v4.00.xsd"), QStringList());
  EXPECT_EQ(VerifyXmlSignatures(SignedEvent(proc), "infEvento", certs.caPem), QString());
  // The same event again is a duplicate.
  EXPECT_EQ(field(cte.EnviarCTSincrono(cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2("914", "4")))), "cStat"), "631");

  // A CT-e posted to the EPEC service finds no reception there.
  servidor("SVCSP", moSVCSP);
  try {
    cte.EnviarCTSincrono(cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2("915"))));
    ADD_FAILURE() << "the EPEC service took a CT-e";
  } catch (const EspdTransportError &e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("404")) << e.what();
  }
}

// The MDF-e's contingency is offline: the manifest is kept, not posted.
TEST_F(Authority, ManifestInContingencyIsKeptWithoutSending) {
  TspdMDFe mdfe;
  Configure(mdfe, "MDFe");
  mdfe.SetModoOperacao(moContingencia);
  // The emission type is part of the access key, so changing it alone would leave a text that
  // contradicts itself. The key is therefore replaced by the one built for type 2, and the check
  // digit field cDV_12 takes that key's last digit.
  const QString tx2 = DemoMDFeTx2("803").replace("tpEmis_15=1", "tpEmis_15=2");
  const QString key = DemoNFeKey("803", "2", "58");
  const QString reply =
      mdfe.EnviarMDFeSincrono(mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(QString(tx2).replace(DemoNFeKey("803", "1", "58"), key)
                                                                            .replace("cDV_12=" + DemoNFeKey("803", "1", "58").right(1),
                                                                                     "cDV_12=" + key.right(1)))));
  EXPECT_EQ(field(reply, "cStat"), "999");
  EXPECT_TRUE(field(reply, "xMotivo").contains("REGISTRADA"));
  EXPECT_TRUE(authority.Requests().empty());
  QFile kept(dir.path() + "/xml/" + key + "-mdfe.xml");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  const QByteArray xml = kept.readAll();
  EXPECT_EQ(ValidateXml(xml, SchemaDir() + "/mdfe/mdfe_v3.00.xsd"), QStringList());
  EXPECT_EQ(VerifyXmlSignatures(xml, "infMDFe", certs.caPem), QString());
}

namespace {

// The text with a part of its key (from start) changed and its check digit made again.
QString Rekeyed(QString tx2, const QString &key, int start, const QString &part, const QString &cdvField) {
  // A key has 44 digits and the last is the check digit over the first 43, so it is cut off, the
  // part is put in place and the digit is computed again. In the NF-e key the issuer's CNPJ starts
  // at 6 and the code cNF at 35, the two positions used below. Without this the text would break
  // the key's rule as well, and that one could be reported instead of the rule under test.
  QString k = key.left(43);
  k.replace(start, part.size(), part);
  k += QString::number(AccessKeyCheckDigit(k));
  tx2.replace(cdvField + "=" + key.right(1), cdvField + "=" + k.right(1));
  return tx2.replace(key, k);
}

}  // namespace

// The authorities' rules the schemas cannot state: each broken one is refused before signing
// by the engine, naming the element, its TX2 field, the value and the rule; the same document
// built and signed without the checks is refused by the authority with its code.
TEST_F(Authority, RulesAreCheckedBeforeSigningAndRefusedByTheAuthority) {
  TspdCTe cte;
  Configure(cte, "CTe");
  TspdMDFe mdfe;
  Configure(mdfe, "MDFe");
  const QString nfe1 = DemoNFeTx2("4601"), key = DemoNFeKey("4601");
  // The text without the lines of these fields.
  const auto SemContingencia = [](const QString &tx2, const QString &dhCont, const QString &xJust) {
    // The demo texts end their lines with CR and LF, so they are split and joined with both. The
    // "=" belongs to the comparison, so a field whose name merely starts the same way is kept.
    QStringList linhas = tx2.split("\r\n");
    linhas.erase(std::remove_if(linhas.begin(), linhas.end(),
                                [&](const QString &l) { return l.startsWith(dhCont + "=") || l.startsWith(xJust + "="); }),
                 linhas.end());
    return linhas.join("\r\n");
  };
  const auto trocar = [](QString tx2, const QString &de, const QString &para) {
    // Just the first occurrence is replaced, and some cases count on it: with two instalments of
    // 750.00, changing one to 700.00 gives the sum 1450.00 that the message must name. The
    // expectation reports a demo text that no longer holds the searched line, since such a case
    // would test nothing.
    EXPECT_TRUE(tx2.contains(de)) << de.toStdString();
    return tx2.replace(tx2.indexOf(de), de.size(), para);
  };
  // A case gives the altered text, then what the message must name: element path, TX2 field, value
  // and rule, and last the authority's code. The element named need not be the one altered. With
  // vBC_N15 raised to 1100.00, the total vBC_W03 is reported, which still says 1000.00. A quantity
  // of 200.0040 at the price that makes 200 worth 1000.00 gives 1000.02, two cents off the item's
  // value. For keys, adding 1 modulo 10 to the check digit gives a wrong one, 9 becoming 0.
  const struct Caso {
    const char *documento;
    QString tx2, caminho, campo, valor, regra, cStat;
  } casos[] = {
      {"NFe", Rekeyed(trocar(nfe1, "CNPJ_C02=11222333000181", "CNPJ_C02=11222333000182"), key, 6, "11222333000182", "cDV_B23"),
       "emit/CNPJ", "CNPJ_C02", "11222333000182", "CNPJ", "207"},
      {"NFe", trocar(nfe1, "CNPJ_E02=33000167000101", "CNPJ_E02=33000167000102"), "dest/CNPJ", "CNPJ_E02",
       "33000167000102", "CNPJ", "208"},
      {"NFe", trocar(nfe1, "CNPJ_E02=33000167000101", "CPF_E03=12345678900"), "dest/CPF", "CPF_E03", "12345678900",
       "CPF", "237"},
      {"NFe", trocar(nfe1, "CNPJ_X04=44555666000181", "CNPJ_X04=44555666000199"), "transp/transporta/CNPJ", "CNPJ_X04",
       "44555666000199", "CNPJ", "542"},
      {"NFe", trocar(nfe1, "CNPJ_GA02=44555666000181", "CNPJ_GA02=44555666000166"), "autXML/CNPJ", "CNPJ_GA02",
       "44555666000166", "CNPJ", "325"},
      {"NFe", trocar(nfe1, "vProd_W07=1500.00", "vProd_W07=1400.00"), "total/ICMSTot/vProd", "vProd_W07", "1400.00",
       "vProd", "564"},
      {"NFe", trocar(nfe1, "vNF_W16=1500.00", "vNF_W16=1600.00"), "total/ICMSTot/vNF", "vNF_W16", "1600.00", "vNF",
       "610"},
      // an item whose quantity at its price is not its value, totals that are not the items' sums
      {"NFe", trocar(nfe1, "qCom_I10=200.0000", "qCom_I10=200.0040"), "det/prod/vProd", "vProd_I11", "1000.00", "qCom",
       "629"},
      {"NFe", trocar(nfe1, "qTrib_I14=100.0000", "qTrib_I14=99.9960"), "det/prod/vProd", "vProd_I11", "500.00", "qTrib",
       "630"},
      {"NFe", trocar(nfe1, "vBC_N15=1000.00", "vBC_N15=1100.00"), "total/ICMSTot/vBC", "vBC_W03", "1000.00", "vBC", "531"},
      {"NFe", trocar(nfe1, "vICMS_N17=120.00", "vICMS_N17=110.00"), "total/ICMSTot/vICMS", "vICMS_W04", "120.00", "vICMS",
       "532"},
      {"NFe", trocar(nfe1, "vDesc_W10=0.00", "vDesc_W10=10.00"), "total/ICMSTot/vDesc", "vDesc_W10", "10.00", "vDesc",
       "537"},
      // a recipient without registration in another state: a final consumer, with the destination's share
      {"NFe", trocar(nfe1, "indIEDest_E16a=1", "indIEDest_E16a=9"), "ide/indFinal", "indFinal_B25a", "0", "indFinal", "696"},
      {"NFe", trocar(trocar(nfe1, "indIEDest_E16a=1", "indIEDest_E16a=9"), "indFinal_B25a=0", "indFinal_B25a=1"),
       "det/imposto", "", "", "ICMSUFDest", "694"},
      {"NFe", trocar(nfe1, "VPAG_YA03=1500.00", "VPAG_YA03=1400.00"), "pag/detPag/vPag", "", "1400.00", "vPag", "865"},
      {"NFe", trocar(nfe1, "vLiq_Y06=1500.00", "vLiq_Y06=1400.00"), "cobr/fat/vLiq", "vLiq_Y06", "1400.00", "vLiq",
       "853"},
      {"NFe", trocar(nfe1, "vDup_Y10=750.00", "vDup_Y10=700.00"), "cobr/dup/vDup", "", "1450.00", "vDup", "851"},
      {"NFe", trocar(nfe1, "refNFe_BA02=" + DemoNFeKey("900"), "refNFe_BA02=" + DemoNFeKey("900").left(43) +
                     QString::number((DemoNFeKey("900").right(1).toInt() + 1) % 10)),
       "ide/NFref/refNFe", "refNFe_BA02", DemoNFeKey("900").left(43), "chave", "547"},
      {"NFe", Rekeyed(trocar(nfe1, "cNF_B03=00001234", "cNF_B03=00004601"), key, 35, "00004601", "cDV_B23"),
       "ide/cNF", "cNF_B03", "00004601", "codigo", "897"},
      {"NFe", Rekeyed(trocar(nfe1, "cNF_B03=00001234", "cNF_B03=12345678"), key, 35, "12345678", "cDV_B23"), "ide/cNF",
       "cNF_B03", "12345678", "codigo", "897"},
      {"NFe", SemContingencia(DemoNFeTx2("4602", "6"), "dhCont_B28", "xJust_B29"), "ide/xJust", "xJust_B29", "",
       "contingencia", "557"},
      {"NFe", trocar(nfe1, "procEmi_B26=0", "procEmi_B26=0\r\ndhCont_B28=2024-03-05T13:50:00-03:00\r\nxJust_B29=SEFAZ DO ESTADO FORA DO AR NO MOMENTO"),
       "ide/xJust", "xJust_B29", "SEFAZ DO ESTADO", "contingencia", "556"},
      {"CTe", trocar(DemoCTeTx2("921"), "cnpj_199=33000167000101", "cnpj_199=33000167000100"), "dest/CNPJ", "cnpj_199",
       "33000167000100", "CNPJ", "999"},
      {"CTe", trocar(DemoCTeTx2("922"), "cnpj_112=11222333000181", "cnpj_112=11222333000100"), "rem/CNPJ", "cnpj_112",
       "11222333000100", "CNPJ", "999"},
      {"CTe", trocar(DemoCTeTx2("923"), "chave_156=" + DemoNFeKey("1001"), "chave_156=" + DemoNFeKey("1001").left(43) +
                     QString::number((DemoNFeKey("1001").right(1).toInt() + 1) % 10)),
       "infCTeNorm/infDoc/infNFe/chave", "chave_156", DemoNFeKey("1001").left(43), "chave", "999"},
      {"CTe", SemContingencia(DemoCTeTx2("924", "5"), "dhCont_602", "xJust_603"), "ide/dhCont", "dhCont_602", "",
       "contingencia", "999"},
      {"MDFe", trocar(DemoMDFeTx2("804"), "CNPJForn_rodo_25=44555666000181", "CNPJForn_rodo_25=44555666000199"),
       "infModal/rodo/infANTT/valePed/disp/CNPJForn", "CNPJForn_rodo_25", "44555666000199", "CNPJ", "999"},
      {"MDFe", trocar(DemoMDFeTx2("805"), "CPF_rodo_14=52998224725", "CPF_rodo_14=52998224700"), "", "CPF_rodo_14",
       "52998224700", "CPF", "999"},
      {"MDFe", trocar(DemoMDFeTx2("806"), "chNFe_58=" + DemoNFeKey("1001"), "chNFe_58=" + DemoNFeKey("1001").left(43) +
                      QString::number((DemoNFeKey("1001").right(1).toInt() + 1) % 10)),
       "infDoc/infMunDescarga/infNFe/chNFe", "chNFe_58", DemoNFeKey("1001").left(43), "chave", "999"},
  };
  for (const Caso &c : casos) {
    const QString documento = c.documento;
    SCOPED_TRACE((documento + " " + c.regra + " " + c.campo).toStdString());
    // The three components name their conversion differently; this picks the one for the case's
    // document, so the check below is written once.
    const std::function<QString()> converte = [&] {
      return documento == "NFe" ? nfe.ConverterLoteParaXml(c.tx2)
             : documento == "CTe" ? cte.GerarXMLporTX(c.tx2)
                                  : mdfe.ConverterTx2ParaXml(c.tx2);
    };
    // Compared after the conversion to show that a refused text caused no request. The count is
    // taken anew in each round because the second half of the round does send.
    const size_t antes = authority.Requests().size();
    try {
      converte();
      ADD_FAILURE() << "accepted";
    } catch (const EspdRuleError &e) {
      const QString m = QString::fromUtf8(e.what());
      // An empty string is contained in any message, so cases that leave the path, field or value
      // empty do not check that part.
      for (const QString &parte : {c.caminho, c.campo.isEmpty() ? QString() : "campo TX2 " + c.campo, c.valor,
                                   "regra " + c.regra})
        EXPECT_TRUE(m.contains(parte, Qt::CaseInsensitive)) << m.toStdString() << "\nwants: " << parte.toStdString();
      // The messages are for Portuguese-speaking users, so scraps of English wording in them count
      // as an error.
      for (const char *ingles : {" wants ", "rule ", "TX2 field", " the "})
        EXPECT_FALSE(m.contains(QLatin1String(ingles))) << m.toStdString();
    }
    EXPECT_EQ(authority.Requests().size(), antes);
    // Built and signed without the checks, as another program would, and sent.
    const QString xml = ConvertTx2(*TLayout::Find(documento, documento == "MDFe" ? "3.00" : "4.00"), ParseTx2(c.tx2))
                            .front()
                            .Xml;
    // The XML above comes from ConvertTx2 directly, which applies no rules, and signing and
    // sending do not apply them either. So the broken document reaches the service, which must
    // find the error on its own. For an NF-e the result is in the receipt; the other two are
    // answered at once.
    QString cStat;
    if (documento == "NFe") {
      const QString enviado = nfe.EnviarNF("1", nfe.AssinarNota(xml));
      cStat = field(nfe.ConsultarRecibo(field(enviado, "infRec/nRec")), "protNFe/infProt/cStat");
    } else if (documento == "CTe") {
      cStat = field(cte.EnviarCTSincrono(cte.AssinarCT(xml)), "cStat");
    } else {
      cStat = field(mdfe.EnviarMDFeSincrono(mdfe.AssinarMDFe(xml)), "cStat");
    }
    EXPECT_EQ(cStat, c.cStat);
  }
}

// A control character inside a value is named with its field and line before anything else.
TEST_F(Authority, ControlCharacterInATx2ValueNamesItsFieldAndLine) {
  QString tx2 = DemoNFeTx2("4701");
  // Character 7 is put in the middle of the value, where trimming the ends would not remove it.
  tx2.replace("xFant_C04=FRIGOVALE", QString("xFant_C04=FRIGO") + QChar(7) + "VALE");
  const int line = tx2.left(tx2.indexOf("xFant_C04")).count('\n') + 1;
  try {
    nfe.ConverterLoteParaXml(tx2);
    ADD_FAILURE() << "accepted";
  } catch (const EspdTx2Error &e) {
    const QString m = QString::fromUtf8(e.what());
    EXPECT_TRUE(m.contains(QString("TX2 linha %1").arg(line))) << e.what();
    EXPECT_TRUE(m.contains("xFant_C04")) << e.what();
    EXPECT_TRUE(m.contains("U+0007")) << e.what();
  }
}

// The notes it authorised reach their recipient and autXML parties by NSU: summaries until
// the recipient's "ciência", then the whole note, which the suppliers' reader accepts; the
// recipient alone manifests; a cancelled note is no longer downloaded.
TEST_F(Authority, DistributesNotesToTheirRecipientsByNsuAndTakesTheRecipientsManifest) {
  const QString dest = "33000167000101", autXml = "44555666000181";
  TspdNFe destinatario;
  Configure(destinatario, "NFe");
  // The second component has the same settings as the first and differs by the CNPJ set here,
  // which makes it act for the recipient while nfe stays the issuer.
  destinatario.SetCNPJ(dest);
  QStringList numeros;
  // The 51 notes, 4400 to 4450, are one more than an answer holds, so the first query returns 50
  // and the second returns the last one.
  for (int i = 0; i < 51; ++i) numeros << QString::number(4400 + i);
  for (int i = 0; i < numeros.size(); i += 3)  // small lots: each answered within the read timeout
    nfe.ConsultarRecibo(field(nfe.EnviarNF("1", signedNotes(numeros.mid(i, 3))), "infRec/nRec"));
  const QString key = DemoNFeKey("4400");

  // Returns two lists in step: the schema named by each docZip and the XML unpacked from it.
  // Position 0 of one belongs to position 0 of the other.
  auto docs = [](const QString &reply) {
    QStringList schemas, texts;
    const TSupplierXML xml = TSupplierXML::Load(reply.toUtf8());
    for (const TSupplierXMLNode &z : xml.Root().Nodes("//docZip")) {
      schemas << z.Text("@schema");
      texts << QString::fromUtf8(UnpackDocZip(z.Text().toLatin1()));
    }
    return std::make_pair(schemas, texts);
  };
  const QString first = destinatario.ConsultarDistribuicaoDFe("GO", dest, "0");
  EXPECT_EQ(field(first, "cStat"), "138");
  const auto [schemas, texts] = docs(first);
  ASSERT_EQ(schemas.size(), 50);
  EXPECT_EQ(schemas.count("resNFe_v1.01.xsd"), 50);
  EXPECT_EQ(ValidateXml(texts[0].toUtf8(), SchemaDir() + "/nfe/resNFe_v1.01.xsd"), QStringList());
  // The ultNSU of an answer is where the next query goes on. Passing it back is what keeps
  // documents from being missed or delivered twice.
  const QString second = destinatario.ConsultarDistribuicaoDFe("GO", dest, field(first, "ultNSU"));
  EXPECT_EQ(docs(second).first.size(), 1);
  EXPECT_EQ(field(destinatario.ConsultarDistribuicaoDFe("GO", dest, field(second, "ultNSU")), "cStat"), "137");
  // With an interval set, the query that just got 137 is refused with 656 when repeated at once.
  // The interval goes back to 0 afterwards, so the queries that follow are answered again.
  authority.SetDistributionInterval(60000);
  EXPECT_EQ(field(destinatario.ConsultarDistribuicaoDFe("GO", dest, field(second, "ultNSU")), "cStat"), "656");
  authority.SetDistributionInterval(0);
  // Taken before the cancellation and stopped at 50 documents. Its ultNSU is used at the end of
  // the test, where the 51st summary is still waiting.
  const QString paraAutXml = nfe.ConsultarDistribuicaoDFe("GO", autXml, "0");
  EXPECT_EQ(docs(paraAutXml).first.size(), 50);
  EXPECT_EQ(field(nfe.ConsultarDistribuicaoDFe("GO", "11222333000181", "0"), "cStat"), "137");  // the issuer's own

  EXPECT_EQ(docs(destinatario.ConsultarDistribuicaoDFeChave("GO", dest, key)).first, QStringList{"resNFe_v1.01.xsd"});
  // Sends a manifestation in the name of the given component and returns its status. The sequence
  // number is 1 in each call, so the second 210210 for the same key is a duplicate.
  auto manifesto = [&](TspdNFe &quem, const QString &chave, const QString &tipo) {
    return field(quem.EnviarManifestacaoDestinatario(chave, tipo, "Mercadoria nao recebida", "2024-03-05T16:00:00", 1,
                                                     "-03:00"),
                 "retEvento/infEvento/cStat");
  };
  EXPECT_EQ(manifesto(destinatario, DemoNFeKey("4499"), "210210"), "217");
  EXPECT_EQ(manifesto(destinatario, key, "210210"), "135");
  EXPECT_EQ(manifesto(destinatario, key, "210210"), "573");
  const auto inteira = docs(destinatario.ConsultarDistribuicaoDFeChave("GO", dest, key));
  // After the "ciência" the same query by key returns the whole note in place of the summary. The
  // reader then loads it with the expected key, the schemas and the CA certificate.
  ASSERT_EQ(inteira.first, QStringList{"procNFe_v4.00.xsd"});
  EXPECT_EQ(TSupplierDocument::Load(inteira.second[0].toUtf8(), key, {SchemaDir(), certs.caPem}).Key(), key);
  // The autXML party did not manifest: it still gets the summary.
  EXPECT_EQ(docs(nfe.ConsultarDistribuicaoDFeChave("GO", autXml, key)).first, QStringList{"resNFe_v1.01.xsd"});

  // The issuer cancels, and this needs the note's protocol. The receipts of the lots were not
  // kept, so it is taken from a query by key.
  const QString protocolo = field(nfe.ConsultarNF(key), "protNFe/infProt/nProt");
  ASSERT_EQ(field(nfe.CancelarNFeEvento(key, protocolo, "Erro na digitação dos itens da nota", "2024-03-05T17:00:00", 1,
                                        "-03:00"),
                  "retEvento/infEvento/cStat"),
            "135");
  EXPECT_EQ(field(destinatario.ConsultarDistribuicaoDFeChave("GO", dest, key), "cStat"), "653");
  EXPECT_EQ(manifesto(destinatario, key, "210200"), "218");
  // Going on from the recipient's last NSU, the cancellation is the one new document. The
  // recipient gets the event itself, while the autXML party below gets a summary of it.
  const auto evento = docs(destinatario.ConsultarDistribuicaoDFe("GO", dest, field(second, "ultNSU")));
  EXPECT_EQ(evento.first, QStringList{"procEventoNFe_v1.00.xsd"});
  EXPECT_EQ(ValidateXml(evento.second.value(0).toUtf8(), SchemaDir() + "/nfe/procEventoNFe_v1.00.xsd"), QStringList());
  const auto resto = docs(nfe.ConsultarDistribuicaoDFe("GO", autXml, field(paraAutXml, "ultNSU")));
  // The order is that of the NSUs: first the summary of the 51st note, left over from the first
  // answer, and then the cancellation.
  EXPECT_EQ(resto.first, (QStringList{"resNFe_v1.01.xsd", "resEvento_v1.01.xsd"}));
  EXPECT_EQ(ValidateXml(resto.second.value(1).toUtf8(), SchemaDir() + "/nfe/resEvento_v1.01.xsd"), QStringList());
}

// The CT-e distribution serves the parties of an authorised CT-e (not its issuer) with the
// whole CT-e and then its cancellation, each valid against its own schema, and refuses the
// messages the real service refuses.
TEST_F(Authority, CTeDistributionServesTheCTesPartiesAndRefusesWhatTheServiceRefuses) {
  TspdCTe cte;
  Configure(cte, "CTe");
  const QString sent = cte.EnviarCTSincrono(cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2("911"))));
  ASSERT_EQ(field(sent, "cStat"), "100");
  const QString key = DemoNFeKey("911", "1", "57");
  const QString dest = "33000167000101";
  // Pairs each document's schema name with its unpacked XML, in the order in which the service
  // sent them.
  const auto docs = [](const QString &reply) {
    std::vector<std::pair<QString, QString>> out;
    const TSupplierXML xml = TSupplierXML::Load(reply.toUtf8());
    for (const TSupplierXMLNode &z : xml.Root().Nodes("//docZip"))
      out.emplace_back(z.Text("@schema"), QString::fromUtf8(UnpackDocZip(z.Text().toLatin1())));
    return out;
  };
  const QString first = cte.ConsultarDistribuicaoDFe("GO", dest, "0");
  EXPECT_EQ(field(first, "cStat"), "138");
  // The last recorded request shows that the CT-e component asked the CT-e service and not the one
  // for NF-e.
  EXPECT_EQ(authority.Requests().back().Service, "CTeDistribuicaoDFe");
  auto got = docs(first);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, "procCTe_v4.00.xsd");
  EXPECT_EQ(ValidateXml(got[0].second.toUtf8(), SchemaDir() + "/cte/procCTe_v4.00.xsd"), QStringList());
  EXPECT_EQ(field(got[0].second, "protCTe/infProt/chCTe"), key);
  // nothing for the issuer, nothing after the last NSU
  EXPECT_EQ(field(cte.ConsultarDistribuicaoDFe("GO", "11222333000181", "0"), "cStat"), "137");
  EXPECT_EQ(field(cte.ConsultarDistribuicaoDFe("GO", dest, field(first, "ultNSU")), "cStat"), "137");
  authority.SetDistributionInterval(60000);
  EXPECT_EQ(field(cte.ConsultarDistribuicaoDFe("GO", dest, field(first, "ultNSU")), "cStat"), "656");
  authority.SetDistributionInterval(0);

  ASSERT_EQ(field(cte.CancelarCTEvento(key, field(sent, "protCTe/infProt/nProt"), "Frete lancado em duplicidade",
                                       "2024-03-06T11:00:00", 1, "-03:00"),
                  "retEventoCTe/infEvento/cStat"),
            "135");
  // Going on from the first answer's ultNSU, the cancellation is the one document returned; the
  // CT-e is not sent a second time.
  got = docs(cte.ConsultarDistribuicaoDFe("GO", dest, field(first, "ultNSU")));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, "procEventoCTe_v4.00.xsd");
  EXPECT_EQ(ValidateXml(got[0].second.toUtf8(), SchemaDir() + "/cte/procEventoCTe_v4.00.xsd"), QStringList());
  // the NF-e distribution keeps to NF-e
  EXPECT_EQ(field(nfe.ConsultarDistribuicaoDFe("GO", dest, "0"), "cStat"), "137");
  // the component sends no value the service could not read
  EXPECT_THROW(cte.ConsultarDistribuicaoDFe("GO", "3300016700010", "0"), EspdSchemaError);
  EXPECT_THROW(cte.ConsultarDistribuicaoDFe("GO", dest, "12a"), EspdSchemaError);

  // Messages posted straight to the service.
  const auto cert = TA1Certificate::Load(certs.a1, certs.password);
  // Puts the message into the service's SOAP envelope, posts it with the test certificate and
  // returns the retDistDFeInt element alone, so that field can read cStat directly under the root.
  // The 16 is the length of "</retDistDFeInt>". If the element is absent, the whole body is
  // returned, and the failed check then prints what the service really said.
  const auto post = [&](const QString &message) {
    THttpCall call;
    call.Method = "POST";
    call.URL = authority.BaseURL() + "/ws/CTeDistribuicaoDFe";
    call.HasBody = true;
    call.Body = SOAP12Envelope(("<cteDistDFeInteresse xmlns=\"http://www.portalfiscal.inf.br/cte/wsdl/CTeDistribuicaoDFe\">"
                                "<cteDadosMsg>" + message + "</cteDadosMsg></cteDistDFeInteresse>").toUtf8());
    call.SSL.RootCertFile = authority.CertFile();
    call.SSL.ClientCertificatePem = cert->CertificatePem();
    call.SSL.ClientKeyPem = cert->PrivateKeyPem();
    THttpTransport transport(false);
    const QString body = QString::fromUtf8(SOAP12BodyElement(transport.Execute(call).Body));
    const qsizetype inicio = body.indexOf("<retDistDFeInt"), fim = body.indexOf("</retDistDFeInt>");
    return inicio < 0 || fim < 0 ? body : body.mid(inicio, fim + 16 - inicio);
  };
  // The four values are filled in by one call to arg, so a percent sign within one of them would
  // not be taken for a place to fill.
  const auto pedido = [](const QString &versao, const QString &tpAmb, const QString &cnpj, const QString &consulta) {
    return QString("<distDFeInt xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"%1\"><tpAmb>%2</tpAmb>"
                   "<cUFAutor>52</cUFAutor><CNPJ>%3</CNPJ>%4</distDFeInt>")
        .arg(versao, tpAmb, cnpj, consulta);
  };
  const QString ultimo = "<distNSU><ultNSU>000000000000000</ultNSU></distNSU>";
  struct Caso {
    QString mensagem, cStat, motivo;
  };
  // The first message is correct, and the refused ones each differ from it in one respect, so the
  // code can be traced to that change. The CNPJ ending in 02 has its 14 digits but a wrong check
  // digit, and is therefore refused by rule (489) and not by schema (225). The ultNSU "1" fails
  // the schema because it is not filled up to 15 digits. An empty reason matches any text.
  const Caso casos[] = {
      {pedido("1.00", "2", dest, ultimo), "138", "Documento localizado"},
      {pedido("1.00", "2", dest, "<consNSU><NSU>" + field(first, "ultNSU") + "</NSU></consNSU>"), "138", ""},
      {pedido("1.00", "2", "33000167000102", ultimo), "489", "CNPJ informado inválido"},
      {pedido("1.01", "2", dest, ultimo), "239", "Versão"},
      {pedido("1.00", "1", dest, ultimo), "252", "Ambiente"},
      {pedido("1.00", "2", dest, ultimo + "<consNSU><NSU>000000000000001</NSU></consNSU>"), "225", "distNSU ou consNSU"},
      {pedido("1.00", "2", dest, "<distNSU><ultNSU>1</ultNSU></distNSU>"), "225", "ultNSU"},
      {QString(pedido("1.00", "2", dest, ultimo)).replace("portalfiscal.inf.br/cte\"", "portalfiscal.inf.br/nfe\""),
       "225", "namespace"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.mensagem.toStdString());
    const QString reply = post(c.mensagem);
    EXPECT_EQ(field(reply, "cStat"), c.cStat) << reply.toStdString();
    EXPECT_TRUE(field(reply, "xMotivo").contains(c.motivo)) << reply.toStdString();
  }
}

// The national environment takes the EPEC while the state's services are down, refuses one
// whose key is not of emission type 4, and shares what it took with the state: once the state
// is back the note of type 4 is authorised, and one whose EPEC never went is refused (468).
TEST_F(Authority, TheNationalEnvironmentTakesTheEpecWhileTheStateIsDown) {
  authority.ServeNationalEnvironment();
  QFile f(dir.path() + "/nfeConfig.ini");
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write(QString("Homologacao.EPEC=%1/epec\n").arg(authority.NationalURL()).toUtf8());
  f.close();
  nfe.LoadConfig(f.fileName());
  // This stops the state's services, while the national environment at its own address goes on
  // answering.
  authority.Down();
  // Returns code and reason in one string, since the 999 of a refused EPEC says little without the
  // text that follows it.
  const auto registro = [&](const QString &tx2) {
    const QString sent = nfe.EnviarNF("1", nfe.AssinarNota(nfe.ConverterLoteParaXml(tx2)));
    const QString receipt = nfe.ConsultarRecibo(field(sent, "infRec/nRec"));
    return field(receipt, "protNFe/infProt/cStat") + " " + field(receipt, "protNFe/infProt/xMotivo");
  };
  EXPECT_TRUE(registro(DemoNFeTx2("4601", "4")).startsWith("124 EPEC RECEBIDO"));
  // Note 4601 went as an EPEC because of its emission type, with the mode still normal. Note 4602
  // keeps the default type and goes there because of this mode, which is how an event with an
  // unsuitable key can reach the service.
  nfe.SetModoOperacao(moEPEC);
  const QString tipo1 = registro(DemoNFeTx2("4602"));
  EXPECT_TRUE(tipo1.startsWith("999 EPEC Rejeição") && tipo1.contains("tipo de emissão 4")) << tipo1.toStdString();
  const auto requests = authority.Requests();
  ASSERT_EQ(requests.size(), 2u);
  for (const auto &r : requests) {
    EXPECT_TRUE(r.National);
    EXPECT_EQ(r.Path, "/epec/NFeRecepcaoEvento4");
  }

  // Both steps are needed before the notes can be sent: the mode leaves EPEC, and the state's
  // services answer again.
  nfe.SetModoOperacao(moNormal);
  authority.Up();

  const auto autoriza = [&](const QString &tx2) {
    const QString sent = nfe.EnviarNF("1", nfe.AssinarNota(nfe.ConverterLoteParaXml(tx2 + "\nignorarmodo=true")));
    return field(nfe.ConsultarRecibo(field(sent, "infRec/nRec")), "protNFe/infProt/cStat");
  };
  // 4601 has its EPEC from the time the state was down. 4603 is of type 4 as well, but no event
  // was sent for it, so it is refused.
  EXPECT_EQ(autoriza(DemoNFeTx2("4601", "4")), "100");
  EXPECT_EQ(authority.NoteState(DemoNFeKey("4601", "4")), "100");
  EXPECT_EQ(autoriza(DemoNFeTx2("4603", "4")), "468");
}

// A note of emission type 4 is the one its EPEC registered: sent for another recipient than
// the event named, the state refuses it (467) and knows no note of that key; the note as
// registered is then authorised.
TEST_F(Authority, TheStateRefusesANoteOfType4UnlikeItsEpec) {
  authority.ServeNationalEnvironment();
  QFile f(dir.path() + "/nfeConfig.ini");
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write(QString("Homologacao.EPEC=%1/epec\n").arg(authority.NationalURL()).toUtf8());
  f.close();
  nfe.LoadConfig(f.fileName());
  const QString sent = nfe.EnviarNF("1", nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2("4604", "4"))));
  const QString registro = nfe.ConsultarRecibo(field(sent, "infRec/nRec"));
  ASSERT_EQ(field(registro, "protNFe/infProt/cStat"), "124") << registro.toStdString();

  // Sends the note itself to the normal address, by means of ignorarmodo=true, and returns the
  // code and reason from its protocol.
  const auto transmite = [&](const QString &tx2) {
    const QString lote = nfe.EnviarNF("1", nfe.AssinarNota(nfe.ConverterLoteParaXml(tx2 + "\nignorarmodo=true")));
    const QString recibo = nfe.ConsultarRecibo(field(lote, "infRec/nRec"));
    return field(recibo, "protNFe/infProt/cStat") + " " + field(recibo, "protNFe/infProt/xMotivo");
  };
  // The recipient is not part of the access key, so the altered note has the same key as the one
  // registered, and the service must compare the contents to see the difference.
  const QString outra = DemoNFeTx2("4604", "4").replace("CNPJ_E02=33000167000101", "CNPJ_E02=45997418000153");
  // Stops the test if the replacement found nothing, since the unchanged note would be authorised
  // and the refusal could not be tested.
  ASSERT_NE(outra, DemoNFeTx2("4604", "4"));
  EXPECT_EQ(transmite(outra), "467 Rejeição: Dados da NF-e divergentes do EPEC");
  // An empty state means that the refused note was not stored under its key, so the note as
  // registered can still be authorised with that key.
  EXPECT_EQ(authority.NoteState(DemoNFeKey("4604", "4")), "");
  EXPECT_TRUE(transmite(DemoNFeTx2("4604", "4")).startsWith("100 "));
  EXPECT_EQ(authority.NoteState(DemoNFeKey("4604", "4")), "100");
}
