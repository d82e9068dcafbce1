// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::Localidade {

// Wraps address data in four TRemotable classes whose properties are thin calls into slots held by
// the base. An Endereco can own two nested records, a city and a block of complementary data,
// while the other three classes hold only strings and integers. Every constructor passes its own
// static descriptor to the base, and the slot numbers used below are valid only against that
// descriptor's table. The same property name may therefore sit at different slots in different
// classes: Complemento is 6 in Endereco but 1 in EnderecoDadosComplementares.
class Endereco : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // Allocates with new and returns the raw pointer, so the caller must take ownership. The
  // signature matches the other classes' Create, which lets every descriptor store one in the same
  // way.
  static TRemotable *Create() { return new Endereco; }
  Endereco() : TRemotable(RemotableType) {}
  QString Bairro() const { return GetString(0); }
  void SetBairro(const QString &value) { SetString(0, value); }
  bool Bairro_Specified() const { return IsSpecified(0); }
  QString CEP() const { return GetString(1); }
  // Writes slot 1 only. CEPSemFormato has its own slot 2 and is not derived here, so code that
  // changes one must set the other itself if both are to agree.
  void SetCEP(const QString &value) { SetString(1, value); }
  bool CEP_Specified() const { return IsSpecified(1); }
  QString CEPSemFormato() const { return GetString(2); }
  void SetCEPSemFormato(const QString &value) { SetString(2, value); }
  bool CEPSemFormato_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Localidade *Cidade() const { return GetContractAs<::Dominio::ObjetosDeValor::Localidade>(3); }
  // The fully qualified type is needed because, inside this namespace, a plain Localidade would
  // find the enclosing namespace of that name and not the class. The unique_ptr is moved on to the
  // base, leaving the caller without the object.
  void SetCidade(std::unique_ptr<::Dominio::ObjetosDeValor::Localidade> value) { SetContractFrom(3, std::move(value)); }
  bool Cidade_Specified() const { return IsSpecified(3); }
  QString CodigoIntegracao() const { return GetString(4); }
  void SetCodigoIntegracao(const QString &value) { SetString(4, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(4); }
  QString CodigoTelefonicoPais() const { return GetString(5); }
  void SetCodigoTelefonicoPais(const QString &value) { SetString(5, value); }
  bool CodigoTelefonicoPais_Specified() const { return IsSpecified(5); }
  QString Complemento() const { return GetString(6); }
  void SetComplemento(const QString &value) { SetString(6, value); }
  bool Complemento_Specified() const { return IsSpecified(6); }
  QString DDDTelefone() const { return GetString(7); }
  // Slot 7 comes before DadosComplementares at 8 because the table places the capital "DDD" ahead
  // of "Dad"; a case-insensitive sort would swap the two and break both sets of accessors.
  void SetDDDTelefone(const QString &value) { SetString(7, value); }
  bool DDDTelefone_Specified() const { return IsSpecified(7); }
  ::Dominio::ObjetosDeValor::Embarcador::Localidade::EnderecoDadosComplementares *DadosComplementares() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Localidade::EnderecoDadosComplementares>(8); }
  // The nested class is defined further down this header, so its name must already have been
  // declared before this point. Ownership passes in with the argument, as it does for the city.
  void SetDadosComplementares(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Localidade::EnderecoDadosComplementares> value) { SetContractFrom(8, std::move(value)); }
  bool DadosComplementares_Specified() const { return IsSpecified(8); }
  QString EnderecoConcatenado() const { return GetString(9); }
  void SetEnderecoConcatenado(const QString &value) { SetString(9, value); }
  bool EnderecoConcatenado_Specified() const { return IsSpecified(9); }
  QString InscricaoEstadual() const { return GetString(10); }
  void SetInscricaoEstadual(const QString &value) { SetString(10, value); }
  bool InscricaoEstadual_Specified() const { return IsSpecified(10); }
  QString Latitude() const { return GetString(11); }
  // Coordinates are kept as text in this contract, for longitude as well, so no number parsing or
  // range check happens in this setter; the caller chooses the format.
  void SetLatitude(const QString &value) { SetString(11, value); }
  bool Latitude_Specified() const { return IsSpecified(11); }
  QString Logradouro() const { return GetString(12); }
  void SetLogradouro(const QString &value) { SetString(12, value); }
  bool Logradouro_Specified() const { return IsSpecified(12); }
  QString Longitude() const { return GetString(13); }
  void SetLongitude(const QString &value) { SetString(13, value); }
  bool Longitude_Specified() const { return IsSpecified(13); }
  QString Numero() const { return GetString(14); }
  void SetNumero(const QString &value) { SetString(14, value); }
  bool Numero_Specified() const { return IsSpecified(14); }
  QString Telefone() const { return GetString(15); }
  void SetTelefone(const QString &value) { SetString(15, value); }
  bool Telefone_Specified() const { return IsSpecified(15); }
  QString Telefone2() const { return GetString(16); }
  // A separate string slot, 16, next to Telefone at 15; neither setter touches the other number.
  void SetTelefone2(const QString &value) { SetString(16, value); }
  bool Telefone2_Specified() const { return IsSpecified(16); }
  QString UF() const { return GetString(17); }
  void SetUF(const QString &value) { SetString(17, value); }
  bool UF_Specified() const { return IsSpecified(17); }
};

