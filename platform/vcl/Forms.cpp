#include "Forms.h"
#include "Accessibility.h"
#include "FormWindow.h"
#include "HttpTransport.h"

#include "Menus.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace {

int VirtualKey(const QKeyEvent *event) {
  const int key = event->key();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    default: break;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  return 0;
}

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  return shift;
}

// The windowed control a widget belongs to (a label's keys go to its parent).
TWinControl *WinControlOf(QWidget *widget) {
  for (TControl *c = TControl::FromWidget(widget); c; c = c->Parent())
    if (auto *win = dynamic_cast<TWinControl *>(c)) return win;
  return nullptr;
}

TForm *FormOfWindow(QWidget *widget) {
  if (!widget->isWindow()) return nullptr;
  auto *form = dynamic_cast<TForm *>(TControl::FromWidget(widget));
  return form && form->Widget() == widget ? form : nullptr;
}

bool InPopup(QWidget *widget) { return widget->window()->windowType() == Qt::Popup; }

// Shortcuts go to the popup menus of the focused control and its parents, then
// to the form's main menu, before the control sees the key.
bool MenuShortCut(TWinControl *control, TForm *form, TShortCut shortCut) {
  for (TControl *c = control; c; c = c->Parent())
    if (TPopupMenu *menu = c->PopupMenu())
      if (menu->IsShortCut(shortCut)) return true;
  return form->Menu() && form->Menu()->IsShortCut(shortCut);
}

// Watches every widget of the application: keys (shortcuts, dialog keys, key
// events with the form's preview), focus changes and window activation.
class VclEventFilter : public QObject {
public:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (!watched->isWidgetType()) return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        if (event == reinjected) return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Qt hands an ignored key on to the parents: it was handled already. (The
        // same address may come back for a later event: the key and time tell.)
        const KeySeen seen{event, event->type(), key->key(), key->timestamp()};
        if (seen == lastKey && lastReceiver && lastReceiver != widget && widget->isAncestorOf(lastReceiver))
          return false;
        lastKey = seen;
        lastReceiver = widget;
        return event->type() == QEvent::KeyPress ? KeyPress(widget, key) : KeyRelease(widget, key);
      }
      case QEvent::FocusIn:
        if (!InPopup(widget))
          if (TWinControl *control = WinControlOf(widget))
            if (TForm *form = control->ParentForm(); form && form != control) form->FocusedByQt(control);
        return false;
      case QEvent::WindowActivate:
        if (TForm *form = FormOfWindow(widget)) form->ActivatedByQt();
        return false;
      case QEvent::WindowDeactivate:
        if (TForm *form = FormOfWindow(widget)) form->DeactivatedByQt();
        return false;
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease: {
        if (event == lastMouse) return false;
        lastMouse = event;
        TControl *control = TControl::FromWidget(widget);
        if (!control || !control->Enabled()) return false;
        if (event->type() == QEvent::MouseButtonDblClick) {
          if (control->OnDblClick) control->FireDblClick();
        } else if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && control->ClicksOnMouse() &&
                   control->Widget()->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
          Application->Invoke(control, [control] { control->Click(); });
        }
        return false;
      }
      default: return false;
    }
  }

