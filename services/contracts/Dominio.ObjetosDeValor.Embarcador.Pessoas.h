// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::Pessoas {

// Two-text record showing the pattern the classes here share: each property is a getter, a setter
// and a _Specified test that pass one fixed slot number to TRemotable. The classes declare no
// instance data of their own, so the values sit in the base. The number must agree across the
// three calls: CodigoBanco uses 0 and NomeBanco uses 1. Slots follow the ordinal order of the
// property names, so inserting a property in the middle moves the ones after it, and the element
// table behind RemotableType has to move in step.
class Banco : public TRemotable {
public:
  // One descriptor serves the whole class rather than each object. It is only declared here, so
  // exactly one source file must define it, and the constructor passes it to the base so that the
  // generic slot calls work against this class's layout.
  static const TRemotableClassDef RemotableType;
  // Builds an object without the caller naming its class, since the result is typed as the base.
  // It comes from a plain new, so whoever calls this must take ownership of it.
  static TRemotable *Create() { return new Banco; }
  Banco() : TRemotable(RemotableType) {}
  QString CodigoBanco() const { return GetString(0); }
  void SetCodigoBanco(const QString &value) { SetString(0, value); }
  // Asks about the slot itself rather than its text. Use it where an element that was left out
  // must be told apart from one whose text is empty, because the QString getter alone does not
  // spell out that difference.
  bool CodigoBanco_Specified() const { return IsSpecified(0); }
  QString NomeBanco() const { return GetString(1); }
  void SetNomeBanco(const QString &value) { SetString(1, value); }
  bool NomeBanco_Specified() const { return IsSpecified(1); }
};

// Holds a flag and a pair of dates. The end date takes slot 1 and the start date slot 2, because
// "DataFim" sorts before "DataInicio"; reading the slots as if they were in time order would swap
// the period.
class Certificado : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Certificado; }
  Certificado() : TRemotable(RemotableType) {}
  // A bool has just two values, so false here cannot also say that the element was absent. Check
  // CertificadoAtivo_Specified first when that matters.
  bool CertificadoAtivo() const { return GetBoolean(0); }
  void SetCertificadoAtivo(bool value) { SetBoolean(0, value); }
  bool CertificadoAtivo_Specified() const { return IsSpecified(0); }
  // Returns a bare pointer to a date held through slot 1. The setter takes a unique_ptr, so
  // ownership lies on this side and a caller must not delete what it gets here.
  TXSDateTime *DataFim() const { return GetDateTime(1); }
  // Takes the date by unique_ptr, so the caller has to move it in and its own pointer is empty
  // afterwards. One date object therefore cannot serve both DataFim and DataInicio; each needs its
  // own.
  void SetDataFim(std::unique_ptr<TXSDateTime> value) { SetDateTime(1, std::move(value)); }
  bool DataFim_Specified() const { return IsSpecified(1); }
  TXSDateTime *DataInicio() const { return GetDateTime(2); }
  void SetDataInicio(std::unique_ptr<TXSDateTime> value) { SetDateTime(2, std::move(value)); }
  bool DataInicio_Specified() const { return IsSpecified(2); }
};

