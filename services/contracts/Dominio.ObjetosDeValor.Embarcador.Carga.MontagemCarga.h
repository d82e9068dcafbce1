// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga {

// Keeps Bloco and Codigo in the base's slots 0 and 1, which must match the row order of the table
// behind RemotableType. Carga::BlocoCarregamento shares the name but is another class, carrying
// CodigoIntegracao and Descricao.
class BlocoCarregamento : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BlocoCarregamento; }
  BlocoCarregamento() : TRemotable(RemotableType) {}
  QString Bloco() const { return GetString(0); }
  void SetBloco(const QString &value) { SetString(0, value); }
  bool Bloco_Specified() const { return IsSpecified(0); }
  int Codigo() const { return GetInt(1); }
  void SetCodigo(int value) { SetInt(1, value); }
  bool Codigo_Specified() const { return IsSpecified(1); }
};

}  // namespace