private:
  bool KeyPress(QWidget *receiver, QKeyEvent *event) {
    if (InPopup(receiver)) return false;
    TWinControl *control = WinControlOf(receiver);
    TForm *form = control ? control->ParentForm() : nullptr;
    if (!form) return false;
    const int vk = VirtualKey(event);
    const TShiftState shift = ShiftOf(event->modifiers());
    const QString text = event->text();
    bool swallow = false;
    QChar replacement;
    const bool completed = Application->Invoke(control, [&] {
      if (vk && MenuShortCut(control, form, ShortCut(vk, shift))) {
        swallow = true;
        return;
      }
      if (vk == VK_TAB && !(shift & (ssCtrl | ssAlt)) && !control->WantsKey(VK_TAB)) {
        swallow = true;
        form->SelectNext(form->ActiveControl() ? form->ActiveControl() : control, !(shift & ssShift), true);
        return;
      }
      if ((vk == VK_RETURN || vk == VK_ESCAPE) && shift == 0 && !control->WantsKey(vk) && form->DialogKey(vk)) {
        swallow = true;
        return;
      }
      int key = vk;
      if (key && control != form && form->KeyPreview() && form->OnKeyDown) form->OnKeyDown(form, key, shift);
      if (key && control->OnKeyDown) control->OnKeyDown(control, key, shift);
      if (key && control->KeyDownDefault(key, shift)) key = 0;
      if (vk && !key) swallow = true;
      // As in Windows, a used-up key down still produces its character.
      if (text.size() == 1) {
        QChar ch = text[0];
        if (control != form && form->KeyPreview() && form->OnKeyPress) form->OnKeyPress(form, ch);
        if (!ch.isNull() && control->OnKeyPress) control->OnKeyPress(control, ch);
        if (!ch.isNull()) control->KeyPressDefault(ch);
        if (ch.isNull())
          swallow = true;
        else if (ch != text[0])
          replacement = ch;
      }
    });
    if (!completed) return true;
    if (!swallow && !replacement.isNull()) {
      QKeyEvent changed(QEvent::KeyPress, event->key(), event->modifiers(), QString(replacement));
      reinjected = &changed;
      QCoreApplication::sendEvent(receiver, &changed);
      reinjected = nullptr;
      return true;
    }
    return swallow;
  }

  bool KeyRelease(QWidget *receiver, QKeyEvent *event) {
    if (InPopup(receiver)) return false;
    TWinControl *control = WinControlOf(receiver);
    TForm *form = control ? control->ParentForm() : nullptr;
    const int vk = VirtualKey(event);
    if (!form || !vk) return false;
    int key = vk;
    const TShiftState shift = ShiftOf(event->modifiers());
    Application->Invoke(control, [&] {
      if (control != form && form->KeyPreview() && form->OnKeyUp) form->OnKeyUp(form, key, shift);
      if (key && control->OnKeyUp) control->OnKeyUp(control, key, shift);
    });
    return key == 0;
  }

  struct KeySeen {
    const QEvent *event = nullptr;
    QEvent::Type type = QEvent::None;
    int key = 0;
    quint64 timestamp = 0;
    bool operator==(const KeySeen &) const = default;
  };
  KeySeen lastKey;
  const QEvent *lastMouse = nullptr;
  const QEvent *reinjected = nullptr;
  QPointer<QWidget> lastReceiver;
};

// The window of a form: the close button asks the form to close.
class FormWidget : public QWidget {
public:
  FormWidget() : QWidget(nullptr, Qt::Window) {}
  // set while the form hides its window
  bool hiding = false;
  // set while a modal form takes the activation over the other windows
  static inline bool modalActivating = false;

protected:
  // Qt hands a window's deactivation and activation to every shown control (each compares its
  // palettes and children). As in VCL the form is told either way (the event filter sees the
  // event first); its controls are not told of a deactivation when the window hides (they go
  // away) or when a modal form comes over it (they wait behind it): then they are not told of
  // the activation that follows either, as they never stopped being active. The window's look
  // follows its state all the same: it is drawn anew when its colours differ. A modal form
  // blocks a window as a whole (Qt keeps its input from the window): Qt's passing that on to
  // every control, which only pass it to theirs, stops at the window.
  bool event(QEvent *event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked) return true;
    if (type == QEvent::WindowDeactivate && (hiding || modalActivating)) {
      untold = true;
      if (!hiding) RedrawInItsState();
      return true;
    }
    if (type == QEvent::WindowActivate && std::exchange(untold, false)) {
      RedrawInItsState();
      return true;
    }
    return QWidget::event(event);
  }
  // the controls were not told of the last deactivation
  bool untold = false;
  void RedrawInItsState() {
    if (!palette().isEqual(QPalette::Active, QPalette::Inactive)) update();
  }
  void closeEvent(QCloseEvent *event) override {
    event->ignore();
    if (auto *form = dynamic_cast<TForm *>(TControl::FromWidget(this)))
      Application->Invoke(form, [form] { form->Close(); });
  }
};

// The screen outlives the application: forms the application still owns at
// unload leave the screen's list as they are destroyed.
TScreen theScreen;
TApplication theApplication;

}  // namespace

TApplication *const Application = &theApplication;
TScreen *const Screen = &theScreen;

namespace {
void DropPolishRequests() {
  // Every widget made asks to be polished by a posted event: the requests of a form's
  // controls, once it is built, would wait in the queue (with no event loop between) that Qt
  // searches at each post of a kind it merges, as a layout request at every control shown or
  // hidden on a window on the screen. They go in one pass; a widget not polished yet is
  // polished when it is first shown, measured or grabbed, as by the request.
  QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}
}  // namespace

