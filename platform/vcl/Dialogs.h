#pragma once
#include <Classes.h>

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

class TForm;

// Modal results, as the forms and message boxes return them.
using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                       mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11;
// Application->MessageBox flags and answers (the Windows values).
constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
              MB_RETRYCANCEL = 0x5, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONHAND = 0x10,
              MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONEXCLAMATION = 0x30,
              MB_ICONINFORMATION = 0x40, MB_ICONASTERISK = 0x40, MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100,
              MB_DEFBUTTON3 = 0x200;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose };

// A set of message-box buttons: MessageDlg(text, mtConfirmation, {mbYes, mbNo}, 0).
class TMsgDlgButtons {
public:
  TMsgDlgButtons() = default;
  TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
    for (TMsgDlgBtn b : buttons) bits |= 1u << b;
  }
  bool Contains(TMsgDlgBtn b) const { return bits & (1u << b); }
  bool Empty() const { return bits == 0; }
  unsigned Bits() const { return bits; }

private:
  unsigned bits = 0;
};
inline const TMsgDlgButtons mbYesNo{mbYes, mbNo}, mbYesNoCancel{mbYes, mbNo, mbCancel}, mbOKCancel{mbOK, mbCancel},
    mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// Every dialog of the screens goes through one service: production shows Qt
// dialogs, tests install a scripted service.
enum TDialogKind { dkMessage, dkMessageBox, dkInput, dkOpenFile, dkSaveFile, dkFolder, dkPrint, dkModalForm };

struct TDialogRequest {
  TDialogKind Kind = dkMessage;
  QString Caption;
  QString Text;                 // the message, the input prompt, the form's name
  TMsgDlgType Type = mtCustom;  // dkMessage
  TMsgDlgButtons Buttons;       // dkMessage
  int Flags = 0;                // dkMessageBox: MB_ flags
  QString Value;                // dkInput: the value offered; file dialogs: the file name offered
  QString Filter;               // file dialogs, VCL form: "Description|*.ext|..."
  int FilterIndex = 1;
  QString InitialDir;
  bool MultiSelect = false;
  bool OverwritePrompt = false;
};

struct TDialogReply {
  int Result = mrCancel;  // modal result, or IDxx of a message box; mrOk when a picker was confirmed
  QString Value;          // input text, chosen file or folder, printer name
  QStringList Files;
  int FilterIndex = 1;
};

class TDialogService {
public:
  virtual ~TDialogService() = default;
  virtual TDialogReply Execute(const TDialogRequest &request) = 0;
  // Runs a form that ShowModal has shown, until it sets its ModalResult.
  virtual void RunModal(TForm &form) = 0;
};

// The service in use; SetDialogService returns the previous one (nullptr puts
// the Qt dialogs back).
TDialogService *DialogService();
TDialogService *SetDialogService(TDialogService *service);

// The scripted service of the tests. Every call is recorded; answers are taken
// in order from the queue, each optionally checked against the kind and a piece
// of the dialog's text. A dialog that no queued answer fits, or a modal form no
// handler was queued for, is reported through OnUnexpected with its text and
// answered with Cancel. Installs itself while it lives.
class TScriptedDialogs : public TDialogService {
public:
  struct Call {
    TDialogRequest Request;
    TDialogReply Reply;
    bool Expected = true;
  };

  TScriptedDialogs();
  ~TScriptedDialogs() override;

  // A message or message box answered with a result (mrYes, IDNO ...).
  TScriptedDialogs &Answer(int result, const QString &textContains = {});
  // An input box answered with a text (or cancelled).
  TScriptedDialogs &AnswerInput(const QString &value, bool ok = true, const QString &textContains = {});
  // A file, folder or print dialog confirmed with a value, or cancelled with an empty one.
  TScriptedDialogs &AnswerFile(const QString &fileName, int filterIndex = 1);
  TScriptedDialogs &AnswerFolder(const QString &folder);
  TScriptedDialogs &AnswerPrint(bool ok, const QString &printer = {});
  // A modal form (matched by its name or class name) driven by a handler that
  // sets its ModalResult, usually by clicking its buttons.
  TScriptedDialogs &OnModal(const QString &formNameOrClass, std::function<void(TForm &)> drive);

