#include "ComCtrls.h"

#include "DateTyping.h"
#include "SysUtils.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QPainter>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <tuple>

namespace {

class SeparatorWidget : public QWidget {
protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    const int x = width() / 2;
    painter.setPen(ColorToQColor(clBtnShadow));
    painter.drawLine(x - 1, 2, x - 1, height() - 3);
    painter.setPen(ColorToQColor(clBtnHighlight));
    painter.drawLine(x, 2, x, height() - 3);
  }
};

class StatusWidget : public QWidget {
protected:
  void paintEvent(QPaintEvent *) override {
    if (auto *bar = dynamic_cast<TStatusBar *>(TControl::FromWidget(this))) {
      QPainter painter(this);
      bar->Paint(&painter);
    }
  }
};

}  // namespace

// ---------------------------------------------------------------- TToolBar

TToolBar::TToolBar(TComponent *AOwner) : TWinControl(AOwner, new QWidget) {
  SetBounds(0, 0, 150, 29);
  SetAlign(alTop);
}

void TToolBar::SetButtonHeight(int value) { buttonHeight = value, Realign(); }
void TToolBar::SetButtonWidth(int value) { buttonWidth = value, Realign(); }
void TToolBar::SetIndent(int value) { indent = value, Realign(); }

void TToolBar::ChildMoved(TControl *child) {
  moved = child;
  Realign();
  moved = nullptr;
}

void TToolBar::InsertControl(TControl *control) {
  PlaceChild(control, 1 << 20, control->Top(), control->Width(), control->Height());  // a new button goes last
  TWinControl::InsertControl(control);
}

void TToolBar::Realign() {
  if (DeferAlign() || arranging) return;
  arranging = true;
  std::vector<TControl *> shown;
  for (int i = 0; i < ControlCount(); ++i)
    if (Controls(i)->Visible()) shown.push_back(Controls(i));
  std::stable_sort(shown.begin(), shown.end(), [this](TControl *a, TControl *b) {
    return a->Left() < b->Left() || (a->Left() == b->Left() && a == moved);
  });
  int x = indent;
  for (TControl *c : shown) {
    const bool button = dynamic_cast<TGraphicControl *>(c) != nullptr;
    const int height = button ? buttonHeight : c->Height();
    // a button is never narrower than its caption and glyph; a separator is as wide as its gap
    const auto *tool = dynamic_cast<const TToolButton *>(c);
    const bool gap = tool && (tool->Style() == tbsSeparator || tool->Style() == tbsDivider);
    const int width = button && !gap ? std::max(c->Width(), c->Widget()->sizeHint().width()) : c->Width();
    PlaceChild(c, x, button ? 0 : std::max(0, (buttonHeight - height) / 2), width, height);
    x += width;
  }
  arranging = false;
}

TToolButton::TToolButton(TComponent *AOwner) : TGraphicControl(AOwner, new QToolButton) {
  static_cast<QToolButton *>(Widget())->setFocusPolicy(Qt::NoFocus);
  static_cast<QToolButton *>(Widget())->setAutoRaise(true);
  SetBounds(0, 0, 23, 22);
  QObject::connect(static_cast<QToolButton *>(Widget()), &QToolButton::clicked, Widget(),
                   [this] { Dispatch([this] { Click(); }); });
}

void TToolButton::CaptionChanged() {
  if (auto *button = qobject_cast<QToolButton *>(Widget())) button->setText(caption);
}

void TToolButton::SetStyle(TToolButtonStyle value) {
  style = value;
  if (value == tbsSeparator || value == tbsDivider) {
    // A separator draws a groove and takes the width of a gap.
    static_cast<QToolButton *>(Widget())->setEnabled(false);
    static_cast<QToolButton *>(Widget())->setAutoRaise(true);
    // (a disabled raised button draws no frame; a style sheet of its own cost more than the
    // rest of the tool bar)
    static_cast<QToolButton *>(Widget())->setText(QString());
    SetWidth(8);
    auto *line = new SeparatorWidget;
    line->setParent(Widget());
    line->setGeometry(0, 0, 8, 22);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->show();
  }
  static_cast<QToolButton *>(Widget())->setCheckable(value == tbsCheck);
}

// ---------------------------------------------------------------- pages

