#pragma once
#include <memory>
#include "Controls.h"
#include "Dialogs.h"

#include <QImage>
#include <exception>

class QEventLoop;
class QMenuBar;
class TMainMenu;
class TButton;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                 poMainFormCenter, poOwnerFormCenter };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = int;
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

using TCloseEvent = std::function<void(TComponent *Sender, TCloseAction &Action)>;
using TCloseQueryEvent = std::function<void(TComponent *Sender, bool &CanClose)>;

// A window of the module. Its constructor builds the components (what the
// form resource held); OnCreate runs after construction (CreateForm), OnDestroy
// before destruction (Free, Release or the owner).
class TForm : public TWinControl {
public:
  explicit TForm(TComponent *AOwner);
  ~TForm() override;

  // Runs OnCreate once; CreateForm calls it, Show and ShowModal make sure it ran.
  virtual void AfterConstruction();
  void BeforeDestruction() override;

  QString Caption() const override;
  void SetCaption(const QString &value) override;
  void SetClientWidth(int value) { SetWidth(value); }
  void SetClientHeight(int value) { SetHeight(value - MenuHeight()); }
  int ClientHeight() const override { return Height() - MenuHeight(); }
  // A form of fixed size that is resized (a dialog growing for the fields it builds)
  // takes its new size as its fixed one.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  TPosition Position() const { return position; }
  void SetPosition(TPosition value) { position = value; }
  TFormBorderStyle BorderStyle() const { return borderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return borderIcons; }
  void SetBorderIcons(TBorderIcons value);
  TWindowState WindowState() const { return windowState; }
  void SetWindowState(TWindowState value);
  TFormStyle FormStyle() const { return formStyle; }
  void SetFormStyle(TFormStyle value);
  bool KeyPreview() const { return keyPreview; }
  void SetKeyPreview(bool value) { keyPreview = value; }
  TMainMenu *Menu() const { return menu; }
  void SetMenu(TMainMenu *value);

  void SetVisible(bool value) override;
  void Show();
  void Hide();
  TModalResult ShowModal();
  void Close();
  bool CloseQuery();
  // Frees the form once the events being handled are done.
  void Release();
  TModalResult ModalResult() const { return modalResult; }
  void SetModalResult(TModalResult value);
  bool Modal() const { return inModal; }
  bool Active() const { return active; }

  TWinControl *ActiveControl() const { return activeControl; }
  // Moves the focus: the control left runs its exit (a data-aware edit writes
  // its text to the field first); nullptr leaves no control focused. In the form's
  // OnShow (the form not active yet) it only records the control: the exit and the
  // enter run when the show activates the form.
  void SetActiveControl(TWinControl *control);
  void FocusControl(TWinControl *control);
  bool CanFocus() const override;

  // The form as it is drawn now.
  QImage Grab();
  void GrabToFile(const QString &fileName);

  // What the form does with Enter and Esc when the focused control does not use
  // them: its default and cancel buttons.
  bool DialogKey(int key);

  // Runs the Qt event loop of a modal show until ModalResult is set (the
  // production dialog service calls it).
  void ExecModalLoop();
  // Ends a modal show at once, without asking the form (a scripted test that
  // has nothing queued for it).
  void AbandonModal();

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnDestroy;

