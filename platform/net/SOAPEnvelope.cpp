// Document/literal envelopes written and read from the registrations.
#include "SOAPHTTPClient.h"
#include "XMLDoc.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// The writer binds one of these to SOAP-ENV and the reader demands the same one, so both sides
// must be given the same soap12 flag: a 1.1 reply read as 1.2 is refused as no envelope.
const char *kSoap11NS = "http://schemas.xmlsoap.org/soap/envelope/";
const char *kSoap12NS = "http://www.w3.org/2003/05/soap-envelope";

QString Where(const TInterfaceDef &iface, const TOperationDef &op) { return QString("%1.%2").arg(iface.Name, op.Name); }

// Finds the shortest text that reads back as the same double, trying 1 to 16 digits and then 17,
// which is enough for any double. So 0.1 gives "0.1", 100 gives "1e+02" and 0.1 + 0.2 needs all 17
// digits.
QString DoubleText(double value) {
  // NaN equals nothing, itself included, so the loop below could never accept it. XML Schema also
  // wants exactly the spellings NaN, INF and -INF.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  for (int precision = 1; precision < 17; ++precision)
    if (QString::number(value, 'g', precision).toDouble() == value) return QString::number(value, 'g', precision);
  return QString::number(value, 'g', 17);
}

// Returns plain text without XML escaping, which is left to the XML library when the document is
// saved. Kinds without a case fall back to QVariant's own text, so dates, decimals and
// enumerations are converted by the callers.
QString ScalarText(TXSKind kind, const QVariant &value) {
  switch (kind) {
  case TXSKind::Boolean: return value.toBool() ? "true" : "false";
  case TXSKind::Double: return DoubleText(value.toDouble());
  case TXSKind::Int: return QString::number(value.toInt());
  case TXSKind::Long: return QString::number(value.toLongLong());
  case TXSKind::Bytes: return QString::fromLatin1(value.toByteArray().toBase64());
  default: return value.toString();
  }
}

// Used where no kind is declared: the type held by the variant decides what xsi:type announces.
// Whatever has no case here, an empty variant included, counts as a string.
TXSKind KindOfVariant(const QVariant &value) {
  switch (value.typeId()) {
  case QMetaType::Int: case QMetaType::Short: case QMetaType::UInt: return TXSKind::Int;
  case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Long: return TXSKind::Long;
  case QMetaType::Bool: return TXSKind::Boolean;
  case QMetaType::Double: case QMetaType::Float: return TXSKind::Double;
  case QMetaType::QDateTime: return TXSKind::DateTime;
  case QMetaType::QByteArray: return TXSKind::Bytes;
  default: return TXSKind::String;
  }
}

// Builds one message as a tree: the constructor opens the envelope, callers append header and
// body, WriteValue descends through contracts and lists, and Text serialises the result. Any value
// that cannot be written raises ESOAPDomConvertError with the interface and operation in front.
class TEnvelopeWriter {
public:
  TEnvelopeWriter(const QString &where, bool soap12) : where(where) {
    envelope = doc.append_child("SOAP-ENV:Envelope");
    envelope.append_attribute("xmlns:SOAP-ENV") = soap12 ? kSoap12NS : kSoap11NS;
    envelope.append_attribute("xmlns:xsd") = kXMLSchemaNS;
    envelope.append_attribute("xmlns:xsi") = kXMLSchemaInstanceNS;
  }

