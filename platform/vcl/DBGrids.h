#pragma once
#include "DBCtrls.h"
#include "cxEdit.h"

#include <QFont>
#include <QHash>
#include <memory>
#include <set>

class QLabel;
class QStyle;
class QTableView;
class TDBGrid;
class TColumn;
class TcxGridDataController;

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
// When a group shows its footer of group summaries.
enum TcxGridGroupFootersMode { gfInvisible, gfVisibleWhenExpanded, gfAlwaysVisible };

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

// A column of a grid: the field it shows and how (its editor Properties). A
// column can sum its rows in the footer and in group footers, sort the grid's
// rows on the grid's side, and group them (the DevExpress views).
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
  // The width asked for; the grid shows the column at least as wide as its title.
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
  // What the mouse resting on a cell shows (a cell's button shows its own, ButtonHint).
  QString Hint() const { return hint; }
  void SetHint(const QString &value) { hint = value; }
  // A check box: checked when the field's text is ValueChecked; a click writes
  // the other value and posts it (check-box Properties).
  void SetCheckBox(const QString &valueChecked, const QString &valueUnchecked);
  bool IsCheckBox() const;
  QString ValueChecked() const;
  QString ValueUnchecked() const;
  // Footer summary: kind and format ("Total:,0", ",0.00"); an item of the
  // grid's DataController summary.
  void SetFooterSummary(TSummaryKind kind, const QString &format = {});
  TSummaryKind FooterKind() const;
  QString FooterFormat() const;
  // The same summary in every group footer (and group row).
  void SetGroupSummary(TSummaryKind kind, const QString &format = {});
  TSortOrder SortOrder() const { return sortOrder; }
  // Sorts by this column only (a title click), or, when the column has a SortIndex, beside
  // the other columns that have one.
  void SetSortOrder(TSortOrder value);
  // The column's place in a sort of several columns that code sets (0 first, -1 none).
  int SortIndex() const { return sortIndex; }
  void SetSortIndex(int value);
  // Grouping level of the column (0 first, -1 not grouped). A grouped column
  // leaves the cells and heads a level of group rows.
  int GroupIndex() const { return groupIndex; }
  void SetGroupIndex(int value);

  // The column's editor: how cells show and edit the value. Text by default.
  TcxCustomEditProperties *Properties() const { return properties.get(); }
  template <class T> T *SetPropertiesClass() {
    auto *made = new T;
    properties.reset(made);
    Changed();
    return made;
  }
  // Per record: other Properties for one cell (ARecordIndex counts from 0 in
  // the dataset's order).
  std::function<void(TColumn *Sender, int ARecordIndex, TcxCustomEditProperties *&AProperties)> OnGetProperties;
  // The Properties of a record's cell (OnGetProperties applied).
  TcxCustomEditProperties *PropertiesOf(int recNo);
  // Band and place of the column in a banded view (band -1: none).
  struct TPosition {
    int BandIndex = -1, ColIndex = 0, RowIndex = 0;
  };
  TPosition *Position() { return &position; }
  void SetBandIndex(int band, int colIndex = 0);

private:
  void Changed();
  TDBGrid *grid;
  friend class TDBGrid;
  friend class TColumnTitle;
  QString fieldName, hint;
  TColumnTitle title;
  int width = 64;
  bool visible = true, readOnly = false;
  TColor color = clWindow;
  TFont font;
  TAlignment alignment = taLeftJustify;
  TSortOrder sortOrder = soNone;
  int sortIndex = -1;
  int groupIndex = -1;
  TPosition position;
  std::unique_ptr<TcxCustomEditProperties> properties = std::make_unique<TcxTextEditProperties>();
};

// A footer or group summary: the column it sums, the kind and its FormatFloat
// mask; OnGetText may change the text shown.
class TcxDataSummaryItem {
public:
  TColumn *Column() const { return column; }
  TSummaryKind Kind() const { return kind; }
  void SetKind(TSummaryKind value) { kind = value; }
  QString Format() const { return format; }
  void SetFormat(const QString &value) { format = value; }
  std::function<void(TcxDataSummaryItem *Sender, const QVariant &AValue, bool AIsFooter, QString &AText)> OnGetText;
  // The value as shown (format and OnGetText applied).
  QString Text(const QVariant &value, bool isFooter);

private:
  friend class TcxDataSummaryItems;
  TColumn *column = nullptr;
  TSummaryKind kind = skNone;
  QString format;
};

