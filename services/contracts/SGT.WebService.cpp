// The transport-management services' wire tables, written out once from their contract tables.

#include "SGT.WebService.h"

namespace SGT::WebService {

// Describes the two elements of a page. The values in a row run: element name, kind, a number,
// then the namespace and name of the type, and for a list the kind and name of one item. Rows that
// stop early, like NumeroTotalDeRegistro, leave the rest at their defaults. The table is
// constexpr, so everything in it, the NS_ names included, has to be a compile-time constant.
static constexpr TElementDef kPaginacaoOfCTeAverbacaopIzbOyUQElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "CTeAverbacao", TXSKind::Contract, "CTeAverbacao"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
// Defines the static member that ties contract name, element table and factory together. The 2
// repeats the number of rows by hand: a row added above without raising it is not counted, and a
// number above the row count describes memory past the array. Create is passed by address and not
// called, so setting up this descriptor makes no page object.
const TRemotableClassDef PaginacaoOfCTeAverbacaopIzbOyUQ::RemotableType{NS_SGT_WebService, "PaginacaoOfCTeAverbacaopIzbOyUQ", kPaginacaoOfCTeAverbacaopIzbOyUQElements, 2, &PaginacaoOfCTeAverbacaopIzbOyUQ::Create};

// The number in a row goes with its kind throughout these tables: 5 on List, String and Contract,
// 1 on Int, Boolean and Enumeration. Changing the kind of an element therefore means checking its
// number too.
static constexpr TElementDef kPaginacaoOfCTeComplementarpIzbOyUQElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "CTeComplementar", TXSKind::Contract, "CTeComplementar"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
// The string repeats the class identifier, suffix included, but the compiler does not compare the
// two. Renaming the class leaves the contract name as it was, so the two are separate edits.
const TRemotableClassDef PaginacaoOfCTeComplementarpIzbOyUQ::RemotableType{NS_SGT_WebService, "PaginacaoOfCTeComplementarpIzbOyUQ", kPaginacaoOfCTeComplementarpIzbOyUQElements, 2, &PaginacaoOfCTeComplementarpIzbOyUQ::Create};

// Pages CTeFatura, a different class from FaturasCTe, which RetornoOfFaturasCTepIzbOyUQ returns.
// Types are given as strings, so swapping the two names would still compile.
static constexpr TElementDef kPaginacaoOfCTeFaturapIzbOyUQElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "CTeFatura", TXSKind::Contract, "CTeFatura"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfCTeFaturapIzbOyUQ::RemotableType{NS_SGT_WebService, "PaginacaoOfCTeFaturapIzbOyUQ", kPaginacaoOfCTeFaturapIzbOyUQElements, 2, &PaginacaoOfCTeFaturapIzbOyUQ::Create};

// Two classes are called CTe. The items here are the WebService_CTe ones; the Embarcador_CTe class
// is returned under the suffix _S2VakUsz, in RetornoOfCTe_S2VakUsz.
static constexpr TElementDef kPaginacaoOfCTepIzbOyUQElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "CTe", TXSKind::Contract, "CTe"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfCTepIzbOyUQ::RemotableType{NS_SGT_WebService, "PaginacaoOfCTepIzbOyUQ", kPaginacaoOfCTepIzbOyUQElements, 2, &PaginacaoOfCTepIzbOyUQ::Create};

// The items come from Embarcador_NFe, not from WebService_NFe, which supplies DadosNotaFiscal
// below. The two constants differ in one middle word, so a copied row needs its namespace checked
// as well as its type name.
static constexpr TElementDef kPaginacaoOfCanhoto6G1AQy_SxElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "Canhoto", TXSKind::Contract, "Canhoto"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfCanhoto6G1AQy_Sx::RemotableType{NS_SGT_WebService, "PaginacaoOfCanhoto6G1AQy_Sx", kPaginacaoOfCanhoto6G1AQy_SxElements, 2, &PaginacaoOfCanhoto6G1AQy_Sx::Create};

// A list row has room for one item type, so Canhoto and CanhotoAvulso each need a page table of
// their own and cannot share a mixed list.
static constexpr TElementDef kPaginacaoOfCanhotoAvulso6G1AQy_SxElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "CanhotoAvulso", TXSKind::Contract, "CanhotoAvulso"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfCanhotoAvulso6G1AQy_Sx::RemotableType{NS_SGT_WebService, "PaginacaoOfCanhotoAvulso6G1AQy_Sx", kPaginacaoOfCanhotoAvulso6G1AQy_SxElements, 2, &PaginacaoOfCanhotoAvulso6G1AQy_Sx::Create};

// Refers to Embarcador::Carga::Carregamento. The class of the same name in
// WebService::Carregamento::EncaixeRetira would need another namespace constant, though the type
// strings would read the same.
static constexpr TElementDef kPaginacaoOfCarregamentoYCIsJlsPElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Carregamento", TXSKind::Contract, "Carregamento"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfCarregamentoYCIsJlsP::RemotableType{NS_SGT_WebService, "PaginacaoOfCarregamentoYCIsJlsP", kPaginacaoOfCarregamentoYCIsJlsPElements, 2, &PaginacaoOfCarregamentoYCIsJlsP::Create};

// The suffix gj5B5PAD goes with WebService_NFe and appears just on this page and on the reply that
// wraps it. This page is not interchangeable with the NotaFiscal page, whose items are another
// class.
static constexpr TElementDef kPaginacaoOfDadosNotaFiscalgj5B5PADElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_NFe, "DadosNotaFiscal", TXSKind::Contract, "DadosNotaFiscal"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfDadosNotaFiscalgj5B5PAD::RemotableType{NS_SGT_WebService, "PaginacaoOfDadosNotaFiscalgj5B5PAD", kPaginacaoOfDadosNotaFiscalgj5B5PADElements, 2, &PaginacaoOfDadosNotaFiscalgj5B5PAD::Create};

// Dominio::ObjetosDeValor::MDFe is a separate namespace that declares no MDFe class, so the
// WebService part of the constant matters. RetornoOfMDFeUBGeyIFJ returns the same item type
// singly, and a change to MDFe reaches both.
static constexpr TElementDef kPaginacaoOfMDFeUBGeyIFJElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_MDFe, "MDFe", TXSKind::Contract, "MDFe"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfMDFeUBGeyIFJ::RemotableType{NS_SGT_WebService, "PaginacaoOfMDFeUBGeyIFJ", kPaginacaoOfMDFeUBGeyIFJElements, 2, &PaginacaoOfMDFeUBGeyIFJ::Create};

// The item name stands twice in the Itens row, once after the namespace and again after the item
// kind. In the contract lists of these tables the two are the same, so change them as a pair.
static constexpr TElementDef kPaginacaoOfModeloVeicularYCIsJlsPElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "ModeloVeicular", TXSKind::Contract, "ModeloVeicular"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfModeloVeicularYCIsJlsP::RemotableType{NS_SGT_WebService, "PaginacaoOfModeloVeicularYCIsJlsP", kPaginacaoOfModeloVeicularYCIsJlsPElements, 2, &PaginacaoOfModeloVeicularYCIsJlsP::Create};

// Of the three NotaFiscal classes this page uses the one from Embarcador::NFe. Within the row
// nothing but the namespace constant settles that, as the bare type name fits all three.
static constexpr TElementDef kPaginacaoOfNotaFiscal6G1AQy_SxElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "NotaFiscal", TXSKind::Contract, "NotaFiscal"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfNotaFiscal6G1AQy_Sx::RemotableType{NS_SGT_WebService, "PaginacaoOfNotaFiscal6G1AQy_Sx", kPaginacaoOfNotaFiscal6G1AQy_SxElements, 2, &PaginacaoOfNotaFiscal6G1AQy_Sx::Create};

// This table and the next differ in the item namespace alone: both page a type called Protocolos.
// VQbIXuKl marks the WebService_Carga version, and the suffix is what keeps the two C++ classes
// and the two contract names apart.
static constexpr TElementDef kPaginacaoOfProtocolosVQbIXuKlElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos", TXSKind::Contract, "Protocolos"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfProtocolosVQbIXuKl::RemotableType{NS_SGT_WebService, "PaginacaoOfProtocolosVQbIXuKl", kPaginacaoOfProtocolosVQbIXuKlElements, 2, &PaginacaoOfProtocolosVQbIXuKl::Create};

// Here Protocolos is the Embarcador_Documentos class. Its suffix oGuvdyq5 ends in a digit, so the
// reply name that appends 51p1vPsU reads dyq551p1vPsU at its end; both fives belong there.
static constexpr TElementDef kPaginacaoOfProtocolosoGuvdyq5Elements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Documentos, "Protocolos", TXSKind::Contract, "Protocolos"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfProtocolosoGuvdyq5::RemotableType{NS_SGT_WebService, "PaginacaoOfProtocolosoGuvdyq5", kPaginacaoOfProtocolosoGuvdyq5Elements, 2, &PaginacaoOfProtocolosoGuvdyq5::Create};

// The item has Retorno in its name but is an ordinary contract from WebService_Pedido, not one of
// the five-element replies below. Data nests as reply, page, then RetornoAlteracaoPedido items.
static constexpr TElementDef kPaginacaoOfRetornoAlteracaoPedidoR2jBdO9HElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Pedido, "RetornoAlteracaoPedido", TXSKind::Contract, "RetornoAlteracaoPedido"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H::RemotableType{NS_SGT_WebService, "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", kPaginacaoOfRetornoAlteracaoPedidoR2jBdO9HElements, 2, &PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H::Create};

// YCIsJlsP says which namespace the item comes from, not which type: the pages for Carregamento,
// ModeloVeicular and TipoOperacao have it too. The type name in front of it is what makes the page
// name unique.
static constexpr TElementDef kPaginacaoOfTipoCargaEmbarcadorYCIsJlsPElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoCargaEmbarcador", TXSKind::Contract, "TipoCargaEmbarcador"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfTipoCargaEmbarcadorYCIsJlsP::RemotableType{NS_SGT_WebService, "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", kPaginacaoOfTipoCargaEmbarcadorYCIsJlsPElements, 2, &PaginacaoOfTipoCargaEmbarcadorYCIsJlsP::Create};

// The compiler would accept this array in the TipoCargaEmbarcador descriptor and the reverse,
// because both are arrays of two TElementDef. When copying a table and its descriptor, check that
// the descriptor names the matching array.
static constexpr TElementDef kPaginacaoOfTipoOperacaoYCIsJlsPElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoOperacao", TXSKind::Contract, "TipoOperacao"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfTipoOperacaoYCIsJlsP::RemotableType{NS_SGT_WebService, "PaginacaoOfTipoOperacaoYCIsJlsP", kPaginacaoOfTipoOperacaoYCIsJlsPElements, 2, &PaginacaoOfTipoOperacaoYCIsJlsP::Create};

// Titulo belongs to WebService_CTe, not to Embarcador::Financeiro, where its name might send a
// reader. Its page therefore ends in pIzbOyUQ like the CTe pages.
static constexpr TElementDef kPaginacaoOfTitulopIzbOyUQElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "Titulo", TXSKind::Contract, "Titulo"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfTitulopIzbOyUQ::RemotableType{NS_SGT_WebService, "PaginacaoOfTitulopIzbOyUQ", kPaginacaoOfTitulopIzbOyUQElements, 2, &PaginacaoOfTitulopIzbOyUQ::Create};

// These are the WebService_Carga items; Dominio::ObjetosDeValor::MDFe has a ValePedagio of its
// own. NumeroTotalDeRegistro is a separate Int, and nothing in the table ties it to the length of
// Itens, so do not use one in place of the other.
static constexpr TElementDef kPaginacaoOfValePedagioVQbIXuKlElements[] = {
    {"Itens", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "ValePedagio", TXSKind::Contract, "ValePedagio"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfValePedagioVQbIXuKl::RemotableType{NS_SGT_WebService, "PaginacaoOfValePedagioVQbIXuKl", kPaginacaoOfValePedagioVQbIXuKlElements, 2, &PaginacaoOfValePedagioVQbIXuKl::Create};

// The items are plain integers. A built-in type has no contract to name, so namespace and type
// name are nullptr, and the item kind Int and the name int describe the item. Both nullptr values
// have to stay: dropping them would shift TXSKind::Int into the namespace position.
static constexpr TElementDef kPaginacaoOfintElements[] = {
    {"Itens", TXSKind::List, 5, nullptr, nullptr, TXSKind::Int, "int"},
    {"NumeroTotalDeRegistro", TXSKind::Int, 1},
};
const TRemotableClassDef PaginacaoOfint::RemotableType{NS_SGT_WebService, "PaginacaoOfint", kPaginacaoOfintElements, 2, &PaginacaoOfint::Create};

// First of the reply tables. They all have these five elements in this order, and the Objeto row
// alone decides what comes back: here one AgrupamentoCarga, elsewhere a list, a page, an
// enumeration or a simple value. The tables share no common array, so a change to one of the other
// four rows has to be repeated in every reply.
static constexpr TElementDef kRetornoOfAgrupamentoCargaYCIsJlsPElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "AgrupamentoCarga"},
    {"Status", TXSKind::Boolean, 1},
};
// The count is 5 for replies against 2 for pages. It follows the array, not the payload: a reply
// with a list or a bare Int in Objeto still has five rows.
const TRemotableClassDef RetornoOfAgrupamentoCargaYCIsJlsP::RemotableType{NS_SGT_WebService, "RetornoOfAgrupamentoCargaYCIsJlsP", kRetornoOfAgrupamentoCargaYCIsJlsPElements, 5, &RetornoOfAgrupamentoCargaYCIsJlsP::Create};

// For an array payload Objeto itself is a List of contracts, so the items sit directly in the
// reply with no page class between. Unlike a page, this shape has no NumeroTotalDeRegistro.
static constexpr TElementDef kRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKlElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaAgrupadaAguardandoIntegracao", TXSKind::Contract, "CargaAgrupadaAguardandoIntegracao"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl::RemotableType{NS_SGT_WebService, "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", kRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKlElements, 5, &RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl::Create};

// Type and namespace share a name here: the item is
// WebService::CargaCancelamento::CargaCancelamento. RetornoOfCargaCancelamentoVQbIXuKl further
// down returns the class of that name from WebService::Carga, and the suffix g6I2ue_Sm is what
// tells the two apart.
static constexpr TElementDef kRetornoOfArrayOfCargaCancelamentog6I2ue_SmElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CargaCancelamento, "CargaCancelamento", TXSKind::Contract, "CargaCancelamento"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfArrayOfCargaCancelamentog6I2ue_Sm::RemotableType{NS_SGT_WebService, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", kRetornoOfArrayOfCargaCancelamentog6I2ue_SmElements, 5, &RetornoOfArrayOfCargaCancelamentog6I2ue_Sm::Create};

// CargaIntegracaoCompleta is a separate class in the same namespace. Neither the namespace
// constant nor the suffix would reveal a mix-up with it; within the row the two type name strings
// are the place to look.
static constexpr TElementDef kRetornoOfArrayOfCargaIntegracaoVQbIXuKlElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaIntegracao", TXSKind::Contract, "CargaIntegracao"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfArrayOfCargaIntegracaoVQbIXuKl::RemotableType{NS_SGT_WebService, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", kRetornoOfArrayOfCargaIntegracaoVQbIXuKlElements, 5, &RetornoOfArrayOfCargaIntegracaoVQbIXuKl::Create};

// DataRetorno is declared String, here and in the other replies. The table sets no date format for
// it, so code that needs a date has to parse the text itself.
static constexpr TElementDef kRetornoOfArrayOfCargaSituacaoVQbIXuKlElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaSituacao", TXSKind::Contract, "CargaSituacao"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfArrayOfCargaSituacaoVQbIXuKl::RemotableType{NS_SGT_WebService, "RetornoOfArrayOfCargaSituacaoVQbIXuKl", kRetornoOfArrayOfCargaSituacaoVQbIXuKlElements, 5, &RetornoOfArrayOfCargaSituacaoVQbIXuKl::Create};

// Returns several Carga objects, where RetornoOfCargaVQbIXuKl returns one of the same class.
// Objeto is a List with item kind and item name here and a plain Contract there, so the two
// replies need different handling.
static constexpr TElementDef kRetornoOfArrayOfCargaVQbIXuKlElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "Carga", TXSKind::Contract, "Carga"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfArrayOfCargaVQbIXuKl::RemotableType{NS_SGT_WebService, "RetornoOfArrayOfCargaVQbIXuKl", kRetornoOfArrayOfCargaVQbIXuKlElements, 5, &RetornoOfArrayOfCargaVQbIXuKl::Create};

// The underscore in _S2VakUsz is part of the suffix that goes with Embarcador_CTe, and it stands
// in both the class name and the contract string. RetornoOfCTe_S2VakUsz has the same ending.
static constexpr TElementDef kRetornoOfArrayOfDadosAverbacao_S2VakUszElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "DadosAverbacao", TXSKind::Contract, "DadosAverbacao"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfArrayOfDadosAverbacao_S2VakUsz::RemotableType{NS_SGT_WebService, "RetornoOfArrayOfDadosAverbacao_S2VakUsz", kRetornoOfArrayOfDadosAverbacao_S2VakUszElements, 5, &RetornoOfArrayOfDadosAverbacao_S2VakUsz::Create};

// The type name ends in o and the suffix oGuvdyq5 begins with one, so the doubled letter in
// DocumentacaooGuvdyq5 is intended and must stay in class name and string alike.
static constexpr TElementDef kRetornoOfArrayOfDocumentacaooGuvdyq5Elements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Documentos, "Documentacao", TXSKind::Contract, "Documentacao"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfArrayOfDocumentacaooGuvdyq5::RemotableType{NS_SGT_WebService, "RetornoOfArrayOfDocumentacaooGuvdyq5", kRetornoOfArrayOfDocumentacaooGuvdyq5Elements, 5, &RetornoOfArrayOfDocumentacaooGuvdyq5::Create};

// Read across, the Objeto row says: a List, marked 5, of the Embarcador_Carga type EDINotfis, each
// item a Contract named EDINotfis. The four rows around it stop after the number because Int,
// String and Boolean have no contract type to name.
static constexpr TElementDef kRetornoOfArrayOfEDINotfisYCIsJlsPElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "EDINotfis", TXSKind::Contract, "EDINotfis"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfArrayOfEDINotfisYCIsJlsP::RemotableType{NS_SGT_WebService, "RetornoOfArrayOfEDINotfisYCIsJlsP", kRetornoOfArrayOfEDINotfisYCIsJlsPElements, 5, &RetornoOfArrayOfEDINotfisYCIsJlsP::Create};

// The WebService_Carga Protocolos comes back in three forms: as this array, as a page, and singly
// through RetornoOfProtocolosVQbIXuKl. All three point at the same contract, so a change to its
// elements affects each of them.
static constexpr TElementDef kRetornoOfArrayOfProtocolosVQbIXuKlElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos", TXSKind::Contract, "Protocolos"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfArrayOfProtocolosVQbIXuKl::RemotableType{NS_SGT_WebService, "RetornoOfArrayOfProtocolosVQbIXuKl", kRetornoOfArrayOfProtocolosVQbIXuKlElements, 5, &RetornoOfArrayOfProtocolosVQbIXuKl::Create};

// The namespace is Embarcador_Pedido, not the WebService_Pedido that supplies
// RetornoAlteracaoPedido. RateioFreteProdutoComponentes is another class beside this one and is
// not what the row names.
static constexpr TElementDef kRetornoOfArrayOfRateioFreteProdutoknUzgH84Elements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "RateioFreteProduto", TXSKind::Contract, "RateioFreteProduto"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfArrayOfRateioFreteProdutoknUzgH84::RemotableType{NS_SGT_WebService, "RetornoOfArrayOfRateioFreteProdutoknUzgH84", kRetornoOfArrayOfRateioFreteProdutoknUzgH84Elements, 5, &RetornoOfArrayOfRateioFreteProdutoknUzgH84::Create};

// SituacaoCTe is a class, so its item kind is Contract. StatusMDFe further down is an enumeration
// and takes another kind and another number.
static constexpr TElementDef kRetornoOfArrayOfSituacaoCTepIzbOyUQElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "SituacaoCTe", TXSKind::Contract, "SituacaoCTe"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfArrayOfSituacaoCTepIzbOyUQ::RemotableType{NS_SGT_WebService, "RetornoOfArrayOfSituacaoCTepIzbOyUQ", kRetornoOfArrayOfSituacaoCTepIzbOyUQElements, 5, &RetornoOfArrayOfSituacaoCTepIzbOyUQ::Create};

// An array of text follows the pattern of PaginacaoOfint: nullptr for namespace and type name,
// then the item kind and the built-in name. The 5 goes with the List; in the int page too the list
// has 5, although an Int element by itself has 1.
static constexpr TElementDef kRetornoOfArrayOfstringuHEDJ7DjElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::List, 5, nullptr, nullptr, TXSKind::String, "string"},
    {"Status", TXSKind::Boolean, 1},
};
// The name has a suffix, uHEDJ7Dj, while RetornoOfstring has none. An innermost built-in type
// therefore does not mean that the suffix can be left out.
const TRemotableClassDef RetornoOfArrayOfstringuHEDJ7Dj::RemotableType{NS_SGT_WebService, "RetornoOfArrayOfstringuHEDJ7Dj", kRetornoOfArrayOfstringuHEDJ7DjElements, 5, &RetornoOfArrayOfstringuHEDJ7Dj::Create};

