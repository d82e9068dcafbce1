/*
 * Backs the VCL-style controls with Qt widgets: a control owns one widget, keeps its own record of
 * bounds, visibility, colour and font, and writes changes through to it. A container holds its
 * children in two lists, one in insertion order for alignment and one for tab order; InsertControl
 * and RemoveControl keep both in step with Qt's widget tree. Changes of bounds, alignment or
 * visibility reach the parent, whose Realign hands out its client area. Sizes chosen by Qt come
 * back through an event filter and ResizedByQt. String lists are a front over read and write
 * callbacks, with the attached objects kept beside them by index.
 */
#include "Controls.h"

#include "Forms.h"
#include "Menus.h"

#include <SysUtils.h>

#include <QCursor>
#include <QHash>
#include <QMenu>
#include <QRegularExpression>
#include <QEvent>
#include <QGuiApplication>
#include <algorithm>
#include <utility>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace {

// The control of each widget. Each module carries its own copy of this layer and sees every
// widget of the process: the table is the module's own, so that a module never takes another
// module's widget for one of its controls. (A dynamic property did the same, at the price of
// a search of the widget's class properties and an event through every filter per control.)
QHash<const QWidget *, TControl *> &ControlOfWidget() {
  // Local to the function so that it is built on first use, whichever source file makes the first
  // control.
  static QHash<const QWidget *, TControl *> controls;
  return controls;
}

Qt::CursorShape CursorShape(TCursor cursor) {
  switch (cursor) {
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crHourGlass:
    case crSQLWait: return Qt::WaitCursor;
    case crNo: return Qt::ForbiddenCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

// Containers re-align their children when Qt resizes them (a window resized by
// the user, a page resized by its tab widget).
class ResizeWatcher : public QObject {
public:
  // FromWidget climbs to the nearest ancestor that has a control, so the test against Widget()
  // keeps the resize of an inner widget from being taken for one of the control around it.
  // Returning false lets the widget handle the event as usual.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Resize)
      if (auto *control = dynamic_cast<TWinControl *>(TControl::FromWidget(static_cast<QWidget *>(watched))))
        if (control->Widget() == watched) control->ResizedByQt();
    return false;
  }
};

ResizeWatcher *Watcher() {
  static ResizeWatcher watcher;
  return &watcher;
}

}  // namespace

// Gives the name of the object's actual class, since typeid on a dereferenced polymorphic pointer
// looks at the object and not at the pointer's type. The demangled text comes from malloc, hence
// std::free as the deleter; if demangling fails the raw type name is returned, and a null
// component gives an empty string.
QString ClassName(const TComponent *component) {
  if (!component) return {};
  int status = 0;
  std::unique_ptr<char, void (*)(void *)> demangled(
      abi::__cxa_demangle(typeid(*component).name(), nullptr, nullptr, &status), std::free);
  return status == 0 ? QString::fromLatin1(demangled.get()) : QString::fromLatin1(typeid(*component).name());
}

// Drops each single '&' and turns a doubled one into a literal '&': "&Save && exit" becomes "Save
// & exit". A lone '&' at the very end is dropped too.
QString StripAccelerator(const QString &caption) {
  QString result;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') result += '&', ++i;
      continue;
    }
    result += caption[i];
  }
  return result;
}

// Returns the upper-cased letter after the first single '&'. A doubled '&&' is skipped as a pair,
// so "A && &b" gives 'B'; a caption without an accelerator gives a null QChar.
QChar AcceleratorChar(const QString &caption) {
  for (int i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return caption[i + 1].toUpper();
  }
  return QChar();
}

// ---------------------------------------------------------------- TControlStrings

TControlStrings::TControlStrings(std::function<QStringList()> read, std::function<void(const QStringList &)> write)
    : read(std::move(read)), write(std::move(write)) {}

// The optional count callback spares fetching the whole list just to measure it.
int TControlStrings::Count() const { return count ? count() : int(read().size()); }

