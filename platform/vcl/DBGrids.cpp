/*
 * Turns a dataset's records into the lines of a Qt table view and carries the user's clicks, moves
 * and edits back to the dataset. A notice from the data link or a change in a column leads to
 * BuildRows, which filters, sorts and groups record numbers into rows; BuildLines then lays out
 * rows, group headers, group footers and details as the lines the model shows. Record numbers
 * count from 1, while rows, lines, controller rows and record indexes count from 0, so the
 * conversions between them matter everywhere. Three guards keep the two sides from chasing each
 * other: syncing marks changes the grid itself makes to the view, the link's quiet flag mutes
 * dataset notices, and updateCount postpones rebuilds. Sums are computed on demand, when one is
 * asked for after summariesValid was cleared. The view is made at the first show or first use and
 * may come from a grid already gone.
 */
#include "DBGrids.h"
#include "FontKey.h"
#include "Forms.h"
#include "GridFrame.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// A footer summary in its FormatFloat mask ("Total:,0"); no mask: two decimals.
QString FormatSummary(const QString &format, double value) {
  return FormatFloat(format.isEmpty() ? QStringLiteral(",0.00") : format, value);
}

}  // namespace

// The distinct texts of one key column, numbered in the order first seen. Rows
// give their texts' bytes where the dataset can, so that each distinct text is
// decoded once however many rows hold it. An open table of the numbers by their
// bytes' hash: a grouping column holds few texts over many rows, so nearly every
// row is one probe.
struct TDBGrid::KeyTexts {
  // Returns the text's number, giving it the next one when it is new. Growing before the probe
  // keeps at least half the places free, so the loop is sure to end on a match or a free place.
  // With 64 places, 32 texts fit and the 33rd call that needs room doubles the table, since 2 * 33
  // > 64. The first call finds no places at all and grows too, so the mask is never built from a
  // size of zero.
  int Number(std::string_view utf8) {
    if (2 * (bytes.size() + 1) > places.size()) Grow();
    const size_t hash = std::hash<std::string_view>{}(utf8);
    for (size_t i = hash & (places.size() - 1);; i = (i + 1) & (places.size() - 1)) {
      const int number = places[i];
      if (number < 0) {
        places[i] = int(bytes.size());
        hashes.push_back(hash);
        bytes.emplace_back(utf8);
        texts.push_back(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
        return places[i];
      }
      // The stored hash is compared first, so the bytes are compared only when the full hashes
      // agree.
      if (hashes[size_t(number)] == hash && bytes[size_t(number)] == utf8) return number;
    }
  }
  int Number(const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    return Number(std::string_view(utf8.constData(), size_t(utf8.size())));
  }
  std::vector<QString> texts;  // by number

private:
  // Doubles the places, starting from 64, and puts every number back by its stored hash without
  // reading the bytes again. The texts are known to be distinct, so a free place is all that is
  // looked for. The numbers themselves stay as they were, which the TextNumber of keys already
  // made relies on.
  void Grow() {
    places.assign(std::max<size_t>(64, 2 * places.size()), -1);
    for (size_t number = 0; number < hashes.size(); ++number) {
      size_t i = hashes[number] & (places.size() - 1);
      while (places[i] >= 0) i = (i + 1) & (places.size() - 1);
      places[i] = int(number);
    }
  }
  std::vector<std::string> bytes;  // by number
  std::vector<size_t> hashes;      // by number
  std::vector<int> places;          // numbers, -1 free; a power of two long
};

// A value of a sort or group column made ready to compare: nulls first, then
// numbers (dates as their milliseconds), then texts.
struct TDBGrid::SortKey {
  quint8 Kind = 0;  // 0 null, 1 number, 2 text
  int TextNumber = 0;  // a text's number in its column's KeyTexts
  double Number = 0;   // a number, or a text's rank among its column's texts
  // The field's value on the row being read.
  SortKey(const TField *field, KeyTexts &texts) {
    QByteArrayView utf8;
    if (field->Utf8Value(utf8)) {
      SetText(texts.Number(std::string_view(utf8.data(), size_t(utf8.size()))));
      return;
    }
    const QVariant value = field->Value();
    // A null leaves Kind at 0, which Compare and StableOrder put before numbers and texts.
    if (value.isNull()) return;
    switch (value.typeId()) {
      case QMetaType::Double:
      case QMetaType::Int:
      case QMetaType::LongLong:
      case QMetaType::Bool: Kind = 1, Number = value.toDouble(); break;
      case QMetaType::QDateTime: Kind = 1, Number = double(value.toDateTime().toMSecsSinceEpoch()); break;
      // Plain dates are counted in days and date-times in milliseconds; each scale orders its own
      // values correctly, but the two are not comparable with each other.
      case QMetaType::QDate: Kind = 1, Number = double(value.toDate().toJulianDay()); break;
      default: SetText(texts.Number(value.toString()));
    }
  }
  // Number holds the order of first appearance only until RankTexts replaces it; comparing two
  // texts before that would not give alphabetical order.
  void SetText(int number) {
    Kind = 2;
    TextNumber = number;
    Number = number;
  }
  // Texts compare by their rank among the column's texts (set by RankTexts).
  int Compare(const SortKey &other) const {
    if (Kind != other.Kind) return Kind < other.Kind ? -1 : 1;
    return Number < other.Number ? -1 : Number > other.Number ? 1 : 0;
  }
  // Turns the numbers of the texts of each of the width columns of keys (row
  // after row) into their ranks, so that sorting compares numbers.
  static void RankTexts(std::vector<SortKey> &keys, size_t width, const std::vector<KeyTexts> &texts) {
    // Each column has its own KeyTexts, so ranks are worked out column by column. For texts first
    // seen as b, a, c (numbers 0, 1, 2), byText becomes 1, 0, 2 and rank becomes 1, 0, 2: b gets
    // rank 1, a gets 0, c gets 2. The last loop starts at key k and steps by width to visit that
    // column's key in every row.
    for (size_t k = 0; k < width; ++k) {
      const std::vector<QString> &distinct = texts[k].texts;
      if (distinct.empty()) continue;
      std::vector<int> byText(distinct.size());
      for (size_t i = 0; i < byText.size(); ++i) byText[i] = int(i);
      std::sort(byText.begin(), byText.end(), [&](int a, int b) { return distinct[size_t(a)] < distinct[size_t(b)]; });
      std::vector<int> rank(distinct.size());
      for (size_t i = 0; i < byText.size(); ++i) rank[size_t(byText[i])] = int(i);
      for (size_t i = k; i < keys.size(); i += width)
        if (keys[i].Kind == 2) keys[i].Number = rank[size_t(keys[i].TextNumber)];
    }
  }
  // Gives the key's part of a group's path, the name by which an opened or closed group is found
  // again after a rebuild. Seventeen significant digits are enough to tell any two different
  // doubles apart.
  QString Path(const KeyTexts &texts) const {
    return Kind == 1 ? QString::number(Number, 'g', 17) : Kind == 2 ? texts.texts[size_t(TextNumber)] : QString();
  }

  // The rows (width keys each, row after row) in stable sorted order. Each
  // column's keys become dense ranks, and a row's ranks one number: rows are
  // then counted into place when those numbers are few (grouping columns
  // mostly hold a handful of values), or sorted as pairs with their index.
  static std::vector<int> StableOrder(const std::vector<SortKey> &keys, size_t width, const std::vector<bool> &descending) {
    const size_t count = width ? keys.size() / width : 0;
    std::vector<quint64> composite(count, 0);
    // The product of the number of distinct values in the columns handled so far, so composite
    // numbers run from 0 to range - 1.
    quint64 range = 1;
    bool fits = true;
    std::vector<double> numbers;
    for (size_t k = 0; k < width && fits; ++k) {
      // Nulls rank first, then the distinct numbers, then the texts (already ranks).
      bool nulls = false;
      quint64 textCount = 0;
      numbers.clear();
      for (size_t r = 0; r < count; ++r) {
        const SortKey &key = keys[r * width + k];
        if (key.Kind == 0) nulls = true;
        else if (key.Kind == 1) numbers.push_back(key.Number);
        else textCount = std::max(textCount, quint64(key.Number) + 1);
      }
      std::sort(numbers.begin(), numbers.end());
      numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
      const quint64 values = quint64(nulls) + numbers.size() + textCount;
      // Tests by division whether the next multiplication would pass 64 bits, since the product
      // itself would wrap unnoticed. When it would, the composites are left half built and the
      // comparison sort below goes back to the keys.
      if (values && range > std::numeric_limits<quint64>::max() / values) {
        fits = false;
        break;
      }
      range *= std::max<quint64>(values, 1);
      for (size_t r = 0; r < count; ++r) {
        const SortKey &key = keys[r * width + k];
        quint64 rank = 0;
        if (key.Kind == 1) rank = quint64(nulls) + quint64(std::lower_bound(numbers.begin(), numbers.end(), key.Number) - numbers.begin());
        else if (key.Kind == 2) rank = quint64(nulls) + numbers.size() + quint64(key.Number);
        // Mirrors the rank within its column, so with 4 values rank 0 becomes 3. Nulls, first when
        // ascending, therefore come last when descending, and equal values still share one rank,
        // which keeps the order stable.
        if (descending[k]) rank = values - 1 - rank;
        // Appends the rank as the next digit of a number with a different base per column. For
        // columns of 3 and 4 distinct values, ranks 2 and 1 give 2 * 4 + 1 = 9 out of a range of
        // 12, so comparing composites is comparing the columns from left to right.
        composite[r] = composite[r] * values + rank;
      }
    }
    std::vector<int> order(count);
    if (!fits) {
      for (size_t i = 0; i < count; ++i) order[i] = int(i);
      // The fallback for too many combinations: compares the keys column by column and turns the
      // result round for descending ones. Returning false on a full tie lets stable_sort keep the
      // incoming order.
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (size_t k = 0; k < width; ++k) {
          const int c = keys[size_t(a) * width + k].Compare(keys[size_t(b) * width + k]);
          if (c) return descending[k] ? c > 0 : c < 0;
        }
        return false;
      });
    } else if (range <= 4 * quint64(count) + 1024) {
      // Counting sort: start[c + 1] counts the rows of composite c, and the running sum turns that
      // into the first place of each c. Composites 1, 0, 1 give start 0, 1, 3 and the order 1, 0,
      // 2. Rows are placed in their incoming order, so ties stay stable. The limit keeps this
      // array in proportion to the rows: 1000 rows allow a range up to 5024.
      std::vector<int> start(size_t(range) + 1, 0);
      for (quint64 c : composite) ++start[size_t(c) + 1];
      for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
      for (size_t r = 0; r < count; ++r) order[size_t(start[size_t(composite[r])]++)] = int(r);
    } else {
      std::vector<std::pair<quint64, int>> pairs(count);
      // The row index as second member breaks ties, so a plain sort, which is not stable by
      // itself, still gives the stable order.
      for (size_t r = 0; r < count; ++r) pairs[r] = {composite[r], int(r)};
      std::sort(pairs.begin(), pairs.end());
      for (size_t r = 0; r < count; ++r) order[r] = pairs[r].second;
    }
    return order;
  }
};

namespace {

constexpr int kButtonWidth = 18;  // the button of a button-edit cell
constexpr int kExpanderWidth = 14;  // the box that opens a group or a detail

// Hands the painting of every cell to the grid and chooses the editor of a cell being edited. The
// grid pointer is replaced when the view passes to another grid, and is null while the view is
// kept aside.
class GridDelegate : public QStyledItemDelegate {
public:
  explicit GridDelegate(TDBGrid *grid) : grid(grid) {}
  void SetGrid(TDBGrid *value) { grid = value; }
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    grid->PaintCell(painter, option.rect, index.row(), index.column(), option.state & QStyle::State_Selected,
                    option.state & QStyle::State_HasFocus);
  }
  // A data cell whose properties have a list is edited in a combo box filled with the list's
  // texts; the rest get Qt's editor for the value. The properties are asked for the record's own
  // number, because OnGetProperties may answer differently from row to row. The chosen text
  // reaches UserEdited through the model's setData.
  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const auto shown = grid->VisibleColumns();
    const int row = grid->LineRow(index.row());
    if (index.column() < int(shown.size()) && row >= 0) {
      TcxCustomEditProperties *properties = shown[size_t(index.column())]->PropertiesOf(grid->RowRecNo(row));
      if (properties->HasList()) {
        auto *combo = new QComboBox(parent);
        combo->addItems(properties->ListItems());
        return combo;
      }
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
  }

private:
  TDBGrid *grid;
};

// A section's size as Qt measures it from the header's contents (the header's own
// measure, which a size the model gives would otherwise stand in for).
struct HeaderMeasure : QHeaderView {
  static QSize Of(const QHeaderView *header, int section) {
    // The function is protected in QHeaderView, so its address is taken through this derived
    // struct; the call needs no cast of the header and is still virtual.
    return (header->*&HeaderMeasure::sectionSizeFromContents)(section);
  }
};

// The view remembers where the last click fell inside its cells (button cells).
class GridView : public QTableView {
public:
  explicit GridView(TDBGrid *grid) : grid(grid) {
    setMouseTracking(true);
  }
  // In viewport coordinates; the handler of clicked subtracts the column's position from it to
  // learn which part of the cell was hit.
  QPoint lastPress;
  // What ties the view to its grid: the connections made for the grid go with it.
  QObject *Links() {
    // Made on demand: SetGrid destroys the object, which cuts the old grid's connections, and the
    // next MakeView gets a fresh one from here.
    if (!links) links = std::make_unique<QObject>();
    return links.get();
  }
  // The view of another grid now (null: of none, kept aside).
  void SetGrid(TDBGrid *value) {
    grid = value;
    lastPress = {};
    links.reset();
    // The cast relies on MakeView having set a GridDelegate on every view of this class.
    static_cast<GridDelegate *>(itemDelegate())->SetGrid(value);
  }

protected:
  // A view kept aside is laid out by the reset that hands it to its next grid: emptied for
  // none, it skips the measuring of its headers and scroll bars.
  void updateGeometries() override {
    if (grid) QTableView::updateGeometries();
  }
  void mousePressEvent(QMouseEvent *event) override {
    // Stored before Qt handles the press, so whatever the press sets off already reads this
    // click's place.
    lastPress = event->position().toPoint();
    QTableView::mousePressEvent(event);
  }
  void mouseMoveEvent(QMouseEvent *event) override {
    if (!grid) return QTableView::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    TShiftState shift = 0;
    if (event->modifiers() & Qt::ShiftModifier) shift |= ssShift;
    if (event->modifiers() & Qt::AltModifier) shift |= ssAlt;
    if (event->modifiers() & Qt::ControlModifier) shift |= ssCtrl;
    grid->UserMouseMoved(p.x(), p.y(), shift);
    QTableView::mouseMoveEvent(event);
  }
  // Answers tooltip requests from the grid's hints instead of the model's tooltip role. The
  // position is made relative to the cell, because a button cell has one hint over its button and
  // another beside it. Returning true ends the event; a leave is reported to the grid and still
  // goes on to Qt.
  bool viewportEvent(QEvent *event) override {
    if (!grid) return QTableView::viewportEvent(event);
    if (event->type() == QEvent::Leave) grid->UserMouseLeft();
    if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString hint = index.isValid() ? grid->CellHint(index.row(), index.column(),
                                                          help->pos().x() - columnViewportPosition(index.column()))
                                         : QString();
    if (hint.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), hint, this);
    return true;
  }

