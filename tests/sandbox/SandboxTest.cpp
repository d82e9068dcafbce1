// kovra-sandbox as the demo runs it, and the demo data pointing at it.
#include "IdHTTP.h"
#include "KitConfig.h"
#include "SandboxService.h"
#include "Smtp.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <map>

namespace {

// Gives the first column of the query's rows as text, over a connection of its own that is closed
// before returning. A query that fails has no tuples and gives an empty list, and an SQL NULL
// comes out as an empty string.
QStringList Column(const TestDatabase &db, const QString &sql) {
  PGconn *conn = db.ConnectAdmin();
  PGresult *result = PQexec(conn, sql.toUtf8().constData());
  QStringList values;
  for (int row = 0; row < PQntuples(result); ++row) values << QString::fromUtf8(PQgetvalue(result, row, 0));
  PQclear(result);
  PQfinish(conn);
  return values;
}

TEST(Sandbox, EveryServiceAddressOfTheDemoIsAStandIn) {
  TestDatabase db;
  const QStringList addresses = Column(db, "SELECT url FROM kovra_mat.integracao_api WHERE url IS NOT NULL");
  // With no rows the loop below would check nothing and pass.
  ASSERT_FALSE(addresses.isEmpty());
  for (const QString &address : addresses) {
    bool served = false;
    for (const TSandboxService &service : SandboxServices())
      served = served || address.startsWith(service.Address.arg(service.Port));
    EXPECT_TRUE(served) << address.toStdString();
  }
}

// Company 1 mails its fiscal documents through the STARTTLS stand-in with its login.
TEST(Sandbox, ThePlantMailsItsFiscalDocumentsThroughTheStartTlsStandIn) {
  TestDatabase db;
  const QStringList porta = Column(db, "SELECT porta_smtp || '|' || usuario_aut_smtp FROM kovra_nfe.parametros"
                                       " WHERE codigo_empresa = 1");
  int esperada = 0;
  for (const TSandboxService &service : SandboxServices())
    if (service.Name == "smtp-starttls") esperada = service.Port;
  // Comparing whole lists also requires that company 1 has exactly one row.
  EXPECT_EQ(porta, QStringList{QString::number(esperada) + "|nfe@frigovale.example"});
}

// What scripts/fiscal-demo.sh gives the tax-authority stand-in: a certificate for
// 127.0.0.1 (here its own authority too) and the schemas.
void PrepareTaxAuthority(const QString &dataDir) {
  const QString dir = dataDir + "/taxauthority";
  QDir().mkpath(dir);
  // The client connects by IP address, so the certificate needs that address as a subjectAltName
  // of type IP. It is self-signed, which is why the same file can be named as ClientAuthority
  // below.
  const int made = QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-keyout",
                                                 dir + "/key.pem", "-out", dir + "/cert.pem", "-subj", "/CN=127.0.0.1",
                                                 "-addext", "subjectAltName=IP:127.0.0.1"});
  // ASSERT_ macros return from the function that holds them without a value, so this helper has to
  // stay void.
  ASSERT_EQ(made, 0);
  QFile ini(dir + "/taxauthority.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(QString("[TaxAuthority]\nSchemas=%1\nClientAuthority=%2/cert.pem\nCertificate=%2/cert.pem\n"
                    "Key=%2/key.pem\n")
                .arg(KOVRA_SCHEMAS_DIR, dir)
                .toUtf8());
}