  pugi::xml_node Envelope() const { return envelope; }
  // EncodeSOAPMessage looks for exactly this declaration when it changes the charset, so the two
  // texts must stay identical.
  QByteArray Text() const { return "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + SaveXMLDocument(doc); }

  // Namespaces are declared on the envelope at first use and then reused, however deep the element
  // is. The first one becomes ns1, the next ns2, and a repeated namespace keeps its prefix.
  pugi::xml_node Element(pugi::xml_node parent, const QString &ns, const QString &local) {
    QString prefix = prefixes.value(ns);
    if (prefix.isEmpty()) {
      prefix = QString("ns%1").arg(prefixes.size() + 1);
      prefixes.insert(ns, prefix);
      envelope.append_attribute(("xmlns:" + prefix).toUtf8().constData()) = ns.toUtf8().constData();
    }
    return parent.append_child((prefix + ':' + local).toUtf8().constData());
  }

  [[noreturn]] void Fail(const QString &message) const { throw ESOAPDomConvertError(where + ": " + message); }

  // Nil is an element that is present but has no value, unlike an omitted one. IsNil in the reader
  // is the counterpart.
  static void SetNil(pugi::xml_node node) { node.append_attribute("xsi:nil") = "true"; }
  // Characters that XML cannot carry are refused, never escaped into invalid XML.
  void SetText(pugi::xml_node node, const QString &text) const {
    // An empty string leaves the element empty, without xsi:nil, so it stays distinct from a null
    // value.
    if (text.isEmpty()) return;
    if (const QString bad = ForbiddenXMLCharacter(text); !bad.isEmpty())
      Fail(QString("o elemento %1 traz o caractere %2, que o XML não aceita")
               .arg(QString::fromUtf8(node.name()).section(':', -1), bad));
    node.text().set(text.toUtf8().constData());
  }

  // Writes one element, whatever its flags say: leaving out optional members is decided earlier,
  // in WriteContract. Decimals, dates and contracts come as pointers, and a null pointer becomes
  // xsi:nil. Plain scalars have no such state here, so an unset Int goes out as 0.
  void WriteValue(pugi::xml_node parent, const QString &ns, const TElementDef &def, const TSOAPArg &value) {
    pugi::xml_node node = Element(parent, ns, def.Name);
    switch (def.Kind) {
    case TXSKind::Decimal:
      if (value.Decimal) SetText(node, value.Decimal->DecimalString()); else SetNil(node);
      break;
    case TXSKind::DateTime:
      if (value.DateTime) SetText(node, value.DateTime->NativeToXS()); else SetNil(node);
      break;
    case TXSKind::AnyType: WriteAny(node, value.Scalar); break;
    // The scalar of an enumeration is its position in the registered list, not its text.
    case TXSKind::Enumeration: SetText(node, EnumName(def.TypeNamespace, def.TypeName, value.Scalar, def.Name)); break;
    case TXSKind::Contract:
      if (value.Contract) WriteContract(node, *value.Contract, def); else SetNil(node);
      break;
    case TXSKind::List: WriteList(node, def, value); break;
    default: SetText(node, ScalarText(def.Kind, value.Scalar));
    }
  }

  // An rpc parameter: an unqualified accessor typed with xsi:type when it is a plain value.
  void WriteRpcParam(pugi::xml_node call, const QString &ns, const TElementDef &def, const TSOAPArg &value) {
    // Only the plain kinds get the rpc form. Contracts, lists, enumerations, decimals, dates and
    // AnyType go through WriteValue and are therefore qualified with the interface's namespace.
    switch (def.Kind) {
    case TXSKind::String: case TXSKind::Int: case TXSKind::Long: case TXSKind::Boolean: case TXSKind::Double:
    case TXSKind::Bytes: {
      // The name is appended as it stands, bypassing Element, and so carries no prefix.
      pugi::xml_node node = call.append_child(def.Name);
      node.append_attribute("xsi:type") = ("xsd:" + XSTypeName(def.Kind)).toUtf8().constData();
      SetText(node, ScalarText(def.Kind, value.Scalar));
      break;
    }
    default: WriteValue(call, ns, def, value);
    }
  }

private:
  // With no declared type, the receiver can learn the type only from xsi:type, which ReadAny
  // evaluates on the way back. The empty case must come first, because KindOfVariant would take it
  // for a string.
  void WriteAny(pugi::xml_node node, const QVariant &value) {
    if (!value.isValid() || value.isNull()) return SetNil(node);
    const TXSKind kind = KindOfVariant(value);
    node.append_attribute("xsi:type") = ("xsd:" + XSTypeName(kind)).toUtf8().constData();
    // ScalarText has no case for dates and would use Qt's date format instead of the XML Schema
    // one.
    SetText(node, kind == TXSKind::DateTime ? TXSDateTime(value.toDateTime()).NativeToXS() : ScalarText(kind, value));
  }

  // Turns a position into its registered name, the inverse of EnumPosition. With a Count of 3 the
  // positions 0 to 2 are accepted, while -1 and 3 raise an error instead of reading outside
  // Values.
  QString EnumName(const char *ns, const char *type, const QVariant &position, const char *element) const {
    const TEnumDef *def = RemClassRegistry().FindEnum(ns, type);
    if (!def) Fail(QString("enumeration %1 of element %2 is not registered").arg(type, element));
    const int p = position.toInt();
    if (p < 0 || p >= def->Count) Fail(QString("%1 has no value at position %2 (element %3)").arg(type).arg(p).arg(element));
    return QString::fromUtf8(def->Values[p]);
  }

  // Writes the members into a node the caller has already opened, in the order of the class
  // definition. The object's own class must be registered and be exactly the declared one: no
  // xsi:type is written for contracts, so a receiver could not tell that another type was sent.
  void WriteContract(pugi::xml_node node, const TRemotable &value, const TElementDef &declared) {
    const TRemotableClassDef &cls = value.ClassDef();
    if (!RemClassRegistry().FindClass(cls.Namespace, cls.XmlName))
      Fail(QString("type %1 of element %2 is not registered").arg(cls.XmlName, declared.Name));
    // Compared as text, since equal names in different registrations need not share one pointer.
    if (QLatin1String(cls.XmlName) != QLatin1String(declared.TypeName) ||
        QLatin1String(cls.Namespace) != QLatin1String(declared.TypeNamespace))
      Fail(QString("element %1 holds a %2 where a %3 is declared").arg(declared.Name, cls.XmlName, declared.TypeName));
    // Only the objects now being written, from the outermost to this one, are searched, and by
    // address. An object may thus appear twice side by side, but one that contains itself is
    // stopped before the recursion becomes endless.
    if (std::find(path.begin(), path.end(), &value) != path.end())
      Fail(QString("a %1 holds itself").arg(cls.XmlName));
    path.push_back(&value);
    for (int i = 0; i < cls.ElementCount; ++i) {
      const TElementDef &e = cls.Elements[i];
      // Only an optional member can be left out. A required one that was never set is still
      // written with what its field holds, for example as xsi:nil when it is a contract with a
      // null pointer.
      if ((e.Flags & efOptional) && !value.IsSpecified(i)) continue;
      // An inline list has no element of its own: its items stand directly among the other
      // members, and an empty one writes nothing. Other members get an element in their own
      // namespace if they declare one, else in that of the class.
      if (e.Kind == TXSKind::List && (e.Flags & efInline))
        WriteList(node, e, TSOAPArg::OfField(value.Field(i)));
      else
        WriteValue(node, e.Namespace ? e.Namespace : cls.Namespace, e, TSOAPArg::OfField(value.Field(i)));
    }
    // Must match the push above, or a second use of this object further on would be taken for a
    // cycle.
    path.pop_back();
  }

  // Writes one element per item, in order, into the given node, which is the list's own element
  // or, for an inline list, the contract's. Contracts are taken from Items and all other kinds
  // from ScalarItems.
  void WriteList(pugi::xml_node node, const TElementDef &def, const TSOAPArg &value) {
    const TListTypeInfo list = TRemotableClassRegistry::ListTypeOf(def);
    // A list's TypeNamespace and TypeName describe its items, so they pass unchanged into the
    // definition of a single item.
    TElementDef item{def.ItemName, def.ItemKind, efNillable, def.TypeNamespace, def.TypeName};
    if (def.ItemKind == TXSKind::Contract) {
      for (const TRemotable *contract : value.Items) WriteValue(node, list.Namespace, item, TSOAPArg::Of(contract));
    } else {
      for (const QVariant &scalar : value.ScalarItems) WriteValue(node, list.Namespace, item, TSOAPArg::Of(scalar));
    }
  }

  QString where;
  pugi::xml_document doc;
  pugi::xml_node envelope;
  // Namespace to prefix. Each entry has its xmlns declaration on the envelope, so entries may be
  // added only together with that attribute, as Element does.
  QHash<QString, QString> prefixes;
  // The chain of contracts being written, outermost first. The pointers are borrowed and serve
  // only for the cycle check.
  std::vector<const TRemotable *> path;
};

// Parses a reply once and reads typed values from it. BodyContent checks the envelope and raises
// faults, then ReadContract, ReadElement and ReadList call one another down the tree. Elements are
// matched by local name and resolved namespace, so the prefixes a service chooses do not matter.
class TEnvelopeReader {
public:
  TEnvelopeReader(const QString &where, const QByteArray &text, bool soap12)
      : where(where), envNS(soap12 ? kSoap12NS : kSoap11NS) {
    // A text that is not XML ends in the same exception type as a reply of the wrong shape, with
    // the operation named.
    try {
      doc = LoadXMLDocument(text, "SOAP reply");
    } catch (const EDOMParseError &e) {
      Fail(QString::fromStdString(e.what()));
    }
  }

