/*
 * Delivers print jobs to CUPS queues, devices and files, by running lp and lpoptions and by
 * reading CUPS's list of destinations. Raw bytes enter through Deliver or SendRaw, and documents
 * through SendFile, which prefers the print folder to any queue. A delivery that succeeds ends in
 * SetLastDestination, which remembers where the job went and shows the notice; one that fails
 * throws EPrinterError before that point. The program names, port table, current queue and last
 * destination are function-local statics shared by the whole process.
 */
#include "Printers.h"
#include "PrintNotice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <fcntl.h>
#include <unistd.h>

namespace printers {
namespace {

// A bare name is looked up on the PATH by QProcess.
QString &LpProgram() {
  static QString program = QStringLiteral("lp");
  return program;
}

// Keys are upper case: SetPortTarget and PortTarget both convert the port name, so "lpt1" and
// "LPT1" are one entry.
QHash<QString, QString> &PortTable() {
  static QHash<QString, QString> table;
  return table;
}

QString &LpoptionsProgram() {
  static QString program = QStringLiteral("lpoptions");
  return program;
}

QString &LastJob() {
  static QString destination;
  return destination;
}

// Empty means that no queue was chosen, and Current then asks CUPS for its default.
QString &CurrentQueue() {
  static QString queue;
  return queue;
}

// Runs lpoptions; its own error text when it fails.
void RunLpoptions(const QStringList &arguments) {
  QProcess p;
  p.start(LpoptionsProgram(), arguments);
  if (!p.waitForStarted(10000))
    throw EPrinterError(QStringLiteral("Não foi possível iniciar %1: o cliente do CUPS (cups-client) está instalado?").arg(LpoptionsProgram()));
  if (!p.waitForFinished(30000)) {
    // The killed process is waited for, so that it has ended before the QProcess object goes out
    // of scope.
    p.kill();
    p.waitForFinished();
    throw EPrinterError(QStringLiteral("%1 não respondeu a tempo").arg(LpoptionsProgram()));
  }
  // The exit code has a meaning only after a normal exit, so a crash is tested for separately.
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    const QString error = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    const QString output = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    throw EPrinterError(error.isEmpty() ? output : error);
  }
}

// Only a leading "/" or "./" makes a path. "out/job.prn" is therefore taken for a queue name,
// while "./out/job.prn" is a file.
bool IsPath(const QString &target) { return target.startsWith('/') || target.startsWith(QLatin1String("./")); }

// The reason the user reads; lp's own text (in the machine's language, English where
// CUPS has no translation) only where no reason is known.
QString Cause(const QString &lpText) {
  // Lower case makes the match independent of how lp capitalises. The first branch that matches
  // wins, so a text with both "not found" and "connect" is reported as an unknown printer.
  const QString text = lpText.toLower();
  QString reason;
  if (text.contains(QLatin1String("does not exist")) || text.contains(QLatin1String("not found")))
    reason = QStringLiteral("a impressora não existe no CUPS");
  else if (text.contains(QLatin1String("not accepting")))
    reason = QStringLiteral("a impressora não está aceitando trabalhos");
  else if (text.contains(QLatin1String("scheduler")) || text.contains(QLatin1String("connect")) ||
           text.contains(QLatin1String("refused")))
    reason = QStringLiteral("o serviço de impressão (CUPS) não está em execução");
  else if (text.contains(QLatin1String("forbidden")) || text.contains(QLatin1String("not authorized")) ||
           text.contains(QLatin1String("permission")))
    reason = QStringLiteral("sem permissão para imprimir nesta impressora");
  // Text that matches no branch is passed on as lp wrote it, and an empty one gets a fixed
  // sentence, so the message does not end in nothing.
  if (reason.isEmpty()) return lpText.isEmpty() ? QStringLiteral("motivo não informado pelo CUPS") : lpText;
  return reason;
}

// Runs lp with the arguments and the bytes as its input; its answer (the request id).
QString RunLp(const QStringList &arguments, const QByteArray &input, const QString &queue) {
  QProcess lp;
  lp.start(LpProgram(), arguments);
  if (!lp.waitForStarted(10000))
    throw EPrinterError(QStringLiteral("A impressora \"%1\" não está disponível: não foi possível iniciar %2 "
                                       "(o cliente do CUPS, cups-client, está instalado?)")
                            .arg(queue, LpProgram()));
  lp.write(input);
  // Closing the channel gives lp its end of file. Without it, an lp that reads the job from its
  // input would wait for more until the timeout. With a file named in the arguments the input is
  // simply empty.
  lp.closeWriteChannel();
  // This wait also moves the buffered input to the process, so the 60 seconds cover handing over
  // the whole job.
  if (!lp.waitForFinished(60000)) {
    lp.kill();
    lp.waitForFinished();
    throw EPrinterError(QStringLiteral("A impressora \"%1\" não aceitou o trabalho a tempo").arg(queue));
  }
  const QString output = QString::fromLocal8Bit(lp.readAllStandardOutput()).trimmed();
  const QString error = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
  if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
    throw EPrinterError(QStringLiteral("A impressora \"%1\" não está disponível: %2").arg(queue, Cause(error.isEmpty() ? output : error)));
  return output;
}

}  // namespace

