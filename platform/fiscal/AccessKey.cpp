#include "AccessKey.h"

#include "FiscalError.h"

#include <QRegularExpression>

int AccessKeyCheckDigit(const QString &first43) {
  int sum = 0, weight = 2;
  for (int i = first43.size() - 1; i >= 0; --i) {
    sum += first43[i].digitValue() * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  const int rest = sum % 11;
  return rest < 2 ? 0 : 11 - rest;
}

TAccessKeyParts SplitAccessKey(const QString &key) {
  static const QRegularExpression digits("^[0-9]{44}$");
  if (!digits.match(key).hasMatch())
    throw EspdSchemaError("Access key \"" + key + "\": 44 digits expected");
  return {key.mid(0, 2), key.mid(2, 4), key.mid(6, 14), key.mid(20, 2), key.mid(22, 3),
          key.mid(25, 9), key.mid(34, 1), key.mid(35, 8), key.mid(43, 1)};
}

TAccessKeyDisagreement AccessKeyDisagreement(const QString &key, const TAccessKeyParts &fields) {
  const TAccessKeyParts k = SplitAccessKey(key);
  const int dv = AccessKeyCheckDigit(key.left(43));
  if (k.cDV.toInt() != dv) return {-2, k.cDV, QString::number(dv)};
  auto same = [](const QString &a, const QString &b) {
    bool okA = false, okB = false;
    const qlonglong x = a.toLongLong(&okA), y = b.toLongLong(&okB);
    return okA && okB ? x == y : a == b;
  };
  const QString *inKey[] = {&k.cUF, &k.AAMM, &k.CNPJ, &k.mod, &k.serie, &k.nNF, &k.tpEmis, &k.cNF, &k.cDV};
  const QString *inDocument[] = {&fields.cUF,   &fields.AAMM,   &fields.CNPJ, &fields.mod, &fields.serie,
                                 &fields.nNF,   &fields.tpEmis, &fields.cNF,  &fields.cDV};
  for (int i = 0; i < 9; ++i)
    if (!inDocument[i]->isEmpty() && !same(*inKey[i], *inDocument[i])) return {i, *inKey[i], *inDocument[i]};
  return {};
}

void CheckAccessKey(const QString &key, const TAccessKeyParts &fields) {
  const TAccessKeyDisagreement d = AccessKeyDisagreement(key, fields);
  if (d.part == -2)
    throw EspdSchemaError(QString("Access key %1: check digit %2, the key's digits give %3").arg(key, d.inKey, d.inDocument));
  static const char *const names[] = {"state (cUF)", "year and month", "issuer CNPJ/CPF", "model", "series",
                                      "number", "emission type", "numeric code", "check digit (cDV)"};
  if (d.part >= 0)
    throw EspdSchemaError(QString("Access key %1: the %2 is %3 in the key and %4 in the document")
                              .arg(key, names[d.part], d.inKey, d.inDocument));
}
