#pragma once
#include <QString>

// The CT-e's main TX2 block (incluirCTe … salvarCTe) in its three layouts; parameters
// id_cte, tipo_ambiente (1 production) and hashCSRT; the last column is id_cte.
QString SQLCabecalhoTX2CTe();
// The CT-e's CIOT and toll vouchers as observation rows (xCampo_89 "CIOT", "VALE-PEDAGIO"),
// for the layouts whose road modal has no element for them; the condition (on the CT-e c)
// chooses the CT-e that writes them; parameter id_cte.
QString SQLCiotEValesObs(const QString &condicao);
