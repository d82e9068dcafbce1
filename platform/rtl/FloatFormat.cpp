// Number to text and back under the module's settings.
#include "FloatFormat.h"

#include "DecimalText.h"
#include "SysConst.h"
#include "SysUtils.h"

#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

bool TDecimalText::IsZero() const {
  if (!IntDigits.isEmpty()) return false;
  for (QChar c : FracDigits)
    if (c != u'0') return false;
  return true;
}

namespace {

// A rounded number's digits in buffers of their own: a layout formats every number it
// prints, and a text per piece cost more than the formatting.
struct RoundedDigits {
  QVarLengthArray<char, 48> integer;   // no leading zeros; empty when the integer part is 0
  QVarLengthArray<char, 32> fraction;  // exactly the requested number of decimals
  bool negative = false;
  bool IsZero() const {
    if (!integer.isEmpty()) return false;
    for (char c : fraction)
      if (c != '0') return false;
    return true;
  }
};

// A value that some number of at most Decimals decimals reads back as (a weight or an amount
// read from a column mostly is) is that number: with fewer than 10^15 steps of 10^-Decimals
// the steps are wider than the value's precision, so no other such number reads back as it,
// and the shortest text of the value is that number, which needs no rounding. The number is
// the value scaled and rounded to an integer, found without writing the value's text.
bool ScaledDigits(double Value, int Decimals, RoundedDigits &r) {
  static constexpr long long kScales[] = {1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL, 10000000LL};
  if (Decimals < 0 || Decimals >= int(std::size(kScales))) return false;
  const long long scale = kScales[Decimals];
  const double magnitude = std::fabs(Value);
  const double scaled = magnitude * double(scale);
  if (!(scaled < 1e15)) return false;  // also an infinite or undefined value
  const long long steps = std::llround(scaled);
  if (double(steps) / double(scale) != magnitude) return false;
  if (const long long integer = steps / scale; integer > 0) {
    char digits[20];
    r.integer.append(digits, std::to_chars(digits, digits + sizeof digits, integer).ptr - digits);
  }
  r.fraction.resize(Decimals);
  for (long long k = Decimals - 1, fraction = steps % scale; k >= 0; --k, fraction /= 10) r.fraction[k] = char('0' + fraction % 10);
  return true;
}

void RoundDigits(double Value, int Decimals, RoundedDigits &r) {
  r.integer.clear();
  r.fraction.clear();
  r.negative = Value < 0;
  if (ScaledDigits(Value, Decimals, r)) return;
  if (!std::isfinite(Value)) {
    r.integer.append(std::isnan(Value) ? "NAN" : "INF", 3);
    return;
  }
  char buf[64];
  // The shortest text that reads back as a normal value is, when it has at most 15 digits,
  // the value to 15 digits (the double lies within half an ulp of it, well inside half a step
  // of the fifteenth digit), and it is much cheaper to write; otherwise the 15 digits are
  // asked (also where every digit is kept).
  const double magnitude = std::fabs(Value);
  const bool shortest = Decimals >= 0 && (magnitude == 0 || magnitude >= std::numeric_limits<double>::min());
  auto res = shortest ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific)
                      : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
  if (shortest && std::find(buf, res.ptr, 'e') - buf > 16)
    res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
  const char *e = std::find(buf, res.ptr, 'e');  // d[.ddd]e±x
  const char *x = e + 1;
  const bool negativeExponent = *x == '-';
  if (*x == '+' || *x == '-') ++x;
  int exponent = 0;
  std::from_chars(x, res.ptr, exponent);
  int point = (negativeExponent ? -exponent : exponent) + 1;  // digits before the decimal point
  char room[24];
  char *digits = room + 1;  // a carry out of the first digit takes the place before it
  int size = 0;
  digits[size++] = buf[0];
  for (const char *c = buf + 2; c < e; ++c) digits[size++] = *c;
  const int keep = point + Decimals;
  if (keep < 0) {
    size = 0;
  } else if (keep < size) {
    const bool up = digits[keep] >= '5';
    size = keep;
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        *--digits = '1';
        ++size;
        ++point;
      }
    }
  }
  // the digits with the decimal point at `point` (zeros where none is written), the integer
  // part without its leading zeros, the fraction cut or filled to Decimals
  const auto digit = [&](int k) { return k >= 0 && k < size ? digits[k] : '0'; };
  int first = 0;
  while (first < point && digit(first) == '0') ++first;
  for (int k = first; k < point; ++k) r.integer.append(digit(k));
  // a negative count keeps every digit after the point
  const int fraction = Decimals >= 0 ? Decimals : point <= 0 ? size - point : std::max(size - point, 0);
  r.fraction.resize(fraction);
  for (int k = 0; k < fraction; ++k) r.fraction[k] = digit(point + k);
}

}  // namespace

