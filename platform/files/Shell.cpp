/*
 * Opens and prints documents through a replaceable handler, and starts programs on explicit
 * request. ShellOpen and ShellPrint both go through Run, which checks that the file exists,
 * refuses programs by content and name, and then passes the absolute path to the current handler.
 * That handler is shared by the whole process and guarded by a mutex. ExecuteProgram stands apart:
 * it uses neither the handler nor the program check.
 */
#include "Shell.h"

#include "PdfPages.h"
#include "Printers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSet>
#include <mutex>

namespace {

// A PDF is shown and printed by the program itself, so that no outside viewer is
// needed; other documents go to the desktop's viewer.
void DesktopHandler(TShellVerb verb, const QString &fileName) {
  // The built-in preview needs a QApplication, as it shows a window; without one, a PDF goes to
  // xdg-open like other documents. Printing does not depend on the type.
  const bool pdf = QMimeDatabase().mimeTypeForFile(fileName).inherits(QStringLiteral("application/pdf"));
  if (verb == svPrint)
    printers::SendFile(fileName, printers::Current(), QFileInfo(fileName).completeBaseName());
  else if (pdf && qobject_cast<QApplication *>(QCoreApplication::instance()))
    PreviewPdf(fileName, QFileInfo(fileName).fileName());
  else
    QProcess::startDetached("xdg-open", {fileName});
}

std::mutex handlerLock;
// Callers hold handlerLock while they use the returned reference.
TShellHandler &CurrentHandler() {
  static TShellHandler handler = DesktopHandler;
  return handler;
}

// Types whose opening starts a program rather than showing a document.
const QStringList programTypes = {
    "application/x-executable",      "application/x-sharedlib",   "application/x-pie-executable",
    "application/x-shellscript",     "application/x-desktop",     "application/x-ms-dos-executable",
    "application/x-msdownload",      "application/x-msi",         "application/x-ms-shortcut",
    "application/java-archive",      "application/x-java-jnlp-file", "application/x-perl",
    "application/x-ruby",            "text/x-python",             "text/x-python3",
    "application/x-php",             "application/vnd.appimage",  "application/x-iso9660-appimage",
    "application/x-bat",             "application/x-msdos-program",
};

// Names that Windows or a Linux desktop would run, whatever the content says.
const QSet<QString> programExtensions = {
    "exe", "com", "bat", "cmd", "scr", "pif", "msi", "msp", "cpl", "vbs", "vbe", "js",  "jse", "wsf",
    "wsh", "ps1", "hta", "lnk", "jar", "sh",  "bash", "csh", "ksh", "zsh", "run", "bin", "desktop",
    "appimage", "py", "pl", "rb", "php", "command", "so", "out", "elf",
};

// Executable headers (ELF; a Windows program's "MZ" with the "PE" signature it points
// to), a script's "#!", a desktop launcher.
bool HasProgramHeader(const QString &fileName) {
  QFile file(fileName);
  // An unreadable file counts as having no program header, which leaves IsProgramFile to judge it
  // by name.
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(4096);
  // The literal is split because "\x7FELF" would take the E as another hexadecimal digit.
  if (head.startsWith("\x7F" "ELF") || head.startsWith("#!")) return true;
  if (head.trimmed().startsWith("[Desktop Entry]")) return true;
  if (head.startsWith("MZ") && head.size() >= 0x40) {
    // Bytes 0x3C to 0x3F hold the signature's position, lowest byte first: 00 01 00 00 means 256.
    // The quint8 casts keep bytes above 0x7F from turning negative, and the size check above
    // ensures that all four were read.
    const quint32 offset = quint8(head[0x3C]) | quint8(head[0x3D]) << 8 | quint8(head[0x3E]) << 16 |
                           quint32(quint8(head[0x3F])) << 24;
    if (!file.seek(offset)) return false;
    const QByteArray signature = file.read(2);
    return signature == "PE" || signature == "NE" || signature == "LE";
  }
  return false;
}

bool IsProgramType(const QMimeType &type) {
  // inherits also follows parent types, so a type derived from a listed one is caught too.
  for (const QString &name : programTypes)
    if (type.inherits(name)) return true;
  return false;
}

bool Run(TShellVerb verb, const QString &fileName) {
  const QFileInfo info(fileName);
  if (!info.exists() || !info.isFile()) return false;
  if (IsProgramFile(fileName))
    throw EShellRefused(QString("%1 é um programa, não um documento: não será aberto").arg(fileName));
  TShellHandler handler;
  {
    // The handler is copied under the lock and called after its release, so a slow handler blocks
    // nobody and one that calls SetShellHandler does not deadlock.
    std::lock_guard<std::mutex> guard(handlerLock);
    handler = CurrentHandler();
  }
  handler(verb, info.absoluteFilePath());  // absolute: a name starting with "-" is no option
  return true;
}

}  // namespace

TShellHandler SetShellHandler(TShellHandler Handler) {
  std::lock_guard<std::mutex> guard(handlerLock);
  TShellHandler previous = CurrentHandler();
  CurrentHandler() = Handler ? std::move(Handler) : TShellHandler(DesktopHandler);
  return previous;
}

bool ShellOpen(const QString &FileName) { return Run(svOpen, FileName); }

bool ShellPrint(const QString &FileName) { return Run(svPrint, FileName); }

bool IsProgramFile(const QString &FileName) {
  // Content comes first, so a script renamed to "note.txt" is still caught. The suffix is what
  // follows the last dot, in lower case: "invoice.pdf.EXE" gives "exe". The final lookup goes by
  // name alone and covers extensions missing from the set.
  if (HasProgramHeader(FileName)) return true;
  if (programExtensions.contains(QFileInfo(FileName).suffix().toLower())) return true;
  return IsProgramType(QMimeDatabase().mimeTypeForFile(FileName, QMimeDatabase::MatchExtension));
}

bool ExecuteProgram(const QString &Program, const QStringList &Arguments, bool Wait) {
  // True here means that the program started; how it ends is not known.
  if (!Wait) return QProcess::startDetached(Program, Arguments);
  QProcess process;
  process.start(Program, Arguments);
  if (!process.waitForStarted()) return false;
  // Waits in slices of 50 ms so that events run in between. Those events can call back into the
  // application, so callers must expect to be re-entered during the wait.
  while (!process.waitForFinished(50)) {
    // waitForFinished also answers false for a process that has already ended, and without this
    // test the loop would not stop.
    if (process.state() == QProcess::NotRunning) break;
    if (QCoreApplication::closingDown()) {
      process.kill();  // cannot outlive the QProcess that owns it
      process.waitForFinished();
      break;
    }
    QCoreApplication::processEvents();
  }
  // The exit code is not looked at: a program that started and then failed also answers true.
  return true;
}
