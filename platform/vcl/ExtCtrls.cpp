/*
 * Implements the panels, bevels, images, splitters, radio groups, timers and notebook pages of the
 * VCL layer on top of Qt. Painted controls own a Qt widget that hands its paint event back to the
 * control's Paint, and property setters store a value and then ask for a realign, a repaint or
 * both. A radio group keeps its chosen index apart from the button that is checked, so the two can
 * differ for a while and are brought together on demand. Timers run on an exchangeable clock: Qt's
 * by default, or a manual one that moves when told to.
 */
#include "ExtCtrls.h"
#include "ShownWatcher.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <utility>

namespace {

// A widget that lets its control paint it.
template <class Control>
class PaintedWidget : public QWidget {
protected:
  // The control is looked up at paint time, and nothing is drawn when the widget has no control of
  // the expected type.
  void paintEvent(QPaintEvent *) override {
    if (auto *control = dynamic_cast<Control *>(TControl::FromWidget(this))) {
      QPainter painter(this);
      control->Paint(&painter);
    }
  }
};

// Draws width nested one-pixel frames and shrinks the caller's rect by one pixel per side for
// each, so the next frame or the caption starts inside. With width 2, a rect starting at (0, 0)
// comes back starting at (2, 2).
void Frame3D(QPainter *painter, QRect &rect, const QColor &topLeft, const QColor &bottomRight, int width) {
  for (int i = 0; i < width; ++i) {
    painter->setPen(topLeft);
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->drawLine(rect.topLeft(), rect.bottomLeft());
    painter->setPen(bottomRight);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    rect.adjust(1, 1, -1, -1);
  }
}

class SplitterWidget : public QWidget {
protected:
  // Global coordinates are used because the splitter itself can shift while its neighbour is
  // resized, which would falsify positions relative to the widget.
  void mousePressEvent(QMouseEvent *event) override { origin = event->globalPosition().toPoint(); }
  void mouseMoveEvent(QMouseEvent *event) override {
    if (!(event->buttons() & Qt::LeftButton)) return;
    auto *splitter = dynamic_cast<TSplitter *>(TControl::FromWidget(this));
    if (!splitter) return;
    const QPoint now = event->globalPosition().toPoint();
    const bool vertical = splitter->Align() == alLeft || splitter->Align() == alRight;
    const int delta = vertical ? now.x() - origin.x() : now.y() - origin.y();
    // The origin follows the mouse after each step, so MoveBy gets the distance since the last
    // step and not since the press.
    if (delta) splitter->MoveBy(delta), origin = now;
  }

private:
  QPoint origin;
};

// Qt's timers, one per running VCL timer.
class QtTimerClock : public TTimerClock {
public:
  // Starting a timer that already runs reuses its QTimer and begins the new interval from now, so
  // a timer never has two QTimers here.
  void Start(TTimer *timer, int interval) override {
    QTimer *&qt = timers[timer];
    if (!qt) {
      qt = new QTimer;
      QObject::connect(qt, &QTimer::timeout, qt, [timer] { timer->Fire(); });
    }
    qt->start(interval);
  }
  void Stop(TTimer *timer) override {
    auto it = timers.find(timer);
    if (it == timers.end()) return;
    // stopped now: a deferred delete waits for the outer event loop, and a modal one may run first
    it->second->stop();
    // Stop can be reached from the timer's own handler, while this QTimer is still emitting
    // timeout, so it must not be deleted on the spot.
    it->second->deleteLater();
    timers.erase(it);
  }

private:
  std::map<TTimer *, QTimer *> timers;
};

QtTimerClock qtClock;
// Null means that no clock is installed and the Qt clock is used.
TTimerClock *installedClock = nullptr;

}  // namespace

// ---------------------------------------------------------------- TCustomPanel

