// The Oracle dialect translator takes the clerk's own filter text: any text
// must be checked as a condition and translate, or be refused with EDialectError,
// in bounded time.
#include "OracleCondition.h"
#include "OracleDialect.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString sql = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  try {
    oracle::CheckCondition(sql, {{"UF", "VALOR"}, {"UPPER", "NVL"}, {"SYSDATE"}});
    oracle::ParseParams(sql);
    oracle::Translate(sql);
  } catch (const oracle::EDialectError &) {
  }
  return 0;
}
