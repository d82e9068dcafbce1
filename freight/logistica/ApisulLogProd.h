/*
 * Callers fill a request contract through its setters, hand it to an ISMP method, and read the
 * reply contract that comes back through its getters. A contract declares no data fields of its
 * own: its accessors address numbered slots kept by TRemotable, and the static RemotableType
 * passed up at construction tells that base which class it is holding. Derived contracts carry on
 * numbering where their base stops, so a slot number belongs to a whole inheritance chain. Setters
 * for nested objects take ownership, while the matching getters lend plain pointers. A proxy has
 * to be obtained from GetISMP first, and a reply must be kept alive while anything inside it is in
 * use.
 */
#pragma once
// The typed SOAP client of the cargo-risk service's SMP (a trip's monitoring request):
// the interface ISMP, its data contracts (each a type class, named with a 2, and an
// element class of the contract's own name that adds nothing), their list types, and
// GetISMP. Only flagged members are written, base members first; inherited reply members
// keep the namespace of their base. Registered once while the module loads.
#include <SOAPHTTPClient.h>

#include <memory>
#include <vector>

namespace ApisulLogProd {

// These strings are identifiers that XML compares character by character, not addresses to be
// fetched. A change of case or a slash added at the end gives a different namespace, and elements
// written under it would not be recognised. The text after the 2004/07 part follows WCF's default
// rule of using the .NET namespace of the contract class.
inline constexpr const char *NS_ApisulLog_Integracao_Modelo = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo";
inline constexpr const char *NS_ApisulLog_Integracao_Modelo_Chamada = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada";
// Three of these constants end in Modelo.Retorno and differ only in what comes before it:
// Integracao, nothing, or Negocio.Integracao. They name separate namespaces, so one can't replace
// another even though the types under them look related.
inline constexpr const char *NS_ApisulLog_Integracao_Modelo_Retorno = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno";
inline constexpr const char *NS_ApisulLog_Modelo_Filtro_SMPPlanoViagem = "http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Filtro.SMPPlanoViagem";
inline constexpr const char *NS_ApisulLog_Modelo_Retorno = "http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno";
inline constexpr const char *NS_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP = "http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP";
inline constexpr const char *NS_ApisulLog_Negocio_Integracao_Modelo_Retorno = "http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.Retorno";
// The service contract's target namespace.
inline constexpr const char *NS_Servico = "http://tempuri.org/";

// An empty root for many of the contracts below. It takes up no slot, which is why the classes
// that derive straight from it start their own numbering at 0. Giving it a member would push each
// of those numbers up by one, in the getter, the setter and the _Specified method alike.
class BaseModeloIntegracao2 : public TRemotable {
public:
  // One description for the class, shared by all its objects. Each type class redeclares this name
  // and so hides the one it inherits. Without the redeclaration, a derived class's constructor and
  // Create would quietly pick up the base's description, which knows nothing of the derived slots.
  static const TRemotableClassDef RemotableType;
  // A static function without arguments can be kept as a plain function pointer and called where
  // the concrete type is known only at run time, such as while reading a reply. It returns a bare
  // pointer from new, so whoever calls it has to take ownership.
  static TRemotable *Create() { return new BaseModeloIntegracao2; }
  BaseModeloIntegracao2() : TRemotable(RemotableType) {}

protected:
  // The way for a derived contract to put its own description in place of this one.
  // MotoristaModeloIntegracao2() passes its RemotableType here and it goes on unchanged to
  // TRemotable. If a derived class used the public constructor instead, the object would describe
  // itself as a BaseModeloIntegracao2. It is protected because a description that doesn't fit the
  // class being built would make the slot numbers meaningless.
  explicit BaseModeloIntegracao2(const TRemotableClassDef &def) : TRemotable(def) {}
};
// Default construction runs BaseModeloIntegracao2(), so such an object carries that class's
// description. Create is inherited too and still makes a BaseModeloIntegracao2, so an object that
// came from Create must not be cast down to this class. The same holds for the other pairs below,
// and it is why signatures and getters name the class with the 2.
class BaseModeloIntegracao : public BaseModeloIntegracao2 {};

// Offers both ways in which these contracts identify a trip: the pair AnoSMP and NumeroSMP, and
// the single 64-bit IdSMP. Nothing here ties the three together. Each has its own flag, so a
// request can carry the pair, the id or all of them, and the class does not check that they agree.
class BuscaSMPModeloIntegracao2 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BuscaSMPModeloIntegracao2; }
  BuscaSMPModeloIntegracao2() : TRemotable(RemotableType) {}
  // The slot holds an int and the cast keeps its low 16 bits. A year such as 2024 passes
  // unchanged, but 70000 would come out as 4464 (70000 - 65536). The setter takes a qint16, so an
  // int that is too large has already been narrowed at the call, before it reaches the slot.
  qint16 AnoSMP() const { return qint16(GetInt(0)); }
  void SetAnoSMP(qint16 value) { SetInt(0, value); }
  // Reports on the slot itself, which the value alone can't do: a 0 that was put there on purpose
  // and a member that was never given may look the same through the getter. Getter, setter and
  // this method must use the same index, since the compiler would accept three different ones.
  bool AnoSMP_Specified() const { return IsSpecified(0); }
  // Goes through GetLong because the value is 64 bits wide. Carried in an int, an id of 3000000000
  // would turn into -1294967296. Variables that pass the id on need to be qint64 as well.
  qint64 IdSMP() const { return GetLong(1); }
  void SetIdSMP(qint64 value) { SetLong(1, value); }
  bool IdSMP_Specified() const { return IsSpecified(1); }
  int NumeroSMP() const { return GetInt(2); }
  void SetNumeroSMP(int value) { SetInt(2, value); }
  bool NumeroSMP_Specified() const { return IsSpecified(2); }

protected:
  explicit BuscaSMPModeloIntegracao2(const TRemotableClassDef &def) : TRemotable(def) {}
};
class BuscaSMPModeloIntegracao : public BuscaSMPModeloIntegracao2 {};

// One entry of the list in BuscaSMPPlanoViagemModeloIntegracao2, naming a single trip by year and
// number. It has no IdSMP, so NumeroSMP sits in slot 1 here and not in slot 2 as in
// BuscaSMPModeloIntegracao2. Indexes can't be copied from one contract to another by member name.
class FiltroBuscaSMPPlanoViagem2 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new FiltroBuscaSMPPlanoViagem2; }
  FiltroBuscaSMPPlanoViagem2() : TRemotable(RemotableType) {}
  qint16 AnoSMP() const { return qint16(GetInt(0)); }
  void SetAnoSMP(qint16 value) { SetInt(0, value); }
  bool AnoSMP_Specified() const { return IsSpecified(0); }
  int NumeroSMP() const { return GetInt(1); }
  void SetNumeroSMP(int value) { SetInt(1, value); }
  bool NumeroSMP_Specified() const { return IsSpecified(1); }

protected:
  explicit FiltroBuscaSMPPlanoViagem2(const TRemotableClassDef &def) : TRemotable(def) {}
};
class FiltroBuscaSMPPlanoViagem : public FiltroBuscaSMPPlanoViagem2 {};

// Wraps the list of filters, so a single call can ask for the plans of several trips. The matching
// reply, RetornoBuscaSMPPlanoViagem2, also carries a list. Nothing in either contract promises the
// same order or length, so match the results by their AnoSMP and NumeroSMP rather than by
// position.
class BuscaSMPPlanoViagemModeloIntegracao2 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BuscaSMPPlanoViagemModeloIntegracao2; }
  BuscaSMPPlanoViagemModeloIntegracao2() : TRemotable(RemotableType) {}
  // Builds a new vector of borrowed pointers. Adding to or erasing from that vector leaves the
  // contract as it was, while a change made through one of the pointers alters the entry itself,
  // even on a const contract. The pointers must not be deleted by the caller.
  std::vector<FiltroBuscaSMPPlanoViagem2 *> BuscaSMPPlanoViagem() const { return GetItems<FiltroBuscaSMPPlanoViagem2>(0); }
  // The unique_ptr elements can't be copied, so the caller has to build the vector, fill it with
  // std::make_unique entries and pass it with std::move. After that the caller's vector should be
  // treated as spent. To keep working on an entry, fetch it again through the getter.
  void SetBuscaSMPPlanoViagem(std::vector<std::unique_ptr<FiltroBuscaSMPPlanoViagem2>> value) { SetItemsFrom(0, std::move(value)); }
  bool BuscaSMPPlanoViagem_Specified() const { return IsSpecified(0); }

protected:
  explicit BuscaSMPPlanoViagemModeloIntegracao2(const TRemotableClassDef &def) : TRemotable(def) {}
};
class BuscaSMPPlanoViagemModeloIntegracao : public BuscaSMPPlanoViagemModeloIntegracao2 {};

// Has the same shape as BuscaTiposCargaModeloIntegracao2 but belongs to the singular operation,
// BuscaTipoCarga, whose reply holds one cargo type. The two classes are unrelated to the compiler,
// so passing one where the other is expected fails to build rather than sending the wrong request.
class BuscaTipoCargaModeloIntegracao2 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BuscaTipoCargaModeloIntegracao2; }
  BuscaTipoCargaModeloIntegracao2() : TRemotable(RemotableType) {}
  QString TipoCarga() const { return GetString(0); }
  void SetTipoCarga(const QString &value) { SetString(0, value); }
  bool TipoCarga_Specified() const { return IsSpecified(0); }

protected:
  explicit BuscaTipoCargaModeloIntegracao2(const TRemotableClassDef &def) : TRemotable(def) {}
};
class BuscaTipoCargaModeloIntegracao : public BuscaTipoCargaModeloIntegracao2 {};

// The request of the plural operation, BuscaTiposCarga, answered with a list. TipoCarga is a
// single text here too: the plural refers to what comes back and not to what is asked.
class BuscaTiposCargaModeloIntegracao2 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new BuscaTiposCargaModeloIntegracao2; }
  BuscaTiposCargaModeloIntegracao2() : TRemotable(RemotableType) {}
  QString TipoCarga() const { return GetString(0); }
  void SetTipoCarga(const QString &value) { SetString(0, value); }
  bool TipoCarga_Specified() const { return IsSpecified(0); }

protected:
  explicit BuscaTiposCargaModeloIntegracao2(const TRemotableClassDef &def) : TRemotable(def) {}
};
class BuscaTiposCargaModeloIntegracao : public BuscaTiposCargaModeloIntegracao2 {};

// Identifies the trip to cancel by AnoSMP and NumeroSMP together. There is no slot for IdSMP, so
// code that kept only the 64-bit id can't fill this request directly. It could look the trip up
// with BuscaSMP first and take both values from the contract found.
class CancelaSMPModeloIntegracao2 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CancelaSMPModeloIntegracao2; }
  CancelaSMPModeloIntegracao2() : TRemotable(RemotableType) {}
  qint16 AnoSMP() const { return qint16(GetInt(0)); }
  void SetAnoSMP(qint16 value) { SetInt(0, value); }
  bool AnoSMP_Specified() const { return IsSpecified(0); }
  int NumeroSMP() const { return GetInt(1); }
  void SetNumeroSMP(int value) { SetInt(1, value); }
  bool NumeroSMP_Specified() const { return IsSpecified(1); }

protected:
  explicit CancelaSMPModeloIntegracao2(const TRemotableClassDef &def) : TRemotable(def) {}
};
class CancelaSMPModeloIntegracao : public CancelaSMPModeloIntegracao2 {};

// A latitude and longitude pair, used as a list entry in the point contracts. The two halves are
// flagged separately, so an object can hold one without the other, and both must be set for it to
// name a place.
class Coordenada2 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Coordenada2; }
  Coordenada2() : TRemotable(RemotableType) {}
  double Latitude() const { return GetDouble(0); }
  // Both setters take a double and pass it straight on without checking its range. Swapped
  // arguments therefore compile and are stored as given. A latitude lies between -90 and 90, so a
  // value such as -120 in this slot is a sign that the two were exchanged.
  void SetLatitude(double value) { SetDouble(0, value); }
  bool Latitude_Specified() const { return IsSpecified(0); }
  double Longitude() const { return GetDouble(1); }
  void SetLongitude(double value) { SetDouble(1, value); }
  bool Longitude_Specified() const { return IsSpecified(1); }

protected:
  explicit Coordenada2(const TRemotableClassDef &def) : TRemotable(def) {}
};
class Coordenada : public Coordenada2 {};

