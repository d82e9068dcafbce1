#include "DBGrids.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A footer summary in its FormatFloat mask ("Total:,0"); no mask: two decimals.
QString FormatSummary(const QString &format, double value) {
  return FormatFloat(format.isEmpty() ? QStringLiteral(",0.00") : format, value);
}

class GridDelegate : public QStyledItemDelegate {
public:
  explicit GridDelegate(TDBGrid *grid) : grid(grid) {}
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    grid->PaintCell(painter, option.rect, index.row(), index.column(), option.state & QStyle::State_Selected,
                    option.state & QStyle::State_HasFocus);
  }

private:
  TDBGrid *grid;
};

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

}  // namespace

// ---------------------------------------------------------------- link and model

class TDBGrid::Link : public TDataLink {
public:
  explicit Link(TDBGrid *grid) : grid(grid) {}
  void ActiveChanged() override {
    grid->selected.marks.clear();
    grid->Rebuild();
  }
  void DataSetChanged() override {
    if (!quiet) grid->Rebuild();
  }
  void DataSetScrolled(int) override {
    if (!quiet) grid->SyncCurrent();
  }
  void RecordChanged(TField *) override {
    if (quiet) return;
    grid->View()->viewport()->update();
    grid->footer->update();
  }
  void EditingChanged() override { grid->View()->viewport()->update(); }
  void LayoutChanged() override { grid->Rebuild(); }
  bool quiet = false;

private:
  TDBGrid *grid;
};

class TDBGrid::Model : public QAbstractTableModel {
public:
  explicit Model(TDBGrid *grid) : grid(grid) {}
  int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : grid->RowCount(); }
  int columnCount(const QModelIndex &parent) const override {
    return parent.isValid() ? 0 : int(grid->VisibleColumns().size());
  }
  QVariant data(const QModelIndex &index, int role) const override {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    TColumn *column = Column(index.column());
    return column ? grid->RowText(index.row(), column) : QVariant();
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Vertical) {
      // The indicator: the dataset's current row.
      if (role != Qt::DisplayRole) return {};
      TDataSet *dataSet = grid->DataSet();
      const bool current = dataSet && dataSet->Active() && section < grid->RowCount() && grid->RowRecNo(section) == dataSet->RecNo();
      return current ? QStringLiteral("\u25B8") : QString();
    }
    TColumn *column = Column(section);
    if (!column) return {};
    if (role == Qt::DisplayRole) return column->Caption();
    if (role == Qt::FontRole) return grid->TitleFont()->ToQFont();
    if (role == Qt::TextAlignmentRole)
      return int((column->Title()->Alignment() == taCenter        ? Qt::AlignHCenter
                  : column->Title()->Alignment() == taRightJustify ? Qt::AlignRight
                                                                   : Qt::AlignLeft) |
                 Qt::AlignVCenter);
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex &index) const override {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    TColumn *column = Column(index.column());
    if (column && (grid->Options() & dgEditing) && !grid->ReadOnly() && !column->ReadOnly() && !column->IsCheckBox() &&
        column->Field() && !column->Field()->ReadOnly())
      flags |= Qt::ItemIsEditable;
    return flags;
  }
  bool setData(const QModelIndex &index, const QVariant &value, int role) override {
    if (role != Qt::EditRole) return false;
    grid->UserEdited(index.row(), index.column(), value.toString());
    return true;
  }
  void Reset() {
    beginResetModel();
    endResetModel();
  }

private:
  TColumn *Column(int visibleIndex) const {
    const auto columns = grid->VisibleColumns();
    return visibleIndex >= 0 && visibleIndex < int(columns.size()) ? columns[size_t(visibleIndex)] : nullptr;
  }
  TDBGrid *grid;
};

// ---------------------------------------------------------------- columns

void TColumnTitle::SetCaption(const QString &value) {
  caption = value;
  if (column) column->Changed();
}

TColumn::TColumn(TComponent *AOwner, TDBGrid *grid) : TComponent(AOwner), grid(grid) {
  title.column = this;
  title.font.SetStyle(0);
}

TColumn::~TColumn() {
  if (!grid) return;
  auto drop = [this](std::vector<TColumn *> &list) { list.erase(std::remove(list.begin(), list.end(), this), list.end()); };
  drop(grid->columns);
  drop(grid->automatic);
  if (grid->filterColumn == this) grid->filterColumn = nullptr;
  grid->ColumnsChanged();
}

QString TColumn::Caption() const {
  if (!title.Caption().isEmpty()) return title.Caption();
  TField *field = Field();
  return field ? field->DisplayLabel() : fieldName;
}