  // Told by the event filter and the controls.
  void ControlRemoved(TControl *control);
  void FocusedByQt(TWinControl *control);
  void ActivatedByQt();
  void DeactivatedByQt();
  TRect AlignRect() const override;

protected:
  void ApplyColor() override;

private:
  void DoShow();
  void Activate();
  void MoveFocus(TWinControl *control);
  bool CloseModal();
  void PlaceWindow();
  void ApplyWindowFlags();
  int MenuHeight() const;
  bool created = false;
  bool destroying = false;
  bool releasing = false;
  bool abandoned = false;
  bool activating = false;
  bool inModal = false;
  bool active = false;
  bool inShow = false;
  TModalResult modalResult = mrNone;
  TPosition position = poDesigned;
  TFormBorderStyle borderStyle = bsSizeable;
  TBorderIcons borderIcons = biSystemMenu | biMinimize | biMaximize;
  TWindowState windowState = wsNormal;
  TFormStyle formStyle = fsNormal;
  bool keyPreview = false;
  TWinControl *activeControl = nullptr;
  // The control whose enter ran and whose exit has not: it differs from activeControl
  // only between an OnShow that recorded a control and the activation.
  TWinControl *enteredControl = nullptr;
  TMainMenu *menu = nullptr;
  QMenuBar *menuBar = nullptr;
  QEventLoop *modalLoop = nullptr;
};

// A non-visual container of the module's shared components.
class TDataModule : public TComponent {
public:
  using TComponent::TComponent;
  virtual void AfterConstruction();
  void BeforeDestruction() override;
  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;

private:
  bool created = false;
};

// The module's application object: owns its forms, runs every event handler
// inside one wrapper and reports what escapes it.
class TApplication : public TComponent {
public:
  TApplication();
  ~TApplication() override;

  // The look of the screens: Qt's Fusion style and the DejaVu faces.
  void Initialize();

  // Creates a form or data module owned by the application; the reference is set
  // before its OnCreate runs.
  template <class T>
  void CreateForm(T *&reference) {
    reference = new T(this);
    reference->AfterConstruction();
  }

  // The wrapper: runs a handler; an EAbort ends it quietly, anything else goes to
  // HandleException. False when the handler ended by an exception.
  bool Invoke(TComponent *Sender, const std::function<void()> &handler);
  // OnException when set, else the message box of ShowException.
  void HandleException(TComponent *Sender, const std::exception &E);
  void ShowException(const Exception &E);
  std::function<void(TComponent *Sender, const Exception &E)> OnException;

  void ProcessMessages();
  int MessageBox(const QString &Text, const QString &Caption = {}, int Flags = MB_OK);
  QString Title() const { return title; }
  void SetTitle(const QString &value) { title = value; }
  // The program that loaded the module.
  QString ExeName() const;
  TForm *MainForm() const { return mainForm; }
  void SetMainForm(TForm *value) { mainForm = value; }

  // Installs the key, focus and activation watcher once Qt is up.
  void HookEvents();
  // Says in the status line of the program's main window (the host's) what an action did;
  // nothing without one.
  void ShowStatus(const QString &Text);

private:
  QString title;
  TForm *mainForm = nullptr;
  QObject *eventFilter = nullptr;
};

extern TApplication *const Application;

// Creates a form that someone else owns and runs its OnCreate.
template <class T>
T *CreateForm(TComponent *owner) {
  T *form = new T(owner);
  form->AfterConstruction();
  return form;
}

// A form made for one use (a dialog shown once): freed, OnDestroy included, when its
// holder goes out of scope, also on an exception.
struct TFreeComponent {
  void operator()(TComponent *component) const { component->Free(); }
};
template <class T>
using TScopedForm = std::unique_ptr<T, TFreeComponent>;
template <class T>
TScopedForm<T> CreateScopedForm(TComponent *owner) {
  return TScopedForm<T>(CreateForm<T>(owner));
}

class TScreen {
public:
  TCursor Cursor() const { return cursor; }
  void SetCursor(TCursor value);
  TForm *ActiveForm() const { return activeForm; }
  TWinControl *ActiveControl() const;
  int FormCount() const { return int(forms.size()); }
  TForm *Forms(int index) const { return forms.at(size_t(index)); }
  int Width() const;
  int Height() const;

  // Kept up to date by the forms.
  void FormCreated(TForm *form);
  void FormGone(TForm *form);
  void SetActiveForm(TForm *form) { activeForm = form; }

private:
  TCursor cursor = crDefault;
  TForm *activeForm = nullptr;
  std::vector<TForm *> forms;
};

extern TScreen *const Screen;
