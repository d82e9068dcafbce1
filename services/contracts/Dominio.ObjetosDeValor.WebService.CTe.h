// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::WebService::CTe {

// Each contract class here follows one pattern. It has no instance fields; a property is a getter,
// a setter and a _Specified query that pass the same slot number to the TRemotable base. Slots
// start again at 0 in each class, so a number means nothing without its class: slot 1 is ChaveCTe
// here but AliquotaCofins in CTe. When a property is added or moved, its three methods and the
// class definition in RemotableType have to change together.
class CCe : public TRemotable {
public:
  // One definition object serves all instances of the class. It is declared here and needs exactly
  // one definition in a source file. Apart from slot numbers and values, it is the one thing the
  // class hands to its base, so the numbers used in the accessors must agree with it.
  static const TRemotableClassDef RemotableType;
  // A static factory without arguments that returns the base type, so a single function pointer
  // type, TRemotable *(*)(), fits every contract class and an object can be built without naming
  // its class. The object comes from plain new: whoever calls this owns the result and has to pass
  // it on or put it in a smart pointer.
  static TRemotable *Create() { return new CCe; }
  // No setter runs during construction. Create relies on this constructor taking no arguments, so
  // adding a required parameter here breaks the factory.
  CCe() : TRemotable(RemotableType) {}
  // The full path from the global namespace is needed because this member has the same name as the
  // class CampoCCe and hides it inside CCe. That class is defined further down, so its declaration
  // has to come from the headers included at the top. The vector is returned by value: adding to
  // it or erasing from it changes the caller's copy of the pointer list, not slot 0.
  std::vector<::Dominio::ObjetosDeValor::WebService::CTe::CampoCCe *> CampoCCe() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CTe::CampoCCe>(0); }
  // The caller gives up the whole list and its elements. A vector of unique_ptr cannot be copied,
  // so callers pass it with std::move, and the second std::move here is needed because the named
  // parameter is itself an lvalue. Without it the line does not compile.
  void SetCampoCCe(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::CampoCCe>> value) { SetItemsFrom(0, std::move(value)); }
  // An empty vector alone cannot tell a list that was left out from a list with no entries. This
  // asks the base about slot 0 itself instead of looking at the contents.
  bool CampoCCe_Specified() const { return IsSpecified(0); }
  QString ChaveCTe() const { return GetString(1); }
  // The key travels as text because a CT-e access key has 44 digits, while a 32-bit int ends at
  // 2147483647, which is ten digits. The setter checks neither length nor content.
  void SetChaveCTe(const QString &value) { SetString(1, value); }
  bool ChaveCTe_Specified() const { return IsSpecified(1); }
  int CodigoErroSefaz() const { return GetInt(2); }
  // An int has no spare value that means absent, so a reader who gets 0 must ask
  // CodigoErroSefaz_Specified before treating it as a code that was really sent.
  void SetCodigoErroSefaz(int value) { SetInt(2, value); }
  bool CodigoErroSefaz_Specified() const { return IsSpecified(2); }
  int CodigoIntegrador() const { return GetInt(3); }
  void SetCodigoIntegrador(int value) { SetInt(3, value); }
  bool CodigoIntegrador_Specified() const { return IsSpecified(3); }
  TXSDateTime *DataEmissao() const { return GetDateTime(4); }
  // Ownership of the date object moves in with the unique_ptr, and the caller's pointer is null
  // after the move. The getter hands back a raw pointer, which is a borrowed view: do not delete
  // it or wrap it in another smart pointer. The date is an object here, while DataEmissao in CTe
  // is a QString, so copying between the two needs an explicit conversion.
  void SetDataEmissao(std::unique_ptr<TXSDateTime> value) { SetDateTime(4, std::move(value)); }
  bool DataEmissao_Specified() const { return IsSpecified(4); }
  TXSDateTime *DataRetornoSefaz() const { return GetDateTime(5); }
  // Slots 4 and 5 hold the same type, so a wrong digit here would still compile and would quietly
  // send this date to DataEmissao. Check the number in all three methods when copying a
  // neighbouring property.
  void SetDataRetornoSefaz(std::unique_ptr<TXSDateTime> value) { SetDateTime(5, std::move(value)); }
  bool DataRetornoSefaz_Specified() const { return IsSpecified(5); }
  QString Log() const { return GetString(6); }
  void SetLog(const QString &value) { SetString(6, value); }
  bool Log_Specified() const { return IsSpecified(6); }
  QString MensagemRetornoSefaz() const { return GetString(7); }
  void SetMensagemRetornoSefaz(const QString &value) { SetString(7, value); }
  bool MensagemRetornoSefaz_Specified() const { return IsSpecified(7); }
  int NumeroSequencialEvento() const { return GetInt(8); }
  void SetNumeroSequencialEvento(int value) { SetInt(8, value); }
  bool NumeroSequencialEvento_Specified() const { return IsSpecified(8); }
  QString Protocolo() const { return GetString(9); }
  // Protocolo is text in this class but an int in CTe. Passing it through an int loses leading
  // zeros: "000123" becomes 123 and comes back as "123".
  void SetProtocolo(const QString &value) { SetString(9, value); }
  bool Protocolo_Specified() const { return IsSpecified(9); }
  ::Dominio::Enumeradores::StatusCCe Status() const { return ::Dominio::Enumeradores::StatusCCe(GetEnum(10)); }
  // The enum is stored as its integer value and cast back in the getter. Neither cast checks that
  // the number belongs to a declared enumerator, so a switch on Status needs a default branch.
  // Renumbering the enumerators changes the integer that is stored here.
  void SetStatus(::Dominio::Enumeradores::StatusCCe value) { SetEnum(10, int(value)); }
  bool Status_Specified() const { return IsSpecified(10); }
};

