#pragma once
// The DevExpress vertical grid bound to a dataset: one row per field of the
// current record, its caption at the left and the value at the right.
#include "DBCtrls.h"
#include "cxEdit.h"

#include <memory>

class QTableView;
class TcxDBVerticalGrid;

// A row of the vertical grid: the field it shows (DataBinding.FieldName), its
// caption and hint, and the editor Properties that show the value.
class TcxDBEditorRow : public TComponent {
public:
  TcxDBEditorRow(TComponent *AOwner, TcxDBVerticalGrid *grid);
  ~TcxDBEditorRow() override;
  QString FieldName() const { return fieldName; }
  void SetFieldName(const QString &value);
  QString Caption() const { return caption; }
  void SetCaption(const QString &value);
  QString Hint() const { return hint; }
  void SetHint(const QString &value) { hint = value; }
  bool Visible() const { return visible; }
  void SetVisible(bool value);
  TcxCustomEditProperties *EditProperties() const { return properties.get(); }
  template <class T> T *SetEditPropertiesClass() {
    auto *made = new T;
    properties.reset(made);
    Changed();
    return made;
  }
  TField *Field() const;

private:
  friend class TcxDBVerticalGrid;
  void Changed();
  TcxDBVerticalGrid *grid;
  QString fieldName, caption, hint;
  bool visible = true;
  std::unique_ptr<TcxCustomEditProperties> properties = std::make_unique<TcxTextEditProperties>();
};

class TcxDBVerticalGrid : public TWinControl {
public:
  explicit TcxDBVerticalGrid(TComponent *AOwner);
  ~TcxDBVerticalGrid() override;
  TDataSource *DataSource() const;
  void SetDataSource(TDataSource *value);
  TDataSet *DataSet() const;
  TcxDBEditorRow *CreateRow(const QString &name, const QString &fieldName, const QString &caption);
  int RowCount() const { return int(rows.size()); }
  TcxDBEditorRow *Rows(int index) const { return rows.at(size_t(index)); }
  // The visible rows, top to bottom, and the value each one shows.
  std::vector<TcxDBEditorRow *> VisibleRows() const;
  QString RowText(TcxDBEditorRow *row) const;
  // OptionsData: whether values can be edited (they post with the dataset).
  bool Editing() const { return editing; }
  void SetEditing(bool value) { editing = value; }
  int RowHeaderWidth() const;
  void SetRowHeaderWidth(int value);
  QTableView *View() const { return view; }
  void Refresh();

private:
  class Link;
  class Model;
  friend class TcxDBEditorRow;
  Link *link;
  Model *model;
  QTableView *view;
  std::vector<TcxDBEditorRow *> rows;
  bool editing = true;
};
