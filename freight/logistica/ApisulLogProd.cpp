/*
 * Binds a SOAP client to a WCF-style service. Constant tables describe each contract's elements,
 * class definitions tie those tables to registered names and factories, and operation tables tie
 * method names to parameters and results. During static initialization one object puts all of this
 * in the process-wide invocation and class registries, so it must have run before a proxy is used.
 * GetISMP then picks an address from its argument, the address set at run time or the ini file,
 * prepares a transport and wraps it in an ISMP proxy. Each proxy method packs its arguments in
 * table order and hands them to Call under the operation's name.
 */
#include "ApisulLogProd.h"

#include <IniFiles.h>
#include <Workstation.h>

#include <QDir>
#include <QFileInfo>

namespace ApisulLogProd {

namespace {

// Each entry gives the element name, its kind and its flags; entries for contracts and lists add
// namespace and type names. Entries stand in ordinal order, which WCF data contracts use by
// default, so a new element belongs at its ordinal place, not simply at the end. IdSMP is a Long
// (64 bits in XML Schema) while the year and number are Int. The entry count is repeated by hand
// in the matching RemotableType below and must change along with the table.
constexpr TElementDef kBuscaSMPModeloIntegracao[] = {
    {"AnoSMP", TXSKind::Int, efOptional},
    {"IdSMP", TXSKind::Long, efOptional},
    {"NumeroSMP", TXSKind::Int, efOptional},
};
// Item type of the list in kBuscaSMPPlanoViagemModeloIntegracao. It selects by year and number;
// unlike kBuscaSMPModeloIntegracao it has no IdSMP.
constexpr TElementDef kFiltroBuscaSMPPlanoViagem[] = {
    {"AnoSMP", TXSKind::Int, efOptional},
    {"NumeroSMP", TXSKind::Int, efOptional},
};
// For a list, the slots after the flags name the item namespace and item element, then the item
// kind and item type. Here the list is BuscaSMPPlanoViagem and each item is a
// FiltroBuscaSMPPlanoViagem contract, so one request can carry several year and number pairs. The
// items live in a different namespace from the contract that holds them.
constexpr TElementDef kBuscaSMPPlanoViagemModeloIntegracao[] = {
    {"BuscaSMPPlanoViagem", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Filtro_SMPPlanoViagem, "FiltroBuscaSMPPlanoViagem", TXSKind::Contract, "FiltroBuscaSMPPlanoViagem"},
};
// String entries carry efNillable as well as efOptional: the element may be left out or sent as an
// explicit nil, and these are two different XML forms.
constexpr TElementDef kBuscaTipoCargaModeloIntegracao[] = {
    {"TipoCarga", TXSKind::String, efOptional | efNillable},
};
// Has the same single element as kBuscaTipoCargaModeloIntegracao, singular name included. The two
// stay apart because they are registered under different contract names and used by different
// operations.
constexpr TElementDef kBuscaTiposCargaModeloIntegracao[] = {
    {"TipoCarga", TXSKind::String, efOptional | efNillable},
};
// Plain Int entries are optional but not nillable, so the XML may omit AnoSMP or NumeroSMP but not
// send them as nil.
constexpr TElementDef kCancelaSMPModeloIntegracao[] = {
    {"AnoSMP", TXSKind::Int, efOptional},
    {"NumeroSMP", TXSKind::Int, efOptional},
};
// Used as the item type of Coordenadas in the point tables. The list form lets one point carry
// several latitude and longitude pairs.
constexpr TElementDef kCoordenada[] = {
    {"Latitude", TXSKind::Double, efOptional},
    {"Longitude", TXSKind::Double, efOptional},
};
// Same shape as kCancelaSMPModeloIntegracao, but kept separate because the contract name on the
// wire tells the two requests apart.
constexpr TElementDef kFinalizaSMPModeloIntegracao[] = {
    {"AnoSMP", TXSKind::Int, efOptional},
    {"NumeroSMP", TXSKind::Int, efOptional},
};
// Shared by the Motoristas lists of SMPModeloIntegracao and SMPPlanoViagemModeloIntegracao, so a
// change here affects both. IdPais is a nillable Int: it can be sent as nil to say there is no
// value, which the plain Int ids beside it cannot.
constexpr TElementDef kMotoristaModeloIntegracao[] = {
    {"Ativo", TXSKind::Boolean, efOptional},
    {"DataInclusao", TXSKind::DateTime, efOptional | efNillable},
    {"IdMotorista", TXSKind::Int, efOptional},
    {"IdPais", TXSKind::Int, efOptional | efNillable},
    {"IdTipoDocumento", TXSKind::Int, efOptional},
    {"IdTipoMotorista", TXSKind::Int, efOptional},
    {"Nome", TXSKind::String, efOptional | efNillable},
    {"NumeroDocumento", TXSKind::String, efOptional | efNillable},
    {"Sobrenome", TXSKind::String, efOptional | efNillable},
};
// ValorCarga is Decimal rather than the Double used for coordinates, which keeps amounts such as
// 0.10 exact in their written form. CNPJRemetente comes before the Id entries because the order is
// ordinal, and C sorts before I.
constexpr TElementDef kSMPPontoCargaModeloIntegracao[] = {
    {"CNPJRemetente", TXSKind::String, efOptional | efNillable},
    {"IdEmitente", TXSKind::Int, efOptional},
    {"IdProjeto", TXSKind::Int, efOptional},
    {"IdSMPPonto", TXSKind::Long, efOptional},
    {"IdTipoCarga", TXSKind::Int, efOptional},
    {"Projeto", TXSKind::String, efOptional | efNillable},
    {"TipoCarga", TXSKind::String, efOptional | efNillable},
    {"ValorCarga", TXSKind::Decimal, efOptional},
};
// ListDocumentoSMP holds items of this same contract, so documents can nest to any depth. That
// works because entries refer to types by name instead of by pointer: the table can mention its
// own type before that type's definition exists. Code that walks the documents has to recurse.
constexpr TElementDef kSMPPontoDocumentoSMPModeloIntegracao[] = {
    {"Documento", TXSKind::String, efOptional | efNillable},
    {"IdTipoDocumentoSMP", TXSKind::Int, efOptional},
    {"ListDocumentoSMP", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "SMPPontoDocumentoSMPModeloIntegracao", TXSKind::Contract, "SMPPontoDocumentoSMPModeloIntegracao"},
    {"Valor", TXSKind::Decimal, efOptional},
};
// Ordinal order puts capitals before small letters: CNPJ comes before Cargas because N sorts
// before a, and IdTipoPontoSMP before Identificador because T sorts before e. The three lists,
// Cargas, Coordenadas and Documentos, refer to contracts described above. These 23 entries are
// repeated at the head of kSMPPontoReprogramacaoModeloIntegracao, so a change here normally has to
// be made there too.
constexpr TElementDef kSMPPontoModeloIntegracao[] = {
    {"Apelido", TXSKind::String, efOptional | efNillable},
    {"ApelidoRota", TXSKind::String, efOptional | efNillable},
    {"CEP", TXSKind::String, efOptional | efNillable},
    {"CNPJ", TXSKind::String, efOptional | efNillable},
    {"Cargas", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "SMPPontoCargaModeloIntegracao", TXSKind::Contract, "SMPPontoCargaModeloIntegracao"},
    {"Cidade", TXSKind::String, efOptional | efNillable},
    {"CodigoIBGECidade", TXSKind::Int, efOptional | efNillable},
    {"Coordenadas", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "Coordenada", TXSKind::Contract, "Coordenada"},
    {"Documentos", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "SMPPontoDocumentoSMPModeloIntegracao", TXSKind::Contract, "SMPPontoDocumentoSMPModeloIntegracao"},
    {"Endereco", TXSKind::String, efOptional | efNillable},
    {"Estado", TXSKind::String, efOptional | efNillable},
    {"IdPontoGeografico", TXSKind::Int, efOptional | efNillable},
    {"IdSMPPonto", TXSKind::Long, efOptional},
    {"IdTipoPontoSMP", TXSKind::Int, efOptional},
    {"Identificador", TXSKind::String, efOptional | efNillable},
    {"JanelaFinal", TXSKind::DateTime, efOptional | efNillable},
    {"JanelaInicial", TXSKind::DateTime, efOptional | efNillable},
    {"NomeRota", TXSKind::String, efOptional | efNillable},
    {"Pais", TXSKind::String, efOptional | efNillable},
    {"PrevisaoChegada", TXSKind::DateTime, efOptional | efNillable},
    {"Raio", TXSKind::Int, efOptional | efNillable},
    {"Telefone", TXSKind::String, efOptional | efNillable},
    {"TempoPermanencia", TXSKind::Int, efOptional | efNillable},
};
// Reached by two paths: directly from the Rastreadores list of an SMPModeloIntegracao and through
// the Rastreadores list inside each vehicle.
constexpr TElementDef kRastreadorModeloIntegracao[] = {
    {"EmitenteCNPJ", TXSKind::String, efOptional | efNillable},
    {"EquipamentoMovel", TXSKind::Boolean, efOptional},
    {"IdFabricante", TXSKind::Int, efOptional},
    {"IdRastreador", TXSKind::Int, efOptional},
    {"IdTipoComunicacao", TXSKind::Int, efOptional},
    {"Numero", TXSKind::String, efOptional | efNillable},
};
// Most measures and classification ids are nillable, but Autonomo, Emblemado, IdTipoClassificacao
// and IdVeiculo are not. The pre-SMP vehicle table makes the first three nillable as well, so code
// that fills one type cannot be copied blindly for the other.
constexpr TElementDef kVeiculoModeloIntegracao[] = {
    {"ANTT", TXSKind::String, efOptional | efNillable},
    {"Altura", TXSKind::Int, efOptional | efNillable},
    {"AnoFabricacao", TXSKind::Int, efOptional | efNillable},
    {"AnoModelo", TXSKind::Int, efOptional | efNillable},
    {"Autonomo", TXSKind::Boolean, efOptional},
    {"Capacidade", TXSKind::Int, efOptional | efNillable},
    {"Chassi", TXSKind::String, efOptional | efNillable},
    {"Emblemado", TXSKind::Boolean, efOptional},
    {"EmitenteCNPJ", TXSKind::String, efOptional | efNillable},
    {"Frota", TXSKind::String, efOptional | efNillable},
    {"IdCor", TXSKind::Int, efOptional | efNillable},
    {"IdPerfil", TXSKind::Int, efOptional | efNillable},
    {"IdTipoClassificacao", TXSKind::Int, efOptional},
    {"IdTipoCombustivel", TXSKind::Int, efOptional | efNillable},
    {"IdTipoFaturamento", TXSKind::Int, efOptional | efNillable},
    {"IdVeiculo", TXSKind::Int, efOptional},
    {"Largura", TXSKind::Int, efOptional | efNillable},
    {"Marca", TXSKind::String, efOptional | efNillable},
    {"Modelo", TXSKind::String, efOptional | efNillable},
    {"Observacao", TXSKind::String, efOptional | efNillable},
    {"Placa", TXSKind::String, efOptional | efNillable},
    {"Profundidade", TXSKind::Int, efOptional | efNillable},
    {"Rastreadores", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "RastreadorModeloIntegracao", TXSKind::Contract, "RastreadorModeloIntegracao"},
    {"Renavam", TXSKind::String, efOptional | efNillable},
    {"TipoVeiculo", TXSKind::String, efOptional | efNillable},
    {"VelocidadeMedia", TXSKind::Int, efOptional | efNillable},
};
// Although its name begins with PreSMP, this contract belongs to NS_ApisulLog_Integracao_Modelo
// and its Pontos and Veiculos use the full SMPPontoModeloIntegracao and VeiculoModeloIntegracao
// types, not the reduced PreSMP ones. AnoSMP and NumeroSMP are part of the request, unlike in
// kPreSMPModeloIntegracao.
constexpr TElementDef kPreSMPCarregamentoModeloIntegracao[] = {
    {"AnoSMP", TXSKind::Int, efOptional},
    {"CNPJEmbarcador", TXSKind::String, efOptional | efNillable},
    {"CNPJTransportadora", TXSKind::String, efOptional | efNillable},
    {"DataInicioCarregamento", TXSKind::DateTime, efOptional},
    {"DocumentoControle", TXSKind::String, efOptional | efNillable},
    {"IdTipoOperacao", TXSKind::Int, efOptional},
    {"NumeroSMP", TXSKind::Int, efOptional},
    {"Pontos", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "SMPPontoModeloIntegracao", TXSKind::Contract, "SMPPontoModeloIntegracao"},
    {"Veiculos", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "VeiculoModeloIntegracao", TXSKind::Contract, "VeiculoModeloIntegracao"},
};
// A cut-down driver: against kMotoristaModeloIntegracao it lacks Ativo, DataInclusao, IdMotorista
// and IdPais. The remaining five entries have the same kinds and flags.
constexpr TElementDef kPreSMPMotoristaModeloIntegracao[] = {
    {"IdTipoDocumento", TXSKind::Int, efOptional},
    {"IdTipoMotorista", TXSKind::Int, efOptional},
    {"Nome", TXSKind::String, efOptional | efNillable},
    {"NumeroDocumento", TXSKind::String, efOptional | efNillable},
    {"Sobrenome", TXSKind::String, efOptional | efNillable},
};
// Keeps the four descriptive entries of kSMPPontoCargaModeloIntegracao and drops its four Int and
// Long ids. Project and cargo type are therefore given here by text.
constexpr TElementDef kPreSMPPontoCargaModeloIntegracao[] = {
    {"CNPJRemetente", TXSKind::String, efOptional | efNillable},
    {"Projeto", TXSKind::String, efOptional | efNillable},
    {"TipoCarga", TXSKind::String, efOptional | efNillable},
    {"ValorCarga", TXSKind::Decimal, efOptional},
};
// Has 20 entries against 23 in kSMPPontoModeloIntegracao: Documentos, IdPontoGeografico and
// IdSMPPonto are absent. It mixes two namespaces: Cargas items come from the PreSMP namespace
// while Coordenadas reuses Coordenada from NS_ApisulLog_Integracao_Modelo. Giving both lists one
// namespace would change the qualified names on the wire.
constexpr TElementDef kPreSMPPontoModeloIntegracao[] = {
    {"Apelido", TXSKind::String, efOptional | efNillable},
    {"ApelidoRota", TXSKind::String, efOptional | efNillable},
    {"CEP", TXSKind::String, efOptional | efNillable},
    {"CNPJ", TXSKind::String, efOptional | efNillable},
    {"Cargas", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPPontoCargaModeloIntegracao", TXSKind::Contract, "PreSMPPontoCargaModeloIntegracao"},
    {"Cidade", TXSKind::String, efOptional | efNillable},
    {"CodigoIBGECidade", TXSKind::Int, efOptional | efNillable},
    {"Coordenadas", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "Coordenada", TXSKind::Contract, "Coordenada"},
    {"Endereco", TXSKind::String, efOptional | efNillable},
    {"Estado", TXSKind::String, efOptional | efNillable},
    {"IdTipoPontoSMP", TXSKind::Int, efOptional},
    {"Identificador", TXSKind::String, efOptional | efNillable},
    {"JanelaFinal", TXSKind::DateTime, efOptional | efNillable},
    {"JanelaInicial", TXSKind::DateTime, efOptional | efNillable},
    {"NomeRota", TXSKind::String, efOptional | efNillable},
    {"Pais", TXSKind::String, efOptional | efNillable},
    {"PrevisaoChegada", TXSKind::DateTime, efOptional | efNillable},
    {"Raio", TXSKind::Int, efOptional | efNillable},
    {"Telefone", TXSKind::String, efOptional | efNillable},
    {"TempoPermanencia", TXSKind::Int, efOptional | efNillable},
};
// Matches kRastreadorModeloIntegracao without IdRastreador. In a pre-SMP the trackers hang from
// the request itself, since the pre-SMP vehicle has no Rastreadores list.
constexpr TElementDef kPreSMPRastreadorModeloIntegracao[] = {
    {"EmitenteCNPJ", TXSKind::String, efOptional | efNillable},
    {"EquipamentoMovel", TXSKind::Boolean, efOptional},
    {"IdFabricante", TXSKind::Int, efOptional},
    {"IdTipoComunicacao", TXSKind::Int, efOptional},
    {"Numero", TXSKind::String, efOptional | efNillable},
};
// Here each of the 23 entries is nillable, including the flags and Ints that
// kVeiculoModeloIntegracao requires to have a value when present. IdVeiculo, Rastreadores and
// VelocidadeMedia do not exist in this form.
constexpr TElementDef kPreSMPVeiculoModeloIntegracao[] = {
    {"ANTT", TXSKind::String, efOptional | efNillable},
    {"Altura", TXSKind::Int, efOptional | efNillable},
    {"AnoFabricacao", TXSKind::Int, efOptional | efNillable},
    {"AnoModelo", TXSKind::Int, efOptional | efNillable},
    {"Autonomo", TXSKind::Boolean, efOptional | efNillable},
    {"Capacidade", TXSKind::Int, efOptional | efNillable},
    {"Chassi", TXSKind::String, efOptional | efNillable},
    {"Emblemado", TXSKind::Boolean, efOptional | efNillable},
    {"EmitenteCNPJ", TXSKind::String, efOptional | efNillable},
    {"Frota", TXSKind::String, efOptional | efNillable},
    {"IdCor", TXSKind::Int, efOptional | efNillable},
    {"IdPerfil", TXSKind::Int, efOptional | efNillable},
    {"IdTipoClassificacao", TXSKind::Int, efOptional | efNillable},
    {"IdTipoCombustivel", TXSKind::Int, efOptional | efNillable},
    {"IdTipoFaturamento", TXSKind::Int, efOptional | efNillable},
    {"Largura", TXSKind::Int, efOptional | efNillable},
    {"Marca", TXSKind::String, efOptional | efNillable},
    {"Modelo", TXSKind::String, efOptional | efNillable},
    {"Observacao", TXSKind::String, efOptional | efNillable},
    {"Placa", TXSKind::String, efOptional | efNillable},
    {"Profundidade", TXSKind::Int, efOptional | efNillable},
    {"Renavam", TXSKind::String, efOptional | efNillable},
    {"TipoVeiculo", TXSKind::String, efOptional | efNillable},
};
// Root of the InserePreSMP request. Its four lists all use the PreSMP variants in their own
// namespace, so objects built for InsereSMP do not fit here. It has no AnoSMP or NumeroSMP; those
// come back in RetornoInserePreSMP.
constexpr TElementDef kPreSMPModeloIntegracao[] = {
    {"CNPJEmbarcador", TXSKind::String, efOptional | efNillable},
    {"CNPJTransportadora", TXSKind::String, efOptional | efNillable},
    {"DataInicioViagem", TXSKind::DateTime, efOptional},
    {"DocumentoControle", TXSKind::String, efOptional | efNillable},
    {"IdTipoOperacao", TXSKind::Int, efOptional},
    {"Motoristas", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPMotoristaModeloIntegracao", TXSKind::Contract, "PreSMPMotoristaModeloIntegracao"},
    {"NomeRota", TXSKind::String, efOptional | efNillable},
    {"Observacao", TXSKind::String, efOptional | efNillable},
    {"Pontos", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPPontoModeloIntegracao", TXSKind::Contract, "PreSMPPontoModeloIntegracao"},
    {"Rastreadores", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPRastreadorModeloIntegracao", TXSKind::Contract, "PreSMPRastreadorModeloIntegracao"},
    {"Veiculos", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPVeiculoModeloIntegracao", TXSKind::Contract, "PreSMPVeiculoModeloIntegracao"},
};
// The first 23 entries match kSMPPontoModeloIntegracao and StatusPonto follows them, outside the
// ordinal order. WCF writes the members of a base contract before those of the derived one, and
// this is the resulting layout: S would otherwise sort before Telefone. Do not move StatusPonto
// into alphabetical place.
constexpr TElementDef kSMPPontoReprogramacaoModeloIntegracao[] = {
    {"Apelido", TXSKind::String, efOptional | efNillable},
    {"ApelidoRota", TXSKind::String, efOptional | efNillable},
    {"CEP", TXSKind::String, efOptional | efNillable},
    {"CNPJ", TXSKind::String, efOptional | efNillable},
    {"Cargas", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "SMPPontoCargaModeloIntegracao", TXSKind::Contract, "SMPPontoCargaModeloIntegracao"},
    {"Cidade", TXSKind::String, efOptional | efNillable},
    {"CodigoIBGECidade", TXSKind::Int, efOptional | efNillable},
    {"Coordenadas", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "Coordenada", TXSKind::Contract, "Coordenada"},
    {"Documentos", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "SMPPontoDocumentoSMPModeloIntegracao", TXSKind::Contract, "SMPPontoDocumentoSMPModeloIntegracao"},
    {"Endereco", TXSKind::String, efOptional | efNillable},
    {"Estado", TXSKind::String, efOptional | efNillable},
    {"IdPontoGeografico", TXSKind::Int, efOptional | efNillable},
    {"IdSMPPonto", TXSKind::Long, efOptional},
    {"IdTipoPontoSMP", TXSKind::Int, efOptional},
    {"Identificador", TXSKind::String, efOptional | efNillable},
    {"JanelaFinal", TXSKind::DateTime, efOptional | efNillable},
    {"JanelaInicial", TXSKind::DateTime, efOptional | efNillable},
    {"NomeRota", TXSKind::String, efOptional | efNillable},
    {"Pais", TXSKind::String, efOptional | efNillable},
    {"PrevisaoChegada", TXSKind::DateTime, efOptional | efNillable},
    {"Raio", TXSKind::Int, efOptional | efNillable},
    {"Telefone", TXSKind::String, efOptional | efNillable},
    {"TempoPermanencia", TXSKind::Int, efOptional | efNillable},
    {"StatusPonto", TXSKind::Int, efOptional},
};
// Addresses an SMP by year and number and carries a list of points. The items are the
// reprogramming variant with StatusPonto, not the plain SMPPontoModeloIntegracao used when
// inserting.
constexpr TElementDef kReprogramaSMPModeloIntegracao[] = {
    {"AnoSMP", TXSKind::Int, efOptional},
    {"NomeRota", TXSKind::String, efOptional | efNillable},
    {"NumeroSMP", TXSKind::Int, efOptional},
    {"Pontos", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "SMPPontoReprogramacaoModeloIntegracao", TXSKind::Contract, "SMPPontoReprogramacaoModeloIntegracao"},
};
// One code and text pair. Errors, warnings and success notes in the replies all use this type; the
// list a message sits in tells which it is.
constexpr TElementDef kRetornoMensagem[] = {
    {"Codigo", TXSKind::Int, efOptional},
    {"Mensagem", TXSKind::String, efOptional | efNillable},
};
// The common head of the replies: a list of errors and a success flag. The reply tables below
// repeat these two entries first, ahead of their own data.
constexpr TElementDef kRetornoModelo[] = {
    {"MensagensErro", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem"},
    {"TransacaoOk", TXSKind::Boolean, efOptional},
};
// Extends the two entries of kRetornoModelo with warning and success lists. MensagensAviso comes
// after TransacaoOk although A sorts before T, because the order restarts at each inheritance
// level. All four entries share the namespace of the class, so none needs a namespace of its own.
constexpr TElementDef kRetornoMensagemModelo[] = {
    {"MensagensErro", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem"},
    {"TransacaoOk", TXSKind::Boolean, efOptional},
    {"MensagensAviso", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem"},
    {"MensagensSucesso", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem"},
};
// Three levels follow one another: two entries from kRetornoModelo, two from
// kRetornoMensagemModelo, then AnoSMP and NumeroSMP. The last slot gives an entry its own
// namespace; the first four need it because they keep NS_ApisulLog_Modelo_Retorno while the class
// is registered under NS_ApisulLog_Integracao_Modelo_Retorno. On TransacaoOk the null pointers and
// TXSKind::String are fillers that reach that last slot. Without the namespace the inherited
// elements would be looked for under the wrong qualified name.
constexpr TElementDef kRetornoAtualizaPreSMPCarregamento[] = {
    {"MensagensErro", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"TransacaoOk", TXSKind::Boolean, efOptional, nullptr, nullptr, TXSKind::String, nullptr, NS_ApisulLog_Modelo_Retorno},
    {"MensagensAviso", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"MensagensSucesso", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"AnoSMP", TXSKind::Int, efOptional},
    {"NumeroSMP", TXSKind::Int, efOptional},
};
// A flat row for listings, with no nested lists. It has NumeroSMP but not AnoSMP, though the
// cancel, finish and reprogram requests have entries for both, so a row alone does not fill those
// requests.
constexpr TElementDef kSMPResumidaModeloIntegracao[] = {
    {"CNPJTransportadora", TXSKind::String, efOptional | efNillable},
    {"DataInicioViagem", TXSKind::DateTime, efOptional},
    {"DocumentoControle", TXSKind::String, efOptional | efNillable},
    {"Frota", TXSKind::String, efOptional | efNillable},
    {"NumeroSMP", TXSKind::Int, efOptional},
    {"Placa", TXSKind::String, efOptional | efNillable},
    {"Status", TXSKind::String, efOptional | efNillable},
};
// Carries only the two entries of kRetornoModelo before its data, with no warning or success
// lists. The item type is the short SMPResumidaModeloIntegracao; details come from BuscaSMP.
constexpr TElementDef kRetornoBuscaListaSMP[] = {
    {"MensagensErro", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"TransacaoOk", TXSKind::Boolean, efOptional, nullptr, nullptr, TXSKind::String, nullptr, NS_ApisulLog_Modelo_Retorno},
    {"ListaResumidaSMPs", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "SMPResumidaModeloIntegracao", TXSKind::Contract, "SMPResumidaModeloIntegracao"},
};
// Used in both directions: it is the argument of InsereSMP and the SMP element in the reply of
// BuscaSMP. A change to an entry therefore affects sending and reading at once. IdRota is the one
// nillable Int here; the other ids can be omitted but not sent as nil.
constexpr TElementDef kSMPModeloIntegracao[] = {
    {"AnoSMP", TXSKind::Int, efOptional},
    {"CNPJEmbarcador", TXSKind::String, efOptional | efNillable},
    {"CNPJTransportadora", TXSKind::String, efOptional | efNillable},
    {"DataInicioViagem", TXSKind::DateTime, efOptional},
    {"DocumentoControle", TXSKind::String, efOptional | efNillable},
    {"IdEmitenteEmbarcador", TXSKind::Int, efOptional},
    {"IdEmitenteTransportadora", TXSKind::Int, efOptional},
    {"IdRota", TXSKind::Int, efOptional | efNillable},
    {"IdSMP", TXSKind::Long, efOptional},
    {"IdTipoOperacao", TXSKind::Int, efOptional},
    {"Manifesto", TXSKind::String, efOptional | efNillable},
    {"Motoristas", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "MotoristaModeloIntegracao", TXSKind::Contract, "MotoristaModeloIntegracao"},
    {"NomeRota", TXSKind::String, efOptional | efNillable},
    {"NomeSolicitante", TXSKind::String, efOptional | efNillable},
    {"NumeroSMP", TXSKind::Int, efOptional},
    {"Observacao", TXSKind::String, efOptional | efNillable},
    {"Pontos", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "SMPPontoModeloIntegracao", TXSKind::Contract, "SMPPontoModeloIntegracao"},
    {"Rastreadores", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "RastreadorModeloIntegracao", TXSKind::Contract, "RastreadorModeloIntegracao"},
    {"Status", TXSKind::String, efOptional | efNillable},
    {"Veiculos", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "VeiculoModeloIntegracao", TXSKind::Contract, "VeiculoModeloIntegracao"},
};
// SMP is a single contract, so the entry stops after namespace and type name; the item slots used
// by lists do not apply. It is optional and nillable, so a caller must be ready for a reply that
// holds messages but no SMP.
constexpr TElementDef kRetornoBuscaSMP[] = {
    {"MensagensErro", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"TransacaoOk", TXSKind::Boolean, efOptional, nullptr, nullptr, TXSKind::String, nullptr, NS_ApisulLog_Modelo_Retorno},
    {"SMP", TXSKind::Contract, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "SMPModeloIntegracao"},
};
// Item type of PontosInteresse. It is plain text throughout, without coordinates or ids to join it
// to the points of the route.
constexpr TElementDef kSMPPlanoViagemPontoInteresseModeloIntegracao[] = {
    {"Cidade", TXSKind::String, efOptional | efNillable},
    {"Endereco", TXSKind::String, efOptional | efNillable},
    {"Identificador", TXSKind::String, efOptional | efNillable},
    {"Tipo", TXSKind::String, efOptional | efNillable},
    {"UF", TXSKind::String, efOptional | efNillable},
};
// A printable travel plan. Embarcador, Transportador and TipoOperacao are strings here, where
// kSMPModeloIntegracao has CNPJ strings and an Int id. PrevisaoChegada is not nillable, while the
// element of the same name in a point is.
constexpr TElementDef kSMPPlanoViagemModeloIntegracao[] = {
    {"AnoSMP", TXSKind::Int, efOptional},
    {"DescricaoRota", TXSKind::String, efOptional | efNillable},
    {"DocumentoControle", TXSKind::String, efOptional | efNillable},
    {"Embarcador", TXSKind::String, efOptional | efNillable},
    {"LocalizacaoDestino", TXSKind::String, efOptional | efNillable},
    {"LocalizacaoOrigem", TXSKind::String, efOptional | efNillable},
    {"Motoristas", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "MotoristaModeloIntegracao", TXSKind::Contract, "MotoristaModeloIntegracao"},
    {"NumeroSMP", TXSKind::Int, efOptional},
    {"ObservacaoSMP", TXSKind::String, efOptional | efNillable},
    {"OrientacoesGerais", TXSKind::String, efOptional | efNillable},
    {"Pontos", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "SMPPontoModeloIntegracao", TXSKind::Contract, "SMPPontoModeloIntegracao"},
    {"PontosInteresse", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "SMPPlanoViagemPontoInteresseModeloIntegracao", TXSKind::Contract, "SMPPlanoViagemPontoInteresseModeloIntegracao"},
    {"PrevisaoChegada", TXSKind::DateTime, efOptional},
    {"PrevisaoInicio", TXSKind::DateTime, efOptional},
    {"TipoOperacao", TXSKind::String, efOptional | efNillable},
    {"Transportador", TXSKind::String, efOptional | efNillable},
    {"Veiculos", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "VeiculoModeloIntegracao", TXSKind::Contract, "VeiculoModeloIntegracao"},
};
// Answers a request that can hold several filters with a list, so one reply may carry several
// plans. Nothing in the table ties a plan to its filter by position; AnoSMP and NumeroSMP in each
// plan identify it.
constexpr TElementDef kRetornoBuscaSMPPlanoViagem[] = {
    {"MensagensErro", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"TransacaoOk", TXSKind::Boolean, efOptional, nullptr, nullptr, TXSKind::String, nullptr, NS_ApisulLog_Modelo_Retorno},
    {"ListaSMPPlanoViagem", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "SMPPlanoViagemModeloIntegracao", TXSKind::Contract, "SMPPlanoViagemModeloIntegracao"},
};
// Pairs an id with its text. It gives the IdTipoCarga needed by the cargo entries of a full SMP.
constexpr TElementDef kTipoCargaModeloIntegracao[] = {
    {"IdTipoCarga", TXSKind::Int, efOptional},
    {"TipoCarga", TXSKind::String, efOptional | efNillable},
};
// The TipoCarga element here is a contract, while TipoCarga inside that contract is a string. The
// same name therefore appears at two depths of the XML with different kinds.
constexpr TElementDef kRetornoBuscaTipoCarga[] = {
    {"MensagensErro", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"TransacaoOk", TXSKind::Boolean, efOptional, nullptr, nullptr, TXSKind::String, nullptr, NS_ApisulLog_Modelo_Retorno},
    {"TipoCarga", TXSKind::Contract, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "TipoCargaModeloIntegracao"},
};
// The plural form of kRetornoBuscaTipoCarga: TiposCarga is a list of the same item contract, where
// the singular reply holds at most one.
constexpr TElementDef kRetornoBuscaTiposCarga[] = {
    {"MensagensErro", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"TransacaoOk", TXSKind::Boolean, efOptional, nullptr, nullptr, TXSKind::String, nullptr, NS_ApisulLog_Modelo_Retorno},
    {"TiposCarga", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Integracao_Modelo, "TipoCargaModeloIntegracao", TXSKind::Contract, "TipoCargaModeloIntegracao"},
};
// TransacaoOk and SMPCancelada are separate optional flags. One comes from the common reply head
// and the other from this contract, so neither stands in for the other when a reply is read.
constexpr TElementDef kRetornoCancelaSMP[] = {
    {"MensagensErro", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"TransacaoOk", TXSKind::Boolean, efOptional, nullptr, nullptr, TXSKind::String, nullptr, NS_ApisulLog_Modelo_Retorno},
    {"SMPCancelada", TXSKind::Boolean, efOptional},
};
// Built like kRetornoCancelaSMP, with SMPFinalizada as the operation's own flag next to the common
// TransacaoOk.
constexpr TElementDef kRetornoFinalizaSMP[] = {
    {"MensagensErro", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"TransacaoOk", TXSKind::Boolean, efOptional, nullptr, nullptr, TXSKind::String, nullptr, NS_ApisulLog_Modelo_Retorno},
    {"SMPFinalizada", TXSKind::Boolean, efOptional},
};
// Adds nothing to the four message entries, not even ids for the points inserted. The class still
// needs its own definition, since the operation table looks for this result name, and the entries
// need the explicit namespace for the same reason as in the other replies.
constexpr TElementDef kRetornoInserePontoSMP[] = {
    {"MensagensErro", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"TransacaoOk", TXSKind::Boolean, efOptional, nullptr, nullptr, TXSKind::String, nullptr, NS_ApisulLog_Modelo_Retorno},
    {"MensagensAviso", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"MensagensSucesso", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
};
// Has the same six entries as kRetornoAtualizaPreSMPCarregamento, but the class is registered in a
// different reply namespace. Unlike the reply of InsereSMP it returns no IdSMP.
constexpr TElementDef kRetornoInserePreSMP[] = {
    {"MensagensErro", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"TransacaoOk", TXSKind::Boolean, efOptional, nullptr, nullptr, TXSKind::String, nullptr, NS_ApisulLog_Modelo_Retorno},
    {"MensagensAviso", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"MensagensSucesso", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"AnoSMP", TXSKind::Int, efOptional},
    {"NumeroSMP", TXSKind::Int, efOptional},
};
// Returns all three keys of the new SMP. IdSMP is the value InserePontoSMP asks for, while
// cancelling, finishing and reprogramming use AnoSMP with NumeroSMP, so callers that go on working
// with the SMP should keep all three.
constexpr TElementDef kRetornoInsereSMP[] = {
    {"MensagensErro", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"TransacaoOk", TXSKind::Boolean, efOptional, nullptr, nullptr, TXSKind::String, nullptr, NS_ApisulLog_Modelo_Retorno},
    {"MensagensAviso", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"MensagensSucesso", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"AnoSMP", TXSKind::Int, efOptional},
    {"IdSMP", TXSKind::Long, efOptional},
    {"NumeroSMP", TXSKind::Int, efOptional},
};
// Repeats the seven entries of kRetornoInsereSMP under another contract name. As the tables are
// independent, an entry added to one is not picked up by the other.
constexpr TElementDef kRetornoReprogramaSMP[] = {
    {"MensagensErro", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"TransacaoOk", TXSKind::Boolean, efOptional, nullptr, nullptr, TXSKind::String, nullptr, NS_ApisulLog_Modelo_Retorno},
    {"MensagensAviso", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"MensagensSucesso", TXSKind::List, efOptional | efNillable, NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", TXSKind::Contract, "RetornoMensagem", NS_ApisulLog_Modelo_Retorno},
    {"AnoSMP", TXSKind::Int, efOptional},
    {"IdSMP", TXSKind::Long, efOptional},
    {"NumeroSMP", TXSKind::Int, efOptional},
};

}  // namespace

// Each definition joins namespace, registered name, element table, entry count and factory
// function. The C++ names end in 2 but the registered names do not, and the registered names are
// what the tables refer to. This contract has no elements, so its table is null and its count 0.
// For the rest the count is a literal: too small hides the last entries, too large reads past the
// array. These definitions must stay above registro, which reads them during static
// initialization.
const TRemotableClassDef BaseModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "BaseModeloIntegracao", nullptr, 0, &BaseModeloIntegracao2::Create};
const TRemotableClassDef BuscaSMPModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo_Chamada, "BuscaSMPModeloIntegracao", kBuscaSMPModeloIntegracao, 3, &BuscaSMPModeloIntegracao2::Create};
// The filter has its own namespace, apart from the call contract that contains it. The namespace
// here and the one in the list entry of kBuscaSMPPlanoViagemModeloIntegracao must be the same
// constant for the item type to match.
const TRemotableClassDef FiltroBuscaSMPPlanoViagem2::RemotableType{NS_ApisulLog_Modelo_Filtro_SMPPlanoViagem, "FiltroBuscaSMPPlanoViagem", kFiltroBuscaSMPPlanoViagem, 2, &FiltroBuscaSMPPlanoViagem2::Create};
const TRemotableClassDef BuscaSMPPlanoViagemModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo_Chamada, "BuscaSMPPlanoViagemModeloIntegracao", kBuscaSMPPlanoViagemModeloIntegracao, 1, &BuscaSMPPlanoViagemModeloIntegracao2::Create};
const TRemotableClassDef BuscaTipoCargaModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo_Chamada, "BuscaTipoCargaModeloIntegracao", kBuscaTipoCargaModeloIntegracao, 1, &BuscaTipoCargaModeloIntegracao2::Create};
const TRemotableClassDef BuscaTiposCargaModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo_Chamada, "BuscaTiposCargaModeloIntegracao", kBuscaTiposCargaModeloIntegracao, 1, &BuscaTiposCargaModeloIntegracao2::Create};
const TRemotableClassDef CancelaSMPModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo_Chamada, "CancelaSMPModeloIntegracao", kCancelaSMPModeloIntegracao, 2, &CancelaSMPModeloIntegracao2::Create};
const TRemotableClassDef Coordenada2::RemotableType{NS_ApisulLog_Integracao_Modelo, "Coordenada", kCoordenada, 2, &Coordenada2::Create};
const TRemotableClassDef FinalizaSMPModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo_Chamada, "FinalizaSMPModeloIntegracao", kFinalizaSMPModeloIntegracao, 2, &FinalizaSMPModeloIntegracao2::Create};
const TRemotableClassDef MotoristaModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "MotoristaModeloIntegracao", kMotoristaModeloIntegracao, 9, &MotoristaModeloIntegracao2::Create};
const TRemotableClassDef SMPPontoCargaModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "SMPPontoCargaModeloIntegracao", kSMPPontoCargaModeloIntegracao, 8, &SMPPontoCargaModeloIntegracao2::Create};
const TRemotableClassDef SMPPontoDocumentoSMPModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "SMPPontoDocumentoSMPModeloIntegracao", kSMPPontoDocumentoSMPModeloIntegracao, 4, &SMPPontoDocumentoSMPModeloIntegracao2::Create};
// The count of 23 covers the lists as one entry each; what a list holds is described by the item
// type's own definition.
const TRemotableClassDef SMPPontoModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "SMPPontoModeloIntegracao", kSMPPontoModeloIntegracao, 23, &SMPPontoModeloIntegracao2::Create};
const TRemotableClassDef RastreadorModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "RastreadorModeloIntegracao", kRastreadorModeloIntegracao, 6, &RastreadorModeloIntegracao2::Create};
const TRemotableClassDef VeiculoModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "VeiculoModeloIntegracao", kVeiculoModeloIntegracao, 26, &VeiculoModeloIntegracao2::Create};
const TRemotableClassDef PreSMPCarregamentoModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "PreSMPCarregamentoModeloIntegracao", kPreSMPCarregamentoModeloIntegracao, 9, &PreSMPCarregamentoModeloIntegracao2::Create};
// From here to PreSMPModeloIntegracao2 the definitions use the PreSMP namespace. They are distinct
// types from their counterparts without the prefix, even where the elements look alike.
const TRemotableClassDef PreSMPMotoristaModeloIntegracao2::RemotableType{NS_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPMotoristaModeloIntegracao", kPreSMPMotoristaModeloIntegracao, 5, &PreSMPMotoristaModeloIntegracao2::Create};
const TRemotableClassDef PreSMPPontoCargaModeloIntegracao2::RemotableType{NS_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPPontoCargaModeloIntegracao", kPreSMPPontoCargaModeloIntegracao, 4, &PreSMPPontoCargaModeloIntegracao2::Create};
const TRemotableClassDef PreSMPPontoModeloIntegracao2::RemotableType{NS_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPPontoModeloIntegracao", kPreSMPPontoModeloIntegracao, 20, &PreSMPPontoModeloIntegracao2::Create};
const TRemotableClassDef PreSMPRastreadorModeloIntegracao2::RemotableType{NS_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPRastreadorModeloIntegracao", kPreSMPRastreadorModeloIntegracao, 5, &PreSMPRastreadorModeloIntegracao2::Create};
const TRemotableClassDef PreSMPVeiculoModeloIntegracao2::RemotableType{NS_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPVeiculoModeloIntegracao", kPreSMPVeiculoModeloIntegracao, 23, &PreSMPVeiculoModeloIntegracao2::Create};
const TRemotableClassDef PreSMPModeloIntegracao2::RemotableType{NS_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPModeloIntegracao", kPreSMPModeloIntegracao, 11, &PreSMPModeloIntegracao2::Create};
// Counts 24, the 23 entries of a plain point plus StatusPonto. Leaving it at 23 would drop exactly
// StatusPonto, the entry that sets this type apart.
const TRemotableClassDef SMPPontoReprogramacaoModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "SMPPontoReprogramacaoModeloIntegracao", kSMPPontoReprogramacaoModeloIntegracao, 24, &SMPPontoReprogramacaoModeloIntegracao2::Create};
// Sits in NS_ApisulLog_Integracao_Modelo, whereas the search, cancel and finish requests sit in
// the Chamada namespace. kReprogramaSMPParams names the same namespace.
const TRemotableClassDef ReprogramaSMPModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "ReprogramaSMPModeloIntegracao", kReprogramaSMPModeloIntegracao, 4, &ReprogramaSMPModeloIntegracao2::Create};
const TRemotableClassDef RetornoMensagem2::RemotableType{NS_ApisulLog_Modelo_Retorno, "RetornoMensagem", kRetornoMensagem, 2, &RetornoMensagem2::Create};
const TRemotableClassDef RetornoModelo2::RemotableType{NS_ApisulLog_Modelo_Retorno, "RetornoModelo", kRetornoModelo, 2, &RetornoModelo2::Create};
const TRemotableClassDef RetornoMensagemModelo2::RemotableType{NS_ApisulLog_Modelo_Retorno, "RetornoMensagemModelo", kRetornoMensagemModelo, 4, &RetornoMensagemModelo2::Create};
const TRemotableClassDef RetornoAtualizaPreSMPCarregamento2::RemotableType{NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoAtualizaPreSMPCarregamento", kRetornoAtualizaPreSMPCarregamento, 6, &RetornoAtualizaPreSMPCarregamento2::Create};
const TRemotableClassDef SMPResumidaModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "SMPResumidaModeloIntegracao", kSMPResumidaModeloIntegracao, 7, &SMPResumidaModeloIntegracao2::Create};
const TRemotableClassDef RetornoBuscaListaSMP2::RemotableType{NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaListaSMP", kRetornoBuscaListaSMP, 3, &RetornoBuscaListaSMP2::Create};
const TRemotableClassDef SMPModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "SMPModeloIntegracao", kSMPModeloIntegracao, 20, &SMPModeloIntegracao2::Create};
const TRemotableClassDef RetornoBuscaSMP2::RemotableType{NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaSMP", kRetornoBuscaSMP, 3, &RetornoBuscaSMP2::Create};
const TRemotableClassDef SMPPlanoViagemPontoInteresseModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "SMPPlanoViagemPontoInteresseModeloIntegracao", kSMPPlanoViagemPontoInteresseModeloIntegracao, 5, &SMPPlanoViagemPontoInteresseModeloIntegracao2::Create};
const TRemotableClassDef SMPPlanoViagemModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "SMPPlanoViagemModeloIntegracao", kSMPPlanoViagemModeloIntegracao, 17, &SMPPlanoViagemModeloIntegracao2::Create};
const TRemotableClassDef RetornoBuscaSMPPlanoViagem2::RemotableType{NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaSMPPlanoViagem", kRetornoBuscaSMPPlanoViagem, 3, &RetornoBuscaSMPPlanoViagem2::Create};
const TRemotableClassDef TipoCargaModeloIntegracao2::RemotableType{NS_ApisulLog_Integracao_Modelo, "TipoCargaModeloIntegracao", kTipoCargaModeloIntegracao, 2, &TipoCargaModeloIntegracao2::Create};
const TRemotableClassDef RetornoBuscaTipoCarga2::RemotableType{NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaTipoCarga", kRetornoBuscaTipoCarga, 3, &RetornoBuscaTipoCarga2::Create};
const TRemotableClassDef RetornoBuscaTiposCarga2::RemotableType{NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaTiposCarga", kRetornoBuscaTiposCarga, 3, &RetornoBuscaTiposCarga2::Create};
const TRemotableClassDef RetornoCancelaSMP2::RemotableType{NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoCancelaSMP", kRetornoCancelaSMP, 3, &RetornoCancelaSMP2::Create};
const TRemotableClassDef RetornoFinalizaSMP2::RemotableType{NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoFinalizaSMP", kRetornoFinalizaSMP, 3, &RetornoFinalizaSMP2::Create};
const TRemotableClassDef RetornoInserePontoSMP2::RemotableType{NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoInserePontoSMP", kRetornoInserePontoSMP, 4, &RetornoInserePontoSMP2::Create};
// The one reply in NS_ApisulLog_Negocio_Integracao_Modelo_Retorno. The InserePreSMP row of
// kOperacoes repeats this namespace, and the two must stay equal so that the result type can be
// found.
const TRemotableClassDef RetornoInserePreSMP2::RemotableType{NS_ApisulLog_Negocio_Integracao_Modelo_Retorno, "RetornoInserePreSMP", kRetornoInserePreSMP, 6, &RetornoInserePreSMP2::Create};
const TRemotableClassDef RetornoInsereSMP2::RemotableType{NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoInsereSMP", kRetornoInsereSMP, 7, &RetornoInsereSMP2::Create};
const TRemotableClassDef RetornoReprogramaSMP2::RemotableType{NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoReprogramaSMP", kRetornoReprogramaSMP, 7, &RetornoReprogramaSMP2::Create};

namespace {

// First parameter of each operation. Flags of 0 mean neither optional nor nillable, so a token has
// to be sent with every call. The boolean after the braces is false for Int and Long parameters
// and true for contracts and lists in these tables.
constexpr TParamDef kToken{{"token", TXSKind::Int, 0}, false};
// The parameter name is the XML element name inside the operation, so it has to keep its exact
// spelling and case, here smp in small letters. The contract is nillable but not optional: the
// element is expected even when it has no value.
constexpr TParamDef kInsereSMPParams[] = {kToken, {{"smp", TXSKind::Contract, efNillable, NS_ApisulLog_Integracao_Modelo, "SMPModeloIntegracao"}, true}};
constexpr TParamDef kBuscaSMPParams[] = {kToken, {{"buscaSMPModeloIntegracao", TXSKind::Contract, efNillable, NS_ApisulLog_Integracao_Modelo_Chamada, "BuscaSMPModeloIntegracao"}, true}};
// Listing takes the token alone, with no filter and no paging values, so the request cannot narrow
// down what comes back.
constexpr TParamDef kBuscaListaSMPParams[] = {kToken};
constexpr TParamDef kCancelaSMPParams[] = {kToken, {{"cancelaSMPModeloIntegracao", TXSKind::Contract, efNillable, NS_ApisulLog_Integracao_Modelo_Chamada, "CancelaSMPModeloIntegracao"}, true}};
// The one operation with three parameters. The order token, listPontoSMP, idSMP must match the
// order of the arguments in ISMP::InserePontoSMP, and idSMP has flags of 0, so it cannot be left
// out. The list is described in the same way as a list element of a contract.
constexpr TParamDef kInserePontoSMPParams[] = {kToken, {{"listPontoSMP", TXSKind::List, efNillable, NS_ApisulLog_Integracao_Modelo, "SMPPontoModeloIntegracao", TXSKind::Contract, "SMPPontoModeloIntegracao"}, true}, {{"idSMP", TXSKind::Long, 0}, false}};
constexpr TParamDef kFinalizaSMPParams[] = {kToken, {{"finalizaSMPModeloIntegracao", TXSKind::Contract, efNillable, NS_ApisulLog_Integracao_Modelo_Chamada, "FinalizaSMPModeloIntegracao"}, true}};
// Differs from the table below by one letter in parameter and contract names. Swapping the two
// would still compile, since the names are plain strings.
constexpr TParamDef kBuscaTiposCargaParams[] = {kToken, {{"buscaTiposCargaModeloIntegracao", TXSKind::Contract, efNillable, NS_ApisulLog_Integracao_Modelo_Chamada, "BuscaTiposCargaModeloIntegracao"}, true}};
constexpr TParamDef kBuscaTipoCargaParams[] = {kToken, {{"buscaTipoCargaModeloIntegracao", TXSKind::Contract, efNillable, NS_ApisulLog_Integracao_Modelo_Chamada, "BuscaTipoCargaModeloIntegracao"}, true}};
constexpr TParamDef kBuscaSMPPlanoViagemParams[] = {kToken, {{"buscaSMPPlanoViagem", TXSKind::Contract, efNillable, NS_ApisulLog_Integracao_Modelo_Chamada, "BuscaSMPPlanoViagemModeloIntegracao"}, true}};
// The parameter is called preSMPModeloIntegracao although its type is
// PreSMPCarregamentoModeloIntegracao. Both names go into the description as they stand; renaming
// the parameter to fit its type would change the request.
constexpr TParamDef kAtualizaPreSMPCarregamentoParams[] = {kToken, {{"preSMPModeloIntegracao", TXSKind::Contract, efNillable, NS_ApisulLog_Integracao_Modelo, "PreSMPCarregamentoModeloIntegracao"}, true}};
constexpr TParamDef kReprogramaSMPParams[] = {kToken, {{"reprogramacaoModeloIntegracao", TXSKind::Contract, efNillable, NS_ApisulLog_Integracao_Modelo, "ReprogramaSMPModeloIntegracao"}, true}};
// Points to the contract of the PreSMP namespace, whose lists use the reduced types. This is the
// only parameter table here that uses that namespace.
constexpr TParamDef kInserePreSMPParams[] = {kToken, {{"preSMP", TXSKind::Contract, efNillable, NS_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPModeloIntegracao"}, true}};
// Links each operation name to its parameters, their count and the namespace and name of its
// result type. The name must equal the string passed to Call in the matching method, and the
// result type must be among the classes registered by TRegistro. The counts are literals:
// BuscaListaSMP has 1, InserePontoSMP 3 and the others 2. The result is optional and nillable, so
// a reply may legally arrive without a result object.
constexpr TOperationDef kOperacoes[] = {
    {"InsereSMP", kInsereSMPParams, 2, NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoInsereSMP", efOptional | efNillable},
    {"BuscaSMP", kBuscaSMPParams, 2, NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaSMP", efOptional | efNillable},
    {"BuscaListaSMP", kBuscaListaSMPParams, 1, NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaListaSMP", efOptional | efNillable},
    {"CancelaSMP", kCancelaSMPParams, 2, NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoCancelaSMP", efOptional | efNillable},
    {"InserePontoSMP", kInserePontoSMPParams, 3, NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoInserePontoSMP", efOptional | efNillable},
    {"FinalizaSMP", kFinalizaSMPParams, 2, NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoFinalizaSMP", efOptional | efNillable},
    {"BuscaTiposCarga", kBuscaTiposCargaParams, 2, NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaTiposCarga", efOptional | efNillable},
    {"BuscaTipoCarga", kBuscaTipoCargaParams, 2, NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaTipoCarga", efOptional | efNillable},
    {"BuscaSMPPlanoViagem", kBuscaSMPPlanoViagemParams, 2, NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaSMPPlanoViagem", efOptional | efNillable},
    {"AtualizaPreSMPCarregamento", kAtualizaPreSMPCarregamentoParams, 2, NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoAtualizaPreSMPCarregamento", efOptional | efNillable},
    {"ReprogramaSMP", kReprogramaSMPParams, 2, NS_ApisulLog_Integracao_Modelo_Retorno, "RetornoReprogramaSMP", efOptional | efNillable},
    {"InserePreSMP", kInserePreSMPParams, 2, NS_ApisulLog_Negocio_Integracao_Modelo_Retorno, "RetornoInserePreSMP", efOptional | efNillable},
};

}  // namespace

// The GUID identifies the interface when GetISMP queries the transport, so both use this one
// object. The operation name replaces the placeholder in the SOAP action: for CancelaSMP the
// action ends in ISMP/CancelaSMP. The final 12 is the length of kOperacoes and has to grow with
// it, or a new last row stays out of reach.
const TInterfaceDef ISMP::Interface{"ISMP", "{B2E7D4A1-5C3F-4E8B-9A61-7D0C2F14E9A3}", NS_Servico, "utf-8",
                                   "http://tempuri.org/ISMP/%operationName%", true, kOperacoes, 12};

// The template argument fixes the C++ type of the result and the string picks the operation, so
// both must agree with the same row of kOperacoes; the compiler cannot check this. The cast passes
// the contract as its TRemotable base and keeps a null pointer null. The request object is only
// read and stays with the caller, while the reply belongs to the caller through unique_ptr.
std::unique_ptr<RetornoInsereSMP2> ISMP::InsereSMP(int token, const SMPModeloIntegracao2 *smp) {
  return Call<RetornoInsereSMP2>("InsereSMP", {TSOAPArg::Of(token), TSOAPArg::Of(static_cast<const TRemotable *>(smp))});
}
// The search contract can carry IdSMP or a year and number; this method does not check which are
// filled in and passes the object on unchanged.
std::unique_ptr<RetornoBuscaSMP2> ISMP::BuscaSMP(int token, const BuscaSMPModeloIntegracao2 *buscaSMPModeloIntegracao) {
  return Call<RetornoBuscaSMP2>("BuscaSMP", {TSOAPArg::Of(token), TSOAPArg::Of(static_cast<const TRemotable *>(buscaSMPModeloIntegracao))});
}
// The argument list has one item, matching the count of 1 in kOperacoes.
std::unique_ptr<RetornoBuscaListaSMP2> ISMP::BuscaListaSMP(int token) {
  return Call<RetornoBuscaListaSMP2>("BuscaListaSMP", {TSOAPArg::Of(token)});
}
// The outcome is in the reply object, with its own SMPCancelada flag and the error list; getting
// an object back does not by itself mean that the SMP was cancelled.
std::unique_ptr<RetornoCancelaSMP2> ISMP::CancelaSMP(int token, const CancelaSMPModeloIntegracao2 *cancelaSMPModeloIntegracao) {
  return Call<RetornoCancelaSMP2>("CancelaSMP", {TSOAPArg::Of(token), TSOAPArg::Of(static_cast<const TRemotable *>(cancelaSMPModeloIntegracao))});
}
// The vector holds plain pointers and nothing here deletes them: the caller must keep the points
// alive during the call and free them afterwards. The points go through OfItems because this is a
// list, and idSMP travels as a 64-bit value to fit the Long in kInserePontoSMPParams. The
// arguments are matched by position, so their order must stay token, list, id.
std::unique_ptr<RetornoInserePontoSMP2> ISMP::InserePontoSMP(int token, const std::vector<SMPPontoModeloIntegracao2 *> &listPontoSMP, qint64 idSMP) {
  return Call<RetornoInserePontoSMP2>("InserePontoSMP", {TSOAPArg::Of(token), TSOAPArg::OfItems(listPontoSMP), TSOAPArg::Of(idSMP)});
}
std::unique_ptr<RetornoFinalizaSMP2> ISMP::FinalizaSMP(int token, const FinalizaSMPModeloIntegracao2 *finalizaSMPModeloIntegracao) {
  return Call<RetornoFinalizaSMP2>("FinalizaSMP", {TSOAPArg::Of(token), TSOAPArg::Of(static_cast<const TRemotable *>(finalizaSMPModeloIntegracao))});
}
// Returns the list form of the reply. BuscaTipoCarga below takes a different request class with
// the same content, so the two requests are not interchangeable to the compiler.
std::unique_ptr<RetornoBuscaTiposCarga2> ISMP::BuscaTiposCarga(int token, const BuscaTiposCargaModeloIntegracao2 *buscaTiposCargaModeloIntegracao) {
  return Call<RetornoBuscaTiposCarga2>("BuscaTiposCarga", {TSOAPArg::Of(token), TSOAPArg::Of(static_cast<const TRemotable *>(buscaTiposCargaModeloIntegracao))});
}
std::unique_ptr<RetornoBuscaTipoCarga2> ISMP::BuscaTipoCarga(int token, const BuscaTipoCargaModeloIntegracao2 *buscaTipoCargaModeloIntegracao) {
  return Call<RetornoBuscaTipoCarga2>("BuscaTipoCarga", {TSOAPArg::Of(token), TSOAPArg::Of(static_cast<const TRemotable *>(buscaTipoCargaModeloIntegracao))});
}
// The argument is the wrapper contract, not a filter: the year and number pairs go into its
// BuscaSMPPlanoViagem list.
std::unique_ptr<RetornoBuscaSMPPlanoViagem2> ISMP::BuscaSMPPlanoViagem(int token, const BuscaSMPPlanoViagemModeloIntegracao2 *buscaSMPPlanoViagem) {
  return Call<RetornoBuscaSMPPlanoViagem2>("BuscaSMPPlanoViagem", {TSOAPArg::Of(token), TSOAPArg::Of(static_cast<const TRemotable *>(buscaSMPPlanoViagem))});
}
// Takes the loading contract, with full point and vehicle types, and not the
// PreSMPModeloIntegracao2 that InserePreSMP takes. The year and number inside it say which SMP is
// meant.
std::unique_ptr<RetornoAtualizaPreSMPCarregamento2> ISMP::AtualizaPreSMPCarregamento(int token, const PreSMPCarregamentoModeloIntegracao2 *preSMPModeloIntegracao) {
  return Call<RetornoAtualizaPreSMPCarregamento2>("AtualizaPreSMPCarregamento", {TSOAPArg::Of(token), TSOAPArg::Of(static_cast<const TRemotable *>(preSMPModeloIntegracao))});
}
// Points must be SMPPontoReprogramacaoModeloIntegracao objects inside the contract, so points
// taken from a BuscaSMP reply need converting first.
std::unique_ptr<RetornoReprogramaSMP2> ISMP::ReprogramaSMP(int token, const ReprogramaSMPModeloIntegracao2 *reprogramacaoModeloIntegracao) {
  return Call<RetornoReprogramaSMP2>("ReprogramaSMP", {TSOAPArg::Of(token), TSOAPArg::Of(static_cast<const TRemotable *>(reprogramacaoModeloIntegracao))});
}
// The year and number to use in later calls come from the reply; the request has no place for
// them.
std::unique_ptr<RetornoInserePreSMP2> ISMP::InserePreSMP(int token, const PreSMPModeloIntegracao2 *preSMP) {
  return Call<RetornoInserePreSMP2>("InserePreSMP", {TSOAPArg::Of(token), TSOAPArg::Of(static_cast<const TRemotable *>(preSMP))});
}

namespace {

// Holds the address set at run time. A static inside the function is built on first use, so it is
// ready even if another static initializer asks for it early. Returning a reference lets
// DefineEnderecoSMP write to the same string that EnderecoSMP reads. There is no lock around it,
// so set the address before other threads start to read it.
QString &EnderecoDefinido() {
  static QString endereco;
  return endereco;
}

// Reads one key from the ApisulLog section of the ini file in the program folder. Nothing is
// cached: the file is opened on each call, so an edit takes effect the next time an address or
// time-out is asked for.
QString Configuracao(const QString &chave, const QString &padrao) {
  const QString arquivo = QDir(ProgramFolder()).filePath("kovra.ini");
  // A missing file is a normal case and gives the default unchanged.
  if (!QFileInfo::exists(arquivo)) return padrao;
  // The default is passed to ReadString too, which covers a file that exists but has no such key.
  // Trimming removes stray blanks around the value, which would otherwise end up inside an
  // address.
  return TIniFile(arquivo).ReadString("ApisulLog", chave, padrao).trimmed();
}

// Registered once, before any screen exists.
const struct TRegistro {
  // Runs during static initialization, when registro below is built. Within one source file
  // objects are initialized from top to bottom, so ISMP::Interface and the RemotableType objects
  // above are ready by now. Across source files the order is not fixed, so static initializers
  // elsewhere must not count on the registration.
  TRegistro() {
    InvRegistry().RegisterInterface(ISMP::Interface);
    // Walks pointers, so the definitions are registered themselves and not copies made for the
    // list. A new contract needs three edits: its element table, its RemotableType and a line
    // here. Without this line the name used in other tables has no registered class behind it,
    // which shows up at run time and not when compiling.
    for (const TRemotableClassDef *def : {
             &BaseModeloIntegracao2::RemotableType,
             &BuscaSMPModeloIntegracao2::RemotableType,
             &FiltroBuscaSMPPlanoViagem2::RemotableType,
             &BuscaSMPPlanoViagemModeloIntegracao2::RemotableType,
             &BuscaTipoCargaModeloIntegracao2::RemotableType,
             &BuscaTiposCargaModeloIntegracao2::RemotableType,
             &CancelaSMPModeloIntegracao2::RemotableType,
             &Coordenada2::RemotableType,
             &FinalizaSMPModeloIntegracao2::RemotableType,
             &MotoristaModeloIntegracao2::RemotableType,
             &SMPPontoCargaModeloIntegracao2::RemotableType,
             &SMPPontoDocumentoSMPModeloIntegracao2::RemotableType,
             &SMPPontoModeloIntegracao2::RemotableType,
             &RastreadorModeloIntegracao2::RemotableType,
             &VeiculoModeloIntegracao2::RemotableType,
             &PreSMPCarregamentoModeloIntegracao2::RemotableType,
             &PreSMPMotoristaModeloIntegracao2::RemotableType,
             &PreSMPPontoCargaModeloIntegracao2::RemotableType,
             &PreSMPPontoModeloIntegracao2::RemotableType,
             &PreSMPRastreadorModeloIntegracao2::RemotableType,
             &PreSMPVeiculoModeloIntegracao2::RemotableType,
             &PreSMPModeloIntegracao2::RemotableType,
             &SMPPontoReprogramacaoModeloIntegracao2::RemotableType,
             &ReprogramaSMPModeloIntegracao2::RemotableType,
             &RetornoMensagem2::RemotableType,
             &RetornoModelo2::RemotableType,
             &RetornoMensagemModelo2::RemotableType,
             &RetornoAtualizaPreSMPCarregamento2::RemotableType,
             &SMPResumidaModeloIntegracao2::RemotableType,
             &RetornoBuscaListaSMP2::RemotableType,
             &SMPModeloIntegracao2::RemotableType,
             &RetornoBuscaSMP2::RemotableType,
             &SMPPlanoViagemPontoInteresseModeloIntegracao2::RemotableType,
             &SMPPlanoViagemModeloIntegracao2::RemotableType,
             &RetornoBuscaSMPPlanoViagem2::RemotableType,
             &TipoCargaModeloIntegracao2::RemotableType,
             &RetornoBuscaTipoCarga2::RemotableType,
             &RetornoBuscaTiposCarga2::RemotableType,
             &RetornoCancelaSMP2::RemotableType,
             &RetornoFinalizaSMP2::RemotableType,
             &RetornoInserePontoSMP2::RemotableType,
             &RetornoInserePreSMP2::RemotableType,
             &RetornoInsereSMP2::RemotableType,
             &RetornoReprogramaSMP2::RemotableType})
      RemClassRegistry().RegisterXSClass(*def);
  }
} registro;

}  // namespace

// Finds the address in order of precedence: the value set by DefineEnderecoSMP, then EnderecoSMP
// in the ini file, then the local default.
QString EnderecoSMP() {
  // Empty means not set, so the ini file is not even opened while a run-time address is in force.
  if (!EnderecoDefinido().isEmpty()) return EnderecoDefinido();
  return Configuracao("EnderecoSMP", "http://127.0.0.1:18178/ApisulLog.Integracao.SMP.svc");
}

// Affects proxies created afterwards, because GetISMP copies the address into the transport when
// it builds one. Passing an empty string removes the override and brings the ini file back into
// play.
void DefineEnderecoSMP(const QString &endereco) { EnderecoDefinido() = endereco; }

// Gives the time-out in milliseconds and never returns zero or a negative number, whatever the ini
// file holds.
int TempoLimiteSMP() {
  bool ok = false;
  const int ms = Configuracao("TempoLimite", "30000").toInt(&ok);
  // The text 5000 gives 5000, while 0, -5, 30s and 3000000000 all give 30000: the first two fail
  // the range test and the last two fail to convert to int. The default is written twice, as text
  // above and as a number here, and both should change together.
  return ok && ms > 0 ? ms : 30000;
}

// Builds a proxy for direct calls or for a WSDL-described endpoint. HTTPRIO may be null, in which
// case a transport is created and given the configured time-outs. Each call returns a new proxy,
// and a transport that is passed in has its address settings overwritten.
std::shared_ptr<ISMP> GetISMP(bool UseWSDL, const QString &Addr, std::shared_ptr<THTTPRIO> HTTPRIO) {
  // An explicit Addr wins and is used exactly as given, even with UseWSDL, so the caller then has
  // to supply the full WSDL address. The singleWsdl query is added only to the address from
  // EnderecoSMP; without UseWSDL that address is used bare.
  const QString endereco = !Addr.isEmpty() ? Addr : UseWSDL ? EnderecoSMP() + "?singleWsdl" : EnderecoSMP();
  // A transport made here ends with the proxy, also when the interface cannot be had.
  // A transport passed in keeps its owner's time-outs.
  const bool propria = !HTTPRIO;
  // The ownership test above has to come first: moving from HTTPRIO leaves it null, and a later
  // test would take a caller's transport for one made here. The parameter is a copy of the
  // caller's shared pointer, so the move does not disturb the caller's own reference.
  std::shared_ptr<THTTPRIO> rio = propria ? THTTPRIO::Create() : std::move(HTTPRIO);
  // Uses the GUID that TRegistro registered along with the interface. If this throws, the shared
  // pointer releases a transport created here as the function unwinds.
  rio->QueryInterface(ISMP::Interface.Guid);
  // The chained assignment reads the ini file once and gives both time-outs the same value. They
  // are separate limits, so with 30000 a slow call can wait for the connection and then again for
  // the reply.
  if (propria) rio->HTTPWebNode.ConnectTimeout = rio->HTTPWebNode.ReceiveTimeout = TempoLimiteSMP();
  if (UseWSDL) {
    // A WSDL can describe several services and ports, so the location alone is not enough: Service
    // and Port choose the entry to use and must match the names in that document.
    rio->WSDLLocation = endereco;
    rio->Service = "SMP";
    rio->Port = "BasicHttpBinding_ISMP";
  } else {
    rio->URL = endereco;
  }
  // Moving hands this function's reference to the proxy without an extra count, so a transport
  // created here has the proxy as its holder.
  return std::make_shared<ISMP>(std::move(rio));
}

}  // namespace ApisulLogProd