// For a single object the Objeto row ends after the type name, since item kind and item name are
// filled in for lists alone. This reply returns the Embarcador_CTe class.
static constexpr TElementDef kRetornoOfCTe_S2VakUszElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "CTe"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfCTe_S2VakUsz::RemotableType{NS_SGT_WebService, "RetornoOfCTe_S2VakUsz", kRetornoOfCTe_S2VakUszElements, 5, &RetornoOfCTe_S2VakUsz::Create};

// Gives the same type string as the table above, CTe, with another namespace. If both rows had the
// same constant, both replies would describe one class and no compile error would show it.
static constexpr TElementDef kRetornoOfCTepIzbOyUQElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "CTe"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfCTepIzbOyUQ::RemotableType{NS_SGT_WebService, "RetornoOfCTepIzbOyUQ", kRetornoOfCTepIzbOyUQElements, 5, &RetornoOfCTepIzbOyUQ::Create};

// CanhotoNotaFiscal is a third type beside the paged Canhoto and CanhotoAvulso, all from
// Embarcador_NFe. It is returned singly and has no page table here.
static constexpr TElementDef kRetornoOfCanhotoNotaFiscal6G1AQy_SxElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "CanhotoNotaFiscal"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfCanhotoNotaFiscal6G1AQy_Sx::RemotableType{NS_SGT_WebService, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", kRetornoOfCanhotoNotaFiscal6G1AQy_SxElements, 5, &RetornoOfCanhotoNotaFiscal6G1AQy_Sx::Create};

// Matches the CargaCancelamento array reply by type name but not by type, so an object read
// through one reply cannot be handed to code written for the other.
static constexpr TElementDef kRetornoOfCargaCancelamentoVQbIXuKlElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaCancelamento"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfCargaCancelamentoVQbIXuKl::RemotableType{NS_SGT_WebService, "RetornoOfCargaCancelamentoVQbIXuKl", kRetornoOfCargaCancelamentoVQbIXuKlElements, 5, &RetornoOfCargaCancelamentoVQbIXuKl::Create};

static constexpr TElementDef kRetornoOfCargaVQbIXuKlElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "Carga"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfCargaVQbIXuKl::RemotableType{NS_SGT_WebService, "RetornoOfCargaVQbIXuKl", kRetornoOfCargaVQbIXuKlElements, 5, &RetornoOfCargaVQbIXuKl::Create};

// The suffix pqvO6z3K goes with WebService_Carga_Resumo. That constant is the WebService_Carga one
// with _Resumo added, so losing the tail still compiles and silently switches Objeto to the other
// Carga.
static constexpr TElementDef kRetornoOfCargapqvO6z3KElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_Carga_Resumo, "Carga"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfCargapqvO6z3K::RemotableType{NS_SGT_WebService, "RetornoOfCargapqvO6z3K", kRetornoOfCargapqvO6z3KElements, 5, &RetornoOfCargapqvO6z3K::Create};

static constexpr TElementDef kRetornoOfCarregamentoPreCargaYCIsJlsPElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "CarregamentoPreCarga"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfCarregamentoPreCargaYCIsJlsP::RemotableType{NS_SGT_WebService, "RetornoOfCarregamentoPreCargaYCIsJlsP", kRetornoOfCarregamentoPreCargaYCIsJlsPElements, 5, &RetornoOfCarregamentoPreCargaYCIsJlsP::Create};

// Objeto is one DocumentosCTe despite the plural: the kind is Contract, not List. Whatever the
// object groups is described by its own contract, so there is nothing to loop over at this level.
static constexpr TElementDef kRetornoOfDocumentosCTepIzbOyUQElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "DocumentosCTe"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfDocumentosCTepIzbOyUQ::RemotableType{NS_SGT_WebService, "RetornoOfDocumentosCTepIzbOyUQ", kRetornoOfDocumentosCTepIzbOyUQElements, 5, &RetornoOfDocumentosCTepIzbOyUQ::Create};

// WebService::CTe declares Faturas as well as FaturasCTe, and this row names the second. Here too
// a plural name stands for one object.
static constexpr TElementDef kRetornoOfFaturasCTepIzbOyUQElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "FaturasCTe"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfFaturasCTepIzbOyUQ::RemotableType{NS_SGT_WebService, "RetornoOfFaturasCTepIzbOyUQ", kRetornoOfFaturasCTepIzbOyUQElements, 5, &RetornoOfFaturasCTepIzbOyUQ::Create};

// UBGeyIFJ goes with WebService_MDFe and marks three replies: this one, the page of MDFe, and
// RetornoOfProtocoloMDFeManualUBGeyIFJ.
static constexpr TElementDef kRetornoOfMDFeUBGeyIFJElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_MDFe, "MDFe"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfMDFeUBGeyIFJ::RemotableType{NS_SGT_WebService, "RetornoOfMDFeUBGeyIFJ", kRetornoOfMDFeUBGeyIFJElements, 5, &RetornoOfMDFeUBGeyIFJ::Create};

// From here on the replies wrap pages. Objeto is a Contract in SGT_WebService, the namespace of
// the page classes, and the CTeAverbacao items sit one level further down, in Itens. The page is
// named by string and not by a pointer to its descriptor, so the order of definitions in the file
// does not matter.
static constexpr TElementDef kRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfCTeAverbacaopIzbOyUQ"},
    {"Status", TXSKind::Boolean, 1},
};
// The name has three parts: RetornoOf, the full page name PaginacaoOfCTeAverbacaopIzbOyUQ, and
// 51p1vPsU, which goes with the SGT_WebService namespace of the page. The page's own suffix has to
// stay in the middle.
const TRemotableClassDef RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", kRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsUElements, 5, &RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU::Create};

