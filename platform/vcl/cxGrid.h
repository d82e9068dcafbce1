#pragma once
#include "DBGrids.h"

// The DevExpress grid roles. A view is a data-aware grid; its columns are
// components of the form (found by name); the grid control holds the view.
class TcxGridDBTableView;

class TcxGridDBColumn : public TColumn {
public:
  TcxGridDBColumn(TComponent *AOwner, TcxGridDBTableView *view);
};

class TcxGridDBTableView : public TDBGrid {
public:
  explicit TcxGridDBTableView(TComponent *AOwner);
  TcxGridDBColumn *CreateColumn(const QString &name, const QString &fieldName = {}, const QString &caption = {},
                                int width = 64);
  // The rows as shown (after the grid's sort and filter) and the selection.
  int SelectedCount() { return SelectedRows()->Count(); }
  void FullExpand() {}  // no grouping: every row is always shown
};

class TcxGridDBBandedTableView : public TcxGridDBTableView {
public:
  using TcxGridDBTableView::TcxGridDBTableView;
};

class TcxGrid : public TWinControl {
public:
  explicit TcxGrid(TComponent *AOwner);
  TcxGridDBTableView *ActiveView() const { return activeView; }
  // Shows the view inside the grid control.
  void SetActiveView(TcxGridDBTableView *view);

private:
  TcxGridDBTableView *activeView = nullptr;
};
