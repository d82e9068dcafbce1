/*
 * Every dialog routine here fills a TDialogRequest, hands it to the service that DialogService()
 * returns and unpacks the TDialogReply. The service is Qt's own dialogs unless another has been
 * installed through SetDialogService. The unattended and the scripted service install themselves
 * when constructed and put the former one back when destroyed, so nested ones must end in reverse
 * order of creation. Modal forms take a second path, RunModal, which works on the form itself and
 * returns no reply.
 */
#include "Dialogs.h"

#include "Forms.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// With no active form the dialogs open without a parent.
QWidget *DialogParent() {
  TForm *form = Screen->ActiveForm();
  return form ? form->Widget() : nullptr;
}

// "Excel XLSX (*.xlsx)|*.XLSX|..." → "Excel XLSX (*.xlsx) (*.XLSX);;..."
QStringList QtFilters(const QString &filter) {
  QStringList result;
  const QStringList parts = filter.split('|');
  // Parts come in pairs of description and patterns; a last description without patterns is
  // dropped. "Text|*.txt;*.csv" gives "Text (*.txt *.csv)", since Qt separates patterns by spaces.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    result << parts[i] + QStringLiteral(" (") + patterns.replace(';', ' ') + ')';
  }
  return result;
}

// The first pattern of a filter counted from 1: for "Text|*.txt|Excel|*.xlsx;*.xls" index 2 reads
// part 3 and gives "*.xlsx". An index outside the filter gives an empty string.
QString PatternOfFilter(const QString &filter, int index) {
  const QStringList parts = filter.split('|');
  const int i = (index - 1) * 2 + 1;
  return i >= 1 && i < parts.size() ? parts[i].section(';', 0, 0).trimmed() : QString();
}

