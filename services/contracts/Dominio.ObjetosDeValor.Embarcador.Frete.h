// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::Frete {

// Describes a freight component by code, text and an enumerated type. ComponenteAdicional wraps it
// with an amount and two flags, and FreteValor holds a list of those wrappers.
class Componente : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // The return type is the base class, so a caller that needs Componente's own accessors has to
  // cast the result.
  static TRemotable *Create() { return new Componente; }
  Componente() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoComponenteFrete TipoComponenteFrete() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoComponenteFrete(GetEnum(2)); }
  // int(value) drops the enum type before storage; the getter above puts it back. Both sides must
  // name the same enum, or a number would come back under another meaning.
  void SetTipoComponenteFrete(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoComponenteFrete value) { SetEnum(2, int(value)); }
  bool TipoComponenteFrete_Specified() const { return IsSpecified(2); }
};

// Joins a Componente to its own amount and flags. The flags are only stored: no method here
// applies DescontarValorTotalAReceber or IncluirBaseCalculoICMS to ValorComponente.
class ComponenteAdicional : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ComponenteAdicional; }
  ComponenteAdicional() : TRemotable(RemotableType) {}
  ::Dominio::ObjetosDeValor::Embarcador::Frete::Componente *Componente() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Frete::Componente>(0); }
  // The type is written in full because, inside this class, plain Componente finds the accessor of
  // that name instead of the class. The unique_ptr is taken by value, so the caller's pointer is
  // empty after the move.
  void SetComponente(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frete::Componente> value) { SetContractFrom(0, std::move(value)); }
  bool Componente_Specified() const { return IsSpecified(0); }
  bool DescontarValorTotalAReceber() const { return GetBoolean(1); }
  void SetDescontarValorTotalAReceber(bool value) { SetBoolean(1, value); }
  bool DescontarValorTotalAReceber_Specified() const { return IsSpecified(1); }
  bool IncluirBaseCalculoICMS() const { return GetBoolean(2); }
  void SetIncluirBaseCalculoICMS(bool value) { SetBoolean(2, value); }
  bool IncluirBaseCalculoICMS_Specified() const { return IsSpecified(2); }
  TXSDecimal *ValorComponente() const { return GetDecimal(3); }
  // Decimals travel as owned objects and not as plain numbers. Pass a fresh TXSDecimal for each
  // field; one object cannot be given to two setters, since the first call takes it.
  void SetValorComponente(std::unique_ptr<TXSDecimal> value) { SetDecimal(3, std::move(value)); }
  bool ValorComponente_Specified() const { return IsSpecified(3); }
};

// Flat record of one route's freight: seven texts in slots 0 to 6, six decimals in 7 to 12, then
// two loosely typed values around an enumeration.
class FreteRota : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new FreteRota; }
  FreteRota() : TRemotable(RemotableType) {}
  QString Codigo() const { return GetString(0); }
  // Text here, although Codigo is an int in CentroResultado and Veiculo. Code that compares the
  // two has to convert first.
  void SetCodigo(const QString &value) { SetString(0, value); }
  bool Codigo_Specified() const { return IsSpecified(0); }
  QString DescricaoDestinos() const { return GetString(1); }
  void SetDescricaoDestinos(const QString &value) { SetString(1, value); }
  bool DescricaoDestinos_Specified() const { return IsSpecified(1); }
  QString Destino() const { return GetString(2); }
  // Destino and DescricaoDestinos are separate slots, 2 and 1; setting one leaves the other as it
  // was.
  void SetDestino(const QString &value) { SetString(2, value); }
  bool Destino_Specified() const { return IsSpecified(2); }
  QString ModeloVeicularCarga() const { return GetString(3); }
  void SetModeloVeicularCarga(const QString &value) { SetString(3, value); }
  bool ModeloVeicularCarga_Specified() const { return IsSpecified(3); }
  QString Origem() const { return GetString(4); }
  void SetOrigem(const QString &value) { SetString(4, value); }
  bool Origem_Specified() const { return IsSpecified(4); }
  QString Tabela() const { return GetString(5); }
  void SetTabela(const QString &value) { SetString(5, value); }
  bool Tabela_Specified() const { return IsSpecified(5); }
  QString TipoCarga() const { return GetString(6); }
  void SetTipoCarga(const QString &value) { SetString(6, value); }
  bool TipoCarga_Specified() const { return IsSpecified(6); }
  TXSDecimal *ValorFrete() const { return GetDecimal(7); }
  // The decimals in slots 7 to 12 share one C++ type, so a wrong slot number among them would
  // still compile and put the amount under another element.
  void SetValorFrete(std::unique_ptr<TXSDecimal> value) { SetDecimal(7, std::move(value)); }
  bool ValorFrete_Specified() const { return IsSpecified(7); }
  TXSDecimal *ValorFreteAPagar() const { return GetDecimal(8); }
  void SetValorFreteAPagar(std::unique_ptr<TXSDecimal> value) { SetDecimal(8, std::move(value)); }
  bool ValorFreteAPagar_Specified() const { return IsSpecified(8); }
  TXSDecimal *ValorFreteLeilao() const { return GetDecimal(9); }
  void SetValorFreteLeilao(std::unique_ptr<TXSDecimal> value) { SetDecimal(9, std::move(value)); }
  bool ValorFreteLeilao_Specified() const { return IsSpecified(9); }
  TXSDecimal *ValorFreteOperador() const { return GetDecimal(10); }
  void SetValorFreteOperador(std::unique_ptr<TXSDecimal> value) { SetDecimal(10, std::move(value)); }
  bool ValorFreteOperador_Specified() const { return IsSpecified(10); }
  TXSDecimal *ValorFreteTabelaFrete() const { return GetDecimal(11); }
  void SetValorFreteTabelaFrete(std::unique_ptr<TXSDecimal> value) { SetDecimal(11, std::move(value)); }
  bool ValorFreteTabelaFrete_Specified() const { return IsSpecified(11); }
  TXSDecimal *ValorPedagio() const { return GetDecimal(12); }
  void SetValorPedagio(std::unique_ptr<TXSDecimal> value) { SetDecimal(12, std::move(value)); }
  bool ValorPedagio_Specified() const { return IsSpecified(12); }
  QVariant rotaSemFrete() const { return GetAnyType(13); }
  // An AnyType slot takes whatever QVariant it is given, so a reader must test the held type
  // before converting. The name keeps its small first letter after Set, as the table spells it.
  void SetrotaSemFrete(const QVariant &value) { SetAnyType(13, value); }
  bool rotaSemFrete_Specified() const { return IsSpecified(13); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoRetornoFreteRota situacao() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoRetornoFreteRota(GetEnum(14)); }
  // Element and enum names differ here: situacao is typed as SituacaoRetornoFreteRota.
  void Setsituacao(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoRetornoFreteRota value) { SetEnum(14, int(value)); }
  bool situacao_Specified() const { return IsSpecified(14); }
  QVariant tabelas() const { return GetAnyType(15); }
  // Despite the plural name this is a single QVariant, not a List slot, so GetItems does not apply
  // to it.
  void Settabelas(const QVariant &value) { SetAnyType(15, value); }
  bool tabelas_Specified() const { return IsSpecified(15); }
};

