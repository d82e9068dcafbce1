#pragma once
// The XML DOM role over pugixml: documents loaded from text raise a clear error
// when the text is not well-formed XML or nests elements deeper than
// kMaxNestingDepth levels.
#include <QByteArray>
#include <QString>
#include "ReaderLimits.h"
#include <pugixml.hpp>
#include <memory>
#include <stdexcept>

class EDOMParseError : public std::runtime_error {
public:
  explicit EDOMParseError(const QString &message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};

// `what` names the document in the error text. With refuseDoctype a document that carries a
// document type declaration (a DTD, perhaps declaring entities) raises the error too.
std::unique_ptr<pugi::xml_document> LoadXMLDocument(const QByteArray &text, const QString &what,
                                                    bool refuseDoctype = false);
QByteArray SaveXMLDocument(const pugi::xml_document &document, bool indent = false);

// The first character of the text that XML 1.0 cannot carry, even escaped
// (control characters other than tab, line feed and carriage return, U+FFFE,
// U+FFFF, unpaired surrogates), as "U+0001"; empty when there is none.
QString ForbiddenXMLCharacter(const QString &text);

inline QString XMLText(const pugi::xml_node &node) { return QString::fromUtf8(node.text().get()); }
