/*
 * Exercises the fiscal components (TspdNFe, TspdCTe, TspdMDFe) from outside: opening certificates,
 * loading settings, refusing unsupported requests, sending mail and unpacking distributed
 * documents. Network behaviour is provoked with local fake HTTP and SMTP servers and a closed
 * port, and settings come from ini files written to temporary folders. Much of the checking is on
 * failure text: an exception's Message() starts with the error class and the component or member,
 * while TextoDaFalha gives the same text without them. The certificate tests share one fixture,
 * but the components under test are built inside each test, so no test relies on another having
 * run.
 */
#include "FakeServer.h"
#include "FakeSmtpServer.h"
#include "FiscalFixtures.h"
#include "HttpTransport.h"
#include "spdNFe.h"

#include <QFile>
#include <functional>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Certificate, OpensCurrentAndLegacyFilesAndGivesItsOwnExpiry) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  // Both PKCS#12 files open with the same password and must report an expiry about 20 days ahead;
  // the window of 19 to 21 days leaves a day of slack on either side.
  for (const QString &file : {certs.a1, certs.a1Legacy}) {
    TspdNFe nfe;
    nfe.SetCaminhoCertificado(file);
    nfe.SetSenhaCertificado(certs.password);
    const QDateTime expiry = nfe.VencimentoCertificado();
    EXPECT_GT(expiry, QDateTime::currentDateTimeUtc().addDays(19)) << file.toStdString();
    EXPECT_LT(expiry, QDateTime::currentDateTimeUtc().addDays(21));
  }
}

TEST(Certificate, FailuresNameTheFileAndNeverThePassword) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  // A PEM file exists and can be read, so it gets past the missing-file case and fails on its
  // format instead.
  const QString notP12 = certs.caPem;
  const struct {
    QString file, password;
    const char *expected;
  } cases[] = {
      {certs.dir.path() + "/none.pfx", "senha-errada-1", "não existe ou não pode ser lido"},
      {notP12, "senha-errada-2", "não é um certificado PKCS#12"},
      {certs.a1, "senha-errada-3", "não abre com a senha informada"},
  };
  // Each case has its own wrong password, so the last check can search the message for exactly the
  // text that was supplied. The file's path, by contrast, must appear.
  for (const auto &c : cases) {
    TspdNFe nfe;
    nfe.SetCaminhoCertificado(c.file);
    nfe.SetSenhaCertificado(c.password);
    try {
      nfe.VencimentoCertificado();
      // ADD_FAILURE records the miss and lets the remaining cases run, where FAIL would leave the
      // test at the first one.
      ADD_FAILURE() << c.expected;
    } catch (const EspdCertificateError &e) {
      EXPECT_TRUE(e.Message().startsWith("EspdCertificateError "));
      EXPECT_TRUE(e.Message().contains(c.file)) << e.what();
      EXPECT_TRUE(e.Message().contains(c.expected)) << e.what();
      EXPECT_FALSE(e.Message().contains(c.password)) << e.what();
    }
  }
}

TEST(Certificate, ExpiredCertificateIsRefusedBeforeSigningWithTheDate) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  TspdNFe nfe;
  nfe.SetDiretorioEsquemas(SchemaDir());
  nfe.SetCaminhoCertificado(certs.a1);
  nfe.SetSenhaCertificado(certs.password);
  const QDateTime expiry = nfe.VencimentoCertificado();
  // Agora replaces the component's clock. One second past the expiry is enough for refusal,
  // although the certificate is still valid by the real clock; the lambda holds its own copy of
  // the date.
  nfe.Agora = [expiry] { return expiry.addSecs(1); };
  // Conversion stays outside the try block, so an exception here fails the test instead of passing
  // for the refusal expected from AssinarNota.
  const QString xml = nfe.ConverterLoteParaXml(DemoNFeTx2("3001"));
  try {
    nfe.AssinarNota(xml);
    FAIL();
  } catch (const EspdCertificateError &e) {
    EXPECT_TRUE(e.Message().contains("venceu em " + expiry.toString("dd/MM/yyyy"))) << e.what();
  }
}

