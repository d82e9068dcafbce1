#include "DateTyping.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

bool IsDigitKey(const QKeyEvent *key) {
  return key->text().size() == 1 && key->text()[0].isDigit() &&
         !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A press that only places the caret (no drag, no double click) leaves no selection behind.
class FirstPosition : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *line = static_cast<QLineEdit *>(watched);
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        !line->hasSelectedText()) {
      line->setCursorPosition(0);
    } else if (event->type() == QEvent::KeyPress && line->hasSelectedText() && !line->isReadOnly() &&
               IsDigitKey(static_cast<QKeyEvent *>(event))) {
      const int start = line->selectionStart();
      line->deselect();
      line->setCursorPosition(start);  // the mask then overwrites from there
    }
    return false;
  }
};

}  // namespace

void TypeDatesFromTheFirstPosition(QLineEdit *line) {
  static const QString name = QStringLiteral("DateTyping");
  if (line->findChild<QObject *>(name, Qt::FindDirectChildrenOnly)) return;  // once per edit
  auto *filter = new FirstPosition(line);
  filter->setObjectName(name);
  line->installEventFilter(filter);
}

bool IsDateMask(const QString &mask) {
  static const QRegularExpression date(QStringLiteral("^!?[09]{2}/[09]{2}/[09]{2}([09]{2})?$"));
  return date.match(mask).hasMatch();
}

// ---------------------------------------------------------------- TypedDateTimeEdit

bool TypedDateTimeEdit::FixedWidth() const {
  static const QStringList fields{"dd", "MM", "yyyy", "HH", "mm", "ss"};
  QString rest = displayFormat();
  for (const QString &field : fields) rest.remove(field);
  for (const QChar c : rest)
    if (c.isLetter() || c == '\'') return false;
  return true;
}

bool TypedDateTimeEdit::IsDigitPosition(int position) const {
  const QString format = displayFormat();
  return position >= 0 && position < format.size() && format[position].isLetter();
}

int TypedDateTimeEdit::NextDigitPosition(int position) const {
  while (position >= 0 && position < displayFormat().size() && !IsDigitPosition(position)) ++position;
  return position;
}

void TypedDateTimeEdit::Show(const QString &text, int caret) {
  QSignalBlocker block(lineEdit());  // Qt's spin box would read the text as its own typing
  lineEdit()->setText(text);
  lineEdit()->setCursorPosition(caret);
}

void TypedDateTimeEdit::Refuse() {
  pending.clear();
  Show(textFromDateTime(dateTime()), 0);
  QApplication::beep();
}

void TypedDateTimeEdit::showEvent(QShowEvent *event) {
  QDateTimeEdit::showEvent(event);
  if (!watching) {  // the line is Qt's own, made with the editor
    lineEdit()->installEventFilter(this);
    watching = true;
  }
}

bool TypedDateTimeEdit::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText() && FixedWidth())
    lineEdit()->setCursorPosition(0);
  return QDateTimeEdit::eventFilter(watched, event);
}

void TypedDateTimeEdit::Commit() {
  if (pending.isEmpty()) return;
  const QString format = displayFormat();
  const QDateTime typed = QDateTime::fromString(pending, format);
  // the part the format does not show stays as it was
  QDateTime value = typed;
  if (typed.isValid() && !format.contains('d') && !format.contains('y')) value = QDateTime(date(), typed.time());
  if (typed.isValid() && !format.contains('H') && !format.contains('m')) value = QDateTime(typed.date(), time());
  if (!value.isValid() || value < minimumDateTime() || value > maximumDateTime()) return Refuse();
  const int caret = lineEdit()->cursorPosition();
  pending.clear();
  setDateTime(value);
  Show(textFromDateTime(value), caret);
}

void TypedDateTimeEdit::keyPressEvent(QKeyEvent *event) {
  if (isReadOnly() || !FixedWidth()) return QDateTimeEdit::keyPressEvent(event);
  const QString format = displayFormat();
  QLineEdit *line = lineEdit();
  QString text = pending.isEmpty() ? line->text() : pending;
  if (text.size() != format.size()) {  // an empty date (a special value text): a blank template
    text = format;
    for (QChar &c : text)
      if (c.isLetter()) c = ' ';
  }
  int caret = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
  const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
  // the arrows step over the separators, as in the masked edit
  if (plain && event->key() == Qt::Key_Right) return Show(text, std::min(NextDigitPosition(caret + 1), int(format.size())));
  if (plain && event->key() == Qt::Key_Left) {
    int previous = std::max(caret - 1, 0);
    while (previous > 0 && !IsDigitPosition(previous)) --previous;
    return Show(text, previous);
  }
  if (plain && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End))
    return Show(text, event->key() == Qt::Key_Home ? 0 : int(format.size()));
  // a separator typed as the clerk writes a date ("01/10/2026") steps to the field after it
  const QChar typed = event->text().size() == 1 ? event->text()[0] : QChar();
  if (plain && !typed.isNull() && !typed.isLetterOrNumber() && !typed.isSpace() && format.contains(typed)) {
    if (caret > 0 && format[caret - 1] == typed) return;  // the caret already stepped over it
    const int separator = format.indexOf(typed, caret);
    if (separator >= 0) Show(text, std::min(NextDigitPosition(separator + 1), int(format.size())));
    return;
  }
  if (!IsDigitKey(event)) {
    Commit();  // what was typed is taken or refused before any other key acts
    return QDateTimeEdit::keyPressEvent(event);
  }
  caret = NextDigitPosition(caret);
  if (caret >= format.size()) return;  // past the last digit: nothing to type over
  text[caret] = event->text()[0];
  caret = NextDigitPosition(caret + 1);
  pending = text;
  Show(text, std::min(caret, int(format.size())));
  if (caret >= format.size()) Commit();  // the last digit typed
}

void TypedDateTimeEdit::focusOutEvent(QFocusEvent *event) {
  Commit();
  QDateTimeEdit::focusOutEvent(event);
}