// Member for member the same layout as CancelaSMPModeloIntegracao2, yet a type of its own. Keeping
// the two apart means that a request built for cancelling can't be handed to FinalizaSMP by
// mistake.
class FinalizaSMPModeloIntegracao2 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new FinalizaSMPModeloIntegracao2; }
  FinalizaSMPModeloIntegracao2() : TRemotable(RemotableType) {}
  qint16 AnoSMP() const { return qint16(GetInt(0)); }
  void SetAnoSMP(qint16 value) { SetInt(0, value); }
  bool AnoSMP_Specified() const { return IsSpecified(0); }
  int NumeroSMP() const { return GetInt(1); }
  void SetNumeroSMP(int value) { SetInt(1, value); }
  bool NumeroSMP_Specified() const { return IsSpecified(1); }

protected:
  explicit FinalizaSMPModeloIntegracao2(const TRemotableClassDef &def) : TRemotable(def) {}
};
class FinalizaSMPModeloIntegracao : public FinalizaSMPModeloIntegracao2 {};

// The driver as full trips carry it. Slots follow the ordinal order of the member names, from
// Ativo at 0 to Sobrenome at 8, which is the order WCF's data contract serializer expects within
// one class. A new member belongs at its place in that order, and the indexes after it then have
// to move up in all three accessors.
class MotoristaModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new MotoristaModeloIntegracao2; }
  MotoristaModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  bool Ativo() const { return GetBoolean(0); }
  void SetAtivo(bool value) { SetBoolean(0, value); }
  bool Ativo_Specified() const { return IsSpecified(0); }
  // Lends a pointer to the date held in the slot. Ask DataInclusao_Specified before following it,
  // since nothing here promises a non-null pointer for a date that was never given. The pointer
  // must not be kept after the driver object is gone.
  TXSDateTime *DataInclusao() const { return GetDateTime(1); }
  void SetDataInclusao(std::unique_ptr<TXSDateTime> value) { SetDateTime(1, std::move(value)); }
  bool DataInclusao_Specified() const { return IsSpecified(1); }
  int IdMotorista() const { return GetInt(2); }
  void SetIdMotorista(int value) { SetInt(2, value); }
  bool IdMotorista_Specified() const { return IsSpecified(2); }
  int IdPais() const { return GetInt(3); }
  void SetIdPais(int value) { SetInt(3, value); }
  bool IdPais_Specified() const { return IsSpecified(3); }
  // A 16-bit number kept in an int slot, as there is no narrower kind of slot in use here. IdPais,
  // just before it, is a full int, so the two ids are not interchangeable in width: 40000 fits an
  // IdPais, but read as a qint16 it becomes -25536.
  qint16 IdTipoDocumento() const { return qint16(GetInt(4)); }
  void SetIdTipoDocumento(qint16 value) { SetInt(4, value); }
  bool IdTipoDocumento_Specified() const { return IsSpecified(4); }
  qint16 IdTipoMotorista() const { return qint16(GetInt(5)); }
  void SetIdTipoMotorista(qint16 value) { SetInt(5, value); }
  bool IdTipoMotorista_Specified() const { return IsSpecified(5); }
  QString Nome() const { return GetString(6); }
  void SetNome(const QString &value) { SetString(6, value); }
  bool Nome_Specified() const { return IsSpecified(6); }
  QString NumeroDocumento() const { return GetString(7); }
  void SetNumeroDocumento(const QString &value) { SetString(7, value); }
  bool NumeroDocumento_Specified() const { return IsSpecified(7); }
  QString Sobrenome() const { return GetString(8); }
  void SetSobrenome(const QString &value) { SetString(8, value); }
  bool Sobrenome_Specified() const { return IsSpecified(8); }

protected:
  explicit MotoristaModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class MotoristaModeloIntegracao : public MotoristaModeloIntegracao2 {};

// The goods handled at one point of a trip; a point holds a list of these. The cargo type and the
// project can each be given in two forms, as a number (IdTipoCarga, IdProjeto) or as text
// (TipoCarga, Projeto). The forms have separate slots and flags, and setting one does not fill in
// or clear the other.
class SMPPontoCargaModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new SMPPontoCargaModeloIntegracao2; }
  SMPPontoCargaModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  QString CNPJRemetente() const { return GetString(0); }
  void SetCNPJRemetente(const QString &value) { SetString(0, value); }
  bool CNPJRemetente_Specified() const { return IsSpecified(0); }
  int IdEmitente() const { return GetInt(1); }
  void SetIdEmitente(int value) { SetInt(1, value); }
  bool IdEmitente_Specified() const { return IsSpecified(1); }
  int IdProjeto() const { return GetInt(2); }
  void SetIdProjeto(int value) { SetInt(2, value); }
  bool IdProjeto_Specified() const { return IsSpecified(2); }
  // The only 64-bit id in this contract, matching the width of IdSMPPonto in
  // SMPPontoModeloIntegracao2. The other ids around it are plain ints, so copy this one through a
  // qint64 variable.
  qint64 IdSMPPonto() const { return GetLong(3); }
  void SetIdSMPPonto(qint64 value) { SetLong(3, value); }
  bool IdSMPPonto_Specified() const { return IsSpecified(3); }
  int IdTipoCarga() const { return GetInt(4); }
  void SetIdTipoCarga(int value) { SetInt(4, value); }
  bool IdTipoCarga_Specified() const { return IsSpecified(4); }
  QString Projeto() const { return GetString(5); }
  void SetProjeto(const QString &value) { SetString(5, value); }
  bool Projeto_Specified() const { return IsSpecified(5); }
  QString TipoCarga() const { return GetString(6); }
  void SetTipoCarga(const QString &value) { SetString(6, value); }
  bool TipoCarga_Specified() const { return IsSpecified(6); }
  // The amount is a TXSDecimal and not a double because it is a decimal quantity: 0.10 has no
  // exact binary form, and sums done in double can drift away from the digits that were entered.
  // The object stays with the contract, and the caller gets a pointer to look at.
  TXSDecimal *ValorCarga() const { return GetDecimal(7); }
  void SetValorCarga(std::unique_ptr<TXSDecimal> value) { SetDecimal(7, std::move(value)); }
  bool ValorCarga_Specified() const { return IsSpecified(7); }

protected:
  explicit SMPPontoCargaModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class SMPPontoCargaModeloIntegracao : public SMPPontoCargaModeloIntegracao2 {};

// A document attached to a point, which may hold further documents of the same type. Ownership
// runs downwards from each entry to its own list, so the structure is a tree. Code that visits all
// documents has to recurse, because the Documentos list of a point gives only the top level.
class SMPPontoDocumentoSMPModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new SMPPontoDocumentoSMPModeloIntegracao2; }
  SMPPontoDocumentoSMPModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  QString Documento() const { return GetString(0); }
  void SetDocumento(const QString &value) { SetString(0, value); }
  bool Documento_Specified() const { return IsSpecified(0); }
  // The result lies between 0 and 255, as the cast keeps the low 8 bits: a stored 300 would read
  // as 44. On the setter side the argument is narrowed at the call, so passing -1 stores 255 and
  // not a negative number.
  quint8 IdTipoDocumentoSMP() const { return quint8(GetInt(1)); }
  void SetIdTipoDocumentoSMP(quint8 value) { SetInt(1, value); }
  bool IdTipoDocumentoSMP_Specified() const { return IsSpecified(1); }
  // The class names itself as the element type. That is allowed because bodies written inside a
  // class are compiled once the class is complete, and the list holds pointers rather than
  // objects. An object with an empty or absent list is where a recursive walk ends.
  std::vector<SMPPontoDocumentoSMPModeloIntegracao2 *> ListDocumentoSMP() const { return GetItems<SMPPontoDocumentoSMPModeloIntegracao2>(2); }
  void SetListDocumentoSMP(std::vector<std::unique_ptr<SMPPontoDocumentoSMPModeloIntegracao2>> value) { SetItemsFrom(2, std::move(value)); }
  bool ListDocumentoSMP_Specified() const { return IsSpecified(2); }
  TXSDecimal *Valor() const { return GetDecimal(3); }
  void SetValor(std::unique_ptr<TXSDecimal> value) { SetDecimal(3, std::move(value)); }
  bool Valor_Specified() const { return IsSpecified(3); }

protected:
  explicit SMPPontoDocumentoSMPModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class SMPPontoDocumentoSMPModeloIntegracao : public SMPPontoDocumentoSMPModeloIntegracao2 {};

// One stop of a trip, with its address, its time window and its loads. It fills slots 0 to 22, and
// SMPPontoReprogramacaoModeloIntegracao2 continues at 23. A member added here moves not only the
// later slots of this class but the number used by that derived class too, and the compiler gives
// no hint when they fall out of step.
class SMPPontoModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new SMPPontoModeloIntegracao2; }
  SMPPontoModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  QString Apelido() const { return GetString(0); }
  void SetApelido(const QString &value) { SetString(0, value); }
  bool Apelido_Specified() const { return IsSpecified(0); }
  QString ApelidoRota() const { return GetString(1); }
  void SetApelidoRota(const QString &value) { SetString(1, value); }
  bool ApelidoRota_Specified() const { return IsSpecified(1); }
  QString CEP() const { return GetString(2); }
  void SetCEP(const QString &value) { SetString(2, value); }
  bool CEP_Specified() const { return IsSpecified(2); }
  QString CNPJ() const { return GetString(3); }
  void SetCNPJ(const QString &value) { SetString(3, value); }
  bool CNPJ_Specified() const { return IsSpecified(3); }
  // The elements are SMPPontoCargaModeloIntegracao2. The point contract of the PreSMP family has a
  // Cargas in the same slot 4 but with a different element type, so a list can't be moved from one
  // kind of point to the other: its entries must be rebuilt.
  std::vector<SMPPontoCargaModeloIntegracao2 *> Cargas() const { return GetItems<SMPPontoCargaModeloIntegracao2>(4); }
  void SetCargas(std::vector<std::unique_ptr<SMPPontoCargaModeloIntegracao2>> value) { SetItemsFrom(4, std::move(value)); }
  bool Cargas_Specified() const { return IsSpecified(4); }
  QString Cidade() const { return GetString(5); }
  void SetCidade(const QString &value) { SetString(5, value); }
  bool Cidade_Specified() const { return IsSpecified(5); }
  // Needs the full int. IBGE numbers a municipality with seven digits, for instance 3550308 for
  // the city of São Paulo, far beyond the 32767 that a qint16 could hold.
  int CodigoIBGECidade() const { return GetInt(6); }
  void SetCodigoIBGECidade(int value) { SetInt(6, value); }
  bool CodigoIBGECidade_Specified() const { return IsSpecified(6); }
  // A list and not a single pair, so code that wants one position has to decide which entry to
  // take and cope with an empty list. Calling front() on an empty vector is undefined behaviour.
  std::vector<Coordenada2 *> Coordenadas() const { return GetItems<Coordenada2>(7); }
  void SetCoordenadas(std::vector<std::unique_ptr<Coordenada2>> value) { SetItemsFrom(7, std::move(value)); }
  bool Coordenadas_Specified() const { return IsSpecified(7); }
  std::vector<SMPPontoDocumentoSMPModeloIntegracao2 *> Documentos() const { return GetItems<SMPPontoDocumentoSMPModeloIntegracao2>(8); }
  void SetDocumentos(std::vector<std::unique_ptr<SMPPontoDocumentoSMPModeloIntegracao2>> value) { SetItemsFrom(8, std::move(value)); }
  bool Documentos_Specified() const { return IsSpecified(8); }
  QString Endereco() const { return GetString(9); }
  void SetEndereco(const QString &value) { SetString(9, value); }
  bool Endereco_Specified() const { return IsSpecified(9); }
  QString Estado() const { return GetString(10); }
  void SetEstado(const QString &value) { SetString(10, value); }
  bool Estado_Specified() const { return IsSpecified(10); }
  int IdPontoGeografico() const { return GetInt(11); }
  void SetIdPontoGeografico(int value) { SetInt(11, value); }
  bool IdPontoGeografico_Specified() const { return IsSpecified(11); }
  // Kept by GetLong and SetLong, unlike IdPontoGeografico in the slot before it, which is an int.
  // The two numbers are separate members with separate flags, and one must not be read in place of
  // the other.
  qint64 IdSMPPonto() const { return GetLong(12); }
  void SetIdSMPPonto(qint64 value) { SetLong(12, value); }
  bool IdSMPPonto_Specified() const { return IsSpecified(12); }
  quint8 IdTipoPontoSMP() const { return quint8(GetInt(13)); }
  void SetIdTipoPontoSMP(quint8 value) { SetInt(13, value); }
  bool IdTipoPontoSMP_Specified() const { return IsSpecified(13); }
  QString Identificador() const { return GetString(14); }
  void SetIdentificador(const QString &value) { SetString(14, value); }
  bool Identificador_Specified() const { return IsSpecified(14); }
  // The end of the window has slot 15 and its beginning slot 16, since the slots follow the names
  // and Final sorts before Inicial. Both have the same type, so exchanging them by mistake would
  // compile. Nothing here checks that the beginning comes before the end.
  TXSDateTime *JanelaFinal() const { return GetDateTime(15); }
  void SetJanelaFinal(std::unique_ptr<TXSDateTime> value) { SetDateTime(15, std::move(value)); }
  bool JanelaFinal_Specified() const { return IsSpecified(15); }
  TXSDateTime *JanelaInicial() const { return GetDateTime(16); }
  void SetJanelaInicial(std::unique_ptr<TXSDateTime> value) { SetDateTime(16, std::move(value)); }
  bool JanelaInicial_Specified() const { return IsSpecified(16); }
  QString NomeRota() const { return GetString(17); }
  void SetNomeRota(const QString &value) { SetString(17, value); }
  bool NomeRota_Specified() const { return IsSpecified(17); }
  QString Pais() const { return GetString(18); }
  void SetPais(const QString &value) { SetString(18, value); }
  bool Pais_Specified() const { return IsSpecified(18); }
  TXSDateTime *PrevisaoChegada() const { return GetDateTime(19); }
  void SetPrevisaoChegada(std::unique_ptr<TXSDateTime> value) { SetDateTime(19, std::move(value)); }
  bool PrevisaoChegada_Specified() const { return IsSpecified(19); }
  int Raio() const { return GetInt(20); }
  void SetRaio(int value) { SetInt(20, value); }
  bool Raio_Specified() const { return IsSpecified(20); }
  QString Telefone() const { return GetString(21); }
  void SetTelefone(const QString &value) { SetString(21, value); }
  bool Telefone_Specified() const { return IsSpecified(21); }
  int TempoPermanencia() const { return GetInt(22); }
  void SetTempoPermanencia(int value) { SetInt(22, value); }
  bool TempoPermanencia_Specified() const { return IsSpecified(22); }

