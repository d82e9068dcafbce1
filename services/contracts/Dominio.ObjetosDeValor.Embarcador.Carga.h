// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::Carga {

// Gives typed access to the contracts of this namespace: the classes declare no instance fields
// and forward getters, setters and _Specified checks to TRemotable with a fixed slot number. That
// number is the row position in the class's table in the .cpp file, so accessor kind and number
// must agree with the row. An object starts from its class record, handed to the base by the
// constructor, or from Create when just the record is at hand. Decimals and nested contracts go in
// as unique_ptr and come back as plain pointers. Other contract headers are included after the
// last class.
class AgrupamentoCarga : public TRemotable {
public:
  // One record shared by the objects of the class. It is declared here and defined next to its
  // table in the .cpp file, so a new class without that definition compiles but fails to link once
  // the record is used.
  static const TRemotableClassDef RemotableType;
  // Returns the new object as a base pointer so that its address fits the factory entry of the
  // class record. The caller receives a bare pointer and has to take ownership of it.
  static TRemotable *Create() { return new AgrupamentoCarga; }
  // The record goes to the base before the body runs, so the object is tied to its own table from
  // the start and the slot numbers below have a meaning.
  AgrupamentoCarga() : TRemotable(RemotableType) {}
  // An int cannot say by itself that nothing was given. Use the _Specified method when a 0 has to
  // be told from a missing value.
  int ProtocoloCargaAgrupadora() const { return GetInt(0); }
  void SetProtocoloCargaAgrupadora(int value) { SetInt(0, value); }
  bool ProtocoloCargaAgrupadora_Specified() const { return IsSpecified(0); }
  // The list comes back by value. Appending to the result changes a copy; to change the object,
  // pass the edited list to the setter.
  QList<int> ProtocoloCargasAgrupadas() const { return GetIntItems(1); }
  // IntVariants turns the ints into variants because SetScalarItems is used for string lists as
  // well. ProtocoloCargaAgrupadora and ProtocoloCargasAgrupadas differ by a few letters, but the
  // first is a single int and this one a list.
  void SetProtocoloCargasAgrupadas(const QList<int> &value) { SetScalarItems(1, IntVariants(value)); }
  bool ProtocoloCargasAgrupadas_Specified() const { return IsSpecified(1); }
};

// Carries an attachment's content, extension and name as three independent strings. Nothing here
// derives one from another.
class Anexo : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Anexo; }
  Anexo() : TRemotable(RemotableType) {}
  // Plain text as far as this class goes: no encoding or decoding takes place, so the caller must
  // supply the content in the form the service expects.
  QString Arquivo() const { return GetString(0); }
  void SetArquivo(const QString &value) { SetString(0, value); }
  bool Arquivo_Specified() const { return IsSpecified(0); }
  // Kept apart from Nome. If Nome already ends in an extension, this value is neither filled from
  // it nor compared with it.
  QString Extensao() const { return GetString(1); }
  void SetExtensao(const QString &value) { SetString(1, value); }
  bool Extensao_Specified() const { return IsSpecified(1); }
  QString Nome() const { return GetString(2); }
  void SetNome(const QString &value) { SetString(2, value); }
  bool Nome_Specified() const { return IsSpecified(2); }
};

// Names the responsible party and the insurer by CNPJ, and gives the policy and the endorsement by
// number. All five members are strings and none is checked against another.
class Averbacao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Averbacao; }
  Averbacao() : TRemotable(RemotableType) {}
  // Text and not a number: a CNPJ has 14 digits, too many for a 32-bit int, and a leading zero
  // would be lost. Length and check digits are not tested here.
  QString CNPJResponsavel() const { return GetString(0); }
  void SetCNPJResponsavel(const QString &value) { SetString(0, value); }
  bool CNPJResponsavel_Specified() const { return IsSpecified(0); }
  QString CNPJSeguradora() const { return GetString(1); }
  void SetCNPJSeguradora(const QString &value) { SetString(1, value); }
  bool CNPJSeguradora_Specified() const { return IsSpecified(1); }
  QString NomeSeguradora() const { return GetString(2); }
  void SetNomeSeguradora(const QString &value) { SetString(2, value); }
  bool NomeSeguradora_Specified() const { return IsSpecified(2); }
  // The policy number at 3 and the Averbacao number at 4 have the same type, so swapping the two
  // calls would compile without a warning.
  QString NumeroApolice() const { return GetString(3); }
  void SetNumeroApolice(const QString &value) { SetString(3, value); }
  bool NumeroApolice_Specified() const { return IsSpecified(3); }
  QString NumeroAverbacao() const { return GetString(4); }
  void SetNumeroAverbacao(const QString &value) { SetString(4, value); }
  bool NumeroAverbacao_Specified() const { return IsSpecified(4); }
};

// Inside the nested MontagemCarga namespace the bare name BlocoCarregamento means the class
// declared there. Code that needs this one in that scope has to qualify it with Carga.
class BlocoCarregamento : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BlocoCarregamento; }
  BlocoCarregamento() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

// One product line of an order in a load. Six of its eight members are decimals, held as
// TXSDecimal objects and not as double, so they follow the ownership rules of the pointer-based
// accessors.
class CargaPedidoProduto : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CargaPedidoProduto; }
  CargaPedidoProduto() : TRemotable(RemotableType) {}
  QString NumeroLotePedidoProdutoLote() const { return GetString(0); }
  void SetNumeroLotePedidoProdutoLote(const QString &value) { SetString(0, value); }
  bool NumeroLotePedidoProdutoLote_Specified() const { return IsSpecified(0); }
  // Yields a pointer, not a number, so test it before use. The method is const, yet the TXSDecimal
  // it points to is not, so a caller could alter the amount through it.
  TXSDecimal *PesoTotalEmbalagem() const { return GetDecimal(1); }
  // Takes the unique_ptr by value and moves it on. The caller's pointer is empty afterwards, so
  // one TXSDecimal cannot serve two setters; build a second one for the next member.
  void SetPesoTotalEmbalagem(std::unique_ptr<TXSDecimal> value) { SetDecimal(1, std::move(value)); }
  bool PesoTotalEmbalagem_Specified() const { return IsSpecified(1); }
  TXSDecimal *PesoUnitario() const { return GetDecimal(2); }
  void SetPesoUnitario(std::unique_ptr<TXSDecimal> value) { SetDecimal(2, std::move(value)); }
  bool PesoUnitario_Specified() const { return IsSpecified(2); }
  // A string and not a nested product contract, so the caller gives a product by its text alone.
  QString Produto() const { return GetString(3); }
  void SetProduto(const QString &value) { SetString(3, value); }
  bool Produto_Specified() const { return IsSpecified(3); }
  TXSDecimal *Quantidade() const { return GetDecimal(4); }
  void SetQuantidade(std::unique_ptr<TXSDecimal> value) { SetDecimal(4, std::move(value)); }
  bool Quantidade_Specified() const { return IsSpecified(4); }
  // A slot of its own, 5, beside Quantidade at 4. Setting one leaves the other as it was, and no
  // difference between planned and actual is worked out here.
  TXSDecimal *QuantidadePlanejada() const { return GetDecimal(5); }
  void SetQuantidadePlanejada(std::unique_ptr<TXSDecimal> value) { SetDecimal(5, std::move(value)); }
  bool QuantidadePlanejada_Specified() const { return IsSpecified(5); }
  TXSDecimal *Valor() const { return GetDecimal(6); }
  void SetValor(std::unique_ptr<TXSDecimal> value) { SetDecimal(6, std::move(value)); }
  bool Valor_Specified() const { return IsSpecified(6); }
  // Independent of Valor. Setting Quantidade to 10 and ValorUnitario to 2.5 does not put 25 into
  // Valor; the caller has to supply each figure.
  TXSDecimal *ValorUnitario() const { return GetDecimal(7); }
  void SetValorUnitario(std::unique_ptr<TXSDecimal> value) { SetDecimal(7, std::move(value)); }
  bool ValorUnitario_Specified() const { return IsSpecified(7); }
};

