// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::Frota {

// Equipment record whose values live in TRemotable under slots 0 to 16. Veiculo holds a list of
// these. Most fields are simple values; CentroResultado is the only nested contract.
class Equipamento : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // A failed allocation throws std::bad_alloc, so the result needs no null test, but it does need
  // an owner, such as a unique_ptr.
  static TRemotable *Create() { return new Equipamento; }
  Equipamento() : TRemotable(RemotableType) {}
  int AnoFabricacao() const { return GetInt(0); }
  void SetAnoFabricacao(int value) { SetInt(0, value); }
  // Year 0 and a year that was not set look alike in an int; check this before using the number.
  bool AnoFabricacao_Specified() const { return IsSpecified(0); }
  int AnoModelo() const { return GetInt(1); }
  void SetAnoModelo(int value) { SetInt(1, value); }
  bool AnoModelo_Specified() const { return IsSpecified(1); }
  bool Ativo() const { return GetBoolean(2); }
  void SetAtivo(bool value) { SetBoolean(2, value); }
  bool Ativo_Specified() const { return IsSpecified(2); }
  TXSDecimal *CapacidadeTanque() const { return GetDecimal(3); }
  // The argument is consumed: std::move empties the parameter, and the caller's own pointer was
  // already emptied when it was passed in.
  void SetCapacidadeTanque(std::unique_ptr<TXSDecimal> value) { SetDecimal(3, std::move(value)); }
  bool CapacidadeTanque_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Embarcador::Financeiro::CentroResultado *CentroResultado() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Financeiro::CentroResultado>(4); }
  // Defined in the Financeiro namespace, whose header is included below the classes; up to that
  // point only the declared name is used.
  void SetCentroResultado(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Financeiro::CentroResultado> value) { SetContractFrom(4, std::move(value)); }
  bool CentroResultado_Specified() const { return IsSpecified(4); }
  QString Chassi() const { return GetString(5); }
  void SetChassi(const QString &value) { SetString(5, value); }
  bool Chassi_Specified() const { return IsSpecified(5); }
  int Codigo() const { return GetInt(6); }
  void SetCodigo(int value) { SetInt(6, value); }
  bool Codigo_Specified() const { return IsSpecified(6); }
  QString Cor() const { return GetString(7); }
  void SetCor(const QString &value) { SetString(7, value); }
  bool Cor_Specified() const { return IsSpecified(7); }
  QString DataAquisicao() const { return GetString(8); }
  // A date in name only: the slot kind is String, so the text goes in without parsing or a format
  // check. Writer and reader must agree on the format.
  void SetDataAquisicao(const QString &value) { SetString(8, value); }
  bool DataAquisicao_Specified() const { return IsSpecified(8); }
  QString Descricao() const { return GetString(9); }
  void SetDescricao(const QString &value) { SetString(9, value); }
  bool Descricao_Specified() const { return IsSpecified(9); }
  TXSDecimal *Hodometro() const { return GetDecimal(10); }
  // A decimal, while KilometragemAtual in Veiculo is an int. Moving a reading such as 1500.7 from
  // here to there needs a decision on rounding, as an int conversion leaves 1500.
  void SetHodometro(std::unique_ptr<TXSDecimal> value) { SetDecimal(10, std::move(value)); }
  bool Hodometro_Specified() const { return IsSpecified(10); }
  TXSDecimal *Horimetro() const { return GetDecimal(11); }
  void SetHorimetro(std::unique_ptr<TXSDecimal> value) { SetDecimal(11, std::move(value)); }
  bool Horimetro_Specified() const { return IsSpecified(11); }
  QString Marca() const { return GetString(12); }
  // Free text, not linked to the Marca class in this file. Changing a Marca object has no effect
  // on it.
  void SetMarca(const QString &value) { SetString(12, value); }
  bool Marca_Specified() const { return IsSpecified(12); }
  QString Modelo() const { return GetString(13); }
  void SetModelo(const QString &value) { SetString(13, value); }
  bool Modelo_Specified() const { return IsSpecified(13); }
  QString Numero() const { return GetString(14); }
  void SetNumero(const QString &value) { SetString(14, value); }
  bool Numero_Specified() const { return IsSpecified(14); }
  QString Renavan() const { return GetString(15); }
  // Spelt Renavan here and Renavam in Veiculo. Generic code that matches elements by name has to
  // treat them as two different names.
  void SetRenavan(const QString &value) { SetString(15, value); }
  bool Renavan_Specified() const { return IsSpecified(15); }
  QString Segmento() const { return GetString(16); }
  void SetSegmento(const QString &value) { SetString(16, value); }
  // Slot 16 is the last; a further field after it needs a new row, a count of 18 and accessors
  // using 17.
  bool Segmento_Specified() const { return IsSpecified(16); }
};

