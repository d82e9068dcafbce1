// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::CTe {

// An insurance policy record of thirteen numbered slots, 0 to 12, held by the TRemotable base; the
// class declares no instance data of its own. A slot is reached through a getter, a setter and a
// _Specified query that share its number, and the getter and setter fix the kind of value that
// goes there. The other classes below take the same shape and nest through pointers and lists, so
// a filled record is a tree.
class ApoliceSeguro : public TRemotable {
public:
  // A non-inline static member needs exactly one definition outside the class body, so a record
  // added to this header also needs its RemotableType defined in one source file or the program
  // fails to link. One descriptor serves every instance of the class.
  static const TRemotableClassDef RemotableType;
  // The signature is the same in each class here and takes no arguments, so code can keep it as a
  // plain function pointer and build a record without naming the concrete type. The object comes
  // from new as a raw pointer, so whoever calls Create takes over its lifetime.
  static TRemotable *Create() { return new ApoliceSeguro; }
  // The unqualified name resolves to the static declared in this class, so the base is handed the
  // description of ApoliceSeguro. When a class is copied to start a new one, that declaration must
  // be copied along with the constructor. No setter runs here.
  ApoliceSeguro() : TRemotable(RemotableType) {}
  // Lends a raw pointer and passes on no ownership, so the caller must not delete it. The method
  // is const but the pointed-to date is not, so the date can be changed in place even through a
  // const policy.
  TXSDateTime *DataUltimoAlerta() const { return GetDateTime(0); }
  // Ownership moves in: the caller writes std::move and its own unique_ptr is null afterwards. One
  // date object therefore cannot serve two slots; putting the same moment here and in FimVigencia
  // takes two objects.
  void SetDataUltimoAlerta(std::unique_ptr<TXSDateTime> value) { SetDateTime(0, std::move(value)); }
  // Finds the member by number alone and has no link to the getter or setter beside it. If the
  // slot changes, the literal must change in all three methods; one left at 0 would still compile
  // and would ask about the wrong member.
  bool DataUltimoAlerta_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *Empresa() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(1); }
  // The type is spelled out from the global namespace because a member function has the same name:
  // inside this class a bare Empresa means the function, not the type. The long form is needed
  // wherever an accessor is named after its type.
  void SetEmpresa(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(1, std::move(value)); }
  bool Empresa_Specified() const { return IsSpecified(1); }
  TXSDateTime *FimVigencia() const { return GetDateTime(2); }
  // Slots follow the order of the names and not of time, so the end of the period sits in slot 2
  // and its start, InicioVigencia, in slot 4. Neither setter compares the two dates, so an end
  // before the start is passed on as given.
  void SetFimVigencia(std::unique_ptr<TXSDateTime> value) { SetDateTime(2, std::move(value)); }
  bool FimVigencia_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa *GrupoPessoa() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa>(3); }
  // The Pessoas header is included at the bottom, after the namespace closes, so at this point
  // GrupoPessoa need only be declared. Pointers and unique_ptr parameters can be written against a
  // declaration, but a member holding the object by value could not.
  void SetGrupoPessoa(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa> value) { SetContractFrom(3, std::move(value)); }
  bool GrupoPessoa_Specified() const { return IsSpecified(3); }
  TXSDateTime *InicioVigencia() const { return GetDateTime(4); }
  void SetInicioVigencia(std::unique_ptr<TXSDateTime> value) { SetDateTime(4, std::move(value)); }
  bool InicioVigencia_Specified() const { return IsSpecified(4); }
  // Returns the text by value. QString shares its character data between copies until one of them
  // is modified, so the copy costs little, and editing it leaves the record unchanged.
  QString NumeroApolice() const { return GetString(5); }
  // Slot numbers are literals, so inserting a member is a wide edit. A new name that sorted just
  // before NumeroApolice would take slot 5, move this member to 6 and push the later ones up by
  // one, ending with ValorLimiteApolice at 13, with three methods to renumber for each.
  void SetNumeroApolice(const QString &value) { SetString(5, value); }
  bool NumeroApolice_Specified() const { return IsSpecified(5); }
  QString NumeroAverbacao() const { return GetString(6); }
  void SetNumeroAverbacao(const QString &value) { SetString(6, value); }
  bool NumeroAverbacao_Specified() const { return IsSpecified(6); }
  QString Observacao() const { return GetString(7); }
  void SetObservacao(const QString &value) { SetString(7, value); }
  bool Observacao_Specified() const { return IsSpecified(7); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Pessoa() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(8); }
  // Pessoa (8), Empresa (1) and GrupoPessoa (3) are independent slots. Filling one does not
  // address the others, so a reader has to query each and cannot assume that exactly one is
  // present.
  void SetPessoa(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(8, std::move(value)); }
  bool Pessoa_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ResponsavelSeguro Responsavel() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ResponsavelSeguro(GetEnum(9)); }
  // The enum crosses the slot as its int value, and the getter casts that int back with no range
  // check. A number without a matching enumerator still comes out as a value of the enum type, so
  // a switch over it needs a default branch.
  void SetResponsavel(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ResponsavelSeguro value) { SetEnum(9, int(value)); }
  bool Responsavel_Specified() const { return IsSpecified(9); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::Seguradora *Seguradora() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::Seguradora>(10); }
  // Seguradora is defined further down this header. Since it is handled through pointers, a
  // forward declaration is enough here, which lets the classes stand in name order and not in
  // order of use.
  void SetSeguradora(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::Seguradora> value) { SetContractFrom(10, std::move(value)); }
  bool Seguradora_Specified() const { return IsSpecified(10); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SeguradoraAverbacao SeguradoraAverbacao() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SeguradoraAverbacao(GetEnum(11)); }
  // DadosAverbacao has a member of the same name that uses a different enum, IntegradoraAverbacao.
  // Both are stored as ints, so carrying the number from one record to the other needs a
  // deliberate mapping and not a cast.
  void SetSeguradoraAverbacao(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SeguradoraAverbacao value) { SetEnum(11, int(value)); }
  bool SeguradoraAverbacao_Specified() const { return IsSpecified(11); }
  // The limit travels as a decimal object and not as a double, which could not hold an amount such
  // as 0.10 exactly. The price is that it follows the ownership rules of an object: a borrowed
  // pointer out, a unique_ptr in.
  TXSDecimal *ValorLimiteApolice() const { return GetDecimal(12); }
  void SetValorLimiteApolice(std::unique_ptr<TXSDecimal> value) { SetDecimal(12, std::move(value)); }
  bool ValorLimiteApolice_Specified() const { return IsSpecified(12); }
};

