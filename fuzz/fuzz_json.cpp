// JSON replies of the REST and webhook peers: read, carried over and written back.
#include "JSON.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  try {
    const QJsonValue value = ParseJSONValue(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), "fuzz");
    TJSONValue::FromQJson(value).ToJSON();
  } catch (const EJSONParseError &) {
  }
  return 0;
}
