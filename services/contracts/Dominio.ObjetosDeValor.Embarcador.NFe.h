// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::NFe {

// Wraps the NFe records in typed accessors over values that the TRemotable base holds by index.
// The records have no data members of their own, so all state passes through those numbers, which
// must equal the row positions in the .cpp tables. To fill a record, construct it and call its
// setters, then move it into the record that contains it; to read one, ask the _Specified method
// first and then the getter. Strings, numbers, flags and enums travel by value, while decimals,
// dates and nested records go in as unique_ptr and come back as raw pointers.
class Canhoto : public TRemotable {
public:
  // Defined in the .cpp beside its element table, and shared by all Canhoto objects rather than
  // stored in each one.
  static const TRemotableClassDef RemotableType;
  // Allocates with new and returns a base pointer, so whoever calls it is responsible for the
  // object. It has to stay static for its address to fit in the descriptor.
  static TRemotable *Create() { return new Canhoto; }
  // Handing over the descriptor is what ties the indexes used below to the rows of
  // kCanhotoElements. No element is assigned here.
  Canhoto() : TRemotable(RemotableType) {}
  // The getter, setter and _Specified method of an element share one index. If a row moves, all
  // three have to be renumbered, or a value would be written to one slot and read from another.
  QString ChaveAcesso() const { return GetString(0); }
  void SetChaveAcesso(const QString &value) { SetString(0, value); }
  bool ChaveAcesso_Specified() const { return IsSpecified(0); }
  QString DataEntregaNota() const { return GetString(1); }
  // The date is plain text at this level. Nothing parses or checks it, so the caller must already
  // have it in the format the service expects.
  void SetDataEntregaNota(const QString &value) { SetString(1, value); }
  bool DataEntregaNota_Specified() const { return IsSpecified(1); }
  QString DataEnvioCanhoto() const { return GetString(2); }
  void SetDataEnvioCanhoto(const QString &value) { SetString(2, value); }
  bool DataEnvioCanhoto_Specified() const { return IsSpecified(2); }
  QString ImagemCanhotoBase64() const { return GetString(3); }
  // No encoding takes place here. The caller has to supply text that is already Base64, not the
  // raw bytes of the image.
  void SetImagemCanhotoBase64(const QString &value) { SetString(3, value); }
  bool ImagemCanhotoBase64_Specified() const { return IsSpecified(3); }
  QString Latitude() const { return GetString(4); }
  // A coordinate is passed as text, so the decimal separator is the caller's choice. A number
  // formatted under a locale that uses commas would be handed on with its comma.
  void SetLatitude(const QString &value) { SetString(4, value); }
  bool Latitude_Specified() const { return IsSpecified(4); }
  QString Longitude() const { return GetString(5); }
  void SetLongitude(const QString &value) { SetString(5, value); }
  bool Longitude_Specified() const { return IsSpecified(5); }
  QString NomeImagemCanhoto() const { return GetString(6); }
  void SetNomeImagemCanhoto(const QString &value) { SetString(6, value); }
  bool NomeImagemCanhoto_Specified() const { return IsSpecified(6); }
  QString Observacao() const { return GetString(7); }
  void SetObservacao(const QString &value) { SetString(7, value); }
  bool Observacao_Specified() const { return IsSpecified(7); }
  // An int return has no spare value to mean "not set", so Protocolo_Specified is the way to tell
  // a missing number from a real one.
  int Protocolo() const { return GetInt(8); }
  void SetProtocolo(int value) { SetInt(8, value); }
  bool Protocolo_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCanhoto SituacaoCanhoto() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCanhoto(GetEnum(9)); }
  // The type is written out in full because, inside this class, SituacaoCanhoto names the accessor
  // method and hides the enum. The short name would not compile as a parameter type.
  void SetSituacaoCanhoto(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCanhoto value) { SetEnum(9, int(value)); }
  bool SituacaoCanhoto_Specified() const { return IsSpecified(9); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoDigitalizacaoCanhoto SituacaoDigitalizacaoCanhoto() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoDigitalizacaoCanhoto(GetEnum(10)); }
  void SetSituacaoDigitalizacaoCanhoto(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoDigitalizacaoCanhoto value) { SetEnum(10, int(value)); }
  bool SituacaoDigitalizacaoCanhoto_Specified() const { return IsSpecified(10); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCanhoto TipoCanhoto() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCanhoto(GetEnum(11)); }
  // An enumerator with the value 2 goes in as SetEnum(11, 2), and the getter casts the number read
  // from slot 11 back to the enum. Renumbering the enumerators therefore changes what is stored.
  void SetTipoCanhoto(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCanhoto value) { SetEnum(11, int(value)); }
  bool TipoCanhoto_Specified() const { return IsSpecified(11); }
};

// Shares the SituacaoCanhoto element with Canhoto but does not derive from it, so the two cannot
// stand in for each other. Common code would have to work on the TRemotable base, where their
// indexes differ.
class CanhotoAvulso : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CanhotoAvulso; }
  CanhotoAvulso() : TRemotable(RemotableType) {}
  QString DataEmissao() const { return GetString(0); }
  void SetDataEmissao(const QString &value) { SetString(0, value); }
  bool DataEmissao_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Destinatario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(1); }
  // Once the caller has moved its pointer into this call, its own unique_ptr is empty. Later
  // access has to go through Destinatario(), not through the old variable.
  void SetDestinatario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(1, std::move(value)); }
  bool Destinatario_Specified() const { return IsSpecified(1); }
  int Numero() const { return GetInt(2); }
  void SetNumero(int value) { SetInt(2, value); }
  bool Numero_Specified() const { return IsSpecified(2); }
  QString PDF() const { return GetString(3); }
  // A QString holds UTF-16 text, not raw bytes, so the content of a PDF has to be turned into a
  // text form before it is passed in.
  void SetPDF(const QString &value) { SetString(3, value); }
  bool PDF_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCanhoto SituacaoCanhoto() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCanhoto(GetEnum(4)); }
  void SetSituacaoCanhoto(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCanhoto value) { SetEnum(4, int(value)); }
  bool SituacaoCanhoto_Specified() const { return IsSpecified(4); }
};