// The central record, with 67 slots numbered 0 to 66, from which the party, cargo, transport,
// document and insurance records hang. Slots follow the character codes of the names, where
// capitals come before small letters: CTeAnulacao (1) precedes Chave (4), and NFEs (34) precedes
// NaturezaOP (35). From outside, CTe names the namespace and the class is CTe::CTe.
class CTe : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // Inside the class body the bare name CTe is the class itself, so this builds the record even
  // though the enclosing namespace is called CTe too.
  static TRemotable *Create() { return new CTe; }
  CTe() : TRemotable(RemotableType) {}
  // An int here, while NFe, NotaFiscal and OutroDocumento carry their CFOP as text. Copying
  // between them needs a conversion, and text that is not a number has no counterpart on this
  // side.
  int CFOP() const { return GetInt(0); }
  // A plain int argument cannot express absence: SetCFOP(0) passes a real 0. To leave the member
  // out, do not call the setter, and let readers consult CFOP_Specified() before they trust a 0.
  void SetCFOP(int value) { SetInt(0, value); }
  bool CFOP_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::CTeAnulacao *CTeAnulacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::CTeAnulacao>(1); }
  // CTeAnulacao, CTeComplementar and CTeSubstituicao occupy slots 1 to 3 independently. No setter
  // makes them exclude one another or compares them with TipoCTE in slot 57, so keeping the nested
  // record and the type in agreement is up to the caller.
  void SetCTeAnulacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::CTeAnulacao> value) { SetContractFrom(1, std::move(value)); }
  bool CTeAnulacao_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::CTeComplementar *CTeComplementar() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::CTeComplementar>(2); }
  void SetCTeComplementar(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::CTeComplementar> value) { SetContractFrom(2, std::move(value)); }
  bool CTeComplementar_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::CTeSubstituicao *CTeSubstituicao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::CTeSubstituicao>(3); }
  void SetCTeSubstituicao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::CTeSubstituicao> value) { SetContractFrom(3, std::move(value)); }
  bool CTeSubstituicao_Specified() const { return IsSpecified(3); }
  QString Chave() const { return GetString(4); }
  // The key is passed on exactly as given, with no check of length or content. Spaces or
  // separators typed by a user must be removed before the call if the receiver expects a bare key.
  void SetChave(const QString &value) { SetString(4, value); }
  bool Chave_Specified() const { return IsSpecified(4); }
  QString ChaveCTEReferenciado() const { return GetString(5); }
  // Takes slot 5, ahead of ChaveCTeComplementado in 6, because the names first differ at E against
  // e and the capital has the lower code. A sort that ignores case would put Complementado before
  // Referenciado and swap the two keys.
  void SetChaveCTEReferenciado(const QString &value) { SetString(5, value); }
  bool ChaveCTEReferenciado_Specified() const { return IsSpecified(5); }
  QString ChaveCTeComplementado() const { return GetString(6); }
  // CTeComplementar has a member with this very name. The two are separate slots in separate
  // objects, and setting one does not fill the other, so a caller that uses both has to write the
  // key twice.
  void SetChaveCTeComplementado(const QString &value) { SetString(6, value); }
  bool ChaveCTeComplementado_Specified() const { return IsSpecified(6); }
  int Codigo() const { return GetInt(7); }
  void SetCodigo(int value) { SetInt(7, value); }
  bool Codigo_Specified() const { return IsSpecified(7); }
  int CodigoDuplicado() const { return GetInt(8); }
  void SetCodigoDuplicado(int value) { SetInt(8, value); }
  bool CodigoDuplicado_Specified() const { return IsSpecified(8); }
  // Builds a new vector of borrowed pointers on each call. Adding to or erasing from that vector
  // leaves the record's list untouched, while a change made through one of the pointers reaches
  // the item itself. Keep the result in a local variable when looping by index, to avoid
  // rebuilding it at each step.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviarioContainer *> Containers() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviarioContainer>(9); }
  // The list goes in as a whole, since the class offers no way to append one item. Moving the
  // vector leaves the caller's copy empty, so take its size or its raw pointers beforehand if they
  // are needed later. The unique_ptr elements also keep one container object from appearing in two
  // lists.
  void SetContainers(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviarioContainer>> value) { SetItemsFrom(9, std::move(value)); }
  bool Containers_Specified() const { return IsSpecified(9); }
  TXSDateTime *DataCancelamento() const { return GetDateTime(10); }
  // Setting the date touches slot 10 and nothing else. SituacaoCTeSefaz (55) and
  // ProtocoloCancelamentoInutilizacao (48) are separate members, so a caller recording a
  // cancellation has to set each one it wants sent.
  void SetDataCancelamento(std::unique_ptr<TXSDateTime> value) { SetDateTime(10, std::move(value)); }
  bool DataCancelamento_Specified() const { return IsSpecified(10); }
  TXSDateTime *DataEmissao() const { return GetDateTime(11); }
  void SetDataEmissao(std::unique_ptr<TXSDateTime> value) { SetDateTime(11, std::move(value)); }
  bool DataEmissao_Specified() const { return IsSpecified(11); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Destinatario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(12); }
  // Destinatario (12), Expedidor (18), Recebedor (50), Remetente (51) and Tomador (63) share the
  // type Pessoa, so the compiler does not notice when two roles are mixed up. Because each setter
  // takes sole ownership, a party that plays two roles needs two Pessoa objects with the same
  // content.
  void SetDestinatario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(12, std::move(value)); }
  bool Destinatario_Specified() const { return IsSpecified(12); }
  QString DetalhesRetira() const { return GetString(13); }
  // The text goes with the flag Retira in slot 52, but neither setter looks at the other. Details
  // can be present while the flag is false or was never set.
  void SetDetalhesRetira(const QString &value) { SetString(13, value); }
  bool DetalhesRetira_Specified() const { return IsSpecified(13); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::DocumentoAnterior *> DocumentosAnteriores() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::DocumentoAnterior>(14); }
  // Earlier documents are split over two lists by type: DocumentoAnterior holds a key and an
  // issuer, while DocumentoAnteriorPapel in slot 15 holds number, series and date. A reader that
  // wants the full set must walk both, and no order between the two lists is recorded.
  void SetDocumentosAnteriores(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::DocumentoAnterior>> value) { SetItemsFrom(14, std::move(value)); }
  bool DocumentosAnteriores_Specified() const { return IsSpecified(14); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::DocumentoAnteriorPapel *> DocumentosAnterioresDePapel() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::DocumentoAnteriorPapel>(15); }
  void SetDocumentosAnterioresDePapel(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::DocumentoAnteriorPapel>> value) { SetItemsFrom(15, std::move(value)); }
  bool DocumentosAnterioresDePapel_Specified() const { return IsSpecified(15); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::Duplicata *Duplicata() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::Duplicata>(16); }
  // A single object and not a list, so a CTe carries one Parcela with one date and one value.
  // Several instalments cannot be expressed through this member.
  void SetDuplicata(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::Duplicata> value) { SetContractFrom(16, std::move(value)); }
  bool Duplicata_Specified() const { return IsSpecified(16); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *Emitente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(17); }
  // The issuer is an Empresa here, unlike the Pessoa used for the other parties of this record.
  // DocumentoAnterior types its Emitente as Pessoa and CTeSubstituicao as a double, so the shared
  // name does not mean the values can be exchanged.
  void SetEmitente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(17, std::move(value)); }
  bool Emitente_Specified() const { return IsSpecified(17); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Expedidor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(18); }
  void SetExpedidor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(18, std::move(value)); }
  bool Expedidor_Specified() const { return IsSpecified(18); }
  ::Dominio::Enumeradores::OpcaoSimNao IndicadorGlobalizado() const { return ::Dominio::Enumeradores::OpcaoSimNao(GetEnum(19)); }
  // A yes/no answer held as an enum and not as a bool. Compare it with the enumerators by name,
  // because which number means yes is settled by the definition of OpcaoSimNao and not by this
  // class.
  void SetIndicadorGlobalizado(::Dominio::Enumeradores::OpcaoSimNao value) { SetEnum(19, int(value)); }
  bool IndicadorGlobalizado_Specified() const { return IsSpecified(19); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicadorIE IndicadorIETomador() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicadorIE(GetEnum(20)); }
  void SetIndicadorIETomador(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicadorIE value) { SetEnum(20, int(value)); }
  bool IndicadorIETomador_Specified() const { return IsSpecified(20); }
  QString InformacaoAdicionalContribuinte() const { return GetString(21); }
  // One block of free text. The itemised remarks, each with its own field name, go into the list
  // ObservacoesContribuinte in slot 41, and neither is derived from the other.
  void SetInformacaoAdicionalContribuinte(const QString &value) { SetString(21, value); }
  bool InformacaoAdicionalContribuinte_Specified() const { return IsSpecified(21); }
  QString InformacaoAdicionalFisco() const { return GetString(22); }
  void SetInformacaoAdicionalFisco(const QString &value) { SetString(22, value); }
  bool InformacaoAdicionalFisco_Specified() const { return IsSpecified(22); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::InformacaoCarga *InformacaoCarga() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::InformacaoCarga>(23); }
  // The nested record holds descriptions and total values of the cargo. The weight stays on the
  // CTe itself in PesoTotal (45) and the measured amounts in QuantidadesCarga (49), so copying
  // InformacaoCarga alone does not carry them along.
  void SetInformacaoCarga(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::InformacaoCarga> value) { SetContractFrom(23, std::move(value)); }
  bool InformacaoCarga_Specified() const { return IsSpecified(23); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::InformacaoModal *InformacaoModal() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::InformacaoModal>(24); }
  // Holds ports, terminals and booking data in one record, separate from the six mode-specific
  // records in slots 28 to 33. It can be filled together with any of those.
  void SetInformacaoModal(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::InformacaoModal> value) { SetContractFrom(24, std::move(value)); }
  bool InformacaoModal_Specified() const { return IsSpecified(24); }
  ::Dominio::ObjetosDeValor::Localidade *LocalidadeFimPrestacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Localidade>(25); }
  // The end of the service has slot 25 and its start slot 26, again because of name order. Both
  // take the same Localidade type, so crossing them compiles without a warning and reverses the
  // route.
  void SetLocalidadeFimPrestacao(std::unique_ptr<::Dominio::ObjetosDeValor::Localidade> value) { SetContractFrom(25, std::move(value)); }
  bool LocalidadeFimPrestacao_Specified() const { return IsSpecified(25); }
  ::Dominio::ObjetosDeValor::Localidade *LocalidadeInicioPrestacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Localidade>(26); }
  void SetLocalidadeInicioPrestacao(std::unique_ptr<::Dominio::ObjetosDeValor::Localidade> value) { SetContractFrom(26, std::move(value)); }
  bool LocalidadeInicioPrestacao_Specified() const { return IsSpecified(26); }
  QString MensagemRetornoSefaz() const { return GetString(27); }
  void SetMensagemRetornoSefaz(const QString &value) { SetString(27, value); }
  bool MensagemRetornoSefaz_Specified() const { return IsSpecified(27); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAereo *ModalAereo() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAereo>(28); }
  // Slots 28 to 33 each take the record of one transport mode: air, water, pipeline, rail,
  // multimodal and road. Setting one does not clear the others, so code that changes the mode of
  // an existing record must deal with the earlier one itself.
  void SetModalAereo(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAereo> value) { SetContractFrom(28, std::move(value)); }
  bool ModalAereo_Specified() const { return IsSpecified(28); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviario *ModalAquaviario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviario>(29); }
  // This record lists barges but no containers. The ModalAquaviarioContainer items hang directly
  // on the CTe in Containers (9), so a reader of the water mode has to look in both places.
  void SetModalAquaviario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviario> value) { SetContractFrom(29, std::move(value)); }
  bool ModalAquaviario_Specified() const { return IsSpecified(29); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::ModalDutoviario *ModalDutoviario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalDutoviario>(30); }
  void SetModalDutoviario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalDutoviario> value) { SetContractFrom(30, std::move(value)); }
  bool ModalDutoviario_Specified() const { return IsSpecified(30); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::ModalFerroviario *ModalFerroviario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalFerroviario>(31); }
  void SetModalFerroviario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalFerroviario> value) { SetContractFrom(31, std::move(value)); }
  bool ModalFerroviario_Specified() const { return IsSpecified(31); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::ModalMultimodal *ModalMultimodal() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalMultimodal>(32); }
  // Unlike the water mode, this one keeps its containers inside its own record, as
  // ModalMultimodalContainer items. They are a different type from the items in Containers (9) and
  // cannot be moved from one list to the other.
  void SetModalMultimodal(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalMultimodal> value) { SetContractFrom(32, std::move(value)); }
  bool ModalMultimodal_Specified() const { return IsSpecified(32); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::ModalRodoviario *ModalRodoviario() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalRodoviario>(33); }
  void SetModalRodoviario(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalRodoviario> value) { SetContractFrom(33, std::move(value)); }
  bool ModalRodoviario_Specified() const { return IsSpecified(33); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::NFe *> NFEs() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::NFe>(34); }
  // Cargo documents are divided over three lists: NFEs here, NotasFiscais in slot 36 and
  // OutrosDocumentos in slot 44. The item types are unrelated apart from their base, so code that
  // totals weight or value needs three loops.
  void SetNFEs(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::NFe>> value) { SetItemsFrom(34, std::move(value)); }
  bool NFEs_Specified() const { return IsSpecified(34); }
  QString NaturezaOP() const { return GetString(35); }
  void SetNaturezaOP(const QString &value) { SetString(35, value); }
  bool NaturezaOP_Specified() const { return IsSpecified(35); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::NotaFiscal *> NotasFiscais() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::NotaFiscal>(36); }
  void SetNotasFiscais(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::NotaFiscal>> value) { SetItemsFrom(36, std::move(value)); }
  bool NotasFiscais_Specified() const { return IsSpecified(36); }
  int Numero() const { return GetInt(37); }
  // The number is an int, which loses leading zeros: the text 000123 becomes 123. CTeSubstituicao
  // and NotaFiscal keep their Numero as text, so comparing across the records needs one agreed
  // form.
  void SetNumero(int value) { SetInt(37, value); }
  bool Numero_Specified() const { return IsSpecified(37); }
  QString NumeroPedido() const { return GetString(38); }
  // NFe has its own NumeroPedido. The one here belongs to the whole record, so orders that differ
  // from one NFe to the next have to be kept on the items.
  void SetNumeroPedido(const QString &value) { SetString(38, value); }
  bool NumeroPedido_Specified() const { return IsSpecified(38); }
  QString NumeroRomaneio() const { return GetString(39); }
  void SetNumeroRomaneio(const QString &value) { SetString(39, value); }
  bool NumeroRomaneio_Specified() const { return IsSpecified(39); }
  QString NumeroViagem() const { return GetString(40); }
  void SetNumeroViagem(const QString &value) { SetString(40, value); }
  bool NumeroViagem_Specified() const { return IsSpecified(40); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::Observacao *> ObservacoesContribuinte() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::Observacao>(41); }
  // ObservacoesContribuinte (41) and ObservacoesFisco (42) have the same item type. The audience
  // is given solely by which list an item is in, since Observacao has no member that says so.
  void SetObservacoesContribuinte(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::Observacao>> value) { SetItemsFrom(41, std::move(value)); }
  bool ObservacoesContribuinte_Specified() const { return IsSpecified(41); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::Observacao *> ObservacoesFisco() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::Observacao>(42); }
  void SetObservacoesFisco(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::Observacao>> value) { SetItemsFrom(42, std::move(value)); }
  bool ObservacoesFisco_Specified() const { return IsSpecified(42); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::Observacao *ObservacoesGeral() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::Observacao>(43); }
  // Despite the plural name this holds one Observacao, so it is a pointer and not a vector. A
  // second general remark would take the place of the first or need a joined Texto.
  void SetObservacoesGeral(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::Observacao> value) { SetContractFrom(43, std::move(value)); }
  bool ObservacoesGeral_Specified() const { return IsSpecified(43); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::OutroDocumento *> OutrosDocumentos() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::OutroDocumento>(44); }
  void SetOutrosDocumentos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::OutroDocumento>> value) { SetItemsFrom(44, std::move(value)); }
  bool OutrosDocumentos_Specified() const { return IsSpecified(44); }
  TXSDecimal *PesoTotal() const { return GetDecimal(45); }
  // No total is computed in this class. With two NFe items of Peso 10 and 15, PesoTotal does not
  // turn into 25 by itself; the caller sets it, and sets it again after changing the lists.
  void SetPesoTotal(std::unique_ptr<TXSDecimal> value) { SetDecimal(45, std::move(value)); }
  bool PesoTotal_Specified() const { return IsSpecified(45); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::ProdutoPerigoso *> ProdutosPerigosos() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::ProdutoPerigoso>(46); }
  void SetProdutosPerigosos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ProdutoPerigoso>> value) { SetItemsFrom(46, std::move(value)); }
  bool ProdutosPerigosos_Specified() const { return IsSpecified(46); }
  QString Protocolo() const { return GetString(47); }
  void SetProtocolo(const QString &value) { SetString(47, value); }
  bool Protocolo_Specified() const { return IsSpecified(47); }
  QString ProtocoloCancelamentoInutilizacao() const { return GetString(48); }
  // Has its own slot beside Protocolo (47), so recording a cancellation or invalidation does not
  // overwrite the earlier protocol. Read the member that fits the state of the record, not
  // whichever one happens to be filled.
  void SetProtocoloCancelamentoInutilizacao(const QString &value) { SetString(48, value); }
  bool ProtocoloCancelamentoInutilizacao_Specified() const { return IsSpecified(48); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::QuantidadeCarga *> QuantidadesCarga() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::QuantidadeCarga>(49); }
  // Each item pairs an amount with its unit, so one cargo can be stated in several units at once.
  // Amounts with different units must not be added together.
  void SetQuantidadesCarga(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::QuantidadeCarga>> value) { SetItemsFrom(49, std::move(value)); }
  bool QuantidadesCarga_Specified() const { return IsSpecified(49); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Recebedor() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(50); }
  void SetRecebedor(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(50, std::move(value)); }
  bool Recebedor_Specified() const { return IsSpecified(50); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Remetente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(51); }
  void SetRemetente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(51, std::move(value)); }
  bool Remetente_Specified() const { return IsSpecified(51); }
  // The bool has no third state, so false by itself does not show whether the sender said no or
  // said nothing. Retira_Specified() is the separate query for that.
  bool Retira() const { return GetBoolean(52); }
  void SetRetira(bool value) { SetBoolean(52, value); }
  bool Retira_Specified() const { return IsSpecified(52); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::Seguro *> Seguros() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::Seguro>(53); }
  // The items are Seguro, a flat form in which policy and insurer are plain text. The richer
  // ApoliceSeguro, with validity dates and a nested Seguradora, is used by DadosAverbacao and does
  // not fit this list.
  void SetSeguros(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::Seguro>> value) { SetItemsFrom(53, std::move(value)); }
  bool Seguros_Specified() const { return IsSpecified(53); }
  QString Serie() const { return GetString(54); }
  void SetSerie(const QString &value) { SetString(54, value); }
  bool Serie_Specified() const { return IsSpecified(54); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCTeSefaz SituacaoCTeSefaz() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCTeSefaz(GetEnum(55)); }
  // The status is an enum, while the accompanying message is free text in MensagemRetornoSefaz
  // (27). Base decisions on the enum, as the two slots are set separately and the message may be
  // older than the status.
  void SetSituacaoCTeSefaz(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCTeSefaz value) { SetEnum(55, int(value)); }
  bool SituacaoCTeSefaz_Specified() const { return IsSpecified(55); }
  ::Dominio::Enumeradores::TipoAmbiente TipoAmbiente() const { return ::Dominio::Enumeradores::TipoAmbiente(GetEnum(56)); }
  // Enums come from two namespaces: TipoAmbiente from Dominio::Enumeradores, SituacaoCTeSefaz just
  // above from Dominio::ObjetosDeValor::Embarcador::Enumeradores. Check which of them owns an enum
  // before adding a member, since the same short name can exist in both.
  void SetTipoAmbiente(::Dominio::Enumeradores::TipoAmbiente value) { SetEnum(56, int(value)); }
  bool TipoAmbiente_Specified() const { return IsSpecified(56); }
  ::Dominio::Enumeradores::TipoCTE TipoCTE() const { return ::Dominio::Enumeradores::TipoCTE(GetEnum(57)); }
  void SetTipoCTE(::Dominio::Enumeradores::TipoCTE value) { SetEnum(57, int(value)); }
  bool TipoCTE_Specified() const { return IsSpecified(57); }
  ::Dominio::Enumeradores::TipoImpressao TipoImpressao() const { return ::Dominio::Enumeradores::TipoImpressao(GetEnum(58)); }
  void SetTipoImpressao(::Dominio::Enumeradores::TipoImpressao value) { SetEnum(58, int(value)); }
  bool TipoImpressao_Specified() const { return IsSpecified(58); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal TipoModal() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal(GetEnum(59)); }
  // States the transport mode, but no setter ties it to the mode records in slots 28 to 33.
  // Setting TipoModal creates no nested record, and filling ModalAereo does not change this value.
  void SetTipoModal(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal value) { SetEnum(59, int(value)); }
  bool TipoModal_Specified() const { return IsSpecified(59); }
  ::Dominio::Enumeradores::TipoPagamento TipoPagamento() const { return ::Dominio::Enumeradores::TipoPagamento(GetEnum(60)); }
  void SetTipoPagamento(::Dominio::Enumeradores::TipoPagamento value) { SetEnum(60, int(value)); }
  bool TipoPagamento_Specified() const { return IsSpecified(60); }
  ::Dominio::Enumeradores::TipoServico TipoServico() const { return ::Dominio::Enumeradores::TipoServico(GetEnum(61)); }
  void SetTipoServico(::Dominio::Enumeradores::TipoServico value) { SetEnum(61, int(value)); }
  bool TipoServico_Specified() const { return IsSpecified(61); }
  ::Dominio::Enumeradores::TipoTomador TipoTomador() const { return ::Dominio::Enumeradores::TipoTomador(GetEnum(62)); }
  // TipoTomador says which party pays, and Tomador (63) can carry a party in full. They are
  // separate slots, so code looking for the payer should start from the type and not from whether
  // slot 63 holds something.
  void SetTipoTomador(::Dominio::Enumeradores::TipoTomador value) { SetEnum(62, int(value)); }
  bool TipoTomador_Specified() const { return IsSpecified(62); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Tomador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(63); }
  void SetTomador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(63, std::move(value)); }
  bool Tomador_Specified() const { return IsSpecified(63); }
  ::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor *ValorFrete() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor>(64); }
  // The freight value is a whole FreteValor record here, while ModalFerroviario uses the same
  // member name for a single decimal. A generic copy by member name between the two would mix an
  // object with a number.
  void SetValorFrete(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor> value) { SetContractFrom(64, std::move(value)); }
  bool ValorFrete_Specified() const { return IsSpecified(64); }
  QString Versao() const { return GetString(65); }
  // Kept as text, which preserves forms such as 3.00 that a number would shorten to 3. Text
  // comparison is not version comparison, though: as strings, 10.00 sorts before 9.00.
  void SetVersao(const QString &value) { SetString(65, value); }
  bool Versao_Specified() const { return IsSpecified(65); }
  QString Xml() const { return GetString(66); }
  // The document is held as a QString, which is UTF-16 in memory, and not as the original bytes.
  // Where exact bytes matter, as for a digital signature, the encoding used when converting back
  // has to match the one the text was read with.
  void SetXml(const QString &value) { SetString(66, value); }
  bool Xml_Specified() const { return IsSpecified(66); }
};