TEST(Settings, FileGivesAddressesFoldersAndTimeOutsAndCompanyValuesOverride) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/nfeConfig.ini";
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[NFe]\nAmbiente=2\nModoOperacao=SVCAN\nCNPJ=99999999000191\nUF=SP\nDiretorioEsquemas=/esquemas\n"
          "DiretorioXmlDestinatario=/xml/\nTimeOutConexao=5000\nTimeOutLeitura=20000\nMaxSizeLoteEnvio=50\n"
          "AutoridadeServidor=/ca.pem\n"
          "[Servidores]\nHomologacao.Normal=https://127.0.0.1:9443/nfe\nHomologacao.SVCAN=https://127.0.0.1:9444/svc\n"
          "[Email]\nServidorSmtp=127.0.0.1\nPorta=2525\nUseTLS=1\nSenha=segredo-smtp\n");
  // Closing flushes QFile's buffer; LoadConfig opens the file by name and could otherwise find it
  // empty or cut short.
  f.close();
  TspdNFe nfe;
  // These three values are the defaults, read before any file is loaded. The file later lowers
  // MaxSizeLoteEnvio from 500 to 50.
  EXPECT_EQ(nfe.MaxSizeLoteEnvio(), 500);
  EXPECT_EQ(nfe.VersaoManual(), vm60);
  EXPECT_EQ(nfe.DanfeSettings().MensagemHomologacao, "SEM VALOR FISCAL");
  nfe.SetAtualizarArquivoServidores(false);
  nfe.LoadConfig(file);
  // Set after LoadConfig, these replace the file's CNPJ 99999999000191 and UF SP, while the other
  // settings keep what the file gave.
  nfe.SetCNPJ("11222333000181");
  nfe.SetUF("GO");
  EXPECT_EQ(nfe.CNPJ(), "11222333000181");
  EXPECT_EQ(nfe.UF(), "GO");
  EXPECT_EQ(nfe.Ambiente(), akHomologacao);
  EXPECT_EQ(nfe.ModoOperacao(), moSVCAN);
  // An address is found by environment and mode together: Ambiente=2 with SVCAN picks the key
  // Homologacao.SVCAN, not Homologacao.Normal.
  EXPECT_EQ(nfe.EnderecoServico(akHomologacao, moSVCAN), "https://127.0.0.1:9444/svc");
  // The file has no production address, and the lookup answers with an empty string instead of
  // throwing or falling back to homologation.
  EXPECT_EQ(nfe.EnderecoServico(akProducao, moNormal), "");
  EXPECT_EQ(nfe.DiretorioXmlDestinatario(), "/xml/");
  EXPECT_EQ(nfe.TimeOutLeitura(), 20000);
  EXPECT_EQ(nfe.MaxSizeLoteEnvio(), 50);
  EXPECT_EQ(nfe.EmailSettings().Porta, 2525);
  EXPECT_TRUE(nfe.EmailSettings().UseTLS);
  // The default lot size depends on the component: 2048 here against 500 for TspdNFe.
  EXPECT_EQ(TspdMDFe().MaxSizeLoteEnvio(), 2048);
  // No cteConfig.ini was written to this folder, so loading a missing file must throw and not
  // quietly keep the earlier settings.
  EXPECT_THROW(nfe.LoadConfig(dir.path() + "/cteConfig.ini"), EspdConfigError);
}

TEST(Components, MembersNotBuiltYetSayWhatIsMissing) {
  TspdNFe nfe;
  try {
    nfe.ExportarDanfe("1", QString(), QString(), 2, "danfe.pdf");
    FAIL();
  } catch (const EspdConfigError &e) {
    EXPECT_EQ(TextoDaFalha(e), "o formato de exportação 2 não está disponível nesta instalação: só o 1, PDF");
  }
  try {
    nfe.ConverterLoteParaXml("Formato=TX2", lkTXTDataSet, "pl_008i");
    FAIL();
  } catch (const EspdConfigError &e) {
    EXPECT_EQ(TextoDaFalha(e), "o leiaute pl_008i não está disponível nesta instalação: só o pl_009o");
  }
  try {
    nfe.StatusDoServico();
    FAIL();
  } catch (const EspdConfigError &e) {
    // This compares the raw Message(), so the class and component prefix is part of the expected
    // text; the two cases above compare what TextoDaFalha leaves.
    EXPECT_EQ(e.Message(), "EspdConfigError TspdNFe: a UF \"\" não é um estado");
  }
}

