#pragma once
// The client binding of the trip-monitoring provider's SOAP service SiviraFullWebService: its
// three ports, every data contract it exchanges (as element tables read by the SOAP runtime),
// their registration while the module loads, and GetSiviraFullWebService, which hands out a
// ready proxy. No business logic lives here.
//
// A contract's fields are addressed by the enumeration inside its class, in wire order:
//   v.SetString(Viagem::Identificador, "171301");   // stores and sets the "specified" flag
//   v.IsSpecified(Viagem::Identificador);           // the stored-test
// An optional field goes on the wire only once set (an empty text included); a required int
// never set goes as 0, a bool as false, a decimal or date-time without object as nil.
// short and byte fields travel as int; the caller keeps them in their range.
#include "SOAPHTTPClient.h"

#include <memory>

namespace wsravex {

// The service's own address: the namespace of the service, its contracts and arrays, and the
// default endpoint (its description document at "?WSDL").
inline constexpr const char *NS = "http://ws.ravex.com.br/sivirafull/Service.asmx";

#define RAVEX_CONTRATO(Nome, ...)                                                  \
  class Nome : public TRemotable {                                                 \
  public:                                                                          \
    static const TRemotableClassDef RemotableType;                                 \
    static TRemotable *Create() { return new Nome; }                               \
    Nome() : TRemotable(RemotableType) {}                                          \
    enum Campo { __VA_ARGS__ };                                                    \
  }

RAVEX_CONTRATO(Viagem, Identificador, EstimativaInicio, EstimativaFim, IdCliente, IdEmbarcador, IdUnidade, CNPJUnidade,
               IdCooperativa, IdTransportadora, CodigoOrigem, Origem, CodigoDestino, Destino, TemperaturaMinima,
               TemperaturaMaxima, Produto, Observacoes, Motorista, Placa, FoneMotorista, Tipo, Peso, Valor, Cubagem,
               ViagemPrioritaria, Entregas, NumeroOrdemCarregamento, QtdCaixas, PossuiOrdemEspecial, InicioCarregamento,
               FimCarregamento, InicioPreFrio);
RAVEX_CONTRATO(Entrega, Sequencia, Codigo, Referencia, Latitude, Longitude, EstimativaInicio, EstimativaFim, Peso, Cubagem,
               Valor, Endereco, Bairro, Cidade, TipoCliente, NotasFiscais, QtdCaixas, TempoEntrega, IniRecebManha,
               FimRecebManha, IniRecebTarde, FimRecebTarde);
RAVEX_CONTRATO(NotaFiscal, Sequencia, Numero, Serie, TipoOperacao, Referencia, EstimativaInicio, EstimativaFim, Peso,
               PesoLiquido, Cubagem, Valor, Observacoes, CodigoVendedor, CodigoPromotor, CodigoSupervisor, CodigoGerente,
               IdVendedor, NomeVendedor, FoneVendedor, EmailVendedor, NomeSupervisor, FoneSupervisor, EmailSupervisor,
               IdPromotor, NomePromotor, FonePromotor, EmailPromotor, IdGerente, NomeGerente, FoneGerente, EmailGerente,
               Itens, DivisaoEmpresarial, NumeroOrdem, QtdCaixas, OrdemEspecial, NumeroPedido);
RAVEX_CONTRATO(Item, Sequencia, Codigo, Descricao, Unidade, Quantidade, ValorUnitario, PesoUnitario, PesoTotalBruto,
               PesoTotalLiquido, PesoLiquidoUnitario, CubagemUnitaria, Lote, ValidoAte, FabricadoEm, DiasValidade);
RAVEX_CONTRATO(Retorno2, Id, Mensagem, Identificador);
RAVEX_CONTRATO(Pessoa, Cargo, Celular, Codigo, Email, Fone, Nome);
RAVEX_CONTRATO(Motorista, Apelido, Nome, Endereco, Complemento, Cep, Cidade, Estado, RG, CPF, CNH, Categoria, TelefoneCasa,
               Celular, Email, DataAdmissao, DataDemissao, Ativo, LicencaMotoristaVencimento, DataLicenca, NomePai, NomeMae,
               TempoServico, DataValidadeCNH, TelefoneTrabalho);
RAVEX_CONTRATO(Cliente, Latitude, Longitude, Nome, Cidade, Codigo, Endereco, Email, Telefone, Cep, Bairro);
RAVEX_CONTRATO(Transportadora, Nome, NomeFantasia, CNPJ, Endereco, Complemento, CEP, Cidade, Estado, Fone, Fax, Celular, Fone2,
               Email, Skype, Email2, EmailsPanico, Observacoes, Website, Unidade, Cooperativa);
RAVEX_CONTRATO(Produto, Codigo, Descricao, Peso, Cubagem, Valor, Unidade, Status);
RAVEX_CONTRATO(programacao, nrProgramacao, cdProduto, vlPeso, cdTipoCarga, nrCGCCPFLocalCarregamento, dtPrevIniCarreg,
               dtPrevFimCarreg, dtConfirmacao, destinatarios);
RAVEX_CONTRATO(DestinatarioProgramacao, nrCGCCPFLocalDescarga, dsCliDestino, cdCidDestino, dtPrevChegada,
               cdProdutoDestinatario, vlProdutoDestinatario, nrControleProgramacao1, Observacao, flTrocaNota);
RAVEX_CONTRATO(sgrAdicionarProgramacaoResult, ReturnID, ReturnDescription, ReturnDataset);
RAVEX_CONTRATO(sgrEditarProgramacaoResult, ReturnID, ReturnDescription, ReturnDataset);
// The provider's data set (its XML Schema followed by its rows): no field the system reads.
RAVEX_CONTRATO(ReturnDataset2);
RAVEX_CONTRATO(sgrCancelaProgramacaoResult2, Codigo, Mensagem);
RAVEX_CONTRATO(sgrRetornaReservasClienteResult2, sgrRetornaReservasCliente);
RAVEX_CONTRATO(sgrRetornaReservasCliente, Table);
RAVEX_CONTRATO(Table1, CDMONIT, CDPROGRAMACAO, NRPLACA, CARRETA1, NRCPFMOT, DSMOT, FLSITUACAO, DSFLSITUACAO, CDCIDORIG,
               DSNOMECIDORIG, CDCIDDEST, DSNOMECIDDEST, NRCONTROLEPROGRAMACAO1, NRCONTROLEPROGRAMACAO2,
               NRCONTROLEPROGRAMACAO3, NRCONTROLEPROGRAMACAO4, NRCONTROLEPROGRAMACAO6, DTINCL, CARACTERISTICAVEICULO,
               DSNOMEDESTINATARIO, DTPREVORIG, DTPREVCHEGADA, DTULTPOS, PROGRAMADORINCLUSAO);
RAVEX_CONTRATO(Anomalia, TipoRetorno, SenhaControle, CodigoMotivo, Motivo, IdSetor, Setor, IdArea, Area, Observacao, IdUsuario,
               IdOperador, LoginUsuario, Operador, NumeroViagem, CNPJUnidade, NumeroNF, SerieNF, Placa, IdViagem,
               DevolucaoContabil, ItensDevolvidos);
RAVEX_CONTRATO(ItemAnomalia, Codigo, QtdeDevolvida, PesoBrutoDevolvido, PesoLiquidoDevolvido, NFDevolucao, SerieNFDevolucao,
               CodigoMotivo, Motivo, IdSetor, Setor, IdArea, Area);
RAVEX_CONTRATO(RetornoDevolucao, TipoRetorno, SenhaControle, CodigoMotivo, Motivo, NumeroViagem, CNPJUnidade, NumeroNF, Placa,
               IdViagem, ItensDevolvidos);
RAVEX_CONTRATO(ItemDevolucao, Codigo, QtdeDevolvida, ValorDevolvido, PesoBrutoDevolvido, PesoLiquidoDevolvido,
               CubagemDevolida, NFDevolucao, SerieNFDevolucao);
RAVEX_CONTRATO(NotaEntregue, Identificador, IdViagem, Placa, NotaFiscal, Serie, InicioEntrega, ConclusaoEntrega, EntregaManual,
               IdOperador, Operador);
RAVEX_CONTRATO(Indicadores, TripId, EfetividadeNF, Devolucao, Reentrega, ViagensAprovadasFrio, Homologacao, Largada, Motivo);
RAVEX_CONTRATO(RoteiroViagem, Identificador, Placa, Coordenadas, Observacoes);
RAVEX_CONTRATO(CoordenadaRoteiro, Latitude, Longitude, Orderm);
RAVEX_CONTRATO(ViagemPlanejada, Id, Identificador, DataCriacao, DataEstimada, CodigoRota, IdVeiculo, PesoTotal,
               PesoLiquidoTotal, CubagemTotal, ValorTotal, QtdCaixas, QtdEntregas, DataConfirmacao, Observacoes, IdEmbarcador,
               IdUnidade, IdCooperativa, IdTransportadora, Status, Placa, CNPJUnidade, OrdemEmbarque, Doca, Entregas);
RAVEX_CONTRATO(EntregaPlanejada, Id, DataCriacao, CodigoCliente, IdReferencia, PesoTotal, PesoLiquidoTotal, CubagemTotal,
               ValorTotal, QtdCaixas, Sequencia, Observacoes, Status, EstimativaInicio, EstimativaFim);
RAVEX_CONTRATO(StatusVeiculo2, Placa, Status, CodigoStatus);
// The results that are arrays: their items, each an element named after its contract.
RAVEX_CONTRATO(ArrayOfAnomalia2, Anomalia);
RAVEX_CONTRATO(ArrayOfNotaEntregue2, NotaEntregue);
RAVEX_CONTRATO(ArrayOfRetornoDevolucao2, RetornoDevolucao);
RAVEX_CONTRATO(ArrayOfIndicadores, Indicadores);

#undef RAVEX_CONTRATO

// The twins of the two text ports: the same contracts under the same wire names.
class Retorno : public Retorno2 {};
class StatusVeiculo : public StatusVeiculo2 {};
class sgrCancelaProgramacaoResult : public sgrCancelaProgramacaoResult2 {};
class sgrRetornaReservasClienteResult : public sgrRetornaReservasClienteResult2 {};
using ReturnDataset = ReturnDataset2;
using ArrayOfAnomalia = ArrayOfAnomalia2;
using ArrayOfNotaEntregue = ArrayOfNotaEntregue2;
using ArrayOfRetornoDevolucao = ArrayOfRetornoDevolucao2;

// The three ports as the runtime knows them.
extern const TInterfaceDef SiviraFullWebServiceSoapDef;
extern const TInterfaceDef SiviraFullWebServiceHttpGetDef;
extern const TInterfaceDef SiviraFullWebServiceHttpPostDef;

}  // namespace wsravex