// Ties a cancelling document to the one it annuls through that document's key and a date. It hangs
// on CTe slot 1, and the key refers to the other document and not to the CTe that owns this
// record.
class CTeAnulacao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CTeAnulacao; }
  CTeAnulacao() : TRemotable(RemotableType) {}
  QString ChaveCTeAnulado() const { return GetString(0); }
  void SetChaveCTeAnulado(const QString &value) { SetString(0, value); }
  bool ChaveCTeAnulado_Specified() const { return IsSpecified(0); }
  TXSDateTime *DataAnulacao() const { return GetDateTime(1); }
  // The date of the annulment, kept apart from the owner's DataEmissao and DataCancelamento. The
  // three sit in different slots and nothing checks that they agree or follow one another.
  void SetDataAnulacao(std::unique_ptr<TXSDateTime> value) { SetDateTime(1, std::move(value)); }
  bool DataAnulacao_Specified() const { return IsSpecified(1); }
};

// A one-slot record whose sole content is the key of the document being complemented. It still
// needs its own descriptor and Create, because it travels as a nested object in CTe slot 2 and not
// as a bare string.
class CTeComplementar : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CTeComplementar; }
  CTeComplementar() : TRemotable(RemotableType) {}
  QString ChaveCTeComplementado() const { return GetString(0); }
  void SetChaveCTeComplementado(const QString &value) { SetString(0, value); }
  bool ChaveCTeComplementado_Specified() const { return IsSpecified(0); }
};

// Refers to a replaced document and to the fiscal document that goes with the replacement. The
// latter can be given by key, in Chave, or by its parts: issuer, model, number, series and value.
// The setters enforce neither form, so both, or none, can be present.
class CTeSubstituicao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CTeSubstituicao; }
  CTeSubstituicao() : TRemotable(RemotableType) {}
  QString Chave() const { return GetString(0); }
  // Two keys sit side by side: Chave in slot 0 and ChaveCTeSubstituido in slot 1. The second one
  // names the replaced CTe, and both being plain text, exchanging them raises no error.
  void SetChave(const QString &value) { SetString(0, value); }
  bool Chave_Specified() const { return IsSpecified(0); }
  QString ChaveCTeSubstituido() const { return GetString(1); }
  void SetChaveCTeSubstituido(const QString &value) { SetString(1, value); }
  bool ChaveCTeSubstituido_Specified() const { return IsSpecified(1); }
  ::Dominio::Enumeradores::OpcaoSimNao ContribuinteICMS() const { return ::Dominio::Enumeradores::OpcaoSimNao(GetEnum(2)); }
  void SetContribuinteICMS(::Dominio::Enumeradores::OpcaoSimNao value) { SetEnum(2, int(value)); }
  bool ContribuinteICMS_Specified() const { return IsSpecified(2); }
  TXSDateTime *DataEmissao() const { return GetDateTime(3); }
  void SetDataEmissao(std::unique_ptr<TXSDateTime> value) { SetDateTime(3, std::move(value)); }
  bool DataEmissao_Specified() const { return IsSpecified(3); }
  // An identifier carried as a double. Whole numbers are exact up to 2 to the power of 53, about
  // 9.0e15, so fourteen digits fit, but leading zeros are lost: 00123 reads back as 123. Pad it
  // again and avoid exponent notation when turning it into text.
  double Emitente() const { return GetDouble(4); }
  void SetEmitente(double value) { SetDouble(4, value); }
  bool Emitente_Specified() const { return IsSpecified(4); }
  int ModeloDocumentoFiscal() const { return GetInt(5); }
  // An int, where NotaFiscal describes its model with the enum ModeloNotaFiscal. No conversion is
  // defined between the two, so the number must not be cast to that enum without checking the
  // mapping.
  void SetModeloDocumentoFiscal(int value) { SetInt(5, value); }
  bool ModeloDocumentoFiscal_Specified() const { return IsSpecified(5); }
  // Number, series and subseries are text in this record, so leading zeros and letters survive.
  // CTe::Numero is an int, so go through a checked conversion when filling one from the other.
  QString Numero() const { return GetString(6); }
  void SetNumero(const QString &value) { SetString(6, value); }
  bool Numero_Specified() const { return IsSpecified(6); }
  QString Serie() const { return GetString(7); }
  void SetSerie(const QString &value) { SetString(7, value); }
  bool Serie_Specified() const { return IsSpecified(7); }
  QString Subserie() const { return GetString(8); }
  void SetSubserie(const QString &value) { SetString(8, value); }
  bool Subserie_Specified() const { return IsSpecified(8); }
  ::Dominio::Enumeradores::TipoDocumentoAnulacao Tipo() const { return ::Dominio::Enumeradores::TipoDocumentoAnulacao(GetEnum(9)); }
  // The enum is TipoDocumentoAnulacao, although this record describes a substitution. Look up its
  // enumerators under that name.
  void SetTipo(::Dominio::Enumeradores::TipoDocumentoAnulacao value) { SetEnum(9, int(value)); }
  bool Tipo_Specified() const { return IsSpecified(9); }
  TXSDecimal *Valor() const { return GetDecimal(10); }
  void SetValor(std::unique_ptr<TXSDecimal> value) { SetDecimal(10, std::move(value)); }
  bool Valor_Specified() const { return IsSpecified(10); }
};

