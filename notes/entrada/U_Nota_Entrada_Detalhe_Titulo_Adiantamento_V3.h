#pragma once
// The header's list of the supplier group's open advance and contract titles, offered when the
// mapping screen loads a document of a supplier with several of them: "Adiciona no Vencimento"
// puts the selected settled ones into the screen's bills as advance rows, each for at most the
// invoice's total, and the list leaves out the titles already there. Nothing is written here;
// the import links them to the invoice.
#include "U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include <Decimal.h>

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 : public TF_Nota_Entrada_Detalhe_Titulo_Adiantamento {
public:
  TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(TComponent *AOwner, TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &Tela);

  // Set by the caller: the invoice's total.
  TDecimal rVALOR_TOTAL;

  // The list of the screen's supplier and company; true when it has a row.
  bool AbreDaTela();
  void b_AdicionaClick(TComponent *Sender);

private:
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &Tela;
};
