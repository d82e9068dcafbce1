/*
 * Extends the database grid with grouping by drag or menu, master-detail tables, column bands and
 * the tree of levels that ties views to a grid. User actions end in UserGroupBy, which numbers the
 * grouping columns and repaints the group-by box. A level and its view point at each other, and
 * each clears the other's pointer when destroyed. Changes to bands or detail levels reach the
 * layout through ColumnsChanged. Hooks on the Qt table go through WhenViewMade, because they need
 * the table to exist.
 */
#include "cxGrid.h"

#include "GridFrame.h"
#include "cxClasses.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include <utility>

namespace {

// Where a view's cells start, in the grid frame's pixels.
int CellsOffset(QTableView *view) {
  // Column positions from Qt count from the viewport, so the frame and any visible row header are
  // added to reach frame pixels.
  return view->frameWidth() + (view->verticalHeader()->isVisible() ? view->verticalHeader()->width() : 0);
}

// The rows of one master record's detail, read-only: the detail view's columns
// over the detail records that match the master's keys.
class DetailModel : public QAbstractTableModel {
public:
  // The record numbers are fixed here; detail records that start to match later show only in a
  // newly made table.
  DetailModel(TcxGridDBTableView *detail, std::vector<int> recNos, QObject *parent)
      : QAbstractTableModel(parent), detail(detail), recNos(std::move(recNos)) {}
  int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(recNos.size()); }
  int columnCount(const QModelIndex &parent) const override {
    return parent.isValid() ? 0 : int(detail->VisibleColumns().size());
  }
  QVariant data(const QModelIndex &index, int role) const override {
    TColumn *column = detail->VisibleColumns().at(size_t(index.column()));
    TField *field = column->Field();
    if (!field) return {};
    if (role == Qt::TextAlignmentRole)
      return int((IsNumericType(field->DataType()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    const int recNo = recNos[size_t(index.row())];
    // Properties are asked for per record, since a column can give different rows different
    // editors.
    TcxCustomEditProperties *properties = column->PropertiesOf(recNo);
    QString text;
    // The field stands for record recNo only during the callback, so the text is taken there and
    // carried out.
    detail->DataSet()->ReadRecord(recNo, [&] { text = properties->DisplayText(field); });
    return text;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return detail->VisibleColumns().at(size_t(section))->Caption();
  }

private:
  TcxGridDBTableView *detail;
  std::vector<int> recNos;
};

// Reads the values of a semicolon-separated list of fields from one record, in list order, so that
// master and detail keys can be compared position by position. An empty list of names gives an
// empty list of values.
QVariantList KeyValues(TDataSet *dataSet, const QString &fieldNames, int recNo) {
  QVariantList values;
  dataSet->ReadRecord(recNo, [&] {
    for (const QString &name : fieldNames.split(';', Qt::SkipEmptyParts))
      values << dataSet->FieldByName(name.trimmed())->Value();
  });
  return values;
}

}  // namespace

// ---------------------------------------------------------------- group-by box

class TcxGridDBTableView::GroupBox : public QWidget {
public:
  explicit GroupBox(TcxGridDBTableView *view) : view(view) {
    setObjectName(QStringLiteral("GroupByBox"));
    setFixedHeight(fontMetrics().height() + 14);
    hide();
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(clBtnShadow));
    // The chips are rebuilt with each paint, and mouse presses are tested against these same
    // rectangles, so what is clicked is what was last drawn.
    chips.clear();
    const auto grouping = view->GroupingColumns();
    painter.setPen(Qt::white);
    if (grouping.empty()) {
      painter.drawText(rect().adjusted(8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       cxGetResourceString(QStringLiteral("scxGridGroupByBoxCaption"),
                                           QStringLiteral("Drag a column header here to group by that column")));
      return;
    }
    int left = 6;
    for (size_t i = 0; i < grouping.size(); ++i) {
      const QString caption = grouping[i]->Caption();
      // Each chip sits 2 pixels lower than the one before, which shows the nesting. With a box 30
      // high, chips are 20 high and start at 4, 6 and 8.
      const QRect chip(left, 4 + int(i) * 2, fontMetrics().horizontalAdvance(caption) + 16, height() - 10);
      painter.fillRect(chip, ColorToQColor(clBtnFace));
      painter.setPen(ColorToQColor(clWindowText));
      painter.drawRect(chip.adjusted(0, 0, -1, -1));
      painter.drawText(chip, Qt::AlignCenter, caption);
      chips.push_back({chip, grouping[i]});
      // QRect::right() is the last pixel inside, so the gap is 7: a chip at 6 that is 76 wide ends
      // at 81, and the next starts at 89.
      left = chip.right() + 8;
    }
  }
  void mousePressEvent(QMouseEvent *event) override {
    // Pressing a chip ungroups its column; returning at once leaves the loop before the changed
    // grouping matters.
    for (const auto &[area, column] : chips)
      if (area.contains(event->position().toPoint())) return view->UserGroupBy(column, false);
  }

private:
  TcxGridDBTableView *view;
  std::vector<std::pair<QRect, TColumn *>> chips;
};

// A title dragged onto the group-by box groups by its column.
class TitleDrag : public QObject {
public:
  // The box is the parent, so the filter goes away with it.
  TitleDrag(TcxGridDBTableView *view, QWidget *box) : QObject(box), view(view), box(box) {}

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    // Each path returns false: the titles still get every event and go on sorting and resizing as
    // usual.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    QHeaderView *titles = view->View()->horizontalHeader();
    if (event->type() == QEvent::MouseButtonPress) {
      pressed = titles->logicalIndexAt(mouse->position().toPoint());
      return false;
    }
    // Taking the section also resets it, so a release without a new press on a title does nothing.
    const int section = std::exchange(pressed, -1);
    // The release arrives at the title where the press began, even with the mouse over the box, so
    // the point is converted through screen coordinates.
    const QPoint at = box->mapFromGlobal(mouse->globalPosition().toPoint());
    if (section >= 0 && section < int(view->VisibleColumns().size()) && box->isVisible() && box->rect().contains(at)) {
      // After the title has finished with the release: grouping rebuilds the titles.
      TColumn *column = view->VisibleColumns()[size_t(section)];
      QMetaObject::invokeMethod(box, [view = view, column] { view->UserGroupBy(column, true); }, Qt::QueuedConnection);
    }
    return false;
  }

private:
  TcxGridDBTableView *view;
  QWidget *box;
  int pressed = -1;
};

// ---------------------------------------------------------------- table view

TcxGridDBColumn::TcxGridDBColumn(TComponent *AOwner, TcxGridDBTableView *view) : TColumn(AOwner, view) {}

// Sets the row-select look, adds a "group by" menu to the titles and installs sorting as the title
// click handler. Assigning another OnTitleClick replaces the sorting.
TcxGridDBTableView::TcxGridDBTableView(TComponent *AOwner) : TDBGrid(AOwner), groupBox(nullptr) {
  SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
  WhenViewMade([this](QTableView *view) {
    QHeaderView *titles = view->horizontalHeader();
    titles->setContextMenuPolicy(Qt::CustomContextMenu);
    // tied to the grid's box: a grid gone leaves its view to another grid
    QObject::connect(titles, &QHeaderView::customContextMenuRequested, Widget(), [this, titles](const QPoint &at) {
      // Beyond the last title the index is -1, and no menu opens.
      const int section = titles->logicalIndexAt(at);
      if (section < 0 || section >= int(VisibleColumns().size())) return;
      TColumn *column = VisibleColumns()[size_t(section)];
      QMenu menu;
      menu.addAction(
          cxGetResourceString(QStringLiteral("scxGridGroupByThisField"), QStringLiteral("Group By This Field")),
          [this, column] { UserGroupBy(column, true); });
      menu.exec(titles->mapToGlobal(at));
    });
  });
  // A title click sorts by that column, as the user expects of these views.
  OnTitleClick = [this](TColumn *column) {
    // An unsorted or descending column becomes ascending; only an ascending one turns descending.
    column->SetSortOrder(column->SortOrder() == soAscending ? soDescending : soAscending);
  };
}

TcxGridDBTableView::~TcxGridDBTableView() {
  // The level may outlive the view and would otherwise keep a dangling pointer.
  if (level) level->view = nullptr;
}

TcxGridDBColumn *TcxGridDBTableView::CreateColumn(const QString &name, const QString &fieldName,
                                                 const QString &caption, int width) {
  // the grid is laid out once for the column, not once for each of its settings
  BeginUpdate();
  // The column belongs to the view's owner, not to the view itself; Adopt then hands it to the
  // grid with its settings already made.
  auto *column = new TcxGridDBColumn(Owner(), this);
  column->SetName(name);
  column->SetFieldName(fieldName);
  column->SetCaption(caption);
  column->SetWidth(width);
  Adopt(column);
  EndUpdate();
  return column;
}

// isHidden() tells whether the box itself was hidden; isVisible() would also be false while a
// parent isn't shown yet.
bool TcxGridDBTableView::GroupByBox() const { return groupBox && !groupBox->isHidden(); }

// The box is made when it is first asked for; titles dragged onto it group from then on.
void TcxGridDBTableView::SetGroupByBox(bool value) {
  if (value && !groupBox) {
    // Made once and afterwards only shown or hidden, so the drag filter isn't installed twice.
    groupBox = new GroupBox(this);
    PlaceInGridFrame(Widget(), groupBox, TGridPart::GroupBox);
    WhenViewMade([this](QTableView *view) {
      view->horizontalHeader()->viewport()->installEventFilter(new TitleDrag(this, groupBox));
    });
  }
  if (groupBox) groupBox->setVisible(value);
}

void TcxGridDBTableView::UserGroupBy(TColumn *column, bool grouped) {
  Dispatch([&] {
    if (grouped) {
      // A new grouping column goes innermost: with indexes 0 and 1 taken it gets 2.
      column->SetGroupIndex(int(GroupingColumns().size()));
    } else {
      column->SetGroupIndex(-1);
      int next = 0;
      // Closes the gap left behind: removing 1 from 0, 1, 2 leaves 0 and 2, which become 0 and 1.
      for (TColumn *other : GroupingColumns()) other->SetGroupIndex(next++);
    }
  });
  if (groupBox) groupBox->update();
}

// Only the first sublevel counts as the detail, and CreateDetail uses that same one.
bool TcxGridDBTableView::HasDetailLevel() const {
  return level && level->Count() > 0 && level->Items(0)->GridView() && level->Items(0)->Visible();
}

// Builds the table for one master record by scanning the whole detail dataset for equal keys. Call
// it only when HasDetailLevel() is true, as the level and its first item are used unchecked. The
// table is returned without a parent, so the caller takes it over; null means the detail view has
// no dataset.
QWidget *TcxGridDBTableView::CreateDetail(int recNo) {
  TcxGridDBTableView *detail = level->Items(0)->GridView();
  TDataSet *details = detail->DataSet();
  if (!details) return nullptr;
  if (!details->Active()) details->Open();
  const QString detailKeys = detail->DataController()->DetailKeyFieldNames();
  // The master key is read once, before the scan, as it is the same for each candidate.
  const QVariantList masterValues = KeyValues(DataSet(), detail->DataController()->MasterKeyFieldNames(), recNo);
  std::vector<int> matching;
  for (int candidate = 1; candidate <= details->RecordCount(); ++candidate) {
    const QVariantList values = KeyValues(details, detailKeys, candidate);
    bool same = values.size() == masterValues.size();
    // Keys are compared as text, so an integer 7 matches a stored "7". A differing number of key
    // fields never matches.
    for (int i = 0; same && i < values.size(); ++i) same = values[i].toString() == masterValues[i].toString();
    if (same) matching.push_back(candidate);
  }
  auto *table = new QTableView;
  table->setObjectName(detail->Name());  // the detail's rows go by their view's name
  // A Qt view doesn't own its model; making the table its parent frees both together.
  table->setModel(new DetailModel(detail, std::move(matching), table));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  const int rowHeight = table->fontMetrics().height() + 5;
  table->verticalHeader()->setDefaultSectionSize(rowHeight);
  const auto &columns = detail->VisibleColumns();
  for (int i = 0; i < int(columns.size()); ++i) table->setColumnWidth(i, columns[size_t(i)]->Width());
  // Room for 1 to 8 rows: no matches still leave one blank row, and 20 matches show 8 and scroll.
  const int shown = std::clamp(table->model()->rowCount(), 1, 8);
  table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + shown * rowHeight + 2 * table->frameWidth());
  return table;
}