// A make, reached from a vehicle through Modelo: Veiculo holds a Modelo, and Modelo holds one of
// these.
class Marca : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Marca; }
  Marca() : TRemotable(RemotableType) {}
  bool Ativo() const { return GetBoolean(0); }
  void SetAtivo(bool value) { SetBoolean(0, value); }
  bool Ativo_Specified() const { return IsSpecified(0); }
  QString CodigoIntegracao() const { return GetString(1); }
  void SetCodigoIntegracao(const QString &value) { SetString(1, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(1); }
  QString Descricao() const { return GetString(2); }
  void SetDescricao(const QString &value) { SetString(2, value); }
  bool Descricao_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoVeiculo TipoVeiculo() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoVeiculo(GetEnum(3)); }
  // Only the number is stored, so a value with no named enumerator passes through unchanged. A
  // switch over the getter's result should have a default branch.
  void SetTipoVeiculo(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoVeiculo value) { SetEnum(3, int(value)); }
  bool TipoVeiculo_Specified() const { return IsSpecified(3); }
};

// Middle link between Veiculo and Marca. It owns its Marca, so two models of the same make each
// carry a separate copy, and an edit to one does not reach the other.
class Modelo : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Modelo; }
  Modelo() : TRemotable(RemotableType) {}
  bool Ativo() const { return GetBoolean(0); }
  void SetAtivo(bool value) { SetBoolean(0, value); }
  bool Ativo_Specified() const { return IsSpecified(0); }
  QString CodigoFIPE() const { return GetString(1); }
  void SetCodigoFIPE(const QString &value) { SetString(1, value); }
  bool CodigoFIPE_Specified() const { return IsSpecified(1); }
  QString CodigoIntegracao() const { return GetString(2); }
  void SetCodigoIntegracao(const QString &value) { SetString(2, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(2); }
  QString Descricao() const { return GetString(3); }
  void SetDescricao(const QString &value) { SetString(3, value); }
  bool Descricao_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Marca *Marca() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Marca>(4); }
  // Full qualification is required: within Modelo, the bare word Marca means the accessor. The
  // setter takes ownership, so keep using the object through Marca() and not through the old
  // unique_ptr.
  void SetMarca(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Marca> value) { SetContractFrom(4, std::move(value)); }
  bool Marca_Specified() const { return IsSpecified(4); }
  int NumeroEixos() const { return GetInt(5); }
  void SetNumeroEixos(int value) { SetInt(5, value); }
  bool NumeroEixos_Specified() const { return IsSpecified(5); }
  bool PossuiArla32() const { return GetBoolean(6); }
  // Slot 6 closes the table of seven; PossuiArla32 and Ativo in slot 0 are both Boolean, so mixing
  // up their numbers would compile.
  void SetPossuiArla32(bool value) { SetBoolean(6, value); }
  bool PossuiArla32_Specified() const { return IsSpecified(6); }
};

