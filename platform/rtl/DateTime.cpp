// TDateTime: days since 1899-12-30, the fraction being the time of day. For
// dates before that day the integer part is negative and the fraction still
// counts forward from midnight (-1.25 is 1899-12-29 06:00).
#include "SysUtils.h"
#include "SysConst.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr qint64 MSecsPerDay = 86400000;
const QDate DateEpoch(1899, 12, 30);

// Made on first call, so it can be used while other globals are still being set up. An empty
// function, the starting state, means the system clock.
std::function<QDateTime()> &LocalClock() {
  static std::function<QDateTime()> clock;
  return clock;
}

// Empty until SetClockZone fills it; ClockZone then falls back to the system's zone.
std::function<QTimeZone()> &ZoneOfClock() {
  static std::function<QTimeZone()> zone;
  return zone;
}

// Rounded to the millisecond first, so 0.999999999 is the next midnight, not 23:59:59.999.
void SplitDateTime(TDateTime value, QDate &date, QTime &time) {
  // The split works on the magnitude and the sign goes back on the days alone, since the fraction
  // counts forward on both sides of the epoch: -1.25 is 108000000 ms, which gives 1 day and
  // 21600000 ms, so 1899-12-29 at 06:00.
  const qint64 total = std::llround(std::fabs(value) * MSecsPerDay);
  const qint64 days = total / MSecsPerDay;
  date = DateEpoch.addDays(value < 0 ? -days : days);
  time = QTime::fromMSecsSinceStartOfDay(int(total % MSecsPerDay));
}

// Inverse of SplitDateTime. Before the epoch the fraction is subtracted, moving away from zero:
// 1899-12-29 06:00 has days = -1 and fraction 0.25, and gives -1.25 rather than -0.75.
TDateTime JoinDateTime(const QDate &date, const QTime &time) {
  const qint64 days = DateEpoch.daysTo(date);
  const double fraction = double(time.msecsSinceStartOfDay()) / MSecsPerDay;
  return days < 0 ? double(days) - fraction : double(days) + fraction;
}

// Pads but does not cut: 7 at width 2 gives "07", while a number wider than that stays whole.
QString Padded(int value, int width) { return QString::number(value).rightJustified(width, u'0'); }

// Runs of one letter (any case) from position i.
int RunLength(const QString &format, qsizetype i) {
  int n = 1;
  while (i + n < format.size() && format[i + n].toLower() == format[i].toLower()) ++n;
  return n;
}

