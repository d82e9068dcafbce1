/*
 * Keeps two process-wide registries that describe the SOAP interfaces and types, filled by the
 * Register methods and queried by name. Interfaces, contracts and enumerations are held as
 * pointers to the definitions passed in, so these must live as long as the registry is used. Types
 * are keyed by namespace and XML name, registering a key again replaces the earlier entry, and a
 * Find method gives null for an unknown one.
 */
#include "InvokeRegistry.h"

const TOperationDef *TInterfaceDef::Operation(const QString &name) const {
  for (int i = 0; i < OperationCount; ++i)
    if (name == QLatin1String(Operations[i].Name)) return &Operations[i];
  return nullptr;
}

// Built on the first call, so registration objects in other units can use it whatever order their
// static constructors run in.
TInvokableClassRegistry &InvRegistry() {
  static TInvokableClassRegistry registry;
  return registry;
}

TRemotableClassRegistry &RemClassRegistry() {
  static TRemotableClassRegistry registry;
  return registry;
}

void TInvokableClassRegistry::RegisterInterface(const TInterfaceDef &def) { byName.insert(def.Name, &def); }

// Scans the interfaces one by one, as the map is keyed by name; the letter case of the GUID does
// not matter.
const TInterfaceDef *TInvokableClassRegistry::InterfaceByGuid(const QString &guid) const {
  for (const TInterfaceDef *def : byName)
    if (guid.compare(QLatin1String(def->Guid), Qt::CaseInsensitive) == 0) return def;
  return nullptr;
}

const TInterfaceDef *TInvokableClassRegistry::InterfaceByName(const QString &name) const {
  return byName.value(name);
}

QStringList TInvokableClassRegistry::InterfaceNames() const { return byName.keys(); }

// A contract or enumeration named Item gives ArrayOfItem in Item's own namespace; a scalar gives
// ArrayOf plus its XSTypeName in kSerializationArraysNS.
TListTypeInfo TRemotableClassRegistry::ListTypeOf(const TElementDef &e) {
  if (e.ItemKind == TXSKind::Contract || e.ItemKind == TXSKind::Enumeration)
    return {e.TypeNamespace, QString("ArrayOf") + e.TypeName, e.ItemKind, e.TypeNamespace, e.TypeName};
  return {kSerializationArraysNS, "ArrayOf" + XSTypeName(e.ItemKind), e.ItemKind, {}, {}};
}

void TRemotableClassRegistry::RegisterXSClass(const TRemotableClassDef &def) {
  const QString key = Key(def.Namespace, def.XmlName);
  classes.insert(key, &def);
  elements.insert(key, &def);
  for (int i = 0; i < def.ElementCount; ++i) {
    const TElementDef &e = def.Elements[i];
    // Only list elements need more: elements with the same item type share one list type, while
    // the item name belongs to this element alone, under ns|contract|element.
    if (e.Kind != TXSKind::List) continue;
    RegisterList(ListTypeOf(e));
    itemNames.insert(key + '|' + e.Name, e.ItemName);
  }
}

void TRemotableClassRegistry::RegisterXSInfo(const TEnumDef &def) { enums.insert(Key(def.Namespace, def.XmlName), &def); }

void TRemotableClassRegistry::RegisterList(const TListTypeInfo &list) { lists.insert(Key(list.Namespace, list.XmlName), list); }

void TRemotableClassRegistry::RegisterScalar(const QString &ns, const QString &xmlName, TXSKind kind) {
  scalars.insert(Key(ns, xmlName), kind);
}

const TRemotableClassDef *TRemotableClassRegistry::FindClass(const QString &ns, const QString &xmlName) const {
  return classes.value(Key(ns, xmlName));
}

const TEnumDef *TRemotableClassRegistry::FindEnum(const QString &ns, const QString &xmlName) const {
  return enums.value(Key(ns, xmlName));
}

// The pointer leads into the hash itself, so rely on it only until another list is registered.
const TListTypeInfo *TRemotableClassRegistry::FindList(const QString &ns, const QString &xmlName) const {
  const auto it = lists.constFind(Key(ns, xmlName));
  return it == lists.constEnd() ? nullptr : &it.value();
}

bool TRemotableClassRegistry::IsRegistered(TRemotableTypeKind kind, const QString &ns, const QString &xmlName) const {
  const QString key = Key(ns, xmlName);
  switch (kind) {
  case TRemotableTypeKind::Contract: return classes.contains(key);
  case TRemotableTypeKind::Element: return elements.contains(key);
  case TRemotableTypeKind::List: return lists.contains(key);
  case TRemotableTypeKind::Enumeration: return enums.contains(key);
  case TRemotableTypeKind::Scalar: return scalars.contains(key);
  }
  return false;
}

QString TRemotableClassRegistry::ItemName(const QString &ns, const QString &contract, const QString &element) const {
  return itemNames.value(Key(ns, contract) + '|' + element);
}

// The keys come in hash order, so unsorted, unlike those of InterfaceNames, which follow the map's
// order.
QStringList TRemotableClassRegistry::Names(TRemotableTypeKind kind) const {
  switch (kind) {
  case TRemotableTypeKind::Contract: return classes.keys();
  case TRemotableTypeKind::Element: return elements.keys();
  case TRemotableTypeKind::List: return lists.keys();
  case TRemotableTypeKind::Enumeration: return enums.keys();
  case TRemotableTypeKind::Scalar: return scalars.keys();
  }
  return {};
}
