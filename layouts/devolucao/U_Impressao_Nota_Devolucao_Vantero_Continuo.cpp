// The dispatcher of Vantero's continuous form.
#include "U_Impressao_Nota_Devolucao_Vantero_Continuo.h"
#include "U_Impressao_Nota_Devolucao_Vantero_Mirocca.h"
#include "U_Impressao_Nota_Devolucao_Vantero_Zalvento.h"

#include "U_ImpressaoNotaDevolucao.h"

void impressao_nota_devolucao_vantero_continuo(TComponent *Tela, TRDprint *RDprint) {
  const int formulario = FormularioDasDevolucoes(Tela, {{4, 4}}, "Zalvento ou Mirocca", true);
  (formulario == 4 ? impressao_nota_devolucao_vantero_zalvento : impressao_nota_devolucao_vantero_morocca)(Tela, RDprint);
}