TDecimalText RoundDecimal(double Value, int Decimals) {
  RoundedDigits d;
  RoundDigits(Value, Decimals, d);
  TDecimalText r;
  r.Negative = d.negative;
  if (!d.integer.isEmpty()) r.IntDigits = QString::fromLatin1(d.integer.data(), d.integer.size());
  r.FracDigits = QString::fromLatin1(d.fraction.data(), d.fraction.size());
  return r;
}

namespace {

QString GroupThousands(const QString &digits) {
  QString r;
  r.reserve(digits.size() + digits.size() / 3);
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) r += FormatSettings.ThousandSeparator;
    r += digits[i];
  }
  return r;
}

// Splits at the ';' that are not inside quoted text.
QStringList SplitSections(const QString &format) {
  QStringList sections{QString()};
  QChar quote;
  for (QChar c : format) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (c == u'\'' || c == u'"') {
      quote = c;
    } else if (c == u';') {
      sections.append(QString());
      continue;
    }
    sections.last() += c;
  }
  return sections;
}

struct FloatMask {
  enum Kind { Literal, IntDigit, Point, FracDigit };
  struct Token {
    Kind kind;
    QString text;
  };
  std::vector<Token> tokens;
  int intPlaceholders = 0;
  int requiredIntDigits = 0;  // placeholders from the first '0' to the decimal point
  int maxDecimals = 0;
  int minDecimals = 0;  // up to the last '0' after the decimal point
  bool grouping = false;

  explicit FloatMask(const QString &section) {
    bool afterPoint = false;
    int firstIntZero = -1;
    for (qsizetype i = 0; i < section.size(); ++i) {
      const QChar c = section[i];
      if (c == u'\'' || c == u'"') {
        const qsizetype end = section.indexOf(c, i + 1);
        const qsizetype stop = end < 0 ? section.size() : end;
        tokens.push_back({Literal, section.mid(i + 1, stop - i - 1)});
        i = stop;
      } else if (c == u'0' || c == u'#') {
        if (afterPoint) {
          ++maxDecimals;
          if (c == u'0') minDecimals = maxDecimals;
          tokens.push_back({FracDigit, {}});
        } else {
          if (c == u'0' && firstIntZero < 0) firstIntZero = intPlaceholders;
          ++intPlaceholders;
          tokens.push_back({IntDigit, {}});
        }
      } else if (c == u'.') {
        if (!afterPoint) tokens.push_back({Point, {}});
        afterPoint = true;
      } else if (c == u',') {
        grouping = true;
      } else {
        tokens.push_back({Literal, QString(c)});
      }
    }
    if (firstIntZero >= 0) requiredIntDigits = intPlaceholders - firstIntZero;
    // a literal between integer placeholders ("000-000") stands between the digits
    bool digitSeen = false, literalAfterDigit = false;
    for (const Token &t : tokens) {
      if (t.kind == Point) break;
      if (t.kind == IntDigit) {
        spread = spread || literalAfterDigit;
        digitSeen = true;
      } else if (t.kind == Literal && digitSeen) {
        literalAfterDigit = true;
      }
    }
    spread = spread && !grouping;
  }
  bool spread = false;

