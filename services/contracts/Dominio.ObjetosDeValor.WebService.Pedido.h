// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::WebService::Pedido {

// Represents a change to an order, the answer to it, and two records for branches and organisation
// units, all as thin typed views over slots in the TRemotable base. The constructor passes in the
// class's descriptor, and the accessors then pick elements by their row number in the .cpp tables.
// A change and its reply both carry ProtocoloIntegracaoPedido, though in different slots. Nested
// persons and the decimal weight are handed over through unique_ptr and read back as raw pointers.
// The header for Pessoa is included below the classes, so the bodies here use just its name.
class AlteracaoPedido : public TRemotable {
public:
  // Declared here and defined in the .cpp beside its table. All objects of the class refer to this
  // one description.
  static const TRemotableClassDef RemotableType;
  // Returns an object the caller must own. As the factory stored in the descriptor, it cannot take
  // arguments, so values are filled in afterwards through the setters.
  static TRemotable *Create() { return new AlteracaoPedido; }
  AlteracaoPedido() : TRemotable(RemotableType) {}
  QString Companhia() const { return GetString(0); }
  void SetCompanhia(const QString &value) { SetString(0, value); }
  bool Companhia_Specified() const { return IsSpecified(0); }
  // Text, not a date object: the caller must supply the format that the receiver expects, since
  // nothing here converts or checks it.
  QString DataPrevisaoEntrega() const { return GetString(1); }
  void SetDataPrevisaoEntrega(const QString &value) { SetString(1, value); }
  bool DataPrevisaoEntrega_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Destinatario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(2); }
  // Moves the person in, leaving the caller's unique_ptr empty. Using one Pessoa for two roles
  // therefore takes two separate objects, one for each setter.
  void SetDestinatario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(2, std::move(value)); }
  bool Destinatario_Specified() const { return IsSpecified(2); }
  // A string as well, with no conversion to a time value.
  QString ETA() const { return GetString(3); }
  void SetETA(const QString &value) { SetString(3, value); }
  bool ETA_Specified() const { return IsSpecified(3); }
  QString Navio() const { return GetString(4); }
  void SetNavio(const QString &value) { SetString(4, value); }
  bool Navio_Specified() const { return IsSpecified(4); }
  QString Ordem() const { return GetString(5); }
  void SetOrdem(const QString &value) { SetString(5, value); }
  bool Ordem_Specified() const { return IsSpecified(5); }
  // Returns a pointer to a decimal object that the caller must not delete. The weight is not
  // offered as a floating-point number, which could not hold a value such as 0.1 exactly.
  TXSDecimal *PesoBrutoTotal() const { return GetDecimal(6); }
  // Ownership of the decimal passes in with the call, as it does for the persons.
  void SetPesoBrutoTotal(std::unique_ptr<TXSDecimal> value) { SetDecimal(6, std::move(value)); }
  // Asks about the element itself, so it can be called before reading the weight through its
  // pointer.
  bool PesoBrutoTotal_Specified() const { return IsSpecified(6); }
  QString PortoChegada() const { return GetString(7); }
  void SetPortoChegada(const QString &value) { SetString(7, value); }
  bool PortoChegada_Specified() const { return IsSpecified(7); }
  QString PortoSaida() const { return GetString(8); }
  void SetPortoSaida(const QString &value) { SetString(8, value); }
  bool PortoSaida_Specified() const { return IsSpecified(8); }
  // Slot 9 here, but slot 1 in RetornoAlteracaoPedido. Lines copied between the two classes need
  // their number changed.
  int ProtocoloIntegracaoPedido() const { return GetInt(9); }
  void SetProtocoloIntegracaoPedido(int value) { SetInt(9, value); }
  bool ProtocoloIntegracaoPedido_Specified() const { return IsSpecified(9); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Recebedor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(10); }
  // Recebedor is slot 10 and Remetente slot 11. The names are close and the types are the same, so
  // a swap would compile and exchange the two persons.
  void SetRecebedor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(10, std::move(value)); }
  bool Recebedor_Specified() const { return IsSpecified(10); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Remetente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(11); }
  void SetRemetente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(11, std::move(value)); }
  bool Remetente_Specified() const { return IsSpecified(11); }
  QString Reserva() const { return GetString(12); }
  void SetReserva(const QString &value) { SetString(12, value); }
  bool Reserva_Specified() const { return IsSpecified(12); }
  QString Resumo() const { return GetString(13); }
  void SetResumo(const QString &value) { SetString(13, value); }
  bool Resumo_Specified() const { return IsSpecified(13); }
  // Kept as text, so any unit or sign is part of the string.
  QString Temperatura() const { return GetString(14); }
  void SetTemperatura(const QString &value) { SetString(14, value); }
  bool Temperatura_Specified() const { return IsSpecified(14); }
  QString TipoEmbarque() const { return GetString(15); }
  void SetTipoEmbarque(const QString &value) { SetString(15, value); }
  bool TipoEmbarque_Specified() const { return IsSpecified(15); }
  // The last slot, 16, one less than the count of 17 in the descriptor.
  QString Vendedor() const { return GetString(16); }
  void SetVendedor(const QString &value) { SetString(16, value); }
  bool Vendedor_Specified() const { return IsSpecified(16); }
};

