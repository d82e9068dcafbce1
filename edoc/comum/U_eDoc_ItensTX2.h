#pragma once
// The items of an NF-e's TX2 text, as both managers write them: per row of the item query
// INCLUIRITEM and the row's fields; the import declaration (INCLUIRPARTE=DI ... SALVARPARTE=DI)
// with each of its additions (ADI) inside; the presumed credit (I05G) when the item has one;
// the item's export and fuel parts; SALVARITEM. The managers keep their statements, their
// field writer and the parts after the credit.
#include "DBTables.h"

#include <QStringList>

#include <functional>

struct TItensTX2 {
  TQuery *itens;                                                   // open; read from its first row, closed at the end
  const char *campoId;                                             // the item's id among its columns
  TQuery *di, *adicoes;                                            // by :id_item_nota
  TQuery *credPresumido;                                           // opened by AbreCredPresumido
  std::function<void(QStringList &, TDataSet *)> Campos;           // a row's fields
  std::function<bool(double idItem)> AbreCredPresumido;            // false: no credit asked
  std::function<void(QStringList &, double idItem)> PartesFinais;  // export and fuel
};
void IncluiItensTX2(QStringList &tx2, const TItensTX2 &i);

// The parts after the credit, each query by :id_item_nota and closed at the end; Campos is
// the manager's field writer.
using TCamposTX2 = std::function<void(QStringList &, TDataSet *)>;
// The item's export fields, when it has them.
void IncluiExportacaoItemTX2(QStringList &tx2, double idItem, TQuery *exportacao, const TCamposTX2 &Campos);
// The export details: a detExport per indirect export (its ExportInd inside), each with the
// drawback number when the item has one; without indirect exports, one detExport of the
// drawback alone, or nothing.
void IncluiDetExportItemTX2(QStringList &tx2, double idItem, TQuery *drawback, TQuery *exportIndireta,
                            const TCamposTX2 &Campos);
// The fuel-origin groups (LA18), one per row.
void IncluiOrigemCombustivelItemTX2(QStringList &tx2, double idItem, TQuery *origem, const TCamposTX2 &Campos);