private:
  TDBGrid *grid;
  std::unique_ptr<QObject> links;
};

// The views of grids gone, kept hidden with their models for the next grids to show: Qt's making
// of a table view over a model (its two headers and every connection to the model, each found
// by its signal's name) costs more than all the rest of a grid's show. A view comes back with
// no rows and no columns and its titles' menu Qt's own. The views are kept while some form of
// the module lives (the last one freed, at its exit, takes them along), else they would outlast
// the module's screens.
struct SpareView {
  GridView *View;
  QAbstractItemModel *Model;
};
constexpr size_t kSpareViews = 4;

// Holds the spare views as children of one hidden shelf widget, with each model a child of its
// view, so deleting the shelf frees everything kept. The list holds plain pointers that are good
// only while the shelf exists, which is why Keep and Take look at the shelf before they use the
// list.
class SpareViews {
public:
  ~SpareViews() {
    // a module unloaded while the application lives takes its views along (the code that
    // would free them goes with it); at the process's end Qt no longer frees widgets
    QObject::disconnect(anchoring);
    if (QCoreApplication::instance()) delete shelf.data();
  }
  bool HasRoom() const { return views.size() < kSpareViews && QCoreApplication::instance(); }
  // False when no form lives to keep it by: the view is the caller's to free.
  bool Keep(GridView *view, QAbstractItemModel *model) {
    // A null shelf means its views were destroyed with it; the list is emptied before anything
    // could follow its pointers.
    if (!shelf) views.clear();
    if (!shelf && !Anchor()) return false;
    if (!shelf) shelf = new QWidget;
    view->setParent(shelf);
    // The view owns the model while both are kept, so they are freed together if no grid takes
    // them.
    model->setParent(view);
    views.push_back({view, model});
    return true;
  }
  bool Take(SpareView &spare) {
    // the shelf and its views went with the application before
    if (!shelf) views.clear();
    if (views.empty()) return false;
    spare = views.back();
    views.pop_back();
    // Ownership of the model goes back to the taker, which deletes it in its destructor. The view
    // stays a child of the shelf until PlaceInGridFrame puts it into the new grid's layout.
    spare.Model->setParent(nullptr);
    return true;
  }

private:
  // Ties the kept views to a living form: when it goes, to another, or they go with it.
  bool Anchor() {
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (QWidget *form = Screen->Forms(i)->Widget(); form && form != anchored) {
        anchored = form;
        anchoring = QObject::connect(form, &QObject::destroyed, [this, form] {
          // A notice from a form that is no longer the anchor is ignored, so the shelf is not
          // given up while the present anchor lives.
          if (anchored != form) return;
          anchored = nullptr;
          if (!Anchor()) {
            delete shelf.data();
            views.clear();
          }
        });
        return true;
      }
    return false;
  }
  // Becomes null by itself when the widget is destroyed elsewhere, which tells Keep and Take that
  // the listed views are gone.
  QPointer<QWidget> shelf;
  QWidget *anchored = nullptr;
  QMetaObject::Connection anchoring;
  std::vector<SpareView> views;
};

// One store shared by the module's grids, made at first use and destroyed with the module's
// statics.
SpareViews &Spares() {
  static SpareViews spares;
  return spares;
}

// The font of a grid's view, made or still to make: the box's, over what the application
// sets for item views (as Qt gives a child widget its font).
QFont ViewFont(const QWidget *box, const QTableView *view) {
  // Without a view, looks from QTableView up through its base classes, stopping before QWidget,
  // for the first class font that differs from the application's. Attributes set on the box's own
  // font win and the class font fills in the rest. DefaultColumns can so measure characters
  // without forcing the view to be made.
  if (view) return view->font();
  for (const QMetaObject *m = &QTableView::staticMetaObject; m && m != &QWidget::staticMetaObject; m = m->superClass())
    if (const QFont font = QApplication::font(m->className()); font != QApplication::font())
      return box->font().resolve(font);
  return box->font();
}

// The grid's box: the view is made when it is first shown.
class GridFrame : public QWidget {
public:
  // Set by the grid's constructor once the box exists and cleared first thing in its destructor,
  // so a late show event does not reach a grid being destroyed.
  TDBGrid *grid = nullptr;

protected:
  // The view is made before Qt handles the show, so the box first appears with its view already in
  // the layout.
  void showEvent(QShowEvent *event) override {
    if (grid) grid->View();
    QWidget::showEvent(event);
  }
};

// Draws each visible column's footer sum right aligned beneath that column. It keeps no text of
// its own: FooterText is asked at every paint, and it brings the sums up to date when needed.
class FooterWidget : public QWidget {
public:
  explicit FooterWidget(TDBGrid *grid) : grid(grid) {}

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(clBtnFace));
    painter.setPen(ColorToQColor(clBtnShadow));
    painter.drawLine(0, 0, width(), 0);
    QTableView *view = grid->View();
    // Column positions are relative to the view's viewport, so the view's frame and a visible
    // indicator are added. With a frame of 1, an indicator of 12 and a column at 100, the text
    // cell starts at 1 + 12 + 100 + 2 = 115.
    const int offset = view->frameWidth() + (view->verticalHeader()->isVisible() ? view->verticalHeader()->width() : 0);
    const auto columns = grid->VisibleColumns();
    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < int(columns.size()); ++i) {
      if (columns[size_t(i)]->FooterKind() == skNone) continue;
      const QRect cell(offset + view->columnViewportPosition(i) + 2, 1, view->columnWidth(i) - 4, height() - 2);
      painter.drawText(cell, Qt::AlignVCenter | Qt::AlignRight, grid->FooterText(columns[size_t(i)]));
    }
  }

private:
  TDBGrid *grid;
};

// The filter bar, as the DevExpress grids show their filter: what it keeps, and a button
// that lifts it.
QWidget *MakeFilterBar(QLabel *&text, std::function<void()> lift) {
  auto *bar = new QWidget;
  bar->setObjectName("FiltroGrade");
  auto *barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(4, 2, 4, 2);
  auto *button = new QToolButton;
  button->setObjectName("LimpaFiltro");
  button->setText(QStringLiteral("✕"));
  button->setToolTip(QStringLiteral("Limpar o filtro"));
  button->setAutoRaise(true);
  // Clicking the button must not take the keyboard focus away from where the user was.
  button->setFocusPolicy(Qt::NoFocus);
  // Handed back through the reference so that the grid can change the text later; the bar's layout
  // makes the bar its parent, so it is freed with the bar.
  text = new QLabel;
  text->setObjectName("TextoFiltro");
  barLayout->addWidget(button);
  barLayout->addWidget(text, 1);
  QObject::connect(button, &QToolButton::clicked, bar, std::move(lift));
  return bar;
}

// The dynamic property in which a part of the frame carries its place, read back when another part
// is inserted.
const char *const kGridPart = "kovraGridPart";

}  // namespace

// Inserts the part before the first one with a higher place, so the parts end up in TGridPart
// order whatever order they are made in: a footer may exist long before the view. Parts with the
// same place keep the order they were added. The frame must already have the vertical layout that
// the grid's constructor gives it, as the cast is not checked.
void PlaceInGridFrame(QWidget *frame, QWidget *part, TGridPart where) {
  auto *layout = static_cast<QVBoxLayout *>(frame->layout());
  part->setProperty(kGridPart, int(where));
  int index = 0;
  while (index < layout->count()) {
    const QWidget *other = layout->itemAt(index)->widget();
    if (other && other->property(kGridPart).toInt() > int(where)) break;
    ++index;
  }
  layout->insertWidget(index, part);
}

// ---------------------------------------------------------------- link and model

class TDBGrid::Link : public TDataLink {
public:
  explicit Link(TDBGrid *grid) : grid(grid) {}
  // Marks and open details name records of the result that was open before, so they are dropped
  // before the lines are built again for the new one.
  void ActiveChanged() override {
    grid->selected.marks.clear();
    grid->openDetails.clear();
    grid->Rebuild();
    // An opening dataset tells its new layout next: the grid is built already.
    opened = grid->DataSet() && grid->DataSet()->Active();
  }
  void DataSetChanged() override {
    opened = false;
    if (!quiet) grid->RecordsChanged();
  }
  void DataSetScrolled(int) override {
    opened = false;
    if (!quiet) grid->SyncCurrent();
  }
  // A changed value only repaints and marks the sums as out of date; the rows are not filtered,
  // sorted or grouped again here. The footer works out the new sums when it paints.
  void RecordChanged(TField *) override {
    opened = false;
    if (quiet) return;
    grid->summariesValid = false;
    if (grid->view) grid->view->viewport()->update();
    if (grid->footer) grid->footer->update();
  }
  // only the current record changed
  void FieldsChanged(const std::vector<TField *> &) override { RecordChanged(nullptr); }
  void EditingChanged() override {
    opened = false;
    if (grid->view) grid->view->viewport()->update();
  }
  void LayoutChanged() override {
    // Skips just one rebuild, the one that would repeat what ActiveChanged did. Every other notice
    // clears the flag first, so a later layout change is taken seriously.
    if (!std::exchange(opened, false)) grid->Rebuild();
  }
  // Set while the grid itself moves or fetches the dataset, in BookmarkOf and BuildRows. Rebuild
  // and RecordsChanged then return at once, since the notices describe the grid's own passing
  // steps.
  bool quiet = false;

private:
  TDBGrid *grid;
  bool opened = false;
};