// A send's log shows what a component refused without the error's class and the member
// that raised it, whichever component and failure; a network failure in Portuguese, naming
// the server by host and port; other failures keep their text.
TEST(Components, SendLogTextDropsTheComponentsNames) {
  ClosedPort fechada;
  FakeServer lento, seguro(FakeServer::Https);
  // The 300 ms read time-out set in pede runs out well before this 3000 ms reply, which produces
  // the "não respondeu" case.
  lento.Reply("GET", "/x", {200, "tarde", "text/plain", {}, 3000});
  seguro.Reply("GET", "/x", {200, "ok"});
  // Returns a deferred call, so the request is made inside the loop's try block and not while the
  // table is being built. The inner lambda copies url because the outer parameter is gone by then.
  const auto pede = [](const QString &url) {
    return [url] {
      THttpCall call;
      call.URL = url;
      call.ConnectTimeout = 2000;
      call.ReadTimeout = 300;
      THttpTransport(false).Execute(call);
    };
  };
  const QString lentoEm = QString("127.0.0.1:%1").arg(lento.Port()), seguroEm = QString("127.0.0.1:%1").arg(seguro.Port());
  // Only the component prefix goes: "TspdCTe.GerarXMLporTX: CTe35: o campo..." keeps "CTe35: ",
  // and a plain Exception keeps "Gravação da nota: " whole. The refused URL ends in "?senha=1",
  // yet the expected text stops at host and port.
  const struct {
    std::function<void()> falha;
    QString texto;
  } casos[] = {
      {[] { throw EspdSchemaError("TspdCTe.GerarXMLporTX: CTe35: o campo dest/CNPJ não segue o esquema publicado"); },
       "CTe35: o campo dest/CNPJ não segue o esquema publicado"},
      {[] { throw EspdRuleError("TspdMDFe.ConverterTx2ParaXml: MDFe52: o campo dest/CPF traz \"1\", e a regra CPF pede x"); },
       "MDFe52: o campo dest/CPF traz \"1\", e a regra CPF pede x"},
      {[] { throw EspdTransportError("TspdNFe.EnviarNF: NFeAutorizacao4 em http://x respondeu HTTP 503"); },
       "NFeAutorizacao4 em http://x respondeu HTTP 503"},
      {[] { throw EspdConfigError("TspdNFe: a UF \"\" não é um estado"); }, "a UF \"\" não é um estado"},
      {[] { throw Exception("Gravação da nota: falhou"); }, "Gravação da nota: falhou"},
      {pede(fechada.BaseURL() + "/x?senha=1"),
       QString("Não foi possível conectar a 127.0.0.1:%1: conexão recusada").arg(fechada.Port())},
      {pede("http://servidor.invalid:8080/x"), "Não foi possível conectar a servidor.invalid:8080: o nome do servidor não foi encontrado"},
      {pede(seguro.BaseURL() + "/x"), "Não foi possível conectar a " + seguroEm + ": o certificado do servidor não é confiável"},
      // a TLS server spoken to in plain HTTP ends the connection without a reply
      {pede(QString("http://%1/x").arg(seguroEm)), "A comunicação com " + seguroEm + " falhou: o servidor encerrou a conexão sem responder"},
      {pede(lento.BaseURL() + "/x"), "O servidor " + lentoEm + " não respondeu em 300 ms"},
  };
  for (const auto &c : casos) {
    try {
      c.falha();
      ADD_FAILURE() << c.texto.toStdString();
    } catch (const std::exception &e) {
      EXPECT_EQ(TextoDaFalha(e), c.texto) << e.what();
    }
  }
}