// A load as sent to or received from the service. Branch, cargo type, operation type and vehicle
// model are given by code strings, while driver, vehicle and trailer are nested contracts. Types
// such as Motorista, defined further down, and Veiculo, from a header included at the end, must be
// declared beforehand and can be used here just through pointers.
class Carregamento : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Carregamento; }
  Carregamento() : TRemotable(RemotableType) {}
  // Member and item type share the name BlocosPedidosCarregamento. Within the class the bare name
  // would find this method, so the type has to be written with its full path.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Pedido::BlocosPedidosCarregamento *> BlocosPedidosCarregamento() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Pedido::BlocosPedidosCarregamento>(0); }
  // A vector of unique_ptr cannot be copied, so the caller must pass it with std::move or as a
  // temporary, and gives up the items with it.
  void SetBlocosPedidosCarregamento(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::BlocosPedidosCarregamento>> value) { SetItemsFrom(0, std::move(value)); }
  bool BlocosPedidosCarregamento_Specified() const { return IsSpecified(0); }
  QString CodigoIntegracaoFilial() const { return GetString(1); }
  void SetCodigoIntegracaoFilial(const QString &value) { SetString(1, value); }
  bool CodigoIntegracaoFilial_Specified() const { return IsSpecified(1); }
  // A code, not the TipoCargaEmbarcador contract. This class has no means to look the code up or
  // to check that it exists.
  QString CodigoIntegracaoTipoCarga() const { return GetString(2); }
  void SetCodigoIntegracaoTipoCarga(const QString &value) { SetString(2, value); }
  bool CodigoIntegracaoTipoCarga_Specified() const { return IsSpecified(2); }
  // Refers to the operation by code, whereas Distribuicao nests a full TipoOperacao. Its details,
  // such as the CNPJ lists, are therefore not reachable from a Carregamento.
  QString CodigoIntegracaoTipoOperacao() const { return GetString(3); }
  void SetCodigoIntegracaoTipoOperacao(const QString &value) { SetString(3, value); }
  bool CodigoIntegracaoTipoOperacao_Specified() const { return IsSpecified(3); }
  QString CodigoModeloVeicular() const { return GetString(4); }
  void SetCodigoModeloVeicular(const QString &value) { SetString(4, value); }
  bool CodigoModeloVeicular_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista *Motorista() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>(5); }
  // The method Motorista hides the class Motorista inside this class. Shortening the parameter
  // type to the bare name would make the compiler find the method and reject the line.
  void SetMotorista(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista> value) { SetContractFrom(5, std::move(value)); }
  bool Motorista_Specified() const { return IsSpecified(5); }
  QString NumeroCarregamento() const { return GetString(6); }
  void SetNumeroCarregamento(const QString &value) { SetString(6, value); }
  bool NumeroCarregamento_Specified() const { return IsSpecified(6); }
  QString Observacao() const { return GetString(7); }
  void SetObservacao(const QString &value) { SetString(7, value); }
  bool Observacao_Specified() const { return IsSpecified(7); }
  // The first of three protocol numbers in slots 8 to 10. This one and ProtocoloIntegracaoCarga
  // are ints of the same type, so the compiler will not notice if they are mixed up.
  int ProtocoloCarregamento() const { return GetInt(8); }
  void SetProtocoloCarregamento(int value) { SetInt(8, value); }
  bool ProtocoloCarregamento_Specified() const { return IsSpecified(8); }
  int ProtocoloIntegracaoCarga() const { return GetInt(9); }
  void SetProtocoloIntegracaoCarga(int value) { SetInt(9, value); }
  bool ProtocoloIntegracaoCarga_Specified() const { return IsSpecified(9); }
  // A string, unlike the two protocol numbers before it. Changing it to int would need a change of
  // the row at index 10 as well as of the accessors.
  QString ProtocoloPreCarga() const { return GetString(10); }
  void SetProtocoloPreCarga(const QString &value) { SetString(10, value); }
  bool ProtocoloPreCarga_Specified() const { return IsSpecified(10); }
  // Order protocols alone, without the orders themselves. The list is a copy, in the same way as
  // in AgrupamentoCarga.
  QList<int> ProtocolosPedidos() const { return GetIntItems(11); }
  void SetProtocolosPedidos(const QList<int> &value) { SetScalarItems(11, IntVariants(value)); }
  bool ProtocolosPedidos_Specified() const { return IsSpecified(11); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *Reboque1() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(12); }
  // Same type as Veiculo, one slot earlier, so the slot number is all that separates trailer from
  // vehicle. An object moved in here cannot also be given to SetVeiculo.
  void SetReboque1(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(12, std::move(value)); }
  bool Reboque1_Specified() const { return IsSpecified(12); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *Veiculo() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(13); }
  // The Frota header comes after the last class of this file, so when this header is read first,
  // Veiculo is still incomplete at this point. Inline code here should pass the pointer on and not
  // reach into the object.
  void SetVeiculo(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(13, std::move(value)); }
  bool Veiculo_Specified() const { return IsSpecified(13); }
};

// The stage before a Carregamento as far as its members show: drivers, carrier and vehicle around
// a NumeroPreCarga. It takes several drivers, where Carregamento has room for one.
class CarregamentoPreCarga : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CarregamentoPreCarga; }
  CarregamentoPreCarga() : TRemotable(RemotableType) {}
  // Builds a new vector of typed pointers. Pushing another pointer into the result does not add a
  // driver to the object; that goes through SetMotoristas with owned items.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista *> Motoristas() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>(0); }
  void SetMotoristas(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>> value) { SetItemsFrom(0, std::move(value)); }
  bool Motoristas_Specified() const { return IsSpecified(0); }
  // A string, as ProtocoloPreCarga is in Carregamento, but under another member name. The two
  // classes do not refer to each other.
  QString NumeroPreCarga() const { return GetString(1); }
  void SetNumeroPreCarga(const QString &value) { SetString(1, value); }
  bool NumeroPreCarga_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *Transportador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(2); }
  // The carrier is an Empresa from Pessoas. The member name tells the role and the type tells the
  // shape, so the same Empresa type serves other roles elsewhere in this file.
  void SetTransportador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(2, std::move(value)); }
  bool Transportador_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *Veiculo() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(3); }
  void SetVeiculo(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(3, std::move(value)); }
  bool Veiculo_Specified() const { return IsSpecified(3); }
};

// Has the same two members as BlocoCarregamento, EmpresaResponsavel, FaixaTemperatura and
// TipoDetalhe. They are separate classes without a common base of their own, so a code of one kind
// cannot be passed as another by mistake.
class CentroCusto : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CentroCusto; }
  CentroCusto() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

// A physical container with its seals, weights and measures. Properties of the container type sit
// in the nested TipoContainer, which has a Tara and a PesoLiquido of its own; the values on the
// two levels are not kept in step.
class Container : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Container; }
  Container() : TRemotable(RemotableType) {}
  // Just a stored flag, like InativarCadastro at 5. Setting it updates or deactivates nothing in
  // this program by itself; it is a value for whoever reads the contract.
  bool Atualizar() const { return GetBoolean(0); }
  void SetAtualizar(bool value) { SetBoolean(0, value); }
  bool Atualizar_Specified() const { return IsSpecified(0); }
  int Codigo() const { return GetInt(1); }
  void SetCodigo(int value) { SetInt(1, value); }
  bool Codigo_Specified() const { return IsSpecified(1); }
  // An int here, and also in Navio, Porto, PropostaComercial, TerminalPorto, TipoContainer,
  // Transbordo and Viagem. Other classes such as CentroCusto or Motorista have CodigoIntegracao as
  // a string, so code shared between them must allow for both.
  int CodigoIntegracao() const { return GetInt(2); }
  void SetCodigoIntegracao(int value) { SetInt(2, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(2); }
  // The spelling follows the row name in the table. Method and row can be renamed separately as
  // far as the compiler goes, since the slot number 3 joins them, but the row name is part of the
  // contract.
  TXSDecimal *DencidadeProduto() const { return GetDecimal(3); }
  void SetDencidadeProduto(std::unique_ptr<TXSDecimal> value) { SetDecimal(3, std::move(value)); }
  bool DencidadeProduto_Specified() const { return IsSpecified(3); }
  QString Descricao() const { return GetString(4); }
  void SetDescricao(const QString &value) { SetString(4, value); }
  bool Descricao_Specified() const { return IsSpecified(4); }
  bool InativarCadastro() const { return GetBoolean(5); }
  void SetInativarCadastro(bool value) { SetBoolean(5, value); }
  bool InativarCadastro_Specified() const { return IsSpecified(5); }
  // The seals are three fixed members in slots 6 to 8 and not a list. A fourth seal has no place
  // in this contract.
  QString Lacre1() const { return GetString(6); }
  void SetLacre1(const QString &value) { SetString(6, value); }
  bool Lacre1_Specified() const { return IsSpecified(6); }
  QString Lacre2() const { return GetString(7); }
  void SetLacre2(const QString &value) { SetString(7, value); }
  bool Lacre2_Specified() const { return IsSpecified(7); }
  QString Lacre3() const { return GetString(8); }
  void SetLacre3(const QString &value) { SetString(8, value); }
  bool Lacre3_Specified() const { return IsSpecified(8); }
  QString Numero() const { return GetString(9); }
  void SetNumero(const QString &value) { SetString(9, value); }
  bool Numero_Specified() const { return IsSpecified(9); }
  TXSDecimal *PesoLiquido() const { return GetDecimal(10); }
  void SetPesoLiquido(std::unique_ptr<TXSDecimal> value) { SetDecimal(10, std::move(value)); }
  bool PesoLiquido_Specified() const { return IsSpecified(10); }
  // A whole number, while TipoContainer::Tara is a decimal. Copying the type's figure into this
  // member needs a conversion, and a fraction such as 2200.5 cannot be kept.
  int Tara() const { return GetInt(11); }
  void SetTara(int value) { SetInt(11, value); }
  bool Tara_Specified() const { return IsSpecified(11); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer *TipoContainer() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer>(12); }
  // Method and class share the name TipoContainer, so the full path in the parameter is required,
  // not a matter of style.
  void SetTipoContainer(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer> value) { SetContractFrom(12, std::move(value)); }
  bool TipoContainer_Specified() const { return IsSpecified(12); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeContainer TipoPropriedade() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeContainer(GetEnum(13)); }
  // The enumeration goes to the base as an int and the getter casts it back. Neither direction
  // compares the number with the known enumerators, so code that switches on the value should have
  // a default branch.
  void SetTipoPropriedade(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeContainer value) { SetEnum(13, int(value)); }
  bool TipoPropriedade_Specified() const { return IsSpecified(13); }
  // The last slot, 14 of 0 to 14. The volume is not derived from the MetrosCubicos of the
  // container type.
  TXSDecimal *Volume() const { return GetDecimal(14); }
  void SetVolume(std::unique_ptr<TXSDecimal> value) { SetDecimal(14, std::move(value)); }
  bool Volume_Specified() const { return IsSpecified(14); }
};

