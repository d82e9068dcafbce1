// The receivables' outside services of a test: the checkout and slip-service stand-ins on
// free ports, the demo's checkout API (36250) and the slip settings pointed at them, and the
// demo's card links seeded (order 32101 authorised, order 36251 refused).
#pragma once

#include "FakeCheckout.h"
#include "FakePlugBoleto.h"
#include "TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

struct ServicosCobrancaFake {
  explicit ServicosCobrancaFake(const TestDatabase &db) {
    db.Exec("UPDATE kovra_mat.integracao_api SET url = '" + checkout.BaseURL() + "/' WHERE id_integracao_api = 36250");
    checkout.SeedLink("a3f0c6d2-3210-4101-9c1e-000000032101", 49500, "Authorized", "000000032101");
    checkout.SeedLink("a3f0c6d2-3625-4251-9c1e-000000036251", 12000, "Denied", "000000036251");
    QFile ini(pasta.filePath("plugboleto.ini"));
    if (ini.open(QIODevice::WriteOnly))
      ini.write(QString("[PlugBoleto]\nUrlProducao=%1\nUrlHomologacao=%2\nUrlImpressaoProducao=%3\n"
                        "UrlImpressaoHomologacao=%4\nCnpjSoftwareHouse=11222333000181\n"
                        "CnpjCedentePadrao=45997418000153\n")
                    .arg(boletos.BaseURL(true), boletos.BaseURL(false), boletos.PrintURL(true), boletos.PrintURL(false))
                    .toUtf8());
    qputenv("KOVRA_PLUGBOLETO_FILE", ini.fileName().toUtf8());
  }
  ~ServicosCobrancaFake() { qunsetenv("KOVRA_PLUGBOLETO_FILE"); }

  QTemporaryDir pasta;
  FakeCheckout checkout;
  FakePlugBoleto boletos;
};
