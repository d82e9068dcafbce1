/*
 * Describes the trip-monitoring provider's web service to the SOAP runtime and offers it as typed
 * methods. Contracts have a table of their XML elements, operations one of their arguments, and
 * ports one of their operations; the tables refer to contracts by wire name, not by C++ type.
 * While the module loads, a static object registers the ports and then the contracts. After that
 * GetSiviraFullWebService builds a proxy over a THTTPRIO, and each proxy method passes its values
 * in table order under the operation's name; all but GravarLog return the reply as a contract
 * object.
 */
#include "WSIntegracaoRavex.h"

namespace wsravex {
namespace {

// Top of the tree sent for a trip. The flags separate three cases: 0 is an element neither left
// out nor nil, efOptional one that may be left out, efNillable one that may be nil. This matters
// for the two temperatures, where 0 is a real value and nil says that none was given.
// ViagemPrioritaria is a number although PossuiOrdemEspecial, a yes or no as well, is a Boolean.
const TElementDef kViagem[] = {
    {"Identificador", TXSKind::String, efOptional},
    {"EstimativaInicio", TXSKind::DateTime, 0},
    {"EstimativaFim", TXSKind::DateTime, 0},
    {"IdCliente", TXSKind::Int, efNillable},
    {"IdEmbarcador", TXSKind::Int, efNillable},
    {"IdUnidade", TXSKind::Int, efNillable},
    {"CNPJUnidade", TXSKind::String, efOptional},
    {"IdCooperativa", TXSKind::Int, efNillable},
    {"IdTransportadora", TXSKind::Int, efNillable},
    {"CodigoOrigem", TXSKind::String, efOptional},
    {"Origem", TXSKind::String, efOptional},
    {"CodigoDestino", TXSKind::String, efOptional},
    {"Destino", TXSKind::String, efOptional},
    {"TemperaturaMinima", TXSKind::Int, efNillable},
    {"TemperaturaMaxima", TXSKind::Int, efNillable},
    {"Produto", TXSKind::String, efOptional},
    {"Observacoes", TXSKind::String, efOptional},
    {"Motorista", TXSKind::String, efOptional},
    {"Placa", TXSKind::String, efOptional},
    {"FoneMotorista", TXSKind::String, efOptional},
    {"Tipo", TXSKind::String, efOptional},
    {"Peso", TXSKind::Decimal, efNillable},
    {"Valor", TXSKind::Decimal, efNillable},
    {"Cubagem", TXSKind::Decimal, efNillable},
    {"ViagemPrioritaria", TXSKind::Int, 0},
    {"Entregas", TXSKind::List, efOptional, NS, "Entrega", TXSKind::Contract, "Entrega"},
    {"NumeroOrdemCarregamento", TXSKind::String, efOptional},
    {"QtdCaixas", TXSKind::Int, 0},
    {"PossuiOrdemEspecial", TXSKind::Boolean, 0},
    {"InicioCarregamento", TXSKind::DateTime, efNillable},
    {"FimCarregamento", TXSKind::DateTime, efNillable},
    {"InicioPreFrio", TXSKind::DateTime, efNillable},
};
}  // namespace
// Stands outside the unnamed namespace because a static member must be defined in a namespace that
// encloses its class; hence the closing and reopening around the tables. The 32 is the number of
// rows, written by hand: a smaller number would leave the last elements out, a larger one would
// let the runtime read past the table. The same goes for the counts of the other contracts.
const TRemotableClassDef Viagem::RemotableType{NS, "Viagem", kViagem, 32, &Viagem::Create};
namespace {

// A stop of the trip, carried in Viagem's Entregas list. Latitude and Longitude are nillable, so a
// stop without known coordinates need not go out as 0, 0, which is a real point on the map. The
// four Receb elements at the end are text and not DateTime, so nothing here checks their format.
const TElementDef kEntrega[] = {
    {"Sequencia", TXSKind::Int, 0},
    {"Codigo", TXSKind::String, efOptional},
    {"Referencia", TXSKind::String, efOptional},
    {"Latitude", TXSKind::Decimal, efNillable},
    {"Longitude", TXSKind::Decimal, efNillable},
    {"EstimativaInicio", TXSKind::DateTime, 0},
    {"EstimativaFim", TXSKind::DateTime, 0},
    {"Peso", TXSKind::Decimal, efNillable},
    {"Cubagem", TXSKind::Decimal, efNillable},
    {"Valor", TXSKind::Decimal, efNillable},
    {"Endereco", TXSKind::String, efOptional},
    {"Bairro", TXSKind::String, efOptional},
    {"Cidade", TXSKind::String, efOptional},
    {"TipoCliente", TXSKind::String, efOptional},
    {"NotasFiscais", TXSKind::List, efOptional, NS, "NotaFiscal", TXSKind::Contract, "NotaFiscal"},
    {"QtdCaixas", TXSKind::Int, 0},
    {"TempoEntrega", TXSKind::Int, efNillable},
    {"IniRecebManha", TXSKind::String, efOptional},
    {"FimRecebManha", TXSKind::String, efOptional},
    {"IniRecebTarde", TXSKind::String, efOptional},
    {"FimRecebTarde", TXSKind::String, efOptional},
};
}  // namespace
const TRemotableClassDef Entrega::RemotableType{NS, "Entrega", kEntrega, 21, &Entrega::Create};
namespace {

// Numero is text but Serie is a number: "001" keeps its zeros in the first and becomes 1 in the
// second. The people around the sale are flat elements here, not Pessoa objects. Seller, promoter
// and manager each have an Id element; the supervisor has only code, name, phone and e-mail.
const TElementDef kNotaFiscal[] = {
    {"Sequencia", TXSKind::Int, 0},
    {"Numero", TXSKind::String, efOptional},
    {"Serie", TXSKind::Int, efNillable},
    {"TipoOperacao", TXSKind::String, efOptional},
    {"Referencia", TXSKind::String, efOptional},
    {"EstimativaInicio", TXSKind::DateTime, 0},
    {"EstimativaFim", TXSKind::DateTime, 0},
    {"Peso", TXSKind::Decimal, efNillable},
    {"PesoLiquido", TXSKind::Decimal, efNillable},
    {"Cubagem", TXSKind::Decimal, efNillable},
    {"Valor", TXSKind::Decimal, efNillable},
    {"Observacoes", TXSKind::String, efOptional},
    {"CodigoVendedor", TXSKind::String, efOptional},
    {"CodigoPromotor", TXSKind::String, efOptional},
    {"CodigoSupervisor", TXSKind::String, efOptional},
    {"CodigoGerente", TXSKind::String, efOptional},
    {"IdVendedor", TXSKind::String, efOptional},
    {"NomeVendedor", TXSKind::String, efOptional},
    {"FoneVendedor", TXSKind::String, efOptional},
    {"EmailVendedor", TXSKind::String, efOptional},
    {"NomeSupervisor", TXSKind::String, efOptional},
    {"FoneSupervisor", TXSKind::String, efOptional},
    {"EmailSupervisor", TXSKind::String, efOptional},
    {"IdPromotor", TXSKind::String, efOptional},
    {"NomePromotor", TXSKind::String, efOptional},
    {"FonePromotor", TXSKind::String, efOptional},
    {"EmailPromotor", TXSKind::String, efOptional},
    {"IdGerente", TXSKind::String, efOptional},
    {"NomeGerente", TXSKind::String, efOptional},
    {"FoneGerente", TXSKind::String, efOptional},
    {"EmailGerente", TXSKind::String, efOptional},
    {"Itens", TXSKind::List, efOptional, NS, "Item", TXSKind::Contract, "Item"},
    {"DivisaoEmpresarial", TXSKind::Int, efNillable},
    {"NumeroOrdem", TXSKind::String, efOptional},
    {"QtdCaixas", TXSKind::Int, 0},
    {"OrdemEspecial", TXSKind::Boolean, 0},
    {"NumeroPedido", TXSKind::Int, efNillable},
};
}  // namespace
const TRemotableClassDef NotaFiscal::RemotableType{NS, "NotaFiscal", kNotaFiscal, 37, &NotaFiscal::Create};
namespace {

// Lowest of four levels: Viagem holds Entrega, which holds NotaFiscal, which holds Item. The
// decimals are not nillable here, unlike the weights and values of the levels above, so an unknown
// weight has no form of its own and can only go out as a number. The two dates of the lot may be
// nil, but DiasValidade is stated in each item.
const TElementDef kItem[] = {
    {"Sequencia", TXSKind::Int, 0},
    {"Codigo", TXSKind::String, efOptional},
    {"Descricao", TXSKind::String, efOptional},
    {"Unidade", TXSKind::String, efOptional},
    {"Quantidade", TXSKind::Decimal, 0},
    {"ValorUnitario", TXSKind::Decimal, 0},
    {"PesoUnitario", TXSKind::Decimal, 0},
    {"PesoTotalBruto", TXSKind::Decimal, 0},
    {"PesoTotalLiquido", TXSKind::Decimal, 0},
    {"PesoLiquidoUnitario", TXSKind::Decimal, 0},
    {"CubagemUnitaria", TXSKind::Decimal, 0},
    {"Lote", TXSKind::String, efOptional},
    {"ValidoAte", TXSKind::DateTime, efNillable},
    {"FabricadoEm", TXSKind::DateTime, efNillable},
    {"DiasValidade", TXSKind::Int, 0},
};
}  // namespace
const TRemotableClassDef Item::RemotableType{NS, "Item", kItem, 15, &Item::Create};
namespace {

// Shared answer of Autenticar, of the operations whose names begin with Importar and of the two
// that cancel a trip. Mensagem and Identificador may be missing from a reply, so Id is the only
// element a caller can count on.
const TElementDef kRetorno2[] = {
    {"Id", TXSKind::Int, 0},
    {"Mensagem", TXSKind::String, efOptional},
    {"Identificador", TXSKind::String, efOptional},
};
}  // namespace
// The wire name is Retorno although the class is Retorno2. The operation tables name their result
// by the wire name, so "Retorno2" written there would refer to a contract that nobody registers.
const TRemotableClassDef Retorno2::RemotableType{NS, "Retorno", kRetorno2, 3, &Retorno2::Create};
namespace {

// One shape for four roles: seller, manager, supervisor and promoter are all sent as Pessoa, and
// the operation called tells which is meant. Every element is optional, so the table accepts even
// an empty object.
const TElementDef kPessoa[] = {
    {"Cargo", TXSKind::String, efOptional},
    {"Celular", TXSKind::String, efOptional},
    {"Codigo", TXSKind::String, efOptional},
    {"Email", TXSKind::String, efOptional},
    {"Fone", TXSKind::String, efOptional},
    {"Nome", TXSKind::String, efOptional},
};
}  // namespace
const TRemotableClassDef Pessoa::RemotableType{NS, "Pessoa", kPessoa, 6, &Pessoa::Create};
namespace {

// The dates are nillable, so a driver still employed can go out with a nil DataDemissao. Ativo and
// TempoServico have no such form and are stated for each driver.
const TElementDef kMotorista[] = {
    {"Apelido", TXSKind::String, efOptional},
    {"Nome", TXSKind::String, efOptional},
    {"Endereco", TXSKind::String, efOptional},
    {"Complemento", TXSKind::String, efOptional},
    {"Cep", TXSKind::String, efOptional},
    {"Cidade", TXSKind::String, efOptional},
    {"Estado", TXSKind::String, efOptional},
    {"RG", TXSKind::String, efOptional},
    {"CPF", TXSKind::String, efOptional},
    {"CNH", TXSKind::String, efOptional},
    {"Categoria", TXSKind::String, efOptional},
    {"TelefoneCasa", TXSKind::String, efOptional},
    {"Celular", TXSKind::String, efOptional},
    {"Email", TXSKind::String, efOptional},
    {"DataAdmissao", TXSKind::DateTime, efNillable},
    {"DataDemissao", TXSKind::DateTime, efNillable},
    {"Ativo", TXSKind::Boolean, 0},
    {"LicencaMotoristaVencimento", TXSKind::DateTime, efNillable},
    {"DataLicenca", TXSKind::DateTime, efNillable},
    {"NomePai", TXSKind::String, efOptional},
    {"NomeMae", TXSKind::String, efOptional},
    {"TempoServico", TXSKind::Int, 0},
    {"DataValidadeCNH", TXSKind::DateTime, efNillable},
    {"TelefoneTrabalho", TXSKind::String, efOptional},
};
}  // namespace
const TRemotableClassDef Motorista::RemotableType{NS, "Motorista", kMotorista, 24, &Motorista::Create};
namespace {

// Latitude and Longitude are plain decimals here, while Entrega allows nil: a customer without
// known coordinates cannot be marked as such, and 0, 0 reads as a position.
const TElementDef kCliente[] = {
    {"Latitude", TXSKind::Decimal, 0},
    {"Longitude", TXSKind::Decimal, 0},
    {"Nome", TXSKind::String, efOptional},
    {"Cidade", TXSKind::String, efOptional},
    {"Codigo", TXSKind::String, efOptional},
    {"Endereco", TXSKind::String, efOptional},
    {"Email", TXSKind::String, efOptional},
    {"Telefone", TXSKind::String, efOptional},
    {"Cep", TXSKind::String, efOptional},
    {"Bairro", TXSKind::String, efOptional},
};
}  // namespace
const TRemotableClassDef Cliente::RemotableType{NS, "Cliente", kCliente, 10, &Cliente::Create};
namespace {

// Unidade and Cooperativa are the only elements that may not be left out; all the others are
// optional text, the phone numbers and the CNPJ included, so leading zeros survive.
const TElementDef kTransportadora[] = {
    {"Nome", TXSKind::String, efOptional},
    {"NomeFantasia", TXSKind::String, efOptional},
    {"CNPJ", TXSKind::String, efOptional},
    {"Endereco", TXSKind::String, efOptional},
    {"Complemento", TXSKind::String, efOptional},
    {"CEP", TXSKind::String, efOptional},
    {"Cidade", TXSKind::String, efOptional},
    {"Estado", TXSKind::String, efOptional},
    {"Fone", TXSKind::String, efOptional},
    {"Fax", TXSKind::String, efOptional},
    {"Celular", TXSKind::String, efOptional},
    {"Fone2", TXSKind::String, efOptional},
    {"Email", TXSKind::String, efOptional},
    {"Skype", TXSKind::String, efOptional},
    {"Email2", TXSKind::String, efOptional},
    {"EmailsPanico", TXSKind::String, efOptional},
    {"Observacoes", TXSKind::String, efOptional},
    {"Website", TXSKind::String, efOptional},
    {"Unidade", TXSKind::Boolean, 0},
    {"Cooperativa", TXSKind::Boolean, 0},
};
}  // namespace
const TRemotableClassDef Transportadora::RemotableType{NS, "Transportadora", kTransportadora, 20, &Transportadora::Create};
namespace {

// Weight, volume and value may be nil, but Status is a plain number, so each product states one
// and 0 is sent as a value like any other.
const TElementDef kProduto[] = {
    {"Codigo", TXSKind::String, efOptional},
    {"Descricao", TXSKind::String, efOptional},
    {"Peso", TXSKind::Decimal, efNillable},
    {"Cubagem", TXSKind::Decimal, efNillable},
    {"Valor", TXSKind::Decimal, efNillable},
    {"Unidade", TXSKind::String, efOptional},
    {"Status", TXSKind::Int, 0},
};
}  // namespace
const TRemotableClassDef Produto::RemotableType{NS, "Produto", kProduto, 7, &Produto::Create};
namespace {

// Sent by the sgr operations that import, add and edit a schedule. None of the three dates may be
// nil, so a schedule that is not yet confirmed still carries a dtConfirmacao. XML names are
// case-sensitive: the lower-case first letters of programacao and destinatarios have to stay.
const TElementDef kprogramacao[] = {
    {"nrProgramacao", TXSKind::String, efOptional},
    {"cdProduto", TXSKind::String, efOptional},
    {"vlPeso", TXSKind::Decimal, efNillable},
    {"cdTipoCarga", TXSKind::String, efOptional},
    {"nrCGCCPFLocalCarregamento", TXSKind::String, efOptional},
    {"dtPrevIniCarreg", TXSKind::DateTime, 0},
    {"dtPrevFimCarreg", TXSKind::DateTime, 0},
    {"dtConfirmacao", TXSKind::DateTime, 0},
    {"destinatarios", TXSKind::List, efOptional, NS, "DestinatarioProgramacao", TXSKind::Contract, "DestinatarioProgramacao"},
};
}  // namespace
const TRemotableClassDef programacao::RemotableType{NS, "programacao", kprogramacao, 9, &programacao::Create};
namespace {

// Entry of programacao's destinatarios list. dtPrevChegada must be there for each recipient,
// whereas the quantity may be nil. flTrocaNota is text and not a Boolean, so it is set and
// compared as text.
const TElementDef kDestinatarioProgramacao[] = {
    {"nrCGCCPFLocalDescarga", TXSKind::String, efOptional},
    {"dsCliDestino", TXSKind::String, efOptional},
    {"cdCidDestino", TXSKind::String, efOptional},
    {"dtPrevChegada", TXSKind::DateTime, 0},
    {"cdProdutoDestinatario", TXSKind::String, efOptional},
    {"vlProdutoDestinatario", TXSKind::Decimal, efNillable},
    {"nrControleProgramacao1", TXSKind::String, efOptional},
    {"Observacao", TXSKind::String, efOptional},
    {"flTrocaNota", TXSKind::String, efOptional},
};
}  // namespace
const TRemotableClassDef DestinatarioProgramacao::RemotableType{NS, "DestinatarioProgramacao", kDestinatarioProgramacao, 9, &DestinatarioProgramacao::Create};
namespace {

// Answers both sgrImportarProgramacao and sgrAdicionarProgramacao; the first has no result
// contract of its own. ReturnDescription and ReturnDataset may be absent, which leaves ReturnID as
// the element to test.
const TElementDef ksgrAdicionarProgramacaoResult[] = {
    {"ReturnID", TXSKind::Int, 0},
    {"ReturnDescription", TXSKind::String, efOptional},
    {"ReturnDataset", TXSKind::Contract, efOptional, NS, "ReturnDataset"},
};
}  // namespace
const TRemotableClassDef sgrAdicionarProgramacaoResult::RemotableType{NS, "sgrAdicionarProgramacaoResult", ksgrAdicionarProgramacaoResult, 3, &sgrAdicionarProgramacaoResult::Create};
namespace {

// Has the same three elements as the result of adding, but is a separate contract under its own
// wire name, so an element added to one table does not appear in the other.
const TElementDef ksgrEditarProgramacaoResult[] = {
    {"ReturnID", TXSKind::Int, 0},
    {"ReturnDescription", TXSKind::String, efOptional},
    {"ReturnDataset", TXSKind::Contract, efOptional, NS, "ReturnDataset"},
};
}  // namespace
const TRemotableClassDef sgrEditarProgramacaoResult::RemotableType{NS, "sgrEditarProgramacaoResult", ksgrEditarProgramacaoResult, 3, &sgrEditarProgramacaoResult::Create};
namespace {

}  // namespace
// A contract without elements: the null table goes with the count 0, so there is no row to read.
// It is still defined and registered, because the adding and editing results name ReturnDataset as
// the type of one of their elements.
const TRemotableClassDef ReturnDataset2::RemotableType{NS, "ReturnDataset", nullptr, 0, &ReturnDataset2::Create};
namespace {

// Cancelling answers with Codigo and Mensagem and not with ReturnID and ReturnDescription, so a
// check written for the adding or editing result does not fit this one.
const TElementDef ksgrCancelaProgramacaoResult2[] = {
    {"Codigo", TXSKind::Int, 0},
    {"Mensagem", TXSKind::String, efOptional},
};
}  // namespace
const TRemotableClassDef sgrCancelaProgramacaoResult2::RemotableType{NS, "sgrCancelaProgramacaoResult", ksgrCancelaProgramacaoResult2, 2, &sgrCancelaProgramacaoResult2::Create};
namespace {

// Outermost of the levels around the reservation rows: this result holds
// sgrRetornaReservasCliente, which holds the list Table, whose items are Table1. Both the inner
// object and the list are optional, so a caller has to check each level on the way down before it
// reaches a row.
const TElementDef ksgrRetornaReservasClienteResult2[] = {
    {"sgrRetornaReservasCliente", TXSKind::Contract, efOptional, NS, "sgrRetornaReservasCliente"},
};
}  // namespace
const TRemotableClassDef sgrRetornaReservasClienteResult2::RemotableType{NS, "sgrRetornaReservasClienteResult", ksgrRetornaReservasClienteResult2, 1, &sgrRetornaReservasClienteResult2::Create};
namespace {

// The list element is called Table and its items Table1. The two names are separate entries of the
// row and must not be made equal.
const TElementDef ksgrRetornaReservasCliente[] = {
    {"Table", TXSKind::List, efOptional, NS, "Table1", TXSKind::Contract, "Table1"},
};
}  // namespace
const TRemotableClassDef sgrRetornaReservasCliente::RemotableType{NS, "sgrRetornaReservasCliente", ksgrRetornaReservasCliente, 1, &sgrRetornaReservasCliente::Create};
namespace {

// One reservation row. The control numbers run from 1 to 4 and then jump to 6, so a loop that
// builds the names from 1 to 6 would ask for an element that does not exist. Only the four DT
// elements are dates; the rest is optional text, FLSITUACAO included.
const TElementDef kTable1[] = {
    {"CDMONIT", TXSKind::String, efOptional},
    {"CDPROGRAMACAO", TXSKind::String, efOptional},
    {"NRPLACA", TXSKind::String, efOptional},
    {"CARRETA1", TXSKind::String, efOptional},
    {"NRCPFMOT", TXSKind::String, efOptional},
    {"DSMOT", TXSKind::String, efOptional},
    {"FLSITUACAO", TXSKind::String, efOptional},
    {"DSFLSITUACAO", TXSKind::String, efOptional},
    {"CDCIDORIG", TXSKind::String, efOptional},
    {"DSNOMECIDORIG", TXSKind::String, efOptional},
    {"CDCIDDEST", TXSKind::String, efOptional},
    {"DSNOMECIDDEST", TXSKind::String, efOptional},
    {"NRCONTROLEPROGRAMACAO1", TXSKind::String, efOptional},
    {"NRCONTROLEPROGRAMACAO2", TXSKind::String, efOptional},
    {"NRCONTROLEPROGRAMACAO3", TXSKind::String, efOptional},
    {"NRCONTROLEPROGRAMACAO4", TXSKind::String, efOptional},
    {"NRCONTROLEPROGRAMACAO6", TXSKind::String, efOptional},
    {"DTINCL", TXSKind::DateTime, 0},
    {"CARACTERISTICAVEICULO", TXSKind::String, efOptional},
    {"DSNOMEDESTINATARIO", TXSKind::String, efOptional},
    {"DTPREVORIG", TXSKind::DateTime, 0},
    {"DTPREVCHEGADA", TXSKind::DateTime, 0},
    {"DTULTPOS", TXSKind::DateTime, 0},
    {"PROGRAMADORINCLUSAO", TXSKind::String, efOptional},
};
}  // namespace
const TRemotableClassDef Table1::RemotableType{NS, "Table1", kTable1, 24, &Table1::Create};
namespace {

// SerieNF is text here but a number in NotaFiscal, so matching an anomaly to the note that was
// sent needs a conversion: "001" on this side, 1 on the other. The ids are plain numbers, while
// the names beside them, such as Setor and Area, may be absent.
const TElementDef kAnomalia[] = {
    {"TipoRetorno", TXSKind::Int, 0},
    {"SenhaControle", TXSKind::String, efOptional},
    {"CodigoMotivo", TXSKind::String, efOptional},
    {"Motivo", TXSKind::String, efOptional},
    {"IdSetor", TXSKind::Int, 0},
    {"Setor", TXSKind::String, efOptional},
    {"IdArea", TXSKind::Int, 0},
    {"Area", TXSKind::String, efOptional},
    {"Observacao", TXSKind::String, efOptional},
    {"IdUsuario", TXSKind::Int, 0},
    {"IdOperador", TXSKind::Int, 0},
    {"LoginUsuario", TXSKind::String, efOptional},
    {"Operador", TXSKind::String, efOptional},
    {"NumeroViagem", TXSKind::String, efOptional},
    {"CNPJUnidade", TXSKind::String, efOptional},
    {"NumeroNF", TXSKind::String, efOptional},
    {"SerieNF", TXSKind::String, efOptional},
    {"Placa", TXSKind::String, efOptional},
    {"IdViagem", TXSKind::Int, 0},
    {"DevolucaoContabil", TXSKind::Boolean, 0},
    {"ItensDevolvidos", TXSKind::List, efOptional, NS, "ItemAnomalia", TXSKind::Contract, "ItemAnomalia"},
};
}  // namespace
const TRemotableClassDef Anomalia::RemotableType{NS, "Anomalia", kAnomalia, 21, &Anomalia::Create};
namespace {

// Has its own reason, sector and area beside those of the enclosing Anomalia, so two items of one
// anomaly can differ in them. The returned quantity and weights may be nil, which is not the same
// as 0 returned.
const TElementDef kItemAnomalia[] = {
    {"Codigo", TXSKind::String, efOptional},
    {"QtdeDevolvida", TXSKind::Decimal, efNillable},
    {"PesoBrutoDevolvido", TXSKind::Decimal, efNillable},
    {"PesoLiquidoDevolvido", TXSKind::Decimal, efNillable},
    {"NFDevolucao", TXSKind::String, efOptional},
    {"SerieNFDevolucao", TXSKind::String, efOptional},
    {"CodigoMotivo", TXSKind::String, efOptional},
    {"Motivo", TXSKind::String, efOptional},
    {"IdSetor", TXSKind::Int, 0},
    {"Setor", TXSKind::String, efOptional},
    {"IdArea", TXSKind::Int, 0},
    {"Area", TXSKind::String, efOptional},
};
}  // namespace
const TRemotableClassDef ItemAnomalia::RemotableType{NS, "ItemAnomalia", kItemAnomalia, 12, &ItemAnomalia::Create};
namespace {

// Close to Anomalia but without sector, area, operator and note series. As NumeroNF comes alone,
// two notes of the same number have to be told apart by the trip, unit or plate elements.
const TElementDef kRetornoDevolucao[] = {
    {"TipoRetorno", TXSKind::Int, 0},
    {"SenhaControle", TXSKind::String, efOptional},
    {"CodigoMotivo", TXSKind::String, efOptional},
    {"Motivo", TXSKind::String, efOptional},
    {"NumeroViagem", TXSKind::String, efOptional},
    {"CNPJUnidade", TXSKind::String, efOptional},
    {"NumeroNF", TXSKind::String, efOptional},
    {"Placa", TXSKind::String, efOptional},
    {"IdViagem", TXSKind::Int, 0},
    {"ItensDevolvidos", TXSKind::List, efOptional, NS, "ItemDevolucao", TXSKind::Contract, "ItemDevolucao"},
};
}  // namespace
const TRemotableClassDef RetornoDevolucao::RemotableType{NS, "RetornoDevolucao", kRetornoDevolucao, 10, &RetornoDevolucao::Create};
namespace {

// Adds value and volume to what ItemAnomalia reports and has no reason of its own: here the reason
// belongs to the whole return and is read from RetornoDevolucao.
const TElementDef kItemDevolucao[] = {
    {"Codigo", TXSKind::String, efOptional},
    {"QtdeDevolvida", TXSKind::Decimal, efNillable},
    {"ValorDevolvido", TXSKind::Decimal, efNillable},
    {"PesoBrutoDevolvido", TXSKind::Decimal, efNillable},
    {"PesoLiquidoDevolvido", TXSKind::Decimal, efNillable},
    {"CubagemDevolida", TXSKind::Decimal, efNillable},
    {"NFDevolucao", TXSKind::String, efOptional},
    {"SerieNFDevolucao", TXSKind::String, efOptional},
};
}  // namespace
const TRemotableClassDef ItemDevolucao::RemotableType{NS, "ItemDevolucao", kItemDevolucao, 8, &ItemDevolucao::Create};
namespace {

// NotaFiscal is a text element here, not the contract of the same name, and Serie is a number, as
// in the note that was sent. Both delivery times are present in each entry, since neither may be
// nil.
const TElementDef kNotaEntregue[] = {
    {"Identificador", TXSKind::String, efOptional},
    {"IdViagem", TXSKind::Int, 0},
    {"Placa", TXSKind::String, efOptional},
    {"NotaFiscal", TXSKind::String, efOptional},
    {"Serie", TXSKind::Int, 0},
    {"InicioEntrega", TXSKind::DateTime, 0},
    {"ConclusaoEntrega", TXSKind::DateTime, 0},
    {"EntregaManual", TXSKind::Boolean, 0},
    {"IdOperador", TXSKind::Int, 0},
    {"Operador", TXSKind::String, efOptional},
};
}  // namespace
const TRemotableClassDef NotaEntregue::RemotableType{NS, "NotaEntregue", kNotaEntregue, 10, &NotaEntregue::Create};
namespace {

// The six figures are plain decimals, so one that was not measured cannot arrive as nil, and a 0
// does not tell the two cases apart. Motivo is the only element that may be missing.
const TElementDef kIndicadores[] = {
    {"TripId", TXSKind::Int, 0},
    {"EfetividadeNF", TXSKind::Decimal, 0},
    {"Devolucao", TXSKind::Decimal, 0},
    {"Reentrega", TXSKind::Decimal, 0},
    {"ViagensAprovadasFrio", TXSKind::Decimal, 0},
    {"Homologacao", TXSKind::Decimal, 0},
    {"Largada", TXSKind::Decimal, 0},
    {"Motivo", TXSKind::String, efOptional},
};
}  // namespace
const TRemotableClassDef Indicadores::RemotableType{NS, "Indicadores", kIndicadores, 8, &Indicadores::Create};
namespace {

// Identificador, Placa and the list of points are all optional, so the table accepts a route that
// names neither trip nor vehicle; whoever fills the object has to see to that.
const TElementDef kRoteiroViagem[] = {
    {"Identificador", TXSKind::String, efOptional},
    {"Placa", TXSKind::String, efOptional},
    {"Coordenadas", TXSKind::List, efOptional, NS, "CoordenadaRoteiro", TXSKind::Contract, "CoordenadaRoteiro"},
    {"Observacoes", TXSKind::String, efOptional},
};
}  // namespace
const TRemotableClassDef RoteiroViagem::RemotableType{NS, "RoteiroViagem", kRoteiroViagem, 4, &RoteiroViagem::Create};
namespace {

// The names go into the XML exactly as written, so respelling one here changes the message and not
// just the code. None of the three elements may be left out or nil.
const TElementDef kCoordenadaRoteiro[] = {
    {"Latitude", TXSKind::Decimal, 0},
    {"Longitude", TXSKind::Decimal, 0},
    {"Orderm", TXSKind::Int, 0},
};
}  // namespace
const TRemotableClassDef CoordenadaRoteiro::RemotableType{NS, "CoordenadaRoteiro", kCoordenadaRoteiro, 3, &CoordenadaRoteiro::Create};
namespace {

// A separate tree from Viagem, not a variant of it: the totals are plain instead of nillable
// decimals, Status is new and the deliveries are EntregaPlanejada objects. DataConfirmacao may be
// nil, so a plan can say that it is not confirmed, which programacao cannot.
const TElementDef kViagemPlanejada[] = {
    {"Id", TXSKind::Int, 0},
    {"Identificador", TXSKind::String, efOptional},
    {"DataCriacao", TXSKind::DateTime, 0},
    {"DataEstimada", TXSKind::DateTime, 0},
    {"CodigoRota", TXSKind::String, efOptional},
    {"IdVeiculo", TXSKind::Int, 0},
    {"PesoTotal", TXSKind::Decimal, 0},
    {"PesoLiquidoTotal", TXSKind::Decimal, 0},
    {"CubagemTotal", TXSKind::Decimal, 0},
    {"ValorTotal", TXSKind::Decimal, 0},
    {"QtdCaixas", TXSKind::Int, 0},
    {"QtdEntregas", TXSKind::Int, 0},
    {"DataConfirmacao", TXSKind::DateTime, efNillable},
    {"Observacoes", TXSKind::String, efOptional},
    {"IdEmbarcador", TXSKind::Int, efNillable},
    {"IdUnidade", TXSKind::Int, efNillable},
    {"IdCooperativa", TXSKind::Int, efNillable},
    {"IdTransportadora", TXSKind::Int, efNillable},
    {"Status", TXSKind::Int, 0},
    {"Placa", TXSKind::String, efOptional},
    {"CNPJUnidade", TXSKind::String, efOptional},
    {"OrdemEmbarque", TXSKind::String, efOptional},
    {"Doca", TXSKind::String, efOptional},
    {"Entregas", TXSKind::List, efOptional, NS, "EntregaPlanejada", TXSKind::Contract, "EntregaPlanejada"},
};
}  // namespace
const TRemotableClassDef ViagemPlanejada::RemotableType{NS, "ViagemPlanejada", kViagemPlanejada, 24, &ViagemPlanejada::Create};
namespace {

// Holds no list of notes, so the planned tree ends here, at two levels against the four of Viagem.
// The customer is given by a text code, the reference by a number, and both delivery estimates
// have to be present.
const TElementDef kEntregaPlanejada[] = {
    {"Id", TXSKind::Int, 0},
    {"DataCriacao", TXSKind::DateTime, 0},
    {"CodigoCliente", TXSKind::String, efOptional},
    {"IdReferencia", TXSKind::Int, 0},
    {"PesoTotal", TXSKind::Decimal, 0},
    {"PesoLiquidoTotal", TXSKind::Decimal, 0},
    {"CubagemTotal", TXSKind::Decimal, 0},
    {"ValorTotal", TXSKind::Decimal, 0},
    {"QtdCaixas", TXSKind::Int, 0},
    {"Sequencia", TXSKind::Int, 0},
    {"Observacoes", TXSKind::String, efOptional},
    {"Status", TXSKind::Int, 0},
    {"EstimativaInicio", TXSKind::DateTime, 0},
    {"EstimativaFim", TXSKind::DateTime, 0},
};
}  // namespace
const TRemotableClassDef EntregaPlanejada::RemotableType{NS, "EntregaPlanejada", kEntregaPlanejada, 14, &EntregaPlanejada::Create};
namespace {

// CodigoStatus is the element to test in code: it is present in each reply, while the text in
// Status may be absent.
const TElementDef kStatusVeiculo2[] = {
    {"Placa", TXSKind::String, efOptional},
    {"Status", TXSKind::String, efOptional},
    {"CodigoStatus", TXSKind::Int, 0},
};
}  // namespace
// Registered as StatusVeiculo, the name that RetornarStatusVeiculo and ConsultarPlacaDisponivel
// both give as their result.
const TRemotableClassDef StatusVeiculo2::RemotableType{NS, "StatusVeiculo", kStatusVeiculo2, 3, &StatusVeiculo2::Create};
namespace {

// Wrapper for a reply that is itself a list. efInline places the Anomalia elements directly under
// the wrapper; without it the list would need an element of its own around the items, as Entregas
// stands around the Entrega items of a trip.
const TElementDef kArrayOfAnomalia2[] = {
    {"Anomalia", TXSKind::List, efOptional | efInline, NS, "Anomalia", TXSKind::Contract, "Anomalia"},
};
}  // namespace
const TRemotableClassDef ArrayOfAnomalia2::RemotableType{NS, "ArrayOfAnomalia", kArrayOfAnomalia2, 1, &ArrayOfAnomalia2::Create};
namespace {

// The list needs a class of its own because an operation names a single contract as its result. It
// is optional as well as inline, so a reply without deliveries is simply an empty wrapper.
const TElementDef kArrayOfNotaEntregue2[] = {
    {"NotaEntregue", TXSKind::List, efOptional | efInline, NS, "NotaEntregue", TXSKind::Contract, "NotaEntregue"},
};
}  // namespace
const TRemotableClassDef ArrayOfNotaEntregue2::RemotableType{NS, "ArrayOfNotaEntregue", kArrayOfNotaEntregue2, 1, &ArrayOfNotaEntregue2::Create};
namespace {

const TElementDef kArrayOfRetornoDevolucao2[] = {
    {"RetornoDevolucao", TXSKind::List, efOptional | efInline, NS, "RetornoDevolucao", TXSKind::Contract, "RetornoDevolucao"},
};
}  // namespace
const TRemotableClassDef ArrayOfRetornoDevolucao2::RemotableType{NS, "ArrayOfRetornoDevolucao", kArrayOfRetornoDevolucao2, 1, &ArrayOfRetornoDevolucao2::Create};
namespace {

// The item name is the plural Indicadores, the same as that of the contract: each element of that
// name is one full set of figures, not one figure.
const TElementDef kArrayOfIndicadores[] = {
    {"Indicadores", TXSKind::List, efOptional | efInline, NS, "Indicadores", TXSKind::Contract, "Indicadores"},
};
}  // namespace
const TRemotableClassDef ArrayOfIndicadores::RemotableType{NS, "ArrayOfIndicadores", kArrayOfIndicadores, 1, &ArrayOfIndicadores::Create};
namespace {

// Every argument after the account's Login and Senha, named and ordered as on the wire.
const TParamDef kArgssgrImportarProgramacao[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"CNPJUnidade", TXSKind::String, 0}, true}, {{"IdUnidade", TXSKind::Int, 0}, true}, {{"programacao", TXSKind::Contract, 0, NS, "programacao"}, true}};
// Has the same five arguments as the table above, yet each operation points to its own, so a
// change made for one does not reach the other.
const TParamDef kArgssgrAdicionarProgramacao[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"CNPJUnidade", TXSKind::String, 0}, true}, {{"IdUnidade", TXSKind::Int, 0}, true}, {{"programacao", TXSKind::Contract, 0, NS, "programacao"}, true}};
// The schedule is named by cdProgramacao instead of being sent as an object; the reason code, the
// detail and the e-mail follow as text. The order of the eight rows is the order in which the
// method of the same name lists its values.
const TParamDef kArgssgrCancelaProgramacao[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"CNPJUnidade", TXSKind::String, 0}, true}, {{"IdUnidade", TXSKind::Int, 0}, true}, {{"cdProgramacao", TXSKind::String, 0}, true}, {{"cdMotivoCancelaProg", TXSKind::String, 0}, true}, {{"dsDetalhamentoCancela", TXSKind::String, 0}, true}, {{"dsEmail", TXSKind::String, 0}, true}};
const TParamDef kArgssgrEditarProgramacao[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"CNPJUnidade", TXSKind::String, 0}, true}, {{"IdUnidade", TXSKind::Int, 0}, true}, {{"programacao", TXSKind::Contract, 0, NS, "programacao"}, true}};
// The period is a pair of DateTime values for the SOAP port and a pair of texts in the
// corresponding table of the other two ports.
const TParamDef kArgssgrRetornaReservasCliente[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"CNPJUnidade", TXSKind::String, 0}, true}, {{"IdUnidade", TXSKind::Int, 0}, true}, {{"dtInicial", TXSKind::DateTime, 0}, true}, {{"dtFinal", TXSKind::DateTime, 0}, true}};
// Nothing but the account. The other operations take the same two arguments themselves, so none of
// them has a place for a session obtained here.
const TParamDef kArgsAutenticar[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}};
// The first Viagem is the name of the argument in the message, the second that of the registered
// contract; they only happen to be equal.
const TParamDef kArgsImportarViagem[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Viagem", TXSKind::Contract, 0, NS, "Viagem"}, true}};
// Here the two names part: the argument is Vendedor and its contract Pessoa. The next three tables
// differ from this one only in the argument's name, which has to agree with the role of the
// operation.
const TParamDef kArgsImportarVendedor[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Vendedor", TXSKind::Contract, 0, NS, "Pessoa"}, true}};
const TParamDef kArgsImportarGerente[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Gerente", TXSKind::Contract, 0, NS, "Pessoa"}, true}};
const TParamDef kArgsImportarSupervisor[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Supervisor", TXSKind::Contract, 0, NS, "Pessoa"}, true}};
const TParamDef kArgsImportarPromotor[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Promotor", TXSKind::Contract, 0, NS, "Pessoa"}, true}};
const TParamDef kArgsImportarMotorista[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Motorista", TXSKind::Contract, 0, NS, "Motorista"}, true}};
const TParamDef kArgsGravarLog[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Texto", TXSKind::String, 0}, true}, {{"Arquivo", TXSKind::String, 0}, true}};
const TParamDef kArgsImportarCliente[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Cliente", TXSKind::Contract, 0, NS, "Cliente"}, true}};
const TParamDef kArgsImportarTransportadora[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Transportadora", TXSKind::Contract, 0, NS, "Transportadora"}, true}};
const TParamDef kArgsImportarProduto[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Produto", TXSKind::Contract, 0, NS, "Produto"}, true}};
// viagemFechadas is singular and viagensCanceladas plural. Argument names go out as written, so
// making the two alike would rename one of them in the message.
const TParamDef kArgsRetornarViagemDevolucao[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"CNPJEmissor", TXSKind::String, 0}, true}, {{"viagemFechadas", TXSKind::Boolean, 0}, true}, {{"viagensCanceladas", TXSKind::Boolean, 0}, true}, {{"periodoHoras", TXSKind::Int, 0}, true}};
// Anomalia is plain text here and not the contract of that name which RetornarAnomalias returns in
// its list.
const TParamDef kArgsCancelarViagem[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"IdViagem", TXSKind::Int, 0}, true}, {{"Identificador", TXSKind::String, 0}, true}, {{"Cnpj", TXSKind::String, 0}, true}, {{"Anomalia", TXSKind::String, 0}, true}};
// TipoRetorno is a text argument although the element of that name in Anomalia is a number, so a
// value read there cannot be passed on here without conversion.
const TParamDef kArgsConsultaIndicadores[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"IdUnidade", TXSKind::Int, 0}, true}, {{"TipoRetorno", TXSKind::String, 0}, true}, {{"CNPJTransportadora", TXSKind::String, 0}, true}, {{"InicioPeriodo", TXSKind::DateTime, 0}, true}, {{"FimPeriodo", TXSKind::DateTime, 0}, true}};
const TParamDef kArgsImportarRoteiroViagem[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Roteiro", TXSKind::Contract, 0, NS, "RoteiroViagem"}, true}};
const TParamDef kArgsRetornarAnomalias[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"CNPJEmissor", TXSKind::String, 0}, true}, {{"viagemFechadas", TXSKind::Boolean, 0}, true}, {{"viagensCanceladas", TXSKind::Boolean, 0}, true}, {{"periodoHoras", TXSKind::Int, 0}, true}};
// Lacks the viagensCanceladas that RetornarAnomalias takes, so periodoHoras is the fifth argument
// here and the sixth there.
const TParamDef kArgsRetornarNFsEntregues[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"CNPJEmissor", TXSKind::String, 0}, true}, {{"viagemFechadas", TXSKind::Boolean, 0}, true}, {{"periodoHoras", TXSKind::Int, 0}, true}};
const TParamDef kArgsRetornarStatusVeiculo[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Placa", TXSKind::String, 0}, true}};
const TParamDef kArgsConsultarPlacaDisponivel[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Placa", TXSKind::String, 0}, true}};
// Takes the same Viagem contract as ImportarViagem, so an element added to kViagem goes out with
// both operations.
const TParamDef kArgsImportarViagemFaturada[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Viagem", TXSKind::Contract, 0, NS, "Viagem"}, true}};
const TParamDef kArgsImportarViagemPlanejada[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"ViagemPlanejada", TXSKind::Contract, 0, NS, "ViagemPlanejada"}, true}};
// Has no Cnpj, unlike CancelarViagem, so Anomalia is the fifth argument here and the sixth there.
const TParamDef kArgsCancelarViagemPlanejada[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"IdViagem", TXSKind::Int, 0}, true}, {{"Identificador", TXSKind::String, 0}, true}, {{"Anomalia", TXSKind::String, 0}, true}};
// From here on come the tables of the GET and POST ports, whose arguments are all text: IdUnidade
// is an Int for SOAP and a String here. Names and order are those of the SOAP table, so a change
// to one of these operations has to be made in both places.
const TParamDef kArgssgrCancelaProgramacaoTexto[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"CNPJUnidade", TXSKind::String, 0}, true}, {{"IdUnidade", TXSKind::String, 0}, true}, {{"cdProgramacao", TXSKind::String, 0}, true}, {{"cdMotivoCancelaProg", TXSKind::String, 0}, true}, {{"dsDetalhamentoCancela", TXSKind::String, 0}, true}, {{"dsEmail", TXSKind::String, 0}, true}};
// The period is text here, and no date format is fixed by the table; the text has to be written in
// the form that the service reads.
const TParamDef kArgssgrRetornaReservasClienteTexto[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"CNPJUnidade", TXSKind::String, 0}, true}, {{"IdUnidade", TXSKind::String, 0}, true}, {{"dtInicial", TXSKind::String, 0}, true}, {{"dtFinal", TXSKind::String, 0}, true}};
const TParamDef kArgsAutenticarTexto[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}};
const TParamDef kArgsGravarLogTexto[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Texto", TXSKind::String, 0}, true}, {{"Arquivo", TXSKind::String, 0}, true}};
// The two yes-or-no arguments and the hours are text as well, so they travel as the caller spelled
// them and the types no longer catch a wrong value.
const TParamDef kArgsRetornarViagemDevolucaoTexto[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"CNPJEmissor", TXSKind::String, 0}, true}, {{"viagemFechadas", TXSKind::String, 0}, true}, {{"viagensCanceladas", TXSKind::String, 0}, true}, {{"periodoHoras", TXSKind::String, 0}, true}};
const TParamDef kArgsCancelarViagemTexto[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"IdViagem", TXSKind::String, 0}, true}, {{"Identificador", TXSKind::String, 0}, true}, {{"Cnpj", TXSKind::String, 0}, true}, {{"Anomalia", TXSKind::String, 0}, true}};
const TParamDef kArgsRetornarAnomaliasTexto[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"CNPJEmissor", TXSKind::String, 0}, true}, {{"viagemFechadas", TXSKind::String, 0}, true}, {{"viagensCanceladas", TXSKind::String, 0}, true}, {{"periodoHoras", TXSKind::String, 0}, true}};
const TParamDef kArgsRetornarNFsEntreguesTexto[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"CNPJEmissor", TXSKind::String, 0}, true}, {{"viagemFechadas", TXSKind::String, 0}, true}, {{"periodoHoras", TXSKind::String, 0}, true}};
const TParamDef kArgsRetornarStatusVeiculoTexto[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Placa", TXSKind::String, 0}, true}};
const TParamDef kArgsConsultarPlacaDisponivelTexto[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"Placa", TXSKind::String, 0}, true}};
const TParamDef kArgsCancelarViagemPlanejadaTexto[] = {{{"Login", TXSKind::String, 0}, true}, {{"Senha", TXSKind::String, 0}, true}, {{"IdViagem", TXSKind::String, 0}, true}, {{"Identificador", TXSKind::String, 0}, true}, {{"Anomalia", TXSKind::String, 0}, true}};
// Each row joins the name passed to Call, the argument table, its length and the wire name of the
// result. GravarLog has a null result because it returns nothing. The lengths are written by hand
// and must follow the tables: with 7 instead of 8 for sgrCancelaProgramacao, dsEmail would no
// longer be described.
const TOperationDef kOperacoesSoap[] = {
    {"sgrImportarProgramacao", kArgssgrImportarProgramacao, 5, NS, "sgrAdicionarProgramacaoResult", 0},
    {"sgrAdicionarProgramacao", kArgssgrAdicionarProgramacao, 5, NS, "sgrAdicionarProgramacaoResult", 0},
    {"sgrCancelaProgramacao", kArgssgrCancelaProgramacao, 8, NS, "sgrCancelaProgramacaoResult", 0},
    {"sgrEditarProgramacao", kArgssgrEditarProgramacao, 5, NS, "sgrEditarProgramacaoResult", 0},
    {"sgrRetornaReservasCliente", kArgssgrRetornaReservasCliente, 6, NS, "sgrRetornaReservasClienteResult", 0},
    {"Autenticar", kArgsAutenticar, 2, NS, "Retorno", 0},
    {"ImportarViagem", kArgsImportarViagem, 3, NS, "Retorno", 0},
    {"ImportarVendedor", kArgsImportarVendedor, 3, NS, "Retorno", 0},
    {"ImportarGerente", kArgsImportarGerente, 3, NS, "Retorno", 0},
    {"ImportarSupervisor", kArgsImportarSupervisor, 3, NS, "Retorno", 0},
    {"ImportarPromotor", kArgsImportarPromotor, 3, NS, "Retorno", 0},
    {"ImportarMotorista", kArgsImportarMotorista, 3, NS, "Retorno", 0},
    {"GravarLog", kArgsGravarLog, 4, NS, nullptr, 0},
    {"ImportarCliente", kArgsImportarCliente, 3, NS, "Retorno", 0},
    {"ImportarTransportadora", kArgsImportarTransportadora, 3, NS, "Retorno", 0},
    {"ImportarProduto", kArgsImportarProduto, 3, NS, "Retorno", 0},
    {"RetornarViagemDevolucao", kArgsRetornarViagemDevolucao, 6, NS, "ArrayOfRetornoDevolucao", 0},
    {"CancelarViagem", kArgsCancelarViagem, 6, NS, "Retorno", 0},
    {"ConsultaIndicadores", kArgsConsultaIndicadores, 7, NS, "ArrayOfIndicadores", 0},
    {"ImportarRoteiroViagem", kArgsImportarRoteiroViagem, 3, NS, "Retorno", 0},
    {"RetornarAnomalias", kArgsRetornarAnomalias, 6, NS, "ArrayOfAnomalia", 0},
    {"RetornarNFsEntregues", kArgsRetornarNFsEntregues, 5, NS, "ArrayOfNotaEntregue", 0},
    {"RetornarStatusVeiculo", kArgsRetornarStatusVeiculo, 3, NS, "StatusVeiculo", 0},
    {"ConsultarPlacaDisponivel", kArgsConsultarPlacaDisponivel, 3, NS, "StatusVeiculo", 0},
    {"ImportarViagemFaturada", kArgsImportarViagemFaturada, 3, NS, "Retorno", 0},
    {"ImportarViagemPlanejada", kArgsImportarViagemPlanejada, 3, NS, "Retorno", 0},
    {"CancelarViagemPlanejada", kArgsCancelarViagemPlanejada, 5, NS, "Retorno", 0},
};
// Holds eleven of the 27 operations. The ones that take a contract object are absent, since a
// structure does not fit into a text argument; the results are still the same contracts as over
// SOAP.
const TOperationDef kOperacoesTexto[] = {
    {"sgrCancelaProgramacao", kArgssgrCancelaProgramacaoTexto, 8, NS, "sgrCancelaProgramacaoResult", 0},
    {"sgrRetornaReservasCliente", kArgssgrRetornaReservasClienteTexto, 6, NS, "sgrRetornaReservasClienteResult", 0},
    {"Autenticar", kArgsAutenticarTexto, 2, NS, "Retorno", 0},
    {"GravarLog", kArgsGravarLogTexto, 4, NS, nullptr, 0},
    {"RetornarViagemDevolucao", kArgsRetornarViagemDevolucaoTexto, 6, NS, "ArrayOfRetornoDevolucao", 0},
    {"CancelarViagem", kArgsCancelarViagemTexto, 6, NS, "Retorno", 0},
    {"RetornarAnomalias", kArgsRetornarAnomaliasTexto, 6, NS, "ArrayOfAnomalia", 0},
    {"RetornarNFsEntregues", kArgsRetornarNFsEntreguesTexto, 5, NS, "ArrayOfNotaEntregue", 0},
    {"RetornarStatusVeiculo", kArgsRetornarStatusVeiculoTexto, 3, NS, "StatusVeiculo", 0},
    {"ConsultarPlacaDisponivel", kArgsConsultarPlacaDisponivelTexto, 3, NS, "StatusVeiculo", 0},
    {"CancelarViagemPlanejada", kArgsCancelarViagemPlanejadaTexto, 5, NS, "Retorno", 0},
};

}  // namespace

