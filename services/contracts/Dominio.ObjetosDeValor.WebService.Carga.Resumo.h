// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::WebService::Carga::Resumo {

// Wraps the rows of the summary contracts in typed accessors, with the values themselves kept in
// the TRemotable base. Data nests from Carga to Pedido to Documento through list properties, whose
// setters take ownership of the items. Each accessor's number must match its row in the class's
// table, and the same property name can have another number in another class.
class Carga : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Carga; }
  Carga() : TRemotable(RemotableType) {}
  QString NumeroCarga() const { return GetString(0); }
  void SetNumeroCarga(const QString &value) { SetString(0, value); }
  bool NumeroCarga_Specified() const { return IsSpecified(0); }
  // Class Carga shares its name with an enclosing namespace, and here the short name finds the
  // class. The leading :: makes the path start at the global namespace and so reach
  // Resumo::Pedido.
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Pedido *> Pedidos() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Pedido>(1); }
  void SetPedidos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Pedido>> value) { SetItemsFrom(1, std::move(value)); }
  bool Pedidos_Specified() const { return IsSpecified(1); }
  // Slot 2 here, but slot 3 for Protocolo in Pedido, because each index counts rows in its own
  // class's table.
  int Protocolo() const { return GetInt(2); }
  void SetProtocolo(int value) { SetInt(2, value); }
  bool Protocolo_Specified() const { return IsSpecified(2); }
  QString Situacao() const { return GetString(3); }
  void SetSituacao(const QString &value) { SetString(3, value); }
  bool Situacao_Specified() const { return IsSpecified(3); }
};

// Four string properties and no nested objects, which makes this the lowest level of the summary.
// Status and CodigoMensagem are text, so a caller compares strings and not numbers.
class Documento : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Documento; }
  Documento() : TRemotable(RemotableType) {}
  QString ChaveCTe() const { return GetString(0); }
  void SetChaveCTe(const QString &value) { SetString(0, value); }
  bool ChaveCTe_Specified() const { return IsSpecified(0); }
  QString CodigoMensagem() const { return GetString(1); }
  void SetCodigoMensagem(const QString &value) { SetString(1, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  QString Status() const { return GetString(3); }
  void SetStatus(const QString &value) { SetString(3, value); }
  bool Status_Specified() const { return IsSpecified(3); }
};

class Pedido : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Pedido; }
  Pedido() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Documento *> CTe() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Documento>(0); }
  // Replaces the list in slot 0 and leaves the NFSe list in slot 1 alone. A given Documento can be
  // in just one of the two, since a unique_ptr has a single owner.
  void SetCTe(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Documento>> value) { SetItemsFrom(0, std::move(value)); }
  bool CTe_Specified() const { return IsSpecified(0); }
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Documento *> NFSe() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Documento>(1); }
  void SetNFSe(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Documento>> value) { SetItemsFrom(1, std::move(value)); }
  bool NFSe_Specified() const { return IsSpecified(1); }
  QString NumeroPedidoEmbarcador() const { return GetString(2); }
  void SetNumeroPedidoEmbarcador(const QString &value) { SetString(2, value); }
  bool NumeroPedidoEmbarcador_Specified() const { return IsSpecified(2); }
  int Protocolo() const { return GetInt(3); }
  void SetProtocolo(int value) { SetInt(3, value); }
  // Tells a Protocolo that was set to 0 from one that was not set.
  bool Protocolo_Specified() const { return IsSpecified(3); }
};

}  // namespace

