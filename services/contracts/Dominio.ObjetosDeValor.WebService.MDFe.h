// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::WebService::MDFe {

// Gives typed access to four contract objects whose values live in numbered slots of the
// TRemotable base. The constructor hands the class's RemotableType to the base, and from then on a
// getter, a setter and a _Specified query with the same slot number work on the same element.
// Those numbers are the row positions in the .cpp tables, so header and table must be edited
// together. Contract and list setters take unique_ptr values, while the getters return raw
// pointers that the caller must not delete. The headers for the contract types used here are
// included below the classes, so the class bodies use those types by name and never touch their
// members.
class MDFe : public TRemotable {
public:
  // One descriptor is shared by all instances. It is defined in the .cpp, next to the element
  // table it points to.
  static const TRemotableClassDef RemotableType;
  // Returns a bare new object, so whoever calls it takes over ownership. It has to stay static and
  // without parameters because the descriptor stores its address as the factory.
  static TRemotable *Create() { return new MDFe; }
  MDFe() : TRemotable(RemotableType) {}
  QString Chave() const { return GetString(0); }
  void SetChave(const QString &value) { SetString(0, value); }
  bool Chave_Specified() const { return IsSpecified(0); }
  // Slot 1 is a list of scalars, read back whole as strings, and not a list of contract objects.
  QStringList ChavesDeCTe() const { return GetStringItems(1); }
  // StringVariants turns the strings into the general item form that SetScalarItems takes. The
  // integer list in slot 8 uses the same setter through IntVariants, so the helper must fit the
  // item kind in the table row.
  void SetChavesDeCTe(const QStringList &value) { SetScalarItems(1, StringVariants(value)); }
  bool ChavesDeCTe_Specified() const { return IsSpecified(1); }
  // This is a DateTime row, so the value is an object reached by pointer. DataEmissao in slot 3 is
  // a String row and comes back as plain text; the two dates cannot be handled alike.
  TXSDateTime *DataAutorizacao() const { return GetDateTime(2); }
  // The caller gives up the object: after the move its own unique_ptr is empty, so a pointer
  // needed later must be read through the getter.
  void SetDataAutorizacao(std::unique_ptr<TXSDateTime> value) { SetDateTime(2, std::move(value)); }
  bool DataAutorizacao_Specified() const { return IsSpecified(2); }
  QString DataEmissao() const { return GetString(3); }
  void SetDataEmissao(const QString &value) { SetString(3, value); }
  bool DataEmissao_Specified() const { return IsSpecified(3); }
  int Numero() const { return GetInt(4); }
  void SetNumero(int value) { SetInt(4, value); }
  // An int has no spare value to say that nothing was given, so a caller that must tell a missing
  // Numero from a real 0 has to ask here.
  bool Numero_Specified() const { return IsSpecified(4); }
  QString PDF() const { return GetString(5); }
  void SetPDF(const QString &value) { SetString(5, value); }
  bool PDF_Specified() const { return IsSpecified(5); }
  int Protocolo() const { return GetInt(6); }
  void SetProtocolo(int value) { SetInt(6, value); }
  bool Protocolo_Specified() const { return IsSpecified(6); }
  QString ProtocoloAutorizacao() const { return GetString(7); }
  void SetProtocoloAutorizacao(const QString &value) { SetString(7, value); }
  bool ProtocoloAutorizacao_Specified() const { return IsSpecified(7); }
  QList<int> ProtocolosDeCTe() const { return GetIntItems(8); }
  // IntVariants wraps the numbers for the scalar list setter, as StringVariants does for slot 1.
  void SetProtocolosDeCTe(const QList<int> &value) { SetScalarItems(8, IntVariants(value)); }
  bool ProtocolosDeCTe_Specified() const { return IsSpecified(8); }
  // An int in this class. DadosNotaFiscal declares an element of the same name as a string, so
  // code shared between the two needs a conversion.
  int Serie() const { return GetInt(9); }
  void SetSerie(int value) { SetInt(9, value); }
  bool Serie_Specified() const { return IsSpecified(9); }
  ::Dominio::Enumeradores::StatusMDFe StatusMDFe() const { return ::Dominio::Enumeradores::StatusMDFe(GetEnum(10)); }
  // The base stores enumerations as int, so the setter casts on the way in and the getter casts
  // back. Neither cast checks the range. The type is written with its full path because the method
  // StatusMDFe hides the enum's short name inside the class.
  void SetStatusMDFe(::Dominio::Enumeradores::StatusMDFe value) { SetEnum(10, int(value)); }
  bool StatusMDFe_Specified() const { return IsSpecified(10); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *TransportadoraEmitente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(11); }
  // Takes the Empresa from Embarcador::Pessoas. MDFeAquaviario has a setter of this name that
  // takes a different Empresa, so an object cannot be passed from one class to the other.
  void SetTransportadoraEmitente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(11, std::move(value)); }
  bool TransportadoraEmitente_Specified() const { return IsSpecified(11); }
  QString UFDestino() const { return GetString(12); }
  void SetUFDestino(const QString &value) { SetString(12, value); }
  bool UFDestino_Specified() const { return IsSpecified(12); }
  QString UFOrigem() const { return GetString(13); }
  void SetUFOrigem(const QString &value) { SetString(13, value); }
  bool UFOrigem_Specified() const { return IsSpecified(13); }
  // The XML text travels as an ordinary string in slot 14; this accessor does not parse it.
  // XMLAutorizacao is a separate element in slot 15.
  QString XML() const { return GetString(14); }
  void SetXML(const QString &value) { SetString(14, value); }
  bool XML_Specified() const { return IsSpecified(14); }
  QString XMLAutorizacao() const { return GetString(15); }
  void SetXMLAutorizacao(const QString &value) { SetString(15, value); }
  bool XMLAutorizacao_Specified() const { return IsSpecified(15); }
};

