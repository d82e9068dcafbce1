/*
 * Sets up and runs a one-row query for the hash; ConsultaHashCSRT prepares Q without opening it,
 * so a direct caller must open Q and read the column hash itself.
 */
#include "U_HashCSRT.h"

#include "DBTables.h"

bool ConsultaHashCSRT(TQuery &Q, double CodigoEmpresa, const QString &ChaveAcesso) {
  if (ChaveAcesso.trimmed().isEmpty()) return false;
  Q.SetDatabaseName("Data_Base");
  Q.SQL()->SetText("select kovra_nfe.hash_csrt(:empresa, :chave) hash from dual");
  Q.ParamByName("empresa")->SetAsFloat(CodigoEmpresa);
  Q.ParamByName("chave")->SetAsString(ChaveAcesso);
  return true;
}

QString HashCSRT(double CodigoEmpresa, const QString &ChaveAcesso) {
  TQuery q;
  if (!ConsultaHashCSRT(q, CodigoEmpresa, ChaveAcesso)) return {};
  q.Open();
  return q.FieldByName("hash")->AsString();
}
