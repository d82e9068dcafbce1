// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil {

class CentroResultado : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CentroResultado; }
  CentroResultado() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  TXSDecimal *Valor() const { return GetDecimal(1); }
  void SetValor(std::unique_ptr<TXSDecimal> value) { SetDecimal(1, std::move(value)); }
  bool Valor_Specified() const { return IsSpecified(1); }
};

class ContaContabil : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ContaContabil; }
  ContaContabil() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
};

}  // namespace

