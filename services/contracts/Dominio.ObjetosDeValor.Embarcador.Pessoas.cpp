// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.Pessoas.h"

namespace Dominio::ObjetosDeValor::Embarcador::Pessoas {

// Row position is the slot number, so CodigoBanco is 0 and NomeBanco is 1. The strings are the
// names used on the wire and have to match the contract letter for letter.
static constexpr TElementDef kBancoElements[] = {
    {"CodigoBanco", TXSKind::String, 5},
    {"NomeBanco", TXSKind::String, 5},
};
// The literal 2 is the row count and is not computed from the array. Adding a row without raising
// it would leave the new row outside the count; raising it too far would reach past the end of the
// table.
const TRemotableClassDef Banco::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Banco", kBancoElements, 2, &Banco::Create};

// Ordinal order puts DataFim before DataInicio, so the end date is slot 1 and the start date slot
// 2. Both are DateTime, so swapping them would go unnoticed by the compiler.
static constexpr TElementDef kCertificadoElements[] = {
    {"CertificadoAtivo", TXSKind::Boolean, 1},
    {"DataFim", TXSKind::DateTime, 1},
    {"DataInicio", TXSKind::DateTime, 1},
};
const TRemotableClassDef Certificado::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Certificado", kCertificadoElements, 3, &Certificado::Create};

// PortadorConta refers to Pessoa, and Pessoa has a DadosBancarios element, so the types form a
// cycle. Code that walks the definitions needs a stop condition. Nested types are given by
// namespace and name, which lets this table mention Pessoa before its definition appears.
static constexpr TElementDef kDadosBancariosElements[] = {
    {"Agencia", TXSKind::String, 5},
    {"Banco", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Banco"},
    {"DigitoAgencia", TXSKind::String, 5},
    {"NumeroConta", TXSKind::String, 5},
    {"PortadorConta", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"TipoContaBanco", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoContaBanco"},
};
const TRemotableClassDef DadosBancarios::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "DadosBancarios", kDadosBancariosElements, 6, &DadosBancarios::Create};

// Rows are in ordinal order, capitals first, which puts CNPJ before Certificado and RNTRC before
// RazaoSocial. The third cell does not follow from the kind: Ativo and SimplesNacional are both
// Boolean but have 5 and 1, so take it from the contract for each row.
static constexpr TElementDef kEmpresaElements[] = {
    {"Atividade", TXSKind::Int, 1},
    {"Ativo", TXSKind::Boolean, 5},
    {"CNPJ", TXSKind::String, 5},
    {"Certificado", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Certificado"},
    {"CodigoDocumento", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"DadosBancarios", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "DadosBancarios"},
    {"Emails", TXSKind::String, 5},
    {"EmissaoDocumentosForaDoSistema", TXSKind::Boolean, 1},
    {"Endereco", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Endereco"},
    {"IE", TXSKind::String, 5},
    {"InscricaoMunicipal", TXSKind::String, 5},
    {"InscricaoST", TXSKind::String, 5},
    {"LiberacaoParaPagamentoAutomatico", TXSKind::Boolean, 1},
    {"NomeFantasia", TXSKind::String, 5},
    {"RNTRC", TXSKind::String, 5},
    {"RazaoSocial", TXSKind::String, 5},
    {"RegimeTributario", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "RegimeTributario"},
    {"SimplesNacional", TXSKind::Boolean, 1},
};
const TRemotableClassDef Empresa::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa", kEmpresaElements, 19, &Empresa::Create};

// A List row has two cells more than a Contract row: the item's kind and a second name, here equal
// to the type name. TiposOperacaoes is the wire name as it stands, so altering its spelling would
// change the message.
static constexpr TElementDef kGrupoPessoaElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"ModelosVeiculares", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "ModeloVeicular", TXSKind::Contract, "ModeloVeicular"},
    {"TiposOperacaoes", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoOperacao", TXSKind::Contract, "TipoOperacao"},
};
const TRemotableClassDef GrupoPessoa::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "GrupoPessoa", kGrupoPessoaElements, 4, &GrupoPessoa::Create};

// The element name and the type name can differ: ParametroRateioFormulaExclusivo has the type
// ParametroRateioFormula. The namespace varies too, since TipoPessoa comes from
// NS_Dominio_Enumeradores while the other enumerations here use the Embarcador one. Codigo is a
// String, though CodigoAtividade is an Int.
static constexpr TElementDef kPessoaElements[] = {
    {"AdicionarComoOutroEndereco", TXSKind::Boolean, 1},
    {"AtualizarEnderecoPessoa", TXSKind::Boolean, 1},
    {"CNAE", TXSKind::String, 5},
    {"CPFCNPJ", TXSKind::String, 5},
    {"Cliente", TXSKind::Boolean, 1},
    {"ClienteExterior", TXSKind::Boolean, 1},
    {"Codigo", TXSKind::String, 5},
    {"CodigoAtividade", TXSKind::Int, 1},
    {"CodigoCategoria", TXSKind::String, 5},
    {"CodigoDocumento", TXSKind::String, 5},
    {"CodigoDocumentoFornecedor", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"DadosBancarios", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "DadosBancarios"},
    {"Email", TXSKind::String, 5},
    {"EmailFatura", TXSKind::String, 5},
    {"Endereco", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Endereco"},
    {"ExigeAgendamento", TXSKind::Boolean, 5},
    {"ExigirNumeroControleCliente", TXSKind::Boolean, 1},
    {"ExigirNumeroNumeroReferenciaCliente", TXSKind::Boolean, 1},
    {"Fornecedor", TXSKind::Boolean, 1},
    {"GerarCIOT", TXSKind::Boolean, 5},
    {"GrupoPessoa", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "GrupoPessoa"},
    {"IM", TXSKind::String, 5},
    {"InativarCliente", TXSKind::Boolean, 1},
    {"IndicadorIE", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "IndicadorIE"},
    {"MesoRegiao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService, "MesoRegiao"},
    {"NaoEObrigatorioInformarNfeNaColeta", TXSKind::Boolean, 5},
    {"NaoEnviarParaDocsys", TXSKind::Boolean, 1},
    {"NaoExigePreenchimentoDeChecklistEntrega", TXSKind::Boolean, 5},
    {"NomeFantasia", TXSKind::String, 5},
    {"NumeroCUITRUIT", TXSKind::String, 5},
    {"NumeroCartaoCIOT", TXSKind::String, 5},
    {"Observacao", TXSKind::String, 5},
    {"ParametroRateioFormulaExclusivo", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "ParametroRateioFormula"},
    {"RGIE", TXSKind::String, 5},
    {"RNTRC", TXSKind::String, 5},
    {"RaioEmMetros", TXSKind::Int, 1},
    {"RazaoSocial", TXSKind::String, 5},
    {"RegimeTributario", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "RegimeTributario"},
    {"TipoEmissaoCTeDocumentosExclusivo", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoEmissaoCTeDocumentos"},
    {"TipoFavorecidoCIOT", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoFavorecidoCIOT"},
    {"TipoPagamentoCIOT", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoPagamentoCIOT"},
    {"TipoPessoa", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoPessoa"},
};
// The 43 rows occupy slots 0 to 42, from AdicionarComoOutroEndereco to TipoPessoa. A new element
// changes this count and the slot number of each row after it.
const TRemotableClassDef Pessoa::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa", kPessoaElements, 43, &Pessoa::Create};

}  // namespace
