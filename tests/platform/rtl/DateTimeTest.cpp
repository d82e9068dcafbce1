/*
 * Checks the date and time functions: day counts against Qt values, the clock and its zone,
 * formatting by mask and reading text back. A moment is one floating point number, with whole days
 * before the point and the part of the day after it. The clock source, the zone source and
 * FormatSettings are shared by the whole process, so tests that change them have to put them back.
 * ClockGuard does this for the clock, while the zone test resets its own source.
 */
#include "SettingsGuard.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

namespace {

// 2024-03-05 (a Tuesday) 14:07:09.045
TDateTime Sample() { return EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45); }

// Sets the local clock for one test.
class ClockGuard {
public:
  // The lambda keeps its own copy of the moment, since it is called long after the constructor has
  // returned.
  explicit ClockGuard(const QDateTime &moment) {
    SetLocalClock([moment] { return moment; });
  }
  // Runs on every way out of the test, including a failed ASSERT, so later tests read the
  // machine's clock again.
  ~ClockGuard() { SetLocalClock(nullptr); }
};

}  // namespace

// Day 0 is 1899-12-30 and earlier days are negative. Times are fractions of a day, so 6 hours give
// 6 / 24 = 0.25. Impossible dates and times raise an error rather than roll over: 29 February 2023
// does not become 1 March.
TEST(TDateTime, DaysSince18991230) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(2024, 2, 29), 45351);
  EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
  EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
  EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0), 0.25);
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(2024, 13, 1), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
}

TEST(TDateTime, ConversionsToAndFromQDateTime) {
  struct Case {
    double value;
    QDateTime moment;
  };
  // 45351.75 is 29 February 2024 plus three quarters of a day, so 18:00. For -1.25 the day is -1
  // and the quarter still counts forward from midnight, which gives 6:00 on 1899-12-29.
  const Case cases[] = {
      {45351.75, QDateTime(QDate(2024, 2, 29), QTime(18, 0))},
      {0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
      {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},  // the time counts forward before 1899-12-30 too
      {Sample(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45))},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(DateTimeToQDateTime(c.value), c.moment) << c.value;
    // Fractions of a day are not exact in binary. The tolerance of 1e-9 days is about 0.09
    // milliseconds, less than the smallest unit kept.
    EXPECT_NEAR(QDateTimeToDateTime(c.moment), c.value, 1e-9) << c.value;
  }
  // A hair before midnight is midnight, not 23:59:59.999 of the day before.
  EXPECT_EQ(DateTimeToQDateTime(45351.9999999999), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
  // An invalid moment becomes 0, which is also the value of 1899-12-30 at midnight, so the number
  // alone cannot tell the two apart.
  EXPECT_EQ(QDateTimeToDateTime(QDateTime()), 0);

  quint16 y, m, d, h, n, s, ms;
  DecodeDate(Sample(), y, m, d);
  DecodeTime(Sample(), h, n, s, ms);
  EXPECT_EQ(QList<quint16>({y, m, d, h, n, s, ms}), QList<quint16>({2024, 3, 5, 14, 7, 9, 45}));
  // The last millisecond of the day must survive the round trip and not be rounded up to midnight.
  DecodeTime(EncodeTime(23, 59, 59, 999), h, n, s, ms);
  EXPECT_EQ(QList<quint16>({h, n, s, ms}), QList<quint16>({23, 59, 59, 999}));
}

TEST(TDateTime, NowDateAndTimeReadTheInjectedClock) {
  ClockGuard clock(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45)));
  EXPECT_NEAR(Now(), Sample(), 1e-9);
  EXPECT_EQ(Date(), EncodeDate(2024, 3, 5));
  EXPECT_NEAR(Time(), EncodeTime(14, 7, 9, 45), 1e-9);
}

