#include "CheckDigits.h"

#include <vector>

namespace {

// The digits of a masked number, or nothing when it holds anything else.
std::vector<int> Digits(const QString &value) {
  std::vector<int> digits;
  for (QChar c : value) {
    if (c >= u'0' && c <= u'9') digits.push_back(c.unicode() - u'0');
    else if (c != u'.' && c != u'-' && c != u'/' && c != u' ') return {};
  }
  return digits;
}

// Mod-11 digit of the first `count` digits, weighted from the right 2..maxWeight repeating.
int Mod11Digit(const std::vector<int> &digits, size_t count, int maxWeight) {
  int sum = 0;
  int weight = 2;
  for (size_t i = count; i-- > 0;) {
    sum += digits[i] * weight;
    weight = weight == maxWeight ? 2 : weight + 1;
  }
  const int r = sum % 11;
  return r < 2 ? 0 : 11 - r;
}

bool Valid(const QString &value, size_t length, int maxWeight) {
  const std::vector<int> digits = Digits(value);
  if (digits.size() != length) return false;
  bool allEqual = true;  // 000.000.000-00 and the like pass the arithmetic but are no numbers
  for (int d : digits) allEqual = allEqual && d == digits[0];
  if (allEqual) return false;
  return Mod11Digit(digits, length - 2, maxWeight) == digits[length - 2] &&
         Mod11Digit(digits, length - 1, maxWeight) == digits[length - 1];
}

}  // namespace

bool TCheckCPF::Check(const QString &Value) const { return Valid(Value, 11, 11); }

bool TCheckCGC::Check(const QString &Value) const { return Valid(Value, 14, 9); }