// Joins an MDFe with its places, ports, terminals and journey, mostly as nested contract objects.
// Several slots share a type: Localidade in 0 and 2, Porto in 3 and 4, TerminalPorto lists in 5
// and 6. The compiler cannot notice if two such numbers are swapped, so check them against the
// table by hand.
class MDFeAquaviario : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new MDFeAquaviario; }
  MDFeAquaviario() : TRemotable(RemotableType) {}
  ::Dominio::ObjetosDeValor::Localidade *Destino() const { return GetContractAs<::Dominio::ObjetosDeValor::Localidade>(0); }
  void SetDestino(std::unique_ptr<::Dominio::ObjetosDeValor::Localidade> value) { SetContractFrom(0, std::move(value)); }
  bool Destino_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::WebService::MDFe::MDFe *MDFe() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::MDFe::MDFe>(1); }
  // The full path is needed because the member function MDFe hides the class of that name in this
  // scope. The nested object is handed over whole and belongs to this one afterwards.
  void SetMDFe(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::MDFe::MDFe> value) { SetContractFrom(1, std::move(value)); }
  bool MDFe_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Localidade *Origem() const { return GetContractAs<::Dominio::ObjetosDeValor::Localidade>(2); }
  void SetOrigem(std::unique_ptr<::Dominio::ObjetosDeValor::Localidade> value) { SetContractFrom(2, std::move(value)); }
  bool Origem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Porto *PortoDesembarque() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto>(3); }
  // Desembarque is slot 3 and Embarque slot 4, in order of name and not in order of travel.
  void SetPortoDesembarque(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto> value) { SetContractFrom(3, std::move(value)); }
  bool PortoDesembarque_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Porto *PortoEmbarque() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto>(4); }
  void SetPortoEmbarque(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto> value) { SetContractFrom(4, std::move(value)); }
  bool PortoEmbarque_Specified() const { return IsSpecified(4); }
  // Builds a vector of raw pointers to the items. The vector belongs to the caller but the
  // TerminalPorto objects do not, so they must not be deleted or kept beyond this object's life.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto *> TerminaisDestino() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto>(5); }
  // The vector is taken by value and its elements are unique_ptr, which cannot be copied, so the
  // caller has to move it in. One call supplies the whole list.
  void SetTerminaisDestino(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto>> value) { SetItemsFrom(5, std::move(value)); }
  bool TerminaisDestino_Specified() const { return IsSpecified(5); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto *> TerminaisOrigem() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto>(6); }
  void SetTerminaisOrigem(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto>> value) { SetItemsFrom(6, std::move(value)); }
  bool TerminaisOrigem_Specified() const { return IsSpecified(6); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModalMDFe TipoModalMDFe() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModalMDFe(GetEnum(7)); }
  // Goes through int like the other enumeration setter. The cast must name the same enum as row 7
  // of the table.
  void SetTipoModalMDFe(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModalMDFe value) { SetEnum(7, int(value)); }
  bool TipoModalMDFe_Specified() const { return IsSpecified(7); }
  ::Dominio::ObjetosDeValor::Empresa *TransportadoraEmitente() const { return GetContractAs<::Dominio::ObjetosDeValor::Empresa>(8); }
  // This is Empresa directly under ObjetosDeValor, matching the namespace constant in row 8.
  void SetTransportadoraEmitente(std::unique_ptr<::Dominio::ObjetosDeValor::Empresa> value) { SetContractFrom(8, std::move(value)); }
  bool TransportadoraEmitente_Specified() const { return IsSpecified(8); }
  bool UsarDadosCTe() const { return GetBoolean(9); }
  void SetUsarDadosCTe(bool value) { SetBoolean(9, value); }
  // A false from UsarDadosCTe does not by itself say whether the element was given; this query
  // answers that. Slot 10 works the same way.
  bool UsarDadosCTe_Specified() const { return IsSpecified(9); }
  bool UsarSeguroCTe() const { return GetBoolean(10); }
  void SetUsarSeguroCTe(bool value) { SetBoolean(10, value); }
  bool UsarSeguroCTe_Specified() const { return IsSpecified(10); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem *Viagem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem>(11); }
  void SetViagem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem> value) { SetContractFrom(11, std::move(value)); }
  bool Viagem_Specified() const { return IsSpecified(11); }
};