// The placeholder %operationName% stands for the operation being called, so one pattern serves the
// whole table. The number of operations comes from std::size, so a row added to kOperacoesSoap is
// counted without further change, unlike the rows of the contracts and argument tables.
const TInterfaceDef SiviraFullWebServiceSoapDef{
    "SiviraFullWebServiceSoap", "{0E6C1B2A-5D47-4F8E-9A31-77C0AB1D5E01}", NS, "utf-8",
    "http://ws.ravex.com.br/sivirafull/Service.asmx/%operationName%", true, kOperacoesSoap,
    int(std::size(kOperacoesSoap)), true};
// Uses the same operation table as the POST port, so a change there reaches both. The ports differ
// in name and Guid, and the Guid has to stay unique, as it is what a THTTPRIO is bound by.
const TInterfaceDef SiviraFullWebServiceHttpGetDef{
    "SiviraFullWebServiceHttpGet", "{0E6C1B2A-5D47-4F8E-9A31-77C0AB1D5E02}", NS, "utf-8", "", false, kOperacoesTexto,
    int(std::size(kOperacoesTexto)), true};
const TInterfaceDef SiviraFullWebServiceHttpPostDef{
    "SiviraFullWebServiceHttpPost", "{0E6C1B2A-5D47-4F8E-9A31-77C0AB1D5E03}", NS, "utf-8", "", false, kOperacoesTexto,
    int(std::size(kOperacoesTexto)), true};