// One insurance endorsement result: the document concerned, the policy, the amounts and what the
// insurer's service returned, in slots 0 to 22. Request and response data share the record, so a
// copy meant for a new attempt also brings along the old protocol, return code and message unless
// they are replaced.
class DadosAverbacao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new DadosAverbacao; }
  DadosAverbacao() : TRemotable(RemotableType) {}
  TXSDecimal *Adicional() const { return GetDecimal(0); }
  void SetAdicional(std::unique_ptr<TXSDecimal> value) { SetDecimal(0, std::move(value)); }
  bool Adicional_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::ApoliceSeguro *ApoliceSeguroAverbacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::ApoliceSeguro>(1); }
  // A full ApoliceSeguro, owned by this endorsement alone. When several endorsements use the same
  // policy, each needs its own copy, and a later change to one copy does not reach the others.
  void SetApoliceSeguroAverbacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ApoliceSeguro> value) { SetContractFrom(1, std::move(value)); }
  bool ApoliceSeguroAverbacao_Specified() const { return IsSpecified(1); }
  QString Averbacao() const { return GetString(2); }
  void SetAverbacao(const QString &value) { SetString(2, value); }
  bool Averbacao_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::CTe *CTe() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::CTe>(3); }
  // Holds an entire CTe, so passing one of these records also passes that tree. From the getter
  // onwards, a bare CTe in this class means the member function, which is why the class is written
  // with its full path here.
  void SetCTe(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::CTe> value) { SetContractFrom(3, std::move(value)); }
  bool CTe_Specified() const { return IsSpecified(3); }
  QString ChaveCTe() const { return GetString(4); }
  // The key is stored separately from the nested CTe, which has its own Chave. One can be sent
  // without the other, and if both are filled nothing verifies that they match.
  void SetChaveCTe(const QString &value) { SetString(4, value); }
  bool ChaveCTe_Specified() const { return IsSpecified(4); }
  QString ChaveNFe() const { return GetString(5); }
  void SetChaveNFe(const QString &value) { SetString(5, value); }
  bool ChaveNFe_Specified() const { return IsSpecified(5); }
  int CodigoIntegracao() const { return GetInt(6); }
  void SetCodigoIntegracao(int value) { SetInt(6, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(6); }
  // Text, while CodigoIntegracao in the slot before is an int. The return code can therefore hold
  // letters or leading zeros, and comparing it needs string equality.
  QString CodigoRetorno() const { return GetString(7); }
  void SetCodigoRetorno(const QString &value) { SetString(7, value); }
  bool CodigoRetorno_Specified() const { return IsSpecified(7); }
  TXSDateTime *DataRetorno() const { return GetDateTime(8); }
  void SetDataRetorno(std::unique_ptr<TXSDateTime> value) { SetDateTime(8, std::move(value)); }
  bool DataRetorno_Specified() const { return IsSpecified(8); }
  TXSDecimal *Desconto() const { return GetDecimal(9); }
  // Desconto (9), Adicional (0), IOF (11) and Percentual (16) are stored side by side and no
  // method combines them into a net amount. Any calculation, and the choice of what Percentual
  // applies to, belongs to the calling code.
  void SetDesconto(std::unique_ptr<TXSDecimal> value) { SetDecimal(9, std::move(value)); }
  bool Desconto_Specified() const { return IsSpecified(9); }
  ::Dominio::Enumeradores::FormaAverbacaoCTE Forma() const { return ::Dominio::Enumeradores::FormaAverbacaoCTE(GetEnum(10)); }
  void SetForma(::Dominio::Enumeradores::FormaAverbacaoCTE value) { SetEnum(10, int(value)); }
  bool Forma_Specified() const { return IsSpecified(10); }
  TXSDecimal *IOF() const { return GetDecimal(11); }
  void SetIOF(std::unique_ptr<TXSDecimal> value) { SetDecimal(11, std::move(value)); }
  bool IOF_Specified() const { return IsSpecified(11); }
  QString MensagemRetorno() const { return GetString(12); }
  // The message returned with CodigoRetorno (7) and DataRetorno (8). The three are set one by one,
  // so update them together or a new code may stand beside an old text.
  void SetMensagemRetorno(const QString &value) { SetString(12, value); }
  bool MensagemRetorno_Specified() const { return IsSpecified(12); }
  QString NumeroCarga() const { return GetString(13); }
  void SetNumeroCarga(const QString &value) { SetString(13, value); }
  bool NumeroCarga_Specified() const { return IsSpecified(13); }
  QString NumeroOS() const { return GetString(14); }
  void SetNumeroOS(const QString &value) { SetString(14, value); }
  bool NumeroOS_Specified() const { return IsSpecified(14); }
  QString NummeroBooking() const { return GetString(15); }
  // The member is spelled with a double m in all three methods, and the matching member of
  // InformacaoModal is NumeroBooking. A text search for one spelling misses the other. The
  // spelling also sets the slot: NumeroOS (14) sorts before it.
  void SetNummeroBooking(const QString &value) { SetString(15, value); }
  bool NummeroBooking_Specified() const { return IsSpecified(15); }
  TXSDecimal *Percentual() const { return GetDecimal(16); }
  void SetPercentual(std::unique_ptr<TXSDecimal> value) { SetDecimal(16, std::move(value)); }
  bool Percentual_Specified() const { return IsSpecified(16); }
  QString Protocolo() const { return GetString(17); }
  void SetProtocolo(const QString &value) { SetString(17, value); }
  bool Protocolo_Specified() const { return IsSpecified(17); }
  ::Dominio::Enumeradores::IntegradoraAverbacao SeguradoraAverbacao() const { return ::Dominio::Enumeradores::IntegradoraAverbacao(GetEnum(18)); }
  // Despite its name this takes an IntegradoraAverbacao. The type is not the enum used by
  // ApoliceSeguro::SeguradoraAverbacao, so the policy nested in slot 1 may carry a differently
  // numbered value for the same question.
  void SetSeguradoraAverbacao(::Dominio::Enumeradores::IntegradoraAverbacao value) { SetEnum(18, int(value)); }
  bool SeguradoraAverbacao_Specified() const { return IsSpecified(18); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoAverbacaoFechamento SituacaoFechamento() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoAverbacaoFechamento(GetEnum(19)); }
  // Tracks closing on its own enum, next to Status in slot 20, which uses StatusAverbacaoCTe.
  // Neither setter derives one from the other, so code that moves an endorsement forward has to
  // decide about both.
  void SetSituacaoFechamento(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoAverbacaoFechamento value) { SetEnum(19, int(value)); }
  bool SituacaoFechamento_Specified() const { return IsSpecified(19); }
  ::Dominio::Enumeradores::StatusAverbacaoCTe Status() const { return ::Dominio::Enumeradores::StatusAverbacaoCTe(GetEnum(20)); }
  void SetStatus(::Dominio::Enumeradores::StatusAverbacaoCTe value) { SetEnum(20, int(value)); }
  bool Status_Specified() const { return IsSpecified(20); }
  ::Dominio::Enumeradores::TipoAverbacaoCTe Tipo() const { return ::Dominio::Enumeradores::TipoAverbacaoCTe(GetEnum(21)); }
  void SetTipo(::Dominio::Enumeradores::TipoAverbacaoCTe value) { SetEnum(21, int(value)); }
  bool Tipo_Specified() const { return IsSpecified(21); }
  // The name starts with a small letter, and small letters sort after capitals, so it comes last,
  // in slot 22, after Tipo. Sorting without regard to case would place it before Tipo and exchange
  // the two numbers.
  int tentativasIntegracao() const { return GetInt(22); }
  // The setter name is the prefix Set joined to the member name unchanged, hence the small t in
  // the middle. The method stores a count it is given; raising it for a further attempt means
  // reading the value, adding one and setting it again.
  void SettentativasIntegracao(int value) { SetInt(22, value); }
  bool tentativasIntegracao_Specified() const { return IsSpecified(22); }
};

// An earlier transport document identified by its access key, plus its issuer. It has no number,
// series or date; a document that has those and no key belongs in DocumentoAnteriorPapel.
class DocumentoAnterior : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new DocumentoAnterior; }
  DocumentoAnterior() : TRemotable(RemotableType) {}
  QString ChaveAcesso() const { return GetString(0); }
  void SetChaveAcesso(const QString &value) { SetString(0, value); }
  bool ChaveAcesso_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Emitente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(1); }
  // The issuer is a Pessoa owned by this item. If ten earlier documents come from the same issuer,
  // ten Pessoa objects are needed, because the unique_ptr cannot be shared between items.
  void SetEmitente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(1, std::move(value)); }
  bool Emitente_Specified() const { return IsSpecified(1); }
};

// The counterpart of DocumentoAnterior for paper documents, found by issuer, number, series and
// date instead of a key. No single member is unique, so duplicates have to be detected by
// comparing them in combination.
class DocumentoAnteriorPapel : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new DocumentoAnteriorPapel; }
  DocumentoAnteriorPapel() : TRemotable(RemotableType) {}
  TXSDateTime *DataEmissao() const { return GetDateTime(0); }
  void SetDataEmissao(std::unique_ptr<TXSDateTime> value) { SetDateTime(0, std::move(value)); }
  bool DataEmissao_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *Emitente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(1); }
  void SetEmitente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(1, std::move(value)); }
  bool Emitente_Specified() const { return IsSpecified(1); }
  QString Numero() const { return GetString(2); }
  void SetNumero(const QString &value) { SetString(2, value); }
  bool Numero_Specified() const { return IsSpecified(2); }
  QString Serie() const { return GetString(3); }
  void SetSerie(const QString &value) { SetString(3, value); }
  bool Serie_Specified() const { return IsSpecified(3); }
  QString TipoDocumentoTransportaAnteriorPapel() const { return GetString(4); }
  // A type given as text and not as an enum, unlike most members whose names begin with Tipo. The
  // compiler cannot catch a misspelt value, so use one shared constant for each code.
  void SetTipoDocumentoTransportaAnteriorPapel(const QString &value) { SetString(4, value); }
  bool TipoDocumentoTransportaAnteriorPapel_Specified() const { return IsSpecified(4); }
};

// One instalment with its due data: date, number and amount, in slots 0 to 2. CTe refers to a
// single one of these in slot 16.
class Duplicata : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Duplicata; }
  Duplicata() : TRemotable(RemotableType) {}
  TXSDateTime *DataDuplicata() const { return GetDateTime(0); }
  void SetDataDuplicata(std::unique_ptr<TXSDateTime> value) { SetDateTime(0, std::move(value)); }
  bool DataDuplicata_Specified() const { return IsSpecified(0); }
  int Parcela() const { return GetInt(1); }
  // The instalment number is an unchecked int, so 0 and negative values pass. There is no member
  // for the total number of instalments, which means a reader cannot tell 1 of 1 from 1 of 3 by
  // this record.
  void SetParcela(int value) { SetInt(1, value); }
  bool Parcela_Specified() const { return IsSpecified(1); }
  TXSDecimal *ValorDuplicata() const { return GetDecimal(2); }
  void SetValorDuplicata(std::unique_ptr<TXSDecimal> value) { SetDecimal(2, std::move(value)); }
  bool ValorDuplicata_Specified() const { return IsSpecified(2); }
};

// Describes the cargo as a whole: its main product, its characteristics, its container and two
// values. It nests no further records, so its nine slots hold just text, a date and decimals.
class InformacaoCarga : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new InformacaoCarga; }
  InformacaoCarga() : TRemotable(RemotableType) {}
  QString CaracteristicaServico() const { return GetString(0); }
  void SetCaracteristicaServico(const QString &value) { SetString(0, value); }
  bool CaracteristicaServico_Specified() const { return IsSpecified(0); }
  QString CaracteristicaTransporte() const { return GetString(1); }
  void SetCaracteristicaTransporte(const QString &value) { SetString(1, value); }
  bool CaracteristicaTransporte_Specified() const { return IsSpecified(1); }
  QString Container() const { return GetString(2); }
  // The container is text here, an int in ModalAquaviarioContainer and in
  // ModalMultimodalContainer. The int cannot simply be printed into this slot unless both sides
  // are known to mean the same identifier.
  void SetContainer(const QString &value) { SetString(2, value); }
  bool Container_Specified() const { return IsSpecified(2); }
  TXSDateTime *DataEntregaContainer() const { return GetDateTime(3); }
  void SetDataEntregaContainer(std::unique_ptr<TXSDateTime> value) { SetDateTime(3, std::move(value)); }
  bool DataEntregaContainer_Specified() const { return IsSpecified(3); }
  QString NumeroLacreContainer() const { return GetString(4); }
  void SetNumeroLacreContainer(const QString &value) { SetString(4, value); }
  bool NumeroLacreContainer_Specified() const { return IsSpecified(4); }
  QString OutrasCaracteristicas() const { return GetString(5); }
  void SetOutrasCaracteristicas(const QString &value) { SetString(5, value); }
  bool OutrasCaracteristicas_Specified() const { return IsSpecified(5); }
  QString ProdutoPredominante() const { return GetString(6); }
  void SetProdutoPredominante(const QString &value) { SetString(6, value); }
  bool ProdutoPredominante_Specified() const { return IsSpecified(6); }
  TXSDecimal *ValorCargaAverbacao() const { return GetDecimal(7); }
  // ValorCargaAverbacao (7) and ValorTotalCarga (8) are set separately. Neither falls back to the
  // other, so a caller whose insured value equals the total still has to pass two decimal objects.
  void SetValorCargaAverbacao(std::unique_ptr<TXSDecimal> value) { SetDecimal(7, std::move(value)); }
  bool ValorCargaAverbacao_Specified() const { return IsSpecified(7); }
  TXSDecimal *ValorTotalCarga() const { return GetDecimal(8); }
  void SetValorTotalCarga(std::unique_ptr<TXSDecimal> value) { SetDecimal(8, std::move(value)); }
  bool ValorTotalCarga_Specified() const { return IsSpecified(8); }
};