// Groups an operation, a distributing carrier and a vehicle. The three members are nested
// contracts, so there is no code or number in this class that identifies the distribution itself.
class Distribuicao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Distribuicao; }
  Distribuicao() : TRemotable(RemotableType) {}
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao *TipoOperacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao>(0); }
  // Takes over a complete TipoOperacao. Because ownership is exclusive, two Distribuicao objects
  // with the same operation need two TipoOperacao objects of equal content.
  void SetTipoOperacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao> value) { SetContractFrom(0, std::move(value)); }
  bool TipoOperacao_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *TransportadorDistribuidor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(1); }
  // Uses the same Empresa type as Transportador in CarregamentoPreCarga, but in the role of
  // distributor, so check the member name and not the type when wiring data.
  void SetTransportadorDistribuidor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(1, std::move(value)); }
  bool TransportadorDistribuidor_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *Veiculo() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(2); }
  void SetVeiculo(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(2, std::move(value)); }
  bool Veiculo_Specified() const { return IsSpecified(2); }
};

// One compartment of a vehicle model, placed by Coluna and Piso and sized by Capacidade in a given
// unit. ModeloVeicular holds a list of these in its DivisaoCapacidade.
class DivisaoCapacidadeModeloVeicular : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new DivisaoCapacidadeModeloVeicular; }
  DivisaoCapacidadeModeloVeicular() : TRemotable(RemotableType) {}
  // The amount means little without UnidadeDeMedida at slot 5, and the two are set separately.
  // Replacing the unit does not convert the capacity.
  TXSDecimal *Capacidade() const { return GetDecimal(0); }
  void SetCapacidade(std::unique_ptr<TXSDecimal> value) { SetDecimal(0, std::move(value)); }
  bool Capacidade_Specified() const { return IsSpecified(0); }
  int Codigo() const { return GetInt(1); }
  void SetCodigo(int value) { SetInt(1, value); }
  bool Codigo_Specified() const { return IsSpecified(1); }
  // Coluna and Piso are plain ints to the caller, though their table rows differ from Codigo's in
  // the third column. Ask Coluna_Specified before taking a 0 as a real column.
  int Coluna() const { return GetInt(2); }
  void SetColuna(int value) { SetInt(2, value); }
  bool Coluna_Specified() const { return IsSpecified(2); }
  QString Descricao() const { return GetString(3); }
  void SetDescricao(const QString &value) { SetString(3, value); }
  bool Descricao_Specified() const { return IsSpecified(3); }
  int Piso() const { return GetInt(4); }
  void SetPiso(int value) { SetInt(4, value); }
  bool Piso_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::UnidadeDeMedida *UnidadeDeMedida() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::UnidadeDeMedida>(5); }
  // The nested unit is an object with code, description and enumeration, not the bare enumeration.
  // The similar names UnidadeDeMedida and UnidadeMedida belong to those two different types.
  void SetUnidadeDeMedida(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::UnidadeDeMedida> value) { SetContractFrom(5, std::move(value)); }
  bool UnidadeDeMedida_Specified() const { return IsSpecified(5); }
};

// A dock given by its code and nothing else; there is no description to fall back on when the code
// is unknown to the reader.
class Doca : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Doca; }
  Doca() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
};

// Pairs an EDI text with its creation date and the int protocol of the load it belongs to. The
// load itself is not nested.
class EDINotfis : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new EDINotfis; }
  EDINotfis() : TRemotable(RemotableType) {}
  // The date is text, as with the other Data members in this file. No parsing or time zone
  // handling happens here, so the caller must write the format that the service reads.
  QString DataCriacaoEDI() const { return GetString(0); }
  void SetDataCriacaoEDI(const QString &value) { SetString(0, value); }
  bool DataCriacaoEDI_Specified() const { return IsSpecified(0); }
  // Holds the EDI content as one string. It is passed along whole, so splitting it into records is
  // left to the caller.
  QString EDI() const { return GetString(1); }
  void SetEDI(const QString &value) { SetString(1, value); }
  bool EDI_Specified() const { return IsSpecified(1); }
  // The link back to the load. It is an int, so the absence of a load has to be asked through
  // ProtocoloCarga_Specified.
  int ProtocoloCarga() const { return GetInt(2); }
  void SetProtocoloCarga(int value) { SetInt(2, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(2); }
};

// Despite the name it does not derive from Empresa and cannot be converted to it; it has a code
// and a description but no CNPJ or address.
class EmpresaResponsavel : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new EmpresaResponsavel; }
  EmpresaResponsavel() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

// A label for a temperature range. Lower and upper limits are not members, so code that needs
// degrees has to find them by the code.
class FaixaTemperatura : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new FaixaTemperatura; }
  FaixaTemperatura() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

// Ties negotiated freight to the operator who entered it and the people listed as approvers. The
// freight amount is not among the members.
class FreteNegociado : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new FreteNegociado; }
  FreteNegociado() : TRemotable(RemotableType) {}
  // The item class is defined just below, so it has to be declared before this line. A pointer
  // type is enough here because nothing in this class looks inside an item.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::FreteNegociadoAprovador *> Aprovadores() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::FreteNegociadoAprovador>(0); }
  // Hands over the list as a whole. To add one approver, the caller has to assemble owned items
  // again and pass the complete vector.
  void SetAprovadores(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::FreteNegociadoAprovador>> value) { SetItemsFrom(0, std::move(value)); }
  bool Aprovadores_Specified() const { return IsSpecified(0); }
  // The operator is written out as CPF and name, not as a nested Funcionario or
  // FreteNegociadoAprovador, so these two slots must be filled separately.
  QString CPFOperador() const { return GetString(1); }
  void SetCPFOperador(const QString &value) { SetString(1, value); }
  bool CPFOperador_Specified() const { return IsSpecified(1); }
  QString NomeOperador() const { return GetString(2); }
  void SetNomeOperador(const QString &value) { SetString(2, value); }
  bool NomeOperador_Specified() const { return IsSpecified(2); }
};

// An approver as a CPF and a name. No state or time of approval is carried, so presence in the
// list is the sole information about the approval.
class FreteNegociadoAprovador : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new FreteNegociadoAprovador; }
  FreteNegociadoAprovador() : TRemotable(RemotableType) {}
  // A CPF has 11 digits and may begin with 0, hence a string. Whether it comes with dots and a
  // dash is not settled here, so compare only after bringing both sides to one form.
  QString CPF() const { return GetString(0); }
  void SetCPF(const QString &value) { SetString(0, value); }
  bool CPF_Specified() const { return IsSpecified(0); }
  QString Nome() const { return GetString(1); }
  void SetNome(const QString &value) { SetString(1, value); }
  bool Nome_Specified() const { return IsSpecified(1); }
};

