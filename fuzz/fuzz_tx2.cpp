// TX2 texts the fiscal components turn into documents: read, then converted through each
// built-in layout.
#include "FiscalError.h"
#include "Layout.h"
#include "Tx2.h"
#include "Tx2Xml.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  TTx2Text text;
  try {
    text = ParseTx2(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
  } catch (const EspdTx2Error &) {
    return 0;
  }
  for (const auto &[document, version] : {std::pair{"NFe", "4.00"}, {"MDFe", "3.00"}, {"CTe", "4.00"}}) {
    try {
      ConvertTx2(*TLayout::Find(document, version), text);
    } catch (const EspdTx2Error &) {
    }
  }
  return 0;
}
