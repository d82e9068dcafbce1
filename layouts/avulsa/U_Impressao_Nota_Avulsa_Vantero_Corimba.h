#pragma once
#include <Classes.h>
#include <RDprint.h>

// Vantero's Corimba plant continuous form for stand-alone notes: 25 body lines on a note's
// first sheet, the amount in words and six installments, no item IPI rate, the inspection
// line with company 9's firm (a setting), the number a third time by the ICMS table.
void impressao_nota_avulsa_vantero_corimba(TComponent *Chamador, TRDprint *RDprint);