TCustomPanel::TCustomPanel(TComponent *AOwner) : TWinControl(AOwner, new PaintedWidget<TCustomPanel>) {
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

// Must agree with what Paint draws around the client area. A single border, border width 2, bevel
// width 1 and both bevels give 1 + 2 + 1 + 1 = 5 pixels on each side.
int TCustomPanel::Inset() const {
  int inset = borderWidth + (borderStyle == bsSingle ? 1 : 0);
  if (bevelOuter != bvNone) inset += bevelWidth;
  if (bevelInner != bvNone) inset += bevelWidth;
  return inset;
}

TRect TCustomPanel::AlignRect() const {
  const int inset = Inset();
  return Rect(inset, inset, Width() - inset, Height() - inset);
}

// This and the next four setters change a value that Inset reads, so aligned children are laid out
// again before the repaint.
void TCustomPanel::SetBevelOuter(TPanelBevel value) { bevelOuter = value, Realign(), Refresh(); }
void TCustomPanel::SetBevelInner(TPanelBevel value) { bevelInner = value, Realign(), Refresh(); }
void TCustomPanel::SetBevelWidth(int value) { bevelWidth = value, Realign(), Refresh(); }
void TCustomPanel::SetBorderWidth(int value) { borderWidth = value, Realign(), Refresh(); }
void TCustomPanel::SetBorderStyle(TFormBorderStyle value) { borderStyle = value, Realign(), Refresh(); }
// Alignment moves just the caption, so no realign is needed.
void TCustomPanel::SetAlignment(TAlignment value) { alignment = value, Refresh(); }

void TCustomPanel::ApplyColor() {
  QPalette palette = Widget()->palette();
  // clDefault has no colour of its own here and is shown as the button face.
  palette.setColor(QPalette::Window, ColorToQColor(Color() == clDefault ? clBtnFace : Color()));
  Widget()->setPalette(palette);
  // Without this Qt does not fill a child widget's background from the palette, and Paint draws
  // only frames and caption.
  Widget()->setAutoFillBackground(true);
}

void TCustomPanel::Paint(QPainter *painter) {
  QRect rect = Widget()->rect().adjusted(0, 0, -1, -1);
  const QColor shadow = ColorToQColor(clBtnShadow), light = ColorToQColor(clBtnHighlight);
  if (borderStyle == bsSingle) Frame3D(painter, rect, QColor(Qt::black), QColor(Qt::black), 1);
  if (bevelOuter == bvRaised) Frame3D(painter, rect, light, shadow, bevelWidth);
  if (bevelOuter == bvLowered) Frame3D(painter, rect, shadow, light, bevelWidth);
  // The border width is the gap between the outer and the inner bevel, so it is taken off after
  // the one and before the other.
  rect.adjust(borderWidth, borderWidth, -borderWidth, -borderWidth);
  if (bevelInner == bvRaised) Frame3D(painter, rect, light, shadow, bevelWidth);
  if (bevelInner == bvLowered) Frame3D(painter, rect, shadow, light, bevelWidth);
  if (caption.isEmpty()) return;
  painter->setPen(Widget()->palette().color(QPalette::WindowText));
  const Qt::Alignment horizontal =
      alignment == taLeftJustify ? Qt::AlignLeft : alignment == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
  // With TextShowMnemonic an ampersand in the caption is not drawn but underlines the letter after
  // it.
  painter->drawText(rect, horizontal | Qt::AlignVCenter | Qt::TextShowMnemonic, caption);
}

// ---------------------------------------------------------------- TBevel

TBevel::TBevel(TComponent *AOwner) : TGraphicControl(AOwner, new PaintedWidget<TBevel>) { SetBounds(0, 0, 50, 50); }

void TBevel::SetShape(TBevelShape value) { shape = value, Refresh(); }
void TBevel::SetStyle(TBevelStyle value) { style = value, Refresh(); }

void TBevel::Paint(QPainter *painter) {
  const QColor dark = ColorToQColor(clBtnShadow), light = ColorToQColor(clBtnHighlight);
  // Lowered and raised differ only in which of the two colours comes first; the shapes below are
  // drawn the same way for both.
  const QColor first = style == bsLowered ? dark : light, second = style == bsLowered ? light : dark;
  // The last pixel column and row: a bevel 50 wide has w = 49.
  const int w = Width() - 1, h = Height() - 1;
  auto line = [&](const QColor &color, int x1, int y1, int x2, int y2) {
    painter->setPen(color);
    painter->drawLine(x1, y1, x2, y2);
  };
  switch (shape) {
    case bsBox: {
      QRect rect(0, 0, w, h);
      Frame3D(painter, rect, first, second, 1);
      break;
    }
    // Two outlines one pixel apart make the groove. With a width of 50 the first spans columns 0
    // to 48 and the second 1 to 49, overlapping it where they cross.
    case bsFrame:
      painter->setPen(first);
      painter->drawRect(0, 0, w - 1, h - 1);
      painter->setPen(second);
      painter->drawRect(1, 1, w - 1, h - 1);
      break;
    case bsTopLine: line(first, 0, 0, w, 0), line(second, 0, 1, w, 1); break;
    case bsBottomLine: line(first, 0, h - 1, w, h - 1), line(second, 0, h, w, h); break;
    case bsLeftLine: line(first, 0, 0, 0, h), line(second, 1, 0, 1, h); break;
    case bsRightLine: line(first, w - 1, 0, w - 1, h), line(second, w, 0, w, h); break;
    case bsSpacer: break;
  }
}

// ---------------------------------------------------------------- TImage

TImage::TImage(TComponent *AOwner) : TGraphicControl(AOwner, new PaintedWidget<TImage>) {
  SetBounds(0, 0, 105, 105);
  // Runs when the picture changes. An empty picture leaves the control's size as it was, so
  // clearing an image does not collapse it.
  picture.OnChange = [this] {
    if (autoSize && !picture.Empty()) SetBounds(Left(), Top(), picture.Width(), picture.Height());
    Refresh();
  };
}

void TImage::SetStretch(bool value) { stretch = value, Refresh(); }
void TImage::SetCenter(bool value) { center = value, Refresh(); }
void TImage::SetProportional(bool value) { proportional = value, Refresh(); }
// Switching it off keeps the current size; the size from before is not restored.
void TImage::SetAutoSize(bool value) {
  autoSize = value;
  if (value && !picture.Empty()) SetBounds(Left(), Top(), picture.Width(), picture.Height());
}

void TImage::Paint(QPainter *painter) {
  if (picture.Empty()) return;
  const QImage &image = picture.Image();
  QSize size = image.size();
  // Stretch fills the control, or the largest area that keeps the aspect ratio when proportional
  // is set too. Proportional alone only shrinks: in a 100x100 control a 200x100 image becomes
  // 100x50, while a 40x20 image stays as it is.
  if (stretch)
    size = proportional ? image.size().scaled(Width(), Height(), Qt::KeepAspectRatio) : QSize(Width(), Height());
  else if (proportional && (size.width() > Width() || size.height() > Height()))
    size = image.size().scaled(Width(), Height(), Qt::KeepAspectRatio);
  QPoint at(0, 0);
  // An image larger than the control gets a negative offset and is cropped evenly: 200 pixels in a
  // width of 100 start at -50.
  if (center) at = QPoint((Width() - size.width()) / 2, (Height() - size.height()) / 2);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(QRect(at, size), image);
}

// ---------------------------------------------------------------- TSplitter

TSplitter::TSplitter(TComponent *AOwner) : TGraphicControl(AOwner, new SplitterWidget) {
  SetBounds(0, 0, 3, 100);
  SetAlign(alLeft);
  Widget()->setCursor(Qt::SplitHCursor);
}

// Finds the control the splitter resizes: a visible sibling with the same alignment whose edge
// touches the splitter exactly. For alLeft, a panel at 0 with width 120 matches a splitter at 120;
// a gap of a single pixel would not. Returns null when there is none.
TControl *TSplitter::Neighbour() const {
  if (!Parent()) return nullptr;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    TControl *c = Parent()->Controls(i);
    if (c == this || c->Align() != Align() || !c->Visible()) continue;
    if ((Align() == alLeft && c->Left() + c->Width() == Left()) || (Align() == alRight && c->Left() == Left() + Width()) ||
        (Align() == alTop && c->Top() + c->Height() == Top()) || (Align() == alBottom && c->Top() == Top() + Height()))
      return c;
  }
  return nullptr;
}

