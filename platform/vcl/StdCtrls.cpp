#include "StdCtrls.h"
#include "FontKey.h"
#include "Sized.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMovie>
#include <QPicture>
#include <QPixmap>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <utility>

namespace {

Qt::Alignment HorizontalAlignment(TAlignment alignment) {
  return alignment == taRightJustify ? Qt::AlignRight : alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

// The events before which a text set aside while its widget was hidden must be in it: the
// widget is drawn (shown, or painted by the grab of a form not shown) or the clerk acts on it.
bool DrawsOrUsesText(QEvent::Type type) {
  switch (type) {
    case QEvent::Show:
    case QEvent::Paint:
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return true;
    default: return false;
  }
}

// The combo box's window: tells the control when the list opens and closes.
// Qt closes the list before it makes the clicked or entered item current, while
// the VCL's close-up already reads the chosen item: the close-up waits for the
// choice (connected before the control's own handlers, so it still comes before
// OnChange), and a list closed without a choice closes up once the event is done.
class ComboWidget : public QComboBox {
public:
  ComboWidget() {
    QObject::connect(this, &QComboBox::activated, this, [this] { CloseUp(); });
  }
  void showPopup() override {
    if (auto *combo = dynamic_cast<TCustomComboBox *>(TControl::FromWidget(this))) {
      combo->Text();  // a text due is set before the list opens on it
      combo->DroppingDown();
    }
    // the list's own look, given while no list was made yet, goes on before it first opens
    if (std::exchange(listDelegateDue, false)) setItemDelegate(new QStyledItemDelegate(this));
    dropped = true;
    QComboBox::showPopup();
  }
  // Only an open list closes up: Qt also comes here whenever the box is hidden.
  void hidePopup() override {
    QComboBox::hidePopup();
    if (!dropped) return;
    dropped = false;
    closing = true;
    QTimer::singleShot(0, this, [this] { CloseUp(); });
  }

  // The first item of that text in any case, as findText finds it. A bound combo shows its
  // field again on every record change and state change, each a search of its list from the
  // top: from the second search after a change of the list on, the rows come from an index.
  int FirstOf(const QString &text) {
    if (!indexed && ++searches < 2) return findText(text, Qt::MatchFixedString);
    if (!indexed) {
      if (!watching) Watch();
      rows.clear();
      rows.reserve(count());
      for (int i = count() - 1; i >= 0; --i) rows.insert(itemText(i).toCaseFolded(), i);  // the first wins
      indexed = true;
    }
    return rows.value(text.toCaseFolded(), -1);
  }

  bool textDue = false;  // a text waits to be worked out: when shown, painted or read
  // A new combo is a drop-down with its own edit line; the edit is made when first needed
  // (shown, drawn, used, or through the control), so that a combo given a list style first
  // never makes one to throw it away: Qt's edit line costs more than the combo. Not at its
  // polish: Qt polishes a combo as soon as it is put on its parent, before any style is given.
  bool editPending = true;
  // Qt makes a combo's list (a window of its own, with its view and scrollers) the first time
  // anything asks for the view: a style given before that waits for the list to open.
  bool listDelegateDue = false;
  bool ListMade() const { return findChild<QAbstractItemView *>() != nullptr; }
  void MakeEditable() {
    if (!std::exchange(editPending, false)) return;
    QSignalBlocker block(this);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
  }

protected:
  bool event(QEvent *event) override {
    if (editPending && (DrawsOrUsesText(event->type()) || event->type() == QEvent::Wheel))
      MakeEditable();
    // a wheel turn changes a combo's item, so it needs the item first
    if (textDue && (DrawsOrUsesText(event->type()) || event->type() == QEvent::Wheel))
      if (auto *combo = dynamic_cast<TCustomComboBox *>(TControl::FromWidget(this))) combo->Text();
    return QComboBox::event(event);
  }

private:
  void CloseUp() {
    if (!closing) return;
    closing = false;
    if (auto *combo = dynamic_cast<TCustomComboBox *>(TControl::FromWidget(this))) combo->ClosedUp();
  }
  void Watch() {
    watching = true;
    QAbstractItemModel *list = model();
    const auto changed = [this] {
      indexed = false;
      searches = 0;
      rows.clear();
    };
    connect(list, &QAbstractItemModel::rowsInserted, this, changed);
    connect(list, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(list, &QAbstractItemModel::rowsMoved, this, changed);
    connect(list, &QAbstractItemModel::dataChanged, this, changed);
    connect(list, &QAbstractItemModel::modelReset, this, changed);
    connect(list, &QAbstractItemModel::layoutChanged, this, changed);
  }
  bool dropped = false, closing = false;
  bool watching = false, indexed = false;
  int searches = 0;
  QHash<QString, int> rows;
};

// The Qt edit of a line edit control. A text kept aside while it was hidden reaches it
// before it is drawn (shown, or painted by the grab of a form not shown) or used.
class EditLine : public QLineEdit {
public:
  bool textWaits = false;
  bool textDue = false;  // not even worked out yet

  // A shown edit made read-only (its record posted or cancelled, as a dialog saves and closes)
  // takes it before it is next drawn, hovered or acted on: one made editable again before then
  // (the dialog's next record, edited while it is hidden) costs Qt no switch either way. An
  // assistive technology reads the state at any time: then it goes at once.
  void ShowReadOnly(bool value) {
    readOnlyDue = false;
    if (value == isReadOnly()) return;
    if (value && isVisible() && !QAccessible::isActive()) {
      readOnlyDue = true;
      return;
    }
    setReadOnly(value);
  }

protected:
  bool event(QEvent *event) override {
    if (readOnlyDue && UsesReadOnly(event->type())) {
      readOnlyDue = false;
      setReadOnly(true);
    }
    if ((textWaits || textDue) && DrawsOrUsesText(event->type()))
      if (auto *edit = dynamic_cast<TCustomEdit *>(TControl::FromWidget(this))) edit->ShowPendingText();
    return QLineEdit::event(event);
  }

private:
  static bool UsesReadOnly(QEvent::Type type) {
    switch (type) {
      case QEvent::Enter:
      case QEvent::ContextMenu:
      case QEvent::DragEnter:
      case QEvent::Drop:
      case QEvent::InputMethodQuery: return true;
      default: return DrawsOrUsesText(type);
    }
  }
  bool readOnlyDue = false;
};

// A group box that works out its look only for the events that use it. Qt's group box builds
// its style option (palette, font, title metrics) on every event before it looks at the
// event's type, and it gets a score of them on every screen made, shown and freed (children
// added, polished and removed, moves, resizes, palette changes). The types listed are the
// ones Qt's handler acts on; it hands every other one to QWidget::event unchanged.
class GroupBoxWidget : public QGroupBox {
protected:
  bool event(QEvent *event) override {
    switch (event->type()) {
      case QEvent::Shortcut:
      case QEvent::HoverEnter:
      case QEvent::HoverMove:
      case QEvent::HoverLeave:
      case QEvent::KeyPress:
      case QEvent::KeyRelease: return QGroupBox::event(event);
      default: return QWidget::event(event);
    }
  }
};

// Owner-drawn combo items go through the control's OnDrawItem.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
  explicit OwnerDrawDelegate(TCustomComboBox *combo) : combo(combo) {}
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    if (!combo->OnDrawItem) return QStyledItemDelegate::paint(painter, option, index);
    TOwnerDrawState state = 0;
    if (option.state & QStyle::State_Selected) state |= odSelected;
    if (option.state & QStyle::State_HasFocus) state |= odFocused;
    if (!(option.state & QStyle::State_Enabled)) state |= odDisabled;
    combo->DrawItem(painter, index.row(), option.rect, state);
  }

private:
  TCustomComboBox *combo;
};

}  // namespace