protected:
  explicit SMPPontoModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class SMPPontoModeloIntegracao : public SMPPontoModeloIntegracao2 {};

// A tracking device. Full trips can hold these in two places: in the Rastreadores list of
// SMPModeloIntegracao2 and in that of each VeiculoModeloIntegracao2. Code that needs every device
// of such a trip has to look in both.
class RastreadorModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RastreadorModeloIntegracao2; }
  RastreadorModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  QString EmitenteCNPJ() const { return GetString(0); }
  void SetEmitenteCNPJ(const QString &value) { SetString(0, value); }
  bool EmitenteCNPJ_Specified() const { return IsSpecified(0); }
  bool EquipamentoMovel() const { return GetBoolean(1); }
  void SetEquipamentoMovel(bool value) { SetBoolean(1, value); }
  bool EquipamentoMovel_Specified() const { return IsSpecified(1); }
  int IdFabricante() const { return GetInt(2); }
  void SetIdFabricante(int value) { SetInt(2, value); }
  bool IdFabricante_Specified() const { return IsSpecified(2); }
  int IdRastreador() const { return GetInt(3); }
  void SetIdRastreador(int value) { SetInt(3, value); }
  bool IdRastreador_Specified() const { return IsSpecified(3); }
  quint8 IdTipoComunicacao() const { return quint8(GetInt(4)); }
  void SetIdTipoComunicacao(quint8 value) { SetInt(4, value); }
  bool IdTipoComunicacao_Specified() const { return IsSpecified(4); }
  // Text and not a number, so leading zeros and letters survive: "00123" stays as it is, while a
  // trip through an int would leave 123.
  QString Numero() const { return GetString(5); }
  void SetNumero(const QString &value) { SetString(5, value); }
  bool Numero_Specified() const { return IsSpecified(5); }

protected:
  explicit RastreadorModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class RastreadorModeloIntegracao : public RastreadorModeloIntegracao2 {};

// The vehicle of a full trip, with 26 slots from 0 to 25. Its names sort by character code, in
// which capitals come before small letters: that is why ANTT stands before Altura. An alphabetical
// sort that ignores case would put them the other way round and give a wrong numbering.
class VeiculoModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new VeiculoModeloIntegracao2; }
  VeiculoModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  QString ANTT() const { return GetString(0); }
  void SetANTT(const QString &value) { SetString(0, value); }
  bool ANTT_Specified() const { return IsSpecified(0); }
  int Altura() const { return GetInt(1); }
  void SetAltura(int value) { SetInt(1, value); }
  bool Altura_Specified() const { return IsSpecified(1); }
  qint16 AnoFabricacao() const { return qint16(GetInt(2)); }
  void SetAnoFabricacao(qint16 value) { SetInt(2, value); }
  bool AnoFabricacao_Specified() const { return IsSpecified(2); }
  qint16 AnoModelo() const { return qint16(GetInt(3)); }
  void SetAnoModelo(qint16 value) { SetInt(3, value); }
  bool AnoModelo_Specified() const { return IsSpecified(3); }
  bool Autonomo() const { return GetBoolean(4); }
  void SetAutonomo(bool value) { SetBoolean(4, value); }
  bool Autonomo_Specified() const { return IsSpecified(4); }
  int Capacidade() const { return GetInt(5); }
  void SetCapacidade(int value) { SetInt(5, value); }
  bool Capacidade_Specified() const { return IsSpecified(5); }
  QString Chassi() const { return GetString(6); }
  void SetChassi(const QString &value) { SetString(6, value); }
  bool Chassi_Specified() const { return IsSpecified(6); }
  bool Emblemado() const { return GetBoolean(7); }
  void SetEmblemado(bool value) { SetBoolean(7, value); }
  bool Emblemado_Specified() const { return IsSpecified(7); }
  QString EmitenteCNPJ() const { return GetString(8); }
  void SetEmitenteCNPJ(const QString &value) { SetString(8, value); }
  bool EmitenteCNPJ_Specified() const { return IsSpecified(8); }
  QString Frota() const { return GetString(9); }
  void SetFrota(const QString &value) { SetString(9, value); }
  bool Frota_Specified() const { return IsSpecified(9); }
  qint16 IdCor() const { return qint16(GetInt(10)); }
  void SetIdCor(qint16 value) { SetInt(10, value); }
  bool IdCor_Specified() const { return IsSpecified(10); }
  qint16 IdPerfil() const { return qint16(GetInt(11)); }
  void SetIdPerfil(qint16 value) { SetInt(11, value); }
  bool IdPerfil_Specified() const { return IsSpecified(11); }
  qint16 IdTipoClassificacao() const { return qint16(GetInt(12)); }
  void SetIdTipoClassificacao(qint16 value) { SetInt(12, value); }
  bool IdTipoClassificacao_Specified() const { return IsSpecified(12); }
  qint16 IdTipoCombustivel() const { return qint16(GetInt(13)); }
  void SetIdTipoCombustivel(qint16 value) { SetInt(13, value); }
  bool IdTipoCombustivel_Specified() const { return IsSpecified(13); }
  quint8 IdTipoFaturamento() const { return quint8(GetInt(14)); }
  void SetIdTipoFaturamento(quint8 value) { SetInt(14, value); }
  bool IdTipoFaturamento_Specified() const { return IsSpecified(14); }
  // The slot that sets this class apart from PreSMPVeiculoModeloIntegracao2, which has no such id.
  // Up to slot 14 the two agree, and from here on the numbers drift: Largura is 16 here and 15
  // there.
  int IdVeiculo() const { return GetInt(15); }
  void SetIdVeiculo(int value) { SetInt(15, value); }
  bool IdVeiculo_Specified() const { return IsSpecified(15); }
  int Largura() const { return GetInt(16); }
  void SetLargura(int value) { SetInt(16, value); }
  bool Largura_Specified() const { return IsSpecified(16); }
  QString Marca() const { return GetString(17); }
  void SetMarca(const QString &value) { SetString(17, value); }
  bool Marca_Specified() const { return IsSpecified(17); }
  QString Modelo() const { return GetString(18); }
  void SetModelo(const QString &value) { SetString(18, value); }
  bool Modelo_Specified() const { return IsSpecified(18); }
  QString Observacao() const { return GetString(19); }
  void SetObservacao(const QString &value) { SetString(19, value); }
  bool Observacao_Specified() const { return IsSpecified(19); }
  QString Placa() const { return GetString(20); }
  void SetPlaca(const QString &value) { SetString(20, value); }
  bool Placa_Specified() const { return IsSpecified(20); }
  int Profundidade() const { return GetInt(21); }
  void SetProfundidade(int value) { SetInt(21, value); }
  bool Profundidade_Specified() const { return IsSpecified(21); }
  // Devices fitted to this particular vehicle. The pointers belong to the vehicle, which in turn
  // belongs to the trip holding it, so destroying the trip or its reply ends the life of all of
  // them at once.
  std::vector<RastreadorModeloIntegracao2 *> Rastreadores() const { return GetItems<RastreadorModeloIntegracao2>(22); }
  void SetRastreadores(std::vector<std::unique_ptr<RastreadorModeloIntegracao2>> value) { SetItemsFrom(22, std::move(value)); }
  bool Rastreadores_Specified() const { return IsSpecified(22); }
  QString Renavam() const { return GetString(23); }
  void SetRenavam(const QString &value) { SetString(23, value); }
  bool Renavam_Specified() const { return IsSpecified(23); }
  QString TipoVeiculo() const { return GetString(24); }
  void SetTipoVeiculo(const QString &value) { SetString(24, value); }
  bool TipoVeiculo_Specified() const { return IsSpecified(24); }
  // Narrowed to 16 bits like the ids above it. This is the last slot, so a member whose name sorts
  // after VelocidadeMedia can be added at 26 without renumbering anything in this class.
  qint16 VelocidadeMedia() const { return qint16(GetInt(25)); }
  void SetVelocidadeMedia(qint16 value) { SetInt(25, value); }
  bool VelocidadeMedia_Specified() const { return IsSpecified(25); }

protected:
  explicit VeiculoModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class VeiculoModeloIntegracao : public VeiculoModeloIntegracao2 {};

// Sent by AtualizaPreSMPCarregamento. It names an existing trip by AnoSMP and NumeroSMP and has
// slots for loading details, points and vehicles, but none for drivers or top-level tracking
// devices. Despite its prefix, its lists use the full point and vehicle contracts and not those of
// the PreSMP family.
class PreSMPCarregamentoModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PreSMPCarregamentoModeloIntegracao2; }
  PreSMPCarregamentoModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  qint16 AnoSMP() const { return qint16(GetInt(0)); }
  void SetAnoSMP(qint16 value) { SetInt(0, value); }
  bool AnoSMP_Specified() const { return IsSpecified(0); }
  QString CNPJEmbarcador() const { return GetString(1); }
  void SetCNPJEmbarcador(const QString &value) { SetString(1, value); }
  bool CNPJEmbarcador_Specified() const { return IsSpecified(1); }
  QString CNPJTransportadora() const { return GetString(2); }
  void SetCNPJTransportadora(const QString &value) { SetString(2, value); }
  bool CNPJTransportadora_Specified() const { return IsSpecified(2); }
  // This is the start of loading. The neighbouring contracts have DataInicioViagem instead, at
  // slot 2 in PreSMPModeloIntegracao2 and slot 3 in SMPModeloIntegracao2. The members are
  // distinct, so a date copied over from one of those changes its meaning.
  TXSDateTime *DataInicioCarregamento() const { return GetDateTime(3); }
  void SetDataInicioCarregamento(std::unique_ptr<TXSDateTime> value) { SetDateTime(3, std::move(value)); }
  bool DataInicioCarregamento_Specified() const { return IsSpecified(3); }
  QString DocumentoControle() const { return GetString(4); }
  void SetDocumentoControle(const QString &value) { SetString(4, value); }
  bool DocumentoControle_Specified() const { return IsSpecified(4); }
  qint16 IdTipoOperacao() const { return qint16(GetInt(5)); }
  void SetIdTipoOperacao(qint16 value) { SetInt(5, value); }
  bool IdTipoOperacao_Specified() const { return IsSpecified(5); }
  int NumeroSMP() const { return GetInt(6); }
  void SetNumeroSMP(int value) { SetInt(6, value); }
  bool NumeroSMP_Specified() const { return IsSpecified(6); }
  // Takes SMPPontoModeloIntegracao2 entries. Points that were built for InserePreSMP are
  // PreSMPPontoModeloIntegracao2 objects, a type that shares only the empty base with this one,
  // and so can't be reused here.
  std::vector<SMPPontoModeloIntegracao2 *> Pontos() const { return GetItems<SMPPontoModeloIntegracao2>(7); }
  void SetPontos(std::vector<std::unique_ptr<SMPPontoModeloIntegracao2>> value) { SetItemsFrom(7, std::move(value)); }
  bool Pontos_Specified() const { return IsSpecified(7); }
  std::vector<VeiculoModeloIntegracao2 *> Veiculos() const { return GetItems<VeiculoModeloIntegracao2>(8); }
  void SetVeiculos(std::vector<std::unique_ptr<VeiculoModeloIntegracao2>> value) { SetItemsFrom(8, std::move(value)); }
  bool Veiculos_Specified() const { return IsSpecified(8); }

