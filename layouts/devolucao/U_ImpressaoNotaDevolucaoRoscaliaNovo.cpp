// Roscalia's newer return note: its item line.
#include "U_ImpressaoNotaDevolucaoRoscaliaNovo.h"
#include "U_Impressao_Nota_Devolucao_Roscalia.h"

void ImpressaoNotaDevolucaoRoscaliaNovo(TComponent *Tela, TRDprint *RDprint) {
  // the IPI value's field starts on the last column of the IPI rate's
  static const TFormularioDevolucao Roscalia =
      FormularioRoscalia({{0, 24, "CODIGO_PRODUTO", "######", 7, ajDireita},
                          {0, 33, "DESCRICAO_PRODUTO", "", 25, ajCorta},
                          {0, 80, "CODIGO_SITUACAO_TRIBUTARIA"},
                          {0, 88, "QUANTIDADE", "##0.000#", 10, ajDireita},
                          {0, 96, "VALOR_UNITARIO", "###,###,##0.00", 10, ajDireita},
                          {0, 111, "VALOR_TOTAL_PRODUTO", "###,###,##0.00", 11, ajDireita},
                          {0, 123, "@ALIQUOTA_PCT", "", 3, ajDireita},
                          {0, 127, "@IPI_PCT", "", 3, ajDireita},
                          {0, 129, "VALOR_IPI", "###,##0.00", 9, ajDireita}},
                         true);
  ImprimeNotasDevolucao(Tela, RDprint, Roscalia);
}
