// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::WebService::CargaCancelamento {

// Gives typed access to the load-cancellation contracts, whose values are kept by the TRemotable
// base and not in fields of these classes. Each accessor is a thin wrapper that passes a fixed
// index to the base, and that index is the row of the element in the class's table in the matching
// .cpp file. Every element has a getter, a setter and a _Specified query that share one index, so
// the three must be renumbered together. EnvioCancelamentoCarga is the largest contract and holds
// lists of the two CTe classes plus one JustificativaCancelamento. Single values, lists and nested
// contracts go through different base calls.
class CargaCancelamento : public TRemotable {
public:
  // Defined in the .cpp file beside its element table; the constructor below passes it to the
  // base, which is how an instance is tied to its rows.
  static const TRemotableClassDef RemotableType;
  // Returns a new object as a raw base pointer, so whoever calls it takes over the ownership. The
  // signature names no concrete class, which lets the factories of all these contracts share one
  // function pointer type in their descriptors.
  static TRemotable *Create() { return new CargaCancelamento; }
  CargaCancelamento() : TRemotable(RemotableType) {}
  TXSDateTime *DataCancelamento() const { return GetDateTime(0); }
  // Takes the date by unique_ptr, so the caller gives it up and its own pointer is empty after the
  // call. The getter hands back a raw pointer instead, and that pointer should not be wrapped in a
  // second owner.
  void SetDataCancelamento(std::unique_ptr<TXSDateTime> value) { SetDateTime(0, std::move(value)); }
  bool DataCancelamento_Specified() const { return IsSpecified(0); }
  QString MotivoCancelamento() const { return GetString(1); }
  void SetMotivoCancelamento(const QString &value) { SetString(1, value); }
  bool MotivoCancelamento_Specified() const { return IsSpecified(1); }
  bool PossuiDocumentoCancelado() const { return GetBoolean(2); }
  void SetPossuiDocumentoCancelado(bool value) { SetBoolean(2, value); }
  // A bool has no spare value for "not set", so ask this before reading a false as an answer that
  // was really given.
  bool PossuiDocumentoCancelado_Specified() const { return IsSpecified(2); }
  int ProtocoloCancelamento() const { return GetInt(3); }
  void SetProtocoloCancelamento(int value) { SetInt(3, value); }
  bool ProtocoloCancelamento_Specified() const { return IsSpecified(3); }
  int ProtocoloCarga() const { return GetInt(4); }
  void SetProtocoloCarga(int value) { SetInt(4, value); }
  // The same holds for the int elements: a 0 from the getter does not by itself show that a
  // protocol number was supplied.
  bool ProtocoloCarga_Specified() const { return IsSpecified(4); }
};

// Covers one CTe endorsement entry; EnvioCancelamentoCarga carries these in its AverbacaoCTes
// list. Its indexes run from 0 to 7 and are independent of those in the other classes, so ChaveCTe
// is 0 here but 1 in EnvioCancelamentoCTe.
class EnvioCancelamentoAverbacaoCTe : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new EnvioCancelamentoAverbacaoCTe; }
  EnvioCancelamentoAverbacaoCTe() : TRemotable(RemotableType) {}
  QString ChaveCTe() const { return GetString(0); }
  void SetChaveCTe(const QString &value) { SetString(0, value); }
  bool ChaveCTe_Specified() const { return IsSpecified(0); }
  int CodigoIntegracao() const { return GetInt(1); }
  // CodigoIntegracao is an int while CodigoRetorno, just below, is a string, so the two codes need
  // different base calls even though their names look alike.
  void SetCodigoIntegracao(int value) { SetInt(1, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(1); }
  QString CodigoRetorno() const { return GetString(2); }
  void SetCodigoRetorno(const QString &value) { SetString(2, value); }
  bool CodigoRetorno_Specified() const { return IsSpecified(2); }
  TXSDateTime *DataRetorno() const { return GetDateTime(3); }
  void SetDataRetorno(std::unique_ptr<TXSDateTime> value) { SetDateTime(3, std::move(value)); }
  bool DataRetorno_Specified() const { return IsSpecified(3); }
  QString MensagemRetorno() const { return GetString(4); }
  void SetMensagemRetorno(const QString &value) { SetString(4, value); }
  bool MensagemRetorno_Specified() const { return IsSpecified(4); }
  QString Protocolo() const { return GetString(5); }
  void SetProtocolo(const QString &value) { SetString(5, value); }
  bool Protocolo_Specified() const { return IsSpecified(5); }
  ::Dominio::Enumeradores::StatusAverbacaoCTe Status() const { return ::Dominio::Enumeradores::StatusAverbacaoCTe(GetEnum(6)); }
  // The base stores enumerations as int, so the setter converts on the way in and the getter casts
  // back. The cast does no range check: a number without a matching enumerator comes out as that
  // same number in the enum type, and a switch over the result needs a default branch.
  void SetStatus(::Dominio::Enumeradores::StatusAverbacaoCTe value) { SetEnum(6, int(value)); }
  bool Status_Specified() const { return IsSpecified(6); }
  ::Dominio::Enumeradores::TipoAverbacaoCTe Tipo() const { return ::Dominio::Enumeradores::TipoAverbacaoCTe(GetEnum(7)); }
  void SetTipo(::Dominio::Enumeradores::TipoAverbacaoCTe value) { SetEnum(7, int(value)); }
  bool Tipo_Specified() const { return IsSpecified(7); }
};

