#pragma once
// The layout tables of the fiscal documents: data files (layouts/*.txt, compiled
// into the library) that map each TX2 field to its XML element, in the published
// element order. The file format is described at the top of each file.
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct TLayoutNode {
  QString Tag;                 // element or attribute name, case as published
  bool IsGroup = false;
  bool IsAttribute = false;
  bool Repeats = false;        // a repeating group or element
  QString Key;                 // the group's name in the table ("IPI#2"); empty for fields
  QString Constant;            // an element that always holds this value
  int Order = 0;               // position among the parent's children
  // A choice alternative: FIELD=v1|v2 conditions and FIELD presence conditions.
  QList<QPair<QString, QStringList>> SelectValues;
  QStringList SelectPresent;
  TLayoutNode *Parent = nullptr;
  std::vector<TLayoutNode *> Children;
  bool IsChoice() const;       // some child carries a selector
  bool Selects() const { return !SelectValues.isEmpty() || !SelectPresent.isEmpty(); }
  QString Path() const;        // "infNFe/det/prod/cProd"
};

class TLayout {
public:
  // Parses a layout text; a malformed table raises EspdConfigError with its line.
  static std::shared_ptr<const TLayout> Parse(const QString &text);
  // The tables built in: "NFe 4.00", "MDFe 3.00", "CTe 4.00"; null when unknown.
  static std::shared_ptr<const TLayout> Find(const QString &document, const QString &version);

  QString Document, Version, Namespace;
  QString DocumentCommand;  // the TX2 block that opens a document ("" for INCLUIR)
  QString SignedGroup;      // the element signed and named by the Id attribute
  QString KeyPrefix;        // the Id is this prefix and the access key
  // Access-key part ("cUF", "AAMM", "CNPJ", ...) -> element paths below the signed
  // group that hold it ("ide/cUF"; "emit/CNPJ|emit/CPF" for either).
  QList<QPair<QString, QString>> KeyFields;
  QString Schema;           // the document's schema file, relative to the schema folder
  // The group (path below the signed group) whose child is a modal with its own
  // schema, and that schema.
  QString ModalGroup, ModalSchema;
  TLayoutNode *Root = nullptr;
  // TX2 block name (upper case) -> group key whose instance the block makes.
  QHash<QString, QString> BlockGroups;

  // Every node a TX2 field name fills (lower-cased "tag_id" -> nodes).
  const std::vector<TLayoutNode *> *Targets(const QString &fieldName) const;
  bool IsRetired(const QString &fieldName) const { return retired.contains(fieldName.toLower()); }
  bool IsDropped(const QString &fieldName) const { return dropped.contains(fieldName.toLower()); }
  TLayoutNode *Group(const QString &key) const { return groups.value(key); }
  QStringList FieldNames() const;  // every TX2 name the table knows, as written in it
  // The TX2 names that fill the element tag inside the group parentTag ("enderEmit",
  // "CEP" -> "CEP_C13"); empty when none does.
  QStringList FieldsOf(const QString &parentTag, const QString &tag) const;
  // The same for an element of a group that also holds siblingTag.
  QStringList FieldsBeside(const QString &siblingTag, const QString &tag) const;

private:
  std::vector<std::unique_ptr<TLayoutNode>> nodes;
  QHash<QString, TLayoutNode *> groups;
  QHash<QString, std::vector<TLayoutNode *>> targets;
  QHash<QString, QString> fieldNames;
  QStringList retired, dropped;
};
