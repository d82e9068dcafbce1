#pragma once
// The technical responsible's hash (hashCSRT of NF-e, CT-e and MDF-e): SHA-1 of the
// company's CSRT followed by the document's own access key, in Base64 (28 characters,
// as the published layouts take it). The CSRT is a secret company setting
// (KOVRA_NFE.PARAMETROS.codigo_csrt_resp_tecnico) that never leaves the database: the
// database makes the hash (kovra_nfe.hash_csrt). Empty when the company's switch
// envia_hash_resp_tecnico is not 1, when it has no CSRT, or when the key is blank.
#include <QString>

class TQuery;

QString HashCSRT(double CodigoEmpresa, const QString &ChaveAcesso);
// The statement HashCSRT opens, on Q (false: a blank key, nothing to ask).
bool ConsultaHashCSRT(TQuery &Q, double CodigoEmpresa, const QString &ChaveAcesso);
