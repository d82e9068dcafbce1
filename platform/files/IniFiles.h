#pragma once
#include "IniText.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

// The reading and writing members shared by both INI kinds, with Delphi's rules:
// section and key names ignore case; a missing key gives the default, a key that is
// present but empty gives the empty text; numbers and Booleans are read from text and
// fall back to the default when the text is not one.
class TCustomIniFile {
public:
  explicit TCustomIniFile(const QString &FileName) : fileName(FileName) {}
  virtual ~TCustomIniFile() = default;
  TCustomIniFile(const TCustomIniFile &) = delete;
  TCustomIniFile &operator=(const TCustomIniFile &) = delete;

  const QString &FileName() const { return fileName; }

  QString ReadString(const QString &Section, const QString &Ident, const QString &Default) const;
  // Decimal, or hexadecimal written "$1F" or "0x1F".
  int ReadInteger(const QString &Section, const QString &Ident, int Default) const;
  // An integer other than 0 is true: "1" is true, "0" false, and a text such as
  // "True" is no integer, so it gives the default.
  bool ReadBool(const QString &Section, const QString &Ident, bool Default) const;
  // Decimal comma or decimal point.
  double ReadFloat(const QString &Section, const QString &Ident, double Default) const;

  void WriteString(const QString &Section, const QString &Ident, const QString &Value);
  void WriteInteger(const QString &Section, const QString &Ident, int Value);
  void WriteBool(const QString &Section, const QString &Ident, bool Value);  // "1" or "0"
  // Up to 15 significant digits with the decimal comma of the Brazilian settings.
  void WriteFloat(const QString &Section, const QString &Ident, double Value);

  void ReadSection(const QString &Section, QStringList &Strings) const;        // the keys
  void ReadSections(QStringList &Strings) const;                               // the section names
  void ReadSectionValues(const QString &Section, QStringList &Strings) const;  // "key=value" lines
  // A section counts only when it holds a key, as in Delphi.
  bool SectionExists(const QString &Section) const;
  bool ValueExists(const QString &Section, const QString &Ident) const;
  void EraseSection(const QString &Section);
  void DeleteKey(const QString &Section, const QString &Ident);
  virtual void UpdateFile() = 0;

protected:
  // The text to read from; a change goes through Modify, which stores it.
  virtual const TIniText &Text() const = 0;
  virtual TIniText &BeginChange() = 0;
  virtual void EndChange() = 0;

private:
  QString fileName;
};

// Reads the file at every call and writes every change straight through to it, as
// the Windows profile functions do: two objects on one file see each other's changes.
class TIniFile : public TCustomIniFile {
public:
  explicit TIniFile(const QString &FileName) : TCustomIniFile(FileName) {}
  void UpdateFile() override {}

protected:
  const TIniText &Text() const override;
  TIniText &BeginChange() override;
  void EndChange() override;

private:
  mutable TIniText text;
};

// Reads the file once; changes stay in memory until UpdateFile writes them.
class TMemIniFile : public TCustomIniFile {
public:
  explicit TMemIniFile(const QString &FileName);
  void UpdateFile() override;

  // The whole INI text as lines, to build or read one that is kept elsewhere.
  void GetStrings(QStringList &List) const { List = text.Lines(); }
  void SetStrings(const QStringList &List) { text.SetLines(List); }
  void Clear() { text.SetLines({}); }

protected:
  const TIniText &Text() const override { return text; }
  TIniText &BeginChange() override { return text; }
  void EndChange() override {}

private:
  TIniText text;
};
