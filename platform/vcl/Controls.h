#pragma once
#include "Graphics.h"

#include <Classes.h>
#include <SysUtils.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

class TWinControl;
class TForm;
class TPopupMenu;

// A call that the control's state does not allow (focusing a hidden control).
class EInvalidOperation : public Exception {
public:
  using Exception::Exception;
};

// Key codes as the handlers compare them (the Windows virtual keys).
enum : int {
  VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12,
  VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24,
  VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
  VK_F1 = 0x70, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F9, VK_F10, VK_F11, VK_F12
};

enum TShiftStateItem { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = int;

// Events: every handler gets the component that fired it.
using TNotifyEvent = std::function<void(TComponent *Sender)>;
using TKeyEvent = std::function<void(TComponent *Sender, int &Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TComponent *Sender, QChar &Key)>;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

using TCursor = int;
constexpr TCursor crDefault = 0, crArrow = -2, crCross = -3, crIBeam = -4, crSizeWE = -9, crSizeNS = -7,
                  crHourGlass = -11, crNo = -12, crSQLWait = -17, crHandPoint = -21;

// The exact class of a component ("TDBEdit"), as the screen routines compare it;
// descendants are tested with dynamic_cast.
QString ClassName(const TComponent *component);

// A text list that lives inside a control (a memo's lines, a combo box's items):
// every change goes straight to the control.
class TControlStrings {
public:
  TControlStrings(std::function<QStringList()> read, std::function<void(const QStringList &)> write);
  int Count() const;
  QString Strings(int index) const;
  QString operator[](int index) const { return Strings(index); }
  void SetStrings(int index, const QString &value);
  int Add(const QString &value);
  int AddObject(const QString &value, const QVariant &object);
  void Insert(int index, const QString &value);
  void Delete(int index);
  void Clear();
  int IndexOf(const QString &value) const;  // case-insensitive, as the VCL's lists
  QString Text() const;                     // one line each, every line ended by a line break
  void SetText(const QString &value);
  QString CommaText() const;
  // Items split at commas and blanks outside double quotes; quoted items lose their
  // quotes ("" inside stands for one).
  void SetCommaText(const QString &value);
  QStringList ToList() const { return read(); }
  void Assign(const QStringList &values);
  // The value associated with an item (the VCL's Objects[]).
  QVariant Objects(int index) const;
  void SetObjects(int index, const QVariant &object);
  void BeginUpdate() {}
  void EndUpdate() {}
  // A control that adds lines in its own way (a rich edit keeps the format of
  // the lines already there).
  void SetAppender(std::function<void(const QString &)> value) { append = std::move(value); }
  // A control that counts its lines without splitting its whole text (a long log).
  void SetCounter(std::function<int()> value) { count = std::move(value); }
  // A control whose lines are not the hard lines of its text (a word-wrapped memo):
  // deleting one takes out its own characters.
  void SetDeleter(std::function<void(int)> value) { remove = std::move(value); }

private:
  std::function<void(const QString &)> append;
  std::function<int()> count;
  std::function<void(int)> remove;
  std::function<QStringList()> read;
  std::function<void(const QStringList &)> write;
  std::vector<QVariant> objects;
};

// A visual component: owns its Qt widget; its parent is the control it sits on.
class TControl : public TComponent {
public:
  TControl(TComponent *AOwner, QWidget *widget);
  ~TControl() override;

  QWidget *Widget() const { return widget; }
  void SetName(const QString &value) override;  // the widget's objectName too
  TWinControl *Parent() const { return parent; }
  virtual void SetParent(TWinControl *value);
  TForm *ParentForm() const;

  int Left() const { return left; }
  int Top() const { return top; }
  int Width() const { return width; }
  int Height() const { return height; }
  void SetLeft(int value) { SetBounds(value, top, width, height); }
  void SetTop(int value) { SetBounds(left, value, width, height); }
  void SetWidth(int value) { SetBounds(left, top, value, height); }
  void SetHeight(int value) { SetBounds(left, top, width, value); }
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  virtual int ClientWidth() const { return width; }
  virtual int ClientHeight() const { return height; }
  TAlign Align() const { return align; }
  void SetAlign(TAlign value);

  bool Visible() const { return visible; }
  virtual void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Showing() const;  // visible here and on every parent
  bool Enabled() const { return enabled; }
  virtual void SetEnabled(bool value);

  virtual QString Caption() const { return caption; }
  virtual void SetCaption(const QString &value);
  const QString &Hint() const { return hint; }
  void SetHint(const QString &value);
  bool ShowHint() const { return showHint; }
  void SetShowHint(bool value);
  TColor Color() const { return color; }
  void SetColor(TColor value);
  // The font's colour is the enabled control's: a disabled one shows its text greyed.
  TFont *Font() { return &font; }
  TCursor Cursor() const { return cursor; }
  void SetCursor(TCursor value);
  TPopupMenu *PopupMenu() const { return popupMenu; }
  void SetPopupMenu(TPopupMenu *value);

