#include "cxEdits.h"

#include <QDateTimeEdit>

void TcxDateEdit::SetReadOnly(bool value) {
  readOnly = value;
  Editor()->setReadOnly(value);
}
