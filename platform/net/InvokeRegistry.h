#pragma once
// The SOAP runtime's registries, filled while a module loads (static
// registration objects in the binding units) and only read afterwards:
// invokable interfaces with their operations and parameters, and remotable
// types (contracts, list types, enumerations, list item names) by namespace
// and XML name.
#include "Remotable.h"

#include <QHash>
#include <QMap>

struct TParamDef {
  TElementDef Element;  // name, kind and type as written
  bool Registered;      // parameters of plain ints and most booleans, decimals and dates are not
};

struct TOperationDef {
  const char *Name;  // the wire name, also substituted into the SOAP action
  const TParamDef *Params;
  int ParamCount;
  const char *ResultNamespace;  // URI of the result type
  const char *ResultType;       // XML name of the result contract
  int ResultFlags;
  // An rpc operation may answer a plain value of this kind instead of a contract.
  TXSKind ResultKind = TXSKind::Contract;
  // The result's element name when it is not the operation's name followed by "Result".
  const char *ReturnName = nullptr;
};

struct TInterfaceDef {
  const char *Name;
  const char *Guid;
  const char *Namespace;  // target namespace of the operations and parameters
  const char *Encoding;  // character set of the messages ("utf-8" when empty)
  const char *SoapAction;  // pattern with "%operationName%"
  bool DocumentStyle;     // false: rpc, parameters unqualified and typed
  const TOperationDef *Operations;
  int OperationCount;
  // Replies may leave out required elements, which then read as their zero value (services
  // whose own description marks every element optional on the way back).
  bool AbsentRequiredIsZero = false;

  const TOperationDef *Operation(const QString &name) const;
  QString ReturnName(const TOperationDef &operation) const {
    return operation.ReturnName ? QString(operation.ReturnName) : QString(operation.Name) + "Result";
  }
};

class EInterfaceNotRegistered : public std::runtime_error {
public:
  explicit EInterfaceNotRegistered(const QString &message) : std::runtime_error(message.toStdString()) {}
};

class TInvokableClassRegistry {
public:
  void RegisterInterface(const TInterfaceDef &def);
  const TInterfaceDef *InterfaceByGuid(const QString &guid) const;
  const TInterfaceDef *InterfaceByName(const QString &name) const;
  QStringList InterfaceNames() const;

private:
  QMap<QString, const TInterfaceDef *> byName;
};

enum class TRemotableTypeKind { Contract, Element, List, Enumeration, Scalar };

struct TListTypeInfo {
  QString Namespace;
  QString XmlName;
  TXSKind ItemKind;
  QString ItemNamespace;  // of contract and enumeration items
  QString ItemTypeName;
};

class TRemotableClassRegistry {
public:
  // A contract registers as its type and as the global element of the same name;
  // its list elements register their list types and item names.
  void RegisterXSClass(const TRemotableClassDef &def);
  void RegisterXSInfo(const TEnumDef &def);
  void RegisterList(const TListTypeInfo &list);
  // A named simple type of the services (a byte sequence such as StreamBody).
  void RegisterScalar(const QString &ns, const QString &xmlName, TXSKind kind);

  const TRemotableClassDef *FindClass(const QString &ns, const QString &xmlName) const;
  const TEnumDef *FindEnum(const QString &ns, const QString &xmlName) const;
  const TListTypeInfo *FindList(const QString &ns, const QString &xmlName) const;
  bool IsRegistered(TRemotableTypeKind kind, const QString &ns, const QString &xmlName) const;
  // The registered item name of a list element of a contract; empty when none.
  QString ItemName(const QString &ns, const QString &contract, const QString &element) const;
  // Every registered type of a kind, as "namespace|name".
  QStringList Names(TRemotableTypeKind kind) const;

  // The list type that a list element holds: ArrayOf + item type in the item
  // type's namespace, or the serialization arrays of scalars.
  static TListTypeInfo ListTypeOf(const TElementDef &listElement);

private:
  static QString Key(const QString &ns, const QString &name) { return ns + '|' + name; }
  QHash<QString, const TRemotableClassDef *> classes;
  QHash<QString, const TRemotableClassDef *> elements;
  QHash<QString, const TEnumDef *> enums;
  QHash<QString, TListTypeInfo> lists;
  QHash<QString, TXSKind> scalars;
  QHash<QString, QString> itemNames;  // ns|contract|element -> item name
};

TInvokableClassRegistry &InvRegistry();
TRemotableClassRegistry &RemClassRegistry();