// Groups three lists of contract objects, one list of integers and a single vehicle. The CIOT and
// ValePedagio types come from ObjetosDeValor::MDFe, a different namespace from the
// WebService::MDFe one this class sits in, so their paths must stay complete.
class MDFeManual : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new MDFeManual; }
  MDFeManual() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::MDFe::CIOT *> ListaCIOT() const { return GetItems<::Dominio::ObjetosDeValor::MDFe::CIOT>(0); }
  // Ownership of each CIOT moves in along with the vector, and the caller's vector should not be
  // used for its old contents afterwards.
  void SetListaCIOT(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::MDFe::CIOT>> value) { SetItemsFrom(0, std::move(value)); }
  bool ListaCIOT_Specified() const { return IsSpecified(0); }
  std::vector<::Dominio::ObjetosDeValor::MDFe::ValePedagio *> ListaValePedagio() const { return GetItems<::Dominio::ObjetosDeValor::MDFe::ValePedagio>(1); }
  void SetListaValePedagio(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::MDFe::ValePedagio>> value) { SetItemsFrom(1, std::move(value)); }
  bool ListaValePedagio_Specified() const { return IsSpecified(1); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista *> Motoristas() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>(2); }
  void SetMotoristas(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>> value) { SetItemsFrom(2, std::move(value)); }
  bool Motoristas_Specified() const { return IsSpecified(2); }
  // Returns the integers by value, so changing the returned list does not change this object. To
  // alter it, edit the copy and pass it to the setter.
  QList<int> ProtocolosDasCargas() const { return GetIntItems(3); }
  void SetProtocolosDasCargas(const QList<int> &value) { SetScalarItems(3, IntVariants(value)); }
  bool ProtocolosDasCargas_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *Veiculo() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(4); }
  // The method Veiculo shares its name with the type, hence the full path. Passing a unique_ptr
  // hands the vehicle over to this object.
  void SetVeiculo(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(4, std::move(value)); }
  bool Veiculo_Specified() const { return IsSpecified(4); }
};

// Wraps a single integer so that it can travel as a contract object with its own wire name.
class ProtocoloMDFeManual : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ProtocoloMDFeManual; }
  ProtocoloMDFeManual() : TRemotable(RemotableType) {}
  // The small first letter follows the wire name and also keeps the method apart from the class:
  // spelled ProtocoloMDFeManual, it would be read as a constructor.
  int protocoloMDFeManual() const { return GetInt(0); }
  void SetprotocoloMDFeManual(int value) { SetInt(0, value); }
  bool protocoloMDFeManual_Specified() const { return IsSpecified(0); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.h"
#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"
#include "Dominio.ObjetosDeValor.Embarcador.Frota.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pessoas.h"
#include "Dominio.ObjetosDeValor.MDFe.h"
