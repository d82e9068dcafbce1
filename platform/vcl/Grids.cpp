/*
 * Shows a grid of strings in a QTableView. The texts, sizes and current cell live in TStringGrid;
 * the model holds no data and reads them through its grid pointer. Edits in the view come back
 * through setData to SetCells, and moves of the current cell through UserMovedTo, where
 * OnSelectCell may refuse them. Changes of shape go through Reshape, and the syncing flag keeps
 * the grid's own cursor moves from being taken for the user's.
 */
#include "Grids.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

class TStringGrid::Model : public QAbstractTableModel {
public:
  explicit Model(TStringGrid *grid) : grid(grid) {}
  int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : grid->rowCount; }
  int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : grid->colCount; }
  QVariant data(const QModelIndex &index, int role) const override {
    const bool fixed = index.row() < grid->fixedRows || index.column() < grid->fixedCols;
    if (role == Qt::DisplayRole || role == Qt::EditRole) return grid->Cells(index.column(), index.row());
    if (role == Qt::BackgroundRole && fixed) return ColorToQColor(clBtnFace);
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex &index) const override {
    // Fixed cells stay enabled but can be neither selected nor edited, whatever the options say.
    if (index.row() < grid->fixedRows || index.column() < grid->fixedCols) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (grid->options & goEditing ? Qt::ItemIsEditable : Qt::NoItemFlags);
  }
  bool setData(const QModelIndex &index, const QVariant &value, int role) override {
    if (role != Qt::EditRole) return false;
    grid->SetCells(index.column(), index.row(), value.toString());
    return true;
  }
  // Nothing happens between the two calls because the grid has already changed its sizes. The view
  // loses its current cell here, which is why Reshape sets it again.
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  void Changed(int row, int column) { emit dataChanged(index(row, column), index(row, column)); }

private:
  TStringGrid *grid;
};

TStringGrid::TStringGrid(TComponent *AOwner) : TWinControl(AOwner, new QTableView), model(new Model(this)) {
  view = static_cast<QTableView *>(Widget());
  view->setModel(model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setWordWrap(false);
  SetTabStop(true);
  SetBounds(0, 0, 320, 120);
  Reshape();
  SetOptions(options);
  // Connected after setModel, which gives the view a new selection model; a connection to the
  // earlier one would miss the moves.
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view, [this](const QModelIndex &current) {
    if (!syncing && current.isValid()) UserMovedTo(current.row(), current.column());
  });
}

TStringGrid::~TStringGrid() {
  // The model has no Qt parent, so the grid deletes it, after detaching the view that still refers
  // to it.
  view->setModel(nullptr);
  delete model;
}

void TStringGrid::Reshape() {
  cells.resize(size_t(rowCount));
  for (auto &line : cells) line.resize(size_t(colCount));
  // Only added columns get the default width; the others keep theirs. Text in rows or columns cut
  // off above is lost.
  colWidths.resize(size_t(colCount), defaultColWidth);
  syncing = true;
  model->Reset();
  for (int i = 0; i < colCount; ++i) view->setColumnWidth(i, colWidths[size_t(i)]);
  view->verticalHeader()->setDefaultSectionSize(defaultRowHeight);
  // Moves the current cell out of the fixed part and back inside the grid: with 5 rows, 1 of them
  // fixed, row 0 becomes 1 and row 7 becomes 4. The inner min keeps the lower bound from passing
  // the upper one, as std::clamp requires, even with more fixed rows than rows.
  row = std::clamp(row, std::min(fixedRows, rowCount - 1), std::max(0, rowCount - 1));
  col = std::clamp(col, std::min(fixedCols, colCount - 1), std::max(0, colCount - 1));
  if (rowCount > 0 && colCount > 0) view->setCurrentIndex(model->index(row, col));
  syncing = false;
}

void TStringGrid::SetColCount(int value) {
  colCount = std::max(0, value);
  Reshape();
}

void TStringGrid::SetRowCount(int value) {
  rowCount = std::max(0, value);
  Reshape();
}

void TStringGrid::SetFixedCols(int value) {
  fixedCols = std::max(0, value);
  Reshape();
}

void TStringGrid::SetFixedRows(int value) {
  fixedRows = std::max(0, value);
  Reshape();
}

QString TStringGrid::Cells(int ACol, int ARow) const {
  if (ARow < 0 || ARow >= rowCount || ACol < 0 || ACol >= colCount) return {};
  return cells[size_t(ARow)][size_t(ACol)];
}

void TStringGrid::SetCells(int ACol, int ARow, const QString &value) {
  if (ARow < 0 || ARow >= rowCount || ACol < 0 || ACol >= colCount) return;
  cells[size_t(ARow)][size_t(ACol)] = value;
  model->Changed(ARow, ACol);
}

int TStringGrid::ColWidths(int index) const { return colWidths.at(size_t(index)); }

void TStringGrid::SetColWidths(int index, int value) {
  // Unlike Cells, which returns an empty string, a bad index throws here.
  colWidths.at(size_t(index)) = value;
  view->setColumnWidth(index, value);
}

void TStringGrid::SetDefaultColWidth(int value) {
  defaultColWidth = value;
  std::fill(colWidths.begin(), colWidths.end(), value);
  Reshape();
}

void TStringGrid::SetDefaultRowHeight(int value) {
  defaultRowHeight = value;
  // The header's minimum would hold back a smaller height, so it is lowered first; it is not
  // raised again.
  view->verticalHeader()->setMinimumSectionSize(std::min(value, view->verticalHeader()->minimumSectionSize()));
  view->verticalHeader()->setDefaultSectionSize(value);
}

void TStringGrid::SetGridLineWidth(int value) {
  gridLineWidth = value;
  // Qt's grid is either on or off, so one line option shows both directions and widths above zero
  // look alike.
  view->setShowGrid(value > 0 && (options & (goVertLine | goHorzLine)));
}

void TStringGrid::SetOptions(TGridOptions value) {
  options = value;
  view->setShowGrid(gridLineWidth > 0 && (value & (goVertLine | goHorzLine)));
  view->setSelectionBehavior(value & goRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  view->setSelectionMode(value & goRangeSelect && !(value & goRowSelect) ? QAbstractItemView::ContiguousSelection
                                                                          : QAbstractItemView::SingleSelection);
  view->setEditTriggers(value & goEditing ? QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                                          : QAbstractItemView::NoEditTriggers);
  view->horizontalHeader()->setSectionResizeMode(value & goColSizing ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void TStringGrid::SetRow(int value) {
  if (value < fixedRows || value >= rowCount) return;
  UserMovedTo(value, col);
}

// Reached from the view and from SetRow. If the handler refuses, row and col keep their values and
// setCurrentIndex takes the view back: a click from row 2 to row 4 returns to 2. Without syncing,
// that step would call the handler again.
void TStringGrid::UserMovedTo(int newRow, int newCol) {
  bool canSelect = true;
  if (OnSelectCell) Dispatch([&] { OnSelectCell(this, newCol, newRow, canSelect); });
  if (canSelect) row = newRow, col = newCol;
  syncing = true;
  view->setCurrentIndex(model->index(row, col));
  syncing = false;
}