// The widest contract here, with 127 slots from 0 to 126. Slots follow the property names in
// case-sensitive order: CFOP is 7, CTeFaturadoExclusivamente 8 and CentroResultado 9, because F
// and T come before the lowercase e. Keeping that order makes an insertion costly. A new name
// right after Chave, slot 12, would shift slots 13 to 126, which is 114 properties and 342
// literals in this class, besides the definition.
class CTe : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // Inside this class the bare name CTe is the class itself and not the enclosing namespace of the
  // same name, so new CTe needs no qualification.
  static TRemotable *Create() { return new CTe; }
  CTe() : TRemotable(RemotableType) {}
  bool Afretamento() const { return GetBoolean(0); }
  void SetAfretamento(bool value) { SetBoolean(0, value); }
  // A bool property has three states for a reader: true, false and not sent. The getter's return
  // type can show two of them, so this query is what separates an explicit false from a missing
  // element.
  bool Afretamento_Specified() const { return IsSpecified(0); }
  TXSDecimal *AliquotaCofins() const { return GetDecimal(1); }
  // Rates, amounts and weights in this class are TXSDecimal objects and not doubles. This layer
  // passes the pointer along and does no arithmetic or rounding, so precision is decided by
  // whoever builds the object.
  void SetAliquotaCofins(std::unique_ptr<TXSDecimal> value) { SetDecimal(1, std::move(value)); }
  bool AliquotaCofins_Specified() const { return IsSpecified(1); }
  TXSDecimal *AliquotaISS() const { return GetDecimal(2); }
  void SetAliquotaISS(std::unique_ptr<TXSDecimal> value) { SetDecimal(2, std::move(value)); }
  bool AliquotaISS_Specified() const { return IsSpecified(2); }
  TXSDecimal *AliquotaIcmsDestinatario() const { return GetDecimal(3); }
  // The rate here, the base in ValorBaseIcmsDestinatario and the amount in ValorIcmsDestinatario
  // are separate slots, and no setter computes one from another. A caller reporting 12 percent on
  // a base of 1000 has to set the 120 itself, and has to set it again if the rate changes.
  void SetAliquotaIcmsDestinatario(std::unique_ptr<TXSDecimal> value) { SetDecimal(3, std::move(value)); }
  bool AliquotaIcmsDestinatario_Specified() const { return IsSpecified(3); }
  TXSDecimal *AliquotaIcmsPobreza() const { return GetDecimal(4); }
  void SetAliquotaIcmsPobreza(std::unique_ptr<TXSDecimal> value) { SetDecimal(4, std::move(value)); }
  bool AliquotaIcmsPobreza_Specified() const { return IsSpecified(4); }
  TXSDecimal *AliquotaIcmsRemetente() const { return GetDecimal(5); }
  void SetAliquotaIcmsRemetente(std::unique_ptr<TXSDecimal> value) { SetDecimal(5, std::move(value)); }
  bool AliquotaIcmsRemetente_Specified() const { return IsSpecified(5); }
  TXSDecimal *AliquotaPis() const { return GetDecimal(6); }
  void SetAliquotaPis(std::unique_ptr<TXSDecimal> value) { SetDecimal(6, std::move(value)); }
  bool AliquotaPis_Specified() const { return IsSpecified(6); }
  int CFOP() const { return GetInt(7); }
  // A CFOP code has four digits and does not begin with 0, so an int loses nothing here, unlike
  // the document numbers that are kept as text.
  void SetCFOP(int value) { SetInt(7, value); }
  bool CFOP_Specified() const { return IsSpecified(7); }
  bool CTeFaturadoExclusivamente() const { return GetBoolean(8); }
  void SetCTeFaturadoExclusivamente(bool value) { SetBoolean(8, value); }
  bool CTeFaturadoExclusivamente_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado *CentroResultado() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado>(9); }
  // Slots 9, 10 and 11 have the same type, but each setter takes sole ownership. If one cost
  // centre applies to all three, build three objects. Releasing one raw pointer into several
  // unique_ptrs would give it several owners and lead to a double delete.
  void SetCentroResultado(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado> value) { SetContractFrom(9, std::move(value)); }
  bool CentroResultado_Specified() const { return IsSpecified(9); }
  ::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado *CentroResultadoDestinatario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado>(10); }
  void SetCentroResultadoDestinatario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado> value) { SetContractFrom(10, std::move(value)); }
  bool CentroResultadoDestinatario_Specified() const { return IsSpecified(10); }
  ::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado *CentroResultadoEscrituracao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado>(11); }
  void SetCentroResultadoEscrituracao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado> value) { SetContractFrom(11, std::move(value)); }
  bool CentroResultadoEscrituracao_Specified() const { return IsSpecified(11); }
  QString Chave() const { return GetString(12); }
  void SetChave(const QString &value) { SetString(12, value); }
  bool Chave_Specified() const { return IsSpecified(12); }
  QString ChaveCTeVinculado() const { return GetString(13); }
  // Same type as Chave in the slot before it, so the compiler cannot notice the two keys being
  // swapped. Chave is slot 12 and the linked document's key is slot 13.
  void SetChaveCTeVinculado(const QString &value) { SetString(13, value); }
  bool ChaveCTeVinculado_Specified() const { return IsSpecified(13); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Container *> Containeres() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Container>(14); }
  // Container belongs to another namespace whose header is included after this namespace closes.
  // That order works because the inline bodies here use such types just as pointers and template
  // arguments. A body that read a member of Container would need the full definition at this
  // point.
  void SetContaineres(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Container>> value) { SetItemsFrom(14, std::move(value)); }
  bool Containeres_Specified() const { return IsSpecified(14); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::ContaContabil *> ContasContabeis() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::ContaContabil>(15); }
  void SetContasContabeis(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::ContaContabil>> value) { SetItemsFrom(15, std::move(value)); }
  bool ContasContabeis_Specified() const { return IsSpecified(15); }
  QString DataAnulacao() const { return GetString(16); }
  // Slots 16 to 28 are thirteen date properties, all carried as text. Any string is accepted,
  // since the setters parse nothing, so writer and reader must agree on the format. Comparing two
  // of these strings compares characters: it matches date order when both texts put the year first
  // with fixed-width parts, and it goes wrong for day-first text.
  void SetDataAnulacao(const QString &value) { SetString(16, value); }
  bool DataAnulacao_Specified() const { return IsSpecified(16); }
  QString DataAutorizacao() const { return GetString(17); }
  void SetDataAutorizacao(const QString &value) { SetString(17, value); }
  bool DataAutorizacao_Specified() const { return IsSpecified(17); }
  QString DataCancelamento() const { return GetString(18); }
  void SetDataCancelamento(const QString &value) { SetString(18, value); }
  bool DataCancelamento_Specified() const { return IsSpecified(18); }
  QString DataColeta() const { return GetString(19); }
  void SetDataColeta(const QString &value) { SetString(19, value); }
  bool DataColeta_Specified() const { return IsSpecified(19); }
  QString DataETA() const { return GetString(20); }
  // The uppercase T of DataETA sorts before the lowercase m of DataEmbarque, which is why this
  // property takes slot 20 and comes ahead of slot 21. A case-insensitive sort would exchange the
  // two numbers.
  void SetDataETA(const QString &value) { SetString(20, value); }
  bool DataETA_Specified() const { return IsSpecified(20); }
  QString DataEmbarque() const { return GetString(21); }
  void SetDataEmbarque(const QString &value) { SetString(21, value); }
  bool DataEmbarque_Specified() const { return IsSpecified(21); }
  QString DataEmissao() const { return GetString(22); }
  void SetDataEmissao(const QString &value) { SetString(22, value); }
  bool DataEmissao_Specified() const { return IsSpecified(22); }
  QString DataEmissaoBoleto() const { return GetString(23); }
  void SetDataEmissaoBoleto(const QString &value) { SetString(23, value); }
  bool DataEmissaoBoleto_Specified() const { return IsSpecified(23); }
  QString DataEmissaoFatura() const { return GetString(24); }
  void SetDataEmissaoFatura(const QString &value) { SetString(24, value); }
  bool DataEmissaoFatura_Specified() const { return IsSpecified(24); }
  QString DataEmissaoMDFeVinculado() const { return GetString(25); }
  void SetDataEmissaoMDFeVinculado(const QString &value) { SetString(25, value); }
  bool DataEmissaoMDFeVinculado_Specified() const { return IsSpecified(25); }
  QString DataEntrega() const { return GetString(26); }
  void SetDataEntrega(const QString &value) { SetString(26, value); }
  bool DataEntrega_Specified() const { return IsSpecified(26); }
  QString DataPreviaVencimento() const { return GetString(27); }
  void SetDataPreviaVencimento(const QString &value) { SetString(27, value); }
  bool DataPreviaVencimento_Specified() const { return IsSpecified(27); }
  QString DataPrevisaoEntrega() const { return GetString(28); }
  void SetDataPrevisaoEntrega(const QString &value) { SetString(28, value); }
  bool DataPrevisaoEntrega_Specified() const { return IsSpecified(28); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Destinatario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(29); }
  // Five properties carry a Pessoa: slots 29, 33, 94, 95 and 107. They are independent objects, so
  // a company that appears both as Remetente and as Tomador must be built twice, and changing one
  // later does not change the other. Their numbers lie far apart, which makes a copied accessor
  // with an old index easy to overlook.
  void SetDestinatario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(29, std::move(value)); }
  bool Destinatario_Specified() const { return IsSpecified(29); }
  bool DocumentoGlobalizado() const { return GetBoolean(30); }
  void SetDocumentoGlobalizado(bool value) { SetBoolean(30, value); }
  bool DocumentoGlobalizado_Specified() const { return IsSpecified(30); }
  std::vector<::Dominio::ObjetosDeValor::WebService::CTe::DocumentosCTe *> Documentos() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CTe::DocumentosCTe>(31); }
  // Despite its plural name, one DocumentosCTe object describes a single document, with one key,
  // number and series. Several documents mean several elements in this vector.
  void SetDocumentos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::DocumentosCTe>> value) { SetItemsFrom(31, std::move(value)); }
  bool Documentos_Specified() const { return IsSpecified(31); }
  std::vector<::Dominio::ObjetosDeValor::WebService::CTe::CTeAnterior *> DocumentosAnterior() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CTe::CTeAnterior>(32); }
  // These elements are CTeAnterior objects, which hold a list of notes of their own, so the path
  // to a single note is slot 32 here, then slot 4 of the element. Moving the outer vector in hands
  // over the nested notes as well.
  void SetDocumentosAnterior(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::CTeAnterior>> value) { SetItemsFrom(32, std::move(value)); }
  bool DocumentosAnterior_Specified() const { return IsSpecified(32); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Expedidor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(33); }
  void SetExpedidor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(33, std::move(value)); }
  bool Expedidor_Specified() const { return IsSpecified(33); }
  bool FlagDebitoIcms() const { return GetBoolean(34); }
  void SetFlagDebitoIcms(bool value) { SetBoolean(34, value); }
  bool FlagDebitoIcms_Specified() const { return IsSpecified(34); }
  bool FlagDebitoPisCofins() const { return GetBoolean(35); }
  void SetFlagDebitoPisCofins(bool value) { SetBoolean(35, value); }
  bool FlagDebitoPisCofins_Specified() const { return IsSpecified(35); }
  bool FlagIsendoContribuicoes() const { return GetBoolean(36); }
  void SetFlagIsendoContribuicoes(bool value) { SetBoolean(36, value); }
  bool FlagIsendoContribuicoes_Specified() const { return IsSpecified(36); }
  bool FlagIsentoIcms() const { return GetBoolean(37); }
  // The flags in slots 34 to 38 are set independently. Setting this one does not clear
  // FlagDebitoIcms, so both can be true at once. Code that treats them as opposites has to update
  // both slots.
  void SetFlagIsentoIcms(bool value) { SetBoolean(37, value); }
  bool FlagIsentoIcms_Specified() const { return IsSpecified(37); }
  bool FlagIsentoPisCofins() const { return GetBoolean(38); }
  void SetFlagIsentoPisCofins(bool value) { SetBoolean(38, value); }
  bool FlagIsentoPisCofins_Specified() const { return IsSpecified(38); }
  bool InticativoRetencaoIss() const { return GetBoolean(39); }
  void SetInticativoRetencaoIss(bool value) { SetBoolean(39, value); }
  bool InticativoRetencaoIss_Specified() const { return IsSpecified(39); }
  QString ItemServico() const { return GetString(40); }
  void SetItemServico(const QString &value) { SetString(40, value); }
  bool ItemServico_Specified() const { return IsSpecified(40); }
  ::Dominio::ObjetosDeValor::Localidade *LocalidadeFimPrestacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Localidade>(41); }
  // The end of the service comes before its start in slot order, 41 and then 42, because Fim sorts
  // before Inicio. Both are Localidade, so swapping the numbers compiles and reverses the route.
  void SetLocalidadeFimPrestacao(std::unique_ptr<::Dominio::ObjetosDeValor::Localidade> value) { SetContractFrom(41, std::move(value)); }
  bool LocalidadeFimPrestacao_Specified() const { return IsSpecified(41); }
  ::Dominio::ObjetosDeValor::Localidade *LocalidadeInicioPrestacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Localidade>(42); }
  void SetLocalidadeInicioPrestacao(std::unique_ptr<::Dominio::ObjetosDeValor::Localidade> value) { SetContractFrom(42, std::move(value)); }
  bool LocalidadeInicioPrestacao_Specified() const { return IsSpecified(42); }
  bool Lotacao() const { return GetBoolean(43); }
  void SetLotacao(bool value) { SetBoolean(43, value); }
  bool Lotacao_Specified() const { return IsSpecified(43); }
  QString MensagemRetornoSefaz() const { return GetString(44); }
  void SetMensagemRetornoSefaz(const QString &value) { SetString(44, value); }
  bool MensagemRetornoSefaz_Specified() const { return IsSpecified(44); }
  QString Modelo() const { return GetString(45); }
  void SetModelo(const QString &value) { SetString(45, value); }
  bool Modelo_Specified() const { return IsSpecified(45); }
  QString MotivoCancelamento() const { return GetString(46); }
  void SetMotivoCancelamento(const QString &value) { SetString(46, value); }
  bool MotivoCancelamento_Specified() const { return IsSpecified(46); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista *> Motoristas() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>(47); }
  // Drivers are a list while Veiculo is a single contract, so a document can carry several drivers
  // but just one vehicle object. Pass a vector even for one driver.
  void SetMotoristas(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista>> value) { SetItemsFrom(47, std::move(value)); }
  bool Motoristas_Specified() const { return IsSpecified(47); }
  QString MunicipioColeta() const { return GetString(48); }
  void SetMunicipioColeta(const QString &value) { SetString(48, value); }
  bool MunicipioColeta_Specified() const { return IsSpecified(48); }
  QString MunicipioEntrega() const { return GetString(49); }
  void SetMunicipioEntrega(const QString &value) { SetString(49, value); }
  bool MunicipioEntrega_Specified() const { return IsSpecified(49); }
  QString MunicipioRemetente() const { return GetString(50); }
  void SetMunicipioRemetente(const QString &value) { SetString(50, value); }
  bool MunicipioRemetente_Specified() const { return IsSpecified(50); }
  QString NaturezaOperacao() const { return GetString(51); }
  void SetNaturezaOperacao(const QString &value) { SetString(51, value); }
  bool NaturezaOperacao_Specified() const { return IsSpecified(51); }
  QString NaturezaServico() const { return GetString(52); }
  void SetNaturezaServico(const QString &value) { SetString(52, value); }
  bool NaturezaServico_Specified() const { return IsSpecified(52); }
  int Numero() const { return GetInt(53); }
  // An int here, while Numero is a QString in CTeAnteriorNota and DocumentosCTe. Code that handles
  // documents generically by property name has to convert on one side.
  void SetNumero(int value) { SetInt(53, value); }
  bool Numero_Specified() const { return IsSpecified(53); }
  QString NumeroBoleto() const { return GetString(54); }
  void SetNumeroBoleto(const QString &value) { SetString(54, value); }
  bool NumeroBoleto_Specified() const { return IsSpecified(54); }
  QString NumeroCEFEEDER() const { return GetString(55); }
  void SetNumeroCEFEEDER(const QString &value) { SetString(55, value); }
  bool NumeroCEFEEDER_Specified() const { return IsSpecified(55); }
  QString NumeroCEMercante() const { return GetString(56); }
  void SetNumeroCEMercante(const QString &value) { SetString(56, value); }
  bool NumeroCEMercante_Specified() const { return IsSpecified(56); }
  QString NumeroCTeAnulacao() const { return GetString(57); }
  // Slots 57 to 61 name five related documents by number, and slots 64 to 68 repeat the same five
  // relations for the control number. The offset is 7 throughout: NumeroCTeAnulacao is 57 and
  // NumeroControleCTeAnulacao is 64, NumeroCTeSubstituto is 61 and NumeroControleCTeSubstituto is
  // 68. The related numbers are text even though this document's own Numero is an int.
  void SetNumeroCTeAnulacao(const QString &value) { SetString(57, value); }
  bool NumeroCTeAnulacao_Specified() const { return IsSpecified(57); }
  QString NumeroCTeComplementar() const { return GetString(58); }
  void SetNumeroCTeComplementar(const QString &value) { SetString(58, value); }
  bool NumeroCTeComplementar_Specified() const { return IsSpecified(58); }
  QString NumeroCTeDuplicado() const { return GetString(59); }
  void SetNumeroCTeDuplicado(const QString &value) { SetString(59, value); }
  bool NumeroCTeDuplicado_Specified() const { return IsSpecified(59); }
  QString NumeroCTeOriginal() const { return GetString(60); }
  void SetNumeroCTeOriginal(const QString &value) { SetString(60, value); }
  bool NumeroCTeOriginal_Specified() const { return IsSpecified(60); }
  QString NumeroCTeSubstituto() const { return GetString(61); }
  void SetNumeroCTeSubstituto(const QString &value) { SetString(61, value); }
  bool NumeroCTeSubstituto_Specified() const { return IsSpecified(61); }
  QString NumeroCarga() const { return GetString(62); }
  void SetNumeroCarga(const QString &value) { SetString(62, value); }
  bool NumeroCarga_Specified() const { return IsSpecified(62); }
  QString NumeroControle() const { return GetString(63); }
  void SetNumeroControle(const QString &value) { SetString(63, value); }
  bool NumeroControle_Specified() const { return IsSpecified(63); }
  QString NumeroControleCTeAnulacao() const { return GetString(64); }
  // This is the control number for the relation in slot 57. The two are stored separately, so a
  // writer that sets one and forgets the other leaves a half-described link.
  void SetNumeroControleCTeAnulacao(const QString &value) { SetString(64, value); }
  bool NumeroControleCTeAnulacao_Specified() const { return IsSpecified(64); }
  QString NumeroControleCTeComplementar() const { return GetString(65); }
  void SetNumeroControleCTeComplementar(const QString &value) { SetString(65, value); }
  bool NumeroControleCTeComplementar_Specified() const { return IsSpecified(65); }
  QString NumeroControleCTeDuplicado() const { return GetString(66); }
  void SetNumeroControleCTeDuplicado(const QString &value) { SetString(66, value); }
  bool NumeroControleCTeDuplicado_Specified() const { return IsSpecified(66); }
  QString NumeroControleCTeOriginal() const { return GetString(67); }
  void SetNumeroControleCTeOriginal(const QString &value) { SetString(67, value); }
  bool NumeroControleCTeOriginal_Specified() const { return IsSpecified(67); }
  QString NumeroControleCTeSubstituto() const { return GetString(68); }
  void SetNumeroControleCTeSubstituto(const QString &value) { SetString(68, value); }
  bool NumeroControleCTeSubstituto_Specified() const { return IsSpecified(68); }
  QString NumeroMDFeVinculado() const { return GetString(69); }
  void SetNumeroMDFeVinculado(const QString &value) { SetString(69, value); }
  bool NumeroMDFeVinculado_Specified() const { return IsSpecified(69); }
  QString NumeroManifesto() const { return GetString(70); }
  void SetNumeroManifesto(const QString &value) { SetString(70, value); }
  bool NumeroManifesto_Specified() const { return IsSpecified(70); }
  QString NumeroManifestoFEEDER() const { return GetString(71); }
  void SetNumeroManifestoFEEDER(const QString &value) { SetString(71, value); }
  bool NumeroManifestoFEEDER_Specified() const { return IsSpecified(71); }
  QString NumeroManifestoTransbordo() const { return GetString(72); }
  void SetNumeroManifestoTransbordo(const QString &value) { SetString(72, value); }
  bool NumeroManifestoTransbordo_Specified() const { return IsSpecified(72); }
  QString NumeroNFSePrefeitura() const { return GetString(73); }
  void SetNumeroNFSePrefeitura(const QString &value) { SetString(73, value); }
  bool NumeroNFSePrefeitura_Specified() const { return IsSpecified(73); }
  QString NumeroProtocoloANTAQ() const { return GetString(74); }
  void SetNumeroProtocoloANTAQ(const QString &value) { SetString(74, value); }
  bool NumeroProtocoloANTAQ_Specified() const { return IsSpecified(74); }
  int NumeroTitulo() const { return GetInt(75); }
  // An int among neighbouring number properties that are text, so a title number with leading
  // zeros or letters cannot be carried here.
  void SetNumeroTitulo(int value) { SetInt(75, value); }
  bool NumeroTitulo_Specified() const { return IsSpecified(75); }
  std::vector<::Dominio::ObjetosDeValor::CTe::Observacao *> ObservacoesContribuinte() const { return GetItems<::Dominio::ObjetosDeValor::CTe::Observacao>(76); }
  // Observacao comes from Dominio::ObjetosDeValor::CTe, not from the WebService::CTe namespace
  // around this class. Shortening the path to CTe::Observacao would look inside this class,
  // because CTe means the class here, and would not compile.
  void SetObservacoesContribuinte(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::CTe::Observacao>> value) { SetItemsFrom(76, std::move(value)); }
  bool ObservacoesContribuinte_Specified() const { return IsSpecified(76); }
  bool OcorreuSinistroAvaria() const { return GetBoolean(77); }
  void SetOcorreuSinistroAvaria(bool value) { SetBoolean(77, value); }
  bool OcorreuSinistroAvaria_Specified() const { return IsSpecified(77); }
  QString PDF() const { return GetString(78); }
  // The slot is a QString, so a PDF has to be in a textual form before it gets here. The accessors
  // neither encode nor decode; they pass on the string as it is given.
  void SetPDF(const QString &value) { SetString(78, value); }
  bool PDF_Specified() const { return IsSpecified(78); }
  QString PDFBoleto() const { return GetString(79); }
  void SetPDFBoleto(const QString &value) { SetString(79, value); }
  bool PDFBoleto_Specified() const { return IsSpecified(79); }
  TXSDecimal *PercentualIcmsDestinatario() const { return GetDecimal(80); }
  // The percentage in slot 80 and the rate AliquotaIcmsDestinatario in slot 3 are separate values
  // of the same type. Setting one leaves the other alone, so do not read one as a substitute for
  // the other.
  void SetPercentualIcmsDestinatario(std::unique_ptr<TXSDecimal> value) { SetDecimal(80, std::move(value)); }
  bool PercentualIcmsDestinatario_Specified() const { return IsSpecified(80); }
  TXSDecimal *PercentualIcmsRemetente() const { return GetDecimal(81); }
  void SetPercentualIcmsRemetente(std::unique_ptr<TXSDecimal> value) { SetDecimal(81, std::move(value)); }
  bool PercentualIcmsRemetente_Specified() const { return IsSpecified(81); }
  TXSDecimal *Peso() const { return GetDecimal(82); }
  void SetPeso(std::unique_ptr<TXSDecimal> value) { SetDecimal(82, std::move(value)); }
  bool Peso_Specified() const { return IsSpecified(82); }
  TXSDecimal *PesoCubado() const { return GetDecimal(83); }
  void SetPesoCubado(std::unique_ptr<TXSDecimal> value) { SetDecimal(83, std::move(value)); }
  bool PesoCubado_Specified() const { return IsSpecified(83); }
  TXSDecimal *PesoFaturado() const { return GetDecimal(84); }
  // Peso, PesoCubado and PesoFaturado, slots 82 to 84, are stored as given. Nothing here derives
  // the billed weight from the other two, so a change to either means setting this slot again.
  void SetPesoFaturado(std::unique_ptr<TXSDecimal> value) { SetDecimal(84, std::move(value)); }
  bool PesoFaturado_Specified() const { return IsSpecified(84); }
  bool PossuiCTeComplementar() const { return GetBoolean(85); }
  // This flag is not derived from NumeroCTeComplementar in slot 58. Setting the number leaves the
  // flag as it was, so a writer must keep the two consistent.
  void SetPossuiCTeComplementar(bool value) { SetBoolean(85, value); }
  bool PossuiCTeComplementar_Specified() const { return IsSpecified(85); }
  QString PrazoPgtoCliente() const { return GetString(86); }
  void SetPrazoPgtoCliente(const QString &value) { SetString(86, value); }
  bool PrazoPgtoCliente_Specified() const { return IsSpecified(86); }
  QString PrazoPgtoSacado() const { return GetString(87); }
  void SetPrazoPgtoSacado(const QString &value) { SetString(87, value); }
  bool PrazoPgtoSacado_Specified() const { return IsSpecified(87); }
  QString ProdutoPredominante() const { return GetString(88); }
  void SetProdutoPredominante(const QString &value) { SetString(88, value); }
  bool ProdutoPredominante_Specified() const { return IsSpecified(88); }
  int Protocolo() const { return GetInt(89); }
  // Protocolo is an int, while ProtocoloAutorizacao and ProtocoloCancelamentoInutilizacao in slots
  // 90 and 91 are text. They are different properties, and assigning one to another needs a
  // conversion that may not fit an int.
  void SetProtocolo(int value) { SetInt(89, value); }
  bool Protocolo_Specified() const { return IsSpecified(89); }
  QString ProtocoloAutorizacao() const { return GetString(90); }
  void SetProtocoloAutorizacao(const QString &value) { SetString(90, value); }
  bool ProtocoloAutorizacao_Specified() const { return IsSpecified(90); }
  QString ProtocoloCancelamentoInutilizacao() const { return GetString(91); }
  void SetProtocoloCancelamentoInutilizacao(const QString &value) { SetString(91, value); }
  bool ProtocoloCancelamentoInutilizacao_Specified() const { return IsSpecified(91); }
  int ProtocoloCarga() const { return GetInt(92); }
  void SetProtocoloCarga(int value) { SetInt(92, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(92); }
  QList<int> ProtocolosDePedidos() const { return GetIntItems(93); }
  // The one list of plain numbers in these contracts. Its elements are not contract objects, so it
  // goes through IntVariants and SetScalarItems instead of SetItemsFrom, and no ownership changes
  // hands: the caller keeps its QList. The getter must stay paired with GetIntItems, since
  // GetItems works on contract classes.
  void SetProtocolosDePedidos(const QList<int> &value) { SetScalarItems(93, IntVariants(value)); }
  bool ProtocolosDePedidos_Specified() const { return IsSpecified(93); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Recebedor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(94); }
  void SetRecebedor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(94, std::move(value)); }
  bool Recebedor_Specified() const { return IsSpecified(94); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Remetente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(95); }
  void SetRemetente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(95, std::move(value)); }
  bool Remetente_Specified() const { return IsSpecified(95); }
  QString SFCSacado() const { return GetString(96); }
  void SetSFCSacado(const QString &value) { SetString(96, value); }
  bool SFCSacado_Specified() const { return IsSpecified(96); }
  int Serie() const { return GetInt(97); }
  // The series is an int here but text in CTeAnterior, CTeAnteriorNota and DocumentosCTe. A series
  // "001" read there and stored here becomes 1, so comparing the two as strings fails unless both
  // are normalised first.
  void SetSerie(int value) { SetInt(97, value); }
  bool Serie_Specified() const { return IsSpecified(97); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCTeSefaz SituacaoCTeSefaz() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCTeSefaz(GetEnum(98)); }
  // This enum and the one for TipoModal come from Embarcador::Enumeradores, while StatusMDFe,
  // TipoCTE, TipoServico and TipoTomador come from Dominio::Enumeradores. Keep the full path when
  // adding an enum, because the two namespaces are easy to confuse.
  void SetSituacaoCTeSefaz(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCTeSefaz value) { SetEnum(98, int(value)); }
  bool SituacaoCTeSefaz_Specified() const { return IsSpecified(98); }
  ::Dominio::Enumeradores::StatusMDFe StatusMDFeVinculado() const { return ::Dominio::Enumeradores::StatusMDFe(GetEnum(99)); }
  // The type is StatusMDFe, not a type named after the property. It describes the linked manifest
  // whose number is in slot 69 and whose date is in slot 25, and the three are set separately.
  void SetStatusMDFeVinculado(::Dominio::Enumeradores::StatusMDFe value) { SetEnum(99, int(value)); }
  bool StatusMDFeVinculado_Specified() const { return IsSpecified(99); }
  ::Dominio::Enumeradores::TipoCTE TipoCTE() const { return ::Dominio::Enumeradores::TipoCTE(GetEnum(100)); }
  // Inside this class the bare name TipoCTE means the getter, so the parameter type has to be
  // written with its full path. The same holds for the other enum properties named after their
  // type, such as TipoModal and TipoServico.
  void SetTipoCTE(::Dominio::Enumeradores::TipoCTE value) { SetEnum(100, int(value)); }
  bool TipoCTE_Specified() const { return IsSpecified(100); }
  QString TipoDocumentoFiscal() const { return GetString(101); }
  void SetTipoDocumentoFiscal(const QString &value) { SetString(101, value); }
  bool TipoDocumentoFiscal_Specified() const { return IsSpecified(101); }
  QString TipoIcms() const { return GetString(102); }
  // TipoIcms and TipoDocumentoFiscal are free text although the other Tipo properties around them
  // are enums or a contract. The compiler cannot catch a misspelt value here, and comparisons are
  // case-sensitive by default.
  void SetTipoIcms(const QString &value) { SetString(102, value); }
  bool TipoIcms_Specified() const { return IsSpecified(102); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal TipoModal() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal(GetEnum(103)); }
  void SetTipoModal(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal value) { SetEnum(103, int(value)); }
  bool TipoModal_Specified() const { return IsSpecified(103); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao *TipoOperacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao>(104); }
  // A contract object despite the Tipo prefix, so it follows the ownership rules of unique_ptr and
  // cannot be compared like the enum in the next slot.
  void SetTipoOperacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao> value) { SetContractFrom(104, std::move(value)); }
  bool TipoOperacao_Specified() const { return IsSpecified(104); }
  ::Dominio::Enumeradores::TipoServico TipoServico() const { return ::Dominio::Enumeradores::TipoServico(GetEnum(105)); }
  void SetTipoServico(::Dominio::Enumeradores::TipoServico value) { SetEnum(105, int(value)); }
  bool TipoServico_Specified() const { return IsSpecified(105); }
  ::Dominio::Enumeradores::TipoTomador TipoTomador() const { return ::Dominio::Enumeradores::TipoTomador(GetEnum(106)); }
  // The enum and the contract in Tomador, slot 107, are stored side by side without a link.
  // Changing who pays means updating both, or a reader may see an enum that points to one party
  // and a Pessoa that describes another.
  void SetTipoTomador(::Dominio::Enumeradores::TipoTomador value) { SetEnum(106, int(value)); }
  bool TipoTomador_Specified() const { return IsSpecified(106); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Tomador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(107); }
  void SetTomador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(107, std::move(value)); }
  bool Tomador_Specified() const { return IsSpecified(107); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *TransportadoraEmitente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(108); }
  // The carrier is an Empresa, not a Pessoa like the other parties, so helper code written for
  // Remetente or Destinatario does not accept it.
  void SetTransportadoraEmitente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(108, std::move(value)); }
  bool TransportadoraEmitente_Specified() const { return IsSpecified(108); }
  TXSDecimal *ValorBaseIcms() const { return GetDecimal(109); }
  void SetValorBaseIcms(std::unique_ptr<TXSDecimal> value) { SetDecimal(109, std::move(value)); }
  bool ValorBaseIcms_Specified() const { return IsSpecified(109); }
  TXSDecimal *ValorBaseIcmsDestinatario() const { return GetDecimal(110); }
  void SetValorBaseIcmsDestinatario(std::unique_ptr<TXSDecimal> value) { SetDecimal(110, std::move(value)); }
  bool ValorBaseIcmsDestinatario_Specified() const { return IsSpecified(110); }
  TXSDecimal *ValorBaseIcmsPobreza() const { return GetDecimal(111); }
  void SetValorBaseIcmsPobreza(std::unique_ptr<TXSDecimal> value) { SetDecimal(111, std::move(value)); }
  bool ValorBaseIcmsPobreza_Specified() const { return IsSpecified(111); }
  TXSDecimal *ValorBaseIcmsRemetente() const { return GetDecimal(112); }
  void SetValorBaseIcmsRemetente(std::unique_ptr<TXSDecimal> value) { SetDecimal(112, std::move(value)); }
  bool ValorBaseIcmsRemetente_Specified() const { return IsSpecified(112); }
  ::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor *ValorFrete() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor>(113); }
  // The one Valor property of this class that is not a TXSDecimal. The amounts are inside a
  // FreteValor contract, so code that loops over the monetary slots 109 to 121 has to treat 113
  // separately.
  void SetValorFrete(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor> value) { SetContractFrom(113, std::move(value)); }
  bool ValorFrete_Specified() const { return IsSpecified(113); }
  TXSDecimal *ValorIcmsDestinatario() const { return GetDecimal(114); }
  void SetValorIcmsDestinatario(std::unique_ptr<TXSDecimal> value) { SetDecimal(114, std::move(value)); }
  bool ValorIcmsDestinatario_Specified() const { return IsSpecified(114); }
  TXSDecimal *ValorIcmsPobreza() const { return GetDecimal(115); }
  void SetValorIcmsPobreza(std::unique_ptr<TXSDecimal> value) { SetDecimal(115, std::move(value)); }
  bool ValorIcmsPobreza_Specified() const { return IsSpecified(115); }
  TXSDecimal *ValorIcmsReduzido() const { return GetDecimal(116); }
  void SetValorIcmsReduzido(std::unique_ptr<TXSDecimal> value) { SetDecimal(116, std::move(value)); }
  bool ValorIcmsReduzido_Specified() const { return IsSpecified(116); }
  TXSDecimal *ValorIcmsRemetente() const { return GetDecimal(117); }
  void SetValorIcmsRemetente(std::unique_ptr<TXSDecimal> value) { SetDecimal(117, std::move(value)); }
  bool ValorIcmsRemetente_Specified() const { return IsSpecified(117); }
  TXSDecimal *ValorIss() const { return GetDecimal(118); }
  void SetValorIss(std::unique_ptr<TXSDecimal> value) { SetDecimal(118, std::move(value)); }
  bool ValorIss_Specified() const { return IsSpecified(118); }
  TXSDecimal *ValorReducao() const { return GetDecimal(119); }
  // Stored as supplied, like the other amounts. No total in this object is reduced when a value is
  // put here.
  void SetValorReducao(std::unique_ptr<TXSDecimal> value) { SetDecimal(119, std::move(value)); }
  bool ValorReducao_Specified() const { return IsSpecified(119); }
  TXSDecimal *ValorTaxaFeeder() const { return GetDecimal(120); }
  void SetValorTaxaFeeder(std::unique_ptr<TXSDecimal> value) { SetDecimal(120, std::move(value)); }
  bool ValorTaxaFeeder_Specified() const { return IsSpecified(120); }
  TXSDecimal *ValorTotalMercadoria() const { return GetDecimal(121); }
  void SetValorTotalMercadoria(std::unique_ptr<TXSDecimal> value) { SetDecimal(121, std::move(value)); }
  bool ValorTotalMercadoria_Specified() const { return IsSpecified(121); }
  ::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *Veiculo() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(122); }
  void SetVeiculo(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo> value) { SetContractFrom(122, std::move(value)); }
  bool Veiculo_Specified() const { return IsSpecified(122); }
  QString VersaoCTE() const { return GetString(123); }
  void SetVersaoCTE(const QString &value) { SetString(123, value); }
  bool VersaoCTE_Specified() const { return IsSpecified(123); }
  QString XML() const { return GetString(124); }
  // QString keeps two bytes per character, so an XML text of one million plain characters takes
  // about two million bytes. A document can carry three such texts, in slots 124 to 126, which
  // matters when many of these objects are held in memory at once.
  void SetXML(const QString &value) { SetString(124, value); }
  bool XML_Specified() const { return IsSpecified(124); }
  QString XMLAutorizacao() const { return GetString(125); }
  void SetXMLAutorizacao(const QString &value) { SetString(125, value); }
  bool XMLAutorizacao_Specified() const { return IsSpecified(125); }
  QString XMLCancelamento() const { return GetString(126); }
  // Slot 126 is the highest index of the class. A name that sorts after XMLCancelamento could be
  // added as 127 without renumbering anything else.
  void SetXMLCancelamento(const QString &value) { SetString(126, value); }
  bool XMLCancelamento_Specified() const { return IsSpecified(126); }
};