// Mixes three kinds of slot: text (0, 2, 3), nested contracts (1, 4) and an enumeration (5). Each
// kind has its own base accessor pair, so changing the type of a property means changing the
// getter, the setter and the table row together.
class DadosBancarios : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new DadosBancarios; }
  DadosBancarios() : TRemotable(RemotableType) {}
  QString Agencia() const { return GetString(0); }
  void SetAgencia(const QString &value) { SetString(0, value); }
  bool Agencia_Specified() const { return IsSpecified(0); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Banco *Banco() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Banco>(1); }
  // The type is written out from the global namespace because this class has a member function
  // also called Banco. Inside the class the short name would mean that function, not the contract
  // type. The same holds for the other properties here that share a name with their type.
  void SetBanco(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Banco> value) { SetContractFrom(1, std::move(value)); }
  bool Banco_Specified() const { return IsSpecified(1); }
  QString DigitoAgencia() const { return GetString(2); }
  void SetDigitoAgencia(const QString &value) { SetString(2, value); }
  bool DigitoAgencia_Specified() const { return IsSpecified(2); }
  QString NumeroConta() const { return GetString(3); }
  void SetNumeroConta(const QString &value) { SetString(3, value); }
  bool NumeroConta_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa *PortadorConta() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa>(4); }
  // Pessoa is defined further down and itself holds a DadosBancarios, so the two types refer to
  // each other. That works because only pointers cross between them. As ownership moves in with
  // the unique_ptr, a holder must be a separate Pessoa object: the one that already owns this
  // DadosBancarios cannot be passed in as its own PortadorConta.
  void SetPortadorConta(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa> value) { SetContractFrom(4, std::move(value)); }
  bool PortadorConta_Specified() const { return IsSpecified(4); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoContaBanco TipoContaBanco() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoContaBanco(GetEnum(5)); }
  // Enumerations are stored as plain int and cast back by the getter. Neither cast checks the
  // range, so a number with no matching enumerator passes through unchanged, and a switch over the
  // result should allow for that.
  void SetTipoContaBanco(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoContaBanco value) { SetEnum(5, int(value)); }
  bool TipoContaBanco_Specified() const { return IsSpecified(5); }
};

// Nineteen slots, 0 to 18, covering text, flags, one integer, one enumeration and three nested
// contracts. It shares several property names with Pessoa but not their positions:
// CodigoIntegracao is slot 5 here and 11 there, RNTRC 15 here and 35 there. Accessor lines copied
// from one class to the other therefore need renumbering.
class Empresa : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Empresa; }
  Empresa() : TRemotable(RemotableType) {}
  int Atividade() const { return GetInt(0); }
  // Stored as an integer, and zero is an ordinary value for the getter to return, so
  // Atividade_Specified is the way to ask whether the element is there at all.
  void SetAtividade(int value) { SetInt(0, value); }
  bool Atividade_Specified() const { return IsSpecified(0); }
  bool Ativo() const { return GetBoolean(1); }
  void SetAtivo(bool value) { SetBoolean(1, value); }
  bool Ativo_Specified() const { return IsSpecified(1); }
  QString CNPJ() const { return GetString(2); }
  void SetCNPJ(const QString &value) { SetString(2, value); }
  bool CNPJ_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::Certificado *Certificado() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Certificado>(3); }
  // Moves a whole Certificado into slot 3. To change one of its dates later, go through the
  // pointer from Certificado() and call the setter on that object; there is no need to build and
  // set a new one.
  void SetCertificado(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::Certificado> value) { SetContractFrom(3, std::move(value)); }
  bool Certificado_Specified() const { return IsSpecified(3); }
  QString CodigoDocumento() const { return GetString(4); }
  void SetCodigoDocumento(const QString &value) { SetString(4, value); }
  bool CodigoDocumento_Specified() const { return IsSpecified(4); }
  QString CodigoIntegracao() const { return GetString(5); }
  void SetCodigoIntegracao(const QString &value) { SetString(5, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(5); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios *DadosBancarios() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios>(6); }
  // The nested DadosBancarios may carry a PortadorConta, which is a Pessoa with its own nested
  // contracts, so code that walks an Empresa can go several levels deep and should test each
  // pointer or its _Specified call on the way.
  void SetDadosBancarios(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios> value) { SetContractFrom(6, std::move(value)); }
  bool DadosBancarios_Specified() const { return IsSpecified(6); }
  QString Emails() const { return GetString(7); }
  void SetEmails(const QString &value) { SetString(7, value); }
  bool Emails_Specified() const { return IsSpecified(7); }
  bool EmissaoDocumentosForaDoSistema() const { return GetBoolean(8); }
  void SetEmissaoDocumentosForaDoSistema(bool value) { SetBoolean(8, value); }
  bool EmissaoDocumentosForaDoSistema_Specified() const { return IsSpecified(8); }
  ::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco *Endereco() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco>(9); }
  // Endereco belongs to the Localidade namespace, whose header is included after the classes in
  // this file. Up to that point the type is used only by name, so an inline body added here must
  // not reach into its members.
  void SetEndereco(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco> value) { SetContractFrom(9, std::move(value)); }
  bool Endereco_Specified() const { return IsSpecified(9); }
  QString IE() const { return GetString(10); }
  void SetIE(const QString &value) { SetString(10, value); }
  bool IE_Specified() const { return IsSpecified(10); }
  QString InscricaoMunicipal() const { return GetString(11); }
  void SetInscricaoMunicipal(const QString &value) { SetString(11, value); }
  bool InscricaoMunicipal_Specified() const { return IsSpecified(11); }
  // InscricaoST follows InscricaoMunicipal because the names are compared letter by letter and "M"
  // comes before "S". A new name that starts the same way must be placed by the same comparison.
  QString InscricaoST() const { return GetString(12); }
  void SetInscricaoST(const QString &value) { SetString(12, value); }
  bool InscricaoST_Specified() const { return IsSpecified(12); }
  bool LiberacaoParaPagamentoAutomatico() const { return GetBoolean(13); }
  void SetLiberacaoParaPagamentoAutomatico(bool value) { SetBoolean(13, value); }
  bool LiberacaoParaPagamentoAutomatico_Specified() const { return IsSpecified(13); }
  QString NomeFantasia() const { return GetString(14); }
  void SetNomeFantasia(const QString &value) { SetString(14, value); }
  bool NomeFantasia_Specified() const { return IsSpecified(14); }
  QString RNTRC() const { return GetString(15); }
  void SetRNTRC(const QString &value) { SetString(15, value); }
  bool RNTRC_Specified() const { return IsSpecified(15); }
  // Comes after RNTRC, not before it, because the order is by character code and capitals precede
  // small letters: "RN" sorts ahead of "Ra". A sort that ignores case would exchange slots 15 and
  // 16 and read each text under the other's name.
  QString RazaoSocial() const { return GetString(16); }
  void SetRazaoSocial(const QString &value) { SetString(16, value); }
  bool RazaoSocial_Specified() const { return IsSpecified(16); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RegimeTributario RegimeTributario() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RegimeTributario(GetEnum(17)); }
  // Holds the same enumeration type as the property of this name in Pessoa, but in slot 17 instead
  // of 38.
  void SetRegimeTributario(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RegimeTributario value) { SetEnum(17, int(value)); }
  bool RegimeTributario_Specified() const { return IsSpecified(17); }
  bool SimplesNacional() const { return GetBoolean(18); }
  void SetSimplesNacional(bool value) { SetBoolean(18, value); }
  bool SimplesNacional_Specified() const { return IsSpecified(18); }
};