namespace {

// Points to the definitions above instead of copying them. A new contract needs an entry here
// besides its RemotableType: left out, it would compile, but the registry would not know the name
// that operations and elements use for it.
const TRemotableClassDef *const kContratos[] = {
    &Viagem::RemotableType,
    &Entrega::RemotableType,
    &NotaFiscal::RemotableType,
    &Item::RemotableType,
    &Retorno2::RemotableType,
    &Pessoa::RemotableType,
    &Motorista::RemotableType,
    &Cliente::RemotableType,
    &Transportadora::RemotableType,
    &Produto::RemotableType,
    &programacao::RemotableType,
    &DestinatarioProgramacao::RemotableType,
    &sgrAdicionarProgramacaoResult::RemotableType,
    &sgrEditarProgramacaoResult::RemotableType,
    &ReturnDataset2::RemotableType,
    &sgrCancelaProgramacaoResult2::RemotableType,
    &sgrRetornaReservasClienteResult2::RemotableType,
    &sgrRetornaReservasCliente::RemotableType,
    &Table1::RemotableType,
    &Anomalia::RemotableType,
    &ItemAnomalia::RemotableType,
    &RetornoDevolucao::RemotableType,
    &ItemDevolucao::RemotableType,
    &NotaEntregue::RemotableType,
    &Indicadores::RemotableType,
    &RoteiroViagem::RemotableType,
    &CoordenadaRoteiro::RemotableType,
    &ViagemPlanejada::RemotableType,
    &EntregaPlanejada::RemotableType,
    &StatusVeiculo2::RemotableType,
    &ArrayOfAnomalia2::RemotableType,
    &ArrayOfNotaEntregue2::RemotableType,
    &ArrayOfRetornoDevolucao2::RemotableType,
    &ArrayOfIndicadores::RemotableType};

// Once, while the module loads: the three ports, then every contract and array under its wire
// name with the arrays' item names. Nothing is unregistered at unload.
struct Registro {
  // Runs during static initialisation. Within one source file objects are initialised in the order
  // of their definitions, so this one has to stay below the ports and contracts; placed above
  // them, it could register entries that are not filled yet.
  Registro() {
    for (const TInterfaceDef *port : {&SiviraFullWebServiceSoapDef, &SiviraFullWebServiceHttpGetDef,
                                      &SiviraFullWebServiceHttpPostDef})
      InvRegistry().RegisterInterface(*port);
    // Each definition brings its Create function along, which gives the runtime a way to make a
    // reply object from a wire name such as Retorno.
    for (const TRemotableClassDef *c : kContratos) RemClassRegistry().RegisterXSClass(*c);
  }
} registro;

}  // namespace
}  // namespace wsravex