// A saved instance of a queue ("queue/name") is a separate entry of CUPS's list with the same
// name, so a queue can appear more than once here. When CUPS cannot be reached the list is empty
// and nothing is thrown.
QStringList Available() {
  cups_dest_t *dests = nullptr;
  const int count = cupsGetDests(&dests);
  QStringList names;
  for (int i = 0; i < count; ++i) names << QString::fromUtf8(dests[i].name);
  // Frees the entries with their strings, which is why the names were copied into QStrings first.
  cupsFreeDests(count, dests);
  return names;
}

QString Default() {
  // CUPS's own lookup (LPDEST/PRINTER, the user's lpoptions, then the scheduler's default),
  // as lp and lpstat -d find it; the list of cupsGetDests marks no default on a stock machine.
  cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  const QString name = dest ? QString::fromUtf8(dest->name) : QString();
  // The count has to agree with the pointer: one entry when a default was found, none for null.
  cupsFreeDests(dest ? 1 : 0, dest);
  return name;
}

QString TextDefault() {
  const QString text = qEnvironmentVariable("KOVRA_TEXT_PRINTER");
  return text.isEmpty() ? Default() : text;
}

// A second call for the same port replaces the first. An empty target counts as no entry, so
// PortTarget goes on to the environment setting.
void SetPortTarget(const QString &port, const QString &target) { PortTable().insert(port.toUpper(), target); }

// KOVRA_PRINTER_PORTS: "LPT2=queue;\\servidor\fila=/dev/usb/lp1", port names without regard to case.
static QString ConfiguredPort(const QString &port) {
  for (const QString &entry : QString::fromLocal8Bit(qgetenv("KOVRA_PRINTER_PORTS")).split(';', Qt::SkipEmptyParts)) {
    // The split is at the last "=", so a port name may contain one but a target may not. For
    // "LPT2=queue" the sign is at 4, giving "LPT2" and "queue". An entry without a sign or without
    // a name is passed over, and the first match wins.
    const qsizetype eq = entry.lastIndexOf('=');
    if (eq > 0 && entry.left(eq).trimmed().compare(port, Qt::CaseInsensitive) == 0) return entry.mid(eq + 1).trimmed();
  }
  return {};
}

// The lookup goes from the most specific answer to the least, and asks CUPS only when no entry
// maps the port. A mapped target is returned without checking that it exists; a wrong one shows up
// when the job is delivered.
QString PortTarget(const QString &port) {
  QString mapped = PortTable().value(port.toUpper());
  if (mapped.isEmpty()) mapped = ConfiguredPort(port);
  if (!mapped.isEmpty()) return mapped;
  if (IsPath(port) || Available().contains(port)) return port;
  const QString fallback = TextDefault();
  if (fallback.isEmpty())
    throw EPrinterError(QStringLiteral("A porta de impressora \"%1\" não tem impressora: %2").arg(port, NoPrinterMessage()));
  return fallback;
}

void SetLpProgram(const QString &program) { LpProgram() = program; }

// The default is asked for on each call while no queue is chosen, so a change of CUPS's default is
// followed. SetCurrent with an empty name returns to that state.
QString Current() { return CurrentQueue().isEmpty() ? Default() : CurrentQueue(); }
void SetCurrent(const QString &queue) { CurrentQueue() = queue; }
void SetLpoptionsProgram(const QString &program) { LpoptionsProgram() = program; }

void SetCustomForm(const QString &queue, const QString &name, double widthMm, double heightMm) {
  // Sizes of 210 and 148.5 give "media=Custom.210x148.5mm". QString::arg writes the decimal point
  // regardless of the user's locale, as the option needs.
  const QString media = QStringLiteral("media=Custom.%1x%2mm").arg(widthMm).arg(heightMm);
  const QString instance = queue + '/' + name;
  // Each call throws on failure and so stops the later ones. An unknown queue is caught here,
  // before any option has changed.
  RunLpoptions({"-p", queue});  // the queue must be known
  RunLpoptions({"-x", instance});
  RunLpoptions({"-p", instance, "-o", media});
  RunLpoptions({"-p", queue, "-o", media});
}