// A pair of independent strings. Setting Arquivo does not work out Extensao from it, so a caller
// that needs both must set both.
class CanhotoNotaFiscal : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CanhotoNotaFiscal; }
  CanhotoNotaFiscal() : TRemotable(RemotableType) {}
  QString Arquivo() const { return GetString(0); }
  void SetArquivo(const QString &value) { SetString(0, value); }
  bool Arquivo_Specified() const { return IsSpecified(0); }
  QString Extensao() const { return GetString(1); }
  void SetExtensao(const QString &value) { SetString(1, value); }
  bool Extensao_Specified() const { return IsSpecified(1); }
};

// Its dates are TXSDateTime objects instead of text, so the caller builds a date object here where
// Canhoto would take a string.
class Lote : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Lote; }
  Lote() : TRemotable(RemotableType) {}
  // The method is const, yet the pointer it returns is not, so the date object can be changed
  // through a const Lote. Treat the result as borrowed: a raw pointer passes on no ownership.
  TXSDateTime *DataFabricacao() const { return GetDateTime(0); }
  void SetDataFabricacao(std::unique_ptr<TXSDateTime> value) { SetDateTime(0, std::move(value)); }
  bool DataFabricacao_Specified() const { return IsSpecified(0); }
  TXSDateTime *DataValidade() const { return GetDateTime(1); }
  // Each date needs an object of its own. A unique_ptr cannot be shared between two setters, so
  // DataFabricacao and DataValidade take separate TXSDateTime instances even when the dates are
  // equal.
  void SetDataValidade(std::unique_ptr<TXSDateTime> value) { SetDateTime(1, std::move(value)); }
  bool DataValidade_Specified() const { return IsSpecified(1); }
  QString NumeroLote() const { return GetString(2); }
  void SetNumeroLote(const QString &value) { SetString(2, value); }
  bool NumeroLote_Specified() const { return IsSpecified(2); }
  TXSDecimal *QuantidadeLote() const { return GetDecimal(3); }
  // Taking a TXSDecimal instead of a double means this interface forces no binary rounding on the
  // amount; 0.1, for instance, has no exact double.
  void SetQuantidadeLote(std::unique_ptr<TXSDecimal> value) { SetDecimal(3, std::move(value)); }
  bool QuantidadeLote_Specified() const { return IsSpecified(3); }
};

