#pragma once
// The control grid (the VCL's TDBCtrlGrid) and the navigator (TDBNavigator).
#include "DBCtrls.h"

// Repeats one panel per record: the controls placed on the grid edit the current
// record in its panel; the other records' panels show the same controls' field
// texts. A click on another panel moves the dataset to that record.
class TDBCtrlGrid : public TWinControl {
public:
  explicit TDBCtrlGrid(TComponent *AOwner);
  ~TDBCtrlGrid() override;

  TDataSource *DataSource() const;
  void SetDataSource(TDataSource *value);
  TDataSet *DataSet() const;
  // Panels shown at once.
  int RowCount() const { return rowCount; }
  void SetRowCount(int value);
  int PanelHeight() const;
  // The record number a panel row shows (from 0 at the top), 0 for an empty row.
  int PanelRecNo(int row) const;
  // The user clicked the panel of that row.
  void ClickRow(int row);

  QWidget *ClientWidget() const override { return panel; }
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void ResizedByQt() override;
  void Paint(QPainter *painter);
  void Sync();

private:
  class Link;
  Link *link;
  QWidget *panel;
  int rowCount = 3;
  int topRecNo = 1;
};

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
using TButtonSet = int;  // bits 1 << TNavigateBtn
constexpr TButtonSet NavAllButtons = (1 << (nbRefresh + 1)) - 1;

// Buttons that move through and edit the dataset of a data source.
class TDBNavigator : public TWinControl {
public:
  explicit TDBNavigator(TComponent *AOwner);
  TDataSource *DataSource() const { return dataSource; }
  void SetDataSource(TDataSource *value) { dataSource = value; }
  TButtonSet VisibleButtons() const { return visibleButtons; }
  void SetVisibleButtons(TButtonSet value);
  // Delete asks "Delete record?" first when set.
  bool ConfirmDelete() const { return confirmDelete; }
  void SetConfirmDelete(bool value) { confirmDelete = value; }
  // Runs a button's action, as a click does.
  void BtnClick(TNavigateBtn button);

private:
  void Arrange();
  TDataSource *dataSource = nullptr;
  TButtonSet visibleButtons = NavAllButtons;
  bool confirmDelete = true;
};