// Shows the grid's lines as model rows and its visible columns as model columns. It stores no cell
// values: each request goes to the grid, which reads the record behind the line. The members kept
// here are measures and a font, cached because Qt asks for them very often.
class TDBGrid::Model : public QAbstractTableModel {
public:
  explicit Model(TDBGrid *grid) : grid(grid) {}
  // A kept view's model belongs to no grid: no rows, no columns.
  void SetGrid(TDBGrid *value) { grid = value; }
  int rowCount(const QModelIndex &parent) const override {
    return parent.isValid() || !grid ? 0 : grid->LineCount();
  }
  // Grid mode: the dataset's next packet when the view reaches its last row, after the
  // view's own handling (the packet rebuilds the lines).
  bool canFetchMore(const QModelIndex &parent) const override {
    TDataSet *dataSet = grid ? grid->DataSet() : nullptr;
    return !parent.isValid() && dataSet && grid->DataController()->GridMode() && dataSet->Active() &&
           dataSet->RowsPending();
  }
  void fetchMore(const QModelIndex &) override {
    // A dataset being edited or inserted into is left alone. canFetchMore keeps answering true
    // while rows are pending, so the view can ask again later.
    grid->Dispatch([g = grid] {
      if (TDataSet *dataSet = g->DataSet(); dataSet && dataSet->Active() && dataSet->State() == dsBrowse)
        dataSet->FetchMore();
    });
  }
  int columnCount(const QModelIndex &parent) const override {
    return parent.isValid() || !grid ? 0 : int(grid->VisibleColumns().size());
  }
  QVariant data(const QModelIndex &index, int role) const override {
    if (!grid || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    // A group line is spanned over all the columns, so its text comes from column 0 and the others
    // give an empty one.
    if (grid->LineKind(index.row()) == lkGroup) return index.column() == 0 ? grid->GroupText(index.row()) : QString();
    const int row = grid->LineRow(index.row());
    TColumn *column = Column(index.column());
    if (!column || row < 0 || grid->LineKind(index.row()) != lkData) return {};
    // A column with a list gives its display text to the editor as well, because the combo box
    // holds display texts. Other columns go on to give the field's own text, without the display
    // formatting. UserEdited compares against the same two texts to tell whether anything was
    // changed.
    if (role == Qt::DisplayRole || column->PropertiesOf(grid->RowRecNo(row))->HasList()) return grid->RowText(row, column);
    QString text;
    TField *field = column->Field();
    if (field) grid->DataSet()->ReadRecord(grid->RowRecNo(row), [&] { text = field->Text(); });
    return text;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (!grid) return {};
    // A size given by the model takes the place of Qt's own measuring; SectionSize returns an
    // empty variant exactly when Qt is to measure for itself.
    if (role == Qt::SizeHintRole) return SectionSize(section, orientation);
    if (orientation == Qt::Vertical) {
      // The indicator: the dataset's current row.
      if (role != Qt::DisplayRole || section >= grid->LineCount() || grid->LineKind(section) != lkData) return {};
      TDataSet *dataSet = grid->DataSet();
      const int row = grid->LineRow(section);
      const bool current = dataSet && dataSet->Active() && grid->RowRecNo(row) == dataSet->RecNo();
      return current ? QStringLiteral("\u25B8") : QString();
    }
    TColumn *column = Column(section);
    if (!column) return {};
    if (role == Qt::DisplayRole) return column->Caption();
    if (role == Qt::FontRole) return TitleFont();
    if (role == Qt::TextAlignmentRole)
      return int((column->Title()->Alignment() == taCenter        ? Qt::AlignHCenter
                  : column->Title()->Alignment() == taRightJustify ? Qt::AlignRight
                                                                   : Qt::AlignLeft) |
                 Qt::AlignVCenter);
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex &index) const override {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!grid) return flags;
    TColumn *column = Column(index.column());
    const int row = grid->LineRow(index.row());
    if (!column || row < 0 || grid->LineKind(index.row()) != lkData) return flags;
    TcxCustomEditProperties *properties = column->PropertiesOf(grid->RowRecNo(row));
    // Check boxes get no editor because UserClicked turns them over directly, and a button that
    // hides the text leaves no text to edit. Everything else must be writable at each level: the
    // grid, its options, the column, the properties and the field.
    const auto *button = dynamic_cast<TcxButtonEditProperties *>(properties);
    if ((grid->Options() & dgEditing) && !grid->ReadOnly() && !column->ReadOnly() && !properties->ReadOnly() &&
        !dynamic_cast<TcxCheckBoxProperties *>(properties) && !(button && button->HideText()) && column->Field() &&
        !column->Field()->ReadOnly())
      flags |= Qt::ItemIsEditable;
    return flags;
  }
  bool setData(const QModelIndex &index, const QVariant &value, int role) override {
    if (role != Qt::EditRole || !grid) return false;
    // No dataChanged is emitted here; the repaint is left to the notices the field's change sends
    // through the data link.
    grid->UserEdited(index.row(), index.column(), value.toString());
    return true;
  }
  void Reset() {
    // A reset makes Qt drop the current cell, the selection, open editors and the widgets set on
    // cells, which is why ShowLines lays the view out again afterwards.
    beginResetModel();
    endResetModel();
  }
  // every cell shows its value again, the lines and columns as they were
  void ValuesChanged() {
    const int lines = rowCount({}), shown = columnCount({});
    // An empty grid has no corner cells to name, so nothing is emitted for it.
    if (lines > 0 && shown > 0) emit dataChanged(index(0, 0), index(lines - 1, shown - 1));
  }

private:
  TColumn *Column(int visibleIndex) const {
    const auto &columns = grid->VisibleColumns();
    return visibleIndex >= 0 && visibleIndex < int(columns.size()) ? columns[size_t(visibleIndex)] : nullptr;
  }
  // The size of a title or a row's indicator, measured once for each text: the model is reset
  // at every reopen, and Qt then measures every title and indicator again (a section's size
  // follows its text, font, orientation, sort indicator and style alone). Each header keeps
  // its measures by text while its font, style and sort indicator stay; the measures all
  // grids share are looked up only for a text the header has not met.
  QVariant SectionSize(int section, Qt::Orientation orientation) const {
    // While Qt measures a section it asks the model for this same size hint. The flag makes that
    // inner question return nothing, so Qt measures the text; without it the two would call each
    // other without end.
    if (measuring || !grid->view) return {};
    QHeaderView *header =
        orientation == Qt::Horizontal ? grid->view->horizontalHeader() : grid->view->verticalHeader();
    header->ensurePolished();  // its font and style as Qt measures with them
    const QVariant fontRole = headerData(section, orientation, Qt::FontRole);
    const QFont font = fontRole.canConvert<QFont>() ? qvariant_cast<QFont>(fontRole) : header->font();
    const QString text = headerData(section, orientation, Qt::DisplayRole).toString();
    Measures &own = orientation == Qt::Horizontal ? titles : indicators;
    // Any of the three can change the size of an unchanged text, so the header's own measures are
    // thrown away together and begun anew.
    if (font != own.font || header->style() != own.style || header->isSortIndicatorShown() != own.sorted) {
      own.sizes.clear();
      own.font = font;
      own.style = header->style();
      own.sorted = header->isSortIndicatorShown();
    }
    if (const auto it = own.sizes.constFind(text); it != own.sizes.cend()) return *it;
    // Zero characters separate the text, the font and the style, so that different combinations do
    // not run into the same key. The style enters by its address, and the last two letters give
    // the orientation and whether a sort indicator is shown.
    const QString key = text + QChar(0) + FontKey(font) + QChar(0) + QString::number(quintptr(header->style()), 16) +
                        QLatin1Char(orientation == Qt::Horizontal ? 'h' : 'v') +
                        QLatin1Char(header->isSortIndicatorShown() ? 's' : '-');
    static QHash<QString, QSize> shared;
    auto it = shared.constFind(key);
    if (it == shared.cend()) {
      // Emptying the whole table at a fixed size keeps it bounded; a lost measure only costs
      // measuring that text again.
      if (shared.size() >= 8192) shared.clear();
      measuring = true;
      const QSize size = HeaderMeasure::Of(header, section);
      measuring = false;
      it = shared.insert(key, size);
    }
    if (own.sizes.size() >= 1024) own.sizes.clear();
    // The iterator points into the shared table, so emptying the header's own table just before
    // does not disturb it.
    return *own.sizes.insert(text, *it);
  }
  // The titles' font as Qt takes it, made again only when the grid's title font changes (Qt
  // asks for it at every title it measures or paints).
  const QFont &TitleFont() const {
    const TFont *font = grid->TitleFont();
    if (!titleFontMade || font->Name() != titleFontName || font->Size() != titleFontSize ||
        font->Style() != titleFontStyle) {
      titleFont = font->ToQFont();
      titleFontName = font->Name();
      titleFontSize = font->Size();
      titleFontStyle = font->Style();
      titleFontMade = true;
    }
    return titleFont;
  }
  mutable QFont titleFont;
  mutable QString titleFontName;
  mutable int titleFontSize = 0;
  mutable TFontStyles titleFontStyle = 0;
  mutable bool titleFontMade = false;
  struct Measures {
    QHash<QString, QSize> sizes;
    QFont font;
    const QStyle *style = nullptr;
    bool sorted = false;
  };
  // Null while the model is kept with a spare view; the queries Qt makes then answer as for an
  // empty table.
  TDBGrid *grid;
  mutable Measures titles, indicators;
  // True only during the call to HeaderMeasure::Of; see SectionSize for the endless recursion it
  // prevents.
  mutable bool measuring = false;
};

// ---------------------------------------------------------------- columns

void TColumnTitle::SetCaption(const QString &value) {
  caption = value;
  if (column) column->Changed();
}

// The column does not enter the grid's lists here: Adopt does that for the grid's own columns and
// DefaultColumns for the automatic ones. The title gets a pointer back so that a new caption can
// tell the grid.
TColumn::TColumn(TComponent *AOwner, TDBGrid *grid) : TComponent(AOwner), grid(grid) {
  title.column = this;
  title.font.SetStyle(0);
}

// Several places hold this column by plain pointer, and all are cleared before the grid rebuilds:
// both column lists, the filter and the two summary lists. ColumnsChanged must come last, because
// it drops the cached visible columns and then walks the remaining summaries' columns. A null grid
// means the grid has already let go of the column, and nothing of it is touched.
TColumn::~TColumn() {
  if (!grid) return;
  auto drop = [this](std::vector<TColumn *> &list) { list.erase(std::remove(list.begin(), list.end(), this), list.end()); };
  drop(grid->columns);
  drop(grid->automatic);
  if (grid->filterColumn == this) grid->filterColumn = nullptr;
  grid->summary.FooterSummaryItems()->Forget(this);
  grid->summary.DefaultGroupSummaryItems()->Forget(this);
  grid->ColumnsChanged();
}

QString TColumn::Caption() const {
  if (!title.Caption().isEmpty()) return title.Caption();
  // a tick column without a title shows none (not its field's name)
  if (dynamic_cast<TcxCheckBoxProperties *>(properties.get())) return {};
  TField *field = Field();
  return field ? field->DisplayLabel() : fieldName;
}

// Counts in the list the grid shows from: its own columns when it has any, otherwise the automatic
// ones. It is not the position among the visible columns that SelectedIndex uses.
int TColumn::Index() const {
  if (!grid) return -1;
  const auto &list = grid->columns.empty() ? grid->automatic : grid->columns;
  return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TColumn::SetFieldName(const QString &value) {
  fieldName = value;
  Changed();
}

// Looked up by name at each call and null while the dataset is closed or lacks the field, so the
// result has to be tested and not kept across a reopen.
TField *TColumn::Field() const {
  TDataSet *dataSet = grid ? grid->DataSet() : nullptr;
  return dataSet && dataSet->Active() ? dataSet->FindField(fieldName) : nullptr;
}

void TColumn::SetWidth(int value) {
  if (width == value) return;
  width = value;
  Changed();
}

void TColumn::SetVisible(bool value) {
  if (visible == value) return;
  visible = value;
  Changed();
}

// Colour and alignment do not move any cell, so a repaint is enough where width or visibility need
// a rebuild.
void TColumn::SetColor(TColor value) {
  color = value;
  if (grid && grid->view) grid->view->viewport()->update();
}

void TColumn::SetAlignment(TAlignment value) {
  alignment = value;
  if (grid && grid->view) grid->view->viewport()->update();
}

void TColumn::SetCheckBox(const QString &checked, const QString &unchecked) {
  auto *box = SetPropertiesClass<TcxCheckBoxProperties>();
  box->SetValueChecked(checked);
  box->SetValueUnchecked(unchecked);
}

bool TColumn::IsCheckBox() const { return dynamic_cast<TcxCheckBoxProperties *>(properties.get()) != nullptr; }

QString TColumn::ValueChecked() const {
  auto *box = dynamic_cast<TcxCheckBoxProperties *>(properties.get());
  return box ? box->ValueChecked() : QString();
}

QString TColumn::ValueUnchecked() const {
  auto *box = dynamic_cast<TcxCheckBoxProperties *>(properties.get());
  return box ? box->ValueUnchecked() : QString();
}

namespace {

// One summary per column in a list: replaced, or removed by skNone.
void SetColumnSummary(TcxDataSummaryItems *items, TColumn *column, TSummaryKind kind, const QString &format) {
  // Replacing deletes the old item and adds a new one at the end, so the column's summary can get
  // another index, and those after the old one move up by one.
  if (TcxDataSummaryItem *item = items->ItemOfColumn(column)) items->Delete(items->IndexOf(item));
  if (kind != skNone) items->Add(column, kind, format);
}

}  // namespace

void TColumn::SetFooterSummary(TSummaryKind kind, const QString &format) {
  if (!grid) return;
  SetColumnSummary(grid->summary.FooterSummaryItems(), this, kind, format);
}

TSummaryKind TColumn::FooterKind() const {
  TcxDataSummaryItem *item = grid ? grid->summary.FooterSummaryItems()->ItemOfColumn(this) : nullptr;
  return item ? item->Kind() : skNone;
}

QString TColumn::FooterFormat() const {
  TcxDataSummaryItem *item = grid ? grid->summary.FooterSummaryItems()->ItemOfColumn(this) : nullptr;
  return item ? item->Format() : QString();
}

void TColumn::SetSortIndex(int value) {
  // Any negative value is stored as -1, meaning no place in the sort sequence; BuildRows puts such
  // columns after those with an index.
  sortIndex = value < 0 ? -1 : value;
  if (grid) grid->Rebuild();
}

void TColumn::SetGroupSummary(TSummaryKind kind, const QString &format) {
  if (!grid) return;
  SetColumnSummary(grid->summary.DefaultGroupSummaryItems(), this, kind, format);
}

// Sorting by a column without a sort index makes it the only sorted one: the other ungrouped
// columns lose their order and index. If this column has an index, others that have one too are
// kept. So with A at index 0 and B at index 1, sorting B keeps A, while sorting C at -1 clears
// both. For a sort over several columns the indexes must be set before the orders. Only the grid's
// own columns are gone through, and soNone clears nobody else.
void TColumn::SetSortOrder(TSortOrder value) {
  if (grid && value != soNone)
    for (TColumn *other : grid->columns)
      if (other != this && other->groupIndex < 0 && (sortIndex < 0 || other->sortIndex < 0)) {
        other->sortOrder = soNone;
        other->sortIndex = -1;
      }
  sortOrder = value;
  if (!grid) return;
  grid->Rebuild();
  if (grid->dataController.OnSortingChanged) grid->Dispatch([this] { grid->dataController.OnSortingChanged(grid); });
}

void TColumn::SetGroupIndex(int value) {
  groupIndex = value < 0 ? -1 : value;
  // The remembered exceptions are paths through the old grouping and mean nothing in the new one,
  // so every group starts closed again. Rebuilding comes after, in Changed, because BuildGroups
  // reads both values.
  if (grid) grid->groupsExpanded = false, grid->toggledGroups.clear();
  Changed();
}

// Takes a record number from 1, while the event gets a record index from 0, hence recNo - 1. An
// event that sets null, or a column without a handler, falls back to the column's own properties;
// a column with no properties does not ask the event. It is called for each cell painted, so the
// handler runs very often.
TcxCustomEditProperties *TColumn::PropertiesOf(int recNo) {
  TcxCustomEditProperties *chosen = properties.get();
  if (OnGetProperties && chosen) {
    TcxCustomEditProperties *asked = chosen;
    if (grid) grid->Dispatch([&] { OnGetProperties(this, recNo - 1, asked); });
    if (asked) chosen = asked;
  }
  return chosen;
}

void TColumn::SetBandIndex(int band, int colIndex) {
  position.BandIndex = band;
  position.ColIndex = colIndex;
  Changed();
}

void TColumn::Changed() {
  if (grid) grid->ColumnsChanged();
}

// ---------------------------------------------------------------- summaries

QString TcxDataSummaryItem::Text(const QVariant &value, bool isFooter) {
  QString text = FormatSummary(format, value.toDouble());
  if (OnGetText) OnGetText(this, value, isFooter, text);
  return text;
}

TcxDataSummaryItem *TcxDataSummaryItems::Add(TColumn *column, TSummaryKind kind, const QString &format) {
  auto item = std::make_unique<TcxDataSummaryItem>();
  item->column = column;
  item->kind = kind;
  item->format = format;
  items.push_back(std::move(item));
  grid->summariesValid = false;
  if (grid->footer) grid->footer->update();
  if (grid->view) grid->view->viewport()->update();
  // The pointer stays good when later items are added, since the list holds each item by its own
  // allocation; Delete and Forget end it.
  return items.back().get();
}

void TcxDataSummaryItems::Delete(int index) {
  items.erase(items.begin() + index);
  grid->summariesValid = false;
  if (grid->footer) grid->footer->update();
}

void TcxDataSummaryItems::Changed() {
  grid->summariesValid = false;
  if (grid->footer) grid->footer->update();
  if (grid->view) grid->view->viewport()->update();
}

TcxDataSummaryItem *TcxDataSummaryItems::ItemOfColumn(const TColumn *column) const {
  for (const auto &item : items)
    if (item->column == column) return item.get();
  return nullptr;
}

int TcxDataSummaryItems::IndexOf(const TcxDataSummaryItem *item) const {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].get() == item) return int(i);
  return -1;
}

// Called when a column is going away, so that no item is left pointing to it. It asks for no
// repaint: both callers are followed by, or are part of, a rebuild.
void TcxDataSummaryItems::Forget(const TColumn *column) {
  items.erase(std::remove_if(items.begin(), items.end(), [&](const auto &item) { return item->column == column; }),
              items.end());
  grid->summariesValid = false;
}

