// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::Filial {

// Holds no data members of its own: the accessors forward to numbered slots in TRemotable, and the
// slot numbers follow the rows of kFilialElements. The kind in the row and the Get/Set pair used
// here must agree too.
class Filial : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // Hands back a raw pointer from new, so whoever calls it takes over the object.
  static TRemotable *Create() { return new Filial; }
  Filial() : TRemotable(RemotableType) {}
  bool Ativo() const { return GetBoolean(0); }
  void SetAtivo(bool value) { SetBoolean(0, value); }
  // A bool has no third state, so false from Ativo() cannot show whether a value was given; this
  // call answers that.
  bool Ativo_Specified() const { return IsSpecified(0); }
  QString CNPJ() const { return GetString(1); }
  // Kept as text: a 14-digit CNPJ is beyond a 32-bit int, and leading zeros would be lost in a
  // number.
  void SetCNPJ(const QString &value) { SetString(1, value); }
  bool CNPJ_Specified() const { return IsSpecified(1); }
  int CodigoAtividade() const { return GetInt(2); }
  void SetCodigoAtividade(int value) { SetInt(2, value); }
  bool CodigoAtividade_Specified() const { return IsSpecified(2); }
  QString CodigoIntegracao() const { return GetString(3); }
  void SetCodigoIntegracao(const QString &value) { SetString(3, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(3); }
  QString Descricao() const { return GetString(4); }
  void SetDescricao(const QString &value) { SetString(4, value); }
  bool Descricao_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco *Endereco() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco>(5); }
  // The Localidade header comes in below the class, so the body refers to Endereco only through
  // pointers and unique_ptr.
  void SetEndereco(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco> value) { SetContractFrom(5, std::move(value)); }
  bool Endereco_Specified() const { return IsSpecified(5); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFilial TipoFilial() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFilial(GetEnum(6)); }
  // Stored as a plain int and cast back on reading, with no check that the number has a named
  // enumerator.
  void SetTipoFilial(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFilial value) { SetEnum(6, int(value)); }
  bool TipoFilial_Specified() const { return IsSpecified(6); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.Localidade.h"
