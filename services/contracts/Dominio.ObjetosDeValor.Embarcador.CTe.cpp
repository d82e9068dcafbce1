// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.CTe.h"

namespace Dominio::ObjetosDeValor::Embarcador::CTe {

// Each row gives an element name, its kind and a number, then for enumerations, contracts and
// lists the namespace and name of the type. Rows run in ordinal order, capitals before small
// letters, which is the default member order of .NET data contracts; that serializer can pass over
// an element that arrives out of place. The number is set per row and not per kind:
// DataUltimoAlerta and FimVigencia are both DateTime, yet carry 5 and 1.
static constexpr TElementDef kApoliceSeguroElements[] = {
    {"DataUltimoAlerta", TXSKind::DateTime, 5},
    {"Empresa", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"FimVigencia", TXSKind::DateTime, 1},
    {"GrupoPessoa", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "GrupoPessoa"},
    {"InicioVigencia", TXSKind::DateTime, 1},
    {"NumeroApolice", TXSKind::String, 5},
    {"NumeroAverbacao", TXSKind::String, 5},
    {"Observacao", TXSKind::String, 5},
    {"Pessoa", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Responsavel", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "ResponsavelSeguro"},
    {"Seguradora", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "Seguradora"},
    {"SeguradoraAverbacao", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SeguradoraAverbacao"},
    {"ValorLimiteApolice", TXSKind::Decimal, 1},
};
// The count is written by hand and has to equal the number of rows, here 13. When adding a row,
// raise it too: a smaller count leaves the last rows outside the table, and a larger one reaches
// past the end of the array. The array has static storage, so the pointer held here stays valid
// for the whole run.
const TRemotableClassDef ApoliceSeguro::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ApoliceSeguro", kApoliceSeguroElements, 13, &ApoliceSeguro::Create};

// Ordinal order explains the layout: CTeSubstituicao comes before Chave because T sorts before h,
// and NFEs before NaturezaOP because F sorts before a. The same rule puts ChaveCTEReferenciado
// ahead of ChaveCTeComplementado, and the differing case of CTE and CTe must be kept, since XML
// names are case-sensitive. List rows carry two more values, the kind and the element name of one
// item, so Containers holds a sequence of ModalAquaviarioContainer elements. Localidade is taken
// from the parent namespace, not from the Embarcador one.
static constexpr TElementDef kCTeElements[] = {
    {"CFOP", TXSKind::Int, 1},
    {"CTeAnulacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "CTeAnulacao"},
    {"CTeComplementar", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "CTeComplementar"},
    {"CTeSubstituicao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "CTeSubstituicao"},
    {"Chave", TXSKind::String, 5},
    {"ChaveCTEReferenciado", TXSKind::String, 5},
    {"ChaveCTeComplementado", TXSKind::String, 5},
    {"Codigo", TXSKind::Int, 1},
    {"CodigoDuplicado", TXSKind::Int, 1},
    {"Containers", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalAquaviarioContainer", TXSKind::Contract, "ModalAquaviarioContainer"},
    {"DataCancelamento", TXSKind::DateTime, 5},
    {"DataEmissao", TXSKind::DateTime, 1},
    {"Destinatario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"DetalhesRetira", TXSKind::String, 5},
    {"DocumentosAnteriores", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "DocumentoAnterior", TXSKind::Contract, "DocumentoAnterior"},
    {"DocumentosAnterioresDePapel", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "DocumentoAnteriorPapel", TXSKind::Contract, "DocumentoAnteriorPapel"},
    {"Duplicata", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "Duplicata"},
    {"Emitente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"Expedidor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"IndicadorGlobalizado", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "OpcaoSimNao"},
    {"IndicadorIETomador", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "IndicadorIE"},
    {"InformacaoAdicionalContribuinte", TXSKind::String, 5},
    {"InformacaoAdicionalFisco", TXSKind::String, 5},
    {"InformacaoCarga", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "InformacaoCarga"},
    {"InformacaoModal", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "InformacaoModal"},
    {"LocalidadeFimPrestacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor, "Localidade"},
    {"LocalidadeInicioPrestacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor, "Localidade"},
    {"MensagemRetornoSefaz", TXSKind::String, 5},
    {"ModalAereo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalAereo"},
    {"ModalAquaviario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalAquaviario"},
    {"ModalDutoviario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalDutoviario"},
    {"ModalFerroviario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalFerroviario"},
    {"ModalMultimodal", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalMultimodal"},
    {"ModalRodoviario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalRodoviario"},
    {"NFEs", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "NFe", TXSKind::Contract, "NFe"},
    {"NaturezaOP", TXSKind::String, 5},
    {"NotasFiscais", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "NotaFiscal", TXSKind::Contract, "NotaFiscal"},
    {"Numero", TXSKind::Int, 1},
    {"NumeroPedido", TXSKind::String, 5},
    {"NumeroRomaneio", TXSKind::String, 5},
    {"NumeroViagem", TXSKind::String, 5},
    {"ObservacoesContribuinte", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "Observacao", TXSKind::Contract, "Observacao"},
    {"ObservacoesFisco", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "Observacao", TXSKind::Contract, "Observacao"},
    {"ObservacoesGeral", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "Observacao"},
    {"OutrosDocumentos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "OutroDocumento", TXSKind::Contract, "OutroDocumento"},
    {"PesoTotal", TXSKind::Decimal, 1},
    {"ProdutosPerigosos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ProdutoPerigoso", TXSKind::Contract, "ProdutoPerigoso"},
    {"Protocolo", TXSKind::String, 5},
    {"ProtocoloCancelamentoInutilizacao", TXSKind::String, 5},
    {"QuantidadesCarga", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "QuantidadeCarga", TXSKind::Contract, "QuantidadeCarga"},
    {"Recebedor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Remetente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Retira", TXSKind::Boolean, 1},
    {"Seguros", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "Seguro", TXSKind::Contract, "Seguro"},
    {"Serie", TXSKind::String, 5},
    {"SituacaoCTeSefaz", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoCTeSefaz"},
    {"TipoAmbiente", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoAmbiente"},
    {"TipoCTE", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoCTE"},
    {"TipoImpressao", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoImpressao"},
    {"TipoModal", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoModal"},
    {"TipoPagamento", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoPagamento"},
    {"TipoServico", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoServico"},
    {"TipoTomador", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoTomador"},
    {"Tomador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"ValorFrete", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frete, "FreteValor"},
    {"Versao", TXSKind::String, 5},
    {"Xml", TXSKind::String, 5},
};
// Inside this namespace the plain name CTe finds the class before the enclosing namespace of the
// same name, because lookup searches the innermost scope first. The 67 rows occupy positions 0 to
// 66, from CFOP to Xml; a row inserted in the middle shifts each later position by one, so
// anything addressing members by index has to move with it.
const TRemotableClassDef CTe::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "CTe", kCTeElements, 67, &CTe::Create};

// Both members describe the annulled document: its key as text and the annulment date. The CTe
// table reaches this type through its CTeAnulacao row, using the namespace and name strings, so
// those strings must agree with the descriptor below.
static constexpr TElementDef kCTeAnulacaoElements[] = {
    {"ChaveCTeAnulado", TXSKind::String, 5},
    {"DataAnulacao", TXSKind::DateTime, 1},
};
// The name given here is what other rows refer to. Renaming the C++ class alone leaves the link
// intact, while changing this string breaks it without a compile error, because the compiler does
// not compare the two.
const TRemotableClassDef CTeAnulacao::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "CTeAnulacao", kCTeAnulacaoElements, 2, &CTeAnulacao::Create};

// Its single member has the same name as a direct member of CTe, ChaveCTeComplementado. They are
// separate slots at different depths of the message, so setting one does not fill the other.
static constexpr TElementDef kCTeComplementarElements[] = {
    {"ChaveCTeComplementado", TXSKind::String, 5},
};
const TRemotableClassDef CTeComplementar::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "CTeComplementar", kCTeComplementarElements, 1, &CTeComplementar::Create};

// Emitente is a Double here, while in CTe it is an Empresa contract and in DocumentoAnterior a
// Pessoa. A double keeps no leading zeros and holds whole numbers exactly only up to 2 to the
// power 53, which matters when converting to or from text. Numero is text in this table, though it
// is an Int in CTe.
static constexpr TElementDef kCTeSubstituicaoElements[] = {
    {"Chave", TXSKind::String, 5},
    {"ChaveCTeSubstituido", TXSKind::String, 5},
    {"ContribuinteICMS", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "OpcaoSimNao"},
    {"DataEmissao", TXSKind::DateTime, 1},
    {"Emitente", TXSKind::Double, 1},
    {"ModeloDocumentoFiscal", TXSKind::Int, 1},
    {"Numero", TXSKind::String, 5},
    {"Serie", TXSKind::String, 5},
    {"Subserie", TXSKind::String, 5},
    {"Tipo", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoDocumentoAnulacao"},
    {"Valor", TXSKind::Decimal, 1},
};
// Eleven rows give positions 0 for Chave to 10 for Valor. Chave and ChaveCTeSubstituido are
// neighbours of the same kind, so exchanging their positions would go unnoticed by type checks and
// put each key under the other's name.
const TRemotableClassDef CTeSubstituicao::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "CTeSubstituicao", kCTeSubstituicaoElements, 11, &CTeSubstituicao::Create};

// Wraps a whole CTe and an ApoliceSeguro as nested contracts and also carries ChaveCTe as plain
// text. The last row starts with a small letter and therefore sorts after Tipo. NummeroBooking is
// the literal element name and differs from NumeroBooking in InformacaoModal, so the two strings
// cannot be shared. SeguradoraAverbacao uses the enumeration IntegradoraAverbacao, whereas the
// member of that name in ApoliceSeguro uses an enumeration called SeguradoraAverbacao from another
// namespace.
static constexpr TElementDef kDadosAverbacaoElements[] = {
    {"Adicional", TXSKind::Decimal, 1},
    {"ApoliceSeguroAverbacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ApoliceSeguro"},
    {"Averbacao", TXSKind::String, 5},
    {"CTe", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "CTe"},
    {"ChaveCTe", TXSKind::String, 5},
    {"ChaveNFe", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::Int, 1},
    {"CodigoRetorno", TXSKind::String, 5},
    {"DataRetorno", TXSKind::DateTime, 5},
    {"Desconto", TXSKind::Decimal, 1},
    {"Forma", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "FormaAverbacaoCTE"},
    {"IOF", TXSKind::Decimal, 1},
    {"MensagemRetorno", TXSKind::String, 5},
    {"NumeroCarga", TXSKind::String, 5},
    {"NumeroOS", TXSKind::String, 5},
    {"NummeroBooking", TXSKind::String, 5},
    {"Percentual", TXSKind::Decimal, 5},
    {"Protocolo", TXSKind::String, 5},
    {"SeguradoraAverbacao", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "IntegradoraAverbacao"},
    {"SituacaoFechamento", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoAverbacaoFechamento"},
    {"Status", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "StatusAverbacaoCTe"},
    {"Tipo", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoAverbacaoCTe"},
    {"tentativasIntegracao", TXSKind::Int, 1},
};
// The row type CTe is resolved from strings, so this table needs no C++ reference to kCTeElements.
// Nesting goes one way: DadosAverbacao contains CTe, and no row of CTe points back, which keeps
// this pair free of a cycle.
const TRemotableClassDef DadosAverbacao::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "DadosAverbacao", kDadosAverbacaoElements, 23, &DadosAverbacao::Create};

// Identifies an earlier electronic document by its access key, with the issuer as a Pessoa. It has
// no number or series rows; those belong to the paper variant that follows.
static constexpr TElementDef kDocumentoAnteriorElements[] = {
    {"ChaveAcesso", TXSKind::String, 5},
    {"Emitente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
};
const TRemotableClassDef DocumentoAnterior::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "DocumentoAnterior", kDocumentoAnteriorElements, 2, &DocumentoAnterior::Create};

// Paper counterpart of DocumentoAnterior: in place of an access key it uses number, series, date
// and a document type. The type is a String rather than an Enumeration, so the table itself does
// not restrict its values.
static constexpr TElementDef kDocumentoAnteriorPapelElements[] = {
    {"DataEmissao", TXSKind::DateTime, 1},
    {"Emitente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Numero", TXSKind::String, 5},
    {"Serie", TXSKind::String, 5},
    {"TipoDocumentoTransportaAnteriorPapel", TXSKind::String, 5},
};
const TRemotableClassDef DocumentoAnteriorPapel::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "DocumentoAnteriorPapel", kDocumentoAnteriorPapelElements, 5, &DocumentoAnteriorPapel::Create};

// One instalment with its date, number and value. CTe refers to it with a Contract row and not a
// List row, so a CTe carries at most one Duplicata.
static constexpr TElementDef kDuplicataElements[] = {
    {"DataDuplicata", TXSKind::DateTime, 1},
    {"Parcela", TXSKind::Int, 1},
    {"ValorDuplicata", TXSKind::Decimal, 1},
};
const TRemotableClassDef Duplicata::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "Duplicata", kDuplicataElements, 3, &Duplicata::Create};

// Container is text here, but an Int in ModalAquaviarioContainer and ModalMultimodalContainer.
// Values cannot be moved between these classes without converting them, and text that is not a
// number has no place in the Int members.
static constexpr TElementDef kInformacaoCargaElements[] = {
    {"CaracteristicaServico", TXSKind::String, 5},
    {"CaracteristicaTransporte", TXSKind::String, 5},
    {"Container", TXSKind::String, 5},
    {"DataEntregaContainer", TXSKind::DateTime, 1},
    {"NumeroLacreContainer", TXSKind::String, 5},
    {"OutrasCaracteristicas", TXSKind::String, 5},
    {"ProdutoPredominante", TXSKind::String, 5},
    {"ValorCargaAverbacao", TXSKind::Decimal, 1},
    {"ValorTotalCarga", TXSKind::Decimal, 1},
};
const TRemotableClassDef InformacaoCarga::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "InformacaoCarga", kInformacaoCargaElements, 9, &InformacaoCarga::Create};

// The ports of passage are sorted by the spelling of their Portuguese numerals, not by their
// value: Cinco, Dois, Quatro, Tres, Um. PortoPassagemUm, the first port, is therefore at position
// 20 and PortoPassagemCinco, the fifth, at 16. A loop that treats these positions as stops one to
// five would visit them in the wrong sequence. The documentation codes repeat the pattern at
// positions 2 to 6.
static constexpr TElementDef kInformacaoModalElements[] = {
    {"CodigoDocumentacaoPortoDestino", TXSKind::String, 5},
    {"CodigoDocumentacaoPortoOrigem", TXSKind::String, 5},
    {"CodigoDocumentacaoPortoPassagemCinco", TXSKind::String, 5},
    {"CodigoDocumentacaoPortoPassagemDois", TXSKind::String, 5},
    {"CodigoDocumentacaoPortoPassagemQuatro", TXSKind::String, 5},
    {"CodigoDocumentacaoPortoPassagemTres", TXSKind::String, 5},
    {"CodigoDocumentacaoPortoPassagemUm", TXSKind::String, 5},
    {"CodigoDocumentacaoTerminalDestino", TXSKind::String, 5},
    {"CodigoDocumentacaoTerminalOrigem", TXSKind::String, 5},
    {"DescricaoCarrier", TXSKind::String, 5},
    {"DescricaoViagem", TXSKind::String, 5},
    {"NumeroBooking", TXSKind::String, 5},
    {"NumeroControle", TXSKind::String, 5},
    {"OcorreuSinistroAvaria", TXSKind::Boolean, 1},
    {"PortoDestino", TXSKind::Int, 1},
    {"PortoOrigem", TXSKind::Int, 1},
    {"PortoPassagemCinco", TXSKind::Int, 1},
    {"PortoPassagemDois", TXSKind::Int, 1},
    {"PortoPassagemQuatro", TXSKind::Int, 1},
    {"PortoPassagemTres", TXSKind::Int, 1},
    {"PortoPassagemUm", TXSKind::Int, 1},
    {"TerminalDestino", TXSKind::Int, 1},
    {"TerminalOrigem", TXSKind::Int, 1},
    {"TipoPropostaFeeder", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoPropostaFeeder"},
    {"Viagem", TXSKind::Int, 1},
};
// Ports, terminals and the voyage appear as Int members, and the ports and terminals also have a
// text code each. The two sets lie in separate ranges of the 25 positions: PortoDestino is at 14,
// while its code is at 0.
const TRemotableClassDef InformacaoModal::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "InformacaoModal", kInformacaoModalElements, 25, &InformacaoModal::Create};

// NumeroMinuta and NumeroOperacionalConhecimentoAereo are Long, unlike the Int numbers in CTe and
// NFe. A number of eleven digits such as 12345678901 exceeds the 32-bit limit of 2147483647, so
// passing these values through an int would cut them.
static constexpr TElementDef kModalAereoElements[] = {
    {"ClasseTarifa", TXSKind::String, 5},
    {"CodigoTarifa", TXSKind::String, 5},
    {"DataPrevistaEntrega", TXSKind::DateTime, 1},
    {"Dimensao", TXSKind::String, 5},
    {"Manuseios", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalAereoManuseio", TXSKind::Contract, "ModalAereoManuseio"},
    {"NumeroMinuta", TXSKind::Long, 5},
    {"NumeroOperacionalConhecimentoAereo", TXSKind::Long, 5},
    {"ValorTarifa", TXSKind::Decimal, 5},
};
const TRemotableClassDef ModalAereo::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalAereo", kModalAereoElements, 8, &ModalAereo::Create};

// Wraps one enumeration value in a contract of its own. Because Manuseios lists contracts, each
// item on the wire is a ModalAereoManuseio element with InformacaoManuseio inside it, not a bare
// enumeration value.
static constexpr TElementDef kModalAereoManuseioElements[] = {
    {"InformacaoManuseio", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "InformacaoManuseio"},
};
const TRemotableClassDef ModalAereoManuseio::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalAereoManuseio", kModalAereoManuseioElements, 1, &ModalAereoManuseio::Create};

// Navio is an Int reference and the barges are a list of small contracts. There is no container
// list in this table: the ModalAquaviarioContainer items are listed by the Containers row of CTe
// itself, one level higher.
static constexpr TElementDef kModalAquaviarioElements[] = {
    {"Balsas", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalAquaviarioBalsa", TXSKind::Contract, "ModalAquaviarioBalsa"},
    {"Direcao", TXSKind::String, 5},
    {"Navio", TXSKind::Int, 1},
    {"NumeroViagem", TXSKind::String, 5},
    {"ValorAdicionalAfrmm", TXSKind::Decimal, 5},
    {"ValorPrestacaoAfrmm", TXSKind::Decimal, 5},
};
const TRemotableClassDef ModalAquaviario::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalAquaviario", kModalAquaviarioElements, 6, &ModalAquaviario::Create};

// A single text member, kept in a contract so that Balsas can list ModalAquaviarioBalsa elements
// in the same way as the other lists of contracts.
static constexpr TElementDef kModalAquaviarioBalsaElements[] = {
    {"Balsa", TXSKind::String, 5},
};
const TRemotableClassDef ModalAquaviarioBalsa::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalAquaviarioBalsa", kModalAquaviarioBalsaElements, 1, &ModalAquaviarioBalsa::Create};

// Three levels meet here: CTe lists containers, and each container lists its documents. The seals
// are three fixed members, Lacre1 to Lacre3, and not a list, so a fourth seal has no slot. Both
// Container, an Int, and NumeroContainer, a String, are present and are set separately.
static constexpr TElementDef kModalAquaviarioContainerElements[] = {
    {"Container", TXSKind::Int, 1},
    {"Documentos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalAquaviarioContainerDocumento", TXSKind::Contract, "ModalAquaviarioContainerDocumento"},
    {"Lacre1", TXSKind::String, 5},
    {"Lacre2", TXSKind::String, 5},
    {"Lacre3", TXSKind::String, 5},
    {"NumeroContainer", TXSKind::String, 5},
};
const TRemotableClassDef ModalAquaviarioContainer::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalAquaviarioContainer", kModalAquaviarioContainerElements, 6, &ModalAquaviarioContainer::Create};

// UnidadeMedidaRateada is a Decimal amount despite sharing its first words with the UnidadeMedida
// contract and enumeration. TipoDocumento takes its values from the general Enumeradores
// namespace.
static constexpr TElementDef kModalAquaviarioContainerDocumentoElements[] = {
    {"Chave", TXSKind::String, 5},
    {"Numero", TXSKind::String, 5},
    {"Serie", TXSKind::String, 5},
    {"TipoDocumento", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoDocumentoCTe"},
    {"UnidadeMedidaRateada", TXSKind::Decimal, 1},
};
const TRemotableClassDef ModalAquaviarioContainerDocumento::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalAquaviarioContainerDocumento", kModalAquaviarioContainerDocumentoElements, 5, &ModalAquaviarioContainerDocumento::Create};

// The end date comes before the start date because Fim sorts before Inicio. Position 0 is thus the
// end of the service and position 1 its start, and since both are DateTime, a mix-up would compile
// and only show as a reversed period.
static constexpr TElementDef kModalDutoviarioElements[] = {
    {"DataFimPrestacaoServico", TXSKind::DateTime, 5},
    {"DataInicioPrestacaoServico", TXSKind::DateTime, 5},
    {"ValorTarifa", TXSKind::Decimal, 5},
};
const TRemotableClassDef ModalDutoviario::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalDutoviario", kModalDutoviarioElements, 3, &ModalDutoviario::Create};

// FerroviaEmitente and ResponsavelFaturamento are two roles described by one enumeration,
// FerroviaResponsavel, so the type does not tell them apart. ValorFrete is a plain Decimal here,
// whereas the CTe member of that name is a FreteValor contract.
static constexpr TElementDef kModalFerroviarioElements[] = {
    {"ChaveCTeFerroviaOrigem", TXSKind::String, 5},
    {"FerroviaEmitente", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "FerroviaResponsavel"},
    {"Ferrovias", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalFerroviarioFerrovia", TXSKind::Contract, "ModalFerroviarioFerrovia"},
    {"NumeroFluxoFerroviario", TXSKind::String, 5},
    {"ResponsavelFaturamento", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "FerroviaResponsavel"},
    {"TipoTrafego", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoTrafego"},
    {"ValorFrete", TXSKind::Decimal, 1},
};
const TRemotableClassDef ModalFerroviario::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalFerroviario", kModalFerroviarioElements, 7, &ModalFerroviario::Create};

// The railway is given as a Double inside a one-member contract, which lets Ferrovias list several
// of them. As with the Emitente of CTeSubstituicao, converting to text has to avoid exponent
// notation and restore any leading zeros.
static constexpr TElementDef kModalFerroviarioFerroviaElements[] = {
    {"Ferrovia", TXSKind::Double, 1},
};
const TRemotableClassDef ModalFerroviarioFerrovia::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalFerroviarioFerrovia", kModalFerroviarioFerroviaElements, 1, &ModalFerroviarioFerrovia::Create};

// Containers uses its own item type, ModalMultimodalContainer, although CTe has a list with the
// same member name that holds ModalAquaviarioContainer items. The item element name differs too,
// so the contents of one list do not fit the other.
static constexpr TElementDef kModalMultimodalElements[] = {
    {"Containers", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalMultimodalContainer", TXSKind::Contract, "ModalMultimodalContainer"},
    {"IndicadorNegociavel", TXSKind::Enumeration, 5, NS_Dominio_Enumeradores, "OpcaoSimNao"},
    {"NumeroCOTM", TXSKind::String, 5},
};
const TRemotableClassDef ModalMultimodal::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalMultimodal", kModalMultimodalElements, 3, &ModalMultimodal::Create};

// Resembles ModalAquaviarioContainer but has no NumeroContainer row, giving 5 rows against 6. The
// positions of the first five members agree in both classes; the document lists differ in item
// type.
static constexpr TElementDef kModalMultimodalContainerElements[] = {
    {"Container", TXSKind::Int, 1},
    {"Documentos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalMultimodalContainerDocumento", TXSKind::Contract, "ModalMultimodalContainerDocumento"},
    {"Lacre1", TXSKind::String, 5},
    {"Lacre2", TXSKind::String, 5},
    {"Lacre3", TXSKind::String, 5},
};
const TRemotableClassDef ModalMultimodalContainer::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalMultimodalContainer", kModalMultimodalContainerElements, 5, &ModalMultimodalContainer::Create};

// The rows repeat those of ModalAquaviarioContainerDocumento exactly, but the contract name
// differs, and that name decides which type an element belongs to. A change to the shape of one
// does not carry over to the other.
static constexpr TElementDef kModalMultimodalContainerDocumentoElements[] = {
    {"Chave", TXSKind::String, 5},
    {"Numero", TXSKind::String, 5},
    {"Serie", TXSKind::String, 5},
    {"TipoDocumento", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoDocumentoCTe"},
    {"UnidadeMedidaRateada", TXSKind::Decimal, 1},
};
const TRemotableClassDef ModalMultimodalContainerDocumento::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalMultimodalContainerDocumento", kModalMultimodalContainerDocumentoElements, 5, &ModalMultimodalContainerDocumento::Create};

// DataEntrega is a String, while the other date members in these tables are DateTime, so its text
// format has to be agreed with the service instead of coming from the date kind. The two lists
// take their items from different namespaces: Motorista from the parent ObjetosDeValor and Veiculo
// from Embarcador.Frota.
static constexpr TElementDef kModalRodoviarioElements[] = {
    {"CIOT", TXSKind::String, 5},
    {"DataEntrega", TXSKind::String, 5},
    {"Lotacao", TXSKind::Boolean, 1},
    {"Motoristas", TXSKind::List, 5, NS_Dominio_ObjetosDeValor, "Motorista", TXSKind::Contract, "Motorista"},
    {"RNTRC", TXSKind::String, 5},
    {"Veiculos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo", TXSKind::Contract, "Veiculo"},
};
const TRemotableClassDef ModalRodoviario::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ModalRodoviario", kModalRodoviarioElements, 6, &ModalRodoviario::Create};

static constexpr TElementDef kNFeElements[] = {
    {"CFOP", TXSKind::String, 5},
    {"Chave", TXSKind::String, 5},
    {"DataEmissao", TXSKind::DateTime, 1},
    {"NCMPredominante", TXSKind::String, 5},
    {"Numero", TXSKind::Int, 1},
    {"NumeroControleCliente", TXSKind::String, 5},
    {"NumeroPedido", TXSKind::String, 5},
    {"NumeroReferenciaEDI", TXSKind::String, 5},
    {"NumeroRomaneio", TXSKind::String, 5},
    {"PINSuframa", TXSKind::String, 5},
    {"Peso", TXSKind::Decimal, 1},
    {"PesoCubado", TXSKind::Decimal, 1},
    {"Protocolo", TXSKind::String, 5},
    {"Transportador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"Valor", TXSKind::Decimal, 1},
    {"Volumes", TXSKind::Decimal, 1},
};
const TRemotableClassDef NFe::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "NFe", kNFeElements, 16, &NFe::Create};

// Unlike NFe, this table has no Chave row, so an invoice is described by ModeloNotaFiscal, Serie
// and Numero. It also breaks the amounts down into ICMS and ICMSST bases and values.
// BaseCalculoICMS sorts ahead of BaseCalculoICMSST because a name that is a prefix of another
// comes first.
static constexpr TElementDef kNotaFiscalElements[] = {
    {"BaseCalculoICMS", TXSKind::Decimal, 1},
    {"BaseCalculoICMSST", TXSKind::Decimal, 1},
    {"CFOP", TXSKind::String, 5},
    {"DataEmissao", TXSKind::DateTime, 1},
    {"ModeloNotaFiscal", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "ModeloNotaFiscal"},
    {"NCMPredominante", TXSKind::String, 5},
    {"Numero", TXSKind::String, 5},
    {"NumeroControleCliente", TXSKind::String, 5},
    {"NumeroReferenciaEDI", TXSKind::String, 5},
    {"PIN", TXSKind::String, 5},
    {"PINSuframa", TXSKind::String, 5},
    {"Peso", TXSKind::Decimal, 1},
    {"Serie", TXSKind::String, 5},
    {"Valor", TXSKind::Decimal, 1},
    {"ValorICMS", TXSKind::Decimal, 1},
    {"ValorICMSST", TXSKind::Decimal, 1},
    {"ValorProdutos", TXSKind::Decimal, 1},
};
const TRemotableClassDef NotaFiscal::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "NotaFiscal", kNotaFiscalElements, 17, &NotaFiscal::Create};

// Holds a field name and a text, unlike the Observacao in Dominio::ObjetosDeValor::CTe, which
// holds Descricao and Identificador. The arrays may share a name because each is static and lives
// in its own C++ namespace.
static constexpr TElementDef kObservacaoElements[] = {
    {"Campo", TXSKind::String, 5},
    {"Texto", TXSKind::String, 5},
};
// Serves three rows of CTe: ObservacoesContribuinte and ObservacoesFisco list it, while
// ObservacoesGeral, despite its plural name, holds a single one.
const TRemotableClassDef Observacao::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "Observacao", kObservacaoElements, 2, &Observacao::Create};

// Numero is text, as in NotaFiscal. Descricao sits beside the Tipo enumeration, so a document can
// be described in words as well as classified.
static constexpr TElementDef kOutroDocumentoElements[] = {
    {"CFOP", TXSKind::String, 5},
    {"DataEmissao", TXSKind::DateTime, 1},
    {"Descricao", TXSKind::String, 5},
    {"NCMPredominante", TXSKind::String, 5},
    {"Numero", TXSKind::String, 5},
    {"NumeroControleCliente", TXSKind::String, 5},
    {"NumeroReferenciaEDI", TXSKind::String, 5},
    {"PINSuframa", TXSKind::String, 5},
    {"Peso", TXSKind::Decimal, 1},
    {"Tipo", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoOutroDocumento"},
    {"Valor", TXSKind::Decimal, 1},
};
const TRemotableClassDef OutroDocumento::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "OutroDocumento", kOutroDocumentoElements, 11, &OutroDocumento::Create};

// Quantidade and Volumes are Strings while QuantidadeTotal is a Decimal, so only the last can be
// summed without parsing. NumeroONU is an Int: a UN number written as 0004 is held as 4 and needs
// padding to four digits when shown.
static constexpr TElementDef kProdutoPerigosoElements[] = {
    {"ClasseRisco", TXSKind::String, 5},
    {"Grupo", TXSKind::String, 5},
    {"NomeApropriado", TXSKind::String, 5},
    {"NumeroONU", TXSKind::Int, 1},
    {"PontoFulgor", TXSKind::String, 5},
    {"Quantidade", TXSKind::String, 5},
    {"QuantidadeTotal", TXSKind::Decimal, 5},
    {"UnidadeDeMedida", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "UnidadeDeMedidaCTeAereo"},
    {"Volumes", TXSKind::String, 5},
};
const TRemotableClassDef ProdutoPerigoso::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "ProdutoPerigoso", kProdutoPerigosoElements, 9, &ProdutoPerigoso::Create};

// The name UnidadeMedida appears with two meanings. The Unidade row uses an enumeration of that
// name from Dominio.Enumeradores, and the UnidadeMedida row uses the contract of that name from
// this namespace. Only the namespace separates them, so exchanging the two constants would point a
// row at the wrong type.
static constexpr TElementDef kQuantidadeCargaElements[] = {
    {"Medida", TXSKind::String, 5},
    {"Quantidade", TXSKind::Decimal, 1},
    {"Unidade", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "UnidadeMedida"},
    {"UnidadeMedida", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "UnidadeMedida"},
};
const TRemotableClassDef QuantidadeCarga::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "QuantidadeCarga", kQuantidadeCargaElements, 4, &QuantidadeCarga::Create};

// Insurer as a contract, reached from ApoliceSeguro. In Seguro the member called Seguradora is
// plain text instead, with the CNPJ in a separate String.
static constexpr TElementDef kSeguradoraElements[] = {
    {"ClienteSeguradora", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Nome", TXSKind::String, 5},
    {"Observacao", TXSKind::String, 5},
};
const TRemotableClassDef Seguradora::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "Seguradora", kSeguradoraElements, 3, &Seguradora::Create};

// Flat form of an insurance entry, with no nested contracts. ResponsavelSeguro is typed by
// TipoSeguro, whereas ApoliceSeguro has a member Responsavel typed by an enumeration called
// ResponsavelSeguro: the same word is a member name in one class and a type name in the other.
static constexpr TElementDef kSeguroElements[] = {
    {"Apolice", TXSKind::String, 5},
    {"Averbacao", TXSKind::String, 5},
    {"CNPJSeguradora", TXSKind::String, 5},
    {"ResponsavelSeguro", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoSeguro"},
    {"Seguradora", TXSKind::String, 5},
    {"Valor", TXSKind::Decimal, 1},
};
const TRemotableClassDef Seguro::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "Seguro", kSeguroElements, 6, &Seguro::Create};

static constexpr TElementDef kTokenCteElements[] = {
    {"Token", TXSKind::String, 5},
};
const TRemotableClassDef TokenCte::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "TokenCte", kTokenCteElements, 1, &TokenCte::Create};

// Contract with a code and a description, used by QuantidadeCarga. The enumeration of the same
// name is not described by this table.
static constexpr TElementDef kUnidadeMedidaElements[] = {
    {"Codigo", TXSKind::Int, 1},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef UnidadeMedida::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_CTe, "UnidadeMedida", kUnidadeMedidaElements, 2, &UnidadeMedida::Create};

}  // namespace