// Every row raises Rows, but only a row with a value touches the rest. The first value sets both
// Min and Max, so their starting contents do not matter. For 10, null and 20, Rows is 3, Count is
// 2 and Sum is 30.
void TDBGrid::Accumulator::Add(bool present, double v) {
  ++Rows;
  if (!present) return;
  Min = Count ? std::min(Min, v) : v;
  Max = Count ? std::max(Max, v) : v;
  Sum += v;
  ++Count;
}

QVariant TDBGrid::Accumulator::Result(TSummaryKind kind) const {
  switch (kind) {
    // Counts rows, those with a null included, whereas the average below divides by the rows that
    // have a value: 10, null and 20 count 3 but average 30 / 2 = 15. With no value at all the
    // average is 0 instead of a division by zero.
    case skCount: return Rows;
    case skMin: return Min;
    case skMax: return Max;
    case skAverage: return Count ? Sum / Count : 0.0;
    default: return Sum;
  }
}

// The sums are brought up to date first, as a change since the last paint only cleared
// summariesValid. An index outside the list throws from at.
QVariant TcxDataSummary::FooterSummaryValues(int index) const {
  grid->ComputeSummaries();
  return grid->footerTotals.at(size_t(index)).Result(footer.Items(index)->Kind());
}

QString TcxDataSummary::FooterSummaryTexts(int index) const {
  grid->ComputeSummaries();
  return grid->SummaryText(footer.Items(index), grid->footerTotals.at(size_t(index)), true);
}

// Takes a controller row, which is translated to a line and then to a group. A row that is not a
// group header gives an empty variant.
QVariant TcxDataSummary::GroupSummaryValues(int rowIndex, int index) const {
  const int line = grid->controllerRows.at(size_t(rowIndex));
  if (grid->LineKind(line) != TDBGrid::lkGroup) return {};
  grid->ComputeSummaries();
  return grid->groupTotals.at(size_t(grid->lines[size_t(line)].Index)).at(size_t(index)).Result(group.Items(index)->Kind());
}

// ---------------------------------------------------------------- bookmarks

TBookmark TBookmarkList::Items(int index) const { return marks.at(size_t(index)); }

bool TBookmarkList::Contains(const TBookmark &mark) const {
  // Two marks are the same when their Id agrees; the record number plays no part here, unlike in
  // the selection code of the data controller.
  return std::any_of(marks.begin(), marks.end(), [&](const TBookmark &m) { return m.Id == mark.Id; });
}

bool TBookmarkList::CurrentRowSelected() const {
  TDataSet *dataSet = grid->DataSet();
  return dataSet && dataSet->Active() && !dataSet->IsEmpty() && Contains(dataSet->GetBookmark());
}

void TBookmarkList::SetCurrentRowSelected(bool value) {
  TDataSet *dataSet = grid->DataSet();
  if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) return;
  const TBookmark mark = dataSet->GetBookmark();
  // The old mark is removed even when selecting, so a record is never listed twice. The list is
  // kept in record order, and ApplySelection then carries it to the view.
  marks.erase(std::remove_if(marks.begin(), marks.end(), [&](const TBookmark &m) { return m.Id == mark.Id; }),
              marks.end());
  if (value) marks.push_back(mark);
  std::sort(marks.begin(), marks.end(), [](const TBookmark &a, const TBookmark &b) { return a.RecNo < b.RecNo; });
  grid->ApplySelection();
}

void TBookmarkList::Clear() {
  marks.clear();
  grid->ApplySelection();
}

// ---------------------------------------------------------------- TDBGrid

TDBGrid::TDBGrid(TComponent *AOwner)
    : TWinControl(AOwner, new GridFrame), link(new Link(this)), model(new Model(this)), footer(nullptr),
      summary(this), dataController(this), selected(this), filterBar(nullptr), filterText(nullptr) {
  // The box is made in the base class's initializer, before the grid can be given to it, so it
  // learns its grid here.
  static_cast<GridFrame *>(Widget())->grid = this;
  auto *layout = new QVBoxLayout(Widget());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  titleFont.SetStyle(0);
  SetTabStop(true);
  SetBounds(0, 0, 320, 120);
}

// Asking for the view makes it if need be. Code that only wants to repaint or adjust an existing
// view tests the view member instead, so as not to build one for a grid never shown.
QTableView *TDBGrid::View() const {
  if (!view) const_cast<TDBGrid *>(this)->MakeView();
  return view;
}

// Runs the callback at once when the view exists, otherwise puts it in a queue that MakeView
// empties, so each callback runs once.
void TDBGrid::WhenViewMade(std::function<void(QTableView *)> made) {
  if (view) return made(view);
  viewMade.push_back(std::move(made));
}

// Takes a kept view when there is one and builds a new one otherwise, then sets up both the same
// way, since a kept view still has the settings of its former grid. The options, the connections
// and the waiting callbacks come before LayOutView, which needs the view complete.
void TDBGrid::MakeView() {
  GridView *made;
  if (SpareView spare; Spares().Take(spare)) {
    made = spare.View;
    // A kept view comes already connected to its own model, so the unused one made by the
    // constructor gives way to it.
    delete model;
    model = static_cast<Model *>(spare.Model);
    model->SetGrid(this);
    made->SetGrid(this);
    view = made;
    syncing = true;
    model->Reset();  // the view learns this grid's lines and columns
    syncing = false;
  } else {
    view = made = new GridView(this);
    view->setModel(model);
    view->setItemDelegate(new GridDelegate(this));
    view->itemDelegate()->setParent(view);
  }
  // Used as the context of the connections below: when the view is given up, destroying this
  // object cuts them all, and none can call a grid that is gone.
  QObject *links = made->Links();
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 5);
  view->verticalHeader()->setFixedWidth(12);
  view->horizontalHeader()->setHighlightSections(false);
  view->horizontalHeader()->setStretchLastSection(true);
  view->horizontalHeader()->setSectionsClickable(true);
  view->setWordWrap(false);
  view->setFocusPolicy(Qt::StrongFocus);
  if (footer) footer->setFixedHeight(view->fontMetrics().height() + 6);
  ApplyOptions();
  QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, links,
                   [this](int section) { Dispatch([this, section] { TitleClicked(section); }); });
  QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, links, [this](int section, int, int size) {
    const auto &shown = VisibleColumns();
    // the last column keeps the width asked: the view stretches it to its edge, and a stretch
    // kept from a wider moment would hold it past the edge of a narrower view
    const bool esticada = view->horizontalHeader()->stretchLastSection() && section == int(shown.size()) - 1;
    // Written straight into the member, because SetWidth would rebuild the lines while the header
    // is still handling its resize.
    if (section < int(shown.size()) && !esticada) shown[size_t(section)]->width = size;
    if (footer) footer->update();
  });
  QObject::connect(view, &QTableView::clicked, links, [this](const QModelIndex &index) {
    // The place inside the cell is worked out before dispatching, while the view still stands as
    // it was clicked.
    const int x = static_cast<GridView *>(view)->lastPress.x() - view->columnViewportPosition(index.column());
    Dispatch([this, index, x] { UserClicked(index.row(), index.column(), x); });
  });
  QObject::connect(view, &QTableView::doubleClicked, links, [this] { FireDblClick(); });
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, links,
                   [this](const QModelIndex &current) {
                     // When the grid itself sets the current cell, syncing is on and the change is
                     // ignored; otherwise following the dataset would be taken for a move by the
                     // user and sent back to it.
                     if (!syncing && current.isValid()) UserMovedTo(current.row(), current.column());
                   });
  QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, links, [this] {
    if (!syncing && (options & dgMultiSelect)) Dispatch([this] { UserSelectionChanged(); });
  });
  PlaceInGridFrame(Widget(), view, TGridPart::View);
  // The queue is emptied before the callbacks run. One that calls WhenViewMade again finds the
  // view already set and is served at once.
  for (auto &made : std::exchange(viewMade, {})) made(view);
  LayOutView();
  // made as the box shows: its layout was laid out already, without the view
  if (Widget()->isVisible()) {
    view->show();
    Widget()->layout()->activate();
  }
}

TDBGrid::~TDBGrid() {
  static_cast<GridFrame *>(Widget())->grid = nullptr;
  ++updateCount;  // a grid going away is laid out no more (its link lets go of the dataset below)
  // These columns are not the grid's to delete here, but they may outlive it; without a grid their
  // destructors leave its lists alone.
  for (TColumn *c : columns) c->grid = nullptr;
  shownValid = false;
  for (TColumn *c : automatic) {
    // Cleared before the delete, so that the column's destructor does not take itself out of the
    // very list this loop is walking, nor rebuild a grid that is going away.
    c->grid = nullptr;
    delete c;
  }
  // the view goes before the model and the link it may still ask, kept for another grid when
  // there is room (detaching it from the model costs as much as building it)
  if (auto *kept = static_cast<GridView *>(std::exchange(view, nullptr)); kept && Spares().HasRoom()) {
    // The view loses its grid first, so that the reset two lines below neither measures anything
    // nor calls back into this grid.
    kept->SetGrid(nullptr);
    model->SetGrid(nullptr);
    model->Reset();  // no rows and no columns: no editors, selection or scrolling left
    kept->horizontalHeader()->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Once kept, the model belongs to the view, so the pointer is cleared and the delete below
    // does nothing. If no form is there to keep it by, the view is deleted here and the model
    // afterwards.
    if (Spares().Keep(kept, model))
      model = nullptr;
    else
      delete kept;
  } else {
    delete kept;
  }
  delete model;
  delete link;
}

TDataSource *TDBGrid::DataSource() const { return link->DataSource(); }

void TDBGrid::SetDataSource(TDataSource *value) {
  link->SetDataSource(value);
  Rebuild();
}

TDataSet *TDBGrid::DataSet() const { return link->DataSet(); }

// Fills the members directly, so that the setters do not each rebuild the grid; Adopt then does it
// once. The grid is the column's owner.
TColumn *TDBGrid::AddColumn(const QString &fieldName, const QString &caption, int width) {
  auto *column = new TColumn(this, this);
  column->fieldName = fieldName;
  column->title.caption = caption;
  column->width = width;
  Adopt(column);
  return column;
}

// Adopting a column already in the list does not add it twice. The first own column takes over
// from the automatic ones, because ColumnCount and Columns use those only while the own list is
// empty.
void TDBGrid::Adopt(TColumn *column) {
  column->grid = this;
  shownValid = false;
  if (std::find(columns.begin(), columns.end(), column) == columns.end()) columns.push_back(column);
  ColumnsChanged();
}

int TDBGrid::ColumnCount() const { return int(columns.empty() ? automatic.size() : columns.size()); }

TColumn *TDBGrid::Columns(int index) const { return (columns.empty() ? automatic : columns).at(size_t(index)); }

TColumn *TDBGrid::ColumnByFieldName(const QString &fieldName) const {
  for (int i = 0; i < ColumnCount(); ++i)
    if (Columns(i)->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0) return Columns(i);
  return nullptr;
}

// The visible, ungrouped columns in display order: by their band's order, then by ColIndex, then
// as they stand in the list, with -1 as the order of a column without a band. The result is cached
// and returned by reference; it changes under the caller when something clears shownValid and the
// list is asked for again, so copy it if columns may change meanwhile.
const std::vector<TColumn *> &TDBGrid::VisibleColumns() const {
  if (shownValid) return shownColumns;
  shownColumns.clear();
  for (int i = 0; i < ColumnCount(); ++i)
    if (Columns(i)->Visible() && Columns(i)->GroupIndex() < 0) shownColumns.push_back(Columns(i));
  std::stable_sort(shownColumns.begin(), shownColumns.end(), [this](TColumn *a, TColumn *b) {
    const int bandA = a->position.BandIndex < 0 ? -1 : BandOrder(a->position.BandIndex);
    const int bandB = b->position.BandIndex < 0 ? -1 : BandOrder(b->position.BandIndex);
    return bandA != bandB ? bandA < bandB : a->position.ColIndex < b->position.ColIndex;
  });
  shownValid = true;
  return shownColumns;
}

void TDBGrid::DefaultColumns() {
  // the grid's own columns tell it of every change that moves or shows one (ColumnsChanged):
  // a rebuild keeps the order it worked out
  if (!columns.empty()) return;
  // Automatic columns are made anew from the fields at every rebuild, so pointers to them do not
  // last beyond one.
  shownValid = false;
  for (TColumn *c : automatic) {
    // Summaries must let go of the column before it is deleted, and clearing its grid keeps the
    // destructor from calling for another rebuild inside this one.
    summary.FooterSummaryItems()->Forget(c);
    summary.DefaultGroupSummaryItems()->Forget(c);
    c->grid = nullptr;
    delete c;
  }
  automatic.clear();
  TDataSet *dataSet = DataSet();
  if (!dataSet || !dataSet->Active()) return;
  const int charWidth = QFontMetrics(ViewFont(Widget(), view)).averageCharWidth();
  for (int i = 0; i < dataSet->FieldCount(); ++i) {
    TField *field = dataSet->Fields(i);
    if (!field->Visible()) continue;
    // Made without an owner, which leaves the grid to delete it, here or in its destructor.
    auto *column = new TColumn(nullptr, this);
    column->fieldName = field->FieldName();
    column->title.caption = field->DisplayLabel();
    // Between 4 and 40 characters plus 8 pixels. With characters 7 pixels wide, a display width of
    // 60 gives 40 * 7 + 8 = 288 and one of 2 gives 4 * 7 + 8 = 36.
    column->width = std::clamp(field->DisplayWidth(), 4, 40) * charWidth + 8;
    automatic.push_back(column);
  }
}

void TDBGrid::SetOptions(TDBGridOptions value) {
  options = value;
  // Without a view the value is just remembered; MakeView applies it.
  if (view) ApplyOptions();
}