protected:
  explicit PreSMPCarregamentoModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class PreSMPCarregamentoModeloIntegracao : public PreSMPCarregamentoModeloIntegracao2 {};

// A shorter driver than MotoristaModeloIntegracao2, without Ativo, DataInclusao, IdMotorista and
// IdPais. With those four gone, the five remaining members move down by four: Nome is slot 2 here
// and slot 6 there.
class PreSMPMotoristaModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PreSMPMotoristaModeloIntegracao2; }
  PreSMPMotoristaModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  qint16 IdTipoDocumento() const { return qint16(GetInt(0)); }
  void SetIdTipoDocumento(qint16 value) { SetInt(0, value); }
  bool IdTipoDocumento_Specified() const { return IsSpecified(0); }
  qint16 IdTipoMotorista() const { return qint16(GetInt(1)); }
  void SetIdTipoMotorista(qint16 value) { SetInt(1, value); }
  bool IdTipoMotorista_Specified() const { return IsSpecified(1); }
  QString Nome() const { return GetString(2); }
  void SetNome(const QString &value) { SetString(2, value); }
  bool Nome_Specified() const { return IsSpecified(2); }
  QString NumeroDocumento() const { return GetString(3); }
  void SetNumeroDocumento(const QString &value) { SetString(3, value); }
  bool NumeroDocumento_Specified() const { return IsSpecified(3); }
  QString Sobrenome() const { return GetString(4); }
  void SetSobrenome(const QString &value) { SetString(4, value); }
  bool Sobrenome_Specified() const { return IsSpecified(4); }

protected:
  explicit PreSMPMotoristaModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class PreSMPMotoristaModeloIntegracao : public PreSMPMotoristaModeloIntegracao2 {};

// The load of a PreSMP point. It has no numeric ids, so project and cargo type can be given as
// text alone, and code that holds an IdTipoCarga first has to find its name, for example in the
// list returned by BuscaTiposCarga. ValorCarga moves from slot 7 in the full contract to slot 3.
class PreSMPPontoCargaModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PreSMPPontoCargaModeloIntegracao2; }
  PreSMPPontoCargaModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  QString CNPJRemetente() const { return GetString(0); }
  void SetCNPJRemetente(const QString &value) { SetString(0, value); }
  bool CNPJRemetente_Specified() const { return IsSpecified(0); }
  QString Projeto() const { return GetString(1); }
  void SetProjeto(const QString &value) { SetString(1, value); }
  bool Projeto_Specified() const { return IsSpecified(1); }
  QString TipoCarga() const { return GetString(2); }
  void SetTipoCarga(const QString &value) { SetString(2, value); }
  bool TipoCarga_Specified() const { return IsSpecified(2); }
  TXSDecimal *ValorCarga() const { return GetDecimal(3); }
  void SetValorCarga(std::unique_ptr<TXSDecimal> value) { SetDecimal(3, std::move(value)); }
  bool ValorCarga_Specified() const { return IsSpecified(3); }

protected:
  explicit PreSMPPontoCargaModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class PreSMPPontoCargaModeloIntegracao : public PreSMPPontoCargaModeloIntegracao2 {};

// A point as InserePreSMP takes it. Compared with SMPPontoModeloIntegracao2 it lacks Documentos,
// IdPontoGeografico and IdSMPPonto. Slots 0 to 7 therefore agree by number, Endereco and Estado
// are one lower, and from IdTipoPontoSMP onwards each member is three lower, ending with
// TempoPermanencia at 19 instead of 22.
class PreSMPPontoModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PreSMPPontoModeloIntegracao2; }
  PreSMPPontoModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  QString Apelido() const { return GetString(0); }
  void SetApelido(const QString &value) { SetString(0, value); }
  bool Apelido_Specified() const { return IsSpecified(0); }
  QString ApelidoRota() const { return GetString(1); }
  void SetApelidoRota(const QString &value) { SetString(1, value); }
  bool ApelidoRota_Specified() const { return IsSpecified(1); }
  QString CEP() const { return GetString(2); }
  void SetCEP(const QString &value) { SetString(2, value); }
  bool CEP_Specified() const { return IsSpecified(2); }
  QString CNPJ() const { return GetString(3); }
  void SetCNPJ(const QString &value) { SetString(3, value); }
  bool CNPJ_Specified() const { return IsSpecified(3); }
  std::vector<PreSMPPontoCargaModeloIntegracao2 *> Cargas() const { return GetItems<PreSMPPontoCargaModeloIntegracao2>(4); }
  // The argument type keeps the families apart: a vector of SMPPontoCargaModeloIntegracao2 does
  // not convert to this one. Coordenadas, by contrast, uses Coordenada2 in both point classes,
  // though moving its entries across is still not possible because the getter only lends them.
  void SetCargas(std::vector<std::unique_ptr<PreSMPPontoCargaModeloIntegracao2>> value) { SetItemsFrom(4, std::move(value)); }
  bool Cargas_Specified() const { return IsSpecified(4); }
  QString Cidade() const { return GetString(5); }
  void SetCidade(const QString &value) { SetString(5, value); }
  bool Cidade_Specified() const { return IsSpecified(5); }
  int CodigoIBGECidade() const { return GetInt(6); }
  void SetCodigoIBGECidade(int value) { SetInt(6, value); }
  bool CodigoIBGECidade_Specified() const { return IsSpecified(6); }
  std::vector<Coordenada2 *> Coordenadas() const { return GetItems<Coordenada2>(7); }
  void SetCoordenadas(std::vector<std::unique_ptr<Coordenada2>> value) { SetItemsFrom(7, std::move(value)); }
  bool Coordenadas_Specified() const { return IsSpecified(7); }
  QString Endereco() const { return GetString(8); }
  void SetEndereco(const QString &value) { SetString(8, value); }
  bool Endereco_Specified() const { return IsSpecified(8); }
  QString Estado() const { return GetString(9); }
  void SetEstado(const QString &value) { SetString(9, value); }
  bool Estado_Specified() const { return IsSpecified(9); }
  // Slot 10 here against 13 in the full point. When accessors are carried over from that class,
  // this is the first one whose index falls by three, after Endereco and Estado, which fall by
  // one.
  quint8 IdTipoPontoSMP() const { return quint8(GetInt(10)); }
  void SetIdTipoPontoSMP(quint8 value) { SetInt(10, value); }
  bool IdTipoPontoSMP_Specified() const { return IsSpecified(10); }
  QString Identificador() const { return GetString(11); }
  void SetIdentificador(const QString &value) { SetString(11, value); }
  bool Identificador_Specified() const { return IsSpecified(11); }
  TXSDateTime *JanelaFinal() const { return GetDateTime(12); }
  void SetJanelaFinal(std::unique_ptr<TXSDateTime> value) { SetDateTime(12, std::move(value)); }
  bool JanelaFinal_Specified() const { return IsSpecified(12); }
  TXSDateTime *JanelaInicial() const { return GetDateTime(13); }
  void SetJanelaInicial(std::unique_ptr<TXSDateTime> value) { SetDateTime(13, std::move(value)); }
  bool JanelaInicial_Specified() const { return IsSpecified(13); }
  QString NomeRota() const { return GetString(14); }
  void SetNomeRota(const QString &value) { SetString(14, value); }
  bool NomeRota_Specified() const { return IsSpecified(14); }
  QString Pais() const { return GetString(15); }
  void SetPais(const QString &value) { SetString(15, value); }
  bool Pais_Specified() const { return IsSpecified(15); }
  TXSDateTime *PrevisaoChegada() const { return GetDateTime(16); }
  void SetPrevisaoChegada(std::unique_ptr<TXSDateTime> value) { SetDateTime(16, std::move(value)); }
  bool PrevisaoChegada_Specified() const { return IsSpecified(16); }
  int Raio() const { return GetInt(17); }
  void SetRaio(int value) { SetInt(17, value); }
  bool Raio_Specified() const { return IsSpecified(17); }
  QString Telefone() const { return GetString(18); }
  void SetTelefone(const QString &value) { SetString(18, value); }
  bool Telefone_Specified() const { return IsSpecified(18); }
  int TempoPermanencia() const { return GetInt(19); }
  void SetTempoPermanencia(int value) { SetInt(19, value); }
  bool TempoPermanencia_Specified() const { return IsSpecified(19); }

protected:
  explicit PreSMPPontoModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class PreSMPPontoModeloIntegracao : public PreSMPPontoModeloIntegracao2 {};

// The device without its IdRastreador. EmitenteCNPJ, EquipamentoMovel and IdFabricante keep their
// slots, while IdTipoComunicacao goes from 4 to 3 and Numero from 5 to 4. An integer read with a
// stale index could reach another member's slot, so compare all three accessors after any move.
class PreSMPRastreadorModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PreSMPRastreadorModeloIntegracao2; }
  PreSMPRastreadorModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  QString EmitenteCNPJ() const { return GetString(0); }
  void SetEmitenteCNPJ(const QString &value) { SetString(0, value); }
  bool EmitenteCNPJ_Specified() const { return IsSpecified(0); }
  bool EquipamentoMovel() const { return GetBoolean(1); }
  void SetEquipamentoMovel(bool value) { SetBoolean(1, value); }
  bool EquipamentoMovel_Specified() const { return IsSpecified(1); }
  int IdFabricante() const { return GetInt(2); }
  void SetIdFabricante(int value) { SetInt(2, value); }
  bool IdFabricante_Specified() const { return IsSpecified(2); }
  quint8 IdTipoComunicacao() const { return quint8(GetInt(3)); }
  void SetIdTipoComunicacao(quint8 value) { SetInt(3, value); }
  bool IdTipoComunicacao_Specified() const { return IsSpecified(3); }
  QString Numero() const { return GetString(4); }
  void SetNumero(const QString &value) { SetString(4, value); }
  bool Numero_Specified() const { return IsSpecified(4); }

protected:
  explicit PreSMPRastreadorModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class PreSMPRastreadorModeloIntegracao : public PreSMPRastreadorModeloIntegracao2 {};