// An employee or user, with contact data, a Login and a nested access profile. No password is part
// of the contract.
class Funcionario : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Funcionario; }
  Funcionario() : TRemotable(RemotableType) {}
  // Has both a CNPJ and a CPF in neighbouring slots of the same type. Nothing requires one of them
  // to be present or forbids both.
  QString CNPJ() const { return GetString(0); }
  void SetCNPJ(const QString &value) { SetString(0, value); }
  bool CNPJ_Specified() const { return IsSpecified(0); }
  QString CPF() const { return GetString(1); }
  void SetCPF(const QString &value) { SetString(1, value); }
  bool CPF_Specified() const { return IsSpecified(1); }
  QString CodigoIntegracao() const { return GetString(2); }
  void SetCodigoIntegracao(const QString &value) { SetString(2, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(2); }
  QString Email() const { return GetString(3); }
  void SetEmail(const QString &value) { SetString(3, value); }
  bool Email_Specified() const { return IsSpecified(3); }
  QString Login() const { return GetString(4); }
  void SetLogin(const QString &value) { SetString(4, value); }
  bool Login_Specified() const { return IsSpecified(4); }
  QString Nome() const { return GetString(5); }
  void SetNome(const QString &value) { SetString(5, value); }
  bool Nome_Specified() const { return IsSpecified(5); }
  ::Dominio::ObjetosDeValor::Embarcador::Usuarios::PerfilAcesso *PerfilAcesso() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Usuarios::PerfilAcesso>(6); }
  // PerfilAcesso is the method's name and the type's name at once, and the type comes from the
  // Usuarios header at the end of the file. The full path avoids the first problem, and the
  // pointer makes a forward declaration sufficient.
  void SetPerfilAcesso(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Usuarios::PerfilAcesso> value) { SetContractFrom(6, std::move(value)); }
  bool PerfilAcesso_Specified() const { return IsSpecified(6); }
  // Text because an identity document number is not purely a number: some carry a letter as check
  // character.
  QString RG() const { return GetString(7); }
  void SetRG(const QString &value) { SetString(7, value); }
  bool RG_Specified() const { return IsSpecified(7); }
  QString Telefone() const { return GetString(8); }
  void SetTelefone(const QString &value) { SetString(8, value); }
  bool Telefone_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoComercial TipoComercial() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoComercial(GetEnum(9)); }
  // The int cast is needed for a scoped enumeration, which does not convert to int by itself. The
  // getter undoes it, so a value set here reads back as the same enumerator.
  void SetTipoComercial(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoComercial value) { SetEnum(9, int(value)); }
  bool TipoComercial_Specified() const { return IsSpecified(9); }
};

// A vehicle model with its division into compartments. Carregamento names such a model by
// CodigoModeloVeicular alone, so the divisions are reachable just where a whole ModeloVeicular is
// nested.
class ModeloVeicular : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ModeloVeicular; }
  ModeloVeicular() : TRemotable(RemotableType) {}
  QString CodigoAgrupamentoCarga() const { return GetString(0); }
  void SetCodigoAgrupamentoCarga(const QString &value) { SetString(0, value); }
  bool CodigoAgrupamentoCarga_Specified() const { return IsSpecified(0); }
  QString CodigoIntegracao() const { return GetString(1); }
  void SetCodigoIntegracao(const QString &value) { SetString(1, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(1); }
  // An int beside the string CodigoIntegracao at 1. The two identify the model in different number
  // spaces, so do not copy one into the other.
  int CodigoInterno() const { return GetInt(2); }
  void SetCodigoInterno(int value) { SetInt(2, value); }
  bool CodigoInterno_Specified() const { return IsSpecified(2); }
  QString Descricao() const { return GetString(3); }
  void SetDescricao(const QString &value) { SetString(3, value); }
  bool Descricao_Specified() const { return IsSpecified(3); }
  // The list's items are DivisaoCapacidadeModeloVeicular objects. Their capacities are not added
  // up here, and the order is whatever the list was given.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::DivisaoCapacidadeModeloVeicular *> DivisaoCapacidade() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::DivisaoCapacidadeModeloVeicular>(4); }
  void SetDivisaoCapacidade(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::DivisaoCapacidadeModeloVeicular>> value) { SetItemsFrom(4, std::move(value)); }
  bool DivisaoCapacidade_Specified() const { return IsSpecified(4); }
  // A tolerated excess as a decimal, with no unit member beside it in this class. Nothing here
  // applies the tolerance to the capacities.
  TXSDecimal *QuantidadeExtraExcedenteTolerado() const { return GetDecimal(5); }
  void SetQuantidadeExtraExcedenteTolerado(std::unique_ptr<TXSDecimal> value) { SetDecimal(5, std::move(value)); }
  bool QuantidadeExtraExcedenteTolerado_Specified() const { return IsSpecified(5); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModeloVeicularCarga TipoModeloVeicular() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModeloVeicularCarga(GetEnum(6)); }
  // Mind the type's longer name, TipoModeloVeicularCarga; the member drops the last word.
  void SetTipoModeloVeicular(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModeloVeicularCarga value) { SetEnum(6, int(value)); }
  bool TipoModeloVeicular_Specified() const { return IsSpecified(6); }
};