void TDBGrid::ApplyOptions() {
  const TDBGridOptions value = options;
  view->horizontalHeader()->setVisible(value & dgTitles);
  view->verticalHeader()->setVisible(value & dgIndicator);
  // Qt has a single switch for grid lines, so either of the two options turns on both kinds.
  view->setShowGrid(value & (dgColLines | dgRowLines));
  view->setSelectionMode(value & dgMultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  // Multiple selection works on whole rows even without dgRowSelect, because marks stand for
  // records and UserSelectionChanged reads complete rows.
  view->setSelectionBehavior(value & (dgRowSelect | dgMultiSelect) ? QAbstractItemView::SelectRows
                                                                  : QAbstractItemView::SelectItems);
  view->horizontalHeader()->setSectionResizeMode(value & dgColumnResize ? QHeaderView::Interactive : QHeaderView::Fixed);
  view->setEditTriggers(value & dgEditing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                QAbstractItemView::AnyKeyPressed
                                          : QAbstractItemView::NoEditTriggers);
}

void TDBGrid::SetShowFooter(bool value) {
  showFooter = value;
  if (value && !footer) {
    footer = new FooterWidget(this);
    // The footer's height follows the view's font. If the footer comes before the view, MakeView
    // sets the height instead, and the view is not forced into being here.
    if (view) footer->setFixedHeight(view->fontMetrics().height() + 6);
    footer->hide();
    PlaceInGridFrame(Widget(), footer, TGridPart::Footer);
  }
  if (footer) footer->setVisible(value);
}

int TDBGrid::SelectedIndex() const { return selectedIndex; }

// The index counts visible columns; one out of range or already selected does nothing, not even
// the events. OnColExit still sees the old index and OnColEnter the new one, after the view has
// followed.
void TDBGrid::SetSelectedIndex(int value) {
  const int count = int(VisibleColumns().size());
  if (value < 0 || value >= count || value == selectedIndex) return;
  if (OnColExit) OnColExit(this);
  selectedIndex = value;
  SyncCurrent();
  if (OnColEnter) OnColEnter(this);
}

TField *TDBGrid::SelectedField() const {
  const auto shown = VisibleColumns();
  return selectedIndex < int(shown.size()) ? shown[size_t(selectedIndex)]->Field() : nullptr;
}

// The table is indexed by record number with place 0 unused. The answer is -1 for a record the
// filter leaves out and for one added since the last rebuild.
int TDBGrid::RowOfRecNo(int recNo) const {
  return recNo >= 1 && recNo < int(rowOfRecNo.size()) ? rowOfRecNo[size_t(recNo)] : -1;
}

QVariant TDBGrid::RowValue(int row, TColumn *column) const {
  TDataSet *dataSet = DataSet();
  TField *field = column->Field();
  // The dataset may have fewer records than when the rows were built, so the record number is
  // checked again before reading.
  if (!field || row < 0 || row >= RowCount() || RowRecNo(row) > dataSet->FetchedRecordCount()) return {};
  QVariant value;
  // During the callback the field answers for the given record, so the value must be copied out
  // before it ends.
  dataSet->ReadRecord(RowRecNo(row), [&] { value = field->Value(); });
  return value;
}

QString TDBGrid::RowText(int row, TColumn *column) const {
  TDataSet *dataSet = DataSet();
  TField *field = column->Field();
  if (!field || row < 0 || row >= RowCount() || RowRecNo(row) > dataSet->FetchedRecordCount()) return {};
  TcxCustomEditProperties *properties = column->PropertiesOf(RowRecNo(row));
  QString text;
  dataSet->ReadRecord(RowRecNo(row), [&] { text = properties->DisplayText(field); });
  return text;
}

// Keeps the rows whose value in the column equals one of the given ones when both are written as
// text. The bar is made at the first filter and reused after that, with its text renewed.
void TDBGrid::FilterByValues(TColumn *column, const QVariantList &values) {
  filterColumn = column;
  filterValues = values;
  QStringList shown;
  for (const QVariant &v : values) shown << v.toString();
  if (!filterBar) {
    filterBar = MakeFilterBar(filterText, [this] { Dispatch([this] { ClearFilter(); }); });
    filterBar->hide();
    PlaceInGridFrame(Widget(), filterBar, TGridPart::FilterBar);
  }
  filterText->setText(QStringLiteral("Filtro: %1 em (%2)").arg(StripAccelerator(column->Title()->Caption()).trimmed(),
                                                              shown.join(QStringLiteral(", "))));
  filterBar->show();
  Rebuild();
}

// Fires OnFilterChanged once the rows are complete again, so a handler sees the unfiltered grid;
// FilterByValues does not fire it.
void TDBGrid::ClearFilter() {
  filterColumn = nullptr;
  filterValues.clear();
  if (filterBar) filterBar->hide();
  Rebuild();
  if (OnFilterChanged) OnFilterChanged(this);
}

QString TDBGrid::SummaryText(TcxDataSummaryItem *item, const Accumulator &acc, bool isFooter) const {
  QString text;
  const QVariant value = acc.Result(item->Kind());
  // The item's text may come from a user's handler. When Dispatch answers false, the text is made
  // from the mask alone, so the painting code still gets the sum.
  if (!const_cast<TDBGrid *>(this)->Dispatch([&] { text = item->Text(value, isFooter); }))
    text = FormatSummary(item->Format(), value.toDouble());
  return text;
}

QString TDBGrid::FooterText(TColumn *column) const {
  auto *items = const_cast<TcxDataSummary &>(summary).FooterSummaryItems();
  TcxDataSummaryItem *item = items->ItemOfColumn(column);
  if (!item) return {};
  ComputeSummaries();
  return SummaryText(item, footerTotals.at(size_t(items->IndexOf(item))), true);
}

QString TDBGrid::GroupFooterText(int line, TColumn *column) const {
  if (line < 0 || line >= LineCount() || lines[size_t(line)].Kind != lkGroupFooter) return {};
  auto *items = const_cast<TcxDataSummary &>(summary).DefaultGroupSummaryItems();
  TcxDataSummaryItem *item = items->ItemOfColumn(column);
  if (!item) return {};
  ComputeSummaries();
  return SummaryText(item, groupTotals.at(size_t(lines[size_t(line)].Index)).at(size_t(items->IndexOf(item))), false);
}

// Fills the footer's and the groups' totals in one pass over the dataset, then leaves them until
// summariesValid is cleared. Values are first copied into one table while the records are read,
// then added up in display order.
void TDBGrid::ComputeSummaries() const {
  if (summariesValid) return;
  auto &self = const_cast<TDBGrid &>(*this);
  TcxDataSummaryItems *footerItems = self.summary.FooterSummaryItems();
  TcxDataSummaryItems *groupItems = self.summary.DefaultGroupSummaryItems();
  // The totals get their size before any early return, so looking one up by item index works with
  // the dataset closed too.
  footerTotals.assign(size_t(footerItems->Count()), {});
  groupTotals.assign(groups.size(), std::vector<Accumulator>(size_t(groupItems->Count())));
  // Set before the reading, so that a summary handler that asks for a sum meanwhile gets the
  // unfinished totals instead of starting this method again inside itself.
  summariesValid = true;
  TDataSet *dataSet = DataSet();
  if (!dataSet || !dataSet->Active()) return;
  // Each summed field is read once per row, whatever number of items sum it.
  std::vector<TField *> read;
  auto placesOf = [&](TcxDataSummaryItems *items) {
    // For each summary item, the place of its field in the list of fields to read. Items on fields
    // A, B and A give the list A, B and the places 0, 1, 0, so A is read once.
    std::vector<int> places;
    for (int i = 0; i < items->Count(); ++i) {
      TField *field = items->Items(i)->Column()->Field();
      auto known = std::find(read.begin(), read.end(), field);
      places.push_back(int(known - read.begin()));
      if (known == read.end()) read.push_back(field);
    }
    return places;
  };
  const std::vector<int> footerPlaces = placesOf(footerItems), groupPlaces = placesOf(groupItems);
  if (footerPlaces.empty() && (groupPlaces.empty() || groups.empty())) return;
  // Number fields are read as numbers, without a variant per value; others
  // count their rows and sum as their variants convert.
  std::vector<bool> numeric(read.size());
  // A column whose field is missing is treated as not numeric and is read as null below.
  for (size_t i = 0; i < read.size(); ++i) numeric[i] = read[i] && IsNumericType(read[i]->DataType());
  // The values are read in the order of the records, the order they lie in memory (read in
  // the order shown, every grouped row was a cache miss), and summed in the order shown.
  const size_t width = read.size(), count = rows.size();
  // One row after another: the value of field i in display row r is at r * width + i, and present
  // says whether it was not null.
  std::vector<double> values(count * width);
  std::vector<char> present(count * width);
  // The reverse of rows: the display row of each record number, with -1 for records that are
  // filtered out.
  std::vector<int> rowOf;
  for (size_t row = 0; row < count; ++row) {
    const size_t recNo = size_t(rows[row]);
    if (recNo >= rowOf.size()) rowOf.resize(recNo + 1, -1);
    rowOf[recNo] = int(row);
  }
  // Shared with the reader below, which takes no arguments: it is the place of the current row's
  // first value and must be set before each ReadRecord.
  size_t at = 0;
  // Whether the footer's and the groups' summaries take each row.
  std::vector<char> inFooter(count, 1), inGroups(count, 1);
  const auto readValues = [&] {
    const size_t row = at / (width ? width : 1);
    // The handlers take no argument and are called while the record is being read, so the fields
    // they look at answer for that record. A false leaves the row out of that list's sums only.
    if (footerItems->OnSummaryRecord) inFooter[row] = footerItems->OnSummaryRecord();
    if (groupItems->OnSummaryRecord) inGroups[row] = groupItems->OnSummaryRecord();
    for (size_t i = 0; i < width; ++i) {
      if (numeric[i]) {
        double value;
        present[at + i] = read[i]->FloatValue(value);
        values[at + i] = value;
        continue;
      }
      const QVariant value = read[i] ? read[i]->Value() : QVariant();
      present[at + i] = !value.isNull();
      values[at + i] = value.toDouble();
    }
  };
  for (size_t recNo = 0; recNo < rowOf.size(); ++recNo) {
    if (rowOf[recNo] < 0) continue;
    at = size_t(rowOf[recNo]) * width;
    dataSet->ReadRecord(int(recNo), std::cref(readValues));
  }
  for (size_t row = 0; row < count; ++row) {
    const size_t base = row * width;
    if (inFooter[row])
      for (size_t i = 0; i < footerPlaces.size(); ++i) {
        const size_t at = base + size_t(footerPlaces[i]);
        footerTotals[i].Add(present[at], values[at]);
      }
    if (groups.empty() || !inGroups[row]) continue;
    // A row is added to its innermost group and to each group around it. An outer average is
    // therefore taken over the rows themselves and not over the averages of the inner groups.
    for (int group = rowGroup[row]; group >= 0; group = groups[size_t(group)].Parent)
      for (size_t i = 0; i < groupPlaces.size(); ++i) {
        const size_t at = base + size_t(groupPlaces[i]);
        groupTotals[size_t(group)][i].Add(present[at], values[at]);
      }
  }
}

// A level is a column's position in this list and not its GroupIndex: columns with indexes 0 and 5
// become levels 0 and 1. Invisible columns count as well.
std::vector<TColumn *> TDBGrid::GroupingColumns() const {
  std::vector<TColumn *> grouping;
  for (int i = 0; i < ColumnCount(); ++i)
    if (Columns(i)->GroupIndex() >= 0) grouping.push_back(Columns(i));
  std::stable_sort(grouping.begin(), grouping.end(),
                   [](TColumn *a, TColumn *b) { return a->GroupIndex() < b->GroupIndex(); });
  return grouping;
}

std::vector<TColumn *> TDBGrid::ExportColumns() const {
  std::vector<TColumn *> exported = GroupingColumns();
  exported.insert(exported.end(), VisibleColumns().begin(), VisibleColumns().end());
  return exported;
}

// Sets the default state and forgets the exceptions to it. The existing groups are changed in
// place, so no sorting or grouping is needed and the lines alone are laid out again.
void TDBGrid::FullExpand() {
  groupsExpanded = true;
  toggledGroups.clear();
  for (Group &group : groups) group.Expanded = true;
  Relayout();
}

void TDBGrid::FullCollapse() {
  groupsExpanded = false;
  toggledGroups.clear();
  for (Group &group : groups) group.Expanded = false;
  Relayout();
}

void TDBGrid::SetGroupFooters(TcxGridGroupFootersMode value) {
  groupFooters = value;
  Relayout();
}

// Gives the display row of a data line; a detail line answers with the row it belongs to, and
// groups, group footers and lines out of range give -1. Callers that must not act on a detail have
// to check LineKind as well.
int TDBGrid::LineRow(int line) const {
  if (line < 0 || line >= LineCount()) return -1;
  const Line &l = lines[size_t(line)];
  return l.Kind == lkData || l.Kind == lkDetail ? l.Index : -1;
}

// Gives -1 for a row inside a closed group, which has no line.
int TDBGrid::RowLine(int row) const { return row >= 0 && row < int(lineOfRow.size()) ? lineOfRow[size_t(row)] : -1; }

int TDBGrid::LineLevel(int line) const {
  const Line &l = lines.at(size_t(line));
  // Data and detail lines stand one level below the innermost group: with two grouping columns the
  // groups are at levels 0 and 1 and the data at 2.
  return l.Kind == lkGroup || l.Kind == lkGroupFooter ? groups[size_t(l.Index)].Level : int(GroupingColumns().size());
}

QString TDBGrid::GroupText(int line) const {
  const Line &l = lines.at(size_t(line));
  if (l.Kind != lkGroup) return {};
  const Group &group = groups[size_t(l.Index)];
  const std::vector<TColumn *> grouping = GroupingColumns();
  // Both ends of the group count, so rows 3 to 7 show as (5).
  QString text = grouping.at(size_t(group.Level))->Caption() + QStringLiteral(": ") + group.Text +
                 QStringLiteral(" (%1)").arg(group.Last - group.First + 1);
  // Without footers the group row carries the group summaries.
  auto *items = const_cast<TcxDataSummary &>(summary).DefaultGroupSummaryItems();
  if (groupFooters == gfInvisible && items->Count() > 0) {
    ComputeSummaries();
    QStringList parts;
    for (int i = 0; i < items->Count(); ++i)
      parts << items->Items(i)->Column()->Caption() + QStringLiteral(" = ") +
                   SummaryText(items->Items(i), groupTotals[size_t(l.Index)][size_t(i)], false);
    text += QStringLiteral("   ") + parts.join(QStringLiteral("; "));
  }
  return text;
}

bool TDBGrid::LineExpanded(int line) const {
  const Line &l = lines.at(size_t(line));
  if (l.Kind == lkGroup) return groups[size_t(l.Index)].Expanded;
  return l.Kind == lkData && openDetails.count(RowRecNo(l.Index));
}

void TDBGrid::SetLineExpanded(int line, bool expanded) {
  if (line < 0 || line >= LineCount()) return;
  // A copy, because opening or closing rebuilds the list of lines while this method still runs.
  const Line l = lines[size_t(line)];
  if (l.Kind == lkData) return SetDetailOpen(RowRecNo(l.Index), expanded);
  if (l.Kind != lkGroup) return;
  Group &group = groups[size_t(l.Index)];
  if (group.Expanded == expanded) return;
  group.Expanded = expanded;
  // Only groups that differ from the default are remembered. With groups closed by default,
  // opening one stores its path and closing it removes the path again, so BuildGroups can restore
  // the state after any rebuild.
  if (expanded != groupsExpanded)
    toggledGroups.insert(group.Path);
  else
    toggledGroups.erase(group.Path);
  Relayout();
}

// Open details are remembered by record number and not by line, so they stay with their record
// when the rows are sorted or grouped differently.
void TDBGrid::SetDetailOpen(int recNo, bool open) {
  if (!HasDetailLevel() || open == bool(openDetails.count(recNo))) return;
  if (open)
    openDetails.insert(recNo);
  else
    openDetails.erase(recNo);
  Relayout();
}

void TDBGrid::ColumnsChanged() {
  shownValid = false;
  Rebuild();
}

void TDBGrid::EndUpdate() {
  // Updates may be nested and only the outermost end rebuilds, once, and only if a rebuild was
  // asked for meanwhile. A call without a matching begin does nothing.
  if (updateCount > 0 && --updateCount == 0 && std::exchange(rebuildPending, false)) Rebuild();
}

void TDBGrid::Rebuild() {
  if (link->quiet) return;
  if (updateCount > 0) {
    rebuildPending = true;
    return;
  }
  const QString refused = BuildRows();
  Relayout();
  // The complaint about a missing field is thrown last, when rows, lines and view already agree,
  // so the grid remains usable for whoever catches it.
  if (!refused.isEmpty()) throw Exception(refused);
}

void TDBGrid::RecordsChanged() {
  if (link->quiet) return;
  // Without a view there is no layout to preserve, and during an update the work has to wait, so
  // both cases take the plain way.
  if (updateCount > 0 || !view) {
    Rebuild();
    return;
  }
  // The old lists are moved out for the comparison; BuildRows and BuildLines clear the members and
  // fill them again.
  const std::vector<int> rowsBefore = std::move(rows);
  const std::vector<Line> linesBefore = std::move(lines);
  // A copy on purpose, since the cached list may be refilled before the comparison below.
  const std::vector<TColumn *> columnsBefore = VisibleColumns();
  const QString refused = BuildRows();
  BuildLines();
  // The same records in the same lines and columns (a move, a posted value that kept the
  // order): the view keeps its sections, spans and details and shows the values again, its
  // widths following their titles; a reset would have Qt lay out every section anew.
  const auto same = [](const Line &a, const Line &b) { return a.Kind == b.Kind && a.Index == b.Index; };
  if (rows == rowsBefore && std::equal(lines.begin(), lines.end(), linesBefore.begin(), linesBefore.end(), same) &&
      VisibleColumns() == columnsBefore) {
    model->ValuesChanged();
    syncing = true;
    LayOutWidths();
    syncing = false;
    if (footer) footer->update();
    ApplySelection();
    SyncCurrent();
  } else {
    ShowLines();
  }
  if (!refused.isEmpty()) throw Exception(refused);
}

// Works out the rows from the dataset: fetch what is needed, filter, sort, group, then index the
// rows by record number. It returns a message for a grouped or summed column without its field
// instead of throwing, so that callers can first finish their layout.
QString TDBGrid::BuildRows() {
  DefaultColumns();
  rows.clear();
  groups.clear();
  topGroups.clear();
  rowGroup.clear();
  QString refused;
  TDataSet *dataSet = DataSet();
  // out of grid mode the grid sorts and filters every row itself
  if (dataSet && dataSet->Active() && dataSet->RowsPending() && !dataController.GridMode()) {
    // Fetching sends notices that would start another rebuild in the middle of this one. The small
    // struct clears the flag on leaving the block, also when FetchAll throws.
    link->quiet = true;
    struct Desliga {
      bool &quiet;
      ~Desliga() { quiet = false; }
    } desliga{link->quiet};
    dataSet->FetchAll();
  }
  if (dataSet && dataSet->Active()) {
    for (int recNo = 1; recNo <= dataSet->FetchedRecordCount(); ++recNo) rows.push_back(recNo);
    // A filter column whose field the dataset lacks filters nothing, and the rows all stay.
    if (filterColumn && filterColumn->Field()) {
      TField *field = filterColumn->Field();
      std::vector<int> kept;
      for (int recNo : rows) {
        QVariant value;
        dataSet->ReadRecord(recNo, [&] { value = field->Value(); });
        // Values are compared as text, so a number 5 in the field matches a filter value given as
        // the string 5.
        if (std::any_of(filterValues.begin(), filterValues.end(),
                        [&](const QVariant &v) { return v.toString() == value.toString(); }))
          kept.push_back(recNo);
      }
      rows = kept;
    }
    // Sort keys: the grouped columns, then the sorted one; a column without its
    // field is left out and reported once the grid is consistent.
    std::vector<TColumn *> grouping;
    for (TColumn *column : GroupingColumns())
      if (column->Field())
        grouping.push_back(column);
      else if (refused.isEmpty())
        refused = QStringLiteral("Grid column '%1' is grouped on field '%2', which the dataset does not have")
                      .arg(column->Name().isEmpty() ? column->Caption() : column->Name(), column->FieldName());
    for (TcxDataSummaryItems *items : {summary.FooterSummaryItems(), summary.DefaultGroupSummaryItems()})
      for (int i = 0; i < items->Count() && refused.isEmpty(); ++i)
        if (TColumn *column = items->Items(i)->Column(); !column->Field())
          refused = QStringLiteral("Grid column '%1' sums field '%2', which the dataset does not have")
                        .arg(column->Name().isEmpty() ? column->Caption() : column->Name(), column->FieldName());
    std::vector<TColumn *> keyed = grouping, sorted;
    // In grid mode the rows keep the dataset's order unless there are grouping columns; those are
    // keyed in either mode, because groups need their rows side by side.
    if (!dataController.GridMode())
      for (int i = 0; i < ColumnCount(); ++i)
        if (Columns(i)->SortOrder() != soNone && Columns(i)->GroupIndex() < 0 && Columns(i)->Field())
          sorted.push_back(Columns(i));
    std::stable_sort(sorted.begin(), sorted.end(), [](const TColumn *a, const TColumn *b) {
      // As an unsigned number -1 is the largest there is, so columns without an index sort behind
      // 0, 1, 2 and so on, in column order among themselves.
      return unsigned(a->SortIndex()) < unsigned(b->SortIndex());  // -1: after those with an index
    });
    // The grouping columns come first in the key, so each group's rows end up together and the
    // sorted columns order the rows inside the innermost group.
    keyed.insert(keyed.end(), sorted.begin(), sorted.end());
    if (!keyed.empty()) {
      std::vector<TField *> fields;
      std::vector<bool> descending;
      for (TColumn *column : keyed) {
        fields.push_back(column->Field());
        // Only soDescending turns a column round; a grouped column with no order set sorts
        // upwards.
        descending.push_back(column->SortOrder() == soDescending);
      }
      const size_t width = keyed.size();
      std::vector<SortKey> keys;
      std::vector<KeyTexts> texts(width);
      keys.reserve(rows.size() * width);
      // one reader for every row (a reader made per row was an allocation per row)
      const auto readKeys = [&] {
        for (size_t k = 0; k < width; ++k) keys.emplace_back(fields[k], texts[k]);
      };
      for (size_t r = 0; r < rows.size(); ++r) dataSet->ReadRecord(rows[r], std::cref(readKeys));
      // Ranks can only be given once every row has been read, as a later row may bring a text that
      // belongs between two earlier ones.
      SortKey::RankTexts(keys, width, texts);
      const std::vector<int> order = SortKey::StableOrder(keys, width, descending);
      std::vector<int> sorted(rows.size());
      // The order holds positions in the list as it was before sorting, not record numbers, so it
      // is translated through rows here.
      for (size_t i = 0; i < order.size(); ++i) sorted[i] = rows[size_t(order[i])];
      rows.swap(sorted);
      if (!grouping.empty()) {
        // The group keys of each row in display order, as an index into keys.
        std::vector<const SortKey *> groupKeys(rows.size());
        // These point into keys, which must not grow or go away until BuildGroups has finished.
        for (size_t i = 0; i < order.size(); ++i) groupKeys[i] = &keys[size_t(order[i]) * width];
        BuildGroups(grouping, groupKeys, texts);
      }
    }
  }
  // the sums follow the rows and groups; opening or closing groups leaves them
  summariesValid = false;
  // One place more than there are records, because the numbers start at 1; a record without a row
  // keeps -1.
  rowOfRecNo.assign(dataSet && dataSet->Active() ? size_t(dataSet->FetchedRecordCount()) + 1 : 1, -1);
  for (size_t i = 0; i < rows.size(); ++i) rowOfRecNo[size_t(rows[i])] = int(i);
  return refused;
}

// Walks the sorted rows once and opens a group wherever a key differs from the row before. It
// depends on rows already sorted by the grouping columns; otherwise one value would be split over
// several groups.
void TDBGrid::BuildGroups(const std::vector<TColumn *> &grouping, const std::vector<const SortKey *> &keys,
                          const std::vector<KeyTexts> &texts) {
  const int levels = int(grouping.size());
  // The index of the group now open at each level, -1 before the first row.
  std::vector<int> open(size_t(levels), -1);
  rowGroup.assign(rows.size(), -1);
  TDataSet *dataSet = DataSet();
  for (int r = 0; r < int(rows.size()); ++r) {
    // The outermost level at which this row differs from the previous one; that level and all
    // below it begin new groups. Going from keys A, x to B, x gives 0, so a new x is opened under
    // B although x itself did not change. Going from A, x to A, y gives 1 and leaves A open. Equal
    // keys leave it at levels, and nothing opens.
    int changed = levels;
    if (r == 0)
      changed = 0;
    else
      for (int k = 0; k < levels; ++k)
        if (keys[size_t(r)][k].Compare(keys[size_t(r - 1)][k]) != 0) {
          changed = k;
          break;
        }
    for (int level = changed; level < levels; ++level) {
      if (open[size_t(level)] >= 0) groups[size_t(open[size_t(level)])].Last = r - 1;
      const int parent = level > 0 ? open[size_t(level - 1)] : -1;
      Group group{level, r, r, parent, false, {}, {}, {}};
      // The keys from the outermost level down, joined by a separator character, so x under A and
      // x under B are different groups when their state is remembered.
      group.Path = (parent >= 0 ? groups[size_t(parent)].Path + QChar(0x1f) : QString()) + keys[size_t(r)][level].Path(texts[size_t(level)]);
      // The default state, reversed for a group on the list of exceptions.
      group.Expanded = groupsExpanded != bool(toggledGroups.count(group.Path));
      TField *field = grouping[size_t(level)]->Field();
      TcxCustomEditProperties *properties = grouping[size_t(level)]->PropertiesOf(rows[size_t(r)]);
      // The header's text is the display text of the group's first row.
      dataSet->ReadRecord(rows[size_t(r)], [&] { group.Text = properties->DisplayText(field); });
      const int index = int(groups.size());
      // Groups refer to one another by index, since the vector may move its elements whenever it
      // grows.
      groups.push_back(std::move(group));
      (parent >= 0 ? groups[size_t(parent)].Children : topGroups).push_back(index);
      open[size_t(level)] = index;
    }
    rowGroup[size_t(r)] = open[size_t(levels - 1)];
  }
  // No later row closes the groups still open at the end, so they are given the last row here.
  for (int index : open)
    if (index >= 0) groups[size_t(index)].Last = int(rows.size()) - 1;
}

void TDBGrid::BuildLines() {
  lines.clear();
  controllerRows.clear();
  // Stays at -1 for rows that get no line because a group around them is closed.
  lineOfRow.assign(rows.size(), -1);
  const bool details = HasDetailLevel();
  auto emitRows = [&](int first, int last) {
    for (int r = first; r <= last; ++r) {
      lineOfRow[size_t(r)] = int(lines.size());
      controllerRows.push_back(int(lines.size()));
      lines.push_back({lkData, r});
      if (details && openDetails.count(rows[size_t(r)])) lines.push_back({lkDetail, r});
    }
  };
  const bool footers = groupFooters != gfInvisible && summary.DefaultGroupSummaryItems()->Count() > 0;
  std::function<void(int)> emitGroup = [&](int index) {
    const Group &group = groups[size_t(index)];
    controllerRows.push_back(int(lines.size()));
    lines.push_back({lkGroup, index});
    if (group.Expanded) {
      if (group.Children.empty())
        emitRows(group.First, group.Last);
      else
        for (int child : group.Children) emitGroup(child);
    }
    // The footer comes after everything inside the group, so inner footers stand above outer ones.
    // A closed group shows its footer only with gfAlwaysVisible.
    if (footers && (group.Expanded || groupFooters == gfAlwaysVisible)) lines.push_back({lkGroupFooter, index});
  };
  if (groups.empty())
    emitRows(0, int(rows.size()) - 1);
  else
    for (int index : topGroups) emitGroup(index);
}

// Enough when only something was opened or closed: the rows, groups and sums stay as they are.
void TDBGrid::Relayout() {
  BuildLines();
  ShowLines();
}

void TDBGrid::ShowLines() {
  syncing = true;
  // The reset clears the view's current cell and selection; with syncing on, this is not taken for
  // a choice by the user.
  model->Reset();
  syncing = false;
  // Columns may have gone since the last layout. With none left the upper limit would be -1, so it
  // is raised to 0.
  selectedIndex = std::clamp(selectedIndex, 0, std::max(0, int(VisibleColumns().size()) - 1));
  if (footer) footer->update();
  // an opened detail is a widget of the view, and one that cannot open says so now
  if (view)
    LayOutView();
  else if (HasDetailLevel() && !openDetails.empty())
    MakeView();
}

void TDBGrid::LayOutWidths() {
  const auto &shown = VisibleColumns();
  // A header that updates works out where each resized section shows, laying its stretched
  // last section out again every time: a view not shown yet sets its widths without.
  QHeaderView *header = view->horizontalHeader();
  const bool quiet = !view->isVisible() && header->updatesEnabled();
  if (quiet) header->setUpdatesEnabled(false);
  // the titles' measures hold while the title font and the style stay
  const QFont font = TitleFont()->ToQFont();
  // The cached title widths hold for one font and one style, so a change in either starts them
  // over.
  if (font != titleHintFont || header->style() != titleStyle) {
    titleWidths.clear();
    titleHintFont = font;
    titleStyle = header->style();
  }
  // a column is never narrower than its title (one of no width stays out of sight)
  for (int i = 0; i < int(shown.size()); ++i) {
    // A width of 40 under a title needing 55 becomes 55, while a width of 0 stays 0.
    const int width = shown[size_t(i)]->Width(), wanted = width > 0 ? std::max(width, TitleWidth(i)) : width;
    // (the header checks its sections before it finds a width unchanged)
    if (view->columnWidth(i) != wanted) view->setColumnWidth(i, wanted);
  }
  if (quiet) header->setUpdatesEnabled(true);
}

// Gives the view what a model reset took away: widths, spans, detail widgets, selection and
// current cell. Groups and details are stretched over all the columns, and every open detail's
// widget is created anew.
void TDBGrid::LayOutView() {
  syncing = true;
  const auto &shown = VisibleColumns();
  LayOutWidths();
  view->clearSpans();
  const int columnCount = std::max(1, int(shown.size()));
  std::vector<int> failed;
  for (int line = 0; line < LineCount(); ++line) {
    const Line &l = lines[size_t(line)];
    if (l.Kind != lkGroup && l.Kind != lkDetail) continue;
    // With a single column there is nothing to span.
    if (columnCount > 1) view->setSpan(line, 0, 1, columnCount);
    if (l.Kind != lkDetail) continue;
    QWidget *detail = nullptr;
    // If creating the detail fails, Dispatch ends the attempt, the pointer stays null and the
    // record goes on the failed list, so one bad detail does not stop the others.
    Dispatch([&] { detail = CreateDetail(RowRecNo(l.Index)); });
    if (!detail) {
      failed.push_back(RowRecNo(l.Index));
      continue;
    }
    // From here on the view owns the detail and deletes it at the next reset.
    view->setIndexWidget(model->index(line, 0), detail);
    view->setRowHeight(line, detail->minimumHeight() > 0 ? detail->minimumHeight() : detail->sizeHint().height());
  }
  syncing = false;
  ApplySelection();
  SyncCurrent();
  // A detail that could not open (its error already reported) closes again.
  if (!failed.empty()) {
    // This leads back into LayOutView, but the failed records are no longer open, so each round
    // has fewer details to try and the repetition ends.
    for (int recNo : failed) openDetails.erase(recNo);
    Relayout();
  }
}

// Measured once for each caption and kept until LayOutWidths sees another font or style; columns
// with the same caption share the width.
int TDBGrid::TitleWidth(int i) {
  QHeaderView *header = view->horizontalHeader();
  const QString caption = model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
  const auto it = titleWidths.constFind(caption);
  return it != titleWidths.cend() ? *it : *titleWidths.insert(caption, header->sectionSizeHint(i));
}

// Puts the view's current cell on the dataset's record and the selected column. Nothing happens
// without a view or with an empty dataset, and a record filtered out or inside a closed group
// leaves the view where it is.
void TDBGrid::SyncCurrent() {
  TDataSet *dataSet = DataSet();
  if (!view || !dataSet || !dataSet->Active() || dataSet->IsEmpty()) return;
  const int line = RowLine(RowOfRecNo(dataSet->RecNo()));
  if (line < 0) return;  // in a closed group
  syncing = true;
  const QModelIndex index = model->index(line, selectedIndex);
  // With multiple selection only the current cell moves, as selecting here would wipe out the
  // user's marks. Otherwise the new cell or row replaces the old selection.
  if (options & dgMultiSelect)
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  else
    view->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | (options & dgRowSelect ? QItemSelectionModel::Rows
                                                                           : QItemSelectionModel::NoUpdate));
  view->scrollTo(index);
  syncing = false;
  view->viewport()->update();
  // The indicator is read when the header paints; its sections keep their size, and telling
  // the view that every header changed would measure them all again at each move.
  view->verticalHeader()->viewport()->update();
}