// The vehicle without IdVeiculo, Rastreadores and VelocidadeMedia, which leaves 23 slots. Because
// it has no device list, devices sent with InserePreSMP go in the Rastreadores list of
// PreSMPModeloIntegracao2, and the vehicle object gives no way to say which of them it carries.
class PreSMPVeiculoModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PreSMPVeiculoModeloIntegracao2; }
  PreSMPVeiculoModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  QString ANTT() const { return GetString(0); }
  void SetANTT(const QString &value) { SetString(0, value); }
  bool ANTT_Specified() const { return IsSpecified(0); }
  int Altura() const { return GetInt(1); }
  void SetAltura(int value) { SetInt(1, value); }
  bool Altura_Specified() const { return IsSpecified(1); }
  qint16 AnoFabricacao() const { return qint16(GetInt(2)); }
  void SetAnoFabricacao(qint16 value) { SetInt(2, value); }
  bool AnoFabricacao_Specified() const { return IsSpecified(2); }
  qint16 AnoModelo() const { return qint16(GetInt(3)); }
  void SetAnoModelo(qint16 value) { SetInt(3, value); }
  bool AnoModelo_Specified() const { return IsSpecified(3); }
  bool Autonomo() const { return GetBoolean(4); }
  void SetAutonomo(bool value) { SetBoolean(4, value); }
  bool Autonomo_Specified() const { return IsSpecified(4); }
  int Capacidade() const { return GetInt(5); }
  void SetCapacidade(int value) { SetInt(5, value); }
  bool Capacidade_Specified() const { return IsSpecified(5); }
  QString Chassi() const { return GetString(6); }
  void SetChassi(const QString &value) { SetString(6, value); }
  bool Chassi_Specified() const { return IsSpecified(6); }
  bool Emblemado() const { return GetBoolean(7); }
  void SetEmblemado(bool value) { SetBoolean(7, value); }
  bool Emblemado_Specified() const { return IsSpecified(7); }
  QString EmitenteCNPJ() const { return GetString(8); }
  void SetEmitenteCNPJ(const QString &value) { SetString(8, value); }
  bool EmitenteCNPJ_Specified() const { return IsSpecified(8); }
  QString Frota() const { return GetString(9); }
  void SetFrota(const QString &value) { SetString(9, value); }
  bool Frota_Specified() const { return IsSpecified(9); }
  qint16 IdCor() const { return qint16(GetInt(10)); }
  void SetIdCor(qint16 value) { SetInt(10, value); }
  bool IdCor_Specified() const { return IsSpecified(10); }
  qint16 IdPerfil() const { return qint16(GetInt(11)); }
  void SetIdPerfil(qint16 value) { SetInt(11, value); }
  bool IdPerfil_Specified() const { return IsSpecified(11); }
  qint16 IdTipoClassificacao() const { return qint16(GetInt(12)); }
  void SetIdTipoClassificacao(qint16 value) { SetInt(12, value); }
  bool IdTipoClassificacao_Specified() const { return IsSpecified(12); }
  qint16 IdTipoCombustivel() const { return qint16(GetInt(13)); }
  void SetIdTipoCombustivel(qint16 value) { SetInt(13, value); }
  bool IdTipoCombustivel_Specified() const { return IsSpecified(13); }
  quint8 IdTipoFaturamento() const { return quint8(GetInt(14)); }
  void SetIdTipoFaturamento(quint8 value) { SetInt(14, value); }
  bool IdTipoFaturamento_Specified() const { return IsSpecified(14); }
  // From here to Profundidade each index is one lower than in VeiculoModeloIntegracao2, as
  // IdVeiculo is not there to take slot 15.
  int Largura() const { return GetInt(15); }
  void SetLargura(int value) { SetInt(15, value); }
  bool Largura_Specified() const { return IsSpecified(15); }
  QString Marca() const { return GetString(16); }
  void SetMarca(const QString &value) { SetString(16, value); }
  bool Marca_Specified() const { return IsSpecified(16); }
  QString Modelo() const { return GetString(17); }
  void SetModelo(const QString &value) { SetString(17, value); }
  bool Modelo_Specified() const { return IsSpecified(17); }
  QString Observacao() const { return GetString(18); }
  void SetObservacao(const QString &value) { SetString(18, value); }
  bool Observacao_Specified() const { return IsSpecified(18); }
  QString Placa() const { return GetString(19); }
  void SetPlaca(const QString &value) { SetString(19, value); }
  bool Placa_Specified() const { return IsSpecified(19); }
  int Profundidade() const { return GetInt(20); }
  void SetProfundidade(int value) { SetInt(20, value); }
  bool Profundidade_Specified() const { return IsSpecified(20); }
  // Two lower than the 23 of the full vehicle: IdVeiculo and Rastreadores both sort before Renavam
  // and are both absent. TipoVeiculo follows with 22 against 24.
  QString Renavam() const { return GetString(21); }
  void SetRenavam(const QString &value) { SetString(21, value); }
  bool Renavam_Specified() const { return IsSpecified(21); }
  QString TipoVeiculo() const { return GetString(22); }
  void SetTipoVeiculo(const QString &value) { SetString(22, value); }
  bool TipoVeiculo_Specified() const { return IsSpecified(22); }

protected:
  explicit PreSMPVeiculoModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class PreSMPVeiculoModeloIntegracao : public PreSMPVeiculoModeloIntegracao2 {};

// The root of what InserePreSMP sends. It has no AnoSMP, NumeroSMP or IdSMP, unlike
// SMPModeloIntegracao2: the year and the number come back in RetornoInserePreSMP2. Its four lists
// take the PreSMP variants of driver, point, device and vehicle.
class PreSMPModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PreSMPModeloIntegracao2; }
  PreSMPModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  QString CNPJEmbarcador() const { return GetString(0); }
  void SetCNPJEmbarcador(const QString &value) { SetString(0, value); }
  bool CNPJEmbarcador_Specified() const { return IsSpecified(0); }
  QString CNPJTransportadora() const { return GetString(1); }
  void SetCNPJTransportadora(const QString &value) { SetString(1, value); }
  bool CNPJTransportadora_Specified() const { return IsSpecified(1); }
  TXSDateTime *DataInicioViagem() const { return GetDateTime(2); }
  void SetDataInicioViagem(std::unique_ptr<TXSDateTime> value) { SetDateTime(2, std::move(value)); }
  bool DataInicioViagem_Specified() const { return IsSpecified(2); }
  QString DocumentoControle() const { return GetString(3); }
  void SetDocumentoControle(const QString &value) { SetString(3, value); }
  bool DocumentoControle_Specified() const { return IsSpecified(3); }
  qint16 IdTipoOperacao() const { return qint16(GetInt(4)); }
  void SetIdTipoOperacao(qint16 value) { SetInt(4, value); }
  bool IdTipoOperacao_Specified() const { return IsSpecified(4); }
  // The list gives borrowed pointers to drivers owned by this contract. To build a trip, fill a
  // vector of unique_ptr first and give it to SetMotoristas in one go; pushing onto the vector
  // returned here changes only that temporary copy.
  std::vector<PreSMPMotoristaModeloIntegracao2 *> Motoristas() const { return GetItems<PreSMPMotoristaModeloIntegracao2>(5); }
  void SetMotoristas(std::vector<std::unique_ptr<PreSMPMotoristaModeloIntegracao2>> value) { SetItemsFrom(5, std::move(value)); }
  bool Motoristas_Specified() const { return IsSpecified(5); }
  QString NomeRota() const { return GetString(6); }
  void SetNomeRota(const QString &value) { SetString(6, value); }
  bool NomeRota_Specified() const { return IsSpecified(6); }
  QString Observacao() const { return GetString(7); }
  void SetObservacao(const QString &value) { SetString(7, value); }
  bool Observacao_Specified() const { return IsSpecified(7); }
  std::vector<PreSMPPontoModeloIntegracao2 *> Pontos() const { return GetItems<PreSMPPontoModeloIntegracao2>(8); }
  void SetPontos(std::vector<std::unique_ptr<PreSMPPontoModeloIntegracao2>> value) { SetItemsFrom(8, std::move(value)); }
  bool Pontos_Specified() const { return IsSpecified(8); }
  // Devices hang directly on the trip in this family. For a full trip the entries are of type
  // RastreadorModeloIntegracao2 and can also sit under a vehicle, so converting from one form to
  // the other has to gather them from both levels.
  std::vector<PreSMPRastreadorModeloIntegracao2 *> Rastreadores() const { return GetItems<PreSMPRastreadorModeloIntegracao2>(9); }
  void SetRastreadores(std::vector<std::unique_ptr<PreSMPRastreadorModeloIntegracao2>> value) { SetItemsFrom(9, std::move(value)); }
  bool Rastreadores_Specified() const { return IsSpecified(9); }
  std::vector<PreSMPVeiculoModeloIntegracao2 *> Veiculos() const { return GetItems<PreSMPVeiculoModeloIntegracao2>(10); }
  void SetVeiculos(std::vector<std::unique_ptr<PreSMPVeiculoModeloIntegracao2>> value) { SetItemsFrom(10, std::move(value)); }
  bool Veiculos_Specified() const { return IsSpecified(10); }

protected:
  explicit PreSMPModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class PreSMPModeloIntegracao : public PreSMPModeloIntegracao2 {};

// A full point plus a status, used for changing a trip's plan. It inherits slots 0 to 22, and its
// only own member comes after them even though StatusPonto would sort before Telefone: names are
// ordered within each class, with the whole of the base ahead.
class SMPPontoReprogramacaoModeloIntegracao2 : public SMPPontoModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new SMPPontoReprogramacaoModeloIntegracao2; }
  // Passes its own description through the protected constructor of the point class, which hands
  // it on through BaseModeloIntegracao2 to TRemotable. The chain has to be unbroken, for slot 23
  // exists only in the description of this class and not in that of its base.
  SMPPontoReprogramacaoModeloIntegracao2() : SMPPontoModeloIntegracao2(RemotableType) {}
  int StatusPonto() const { return GetInt(23); }
  void SetStatusPonto(int value) { SetInt(23, value); }
  bool StatusPonto_Specified() const { return IsSpecified(23); }

protected:
  explicit SMPPontoReprogramacaoModeloIntegracao2(const TRemotableClassDef &def) : SMPPontoModeloIntegracao2(def) {}
};
class SMPPontoReprogramacaoModeloIntegracao : public SMPPontoReprogramacaoModeloIntegracao2 {};

// Sent by ReprogramaSMP. The trip is found by AnoSMP and NumeroSMP, and the rest is limited to a
// route name and a list of points: drivers, vehicles and devices have no slot here.
class ReprogramaSMPModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ReprogramaSMPModeloIntegracao2; }
  ReprogramaSMPModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  qint16 AnoSMP() const { return qint16(GetInt(0)); }
  void SetAnoSMP(qint16 value) { SetInt(0, value); }
  bool AnoSMP_Specified() const { return IsSpecified(0); }
  QString NomeRota() const { return GetString(1); }
  void SetNomeRota(const QString &value) { SetString(1, value); }
  bool NomeRota_Specified() const { return IsSpecified(1); }
  int NumeroSMP() const { return GetInt(2); }
  void SetNumeroSMP(int value) { SetInt(2, value); }
  bool NumeroSMP_Specified() const { return IsSpecified(2); }
  std::vector<SMPPontoReprogramacaoModeloIntegracao2 *> Pontos() const { return GetItems<SMPPontoReprogramacaoModeloIntegracao2>(3); }
  // Accepts the derived point type only. A std::vector of unique_ptr to SMPPontoModeloIntegracao2
  // is not convertible to this one, and points read from a trip found with BuscaSMP belong to that
  // reply. Changing a plan therefore means building new point objects and copying the members
  // across.
  void SetPontos(std::vector<std::unique_ptr<SMPPontoReprogramacaoModeloIntegracao2>> value) { SetItemsFrom(3, std::move(value)); }
  bool Pontos_Specified() const { return IsSpecified(3); }

protected:
  explicit ReprogramaSMPModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class ReprogramaSMPModeloIntegracao : public ReprogramaSMPModeloIntegracao2 {};

// One message of a reply, with a numeric code and a text. The same class serves errors, warnings
// and successes, so an object does not tell which kind it is: that follows from the list it was
// found in.
class RetornoMensagem2 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoMensagem2; }
  RetornoMensagem2() : TRemotable(RemotableType) {}
  int Codigo() const { return GetInt(0); }
  void SetCodigo(int value) { SetInt(0, value); }
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString Mensagem() const { return GetString(1); }
  void SetMensagem(const QString &value) { SetString(1, value); }
  bool Mensagem_Specified() const { return IsSpecified(1); }

protected:
  explicit RetornoMensagem2(const TRemotableClassDef &def) : TRemotable(def) {}
};
class RetornoMensagem : public RetornoMensagem2 {};