// ---------------------------------------------------------------- TForm

TForm::TForm(TComponent *AOwner) : TWinControl(AOwner, new FormWidget) {
  Widget()->setProperty("vcl.form", QVariant::fromValue(quintptr(this)));
  TControl::SetVisible(false);
  SetBounds(0, 0, 640, 480);
  SetColor(clBtnFace);
  Screen->FormCreated(this);
  Application->HookEvents();
}

TForm *FormOfAnyModule(const QWidget *window) {
  const QVariant value = window ? window->property("vcl.form") : QVariant();
  return value.isValid() ? reinterpret_cast<TForm *>(value.value<quintptr>()) : nullptr;
}

TForm::~TForm() {
  if (modalLoop) modalLoop->quit();
  activeControl = enteredControl = nullptr;
  Screen->FormGone(this);
  // a widget that goes with its request still queued searches the whole queue for it: a form
  // built and freed within one handler (no event loop between) searched it once per control
  DropPolishRequests();
}

void TForm::AfterConstruction() {
  if (created) return;
  created = true;
  if (OnCreate) Dispatch([this] { OnCreate(this); });
  DropPolishRequests();
}

void TForm::BeforeDestruction() {
  if (destroying) return;
  destroying = true;
  if (Visible()) Hide();
  if (created && OnDestroy) Dispatch([this] { OnDestroy(this); });
}

QString TForm::Caption() const { return caption; }

void TForm::SetCaption(const QString &value) {
  caption = value;
  Widget()->setWindowTitle(value);
}

void TForm::SetBorderStyle(TFormBorderStyle value) {
  borderStyle = value;
  if (Visible()) ApplyWindowFlags(), Widget()->show();
}

void TForm::SetBorderIcons(TBorderIcons value) {
  borderIcons = value;
  if (Visible()) ApplyWindowFlags(), Widget()->show();
}

void TForm::SetFormStyle(TFormStyle value) {
  formStyle = value;
  if (Visible()) ApplyWindowFlags(), Widget()->show();
}

void TForm::SetWindowState(TWindowState value) {
  windowState = value;
  if (!Visible()) return;
  if (value == wsMaximized)
    Widget()->showMaximized();
  else if (value == wsMinimized)
    Widget()->showMinimized();
  else
    Widget()->showNormal();
}

void TForm::SetMenu(TMainMenu *value) {
  delete menuBar;
  menuBar = nullptr;
  menu = value;
  if (value) {
    menuBar = value->CreateMenuBar(Widget());
    menuBar->setGeometry(0, 0, Width(), menuBar->sizeHint().height());
    menuBar->show();
  }
  Realign();
}

int TForm::MenuHeight() const { return menuBar ? menuBar->sizeHint().height() : 0; }

TRect TForm::AlignRect() const {
  if (menuBar) menuBar->setGeometry(0, 0, Width(), MenuHeight());
  return Rect(0, MenuHeight(), Width(), Height());
}

void TForm::ApplyColor() {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Window, ColorToQColor(Color() == clDefault ? clBtnFace : Color()));
  Widget()->setPalette(palette);
  Widget()->setAutoFillBackground(true);
}