// Objeto takes the page name with its own suffix but without the 51p1vPsU that ends the reply
// name. Copying the whole tail of the reply name into this row would name no page class.
static constexpr TElementDef kRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfCTeComplementarpIzbOyUQ"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", kRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsUElements, 5, &RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU::Create};

// Three contracts describe such a reply: this table for the outer five elements, the page table
// for Itens and the count, and CTeFatura for each item. A new field in the item touches neither of
// the first two.
static constexpr TElementDef kRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfCTeFaturapIzbOyUQ"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", kRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsUElements, 5, &RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU::Create};

// Pages the WebService_CTe class. The Embarcador_CTe class of the same name has no page in these
// tables and is returned singly.
static constexpr TElementDef kRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfCTepIzbOyUQ"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", kRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsUElements, 5, &RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU::Create};

// 6G1AQy_Sx and 51p1vPsU stand side by side with no separator. The first belongs to the page name
// in Objeto, the second to the reply alone.
static constexpr TElementDef kRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfCanhoto6G1AQy_Sx"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", kRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsUElements, 5, &RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU::Create};

// Array name, contract string and page string have to agree on CanhotoAvulso. A page string left
// at Canhoto after copying the table above would go unnoticed by the compiler.
static constexpr TElementDef kRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfCanhotoAvulso6G1AQy_Sx"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", kRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsUElements, 5, &RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU::Create};