// The production service: Qt's own dialogs over the active form.
class QtDialogs : public TDialogService {
public:
  // Result holds an ID code for dkMessageBox and an mr code for the other kinds, so callers must
  // compare it with the right family.
  TDialogReply Execute(const TDialogRequest &request) override {
    TDialogReply reply;
    switch (request.Kind) {
      case dkMessage:
      case dkMessageBox: reply.Result = Message(request); break;
      case dkInput: {
        bool ok = false;
        reply.Value = QInputDialog::getText(DialogParent(), request.Caption, request.Text, QLineEdit::Normal,
                                            request.Value, &ok);
        reply.Result = ok ? mrOk : mrCancel;
        break;
      }
      case dkOpenFile:
      case dkSaveFile: {
        const QStringList filters = QtFilters(request.Filter);
        // FilterIndex counts from 1 and the list from 0; value() returns an empty string for an
        // index out of range, which leaves the preselection to Qt.
        QString selected = filters.value(request.FilterIndex - 1);
        // filePath leaves an absolute Value as it is, so InitialDir matters only for a bare or
        // relative name.
        const QString start = QDir(request.InitialDir).filePath(request.Value);
        if (request.Kind == dkSaveFile) {
          reply.Value = QFileDialog::getSaveFileName(
              DialogParent(), request.Caption, start, filters.join(QStringLiteral(";;")), &selected,
              request.OverwritePrompt ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
          reply.Files = reply.Value.isEmpty() ? QStringList() : QStringList{reply.Value};
        } else if (request.MultiSelect) {
          reply.Files = QFileDialog::getOpenFileNames(DialogParent(), request.Caption, start,
                                                      filters.join(QStringLiteral(";;")), &selected);
          reply.Value = reply.Files.value(0);
        } else {
          reply.Value = QFileDialog::getOpenFileName(DialogParent(), request.Caption, start,
                                                     filters.join(QStringLiteral(";;")), &selected);
          reply.Files = reply.Value.isEmpty() ? QStringList() : QStringList{reply.Value};
        }
        // Back to counting from 1. A selected filter that is not in the list gives -1 + 1 = 0,
        // which is raised to 1.
        reply.FilterIndex = std::max(1, int(filters.indexOf(selected)) + 1);
        reply.Result = reply.Value.isEmpty() ? mrCancel : mrOk;
        break;
      }
      case dkFolder:
        reply.Value = QFileDialog::getExistingDirectory(DialogParent(), request.Caption, request.Value);
        reply.Result = reply.Value.isEmpty() ? mrCancel : mrOk;
        break;
      case dkPrint: {
        // The printer lives only for this call: what the user picks leaves it as a name or path,
        // not as print settings.
        QPrinter printer;
        QPrintDialog dialog(&printer, DialogParent());
        reply.Result = dialog.exec() == QDialog::Accepted ? mrOk : mrCancel;
        // Printing to a file gives the file's path in place of a printer's name.
        reply.Value = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        break;
      }
      case dkModalForm: break;
    }
    return reply;
  }

  void RunModal(TForm &form) override { form.ExecModalLoop(); }

private:
  // Builds the box for both message kinds. Each button is added together with the code it stands
  // for, and the clicked button is looked up in that list afterwards.
  static int Message(const TDialogRequest &request) {
    QMessageBox box(DialogParent());
    box.setWindowTitle(request.Caption);
    box.setText(request.Text);
    struct Choice {
      QMessageBox::StandardButton button;
      int result;
    };
    // Kept in the order of adding, because the default button of a message box is given by
    // position.
    std::vector<Choice> choices;
    auto add = [&](QMessageBox::StandardButton button, int result) {
      box.addButton(button);
      choices.push_back({button, result});
    };
    if (request.Kind == dkMessage) {
      static const QMessageBox::Icon icons[] = {QMessageBox::Warning, QMessageBox::Critical, QMessageBox::Information,
                                                QMessageBox::Question, QMessageBox::NoIcon};
      // Type is the index, so the icons must stay in the order of TMsgDlgType.
      box.setIcon(icons[request.Type]);
      const TMsgDlgButtons &b = request.Buttons;
      if (b.Contains(mbYes)) add(QMessageBox::Yes, mrYes);
      if (b.Contains(mbNo)) add(QMessageBox::No, mrNo);
      // An empty button set still gets OK, so the box has a button to close it.
      if (b.Contains(mbOK) || b.Empty()) add(QMessageBox::Ok, mrOk);
      if (b.Contains(mbCancel)) add(QMessageBox::Cancel, mrCancel);
      if (b.Contains(mbAbort)) add(QMessageBox::Abort, mrAbort);
      if (b.Contains(mbRetry)) add(QMessageBox::Retry, mrRetry);
      if (b.Contains(mbIgnore)) add(QMessageBox::Ignore, mrIgnore);
      if (b.Contains(mbAll)) add(QMessageBox::YesToAll, mrAll);
      if (b.Contains(mbClose)) add(QMessageBox::Close, mrClose);
    } else {
      // The flags pack three choices: the low four bits name the buttons, the next four the icon,
      // and bits 8 and 9 the default button.
      switch (request.Flags & 0xF0) {
        case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: break;
      }
      switch (request.Flags & 0xF) {
        case MB_OKCANCEL: add(QMessageBox::Ok, IDOK), add(QMessageBox::Cancel, IDCANCEL); break;
        case MB_ABORTRETRYIGNORE:
          add(QMessageBox::Abort, IDABORT), add(QMessageBox::Retry, IDRETRY), add(QMessageBox::Ignore, IDIGNORE);
          break;
        case MB_YESNOCANCEL: add(QMessageBox::Yes, IDYES), add(QMessageBox::No, IDNO), add(QMessageBox::Cancel, IDCANCEL); break;
        case MB_YESNO: add(QMessageBox::Yes, IDYES), add(QMessageBox::No, IDNO); break;
        case MB_RETRYCANCEL: add(QMessageBox::Retry, IDRETRY), add(QMessageBox::Cancel, IDCANCEL); break;
        default: add(QMessageBox::Ok, IDOK); break;
      }
      // MB_YESNO with MB_DEFBUTTON2 gives index 1, the No button. An index past the last button
      // leaves the default to Qt.
      const int defaultIndex = (request.Flags >> 8) & 0x3;
      if (defaultIndex < int(choices.size())) box.setDefaultButton(choices[size_t(defaultIndex)].button);
    }
    box.exec();
    // A box closed without a button gives NoButton here, which matches no choice and falls through
    // to the cancel code of its kind.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const Choice &c : choices)
      if (c.button == clicked) return c.result;
    return request.Kind == dkMessage ? mrCancel : IDCANCEL;
  }
};

QtDialogs qtDialogs;
// Not owned; null means Qt's dialogs. TPrintDialog::Execute also reads it directly to tell whether
// a service is installed.
TDialogService *current = nullptr;

// The kind is the index, so a new TDialogKind needs its name at the same position.
const char *KindName(TDialogKind kind) {
  static const char *names[] = {"message", "message box", "input box", "open dialog",
                                "save dialog", "folder dialog", "print dialog", "modal form"};
  return names[kind];
}

}  // namespace

