// Fiscal documents that suppliers and the tax authority send: loaded, read by the paths the
// modules ask, and their packed documents unpacked.
#include "SupplierXML.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  try {
    const TSupplierXML xml = TSupplierXML::Load(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), "fuzz");
    const TSupplierXMLNode root = xml.Root();
    for (const char *path : {"NFe/infNFe/ide/nNF", "nfe:NFe/nfe:infNFe/@Id", "//ds:Signature", "protNFe/infProt/chNFe",
                             "cte:CTe/cte:infCte/cte:ide/cte:nCT", "//nfe:docZip/@schema", "", "//", "/", "@"})
      root.Texts(path);
    for (const TSupplierXMLNode &node : root.Nodes("//docZip")) {
      node.Name();
      node.NamespaceURI();
      node.Children();
      try {
        UnpackDocZip(node.Text().toLatin1());
      } catch (const EDOMParseError &) {
      }
    }
  } catch (const EDOMParseError &) {
  }
  return 0;
}