// CodigoMensagem and Status belong to the reply, NumeroTotalDeRegistro to the page inside it. A
// caller reaches the total through Objeto, not among the reply's own elements.
static constexpr TElementDef kRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfCarregamentoYCIsJlsP"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", kRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsUElements, 5, &RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU::Create};

// Objeto stays a Contract although the reply can carry many DadosNotaFiscal, because the list is
// one level in. Making it a List here would describe several pages.
static constexpr TElementDef kRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfDadosNotaFiscalgj5B5PAD"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", kRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsUElements, 5, &RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU::Create};

static constexpr TElementDef kRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfMDFeUBGeyIFJ"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", kRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsUElements, 5, &RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU::Create};

// The array is static at namespace scope: its name is private to this source file and it lives for
// the whole run, so the address given to the descriptor below stays valid.
static constexpr TElementDef kRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfModeloVeicularYCIsJlsP"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", kRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsUElements, 5, &RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU::Create};

// This row names the page and says nothing about the items. Which of the three NotaFiscal classes
// is carried is settled in the page table alone.
static constexpr TElementDef kRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfNotaFiscal6G1AQy_Sx"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", kRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsUElements, 5, &RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU::Create};

// Both Protocolos pages are in SGT_WebService, so here the namespace constant cannot tell them
// apart as it does in the page tables. The suffix inside the page string does: VQbIXuKl in this
// table, oGuvdyq5 in the next.
static constexpr TElementDef kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfProtocolosVQbIXuKl"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsUElements, 5, &RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU::Create};