// Route and booking data in 25 slots. Each port or terminal appears twice, as a documentation code
// in text (slots 0 to 8) and as an int (slots 14 to 22), and the two always lie 14 apart:
// PortoDestino is 0 and 14, TerminalOrigem is 8 and 22.
class InformacaoModal : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new InformacaoModal; }
  InformacaoModal() : TRemotable(RemotableType) {}
  QString CodigoDocumentacaoPortoDestino() const { return GetString(0); }
  void SetCodigoDocumentacaoPortoDestino(const QString &value) { SetString(0, value); }
  bool CodigoDocumentacaoPortoDestino_Specified() const { return IsSpecified(0); }
  QString CodigoDocumentacaoPortoOrigem() const { return GetString(1); }
  void SetCodigoDocumentacaoPortoOrigem(const QString &value) { SetString(1, value); }
  bool CodigoDocumentacaoPortoOrigem_Specified() const { return IsSpecified(1); }
  QString CodigoDocumentacaoPortoPassagemCinco() const { return GetString(2); }
  // The ports of passage are ordered by the spelling of their number words: Cinco (2), Dois (3),
  // Quatro (4), Tres (5), Um (6). Looping over slots 2 to 6 would visit them as 5, 2, 4, 3, 1, so
  // a reader rebuilding the route must call the getters by name, from Um to Cinco.
  void SetCodigoDocumentacaoPortoPassagemCinco(const QString &value) { SetString(2, value); }
  bool CodigoDocumentacaoPortoPassagemCinco_Specified() const { return IsSpecified(2); }
  QString CodigoDocumentacaoPortoPassagemDois() const { return GetString(3); }
  void SetCodigoDocumentacaoPortoPassagemDois(const QString &value) { SetString(3, value); }
  bool CodigoDocumentacaoPortoPassagemDois_Specified() const { return IsSpecified(3); }
  QString CodigoDocumentacaoPortoPassagemQuatro() const { return GetString(4); }
  void SetCodigoDocumentacaoPortoPassagemQuatro(const QString &value) { SetString(4, value); }
  bool CodigoDocumentacaoPortoPassagemQuatro_Specified() const { return IsSpecified(4); }
  QString CodigoDocumentacaoPortoPassagemTres() const { return GetString(5); }
  void SetCodigoDocumentacaoPortoPassagemTres(const QString &value) { SetString(5, value); }
  bool CodigoDocumentacaoPortoPassagemTres_Specified() const { return IsSpecified(5); }
  QString CodigoDocumentacaoPortoPassagemUm() const { return GetString(6); }
  // The first port of passage comes last of the five in slot order. There is no list and no count,
  // so a route with two stops uses Um and Dois and leaves the other three unset, and a sixth stop
  // has no place.
  void SetCodigoDocumentacaoPortoPassagemUm(const QString &value) { SetString(6, value); }
  bool CodigoDocumentacaoPortoPassagemUm_Specified() const { return IsSpecified(6); }
  QString CodigoDocumentacaoTerminalDestino() const { return GetString(7); }
  // The terminal belongs to a port but has its own code and its own int. Changing PortoDestino
  // leaves the terminal of the old port in place until it is replaced too.
  void SetCodigoDocumentacaoTerminalDestino(const QString &value) { SetString(7, value); }
  bool CodigoDocumentacaoTerminalDestino_Specified() const { return IsSpecified(7); }
  QString CodigoDocumentacaoTerminalOrigem() const { return GetString(8); }
  void SetCodigoDocumentacaoTerminalOrigem(const QString &value) { SetString(8, value); }
  bool CodigoDocumentacaoTerminalOrigem_Specified() const { return IsSpecified(8); }
  QString DescricaoCarrier() const { return GetString(9); }
  void SetDescricaoCarrier(const QString &value) { SetString(9, value); }
  bool DescricaoCarrier_Specified() const { return IsSpecified(9); }
  QString DescricaoViagem() const { return GetString(10); }
  void SetDescricaoViagem(const QString &value) { SetString(10, value); }
  bool DescricaoViagem_Specified() const { return IsSpecified(10); }
  QString NumeroBooking() const { return GetString(11); }
  // The booking number as DadosAverbacao also carries it, under the name NummeroBooking. The
  // copies are independent, so a correction has to be made in both records.
  void SetNumeroBooking(const QString &value) { SetString(11, value); }
  bool NumeroBooking_Specified() const { return IsSpecified(11); }
  QString NumeroControle() const { return GetString(12); }
  void SetNumeroControle(const QString &value) { SetString(12, value); }
  bool NumeroControle_Specified() const { return IsSpecified(12); }
  bool OcorreuSinistroAvaria() const { return GetBoolean(13); }
  // Records whether loss or damage occurred, as one flag without date or description. As a bool it
  // reads false for no, so consult OcorreuSinistroAvaria_Specified() where an unanswered question
  // matters.
  void SetOcorreuSinistroAvaria(bool value) { SetBoolean(13, value); }
  bool OcorreuSinistroAvaria_Specified() const { return IsSpecified(13); }
  int PortoDestino() const { return GetInt(14); }
  // The int half of the destination port; the text half is in slot 0. The setters do not look up
  // one from the other, so set both from the same source or they may describe two different ports.
  void SetPortoDestino(int value) { SetInt(14, value); }
  bool PortoDestino_Specified() const { return IsSpecified(14); }
  int PortoOrigem() const { return GetInt(15); }
  void SetPortoOrigem(int value) { SetInt(15, value); }
  bool PortoOrigem_Specified() const { return IsSpecified(15); }
  int PortoPassagemCinco() const { return GetInt(16); }
  // The same name order applies to the int form: Cinco (16), Dois (17), Quatro (18), Tres (19), Um
  // (20). Adding 14 to the slot of the text code gives these numbers, for example Cinco at 2 and
  // 16.
  void SetPortoPassagemCinco(int value) { SetInt(16, value); }
  bool PortoPassagemCinco_Specified() const { return IsSpecified(16); }
  int PortoPassagemDois() const { return GetInt(17); }
  void SetPortoPassagemDois(int value) { SetInt(17, value); }
  bool PortoPassagemDois_Specified() const { return IsSpecified(17); }
  int PortoPassagemQuatro() const { return GetInt(18); }
  void SetPortoPassagemQuatro(int value) { SetInt(18, value); }
  bool PortoPassagemQuatro_Specified() const { return IsSpecified(18); }
  int PortoPassagemTres() const { return GetInt(19); }
  void SetPortoPassagemTres(int value) { SetInt(19, value); }
  bool PortoPassagemTres_Specified() const { return IsSpecified(19); }
  int PortoPassagemUm() const { return GetInt(20); }
  void SetPortoPassagemUm(int value) { SetInt(20, value); }
  bool PortoPassagemUm_Specified() const { return IsSpecified(20); }
  int TerminalDestino() const { return GetInt(21); }
  void SetTerminalDestino(int value) { SetInt(21, value); }
  bool TerminalDestino_Specified() const { return IsSpecified(21); }
  int TerminalOrigem() const { return GetInt(22); }
  void SetTerminalOrigem(int value) { SetInt(22, value); }
  bool TerminalOrigem_Specified() const { return IsSpecified(22); }
  ::Dominio::Enumeradores::TipoPropostaFeeder TipoPropostaFeeder() const { return ::Dominio::Enumeradores::TipoPropostaFeeder(GetEnum(23)); }
  void SetTipoPropostaFeeder(::Dominio::Enumeradores::TipoPropostaFeeder value) { SetEnum(23, int(value)); }
  bool TipoPropostaFeeder_Specified() const { return IsSpecified(23); }
  int Viagem() const { return GetInt(24); }
  // The voyage as an int, with its description as text in DescricaoViagem (10). CTe and
  // ModalAquaviario each have a NumeroViagem held as text, so the three are not comparable without
  // knowing how each was filled.
  void SetViagem(int value) { SetInt(24, value); }
  bool Viagem_Specified() const { return IsSpecified(24); }
};

// The air transport details: tariff, expected delivery, dimensions and handling instructions, in
// slots 0 to 7. It is attached at CTe slot 28.
class ModalAereo : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ModalAereo; }
  ModalAereo() : TRemotable(RemotableType) {}
  QString ClasseTarifa() const { return GetString(0); }
  void SetClasseTarifa(const QString &value) { SetString(0, value); }
  bool ClasseTarifa_Specified() const { return IsSpecified(0); }
  QString CodigoTarifa() const { return GetString(1); }
  void SetCodigoTarifa(const QString &value) { SetString(1, value); }
  bool CodigoTarifa_Specified() const { return IsSpecified(1); }
  TXSDateTime *DataPrevistaEntrega() const { return GetDateTime(2); }
  void SetDataPrevistaEntrega(std::unique_ptr<TXSDateTime> value) { SetDateTime(2, std::move(value)); }
  bool DataPrevistaEntrega_Specified() const { return IsSpecified(2); }
  QString Dimensao() const { return GetString(3); }
  // The dimensions are one string and not three numbers, so no volume can be worked out without
  // parsing it. The separators are not fixed by this class.
  void SetDimensao(const QString &value) { SetString(3, value); }
  bool Dimensao_Specified() const { return IsSpecified(3); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAereoManuseio *> Manuseios() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAereoManuseio>(4); }
  // Each handling instruction is wrapped in its own ModalAereoManuseio object, so a list of two
  // instructions is two objects holding one enum each. The same instruction can be entered twice,
  // as no duplicate check is made.
  void SetManuseios(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAereoManuseio>> value) { SetItemsFrom(4, std::move(value)); }
  bool Manuseios_Specified() const { return IsSpecified(4); }
  // A 64-bit integer, because an int ends at 2147483647 and could not hold an eleven-digit number.
  // Keep it in a qint64 on the calling side as well; assigning it to an int would silently drop
  // the high bits.
  qint64 NumeroMinuta() const { return GetLong(5); }
  void SetNumeroMinuta(qint64 value) { SetLong(5, value); }
  bool NumeroMinuta_Specified() const { return IsSpecified(5); }
  qint64 NumeroOperacionalConhecimentoAereo() const { return GetLong(6); }
  // Also 64 bits wide, for the same range reason as NumeroMinuta. Leading zeros are not kept, so a
  // number with a fixed width must be padded when printed.
  void SetNumeroOperacionalConhecimentoAereo(qint64 value) { SetLong(6, value); }
  bool NumeroOperacionalConhecimentoAereo_Specified() const { return IsSpecified(6); }
  TXSDecimal *ValorTarifa() const { return GetDecimal(7); }
  void SetValorTarifa(std::unique_ptr<TXSDecimal> value) { SetDecimal(7, std::move(value)); }
  bool ValorTarifa_Specified() const { return IsSpecified(7); }
};

// Wraps a single handling enum so that it can be an item of a list, since the list accessors work
// with pointers to record objects and not with bare enum values.
class ModalAereoManuseio : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ModalAereoManuseio; }
  ModalAereoManuseio() : TRemotable(RemotableType) {}
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::InformacaoManuseio InformacaoManuseio() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::InformacaoManuseio(GetEnum(0)); }
  void SetInformacaoManuseio(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::InformacaoManuseio value) { SetEnum(0, int(value)); }
  bool InformacaoManuseio_Specified() const { return IsSpecified(0); }
};