int TColumn::Index() const {
  if (!grid) return -1;
  const auto &list = grid->columns.empty() ? grid->automatic : grid->columns;
  return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TColumn::SetFieldName(const QString &value) {
  fieldName = value;
  Changed();
}

TField *TColumn::Field() const {
  TDataSet *dataSet = grid ? grid->DataSet() : nullptr;
  return dataSet && dataSet->Active() ? dataSet->FindField(fieldName) : nullptr;
}

void TColumn::SetWidth(int value) {
  width = value;
  Changed();
}

void TColumn::SetVisible(bool value) {
  visible = value;
  Changed();
}

void TColumn::SetColor(TColor value) {
  color = value;
  if (grid) grid->View()->viewport()->update();
}

void TColumn::SetAlignment(TAlignment value) {
  alignment = value;
  if (grid) grid->View()->viewport()->update();
}

void TColumn::SetCheckBox(const QString &checked, const QString &unchecked) {
  checkBox = true;
  valueChecked = checked;
  valueUnchecked = unchecked;
  Changed();
}

void TColumn::SetFooterSummary(TSummaryKind kind, const QString &format) {
  footerKind = kind;
  footerFormat = format;
  if (grid) grid->footer->update();
}

void TColumn::SetSortOrder(TSortOrder value) {
  if (grid && value != soNone)
    for (TColumn *other : grid->columns)
      if (other != this) other->sortOrder = soNone;
  sortOrder = value;
  if (grid) grid->Rebuild();
}

void TColumn::Changed() {
  if (grid) grid->ColumnsChanged();
}

// ---------------------------------------------------------------- bookmarks

TBookmark TBookmarkList::Items(int index) const { return marks.at(size_t(index)); }

bool TBookmarkList::Contains(const TBookmark &mark) const {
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
    : TWinControl(AOwner, new QWidget), link(new Link(this)), model(new Model(this)), view(new QTableView),
      footer(new FooterWidget(this)), selected(this) {
  auto *layout = new QVBoxLayout(Widget());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(view);
  layout->addWidget(footer);
  footer->setFixedHeight(view->fontMetrics().height() + 6);
  footer->hide();
  view->setModel(model);
  view->setItemDelegate(new GridDelegate(this));
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 5);
  view->verticalHeader()->setFixedWidth(12);
  view->horizontalHeader()->setHighlightSections(false);
  view->horizontalHeader()->setStretchLastSection(true);
  view->horizontalHeader()->setSectionsClickable(true);
  view->setWordWrap(false);
  view->setFocusPolicy(Qt::StrongFocus);
  titleFont.SetStyle(0);
  SetTabStop(true);
  SetBounds(0, 0, 320, 120);
  SetOptions(options);
  QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, view,
                   [this](int section) { Dispatch([this, section] { TitleClicked(section); }); });
  QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, view, [this](int section, int, int size) {
    const auto shown = VisibleColumns();
    if (section < int(shown.size())) shown[size_t(section)]->width = size;
    footer->update();
  });
  QObject::connect(view, &QTableView::clicked, view,
                   [this](const QModelIndex &index) { Dispatch([this, index] { UserClicked(index.row(), index.column()); }); });
  QObject::connect(view, &QTableView::doubleClicked, view, [this] { FireDblClick(); });
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                   [this](const QModelIndex &current) {
                     if (!syncing && current.isValid()) UserMovedTo(current.row(), current.column());
                   });
  QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [this] {
    if (!syncing && (options & dgMultiSelect)) Dispatch([this] { UserSelectionChanged(); });
  });
}

TDBGrid::~TDBGrid() {
  for (TColumn *c : columns) c->grid = nullptr;
  for (TColumn *c : automatic) {
    c->grid = nullptr;
    delete c;
  }
  delete link;
  view->setModel(nullptr);
  delete model;
}

TDataSource *TDBGrid::DataSource() const { return link->DataSource(); }

void TDBGrid::SetDataSource(TDataSource *value) {
  link->SetDataSource(value);
  Rebuild();
}

TDataSet *TDBGrid::DataSet() const { return link->DataSet(); }

TColumn *TDBGrid::AddColumn(const QString &fieldName, const QString &caption, int width) {
  auto *column = new TColumn(this, this);
  column->fieldName = fieldName;
  column->title.caption = caption;
  column->width = width;
  Adopt(column);
  return column;
}

