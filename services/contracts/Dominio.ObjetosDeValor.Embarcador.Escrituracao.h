// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::Escrituracao {

class RetornoIntegracaoPagamento : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoIntegracaoPagamento; }
  RetornoIntegracaoPagamento() : TRemotable(RemotableType) {}
  QString MensagemRetorno() const { return GetString(0); }
  void SetMensagemRetorno(const QString &value) { SetString(0, value); }
  bool MensagemRetorno_Specified() const { return IsSpecified(0); }
  bool ProcessadoSucesso() const { return GetBoolean(1); }
  void SetProcessadoSucesso(bool value) { SetBoolean(1, value); }
  bool ProcessadoSucesso_Specified() const { return IsSpecified(1); }
  int ProtolocoIntegracao() const { return GetInt(2); }
  void SetProtolocoIntegracao(int value) { SetInt(2, value); }
  bool ProtolocoIntegracao_Specified() const { return IsSpecified(2); }
};

}  // namespace