namespace {
// A page's controls' client follows its size wherever it is. (The pages not shown keep updates
// on: each change of the shown page switches the page stack, which turns updates off and on
// again over every control of every page, and a page not shown has none in it.)
class SheetWidget : public QWidget {
public:
  QWidget *client = nullptr;

protected:
  void resizeEvent(QResizeEvent *event) override {
    if (client) client->setGeometry(rect());
    QWidget::resizeEvent(event);
  }
};

// Qt measures every tab's caption again (font metrics) at each change of the bar: a tab shown
// or hidden, the current tab changed. A measure depends only on what its key holds, and on the
// bar's font and style, whose change clears them.
//
// Qt also lays the bar out at such a change, or as it is shown after changes made while hidden,
// at the width it had for the tabs before: one tab put for another wider overflows it, and
// every layout with the scroll buttons up measures the current tab's elided caption again. As
// wide as its tab widget meanwhile, it takes its own width at the tab widget's next layout.
class PageTabBar : public QTabBar {
public:
  void Widen() {
    const QWidget *tabs = parentWidget();
    if (tabs && width() < tabs->width()) resize(tabs->width(), height());
  }

protected:
  void showEvent(QShowEvent *event) override {
    int needed = 0;
    for (int i = 0; i < count(); ++i)
      if (isTabVisible(i)) needed += tabSizeHint(i).width();
    if (needed > width()) Widen();
    QTabBar::showEvent(event);
  }
  QSize tabSizeHint(int index) const override {
    if (tabButton(index, LeftSide) || tabButton(index, RightSide)) return QTabBar::tabSizeHint(index);
    int first = -1, last = -1;
    for (int i = 0; i < count(); ++i)
      if (isTabVisible(i)) {
        if (first < 0) first = i;
        last = i;
      }
    const QIcon icon = tabIcon(index);
    const int selected = std::clamp(currentIndex() - index, -2, 2) + 2;  // the style's selected position
    const int flags = selected | (index == first) << 3 | (index == last) << 4 | isTabEnabled(index) << 5 |
                      documentMode() << 6 | int(shape()) << 7;
    const Key key{tabText(index), icon.isNull() ? 0 : icon.cacheKey(), iconSize().width(), iconSize().height(), flags};
    auto it = measures.find(key);
    if (it == measures.end()) it = measures.emplace(key, QTabBar::tabSizeHint(index)).first;
    return it->second;
  }
  void changeEvent(QEvent *event) override {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) measures.clear();
    QTabBar::changeEvent(event);
  }

private:
  using Key = std::tuple<QString, qint64, int, int, int>;
  mutable std::map<Key, QSize> measures;
};

class PageTabWidget : public QTabWidget {
public:
  PageTabWidget() {
    // as the bar Qt makes itself
    auto *bar = new PageTabBar;
    bar->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    bar->setDrawBase(false);
    setTabBar(bar);
  }
};

// A page that was hidden while the tab widget was laid out takes the stack's size when shown,
// so that its aligned controls fill it.
void FitToStack(QWidget *page) {
  if (QWidget *stack = page->parentWidget()) page->setGeometry(stack->contentsRect());
}
}  // namespace

TTabSheet::TTabSheet(TComponent *AOwner) : TWinControl(AOwner, new SheetWidget) {
  auto *sheet = static_cast<SheetWidget *>(Widget());
  client = sheet->client = new QWidget(sheet);
  // the shelf is hidden itself: no control waiting there is visible to its window
  shelf = new QWidget(new QWidget);
  shelf->hide();
}

TTabSheet::~TTabSheet() {
  // its controls go with the page's widget, as on any control
  SetInWindow(true);
  delete shelf->parentWidget();
}

