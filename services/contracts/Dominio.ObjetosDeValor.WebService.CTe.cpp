// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.WebService.CTe.h"

namespace Dominio::ObjetosDeValor::WebService::CTe {

// Each row gives the element name, its kind and a number; contract and enumeration rows add the
// namespace and name of their type, and list rows also add the kind and name of their items.
// CampoCCe is such a list. Both dates here are DateTime, while kCTeElements declares its dates as
// text.
static constexpr TElementDef kCCeElements[] = {
    {"CampoCCe", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "CampoCCe", TXSKind::Contract, "CampoCCe"},
    {"ChaveCTe", TXSKind::String, 5},
    {"CodigoErroSefaz", TXSKind::Int, 1},
    {"CodigoIntegrador", TXSKind::Int, 1},
    {"DataEmissao", TXSKind::DateTime, 5},
    {"DataRetornoSefaz", TXSKind::DateTime, 5},
    {"Log", TXSKind::String, 5},
    {"MensagemRetornoSefaz", TXSKind::String, 5},
    {"NumeroSequencialEvento", TXSKind::Int, 1},
    {"Protocolo", TXSKind::String, 5},
    {"Status", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "StatusCCe"},
};
// Ties together the wire namespace, the type name, the rows, their count and the factory. The
// count is typed by hand and not taken from the array, so adding or removing a row means changing
// the 11 too.
const TRemotableClassDef CCe::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "CCe", kCCeElements, 11, &CCe::Create};

