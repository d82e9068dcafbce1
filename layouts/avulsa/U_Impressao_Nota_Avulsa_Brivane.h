#pragma once
#include <Classes.h>
#include <RDprint.h>

// Brivane, company 7 of Sabrino, on its form: 19 item lines a sheet (rows 18-36), the whole
// header again on a continued sheet; no mark, number or titles; the ISS row; no additional
// data for a note with a product under lot control.
void impressao_nota_avulsa_brivane(TComponent *Chamador, TRDprint *RDprint);
