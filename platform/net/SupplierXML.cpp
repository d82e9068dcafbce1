#include "SupplierXML.h"

#include <QHash>
#include <cstring>
#include <string>
#include <zlib.h>

namespace {

// The part of a qualified name after its last colon, without a copy.
const char *LocalPart(const char *qualified) {
  const char *colon = strrchr(qualified, ':');
  return colon ? colon + 1 : qualified;
}

struct Step {
  QString prefix;
  QByteArray local;  // UTF-8; "*" any element
  bool attribute = false;
};

struct Path {
  std::vector<Step> steps;
  bool descendants = false;  // "//": the first step among all descendants
  size_t elementSteps = 0;   // the steps before a last "@name"
};

// A path's steps, parsed once per thread: the layouts' tables and their readers ask the
// same few paths of every document.
const Path &Parsed(const QString &text) {
  thread_local QHash<QString, Path> parsed;
  if (const auto known = parsed.constFind(text); known != parsed.constEnd()) return *known;
  if (parsed.size() > 4096) parsed.clear();
  Path path;
  path.descendants = text.startsWith(QLatin1String("//"));
  for (QStringView part : QStringView(text).split(u'/', Qt::SkipEmptyParts)) {
    Step step;
    step.attribute = part.startsWith(u'@');
    if (step.attribute) part = part.mid(1);
    const qsizetype first = part.indexOf(u':'), last = part.lastIndexOf(u':');
    if (first >= 0) step.prefix = part.left(first).toString();
    step.local = part.mid(last + 1).toUtf8();
    path.steps.push_back(step);
  }
  path.elementSteps = !path.steps.empty() && path.steps.back().attribute ? path.steps.size() - 1 : path.steps.size();
  return *parsed.insert(text, path);
}

// The namespace declared for the element's prefix (or the default one) in its scope; "" when none.
const char *NamespaceOf(const pugi::xml_node &node) {
  const char *name = node.name();
  const char *colon = strchr(name, ':');
  const std::string declaration = colon ? "xmlns:" + std::string(name, colon) : std::string("xmlns");
  for (pugi::xml_node scope = node; scope; scope = scope.parent())
    if (const pugi::xml_attribute uri = scope.attribute(declaration.c_str())) return uri.value();
  return "";
}

bool Matches(const pugi::xml_node &node, const Step &step) {
  if (node.type() != pugi::node_element) return false;
  if (step.local != "*" && strcmp(LocalPart(node.name()), step.local.constData()) != 0) return false;
  if (step.prefix.isEmpty()) return true;
  const auto uri = TSupplierXML::Prefixes().constFind(step.prefix);
  return uri != TSupplierXML::Prefixes().constEnd() && QString::fromUtf8(NamespaceOf(node)) == *uri;
}

// Calls found(element) for each element the element steps of the path reach from the node,
// from step i on, in document order, until it answers true; whether it did.
template <typename Found>
bool Reach(const pugi::xml_node &node, const Path &path, size_t i, Found &found);

template <typename Found>
bool ReachDescendants(const pugi::xml_node &node, const Path &path, Found &found) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (Matches(child, path.steps[0]) && Reach(child, path, 1, found)) return true;
    if (ReachDescendants(child, path, found)) return true;
  }
  return false;
}

template <typename Found>
bool Reach(const pugi::xml_node &node, const Path &path, size_t i, Found &found) {
  if (i == path.elementSteps) return found(node);
  if (i == 0 && path.descendants) return ReachDescendants(node, path, found);
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    if (Matches(child, path.steps[i]) && Reach(child, path, i + 1, found)) return true;
  return false;
}

// The element's attributes of the step's local name, in order, until found answers true.
template <typename Found>
bool Attributes(const pugi::xml_node &element, const Step &step, Found &found) {
  for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute())
    if (strcmp(LocalPart(attribute.name()), step.local.constData()) == 0 && found(attribute.value())) return true;
  return false;
}

}  // namespace

QString TSupplierXMLNode::Name() const { return QString::fromUtf8(LocalPart(node.name())); }

QString TSupplierXMLNode::NamespaceURI() const { return QString::fromUtf8(NamespaceOf(node)); }

QStringList TSupplierXMLNode::Texts(const QString &path) const {
  QStringList texts;
  if (!node) return texts;
  const Path &p = Parsed(path);
  auto text = [&](const char *value) {
    texts << QString::fromUtf8(value);
    return false;
  };
  auto element = [&](const pugi::xml_node &e) {
    if (p.elementSteps < p.steps.size()) return Attributes(e, p.steps.back(), text);
    texts << XMLText(e);
    return false;
  };
  Reach(node, p, 0, element);
  return texts;
}

QString TSupplierXMLNode::Text(const QString &path) const {
  if (!node) return {};
  const Path &p = Parsed(path);
  QString first;
  auto text = [&](const char *value) {
    first = QString::fromUtf8(value);
    return true;
  };
  auto element = [&](const pugi::xml_node &e) {
    if (p.elementSteps < p.steps.size()) return Attributes(e, p.steps.back(), text);
    first = XMLText(e);
    return true;
  };
  Reach(node, p, 0, element);
  return first;
}

TSupplierXMLNode TSupplierXMLNode::Node(const QString &path) const {
  const Path &p = Parsed(path);
  if (!node || p.elementSteps < p.steps.size()) return {};
  pugi::xml_node first;
  auto element = [&](const pugi::xml_node &e) {
    first = e;
    return true;
  };
  Reach(node, p, 0, element);
  return first;
}

std::vector<TSupplierXMLNode> TSupplierXMLNode::Nodes(const QString &path) const {
  const Path &p = Parsed(path);
  std::vector<TSupplierXMLNode> nodes;
  if (!node || p.elementSteps < p.steps.size()) return nodes;
  auto element = [&](const pugi::xml_node &e) {
    nodes.emplace_back(e);
    return false;
  };
  Reach(node, p, 0, element);
  return nodes;
}

std::vector<TSupplierXMLNode> TSupplierXMLNode::Children() const {
  std::vector<TSupplierXMLNode> children;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) children.emplace_back(child);
  return children;
}

TSupplierXML TSupplierXML::Load(const QByteArray &text, const QString &what) {
  TSupplierXML xml;
  xml.document = LoadXMLDocument(text, what, true);
  return xml;
}

QMap<QString, QString> &TSupplierXML::Prefixes() {
  static QMap<QString, QString> prefixes{
      {"nfe", "http://www.portalfiscal.inf.br/nfe"},
      {"cte", "http://www.portalfiscal.inf.br/cte"},
      {"ds", "http://www.w3.org/2000/09/xmldsig#"},
  };
  return prefixes;
}

QByteArray UnpackDocZip(const QByteArray &base64, qsizetype Limit) {
  const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.isEmpty()) throw EDOMParseError("docZip: o conteúdo não é base64");
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw EDOMParseError("docZip: o descompactador não iniciou");
  stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(decoded.decoded.constData()));
  stream.avail_in = uInt(decoded.decoded.size());
  QByteArray out;
  int rc = Z_OK;
  char chunk[65536];
  while (rc == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef *>(chunk);
    stream.avail_out = sizeof chunk;
    rc = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
    if (out.size() > Limit) rc = Z_MEM_ERROR;
  }
  inflateEnd(&stream);
  if (rc != Z_STREAM_END)
    throw EDOMParseError(out.size() > Limit ? QString("docZip: o documento descompactado passa de %1 bytes").arg(Limit)
                                            : QString("docZip: o conteúdo não é um gzip completo"));
  return out;
}
