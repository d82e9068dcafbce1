// The print entry points of the trade-bill and slip layouts, by the names the configuration holds.
#include "ModuleExport.h"
#include "U_ImpressaoDuplicata.h"
#include "U_ImpressaoDuplicataTexto.h"
#include "U_ImpressaoBoleto.h"

// Trade bills.
KOVRA_PRINT_KIND(ex_impressao_duplicata_calvisa, Duplicata);
// The form's own pointer variable is handed on, not a copy of the form. The kind declared on the
// line before must name this same function.
KOVRA_EXPORT void ex_impressao_duplicata_calvisa(TComponent **F) { impressao_duplicata_calvisa(F); }
KOVRA_PRINT_KIND(ex_impressao_duplicata_osmira, Duplicata);
KOVRA_EXPORT void ex_impressao_duplicata_osmira(TComponent **F) { impressao_duplicata_osmira(F); }
KOVRA_PRINT_KIND(ex_impressao_duplicata_velastre, Duplicata);
KOVRA_EXPORT void ex_impressao_duplicata_velastre(TComponent **F) { impressao_duplicata_velastre(F); }
KOVRA_PRINT_KIND(ex_impressao_duplicata_sabrino, Duplicata);
KOVRA_EXPORT void ex_impressao_duplicata_sabrino(TComponent **F) { impressao_duplicata_sabrino(F); }
KOVRA_EXPORT void ex_impressao_duplicata_roscalia(TComponent **F) { impressao_duplicata_roscalia(F); }

// The dot-matrix slip layouts: the slip query and the printer, both by reference.
KOVRA_EXPORT void ex_impressao_boleto_osmira(TQuery **Q, TRDprint **RDprint) { impressao_boleto_osmira(Q, RDprint); }
// Query and printer belong to the caller. The layout opens the query if it is closed and leaves it
// past its last row. Page settings made on the printer are not put back on return.
KOVRA_EXPORT void ex_imprime_boletos_nota_saida_banco_do_brasil(TQuery **Q, TRDprint **RDprint) {
  imprime_boletos_nota_saida_banco_do_brasil(Q, RDprint);
}
KOVRA_EXPORT void ex_imprime_boletos_nota_saida_bradesco(TQuery **Q, TRDprint **RDprint) {
  imprime_boletos_nota_saida_bradesco(Q, RDprint);
}
// This is the one slip that also switches the printer to eight lines per inch, which stays set for
// whatever the caller prints next.
KOVRA_EXPORT void ex_imprime_boletos_nota_saida_credinosp(TQuery **Q, TRDprint **RDprint) {
  imprime_boletos_nota_saida_credinosp(Q, RDprint);
}
// The query must carry numero_primeiro_boleto and sequencial_titulo_receber besides the printed
// columns, as the loop reads both itself.
KOVRA_EXPORT void ex_imprime_boletos_nota_saida_real(TQuery **Q, TRDprint **RDprint) { imprime_boletos_nota_saida_real(Q, RDprint); }
