#pragma once
#include <Classes.h>
#include <RDprint.h>

// Carvela's CP plant: the group's form lower on the sheet, ten product lines a sheet.
void impressao_nota_avulsa_carvelacp(TComponent *Chamador, TRDprint *RDprint);
