// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento.h"

namespace Dominio::ObjetosDeValor::WebService::Carga::Agrupamento {

// Describes three contract types for the wire. Each type has a constexpr row table and a
// RemotableType that joins that table to a namespace, a type name, a row count and a factory. The
// class accessors reach their fields by row position, so the row order here and the indexes in the
// header have to agree. Agrupador is the outer type; its Pedidos and Roteirizacao rows point to
// the other two by namespace and name, not by address, so the definitions may stand in any order.
static constexpr TElementDef kAgrupadorElements[] = {
    {"CodigoAgrupador", TXSKind::String, 5},
    {"DataPrevisaoInicioViagem", TXSKind::String, 5},
    {"Pedidos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga_Agrupamento, "PedidoAgrupamento", TXSKind::Contract, "PedidoAgrupamento"},
    {"Roteirizacao", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga_Agrupamento, "Roteirizacao", TXSKind::Contract, "Roteirizacao"},
    {"TipoViagem", TXSKind::String, 5},
    {"Transportadora", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"Veiculo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
};
// The 7 is written by hand and has to equal the rows above, whose indexes run from 0
// (CodigoAgrupador) to 6 (Veiculo).
const TRemotableClassDef Agrupador::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga_Agrupamento, "Agrupador", kAgrupadorElements, 7, &Agrupador::Create};

// Rows 2 and 8 both name the Pessoa type, so only position and element name tell Expedidor from
// Recebedor.
static constexpr TElementDef kPedidoAgrupamentoElements[] = {
    {"DataCarregamento", TXSKind::String, 5},
    {"DataPrevisaoEntrega", TXSKind::String, 5},
    {"Expedidor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"IDIntegracao", TXSKind::Int, 1},
    {"NotasFiscal", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "NotaFiscal", TXSKind::Contract, "NotaFiscal"},
    {"NumeroCarga", TXSKind::String, 5},
    {"NumeroPedido", TXSKind::String, 5},
    {"PedidoDeEncaixe", TXSKind::Boolean, 1},
    {"Recebedor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Reentrega", TXSKind::Boolean, 1},
};
const TRemotableClassDef PedidoAgrupamento::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga_Agrupamento, "PedidoAgrupamento", kPedidoAgrupamentoElements, 10, &PedidoAgrupamento::Create};

static constexpr TElementDef kRoteirizacaoElements[] = {
    {"DataInicioDescarregamento", TXSKind::String, 5},
    {"DataPrevisaoChegada", TXSKind::String, 5},
    {"Destinatario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"IdEntrega", TXSKind::String, 5},
    {"JanelaDeRecebimento", TXSKind::String, 5},
    {"Sequencia", TXSKind::Int, 1},
    {"TempoDescarregamentoMinutos", TXSKind::Int, 1},
};
const TRemotableClassDef Roteirizacao::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga_Agrupamento, "Roteirizacao", kRoteirizacaoElements, 7, &Roteirizacao::Create};

}  // namespace
