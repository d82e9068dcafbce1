// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::MDFe {

// Two text slots, numbered in the order of the rows in kCIOTElements. It has the same three calls
// per property as its neighbour but shares no slots with it, since each object works from its own
// class's descriptor.
class CIOT : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CIOT; }
  CIOT() : TRemotable(RemotableType) {}
  QString CNPJCPFResponsavel() const { return GetString(0); }
  void SetCNPJCPFResponsavel(const QString &value) { SetString(0, value); }
  bool CNPJCPFResponsavel_Specified() const { return IsSpecified(0); }
  QString Numero() const { return GetString(1); }
  void SetNumero(const QString &value) { SetString(1, value); }
  bool Numero_Specified() const { return IsSpecified(1); }
};

// Seven slots, 0 to 6, matching the seven rows of kValePedagioElements: four texts, an integer, an
// enumeration and a decimal.
class ValePedagio : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ValePedagio; }
  ValePedagio() : TRemotable(RemotableType) {}
  QString CNPJFornecedor() const { return GetString(0); }
  void SetCNPJFornecedor(const QString &value) { SetString(0, value); }
  bool CNPJFornecedor_Specified() const { return IsSpecified(0); }
  QString CNPJResponsavel() const { return GetString(1); }
  void SetCNPJResponsavel(const QString &value) { SetString(1, value); }
  bool CNPJResponsavel_Specified() const { return IsSpecified(1); }
  QString CodigoAgendamentoPorto() const { return GetString(2); }
  void SetCodigoAgendamentoPorto(const QString &value) { SetString(2, value); }
  bool CodigoAgendamentoPorto_Specified() const { return IsSpecified(2); }
  QString NumeroComprovante() const { return GetString(3); }
  void SetNumeroComprovante(const QString &value) { SetString(3, value); }
  bool NumeroComprovante_Specified() const { return IsSpecified(3); }
  int QuantidadeEixos() const { return GetInt(4); }
  void SetQuantidadeEixos(int value) { SetInt(4, value); }
  bool QuantidadeEixos_Specified() const { return IsSpecified(4); }
  ::Dominio::Enumeradores::TipoCompraValePedagio TipoCompra() const { return ::Dominio::Enumeradores::TipoCompraValePedagio(GetEnum(5)); }
  // Stored as int under slot 5 and cast back on reading without a range check. The property is
  // called TipoCompra but the type is TipoCompraValePedagio; the table row keeps both names for
  // this reason.
  void SetTipoCompra(::Dominio::Enumeradores::TipoCompraValePedagio value) { SetEnum(5, int(value)); }
  bool TipoCompra_Specified() const { return IsSpecified(5); }
  TXSDecimal *ValorValePedagio() const { return GetDecimal(6); }
  // Decimals travel as TXSDecimal objects, not as double, so the amount never passes through
  // binary floating point in this class. The object is moved in and the getter only lends it back.
  void SetValorValePedagio(std::unique_ptr<TXSDecimal> value) { SetDecimal(6, std::move(value)); }
  bool ValorValePedagio_Specified() const { return IsSpecified(6); }
};

}  // namespace