static constexpr TElementDef kRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfProtocolosoGuvdyq5"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", kRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsUElements, 5, &RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU::Create};

// R2jBdO9H goes with WebService_Pedido, the namespace of the item, and 51p1vPsU with that of the
// page. Read from the inside out, the name gives item, page and reply.
static constexpr TElementDef kRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", kRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsUElements, 5, &RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU::Create};

static constexpr TElementDef kRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", kRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsUElements, 5, &RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU::Create};

// The page replies stand in the same order as the pages near the top, one for each. A further page
// needs its own table and descriptor, a reply table and descriptor, and both classes declared in
// Forward.h.
static constexpr TElementDef kRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfTipoOperacaoYCIsJlsP"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", kRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsUElements, 5, &RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU::Create};

// A page is the one form in which these tables return Titulo; it has no array reply and no
// single-object reply.
static constexpr TElementDef kRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfTitulopIzbOyUQ"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", kRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsUElements, 5, &RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU::Create};

// As an example, a page with 2 entries and a count of 7 gives five elements at this level, and
// inside Objeto an Itens list of 2 and NumeroTotalDeRegistro 7.
static constexpr TElementDef kRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfValePedagioVQbIXuKl"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", kRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsUElements, 5, &RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU::Create};

// PaginacaoOfint is a class even though its items are integers, so Objeto is a Contract with a
// namespace, not an Int. The page has no suffix of its own, which puts 51p1vPsU directly after
// int.
static constexpr TElementDef kRetornoOfPaginacaoOfint51p1vPsUElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_SGT_WebService, "PaginacaoOfint"},
    {"Status", TXSKind::Boolean, 1},
};
// Not to be mixed up with RetornoOfint: there Objeto is the integer itself, here the integers are
// entries of Itens inside the page.
const TRemotableClassDef RetornoOfPaginacaoOfint51p1vPsU::RemotableType{NS_SGT_WebService, "RetornoOfPaginacaoOfint51p1vPsU", kRetornoOfPaginacaoOfint51p1vPsUElements, 5, &RetornoOfPaginacaoOfint51p1vPsU::Create};

