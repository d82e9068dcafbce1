/*
 * Shows a dataset as stacked record panels, and drives one from a row of buttons. The grid's
 * single real child panel holds the live controls and is moved over the current record's row,
 * while the other rows are painted as imitations of those controls. Dataset notifications, resizes
 * and property changes all end in Sync, which scrolls, places the panel and requests a repaint.
 * Clicks go the other way: they set the dataset's record number, and the notification that follows
 * moves the panel. The navigator keeps no record state and turns each button into a dataset call.
 */
#include "DBCGrids.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

class CtrlGridWidget : public QWidget {
protected:
  void paintEvent(QPaintEvent *) override {
    if (auto *grid = dynamic_cast<TDBCtrlGrid *>(TControl::FromWidget(this))) {
      QPainter painter(this);
      grid->Paint(&painter);
    }
  }
  void mousePressEvent(QMouseEvent *event) override {
    auto *grid = dynamic_cast<TDBCtrlGrid *>(TControl::FromWidget(this));
    // A grid with fewer pixels than rows has a panel height of 0, which the division below could
    // not take.
    if (!grid || grid->PanelHeight() <= 0) return;
    const int row = int(event->position().y()) / grid->PanelHeight();
    Application->Invoke(grid, [grid, row] { grid->ClickRow(row); });
  }
};

}  // namespace

// Any of these events can change the current record or a painted text. Sync works everything out
// afresh, so repeated or overlapping notifications do no harm.
class TDBCtrlGrid::Link : public TDataLink {
public:
  explicit Link(TDBCtrlGrid *grid) : grid(grid) {}
  void ActiveChanged() override { grid->Sync(); }
  void DataSetChanged() override { grid->Sync(); }
  void DataSetScrolled(int) override { grid->Sync(); }
  void RecordChanged(TField *) override { grid->Sync(); }
  void EditingChanged() override { grid->Sync(); }

private:
  TDBCtrlGrid *grid;
};

TDBCtrlGrid::TDBCtrlGrid(TComponent *AOwner) : TWinControl(AOwner, new CtrlGridWidget), link(new Link(this)) {
  // ClientWidget returns this panel, so child controls sit inside it and move with it.
  panel = new QWidget(Widget());
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, ColorToQColor(clWindow));
  panel->setPalette(palette);
  // Must come after the panel is created, because SetBounds runs Sync, which uses both link and
  // panel.
  SetBounds(0, 0, 300, 200);
}

TDBCtrlGrid::~TDBCtrlGrid() { delete link; }

TDataSource *TDBCtrlGrid::DataSource() const { return link->DataSource(); }
void TDBCtrlGrid::SetDataSource(TDataSource *value) {
  link->SetDataSource(value);
  Sync();
}
TDataSet *TDBCtrlGrid::DataSet() const { return link->DataSet(); }

void TDBCtrlGrid::SetRowCount(int value) {
  // At least one row, since PanelHeight divides by this.
  rowCount = std::max(1, value);
  Sync();
}

// Rounded down: 200 pixels over 3 rows gives 66, leaving 2 spare pixels at the bottom. A click
// there yields row 3, which PanelRecNo answers with 0.
int TDBCtrlGrid::PanelHeight() const { return Height() / rowCount; }

int TDBCtrlGrid::PanelRecNo(int row) const {
  TDataSet *dataSet = DataSet();
  if (!dataSet || !dataSet->Active()) return 0;
  const int recNo = topRecNo + row;
  return row >= 0 && row < rowCount && recNo <= dataSet->RecordCount() ? recNo : 0;
}

void TDBCtrlGrid::ClickRow(int row) {
  const int recNo = PanelRecNo(row);
  TDataSet *dataSet = DataSet();
  // A nonzero recNo also proves that the dataset exists and is active.
  if (recNo && recNo != dataSet->RecNo()) dataSet->SetRecNo(recNo);
}

void TDBCtrlGrid::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  Sync();
}

void TDBCtrlGrid::ResizedByQt() {
  TWinControl::ResizedByQt();
  Sync();
}