// The water transport details: barges, direction, ship, voyage and two AFRMM amounts. The
// container items are kept one level up, on the CTe.
class ModalAquaviario : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ModalAquaviario; }
  ModalAquaviario() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviarioBalsa *> Balsas() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviarioBalsa>(0); }
  // A barge is an object with one text member, so the names cannot be passed as plain strings;
  // wrap each one in a ModalAquaviarioBalsa and move the vector in.
  void SetBalsas(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviarioBalsa>> value) { SetItemsFrom(0, std::move(value)); }
  bool Balsas_Specified() const { return IsSpecified(0); }
  QString Direcao() const { return GetString(1); }
  void SetDirecao(const QString &value) { SetString(1, value); }
  bool Direcao_Specified() const { return IsSpecified(1); }
  int Navio() const { return GetInt(2); }
  // The ship is an int reference, not a name, while the voyage beside it in slot 3 is text. Do not
  // confuse it with InformacaoModal::Viagem, which is an int too but stands for the voyage.
  void SetNavio(int value) { SetInt(2, value); }
  bool Navio_Specified() const { return IsSpecified(2); }
  QString NumeroViagem() const { return GetString(3); }
  void SetNumeroViagem(const QString &value) { SetString(3, value); }
  bool NumeroViagem_Specified() const { return IsSpecified(3); }
  TXSDecimal *ValorAdicionalAfrmm() const { return GetDecimal(4); }
  void SetValorAdicionalAfrmm(std::unique_ptr<TXSDecimal> value) { SetDecimal(4, std::move(value)); }
  bool ValorAdicionalAfrmm_Specified() const { return IsSpecified(4); }
  TXSDecimal *ValorPrestacaoAfrmm() const { return GetDecimal(5); }
  // The service amount on which the charge is stated, next to ValorAdicionalAfrmm in slot 4. This
  // class does not derive one from the other, so changing this value leaves the additional amount
  // as it was.
  void SetValorPrestacaoAfrmm(std::unique_ptr<TXSDecimal> value) { SetDecimal(5, std::move(value)); }
  bool ValorPrestacaoAfrmm_Specified() const { return IsSpecified(5); }
};

// One list item for ModalAquaviario::Balsas, holding nothing but the barge text in slot 0.
class ModalAquaviarioBalsa : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ModalAquaviarioBalsa; }
  ModalAquaviarioBalsa() : TRemotable(RemotableType) {}
  QString Balsa() const { return GetString(0); }
  void SetBalsa(const QString &value) { SetString(0, value); }
  bool Balsa_Specified() const { return IsSpecified(0); }
};

// One container of a water transport, with its seals and the documents packed in it. These items
// form CTe::Containers in slot 9.
class ModalAquaviarioContainer : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ModalAquaviarioContainer; }
  ModalAquaviarioContainer() : TRemotable(RemotableType) {}
  int Container() const { return GetInt(0); }
  // Container in slot 0 is an int, and NumeroContainer in slot 5 is text. They are two separate
  // ways to point at the container, so a caller with just the text form leaves this one unset
  // instead of passing 0.
  void SetContainer(int value) { SetInt(0, value); }
  bool Container_Specified() const { return IsSpecified(0); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviarioContainerDocumento *> Documentos() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviarioContainerDocumento>(1); }
  // Documents are listed per container, so a document whose goods are spread over two containers
  // appears once under each, as two objects. UnidadeMedidaRateada then gives the share for each.
  void SetDocumentos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviarioContainerDocumento>> value) { SetItemsFrom(1, std::move(value)); }
  bool Documentos_Specified() const { return IsSpecified(1); }
  QString Lacre1() const { return GetString(2); }
  // Seals are three fixed slots, 2 to 4, and not a list. A fourth seal has no place, and nothing
  // requires them to be filled in order, so check each one instead of stopping at the first empty
  // one.
  void SetLacre1(const QString &value) { SetString(2, value); }
  bool Lacre1_Specified() const { return IsSpecified(2); }
  QString Lacre2() const { return GetString(3); }
  void SetLacre2(const QString &value) { SetString(3, value); }
  bool Lacre2_Specified() const { return IsSpecified(3); }
  QString Lacre3() const { return GetString(4); }
  void SetLacre3(const QString &value) { SetString(4, value); }
  bool Lacre3_Specified() const { return IsSpecified(4); }
  QString NumeroContainer() const { return GetString(5); }
  void SetNumeroContainer(const QString &value) { SetString(5, value); }
  bool NumeroContainer_Specified() const { return IsSpecified(5); }
};

// Links a container to a document by key, or by number and series, and says which share of it is
// inside. The link is by value: no pointer leads back to the NFe or NotaFiscal items on the CTe,
// so a reader matches them by comparing these texts.
class ModalAquaviarioContainerDocumento : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ModalAquaviarioContainerDocumento; }
  ModalAquaviarioContainerDocumento() : TRemotable(RemotableType) {}
  QString Chave() const { return GetString(0); }
  void SetChave(const QString &value) { SetString(0, value); }
  bool Chave_Specified() const { return IsSpecified(0); }
  QString Numero() const { return GetString(1); }
  void SetNumero(const QString &value) { SetString(1, value); }
  bool Numero_Specified() const { return IsSpecified(1); }
  QString Serie() const { return GetString(2); }
  void SetSerie(const QString &value) { SetString(2, value); }
  bool Serie_Specified() const { return IsSpecified(2); }
  ::Dominio::Enumeradores::TipoDocumentoCTe TipoDocumento() const { return ::Dominio::Enumeradores::TipoDocumentoCTe(GetEnum(3)); }
  // Tells which kind of document is meant, and so which of the identifying members to read. The
  // setter does not check that the matching member is filled.
  void SetTipoDocumento(::Dominio::Enumeradores::TipoDocumentoCTe value) { SetEnum(3, int(value)); }
  bool TipoDocumento_Specified() const { return IsSpecified(3); }
  // A decimal, even though the name reads like a unit: it is the apportioned amount. When a
  // document is split 60 to 40 over two containers, one item holds 60 and the other 40, and no
  // code here verifies that the parts add up.
  TXSDecimal *UnidadeMedidaRateada() const { return GetDecimal(4); }
  void SetUnidadeMedidaRateada(std::unique_ptr<TXSDecimal> value) { SetDecimal(4, std::move(value)); }
  bool UnidadeMedidaRateada_Specified() const { return IsSpecified(4); }
};

// The pipeline details: a period of service and a tariff, in three slots, attached at CTe slot 30.
class ModalDutoviario : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ModalDutoviario; }
  ModalDutoviario() : TRemotable(RemotableType) {}
  TXSDateTime *DataFimPrestacaoServico() const { return GetDateTime(0); }
  void SetDataFimPrestacaoServico(std::unique_ptr<TXSDateTime> value) { SetDateTime(0, std::move(value)); }
  bool DataFimPrestacaoServico_Specified() const { return IsSpecified(0); }
  TXSDateTime *DataInicioPrestacaoServico() const { return GetDateTime(1); }
  // The start is in slot 1 and the end in slot 0. Both setters take the same type, so check the
  // names when filling them in sequence; a swapped pair is not detected.
  void SetDataInicioPrestacaoServico(std::unique_ptr<TXSDateTime> value) { SetDateTime(1, std::move(value)); }
  bool DataInicioPrestacaoServico_Specified() const { return IsSpecified(1); }
  TXSDecimal *ValorTarifa() const { return GetDecimal(2); }
  void SetValorTarifa(std::unique_ptr<TXSDecimal> value) { SetDecimal(2, std::move(value)); }
  bool ValorTarifa_Specified() const { return IsSpecified(2); }
};

// The rail transport details, including the railways involved and who among them issues and bills.
// It is attached at CTe slot 31.
class ModalFerroviario : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ModalFerroviario; }
  ModalFerroviario() : TRemotable(RemotableType) {}
  QString ChaveCTeFerroviaOrigem() const { return GetString(0); }
  void SetChaveCTeFerroviaOrigem(const QString &value) { SetString(0, value); }
  bool ChaveCTeFerroviaOrigem_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FerroviaResponsavel FerroviaEmitente() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FerroviaResponsavel(GetEnum(1)); }
  // FerroviaEmitente (1) and ResponsavelFaturamento (4) share the enum FerroviaResponsavel but
  // answer different questions. Equal types mean that a mix-up compiles, so set them by name and
  // keep both even when their values coincide.
  void SetFerroviaEmitente(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FerroviaResponsavel value) { SetEnum(1, int(value)); }
  bool FerroviaEmitente_Specified() const { return IsSpecified(1); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalFerroviarioFerrovia *> Ferrovias() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalFerroviarioFerrovia>(2); }
  // The railways taking part, one object each. The enums in slots 1 and 4 do not hold an index
  // into this list.
  void SetFerrovias(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalFerroviarioFerrovia>> value) { SetItemsFrom(2, std::move(value)); }
  bool Ferrovias_Specified() const { return IsSpecified(2); }
  QString NumeroFluxoFerroviario() const { return GetString(3); }
  void SetNumeroFluxoFerroviario(const QString &value) { SetString(3, value); }
  bool NumeroFluxoFerroviario_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FerroviaResponsavel ResponsavelFaturamento() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FerroviaResponsavel(GetEnum(4)); }
  void SetResponsavelFaturamento(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FerroviaResponsavel value) { SetEnum(4, int(value)); }
  bool ResponsavelFaturamento_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTrafego TipoTrafego() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTrafego(GetEnum(5)); }
  void SetTipoTrafego(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTrafego value) { SetEnum(5, int(value)); }
  bool TipoTrafego_Specified() const { return IsSpecified(5); }
  TXSDecimal *ValorFrete() const { return GetDecimal(6); }
  // The freight as a single decimal for the rail part. It does not feed CTe::ValorFrete, which is
  // a FreteValor record in slot 64, and it is not checked against it.
  void SetValorFrete(std::unique_ptr<TXSDecimal> value) { SetDecimal(6, std::move(value)); }
  bool ValorFrete_Specified() const { return IsSpecified(6); }
};

class ModalFerroviarioFerrovia : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ModalFerroviarioFerrovia; }
  ModalFerroviarioFerrovia() : TRemotable(RemotableType) {}
  // The railway's identifier as a double, like CTeSubstituicao::Emitente, and exact for whole
  // numbers within the same limit. Compare it after converting to an integer type, and restore
  // leading zeros when printing.
  double Ferrovia() const { return GetDouble(0); }
  void SetFerrovia(double value) { SetDouble(0, value); }
  bool Ferrovia_Specified() const { return IsSpecified(0); }
};

// The multimodal details: a negotiable flag, a COTM number and the containers, in slots 0 to 2. It
// is attached at CTe slot 32.
class ModalMultimodal : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ModalMultimodal; }
  ModalMultimodal() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalMultimodalContainer *> Containers() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalMultimodalContainer>(0); }
  void SetContainers(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalMultimodalContainer>> value) { SetItemsFrom(0, std::move(value)); }
  bool Containers_Specified() const { return IsSpecified(0); }
  ::Dominio::Enumeradores::OpcaoSimNao IndicadorNegociavel() const { return ::Dominio::Enumeradores::OpcaoSimNao(GetEnum(1)); }
  // Held as OpcaoSimNao and not as a bool, like CTe::IndicadorGlobalizado. A cast from bool would
  // assume a numbering that this class does not guarantee.
  void SetIndicadorNegociavel(::Dominio::Enumeradores::OpcaoSimNao value) { SetEnum(1, int(value)); }
  bool IndicadorNegociavel_Specified() const { return IsSpecified(1); }
  QString NumeroCOTM() const { return GetString(2); }
  void SetNumeroCOTM(const QString &value) { SetString(2, value); }
  bool NumeroCOTM_Specified() const { return IsSpecified(2); }
};

// Matches ModalAquaviarioContainer in its first five slots but has no NumeroContainer. The
// container can be given by its int alone, so a text number has nowhere to go in this form.
class ModalMultimodalContainer : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ModalMultimodalContainer; }
  ModalMultimodalContainer() : TRemotable(RemotableType) {}
  int Container() const { return GetInt(0); }
  void SetContainer(int value) { SetInt(0, value); }
  bool Container_Specified() const { return IsSpecified(0); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalMultimodalContainerDocumento *> Documentos() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalMultimodalContainerDocumento>(1); }
  // The items are ModalMultimodalContainerDocumento. The water variant has the same five members
  // but is a separate class, so converting between them means building new objects member by
  // member.
  void SetDocumentos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::ModalMultimodalContainerDocumento>> value) { SetItemsFrom(1, std::move(value)); }
  bool Documentos_Specified() const { return IsSpecified(1); }
  QString Lacre1() const { return GetString(2); }
  void SetLacre1(const QString &value) { SetString(2, value); }
  bool Lacre1_Specified() const { return IsSpecified(2); }
  QString Lacre2() const { return GetString(3); }
  void SetLacre2(const QString &value) { SetString(3, value); }
  bool Lacre2_Specified() const { return IsSpecified(3); }
  QString Lacre3() const { return GetString(4); }
  void SetLacre3(const QString &value) { SetString(4, value); }
  bool Lacre3_Specified() const { return IsSpecified(4); }
};