// Rows are in ordinal order, capitals before small letters: DataETA is row 20 and DataEmbarque row
// 21, and AliquotaISS precedes AliquotaIcmsDestinatario. A row's position is also its slot number,
// so an insertion renumbers everything below it. Names are the literal element names and must stay
// as spelled, InticativoRetencaoIss and FlagIsendoContribuicoes included. ProtocolosDePedidos is
// the one list of plain integers, which is why it has null for the type's namespace and name.
static constexpr TElementDef kCTeElements[] = {
    {"Afretamento", TXSKind::Boolean, 1},
    {"AliquotaCofins", TXSKind::Decimal, 1},
    {"AliquotaISS", TXSKind::Decimal, 1},
    {"AliquotaIcmsDestinatario", TXSKind::Decimal, 1},
    {"AliquotaIcmsPobreza", TXSKind::Decimal, 1},
    {"AliquotaIcmsRemetente", TXSKind::Decimal, 1},
    {"AliquotaPis", TXSKind::Decimal, 1},
    {"CFOP", TXSKind::Int, 1},
    {"CTeFaturadoExclusivamente", TXSKind::Boolean, 1},
    {"CentroResultado", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil, "CentroResultado"},
    {"CentroResultadoDestinatario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil, "CentroResultado"},
    {"CentroResultadoEscrituracao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil, "CentroResultado"},
    {"Chave", TXSKind::String, 5},
    {"ChaveCTeVinculado", TXSKind::String, 5},
    {"Containeres", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Container", TXSKind::Contract, "Container"},
    {"ContasContabeis", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil, "ContaContabil", TXSKind::Contract, "ContaContabil"},
    {"DataAnulacao", TXSKind::String, 5},
    {"DataAutorizacao", TXSKind::String, 5},
    {"DataCancelamento", TXSKind::String, 5},
    {"DataColeta", TXSKind::String, 5},
    {"DataETA", TXSKind::String, 5},
    {"DataEmbarque", TXSKind::String, 5},
    {"DataEmissao", TXSKind::String, 5},
    {"DataEmissaoBoleto", TXSKind::String, 5},
    {"DataEmissaoFatura", TXSKind::String, 5},
    {"DataEmissaoMDFeVinculado", TXSKind::String, 5},
    {"DataEntrega", TXSKind::String, 5},
    {"DataPreviaVencimento", TXSKind::String, 5},
    {"DataPrevisaoEntrega", TXSKind::String, 5},
    {"Destinatario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"DocumentoGlobalizado", TXSKind::Boolean, 1},
    {"Documentos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "DocumentosCTe", TXSKind::Contract, "DocumentosCTe"},
    {"DocumentosAnterior", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "CTeAnterior", TXSKind::Contract, "CTeAnterior"},
    {"Expedidor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"FlagDebitoIcms", TXSKind::Boolean, 1},
    {"FlagDebitoPisCofins", TXSKind::Boolean, 1},
    {"FlagIsendoContribuicoes", TXSKind::Boolean, 1},
    {"FlagIsentoIcms", TXSKind::Boolean, 1},
    {"FlagIsentoPisCofins", TXSKind::Boolean, 1},
    {"InticativoRetencaoIss", TXSKind::Boolean, 1},
    {"ItemServico", TXSKind::String, 5},
    {"LocalidadeFimPrestacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor, "Localidade"},
    {"LocalidadeInicioPrestacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor, "Localidade"},
    {"Lotacao", TXSKind::Boolean, 1},
    {"MensagemRetornoSefaz", TXSKind::String, 5},
    {"Modelo", TXSKind::String, 5},
    {"MotivoCancelamento", TXSKind::String, 5},
    {"Motoristas", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Motorista", TXSKind::Contract, "Motorista"},
    {"MunicipioColeta", TXSKind::String, 5},
    {"MunicipioEntrega", TXSKind::String, 5},
    {"MunicipioRemetente", TXSKind::String, 5},
    {"NaturezaOperacao", TXSKind::String, 5},
    {"NaturezaServico", TXSKind::String, 5},
    {"Numero", TXSKind::Int, 1},
    {"NumeroBoleto", TXSKind::String, 5},
    {"NumeroCEFEEDER", TXSKind::String, 5},
    {"NumeroCEMercante", TXSKind::String, 5},
    {"NumeroCTeAnulacao", TXSKind::String, 5},
    {"NumeroCTeComplementar", TXSKind::String, 5},
    {"NumeroCTeDuplicado", TXSKind::String, 5},
    {"NumeroCTeOriginal", TXSKind::String, 5},
    {"NumeroCTeSubstituto", TXSKind::String, 5},
    {"NumeroCarga", TXSKind::String, 5},
    {"NumeroControle", TXSKind::String, 5},
    {"NumeroControleCTeAnulacao", TXSKind::String, 5},
    {"NumeroControleCTeComplementar", TXSKind::String, 5},
    {"NumeroControleCTeDuplicado", TXSKind::String, 5},
    {"NumeroControleCTeOriginal", TXSKind::String, 5},
    {"NumeroControleCTeSubstituto", TXSKind::String, 5},
    {"NumeroMDFeVinculado", TXSKind::String, 5},
    {"NumeroManifesto", TXSKind::String, 5},
    {"NumeroManifestoFEEDER", TXSKind::String, 5},
    {"NumeroManifestoTransbordo", TXSKind::String, 5},
    {"NumeroNFSePrefeitura", TXSKind::String, 5},
    {"NumeroProtocoloANTAQ", TXSKind::String, 5},
    {"NumeroTitulo", TXSKind::Int, 1},
    {"ObservacoesContribuinte", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_CTe, "Observacao", TXSKind::Contract, "Observacao"},
    {"OcorreuSinistroAvaria", TXSKind::Boolean, 1},
    {"PDF", TXSKind::String, 5},
    {"PDFBoleto", TXSKind::String, 5},
    {"PercentualIcmsDestinatario", TXSKind::Decimal, 1},
    {"PercentualIcmsRemetente", TXSKind::Decimal, 1},
    {"Peso", TXSKind::Decimal, 1},
    {"PesoCubado", TXSKind::Decimal, 1},
    {"PesoFaturado", TXSKind::Decimal, 1},
    {"PossuiCTeComplementar", TXSKind::Boolean, 1},
    {"PrazoPgtoCliente", TXSKind::String, 5},
    {"PrazoPgtoSacado", TXSKind::String, 5},
    {"ProdutoPredominante", TXSKind::String, 5},
    {"Protocolo", TXSKind::Int, 1},
    {"ProtocoloAutorizacao", TXSKind::String, 5},
    {"ProtocoloCancelamentoInutilizacao", TXSKind::String, 5},
    {"ProtocoloCarga", TXSKind::Int, 1},
    {"ProtocolosDePedidos", TXSKind::List, 5, nullptr, nullptr, TXSKind::Int, "int"},
    {"Recebedor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Remetente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"SFCSacado", TXSKind::String, 5},
    {"Serie", TXSKind::Int, 1},
    {"SituacaoCTeSefaz", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoCTeSefaz"},
    {"StatusMDFeVinculado", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "StatusMDFe"},
    {"TipoCTE", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoCTE"},
    {"TipoDocumentoFiscal", TXSKind::String, 5},
    {"TipoIcms", TXSKind::String, 5},
    {"TipoModal", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoModal"},
    {"TipoOperacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoOperacao"},
    {"TipoServico", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoServico"},
    {"TipoTomador", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoTomador"},
    {"Tomador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"TransportadoraEmitente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"ValorBaseIcms", TXSKind::Decimal, 1},
    {"ValorBaseIcmsDestinatario", TXSKind::Decimal, 1},
    {"ValorBaseIcmsPobreza", TXSKind::Decimal, 1},
    {"ValorBaseIcmsRemetente", TXSKind::Decimal, 1},
    {"ValorFrete", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frete, "FreteValor"},
    {"ValorIcmsDestinatario", TXSKind::Decimal, 1},
    {"ValorIcmsPobreza", TXSKind::Decimal, 1},
    {"ValorIcmsReduzido", TXSKind::Decimal, 1},
    {"ValorIcmsRemetente", TXSKind::Decimal, 1},
    {"ValorIss", TXSKind::Decimal, 1},
    {"ValorReducao", TXSKind::Decimal, 1},
    {"ValorTaxaFeeder", TXSKind::Decimal, 1},
    {"ValorTotalMercadoria", TXSKind::Decimal, 1},
    {"Veiculo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
    {"VersaoCTE", TXSKind::String, 5},
    {"XML", TXSKind::String, 5},
    {"XMLAutorizacao", TXSKind::String, 5},
    {"XMLCancelamento", TXSKind::String, 5},
};
// 127 rows, so valid slots run from 0 (Afretamento) to 126 (XMLCancelamento). Here CTe means the
// class and not the enclosing namespace of the same name, because lookup from inside the namespace
// finds the class first.
const TRemotableClassDef CTe::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "CTe", kCTeElements, 127, &CTe::Create};

// Serie is text here but an integer in kCTeElements, while Numero is an integer in both, so values
// copied between the two types need a conversion for Serie only. Notas nests a list of
// CTeAnteriorNota.
static constexpr TElementDef kCTeAnteriorElements[] = {
    {"CNPJCPF", TXSKind::String, 5},
    {"ChaveCTe", TXSKind::String, 5},
    {"DataHoraEmissao", TXSKind::String, 5},
    {"IERG", TXSKind::String, 5},
    {"Notas", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "CTeAnteriorNota", TXSKind::Contract, "CTeAnteriorNota"},
    {"Numero", TXSKind::Int, 1},
    {"PesoTotal", TXSKind::Decimal, 1},
    {"Serie", TXSKind::String, 5},
    {"TipoDocumento", TXSKind::String, 5},
    {"ValorMercadoria", TXSKind::Decimal, 1},
    {"ValorTotal", TXSKind::Decimal, 1},
};
// The name given here matches the type name in the DocumentosAnterior row of kCTeElements, which
// refers to this class. Renaming one side alone would break that link.
const TRemotableClassDef CTeAnterior::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "CTeAnterior", kCTeAnteriorElements, 11, &CTeAnterior::Create};

// Text throughout, even Numero and Serie, so nothing here drops leading zeros. Five of its names
// also occur in kDocumentosCTeElements at the same or other positions, but the reference is called
// ReferenciaEDI here and NumeroReferenciaEDI there.
static constexpr TElementDef kCTeAnteriorNotaElements[] = {
    {"ChaveNFe", TXSKind::String, 5},
    {"CodigoProduto", TXSKind::String, 5},
    {"NCMPredominante", TXSKind::String, 5},
    {"Numero", TXSKind::String, 5},
    {"PINSuframa", TXSKind::String, 5},
    {"ReferenciaEDI", TXSKind::String, 5},
    {"Serie", TXSKind::String, 5},
};
// Objects of this type are reached through the Notas list of CTeAnterior, two levels below a CTe:
// DocumentosAnterior holds the CTeAnterior, and that holds the notes.
const TRemotableClassDef CTeAnteriorNota::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "CTeAnteriorNota", kCTeAnteriorNotaElements, 7, &CTeAnteriorNota::Create};

// Both XML documents are text rows. XMLAverbacaoDefinitiva is row 4 and XMLAverbacaoProvisoria row
// 5, an order set by spelling and not by which is issued first.
static constexpr TElementDef kCTeAverbacaoElements[] = {
    {"Chave", TXSKind::String, 5},
    {"Numero", TXSKind::Int, 1},
    {"NumeroControle", TXSKind::String, 5},
    {"Protocolo", TXSKind::Int, 1},
    {"XMLAverbacaoDefinitiva", TXSKind::String, 5},
    {"XMLAverbacaoProvisoria", TXSKind::String, 5},
};
const TRemotableClassDef CTeAverbacao::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "CTeAverbacao", kCTeAverbacaoElements, 6, &CTeAverbacao::Create};

// Wraps a complete CTe beside an Ocorrencia from another namespace. The complemented document is
// referred to only by its integer ProtocoloCTeComplementado, so the nested CTe and that number are
// separate values to fill in.
static constexpr TElementDef kCTeComplementarElements[] = {
    {"CTe", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "CTe"},
    {"Ocorrencia", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_Ocorrencia, "Ocorrencia"},
    {"ProtocoloCTeComplementado", TXSKind::Int, 1},
};
// The three rows cover slots 0 to 2. Two of them are contracts, so an object of this type can own
// a large tree through its CTe slot.
const TRemotableClassDef CTeComplementar::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "CTeComplementar", kCTeComplementarElements, 3, &CTeComplementar::Create};

// Flat form of the billing data: document fields and invoice fields side by side, for one invoice
// per object. DataEmissaoFatura is a DateTime, yet DataEmissao and DataVencimento are text, and
// the rows ending in Formatado are separate text elements that nothing in this table derives from
// the others.
static constexpr TElementDef kCTeFaturaElements[] = {
    {"Banco", TXSKind::String, 5},
    {"Chave", TXSKind::String, 5},
    {"DataEmissao", TXSKind::String, 5},
    {"DataEmissaoFatura", TXSKind::DateTime, 5},
    {"DataEmissaoFaturaFormatado", TXSKind::String, 5},
    {"DataEmissaoFormatado", TXSKind::String, 5},
    {"DataVencimento", TXSKind::String, 5},
    {"DataVencimentoFormatado", TXSKind::String, 5},
    {"Desconto", TXSKind::Decimal, 1},
    {"Empresa", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"Favorecido", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Numero", TXSKind::Int, 1},
    {"NumeroBoleto", TXSKind::String, 5},
    {"NumeroControle", TXSKind::String, 5},
    {"NumeroFaturaAgrupado", TXSKind::Int, 1},
    {"NumeroFaturaIndividual", TXSKind::Int, 1},
    {"PDFBoleto", TXSKind::String, 5},
    {"PDFCTe", TXSKind::String, 5},
    {"PDFFatura", TXSKind::String, 5},
    {"Protocolo", TXSKind::Int, 1},
    {"SituacaoFatura", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoFatura"},
    {"ValorAgrupado", TXSKind::Decimal, 1},
    {"ValorIndividual", TXSKind::Decimal, 1},
    {"ValorTotal", TXSKind::Decimal, 1},
    {"Viagem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Viagem"},
};
// The 25 equals the 19 rows of kFaturasCTeElements other than its Faturas list plus the 6 rows of
// kFaturasElements, since this type holds the same fields without the nesting. A field added to
// one form probably needs a matching check in the other.
const TRemotableClassDef CTeFatura::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "CTeFatura", kCTeFaturaElements, 25, &CTeFatura::Create};

// Describes one field and its new value. ValorAlterado is text whatever TipoCampo says, so a
// consumer has to read it according to TipoCampo and the three Quantidade rows, which are
// integers.
static constexpr TElementDef kCampoCCeElements[] = {
    {"Descricao", TXSKind::String, 5},
    {"GrupoCampo", TXSKind::String, 5},
    {"IndicadorRepeticao", TXSKind::Boolean, 1},
    {"NomeCampo", TXSKind::String, 5},
    {"NumeroItemAlterado", TXSKind::Int, 1},
    {"QuantidadeCaracteres", TXSKind::Int, 1},
    {"QuantidadeDecimais", TXSKind::Int, 1},
    {"QuantidadeInteiros", TXSKind::Int, 1},
    {"TipoCampo", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoCampoCCe"},
    {"ValorAlterado", TXSKind::String, 5},
};
// Used as the item type of two lists, one in CCe and one in CamposCCe, so a change to its ten rows
// shows up in both.
const TRemotableClassDef CampoCCe::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "CampoCCe", kCampoCCeElements, 10, &CampoCCe::Create};

// A wrapper with a single list row. That row has the same content as the first row of
// kCCeElements, so the items are the same type in either place.
static constexpr TElementDef kCamposCCeElements[] = {
    {"CampoCCe", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "CampoCCe", TXSKind::Contract, "CampoCCe"},
};
const TRemotableClassDef CamposCCe::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "CamposCCe", kCamposCCeElements, 1, &CamposCCe::Create};

// ListaCte takes its items from the Embarcador_CTe namespace, not from the WebService one used by
// the rest of this table's neighbours. Two contract types are called CTe, and only the namespace
// tells them apart; swapping the constant would point the list at the 127-row type above.
static constexpr TElementDef kDadosCTesElements[] = {
    {"ListaCte", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "CTe", TXSKind::Contract, "CTe"},
    {"ProtocoloDaCarga", TXSKind::Int, 1},
};
// The type itself belongs to the WebService namespace although its list items do not, so the two
// namespace constants are meant to differ.
const TRemotableClassDef DadosCTes::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "DadosCTes", kDadosCTesElements, 2, &DadosCTes::Create};

// The spelling is ChaveCte here but ChaveCTe in kSituacaoCTeElements. XML element names are
// case-sensitive, so the two cannot be made uniform without changing the contract.
static constexpr TElementDef kDadosDoMercanteElements[] = {
    {"ChaveCte", TXSKind::String, 5},
    {"NumeroCe", TXSKind::String, 5},
    {"NumeroManifesto", TXSKind::String, 5},
    {"NumeroManifestoTransbordo", TXSKind::String, 5},
};
const TRemotableClassDef DadosDoMercante::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "DadosDoMercante", kDadosDoMercanteElements, 4, &DadosDoMercante::Create};

// Item type of the Documentos list in CTe. Numero is text here although the CTe that contains it
// has an integer Numero, and XML is the last row because "X" sorts after "S".
static constexpr TElementDef kDocumentosCTeElements[] = {
    {"ChaveNFe", TXSKind::String, 5},
    {"CodigoProduto", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"NCMPredominante", TXSKind::String, 5},
    {"Numero", TXSKind::String, 5},
    {"NumeroCanhoto", TXSKind::String, 5},
    {"NumeroControleCliente", TXSKind::String, 5},
    {"NumeroReferenciaEDI", TXSKind::String, 5},
    {"PINSuframa", TXSKind::String, 5},
    {"Serie", TXSKind::String, 5},
    {"XML", TXSKind::String, 5},
};
// Eleven text rows, so any two slots could be exchanged without a type error; only the row order
// keeps the accessors and element names together.
const TRemotableClassDef DocumentosCTe::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "DocumentosCTe", kDocumentosCTeElements, 11, &DocumentosCTe::Create};

// The invoice half of the nested form, repeated once for each invoice. SituacaoFatura carries 5,
// as it does in kCTeFaturaElements, whereas the Status and Tipo enumerations in kCTeElements carry
// 1, so copy that value from the matching row and not from another enumeration.
static constexpr TElementDef kFaturasElements[] = {
    {"DataEmissaoFatura", TXSKind::DateTime, 5},
    {"DataEmissaoFaturaFormatado", TXSKind::String, 5},
    {"NumeroFaturaAgrupado", TXSKind::Int, 1},
    {"PDFFatura", TXSKind::String, 5},
    {"SituacaoFatura", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoFatura"},
    {"ValorAgrupado", TXSKind::Decimal, 1},
};
// Faturas is a single invoice despite the plural: the list that holds several of them is the row
// of the same name in kFaturasCTeElements.
const TRemotableClassDef Faturas::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "Faturas", kFaturasElements, 6, &Faturas::Create};

// Document fields appear once and the invoices sit in the Faturas list, so one document can carry
// several. NumeroFaturaIndividual and ValorIndividual stay at this level, while
// NumeroFaturaAgrupado and ValorAgrupado belong to each list item.
static constexpr TElementDef kFaturasCTeElements[] = {
    {"Banco", TXSKind::String, 5},
    {"Chave", TXSKind::String, 5},
    {"DataEmissao", TXSKind::String, 5},
    {"DataEmissaoFormatado", TXSKind::String, 5},
    {"DataVencimento", TXSKind::String, 5},
    {"DataVencimentoFormatado", TXSKind::String, 5},
    {"Desconto", TXSKind::Decimal, 1},
    {"Empresa", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"Faturas", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "Faturas", TXSKind::Contract, "Faturas"},
    {"Favorecido", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Numero", TXSKind::Int, 1},
    {"NumeroBoleto", TXSKind::String, 5},
    {"NumeroControle", TXSKind::String, 5},
    {"NumeroFaturaIndividual", TXSKind::Int, 1},
    {"PDFBoleto", TXSKind::String, 5},
    {"PDFCTe", TXSKind::String, 5},
    {"Protocolo", TXSKind::Int, 1},
    {"ValorIndividual", TXSKind::Decimal, 1},
    {"ValorTotal", TXSKind::Decimal, 1},
    {"Viagem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Viagem"},
};
// Twenty rows, with Faturas at slot 8 between Empresa and Favorecido. Code that reads the flat
// CTeFatura cannot reuse its slot numbers here: Empresa is 9 there and 7 here.
const TRemotableClassDef FaturasCTe::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "FaturasCTe", kFaturasCTeElements, 20, &FaturasCTe::Create};

// Identifies the target in two ways, by the text key and by the integer ProtocoloCarga. Nothing in
// the table says which one wins or that both are needed.
static constexpr TElementDef kRequestAnulacaoGerencialElements[] = {
    {"ChaveCte", TXSKind::String, 5},
    {"Motivo", TXSKind::String, 5},
    {"ProtocoloCarga", TXSKind::Int, 1},
};
const TRemotableClassDef RequestAnulacaoGerencial::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "RequestAnulacaoGerencial", kRequestAnulacaoGerencialElements, 3, &RequestAnulacaoGerencial::Create};

// A key, a number and a state. SituacaoDocumento comes from the Embarcador enumerations, so it is
// a different type from the SituacaoCTeSefaz held by a CTe, and their integer values must not be
// compared.
static constexpr TElementDef kSituacaoCTeElements[] = {
    {"ChaveCTe", TXSKind::String, 5},
    {"ProtocoloCTe", TXSKind::Int, 1},
    {"SituacaoDocumento", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoDocumento"},
};
const TRemotableClassDef SituacaoCTe::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "SituacaoCTe", kSituacaoCTeElements, 3, &SituacaoCTe::Create};

// Owns a full CTe and adds payment data. Both dates are text, and StatusPagamento has the type
// StatusTitulo, so the element name and the enumeration name differ and each must stay in its own
// column.
static constexpr TElementDef kTituloElements[] = {
    {"CTe", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "CTe"},
    {"DataPagamento", TXSKind::String, 5},
    {"DataVencimento", TXSKind::String, 5},
    {"StatusPagamento", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "StatusTitulo"},
    {"ValorTitulo", TXSKind::Decimal, 1},
};
// Five rows, slots 0 to 4. The table has to stand above this definition, since the name
// kTituloElements must already be declared where it is used.
const TRemotableClassDef Titulo::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CTe, "Titulo", kTituloElements, 5, &Titulo::Create};

}  // namespace
