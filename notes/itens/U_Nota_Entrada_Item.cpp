/*
 * Keeps one replaceable factory for the incoming item screen; registering and creating both reach
 * it through the same function-local static.
 */
#include "U_Nota_Entrada_Item.h"

#include "U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"

TF_Nota_Entrada_Detalhe_Item_Novo *F_Nota_Entrada_Detalhe_Item_Novo = nullptr;

namespace {

// The module's own screen until a caller registers another.
TFabricaItemEntrada &Fabrica() {
  static TFabricaItemEntrada f = [](TComponent *dono) -> TF_Nota_Entrada_Detalhe_Item_Novo * {
    // The cast is unchecked, so the owner must really be a TF_Nota_Entrada_Detalhe_Novo.
    return new TF_Nota_Entrada_Detalhe_Item_Novo_Tela(static_cast<TF_Nota_Entrada_Detalhe_Novo *>(dono));
  };
  return f;
}

}  // namespace

void RegistraTelaItemEntrada(TFabricaItemEntrada F) { Fabrica() = std::move(F); }

TF_Nota_Entrada_Detalhe_Item_Novo *CriaTelaItemEntrada(TComponent *Dono) {
  // Null when an empty function was registered.
  return Fabrica() ? Fabrica()(Dono) : nullptr;
}