// Has the same members, slots and types as ModalAquaviarioContainerDocumento, yet hands its own
// descriptor to the base. A change to one of the two does not reach the other, so consider both
// when a member is added.
class ModalMultimodalContainerDocumento : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ModalMultimodalContainerDocumento; }
  ModalMultimodalContainerDocumento() : TRemotable(RemotableType) {}
  QString Chave() const { return GetString(0); }
  void SetChave(const QString &value) { SetString(0, value); }
  bool Chave_Specified() const { return IsSpecified(0); }
  QString Numero() const { return GetString(1); }
  void SetNumero(const QString &value) { SetString(1, value); }
  bool Numero_Specified() const { return IsSpecified(1); }
  QString Serie() const { return GetString(2); }
  void SetSerie(const QString &value) { SetString(2, value); }
  bool Serie_Specified() const { return IsSpecified(2); }
  ::Dominio::Enumeradores::TipoDocumentoCTe TipoDocumento() const { return ::Dominio::Enumeradores::TipoDocumentoCTe(GetEnum(3)); }
  void SetTipoDocumento(::Dominio::Enumeradores::TipoDocumentoCTe value) { SetEnum(3, int(value)); }
  bool TipoDocumento_Specified() const { return IsSpecified(3); }
  TXSDecimal *UnidadeMedidaRateada() const { return GetDecimal(4); }
  void SetUnidadeMedidaRateada(std::unique_ptr<TXSDecimal> value) { SetDecimal(4, std::move(value)); }
  bool UnidadeMedidaRateada_Specified() const { return IsSpecified(4); }
};

// The road transport details: registration texts, drivers and vehicles, attached at CTe slot 33.
// The drivers and vehicles come from other namespaces, whose headers are included at the end of
// this one.
class ModalRodoviario : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ModalRodoviario; }
  ModalRodoviario() : TRemotable(RemotableType) {}
  QString CIOT() const { return GetString(0); }
  void SetCIOT(const QString &value) { SetString(0, value); }
  bool CIOT_Specified() const { return IsSpecified(0); }
  // The delivery date is text in this record, not a TXSDateTime as in the other date members. No
  // parsing happens on the way in or out, so sender and reader must agree on the format, and
  // sorting works only if that format puts the year first.
  QString DataEntrega() const { return GetString(1); }
  void SetDataEntrega(const QString &value) { SetString(1, value); }
  bool DataEntrega_Specified() const { return IsSpecified(1); }
  bool Lotacao() const { return GetBoolean(2); }
  void SetLotacao(bool value) { SetBoolean(2, value); }
  bool Lotacao_Specified() const { return IsSpecified(2); }
  std::vector<::Dominio::ObjetosDeValor::Motorista *> Motoristas() const { return GetItems<::Dominio::ObjetosDeValor::Motorista>(3); }
  // Drivers and vehicles (slot 5) are two separate lists. Nothing says which driver belongs to
  // which vehicle, and equal positions in the two lists must not be read as a pairing.
  void SetMotoristas(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Motorista>> value) { SetItemsFrom(3, std::move(value)); }
  bool Motoristas_Specified() const { return IsSpecified(3); }
  QString RNTRC() const { return GetString(4); }
  void SetRNTRC(const QString &value) { SetString(4, value); }
  bool RNTRC_Specified() const { return IsSpecified(4); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo *> Veiculos() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>(5); }
  void SetVeiculos(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo>> value) { SetItemsFrom(5, std::move(value)); }
  bool Veiculos_Specified() const { return IsSpecified(5); }
};

// One electronic invoice as listed in CTe::NFEs, in slots 0 to 15. It refers to the invoice by
// Chave and repeats selected facts from it, and the setters do not check those against the key.
class NFe : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new NFe; }
  NFe() : TRemotable(RemotableType) {}
  QString CFOP() const { return GetString(0); }
  void SetCFOP(const QString &value) { SetString(0, value); }
  bool CFOP_Specified() const { return IsSpecified(0); }
  QString Chave() const { return GetString(1); }
  void SetChave(const QString &value) { SetString(1, value); }
  bool Chave_Specified() const { return IsSpecified(1); }
  TXSDateTime *DataEmissao() const { return GetDateTime(2); }
  void SetDataEmissao(std::unique_ptr<TXSDateTime> value) { SetDateTime(2, std::move(value)); }
  bool DataEmissao_Specified() const { return IsSpecified(2); }
  QString NCMPredominante() const { return GetString(3); }
  void SetNCMPredominante(const QString &value) { SetString(3, value); }
  bool NCMPredominante_Specified() const { return IsSpecified(3); }
  // An int here but text in NotaFiscal and OutroDocumento. Code that shows the three kinds in one
  // column should turn this one into text, since the reverse can fail.
  int Numero() const { return GetInt(4); }
  void SetNumero(int value) { SetInt(4, value); }
  bool Numero_Specified() const { return IsSpecified(4); }
  QString NumeroControleCliente() const { return GetString(5); }
  void SetNumeroControleCliente(const QString &value) { SetString(5, value); }
  bool NumeroControleCliente_Specified() const { return IsSpecified(5); }
  QString NumeroPedido() const { return GetString(6); }
  void SetNumeroPedido(const QString &value) { SetString(6, value); }
  bool NumeroPedido_Specified() const { return IsSpecified(6); }
  QString NumeroReferenciaEDI() const { return GetString(7); }
  void SetNumeroReferenciaEDI(const QString &value) { SetString(7, value); }
  bool NumeroReferenciaEDI_Specified() const { return IsSpecified(7); }
  QString NumeroRomaneio() const { return GetString(8); }
  void SetNumeroRomaneio(const QString &value) { SetString(8, value); }
  bool NumeroRomaneio_Specified() const { return IsSpecified(8); }
  QString PINSuframa() const { return GetString(9); }
  void SetPINSuframa(const QString &value) { SetString(9, value); }
  bool PINSuframa_Specified() const { return IsSpecified(9); }
  TXSDecimal *Peso() const { return GetDecimal(10); }
  // Peso (10) and PesoCubado (11) are separate decimals, and PesoCubado exists in this document
  // type alone. Neither is derived from the other, and choosing which one to charge by is left to
  // the caller.
  void SetPeso(std::unique_ptr<TXSDecimal> value) { SetDecimal(10, std::move(value)); }
  bool Peso_Specified() const { return IsSpecified(10); }
  TXSDecimal *PesoCubado() const { return GetDecimal(11); }
  void SetPesoCubado(std::unique_ptr<TXSDecimal> value) { SetDecimal(11, std::move(value)); }
  bool PesoCubado_Specified() const { return IsSpecified(11); }
  QString Protocolo() const { return GetString(12); }
  void SetProtocolo(const QString &value) { SetString(12, value); }
  bool Protocolo_Specified() const { return IsSpecified(12); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa *Transportador() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa>(13); }
  // The carrier attached to this one invoice, as an Empresa. It is a separate object from
  // CTe::Emitente even when both describe the same company.
  void SetTransportador(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa> value) { SetContractFrom(13, std::move(value)); }
  bool Transportador_Specified() const { return IsSpecified(13); }
  TXSDecimal *Valor() const { return GetDecimal(14); }
  void SetValor(std::unique_ptr<TXSDecimal> value) { SetDecimal(14, std::move(value)); }
  bool Valor_Specified() const { return IsSpecified(14); }
  // A decimal, so a count such as 2 can also be 2.5. ProdutoPerigoso has a Volumes too, but as
  // text, so the two cannot be added without parsing.
  TXSDecimal *Volumes() const { return GetDecimal(15); }
  void SetVolumes(std::unique_ptr<TXSDecimal> value) { SetDecimal(15, std::move(value)); }
  bool Volumes_Specified() const { return IsSpecified(15); }
};

// A non-electronic invoice as listed in CTe::NotasFiscais. It has no key, so it is identified by
// number, series, model and date, and it carries the tax amounts in detail, in slots 0 to 16.
class NotaFiscal : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new NotaFiscal; }
  NotaFiscal() : TRemotable(RemotableType) {}
  TXSDecimal *BaseCalculoICMS() const { return GetDecimal(0); }
  // Tax bases (0 and 1), tax amounts (14 and 15), the product total (16) and the invoice value
  // (13) are all entered by the caller. No rate is stored and no sum is checked, so changing one
  // amount means reviewing the others.
  void SetBaseCalculoICMS(std::unique_ptr<TXSDecimal> value) { SetDecimal(0, std::move(value)); }
  bool BaseCalculoICMS_Specified() const { return IsSpecified(0); }
  TXSDecimal *BaseCalculoICMSST() const { return GetDecimal(1); }
  // Differs from the slot before it by the suffix ST alone, as ValorICMSST (15) does from
  // ValorICMS (14). Type and call form are identical, so a wrong pick here shows up in the figures
  // and not in the build.
  void SetBaseCalculoICMSST(std::unique_ptr<TXSDecimal> value) { SetDecimal(1, std::move(value)); }
  bool BaseCalculoICMSST_Specified() const { return IsSpecified(1); }
  QString CFOP() const { return GetString(2); }
  void SetCFOP(const QString &value) { SetString(2, value); }
  bool CFOP_Specified() const { return IsSpecified(2); }
  TXSDateTime *DataEmissao() const { return GetDateTime(3); }
  void SetDataEmissao(std::unique_ptr<TXSDateTime> value) { SetDateTime(3, std::move(value)); }
  bool DataEmissao_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModeloNotaFiscal ModeloNotaFiscal() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModeloNotaFiscal(GetEnum(4)); }
  void SetModeloNotaFiscal(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModeloNotaFiscal value) { SetEnum(4, int(value)); }
  bool ModeloNotaFiscal_Specified() const { return IsSpecified(4); }
  QString NCMPredominante() const { return GetString(5); }
  void SetNCMPredominante(const QString &value) { SetString(5, value); }
  bool NCMPredominante_Specified() const { return IsSpecified(5); }
  QString Numero() const { return GetString(6); }
  void SetNumero(const QString &value) { SetString(6, value); }
  bool Numero_Specified() const { return IsSpecified(6); }
  QString NumeroControleCliente() const { return GetString(7); }
  void SetNumeroControleCliente(const QString &value) { SetString(7, value); }
  bool NumeroControleCliente_Specified() const { return IsSpecified(7); }
  QString NumeroReferenciaEDI() const { return GetString(8); }
  void SetNumeroReferenciaEDI(const QString &value) { SetString(8, value); }
  bool NumeroReferenciaEDI_Specified() const { return IsSpecified(8); }
  QString PIN() const { return GetString(9); }
  // PIN (9) and PINSuframa (10) are two members, where NFe and OutroDocumento have just
  // PINSuframa. Map PINSuframa to PINSuframa when copying, and leave PIN to this type.
  void SetPIN(const QString &value) { SetString(9, value); }
  bool PIN_Specified() const { return IsSpecified(9); }
  QString PINSuframa() const { return GetString(10); }
  void SetPINSuframa(const QString &value) { SetString(10, value); }
  bool PINSuframa_Specified() const { return IsSpecified(10); }
  TXSDecimal *Peso() const { return GetDecimal(11); }
  void SetPeso(std::unique_ptr<TXSDecimal> value) { SetDecimal(11, std::move(value)); }
  bool Peso_Specified() const { return IsSpecified(11); }
  QString Serie() const { return GetString(12); }
  void SetSerie(const QString &value) { SetString(12, value); }
  bool Serie_Specified() const { return IsSpecified(12); }
  TXSDecimal *Valor() const { return GetDecimal(13); }
  void SetValor(std::unique_ptr<TXSDecimal> value) { SetDecimal(13, std::move(value)); }
  bool Valor_Specified() const { return IsSpecified(13); }
  TXSDecimal *ValorICMS() const { return GetDecimal(14); }
  void SetValorICMS(std::unique_ptr<TXSDecimal> value) { SetDecimal(14, std::move(value)); }
  bool ValorICMS_Specified() const { return IsSpecified(14); }
  TXSDecimal *ValorICMSST() const { return GetDecimal(15); }
  void SetValorICMSST(std::unique_ptr<TXSDecimal> value) { SetDecimal(15, std::move(value)); }
  bool ValorICMSST_Specified() const { return IsSpecified(15); }
  TXSDecimal *ValorProdutos() const { return GetDecimal(16); }
  void SetValorProdutos(std::unique_ptr<TXSDecimal> value) { SetDecimal(16, std::move(value)); }
  bool ValorProdutos_Specified() const { return IsSpecified(16); }
};