  [[noreturn]] void Fail(const QString &message) const { throw ESOAPDomConvertError(where + ": " + message); }

  QVariant ScalarOf(TXSKind kind, pugi::xml_node node, const QString &element) const { return Scalar(kind, node, element); }

  // The first element child of the Body; raises a fault reply as ERemotableException.
  pugi::xml_node BodyContent() const {
    const pugi::xml_node root = doc->document_element();
    if (!Is(root, envNS, "Envelope")) Fail("a resposta não é um envelope SOAP");
    pugi::xml_node body;
    for (pugi::xml_node child : root.children())
      if (child.type() == pugi::node_element && Is(child, envNS, "Body")) body = child;
    if (!body) Fail("a resposta não tem corpo SOAP");
    // An empty Body yields a null node, which the callers test. The fault check comes before they
    // compare names, so a fault is reported as such and not as a missing response element.
    const pugi::xml_node content = FirstElement(body);
    if (content && Is(content, envNS, "Fault")) RaiseFault(content);
    return content;
  }

  // Accepts the members in any order but is strict about the rest: an unknown element, a wrong
  // namespace, a repeated non-list member or a missing required one raises an error. The object is
  // returned only when all its children were read.
  std::unique_ptr<TRemotable> ReadContract(pugi::xml_node node, const TRemotableClassDef &cls) {
    std::unique_ptr<TRemotable> object(cls.Create());
    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      const QString local = LocalName(child);
      const int index = object->IndexOf(local);
      const QString ns = NamespaceOf(child);
      // A negative index must be tested first, since it would read outside Elements. The expected
      // namespace is the member's own if declared, otherwise that of the class.
      const char *memberNS = index < 0 || !cls.Elements[index].Namespace ? cls.Namespace : cls.Elements[index].Namespace;
      if (index < 0 || (ns != QLatin1String(memberNS) && !(unqualifiedMembers && ns.isEmpty())))
        Fail(QString("elemento desconhecido %1 em %2").arg(Describe(child), cls.XmlName));
      // A second occurrence would overwrite the first; only a list gathers its items.
      if (object->IsSpecified(index) && cls.Elements[index].Kind != TXSKind::List)
        Fail(QString("elemento %1 repetido em %2").arg(local, cls.XmlName));
      const TElementDef &e = cls.Elements[index];
      // Here each occurrence of the element is itself one item, so three such children become
      // three entries of the same field in document order. There is no wrapper, hence ReadList is
      // not involved.
      if (e.Kind == TXSKind::List && (e.Flags & efInline) && e.ItemKind == TXSKind::Contract) {
        if (IsNil(child)) Fail(QString("item nulo %1 em %2").arg(local, cls.XmlName));
        object->SetField(index).Items.push_back(ReadContract(child, ClassOf(e.TypeNamespace, e.TypeName, e.Name)));
        continue;
      }
      ReadElement(*object, index, child);
    }
    // Can run only after all children are read, because their order is free. With
    // absentRequiredIsZero a missing member keeps the value the new object started with.
    for (int i = 0; i < cls.ElementCount; ++i)
      if (!(cls.Elements[i].Flags & efOptional) && !object->IsSpecified(i) && !absentRequiredIsZero)
        Fail(QString("falta o elemento obrigatório %1 em %2").arg(cls.Elements[i].Name, cls.XmlName));
    return object;
  }

