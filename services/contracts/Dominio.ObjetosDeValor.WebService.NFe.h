// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::WebService::NFe {

// Holds the identifying data of one invoice as six scalar values in slots of the TRemotable base.
// Accessors with the same slot number share one element, and the number must equal the row
// position in the .cpp table, from 0 for Chave to 5 for Serie. Nothing is nested, so no ownership
// passes through the setters.
class DadosNotaFiscal : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // The caller owns the new object. The descriptor keeps this function's address, so its signature
  // must not change.
  static TRemotable *Create() { return new DadosNotaFiscal; }
  DadosNotaFiscal() : TRemotable(RemotableType) {}
  QString Chave() const { return GetString(0); }
  void SetChave(const QString &value) { SetString(0, value); }
  bool Chave_Specified() const { return IsSpecified(0); }
  QString CodigoIntegracaoDestinatario() const { return GetString(1); }
  void SetCodigoIntegracaoDestinatario(const QString &value) { SetString(1, value); }
  bool CodigoIntegracaoDestinatario_Specified() const { return IsSpecified(1); }
  QString CodigoIntegracaoEmitente() const { return GetString(2); }
  void SetCodigoIntegracaoEmitente(const QString &value) { SetString(2, value); }
  bool CodigoIntegracaoEmitente_Specified() const { return IsSpecified(2); }
  // The only integer here, in slot 3. NumeroCarga next to it is text, so the two need GetInt and
  // GetString respectively.
  int Numero() const { return GetInt(3); }
  void SetNumero(int value) { SetInt(3, value); }
  bool Numero_Specified() const { return IsSpecified(3); }
  QString NumeroCarga() const { return GetString(4); }
  void SetNumeroCarga(const QString &value) { SetString(4, value); }
  bool NumeroCarga_Specified() const { return IsSpecified(4); }
  // Text in this class, so leading zeros survive: "001" stays "001", which an int could not keep.
  QString Serie() const { return GetString(5); }
  void SetSerie(const QString &value) { SetString(5, value); }
  bool Serie_Specified() const { return IsSpecified(5); }
};

}  // namespace

