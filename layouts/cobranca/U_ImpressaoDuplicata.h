#pragma once
#include "U_Nota_Faturada.h"

// The trade bills of the notes under key 0 on the customers' continuous pre-printed forms,
// written as 36-line bills to "Dup.txt" and sent raw to the printer port. Calvisa and Osmira
// mark the titles printed ("G" to "I") once the port took the file; Velastre marks nothing
// and also prints the installments of notes without titles.
void impressao_duplicata_calvisa(TF_Nota_Faturada **F);
void impressao_duplicata_osmira(TF_Nota_Faturada **F);
void impressao_duplicata_velastre(TF_Nota_Faturada **F);
