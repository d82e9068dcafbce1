// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::Financeiro {

// Smallest of the three classes here: an int in slot 0 and a text in slot 1, both held by
// TRemotable. The Frota classes Equipamento and Veiculo carry it as a nested contract.
class CentroResultado : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CentroResultado; }
  CentroResultado() : TRemotable(RemotableType) {}
  int Codigo() const { return GetInt(0); }
  void SetCodigo(int value) { SetInt(0, value); }
  // Separates a Codigo that was set to 0 from one that was not set, which the int alone cannot do.
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

// Shares the Codigo and Descricao names with its neighbours but no common base beyond TRemotable,
// so code for one class does not accept another.
class Justificativa : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Justificativa; }
  Justificativa() : TRemotable(RemotableType) {}
  int Codigo() const { return GetInt(0); }
  void SetCodigo(int value) { SetInt(0, value); }
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString CodigoIntegradao() const { return GetString(1); }
  // The odd spelling matches row 1 of kJustificativaElements; accessor, setter and _Specified use
  // it alike.
  void SetCodigoIntegradao(const QString &value) { SetString(1, value); }
  bool CodigoIntegradao_Specified() const { return IsSpecified(1); }
  QString Descricao() const { return GetString(2); }
  void SetDescricao(const QString &value) { SetString(2, value); }
  bool Descricao_Specified() const { return IsSpecified(2); }
};

// Adds Plano as a fourth slot, after Descricao in slot 2. Rows run in ordinal name order, so a new
// field usually lands in the middle and renumbers those after it.
class PlanoDeConta : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // Its address goes into RemotableType, which lets an instance be made from the table without
  // naming the class; being static, it fits an ordinary function pointer.
  static TRemotable *Create() { return new PlanoDeConta; }
  PlanoDeConta() : TRemotable(RemotableType) {}
  int Codigo() const { return GetInt(0); }
  void SetCodigo(int value) { SetInt(0, value); }
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString CodigoIntegracao() const { return GetString(1); }
  void SetCodigoIntegracao(const QString &value) { SetString(1, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(1); }
  QString Descricao() const { return GetString(2); }
  void SetDescricao(const QString &value) { SetString(2, value); }
  bool Descricao_Specified() const { return IsSpecified(2); }
  QString Plano() const { return GetString(3); }
  void SetPlano(const QString &value) { SetString(3, value); }
  bool Plano_Specified() const { return IsSpecified(3); }
};

}  // namespace