// Walks the format one run of equal letters at a time and appends to out. Specifiers that stand
// for a whole settings format (ddddd, dddddd, t, c) call it again with that format and depth + 1.
void AppendFormatted(QString &out, const QString &format, const QDate &date, const QTime &time, int depth) {
  // FormatDateTime starts at 0, so two levels of nesting are written, such as c, then a ddddd
  // inside the short date format; a third adds nothing and ends the recursion.
  if (depth > 2) return;  // a settings format that names itself
  const TFormatSettings &fs = FormatSettings;
  bool afterHour = false;  // 'm' right after an hour specifier means minutes
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    // Quoted text is copied without its quotes and without reading specifiers. When the closing
    // quote is missing, the rest of the format is literal and i passes the end, which stops the
    // loop.
    if (c == u'\'' || c == u'"') {
      const qsizetype end = format.indexOf(c, i + 1);
      const qsizetype stop = end < 0 ? format.size() : end;
      out += format.mid(i + 1, stop - i - 1);
      i = stop + 1;
      continue;
    }
    if (c == u'/') {
      out += fs.DateSeparator;
      ++i;
      continue;
    }
    if (c == u':') {
      out += fs.TimeSeparator;
      ++i;
      continue;
    }
    const int n = RunLength(format, i);
    bool hour = false;
    switch (c.toLower().unicode()) {
      // Qt numbers Monday 1 to Sunday 7; % 7 turns Sunday into 0, so the day name lists are read
      // as starting on Sunday.
      case u'd':
        if (n == 1) out += QString::number(date.day());
        else if (n == 2) out += Padded(date.day(), 2);
        else if (n == 3) out += fs.ShortDayNames.value(date.dayOfWeek() % 7);
        else if (n == 4) out += fs.LongDayNames.value(date.dayOfWeek() % 7);
        else if (n == 5) AppendFormatted(out, fs.ShortDateFormat, date, time, depth + 1);
        else AppendFormatted(out, fs.LongDateFormat, date, time, depth + 1);
        break;
      case u'm':
        // Three or more letters mean the month's name even after an hour; only m and mm can be
        // minutes.
        if (afterHour && n <= 2) out += n == 1 ? QString::number(time.minute()) : Padded(time.minute(), 2);
        else if (n == 1) out += QString::number(date.month());
        else if (n == 2) out += Padded(date.month(), 2);
        else if (n == 3) out += fs.ShortMonthNames.value(date.month() - 1);
        else out += fs.LongMonthNames.value(date.month() - 1);
        break;
      case u'y': out += n <= 2 ? Padded(date.year() % 100, 2) : Padded(date.year(), 4); break;
      case u'h':
        out += n == 1 ? QString::number(time.hour()) : Padded(time.hour(), 2);
        hour = true;
        break;
      case u'n': out += n == 1 ? QString::number(time.minute()) : Padded(time.minute(), 2); break;
      case u's': out += n == 1 ? QString::number(time.second()) : Padded(time.second(), 2); break;
      case u'z': out += n == 1 ? QString::number(time.msec()) : Padded(time.msec(), 3); break;
      case u't': AppendFormatted(out, n == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, date, time, depth + 1); break;
      case u'c':
        AppendFormatted(out, fs.ShortDateFormat, date, time, depth + 1);
        // At exactly midnight the time is left out, so DateTimeToStr gives a bare date for a value
        // without a fraction.
        if (time.msecsSinceStartOfDay() != 0) {
          out += u' ';
          AppendFormatted(out, fs.LongTimeFormat, date, time, depth + 1);
        }
        break;
      default:
        out += QString(n, c);
        i += n;
        continue;  // plain text leaves the hour flag as it was
    }
    // Separators, quotes and plain text skip this line, so mm is minutes in both "hh:mm" and "hh
    // mm". Any other specifier clears the flag: in "hh:nn mm" the mm is the month.
    afterHour = hour;
    i += n;
  }
}

int CurrentYear() {
  quint16 year, month, day;
  DecodeDate(Now(), year, month, day);
  return year;
}

// Takes plain ASCII digits only, without a sign. Nine digits at most keep the number within an
// int, and value is written only on success.
bool ParseNumber(QStringView text, int &value) {
  if (text.isEmpty() || text.size() > 9) return false;
  for (QChar c : text)
    if (c < u'0' || c > u'9') return false;
  value = text.toInt();
  return true;
}

bool ParseDate(QStringView text, QDate &date) {
  const QList<QStringView> parts = text.trimmed().split(FormatSettings.DateSeparator);
  if (parts.size() < 2 || parts.size() > 3) return false;
  int numbers[3] = {0, 0, 0};
  for (qsizetype i = 0; i < parts.size(); ++i)
    if (!ParseNumber(parts[i].trimmed(), numbers[i])) return false;
  // Field order as in the short date format.
  const QString order = FormatSettings.ShortDateFormat.toLower();
  // Only the relative positions matter: "dd/mm/yyyy" gives 0, 3 and 6.
  const qsizetype dayAt = order.indexOf(u'd'), monthAt = order.indexOf(u'm'), yearAt = order.indexOf(u'y');
  int day = 0, month = 0, year = 0;
  if (parts.size() == 2) {  // no year: the two fields keep the order of day and month
    year = CurrentYear();
    day = dayAt < monthAt ? numbers[0] : numbers[1];
    month = dayAt < monthAt ? numbers[1] : numbers[0];
  } else {
    // Counts the fields that stand before this one, which is its index in numbers. With
    // "yyyy-mm-dd" the positions are day 8, month 5, year 0, so the ranks are 2, 1 and 0.
    const auto rank = [&](qsizetype at) {
      return int(at > dayAt) + int(at > monthAt) + int(at > yearAt);
    };
    day = numbers[rank(dayAt)];
    month = numbers[rank(monthAt)];
    year = numbers[rank(yearAt)];
    // The width of the text decides, not its value: "24" is moved to a nearby century, while
    // "0024" stays the year 24.
    if (parts[rank(yearAt)].trimmed().size() <= 2) {
      // two-digit years fall within 50 years of the current one
      const int centuryBase = CurrentYear() - 50;
      // With 2024 as the current year centuryBase is 1974: 80 becomes 1980, and 24 becomes 1924,
      // which is below the base, so 2024. The window runs from 1974 to 2073.
      year += centuryBase / 100 * 100;
      if (year < centuryBase) year += 100;
    }
  }
  // QDate refuses days such as 31 February. The date is assigned even when the result is false, so
  // callers must test the result before using it.
  date = QDate(year, month, day);
  return date.isValid() && year >= 1 && year <= 9999;  // the years a TDateTime holds
}

