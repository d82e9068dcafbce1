#pragma once
#include <Classes.h>
#include <RDprint.h>

// Ulmora: Estrova's form a row higher, without the mark, the ICMS table and the
// classification list; a blank carrier name without carrier, no ICMS base without ICMS.
void impressao_nota_avulsa_ulmora(TComponent *Chamador, TRDprint *RDprint);
