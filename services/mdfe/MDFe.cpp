// The transport-management services' wire tables, written out once from their contract tables.

#include "MDFe.h"

namespace {

constexpr TParamDef kBuscarMDFesParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
constexpr TParamDef kBuscarMDFesPorCargaParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
constexpr TParamDef kBuscarMDFesPorPeriodoParams[] = {
    {{"dataInicial", TXSKind::String, 4}, true},
    {{"dataFinal", TXSKind::String, 4}, true},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
constexpr TParamDef kBuscarMDFePorProtocoloParams[] = {
    {{"protocoloMDFe", TXSKind::Int, 0}, false},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true}};
constexpr TParamDef kSolicitarEncerramentoMDFePorChaveCTeParams[] = {
    {{"chaveCTe", TXSKind::String, 4}, true}};
constexpr TParamDef kEnviarArquivoXMLMDFeParams[] = {
    {{"arquivo", TXSKind::Bytes, 0}, true}};
constexpr TParamDef kConsultaStatusMDFePorChaveCTeParams[] = {
    {{"chaveCTe", TXSKind::String, 4}, true}};
constexpr TParamDef kSolicitarEmissaoMDFeParams[] = {
    {{"mdfeManual", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_MDFe, "MDFeManual"}, true}};
constexpr TParamDef kBuscarMDFesPorMDFeManualParams[] = {
    {{"protocoloIntegracaoMDFeManual", TXSKind::Int, 0}, false},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
constexpr TParamDef kEnviarMDFeAquaviarioParams[] = {
    {{"mdfeAquaviario", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_MDFe, "MDFeAquaviario"}, true}};
constexpr TParamDef kAtualizarSituacaoMDFeAquaviarioParams[] = {
    {{"chaveMDFe", TXSKind::String, 4}, true},
    {{"statusMDFe", TXSKind::Enumeration, 0, NS_Dominio_Enumeradores, "StatusMDFe"}, true},
    {{"protocolo", TXSKind::String, 4}, true},
    {{"dataEvento", TXSKind::DateTime, 0}, false},
    {{"mensagemRetornoSefaz", TXSKind::String, 4}, true},
    {{"motivo", TXSKind::String, 4}, true}};

constexpr TOperationDef kOperations[] = {
    {"BuscarMDFes", kBuscarMDFesParams, 4, NS_SGT_WebService, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", 5},
    {"BuscarMDFesPorCarga", kBuscarMDFesPorCargaParams, 4, NS_SGT_WebService, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", 5},
    {"BuscarMDFesPorPeriodo", kBuscarMDFesPorPeriodoParams, 5, NS_SGT_WebService, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", 5},
    {"BuscarMDFePorProtocolo", kBuscarMDFePorProtocoloParams, 2, NS_SGT_WebService, "RetornoOfMDFeUBGeyIFJ", 5},
    {"SolicitarEncerramentoMDFePorChaveCTe", kSolicitarEncerramentoMDFePorChaveCTeParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"EnviarArquivoXMLMDFe", kEnviarArquivoXMLMDFeParams, 1, NS_SGT_WebService, "RetornoOfstring", 5},
    {"ConsultaStatusMDFePorChaveCTe", kConsultaStatusMDFePorChaveCTeParams, 1, NS_SGT_WebService, "RetornoOfStatusMDFeCgwIm_SdB", 5},
    {"SolicitarEmissaoMDFe", kSolicitarEmissaoMDFeParams, 1, NS_SGT_WebService, "RetornoOfProtocoloMDFeManualUBGeyIFJ", 5},
    {"BuscarMDFesPorMDFeManual", kBuscarMDFesPorMDFeManualParams, 4, NS_SGT_WebService, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", 5},
    {"EnviarMDFeAquaviario", kEnviarMDFeAquaviarioParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"AtualizarSituacaoMDFeAquaviario", kAtualizarSituacaoMDFeAquaviarioParams, 6, NS_SGT_WebService, "RetornoOfboolean", 5}};

constexpr TInterfaceDef kInterface{"IMDFe", IMDFe::Guid, NS_Tempuri, "utf-8",
                                 "http://tempuri.org/IMDFe/%operationName%", true, kOperations, 11};

constexpr const TRemotableClassDef *kClasses[] = {
    &::Dominio::ObjetosDeValor::Empresa::RemotableType,
    &::Dominio::ObjetosDeValor::Localidade::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Anexo::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::DivisaoCapacidadeModeloVeicular::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::MotoristaContato::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Navio::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Porto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Schedule::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::UnidadeDeMedida::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Financeiro::CentroResultado::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::Equipamento::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::Marca::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::Modelo::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::Proprietario::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::SegmentoVeiculo::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::TecnologiaRastreador::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::TipoComunicacaoRastreador::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Localidade::EnderecoDadosComplementares::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Localidade::Pais::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Localidade::Regiao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Banco::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Certificado::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa::RemotableType,
    &::Dominio::ObjetosDeValor::MDFe::CIOT::RemotableType,
    &::Dominio::ObjetosDeValor::MDFe::ValePedagio::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::MesoRegiao::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::MDFe::MDFe::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::MDFe::MDFeAquaviario::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::MDFe::MDFeManual::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::MDFe::ProtocoloMDFeManual::RemotableType,
    &::SGT::WebService::PaginacaoOfMDFeUBGeyIFJ::RemotableType,
    &::SGT::WebService::RetornoOfMDFeUBGeyIFJ::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfProtocoloMDFeManualUBGeyIFJ::RemotableType,
    &::SGT::WebService::RetornoOfStatusMDFeCgwIm_SdB::RemotableType,
    &::SGT::WebService::RetornoOfboolean::RemotableType,
    &::SGT::WebService::RetornoOfstring::RemotableType};

int registrations = 0;

// Registers the binding while the module loads.
struct Registration {
  Registration() {
    const TEnumDef *enums[] = {
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::DirecaoViagemMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Escolaridade{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::EstadoCivil{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicadorIE{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalPropostaMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModoCompraValePedagioTarget{}),
      &EnumType(::Dominio::ObjetosDeValor::Enumerador::OrgaoEmissorRG{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ParametroRateioFormula{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RegimeTributario{}),
      &EnumType(::Dominio::Enumeradores::StatusMDFe{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCarroceria{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCobrancaMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoContaBanco{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmbarcacao{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmissaoCTeDocumentos{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFavorecidoCIOT{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoInclusaoPedagioBaseCalculoICMS{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModeloVeicularCarga{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoMotorista{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPagamentoCIOT{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoParentesco{}),
      &EnumType(::Dominio::Enumeradores::TipoPessoa{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropostaMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeVeiculo{}),
      &EnumType(::Dominio::Enumeradores::TipoProprietarioVeiculo{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoRodado{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoVeiculo{}),
      &EnumType(::Dominio::Enumeradores::UnidadeMedida{}),
      &EnumType(::Dominio::Enumeradores::TipoCompraValePedagio{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModalMDFe{})};
    RegisterBinding(kInterface, kClasses, std::size(kClasses), enums, std::size(enums), registrations);
  }
  ~Registration() { UnregisterBinding(registrations); }
} registration;

}  // namespace

const TServiceIdentity IMDFeIdentity{kInterface, "MDFe", "BasicHttpBinding_IMDFe", "/SGT.WebService/MDFe.svc"};

std::shared_ptr<IMDFe> GetIMDFe(bool UseWSDL, const QString &Addr, std::shared_ptr<THTTPRIO> HTTPRIO) {
  return std::make_shared<IMDFe>(BindService(IMDFeIdentity, UseWSDL, Addr, std::move(HTTPRIO)));
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU> IMDFe::BuscarMDFes(int protocoloIntegracaoCarga, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU>("BuscarMDFes", {TSOAPArg::Of(protocoloIntegracaoCarga), TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU> IMDFe::BuscarMDFesPorCarga(int protocoloIntegracaoCarga, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU>("BuscarMDFesPorCarga", {TSOAPArg::Of(protocoloIntegracaoCarga), TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU> IMDFe::BuscarMDFesPorPeriodo(const QString &dataInicial, const QString &dataFinal, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU>("BuscarMDFesPorPeriodo", {TSOAPArg::Of(dataInicial), TSOAPArg::Of(dataFinal), TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

std::unique_ptr<::SGT::WebService::RetornoOfMDFeUBGeyIFJ> IMDFe::BuscarMDFePorProtocolo(int protocoloMDFe, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno) {
  return Call<::SGT::WebService::RetornoOfMDFeUBGeyIFJ>("BuscarMDFePorProtocolo", {TSOAPArg::Of(protocoloMDFe), TSOAPArg::Of(int(tipoDocumentoRetorno))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> IMDFe::SolicitarEncerramentoMDFePorChaveCTe(const QString &chaveCTe) {
  return Call<::SGT::WebService::RetornoOfboolean>("SolicitarEncerramentoMDFePorChaveCTe", {TSOAPArg::Of(chaveCTe)});
}

std::unique_ptr<::SGT::WebService::RetornoOfstring> IMDFe::EnviarArquivoXMLMDFe(const QByteArray &arquivo) {
  return Call<::SGT::WebService::RetornoOfstring>("EnviarArquivoXMLMDFe", {TSOAPArg::Of(arquivo)});
}

std::unique_ptr<::SGT::WebService::RetornoOfStatusMDFeCgwIm_SdB> IMDFe::ConsultaStatusMDFePorChaveCTe(const QString &chaveCTe) {
  return Call<::SGT::WebService::RetornoOfStatusMDFeCgwIm_SdB>("ConsultaStatusMDFePorChaveCTe", {TSOAPArg::Of(chaveCTe)});
}

std::unique_ptr<::SGT::WebService::RetornoOfProtocoloMDFeManualUBGeyIFJ> IMDFe::SolicitarEmissaoMDFe(const ::Dominio::ObjetosDeValor::WebService::MDFe::MDFeManual *mdfeManual) {
  return Call<::SGT::WebService::RetornoOfProtocoloMDFeManualUBGeyIFJ>("SolicitarEmissaoMDFe", {TSOAPArg::Of(static_cast<const TRemotable *>(mdfeManual))});
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU> IMDFe::BuscarMDFesPorMDFeManual(int protocoloIntegracaoMDFeManual, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU>("BuscarMDFesPorMDFeManual", {TSOAPArg::Of(protocoloIntegracaoMDFeManual), TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> IMDFe::EnviarMDFeAquaviario(const ::Dominio::ObjetosDeValor::WebService::MDFe::MDFeAquaviario *mdfeAquaviario) {
  return Call<::SGT::WebService::RetornoOfboolean>("EnviarMDFeAquaviario", {TSOAPArg::Of(static_cast<const TRemotable *>(mdfeAquaviario))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> IMDFe::AtualizarSituacaoMDFeAquaviario(const QString &chaveMDFe, ::Dominio::Enumeradores::StatusMDFe statusMDFe, const QString &protocolo, const TXSDateTime *dataEvento, const QString &mensagemRetornoSefaz, const QString &motivo) {
  return Call<::SGT::WebService::RetornoOfboolean>("AtualizarSituacaoMDFeAquaviario", {TSOAPArg::Of(chaveMDFe), TSOAPArg::Of(int(statusMDFe)), TSOAPArg::Of(protocolo), TSOAPArg::Of(dataEvento), TSOAPArg::Of(mensagemRetornoSefaz), TSOAPArg::Of(motivo)});
}

