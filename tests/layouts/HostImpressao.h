#pragma once
// kovra-host run headless on a test database, logged in as a user of the plant.
#include "KitConfig.h"
#include "TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

inline int Host(const TestDatabase &db, const QStringList &argumentos, QString *saida) {
  QProcess host;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KOVRA_PASSWORD", "faturista");
  host.setProcessEnvironment(env);
  host.start(QString(KOVRA_BUILD_BIN_DIR) + "/kovra-host",
             QStringList{"--headless", "--server", "127.0.0.1", "--port", QString::number(TestDatabase::Port()),
                         "--database", db.Name(), "--user", "faturista"} +
                 argumentos);
  host.waitForFinished(120000);
  *saida = QString::fromUtf8(host.readAllStandardOutput() + host.readAllStandardError());
  return host.exitCode();
}

// The bytes of a file that a layout or the host wrote; "<missing>" when there is none.
inline QByteArray LeArquivo(const QString &caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
