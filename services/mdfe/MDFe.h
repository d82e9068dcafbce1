// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
// The MDFe service of the transport-management system.
#include "Binding.h"
#include "Dominio.ObjetosDeValor.h"
#include "Dominio.ObjetosDeValor.CTe.h"
#include "Dominio.ObjetosDeValor.Embarcador.CTe.h"
#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"
#include "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga.h"
#include "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil.h"
#include "Dominio.ObjetosDeValor.Embarcador.Documentos.h"
#include "Dominio.ObjetosDeValor.Embarcador.Escrituracao.h"
#include "Dominio.ObjetosDeValor.Embarcador.Filial.h"
#include "Dominio.ObjetosDeValor.Embarcador.Financeiro.h"
#include "Dominio.ObjetosDeValor.Embarcador.Frete.h"
#include "Dominio.ObjetosDeValor.Embarcador.Frota.h"
#include "Dominio.ObjetosDeValor.Embarcador.ICMS.h"
#include "Dominio.ObjetosDeValor.Embarcador.ISS.h"
#include "Dominio.ObjetosDeValor.Embarcador.Localidade.h"
#include "Dominio.ObjetosDeValor.Embarcador.Logistica.h"
#include "Dominio.ObjetosDeValor.Embarcador.NFe.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pedido.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pessoas.h"
#include "Dominio.ObjetosDeValor.Embarcador.Produtos.h"
#include "Dominio.ObjetosDeValor.Embarcador.Usuarios.h"
#include "Dominio.ObjetosDeValor.MDFe.h"
#include "Dominio.ObjetosDeValor.WebService.h"
#include "Dominio.ObjetosDeValor.WebService.CTe.h"
#include "Dominio.ObjetosDeValor.WebService.Carga.h"
#include "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento.h"
#include "Dominio.ObjetosDeValor.WebService.Carga.Resumo.h"
#include "Dominio.ObjetosDeValor.WebService.CargaCancelamento.h"
#include "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira.h"
#include "Dominio.ObjetosDeValor.WebService.GestaoPatio.h"
#include "Dominio.ObjetosDeValor.WebService.MDFe.h"
#include "Dominio.ObjetosDeValor.WebService.NFe.h"
#include "Dominio.ObjetosDeValor.WebService.Ocorrencia.h"
#include "Dominio.ObjetosDeValor.WebService.Pedido.h"
#include "Dominio.ObjetosDeValor.WebService.Rest.h"
#include "Dominio.ObjetosDeValor.WebService.Rest.Unilever.h"
#include "SGT.WebService.h"

class IMDFe : public TServiceInterface {
public:
  static constexpr const char *Guid = "{5C66A51F-2581-396D-29FE-2EF0CA825275}";
  explicit IMDFe(std::shared_ptr<THTTPRIO> rio) : TServiceInterface(std::move(rio)) {}
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU> BuscarMDFes(int protocoloIntegracaoCarga, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU> BuscarMDFesPorCarga(int protocoloIntegracaoCarga, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU> BuscarMDFesPorPeriodo(const QString &dataInicial, const QString &dataFinal, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfMDFeUBGeyIFJ> BuscarMDFePorProtocolo(int protocoloMDFe, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> SolicitarEncerramentoMDFePorChaveCTe(const QString &chaveCTe);
  std::unique_ptr<::SGT::WebService::RetornoOfstring> EnviarArquivoXMLMDFe(const QByteArray &arquivo);
  std::unique_ptr<::SGT::WebService::RetornoOfStatusMDFeCgwIm_SdB> ConsultaStatusMDFePorChaveCTe(const QString &chaveCTe);
  std::unique_ptr<::SGT::WebService::RetornoOfProtocoloMDFeManualUBGeyIFJ> SolicitarEmissaoMDFe(const ::Dominio::ObjetosDeValor::WebService::MDFe::MDFeManual *mdfeManual);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU> BuscarMDFesPorMDFeManual(int protocoloIntegracaoMDFeManual, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> EnviarMDFeAquaviario(const ::Dominio::ObjetosDeValor::WebService::MDFe::MDFeAquaviario *mdfeAquaviario);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AtualizarSituacaoMDFeAquaviario(const QString &chaveMDFe, ::Dominio::Enumeradores::StatusMDFe statusMDFe, const QString &protocolo, const TXSDateTime *dataEvento, const QString &mensagemRetornoSefaz, const QString &motivo);
};

extern const TServiceIdentity IMDFeIdentity;

// The interface through a proxy of the caller or a new one; an empty address is the default of the mode.
std::shared_ptr<IMDFe> GetIMDFe(bool UseWSDL = false, const QString &Addr = QString(),
                                    std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);
