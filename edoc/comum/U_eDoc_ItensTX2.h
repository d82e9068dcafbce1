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