// ---- The SOAP port ----

std::unique_ptr<wsravex::sgrAdicionarProgramacaoResult> SiviraFullWebServiceSoap::sgrImportarProgramacao(Texto Login, Texto Senha, Texto CNPJUnidade, int IdUnidade, const wsravex::programacao *programacao) {
  // The values carry no names, so position alone ties them to kArgssgrImportarProgramacao: Login
  // and Senha exchanged would compile and go out under each other's name. The class given to Call
  // must be the one registered under the result name in the operation table, here
  // sgrAdicionarProgramacaoResult. Both rules hold for the methods below too.
  return Call<wsravex::sgrAdicionarProgramacaoResult>("sgrImportarProgramacao", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(CNPJUnidade), TSOAPArg::Of(IdUnidade), TSOAPArg::Of(programacao)});
}

// Differs from sgrImportarProgramacao only in the operation name; arguments and result class are
// the same, so the string passed to Call is all that separates the two.
std::unique_ptr<wsravex::sgrAdicionarProgramacaoResult> SiviraFullWebServiceSoap::sgrAdicionarProgramacao(Texto Login, Texto Senha, Texto CNPJUnidade, int IdUnidade, const wsravex::programacao *programacao) {
  return Call<wsravex::sgrAdicionarProgramacaoResult>("sgrAdicionarProgramacao", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(CNPJUnidade), TSOAPArg::Of(IdUnidade), TSOAPArg::Of(programacao)});
}

