// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::Usuarios {

// Six slots matched by position to the rows of kPerfilAcessoElements. Slot 4 is the only integer;
// the rest are text, so the compiler would not notice two of those being mixed up.
class PerfilAcesso : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PerfilAcesso; }
  PerfilAcesso() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
  QString HorarioFinalAcesso() const { return GetString(2); }
  // The closing time is slot 2 and the opening time slot 3, since "Final" sorts before "Inicio".
  // Both are plain text, so no time format is checked here and the caller has to supply what the
  // service expects.
  void SetHorarioFinalAcesso(const QString &value) { SetString(2, value); }
  bool HorarioFinalAcesso_Specified() const { return IsSpecified(2); }
  QString HorarioInicioAcesso() const { return GetString(3); }
  void SetHorarioInicioAcesso(const QString &value) { SetString(3, value); }
  bool HorarioInicioAcesso_Specified() const { return IsSpecified(3); }
  int Protocolo() const { return GetInt(4); }
  void SetProtocolo(int value) { SetInt(4, value); }
  bool Protocolo_Specified() const { return IsSpecified(4); }
  QString Situacao() const { return GetString(5); }
  void SetSituacao(const QString &value) { SetString(5, value); }
  bool Situacao_Specified() const { return IsSpecified(5); }
};

}  // namespace

