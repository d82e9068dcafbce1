// Roscalia's newer form for stand-alone notes: its item line.
#include "U_ImpressaoNotaAvulsaRoscaliaNovo.h"
#include "U_Impressao_Nota_Avulsa_Roscalia.h"

void ImpressaoNotaAvulsaRoscaliaNovo(TComponent *Chamador, TRDprint *RDprint) {
  // the quantity starts on the unit's column and the IPI value on the IPI rate's last one,
  // each printed after it
  static const TFormularioRoscalia Novo = {
      .item = {{24, "CODIGO_PRODUTO", "", 7},
               {80, "CODIGO_SITUACAO_TRIBUTARIA"},
               {88, "CODIGO_UNIDADE_MEDIDA"},
               {88, "QUANTIDADE", ",0.00", 10},
               {96, "VALOR_UNITARIO", "#,##0.00####", 12},
               {111, "VALOR_TOTAL_PRODUTO", "###,###,##0.00", 11},
               {123, "ALIQUOTA_ICMS", "0%", 3, "##%"},
               {127, "ALIQUOTA_IPI", "0%", 3, "##%"},
               {129, "VALOR_IPI", "###,##0.00", 9}},
      .ipi = true,
  };
  ImprimeFormularioRoscalia(Chamador, RDprint, Novo);
}
