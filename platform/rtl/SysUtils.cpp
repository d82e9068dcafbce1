/*
 * Implements the base exceptions, trimming, case change, quoting, replacement, integer parsing and
 * line wrapping. Integer parsing has one core, TryStrToInt: StrToInt turns its false into an
 * EConvertError with a SysConst text, and StrToIntDef turns it into the caller's default. The text
 * routines build new strings and leave their arguments as they were.
 */
#include "SysUtils.h"

#include "SysConst.h"

#include <algorithm>

// The text is held twice: what() returns it as UTF-8, Message() as the original QString.
Exception::Exception(const QString &Msg) : std::runtime_error(Msg.toStdString()), message(Msg) {}

EAbort::EAbort() : Exception(QStringLiteral("Operation aborted")) {}

void Abort() { throw EAbort(); }

TFormatSettings FormatSettings;

QString Trim(const QString &S) { return TrimRight(TrimLeft(S)); }

QString TrimLeft(const QString &S) {
  qsizetype i = 0;
  while (i < S.size() && S[i].unicode() <= 32) ++i;
  return S.mid(i);
}

QString TrimRight(const QString &S) {
  qsizetype n = S.size();
  while (n > 0 && S[n - 1].unicode() <= 32) --n;
  return S.left(n);
}

QString UpperCase(const QString &S) {
  QString r = S;
  // Looping by non-const reference detaches r from the buffer it shares with S, so the caller's
  // text keeps its case.
  for (QChar &c : r)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  return r;
}

QString LowerCase(const QString &S) {
  QString r = S;
  for (QChar &c : r)
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
  return r;
}

QString AnsiUpperCase(const QString &S) { return S.toUpper(); }

QString AnsiLowerCase(const QString &S) { return S.toLower(); }

QString QuotedStr(const QString &S) {
  QString r = S;
  r.replace(u'\'', QStringLiteral("''"));
  return u'\'' + r + u'\'';
}

QString StringReplace(const QString &S, const QString &OldPattern, const QString &NewPattern,
                      TReplaceFlags Flags) {
  // An empty pattern would be found at every position without moving from forward, and
  // rfReplaceAll would then never end.
  if (OldPattern.isEmpty()) return S;
  const Qt::CaseSensitivity cs = (Flags & rfIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
  QString r;
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = S.indexOf(OldPattern, from, cs);
    if (at < 0) break;
    r += QStringView(S).mid(from, at - from);
    r += NewPattern;
    // The search goes on in S behind the match, so inserted text is not searched again: "aa"
    // replaced by "a" in "aaa" gives "aa".
    from = at + OldPattern.size();
    if (!(Flags & rfReplaceAll)) break;
  }
  r += QStringView(S).mid(from);
  return r;
}

QString IntToStr(int64_t Value) { return QString::number(Value); }

bool TryStrToInt(const QString &S, int &Value) {
  QStringView v = QStringView(S);
  while (!v.isEmpty() && v.front() == u' ') v = v.mid(1);
  bool negative = false;
  if (!v.isEmpty() && (v.front() == u'+' || v.front() == u'-')) {
    negative = v.front() == u'-';
    v = v.mid(1);
  }
  int base = 10;
  if (v.startsWith(u'$')) {
    base = 16;
    v = v.mid(1);
  } else if (v.startsWith(u"0x", Qt::CaseInsensitive)) {
    base = 16;
    v = v.mid(2);
  }
  // A lone sign or prefix, such as "-" or "$", fails here.
  if (v.isEmpty()) return false;
  for (QChar c : v) {  // toLongLong would also take blanks and a second sign
    const bool digit = c.isDigit() && c.unicode() < 128;
    const bool hex = base == 16 && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'));
    if (!digit && !hex) return false;
  }
  bool ok = false;
  const qlonglong magnitude = v.toLongLong(&ok, base);
  // The sign goes in before the range check, so "-2147483648" passes while "2147483648" fails.
  // Value is written only on success.
  const qlonglong number = negative ? -magnitude : magnitude;
  if (!ok || number < INT32_MIN || number > INT32_MAX) return false;
  Value = int(number);
  return true;
}

namespace SysConst {
QString InvalidInteger(const QString &text) { return QStringLiteral("'%1' não é um valor inteiro válido").arg(text); }
QString InvalidFloat(const QString &text) { return QStringLiteral("'%1' não é um valor numérico válido").arg(text); }
QString InvalidDate(const QString &text) { return QStringLiteral("'%1' não é uma data válida").arg(text); }
QString InvalidDateTime(const QString &text) { return QStringLiteral("'%1' não é uma data e hora válida").arg(text); }
QString InvalidTime(const QString &text) { return QStringLiteral("'%1' não é uma hora válida").arg(text); }
}  // namespace SysConst

int StrToInt(const QString &S) {
  int value = 0;
  if (!TryStrToInt(S, value)) throw EConvertError(SysConst::InvalidInteger(S));
  return value;
}

int StrToIntDef(const QString &S, int Default) {
  int value = 0;
  return TryStrToInt(S, value) ? value : Default;
}

// inicio is where the current line starts and quebra the last character of the latest place to
// break. With a blank as break character, "\n" as BreakStr and MaxCol 5, "aaa bbb" becomes "aaa
// \nbbb": the blank stays at the end of the first line.
QString WrapText(const QString &Line, const QString &BreakStr, const QString &BreakChars, int MaxCol) {
  const int n = int(Line.size());
  QString result;
  // A blank means outside quotes. Only the same mark closes a quotation, so one left open keeps
  // the rest of the text unbroken.
  QChar quote = ' ';
  int pos = 0, col = 1, inicio = 0, quebra = -1;
  bool existente = false;
  while (pos < n) {
    const QChar c = Line[pos];
    if (!BreakStr.isEmpty() && c == BreakStr[0]) {
      if (quote == ' ' && Line.mid(pos, BreakStr.size()).compare(BreakStr, Qt::CaseInsensitive) == 0) {
        existente = true;
        pos += int(BreakStr.size()) - 1;
        quebra = pos;
      }
    } else if (BreakChars.contains(c)) {
      if (quote == ' ') quebra = pos;
    } else if (c == '\'' || c == '"') {
      if (c == quote) quote = ' ';
      else if (quote == ' ') quote = c;
    }
    ++pos;
    ++col;
    if (quote == ' ' && (existente || (col > MaxCol && quebra >= inicio))) {
      result += Line.mid(inicio, quebra - inicio + 1);
      inicio = quebra + 1;
      while (inicio < n && (BreakChars.contains(Line[inicio]) || Line[inicio] == '\r' || Line[inicio] == '\n')) ++inicio;
      // A break already in the text was copied with its line just above, so only a new one needs
      // BreakStr.
      if (!existente && inicio < n) result += BreakStr;
      pos = std::max(pos, inicio);
      col = pos - inicio + 1;
      // Puts quebra before the new line, which means no place to break yet; a long word therefore
      // runs on until one turns up.
      quebra = inicio - 1;
      existente = false;
    }
  }
  return result + Line.mid(inicio);
}
