#include "XmlSchema.h"

#include "FiscalError.h"

#include <QFileInfo>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <map>
#include <mutex>

namespace {

std::mutex schemaLock;

xmlParserInputPtr refuseRemote(const char *url, const char *id, xmlParserCtxtPtr ctxt) {
  const QString u = QString::fromUtf8(url ? url : "");
  if (u.contains("://") && !u.startsWith("file://")) return nullptr;
  return xmlNoNetExternalEntityLoader(url, id, ctxt);
}

void collect(void *ctx, xmlErrorPtr error) {
  auto *out = static_cast<QStringList *>(ctx);
  QString msg = QString::fromUtf8(error->message ? error->message : "").trimmed();
  out->append(QString("line %1: %2").arg(error->line).arg(msg));
}


xmlSchemaPtr schemaFor(const QString &file) {
  static auto &cache = *new std::map<QString, xmlSchemaPtr>;  // never freed, as the schemas it holds
  std::lock_guard guard(schemaLock);
  auto it = cache.find(file);
  if (it != cache.end()) return it->second;
  if (!QFileInfo(file).isFile()) throw EspdConfigError("Schema file " + file + " not found");
  xmlSetExternalEntityLoader(refuseRemote);
  xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(file.toUtf8().constData());
  QStringList errors;
  xmlSchemaSetParserStructuredErrors(pctx, collect, &errors);
  xmlSchemaPtr schema = xmlSchemaParse(pctx);
  xmlSchemaFreeParserCtxt(pctx);
  if (!schema) throw EspdConfigError("Schema file " + file + " cannot be read: " + errors.join("; "));
  cache[file] = schema;
  return schema;
}

xmlDocPtr parse(const QByteArray &xml) {
  xmlDocPtr doc = xmlReadMemory(xml.constData(), xml.size(), "document.xml", "UTF-8",
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc && doc->intSubset) {
    xmlFreeDoc(doc);
    return nullptr;
  }
  return doc;
}

}  // namespace

bool IsSafeWellFormedXml(const QByteArray &xml) {
  xmlDocPtr doc = parse(xml);
  if (!doc) return false;
  xmlFreeDoc(doc);
  return true;
}

QStringList ValidateXml(const QByteArray &xml, const QString &schemaFile, const QStringList &ignoredFragments) {
  schemaFor(schemaFile);
  xmlDocPtr doc = parse(xml);
  if (!doc) return {"the text is not well-formed XML, or carries a DTD"};
  const QStringList errors = ValidateParsedXml(doc, schemaFile, ignoredFragments);
  xmlFreeDoc(doc);
  return errors;
}

QStringList ValidateParsedXml(_xmlDoc *doc, const QString &schemaFile, const QStringList &ignoredFragments) {
  xmlSchemaPtr schema = schemaFor(schemaFile);
  QStringList errors;
  xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(schema);
  xmlSchemaSetValidStructuredErrors(vctx, collect, &errors);
  xmlSchemaValidateDoc(vctx, doc);
  xmlSchemaFreeValidCtxt(vctx);
  QStringList kept;
  for (const QString &e : errors) {
    bool ignore = false;
    for (const QString &frag : ignoredFragments)
      if (e.contains(frag)) ignore = true;
    if (!ignore) kept << e;
  }
  return kept;
}
