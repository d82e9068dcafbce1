/*
 * Mirrors a tree of menu items into Qt menus and translates shortcuts between codes and text. Each
 * item owns one QAction, plus a QMenu for the items below it once that is needed. A change of
 * caption, shortcut or children refills the Qt menus already made and climbs to the root item,
 * which tells its TMenu. Clicks from Qt and shortcuts matched by the menu both end in the item's
 * Click.
 */
#include "Menus.h"

#include "Forms.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace {

struct KeyName {
  int key;
  const char *name;
};

// Read in both directions, by KeyText and KeyOfText, so a name changed here alters both what is
// shown and what is understood.
const KeyName keyNames[] = {{VK_BACK, "BkSp"},  {VK_TAB, "Tab"},     {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
                            {VK_SPACE, "Space"}, {VK_PRIOR, "PgUp"},  {VK_NEXT, "PgDn"},    {VK_END, "End"},
                            {VK_HOME, "Home"},   {VK_LEFT, "Left"},   {VK_UP, "Up"},        {VK_RIGHT, "Right"},
                            {VK_DOWN, "Down"},   {VK_INSERT, "Ins"},  {VK_DELETE, "Del"}};

QString KeyText(int key) {
  for (const KeyName &k : keyNames)
    if (k.key == key) return QString::fromLatin1(k.name);
  if (key >= VK_F1 && key <= VK_F12) return QStringLiteral("F%1").arg(key - VK_F1 + 1);
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return QString(QChar(key));
  return {};
}

// Ignores case and also takes the long names "Insert", "Delete" and "Escape", which KeyText writes
// in their short form.
int KeyOfText(const QString &text) {
  for (const KeyName &k : keyNames)
    if (text.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) return k.key;
  if (text.compare(QLatin1String("Insert"), Qt::CaseInsensitive) == 0) return VK_INSERT;
  if (text.compare(QLatin1String("Delete"), Qt::CaseInsensitive) == 0) return VK_DELETE;
  if (text.compare(QLatin1String("Escape"), Qt::CaseInsensitive) == 0) return VK_ESCAPE;
  // A lone "F" is too short for this branch and is taken as a letter below; "F13" is out of range
  // and ends as 0.
  if (text.size() >= 2 && text[0].toUpper() == 'F') {
    bool ok = false;
    const int n = text.mid(1).toInt(&ok);
    if (ok && n >= 1 && n <= 12) return VK_F1 + n - 1;
  }
  if (text.size() == 1 && text[0].isLetterOrNumber()) return text[0].toUpper().unicode();
  return 0;
}

// Puts the items below an item in its Qt menu, each with its own menu if it has items.
void Fill(QMenu *menu, const TMenuItem *parent) {
  // The actions belong to the items, so clearing the menu only detaches them.
  menu->clear();
  for (int i = 0; i < parent->Count(); ++i) {
    TMenuItem *item = parent->Items(i);
    // Making the child's menu fills it through this same function, so one call builds the whole
    // branch below.
    if (item->Count() > 0) item->SubMenu();
    menu->addAction(item->Action());
  }
}

}  // namespace

TShortCut ShortCut(int Key, TShiftState Shift) {
  // The key fills the low byte and the modifiers lie above it: Ctrl with 'A' (0x41) gives 0x4041.
  TShortCut result = Key & 0xFF;
  if (Shift & ssShift) result |= scShift;
  if (Shift & ssCtrl) result |= scCtrl;
  if (Shift & ssAlt) result |= scAlt;
  return result;
}

// Strips modifier prefixes in whatever order they come, then looks up the rest. An unknown key
// gives 0 even when modifiers were read.
TShortCut TextToShortCut(const QString &text) {
  TShortCut modifiers = 0;
  QString rest = text.trimmed();
  for (;;) {
    if (rest.startsWith(QLatin1String("Shift+"), Qt::CaseInsensitive)) modifiers |= scShift, rest = rest.mid(6);
    else if (rest.startsWith(QLatin1String("Ctrl+"), Qt::CaseInsensitive)) modifiers |= scCtrl, rest = rest.mid(5);
    else if (rest.startsWith(QLatin1String("Alt+"), Qt::CaseInsensitive)) modifiers |= scAlt, rest = rest.mid(4);
    else break;
  }
  const int key = KeyOfText(rest);
  return key ? key | modifiers : 0;
}

// Writes the modifiers in a fixed order, so a shortcut read from "Ctrl+Shift+A" is shown as
// "Shift+Ctrl+A".
QString ShortCutToText(TShortCut shortCut) {
  const QString key = KeyText(shortCut & 0xFF);
  if (key.isEmpty()) return {};
  QString text;
  if (shortCut & scShift) text += QLatin1String("Shift+");
  if (shortCut & scCtrl) text += QLatin1String("Ctrl+");
  if (shortCut & scAlt) text += QLatin1String("Alt+");
  return text + key;
}

// ---------------------------------------------------------------- TMenuItem

TMenuItem::TMenuItem(TComponent *AOwner) : TComponent(AOwner), action(new QAction) {
  QObject::connect(action, &QAction::triggered, action, [this] { Application->Invoke(this, [this] { Click(); }); });
}

void TMenuItem::SetName(const QString &value) {
  TComponent::SetName(value);
  action->setObjectName(value);
}

TMenuItem::~TMenuItem() {
  while (!items.empty()) items.back()->Free();
  // Leaving the parent refills its Qt menu without this item, so it must come before the action is
  // deleted.
  if (parent) parent->Remove(this);
  delete subMenu.data();
  delete action;
}

