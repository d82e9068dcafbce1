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

// The machine's printers, as CUPS knows them. The messages of a failed print are the
// platform's own, in Portuguese: a caller adds which document did not print.
namespace printers {

QStringList Available();
QString Default();  // empty when CUPS has no default destination
// The text printer's queue when a job names none: KOVRA_TEXT_PRINTER (a raw queue),
// else Default(). Raw ESC/P bytes must not reach a queue that converts documents.
QString TextDefault();

// Where a printer port of the original installations ("LPT1", "PRN") sends its
// jobs here: a CUPS queue name, or a path (a device such as /dev/usb/lp0, or a
// file). Entries come from SetPortTarget, then from the setting KOVRA_PRINTER_PORTS
// ("LPT2=queue;\\servidor\fila=/dev/usb/lp1", port names without regard to case). A port
// without an entry that names a CUPS queue or a path goes there; any other goes to the
// text printer's default (TextDefault).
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

// Prints a document file (PDF, PostScript, text) on a queue through CUPS's filters
// ("lp -d queue -t title -- file"); returns where it went, for the user (Describe).
// With PrintFolder() set, the file is copied there instead (NextFile) and that path
// is returned. Throws EPrinterError when the file cannot be read, there is no queue
// or the queue refuses the job.
QString SendFile(const QString &path, const QString &queue, const QString &title);

// Why a write failed (errno), as the clerk reads it: the disk full, the folder gone, no right
// to write ...
QString WriteFailure(int error);
// Writes the bytes as the file, whole, or throws EPrinterError naming the file and why;
// a write that fails leaves no file behind (nor a part of one).
void WriteFile(const QString &path, const QByteArray &bytes);

// The folder that stands for every printer while it is set (KOVRA_PRINT_TO): headless
// runs and tests print there, without CUPS.
QString PrintFolder();
// The next numbered file of a folder: "NNN-title.extension", NNN one above the
// highest number the folder's files start with; the title reduced to letters,
// digits, "_" and "-". Throws EPrinterError when the folder cannot be made.
QString NextFile(const QString &folder, const QString &title, const QString &extension);

// The queue a job goes to: the name given, else the current printer (Current). Throws
// EPrinterError when there is none (NoPrinterMessage) or CUPS does not know it.
QString Resolve(const QString &queue);
// The message of a print with no printer to go to: names what to set up.
QString NoPrinterMessage();
// Where the last job of this program went, as Describe tells it (a queue and its
// location, or the file written); empty before the first. Set by every print of this
// folder's classes, so that a screen can tell the user where to look; each shows it on
// screen too (PrintNotice.h).
QString LastDestination();
void SetLastDestination(const QString &destination);
// A queue as the user is told of it: its name and, when CUPS gives one, its location
// ("KOVRA_PDF" (arquivos PDF em /pasta)). A path stays a path.
QString Describe(const QString &queueOrPath);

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
