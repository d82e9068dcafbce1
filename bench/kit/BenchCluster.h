#pragma once
#include "KitConfig.h"

#include <QByteArray>
#include <QString>

// A benchmark run by hand reaches the project's test cluster as the tests do: the
// cluster's settings from the build, unless the environment already names others;
// screens are drawn offscreen unless a platform is named.
inline void UseTestCluster() {
  for (const QString &pair : QString(KOVRA_PG_ENV).split(' ', Qt::SkipEmptyParts)) {
    const QByteArray key = pair.section('=', 0, 0).toLatin1();
    if (!qEnvironmentVariableIsSet(key)) qputenv(key, pair.section('=', 1).toUtf8());
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}
