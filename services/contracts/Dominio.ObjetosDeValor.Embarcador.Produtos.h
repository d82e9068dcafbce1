// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::Produtos {

// Four slots whose numbers are the row positions in kEnderecoProdutoElements: text at 0 and 1, a
// Filial contract at 2 and an integer at 3. Reordering those rows without changing the literals
// here would make, for instance, the integer accessor read the contract slot.
class EnderecoProduto : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new EnderecoProduto; }
  EnderecoProduto() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Filial::Filial *Filial() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial>(2); }
  // Ownership of the Filial moves in. Its header is included after this class, so the type is used
  // here only by name.
  void SetFilial(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial> value) { SetContractFrom(2, std::move(value)); }
  bool Filial_Specified() const { return IsSpecified(2); }
  int NivelPrioridade() const { return GetInt(3); }
  void SetNivelPrioridade(int value) { SetInt(3, value); }
  bool NivelPrioridade_Specified() const { return IsSpecified(3); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.Filial.h"
