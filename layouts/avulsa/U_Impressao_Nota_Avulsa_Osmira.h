#pragma once
#include <Classes.h>
#include <RDprint.h>

// Osmira: after the stand-alone list's print dialog, in the preview, on the page the caller set
// up (the host hands 72 x 170); 14 item lines a sheet from row 28 carried over further sheets;
// the company's print parameters choose the "XX" mark and the IPI columns, its activity
// ("SOAP") the own ICMS beside the substituted one; the freight block or the ICMS table. Under
// controla_formulario 0 a note not yet printed takes its company's next number, kept through
// the preview and committed when the job is printed from it.
void impressao_nota_avulsa_osmira(TComponent *Chamador, TRDprint *RDprint);
