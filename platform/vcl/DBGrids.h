#pragma once
#include "DBCtrls.h"

#include <set>

class QTableView;
class TDBGrid;
class TColumn;

enum TGridOption {
  dgEditing = 1, dgAlwaysShowEditor = 2, dgTitles = 4, dgIndicator = 8, dgColumnResize = 16, dgColLines = 32,
  dgRowLines = 64, dgTabs = 128, dgRowSelect = 256, dgAlwaysShowSelection = 512, dgConfirmDelete = 1024,
  dgCancelOnExit = 2048, dgMultiSelect = 4096
};
using TDBGridOptions = int;
enum TGridDrawStateItem { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = int;
enum TSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };
enum TSortOrder { soNone, soAscending, soDescending };

class TColumnTitle {
public:
  QString Caption() const { return caption; }
  void SetCaption(const QString &value);
  TAlignment Alignment() const { return alignment; }
  void SetAlignment(TAlignment value) { alignment = value; }
  TFont *Font() { return &font; }

private:
  friend class TColumn;
  friend class TDBGrid;
  TColumn *column = nullptr;
  QString caption;
  TAlignment alignment = taLeftJustify;
  TFont font;
};

// A column of a grid: the field it shows and how. A column can show a check
// box held in its field, sum its rows in the footer, and sort the grid's rows
// on the grid's side (the DevExpress views).
class TColumn : public TComponent {
public:
  TColumn(TComponent *AOwner, TDBGrid *grid);
  ~TColumn() override;
  TDBGrid *Grid() const { return grid; }
  int Index() const;
  QString FieldName() const { return fieldName; }
  void SetFieldName(const QString &value);
  TField *Field() const;
  TColumnTitle *Title() { return &title; }
  QString Caption() const;  // the title, or the field's display label
  void SetCaption(const QString &value) { title.SetCaption(value); }
  int Width() const { return width; }
  void SetWidth(int value);
  bool Visible() const { return visible; }
  void SetVisible(bool value);
  TColor Color() const { return color; }
  void SetColor(TColor value);
  TFont *Font() { return &font; }
  bool ReadOnly() const { return readOnly; }
  void SetReadOnly(bool value) { readOnly = value; }
  TAlignment Alignment() const { return alignment; }
  void SetAlignment(TAlignment value);
  // A check box: checked when the field's text is ValueChecked; a click writes
  // the other value and posts it.
  void SetCheckBox(const QString &valueChecked, const QString &valueUnchecked);
  bool IsCheckBox() const { return checkBox; }
  QString ValueChecked() const { return valueChecked; }
  QString ValueUnchecked() const { return valueUnchecked; }
  // Footer summary: kind and format ("Total:,0", ",0.00").
  void SetFooterSummary(TSummaryKind kind, const QString &format = {});
  TSummaryKind FooterKind() const { return footerKind; }
  QString FooterFormat() const { return footerFormat; }
  TSortOrder SortOrder() const { return sortOrder; }
  void SetSortOrder(TSortOrder value);

private:
  void Changed();
  TDBGrid *grid;
  friend class TDBGrid;
  friend class TColumnTitle;
  QString fieldName;
  TColumnTitle title;
  int width = 64;
  bool visible = true, readOnly = false, checkBox = false;
  TColor color = clWindow;
  TFont font;
  TAlignment alignment = taLeftJustify;
  QString valueChecked = QStringLiteral("1"), valueUnchecked = QStringLiteral("0");
  TSummaryKind footerKind = skNone;
  QString footerFormat;
  TSortOrder sortOrder = soNone;
};

// The rows picked in a multi-select grid, as bookmarks in record order.
class TBookmarkList {
public:
  explicit TBookmarkList(TDBGrid *grid) : grid(grid) {}
  int Count() const { return int(marks.size()); }
  TBookmark Items(int index) const;
  TBookmark operator[](int index) const { return Items(index); }
  bool CurrentRowSelected() const;
  void SetCurrentRowSelected(bool value);
  void Clear();
  bool Contains(const TBookmark &mark) const;

private:
  friend class TDBGrid;
  TDBGrid *grid;
  std::vector<TBookmark> marks;
};

using TDrawColumnCellEvent =
    std::function<void(TComponent *Sender, const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State)>;
using TDBGridClickEvent = std::function<void(TColumn *Column)>;

