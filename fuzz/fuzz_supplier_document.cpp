// Suppliers' NF-e and CT-e through every check of the reader, and read through its tables
// when they pass; a docZip of the input too. Refusals are its answer, never a crash.
#include "SupplierDocument.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
  // No authority file: the signature is read and its digest checked, the chain refused.
  const TSupplierDocumentSettings settings{KOVRA_SCHEMA_DIR, "/nonexistent/authorities.pem"};
  for (int docZip = 0; docZip < 2; ++docZip) {
    try {
      const TSupplierDocument d = docZip ? TSupplierDocument::FromDocZip(text, "fuzz", settings)
                                         : TSupplierDocument::Load(text, "fuzz.xml", settings);
      for (const QString &field : d.Fields())
        if (field.count('.') == 1) d.Value(field).Number();
      if (d.Kind() == sdNFe)
        for (const TSupplierRecord &det : d.Records("det")) {
          det.Value("imposto.ICMS.CST").Text();
          det.Records("DI");
        }
      else
        d.Record("vPrest").Records("Comp");
      d.Taker().Exists();
    } catch (const ESupplierDocumentError &) {
    } catch (const EspdConfigError &) {
    }
  }
  return 0;
}
