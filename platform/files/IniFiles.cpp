/*
 * Gives typed access to INI entries on top of the line-based TIniText. A read asks Text() for the
 * current text and converts the string it finds; a write turns its value into a string and runs
 * BeginChange, one edit of the text and EndChange, in that order. TIniFile loads the file in Text
 * and BeginChange and saves it in EndChange, while TMemIniFile edits the text loaded by its
 * constructor and saves only in UpdateFile.
 */
#include "IniFiles.h"

#include <QLocale>

namespace {

// Takes off the sign and then the base prefix, parses the rest in 64 bits and narrows it at the
// end: " -$1F " becomes base 16, magnitude 31, result -31. On false, result is left untouched.
bool ParseInteger(QString text, int *result) {
  text = text.trimmed();
  bool negative = false;
  if (text.startsWith('-') || text.startsWith('+')) {
    negative = text.startsWith('-');
    text.remove(0, 1);
  }
  int base = 10;
  if (text.startsWith('$')) {
    base = 16;
    text.remove(0, 1);
  } else if (text.startsWith("0x", Qt::CaseInsensitive)) {
    base = 16;
    text.remove(0, 2);
  }
  // Digits only: a blank or a second sign after the first would be taken by toLongLong.
  if (text.isEmpty()) return false;
  // isDigit also accepts the decimal digits of other scripts, hence the limit to ASCII.
  for (const QChar c : text)
    if (!(c.isDigit() && c.unicode() < 128) && !(base == 16 && QStringLiteral("abcdefABCDEF").contains(c))) return false;
  bool ok = false;
  const qlonglong magnitude = text.toLongLong(&ok, base);
  if (!ok) return false;
  const qlonglong value = negative ? -magnitude : magnitude;
  // Hexadecimal spells the 32-bit pattern, so "$FFFFFFFF" is -1 as in Delphi.
  if (base == 16 && !negative && value <= 0xFFFFFFFFLL) {
    *result = int(quint32(value));
    return true;
  }
  // Decimal "2147483648" ends here, and so does "$100000000", which is too long for a 32-bit
  // pattern.
  if (value < INT_MIN || value > INT_MAX) return false;
  *result = int(value);
  return true;
}

}  // namespace

QString TCustomIniFile::ReadString(const QString &Section, const QString &Ident, const QString &Default) const {
  QString value;
  return Text().Find(Section, Ident, &value) ? value : Default;
}

int TCustomIniFile::ReadInteger(const QString &Section, const QString &Ident, int Default) const {
  int value = 0;
  // The empty default is no integer, so a missing key, an empty value and a malformed one all end
  // in Default.
  return ParseInteger(ReadString(Section, Ident, QString()), &value) ? value : Default;
}

bool TCustomIniFile::ReadBool(const QString &Section, const QString &Ident, bool Default) const {
  return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

double TCustomIniFile::ReadFloat(const QString &Section, const QString &Ident, double Default) const {
  QString text = ReadString(Section, Ident, QString()).trimmed();
  // "1.234,56" holds two separators and gives Default, while "1.234" is read as a fraction, not as
  // a thousand.
  if (text.count(',') + text.count('.') > 1) return Default;  // no thousands separators
  text.replace(',', '.');
  bool ok = false;
  const double value = QLocale::c().toDouble(text, &ok);
  return ok ? value : Default;
}

void TCustomIniFile::WriteString(const QString &Section, const QString &Ident, const QString &Value) {
  // Write throws on a bad name or value before EndChange runs, so a refused change is never saved.
  BeginChange().Write(Section, Ident, Value);
  EndChange();
}

void TCustomIniFile::WriteInteger(const QString &Section, const QString &Ident, int Value) {
  WriteString(Section, Ident, QString::number(Value));
}

void TCustomIniFile::WriteBool(const QString &Section, const QString &Ident, bool Value) {
  WriteString(Section, Ident, Value ? "1" : "0");
}

void TCustomIniFile::WriteFloat(const QString &Section, const QString &Ident, double Value) {
  // 1234.5 is stored as "1234,5", which ReadFloat turns back.
  WriteString(Section, Ident, QLocale::c().toString(Value, 'g', 15).replace('.', ','));
}

void TCustomIniFile::ReadSection(const QString &Section, QStringList &Strings) const {
  Strings = Text().Keys(Section);
}

void TCustomIniFile::ReadSections(QStringList &Strings) const { Strings = Text().SectionNames(); }

void TCustomIniFile::ReadSectionValues(const QString &Section, QStringList &Strings) const {
  const TIniText &text = Text();
  Strings.clear();
  QString value;
  for (const QString &key : text.Keys(Section)) {
    text.Find(Section, key, &value);
    Strings << key + "=" + value;
  }
}

bool TCustomIniFile::SectionExists(const QString &Section) const { return !Text().Keys(Section).isEmpty(); }

bool TCustomIniFile::ValueExists(const QString &Section, const QString &Ident) const {
  // A null value asks for presence only, so a key with an empty value exists.
  return Text().Find(Section, Ident, nullptr);
}

void TCustomIniFile::EraseSection(const QString &Section) {
  BeginChange().EraseSection(Section);
  EndChange();
}

void TCustomIniFile::DeleteKey(const QString &Section, const QString &Ident) {
  BeginChange().DeleteKey(Section, Ident);
  EndChange();
}

// The reference is to the member, which the next read or write through this object loads again.
const TIniText &TIniFile::Text() const {
  text.Load(FileName());  // an unreadable file reads as empty: every key gives its default
  return text;
}

TIniText &TIniFile::BeginChange() {
  // Writing over a file that could not be read would lose its other content.
  if (!text.Load(FileName())) throw EIniFileException(QString("Não foi possível ler %1").arg(FileName()));
  return text;
}

void TIniFile::EndChange() {
  if (!text.Save(FileName())) throw EIniFileException(QString("Não foi possível gravar em %1").arg(FileName()));
}

TMemIniFile::TMemIniFile(const QString &FileName) : TCustomIniFile(FileName) {
  // An empty name starts with an empty text, and so does a missing file; only an existing file
  // that cannot be read throws.
  if (!FileName.isEmpty() && !text.Load(FileName))
    throw EIniFileException(QString("Não foi possível ler %1").arg(FileName));
}

void TMemIniFile::UpdateFile() {
  if (!text.Save(FileName())) throw EIniFileException(QString("Não foi possível gravar em %1").arg(FileName()));
}