  // The reference leads to the registry's own definition, so nothing has to be released. An
  // unregistered type raises an error here, and callers need no null check.
  const TRemotableClassDef &ClassOf(const char *ns, const char *type, const QString &element) const {
    const TRemotableClassDef *cls = RemClassRegistry().FindClass(ns, type);
    if (!cls) Fail(QString("type %1 of element %2 is not registered").arg(type, element));
    return *cls;
  }

  static bool Is(pugi::xml_node node, const QString &ns, const QString &local) {
    return LocalName(node) == local && NamespaceOf(node) == ns;
  }
  // "ns1:Item" has its colon at 3 and gives the text from 4, "Item". Without a colon indexOf
  // returns -1, and the whole name is taken from 0.
  static QString LocalName(pugi::xml_node node) {
    const QString name = QString::fromUtf8(node.name());
    return name.mid(name.indexOf(':') + 1);
  }
  // The part before the colon is the prefix. A name without one gives an empty prefix, which
  // Resolve looks up as the default namespace.
  static QString NamespaceOf(pugi::xml_node node) { return Resolve(node, QString::fromUtf8(node.name()).section(':', -2, -2)); }
  static pugi::xml_node FirstElement(pugi::xml_node node) {
    for (pugi::xml_node child : node.children())
      if (child.type() == pugi::node_element) return child;
    return {};
  }