// Owner details with toll-voucher data. Up to three nested parties can hang from it, two typed as
// Pessoa and one as Empresa, and each is owned separately through its own slot.
class Proprietario : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Proprietario; }
  Proprietario() : TRemotable(RemotableType) {}
  QString CIOT() const { return GetString(0); }
  void SetCIOT(const QString &value) { SetString(0, value); }
  bool CIOT_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *FornecedorValePedagio() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(1); }
  // Supplier and responsible party share the Pessoa type, so swapping slots 1 and 3 would not be
  // caught by the compiler.
  void SetFornecedorValePedagio(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(1, std::move(value)); }
  bool FornecedorValePedagio_Specified() const { return IsSpecified(1); }
  QString NumeroCompraValePedagio() const { return GetString(2); }
  void SetNumeroCompraValePedagio(const QString &value) { SetString(2, value); }
  bool NumeroCompraValePedagio_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *ResponsavelValePedagio() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(3); }
  // When the same party fills both roles, two Pessoa objects are needed, because a unique_ptr has
  // one owner and cannot serve slots 1 and 3 together.
  void SetResponsavelValePedagio(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(3, std::move(value)); }
  bool ResponsavelValePedagio_Specified() const { return IsSpecified(3); }
  ::Dominio::Enumeradores::TipoProprietarioVeiculo TipoTACVeiculo() const { return ::Dominio::Enumeradores::TipoProprietarioVeiculo(GetEnum(4)); }
  // This enum comes from Dominio::Enumeradores, outside ObjetosDeValor::Embarcador. Its name also
  // differs from the element: TipoTACVeiculo on the wire side, TipoProprietarioVeiculo as the
  // type.
  void SetTipoTACVeiculo(::Dominio::Enumeradores::TipoProprietarioVeiculo value) { SetEnum(4, int(value)); }
  bool TipoTACVeiculo_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *TransportadorTerceiro() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(5); }
  // Empresa, not Pessoa: GetContractAs in the getter above must be given the same class that this
  // setter stores.
  void SetTransportadorTerceiro(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(5, std::move(value)); }
  bool TransportadorTerceiro_Specified() const { return IsSpecified(5); }
  TXSDecimal *ValorValePedagio() const { return GetDecimal(6); }
  // Stored on its own; it is not checked against NumeroCompraValePedagio, so an amount may be
  // present without a purchase number.
  void SetValorValePedagio(std::unique_ptr<TXSDecimal> value) { SetDecimal(6, std::move(value)); }
  bool ValorValePedagio_Specified() const { return IsSpecified(6); }
};

// Code and text for a vehicle segment, nested in Veiculo at slot 39. Equipamento carries its
// Segmento as plain text instead.
class SegmentoVeiculo : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new SegmentoVeiculo; }
  SegmentoVeiculo() : TRemotable(RemotableType) {}
  int Codigo() const { return GetInt(0); }
  void SetCodigo(int value) { SetInt(0, value); }
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

// Tracker technology with two codes of different types. Veiculo nests it beside
// TipoComunicacaoRastreador, and neither object refers to the other.
class TecnologiaRastreador : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new TecnologiaRastreador; }
  TecnologiaRastreador() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  int CodigoInterno() const { return GetInt(1); }
  // An int, unlike the text CodigoIntegracao in slot 0; a value such as 007 survives there but
  // becomes 7 here.
  void SetCodigoInterno(int value) { SetInt(1, value); }
  bool CodigoInterno_Specified() const { return IsSpecified(1); }
  QString Descricao() const { return GetString(2); }
  void SetDescricao(const QString &value) { SetString(2, value); }
  bool Descricao_Specified() const { return IsSpecified(2); }
};

// Laid out almost like TecnologiaRastreador but without an internal code. The similar shape does
// not make them related types: a pointer to one cannot stand in for the other.
class TipoComunicacaoRastreador : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new TipoComunicacaoRastreador; }
  TipoComunicacaoRastreador() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