// The raw option makes CUPS pass the bytes on without converting them. The queue is not looked up
// beforehand: an unknown one is reported from lp's own answer through Cause. The notice appears
// after lp has accepted the job.
QString SendRaw(const QByteArray &data, const QString &queue, const QString &title) {
  if (queue.isEmpty()) throw EPrinterError(NoPrinterMessage());
  QStringList arguments{"-d", queue, "-o", "raw"};
  if (!title.isEmpty()) arguments << "-t" << title;
  const QString request = RunLp(arguments, data, queue);
  SetLastDestination(Describe(queue));
  return request;
}

QString SendFile(const QString &path, const QString &queue, const QString &title) {
  QFile file(path);
  // Opened even when lp will read the file by itself, so an unreadable file is reported with its
  // reason before a job is made.
  if (!file.open(QIODevice::ReadOnly))
    throw EPrinterError(QStringLiteral("O arquivo %1 não pôde ser lido para impressão: %2").arg(path, file.errorString()));
  // Tested before Resolve, so printing to the folder needs neither a queue nor CUPS. With an empty
  // title and an empty folder, "nota.fiscal.pdf" is stored as "001-nota_fiscal.pdf".
  if (const QString folder = PrintFolder(); !folder.isEmpty()) {
    const QString copy = NextFile(folder, title.isEmpty() ? QFileInfo(path).completeBaseName() : title,
                                  QFileInfo(path).suffix());
    WriteFile(copy, file.readAll());
    SetLastDestination(copy);
    return copy;
  }
  // Unlike SendRaw, this path accepts an empty queue name, and checks the resulting queue against
  // CUPS's list first.
  const QString target = Resolve(queue);
  QStringList arguments{"-d", target};
  if (!title.isEmpty()) arguments << "-t" << title;
  // the file by its absolute name after "--": no name is taken for an option
  arguments << "--" << QFileInfo(path).absoluteFilePath();
  RunLp(arguments, {}, target);
  SetLastDestination(Describe(target));
  return LastDestination();
}

QString LastDestination() { return LastJob(); }
// Stores and shows the same text, so the notice and a later LastDestination agree.
void SetLastDestination(const QString &destination) {
  LastJob() = destination;
  ShowDestination(destination);
}

// Codes with the same meaning for the user share a sentence. Any other code gets the system's
// text, in the machine's language.
QString WriteFailure(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("o disco está cheio");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("a pasta não existe");
    case EACCES:
    case EPERM: return QStringLiteral("não há permissão para gravar ali");
    case EROFS: return QStringLiteral("o disco só aceita leitura");
    case EIO: return QStringLiteral("o disco falhou ao gravar");
    default: return QString::fromLocal8Bit(strerror(error));
  }
}

void WriteFile(const QString &path, const QByteArray &bytes) {
  // written beside it and renamed once whole: the file is there complete or not at all
  const QByteArray target = QFile::encodeName(path), temporary = target + ".gravando";
  // The error comes in by value, taken from errno at the failing call, so close and unlink can
  // change errno without altering the message.
  const auto fail = [&](int error, int fd) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.constData());
    throw EPrinterError(QStringLiteral("A impressão não pôde ser gravada em %1: %2.").arg(path, WriteFailure(error)));
  };
  // The temporary file lies in the target's own folder, so the rename stays within one file
  // system. O_TRUNC discards what an interrupted write may have left there, and O_CLOEXEC keeps
  // the descriptor out of child processes such as lp.
  const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail(errno, -1);
  // write may take fewer bytes than offered: of 10000 it might take 4096, and the next round
  // offers the other 5904. An interrupted call is repeated, and a result of zero is treated as a
  // full disk so that the loop cannot spin.
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail(n < 0 ? errno : ENOSPC, fd);
    done += n;
  }
  // The data is forced to disk before the rename, so the final name does not come to stand for
  // bytes that were still in memory.
  if (::fsync(fd) != 0) fail(errno, fd);
  // After close has been called the descriptor is not closed again, even on an error, hence the
  // -1.
  if (::close(fd) != 0) fail(errno, -1);
  if (::rename(temporary.constData(), target.constData()) != 0) fail(errno, -1);
}

QString PrintFolder() { return qEnvironmentVariable("KOVRA_PRINT_TO"); }