// After the unit come four texts in a row, which the compiler cannot tell apart; a caller has to
// keep the order schedule, reason code, detail, e-mail.
std::unique_ptr<wsravex::sgrCancelaProgramacaoResult2> SiviraFullWebServiceSoap::sgrCancelaProgramacao(Texto Login, Texto Senha, Texto CNPJUnidade, int IdUnidade, Texto cdProgramacao, Texto cdMotivoCancelaProg, Texto dsDetalhamentoCancela, Texto dsEmail) {
  return Call<wsravex::sgrCancelaProgramacaoResult2>("sgrCancelaProgramacao", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(CNPJUnidade), TSOAPArg::Of(IdUnidade), TSOAPArg::Of(cdProgramacao), TSOAPArg::Of(cdMotivoCancelaProg), TSOAPArg::Of(dsDetalhamentoCancela), TSOAPArg::Of(dsEmail)});
}

// Takes a programacao object just as adding does, but answers with a class of its own, so the two
// results cannot share a variable or a check.
std::unique_ptr<wsravex::sgrEditarProgramacaoResult> SiviraFullWebServiceSoap::sgrEditarProgramacao(Texto Login, Texto Senha, Texto CNPJUnidade, int IdUnidade, const wsravex::programacao *programacao) {
  return Call<wsravex::sgrEditarProgramacaoResult>("sgrEditarProgramacao", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(CNPJUnidade), TSOAPArg::Of(IdUnidade), TSOAPArg::Of(programacao)});
}