// ---------------------------------------------------------------- bands

void TcxGridBand::SetCaption(const QString &value) {
  caption = value;
  // A band has no view until TcxGridBands::Add gives it one; before that there is nothing to lay
  // out.
  if (view) view->BandsChanged();
}

void TcxGridBand::SetFixedKind(TcxGridBandFixedKind value) {
  fixedKind = value;
  if (view) view->BandsChanged();
}

void TcxGridBand::SetVisible(bool value) {
  visible = value;
  if (view) view->BandsChanged();
}

TcxGridBand *TcxGridBands::Add(const QString &caption) {
  auto band = std::make_unique<TcxGridBand>();
  band->view = view;
  // The fields are set directly rather than through SetCaption, so the view is told once, after
  // the band is in the list.
  band->caption = caption;
  band->index = Count();
  bands.push_back(std::move(band));
  view->BandsChanged();
  // Bands are held by pointer, so the address returned stays good as more are added.
  return bands.back().get();
}

class TcxGridDBBandedTableView::BandHeader : public QWidget {
public:
  explicit BandHeader(TcxGridDBBandedTableView *view) : view(view) {
    setFixedHeight(fontMetrics().height() + 8);
    hide();
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(clBtnFace));
    QFont font = view->TitleFont()->ToQFont();
    painter.setFont(font);
    // Areas are worked out anew at each paint, which is why scrolling or resizing needs no more
    // than a repaint.
    for (const BandArea &area : view->BandAreas()) {
      const QRect box(area.Left, 0, area.Width, height());
      painter.setPen(ColorToQColor(clBtnShadow));
      painter.drawRect(box.adjusted(0, 0, -1, -1));
      painter.setPen(ColorToQColor(clWindowText));
      painter.drawText(box, Qt::AlignCenter, area.Band->Caption());
    }
  }