TDialogService *DialogService() { return current ? current : &qtDialogs; }

// Returns the raw former pointer, which may be null; handing that null back later restores Qt's
// dialogs.
TDialogService *SetDialogService(TDialogService *service) {
  TDialogService *previous = current;
  current = service;
  return previous;
}

// ---------------------------------------------------------------- unattended

TUnattendedDialogs::TUnattendedDialogs(bool othersGoOn)
    : othersGoOn(othersGoOn), answering(DialogService()), previous(SetDialogService(this)) {}

// Restores previous, which may be null, while answering is a usable service in any case. The
// constructor must read answering before it installs this object: read afterwards it would be this
// object, and Execute would call itself without end.
TUnattendedDialogs::~TUnattendedDialogs() { SetDialogService(previous); }

// Messages become exceptions that carry their text, so nothing waits for a click. The other kinds
// go to the service that was in place before, if othersGoOn is set, and throw as well if not.
TDialogReply TUnattendedDialogs::Execute(const TDialogRequest &request) {
  if (othersGoOn && request.Kind != dkMessage && request.Kind != dkMessageBox) return answering->Execute(request);
  throw Exception(request.Text);
}

void TUnattendedDialogs::RunModal(TForm &form) {
  if (othersGoOn) return answering->RunModal(form);
  throw Exception(form.Caption());
}

// ---------------------------------------------------------------- scripted

TScriptedDialogs::TScriptedDialogs() : previous(SetDialogService(this)) {}

TScriptedDialogs::~TScriptedDialogs() { SetDialogService(previous); }

// Queues one reply that serves either message kind; result is handed back untranslated, so it must
// be a code the caller expects. Returning the object lets answers be chained in the order the
// dialogs will come.
TScriptedDialogs &TScriptedDialogs::Answer(int result, const QString &textContains) {
  Scripted s;
  s.Kinds = {dkMessage, dkMessageBox};
  s.TextContains = textContains;
  s.Reply.Result = result;
  queue.push_back(s);
  return *this;
}

TScriptedDialogs &TScriptedDialogs::AnswerInput(const QString &value, bool ok, const QString &textContains) {
  Scripted s;
  s.Kinds = {dkInput};
  s.TextContains = textContains;
  s.Reply.Result = ok ? mrOk : mrCancel;
  s.Reply.Value = value;
  queue.push_back(s);
  return *this;
}

// An empty name plays the user cancelling. TextContains stays unset, so the answer fits a file
// dialog with any title.
TScriptedDialogs &TScriptedDialogs::AnswerFile(const QString &fileName, int filterIndex) {
  Scripted s;
  s.Kinds = {dkOpenFile, dkSaveFile};
  s.Reply.Result = fileName.isEmpty() ? mrCancel : mrOk;
  s.Reply.Value = fileName;
  s.Reply.Files = fileName.isEmpty() ? QStringList() : QStringList{fileName};
  s.Reply.FilterIndex = filterIndex;
  queue.push_back(s);
  return *this;
}

TScriptedDialogs &TScriptedDialogs::AnswerFolder(const QString &folder) {
  Scripted s;
  s.Kinds = {dkFolder};
  s.Reply.Result = folder.isEmpty() ? mrCancel : mrOk;
  s.Reply.Value = folder;
  queue.push_back(s);
  return *this;
}