// Describes an earlier transport document that a CTe refers to through DocumentosAnterior. It is a
// reduced record with its own types, not a CTe object, so fields must be copied one by one between
// the two.
class CTeAnterior : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CTeAnterior; }
  CTeAnterior() : TRemotable(RemotableType) {}
  QString CNPJCPF() const { return GetString(0); }
  // One text slot takes either tax number. A CNPJ has 14 characters and a CPF has 11 digits, so
  // both exceed a 32-bit int, and leading zeros matter. The property sorts ahead of ChaveCTe
  // because the uppercase N comes before the lowercase h.
  void SetCNPJCPF(const QString &value) { SetString(0, value); }
  bool CNPJCPF_Specified() const { return IsSpecified(0); }
  QString ChaveCTe() const { return GetString(1); }
  void SetChaveCTe(const QString &value) { SetString(1, value); }
  bool ChaveCTe_Specified() const { return IsSpecified(1); }
  QString DataHoraEmissao() const { return GetString(2); }
  // Date and time share one string, and the setter checks no format. CTe.DataEmissao is a
  // different property with its own text, so do not assume that both parse with the same pattern.
  void SetDataHoraEmissao(const QString &value) { SetString(2, value); }
  bool DataHoraEmissao_Specified() const { return IsSpecified(2); }
  QString IERG() const { return GetString(3); }
  void SetIERG(const QString &value) { SetString(3, value); }
  bool IERG_Specified() const { return IsSpecified(3); }
  std::vector<::Dominio::ObjetosDeValor::WebService::CTe::CTeAnteriorNota *> Notas() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CTe::CTeAnteriorNota>(4); }
  // The notes are owned by this object once they are moved in. CTeAnteriorNota is defined after
  // this class, and a prior declaration is enough for the accessors here.
  void SetNotas(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::CTeAnteriorNota>> value) { SetItemsFrom(4, std::move(value)); }
  bool Notas_Specified() const { return IsSpecified(4); }
  int Numero() const { return GetInt(5); }
  void SetNumero(int value) { SetInt(5, value); }
  bool Numero_Specified() const { return IsSpecified(5); }
  TXSDecimal *PesoTotal() const { return GetDecimal(6); }
  // The weight cannot be summed from Notas, because CTeAnteriorNota has no weight or value slot.
  // PesoTotal, ValorMercadoria and ValorTotal therefore have to be supplied for the document as a
  // whole.
  void SetPesoTotal(std::unique_ptr<TXSDecimal> value) { SetDecimal(6, std::move(value)); }
  bool PesoTotal_Specified() const { return IsSpecified(6); }
  QString Serie() const { return GetString(7); }
  void SetSerie(const QString &value) { SetString(7, value); }
  bool Serie_Specified() const { return IsSpecified(7); }
  QString TipoDocumento() const { return GetString(8); }
  void SetTipoDocumento(const QString &value) { SetString(8, value); }
  bool TipoDocumento_Specified() const { return IsSpecified(8); }
  TXSDecimal *ValorMercadoria() const { return GetDecimal(9); }
  void SetValorMercadoria(std::unique_ptr<TXSDecimal> value) { SetDecimal(9, std::move(value)); }
  bool ValorMercadoria_Specified() const { return IsSpecified(9); }
  TXSDecimal *ValorTotal() const { return GetDecimal(10); }
  void SetValorTotal(std::unique_ptr<TXSDecimal> value) { SetDecimal(10, std::move(value)); }
  bool ValorTotal_Specified() const { return IsSpecified(10); }
};

