// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::WebService::Carga {

// Carries new dates for one order: two text dates and the integer ProtocoloPedido that names the
// order. The class adds no data members; values sit in numbered slots of TRemotable and the
// accessors are typed views of them. Slots follow the member names in character order, so a new
// name falling between DataValidade and ProtocoloPedido would take 2 and push ProtocoloPedido to 3
// in its getter, setter and _Specified alike.
class AjusteDatasPedido : public TRemotable {
public:
  // One descriptor shared by the instances of this class and handed to the base by the
  // constructor. The slot numbers in the accessors have meaning against it, so the two must change
  // together. Unless it is constant-initialised, a record built from another file's static
  // initialiser could run before it is ready.
  static const TRemotableClassDef RemotableType;
  // A static factory with the same signature in each record class, so a plain function pointer can
  // build a record without the call site naming its class. It returns a bare new, so ownership
  // passes to the caller.
  static TRemotable *Create() { return new AjusteDatasPedido; }
  // Binds the object to its descriptor and assigns no slot, so a fresh record carries nothing set
  // by this class. Code that needs a field present has to call the setter, even when the value it
  // wants is zero, false or empty.
  AjusteDatasPedido() : TRemotable(RemotableType) {}
  QString DataPrevisaoEntrega() const { return GetString(0); }
  // The date is stored as text. Neither this setter nor its getter parses it or checks the format,
  // so the two sides of the exchange have to agree on one layout themselves.
  void SetDataPrevisaoEntrega(const QString &value) { SetString(0, value); }
  // Asks the slot whether it holds a value, which the getter's result alone cannot show: an empty
  // string could be one that was set or one that never was. It must use the same slot number as
  // the getter and setter, here 0.
  bool DataPrevisaoEntrega_Specified() const { return IsSpecified(0); }
  QString DataValidade() const { return GetString(1); }
  void SetDataValidade(const QString &value) { SetString(1, value); }
  bool DataValidade_Specified() const { return IsSpecified(1); }
  int ProtocoloPedido() const { return GetInt(2); }
  // The protocol identifies the order whose dates change. Pedido keeps its own number under the
  // name Protocolo in slot 49, and CargaIntegracao has ProtocoloPedido in slot 201, so values move
  // between records by accessor, not by slot number.
  void SetProtocoloPedido(int value) { SetInt(2, value); }
  bool ProtocoloPedido_Specified() const { return IsSpecified(2); }
};

// Root of a booking tree: text references, two numeric transport codes and three owned children
// for status, portage and container. Slots here do not follow the alphabet as they do in the Carga
// records. The booking classes below it also declare no _Specified accessors, so their own
// interface cannot tell a field left out from one set to an empty or zero value.
class Booking : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Booking; }
  Booking() : TRemotable(RemotableType) {}
  QString ProtocolReferenceIntegration() const { return GetString(0); }
  // Three references sit side by side in slots 0 to 2, and since they share the type QString the
  // compiler will not notice one written in place of another. Being text, they keep leading zeros
  // and letters.
  void SetProtocolReferenceIntegration(const QString &value) { SetString(0, value); }
  QString ClientReference() const { return GetString(1); }
  void SetClientReference(const QString &value) { SetString(1, value); }
  QString Reference() const { return GetString(2); }
  void SetReference(const QString &value) { SetString(2, value); }
  int ModeOfTransport() const { return GetInt(3); }
  // Both transport codes, this one and TypeOfTransport, are bare ints rather than enum types. The
  // compiler therefore accepts any number, and an exchange of slots 3 and 4 would still compile.
  void SetModeOfTransport(int value) { SetInt(3, value); }
  int TypeOfTransport() const { return GetInt(4); }
  void SetTypeOfTransport(int value) { SetInt(4, value); }
  ::Dominio::ObjetosDeValor::WebService::Carga::BookingStatus *Status() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::BookingStatus>(5); }
  // Takes the child as a unique_ptr by value, so a caller with a named pointer has to std::move it
  // and finds it null afterwards. Status() then lends a raw pointer; deleting it or wrapping it in
  // another unique_ptr would free the child twice.
  void SetStatus(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::BookingStatus> value) { SetContractFrom(5, std::move(value)); }
  ::Dominio::ObjetosDeValor::WebService::Carga::BookingPortage *Portage() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::BookingPortage>(6); }
  // BookingPortage is defined further down, so here the name is merely declared. That suffices for
  // the signatures, but destroying the parameter and converting the stored child need the complete
  // class, which is available by the time the templates are instantiated.
  void SetPortage(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::BookingPortage> value) { SetContractFrom(6, std::move(value)); }
  ::Dominio::ObjetosDeValor::WebService::Carga::BookingContainer *Container() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::BookingContainer>(7); }
  // The child is this namespace's BookingContainer. The members called Container in
  // CargaAtualizacaoRolagem, CargaIntegracao and Pedido hold Embarcador::Carga::Container, an
  // unrelated class, so moving data between them is a field-by-field job.
  void SetContainer(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::BookingContainer> value) { SetContractFrom(7, std::move(value)); }
};

// A wrapper with a single child. Reading a container number takes the path Container(),
// ContainerDetails(), ContainerNumber(), and the first two steps return raw pointers, so a reader
// should test both before going on.
class BookingContainer : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BookingContainer; }
  BookingContainer() : TRemotable(RemotableType) {}
  ::Dominio::ObjetosDeValor::WebService::Carga::BookingContainerDetails *ContainerDetails() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::BookingContainerDetails>(0); }
  // The extra level is part of the record's shape. Moving the details up into BookingContainer
  // would give their members new slot numbers and turn this contract slot into something else, so
  // the nesting has to stay even though it holds one child.
  void SetContainerDetails(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::BookingContainerDetails> value) { SetContractFrom(0, std::move(value)); }
};

// Dates and texts are interleaved: slots 0, 2 and 5 are dates, while 1, 3 and 4 are text. A slot
// number off by one therefore reads a value of the wrong kind, not just the wrong field.
class BookingContainerDetails : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BookingContainerDetails; }
  BookingContainerDetails() : TRemotable(RemotableType) {}
  TXSDateTime *EmptyGate() const { return GetDateTime(0); }
  // Booking dates are TXSDateTime objects, unlike the text dates of the Carga records. The object
  // is moved into the slot, so recording the same moment in two slots takes two separate objects.
  void SetEmptyGate(std::unique_ptr<TXSDateTime> value) { SetDateTime(0, std::move(value)); }
  QString TerminalName() const { return GetString(1); }
  void SetTerminalName(const QString &value) { SetString(1, value); }
  TXSDateTime *ContainerAtCY() const { return GetDateTime(2); }
  void SetContainerAtCY(std::unique_ptr<TXSDateTime> value) { SetDateTime(2, std::move(value)); }
  QString ContainerNumber() const { return GetString(3); }
  // Stored as given. There is no length or pattern check in this class, so a caller that needs a
  // well-formed container number has to test it first.
  void SetContainerNumber(const QString &value) { SetString(3, value); }
  QString SealNumber() const { return GetString(4); }
  void SetSealNumber(const QString &value) { SetString(4, value); }
  TXSDateTime *EmptyGateInDestination() const { return GetDateTime(5); }
  // Separate from EmptyGate in slot 0, and nothing compares the two. A destination date earlier
  // than the first one would be accepted here.
  void SetEmptyGateInDestination(std::unique_ptr<TXSDateTime> value) { SetDateTime(5, std::move(value)); }
};

// Splits a shipment's portage data into freight, routing and cargo children that can be set
// independently. Filling one does not create the others, so a reader may meet a Freight without a
// RoutingInformation.
class BookingPortage : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BookingPortage; }
  BookingPortage() : TRemotable(RemotableType) {}
  ::Dominio::ObjetosDeValor::WebService::Carga::BookingPortageFreight *Freight() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::BookingPortageFreight>(0); }
  void SetFreight(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::BookingPortageFreight> value) { SetContractFrom(0, std::move(value)); }
  ::Dominio::ObjetosDeValor::WebService::Carga::BookingPortageRoutingInformation *RoutingInformation() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::BookingPortageRoutingInformation>(1); }
  // This is a contract slot holding one routing record, not an item list such as Pedidos in Carga.
  // A journey with a second routing leg has no further place for it in this class.
  void SetRoutingInformation(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::BookingPortageRoutingInformation> value) { SetContractFrom(1, std::move(value)); }
  ::Dominio::ObjetosDeValor::WebService::Carga::BookingPortageCargoDetails *CargoDetails() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::BookingPortageCargoDetails>(2); }
  void SetCargoDetails(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::BookingPortageCargoDetails> value) { SetContractFrom(2, std::move(value)); }
};

// Holds one package total as an int, so a fraction cannot be expressed, and no check here turns
// away a negative count.
class BookingPortageCargoDetails : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BookingPortageCargoDetails; }
  BookingPortageCargoDetails() : TRemotable(RemotableType) {}
  int TotalNumberOfPackages() const { return GetInt(0); }
  void SetTotalNumberOfPackages(int value) { SetInt(0, value); }
};

// The widest booking record, with slots 0 to 17: ten dates, six texts and two ints. Dates fill
// slots 4 to 10 without a break, so an index shifted by one in that stretch still yields a valid
// date with the wrong meaning.
class BookingPortageFreight : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BookingPortageFreight; }
  BookingPortageFreight() : TRemotable(RemotableType) {}
  TXSDateTime *BookingDate() const { return GetDateTime(0); }
  void SetBookingDate(std::unique_ptr<TXSDateTime> value) { SetDateTime(0, std::move(value)); }
  int BookingNumber() const { return GetInt(1); }
  // An int here, whereas CargaIntegracao and Pedido keep NumeroBooking as text. Converting from
  // them loses leading zeros, so "00123" becomes 123, and cannot work for letters or for values
  // above the int range.
  void SetBookingNumber(int value) { SetInt(1, value); }
  QString Despachante() const { return GetString(2); }
  // Plain text in this record. CargaIntegracao uses the same name for a nested Despachante object
  // with Codigo and Descricao, so going from one form to the other means choosing which of those
  // two texts to use.
  void SetDespachante(const QString &value) { SetString(2, value); }
  QString PortOfLoading() const { return GetString(3); }
  void SetPortOfLoading(const QString &value) { SetString(3, value); }
  TXSDateTime *PortOfLoadingETS() const { return GetDateTime(4); }
  // The port itself is the text in slot 3 and its date is this separate slot 4. Changing the port
  // leaves the date as it was, so both have to be updated when a loading port changes.
  void SetPortOfLoadingETS(std::unique_ptr<TXSDateTime> value) { SetDateTime(4, std::move(value)); }
  TXSDateTime *PortOfDischargeETA() const { return GetDateTime(5); }
  void SetPortOfDischargeETA(std::unique_ptr<TXSDateTime> value) { SetDateTime(5, std::move(value)); }
  TXSDateTime *RevisionOfDeparture() const { return GetDateTime(6); }
  // The revised departure has its own slot next to Departure in 7, and arrival repeats the pattern
  // with 8 and 9. A revision therefore does not overwrite the other date, and the reader has to
  // decide which of the two to prefer.
  void SetRevisionOfDeparture(std::unique_ptr<TXSDateTime> value) { SetDateTime(6, std::move(value)); }
  TXSDateTime *Departure() const { return GetDateTime(7); }
  void SetDeparture(std::unique_ptr<TXSDateTime> value) { SetDateTime(7, std::move(value)); }
  TXSDateTime *RevisionArrival() const { return GetDateTime(8); }
  void SetRevisionArrival(std::unique_ptr<TXSDateTime> value) { SetDateTime(8, std::move(value)); }
  TXSDateTime *FinalArrival() const { return GetDateTime(9); }
  void SetFinalArrival(std::unique_ptr<TXSDateTime> value) { SetDateTime(9, std::move(value)); }
  TXSDateTime *GateOutDestination() const { return GetDateTime(10); }
  void SetGateOutDestination(std::unique_ptr<TXSDateTime> value) { SetDateTime(10, std::move(value)); }
  QString ShippingLineSCACCode() const { return GetString(11); }
  void SetShippingLineSCACCode(const QString &value) { SetString(11, value); }
  QString OceanBLNo() const { return GetString(12); }
  void SetOceanBLNo(const QString &value) { SetString(12, value); }
  QString VoyageNo() const { return GetString(13); }
  // Text in this record but an int in BookingPortageRoutingInformation. A voyage such as "012W"
  // fits here and cannot be copied there, so the two members are not interchangeable despite the
  // shared name.
  void SetVoyageNo(const QString &value) { SetString(13, value); }
  QString VesselName() const { return GetString(14); }
  void SetVesselName(const QString &value) { SetString(14, value); }
  int ShipmentMovement() const { return GetInt(15); }
  // A bare int with no enum behind it in this class. Callers must know the agreed codes, since any
  // number compiles and the setter has no range test.
  void SetShipmentMovement(int value) { SetInt(15, value); }
  TXSDateTime *CargoDeadline() const { return GetDateTime(16); }
  // The deadlines sit in slots 16 and 17, after the arrival dates. Slot order says nothing about
  // the order of events, so code must not treat a walk over the slots as a timeline.
  void SetCargoDeadline(std::unique_ptr<TXSDateTime> value) { SetDateTime(16, std::move(value)); }
  TXSDateTime *DraftDeadline() const { return GetDateTime(17); }
  // NavioViagem also carries deadlines, but as text in DataDeadLCarga and DataDeadLine. Copying
  // between that record and this one needs an explicit parse or format step.
  void SetDraftDeadline(std::unique_ptr<TXSDateTime> value) { SetDateTime(17, std::move(value)); }
};

// Describes one leg by voyage, vessel and two ends. Each end is a pair of slots, a text place
// followed by a date: 3 with 4 for loading, 5 with 6 for discharge.
class BookingPortageRoutingInformation : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BookingPortageRoutingInformation; }
  BookingPortageRoutingInformation() : TRemotable(RemotableType) {}
  int RoutingCode() const { return GetInt(0); }
  void SetRoutingCode(int value) { SetInt(0, value); }
  int VoyageNo() const { return GetInt(1); }
  // An int, so an alphanumeric voyage has no direct form here; the text version lives in
  // BookingPortageFreight. The same caution applies to RoutingCode in slot 0, which is also a bare
  // number.
  void SetVoyageNo(int value) { SetInt(1, value); }
  QString VesselName() const { return GetString(2); }
  void SetVesselName(const QString &value) { SetString(2, value); }
  QString PortOfoadingLocation() const { return GetString(3); }
  // The text half of the loading pair. Setting it does not touch the date in slot 4, so a leg can
  // name a place with no date, or the reverse.
  void SetPortOfoadingLocation(const QString &value) { SetString(3, value); }
  TXSDateTime *PortOfLoading() const { return GetDateTime(4); }
  // In this class PortOfLoading is a date, while in BookingPortageFreight the member of that name
  // is the port as text. Check the record type before copying by name.
  void SetPortOfLoading(std::unique_ptr<TXSDateTime> value) { SetDateTime(4, std::move(value)); }
  QString PortOfDischargLocation() const { return GetString(5); }
  void SetPortOfDischargLocation(const QString &value) { SetString(5, value); }
  TXSDateTime *PortOfDischarge() const { return GetDateTime(6); }
  // PortOfDischarge is likewise a date, with the place in slot 5. No code here checks that
  // discharge falls after loading.
  void SetPortOfDischarge(std::unique_ptr<TXSDateTime> value) { SetDateTime(6, std::move(value)); }
};

// Combines one numeric shipment status with two optional-looking branches, one per transport kind.
// Both branches have their own slot and nothing makes them exclude each other, so a reader should
// be ready for either, both or neither.
class BookingStatus : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BookingStatus; }
  BookingStatus() : TRemotable(RemotableType) {}
  int ShipmentStatus() const { return GetInt(0); }
  // This overall status is an int, whereas StatusCode inside the two branches is text. They are
  // separate values, and setting one does not bring the other into line.
  void SetShipmentStatus(int value) { SetInt(0, value); }
  ::Dominio::ObjetosDeValor::WebService::Carga::BookingStatusMaritme *StatusMaritme() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::BookingStatusMaritme>(1); }
  // The two branch classes share no base below TRemotable. Code that wants the status from
  // whichever branch is present has to handle two types, even though StatusCode, StatusDateTime,
  // UTCTimeDifference and StatusLocation have the same names and slots in both.
  void SetStatusMaritme(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::BookingStatusMaritme> value) { SetContractFrom(1, std::move(value)); }
  ::Dominio::ObjetosDeValor::WebService::Carga::BookingStatusAir *StatusAir() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::BookingStatusAir>(2); }
  void SetStatusAir(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::BookingStatusAir> value) { SetContractFrom(2, std::move(value)); }
};

// One status event in the air branch: a code, a moment, an offset text and a place. It matches the
// first four slots of BookingStatusMaritme and has no slot for remarks.
class BookingStatusAir : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BookingStatusAir; }
  BookingStatusAir() : TRemotable(RemotableType) {}
  QString StatusCode() const { return GetString(0); }
  void SetStatusCode(const QString &value) { SetString(0, value); }
  TXSDateTime *StatusDateTime() const { return GetDateTime(1); }
  void SetStatusDateTime(std::unique_ptr<TXSDateTime> value) { SetDateTime(1, std::move(value)); }
  QString UTCTimeDifference() const { return GetString(2); }
  // The offset is kept as text beside StatusDateTime in slot 1. Neither member is adjusted by the
  // other, so a caller comparing events from two places has to apply the offset on its own.
  void SetUTCTimeDifference(const QString &value) { SetString(2, value); }
  QString StatusLocation() const { return GetString(3); }
  void SetStatusLocation(const QString &value) { SetString(3, value); }
};

// The maritime counterpart of BookingStatusAir. It repeats that layout in slots 0 to 3 and adds
// StatusRemarks in slot 4, so a change to the shared part has to be made in both classes to keep
// them parallel.
class BookingStatusMaritme : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BookingStatusMaritme; }
  BookingStatusMaritme() : TRemotable(RemotableType) {}
  QString StatusCode() const { return GetString(0); }
  void SetStatusCode(const QString &value) { SetString(0, value); }
  TXSDateTime *StatusDateTime() const { return GetDateTime(1); }
  void SetStatusDateTime(std::unique_ptr<TXSDateTime> value) { SetDateTime(1, std::move(value)); }
  QString UTCTimeDifference() const { return GetString(2); }
  void SetUTCTimeDifference(const QString &value) { SetString(2, value); }
  QString StatusLocation() const { return GetString(3); }
  void SetStatusLocation(const QString &value) { SetString(3, value); }
  QString StatusRemarks() const { return GetString(4); }
  // Remarks exist in the maritime record but not in the air one. Shared display code therefore
  // needs a branch for this member rather than a common path.
  void SetStatusRemarks(const QString &value) { SetString(4, value); }
};

// A compact view of one load with its places, drivers, carrier, vehicle and a list of orders. The
// class bears the name of its enclosing namespace, so inside it a short Carga:: prefix would mean
// the class itself. Types are therefore written from the global ::Dominio root.
class Carga : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Carga; }
  Carga() : TRemotable(RemotableType) {}
  bool CargaDePreCarga() const { return GetBoolean(0); }
  void SetCargaDePreCarga(bool value) { SetBoolean(0, value); }
  // A false from CargaDePreCarga may be a stored answer or no answer. Code that updates an
  // existing load should look here first, or it could overwrite a true with a value nobody sent.
  bool CargaDePreCarga_Specified() const { return IsSpecified(0); }
  QString DataCriacaoCarga() const { return GetString(1); }
  void SetDataCriacaoCarga(const QString &value) { SetString(1, value); }
  bool DataCriacaoCarga_Specified() const { return IsSpecified(1); }
  QString DataPrevisaoEntrega() const { return GetString(2); }
  // This forecast belongs to the load as a whole. Orders in the Pedidos list have their own
  // DataPrevisaoEntrega in slot 12, and neither level is computed from the other.
  void SetDataPrevisaoEntrega(const QString &value) { SetString(2, value); }
  bool DataPrevisaoEntrega_Specified() const { return IsSpecified(2); }
  QString Destino() const { return GetString(3); }
  // Text here, as is Origem in slot 7. In CargaIntegracao and Pedido the same names hold an
  // Endereco object, so a copy from those records must pick or build a string.
  void SetDestino(const QString &value) { SetString(3, value); }
  bool Destino_Specified() const { return IsSpecified(3); }
  QString FilialOrigem() const { return GetString(4); }
  // The branch appears as one text value. CargaIntegracao and CargaIntegracaoCompleta hold a full
  // Filial object instead, so this view gives less than those do.
  void SetFilialOrigem(const QString &value) { SetString(4, value); }
  bool FilialOrigem_Specified() const { return IsSpecified(4); }
  // The vector is returned by value and its elements are borrowed pointers. Adding to or clearing
  // that vector does not change the record, though editing a driver through one of the pointers
  // does reach the stored object, even from a const Carga.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista *> Motoristas() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>(5); }
  // A vector of unique_ptr cannot be copied, so callers pass a temporary or std::move a named one.
  // The whole list goes in at once; there is no accessor here for appending a single driver.
  void SetMotoristas(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>> value) { SetItemsFrom(5, std::move(value)); }
  bool Motoristas_Specified() const { return IsSpecified(5); }
  QString NumeroCarga() const { return GetString(6); }
  // The text number and the int Protocolo in slot 9 are two identifiers of the same load. Nothing
  // here keeps them consistent, so a record changed to point at another load needs both updated.
  void SetNumeroCarga(const QString &value) { SetString(6, value); }
  bool NumeroCarga_Specified() const { return IsSpecified(6); }
  QString Origem() const { return GetString(7); }
  void SetOrigem(const QString &value) { SetString(7, value); }
  bool Origem_Specified() const { return IsSpecified(7); }
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::Pedido *> Pedidos() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::Pedido>(8); }
  // Nests complete Pedido records, which in turn hold NotaFiscal lists. Handing over the vector
  // hands over that whole subtree, so pointers taken earlier into its objects are no longer the
  // caller's to free.
  void SetPedidos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Pedido>> value) { SetItemsFrom(8, std::move(value)); }
  bool Pedidos_Specified() const { return IsSpecified(8); }
  int Protocolo() const { return GetInt(9); }
  // The load's own number, called ProtocoloCarga in most of the records that refer to a load.
  // Pedido has a Protocolo too, but that one identifies the order, so the two must not be mixed
  // while walking the list.
  void SetProtocolo(int value) { SetInt(9, value); }
  bool Protocolo_Specified() const { return IsSpecified(9); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador *TipoCarga() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador>(10); }
  // The accessor is TipoCarga while its class is TipoCargaEmbarcador. CargaIntegracao and Pedido
  // expose the same class under the accessor name TipoCargaEmbarcador, which matters when
  // searching for uses.
  void SetTipoCarga(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador> value) { SetContractFrom(10, std::move(value)); }
  bool TipoCarga_Specified() const { return IsSpecified(10); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *Transportador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(11); }
  // Uses the Empresa class from the Pessoas namespace. Another Empresa exists directly under
  // ObjetosDeValor and Pedido uses it in two members, so the full qualification is what selects
  // the right one.
  void SetTransportador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(11, std::move(value)); }
  bool Transportador_Specified() const { return IsSpecified(11); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *Veiculo() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(12); }
  // The Veiculo class comes from a header included after the namespace closes. That order lets
  // headers refer to each other: include guards stop the loop, and the names have been declared
  // before any full definition is needed.
  void SetVeiculo(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(12, std::move(value)); }
  bool Veiculo_Specified() const { return IsSpecified(12); }
};

