#include "U_HashCSRT.h"

#include "DBTables.h"
#include "U_Utils.h"

#include <QByteArray>

QString HashCSRT(double CodigoEmpresa, const QString &ChaveAcesso) {
  const QString chave = ChaveAcesso.trimmed();
  if (chave.isEmpty()) return {};
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select nvl(envia_hash_resp_tecnico, 0) envia, codigo_csrt_resp_tecnico csrt"
                   " from kovra_nfe.parametros where codigo_empresa = :empresa");
  q.ParamByName("empresa")->SetAsFloat(CodigoEmpresa);
  q.Open();
  if (q.IsEmpty() || q.FieldByName("envia")->AsInteger() != 1) return {};
  QString csrt = q.FieldByName("csrt")->AsString().trimmed();
  q.Close();
  if (csrt.isEmpty()) return {};
  TSHA1Digest digest;
  CalculaSHA1(csrt + chave, digest);
  csrt.fill(QChar(' '));
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest.data()), int(digest.size())).toBase64());
}
