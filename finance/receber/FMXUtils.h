#pragma once
// Text helpers of the slip service's JSON: hexadecimal codes, JSON "\u" escapes,
// double quotes and accents. Class functions only.
#include <QString>

class TFMXUtils {
public:
  // Each character's code in upper-case hexadecimal, at least two digits per character.
  static QString StringToHex(const QString &S);
  // H read two digits at a time (a last odd digit is ignored), each pair the character of
  // that code; the result loses its first character and is cut to 100 characters. A pair
  // that is not hexadecimal raises EConvertError.
  static QString HexToString(const QString &H);
  // Every "\u" followed by four hexadecimal digits becomes the character of that code (the
  // whole code, 20AC giving "€"); a "\u" at the end with fewer than four characters after
  // it is dropped with them. Four characters that are not hexadecimal raise EConvertError.
  static QString ReplaceHexToString(const QString &H);
  // The text without its double quotes.
  static QString ReplaceCommaText(const QString &ALista);
  // The text in 7-bit ASCII: accented letters lose their accents ("ção" gives "cao"), a
  // character without an ASCII letter of its own becomes "?".
  static QString RemoveAcento(const QString &AInputString);
};