// Pairs the protocol of a grouped load with the loads inside the group. ProtocoloCarga occurs at
// both levels, slot 1 here and slot 0 in the child, so a reader has to keep track of which object
// it is asking.
class CargaAgrupadaAguardandoIntegracao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CargaAgrupadaAguardandoIntegracao; }
  CargaAgrupadaAguardandoIntegracao() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::CargaFilhaAguardandoIntegracao *> CargasFilhas() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::CargaFilhaAguardandoIntegracao>(0); }
  // The grouping is one level deep, because CargaFilhaAguardandoIntegracao has no list of its own.
  // An empty vector can be passed, and nothing here insists that a group has children.
  void SetCargasFilhas(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::CargaFilhaAguardandoIntegracao>> value) { SetItemsFrom(0, std::move(value)); }
  // Lets a caller separate a list that was supplied from one that was not. The size of the
  // returned vector cannot do that, since an empty vector fits both cases.
  bool CargasFilhas_Specified() const { return IsSpecified(0); }
  int ProtocoloCarga() const { return GetInt(1); }
  void SetProtocoloCarga(int value) { SetInt(1, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(1); }
};

// Carries changed shipping data for a load: container, seals, ports, terminals, transhipments and
// voyage, with the load identified by number and protocol. As an update record it depends on the
// _Specified calls, which let a receiver leave alone what was not sent.
class CargaAtualizacaoRolagem : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CargaAtualizacaoRolagem; }
  CargaAtualizacaoRolagem() : TRemotable(RemotableType) {}
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Container *Container() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Container>(0); }
  // Gives the load a Container object from the Embarcador namespace. The seals are not reached
  // through this slot but stand beside it in slots 1 to 3, so a container change may call for new
  // seals as well.
  void SetContainer(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Container> value) { SetContractFrom(0, std::move(value)); }
  bool Container_Specified() const { return IsSpecified(0); }
  QString Lacre1() const { return GetString(1); }
  // Seals are three fixed slots, Lacre1 to Lacre3, so a fourth cannot be expressed in this record.
  // The order and integration records name them NumeroLacre1 to NumeroLacre3, and a copy has to
  // map the names.
  void SetLacre1(const QString &value) { SetString(1, value); }
  bool Lacre1_Specified() const { return IsSpecified(1); }
  QString Lacre2() const { return GetString(2); }
  void SetLacre2(const QString &value) { SetString(2, value); }
  bool Lacre2_Specified() const { return IsSpecified(2); }
  QString Lacre3() const { return GetString(3); }
  void SetLacre3(const QString &value) { SetString(3, value); }
  bool Lacre3_Specified() const { return IsSpecified(3); }
  QString NumeroCarga() const { return GetString(4); }
  void SetNumeroCarga(const QString &value) { SetString(4, value); }
  bool NumeroCarga_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Porto *PortoDestino() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto>(5); }
  // Destination comes before origin, slot 5 then 6, because slots follow the alphabet and not the
  // route. Both take a Porto, so swapped arguments would compile without complaint.
  void SetPortoDestino(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto> value) { SetContractFrom(5, std::move(value)); }
  bool PortoDestino_Specified() const { return IsSpecified(5); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Porto *PortoOrigem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto>(6); }
  void SetPortoOrigem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto> value) { SetContractFrom(6, std::move(value)); }
  bool PortoOrigem_Specified() const { return IsSpecified(6); }
  int ProtocoloCarga() const { return GetInt(7); }
  void SetProtocoloCarga(int value) { SetInt(7, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(7); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto *TerminalPortoDestino() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto>(8); }
  // A terminal is a TerminalPorto, a different class from Porto, and this record does not verify
  // that the terminal belongs to the chosen port. Changing PortoDestino alone leaves this slot
  // pointing at the earlier terminal.
  void SetTerminalPortoDestino(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto> value) { SetContractFrom(8, std::move(value)); }
  bool TerminalPortoDestino_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto *TerminalPortoOrigem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto>(9); }
  void SetTerminalPortoOrigem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto> value) { SetContractFrom(9, std::move(value)); }
  bool TerminalPortoOrigem_Specified() const { return IsSpecified(9); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Transbordo *> Transbordo() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Transbordo>(10); }
  // The name is singular but the slot is a list of Transbordo objects. DadosTransporteMaritimo has
  // a member with the same name that is a single text, so the two cannot be exchanged.
  void SetTransbordo(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Transbordo>> value) { SetItemsFrom(10, std::move(value)); }
  bool Transbordo_Specified() const { return IsSpecified(10); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem *Viagem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem>(11); }
  // The voyage travels as a whole object, not as a code. A caller that knows just a voyage number
  // has to build a Viagem before it can fill this slot.
  void SetViagem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem> value) { SetContractFrom(11, std::move(value)); }
  bool Viagem_Specified() const { return IsSpecified(11); }
};

// Reports how a load's cancellation stands: when, why, by whom and with what outcome. It has no
// slot for a load number or protocol, so the link to the load must come from the surrounding
// exchange.
class CargaCancelamento : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CargaCancelamento; }
  CargaCancelamento() : TRemotable(RemotableType) {}
  QString DataCancelamento() const { return GetString(0); }
  void SetDataCancelamento(const QString &value) { SetString(0, value); }
  bool DataCancelamento_Specified() const { return IsSpecified(0); }
  QString MotivoCancelamento() const { return GetString(1); }
  void SetMotivoCancelamento(const QString &value) { SetString(1, value); }
  bool MotivoCancelamento_Specified() const { return IsSpecified(1); }
  QString MotivoRejeicaoCancelamento() const { return GetString(2); }
  // The rejection reason is held apart from the cancellation reason in slot 1. It does not depend
  // on the status in slot 3, so a reader should go by the status and not by whether this text is
  // filled.
  void SetMotivoRejeicaoCancelamento(const QString &value) { SetString(2, value); }
  bool MotivoRejeicaoCancelamento_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RetornoSolicitacaoCancelamento SituacaoCancelamento() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RetornoSolicitacaoCancelamento(GetEnum(3)); }
  // The enum crosses the slot as an int: cast on the way in, cast back on the way out. Neither
  // cast checks that the number is a declared enumerator, so a switch over the result needs a
  // default branch.
  void SetSituacaoCancelamento(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RetornoSolicitacaoCancelamento value) { SetEnum(3, int(value)); }
  bool SituacaoCancelamento_Specified() const { return IsSpecified(3); }
  QString UsuarioERP() const { return GetString(4); }
  void SetUsuarioERP(const QString &value) { SetString(4, value); }
  bool UsuarioERP_Specified() const { return IsSpecified(4); }
  QString UsuarioMultisoftware() const { return GetString(5); }
  // Two user names are kept in slots 4 and 5, one per system. They are independent texts, and an
  // empty one does not fall back to the other.
  void SetUsuarioMultisoftware(const QString &value) { SetString(5, value); }
  bool UsuarioMultisoftware_Specified() const { return IsSpecified(5); }
};

// Brings together a load's transport documents, weights and freight amounts under one protocol.
// The record computes nothing: totals are slots like the rest and hold what the sender put there.
class CargaDocumentos : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CargaDocumentos; }
  CargaDocumentos() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::WebService::CTe::CTe *> Conhecimentos() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CTe::CTe>(0); }
  // The list holds CTe objects from the WebService namespace. CargaIntegracao has a CTes member
  // built on Embarcador::CTe::CTe, so the same document needs converting when it moves between the
  // two records.
  void SetConhecimentos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::CTe>> value) { SetItemsFrom(0, std::move(value)); }
  bool Conhecimentos_Specified() const { return IsSpecified(0); }
  TXSDecimal *PesoBruto() const { return GetDecimal(1); }
  // A weight is an owned TXSDecimal object, not a number. Comparing the results of two getters
  // with == compares addresses, so two equal weights would look different; the values inside have
  // to be compared.
  void SetPesoBruto(std::unique_ptr<TXSDecimal> value) { SetDecimal(1, std::move(value)); }
  bool PesoBruto_Specified() const { return IsSpecified(1); }
  TXSDecimal *PesoLiquido() const { return GetDecimal(2); }
  void SetPesoLiquido(std::unique_ptr<TXSDecimal> value) { SetDecimal(2, std::move(value)); }
  bool PesoLiquido_Specified() const { return IsSpecified(2); }
  int ProtocoloCarga() const { return GetInt(3); }
  void SetProtocoloCarga(int value) { SetInt(3, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(3); }
  TXSDecimal *ValorFrete() const { return GetDecimal(4); }
  // Opens a group of freight amounts in slots 4 to 8 that are unrelated as far as this class goes.
  // Writing a new ValorICMS, for example, does not alter ValorFreteLiquido, so a sender has to
  // recompute the dependent figures.
  void SetValorFrete(std::unique_ptr<TXSDecimal> value) { SetDecimal(4, std::move(value)); }
  bool ValorFrete_Specified() const { return IsSpecified(4); }
  TXSDecimal *ValorFreteAPagar() const { return GetDecimal(5); }
  void SetValorFreteAPagar(std::unique_ptr<TXSDecimal> value) { SetDecimal(5, std::move(value)); }
  bool ValorFreteAPagar_Specified() const { return IsSpecified(5); }
  TXSDecimal *ValorFreteEmbarcador() const { return GetDecimal(6); }
  // Kept separately from ValorFrete so both can be present together. The record does not say which
  // one prevails when they differ.
  void SetValorFreteEmbarcador(std::unique_ptr<TXSDecimal> value) { SetDecimal(6, std::move(value)); }
  bool ValorFreteEmbarcador_Specified() const { return IsSpecified(6); }
  TXSDecimal *ValorFreteLiquido() const { return GetDecimal(7); }
  void SetValorFreteLiquido(std::unique_ptr<TXSDecimal> value) { SetDecimal(7, std::move(value)); }
  bool ValorFreteLiquido_Specified() const { return IsSpecified(7); }
  TXSDecimal *ValorICMS() const { return GetDecimal(8); }
  void SetValorICMS(std::unique_ptr<TXSDecimal> value) { SetDecimal(8, std::move(value)); }
  bool ValorICMS_Specified() const { return IsSpecified(8); }
};

// A list entry inside CargaAgrupadaAguardandoIntegracao. It carries the protocol and nothing more,
// so any other detail of the child load has to be obtained by looking it up with that number.
class CargaFilhaAguardandoIntegracao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CargaFilhaAguardandoIntegracao; }
  CargaFilhaAguardandoIntegracao() : TRemotable(RemotableType) {}
  int ProtocoloCarga() const { return GetInt(0); }
  void SetProtocoloCarga(int value) { SetInt(0, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(0); }
};