// The dates are handed over by pointer and have to stay alive until the call returns. The rows are
// not in the result itself but two levels further down, in the Table list.
std::unique_ptr<wsravex::sgrRetornaReservasClienteResult2> SiviraFullWebServiceSoap::sgrRetornaReservasCliente(Texto Login, Texto Senha, Texto CNPJUnidade, int IdUnidade, const TXSDateTime *dtInicial, const TXSDateTime *dtFinal) {
  return Call<wsravex::sgrRetornaReservasClienteResult2>("sgrRetornaReservasCliente", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(CNPJUnidade), TSOAPArg::Of(IdUnidade), TSOAPArg::Of(dtInicial), TSOAPArg::Of(dtFinal)});
}

// Returns an object and not a yes or no: receiving one only shows that the service answered, and
// the outcome is read from its Id and Mensagem.
std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::Autenticar(Texto Login, Texto Senha) {
  return Call<wsravex::Retorno2>("Autenticar", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha)});
}

// The trip object contains its deliveries, notes and items, so one call carries the whole tree. It
// is passed as a pointer to const, so it stays the caller's, while the reply is a unique_ptr that
// the caller receives.
std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::ImportarViagem(Texto Login, Texto Senha, const wsravex::Viagem *Viagem) {
  return Call<wsravex::Retorno2>("ImportarViagem", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(Viagem)});
}