// The common head of all the replies: the errors in slot 0 and the outcome in slot 1. Derived
// replies start at 2, or at 4 when they derive from RetornoMensagemModelo2. A new member here
// would therefore mean renumbering in each reply class of the namespace, so search all of them for
// hard-coded indexes.
class RetornoModelo2 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoModelo2; }
  RetornoModelo2() : TRemotable(RemotableType) {}
  // Belongs to the reply, so copy the texts before letting the reply go. The list can hold several
  // messages, and code that shows only the first would hide the others.
  std::vector<RetornoMensagem2 *> MensagensErro() const { return GetItems<RetornoMensagem2>(0); }
  void SetMensagensErro(std::vector<std::unique_ptr<RetornoMensagem2>> value) { SetItemsFrom(0, std::move(value)); }
  bool MensagensErro_Specified() const { return IsSpecified(0); }
  // The service's own verdict, separate from the exceptions raised when the exchange fails. ISMP's
  // Call does not look at it, so a refused request can come back as an ordinary reply, and callers
  // have to test this before using the remaining members. TransacaoOk_Specified tells an explicit
  // false from an answer that was left out.
  bool TransacaoOk() const { return GetBoolean(1); }
  void SetTransacaoOk(bool value) { SetBoolean(1, value); }
  bool TransacaoOk_Specified() const { return IsSpecified(1); }

protected:
  explicit RetornoModelo2(const TRemotableClassDef &def) : TRemotable(def) {}
};
class RetornoModelo : public RetornoModelo2 {};

// Extends the common reply with warnings and successes, in slots 2 and 3. The replies of the
// operations that insert, reprogram or update a trip derive from it, while those that search,
// cancel or finish derive directly from RetornoModelo2 and have only the error list.
class RetornoMensagemModelo2 : public RetornoModelo2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoMensagemModelo2; }
  RetornoMensagemModelo2() : RetornoModelo2(RemotableType) {}
  // Kept apart from MensagensErro, so a reply may hold warnings whatever its TransacaoOk says.
  // Nothing in the client raises or logs them from here; they are seen only if the caller reads
  // this list.
  std::vector<RetornoMensagem2 *> MensagensAviso() const { return GetItems<RetornoMensagem2>(2); }
  void SetMensagensAviso(std::vector<std::unique_ptr<RetornoMensagem2>> value) { SetItemsFrom(2, std::move(value)); }
  bool MensagensAviso_Specified() const { return IsSpecified(2); }
  std::vector<RetornoMensagem2 *> MensagensSucesso() const { return GetItems<RetornoMensagem2>(3); }
  void SetMensagensSucesso(std::vector<std::unique_ptr<RetornoMensagem2>> value) { SetItemsFrom(3, std::move(value)); }
  bool MensagensSucesso_Specified() const { return IsSpecified(3); }

protected:
  explicit RetornoMensagemModelo2(const TRemotableClassDef &def) : RetornoModelo2(def) {}
};
class RetornoMensagemModelo : public RetornoMensagemModelo2 {};

// The reply to AtualizaPreSMPCarregamento. Its own members start at 4, after two slots from
// RetornoModelo2 and two from RetornoMensagemModelo2.
class RetornoAtualizaPreSMPCarregamento2 : public RetornoMensagemModelo2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoAtualizaPreSMPCarregamento2; }
  RetornoAtualizaPreSMPCarregamento2() : RetornoMensagemModelo2(RemotableType) {}
  // The index counts through three levels: MensagensErro 0, TransacaoOk 1, MensagensAviso 2,
  // MensagensSucesso 3, and then this one. An index of 0 here would address the error list and not
  // a number.
  qint16 AnoSMP() const { return qint16(GetInt(4)); }
  void SetAnoSMP(qint16 value) { SetInt(4, value); }
  bool AnoSMP_Specified() const { return IsSpecified(4); }
  int NumeroSMP() const { return GetInt(5); }
  void SetNumeroSMP(int value) { SetInt(5, value); }
  bool NumeroSMP_Specified() const { return IsSpecified(5); }

protected:
  explicit RetornoAtualizaPreSMPCarregamento2(const TRemotableClassDef &def) : RetornoMensagemModelo2(def) {}
};
class RetornoAtualizaPreSMPCarregamento : public RetornoAtualizaPreSMPCarregamento2 {};

// One line of the list returned by BuscaListaSMP. It has NumeroSMP but no AnoSMP or IdSMP, so a
// request that wants the year, such as CancelaSMPModeloIntegracao2, can't be completed from this
// contract alone.
class SMPResumidaModeloIntegracao2 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new SMPResumidaModeloIntegracao2; }
  SMPResumidaModeloIntegracao2() : TRemotable(RemotableType) {}
  QString CNPJTransportadora() const { return GetString(0); }
  void SetCNPJTransportadora(const QString &value) { SetString(0, value); }
  bool CNPJTransportadora_Specified() const { return IsSpecified(0); }
  TXSDateTime *DataInicioViagem() const { return GetDateTime(1); }
  void SetDataInicioViagem(std::unique_ptr<TXSDateTime> value) { SetDateTime(1, std::move(value)); }
  bool DataInicioViagem_Specified() const { return IsSpecified(1); }
  QString DocumentoControle() const { return GetString(2); }
  void SetDocumentoControle(const QString &value) { SetString(2, value); }
  bool DocumentoControle_Specified() const { return IsSpecified(2); }
  QString Frota() const { return GetString(3); }
  void SetFrota(const QString &value) { SetString(3, value); }
  bool Frota_Specified() const { return IsSpecified(3); }
  int NumeroSMP() const { return GetInt(4); }
  void SetNumeroSMP(int value) { SetInt(4, value); }
  bool NumeroSMP_Specified() const { return IsSpecified(4); }
  QString Placa() const { return GetString(5); }
  void SetPlaca(const QString &value) { SetString(5, value); }
  bool Placa_Specified() const { return IsSpecified(5); }
  // The status is text, in this contract and in SMPModeloIntegracao2. No list of possible values
  // is given here, so code that compares it should have a branch for a text it does not know.
  QString Status() const { return GetString(6); }
  void SetStatus(const QString &value) { SetString(6, value); }
  bool Status_Specified() const { return IsSpecified(6); }

protected:
  explicit SMPResumidaModeloIntegracao2(const TRemotableClassDef &def) : TRemotable(def) {}
};
class SMPResumidaModeloIntegracao : public SMPResumidaModeloIntegracao2 {};

// The errors and outcome come from the base and the summaries are in slot 2. An empty list by
// itself doesn't tell "no trips" from "the request was refused", so check TransacaoOk first.
class RetornoBuscaListaSMP2 : public RetornoModelo2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoBuscaListaSMP2; }
  RetornoBuscaListaSMP2() : RetornoModelo2(RemotableType) {}
  std::vector<SMPResumidaModeloIntegracao2 *> ListaResumidaSMPs() const { return GetItems<SMPResumidaModeloIntegracao2>(2); }
  void SetListaResumidaSMPs(std::vector<std::unique_ptr<SMPResumidaModeloIntegracao2>> value) { SetItemsFrom(2, std::move(value)); }
  bool ListaResumidaSMPs_Specified() const { return IsSpecified(2); }

protected:
  explicit RetornoBuscaListaSMP2(const TRemotableClassDef &def) : RetornoModelo2(def) {}
};
class RetornoBuscaListaSMP : public RetornoBuscaListaSMP2 {};

// The full trip, and the one large contract that travels both ways: InsereSMP sends it and
// RetornoBuscaSMP2 brings it back. That explains why it can hold the identifying numbers as well
// as the details a caller enters. Its 20 slots run from AnoSMP at 0 to Veiculos at 19.
class SMPModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new SMPModeloIntegracao2; }
  SMPModeloIntegracao2() : BaseModeloIntegracao2(RemotableType) {}
  qint16 AnoSMP() const { return qint16(GetInt(0)); }
  void SetAnoSMP(qint16 value) { SetInt(0, value); }
  bool AnoSMP_Specified() const { return IsSpecified(0); }
  QString CNPJEmbarcador() const { return GetString(1); }
  void SetCNPJEmbarcador(const QString &value) { SetString(1, value); }
  bool CNPJEmbarcador_Specified() const { return IsSpecified(1); }
  QString CNPJTransportadora() const { return GetString(2); }
  void SetCNPJTransportadora(const QString &value) { SetString(2, value); }
  bool CNPJTransportadora_Specified() const { return IsSpecified(2); }
  TXSDateTime *DataInicioViagem() const { return GetDateTime(3); }
  void SetDataInicioViagem(std::unique_ptr<TXSDateTime> value) { SetDateTime(3, std::move(value)); }
  bool DataInicioViagem_Specified() const { return IsSpecified(3); }
  QString DocumentoControle() const { return GetString(4); }
  void SetDocumentoControle(const QString &value) { SetString(4, value); }
  bool DocumentoControle_Specified() const { return IsSpecified(4); }
  // The shipper can be named by this number or by CNPJEmbarcador, and the carrier likewise by
  // IdEmitenteTransportadora or CNPJTransportadora. They are independent slots: changing one
  // leaves the other as it was, so clearing up a wrong party may take two changes.
  int IdEmitenteEmbarcador() const { return GetInt(5); }
  void SetIdEmitenteEmbarcador(int value) { SetInt(5, value); }
  bool IdEmitenteEmbarcador_Specified() const { return IsSpecified(5); }
  int IdEmitenteTransportadora() const { return GetInt(6); }
  void SetIdEmitenteTransportadora(int value) { SetInt(6, value); }
  bool IdEmitenteTransportadora_Specified() const { return IsSpecified(6); }
  int IdRota() const { return GetInt(7); }
  void SetIdRota(int value) { SetInt(7, value); }
  bool IdRota_Specified() const { return IsSpecified(7); }
  // The 64-bit id that InserePontoSMP asks for. When only year and number are known, BuscaSMP can
  // be used to fetch this contract, and the id is then read from here.
  qint64 IdSMP() const { return GetLong(8); }
  void SetIdSMP(qint64 value) { SetLong(8, value); }
  bool IdSMP_Specified() const { return IsSpecified(8); }
  qint16 IdTipoOperacao() const { return qint16(GetInt(9)); }
  void SetIdTipoOperacao(qint16 value) { SetInt(9, value); }
  bool IdTipoOperacao_Specified() const { return IsSpecified(9); }
  QString Manifesto() const { return GetString(10); }
  void SetManifesto(const QString &value) { SetString(10, value); }
  bool Manifesto_Specified() const { return IsSpecified(10); }
  // Full drivers, nine slots each, and not the short PreSMP ones. A trip found by BuscaSMP and the
  // one being sent to InsereSMP use the same element type, but the objects of the first stay owned
  // by its reply and have to be copied to go into the second.
  std::vector<MotoristaModeloIntegracao2 *> Motoristas() const { return GetItems<MotoristaModeloIntegracao2>(11); }
  void SetMotoristas(std::vector<std::unique_ptr<MotoristaModeloIntegracao2>> value) { SetItemsFrom(11, std::move(value)); }
  bool Motoristas_Specified() const { return IsSpecified(11); }
  QString NomeRota() const { return GetString(12); }
  void SetNomeRota(const QString &value) { SetString(12, value); }
  bool NomeRota_Specified() const { return IsSpecified(12); }
  QString NomeSolicitante() const { return GetString(13); }
  void SetNomeSolicitante(const QString &value) { SetString(13, value); }
  bool NomeSolicitante_Specified() const { return IsSpecified(13); }
  int NumeroSMP() const { return GetInt(14); }
  void SetNumeroSMP(int value) { SetInt(14, value); }
  bool NumeroSMP_Specified() const { return IsSpecified(14); }
  QString Observacao() const { return GetString(15); }
  void SetObservacao(const QString &value) { SetString(15, value); }
  bool Observacao_Specified() const { return IsSpecified(15); }
  // The returned vector has exactly the type that InserePontoSMP takes, so the points of a trip
  // built locally can be passed on directly. The trip object must outlive that call, because the
  // vector holds only borrowed pointers.
  std::vector<SMPPontoModeloIntegracao2 *> Pontos() const { return GetItems<SMPPontoModeloIntegracao2>(16); }
  void SetPontos(std::vector<std::unique_ptr<SMPPontoModeloIntegracao2>> value) { SetItemsFrom(16, std::move(value)); }
  bool Pontos_Specified() const { return IsSpecified(16); }
  std::vector<RastreadorModeloIntegracao2 *> Rastreadores() const { return GetItems<RastreadorModeloIntegracao2>(17); }
  void SetRastreadores(std::vector<std::unique_ptr<RastreadorModeloIntegracao2>> value) { SetItemsFrom(17, std::move(value)); }
  bool Rastreadores_Specified() const { return IsSpecified(17); }
  QString Status() const { return GetString(18); }
  void SetStatus(const QString &value) { SetString(18, value); }
  bool Status_Specified() const { return IsSpecified(18); }
  std::vector<VeiculoModeloIntegracao2 *> Veiculos() const { return GetItems<VeiculoModeloIntegracao2>(19); }
  void SetVeiculos(std::vector<std::unique_ptr<VeiculoModeloIntegracao2>> value) { SetItemsFrom(19, std::move(value)); }
  bool Veiculos_Specified() const { return IsSpecified(19); }