// One wide, flat record of slots 0 to 268 that mixes load data with the data of a single order: it
// has both ProtocoloCarga and ProtocoloPedido as scalar members. Loads sent as a header plus a
// list of orders use CargaIntegracaoCompleta. Because slots follow the names, fields that belong
// together are often far apart, so a change should start from the names and not from neighbouring
// slots.
class CargaIntegracao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CargaIntegracao; }
  CargaIntegracao() : TRemotable(RemotableType) {}
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::AcondicionamentoCarga AcondicionamentoCarga() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::AcondicionamentoCarga(GetEnum(0)); }
  // The accessor has the same name as its enum type and hides it inside the class. The type
  // therefore has to be written with its full path here, and a shortened form would find the
  // member function instead.
  void SetAcondicionamentoCarga(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::AcondicionamentoCarga value) { SetEnum(0, int(value)); }
  bool AcondicionamentoCarga_Specified() const { return IsSpecified(0); }
  QString Adicional1() const { return GetString(1); }
  // Additional text fields are numbered 1 to 7, and by coincidence of position the suffix equals
  // the slot: Adicional3 is slot 3. A new member sorted ahead of them would end that match, so
  // code should not compute one from the other.
  void SetAdicional1(const QString &value) { SetString(1, value); }
  bool Adicional1_Specified() const { return IsSpecified(1); }
  QString Adicional2() const { return GetString(2); }
  void SetAdicional2(const QString &value) { SetString(2, value); }
  bool Adicional2_Specified() const { return IsSpecified(2); }
  QString Adicional3() const { return GetString(3); }
  void SetAdicional3(const QString &value) { SetString(3, value); }
  bool Adicional3_Specified() const { return IsSpecified(3); }
  QString Adicional4() const { return GetString(4); }
  void SetAdicional4(const QString &value) { SetString(4, value); }
  bool Adicional4_Specified() const { return IsSpecified(4); }
  QString Adicional5() const { return GetString(5); }
  void SetAdicional5(const QString &value) { SetString(5, value); }
  bool Adicional5_Specified() const { return IsSpecified(5); }
  QString Adicional6() const { return GetString(6); }
  void SetAdicional6(const QString &value) { SetString(6, value); }
  bool Adicional6_Specified() const { return IsSpecified(6); }
  QString Adicional7() const { return GetString(7); }
  void SetAdicional7(const QString &value) { SetString(7, value); }
  bool Adicional7_Specified() const { return IsSpecified(7); }
  bool AntecipacaoICMS() const { return GetBoolean(8); }
  // A flag on its own; the tax amount or freight figures in this record do not change when it is
  // set.
  void SetAntecipacaoICMS(bool value) { SetBoolean(8, value); }
  bool AntecipacaoICMS_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Averbacao *Averbacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Averbacao>(9); }
  // Insurance registration data is spread by the alphabet: the object here, FormaAverbacaoCTE in
  // 89, NecessitaAverbacao in 122 and TipoDocumentoAverbacao in 228. No setter updates another, so
  // a caller has to keep the four consistent.
  void SetAverbacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Averbacao> value) { SetContractFrom(9, std::move(value)); }
  bool Averbacao_Specified() const { return IsSpecified(9); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::BlocoCarregamento *> BlocosCarregamento() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::BlocoCarregamento>(10); }
  // Loading blocks are a list of owned objects and go through SetItemsFrom. That is a different
  // route from the text lists in this class, which use SetScalarItems, and the two are not
  // interchangeable for one slot.
  void SetBlocosCarregamento(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::BlocoCarregamento>> value) { SetItemsFrom(10, std::move(value)); }
  bool BlocosCarregamento_Specified() const { return IsSpecified(10); }
  int CFOP() const { return GetInt(11); }
  // An int, so the code is handled as a number and any punctuation in a written form has to be
  // stripped by the caller.
  void SetCFOP(int value) { SetInt(11, value); }
  bool CFOP_Specified() const { return IsSpecified(11); }
  QStringList CNPJsDestinatariosNaoAutorizados() const { return GetStringItems(12); }
  // A list of plain strings takes the scalar route: StringVariants adapts it for SetScalarItems
  // and GetStringItems gives a QStringList back. The argument is a const reference, so no
  // ownership moves and the caller keeps its list.
  void SetCNPJsDestinatariosNaoAutorizados(const QStringList &value) { SetScalarItems(12, StringVariants(value)); }
  bool CNPJsDestinatariosNaoAutorizados_Specified() const { return IsSpecified(12); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::CTe *> CTes() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::CTe>(13); }
  // Full document objects go here, while ChavesCTes in slot 20 holds keys as text. Both may be
  // filled, and this class does not check that they name the same documents.
  void SetCTes(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::CTe>> value) { SetItemsFrom(13, std::move(value)); }
  bool CTes_Specified() const { return IsSpecified(13); }
  ::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalEntrega *CanalEntrega() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalEntrega>(14); }
  // Slots are ordered by character code, where capitals come before small letters. That is why
  // CNPJsDestinatariosNaoAutorizados and CTes, in 12 and 13, precede CanalEntrega in 14. A
  // dictionary sort would give another order, so it must not be used to place new members.
  void SetCanalEntrega(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalEntrega> value) { SetContractFrom(14, std::move(value)); }
  bool CanalEntrega_Specified() const { return IsSpecified(14); }
  ::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalVenda *CanalVenda() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalVenda>(15); }
  // CanalVenda and CanalEntrega are separate classes despite their similar names, so unlike the
  // port or party members a mix-up between these two is caught by the compiler.
  void SetCanalVenda(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalVenda> value) { SetContractFrom(15, std::move(value)); }
  bool CanalVenda_Specified() const { return IsSpecified(15); }
  bool CargaDePreCarga() const { return GetBoolean(16); }
  // Marks the record as a pre-load. The pre-load's number is the separate text NumeroPreCarga in
  // slot 153, and neither one implies the other here.
  void SetCargaDePreCarga(bool value) { SetBoolean(16, value); }
  bool CargaDePreCarga_Specified() const { return IsSpecified(16); }
  bool CargaPaletizada() const { return GetBoolean(17); }
  // Not derived from the pallet counts. A record can say false here and still carry a
  // NumeroPaletes above zero, so a receiver must choose which to believe.
  void SetCargaPaletizada(bool value) { SetBoolean(17, value); }
  bool CargaPaletizada_Specified() const { return IsSpecified(17); }
  bool CargaRefrigeradaPrecisaEnergia() const { return GetBoolean(18); }
  // Says that refrigerated cargo needs power, while ContemCargaRefrigerada in slot 36 says that
  // there is refrigerated cargo. The first makes sense with the second, but the setters leave them
  // independent.
  void SetCargaRefrigeradaPrecisaEnergia(bool value) { SetBoolean(18, value); }
  bool CargaRefrigeradaPrecisaEnergia_Specified() const { return IsSpecified(18); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::CentroCusto *CentroCusto() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::CentroCusto>(19); }
  void SetCentroCusto(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::CentroCusto> value) { SetContractFrom(19, std::move(value)); }
  bool CentroCusto_Specified() const { return IsSpecified(19); }
  QStringList ChavesCTes() const { return GetStringItems(20); }
  // Keys are passed as text, which keeps long digit strings intact; a number type of this record
  // would not hold them safely.
  void SetChavesCTes(const QStringList &value) { SetScalarItems(20, StringVariants(value)); }
  bool ChavesCTes_Specified() const { return IsSpecified(20); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *ClienteAdicional() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(21); }
  // First of the members that use the Pessoa class for a role in the transport. Each role owns its
  // object, so when one party fills two roles, say shipper and payer, the caller has to build two
  // Pessoa objects and not share a pointer.
  void SetClienteAdicional(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(21, std::move(value)); }
  bool ClienteAdicional_Specified() const { return IsSpecified(21); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *ClienteDonoContainer() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(22); }
  void SetClienteDonoContainer(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(22, std::move(value)); }
  bool ClienteDonoContainer_Specified() const { return IsSpecified(22); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *ClientePropostaComercial() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(23); }
  // The customer of the commercial proposal is held here and the proposal itself in
  // PropostaComercial, slot 198. Replacing the proposal leaves this customer in place.
  void SetClientePropostaComercial(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(23, std::move(value)); }
  bool ClientePropostaComercial_Specified() const { return IsSpecified(23); }
  QString ClusterRota() const { return GetString(24); }
  // Route information appears as several texts: this one, CodigoIntegracaoRota in 28,
  // DescricaoRota in 64 and RotaEmbarcador in 215, besides the FreteRota object in 92. They are
  // not synchronised, so a route change can involve more than one of them.
  void SetClusterRota(const QString &value) { SetString(24, value); }
  bool ClusterRota_Specified() const { return IsSpecified(24); }
  QString CodigoAgrupamento() const { return GetString(25); }
  void SetCodigoAgrupamento(const QString &value) { SetString(25, value); }
  bool CodigoAgrupamento_Specified() const { return IsSpecified(25); }
  QString CodigoAgrupamentoCarregamento() const { return GetString(26); }
  // Distinct from CodigoAgrupamento in slot 25. The names differ by one word and both take text,
  // so the wrong one would be accepted silently.
  void SetCodigoAgrupamentoCarregamento(const QString &value) { SetString(26, value); }
  bool CodigoAgrupamentoCarregamento_Specified() const { return IsSpecified(26); }
  int CodigoBooking() const { return GetInt(27); }
  // The numeric booking code. The booking number is the text NumeroBooking in slot 127, so this
  // int is not a parsed form of that member.
  void SetCodigoBooking(int value) { SetInt(27, value); }
  bool CodigoBooking_Specified() const { return IsSpecified(27); }
  QString CodigoIntegracaoRota() const { return GetString(28); }
  void SetCodigoIntegracaoRota(const QString &value) { SetString(28, value); }
  bool CodigoIntegracaoRota_Specified() const { return IsSpecified(28); }
  int CodigoOrdemServico() const { return GetInt(29); }
  // Follows the same split as the booking: an int code here and the text NumeroOrdemServico in
  // slot 142. Either can be present without the other.
  void SetCodigoOrdemServico(int value) { SetInt(29, value); }
  bool CodigoOrdemServico_Specified() const { return IsSpecified(29); }
  QString CodigoPedidoCliente() const { return GetString(30); }
  // A text code for the customer's order, next to which the record also has NumeroPedidoCliente in
  // slot 147. Both are free text, and nothing in the class says they must agree.
  void SetCodigoPedidoCliente(const QString &value) { SetString(30, value); }
  bool CodigoPedidoCliente_Specified() const { return IsSpecified(30); }
  QString Companhia() const { return GetString(31); }
  void SetCompanhia(const QString &value) { SetString(31, value); }
  bool Companhia_Specified() const { return IsSpecified(31); }
  QString CondicaoExpedicao() const { return GetString(32); }
  void SetCondicaoExpedicao(const QString &value) { SetString(32, value); }
  bool CondicaoExpedicao_Specified() const { return IsSpecified(32); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Container *Container() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Container>(33); }
  // The object describes the container. Tare and seals are given outside it as well, in slots 220
  // and 137 to 139, and are not copied from this object when it is set.
  void SetContainer(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Container> value) { SetContractFrom(33, std::move(value)); }
  bool Container_Specified() const { return IsSpecified(33); }
  bool ContainerADefinir() const { return GetBoolean(34); }
  // States that the container is still to be chosen. Setting it true does not clear the Container
  // object in slot 33, so a sender should avoid giving both messages at once.
  void SetContainerADefinir(bool value) { SetBoolean(34, value); }
  bool ContainerADefinir_Specified() const { return IsSpecified(34); }
  bool ContemCargaPerigosa() const { return GetBoolean(35); }
  // A yes or no statement alone. The setter does not demand any further description of the goods,
  // so a receiver that needs one has to test for it.
  void SetContemCargaPerigosa(bool value) { SetBoolean(35, value); }
  bool ContemCargaPerigosa_Specified() const { return IsSpecified(35); }
  bool ContemCargaRefrigerada() const { return GetBoolean(36); }
  void SetContemCargaRefrigerada(bool value) { SetBoolean(36, value); }
  bool ContemCargaRefrigerada_Specified() const { return IsSpecified(36); }
  TXSDecimal *CubagemTotal() const { return GetDecimal(37); }
  // Total volume as an owned decimal object. Products in slot 197 are not summed to obtain it.
  void SetCubagemTotal(std::unique_ptr<TXSDecimal> value) { SetDecimal(37, std::move(value)); }
  bool CubagemTotal_Specified() const { return IsSpecified(37); }
  ::Dominio::ObjetosDeValor::WebService::Carga::DadosTransporteMaritimo *DadosTransporteMaritimo() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::DadosTransporteMaritimo>(38); }
  // Nests a record of 32 text and enum slots for the sea leg. Some facts have a place at both
  // levels, such as NumeroBL, which is slot 126 here and slot 25 inside; setting one leaves the
  // other unchanged.
  void SetDadosTransporteMaritimo(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::DadosTransporteMaritimo> value) { SetContractFrom(38, std::move(value)); }
  bool DadosTransporteMaritimo_Specified() const { return IsSpecified(38); }
  QString DataAgendamento() const { return GetString(39); }
  // Starts the run of members beginning with Data, slots 39 to 60, all held as text. Comparing two
  // of them as strings gives the time order only when the agreed format puts year, month and day
  // first with fixed widths.
  void SetDataAgendamento(const QString &value) { SetString(39, value); }
  bool DataAgendamento_Specified() const { return IsSpecified(39); }
  QString DataAnulacaoCarga() const { return GetString(40); }
  void SetDataAnulacaoCarga(const QString &value) { SetString(40, value); }
  bool DataAnulacaoCarga_Specified() const { return IsSpecified(40); }
  QString DataCancelamentoCarga() const { return GetString(41); }
  // Cancellation and annulment have separate dates, this one and DataAnulacaoCarga in slot 40. A
  // filled date does not change SituacaoCarga, so status and date have to be set together.
  void SetDataCancelamentoCarga(const QString &value) { SetString(41, value); }
  bool DataCancelamentoCarga_Specified() const { return IsSpecified(41); }
  QString DataColeta() const { return GetString(42); }
  void SetDataColeta(const QString &value) { SetString(42, value); }
  bool DataColeta_Specified() const { return IsSpecified(42); }
  QString DataCriacaoCarga() const { return GetString(43); }
  void SetDataCriacaoCarga(const QString &value) { SetString(43, value); }
  bool DataCriacaoCarga_Specified() const { return IsSpecified(43); }
  QString DataCriacaoRemessa() const { return GetString(44); }
  void SetDataCriacaoRemessa(const QString &value) { SetString(44, value); }
  bool DataCriacaoRemessa_Specified() const { return IsSpecified(44); }
  QString DataCriacaoVenda() const { return GetString(45); }
  void SetDataCriacaoVenda(const QString &value) { SetString(45, value); }
  bool DataCriacaoVenda_Specified() const { return IsSpecified(45); }
  QString DataEstufagem() const { return GetString(46); }
  void SetDataEstufagem(const QString &value) { SetString(46, value); }
  bool DataEstufagem_Specified() const { return IsSpecified(46); }
  QString DataFinalAcerto() const { return GetString(47); }
  // End of a period whose start is DataInicialAcerto in slot 51 and whose number is NumeroAcerto
  // in slot 124. The end comes first because of the alphabet, and no check here keeps it later
  // than the start.
  void SetDataFinalAcerto(const QString &value) { SetString(47, value); }
  bool DataFinalAcerto_Specified() const { return IsSpecified(47); }
  QString DataFinalCarregamento() const { return GetString(48); }
  // Loading has a start in DataInicioCarregamento and two members that sound like an end: this one
  // and DataTerminoCarregamento in slot 58. They are distinct slots, so a copy must preserve both
  // and not merge them.
  void SetDataFinalCarregamento(const QString &value) { SetString(48, value); }
  bool DataFinalCarregamento_Specified() const { return IsSpecified(48); }
  QString DataInclusaoBooking() const { return GetString(49); }
  void SetDataInclusaoBooking(const QString &value) { SetString(49, value); }
  bool DataInclusaoBooking_Specified() const { return IsSpecified(49); }
  QString DataInclusaoPCP() const { return GetString(50); }
  void SetDataInclusaoPCP(const QString &value) { SetString(50, value); }
  bool DataInclusaoPCP_Specified() const { return IsSpecified(50); }
  QString DataInicialAcerto() const { return GetString(51); }
  void SetDataInicialAcerto(const QString &value) { SetString(51, value); }
  bool DataInicialAcerto_Specified() const { return IsSpecified(51); }
  QString DataInicioCarregamento() const { return GetString(52); }
  void SetDataInicioCarregamento(const QString &value) { SetString(52, value); }
  bool DataInicioCarregamento_Specified() const { return IsSpecified(52); }
  QString DataInicioViagem() const { return GetString(53); }
  // The start of the journey, kept apart from its forecast in DataPrevisaoInicioViagem, slot 56.
  // Filling this one does not remove the forecast, which stays available for comparison.
  void SetDataInicioViagem(const QString &value) { SetString(53, value); }
  bool DataInicioViagem_Specified() const { return IsSpecified(53); }
  QString DataPrevisaoChegadaDestinatario() const { return GetString(54); }
  // Forecasts arrival at the recipient, while DataPrevisaoEntrega in the next slot forecasts
  // delivery. Both exist so that the two moments can differ.
  void SetDataPrevisaoChegadaDestinatario(const QString &value) { SetString(54, value); }
  bool DataPrevisaoChegadaDestinatario_Specified() const { return IsSpecified(54); }
  QString DataPrevisaoEntrega() const { return GetString(55); }
  // The time of day can travel separately in HoraPrevisaoEntrega, slot 98. Code that moves the
  // delivery date should look at that slot too, or an old hour may end up beside a new date.
  void SetDataPrevisaoEntrega(const QString &value) { SetString(55, value); }
  bool DataPrevisaoEntrega_Specified() const { return IsSpecified(55); }
  QString DataPrevisaoInicioViagem() const { return GetString(56); }
  void SetDataPrevisaoInicioViagem(const QString &value) { SetString(56, value); }
  bool DataPrevisaoInicioViagem_Specified() const { return IsSpecified(56); }
  QString DataSeparacaoMercadoria() const { return GetString(57); }
  void SetDataSeparacaoMercadoria(const QString &value) { SetString(57, value); }
  bool DataSeparacaoMercadoria_Specified() const { return IsSpecified(57); }
  QString DataTerminoCarregamento() const { return GetString(58); }
  void SetDataTerminoCarregamento(const QString &value) { SetString(58, value); }
  bool DataTerminoCarregamento_Specified() const { return IsSpecified(58); }
  QString DataUltimaLiberacao() const { return GetString(59); }
  void SetDataUltimaLiberacao(const QString &value) { SetString(59, value); }
  bool DataUltimaLiberacao_Specified() const { return IsSpecified(59); }
  QString DataValidade() const { return GetString(60); }
  // Last of the Data run. AjusteDatasPedido has members of the same names for this date and for
  // DataPrevisaoEntrega, in its slots 1 and 0.
  void SetDataValidade(const QString &value) { SetString(60, value); }
  bool DataValidade_Specified() const { return IsSpecified(60); }
  QString DeliveryTerm() const { return GetString(61); }
  void SetDeliveryTerm(const QString &value) { SetString(61, value); }
  bool DeliveryTerm_Specified() const { return IsSpecified(61); }
  ::Dominio::ObjetosDeValor::Embarcador::Pedido::Deposito *Deposito() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pedido::Deposito>(62); }
  // The depot is an object of the Pedido namespace, as are the sales and delivery channels. Inside
  // this namespace the short name Pedido would find the order class, which is another reason for
  // the full path.
  void SetDeposito(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::Deposito> value) { SetContractFrom(62, std::move(value)); }
  bool Deposito_Specified() const { return IsSpecified(62); }
  QString DescricaoCarrierNavioViagem() const { return GetString(63); }
  // One descriptive text that may repeat what NavioViagem, Navio or Viagem say in structured form.
  // It is not generated from them, so it can go stale when they change.
  void SetDescricaoCarrierNavioViagem(const QString &value) { SetString(63, value); }
  bool DescricaoCarrierNavioViagem_Specified() const { return IsSpecified(63); }
  QString DescricaoRota() const { return GetString(64); }
  void SetDescricaoRota(const QString &value) { SetString(64, value); }
  bool DescricaoRota_Specified() const { return IsSpecified(64); }
  QString DescricaoTipoPropostaFeeder() const { return GetString(65); }
  // The description that accompanies the enum TipoPropostaFeeder in slot 234. Changing the enum
  // does not refresh this text.
  void SetDescricaoTipoPropostaFeeder(const QString &value) { SetString(65, value); }
  bool DescricaoTipoPropostaFeeder_Specified() const { return IsSpecified(65); }
  ::Dominio::ObjetosDeValor::WebService::Carga::Despachante *Despachante() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::Despachante>(66); }
  // The Despachante class is defined later in this namespace and shares its name with the
  // accessor. Within CargaIntegracao the short name means the accessor, so the class is written
  // with its full path.
  void SetDespachante(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Despachante> value) { SetContractFrom(66, std::move(value)); }
  bool Despachante_Specified() const { return IsSpecified(66); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Destinatario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(67); }
  // The recipient as a party. The place of delivery is a separate Endereco in Destino, slot 68, so
  // a change of recipient does not redirect the goods by itself.
  void SetDestinatario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(67, std::move(value)); }
  bool Destinatario_Specified() const { return IsSpecified(67); }
  ::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco *Destino() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco>(68); }
  // Holds the address. Whether it is to be used in place of another is signalled by
  // UsarOutroEnderecoDestino in slot 243, so an address set without that flag may not have the
  // effect the sender expects.
  void SetDestino(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco> value) { SetContractFrom(68, std::move(value)); }
  bool Destino_Specified() const { return IsSpecified(68); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe *DetalheEntrega() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe>(69); }
  // One of five members that share the class TipoDetalhe, together with HorarioEntrega,
  // PeriodoEntrega, ProcessamentoEspecial and ZonaTransporte. The compiler cannot tell them apart,
  // so the slot number alone fixes the meaning.
  void SetDetalheEntrega(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe> value) { SetContractFrom(69, std::move(value)); }
  bool DetalheEntrega_Specified() const { return IsSpecified(69); }
  int DiasItinerario() const { return GetInt(70); }
  // A number of days for the itinerary. DiasUteisPrazoTransportador in slot 72 counts working days
  // by its name, so the two ints should not be added or compared directly.
  void SetDiasItinerario(int value) { SetInt(70, value); }
  bool DiasItinerario_Specified() const { return IsSpecified(70); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Enumeradores::DiaSemana> DiasRestricaoEntrega() const { return EnumItems<::Dominio::ObjetosDeValor::Embarcador::Enumeradores::DiaSemana>(GetIntItems(71)); }
  // A list of enums is kept as scalars: EnumVariants adapts the values going in, and on the way
  // out GetIntItems yields ints that EnumItems casts back. As with single enums, an undeclared day
  // number would pass through the cast.
  void SetDiasRestricaoEntrega(const std::vector<::Dominio::ObjetosDeValor::Embarcador::Enumeradores::DiaSemana> &value) { SetScalarItems(71, EnumVariants(value)); }
  bool DiasRestricaoEntrega_Specified() const { return IsSpecified(71); }
  int DiasUteisPrazoTransportador() const { return GetInt(72); }
  void SetDiasUteisPrazoTransportador(int value) { SetInt(72, value); }
  bool DiasUteisPrazoTransportador_Specified() const { return IsSpecified(72); }
  TXSDecimal *Distancia() const { return GetDecimal(73); }
  // Total distance as its own value. The asphalt and dirt-road kilometres in slots 111 and 112 are
  // separate, and the class does not check that they add up to it.
  void SetDistancia(std::unique_ptr<TXSDecimal> value) { SetDecimal(73, std::move(value)); }
  bool Distancia_Specified() const { return IsSpecified(73); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Distribuicao *> Distribuicoes() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Distribuicao>(74); }
  // Hands over the list of distribution objects in one call. To change one of them, edit it
  // through the pointer from the getter; to add one, a new list has to be built and passed here.
  void SetDistribuicoes(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Distribuicao>> value) { SetItemsFrom(74, std::move(value)); }
  bool Distribuicoes_Specified() const { return IsSpecified(74); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Doca *Doca() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Doca>(75); }
  void SetDoca(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Doca> value) { SetContractFrom(75, std::move(value)); }
  bool Doca_Specified() const { return IsSpecified(75); }
  QString ETA() const { return GetString(76); }
  // ETA and ETS in slots 76 and 77 are free text in this record. BookingPortageFreight holds
  // comparable moments as TXSDateTime, so moving values between the two needs parsing.
  void SetETA(const QString &value) { SetString(76, value); }
  bool ETA_Specified() const { return IsSpecified(76); }
  QString ETS() const { return GetString(77); }
  void SetETS(const QString &value) { SetString(77, value); }
  bool ETS_Specified() const { return IsSpecified(77); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Embarcador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(78); }
  // The accessor shares its name with the Embarcador namespace that appears in the type itself.
  // Starting from the global :: keeps the lookup independent of what the class declares.
  void SetEmbarcador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(78, std::move(value)); }
  bool Embarcador_Specified() const { return IsSpecified(78); }
  QString Embarque() const { return GetString(79); }
  void SetEmbarque(const QString &value) { SetString(79, value); }
  bool Embarque_Specified() const { return IsSpecified(79); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::EmpresaResponsavel *EmpresaResponsavel() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::EmpresaResponsavel>(80); }
  // The class is Embarcador::Carga::EmpresaResponsavel. Pedido has a member of the same name that
  // uses ObjetosDeValor::Empresa, so moving this company to an order means a conversion.
  void SetEmpresaResponsavel(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::EmpresaResponsavel> value) { SetContractFrom(80, std::move(value)); }
  bool EmpresaResponsavel_Specified() const { return IsSpecified(80); }
  bool EntregaAgendada() const { return GetBoolean(81); }
  // The flag for a scheduled delivery. The appointment's date is DataAgendamento in slot 39 and
  // its code is SenhaAgendamentoEntrega in slot 216; setting true here requires neither of them.
  void SetEntregaAgendada(bool value) { SetBoolean(81, value); }
  bool EntregaAgendada_Specified() const { return IsSpecified(81); }
  ::Dominio::ObjetosDeValor::WebService::Carga::Especie *Especie() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::Especie>(82); }
  void SetEspecie(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Especie> value) { SetContractFrom(82, std::move(value)); }
  bool Especie_Specified() const { return IsSpecified(82); }
  bool ExecaoCab() const { return GetBoolean(83); }
  // Pedido has a flag called ExecaoCap in its slot 19. The identifiers differ, so code that maps
  // members by name will not connect the two and has to treat them explicitly.
  void SetExecaoCab(bool value) { SetBoolean(83, value); }
  bool ExecaoCab_Specified() const { return IsSpecified(83); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Expedidor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(84); }
  // Expedidor and Recebedor, slots 84 and 208, stand beside Remetente and Destinatario as further
  // parties. The class does not substitute one for another when a slot is empty.
  void SetExpedidor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(84, std::move(value)); }
  bool Expedidor_Specified() const { return IsSpecified(84); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::FaixaTemperatura *FaixaTemperatura() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::FaixaTemperatura>(85); }
  // A temperature range as an object. Temperatura and TemperaturaObservacao in slots 221 and 222
  // are texts, and none of the three is derived from the others.
  void SetFaixaTemperatura(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::FaixaTemperatura> value) { SetContractFrom(85, std::move(value)); }
  bool FaixaTemperatura_Specified() const { return IsSpecified(85); }
  bool FecharCargaAutomaticamente() const { return GetBoolean(86); }
  // An instruction to the receiver. Storing true here performs no closing; it takes effect when
  // whoever processes the record acts on it. CargaIntegracaoCompleta offers the same switch in
  // slot 1.
  void SetFecharCargaAutomaticamente(bool value) { SetBoolean(86, value); }
  bool FecharCargaAutomaticamente_Specified() const { return IsSpecified(86); }
  ::Dominio::ObjetosDeValor::Embarcador::Filial::Filial *Filial() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial>(87); }
  void SetFilial(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial> value) { SetContractFrom(87, std::move(value)); }
  bool Filial_Specified() const { return IsSpecified(87); }
  ::Dominio::ObjetosDeValor::Embarcador::Filial::Filial *FilialVenda() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial>(88); }
  // The selling branch has the same class as Filial in slot 87. When one branch plays both parts,
  // two objects are needed, because a setter takes sole ownership.
  void SetFilialVenda(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial> value) { SetContractFrom(88, std::move(value)); }
  bool FilialVenda_Specified() const { return IsSpecified(88); }
  ::Dominio::Enumeradores::FormaAverbacaoCTE FormaAverbacaoCTE() const { return ::Dominio::Enumeradores::FormaAverbacaoCTE(GetEnum(89)); }
  // This enum comes from ::Dominio::Enumeradores, whereas others in the class come from the
  // Embarcador::Enumeradores namespace. Both paths are in use here, so the one for a new member
  // has to be looked up and cannot be assumed.
  void SetFormaAverbacaoCTE(::Dominio::Enumeradores::FormaAverbacaoCTE value) { SetEnum(89, int(value)); }
  bool FormaAverbacaoCTE_Specified() const { return IsSpecified(89); }
  int FreeDeten() const { return GetInt(90); }
  void SetFreeDeten(int value) { SetInt(90, value); }
  bool FreeDeten_Specified() const { return IsSpecified(90); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::FreteNegociado *FreteNegociado() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::FreteNegociado>(91); }
  // Negotiated freight is an object of its own. It stands alongside FreteRota in 92 and the
  // ValorFrete object in 251, and this record sets no order of precedence among them.
  void SetFreteNegociado(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::FreteNegociado> value) { SetContractFrom(91, std::move(value)); }
  bool FreteNegociado_Specified() const { return IsSpecified(91); }
  ::Dominio::ObjetosDeValor::Embarcador::Frete::FreteRota *FreteRota() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frete::FreteRota>(92); }
  void SetFreteRota(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frete::FreteRota> value) { SetContractFrom(92, std::move(value)); }
  bool FreteRota_Specified() const { return IsSpecified(92); }
  ::Dominio::ObjetosDeValor::Embarcador::Logistica::Fronteira *Fronteira() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Logistica::Fronteira>(93); }
  // The border point as an object from the Logistica namespace, the sole member of this class that
  // depends on it.
  void SetFronteira(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Logistica::Fronteira> value) { SetContractFrom(93, std::move(value)); }
  bool Fronteira_Specified() const { return IsSpecified(93); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario *FuncionarioGerente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario>(94); }
  // Manager, supervisor and salesperson, slots 94 to 96, share the Funcionario class. The accessor
  // chosen is what gives the employee a role, so a slip between them is invisible to the compiler.
  void SetFuncionarioGerente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario> value) { SetContractFrom(94, std::move(value)); }
  bool FuncionarioGerente_Specified() const { return IsSpecified(94); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario *FuncionarioSupervisor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario>(95); }
  void SetFuncionarioSupervisor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario> value) { SetContractFrom(95, std::move(value)); }
  bool FuncionarioSupervisor_Specified() const { return IsSpecified(95); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario *FuncionarioVendedor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario>(96); }
  void SetFuncionarioVendedor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario> value) { SetContractFrom(96, std::move(value)); }
  bool FuncionarioVendedor_Specified() const { return IsSpecified(96); }
  QString GrupoFreteMaterial() const { return GetString(97); }
  void SetGrupoFreteMaterial(const QString &value) { SetString(97, value); }
  bool GrupoFreteMaterial_Specified() const { return IsSpecified(97); }
  QString HoraPrevisaoEntrega() const { return GetString(98); }
  void SetHoraPrevisaoEntrega(const QString &value) { SetString(98, value); }
  bool HoraPrevisaoEntrega_Specified() const { return IsSpecified(98); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe *HorarioEntrega() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe>(99); }
  // Despite a name that suggests a clock time, this is a TipoDetalhe object. The hour as text is
  // HoraPrevisaoEntrega in slot 98.
  void SetHorarioEntrega(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe> value) { SetContractFrom(99, std::move(value)); }
  bool HorarioEntrega_Specified() const { return IsSpecified(99); }
  int IDLoteTrizy() const { return GetInt(100); }
  void SetIDLoteTrizy(int value) { SetInt(100, value); }
  bool IDLoteTrizy_Specified() const { return IsSpecified(100); }
  int IDPropostaTrizy() const { return GetInt(101); }
  void SetIDPropostaTrizy(int value) { SetInt(101, value); }
  bool IDPropostaTrizy_Specified() const { return IsSpecified(101); }
  QString IMOClasse() const { return GetString(102); }
  // Three texts in slots 102 to 104 that are set separately. No check requires the other two when
  // one is present.
  void SetIMOClasse(const QString &value) { SetString(102, value); }
  bool IMOClasse_Specified() const { return IsSpecified(102); }
  QString IMOSequencia() const { return GetString(103); }
  void SetIMOSequencia(const QString &value) { SetString(103, value); }
  bool IMOSequencia_Specified() const { return IsSpecified(103); }
  QString IMOUnidade() const { return GetString(104); }
  void SetIMOUnidade(const QString &value) { SetString(104, value); }
  bool IMOUnidade_Specified() const { return IsSpecified(104); }
  QString IdAutorizacao() const { return GetString(105); }
  // Sorted after IMOUnidade although d comes before m, since the capital letters in IDLoteTrizy
  // and IMOClasse rank ahead of a small d. Members starting with Id and ID are thus split into two
  // places.
  void SetIdAutorizacao(const QString &value) { SetString(105, value); }
  bool IdAutorizacao_Specified() const { return IsSpecified(105); }
  QString IdentificacaoAdicional() const { return GetString(106); }
  void SetIdentificacaoAdicional(const QString &value) { SetString(106, value); }
  bool IdentificacaoAdicional_Specified() const { return IsSpecified(106); }
  QString ImpressoraNumero() const { return GetString(107); }
  void SetImpressoraNumero(const QString &value) { SetString(107, value); }
  bool ImpressoraNumero_Specified() const { return IsSpecified(107); }
  ::Dominio::ObjetosDeValor::WebService::Carga::InLand *InLand() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::InLand>(108); }
  // InLand is one of the small code and description records defined near the end of this
  // namespace. It has no key beyond its Codigo text.
  void SetInLand(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::InLand> value) { SetContractFrom(108, std::move(value)); }
  bool InLand_Specified() const { return IsSpecified(108); }
  QString IndicadorPOF() const { return GetString(109); }
  void SetIndicadorPOF(const QString &value) { SetString(109, value); }
  bool IndicadorPOF_Specified() const { return IsSpecified(109); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicativoColetaEntrega IndicativoColetaEntrega() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicativoColetaEntrega(GetEnum(110)); }
  void SetIndicativoColetaEntrega(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicativoColetaEntrega value) { SetEnum(110, int(value)); }
  bool IndicativoColetaEntrega_Specified() const { return IsSpecified(110); }
  TXSDecimal *KMAsfaltoAteDestino() const { return GetDecimal(111); }
  // Kilometres on asphalt, with the dirt-road part in slot 112. Both are owned decimals, so a sum
  // has to read the values out of the objects.
  void SetKMAsfaltoAteDestino(std::unique_ptr<TXSDecimal> value) { SetDecimal(111, std::move(value)); }
  bool KMAsfaltoAteDestino_Specified() const { return IsSpecified(111); }
  TXSDecimal *KMChaoAteDestino() const { return GetDecimal(112); }
  void SetKMChaoAteDestino(std::unique_ptr<TXSDecimal> value) { SetDecimal(112, std::move(value)); }
  bool KMChaoAteDestino_Specified() const { return IsSpecified(112); }
  QStringList Lacres() const { return GetStringItems(113); }
  // An open-ended list of seals. It exists beside the fixed NumeroLacre1 to NumeroLacre3 in slots
  // 137 to 139, and filling one form does not fill the other, so a reader should look at both.
  void SetLacres(const QStringList &value) { SetScalarItems(113, StringVariants(value)); }
  bool Lacres_Specified() const { return IsSpecified(113); }
  QString MasterBL() const { return GetString(114); }
  void SetMasterBL(const QString &value) { SetString(114, value); }
  bool MasterBL_Specified() const { return IsSpecified(114); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular *ModeloVeicular() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular>(115); }
  // Names a vehicle model, whereas Veiculo in slot 261 is a particular vehicle. A load can state
  // the model it needs before a vehicle has been assigned.
  void SetModeloVeicular(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular> value) { SetContractFrom(115, std::move(value)); }
  bool ModeloVeicular_Specified() const { return IsSpecified(115); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista *> Motoristas() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>(116); }
  // Uses the same Motorista class as Carga and DadosTransporte, so driver objects can be processed
  // by common code. A driver still belongs to one record at a time because ownership is exclusive.
  void SetMotoristas(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>> value) { SetItemsFrom(116, std::move(value)); }
  bool Motoristas_Specified() const { return IsSpecified(116); }
  bool NaoAtualizarDadosDoPedido() const { return GetBoolean(117); }
  // A negative switch: true asks that the order's data be left alone. NaoGlobalizarPedido in slot
  // 118 is worded the same way, so tests on either read more safely when they compare with the
  // meaning and not with the bare word.
  void SetNaoAtualizarDadosDoPedido(bool value) { SetBoolean(117, value); }
  bool NaoAtualizarDadosDoPedido_Specified() const { return IsSpecified(117); }
  bool NaoGlobalizarPedido() const { return GetBoolean(118); }
  void SetNaoGlobalizarPedido(bool value) { SetBoolean(118, value); }
  bool NaoGlobalizarPedido_Specified() const { return IsSpecified(118); }
  QString Navio() const { return GetString(119); }
  // The ship as one text. NavioViagem in the next slot and Viagem in slot 265 are objects that can
  // also describe the sailing, and the three are not kept in step.
  void SetNavio(const QString &value) { SetString(119, value); }
  bool Navio_Specified() const { return IsSpecified(119); }
  ::Dominio::ObjetosDeValor::WebService::Carga::NavioViagem *NavioViagem() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::NavioViagem>(120); }
  void SetNavioViagem(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::NavioViagem> value) { SetContractFrom(120, std::move(value)); }
  bool NavioViagem_Specified() const { return IsSpecified(120); }
  bool NecessarioAjudante() const { return GetBoolean(121); }
  void SetNecessarioAjudante(bool value) { SetBoolean(121, value); }
  bool NecessarioAjudante_Specified() const { return IsSpecified(121); }
  bool NecessitaAverbacao() const { return GetBoolean(122); }
  void SetNecessitaAverbacao(bool value) { SetBoolean(122, value); }
  bool NecessitaAverbacao_Specified() const { return IsSpecified(122); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal *> NotasFiscais() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal>(123); }
  // Invoices here are Embarcador::NFe::NotaFiscal objects. Pedido has a NotasFiscais list too, but
  // of the NotaFiscal class defined in this namespace, so a list cannot be moved from one to the
  // other.
  void SetNotasFiscais(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal>> value) { SetItemsFrom(123, std::move(value)); }
  bool NotasFiscais_Specified() const { return IsSpecified(123); }
  int NumeroAcerto() const { return GetInt(124); }
  void SetNumeroAcerto(int value) { SetInt(124, value); }
  bool NumeroAcerto_Specified() const { return IsSpecified(124); }
  QString NumeroAutorizacaoColetaEntrega() const { return GetString(125); }
  void SetNumeroAutorizacaoColetaEntrega(const QString &value) { SetString(125, value); }
  bool NumeroAutorizacaoColetaEntrega_Specified() const { return IsSpecified(125); }
  QString NumeroBL() const { return GetString(126); }
  void SetNumeroBL(const QString &value) { SetString(126, value); }
  bool NumeroBL_Specified() const { return IsSpecified(126); }
  QString NumeroBooking() const { return GetString(127); }
  void SetNumeroBooking(const QString &value) { SetString(127, value); }
  bool NumeroBooking_Specified() const { return IsSpecified(127); }
  QString NumeroCE() const { return GetString(128); }
  void SetNumeroCE(const QString &value) { SetString(128, value); }
  bool NumeroCE_Specified() const { return IsSpecified(128); }
  QString NumeroCIOT() const { return GetString(129); }
  void SetNumeroCIOT(const QString &value) { SetString(129, value); }
  bool NumeroCIOT_Specified() const { return IsSpecified(129); }
  QString NumeroCarga() const { return GetString(130); }
  void SetNumeroCarga(const QString &value) { SetString(130, value); }
  bool NumeroCarga_Specified() const { return IsSpecified(130); }
  TXSDecimal *NumeroCombis() const { return GetDecimal(131); }
  // A count held as a decimal, which leaves room for fractions. It is paired with
  // NumeroCombisPagas in slot 132, as NumeroSemiPaletes in 155 is with slot 156; the paid figure
  // is not limited to the total.
  void SetNumeroCombis(std::unique_ptr<TXSDecimal> value) { SetDecimal(131, std::move(value)); }
  bool NumeroCombis_Specified() const { return IsSpecified(131); }
  TXSDecimal *NumeroCombisPagas() const { return GetDecimal(132); }
  void SetNumeroCombisPagas(std::unique_ptr<TXSDecimal> value) { SetDecimal(132, std::move(value)); }
  bool NumeroCombisPagas_Specified() const { return IsSpecified(132); }
  QString NumeroControlePedido() const { return GetString(133); }
  void SetNumeroControlePedido(const QString &value) { SetString(133, value); }
  bool NumeroControlePedido_Specified() const { return IsSpecified(133); }
  QString NumeroDIEmbarque() const { return GetString(134); }
  void SetNumeroDIEmbarque(const QString &value) { SetString(134, value); }
  bool NumeroDIEmbarque_Specified() const { return IsSpecified(134); }
  QString NumeroEXP() const { return GetString(135); }
  void SetNumeroEXP(const QString &value) { SetString(135, value); }
  bool NumeroEXP_Specified() const { return IsSpecified(135); }
  int NumeroEntregasFinais() const { return GetInt(136); }
  void SetNumeroEntregasFinais(int value) { SetInt(136, value); }
  bool NumeroEntregasFinais_Specified() const { return IsSpecified(136); }
  QString NumeroLacre1() const { return GetString(137); }
  // First of three numbered seal slots. They are independent, so the second may be set while the
  // first is empty and readers should not stop at the first gap.
  void SetNumeroLacre1(const QString &value) { SetString(137, value); }
  bool NumeroLacre1_Specified() const { return IsSpecified(137); }
  QString NumeroLacre2() const { return GetString(138); }
  void SetNumeroLacre2(const QString &value) { SetString(138, value); }
  bool NumeroLacre2_Specified() const { return IsSpecified(138); }
  QString NumeroLacre3() const { return GetString(139); }
  void SetNumeroLacre3(const QString &value) { SetString(139, value); }
  bool NumeroLacre3_Specified() const { return IsSpecified(139); }
  QString NumeroOSMae() const { return GetString(140); }
  void SetNumeroOSMae(const QString &value) { SetString(140, value); }
  bool NumeroOSMae_Specified() const { return IsSpecified(140); }
  QString NumeroOrdem() const { return GetString(141); }
  void SetNumeroOrdem(const QString &value) { SetString(141, value); }
  bool NumeroOrdem_Specified() const { return IsSpecified(141); }
  QString NumeroOrdemServico() const { return GetString(142); }
  void SetNumeroOrdemServico(const QString &value) { SetString(142, value); }
  bool NumeroOrdemServico_Specified() const { return IsSpecified(142); }
  QString NumeroPager() const { return GetString(143); }
  void SetNumeroPager(const QString &value) { SetString(143, value); }
  bool NumeroPager_Specified() const { return IsSpecified(143); }
  int NumeroPaletes() const { return GetInt(144); }
  // Whole pallets as an int. A load of two and a half can be stated exactly in the decimal
  // NumeroPaletesFracionado, slot 145, while this member could hold just 2 or 3.
  void SetNumeroPaletes(int value) { SetInt(144, value); }
  bool NumeroPaletes_Specified() const { return IsSpecified(144); }
  TXSDecimal *NumeroPaletesFracionado() const { return GetDecimal(145); }
  void SetNumeroPaletesFracionado(std::unique_ptr<TXSDecimal> value) { SetDecimal(145, std::move(value)); }
  bool NumeroPaletesFracionado_Specified() const { return IsSpecified(145); }
  TXSDecimal *NumeroPaletesPagos() const { return GetDecimal(146); }
  void SetNumeroPaletesPagos(std::unique_ptr<TXSDecimal> value) { SetDecimal(146, std::move(value)); }
  bool NumeroPaletesPagos_Specified() const { return IsSpecified(146); }
  QString NumeroPedidoCliente() const { return GetString(147); }
  // Slots 147 to 152 are six texts beginning with NumeroPedido, each for a different numbering of
  // an order. They all take a QString, so picking the wrong accessor compiles and files the number
  // under another meaning.
  void SetNumeroPedidoCliente(const QString &value) { SetString(147, value); }
  bool NumeroPedidoCliente_Specified() const { return IsSpecified(147); }
  QString NumeroPedidoDevolucao() const { return GetString(148); }
  // The number that goes with the flag PedidoDeDevolucao in slot 174. NumeroPedidoTrocaNota and
  // PedidoTrocaNota, slots 152 and 177, form a similar pair. A number does not raise its flag, and
  // the flag does not ask for a number.
  void SetNumeroPedidoDevolucao(const QString &value) { SetString(148, value); }
  bool NumeroPedidoDevolucao_Specified() const { return IsSpecified(148); }
  QString NumeroPedidoEmbarcador() const { return GetString(149); }
  // Also a member of CodigosIntegracao, Pedido and PostagemCorreios, each time as text but in a
  // different slot: 149 here, then 2, 31 and 1. Slot numbers are local to a class.
  void SetNumeroPedidoEmbarcador(const QString &value) { SetString(149, value); }
  bool NumeroPedidoEmbarcador_Specified() const { return IsSpecified(149); }
  QString NumeroPedidoICT() const { return GetString(150); }
  void SetNumeroPedidoICT(const QString &value) { SetString(150, value); }
  bool NumeroPedidoICT_Specified() const { return IsSpecified(150); }
  QString NumeroPedidoProvisorio() const { return GetString(151); }
  void SetNumeroPedidoProvisorio(const QString &value) { SetString(151, value); }
  bool NumeroPedidoProvisorio_Specified() const { return IsSpecified(151); }
  QString NumeroPedidoTrocaNota() const { return GetString(152); }
  void SetNumeroPedidoTrocaNota(const QString &value) { SetString(152, value); }
  bool NumeroPedidoTrocaNota_Specified() const { return IsSpecified(152); }
  QString NumeroPreCarga() const { return GetString(153); }
  void SetNumeroPreCarga(const QString &value) { SetString(153, value); }
  bool NumeroPreCarga_Specified() const { return IsSpecified(153); }
  QString NumeroRastreioCorreios() const { return GetString(154); }
  void SetNumeroRastreioCorreios(const QString &value) { SetString(154, value); }
  bool NumeroRastreioCorreios_Specified() const { return IsSpecified(154); }
  TXSDecimal *NumeroSemiPaletes() const { return GetDecimal(155); }
  void SetNumeroSemiPaletes(std::unique_ptr<TXSDecimal> value) { SetDecimal(155, std::move(value)); }
  bool NumeroSemiPaletes_Specified() const { return IsSpecified(155); }
  TXSDecimal *NumeroSemiPaletesPagos() const { return GetDecimal(156); }
  void SetNumeroSemiPaletesPagos(std::unique_ptr<TXSDecimal> value) { SetDecimal(156, std::move(value)); }
  bool NumeroSemiPaletesPagos_Specified() const { return IsSpecified(156); }
  QString Observacao() const { return GetString(157); }
  // Six note texts fill slots 157 to 162 and differ by their suffix, such as CTe, Interna or
  // Transportador. The suffix tells where a note belongs, so an internal remark written here would
  // land in the general one.
  void SetObservacao(const QString &value) { SetString(157, value); }
  bool Observacao_Specified() const { return IsSpecified(157); }
  QString ObservacaoCTe() const { return GetString(158); }
  void SetObservacaoCTe(const QString &value) { SetString(158, value); }
  bool ObservacaoCTe_Specified() const { return IsSpecified(158); }
  QString ObservacaoInterna() const { return GetString(159); }
  void SetObservacaoInterna(const QString &value) { SetString(159, value); }
  bool ObservacaoInterna_Specified() const { return IsSpecified(159); }
  QString ObservacaoLocalEntrega() const { return GetString(160); }
  void SetObservacaoLocalEntrega(const QString &value) { SetString(160, value); }
  bool ObservacaoLocalEntrega_Specified() const { return IsSpecified(160); }
  QString ObservacaoProposta() const { return GetString(161); }
  void SetObservacaoProposta(const QString &value) { SetString(161, value); }
  bool ObservacaoProposta_Specified() const { return IsSpecified(161); }
  QString ObservacaoTransportador() const { return GetString(162); }
  void SetObservacaoTransportador(const QString &value) { SetString(162, value); }
  bool ObservacaoTransportador_Specified() const { return IsSpecified(162); }
  QString Onda() const { return GetString(163); }
  void SetOnda(const QString &value) { SetString(163, value); }
  bool Onda_Specified() const { return IsSpecified(163); }
  QString OperadorCargaCPF() const { return GetString(164); }
  // The operator is given as three separate texts, slots 164 to 166, and not as a Funcionario
  // object like the manager and supervisor. They should be filled as a set for one person.
  void SetOperadorCargaCPF(const QString &value) { SetString(164, value); }
  bool OperadorCargaCPF_Specified() const { return IsSpecified(164); }
  QString OperadorCargaEmail() const { return GetString(165); }
  void SetOperadorCargaEmail(const QString &value) { SetString(165, value); }
  bool OperadorCargaEmail_Specified() const { return IsSpecified(165); }
  QString OperadorCargaNome() const { return GetString(166); }
  void SetOperadorCargaNome(const QString &value) { SetString(166, value); }
  bool OperadorCargaNome_Specified() const { return IsSpecified(166); }
  QString Ordem() const { return GetString(167); }
  void SetOrdem(const QString &value) { SetString(167, value); }
  bool Ordem_Specified() const { return IsSpecified(167); }
  int OrdemColeta() const { return GetInt(168); }
  // Pickup order is an int with a planned counterpart in slot 169 and a delivery order in slot
  // 170. The member called just Ordem, slot 167, is text and not part of this sequence.
  void SetOrdemColeta(int value) { SetInt(168, value); }
  bool OrdemColeta_Specified() const { return IsSpecified(168); }
  int OrdemColetaProgramada() const { return GetInt(169); }
  void SetOrdemColetaProgramada(int value) { SetInt(169, value); }
  bool OrdemColetaProgramada_Specified() const { return IsSpecified(169); }
  int OrdemEntrega() const { return GetInt(170); }
  void SetOrdemEntrega(int value) { SetInt(170, value); }
  bool OrdemEntrega_Specified() const { return IsSpecified(170); }
  ::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco *Origem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco>(171); }
  // Mirrors Destino with the same Endereco class. The flag that concerns this address is
  // UsarOutroEnderecoOrigem in slot 244.
  void SetOrigem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco> value) { SetContractFrom(171, std::move(value)); }
  bool Origem_Specified() const { return IsSpecified(171); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::PagamentoMaritimo PagamentoMaritimo() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::PagamentoMaritimo(GetEnum(172)); }
  // A separate enum from TipoPagamento in slot 231. Their values cross the slots as ints, but the
  // typed accessors stop one from being passed for the other.
  void SetPagamentoMaritimo(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::PagamentoMaritimo value) { SetEnum(172, int(value)); }
  bool PagamentoMaritimo_Specified() const { return IsSpecified(172); }
  QString ParametroIdentificacaoCliente() const { return GetString(173); }
  // The same text also occurs in Protocolos, slot 1. A caller that uses it to find a record again
  // has to send exactly the text it sent here, as no trimming or case change takes place in the
  // accessor.
  void SetParametroIdentificacaoCliente(const QString &value) { SetString(173, value); }
  bool ParametroIdentificacaoCliente_Specified() const { return IsSpecified(173); }
  bool PedidoDeDevolucao() const { return GetBoolean(174); }
  void SetPedidoDeDevolucao(bool value) { SetBoolean(174, value); }
  bool PedidoDeDevolucao_Specified() const { return IsSpecified(174); }
  bool PedidoDeSVMTerceiro() const { return GetBoolean(175); }
  void SetPedidoDeSVMTerceiro(bool value) { SetBoolean(175, value); }
  bool PedidoDeSVMTerceiro_Specified() const { return IsSpecified(175); }
  bool PedidoPallet() const { return GetBoolean(176); }
  void SetPedidoPallet(bool value) { SetBoolean(176, value); }
  bool PedidoPallet_Specified() const { return IsSpecified(176); }
  bool PedidoTrocaNota() const { return GetBoolean(177); }
  void SetPedidoTrocaNota(bool value) { SetBoolean(177, value); }
  bool PedidoTrocaNota_Specified() const { return IsSpecified(177); }
  TXSDecimal *PercentualADValorem() const { return GetDecimal(178); }
  // The record does not fix the scale, so sender and receiver must agree whether half a percent is
  // written as 0.5 or 0.005. The product with a goods value is not computed here.
  void SetPercentualADValorem(std::unique_ptr<TXSDecimal> value) { SetDecimal(178, std::move(value)); }
  bool PercentualADValorem_Specified() const { return IsSpecified(178); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe *PeriodoEntrega() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe>(179); }
  void SetPeriodoEntrega(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe> value) { SetContractFrom(179, std::move(value)); }
  bool PeriodoEntrega_Specified() const { return IsSpecified(179); }
  bool PermiteQuebraPedidoMultiplosCarregamentos() const { return GetBoolean(180); }
  void SetPermiteQuebraPedidoMultiplosCarregamentos(bool value) { SetBoolean(180, value); }
  bool PermiteQuebraPedidoMultiplosCarregamentos_Specified() const { return IsSpecified(180); }
  TXSDecimal *PesoBruto() const { return GetDecimal(181); }
  // Gross weight, next to net weight in slot 182 and pallet weight in slot 183. The class neither
  // adds them nor checks that gross is at least net.
  void SetPesoBruto(std::unique_ptr<TXSDecimal> value) { SetDecimal(181, std::move(value)); }
  bool PesoBruto_Specified() const { return IsSpecified(181); }
  TXSDecimal *PesoLiquido() const { return GetDecimal(182); }
  void SetPesoLiquido(std::unique_ptr<TXSDecimal> value) { SetDecimal(182, std::move(value)); }
  bool PesoLiquido_Specified() const { return IsSpecified(182); }
  TXSDecimal *PesoTotalPaletes() const { return GetDecimal(183); }
  void SetPesoTotalPaletes(std::unique_ptr<TXSDecimal> value) { SetDecimal(183, std::move(value)); }
  bool PesoTotalPaletes_Specified() const { return IsSpecified(183); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *PontoPartida() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(184); }
  // The starting point is given as a Pessoa, so the place is expressed through a party and not
  // through an Endereco as in Origem.
  void SetPontoPartida(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(184, std::move(value)); }
  bool PontoPartida_Specified() const { return IsSpecified(184); }
  QString PortoChegada() const { return GetString(185); }
  // Ports can be stated in three forms: plain text here and in PortoSaida, Porto objects in slots
  // 186 and 187, and PortoViagem objects in 189 and 190. A receiver has to decide which form it
  // reads, since they are not reconciled.
  void SetPortoChegada(const QString &value) { SetString(185, value); }
  bool PortoChegada_Specified() const { return IsSpecified(185); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Porto *PortoDestino() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto>(186); }
  void SetPortoDestino(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto> value) { SetContractFrom(186, std::move(value)); }
  bool PortoDestino_Specified() const { return IsSpecified(186); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Porto *PortoOrigem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto>(187); }
  void SetPortoOrigem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto> value) { SetContractFrom(187, std::move(value)); }
  bool PortoOrigem_Specified() const { return IsSpecified(187); }
  QString PortoSaida() const { return GetString(188); }
  void SetPortoSaida(const QString &value) { SetString(188, value); }
  bool PortoSaida_Specified() const { return IsSpecified(188); }
  ::Dominio::ObjetosDeValor::WebService::Carga::PortoViagem *PortoViagemDestino() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::PortoViagem>(189); }
  // PortoViagem adds country name and country code to a code and description. It is a class of
  // this namespace and does not convert to the Porto used two members earlier.
  void SetPortoViagemDestino(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::PortoViagem> value) { SetContractFrom(189, std::move(value)); }
  bool PortoViagemDestino_Specified() const { return IsSpecified(189); }
  ::Dominio::ObjetosDeValor::WebService::Carga::PortoViagem *PortoViagemOrigem() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::PortoViagem>(190); }
  void SetPortoViagemOrigem(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::PortoViagem> value) { SetContractFrom(190, std::move(value)); }
  bool PortoViagemOrigem_Specified() const { return IsSpecified(190); }
  bool PossuiGenset() const { return GetBoolean(191); }
  void SetPossuiGenset(bool value) { SetBoolean(191, value); }
  bool PossuiGenset_Specified() const { return IsSpecified(191); }
  bool PossuiPendenciaRoteirizacao() const { return GetBoolean(192); }
  void SetPossuiPendenciaRoteirizacao(bool value) { SetBoolean(192, value); }
  bool PossuiPendenciaRoteirizacao_Specified() const { return IsSpecified(192); }
  QString PrevisaoEntregaTransportador() const { return GetString(193); }
  // The carrier's own forecast, as text. Its name does not begin with Data, so it lies at slot
  // 193, outside the run of dates in 39 to 60, and is easily missed by code that handles the dates
  // together.
  void SetPrevisaoEntregaTransportador(const QString &value) { SetString(193, value); }
  bool PrevisaoEntregaTransportador_Specified() const { return IsSpecified(193); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe *ProcessamentoEspecial() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe>(194); }
  void SetProcessamentoEspecial(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe> value) { SetContractFrom(194, std::move(value)); }
  bool ProcessamentoEspecial_Specified() const { return IsSpecified(194); }
  ::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto *ProdutoPredominante() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto>(195); }
  // The main product has the same class as the entries of Produtos in slot 197. It is owned
  // separately, so when the main product is also in the list the caller must create a second
  // object for it.
  void SetProdutoPredominante(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto> value) { SetContractFrom(195, std::move(value)); }
  bool ProdutoPredominante_Specified() const { return IsSpecified(195); }
  bool ProdutoVolumoso() const { return GetBoolean(196); }
  void SetProdutoVolumoso(bool value) { SetBoolean(196, value); }
  bool ProdutoVolumoso_Specified() const { return IsSpecified(196); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto *> Produtos() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto>(197); }
  void SetProdutos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto>> value) { SetItemsFrom(197, std::move(value)); }
  bool Produtos_Specified() const { return IsSpecified(197); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::PropostaComercial *PropostaComercial() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::PropostaComercial>(198); }
  // The proposal object sits apart from ClientePropostaComercial in 23 and ObservacaoProposta in
  // 161, both of which have to be set on their own.
  void SetPropostaComercial(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::PropostaComercial> value) { SetContractFrom(198, std::move(value)); }
  bool PropostaComercial_Specified() const { return IsSpecified(198); }
  int ProtocoloCarga() const { return GetInt(199); }
  // Identifies the load, while ProtocoloPedido in slot 201 identifies the order. Both are ints, so
  // the compiler will not notice the two being exchanged.
  void SetProtocoloCarga(int value) { SetInt(199, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(199); }
  qint64 ProtocoloCotacao() const { return GetLong(200); }
  // The one 64-bit member of this record, using GetLong and SetLong. A protocol of 3,000,000,000
  // fits here but exceeds the 2,147,483,647 that a 32-bit int such as ProtocoloPedido can hold, so
  // it must not be narrowed on the way.
  void SetProtocoloCotacao(qint64 value) { SetLong(200, value); }
  bool ProtocoloCotacao_Specified() const { return IsSpecified(200); }
  int ProtocoloPedido() const { return GetInt(201); }
  void SetProtocoloPedido(int value) { SetInt(201, value); }
  bool ProtocoloPedido_Specified() const { return IsSpecified(201); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *ProvedorOS() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(202); }
  void SetProvedorOS(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(202, std::move(value)); }
  bool ProvedorOS_Specified() const { return IsSpecified(202); }
  int QuantidadeConhecimentosTaxaDocumentacao() const { return GetInt(203); }
  // Part of a documentation fee with the switch RealizarCobrancaTaxaDocumentacao in 207 and the
  // amount ValorTaxaDocumento in 257. This record does not multiply count by amount.
  void SetQuantidadeConhecimentosTaxaDocumentacao(int value) { SetInt(203, value); }
  bool QuantidadeConhecimentosTaxaDocumentacao_Specified() const { return IsSpecified(203); }
  int QuantidadeContainerBooking() const { return GetInt(204); }
  // Counts the containers of the booking. Reserved containers are described by
  // QuantidadeTipoContainerReserva in 205 with the type object in 227, and that pair needs both
  // halves to be useful.
  void SetQuantidadeContainerBooking(int value) { SetInt(204, value); }
  bool QuantidadeContainerBooking_Specified() const { return IsSpecified(204); }
  int QuantidadeTipoContainerReserva() const { return GetInt(205); }
  void SetQuantidadeTipoContainerReserva(int value) { SetInt(205, value); }
  bool QuantidadeTipoContainerReserva_Specified() const { return IsSpecified(205); }
  int QuantidadeVolumes() const { return GetInt(206); }
  void SetQuantidadeVolumes(int value) { SetInt(206, value); }
  bool QuantidadeVolumes_Specified() const { return IsSpecified(206); }
  bool RealizarCobrancaTaxaDocumentacao() const { return GetBoolean(207); }
  // Switching the charge on does not supply a value. A receiver that finds true should still check
  // the _Specified calls of the count and the amount.
  void SetRealizarCobrancaTaxaDocumentacao(bool value) { SetBoolean(207, value); }
  bool RealizarCobrancaTaxaDocumentacao_Specified() const { return IsSpecified(207); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Recebedor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(208); }
  void SetRecebedor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(208, std::move(value)); }
  bool Recebedor_Specified() const { return IsSpecified(208); }
  QString RefEXPTransferencia() const { return GetString(209); }
  void SetRefEXPTransferencia(const QString &value) { SetString(209, value); }
  bool RefEXPTransferencia_Specified() const { return IsSpecified(209); }
  ::Dominio::ObjetosDeValor::Embarcador::Localidade::Regiao *RegiaoDestino() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Localidade::Regiao>(210); }
  // A region object beside the destination address. It is not looked up from Destino, so changing
  // the address can leave the former region in place.
  void SetRegiaoDestino(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Localidade::Regiao> value) { SetContractFrom(210, std::move(value)); }
  bool RegiaoDestino_Specified() const { return IsSpecified(210); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Remetente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(211); }
  void SetRemetente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(211, std::move(value)); }
  bool Remetente_Specified() const { return IsSpecified(211); }
  QString Reserva() const { return GetString(212); }
  void SetReserva(const QString &value) { SetString(212, value); }
  bool Reserva_Specified() const { return IsSpecified(212); }
  QString RestricaoEntrega() const { return GetString(213); }
  // A restriction in free words. The weekdays on which delivery is limited are structured in
  // DiasRestricaoEntrega, slot 71, and are not read out of this text.
  void SetRestricaoEntrega(const QString &value) { SetString(213, value); }
  bool RestricaoEntrega_Specified() const { return IsSpecified(213); }
  QString Resumo() const { return GetString(214); }
  void SetResumo(const QString &value) { SetString(214, value); }
  bool Resumo_Specified() const { return IsSpecified(214); }
  QString RotaEmbarcador() const { return GetString(215); }
  void SetRotaEmbarcador(const QString &value) { SetString(215, value); }
  bool RotaEmbarcador_Specified() const { return IsSpecified(215); }
  QString SenhaAgendamentoEntrega() const { return GetString(216); }
  void SetSenhaAgendamentoEntrega(const QString &value) { SetString(216, value); }
  bool SenhaAgendamentoEntrega_Specified() const { return IsSpecified(216); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga SituacaoCarga() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga(GetEnum(217)); }
  // The same enum that CargaSituacao reports in its slot 3, so a status read there can be passed
  // on here without conversion.
  void SetSituacaoCarga(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga value) { SetEnum(217, int(value)); }
  bool SituacaoCarga_Specified() const { return IsSpecified(217); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusEXP StatusEXP() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusEXP(GetEnum(218)); }
  // A status for the number kept in NumeroEXP, slot 135. Setting it does not need that number to
  // be present.
  void SetStatusEXP(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusEXP value) { SetEnum(218, int(value)); }
  bool StatusEXP_Specified() const { return IsSpecified(218); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusPedidoEmbarcador StatusPedidoEmbarcador() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusPedidoEmbarcador(GetEnum(219)); }
  void SetStatusPedidoEmbarcador(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusPedidoEmbarcador value) { SetEnum(219, int(value)); }
  bool StatusPedidoEmbarcador_Specified() const { return IsSpecified(219); }
  int TaraContainer() const { return GetInt(220); }
  // An int, unlike the decimal weights of this record. Any fraction is lost before the value gets
  // here, and the record does not name a unit.
  void SetTaraContainer(int value) { SetInt(220, value); }
  bool TaraContainer_Specified() const { return IsSpecified(220); }
  QString Temperatura() const { return GetString(221); }
  void SetTemperatura(const QString &value) { SetString(221, value); }
  bool Temperatura_Specified() const { return IsSpecified(221); }
  QString TemperaturaObservacao() const { return GetString(222); }
  // A remark on the temperature, separate from the value in slot 221. Both are text, so the class
  // does not stop a word being stored where a reader expects digits.
  void SetTemperaturaObservacao(const QString &value) { SetString(222, value); }
  bool TemperaturaObservacao_Specified() const { return IsSpecified(222); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto *TerminalPortoDestino() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto>(223); }
  void SetTerminalPortoDestino(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto> value) { SetContractFrom(223, std::move(value)); }
  bool TerminalPortoDestino_Specified() const { return IsSpecified(223); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto *TerminalPortoOrigem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto>(224); }
  void SetTerminalPortoOrigem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto> value) { SetContractFrom(224, std::move(value)); }
  bool TerminalPortoOrigem_Specified() const { return IsSpecified(224); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCalculoCargaFracionada TipoCalculoCargaFracionada() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCalculoCargaFracionada(GetEnum(225)); }
  // Members starting with Tipo take three kinds of value. Slots 226, 227 and 230 own objects, 229,
  // 236 and 237 are text, and the others from 225 to 239 are enums, so the name alone does not
  // tell which accessor family applies.
  void SetTipoCalculoCargaFracionada(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCalculoCargaFracionada value) { SetEnum(225, int(value)); }
  bool TipoCalculoCargaFracionada_Specified() const { return IsSpecified(225); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador *TipoCargaEmbarcador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador>(226); }
  // An object and not an enum, in spite of the prefix. Its getter returns a borrowed pointer,
  // which a reader has to test before following.
  void SetTipoCargaEmbarcador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador> value) { SetContractFrom(226, std::move(value)); }
  bool TipoCargaEmbarcador_Specified() const { return IsSpecified(226); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer *TipoContainerReserva() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer>(227); }
  void SetTipoContainerReserva(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer> value) { SetContractFrom(227, std::move(value)); }
  bool TipoContainerReserva_Specified() const { return IsSpecified(227); }
  ::Dominio::Enumeradores::TipoDocumentoAverbacao TipoDocumentoAverbacao() const { return ::Dominio::Enumeradores::TipoDocumentoAverbacao(GetEnum(228)); }
  void SetTipoDocumentoAverbacao(::Dominio::Enumeradores::TipoDocumentoAverbacao value) { SetEnum(228, int(value)); }
  bool TipoDocumentoAverbacao_Specified() const { return IsSpecified(228); }
  QString TipoEmbarque() const { return GetString(229); }
  void SetTipoEmbarque(const QString &value) { SetString(229, value); }
  bool TipoEmbarque_Specified() const { return IsSpecified(229); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao *TipoOperacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao>(230); }
  void SetTipoOperacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao> value) { SetContractFrom(230, std::move(value)); }
  bool TipoOperacao_Specified() const { return IsSpecified(230); }
  ::Dominio::Enumeradores::TipoPagamento TipoPagamento() const { return ::Dominio::Enumeradores::TipoPagamento(GetEnum(231)); }
  void SetTipoPagamento(::Dominio::Enumeradores::TipoPagamento value) { SetEnum(231, int(value)); }
  bool TipoPagamento_Specified() const { return IsSpecified(231); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPedido TipoPedido() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPedido(GetEnum(232)); }
  void SetTipoPedido(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPedido value) { SetEnum(232, int(value)); }
  bool TipoPedido_Specified() const { return IsSpecified(232); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoProbe TipoProbe() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoProbe(GetEnum(233)); }
  void SetTipoProbe(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoProbe value) { SetEnum(233, int(value)); }
  bool TipoProbe_Specified() const { return IsSpecified(233); }
  ::Dominio::Enumeradores::TipoPropostaFeeder TipoPropostaFeeder() const { return ::Dominio::Enumeradores::TipoPropostaFeeder(GetEnum(234)); }
  void SetTipoPropostaFeeder(::Dominio::Enumeradores::TipoPropostaFeeder value) { SetEnum(234, int(value)); }
  bool TipoPropostaFeeder_Specified() const { return IsSpecified(234); }
  ::Dominio::Enumeradores::TipoRateioProdutos TipoRateioProdutos() const { return ::Dominio::Enumeradores::TipoRateioProdutos(GetEnum(235)); }
  void SetTipoRateioProdutos(::Dominio::Enumeradores::TipoRateioProdutos value) { SetEnum(235, int(value)); }
  bool TipoRateioProdutos_Specified() const { return IsSpecified(235); }
  QString TipoSeguro() const { return GetString(236); }
  void SetTipoSeguro(const QString &value) { SetString(236, value); }
  bool TipoSeguro_Specified() const { return IsSpecified(236); }
  QString TipoServico() const { return GetString(237); }
  // Free text for a service type. TipoServicoCarga in the next slot is a typed enum, and neither
  // is translated into the other.
  void SetTipoServico(const QString &value) { SetString(237, value); }
  bool TipoServico_Specified() const { return IsSpecified(237); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoCarga TipoServicoCarga() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoCarga(GetEnum(238)); }
  void SetTipoServicoCarga(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoCarga value) { SetEnum(238, int(value)); }
  bool TipoServicoCarga_Specified() const { return IsSpecified(238); }
  ::Dominio::Enumeradores::TipoTomador TipoTomador() const { return ::Dominio::Enumeradores::TipoTomador(GetEnum(239)); }
  // Who pays is described by three members: this enum, the party Tomador in slot 240 and the
  // switch UtilizarTipoTomadorInformado in 246. Setting the enum does not turn the switch on, so a
  // sender who wants it honoured should consider all three.
  void SetTipoTomador(::Dominio::Enumeradores::TipoTomador value) { SetEnum(239, int(value)); }
  bool TipoTomador_Specified() const { return IsSpecified(239); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Tomador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(240); }
  void SetTomador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(240, std::move(value)); }
  bool Tomador_Specified() const { return IsSpecified(240); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Transbordo *> Transbordo() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Transbordo>(241); }
  // Transhipments as a list of objects. The nested DadosTransporteMaritimo has its own
  // transhipment texts for port, ship and voyage, and those are not filled from this list.
  void SetTransbordo(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Transbordo>> value) { SetItemsFrom(241, std::move(value)); }
  bool Transbordo_Specified() const { return IsSpecified(241); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *TransportadoraEmitente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(242); }
  // The issuing carrier as Pessoas::Empresa. In Pedido the member with this name uses another
  // Empresa class, and the one matching this type is TransportadoraEmitentePedido.
  void SetTransportadoraEmitente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(242, std::move(value)); }
  bool TransportadoraEmitente_Specified() const { return IsSpecified(242); }
  bool UsarOutroEnderecoDestino() const { return GetBoolean(243); }
  // Says whether another destination address applies. It is a flag next to Destino and not a test
  // of it, so true with no address set is a combination the class allows.
  void SetUsarOutroEnderecoDestino(bool value) { SetBoolean(243, value); }
  bool UsarOutroEnderecoDestino_Specified() const { return IsSpecified(243); }
  bool UsarOutroEnderecoOrigem() const { return GetBoolean(244); }
  void SetUsarOutroEnderecoOrigem(bool value) { SetBoolean(244, value); }
  bool UsarOutroEnderecoOrigem_Specified() const { return IsSpecified(244); }
  QString UsuarioCriacaoRemessa() const { return GetString(245); }
  void SetUsuarioCriacaoRemessa(const QString &value) { SetString(245, value); }
  bool UsuarioCriacaoRemessa_Specified() const { return IsSpecified(245); }
  bool UtilizarTipoTomadorInformado() const { return GetBoolean(246); }
  void SetUtilizarTipoTomadorInformado(bool value) { SetBoolean(246, value); }
  bool UtilizarTipoTomadorInformado_Specified() const { return IsSpecified(246); }
  bool ValidarNumeroContainer() const { return GetBoolean(247); }
  // A request to check the container number. This class performs no such check itself; the flag
  // merely travels with the record.
  void SetValidarNumeroContainer(bool value) { SetBoolean(247, value); }
  bool ValidarNumeroContainer_Specified() const { return IsSpecified(247); }
  TXSDecimal *ValorCusteioSVM() const { return GetDecimal(248); }
  // One of several single decimal amounts, slots 248 to 250 and 253 onward, each owned by the
  // record. They are not members of the ValorFrete object, so a total has to be collected from
  // both places.
  void SetValorCusteioSVM(std::unique_ptr<TXSDecimal> value) { SetDecimal(248, std::move(value)); }
  bool ValorCusteioSVM_Specified() const { return IsSpecified(248); }
  TXSDecimal *ValorCustoFrete() const { return GetDecimal(249); }
  void SetValorCustoFrete(std::unique_ptr<TXSDecimal> value) { SetDecimal(249, std::move(value)); }
  bool ValorCustoFrete_Specified() const { return IsSpecified(249); }
  TXSDecimal *ValorDescarga() const { return GetDecimal(250); }
  void SetValorDescarga(std::unique_ptr<TXSDecimal> value) { SetDecimal(250, std::move(value)); }
  bool ValorDescarga_Specified() const { return IsSpecified(250); }
  ::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor *ValorFrete() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor>(251); }
  // Freight is a FreteValor object in this record and in Pedido. CargaDocumentos and NotaFiscal
  // use the name ValorFrete for a plain decimal, so check the class before reading an amount.
  void SetValorFrete(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor> value) { SetContractFrom(251, std::move(value)); }
  bool ValorFrete_Specified() const { return IsSpecified(251); }
  bool ValorFreteCalculado() const { return GetBoolean(252); }
  // Despite the prefix Valor this is a bool and holds no amount. The freight figures are in the
  // neighbouring slots.
  void SetValorFreteCalculado(bool value) { SetBoolean(252, value); }
  bool ValorFreteCalculado_Specified() const { return IsSpecified(252); }
  TXSDecimal *ValorFreteCobradoCliente() const { return GetDecimal(253); }
  // What the customer is charged, independent of ValorCustoFrete in slot 249. A margin between the
  // two has to be computed by the caller from the values inside the objects.
  void SetValorFreteCobradoCliente(std::unique_ptr<TXSDecimal> value) { SetDecimal(253, std::move(value)); }
  bool ValorFreteCobradoCliente_Specified() const { return IsSpecified(253); }
  ::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor *ValorFreteFilialEmissora() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor>(254); }
  // Has the same class as ValorFrete but its own object. Filling it does not replace slot 251, so
  // both sets of freight figures can travel together.
  void SetValorFreteFilialEmissora(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor> value) { SetContractFrom(254, std::move(value)); }
  bool ValorFreteFilialEmissora_Specified() const { return IsSpecified(254); }
  TXSDecimal *ValorFreteInformativo() const { return GetDecimal(255); }
  void SetValorFreteInformativo(std::unique_ptr<TXSDecimal> value) { SetDecimal(255, std::move(value)); }
  bool ValorFreteInformativo_Specified() const { return IsSpecified(255); }
  TXSDecimal *ValorPedagio() const { return GetDecimal(256); }
  // A toll amount alone. Vouchers with their number and toll plazas have their own record,
  // ValePedagio, which is tied to a load by protocol.
  void SetValorPedagio(std::unique_ptr<TXSDecimal> value) { SetDecimal(256, std::move(value)); }
  bool ValorPedagio_Specified() const { return IsSpecified(256); }
  TXSDecimal *ValorTaxaDocumento() const { return GetDecimal(257); }
  void SetValorTaxaDocumento(std::unique_ptr<TXSDecimal> value) { SetDecimal(257, std::move(value)); }
  bool ValorTaxaDocumento_Specified() const { return IsSpecified(257); }
  TXSDecimal *ValorTaxaFeeder() const { return GetDecimal(258); }
  void SetValorTaxaFeeder(std::unique_ptr<TXSDecimal> value) { SetDecimal(258, std::move(value)); }
  bool ValorTaxaFeeder_Specified() const { return IsSpecified(258); }
  TXSDecimal *ValorTotalPaletes() const { return GetDecimal(259); }
  // Total value of the pallets, not computed from any of the pallet counts in slots 144 to 146.
  void SetValorTotalPaletes(std::unique_ptr<TXSDecimal> value) { SetDecimal(259, std::move(value)); }
  bool ValorTotalPaletes_Specified() const { return IsSpecified(259); }
  TXSDecimal *ValorTotalPedido() const { return GetDecimal(260); }
  void SetValorTotalPedido(std::unique_ptr<TXSDecimal> value) { SetDecimal(260, std::move(value)); }
  bool ValorTotalPedido_Specified() const { return IsSpecified(260); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *Veiculo() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(261); }
  void SetVeiculo(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(261, std::move(value)); }
  bool Veiculo_Specified() const { return IsSpecified(261); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *VeiculoDaNota() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(262); }
  // The vehicle named on the invoice, kept apart from Veiculo in slot 261 so that the two can
  // differ. When they are the same vehicle two objects are still required.
  void SetVeiculoDaNota(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(262, std::move(value)); }
  bool VeiculoDaNota_Specified() const { return IsSpecified(262); }
  QString Vendedor() const { return GetString(263); }
  // The seller as text. FuncionarioVendedor in slot 96 gives the person as an object, and the two
  // may disagree without this class noticing.
  void SetVendedor(const QString &value) { SetString(263, value); }
  bool Vendedor_Specified() const { return IsSpecified(263); }
  ::Dominio::ObjetosDeValor::WebService::Carga::ViaTransporte *ViaTransporte() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::ViaTransporte>(264); }
  void SetViaTransporte(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::ViaTransporte> value) { SetContractFrom(264, std::move(value)); }
  bool ViaTransporte_Specified() const { return IsSpecified(264); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem *Viagem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem>(265); }
  // Uses the Viagem class of the Embarcador namespace, as does ViagemLongoCurso in slot 267. The
  // long-haul voyage is an additional object, not a mode of this one.
  void SetViagem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem> value) { SetContractFrom(265, std::move(value)); }
  bool Viagem_Specified() const { return IsSpecified(265); }
  bool ViagemJaFoiFinalizada() const { return GetBoolean(266); }
  // Reports the voyage as finished. It is independent of the Viagem object and of SituacaoCarga,
  // so marking a voyage finished can mean updating those too.
  void SetViagemJaFoiFinalizada(bool value) { SetBoolean(266, value); }
  bool ViagemJaFoiFinalizada_Specified() const { return IsSpecified(266); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem *ViagemLongoCurso() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem>(267); }
  void SetViagemLongoCurso(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem> value) { SetContractFrom(267, std::move(value)); }
  bool ViagemLongoCurso_Specified() const { return IsSpecified(267); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe *ZonaTransporte() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe>(268); }
  // Slot 268 is the last of the record. A member whose name sorts later would be 269 and could be
  // added without moving the others, whereas any earlier name shifts the numbers behind it.
  void SetZonaTransporte(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe> value) { SetContractFrom(268, std::move(value)); }
  bool ZonaTransporte_Specified() const { return IsSpecified(268); }
};