private:
  TcxGridDBBandedTableView *view;
};

TcxGridDBBandedTableView::TcxGridDBBandedTableView(TComponent *AOwner)
    : TcxGridDBTableView(AOwner), bands(this), header(new BandHeader(this)) {
  PlaceInGridFrame(Widget(), header, TGridPart::Bands);
  WhenViewMade([this](QTableView *view) {
    auto repaint = [this] { header->update(); };
    // The header is the context object, so these connections end when it is destroyed.
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, header, repaint);
    QObject::connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, header, repaint);
  });
}

int TcxGridDBBandedTableView::BandOrder(int bandIndex) const {
  if (bandIndex < 0 || bandIndex >= bands.Count()) return bandIndex;
  const TcxGridBandFixedKind kind = bands.Items(bandIndex)->FixedKind();
  // Groups bands by fixed kind and keeps index order within each kind. Bands 0 right, 1 unfixed
  // and 2 left give 2000, 1001 and 2, so the left one comes first. The ranges stay apart while
  // there are fewer than 1000 bands.
  return (kind == fkLeft ? 0 : kind == fkRight ? 2000 : 1000) + bandIndex;
}

std::vector<TcxGridDBBandedTableView::BandArea> TcxGridDBBandedTableView::BandAreas() const {
  std::vector<BandArea> areas;
  QTableView *view = View();
  const auto &shown = VisibleColumns();
  for (int i = 0; i < int(shown.size()); ++i) {
    const int band = shown[size_t(i)]->Position()->BandIndex;
    // Columns without a valid, visible band get no header area.
    if (band < 0 || band >= bands.Count() || !bands.Items(band)->Visible()) continue;
    const int left = CellsOffset(view) + view->columnViewportPosition(i);
    // Neighbouring columns of one band share an area: columns at 1 and 101, widths 100 and 80,
    // give 101 + 80 - 1 = 180. A band whose columns are split by another band gets an area for
    // each stretch.
    if (!areas.empty() && areas.back().Band == bands.Items(band))
      areas.back().Width = left + view->columnWidth(i) - areas.back().Left;
    else
      areas.push_back({bands.Items(band), left, view->columnWidth(i)});
  }
  return areas;
}