// Describes a branch by two codes and two enumerated values. The codes are strings, so leading
// zeros are kept; the enumerations pass through the base as int.
class Filiais : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Filiais; }
  Filiais() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  // Text on purpose of the table's String row: a code such as "0101" would lose its first digit as
  // an int.
  QString NCM() const { return GetString(1); }
  void SetNCM(const QString &value) { SetString(1, value); }
  bool NCM_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFilial Situacao() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFilial(GetEnum(2)); }
  // Casts to int for storage, and the getter casts back to SituacaoFilial. The type must remain
  // the one named in row 2 of the table.
  void SetSituacao(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFilial value) { SetEnum(2, int(value)); }
  bool Situacao_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::UsoMaterial UsoMaterial() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::UsoMaterial(GetEnum(3)); }
  // Needs the full path to the enum because the method UsoMaterial takes over that name within the
  // class.
  void SetUsoMaterial(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::UsoMaterial value) { SetEnum(3, int(value)); }
  // Lets a caller tell a value that was given from one that was not, which the enum returned by
  // the getter cannot show by itself.
  bool UsoMaterial_Specified() const { return IsSpecified(3); }
};

// Holds one organisation entry as six strings. Nivel is text like the rest, so comparing two
// levels compares characters: "10" sorts before "9".
class Organizacao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // Gives the caller a new object to own; the descriptor for this class calls on it as its
  // factory.
  static TRemotable *Create() { return new Organizacao; }
  Organizacao() : TRemotable(RemotableType) {}
  QString Canal() const { return GetString(0); }
  void SetCanal(const QString &value) { SetString(0, value); }
  bool Canal_Specified() const { return IsSpecified(0); }
  QString CodigoIntegracao() const { return GetString(1); }
  void SetCodigoIntegracao(const QString &value) { SetString(1, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(1); }
  // Slot 2 holds the description and slot 3 the hierarchy itself. Both are strings, so only the
  // numbers keep them apart.
  QString DescricaoHierarquia() const { return GetString(2); }
  void SetDescricaoHierarquia(const QString &value) { SetString(2, value); }
  bool DescricaoHierarquia_Specified() const { return IsSpecified(2); }
  QString Hierarquia() const { return GetString(3); }
  void SetHierarquia(const QString &value) { SetString(3, value); }
  bool Hierarquia_Specified() const { return IsSpecified(3); }
  QString Nivel() const { return GetString(4); }
  void SetNivel(const QString &value) { SetString(4, value); }
  bool Nivel_Specified() const { return IsSpecified(4); }
  QString Setor() const { return GetString(5); }
  void SetSetor(const QString &value) { SetString(5, value); }
  bool Setor_Specified() const { return IsSpecified(5); }
};

// Reports the outcome of an order change: a state, the order's integration protocol and a text for
// the reason of a rejection. This class does not tie the three together, so setting a state
// neither demands nor clears MotivoRejeicao.
class RetornoAlteracaoPedido : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoAlteracaoPedido; }
  RetornoAlteracaoPedido() : TRemotable(RemotableType) {}
  QString MotivoRejeicao() const { return GetString(0); }
  void SetMotivoRejeicao(const QString &value) { SetString(0, value); }
  // Asks whether the reason was given at all, which is a different question from whether its text
  // is empty.
  bool MotivoRejeicao_Specified() const { return IsSpecified(0); }
  int ProtocoloIntegracaoPedido() const { return GetInt(1); }
  void SetProtocoloIntegracaoPedido(int value) { SetInt(1, value); }
  bool ProtocoloIntegracaoPedido_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoAlteracaoPedido Situacao() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoAlteracaoPedido(GetEnum(2)); }
  // Uses SituacaoAlteracaoPedido, not the SituacaoFilial of Filiais, although method name and slot
  // number are the same in both classes.
  void SetSituacao(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoAlteracaoPedido value) { SetEnum(2, int(value)); }
  bool Situacao_Specified() const { return IsSpecified(2); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.Pessoas.h"
