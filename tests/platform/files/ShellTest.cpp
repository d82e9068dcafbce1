#include "FilesFixtures.h"
#include "Shell.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Call {
  TShellVerb verb;
  QString file;
};

class ShellTest : public ::testing::Test {
protected:
  void SetUp() override {
    previous = SetShellHandler([this](TShellVerb verb, const QString &file) { calls.push_back({verb, file}); });
  }
  void TearDown() override { SetShellHandler(previous); }

  QTemporaryDir dir;
  QString Path(const QString &name) const { return dir.filePath(name); }
  std::vector<Call> calls;
  TShellHandler previous;
};

TEST_F(ShellTest, DocumentsGoToTheHandlerByAbsolutePath) {
  WriteFile(Path("-danfe.pdf"), "%PDF-1.4\n");
  const QString cwd = QDir::currentPath();
  QDir::setCurrent(dir.path());
  const bool opened = ShellOpen("-danfe.pdf");  // relative, and would read as an option
  QDir::setCurrent(cwd);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(ShellPrint(Path("-danfe.pdf")));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].verb, svOpen);
  EXPECT_EQ(calls[0].file, QFileInfo(Path("-danfe.pdf")).absoluteFilePath());
  EXPECT_EQ(calls[1].verb, svPrint);

  EXPECT_FALSE(ShellOpen(Path("none.pdf")));
  EXPECT_FALSE(ShellPrint(dir.path()));  // a folder is no file
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ShellTest, ProgramsAreRefusedByContentAndByName) {
  QByteArray pe(0x100, '\0');
  pe.replace(0, 2, "MZ");
  pe[0x3C] = char(0x80);
  pe.replace(0x80, 4, QByteArray("PE\0\0", 4));

  struct Case {
    const char *name;
    QByteArray content;
    bool program;
  };
  const std::vector<Case> cases = {
      {"anexo.pdf", ReadFile("/bin/true"), true},                           // an ELF binary under a document's name
      {"anexo.xml", "#!/bin/sh\nrm -rf ~\n", true},                         // a script
      {"nota.pdf", pe, true},                                              // a Windows program
      {"leia.txt", "[Desktop Entry]\nType=Application\nExec=sh\n", true},  // a launcher
      {"boleto.exe", "%PDF-1.4\n", true},                                  // a program's name
      {"setup.sh", "echo\n", true},
      {"ferramenta.jar", "PK\x03\x04", true},
      {"danfe.pdf", "%PDF-1.4\n", false},
      {"clientes.csv", "MZ Transportes;SP\n", false},  // "MZ" without a program header
      {"nota.xml", "<?xml version=\"1.0\"?><nfeProc/>", false},
  };
  for (const Case &c : cases) {
    WriteFile(Path(c.name), c.content);
    calls.clear();
    if (c.program) {
      EXPECT_THROW(ShellOpen(Path(c.name)), EShellRefused) << c.name;
      EXPECT_THROW(ShellPrint(Path(c.name)), EShellRefused) << c.name;
      EXPECT_TRUE(calls.empty()) << c.name;
    } else {
      EXPECT_TRUE(ShellOpen(Path(c.name))) << c.name;
      EXPECT_EQ(calls.size(), 1u) << c.name;
    }
  }

  // The execute bit alone does not make a program: shared folders set it on every file.
  WriteFile(Path("share.pdf"), "%PDF-1.4\n");
  QFile::setPermissions(Path("share.pdf"), QFile::permissions(Path("share.pdf")) | QFile::ExeOwner);
  EXPECT_TRUE(ShellOpen(Path("share.pdf")));
}

TEST_F(ShellTest, ProgramsGetTheirArgumentsOneByOne) {
  const QString cwd = QDir::currentPath();
  QDir::setCurrent(dir.path());
  const bool started = ExecuteProgram("touch", {"a b; touch injected"}, true);
  QDir::setCurrent(cwd);
  EXPECT_TRUE(started);
  EXPECT_TRUE(QFile::exists(Path("a b; touch injected")));  // one argument, there as soon as the call returns
  EXPECT_FALSE(QFile::exists(Path("injected")));

  EXPECT_TRUE(ExecuteProgram("false", {}, true));  // started: its exit code is not the answer
  EXPECT_FALSE(ExecuteProgram(Path("no-such-program"), {}, true));
  EXPECT_FALSE(ExecuteProgram(Path("no-such-program"), {}, false));
}

}  // namespace