// Covers one CTe entry of the CTes list in EnvioCancelamentoCarga. All its elements are strings or
// dates, so no enum cast is needed, not even for Status.
class EnvioCancelamentoCTe : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new EnvioCancelamentoCTe; }
  EnvioCancelamentoCTe() : TRemotable(RemotableType) {}
  QString Cancelado() const { return GetString(0); }
  // Takes text, not a bool, despite the yes-or-no sound of the name; nothing here checks which
  // text is passed.
  void SetCancelado(const QString &value) { SetString(0, value); }
  bool Cancelado_Specified() const { return IsSpecified(0); }
  QString ChaveCTe() const { return GetString(1); }
  void SetChaveCTe(const QString &value) { SetString(1, value); }
  bool ChaveCTe_Specified() const { return IsSpecified(1); }
  TXSDateTime *DataAnulacao() const { return GetDateTime(2); }
  // This class has three separate dates at indexes 2, 3 and 4. All three setters have the same
  // parameter type, so the compiler will not notice if two of them are mixed up.
  void SetDataAnulacao(std::unique_ptr<TXSDateTime> value) { SetDateTime(2, std::move(value)); }
  bool DataAnulacao_Specified() const { return IsSpecified(2); }
  TXSDateTime *DataCancelamento() const { return GetDateTime(3); }
  void SetDataCancelamento(std::unique_ptr<TXSDateTime> value) { SetDateTime(3, std::move(value)); }
  bool DataCancelamento_Specified() const { return IsSpecified(3); }
  TXSDateTime *DataRetornoSefaz() const { return GetDateTime(4); }
  void SetDataRetornoSefaz(std::unique_ptr<TXSDateTime> value) { SetDateTime(4, std::move(value)); }
  bool DataRetornoSefaz_Specified() const { return IsSpecified(4); }
  QString MensagemRetornoSefaz() const { return GetString(5); }
  void SetMensagemRetornoSefaz(const QString &value) { SetString(5, value); }
  bool MensagemRetornoSefaz_Specified() const { return IsSpecified(5); }
  QString ObservacaoCancelamento() const { return GetString(6); }
  void SetObservacaoCancelamento(const QString &value) { SetString(6, value); }
  bool ObservacaoCancelamento_Specified() const { return IsSpecified(6); }
  QString ProtocoloCancelamentoInutilizacao() const { return GetString(7); }
  void SetProtocoloCancelamentoInutilizacao(const QString &value) { SetString(7, value); }
  bool ProtocoloCancelamentoInutilizacao_Specified() const { return IsSpecified(7); }
  QString Status() const { return GetString(8); }
  // Accepts free text, unlike SetStatus in EnvioCancelamentoAverbacaoCTe, which takes an enum
  // value; the two cannot be assigned to each other without a conversion.
  void SetStatus(const QString &value) { SetString(8, value); }
  bool Status_Specified() const { return IsSpecified(8); }
};

