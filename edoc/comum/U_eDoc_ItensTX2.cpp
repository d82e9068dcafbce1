/*
 * Turns the item query into nested TX2 blocks, using the current item's id to reopen the detail
 * queries one after another. IncluiItensTX2 drives the walk and hands over to PartesFinais just
 * before SALVARITEM; the three functions after it write parts that fit at that point. Order
 * matters throughout, because a part belongs to whatever block is open when its lines are added.
 */
#include "U_eDoc_ItensTX2.h"

namespace {

// Closes first because the query may still hold the previous item's rows; the new id takes effect
// on opening.
void Abre(TQuery *q, double idItem) {
  q->Close();
  q->ParamByName("id_item_nota")->SetAsFloat(idItem);
  q->Open();
}

// INCLUIRPARTE=nome, the fields of the current row, SALVARPARTE=nome.
void Parte(QStringList &tx2, const TItensTX2 &i, const QString &nome, TDataSet *q) {
  tx2 << "INCLUIRPARTE=" + nome;
  i.Campos(tx2, q);
  tx2 << "SALVARPARTE=" + nome;
}

}  // namespace

void IncluiItensTX2(QStringList &tx2, const TItensTX2 &i) {
  for (i.itens->First(); !i.itens->Eof(); i.itens->Next()) {
    const double idItem = i.itens->FieldByName(i.campoId)->AsFloat();
    tx2 << "INCLUIRITEM";
    i.Campos(tx2, i.itens);
    Abre(i.di, idItem);
    if (!i.di->IsEmpty()) {
      tx2 << "INCLUIRPARTE=DI";
      i.Campos(tx2, i.di);
      Abre(i.adicoes, idItem);
      // The additions go in before SALVARPARTE=DI, which is what nests them in the declaration.
      for (i.adicoes->First(); !i.adicoes->Eof(); i.adicoes->Next()) Parte(tx2, i, "ADI", i.adicoes);
      i.adicoes->Close();
      tx2 << "SALVARPARTE=DI";
    }
    i.di->Close();
    // When AbreCredPresumido returns false the query is not looked at, since it may not have been
    // opened for this item.
    if (i.AbreCredPresumido(idItem) && !i.credPresumido->IsEmpty()) Parte(tx2, i, "I05G", i.credPresumido);
    i.credPresumido->Close();
    i.PartesFinais(tx2, idItem);
    tx2 << "SALVARITEM";
  }
  i.itens->Close();
}

void IncluiExportacaoItemTX2(QStringList &tx2, double idItem, TQuery *exportacao, const TCamposTX2 &Campos) {
  Abre(exportacao, idItem);
  if (!exportacao->IsEmpty()) Campos(tx2, exportacao);
  exportacao->Close();
}

void IncluiDetExportItemTX2(QStringList &tx2, double idItem, TQuery *drawback, TQuery *exportIndireta,
                            const TCamposTX2 &Campos) {
  Abre(drawback, idItem);
  // The number is copied before the query closes. An item without a drawback row gives an empty
  // text, which leaves nDraw_I51 out below.
  const QString numero = drawback->FieldByName("numero_drawnback")->AsString().trimmed();
  drawback->Close();
  Abre(exportIndireta, idItem);
  if (exportIndireta->IsEmpty()) {
    if (!numero.isEmpty()) tx2 << "INCLUIRPARTE=detExport" << "nDraw_I51=" + numero << "SALVARPARTE=detExport";
  } else {
    // The drawback number is repeated per indirect export: number 123 with two rows gives two
    // detExport parts, both with nDraw_I51=123.
    for (exportIndireta->First(); !exportIndireta->Eof(); exportIndireta->Next()) {
      tx2 << "INCLUIRPARTE=detExport";
      if (!numero.isEmpty()) tx2 << "nDraw_I51=" + numero;
      tx2 << "INCLUIRPARTE=ExportInd";
      Campos(tx2, exportIndireta);
      tx2 << "SALVARPARTE=ExportInd" << "SALVARPARTE=detExport";
    }
  }
  exportIndireta->Close();
}

void IncluiOrigemCombustivelItemTX2(QStringList &tx2, double idItem, TQuery *origem, const TCamposTX2 &Campos) {
  Abre(origem, idItem);
  for (origem->First(); !origem->Eof(); origem->Next()) {
    tx2 << "INCLUIRPARTE=LA18";
    Campos(tx2, origem);
    tx2 << "SALVARPARTE=LA18";
  }
  origem->Close();
}
