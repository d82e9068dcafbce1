#include "FakeSmtpServer.h"
#include "Smtp.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString Secret = "s3nh@-secreta";

QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content) {
  QFile file(dir.filePath(name));
  file.open(QIODevice::WriteOnly);
  file.write(content);
  return file.fileName();
}

TSmtpSettings SettingsFor(const FakeSmtpServer &server, TSmtpSecurity security) {
  TSmtpSettings settings;
  settings.Host = "127.0.0.1";
  settings.Port = server.Port();
  settings.Security = security;
  settings.Username = "faturamento@frigorifico.com.br";
  settings.Password = Secret;
  settings.SSL.RootCertFile = server.CertFile();
  settings.Timeout = 20000;
  return settings;
}

TEST(Smtp, MailWithTwoAttachmentsArrivesPartByPart) {
  QTemporaryDir dir;
  QByteArray pdf("%PDF-1.4\n");
  for (int i = 0; i < 3000; ++i) pdf += char(i * 7 % 256);  // binary, longer than a base64 line
  const QByteArray xml = "<?xml version=\"1.0\"?>\n<nfeProc><NFe>ação</NFe></nfeProc>\n.\n..linha com ponto\n";
  const QString xmlFile = WriteFile(dir, "35240112345678000190550010000001231000001234-nfe.xml", xml);
  const QString pdfFile = WriteFile(dir, "DANFE 123.pdf", pdf);

  FakeSmtpServer server(FakeSmtpServer::StartTLS);
  server.RequireLogin("faturamento@frigorifico.com.br", Secret);
  TMailMessage mail;
  mail.From = "Frigorífico Boa Carne <faturamento@frigorifico.com.br>";
  mail.To = {"cliente@mercado.com.br", "Compras, Setor <compras@mercado.com.br>"};
  mail.Cc = {"contador@escritorio.com.br"};
  mail.Bcc = {"arquivo@frigorifico.com.br"};
  mail.Subject = "NOTA FISCAL ELETRÔNICA nº 123 – série 1, emitida para o cliente MERCADO SÃO JOSÉ LTDA";
  mail.Body = "<p>Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica.</p>\n.\n<p>Atenciosamente</p>";
  mail.Html = true;
  mail.Attachments = {xmlFile, pdfFile};
  SendMail(SettingsFor(server, TSmtpSecurity::StartTLS), mail);

  const std::vector<FakeMail> mails = server.Mails();
  ASSERT_EQ(mails.size(), 1u);
  const FakeMail &got = mails[0];
  EXPECT_TRUE(got.Secure);
  EXPECT_EQ(got.User, "faturamento@frigorifico.com.br");
  EXPECT_EQ(got.From, "faturamento@frigorifico.com.br");
  EXPECT_EQ(got.Recipients, (QStringList{"cliente@mercado.com.br", "compras@mercado.com.br", "contador@escritorio.com.br",
                                         "arquivo@frigorifico.com.br"}));
  EXPECT_EQ(got.Header("Subject"), mail.Subject);
  EXPECT_EQ(got.Header("From"), "Frigorífico Boa Carne <faturamento@frigorifico.com.br>");
  EXPECT_EQ(got.Header("To"), "cliente@mercado.com.br, \"Compras, Setor\" <compras@mercado.com.br>");
  EXPECT_EQ(got.Header("Cc"), "contador@escritorio.com.br");
  EXPECT_TRUE(got.Header("Bcc").isEmpty());
  EXPECT_FALSE(got.Data.contains("arquivo@frigorifico.com.br"));  // a blind copy stays blind
  EXPECT_FALSE(got.Header("Message-ID").isEmpty());
  EXPECT_FALSE(got.Header("Date").isEmpty());

  const std::vector<FakeMail::Part> parts = got.Parts();
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].ContentType, "text/html");
  EXPECT_EQ(parts[0].Charset.toLower(), "utf-8");
  EXPECT_EQ(QString::fromUtf8(parts[0].Content), mail.Body);
  EXPECT_EQ(parts[1].FileName, "35240112345678000190550010000001231000001234-nfe.xml");
  EXPECT_EQ(parts[1].ContentType, "application/xml");
  EXPECT_EQ(parts[1].Content, xml);
  EXPECT_EQ(parts[2].FileName, "DANFE 123.pdf");
  EXPECT_EQ(parts[2].ContentType, "application/pdf");
  EXPECT_EQ(parts[2].Content, pdf);
}

TEST(Smtp, TlsFromTheFirstByteAndPlainTextWithoutLogin) {
  FakeSmtpServer server(FakeSmtpServer::TLS);
  TSmtpSettings settings = SettingsFor(server, TSmtpSecurity::TLS);
  settings.Username.clear();
  TMailMessage mail{"balanca@frigorifico.com.br", {"gerente@frigorifico.com.br"}, {}, {}, "Liberação de carga",
                    "Carga liberada com diferença de peso.", false, {}};
  SendMail(settings, mail);
  const std::vector<FakeMail> mails = server.Mails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_TRUE(mails[0].Secure);
  EXPECT_TRUE(mails[0].User.isEmpty());
  const std::vector<FakeMail::Part> parts = mails[0].Parts();
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].ContentType, "text/plain");
  EXPECT_EQ(QString::fromUtf8(parts[0].Content), mail.Body);
}