  // Looks for nil under whatever prefix is bound to the schema instance namespace, not just "xsi".
  // The colon is required because an attribute without a prefix belongs to no namespace, not even
  // the default one. Both "true" and "1" are XML Schema spellings of true.
  static bool IsNil(pugi::xml_node node) {
    for (pugi::xml_attribute a : node.attributes()) {
      const QString name = QString::fromUtf8(a.name());
      if (name.section(':', -1) == "nil" && name.contains(':') &&
          Resolve(node, name.section(':', 0, 0)) == kXMLSchemaInstanceNS)
        return QString::fromUtf8(a.value()) == "true" || QString::fromUtf8(a.value()) == "1";
    }
    return false;
  }

private:
  // Climbs from the node towards the root and takes the first declaration it meets, so an inner
  // one hides an outer one with the same prefix. The loop ends at the document node. An undeclared
  // prefix gives an empty string, the same as having no namespace.
  static QString Resolve(pugi::xml_node node, const QString &prefix) {
    const QByteArray attribute = prefix.isEmpty() ? QByteArray("xmlns") : ("xmlns:" + prefix).toUtf8();
    for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent())
      if (pugi::xml_attribute a = n.attribute(attribute.constData())) return QString::fromUtf8(a.value());
    return {};
  }

  // The namespace is shown because an element can be refused for it even though its local name is
  // right.
  static QString Describe(pugi::xml_node node) {
    const QString ns = NamespaceOf(node);
    return ns.isEmpty() ? LocalName(node) : QString("%1 (%2)").arg(LocalName(node), ns);
  }

  // Reads both shapes of a fault: SOAP 1.1 has the texts directly in faultcode and faultstring,
  // SOAP 1.2 has them one level down, in the first element of Code and of Reason. Further elements
  // there, such as subcodes or other languages, are not read.
  [[noreturn]] void RaiseFault(pugi::xml_node fault) const {
    QString code, text, detail;
    for (pugi::xml_node child : fault.children()) {
      const QString local = LocalName(child);
      if (local == "faultcode") code = XMLText(child);
      else if (local == "faultstring") text = XMLText(child);
      else if (local == "Code") code = XMLText(FirstElement(child));
      else if (local == "Reason") text = XMLText(FirstElement(child));
      else if (local == "detail" || local == "Detail") {
        std::ostringstream out;
        // The detail is kept as raw XML. Namespace prefixes declared further up in the reply are
        // not repeated in it.
        for (pugi::xml_node d : child.children()) d.print(out, "", pugi::format_raw);
        detail = QString::fromStdString(out.str());
      }
    }
    throw ERemotableException(where, code, text, detail);
  }

  // Numbers, booleans and base64 are trimmed before conversion, while strings keep their spaces.
  // Each case leaves its success in ok, which is checked once at the end. Empty text fails for
  // Int, Long, Double and Boolean, so it is never read as 0 or false.
  QVariant Scalar(TXSKind kind, pugi::xml_node node, const QString &element) const {
    const QString text = XMLText(node);
    bool ok = true;
    QVariant value;
    switch (kind) {
    case TXSKind::Int: value = text.trimmed().toInt(&ok); break;
    case TXSKind::Long: value = text.trimmed().toLongLong(&ok); break;
    case TXSKind::Double: {
      const QString t = text.trimmed();
      value = t == "INF" ? INFINITY : t == "-INF" ? -INFINITY : t == "NaN" ? NAN : t.toDouble(&ok);
      break;
    }
    case TXSKind::Boolean: {
      const QString t = text.trimmed();
      ok = t == "true" || t == "false" || t == "1" || t == "0";
      value = t == "true" || t == "1";
      break;
    }
    case TXSKind::Bytes: {
      // Without the abort option Qt skips invalid characters and would return shortened data as if
      // it were good.
      const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
      ok = bool(decoded);
      value = *decoded;
      break;
    }
    default: value = text;
    }
    if (!ok) Fail(QString("valor %1 inválido \"%2\" no elemento %3").arg(XSTypeName(kind), text.left(40), element));
    return value;
  }

  // Gives the position that a member of enumeration kind stores, so a name outside the registered
  // list cannot enter an object.
  int EnumPosition(const char *ns, const char *type, pugi::xml_node node, const QString &element) const {
    const TEnumDef *def = RemClassRegistry().FindEnum(ns, type);
    if (!def) Fail(QString("enumeration %1 of element %2 is not registered").arg(type, element));
    const int position = def->Position(XMLText(node));
    if (position < 0) Fail(QString("\"%1\" não é um valor de %2 (elemento %3)").arg(XMLText(node).left(40), type, element));
    return position;
  }

  // The xsi:type attribute decides the result: "xsd:int" is cut to "int", and the text 12 becomes
  // the number 12. Without the attribute, or with a type not handled here, the text is returned as
  // a string. Both callers deal with nil beforehand.
  QVariant ReadAny(pugi::xml_node node, const QString &element) const {
    for (pugi::xml_attribute a : node.attributes()) {
      const QString name = QString::fromUtf8(a.name());
      if (name.section(':', -1) != "type" || Resolve(node, name.section(':', 0, 0)) != kXMLSchemaInstanceNS) continue;
      const QString type = QString::fromUtf8(a.value()).section(':', -1);
      for (TXSKind kind : {TXSKind::Int, TXSKind::Long, TXSKind::Boolean, TXSKind::Double, TXSKind::Bytes})
        if (type == XSTypeName(kind)) return Scalar(kind, node, element);
      if (type == "dateTime") return TXSDateTime::FromXSString(XMLText(node))->AsDateTime();
    }
    return XMLText(node);
  }

  // For xsi:nil a string is set to a null string, an AnyType to an empty variant and a list to no
  // items. The other kinds are not set at all, so a nil value in a required one counts as missing
  // in ReadContract.
  void ReadElement(TRemotable &object, int index, pugi::xml_node node) {
    const TElementDef &e = object.ClassDef().Elements[index];
    const bool nil = IsNil(node);
    try {
      switch (e.Kind) {
      case TXSKind::String: object.SetString(index, nil ? QString() : XMLText(node)); break;
      case TXSKind::AnyType: object.SetAnyType(index, nil ? QVariant() : ReadAny(node, e.Name)); break;
      // The field is touched before the nil test, so a nil or empty list still counts as present.
      case TXSKind::List: object.SetField(index); if (!nil) ReadList(object, index, node); break;
      case TXSKind::Decimal: if (!nil) object.SetDecimal(index, TXSDecimal::FromString(XMLText(node))); break;
      case TXSKind::DateTime: if (!nil) object.SetDateTime(index, TXSDateTime::FromXSString(XMLText(node))); break;
      case TXSKind::Contract:
        if (!nil) object.SetContract(index, ReadContract(node, ClassOf(e.TypeNamespace, e.TypeName, e.Name)));
        break;
      case TXSKind::Enumeration: if (!nil) object.SetEnum(index, EnumPosition(e.TypeNamespace, e.TypeName, node, e.Name)); break;
      default: if (!nil) object.SetField(index).Scalar = Scalar(e.Kind, node, e.Name);
      }
    } catch (const std::invalid_argument &error) {
      // Names the member whose text could not be converted, which the conversion itself does not
      // know.
      Fail(QString("elemento %1: %2").arg(e.Name, error.what()));
    }
  }

  // Reads the items inside a list's own element, in document order, and mirrors WriteList:
  // contracts go to Items, all other kinds to ScalarItems.
  void ReadList(TRemotable &object, int index, pugi::xml_node node) {
    const TElementDef &e = object.ClassDef().Elements[index];
    const TListTypeInfo list = TRemotableClassRegistry::ListTypeOf(e);
    TFieldValue &field = object.SetField(index);
    for (pugi::xml_node item : node.children()) {
      if (item.type() != pugi::node_element) continue;
      if (!Is(item, list.Namespace, e.ItemName))
        Fail(QString("item desconhecido %1 na lista %2 (o esperado era %3)").arg(Describe(item), e.Name, e.ItemName));
      // Contract items are never read as null, here or for inline lists, so whoever walks Items
      // finds an object in every entry.
      if (e.ItemKind == TXSKind::Contract && IsNil(item))
        Fail(QString("item nulo %1 na lista %2").arg(e.ItemName, e.Name));
      if (e.ItemKind == TXSKind::Contract)
        field.Items.push_back(ReadContract(item, ClassOf(e.TypeNamespace, e.TypeName, e.Name)));
      else if (e.ItemKind == TXSKind::Enumeration)
        field.ScalarItems << EnumPosition(e.TypeNamespace, e.TypeName, item, e.Name);
      else if (e.ItemKind == TXSKind::AnyType)
        field.ScalarItems << (IsNil(item) ? QVariant() : ReadAny(item, e.Name));
      else
        field.ScalarItems << Scalar(e.ItemKind, item, e.Name);
    }
  }