  // Written into one buffer: the integer part justified and grouped as it goes out; blanks
  // in front up to fieldWidth.
  QString Apply(const RoundedDigits &number, bool minus, qsizetype fieldWidth) const {
    qsizetype fraction = number.fraction.size();
    while (fraction > minDecimals && number.fraction[fraction - 1] == '0') --fraction;
    const qsizetype digits = number.integer.size();
    const qsizetype width = std::max<qsizetype>(digits, requiredIntDigits);
    const qsizetype pad = width - digits;
    const auto integerDigit = [&](qsizetype k) { return QLatin1Char(k < pad ? '0' : number.integer[k - pad]); };
    QVarLengthArray<QChar, 64> out;
    out.reserve(width + width / 3 + fraction + qsizetype(tokens.size()) + 2);
    const auto writeInteger = [&]() {
      for (qsizetype k = 0; k < width; ++k) {
        if (grouping && k > 0 && (width - k) % 3 == 0) out.append(FormatSettings.ThousandSeparator);
        out.append(integerDigit(k));
      }
    };
    if (minus) out.append(u'-');
    bool integerWritten = false;
    int fracIndex = 0, intIndex = 0;
    // spread: the digits fill the placeholders from the right, the excess goes to the first
    const qsizetype excess = width - intPlaceholders;
    for (const Token &t : tokens) {
      switch (t.kind) {
        case Literal: out.append(t.text.constData(), t.text.size()); break;
        case IntDigit:
          if (spread) {
            if (intIndex == 0)
              for (qsizetype k = 0; k < excess; ++k) out.append(integerDigit(k));
            if (const qsizetype digit = intIndex + excess; digit >= 0) out.append(integerDigit(digit));
            ++intIndex;
          } else if (!integerWritten) {
            writeInteger();
          }
          integerWritten = true;
          break;
        case Point:
          if (!integerWritten) writeInteger();  // a mask such as ".00" still shows the integer part
          integerWritten = true;
          if (fraction > 0) out.append(FormatSettings.DecimalSeparator);
          break;
        case FracDigit:
          if (fracIndex < fraction) out.append(QLatin1Char(number.fraction[fracIndex]));
          ++fracIndex;
          break;
      }
    }
    const qsizetype blanks = std::max<qsizetype>(fieldWidth - out.size(), 0);
    QString text(blanks + out.size(), Qt::Uninitialized);
    std::fill_n(text.data(), blanks, u' ');
    std::copy(out.begin(), out.end(), text.data() + blanks);
    return text;
  }
};

// A format's sections and their masks, read once per thread: a layout formats every row
// of its items with the same few masks.
struct FloatFormat {
  QStringList sections;
  std::vector<FloatMask> masks;
};
// The last few asked are looked at first, by their text's buffer where it is the same: a
// band asks its masks in turn, row after row.
const FloatFormat &ParsedFloatFormat(const QString &text) {
  struct Recent {
    QString text;
    std::shared_ptr<const FloatFormat> format;
  };
  thread_local std::array<Recent, 8> recent;
  thread_local size_t next = 0;
  for (const Recent &r : recent)
    if (r.format && r.text.size() == text.size() && (r.text.constData() == text.constData() || r.text == text))
      return *r.format;
  thread_local QHash<QString, std::shared_ptr<const FloatFormat>> parsed;
  std::shared_ptr<const FloatFormat> format = parsed.value(text);
  if (!format) {
    if (parsed.size() > 1024) parsed.clear();
    auto made = std::make_shared<FloatFormat>(FloatFormat{SplitSections(text), {}});
    for (const QString &section : made->sections) made->masks.emplace_back(section);
    format = made;
    parsed.insert(text, format);
  }
  recent[next++ % recent.size()] = {text, format};
  return *format;
}

QString FormatFixed(double value, int decimals, bool grouping) {
  const TDecimalText number = RoundDecimal(value, decimals);
  QString integer = number.IntDigits.isEmpty() ? QStringLiteral("0") : number.IntDigits;
  if (grouping) integer = GroupThousands(integer);
  QString out = (number.Negative && !number.IsZero()) ? QStringLiteral("-") : QString();
  out += integer;
  if (decimals > 0) out += FormatSettings.DecimalSeparator + number.FracDigits;
  return out;
}

QString FormatFloatIn(const QString &Format, double Value, int Width) {
  const FloatFormat &format = ParsedFloatFormat(Format);
  const QStringList &sections = format.sections;
  int section = 0;
  if (Value < 0 && sections.size() > 1 && !sections[1].isEmpty()) section = 1;
  const FloatMask *mask = &format.masks[size_t(section)];
  RoundedDigits number;
  RoundDigits(Value, mask->maxDecimals, number);
  if (number.IsZero() && sections.size() > 2 && !sections[2].isEmpty()) {
    mask = &format.masks[2];
    RoundDigits(Value, mask->maxDecimals, number);
    section = 2;
  }
  // The negative section carries its own sign; a value that rounds to zero has none.
  const bool minus = section == 0 && number.negative && !number.IsZero();
  return mask->Apply(number, minus, Width);
}

}  // namespace

