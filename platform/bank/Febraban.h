#pragma once
// The FEBRABAN bank-slip rules every bank shares: the 44-digit bar code, the
// 47-digit typed line, their check digits, the due-date factor and the value.
// The 25-digit free field is each bank's own (BankRules.h).
#include <QDate>
#include <QString>
#include <stdexcept>

// A slip that cannot be made. The message names the bank, the field and the
// value, as in: Bank 237, field NossoNumero, value "0": zero is not a slip number.
class EBoletoError : public std::invalid_argument {
public:
  EBoletoError(const QString &bank, const QString &field, const QString &value, const QString &fault);
  QString Message() const { return QString::fromStdString(what()); }
};

namespace febraban {

// Weights 2, 1, 2, 1 … from the right; a two-digit product counts as the sum
// of its digits; 10 minus the remainder of the sum by 10, 10 giving 0.
int Modulo10(const QString &digits);
// Weights 2 up to maxWeight, again from 2, from the right; the remainder of
// the sum by 11 (each bank maps it to its digit).
int Modulo11Resto(const QString &digits, int maxWeight = 9);
// The bar code's general digit over its other 43 digits: 11 minus the
// remainder of module 11 (weights 2-9); 0, 10 and 11 give 1.
int DigitoGeral(const QString &digits43);

// Days since 1997-10-07, wrapping from 9999 back to 1000 every 9,000 days
// (1000 on 2000-07-03, 9999 on 2025-02-21, 1000 again on 2025-02-22). A due
// date before 2000-07-03, or more than 9,000 days after the processing date
// (no reader could tell the cycle), throws EBoletoError for field
// DataVencimento. A null due date is the processing date plus 15 days.
int FatorVencimento(const QDate &vencimento, const QDate &processamento, const QString &bank);
QDate VencimentoEfetivo(const QDate &vencimento, const QDate &processamento);

// The value in cents: the currency value (four decimals) rounded once to
// cents, halves to the even cent. Below 0 or above 99.999.999,99 throws
// EBoletoError for field ValorDocumento.
qint64 ValorEmCentavos(double valor, const QString &bank);

// bank (3) + currency 9 + general digit + factor (4) + cents (10) + free field (25).
QString CodigoBarras(const QString &bank, int fator, qint64 centavos, const QString &campoLivre);
// The 47 digits without separators: three fields with their module 10 digit,
// the general digit, factor and value.
QString LinhaDigitavel(const QString &codigoBarras);
// "AAABC.CCCCX DDDDD.DDDDDY EEEEE.EEEEEZ K UUUUVVVVVVVVVV".
QString LinhaDigitavelFormatada(const QString &linha47);
// Back from the 47 digits (separators allowed) to the 44: the field digits dropped.
QString CodigoBarrasDaLinha(const QString &linha);

}  // namespace febraban