public:
  // rpc-encoded items name their members without a namespace.
  bool unqualifiedMembers = false;
  // Must be set before ReadContract runs. It serves interfaces whose services leave out required
  // members instead of sending them.
  bool absentRequiredIsZero = false;

private:
  QString where;
  QString envNS;
  // The nodes handed out are only handles into this tree and become invalid when the reader is
  // destroyed.
  std::unique_ptr<pugi::xml_document> doc;
};

}  // namespace

// A borrowed view of a field: contracts, decimals, dates and list items are passed as plain
// pointers that the field still owns, so the field must outlive the argument.
TSOAPArg TSOAPArg::OfField(const TFieldValue &field) {
  TSOAPArg a;
  a.Scalar = field.Scalar;
  a.Contract = field.Contract.get();
  a.Decimal = field.Decimal.get();
  a.DateTime = field.DateTime.get();
  for (const auto &item : field.Items) a.Items.push_back(item.get());
  a.ScalarItems = field.ScalarItems;
  return a;
}

// The texts are filled in by one arg call, so a "%1" inside a service's message is not taken for a
// placeholder.
ERemotableException::ERemotableException(const QString &where, const QString &faultCode, const QString &faultString,
                                         const QString &faultDetail)
    : ESOAPError(QString("%1: falha SOAP %2: %3").arg(where, faultCode, faultString)),
      faultCode(faultCode), faultString(faultString), faultDetail(faultDetail) {}

