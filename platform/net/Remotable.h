#pragma once
// Remotable types of the SOAP runtime. A data contract is described once as
// data (its namespace, XML name and element table) and every contract object
// stores its element values generically; bindings derive thin typed classes
// whose accessors name the elements.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <stdexcept>
#include <vector>

enum class TXSKind : unsigned char {
  String, Int, Long, Boolean, Double, Decimal, DateTime, AnyType, Enumeration, Contract, List, Bytes
};

// Element flags as registered: 1 the element may be absent, 4 it may be nil, 8 a list element
// whose items stand directly in the contract, each named as the element (no wrapper element).
enum TElementFlag { efOptional = 1, efNillable = 4, efInline = 8 };

class TRemotable;

struct TElementDef {
  const char *Name;  // wire name
  TXSKind Kind;
  int Flags;
  // Contract and enumeration elements: the type's namespace URI and XML name.
  // List elements: the item type's (contracts and enumerations only).
  const char *TypeNamespace = nullptr;
  const char *TypeName = nullptr;
  // List elements only.
  TXSKind ItemKind = TXSKind::String;
  const char *ItemName = nullptr;
  // A member inherited from a base contract of another namespace: the base's URI.
  const char *Namespace = nullptr;
};

struct TRemotableClassDef {
  const char *Namespace;  // URI
  const char *XmlName;
  const TElementDef *Elements;
  int ElementCount;
  TRemotable *(*Create)();
};

struct TEnumDef {
  const char *Namespace;  // URI
  const char *XmlName;
  const char *const *Values;  // wire names, in declared order (positions count from 0)
  int Count;
  QString Name(int position) const;  // raises for a position outside the list
  int Position(const QString &name) const;  // -1 when the name is not a value
};

// Namespace of the lists of scalars and of the XML Schema instance attributes.
inline constexpr const char *kSerializationArraysNS = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
inline constexpr const char *kXMLSchemaNS = "http://www.w3.org/2001/XMLSchema";
inline constexpr const char *kXMLSchemaInstanceNS = "http://www.w3.org/2001/XMLSchema-instance";

// XML Schema name of a scalar kind ("string", "int", ...).
QString XSTypeName(TXSKind kind);

// An exact decimal, kept as its canonical XML Schema text.
class TXSDecimal {
public:
  TXSDecimal() = default;
  // Raises std::invalid_argument when the text is no xs:decimal.
  explicit TXSDecimal(const QString &decimalString);
  static std::unique_ptr<TXSDecimal> FromString(const QString &decimalString);
  // `decimals` places, rounded half away from zero.
  static std::unique_ptr<TXSDecimal> FromDouble(double value, int decimals);
  const QString &DecimalString() const { return text; }
  double AsDouble() const { return text.toDouble(); }

private:
  QString text = "0";
};

class TXSDateTime {
public:
  TXSDateTime() = default;
  explicit TXSDateTime(const QDateTime &value) : value(value) {}
  // Raises std::invalid_argument when the text is no xs:dateTime.
  static std::unique_ptr<TXSDateTime> FromXSString(const QString &text);
  const QDateTime &AsDateTime() const { return value; }
  QString NativeToXS() const;

private:
  QDateTime value;
};

// The value of one element of a contract object; which members are used
// depends on the element's kind.
struct TFieldValue {
  QVariant Scalar;  // string, int, long, boolean, double, anyType, enumeration position, bytes
  std::unique_ptr<TRemotable> Contract;
  std::unique_ptr<TXSDecimal> Decimal;
  std::unique_ptr<TXSDateTime> DateTime;
  std::vector<std::unique_ptr<TRemotable>> Items;  // a list of contracts
  QVariantList ScalarItems;                        // a list of scalars or enumeration positions
};

// The remotable base: owns the values of its elements (nested contracts,
// list items, decimal and date-time wrappers) and one specified flag each.
class TRemotable {
public:
  explicit TRemotable(const TRemotableClassDef &def);
  virtual ~TRemotable();
  TRemotable(const TRemotable &) = delete;
  TRemotable &operator=(const TRemotable &) = delete;

  const TRemotableClassDef &ClassDef() const { return def; }
  int IndexOf(const QString &elementName) const;  // -1 when the contract has no such element
  bool IsSpecified(int index) const { return specified.at(size_t(index)); }
  const TFieldValue &Field(int index) const { return fields.at(size_t(index)); }
  // Gives write access and sets the element's specified flag.
  TFieldValue &SetField(int index);

  QString GetString(int index) const;
  int GetInt(int index) const;
  qint64 GetLong(int index) const;
  bool GetBoolean(int index) const;
  double GetDouble(int index) const;
  TXSDecimal *GetDecimal(int index) const { return Field(index).Decimal.get(); }
  TXSDateTime *GetDateTime(int index) const { return Field(index).DateTime.get(); }
  QVariant GetAnyType(int index) const { return Field(index).Scalar; }
  int GetEnum(int index) const { return Field(index).Scalar.toInt(); }
  TRemotable *GetContract(int index) const { return Field(index).Contract.get(); }
  QByteArray GetBytes(int index) const { return Field(index).Scalar.toByteArray(); }
  QStringList GetStringItems(int index) const;
  QList<int> GetIntItems(int index) const;
  template <class T> std::vector<T *> GetItems(int index) const {
    std::vector<T *> out;
    for (const auto &item : Field(index).Items) out.push_back(static_cast<T *>(item.get()));
    return out;
  }

  // Typed access for derived contracts; templates, so that a contract can name
  // contracts declared after it.
  template <class T> T *GetContractAs(int index) const { return static_cast<T *>(GetContract(index)); }
  template <class T> void SetContractFrom(int index, std::unique_ptr<T> value) { SetContract(index, std::move(value)); }
  template <class T> void SetItemsFrom(int index, std::vector<std::unique_ptr<T>> items) {
    std::vector<std::unique_ptr<TRemotable>> generic;
    for (auto &item : items) generic.push_back(std::move(item));
    SetItems(index, std::move(generic));
  }

  // Each setter stores the value, takes ownership of objects and sets the flag.
  void SetString(int index, const QString &value) { SetField(index).Scalar = value; }
  void SetInt(int index, int value) { SetField(index).Scalar = value; }
  void SetLong(int index, qint64 value) { SetField(index).Scalar = value; }
  void SetBoolean(int index, bool value) { SetField(index).Scalar = value; }
  void SetDouble(int index, double value) { SetField(index).Scalar = value; }
  void SetDecimal(int index, std::unique_ptr<TXSDecimal> value) { SetField(index).Decimal = std::move(value); }
  void SetDateTime(int index, std::unique_ptr<TXSDateTime> value) { SetField(index).DateTime = std::move(value); }
  void SetAnyType(int index, const QVariant &value) { SetField(index).Scalar = value; }
  void SetEnum(int index, int position) { SetField(index).Scalar = position; }
  void SetContract(int index, std::unique_ptr<TRemotable> value) { SetField(index).Contract = std::move(value); }
  void SetBytes(int index, const QByteArray &value) { SetField(index).Scalar = value; }
  void SetItems(int index, std::vector<std::unique_ptr<TRemotable>> items);
  void SetScalarItems(int index, const QVariantList &items) { SetField(index).ScalarItems = items; }

private:
  const TRemotableClassDef &def;
  std::vector<TFieldValue> fields;
  std::vector<bool> specified;
};
