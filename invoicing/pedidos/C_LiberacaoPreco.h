#pragma once
// "Liberação de Preço": the browse base of the price releases of one company.
#include "C_EntryGrid5.h"

class TCF_LiberacaoPreco : public TF_EntryGrid5 {
public:
  explicit TCF_LiberacaoPreco(TComponent *AOwner) : TF_EntryGrid5(AOwner) { SetCaption("Liberação de Preço"); }
};