// Replaces the view's selection by the marked records. Syncing is on meanwhile, so
// UserSelectionChanged does not read it back. A marked record without a line keeps its mark but is
// not highlighted.
void TDBGrid::ApplySelection() {
  if (!view || !(options & dgMultiSelect)) return;
  syncing = true;
  QItemSelection selection;
  for (const TBookmark &mark : selected.marks) {
    const int line = RowLine(RowOfRecNo(mark.RecNo));
    if (line >= 0) selection.select(model->index(line, 0), model->index(line, std::max(0, model->columnCount({}) - 1)));
  }
  view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  syncing = false;
  view->viewport()->update();
}

// A bookmark can only be taken from the dataset's current record, so for another one the dataset
// is moved there and back. The quiet flag and DisableControls hide the trip from this grid and
// from other controls.
TBookmark TDBGrid::BookmarkOf(int recNo) {
  TDataSet *dataSet = DataSet();
  if (dataSet->RecNo() == recNo) return dataSet->GetBookmark();
  link->quiet = true;
  const int back = dataSet->RecNo();
  dataSet->DisableControls();
  TBookmark mark;
  try {
    dataSet->SetRecNo(recNo);
    mark = dataSet->GetBookmark();
    dataSet->SetRecNo(back);
  } catch (...) {
    // The controls are enabled before quiet is cleared, here as in the normal way out, so notices
    // sent at that moment still do not rebuild the grid.
    dataSet->EnableControls();
    link->quiet = false;
    throw;
  }
  dataSet->EnableControls();
  link->quiet = false;
  return mark;
}