class TcxDataSummaryItems {
public:
  explicit TcxDataSummaryItems(TDBGrid *grid) : grid(grid) {}
  int Count() const { return int(items.size()); }
  TcxDataSummaryItem *Items(int index) const { return items.at(size_t(index)).get(); }
  // A summary of the column; a column the dataset has no field for raises
  // when the grid computes it.
  TcxDataSummaryItem *Add(TColumn *column, TSummaryKind kind, const QString &format = {});
  void Delete(int index);
  // The first item of the column (null: none).
  TcxDataSummaryItem *ItemOfColumn(const TColumn *column) const;
  int IndexOf(const TcxDataSummaryItem *item) const;
  // Asked with each record current (its fields read it): false leaves the record out of
  // every summary of these items (the OnSummary event's Done).
  std::function<bool()> OnSummaryRecord;
  // The summaries to be computed again (what OnSummaryRecord answers changed).
  void Changed();

private:
  friend class TColumn;
  friend class TDBGrid;
  void Forget(const TColumn *column);
  TDBGrid *grid;
  std::vector<std::unique_ptr<TcxDataSummaryItem>> items;
};

// The grid's summaries as code reads them.
class TcxDataSummary {
public:
  explicit TcxDataSummary(TDBGrid *grid) : grid(grid), footer(grid), group(grid) {}
  TcxDataSummaryItems *FooterSummaryItems() { return &footer; }
  TcxDataSummaryItems *DefaultGroupSummaryItems() { return &group; }
  // Null when no row has a value (a count is 0).
  QVariant FooterSummaryValues(int index) const;
  QString FooterSummaryTexts(int index) const;
  // The summary of a group row (a DataController row index).
  QVariant GroupSummaryValues(int rowIndex, int index) const;

private:
  TDBGrid *grid;
  TcxDataSummaryItems footer, group;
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
  friend class TcxGridDataController;
  TDBGrid *grid;
  std::vector<TBookmark> marks;
};

// What code reads of a grid's rows (the DevExpress data controller). Records
// are counted from 0 in the dataset's order; rows are what the grid shows: group
// rows and the data rows of open groups, top to bottom.
class TcxGridDataController {
public:
  explicit TcxGridDataController(TDBGrid *grid);
  TDataSource *DataSource() const;
  void SetDataSource(TDataSource *value);
  TDataSet *DataSet() const;
  QString KeyFieldNames() const { return keyFieldNames; }
  void SetKeyFieldNames(const QString &value) { keyFieldNames = value; }
  // A detail view's link to its master: the detail rows of a master row are
  // those whose DetailKeyFieldNames equal the master's MasterKeyFieldNames.
  QString MasterKeyFieldNames() const { return masterKeyFieldNames; }
  void SetMasterKeyFieldNames(const QString &value) { masterKeyFieldNames = value; }
  QString DetailKeyFieldNames() const { return detailKeyFieldNames; }
  void SetDetailKeyFieldNames(const QString &value) { detailKeyFieldNames = value; }

  int RecordCount() const;
  // The records the grid keeps (after its filter), in display order.
  int FilteredRecordCount() const;
  int FilteredRecordIndex(int index) const;
  int RowCount() const;
  // The record of a row; -1 for a group row.
  int GetRowRecordIndex(int rowIndex) const;
  bool IsGroupRow(int rowIndex) const { return GetRowRecordIndex(rowIndex) < 0; }
  // Grouping level of a row (data rows: the number of grouped columns).
  int GetRowLevel(int rowIndex) const;
  bool GetRowExpanded(int rowIndex) const;
  void ChangeRowExpanding(int rowIndex, bool expanded);
  int FocusedRecordIndex() const;
  void SetFocusedRecordIndex(int value);
  int FocusedRowIndex() const;
  void SetFocusedRowIndex(int value);
  // Value and text of a record's cell (itemIndex: the column's index).
  QVariant Values(int recordIndex, int itemIndex) const;
  QString DisplayTexts(int recordIndex, int itemIndex) const;
  void SetValue(int recordIndex, int itemIndex, const QVariant &value);
  // The selection (multi-select grids): its rows in display order.
  int GetSelectedCount() const;
  int GetSelectedRecordIndex(int index) const;
  int GetSelectedRowIndex(int index) const;
  void SelectAll();
  void ClearSelection();
  void ChangeRowSelection(int rowIndex, bool selected);
  TcxDataSummary *Summary() const;
  // Detail levels: whether a master record shows its detail.
  bool GetDetailExpanding(int recordIndex) const;
  void ChangeDetailExpanding(int recordIndex, bool expanded);
  // Sorting changed by the user (a title click) or by code.
  TNotifyEvent OnSortingChanged;
  // Grid mode: the rows stay in the dataset's order and a sort only marks the
  // columns and fires OnSortingChanged, for the dataset to sort itself (its
  // ORDER BY); off, the grid sorts the rows it holds.
  bool GridMode() const { return gridMode; }
  void SetGridMode(bool value);

private:
  TDBGrid *grid;
  bool gridMode = false;
  QString keyFieldNames, masterKeyFieldNames, detailKeyFieldNames;
};