// All seven slots of this class are strings, so the compiler cannot detect exchanged indexes or
// arguments. When changing a property, compare the number in its getter, setter and _Specified
// query by eye.
class CTeAnteriorNota : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CTeAnteriorNota; }
  CTeAnteriorNota() : TRemotable(RemotableType) {}
  QString ChaveNFe() const { return GetString(0); }
  void SetChaveNFe(const QString &value) { SetString(0, value); }
  bool ChaveNFe_Specified() const { return IsSpecified(0); }
  QString CodigoProduto() const { return GetString(1); }
  void SetCodigoProduto(const QString &value) { SetString(1, value); }
  bool CodigoProduto_Specified() const { return IsSpecified(1); }
  QString NCMPredominante() const { return GetString(2); }
  void SetNCMPredominante(const QString &value) { SetString(2, value); }
  bool NCMPredominante_Specified() const { return IsSpecified(2); }
  QString Numero() const { return GetString(3); }
  // Text here, although the Numero of the CTeAnterior that holds this note is an int. Keep it as a
  // string to preserve leading zeros.
  void SetNumero(const QString &value) { SetString(3, value); }
  bool Numero_Specified() const { return IsSpecified(3); }
  QString PINSuframa() const { return GetString(4); }
  void SetPINSuframa(const QString &value) { SetString(4, value); }
  bool PINSuframa_Specified() const { return IsSpecified(4); }
  QString ReferenciaEDI() const { return GetString(5); }
  void SetReferenciaEDI(const QString &value) { SetString(5, value); }
  bool ReferenciaEDI_Specified() const { return IsSpecified(5); }
  QString Serie() const { return GetString(6); }
  void SetSerie(const QString &value) { SetString(6, value); }
  bool Serie_Specified() const { return IsSpecified(6); }
};

