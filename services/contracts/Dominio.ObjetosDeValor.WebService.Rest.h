// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::WebService::Rest {

class DocumentoTransporte : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new DocumentoTransporte; }
  DocumentoTransporte() : TRemotable(RemotableType) {}
  QString DataCriacaoCarga() const { return GetString(0); }
  void SetDataCriacaoCarga(const QString &value) { SetString(0, value); }
  bool DataCriacaoCarga_Specified() const { return IsSpecified(0); }
  QString DataInicioCarregamento() const { return GetString(1); }
  void SetDataInicioCarregamento(const QString &value) { SetString(1, value); }
  bool DataInicioCarregamento_Specified() const { return IsSpecified(1); }
  QString DataTerminoCarregamento() const { return GetString(2); }
  void SetDataTerminoCarregamento(const QString &value) { SetString(2, value); }
  bool DataTerminoCarregamento_Specified() const { return IsSpecified(2); }
  bool DocumentoGlobalizado() const { return GetBoolean(3); }
  void SetDocumentoGlobalizado(bool value) { SetBoolean(3, value); }
  bool DocumentoGlobalizado_Specified() const { return IsSpecified(3); }
  QString ExternalID1() const { return GetString(4); }
  void SetExternalID1(const QString &value) { SetString(4, value); }
  bool ExternalID1_Specified() const { return IsSpecified(4); }
  QString ExternalID2() const { return GetString(5); }
  void SetExternalID2(const QString &value) { SetString(5, value); }
  bool ExternalID2_Specified() const { return IsSpecified(5); }
  ::Dominio::ObjetosDeValor::Filial *Filial() const { return GetContractAs<::Dominio::ObjetosDeValor::Filial>(6); }
  void SetFilial(std::unique_ptr<::Dominio::ObjetosDeValor::Filial> value) { SetContractFrom(6, std::move(value)); }
  bool Filial_Specified() const { return IsSpecified(6); }
  ::Dominio::ObjetosDeValor::WebService::InformacoesAdicionais *InformacoesAdicionais() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::InformacoesAdicionais>(7); }
  void SetInformacoesAdicionais(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::InformacoesAdicionais> value) { SetContractFrom(7, std::move(value)); }
  bool InformacoesAdicionais_Specified() const { return IsSpecified(7); }
  QStringList Lacres() const { return GetStringItems(8); }
  void SetLacres(const QStringList &value) { SetScalarItems(8, StringVariants(value)); }
  bool Lacres_Specified() const { return IsSpecified(8); }
  std::vector<::Dominio::ObjetosDeValor::WebService::Rest::Motorista *> Motoristas() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Rest::Motorista>(9); }
  void SetMotoristas(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Rest::Motorista>> value) { SetItemsFrom(9, std::move(value)); }
  bool Motoristas_Specified() const { return IsSpecified(9); }
  QString NumeroCarga() const { return GetString(10); }
  void SetNumeroCarga(const QString &value) { SetString(10, value); }
  bool NumeroCarga_Specified() const { return IsSpecified(10); }
  std::vector<::Dominio::ObjetosDeValor::WebService::Rest::Unilever::Pedido *> Pedido() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Rest::Unilever::Pedido>(11); }
  void SetPedido(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Rest::Unilever::Pedido>> value) { SetItemsFrom(11, std::move(value)); }
  bool Pedido_Specified() const { return IsSpecified(11); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador *TipoCargaEmbarcador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador>(12); }
  void SetTipoCargaEmbarcador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador> value) { SetContractFrom(12, std::move(value)); }
  bool TipoCargaEmbarcador_Specified() const { return IsSpecified(12); }
  ::Dominio::ObjetosDeValor::WebService::TipoDT *TipoDT() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::TipoDT>(13); }
  void SetTipoDT(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::TipoDT> value) { SetContractFrom(13, std::move(value)); }
  bool TipoDT_Specified() const { return IsSpecified(13); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao *TipoOperacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao>(14); }
  void SetTipoOperacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao> value) { SetContractFrom(14, std::move(value)); }
  bool TipoOperacao_Specified() const { return IsSpecified(14); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *TransportadoraEmitente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(15); }
  void SetTransportadoraEmitente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(15, std::move(value)); }
  bool TransportadoraEmitente_Specified() const { return IsSpecified(15); }
  ::Dominio::ObjetosDeValor::WebService::UnidadeNegocio *UnidadeNegocio() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::UnidadeNegocio>(16); }
  void SetUnidadeNegocio(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::UnidadeNegocio> value) { SetContractFrom(16, std::move(value)); }
  bool UnidadeNegocio_Specified() const { return IsSpecified(16); }
  ::Dominio::ObjetosDeValor::WebService::Rest::Veiculo *Veiculo() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Rest::Veiculo>(17); }
  void SetVeiculo(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Rest::Veiculo> value) { SetContractFrom(17, std::move(value)); }
  bool Veiculo_Specified() const { return IsSpecified(17); }
};

class Motorista : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Motorista; }
  Motorista() : TRemotable(RemotableType) {}
  QString CPF() const { return GetString(0); }
  void SetCPF(const QString &value) { SetString(0, value); }
  bool CPF_Specified() const { return IsSpecified(0); }
  QString Nome() const { return GetString(1); }
  void SetNome(const QString &value) { SetString(1, value); }
  bool Nome_Specified() const { return IsSpecified(1); }
};

class Veiculo : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Veiculo; }
  Veiculo() : TRemotable(RemotableType) {}
  QString Placa() const { return GetString(0); }
  void SetPlaca(const QString &value) { SetString(0, value); }
  bool Placa_Specified() const { return IsSpecified(0); }
  std::vector<::Dominio::ObjetosDeValor::WebService::Rest::Veiculo *> Reboques() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Rest::Veiculo>(1); }
  void SetReboques(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Rest::Veiculo>> value) { SetItemsFrom(1, std::move(value)); }
  bool Reboques_Specified() const { return IsSpecified(1); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.h"
#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pessoas.h"
#include "Dominio.ObjetosDeValor.WebService.h"
#include "Dominio.ObjetosDeValor.WebService.Rest.Unilever.h"
