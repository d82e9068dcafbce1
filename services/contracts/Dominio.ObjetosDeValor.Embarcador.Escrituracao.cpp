// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.Escrituracao.h"

namespace Dominio::ObjetosDeValor::Embarcador::Escrituracao {

static constexpr TElementDef kRetornoIntegracaoPagamentoElements[] = {
    {"MensagemRetorno", TXSKind::String, 5},
    {"ProcessadoSucesso", TXSKind::Boolean, 1},
    {"ProtolocoIntegracao", TXSKind::Int, 1},
};
const TRemotableClassDef RetornoIntegracaoPagamento::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Escrituracao, "RetornoIntegracaoPagamento", kRetornoIntegracaoPagamentoElements, 3, &RetornoIntegracaoPagamento::Create};

}  // namespace
