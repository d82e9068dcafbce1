#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

// Raised instead of handing a program (an executable, a script, a launcher) to the
// desktop: a document that the system opens or prints may come from a server or from
// the database, and opening it must never run it.
class EShellRefused : public std::runtime_error {
public:
  explicit EShellRefused(const QString &message) : std::runtime_error(message.toStdString()) {}
};

enum TShellVerb { svOpen, svPrint };

// Hands a checked document to the desktop. The default shows a PDF in the program's own
// preview window (any other document with xdg-open) and prints through CUPS on the
// current printer, waiting for CUPS to take the job: a refusal raises EPrinterError
// (printers::LastDestination() then tells where an accepted job went).
using TShellHandler = std::function<void(TShellVerb Verb, const QString &FileName)>;
// Puts a handler in place (tests record the calls with one) and answers the previous
// one; an empty handler restores the default.
TShellHandler SetShellHandler(TShellHandler Handler);

// The shell's "open" and "print" verbs on a document: false when the file does not
// exist; EShellRefused when it is a program; otherwise the absolute path goes to the
// handler and the answer is true.
bool ShellOpen(const QString &FileName);
bool ShellPrint(const QString &FileName);

// Whether the file is a program rather than a document, judged by its content (an
// executable or script header, a desktop launcher) and by its name (the types of
// programs and launchers on Linux and Windows).
bool IsProgramFile(const QString &FileName);

// Starts a program with its arguments passed one by one, never through a shell. With
// Wait set, returns when the program ends (or the application is shutting down),
// keeping the application's events flowing meanwhile. False when it could not start.
bool ExecuteProgram(const QString &Program, const QStringList &Arguments, bool Wait);
