// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::Logistica {

class Fronteira : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Fronteira; }
  Fronteira() : TRemotable(RemotableType) {}
  QString CodigoFronteiraEmbarcador() const { return GetString(0); }
  void SetCodigoFronteiraEmbarcador(const QString &value) { SetString(0, value); }
  bool CodigoFronteiraEmbarcador_Specified() const { return IsSpecified(0); }
  QString CodigoIntegracao() const { return GetString(1); }
  void SetCodigoIntegracao(const QString &value) { SetString(1, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(1); }
  QString Descricao() const { return GetString(2); }
  void SetDescricao(const QString &value) { SetString(2, value); }
  bool Descricao_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Logistica::Fronteira *FronteiraOutroLado() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Logistica::Fronteira>(3); }
  // A Fronteira can hold another Fronteira. Because the unique_ptr is taken by value, the caller
  // has to move its object in and no longer owns it afterwards.
  void SetFronteiraOutroLado(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Logistica::Fronteira> value) { SetContractFrom(3, std::move(value)); }
  bool FronteiraOutroLado_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Localidade *Localidade() const { return GetContractAs<::Dominio::ObjetosDeValor::Localidade>(4); }
  void SetLocalidade(std::unique_ptr<::Dominio::ObjetosDeValor::Localidade> value) { SetContractFrom(4, std::move(value)); }
  bool Localidade_Specified() const { return IsSpecified(4); }
};

class SubareaCliente : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new SubareaCliente; }
  SubareaCliente() : TRemotable(RemotableType) {}
  QString Area() const { return GetString(0); }
  void SetArea(const QString &value) { SetString(0, value); }
  bool Area_Specified() const { return IsSpecified(0); }
  int Codigo() const { return GetInt(1); }
  void SetCodigo(int value) { SetInt(1, value); }
  bool Codigo_Specified() const { return IsSpecified(1); }
  double CodigoCliente() const { return GetDouble(2); }
  void SetCodigoCliente(double value) { SetDouble(2, value); }
  bool CodigoCliente_Specified() const { return IsSpecified(2); }
  QString Descricao() const { return GetString(3); }
  void SetDescricao(const QString &value) { SetString(3, value); }
  bool Descricao_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTipoSubareaCliente TipoSubarea() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTipoSubareaCliente(GetEnum(4)); }
  // Stored as a plain int. The getter casts it back without a range check, so a number outside the
  // declared enumerators comes through as it is.
  void SetTipoSubarea(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTipoSubareaCliente value) { SetEnum(4, int(value)); }
  bool TipoSubarea_Specified() const { return IsSpecified(4); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.h"
