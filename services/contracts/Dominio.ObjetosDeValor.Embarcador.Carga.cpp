// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"

namespace Dominio::ObjetosDeValor::Embarcador::Carga {

// Spells out, for the contract classes of this namespace, the rows that describe their members and
// the class record that ties those rows to a namespace, a name and a factory. A row gives a
// member's name and kind; Contract and Enumeration rows add the namespace and name of their type,
// and List rows add the kind and name of their items. A row's position is its index: the accessors
// in the header address members by that number, so table and header have to change together.
static constexpr TElementDef kAgrupamentoCargaElements[] = {
    {"ProtocoloCargaAgrupadora", TXSKind::Int, 1},
    {"ProtocoloCargasAgrupadas", TXSKind::List, 5, nullptr, nullptr, TXSKind::Int, "int"},
};
// The 2 is the row count, typed by hand and not taken from the array, so a third row needs a 3
// here as well. The factory pointer lets code that holds just this record build an
// AgrupamentoCarga.
const TRemotableClassDef AgrupamentoCarga::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "AgrupamentoCarga", kAgrupamentoCargaElements, 2, &AgrupamentoCarga::Create};

// Arquivo is an ordinary String row like Extensao and Nome, so any encoding of its content is up
// to the code that fills or reads it; the table does not mark it as binary.
static constexpr TElementDef kAnexoElements[] = {
    {"Arquivo", TXSKind::String, 5},
    {"Extensao", TXSKind::String, 5},
    {"Nome", TXSKind::String, 5},
};
const TRemotableClassDef Anexo::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Anexo", kAnexoElements, 3, &Anexo::Create};

// Rows are sorted by character code. A new row put in its sorted place pushes the later ones down
// by one: a row between CNPJSeguradora and NomeSeguradora would move NomeSeguradora from 2 to 3,
// and its three accessors would have to follow.
static constexpr TElementDef kAverbacaoElements[] = {
    {"CNPJResponsavel", TXSKind::String, 5},
    {"CNPJSeguradora", TXSKind::String, 5},
    {"NomeSeguradora", TXSKind::String, 5},
    {"NumeroApolice", TXSKind::String, 5},
    {"NumeroAverbacao", TXSKind::String, 5},
};
const TRemotableClassDef Averbacao::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Averbacao", kAverbacaoElements, 5, &Averbacao::Create};

// The MontagemCarga namespace has an array of this same name with different rows, Bloco and
// Codigo. Internal linkage and the separate namespaces keep the two from clashing.
static constexpr TElementDef kBlocoCarregamentoElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
// The name string is the same as in the MontagemCarga record, so the namespace constant is what
// tells the two contracts apart.
const TRemotableClassDef BlocoCarregamento::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "BlocoCarregamento", kBlocoCarregamentoElements, 2, &BlocoCarregamento::Create};

// Produto is a String at row 3, not a nested contract, and it splits the Decimal rows: those sit
// at 1, 2 and 4 to 7. Count from the top of the table when checking an accessor's number.
static constexpr TElementDef kCargaPedidoProdutoElements[] = {
    {"NumeroLotePedidoProdutoLote", TXSKind::String, 5},
    {"PesoTotalEmbalagem", TXSKind::Decimal, 1},
    {"PesoUnitario", TXSKind::Decimal, 1},
    {"Produto", TXSKind::String, 5},
    {"Quantidade", TXSKind::Decimal, 1},
    {"QuantidadePlanejada", TXSKind::Decimal, 1},
    {"Valor", TXSKind::Decimal, 1},
    {"ValorUnitario", TXSKind::Decimal, 1},
};
// With 8 rows the highest index is 7, which is what the ValorUnitario accessors use.
const TRemotableClassDef CargaPedidoProduto::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "CargaPedidoProduto", kCargaPedidoProdutoElements, 8, &CargaPedidoProduto::Create};

