#pragma once
#include <QDateTimeEdit>

class QLineEdit;

// How a clerk types a date, in the masked date edit and in the date picker alike: each digit
// goes into the position under the caret, over the digit there, and the caret skips the
// separators; a click anywhere in the edit, or a selection (select-all), starts the typing at
// the first position. So "01102026" typed after a click is 01/10/2026, and "12" typed with
// the caret on the month changes only the month.

// A masked date edit's line ("99/99/9999"): its mask already overwrites; this adds the
// first position after a click and typing over a selection instead of blanking it.
void TypeDatesFromTheFirstPosition(QLineEdit *line);
// Whether an edit mask (its mask part, "!99/99/9999") is a date's: such masked edits type so.
bool IsDateMask(const QString &mask);

// The date picker's editor: Qt's own one takes typed digits section by section and drops what
// does not fit (a typed "01/10/2026" over a selection becomes 24/10/2026). Here the digits are
// laid over the shown text as above, and the text is taken when the last digit is typed, at
// any other key (Enter, Tab) or when the editor loses the focus (a typed separator, as in
// "01/10/2026", only steps to the next field): as the new date when it is a
// valid one within the editor's range, else refused (31/02, a month 13): the editor beeps and
// shows its date again, unchanged. Formats with fixed-width fields only (dd, MM, yyyy, HH,
// mm, ss); any other is typed as Qt types it.
class TypedDateTimeEdit : public QDateTimeEdit {
public:
  using QDateTimeEdit::QDateTimeEdit;
protected:
  void keyPressEvent(QKeyEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  bool FixedWidth() const;
  bool IsDigitPosition(int position) const;
  int NextDigitPosition(int position) const;  // at or after position
  void Show(const QString &text, int caret);
  void Commit();
  void Refuse();
  QString pending;
  bool watching = false;
};
