// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.Localidade.h"

namespace Dominio::ObjetosDeValor::Embarcador::Localidade {

// Defines the element tables and class descriptors for an address, its complementary data, a
// country and a region. Each table is paired with a descriptor carrying the contract name, the row
// count and a factory for the matching class. Row positions double as the slot numbers used by the
// accessors in the header, so both must change together. Contract rows also name the namespace and
// type of the nested object, which can differ from the element name: "Cidade" holds a
// "Localidade".
static constexpr TElementDef kEnderecoElements[] = {
    {"Bairro", TXSKind::String, 5},
    {"CEP", TXSKind::String, 5},
    {"CEPSemFormato", TXSKind::String, 5},
    {"Cidade", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor, "Localidade"},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"CodigoTelefonicoPais", TXSKind::String, 5},
    {"Complemento", TXSKind::String, 5},
    {"DDDTelefone", TXSKind::String, 5},
    {"DadosComplementares", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "EnderecoDadosComplementares"},
    {"EnderecoConcatenado", TXSKind::String, 5},
    {"InscricaoEstadual", TXSKind::String, 5},
    {"Latitude", TXSKind::String, 5},
    {"Logradouro", TXSKind::String, 5},
    {"Longitude", TXSKind::String, 5},
    {"Numero", TXSKind::String, 5},
    {"Telefone", TXSKind::String, 5},
    {"Telefone2", TXSKind::String, 5},
    {"UF", TXSKind::String, 5},
};
// 18 rows give slots 0 to 17, with UF last.
const TRemotableClassDef Endereco::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Endereco", kEnderecoElements, 18, &Endereco::Create};

static constexpr TElementDef kEnderecoDadosComplementaresElements[] = {
    {"Bairro", TXSKind::String, 5},
    {"Complemento", TXSKind::String, 5},
    {"Endereco", TXSKind::String, 5},
    {"NumeroLote", TXSKind::String, 5},
};
// The "Endereco" row in this table is a plain string, unrelated to the Endereco class described
// above.
const TRemotableClassDef EnderecoDadosComplementares::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "EnderecoDadosComplementares", kEnderecoDadosComplementaresElements, 4, &EnderecoDadosComplementares::Create};

static constexpr TElementDef kPaisElements[] = {
    {"CodigoPais", TXSKind::Int, 1},
    {"NomePais", TXSKind::String, 5},
    {"SiglaPais", TXSKind::String, 5},
};
const TRemotableClassDef Pais::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Pais", kPaisElements, 3, &Pais::Create};

static constexpr TElementDef kRegiaoElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"CodigoIntegracaoLocalidadePolo", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"IBGELocalidadePolo", TXSKind::Int, 1},
};
// Slot 3, the last of the 4 rows, is an Int, so its accessors use GetInt and SetInt.
const TRemotableClassDef Regiao::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Regiao", kRegiaoElements, 4, &Regiao::Create};

}  // namespace
