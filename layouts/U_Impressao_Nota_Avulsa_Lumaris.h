#pragma once
#include <Classes.h>
#include <RDprint.h>

// Lumaris: 66 x 96 at the caller's lines per inch, after the stand-alone list's print dialog;
// 14 item lines a sheet carried over further sheets; each note not yet printed takes its
// company's next number when it prints (six zeros passed over), printed by its last six digits.
void impressao_nota_avulsa_lumaris(TComponent *Chamador, TRDprint *RDprint);