TRect TTabSheet::AlignRect() const {
  // the page's own area: the client takes its size only after the page's resize is told
  const QRect r = Widget() ? Widget()->contentsRect() : QRect(0, 0, ClientWidth(), ClientHeight());
  return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

bool TTabSheet::InWindow() const { return client->parentWidget() != shelf; }

void TTabSheet::SetInWindow(bool value) {
  if (value == InWindow() || !Widget()) return;
  if (value) {
    client->setGeometry(Widget()->rect());
    client->setParent(Widget());
    client->show();  // at once on a page on the screen, else with its page
    return;
  }
  // hidden before it leaves: Qt hides a widget it moves that is not hidden. One off the screen
  // already (its window hidden, or its page) is only marked so: Qt's hide would tell every
  // control of the page again that it is hidden, as it was told with its window or page.
  if (client->isVisible()) {
    client->hide();
  } else {
    client->setAttribute(Qt::WA_WState_Hidden);
    client->setAttribute(Qt::WA_WState_ExplicitShowHide);
  }
  // the shelf takes the page's look first: the move then changes no control's palette or font
  // (else Qt tells every control of the page, both ways); every role and property its own, as
  // a palette or font that resolves none changes nothing
  QWidget *holder = shelf->parentWidget();
  if (QPalette look = Widget()->palette(); holder->palette() != look) {
    look.setResolveMask(~QPalette::ResolveMask(0));
    holder->setPalette(look);
  }
  if (QFont font = Widget()->font(); holder->font() != font) {
    font.setResolveMask(QFont::AllPropertiesResolved);
    holder->setFont(font);
  }
  client->setParent(shelf);
}

void TTabSheet::SetShown(bool value) {
  // the controls come in before the page shows and leave before it hides: Qt walks them once
  SetInWindow(value);
  TControl::SetVisible(value);
}

TPageControl *TTabSheet::PageControl() const { return dynamic_cast<TPageControl *>(Parent()); }

void TTabSheet::SetPageControl(TPageControl *value) { SetParent(value); }

int TTabSheet::PageIndex() const {
  TPageControl *pages = PageControl();
  if (!pages) return -1;
  for (int i = 0; i < pages->PageCount(); ++i)
    if (pages->Pages(i) == this) return i;
  return -1;
}

void TTabSheet::SetTabVisible(bool value) {
  if (tabVisible == value) return;  // told again, its page control would go over its tabs for nothing
  tabVisible = value;
  if (TPageControl *pages = PageControl()) pages->SheetChanged(this);
}

void TTabSheet::SetVisible(bool value) {
  TPageControl *pages = PageControl();
  if (!pages) return TControl::SetVisible(value);
  if (value) pages->SetActivePage(this);
}

void TTabSheet::CaptionChanged() {
  if (TPageControl *pages = PageControl()) pages->SheetChanged(this);
}

TPageControl::TPageControl(TComponent *AOwner) : TWinControl(AOwner, new PageTabWidget) {
  SetBounds(0, 0, 289, 193);
  SetTabStop(true);
  Tabs()->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(Tabs(), &QTabWidget::currentChanged, Tabs(), [this](int index) { UserSelected(index); });
}

TPageControl::~TPageControl() {
  // The sheets go after this part of the control: Qt must not report their removal, nor
  // show each page in turn as the one shown before it goes (every control of the page laid
  // out and shown only to be destroyed). The pages not shown leave the tabs first.
  Tabs()->blockSignals(true);
  const QWidget *shown = Tabs()->currentWidget();
  for (int i = Tabs()->count() - 1; i >= 0; --i)
    if (Tabs()->widget(i) != shown) Tabs()->removeTab(i);
}

QTabWidget *TPageControl::Tabs() const { return static_cast<QTabWidget *>(Widget()); }

void TPageControl::InsertControl(TControl *control) {
  TWinControl::InsertControl(control);
  if (auto *sheet = dynamic_cast<TTabSheet *>(control)) {
    pages.push_back(sheet);
    Rebuild();
    if (!activePage && sheet->TabVisible()) SetActivePage(sheet);
    else sheet->SetShown(sheet == activePage);
  }
}

void TPageControl::RemoveControl(TControl *control) {
  auto *sheet = dynamic_cast<TTabSheet *>(control);
  if (sheet) {
    sheet->SetInWindow(true);  // a page off its page control is a plain container
    pages.erase(std::remove(pages.begin(), pages.end(), sheet), pages.end());
    if (activePage == sheet) activePage = nullptr;
    QSignalBlocker block(Widget());
    const int index = Tabs()->indexOf(sheet->Widget());
    if (index >= 0) Tabs()->removeTab(index);
  }
  TWinControl::RemoveControl(control);
}

void TPageControl::Rebuild() {
  QSignalBlocker block(Widget());
  while (Tabs()->count() > 0) Tabs()->removeTab(0);
  for (TTabSheet *sheet : pages) {
    const int index = Tabs()->addTab(sheet->Widget(), sheet->Caption());
    Tabs()->setTabVisible(index, sheet->TabVisible());
  }
  if (activePage) Tabs()->setCurrentWidget(activePage->Widget());
}

void TPageControl::SheetChanged(TTabSheet *sheet) {
  QSignalBlocker block(Widget());
  const int index = Tabs()->indexOf(sheet->Widget());
  if (index < 0) return;
  // each change of the shown tab switches the page stack, which walks every control on the pages
  if (Tabs()->tabText(index) != sheet->Caption()) Tabs()->setTabText(index, sheet->Caption());
  if (!tabsHeld && Tabs()->isTabVisible(index) != sheet->TabVisible()) Tabs()->setTabVisible(index, sheet->TabVisible());
  if (sheet == activePage && !sheet->TabVisible()) {
    activePage = nullptr;
    sheet->SetShown(false);
    for (TTabSheet *other : pages)
      if (other->TabVisible()) return SetActivePage(other);
  }
  // a tab shown where none was is the page shown, as a first tab is: else the tab would
  // stand chosen over an empty page and a click on it change nothing
  if (!activePage && sheet->TabVisible()) SetActivePage(sheet);
}

void TPageControl::SetActivePage(TTabSheet *value) {
  if (value && value->PageControl() != this) return;
  activePage = value;
  // only the pages whose state changes: the others would tell Qt nothing new and align the
  // page control again for nothing
  for (TTabSheet *sheet : pages) {
    const bool shown = sheet == value;
    const QWidget *page = sheet->Widget();  // none while the sheet goes
    if (sheet->Visible() != shown || (page && page->isHidden() == shown) || (!shown && sheet->InWindow()))
      sheet->SetShown(shown);
  }
  if (tabsHeld) return;
  QSignalBlocker block(Widget());
  if (value) {
    Tabs()->setCurrentWidget(value->Widget());
    FitToStack(value->Widget());
  }
}

int TPageControl::ActivePageIndex() const { return activePage ? activePage->PageIndex() : -1; }

void TPageControl::ShowOnlyTabs(TTabSheet *Active, TTabSheet *Also) {
  // asked again for the tabs it shows, it walks its pages for nothing
  if (activePage == Active &&
      std::all_of(pages.begin(), pages.end(), [&](TTabSheet *s) { return s->TabVisible() == (s == Active || s == Also); }))
    return;
  // the pages change tab by tab, as they always did; the tab bar, laid out again at each tab,
  // is told once at the end
  const bool held = tabsHeld;
  tabsHeld = true;
  for (TTabSheet *sheet : {Active, Also})
    if (sheet) sheet->SetTabVisible(true);
  if (Active) SetActivePage(Active);
  for (TTabSheet *sheet : pages)
    if (sheet != Active && sheet != Also) sheet->SetTabVisible(false);
  tabsHeld = held;
  if (!held) ApplyTabs();
}

void TPageControl::ApplyTabs() {
  QSignalBlocker block(Widget());
  QTabBar *bar = Tabs()->tabBar();
  // The current tab chosen before the bar changes: chosen after, it lays the changed bar out
  // once more. Qt's current tab hidden last, with no page to show: Qt moves off a current tab
  // it hides, showing its page on the way.
  const QWidget *current = Tabs()->currentWidget();
  auto differs = [&](TTabSheet *sheet) {
    const int index = Tabs()->indexOf(sheet->Widget());
    return index >= 0 && bar->isTabVisible(index) != sheet->TabVisible();
  };
  // laid out at each tab shown or hidden: wide for the changes, its own width at the layout below
  if (bar->isVisible() && std::any_of(pages.begin(), pages.end(), differs)) static_cast<PageTabBar *>(bar)->Widen();
  bool changed = false;
  auto show = [&](TTabSheet *sheet, bool visible) {
    if (sheet->TabVisible() != visible || !differs(sheet)) return;
    bar->setTabVisible(Tabs()->indexOf(sheet->Widget()), visible);
    changed = true;
  };
  if (activePage) Tabs()->setCurrentWidget(activePage->Widget());
  for (TTabSheet *sheet : pages) show(sheet, true);
  for (TTabSheet *sheet : pages)
    if (sheet->Widget() != current) show(sheet, false);
  for (TTabSheet *sheet : pages)
    if (sheet->Widget() == current) show(sheet, false);
  if (changed) {
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(Tabs(), &layout);
  }
  if (activePage) FitToStack(activePage->Widget());
}

void TPageControl::SetActivePageIndex(int value) {
  SetActivePage(value >= 0 && value < PageCount() ? pages[size_t(value)] : nullptr);
}

void TPageControl::UserSelected(int tabIndex) {
  TTabSheet *chosen = nullptr;
  for (TTabSheet *sheet : pages)
    if (Tabs()->indexOf(sheet->Widget()) == tabIndex) chosen = sheet;
  if (!chosen || chosen == activePage) return;
  TTabSheet *previous = activePage;
  // OnChanging sees the page being left, and may keep it.
  SetActivePage(previous);
  Dispatch([&] {
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    if (!allow) return;
    SetActivePage(chosen);
    if (OnChange) OnChange(this);
  });
}

// ---------------------------------------------------------------- TDateTimePicker

TDateTimePicker::TDateTimePicker(TComponent *AOwner) : TWinControl(AOwner, new TypedDateTimeEdit) {
  Editor()->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
  Editor()->setCalendarPopup(true);
  Editor()->calendarWidget()->setLocale(Editor()->locale());
  Editor()->setFocusPolicy(Qt::StrongFocus);
  SetTabStop(true);
  SetBounds(0, 0, 186, 21);
  SetColor(clWindow);
  SetFormat(QString());
  Editor()->setDateTime(CurrentDateTime());
  QObject::connect(Editor(), &QDateTimeEdit::dateTimeChanged, Widget(), [this] {
    Dispatch([this] {
      if (OnChange) OnChange(this);
    });
  });
}

QDateTimeEdit *TDateTimePicker::Editor() const { return static_cast<QDateTimeEdit *>(Widget()); }

QDate TDateTimePicker::Date() const { return Editor()->date(); }
void TDateTimePicker::SetDate(const QDate &value) {
  QSignalBlocker block(Widget());
  Editor()->setDate(value);
}
QTime TDateTimePicker::Time() const { return Editor()->time(); }
void TDateTimePicker::SetTime(const QTime &value) {
  QSignalBlocker block(Widget());
  Editor()->setTime(value);
}
QDateTime TDateTimePicker::DateTime() const { return Editor()->dateTime(); }
void TDateTimePicker::SetDateTime(const QDateTime &value) {
  QSignalBlocker block(Widget());
  Editor()->setDateTime(value);
}

void TDateTimePicker::SetKind(TDateTimeKind value) {
  kind = value;
  SetFormat(format);
}

void TDateTimePicker::SetFormat(const QString &value) {
  format = value;
  if (!value.isEmpty())
    Editor()->setDisplayFormat(value);
  else
    Editor()->setDisplayFormat(kind == dtkTime   ? QStringLiteral("HH:mm:ss")
                               : kind == dtkDate ? QStringLiteral("dd/MM/yyyy")
                                                 : QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

void TDateTimePicker::SetMinDate(const QDate &value) { Editor()->setMinimumDate(value); }
void TDateTimePicker::SetMaxDate(const QDate &value) { Editor()->setMaximumDate(value); }

void TDateTimePicker::ApplyColor() {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Base, ColorToQColor(Color() == clDefault ? clWindow : Color()));
  Widget()->setPalette(palette);
}

// ---------------------------------------------------------------- TProgressBar

TProgressBar::TProgressBar(TComponent *AOwner) : TWinControl(AOwner, new QProgressBar) {
  SetBounds(0, 0, 150, 17);
  Bar()->setRange(min, max);
  Bar()->setValue(position);
  Bar()->setTextVisible(false);
}

QProgressBar *TProgressBar::Bar() const { return static_cast<QProgressBar *>(Widget()); }

void TProgressBar::SetMin(int value) { min = value, Bar()->setMinimum(value), SetPosition(position); }
void TProgressBar::SetMax(int value) { max = value, Bar()->setMaximum(value), SetPosition(position); }
void TProgressBar::SetPosition(int value) {
  position = std::clamp(value, min, std::max(min, max));
  Bar()->setValue(position);
}

// ---------------------------------------------------------------- TStatusBar

void TStatusPanel::SetText(const QString &value) {
  text = value;
  if (bar) bar->PanelsChanged();
}

void TStatusPanel::SetWidth(int value) {
  width = value;
  if (bar) bar->PanelsChanged();
}

TStatusBar::TStatusBar(TComponent *AOwner) : TWinControl(AOwner, new StatusWidget) {
  SetBounds(0, 0, 200, 19);
  SetAlign(alBottom);
}

TStatusBar::~TStatusBar() {
  for (TStatusPanel *panel : panels) delete panel;
}

TStatusPanel *TStatusBar::AddPanel() {
  auto *panel = new TStatusPanel;
  panel->bar = this;
  panels.push_back(panel);
  PanelsChanged();
  return panel;
}

void TStatusBar::SetSimplePanel(bool value) { simplePanel = value, PanelsChanged(); }
void TStatusBar::SetSimpleText(const QString &value) { simpleText = value, PanelsChanged(); }
void TStatusBar::PanelsChanged() { Refresh(); }

void TStatusBar::Paint(QPainter *painter) {
  painter->setPen(ColorToQColor(clBtnShadow));
  painter->drawLine(0, 0, Width(), 0);
  painter->setPen(Widget()->palette().color(QPalette::WindowText));
  if (simplePanel) {
    painter->drawText(QRect(4, 1, Width() - 8, Height() - 2), Qt::AlignVCenter | Qt::AlignLeft, simpleText);
    return;
  }
  int x = 0;
  for (size_t i = 0; i < panels.size(); ++i) {
    const bool last = i + 1 == panels.size();
    const int width = last ? Width() - x : panels[i]->Width();
    painter->drawText(QRect(x + 4, 1, width - 8, Height() - 2), Qt::AlignVCenter | Qt::AlignLeft, panels[i]->Text());
    if (!last) {
      painter->setPen(ColorToQColor(clBtnShadow));
      painter->drawLine(x + width - 1, 3, x + width - 1, Height() - 3);
      painter->setPen(Widget()->palette().color(QPalette::WindowText));
    }
    x += width;
  }
}

// ---------------------------------------------------------------- TCustomRichEdit

QTextCharFormat TTextAttributes::Format() const {
  QTextCharFormat format;
  format.setForeground(ColorToQColor(color));
  format.setFontWeight(style & fsBold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(style & fsItalic);
  format.setFontUnderline(style & fsUnderline);
  format.setFontStrikeOut(style & fsStrikeOut);
  if (size > 0) format.setFontPointSize(size);
  if (!name.isEmpty()) format.setFontFamilies({name});
  return format;
}

TCustomRichEdit::TCustomRichEdit(TComponent *AOwner) : TCustomMemo(AOwner) {
  TextEdit()->setAcceptRichText(true);
  lines.SetAppender([this](const QString &text) { AppendLine(text); });
}

void TCustomRichEdit::AppendLine(const QString &text) {
  QTextCursor cursor(TextEdit()->document());
  cursor.movePosition(QTextCursor::End);
  {
    QSignalBlocker block(Widget());
    if (!TextEdit()->document()->isEmpty()) cursor.insertBlock();
    cursor.setCharFormat(selAttributes.Format());
    cursor.insertText(text, selAttributes.Format());
  }
  TextEdit()->setTextCursor(cursor);
  TextEdit()->ensureCursorVisible();
  Change();
}

TColor TCustomRichEdit::LineColor(int line) const {
  const QTextBlock block = TextEdit()->document()->findBlockByNumber(line);
  if (!block.isValid() || block.begin().atEnd()) return clWindowText;
  return QColorToColor(block.begin().fragment().charFormat().foreground().color());
}

TFontStyles TCustomRichEdit::LineStyle(int line) const {
  const QTextBlock block = TextEdit()->document()->findBlockByNumber(line);
  if (!block.isValid() || block.begin().atEnd()) return 0;
  const QTextCharFormat format = block.begin().fragment().charFormat();
  return (format.fontWeight() >= QFont::Bold ? fsBold : 0) | (format.fontItalic() ? fsItalic : 0) |
         (format.fontUnderline() ? fsUnderline : 0) | (format.fontStrikeOut() ? fsStrikeOut : 0);
}