// The whole list is read on every call, so a loop over the indexes reads it once per index; code
// that needs many lines does better to read once, as IndexOf does.
QString TControlStrings::Strings(int index) const {
  const QStringList items = read();
  if (index < 0 || index >= items.size()) throw Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(index));
  return items[index];
}

void TControlStrings::SetStrings(int index, const QString &value) {
  QStringList items = read();
  if (index < 0 || index >= items.size()) throw Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(index));
  items[index] = value;
  write(items);
}

int TControlStrings::Add(const QString &value) { return AddObject(value, QVariant()); }

int TControlStrings::AddObject(const QString &value, const QVariant &object) {
  if (append) {
    append(value);
    // An empty first line leaves the control without lines: nothing to attach the object to.
    const int index = Count() - 1;
    if (index < 0) return index;
    // The objects may be fewer than the lines, since lines without one need no slot. With five
    // lines and no objects yet, adding a sixth grows the vector to six, the first five entries
    // being empty.
    objects.resize(size_t(index) + 1);
    objects.back() = object;
    return index;
  }
  QStringList items = read();
  items << value;
  // The object is in place before write() runs, so anything the write sets off already finds it at
  // the new index.
  objects.resize(size_t(items.size()));
  objects.back() = object;
  write(items);
  return int(items.size()) - 1;
}

void TControlStrings::Insert(int index, const QString &value) {
  QStringList items = read();
  if (index < 0 || index > items.size()) throw Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(index));
  items.insert(index, value);
  // Pads the objects to the count before the insertion, so that begin() + index is a valid place.
  // Inserting at 1 in a list of three without objects: items has four entries, objects grows to
  // three, and the insert makes it four.
  objects.resize(size_t(items.size()) - 1);
  objects.insert(objects.begin() + index, QVariant());
  write(items);
}

void TControlStrings::Delete(int index) {
  // With a remove callback the control drops the one line itself and the list is not rewritten;
  // otherwise the whole list goes through write(). Either way the later objects move down one
  // place with their lines.
  if (remove) {
    if (index < 0 || index >= Count()) throw Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(index));
    remove(index);
    if (size_t(index) < objects.size()) objects.erase(objects.begin() + index);
    return;
  }
  QStringList items = read();
  if (index < 0 || index >= items.size()) throw Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(index));
  items.removeAt(index);
  if (size_t(index) < objects.size()) objects.erase(objects.begin() + index);
  write(items);
}

void TControlStrings::Clear() {
  objects.clear();
  write({});
}

