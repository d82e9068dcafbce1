/*
 * Wraps one libzip archive handle for reading or for writing a new archive. Open sets the handle
 * and the mode, Require guards Add and Read by that mode, and Close resets both. Added entries are
 * only queued in memory: the archive reaches the disk when Close runs in write mode.
 */
#include "Zip.h"

#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <cstring>
#include <zip.h>

// Discards without writing, so entries added since Open are lost unless Close was called.
TZipFile::~TZipFile() {
  if (archive) zip_discard(archive);
}

QString TZipFile::Error() const { return QString::fromUtf8(zip_strerror(archive)); }

void TZipFile::Require(TZipMode wanted) const {
  if (mode != wanted)
    throw EZipException(wanted == zmRead ? "O arquivo zip não está aberto para leitura" : "O arquivo zip não está aberto para gravação");
}

void TZipFile::Open(const QString &ZipFileName, TZipMode OpenMode) {
  // Closing a previous archive may itself raise, and then the new one isn't opened.
  if (archive) Close();
  // Writing ignores the contents of an existing file; reading asks libzip for its stricter
  // consistency checks and refuses an archive that fails them.
  const int flags = OpenMode == zmWrite ? ZIP_CREATE | ZIP_TRUNCATE : ZIP_RDONLY | ZIP_CHECKCONS;
  int error = 0;
  archive = zip_open(QFile::encodeName(ZipFileName).constData(), flags, &error);
  if (!archive) {
    zip_error_t ze;
    // Without an archive there is no handle to ask for the error, so the code is turned into text
    // through a temporary error object, which must live until the message is built.
    zip_error_init_with_code(&ze, error);
    const QString message = QString("Não foi possível abrir o arquivo zip %1: %2").arg(ZipFileName, zip_error_strerror(&ze));
    zip_error_fini(&ze);
    throw EZipException(message);
  }
  mode = OpenMode;
  fileName = ZipFileName;
}

void TZipFile::Close() {
  if (!archive) return;
  if (mode == zmRead) {
    zip_discard(archive);
  } else if (zip_close(archive) != 0) {
    // A failed zip_close leaves the archive open. The message is taken from it first, then it is
    // discarded.
    const QString message = QString("Não foi possível gravar o arquivo zip %1: %2").arg(fileName, Error());
    zip_discard(archive);
    archive = nullptr;
    mode = zmClosed;
    throw EZipException(message);
  }
  archive = nullptr;
  mode = zmClosed;
}

void TZipFile::Add(const QString &FileName, const QString &ArchiveFileName, TZipCompression Compression) {
  Require(zmWrite);
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly)) throw EZipException(QString("Não foi possível ler %1").arg(FileName));
  Add(file.readAll(), ArchiveFileName.isEmpty() ? QFileInfo(FileName).fileName() : ArchiveFileName, Compression);
}

void TZipFile::Add(const QByteArray &Data, const QString &ArchiveFileName, TZipCompression Compression) {
  Require(zmWrite);
  // libzip reads the source when the archive is written; it gets its own copy, which it frees.
  void *copy = std::malloc(size_t(qMax<qsizetype>(Data.size(), 1)));
  // At least one byte is requested, because malloc(0) may return null and an empty entry would
  // look like a lack of memory.
  if (!copy) throw EZipException("Memória insuficiente");
  std::memcpy(copy, Data.constData(), size_t(Data.size()));
  // The final 1 hands the buffer to libzip; only when no source is made does it remain ours to
  // free.
  zip_source_t *source = zip_source_buffer(archive, copy, zip_uint64_t(Data.size()), 1);
  if (!source) {
    std::free(copy);
    throw EZipException(Error());
  }
  // Adding a name that is already there replaces the earlier entry. On success the archive owns
  // the source, so it is freed only on failure.
  const zip_int64_t index =
      zip_file_add(archive, ArchiveFileName.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    throw EZipException(QString("Não foi possível incluir %1 no arquivo zip: %2").arg(ArchiveFileName, Error()));
  }
  zip_set_file_compression(archive, zip_uint64_t(index), Compression == zcDeflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
}

int TZipFile::FileCount() const {
  // A closed archive counts as empty, so FileNames gives an empty list instead of raising.
  if (!archive) return 0;
  return int(zip_get_num_entries(archive, 0));
}

QStringList TZipFile::FileNames() const {
  QStringList names;
  for (int i = 0; i < FileCount(); ++i) names << QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
  return names;
}

QByteArray TZipFile::Read(const QString &FileName) const {
  Require(zmRead);
  zip_stat_t stat;
  if (zip_stat(archive, FileName.toUtf8().constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    throw EZipException(QString("O arquivo zip não contém o arquivo %1").arg(FileName));
  zip_file_t *entry = zip_fopen(archive, FileName.toUtf8().constData(), 0);
  if (!entry) throw EZipException(QString("Não foi possível ler %1 do arquivo zip: %2").arg(FileName, Error()));
  QByteArray data;
  data.resize(qsizetype(stat.size));
  const zip_int64_t got = zip_fread(entry, data.data(), stat.size);
  zip_fclose(entry);
  // A short read is an error too: the buffer was sized from the directory entry, and its tail
  // would hold no data from the archive.
  if (got < 0 || zip_uint64_t(got) != stat.size)
    throw EZipException(QString("Não foi possível ler %1 do arquivo zip").arg(FileName));
  return data;
}

// Opens with the same flags as reading does and changes nothing; no entry's data is read.
bool TZipFile::IsValid(const QString &ZipFileName) {
  int error = 0;
  zip_t *probe = zip_open(QFile::encodeName(ZipFileName).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!probe) return false;
  zip_discard(probe);
  return true;
}