// The widest record here, with indexes 0 to 89. It gathers strings, amounts and enums together
// with nested parties, a vehicle, a receipt, accounting data and three lists: Containeres,
// Produtos and Volumes. Each element is an independent slot: no setter recomputes or checks
// another, so totals, taxes and weights are exactly what the caller supplies and have to be made
// consistent before the record is used.
class NotaFiscal : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new NotaFiscal; }
  NotaFiscal() : TRemotable(RemotableType) {}
  // Test AliquotaICMS_Specified before dereferencing. Nothing in this class promises a usable
  // pointer for an element that was not set, and the same goes for the other decimals.
  TXSDecimal *AliquotaICMS() const { return GetDecimal(0); }
  void SetAliquotaICMS(std::unique_ptr<TXSDecimal> value) { SetDecimal(0, std::move(value)); }
  bool AliquotaICMS_Specified() const { return IsSpecified(0); }
  TXSDecimal *BaseCalculoICMS() const { return GetDecimal(1); }
  void SetBaseCalculoICMS(std::unique_ptr<TXSDecimal> value) { SetDecimal(1, std::move(value)); }
  bool BaseCalculoICMS_Specified() const { return IsSpecified(1); }
  TXSDecimal *BaseCalculoST() const { return GetDecimal(2); }
  void SetBaseCalculoST(std::unique_ptr<TXSDecimal> value) { SetDecimal(2, std::move(value)); }
  bool BaseCalculoST_Specified() const { return IsSpecified(2); }
  QString CFOPPredominante() const { return GetString(3); }
  void SetCFOPPredominante(const QString &value) { SetString(3, value); }
  bool CFOPPredominante_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Embarcador::NFe::Canhoto *Canhoto() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::NFe::Canhoto>(4); }
  // Here the hidden name is a class of this very namespace: within NotaFiscal, plain Canhoto means
  // the accessor, so the leading :: path is needed to reach the type.
  void SetCanhoto(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::NFe::Canhoto> value) { SetContractFrom(4, std::move(value)); }
  bool Canhoto_Specified() const { return IsSpecified(4); }
  QString Chave() const { return GetString(5); }
  void SetChave(const QString &value) { SetString(5, value); }
  bool Chave_Specified() const { return IsSpecified(5); }
  QString ChaveCTe() const { return GetString(6); }
  // ChaveCTe (6) and Chave (5) are neighbouring strings. An index slip between them compiles and
  // runs, and shows up only as one key sent in place of the other.
  void SetChaveCTe(const QString &value) { SetString(6, value); }
  bool ChaveCTe_Specified() const { return IsSpecified(6); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ClassificacaoNFe ClassificacaoNFe() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ClassificacaoNFe(GetEnum(7)); }
  void SetClassificacaoNFe(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ClassificacaoNFe value) { SetEnum(7, int(value)); }
  // The getter casts whatever int GetEnum returns, so its result alone cannot show that the
  // element is absent. This method answers that question.
  bool ClassificacaoNFe_Specified() const { return IsSpecified(7); }
  QString CodigoIntegracaoCliente() const { return GetString(8); }
  void SetCodigoIntegracaoCliente(const QString &value) { SetString(8, value); }
  bool CodigoIntegracaoCliente_Specified() const { return IsSpecified(8); }
  QString CodigoProduto() const { return GetString(9); }
  void SetCodigoProduto(const QString &value) { SetString(9, value); }
  bool CodigoProduto_Specified() const { return IsSpecified(9); }
  ::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscalContabilizacao *Contabilizacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscalContabilizacao>(10); }
  // NotaFiscalContabilizacao is defined further down in this header, so its name has to be
  // declared before this point for the signature to compile.
  void SetContabilizacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscalContabilizacao> value) { SetContractFrom(10, std::move(value)); }
  bool Contabilizacao_Specified() const { return IsSpecified(10); }
  // Returns a new vector on each call. Adding to or removing from that vector leaves the record's
  // own list as it was; to change the list, hand a vector to SetContaineres.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Container *> Containeres() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Container>(11); }
  // There is no method to append one item. Build the whole vector first, then move it in;
  // ownership of each Container goes along with it.
  void SetContaineres(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Container>> value) { SetItemsFrom(11, std::move(value)); }
  bool Containeres_Specified() const { return IsSpecified(11); }
  TXSDecimal *Cubagem() const { return GetDecimal(12); }
  void SetCubagem(std::unique_ptr<TXSDecimal> value) { SetDecimal(12, std::move(value)); }
  bool Cubagem_Specified() const { return IsSpecified(12); }
  QString DataEmissao() const { return GetString(13); }
  void SetDataEmissao(const QString &value) { SetString(13, value); }
  bool DataEmissao_Specified() const { return IsSpecified(13); }
  QString DataEmissaoDT() const { return GetString(14); }
  // Separate from DataEmissao at 13, though the names differ by two letters. Both are text, and
  // setting one leaves the other alone.
  void SetDataEmissaoDT(const QString &value) { SetString(14, value); }
  bool DataEmissaoDT_Specified() const { return IsSpecified(14); }
  QString DataHoraCriacaoEmbrcador() const { return GetString(15); }
  // The wire name is the string in row 15 of the table, spelled the same way as here. Renaming
  // this method would not change what is sent, while editing that string would.
  void SetDataHoraCriacaoEmbrcador(const QString &value) { SetString(15, value); }
  bool DataHoraCriacaoEmbrcador_Specified() const { return IsSpecified(15); }
  QString DataPrevisao() const { return GetString(16); }
  void SetDataPrevisao(const QString &value) { SetString(16, value); }
  bool DataPrevisao_Specified() const { return IsSpecified(16); }
  QString DescricaoMercadoria() const { return GetString(17); }
  void SetDescricaoMercadoria(const QString &value) { SetString(17, value); }
  bool DescricaoMercadoria_Specified() const { return IsSpecified(17); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Destinatario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(18); }
  // Destinatario, Emitente, Expedidor, Recebedor and Tomador are all of type Pessoa, at 18, 20,
  // 21, 56 and 66, so the compiler cannot catch one party passed as another. If the same party
  // fills two roles, each role needs its own Pessoa object, because each setter takes sole
  // ownership.
  void SetDestinatario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(18, std::move(value)); }
  bool Destinatario_Specified() const { return IsSpecified(18); }
  bool DocumentoRecebidoViaNOTFIS() const { return GetBoolean(19); }
  void SetDocumentoRecebidoViaNOTFIS(bool value) { SetBoolean(19, value); }
  // A bool has only two values, both of them meaningful, so false from the getter does not reveal
  // whether the element was given at all.
  bool DocumentoRecebidoViaNOTFIS_Specified() const { return IsSpecified(19); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Emitente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(20); }
  void SetEmitente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(20, std::move(value)); }
  bool Emitente_Specified() const { return IsSpecified(20); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Expedidor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(21); }
  void SetExpedidor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(21, std::move(value)); }
  bool Expedidor_Specified() const { return IsSpecified(21); }
  QString GrauRisco() const { return GetString(22); }
  void SetGrauRisco(const QString &value) { SetString(22, value); }
  bool GrauRisco_Specified() const { return IsSpecified(22); }
  QString IBGEInicioPrestacao() const { return GetString(23); }
  void SetIBGEInicioPrestacao(const QString &value) { SetString(23, value); }
  bool IBGEInicioPrestacao_Specified() const { return IsSpecified(23); }
  QString InformacoesComplementares() const { return GetString(24); }
  void SetInformacoesComplementares(const QString &value) { SetString(24, value); }
  bool InformacoesComplementares_Specified() const { return IsSpecified(24); }
  TXSDecimal *KMRota() const { return GetDecimal(25); }
  void SetKMRota(std::unique_ptr<TXSDecimal> value) { SetDecimal(25, std::move(value)); }
  bool KMRota_Specified() const { return IsSpecified(25); }
  QString MasterBL() const { return GetString(26); }
  void SetMasterBL(const QString &value) { SetString(26, value); }
  bool MasterBL_Specified() const { return IsSpecified(26); }
  TXSDecimal *MetroCubico() const { return GetDecimal(27); }
  // MetroCubico and Cubagem (12) are separate decimals. Neither setter updates the other, so fill
  // both if the receiver reads both.
  void SetMetroCubico(std::unique_ptr<TXSDecimal> value) { SetDecimal(27, std::move(value)); }
  bool MetroCubico_Specified() const { return IsSpecified(27); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalidadePagamentoFrete ModalidadeFrete() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalidadePagamentoFrete(GetEnum(28)); }
  // Element and enum have different names here: the slot is ModalidadeFrete and its type
  // ModalidadePagamentoFrete. Row 28 of the table carries both, each in its own column.
  void SetModalidadeFrete(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalidadePagamentoFrete value) { SetEnum(28, int(value)); }
  bool ModalidadeFrete_Specified() const { return IsSpecified(28); }
  QString Modelo() const { return GetString(29); }
  void SetModelo(const QString &value) { SetString(29, value); }
  bool Modelo_Specified() const { return IsSpecified(29); }
  QString ModeloVeicular() const { return GetString(30); }
  void SetModeloVeicular(const QString &value) { SetString(30, value); }
  bool ModeloVeicular_Specified() const { return IsSpecified(30); }
  QString NCMPredominante() const { return GetString(31); }
  void SetNCMPredominante(const QString &value) { SetString(31, value); }
  bool NCMPredominante_Specified() const { return IsSpecified(31); }
  QString NaturezaOP() const { return GetString(32); }
  void SetNaturezaOP(const QString &value) { SetString(32, value); }
  bool NaturezaOP_Specified() const { return IsSpecified(32); }
  int Numero() const { return GetInt(33); }
  // Being an int, the number loses leading zeros: 007 becomes 7. Serie and NumeroPedido are
  // strings and keep them.
  void SetNumero(int value) { SetInt(33, value); }
  bool Numero_Specified() const { return IsSpecified(33); }
  QString NumeroCanhoto() const { return GetString(34); }
  // Not taken from the nested Canhoto at index 4. The two can disagree unless the caller keeps
  // them in step.
  void SetNumeroCanhoto(const QString &value) { SetString(34, value); }
  bool NumeroCanhoto_Specified() const { return IsSpecified(34); }
  QString NumeroCarregamento() const { return GetString(35); }
  // The slots from NumeroCanhoto (34) to NumeroTransporte (44) are all strings with similar names.
  // When editing in this stretch, check each index against the table, since the compiler will
  // accept any of them.
  void SetNumeroCarregamento(const QString &value) { SetString(35, value); }
  bool NumeroCarregamento_Specified() const { return IsSpecified(35); }
  QString NumeroControleCliente() const { return GetString(36); }
  void SetNumeroControleCliente(const QString &value) { SetString(36, value); }
  bool NumeroControleCliente_Specified() const { return IsSpecified(36); }
  QString NumeroDT() const { return GetString(37); }
  void SetNumeroDT(const QString &value) { SetString(37, value); }
  bool NumeroDT_Specified() const { return IsSpecified(37); }
  QString NumeroDocumentoEmbarcador() const { return GetString(38); }
  void SetNumeroDocumentoEmbarcador(const QString &value) { SetString(38, value); }
  bool NumeroDocumentoEmbarcador_Specified() const { return IsSpecified(38); }
  QString NumeroOutroDocumento() const { return GetString(39); }
  void SetNumeroOutroDocumento(const QString &value) { SetString(39, value); }
  bool NumeroOutroDocumento_Specified() const { return IsSpecified(39); }
  QString NumeroPedido() const { return GetString(40); }
  void SetNumeroPedido(const QString &value) { SetString(40, value); }
  bool NumeroPedido_Specified() const { return IsSpecified(40); }
  QString NumeroReferenciaEDI() const { return GetString(41); }
  void SetNumeroReferenciaEDI(const QString &value) { SetString(41, value); }
  bool NumeroReferenciaEDI_Specified() const { return IsSpecified(41); }
  QString NumeroRomaneio() const { return GetString(42); }
  void SetNumeroRomaneio(const QString &value) { SetString(42, value); }
  bool NumeroRomaneio_Specified() const { return IsSpecified(42); }
  QString NumeroSolicitacao() const { return GetString(43); }
  void SetNumeroSolicitacao(const QString &value) { SetString(43, value); }
  bool NumeroSolicitacao_Specified() const { return IsSpecified(43); }
  QString NumeroTransporte() const { return GetString(44); }
  void SetNumeroTransporte(const QString &value) { SetString(44, value); }
  bool NumeroTransporte_Specified() const { return IsSpecified(44); }
  QString ObsPlaca() const { return GetString(45); }
  void SetObsPlaca(const QString &value) { SetString(45, value); }
  bool ObsPlaca_Specified() const { return IsSpecified(45); }
  QString ObsTransporte() const { return GetString(46); }
  void SetObsTransporte(const QString &value) { SetString(46, value); }
  bool ObsTransporte_Specified() const { return IsSpecified(46); }
  QString Observacao() const { return GetString(47); }
  void SetObservacao(const QString &value) { SetString(47, value); }
  bool Observacao_Specified() const { return IsSpecified(47); }
  QString PINSuframa() const { return GetString(48); }
  void SetPINSuframa(const QString &value) { SetString(48, value); }
  bool PINSuframa_Specified() const { return IsSpecified(48); }
  TXSDecimal *PesoAferido() const { return GetDecimal(49); }
  void SetPesoAferido(std::unique_ptr<TXSDecimal> value) { SetDecimal(49, std::move(value)); }
  bool PesoAferido_Specified() const { return IsSpecified(49); }
  TXSDecimal *PesoBruto() const { return GetDecimal(50); }
  // PesoAferido, PesoBruto and PesoLiquido are stored without comparison, so a net weight above
  // the gross weight is accepted here.
  void SetPesoBruto(std::unique_ptr<TXSDecimal> value) { SetDecimal(50, std::move(value)); }
  bool PesoBruto_Specified() const { return IsSpecified(50); }
  TXSDecimal *PesoLiquido() const { return GetDecimal(51); }
  void SetPesoLiquido(std::unique_ptr<TXSDecimal> value) { SetDecimal(51, std::move(value)); }
  bool PesoLiquido_Specified() const { return IsSpecified(51); }
  QString PesoMiligrama() const { return GetString(52); }
  // Text, unlike the three decimal weights before it. No conversion links them, so the caller has
  // to work out and format this value itself.
  void SetPesoMiligrama(const QString &value) { SetString(52, value); }
  bool PesoMiligrama_Specified() const { return IsSpecified(52); }
  // Produto comes from the Pedido header, which is included only after the classes. A vector of
  // pointers can be declared with no more than the class name known at this point.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto *> Produtos() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto>(53); }
  void SetProdutos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto>> value) { SetItemsFrom(53, std::move(value)); }
  bool Produtos_Specified() const { return IsSpecified(53); }
  int Protocolo() const { return GetInt(54); }
  // The record's own number, at index 54. The nested Canhoto has a separate Protocolo at index 8
  // of its own table.
  void SetProtocolo(int value) { SetInt(54, value); }
  bool Protocolo_Specified() const { return IsSpecified(54); }
  TXSDecimal *QuantidadePallets() const { return GetDecimal(55); }
  // A decimal allows part of a pallet, such as 2.5, which the int used for Volume::Quantidade
  // could not express.
  void SetQuantidadePallets(std::unique_ptr<TXSDecimal> value) { SetDecimal(55, std::move(value)); }
  bool QuantidadePallets_Specified() const { return IsSpecified(55); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Recebedor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(56); }
  void SetRecebedor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(56, std::move(value)); }
  bool Recebedor_Specified() const { return IsSpecified(56); }
  QString Rota() const { return GetString(57); }
  void SetRota(const QString &value) { SetString(57, value); }
  bool Rota_Specified() const { return IsSpecified(57); }
  QString Serie() const { return GetString(58); }
  void SetSerie(const QString &value) { SetString(58, value); }
  bool Serie_Specified() const { return IsSpecified(58); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoNFeSefaz SituacaoNFeSefaz() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoNFeSefaz(GetEnum(59)); }
  // The explicit int(value) works for scoped and unscoped enums alike; a scoped enum would not
  // convert to int by itself.
  void SetSituacaoNFeSefaz(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoNFeSefaz value) { SetEnum(59, int(value)); }
  bool SituacaoNFeSefaz_Specified() const { return IsSpecified(59); }
  QString SubRota() const { return GetString(60); }
  void SetSubRota(const QString &value) { SetString(60, value); }
  bool SubRota_Specified() const { return IsSpecified(60); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador *TipoCarga() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador>(61); }
  // TipoCarga (61) takes a nested TipoCargaEmbarcador record, whereas TipoDeCarga (62) takes a
  // string. Setting one does not fill the other.
  void SetTipoCarga(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador> value) { SetContractFrom(61, std::move(value)); }
  bool TipoCarga_Specified() const { return IsSpecified(61); }
  QString TipoDeCarga() const { return GetString(62); }
  void SetTipoDeCarga(const QString &value) { SetString(62, value); }
  bool TipoDeCarga_Specified() const { return IsSpecified(62); }
  QString TipoDocumento() const { return GetString(63); }
  void SetTipoDocumento(const QString &value) { SetString(63, value); }
  bool TipoDocumento_Specified() const { return IsSpecified(63); }
  QString TipoOperacao() const { return GetString(64); }
  // Free text at this level, next to the enum TipoOperacaoNotaFiscal at 65. The string is not
  // checked against that enum.
  void SetTipoOperacao(const QString &value) { SetString(64, value); }
  bool TipoOperacao_Specified() const { return IsSpecified(64); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOperacaoNotaFiscal TipoOperacaoNotaFiscal() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOperacaoNotaFiscal(GetEnum(65)); }
  void SetTipoOperacaoNotaFiscal(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOperacaoNotaFiscal value) { SetEnum(65, int(value)); }
  bool TipoOperacaoNotaFiscal_Specified() const { return IsSpecified(65); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Tomador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(66); }
  void SetTomador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(66, std::move(value)); }
  bool Tomador_Specified() const { return IsSpecified(66); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *Transportador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(67); }
  // Typed as Empresa, unlike the other parties, which are Pessoa. A carrier therefore needs its
  // own kind of record.
  void SetTransportador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(67, std::move(value)); }
  bool Transportador_Specified() const { return IsSpecified(67); }
  QString Ultimos7DigitosNumeroPedido() const { return GetString(68); }
  // Not cut from NumeroPedido (40) automatically, and the length is not checked. For an order
  // 4500123456 the caller would pass 0123456; as a string it keeps its leading zero.
  void SetUltimos7DigitosNumeroPedido(const QString &value) { SetString(68, value); }
  bool Ultimos7DigitosNumeroPedido_Specified() const { return IsSpecified(68); }
  TXSDecimal *Valor() const { return GetDecimal(69); }
  // Stands on its own beside ValorTotalProdutos and ValorFrete. Changing either of those leaves
  // this amount as it was.
  void SetValor(std::unique_ptr<TXSDecimal> value) { SetDecimal(69, std::move(value)); }
  bool Valor_Specified() const { return IsSpecified(69); }
  TXSDecimal *ValorCOFINS() const { return GetDecimal(70); }
  void SetValorCOFINS(std::unique_ptr<TXSDecimal> value) { SetDecimal(70, std::move(value)); }
  bool ValorCOFINS_Specified() const { return IsSpecified(70); }
  TXSDecimal *ValorComponenteAdValorem() const { return GetDecimal(71); }
  // First of five ValorComponente amounts, at 71 to 75. They are not added up into ValorFrete:
  // components of 100 and 20 do not make it 120 unless the caller sets that too.
  void SetValorComponenteAdValorem(std::unique_ptr<TXSDecimal> value) { SetDecimal(71, std::move(value)); }
  bool ValorComponenteAdValorem_Specified() const { return IsSpecified(71); }
  TXSDecimal *ValorComponenteAdicionalEntrega() const { return GetDecimal(72); }
  void SetValorComponenteAdicionalEntrega(std::unique_ptr<TXSDecimal> value) { SetDecimal(72, std::move(value)); }
  bool ValorComponenteAdicionalEntrega_Specified() const { return IsSpecified(72); }
  TXSDecimal *ValorComponenteDescarga() const { return GetDecimal(73); }
  void SetValorComponenteDescarga(std::unique_ptr<TXSDecimal> value) { SetDecimal(73, std::move(value)); }
  bool ValorComponenteDescarga_Specified() const { return IsSpecified(73); }
  TXSDecimal *ValorComponenteFreteCrossDocking() const { return GetDecimal(74); }
  void SetValorComponenteFreteCrossDocking(std::unique_ptr<TXSDecimal> value) { SetDecimal(74, std::move(value)); }
  bool ValorComponenteFreteCrossDocking_Specified() const { return IsSpecified(74); }
  TXSDecimal *ValorComponentePedagio() const { return GetDecimal(75); }
  void SetValorComponentePedagio(std::unique_ptr<TXSDecimal> value) { SetDecimal(75, std::move(value)); }
  bool ValorComponentePedagio_Specified() const { return IsSpecified(75); }
  TXSDecimal *ValorDesconto() const { return GetDecimal(76); }
  // Nothing is subtracted here. The discount is handed over with the sign and size the caller gave
  // it, and the other amounts stay unchanged.
  void SetValorDesconto(std::unique_ptr<TXSDecimal> value) { SetDecimal(76, std::move(value)); }
  bool ValorDesconto_Specified() const { return IsSpecified(76); }
  TXSDecimal *ValorFrete() const { return GetDecimal(77); }
  void SetValorFrete(std::unique_ptr<TXSDecimal> value) { SetDecimal(77, std::move(value)); }
  bool ValorFrete_Specified() const { return IsSpecified(77); }
  TXSDecimal *ValorFreteLiquido() const { return GetDecimal(78); }
  // Not worked out from ValorFrete (77); each of the two has to be supplied.
  void SetValorFreteLiquido(std::unique_ptr<TXSDecimal> value) { SetDecimal(78, std::move(value)); }
  bool ValorFreteLiquido_Specified() const { return IsSpecified(78); }
  TXSDecimal *ValorICMS() const { return GetDecimal(79); }
  // The tax is not computed from its inputs. With BaseCalculoICMS at 1000 and AliquotaICMS at 18,
  // this slot stays unset until the caller passes in 180 itself.
  void SetValorICMS(std::unique_ptr<TXSDecimal> value) { SetDecimal(79, std::move(value)); }
  bool ValorICMS_Specified() const { return IsSpecified(79); }
  TXSDecimal *ValorIPI() const { return GetDecimal(80); }
  void SetValorIPI(std::unique_ptr<TXSDecimal> value) { SetDecimal(80, std::move(value)); }
  bool ValorIPI_Specified() const { return IsSpecified(80); }
  TXSDecimal *ValorImpostoImportacao() const { return GetDecimal(81); }
  void SetValorImpostoImportacao(std::unique_ptr<TXSDecimal> value) { SetDecimal(81, std::move(value)); }
  bool ValorImpostoImportacao_Specified() const { return IsSpecified(81); }
  TXSDecimal *ValorOutros() const { return GetDecimal(82); }
  void SetValorOutros(std::unique_ptr<TXSDecimal> value) { SetDecimal(82, std::move(value)); }
  bool ValorOutros_Specified() const { return IsSpecified(82); }
  TXSDecimal *ValorPIS() const { return GetDecimal(83); }
  void SetValorPIS(std::unique_ptr<TXSDecimal> value) { SetDecimal(83, std::move(value)); }
  bool ValorPIS_Specified() const { return IsSpecified(83); }
  TXSDecimal *ValorST() const { return GetDecimal(84); }
  // Like ValorICMS, this is stored apart from its base, BaseCalculoST at index 2, and no rule here
  // ties the two.
  void SetValorST(std::unique_ptr<TXSDecimal> value) { SetDecimal(84, std::move(value)); }
  bool ValorST_Specified() const { return IsSpecified(84); }
  TXSDecimal *ValorSeguro() const { return GetDecimal(85); }
  void SetValorSeguro(std::unique_ptr<TXSDecimal> value) { SetDecimal(85, std::move(value)); }
  bool ValorSeguro_Specified() const { return IsSpecified(85); }
  TXSDecimal *ValorTotalProdutos() const { return GetDecimal(86); }
  // The items in Produtos are not summed. Replacing that list calls for setting this total again.
  void SetValorTotalProdutos(std::unique_ptr<TXSDecimal> value) { SetDecimal(86, std::move(value)); }
  bool ValorTotalProdutos_Specified() const { return IsSpecified(86); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *Veiculo() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(87); }
  void SetVeiculo(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(87, std::move(value)); }
  bool Veiculo_Specified() const { return IsSpecified(87); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::Volume *> Volumes() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::NFe::Volume>(88); }
  // Each Volume is moved in with the vector, so finish filling the items first or reach them
  // afterwards through Volumes().
  void SetVolumes(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::NFe::Volume>> value) { SetItemsFrom(88, std::move(value)); }
  bool Volumes_Specified() const { return IsSpecified(88); }
  TXSDecimal *VolumesTotal() const { return GetDecimal(89); }
  // Unrelated to the size of the Volumes list: three Volume records do not set this to 3, nor is
  // their Quantidade summed. At 89 it is the last valid index of the class.
  void SetVolumesTotal(std::unique_ptr<TXSDecimal> value) { SetDecimal(89, std::move(value)); }
  bool VolumesTotal_Specified() const { return IsSpecified(89); }
};