using TDrawColumnCellEvent =
    std::function<void(TComponent *Sender, const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State)>;
using TDBGridClickEvent = std::function<void(TColumn *Column)>;
// The mouse moved over the grid's rows, at X, Y of the grid's cell area.
using TGridMouseMoveEvent = std::function<void(TComponent *Sender, TShiftState Shift, int X, int Y)>;

// The data-aware grid, also standing for the DevExpress table views. Rows are
// shown in the dataset's order, or in the grid's own sort and filter, under the
// group rows of its grouped columns; the current row follows the dataset and
// the dataset follows the user. One Qt model over the dataset: a line per data
// row, group row, group footer or opened detail, read as it is painted.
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
  // Column changes between these lay the grid out once, at the outermost EndUpdate.
  void BeginUpdate() { ++updateCount; }
  void EndUpdate();
  // The number of columns the Enter rule walks (the visible ones).
  int FieldCount() const { return int(VisibleColumns().size()); }
  int ColumnCount() const;
  TColumn *Columns(int index) const;
  TColumn *ColumnByFieldName(const QString &fieldName) const;
  // The visible columns, left to right (DataCol counts these).
  // Grouped columns leave the cells; banded views order them by band.
  const std::vector<TColumn *> &VisibleColumns() const;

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
  // The grid's own filter: only rows whose column value is one of the values. While it
  // is on, a bar under the rows says so ("Filtro: <title> em (values)") with a button
  // that clears it; clearing fires OnFilterChanged.
  void FilterByValues(TColumn *column, const QVariantList &values);
  void ClearFilter();
  bool Filtering() const { return filterColumn != nullptr; }
  QString FooterText(TColumn *column) const;

  // Grouping: the columns with a GroupIndex, in its order. Groups open and
  // close one by one or all at once; a new grouping starts closed.
  std::vector<TColumn *> GroupingColumns() const;
  // What an export writes for each row (RowValue over RowCount, in display
  // order): the grouped columns in grouping order, then the visible ones.
  std::vector<TColumn *> ExportColumns() const;
  void FullExpand();
  void FullCollapse();
  TcxGridGroupFootersMode GroupFooters() const { return groupFooters; }
  void SetGroupFooters(TcxGridGroupFootersMode value);
  TcxGridDataController *DataController() { return &dataController; }
  const TcxGridDataController *DataController() const { return &dataController; }

  // The lines of the view (what the Qt model shows): data rows, group rows,
  // group footers and opened details.
  enum TLineKind : quint8 { lkData, lkGroup, lkGroupFooter, lkDetail };
  int LineCount() const { return int(lines.size()); }
  TLineKind LineKind(int line) const { return lines.at(size_t(line)).Kind; }
  // The data row of a data or detail line (-1 otherwise); the line of a data row
  // (-1 while its group is closed).
  int LineRow(int line) const;
  int RowLine(int row) const;
  // Group lines: the group's level, caption text and record count; open or closed.
  int LineLevel(int line) const;
  QString GroupText(int line) const;
  bool LineExpanded(int line) const;
  void SetLineExpanded(int line, bool expanded);
  // A group footer line's summary text for a column.
  QString GroupFooterText(int line, TColumn *column) const;
  // The hint of a line's cell, x its place from the cell's left edge: a button-edit cell's
  // ButtonHint over its button (anywhere when only the button shows), else the column's
  // Hint; empty outside data lines.
  QString CellHint(int line, int column, int x) const;

  // While OnDrawColumnCell runs: the canvas of the cell, and the default drawing
  // with the canvas's colours.
  TCanvas *Canvas() const { return canvas; }
  void DefaultDrawColumnCell(const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State);

  // The data record (its RecNo) and the visible column under a point of the cell area;
  // false over no data cell (group rows, footers, empty space).
  bool CellAt(int X, int Y, int &RecNo, TColumn *&Column) const;
  // Shows a hint at a point of the cell area until HideHint or the next one.
  void ShowHintAt(const QString &Text, int X, int Y);
  void HideHint();
  // The hint ShowHintAt shows now (empty: none).
  QString ShownHint() const { return shownHint; }

  TGridMouseMoveEvent OnMouseMove;
  // The mouse left the cell area.
  TNotifyEvent OnMouseLeave;
  TDBGridClickEvent OnTitleClick;
  TDBGridClickEvent OnCellClick;
  TDrawColumnCellEvent OnDrawColumnCell;
  TNotifyEvent OnFilterChanged;
  TNotifyEvent OnColEnter;
  TNotifyEvent OnColExit;

  bool WantsKey(int key) const override;
  // A cell editor is open.
  bool Editing() const;

  // The Qt side tells the grid (rows here are lines).
  void PaintCell(QPainter *painter, const QRect &rect, int row, int column, bool selected, bool focused);
  void UserMovedTo(int row, int column);
  // x: the click's place in the cell from its left edge (-1: unknown).
  void UserClicked(int row, int column, int x = -1);
  void UserSelectionChanged();
  void UserEdited(int row, int column, const QString &text);
  void TitleClicked(int column);
  void UserMouseMoved(int x, int y, TShiftState shift);
  void UserMouseLeft();
  void ColumnsChanged();
  void Rebuild();
  // The Qt view of the lines, made when the grid is first shown (or asked for it): a grid
  // never shown answers its dataset and DataController without one.
  QTableView *View() const;
  // Runs once the view exists (now, when it does): what hangs on the view's widgets.
  void WhenViewMade(std::function<void(QTableView *view)> made);

