/*
 * Wraps a request element in a SOAP 1.2 envelope and takes the payload element back out of a
 * reply. SOAP12BodyElement checks the envelope, the body and its first element in turn, raising
 * ESOAP12Error where one is lacking and ESOAP12Fault when the element is a fault. pugixml does not
 * resolve namespaces, so the helpers look up prefix declarations themselves.
 */
#include "SOAP12.h"

#include <pugixml.hpp>
#include <sstream>

namespace {

const char *const envelopeNs = "http://www.w3.org/2003/05/soap-envelope";

QString localName(const pugi::xml_node &n) {
  const QString name = QString::fromUtf8(n.name());
  // Without a colon indexOf gives -1, so mid(0) returns the whole name.
  return name.mid(name.indexOf(':') + 1);
}

// The namespace URI a prefix (empty: the default) stands for at this node.
QString namespaceOf(pugi::xml_node n, const QString &prefix) {
  const QByteArray attr = prefix.isEmpty() ? QByteArray("xmlns") : ("xmlns:" + prefix.toUtf8());
  // Walks towards the root, so the nearest declaration wins, as XML scoping requires.
  for (; n; n = n.parent())
    if (pugi::xml_attribute a = n.attribute(attr.constData())) return QString::fromUtf8(a.value());
  return {};
}

// Compares the URI rather than the prefix, so s:Body and soap12:Body are equal when both prefixes
// stand for the envelope namespace.
bool isSoap(const pugi::xml_node &n, const char *local) {
  const QString name = QString::fromUtf8(n.name());
  const QString prefix = name.contains(':') ? name.section(':', 0, 0) : QString();
  return localName(n) == local && namespaceOf(n, prefix) == envelopeNs;
}

// Searches direct children only. A missing one gives a null node, which can be passed to child
// again and yields null once more.
pugi::xml_node child(const pugi::xml_node &n, const char *local) {
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && isSoap(c, local)) return c;
  return {};
}

}  // namespace

// bodyElement is inserted as it stands, so it must be well-formed UTF-8 without an XML declaration
// of its own.
QByteArray SOAP12Envelope(const QByteArray &bodyElement) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"" + QByteArray(envelopeNs) +
         "\"><soap12:Body>" + bodyElement + "</soap12:Body></soap12:Envelope>";
}

QString SOAP12ContentType(const QString &action) {
  return "application/soap+xml; charset=utf-8; action=\"" + action + "\"";
}

QByteArray SOAP12BodyElement(const QByteArray &message) {
  pugi::xml_document doc;
  if (!doc.load_buffer(message.constData(), size_t(message.size()), pugi::parse_default & ~pugi::parse_doctype))
    throw ESOAP12Error("a resposta não é um XML");
  const pugi::xml_node envelope = doc.document_element();
  if (!isSoap(envelope, "Envelope")) throw ESOAP12Error("a resposta não é um envelope SOAP 1.2");
  const pugi::xml_node body = child(envelope, "Body");
  if (!body) throw ESOAP12Error("a resposta SOAP não tem corpo");
  // Skips whitespace and comments; elements after the first are ignored.
  pugi::xml_node element = body.find_child([](const pugi::xml_node &n) { return n.type() == pugi::node_element; });
  if (!element) throw ESOAP12Error("o corpo da resposta SOAP está vazio");
  if (isSoap(element, "Fault")) {
    // A missing Code or Reason leaves an empty string in the fault.
    const pugi::xml_node code = child(child(element, "Code"), "Value");
    const pugi::xml_node reason = child(child(element, "Reason"), "Text");
    throw ESOAP12Fault(QString::fromUtf8(code.text().get()).trimmed(), QString::fromUtf8(reason.text().get()).trimmed());
  }
  // The element keeps the declarations it inherits from the envelope.
  pugi::xml_document alone;
  pugi::xml_node copy = alone.append_copy(element);
  // Going outwards from the body and skipping names the copy already has lets inner declarations
  // win. All prefixes are taken, not just those in element names, since values such as
  // xsi:type="b:Item" use them too.
  for (pugi::xml_node n = element.parent(); n; n = n.parent())
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
      const QString name = QString::fromUtf8(a.name());
      if ((name == "xmlns" || name.startsWith("xmlns:")) && !copy.attribute(a.name()) &&
          QString::fromUtf8(a.value()) != envelopeNs)
        copy.append_attribute(a.name()).set_value(a.value());
    }
  std::ostringstream out;
  // Raw format adds no line breaks or indentation to the content.
  alone.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return QByteArray::fromStdString(out.str());
}
