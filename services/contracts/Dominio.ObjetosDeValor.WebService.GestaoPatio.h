// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::WebService::GestaoPatio {

// Carries three text values as one wire object, with storage and presence tracking left to the
// TRemotable base. Accessors reach a value by slot number, so 0, 1 and 2 must match the row
// positions of Data, Hora and Status in the element table behind RemotableType. Data and Hora are
// plain strings here, and this class does no parsing or format check on them.
class AtualizacaoStatusEtapa : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new AtualizacaoStatusEtapa; }
  AtualizacaoStatusEtapa() : TRemotable(RemotableType) {}
  QString Data() const { return GetString(0); }
  void SetData(const QString &value) { SetString(0, value); }
  bool Data_Specified() const { return IsSpecified(0); }
  QString Hora() const { return GetString(1); }
  void SetHora(const QString &value) { SetString(1, value); }
  bool Hora_Specified() const { return IsSpecified(1); }
  QString Status() const { return GetString(2); }
  void SetStatus(const QString &value) { SetString(2, value); }
  bool Status_Specified() const { return IsSpecified(2); }
};

}  // namespace