// A driver with documents, licence, contacts and bank details, the widest class in this file with
// slots 0 to 29. When a member is inserted, the slot numbers of the later accessors have to be
// raised in step with the table, three methods for each member.
class Motorista : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Motorista; }
  Motorista() : TRemotable(RemotableType) {}
  // Reading false is ambiguous without Ativo_Specified: it may stand for an inactive driver or for
  // a flag that was not given.
  bool Ativo() const { return GetBoolean(0); }
  void SetAtivo(bool value) { SetBoolean(0, value); }
  bool Ativo_Specified() const { return IsSpecified(0); }
  QString CPF() const { return GetString(1); }
  void SetCPF(const QString &value) { SetString(1, value); }
  bool CPF_Specified() const { return IsSpecified(1); }
  // The licence category is free text here, not an enumeration, so unexpected letters are passed
  // on unchanged.
  QString CategoriaCNH() const { return GetString(2); }
  void SetCategoriaCNH(const QString &value) { SetString(2, value); }
  bool CategoriaCNH_Specified() const { return IsSpecified(2); }
  // Codigo is an int and CodigoIntegracao, in the next slot, a string. In Container, Navio and
  // Porto both are ints, so a helper written for those will not fit here.
  int Codigo() const { return GetInt(3); }
  void SetCodigo(int value) { SetInt(3, value); }
  bool Codigo_Specified() const { return IsSpecified(3); }
  QString CodigoIntegracao() const { return GetString(4); }
  void SetCodigoIntegracao(const QString &value) { SetString(4, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios *DadosBancarios() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios>(5); }
  // One bank account at slot 5, beside the list at slot 20. The two members are independent:
  // setting this one does not put an entry into ListaDadosBancarios.
  void SetDadosBancarios(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios> value) { SetContractFrom(5, std::move(value)); }
  bool DadosBancarios_Specified() const { return IsSpecified(5); }
  QString DataAdmissao() const { return GetString(6); }
  void SetDataAdmissao(const QString &value) { SetString(6, value); }
  bool DataAdmissao_Specified() const { return IsSpecified(6); }
  QString DataEmissaoRG() const { return GetString(7); }
  void SetDataEmissaoRG(const QString &value) { SetString(7, value); }
  bool DataEmissaoRG_Specified() const { return IsSpecified(7); }
  QString DataHabilitacao() const { return GetString(8); }
  void SetDataHabilitacao(const QString &value) { SetString(8, value); }
  bool DataHabilitacao_Specified() const { return IsSpecified(8); }
  QString DataNascimento() const { return GetString(9); }
  void SetDataNascimento(const QString &value) { SetString(9, value); }
  bool DataNascimento_Specified() const { return IsSpecified(9); }
  // The end of the suspension stands before its start, at 10 and 11, because the rows are sorted
  // by name. Both are strings, so a mix-up would compile, and no check makes sure that the end is
  // later.
  QString DataSuspensaoFim() const { return GetString(10); }
  void SetDataSuspensaoFim(const QString &value) { SetString(10, value); }
  bool DataSuspensaoFim_Specified() const { return IsSpecified(10); }
  QString DataSuspensaoInicio() const { return GetString(11); }
  void SetDataSuspensaoInicio(const QString &value) { SetString(11, value); }
  bool DataSuspensaoInicio_Specified() const { return IsSpecified(11); }
  QString DataValidadeGR() const { return GetString(12); }
  void SetDataValidadeGR(const QString &value) { SetString(12, value); }
  bool DataValidadeGR_Specified() const { return IsSpecified(12); }
  // The expiry of the licence. DataHabilitacao at 8 and DataValidadeGR at 12 are different dates
  // with similar names, so choose the accessor with care.
  QString DataVencimentoHabilitacao() const { return GetString(13); }
  void SetDataVencimentoHabilitacao(const QString &value) { SetString(13, value); }
  bool DataVencimentoHabilitacao_Specified() const { return IsSpecified(13); }
  QString Email() const { return GetString(14); }
  void SetEmail(const QString &value) { SetString(14, value); }
  bool Email_Specified() const { return IsSpecified(14); }
  ::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco *Endereco() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco>(15); }
  // Takes an Endereco from the Localidade namespace and owns it from then on. Changing the address
  // of one driver cannot affect another, since two drivers cannot hold the same object.
  void SetEndereco(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco> value) { SetContractFrom(15, std::move(value)); }
  bool Endereco_Specified() const { return IsSpecified(15); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Escolaridade Escolaridade() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Escolaridade(GetEnum(16)); }
  // Method and enumeration share the name Escolaridade, as with EstadoCivil and OrgaoEmissorRG
  // below, hence the full path in the cast of the getter.
  void SetEscolaridade(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Escolaridade value) { SetEnum(16, int(value)); }
  bool Escolaridade_Specified() const { return IsSpecified(16); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::EstadoCivil EstadoCivil() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::EstadoCivil(GetEnum(17)); }
  void SetEstadoCivil(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::EstadoCivil value) { SetEnum(17, int(value)); }
  bool EstadoCivil_Specified() const { return IsSpecified(17); }
  QString EstadoRG() const { return GetString(18); }
  void SetEstadoRG(const QString &value) { SetString(18, value); }
  bool EstadoRG_Specified() const { return IsSpecified(18); }
  // Each item is a MotoristaContato with its own CPF, telephone and relationship. There is no
  // marker for a main contact, so a reader can go by the order or by TipoParentesco.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::MotoristaContato *> ListaContatos() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::MotoristaContato>(19); }
  void SetListaContatos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::MotoristaContato>> value) { SetItemsFrom(19, std::move(value)); }
  bool ListaContatos_Specified() const { return IsSpecified(19); }
  // Same item type as DadosBancarios. A reader that supports both members has to decide which one
  // wins, because the class has no rule for it.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios *> ListaDadosBancarios() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios>(20); }
  void SetListaDadosBancarios(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios>> value) { SetItemsFrom(20, std::move(value)); }
  bool ListaDadosBancarios_Specified() const { return IsSpecified(20); }
  // Free text on why the driver is blocked. It does not switch Ativo off, and an empty text does
  // not switch it on.
  QString MotivoBloqueio() const { return GetString(21); }
  void SetMotivoBloqueio(const QString &value) { SetString(21, value); }
  bool MotivoBloqueio_Specified() const { return IsSpecified(21); }
  QString Nome() const { return GetString(22); }
  void SetNome(const QString &value) { SetString(22, value); }
  bool Nome_Specified() const { return IsSpecified(22); }
  QString NumeroCartao() const { return GetString(23); }
  void SetNumeroCartao(const QString &value) { SetString(23, value); }
  bool NumeroCartao_Specified() const { return IsSpecified(23); }
  QString NumeroHabilitacao() const { return GetString(24); }
  void SetNumeroHabilitacao(const QString &value) { SetString(24, value); }
  bool NumeroHabilitacao_Specified() const { return IsSpecified(24); }
  QString NumeroPISPASEP() const { return GetString(25); }
  void SetNumeroPISPASEP(const QString &value) { SetString(25, value); }
  bool NumeroPISPASEP_Specified() const { return IsSpecified(25); }
  ::Dominio::ObjetosDeValor::Enumerador::OrgaoEmissorRG OrgaoEmissorRG() const { return ::Dominio::ObjetosDeValor::Enumerador::OrgaoEmissorRG(GetEnum(26)); }
  // This enumeration comes from ObjetosDeValor::Enumerador, singular and outside Embarcador,
  // unlike the others in this class. Writing the usual namespace here would not find the type.
  void SetOrgaoEmissorRG(::Dominio::ObjetosDeValor::Enumerador::OrgaoEmissorRG value) { SetEnum(26, int(value)); }
  bool OrgaoEmissorRG_Specified() const { return IsSpecified(26); }
  QString RG() const { return GetString(27); }
  void SetRG(const QString &value) { SetString(27, value); }
  bool RG_Specified() const { return IsSpecified(27); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *Transportador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(28); }
  // The driver's carrier is nested as a whole Empresa. A CarregamentoPreCarga has a Transportador
  // too, and nothing compares it with the one of its drivers.
  void SetTransportador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(28, std::move(value)); }
  bool Transportador_Specified() const { return IsSpecified(28); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoMotorista tipoMotorista() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoMotorista(GetEnum(29)); }
  // The small t follows the row name in the table, which gives the unusual setter name
  // SettipoMotorista. Because of that letter the method does not hide a type with a capital T.
  void SettipoMotorista(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoMotorista value) { SetEnum(29, int(value)); }
  bool tipoMotorista_Specified() const { return IsSpecified(29); }
};

// A contact person of a driver, held in Motorista's ListaContatos. There is no reference back to
// the driver, so a contact taken out of the list no longer tells whose it is.
class MotoristaContato : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new MotoristaContato; }
  MotoristaContato() : TRemotable(RemotableType) {}
  QString CPF() const { return GetString(0); }
  void SetCPF(const QString &value) { SetString(0, value); }
  bool CPF_Specified() const { return IsSpecified(0); }
  // A string in the same manner as Motorista's DataNascimento. Working out an age needs the text
  // to be parsed by the caller.
  QString DataNascimento() const { return GetString(1); }
  void SetDataNascimento(const QString &value) { SetString(1, value); }
  bool DataNascimento_Specified() const { return IsSpecified(1); }
  QString Email() const { return GetString(2); }
  void SetEmail(const QString &value) { SetString(2, value); }
  bool Email_Specified() const { return IsSpecified(2); }
  QString Nome() const { return GetString(3); }
  void SetNome(const QString &value) { SetString(3, value); }
  bool Nome_Specified() const { return IsSpecified(3); }
  QString Telefone() const { return GetString(4); }
  void SetTelefone(const QString &value) { SetString(4, value); }
  bool Telefone_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoParentesco TipoParentesco() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoParentesco(GetEnum(5)); }
  // Gives the relationship as an enumeration. A relationship that the enumeration lacks has no
  // text member to go into.
  void SetTipoParentesco(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoParentesco value) { SetEnum(5, int(value)); }
  bool TipoParentesco_Specified() const { return IsSpecified(5); }
};

// A ship with its various identification codes. It is nested in Viagem and in Transbordo, where
// each holder owns its own copy of the data.
class Navio : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Navio; }
  Navio() : TRemotable(RemotableType) {}
  bool Atualizar() const { return GetBoolean(0); }
  void SetAtualizar(bool value) { SetBoolean(0, value); }
  bool Atualizar_Specified() const { return IsSpecified(0); }
  int Codigo() const { return GetInt(1); }
  void SetCodigo(int value) { SetInt(1, value); }
  bool Codigo_Specified() const { return IsSpecified(1); }
  QString CodigoDocumento() const { return GetString(2); }
  void SetCodigoDocumento(const QString &value) { SetString(2, value); }
  bool CodigoDocumento_Specified() const { return IsSpecified(2); }
  QString CodigoEmbarcacao() const { return GetString(3); }
  void SetCodigoEmbarcacao(const QString &value) { SetString(3, value); }
  bool CodigoEmbarcacao_Specified() const { return IsSpecified(3); }
  // CodigoIMO and CodigoIRIN are strings in slots 4 and 5. Their length and form are not checked,
  // and no lookup between them takes place.
  QString CodigoIMO() const { return GetString(4); }
  void SetCodigoIMO(const QString &value) { SetString(4, value); }
  bool CodigoIMO_Specified() const { return IsSpecified(4); }
  QString CodigoIRIN() const { return GetString(5); }
  void SetCodigoIRIN(const QString &value) { SetString(5, value); }
  bool CodigoIRIN_Specified() const { return IsSpecified(5); }
  // The int among the string codes of this class. Its slot is 6, after IMO and IRIN, because of
  // the sort by character code.
  int CodigoIntegracao() const { return GetInt(6); }
  void SetCodigoIntegracao(int value) { SetInt(6, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(6); }
  QString Descricao() const { return GetString(7); }
  void SetDescricao(const QString &value) { SetString(7, value); }
  bool Descricao_Specified() const { return IsSpecified(7); }
  bool InativarCadastro() const { return GetBoolean(8); }
  void SetInativarCadastro(bool value) { SetBoolean(8, value); }
  bool InativarCadastro_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmbarcacao TipoEmbarcacao() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmbarcacao(GetEnum(9)); }
  // Stores the number of the enumerator. If the numbering of TipoEmbarcacao changed, values
  // already exchanged as numbers would read back as another kind of ship.
  void SetTipoEmbarcacao(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmbarcacao value) { SetEnum(9, int(value)); }
  bool TipoEmbarcacao_Specified() const { return IsSpecified(9); }
};

