#pragma once
#include "DBGrids.h"

// The DevExpress grid roles. A view is a data-aware grid; its columns are
// components of the form (found by name); the grid control holds the view of
// its first level, and a level under it shows a detail view under each master row.
class TcxGridDBTableView;
class TcxGridLevel;

class TcxGridDBColumn : public TColumn {
public:
  TcxGridDBColumn(TComponent *AOwner, TcxGridDBTableView *view);
};

class TcxGridDBTableView : public TDBGrid {
public:
  explicit TcxGridDBTableView(TComponent *AOwner);
  ~TcxGridDBTableView() override;
  TcxGridDBColumn *CreateColumn(const QString &name, const QString &fieldName = {}, const QString &caption = {},
                                int width = 64);
  // The rows as shown (after the grid's sort and filter) and the selection.
  int SelectedCount() { return SelectedRows()->Count(); }
  // The box above the titles where the user groups: a title dragged onto it
  // (or its context menu) groups by that column; the box lists the grouped
  // columns, and a click on one ungroups it.
  bool GroupByBox() const;
  void SetGroupByBox(bool value);
  // The level this view shows (set by the level).
  TcxGridLevel *Level() const { return level; }
  // Groups or ungroups by the user's choice, as the box and the title menu do.
  void UserGroupBy(TColumn *column, bool grouped);

protected:
  bool HasDetailLevel() const override;
  QWidget *CreateDetail(int recNo) override;

private:
  friend class TcxGridLevel;
  class GroupBox;
  GroupBox *groupBox;
  TcxGridLevel *level = nullptr;
};

// Band fixing: a fixed band stays at the left or right end of the row.
enum TcxGridBandFixedKind { fkNone, fkLeft, fkRight };

class TcxGridBand {
public:
  QString Caption() const { return caption; }
  void SetCaption(const QString &value);
  TcxGridBandFixedKind FixedKind() const { return fixedKind; }
  void SetFixedKind(TcxGridBandFixedKind value);
  bool Visible() const { return visible; }
  void SetVisible(bool value);
  int Index() const { return index; }

private:
  friend class TcxGridBands;
  class TcxGridDBBandedTableView *view = nullptr;
  QString caption;
  TcxGridBandFixedKind fixedKind = fkNone;
  bool visible = true;
  int index = 0;
};

class TcxGridBands {
public:
  explicit TcxGridBands(class TcxGridDBBandedTableView *view) : view(view) {}
  TcxGridBand *Add(const QString &caption = {});
  int Count() const { return int(bands.size()); }
  TcxGridBand *Items(int index) const { return bands.at(size_t(index)).get(); }
  TcxGridBand *operator[](int index) const { return Items(index); }

private:
  class TcxGridDBBandedTableView *view;
  std::vector<std::unique_ptr<TcxGridBand>> bands;
};

// A table view whose columns sit in bands (Position()->BandIndex): a row of band
// captions over the column titles; left-fixed bands first, right-fixed last.
class TcxGridDBBandedTableView : public TcxGridDBTableView {
public:
  explicit TcxGridDBBandedTableView(TComponent *AOwner);
  TcxGridBands *Bands() { return &bands; }
  // The band captions with their place in the view's pixels (for drawing and tests).
  struct BandArea {
    TcxGridBand *Band;
    int Left, Width;
  };
  std::vector<BandArea> BandAreas() const;
  void BandsChanged();

protected:
  int BandOrder(int bandIndex) const override;

private:
  class BandHeader;
  TcxGridBands bands;
  BandHeader *header;
};

// A level of the grid: the view it shows and the levels under it (details).
class TcxGridLevel {
public:
  explicit TcxGridLevel(class TcxGrid *grid, TcxGridLevel *parent) : grid(grid), parent(parent) {}
  ~TcxGridLevel();
  TcxGridLevel(const TcxGridLevel &) = delete;
  TcxGridLevel &operator=(const TcxGridLevel &) = delete;
  TcxGridDBTableView *GridView() const { return view; }
  void SetGridView(TcxGridDBTableView *value);
  QString Caption() const { return caption; }
  void SetCaption(const QString &value) { caption = value; }
  // A hidden detail level shows under no master row.
  bool Visible() const { return visible; }
  void SetVisible(bool value);
  TcxGridLevel *Add();
  int Count() const { return int(levels.size()); }
  TcxGridLevel *Items(int index) const { return levels.at(size_t(index)).get(); }
  TcxGridLevel *Parent() const { return parent; }

private:
  friend class TcxGridDBTableView;
  class TcxGrid *grid;
  TcxGridLevel *parent;
  TcxGridDBTableView *view = nullptr;
  QString caption;
  bool visible = true;
  std::vector<std::unique_ptr<TcxGridLevel>> levels;
};

class TcxGrid : public TWinControl {
public:
  explicit TcxGrid(TComponent *AOwner);
  TcxGridDBTableView *ActiveView() const { return activeView; }
  // Shows the view inside the grid control.
  void SetActiveView(TcxGridDBTableView *view);
  // The root: its first level's view is the one shown.
  TcxGridLevel *Levels() { return &root; }

private:
  TcxGridDBTableView *activeView = nullptr;
  TcxGridLevel root{this, nullptr};
};