TEST(Components, EMailCarriesTheFilesToTheRecipientsAndFailuresKeepThePasswordOut) {
  FakeSmtpServer smtp(FakeSmtpServer::StartTLS);
  smtp.RequireLogin("faturamento", "senha-smtp-1");
  QTemporaryDir dir;
  QFile ini(dir.path() + "/nfeConfig.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(QString("[Email]\nServidorSmtp=127.0.0.1\nPorta=%1\nUseTLS=1\nTimeOut=5000\nAutoridadeServidor=%2\n")
                .arg(smtp.Port())
                .arg(smtp.CertFile())
                .toUtf8());
  ini.close();
  for (const char *name : {"nota.xml", "nota.pdf"}) {
    QFile f(dir.path() + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("conteudo");
  }
  TspdNFe nfe;
  nfe.LoadConfig(ini.fileName());
  // A reference into the component, so values assigned here, and the password changed further
  // down, take effect on the next send without reloading the file.
  TEmailSettings &mail = nfe.EmailSettings();
  mail.Autenticacao = true;
  mail.Usuario = "faturamento";
  mail.Senha = "senha-smtp-1";
  mail.EmailRemetente = "faturamento@frigovale.com.br";
  // One string holds both recipients; it must be split at the semicolon and the space trimmed,
  // giving two separate envelope addresses.
  mail.EmailDestinatario = "compras@exemplo.com.br; fiscal@exemplo.com.br";
  mail.Assunto = "NOTA FISCAL ELETRÔNICA : 1001";
  mail.Mensagem = "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ";
  const QString reply = nfe.EnviarNotaDestinatarioAnexos(dir.path() + "/nota.pdf", dir.path() + "/nota.xml");
  EXPECT_FALSE(reply.toUpper().contains("EXCEPTION"));
  // ASSERT stops the test here if nothing arrived, since the next line indexes the first mail.
  ASSERT_EQ(smtp.Mails().size(), 1u);
  const FakeMail sent = smtp.Mails()[0];
  EXPECT_EQ(sent.Recipients, (QStringList{"compras@exemplo.com.br", "fiscal@exemplo.com.br"}));
  EXPECT_EQ(sent.Header("Subject"), "NOTA FISCAL ELETRÔNICA : 1001");
  QStringList files;
  for (const auto &part : sent.Parts())
    if (!part.FileName.isEmpty()) files << part.FileName;
  // The attachments go out XML first, although the call passes the PDF first.
  EXPECT_EQ(files, (QStringList{"nota.xml", "nota.pdf"}));

  mail.Senha = "senha-errada-2";
  try {
    nfe.EnviarNotaDestinatarioAnexos(dir.path() + "/nota.pdf", dir.path() + "/nota.xml");
    FAIL();
  } catch (const EspdTransportError &e) {
    // The comparison stops at the colon after the host because the fake server's port varies
    // between runs.
    EXPECT_TRUE(e.Message().startsWith("EspdTransportError TspdNFe.EnviarNotaDestinatarioAnexos: servidor de e-mail 127.0.0.1:"))
        << e.what();
    EXPECT_FALSE(e.Message().contains("senha-errada-2"));
  }
}

TEST(Components, DistributedDocumentIsUnpackedFromItsDocZip) {
  QProcess gzip;
  gzip.start("gzip", {"-c"});
  gzip.write("<resNFe><chNFe>1</chNFe></resNFe>");
  // gzip reads until end of input, so without closing the channel it would not finish and
  // waitForFinished would run into its time-out.
  gzip.closeWriteChannel();
  gzip.waitForFinished();
  const QString docZip = QString::fromLatin1(gzip.readAllStandardOutput().toBase64());
  EXPECT_EQ(TspdNFe().DescompactarXMLZip(docZip), "<resNFe><chNFe>1</chNFe></resNFe>");
  // Text that is not a base64 gzip must raise a schema error instead of returning empty or partial
  // XML.
  EXPECT_THROW(TspdCTe().DescompactarXMLZip("not base64 gzip"), EspdSchemaError);
}
