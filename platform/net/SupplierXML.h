#pragma once
// Reading the electronic fiscal documents that suppliers and the tax authority send:
// processed NF-e and CT-e (`nfeProc`, `cteProc`), events (`procEventoNFe`, `procEventoCTe`,
// `retEvento`), distribution replies (`retDistDFeInt`) and whatever else comes as XML.
//
//   TSupplierXML xml = TSupplierXML::Load(text);           // EDOMParseError when not XML
//   if (xml.Root().Name() == "nfeProc") {
//     QString number = xml.Root().Text("NFe/infNFe/ide/nNF");
//     for (const TSupplierXMLNode &det : xml.Root().Nodes("NFe/infNFe/det"))
//       total += det.Text("prod/vProd").toDouble();
//   }
//   QStringList schemas = xml.Root().Texts("//nfe:docZip/@schema");   // every docZip's
//   QByteArray document = UnpackDocZip(xml.Root().Text("nfe:loteDistDFeInt/nfe:docZip").toLatin1());
//
// A path is a list of steps separated by "/", read from the node it is asked of:
//   - a step is an element name, matched on its local name, so "infNFe" finds <infNFe> and
//     <nfe:infNFe> alike; a step "nfe:infNFe" also asks for the element's namespace to be the
//     one bound to the prefix (see Prefixes below), whatever prefix the document itself uses;
//   - a path that starts with "//" looks for its first step among all descendants;
//   - a step "*" is any element, so "imposto/ICMS/*/CST" reads the CST of whichever ICMS
//     group the note carries;
//   - a last step "@name" reads an attribute instead of an element.
// Absent nodes read as empty text and empty lists; nothing here throws once loaded.
#include "XMLDoc.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TSupplierXMLNode {
public:
  TSupplierXMLNode() = default;
  TSupplierXMLNode(pugi::xml_node node) : node(node) {}

  bool Exists() const { return bool(node); }
  QString Name() const;           // the local name, without a prefix
  QString NamespaceURI() const;   // the namespace in scope for the element, "" when none
  // The text of the first node at the path, "" when there is none. An empty path reads
  // this node's own text.
  QString Text(const QString &path = {}) const;
  // The texts of every node at the path, in document order.
  QStringList Texts(const QString &path) const;
  // The first element at the path (an empty node when none).
  TSupplierXMLNode Node(const QString &path) const;
  // Every element at the path, in document order.
  std::vector<TSupplierXMLNode> Nodes(const QString &path) const;
  // The element's children, in document order.
  std::vector<TSupplierXMLNode> Children() const;

  pugi::xml_node Raw() const { return node; }

private:
  pugi::xml_node node;
};

class TSupplierXML {
public:
  // `what` names the document in the error text of a text that is not well-formed XML.
  // A document type declaration is refused (EDOMParseError): what suppliers send has none,
  // and its entities would otherwise stay in the texts as "&name;".
  static TSupplierXML Load(const QByteArray &text, const QString &what = "XML document");

  TSupplierXMLNode Root() const { return document->document_element(); }

  // The prefixes a path may use: "nfe" and "cte" for the tax authority's portal, "ds" for
  // XML signatures. A caller may add its own.
  static QMap<QString, QString> &Prefixes();

private:
  std::shared_ptr<pugi::xml_document> document;
};

// The document inside a `docZip` element: its text is base64 of a gzip stream. Throws
// EDOMParseError when the text is not base64 of gzip, or unpacks to more than `limit` bytes.
QByteArray UnpackDocZip(const QByteArray &base64, qsizetype limit = 64 * 1024 * 1024);
