#pragma once
#include <Classes.h>
#include <RDprint.h>

// Sabrino: notes of company 3 print on Plenzo's form, of company 7 on Brivane's (a mix is
// refused); the others on Sabrino's own, 13 item lines a sheet from row 22, numbered at print
// time under controla_formulario 0, the packaging declaration for a product under lot control.
void impressao_nota_avulsa_sabrino(TComponent *Chamador, TRDprint *RDprint);
