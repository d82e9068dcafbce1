#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

// A print that could not be done: the printer or port is unknown or refused
// the job, or an output file could not be written. The message says which.
class EPrinterError : public std::runtime_error {
public:
  explicit EPrinterError(const QString &message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};

// The machine's printers, as CUPS knows them.
namespace printers {

QStringList Available();
QString Default();  // empty when CUPS has no default destination

// Where a printer port of the original installations ("LPT1", "PRN") sends its
// jobs here: a CUPS queue name, or a path (a device such as /dev/usb/lp0, or a
// file). A port without an entry that names a CUPS queue or a path goes there;
// any other goes to the default CUPS destination.
void SetPortTarget(const QString &port, const QString &target);
QString PortTarget(const QString &port);

// Sends bytes unchanged to a CUPS queue ("lp -d queue -o raw"); returns the
// request id. Throws EPrinterError when the queue is unknown or refuses the job.
QString SendRaw(const QByteArray &data, const QString &queue, const QString &title);
// Sends a file raw to a port or queue, as "type file > PRN" did.
QString SendRawFile(const QString &path, const QString &portOrQueue);
// Writes bytes to a target that is a path, or sends them to a queue.
QString Deliver(const QByteArray &data, const QString &target, const QString &title);

// The program that submits jobs; tests point it at a stand-in.
void SetLpProgram(const QString &program);

// The printer a job goes to when it names none (the printer chosen last in this
// process, else CUPS's default); empty when there is neither.
QString Current();
void SetCurrent(const QString &queue);

// Installs a paper size of its own on a CUPS queue and chooses it for the queue's
// next jobs, through lpoptions (the user's options file): the size is kept as the
// queue's instance "queue/name" (media Custom.WxHmm), an instance of the same name
// is removed first, so a second call replaces it; then the queue's own media
// option is set to it. Throws EPrinterError with lpoptions' own text when the
// queue is unknown or refuses the option.
void SetCustomForm(const QString &queue, const QString &name, double widthMm, double heightMm);
// The program that keeps the options; tests point it at a stand-in.
void SetLpoptionsProgram(const QString &program);

}  // namespace printers