// The one class in this header with list slots: two text slots come first, then two lists of
// contracts from the Carga namespace.
class GrupoPessoa : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new GrupoPessoa; }
  GrupoPessoa() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
  // The vector is returned by value and holds bare pointers. Adding to or erasing from it changes
  // only the caller's copy, and the pointed-to items stay owned by this object, so they must not
  // be deleted or kept beyond its life.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular *> ModelosVeiculares() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular>(2); }
  // Takes the vector and every item in it. Because unique_ptr cannot be copied, the caller must
  // move the vector in, and an item that already belongs to another GrupoPessoa has to be created
  // afresh for this one.
  void SetModelosVeiculares(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular>> value) { SetItemsFrom(2, std::move(value)); }
  bool ModelosVeiculares_Specified() const { return IsSpecified(2); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao *> TiposOperacaoes() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao>(3); }
  // Works like the list in slot 2 but with TipoOperacao items. The template argument of GetItems
  // and the item type taken here must name the same class, since the getter's pointers are typed
  // by that argument alone.
  void SetTiposOperacaoes(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao>> value) { SetItemsFrom(3, std::move(value)); }
  bool TiposOperacaoes_Specified() const { return IsSpecified(3); }
};

// The largest class here, with 43 slots numbered 0 to 42. The slot numbers are literals spread
// over more than a hundred calls, and the compiler cannot notice a wrong one when both slots hold
// the same kind: giving Email slot 14 instead of 13 would compile and quietly read EmailFatura.
// After any insertion, check each property's three numbers against the element table.
class Pessoa : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Pessoa; }
  Pessoa() : TRemotable(RemotableType) {}
  bool AdicionarComoOutroEndereco() const { return GetBoolean(0); }
  void SetAdicionarComoOutroEndereco(bool value) { SetBoolean(0, value); }
  bool AdicionarComoOutroEndereco_Specified() const { return IsSpecified(0); }
  bool AtualizarEnderecoPessoa() const { return GetBoolean(1); }
  void SetAtualizarEnderecoPessoa(bool value) { SetBoolean(1, value); }
  bool AtualizarEnderecoPessoa_Specified() const { return IsSpecified(1); }
  QString CNAE() const { return GetString(2); }
  void SetCNAE(const QString &value) { SetString(2, value); }
  bool CNAE_Specified() const { return IsSpecified(2); }
  // Text rather than a number, which keeps leading zeros and any punctuation that a caller puts
  // in.
  QString CPFCNPJ() const { return GetString(3); }
  void SetCPFCNPJ(const QString &value) { SetString(3, value); }
  bool CPFCNPJ_Specified() const { return IsSpecified(3); }
  bool Cliente() const { return GetBoolean(4); }
  void SetCliente(bool value) { SetBoolean(4, value); }
  bool Cliente_Specified() const { return IsSpecified(4); }
  bool ClienteExterior() const { return GetBoolean(5); }
  void SetClienteExterior(bool value) { SetBoolean(5, value); }
  bool ClienteExterior_Specified() const { return IsSpecified(5); }
  QString Codigo() const { return GetString(6); }
  void SetCodigo(const QString &value) { SetString(6, value); }
  bool Codigo_Specified() const { return IsSpecified(6); }
  // An integer, unlike the other Codigo properties around it, which are text. The accessor has to
  // match the kind of the slot, so this one goes through GetInt and SetInt.
  int CodigoAtividade() const { return GetInt(7); }
  void SetCodigoAtividade(int value) { SetInt(7, value); }
  bool CodigoAtividade_Specified() const { return IsSpecified(7); }
  QString CodigoCategoria() const { return GetString(8); }
  void SetCodigoCategoria(const QString &value) { SetString(8, value); }
  bool CodigoCategoria_Specified() const { return IsSpecified(8); }
  QString CodigoDocumento() const { return GetString(9); }
  void SetCodigoDocumento(const QString &value) { SetString(9, value); }
  bool CodigoDocumento_Specified() const { return IsSpecified(9); }
  QString CodigoDocumentoFornecedor() const { return GetString(10); }
  void SetCodigoDocumentoFornecedor(const QString &value) { SetString(10, value); }
  bool CodigoDocumentoFornecedor_Specified() const { return IsSpecified(10); }
  QString CodigoIntegracao() const { return GetString(11); }
  void SetCodigoIntegracao(const QString &value) { SetString(11, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(11); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios *DadosBancarios() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios>(12); }
  // Closes the loop between the two types: a Pessoa owns a DadosBancarios, whose PortadorConta may
  // be another Pessoa. Code that copies or prints these objects recursively follows that chain
  // until it reaches one with no nested contract.
  void SetDadosBancarios(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios> value) { SetContractFrom(12, std::move(value)); }
  bool DadosBancarios_Specified() const { return IsSpecified(12); }
  QString Email() const { return GetString(13); }
  void SetEmail(const QString &value) { SetString(13, value); }
  bool Email_Specified() const { return IsSpecified(13); }
  QString EmailFatura() const { return GetString(14); }
  void SetEmailFatura(const QString &value) { SetString(14, value); }
  bool EmailFatura_Specified() const { return IsSpecified(14); }
  ::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco *Endereco() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco>(15); }
  void SetEndereco(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco> value) { SetContractFrom(15, std::move(value)); }
  bool Endereco_Specified() const { return IsSpecified(15); }
  bool ExigeAgendamento() const { return GetBoolean(16); }
  void SetExigeAgendamento(bool value) { SetBoolean(16, value); }
  bool ExigeAgendamento_Specified() const { return IsSpecified(16); }
  bool ExigirNumeroControleCliente() const { return GetBoolean(17); }
  // Slots 16 to 18 are three separate flags with similar names. ExigirNumeroControleCliente is 17
  // and ExigirNumeroNumeroReferenciaCliente is 18, and as both are bool, swapping them would not
  // be caught at compile time.
  void SetExigirNumeroControleCliente(bool value) { SetBoolean(17, value); }
  bool ExigirNumeroControleCliente_Specified() const { return IsSpecified(17); }
  bool ExigirNumeroNumeroReferenciaCliente() const { return GetBoolean(18); }
  void SetExigirNumeroNumeroReferenciaCliente(bool value) { SetBoolean(18, value); }
  bool ExigirNumeroNumeroReferenciaCliente_Specified() const { return IsSpecified(18); }
  bool Fornecedor() const { return GetBoolean(19); }
  void SetFornecedor(bool value) { SetBoolean(19, value); }
  bool Fornecedor_Specified() const { return IsSpecified(19); }
  bool GerarCIOT() const { return GetBoolean(20); }
  void SetGerarCIOT(bool value) { SetBoolean(20, value); }
  bool GerarCIOT_Specified() const { return IsSpecified(20); }
  ::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa *GrupoPessoa() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa>(21); }
  // The group is owned by this one Pessoa. Two people in the same group each need their own
  // GrupoPessoa object with equal content, because a unique_ptr cannot be shared between them.
  void SetGrupoPessoa(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa> value) { SetContractFrom(21, std::move(value)); }
  bool GrupoPessoa_Specified() const { return IsSpecified(21); }
  QString IM() const { return GetString(22); }
  void SetIM(const QString &value) { SetString(22, value); }
  bool IM_Specified() const { return IsSpecified(22); }
  bool InativarCliente() const { return GetBoolean(23); }
  void SetInativarCliente(bool value) { SetBoolean(23, value); }
  bool InativarCliente_Specified() const { return IsSpecified(23); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicadorIE IndicadorIE() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicadorIE(GetEnum(24)); }
  void SetIndicadorIE(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicadorIE value) { SetEnum(24, int(value)); }
  bool IndicadorIE_Specified() const { return IsSpecified(24); }
  ::Dominio::ObjetosDeValor::WebService::MesoRegiao *MesoRegiao() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::MesoRegiao>(25); }
  // MesoRegiao comes from the WebService namespace, not from Embarcador like the other nested
  // contracts in this class, which is why the WebService header is among those included at the
  // end.
  void SetMesoRegiao(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::MesoRegiao> value) { SetContractFrom(25, std::move(value)); }
  bool MesoRegiao_Specified() const { return IsSpecified(25); }
  bool NaoEObrigatorioInformarNfeNaColeta() const { return GetBoolean(26); }
  // The flag is worded as a negative, so true means not obligatory. Tests on it read the opposite
  // way from ExigeAgendamento, and the same care is due for the other flags that begin with Nao.
  void SetNaoEObrigatorioInformarNfeNaColeta(bool value) { SetBoolean(26, value); }
  bool NaoEObrigatorioInformarNfeNaColeta_Specified() const { return IsSpecified(26); }
  bool NaoEnviarParaDocsys() const { return GetBoolean(27); }
  void SetNaoEnviarParaDocsys(bool value) { SetBoolean(27, value); }
  bool NaoEnviarParaDocsys_Specified() const { return IsSpecified(27); }
  bool NaoExigePreenchimentoDeChecklistEntrega() const { return GetBoolean(28); }
  void SetNaoExigePreenchimentoDeChecklistEntrega(bool value) { SetBoolean(28, value); }
  bool NaoExigePreenchimentoDeChecklistEntrega_Specified() const { return IsSpecified(28); }
  QString NomeFantasia() const { return GetString(29); }
  void SetNomeFantasia(const QString &value) { SetString(29, value); }
  bool NomeFantasia_Specified() const { return IsSpecified(29); }
  QString NumeroCUITRUIT() const { return GetString(30); }
  // Sorted by character code as well: "NumeroCU" precedes "NumeroCa", which gives this property
  // slot 30 and NumeroCartaoCIOT slot 31.
  void SetNumeroCUITRUIT(const QString &value) { SetString(30, value); }
  bool NumeroCUITRUIT_Specified() const { return IsSpecified(30); }
  QString NumeroCartaoCIOT() const { return GetString(31); }
  void SetNumeroCartaoCIOT(const QString &value) { SetString(31, value); }
  bool NumeroCartaoCIOT_Specified() const { return IsSpecified(31); }
  QString Observacao() const { return GetString(32); }
  void SetObservacao(const QString &value) { SetString(32, value); }
  bool Observacao_Specified() const { return IsSpecified(32); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ParametroRateioFormula ParametroRateioFormulaExclusivo() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ParametroRateioFormula(GetEnum(33)); }
  // The property name ends in Exclusivo while its enumeration type does not, so the slot must be
  // looked up by the property name and the cast by the type name.
  void SetParametroRateioFormulaExclusivo(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ParametroRateioFormula value) { SetEnum(33, int(value)); }
  bool ParametroRateioFormulaExclusivo_Specified() const { return IsSpecified(33); }
  QString RGIE() const { return GetString(34); }
  void SetRGIE(const QString &value) { SetString(34, value); }
  bool RGIE_Specified() const { return IsSpecified(34); }
  QString RNTRC() const { return GetString(35); }
  void SetRNTRC(const QString &value) { SetString(35, value); }
  bool RNTRC_Specified() const { return IsSpecified(35); }
  int RaioEmMetros() const { return GetInt(36); }
  // The unit is in the name only; the value is a plain int and nothing here limits it to positive
  // numbers.
  void SetRaioEmMetros(int value) { SetInt(36, value); }
  bool RaioEmMetros_Specified() const { return IsSpecified(36); }
  QString RazaoSocial() const { return GetString(37); }
  void SetRazaoSocial(const QString &value) { SetString(37, value); }
  bool RazaoSocial_Specified() const { return IsSpecified(37); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RegimeTributario RegimeTributario() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RegimeTributario(GetEnum(38)); }
  void SetRegimeTributario(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RegimeTributario value) { SetEnum(38, int(value)); }
  bool RegimeTributario_Specified() const { return IsSpecified(38); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmissaoCTeDocumentos TipoEmissaoCTeDocumentosExclusivo() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmissaoCTeDocumentos(GetEnum(39)); }
  void SetTipoEmissaoCTeDocumentosExclusivo(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmissaoCTeDocumentos value) { SetEnum(39, int(value)); }
  bool TipoEmissaoCTeDocumentosExclusivo_Specified() const { return IsSpecified(39); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFavorecidoCIOT TipoFavorecidoCIOT() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFavorecidoCIOT(GetEnum(40)); }
  void SetTipoFavorecidoCIOT(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFavorecidoCIOT value) { SetEnum(40, int(value)); }
  bool TipoFavorecidoCIOT_Specified() const { return IsSpecified(40); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPagamentoCIOT TipoPagamentoCIOT() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPagamentoCIOT(GetEnum(41)); }
  void SetTipoPagamentoCIOT(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPagamentoCIOT value) { SetEnum(41, int(value)); }
  bool TipoPagamentoCIOT_Specified() const { return IsSpecified(41); }
  ::Dominio::Enumeradores::TipoPessoa TipoPessoa() const { return ::Dominio::Enumeradores::TipoPessoa(GetEnum(42)); }
  // This enumeration lives in Dominio::Enumeradores, whereas the others used by this class are in
  // Embarcador::Enumeradores. Shortening the qualified name could pick a different type or fail to
  // compile.
  void SetTipoPessoa(::Dominio::Enumeradores::TipoPessoa value) { SetEnum(42, int(value)); }
  bool TipoPessoa_Specified() const { return IsSpecified(42); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"
#include "Dominio.ObjetosDeValor.Embarcador.Localidade.h"
#include "Dominio.ObjetosDeValor.WebService.h"