// Handles a move of the current cell by the user: first the column with its events, then the
// record. A group line changes the column but not the record. The final check reads LineCount
// again because the events or the move may have rebuilt the lines.
void TDBGrid::UserMovedTo(int line, int column) {
  Dispatch([&] {
    if (column != selectedIndex) {
      if (OnColExit) OnColExit(this);
      selectedIndex = column;
      if (OnColEnter) OnColEnter(this);
    }
    TDataSet *dataSet = DataSet();
    const int row = LineKind(line) == lkData ? LineRow(line) : -1;
    if (dataSet && dataSet->Active() && row >= 0 && RowRecNo(row) != dataSet->RecNo()) dataSet->SetRecNo(RowRecNo(row));
  });
  if (line < LineCount() && LineKind(line) == lkData) SyncCurrent();  // a refused move puts the grid back on the dataset's row
}

// Takes the possible meanings of a click in turn. A group line or the detail box only opens or
// closes and ends there. On other data cells the dataset is first moved to the clicked record,
// then a check box is turned over, then a button is pressed, and OnCellClick comes last.
void TDBGrid::UserClicked(int line, int column, int x) {
  const auto &shown = VisibleColumns();
  if (line < 0 || line >= LineCount() || column < 0 || column >= int(shown.size())) return;
  if (LineKind(line) == lkGroup) return SetLineExpanded(line, !LineExpanded(line));
  if (LineKind(line) != lkData) return;
  const int row = LineRow(line);
  if (HasDetailLevel() && column == 0 && x >= 0 && x < kExpanderWidth) return SetLineExpanded(line, !LineExpanded(line));
  TColumn *clicked = shown[size_t(column)];
  TDataSet *dataSet = DataSet();
  TField *field = clicked->Field();
  TcxCustomEditProperties *properties = clicked->PropertiesOf(RowRecNo(row));
  auto *box = dynamic_cast<TcxCheckBoxProperties *>(properties);
  auto *button = dynamic_cast<TcxButtonEditProperties *>(properties);
  if (field && dataSet->RecNo() != RowRecNo(row)) dataSet->SetRecNo(RowRecNo(row));
  if (box && field && !readOnly && !clicked->ReadOnly() && !box->ReadOnly()) {
    // Read before Edit, so the state turned over is the one the user saw. The new value is posted
    // at once, with OnChange before the post and OnEditValueChanged after it.
    const bool checked = box->Checked(field);
    dataSet->Edit();
    field->SetText(checked ? box->ValueUnchecked() : box->ValueChecked());
    if (box->OnChange) box->OnChange(clicked);
    dataSet->Post();
    if (box->OnEditValueChanged) box->OnEditValueChanged(clicked);
  }
  // Without text the whole cell is the button; otherwise only its right end is. In a column 100
  // pixels wide, x must be at least 100 - 18 = 82.
  if (button && button->OnButtonClick && (button->HideText() || (x >= 0 && x >= View()->columnWidth(column) - kButtonWidth)))
    button->OnButtonClick(clicked, 0);
  if (OnCellClick) OnCellClick(clicked);
}

// The point is in viewport coordinates. A detail line counts as its record, while a group, a group
// footer or an empty area returns false with RecNo 0 and Column null.
bool TDBGrid::CellAt(int X, int Y, int &RecNo, TColumn *&Column) const {
  RecNo = 0;
  Column = nullptr;
  const QModelIndex index = View()->indexAt(QPoint(X, Y));
  if (!index.isValid() || index.column() >= int(VisibleColumns().size())) return false;
  const int row = LineRow(index.row());
  if (row < 0) return false;
  RecNo = RowRecNo(row);
  Column = VisibleColumns()[size_t(index.column())];
  return true;
}

void TDBGrid::ShowHintAt(const QString &Text, int X, int Y) {
  if (Text.isEmpty()) return HideHint();
  shownHint = Text;
  QWidget *cells = View()->viewport();
  QToolTip::showText(cells->mapToGlobal(QPoint(X, Y)), Text, cells);
}

void TDBGrid::HideHint() {
  // Only a hint shown through ShowHintAt is hidden, so a tooltip belonging to something else is
  // left alone.
  if (shownHint.isEmpty()) return;
  shownHint.clear();
  QToolTip::hideText();
}

void TDBGrid::UserMouseMoved(int x, int y, TShiftState shift) {
  if (OnMouseMove) Dispatch([&] { OnMouseMove(this, shift, x, y); });
}

void TDBGrid::UserMouseLeft() {
  if (OnMouseLeave) Dispatch([&] { OnMouseLeave(this); });
}

// Over the button, or anywhere in a cell that is all button, the button's own hint wins if it has
// one; the rest of the cell shows the column's hint. Lines that are not data have none.
QString TDBGrid::CellHint(int line, int column, int x) const {
  const auto &shown = VisibleColumns();
  if (line < 0 || line >= LineCount() || LineKind(line) != lkData || column < 0 || column >= int(shown.size())) return {};
  TColumn *c = shown[size_t(column)];
  const auto *button = dynamic_cast<const TcxButtonEditProperties *>(c->PropertiesOf(RowRecNo(LineRow(line))));
  if (button && !button->ButtonHint().isEmpty() &&
      (button->HideText() || x >= View()->columnWidth(column) - kButtonWidth))
    return button->ButtonHint();
  return c->Hint();
}

void TDBGrid::UserSelectionChanged() {
  std::vector<int> chosen;
  for (const QModelIndex &index : View()->selectionModel()->selectedRows())
    if (LineKind(index.row()) == lkData) chosen.push_back(RowRecNo(LineRow(index.row())));
  std::sort(chosen.begin(), chosen.end());
  std::vector<TBookmark> marks;
  for (int recNo : chosen) {
    // A mark already held is used again, since BookmarkOf has to move the dataset for every new
    // one. The new list is built aside, with the old one still needed for this search.
    auto known = std::find_if(selected.marks.begin(), selected.marks.end(), [&](const TBookmark &m) { return m.RecNo == recNo; });
    marks.push_back(known != selected.marks.end() ? *known : BookmarkOf(recNo));
  }
  selected.marks = marks;
}

// Writes an edited cell's text to its field. The dataset is moved to the edited line's record
// first, because the field writes to the current one.
void TDBGrid::UserEdited(int line, int column, const QString &text) {
  Dispatch([&] {
    const auto &shown = VisibleColumns();
    TDataSet *dataSet = DataSet();
    const int row = LineKind(line) == lkData ? LineRow(line) : -1;
    TColumn *edited = column < int(shown.size()) ? shown[size_t(column)] : nullptr;
    TField *field = edited ? edited->Field() : nullptr;
    if (!field || row < 0) return;
    if (dataSet->RecNo() != RowRecNo(row)) dataSet->SetRecNo(RowRecNo(row));
    TcxCustomEditProperties *properties = edited->PropertiesOf(RowRecNo(row));
    // Closing an editor without a change must not put the dataset into edit, so the text is
    // compared with what the editor was given: the display text for a list, the field's text
    // otherwise.
    if (properties->HasList() ? properties->DisplayText(field) == text : field->Text() == text) return;
    QVariant shownValue = text;
    if (properties->OnValidate) {
      QString error;
      bool refused = false;
      // The handler may change the value as well as refuse it, and what is written below is its
      // version. Refusing throws before Edit, so the record stays untouched.
      properties->OnValidate(edited, shownValue, error, refused);
      if (refused) throw Exception(error.isEmpty() ? QStringLiteral("Valor de entrada inválido") : error);
    }
    dataSet->Edit();
    // A list shows texts but the field holds the value behind them, so the text is translated
    // back. The record is not posted here, unlike after a click on a check box.
    if (properties->HasList())
      field->SetValue(properties->ValueOfText(shownValue.toString()));
    else
      field->SetText(shownValue.toString());
    if (properties->OnChange) properties->OnChange(edited);
    if (properties->OnEditValueChanged) properties->OnEditValueChanged(edited);
  });
}

void TDBGrid::TitleClicked(int column) {
  const auto &shown = VisibleColumns();
  if (column >= 0 && column < int(shown.size()) && OnTitleClick) OnTitleClick(shown[size_t(column)]);
}

bool TDBGrid::Editing() const {
  // An open cell editor lives in the view's viewport and has the focus.
  QWidget *focused = QApplication::focusWidget();
  // An open detail also lives in the viewport and may hold a grid of its own, so a focused item
  // view does not count as an editor.
  return focused && view && view->viewport()->isAncestorOf(focused) && !dynamic_cast<QAbstractItemView *>(focused);
}

// The keys the grid keeps for itself. Tab counts only with dgTabs, and Esc only while an editor is
// open, which leaves both to the form at other times.
bool TDBGrid::WantsKey(int key) const {
  return key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT || key == VK_PRIOR || key == VK_NEXT ||
         (key == VK_TAB && (options & dgTabs)) || (key == VK_ESCAPE && Editing());
}

namespace {

// The open/closed box of a group or a master row.
void DrawExpander(QPainter *painter, const QRect &cell, int indent, bool expanded) {
  // A box of 9 by 9, centred in height: in a cell 19 high it starts 5 below the top. The middle is
  // 4 from its edges, where a horizontal line makes a minus and the added vertical one a plus.
  const QRect box(cell.left() + indent + 2, cell.top() + (cell.height() - 9) / 2, 9, 9);
  painter->save();
  painter->setPen(ColorToQColor(clBtnShadow));
  painter->setBrush(Qt::white);
  painter->drawRect(box);
  painter->setPen(Qt::black);
  const int midY = box.top() + 4, midX = box.left() + 4;
  painter->drawLine(box.left() + 2, midY, box.right() - 2, midY);
  if (!expanded) painter->drawLine(midX, box.top() + 2, midX, box.bottom() - 2);
  painter->restore();
}

}  // namespace