// Vehicle record that ties the classes above together. It owns nested contracts (Modelo,
// Proprietario, the tracker objects and others) and four lists: Anexos, Equipamentos, Motoristas
// and Reboques. The values are held by TRemotable under slots 0 to 53 in the row order of
// kVeiculoElements, so slot numbers here and rows there must move together. Since Reboques holds
// further Veiculo objects, the whole forms a tree, and code that walks or frees it has to expect
// nesting.
class Veiculo : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Veiculo; }
  // Passing the table to the base is what ties the slot numbers below to Veiculo's own rows;
  // another class's table would give the same numbers other names and kinds.
  Veiculo() : TRemotable(RemotableType) {}
  // The vector is built for the caller, but the pointers in it are borrowed from this object. Do
  // not delete them, and fetch them again after SetAnexos.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Anexo *> Anexos() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Anexo>(0); }
  // Replaces by whole list: to add one attachment, supply a vector holding all the wanted items.
  // Slot 0 is a List, so it goes through SetItemsFrom and not SetContractFrom.
  void SetAnexos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Anexo>> value) { SetItemsFrom(0, std::move(value)); }
  // Tells whether the list slot was given at all, a different question from whether the returned
  // vector has items.
  bool Anexos_Specified() const { return IsSpecified(0); }
  int AnoFabricacao() const { return GetInt(1); }
  void SetAnoFabricacao(int value) { SetInt(1, value); }
  bool AnoFabricacao_Specified() const { return IsSpecified(1); }
  int AnoModelo() const { return GetInt(2); }
  void SetAnoModelo(int value) { SetInt(2, value); }
  bool AnoModelo_Specified() const { return IsSpecified(2); }
  bool Ativo() const { return GetBoolean(3); }
  void SetAtivo(bool value) { SetBoolean(3, value); }
  bool Ativo_Specified() const { return IsSpecified(3); }
  int CapacidadeKG() const { return GetInt(4); }
  // Whole numbers only: C++ silently cuts a 12.5 passed here or to SetCapacidadeM3 down to 12.
  void SetCapacidadeKG(int value) { SetInt(4, value); }
  bool CapacidadeKG_Specified() const { return IsSpecified(4); }
  int CapacidadeM3() const { return GetInt(5); }
  void SetCapacidadeM3(int value) { SetInt(5, value); }
  bool CapacidadeM3_Specified() const { return IsSpecified(5); }
  TXSDecimal *CapacidadeMaximaTanque() const { return GetDecimal(6); }
  // Unlike the two int capacities before it, this one keeps fractions, and it is handed over as an
  // owned object.
  void SetCapacidadeMaximaTanque(std::unique_ptr<TXSDecimal> value) { SetDecimal(6, std::move(value)); }
  bool CapacidadeMaximaTanque_Specified() const { return IsSpecified(6); }
  ::Dominio::ObjetosDeValor::Embarcador::Financeiro::CentroResultado *CentroResultado() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Financeiro::CentroResultado>(7); }
  // Slot 7 here but slot 4 in Equipamento, for the same Financeiro class. Each vehicle and each
  // piece of equipment needs its own instance.
  void SetCentroResultado(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Financeiro::CentroResultado> value) { SetContractFrom(7, std::move(value)); }
  bool CentroResultado_Specified() const { return IsSpecified(7); }
  int Codigo() const { return GetInt(8); }
  // Three identifying values exist side by side: this int, the text NumeroFrota and the text
  // Placa. They are separate slots, and setting one does not fill in the others.
  void SetCodigo(int value) { SetInt(8, value); }
  bool Codigo_Specified() const { return IsSpecified(8); }
  QString Cor() const { return GetString(9); }
  void SetCor(const QString &value) { SetString(9, value); }
  bool Cor_Specified() const { return IsSpecified(9); }
  QString DataAquisicao() const { return GetString(10); }
  // Text, like the other Data fields of this class. Comparing two of them as strings gives date
  // order only if the format puts the year first, then month, then day.
  void SetDataAquisicao(const QString &value) { SetString(10, value); }
  bool DataAquisicao_Specified() const { return IsSpecified(10); }
  QString DataRetiradaCtrn() const { return GetString(11); }
  void SetDataRetiradaCtrn(const QString &value) { SetString(11, value); }
  bool DataRetiradaCtrn_Specified() const { return IsSpecified(11); }
  QString DataSuspensaoFim() const { return GetString(12); }
  // The end of the suspension is slot 12 and the start slot 13, since Fim sorts before Inicio.
  // Both are strings, so swapped numbers would compile and reverse the period.
  void SetDataSuspensaoFim(const QString &value) { SetString(12, value); }
  bool DataSuspensaoFim_Specified() const { return IsSpecified(12); }
  QString DataSuspensaoInicio() const { return GetString(13); }
  // No check is made against DataSuspensaoFim; a start later than the end is stored as it is.
  void SetDataSuspensaoInicio(const QString &value) { SetString(13, value); }
  bool DataSuspensaoInicio_Specified() const { return IsSpecified(13); }
  QString DataValidadeGR() const { return GetString(14); }
  void SetDataValidadeGR(const QString &value) { SetString(14, value); }
  bool DataValidadeGR_Specified() const { return IsSpecified(14); }
  QString DescricaoMarcaVeiculo() const { return GetString(15); }
  // Independent of the nested Modelo and its Marca. A caller that replaces the model must update
  // this text and DescricaoModeloVeiculo as well if they are to agree.
  void SetDescricaoMarcaVeiculo(const QString &value) { SetString(15, value); }
  bool DescricaoMarcaVeiculo_Specified() const { return IsSpecified(15); }
  QString DescricaoModeloVeiculo() const { return GetString(16); }
  void SetDescricaoModeloVeiculo(const QString &value) { SetString(16, value); }
  bool DescricaoModeloVeiculo_Specified() const { return IsSpecified(16); }
  // Save the result in a local before looping, as each call builds another vector.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Frota::Equipamento *> Equipamentos() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Frota::Equipamento>(17); }
  // The elements are moved in one go, so the caller's vector no longer holds the equipment
  // afterwards; read it back through Equipamentos().
  void SetEquipamentos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Equipamento>> value) { SetItemsFrom(17, std::move(value)); }
  bool Equipamentos_Specified() const { return IsSpecified(17); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa *GrupoPessoaSegmento() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa>(18); }
  // Element and class differ in name: GrupoPessoaSegmento holds a GrupoPessoa. It is also
  // unrelated to SegmentoVeiculo in slot 39.
  void SetGrupoPessoaSegmento(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa> value) { SetContractFrom(18, std::move(value)); }
  bool GrupoPessoaSegmento_Specified() const { return IsSpecified(18); }
  int KilometragemAtual() const { return GetInt(19); }
  // An int with no link to Hodometro in the listed Equipamentos; the readings can differ.
  void SetKilometragemAtual(int value) { SetInt(19, value); }
  bool KilometragemAtual_Specified() const { return IsSpecified(19); }
  int MaxGross() const { return GetInt(20); }
  void SetMaxGross(int value) { SetInt(20, value); }
  bool MaxGross_Specified() const { return IsSpecified(20); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Modelo *Modelo() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Modelo>(21); }
  // Here the bare name Modelo would mean the accessor, hence the full path. The make is two steps
  // away, Modelo() and then Marca(), and either may be unset, so test Modelo_Specified() and then
  // Marca_Specified().
  void SetModelo(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Modelo> value) { SetContractFrom(21, std::move(value)); }
  bool Modelo_Specified() const { return IsSpecified(21); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular *ModeloVeicular() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular>(22); }
  // Not the same thing as Modelo in slot 21: this class comes from the Carga namespace and has its
  // own slot, 22.
  void SetModeloVeicular(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular> value) { SetContractFrom(22, std::move(value)); }
  bool ModeloVeicular_Specified() const { return IsSpecified(22); }
  QString MotivoBloqueio() const { return GetString(23); }
  // Text only. Setting a reason does not change Ativo, and clearing it does not either.
  void SetMotivoBloqueio(const QString &value) { SetString(23, value); }
  bool MotivoBloqueio_Specified() const { return IsSpecified(23); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista *> Motoristas() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>(24); }
  // Drivers are owned by this vehicle object. To list one driver under two vehicles, build a
  // second Motorista.
  void SetMotoristas(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>> value) { SetItemsFrom(24, std::move(value)); }
  bool Motoristas_Specified() const { return IsSpecified(24); }
  QString NumeroCartaoValePedagio() const { return GetString(25); }
  // Part of the toll-voucher data kept directly on the vehicle; the purchase number and amount are
  // in the nested Proprietario instead.
  void SetNumeroCartaoValePedagio(const QString &value) { SetString(25, value); }
  bool NumeroCartaoValePedagio_Specified() const { return IsSpecified(25); }
  QString NumeroChassi() const { return GetString(26); }
  void SetNumeroChassi(const QString &value) { SetString(26, value); }
  bool NumeroChassi_Specified() const { return IsSpecified(26); }
  QString NumeroContainer() const { return GetString(27); }
  void SetNumeroContainer(const QString &value) { SetString(27, value); }
  bool NumeroContainer_Specified() const { return IsSpecified(27); }
  QString NumeroEquipamentoRastreador() const { return GetString(28); }
  void SetNumeroEquipamentoRastreador(const QString &value) { SetString(28, value); }
  bool NumeroEquipamentoRastreador_Specified() const { return IsSpecified(28); }
  QString NumeroFrota() const { return GetString(29); }
  void SetNumeroFrota(const QString &value) { SetString(29, value); }
  bool NumeroFrota_Specified() const { return IsSpecified(29); }
  QString NumeroMotor() const { return GetString(30); }
  void SetNumeroMotor(const QString &value) { SetString(30, value); }
  bool NumeroMotor_Specified() const { return IsSpecified(30); }
  int OrdemReboque() const { return GetInt(31); }
  // Just a stored number: the position within Reboques is not updated from it, nor is it updated
  // when that list is replaced.
  void SetOrdemReboque(int value) { SetInt(31, value); }
  bool OrdemReboque_Specified() const { return IsSpecified(31); }
  QString Placa() const { return GetString(32); }
  void SetPlaca(const QString &value) { SetString(32, value); }
  bool Placa_Specified() const { return IsSpecified(32); }
  bool PossuiRastreador() const { return GetBoolean(33); }
  // Does not depend on the tracker contracts in slots 42 and 44. False may stand next to a filled
  // TecnologiaRastreador, so callers have to keep them consistent.
  void SetPossuiRastreador(bool value) { SetBoolean(33, value); }
  bool PossuiRastreador_Specified() const { return IsSpecified(33); }
  bool PossuiTagValePedagio() const { return GetBoolean(34); }
  void SetPossuiTagValePedagio(bool value) { SetBoolean(34, value); }
  // The third value in this row differs from that of PossuiRastreador, so do not treat the two
  // flags alike; ask here before relying on a false.
  bool PossuiTagValePedagio_Specified() const { return IsSpecified(34); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Proprietario *Proprietario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Proprietario>(35); }
  // Ownership of the whole owner record moves in, including any Pessoa and Empresa objects already
  // attached to it. Fill in the nested parts before or after; later edits go through
  // Proprietario().
  void SetProprietario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Proprietario> value) { SetContractFrom(35, std::move(value)); }
  bool Proprietario_Specified() const { return IsSpecified(35); }
  QString RNTC() const { return GetString(36); }
  void SetRNTC(const QString &value) { SetString(36, value); }
  bool RNTC_Specified() const { return IsSpecified(36); }
  // Items are full Veiculo objects, each with a Reboques list of its own. Code that visits
  // trailers should decide whether to go one level down or recurse.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *> Reboques() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(37); }
  // A trailer moved in here has this vehicle as its single owner. The same object therefore cannot
  // be listed under two vehicles; a second one has to be built.
  void SetReboques(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>> value) { SetItemsFrom(37, std::move(value)); }
  bool Reboques_Specified() const { return IsSpecified(37); }
  QString Renavam() const { return GetString(38); }
  // Text, so leading zeros are kept: 00123 stays 00123, where an int would give 123.
  void SetRenavam(const QString &value) { SetString(38, value); }
  bool Renavam_Specified() const { return IsSpecified(38); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::SegmentoVeiculo *SegmentoVeiculo() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::SegmentoVeiculo>(39); }
  // The full path is needed because SegmentoVeiculo alone would name the accessor inside this
  // class.
  void SetSegmentoVeiculo(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::SegmentoVeiculo> value) { SetContractFrom(39, std::move(value)); }
  bool SegmentoVeiculo_Specified() const { return IsSpecified(39); }
  int Tara() const { return GetInt(40); }
  // Tara and TaraContainer are two ints in neighbouring slots, 40 and 41; neither includes nor
  // adjusts the other.
  void SetTara(int value) { SetInt(40, value); }
  bool Tara_Specified() const { return IsSpecified(40); }
  int TaraContainer() const { return GetInt(41); }
  void SetTaraContainer(int value) { SetInt(41, value); }
  bool TaraContainer_Specified() const { return IsSpecified(41); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::TecnologiaRastreador *TecnologiaRastreador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::TecnologiaRastreador>(42); }
  void SetTecnologiaRastreador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::TecnologiaRastreador> value) { SetContractFrom(42, std::move(value)); }
  bool TecnologiaRastreador_Specified() const { return IsSpecified(42); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCarroceria TipoCarroceria() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCarroceria(GetEnum(43)); }
  // The cast to int is spelt out because a scoped enum does not convert by itself; the getter
  // casts the other way.
  void SetTipoCarroceria(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCarroceria value) { SetEnum(43, int(value)); }
  bool TipoCarroceria_Specified() const { return IsSpecified(43); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::TipoComunicacaoRastreador *TipoComunicacaoRastreador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::TipoComunicacaoRastreador>(44); }
  // Slot 44 falls between two enumerations, TipoCarroceria and TipoPropriedadeVeiculo, yet this is
  // a nested contract and not an enum in spite of its Tipo prefix. It needs SetContractFrom and an
  // owned object.
  void SetTipoComunicacaoRastreador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::TipoComunicacaoRastreador> value) { SetContractFrom(44, std::move(value)); }
  bool TipoComunicacaoRastreador_Specified() const { return IsSpecified(44); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeVeiculo TipoPropriedadeVeiculo() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeVeiculo(GetEnum(45)); }
  void SetTipoPropriedadeVeiculo(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeVeiculo value) { SetEnum(45, int(value)); }
  bool TipoPropriedadeVeiculo_Specified() const { return IsSpecified(45); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoRodado TipoRodado() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoRodado(GetEnum(46)); }
  void SetTipoRodado(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoRodado value) { SetEnum(46, int(value)); }
  bool TipoRodado_Specified() const { return IsSpecified(46); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModoCompraValePedagioTarget TipoTagValePedagio() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModoCompraValePedagioTarget(GetEnum(47)); }
  // Typed as ModoCompraValePedagioTarget, a name quite unlike the element's. A search for an enum
  // called TipoTagValePedagio would miss it.
  void SetTipoTagValePedagio(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModoCompraValePedagioTarget value) { SetEnum(47, int(value)); }
  // The enum getter returns some enumerator number in any case, so check this before acting on the
  // tag type.
  bool TipoTagValePedagio_Specified() const { return IsSpecified(47); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoVeiculo TipoVeiculo() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoVeiculo(GetEnum(48)); }
  // Set apart from the TipoVeiculo inside Modelo's Marca, although the enum is the same. The two
  // may disagree, as no code here copies one to the other.
  void SetTipoVeiculo(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoVeiculo value) { SetEnum(48, int(value)); }
  bool TipoVeiculo_Specified() const { return IsSpecified(48); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *Transportador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(49); }
  // An Empresa held directly by the vehicle. Proprietario has its own Empresa in
  // TransportadorTerceiro, and the two are separate objects.
  void SetTransportador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(49, std::move(value)); }
  bool Transportador_Specified() const { return IsSpecified(49); }
  QString UF() const { return GetString(50); }
  void SetUF(const QString &value) { SetString(50, value); }
  bool UF_Specified() const { return IsSpecified(50); }
  TXSDecimal *ValorContainerAverbacao() const { return GetDecimal(51); }
  // The last decimal, at slot 51. To change the amount, hand in another TXSDecimal; the earlier
  // one should not be used through a saved pointer after that.
  void SetValorContainerAverbacao(std::unique_ptr<TXSDecimal> value) { SetDecimal(51, std::move(value)); }
  bool ValorContainerAverbacao_Specified() const { return IsSpecified(51); }
  QString XCampo() const { return GetString(52); }
  void SetXCampo(const QString &value) { SetString(52, value); }
  bool XCampo_Specified() const { return IsSpecified(52); }
  QString XTexto() const { return GetString(53); }
  // Slot 53 ends the table of 54 rows. XCampo and XTexto are two separate texts, and setting one
  // without the other is accepted.
  void SetXTexto(const QString &value) { SetString(53, value); }
  bool XTexto_Specified() const { return IsSpecified(53); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"
#include "Dominio.ObjetosDeValor.Embarcador.Financeiro.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pessoas.h"
