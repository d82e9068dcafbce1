#pragma once
// A file attached to a payable title: its name and description on the detail's attachment
// rows (F_Titulo_Pagar_Detalhe->Q_TituloPagarAnexos); the bytes are stored after the row,
// in the same save.
#include "U_Anexos.h"

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetalheAnexo {
public:
  explicit TF_Titulo_Pagar_Detalhe_Anexos(TComponent *AOwner);
  void Grava() override;
};

extern TF_Titulo_Pagar_Detalhe_Anexos *F_Titulo_Pagar_Detalhe_Anexos;
