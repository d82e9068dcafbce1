// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::ISS {

// Exposes an ISS record as typed properties over numbered slots kept by the TRemotable base.
// Getter, setter and _Specified query for a property share one slot number, which must match that
// property's row in kISSElements, from 0 for Aliquota to 5 for ValorRetencaoISS. Decimals travel
// as pointers, handed in through unique_ptr, while the single flag travels as a plain bool.
class ISS : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ISS; }
  ISS() : TRemotable(RemotableType) {}
  TXSDecimal *Aliquota() const { return GetDecimal(0); }
  void SetAliquota(std::unique_ptr<TXSDecimal> value) { SetDecimal(0, std::move(value)); }
  bool Aliquota_Specified() const { return IsSpecified(0); }
  bool IncluirISSBaseCalculo() const { return GetBoolean(1); }
  void SetIncluirISSBaseCalculo(bool value) { SetBoolean(1, value); }
  // Needed beside the getter because a returned false alone cannot show whether the element was
  // present.
  bool IncluirISSBaseCalculo_Specified() const { return IsSpecified(1); }
  TXSDecimal *PercentualRetencao() const { return GetDecimal(2); }
  void SetPercentualRetencao(std::unique_ptr<TXSDecimal> value) { SetDecimal(2, std::move(value)); }
  bool PercentualRetencao_Specified() const { return IsSpecified(2); }
  TXSDecimal *ValorBaseCalculoISS() const { return GetDecimal(3); }
  void SetValorBaseCalculoISS(std::unique_ptr<TXSDecimal> value) { SetDecimal(3, std::move(value)); }
  bool ValorBaseCalculoISS_Specified() const { return IsSpecified(3); }
  TXSDecimal *ValorISS() const { return GetDecimal(4); }
  void SetValorISS(std::unique_ptr<TXSDecimal> value) { SetDecimal(4, std::move(value)); }
  bool ValorISS_Specified() const { return IsSpecified(4); }
  TXSDecimal *ValorRetencaoISS() const { return GetDecimal(5); }
  // Uses slot 5, the last of the six rows; a property added after it would take slot 6 and raise
  // the descriptor's count to 7.
  void SetValorRetencaoISS(std::unique_ptr<TXSDecimal> value) { SetDecimal(5, std::move(value)); }
  bool ValorRetencaoISS_Specified() const { return IsSpecified(5); }
};

}  // namespace

