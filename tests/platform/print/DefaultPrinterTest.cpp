// The default printer as CUPS itself finds it, on a scheduler of the test's own (a cupsd on a
// free local port, its files in a temporary folder), with no PRINTER or LPDEST variable.
#include "Printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Binding to port 0 makes the kernel pick an unused port, and getsockname then tells which one.
// The socket is closed before returning so that cupsd can bind to the same port.
int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  bind(s, reinterpret_cast<sockaddr *>(&address), size);
  getsockname(s, reinterpret_cast<sockaddr *>(&address), &size);
  close(s);
  return ntohs(address.sin_port);
}

// Starts a scheduler for a test and points this process's environment at it, then puts the
// environment back. gtest calls TearDown even when SetUp skipped or failed early; the list of
// saved variables is then empty or partial, and just what was changed is restored.
class PrivateCups : public ::testing::Test {
protected:
  void SetUp() override {
    if (!QFile::exists("/usr/sbin/cupsd") || !QFile::exists("/usr/sbin/lpadmin")) GTEST_SKIP() << "no cupsd here";
    ASSERT_TRUE(dir.isValid());
    for (const char *sub : {"spool", "cache", "state", "tmp", "log", "home"}) QDir(dir.path()).mkpath(sub);
    server = QStringLiteral("127.0.0.1:%1").arg(FreePort());
    // Listens on the loopback port alone and asks for no authentication, so lpadmin can create
    // queues without a password or root rights.
    Write("cupsd.conf", QStringLiteral("Listen %1\nLogLevel warn\nDefaultAuthType None\n"
                                       "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                       "<Location /admin>\nOrder allow,deny\nAllow all\n</Location>\n"
                                       "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                            .arg(server));
    Write("cups-files.conf", QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                            "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                            "PageLog %1/log/page_log\n")
                                 .arg(dir.path()));
    // -f keeps cupsd in the foreground as a child of this process; if it detached, TearDown would
    // have nothing to terminate.
    cupsd.start("/usr/sbin/cupsd", {"-f", "-c", dir.filePath("cupsd.conf"), "-s", dir.filePath("cups-files.conf")});
    ASSERT_TRUE(cupsd.waitForStarted());
    for (const char *name : {"PRINTER", "LPDEST", "KOVRA_TEXT_PRINTER"}) {
      // Saved before it is removed. qgetenv gives a null array for a variable that was not set,
      // and TearDown uses this to unset it again instead of leaving it empty.
      saved.append({name, qgetenv(name)});
      qunsetenv(name);
    }
    saved.append({"CUPS_SERVER", qgetenv("CUPS_SERVER")});
    saved.append({"HOME", qgetenv("HOME")});
    qputenv("CUPS_SERVER", server.toUtf8());
    qputenv("HOME", dir.filePath("home").toUtf8());  // no lpoptions of the user's
    cupsSetServer(nullptr);  // CUPS reads CUPS_SERVER again (an earlier test may have pointed it elsewhere)
    // waitForStarted only means that the process was launched, not that it answers yet. This asks
    // up to 100 times, pausing 50 ms after a failure, so about 5 seconds plus the time lpstat
    // itself takes.
    for (int i = 0; i < 100 && Run("lpstat", {"-r"}) != 0; ++i) QThread::msleep(50);
    ASSERT_EQ(Run("lpstat", {"-r"}), 0) << "the test's cupsd did not start";
  }
  void TearDown() override {
    for (const auto &[name, value] : saved)
      value.isNull() ? qunsetenv(name) : qputenv(name, value);
    // Makes CUPS drop the test's server and go back to the restored environment, so later tests do
    // not talk to a scheduler that is gone.
    cupsSetServer(nullptr);
    if (cupsd.state() != QProcess::NotRunning) {
      cupsd.terminate();
      cupsd.waitForFinished(5000);
    }
  }
  void Write(const QString &name, const QString &text) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
  }
  int Run(const QString &program, const QStringList &arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(20000);
    // A program that crashed gives -1, so it cannot pass for a success.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }
  // Declared before cupsd and therefore destroyed after it: the process is gone before its folder
  // is removed.
  QTemporaryDir dir;
  QString server;
  QProcess cupsd;
  QList<std::pair<const char *, QByteArray>> saved;
};

}  // namespace

TEST_F(PrivateCups, TheDefaultIsTheSchedulersDefaultAndTheTextPrinterFollowsIt) {
  // Two queues, with the later one made the default below, so code that simply took the first
  // queue would fail.
  ASSERT_EQ(Run("lpadmin", {"-p", "OUTRA", "-E", "-v", "file:/dev/null"}), 0);
  ASSERT_EQ(Run("lpadmin", {"-p", "PADRAO", "-E", "-v", "file:/dev/null"}), 0);
  EXPECT_EQ(printers::Default(), QString()) << "a scheduler without a default has none";

  ASSERT_EQ(Run("lpadmin", {"-d", "PADRAO"}), 0);
  EXPECT_EQ(printers::Default(), QStringLiteral("PADRAO"));
  EXPECT_EQ(printers::TextDefault(), QStringLiteral("PADRAO"));
  // Clears any printer chosen earlier in this process, so that Resolve has to fall back to the
  // default.
  printers::SetCurrent(QString());
  EXPECT_EQ(printers::Resolve(QString()), QStringLiteral("PADRAO")) << "a job naming no queue";
}
