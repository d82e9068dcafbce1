/*
 * Turns XML text into a pugixml tree and back, and finds characters that XML cannot carry. Loading
 * parses first and then checks the finished tree, so a caller gets either a document that passed
 * or an EDOMParseError. The returned pointer owns the tree: nodes taken from it are valid only
 * while it lives.
 */
#include "XMLDoc.h"

#include <sstream>

std::unique_ptr<pugi::xml_document> LoadXMLDocument(const QByteArray &text, const QString &what, bool refuseDoctype) {
  auto document = std::make_unique<pugi::xml_document>();
  // pugixml leaves declarations out of the tree unless parse_doctype is set, so this flag is what
  // lets the check below find one.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single | (refuseDoctype ? pugi::parse_doctype : 0u);
  const pugi::xml_parse_result result = document->load_buffer(text.constData(), size_t(text.size()), options);
  if (!result)
    throw EDOMParseError(QString("Malformed XML in %1 at offset %2: %3")
                             .arg(what).arg(result.offset).arg(QString::fromUtf8(result.description())));
  if (!document->document_element())
    throw EDOMParseError(QString("Malformed XML in %1: no root element").arg(what));
  if (refuseDoctype)
    for (pugi::xml_node node = document->first_child(); node; node = node.next_sibling())
      if (node.type() == pugi::node_doctype)
        throw EDOMParseError(QString("XML in %1 carries a document type declaration (DTD)").arg(what));
  // Walked by the library's own loop, without recursion: the check must not itself run out
  // of stack, and it visits every node of every document read.
  struct Depth : pugi::xml_tree_walker {
    // With a limit of 3, a node at depth() 2 sits on level 4: deep becomes true, and the false
    // returned ends the walk there.
    bool deep = false;
    // the root's children are at depth() 0
    bool for_each(pugi::xml_node &) override { return !(deep = depth() + 1 >= kMaxNestingDepth); }
  } depth;
  document->document_element().traverse(depth);
  if (depth.deep)
    throw EDOMParseError(QString("Malformed XML in %1: elements nested deeper than %2 levels").arg(what).arg(kMaxNestingDepth));
  return document;
}

QByteArray SaveXMLDocument(const pugi::xml_document &document, bool indent) {
  std::ostringstream out;
  document.save(out, "  ", indent ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
  return QByteArray::fromStdString(out.str());
}

QString ForbiddenXMLCharacter(const QString &text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    bool forbidden = (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF;
    if (QChar::isHighSurrogate(c)) {
      // A valid pair is one character, so its second half is skipped; on the next turn it would
      // look unpaired.
      if (i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) ++i;
      else forbidden = true;
    } else if (QChar::isLowSurrogate(c)) {
      forbidden = true;
    }
    // Padded to four digits: 0x0B gives "U+000B".
    if (forbidden) return "U+" + QString("%1").arg(unsigned(c), 4, 16, QChar('0')).toUpper();
  }
  return {};
}