// Fields left out count as zero, so "14" is 14:00:00. The ranges of the fields are left to
// QTime::isValid.
bool ParseTime(QStringView text, QTime &time) {
  const QList<QStringView> parts = text.trimmed().split(FormatSettings.TimeSeparator);
  if (parts.size() > 3) return false;
  int values[4] = {0, 0, 0, 0};
  for (qsizetype i = 0; i < parts.size(); ++i) {
    QStringView part = parts[i].trimmed();
    // Only the third field, the seconds, may carry a dot; the digits after it are read as a number
    // of milliseconds, so "10:20:30.250" ends in 250 ms.
    if (i == parts.size() - 1 && i == 2) {
      const qsizetype dot = part.indexOf(u'.');
      if (dot >= 0) {
        if (!ParseNumber(part.mid(dot + 1), values[3])) return false;
        part = part.left(dot);
      }
    }
    if (!ParseNumber(part, values[i])) return false;
  }
  time = QTime(values[0], values[1], values[2], values[3]);
  return time.isValid();
}

}  // namespace

// The year is tested apart because QDate also accepts years outside 1 to 9999.
TDateTime EncodeDate(int Year, int Month, int Day) {
  const QDate date(Year, Month, Day);
  if (!date.isValid() || Year < 1 || Year > 9999) throw EConvertError(QStringLiteral("Argumento inválido para compor uma data"));
  return JoinDateTime(date, QTime(0, 0));
}

// The result is at least 0 and below 1: 18:00 gives 0.75. Hour 24 is refused.
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec) {
  if (Hour < 0 || Hour > 23 || Min < 0 || Min > 59 || Sec < 0 || Sec > 59 || MSec < 0 || MSec > 999)
    throw EConvertError(QStringLiteral("Argumento inválido para compor uma hora"));
  return double(((Hour * 60 + Min) * 60 + Sec) * 1000 + MSec) / MSecsPerDay;
}

// Rounding can carry into the next day: 1.999999999 decodes as 1900-01-01. DecodeTime splits the
// same way and gives 00:00 for it, so the two agree.
void DecodeDate(TDateTime DateTime, quint16 &Year, quint16 &Month, quint16 &Day) {
  QDate date;
  QTime time;
  SplitDateTime(DateTime, date, time);
  Year = quint16(date.year());
  Month = quint16(date.month());
  Day = quint16(date.day());
}

void DecodeTime(TDateTime DateTime, quint16 &Hour, quint16 &Min, quint16 &Sec, quint16 &MSec) {
  QDate date;
  QTime time;
  SplitDateTime(DateTime, date, time);
  Hour = quint16(time.hour());
  Min = quint16(time.minute());
  Sec = quint16(time.second());
  MSec = quint16(time.msec());
}

QDateTime DateTimeToQDateTime(TDateTime DateTime) {
  QDate date;
  QTime time;
  SplitDateTime(DateTime, date, time);
  return QDateTime(date, time);
}

// An invalid moment gives 0, which is also midnight of 1899-12-30; callers that need to tell them
// apart must check first.
TDateTime QDateTimeToDateTime(const QDateTime &DateTime) {
  return DateTime.isValid() ? JoinDateTime(DateTime.date(), DateTime.time()) : 0;
}

void SetLocalClock(std::function<QDateTime()> Clock) { LocalClock() = std::move(Clock); }

