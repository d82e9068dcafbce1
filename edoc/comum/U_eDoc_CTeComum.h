#pragma once
// What the CT-e text and checks of both managers read alike: the documents before a CT-e
// (its trip order's keys, or its own without a trip order) with their issuer, and the check
// of a vehicle's or owner's state code.
#include <QString>

// The issuer of the previous documents: the party its role names (the trip order's role
// first), the key's CNPJ when that party is missing, the key's entity when no role is given.
// Columns CNPJ_284, IE_286, UF_287, xNome_288 for :id_cte.
QString SQLDocAnteriorEmissor();
// The previous documents' keys as column `campo`, for the CT-e whose service matches `servico`.
QString SQLDocAnterior(const QString &campo, const QString &servico);
// A state code is good when it is one of the pairs of the list ("FN" too, "PM" not, as the
// list's own "PE" and "MA" straddle it); an empty one is left to the schema.
bool UFValida(const QString &uf);
