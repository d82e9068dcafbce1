#include "U_HashCSRT.h"

#include "DBTables.h"

QString HashCSRT(double CodigoEmpresa, const QString &ChaveAcesso) {
  if (ChaveAcesso.trimmed().isEmpty()) return {};
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select kovra_nfe.hash_csrt(:empresa, :chave) hash from dual");
  q.ParamByName("empresa")->SetAsFloat(CodigoEmpresa);
  q.ParamByName("chave")->SetAsString(ChaveAcesso);
  q.Open();
  return q.FieldByName("hash")->AsString();
}