TEST(Sandbox, TheProgramRunsEveryStandInUntilItIsTerminated) {
  QTemporaryDir data;
  PrepareTaxAuthority(data.path());
  QProcess sandbox;
  sandbox.start(QString(KOVRA_BUILD_BIN_DIR) + "/kovra-sandbox", {"--free-ports", "--data", data.path()});
  std::map<QString, QString> address;
  // Each wait lasts up to 10 seconds; canReadLine covers lines that are already buffered when no
  // more output comes. The loop ends at "ready", or when the program stays silent or exits.
  while (sandbox.waitForReadyRead(10000) || sandbox.canReadLine()) {
    bool ready = false;
    while (sandbox.canReadLine()) {
      const QString line = QString::fromUtf8(sandbox.readLine()).trimmed();
      ready = ready || line == "ready";
      if (!ready) address[line.section(' ', 0, 0)] = line.section(' ', 1);
    }
    if (ready) break;
  }
  // A start that broke off before "ready" leaves the map short, and the program's error output
  // then tells why. Two lines with one name would also fall short, as the map keeps one entry for
  // them.
  ASSERT_EQ(address.size(), SandboxServices().size()) << sandbox.readAllStandardError().toStdString();

  {  // the clients end here: a live connection would hold the server's stop back
    TIdHTTP http;
    http.Request.BasicAuthentication = true;
    http.Request.Username = "demo";
    http.Request.Password = "demo";
    const QByteArray document =
        R"({"documento":"reclassificacao","operacao":"insert","id_integracao":1,"dados":{"itens":[]}})";
    const QString webhooks = http.Post(address["webhooks"] + "/Reclassificacao", document);
    EXPECT_EQ(QJsonDocument::fromJson(webhooks.toUtf8()).object()["status"].toString(), "OK") << webhooks.toStdString();

    TIdHTTP soap;
    soap.Request.CustomHeaders = {"SOAPAction: \"http://tempuri.org/INFe/BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario\""};
    soap.Request.ContentType = "text/xml; charset=utf-8";
    // the service answers the demo's token, and refuses a request without one
    const QString transport = soap.Post(address["transport"] + "/NFe.svc",
                                        QByteArray("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                                   "<s:Header><Token xmlns=\"Token\">multicte-demo-token</Token>"
                                                   "</s:Header><s:Body/></s:Envelope>"));
    EXPECT_EQ(soap.ResponseCode(), 200);
    EXPECT_TRUE(transport.contains("CodigoMensagem>200<"))
        << transport.toStdString();
    // The refusal is read from the code in the reply's body; the envelope sent has no Header and
    // so no token.
    EXPECT_TRUE(soap.Post(address["transport"] + "/NFe.svc", QByteArray("<s:Envelope/>")).contains("CodigoMensagem>401<"));
  }

  TSmtpSettings smtp;
  smtp.Host = "127.0.0.1";
  // The last part after a colon is the port, whether or not the address starts with a scheme.
  smtp.Port = address["smtp"].section(':', -1).toInt();
  SendMail(smtp, {"faturamento@frigovale.com.br", {"cliente@mercado.com.br"}, {}, {}, "Teste", "Corpo", false, {}});
  const QStringList kept = QDir(data.filePath("smtp")).entryList({"*.eml"});
  ASSERT_EQ(kept.size(), 1);
  // the plant's fiscal mail: STARTTLS with the demo login, the certificate kept where the NF-e
  // component trusts it; no login, no message
  TSmtpSettings seguro;
  seguro.Host = "127.0.0.1";
  seguro.Port = address["smtp-starttls"].section(':', -1).toInt();
  seguro.Security = TSmtpSecurity::StartTLS;
  seguro.SSL.RootCertFile = data.filePath("smtp-starttls/servidor.pem");
  const TMailMessage carta{"nfe@frigovale.example", {"nfe@boacompra.example"}, {}, {}, "CC-e", "Corpo", false, {}};
  // Sent before the login is set, so it must fail. The count of one file below then also shows
  // that this attempt left no message behind.
  EXPECT_THROW(SendMail(seguro, carta), ESmtpError);
  seguro.Username = "nfe@frigovale.example";
  seguro.Password = "demo-smtp";
  SendMail(seguro, carta);
  EXPECT_EQ(QDir(data.filePath("smtp-starttls")).entryList({"*.eml"}).size(), 1);

  // On Unix this sends SIGTERM, which by default kills a process and would be reported as a crash.
  // A normal exit with code 0 therefore shows that the program handles the signal and stops by
  // itself.
  sandbox.terminate();
  ASSERT_TRUE(sandbox.waitForFinished(10000));
  EXPECT_EQ(sandbox.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(sandbox.exitCode(), 0);
}

}  // namespace