// Shows the different row shapes side by side. ProtocolosPedidos has a null namespace and type
// name because its items are plain ints, described by the last two columns.
// BlocosPedidosCarregamento is a list of contracts, so it fills the type columns and repeats the
// type name as the item name. Reboque1 and Veiculo share one Frota type and differ in the member
// name alone.
static constexpr TElementDef kCarregamentoElements[] = {
    {"BlocosPedidosCarregamento", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "BlocosPedidosCarregamento", TXSKind::Contract, "BlocosPedidosCarregamento"},
    {"CodigoIntegracaoFilial", TXSKind::String, 5},
    {"CodigoIntegracaoTipoCarga", TXSKind::String, 5},
    {"CodigoIntegracaoTipoOperacao", TXSKind::String, 5},
    {"CodigoModeloVeicular", TXSKind::String, 5},
    {"Motorista", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Motorista"},
    {"NumeroCarregamento", TXSKind::String, 5},
    {"Observacao", TXSKind::String, 5},
    {"ProtocoloCarregamento", TXSKind::Int, 1},
    {"ProtocoloIntegracaoCarga", TXSKind::Int, 1},
    {"ProtocoloPreCarga", TXSKind::String, 5},
    {"ProtocolosPedidos", TXSKind::List, 5, nullptr, nullptr, TXSKind::Int, "int"},
    {"Reboque1", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
    {"Veiculo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
};
// Fourteen rows give indexes 0 to 13, and the last, Veiculo, is 13. A row added without raising
// this 14 would leave the record and the array in disagreement, with no compile error from the
// literal itself.
const TRemotableClassDef Carregamento::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Carregamento", kCarregamentoElements, 14, &Carregamento::Create};

// Motoristas is a list here, while Carregamento has a single Motorista row. The member name is
// plural but the item name stays the singular contract name.
static constexpr TElementDef kCarregamentoPreCargaElements[] = {
    {"Motoristas", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Motorista", TXSKind::Contract, "Motorista"},
    {"NumeroPreCarga", TXSKind::String, 5},
    {"Transportador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"Veiculo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
};
const TRemotableClassDef CarregamentoPreCarga::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "CarregamentoPreCarga", kCarregamentoPreCargaElements, 4, &CarregamentoPreCarga::Create};

// BlocoCarregamento, EmpresaResponsavel, FaixaTemperatura and TipoDetalhe have the same two rows,
// yet each keeps its own array, so a row added to one contract does not change the others.
static constexpr TElementDef kCentroCustoElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef CentroCusto::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "CentroCusto", kCentroCustoElements, 2, &CentroCusto::Create};

// The strings are the contract's member names, so DencidadeProduto must keep exactly this
// spelling. Tara is an Int here but a Decimal in TipoContainer, and CodigoIntegracao is an Int
// although many other tables have it as a String; copying rows between tables can therefore bring
// in the wrong kind.
static constexpr TElementDef kContainerElements[] = {
    {"Atualizar", TXSKind::Boolean, 1},
    {"Codigo", TXSKind::Int, 1},
    {"CodigoIntegracao", TXSKind::Int, 1},
    {"DencidadeProduto", TXSKind::Decimal, 1},
    {"Descricao", TXSKind::String, 5},
    {"InativarCadastro", TXSKind::Boolean, 1},
    {"Lacre1", TXSKind::String, 5},
    {"Lacre2", TXSKind::String, 5},
    {"Lacre3", TXSKind::String, 5},
    {"Numero", TXSKind::String, 5},
    {"PesoLiquido", TXSKind::Decimal, 1},
    {"Tara", TXSKind::Int, 1},
    {"TipoContainer", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoContainer"},
    {"TipoPropriedade", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoPropriedadeContainer"},
    {"Volume", TXSKind::Decimal, 1},
};
const TRemotableClassDef Container::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Container", kContainerElements, 15, &Container::Create};

// Three nested contracts from three namespaces: Carga, Pessoas and Frota. The type name need not
// resemble the member name, as TransportadorDistribuidor is an Empresa.
static constexpr TElementDef kDistribuicaoElements[] = {
    {"TipoOperacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoOperacao"},
    {"TransportadorDistribuidor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"Veiculo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
};
const TRemotableClassDef Distribuicao::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Distribuicao", kDistribuicaoElements, 3, &Distribuicao::Create};

// Coluna and Piso have 5 in the third column where Codigo, also an Int, has 1. The kind does not
// fix that column, so copy it from the contract and not from a neighbouring row.
static constexpr TElementDef kDivisaoCapacidadeModeloVeicularElements[] = {
    {"Capacidade", TXSKind::Decimal, 1},
    {"Codigo", TXSKind::Int, 1},
    {"Coluna", TXSKind::Int, 5},
    {"Descricao", TXSKind::String, 5},
    {"Piso", TXSKind::Int, 5},
    {"UnidadeDeMedida", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "UnidadeDeMedida"},
};
const TRemotableClassDef DivisaoCapacidadeModeloVeicular::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "DivisaoCapacidadeModeloVeicular", kDivisaoCapacidadeModeloVeicularElements, 6, &DivisaoCapacidadeModeloVeicular::Create};

// A single CodigoIntegracao row with no Descricao, unlike the other small code tables, which is
// why the count below is 1.
static constexpr TElementDef kDocaElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
};
const TRemotableClassDef Doca::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Doca", kDocaElements, 1, &Doca::Create};

// The creation date is a String row, so the table fixes no date format. DataCriacaoEDI stands
// before EDI because the sort goes by the member's first letter, not by subject.
static constexpr TElementDef kEDINotfisElements[] = {
    {"DataCriacaoEDI", TXSKind::String, 5},
    {"EDI", TXSKind::String, 5},
    {"ProtocoloCarga", TXSKind::Int, 1},
};
const TRemotableClassDef EDINotfis::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "EDINotfis", kEDINotfisElements, 3, &EDINotfis::Create};

// Carries a code and a description and is not linked to the Empresa contract from Pessoas that
// other tables use for a company.
static constexpr TElementDef kEmpresaResponsavelElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef EmpresaResponsavel::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "EmpresaResponsavel", kEmpresaResponsavelElements, 2, &EmpresaResponsavel::Create};

// Holds no temperature limits: the range is named by its code and description, and the figures are
// not part of this contract.
static constexpr TElementDef kFaixaTemperaturaElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef FaixaTemperatura::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "FaixaTemperatura", kFaixaTemperaturaElements, 2, &FaixaTemperatura::Create};

// Aprovadores refers to its item type by namespace and name strings, not by the address of the
// table below. The order of the tables is therefore free, but a mistyped string would still
// compile.
static constexpr TElementDef kFreteNegociadoElements[] = {
    {"Aprovadores", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "FreteNegociadoAprovador", TXSKind::Contract, "FreteNegociadoAprovador"},
    {"CPFOperador", TXSKind::String, 5},
    {"NomeOperador", TXSKind::String, 5},
};
const TRemotableClassDef FreteNegociado::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "FreteNegociado", kFreteNegociadoElements, 3, &FreteNegociado::Create};

