/*
 * Checks how the platform layer finds folders, the computer name and libraries on this machine.
 * The workstation tests steer it through environment variables set by ScopedEnv for the length of
 * a block, with TMPDIR pointing at a private temporary folder. The module tests need no fixture
 * and pass Windows-style and Unix-style names to the same functions.
 */
#include "FilesFixtures.h"
#include "Modules.h"
#include "Workstation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class WorkstationTest : public ::testing::Test {
protected:
  QTemporaryDir dir;
  // dir has to stay declared above this member: members are initialised in the order of
  // declaration, and this one reads dir.path().
  ScopedEnv tmp{"TMPDIR", dir.path()};
  ScopedEnv noTemp{"KOVRA_TEMP_DIR", QString()};
  // The default folder carries the numeric user id, so for user 1000 it is kovra-1000 inside
  // TMPDIR.
  QString ownDefault = dir.path() + QString("/kovra-%1").arg(getuid());
};

TEST_F(WorkstationTest, TheTemporaryFolderIsTheUsersOwnWithItsSeparator) {
  const QString temp = TempFolder();
  EXPECT_EQ(temp, ownDefault + "/");
  // In Qt's permission bits the last two hex digits are group and others, so the mask 0x0077 must
  // leave nothing.
  EXPECT_EQ(QFile::permissions(ownDefault) & 0x0077, 0);  // closed to group and others
  EXPECT_EQ(QFileInfo(temp + "notas.pdf").absolutePath(), ownDefault);  // names append directly

  ScopedEnv configured("KOVRA_TEMP_DIR", dir.filePath("configured/temp"));
  EXPECT_EQ(TempFolder(), dir.filePath("configured/temp") + "/");
  EXPECT_TRUE(QFileInfo(dir.filePath("configured/temp")).isDir());
}

TEST_F(WorkstationTest, ADefaultFolderSomeoneElseCouldWriteIsNotUsed) {
  QDir().mkdir(dir.filePath("elsewhere"));
  // The link leads to a real folder, so the empty answer is due to the link itself and not to a
  // missing target.
  ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), ownDefault));  // planted before the user's first run
  EXPECT_EQ(TempFolder(), "");
  // This removes the link and not the folder behind it, which frees the name for the real folder
  // made next.
  QFile::remove(ownDefault);

  QDir().mkdir(ownDefault);
  // The folder is now a real one of the user's own, but group and others may write to it, which is
  // enough to refuse it.
  QFile::setPermissions(ownDefault, QFile::Permissions(0x7777));
  EXPECT_EQ(TempFolder(), "");
}

TEST_F(WorkstationTest, FoldersAndNameOfTheMachine) {
  EXPECT_EQ(WindowsTempFolder(), dir.path() + "/");
  {
    ScopedEnv shared("KOVRA_WINDOWS_TEMP_DIR", "/srv/expedicao");
    EXPECT_EQ(WindowsTempFolder(), "/srv/expedicao/");
  }
  EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
  {
    ScopedEnv program("KOVRA_PROGRAM_DIR", "/opt/kovra/bin/");
    // The trailing separator is dropped here, while the temporary folders above come back with
    // one.
    EXPECT_EQ(ProgramFolder(), "/opt/kovra/bin");
  }

  EXPECT_EQ(SpecialFolder(CSIDL_COMMON_APPDATA), "/var/lib");
  {
    ScopedEnv common("KOVRA_COMMON_APPDATA_DIR", dir.filePath("common"));
    EXPECT_EQ(SpecialFolder(CSIDL_COMMON_APPDATA), dir.filePath("common"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("common")));  // asked for, not created
  }
  EXPECT_FALSE(SpecialFolder(CSIDL_PERSONAL).isEmpty());
  EXPECT_EQ(SpecialFolder(0x0024), "");  // no counterpart here

  // The name is cut at the first dot and then to 15 characters, so "balanca-expedicao-02" becomes
  // "balanca-expedic".
  const QString host = QSysInfo::machineHostName().section('.', 0, 0).left(15);
  EXPECT_EQ(ComputerName(), host);
  ScopedEnv named("KOVRA_COMPUTER_NAME", "balanca-expedicao-02");
  EXPECT_EQ(ComputerName(), "balanca-expedic");
}

// A separator is added just where the folder lacks one; a closing backslash counts as one, and an
// empty folder gives the bare name.
TEST(FileInFolderTest, AFolderWithOrWithoutItsSeparatorNamesTheSameFile) {
  const struct {
    const char *folder, *expected;
  } cases[] = {{"/var/fiscal/xml", "/var/fiscal/xml/a-nfe.xml"},
               {"/var/fiscal/xml/", "/var/fiscal/xml/a-nfe.xml"},
               {"C:\\NFE\\", "C:\\NFE\\a-nfe.xml"},
               {"", "a-nfe.xml"}};
  for (const auto &c : cases) EXPECT_EQ(FileInFolder(c.folder, "a-nfe.xml"), c.expected) << c.folder;
}

TEST(ModulesTest, BuiltInComponentsLoadAndNeedNoRegistration) {
  struct Case {
    const char *file;
    bool loadable, registered;
  };
  // Loading and registering are separate answers: libz.so.1 loads but cannot be registered, while
  // the built-in names succeed at both, whatever folder or letter case they come with.
  for (const Case &c : {Case{"PDFSplitMerge.DLL", true, true},
                        {"C:\\ProgramData\\Albiron\\pdfkit.DLL", true, true},
                        {"/var/lib/Albiron/pdfsplitmerge.dll", true, true},
                        {"libz.so.1", true, false},  // a real library of this machine
                        {"C:\\Albiron\\DLLSafeTrace.dll", true, true},
                        {"libfoo-missing.dll", false, false}}) {
    EXPECT_EQ(LibraryLoadable(c.file), c.loadable) << c.file;
    EXPECT_EQ(RegisterServer(c.file, true), c.registered) << c.file;
  }
}

// The traceability library is the platform's own: resolved by its file name in any folder, its
// one export by exact name; no other name ever gives a handle.
TEST(ModulesTest, BuiltInTraceabilityLibraryIsResolvedByNameOnly) {
  // The library's name matches in any letter case, but the export's does not: "EnvioXML" finds
  // nothing.
  void *biblioteca = LoadBuiltInLibrary("C:\\Albiron\\DLLSAFETRACE.DLL");
  ASSERT_NE(biblioteca, nullptr);
  EXPECT_NE(BuiltInProcAddress(biblioteca, "envioXML"), nullptr);
  EXPECT_EQ(BuiltInProcAddress(biblioteca, "EnvioXML"), nullptr);
  EXPECT_EQ(BuiltInProcAddress(nullptr, "envioXML"), nullptr);
  FreeBuiltInLibrary(biblioteca);
  for (const char *outro : {"libz.so.1", "PDFSplitMerge.DLL", "/tmp/DLLSafeTrace.so", ""})
    EXPECT_EQ(LoadBuiltInLibrary(outro), nullptr) << outro;
}

}  // namespace
