// The Oracle dialect translator takes the clerk's own filter text: any text
// must translate or be refused with EDialectError, in bounded time.
#include "OracleDialect.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString sql = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  try {
    oracle::ParseParams(sql);
    oracle::Translate(sql);
  } catch (const oracle::EDialectError &) {
  }
  return 0;
}