// The four imports of people accept the same Pessoa, so a manager passed here compiles just as
// well; the choice of method is what sets the role.
std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::ImportarVendedor(Texto Login, Texto Senha, const wsravex::Pessoa *Vendedor) {
  return Call<wsravex::Retorno2>("ImportarVendedor", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(Vendedor)});
}

std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::ImportarGerente(Texto Login, Texto Senha, const wsravex::Pessoa *Gerente) {
  return Call<wsravex::Retorno2>("ImportarGerente", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(Gerente)});
}

std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::ImportarSupervisor(Texto Login, Texto Senha, const wsravex::Pessoa *Supervisor) {
  return Call<wsravex::Retorno2>("ImportarSupervisor", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(Supervisor)});
}

std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::ImportarPromotor(Texto Login, Texto Senha, const wsravex::Pessoa *Promotor) {
  return Call<wsravex::Retorno2>("ImportarPromotor", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(Promotor)});
}

std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::ImportarMotorista(Texto Login, Texto Senha, const wsravex::Motorista *Motorista) {
  return Call<wsravex::Retorno2>("ImportarMotorista", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(Motorista)});
}

// The underscore in Texto_ is needed because Texto is also the type of the parameters: one named
// Texto would hide it, and the declaration of Arquivo after it would not compile. In the message
// the argument is still called Texto, as in the table.
void SiviraFullWebServiceSoap::GravarLog(Texto Login, Texto Senha, Texto Texto_, Texto Arquivo) {
  // Goes to the runtime directly because Call builds a result object and this operation has none;
  // the caller gets no value that would tell how it went.
  rio->Invoke("GravarLog", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(Texto_), TSOAPArg::Of(Arquivo)});
}

