#pragma once
#include <Classes.h>
#include <RDprint.h>

// Lumaris's north plant: 66 x 166, everything in the default font, 11 item lines a sheet; the
// reserved number always as "000000" (a longer one whole).
void impressao_nota_avulsa_lumarisnorte(TComponent *Chamador, TRDprint *RDprint);
