// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::WebService::Rest::Unilever {

class Pedido : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Pedido; }
  Pedido() : TRemotable(RemotableType) {}
  QString ProtocoloPedido() const { return GetString(0); }
  void SetProtocoloPedido(const QString &value) { SetString(0, value); }
  bool ProtocoloPedido_Specified() const { return IsSpecified(0); }
  std::vector<::Dominio::ObjetosDeValor::WebService::Rest::Unilever::Stage *> Stage() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Rest::Unilever::Stage>(1); }
  void SetStage(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Rest::Unilever::Stage>> value) { SetItemsFrom(1, std::move(value)); }
  bool Stage_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::WebService::TipoPercurso *TipoPercurso() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::TipoPercurso>(2); }
  void SetTipoPercurso(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::TipoPercurso> value) { SetContractFrom(2, std::move(value)); }
  bool TipoPercurso_Specified() const { return IsSpecified(2); }
};

class Stage : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Stage; }
  Stage() : TRemotable(RemotableType) {}
  QString Agrupamento() const { return GetString(0); }
  void SetAgrupamento(const QString &value) { SetString(0, value); }
  bool Agrupamento_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalEntrega *CanalEntrega() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalEntrega>(1); }
  void SetCanalEntrega(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalEntrega> value) { SetContractFrom(1, std::move(value)); }
  bool CanalEntrega_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalVenda *CanalVenda() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalVenda>(2); }
  void SetCanalVenda(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalVenda> value) { SetContractFrom(2, std::move(value)); }
  bool CanalVenda_Specified() const { return IsSpecified(2); }
  TXSDecimal *Distancia() const { return GetDecimal(3); }
  void SetDistancia(std::unique_ptr<TXSDecimal> value) { SetDecimal(3, std::move(value)); }
  bool Distancia_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Cliente *Expedidor() const { return GetContractAs<::Dominio::ObjetosDeValor::Cliente>(4); }
  void SetExpedidor(std::unique_ptr<::Dominio::ObjetosDeValor::Cliente> value) { SetContractFrom(4, std::move(value)); }
  bool Expedidor_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular *ModeloVeicular() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular>(5); }
  void SetModeloVeicular(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular> value) { SetContractFrom(5, std::move(value)); }
  bool ModeloVeicular_Specified() const { return IsSpecified(5); }
  bool NaoPossuiValePedagio() const { return GetBoolean(6); }
  void SetNaoPossuiValePedagio(bool value) { SetBoolean(6, value); }
  bool NaoPossuiValePedagio_Specified() const { return IsSpecified(6); }
  QString NumeroStage() const { return GetString(7); }
  void SetNumeroStage(const QString &value) { SetString(7, value); }
  bool NumeroStage_Specified() const { return IsSpecified(7); }
  int NumeroVeiculo() const { return GetInt(8); }
  void SetNumeroVeiculo(int value) { SetInt(8, value); }
  bool NumeroVeiculo_Specified() const { return IsSpecified(8); }
  int OrdemEntrega() const { return GetInt(9); }
  void SetOrdemEntrega(int value) { SetInt(9, value); }
  bool OrdemEntrega_Specified() const { return IsSpecified(9); }
  ::Dominio::ObjetosDeValor::Cliente *Recebedor() const { return GetContractAs<::Dominio::ObjetosDeValor::Cliente>(10); }
  void SetRecebedor(std::unique_ptr<::Dominio::ObjetosDeValor::Cliente> value) { SetContractFrom(10, std::move(value)); }
  bool Recebedor_Specified() const { return IsSpecified(10); }
  bool RelevanciaCusto() const { return GetBoolean(11); }
  void SetRelevanciaCusto(bool value) { SetBoolean(11, value); }
  bool RelevanciaCusto_Specified() const { return IsSpecified(11); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal TipoModal() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal(GetEnum(12)); }
  void SetTipoModal(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal value) { SetEnum(12, int(value)); }
  bool TipoModal_Specified() const { return IsSpecified(12); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Vazio TipoPercurso() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Vazio(GetEnum(13)); }
  void SetTipoPercurso(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Vazio value) { SetEnum(13, int(value)); }
  bool TipoPercurso_Specified() const { return IsSpecified(13); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.h"
#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pedido.h"
#include "Dominio.ObjetosDeValor.WebService.h"