QString FormatFloat(const QString &Format, double Value) {
  return Format.isEmpty() ? FloatToStr(Value) : FormatFloatIn(Format, Value, 0);
}

QString FormatFloatRight(const QString &Format, double Value, int Width) {
  if (!Format.isEmpty()) return FormatFloatIn(Format, Value, Width);
  const QString text = FloatToStr(Value);
  return text.size() >= Width ? text : QString(Width - text.size(), u' ') + text;
}

QString FloatToStr(double Value) {
  if (std::isnan(Value)) return QStringLiteral("NAN");
  if (std::isinf(Value)) return Value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, Value, std::chars_format::general, 15);
  // Near the largest double the 15-digit form reads back as an overflow: write the exact one.
  double back = 0;
  if (std::from_chars(buf, res.ptr, back).ec == std::errc::result_out_of_range)
    res = std::to_chars(buf, buf + sizeof buf, Value, std::chars_format::scientific);
  const QString text = QString::fromLatin1(buf, res.ptr - buf);
  const qsizetype e = text.indexOf(u'e');
  QString mantissa = text.left(e < 0 ? text.size() : e);
  mantissa.replace(u'.', FormatSettings.DecimalSeparator);
  if (e < 0) return mantissa;
  return mantissa + u'E' + QString::number(text.mid(e + 1).toInt());
}

namespace {

// A number's text read in place into a buffer of ours: every number of a text column goes
// through here. Chars: QChar, or the bytes of UTF-8 text (a byte past ASCII matches nothing).
template <typename Char, typename View>
bool ReadFloat(View t, double &Value) {
  const auto code = [](Char c) -> char16_t {
    if constexpr (std::is_same_v<Char, QChar>) return c.unicode();
    else return uchar(c) < 0x80 ? char16_t(uchar(c)) : char16_t(0xFFFF);
  };
  while (!t.isEmpty() && code(t.front()) <= 32) t = t.sliced(1);
  while (!t.isEmpty() && code(t.back()) <= 32) t = t.first(t.size() - 1);
  const char16_t separator = FormatSettings.DecimalSeparator.unicode();
  std::string plain;
  plain.reserve(size_t(t.size()));
  qsizetype i = 0;
  if (i < t.size() && (code(t[i]) == u'+' || code(t[i]) == u'-')) plain += char(code(t[i++]));
  int mantissaDigits = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    const char16_t c = code(t[i]);
    if (c >= u'0' && c <= u'9') {
      ++mantissaDigits;
      plain += char(c);
    } else if (c == separator && !point) {
      point = true;
      plain += '.';
    } else {
      break;
    }
  }
  if (mantissaDigits == 0) return false;
  if (i < t.size() && (code(t[i]) == u'e' || code(t[i]) == u'E')) {
    plain += 'e';
    ++i;
    if (i < t.size() && (code(t[i]) == u'+' || code(t[i]) == u'-')) plain += char(code(t[i++]));
    int exponentDigits = 0;
    for (; i < t.size() && code(t[i]) >= u'0' && code(t[i]) <= u'9'; ++i, ++exponentDigits) plain += char(code(t[i]));
    if (exponentDigits == 0) return false;
  }
  if (i != t.size()) return false;
  bool ok = false;
  const double v = QByteArray::fromRawData(plain.data(), qsizetype(plain.size())).toDouble(&ok);  // always the C locale
  if (ok) Value = v;
  return ok;
}

}  // namespace

bool TryStrToFloat(const QString &S, double &Value) { return ReadFloat<QChar>(QStringView(S), Value); }

bool TryUtf8ToFloat(QByteArrayView S, double &Value) { return ReadFloat<char>(S, Value); }

