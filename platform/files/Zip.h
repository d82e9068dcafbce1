#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

typedef struct zip zip_t;

class EZipException : public std::runtime_error {
public:
  explicit EZipException(const QString &message) : std::runtime_error(message.toStdString()) {}
};

enum TZipMode { zmClosed, zmRead, zmWrite };
enum TZipCompression { zcStored, zcDeflate };

// A zip archive, as Delphi's TZipFile: open for reading, or for writing a new archive
// (an existing file of that name is replaced when the archive is closed). Entry names
// are stored in UTF-8.
class TZipFile {
public:
  TZipFile() = default;
  ~TZipFile();  // closes the archive; a write that fails here is lost, so close explicitly
  TZipFile(const TZipFile &) = delete;
  TZipFile &operator=(const TZipFile &) = delete;

  void Open(const QString &ZipFileName, TZipMode OpenMode);
  // Writes the archive out (write mode) and releases it; raises when the archive cannot be written.
  void Close();
  TZipMode Mode() const { return mode; }

  // Adds the file's bytes as they are now, under ArchiveFileName or, when that is
  // empty, under the file's own name without its folder.
  void Add(const QString &FileName, const QString &ArchiveFileName = QString(),
           TZipCompression Compression = zcDeflate);
  void Add(const QByteArray &Data, const QString &ArchiveFileName, TZipCompression Compression = zcDeflate);

  int FileCount() const;
  QStringList FileNames() const;
  QByteArray Read(const QString &FileName) const;  // raises when the archive holds no such entry
  static bool IsValid(const QString &ZipFileName);

private:
  void Require(TZipMode wanted) const;
  QString Error() const;

  zip_t *archive = nullptr;
  TZipMode mode = zmClosed;
  QString fileName;
};
