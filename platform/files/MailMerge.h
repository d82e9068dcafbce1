#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

// Mail merge of text-processor documents (the role of Word's and OpenOffice's
// find-and-replace over a document), their conversion to PDF and their printing.
//
// The documents are Office Open XML text documents (.docx) and OpenDocument texts
// (.odt), both zip archives of XML parts. The merge is done by this unit; only the
// conversion to PDF runs an outside program, LibreOffice without a screen.

// A document that cannot be merged (not a zip, neither format, a part that is not
// XML), a conversion or a print that failed. The message says which.
class EMailMergeError : public std::runtime_error {
public:
  explicit EMailMergeError(const QString &message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};

enum TMergeFormat { mfUnknown, mfDocx, mfOdt };

// The format by the archive's parts (word/document.xml, or content.xml with an
// OpenDocument text mimetype); mfUnknown for anything else, including bytes that are
// not a zip.
TMergeFormat MergeFormatOf(const QByteArray &Document);

// One tag and its replacement: Name is the text between the tag's marks.
using TMergeValues = QList<QPair<QString, QString>>;

// The document with every tag Open + name + Close replaced by its value, the name
// matched without regard to letter case, in the body, headers, footers and footnotes
// (.docx) or in the content and styles (.odt). A tag whose text the editor split over
// several runs of one paragraph is joined into its first run before it is replaced;
// the formatting of that first run holds for the value. A line break in a value
// becomes a line break of the document. Tags without a value stay as they are. Other
// parts of the archive are copied unchanged. Raises EMailMergeError as above.
QByteArray MergeDocument(const QByteArray &Document, const TMergeValues &Values, const QString &Open = "<<",
                         const QString &Close = ">>");
// The tag names found in the document's text, upper-cased, each once, in order.
QStringList MergeTags(const QByteArray &Document, const QString &Open = "<<", const QString &Close = ">>");

// ---- The office converter ------------------------------------------------------------

// The converter program: by default "soffice" found on the PATH (LibreOffice, Debian
// package libreoffice-writer-nogui); KOVRA_OFFICE_PROGRAM names another. An empty
// argument puts the default back.
void SetOfficeProgram(const QString &Program);
// Whether the converter can be found (the role of "is Word or OpenOffice installed").
bool OfficeAvailable();
// Converts the document into a PDF beside it in OutputFolder (same base name, ".pdf")
// and answers its path. The converter runs without a screen, with a profile folder of
// its own under ProfileFolder (created when missing), so that a first start works where
// HOME is unset or read-only; an empty ProfileFolder takes one under the temporary
// folder. Raises EMailMergeError when the converter is missing, fails or leaves no PDF.
QString ConvertToPdf(const QString &Document, const QString &OutputFolder, const QString &ProfileFolder = {});

// ---- Printing a document and waiting for the spooler --------------------------------

// The programs that submit and list CUPS jobs ("lp", "lpstat"); tests point them at
// stand-ins. Empty arguments put the defaults back.
void SetSpoolerPrograms(const QString &Lp, const QString &Lpstat);
// Sends a file (a PDF) to the CUPS queue (the default destination when Printer is
// empty) with the number of copies (1 when below 1); answers the job id ("queue-12").
// Raises EMailMergeError with the spooler's own text when the job is refused.
QString PrintFile(const QString &FileName, const QString &Printer, int Copies, const QString &Title = {});
// Whether the job is still in the printer's queue. A queue that cannot be read
// counts as empty.
bool JobPending(const QString &JobId);
// Polls the job every StepMs milliseconds until it has left the queue, waiting each
// step through the spooler clock below. Answers the number of steps waited.
int WaitForJob(const QString &JobId, int StepMs = 500);
// The spooler clock: how one polling step waits. The default sleeps with the
// application's events flowing; tests count the steps. An empty function puts it back.
using TSpoolerSleep = std::function<void(int Milliseconds)>;
TSpoolerSleep SetSpoolerSleep(TSpoolerSleep Sleep);