// Ties a document, identified by key, number, control number and protocol, to two XML texts about
// its endorsement. It has no status slot, so a reader can tell how far the endorsement got just
// from which XML is specified.
class CTeAverbacao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CTeAverbacao; }
  CTeAverbacao() : TRemotable(RemotableType) {}
  QString Chave() const { return GetString(0); }
  void SetChave(const QString &value) { SetString(0, value); }
  bool Chave_Specified() const { return IsSpecified(0); }
  int Numero() const { return GetInt(1); }
  void SetNumero(int value) { SetInt(1, value); }
  bool Numero_Specified() const { return IsSpecified(1); }
  QString NumeroControle() const { return GetString(2); }
  void SetNumeroControle(const QString &value) { SetString(2, value); }
  bool NumeroControle_Specified() const { return IsSpecified(2); }
  int Protocolo() const { return GetInt(3); }
  void SetProtocolo(int value) { SetInt(3, value); }
  bool Protocolo_Specified() const { return IsSpecified(3); }
  QString XMLAverbacaoDefinitiva() const { return GetString(4); }
  // The definitive XML is slot 4 and the provisional one is slot 5, the reverse of the order one
  // might expect, because the slots are alphabetical. Both are QString, so swapping them compiles.
  void SetXMLAverbacaoDefinitiva(const QString &value) { SetString(4, value); }
  bool XMLAverbacaoDefinitiva_Specified() const { return IsSpecified(4); }
  QString XMLAverbacaoProvisoria() const { return GetString(5); }
  void SetXMLAverbacaoProvisoria(const QString &value) { SetString(5, value); }
  bool XMLAverbacaoProvisoria_Specified() const { return IsSpecified(5); }
};

