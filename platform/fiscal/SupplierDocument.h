#pragma once
// Suppliers' processed NF-e and CT-e (`nfeProc`, `cteProc`) as they come from outside:
// a file loaded by hand, a docZip of the tax authority's distribution, a document
// manager's reply. Nothing of such a text is trusted before Load has checked it, in
// this order, each refusal an ESupplierDocumentError naming the file and the cause:
//
//   1. at most MaxSize bytes (a docZip's unpacked document too, FromDocZip);
//   2. no document type declaration (no DTD, so no entity of any kind), well-formed,
//      elements nested at most kMaxNestingDepth levels;
//   3. kind and layout from the root element, its namespace and the signed element's
//      `versao`: NF-e 4.00, 3.10, 2.00; CT-e 4.00, 3.00, 2.00, 1.04 (a `GTVeProc` is
//      refused as a GTVe, any other root as foreign);
//   4. valid against the layout's published schema under SchemaDir (nfe/procNFe_v4.00.xsd,
//      nfe/procNFe_v3.10.xsd, cte/procCTe_v4.00.xsd, cte300/procCTe_v3.00.xsd; the
//      first error is named). The retired layouts NF-e 2.00, CT-e 2.00 and 1.04 have no
//      package: they skip this step and SchemaChecked() says so;
//   5. the protocol's key equals the signed element's Id, and its check digit and its
//      fields agree with the document (AccessKey.h);
//   6. the protocol authorises the use (cStat 100 or 150);
//   7. the XMLDSig of the signed element holds (digest and value, RSA with SHA-1 or
//      SHA-256, inclusive canonical form) with the certificate the document carries,
//      and that certificate chains to one of the authorities of TrustedAuthorities (a
//      PEM bundle; its validity dates are not held against today, the protocol's authority
//      checked them when it authorised). Each certificate's verdict is kept for the life
//      of the process.
//
// Once loaded, the checked tree (TSupplierXML) is read through one table of paths per
// layout, so that callers ask for "ide.nNF" or "det.prod.vProd" whatever the layout
// calls them. Groups and fields are named by the layout's own tags:
//   NF-e: ide, emit, dest, autXML*, det* (with prod, DI*, imposto, whose ICMS/IPI/PIS/
//         COFINS values are read from whichever group the CST picks), total, transp,
//         cobr (with dup*), pag*, infAdic, protNFe;
//   CT-e: ide (with toma: the taker's code from toma3 or toma4), toma4, emit, rem, exped,
//         receb, dest, vPrest (with Comp*), imp, infCTeNorm (with infNFe*), protCTe.
// (* repeated groups, read with Records.) The table's fields are listed by Fields().
//
//   TSupplierDocument doc = TSupplierDocument::Load(text, "nota.xml", settings);
//   if (doc.Kind() == sdNFe)
//     for (const TSupplierRecord &det : doc.Records("det"))
//       total += det.Value("prod.vProd").Number();
//
// Values come as their text (exact decimals stay exact) and as a number read with a
// decimal point whatever the locale; dates are ISO 8601 with their offset.
#include "FiscalError.h"
#include "SupplierXML.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

enum TSupplierDocumentKind { sdNFe, sdCTe };

struct TSupplierDocumentSettings {
  QString SchemaDir;           // the folder holding nfe/, cte/ and cte300/
  QString TrustedAuthorities;  // PEM bundle of the authorities that issue the issuers' certificates
};

// A refusal: Message() is "Arquivo "name": cause", Cause() the cause alone.
class ESupplierDocumentError : public EspdFiscalError {
public:
  ESupplierDocumentError(const QString &file, const QString &cause);
  const QString &File() const { return file; }
  const QString &Cause() const { return cause; }
  const QString &Text() const { return text; }  // the message without the class name

private:
  QString file, cause, text;
};

class TSupplierValue {
public:
  TSupplierValue() = default;
  explicit TSupplierValue(const QString &text, bool present) : text(text), present(present) {}
  bool Exists() const { return present; }
  const QString &Text() const { return text; }
  // The text as a number with a decimal point ("1234.5600"); 0 when empty or not a number.
  double Number() const;
  // ISO 8601 with its offset ("2024-03-05T14:10:00-03:00"), or a date alone; invalid when not.
  QDateTime DateTime() const;

private:
  QString text;
  bool present = false;
};

class TSupplierRecord {
public:
  TSupplierRecord() = default;
  TSupplierRecord(const TSupplierXMLNode &node, const QString &group, const void *table)
      : node(node), group(group), table(table) {}
  bool Exists() const { return node.Exists(); }
  // A field of this group, "prod.vProd" of a det; an empty value when the layout does
  // not carry it. A name the table does not know raises EspdConfigError.
  TSupplierValue Value(const QString &field) const;
  // The repeated groups inside this one ("DI" of a det).
  std::vector<TSupplierRecord> Records(const QString &subgroup) const;
  const TSupplierXMLNode &Node() const { return node; }

private:
  TSupplierXMLNode node;
  QString group;
  const void *table = nullptr;
};

class TSupplierDocument {
public:
  static constexpr qsizetype MaxSize = 4 * 1024 * 1024;

  static TSupplierDocument Load(const QByteArray &text, const QString &file, const TSupplierDocumentSettings &settings);
  // The document of a docZip (base64 of gzip), checked as Load does; `file` names it
  // (the key or the NSU).
  static TSupplierDocument FromDocZip(const QByteArray &base64, const QString &file,
                                      const TSupplierDocumentSettings &settings);

  TSupplierDocumentKind Kind() const { return kind; }
  QString KindName() const { return kind == sdNFe ? "NF-e" : "CT-e"; }
  const QString &Layout() const { return layout; }     // "4.00", "3.10", "3.00" ...
  bool SchemaChecked() const { return schemaChecked; }  // false for the retired layouts
  const QString &Key() const { return key; }
  const QString &File() const { return file; }
  const QByteArray &Text() const { return text; }       // the document as UTF-8, as it came
  const TSupplierXML &Xml() const { return xml; }

  // A field of a group that occurs once ("ide.nNF", "emit.CNPJ", "protNFe.cStat").
  TSupplierValue Value(const QString &field) const;
  // The occurrences of a repeated group at the top ("det", "autXML", "pag", "dup", "Comp").
  std::vector<TSupplierRecord> Records(const QString &group) const;
  // One group ("emit", "toma4", "total"), to read its fields relative to it.
  TSupplierRecord Record(const QString &group) const;
  // The CT-e's taker: the party that toma3 names, or toma4 itself (empty for an NF-e).
  TSupplierRecord Taker() const;
  // Every field name the layout's table offers, "group.field".
  QStringList Fields() const;

private:
  TSupplierDocumentKind kind = sdNFe;
  QString layout, key, file;
  bool schemaChecked = false;
  QByteArray text;
  TSupplierXML xml;
  const void *table = nullptr;
};
