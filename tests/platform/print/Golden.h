#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// Compares an output with its golden file; KOVRA_UPDATE_GOLDEN=1 rewrites the file.
inline void ExpectGolden(const QByteArray &actual, const QString &name) {
  const QString path = QStringLiteral(KOVRA_PRINT_GOLDEN_DIR "/") + name;
  QFile file(path);
  if (qEnvironmentVariableIsSet("KOVRA_UPDATE_GOLDEN")) {
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(actual);
    return;
  }
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing golden file " << path.toStdString();
  const QByteArray expected = file.readAll();
  EXPECT_EQ(expected, actual) << "differs from " << path.toStdString();
}
