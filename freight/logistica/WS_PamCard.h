#pragma once
// The freight-payment provider's transaction service (WSTransacional), registered with the
// SOAP runtime while the module loads; nothing in the system calls it.
#include <SOAPHTTPClient.h>

namespace WS_PamCard {

// The provider's service namespace.
inline constexpr const char *NS_PamCard = "http://webservice.pamcard.jee.pamcary.com.br";

class fieldTO : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new fieldTO; }
  fieldTO() : TRemotable(RemotableType) {}
  QString key() const { return GetString(0); }
  void Setkey(const QString &value) { SetString(0, value); }
  bool key_Specified() const { return IsSpecified(0); }
  QString value() const { return GetString(1); }
  void Setvalue(const QString &value) { SetString(1, value); }
  bool value_Specified() const { return IsSpecified(1); }
};

// The request owns its fields and releases them with itself.
class requestTO : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new requestTO; }
  requestTO() : TRemotable(RemotableType) {}
  QString context() const { return GetString(0); }
  void Setcontext(const QString &value) { SetString(0, value); }
  bool context_Specified() const { return IsSpecified(0); }
  std::vector<fieldTO *> fields() const { return GetItems<fieldTO>(1); }
  void Setfields(std::vector<std::unique_ptr<fieldTO>> value) { SetItemsFrom(1, std::move(value)); }
  bool fields_Specified() const { return IsSpecified(1); }
};

// responseTO: the array of fieldTO that execute answers.
struct WSTransacional {
  static const TInterfaceDef Interface;
};

}  // namespace WS_PamCard
