/*
 * A time editor bound to a field: FieldText turns the field into "HH:mm" text, and WriteField
 * checks typed text and stores it back as text or as a date-time.
 */
#include "DBTimeEdit.h"

#include "SysConst.h"
#include "SysUtils.h"

TDBTimeEdit::TDBTimeEdit(TComponent *AOwner) : TDBEditControl(AOwner) { SetEditMask(QStringLiteral("!90:00;1;_")); }

QTime TDBTimeEdit::Time() const { return QTime::fromString(Text().trimmed(), QStringLiteral("HH:mm")); }

QString TDBTimeEdit::FieldText(bool) const {
  if (Field()->IsNull()) return QString();
  const TFieldType tipo = Field()->DataType();
  if (tipo == ftDateTime || tipo == ftTime || tipo == ftDate)
    return Field()->AsDateTime().time().toString(QStringLiteral("HH:mm"));
  // Only the first five characters count, so "08:30:00" shows as "08:30"; text that is no time is
  // shown as stored.
  const QTime hora = QTime::fromString(Field()->AsString().trimmed().left(5), QStringLiteral("HH:mm"));
  return hora.isValid() ? hora.toString(QStringLiteral("HH:mm")) : Field()->AsString();
}

void TDBTimeEdit::WriteField(const QString &text) {
  QString digits = text;
  digits.remove(':').remove(' ').remove('_');
  if (digits.isEmpty()) return Field()->Clear();
  // Pads a one-digit hour: "9:30" becomes "09:30", which HH needs.
  const QTime hora = QTime::fromString(text.trimmed().rightJustified(5, '0'), QStringLiteral("HH:mm"));
  if (!hora.isValid()) throw EConvertError(SysConst::InvalidTime(text.trimmed()));
  const TFieldType tipo = Field()->DataType();
  if (tipo == ftDateTime || tipo == ftTime || tipo == ftDate) {
    // A null field has no day to keep, so it takes 30/12/1899, day zero of TDateTime.
    const QDate dia = Field()->IsNull() ? QDate(1899, 12, 30) : Field()->AsDateTime().date();
    return Field()->SetAsDateTime(QDateTime(dia, hora));
  }
  Field()->SetAsString(hora.toString(QStringLiteral("HH:mm")));
}

