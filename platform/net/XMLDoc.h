#pragma once
// The XML DOM role over pugixml: documents loaded from text raise a clear error
// when the text is not well-formed XML.
#include <QByteArray>
#include <QString>
#include <pugixml.hpp>
#include <memory>
#include <stdexcept>

class EDOMParseError : public std::runtime_error {
public:
  explicit EDOMParseError(const QString &message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};

// `what` names the document in the error text.
std::unique_ptr<pugi::xml_document> LoadXMLDocument(const QByteArray &text, const QString &what);
QByteArray SaveXMLDocument(const pugi::xml_document &document, bool indent = false);

inline QString XMLText(const pugi::xml_node &node) { return QString::fromUtf8(node.text().get()); }