void TForm::ApplyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (borderStyle == bsNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::WindowTitleHint;
    if (borderIcons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
    if ((borderIcons & biMaximize) && (borderStyle == bsSizeable || borderStyle == bsSizeToolWin))
      flags |= Qt::WindowMaximizeButtonHint;
  }
  if (formStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  Widget()->setWindowFlags(flags);
  if (borderStyle == bsSizeable || borderStyle == bsSizeToolWin) {
    Widget()->setMinimumSize(0, 0);
    Widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    Widget()->setFixedSize(Width(), Height());
  }
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  const bool fixa = Widget()->minimumSize() == Widget()->maximumSize() && Widget()->minimumSize() == QSize(Width(), Height());
  if (fixa && (AWidth != Width() || AHeight != Height())) Widget()->setFixedSize(std::max(0, AWidth), std::max(0, AHeight));
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TForm::PlaceWindow() {
  QRect area(0, 0, 1024, 768);
  if (QScreen *screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
  auto *ownerForm = dynamic_cast<TForm *>(Owner());
  if (position == poOwnerFormCenter && ownerForm && ownerForm->Visible())
    area = ownerForm->Widget()->geometry();
  else if (position == poMainFormCenter && Application->MainForm() && Application->MainForm()->Visible())
    area = Application->MainForm()->Widget()->geometry();
  else if (position != poScreenCenter && position != poDesktopCenter && position != poOwnerFormCenter &&
           position != poMainFormCenter)
    return;
  SetBounds(area.x() + (area.width() - Width()) / 2, area.y() + (area.height() - Height()) / 2, Width(), Height());
}

void TForm::SetVisible(bool value) {
  if (value)
    Show();
  else
    Hide();
}

void TForm::DoShow() {
  TControl::SetVisible(true);
  try {
    inShow = true;
    struct FimDoShow {
      bool &inShow;
      ~FimDoShow() { inShow = false; }
    } fim{inShow};
    if (OnShow) OnShow(this);
  } catch (...) {
    TControl::SetVisible(false);
    throw;
  }
  ApplyWindowFlags();
  PlaceWindow();
  if (windowState == wsMaximized)
    Widget()->showMaximized();
  else
    Widget()->show();
  Activate();
}

void TForm::Show() {
  AfterConstruction();
  if (Visible()) {
    Activate();
    return;
  }
  DoShow();
}

void TForm::Activate() {
  if (active) return;
  active = true;
  Screen->SetActiveForm(this);
  // The focus goes to the control the show chose, else to the first one, as to the first
  // one when the show disabled or hid its choice since (VCL drops an active control that is
  // disabled); a form shown again on the control it left runs neither exit nor enter. An
  // exit that fails keeps the focus where it was.
  TWinControl *target = activeControl;
  if (!target || (target != enteredControl && !target->CanFocus())) target = FindNextControl(nullptr, true, true);
  if (target != enteredControl && (!target || !Dispatch([&] { MoveFocus(target); }))) activeControl = enteredControl;
  // Qt focuses a widget of its own choice on activation; the form's choice stands.
  activating = true;
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) Widget()->raise();
  Widget()->activateWindow();
  struct Modal {
    bool was;
    ~Modal() { FormWidget::modalActivating = was; }
  } modal{std::exchange(FormWidget::modalActivating, inModal)};
  QApplication::setActiveWindow(Widget());
  activating = false;
  if (activeControl && activeControl->Widget()) activeControl->Widget()->setFocus(Qt::ActiveWindowFocusReason);
  if (OnActivate) Dispatch([this] { OnActivate(this); });
}

void TForm::ActivatedByQt() {
  // A window behind a modal one does not take the activation back from it (the two
  // would hand it to each other for ever).
  if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != Widget()) return;
  if (Visible()) Activate();
}

void TForm::DeactivatedByQt() {
  if (!active) return;
  active = false;
  if (OnDeactivate) Dispatch([this] { OnDeactivate(this); });
}

void TForm::Hide() {
  if (!Visible()) return;
  TControl::SetVisible(false);
  active = false;
  auto *window = static_cast<FormWidget *>(Widget());
  window->hiding = true;
  window->hide();
  window->hiding = false;
  if (OnHide) Dispatch([this] { OnHide(this); });
  if (Screen->ActiveForm() == this) Screen->SetActiveForm(nullptr);
}

TModalResult TForm::ShowModal() {
  AfterConstruction();
  if (Visible()) throw EInvalidOperation(QStringLiteral("Não é possível tornar modal uma janela visível"));
  TForm *previous = Screen->ActiveForm();
  modalResult = mrNone;
  abandoned = false;
  inModal = true;
  Widget()->setWindowModality(Qt::ApplicationModal);
  struct ModalEnd {
    TForm *form;
    ~ModalEnd() {
      form->inModal = false;
      form->Hide();
      form->Widget()->setWindowModality(Qt::NonModal);
    }
  } end{this};
  DoShow();
  for (;;) {
    DialogService()->RunModal(*this);
    if (abandoned) break;
    if (modalResult == mrNone) modalResult = mrCancel;  // closed like the window's close button
    if (CloseModal()) break;
  }
  const TModalResult result = modalResult;
  end.form->Hide();
  if (previous && previous != this && previous->Visible()) {
    previous->active = false;
    previous->Activate();
  }
  return result;
}

void TForm::AbandonModal() {
  abandoned = true;
  SetModalResult(mrCancel);
}

bool TForm::CloseModal() {
  TCloseAction action = caHide;
  const bool handled = Dispatch([&] {
    if (!CloseQuery())
      action = caNone;
    else if (OnClose)
      OnClose(this, action);
  });
  if (!handled || action == caNone) {
    modalResult = mrNone;
    return false;
  }
  if (action == caFree) Release();
  return true;
}

void TForm::ExecModalLoop() {
  if (modalResult != mrNone) return;
  QEventLoop loop;
  modalLoop = &loop;
  loop.exec(QEventLoop::DialogExec);
  modalLoop = nullptr;
}

void TForm::SetModalResult(TModalResult value) {
  modalResult = value;
  if (value != mrNone && modalLoop) modalLoop->quit();
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::Close() {
  if (inModal) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  switch (action) {
    case caNone: return;
    case caHide: Hide(); return;
    case caMinimize: SetWindowState(wsMinimized); return;
    case caFree:
      Hide();
      Release();
      return;
  }
}

void TForm::Release() {
  if (releasing) return;
  releasing = true;
  QPointer<QWidget> window = Widget();
  QMetaObject::invokeMethod(
      qApp,
      [window] {
        if (window)
          if (auto *form = dynamic_cast<TForm *>(TControl::FromWidget(window))) form->Free();
      },
      Qt::QueuedConnection);
}

bool TForm::CanFocus() const { return Visible() && Enabled(); }

void TForm::SetActiveControl(TWinControl *control) {
  if (control == activeControl) {
    if (control && control->Widget() && Visible()) control->Widget()->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (control && (control->ParentForm() != this || !control->CanFocus()))
    throw EInvalidOperation(QStringLiteral("Não é possível focar uma janela desabilitada ou invisível"));
  if (inShow && !active) {
    activeControl = control;  // recorded: the activation moves the focus
    return;
  }
  MoveFocus(control);
}

void TForm::MoveFocus(TWinControl *control) {
  // A control whose exit moves the focus again (its handler takes the focus off it) is
  // left once, as Windows sends one kill-focus.
  static TWinControl *saindo = nullptr;
  if (TWinControl *previous = enteredControl; previous && previous != saindo) {
    struct Saida {
      TWinControl *anterior;
      ~Saida() { saindo = anterior; }
    } saida{saindo};
    saindo = previous;
    previous->DoExit();  // a failure keeps the focus where it is
  }
  activeControl = enteredControl = control;
  if (control) {
    if (control->Widget() && Visible()) control->Widget()->setFocus(Qt::OtherFocusReason);
    control->DoEnter();
  } else if (Visible()) {
    Widget()->setFocus(Qt::OtherFocusReason);
  }
}

void TForm::FocusControl(TWinControl *control) { SetActiveControl(control); }

void TForm::FocusedByQt(TWinControl *control) {
  // Qt hands a hidden window the focus when an activation it queued before the hide
  // arrives: no clerk can focus a control there, so it enters nothing.
  if (activating || !Visible() || control == activeControl || !control->CanFocus()) return;
  if (!Dispatch([&] { SetActiveControl(control); }))
    if (activeControl && activeControl->Widget()) activeControl->Widget()->setFocus(Qt::OtherFocusReason);
}

void TForm::ControlRemoved(TControl *control) {
  const auto within = [control](TControl *c) {
    for (; c; c = c->Parent())
      if (c == control) return true;
    return false;
  };
  if (within(activeControl)) activeControl = nullptr;
  if (within(enteredControl)) enteredControl = nullptr;
}

bool TForm::DialogKey(int key) {
  std::vector<TWinControl *> list;
  GetTabOrderList(list);
  if (key == VK_RETURN)
    if (auto *focused = dynamic_cast<TButton *>(activeControl)) {
      focused->Click();
      return true;
    }
  for (TWinControl *control : list)
    if (auto *button = dynamic_cast<TButton *>(control))
      if (((key == VK_RETURN && button->Default()) || (key == VK_ESCAPE && button->Cancel())) && button->CanFocus()) {
        button->Click();
        return true;
      }
  return false;
}

QImage TForm::Grab() {
  Widget()->ensurePolished();
  return Widget()->grab().toImage();
}

void TForm::GrabToFile(const QString &fileName) {
  if (!Grab().save(fileName, "PNG")) throw Exception(QStringLiteral("Não foi possível gravar \"%1\"").arg(fileName));
}

// ---------------------------------------------------------------- TDataModule

void TDataModule::AfterConstruction() {
  if (created) return;
  created = true;
  if (OnCreate) Application->Invoke(this, [this] { OnCreate(this); });
}

void TDataModule::BeforeDestruction() {
  if (created && OnDestroy) Application->Invoke(this, [this] { OnDestroy(this); });
  created = false;
}

// ---------------------------------------------------------------- TApplication

TApplication::TApplication() = default;

TApplication::~TApplication() {
  // At program exit Qt may be gone already: the remaining windows cannot be
  // destroyed any more and are left to the process's end.
  if (!QCoreApplication::instance()) {
    while (ComponentCount() > 0) RemoveComponent(Components(ComponentCount() - 1));
    return;
  }
  // A module unloaded while Qt runs on takes its watcher and its accessibility
  // placeholders along: their code goes with it.
  delete eventFilter;
  RemoveQuietAccessibility();
}

void TApplication::Initialize() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  HookEvents();
}

void TApplication::HookEvents() {
  if (eventFilter || !qApp) return;
  eventFilter = new VclEventFilter;
  eventFilter->setParent(qApp);
  qApp->installEventFilter(eventFilter);
  InstallQuietAccessibility();
}

bool TApplication::Invoke(TComponent *Sender, const std::function<void()> &handler) {
  try {
    handler();
    return true;
  } catch (const EAbort &) {
  } catch (const std::exception &e) {
    HandleException(Sender, e);
  } catch (...) {
    HandleException(Sender, Exception(QStringLiteral("Falha desconhecida")));
  }
  return false;
}

void TApplication::HandleException(TComponent *Sender, const std::exception &E) {
  if (dynamic_cast<const EAbort *>(&E)) return;
  const auto *known = dynamic_cast<const Exception *>(&E);
  // A network failure that nobody caught shows in Portuguese, not in the socket layer's words.
  const auto *rede = dynamic_cast<const EIdException *>(&E);
  const Exception wrapped(known ? known->Message() : rede ? rede->Descricao() : QString::fromUtf8(E.what()));
  try {
    if (OnException)
      OnException(Sender, known ? *known : wrapped);
    else
      ShowException(known ? *known : wrapped);
  } catch (const EAbort &) {
  } catch (const std::exception &inner) {
    ShowException(Exception(QString::fromUtf8(inner.what())));
  } catch (...) {
  }
}

void TApplication::ShowException(const Exception &E) {
  QString message = E.Message();
  if (!message.isEmpty() && message.back() > QChar('.')) message += '.';
  try {
    MessageBox(message, title, MB_OK | MB_ICONSTOP);
  } catch (...) {
  }
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int TApplication::MessageBox(const QString &Text, const QString &Caption, int Flags) {
  TDialogRequest request;
  request.Kind = dkMessageBox;
  request.Text = Text;
  request.Caption = Caption.isEmpty() ? title : Caption;
  request.Flags = Flags;
  return DialogService()->Execute(request).Result;
}

QString TApplication::ExeName() const { return QCoreApplication::applicationFilePath(); }

// ---------------------------------------------------------------- TScreen

void TScreen::SetCursor(TCursor value) {
  cursor = value;
  if (!qApp) return;
  if (value == crDefault) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    return;
  }
  const Qt::CursorShape shape = value == crHourGlass || value == crSQLWait ? Qt::WaitCursor
                                : value == crHandPoint                    ? Qt::PointingHandCursor
                                                                          : Qt::ArrowCursor;
  if (QGuiApplication::overrideCursor())
    QGuiApplication::changeOverrideCursor(QCursor(shape));
  else
    QGuiApplication::setOverrideCursor(QCursor(shape));
}

TWinControl *TScreen::ActiveControl() const { return activeForm ? activeForm->ActiveControl() : nullptr; }

int TScreen::Width() const {
  QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}

int TScreen::Height() const {
  QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

void TScreen::FormCreated(TForm *form) { forms.push_back(form); }

void TScreen::FormGone(TForm *form) {
  forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
  if (activeForm == form) activeForm = nullptr;
}

void TApplication::ShowStatus(const QString &Text) {
  // the host's window is the one main window of the process; a module's copy of this layer
  // finds it through Qt's, which they share
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *janela = qobject_cast<QMainWindow *>(w); janela && janela->statusBar()) {
      janela->statusBar()->showMessage(Text);
      return;
    }
}