// On a machine in UTC, at 22:30 in Goiás (-03:00) and in Mato Grosso (-04:00), the clock reads
// the company's day and hour, whichever instant of the day UTC is at.
TEST(TDateTime, TheClockReadsTheCompanysZone) {
  struct Case {
    int offset;  // seconds east of UTC
    const char *written;
  };
  // The test builds on the current UTC date instead of a fixed one, so the expected day is
  // computed from it as well.
  const QDate hoje = QDateTime::currentDateTimeUtc().date();
  for (const Case &c : {Case{-3 * 3600, "-03:00"}, Case{-4 * 3600, "-04:00"}}) {
    // 22:30 local is the next UTC day
    const QDateTime instante = QDateTime(hoje, QTime(22, 30), QTimeZone(c.offset)).toUTC();
    // Confirms the set-up: 22:30 at -03:00 is 01:30 UTC on the next day, and at -04:00 it is
    // 02:30. Without the change of day, a clock that ignored the zone could still give the right
    // date.
    ASSERT_EQ(instante.date(), hoje.addDays(1));
    // The clock delivers a UTC instant and the zone set next turns it into the company's day and
    // hour. A new guard is made for each zone.
    ClockGuard clock(instante);
    SetClockZone([&c] { return QTimeZone(c.offset); });
    EXPECT_EQ(CurrentDate(), hoje) << c.written;
    EXPECT_EQ(CurrentDateTime(), QDateTime(hoje, QTime(22, 30))) << "a wall-clock value, as the rows keep them";
    EXPECT_EQ(DateTimeToQDateTime(Date()).date(), hoje) << c.written;
    EXPECT_EQ(FormatDateTime("hh:nn", Now()), "22:30") << c.written;
    EXPECT_EQ(CurrentUtcOffset(), c.written);
    // a wall-clock value sent to a service that reads instants is the instant of the company's
    // clock, not of the machine's
    EXPECT_EQ(WallClockToUtc(CurrentDateTime()), instante) << c.written;
  }
  // An invalid value stays invalid and is not turned into some instant.
  EXPECT_FALSE(WallClockToUtc(QDateTime()).isValid());
  // without a session zone (an invalid one alike) the machine's zone governs
  SetClockZone([] { return QTimeZone(); });
  EXPECT_EQ(ClockZone(), QTimeZone::systemTimeZone());
  SetClockZone(nullptr);
  EXPECT_EQ(ClockZone(), QTimeZone::systemTimeZone());
  // a user of the clock for a while (the host's own copy of the modules' frame) puts back the
  // zone it found
  SetClockZone([] { return QTimeZone(-3 * 3600); });
  // SetClockZone hands back the source it replaces, so a temporary user can restore it afterwards.
  auto anterior = SetClockZone([] { return QTimeZone(-4 * 3600); });
  EXPECT_EQ(ClockZone(), QTimeZone(-4 * 3600));
  SetClockZone(std::move(anterior));
  EXPECT_EQ(ClockZone(), QTimeZone(-3 * 3600));
  // No guard covers the zone, so it is cleared here for the tests that follow.
  SetClockZone(nullptr);
}

TEST(FormatDateTime, MasksAsUsed) {
  struct Case {
    const char *mask;
    const char *expected;
  };
  // Letters count in either case, and m means the month unless it follows an hour. In
  // ddmmyyyyhhmmss the first mm gives 03 and the second 07. Quoted text is copied as it stands.
  // ddddd and dddddd give the short and the long date, c the date with its time, and t and tt the
  // short and the long time.
  for (const Case &c : {Case{"dd/mm/yyyy", "05/03/2024"},
                        Case{"DD/MM/YYYY", "05/03/2024"},
                        Case{"d/m/yy", "5/3/24"},
                        Case{"yyyy-mm-dd", "2024-03-05"},
                        Case{"YYYY-MM-DD hh:nn:ss", "2024-03-05 14:07:09"},
                        Case{"hh:nn:ss", "14:07:09"},
                        Case{"HH:MM:SS", "14:07:09"},  // m right after an hour is the minute
                        Case{"dd/mm/yyyy hh:mm", "05/03/2024 14:07"},
                        Case{"ddmmyyyyhhmmss", "05032024140709"},
                        Case{"DDMMYYYYHHMMSS", "05032024140709"},
                        Case{"hh:nn:ss.zzz", "14:07:09.045"},
                        Case{"hh:nn:ss:zzz", "14:07:09:045"},
                        Case{"h:nn", "14:07"},
                        Case{"DDMMYY", "050324"},
                        Case{"YYMM", "2403"},
                        Case{"DD", "05"},
                        Case{"YYYY", "2024"},
                        Case{"mmm mmmm", "mar março"},
                        Case{"ddd dddd", "ter terça-feira"},
                        Case{"dd 'de' mmmm 'de' yyyy", "05 de março de 2024"},
                        Case{"ddddd", "05/03/2024"},
                        Case{"dddddd", "terça-feira, 5 de março de 2024"},
                        Case{"c", "05/03/2024 14:07:09"},
                        Case{"t|tt", "14:07|14:07:09"}})
    EXPECT_EQ(FormatDateTime(c.mask, Sample()), c.expected) << c.mask;
  EXPECT_EQ(FormatDateTime("c", EncodeDate(2024, 3, 5)), "05/03/2024");  // no time at midnight
}

