/*
 * Writes an amount in Portuguese words. Text rounds the value to two decimals as digit text, turns
 * the whole part and the cents into integers and passes each nonzero one to Number. Number cuts it
 * into groups of three digits, and Group spells a group. Number and Group know only positive
 * integers; currency names, the sign and zero are dealt with in Text.
 */
#include "Extenso.h"

#include "DecimalText.h"
#include "SysUtils.h"

#include <cmath>

namespace {

const char *const Units[] = {"zero",  "um",       "dois",     "três",      "quatro",    "cinco",    "seis",
                             "sete",  "oito",     "nove",     "dez",       "onze",      "doze",     "treze",
                             "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
// Indexed by the tens digit; the first two stay empty because Group takes everything below twenty
// from Units.
const char *const Tens[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char *const Hundreds[] = {"",           "cento",     "duzentos",   "trezentos", "quatrocentos",
                                "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

struct ScaleName {
  const char *singular;
  const char *plural;
};
const ScaleName Scales[] = {{"", ""}, {"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"}, {"trilhão", "trilhões"}};

// 1 to 999.
QString Group(int n) {
  // Only the exact hundred is "cem"; 101 goes on to Hundreds and gives "cento e um".
  if (n == 100) return QStringLiteral("cem");
  QStringList words;
  if (n >= 100) words << QString::fromUtf8(Hundreds[n / 100]);
  const int rest = n % 100;
  if (rest >= 20) {
    words << QString::fromUtf8(Tens[rest / 10]);
    if (rest % 10) words << QString::fromUtf8(Units[rest % 10]);
  } else if (rest > 0) {
    words << QString::fromUtf8(Units[rest]);
  }
  return words.join(QStringLiteral(" e "));
}

// 1 to 999 999 999 999 999. Groups are joined with "e" before a group below a
// hundred or of round hundreds ("um milhão e cem mil"), else with a comma.
QString Number(qint64 n) {
  // Lowest group first: 1234567 gives 567, 234, 1. Five groups hold the 15 digits that Text lets
  // through.
  int groups[5] = {};
  for (int &g : groups) {
    g = int(n % 1000);
    n /= 1000;
  }
  QString out;
  for (int scale = 4; scale >= 0; --scale) {
    const int g = groups[scale];
    if (g == 0) continue;
    QString part = (scale == 1 && g == 1) ? QStringLiteral("mil") : Group(g);
    if (scale >= 2) part += u' ' + QString::fromUtf8(g == 1 ? Scales[scale].singular : Scales[scale].plural);
    else if (scale == 1 && g > 1) part += QStringLiteral(" mil");
    if (!out.isEmpty()) out += (g < 100 || g % 100 == 0) ? QStringLiteral(" e ") : QStringLiteral(", ");
    out += part;
  }
  return out;
}

}  // namespace

QString TExtenso::Text() const {
  if (!std::isfinite(value))
    throw EConvertError(QStringLiteral("O valor não pode ser escrito por extenso: %1").arg(FloatToStr(value)));
  const TDecimalText amount = RoundDecimal(value, 2);
  // Checked after rounding and before the conversion, so the number fits both qint64 and Number's
  // five groups.
  if (amount.IntDigits.size() > 15)
    throw EConvertError(QStringLiteral("O valor é grande demais para ser escrito por extenso: %1").arg(FloatToStr(value)));
  const qint64 whole = amount.IntDigits.isEmpty() ? 0 : amount.IntDigits.toLongLong();
  const int cents = amount.FracDigits.toInt();
  QString out;
  if (whole > 0) {
    out = Number(whole);
    const QString &currency = whole == 1 ? moedaSingular : moedaPlural;
    // Only a whole part ending in six zeros takes "de": 2000000 gives "dois milhões de reais",
    // 2000001 "dois milhões e um reais".
    if (!currency.isEmpty()) out += (whole % 1000000 == 0 ? QStringLiteral(" de ") : QStringLiteral(" ")) + currency;
  }
  if (cents > 0) {
    QString centText = Number(cents);
    const QString &name = cents == 1 ? centavoSingular : centavoPlural;
    if (!name.isEmpty()) centText += u' ' + name;
    out = out.isEmpty() ? centText : out + QStringLiteral(" e ") + centText;
  }
  // Returns before the sign is added, so -0.001 reads "zero reais" without "menos".
  if (out.isEmpty()) return moedaPlural.isEmpty() ? QStringLiteral("zero") : QStringLiteral("zero ") + moedaPlural;
  return amount.Negative ? QStringLiteral("menos ") + out : out;
}
