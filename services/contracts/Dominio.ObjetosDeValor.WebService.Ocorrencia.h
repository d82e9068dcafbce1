// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::WebService::Ocorrencia {

// Models an occurrence and the orders attached to it, both kept in numbered slots of the
// TRemotable base. An Ocorrencia owns its Pedido items once they are set, and hands them out again
// as raw pointers. Slot numbers belong to one class alone: Protocolo is 7 in Ocorrencia but 1 in
// Pedido. They must follow the row order of the two tables in the .cpp.
class Ocorrencia : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // Hands a new, empty object to the caller, who must delete it or pass it to an owner.
  static TRemotable *Create() { return new Ocorrencia; }
  Ocorrencia() : TRemotable(RemotableType) {}
  QString CPFResponsavel() const { return GetString(0); }
  void SetCPFResponsavel(const QString &value) { SetString(0, value); }
  bool CPFResponsavel_Specified() const { return IsSpecified(0); }
  QString CodigoIntegracao() const { return GetString(1); }
  void SetCodigoIntegracao(const QString &value) { SetString(1, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(1); }
  QString Descricao() const { return GetString(2); }
  void SetDescricao(const QString &value) { SetString(2, value); }
  bool Descricao_Specified() const { return IsSpecified(2); }
  QString NomeResponsavel() const { return GetString(3); }
  void SetNomeResponsavel(const QString &value) { SetString(3, value); }
  bool NomeResponsavel_Specified() const { return IsSpecified(3); }
  QString NumeroCargaEmbarcador() const { return GetString(4); }
  void SetNumeroCargaEmbarcador(const QString &value) { SetString(4, value); }
  bool NumeroCargaEmbarcador_Specified() const { return IsSpecified(4); }
  // NumeroOcorrencia is an int and NumeroCargaEmbarcador a string, so the base call differs even
  // though both names begin alike.
  int NumeroOcorrencia() const { return GetInt(5); }
  void SetNumeroOcorrencia(int value) { SetInt(5, value); }
  bool NumeroOcorrencia_Specified() const { return IsSpecified(5); }
  // Pedido is defined after this class, so its name has to be declared beforehand. The path starts
  // from the global scope because a bare Ocorrencia in here means the class, not the namespace.
  // The pointers returned are for use only, not for deletion.
  std::vector<::Dominio::ObjetosDeValor::WebService::Ocorrencia::Pedido *> Pedidos() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Ocorrencia::Pedido>(6); }
  // Takes the whole list at once and becomes its owner. To keep working with an item after this
  // call, fetch it through Pedidos().
  void SetPedidos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Ocorrencia::Pedido>> value) { SetItemsFrom(6, std::move(value)); }
  bool Pedidos_Specified() const { return IsSpecified(6); }
  int Protocolo() const { return GetInt(7); }
  void SetProtocolo(int value) { SetInt(7, value); }
  bool Protocolo_Specified() const { return IsSpecified(7); }
  // Slot 8 is separate from Protocolo in slot 7. Both are plain ints, so a mix-up would compile
  // without complaint.
  int ProtocoloCarga() const { return GetInt(8); }
  void SetProtocoloCarga(int value) { SetInt(8, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(8); }
};

// One order inside the Pedidos list, identified by a text number and an integer protocol. It
// belongs to the Ocorrencia namespace and is a type apart from the contracts in
// WebService::Pedido.
class Pedido : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // The descriptor's factory entry, which lets list items be created from the type description
  // without naming this class.
  static TRemotable *Create() { return new Pedido; }
  Pedido() : TRemotable(RemotableType) {}
  QString NumeroEmbarcador() const { return GetString(0); }
  void SetNumeroEmbarcador(const QString &value) { SetString(0, value); }
  bool NumeroEmbarcador_Specified() const { return IsSpecified(0); }
  int Protocolo() const { return GetInt(1); }
  void SetProtocolo(int value) { SetInt(1, value); }
  bool Protocolo_Specified() const { return IsSpecified(1); }
};

}  // namespace