// The SOAP port: each call posts the operation's request with its SOAP action and returns the
// result contract, which the caller owns. Transport failures, HTTP errors and SOAP faults raise
// ESOAPError with their text; a reply that lacks an optional element leaves its field unset,
// one that lacks a required element leaves it at zero.
class SiviraFullWebServiceSoap {
public:
  explicit SiviraFullWebServiceSoap(std::shared_ptr<THTTPRIO> rio) : rio(std::move(rio)) {}
  THTTPRIO &RIO() const { return *rio; }
  using Texto = const QString &;

  std::unique_ptr<wsravex::sgrAdicionarProgramacaoResult> sgrImportarProgramacao(Texto Login, Texto Senha, Texto CNPJUnidade, int IdUnidade, const wsravex::programacao *programacao);
  std::unique_ptr<wsravex::sgrAdicionarProgramacaoResult> sgrAdicionarProgramacao(Texto Login, Texto Senha, Texto CNPJUnidade, int IdUnidade, const wsravex::programacao *programacao);
  std::unique_ptr<wsravex::sgrCancelaProgramacaoResult2> sgrCancelaProgramacao(Texto Login, Texto Senha, Texto CNPJUnidade, int IdUnidade, Texto cdProgramacao, Texto cdMotivoCancelaProg, Texto dsDetalhamentoCancela, Texto dsEmail);
  std::unique_ptr<wsravex::sgrEditarProgramacaoResult> sgrEditarProgramacao(Texto Login, Texto Senha, Texto CNPJUnidade, int IdUnidade, const wsravex::programacao *programacao);
  std::unique_ptr<wsravex::sgrRetornaReservasClienteResult2> sgrRetornaReservasCliente(Texto Login, Texto Senha, Texto CNPJUnidade, int IdUnidade, const TXSDateTime *dtInicial, const TXSDateTime *dtFinal);
  std::unique_ptr<wsravex::Retorno2> Autenticar(Texto Login, Texto Senha);
  std::unique_ptr<wsravex::Retorno2> ImportarViagem(Texto Login, Texto Senha, const wsravex::Viagem *Viagem);
  std::unique_ptr<wsravex::Retorno2> ImportarVendedor(Texto Login, Texto Senha, const wsravex::Pessoa *Vendedor);
  std::unique_ptr<wsravex::Retorno2> ImportarGerente(Texto Login, Texto Senha, const wsravex::Pessoa *Gerente);
  std::unique_ptr<wsravex::Retorno2> ImportarSupervisor(Texto Login, Texto Senha, const wsravex::Pessoa *Supervisor);
  std::unique_ptr<wsravex::Retorno2> ImportarPromotor(Texto Login, Texto Senha, const wsravex::Pessoa *Promotor);
  std::unique_ptr<wsravex::Retorno2> ImportarMotorista(Texto Login, Texto Senha, const wsravex::Motorista *Motorista);
  void GravarLog(Texto Login, Texto Senha, Texto Texto_, Texto Arquivo);
  std::unique_ptr<wsravex::Retorno2> ImportarCliente(Texto Login, Texto Senha, const wsravex::Cliente *Cliente);
  std::unique_ptr<wsravex::Retorno2> ImportarTransportadora(Texto Login, Texto Senha, const wsravex::Transportadora *Transportadora);
  std::unique_ptr<wsravex::Retorno2> ImportarProduto(Texto Login, Texto Senha, const wsravex::Produto *Produto);
  std::unique_ptr<wsravex::ArrayOfRetornoDevolucao2> RetornarViagemDevolucao(Texto Login, Texto Senha, Texto CNPJEmissor, bool viagemFechadas, bool viagensCanceladas, int periodoHoras);
  std::unique_ptr<wsravex::Retorno2> CancelarViagem(Texto Login, Texto Senha, int IdViagem, Texto Identificador, Texto Cnpj, Texto Anomalia);
  std::unique_ptr<wsravex::ArrayOfIndicadores> ConsultaIndicadores(Texto Login, Texto Senha, int IdUnidade, Texto TipoRetorno, Texto CNPJTransportadora, const TXSDateTime *InicioPeriodo, const TXSDateTime *FimPeriodo);
  std::unique_ptr<wsravex::Retorno2> ImportarRoteiroViagem(Texto Login, Texto Senha, const wsravex::RoteiroViagem *Roteiro);
  std::unique_ptr<wsravex::ArrayOfAnomalia2> RetornarAnomalias(Texto Login, Texto Senha, Texto CNPJEmissor, bool viagemFechadas, bool viagensCanceladas, int periodoHoras);
  std::unique_ptr<wsravex::ArrayOfNotaEntregue2> RetornarNFsEntregues(Texto Login, Texto Senha, Texto CNPJEmissor, bool viagemFechadas, int periodoHoras);
  std::unique_ptr<wsravex::StatusVeiculo2> RetornarStatusVeiculo(Texto Login, Texto Senha, Texto Placa);
  std::unique_ptr<wsravex::StatusVeiculo2> ConsultarPlacaDisponivel(Texto Login, Texto Senha, Texto Placa);
  std::unique_ptr<wsravex::Retorno2> ImportarViagemFaturada(Texto Login, Texto Senha, const wsravex::Viagem *Viagem);
  std::unique_ptr<wsravex::Retorno2> ImportarViagemPlanejada(Texto Login, Texto Senha, const wsravex::ViagemPlanejada *ViagemPlanejada);
  std::unique_ptr<wsravex::Retorno2> CancelarViagemPlanejada(Texto Login, Texto Senha, int IdViagem, Texto Identificador, Texto Anomalia);

private:
  template <class R> std::unique_ptr<R> Call(const char *operation, const std::vector<TSOAPArg> &args) {
    return std::unique_ptr<R>(static_cast<R *>(rio->Invoke(operation, args).release()));
  }
  std::shared_ptr<THTTPRIO> rio;
};

// A proxy of the SOAP port. An empty address is the service's own (its description document,
// "?WSDL", when UseWSDL); a transport given is used as it is, else a new one goes with the proxy.
// With the description document the transport is pointed at it, service "SiviraFullWebService",
// port "SiviraFullWebServiceSoap12"; without it, at the address as endpoint. Raises
// EInterfaceNotRegistered when the port is not registered.
std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebService(bool UseWSDL = false, const QString &Addr = {},
                                                                  std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);