// Joins a full CTe, an occurrence and the protocol of the document being complemented. The first
// two are owned child objects, while the complemented document appears just as a number.
class CTeComplementar : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CTeComplementar; }
  CTeComplementar() : TRemotable(RemotableType) {}
  ::Dominio::ObjetosDeValor::WebService::CTe::CTe *CTe() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::CTe::CTe>(0); }
  // Moves in a complete CTe with its parties, lists and amounts. The parameter needs the full path
  // because the member CTe hides the class CTe within CTeComplementar. Read what you still need
  // before the call, or fetch it again through the getter, because the caller's unique_ptr is
  // empty afterwards.
  void SetCTe(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::CTe> value) { SetContractFrom(0, std::move(value)); }
  bool CTe_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::WebService::Ocorrencia::Ocorrencia *Ocorrencia() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Ocorrencia::Ocorrencia>(1); }
  // Namespace and class are both called Ocorrencia, as is this property, so each step of the path
  // is needed to reach the type.
  void SetOcorrencia(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Ocorrencia::Ocorrencia> value) { SetContractFrom(1, std::move(value)); }
  bool Ocorrencia_Specified() const { return IsSpecified(1); }
  int ProtocoloCTeComplementado() const { return GetInt(2); }
  // An int like CTe.Protocolo, so the two can be compared directly. It refers to the document
  // being complemented, not to the CTe carried in slot 0, whose own protocol is inside that
  // object.
  void SetProtocoloCTeComplementado(int value) { SetInt(2, value); }
  bool ProtocoloCTeComplementado_Specified() const { return IsSpecified(2); }
};

// A flat record of a document and one invoice together, with 25 slots. FaturasCTe carries the same
// data for several invoices: it drops the six slots that describe the invoice itself and puts a
// list of Faturas in their place, which gives 25 - 6 + 1 = 20. A change to a shared property
// usually has to be made in both classes, at different slot numbers.
class CTeFatura : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CTeFatura; }
  CTeFatura() : TRemotable(RemotableType) {}
  QString Banco() const { return GetString(0); }
  void SetBanco(const QString &value) { SetString(0, value); }
  bool Banco_Specified() const { return IsSpecified(0); }
  QString Chave() const { return GetString(1); }
  void SetChave(const QString &value) { SetString(1, value); }
  bool Chave_Specified() const { return IsSpecified(1); }
  QString DataEmissao() const { return GetString(2); }
  void SetDataEmissao(const QString &value) { SetString(2, value); }
  bool DataEmissao_Specified() const { return IsSpecified(2); }
  TXSDateTime *DataEmissaoFatura() const { return GetDateTime(3); }
  // A date object here, although CTe has a string property of the same name. It is also the one
  // date in this class that is not text.
  void SetDataEmissaoFatura(std::unique_ptr<TXSDateTime> value) { SetDateTime(3, std::move(value)); }
  bool DataEmissaoFatura_Specified() const { return IsSpecified(3); }
  QString DataEmissaoFaturaFormatado() const { return GetString(4); }
  // The formatted text is not produced from slot 3. A caller who changes DataEmissaoFatura must
  // set this string too, or the two disagree. The same applies to the Formatado partners of
  // DataEmissao and DataVencimento.
  void SetDataEmissaoFaturaFormatado(const QString &value) { SetString(4, value); }
  bool DataEmissaoFaturaFormatado_Specified() const { return IsSpecified(4); }
  QString DataEmissaoFormatado() const { return GetString(5); }
  void SetDataEmissaoFormatado(const QString &value) { SetString(5, value); }
  bool DataEmissaoFormatado_Specified() const { return IsSpecified(5); }
  QString DataVencimento() const { return GetString(6); }
  void SetDataVencimento(const QString &value) { SetString(6, value); }
  bool DataVencimento_Specified() const { return IsSpecified(6); }
  QString DataVencimentoFormatado() const { return GetString(7); }
  void SetDataVencimentoFormatado(const QString &value) { SetString(7, value); }
  bool DataVencimentoFormatado_Specified() const { return IsSpecified(7); }
  TXSDecimal *Desconto() const { return GetDecimal(8); }
  // Setting a discount does not lower ValorTotal in slot 23. With an individual value of 100 and a
  // discount of 10, the total is whatever the caller stores, so a 90 has to be written explicitly.
  void SetDesconto(std::unique_ptr<TXSDecimal> value) { SetDecimal(8, std::move(value)); }
  bool Desconto_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *Empresa() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(9); }
  void SetEmpresa(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(9, std::move(value)); }
  bool Empresa_Specified() const { return IsSpecified(9); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Favorecido() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(10); }
  void SetFavorecido(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(10, std::move(value)); }
  bool Favorecido_Specified() const { return IsSpecified(10); }
  int Numero() const { return GetInt(11); }
  void SetNumero(int value) { SetInt(11, value); }
  bool Numero_Specified() const { return IsSpecified(11); }
  QString NumeroBoleto() const { return GetString(12); }
  void SetNumeroBoleto(const QString &value) { SetString(12, value); }
  bool NumeroBoleto_Specified() const { return IsSpecified(12); }
  QString NumeroControle() const { return GetString(13); }
  void SetNumeroControle(const QString &value) { SetString(13, value); }
  bool NumeroControle_Specified() const { return IsSpecified(13); }
  int NumeroFaturaAgrupado() const { return GetInt(14); }
  // The grouped and the individual invoice numbers are neighbouring ints, slots 14 and 15, and so
  // are the matching amounts in slots 21 and 22. Keep number and amount from the same pair: 14
  // goes with 21, and 15 with 22.
  void SetNumeroFaturaAgrupado(int value) { SetInt(14, value); }
  bool NumeroFaturaAgrupado_Specified() const { return IsSpecified(14); }
  int NumeroFaturaIndividual() const { return GetInt(15); }
  void SetNumeroFaturaIndividual(int value) { SetInt(15, value); }
  bool NumeroFaturaIndividual_Specified() const { return IsSpecified(15); }
  QString PDFBoleto() const { return GetString(16); }
  void SetPDFBoleto(const QString &value) { SetString(16, value); }
  bool PDFBoleto_Specified() const { return IsSpecified(16); }
  QString PDFCTe() const { return GetString(17); }
  void SetPDFCTe(const QString &value) { SetString(17, value); }
  bool PDFCTe_Specified() const { return IsSpecified(17); }
  QString PDFFatura() const { return GetString(18); }
  void SetPDFFatura(const QString &value) { SetString(18, value); }
  bool PDFFatura_Specified() const { return IsSpecified(18); }
  int Protocolo() const { return GetInt(19); }
  void SetProtocolo(int value) { SetInt(19, value); }
  bool Protocolo_Specified() const { return IsSpecified(19); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFatura SituacaoFatura() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFatura(GetEnum(20)); }
  // The getter casts whatever integer the slot holds back to SituacaoFatura. Ask
  // SituacaoFatura_Specified first, because an enumerator with value 0 would look the same as a
  // missing status.
  void SetSituacaoFatura(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFatura value) { SetEnum(20, int(value)); }
  bool SituacaoFatura_Specified() const { return IsSpecified(20); }
  TXSDecimal *ValorAgrupado() const { return GetDecimal(21); }
  void SetValorAgrupado(std::unique_ptr<TXSDecimal> value) { SetDecimal(21, std::move(value)); }
  bool ValorAgrupado_Specified() const { return IsSpecified(21); }
  TXSDecimal *ValorIndividual() const { return GetDecimal(22); }
  void SetValorIndividual(std::unique_ptr<TXSDecimal> value) { SetDecimal(22, std::move(value)); }
  bool ValorIndividual_Specified() const { return IsSpecified(22); }
  TXSDecimal *ValorTotal() const { return GetDecimal(23); }
  void SetValorTotal(std::unique_ptr<TXSDecimal> value) { SetDecimal(23, std::move(value)); }
  bool ValorTotal_Specified() const { return IsSpecified(23); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem *Viagem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem>(24); }
  // Takes ownership of a Viagem contract. Two invoices for the same voyage each need their own
  // object, since a unique_ptr cannot be shared.
  void SetViagem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem> value) { SetContractFrom(24, std::move(value)); }
  bool Viagem_Specified() const { return IsSpecified(24); }
};

