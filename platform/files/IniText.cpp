/*
 * Holds an INI text as a list of lines and scans it afresh on each lookup, so no index has to
 * follow the edits. Load decodes the bytes and remembers line break, encoding and byte order mark,
 * which Save uses to write the same form back. Edits find their place through FindSection and
 * FindKey and change just the lines concerned.
 */
#include "IniText.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// Text after the first ']' is ignored: "[ Main ] x" names the section "Main".
bool SectionHeader(const QString &line, QString *name) {
  const QString t = line.trimmed();
  if (!t.startsWith('[')) return false;
  const qsizetype close = t.indexOf(']');
  if (close < 0) return false;
  *name = t.mid(1, close - 1).trimmed();
  return true;
}

// The first '=' splits the line, so "a=b=c" is key "a" with value "b=c". Comments, headers and
// lines without a key are no entries.
bool Entry(const QString &line, QString *key, QString *value) {
  const QString t = line.trimmed();
  if (t.isEmpty() || t.startsWith(';') || t.startsWith('[')) return false;
  const qsizetype eq = t.indexOf('=');
  if (eq <= 0) return false;
  *key = t.left(eq).trimmed();
  if (value) *value = t.mid(eq + 1).trimmed();
  return !key->isEmpty();
}

bool Same(const QString &a, const QString &b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

bool HasLineBreak(const QString &s) { return s.contains('\n') || s.contains('\r'); }

}  // namespace

bool TIniText::Load(const QString &fileName) {
  lines.clear();
  lineBreak = "\n";
  latin1 = false;
  byteOrderMark = false;
  QFile file(fileName);
  if (!file.exists()) return true;
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray bytes = file.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    byteOrderMark = true;
    bytes.remove(0, 3);
  }
  // Stateless makes a sequence cut off at the end of the data count as an error too. Any error
  // switches the whole file to Latin-1, where every byte is a character.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString content = utf8.decode(bytes);
  if (utf8.hasError()) {
    latin1 = true;
    content = QString::fromLatin1(bytes);
  }
  // One "\r\n" is enough for Save to end all lines that way.
  if (content.contains("\r\n")) lineBreak = "\r\n";
  content.remove('\r');
  lines = content.split('\n');
  // Save ends every line with a break, so keeping this empty piece would add a blank line at each
  // load and save.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the final line break
  return true;
}

bool TIniText::Save(const QString &fileName) const {
  QString content;
  for (const QString &line : lines) content += line + lineBreak;
  QByteArray bytes;
  bool asLatin1 = latin1;
  // One character beyond Latin-1, such as "€", turns the whole file into UTF-8.
  if (asLatin1)
    for (QChar c : content)
      if (c.unicode() > 0xFF) asLatin1 = false;
  bytes = asLatin1 ? content.toLatin1() : content.toUtf8();
  if (byteOrderMark && !asLatin1) bytes.prepend("\xEF\xBB\xBF");
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes);
  // QSaveFile remembers a failed write and makes commit return false, leaving the old file in
  // place.
  return file.commit();
}

void TIniText::SetLines(const QStringList &newLines) {
  lines.clear();
  for (const QString &line : newLines) lines += QString(line).remove('\r').split('\n');
}

// The range ends at the next header of whatever name, or at the end of the text. For "[A]", "x=1",
// "[B]", section A gives header 0 and end 2; an absent section leaves header at -1.
TIniText::Range TIniText::FindSection(const QString &section) const {
  Range range;
  QString name;
  for (int i = 0; i < lines.size(); ++i) {
    if (!SectionHeader(lines[i], &name)) continue;
    if (range.header >= 0) {
      range.end = i;
      return range;
    }
    if (Same(name, section)) range.header = i;
  }
  if (range.header >= 0) range.end = int(lines.size());
  return range;
}

// Entry fills value for every entry passed on the way, so value means something only when the
// result is not -1.
int TIniText::FindKey(const Range &range, const QString &key, QString *value) const {
  QString k;
  for (int i = range.header + 1; i < range.end; ++i)
    if (Entry(lines[i], &k, value) && Same(k, key)) return i;
  return -1;
}

bool TIniText::HasSection(const QString &section) const { return FindSection(section).header >= 0; }

QStringList TIniText::SectionNames() const {
  QStringList names;
  QString name;
  for (const QString &line : lines)
    if (SectionHeader(line, &name) && !names.contains(name, Qt::CaseInsensitive)) names << name;
  return names;
}

QStringList TIniText::Keys(const QString &section) const {
  QStringList keys;
  const Range range = FindSection(section);
  QString key;
  for (int i = range.header + 1; range.header >= 0 && i < range.end; ++i)
    if (Entry(lines[i], &key, nullptr)) keys << key;
  return keys;
}

bool TIniText::Find(const QString &section, const QString &key, QString *value) const {
  const Range range = FindSection(section);
  return range.header >= 0 && FindKey(range, key, value) >= 0;
}

void TIniText::AddSection(const QString &section) {
  if (HasLineBreak(section) || section.contains(']') || section.trimmed().isEmpty())
    throw EIniFileException(QString("Nome de seção INI inválido \"%1\"").arg(section));
  if (HasSection(section)) return;
  // Sets the new section off with one blank line unless the text already ends in one.
  if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
  lines << "[" + section.trimmed() + "]";
}

void TIniText::Write(const QString &section, const QString &key, const QString &value) {
  if (HasLineBreak(key) || key.contains('=') || key.trimmed().isEmpty() || key.trimmed().startsWith(';') ||
      key.trimmed().startsWith('['))
    throw EIniFileException(QString("Nome de chave INI inválido \"%1\"").arg(key));
  if (HasLineBreak(value)) throw EIniFileException(QString("Valor INI inválido para a chave \"%1\": quebra de linha").arg(key));
  // Makes sure that FindSection below finds a header.
  AddSection(section);
  const Range range = FindSection(section);
  const int at = FindKey(range, key, nullptr);
  if (at >= 0) {
    // Keeps the key as the file spells it, whatever case the caller used.
    QString spelled;
    Entry(lines[at], &spelled, nullptr);
    lines[at] = spelled + "=" + value;
    return;
  }
  int insert = range.end;  // after the section's last non-blank line
  while (insert - 1 > range.header && lines[insert - 1].trimmed().isEmpty()) --insert;
  lines.insert(insert, key.trimmed() + "=" + value);
}

bool TIniText::DeleteKey(const QString &section, const QString &key) {
  const Range range = FindSection(section);
  if (range.header < 0) return false;
  const int at = FindKey(range, key, nullptr);
  if (at < 0) return false;
  lines.removeAt(at);
  return true;
}

void TIniText::EraseSection(const QString &section) {
  // Repeats until no header matches, so sections of the same name further down go too.
  for (Range range = FindSection(section); range.header >= 0; range = FindSection(section))
    lines.erase(lines.begin() + range.header, lines.begin() + range.end);
}