// Sends a load as one header with a list of orders, where CargaIntegracao repeats load and order
// data in one flat record. The header has no protocol member, so the load is identified by
// NumeroCarga or NumeroPreCarga together with the branch.
class CargaIntegracaoCompleta : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CargaIntegracaoCompleta; }
  CargaIntegracaoCompleta() : TRemotable(RemotableType) {}
  QString DataCriacaoCarga() const { return GetString(0); }
  void SetDataCriacaoCarga(const QString &value) { SetString(0, value); }
  bool DataCriacaoCarga_Specified() const { return IsSpecified(0); }
  bool FecharCargaAutomaticamente() const { return GetBoolean(1); }
  // The same request to close the load as in CargaIntegracao. Here it applies beside a whole list
  // of orders, so a sender should set it when that list is complete.
  void SetFecharCargaAutomaticamente(bool value) { SetBoolean(1, value); }
  bool FecharCargaAutomaticamente_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Filial::Filial *Filial() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial>(2); }
  // A load number is text that may be reused by another branch, so the Filial object should go
  // with it when the pair is used to find a load.
  void SetFilial(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial> value) { SetContractFrom(2, std::move(value)); }
  bool Filial_Specified() const { return IsSpecified(2); }
  QString NumeroCarga() const { return GetString(3); }
  void SetNumeroCarga(const QString &value) { SetString(3, value); }
  bool NumeroCarga_Specified() const { return IsSpecified(3); }
  QString NumeroPreCarga() const { return GetString(4); }
  // The pre-load number is a separate text from NumeroCarga in slot 3. Both can be present, for
  // instance when a load replaces an earlier pre-load, and neither is copied from the other.
  void SetNumeroPreCarga(const QString &value) { SetString(4, value); }
  bool NumeroPreCarga_Specified() const { return IsSpecified(4); }
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::Pedido *> Pedidos() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::Pedido>(5); }
  // Takes the same Pedido records that Carga exposes, in slot 5 here and slot 8 there. The
  // order-level parties, addresses and products are inside these objects and have no counterpart
  // in this header.
  void SetPedidos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Pedido>> value) { SetItemsFrom(5, std::move(value)); }
  bool Pedidos_Specified() const { return IsSpecified(5); }
};

