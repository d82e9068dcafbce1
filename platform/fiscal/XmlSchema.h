#pragma once
// Validation of the fiscal XML against the tax authorities' published schemas
// (libxml2). Documents with a DTD are refused, no entity is expanded and nothing
// is fetched from the network. Parsed schemas are kept for the life of the process.
#include <QString>
#include <QStringList>

// The problems found, each "element: message" with the line; empty when valid.
// A schema file that cannot be read raises EspdConfigError naming it. The errors
// whose text holds one of the ignored fragments are left out (a document checked
// before it is signed lacks its Signature).
QStringList ValidateXml(const QByteArray &xml, const QString &schemaFile,
                        const QStringList &ignoredFragments = {});
// The same for a document the caller already parsed with libxml2 (an xmlDocPtr).
struct _xmlDoc;
QStringList ValidateParsedXml(_xmlDoc *doc, const QString &schemaFile, const QStringList &ignoredFragments = {});
// The problems of ValidateXml told in Portuguese, as a clerk reads them: which element or
// attribute, what it holds and what the schema expects ("o campo <xNome> tem 61 caracteres,
// mais que os 60 permitidos"). The line goes (a document is one line); a type error that only
// repeats the facet error of the same element before it is left out.
QStringList DescreveErrosEsquema(const QStringList &errors);
// Parses the text as the fiscal XML is parsed (no DTD, no entity, no network);
// false when it is not well-formed or carries a DTD.
bool IsSafeWellFormedXml(const QByteArray &xml);