// The data-aware grid, also standing for the DevExpress table views. Rows are
// shown in the dataset's order, or in the grid's own sort and filter; the
// current row follows the dataset and the dataset follows the user.
class TDBGrid : public TWinControl {
public:
  explicit TDBGrid(TComponent *AOwner);
  ~TDBGrid() override;

  TDataSource *DataSource() const;
  void SetDataSource(TDataSource *value);
  TDataSet *DataSet() const;

  // Columns: the ones added, or one per visible field while none was added.
  TColumn *AddColumn(const QString &fieldName = {}, const QString &caption = {}, int width = 64);
  // Takes a column made elsewhere (a view's column owned by the form).
  void Adopt(TColumn *column);
  // The number of columns the Enter rule walks (the visible ones).
  int FieldCount() const { return int(VisibleColumns().size()); }
  int ColumnCount() const;
  TColumn *Columns(int index) const;
  TColumn *ColumnByFieldName(const QString &fieldName) const;
  // The visible columns, left to right (DataCol counts these).
  std::vector<TColumn *> VisibleColumns() const;

  TDBGridOptions Options() const { return options; }
  void SetOptions(TDBGridOptions value);
  bool ReadOnly() const { return readOnly; }
  void SetReadOnly(bool value) { readOnly = value; }
  // The current column among the visible ones.
  int SelectedIndex() const;
  void SetSelectedIndex(int value);
  TField *SelectedField() const;
  TBookmarkList *SelectedRows() { return &selected; }
  TFont *TitleFont() { return &titleFont; }
  bool ShowFooter() const { return showFooter; }
  void SetShowFooter(bool value);
  bool DefaultDrawing() const { return defaultDrawing; }
  void SetDefaultDrawing(bool value) { defaultDrawing = value; }

  // The rows as displayed: their number, each one's record number in the
  // dataset, and a column's value and text on a row.
  int RowCount() const { return int(rows.size()); }
  int RowRecNo(int row) const { return rows.at(size_t(row)); }
  int RowOfRecNo(int recNo) const;
  QVariant RowValue(int row, TColumn *column) const;
  QString RowText(int row, TColumn *column) const;
  // The grid's own filter: only rows whose column value is one of the values.
  void FilterByValues(TColumn *column, const QVariantList &values);
  void ClearFilter();
  bool Filtering() const { return filterColumn != nullptr; }
  QString FooterText(TColumn *column) const;

  // While OnDrawColumnCell runs: the canvas of the cell, and the default drawing
  // with the canvas's colours.
  TCanvas *Canvas() const { return canvas; }
  void DefaultDrawColumnCell(const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State);

  TDBGridClickEvent OnTitleClick;
  TDBGridClickEvent OnCellClick;
  TDrawColumnCellEvent OnDrawColumnCell;
  TNotifyEvent OnColEnter;
  TNotifyEvent OnColExit;

  bool WantsKey(int key) const override;
  // A cell editor is open.
  bool Editing() const;

  // The Qt side tells the grid.
  void PaintCell(QPainter *painter, const QRect &rect, int row, int column, bool selected, bool focused);
  void UserMovedTo(int row, int column);
  void UserClicked(int row, int column);
  void UserSelectionChanged();
  void UserEdited(int row, int column, const QString &text);
  void TitleClicked(int column);
  void ColumnsChanged();
  void Rebuild();
  QTableView *View() const { return view; }

private:
  class Link;
  class Model;
  friend class TColumn;
  friend class TBookmarkList;
  void SyncCurrent();
  TBookmark BookmarkOf(int recNo);
  void DefaultColumns();
  void ApplySelection();
  Link *link;
  Model *model;
  QTableView *view;
  QWidget *footer;
  std::vector<TColumn *> columns;   // added by code
  std::vector<TColumn *> automatic; // from the fields while none were added
  std::vector<int> rows;
  TBookmarkList selected;
  TDBGridOptions options = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs |
                           dgConfirmDelete | dgCancelOnExit;
  bool readOnly = false, showFooter = false, defaultDrawing = true;
  bool syncing = false;
  TFont titleFont;
  TCanvas *canvas = nullptr;
  int drawingRecNo = 0;
  TColumn *filterColumn = nullptr;
  QVariantList filterValues;
  int selectedIndex = 0;
};