// Everything that alters a band ends here: the header shows only while there are bands, the
// columns are laid out again and the header is repainted.
void TcxGridDBBandedTableView::BandsChanged() {
  header->setVisible(bands.Count() > 0);
  ColumnsChanged();
  header->update();
}

// ---------------------------------------------------------------- levels and grid

TcxGridLevel::~TcxGridLevel() {
  // The counterpart of the view's destructor, so either of the two may be destroyed first.
  if (view) view->level = nullptr;
}

TcxGridLevel *TcxGridLevel::Add() {
  // The new level is owned by this one and dies with it.
  levels.push_back(std::make_unique<TcxGridLevel>(grid, this));
  return levels.back().get();
}

void TcxGridLevel::SetVisible(bool value) {
  if (visible == value) return;
  visible = value;
  // Details open under the parent's rows, so it is the parent's view that must be laid out again.
  if (parent && parent->view) parent->view->ColumnsChanged();
}

void TcxGridLevel::SetGridView(TcxGridDBTableView *value) {
  view = value;
  if (!view) return;
  view->level = this;
  // The root level and its direct children hold main views; the first one given becomes the grid's
  // active view. Deeper levels hold details.
  if (!parent || !parent->parent) {
    if (!grid->ActiveView()) grid->SetActiveView(view);
    return;
  }
  // A detail view is the pattern of every master row's detail; it is not shown itself.
  view->SetVisible(false);
  if (parent->view) parent->view->ColumnsChanged();
}

TcxGrid::TcxGrid(TComponent *AOwner) : TWinControl(AOwner, new QWidget) {
  SetTabStop(false);
  SetBounds(0, 0, 250, 200);
}

void TcxGrid::SetActiveView(TcxGridDBTableView *view) {
  activeView = view;
  if (!view) return;
  // The parent is set first, since alClient fills the parent's area.
  view->SetParent(this);
  view->SetAlign(alClient);
}
