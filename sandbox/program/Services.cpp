// The stand-ins kovra-sandbox runs: one line each.
#include "FakeATM.h"
#include "FakeCargoRisk.h"
#include "FakeCheckout.h"
#include "FakeManagerEdoc.h"
#include "FakePlugBoleto.h"
#include "FakePostalCode.h"
#include "FakeRouteRelease.h"
#include "FakeTraceability.h"
#include "FakeSatManager.h"
#include "FakeSmtpServer.h"
#include "FakeTaxAuthority.h"
#include "FakeTransportServices.h"
#include "FakeTripPlanner.h"
#include "FakeTripRegistry.h"
#include "FakeWebhooks.h"
#include "FakeXmlDb.h"
#include "SandboxService.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {

// Every message the mail server takes is kept as an .eml file for the clerk to open.
std::shared_ptr<FakeSmtpServer> StartMailServer(FakeSmtpServer::Security security, int &port, const QString &dataDir) {
  auto server = std::make_shared<FakeSmtpServer>(security, port);
  port = server->Port();
  server->OnMail([dataDir](const FakeMail &mail) {
    QDir().mkpath(dataDir);
    QFile file(QDir(dataDir).filePath(QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz") + ".eml"));
    if (file.open(QIODevice::WriteOnly)) file.write(mail.Data);
  });
  return server;
}

std::shared_ptr<void> StartSmtp(int &port, const QString &dataDir) {
  return StartMailServer(FakeSmtpServer::Plain, port, dataDir);
}

// The plant's mail server of its fiscal documents (company 1): STARTTLS and the demo login.
// Its certificate is made at each start and kept as "servidor.pem" in its folder, which the
// NF-e component trusts (scripts/fiscal-demo.sh).
std::shared_ptr<void> StartSmtpStartTls(int &port, const QString &dataDir) {
  auto server = StartMailServer(FakeSmtpServer::StartTLS, port, dataDir);
  server->RequireLogin("nfe@frigovale.example", "demo-smtp");
  QDir().mkpath(dataDir);
  const QString pem = QDir(dataDir).filePath("servidor.pem");
  QFile::remove(pem);
  if (!QFile::copy(server->CertFile(), pem))
    throw std::runtime_error((pem + " could not be written").toStdString());
  return server;
}

std::shared_ptr<void> StartWebhooks(int &port, const QString &) {
  auto webhooks = std::make_shared<FakeWebhooks>("demo", "demo", QStringList{"Reclassificacao"}, port);
  port = webhooks->Port();
  return webhooks;
}

// The demo's card order 32101 was paid (authorised) on its link; order 36251's buyer was refused.
std::shared_ptr<void> StartCheckout(int &port, const QString &) {
  auto checkout = std::make_shared<FakeCheckout>(port);
  port = checkout->Port();
  checkout->SeedLink("a3f0c6d2-3210-4101-9c1e-000000032101", 49500, "Authorized", "000000032101");
  checkout->SeedLink("a3f0c6d2-3625-4251-9c1e-000000036251", 12000, "Denied", "000000036251");
  return checkout;
}

// The XML-database service lists what the demo's document manager synchronised.
std::weak_ptr<FakeManagerEdoc> &DemoManager() {
  static std::weak_ptr<FakeManagerEdoc> manager;
  return manager;
}

std::shared_ptr<void> StartManagerDoc(int &port, const QString &dataDir) {
  auto manager = std::static_pointer_cast<FakeManagerEdoc>(StartFakeManagerEdocDemo(port, dataDir));
  DemoManager() = manager;
  return manager;
}

// The service reads the manager's list: it keeps the manager alive as long as it runs.
struct TXmlDbDemo {
  TXmlDbDemo(std::shared_ptr<FakeManagerEdoc> m, int port) : manager(std::move(m)), xmldb(*manager, port) {}
  std::shared_ptr<FakeManagerEdoc> manager;
  FakeXmlDb xmldb;
};

std::shared_ptr<void> StartXmlDb(int &port, const QString &) {
  auto manager = DemoManager().lock();
  if (!manager) throw std::runtime_error("xmldb needs managerdoc started first");
  auto demo = std::make_shared<TXmlDbDemo>(manager, port);
  port = demo->xmldb.Port();
  return demo;
}

}  // namespace

const std::vector<TSandboxService> &SandboxServices() {
  static const std::vector<TSandboxService> services{
      {"webhooks", 18080, "http://127.0.0.1:%1/webhooks", StartWebhooks},
      {"transport", 18081, "http://127.0.0.1:%1/SGT.WebService", StartFakeTransportServices},
      {"smtp", 18025, "smtp://127.0.0.1:%1", StartSmtp},
      {"smtp-starttls", 18587, "smtp://127.0.0.1:%1", StartSmtpStartTls},
      {"taxauthority", 18443, "https://127.0.0.1:%1/ws", StartFakeTaxAuthority},
      {"managerdoc", 18082, "http://127.0.0.1:%1/ManagerAPIWeb", StartManagerDoc},
      {"xmldb", 18095, "http://127.0.0.1:%1/", StartXmlDb},  // its host: the client adds the service's path
      {"postalcode", 18083, "http://127.0.0.1:%1/cep/api", StartFakePostalCode},
      {"atm", 18091, "http://127.0.0.1:%1/ATMWebSvr", StartOnPort<FakeATM>},
      {"sat", 18092, "http://127.0.0.1:%1/ManagerAPIWeb", StartOnPort<FakeSatManager>},
      {"checkout", 18093, "http://127.0.0.1:%1/checkout", StartCheckout},
      {"plugboleto", 18094, "http://127.0.0.1:%1/homologacao", StartOnPort<FakePlugBoleto>},
      {"routerelease", 18096, "http://127.0.0.1:%1/pathfind/api/v1", StartFakeRouteRelease},
      {"tripregistry", 18097, "http://127.0.0.1:%1/trafegus/ws/rest", StartFakeTripRegistry},
      {"tripplanner", 18177, "http://127.0.0.1:%1/ravex/api", StartFakeTripPlanner},
      {"cargorisk", 18178, "http://127.0.0.1:%1/ApisulLog.Integracao.SMP.svc", StartFakeCargoRisk},
      {"traceability", 18182, "http://127.0.0.1:%1/safetrace/LeitorCarnesWS", StartFakeTraceability},
  };
  return services;
}