// Input for a freight estimate: a load protocol, an operation type and one weight per order. It
// holds no result member, so the estimate itself comes back some other way.
class CargaPreCalculoFrete : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CargaPreCalculoFrete; }
  CargaPreCalculoFrete() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::CargaPreCalculoFreteDadosPedido *> DadosPedidos() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::CargaPreCalculoFreteDadosPedido>(0); }
  // Each entry matches a weight to an order protocol. The list is not checked for repeats, so an
  // order listed twice would appear twice to whoever reads it.
  void SetDadosPedidos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::CargaPreCalculoFreteDadosPedido>> value) { SetItemsFrom(0, std::move(value)); }
  bool DadosPedidos_Specified() const { return IsSpecified(0); }
  int ProtocoloCarga() const { return GetInt(1); }
  void SetProtocoloCarga(int value) { SetInt(1, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(1); }
  QString ProtocoloTipoOperacao() const { return GetString(2); }
  // Text here although its neighbour ProtocoloCarga is an int. A numeric operation protocol has to
  // be converted to a string before it is stored.
  void SetProtocoloTipoOperacao(const QString &value) { SetString(2, value); }
  bool ProtocoloTipoOperacao_Specified() const { return IsSpecified(2); }
};

// One line of the estimate's order list. Its two members belong together, since a weight without
// ProtocoloPedido cannot be assigned to an order.
class CargaPreCalculoFreteDadosPedido : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CargaPreCalculoFreteDadosPedido; }
  CargaPreCalculoFreteDadosPedido() : TRemotable(RemotableType) {}
  TXSDecimal *PesoCargaPedido() const { return GetDecimal(0); }
  // The weight of the order within this load, as an owned decimal. An order split over several
  // loads can therefore be given with a part of its full weight.
  void SetPesoCargaPedido(std::unique_ptr<TXSDecimal> value) { SetDecimal(0, std::move(value)); }
  bool PesoCargaPedido_Specified() const { return IsSpecified(0); }
  int ProtocoloPedido() const { return GetInt(1); }
  void SetProtocoloPedido(int value) { SetInt(1, value); }
  bool ProtocoloPedido_Specified() const { return IsSpecified(1); }
};

