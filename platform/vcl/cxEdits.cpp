/*
 * Adds read-only, empty and clear-button behaviour to the date editors, with the bound one
 * clearing through its field.
 */
#include "cxEdits.h"

#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>

void TcxDateEdit::SetReadOnly(bool value) {
  readOnly = value;
  Editor()->setReadOnly(value);
}

void TcxDateEdit::Clear() {
  QSignalBlocker block(Widget());
  const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
  // The minimum must equal the date set below: Qt shows the special text only at the minimum.
  Editor()->setMinimumDateTime(zero);
  Editor()->setSpecialValueText(" ");  // shown while the date is the minimum
  Editor()->setDateTime(zero);
}

void TcxDBDateEdit::SetShowClearButton(bool value) {
  if (value == ShowClearButton()) return;
  if (!value) {
    delete clearButton;
    clearButton = nullptr;
    return;
  }
  // The line edit owns the action; deleting it above also removes the button.
  clearButton = LineEdit()->addAction(QApplication::style()->standardIcon(QStyle::SP_LineEditClearButton),
                                      QLineEdit::TrailingPosition);
  clearButton->setObjectName(QStringLiteral("clearButton"));
  QObject::connect(clearButton, &QAction::triggered, Widget(), [this] { Dispatch([this] { ClearDate(); }); });
}

void TcxDBDateEdit::ClearDate() {
  // Edit() is tried last, so a refused clear doesn't put the record into edit.
  if (!Field() || ReadOnly() || !Enabled() || !link.Edit()) return;
  Field()->Clear();
}