protected:
  explicit SMPModeloIntegracao2(const TRemotableClassDef &def) : BaseModeloIntegracao2(def) {}
};
class SMPModeloIntegracao : public SMPModeloIntegracao2 {};

// Adds a single nested contract to the common reply, where the list searches add a vector. The
// reply owns the trip, and through it all the drivers, points, devices and vehicles below.
class RetornoBuscaSMP2 : public RetornoModelo2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoBuscaSMP2; }
  RetornoBuscaSMP2() : RetornoModelo2(RemotableType) {}
  // Lends the trip and does not release it. In a statement like auto *t = api.BuscaSMP(token,
  // q)->SMP(); the temporary reply is destroyed at the semicolon and t is left dangling. Store the
  // reply in a variable first, then check SMP_Specified before following the pointer.
  SMPModeloIntegracao2 *SMP() const { return GetContractAs<SMPModeloIntegracao2>(2); }
  void SetSMP(std::unique_ptr<SMPModeloIntegracao2> value) { SetContractFrom(2, std::move(value)); }
  bool SMP_Specified() const { return IsSpecified(2); }

protected:
  explicit RetornoBuscaSMP2(const TRemotableClassDef &def) : RetornoModelo2(def) {}
};
class RetornoBuscaSMP : public RetornoBuscaSMP2 {};

// A place of interest along the route, made of texts only. It has no id or coordinates and does
// not derive from the point contract, so it can't take the place of a stop in the Pontos list.
class SMPPlanoViagemPontoInteresseModeloIntegracao2 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new SMPPlanoViagemPontoInteresseModeloIntegracao2; }
  SMPPlanoViagemPontoInteresseModeloIntegracao2() : TRemotable(RemotableType) {}
  QString Cidade() const { return GetString(0); }
  void SetCidade(const QString &value) { SetString(0, value); }
  bool Cidade_Specified() const { return IsSpecified(0); }
  QString Endereco() const { return GetString(1); }
  void SetEndereco(const QString &value) { SetString(1, value); }
  bool Endereco_Specified() const { return IsSpecified(1); }
  QString Identificador() const { return GetString(2); }
  void SetIdentificador(const QString &value) { SetString(2, value); }
  bool Identificador_Specified() const { return IsSpecified(2); }
  QString Tipo() const { return GetString(3); }
  void SetTipo(const QString &value) { SetString(3, value); }
  bool Tipo_Specified() const { return IsSpecified(3); }
  QString UF() const { return GetString(4); }
  void SetUF(const QString &value) { SetString(4, value); }
  bool UF_Specified() const { return IsSpecified(4); }

protected:
  explicit SMPPlanoViagemPontoInteresseModeloIntegracao2(const TRemotableClassDef &def) : TRemotable(def) {}
};
class SMPPlanoViagemPontoInteresseModeloIntegracao : public SMPPlanoViagemPontoInteresseModeloIntegracao2 {};

// A trip as the plan search describes it, meant for reading. Parties and operation are given as
// texts (Embarcador, Transportador, TipoOperacao), where SMPModeloIntegracao2 has CNPJ and id
// members. The two don't convert into each other, and a plan does not hold all that InsereSMP
// could send.
class SMPPlanoViagemModeloIntegracao2 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new SMPPlanoViagemModeloIntegracao2; }
  SMPPlanoViagemModeloIntegracao2() : TRemotable(RemotableType) {}
  qint16 AnoSMP() const { return qint16(GetInt(0)); }
  void SetAnoSMP(qint16 value) { SetInt(0, value); }
  bool AnoSMP_Specified() const { return IsSpecified(0); }
  QString DescricaoRota() const { return GetString(1); }
  void SetDescricaoRota(const QString &value) { SetString(1, value); }
  bool DescricaoRota_Specified() const { return IsSpecified(1); }
  QString DocumentoControle() const { return GetString(2); }
  void SetDocumentoControle(const QString &value) { SetString(2, value); }
  bool DocumentoControle_Specified() const { return IsSpecified(2); }
  QString Embarcador() const { return GetString(3); }
  void SetEmbarcador(const QString &value) { SetString(3, value); }
  bool Embarcador_Specified() const { return IsSpecified(3); }
  QString LocalizacaoDestino() const { return GetString(4); }
  void SetLocalizacaoDestino(const QString &value) { SetString(4, value); }
  bool LocalizacaoDestino_Specified() const { return IsSpecified(4); }
  QString LocalizacaoOrigem() const { return GetString(5); }
  void SetLocalizacaoOrigem(const QString &value) { SetString(5, value); }
  bool LocalizacaoOrigem_Specified() const { return IsSpecified(5); }
  // Here, as with Pontos and Veiculos below, the elements are the same classes that
  // SMPModeloIntegracao2 uses, so a helper that handles one driver, point or vehicle works for
  // both kinds of trip.
  std::vector<MotoristaModeloIntegracao2 *> Motoristas() const { return GetItems<MotoristaModeloIntegracao2>(6); }
  void SetMotoristas(std::vector<std::unique_ptr<MotoristaModeloIntegracao2>> value) { SetItemsFrom(6, std::move(value)); }
  bool Motoristas_Specified() const { return IsSpecified(6); }
  int NumeroSMP() const { return GetInt(7); }
  void SetNumeroSMP(int value) { SetInt(7, value); }
  bool NumeroSMP_Specified() const { return IsSpecified(7); }
  QString ObservacaoSMP() const { return GetString(8); }
  void SetObservacaoSMP(const QString &value) { SetString(8, value); }
  bool ObservacaoSMP_Specified() const { return IsSpecified(8); }
  QString OrientacoesGerais() const { return GetString(9); }
  void SetOrientacoesGerais(const QString &value) { SetString(9, value); }
  bool OrientacoesGerais_Specified() const { return IsSpecified(9); }
  std::vector<SMPPontoModeloIntegracao2 *> Pontos() const { return GetItems<SMPPontoModeloIntegracao2>(10); }
  void SetPontos(std::vector<std::unique_ptr<SMPPontoModeloIntegracao2>> value) { SetItemsFrom(10, std::move(value)); }
  bool Pontos_Specified() const { return IsSpecified(10); }
  // Separate from Pontos, which holds the stops. The sorted names put it directly after that list,
  // in slot 11, and the two getters return different pointer types, so mixing them up is caught at
  // compile time.
  std::vector<SMPPlanoViagemPontoInteresseModeloIntegracao2 *> PontosInteresse() const { return GetItems<SMPPlanoViagemPontoInteresseModeloIntegracao2>(11); }
  void SetPontosInteresse(std::vector<std::unique_ptr<SMPPlanoViagemPontoInteresseModeloIntegracao2>> value) { SetItemsFrom(11, std::move(value)); }
  bool PontosInteresse_Specified() const { return IsSpecified(11); }
  // The expected arrival of the trip as a whole. Each SMPPontoModeloIntegracao2 in Pontos has a
  // PrevisaoChegada of its own, at slot 19 of that class, and nothing here keeps the last stop's
  // value equal to this one.
  TXSDateTime *PrevisaoChegada() const { return GetDateTime(12); }
  void SetPrevisaoChegada(std::unique_ptr<TXSDateTime> value) { SetDateTime(12, std::move(value)); }
  bool PrevisaoChegada_Specified() const { return IsSpecified(12); }
  TXSDateTime *PrevisaoInicio() const { return GetDateTime(13); }
  void SetPrevisaoInicio(std::unique_ptr<TXSDateTime> value) { SetDateTime(13, std::move(value)); }
  bool PrevisaoInicio_Specified() const { return IsSpecified(13); }
  QString TipoOperacao() const { return GetString(14); }
  void SetTipoOperacao(const QString &value) { SetString(14, value); }
  bool TipoOperacao_Specified() const { return IsSpecified(14); }
  QString Transportador() const { return GetString(15); }
  void SetTransportador(const QString &value) { SetString(15, value); }
  bool Transportador_Specified() const { return IsSpecified(15); }
  // This contract has no device list of its own, so tracking devices are reached through each
  // vehicle's Rastreadores.
  std::vector<VeiculoModeloIntegracao2 *> Veiculos() const { return GetItems<VeiculoModeloIntegracao2>(16); }
  void SetVeiculos(std::vector<std::unique_ptr<VeiculoModeloIntegracao2>> value) { SetItemsFrom(16, std::move(value)); }
  bool Veiculos_Specified() const { return IsSpecified(16); }

protected:
  explicit SMPPlanoViagemModeloIntegracao2(const TRemotableClassDef &def) : TRemotable(def) {}
};
class SMPPlanoViagemModeloIntegracao : public SMPPlanoViagemModeloIntegracao2 {};

// Wraps the plans in slot 2, right after the common head. Fewer plans than filters may come back,
// so look for the wanted year and number in the list instead of indexing it by the position of the
// filter.
class RetornoBuscaSMPPlanoViagem2 : public RetornoModelo2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoBuscaSMPPlanoViagem2; }
  RetornoBuscaSMPPlanoViagem2() : RetornoModelo2(RemotableType) {}
  std::vector<SMPPlanoViagemModeloIntegracao2 *> ListaSMPPlanoViagem() const { return GetItems<SMPPlanoViagemModeloIntegracao2>(2); }
  void SetListaSMPPlanoViagem(std::vector<std::unique_ptr<SMPPlanoViagemModeloIntegracao2>> value) { SetItemsFrom(2, std::move(value)); }
  bool ListaSMPPlanoViagem_Specified() const { return IsSpecified(2); }

protected:
  explicit RetornoBuscaSMPPlanoViagem2(const TRemotableClassDef &def) : RetornoModelo2(def) {}
};
class RetornoBuscaSMPPlanoViagem : public RetornoBuscaSMPPlanoViagem2 {};

// Pairs the number of a cargo type with its name. These are the two forms that
// SMPPontoCargaModeloIntegracao2 accepts, in its slots 4 and 6, so a search result can supply
// whichever of them a load needs.
class TipoCargaModeloIntegracao2 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new TipoCargaModeloIntegracao2; }
  TipoCargaModeloIntegracao2() : TRemotable(RemotableType) {}
  int IdTipoCarga() const { return GetInt(0); }
  void SetIdTipoCarga(int value) { SetInt(0, value); }
  bool IdTipoCarga_Specified() const { return IsSpecified(0); }
  QString TipoCarga() const { return GetString(1); }
  void SetTipoCarga(const QString &value) { SetString(1, value); }
  bool TipoCarga_Specified() const { return IsSpecified(1); }

protected:
  explicit TipoCargaModeloIntegracao2(const TRemotableClassDef &def) : TRemotable(def) {}
};
class TipoCargaModeloIntegracao : public TipoCargaModeloIntegracao2 {};

// Holds one cargo type as a nested contract, unlike RetornoBuscaTiposCarga2, which has a list in
// the same slot 2. The slot number is the same but the kind of content differs, and GetContractAs
// and GetItems must not be exchanged.
class RetornoBuscaTipoCarga2 : public RetornoModelo2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoBuscaTipoCarga2; }
  RetornoBuscaTipoCarga2() : RetornoModelo2(RemotableType) {}
  // Returns the contract, whereas TipoCarga of the contract returns its name. The name of the type
  // found is therefore reply->TipoCarga()->TipoCarga(), after checking that the first of the two
  // was specified.
  TipoCargaModeloIntegracao2 *TipoCarga() const { return GetContractAs<TipoCargaModeloIntegracao2>(2); }
  void SetTipoCarga(std::unique_ptr<TipoCargaModeloIntegracao2> value) { SetContractFrom(2, std::move(value)); }
  bool TipoCarga_Specified() const { return IsSpecified(2); }

protected:
  explicit RetornoBuscaTipoCarga2(const TRemotableClassDef &def) : RetornoModelo2(def) {}
};
class RetornoBuscaTipoCarga : public RetornoBuscaTipoCarga2 {};

