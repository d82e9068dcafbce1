#pragma once
#include <QString>
#include <QStringList>
#include <stdexcept>

// A file that could not be written, or a name or value that an INI line cannot hold.
class EIniFileException : public std::runtime_error {
public:
  explicit EIniFileException(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The text of an INI file as lines, so that a change rewrites only the line it
// touches and keeps comments, blank lines, order and spelling of everything else.
// Sections and keys match without regard to case and to surrounding blanks, as
// the Windows profile functions match them; the first of duplicates wins.
class TIniText {
public:
  // False when the file exists but cannot be read; a missing file is an empty text.
  bool Load(const QString &fileName);
  // Writes the whole text atomically; false on failure.
  bool Save(const QString &fileName) const;

  QStringList Lines() const { return lines; }
  void SetLines(const QStringList &newLines);

  bool HasSection(const QString &section) const;
  QStringList SectionNames() const;
  // Keys of the section in file order, as spelled in the file.
  QStringList Keys(const QString &section) const;
  bool Find(const QString &section, const QString &key, QString *value) const;

  // Both raise EIniFileException for a name or value that would not read back
  // as written (a line break, an '=' in a key, an empty key).
  void Write(const QString &section, const QString &key, const QString &value);
  void AddSection(const QString &section);
  bool DeleteKey(const QString &section, const QString &key);
  void EraseSection(const QString &section);

private:
  struct Range { int header = -1, end = -1; };  // lines (header, end) belong to the section
  Range FindSection(const QString &section) const;
  int FindKey(const Range &range, const QString &key, QString *value) const;

  QStringList lines;
  QString lineBreak = "\n";
  bool latin1 = false;  // read as Latin-1 (a Windows ANSI file); written back the same when it can be
  bool byteOrderMark = false;
};
