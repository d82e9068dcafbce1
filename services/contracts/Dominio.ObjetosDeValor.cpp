// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.h"

namespace Dominio::ObjetosDeValor {

static constexpr TElementDef kClienteElements[] = {
    {"Area", TXSKind::String, 5},
    {"Bairro", TXSKind::String, 5},
    {"CEP", TXSKind::String, 5},
    {"CPFCNPJ", TXSKind::String, 5},
    {"Cidade", TXSKind::String, 5},
    {"Cidades", TXSKind::List, 5, nullptr, nullptr, TXSKind::AnyType, "anyType"},
    {"ClassificacaoPessoaCor", TXSKind::String, 5},
    {"Codigo", TXSKind::Double, 1},
    {"CodigoAtividade", TXSKind::Int, 1},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"CodigoPais", TXSKind::Int, 1},
    {"Complemento", TXSKind::String, 5},
    {"DataCadastro", TXSKind::String, 5},
    {"DescricaoAtividade", TXSKind::String, 5},
    {"DescricaoPais", TXSKind::String, 5},
    {"Emails", TXSKind::String, 5},
    {"EmailsContador", TXSKind::String, 5},
    {"EmailsContato", TXSKind::String, 5},
    {"EmailsTransportador", TXSKind::String, 5},
    {"Endereco", TXSKind::String, 5},
    {"Exportacao", TXSKind::Boolean, 1},
    {"IM", TXSKind::String, 5},
    {"InscricaoSuframa", TXSKind::String, 5},
    {"Latitude", TXSKind::Double, 1},
    {"Localidade", TXSKind::Int, 1},
    {"Longitude", TXSKind::Double, 1},
    {"Nome", TXSKind::String, 5},
    {"NomeFantasia", TXSKind::String, 5},
    {"Numero", TXSKind::String, 5},
    {"NumeroDocumentoExportacao", TXSKind::String, 5},
    {"PontoTransbordo", TXSKind::Boolean, 1},
    {"RGIE", TXSKind::String, 5},
    {"Raio", TXSKind::Int, 1},
    {"RazaoSocial", TXSKind::String, 5},
    {"SalvarEndereco", TXSKind::Boolean, 1},
    {"SiglaPais", TXSKind::String, 5},
    {"StatusEmails", TXSKind::Boolean, 1},
    {"StatusEmailsContador", TXSKind::Boolean, 1},
    {"StatusEmailsContato", TXSKind::Boolean, 1},
    {"StatusEmailsTransportador", TXSKind::Boolean, 1},
    {"Subareas", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Logistica, "SubareaCliente", TXSKind::Contract, "SubareaCliente"},
    {"Telefone1", TXSKind::String, 5},
    {"Telefone2", TXSKind::String, 5},
    {"Tipo", TXSKind::String, 5},
    {"TipoArea", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoArea"},
    {"UF", TXSKind::String, 5},
};
const TRemotableClassDef Cliente::RemotableType{NS_Dominio_ObjetosDeValor, "Cliente", kClienteElements, 46, &Cliente::Create};

static constexpr TElementDef kEmpresaElements[] = {
    {"ANTT", TXSKind::String, 5},
    {"Bairro", TXSKind::String, 5},
    {"CEP", TXSKind::String, 5},
    {"CNAE", TXSKind::String, 5},
    {"CNPJ", TXSKind::String, 5},
    {"CodigoIBGECidade", TXSKind::Int, 1},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Complemento", TXSKind::String, 5},
    {"Contato", TXSKind::String, 5},
    {"DataEmissaoANTT", TXSKind::String, 5},
    {"DataFinalCertificado", TXSKind::String, 5},
    {"DataInicialCertificado", TXSKind::String, 5},
    {"DataValidadeANTT", TXSKind::String, 5},
    {"Email", TXSKind::String, 5},
    {"EmailAdministrativo", TXSKind::String, 5},
    {"EmailContador", TXSKind::String, 5},
    {"Endereco", TXSKind::String, 5},
    {"Fax", TXSKind::String, 5},
    {"InscricaoEstadual", TXSKind::String, 5},
    {"Inscricao_ST", TXSKind::String, 5},
    {"NomeContador", TXSKind::String, 5},
    {"NomeFantasia", TXSKind::String, 5},
    {"Numero", TXSKind::String, 5},
    {"OptanteSimplesNacional", TXSKind::Boolean, 5},
    {"RazaoSocial", TXSKind::String, 5},
    {"Responsavel", TXSKind::String, 5},
    {"SenhaCertificado", TXSKind::String, 5},
    {"SerieCertificado", TXSKind::String, 5},
    {"Status", TXSKind::String, 5},
    {"StatusEmail", TXSKind::Boolean, 1},
    {"StatusEmailAdministrativo", TXSKind::Boolean, 1},
    {"StatusEmailContador", TXSKind::Boolean, 1},
    {"Suframa", TXSKind::String, 5},
    {"Telefone", TXSKind::String, 5},
    {"TelefoneContador", TXSKind::String, 5},
    {"TelefoneContato", TXSKind::String, 5},
    {"TipoInclusaoPedagioBaseCalculoICMS", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoInclusaoPedagioBaseCalculoICMS"},
};
const TRemotableClassDef Empresa::RemotableType{NS_Dominio_ObjetosDeValor, "Empresa", kEmpresaElements, 37, &Empresa::Create};

static constexpr TElementDef kFilialElements[] = {
    {"CNPJ", TXSKind::String, 5},
    {"Codigo", TXSKind::Int, 1},
    {"NomeFantasia", TXSKind::String, 5},
    {"RazaoSocial", TXSKind::String, 5},
};
const TRemotableClassDef Filial::RemotableType{NS_Dominio_ObjetosDeValor, "Filial", kFilialElements, 4, &Filial::Create};

static constexpr TElementDef kLocalidadeElements[] = {
    {"Atualizar", TXSKind::Boolean, 1},
    {"Codigo", TXSKind::Int, 1},
    {"CodigoDocumento", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"IBGE", TXSKind::Int, 1},
    {"Pais", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Pais"},
    {"Regiao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Regiao"},
    {"SiglaUF", TXSKind::String, 5},
};
const TRemotableClassDef Localidade::RemotableType{NS_Dominio_ObjetosDeValor, "Localidade", kLocalidadeElements, 9, &Localidade::Create};

static constexpr TElementDef kMotoristaElements[] = {
    {"Ativo", TXSKind::Boolean, 1},
    {"CPF", TXSKind::String, 5},
    {"Codigo", TXSKind::Int, 1},
    {"Excluir", TXSKind::Boolean, 1},
    {"Nome", TXSKind::String, 5},
};
const TRemotableClassDef Motorista::RemotableType{NS_Dominio_ObjetosDeValor, "Motorista", kMotoristaElements, 5, &Motorista::Create};

}  // namespace
