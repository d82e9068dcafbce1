#pragma once
#include <Classes.h>
#include <RDprint.h>

// Carvela's chemical-products company (company 6), reached from Carvela's form: thirteen
// product lines a sheet, the ICMS observations of the customer's RICMS regime right below
// short item areas, the due dates of the note's titles.
void impressao_nota_avulsa_carvela_quimica(TComponent *Chamador, TRDprint *RDprint);