// One corrected field within a CCe, with its group, its name, its size limits and the new value.
// CCe holds a list of these directly, and CamposCCe wraps the same kind of list.
class CampoCCe : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CampoCCe; }
  CampoCCe() : TRemotable(RemotableType) {}
  QString Descricao() const { return GetString(0); }
  void SetDescricao(const QString &value) { SetString(0, value); }
  bool Descricao_Specified() const { return IsSpecified(0); }
  QString GrupoCampo() const { return GetString(1); }
  void SetGrupoCampo(const QString &value) { SetString(1, value); }
  bool GrupoCampo_Specified() const { return IsSpecified(1); }
  bool IndicadorRepeticao() const { return GetBoolean(2); }
  // When this is true, NumeroItemAlterado is the natural companion, but nothing here enforces it.
  // Each of the two can be set without the other.
  void SetIndicadorRepeticao(bool value) { SetBoolean(2, value); }
  bool IndicadorRepeticao_Specified() const { return IsSpecified(2); }
  QString NomeCampo() const { return GetString(3); }
  void SetNomeCampo(const QString &value) { SetString(3, value); }
  bool NomeCampo_Specified() const { return IsSpecified(3); }
  int NumeroItemAlterado() const { return GetInt(4); }
  // Plain int, so an item number of 0 and an item number that was not sent need
  // NumeroItemAlterado_Specified to tell them apart.
  void SetNumeroItemAlterado(int value) { SetInt(4, value); }
  bool NumeroItemAlterado_Specified() const { return IsSpecified(4); }
  int QuantidadeCaracteres() const { return GetInt(5); }
  void SetQuantidadeCaracteres(int value) { SetInt(5, value); }
  bool QuantidadeCaracteres_Specified() const { return IsSpecified(5); }
  int QuantidadeDecimais() const { return GetInt(6); }
  // Slots 5, 6 and 7 give the field's sizes as plain ints. No accessor compares them with each
  // other, with TipoCampo or with the length of ValorAlterado, so a caller that wants a consistent
  // field has to check before setting.
  void SetQuantidadeDecimais(int value) { SetInt(6, value); }
  bool QuantidadeDecimais_Specified() const { return IsSpecified(6); }
  int QuantidadeInteiros() const { return GetInt(7); }
  void SetQuantidadeInteiros(int value) { SetInt(7, value); }
  bool QuantidadeInteiros_Specified() const { return IsSpecified(7); }
  ::Dominio::Enumeradores::TipoCampoCCe TipoCampo() const { return ::Dominio::Enumeradores::TipoCampoCCe(GetEnum(8)); }
  // The property is called TipoCampo while the enum is TipoCampoCCe, so the names do not clash,
  // but the path is written in full as in the other enum accessors.
  void SetTipoCampo(::Dominio::Enumeradores::TipoCampoCCe value) { SetEnum(8, int(value)); }
  bool TipoCampo_Specified() const { return IsSpecified(8); }
  QString ValorAlterado() const { return GetString(9); }
  // The new value is text whatever TipoCampo says. Numbers and dates must be formatted by the
  // caller, and a reader needs TipoCampo to know how to interpret the string.
  void SetValorAlterado(const QString &value) { SetString(9, value); }
  bool ValorAlterado_Specified() const { return IsSpecified(9); }
};

// A wrapper whose single slot is a list of CampoCCe. CCe has the same list at its own slot 0, but
// the classes are unrelated apart from their base, so the list must be passed on element by
// element and not by casting one class to the other.
class CamposCCe : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CamposCCe; }
  CamposCCe() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::WebService::CTe::CampoCCe *> CampoCCe() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CTe::CampoCCe>(0); }
  void SetCampoCCe(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::CampoCCe>> value) { SetItemsFrom(0, std::move(value)); }
  bool CampoCCe_Specified() const { return IsSpecified(0); }
};

// Groups a list of documents under the protocol of one load.
class DadosCTes : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new DadosCTes; }
  DadosCTes() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::CTe *> ListaCte() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::CTe>(0); }
  // The elements are Embarcador::CTe::CTe, a different class from the CTe defined above in this
  // namespace. The two are not interchangeable, and writing just CTe here would pick the wrong
  // one.
  void SetListaCte(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::CTe>> value) { SetItemsFrom(0, std::move(value)); }
  bool ListaCte_Specified() const { return IsSpecified(0); }
  int ProtocoloDaCarga() const { return GetInt(1); }
  void SetProtocoloDaCarga(int value) { SetInt(1, value); }
  bool ProtocoloDaCarga_Specified() const { return IsSpecified(1); }
};

// Four strings that connect a document key with its Mercante numbers. CTe has manifest properties
// with the same names at slots 70 and 72, where here they are 2 and 3, so copy by accessor and not
// by index.
class DadosDoMercante : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new DadosDoMercante; }
  DadosDoMercante() : TRemotable(RemotableType) {}
  QString ChaveCte() const { return GetString(0); }
  // Spelt ChaveCte here and in RequestAnulacaoGerencial, but ChaveCTe in CCe, CTeAnterior and
  // SituacaoCTe. C++ names are case-sensitive, so template code that calls one spelling does not
  // compile for the other classes.
  void SetChaveCte(const QString &value) { SetString(0, value); }
  bool ChaveCte_Specified() const { return IsSpecified(0); }
  QString NumeroCe() const { return GetString(1); }
  void SetNumeroCe(const QString &value) { SetString(1, value); }
  bool NumeroCe_Specified() const { return IsSpecified(1); }
  QString NumeroManifesto() const { return GetString(2); }
  void SetNumeroManifesto(const QString &value) { SetString(2, value); }
  bool NumeroManifesto_Specified() const { return IsSpecified(2); }
  QString NumeroManifestoTransbordo() const { return GetString(3); }
  void SetNumeroManifestoTransbordo(const QString &value) { SetString(3, value); }
  bool NumeroManifestoTransbordo_Specified() const { return IsSpecified(3); }
};

// One document carried by a CTe, an element of CTe.Documentos. It overlaps with CTeAnteriorNota,
// but the numbering differs: Numero is slot 4 here and 3 there, and PINSuframa is 8 here and 4
// there. All eleven slots are strings, so an index copied from the other class would compile.
class DocumentosCTe : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new DocumentosCTe; }
  DocumentosCTe() : TRemotable(RemotableType) {}
  QString ChaveNFe() const { return GetString(0); }
  void SetChaveNFe(const QString &value) { SetString(0, value); }
  bool ChaveNFe_Specified() const { return IsSpecified(0); }
  QString CodigoProduto() const { return GetString(1); }
  void SetCodigoProduto(const QString &value) { SetString(1, value); }
  bool CodigoProduto_Specified() const { return IsSpecified(1); }
  QString Descricao() const { return GetString(2); }
  void SetDescricao(const QString &value) { SetString(2, value); }
  bool Descricao_Specified() const { return IsSpecified(2); }
  QString NCMPredominante() const { return GetString(3); }
  void SetNCMPredominante(const QString &value) { SetString(3, value); }
  bool NCMPredominante_Specified() const { return IsSpecified(3); }
  QString Numero() const { return GetString(4); }
  void SetNumero(const QString &value) { SetString(4, value); }
  bool Numero_Specified() const { return IsSpecified(4); }
  QString NumeroCanhoto() const { return GetString(5); }
  void SetNumeroCanhoto(const QString &value) { SetString(5, value); }
  bool NumeroCanhoto_Specified() const { return IsSpecified(5); }
  QString NumeroControleCliente() const { return GetString(6); }
  void SetNumeroControleCliente(const QString &value) { SetString(6, value); }
  bool NumeroControleCliente_Specified() const { return IsSpecified(6); }
  QString NumeroReferenciaEDI() const { return GetString(7); }
  // The counterpart in CTeAnteriorNota is called ReferenciaEDI, so mapping between the two classes
  // by property name misses this pair.
  void SetNumeroReferenciaEDI(const QString &value) { SetString(7, value); }
  bool NumeroReferenciaEDI_Specified() const { return IsSpecified(7); }
  QString PINSuframa() const { return GetString(8); }
  void SetPINSuframa(const QString &value) { SetString(8, value); }
  bool PINSuframa_Specified() const { return IsSpecified(8); }
  QString Serie() const { return GetString(9); }
  void SetSerie(const QString &value) { SetString(9, value); }
  bool Serie_Specified() const { return IsSpecified(9); }
  QString XML() const { return GetString(10); }
  // The full XML of this one document. A CTe with many documents holds one such text for each
  // element, in addition to its own XML, which can dominate the size of the message.
  void SetXML(const QString &value) { SetString(10, value); }
  bool XML_Specified() const { return IsSpecified(10); }
};

// The part of an invoice shared by the documents grouped in it: date, number, PDF, status and
// grouped amount. Objects of this class are the elements of FaturasCTe.Faturas, and the class
// describes a single invoice despite its plural name.
class Faturas : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Faturas; }
  Faturas() : TRemotable(RemotableType) {}
  TXSDateTime *DataEmissaoFatura() const { return GetDateTime(0); }
  // The text in DataEmissaoFaturaFormatado, slot 1, is a separate value and does not follow this
  // date. Set both whenever the date changes.
  void SetDataEmissaoFatura(std::unique_ptr<TXSDateTime> value) { SetDateTime(0, std::move(value)); }
  bool DataEmissaoFatura_Specified() const { return IsSpecified(0); }
  QString DataEmissaoFaturaFormatado() const { return GetString(1); }
  void SetDataEmissaoFaturaFormatado(const QString &value) { SetString(1, value); }
  bool DataEmissaoFaturaFormatado_Specified() const { return IsSpecified(1); }
  int NumeroFaturaAgrupado() const { return GetInt(2); }
  void SetNumeroFaturaAgrupado(int value) { SetInt(2, value); }
  bool NumeroFaturaAgrupado_Specified() const { return IsSpecified(2); }
  QString PDFFatura() const { return GetString(3); }
  void SetPDFFatura(const QString &value) { SetString(3, value); }
  bool PDFFatura_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFatura SituacaoFatura() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFatura(GetEnum(4)); }
  void SetSituacaoFatura(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFatura value) { SetEnum(4, int(value)); }
  bool SituacaoFatura_Specified() const { return IsSpecified(4); }
  TXSDecimal *ValorAgrupado() const { return GetDecimal(5); }
  // The amount is stored as given. It is not compared with the ValorIndividual of the FaturasCTe
  // that contains this invoice.
  void SetValorAgrupado(std::unique_ptr<TXSDecimal> value) { SetDecimal(5, std::move(value)); }
  bool ValorAgrupado_Specified() const { return IsSpecified(5); }
};