// Carries a key and its status without the full NotaFiscal. Nothing here links it to a NotaFiscal
// object, so matching the two by key is left to the caller.
class NotaFiscalChave : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new NotaFiscalChave; }
  NotaFiscalChave() : TRemotable(RemotableType) {}
  QString ChaveNFe() const { return GetString(0); }
  // An NF-e access key has 44 digits, far more than an int can hold, so it has to travel as text.
  // Its length and check digit are not verified here.
  void SetChaveNFe(const QString &value) { SetString(0, value); }
  bool ChaveNFe_Specified() const { return IsSpecified(0); }
  QString NumeroFatura() const { return GetString(1); }
  void SetNumeroFatura(const QString &value) { SetString(1, value); }
  bool NumeroFatura_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusNfe Status() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusNfe(GetEnum(2)); }
  void SetStatus(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusNfe value) { SetEnum(2, int(value)); }
  bool Status_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoNotaFiscalIntegrada TipoNotaFiscalIntegrada() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoNotaFiscalIntegrada(GetEnum(3)); }
  // The same element sits at index 1 in TokenNF, so these accessors cannot be copied across
  // without changing the number.
  void SetTipoNotaFiscalIntegrada(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoNotaFiscalIntegrada value) { SetEnum(3, int(value)); }
  bool TipoNotaFiscalIntegrada_Specified() const { return IsSpecified(3); }
};

