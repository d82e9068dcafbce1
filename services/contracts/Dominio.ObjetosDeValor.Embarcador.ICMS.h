// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::ICMS {

// Gives typed access to one ICMS record whose values are held by the TRemotable base rather than
// in members of its own. The constructor hands the base this class's descriptor, and from then on
// each getter, setter and _Specified query passes a fixed slot number to it. Those numbers are the
// zero-based row positions in kICMSElements, so inserting or moving a row means renumbering the
// accessors here too. The compiler cannot catch a mismatch, because the slots are bare integers.
class ICMS : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // Returns a bare owning pointer typed as the base, which lets the descriptor hold it as a
  // factory; whoever calls it takes over the new object.
  static TRemotable *Create() { return new ICMS; }
  ICMS() : TRemotable(RemotableType) {}
  TXSDecimal *Aliquota() const { return GetDecimal(0); }
  // Taking the unique_ptr by value makes the caller give up the decimal: after std::move into this
  // call, the caller's pointer is empty.
  void SetAliquota(std::unique_ptr<TXSDecimal> value) { SetDecimal(0, std::move(value)); }
  bool Aliquota_Specified() const { return IsSpecified(0); }
  QString CST() const { return GetString(1); }
  void SetCST(const QString &value) { SetString(1, value); }
  bool CST_Specified() const { return IsSpecified(1); }
  bool ExibirNaDacte() const { return GetBoolean(2); }
  void SetExibirNaDacte(bool value) { SetBoolean(2, value); }
  // A plain bool has no spare value for "absent", so ask this when a missing element must be told
  // apart from false.
  bool ExibirNaDacte_Specified() const { return IsSpecified(2); }
  bool IncluirICMSBC() const { return GetBoolean(3); }
  void SetIncluirICMSBC(bool value) { SetBoolean(3, value); }
  bool IncluirICMSBC_Specified() const { return IsSpecified(3); }
  QString ObservacaoCTe() const { return GetString(4); }
  void SetObservacaoCTe(const QString &value) { SetString(4, value); }
  bool ObservacaoCTe_Specified() const { return IsSpecified(4); }
  TXSDecimal *PercentualInclusaoBC() const { return GetDecimal(5); }
  void SetPercentualInclusaoBC(std::unique_ptr<TXSDecimal> value) { SetDecimal(5, std::move(value)); }
  bool PercentualInclusaoBC_Specified() const { return IsSpecified(5); }
  TXSDecimal *PercentualReducaoBC() const { return GetDecimal(6); }
  void SetPercentualReducaoBC(std::unique_ptr<TXSDecimal> value) { SetDecimal(6, std::move(value)); }
  bool PercentualReducaoBC_Specified() const { return IsSpecified(6); }
  bool SimplesNacional() const { return GetBoolean(7); }
  void SetSimplesNacional(bool value) { SetBoolean(7, value); }
  bool SimplesNacional_Specified() const { return IsSpecified(7); }
  TXSDecimal *ValorBaseCalculoICMS() const { return GetDecimal(8); }
  void SetValorBaseCalculoICMS(std::unique_ptr<TXSDecimal> value) { SetDecimal(8, std::move(value)); }
  bool ValorBaseCalculoICMS_Specified() const { return IsSpecified(8); }
  TXSDecimal *ValorCreditoPresumido() const { return GetDecimal(9); }
  void SetValorCreditoPresumido(std::unique_ptr<TXSDecimal> value) { SetDecimal(9, std::move(value)); }
  bool ValorCreditoPresumido_Specified() const { return IsSpecified(9); }
  TXSDecimal *ValorICMS() const { return GetDecimal(10); }
  // Slot 10 is the eleventh row of the table, "ValorICMS", which is a Decimal row and so needs the
  // decimal accessors.
  void SetValorICMS(std::unique_ptr<TXSDecimal> value) { SetDecimal(10, std::move(value)); }
  bool ValorICMS_Specified() const { return IsSpecified(10); }
  TXSDecimal *ValorTotalTributos() const { return GetDecimal(11); }
  void SetValorTotalTributos(std::unique_ptr<TXSDecimal> value) { SetDecimal(11, std::move(value)); }
  bool ValorTotalTributos_Specified() const { return IsSpecified(11); }
};

}  // namespace

