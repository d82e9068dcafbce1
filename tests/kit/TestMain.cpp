// Every test program runs with a Qt application on the offscreen platform, knows the
// project's cluster and the built modules without further set-up, and sees no printer.
#include "KitConfig.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  for (const QString &pair : QString(KOVRA_PG_ENV).split(' ', Qt::SkipEmptyParts)) {
    const QString key = pair.section('=', 0, 0);
    if (!qEnvironmentVariableIsSet(key.toLatin1())) qputenv(key.toLatin1(), pair.section('=', 1).toUtf8());
  }
  if (!qEnvironmentVariableIsSet("KOVRA_MODULE_DIR")) qputenv("KOVRA_MODULE_DIR", KOVRA_BUILD_BIN_DIR);
  // The machine's printers are no part of a test: no scheduler (nothing listens on the
  // discard port), no default queue, no print folder but the ones a test sets itself.
  qputenv("CUPS_SERVER", "127.0.0.1:9");
  for (const char *name : {"PRINTER", "LPDEST", "KOVRA_TEXT_PRINTER", "KOVRA_PRINT_TO"}) qunsetenv(name);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