protected:
  // Detail levels (the DevExpress views): whether the grid has one, and the
  // widget showing a master record's detail (owned by the grid's view).
  virtual bool HasDetailLevel() const { return false; }
  virtual QWidget *CreateDetail(int recNo) { return nullptr; }

private:
  class Link;
  class Model;
  struct Line {
    TLineKind Kind;
    int Index;  // data row, or group
  };
  struct Group {
    int Level, First, Last;  // rows First..Last (display order)
    int Parent;
    bool Expanded;
    QString Path;  // the values from the top level down, which keep it open across rebuilds
    QString Text;  // the value as shown
    std::vector<int> Children;
  };
  struct Accumulator {
    double Sum = 0, Min = 0, Max = 0;
    int Count = 0, Rows = 0;
    void Add(bool present, double value);  // present: not null
    QVariant Result(TSummaryKind kind) const;
  };
  friend class TColumn;
  friend class TBookmarkList;
  friend class TcxGridDataController;
  friend class TcxDataSummary;
  friend class TcxDataSummaryItems;
  struct SortKey;
  struct KeyTexts;
  void BuildGroups(const std::vector<TColumn *> &grouping, const std::vector<const SortKey *> &keys,
                   const std::vector<KeyTexts> &texts);
  // The rows shown, in their order and groups; the message of a column that cannot sort,
  // group or sum (empty when all can).
  QString BuildRows();
  void BuildLines();
  void ComputeSummaries() const;
  void Relayout();
  // The view reset to the lines built: what follows a rebuild.
  void ShowLines();
  // The dataset's records changed, not its fields: the rows and lines built again.
  void RecordsChanged();
  void MakeView();
  void ApplyOptions();
  // What of a relayout lies in the view: widths, spans, details, selection, current row.
  void LayOutView();
  // The view's column widths, each at least its title's.
  void LayOutWidths();
  // The width column i's title needs; measured again only when its caption, the title font or
  // the style changes (a rebuild after every posted row would measure every title again). The
  // font and style are those LayOutWidths checked the measures against.
  int TitleWidth(int i);
  // Banded views put their columns in band order.
  virtual int BandOrder(int bandIndex) const { return bandIndex; }
  QString SummaryText(TcxDataSummaryItem *item, const Accumulator &acc, bool isFooter) const;
  void SetDetailOpen(int recNo, bool open);
  void SyncCurrent();
  TBookmark BookmarkOf(int recNo);
  void DefaultColumns();
  void ApplySelection();
  Link *link;
  int updateCount = 0;
  bool rebuildPending = false;
  QString shownHint;
  Model *model;
  QTableView *view = nullptr;
  std::vector<std::function<void(QTableView *)>> viewMade;
  QWidget *footer;
  QHash<QString, int> titleWidths;  // by caption, for titleHintFont in titleStyle
  QFont titleHintFont;
  const QStyle *titleStyle = nullptr;
  std::vector<TColumn *> columns;   // added by code
  std::vector<TColumn *> automatic; // from the fields while none were added
  std::vector<int> rows;
  std::vector<int> rowOfRecNo;  // by record number; -1 when filtered out
  std::vector<Line> lines;
  std::vector<int> lineOfRow;
  std::vector<Group> groups;
  std::vector<int> topGroups;
  std::vector<int> rowGroup;        // the deepest group of each row
  std::vector<int> controllerRows;  // lines that are DataController rows
  mutable std::vector<TColumn *> shownColumns;
  mutable bool shownValid = false;
  std::set<QString> toggledGroups;   // groups opened (or closed, after FullExpand) by hand
  bool groupsExpanded = false;
  std::set<int> openDetails;  // record numbers
  TcxGridGroupFootersMode groupFooters = gfInvisible;
  TcxDataSummary summary;
  TcxGridDataController dataController;
  mutable bool summariesValid = false;
  mutable std::vector<Accumulator> footerTotals;
  mutable std::vector<std::vector<Accumulator>> groupTotals;  // [group][item]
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
  QWidget *filterBar;
  QLabel *filterText;
  int selectedIndex = 0;
};