// Scrolls just far enough to keep the current record in view. With 3 rows and topRecNo 1, moving
// to record 5 makes topRecNo 3 and puts the panel on row 2, at y 132 for a panel height of 66.
// With no current record the panel is hidden, along with its controls.
void TDBCtrlGrid::Sync() {
  TDataSet *dataSet = DataSet();
  const int current = dataSet && dataSet->Active() ? dataSet->RecNo() : 0;
  if (current > 0) {
    if (current < topRecNo) topRecNo = current;
    if (current >= topRecNo + rowCount) topRecNo = current - rowCount + 1;
  }
  topRecNo = std::max(1, topRecNo);
  panel->setGeometry(0, current > 0 ? (current - topRecNo) * PanelHeight() : 0, Width(), PanelHeight());
  panel->setVisible(current > 0);
  Widget()->update();
}

void TDBCtrlGrid::Paint(QPainter *painter) {
  painter->fillRect(Widget()->rect(), ColorToQColor(clBtnFace));
  TDataSet *dataSet = DataSet();
  const int height = PanelHeight();
  for (int row = 0; row < rowCount; ++row) {
    const int recNo = PanelRecNo(row);
    const int y = row * height;
    painter->setPen(ColorToQColor(clBtnShadow));
    painter->drawLine(0, y + height - 1, Width(), y + height - 1);
    // The current record's row is left to the live panel, which Qt draws over this background.
    if (!recNo || recNo == dataSet->RecNo()) continue;
    // Every other record shows its controls' texts where the controls stand.
    dataSet->ReadRecord(recNo, [&] {
      for (int i = 0; i < ControlCount(); ++i) {
        TControl *control = Controls(i);
        auto *bound = dynamic_cast<TDBControlBinding *>(control);
        if (!control->Visible() || !bound) continue;
        // Control positions are relative to the panel, so the row's offset is added.
        const QRect box(control->Left(), y + control->Top(), control->Width(), control->Height());
        painter->fillRect(box, ColorToQColor(clWindow));
        painter->setPen(ColorToQColor(clBtnShadow));
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        painter->setPen(ColorToQColor(clWindowText));
        const QString text = bound->Field() ? bound->Field()->DisplayText() : QString();
        painter->drawText(box.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
      }
    });
  }
}

// ---------------------------------------------------------------- navigator

TDBNavigator::TDBNavigator(TComponent *AOwner) : TWinControl(AOwner, new QWidget) {
  auto *layout = new QHBoxLayout(Widget());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  static const char *const glyphs[] = {"|◀", "◀", "▶", "▶|", "+", "−", "▲", "✓", "✕", "↻"};
  // Buttons are added in enum order, because both glyphs and Arrange's itemAt use the enum value
  // as index.
  for (int b = nbFirst; b <= nbRefresh; ++b) {
    auto *button = new QToolButton;
    button->setText(QString::fromUtf8(glyphs[b]));
    // Without focus on click, the control being edited keeps it and its DoExit does not run.
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, Widget(),
                     [this, b] { Dispatch([this, b] { BtnClick(TNavigateBtn(b)); }); });
    layout->addWidget(button);
  }
  SetBounds(0, 0, 240, 25);
}

void TDBNavigator::SetVisibleButtons(TButtonSet value) {
  visibleButtons = value;
  Arrange();
}

void TDBNavigator::Arrange() {
  auto *layout = Widget()->layout();
  // Bit b stands for the button with that enum value: nbInsert is 4, so its mask is 16.
  for (int b = nbFirst; b <= nbRefresh; ++b) layout->itemAt(b)->widget()->setVisible(visibleButtons & (1 << b));
}

void TDBNavigator::BtnClick(TNavigateBtn button) {
  TDataSet *dataSet = dataSource ? dataSource->DataSet() : nullptr;
  if (!dataSet || !dataSet->Active()) return;
  switch (button) {
    case nbFirst: dataSet->First(); break;
    case nbPrior: dataSet->Prior(); break;
    case nbNext: dataSet->Next(); break;
    case nbLast: dataSet->Last(); break;
    case nbInsert: dataSet->Insert(); break;
    case nbDelete:
      // Checked before the question, so an empty dataset never prompts.
      if (dataSet->IsEmpty()) break;
      if (!confirmDelete || MessageDlg("Delete record?", mtConfirmation, mbOKCancel) == mrOk) dataSet->Delete();
      break;
    case nbEdit: dataSet->Edit(); break;
    case nbPost: dataSet->Post(); break;
    case nbCancel: dataSet->Cancel(); break;
    case nbRefresh:
      dataSet->Close();
      dataSet->Open();
      break;
  }
}