TScriptedDialogs &TScriptedDialogs::AnswerPrint(bool ok, const QString &printer) {
  Scripted s;
  s.Kinds = {dkPrint};
  s.Reply.Result = ok ? mrOk : mrCancel;
  s.Reply.Value = printer;
  queue.push_back(s);
  return *this;
}

// Here TextContains holds a form name or class name, which RunModal compares whole and not as a
// part of a text.
TScriptedDialogs &TScriptedDialogs::OnModal(const QString &formNameOrClass, std::function<void(TForm &)> drive) {
  Scripted s;
  s.Kinds = {dkModalForm};
  s.TextContains = formNameOrClass;
  s.Drive = std::move(drive);
  queue.push_back(s);
  return *this;
}

QStringList TScriptedDialogs::Texts() const {
  QStringList texts;
  for (const Call &call : calls) texts << call.Request.Text;
  return texts;
}

// The entry is stored before the callback runs, so it remains even if OnUnexpected throws.
void TScriptedDialogs::Report(const QString &description) {
  unexpected << description;
  if (OnUnexpected) OnUnexpected(description);
}

// Only the front of the queue is tried, so dialogs must come in the scripted order. If the front
// waits for "Delete" and the request says "Save?", the request is cancelled and reported, and the
// "Delete" answer stays in front for the next one.
TDialogReply TScriptedDialogs::Execute(const TDialogRequest &request) {
  Call call{request, {}, false};
  if (!queue.empty()) {
    const Scripted &next = queue.front();
    const bool kindFits = std::find(next.Kinds.begin(), next.Kinds.end(), request.Kind) != next.Kinds.end();
    if (kindFits && request.Text.contains(next.TextContains)) {
      // The reply is copied before pop_front, which destroys the element that next refers to.
      call.Reply = next.Reply;
      call.Expected = true;
      queue.pop_front();
    }
  }
  if (!call.Expected) {
    call.Reply.Result = request.Kind == dkMessageBox ? IDCANCEL : mrCancel;
    QString description = QStringLiteral("unexpected %1: \"%2\"").arg(QLatin1String(KindName(request.Kind)), request.Text);
    if (!queue.empty())
      description += QStringLiteral(" (next answer waits for \"%1\")").arg(queue.front().TextContains);
    Report(description);
  }
  calls.push_back(call);
  return call.Reply;
}

void TScriptedDialogs::RunModal(TForm &form) {
  TDialogRequest request;
  request.Kind = dkModalForm;
  request.Caption = form.Caption();
  request.Text = form.Name();
  const QString className = ClassName(&form);
  // Unlike Execute, this searches the whole queue, so a form's script may stand behind answers to
  // messages. The form name is compared ignoring case, the class name exactly.
  auto it = std::find_if(queue.begin(), queue.end(), [&](const Scripted &s) {
    return s.Kinds.front() == dkModalForm &&
           (s.TextContains.compare(form.Name(), Qt::CaseInsensitive) == 0 || s.TextContains == className);
  });
  if (it == queue.end()) {
    calls.push_back({request, {}, false});
    Report(QStringLiteral("unexpected modal form %1 (%2) \"%3\"").arg(form.Name(), className, form.Caption()));
    form.AbandonModal();
    return;
  }
  // The script leaves the queue before it runs: drive may raise dialogs that take answers from the
  // queue, and the iterator could not be relied on after that.
  std::function<void(TForm &)> drive = std::move(it->Drive);
  queue.erase(it);
  Application->Invoke(&form, [&] { drive(form); });
  TDialogReply reply;
  reply.Result = form.ModalResult();
  // Recorded once drive has ended, so dialogs raised inside the form stand before it in calls.
  calls.push_back({request, reply, true});
}

// ---------------------------------------------------------------- routines

int MessageDlg(const QString &Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int) {
  // the captions of the message dialogs in the platform's Portuguese edition
  static const char *captions[] = {"Aviso", "Erro", "Informação", "Confirmação", ""};
  TDialogRequest request;
  request.Kind = dkMessage;
  request.Text = Msg;
  request.Type = DlgType;
  request.Buttons = Buttons;
  // A custom message has no caption of its own and takes the application's title; for the other
  // types DlgType is the index into captions.
  request.Caption = DlgType == mtCustom ? Application->Title() : QString::fromUtf8(captions[DlgType]);
  return DialogService()->Execute(request).Result;
}

