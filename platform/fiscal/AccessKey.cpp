/*
 * Splits an access key into its nine parts and compares them with a document's fields.
 * AccessKeyDisagreement does the work and reports the first difference as data; CheckAccessKey
 * turns that into an exception with a message.
 */
#include "AccessKey.h"

#include "FiscalError.h"

#include <QRegularExpression>

// Expects digits only, as SplitAccessKey ensures for its caller here. For a key of zeros ending in
// 12 the sum is 2*2 + 1*3 = 7, so the digit is 11 - 7 = 4.
int AccessKeyCheckDigit(const QString &first43) {
  int sum = 0, weight = 2;
  for (int i = first43.size() - 1; i >= 0; --i) {
    sum += first43[i].digitValue() * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  const int rest = sum % 11;
  // Remainders 0 and 1 would give 11 and 10, which don't fit in one digit.
  return rest < 2 ? 0 : 11 - rest;
}

TAccessKeyParts SplitAccessKey(const QString &key) {
  static const QRegularExpression digits("^[0-9]{44}$");
  if (!digits.match(key).hasMatch())
    throw EspdSchemaError("Chave de acesso \"" + key + "\": deve ter 44 dígitos");
  return {key.mid(0, 2), key.mid(2, 4), key.mid(6, 14), key.mid(20, 2), key.mid(22, 3),
          key.mid(25, 9), key.mid(34, 1), key.mid(35, 8), key.mid(43, 1)};
}

TAccessKeyDisagreement AccessKeyDisagreement(const QString &key, const TAccessKeyParts &fields) {
  const TAccessKeyParts k = SplitAccessKey(key);
  const int dv = AccessKeyCheckDigit(key.left(43));
  // Tested before the fields, so a mistyped key is reported as such and not as a difference with
  // the document.
  if (k.cDV.toInt() != dv) return {-2, k.cDV, QString::number(dv)};
  auto same = [](const QString &a, const QString &b) {
    bool okA = false, okB = false;
    const qlonglong x = a.toLongLong(&okA), y = b.toLongLong(&okB);
    // If either side isn't a plain number, both are compared as text, so a CNPJ written with
    // punctuation disagrees.
    return okA && okB ? x == y : a == b;
  };
  // Both lists and the names in CheckAccessKey must keep the order of TAccessKeyParts, because the
  // index found here selects the name there.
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
    throw EspdSchemaError(QString("Chave de acesso %1: o dígito verificador é %2, e os dígitos da chave dão %3").arg(key, d.inKey, d.inDocument));
  static const char *const names[] = {"a UF (cUF)", "o ano e mês", "o CNPJ/CPF do emitente", "o modelo", "a série",
                                      "o número", "o tipo de emissão", "o código numérico", "o dígito verificador (cDV)"};
  if (d.part >= 0)
    throw EspdSchemaError(QString("Chave de acesso %1: %2 é %3 na chave e %4 no documento")
                              .arg(key, names[d.part], d.inKey, d.inDocument));
}