TEST(FormatDateTime, SeparatorsAndShortFormatFollowTheSettings) {
  // FormatSettings is global, so the guard stands before the first change to it.
  SettingsGuard guard;
  FormatSettings.DateSeparator = u'-';
  FormatSettings.TimeSeparator = u'.';
  // The slash and the colon in a mask stand for the separators in the settings, not for
  // themselves. This is why yyyy/mm/dd below gives 2024-03-05.
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", Sample()), "05-03-2024 14.07");
  FormatSettings.ShortDateFormat = "yyyy/mm/dd";
  EXPECT_EQ(DateToStr(Sample()), "2024-03-05");
  EXPECT_EQ(StrToDate("2024-03-05"), EncodeDate(2024, 3, 5));
}

TEST(StrToDate, ShortDateFormatOrder) {
  // A missing year and a year of two digits are completed from the current date, so the clock is
  // fixed in 2024. Then 05/03 falls in 2024, while 73 is read as 2073 and 80 as 1980.
  ClockGuard clock(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
  struct Case {
    const char *text;
    bool ok;
    QDate date;
  };
  for (const Case &c : {Case{"05/03/2024", true, QDate(2024, 3, 5)}, Case{"5/3/2024", true, QDate(2024, 3, 5)},
                        Case{" 05/03/2024 ", true, QDate(2024, 3, 5)}, Case{"5/3/24", true, QDate(2024, 3, 5)},
                        Case{"5/3/80", true, QDate(1980, 3, 5)}, Case{"5/3/73", true, QDate(2073, 3, 5)},
                        Case{"05/03", true, QDate(2024, 3, 5)}, Case{"31/02/2024", false, {}},
                        Case{"2024-03-05", false, {}}, Case{"05/03/2024/1", false, {}}, Case{"abc", false, {}},
                        Case{"", false, {}}, Case{"01/01/777777776", false, {}}, Case{"01/01/0000", false, {}},
                        Case{"31/12/9999", true, QDate(9999, 12, 31)}, Case{"01/01/10000", false, {}}}) {
    TDateTime value = -1;
    EXPECT_EQ(TryStrToDate(c.text, value), c.ok) << c.text;
    // The date is compared only after a successful read; refused texts are checked by the result
    // alone.
    if (c.ok) {
      EXPECT_EQ(DateTimeToQDateTime(value), QDateTime(c.date, QTime(0, 0))) << c.text;
    }
  }
  // StrToDate raises an error where TryStrToDate returns false.
  EXPECT_THROW(StrToDate("31/02/2024"), EConvertError);
}

TEST(StrToDateTime, DateWithOptionalTime) {
  EXPECT_EQ(DateTimeToQDateTime(StrToDateTime("05/03/2024 23:59:59")),
            QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59)));
  // A written midnight is accepted and gives the same moment as the date alone.
  EXPECT_EQ(DateTimeToQDateTime(StrToDateTime("05/03/2024 00:00:00")), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
  EXPECT_EQ(DateTimeToQDateTime(StrToDateTime("05/03/2024 14:07")), QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
  EXPECT_EQ(DateTimeToQDateTime(StrToDateTime("05/03/2024 14:07:09.045")),
            QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45)));
  EXPECT_EQ(StrToDateTime("05/03/2024"), EncodeDate(2024, 3, 5));
  // An hour past the day is refused and not carried over into the next day.
  EXPECT_THROW(StrToDateTime("05/03/2024 25:00:00"), EConvertError);
  EXPECT_THROW(StrToDateTime("05/03/2024 ab"), EConvertError);
  EXPECT_EQ(DateTimeToStr(Sample()), "05/03/2024 14:07:09");
  EXPECT_EQ(TimeToStr(Sample()), "14:07:09");
}