// Attaches a computed route to a load: the path as text, the travel time and how the last point is
// chosen. It has no distance member, so a distance must be taken from elsewhere.
class CargaRotaFrete : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CargaRotaFrete; }
  CargaRotaFrete() : TRemotable(RemotableType) {}
  QString Polilinha() const { return GetString(0); }
  // The whole path travels as one string. The accessor does not decode or shorten it, and a reader
  // needs to know the encoding in use.
  void SetPolilinha(const QString &value) { SetString(0, value); }
  bool Polilinha_Specified() const { return IsSpecified(0); }
  int ProtocoloCarga() const { return GetInt(1); }
  void SetProtocoloCarga(int value) { SetInt(1, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(1); }
  int TempoViagemMinutos() const { return GetInt(2); }
  // Minutes as an int, as the name states. A trip of two and a half hours is stored as 150, so a
  // value in hours must be multiplied by 60 first.
  void SetTempoViagemMinutos(int value) { SetInt(2, value); }
  bool TempoViagemMinutos_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoUltimoPontoRoteirizacao TipoUltimoPontoRoteirizacao() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoUltimoPontoRoteirizacao(GetEnum(3)); }
  // Tells how the route ends, as an enum carried by an int. The path in slot 0 is not recalculated
  // when it changes, so both should be replaced together.
  void SetTipoUltimoPontoRoteirizacao(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoUltimoPontoRoteirizacao value) { SetEnum(3, int(value)); }
  bool TipoUltimoPontoRoteirizacao_Specified() const { return IsSpecified(3); }
};

// A status answer for one load, pairing the enum with a readable message and both identifiers of
// the load. Programs should branch on the enum, since the message is free text.
class CargaSituacao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CargaSituacao; }
  CargaSituacao() : TRemotable(RemotableType) {}
  QString Mensagem() const { return GetString(0); }
  // Meant to be read by people. Nothing ties its wording to the enum in slot 3, so it can change
  // without the status changing.
  void SetMensagem(const QString &value) { SetString(0, value); }
  bool Mensagem_Specified() const { return IsSpecified(0); }
  QString NumeroCarga() const { return GetString(1); }
  void SetNumeroCarga(const QString &value) { SetString(1, value); }
  bool NumeroCarga_Specified() const { return IsSpecified(1); }
  int ProtocoloCarga() const { return GetInt(2); }
  void SetProtocoloCarga(int value) { SetInt(2, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga SituacaoCarga() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga(GetEnum(3)); }
  // The load's status, of the enum type also used by slot 217 of CargaIntegracao. The cast from
  // int does not reject a number that the enum does not declare.
  void SetSituacaoCarga(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga value) { SetEnum(3, int(value)); }
  bool SituacaoCarga_Specified() const { return IsSpecified(3); }
};

// Finds a record by outside codes instead of protocols: branch code, load number and order number,
// all text. The class does not say which of them are compulsory, so a caller must learn that from
// the operation it uses.
class CodigosIntegracao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CodigosIntegracao; }
  CodigosIntegracao() : TRemotable(RemotableType) {}
  QString CodigoIntegracaoFilial() const { return GetString(0); }
  // A code for the branch and not the Filial object used in the integration records. When starting
  // from such an object, its code has to be read out and passed here.
  void SetCodigoIntegracaoFilial(const QString &value) { SetString(0, value); }
  bool CodigoIntegracaoFilial_Specified() const { return IsSpecified(0); }
  QString NumeroCarga() const { return GetString(1); }
  void SetNumeroCarga(const QString &value) { SetString(1, value); }
  bool NumeroCarga_Specified() const { return IsSpecified(1); }
  QString NumeroPedidoEmbarcador() const { return GetString(2); }
  void SetNumeroPedidoEmbarcador(const QString &value) { SetString(2, value); }
  bool NumeroPedidoEmbarcador_Specified() const { return IsSpecified(2); }
};

// Assigns the means of transport to a load: drivers, carrier, a main vehicle and up to two
// trailers. The load is named by number, by protocol or by both.
class DadosTransporte : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new DadosTransporte; }
  DadosTransporte() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista *> Motoristas() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>(0); }
  // The drivers go in as one complete list, so changing one driver on an existing record means
  // editing that object or supplying the list again.
  void SetMotoristas(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>> value) { SetItemsFrom(0, std::move(value)); }
  bool Motoristas_Specified() const { return IsSpecified(0); }
  QString NumeroCarga() const { return GetString(1); }
  void SetNumeroCarga(const QString &value) { SetString(1, value); }
  bool NumeroCarga_Specified() const { return IsSpecified(1); }
  int ProtocoloCarga() const { return GetInt(2); }
  void SetProtocoloCarga(int value) { SetInt(2, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *Reboque1() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(3); }
  // Trailers use the same Veiculo class as the main vehicle, in two fixed slots, 3 and 4. A third
  // trailer has no slot, and the class permits Reboque2 to be filled while Reboque1 is not.
  void SetReboque1(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(3, std::move(value)); }
  bool Reboque1_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *Reboque2() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(4); }
  void SetReboque2(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(4, std::move(value)); }
  bool Reboque2_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *Transportador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(5); }
  // The carrier object is independent of the vehicles. This record does not check that the vehicle
  // in slot 6 belongs to the company given here.
  void SetTransportador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(5, std::move(value)); }
  bool Transportador_Specified() const { return IsSpecified(5); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *Veiculo() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(6); }
  // The main vehicle. Because its type equals that of the trailers, exchanging the slots 3, 4 and
  // 6 would compile and quietly turn a trailer into the main vehicle.
  void SetVeiculo(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(6, std::move(value)); }
  bool Veiculo_Specified() const { return IsSpecified(6); }
};

// Sea transport details nested inside CargaIntegracao. Apart from the enum FretePrepaid, its slots
// 0 to 31 are text, including dates, measurements and yes-or-no style facts, so interpretation and
// validation are left to the reader.
class DadosTransporteMaritimo : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new DadosTransporteMaritimo; }
  DadosTransporteMaritimo() : TRemotable(RemotableType) {}
  QString CodigoContratoFOB() const { return GetString(0); }
  void SetCodigoContratoFOB(const QString &value) { SetString(0, value); }
  bool CodigoContratoFOB_Specified() const { return IsSpecified(0); }
  QString CodigoIdentificacaoCarga() const { return GetString(1); }
  void SetCodigoIdentificacaoCarga(const QString &value) { SetString(1, value); }
  bool CodigoIdentificacaoCarga_Specified() const { return IsSpecified(1); }
  QString CodigoNCM() const { return GetString(2); }
  void SetCodigoNCM(const QString &value) { SetString(2, value); }
  bool CodigoNCM_Specified() const { return IsSpecified(2); }
  QString CodigoPortoCarregamentoTransbordo() const { return GetString(3); }
  // Code of the port where transhipment cargo is loaded. Its description is a separate text in
  // slot 17, and the destination side pairs slot 4 with slot 18, so a port change should update
  // both texts of a pair.
  void SetCodigoPortoCarregamentoTransbordo(const QString &value) { SetString(3, value); }
  bool CodigoPortoCarregamentoTransbordo_Specified() const { return IsSpecified(3); }
  QString CodigoPortoDestinoTransbordo() const { return GetString(4); }
  void SetCodigoPortoDestinoTransbordo(const QString &value) { SetString(4, value); }
  bool CodigoPortoDestinoTransbordo_Specified() const { return IsSpecified(4); }
  QString CodigoRota() const { return GetString(5); }
  void SetCodigoRota(const QString &value) { SetString(5, value); }
  bool CodigoRota_Specified() const { return IsSpecified(5); }
  QString CodigoViagem() const { return GetString(6); }
  void SetCodigoViagem(const QString &value) { SetString(6, value); }
  bool CodigoViagem_Specified() const { return IsSpecified(6); }
  QString DataBooking() const { return GetString(7); }
  // The booking date as text, whereas BookingPortageFreight has BookingDate as a date object.
  // CargaIntegracao also has DataInclusaoBooking at its own level, which is a different member.
  void SetDataBooking(const QString &value) { SetString(7, value); }
  bool DataBooking_Specified() const { return IsSpecified(7); }
  QString DataDepositoContainer() const { return GetString(8); }
  void SetDataDepositoContainer(const QString &value) { SetString(8, value); }
  bool DataDepositoContainer_Specified() const { return IsSpecified(8); }
  QString DataETADestino() const { return GetString(9); }
  // Estimated arrival at the destination. DataETADestinoFinal in slot 10 is for a final
  // destination, so on a route with a further stop the two are expected to differ.
  void SetDataETADestino(const QString &value) { SetString(9, value); }
  bool DataETADestino_Specified() const { return IsSpecified(9); }
  QString DataETADestinoFinal() const { return GetString(10); }
  void SetDataETADestinoFinal(const QString &value) { SetString(10, value); }
  bool DataETADestinoFinal_Specified() const { return IsSpecified(10); }
  QString DataETASegundaOrigem() const { return GetString(11); }
  // Second origin and second destination each have their own arrival text, in slots 11 and 12.
  // They are numbered stops by name alone, so a third one could not be recorded here.
  void SetDataETASegundaOrigem(const QString &value) { SetString(11, value); }
  bool DataETASegundaOrigem_Specified() const { return IsSpecified(11); }
  QString DataETASegundoDestino() const { return GetString(12); }
  void SetDataETASegundoDestino(const QString &value) { SetString(12, value); }
  bool DataETASegundoDestino_Specified() const { return IsSpecified(12); }
  QString DataETATransbordo() const { return GetString(13); }
  void SetDataETATransbordo(const QString &value) { SetString(13, value); }
  bool DataETATransbordo_Specified() const { return IsSpecified(13); }
  QString DataETSTransbordo() const { return GetString(14); }
  // Departure from the transhipment point, with the arrival there in slot 13. The names differ by
  // one letter, ETA against ETS, and both are text, so a swap would go unnoticed.
  void SetDataETSTransbordo(const QString &value) { SetString(14, value); }
  bool DataETSTransbordo_Specified() const { return IsSpecified(14); }
  QString DataRetiradaContainerDestino() const { return GetString(15); }
  void SetDataRetiradaContainerDestino(const QString &value) { SetString(15, value); }
  bool DataRetiradaContainerDestino_Specified() const { return IsSpecified(15); }
  QString DescricaoIdentificacaoCarga() const { return GetString(16); }
  // Describes in words the code held in CodigoIdentificacaoCarga, slot 1. The two are not linked,
  // so a new code with the former description is possible.
  void SetDescricaoIdentificacaoCarga(const QString &value) { SetString(16, value); }
  bool DescricaoIdentificacaoCarga_Specified() const { return IsSpecified(16); }
  QString DescricaoPortoCarregamentoTransbordo() const { return GetString(17); }
  void SetDescricaoPortoCarregamentoTransbordo(const QString &value) { SetString(17, value); }
  bool DescricaoPortoCarregamentoTransbordo_Specified() const { return IsSpecified(17); }
  QString DescricaoPortoDestinoTransbordo() const { return GetString(18); }
  void SetDescricaoPortoDestinoTransbordo(const QString &value) { SetString(18, value); }
  bool DescricaoPortoDestinoTransbordo_Specified() const { return IsSpecified(18); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FretePrepaid FretePrepaid() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FretePrepaid(GetEnum(19)); }
  // The sole enum in this otherwise textual record. It takes the int route through SetEnum and
  // must not be read with GetString.
  void SetFretePrepaid(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FretePrepaid value) { SetEnum(19, int(value)); }
  bool FretePrepaid_Specified() const { return IsSpecified(19); }
  QString Halal() const { return GetString(20); }
  // Text and not a bool, unlike the yes-or-no members of the parent record. A reader has to
  // compare it with the agreed wording.
  void SetHalal(const QString &value) { SetString(20, value); }
  bool Halal_Specified() const { return IsSpecified(20); }
  QString Incoterm() const { return GetString(21); }
  void SetIncoterm(const QString &value) { SetString(21, value); }
  bool Incoterm_Specified() const { return IsSpecified(21); }
  QString MensagemTransbordo() const { return GetString(22); }
  void SetMensagemTransbordo(const QString &value) { SetString(22, value); }
  bool MensagemTransbordo_Specified() const { return IsSpecified(22); }
  QString MetragemCarga() const { return GetString(23); }
  // A measurement as text. It has to be parsed before any arithmetic, and the decimal sign to
  // expect is a matter of agreement between the two sides.
  void SetMetragemCarga(const QString &value) { SetString(23, value); }
  bool MetragemCarga_Specified() const { return IsSpecified(23); }
  QString NomeNavioTransbordo() const { return GetString(24); }
  // The ship used after transhipment, to be read with NumeroViagemTransbordo in slot 27. The
  // voyage of the main leg is NumeroViagem in slot 26.
  void SetNomeNavioTransbordo(const QString &value) { SetString(24, value); }
  bool NomeNavioTransbordo_Specified() const { return IsSpecified(24); }
  QString NumeroBL() const { return GetString(25); }
  void SetNumeroBL(const QString &value) { SetString(25, value); }
  bool NumeroBL_Specified() const { return IsSpecified(25); }
  QString NumeroViagem() const { return GetString(26); }
  void SetNumeroViagem(const QString &value) { SetString(26, value); }
  bool NumeroViagem_Specified() const { return IsSpecified(26); }
  QString NumeroViagemTransbordo() const { return GetString(27); }
  void SetNumeroViagemTransbordo(const QString &value) { SetString(27, value); }
  bool NumeroViagemTransbordo_Specified() const { return IsSpecified(27); }
  QString SegundaDataDeadLineCarga() const { return GetString(28); }
  // A second deadline for the cargo, with slot 29 for the one named Draf. The first pair of
  // deadlines is kept outside this record, in NavioViagem, as DataDeadLCarga and DataDeadLine.
  void SetSegundaDataDeadLineCarga(const QString &value) { SetString(28, value); }
  bool SegundaDataDeadLineCarga_Specified() const { return IsSpecified(28); }
  QString SegundaDataDeadLineDraf() const { return GetString(29); }
  void SetSegundaDataDeadLineDraf(const QString &value) { SetString(29, value); }
  bool SegundaDataDeadLineDraf_Specified() const { return IsSpecified(29); }
  QString TipoEnvio() const { return GetString(30); }
  void SetTipoEnvio(const QString &value) { SetString(30, value); }
  bool TipoEnvio_Specified() const { return IsSpecified(30); }
  QString Transbordo() const { return GetString(31); }
  // One text about the transhipment as a whole. The structured list under the same name belongs to
  // the parent CargaIntegracao, slot 241.
  void SetTransbordo(const QString &value) { SetString(31, value); }
  bool Transbordo_Specified() const { return IsSpecified(31); }
};

