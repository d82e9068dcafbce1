#pragma once
#include "DBCtrls.h"

#include <QTime>

// Hours and minutes typed over "hh:mm": a text field takes "hh:mm", a date-time field keeps
// its day and takes the time; empty is null; an hour past 23 or a minute past 59 is refused
// with the conversion error and the field keeps its value.
class TDBTimeEdit : public TDBEditControl<TCustomMaskEdit> {
public:
  explicit TDBTimeEdit(TComponent *AOwner);
  QTime Time() const;

protected:
  QString FieldText(bool forEditing) const override;
  void WriteField(const QString &text) override;
  bool AcceptsChar(QChar ch) const override { return ch.isDigit(); }
};

