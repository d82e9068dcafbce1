#pragma once
#include "Controls.h"

#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class TMenu;

// Shortcuts as the VCL encodes them: the key code with modifier bits.
using TShortCut = int;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;
TShortCut ShortCut(int Key, TShiftState Shift);
// "Ctrl+Del", "Alt+Enter", "Ins", "F3", "Esc"; 0 for a text it does not know.
TShortCut TextToShortCut(const QString &text);
QString ShortCutToText(TShortCut shortCut);

// An item of a popup or main menu; "-" as caption makes a separator. The items
// below it are freed with it.
class TMenuItem : public TComponent {
public:
  explicit TMenuItem(TComponent *AOwner);
  ~TMenuItem() override;

  QString Caption() const { return caption; }
  void SetCaption(const QString &value);
  TShortCut ShortCut() const { return shortCut; }
  void SetShortCut(TShortCut value);
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool Visible() const { return visible; }
  void SetVisible(bool value);
  bool Checked() const { return checked; }
  void SetChecked(bool value);
  QString Hint() const { return hint; }
  void SetHint(const QString &value) { hint = value; }
  bool IsLine() const { return caption == QLatin1String("-"); }

  int Count() const { return int(items.size()); }
  TMenuItem *Items(int index) const { return items.at(size_t(index)); }
  void Add(TMenuItem *item);
  void Insert(int index, TMenuItem *item);
  void Remove(TMenuItem *item);
  void Delete(int index);
  void Clear();
  int IndexOf(const TMenuItem *item) const;
  TMenuItem *Parent() const { return parent; }

  // Runs OnClick when the item is enabled (the menu's own click and the shortcut).
  virtual void Click();
  TNotifyEvent OnClick;

  // The item with that shortcut, enabled and visible, here or below; nullptr if none.
  TMenuItem *FindShortCut(TShortCut value);
  QAction *Action() const { return action; }
  void SetName(const QString &value) override;  // the action's objectName too
  QMenu *SubMenu();  // the Qt menu of the items below this one

private:
  void Changed();
  void Rebuild();
  QString caption;
  TShortCut shortCut = 0;
  bool enabled = true, visible = true, checked = false;
  QString hint;
  std::vector<TMenuItem *> items;
  TMenuItem *parent = nullptr;
  QAction *action;
  QPointer<QMenu> subMenu;
  friend class TMenu;
  TMenu *menu = nullptr;
};

class TMenu : public TComponent {
public:
  explicit TMenu(TComponent *AOwner);
  TMenuItem *Items() const { return items; }
  // Clicks the item that has the shortcut; true when there was one.
  bool IsShortCut(TShortCut shortCut);
  virtual void ItemsChanged() {}

private:
  TMenuItem *items;
};

// The menu of the right mouse button; its shortcuts work while the focus is on
// the control it belongs to (or on one inside it).
class TPopupMenu : public TMenu {
public:
  explicit TPopupMenu(TComponent *AOwner);
  QMenu *QtMenu() const;
  // Shows the menu at a screen position and returns when it closes.
  void Popup(int X, int Y);
  void PopupFor(TControl *control, int X, int Y);
  TComponent *PopupComponent() const { return popupComponent; }
  void SetPopupComponent(TComponent *value) { popupComponent = value; }
  TNotifyEvent OnPopup;

private:
  TComponent *popupComponent = nullptr;
};

class TMainMenu : public TMenu {
public:
  explicit TMainMenu(TComponent *AOwner);
  // The menu bar of a form's window (the form shows it above its client area).
  QMenuBar *CreateMenuBar(QWidget *window);
  void ItemsChanged() override;

private:
  QPointer<QMenuBar> bar;
};