// A port with its codes, address and billing settings. Schedule, TerminalPorto, Transbordo and
// Viagem nest it, so a change to its slots reaches each of those contracts.
class Porto : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Porto; }
  Porto() : TRemotable(RemotableType) {}
  // Stored like any other flag; the class does not act on it. Whoever builds the documents has to
  // read it and apply it.
  bool AtivarDespachanteComoConsignatario() const { return GetBoolean(0); }
  void SetAtivarDespachanteComoConsignatario(bool value) { SetBoolean(0, value); }
  bool AtivarDespachanteComoConsignatario_Specified() const { return IsSpecified(0); }
  bool Atualizar() const { return GetBoolean(1); }
  void SetAtualizar(bool value) { SetBoolean(1, value); }
  bool Atualizar_Specified() const { return IsSpecified(1); }
  int Codigo() const { return GetInt(2); }
  void SetCodigo(int value) { SetInt(2, value); }
  bool Codigo_Specified() const { return IsSpecified(2); }
  QString CodigoDocumento() const { return GetString(3); }
  void SetCodigoDocumento(const QString &value) { SetString(3, value); }
  bool CodigoDocumento_Specified() const { return IsSpecified(3); }
  // One of several string codes, next to CodigoDocumento and CodigoMercante. They are separate
  // slots, and a missing one is not filled from another.
  QString CodigoIATA() const { return GetString(4); }
  void SetCodigoIATA(const QString &value) { SetString(4, value); }
  bool CodigoIATA_Specified() const { return IsSpecified(4); }
  int CodigoIntegracao() const { return GetInt(5); }
  void SetCodigoIntegracao(int value) { SetInt(5, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(5); }
  QString CodigoMercante() const { return GetString(6); }
  void SetCodigoMercante(const QString &value) { SetString(6, value); }
  bool CodigoMercante_Specified() const { return IsSpecified(6); }
  QString Descricao() const { return GetString(7); }
  void SetDescricao(const QString &value) { SetString(7, value); }
  bool Descricao_Specified() const { return IsSpecified(7); }
  // A number of days as an int. Check its _Specified method before using a 0, since zero days is a
  // meaningful setting and differs from none given. The date to count from is not in this class.
  int DiasAntesDoPodParaEnvioDaDocumentacao() const { return GetInt(8); }
  void SetDiasAntesDoPodParaEnvioDaDocumentacao(int value) { SetInt(8, value); }
  bool DiasAntesDoPodParaEnvioDaDocumentacao_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *Empresa() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(9); }
  // The method hides the type name Empresa within this class, so a later member of that type also
  // needs the full path.
  void SetEmpresa(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(9, std::move(value)); }
  bool Empresa_Specified() const { return IsSpecified(9); }
  bool InativarCadastro() const { return GetBoolean(10); }
  void SetInativarCadastro(bool value) { SetBoolean(10, value); }
  bool InativarCadastro_Specified() const { return IsSpecified(10); }
  ::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco *Localidade() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco>(11); }
  // The member is called Localidade, but what it takes is an Endereco; Localidade is the name of
  // the type's namespace.
  void SetLocalidade(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco> value) { SetContractFrom(11, std::move(value)); }
  bool Localidade_Specified() const { return IsSpecified(11); }
  // Counted in hours, while DiasAntesDoPodParaEnvioDaDocumentacao counts days. A figure carried
  // from one to the other needs a factor of 24, so 2 days would be 48 here.
  int QuantidadeHorasFaturamentoAutomatico() const { return GetInt(12); }
  void SetQuantidadeHorasFaturamentoAutomatico(int value) { SetInt(12, value); }
  bool QuantidadeHorasFaturamentoAutomatico_Specified() const { return IsSpecified(12); }
};

// A commercial proposal reduced to code and description. The code is an int, which keeps this
// class from being handled like the string-coded pairs such as CentroCusto.
class PropostaComercial : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PropostaComercial; }
  PropostaComercial() : TRemotable(RemotableType) {}
  int CodigoIntegracao() const { return GetInt(0); }
  void SetCodigoIntegracao(int value) { SetInt(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

// One call of a ship at a port, with deadline, expected times and terminal. Viagem holds a list of
// these; the Schedule does not know its Viagem or its position in the list.
class Schedule : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Schedule; }
  Schedule() : TRemotable(RemotableType) {}
  bool Atualizar() const { return GetBoolean(0); }
  void SetAtualizar(bool value) { SetBoolean(0, value); }
  bool Atualizar_Specified() const { return IsSpecified(0); }
  // The deadline and the two forecasts are strings, so comparing them as text gives time order
  // only if the format puts the year first, then month and day.
  QString DataDeadLine() const { return GetString(1); }
  void SetDataDeadLine(const QString &value) { SetString(1, value); }
  bool DataDeadLine_Specified() const { return IsSpecified(1); }
  QString DataPrevisaoChegadaNavio() const { return GetString(2); }
  void SetDataPrevisaoChegadaNavio(const QString &value) { SetString(2, value); }
  bool DataPrevisaoChegadaNavio_Specified() const { return IsSpecified(2); }
  QString DataPrevisaoSaidaNavio() const { return GetString(3); }
  void SetDataPrevisaoSaidaNavio(const QString &value) { SetString(3, value); }
  bool DataPrevisaoSaidaNavio_Specified() const { return IsSpecified(3); }
  // Confirms the arrival as a flag apart from DataPrevisaoChegadaNavio, just as ETSConfirmado is
  // apart from the departure forecast. Setting a new date leaves an earlier confirmation in place,
  // so reset the flag where the new date is not confirmed.
  bool ETAConfirmado() const { return GetBoolean(4); }
  void SetETAConfirmado(bool value) { SetBoolean(4, value); }
  bool ETAConfirmado_Specified() const { return IsSpecified(4); }
  bool ETSConfirmado() const { return GetBoolean(5); }
  void SetETSConfirmado(bool value) { SetBoolean(5, value); }
  bool ETSConfirmado_Specified() const { return IsSpecified(5); }
  bool InativarCadastro() const { return GetBoolean(6); }
  void SetInativarCadastro(bool value) { SetBoolean(6, value); }
  bool InativarCadastro_Specified() const { return IsSpecified(6); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Porto *PortoAtracacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto>(7); }
  // Takes a Porto of its own. Three Schedules at the same port need three Porto objects.
  void SetPortoAtracacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto> value) { SetContractFrom(7, std::move(value)); }
  bool PortoAtracacao_Specified() const { return IsSpecified(7); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto *TerminalAtracacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto>(8); }
  // The terminal nests a Porto as well, at its slot 9. It is a different object from
  // PortoAtracacao and may hold other data, since nothing compares them.
  void SetTerminalAtracacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto> value) { SetContractFrom(8, std::move(value)); }
  bool TerminalAtracacao_Specified() const { return IsSpecified(8); }
};

// A terminal within a port. It contains the Porto, not the other way round, so from a Porto alone
// its terminals cannot be listed.
class TerminalPorto : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new TerminalPorto; }
  TerminalPorto() : TRemotable(RemotableType) {}
  bool Atualizar() const { return GetBoolean(0); }
  void SetAtualizar(bool value) { SetBoolean(0, value); }
  bool Atualizar_Specified() const { return IsSpecified(0); }
  int Codigo() const { return GetInt(1); }
  void SetCodigo(int value) { SetInt(1, value); }
  bool Codigo_Specified() const { return IsSpecified(1); }
  QString CodigoDocumento() const { return GetString(2); }
  void SetCodigoDocumento(const QString &value) { SetString(2, value); }
  bool CodigoDocumento_Specified() const { return IsSpecified(2); }
  int CodigoIntegracao() const { return GetInt(3); }
  void SetCodigoIntegracao(int value) { SetInt(3, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(3); }
  QString CodigoMercante() const { return GetString(4); }
  void SetCodigoMercante(const QString &value) { SetString(4, value); }
  bool CodigoMercante_Specified() const { return IsSpecified(4); }
  QString CodigoObservacaoContribuinte() const { return GetString(5); }
  void SetCodigoObservacaoContribuinte(const QString &value) { SetString(5, value); }
  bool CodigoObservacaoContribuinte_Specified() const { return IsSpecified(5); }
  // CodigoTerminal is a string that stands beside the ints Codigo and CodigoIntegracao. The three
  // are set on their own and do not follow one another.
  QString CodigoTerminal() const { return GetString(6); }
  void SetCodigoTerminal(const QString &value) { SetString(6, value); }
  bool CodigoTerminal_Specified() const { return IsSpecified(6); }
  QString Descricao() const { return GetString(7); }
  void SetDescricao(const QString &value) { SetString(7, value); }
  bool Descricao_Specified() const { return IsSpecified(7); }
  bool InativarCadastro() const { return GetBoolean(8); }
  void SetInativarCadastro(bool value) { SetBoolean(8, value); }
  bool InativarCadastro_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Porto *Porto() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto>(9); }
  // Both the type and the method are called Porto, so the type is given by its full path. The
  // object passed in belongs to the terminal afterwards.
  void SetPorto(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto> value) { SetContractFrom(9, std::move(value)); }
  bool Porto_Specified() const { return IsSpecified(9); }
  // Days for sending documents at terminal level. Porto has a similar member, and which of the two
  // takes precedence is not decided in either class.
  int QuantidadeDiasEnvioDocumentacao() const { return GetInt(10); }
  void SetQuantidadeDiasEnvioDocumentacao(int value) { SetInt(10, value); }
  bool QuantidadeDiasEnvioDocumentacao_Specified() const { return IsSpecified(10); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Terminal() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(11); }
  // Expects a Pessoa, the party behind the terminal, and not another TerminalPorto. In Transbordo
  // the method of the same name takes a TerminalPorto.
  void SetTerminal(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(11, std::move(value)); }
  bool Terminal_Specified() const { return IsSpecified(11); }
};