// Paints one cell according to the kind of its line: a group header, a group footer or a data
// cell. Detail lines draw nothing, as their widget covers them, and neither does a record the
// dataset no longer has.
void TDBGrid::PaintCell(QPainter *painter, const QRect &rect, int line, int column, bool isSelected, bool focused) {
  TDataSet *dataSet = DataSet();
  const auto &shown = VisibleColumns();
  if (!dataSet || !dataSet->Active() || line >= LineCount() || column >= int(shown.size())) return;
  const Line l = lines[size_t(line)];
  if (l.Kind == lkGroup) {
    const int indent = groups[size_t(l.Index)].Level * kExpanderWidth;
    painter->fillRect(rect, isSelected ? ColorToQColor(clHighlight) : ColorToQColor(clBtnFace));
    DrawExpander(painter, rect, indent, groups[size_t(l.Index)].Expanded);
    painter->save();
    QFont font = view->font();
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(ColorToQColor(isSelected ? clHighlightText : clWindowText));
    painter->drawText(rect.adjusted(indent + kExpanderWidth + 4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      GroupText(line));
    painter->restore();
    return;
  }
  if (l.Kind == lkGroupFooter) {
    painter->fillRect(rect, ColorToQColor(clBtnFace));
    painter->save();
    painter->setPen(ColorToQColor(clWindowText));
    painter->drawText(rect.adjusted(2, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight,
                      GroupFooterText(line, shown[size_t(column)]));
    painter->restore();
    return;
  }
  if (l.Kind != lkData || RowRecNo(l.Index) > dataSet->FetchedRecordCount()) return;
  TColumn *col = shown[size_t(column)];
  const bool current = RowRecNo(l.Index) == dataSet->RecNo();
  // With row selection the dataset's current record looks selected even if the view has not
  // selected it.
  const bool highlighted = isSelected || (current && (options & dgRowSelect));
  TCanvas drawing(painter);
  drawing.Font()->SetName(view->font().family());
  drawing.Font()->SetSize(view->font().pointSize());
  drawing.Font()->SetStyle(col->Font()->Style());
  drawing.Font()->SetColor(highlighted ? clHighlightText : col->Font()->Color());
  drawing.Brush()->SetColor(highlighted ? clHighlight : col->Color());
  QRect area = rect;
  // A master row keeps room for its detail's box.
  const bool expander = HasDetailLevel() && column == 0;
  if (expander) {
    painter->fillRect(QRect(rect.left(), rect.top(), kExpanderWidth, rect.height()), ColorToQColor(clWindow));
    DrawExpander(painter, rect, 0, openDetails.count(RowRecNo(l.Index)));
    // The rest of the cell is drawn in the remaining area, so handlers also get a rectangle that
    // leaves the box free.
    area.setLeft(rect.left() + kExpanderWidth);
  }
  // A QRect's right and bottom lie inside it and those of a TRect just outside, hence the + 1: a
  // cell from 0 that is 50 wide has right() 49 and becomes Right 50.
  const TRect r = Rect(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
  const TGridDrawState state = (highlighted ? gdSelected : 0) | (focused || (current && column == selectedIndex) ? gdFocused : 0);
  // Points to an object on the stack and is cleared before returning; DefaultDrawColumnCell draws
  // only while it is set.
  canvas = &drawing;
  drawingRecNo = RowRecNo(l.Index);
  // Reading the record around the drawing makes the fields answer for the row being painted, for
  // the default drawing and the handler alike. The handler comes second and so paints over the
  // default.
  dataSet->ReadRecord(drawingRecNo, [&] {
    if (defaultDrawing) DefaultDrawColumnCell(r, column, col, state);
    if (OnDrawColumnCell) Dispatch([&] { OnDrawColumnCell(this, r, column, col, state); });
  });
  canvas = nullptr;
}

// May be called by the grid or from an OnDrawColumnCell handler, and uses the colours and font the
// canvas has at that moment, so a handler can change them and call it again. The cell is filled
// first, even when the column has no field.
void TDBGrid::DefaultDrawColumnCell(const TRect &rect, int, TColumn *column, TGridDrawState) {
  if (!canvas) return;
  canvas->Brush()->SetStyle(bsSolid);
  canvas->FillRect(rect);
  TField *field = column->Field();
  if (!field) return;
  QPainter *painter = canvas->Painter();
  TcxCustomEditProperties *properties = column->PropertiesOf(drawingRecNo);
  if (auto *box = dynamic_cast<TcxCheckBoxProperties *>(properties)) {
    QStyleOptionButton option;
    const int size = 13;
    option.rect = QRect(rect.Left + (rect.Width() - size) / 2, rect.Top + (rect.Height() - size) / 2, size, size);
    option.state = QStyle::State_Enabled | (box->Checked(field) ? QStyle::State_On : QStyle::State_Off);
    view->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, view);
    return;
  }
  QRect textArea(rect.Left + 3, rect.Top, rect.Width() - 6, rect.Height());
  if (auto *button = dynamic_cast<TcxButtonEditProperties *>(properties)) {
    QStyleOptionButton option;
    option.rect = button->HideText() ? QRect(rect.Left + 1, rect.Top + 1, rect.Width() - 2, rect.Height() - 2)
                                     : QRect(rect.Right - kButtonWidth, rect.Top + 1, kButtonWidth - 1, rect.Height() - 2);
    option.text = button->ButtonCaption();
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    view->style()->drawControl(QStyle::CE_PushButton, &option, painter, view);
    // The text ends 2 pixels before the button.
    textArea.setRight(option.rect.left() - 2);
  }
  if (auto *images = dynamic_cast<TcxImageComboBoxProperties *>(properties)) {
    const TcxImageComboBoxItem *item = images->ItemOf(field->Value());
    if (item && images->Images()) {
      // At most 16 pixels, less in a low row, with a pixel free above and below; the text then
      // begins 3 pixels after the image.
      const int size = std::min(16, rect.Height() - 2);
      images->Images()->Images(item->ImageIndex).paint(painter, QRect(textArea.left(), rect.Top + (rect.Height() - size) / 2, size, size));
      textArea.setLeft(textArea.left() + size + 3);
    }
  }
  const QString text = properties->DisplayText(field);
  TAlignment alignment = properties->AlignmentSet() ? properties->Alignment() : column->Alignment();
  // Numbers go to the right unless the properties set an alignment. Left counts as not chosen on
  // the column, so a number is kept on the left only through the properties. Columns with a list
  // are left out because they show the list's texts.
  if (alignment == taLeftJustify && !properties->AlignmentSet() && IsNumericType(field->DataType()) && !properties->HasList())
    alignment = taRightJustify;
  const Qt::Alignment flags = (alignment == taRightJustify ? Qt::AlignRight : alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft) |
                              Qt::AlignVCenter;
  painter->save();
  QFont font = canvas->Font()->ToQFont();
  painter->setFont(font);
  painter->setPen(ColorToQColor(canvas->Font()->Color()));
  painter->drawText(textArea, flags, text);
  painter->restore();
}

// ---------------------------------------------------------------- DataController

TcxGridDataController::TcxGridDataController(TDBGrid *grid) : grid(grid) {}

// Leaving grid mode makes the rebuild fetch all pending rows, since the grid then sorts and
// filters for itself.
void TcxGridDataController::SetGridMode(bool value) {
  if (gridMode == value) return;
  gridMode = value;
  grid->Rebuild();
}

TDataSource *TcxGridDataController::DataSource() const { return grid->DataSource(); }

void TcxGridDataController::SetDataSource(TDataSource *value) { grid->SetDataSource(value); }

TDataSet *TcxGridDataController::DataSet() const { return grid->DataSet(); }

// Counts the dataset's records, whereas FilteredRecordCount counts the rows the filter lets
// through.
int TcxGridDataController::RecordCount() const {
  TDataSet *dataSet = DataSet();
  return dataSet && dataSet->Active() ? dataSet->RecordCount() : 0;
}

int TcxGridDataController::FilteredRecordCount() const { return grid->RowCount(); }

int TcxGridDataController::FilteredRecordIndex(int index) const { return grid->RowRecNo(index) - 1; }

int TcxGridDataController::RowCount() const { return int(grid->controllerRows.size()); }

// Gives the record index, from 0, of a data row and -1 for a group row. A row index out of range
// throws.
int TcxGridDataController::GetRowRecordIndex(int rowIndex) const {
  const int line = grid->controllerRows.at(size_t(rowIndex));
  return grid->LineKind(line) == TDBGrid::lkData ? grid->RowRecNo(grid->LineRow(line)) - 1 : -1;
}

int TcxGridDataController::GetRowLevel(int rowIndex) const { return grid->LineLevel(grid->controllerRows.at(size_t(rowIndex))); }

bool TcxGridDataController::GetRowExpanded(int rowIndex) const {
  return grid->LineExpanded(grid->controllerRows.at(size_t(rowIndex)));
}

void TcxGridDataController::ChangeRowExpanding(int rowIndex, bool expanded) {
  grid->SetLineExpanded(grid->controllerRows.at(size_t(rowIndex)), expanded);
}

int TcxGridDataController::FocusedRecordIndex() const {
  TDataSet *dataSet = DataSet();
  return dataSet && dataSet->Active() && !dataSet->IsEmpty() ? dataSet->RecNo() - 1 : -1;
}

void TcxGridDataController::SetFocusedRecordIndex(int value) { DataSet()->SetRecNo(value + 1); }

int TcxGridDataController::FocusedRowIndex() const {
  // An empty or closed dataset gives record index -1, so record number 0, which has no row and
  // hence no line, and the answer is -1. A record inside a closed group ends the same way.
  const int line = grid->RowLine(grid->RowOfRecNo(FocusedRecordIndex() + 1));
  auto it = std::find(grid->controllerRows.begin(), grid->controllerRows.end(), line);
  return line < 0 || it == grid->controllerRows.end() ? -1 : int(it - grid->controllerRows.begin());
}

void TcxGridDataController::SetFocusedRowIndex(int value) {
  const int record = GetRowRecordIndex(value);
  // A group row has no record, so focusing one does nothing.
  if (record >= 0) SetFocusedRecordIndex(record);
}

// The record index counts the dataset's records and the item index all the columns, hidden and
// grouped ones included; neither follows what is on screen.
QVariant TcxGridDataController::Values(int recordIndex, int itemIndex) const {
  TField *field = grid->Columns(itemIndex)->Field();
  QVariant value;
  if (field) DataSet()->ReadRecord(recordIndex + 1, [&] { value = field->Value(); });
  return value;
}

QString TcxGridDataController::DisplayTexts(int recordIndex, int itemIndex) const {
  TColumn *column = grid->Columns(itemIndex);
  TField *field = column->Field();
  QString text;
  TcxCustomEditProperties *properties = column->PropertiesOf(recordIndex + 1);
  if (field) DataSet()->ReadRecord(recordIndex + 1, [&] { text = properties->DisplayText(field); });
  return text;
}

// Moves the dataset to the record and leaves it in edit, so posting is up to the caller. The
// column must have its field.
void TcxGridDataController::SetValue(int recordIndex, int itemIndex, const QVariant &value) {
  TDataSet *dataSet = DataSet();
  dataSet->SetRecNo(recordIndex + 1);
  dataSet->Edit();
  grid->Columns(itemIndex)->Field()->SetValue(value);
}

namespace {

// The selection in display order.
std::vector<TBookmark> ShownOrder(const TDBGrid *grid, std::vector<TBookmark> marks) {
  std::stable_sort(marks.begin(), marks.end(), [grid](const TBookmark &a, const TBookmark &b) {
    // A record the filter leaves out has row -1, so its mark comes before all those shown.
    return grid->RowOfRecNo(a.RecNo) < grid->RowOfRecNo(b.RecNo);
  });
  return marks;
}

}  // namespace

int TcxGridDataController::GetSelectedCount() const { return grid->selected.Count(); }

int TcxGridDataController::GetSelectedRecordIndex(int index) const {
  // Ordered afresh at every call, because sorting the grid changes the display order but not the
  // marks. An index out of range throws.
  return ShownOrder(grid, grid->selected.marks).at(size_t(index)).RecNo - 1;
}

int TcxGridDataController::GetSelectedRowIndex(int index) const {
  const int line = grid->RowLine(grid->RowOfRecNo(GetSelectedRecordIndex(index) + 1));
  auto it = std::find(grid->controllerRows.begin(), grid->controllerRows.end(), line);
  return line < 0 || it == grid->controllerRows.end() ? -1 : int(it - grid->controllerRows.begin());
}

void TcxGridDataController::SelectAll() {
  grid->selected.marks.clear();
  // Takes every row that passes the filter, those in closed groups too, though only rows with a
  // line are highlighted.
  for (int row = 0; row < grid->RowCount(); ++row) grid->selected.marks.push_back(grid->BookmarkOf(grid->RowRecNo(row)));
  std::sort(grid->selected.marks.begin(), grid->selected.marks.end(),
            [](const TBookmark &a, const TBookmark &b) { return a.RecNo < b.RecNo; });
  grid->ApplySelection();
}

void TcxGridDataController::ClearSelection() { grid->selected.Clear(); }

void TcxGridDataController::ChangeRowSelection(int rowIndex, bool chosen) {
  const int record = GetRowRecordIndex(rowIndex);
  if (record < 0) return;
  auto &marks = grid->selected.marks;
  // Removed first in both cases, so choosing a row already chosen does not mark it twice. Group
  // rows were turned away above.
  marks.erase(std::remove_if(marks.begin(), marks.end(), [&](const TBookmark &m) { return m.RecNo == record + 1; }),
              marks.end());
  if (chosen) marks.push_back(grid->BookmarkOf(record + 1));
  std::sort(marks.begin(), marks.end(), [](const TBookmark &a, const TBookmark &b) { return a.RecNo < b.RecNo; });
  grid->ApplySelection();
}

TcxDataSummary *TcxGridDataController::Summary() const { return &grid->summary; }

// Details are kept by record number, which is the record index plus 1.
bool TcxGridDataController::GetDetailExpanding(int recordIndex) const { return grid->openDetails.count(recordIndex + 1); }

void TcxGridDataController::ChangeDetailExpanding(int recordIndex, bool expanded) {
  grid->SetDetailOpen(recordIndex + 1, expanded);
}
