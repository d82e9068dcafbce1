#include "DecimalRound.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

double RoundHalfEven(double Value, int Decimals) {
  if (!std::isfinite(Value) || Value == 0) return Value;
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(Value), std::chars_format::scientific, 14);
  const std::string text(buf, res.ptr);  // d.dddddddddddddde±x
  const std::string digits = text.substr(0, 1) + text.substr(2, 14);
  const int exponent = std::stoi(text.substr(text.find('e') + 1));
  const int keep = exponent + 1 + Decimals;  // significant digits before the cut
  if (keep >= int(digits.size())) return Value;  // nothing beyond the cut
  if (keep < 0) return 0.0;  // no "-0" for a small negative amount
  std::int64_t kept = keep == 0 ? 0 : std::stoll(digits.substr(0, size_t(keep)));
  const char first = digits[size_t(keep)];
  const bool moreAfter = digits.find_first_not_of('0', size_t(keep) + 1) != std::string::npos;
  if (first > '5' || (first == '5' && (moreAfter || kept % 2 == 1))) ++kept;
  if (kept == 0) return 0.0;
  // kept × 10^-Decimals, read back as the nearest double
  const std::string rounded = std::to_string(kept) + "e" + std::to_string(-Decimals);
  return std::copysign(std::strtod(rounded.c_str(), nullptr), Value);
}
