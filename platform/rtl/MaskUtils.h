#pragma once
// Edit masks of the VCL kind ("!99999-999;1;_"), as text: the routines a masked edit and
// a field's display text share.
//   mask characters: '0' digit, '9' optional digit, 'L'/'l' letter, 'A'/'a' letter or
//   digit, 'C'/'c' any character, '#' digit or sign; '>' '<' '!' directives (no position);
//   '\' makes the next character a literal; any other character is a literal.
//   After the first ';' (of the last two) whether a value keeps the literals ("0": it does
//   not), after the second the blank character ("_" when missing or empty).
#include <QString>

struct TEditMaskSections {
  QString Mask;               // the positions, without the two trailing sections
  bool SaveLiterals = true;   // a value carries the literals
  QChar Blank = '_';          // shown where a position holds nothing
};

// The three sections of an edit mask; a mask without ';' keeps its literals.
TEditMaskSections SplitEditMask(const QString &EditMask);

// The value laid into an edit mask as the mask edit would show it: each mask position
// takes the value's next character, a literal position writes its literal (and passes
// over that character in the value when the value carries it), positions left over take
// the mask's blank character.
QString FormatMaskText(const QString &EditMask, const QString &Value);
