#include "XMLDoc.h"

#include <sstream>

std::unique_ptr<pugi::xml_document> LoadXMLDocument(const QByteArray &text, const QString &what) {
  auto document = std::make_unique<pugi::xml_document>();
  const pugi::xml_parse_result result =
      document->load_buffer(text.constData(), size_t(text.size()), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result)
    throw EDOMParseError(QString("Malformed XML in %1 at offset %2: %3")
                             .arg(what).arg(result.offset).arg(QString::fromUtf8(result.description())));
  if (!document->document_element())
    throw EDOMParseError(QString("Malformed XML in %1: no root element").arg(what));
  return document;
}

QByteArray SaveXMLDocument(const pugi::xml_document &document, bool indent) {
  std::ostringstream out;
  document.save(out, "  ", indent ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
  return QByteArray::fromStdString(out.str());
}