  const std::vector<Call> &Calls() const { return calls; }
  QStringList Texts() const;  // the text of every call, in order
  const QStringList &Unexpected() const { return unexpected; }
  int Pending() const { return int(queue.size()); }

  // Told about every dialog that nothing was queued for; records it by default.
  std::function<void(const QString &description)> OnUnexpected;

  TDialogReply Execute(const TDialogRequest &request) override;
  void RunModal(TForm &form) override;

private:
  struct Scripted {
    std::vector<TDialogKind> Kinds;
    QString TextContains;
    TDialogReply Reply;
    std::function<void(TForm &)> Drive;
  };
  void Report(const QString &description);
  TDialogService *previous;
  std::deque<Scripted> queue;
  std::vector<Call> calls;
  QStringList unexpected;
};

// Installed while a flow runs with nobody to answer (an unattended import): a message or
// message box is raised as an Exception with its text, so the flow ends on its own log rather
// than waiting. Other dialogs and modal forms go on to the service it replaced when
// `othersGoOn`, and are raised as well otherwise.
class TUnattendedDialogs : public TDialogService {
public:
  explicit TUnattendedDialogs(bool othersGoOn);
  ~TUnattendedDialogs() override;
  TDialogReply Execute(const TDialogRequest &request) override;
  void RunModal(TForm &form) override;

private:
  bool othersGoOn;
  TDialogService *answering;  // the service in use before, which others go on to
  TDialogService *previous;   // what is put back (nullptr for the Qt dialogs)
};

int MessageDlg(const QString &Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx = 0);
void ShowMessage(const QString &Msg);
QString InputBox(const QString &ACaption, const QString &APrompt, const QString &ADefault);
bool InputQuery(const QString &ACaption, const QString &APrompt, QString &Value);
bool SelectDirectory(const QString &Caption, const QString &Root, QString &Directory);

enum TOpenOption { ofOverwritePrompt = 1, ofAllowMultiSelect = 2, ofFileMustExist = 4 };

class TOpenDialog : public TComponent {
public:
  using TComponent::TComponent;
  virtual bool Execute();
  QString FileName() const { return fileName; }
  void SetFileName(const QString &value) { fileName = value; }
  QStringList Files() const { return files; }
  QString Filter() const { return filter; }
  void SetFilter(const QString &value) { filter = value; }
  int FilterIndex() const { return filterIndex; }
  void SetFilterIndex(int value) { filterIndex = value; }
  QString InitialDir() const { return initialDir; }
  void SetInitialDir(const QString &value) { initialDir = value; }
  QString DefaultExt() const { return defaultExt; }
  void SetDefaultExt(const QString &value) { defaultExt = value; }
  QString Title() const { return title; }
  void SetTitle(const QString &value) { title = value; }
  int Options() const { return options; }
  void SetOptions(int value) { options = value; }

protected:
  bool Run(TDialogKind kind);

private:
  QString fileName, filter, initialDir, defaultExt, title;
  QStringList files;
  int filterIndex = 1;
  int options = 0;
};

// A name typed without an extension gets the chosen filter's extension when a
// default extension is set, as the Windows dialog does.
class TSaveDialog : public TOpenDialog {
public:
  using TOpenDialog::TOpenDialog;
  bool Execute() override;
};

class TPrintDialog : public TComponent {
public:
  using TComponent::TComponent;
  bool Execute();
  // The chosen printer, or the path of the file a print to file goes to.
  QString PrinterName() const { return printerName; }
  int Copies() const { return copies; }
  void SetCopies(int value) { copies = value; }

private:
  QString printerName;
  int copies = 1;
};
