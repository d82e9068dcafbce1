#pragma once
#include "U_Impressao_Nota_Avulsa.h"

#include <vector>

// Roscalia's two forms for stand-alone notes: 68 lines at eight lines per inch, 17 cpi, 137
// columns. Every listed note prints, whatever its origin, with the customer of KOVRA_FIN.CLIENTE,
// or the address of the rural property chosen on the stand-alone list (its id_propriedade)
// when that is one of KOVRA_COOP.PROPRIEDADE_RURAL. The note's items and the ICMS-group
// observations make one body of 14 lines on the first sheet, carried over further sheets.
// A note not yet printed takes its company's next number (never one ending in six zeros), and
// the customer's state into NOTA_SAIDA.UF, before its lines; with controla_formulario not 0 it
// prints its own number and nothing is written. The forms differ in their item line.
struct TColunaRoscalia {
  int coluna;
  const char *campo;
  const char *mascara = "";      // none: the field's text
  int largura = 0;               // right-aligned in it
  const char *mascaraNula = "";  // a rate: its mask when the rate is null
};
struct TFormularioRoscalia {
  std::vector<TColunaRoscalia> item;  // printed in this order
  bool ipi;                           // the items' IPI rate and value in the body
};
void ImprimeFormularioRoscalia(TComponent *Chamador, TRDprint *RDprint, const TFormularioRoscalia &Layout);

void impressao_nota_avulsa_roscalia(TComponent *Chamador, TRDprint *RDprint);
