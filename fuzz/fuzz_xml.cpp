// XML documents from outside (replies, suppliers' files): loaded and saved back.
#include "XMLDoc.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  try {
    const auto document = LoadXMLDocument(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), "fuzz");
    SaveXMLDocument(*document);
    for (pugi::xml_node node : document->document_element().children()) ForbiddenXMLCharacter(XMLText(node));
  } catch (const EDOMParseError &) {
  }
  return 0;
}
