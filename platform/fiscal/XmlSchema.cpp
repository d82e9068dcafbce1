/*
 * Checks XML text against an XSD with libxml2 and rewords the resulting messages in Portuguese.
 * ValidateXml parses the text and hands it to ValidateParsedXml; both take the schema from
 * schemaFor, which parses a schema file under a mutex and keeps it for later calls. libxml2
 * reports through the collect callback, which writes "line N: message" into a list.
 * DescreveErrosEsquema takes that shape and libxml2's English wording apart again with regular
 * expressions, so a change in collect or in the kept messages has to be followed there.
 */
#include "XmlSchema.h"

#include "FiscalError.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <map>
#include <mutex>
#include <vector>

namespace {

// Returned by ValidateXml as its only error and recognised by its ending in DescreveErrosEsquema,
// so both must go on using this one constant.
const char *const NotWellFormed = "the text is not well-formed XML, or carries a DTD";

// Held in schemaFor during lookup and parsing. Validation runs after it is released, with a
// context of its own for each call.
std::mutex schemaLock;

xmlParserInputPtr refuseRemote(const char *url, const char *id, xmlParserCtxtPtr ctxt) {
  const QString u = QString::fromUtf8(url ? url : "");
  if (u.contains("://") && !u.startsWith("file://")) return nullptr;
  return xmlNoNetExternalEntityLoader(url, id, ctxt);
}

// ctx is the QStringList given when the callback was registered, which must outlive the parse or
// validation. libxml2 ends its messages with a line break; trimming it lets the patterns that end
// in "." and end of text match. The message is inserted after the line number, so a percent sign
// in it is not taken for a placeholder.
void collect(void *ctx, xmlErrorPtr error) {
  auto *out = static_cast<QStringList *>(ctx);
  QString msg = QString::fromUtf8(error->message ? error->message : "").trimmed();
  out->append(QString("line %1: %2").arg(error->line).arg(msg));
}


// The pointer stays owned by the cache and callers must not free it. The key is the path as
// written, so two spellings of one file are parsed twice, and a file changed on disk after its
// first use is not read again. A failed parse is not cached, so the next call tries the file once
// more.
xmlSchemaPtr schemaFor(const QString &file) {
  static auto &cache = *new std::map<QString, xmlSchemaPtr>;  // never freed, as the schemas it holds
  std::lock_guard guard(schemaLock);
  auto it = cache.find(file);
  if (it != cache.end()) return it->second;
  if (!QFileInfo(file).isFile()) throw EspdConfigError("O arquivo de esquema " + file + " não foi encontrado");
  // Has to be set before xmlSchemaParse, because that is when the schema's includes and imports
  // are loaded.
  xmlSetExternalEntityLoader(refuseRemote);
  xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(file.toUtf8().constData());
  QStringList errors;  // kept from libxml2's own output; the clerk is told the file is broken
  xmlSchemaSetParserStructuredErrors(pctx, collect, &errors);
  xmlSchemaPtr schema = xmlSchemaParse(pctx);
  xmlSchemaFreeParserCtxt(pctx);
  if (!schema) throw EspdConfigError("O arquivo de esquema " + file + " não pode ser lido: está incompleto ou corrompido");
  cache[file] = schema;
  return schema;
}

// Gives a document the caller must free, or null. Entity references are not substituted, as
// XML_PARSE_NOENT is not among the options.
xmlDocPtr parse(const QByteArray &xml) {
  xmlDocPtr doc = xmlReadMemory(xml.constData(), xml.size(), "document.xml", "UTF-8",
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  // A DOCTYPE declaration sets intSubset even when it declares nothing, so its mere presence
  // refuses the document.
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
  // Loads the schema before the document exists. If ValidateParsedXml were the first to raise for
  // a bad schema file, the exception would skip xmlFreeDoc below.
  schemaFor(schemaFile);
  xmlDocPtr doc = parse(xml);
  if (!doc) return {NotWellFormed};
  const QStringList errors = ValidateParsedXml(doc, schemaFile, ignoredFragments);
  xmlFreeDoc(doc);
  return errors;
}

// The document stays the caller's. The verdict is the list of collected errors, not the return
// code of xmlSchemaValidateDoc.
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
    // A fragment is a plain, case-sensitive substring of the whole line, so an empty fragment
    // would drop every error. An error listing several expected elements is dropped as soon as one
    // of them matches.
    for (const QString &frag : ignoredFragments)
      if (e.contains(frag)) ignore = true;
    if (!ignore) kept << e;
  }
  return kept;
}