void TDBGrid::Adopt(TColumn *column) {
  column->grid = this;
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

std::vector<TColumn *> TDBGrid::VisibleColumns() const {
  std::vector<TColumn *> shown;
  for (int i = 0; i < ColumnCount(); ++i)
    if (Columns(i)->Visible()) shown.push_back(Columns(i));
  return shown;
}

void TDBGrid::DefaultColumns() {
  if (!columns.empty()) return;
  for (TColumn *c : automatic) c->grid = nullptr, delete c;
  automatic.clear();
  TDataSet *dataSet = DataSet();
  if (!dataSet || !dataSet->Active()) return;
  const int charWidth = view->fontMetrics().averageCharWidth();
  for (int i = 0; i < dataSet->FieldCount(); ++i) {
    TField *field = dataSet->Fields(i);
    if (!field->Visible()) continue;
    auto *column = new TColumn(nullptr, this);
    column->fieldName = field->FieldName();
    column->title.caption = field->DisplayLabel();
    column->width = std::clamp(field->DisplayWidth(), 4, 40) * charWidth + 8;
    automatic.push_back(column);
  }
}

void TDBGrid::SetOptions(TDBGridOptions value) {
  options = value;
  view->horizontalHeader()->setVisible(value & dgTitles);
  view->verticalHeader()->setVisible(value & dgIndicator);
  view->setShowGrid(value & (dgColLines | dgRowLines));
  view->setSelectionMode(value & dgMultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  view->setSelectionBehavior(value & (dgRowSelect | dgMultiSelect) ? QAbstractItemView::SelectRows
                                                                  : QAbstractItemView::SelectItems);
  view->horizontalHeader()->setSectionResizeMode(value & dgColumnResize ? QHeaderView::Interactive : QHeaderView::Fixed);
  view->setEditTriggers(value & dgEditing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                QAbstractItemView::AnyKeyPressed
                                          : QAbstractItemView::NoEditTriggers);
}

void TDBGrid::SetShowFooter(bool value) {
  showFooter = value;
  footer->setVisible(value);
}

int TDBGrid::SelectedIndex() const { return selectedIndex; }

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

int TDBGrid::RowOfRecNo(int recNo) const {
  auto it = std::find(rows.begin(), rows.end(), recNo);
  return it == rows.end() ? -1 : int(it - rows.begin());
}

QVariant TDBGrid::RowValue(int row, TColumn *column) const {
  TDataSet *dataSet = DataSet();
  TField *field = column->Field();
  if (!field || row < 0 || row >= RowCount() || RowRecNo(row) > dataSet->RecordCount()) return {};
  QVariant value;
  dataSet->ReadRecord(RowRecNo(row), [&] { value = field->Value(); });
  return value;
}

QString TDBGrid::RowText(int row, TColumn *column) const {
  TDataSet *dataSet = DataSet();
  TField *field = column->Field();
  if (!field || row < 0 || row >= RowCount() || RowRecNo(row) > dataSet->RecordCount()) return {};
  QString text;
  dataSet->ReadRecord(RowRecNo(row), [&] { text = field->DisplayText(); });
  return text;
}

void TDBGrid::FilterByValues(TColumn *column, const QVariantList &values) {
  filterColumn = column;
  filterValues = values;
  Rebuild();
}

void TDBGrid::ClearFilter() {
  filterColumn = nullptr;
  filterValues.clear();
  Rebuild();
}

QString TDBGrid::FooterText(TColumn *column) const {
  if (column->FooterKind() == skNone) return {};
  if (column->FooterKind() == skCount) return FormatSummary(column->FooterFormat(), RowCount());
  double sum = 0, min = 0, max = 0;
  int count = 0;
  for (int row = 0; row < RowCount(); ++row) {
    const QVariant value = RowValue(row, column);
    if (value.isNull()) continue;
    const double v = value.toDouble();
    sum += v;
    min = count ? std::min(min, v) : v;
    max = count ? std::max(max, v) : v;
    ++count;
  }
  double result = sum;
  if (column->FooterKind() == skMin) result = min;
  if (column->FooterKind() == skMax) result = max;
  if (column->FooterKind() == skAverage) result = count ? sum / count : 0;
  return FormatSummary(column->FooterFormat(), result);
}

void TDBGrid::ColumnsChanged() { Rebuild(); }

void TDBGrid::Rebuild() {
  if (link->quiet) return;
  DefaultColumns();
  rows.clear();
  TDataSet *dataSet = DataSet();
  if (dataSet && dataSet->Active()) {
    for (int recNo = 1; recNo <= dataSet->RecordCount(); ++recNo) rows.push_back(recNo);
    if (filterColumn && filterColumn->Field()) {
      TField *field = filterColumn->Field();
      std::vector<int> kept;
      for (int recNo : rows) {
        QVariant value;
        dataSet->ReadRecord(recNo, [&] { value = field->Value(); });
        if (std::any_of(filterValues.begin(), filterValues.end(),
                        [&](const QVariant &v) { return v.toString() == value.toString(); }))
          kept.push_back(recNo);
      }
      rows = kept;
    }
    TColumn *sortColumn = nullptr;
    for (int i = 0; i < ColumnCount(); ++i)
      if (Columns(i)->SortOrder() != soNone) sortColumn = Columns(i);
    if (sortColumn && sortColumn->Field()) {
      TField *field = sortColumn->Field();
      std::vector<std::pair<QVariant, int>> keyed;
      for (int recNo : rows) {
        QVariant value;
        dataSet->ReadRecord(recNo, [&] { value = field->Value(); });
        keyed.push_back({value, recNo});
      }
      const bool descending = sortColumn->SortOrder() == soDescending;
      std::stable_sort(keyed.begin(), keyed.end(), [&](const auto &a, const auto &b) {
        const auto order = QVariant::compare(a.first, b.first);
        return descending ? order == QPartialOrdering::Greater : order == QPartialOrdering::Less;
      });
      for (size_t i = 0; i < keyed.size(); ++i) rows[i] = keyed[i].second;
    }
  }
  syncing = true;
  model->Reset();
  const auto shown = VisibleColumns();
  for (int i = 0; i < int(shown.size()); ++i) view->setColumnWidth(i, shown[size_t(i)]->Width());
  syncing = false;
  selectedIndex = std::clamp(selectedIndex, 0, std::max(0, int(shown.size()) - 1));
  ApplySelection();
  SyncCurrent();
  footer->update();
}

void TDBGrid::SyncCurrent() {
  TDataSet *dataSet = DataSet();
  if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) return;
  const int row = RowOfRecNo(dataSet->RecNo());
  if (row < 0) return;
  syncing = true;
  const QModelIndex index = model->index(row, selectedIndex);
  if (options & dgMultiSelect)
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  else
    view->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | (options & dgRowSelect ? QItemSelectionModel::Rows
                                                                           : QItemSelectionModel::NoUpdate));
  view->scrollTo(index);
  syncing = false;
  view->viewport()->update();
  model->headerDataChanged(Qt::Vertical, 0, std::max(0, RowCount() - 1));
}