struct RefusalCase {
  const char *name;
  FakeSmtpServer::Security serverSecurity;
  TSmtpSecurity clientSecurity;
  std::function<void(FakeSmtpServer &, TSmtpSettings &, TMailMessage &)> arrange;
  ESmtpError::TStage stage;
  const char *named;  // what the error text must name
};

TEST(Smtp, RefusalsThrowAndNothingIsTaken) {
  QTemporaryDir dir;
  const QString attachment = WriteFile(dir, "boleto.pdf", "%PDF-1.4");
  const RefusalCase cases[] = {
      {"sender", FakeSmtpServer::StartTLS, TSmtpSecurity::StartTLS,
       [](FakeSmtpServer &s, TSmtpSettings &, TMailMessage &) { s.RefuseSender("faturamento@frigorifico.com.br"); },
       ESmtpError::Sender, "faturamento@frigorifico.com.br"},
      {"one recipient of two", FakeSmtpServer::StartTLS, TSmtpSecurity::StartTLS,
       [](FakeSmtpServer &s, TSmtpSettings &, TMailMessage &) { s.RefuseRecipient("inexistente@mercado.com.br"); },
       ESmtpError::Recipient, "inexistente@mercado.com.br"},
      {"wrong password", FakeSmtpServer::StartTLS, TSmtpSecurity::StartTLS,
       [](FakeSmtpServer &s, TSmtpSettings &, TMailMessage &) { s.RequireLogin("faturamento@frigorifico.com.br", "outra"); },
       ESmtpError::Login, "535"},
      {"STARTTLS not offered", FakeSmtpServer::Plain, TSmtpSecurity::StartTLS,
       [](FakeSmtpServer &, TSmtpSettings &, TMailMessage &) {}, ESmtpError::Tls, "STARTTLS"},
      {"STARTTLS refused", FakeSmtpServer::StartTLS, TSmtpSecurity::StartTLS,
       [](FakeSmtpServer &s, TSmtpSettings &, TMailMessage &) { s.RefuseStartTls(); }, ESmtpError::Tls, "454"},
      {"untrusted certificate", FakeSmtpServer::TLS, TSmtpSecurity::TLS,
       [](FakeSmtpServer &, TSmtpSettings &t, TMailMessage &) { t.SSL.RootCertFile.clear(); }, ESmtpError::Tls, "segura"},
      {"missing attachment", FakeSmtpServer::StartTLS, TSmtpSecurity::StartTLS,
       [&](FakeSmtpServer &, TSmtpSettings &, TMailMessage &m) { m.Attachments = {attachment, dir.filePath("nota.xml")}; },
       ESmtpError::Compose, "nota.xml"},
      {"no recipient", FakeSmtpServer::StartTLS, TSmtpSecurity::StartTLS,
       [](FakeSmtpServer &, TSmtpSettings &, TMailMessage &m) { m.To.clear(); }, ESmtpError::Compose, "destinatário"},
      {"header injection in an address", FakeSmtpServer::StartTLS, TSmtpSecurity::StartTLS,
       [](FakeSmtpServer &, TSmtpSettings &, TMailMessage &m) { m.Cc = {"a@b.com\r\nBcc: x@y.com"}; },
       ESmtpError::Compose, "cópia"},
  };
  for (const RefusalCase &c : cases) {
    SCOPED_TRACE(c.name);
    FakeSmtpServer server(c.serverSecurity);
    TSmtpSettings settings = SettingsFor(server, c.clientSecurity);
    TMailMessage mail{"faturamento@frigorifico.com.br", {"cliente@mercado.com.br", "inexistente@mercado.com.br"}, {}, {},
                      "Boleto", "Segue o boleto.", false, {attachment}};
    c.arrange(server, settings, mail);
    try {
      SendMail(settings, mail);
      ADD_FAILURE() << "the mail went out";
    } catch (const ESmtpError &e) {
      EXPECT_EQ(e.Stage(), c.stage) << e.what();
      EXPECT_TRUE(e.Message().contains(c.named)) << e.what();
      EXPECT_FALSE(e.Message().contains(Secret)) << e.what();
      EXPECT_FALSE(e.Message().contains(QByteArray("\0faturamento@frigorifico.com.br\0" + Secret.toUtf8()).toBase64()));
    }
    EXPECT_TRUE(server.Mails().empty());
  }
}

TEST(Smtp, AServerThatIsNotThereIsASocketError) {
  int port;
  {
    FakeSmtpServer gone;
    port = gone.Port();
  }
  TSmtpSettings settings;
  settings.Host = "127.0.0.1";
  settings.Port = port;
  EXPECT_THROW(SendMail(settings, {"a@b.com", {"c@d.com"}, {}, {}, "x", "y", false, {}}), EIdSocketError);
}

}  // namespace
