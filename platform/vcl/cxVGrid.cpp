/*
 * Shows the current record of a dataset as a one-column table, with one line per visible row and
 * the captions in the vertical header. Dataset notifications reach Link, which calls Refresh();
 * that resets Model, and Model reads everything again through VisibleRows(), Field() and RowText()
 * without keeping a copy. Edits go the other way, from setData() through Dispatch() to the field.
 * Rows are created with the grid's owner, not the grid, as their owner, so either side may be
 * destroyed first and each destructor unlinks the other.
 */
#include "cxVGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

class TcxDBVerticalGrid::Link : public TDataLink {
public:
  explicit Link(TcxDBVerticalGrid *grid) : grid(grid) {}
  void ActiveChanged() override { grid->Refresh(); }
  void DataSetChanged() override { grid->Refresh(); }
  // The field is ignored: a change to one field resets the whole table.
  void RecordChanged(TField *) override { grid->Refresh(); }

private:
  TcxDBVerticalGrid *grid;
};

class TcxDBVerticalGrid::Model : public QAbstractTableModel {
public:
  explicit Model(TcxDBVerticalGrid *grid) : grid(grid) {}
  // The table is flat, so a valid parent (a cell) has no children and must report 0.
  int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(grid->VisibleRows().size()); }
  int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 1; }
  QVariant data(const QModelIndex &index, int role) const override {
    // Index rows count visible rows only: with rows A, B and C and B hidden, index 1 is C. Rows
    // must therefore be looked up in VisibleRows(), never directly in grid->rows.
    TcxDBEditorRow *row = grid->VisibleRows().at(size_t(index.row()));
    if (role == Qt::DisplayRole) return grid->RowText(row);
    if (role == Qt::EditRole) return row->Field() ? row->Field()->Text() : QString();
    if (role == Qt::ToolTipRole) return row->Hint();
    if (role == Qt::TextAlignmentRole) {
      TField *field = row->Field();
      // An alignment set on the properties wins; otherwise numeric fields go right and the rest,
      // including rows without a field, go left.
      TAlignment alignment = row->EditProperties()->AlignmentSet() ? row->EditProperties()->Alignment()
                             : field && IsNumericType(field->DataType()) ? taRightJustify
                                                                         : taLeftJustify;
      return int((alignment == taRightJustify ? Qt::AlignRight : alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft) |
                 Qt::AlignVCenter);
    }
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Vertical || section >= int(grid->VisibleRows().size())) return {};
    TcxDBEditorRow *row = grid->VisibleRows()[size_t(section)];
    if (role == Qt::DisplayRole) return row->Caption();
    if (role == Qt::ToolTipRole) return row->Hint();
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex &index) const override {
    TcxDBEditorRow *row = grid->VisibleRows().at(size_t(index.row()));
    // Field() is null while the dataset is closed, so this also makes the cells read-only then.
    const bool editable = grid->editing && row->Field() && !row->Field()->ReadOnly() && !row->EditProperties()->ReadOnly();
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
  }
  bool setData(const QModelIndex &index, const QVariant &value, int role) override {
    if (role != Qt::EditRole) return false;
    TcxDBEditorRow *row = grid->VisibleRows().at(size_t(index.row()));
    return grid->Dispatch([&] {
      // Unchanged text returns before Edit(), so closing an editor without a change does not put
      // the dataset into edit mode. Edit() has to come before SetText(), since a field takes a
      // value only while its dataset is being edited.
      if (!row->Field() || row->Field()->Text() == value.toString()) return;
      grid->DataSet()->Edit();
      row->Field()->SetText(value.toString());
    });
  }
  // A full reset makes the view drop its indexes and read row count, captions and values afresh,
  // as any of them may have changed.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

private:
  TcxDBVerticalGrid *grid;
};

TcxDBEditorRow::TcxDBEditorRow(TComponent *AOwner, TcxDBVerticalGrid *grid) : TComponent(AOwner), grid(grid) {}

