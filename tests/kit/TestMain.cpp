// Every test program runs with a Qt application on the offscreen platform, and
// knows the project's cluster and the built modules without further set-up.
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
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
