// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira {

// Gives typed access to a loading request and the orders and products inside it. Carregamento owns
// the top level and refers to contracts from the Embarcador namespaces for branch, vehicle, driver
// and carrier; its Pedidos list leads to Pedido, whose Produtos list leads to Produto. The classes
// have no data fields of their own: each accessor hands a fixed index to TRemotable, and that
// index must equal the element's row in the .cpp table. To build a request, fill the products
// first, move them into an order, then move the orders into the Carregamento.
class Carregamento : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // The raw pointer it returns is owned by the caller; the descriptor in the .cpp file stores the
  // address of this function.
  static TRemotable *Create() { return new Carregamento; }
  Carregamento() : TRemotable(RemotableType) {}
  QString DataHoraEncaixe() const { return GetString(0); }
  // The date and time travel as text, not as a TXSDateTime, so the caller has to supply the
  // format, and nothing here checks it.
  void SetDataHoraEncaixe(const QString &value) { SetString(0, value); }
  bool DataHoraEncaixe_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::Embarcador::Filial::Filial *Filial() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial>(1); }
  // Filial is the name of a namespace, a class and this class's getter all at once, so the path
  // from the global scope is needed to reach the type.
  void SetFilial(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial> value) { SetContractFrom(1, std::move(value)); }
  bool Filial_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular *ModeloVeicular() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular>(2); }
  void SetModeloVeicular(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular> value) { SetContractFrom(2, std::move(value)); }
  bool ModeloVeicular_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista *Motorista() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>(3); }
  void SetMotorista(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista> value) { SetContractFrom(3, std::move(value)); }
  bool Motorista_Specified() const { return IsSpecified(3); }
  std::vector<::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira::Pedido *> Pedidos() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira::Pedido>(4); }
  // Moves the whole vector in, replacing the need to add orders one by one; the caller's
  // unique_ptrs are given up with it.
  void SetPedidos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira::Pedido>> value) { SetItemsFrom(4, std::move(value)); }
  bool Pedidos_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador *TipoCarga() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador>(5); }
  // The parameter type is TipoCargaEmbarcador although the element is called TipoCarga, in line
  // with the type name in the table row.
  void SetTipoCarga(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador> value) { SetContractFrom(5, std::move(value)); }
  bool TipoCarga_Specified() const { return IsSpecified(5); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao *TipoOperacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao>(6); }
  void SetTipoOperacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao> value) { SetContractFrom(6, std::move(value)); }
  bool TipoOperacao_Specified() const { return IsSpecified(6); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *Transportador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(7); }
  // The carrier is passed as an Empresa from the Pessoas namespace, whose header is included after
  // these classes.
  void SetTransportador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(7, std::move(value)); }
  bool Transportador_Specified() const { return IsSpecified(7); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *Veiculo() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(8); }
  void SetVeiculo(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(8, std::move(value)); }
  bool Veiculo_Specified() const { return IsSpecified(8); }
};

// Represents one order in the Pedidos list. Its three numbers are all ints at indexes 0 to 2, so
// the compiler cannot tell if two of them are exchanged.
class Pedido : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Pedido; }
  Pedido() : TRemotable(RemotableType) {}
  int CodigoIntegracao() const { return GetInt(0); }
  void SetCodigoIntegracao(int value) { SetInt(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  int IdLote() const { return GetInt(1); }
  void SetIdLote(int value) { SetInt(1, value); }
  // Needed to tell a batch number of 0 that was set from one that was left out, since the getter
  // returns a plain int.
  bool IdLote_Specified() const { return IsSpecified(1); }
  int IdProposta() const { return GetInt(2); }
  void SetIdProposta(int value) { SetInt(2, value); }
  bool IdProposta_Specified() const { return IsSpecified(2); }
  // The returned vector is a separate container, so appending a product to it does not add the
  // product to the order; use SetProdutos for that.
  std::vector<::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira::Produto *> Produtos() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira::Produto>(3); }
  void SetProdutos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira::Produto>> value) { SetItemsFrom(3, std::move(value)); }
  bool Produtos_Specified() const { return IsSpecified(3); }
};

// Represents one product line of an order, with a text code and two decimal amounts.
class Produto : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Produto; }
  Produto() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  TXSDecimal *Peso() const { return GetDecimal(1); }
  // Weight and quantity are TXSDecimal objects handed over by unique_ptr, not double values, so a
  // caller has to build the object before setting it.
  void SetPeso(std::unique_ptr<TXSDecimal> value) { SetDecimal(1, std::move(value)); }
  bool Peso_Specified() const { return IsSpecified(1); }
  // Returns a pointer, not a number, so check Quantidade_Specified before reading through it.
  TXSDecimal *Quantidade() const { return GetDecimal(2); }
  void SetQuantidade(std::unique_ptr<TXSDecimal> value) { SetDecimal(2, std::move(value)); }
  bool Quantidade_Specified() const { return IsSpecified(2); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"
#include "Dominio.ObjetosDeValor.Embarcador.Filial.h"
#include "Dominio.ObjetosDeValor.Embarcador.Frota.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pessoas.h"
