/*
 * Lays a VCL edit mask over a Qt line edit and, further down, shows a number as Brazilian
 * formatted text. Setting a mask yields Qt's input mask and, beside it, a map of the literal
 * positions; reading, writing and validating the text consult that map, and an empty map means a
 * plain edit. The numeric edit stores no number: a read parses the text and a write formats it.
 */
#include "Mask.h"

#include "DateTyping.h"
#include "MaskUtils.h"

#include <QLineEdit>
#include <QLocale>

namespace {

// The same mask in Qt's notation; literal positions marked 'L' in map.
QString QtMask(const QString &mask, QString &map) {
  // Qt gives the digit signs the opposite sense: its '9' is required and its '0' optional. So
  // "!99999-999" becomes "00000-000" with the map "MMMMMLMMM".
  QString result;
  map.clear();
  static const QString qtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]");
  for (int i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
    switch (c.unicode()) {
      case '0': result += '9', map += 'M'; break;
      case '9': result += '0', map += 'M'; break;
      case 'L': result += 'A', map += 'M'; break;
      case 'l': result += 'a', map += 'M'; break;
      case 'A': result += 'N', map += 'M'; break;
      case 'a': result += 'n', map += 'M'; break;
      case 'C': result += 'X', map += 'M'; break;
      case 'c': result += 'x', map += 'M'; break;
      case '#': result += '#', map += 'M'; break;
      case '>':
        result += (i + 1 < mask.size() && mask[i + 1] == '<') ? (++i, QChar('!')) : QChar('>');
        break;
      // Case switches take no place in the shown text, so they add nothing to map.
      case '<': result += '<'; break;
      case '!': break;
      case '\\':
        if (++i < mask.size()) result += '\\' + QString(mask[i]), map += 'L';
        break;
      default:
        // A literal that Qt would read as a mask sign gets a backslash, yet counts as one position
        // in map.
        result += qtSpecial.contains(c) ? '\\' + QString(c) : QString(c);
        map += 'L';
        break;
    }
  }
  return result;
}

const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);

}  // namespace

TCustomMaskEdit::TCustomMaskEdit(TComponent *AOwner) : TCustomEdit(AOwner) {}

void TCustomMaskEdit::SetEditMask(const QString &value) {
  editMask = value;
  const TEditMaskSections sections = SplitEditMask(value);
  const QString &mask = sections.Mask;
  blank = sections.Blank;
  saveLiterals = sections.SaveLiterals;
  ShowPendingText();  // the mask takes the text as it stands
  LineEdit()->setInputMask(mask.isEmpty() ? QString() : QtMask(mask, literalMap) + ';' + blank);
  // QtMask does not run for an empty mask; a map left from the previous mask would still mark this
  // edit as masked.
  if (mask.isEmpty()) literalMap.clear();
  if (IsDateMask(mask)) TypeDatesFromTheFirstPosition(LineEdit());
}

// With "00000-000" and blank '_', "12___-___" raises at the '1', while "_____-___" passes: its
// only other character is a literal.
void TCustomMaskEdit::ValidateEdit() const {
  if (literalMap.isEmpty() || LineEdit()->hasAcceptableInput()) return;
  const QString shown = LineEdit()->displayText();
  for (int i = 0; i < shown.size() && i < literalMap.size(); ++i)
    if (literalMap[i] != 'L' && shown[i] != blank && shown[i] != ' ')
      throw Exception(QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações"));
}

QString TCustomMaskEdit::Text() const {
  const QString shown = EditText();
  if (saveLiterals || literalMap.isEmpty()) return shown;
  QString raw;
  for (int i = 0; i < shown.size(); ++i)
    if (i >= literalMap.size() || literalMap[i] != 'L') raw += shown[i];
  return raw;
}

// Typing then fills the mask from its first position; the same text shown again (the
// record going into edit at the clerk's first key) leaves the caret where he put it.
void TCustomMaskEdit::CaretAfterShowing(const TCaret &before) {
  QLineEdit *line = LineEdit();
  if (!line) return;
  // over a selection typing starts at its first position, as it does after select-all
  line->setCursorPosition(line->displayText() != before.text ? 0
                          : before.selectionStart >= 0   ? before.selectionStart
                                                         : before.position);
}

TCustomMaskEdit::TCaret TCustomMaskEdit::Caret() const {
  QLineEdit *line = LineEdit();
  if (!line) return {};
  return {line->displayText(), line->cursorPosition(), line->selectionStart()};
}

void TCustomMaskEdit::SetText(const QString &value) {
  if (literalMap.isEmpty()) return TCustomEdit::SetText(value);
  // Taken before the text changes, since setting it moves the caret.
  const TCaret before = Caret();
  if (saveLiterals) {
    TCustomEdit::SetText(value);
  } else if (Text() != value) {  // the same value shown again is no change
    // Raw characters go into the mask positions.
    QString shown;
    // Counts the raw characters used, apart from the position i: "12345678" under "00000-000" is
    // laid out as "12345 678". A short value is padded with spaces, and characters beyond the last
    // mask position are dropped.
    int next = 0;
    for (int i = 0; i < literalMap.size(); ++i)
      shown += literalMap[i] == 'L' ? QChar(' ') : (next < value.size() ? value[next++] : QChar(' '));
    TCustomEdit::SetText(shown);
  }
  CaretAfterShowing(before);
}

void TCustomMaskEdit::SetEditText(const QString &value) {
  const TCaret before = Caret();
  TCustomEdit::SetText(value);
  if (!literalMap.isEmpty()) CaretAfterShowing(before);
}

TCustomNumEdit::TCustomNumEdit(TComponent *AOwner) : TCustomEdit(AOwner) {
  SetAlignment(taRightJustify);
  SetValue(0);
}

QString TCustomNumEdit::Formatted(double value) const { return brazil.toString(value, 'f', decimals); }

double TCustomNumEdit::Value() const {
  QString text = Text().trimmed();
  if (text.isEmpty()) return 0;
  bool ok = false;
  double value = brazil.toDouble(text, &ok);
  // Text the locale rejects, such as "12.34,5" with its uneven grouping, is retried without dots
  // and with a decimal point, giving 1234.5.
  if (!ok) value = text.remove('.').replace(',', '.').toDouble(&ok);
  return ok ? value : 0;
}

// Rounds for good, as the text is the only store: with two decimals 1234.567 shows "1.234,57" and
// reads back as 1234.57.
void TCustomNumEdit::SetValue(double value) { SetText(Formatted(value)); }

void TCustomNumEdit::SetDecimals(int value) {
  const double current = Value();
  decimals = std::max(0, value);
  SetValue(current);
}

void TCustomNumEdit::DoExit() {
  // Reformats what was typed before the inherited exit runs: "1234,5" becomes "1.234,50", and
  // unreadable text becomes zero.
  SetValue(Value());
  TCustomEdit::DoExit();
}