// A cargo type with its dangerous-goods data and the CNPJs it applies to. The ONU members are
// plain strings, so the class does not tell whether the cargo is dangerous other than by their
// being filled.
class TipoCargaEmbarcador : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new TipoCargaEmbarcador; }
  TipoCargaEmbarcador() : TRemotable(RemotableType) {}
  // A QStringList by value, so sorting or filtering the result leaves the object untouched.
  QStringList CNPJsDoTipoCargaNoEmbarcador() const { return GetStringItems(0); }
  // StringVariants does for strings what IntVariants does for ints, so that SetScalarItems
  // receives one form of list. Duplicates and empty entries are not removed on this side.
  void SetCNPJsDoTipoCargaNoEmbarcador(const QStringList &value) { SetScalarItems(0, StringVariants(value)); }
  bool CNPJsDoTipoCargaNoEmbarcador_Specified() const { return IsSpecified(0); }
  QString ClasseONU() const { return GetString(1); }
  void SetClasseONU(const QString &value) { SetString(1, value); }
  bool ClasseONU_Specified() const { return IsSpecified(1); }
  QString CodigoIntegracao() const { return GetString(2); }
  void SetCodigoIntegracao(const QString &value) { SetString(2, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(2); }
  QString CodigoPSNONU() const { return GetString(3); }
  void SetCodigoPSNONU(const QString &value) { SetString(3, value); }
  bool CodigoPSNONU_Specified() const { return IsSpecified(3); }
  QString Descricao() const { return GetString(4); }
  void SetDescricao(const QString &value) { SetString(4, value); }
  bool Descricao_Specified() const { return IsSpecified(4); }
  QString ObservacaoONU() const { return GetString(5); }
  void SetObservacaoONU(const QString &value) { SetString(5, value); }
  bool ObservacaoONU_Specified() const { return IsSpecified(5); }
  QString SequenciaONU() const { return GetString(6); }
  void SetSequenciaONU(const QString &value) { SetString(6, value); }
  bool SequenciaONU_Specified() const { return IsSpecified(6); }
};

// Describes a kind of container by capacity, weights and value. It is nested in Container, whose
// own figures may differ from the ones here.
class TipoContainer : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new TipoContainer; }
  TipoContainer() : TRemotable(RemotableType) {}
  bool Atualizar() const { return GetBoolean(0); }
  void SetAtualizar(bool value) { SetBoolean(0, value); }
  bool Atualizar_Specified() const { return IsSpecified(0); }
  int Codigo() const { return GetInt(1); }
  void SetCodigo(int value) { SetInt(1, value); }
  bool Codigo_Specified() const { return IsSpecified(1); }
  QString CodigoDocumento() const { return GetString(2); }
  void SetCodigoDocumento(const QString &value) { SetString(2, value); }
  bool CodigoDocumento_Specified() const { return IsSpecified(2); }
  int CodigoIntegracao() const { return GetInt(3); }
  void SetCodigoIntegracao(int value) { SetInt(3, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(3); }
  QString Descricao() const { return GetString(4); }
  void SetDescricao(const QString &value) { SetString(4, value); }
  bool Descricao_Specified() const { return IsSpecified(4); }
  // A string, as is TEU at 10. To calculate with either, the caller has to convert the text and
  // deal with a failed conversion.
  QString FFE() const { return GetString(5); }
  void SetFFE(const QString &value) { SetString(5, value); }
  bool FFE_Specified() const { return IsSpecified(5); }
  bool InativarCadastro() const { return GetBoolean(6); }
  void SetInativarCadastro(bool value) { SetBoolean(6, value); }
  bool InativarCadastro_Specified() const { return IsSpecified(6); }
  // The first of five decimals, at 7, 8, 9, 11 and 12. TEU sits between them at 10, so the run of
  // decimal slots is not continuous.
  TXSDecimal *MetrosCubicos() const { return GetDecimal(7); }
  void SetMetrosCubicos(std::unique_ptr<TXSDecimal> value) { SetDecimal(7, std::move(value)); }
  bool MetrosCubicos_Specified() const { return IsSpecified(7); }
  TXSDecimal *PesoLiquido() const { return GetDecimal(8); }
  void SetPesoLiquido(std::unique_ptr<TXSDecimal> value) { SetDecimal(8, std::move(value)); }
  bool PesoLiquido_Specified() const { return IsSpecified(8); }
  // The maximum weight is not compared with PesoLiquido or Tara. A reader that needs the sum of
  // the two to stay below it has to do that check itself.
  TXSDecimal *PesoMaximo() const { return GetDecimal(9); }
  void SetPesoMaximo(std::unique_ptr<TXSDecimal> value) { SetDecimal(9, std::move(value)); }
  bool PesoMaximo_Specified() const { return IsSpecified(9); }
  QString TEU() const { return GetString(10); }
  void SetTEU(const QString &value) { SetString(10, value); }
  bool TEU_Specified() const { return IsSpecified(10); }
  // A TXSDecimal, where Container has an int. The equal name makes it easy to choose the wrong
  // getter when code handles both classes.
  TXSDecimal *Tara() const { return GetDecimal(11); }
  void SetTara(std::unique_ptr<TXSDecimal> value) { SetDecimal(11, std::move(value)); }
  bool Tara_Specified() const { return IsSpecified(11); }
  TXSDecimal *Valor() const { return GetDecimal(12); }
  void SetValor(std::unique_ptr<TXSDecimal> value) { SetDecimal(12, std::move(value)); }
  bool Valor_Specified() const { return IsSpecified(12); }
};

// A general pair of code and text. Two details of different kinds have the same C++ type, so
// mixing them up is not caught by the compiler.
class TipoDetalhe : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new TipoDetalhe; }
  TipoDetalhe() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

// An operation type with its issuing restrictions and multimodal settings. The restrictions are
// carried as flags and lists for the reader to apply; no method here tests a recipient against
// them.
class TipoOperacao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new TipoOperacao; }
  TipoOperacao() : TRemotable(RemotableType) {}
  bool Atualizar() const { return GetBoolean(0); }
  void SetAtualizar(bool value) { SetBoolean(0, value); }
  bool Atualizar_Specified() const { return IsSpecified(0); }
  bool BloquearEmissaoDeEntidadeSemCadastro() const { return GetBoolean(1); }
  void SetBloquearEmissaoDeEntidadeSemCadastro(bool value) { SetBoolean(1, value); }
  bool BloquearEmissaoDeEntidadeSemCadastro_Specified() const { return IsSpecified(1); }
  // Blocking recipients is a flag, and the list of barred CNPJs is a separate member at 4. A
  // filled list does not turn the flag on, so set both where both are wanted.
  bool BloquearEmissaoDosDestinatario() const { return GetBoolean(2); }
  void SetBloquearEmissaoDosDestinatario(bool value) { SetBoolean(2, value); }
  bool BloquearEmissaoDosDestinatario_Specified() const { return IsSpecified(2); }
  QStringList CNPJsDaOperacao() const { return GetStringItems(3); }
  void SetCNPJsDaOperacao(const QStringList &value) { SetScalarItems(3, StringVariants(value)); }
  bool CNPJsDaOperacao_Specified() const { return IsSpecified(3); }
  // Recipients that are not authorised, in contrast to CNPJsDaOperacao one slot earlier. Both are
  // string lists, so using the wrong slot would reverse the meaning without a type error.
  QStringList CNPJsDestinatariosNaoAutorizados() const { return GetStringItems(4); }
  void SetCNPJsDestinatariosNaoAutorizados(const QStringList &value) { SetScalarItems(4, StringVariants(value)); }
  bool CNPJsDestinatariosNaoAutorizados_Specified() const { return IsSpecified(4); }
  QString CodigoIntegracao() const { return GetString(5); }
  void SetCodigoIntegracao(const QString &value) { SetString(5, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(5); }
  QString Descricao() const { return GetString(6); }
  void SetDescricao(const QString &value) { SetString(6, value); }
  bool Descricao_Specified() const { return IsSpecified(6); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalPropostaMultimodal ModalPropostaMultimodal() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalPropostaMultimodal(GetEnum(7)); }
  // The four multimodal settings use four different enumerations. If these are scoped, passing one
  // in place of another is a compile error, but the slot number inside the method is still checked
  // by eye alone.
  void SetModalPropostaMultimodal(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalPropostaMultimodal value) { SetEnum(7, int(value)); }
  bool ModalPropostaMultimodal_Specified() const { return IsSpecified(7); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCobrancaMultimodal TipoCobrancaMultimodal() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCobrancaMultimodal(GetEnum(8)); }
  void SetTipoCobrancaMultimodal(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCobrancaMultimodal value) { SetEnum(8, int(value)); }
  bool TipoCobrancaMultimodal_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropostaMultimodal TipoPropostaMultimodal() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropostaMultimodal(GetEnum(9)); }
  void SetTipoPropostaMultimodal(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropostaMultimodal value) { SetEnum(9, int(value)); }
  bool TipoPropostaMultimodal_Specified() const { return IsSpecified(9); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoMultimodal TipoServicoMultimodal() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoMultimodal(GetEnum(10)); }
  void SetTipoServicoMultimodal(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoMultimodal value) { SetEnum(10, int(value)); }
  bool TipoServicoMultimodal_Specified() const { return IsSpecified(10); }
};