bool TryTypedToFloat(const QString &S, double &Value) {
  const QString t = S.trimmed();
  const QChar decimal = FormatSettings.DecimalSeparator, thousand = FormatSettings.ThousandSeparator;
  const qsizetype comma = t.indexOf(decimal);
  QString whole = comma < 0 ? t : t.left(comma);
  const QString sign = whole.startsWith(u'-') || whole.startsWith(u'+') ? whole.left(1) : QString();
  whole = whole.mid(sign.size());
  if (thousand != decimal && whole.contains(thousand)) {
    const QStringList groups = whole.split(thousand);
    if (groups.front().isEmpty() || groups.front().size() > 3) return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
      if (groups[i].size() != 3) return false;
    whole = groups.join(QString());
  }
  if (whole.isEmpty() && comma < 0) return false;
  for (QChar c : whole)
    if (!c.isDigit() || c.unicode() > 127) return false;
  const QString fraction = comma < 0 ? QString() : t.mid(comma + 1);
  for (QChar c : fraction)
    if (!c.isDigit() || c.unicode() > 127) return false;
  if (whole.isEmpty() && fraction.isEmpty()) return false;
  bool ok = false;
  const double v = (sign + (whole.isEmpty() ? QStringLiteral("0") : whole) + u'.' + fraction + u'0').toDouble(&ok);
  if (ok) Value = v;
  return ok;
}

double StrToFloat(const QString &S) {
  double value = 0;
  if (!TryStrToFloat(S, value))
    throw EConvertError(SysConst::InvalidFloat(S));
  return value;
}

double StrToFloatDef(const QString &S, double Default) {
  double value = 0;
  return TryStrToFloat(S, value) ? value : Default;
}

bool TryStrToBool(const QString &S, bool &Value) {
  double number = 0;
  if (TryStrToFloat(S, number)) {
    Value = number != 0;
    return true;
  }
  if (S.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || S.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
    Value = S.size() == 4;
    return true;
  }
  return false;
}

QString Format(const QString &Fmt, const QVariantList &Args) {
  const auto invalid = [&Fmt]() {
    return EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(Fmt));
  };
  QString out;
  qsizetype argIndex = 0;
  for (qsizetype i = 0; i < Fmt.size(); ++i) {
    if (Fmt[i] != u'%') {
      out += Fmt[i];
      continue;
    }
    if (++i >= Fmt.size()) throw invalid();
    if (Fmt[i] == u'%') {
      out += u'%';
      continue;
    }
    const bool left = Fmt[i] == u'-';
    if (left) ++i;
    // Widths and precisions are bounded: a typing slip must not ask for gigabytes.
    const auto count = [&]() {
      int n = 0;
      for (; i < Fmt.size() && Fmt[i].isDigit(); ++i) {
        n = n * 10 + Fmt[i].digitValue();
        if (n > kMaxFormatWidth)
          throw EConvertError(QStringLiteral("Format '%1': width or precision above %2").arg(Fmt).arg(kMaxFormatWidth));
      }
      return n;
    };
    const int width = count();
    int precision = -1;
    if (i < Fmt.size() && Fmt[i] == u'.') {
      ++i;
      precision = count();
    }
    if (i >= Fmt.size() || argIndex >= Args.size()) throw invalid();
    const QVariant &arg = Args[argIndex++];
    const int type = arg.typeId();
    const bool integral = type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong ||
                          type == QMetaType::ULongLong || type == QMetaType::Long || type == QMetaType::ULong ||
                          type == QMetaType::Short || type == QMetaType::UShort;
    const bool numeric = integral || type == QMetaType::Double || type == QMetaType::Float;
    QString item;
    switch (Fmt[i].toLower().unicode()) {
      case u's':
        item = arg.toString();
        if (precision >= 0) item.truncate(precision);
        break;
      case u'd': {
        if (!integral) throw invalid();
        const qlonglong v = arg.toLongLong();
        item = QString::number(v < 0 ? -v : v).rightJustified(precision, u'0');
        if (v < 0) item.prepend(u'-');
        break;
      }
      case u'x':
        if (!integral) throw invalid();
        item = QString::number(arg.toULongLong(), 16).toUpper().rightJustified(precision, u'0');
        break;
      case u'f':
      case u'n':
        if (!numeric) throw invalid();
        item = FormatFixed(arg.toDouble(), precision < 0 ? 2 : precision, Fmt[i].toLower() == u'n');
        break;
      default: throw invalid();
    }
    out += left ? item.leftJustified(width) : item.rightJustified(width);
  }
  return out;
}