// Describes one item of the Aprovadores list in FreteNegociado. The name in its record has to stay
// equal to the type name given in that list's row.
static constexpr TElementDef kFreteNegociadoAprovadorElements[] = {
    {"CPF", TXSKind::String, 5},
    {"Nome", TXSKind::String, 5},
};
const TRemotableClassDef FreteNegociadoAprovador::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "FreteNegociadoAprovador", kFreteNegociadoAprovadorElements, 2, &FreteNegociadoAprovador::Create};

// CNPJ and CPF come before CodigoIntegracao because capitals sort ahead of small letters: the N
// and P in second place precede the o. PerfilAcesso, at 6, is the one nested contract and comes
// from the Usuarios namespace.
static constexpr TElementDef kFuncionarioElements[] = {
    {"CNPJ", TXSKind::String, 5},
    {"CPF", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Email", TXSKind::String, 5},
    {"Login", TXSKind::String, 5},
    {"Nome", TXSKind::String, 5},
    {"PerfilAcesso", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Usuarios, "PerfilAcesso"},
    {"RG", TXSKind::String, 5},
    {"Telefone", TXSKind::String, 5},
    {"TipoComercial", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoComercial"},
};
const TRemotableClassDef Funcionario::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Funcionario", kFuncionarioElements, 10, &Funcionario::Create};

// Two members differ in name from their types: DivisaoCapacidade is a list of
// DivisaoCapacidadeModeloVeicular, and TipoModeloVeicular is the enumeration
// TipoModeloVeicularCarga. The type columns need the type's name, not the member's.
static constexpr TElementDef kModeloVeicularElements[] = {
    {"CodigoAgrupamentoCarga", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"CodigoInterno", TXSKind::Int, 1},
    {"Descricao", TXSKind::String, 5},
    {"DivisaoCapacidade", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "DivisaoCapacidadeModeloVeicular", TXSKind::Contract, "DivisaoCapacidadeModeloVeicular"},
    {"QuantidadeExtraExcedenteTolerado", TXSKind::Decimal, 1},
    {"TipoModeloVeicular", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoModeloVeicularCarga"},
};
const TRemotableClassDef ModeloVeicular::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "ModeloVeicular", kModeloVeicularElements, 7, &ModeloVeicular::Create};

// Bank details occur twice with one item type, once as the single DadosBancarios at 5 and once as
// ListaDadosBancarios at 20. Ativo and the enumerations Escolaridade, EstadoCivil and
// OrgaoEmissorRG have 5 in the third column, while the enumeration tipoMotorista has 1.
// tipoMotorista begins with a small letter, which sorts after the capitals, so it closes the table
// at 29.
static constexpr TElementDef kMotoristaElements[] = {
    {"Ativo", TXSKind::Boolean, 5},
    {"CPF", TXSKind::String, 5},
    {"CategoriaCNH", TXSKind::String, 5},
    {"Codigo", TXSKind::Int, 1},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"DadosBancarios", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "DadosBancarios"},
    {"DataAdmissao", TXSKind::String, 5},
    {"DataEmissaoRG", TXSKind::String, 5},
    {"DataHabilitacao", TXSKind::String, 5},
    {"DataNascimento", TXSKind::String, 5},
    {"DataSuspensaoFim", TXSKind::String, 5},
    {"DataSuspensaoInicio", TXSKind::String, 5},
    {"DataValidadeGR", TXSKind::String, 5},
    {"DataVencimentoHabilitacao", TXSKind::String, 5},
    {"Email", TXSKind::String, 5},
    {"Endereco", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Endereco"},
    {"Escolaridade", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "Escolaridade"},
    {"EstadoCivil", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "EstadoCivil"},
    {"EstadoRG", TXSKind::String, 5},
    {"ListaContatos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "MotoristaContato", TXSKind::Contract, "MotoristaContato"},
    {"ListaDadosBancarios", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "DadosBancarios", TXSKind::Contract, "DadosBancarios"},
    {"MotivoBloqueio", TXSKind::String, 5},
    {"Nome", TXSKind::String, 5},
    {"NumeroCartao", TXSKind::String, 5},
    {"NumeroHabilitacao", TXSKind::String, 5},
    {"NumeroPISPASEP", TXSKind::String, 5},
    {"OrgaoEmissorRG", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Enumerador, "OrgaoEmissorRG"},
    {"RG", TXSKind::String, 5},
    {"Transportador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"tipoMotorista", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoMotorista"},
};
// The largest table of this namespace: 30 rows, indexes 0 to 29. An insertion near the top, say
// after Ativo, would shift 29 members and their accessors.
const TRemotableClassDef Motorista::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Motorista", kMotoristaElements, 30, &Motorista::Create};

// Describes one item of Motorista's ListaContatos. TipoParentesco is an enumeration and not free
// text, so its row names the type and its namespace.
static constexpr TElementDef kMotoristaContatoElements[] = {
    {"CPF", TXSKind::String, 5},
    {"DataNascimento", TXSKind::String, 5},
    {"Email", TXSKind::String, 5},
    {"Nome", TXSKind::String, 5},
    {"Telefone", TXSKind::String, 5},
    {"TipoParentesco", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoParentesco"},
};
const TRemotableClassDef MotoristaContato::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "MotoristaContato", kMotoristaContatoElements, 6, &MotoristaContato::Create};

// CodigoIMO and CodigoIRIN precede CodigoIntegracao because the capitals M and R sort before a
// small n. CodigoIntegracao is an Int among String codes, which matters when picking the accessor
// for index 6.
static constexpr TElementDef kNavioElements[] = {
    {"Atualizar", TXSKind::Boolean, 1},
    {"Codigo", TXSKind::Int, 1},
    {"CodigoDocumento", TXSKind::String, 5},
    {"CodigoEmbarcacao", TXSKind::String, 5},
    {"CodigoIMO", TXSKind::String, 5},
    {"CodigoIRIN", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::Int, 1},
    {"Descricao", TXSKind::String, 5},
    {"InativarCadastro", TXSKind::Boolean, 1},
    {"TipoEmbarcacao", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoEmbarcacao"},
};
const TRemotableClassDef Navio::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Navio", kNavioElements, 10, &Navio::Create};

// Localidade takes its type from the Localidade namespace, but the type itself is called Endereco.
// DiasAntesDoPodParaEnvioDaDocumentacao has 5 in the third column, unlike the other Int rows here,
// which have 1.
static constexpr TElementDef kPortoElements[] = {
    {"AtivarDespachanteComoConsignatario", TXSKind::Boolean, 1},
    {"Atualizar", TXSKind::Boolean, 1},
    {"Codigo", TXSKind::Int, 1},
    {"CodigoDocumento", TXSKind::String, 5},
    {"CodigoIATA", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::Int, 1},
    {"CodigoMercante", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"DiasAntesDoPodParaEnvioDaDocumentacao", TXSKind::Int, 5},
    {"Empresa", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"InativarCadastro", TXSKind::Boolean, 1},
    {"Localidade", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Endereco"},
    {"QuantidadeHorasFaturamentoAutomatico", TXSKind::Int, 1},
};
const TRemotableClassDef Porto::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto", kPortoElements, 13, &Porto::Create};

// Same member names as CentroCusto, but CodigoIntegracao is an Int here, so the two tables are not
// interchangeable.
static constexpr TElementDef kPropostaComercialElements[] = {
    {"CodigoIntegracao", TXSKind::Int, 1},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef PropostaComercial::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "PropostaComercial", kPropostaComercialElements, 2, &PropostaComercial::Create};

// The port is a Porto and the terminal a TerminalPorto, both full nested contracts and not codes.
// The three Data rows are Strings, so their format is left to the sender and the receiver.
static constexpr TElementDef kScheduleElements[] = {
    {"Atualizar", TXSKind::Boolean, 1},
    {"DataDeadLine", TXSKind::String, 5},
    {"DataPrevisaoChegadaNavio", TXSKind::String, 5},
    {"DataPrevisaoSaidaNavio", TXSKind::String, 5},
    {"ETAConfirmado", TXSKind::Boolean, 1},
    {"ETSConfirmado", TXSKind::Boolean, 1},
    {"InativarCadastro", TXSKind::Boolean, 1},
    {"PortoAtracacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto"},
    {"TerminalAtracacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TerminalPorto"},
};
const TRemotableClassDef Schedule::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Schedule", kScheduleElements, 9, &Schedule::Create};

// Terminal is a Pessoa from the Pessoas namespace, whereas the Terminal row of Transbordo is a
// TerminalPorto. The same member name therefore leads to different types in the two tables.
static constexpr TElementDef kTerminalPortoElements[] = {
    {"Atualizar", TXSKind::Boolean, 1},
    {"Codigo", TXSKind::Int, 1},
    {"CodigoDocumento", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::Int, 1},
    {"CodigoMercante", TXSKind::String, 5},
    {"CodigoObservacaoContribuinte", TXSKind::String, 5},
    {"CodigoTerminal", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"InativarCadastro", TXSKind::Boolean, 1},
    {"Porto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto"},
    {"QuantidadeDiasEnvioDocumentacao", TXSKind::Int, 1},
    {"Terminal", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
};
const TRemotableClassDef TerminalPorto::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TerminalPorto", kTerminalPortoElements, 12, &TerminalPorto::Create};

// A list of plain strings leaves the namespace and type name null and gives String and "string" as
// item kind and item name, just as int lists do with Int and "int".
static constexpr TElementDef kTipoCargaEmbarcadorElements[] = {
    {"CNPJsDoTipoCargaNoEmbarcador", TXSKind::List, 5, nullptr, nullptr, TXSKind::String, "string"},
    {"ClasseONU", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"CodigoPSNONU", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"ObservacaoONU", TXSKind::String, 5},
    {"SequenciaONU", TXSKind::String, 5},
};
const TRemotableClassDef TipoCargaEmbarcador::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoCargaEmbarcador", kTipoCargaEmbarcadorElements, 7, &TipoCargaEmbarcador::Create};

// TEU and FFE are Strings although the weights and measures around them are Decimals. TEU stands
// before Tara because a capital E sorts ahead of a small a.
static constexpr TElementDef kTipoContainerElements[] = {
    {"Atualizar", TXSKind::Boolean, 1},
    {"Codigo", TXSKind::Int, 1},
    {"CodigoDocumento", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::Int, 1},
    {"Descricao", TXSKind::String, 5},
    {"FFE", TXSKind::String, 5},
    {"InativarCadastro", TXSKind::Boolean, 1},
    {"MetrosCubicos", TXSKind::Decimal, 1},
    {"PesoLiquido", TXSKind::Decimal, 1},
    {"PesoMaximo", TXSKind::Decimal, 1},
    {"TEU", TXSKind::String, 5},
    {"Tara", TXSKind::Decimal, 1},
    {"Valor", TXSKind::Decimal, 1},
};
const TRemotableClassDef TipoContainer::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoContainer", kTipoContainerElements, 13, &TipoContainer::Create};

// The name says nothing about which kind of detail is meant; the contract carries a code and a
// description and leaves the kind to the member that uses it.
static constexpr TElementDef kTipoDetalheElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef TipoDetalhe::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoDetalhe", kTipoDetalheElements, 2, &TipoDetalhe::Create};

// The four multimodal rows have a member name equal to the enumeration's name, so the string
// appears twice on purpose: first as the member, then as the type. The two CNPJ lists hold strings
// and have no type name.
static constexpr TElementDef kTipoOperacaoElements[] = {
    {"Atualizar", TXSKind::Boolean, 1},
    {"BloquearEmissaoDeEntidadeSemCadastro", TXSKind::Boolean, 1},
    {"BloquearEmissaoDosDestinatario", TXSKind::Boolean, 1},
    {"CNPJsDaOperacao", TXSKind::List, 5, nullptr, nullptr, TXSKind::String, "string"},
    {"CNPJsDestinatariosNaoAutorizados", TXSKind::List, 5, nullptr, nullptr, TXSKind::String, "string"},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"ModalPropostaMultimodal", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "ModalPropostaMultimodal"},
    {"TipoCobrancaMultimodal", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoCobrancaMultimodal"},
    {"TipoPropostaMultimodal", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoPropostaMultimodal"},
    {"TipoServicoMultimodal", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoServicoMultimodal"},
};
const TRemotableClassDef TipoOperacao::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoOperacao", kTipoOperacaoElements, 11, &TipoOperacao::Create};

// Four of the six rows nest whole contracts. Viagem in turn has a Navio row of its own, so a ship
// can occur at two levels under one Transbordo, as separate values.
static constexpr TElementDef kTransbordoElements[] = {
    {"CodigoIntegracao", TXSKind::Int, 1},
    {"Navio", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Navio"},
    {"Porto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto"},
    {"Sequencia", TXSKind::Int, 1},
    {"Terminal", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TerminalPorto"},
    {"Viagem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Viagem"},
};
const TRemotableClassDef Transbordo::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Transbordo", kTransbordoElements, 6, &Transbordo::Create};

// The contract is UnidadeDeMedida and its enumeration member is UnidadeMedida, without the De.
// That enumeration lies directly under Dominio, so its row uses NS_Dominio_Enumeradores and not
// the Embarcador constant found in the other tables.
static constexpr TElementDef kUnidadeDeMedidaElements[] = {
    {"Codigo", TXSKind::Int, 1},
    {"Descricao", TXSKind::String, 5},
    {"UnidadeMedida", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "UnidadeMedida"},
};
const TRemotableClassDef UnidadeDeMedida::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "UnidadeDeMedida", kUnidadeDeMedidaElements, 3, &UnidadeDeMedida::Create};

// Port and terminal stand on the voyage itself, at 13 and 15, and again in each item of Schedules,
// at 14. The table sets up no link between the two levels.
static constexpr TElementDef kViagemElements[] = {
    {"Atualizar", TXSKind::Boolean, 1},
    {"Codigo", TXSKind::Int, 1},
    {"CodigoIntegracao", TXSKind::Int, 1},
    {"DataDeadLine", TXSKind::String, 5},
    {"DataPrevisaoChegadaNavio", TXSKind::String, 5},
    {"DataPrevisaoSaidaNavio", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"Direcao", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "DirecaoViagemMultimodal"},
    {"ETAConfirmado", TXSKind::Boolean, 1},
    {"ETSConfirmado", TXSKind::Boolean, 1},
    {"InativarCadastro", TXSKind::Boolean, 1},
    {"Navio", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Navio"},
    {"NumeroViagem", TXSKind::Int, 1},
    {"PortoAtracacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto"},
    {"Schedules", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Schedule", TXSKind::Contract, "Schedule"},
    {"TerminalAtracacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TerminalPorto"},
};
// Sixteen rows, indexes 0 to 15; TerminalAtracacao uses the last one.
const TRemotableClassDef Viagem::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Viagem", kViagemElements, 16, &Viagem::Create};

}  // namespace
