// Every test program runs with a Qt application on the offscreen platform, knows the
// project's cluster and the built modules without further set-up, and sees no printer and
// none of the account's own settings.
#include "KitConfig.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// A test that fails names the day and time it ran on, so that one that still depends on the
// calendar (a literal date, a month's end) says which day it took for today.
class DiaDoTeste : public ::testing::EmptyTestEventListener {
  void OnTestPartResult(const ::testing::TestPartResult &result) override {
    if (!result.failed() || avisado) return;
    avisado = true;
    const QDateTime agora = QDateTime::currentDateTime();
    std::fprintf(stderr, "(the test ran on %s, %s)\n", qPrintable(agora.toString("yyyy-MM-dd HH:mm:ss t")),
                 qEnvironmentVariableIsSet("KOVRA_CLOCK_SHIFT") ? "the clock set by KOVRA_TEST_DATE" : "the real clock");
  }
  void OnTestStart(const ::testing::TestInfo &) override { avisado = false; }
  bool avisado = false;
};

}  // namespace

int main(int argc, char **argv) {
  // KOVRA_TEST_SCREEN ("1366x768") gives the offscreen platform a screen of that size in
  // place of its 800 x 600, for a test that looks at whole windows as a clerk's desktop
  // shows them.
  QTemporaryFile tela(QDir::tempPath() + "/kovra-tela-XXXXXX.json");
  const QStringList medidas = qEnvironmentVariable("KOVRA_TEST_SCREEN").split('x');
  if (medidas.size() == 2 && tela.open()) {
    tela.write(QString(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96,)"
                       R"( "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(medidas[0].toInt())
                   .arg(medidas[1].toInt())
                   .toUtf8());
    tela.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + tela.fileName()).toUtf8());
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  for (const QString &pair : QString(KOVRA_PG_ENV).split(' ', Qt::SkipEmptyParts)) {
    const QString key = pair.section('=', 0, 0);
    if (!qEnvironmentVariableIsSet(key.toLatin1())) qputenv(key.toLatin1(), pair.section('=', 1).toUtf8());
  }
  if (!qEnvironmentVariableIsSet("KOVRA_MODULE_DIR")) qputenv("KOVRA_MODULE_DIR", KOVRA_BUILD_BIN_DIR);
  // The machine's printers are no part of a test: no scheduler (nothing listens on the
  // discard port), no default queue, no print folder but the ones a test sets itself.
  qputenv("CUPS_SERVER", "127.0.0.1:9");
  for (const char *name : {"PRINTER", "LPDEST", "KOVRA_TEXT_PRINTER", "KOVRA_PRINT_TO"}) qunsetenv(name);
  // The account's own settings (~/.config/kovra: the last login, a copy of the secrets key)
  // neither: a folder of the run's stands for them.
  QTemporaryDir configuracao(QDir::tempPath() + "/kovra-config-XXXXXX");
  qputenv("XDG_CONFIG_HOME", configuracao.path().toUtf8());
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new DiaDoTeste);
  return RUN_ALL_TESTS();
}