// Accounting data that NotaFiscal holds at its index 10. Fill it before moving it into
// SetContabilizacao, since the caller's pointer is empty after that move.
class NotaFiscalContabilizacao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new NotaFiscalContabilizacao; }
  NotaFiscalContabilizacao() : TRemotable(RemotableType) {}
  QString CFOPEntrada() const { return GetString(0); }
  void SetCFOPEntrada(const QString &value) { SetString(0, value); }
  bool CFOPEntrada_Specified() const { return IsSpecified(0); }
  bool CalcularPisCofins() const { return GetBoolean(1); }
  // Only a flag. Setting it triggers no calculation, and ValorPIS and ValorCOFINS on NotaFiscal
  // are not touched.
  void SetCalcularPisCofins(bool value) { SetBoolean(1, value); }
  bool CalcularPisCofins_Specified() const { return IsSpecified(1); }
  int CodigoEmpresa() const { return GetInt(2); }
  // No lookup connects this code with NomeEmpresa (12), so the caller must make sure that both
  // describe the same company.
  void SetCodigoEmpresa(int value) { SetInt(2, value); }
  bool CodigoEmpresa_Specified() const { return IsSpecified(2); }
  QString CodigoTransacaoRecebimento() const { return GetString(3); }
  // Easily confused with TransacaoRecebimento (16), also a string, and with NumeroRecebimento
  // (13), an int. Of these mix-ups, the compiler can help only with the last.
  void SetCodigoTransacaoRecebimento(const QString &value) { SetString(3, value); }
  bool CodigoTransacaoRecebimento_Specified() const { return IsSpecified(3); }
  QString CodigoUnicoNF() const { return GetString(4); }
  void SetCodigoUnicoNF(const QString &value) { SetString(4, value); }
  bool CodigoUnicoNF_Specified() const { return IsSpecified(4); }
  QString ContaTransacao() const { return GetString(5); }
  void SetContaTransacao(const QString &value) { SetString(5, value); }
  bool ContaTransacao_Specified() const { return IsSpecified(5); }
  QString DataContabilizacao() const { return GetString(6); }
  // Indexes 6 to 8 are three dates held as text. Their order in time is not checked, nor whether
  // they share a format.
  void SetDataContabilizacao(const QString &value) { SetString(6, value); }
  bool DataContabilizacao_Specified() const { return IsSpecified(6); }
  QString DataOrdemVenda() const { return GetString(7); }
  void SetDataOrdemVenda(const QString &value) { SetString(7, value); }
  bool DataOrdemVenda_Specified() const { return IsSpecified(7); }
  QString DataRecebimentoFisico() const { return GetString(8); }
  void SetDataRecebimentoFisico(const QString &value) { SetString(8, value); }
  bool DataRecebimentoFisico_Specified() const { return IsSpecified(8); }
  QString Especie() const { return GetString(9); }
  void SetEspecie(const QString &value) { SetString(9, value); }
  bool Especie_Specified() const { return IsSpecified(9); }
  QString EstruturaVenda() const { return GetString(10); }
  void SetEstruturaVenda(const QString &value) { SetString(10, value); }
  bool EstruturaVenda_Specified() const { return IsSpecified(10); }
  QString ItemFrete() const { return GetString(11); }
  void SetItemFrete(const QString &value) { SetString(11, value); }
  bool ItemFrete_Specified() const { return IsSpecified(11); }
  QString NomeEmpresa() const { return GetString(12); }
  void SetNomeEmpresa(const QString &value) { SetString(12, value); }
  bool NomeEmpresa_Specified() const { return IsSpecified(12); }
  int NumeroRecebimento() const { return GetInt(13); }
  void SetNumeroRecebimento(int value) { SetInt(13, value); }
  bool NumeroRecebimento_Specified() const { return IsSpecified(13); }
  QString OrdemVenda() const { return GetString(14); }
  void SetOrdemVenda(const QString &value) { SetString(14, value); }
  bool OrdemVenda_Specified() const { return IsSpecified(14); }
  bool ReversaoRecebimento() const { return GetBoolean(15); }
  void SetReversaoRecebimento(bool value) { SetBoolean(15, value); }
  bool ReversaoRecebimento_Specified() const { return IsSpecified(15); }
  QString TransacaoRecebimento() const { return GetString(16); }
  void SetTransacaoRecebimento(const QString &value) { SetString(16, value); }
  bool TransacaoRecebimento_Specified() const { return IsSpecified(16); }
  QString UC() const { return GetString(17); }
  void SetUC(const QString &value) { SetString(17, value); }
  bool UC_Specified() const { return IsSpecified(17); }
};