// Hands back the previous zone function, so that a caller can restore it later.
std::function<QTimeZone()> SetClockZone(std::function<QTimeZone()> Zone) { return std::exchange(ZoneOfClock(), std::move(Zone)); }

QTimeZone ClockZone() {
  const auto &zone = ZoneOfClock();
  QTimeZone z = zone ? zone() : QTimeZone();
  return z.isValid() ? z : QTimeZone::systemTimeZone();
}

namespace {
// The clock's moment as an instant: a pinned wall-clock reading is in the clock's zone.
QDateTime ClockInstant(const QTimeZone &zone) {
  const auto &clock = LocalClock();
  if (!clock) return QDateTime::currentDateTimeUtc();
  const QDateTime moment = clock();
  // A local-time reading keeps its digits and gets the clock's zone: 10:00 in a zone three hours
  // behind UTC is the instant 13:00 UTC. A reading with another time spec is already an instant
  // and passes unchanged.
  return moment.timeSpec() == Qt::LocalTime ? QDateTime(moment.date(), moment.time(), zone) : moment;
}
}  // namespace

// The zone is fetched once, so the reading and its conversion use the same one. The result keeps
// only the wall-clock digits, without the zone.
QDateTime CurrentDateTime() {
  const QTimeZone zone = ClockZone();
  const QDateTime wall = ClockInstant(zone).toTimeZone(zone);
  return QDateTime(wall.date(), wall.time());
}

QDate CurrentDate() { return CurrentDateTime().date(); }

// Uses the offset in force at the clock's moment, daylight saving included. The sign is written
// apart from the absolute minutes: -12600 seconds is 210 minutes, so "-03:30".
QString CurrentUtcOffset() {
  const QTimeZone zone = ClockZone();
  const int offset = zone.offsetFromUtc(ClockInstant(zone));
  const int minutes = std::abs(offset) / 60;
  return QString::asprintf("%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

// Reads only the date and time digits of Wall, as a time in the clock's zone; whatever zone Wall
// carries is ignored.
QDateTime WallClockToUtc(const QDateTime &Wall) {
  return Wall.isValid() ? QDateTime(Wall.date(), Wall.time(), ClockZone()).toUTC() : QDateTime();
}

TDateTime Now() { return QDateTimeToDateTime(CurrentDateTime()); }

TDateTime Date() { return Int(Now()); }

TDateTime Time() { return Frac(Now()); }

QString FormatDateTime(const QString &Format, TDateTime DateTime) {
  QDate date;
  QTime time;
  SplitDateTime(DateTime, date, time);
  QString out;
  AppendFormatted(out, Format, date, time, 0);
  return out;
}

QString DateToStr(TDateTime DateTime) { return FormatDateTime(FormatSettings.ShortDateFormat, DateTime); }

QString TimeToStr(TDateTime DateTime) { return FormatDateTime(FormatSettings.LongTimeFormat, DateTime); }

QString DateTimeToStr(TDateTime DateTime) { return FormatDateTime(QStringLiteral("c"), DateTime); }

// Value keeps its old content when the text is refused.
bool TryStrToDate(const QString &S, TDateTime &Value) {
  QDate date;
  if (!ParseDate(S, date)) return false;
  Value = JoinDateTime(date, QTime(0, 0));
  return true;
}

TDateTime StrToDate(const QString &S) {
  TDateTime value = 0;
  if (!TryStrToDate(S, value)) throw EConvertError(SysConst::InvalidDate(S));
  return value;
}

// The date is required and the time optional, midnight by default. The text is cut at its first
// blank, and ParseTime trims what follows, so extra blanks between the two do no harm.
bool TryStrToDateTime(const QString &S, TDateTime &Value) {
  const QStringView text = QStringView(S).trimmed();
  const qsizetype blank = text.indexOf(u' ');
  QDate date;
  QTime time(0, 0);
  if (!ParseDate(blank < 0 ? text : text.left(blank), date)) return false;
  if (blank >= 0 && !ParseTime(text.mid(blank + 1), time)) return false;
  Value = JoinDateTime(date, time);
  return true;
}

TDateTime StrToDateTime(const QString &S) {
  TDateTime value = 0;
  if (!TryStrToDateTime(S, value)) throw EConvertError(SysConst::InvalidDateTime(S));
  return value;
}