void ShowMessage(const QString &Msg) { MessageDlg(Msg, mtCustom, {mbOK}); }

// Cancelling returns ADefault, the same as accepting it unchanged; a caller that must tell the two
// apart needs InputQuery.
QString InputBox(const QString &ACaption, const QString &APrompt, const QString &ADefault) {
  QString value = ADefault;
  return InputQuery(ACaption, APrompt, value) ? value : ADefault;
}

// Value is both the proposed text and the result, and is left untouched on cancel.
bool InputQuery(const QString &ACaption, const QString &APrompt, QString &Value) {
  TDialogRequest request;
  request.Kind = dkInput;
  request.Caption = ACaption;
  request.Text = APrompt;
  request.Value = Value;
  const TDialogReply reply = DialogService()->Execute(request);
  if (reply.Result != mrOk) return false;
  Value = reply.Value;
  return true;
}

bool SelectDirectory(const QString &Caption, const QString &Root, QString &Directory) {
  TDialogRequest request;
  request.Kind = dkFolder;
  request.Caption = Caption;
  // The caption is repeated as Text because the scripted service matches and reports by Text, and
  // the unattended one throws it.
  request.Text = Caption;
  // Root is only the starting folder when Directory is empty; it does not limit the choice.
  request.Value = Directory.isEmpty() ? Root : Directory;
  const TDialogReply reply = DialogService()->Execute(request);
  if (reply.Result != mrOk) return false;
  Directory = reply.Value;
  return true;
}

// Shared by the open and save dialogs. A cancelled run leaves name, files and filter index as they
// were; an accepted one writes back the filter index too, which the save dialog then uses to
// choose an extension.
bool TOpenDialog::Run(TDialogKind kind) {
  TDialogRequest request;
  request.Kind = kind;
  request.Caption = title;
  request.Text = title;
  request.Value = fileName;
  request.Filter = filter;
  request.FilterIndex = filterIndex;
  request.InitialDir = initialDir;
  request.MultiSelect = options & ofAllowMultiSelect;
  request.OverwritePrompt = options & ofOverwritePrompt;
  const TDialogReply reply = DialogService()->Execute(request);
  if (reply.Result != mrOk) return false;
  fileName = reply.Value;
  files = reply.Files;
  filterIndex = reply.FilterIndex;
  return true;
}

bool TOpenDialog::Execute() { return Run(dkOpenFile); }

bool TSaveDialog::Execute() {
  if (!Run(dkSaveFile)) return false;
  // Only a name without a suffix is completed, and only if a default extension is set:
  // "report.txt" stays as it is.
  if (!DefaultExt().isEmpty() && QFileInfo(FileName()).suffix().isEmpty()) {
    // With "Excel|*.xlsx|Text|*.txt" and filter 2, "report" becomes "report.txt". A pattern such
    // as "*.*" yields "*", which is no extension, so DefaultExt is used, written without its dot.
    QString extension = PatternOfFilter(Filter(), FilterIndex()).section('.', -1);
    if (extension.isEmpty() || extension.contains('*')) extension = DefaultExt();
    SetFileName(FileName() + '.' + extension);
  }
  return true;
}

bool TPrintDialog::Execute() {
  // A headless print run (KOVRA_PRINT_TO naming its folder) confirms at once, as the text
  // printer's set-up does there; a scripted service still answers.
  if (!current && !qEnvironmentVariable("KOVRA_PRINT_TO").isEmpty()) {
    // The folder takes the place of a printer name, much as a file path does when the user prints
    // to a file.
    printerName = qEnvironmentVariable("KOVRA_PRINT_TO");
    return true;
  }
  TDialogRequest request;
  request.Kind = dkPrint;
  const TDialogReply reply = DialogService()->Execute(request);
  if (reply.Result != mrOk) return false;
  printerName = reply.Value;
  return true;
}