// The list form of the cargo type search. As the elements are owned by the reply, a program that
// wants to keep the types for later has to copy ids and names out of it.
class RetornoBuscaTiposCarga2 : public RetornoModelo2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoBuscaTiposCarga2; }
  RetornoBuscaTiposCarga2() : RetornoModelo2(RemotableType) {}
  std::vector<TipoCargaModeloIntegracao2 *> TiposCarga() const { return GetItems<TipoCargaModeloIntegracao2>(2); }
  void SetTiposCarga(std::vector<std::unique_ptr<TipoCargaModeloIntegracao2>> value) { SetItemsFrom(2, std::move(value)); }
  bool TiposCarga_Specified() const { return IsSpecified(2); }

protected:
  explicit RetornoBuscaTiposCarga2(const TRemotableClassDef &def) : RetornoModelo2(def) {}
};
class RetornoBuscaTiposCarga : public RetornoBuscaTiposCarga2 {};

// Two booleans describe the result: TransacaoOk, inherited in slot 1, and SMPCancelada in slot 2.
// They are stored and flagged separately, so a reply can have the first true and the second false
// or missing, and the second is the one that speaks of the trip.
class RetornoCancelaSMP2 : public RetornoModelo2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoCancelaSMP2; }
  RetornoCancelaSMP2() : RetornoModelo2(RemotableType) {}
  bool SMPCancelada() const { return GetBoolean(2); }
  void SetSMPCancelada(bool value) { SetBoolean(2, value); }
  bool SMPCancelada_Specified() const { return IsSpecified(2); }

protected:
  explicit RetornoCancelaSMP2(const TRemotableClassDef &def) : RetornoModelo2(def) {}
};
class RetornoCancelaSMP : public RetornoCancelaSMP2 {};

// Built like the cancel reply, with its own answer in slot 2. Although the layouts match, the
// classes are siblings and can't be assigned to each other, so shared handling of both has to go
// through RetornoModelo2 and is then limited to errors and outcome.
class RetornoFinalizaSMP2 : public RetornoModelo2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoFinalizaSMP2; }
  RetornoFinalizaSMP2() : RetornoModelo2(RemotableType) {}
  bool SMPFinalizada() const { return GetBoolean(2); }
  void SetSMPFinalizada(bool value) { SetBoolean(2, value); }
  bool SMPFinalizada_Specified() const { return IsSpecified(2); }

protected:
  explicit RetornoFinalizaSMP2(const TRemotableClassDef &def) : RetornoModelo2(def) {}
};
class RetornoFinalizaSMP : public RetornoFinalizaSMP2 {};

// Adds no member, but is needed as a type of its own so that it has its own RemotableType and
// Create. The reply names neither the trip nor the points inserted; for the points' ids, the trip
// would have to be read again and IdSMPPonto taken from each point.
class RetornoInserePontoSMP2 : public RetornoMensagemModelo2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoInserePontoSMP2; }
  RetornoInserePontoSMP2() : RetornoMensagemModelo2(RemotableType) {}

protected:
  explicit RetornoInserePontoSMP2(const TRemotableClassDef &def) : RetornoMensagemModelo2(def) {}
};
class RetornoInserePontoSMP : public RetornoInserePontoSMP2 {};

// Gives back the year and number of the trip, but has no IdSMP, unlike RetornoInsereSMP2. A later
// InserePontoSMP needs that id, which BuscaSMP can supply from the two values found here.
class RetornoInserePreSMP2 : public RetornoMensagemModelo2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoInserePreSMP2; }
  RetornoInserePreSMP2() : RetornoMensagemModelo2(RemotableType) {}
  qint16 AnoSMP() const { return qint16(GetInt(4)); }
  void SetAnoSMP(qint16 value) { SetInt(4, value); }
  bool AnoSMP_Specified() const { return IsSpecified(4); }
  int NumeroSMP() const { return GetInt(5); }
  void SetNumeroSMP(int value) { SetInt(5, value); }
  bool NumeroSMP_Specified() const { return IsSpecified(5); }

protected:
  explicit RetornoInserePreSMP2(const TRemotableClassDef &def) : RetornoMensagemModelo2(def) {}
};
class RetornoInserePreSMP : public RetornoInserePreSMP2 {};

// The reply with all three identifiers of the new trip. IdSMP takes slot 5 by name order and moves
// NumeroSMP to 6, while RetornoInserePreSMP2, without the id, has NumeroSMP at 5. Copying the
// accessor from one to the other would read the wrong slot.
class RetornoInsereSMP2 : public RetornoMensagemModelo2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoInsereSMP2; }
  RetornoInsereSMP2() : RetornoMensagemModelo2(RemotableType) {}
  qint16 AnoSMP() const { return qint16(GetInt(4)); }
  void SetAnoSMP(qint16 value) { SetInt(4, value); }
  bool AnoSMP_Specified() const { return IsSpecified(4); }
  // Worth storing along with the year and number: InserePontoSMP identifies the trip by this
  // value, whereas the requests to cancel, finish and reprogram use the other two. Read it from
  // this reply only after TransacaoOk has been seen to be true.
  qint64 IdSMP() const { return GetLong(5); }
  void SetIdSMP(qint64 value) { SetLong(5, value); }
  bool IdSMP_Specified() const { return IsSpecified(5); }
  int NumeroSMP() const { return GetInt(6); }
  void SetNumeroSMP(int value) { SetInt(6, value); }
  bool NumeroSMP_Specified() const { return IsSpecified(6); }

protected:
  explicit RetornoInsereSMP2(const TRemotableClassDef &def) : RetornoMensagemModelo2(def) {}
};
class RetornoInsereSMP : public RetornoInsereSMP2 {};

// Repeats the layout of RetornoInsereSMP2 slot for slot, but remains a separate class with its own
// description. The two share no base beyond RetornoMensagemModelo2, so code working on that base
// can reach the messages but not the three identifiers.
class RetornoReprogramaSMP2 : public RetornoMensagemModelo2 {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoReprogramaSMP2; }
  RetornoReprogramaSMP2() : RetornoMensagemModelo2(RemotableType) {}
  qint16 AnoSMP() const { return qint16(GetInt(4)); }
  void SetAnoSMP(qint16 value) { SetInt(4, value); }
  bool AnoSMP_Specified() const { return IsSpecified(4); }
  qint64 IdSMP() const { return GetLong(5); }
  void SetIdSMP(qint64 value) { SetLong(5, value); }
  bool IdSMP_Specified() const { return IsSpecified(5); }
  int NumeroSMP() const { return GetInt(6); }
  void SetNumeroSMP(int value) { SetInt(6, value); }
  bool NumeroSMP_Specified() const { return IsSpecified(6); }

protected:
  explicit RetornoReprogramaSMP2(const TRemotableClassDef &def) : RetornoMensagemModelo2(def) {}
};
class RetornoReprogramaSMP : public RetornoReprogramaSMP2 {};

// The service's operations; each takes the caller's access token first and answers its
// reply contract (the caller owns it). A failed exchange or a fault raises.
class ISMP {
public:
  // A single description of the service interface, shared by all proxies. It depends neither on
  // the address nor on the transport, which belong to the THTTPRIO of each object.
  static const TInterfaceDef Interface;
  // Inside the initialiser's parentheses rio means the parameter and outside them the member, so
  // this moves the argument in without touching the reference count again. The pointer must not be
  // null, for RIO and Call follow it without a test.
  explicit ISMP(std::shared_ptr<THTTPRIO> rio) : rio(std::move(rio)) {}
  // Gives access to the transport for settings that the operations don't offer. The reference is
  // good only while somebody still holds the transport. A change made through it affects any other
  // proxy built on the same object as well.
  THTTPRIO &RIO() const { return *rio; }

  // The request is borrowed: it is passed as a const pointer, stays with the caller and must live
  // until the call returns. The operations are plain member functions and not virtual ones, so a
  // test can't override them in a derived class and has to work on the transport or the endpoint
  // instead.
  std::unique_ptr<RetornoInsereSMP2> InsereSMP(int token, const SMPModeloIntegracao2 *smp);
  std::unique_ptr<RetornoBuscaSMP2> BuscaSMP(int token, const BuscaSMPModeloIntegracao2 *buscaSMPModeloIntegracao);
  // The one operation without a request contract: the token is its whole input. There is thus no
  // way to narrow the list by year or status in the call, and any selection has to be made on the
  // reply.
  std::unique_ptr<RetornoBuscaListaSMP2> BuscaListaSMP(int token);
  std::unique_ptr<RetornoCancelaSMP2> CancelaSMP(int token, const CancelaSMPModeloIntegracao2 *cancelaSMPModeloIntegracao);
  // Unlike the operations that wrap their input in one contract, this takes the points and the id
  // as separate arguments. The vector holds bare pointers that the caller still owns. The last
  // argument is IdSMP and not NumeroSMP, and since an int converts to qint64 without complaint,
  // passing the number by mistake would compile.
  std::unique_ptr<RetornoInserePontoSMP2> InserePontoSMP(int token, const std::vector<SMPPontoModeloIntegracao2 *> &listPontoSMP, qint64 idSMP);
  std::unique_ptr<RetornoFinalizaSMP2> FinalizaSMP(int token, const FinalizaSMPModeloIntegracao2 *finalizaSMPModeloIntegracao);
  std::unique_ptr<RetornoBuscaTiposCarga2> BuscaTiposCarga(int token, const BuscaTiposCargaModeloIntegracao2 *buscaTiposCargaModeloIntegracao);
  std::unique_ptr<RetornoBuscaTipoCarga2> BuscaTipoCarga(int token, const BuscaTipoCargaModeloIntegracao2 *buscaTipoCargaModeloIntegracao);
  std::unique_ptr<RetornoBuscaSMPPlanoViagem2> BuscaSMPPlanoViagem(int token, const BuscaSMPPlanoViagemModeloIntegracao2 *buscaSMPPlanoViagem);
  // Takes PreSMPCarregamentoModeloIntegracao2, although the parameter is called
  // preSMPModeloIntegracao, which resembles the class used by InserePreSMP. The types are
  // unrelated, so the compiler refuses the wrong one.
  std::unique_ptr<RetornoAtualizaPreSMPCarregamento2> AtualizaPreSMPCarregamento(int token, const PreSMPCarregamentoModeloIntegracao2 *preSMPModeloIntegracao);
  std::unique_ptr<RetornoReprogramaSMP2> ReprogramaSMP(int token, const ReprogramaSMPModeloIntegracao2 *reprogramacaoModeloIntegracao);
  std::unique_ptr<RetornoInserePreSMP2> InserePreSMP(int token, const PreSMPModeloIntegracao2 *preSMP);

private:
  // The shared path for operations with a contract as their reply. R is chosen by the calling
  // method and has to be the contract that the named operation answers with, because neither the
  // name nor the type is checked against the other here.
  template <class R> std::unique_ptr<R> Call(const char *operation, const std::vector<TSOAPArg> &args) {
    // The reply arrives as a pointer to the general base and is cast down without a check at run
    // time; a wrong R would give undefined behaviour, not an exception. The owner lets go and the
    // new unique_ptr takes over within one expression, so nothing can leak in between. If Invoke
    // throws, no reply has been released, and a null pointer would pass through as null.
    return std::unique_ptr<R>(static_cast<R *>(rio->Invoke(operation, args).release()));
  }
  // Shared ownership lets a caller keep its own handle on a transport it supplied, while a
  // transport made just for this proxy goes away with it. Either may be dropped first without
  // leaving the other with a dead object.
  std::shared_ptr<THTTPRIO> rio;
};

// The endpoint address: [ApisulLog] EnderecoSMP of kovra.ini beside the host, the demo's
// stand-in by default; an address set here (tests) takes its place while it is not empty.
QString EnderecoSMP();
// Takes effect through shared state and not through a proxy, so a test that sets an address should
// call this again with an empty string when it ends. Otherwise code that runs later in the same
// process would go on using the test's address.
void DefineEnderecoSMP(const QString &endereco);
// How long a call may take, in milliseconds: [ApisulLog] TempoLimite, 30000 by default.
int TempoLimiteSMP();

// A proxy on the transport given (its owner keeps it) or on one of its own. An empty
// address is the endpoint setting, followed by "?singleWsdl" with a description.
std::shared_ptr<ISMP> GetISMP(bool UseWSDL = false, const QString &Addr = {}, std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);

}  // namespace ApisulLogProd