// Returns ProtocoloMDFeManual, not the MDFeManual class declared beside it in WebService::MDFe.
// One name ends in the other, so compare the whole string.
static constexpr TElementDef kRetornoOfProtocoloMDFeManualUBGeyIFJElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_MDFe, "ProtocoloMDFeManual"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfProtocoloMDFeManualUBGeyIFJ::RemotableType{NS_SGT_WebService, "RetornoOfProtocoloMDFeManualUBGeyIFJ", kRetornoOfProtocoloMDFeManualUBGeyIFJElements, 5, &RetornoOfProtocoloMDFeManualUBGeyIFJ::Create};

// Objeto points outside SGT_WebService again. A row copied from one of the page replies above
// needs its namespace constant changed as well as its type name.
static constexpr TElementDef kRetornoOfProtocolosVQbIXuKlElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfProtocolosVQbIXuKl::RemotableType{NS_SGT_WebService, "RetornoOfProtocolosVQbIXuKl", kRetornoOfProtocolosVQbIXuKlElements, 5, &RetornoOfProtocolosVQbIXuKl::Create};

// Objeto is an enumeration, so its kind is Enumeration and its number is 1 as for Int and Boolean,
// not 5 as for a contract. It still gives a namespace and a type name, since an enumeration is a
// named type.
static constexpr TElementDef kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlXElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "RetornoSolicitacaoCancelamento"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX::RemotableType{NS_SGT_WebService, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlXElements, 5, &RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX::Create};