// Resizes the neighbour and leaves the splitter's own position to the layout. A positive delta
// means right or down, which grows a left or top neighbour and shrinks a right or bottom one: with
// delta 10, a width of 120 becomes 130 for alLeft and 110 for alRight. The size never goes below
// minSize.
void TSplitter::MoveBy(int delta) {
  TControl *neighbour = Neighbour();
  if (!neighbour) return;
  if (Align() == alLeft) neighbour->SetWidth(std::max(minSize, neighbour->Width() + delta));
  if (Align() == alRight) neighbour->SetWidth(std::max(minSize, neighbour->Width() - delta));
  if (Align() == alTop) neighbour->SetHeight(std::max(minSize, neighbour->Height() + delta));
  if (Align() == alBottom) neighbour->SetHeight(std::max(minSize, neighbour->Height() - delta));
  if (OnMoved) Dispatch([this] { OnMoved(this); });
}

// ---------------------------------------------------------------- radio groups

TCustomRadioGroup::TCustomRadioGroup(TComponent *AOwner)
    : TCustomGroupBox(AOwner), items([this] { return captions; }, [this](const QStringList &list) { SetItemsList(list); }) {}

// Keeps the existing buttons and changes their captions, adding or freeing at the end, so a
// button's index stays valid for its lifetime. An index beyond the new list becomes -1, without a
// Click: going from five items to three drops item 4.
void TCustomRadioGroup::SetItemsList(const QStringList &list) {
  captions = list;
  while (int(buttons.size()) > list.size()) {
    buttons.back()->Free();
    buttons.pop_back();
  }
  while (int(buttons.size()) < list.size()) buttons.push_back(new TGroupButton(this, int(buttons.size())));
  for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->SetCaption(list[int(i)]);
  if (checkedIndex >= list.size()) checkedIndex = -1;
  if (itemIndex >= list.size()) itemIndex = -1;
  Realign();
}

