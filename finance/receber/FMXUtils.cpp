/*
 * Converts text between plain characters, hexadecimal codes, JSON escapes and 7-bit ASCII, keeping
 * no state between calls. Both readers of hexadecimal go through CodigoHex, so a bad digit raises
 * the same EConvertError from either.
 */
#include "FMXUtils.h"

#include "SysUtils.h"

namespace {

int CodigoHex(const QString &digitos) {
  int codigo = 0;
  for (const QChar c : digitos) {
    const int digito = c.isDigit() ? c.unicode() - '0'
                       : (c.toUpper() >= 'A' && c.toUpper() <= 'F') ? c.toUpper().unicode() - 'A' + 10
                                                                    : -1;
    // isDigit also accepts the digits of other scripts, so the test on 127 is what refuses them.
    if (c.unicode() > 127 || digito < 0) throw EConvertError("'" + digitos + "' não é um valor hexadecimal válido");
    codigo = codigo * 16 + digito;
  }
  return codigo;
}

}  // namespace

QString TFMXUtils::StringToHex(const QString &S) {
  QString hex;
  for (const QChar c : S) hex += QString::number(c.unicode(), 16).toUpper().rightJustified(2, '0');
  return hex;
}

QString TFMXUtils::HexToString(const QString &H) {
  QString texto;
  for (qsizetype i = 0; i + 1 < H.size(); i += 2) texto += QChar(char16_t(CodigoHex(H.mid(i, 2))));
  // "414243" is read as "ABC" and returned as "BC".
  return texto.mid(1, 100);
}

QString TFMXUtils::ReplaceHexToString(const QString &H) {
  QString texto = H;
  // Each turn takes one escape out wherever it stands, so the text only shrinks.
  for (qsizetype i = texto.indexOf("\\u"); i >= 0; i = texto.indexOf("\\u")) {
    const QString digitos = texto.mid(i + 2, 4);
    const QString escape = "\\u" + digitos;
    texto.replace(escape, digitos.size() < 4 ? QString() : QString(QChar(char16_t(CodigoHex(digitos)))));
  }
  return texto;
}

QString TFMXUtils::ReplaceCommaText(const QString &ALista) { return QString(ALista).remove('"'); }

QString TFMXUtils::RemoveAcento(const QString &AInputString) {
  QString ascii;
  // Form KD splits "ç" into "c" and a combining cedilla, which the loop then skips; "º" becomes a
  // plain "o", while "€" has no such decomposition and ends as "?".
  for (const QChar c : AInputString.normalized(QString::NormalizationForm_KD)) {
    if (c.category() == QChar::Mark_NonSpacing) continue;
    ascii += c.unicode() < 128 ? c : QChar('?');
  }
  return ascii;
}
