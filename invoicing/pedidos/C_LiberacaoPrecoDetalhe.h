#pragma once
// "Detalhes da Liberação de Preço": the record editor base of one price release.
#include "C_DetailGrid5.h"

class TCF_LiberacaoPrecoDetalhe : public TF_DetailGrid5 {
public:
  explicit TCF_LiberacaoPrecoDetalhe(TComponent *AOwner) : TF_DetailGrid5(AOwner) {
    SetCaption("Detalhes da Liberação de Preço");
  }
};
