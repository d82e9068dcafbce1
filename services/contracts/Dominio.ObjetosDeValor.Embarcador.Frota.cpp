// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.Frota.h"

namespace Dominio::ObjetosDeValor::Embarcador::Frota {

// Marca and Modelo are plain strings in this table, whereas Veiculo describes its Modelo with a
// contract row. Giving a row here a Contract kind would also mean changing the accessor from
// GetString to GetContractAs.
static constexpr TElementDef kEquipamentoElements[] = {
    {"AnoFabricacao", TXSKind::Int, 1},
    {"AnoModelo", TXSKind::Int, 1},
    {"Ativo", TXSKind::Boolean, 1},
    {"CapacidadeTanque", TXSKind::Decimal, 1},
    {"CentroResultado", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Financeiro, "CentroResultado"},
    {"Chassi", TXSKind::String, 5},
    {"Codigo", TXSKind::Int, 1},
    {"Cor", TXSKind::String, 5},
    {"DataAquisicao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"Hodometro", TXSKind::Decimal, 1},
    {"Horimetro", TXSKind::Decimal, 1},
    {"Marca", TXSKind::String, 5},
    {"Modelo", TXSKind::String, 5},
    {"Numero", TXSKind::String, 5},
    {"Renavan", TXSKind::String, 5},
    {"Segmento", TXSKind::String, 5},
};
// Count 17 covers slots 0 to 16, Segmento being the last. The quoted name is what the table knows
// the class by, and renaming the C++ class does not alter it.
const TRemotableClassDef Equipamento::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Equipamento", kEquipamentoElements, 17, &Equipamento::Create};

// TipoVeiculo is the same enumeration that Veiculo uses in slot 48, here in slot 3; a change to
// the type string concerns both tables.
static constexpr TElementDef kMarcaElements[] = {
    {"Ativo", TXSKind::Boolean, 1},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"TipoVeiculo", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoVeiculo"},
};
// Namespace constant and quoted name together identify the class. The Marca row in kModeloElements
// repeats the same pair, so the two places have to agree.
const TRemotableClassDef Marca::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Marca", kMarcaElements, 4, &Marca::Create};

// Row 4 refers to Marca by namespace and name, not by C++ type, so nothing at compile time ties it
// to the Marca definition above.
static constexpr TElementDef kModeloElements[] = {
    {"Ativo", TXSKind::Boolean, 1},
    {"CodigoFIPE", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"Marca", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Marca"},
    {"NumeroEixos", TXSKind::Int, 1},
    {"PossuiArla32", TXSKind::Boolean, 1},
};
// Seven rows, slots 0 to 6. Removing Marca at row 4 would bring NumeroEixos to 4 and PossuiArla32
// to 5, and the count to 6.
const TRemotableClassDef Modelo::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Modelo", kModeloElements, 7, &Modelo::Create};

// Two rows share the Pessoa type and one uses Empresa, so the type name does not identify the
// element. TipoTACVeiculo takes its enumeration from NS_Dominio_Enumeradores, not from the
// Embarcador namespace used by the other enumeration rows in this file.
static constexpr TElementDef kProprietarioElements[] = {
    {"CIOT", TXSKind::String, 5},
    {"FornecedorValePedagio", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"NumeroCompraValePedagio", TXSKind::String, 5},
    {"ResponsavelValePedagio", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"TipoTACVeiculo", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoProprietarioVeiculo"},
    {"TransportadorTerceiro", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"ValorValePedagio", TXSKind::Decimal, 1},
};
// Create is public and static, which is what allows its address to be stored here as an ordinary
// function pointer.
const TRemotableClassDef Proprietario::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Proprietario", kProprietarioElements, 7, &Proprietario::Create};

// Same two rows as CentroResultado, but registered under the Frota namespace as its own class; the
// two are not interchangeable.
static constexpr TElementDef kSegmentoVeiculoElements[] = {
    {"Codigo", TXSKind::Int, 1},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef SegmentoVeiculo::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Frota, "SegmentoVeiculo", kSegmentoVeiculoElements, 2, &SegmentoVeiculo::Create};

// CodigoIntegracao is text and CodigoInterno an Int, though they sit side by side in slots 0 and
// 1. Swapping the rows would pair each accessor with the wrong kind.
static constexpr TElementDef kTecnologiaRastreadorElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"CodigoInterno", TXSKind::Int, 1},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef TecnologiaRastreador::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Frota, "TecnologiaRastreador", kTecnologiaRastreadorElements, 3, &TecnologiaRastreador::Create};

// Lacks the CodigoInterno row of the table above, so Descricao is slot 1 here and slot 2 there.
static constexpr TElementDef kTipoComunicacaoRastreadorElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef TipoComunicacaoRastreador::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Frota, "TipoComunicacaoRastreador", kTipoComunicacaoRastreadorElements, 2, &TipoComunicacaoRastreador::Create};

// Largest table here, in ordinal name order: RNTC comes before Reboques because capital N sorts
// ahead of small e. A row added early renumbers a long tail; one placed before Codigo would shift
// slots 8 to 53. The third value of PossuiTagValePedagio and TipoTagValePedagio is 5, unlike the 1
// on the other Boolean and Enumeration rows, so do not even them out. Reboques names Veiculo
// itself as its item type, which makes the description recursive.
static constexpr TElementDef kVeiculoElements[] = {
    {"Anexos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Anexo", TXSKind::Contract, "Anexo"},
    {"AnoFabricacao", TXSKind::Int, 1},
    {"AnoModelo", TXSKind::Int, 1},
    {"Ativo", TXSKind::Boolean, 1},
    {"CapacidadeKG", TXSKind::Int, 1},
    {"CapacidadeM3", TXSKind::Int, 1},
    {"CapacidadeMaximaTanque", TXSKind::Decimal, 1},
    {"CentroResultado", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Financeiro, "CentroResultado"},
    {"Codigo", TXSKind::Int, 1},
    {"Cor", TXSKind::String, 5},
    {"DataAquisicao", TXSKind::String, 5},
    {"DataRetiradaCtrn", TXSKind::String, 5},
    {"DataSuspensaoFim", TXSKind::String, 5},
    {"DataSuspensaoInicio", TXSKind::String, 5},
    {"DataValidadeGR", TXSKind::String, 5},
    {"DescricaoMarcaVeiculo", TXSKind::String, 5},
    {"DescricaoModeloVeiculo", TXSKind::String, 5},
    {"Equipamentos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Equipamento", TXSKind::Contract, "Equipamento"},
    {"GrupoPessoaSegmento", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "GrupoPessoa"},
    {"KilometragemAtual", TXSKind::Int, 1},
    {"MaxGross", TXSKind::Int, 1},
    {"Modelo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Modelo"},
    {"ModeloVeicular", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "ModeloVeicular"},
    {"MotivoBloqueio", TXSKind::String, 5},
    {"Motoristas", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Motorista", TXSKind::Contract, "Motorista"},
    {"NumeroCartaoValePedagio", TXSKind::String, 5},
    {"NumeroChassi", TXSKind::String, 5},
    {"NumeroContainer", TXSKind::String, 5},
    {"NumeroEquipamentoRastreador", TXSKind::String, 5},
    {"NumeroFrota", TXSKind::String, 5},
    {"NumeroMotor", TXSKind::String, 5},
    {"OrdemReboque", TXSKind::Int, 1},
    {"Placa", TXSKind::String, 5},
    {"PossuiRastreador", TXSKind::Boolean, 1},
    {"PossuiTagValePedagio", TXSKind::Boolean, 5},
    {"Proprietario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Proprietario"},
    {"RNTC", TXSKind::String, 5},
    {"Reboques", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo", TXSKind::Contract, "Veiculo"},
    {"Renavam", TXSKind::String, 5},
    {"SegmentoVeiculo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "SegmentoVeiculo"},
    {"Tara", TXSKind::Int, 1},
    {"TaraContainer", TXSKind::Int, 1},
    {"TecnologiaRastreador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "TecnologiaRastreador"},
    {"TipoCarroceria", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoCarroceria"},
    {"TipoComunicacaoRastreador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "TipoComunicacaoRastreador"},
    {"TipoPropriedadeVeiculo", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoPropriedadeVeiculo"},
    {"TipoRodado", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoRodado"},
    {"TipoTagValePedagio", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "ModoCompraValePedagioTarget"},
    {"TipoVeiculo", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoVeiculo"},
    {"Transportador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"UF", TXSKind::String, 5},
    {"ValorContainerAverbacao", TXSKind::Decimal, 1},
    {"XCampo", TXSKind::String, 5},
    {"XTexto", TXSKind::String, 5},
};
// Fifty-four rows, so the last valid slot is 53, XTexto. The self-reference in Reboques goes by
// name, so it does not need this definition to be finished first.
const TRemotableClassDef Veiculo::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo", kVeiculoElements, 54, &Veiculo::Create};

}  // namespace