void TCustomRadioGroup::SetColumns(int value) {
  // At least 1, because Realign divides by it.
  columns = std::max(1, value);
  Realign();
}

void TCustomRadioGroup::Realign() {
  TCustomGroupBox::Realign();
  if (buttons.empty()) return;
  // Rounded up so that all buttons fit, filling column by column: five buttons in two columns give
  // three per column, and button 4 lands in column 1, row 1.
  const int perColumn = int(std::ceil(double(buttons.size()) / columns));
  const int top = Widget()->fontMetrics().height() + 1;
  const int buttonWidth = (Width() - 10) / columns;
  const int buttonHeight = std::max(1, (Height() - top - 5) / perColumn);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const int column = int(i) / perColumn, row = int(i) % perColumn;
    buttons[i]->SetBounds(8 + column * buttonWidth, top + row * buttonHeight + (buttonHeight - 17) / 2, buttonWidth - 8,
                          std::min(buttonHeight, 17));
  }
}

// An index out of range throws std::out_of_range.
TGroupButton *TCustomRadioGroup::Buttons(int index) const {
  CheckButtons(true);  // the caller may read or change a button's check
  return buttons.at(size_t(index));
}

// The path for a real change of choice. A value out of range counts as -1, and setting the current
// value again raises no Click. The index is stored first because CheckButtons reads it, and Click
// comes last so that handlers see index and buttons in agreement.
void TCustomRadioGroup::SetItemIndex(int value) {
  if (value < -1 || value >= int(buttons.size())) value = -1;
  if (value == itemIndex) return;
  itemIndex = value;
  CheckButtons(false);
  Click();
}

// Shows an item without raising the group's Click, unlike SetItemIndex.
void TCustomRadioGroup::ShowItemIndex(int value) {
  if (value < -1 || value >= int(buttons.size())) value = -1;
  itemIndex = value;
  // a hidden group follows every record its dataset passes: its Qt buttons wait until it is
  // drawn or they are asked for
  if (Widget()->isVisible()) return CheckButtons(true);
  // The flag keeps further changes from creating more watchers. The callback reads itemIndex when
  // it runs, so items passed in between never touch the buttons.
  if (checkedIndex != itemIndex && !std::exchange(watchingShow, true))
    new ShownWatcher(Widget(), [this] { CheckButtons(true); }, true);
}

// Moves the check from the button at checkedIndex to the one at itemIndex. While it runs, updating
// makes ButtonClicked ignore clicks that come from the checking itself, and quiet keeps them from
// reaching the group at all. Both flags return to their former values, so nested calls do not
// clear them too early.
void TCustomRadioGroup::CheckButtons(bool quietly) const {
  if (checkedIndex == itemIndex) return;
  const bool wasUpdating = std::exchange(updating, true), wasQuiet = std::exchange(quiet, quietly);
  if (checkedIndex >= 0) buttons[size_t(checkedIndex)]->SetChecked(false);
  checkedIndex = itemIndex;
  if (itemIndex >= 0) buttons[size_t(itemIndex)]->SetChecked(true);
  updating = wasUpdating;
  quiet = wasQuiet;
}

