#pragma once
#include "GoldenFile.h"

// The print tests' golden files, by name in the test's golden folder (KOVRA_PRINT_GOLDEN_DIR).
inline void ExpectGolden(const QByteArray &actual, const QString &name,
                         std::source_location where = std::source_location::current()) {
  ExpectGoldenFile(QStringLiteral(KOVRA_PRINT_GOLDEN_DIR "/") + name, actual, where);
}
