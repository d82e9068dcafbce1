#include "MaskUtils.h"

#include <QStringList>

TEditMaskSections SplitEditMask(const QString &EditMask) {
  TEditMaskSections s;
  s.Mask = EditMask;
  const QStringList parts = EditMask.split(';');
  if (parts.size() >= 3) {
    s.Mask = parts.mid(0, parts.size() - 2).join(';');
    s.SaveLiterals = parts[parts.size() - 2].trimmed() != QLatin1String("0");
    if (!parts.last().isEmpty()) s.Blank = parts.last()[0];
  } else if (parts.size() == 2) {
    s.Mask = parts[0];
    s.SaveLiterals = parts[1].trimmed() != QLatin1String("0");
  }
  return s;
}

QString FormatMaskText(const QString &EditMask, const QString &Value) {
  const TEditMaskSections s = SplitEditMask(EditMask);
  const QString &mask = s.Mask;
  static const QString positions = QStringLiteral("09LlAaCc#");
  QString result;
  result.reserve(mask.size());
  int v = 0;
  for (int i = 0; i < mask.size(); ++i) {
    QChar c = mask[i];
    if (c == '>' || c == '<' || c == '!') continue;
    bool literal = !positions.contains(c);
    if (c == '\\' && i + 1 < mask.size()) c = mask[++i], literal = true;
    if (literal) {
      result += c;
      if (v < Value.size() && Value[v] == c) ++v;
    } else {
      result += v < Value.size() ? Value[v++] : s.Blank;
    }
  }
  return result;
}