void TDBGrid::ApplySelection() {
  if (!(options & dgMultiSelect)) return;
  syncing = true;
  QItemSelection selection;
  for (const TBookmark &mark : selected.marks) {
    const int row = RowOfRecNo(mark.RecNo);
    if (row >= 0) selection.select(model->index(row, 0), model->index(row, std::max(0, model->columnCount({}) - 1)));
  }
  view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  syncing = false;
  view->viewport()->update();
}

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
    dataSet->EnableControls();
    link->quiet = false;
    throw;
  }
  dataSet->EnableControls();
  link->quiet = false;
  return mark;
}

void TDBGrid::UserMovedTo(int row, int column) {
  Dispatch([&] {
    if (column != selectedIndex) {
      if (OnColExit) OnColExit(this);
      selectedIndex = column;
      if (OnColEnter) OnColEnter(this);
    }
    TDataSet *dataSet = DataSet();
    if (dataSet && dataSet->Active() && row < RowCount() && RowRecNo(row) != dataSet->RecNo())
      dataSet->SetRecNo(RowRecNo(row));
  });
  SyncCurrent();  // a refused move puts the grid back on the dataset's row
}

void TDBGrid::UserClicked(int row, int column) {
  const auto shown = VisibleColumns();
  if (column < 0 || column >= int(shown.size())) return;
  TColumn *clicked = shown[size_t(column)];
  TDataSet *dataSet = DataSet();
  TField *field = clicked->Field();
  if (clicked->IsCheckBox() && field && !readOnly && !clicked->ReadOnly() && row < RowCount()) {
    if (dataSet->RecNo() != RowRecNo(row)) dataSet->SetRecNo(RowRecNo(row));
    const bool checked = field->Text().compare(clicked->ValueChecked(), Qt::CaseInsensitive) == 0;
    dataSet->Edit();
    field->SetText(checked ? clicked->ValueUnchecked() : clicked->ValueChecked());
    dataSet->Post();
  }
  if (OnCellClick) OnCellClick(clicked);
}