// This enumeration comes from NS_Dominio_Enumeradores, while the table above uses the longer
// NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores. The constants are not interchangeable, and
// the suffixes CgwIm_SdB and TRAZTvlX differ with them.
static constexpr TElementDef kRetornoOfStatusMDFeCgwIm_SdBElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "StatusMDFe"},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfStatusMDFeCgwIm_SdB::RemotableType{NS_SGT_WebService, "RetornoOfStatusMDFeCgwIm_SdB", kRetornoOfStatusMDFeCgwIm_SdBElements, 5, &RetornoOfStatusMDFeCgwIm_SdB::Create};

// Objeto and Status are both Boolean with the same number, so the element name alone tells them
// apart. The table allows Status true with Objeto false, and code that tests one for the other
// gets no type error.
static constexpr TElementDef kRetornoOfbooleanElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Boolean, 1},
    {"Status", TXSKind::Boolean, 1},
};
// The replies for boolean, int and string have no suffix. They come last because these names sort
// by character code, where lower-case letters follow capitals.
const TRemotableClassDef RetornoOfboolean::RemotableType{NS_SGT_WebService, "RetornoOfboolean", kRetornoOfbooleanElements, 5, &RetornoOfboolean::Create};

// An Int element stops at its number. The int list in PaginacaoOfint has to spell out Int and int
// because its kind is already List, so the item type needs positions of its own. CodigoMensagem
// has the same shape as Objeto here, and mixing them up gives no type error.
static constexpr TElementDef kRetornoOfintElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::Int, 1},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfint::RemotableType{NS_SGT_WebService, "RetornoOfint", kRetornoOfintElements, 5, &RetornoOfint::Create};

// Objeto has 5 again because it is a String, where the boolean and int replies have 1. DataRetorno
// and Mensagem are String rows as well, so reading the wrong one still compiles.
static constexpr TElementDef kRetornoOfstringElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"DataRetorno", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Objeto", TXSKind::String, 5},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoOfstring::RemotableType{NS_SGT_WebService, "RetornoOfstring", kRetornoOfstringElements, 5, &RetornoOfstring::Create};

}  // namespace