namespace {

// "{namespace}name" as the clerk knows it: "<name>".
QString Campo(const QString &qualificado) { return "<" + qualificado.section('}', -1).trimmed() + ">"; }

// "( {ns}a, {ns}b )" → "<a>" or "um dos campos <a>, <b>".
QString Esperados(const QString &lista) {
  // libxml2 writes a wildcard for foreign namespaces as "##other"; it has no element name, so it
  // is told as "outro campo".
  QStringList nomes;
  for (const QString &n : lista.split(',', Qt::SkipEmptyParts))
    if (!n.trimmed().isEmpty()) nomes << (n.trimmed() == "##other" ? "outro campo" : Campo(n.trimmed()));
  return nomes.size() == 1 ? "o campo " + nomes.front() : "um dos campos " + nomes.join(", ");
}

QString Caracteres(const QString &n) { return n + (n == "1" ? " caractere" : " caracteres"); }

// One row of the translation table: texto is matched against the message after its "Element ...:"
// prefix, and diz words the sentence. quem is the subject, either the field or "o atributo a de"
// the field; nome is the element alone, for sentences that say where something is missing. diz is
// a plain function pointer, so its lambdas cannot capture.
struct TTraducao {
  QRegularExpression texto;
  QString (*diz)(const QString &quem, const QString &nome, const QRegularExpressionMatch &m);
};

// Built once, so the expressions are compiled once. The first matching row wins; the two rows for
// an unexpected element exclude each other because the shorter one must end right after
// "expected.".
const std::vector<TTraducao> &Traducoes() {
  static const std::vector<TTraducao> t{
      {QRegularExpression("^\\[facet 'maxLength'\\] The value has a length of '(\\d+)'; this exceeds the allowed "
                          "maximum length of '(\\d+)'"),
       [](const QString &q, const QString &n, const QRegularExpressionMatch &m) {
         return q + " tem " + Caracteres(m.captured(1)) + ", mais que os " + m.captured(2) + " permitidos";
       }},
      {QRegularExpression("^\\[facet 'minLength'\\] The value has a length of '(\\d+)'; this underruns the allowed "
                          "minimum length of '(\\d+)'"),
       [](const QString &q, const QString &n, const QRegularExpressionMatch &m) {
         // Lengths '1' and '2' give "tem 1 caractere, menos que os 2 exigidos".
         return q + " tem " + Caracteres(m.captured(1)) + ", menos que os " + m.captured(2) + " exigidos";
       }},
      {QRegularExpression("^\\[facet 'length'\\] The value has a length of '(\\d+)'; this differs from the allowed "
                          "length of '(\\d+)'"),
       [](const QString &q, const QString &n, const QRegularExpressionMatch &m) {
         return q + " tem " + Caracteres(m.captured(1)) + " e deve ter " + m.captured(2);
       }},
      {QRegularExpression("^\\[facet 'pattern'\\] The value '(.*)' is not accepted by the pattern '(.*)'\\.$"),
       [](const QString &q, const QString &n, const QRegularExpressionMatch &m) {
         // The greedy captures run to the last fitting quote, so a value that itself holds an
         // apostrophe is still taken whole.
         return q + " tem o valor \"" + m.captured(1) + "\", fora do formato esperado (" + m.captured(2) + ")";
       }},
      {QRegularExpression("^\\[facet 'enumeration'\\] The value '(.*)' is not an element of the set \\{(.*)\\}\\.$"),
       [](const QString &q, const QString &n, const QRegularExpressionMatch &m) {
         return q + " tem o valor \"" + m.captured(1) + "\", que não é um dos aceitos (" +
                QString(m.captured(2)).remove('\'') + ")";
       }},
      {QRegularExpression("^\\[facet 'totalDigits'\\] The value '(.*)' has more digits than are allowed \\('(\\d+)'\\)"),
       [](const QString &q, const QString &n, const QRegularExpressionMatch &m) {
         return q + " tem o valor \"" + m.captured(1) + "\", com mais que os " + m.captured(2) + " dígitos permitidos";
       }},
      {QRegularExpression("^\\[facet 'fractionDigits'\\] The value '(.*)' has more fractional digits than are allowed "
                          "\\('(\\d+)'\\)"),
       [](const QString &q, const QString &n, const QRegularExpressionMatch &m) {
         return q + " tem o valor \"" + m.captured(1) + "\", com mais que as " + m.captured(2) +
                " casas decimais permitidas";
       }},
      {QRegularExpression("^\\[facet '(min|max)(In|Ex)clusive'\\] The value '(.*)' is (?:less|greater) than (?:or equal "
                          "to )?the (?:minimum|maximum) value allowed \\('(.*)'\\)"),
       [](const QString &q, const QString &n, const QRegularExpressionMatch &m) {
         // Capture 1 is min or max, 3 the value and 4 the limit. A value '-1' under a minInclusive
         // of '0' reads "abaixo do mínimo de 0"; whether the limit is inclusive is not told.
         return q + " tem o valor \"" + m.captured(3) + "\", " + (m.captured(1) == "min" ? "abaixo do mínimo" : "acima do máximo") +
                " de " + m.captured(4);
       }},
      {QRegularExpression("^'(.*)' is not a valid value of the (?:local )?(?:atomic|list|union) type(?: '(.*)')?\\.$"),
       [](const QString &q, const QString &n, const QRegularExpressionMatch &m) {
         // The type name is optional, as a local type has none. A namespace in braces before it is
         // cut off, while "xs:date" stays as it is.
         return q + " tem o valor \"" + m.captured(1) + "\", que não é válido" +
                (m.captured(2).isEmpty() ? QString() : " como " + m.captured(2).section('}', -1));
       }},
      {QRegularExpression("^Missing child element\\(s\\)\\. Expected is(?: one of)? \\( (.*) \\)\\.$"),
       [](const QString &q, const QString &n, const QRegularExpressionMatch &m) { return "falta " + Esperados(m.captured(1)) + " em " + n; }},
      {QRegularExpression("^This element is not expected\\. Expected is(?: one of)? \\( (.*) \\)\\.$"),
       [](const QString &q, const QString &n, const QRegularExpressionMatch &m) {
         // libxml2 names the element it stopped at, so a skipped mandatory field is reported under
         // the element that came in its place; the skipped one is in the capture.
         return q + " não era esperado neste ponto; o esperado era " + Esperados(m.captured(1));
       }},
      {QRegularExpression("^This element is not expected\\.$"),
       [](const QString &q, const QString &, const QRegularExpressionMatch &) { return q + " não era esperado neste ponto"; }},
      {QRegularExpression("^The attribute '(.*)' is required but missing\\.$"),
       [](const QString &q, const QString &n, const QRegularExpressionMatch &m) { return "falta o atributo " + m.captured(1) + " em " + n; }},
      {QRegularExpression("^The attribute '(.*)' is not allowed\\.$"),
       [](const QString &q, const QString &n, const QRegularExpressionMatch &m) {
         return "o atributo " + m.captured(1) + " não é permitido em " + n;
       }},
      {QRegularExpression("^Character content other than whitespace is not allowed"),
       [](const QString &q, const QString &, const QRegularExpressionMatch &) { return q + " só aceita outros campos, não texto"; }},
      {QRegularExpression("^Element content is not allowed, because the content type is a simple type"),
       [](const QString &q, const QString &, const QRegularExpressionMatch &) { return q + " só aceita um valor, não outros campos"; }},
      {QRegularExpression("^No matching global declaration available for the validation root\\.$"),
       [](const QString &q, const QString &, const QRegularExpressionMatch &) { return q + " não é o documento que o esquema descreve"; }},
  };
  return t;
}

}  // namespace

