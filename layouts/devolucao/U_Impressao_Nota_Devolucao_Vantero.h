#pragma once
// Vantero's pre-printed return note, and the hand-over by company to its plants' forms.
#include <RDprint.h>

void impressao_nota_devolucao_vantero(TComponent *Tela, TRDprint *RDprint);

// Returns of company 4 print on Zalvento's form, of 5 on Mirocca's, and the call then ends in the
// silent abort; any other company returns to the caller's own form (Formulario names it in the
// message of a mix). With AvisaFalha a failed lookup says so and prints nothing.
void EntregaAsPlantasDevolucao(TComponent *Tela, TRDprint *RDprint, const QString &Formulario, bool AvisaFalha);