// Builds header, then body, then the operation element with its parameters. Arguments are matched
// to the declared parameters by position alone, so their order matters.
QByteArray WriteSOAPRequest(const TInterfaceDef &iface, const TOperationDef &op, const std::vector<TSOAPArg> &args,
                            const std::vector<std::shared_ptr<TSOAPHeader>> &headers, bool soap12) {
  const QString where = Where(iface, op);
  // The loop below indexes args up to ParamCount, so the counts must agree before it starts.
  if (int(args.size()) != op.ParamCount)
    throw ESOAPDomConvertError(QString("%1: %2 arguments given, %3 declared").arg(where).arg(args.size()).arg(op.ParamCount));
  TEnvelopeWriter writer(where, soap12);
  pugi::xml_node header = writer.Envelope().append_child("SOAP-ENV:Header");
  for (const auto &h : headers) h->ObjectToSOAP(header);
  // The header must precede the body and is therefore created first, then removed again if nothing
  // was written into it.
  if (!header.first_child()) writer.Envelope().remove_child(header);
  pugi::xml_node body = writer.Envelope().append_child("SOAP-ENV:Body");
  pugi::xml_node call = writer.Element(body, iface.Namespace, op.Name);
  if (!iface.DocumentStyle) call.append_attribute("SOAP-ENV:encodingStyle") = "http://schemas.xmlsoap.org/soap/encoding/";
  for (int i = 0; i < op.ParamCount; ++i) {
    // In document style the parameters are qualified elements of the interface's namespace; in rpc
    // style the plain ones are bare accessors with xsi:type.
    if (iface.DocumentStyle)
      writer.WriteValue(call, iface.Namespace, op.Params[i].Element, args[size_t(i)]);
    else
      writer.WriteRpcParam(call, iface.Namespace, op.Params[i].Element, args[size_t(i)]);
  }
  return writer.Text();
}

// Expects a body with the operation name plus "Response", so Send needs SendResponse, holding
// exactly one return element. A fault leaves through BodyContent as ERemotableException before any
// of this is checked.
std::unique_ptr<TRemotable> ReadSOAPResponse(const TInterfaceDef &iface, const TOperationDef &op,
                                             const QByteArray &reply, bool soap12) {
  TEnvelopeReader reader(Where(iface, op), reply, soap12);
  reader.absentRequiredIsZero = iface.AbsentRequiredIsZero;
  const pugi::xml_node response = reader.BodyContent();
  const QString responseName = QString(op.Name) + "Response";
  if (!response || !TEnvelopeReader::Is(response, iface.Namespace, responseName))
    reader.Fail(QString("a resposta não traz %1").arg(responseName));
  const TRemotableClassDef &resultClass = reader.ClassOf(op.ResultNamespace, op.ResultType, iface.ReturnName(op));
  pugi::xml_node result;
  for (pugi::xml_node child : response.children()) {
    if (child.type() != pugi::node_element) continue;
    // The second condition refuses a repeated return element, which would otherwise replace the
    // first.
    if (!TEnvelopeReader::Is(child, iface.Namespace, iface.ReturnName(op)) || result)
      reader.Fail(QString("elemento inesperado %1 em %2").arg(TEnvelopeReader::LocalName(child), responseName));
    result = child;
  }
  // Every reply carries its verdict: without one, an empty envelope would read as success.
  if (!result) reader.Fail(QString("a resposta não traz %1").arg(iface.ReturnName(op)));
  if (TEnvelopeReader::IsNil(result)) reader.Fail(QString("o %1 da resposta é nulo").arg(iface.ReturnName(op)));
  return reader.ReadContract(result, resultClass);
}

namespace {

// The return value of an rpc reply: the response's first accessor, whatever its name.
pugi::xml_node RpcResult(const TEnvelopeReader &reader, const TInterfaceDef &iface, const TOperationDef &op) {
  const pugi::xml_node response = reader.BodyContent();
  const QString responseName = QString(op.Name) + "Response";
  if (!response || !TEnvelopeReader::Is(response, iface.Namespace, responseName))
    reader.Fail(QString("a resposta não traz %1").arg(responseName));
  // Only the first element is used; any accessors after it are ignored.
  const pugi::xml_node result = TEnvelopeReader::FirstElement(response);
  if (!result) reader.Fail(QString("o %1 da resposta não traz valor").arg(responseName));
  return result;
}

}  // namespace

QVariant ReadSOAPScalarResponse(const TInterfaceDef &iface, const TOperationDef &op, const QByteArray &reply,
                                bool soap12) {
  TEnvelopeReader reader(Where(iface, op), reply, soap12);
  const pugi::xml_node result = RpcResult(reader, iface, op);
  // A nil result becomes an invalid QVariant, which the caller can tell from 0 or an empty string.
  if (TEnvelopeReader::IsNil(result)) return {};
  return reader.ScalarOf(op.ResultKind, result, TEnvelopeReader::LocalName(result));
}

