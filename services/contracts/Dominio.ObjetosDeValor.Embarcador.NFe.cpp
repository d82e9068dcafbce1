// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.NFe.h"

namespace Dominio::ObjetosDeValor::Embarcador::NFe {

// Binds each record class of this namespace to its wire layout through a constant row table and a
// TRemotableClassDef built from it. The descriptor joins the type's namespace and name, the rows,
// their count and the class's Create function, and the class constructor passes it to the
// TRemotable base. Rows count from 0 in the order written, and the header's accessors use those
// numbers directly. Records nest by naming another type in a row, which is how NotaFiscal reaches
// Canhoto, NotaFiscalContabilizacao and Volume.
static constexpr TElementDef kCanhotoElements[] = {
    {"ChaveAcesso", TXSKind::String, 5},
    {"DataEntregaNota", TXSKind::String, 5},
    {"DataEnvioCanhoto", TXSKind::String, 5},
    {"ImagemCanhotoBase64", TXSKind::String, 5},
    {"Latitude", TXSKind::String, 5},
    {"Longitude", TXSKind::String, 5},
    {"NomeImagemCanhoto", TXSKind::String, 5},
    {"Observacao", TXSKind::String, 5},
    {"Protocolo", TXSKind::Int, 1},
    {"SituacaoCanhoto", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoCanhoto"},
    {"SituacaoDigitalizacaoCanhoto", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoDigitalizacaoCanhoto"},
    {"TipoCanhoto", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoCanhoto"},
};
// The count is a hand-written literal. With 12 rows the highest index an accessor may use is 11,
// TipoCanhoto; a row added without raising the count leaves the two in disagreement.
const TRemotableClassDef Canhoto::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_NFe, "Canhoto", kCanhotoElements, 12, &Canhoto::Create};

// SituacaoCanhoto is row 4 here but row 9 in kCanhotoElements. An index belongs to one table and
// cannot be carried over to another class, even when element name and type are the same.
static constexpr TElementDef kCanhotoAvulsoElements[] = {
    {"DataEmissao", TXSKind::String, 5},
    {"Destinatario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Numero", TXSKind::Int, 1},
    {"PDF", TXSKind::String, 5},
    {"SituacaoCanhoto", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoCanhoto"},
};
// C++ cannot take the address of a constructor, so the descriptor receives the static Create
// function, which wraps the new expression.
const TRemotableClassDef CanhotoAvulso::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_NFe, "CanhotoAvulso", kCanhotoAvulsoElements, 5, &CanhotoAvulso::Create};

static constexpr TElementDef kCanhotoNotaFiscalElements[] = {
    {"Arquivo", TXSKind::String, 5},
    {"Extensao", TXSKind::String, 5},
};
// Both rows are strings, so only their order separates Arquivo from Extensao. Swapping them would
// compile and raise no type mismatch, yet exchange the two values on the wire.
const TRemotableClassDef CanhotoNotaFiscal::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_NFe, "CanhotoNotaFiscal", kCanhotoNotaFiscalElements, 2, &CanhotoNotaFiscal::Create};

// Dates are DateTime rows here, while those in kCanhotoElements and kNotaFiscalElements are String
// rows. The kind must agree with the accessor in the header: GetDateTime for rows 0 and 1,
// GetString for row 2, GetDecimal for row 3.
static constexpr TElementDef kLoteElements[] = {
    {"DataFabricacao", TXSKind::DateTime, 1},
    {"DataValidade", TXSKind::DateTime, 1},
    {"NumeroLote", TXSKind::String, 5},
    {"QuantidadeLote", TXSKind::Decimal, 1},
};
const TRemotableClassDef Lote::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_NFe, "Lote", kLoteElements, 4, &Lote::Create};

// Rows follow ordinal order, in which capitals sort before lower-case letters: CFOPPredominante
// precedes Canhoto, and NumeroDT precedes NumeroDocumentoEmbarcador. A row inserted in the middle
// shifts all later ones, so one placed right after Chave (5) would move ChaveCTe from 6 to 7 and
// require renumbering the header from there on. List rows carry two more values than Contract
// rows, the item kind and the item name.
static constexpr TElementDef kNotaFiscalElements[] = {
    {"AliquotaICMS", TXSKind::Decimal, 1},
    {"BaseCalculoICMS", TXSKind::Decimal, 1},
    {"BaseCalculoST", TXSKind::Decimal, 1},
    {"CFOPPredominante", TXSKind::String, 5},
    {"Canhoto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "Canhoto"},
    {"Chave", TXSKind::String, 5},
    {"ChaveCTe", TXSKind::String, 5},
    {"ClassificacaoNFe", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "ClassificacaoNFe"},
    {"CodigoIntegracaoCliente", TXSKind::String, 5},
    {"CodigoProduto", TXSKind::String, 5},
    {"Contabilizacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "NotaFiscalContabilizacao"},
    {"Containeres", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Container", TXSKind::Contract, "Container"},
    {"Cubagem", TXSKind::Decimal, 1},
    {"DataEmissao", TXSKind::String, 5},
    {"DataEmissaoDT", TXSKind::String, 5},
    {"DataHoraCriacaoEmbrcador", TXSKind::String, 5},
    {"DataPrevisao", TXSKind::String, 5},
    {"DescricaoMercadoria", TXSKind::String, 5},
    {"Destinatario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"DocumentoRecebidoViaNOTFIS", TXSKind::Boolean, 1},
    {"Emitente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Expedidor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"GrauRisco", TXSKind::String, 5},
    {"IBGEInicioPrestacao", TXSKind::String, 5},
    {"InformacoesComplementares", TXSKind::String, 5},
    {"KMRota", TXSKind::Decimal, 1},
    {"MasterBL", TXSKind::String, 5},
    {"MetroCubico", TXSKind::Decimal, 1},
    {"ModalidadeFrete", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "ModalidadePagamentoFrete"},
    {"Modelo", TXSKind::String, 5},
    {"ModeloVeicular", TXSKind::String, 5},
    {"NCMPredominante", TXSKind::String, 5},
    {"NaturezaOP", TXSKind::String, 5},
    {"Numero", TXSKind::Int, 1},
    {"NumeroCanhoto", TXSKind::String, 5},
    {"NumeroCarregamento", TXSKind::String, 5},
    {"NumeroControleCliente", TXSKind::String, 5},
    {"NumeroDT", TXSKind::String, 5},
    {"NumeroDocumentoEmbarcador", TXSKind::String, 5},
    {"NumeroOutroDocumento", TXSKind::String, 5},
    {"NumeroPedido", TXSKind::String, 5},
    {"NumeroReferenciaEDI", TXSKind::String, 5},
    {"NumeroRomaneio", TXSKind::String, 5},
    {"NumeroSolicitacao", TXSKind::String, 5},
    {"NumeroTransporte", TXSKind::String, 5},
    {"ObsPlaca", TXSKind::String, 5},
    {"ObsTransporte", TXSKind::String, 5},
    {"Observacao", TXSKind::String, 5},
    {"PINSuframa", TXSKind::String, 5},
    {"PesoAferido", TXSKind::Decimal, 1},
    {"PesoBruto", TXSKind::Decimal, 1},
    {"PesoLiquido", TXSKind::Decimal, 1},
    {"PesoMiligrama", TXSKind::String, 5},
    {"Produtos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "Produto", TXSKind::Contract, "Produto"},
    {"Protocolo", TXSKind::Int, 1},
    {"QuantidadePallets", TXSKind::Decimal, 1},
    {"Recebedor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Rota", TXSKind::String, 5},
    {"Serie", TXSKind::String, 5},
    {"SituacaoNFeSefaz", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoNFeSefaz"},
    {"SubRota", TXSKind::String, 5},
    {"TipoCarga", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoCargaEmbarcador"},
    {"TipoDeCarga", TXSKind::String, 5},
    {"TipoDocumento", TXSKind::String, 5},
    {"TipoOperacao", TXSKind::String, 5},
    {"TipoOperacaoNotaFiscal", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoOperacaoNotaFiscal"},
    {"Tomador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Transportador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"Ultimos7DigitosNumeroPedido", TXSKind::String, 5},
    {"Valor", TXSKind::Decimal, 1},
    {"ValorCOFINS", TXSKind::Decimal, 1},
    {"ValorComponenteAdValorem", TXSKind::Decimal, 1},
    {"ValorComponenteAdicionalEntrega", TXSKind::Decimal, 1},
    {"ValorComponenteDescarga", TXSKind::Decimal, 1},
    {"ValorComponenteFreteCrossDocking", TXSKind::Decimal, 1},
    {"ValorComponentePedagio", TXSKind::Decimal, 1},
    {"ValorDesconto", TXSKind::Decimal, 1},
    {"ValorFrete", TXSKind::Decimal, 1},
    {"ValorFreteLiquido", TXSKind::Decimal, 1},
    {"ValorICMS", TXSKind::Decimal, 1},
    {"ValorIPI", TXSKind::Decimal, 1},
    {"ValorImpostoImportacao", TXSKind::Decimal, 1},
    {"ValorOutros", TXSKind::Decimal, 1},
    {"ValorPIS", TXSKind::Decimal, 1},
    {"ValorST", TXSKind::Decimal, 1},
    {"ValorSeguro", TXSKind::Decimal, 1},
    {"ValorTotalProdutos", TXSKind::Decimal, 1},
    {"Veiculo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
    {"Volumes", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "Volume", TXSKind::Contract, "Volume"},
    {"VolumesTotal", TXSKind::Decimal, 1},
};
// ClassificacaoNFe at index 7 is the one enumeration row in these tables whose third value is 5;
// the others have 1. Copying a neighbouring enumeration row over it would lose that difference.
const TRemotableClassDef NotaFiscal::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_NFe, "NotaFiscal", kNotaFiscalElements, 90, &NotaFiscal::Create};

// The first string of a row is the element name and the last is the type name. They often
// coincide, but the element Status has the type StatusNfe.
static constexpr TElementDef kNotaFiscalChaveElements[] = {
    {"ChaveNFe", TXSKind::String, 5},
    {"NumeroFatura", TXSKind::String, 5},
    {"Status", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "StatusNfe"},
    {"TipoNotaFiscalIntegrada", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoNotaFiscalIntegrada"},
};
const TRemotableClassDef NotaFiscalChave::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_NFe, "NotaFiscalChave", kNotaFiscalChaveElements, 4, &NotaFiscalChave::Create};

// NotaFiscal refers to this type only by the strings in its Contabilizacao row, so a change to the
// type name in the descriptor below has to be repeated there.
static constexpr TElementDef kNotaFiscalContabilizacaoElements[] = {
    {"CFOPEntrada", TXSKind::String, 5},
    {"CalcularPisCofins", TXSKind::Boolean, 1},
    {"CodigoEmpresa", TXSKind::Int, 1},
    {"CodigoTransacaoRecebimento", TXSKind::String, 5},
    {"CodigoUnicoNF", TXSKind::String, 5},
    {"ContaTransacao", TXSKind::String, 5},
    {"DataContabilizacao", TXSKind::String, 5},
    {"DataOrdemVenda", TXSKind::String, 5},
    {"DataRecebimentoFisico", TXSKind::String, 5},
    {"Especie", TXSKind::String, 5},
    {"EstruturaVenda", TXSKind::String, 5},
    {"ItemFrete", TXSKind::String, 5},
    {"NomeEmpresa", TXSKind::String, 5},
    {"NumeroRecebimento", TXSKind::Int, 1},
    {"OrdemVenda", TXSKind::String, 5},
    {"ReversaoRecebimento", TXSKind::Boolean, 1},
    {"TransacaoRecebimento", TXSKind::String, 5},
    {"UC", TXSKind::String, 5},
};
const TRemotableClassDef NotaFiscalContabilizacao::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_NFe, "NotaFiscalContabilizacao", kNotaFiscalContabilizacaoElements, 18, &NotaFiscalContabilizacao::Create};

// The namespace in a row is that of the referenced type, not of the record holding it, which is
// why AverbacaoNF points to Carga.
static constexpr TElementDef kTokenNFElements[] = {
    {"AverbacaoNF", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Averbacao"},
    {"TipoNotaFiscalIntegrada", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoNotaFiscalIntegrada"},
    {"Token", TXSKind::String, 5},
};
const TRemotableClassDef TokenNF::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_NFe, "TokenNF", kTokenNFElements, 3, &TokenNF::Create};

static constexpr TElementDef kVolumeElements[] = {
    {"Especie", TXSKind::String, 5},
    {"MarcaVolume", TXSKind::String, 5},
    {"Numeracao", TXSKind::String, 5},
    {"NumeroLacre", TXSKind::String, 5},
    {"PesoBruto", TXSKind::Decimal, 1},
    {"PesoLiquido", TXSKind::Decimal, 1},
    {"Quantidade", TXSKind::Int, 1},
};
// kVolumeElements has static storage, so anything the descriptor keeps of it stays valid for the
// life of the program. A table local to a function would not give that guarantee.
const TRemotableClassDef Volume::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_NFe, "Volume", kVolumeElements, 7, &Volume::Create};

}  // namespace