// Gives one sentence per error, except for dropped type errors. The first error is never dropped,
// so a non-empty list gives a non-empty result.
QStringList DescreveErrosEsquema(const QStringList &errors) {
  // "line N: Element '{ns}name'[, attribute 'a']: message"
  static const QRegularExpression forma("^(?:line \\d+: )?Element '([^']*)'(?:, attribute '([^']*)')?: (.*)$");
  // the TX2 field a caller named beside an error stays beside its description
  static const QRegularExpression campoTx2(" \\(TX2 field ([^)]*)\\)$");
  QStringList ditos;
  QString anterior;
  for (const QString &erro : errors) {
    // The suffix added by ConvertTx2Lot is cut off before matching, since many patterns are
    // anchored at the end, and put back in Portuguese: "a or b" becomes "a ou b".
    const QRegularExpressionMatch c = campoTx2.match(erro);
    const QString e = c.hasMatch() ? erro.left(c.capturedStart()) : erro;
    const QString sufixo = c.hasMatch() ? " (campo TX2 " + QString(c.captured(1)).replace(" or ", " ou ") + ")" : QString();
    // This message has no "Element" prefix, so it must be tested before forma, which would turn it
    // into the general sentence.
    if (e.endsWith(NotWellFormed)) {
      ditos << "o texto não é um XML bem formado, ou traz uma DTD";
      continue;
    }
    const QRegularExpressionMatch m = forma.match(e.trimmed());
    if (!m.hasMatch()) {
      ditos << "o XML não segue o esquema publicado";
      continue;
    }
    const QString quem = m.captured(2).isEmpty() ? "o campo " + Campo(m.captured(1))
                                                 : "o atributo " + m.captured(2) + " de " + Campo(m.captured(1));
    const QString mensagem = m.captured(3).trimmed();
    // libxml2 follows a facet error with the type error of the same value: one is enough
    if (mensagem.contains(" is not a valid value of the ") && anterior == m.captured(1) + "/" + m.captured(2)) continue;
    // Element and attribute together, so a type error on an attribute is not taken for a repeat of
    // an error on its element.
    anterior = m.captured(1) + "/" + m.captured(2);
    // Stays when no row matches, so unknown libxml2 wording still names the field without showing
    // English text.
    QString dito = quem + " não segue o esquema publicado";
    for (const TTraducao &t : Traducoes()) {
      const QRegularExpressionMatch d = t.texto.match(mensagem);
      if (d.hasMatch()) {
        dito = t.diz(quem, Campo(m.captured(1)), d);
        break;
      }
    }
    ditos << dito + sufixo;
  }
  return ditos;
}
