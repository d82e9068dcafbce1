#pragma once
#include "U_ContextoImpressao.h"

// The trade bills of the notes under key 0 on the customers' continuous pre-printed forms,
// written as 36-line bills to "Dup.txt" and sent raw to the printer port. Calvisa and Osmira
// mark the titles printed ("G" to "I") once the port took the file; Velastre marks nothing
// and also prints the installments of notes without titles.
void impressao_duplicata_calvisa(TComponent **F);
void impressao_duplicata_osmira(TComponent **F);
void impressao_duplicata_velastre(TComponent **F);