// A code and a description. Especie, InLand and ViaTransporte have exactly the same two slots but
// are unrelated classes, so a helper that fills them all has to be a template or be written once
// per class.
class Despachante : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Despachante; }
  Despachante() : TRemotable(RemotableType) {}
  QString Codigo() const { return GetString(0); }
  // The code is text, so it must be compared as text: "7" and "07" are different values here even
  // if they mean the same number elsewhere.
  void SetCodigo(const QString &value) { SetString(0, value); }
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

// Records the shipment of a container, found by its integration code, with a date and a
// description. No load or order is named in it, so the container code has to be enough to locate
// the right one.
class EmbarqueContainer : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new EmbarqueContainer; }
  EmbarqueContainer() : TRemotable(RemotableType) {}
  QString CodigoIntegracaoContainer() const { return GetString(0); }
  void SetCodigoIntegracaoContainer(const QString &value) { SetString(0, value); }
  bool CodigoIntegracaoContainer_Specified() const { return IsSpecified(0); }
  QString DataEmbarque() const { return GetString(1); }
  // A text date like those of the load records, so the format agreed for them is the natural one
  // to expect here as well.
  void SetDataEmbarque(const QString &value) { SetString(1, value); }
  bool DataEmbarque_Specified() const { return IsSpecified(1); }
  QString Descricao() const { return GetString(2); }
  void SetDescricao(const QString &value) { SetString(2, value); }
  bool Descricao_Specified() const { return IsSpecified(2); }
};

// Kind of goods or packaging, as a code with a description. CargaIntegracao owns one of these in
// slot 82.
class Especie : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Especie; }
  Especie() : TRemotable(RemotableType) {}
  QString Codigo() const { return GetString(0); }
  void SetCodigo(const QString &value) { SetString(0, value); }
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

// Inland service given by code and description, owned by slot 108 of CargaIntegracao. Either text
// may be missing, and the _Specified calls show which.
class InLand : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new InLand; }
  InLand() : TRemotable(RemotableType) {}
  QString Codigo() const { return GetString(0); }
  void SetCodigo(const QString &value) { SetString(0, value); }
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

// A ship's sailing by code and name together with two deadlines as text. It is the class behind
// NavioViagem in CargaIntegracao and differs from the Viagem object of the Embarcador namespace.
class NavioViagem : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new NavioViagem; }
  NavioViagem() : TRemotable(RemotableType) {}
  QString Codigo() const { return GetString(0); }
  void SetCodigo(const QString &value) { SetString(0, value); }
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString DataDeadLCarga() const { return GetString(1); }
  // The cargo deadline, next to the more general DataDeadLine in slot 2. The capital C puts it
  // ahead of that name, which continues with a small letter at the same position.
  void SetDataDeadLCarga(const QString &value) { SetString(1, value); }
  bool DataDeadLCarga_Specified() const { return IsSpecified(1); }
  QString DataDeadLine() const { return GetString(2); }
  void SetDataDeadLine(const QString &value) { SetString(2, value); }
  bool DataDeadLine_Specified() const { return IsSpecified(2); }
  QString Nome() const { return GetString(3); }
  void SetNome(const QString &value) { SetString(3, value); }
  bool Nome_Specified() const { return IsSpecified(3); }
};

// An invoice as listed in a Pedido. The flags PossuiCTe, PossuiNFS and PossuiNFSManual tell which
// documents exist for it, but the record does not contain those documents. A class of the same
// name in Embarcador::NFe serves CargaIntegracao.
class NotaFiscal : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new NotaFiscal; }
  NotaFiscal() : TRemotable(RemotableType) {}
  QString Chave() const { return GetString(0); }
  // The access key is text, which keeps its full length. Numero in slot 4 and Serie in slot 10 are
  // held separately and are not extracted from the key.
  void SetChave(const QString &value) { SetString(0, value); }
  bool Chave_Specified() const { return IsSpecified(0); }
  TXSDateTime *DataEmissao() const { return GetDateTime(1); }
  // A TXSDateTime object, whereas the dates of the surrounding Pedido are text. Code that prints
  // an order with its invoices therefore handles two date forms.
  void SetDataEmissao(std::unique_ptr<TXSDateTime> value) { SetDateTime(1, std::move(value)); }
  bool DataEmissao_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Destinatario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(2); }
  // Parties of the invoice, with the issuer in slot 3. They are owned by this invoice and are
  // separate objects from the Destinatario and Remetente of the order around it.
  void SetDestinatario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(2, std::move(value)); }
  bool Destinatario_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Emitente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(3); }
  void SetEmitente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(3, std::move(value)); }
  bool Emitente_Specified() const { return IsSpecified(3); }
  int Numero() const { return GetInt(4); }
  void SetNumero(int value) { SetInt(4, value); }
  bool Numero_Specified() const { return IsSpecified(4); }
  TXSDecimal *Peso() const { return GetDecimal(5); }
  void SetPeso(std::unique_ptr<TXSDecimal> value) { SetDecimal(5, std::move(value)); }
  bool Peso_Specified() const { return IsSpecified(5); }
  bool PossuiCTe() const { return GetBoolean(6); }
  // Three flags in slots 6 to 8 describe issued documents. The class does not make them exclusive,
  // and Pedido has the same three for the order as a whole in its slots 43 to 45.
  void SetPossuiCTe(bool value) { SetBoolean(6, value); }
  bool PossuiCTe_Specified() const { return IsSpecified(6); }
  bool PossuiNFS() const { return GetBoolean(7); }
  void SetPossuiNFS(bool value) { SetBoolean(7, value); }
  bool PossuiNFS_Specified() const { return IsSpecified(7); }
  bool PossuiNFSManual() const { return GetBoolean(8); }
  void SetPossuiNFSManual(bool value) { SetBoolean(8, value); }
  bool PossuiNFSManual_Specified() const { return IsSpecified(8); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto *> Produtos() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto>(9); }
  // Products per invoice, of the same class as ProdutosPedido in Pedido. The order's list is not
  // assembled from these, so quantities may be stated at both levels.
  void SetProdutos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto>> value) { SetItemsFrom(9, std::move(value)); }
  bool Produtos_Specified() const { return IsSpecified(9); }
  QString Serie() const { return GetString(10); }
  void SetSerie(const QString &value) { SetString(10, value); }
  bool Serie_Specified() const { return IsSpecified(10); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOperacaoNotaFiscal TipoOperacaoNotaFiscal() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOperacaoNotaFiscal(GetEnum(11)); }
  void SetTipoOperacaoNotaFiscal(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOperacaoNotaFiscal value) { SetEnum(11, int(value)); }
  bool TipoOperacaoNotaFiscal_Specified() const { return IsSpecified(11); }
  TXSDecimal *Valor() const { return GetDecimal(12); }
  // The value of the goods, while ValorFrete in the next slot is freight. Both are decimals, and
  // in this class ValorFrete is a plain amount and not a FreteValor object.
  void SetValor(std::unique_ptr<TXSDecimal> value) { SetDecimal(12, std::move(value)); }
  bool Valor_Specified() const { return IsSpecified(12); }
  TXSDecimal *ValorFrete() const { return GetDecimal(13); }
  void SetValorFrete(std::unique_ptr<TXSDecimal> value) { SetDecimal(13, std::move(value)); }
  bool ValorFrete_Specified() const { return IsSpecified(13); }
  int Volumes() const { return GetInt(14); }
  void SetVolumes(int value) { SetInt(14, value); }
  bool Volumes_Specified() const { return IsSpecified(14); }
};

// One order inside a load, slots 0 to 87, used by the Pedidos lists of Carga and
// CargaIntegracaoCompleta. Many names recur in CargaIntegracao, but with other slot numbers and
// sometimes other classes, so copying between the two has to go accessor by accessor.
class Pedido : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Pedido; }
  Pedido() : TRemotable(RemotableType) {}
  QStringList CNPJsDestinatariosNaoAutorizados() const { return GetStringItems(0); }
  // The same member sits in slot 12 of CargaIntegracao. Replacing the list replaces all its
  // entries, so a caller who wants to add one should read the list, append and write it back.
  void SetCNPJsDestinatariosNaoAutorizados(const QStringList &value) { SetScalarItems(0, StringVariants(value)); }
  bool CNPJsDestinatariosNaoAutorizados_Specified() const { return IsSpecified(0); }
  bool CargaRefrigeradaPrecisaEnergia() const { return GetBoolean(1); }
  void SetCargaRefrigeradaPrecisaEnergia(bool value) { SetBoolean(1, value); }
  bool CargaRefrigeradaPrecisaEnergia_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::CentroCusto *CentroCusto() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::CentroCusto>(2); }
  void SetCentroCusto(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::CentroCusto> value) { SetContractFrom(2, std::move(value)); }
  bool CentroCusto_Specified() const { return IsSpecified(2); }
  int CodigoBooking() const { return GetInt(3); }
  void SetCodigoBooking(int value) { SetInt(3, value); }
  bool CodigoBooking_Specified() const { return IsSpecified(3); }
  int CodigoOrdemServico() const { return GetInt(4); }
  void SetCodigoOrdemServico(int value) { SetInt(4, value); }
  bool CodigoOrdemServico_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Container *Container() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Container>(5); }
  // Container data for this order. With several orders in one container, each order still owns its
  // own copy of the object.
  void SetContainer(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Container> value) { SetContractFrom(5, std::move(value)); }
  bool Container_Specified() const { return IsSpecified(5); }
  bool ContainerADefinir() const { return GetBoolean(6); }
  // Repeats at order level the flag of CargaIntegracao. Different orders of one load can thus
  // differ, some with a container chosen and others still waiting.
  void SetContainerADefinir(bool value) { SetBoolean(6, value); }
  bool ContainerADefinir_Specified() const { return IsSpecified(6); }
  bool ContemCargaPerigosa() const { return GetBoolean(7); }
  void SetContemCargaPerigosa(bool value) { SetBoolean(7, value); }
  bool ContemCargaPerigosa_Specified() const { return IsSpecified(7); }
  bool ContemCargaRefrigerada() const { return GetBoolean(8); }
  void SetContemCargaRefrigerada(bool value) { SetBoolean(8, value); }
  bool ContemCargaRefrigerada_Specified() const { return IsSpecified(8); }
  TXSDecimal *CubagemTotal() const { return GetDecimal(9); }
  void SetCubagemTotal(std::unique_ptr<TXSDecimal> value) { SetDecimal(9, std::move(value)); }
  bool CubagemTotal_Specified() const { return IsSpecified(9); }
  QString DataFinalCarregamento() const { return GetString(10); }
  // End of the loading window, with the start in slot 11. Both are text, and the order has no
  // counterpart to DataTerminoCarregamento.
  void SetDataFinalCarregamento(const QString &value) { SetString(10, value); }
  bool DataFinalCarregamento_Specified() const { return IsSpecified(10); }
  QString DataInicioCarregamento() const { return GetString(11); }
  void SetDataInicioCarregamento(const QString &value) { SetString(11, value); }
  bool DataInicioCarregamento_Specified() const { return IsSpecified(11); }
  QString DataPrevisaoEntrega() const { return GetString(12); }
  void SetDataPrevisaoEntrega(const QString &value) { SetString(12, value); }
  bool DataPrevisaoEntrega_Specified() const { return IsSpecified(12); }
  QString DescricaoCarrierNavioViagem() const { return GetString(13); }
  void SetDescricaoCarrierNavioViagem(const QString &value) { SetString(13, value); }
  bool DescricaoCarrierNavioViagem_Specified() const { return IsSpecified(13); }
  QString DescricaoTipoPropostaFeeder() const { return GetString(14); }
  void SetDescricaoTipoPropostaFeeder(const QString &value) { SetString(14, value); }
  bool DescricaoTipoPropostaFeeder_Specified() const { return IsSpecified(14); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Destinatario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(15); }
  void SetDestinatario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(15, std::move(value)); }
  bool Destinatario_Specified() const { return IsSpecified(15); }
  ::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco *Destino() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco>(16); }
  // An address for this order, which allows the orders of one load to go to different places. The
  // load-level Carga shows its destination as a single text.
  void SetDestino(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco> value) { SetContractFrom(16, std::move(value)); }
  bool Destino_Specified() const { return IsSpecified(16); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Embarcador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(17); }
  void SetEmbarcador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(17, std::move(value)); }
  bool Embarcador_Specified() const { return IsSpecified(17); }
  ::Dominio::ObjetosDeValor::Empresa *EmpresaResponsavel() const { return GetContractAs<::Dominio::ObjetosDeValor::Empresa>(18); }
  // Uses ObjetosDeValor::Empresa, the company class outside the Embarcador namespace.
  // TransportadoraEmitente in slot 74 uses it as well, whereas slot 75 does not.
  void SetEmpresaResponsavel(std::unique_ptr<::Dominio::ObjetosDeValor::Empresa> value) { SetContractFrom(18, std::move(value)); }
  bool EmpresaResponsavel_Specified() const { return IsSpecified(18); }
  bool ExecaoCap() const { return GetBoolean(19); }
  // The order's counterpart in position and type to a flag that CargaIntegracao calls ExecaoCab.
  // Searching for one spelling will not find the other.
  void SetExecaoCap(bool value) { SetBoolean(19, value); }
  bool ExecaoCap_Specified() const { return IsSpecified(19); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Expedidor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(20); }
  void SetExpedidor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(20, std::move(value)); }
  bool Expedidor_Specified() const { return IsSpecified(20); }
  ::Dominio::Enumeradores::FormaAverbacaoCTE FormaAverbacaoCTE() const { return ::Dominio::Enumeradores::FormaAverbacaoCTE(GetEnum(21)); }
  // How the insurance registration is done, beside the flag in slot 22 and the document type in
  // slot 65. The Averbacao object that CargaIntegracao offers is not part of an order.
  void SetFormaAverbacaoCTE(::Dominio::Enumeradores::FormaAverbacaoCTE value) { SetEnum(21, int(value)); }
  bool FormaAverbacaoCTE_Specified() const { return IsSpecified(21); }
  bool NecessitaAverbacao() const { return GetBoolean(22); }
  void SetNecessitaAverbacao(bool value) { SetBoolean(22, value); }
  bool NecessitaAverbacao_Specified() const { return IsSpecified(22); }
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::NotaFiscal *> NotasFiscais() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::NotaFiscal>(23); }
  // Takes this namespace's NotaFiscal, the class defined just before Pedido. It completes the
  // chain from load to order to invoice, and moving the vector in transfers the products inside
  // each invoice too.
  void SetNotasFiscais(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::NotaFiscal>> value) { SetItemsFrom(23, std::move(value)); }
  bool NotasFiscais_Specified() const { return IsSpecified(23); }
  QString NumeroBL() const { return GetString(24); }
  void SetNumeroBL(const QString &value) { SetString(24, value); }
  bool NumeroBL_Specified() const { return IsSpecified(24); }
  QString NumeroBooking() const { return GetString(25); }
  void SetNumeroBooking(const QString &value) { SetString(25, value); }
  bool NumeroBooking_Specified() const { return IsSpecified(25); }
  QString NumeroLacre1() const { return GetString(26); }
  void SetNumeroLacre1(const QString &value) { SetString(26, value); }
  bool NumeroLacre1_Specified() const { return IsSpecified(26); }
  QString NumeroLacre2() const { return GetString(27); }
  void SetNumeroLacre2(const QString &value) { SetString(27, value); }
  bool NumeroLacre2_Specified() const { return IsSpecified(27); }
  QString NumeroLacre3() const { return GetString(28); }
  void SetNumeroLacre3(const QString &value) { SetString(28, value); }
  bool NumeroLacre3_Specified() const { return IsSpecified(28); }
  QString NumeroOrdemServico() const { return GetString(29); }
  void SetNumeroOrdemServico(const QString &value) { SetString(29, value); }
  bool NumeroOrdemServico_Specified() const { return IsSpecified(29); }
  QString NumeroPedido() const { return GetString(30); }
  // The order's number as used by the receiving side, followed in slot 31 by the shipper's number.
  // The int Protocolo in slot 49 is a third identifier, and none is built from another.
  void SetNumeroPedido(const QString &value) { SetString(30, value); }
  bool NumeroPedido_Specified() const { return IsSpecified(30); }
  QString NumeroPedidoEmbarcador() const { return GetString(31); }
  void SetNumeroPedidoEmbarcador(const QString &value) { SetString(31, value); }
  bool NumeroPedidoEmbarcador_Specified() const { return IsSpecified(31); }
  QString Observacao() const { return GetString(32); }
  void SetObservacao(const QString &value) { SetString(32, value); }
  bool Observacao_Specified() const { return IsSpecified(32); }
  QString ObservacaoLocalEntrega() const { return GetString(33); }
  void SetObservacaoLocalEntrega(const QString &value) { SetString(33, value); }
  bool ObservacaoLocalEntrega_Specified() const { return IsSpecified(33); }
  QString ObservacaoProposta() const { return GetString(34); }
  // Three notes occupy slots 32 to 34. The order has no internal, document or carrier note, so
  // those texts from CargaIntegracao have no place to go here.
  void SetObservacaoProposta(const QString &value) { SetString(34, value); }
  bool ObservacaoProposta_Specified() const { return IsSpecified(34); }
  QString Ordem() const { return GetString(35); }
  void SetOrdem(const QString &value) { SetString(35, value); }
  bool Ordem_Specified() const { return IsSpecified(35); }
  ::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco *Origem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco>(36); }
  void SetOrigem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco> value) { SetContractFrom(36, std::move(value)); }
  bool Origem_Specified() const { return IsSpecified(36); }
  QString PalletAgrupamento() const { return GetString(37); }
  void SetPalletAgrupamento(const QString &value) { SetString(37, value); }
  bool PalletAgrupamento_Specified() const { return IsSpecified(37); }
  bool PedidoCancelado() const { return GetBoolean(38); }
  // Marks this order as cancelled while it stays in the list. Code that totals weights or values
  // over the orders should test it, because the amounts in the record are not cleared.
  void SetPedidoCancelado(bool value) { SetBoolean(38, value); }
  bool PedidoCancelado_Specified() const { return IsSpecified(38); }
  TXSDecimal *PercentualADValorem() const { return GetDecimal(39); }
  void SetPercentualADValorem(std::unique_ptr<TXSDecimal> value) { SetDecimal(39, std::move(value)); }
  bool PercentualADValorem_Specified() const { return IsSpecified(39); }
  TXSDecimal *PesoBruto() const { return GetDecimal(40); }
  // Gross weight is the sole weight member of the order. Net and pallet weight, which
  // CargaIntegracao has in slots 182 and 183, are absent here.
  void SetPesoBruto(std::unique_ptr<TXSDecimal> value) { SetDecimal(40, std::move(value)); }
  bool PesoBruto_Specified() const { return IsSpecified(40); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Porto *PortoDestino() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto>(41); }
  void SetPortoDestino(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto> value) { SetContractFrom(41, std::move(value)); }
  bool PortoDestino_Specified() const { return IsSpecified(41); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Porto *PortoOrigem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto>(42); }
  void SetPortoOrigem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Porto> value) { SetContractFrom(42, std::move(value)); }
  bool PortoOrigem_Specified() const { return IsSpecified(42); }
  bool PossuiCTe() const { return GetBoolean(43); }
  void SetPossuiCTe(bool value) { SetBoolean(43, value); }
  bool PossuiCTe_Specified() const { return IsSpecified(43); }
  bool PossuiNFS() const { return GetBoolean(44); }
  // Says that service invoices exist for the order. It is not worked out from the flags on the
  // invoices in slot 23, so the two levels can disagree.
  void SetPossuiNFS(bool value) { SetBoolean(44, value); }
  bool PossuiNFS_Specified() const { return IsSpecified(44); }
  bool PossuiNFSManual() const { return GetBoolean(45); }
  void SetPossuiNFSManual(bool value) { SetBoolean(45, value); }
  bool PossuiNFSManual_Specified() const { return IsSpecified(45); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::CargaPedidoProduto *> Produtos() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::CargaPedidoProduto>(46); }
  // Products in their form as part of the load, of class CargaPedidoProduto. The order's own
  // product list is ProdutosPedido in the next slot with another class, so the two vectors cannot
  // be exchanged.
  void SetProdutos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::CargaPedidoProduto>> value) { SetItemsFrom(46, std::move(value)); }
  bool Produtos_Specified() const { return IsSpecified(46); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto *> ProdutosPedido() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto>(47); }
  // This list has the class that CargaIntegracao uses under the shorter name Produtos. A copy by
  // name alone would therefore aim at the wrong slot.
  void SetProdutosPedido(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto>> value) { SetItemsFrom(47, std::move(value)); }
  bool ProdutosPedido_Specified() const { return IsSpecified(47); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::PropostaComercial *PropostaComercial() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::PropostaComercial>(48); }
  void SetPropostaComercial(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::PropostaComercial> value) { SetContractFrom(48, std::move(value)); }
  bool PropostaComercial_Specified() const { return IsSpecified(48); }
  int Protocolo() const { return GetInt(49); }
  // The order's identifier, referred to as ProtocoloPedido by AjusteDatasPedido, CargaIntegracao
  // and CargaPreCalculoFreteDadosPedido. It is an int in each of them, so it can be passed on
  // directly.
  void SetProtocolo(int value) { SetInt(49, value); }
  bool Protocolo_Specified() const { return IsSpecified(49); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *ProvedorOS() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(50); }
  void SetProvedorOS(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(50, std::move(value)); }
  bool ProvedorOS_Specified() const { return IsSpecified(50); }
  int QuantidadeConhecimentosTaxaDocumentacao() const { return GetInt(51); }
  void SetQuantidadeConhecimentosTaxaDocumentacao(int value) { SetInt(51, value); }
  bool QuantidadeConhecimentosTaxaDocumentacao_Specified() const { return IsSpecified(51); }
  int QuantidadeContainerBooking() const { return GetInt(52); }
  void SetQuantidadeContainerBooking(int value) { SetInt(52, value); }
  bool QuantidadeContainerBooking_Specified() const { return IsSpecified(52); }
  int QuantidadeTipoContainerReserva() const { return GetInt(53); }
  void SetQuantidadeTipoContainerReserva(int value) { SetInt(53, value); }
  bool QuantidadeTipoContainerReserva_Specified() const { return IsSpecified(53); }
  int QuantidadeVolumes() const { return GetInt(54); }
  void SetQuantidadeVolumes(int value) { SetInt(54, value); }
  bool QuantidadeVolumes_Specified() const { return IsSpecified(54); }
  bool RealizarCobrancaTaxaDocumentacao() const { return GetBoolean(55); }
  // Works with the count in slot 51 and the amount in slot 83, as in CargaIntegracao. When set per
  // order, the fee can apply to some orders of a load and not to others.
  void SetRealizarCobrancaTaxaDocumentacao(bool value) { SetBoolean(55, value); }
  bool RealizarCobrancaTaxaDocumentacao_Specified() const { return IsSpecified(55); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Recebedor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(56); }
  void SetRecebedor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(56, std::move(value)); }
  bool Recebedor_Specified() const { return IsSpecified(56); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Remetente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(57); }
  void SetRemetente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(57, std::move(value)); }
  bool Remetente_Specified() const { return IsSpecified(57); }
  int TaraContainer() const { return GetInt(58); }
  // Held outside the Container object of slot 5 and not updated with it, so swapping the container
  // calls for a fresh tare.
  void SetTaraContainer(int value) { SetInt(58, value); }
  bool TaraContainer_Specified() const { return IsSpecified(58); }
  QString Temperatura() const { return GetString(59); }
  void SetTemperatura(const QString &value) { SetString(59, value); }
  bool Temperatura_Specified() const { return IsSpecified(59); }
  QString TemperaturaObservacao() const { return GetString(60); }
  void SetTemperaturaObservacao(const QString &value) { SetString(60, value); }
  bool TemperaturaObservacao_Specified() const { return IsSpecified(60); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto *TerminalPortoDestino() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto>(61); }
  // Terminal objects for both ends are in slots 61 and 62, with the ports in 41 and 42. The four
  // are set one by one, and the class does not relate a terminal to its port.
  void SetTerminalPortoDestino(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto> value) { SetContractFrom(61, std::move(value)); }
  bool TerminalPortoDestino_Specified() const { return IsSpecified(61); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto *TerminalPortoOrigem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto>(62); }
  void SetTerminalPortoOrigem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto> value) { SetContractFrom(62, std::move(value)); }
  bool TerminalPortoOrigem_Specified() const { return IsSpecified(62); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador *TipoCargaEmbarcador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador>(63); }
  void SetTipoCargaEmbarcador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador> value) { SetContractFrom(63, std::move(value)); }
  bool TipoCargaEmbarcador_Specified() const { return IsSpecified(63); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer *TipoContainerReserva() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer>(64); }
  // The type of the reserved container, to be read with the quantity in slot 53. A quantity
  // without a type, or the reverse, is accepted.
  void SetTipoContainerReserva(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer> value) { SetContractFrom(64, std::move(value)); }
  bool TipoContainerReserva_Specified() const { return IsSpecified(64); }
  ::Dominio::Enumeradores::TipoDocumentoAverbacao TipoDocumentoAverbacao() const { return ::Dominio::Enumeradores::TipoDocumentoAverbacao(GetEnum(65)); }
  void SetTipoDocumentoAverbacao(::Dominio::Enumeradores::TipoDocumentoAverbacao value) { SetEnum(65, int(value)); }
  bool TipoDocumentoAverbacao_Specified() const { return IsSpecified(65); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao *TipoOperacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao>(66); }
  void SetTipoOperacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao> value) { SetContractFrom(66, std::move(value)); }
  bool TipoOperacao_Specified() const { return IsSpecified(66); }
  ::Dominio::Enumeradores::TipoPagamento TipoPagamento() const { return ::Dominio::Enumeradores::TipoPagamento(GetEnum(67)); }
  void SetTipoPagamento(::Dominio::Enumeradores::TipoPagamento value) { SetEnum(67, int(value)); }
  bool TipoPagamento_Specified() const { return IsSpecified(67); }
  ::Dominio::Enumeradores::TipoPropostaFeeder TipoPropostaFeeder() const { return ::Dominio::Enumeradores::TipoPropostaFeeder(GetEnum(68)); }
  void SetTipoPropostaFeeder(::Dominio::Enumeradores::TipoPropostaFeeder value) { SetEnum(68, int(value)); }
  bool TipoPropostaFeeder_Specified() const { return IsSpecified(68); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmissaoCTeDocumentos TipoRateio() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmissaoCTeDocumentos(GetEnum(69)); }
  // Accessor and enum have different names here: TipoRateio returns TipoEmissaoCTeDocumentos.
  // CargaIntegracao's TipoRateioProdutos is another enum, so their numbers must not be carried
  // across.
  void SetTipoRateio(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmissaoCTeDocumentos value) { SetEnum(69, int(value)); }
  bool TipoRateio_Specified() const { return IsSpecified(69); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoCarga TipoServicoCarga() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoCarga(GetEnum(70)); }
  void SetTipoServicoCarga(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoCarga value) { SetEnum(70, int(value)); }
  bool TipoServicoCarga_Specified() const { return IsSpecified(70); }
  ::Dominio::Enumeradores::TipoTomador TipoTomador() const { return ::Dominio::Enumeradores::TipoTomador(GetEnum(71)); }
  // The payer's role, with the party in slot 72. The order has no counterpart to the switch
  // UtilizarTipoTomadorInformado of CargaIntegracao.
  void SetTipoTomador(::Dominio::Enumeradores::TipoTomador value) { SetEnum(71, int(value)); }
  bool TipoTomador_Specified() const { return IsSpecified(71); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Tomador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(72); }
  void SetTomador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(72, std::move(value)); }
  bool Tomador_Specified() const { return IsSpecified(72); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Transbordo *> Transbordo() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Transbordo>(73); }
  // Transhipments per order, with the same class as in CargaIntegracao and
  // CargaAtualizacaoRolagem. Lists with equal contents still need separate objects for each order.
  void SetTransbordo(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Transbordo>> value) { SetItemsFrom(73, std::move(value)); }
  bool Transbordo_Specified() const { return IsSpecified(73); }
  ::Dominio::ObjetosDeValor::Empresa *TransportadoraEmitente() const { return GetContractAs<::Dominio::ObjetosDeValor::Empresa>(74); }
  // The issuing carrier in the company class outside Embarcador. The next member offers it as
  // Pessoas::Empresa, so a value from CargaIntegracao fits there and not here.
  void SetTransportadoraEmitente(std::unique_ptr<::Dominio::ObjetosDeValor::Empresa> value) { SetContractFrom(74, std::move(value)); }
  bool TransportadoraEmitente_Specified() const { return IsSpecified(74); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *TransportadoraEmitentePedido() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(75); }
  // Same role as the previous slot but in the class that CargaIntegracao and DadosTransporte use
  // for a carrier. Filling one of the two does not fill the other, so a reader may need to check
  // both.
  void SetTransportadoraEmitentePedido(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(75, std::move(value)); }
  bool TransportadoraEmitentePedido_Specified() const { return IsSpecified(75); }
  bool UsarOutroEnderecoDestino() const { return GetBoolean(76); }
  // Goes with Destino in slot 16, and the flag in 77 goes with Origem in 36. Setting an address
  // does not raise its flag.
  void SetUsarOutroEnderecoDestino(bool value) { SetBoolean(76, value); }
  bool UsarOutroEnderecoDestino_Specified() const { return IsSpecified(76); }
  bool UsarOutroEnderecoOrigem() const { return GetBoolean(77); }
  void SetUsarOutroEnderecoOrigem(bool value) { SetBoolean(77, value); }
  bool UsarOutroEnderecoOrigem_Specified() const { return IsSpecified(77); }
  bool ValidarNumeroContainer() const { return GetBoolean(78); }
  void SetValidarNumeroContainer(bool value) { SetBoolean(78, value); }
  bool ValidarNumeroContainer_Specified() const { return IsSpecified(78); }
  TXSDecimal *ValorDescarga() const { return GetDecimal(79); }
  void SetValorDescarga(std::unique_ptr<TXSDecimal> value) { SetDecimal(79, std::move(value)); }
  bool ValorDescarga_Specified() const { return IsSpecified(79); }
  ::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor *ValorFrete() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor>(80); }
  // An object with the freight figures. Descarga, toll, document fee and pallet value follow as
  // separate decimals in slots 79 and 82 to 84, so this object should not be taken for the order's
  // complete cost without looking at them.
  void SetValorFrete(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor> value) { SetContractFrom(80, std::move(value)); }
  bool ValorFrete_Specified() const { return IsSpecified(80); }
  bool ValorFreteCalculado() const { return GetBoolean(81); }
  // A bool, as in CargaIntegracao, sitting between freight object and toll amount. Reading slot 81
  // as a decimal would be a type error.
  void SetValorFreteCalculado(bool value) { SetBoolean(81, value); }
  bool ValorFreteCalculado_Specified() const { return IsSpecified(81); }
  TXSDecimal *ValorPedagio() const { return GetDecimal(82); }
  void SetValorPedagio(std::unique_ptr<TXSDecimal> value) { SetDecimal(82, std::move(value)); }
  bool ValorPedagio_Specified() const { return IsSpecified(82); }
  TXSDecimal *ValorTaxaDocumento() const { return GetDecimal(83); }
  void SetValorTaxaDocumento(std::unique_ptr<TXSDecimal> value) { SetDecimal(83, std::move(value)); }
  bool ValorTaxaDocumento_Specified() const { return IsSpecified(83); }
  TXSDecimal *ValorTotalPaletes() const { return GetDecimal(84); }
  void SetValorTotalPaletes(std::unique_ptr<TXSDecimal> value) { SetDecimal(84, std::move(value)); }
  bool ValorTotalPaletes_Specified() const { return IsSpecified(84); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem *Viagem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem>(85); }
  // The voyage of this order. ViagemLongoCurso in slot 87 is a second object of the same class,
  // and ViagemJaFoiFinalizada lies between them without saying which of the two it refers to.
  void SetViagem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem> value) { SetContractFrom(85, std::move(value)); }
  bool Viagem_Specified() const { return IsSpecified(85); }
  bool ViagemJaFoiFinalizada() const { return GetBoolean(86); }
  void SetViagemJaFoiFinalizada(bool value) { SetBoolean(86, value); }
  bool ViagemJaFoiFinalizada_Specified() const { return IsSpecified(86); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem *ViagemLongoCurso() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem>(87); }
  void SetViagemLongoCurso(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem> value) { SetContractFrom(87, std::move(value)); }
  bool ViagemLongoCurso_Specified() const { return IsSpecified(87); }
};