// Chooses a name without creating the file, so the number counts as used only once the caller has
// written something under it.
QString NextFile(const QString &folder, const QString &title, const QString &extension) {
  QDir dir(folder);
  if (!dir.mkpath(QStringLiteral(".")))
    throw EPrinterError(QStringLiteral("A pasta de impressão %1 não pôde ser criada: %2.").arg(folder, WriteFailure(errno)));
  int highest = 0;
  // At least three digits and a hyphen are needed: "014-b.pdf" counts, "12-x.pdf" does not. With
  // 002 and 014 present the next is 015, since gaps are not filled.
  static const QRegularExpression numbered(QStringLiteral("^(\\d{3,})-"));
  for (const QString &name : dir.entryList(QDir::Files)) {
    const auto match = numbered.match(name);
    if (match.hasMatch()) highest = std::max(highest, match.captured(1).toInt());
  }
  QString name = title;
  // A run of other characters becomes a single "_", so "Nota 12/2024" gives "Nota_12_2024" and
  // "Relação" gives "Rela_o". Slashes go too, which keeps the file inside the folder.
  name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
  if (name.isEmpty()) name = QStringLiteral("impressao");
  // The number is padded to three digits and simply grows longer from 1000 on.
  const QString base = QStringLiteral("%1-%2").arg(highest + 1, 3, 10, QLatin1Char('0')).arg(name);
  return dir.filePath(extension.isEmpty() ? base : base + '.' + extension);
}

QString NoPrinterMessage() {
  return QStringLiteral("Nenhuma impressora foi escolhida e não há impressora padrão. Instale uma impressora no "
                        "CUPS e torne-a padrão (por exemplo, a fila PDF do cups-pdf: lpadmin -p PDF -E -v cups-pdf:/ "
                        "-m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd && lpadmin -d PDF), ou escolha uma impressora.");
}

QString Resolve(const QString &queue) {
  const QString target = queue.isEmpty() ? Current() : queue;
  if (target.isEmpty()) throw EPrinterError(NoPrinterMessage());
  // Available returns an empty list both for an unreachable CUPS and for one without queues, which
  // is why the message names both causes.
  if (!Available().contains(target))
    throw EPrinterError(QStringLiteral("A impressora \"%1\" não está disponível: ela não existe no CUPS ou o serviço "
                                       "de impressão (CUPS) não está em execução")
                            .arg(target));
  return target;
}

// The queue "PDF" with the location "Sala 2" becomes: impressora "PDF" (Sala 2). An unknown queue,
// or one without a location, is given by its name alone.
QString Describe(const QString &queueOrPath) {
  if (IsPath(queueOrPath)) return queueOrPath;
  cups_dest_t *dests = nullptr;
  const int count = cupsGetDests(&dests);
  QString location;
  if (cups_dest_t *dest = cupsGetDest(queueOrPath.toUtf8().constData(), nullptr, count, dests))
    location = QString::fromUtf8(cupsGetOption("printer-location", dest->num_options, dest->options));
  cupsFreeDests(count, dests);
  const QString name = QStringLiteral("impressora \"%1\"").arg(queueOrPath);
  return location.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, location);
}

// The result depends on the target: the request id from lp for a queue, the path itself for a
// path.
QString Deliver(const QByteArray &data, const QString &target, const QString &title) {
  if (!IsPath(target)) return SendRaw(data, target, title);
  // a device (a printer's port) takes the bytes as they come; a file is written whole
  if (QFileInfo(target).exists() && !QFileInfo(target).isFile()) {
    QFile device(target);
    // QFile buffers what it is given, so the flush is what brings a device's refusal to light.
    if (!device.open(QIODevice::WriteOnly) || device.write(data) != data.size() || !device.flush())
      throw EPrinterError(QStringLiteral("A impressão não pôde ser enviada para %1: %2").arg(target, device.errorString()));
  } else {
    WriteFile(target, data);
  }
  SetLastDestination(target);
  return target;
}

QString SendRawFile(const QString &path, const QString &portOrQueue) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw EPrinterError(QStringLiteral("O arquivo de impressão %1 não pôde ser lido: %2").arg(path, file.errorString()));
  const QString upper = portOrQueue.toUpper();
  // The test is on the first letters, so a queue called "compras" also counts as a port.
  // PortTarget returns such a name unchanged when nothing maps it and CUPS knows the queue.
  const bool isPort = upper == QLatin1String("PRN") || upper.startsWith(QLatin1String("LPT")) || upper.startsWith(QLatin1String("COM"));
  const QString target = isPort ? PortTarget(portOrQueue) : portOrQueue;
  return Deliver(file.readAll(), target, QFileInfo(path).fileName());
}

}  // namespace printers