void TDBGrid::UserSelectionChanged() {
  std::vector<int> chosen;
  for (const QModelIndex &index : view->selectionModel()->selectedRows()) chosen.push_back(RowRecNo(index.row()));
  std::sort(chosen.begin(), chosen.end());
  std::vector<TBookmark> marks;
  for (int recNo : chosen) {
    auto known = std::find_if(selected.marks.begin(), selected.marks.end(), [&](const TBookmark &m) { return m.RecNo == recNo; });
    marks.push_back(known != selected.marks.end() ? *known : BookmarkOf(recNo));
  }
  selected.marks = marks;
}

void TDBGrid::UserEdited(int row, int column, const QString &text) {
  Dispatch([&] {
    const auto shown = VisibleColumns();
    TDataSet *dataSet = DataSet();
    TField *field = column < int(shown.size()) ? shown[size_t(column)]->Field() : nullptr;
    if (!field || row >= RowCount()) return;
    if (dataSet->RecNo() != RowRecNo(row)) dataSet->SetRecNo(RowRecNo(row));
    if (field->Text() == text) return;
    dataSet->Edit();
    field->SetText(text);
  });
}

void TDBGrid::TitleClicked(int column) {
  const auto shown = VisibleColumns();
  if (column >= 0 && column < int(shown.size()) && OnTitleClick) OnTitleClick(shown[size_t(column)]);
}

bool TDBGrid::Editing() const {
  // An open cell editor lives in the view's viewport and has the focus.
  QWidget *focused = QApplication::focusWidget();
  return focused && view->viewport()->isAncestorOf(focused);
}

bool TDBGrid::WantsKey(int key) const {
  return key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT || key == VK_PRIOR || key == VK_NEXT ||
         (key == VK_TAB && (options & dgTabs)) || (key == VK_ESCAPE && Editing());;
}

void TDBGrid::PaintCell(QPainter *painter, const QRect &rect, int row, int column, bool isSelected, bool focused) {
  TDataSet *dataSet = DataSet();
  const auto shown = VisibleColumns();
  if (!dataSet || !dataSet->Active() || row >= RowCount() || column >= int(shown.size()) ||
      RowRecNo(row) > dataSet->RecordCount())
    return;
  TColumn *col = shown[size_t(column)];
  const bool current = RowRecNo(row) == dataSet->RecNo();
  const bool highlighted = isSelected || (current && (options & dgRowSelect));
  TCanvas drawing(painter);
  drawing.Font()->SetName(view->font().family());
  drawing.Font()->SetSize(view->font().pointSize());
  drawing.Font()->SetStyle(col->Font()->Style());
  drawing.Font()->SetColor(highlighted ? clHighlightText : col->Font()->Color());
  drawing.Brush()->SetColor(highlighted ? clHighlight : col->Color());
  const TRect r = Rect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
  const TGridDrawState state = (highlighted ? gdSelected : 0) | (focused || (current && column == selectedIndex) ? gdFocused : 0);
  canvas = &drawing;
  drawingRecNo = RowRecNo(row);
  dataSet->ReadRecord(drawingRecNo, [&] {
    if (defaultDrawing) DefaultDrawColumnCell(r, column, col, state);
    if (OnDrawColumnCell) Dispatch([&] { OnDrawColumnCell(this, r, column, col, state); });
  });
  canvas = nullptr;
}

void TDBGrid::DefaultDrawColumnCell(const TRect &rect, int, TColumn *column, TGridDrawState) {
  if (!canvas) return;
  canvas->Brush()->SetStyle(bsSolid);
  canvas->FillRect(rect);
  TField *field = column->Field();
  if (!field) return;
  QPainter *painter = canvas->Painter();
  if (column->IsCheckBox()) {
    QStyleOptionButton box;
    const int size = 13;
    box.rect = QRect(rect.Left + (rect.Width() - size) / 2, rect.Top + (rect.Height() - size) / 2, size, size);
    box.state = QStyle::State_Enabled |
                (field->Text().compare(column->ValueChecked(), Qt::CaseInsensitive) == 0 ? QStyle::State_On : QStyle::State_Off);
    view->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, view);
    return;
  }
  const QString text = field->DisplayText();
  TAlignment alignment = column->Alignment();
  if (alignment == taLeftJustify && IsNumericType(field->DataType())) alignment = taRightJustify;
  const Qt::Alignment flags = (alignment == taRightJustify ? Qt::AlignRight : alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft) |
                              Qt::AlignVCenter;
  painter->save();
  QFont font = canvas->Font()->ToQFont();
  painter->setFont(font);
  painter->setPen(ColorToQColor(canvas->Font()->Color()));
  painter->drawText(QRect(rect.Left + 3, rect.Top, rect.Width() - 6, rect.Height()), flags, text);
  painter->restore();
}