// Gathers a whole load cancellation: flags, reasons, state enums and the lists of affected
// documents. Several element names also occur in CargaCancelamento at other positions, for example
// ProtocoloCarga at 11 here and 4 there, so index numbers must not be copied between the classes.
class EnvioCancelamentoCarga : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new EnvioCancelamentoCarga; }
  EnvioCancelamentoCarga() : TRemotable(RemotableType) {}
  // Builds the vector of typed pointers as a return value. Adding to or erasing from that vector
  // leaves the contract's own list as it was; to change the list, pass a new one to the setter.
  std::vector<::Dominio::ObjetosDeValor::WebService::CargaCancelamento::EnvioCancelamentoAverbacaoCTe *> AverbacaoCTes() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CargaCancelamento::EnvioCancelamentoAverbacaoCTe>(0); }
  // Takes over the vector and every item in it, so raw pointers the caller kept to the items no
  // longer stand for ownership.
  void SetAverbacaoCTes(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CargaCancelamento::EnvioCancelamentoAverbacaoCTe>> value) { SetItemsFrom(0, std::move(value)); }
  bool AverbacaoCTes_Specified() const { return IsSpecified(0); }
  std::vector<::Dominio::ObjetosDeValor::WebService::CargaCancelamento::EnvioCancelamentoCTe *> CTes() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CargaCancelamento::EnvioCancelamentoCTe>(1); }
  void SetCTes(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CargaCancelamento::EnvioCancelamentoCTe>> value) { SetItemsFrom(1, std::move(value)); }
  // Tells whether the list element was set, which is a different question from whether the list
  // has items.
  bool CTes_Specified() const { return IsSpecified(1); }
  bool CancelarDocumentosEmitidosNoEmbarcador() const { return GetBoolean(2); }
  void SetCancelarDocumentosEmitidosNoEmbarcador(bool value) { SetBoolean(2, value); }
  bool CancelarDocumentosEmitidosNoEmbarcador_Specified() const { return IsSpecified(2); }
  TXSDateTime *DataCancelamento() const { return GetDateTime(3); }
  void SetDataCancelamento(std::unique_ptr<TXSDateTime> value) { SetDateTime(3, std::move(value)); }
  bool DataCancelamento_Specified() const { return IsSpecified(3); }
  bool DuplicarCarga() const { return GetBoolean(4); }
  void SetDuplicarCarga(bool value) { SetBoolean(4, value); }
  bool DuplicarCarga_Specified() const { return IsSpecified(4); }
  bool EnviouAverbacoesCTesParaCancelamento() const { return GetBoolean(5); }
  void SetEnviouAverbacoesCTesParaCancelamento(bool value) { SetBoolean(5, value); }
  bool EnviouAverbacoesCTesParaCancelamento_Specified() const { return IsSpecified(5); }
  ::Dominio::ObjetosDeValor::Embarcador::Financeiro::Justificativa *Justificativa() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Financeiro::Justificativa>(6); }
  // Justificativa belongs to the Embarcador.Financeiro namespace, and its header is included at
  // the bottom, after this class. Up to here the type is known just by a declaration, so code
  // placed in this class should not rely on its members.
  void SetJustificativa(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Financeiro::Justificativa> value) { SetContractFrom(6, std::move(value)); }
  bool Justificativa_Specified() const { return IsSpecified(6); }
  ::Dominio::ObjetosDeValor::WebService::CargaCancelamento::JustificativaCancelamento *JustificativaCancelamento() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::CargaCancelamento::JustificativaCancelamento>(7); }
  // The full qualification is needed because this class has a method also called
  // JustificativaCancelamento, which would hide the type's short name. The type itself is defined
  // further down in this header.
  void SetJustificativaCancelamento(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CargaCancelamento::JustificativaCancelamento> value) { SetContractFrom(7, std::move(value)); }
  bool JustificativaCancelamento_Specified() const { return IsSpecified(7); }
  bool LiberarPedidosParaMontagemCarga() const { return GetBoolean(8); }
  void SetLiberarPedidosParaMontagemCarga(bool value) { SetBoolean(8, value); }
  bool LiberarPedidosParaMontagemCarga_Specified() const { return IsSpecified(8); }
  QString MotivoCancelamento() const { return GetString(9); }
  void SetMotivoCancelamento(const QString &value) { SetString(9, value); }
  bool MotivoCancelamento_Specified() const { return IsSpecified(9); }
  QString OperadorResponsavel() const { return GetString(10); }
  void SetOperadorResponsavel(const QString &value) { SetString(10, value); }
  bool OperadorResponsavel_Specified() const { return IsSpecified(10); }
  int ProtocoloCarga() const { return GetInt(11); }
  void SetProtocoloCarga(int value) { SetInt(11, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(11); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCancelamentoCarga Situacao() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCancelamentoCarga(GetEnum(12)); }
  // Situacao uses the cancellation's own state enum, while SituacaoCargaNoCancelamento at index 13
  // uses SituacaoCarga, the enum for the load. Both end up as int in the base, so the typed
  // parameters are what keeps them apart.
  void SetSituacao(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCancelamentoCarga value) { SetEnum(12, int(value)); }
  bool Situacao_Specified() const { return IsSpecified(12); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga SituacaoCargaNoCancelamento() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga(GetEnum(13)); }
  void SetSituacaoCargaNoCancelamento(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga value) { SetEnum(13, int(value)); }
  bool SituacaoCargaNoCancelamento_Specified() const { return IsSpecified(13); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCancelamentoCarga Tipo() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCancelamentoCarga(GetEnum(14)); }
  // Uses TipoCancelamentoCarga, not the TipoAverbacaoCTe behind the Tipo of the endorsement
  // entries.
  void SetTipo(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCancelamentoCarga value) { SetEnum(14, int(value)); }
  bool Tipo_Specified() const { return IsSpecified(14); }
  QString Usuario() const { return GetString(15); }
  void SetUsuario(const QString &value) { SetString(15, value); }
  bool Usuario_Specified() const { return IsSpecified(15); }
};

// Describes a cancellation reason by number, integration code and text. It is a separate type from
// the Financeiro Justificativa, and EnvioCancelamentoCarga has one slot for each.
class JustificativaCancelamento : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new JustificativaCancelamento; }
  JustificativaCancelamento() : TRemotable(RemotableType) {}
  int Codigo() const { return GetInt(0); }
  // The numeric code sits at index 0 and the string code at index 1, so swapping the two indexes
  // would use the wrong kind of base call for both.
  void SetCodigo(int value) { SetInt(0, value); }
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString CodigoIntegradao() const { return GetString(1); }
  void SetCodigoIntegradao(const QString &value) { SetString(1, value); }
  bool CodigoIntegradao_Specified() const { return IsSpecified(1); }
  QString Descricao() const { return GetString(2); }
  void SetDescricao(const QString &value) { SetString(2, value); }
  bool Descricao_Specified() const { return IsSpecified(2); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.Financeiro.h"
