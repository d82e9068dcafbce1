/*
 * Writes archives with TZipFile and reads them back through a second object. An archive goes
 * through Open, Add and Close, and it is complete on disk after Close, so reading starts after
 * that. Errors come as EZipException, and the last test shows which step raises them.
 */
#include "FilesFixtures.h"
#include "Zip.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ZipTest : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString Path(const QString &name) const { return dir.filePath(name); }
};

TEST_F(ZipTest, ThreeFilesReadBackUnderTheirNames) {
  // The 20000 equal bytes make the size check below meaningful: the XML has 20019 bytes, so the
  // whole archive, with its two other entries, must stay under 2001.
  const QByteArray xml = QByteArray("<nfeProc>") + QByteArray(20000, 'x') + "</nfeProc>";
  QByteArray binary;
  // Holds each byte value once, zero and line ends included, so any treatment of the content as
  // text would show.
  for (int i = 0; i < 256; ++i) binary += char(i);
  WriteFile(Path("35240112345678000199550010000001231000001234.xml"), xml);
  WriteFile(Path("danfe.pdf"), binary);

  const QString archive = Path("ArquivosCompactados - XML.zip");
  TZipFile zip;
  zip.Open(archive, zmWrite);
  zip.Add(Path("35240112345678000199550010000001231000001234.xml"));  // under its own name
  zip.Add(Path("danfe.pdf"), "Cópia/danfe.pdf", zcStored);
  zip.Add(QByteArray("sem arquivo"), "nota.txt");
  zip.Close();

  EXPECT_LT(QFileInfo(archive).size(), xml.size() / 10);  // deflated
  ASSERT_TRUE(TZipFile::IsValid(archive));
  TZipFile read;
  read.Open(archive, zmRead);
  EXPECT_EQ(read.FileCount(), 3);
  EXPECT_EQ(read.FileNames(), QStringList({"35240112345678000199550010000001231000001234.xml",
                                           QString::fromUtf8("Cópia/danfe.pdf"), "nota.txt"}));
  EXPECT_EQ(read.Read("35240112345678000199550010000001231000001234.xml"), xml);
  EXPECT_EQ(read.Read(QString::fromUtf8("Cópia/danfe.pdf")), binary);
  EXPECT_EQ(read.Read("nota.txt"), "sem arquivo");
  EXPECT_THROW(read.Read("outra.txt"), EZipException);
  EXPECT_THROW(read.Add(QByteArray("x"), "x"), EZipException);
}

TEST_F(ZipTest, WritingAgainReplacesTheArchive) {
  const QString archive = Path("a.zip");
  // Both passes open the same path for writing, and just the second pass's entry may remain.
  for (const QString &entry : {QString("first.txt"), QString("second.txt")}) {
    TZipFile zip;
    zip.Open(archive, zmWrite);
    zip.Add(entry.toUtf8(), entry);
    zip.Close();
  }
  TZipFile read;
  read.Open(archive, zmRead);
  EXPECT_EQ(read.FileNames(), QStringList({"second.txt"}));
}

TEST_F(ZipTest, FailuresRaise) {
  TZipFile zip;
  // The same object is used again after each failed Open, so a failure must leave it ready for
  // another.
  EXPECT_THROW(zip.Open(Path("none.zip"), zmRead), EZipException);
  WriteFile(Path("fake.zip"), "not a zip");
  EXPECT_FALSE(TZipFile::IsValid(Path("fake.zip")));
  EXPECT_THROW(zip.Open(Path("fake.zip"), zmRead), EZipException);

  // Opening for writing does not report the missing folder. A failed Add leaves the archive open
  // for the next one, and the error appears at Close, which still ends in zmClosed.
  zip.Open(Path("missing-folder/a.zip"), zmWrite);
  EXPECT_THROW(zip.Add(Path("no-such-file.xml")), EZipException);
  zip.Add(QByteArray("x"), "x.txt");
  EXPECT_THROW(zip.Close(), EZipException);
  EXPECT_EQ(zip.Mode(), zmClosed);
}

}  // namespace
