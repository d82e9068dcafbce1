// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::CTe {

// Typed view over indexed slots: 0 is Descricao and 1 is Identificador, matching the row order in
// kObservacaoElements. Reordering rows there without changing these numbers would swap the two
// values.
class Observacao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // Static, so RemotableType can store its address and build an instance without naming the class.
  static TRemotable *Create() { return new Observacao; }
  Observacao() : TRemotable(RemotableType) {}
  QString Descricao() const { return GetString(0); }
  void SetDescricao(const QString &value) { SetString(0, value); }
  bool Descricao_Specified() const { return IsSpecified(0); }
  QString Identificador() const { return GetString(1); }
  void SetIdentificador(const QString &value) { SetString(1, value); }
  bool Identificador_Specified() const { return IsSpecified(1); }
};

}  // namespace

