// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
// Forward declarations of every data contract.

namespace Dominio::ObjetosDeValor {
// A name declared here is enough for a pointer, a reference or a function signature. Code that
// creates or deletes an object, reads a member or takes sizeof must include the class definition
// first, because deleting through an incomplete type can skip a non-trivial destructor. That
// definition has to sit in exactly this namespace; written elsewhere it makes a second, unrelated
// type and leaves this one incomplete.
class Cliente;
class Empresa;
// The short name returns below as Embarcador::Filial::Filial. Inside Embarcador the bare word
// Filial finds the namespace of that name first, so code there has to write the longer path to
// reach this class.
class Filial;
class Localidade;
class Motorista;
}
namespace Dominio::ObjetosDeValor::CTe {
// Shares its short name with Embarcador::CTe::Observacao. Lookup stops at the nearest enclosing
// scope that has a match, so CTe::Observacao written inside Embarcador means that class and not
// this one.
class Observacao;
}
namespace Dominio::ObjetosDeValor::Embarcador::CTe {
class ApoliceSeguro;
// Class and enclosing namespace have the same name. Inside this namespace the bare word CTe is the
// class, so CTe::Seguro written here looks for a member of the class, not for the sibling type;
// plain Seguro reaches the sibling.
class CTe;
class CTeAnulacao;
class CTeComplementar;
class CTeSubstituicao;
class DadosAverbacao;
class DocumentoAnterior;
class DocumentoAnteriorPapel;
class Duplicata;
class InformacaoCarga;
class InformacaoModal;
class ModalAereo;
class ModalAereoManuseio;
class ModalAquaviario;
class ModalAquaviarioBalsa;
class ModalAquaviarioContainer;
class ModalAquaviarioContainerDocumento;
class ModalDutoviario;
class ModalFerroviario;
class ModalFerroviarioFerrovia;
class ModalMultimodal;
class ModalMultimodalContainer;
class ModalMultimodalContainerDocumento;
class ModalRodoviario;
class NFe;
class NotaFiscal;
class Observacao;
class OutroDocumento;
class ProdutoPerigoso;
class QuantidadeCarga;
class Seguradora;
class Seguro;
class TokenCte;
class UnidadeMedida;
}
namespace Dominio::ObjetosDeValor::Embarcador::Carga {
class AgrupamentoCarga;
class Anexo;
class Averbacao;
// Separate from MontagemCarga::BlocoCarregamento in the nested namespace below. The bare name
// means the nested class inside MontagemCarga and this one a level up, so moving a function
// between the two changes the type it handles.
class BlocoCarregamento;
class CargaPedidoProduto;
class Carregamento;
class CarregamentoPreCarga;
class CentroCusto;
class Container;
class Distribuicao;
class DivisaoCapacidadeModeloVeicular;
class Doca;
class EDINotfis;
class EmpresaResponsavel;
class FaixaTemperatura;
class FreteNegociado;
class FreteNegociadoAprovador;
class Funcionario;
class ModeloVeicular;
// One of three Motorista classes in this header, beside those in Dominio::ObjetosDeValor and
// WebService::Rest. Nothing declared here relates them, so a pointer to one is not accepted where
// another is expected.
class Motorista;
class MotoristaContato;
class Navio;
class Porto;
class PropostaComercial;
class Schedule;
class TerminalPorto;
class TipoCargaEmbarcador;
class TipoContainer;
class TipoDetalhe;
class TipoOperacao;
class Transbordo;
class UnidadeDeMedida;
class Viagem;
}
namespace Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga {
class BlocoCarregamento;
}
namespace Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil {
// Embarcador::Financeiro has a CentroResultado too. Using-directives for both namespaces in one
// scope make the bare name ambiguous, so qualify it there.
class CentroResultado;
class ContaContabil;
}
namespace Dominio::ObjetosDeValor::Embarcador::Documentos {
class Documentacao;
class Protocolos;
}
namespace Dominio::ObjetosDeValor::Embarcador::Escrituracao {
class RetornoIntegracaoPagamento;
}
namespace Dominio::ObjetosDeValor::Embarcador::Filial {
class Filial;
}
namespace Dominio::ObjetosDeValor::Embarcador::Financeiro {
class CentroResultado;
class Justificativa;
class PlanoDeConta;
}
namespace Dominio::ObjetosDeValor::Embarcador::Frete {
class Componente;
class ComponenteAdicional;
class FreteRota;
class FreteValor;
}
namespace Dominio::ObjetosDeValor::Embarcador::Frota {
class Equipamento;
class Marca;
class Modelo;
class Proprietario;
class SegmentoVeiculo;
class TecnologiaRastreador;
class TipoComunicacaoRastreador;
class Veiculo;
}
namespace Dominio::ObjetosDeValor::Embarcador::ICMS {
// The doubled path Embarcador::ICMS::ICMS is needed, because Embarcador::ICMS alone names the
// namespace and cannot serve as a type. ISS below follows the same pattern.
class ICMS;
}
namespace Dominio::ObjetosDeValor::Embarcador::ISS {
class ISS;
}
namespace Dominio::ObjetosDeValor::Embarcador::Localidade {
class Endereco;
class EnderecoDadosComplementares;
class Pais;
class Regiao;
}
namespace Dominio::ObjetosDeValor::Embarcador::Logistica {
class Fronteira;
class SubareaCliente;
}
namespace Dominio::ObjetosDeValor::Embarcador::NFe {
class Canhoto;
class CanhotoAvulso;
class CanhotoNotaFiscal;
class Lote;
// Embarcador::CTe and WebService::Carga each declare a NotaFiscal as well. The NotaFiscal page in
// SGT.WebService.cpp carries this one.
class NotaFiscal;
class NotaFiscalChave;
class NotaFiscalContabilizacao;
class TokenNF;
class Volume;
}
namespace Dominio::ObjetosDeValor::Embarcador::Pedido {
class BlocosPedidosCarregamento;
class CanalEntrega;
class CanalVenda;
class Deposito;
class FinalidadeProduto;
class LinhaSeparacao;
class MarcaProduto;
class Produto;
class ProdutoDivisaoCapacidade;
class RateioFreteProduto;
class RateioFreteProdutoComponentes;
class TipoEmbalagem;
}
namespace Dominio::ObjetosDeValor::Embarcador::Pessoas {
class Banco;
class Certificado;
class DadosBancarios;
class Empresa;
class GrupoPessoa;
class Pessoa;
}
namespace Dominio::ObjetosDeValor::Embarcador::Produtos {
class EnderecoProduto;
}
namespace Dominio::ObjetosDeValor::Embarcador::Usuarios {
class PerfilAcesso;
}
namespace Dominio::ObjetosDeValor::MDFe {
class CIOT;
class ValePedagio;
}
namespace Dominio::ObjetosDeValor::WebService {
class InformacoesAdicionais;
class MesoRegiao;
class TipoDT;
class TipoPercurso;
class UnidadeNegocio;
}
namespace Dominio::ObjetosDeValor::WebService::CTe {
class CCe;
class CTe;
class CTeAnterior;
class CTeAnteriorNota;
class CTeAverbacao;
class CTeComplementar;
class CTeFatura;
class CampoCCe;
class CamposCCe;
class DadosCTes;
class DadosDoMercante;
class DocumentosCTe;
class Faturas;
class FaturasCTe;
class RequestAnulacaoGerencial;
class SituacaoCTe;
class Titulo;
}
namespace Dominio::ObjetosDeValor::WebService::Carga {
class AjusteDatasPedido;
class Booking;
class BookingContainer;
class BookingContainerDetails;
class BookingPortage;
class BookingPortageCargoDetails;
class BookingPortageFreight;
class BookingPortageRoutingInformation;
class BookingStatus;
class BookingStatusAir;
class BookingStatusMaritme;
// WebService::Carga::Resumo declares another Carga, and each has its own reply class:
// RetornoOfCargaVQbIXuKl returns this one, RetornoOfCargapqvO6z3K the Resumo one.
class Carga;
class CargaAgrupadaAguardandoIntegracao;
class CargaAtualizacaoRolagem;
class CargaCancelamento;
class CargaDocumentos;
class CargaFilhaAguardandoIntegracao;
class CargaIntegracao;
class CargaIntegracaoCompleta;
class CargaPreCalculoFrete;
class CargaPreCalculoFreteDadosPedido;
class CargaRotaFrete;
class CargaSituacao;
class CodigosIntegracao;
class DadosTransporte;
class DadosTransporteMaritimo;
class Despachante;
class EmbarqueContainer;
class Especie;
class InLand;
class NavioViagem;
class NotaFiscal;
class Pedido;
class PortoViagem;
class PostagemCorreios;
class PracaValePedagio;
class Protocolos;
class RetornoBooking;
class ValePedagio;
class ViaTransporte;
}
namespace Dominio::ObjetosDeValor::WebService::Carga::Agrupamento {
class Agrupador;
class PedidoAgrupamento;
class Roteirizacao;
}
namespace Dominio::ObjetosDeValor::WebService::Carga::Resumo {
class Carga;
class Documento;
class Pedido;
}
namespace Dominio::ObjetosDeValor::WebService::CargaCancelamento {
// CargaCancelamento is a class in WebService::Carga but a namespace directly under WebService.
// From WebService this class is therefore CargaCancelamento::CargaCancelamento, and the other is
// Carga::CargaCancelamento.
class CargaCancelamento;
class EnvioCancelamentoAverbacaoCTe;
class EnvioCancelamentoCTe;
class EnvioCancelamentoCarga;
class JustificativaCancelamento;
}
namespace Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira {
class Carregamento;
class Pedido;
class Produto;
}
namespace Dominio::ObjetosDeValor::WebService::GestaoPatio {
class AtualizacaoStatusEtapa;
}
namespace Dominio::ObjetosDeValor::WebService::MDFe {
class MDFe;
class MDFeAquaviario;
class MDFeManual;
class ProtocoloMDFeManual;
}
namespace Dominio::ObjetosDeValor::WebService::NFe {
class DadosNotaFiscal;
}
namespace Dominio::ObjetosDeValor::WebService::Ocorrencia {
class Ocorrencia;
class Pedido;
}
namespace Dominio::ObjetosDeValor::WebService::Pedido {
class AlteracaoPedido;
class Filiais;
class Organizacao;
class RetornoAlteracaoPedido;
}
namespace Dominio::ObjetosDeValor::WebService::Rest {
class DocumentoTransporte;
class Motorista;
class Veiculo;
}
namespace Dominio::ObjetosDeValor::WebService::Rest::Unilever {
// The last of five Pedido classes in this header, each in a different namespace. Qualify the name
// wherever code handles more than one of them.
class Pedido;
class Stage;
}
namespace SGT::WebService {
// The letters at the end of these names go with the namespace of the wrapped type: pIzbOyUQ with
// WebService::CTe, YCIsJlsP with Embarcador::Carga, VQbIXuKl with WebService::Carga. They are part
// of the C++ name and are repeated in the contract name string in SGT.WebService.cpp, so they
// cannot be trimmed on one side alone.
class PaginacaoOfCTeAverbacaopIzbOyUQ;
class PaginacaoOfCTeComplementarpIzbOyUQ;
class PaginacaoOfCTeFaturapIzbOyUQ;
class PaginacaoOfCTepIzbOyUQ;
class PaginacaoOfCanhoto6G1AQy_Sx;
class PaginacaoOfCanhotoAvulso6G1AQy_Sx;
class PaginacaoOfCarregamentoYCIsJlsP;
class PaginacaoOfDadosNotaFiscalgj5B5PAD;
class PaginacaoOfMDFeUBGeyIFJ;
class PaginacaoOfModeloVeicularYCIsJlsP;
class PaginacaoOfNotaFiscal6G1AQy_Sx;
class PaginacaoOfProtocolosVQbIXuKl;
class PaginacaoOfProtocolosoGuvdyq5;
class PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H;
class PaginacaoOfTipoCargaEmbarcadorYCIsJlsP;
class PaginacaoOfTipoOperacaoYCIsJlsP;
class PaginacaoOfTitulopIzbOyUQ;
class PaginacaoOfValePedagioVQbIXuKl;
class PaginacaoOfint;
// Each page class above has one reply class below, named by putting RetornoOf in front and
// 51p1vPsU behind: PaginacaoOfint becomes RetornoOfPaginacaoOfint51p1vPsU. The other replies wrap
// a single object, an array, an enumeration or a simple value.
class RetornoOfAgrupamentoCargaYCIsJlsP;
class RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl;
class RetornoOfArrayOfCargaCancelamentog6I2ue_Sm;
class RetornoOfArrayOfCargaIntegracaoVQbIXuKl;
class RetornoOfArrayOfCargaSituacaoVQbIXuKl;
class RetornoOfArrayOfCargaVQbIXuKl;
class RetornoOfArrayOfDadosAverbacao_S2VakUsz;
class RetornoOfArrayOfDocumentacaooGuvdyq5;
class RetornoOfArrayOfEDINotfisYCIsJlsP;
class RetornoOfArrayOfProtocolosVQbIXuKl;
class RetornoOfArrayOfRateioFreteProdutoknUzgH84;
class RetornoOfArrayOfSituacaoCTepIzbOyUQ;
class RetornoOfArrayOfstringuHEDJ7Dj;
class RetornoOfCTe_S2VakUsz;
class RetornoOfCTepIzbOyUQ;
class RetornoOfCanhotoNotaFiscal6G1AQy_Sx;
class RetornoOfCargaCancelamentoVQbIXuKl;
class RetornoOfCargaVQbIXuKl;
class RetornoOfCargapqvO6z3K;
class RetornoOfCarregamentoPreCargaYCIsJlsP;
class RetornoOfDocumentosCTepIzbOyUQ;
class RetornoOfFaturasCTepIzbOyUQ;
class RetornoOfMDFeUBGeyIFJ;
class RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU;
class RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU;
class RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU;
class RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU;
class RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU;
class RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU;
class RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU;
class RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU;
class RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU;
class RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU;
class RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU;
class RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU;
class RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU;
class RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU;
class RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU;
class RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU;
class RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU;
class RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU;
class RetornoOfPaginacaoOfint51p1vPsU;
class RetornoOfProtocoloMDFeManualUBGeyIFJ;
class RetornoOfProtocolosVQbIXuKl;
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX;
class RetornoOfStatusMDFeCgwIm_SdB;
class RetornoOfboolean;
class RetornoOfint;
class RetornoOfstring;
}
