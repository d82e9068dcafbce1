#include "MaskUtils.h"

TEditMaskSections SplitEditMask(const QString &EditMask) {
  // the sections are found from the end, without a list: a grid's masked column lays out a
  // mask for every cell it paints
  TEditMaskSections s;
  const QStringView text(EditMask);
  const qsizetype last = text.lastIndexOf(u';');
  if (last < 0) {
    s.Mask = EditMask;
    return s;
  }
  const qsizetype before = last > 0 ? text.lastIndexOf(u';', last - 1) : -1;
  if (before < 0) {  // the mask and the literals flag only
    s.Mask = EditMask.left(last);
    s.SaveLiterals = text.sliced(last + 1).trimmed() != u"0";
    return s;
  }
  s.Mask = EditMask.left(before);
  s.SaveLiterals = text.sliced(before + 1, last - before - 1).trimmed() != u"0";
  if (last + 1 < text.size()) s.Blank = text[last + 1];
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
