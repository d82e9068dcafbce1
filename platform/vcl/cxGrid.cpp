#include "cxGrid.h"

TcxGridDBColumn::TcxGridDBColumn(TComponent *AOwner, TcxGridDBTableView *view) : TColumn(AOwner, view) {}

TcxGridDBTableView::TcxGridDBTableView(TComponent *AOwner) : TDBGrid(AOwner) {
  SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
}

TcxGridDBColumn *TcxGridDBTableView::CreateColumn(const QString &name, const QString &fieldName,
                                                 const QString &caption, int width) {
  auto *column = new TcxGridDBColumn(Owner(), this);
  column->SetName(name);
  column->SetFieldName(fieldName);
  column->SetCaption(caption);
  column->SetWidth(width);
  Adopt(column);
  return column;
}

TcxGrid::TcxGrid(TComponent *AOwner) : TWinControl(AOwner, new QWidget) {
  SetTabStop(false);
  SetBounds(0, 0, 250, 200);
}

void TcxGrid::SetActiveView(TcxGridDBTableView *view) {
  activeView = view;
  if (!view) return;
  view->SetParent(this);
  view->SetAlign(alClient);
}
