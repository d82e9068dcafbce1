// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.Logistica.h"

namespace Dominio::ObjetosDeValor::Embarcador::Logistica {

// Describes two record classes as constant tables, where each row gives an element's wire name,
// its kind and, for nested or enumerated types, the type's namespace and name. Row order matters
// because the header's accessors address values by row number from 0, so Localidade, the fifth
// row, is index 4.
static constexpr TElementDef kFronteiraElements[] = {
    {"CodigoFronteiraEmbarcador", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"FronteiraOutroLado", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Logistica, "Fronteira"},
    {"Localidade", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor, "Localidade"},
};
const TRemotableClassDef Fronteira::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Logistica, "Fronteira", kFronteiraElements, 5, &Fronteira::Create};

static constexpr TElementDef kSubareaClienteElements[] = {
    {"Area", TXSKind::String, 5},
    {"Codigo", TXSKind::Int, 1},
    {"CodigoCliente", TXSKind::Double, 1},
    {"Descricao", TXSKind::String, 5},
    {"TipoSubarea", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoTipoSubareaCliente"},
};
// The literal 5 repeats the row count and must change with the table.
const TRemotableClassDef SubareaCliente::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Logistica, "SubareaCliente", kSubareaClienteElements, 5, &SubareaCliente::Create};

}  // namespace
