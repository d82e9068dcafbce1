// Numbers and dates typed by clerks or read from files, and what is done with
// them once read: formatting, rounding and the amount in words.
#include "Extenso.h"
#include "SysUtils.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  int integer = 0;
  bool boolean = false;
  TryStrToInt(text, integer);
  TryStrToBool(text, boolean);
  double number = 0;
  if (TryStrToFloat(text, number)) {
    FloatToStr(number);
    FormatFloat("#,##0.00;-#,##0.00;zero", number);
    double back = 0;
    if (!TryStrToFloat(FloatToStr(number), back)) __builtin_trap();  // what is written must read back
    try {
      Trunc(number);
      Round(number);
      TExtenso extenso;
      extenso.SetValue(number);
      extenso.Text();
    } catch (const Exception &) {
    }
  }
  TDateTime date = 0;
  if (TryStrToDate(text, date)) DateToStr(date);
  if (TryStrToDateTime(text, date)) FormatDateTime("dddd, d 'de' mmmm 'de' yyyy hh:nn:ss.zzz c", date);
  // Masks and format strings are parsers too.
  FormatFloat(text, 1234.5);
  try {
    Format(text, {QVariant("x"), QVariant(7), QVariant(2.5)});
  } catch (const EConvertError &) {
  }
  return 0;
}