// Gathers the money side of a freight: amounts, the two tax contracts and a list of added
// components. The amounts are independent slots; no setter recomputes another, so a caller that
// changes a component must also update the totals.
class FreteValor : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new FreteValor; }
  FreteValor() : TRemotable(RemotableType) {}
  // Returns a new vector on each call. Adding to or erasing from it leaves the stored list alone,
  // and begin() and end() must come from one saved copy, not from two calls.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Frete::ComponenteAdicional *> ComponentesAdicionais() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Frete::ComponenteAdicional>(0); }
  // Takes the whole list at once along with ownership of its items; the caller needs to move the
  // vector in, since unique_ptr cannot be copied.
  void SetComponentesAdicionais(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Frete::ComponenteAdicional>> value) { SetItemsFrom(0, std::move(value)); }
  bool ComponentesAdicionais_Specified() const { return IsSpecified(0); }
  TXSDecimal *FreteFilialEmissora() const { return GetDecimal(1); }
  void SetFreteFilialEmissora(std::unique_ptr<TXSDecimal> value) { SetDecimal(1, std::move(value)); }
  bool FreteFilialEmissora_Specified() const { return IsSpecified(1); }
  TXSDecimal *FreteProprio() const { return GetDecimal(2); }
  void SetFreteProprio(std::unique_ptr<TXSDecimal> value) { SetDecimal(2, std::move(value)); }
  bool FreteProprio_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::ICMS::ICMS *ICMS() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::ICMS::ICMS>(3); }
  // ICMS and ISS lie in slots 3 and 4 and do not exclude each other: setting one does not touch
  // the other.
  void SetICMS(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::ICMS::ICMS> value) { SetContractFrom(3, std::move(value)); }
  bool ICMS_Specified() const { return IsSpecified(3); }
  ::Dominio::ObjetosDeValor::Embarcador::ISS::ISS *ISS() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::ISS::ISS>(4); }
  void SetISS(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::ISS::ISS> value) { SetContractFrom(4, std::move(value)); }
  bool ISS_Specified() const { return IsSpecified(4); }
  TXSDecimal *ValorAReceberSemImpostoIncluso() const { return GetDecimal(5); }
  // Stored as given; it is not derived from ValorTotalAReceber and the tax contracts.
  void SetValorAReceberSemImpostoIncluso(std::unique_ptr<TXSDecimal> value) { SetDecimal(5, std::move(value)); }
  bool ValorAReceberSemImpostoIncluso_Specified() const { return IsSpecified(5); }
  TXSDecimal *ValorPrestacaoServico() const { return GetDecimal(6); }
  void SetValorPrestacaoServico(std::unique_ptr<TXSDecimal> value) { SetDecimal(6, std::move(value)); }
  bool ValorPrestacaoServico_Specified() const { return IsSpecified(6); }
  TXSDecimal *ValorTotalAReceber() const { return GetDecimal(7); }
  void SetValorTotalAReceber(std::unique_ptr<TXSDecimal> value) { SetDecimal(7, std::move(value)); }
  // Slot 7 is the last of the eight rows, matching the count in RemotableType.
  bool ValorTotalAReceber_Specified() const { return IsSpecified(7); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.ICMS.h"
#include "Dominio.ObjetosDeValor.Embarcador.ISS.h"