std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::ImportarCliente(Texto Login, Texto Senha, const wsravex::Cliente *Cliente) {
  return Call<wsravex::Retorno2>("ImportarCliente", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(Cliente)});
}

std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::ImportarTransportadora(Texto Login, Texto Senha, const wsravex::Transportadora *Transportadora) {
  return Call<wsravex::Retorno2>("ImportarTransportadora", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(Transportadora)});
}

std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::ImportarProduto(Texto Login, Texto Senha, const wsravex::Produto *Produto) {
  return Call<wsravex::Retorno2>("ImportarProduto", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(Produto)});
}

// bool and int convert into each other silently, so a caller that exchanges the last two arguments
// still compiles: with true and 24 swapped, the flag would become true and the period 1 hour.
std::unique_ptr<wsravex::ArrayOfRetornoDevolucao2> SiviraFullWebServiceSoap::RetornarViagemDevolucao(Texto Login, Texto Senha, Texto CNPJEmissor, bool viagemFechadas, bool viagensCanceladas, int periodoHoras) {
  return Call<wsravex::ArrayOfRetornoDevolucao2>("RetornarViagemDevolucao", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(CNPJEmissor), TSOAPArg::Of(viagemFechadas), TSOAPArg::Of(viagensCanceladas), TSOAPArg::Of(periodoHoras)});
}

// IdViagem is a plain int and cannot be left out, so a caller that knows only the Identificador
// still has to pass some number for it.
std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::CancelarViagem(Texto Login, Texto Senha, int IdViagem, Texto Identificador, Texto Cnpj, Texto Anomalia) {
  return Call<wsravex::Retorno2>("CancelarViagem", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(IdViagem), TSOAPArg::Of(Identificador), TSOAPArg::Of(Cnpj), TSOAPArg::Of(Anomalia)});
}

// Returns the wrapper and not the figures: they are in its list, which may be empty. Both ends of
// the period go by pointer and must outlive the call.
std::unique_ptr<wsravex::ArrayOfIndicadores> SiviraFullWebServiceSoap::ConsultaIndicadores(Texto Login, Texto Senha, int IdUnidade, Texto TipoRetorno, Texto CNPJTransportadora, const TXSDateTime *InicioPeriodo, const TXSDateTime *FimPeriodo) {
  return Call<wsravex::ArrayOfIndicadores>("ConsultaIndicadores", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(IdUnidade), TSOAPArg::Of(TipoRetorno), TSOAPArg::Of(CNPJTransportadora), TSOAPArg::Of(InicioPeriodo), TSOAPArg::Of(FimPeriodo)});
}

std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::ImportarRoteiroViagem(Texto Login, Texto Senha, const wsravex::RoteiroViagem *Roteiro) {
  return Call<wsravex::Retorno2>("ImportarRoteiroViagem", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(Roteiro)});
}

// Takes the same values in the same order as RetornarViagemDevolucao, but the replies are
// unrelated classes, with Anomalia entries here and RetornoDevolucao entries there.
std::unique_ptr<wsravex::ArrayOfAnomalia2> SiviraFullWebServiceSoap::RetornarAnomalias(Texto Login, Texto Senha, Texto CNPJEmissor, bool viagemFechadas, bool viagensCanceladas, int periodoHoras) {
  return Call<wsravex::ArrayOfAnomalia2>("RetornarAnomalias", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(CNPJEmissor), TSOAPArg::Of(viagemFechadas), TSOAPArg::Of(viagensCanceladas), TSOAPArg::Of(periodoHoras)});
}

// Has a single flag: with the six values of RetornarAnomalias the call would not compile, and the
// list passed on has to keep the five rows of its own table.
std::unique_ptr<wsravex::ArrayOfNotaEntregue2> SiviraFullWebServiceSoap::RetornarNFsEntregues(Texto Login, Texto Senha, Texto CNPJEmissor, bool viagemFechadas, int periodoHoras) {
  return Call<wsravex::ArrayOfNotaEntregue2>("RetornarNFsEntregues", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(CNPJEmissor), TSOAPArg::Of(viagemFechadas), TSOAPArg::Of(periodoHoras)});
}

// Has the same arguments and result class as ConsultarPlacaDisponivel; the operation name alone
// decides which of the two questions is asked.
std::unique_ptr<wsravex::StatusVeiculo2> SiviraFullWebServiceSoap::RetornarStatusVeiculo(Texto Login, Texto Senha, Texto Placa) {
  return Call<wsravex::StatusVeiculo2>("RetornarStatusVeiculo", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(Placa)});
}

std::unique_ptr<wsravex::StatusVeiculo2> SiviraFullWebServiceSoap::ConsultarPlacaDisponivel(Texto Login, Texto Senha, Texto Placa) {
  return Call<wsravex::StatusVeiculo2>("ConsultarPlacaDisponivel", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(Placa)});
}

// Accepts the same Viagem object as ImportarViagem, so a trip filled for one can be handed to the
// other unchanged.
std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::ImportarViagemFaturada(Texto Login, Texto Senha, const wsravex::Viagem *Viagem) {
  return Call<wsravex::Retorno2>("ImportarViagemFaturada", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(Viagem)});
}

// A Viagem cannot be passed here: the plan is a class of its own, with EntregaPlanejada
// deliveries, and has to be filled separately.
std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::ImportarViagemPlanejada(Texto Login, Texto Senha, const wsravex::ViagemPlanejada *ViagemPlanejada) {
  return Call<wsravex::Retorno2>("ImportarViagemPlanejada", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(ViagemPlanejada)});
}

// Anomalia follows directly on Identificador. The values of CancelarViagem copied without the last
// one would put the Cnpj in the place of the anomaly, and both are text, so it would compile.
std::unique_ptr<wsravex::Retorno2> SiviraFullWebServiceSoap::CancelarViagemPlanejada(Texto Login, Texto Senha, int IdViagem, Texto Identificador, Texto Anomalia) {
  return Call<wsravex::Retorno2>("CancelarViagemPlanejada", {TSOAPArg::Of(Login), TSOAPArg::Of(Senha), TSOAPArg::Of(IdViagem), TSOAPArg::Of(Identificador), TSOAPArg::Of(Anomalia)});
}

// Builds the proxy on which the methods above are called. With UseWSDL the address is that of the
// service description, otherwise that of the service itself. A caller may bring its own HTTPRIO,
// already configured; its address is set anew here, so an object shared with another proxy changes
// address for that one too.
std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebService(bool UseWSDL, const QString &Addr,
                                                                  std::shared_ptr<THTTPRIO> HTTPRIO) {
  // An address that is given is used as it stands in both modes, so with UseWSDL it must already
  // lead to the description; "?WSDL" is added to the default address only.
  const QString endereco = !Addr.isEmpty() ? Addr : UseWSDL ? QString(wsravex::NS) + "?WSDL" : QString(wsravex::NS);
  // The pointer is shared, so the caller's object stays usable after the call; one created here is
  // kept alive by the proxy alone.
  std::shared_ptr<THTTPRIO> rio = HTTPRIO ? HTTPRIO : THTTPRIO::Create();
  // Binds the object to the SOAP port by its Guid, so the operation names are looked up in
  // kOperacoesSoap and not in the table of the text ports. The port was registered while the
  // module loaded, before this can normally run.
  rio->QueryInterface(wsravex::SiviraFullWebServiceSoapDef.Guid);
  if (UseWSDL) {
    rio->WSDLLocation = endereco;
    // Service and port choose an entry within the description. The direct mode sets neither, since
    // its URL is already the address to call.
    rio->Service = "SiviraFullWebService";
    rio->Port = "SiviraFullWebServiceSoap12";
  } else {
    rio->URL = endereco;
  }
  // Moved because the local pointer is not used again; the proxy takes over this share.
  return std::make_unique<SiviraFullWebServiceSoap>(std::move(rio));
}
