#include "Printers.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>

#include <cups/cups.h>

namespace printers {
namespace {

QString &LpProgram() {
  static QString program = QStringLiteral("lp");
  return program;
}

QHash<QString, QString> &PortTable() {
  static QHash<QString, QString> table;
  return table;
}

QString &LpoptionsProgram() {
  static QString program = QStringLiteral("lpoptions");
  return program;
}

QString &CurrentQueue() {
  static QString queue;
  return queue;
}

// Runs lpoptions; its own error text when it fails.
void RunLpoptions(const QStringList &arguments) {
  QProcess p;
  p.start(LpoptionsProgram(), arguments);
  if (!p.waitForStarted(10000)) throw EPrinterError(QStringLiteral("Cannot start %1").arg(LpoptionsProgram()));
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
    throw EPrinterError(QStringLiteral("%1 did not answer in time").arg(LpoptionsProgram()));
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    const QString error = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    const QString output = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    throw EPrinterError(error.isEmpty() ? output : error);
  }
}

bool IsPath(const QString &target) { return target.startsWith('/') || target.startsWith(QLatin1String("./")); }

}  // namespace

QStringList Available() {
  cups_dest_t *dests = nullptr;
  const int count = cupsGetDests(&dests);
  QStringList names;
  for (int i = 0; i < count; ++i) names << QString::fromUtf8(dests[i].name);
  cupsFreeDests(count, dests);
  return names;
}

QString Default() {
  cups_dest_t *dests = nullptr;
  const int count = cupsGetDests(&dests);
  QString name;
  if (cups_dest_t *dest = cupsGetDest(nullptr, nullptr, count, dests)) name = QString::fromUtf8(dest->name);
  cupsFreeDests(count, dests);
  return name;
}

void SetPortTarget(const QString &port, const QString &target) { PortTable().insert(port.toUpper(), target); }

QString PortTarget(const QString &port) {
  const QString mapped = PortTable().value(port.toUpper());
  if (!mapped.isEmpty()) return mapped;
  if (IsPath(port) || Available().contains(port)) return port;
  const QString fallback = Default();
  if (fallback.isEmpty())
    throw EPrinterError(QStringLiteral("Printer port \"%1\" has no printer: no port target is set and CUPS has no default printer").arg(port));
  return fallback;
}

void SetLpProgram(const QString &program) { LpProgram() = program; }

QString Current() { return CurrentQueue().isEmpty() ? Default() : CurrentQueue(); }
void SetCurrent(const QString &queue) { CurrentQueue() = queue; }
void SetLpoptionsProgram(const QString &program) { LpoptionsProgram() = program; }

void SetCustomForm(const QString &queue, const QString &name, double widthMm, double heightMm) {
  const QString media = QStringLiteral("media=Custom.%1x%2mm").arg(widthMm).arg(heightMm);
  const QString instance = queue + '/' + name;
  RunLpoptions({"-p", queue});  // the queue must be known
  RunLpoptions({"-x", instance});
  RunLpoptions({"-p", instance, "-o", media});
  RunLpoptions({"-p", queue, "-o", media});
}

QString SendRaw(const QByteArray &data, const QString &queue, const QString &title) {
  if (queue.isEmpty()) throw EPrinterError(QStringLiteral("No printer was chosen and CUPS has no default printer"));
  QProcess lp;
  QStringList arguments{"-d", queue, "-o", "raw"};
  if (!title.isEmpty()) arguments << "-t" << title;
  lp.start(LpProgram(), arguments);
  if (!lp.waitForStarted(10000))
    throw EPrinterError(QStringLiteral("Printer \"%1\" is not available: cannot start %2").arg(queue, LpProgram()));
  lp.write(data);
  lp.closeWriteChannel();
  if (!lp.waitForFinished(60000)) {
    lp.kill();
    lp.waitForFinished();
    throw EPrinterError(QStringLiteral("Printer \"%1\" did not accept the job in time").arg(queue));
  }
  const QString output = QString::fromLocal8Bit(lp.readAllStandardOutput()).trimmed();
  const QString error = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
  if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
    throw EPrinterError(QStringLiteral("Printer \"%1\" is not available: %2").arg(queue, error.isEmpty() ? output : error));
  return output;
}

QString Deliver(const QByteArray &data, const QString &target, const QString &title) {
  if (!IsPath(target)) return SendRaw(data, target, title);
  QFile file(target);
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush())
    throw EPrinterError(QStringLiteral("Cannot write the print to %1: %2").arg(target, file.errorString()));
  return target;
}

QString SendRawFile(const QString &path, const QString &portOrQueue) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw EPrinterError(QStringLiteral("Cannot read the print file %1: %2").arg(path, file.errorString()));
  const QString upper = portOrQueue.toUpper();
  const bool isPort = upper == QLatin1String("PRN") || upper.startsWith(QLatin1String("LPT")) || upper.startsWith(QLatin1String("COM"));
  const QString target = isPort ? PortTarget(portOrQueue) : portOrQueue;
  return Deliver(file.readAll(), target, QFileInfo(path).fileName());
}

}  // namespace printers
