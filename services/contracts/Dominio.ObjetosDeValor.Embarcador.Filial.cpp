// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.Filial.h"

namespace Dominio::ObjetosDeValor::Embarcador::Filial {

// Row position is the slot number that Filial's accessors pass as a literal. CNPJ sits in row 1,
// so CNPJ() reads GetString(1); a row inserted above it would make that call read Ativo.
static constexpr TElementDef kFilialElements[] = {
    {"Ativo", TXSKind::Boolean, 1},
    {"CNPJ", TXSKind::String, 5},
    {"CodigoAtividade", TXSKind::Int, 1},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"Endereco", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Endereco"},
    {"TipoFilial", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoFilial"},
};
// The 7 is the row count, kept by hand; change it together with the table.
const TRemotableClassDef Filial::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Filial, "Filial", kFilialElements, 7, &Filial::Create};

}  // namespace
