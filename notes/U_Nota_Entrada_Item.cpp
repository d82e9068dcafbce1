/*
 * Keeps one replaceable factory for the item-entry screen and hands back null while none, or an
 * empty one, is registered.
 */
#include "U_Nota_Entrada_Item.h"

TF_Nota_Entrada_Detalhe_Item_Novo *F_Nota_Entrada_Detalhe_Item_Novo = nullptr;

namespace {

TFabricaItemEntrada &Fabrica() {
  static TFabricaItemEntrada f;
  return f;
}

}  // namespace

void RegistraTelaItemEntrada(TFabricaItemEntrada F) { Fabrica() = std::move(F); }

TF_Nota_Entrada_Detalhe_Item_Novo *CriaTelaItemEntrada(TComponent *Dono) {
  return Fabrica() ? Fabrica()(Dono) : nullptr;
}