void TCustomRadioGroup::ButtonClicked(int index) {
  if (updating) return;
  SetItemIndex(index);
}

// The group is both owner and parent of the button.
TGroupButton::TGroupButton(TCustomRadioGroup *group, int index) : TRadioButton(group), group(group), index(index) {
  SetParent(group);
}

void TGroupButton::Click() {
  TRadioButton::Click();
  // a check that only shows the group's item is no click on the group
  if (Checked() && !group->quiet) group->ButtonClicked(index);
}

// ---------------------------------------------------------------- timers

TTimerClock *TimerClock() { return installedClock ? installedClock : &qtClock; }

// Timers already running stay on the clock they were started on; the new clock serves later
// starts. The result may be null, which can be passed back to return to Qt's clock.
TTimerClock *SetTimerClock(TTimerClock *clock) {
  TTimerClock *previous = installedClock;
  installedClock = clock;
  return previous;
}

TManualTimerClock::TManualTimerClock() : previous(SetTimerClock(this)) {}

// Puts back the clock found at construction, so nested manual clocks must be destroyed in reverse
// order.
TManualTimerClock::~TManualTimerClock() { SetTimerClock(previous); }

void TManualTimerClock::Start(TTimer *timer, int interval) { due[timer] = now + interval; }

void TManualTimerClock::Stop(TTimer *timer) { due.erase(timer); }

// Fires due timers in order of time, with now set to each due time. From 0, Advance(250) fires a
// 100 ms timer at 100 and 200, leaves now at 250 and the next firing at 300.
void TManualTimerClock::Advance(int milliseconds) {
  const long long target = now + milliseconds;
  for (;;) {
    auto next = std::min_element(due.begin(), due.end(), [](auto &a, auto &b) { return a.second < b.second; });
    if (next == due.end() || next->second > target) break;
    TTimer *timer = next->first;
    now = next->second;
    // Set before Fire, so that a Stop or Start in the handler has the last word. The next timer is
    // searched afresh afterwards, as the handler may have changed the map. The minimum of 1 makes
    // sure that time moves on.
    due[timer] = now + std::max(1, timer->Interval());
    timer->Fire();  // may stop, restart or free the timer
  }
  now = target;
}

TTimer::TTimer(TComponent *AOwner) : TComponent(AOwner) { Update(); }

TTimer::~TTimer() {
  // The clock holds a plain pointer to this timer, so it must be told before the timer goes. In
  // turn, a clock has to outlive the timers running on it.
  if (startedOn) startedOn->Stop(this);
}

void TTimer::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  Update();
}

void TTimer::SetInterval(int value) {
  if (interval == value) return;
  interval = value;
  Update();
}

// Stops on the clock that started the timer, even if another has been installed since, then starts
// afresh on the current one. A change of interval therefore begins a full new period, and an
// interval of zero or less leaves the timer stopped.
void TTimer::Update() {
  if (startedOn) startedOn->Stop(this);
  startedOn = nullptr;
  if (!enabled || interval <= 0) return;
  startedOn = TimerClock();
  startedOn->Start(this, interval);
}

void TTimer::Fire() {
  if (OnTimer) Application->Invoke(this, [this] { OnTimer(this); });
}

TPage::TPage(TComponent *AOwner) : TCustomPanel(AOwner) {
  SetBevelOuter(bvNone);
  SetAlign(alClient);
}

TNotebook::TNotebook(TComponent *AOwner) : TCustomPanel(AOwner) { SetBevelOuter(bvNone); }

TPage *TNotebook::AddPage(const QString &name) {
  // The page belongs to the notebook's owner, or to the notebook itself when it has none.
  auto *page = new TPage(Owner() ? Owner() : this);
  page->SetName(name);
  page->SetParent(this);
  // Tested before the page is added, so the first page is shown and later ones start hidden.
  page->SetVisible(pages.empty());
  pages.push_back(page);
  if (pageIndex < 0) pageIndex = 0;
  return page;
}

void TNotebook::SetPageIndex(int value) {
  // An index out of range is ignored and the current page stays, so an existing page cannot be
  // deselected this way.
  if (value < 0 || value >= PageCount()) return;
  pageIndex = value;
  for (int i = 0; i < PageCount(); ++i) pages[size_t(i)]->SetVisible(i == value);
}
