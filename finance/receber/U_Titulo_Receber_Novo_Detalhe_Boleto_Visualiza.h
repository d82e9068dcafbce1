#pragma once
// "Detalhes Título Receber": the title a substitute or complementary slip generated, read
// only, bound to the complementary dialog's generated-title data source.
#include "C_Consult_Form5.h"

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Consult_Form5 {
public:
  explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TComponent *AOwner);
};

extern TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza *F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza;