// One transfer of cargo between ships. It brings together the ship, port, terminal and voyage,
// with Sequencia to give its place among the others.
class Transbordo : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Transbordo; }
  Transbordo() : TRemotable(RemotableType) {}
  int CodigoIntegracao() const { return GetInt(0); }
  void SetCodigoIntegracao(int value) { SetInt(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Navio *Navio() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Navio>(1); }
  // The ship of the transfer. The nested Viagem has a Navio of its own at slot 11, and nothing
  // makes the two agree, so set both when both are to be sent.
  void SetNavio(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Navio> value) { SetContractFrom(1, std::move(value)); }
  bool Navio_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Porto *Porto() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto>(2); }
  void SetPorto(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto> value) { SetContractFrom(2, std::move(value)); }
  bool Porto_Specified() const { return IsSpecified(2); }
  // The place of the transfer as an explicit number. Sorting by it is up to the reader, and gaps
  // or repeated numbers are not rejected here.
  int Sequencia() const { return GetInt(3); }
  void SetSequencia(int value) { SetInt(3, value); }
  bool Sequencia_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto *Terminal() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto>(4); }
  // Takes a TerminalPorto although the member is called Terminal. That object may carry a Porto in
  // addition to this class's own Porto at slot 2.
  void SetTerminal(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto> value) { SetContractFrom(4, std::move(value)); }
  bool Terminal_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem *Viagem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem>(5); }
  // Nests a complete Viagem, including its list of Schedules. Ownership runs from Transbordo down
  // to Viagem, and Viagem has no member leading back, so the two form no cycle.
  void SetViagem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem> value) { SetContractFrom(5, std::move(value)); }
  bool Viagem_Specified() const { return IsSpecified(5); }
};

// A unit of measure as an object: a code, a text and an enumeration value. The three are
// independent, so a description can contradict the enumeration without an error.
class UnidadeDeMedida : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new UnidadeDeMedida; }
  UnidadeDeMedida() : TRemotable(RemotableType) {}
  int Codigo() const { return GetInt(0); }
  void SetCodigo(int value) { SetInt(0, value); }
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
  ::Dominio::Enumeradores::UnidadeMedida UnidadeMedida() const { return ::Dominio::Enumeradores::UnidadeMedida(GetEnum(2)); }
  // The type lies in Dominio::Enumeradores, two levels above the namespace of most enumerations in
  // this file. The method is named UnidadeMedida like the enumeration, while the class has the
  // extra De.
  void SetUnidadeMedida(::Dominio::Enumeradores::UnidadeMedida value) { SetEnum(2, int(value)); }
  bool UnidadeMedida_Specified() const { return IsSpecified(2); }
};

// A voyage with its ship, dates, berth and list of Schedules. Dates, confirmations, port and
// terminal are present both here and in the Schedule items, so code that updates one level has to
// decide whether to update the other.
class Viagem : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Viagem; }
  Viagem() : TRemotable(RemotableType) {}
  bool Atualizar() const { return GetBoolean(0); }
  void SetAtualizar(bool value) { SetBoolean(0, value); }
  bool Atualizar_Specified() const { return IsSpecified(0); }
  int Codigo() const { return GetInt(1); }
  void SetCodigo(int value) { SetInt(1, value); }
  bool Codigo_Specified() const { return IsSpecified(1); }
  int CodigoIntegracao() const { return GetInt(2); }
  void SetCodigoIntegracao(int value) { SetInt(2, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(2); }
  QString DataDeadLine() const { return GetString(3); }
  void SetDataDeadLine(const QString &value) { SetString(3, value); }
  bool DataDeadLine_Specified() const { return IsSpecified(3); }
  // The arrival forecast of the voyage itself. It is not worked out from the Schedules, so a later
  // date in one of them does not move this one.
  QString DataPrevisaoChegadaNavio() const { return GetString(4); }
  void SetDataPrevisaoChegadaNavio(const QString &value) { SetString(4, value); }
  bool DataPrevisaoChegadaNavio_Specified() const { return IsSpecified(4); }
  QString DataPrevisaoSaidaNavio() const { return GetString(5); }
  void SetDataPrevisaoSaidaNavio(const QString &value) { SetString(5, value); }
  bool DataPrevisaoSaidaNavio_Specified() const { return IsSpecified(5); }
  QString Descricao() const { return GetString(6); }
  void SetDescricao(const QString &value) { SetString(6, value); }
  bool Descricao_Specified() const { return IsSpecified(6); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::DirecaoViagemMultimodal Direcao() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::DirecaoViagemMultimodal(GetEnum(7)); }
  // The member is called Direcao and its enumeration DirecaoViagemMultimodal. As the names differ,
  // the method hides nothing, but the full path is kept in line with the other accessors.
  void SetDirecao(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::DirecaoViagemMultimodal value) { SetEnum(7, int(value)); }
  bool Direcao_Specified() const { return IsSpecified(7); }
  // Belongs to the voyage, at slot 8, and Schedule has a flag of the same name at slot 4.
  // Confirming the voyage does not confirm its Schedules.
  bool ETAConfirmado() const { return GetBoolean(8); }
  void SetETAConfirmado(bool value) { SetBoolean(8, value); }
  bool ETAConfirmado_Specified() const { return IsSpecified(8); }
  bool ETSConfirmado() const { return GetBoolean(9); }
  void SetETSConfirmado(bool value) { SetBoolean(9, value); }
  bool ETSConfirmado_Specified() const { return IsSpecified(9); }
  bool InativarCadastro() const { return GetBoolean(10); }
  void SetInativarCadastro(bool value) { SetBoolean(10, value); }
  bool InativarCadastro_Specified() const { return IsSpecified(10); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Navio *Navio() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Navio>(11); }
  // Hands the ship over to the voyage. For two voyages of one ship, create two Navio objects,
  // because a unique_ptr can give its object away once.
  void SetNavio(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Navio> value) { SetContractFrom(11, std::move(value)); }
  bool Navio_Specified() const { return IsSpecified(11); }
  // An int, so a voyage number with letters or leading zeros does not fit; such text could only go
  // into Descricao.
  int NumeroViagem() const { return GetInt(12); }
  void SetNumeroViagem(int value) { SetInt(12, value); }
  bool NumeroViagem_Specified() const { return IsSpecified(12); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Porto *PortoAtracacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto>(13); }
  // With this port set and three Schedules that each have their own, the voyage holds four Porto
  // objects, before counting those inside the terminals.
  void SetPortoAtracacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto> value) { SetContractFrom(13, std::move(value)); }
  bool PortoAtracacao_Specified() const { return IsSpecified(13); }
  // Gives typed pointers to the calls in a fresh vector. Editing a Schedule through its pointer
  // and editing the vector are different things: removing an entry from the vector leaves the
  // voyage as it was.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Schedule *> Schedules() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Schedule>(14); }
  // Moves the vector in, so the caller's items are gone from its side after the call. Take any
  // pointers needed later from Schedules() and not from the old vector.
  void SetSchedules(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Schedule>> value) { SetItemsFrom(14, std::move(value)); }
  bool Schedules_Specified() const { return IsSpecified(14); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto *TerminalAtracacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto>(15); }
  // Slot 15 is the end of the table. A new member whose name sorts after TerminalAtracacao can be
  // added as 16 without renumbering, with the row count raised to 17.
  void SetTerminalAtracacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto> value) { SetContractFrom(15, std::move(value)); }
  bool TerminalAtracacao_Specified() const { return IsSpecified(15); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.Frota.h"
#include "Dominio.ObjetosDeValor.Embarcador.Localidade.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pedido.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pessoas.h"
#include "Dominio.ObjetosDeValor.Embarcador.Usuarios.h"