// Ignores case and returns the first of several equal entries, or -1 when there is none.
int TControlStrings::IndexOf(const QString &value) const {
  const QStringList items = read();
  for (int i = 0; i < items.size(); ++i)
    if (items[i].compare(value, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString TControlStrings::Text() const {
  QString text;
  for (const QString &line : read()) text += line + QStringLiteral("\r\n");
  return text;
}

void TControlStrings::SetText(const QString &value) {
  QString normalized = value;
  // The pairs must go first: replacing '\r' alone beforehand would make two line breaks of each
  // "\r\n".
  normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
  QStringList lines = normalized.split('\n');
  // A final line break ends the last line and does not open another, which matches what Text()
  // writes: "a\r\nb\r\n" comes back as the two lines a and b.
  if (normalized.endsWith('\n')) lines.removeLast();
  Assign(lines);
}

QString TControlStrings::CommaText() const {
  QStringList quoted;
  for (const QString &item : read()) {
    // An empty item is quoted as well, so a list holding one empty item gives two quote marks
    // while an empty list gives an empty string. The items a, b c and x"y are written as a,"b
    // c","x""y".
    bool plain = !item.isEmpty() && !item.contains(QRegularExpression(QStringLiteral("[\\s,\"]")));
    quoted << (plain ? item : '"' + QString(item).replace('"', QStringLiteral("\"\"")) + '"');
  }
  return quoted.join(',');
}

// Splits at commas and at blanks outside quotes: a, "b ""c""" d gives the three items a, b "c" and
// d. Nothing between two commas counts as an empty item, so a,,b also gives three.
void TControlStrings::SetCommaText(const QString &value) {
  QStringList items;
  int i = 0;
  const int n = int(value.size());
  auto blank = [&](int at) { return value[at] == u',' || value[at].unicode() <= ' '; };
  while (i < n) {
    while (i < n && value[i].unicode() <= ' ') ++i;
    if (i >= n) break;
    QString item;
    if (value[i] == u'"') {
      // A doubled quote stands for one quote mark, a single one closes the item. If the closing
      // quote is absent, the item runs to the end of the text.
      for (++i; i < n; ++i) {
        if (value[i] != u'"') {
          item += value[i];
        } else if (i + 1 < n && value[i + 1] == u'"') {
          item += u'"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
    } else {
      while (i < n && !blank(i)) item += value[i++];
    }
    items << item;
    while (i < n && value[i].unicode() <= ' ') ++i;
    if (i < n && value[i] == u',') ++i;
  }
  Assign(items);
}

// Objects belong to positions, not to texts, so they are dropped when the lines are replaced as a
// whole.
void TControlStrings::Assign(const QStringList &values) {
  objects.clear();
  write(values);
}

// An index outside the stored objects gives an invalid QVariant and no exception, because a line
// may exist without a slot here. SetObjects, by contrast, throws for an index outside the lines.
QVariant TControlStrings::Objects(int index) const {
  return size_t(index) < objects.size() && index >= 0 ? objects[size_t(index)] : QVariant();
}

void TControlStrings::SetObjects(int index, const QVariant &object) {
  if (index < 0 || index >= Count()) throw Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(index));
  if (objects.size() <= size_t(index)) objects.resize(size_t(index) + 1);
  objects[size_t(index)] = object;
}

// ---------------------------------------------------------------- TControl

TControl::TControl(TComponent *AOwner, QWidget *widget) : TComponent(AOwner), widget(widget) {
  ControlOfWidget().insert(widget, this);
  // Qt can delete the widget before the control, along with its Qt parent. Clearing the pointer
  // keeps the destructor from deleting it twice and is what the tests of widget elsewhere rely on.
  QObject::connect(widget, &QObject::destroyed, [this] { this->widget = nullptr; });
  QFont qtFont = widget->font();
  font.SetName(qtFont.family());
  font.SetSize(qtFont.pointSize());
  // Connected only after the name and size are filled in from the widget, so that reading the
  // initial font does not write it back.
  font.OnChange = [this] { ApplyFont(); };
  // A widget its class sized already keeps that size: measuring it for a size put aside at
  // once would polish it and lay its text out for nothing.
  const QSize hint = widget->testAttribute(Qt::WA_Resized) ? widget->size() : widget->sizeHint();
  // A widget that has no size to suggest returns an invalid hint; the control then starts at 100
  // by 25.
  width = hint.isValid() ? hint.width() : 100;
  height = hint.isValid() ? hint.height() : 25;
}

void TControl::SetName(const QString &value) {
  TComponent::SetName(value);
  widget->setObjectName(value);
}

TControl::~TControl() {
  // Must be set before the parent is told: RemoveControl reads it to leave alone a widget that is
  // about to be deleted.
  destroying = true;
  if (parent) parent->RemoveControl(this);
  auto &controls = ControlOfWidget();
  if (widget) {
    // The entry is erased only if it is still this control's own. When the widget has gone first
    // its address is no longer known, so the table is searched by value instead.
    if (const auto it = controls.constFind(widget); it != controls.cend() && *it == this) controls.erase(it);
  } else {
    // Qt freed the widget first
    controls.removeIf([this](QHash<const QWidget *, TControl *>::iterator it) { return it.value() == this; });
  }
  delete widget;
}

// Finds the control that a widget belongs to, starting at the widget itself and climbing through
// its Qt parents, so an inner part of a composite widget leads to the control around it.
TControl *TControl::FromWidget(const QWidget *widget) {
  const auto &controls = ControlOfWidget();
  for (const QWidget *w = widget; w; w = w->parentWidget())
    // a widget that Qt freed before its control leaves no claim on one made at its address
    if (const auto it = controls.constFind(w); it != controls.cend() && (*it)->widget == w) return *it;
  return nullptr;
}

void TControl::SetParent(TWinControl *value) {
  if (parent == value) return;
  if (parent) parent->RemoveControl(this);
  if (value) value->InsertControl(this);
}

namespace {
// Whether the control is a form, answered once per class: a cast that fails walks the whole
// class tree, and each bound control asks for its form (Focused) on every record change.
bool IsForm(const TControl *control) {
  // Keyed by the address of the type's type_info, which costs no name comparison; one table per
  // thread needs no lock.
  thread_local std::unordered_map<const std::type_info *, bool> known;
  const std::type_info *type = &typeid(*control);
  auto it = known.find(type);
  if (it == known.end()) it = known.emplace(type, dynamic_cast<const TForm *>(control) != nullptr).first;
  return it->second;
}
}  // namespace

// The search starts at the control itself, so a form is its own ParentForm.
TForm *TControl::ParentForm() const {
  for (const TControl *c = this; c; c = c->parent)
    if (IsForm(c)) return const_cast<TForm *>(static_cast<const TForm *>(c));
  return nullptr;
}

// For an aligned control the bounds given are partly a request: Realign recomputes them, using the
// position to order it among its siblings and keeping only its thickness. An alTop control set to
// height 30 keeps the 30, while its left, top and width come from the parent.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  left = ALeft;
  top = ATop;
  width = std::max(0, AWidth);
  height = std::max(0, AHeight);
  if (widget) widget->setGeometry(left, top, width, height);
  if (parent && align != alNone) parent->Realign();
  if (parent) parent->ChildMoved(this);
}

void TControl::SetAlign(TAlign value) {
  if (align == value) return;
  align = value;
  if (parent) parent->Realign();
}

void TControl::SetVisible(bool value) {
  // told what it shows already, a control leaves its parent unaligned: screens lay their panels
  // out again at every step of an edit
  if (value == visible && (!widget || !parent || widget->isHidden() != value)) return;
  visible = value;
  // Without a parent the widget would open as a window of its own, so only the flag is kept then
  // and InsertControl applies it later.
  if (widget && parent) widget->setVisible(value);
  if (parent) {
    if (align != alNone) parent->Realign();
    parent->ChildMoved(this);
  }
}

// Every control on the way up must be visible; at the topmost one, which has no parent, Qt's own
// state of the widget decides.
bool TControl::Showing() const {
  if (!visible) return false;
  if (!parent) return widget && widget->isVisible();
  return parent->Showing();
}

void TControl::SetEnabled(bool value) {
  enabled = value;
  if (widget) widget->setEnabled(value);
}

void TControl::SetCaption(const QString &value) {
  if (caption == value) return;
  caption = value;
  CaptionChanged();
}

void TControl::SetHint(const QString &value) {
  hint = value;
  if (widget) widget->setToolTip(value);
}

void TControl::SetShowHint(bool value) { showHint = value; }

void TControl::SetColor(TColor value) {
  // a colour set once is on the widget already (the default one may be a class's own)
  if (value == color && value != clDefault) return;
  color = value;
  ApplyColor();
}

void TControl::ApplyColor() {
  if (!widget) return;
  QPalette palette = widget->palette();
  // The default colour turns the background fill off, so that the parent shows through, and puts
  // the application's window colour back in the palette.
  if (color == clDefault) {
    widget->setAutoFillBackground(false);
    palette.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
  } else {
    widget->setAutoFillBackground(true);
    palette.setColor(QPalette::Window, ColorToQColor(color));
  }
  widget->setPalette(palette);
}

void TControl::ApplyFont() {
  if (!widget) return;
  widget->setFont(font.ToQFont());
  const QPalette from = widget->palette();
  const QPalette standard = QGuiApplication::palette();
  // The controls of a screen's tool bar or panel share their parent's palette and their font's
  // colour: the palette made for the last of them serves the next.
  struct Made {
    QPalette from, standard, palette;
    TColor color = clDefault;
    bool made = false;
  };
  static Made last;
  // The kept palette serves only while the font colour, the widget's palette with its resolve mask
  // and the application's palette are all unchanged. isCopyOf merely asks whether two palettes
  // share their data, so equal but separate ones cost a rebuild and never give an outdated result.
  if (!last.made || last.color != font.Color() || from.resolveMask() != last.from.resolveMask() || !(from == last.from) ||
      !standard.isCopyOf(last.standard)) {
    QPalette palette = from;
    const QColor text = ColorToQColor(font.Color());
    // A disabled control is drawn greyed whatever its font's colour, as Windows draws it.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(QPalette::Active, role, text);
      palette.setColor(QPalette::Inactive, role, text);
      palette.setColor(QPalette::Disabled, role, standard.color(QPalette::Disabled, role));
    }
    last = {from, standard, palette, font.Color(), true};
  }
  widget->setPalette(last.palette);
}

void TControl::SetCursor(TCursor value) {
  cursor = value;
  if (!widget) return;
  if (value == crDefault)
    widget->unsetCursor();
  else
    widget->setCursor(CursorShape(value));
}

void TControl::SetPopupMenu(TPopupMenu *value) {
  popupMenu = value;
  if (!widget) return;
  widget->setContextMenuPolicy(value ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
  // Removes the connection of an earlier call; otherwise setting the menu twice would pop it up
  // twice for one request.
  QObject::disconnect(widget, &QWidget::customContextMenuRequested, nullptr, nullptr);
  if (value)
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [this](const QPoint &pos) {
      // The menu is looked up when the request comes, not captured when it is set. The position
      // arrives relative to the widget and is converted because the popup is given screen
      // coordinates.
      if (TPopupMenu *menu = PopupMenu()) {
        const QPoint global = Widget()->mapToGlobal(pos);
        Dispatch([&] { menu->PopupFor(this, global.x(), global.y()); });
      }
    });
}

// Runs the handler directly, not through Dispatch as FireDblClick does, so an exception from it
// reaches the caller of Click.
void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::FireDblClick() {
  Dispatch([this] {
    if (OnDblClick) OnDblClick(this);
  });
}

void TControl::BringToFront() { widget->raise(); }

void TControl::SendToBack() { widget->lower(); }

void TControl::Refresh() {
  if (widget) widget->update();
}

bool TControl::Dispatch(const std::function<void()> &handler) { return Application->Invoke(this, handler); }

// ---------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent *AOwner, QWidget *widget) : TControl(AOwner, widget) {
  widget->installEventFilter(Watcher());
}

TWinControl::~TWinControl() {
  // Stops RemoveControl from realigning the remaining children after each one goes. The loop ends
  // because each freed child takes itself off the list through its parent. By now the derived
  // parts are destroyed, so the overrides of RemoveControl in derived classes no longer run.
  destroying = true;
  while (!controls.empty()) controls.back()->Free();
}

void TWinControl::InsertControl(TControl *control) {
  controls.push_back(control);
  if (auto *win = dynamic_cast<TWinControl *>(control)) tabList.push_back(win);
  // Set before Realign and ChildMoved, which may look at the child's parent. For the widget the
  // order matters too: Qt's setParent hides it and moves it to the origin, so geometry and
  // visibility are applied afterwards.
  control->parent = this;
  if (QWidget *w = control->widget) {
    w->setParent(ClientWidget());
    w->setGeometry(control->left, control->top, control->width, control->height);
    w->setVisible(control->visible);
  }
  if (control->align != alNone) Realign();
  ChildMoved(control);
}

void TWinControl::RemoveControl(TControl *control) {
  // The form is told while the control is still linked to its parent, so it can still follow that
  // chain.
  if (TForm *form = ParentForm()) form->ControlRemoved(control);
  controls.erase(std::remove(controls.begin(), controls.end(), control), controls.end());
  tabList.erase(std::remove(tabList.begin(), tabList.end(), control), tabList.end());
  control->parent = nullptr;
  // a control being destroyed deletes its widget, which leaves its Qt parent by itself
  if (QWidget *w = control->widget; w && !control->destroying) {
    w->hide();
    w->setParent(nullptr);
  }
  if (control->align != alNone && !destroying) Realign();
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto &list = Parent()->tabList;
  return int(std::find(list.begin(), list.end(), this) - list.begin());
}

// The control leaves the list before the value is clamped, so the limit is the count of the
// others. In A, B, C, D, giving A the order 9 leaves three, clamps to 3 and results in B, C, D, A.
void TWinControl::SetTabOrder(int value) {
  if (!Parent()) return;
  auto &list = Parent()->tabList;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  value = std::clamp(value, 0, int(list.size()));
  list.insert(list.begin() + value, this);
}

// Setting it to false leaves the widget's focus policy alone; the flag by itself takes the control
// out of the search in FindNextControl when tab stops are checked.
void TWinControl::SetTabStop(bool value) {
  tabStop = value;
  if (Widget() && Widget()->focusPolicy() == Qt::NoFocus && value) Widget()->setFocusPolicy(Qt::StrongFocus);
}

// The walk stops short of the form, so a hidden or disabled form does not count against the
// control, whereas a hidden or disabled container on the way does.
bool TWinControl::CanFocus() const {
  const TForm *form = ParentForm();
  if (!form) return false;
  for (const TControl *c = this; c && c != form; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

bool TWinControl::Focused() const {
  // the forms are few and a control's parents many (bound controls ask on every record)
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (const TForm *form = Screen->Forms(i); form->ActiveControl() == this) return ParentForm() == form;
  return false;
}

void TWinControl::SetFocus() {
  TForm *form = ParentForm();
  if (!form) throw EInvalidOperation(QStringLiteral("O controle '%1' não tem janela").arg(Name()));
  form->FocusControl(this);
}

// Lists a container before its own children, depth first: a panel P holding A and B, followed by
// C, gives P, A, B, C.
void TWinControl::GetTabOrderList(std::vector<TWinControl *> &list) const {
  for (TWinControl *control : tabList) {
    list.push_back(control);
    control->GetTabOrderList(list);
  }
}

TWinControl *TWinControl::FindNextControl(TWinControl *current, bool goForward, bool checkTabStop) const {
  std::vector<TWinControl *> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  const int count = int(list.size());
  int start = int(std::find(list.begin(), list.end(), current) - list.begin());
  // A current control that is not in the list, null included, starts at the end opposite the
  // direction. With four controls, forward starts at 3 and tries 0 first; backward starts at 0 and
  // tries 3 first.
  if (start == count) start = goForward ? count - 1 : 0;
  int i = start;
  // The start is tried last, so current itself is returned when it is the only one that qualifies.
  // Adding count before subtracting keeps the remainder from going negative.
  do {
    i = goForward ? (i + 1) % count : (i + count - 1) % count;
    TWinControl *candidate = list[size_t(i)];
    if (candidate->CanFocus() && (!checkTabStop || candidate->TabStop())) return candidate;
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl *current, bool goForward, bool checkTabStop) {
  if (TWinControl *next = FindNextControl(current, goForward, checkTabStop)) next->SetFocus();
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // Compared before the base class overwrites the old size. A mere move leaves the children's
  // layout as it is.
  const bool resized = AWidth != Width() || AHeight != Height();
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (resized) Realign();
}

TRect TWinControl::AlignRect() const {
  const QWidget *client = ClientWidget();
  const QRect r = client ? client->contentsRect() : QRect(0, 0, ClientWidth(), ClientHeight());
  // QRect's right() and bottom() name the last pixel inside, while TRect's edges lie one past it:
  // a width of 200 from 0 has right() 199 and gives Right 200.
  return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

// Writes the fields directly instead of calling SetBounds, which would ask the parent to realign
// again for each child it places.
void TWinControl::PlaceChild(TControl *c, int l, int t, int w, int h) {
  c->left = l, c->top = t, c->width = std::max(0, w), c->height = std::max(0, h);
  if (c->widget) c->widget->setGeometry(c->left, c->top, c->width, c->height);
}

void TWinControl::EnableAlign() {
  // Calls nest: only the one that brings the count to zero realigns, and only if a request was
  // held back. The pending mark is cleared before Realign runs.
  if (alignDisabled > 0 && --alignDisabled == 0 && std::exchange(alignPending, false)) Realign();
}

void TWinControl::Realign() {
  if (DeferAlign() || aligning) return;
  aligning = true;
  TRect rect = AlignRect();
  auto place = [this](TControl *c, int l, int t, int w, int h) { PlaceChild(c, l, t, w, h); };
  auto of = [this](TAlign a) {
    std::vector<TControl *> list;
    for (TControl *c : controls)
      if (c->align == a && c->visible) list.push_back(c);
    return list;
  };
  // The order top, bottom, left, right, client decides who gets the corners. In 200 by 100, an
  // alTop of height 20 takes the full width, an alLeft of width 50 then gets height 80 from y 20,
  // and alClient gets the remaining 150 by 80.
  auto tops = of(alTop);
  std::stable_sort(tops.begin(), tops.end(), [](TControl *a, TControl *b) { return a->top < b->top; });
  for (TControl *c : tops) place(c, rect.Left, rect.Top, rect.Width(), c->height), rect.Top += c->height;
  auto bottoms = of(alBottom);
  // Sorted by the lower edge, lowest first, so the child nearest the bottom stays there. Equal
  // edges keep insertion order because the sort is stable.
  std::stable_sort(bottoms.begin(), bottoms.end(),
                   [](TControl *a, TControl *b) { return a->top + a->height > b->top + b->height; });
  for (TControl *c : bottoms) rect.Bottom -= c->height, place(c, rect.Left, rect.Bottom, rect.Width(), c->height);
  auto lefts = of(alLeft);
  std::stable_sort(lefts.begin(), lefts.end(), [](TControl *a, TControl *b) { return a->left < b->left; });
  for (TControl *c : lefts) place(c, rect.Left, rect.Top, c->width, rect.Height()), rect.Left += c->width;
  auto rights = of(alRight);
  std::stable_sort(rights.begin(), rights.end(),
                   [](TControl *a, TControl *b) { return a->left + a->width > b->left + b->width; });
  for (TControl *c : rights) rect.Right -= c->width, place(c, rect.Right, rect.Top, c->width, rect.Height());
  // All alClient children get the same rectangle and so lie over one another. If the others have
  // used up more than there was, its size is negative and PlaceChild makes it zero.
  for (TControl *c : of(alClient)) place(c, rect.Left, rect.Top, rect.Width(), rect.Height());
  aligning = false;
  // Nested containers are realigned explicitly: PlaceChild has already stored their new size, so
  // ResizedByQt sees no difference and does nothing for them.
  for (TControl *c : controls)
    if (c->align != alNone)
      if (auto *win = dynamic_cast<TWinControl *>(c)) win->Realign();
}

void TWinControl::ResizedByQt() {
  QWidget *w = Widget();
  // SetBounds and PlaceChild store the size before they set the widget's geometry, so the resize
  // events they cause end here. Only a size that Qt chose goes on, and OnResize then runs after
  // the children have been placed.
  if (!w || (w->width() == Width() && w->height() == Height())) return;
  SyncSize(w->width(), w->height());
  Realign();
  if (OnResize) Dispatch([this] { OnResize(this); });
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}