// Joins a nested Averbacao, an enum and a string. The constructor sets none of them, so a reader
// should check each one with its _Specified method.
class TokenNF : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new TokenNF; }
  TokenNF() : TRemotable(RemotableType) {}
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Averbacao *AverbacaoNF() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Averbacao>(0); }
  // Averbacao belongs to Carga, whose header is included after the classes. Only its name has to
  // be known by this line.
  void SetAverbacaoNF(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Averbacao> value) { SetContractFrom(0, std::move(value)); }
  bool AverbacaoNF_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoNotaFiscalIntegrada TipoNotaFiscalIntegrada() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoNotaFiscalIntegrada(GetEnum(1)); }
  void SetTipoNotaFiscalIntegrada(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoNotaFiscalIntegrada value) { SetEnum(1, int(value)); }
  bool TipoNotaFiscalIntegrada_Specified() const { return IsSpecified(1); }
  QString Token() const { return GetString(2); }
  // The text is passed to the base as it is; no trimming or format check happens in this class.
  void SetToken(const QString &value) { SetString(2, value); }
  bool Token_Specified() const { return IsSpecified(2); }
};

// Item type of the Volumes list in NotaFiscal. The list row there names this type by string, so
// the two tables must agree on the name Volume.
class Volume : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Volume; }
  Volume() : TRemotable(RemotableType) {}
  QString Especie() const { return GetString(0); }
  void SetEspecie(const QString &value) { SetString(0, value); }
  bool Especie_Specified() const { return IsSpecified(0); }
  QString MarcaVolume() const { return GetString(1); }
  void SetMarcaVolume(const QString &value) { SetString(1, value); }
  bool MarcaVolume_Specified() const { return IsSpecified(1); }
  QString Numeracao() const { return GetString(2); }
  void SetNumeracao(const QString &value) { SetString(2, value); }
  bool Numeracao_Specified() const { return IsSpecified(2); }
  QString NumeroLacre() const { return GetString(3); }
  void SetNumeroLacre(const QString &value) { SetString(3, value); }
  bool NumeroLacre_Specified() const { return IsSpecified(3); }
  TXSDecimal *PesoBruto() const { return GetDecimal(4); }
  // Applies to this Volume alone. NotaFiscal has its own PesoBruto at index 50, and neither is
  // derived from the other.
  void SetPesoBruto(std::unique_ptr<TXSDecimal> value) { SetDecimal(4, std::move(value)); }
  bool PesoBruto_Specified() const { return IsSpecified(4); }
  TXSDecimal *PesoLiquido() const { return GetDecimal(5); }
  void SetPesoLiquido(std::unique_ptr<TXSDecimal> value) { SetDecimal(5, std::move(value)); }
  bool PesoLiquido_Specified() const { return IsSpecified(5); }
  int Quantidade() const { return GetInt(6); }
  // Accepts whole numbers only, and this class rejects neither zero nor a negative count.
  void SetQuantidade(int value) { SetInt(6, value); }
  bool Quantidade_Specified() const { return IsSpecified(6); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"
#include "Dominio.ObjetosDeValor.Embarcador.Frota.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pedido.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pessoas.h"
