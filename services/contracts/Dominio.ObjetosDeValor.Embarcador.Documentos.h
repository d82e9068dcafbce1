// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::Documentos {

class Documentacao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Documentacao; }
  Documentacao() : TRemotable(RemotableType) {}
  QString CPFOperadorCarga() const { return GetString(0); }
  void SetCPFOperadorCarga(const QString &value) { SetString(0, value); }
  bool CPFOperadorCarga_Specified() const { return IsSpecified(0); }
  bool CargaIMO() const { return GetBoolean(1); }
  void SetCargaIMO(bool value) { SetBoolean(1, value); }
  bool CargaIMO_Specified() const { return IsSpecified(1); }
  QString DataGeracao() const { return GetString(2); }
  void SetDataGeracao(const QString &value) { SetString(2, value); }
  bool DataGeracao_Specified() const { return IsSpecified(2); }
  QString EmailOperadorCarga() const { return GetString(3); }
  void SetEmailOperadorCarga(const QString &value) { SetString(3, value); }
  bool EmailOperadorCarga_Specified() const { return IsSpecified(3); }
  QString EmailOperadorTrakingDocumentacao() const { return GetString(4); }
  void SetEmailOperadorTrakingDocumentacao(const QString &value) { SetString(4, value); }
  bool EmailOperadorTrakingDocumentacao_Specified() const { return IsSpecified(4); }
  QString NomeOperadorCarga() const { return GetString(5); }
  void SetNomeOperadorCarga(const QString &value) { SetString(5, value); }
  bool NomeOperadorCarga_Specified() const { return IsSpecified(5); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Porto *PortoDestino() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto>(6); }
  void SetPortoDestino(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto> value) { SetContractFrom(6, std::move(value)); }
  bool PortoDestino_Specified() const { return IsSpecified(6); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Porto *PortoOrigem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto>(7); }
  void SetPortoOrigem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto> value) { SetContractFrom(7, std::move(value)); }
  bool PortoOrigem_Specified() const { return IsSpecified(7); }
  qint64 Protocolo() const { return GetLong(8); }
  void SetProtocolo(qint64 value) { SetLong(8, value); }
  bool Protocolo_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoTrackingDocumentacao SituacaoTrackingDocumentacao() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoTrackingDocumentacao(GetEnum(9)); }
  void SetSituacaoTrackingDocumentacao(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoTrackingDocumentacao value) { SetEnum(9, int(value)); }
  bool SituacaoTrackingDocumentacao_Specified() const { return IsSpecified(9); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoIMO TipoIMO() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoIMO(GetEnum(10)); }
  void SetTipoIMO(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoIMO value) { SetEnum(10, int(value)); }
  bool TipoIMO_Specified() const { return IsSpecified(10); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTrackingDocumentacao TipoTrackingDocumentacao() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTrackingDocumentacao(GetEnum(11)); }
  void SetTipoTrackingDocumentacao(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTrackingDocumentacao value) { SetEnum(11, int(value)); }
  bool TipoTrackingDocumentacao_Specified() const { return IsSpecified(11); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem *Viagem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem>(12); }
  void SetViagem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem> value) { SetContractFrom(12, std::move(value)); }
  bool Viagem_Specified() const { return IsSpecified(12); }
};

class Protocolos : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Protocolos; }
  Protocolos() : TRemotable(RemotableType) {}
  qint64 Protocolo() const { return GetLong(0); }
  void SetProtocolo(qint64 value) { SetLong(0, value); }
  bool Protocolo_Specified() const { return IsSpecified(0); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"
