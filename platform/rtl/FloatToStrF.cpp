// Delphi's FloatToStrF for the fixed, number and currency formats.
#include "SysUtils.h"

#include <QRegularExpression>

#include <cmath>

QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits) {
  if (Format == ffGeneral || Format == ffExponent || std::isnan(Value) || std::isinf(Value)) return FloatToStr(Value);
  Digits = qBound(0, Digits, 18);
  Precision = qBound(1, Precision, 18);
  // rounded to the significant digits first, as Delphi does before laying out the decimals
  if (Value != 0) {
    // Counts the digits before the decimal point: 1234.5 gives 4, and with Precision 2 the value
    // becomes 1200. Zero is kept out because its logarithm is infinite.
    const int inteiros = int(std::floor(std::log10(std::fabs(Value)))) + 1;
    if (inteiros > Precision) {
      const double escala = std::pow(10.0, inteiros - Precision);
      Value = std::round(Value / escala) * escala;
    }
  }
  const QString decimais = Digits > 0 ? "." + QString(Digits, u'0') : QString();
  // The mask gets the absolute value, so the sign can go in front of the currency text at the end.
  QString texto = FormatFloat((Format == ffFixed ? "0" : "#,##0") + decimais, std::fabs(Value));
  // Looks at the rounded digits before the currency is added: -0.001 with two decimals shows only
  // zeros and loses its minus.
  const bool negativo = Value < 0 && texto.contains(QRegularExpression("[1-9]"));
  if (Format == ffCurrency) {
    switch (CurrencyFormat) {
    case 0: texto = CurrencyString + texto; break;
    case 1: texto = texto + CurrencyString; break;
    case 3: texto = texto + " " + CurrencyString; break;
    default: texto = CurrencyString + " " + texto; break;
    }
  }
  return negativo ? "-" + texto : texto;
}