// ---------------------------------------------------------------- TCustomLabel

// sized by its own measure below
TCustomLabel::TCustomLabel(TComponent *AOwner) : TGraphicControl(AOwner, Sized(new QLabel, 0, 0)) {
  static_cast<QLabel *>(Widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Adjust();
}

void TCustomLabel::CaptionChanged() {
  // A carriage return alone breaks the line, as the Windows label draws it.
  QString text = StripAccelerator(caption);
  text.replace("\r\n", "\n").replace('\r', '\n');
  static_cast<QLabel *>(Widget())->setText(text);
  Adjust();
}

void TCustomLabel::ApplyFont() {
  TGraphicControl::ApplyFont();
  Adjust();
}

void TCustomLabel::SetAlignment(TAlignment value) {
  alignment = value;
  SetLayout(layout);
}

void TCustomLabel::SetLayout(TTextLayout value) {
  layout = value;
  const Qt::Alignment vertical = value == tlCenter ? Qt::AlignVCenter : value == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
  static_cast<QLabel *>(Widget())->setAlignment(HorizontalAlignment(alignment) | vertical);
}

void TCustomLabel::SetAutoSize(bool value) {
  autoSize = value;
  Adjust();
}

void TCustomLabel::SetWordWrap(bool value) {
  wordWrap = value;
  static_cast<QLabel *>(Widget())->setWordWrap(value);
  Adjust();
}

namespace {
// What a label's measure depends on besides its text. Every label of a screen asks twice (made,
// then captioned), so the key is compared as it stands, not spelt out as text.
struct LabelLook {
  QString text, font;
  quintptr style;
  int format, alignment, margin, indent, frame, left, top, right, bottom;
  bool wordWrap;
  bool operator==(const LabelLook &o) const {
    return style == o.style && format == o.format && alignment == o.alignment && margin == o.margin &&
           indent == o.indent && frame == o.frame && left == o.left && top == o.top && right == o.right &&
           bottom == o.bottom && wordWrap == o.wordWrap && text == o.text && font == o.font;
  }
};
size_t qHash(const LabelLook &k, size_t seed = 0) {
  return qHashMulti(seed, k.text, k.font, k.style, k.format, k.alignment, k.margin, k.indent, k.frame, k.left, k.top,
                    k.right, k.bottom, k.wordWrap);
}

// A label's size for its text as Qt measures it, kept by everything the measure depends
// on: screens build the same captions again and again, and shaping them is dear.
QSize LabelHint(QLabel *label) {
  if (!label->pixmap().isNull() || label->movie() || !label->picture().isNull()) return label->sizeHint();
  const QMargins m = label->contentsMargins();
  LabelLook key{label->text(),  FontKey(label->font()), quintptr(label->style()), int(label->textFormat()),
                int(label->alignment()), label->margin(), label->indent(), label->frameWidth(), m.left(), m.top(),
                m.right(), m.bottom(), label->wordWrap()};
  static QHash<LabelLook, QSize> hints;
  if (const auto it = hints.constFind(key); it != hints.cend()) return *it;
  if (hints.size() >= 8192) hints.clear();
  return *hints.insert(std::move(key), label->sizeHint());
}
}  // namespace

void TCustomLabel::Adjust() {
  if (!autoSize) return;
  auto *label = static_cast<QLabel *>(Widget());
  if (wordWrap) {
    SetBounds(Left(), Top(), Width(), label->heightForWidth(Width()));
    return;
  }
  const QSize hint = LabelHint(label);
  if (alignment == taRightJustify)
    SetBounds(Left() + Width() - hint.width(), Top(), hint.width(), hint.height());
  else if (alignment == taCenter)
    SetBounds(Left() + (Width() - hint.width()) / 2, Top(), hint.width(), hint.height());
  else
    SetBounds(Left(), Top(), hint.width(), hint.height());
}

// ---------------------------------------------------------------- TCustomEdit

TCustomEdit::TCustomEdit(TComponent *AOwner) : TCustomEdit(AOwner, Sized(new EditLine, 121, 21)) {
  SetBounds(0, 0, 121, 21);
  QObject::connect(LineEdit(), &QLineEdit::textEdited, Widget(), [this] { Dispatch([this] { UserEdited(); }); });
}

TCustomEdit::TCustomEdit(TComponent *AOwner, QWidget *widget)
    : TWinControl(AOwner, widget), lineEdit(qobject_cast<QLineEdit *>(widget)) {
  widget->setFocusPolicy(Qt::StrongFocus);
  SetTabStop(true);
  SetColor(clWindow);
}

namespace {
// Every line edit control's Qt edit is an EditLine (the other edits have none).
EditLine *Line(QLineEdit *line) { return static_cast<EditLine *>(line); }
}  // namespace

QString TCustomEdit::Text() const { return EditText(); }

QString TCustomEdit::EditText() const {
  EditLine *line = Line(LineEdit());
  // a memo shows its own text; an edit whose widget Qt freed shows none (its Text asks here)
  if (!line) return lineEdit ? QString() : Text();
  TakeDueText();
  return line->textWaits ? pendingText : line->text();
}

void TCustomEdit::SetText(const QString &value) {
  EditLine *line = Line(LineEdit());
  if (!line) return;  // its widget freed by Qt: nothing to show the text in
  TakeDueText();  // what the text changes from
  // the widget's own text: a masked edit's Text() leaves its literals out
  if ((line->textWaits ? pendingText : line->text()) == value) return;
  // a mask rewrites the text as it takes it: that edit gets it at once
  if (!line->isVisible() && line->inputMask().isEmpty()) {
    pendingText = value.left(line->maxLength());  // what the Qt edit would keep of it
    if (pendingText.isNull()) pendingText = QString::fromLatin1("");
    line->textWaits = true;
  } else {
    line->textWaits = false;
    pendingText.clear();
    QSignalBlocker block(Widget());
    line->setText(value);
  }
  Change();
}

void TCustomEdit::TextDue() {
  EditLine *line = Line(LineEdit());
  if (line && !OnChange && !line->isVisible()) {
    line->textDue = true;
    return;
  }
  if (line) line->textDue = false;
  ShowDueText();
}

void TCustomEdit::TakeDueText() const {
  TakeDueValue();
  EditLine *line = Line(LineEdit());
  if (!line || !line->textDue) return;
  line->textDue = false;
  // set as it would have been when it fell due, when no OnChange watched the edit
  auto *self = const_cast<TCustomEdit *>(this);
  struct TRestore {
    TCustomEdit *edit;
    TNotifyEvent onChange;
    ~TRestore() { edit->OnChange = std::move(onChange); }
  } restore{self, std::exchange(self->OnChange, nullptr)};
  self->ShowDueText();
}

bool TCustomEdit::Modified() const {
  TakeDueText();
  return modified;
}

void TCustomEdit::SetModified(bool value) {
  TakeDueText();
  modified = value;
}

void TCustomEdit::ShowPendingText() const {
  TakeDueText();
  EditLine *line = Line(LineEdit());
  if (!line || !line->textWaits) return;
  line->textWaits = false;
  QSignalBlocker block(Widget());
  line->setText(std::exchange(pendingText, QString()));
}

QString TCustomEdit::Cased(const QString &text) const {
  return charCase == ecUpperCase ? text.toUpper() : charCase == ecLowerCase ? text.toLower() : text;
}

void TCustomEdit::UserEdited() {
  ShowPendingText();
  if (LineEdit() && Cased(Text()) != Text()) {
    const int cursor = LineEdit()->cursorPosition();
    QSignalBlocker block(Widget());
    LineEdit()->setText(Cased(Text()));
    LineEdit()->setCursorPosition(cursor);
  }
  Change();
}

void TCustomEdit::Change() {
  modified = true;
  if (OnChange) OnChange(this);
}

void TCustomEdit::SetReadOnly(bool value) {
  readOnly = value;
  ShowReadOnly(value);
}

void TCustomEdit::ShowReadOnly(bool value) {
  if (EditLine *line = Line(LineEdit())) line->ShowReadOnly(value);
}

void TCustomEdit::SetMaxLength(int value) {
  maxLength = value;
  ShowPendingText();
  if (LineEdit()) LineEdit()->setMaxLength(value > 0 ? value : 32767);
}

void TCustomEdit::SetAlignment(TAlignment value) {
  alignment = value;
  if (LineEdit()) LineEdit()->setAlignment(HorizontalAlignment(value) | Qt::AlignVCenter);
}

void TCustomEdit::SetPasswordChar(QChar value) {
  passwordChar = value;
  if (LineEdit()) LineEdit()->setEchoMode(value.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

int TCustomEdit::SelStart() const {
  ShowPendingText();
  return LineEdit()->hasSelectedText() ? LineEdit()->selectionStart() : LineEdit()->cursorPosition();
}

void TCustomEdit::SetSelStart(int value) {
  ShowPendingText();
  LineEdit()->setCursorPosition(value);
}

int TCustomEdit::SelLength() const {
  ShowPendingText();
  return int(LineEdit()->selectedText().size());
}

void TCustomEdit::SetSelLength(int value) { LineEdit()->setSelection(SelStart(), value); }

QString TCustomEdit::SelText() const {
  ShowPendingText();
  return LineEdit()->selectedText();
}

void TCustomEdit::SelectAll() {
  ShowPendingText();
  LineEdit()->selectAll();
}

void TCustomEdit::ApplyColor() {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Base, ColorToQColor(Color() == clDefault ? clWindow : Color()));
  Widget()->setPalette(palette);
}

// ---------------------------------------------------------------- TCustomMemo

TCustomMemo::TCustomMemo(TComponent *AOwner)
    : TCustomEdit(AOwner, Sized(new QTextEdit, 185, 89)),
      lines(
          [this] {
            const QString plain = TextEdit()->toPlainText();
            if (!Wraps()) return plain.isEmpty() ? QStringList() : plain.split('\n');
            QStringList wrapped;
            for (const TWrappedLine &line : WrappedLines()) wrapped << plain.mid(line.start, line.length);
            return wrapped;
          },
          [this](const QStringList &list) { SetText(list.join(QStringLiteral("\r\n"))); }) {
  // a new line follows the text as it stands, so the wrapped lines keep their soft breaks
  lines.SetAppender([this](const QString &line) {
    const QString plain = TextEdit()->toPlainText();
    SetText(plain.isEmpty() ? line : plain + QStringLiteral("\r\n") + line);
  });
  lines.SetDeleter([this](int index) {
    QString plain = TextEdit()->toPlainText();
    if (!Wraps()) {
      QStringList hard = plain.split('\n');
      hard.removeAt(index);
      SetText(hard.join(QStringLiteral("\r\n")));
      return;
    }
    // up to the next line's start, so a hard break goes with its line; the last line takes
    // the break before it, if hard
    const std::vector<TWrappedLine> wrapped = WrappedLines();
    const TWrappedLine &line = wrapped[size_t(index)];
    int from = line.start, to = int(plain.size());
    if (size_t(index) + 1 < wrapped.size()) to = wrapped[size_t(index) + 1].start;
    else if (index > 0 && wrapped[size_t(index) - 1].hardBreak) from = line.start - 1;
    SetText(plain.remove(from, to - from));
  });
  // The lines of the plain text are its characters that read as line breaks, plus one.
  // A log grows a line at a time: what is inserted is counted as it comes, and the whole
  // text again only after something was taken out.
  const auto breaks = [](QTextDocument *document, int from, int to) {
    int count = 0;
    for (int at = from; at < to; ++at)
      switch (document->characterAt(at).unicode()) {
      case u'\n': case QChar::ParagraphSeparator: case QChar::LineSeparator:
      case 0xfdd0: case 0xfdd1:  // the beginning and the end of a frame
        ++count;
        break;
      default: break;
      }
    return count;
  };
  lines.SetCounter([this, breaks] {
    QTextDocument *document = TextEdit()->document();
    // the last character is the document's own closing separator, no line of the text
    const int size = document->characterCount() - 1;
    if (size <= 0) return 0;
    if (Wraps()) return int(WrappedLines().size());
    if (lineBreaks < 0) lineBreaks = breaks(document, 0, size);
    return lineBreaks + 1;
  });
  QObject::connect(TextEdit()->document(), &QTextDocument::contentsChange, Widget(),
                   [this, breaks](int position, int removed, int added) {
                     if (lineBreaks < 0) return;
                     if (removed > 0) lineBreaks = -1;
                     else lineBreaks += breaks(TextEdit()->document(), position, position + added);
                   });
  TextEdit()->setAcceptRichText(false);
  TextEdit()->setTabChangesFocus(true);
  SetBounds(0, 0, 185, 89);
  QObject::connect(TextEdit(), &QTextEdit::textChanged, Widget(), [this] {
    Dispatch([this] { Change(); });
  });
}

QTextEdit *TCustomMemo::TextEdit() const { return static_cast<QTextEdit *>(Widget()); }

QString TCustomMemo::Text() const { return TextEdit()->toPlainText().replace('\n', QStringLiteral("\r\n")); }

void TCustomMemo::SetText(const QString &value) {
  QString plain = value;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
  if (TextEdit()->toPlainText() == plain) return;
  {
    QSignalBlocker block(Widget());
    TextEdit()->setPlainText(plain);
  }
  Change();
}

void TCustomMemo::ShowReadOnly(bool value) { TextEdit()->setReadOnly(value); }

int TCustomMemo::SelStart() const { return TextEdit()->textCursor().selectionStart(); }

void TCustomMemo::SetSelStart(int value) {
  QTextCursor cursor = TextEdit()->textCursor();
  cursor.setPosition(std::clamp(value, 0, int(TextEdit()->toPlainText().size())));
  TextEdit()->setTextCursor(cursor);
}

int TCustomMemo::SelLength() const {
  const QTextCursor cursor = TextEdit()->textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void TCustomMemo::SetSelLength(int value) {
  QTextCursor cursor = TextEdit()->textCursor();
  cursor.setPosition(cursor.selectionStart());
  cursor.setPosition(std::min(cursor.position() + value, int(TextEdit()->toPlainText().size())), QTextCursor::KeepAnchor);
  TextEdit()->setTextCursor(cursor);
}

QString TCustomMemo::SelText() const { return TextEdit()->textCursor().selectedText(); }

void TCustomMemo::SelectAll() { TextEdit()->selectAll(); }

void TCustomMemo::SetWordWrap(bool value) {
  wordWrap = value;
  if (!value) TextEdit()->setLineWrapMode(QTextEdit::NoWrap);
  else if (wrapColumns > 0) {
    TextEdit()->setLineWrapMode(QTextEdit::FixedColumnWidth);
    TextEdit()->setLineWrapColumnOrWidth(wrapColumns);
  } else TextEdit()->setLineWrapMode(QTextEdit::WidgetWidth);
}

void TCustomMemo::SetWrapColumns(int value) {
  wrapColumns = std::max(value, 0);
  SetWordWrap(wordWrap);
}

std::vector<TCustomMemo::TWrappedLine> TCustomMemo::WrappedLines() const {
  const QString plain = TextEdit()->toPlainText();
  std::vector<TWrappedLine> wrapped;
  if (plain.isEmpty()) return wrapped;
  const int size = int(plain.size());
  int start = 0;
  while (true) {
    int end = int(plain.indexOf('\n', start));
    if (end < 0) end = size;
    int at = start;
    // a line breaks after the last blank within the width (a blank just past it still lets
    // the words fill it), the blanks there staying on it; a longer word breaks at the width
    while (end - at > wrapColumns) {
      int blank = at + wrapColumns;
      while (blank >= at && plain[blank] != u' ') --blank;
      int next = blank >= at ? blank + 1 : at + wrapColumns;
      while (next < end && plain[next] == u' ') ++next;
      wrapped.push_back({at, next - at, false});
      at = next;
    }
    if (at < end || at == start) wrapped.push_back({at, end - at, true});
    else wrapped.back().hardBreak = true;
    if (end == size) break;
    start = end + 1;
  }
  return wrapped;
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
  scrollBars = value;
  const bool horizontal = value == ssHorizontal || value == ssBoth;
  const bool vertical = value == ssVertical || value == ssBoth;
  TextEdit()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  TextEdit()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TCustomMemo::SetBorderStyle(TFormBorderStyle value) {
  borderStyle = value;
  TextEdit()->setFrameShape(value == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

bool TCustomMemo::WantsKey(int key) const {
  return (key == VK_RETURN && wantReturns) || (key == VK_TAB && wantTabs);
}

// ---------------------------------------------------------------- TButton

TButton::TButton(TComponent *AOwner) : TWinControl(AOwner, Sized(new QPushButton, 75, 25)) {
  auto *button = static_cast<QPushButton *>(Widget());
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
  QObject::connect(button, &QPushButton::clicked, button, [this] { Dispatch([this] { Click(); }); });
}

void TButton::CaptionChanged() { static_cast<QPushButton *>(Widget())->setText(caption); }

void TButton::Click() {
  if (modalResult != mrNone)
    if (TForm *form = ParentForm()) form->SetModalResult(modalResult);
  TWinControl::Click();
}

// ---------------------------------------------------------------- check and radio boxes

TCustomCheckBox::TCustomCheckBox(TComponent *AOwner) : TWinControl(AOwner, Sized(new QCheckBox, 97, 17)) {
  Widget()->setFocusPolicy(Qt::StrongFocus);
  SetTabStop(true);
  SetBounds(0, 0, 97, 17);
  QObject::connect(static_cast<QCheckBox *>(Widget()), &QCheckBox::clicked, Widget(),
                   [this] { Dispatch([this] { Toggled(); }); });
}

void TCustomCheckBox::CaptionChanged() { static_cast<QCheckBox *>(Widget())->setText(caption); }

void TCustomCheckBox::SetAllowGrayed(bool value) {
  allowGrayed = value;
  static_cast<QCheckBox *>(Widget())->setTristate(value);
}

void TCustomCheckBox::SetState(TCheckBoxState value) {
  if (state == value) return;
  state = value;
  {
    QSignalBlocker block(Widget());
    static_cast<QCheckBox *>(Widget())->setCheckState(value == cbChecked   ? Qt::Checked
                                                      : value == cbGrayed ? Qt::PartiallyChecked
                                                                          : Qt::Unchecked);
  }
  Click();
}

void TCustomCheckBox::Toggled() {
  // Qt has already changed the box; the VCL state follows and fires OnClick.
  const Qt::CheckState shown = static_cast<QCheckBox *>(Widget())->checkState();
  const TCheckBoxState now = shown == Qt::Checked ? cbChecked : shown == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
  if (now == state) return;
  state = now;
  Click();
}

TRadioButton::TRadioButton(TComponent *AOwner) : TWinControl(AOwner, Sized(new QRadioButton, 113, 17)) {
  auto *radio = static_cast<QRadioButton *>(Widget());
  radio->setAutoExclusive(false);  // the siblings are unchecked here, among VCL controls only
  radio->setFocusPolicy(Qt::StrongFocus);
  SetTabStop(true);
  SetBounds(0, 0, 113, 17);
  QObject::connect(radio, &QRadioButton::clicked, radio, [this] {
    Dispatch([this] {
      checked = false;
      SetChecked(true);
    });
  });
}

void TRadioButton::CaptionChanged() { static_cast<QRadioButton *>(Widget())->setText(caption); }

void TRadioButton::SetChecked(bool value) {
  {
    auto *radio = static_cast<QRadioButton *>(Widget());
    QSignalBlocker block(radio);
    // Qt keeps the checked button of an exclusive set checked; the VCL may clear them all
    const bool exclusivo = radio->autoExclusive();
    if (!value) radio->setAutoExclusive(false);
    radio->setChecked(value);
    radio->setAutoExclusive(exclusivo);
  }
  if (checked == value) return;
  checked = value;
  if (!value) return;
  if (Parent())
    for (int i = 0; i < Parent()->ControlCount(); ++i)
      if (auto *sibling = dynamic_cast<TRadioButton *>(Parent()->Controls(i)); sibling && sibling != this)
        sibling->SetChecked(false);
  Click();
}

// ---------------------------------------------------------------- TCustomComboBox

TCustomComboBox::TCustomComboBox(TComponent *AOwner)
    : TWinControl(AOwner, Sized(new ComboWidget, 145, 21)),
      items([this] {
        QStringList list;
        for (int i = 0; i < Combo()->count(); ++i) list << Combo()->itemText(i);
        return list;
      },
            [this](const QStringList &list) { SetItemsList(list); }) {
  Widget()->setFocusPolicy(Qt::StrongFocus);
  SetTabStop(true);
  SetBounds(0, 0, 145, 21);
  SetColor(clWindow);
  QObject::connect(static_cast<QComboBox *>(Widget()), &QComboBox::activated, Widget(), [this] {
    Dispatch([this] {
      Click();
      Select();
    });
  });
  QObject::connect(static_cast<QComboBox *>(Widget()), &QComboBox::editTextChanged, Widget(), [this](const QString &text) {
    if (!Combo()->lineEdit() || !Combo()->lineEdit()->isModified()) return;
    Dispatch([this, text] {
      const QString cased = charCase == ecUpperCase ? text.toUpper() : charCase == ecLowerCase ? text.toLower() : text;
      if (cased != text) {
        QSignalBlocker block(Widget());
        Combo()->setEditText(cased);
      }
      Change();
    });
  });
}

QComboBox *TCustomComboBox::Combo() const {
  auto *combo = static_cast<ComboWidget *>(Widget());
  if (combo && combo->editPending) combo->MakeEditable();
  return combo;
}

void TCustomComboBox::TextDue() {
  auto *combo = static_cast<ComboWidget *>(Widget());
  if (combo && !combo->isVisible()) {
    combo->textDue = true;
    return;
  }
  if (combo) combo->textDue = false;
  ShowDueText();
}

void TCustomComboBox::TakeDueText() const {
  auto *combo = static_cast<ComboWidget *>(Widget());
  if (!combo || !combo->textDue) return;
  combo->textDue = false;
  const_cast<TCustomComboBox *>(this)->ShowDueText();
}

void TCustomComboBox::SetItemsList(const QStringList &list) {
  TakeDueText();
  QSignalBlocker block(Widget());
  const QString text = Combo()->currentText();
  Combo()->clear();
  Combo()->addItems(list);
  if (sorted) Combo()->model()->sort(0);
  if (Combo()->isEditable())
    Combo()->setEditText(text);
  else
    Combo()->setCurrentIndex(-1);
}

int TCustomComboBox::ItemIndex() const {
  TakeDueText();
  if (Combo()->isEditable() && Combo()->currentIndex() >= 0 && Combo()->currentText() != Combo()->itemText(Combo()->currentIndex()))
    return -1;
  return Combo()->currentIndex();
}

void TCustomComboBox::SetItemIndex(int value) {
  TakeDueText();
  QSignalBlocker block(Widget());
  Combo()->setCurrentIndex(value);
  if (value < 0 && Combo()->isEditable()) Combo()->setEditText(QString());
}

QString TCustomComboBox::Text() const {
  TakeDueText();
  return Combo()->currentText();
}

void TCustomComboBox::SetText(const QString &value) {
  TakeDueText();  // what the text changes from
  QSignalBlocker block(Widget());
  const int index = static_cast<ComboWidget *>(Combo())->FirstOf(value);
  if (Combo()->isEditable()) {
    if (index == Combo()->currentIndex() && Combo()->currentText() == value) return;
    Combo()->setCurrentIndex(index);
    Combo()->setEditText(value);
  } else {
    Combo()->setCurrentIndex(index);
  }
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  auto *combo = static_cast<ComboWidget *>(Widget());
  const bool editable = value == csDropDown || value == csSimple;
  // a list style given before the edit was made never makes one
  if (!editable) combo->editPending = false;
  TakeDueText();
  style = value;
  const int index = Combo()->currentIndex();
  QSignalBlocker block(combo);
  combo->setEditable(editable);
  if (editable) combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCurrentIndex(index);
  // Owner-drawn items are drawn by the handler whoever paints them; a plain list's look only
  // shows when it opens, so a list not made yet is not made for it.
  const bool ownerDraw = value == csOwnerDrawFixed || value == csOwnerDrawVariable;
  combo->listDelegateDue = !ownerDraw && !combo->ListMade();
  if (ownerDraw)
    combo->setItemDelegate(new OwnerDrawDelegate(this));
  else if (!combo->listDelegateDue)
    combo->setItemDelegate(new QStyledItemDelegate(combo));
}

void TCustomComboBox::SetDropDownCount(int value) {
  dropDownCount = value;
  Combo()->setMaxVisibleItems(value);
}

void TCustomComboBox::SetSorted(bool value) {
  TakeDueText();
  sorted = value;
  if (value) Combo()->model()->sort(0);
}

bool TCustomComboBox::DroppedDown() const {
  auto *combo = static_cast<ComboWidget *>(Combo());
  return combo->ListMade() && combo->view()->isVisible();
}

void TCustomComboBox::SetDroppedDown(bool value) {
  if (value)
    Combo()->showPopup();
  else
    Combo()->hidePopup();
}

bool TCustomComboBox::WantsKey(int key) const {
  return DroppedDown() && (key == VK_RETURN || key == VK_ESCAPE);
}

void TCustomComboBox::DrawItem(QPainter *painter, int index, const QRect &rect, TOwnerDrawState state) {
  TCanvas drawing(painter);
  drawing.Brush()->SetColor(state & odSelected ? clHighlight : clWindow);
  drawing.Font()->SetColor(state & odSelected ? clHighlightText : clWindowText);
  canvas = &drawing;
  Dispatch([&] { OnDrawItem(this, index, Rect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1), state); });
  canvas = nullptr;
}

void TCustomComboBox::ClosedUp() {
  if (OnCloseUp) Dispatch([this] { OnCloseUp(this); });
}

void TCustomComboBox::DroppingDown() {
  if (OnDropDown) Dispatch([this] { OnDropDown(this); });
}

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TCustomComboBox::Select() {
  if (OnSelect)
    OnSelect(this);
  else
    Change();
}

void TCustomComboBox::ApplyColor() {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Base, ColorToQColor(Color() == clDefault ? clWindow : Color()));
  Widget()->setPalette(palette);
}

// ---------------------------------------------------------------- TListBox

TListBox::TListBox(TComponent *AOwner)
    : TWinControl(AOwner, Sized(new QListWidget, 121, 97)),
      items([this] {
        QStringList list;
        for (int i = 0; i < List()->count(); ++i) list << List()->item(i)->text();
        return list;
      },
            [this](const QStringList &list) {
              QSignalBlocker block(Widget());
              List()->clear();
              List()->addItems(list);
              if (sorted) List()->sortItems();
            }) {
  Widget()->setFocusPolicy(Qt::StrongFocus);
  SetTabStop(true);
  SetBounds(0, 0, 121, 97);
  SetColor(clWindow);
  QObject::connect(List(), &QListWidget::itemClicked, Widget(), [this] { Dispatch([this] { Click(); }); });
}

QListWidget *TListBox::List() const { return static_cast<QListWidget *>(Widget()); }

int TListBox::ItemIndex() const { return List()->currentRow(); }

void TListBox::SetItemIndex(int value) {
  QSignalBlocker block(Widget());
  List()->setCurrentRow(value);
}

void TListBox::SetMultiSelect(bool value) {
  multiSelect = value;
  List()->setSelectionMode(value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TListBox::Selected(int index) const {
  QListWidgetItem *item = List()->item(index);
  if (!item) throw Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(index));
  return item->isSelected();
}

void TListBox::SetSelected(int index, bool value) {
  QListWidgetItem *item = List()->item(index);
  if (!item) throw Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(index));
  item->setSelected(value);
}

int TListBox::SelCount() const { return int(List()->selectedItems().size()); }

void TListBox::SetSorted(bool value) {
  sorted = value;
  if (value) List()->sortItems();
}

void TListBox::ApplyColor() {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Base, ColorToQColor(Color() == clDefault ? clWindow : Color()));
  Widget()->setPalette(palette);
}

// ---------------------------------------------------------------- TCustomGroupBox

TCustomGroupBox::TCustomGroupBox(TComponent *AOwner) : TCustomGroupBox(AOwner, Sized(new GroupBoxWidget, 185, 105)) {}

TCustomGroupBox::TCustomGroupBox(TComponent *AOwner, QWidget *widget) : TWinControl(AOwner, widget) {
  SetBounds(0, 0, 185, 105);
}

void TCustomGroupBox::CaptionChanged() { static_cast<QGroupBox *>(Widget())->setTitle(caption); }

TRect TCustomGroupBox::AlignRect() const {
  const int title = Widget()->fontMetrics().height();
  return Rect(2, title + 2, Width() - 2, Height() - 2);
}
