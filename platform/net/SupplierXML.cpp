#include "SupplierXML.h"

#include <zlib.h>

namespace {

QString LocalName(const char *qualified) {
  const QString name = QString::fromUtf8(qualified);
  return name.section(':', -1);
}

struct Step {
  QString prefix, local;
  bool attribute = false;
};

std::vector<Step> Steps(const QString &path) {
  std::vector<Step> steps;
  for (QString text : path.split('/', Qt::SkipEmptyParts)) {
    Step step;
    step.attribute = text.startsWith('@');
    if (step.attribute) text.remove(0, 1);
    step.prefix = text.contains(':') ? text.section(':', 0, 0) : QString();
    step.local = text.section(':', -1);
    steps.push_back(step);
  }
  return steps;
}

bool Matches(const pugi::xml_node &node, const Step &step) {
  if (node.type() != pugi::node_element || (step.local != "*" && LocalName(node.name()) != step.local)) return false;
  if (step.prefix.isEmpty()) return true;
  const auto uri = TSupplierXML::Prefixes().constFind(step.prefix);
  return uri != TSupplierXML::Prefixes().constEnd() && TSupplierXMLNode(node).NamespaceURI() == *uri;
}

void Descendants(const pugi::xml_node &node, const Step &step, std::vector<pugi::xml_node> &out) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (Matches(child, step)) out.push_back(child);
    Descendants(child, step, out);
  }
}

// The elements the element steps of the path reach from the node, in document order.
std::vector<pugi::xml_node> Elements(const pugi::xml_node &from, const QString &path, const std::vector<Step> &steps) {
  std::vector<pugi::xml_node> current{from};
  const size_t count = !steps.empty() && steps.back().attribute ? steps.size() - 1 : steps.size();
  for (size_t i = 0; i < count; ++i) {
    std::vector<pugi::xml_node> next;
    for (const pugi::xml_node &node : current) {
      if (i == 0 && path.startsWith("//")) {
        Descendants(node, steps[i], next);
      } else {
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
          if (Matches(child, steps[i])) next.push_back(child);
      }
    }
    current.swap(next);
  }
  return current;
}

}  // namespace

QString TSupplierXMLNode::Name() const { return LocalName(node.name()); }

QString TSupplierXMLNode::NamespaceURI() const {
  const QString qualified = QString::fromUtf8(node.name());
  const QByteArray declaration = qualified.contains(':') ? "xmlns:" + qualified.section(':', 0, 0).toUtf8() : "xmlns";
  for (pugi::xml_node scope = node; scope; scope = scope.parent())
    if (const pugi::xml_attribute uri = scope.attribute(declaration.constData())) return QString::fromUtf8(uri.value());
  return {};
}

QStringList TSupplierXMLNode::Texts(const QString &path) const {
  const std::vector<Step> steps = Steps(path);
  QStringList texts;
  if (!node) return texts;
  for (const pugi::xml_node &element : Elements(node, path, steps)) {
    if (!steps.empty() && steps.back().attribute) {
      for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute())
        if (LocalName(attribute.name()) == steps.back().local) texts << QString::fromUtf8(attribute.value());
    } else {
      texts << XMLText(element);
    }
  }
  return texts;
}

QString TSupplierXMLNode::Text(const QString &path) const { return Texts(path).value(0); }

TSupplierXMLNode TSupplierXMLNode::Node(const QString &path) const {
  const std::vector<TSupplierXMLNode> nodes = Nodes(path);
  return nodes.empty() ? TSupplierXMLNode() : nodes.front();
}

std::vector<TSupplierXMLNode> TSupplierXMLNode::Nodes(const QString &path) const {
  const std::vector<Step> steps = Steps(path);
  if (!node || (!steps.empty() && steps.back().attribute)) return {};
  const std::vector<pugi::xml_node> elements = Elements(node, path, steps);
  return {elements.begin(), elements.end()};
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
  if (!decoded || decoded.decoded.isEmpty()) throw EDOMParseError("docZip: the content is not base64");
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw EDOMParseError("docZip: the unpacker could not start");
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
    throw EDOMParseError(out.size() > Limit ? QString("docZip: the document unpacks to more than %1 bytes").arg(Limit)
                                            : QString("docZip: the content is not a complete gzip stream"));
  return out;
}
