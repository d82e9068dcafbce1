#pragma once
// The VCL's string grid: a table of texts held by the grid itself.
#include "Controls.h"

class QTableView;

enum TGridOptionItem {
  goFixedVertLine = 1, goFixedHorzLine = 2, goVertLine = 4, goHorzLine = 8, goRangeSelect = 16, goRowSelect = 32,
  goEditing = 64, goColSizing = 128, goTabs = 256
};
using TGridOptions = int;

// Cells(ACol, ARow) count from 0; the first FixedRows rows and FixedCols columns
// are headings (drawn grey, not selectable). Resizing keeps the texts that fit.
class TStringGrid : public TWinControl {
public:
  explicit TStringGrid(TComponent *AOwner);
  ~TStringGrid() override;
  int ColCount() const { return colCount; }
  void SetColCount(int value);
  int RowCount() const { return rowCount; }
  void SetRowCount(int value);
  int FixedCols() const { return fixedCols; }
  void SetFixedCols(int value);
  int FixedRows() const { return fixedRows; }
  void SetFixedRows(int value);
  QString Cells(int ACol, int ARow) const;
  void SetCells(int ACol, int ARow, const QString &value);
  int ColWidths(int index) const;
  void SetColWidths(int index, int value);
  int DefaultColWidth() const { return defaultColWidth; }
  void SetDefaultColWidth(int value);
  int DefaultRowHeight() const { return defaultRowHeight; }
  void SetDefaultRowHeight(int value);
  int GridLineWidth() const { return gridLineWidth; }
  void SetGridLineWidth(int value);
  TGridOptions Options() const { return options; }
  void SetOptions(TGridOptions value);
  // The selected cell.
  int Col() const { return col; }
  int Row() const { return row; }
  void SetRow(int value);

  std::function<void(TComponent *Sender, int ACol, int ARow, bool &CanSelect)> OnSelectCell;

  QTableView *View() const { return view; }

private:
  class Model;
  void Reshape();
  void UserMovedTo(int row, int column);
  QTableView *view;
  Model *model;
  std::vector<std::vector<QString>> cells;  // [row][col]
  std::vector<int> colWidths;
  int colCount = 5, rowCount = 5, fixedCols = 1, fixedRows = 1, defaultColWidth = 64, defaultRowHeight = 24;
  int gridLineWidth = 1, col = 1, row = 1;
  TGridOptions options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
  bool syncing = false;
};