std::vector<std::unique_ptr<TRemotable>> ReadSOAPListResponse(const TInterfaceDef &iface, const TOperationDef &op,
                                                              const QByteArray &reply, bool soap12) {
  TEnvelopeReader reader(Where(iface, op), reply, soap12);
  // Applies to all contracts read below, nested ones included, and so has to be set before the
  // first item.
  reader.unqualifiedMembers = !iface.DocumentStyle;
  const pugi::xml_node result = RpcResult(reader, iface, op);
  const TRemotableClassDef &itemClass = reader.ClassOf(op.ResultNamespace, op.ResultType, TEnvelopeReader::LocalName(result));
  std::vector<std::unique_ptr<TRemotable>> items;
  if (TEnvelopeReader::IsNil(result)) return items;
  // The names of the items are not checked: every child element is read as one item of the result
  // class. A nil result has already returned an empty list.
  for (pugi::xml_node item : result.children()) {
    if (item.type() != pugi::node_element) continue;
    if (TEnvelopeReader::IsNil(item)) reader.Fail(QString("item nulo em %1").arg(TEnvelopeReader::LocalName(result)));
    items.push_back(reader.ReadContract(item, itemClass));
  }
  return items;
}

// A null or an empty Encoding both mean UTF-8.
QString SOAPCharset(const TInterfaceDef &iface) {
  return iface.Encoding && *iface.Encoding ? QString::fromLatin1(iface.Encoding) : QString("utf-8");
}

// Converts a finished message to Latin-1 when that charset is named, in any letter case; for other
// names the bytes come back unchanged. It must run after serialisation, or the "&" of the
// references added here would be escaped again.
QByteArray EncodeSOAPMessage(const QByteArray &utf8Message, const QString &charset) {
  const QString name = charset.toLower();
  if (name != "iso-8859-1" && name != "latin1" && name != "latin-1") return utf8Message;
  QString text = QString::fromUtf8(utf8Message);
  const QString declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  if (text.startsWith(declaration)) text.replace(0, declaration.size(), "<?xml version=\"1.0\" encoding=\"" + charset + "\"?>");
  QByteArray out;
  out.reserve(text.size());
  // Works on whole code points, since a surrogate pair written as two references would be invalid
  // XML. U+00E9 becomes the single byte E9, U+20AC becomes "&#8364;" and U+1F600 becomes
  // "&#128512;".
  for (const char32_t c : text.toUcs4()) {
    if (c <= 0xFF)
      out.append(char(c));
    else
      out.append(QString("&#%1;").arg(quint32(c)).toLatin1());
  }
  return out;
}

QByteArray WriteSOAPResponse(const TInterfaceDef &iface, const TOperationDef &op, const TRemotable *result,
                             bool soap12) {
  TEnvelopeWriter writer(Where(iface, op), soap12);
  pugi::xml_node body = writer.Envelope().append_child("SOAP-ENV:Body");
  pugi::xml_node response = writer.Element(body, iface.Namespace, QString(op.Name) + "Response");
  const TElementDef resultDef{nullptr, TXSKind::Contract, efOptional | efNillable, op.ResultNamespace, op.ResultType};
  // The definition below keeps only a pointer to the name, so this array must live until
  // WriteValue has returned.
  const QByteArray name = iface.ReturnName(op).toUtf8();
  TElementDef named = resultDef;
  named.Name = name.constData();
  writer.WriteValue(response, iface.Namespace, named, TSOAPArg::Of(result));
  return writer.Text();
}

// SOAP 1.2 nests the texts in Code/Value and Reason/Text inside the envelope's namespace, while
// SOAP 1.1 wants faultcode and faultstring without any prefix. RaiseFault reads both forms.
QByteArray WriteSOAPFault(const QString &faultCode, const QString &faultString, bool soap12) {
  TEnvelopeWriter writer("fault", soap12);
  pugi::xml_node fault = writer.Envelope().append_child("SOAP-ENV:Body").append_child("SOAP-ENV:Fault");
  if (soap12) {
    fault.append_child("SOAP-ENV:Code").append_child("SOAP-ENV:Value").text().set(faultCode.toUtf8().constData());
    fault.append_child("SOAP-ENV:Reason").append_child("SOAP-ENV:Text").text().set(faultString.toUtf8().constData());
    return writer.Text();
  }
  fault.append_child("faultcode").text().set(faultCode.toUtf8().constData());
  fault.append_child("faultstring").text().set(faultString.toUtf8().constData());
  return writer.Text();
}