// A remark as a pair of field name and text. CTe uses it in two lists and once as a single object,
// so a member added here appears in slots 41, 42 and 43 at once.
class Observacao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Observacao; }
  Observacao() : TRemotable(RemotableType) {}
  QString Campo() const { return GetString(0); }
  // The field name is free text and not checked for uniqueness, so a list may hold two items with
  // the same Campo. A lookup by name has to decide which of them counts.
  void SetCampo(const QString &value) { SetString(0, value); }
  bool Campo_Specified() const { return IsSpecified(0); }
  QString Texto() const { return GetString(1); }
  void SetTexto(const QString &value) { SetString(1, value); }
  bool Texto_Specified() const { return IsSpecified(1); }
};

// A cargo document that is neither an NFe nor a NotaFiscal, described by type, number, date and
// value. It has no key and no series, so Numero and Tipo together have to identify it.
class OutroDocumento : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new OutroDocumento; }
  OutroDocumento() : TRemotable(RemotableType) {}
  QString CFOP() const { return GetString(0); }
  void SetCFOP(const QString &value) { SetString(0, value); }
  bool CFOP_Specified() const { return IsSpecified(0); }
  TXSDateTime *DataEmissao() const { return GetDateTime(1); }
  void SetDataEmissao(std::unique_ptr<TXSDateTime> value) { SetDateTime(1, std::move(value)); }
  bool DataEmissao_Specified() const { return IsSpecified(1); }
  QString Descricao() const { return GetString(2); }
  // The description complements the enum Tipo in slot 9. It is free text and can be filled for any
  // type, so do not infer the type from it.
  void SetDescricao(const QString &value) { SetString(2, value); }
  bool Descricao_Specified() const { return IsSpecified(2); }
  QString NCMPredominante() const { return GetString(3); }
  void SetNCMPredominante(const QString &value) { SetString(3, value); }
  bool NCMPredominante_Specified() const { return IsSpecified(3); }
  QString Numero() const { return GetString(4); }
  void SetNumero(const QString &value) { SetString(4, value); }
  bool Numero_Specified() const { return IsSpecified(4); }
  QString NumeroControleCliente() const { return GetString(5); }
  void SetNumeroControleCliente(const QString &value) { SetString(5, value); }
  bool NumeroControleCliente_Specified() const { return IsSpecified(5); }
  QString NumeroReferenciaEDI() const { return GetString(6); }
  void SetNumeroReferenciaEDI(const QString &value) { SetString(6, value); }
  bool NumeroReferenciaEDI_Specified() const { return IsSpecified(6); }
  QString PINSuframa() const { return GetString(7); }
  void SetPINSuframa(const QString &value) { SetString(7, value); }
  bool PINSuframa_Specified() const { return IsSpecified(7); }
  TXSDecimal *Peso() const { return GetDecimal(8); }
  void SetPeso(std::unique_ptr<TXSDecimal> value) { SetDecimal(8, std::move(value)); }
  bool Peso_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOutroDocumento Tipo() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOutroDocumento(GetEnum(9)); }
  void SetTipo(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOutroDocumento value) { SetEnum(9, int(value)); }
  bool Tipo_Specified() const { return IsSpecified(9); }
  TXSDecimal *Valor() const { return GetDecimal(10); }
  void SetValor(std::unique_ptr<TXSDecimal> value) { SetDecimal(10, std::move(value)); }
  bool Valor_Specified() const { return IsSpecified(10); }
};

// One dangerous product carried, in slots 0 to 8, listed in CTe::ProdutosPerigosos. Several
// quantities that look numeric are text, so read the types before calculating.
class ProdutoPerigoso : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ProdutoPerigoso; }
  ProdutoPerigoso() : TRemotable(RemotableType) {}
  QString ClasseRisco() const { return GetString(0); }
  void SetClasseRisco(const QString &value) { SetString(0, value); }
  bool ClasseRisco_Specified() const { return IsSpecified(0); }
  QString Grupo() const { return GetString(1); }
  void SetGrupo(const QString &value) { SetString(1, value); }
  bool Grupo_Specified() const { return IsSpecified(1); }
  QString NomeApropriado() const { return GetString(2); }
  void SetNomeApropriado(const QString &value) { SetString(2, value); }
  bool NomeApropriado_Specified() const { return IsSpecified(2); }
  int NumeroONU() const { return GetInt(3); }
  // An int drops leading zeros, so the text 0033 comes back as 33. Pad it to the required width
  // when it is printed on a document.
  void SetNumeroONU(int value) { SetInt(3, value); }
  bool NumeroONU_Specified() const { return IsSpecified(3); }
  QString PontoFulgor() const { return GetString(4); }
  void SetPontoFulgor(const QString &value) { SetString(4, value); }
  bool PontoFulgor_Specified() const { return IsSpecified(4); }
  // Quantidade (5) is text and may include wording or a unit, while QuantidadeTotal (6) is a
  // decimal. Use the decimal for arithmetic; the text is not parsed to fill it.
  QString Quantidade() const { return GetString(5); }
  void SetQuantidade(const QString &value) { SetString(5, value); }
  bool Quantidade_Specified() const { return IsSpecified(5); }
  TXSDecimal *QuantidadeTotal() const { return GetDecimal(6); }
  void SetQuantidadeTotal(std::unique_ptr<TXSDecimal> value) { SetDecimal(6, std::move(value)); }
  bool QuantidadeTotal_Specified() const { return IsSpecified(6); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::UnidadeDeMedidaCTeAereo UnidadeDeMedida() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::UnidadeDeMedidaCTeAereo(GetEnum(7)); }
  // The enum is the one for air transport, UnidadeDeMedidaCTeAereo, not the UnidadeMedida enum of
  // QuantidadeCarga. The same int may stand for different units in the two.
  void SetUnidadeDeMedida(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::UnidadeDeMedidaCTeAereo value) { SetEnum(7, int(value)); }
  bool UnidadeDeMedida_Specified() const { return IsSpecified(7); }
  QString Volumes() const { return GetString(8); }
  void SetVolumes(const QString &value) { SetString(8, value); }
  bool Volumes_Specified() const { return IsSpecified(8); }
};

// One measured amount of cargo. The unit can be given in three ways: as text in Medida (0), as an
// enum in Unidade (2) and as a nested record in UnidadeMedida (3). They are set separately, so a
// reader should pick one as leading and expect the others to be absent or different.
class QuantidadeCarga : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new QuantidadeCarga; }
  QuantidadeCarga() : TRemotable(RemotableType) {}
  QString Medida() const { return GetString(0); }
  void SetMedida(const QString &value) { SetString(0, value); }
  bool Medida_Specified() const { return IsSpecified(0); }
  TXSDecimal *Quantidade() const { return GetDecimal(1); }
  void SetQuantidade(std::unique_ptr<TXSDecimal> value) { SetDecimal(1, std::move(value)); }
  bool Quantidade_Specified() const { return IsSpecified(1); }
  ::Dominio::Enumeradores::UnidadeMedida Unidade() const { return ::Dominio::Enumeradores::UnidadeMedida(GetEnum(2)); }
  // The name UnidadeMedida belongs to an enum in Dominio::Enumeradores and also to a class in this
  // namespace. This member uses the enum, the next one the class, so dropping the full path would
  // change which is meant.
  void SetUnidade(::Dominio::Enumeradores::UnidadeMedida value) { SetEnum(2, int(value)); }
  bool Unidade_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::UnidadeMedida *UnidadeMedida() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::UnidadeMedida>(3); }
  void SetUnidadeMedida(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::UnidadeMedida> value) { SetContractFrom(3, std::move(value)); }
  bool UnidadeMedida_Specified() const { return IsSpecified(3); }
};

// The insurer as a record: a display name, a remark and, where known, the full Pessoa behind it.
// It is nested in ApoliceSeguro, slot 10.
class Seguradora : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Seguradora; }
  Seguradora() : TRemotable(RemotableType) {}
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *ClienteSeguradora() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(0); }
  void SetClienteSeguradora(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(0, std::move(value)); }
  bool ClienteSeguradora_Specified() const { return IsSpecified(0); }
  QString Nome() const { return GetString(1); }
  // The name is separate from whatever name the nested ClienteSeguradora carries. Renaming one
  // leaves the other unchanged.
  void SetNome(const QString &value) { SetString(1, value); }
  bool Nome_Specified() const { return IsSpecified(1); }
  QString Observacao() const { return GetString(2); }
  void SetObservacao(const QString &value) { SetString(2, value); }
  bool Observacao_Specified() const { return IsSpecified(2); }
};

// The flat insurance entry used in CTe::Seguros, in slots 0 to 5. Policy, endorsement and insurer
// are plain values, so filling it from an ApoliceSeguro means picking out texts such as
// NumeroApolice and the Nome of its Seguradora.
class Seguro : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Seguro; }
  Seguro() : TRemotable(RemotableType) {}
  QString Apolice() const { return GetString(0); }
  void SetApolice(const QString &value) { SetString(0, value); }
  bool Apolice_Specified() const { return IsSpecified(0); }
  QString Averbacao() const { return GetString(1); }
  void SetAverbacao(const QString &value) { SetString(1, value); }
  bool Averbacao_Specified() const { return IsSpecified(1); }
  QString CNPJSeguradora() const { return GetString(2); }
  // The insurer's registration number as text, so leading zeros and punctuation stay as entered.
  // Normalise it before comparing, because the same number with and without separators makes two
  // different strings.
  void SetCNPJSeguradora(const QString &value) { SetString(2, value); }
  bool CNPJSeguradora_Specified() const { return IsSpecified(2); }
  ::Dominio::Enumeradores::TipoSeguro ResponsavelSeguro() const { return ::Dominio::Enumeradores::TipoSeguro(GetEnum(3)); }
  // Uses the enum TipoSeguro, whereas ApoliceSeguro::Responsavel uses ResponsavelSeguro, the name
  // this member itself bears. Translate between the two enumerator by enumerator.
  void SetResponsavelSeguro(::Dominio::Enumeradores::TipoSeguro value) { SetEnum(3, int(value)); }
  bool ResponsavelSeguro_Specified() const { return IsSpecified(3); }
  QString Seguradora() const { return GetString(4); }
  // A plain string here, although the class Seguradora in this namespace has the same name. From
  // the getter on, a bare Seguradora inside this class means the accessor.
  void SetSeguradora(const QString &value) { SetString(4, value); }
  bool Seguradora_Specified() const { return IsSpecified(4); }
  TXSDecimal *Valor() const { return GetDecimal(5); }
  void SetValor(std::unique_ptr<TXSDecimal> value) { SetDecimal(5, std::move(value)); }
  bool Valor_Specified() const { return IsSpecified(5); }
};

// Wraps one token string in a record of its own, so a call that expects an object can take it.
class TokenCte : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new TokenCte; }
  TokenCte() : TRemotable(RemotableType) {}
  QString Token() const { return GetString(0); }
  // The token is kept as ordinary text and can be read back through the getter. Treat the whole
  // record as sensitive and keep it out of logs.
  void SetToken(const QString &value) { SetString(0, value); }
  bool Token_Specified() const { return IsSpecified(0); }
};

// A unit of measure as a code with a description, nested in QuantidadeCarga, slot 3. It is a class
// and not the enum of the same name in Dominio::Enumeradores.
class UnidadeMedida : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new UnidadeMedida; }
  UnidadeMedida() : TRemotable(RemotableType) {}
  int Codigo() const { return GetInt(0); }
  // The code is set independently of Descricao and no table is consulted, so a code can be sent
  // with a description that belongs to another unit. It should not be cast to the UnidadeMedida
  // enum, as nothing here ties the two numberings together.
  void SetCodigo(int value) { SetInt(0, value); }
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.h"
#include "Dominio.ObjetosDeValor.Embarcador.Frete.h"
#include "Dominio.ObjetosDeValor.Embarcador.Frota.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pessoas.h"