// Holds the extra address strings that an Endereco carries in its slot 8. It has its own table, so
// its numbering starts again at 0.
class EnderecoDadosComplementares : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new EnderecoDadosComplementares; }
  EnderecoDadosComplementares() : TRemotable(RemotableType) {}
  QString Bairro() const { return GetString(0); }
  void SetBairro(const QString &value) { SetString(0, value); }
  bool Bairro_Specified() const { return IsSpecified(0); }
  QString Complemento() const { return GetString(1); }
  void SetComplemento(const QString &value) { SetString(1, value); }
  bool Complemento_Specified() const { return IsSpecified(1); }
  // Inside this class the name Endereco means this accessor and hides the Endereco class; code
  // added here that needs the type must qualify it.
  QString Endereco() const { return GetString(2); }
  void SetEndereco(const QString &value) { SetString(2, value); }
  bool Endereco_Specified() const { return IsSpecified(2); }
  QString NumeroLote() const { return GetString(3); }
  void SetNumeroLote(const QString &value) { SetString(3, value); }
  bool NumeroLote_Specified() const { return IsSpecified(3); }
};

// Country record with an integer code in slot 0 and two strings after it.
class Pais : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Pais; }
  Pais() : TRemotable(RemotableType) {}
  int CodigoPais() const { return GetInt(0); }
  void SetCodigoPais(int value) { SetInt(0, value); }
  // Zero is an ordinary int, so CodigoPais() by itself cannot tell a code of 0 from an element
  // that was left out; check this first where that matters.
  bool CodigoPais_Specified() const { return IsSpecified(0); }
  QString NomePais() const { return GetString(1); }
  void SetNomePais(const QString &value) { SetString(1, value); }
  bool NomePais_Specified() const { return IsSpecified(1); }
  QString SiglaPais() const { return GetString(2); }
  void SetSiglaPais(const QString &value) { SetString(2, value); }
  bool SiglaPais_Specified() const { return IsSpecified(2); }
};

// Region record that refers to its hub locality by two codes, a string in slot 1 and an integer in
// slot 3, and not by a nested object.
class Regiao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Regiao; }
  Regiao() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString CodigoIntegracaoLocalidadePolo() const { return GetString(1); }
  // Nothing here ties this code to IBGELocalidadePolo, so the caller has to keep the two pointing
  // at the same place.
  void SetCodigoIntegracaoLocalidadePolo(const QString &value) { SetString(1, value); }
  bool CodigoIntegracaoLocalidadePolo_Specified() const { return IsSpecified(1); }
  QString Descricao() const { return GetString(2); }
  void SetDescricao(const QString &value) { SetString(2, value); }
  bool Descricao_Specified() const { return IsSpecified(2); }
  int IBGELocalidadePolo() const { return GetInt(3); }
  // Must stay on the integer accessors, since row 3 of kRegiaoElements is declared Int while the
  // three rows before it are String.
  void SetIBGELocalidadePolo(int value) { SetInt(3, value); }
  bool IBGELocalidadePolo_Specified() const { return IsSpecified(3); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.h"