  virtual void Click();
  void Refresh();
  // Above or below its siblings where they overlap.
  void BringToFront();
  void SendToBack();
  void Repaint() { Refresh(); }
  void Invalidate() { Refresh(); }

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;

  // Fires OnDblClick inside the wrapper (the event filter calls it).
  void FireDblClick();
  // Whether a mouse click on the control fires OnClick (labels, panels, images;
  // buttons and boxes click through their own signals).
  virtual bool ClicksOnMouse() const { return false; }

  // The control that a Qt widget (or any widget inside it) belongs to.
  static TControl *FromWidget(const QWidget *widget);

protected:
  virtual void ApplyColor();
  virtual void ApplyFont();
  virtual void CaptionChanged() {}
  // Runs a handler for a user action (the application's wrapper).
  bool Dispatch(const std::function<void()> &handler);
  // Takes the size Qt gave the widget, without moving it again.
  void SyncSize(int AWidth, int AHeight) { width = AWidth, height = AHeight; }
  QString caption;

private:
  friend class TWinControl;
  // read on every call of almost every member: a plain pointer, cleared when Qt frees the
  // widget first (a guarded one costs a read of its guard's block each time)
  QWidget *widget;
  TWinControl *parent = nullptr;
  int left = 0, top = 0, width = 0, height = 0;
  TAlign align = alNone;
  bool visible = true;
  bool enabled = true;
  // set while the control is being destroyed: its widget goes with it, and a container
  // going away lays out its children no more
  bool destroying = false;
  QString hint;
  bool showHint = false;
  TColor color = clDefault;
  TFont font;
  TCursor cursor = crDefault;
  TPopupMenu *popupMenu = nullptr;
};

// A control that can hold other controls and take the focus.
class TWinControl : public TControl {
public:
  TWinControl(TComponent *AOwner, QWidget *widget);
  ~TWinControl() override;

  int ControlCount() const { return int(controls.size()); }
  TControl *Controls(int index) const { return controls.at(size_t(index)); }
  virtual void InsertControl(TControl *control);
  virtual void RemoveControl(TControl *control);
  // Where the children's widgets go (a group box's inside, a sheet's page).
  virtual QWidget *ClientWidget() const { return Widget(); }

  int TabOrder() const;
  void SetTabOrder(int value);
  bool TabStop() const { return tabStop; }
  void SetTabStop(bool value);
  virtual bool CanFocus() const;
  bool Focused() const;
  void SetFocus();

  // The controls below this one in tab order, depth first.
  void GetTabOrderList(std::vector<TWinControl *> &list) const;
  TWinControl *FindNextControl(TWinControl *current, bool goForward, bool checkTabStop) const;
  void SelectNext(TWinControl *current, bool goForward, bool checkTabStop);

  // Lays the aligned children out in the client area.
  virtual void Realign();
  // Between DisableAlign and the EnableAlign that balances it, Realign only notes that it
  // is due; the last EnableAlign lays the children out once, if it was.
  void DisableAlign() { ++alignDisabled; }
  void EnableAlign();
  // The part of the client area that aligned children share.
  virtual TRect AlignRect() const;
  // A child moved, was resized or shown or hidden (a tool bar re-packs its buttons).
  virtual void ChildMoved(TControl *child) {}
  // Qt resized the widget (a window resized by the user, a page by its tabs).
  virtual void ResizedByQt();
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  // Keys the control uses itself, so that the form does not take them as dialog
  // keys (a memo's Enter, a grid's arrows).
  virtual bool WantsKey(int key) const { return false; }
  // What the control does with a key before its own widget sees it; true when
  // the key was used up.
  virtual bool KeyDownDefault(int &key, TShiftState shift) { return false; }
  // The same for a typed character, after OnKeyPress; setting it to null drops it.
  virtual bool KeyPressDefault(QChar &key) { return false; }

  virtual void DoEnter();
  virtual void DoExit();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

protected:
  // While alignment is disabled: notes the realign as due and says so.
  bool DeferAlign() { return alignDisabled > 0 && (alignPending = true); }
  // Moves a child without telling anyone (the container's own arrangement).
  void PlaceChild(TControl *child, int ALeft, int ATop, int AWidth, int AHeight);

private:
  friend class TControl;
  std::vector<TControl *> controls;
  std::vector<TWinControl *> tabList;
  bool tabStop = false;
  bool aligning = false;
  int alignDisabled = 0;
  bool alignPending = false;
};

// A control without a window of its own in the VCL (a label, a speed button):
// never takes the focus.
class TGraphicControl : public TControl {
public:
  using TControl::TControl;
};

// Creates a control the way a form resource does: owner, parent and name.
template <class T>
T *CreateControl(TComponent *owner, TWinControl *parent, const QString &name) {
  T *control = new T(owner);
  control->SetName(name);
  if (parent) control->SetParent(parent);
  return control;
}

// Removes the accelerator marks of a caption ("&Sair" shows "Sair"; "&&" is one "&").
QString StripAccelerator(const QString &caption);
// The accelerator letter of a caption, upper case, or a null QChar.
QChar AcceleratorChar(const QString &caption);
