#pragma once
// Pradela's return note: 72 lines of 83 columns at 6 lines per inch, after the screen's print
// dialog; eleven rows a sheet, the total carried from sheet to sheet, the receipt stub on every
// sheet and the ICMS rules' observations of the first outbound note.
#include <RDprint.h>
#include "U_ImpressaoNotaDevolucao.h"

void impressao_nota_devolucao_pradela(TComponent *Tela, TRDprint *RDprint);

// What Pradela's and Parvani's forms share: a sheet of rows counted by Linhas (the counter set
// to LinhaCorpo before the first), the carried lines at column 8 with the total at 65 and 66,
// the items as the order billed them; rows without product by SemProduto.
TFolhasDevolucao FolhasTransporte(int Linhas, int LinhaCorpo, const TBanda &Continua, const TCampoNota &UltimaFolha,
                                  const TBanda &SemProduto);
