#pragma once
// Which column of a title query feeds which member of the slip service's JSON, and how:
// the column-to-field maps, filled once when the module loads and read by the slip client.
#include "JSON.h"

#include <QString>
#include <memory>
#include <vector>

class TDataSet;

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
  TDeDadosParaJSON(const QString &ANomeColunaDataSet, const QString &ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
      : FNomeColunaDataSet(ANomeColunaDataSet), FNomeColunaAPI(ANomeColunaAPI), FTipoDoCampoJSON(ATipoDoCampoJSon) {}

  // The source column; empty: the member always takes its default.
  const QString &NomeColunaDataSet() const { return FNomeColunaDataSet; }
  void SetNomeColunaDataSet(const QString &v) { FNomeColunaDataSet = v; }
  const QString &NomeColunaAPI() const { return FNomeColunaAPI; }
  void SetNomeColunaAPI(const QString &v) { FNomeColunaAPI = v; }
  TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
  void SetTipoDoCampoJSON(TJSONTipoCampo v) { FTipoDoCampoJSON = v; }

private:
  QString FNomeColunaDataSet, FNomeColunaAPI;
  TJSONTipoCampo FTipoDoCampoJSON;
};

// An ordered list of entries, each kept under a key (its source column's name; found
// without regard to case). The map owns its entries.
class TMapaCampos {
public:
  void Add(const QString &chave, std::unique_ptr<TDeDadosParaJSON> entrada);
  // The first entry of that key, or nullptr.
  const TDeDadosParaJSON *Find(const QString &chave) const;
  int Count() const { return int(entradas.size()); }
  const TDeDadosParaJSON &Item(int i) const { return *entradas.at(size_t(i)).second; }

private:
  std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> entradas;
};

// The 59 members of a slip of the inclusion batch, in the service's order.
const TMapaCampos &MapaCamposTitulo();
// The one member of a print request: TIPO_IMPRESSAO_PLUGBOLETO as "TipoImpressao".
const TMapaCampos &MapaCamposTipoImpressao();

// How the members of a row are written. A slip of the batch: texts with every "Á" made "A",
// a floating-point tpNumeric as its text, tpMoney as "#,##0.00" in the module's separators
// (no member for a column of another kind), dates "dd-mm-yyyy" and date-times
// dd-mm-yyyy"T"hh:nn:ss.zzz. A print request: texts as they are, a floating-point tpNumeric
// as a JSON number, no tpMoney member, date-times with a colon before the milliseconds.
// Both: a column that is missing (or no column) gives "", 0, false or null; a null or blank
// date gives null.
enum TRegraJSON { rjLoteBoletos, rjSolicitacaoImpressao };
// One JSON object of the current row of the query, a member per entry of the map, in order.
TJSONValue LinhaParaJSON(TDataSet *Query, const TMapaCampos &Mapa, TRegraJSON Regra);
