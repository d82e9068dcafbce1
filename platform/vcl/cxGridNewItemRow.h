#pragma once
#include "DBGrids.h"

// The new-item row of a DevExpress grid view (OptionsView.NewItemRow): a line at the top of
// the grid showing Text. A click on it, or Enter or a character typed on it, appends a record
// and puts the grid on the new row's first column, the character opening that cell's editor
// as on any row; Up on the grid's first row reaches the line, Down leaves it. A grid has none
// unless one is made for it (owned by the grid).
class TcxGridNewItemRow : public TComponent {
public:
  explicit TcxGridNewItemRow(TDBGrid *AGrid, const QString &AText = "Clique aqui para incluir um novo registro");
  QString Text() const { return text; }
  void SetText(const QString &value);
  QWidget *Widget() const;
  // The line used: false when the grid may not append (read only, no editing, disabled, no
  // open dataset) or the append was refused.
  bool Use();

private:
  class Line;
  TDBGrid *grid;
  QString text;
  Line *line;
};
