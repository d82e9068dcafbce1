#pragma once
// The 44-digit access key of NF-e, NFC-e, CT-e and MDF-e: state (2), year and
// month (4), issuer CNPJ or CPF (14), model (2), series (3), number (9), emission
// type (1), numeric code (8), check digit (1, modulus 11 with weights 2 to 9 from
// the right; remainders 0 and 1 give 0).
#include <QString>

struct TAccessKeyParts {
  QString cUF, AAMM, CNPJ, mod, serie, nNF, tpEmis, cNF, cDV;
};

int AccessKeyCheckDigit(const QString &first43);
// The first part of the key that disagrees with the document's field: its index in the
// order of TAccessKeyParts (0 cUF … 8 cDV; -2 when the check digit does not follow from the
// other 43 digits, inDocument then the digit they give), with the two values; part -1 when all agree. Same rules as
// CheckAccessKey; a key that is not 44 digits raises EspdSchemaError.
struct TAccessKeyDisagreement {
  int part = -1;
  QString inKey, inDocument;
};
TAccessKeyDisagreement AccessKeyDisagreement(const QString &key, const TAccessKeyParts &fields);
// Splits a key of 44 digits; anything else raises EspdSchemaError.
TAccessKeyParts SplitAccessKey(const QString &key);
// Checks the check digit and that each part equals the document's own field
// (numbers compared as numbers, so "1" and "001" agree); a field left empty is
// not compared. Raises EspdSchemaError naming the part that disagrees.
void CheckAccessKey(const QString &key, const TAccessKeyParts &fields);
