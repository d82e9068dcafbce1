// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::WebService::Carga::Agrupamento {

// Gives typed access to rows held by the TRemotable base. A property is a getter, a setter and a
// _Specified test that share one index, and that index is the property's row in the class's
// element table. The classes declare no instance fields, so what SetCodigoAgrupador stores goes to
// slot 0 of the base. An Agrupador reaches PedidoAgrupamento and Roteirizacao objects through its
// two list properties. Moving a table row means changing the index in all three methods of each
// property it shifts.
class Agrupador : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // Returns a bare pointer to a new object, so the caller takes on its deletion. RemotableType
  // stores this function's address, which lets an object be made from the class definition alone.
  static TRemotable *Create() { return new Agrupador; }
  // Hands this class's own definition to the base, so that indexes 0 to 6 below refer to
  // Agrupador's rows and not to those of another type.
  Agrupador() : TRemotable(RemotableType) {}
  QString CodigoAgrupador() const { return GetString(0); }
  void SetCodigoAgrupador(const QString &value) { SetString(0, value); }
  bool CodigoAgrupador_Specified() const { return IsSpecified(0); }
  QString DataPrevisaoInicioViagem() const { return GetString(1); }
  void SetDataPrevisaoInicioViagem(const QString &value) { SetString(1, value); }
  bool DataPrevisaoInicioViagem_Specified() const { return IsSpecified(1); }
  // The result is a new vector of bare pointers. Adding to or erasing from that vector does not
  // change the list in slot 2; SetPedidos is the way to replace it.
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::PedidoAgrupamento *> Pedidos() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::PedidoAgrupamento>(2); }
  // Taking the vector by value and moving it on passes ownership of the items into this object.
  // The caller's unique_ptrs are empty after it moves them in, so pointers needed later must be
  // fetched again through Pedidos.
  void SetPedidos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::PedidoAgrupamento>> value) { SetItemsFrom(2, std::move(value)); }
  bool Pedidos_Specified() const { return IsSpecified(2); }
  // Inside this class the plain name Roteirizacao means this method, which hides the class of the
  // same name. The item type therefore has to be written with its full path from the global
  // namespace.
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::Roteirizacao *> Roteirizacao() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::Roteirizacao>(3); }
  void SetRoteirizacao(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::Roteirizacao>> value) { SetItemsFrom(3, std::move(value)); }
  bool Roteirizacao_Specified() const { return IsSpecified(3); }
  QString TipoViagem() const { return GetString(4); }
  void SetTipoViagem(const QString &value) { SetString(4, value); }
  bool TipoViagem_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *Transportadora() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(5); }
  // The Pessoas header is included after the classes, so this declaration works with Empresa
  // through a pointer type and not by value.
  void SetTransportadora(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(5, std::move(value)); }
  bool Transportadora_Specified() const { return IsSpecified(5); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *Veiculo() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(6); }
  void SetVeiculo(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(6, std::move(value)); }
  bool Veiculo_Specified() const { return IsSpecified(6); }
};

// Its ten properties use slots 0 to 9. Expedidor and Recebedor return the same pointer type, so
// mixing up indexes 2 and 8 would still compile.
class PedidoAgrupamento : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PedidoAgrupamento; }
  PedidoAgrupamento() : TRemotable(RemotableType) {}
  QString DataCarregamento() const { return GetString(0); }
  void SetDataCarregamento(const QString &value) { SetString(0, value); }
  bool DataCarregamento_Specified() const { return IsSpecified(0); }
  QString DataPrevisaoEntrega() const { return GetString(1); }
  void SetDataPrevisaoEntrega(const QString &value) { SetString(1, value); }
  bool DataPrevisaoEntrega_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Expedidor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(2); }
  void SetExpedidor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(2, std::move(value)); }
  bool Expedidor_Specified() const { return IsSpecified(2); }
  int IDIntegracao() const { return GetInt(3); }
  void SetIDIntegracao(int value) { SetInt(3, value); }
  // GetInt returns a plain int, which has no spare value for "not set". A 0 from IDIntegracao is
  // therefore ambiguous until this test is consulted.
  bool IDIntegracao_Specified() const { return IsSpecified(3); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal *> NotasFiscal() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal>(4); }
  void SetNotasFiscal(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal>> value) { SetItemsFrom(4, std::move(value)); }
  bool NotasFiscal_Specified() const { return IsSpecified(4); }
  QString NumeroCarga() const { return GetString(5); }
  void SetNumeroCarga(const QString &value) { SetString(5, value); }
  bool NumeroCarga_Specified() const { return IsSpecified(5); }
  QString NumeroPedido() const { return GetString(6); }
  void SetNumeroPedido(const QString &value) { SetString(6, value); }
  bool NumeroPedido_Specified() const { return IsSpecified(6); }
  bool PedidoDeEncaixe() const { return GetBoolean(7); }
  void SetPedidoDeEncaixe(bool value) { SetBoolean(7, value); }
  // Separates an unset flag from one set to false, which the bool from PedidoDeEncaixe cannot do
  // by itself.
  bool PedidoDeEncaixe_Specified() const { return IsSpecified(7); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Recebedor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(8); }
  void SetRecebedor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(8, std::move(value)); }
  bool Recebedor_Specified() const { return IsSpecified(8); }
  bool Reentrega() const { return GetBoolean(9); }
  void SetReentrega(bool value) { SetBoolean(9, value); }
  bool Reentrega_Specified() const { return IsSpecified(9); }
};

// The item type of Agrupador's Roteirizacao list. Sequencia is a stored value at index 5, so it
// does not follow from an item's place in the list.
class Roteirizacao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Roteirizacao; }
  Roteirizacao() : TRemotable(RemotableType) {}
  QString DataInicioDescarregamento() const { return GetString(0); }
  void SetDataInicioDescarregamento(const QString &value) { SetString(0, value); }
  bool DataInicioDescarregamento_Specified() const { return IsSpecified(0); }
  QString DataPrevisaoChegada() const { return GetString(1); }
  void SetDataPrevisaoChegada(const QString &value) { SetString(1, value); }
  bool DataPrevisaoChegada_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Destinatario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(2); }
  void SetDestinatario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(2, std::move(value)); }
  bool Destinatario_Specified() const { return IsSpecified(2); }
  QString IdEntrega() const { return GetString(3); }
  void SetIdEntrega(const QString &value) { SetString(3, value); }
  bool IdEntrega_Specified() const { return IsSpecified(3); }
  QString JanelaDeRecebimento() const { return GetString(4); }
  void SetJanelaDeRecebimento(const QString &value) { SetString(4, value); }
  bool JanelaDeRecebimento_Specified() const { return IsSpecified(4); }
  int Sequencia() const { return GetInt(5); }
  void SetSequencia(int value) { SetInt(5, value); }
  bool Sequencia_Specified() const { return IsSpecified(5); }
  // The value is a whole number of minutes going by its name, so an hour and a half is 90.
  int TempoDescarregamentoMinutos() const { return GetInt(6); }
  void SetTempoDescarregamentoMinutos(int value) { SetInt(6, value); }
  bool TempoDescarregamentoMinutos_Specified() const { return IsSpecified(6); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.Frota.h"
#include "Dominio.ObjetosDeValor.Embarcador.NFe.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pessoas.h"
