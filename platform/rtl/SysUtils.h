#pragma once
// Exceptions, locale settings, conversions and formatting of the run time.
// Numbers and dates are written and read with the module's own settings
// (Brazilian by default), never with the C library's locale.
#include "System.h"

#include <QChar>
#include <QDateTime>
#include <QTimeZone>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <stdexcept>

// ---- Exceptions -------------------------------------------------------------

class Exception : public std::runtime_error {
public:
  explicit Exception(const QString &Msg);
  const QString &Message() const { return message; }

private:
  QString message;
};

// The silent abort: ends the user's whole action without showing anything.
class EAbort : public Exception {
public:
  EAbort();
};

class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// An invalid floating-point operation (a value that no integer can hold).
class EInvalidOp : public Exception {
public:
  using Exception::Exception;
};

[[noreturn]] void Abort();

// ---- Locale settings --------------------------------------------------------

struct TFormatSettings {
  QChar DecimalSeparator = u',';
  QChar ThousandSeparator = u'.';
  QChar DateSeparator = u'/';
  QChar TimeSeparator = u':';
  QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  QString LongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
  QString ShortTimeFormat = QStringLiteral("hh:nn");
  QString LongTimeFormat = QStringLiteral("hh:nn:ss");
  // Index 0 is January; day names start on Sunday.
  QStringList ShortMonthNames{"jan", "fev", "mar", "abr", "mai", "jun",
                              "jul", "ago", "set", "out", "nov", "dez"};
  QStringList LongMonthNames{"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                             "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
  QStringList ShortDayNames{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
  QStringList LongDayNames{"domingo",       "segunda-feira", "terça-feira", "quarta-feira",
                           "quinta-feira", "sexta-feira",   "sábado"};
};

// The settings in force in this module; code may change them and put them back.
extern TFormatSettings FormatSettings;

// ---- Texts ------------------------------------------------------------------

// Trimming removes every character of code 32 or lower.
QString Trim(const QString &S);
QString TrimLeft(const QString &S);
QString TrimRight(const QString &S);
// Only a-z and A-Z change case.
QString UpperCase(const QString &S);
QString LowerCase(const QString &S);
// Every letter changes case, accented ones too.
QString AnsiUpperCase(const QString &S);
QString AnsiLowerCase(const QString &S);
// The text between apostrophes, its own apostrophes doubled.
QString QuotedStr(const QString &S);

enum TReplaceFlag { rfReplaceAll = 1, rfIgnoreCase = 2 };
using TReplaceFlags = int;
// Without rfReplaceAll only the first occurrence is replaced.
QString StringReplace(const QString &S, const QString &OldPattern, const QString &NewPattern,
                      TReplaceFlags Flags);

// ---- Numbers ----------------------------------------------------------------

QString IntToStr(int64_t Value);
// Leading blanks, a sign and hexadecimal ("$1F", "0x1F") are accepted; anything
// else, trailing blanks included, is a conversion error.
int StrToInt(const QString &S);
int StrToIntDef(const QString &S, int Default);
bool TryStrToInt(const QString &S, int &Value);

// Decimal separator of the settings, no thousands separators, optional exponent;
// blanks around the number are ignored.
double StrToFloat(const QString &S);
double StrToFloatDef(const QString &S, double Default);
bool TryStrToFloat(const QString &S, double &Value);
// Up to 15 significant digits, exponent form ("1,5E20") for large and tiny values;
// more where 15 would not read back (MaxDouble), so StrToFloat reads every result.
QString FloatToStr(double Value);

// "True" or "False" in any letter case, or a number (0 is false, any other true).
bool TryStrToBool(const QString &S, bool &Value);

// Delphi float masks: '0' digit or zero, '#' digit if any, '.' decimal point, ','
// anywhere in the integer part groups thousands, "positive;negative;zero"
// sections, literal text in quotes; other characters are literals, and one between
// integer placeholders ("000-000") stands between the digits (without thousands
// grouping; excess digits go before the first placeholder). The value is rounded half away from zero
// on its 15-significant-digit decimal form.
QString FormatFloat(const QString &Format, double Value);

// Delphi's Format for the specifiers %s, %d, %x, %f and %n, with optional '-'
// (left-justify), width and precision (each up to kMaxFormatWidth); %% is a percent sign.
inline constexpr int kMaxFormatWidth = 65535;
QString Format(const QString &Fmt, const QVariantList &Args);

// ---- Dates and times --------------------------------------------------------

// Invalid parts are conversion errors.
TDateTime EncodeDate(int Year, int Month, int Day);
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);
void DecodeDate(TDateTime DateTime, quint16 &Year, quint16 &Month, quint16 &Day);
void DecodeTime(TDateTime DateTime, quint16 &Hour, quint16 &Min, quint16 &Sec, quint16 &MSec);

// Local wall-clock time, to the millisecond.
QDateTime DateTimeToQDateTime(TDateTime DateTime);
// An invalid QDateTime gives 0.
TDateTime QDateTimeToDateTime(const QDateTime &DateTime);

// The local clock; tests replace it (an empty function puts the system clock back). A moment
// it gives in local time is the wall clock as it stands; one with a zone is read in the
// clock's zone.
void SetLocalClock(std::function<QDateTime()> Clock);
// The zone the clock reads in: the database session's, the company's, once the database
// layer gives one (an empty function, or an invalid zone, leaves the machine's). Returns the
// one it replaces, for a user of the clock for a while to put back.
std::function<QTimeZone()> SetClockZone(std::function<QTimeZone()> Zone);
QTimeZone ClockZone();
// The wall clock in the clock's zone, as every date and time the system keeps: a local-time
// value with the company's date and hour, whatever zone the machine runs in.
QDateTime CurrentDateTime();
QDate CurrentDate();
// The clock zone's offset from UTC now, as the fiscal documents write it ("-04:00").
QString CurrentUtcOffset();
// The instant a wall-clock value names (a date and hour the system keeps, in the clock's zone),
// in UTC, as a service that reads instants is sent it; an invalid value stays invalid.
QDateTime WallClockToUtc(const QDateTime &Wall);
TDateTime Now();
TDateTime Date();
TDateTime Time();

// Specifiers (any case): d dd ddd dddd ddddd dddddd, m mm mmm mmmm (m and mm right
// after an hour mean minutes), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c,
// '/' and ':' for the separators of the settings, quoted literal text.
QString FormatDateTime(const QString &Format, TDateTime DateTime);
QString DateToStr(TDateTime DateTime);
QString TimeToStr(TDateTime DateTime);
QString DateTimeToStr(TDateTime DateTime);

// Day, month and year in the order of ShortDateFormat, split by DateSeparator;
// the year may be left out (this year) or have two digits; years 1 to 9999.
TDateTime StrToDate(const QString &S);
bool TryStrToDate(const QString &S, TDateTime &Value);
// A date, optionally followed by a blank and "h:n[:s[.z]]".
TDateTime StrToDateTime(const QString &S);
bool TryStrToDateTime(const QString &S, TDateTime &Value);

// Breaks Line into lines of at most MaxCol characters at the last of BreakChars that fits,
// inserting BreakStr after it; the break characters that follow a break are dropped. Breaks
// already in the text stay, quoted text ('' or "") is never broken, and a word longer than
// MaxCol stays whole.
QString WrapText(const QString &Line, const QString &BreakStr, const QString &BreakChars, int MaxCol);
// ---- Float formats with a precision ------------------------------------------

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
// The currency symbol and where it goes (Delphi's CurrencyFormat: 0 "R$1", 1 "1R$",
// 2 "R$ 1", 3 "1 R$"); a negative amount takes its minus sign in front.
inline QString CurrencyString = QStringLiteral("R$");
inline int CurrencyFormat = 2;
// ffNumber: thousands separators and Digits decimals; ffCurrency: the same with the
// currency symbol; ffFixed: Digits decimals, no separators; ffGeneral: as FloatToStr.
// Precision (up to 18) limits the significant digits the value is rounded to.
QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);