// A port on a voyage: code and description, plus the country by name and by short code.
// CargaIntegracao owns two of them, one for each end of the voyage.
class PortoViagem : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PortoViagem; }
  PortoViagem() : TRemotable(RemotableType) {}
  QString Codigo() const { return GetString(0); }
  void SetCodigo(const QString &value) { SetString(0, value); }
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
  QString Pais() const { return GetString(2); }
  void SetPais(const QString &value) { SetString(2, value); }
  bool Pais_Specified() const { return IsSpecified(2); }
  QString SiglaPais() const { return GetString(3); }
  // The short code and the country name in slot 2 are separate texts. Neither is checked against
  // the other, so both need changing when a port moves to another country's entry.
  void SetSiglaPais(const QString &value) { SetString(3, value); }
  bool SiglaPais_Specified() const { return IsSpecified(3); }
};

// Links a shipper's order number to a postal label and a PLP text. The order is found by
// NumeroPedidoEmbarcador, since the record has no protocol member.
class PostagemCorreios : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PostagemCorreios; }
  PostagemCorreios() : TRemotable(RemotableType) {}
  QString NumeroEtiqueta() const { return GetString(0); }
  // The label number is text, so letters in it survive. CargaIntegracao has a similar text in
  // NumeroRastreioCorreios, slot 154, which is not filled from this record.
  void SetNumeroEtiqueta(const QString &value) { SetString(0, value); }
  bool NumeroEtiqueta_Specified() const { return IsSpecified(0); }
  QString NumeroPedidoEmbarcador() const { return GetString(1); }
  void SetNumeroPedidoEmbarcador(const QString &value) { SetString(1, value); }
  bool NumeroPedidoEmbarcador_Specified() const { return IsSpecified(1); }
  QString PLP() const { return GetString(2); }
  void SetPLP(const QString &value) { SetString(2, value); }
  bool PLP_Specified() const { return IsSpecified(2); }
};

// One toll plaza of a voucher: plaza and operator by code and name, the road and the amount. It
// has no reference back to its voucher, so it makes sense as an entry of ValePedagio's list.
class PracaValePedagio : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PracaValePedagio; }
  PracaValePedagio() : TRemotable(RemotableType) {}
  int CodigoPraca() const { return GetInt(0); }
  void SetCodigoPraca(int value) { SetInt(0, value); }
  bool CodigoPraca_Specified() const { return IsSpecified(0); }
  int ConcessionariaCodigo() const { return GetInt(1); }
  // The operator's numeric code, with the name in the next slot. The plaza itself uses slots 0 and
  // 3 for its code and name, so both ints sit together and the names come later.
  void SetConcessionariaCodigo(int value) { SetInt(1, value); }
  bool ConcessionariaCodigo_Specified() const { return IsSpecified(1); }
  QString ConcessionariaNome() const { return GetString(2); }
  void SetConcessionariaNome(const QString &value) { SetString(2, value); }
  bool ConcessionariaNome_Specified() const { return IsSpecified(2); }
  QString NomePraca() const { return GetString(3); }
  void SetNomePraca(const QString &value) { SetString(3, value); }
  bool NomePraca_Specified() const { return IsSpecified(3); }
  QString NomeRodovia() const { return GetString(4); }
  void SetNomeRodovia(const QString &value) { SetString(4, value); }
  bool NomeRodovia_Specified() const { return IsSpecified(4); }
  TXSDecimal *Valor() const { return GetDecimal(5); }
  // The amount for this plaza, as an owned decimal. It may be left unset, which a reader can tell
  // from Valor_Specified before adding it to a sum.
  void SetValor(std::unique_ptr<TXSDecimal> value) { SetDecimal(5, std::move(value)); }
  bool Valor_Specified() const { return IsSpecified(5); }
};

// A search key for a load or order: two protocols, the parties at both ends, a customer text and a
// tracking text. The two protocol members begin with a small letter, which sorts them after
// Remetente and gives them the last slots, 4 and 5.
class Protocolos : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Protocolos; }
  Protocolos() : TRemotable(RemotableType) {}
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Destinatario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(0); }
  void SetDestinatario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(0, std::move(value)); }
  bool Destinatario_Specified() const { return IsSpecified(0); }
  QString ParametroIdentificacaoCliente() const { return GetString(1); }
  void SetParametroIdentificacaoCliente(const QString &value) { SetString(1, value); }
  bool ParametroIdentificacaoCliente_Specified() const { return IsSpecified(1); }
  QString RastreamentoPedido() const { return GetString(2); }
  // A tracking text for the order. It is another way to refer to it besides the int protocol, and
  // this class does not say which wins when both are given.
  void SetRastreamentoPedido(const QString &value) { SetString(2, value); }
  bool RastreamentoPedido_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Remetente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(3); }
  void SetRemetente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(3, std::move(value)); }
  bool Remetente_Specified() const { return IsSpecified(3); }
  int protocoloIntegracaoCarga() const { return GetInt(4); }
  // The accessor name keeps the small first letter of the member, also directly after Set. Callers
  // must write it exactly so, and changing the first letter to a capital would also change where
  // the name falls in the slot order.
  void SetprotocoloIntegracaoCarga(int value) { SetInt(4, value); }
  bool protocoloIntegracaoCarga_Specified() const { return IsSpecified(4); }
  int protocoloIntegracaoPedido() const { return GetInt(5); }
  // The order's protocol, as opposed to the load's in slot 4. Both are ints with names that differ
  // in the last word, so it pays to check the argument order when filling a key.
  void SetprotocoloIntegracaoPedido(int value) { SetInt(5, value); }
  bool protocoloIntegracaoPedido_Specified() const { return IsSpecified(5); }
};

// The answer to a booking message: an outcome flag, a numeric message code, a text and a
// reference. Unlike the booking records, it has slots in character order and offers _Specified
// calls.
class RetornoBooking : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoBooking; }
  RetornoBooking() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  // A numeric code for the message text in slot 1. Programs can branch on it without depending on
  // the wording.
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString Mensagem() const { return GetString(1); }
  void SetMensagem(const QString &value) { SetString(1, value); }
  bool Mensagem_Specified() const { return IsSpecified(1); }
  QString ProtocoloReferencia() const { return GetString(2); }
  void SetProtocoloReferencia(const QString &value) { SetString(2, value); }
  bool ProtocoloReferencia_Specified() const { return IsSpecified(2); }
  bool Status() const { return GetBoolean(3); }
  // The outcome as a bool, in contrast to the Status object of Booking. A false with
  // Status_Specified also false means no outcome was given, which is not the same as a reported
  // failure.
  void SetStatus(bool value) { SetBoolean(3, value); }
  bool Status_Specified() const { return IsSpecified(3); }
};

// A toll voucher for one load, with its axle data, provider, total and list of plazas. The load is
// referred to by protocol, and the record may hold a total without any plazas.
class ValePedagio : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ValePedagio; }
  ValePedagio() : TRemotable(RemotableType) {}
  bool CompraComEixosSuspensos() const { return GetBoolean(0); }
  // States that the voucher was bought with raised axles taken into account. It does not change
  // QuantidadeEixos in slot 5, so the reader has to combine the two to know how many axles were
  // charged.
  void SetCompraComEixosSuspensos(bool value) { SetBoolean(0, value); }
  bool CompraComEixosSuspensos_Specified() const { return IsSpecified(0); }
  QString NumeroValePedagio() const { return GetString(1); }
  void SetNumeroValePedagio(const QString &value) { SetString(1, value); }
  bool NumeroValePedagio_Specified() const { return IsSpecified(1); }
  QString Observacao() const { return GetString(2); }
  void SetObservacao(const QString &value) { SetString(2, value); }
  bool Observacao_Specified() const { return IsSpecified(2); }
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::PracaValePedagio *> PracasValePedagio() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::PracaValePedagio>(3); }
  // Passes the plazas over as owned objects. The list keeps its own amounts per plaza and is not
  // used to fill the total in slot 7.
  void SetPracasValePedagio(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::PracaValePedagio>> value) { SetItemsFrom(3, std::move(value)); }
  bool PracasValePedagio_Specified() const { return IsSpecified(3); }
  int ProtocoloCarga() const { return GetInt(4); }
  void SetProtocoloCarga(int value) { SetInt(4, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(4); }
  int QuantidadeEixos() const { return GetInt(5); }
  void SetQuantidadeEixos(int value) { SetInt(5, value); }
  bool QuantidadeEixos_Specified() const { return IsSpecified(5); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoIntegracao TipoIntegradora() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoIntegracao(GetEnum(6)); }
  // The accessor is TipoIntegradora and the enum is TipoIntegracao, so a search for one name will
  // not show the other. The value names the provider as an int inside the slot.
  void SetTipoIntegradora(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoIntegracao value) { SetEnum(6, int(value)); }
  bool TipoIntegradora_Specified() const { return IsSpecified(6); }
  TXSDecimal *ValorTotalValePedagio() const { return GetDecimal(7); }
  // The total is set by the sender. With plazas of 10.50 and 8.00 in the list, this member stays
  // as it was until someone writes 18.50, so a reader who needs certainty should add up the list.
  void SetValorTotalValePedagio(std::unique_ptr<TXSDecimal> value) { SetDecimal(7, std::move(value)); }
  bool ValorTotalValePedagio_Specified() const { return IsSpecified(7); }
};

// Means of transport as a code with a description, owned by slot 264 of CargaIntegracao. The
// layout equals that of Despachante, Especie and InLand, but the distinct class keeps them from
// being assigned to one another's slots.
class ViaTransporte : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ViaTransporte; }
  ViaTransporte() : TRemotable(RemotableType) {}
  QString Codigo() const { return GetString(0); }
  // The code is what a program should match on. The description in slot 1 is a free text that can
  // vary between senders for the same code.
  void SetCodigo(const QString &value) { SetString(0, value); }
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.h"
#include "Dominio.ObjetosDeValor.Embarcador.CTe.h"
#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"
#include "Dominio.ObjetosDeValor.Embarcador.Filial.h"
#include "Dominio.ObjetosDeValor.Embarcador.Frete.h"
#include "Dominio.ObjetosDeValor.Embarcador.Frota.h"
#include "Dominio.ObjetosDeValor.Embarcador.Localidade.h"
#include "Dominio.ObjetosDeValor.Embarcador.Logistica.h"
#include "Dominio.ObjetosDeValor.Embarcador.NFe.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pedido.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pessoas.h"
#include "Dominio.ObjetosDeValor.WebService.CTe.h"