// The form of CTeFatura that allows several invoices for one document. Because the six invoice
// slots moved out to Faturas, shared properties sit at lower numbers here: Desconto is 6 instead
// of 8, and ValorTotal is 18 instead of 23.
class FaturasCTe : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new FaturasCTe; }
  FaturasCTe() : TRemotable(RemotableType) {}
  QString Banco() const { return GetString(0); }
  void SetBanco(const QString &value) { SetString(0, value); }
  bool Banco_Specified() const { return IsSpecified(0); }
  QString Chave() const { return GetString(1); }
  void SetChave(const QString &value) { SetString(1, value); }
  bool Chave_Specified() const { return IsSpecified(1); }
  QString DataEmissao() const { return GetString(2); }
  void SetDataEmissao(const QString &value) { SetString(2, value); }
  bool DataEmissao_Specified() const { return IsSpecified(2); }
  QString DataEmissaoFormatado() const { return GetString(3); }
  // Set separately from DataEmissao in slot 2, which is also text, so the compiler cannot tell the
  // raw value from the formatted one if they are exchanged.
  void SetDataEmissaoFormatado(const QString &value) { SetString(3, value); }
  bool DataEmissaoFormatado_Specified() const { return IsSpecified(3); }
  QString DataVencimento() const { return GetString(4); }
  void SetDataVencimento(const QString &value) { SetString(4, value); }
  bool DataVencimento_Specified() const { return IsSpecified(4); }
  QString DataVencimentoFormatado() const { return GetString(5); }
  void SetDataVencimentoFormatado(const QString &value) { SetString(5, value); }
  bool DataVencimentoFormatado_Specified() const { return IsSpecified(5); }
  TXSDecimal *Desconto() const { return GetDecimal(6); }
  void SetDesconto(std::unique_ptr<TXSDecimal> value) { SetDecimal(6, std::move(value)); }
  bool Desconto_Specified() const { return IsSpecified(6); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *Empresa() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(7); }
  void SetEmpresa(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(7, std::move(value)); }
  bool Empresa_Specified() const { return IsSpecified(7); }
  std::vector<::Dominio::ObjetosDeValor::WebService::CTe::Faturas *> Faturas() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CTe::Faturas>(8); }
  // The member Faturas hides the class Faturas inside this class, hence the full path. Each
  // invoice must be its own object even when several documents belong to the same grouped invoice,
  // because every FaturasCTe owns its list.
  void SetFaturas(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::Faturas>> value) { SetItemsFrom(8, std::move(value)); }
  bool Faturas_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Favorecido() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(9); }
  void SetFavorecido(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(9, std::move(value)); }
  bool Favorecido_Specified() const { return IsSpecified(9); }
  int Numero() const { return GetInt(10); }
  void SetNumero(int value) { SetInt(10, value); }
  bool Numero_Specified() const { return IsSpecified(10); }
  QString NumeroBoleto() const { return GetString(11); }
  void SetNumeroBoleto(const QString &value) { SetString(11, value); }
  bool NumeroBoleto_Specified() const { return IsSpecified(11); }
  QString NumeroControle() const { return GetString(12); }
  void SetNumeroControle(const QString &value) { SetString(12, value); }
  bool NumeroControle_Specified() const { return IsSpecified(12); }
  int NumeroFaturaIndividual() const { return GetInt(13); }
  // The individual number and amount belong to the document and stay at this level, in slots 13
  // and 17. The grouped number and amount belong to the invoice and are in the elements of the
  // list.
  void SetNumeroFaturaIndividual(int value) { SetInt(13, value); }
  bool NumeroFaturaIndividual_Specified() const { return IsSpecified(13); }
  QString PDFBoleto() const { return GetString(14); }
  void SetPDFBoleto(const QString &value) { SetString(14, value); }
  bool PDFBoleto_Specified() const { return IsSpecified(14); }
  QString PDFCTe() const { return GetString(15); }
  void SetPDFCTe(const QString &value) { SetString(15, value); }
  bool PDFCTe_Specified() const { return IsSpecified(15); }
  int Protocolo() const { return GetInt(16); }
  void SetProtocolo(int value) { SetInt(16, value); }
  bool Protocolo_Specified() const { return IsSpecified(16); }
  TXSDecimal *ValorIndividual() const { return GetDecimal(17); }
  void SetValorIndividual(std::unique_ptr<TXSDecimal> value) { SetDecimal(17, std::move(value)); }
  bool ValorIndividual_Specified() const { return IsSpecified(17); }
  TXSDecimal *ValorTotal() const { return GetDecimal(18); }
  void SetValorTotal(std::unique_ptr<TXSDecimal> value) { SetDecimal(18, std::move(value)); }
  bool ValorTotal_Specified() const { return IsSpecified(18); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem *Viagem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem>(19); }
  void SetViagem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem> value) { SetContractFrom(19, std::move(value)); }
  bool Viagem_Specified() const { return IsSpecified(19); }
};

// Holds a load protocol, a document key and a reason. The accessors do not require any of the
// three, so a sender must make sure that what the service needs has been set.
class RequestAnulacaoGerencial : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RequestAnulacaoGerencial; }
  RequestAnulacaoGerencial() : TRemotable(RemotableType) {}
  QString ChaveCte() const { return GetString(0); }
  void SetChaveCte(const QString &value) { SetString(0, value); }
  bool ChaveCte_Specified() const { return IsSpecified(0); }
  QString Motivo() const { return GetString(1); }
  void SetMotivo(const QString &value) { SetString(1, value); }
  bool Motivo_Specified() const { return IsSpecified(1); }
  int ProtocoloCarga() const { return GetInt(2); }
  void SetProtocoloCarga(int value) { SetInt(2, value); }
  bool ProtocoloCarga_Specified() const { return IsSpecified(2); }
};

// Pairs a document, given by key and protocol, with its status. The getter SituacaoDocumento is
// named after its enum type, so the type is reached by its full path.
class SituacaoCTe : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new SituacaoCTe; }
  SituacaoCTe() : TRemotable(RemotableType) {}
  QString ChaveCTe() const { return GetString(0); }
  void SetChaveCTe(const QString &value) { SetString(0, value); }
  bool ChaveCTe_Specified() const { return IsSpecified(0); }
  int ProtocoloCTe() const { return GetInt(1); }
  void SetProtocoloCTe(int value) { SetInt(1, value); }
  bool ProtocoloCTe_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoDocumento SituacaoDocumento() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoDocumento(GetEnum(2)); }
  // This is SituacaoDocumento, a different enum from the SituacaoCTeSefaz held by CTe. Casting one
  // to the other through int would compile, but the numbers need not mean the same thing.
  void SetSituacaoDocumento(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoDocumento value) { SetEnum(2, int(value)); }
  bool SituacaoDocumento_Specified() const { return IsSpecified(2); }
};

// A payment title with its dates, status and amount, which owns the CTe it was issued for.
// Destroying the title therefore ends the life of any raw CTe pointer taken from it.
class Titulo : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Titulo; }
  Titulo() : TRemotable(RemotableType) {}
  ::Dominio::ObjetosDeValor::WebService::CTe::CTe *CTe() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::CTe::CTe>(0); }
  // Hands over the whole CTe. To attach one document to several titles, build a separate CTe for
  // each, since each title takes sole ownership.
  void SetCTe(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::CTe> value) { SetContractFrom(0, std::move(value)); }
  bool CTe_Specified() const { return IsSpecified(0); }
  QString DataPagamento() const { return GetString(1); }
  // Text like DataVencimento. A late payment cannot be detected by comparing the two strings
  // directly unless both are year-first; parse them before comparing. Check
  // DataPagamento_Specified too, because an unpaid title may have no date.
  void SetDataPagamento(const QString &value) { SetString(1, value); }
  bool DataPagamento_Specified() const { return IsSpecified(1); }
  QString DataVencimento() const { return GetString(2); }
  void SetDataVencimento(const QString &value) { SetString(2, value); }
  bool DataVencimento_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusTitulo StatusPagamento() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusTitulo(GetEnum(3)); }
  // The enum is StatusTitulo although the property is StatusPagamento. Setting it does not touch
  // DataPagamento, so marking a title as paid takes two calls.
  void SetStatusPagamento(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusTitulo value) { SetEnum(3, int(value)); }
  bool StatusPagamento_Specified() const { return IsSpecified(3); }
  TXSDecimal *ValorTitulo() const { return GetDecimal(4); }
  // The title's amount is independent of the amounts inside the CTe in slot 0. Changing the
  // document's freight or tax values leaves this one as it was.
  void SetValorTitulo(std::unique_ptr<TXSDecimal> value) { SetDecimal(4, std::move(value)); }
  bool ValorTitulo_Specified() const { return IsSpecified(4); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.h"
#include "Dominio.ObjetosDeValor.CTe.h"
#include "Dominio.ObjetosDeValor.Embarcador.CTe.h"
#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"
#include "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil.h"
#include "Dominio.ObjetosDeValor.Embarcador.Frete.h"
#include "Dominio.ObjetosDeValor.Embarcador.Frota.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pessoas.h"
#include "Dominio.ObjetosDeValor.WebService.Ocorrencia.h"