// A null grid means the grid was destroyed first. Otherwise the row leaves the list before
// Refresh(), so the model cannot reach a row that is being destroyed.
TcxDBEditorRow::~TcxDBEditorRow() {
  if (!grid) return;
  grid->rows.erase(std::remove(grid->rows.begin(), grid->rows.end(), this), grid->rows.end());
  grid->Refresh();
}

void TcxDBEditorRow::SetFieldName(const QString &value) {
  fieldName = value;
  Changed();
}

void TcxDBEditorRow::SetCaption(const QString &value) {
  caption = value;
  Changed();
}

void TcxDBEditorRow::SetVisible(bool value) {
  visible = value;
  Changed();
}

// Looked up by name on each call instead of being cached, so no field pointer is held after the
// dataset closes or the grid gets another one.
TField *TcxDBEditorRow::Field() const {
  TDataSet *dataSet = grid ? grid->DataSet() : nullptr;
  return dataSet && dataSet->Active() ? dataSet->FindField(fieldName) : nullptr;
}

void TcxDBEditorRow::Changed() {
  if (grid) grid->Refresh();
}

// Link and Model only store the grid pointer while being constructed, so they can be made before
// view is assigned. The table view itself is created for the base class and fetched back through
// Widget().
TcxDBVerticalGrid::TcxDBVerticalGrid(TComponent *AOwner)
    : TWinControl(AOwner, new QTableView), link(new Link(this)), model(new Model(this)) {
  view = static_cast<QTableView *>(Widget());
  view->setModel(model);
  view->horizontalHeader()->hide();
  view->horizontalHeader()->setStretchLastSection(true);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 5);
  view->verticalHeader()->setFixedWidth(120);
  view->setWordWrap(false);
  // Typing on a cell does not open its editor; only a double click or the platform's edit key
  // does.
  view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  SetTabStop(true);
  SetBounds(0, 0, 250, 200);
}

// Rows may outlive the grid, and a null pointer turns their Changed() and destructor into no-ops.
// The link goes before the model so that no dataset notification can call Refresh() on a deleted
// model, and the view lets go of the model before it is deleted.
TcxDBVerticalGrid::~TcxDBVerticalGrid() {
  for (TcxDBEditorRow *row : rows) row->grid = nullptr;
  delete link;
  view->setModel(nullptr);
  delete model;
}

TDataSource *TcxDBVerticalGrid::DataSource() const { return link->DataSource(); }

void TcxDBVerticalGrid::SetDataSource(TDataSource *value) {
  link->SetDataSource(value);
  Refresh();
}

TDataSet *TcxDBVerticalGrid::DataSet() const { return link->DataSet(); }

TcxDBEditorRow *TcxDBVerticalGrid::CreateRow(const QString &name, const QString &fieldName, const QString &caption) {
  auto *row = new TcxDBEditorRow(Owner(), this);
  row->SetName(name);
  // The members are written directly because the setters would each refresh the grid; a single
  // Refresh() follows once the row is in the list.
  row->fieldName = fieldName;
  row->caption = caption;
  rows.push_back(row);
  Refresh();
  return row;
}

std::vector<TcxDBEditorRow *> TcxDBVerticalGrid::VisibleRows() const {
  std::vector<TcxDBEditorRow *> shown;
  for (TcxDBEditorRow *row : rows)
    if (row->Visible()) shown.push_back(row);
  return shown;
}

// Testing field first also protects the dataset pointer: without a dataset Field() is null, and
// IsEmpty() is not reached.
QString TcxDBVerticalGrid::RowText(TcxDBEditorRow *row) const {
  TField *field = row->Field();
  TDataSet *dataSet = DataSet();
  // An empty dataset shows empty rows.
  return field && !dataSet->IsEmpty() ? row->EditProperties()->DisplayText(field) : QString();
}

int TcxDBVerticalGrid::RowHeaderWidth() const { return view->verticalHeader()->width(); }

void TcxDBVerticalGrid::SetRowHeaderWidth(int value) { view->verticalHeader()->setFixedWidth(value); }

void TcxDBVerticalGrid::Refresh() { model->Reset(); }
