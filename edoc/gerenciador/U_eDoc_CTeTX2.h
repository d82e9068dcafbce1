#pragma once
#include <QString>

// The CT-e's main TX2 block (incluirCTe … salvarCTe) in its three layouts; parameters
// id_cte, tipo_ambiente (1 production) and hashCSRT; the last column is id_cte.
QString SQLCabecalhoTX2CTe();