void TMenuItem::SetCaption(const QString &value) {
  caption = value;
  Changed();
}

void TMenuItem::SetShortCut(TShortCut value) {
  shortCut = value;
  Changed();
}

void TMenuItem::SetEnabled(bool value) {
  enabled = value;
  action->setEnabled(value);
}

void TMenuItem::SetVisible(bool value) {
  visible = value;
  action->setVisible(value);
}

void TMenuItem::SetChecked(bool value) {
  checked = value;
  // Turned on before the check mark is set and never turned off here; unchecking a plain item
  // leaves it plain.
  action->setCheckable(value || action->isCheckable());
  action->setChecked(value);
}

void TMenuItem::Changed() {
  action->setSeparator(IsLine());
  const QString keys = ShortCutToText(shortCut);
  // Qt draws the part after the tab in the shortcut column. It is only text: the key itself is
  // matched by TMenu::IsShortCut.
  action->setText(keys.isEmpty() ? caption : caption + '\t' + keys);
  if (parent) parent->Rebuild();
}

// The Qt menu is made when it is first asked for (shown, put on a menu bar, or below an item
// whose menu is made): most pop-ups of a screen are never opened, and a menu filled item by
// item was cleared and filled again for each.
QMenu *TMenuItem::SubMenu() {
  if (!subMenu) {
    subMenu = new QMenu;
    subMenu->setTitle(caption);
    action->setMenu(subMenu);
    Fill(subMenu, this);
  }
  return subMenu;
}

void TMenuItem::Rebuild() {
  // An item with neither children nor a Qt menu has nothing to refill.
  if (items.empty() && !subMenu) return;
  if (subMenu)
    Fill(subMenu, this);
  else if (parent && parent->subMenu)
    SubMenu();  // the first item below one that shows already
  // The constructor of TMenu sets menu on its root item, so a change at some depth must climb the
  // parents to reach ItemsChanged.
  for (const TMenuItem *m = this; m; m = m->parent)
    if (m->menu) m->menu->ItemsChanged();
}

void TMenuItem::Add(TMenuItem *item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem *item) {
  // The item leaves its old place before the index is applied. Within the same parent the index
  // therefore counts without it: moving A to 2 in A, B, C gives B, C, A. An index out of range is
  // clamped to the nearest end.
  if (item->parent) item->parent->Remove(item);
  items.insert(items.begin() + std::clamp(index, 0, Count()), item);
  item->parent = this;
  Rebuild();
}

// Only detaches the item; it is not freed and can be inserted elsewhere.
void TMenuItem::Remove(TMenuItem *item) {
  items.erase(std::remove(items.begin(), items.end(), item), items.end());
  item->parent = nullptr;
  Rebuild();
}

// The freed item takes itself out of the list in its destructor; a bad index throws from Items.
void TMenuItem::Delete(int index) { Items(index)->Free(); }

void TMenuItem::Clear() {
  while (!items.empty()) items.back()->Free();
}

int TMenuItem::IndexOf(const TMenuItem *item) const {
  auto it = std::find(items.begin(), items.end(), item);
  return it == items.end() ? -1 : int(it - items.begin());
}

void TMenuItem::Click() {
  if (enabled && OnClick) OnClick(this);
}

// Searches depth first in menu order, so the first of two equal shortcuts wins. A hidden or
// disabled item shuts out everything below it too.
TMenuItem *TMenuItem::FindShortCut(TShortCut value) {
  for (TMenuItem *item : items) {
    if (!item->visible || !item->enabled) continue;
    if (item->shortCut == value && !item->IsLine()) return item;
    if (TMenuItem *found = item->FindShortCut(value)) return found;
  }
  return nullptr;
}

// ---------------------------------------------------------------- menus

TMenu::TMenu(TComponent *AOwner) : TComponent(AOwner), items(new TMenuItem(this)) { items->menu = this; }

bool TMenu::IsShortCut(TShortCut shortCut) {
  // Items without a shortcut hold 0, so a search for 0 would click the first of them.
  if (!shortCut) return false;
  TMenuItem *item = items->FindShortCut(shortCut);
  if (!item) return false;
  item->Click();
  return true;
}

TPopupMenu::TPopupMenu(TComponent *AOwner) : TMenu(AOwner) {}

QMenu *TPopupMenu::QtMenu() const { return Items()->SubMenu(); }

void TPopupMenu::Popup(int X, int Y) {
  // Runs before the menu is fetched and shown, so changes the handler makes to the items appear in
  // this opening.
  if (OnPopup) OnPopup(this);
  QtMenu()->exec(QPoint(X, Y));
}

void TPopupMenu::PopupFor(TControl *control, int X, int Y) {
  // Set before Popup so that OnPopup can already read which control the menu opens for.
  popupComponent = control;
  Popup(X, Y);
}

TMainMenu::TMainMenu(TComponent *AOwner) : TMenu(AOwner) {}

QMenuBar *TMainMenu::CreateMenuBar(QWidget *window) {
  bar = new QMenuBar(window);
  // Items added before the bar existed were skipped by ItemsChanged, so they are put on it now.
  ItemsChanged();
  return bar;
}

void TMainMenu::ItemsChanged() {
  if (!bar) return;
  bar->clear();
  for (int i = 0; i < Items()->Count(); ++i) {
    TMenuItem *item = Items()->Items(i);
    // An item with children goes on the bar through its menu, labelled with the caption alone,
    // without the shortcut text that Changed() appends.
    if (item->Count() > 0)
      bar->addMenu(item->SubMenu())->setText(item->Caption());
    else
      bar->addAction(item->Action());
  }
}
