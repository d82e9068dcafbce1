/*
 * Puts a clickable line above a grid's titles that turns a left click, Enter or a printable key
 * into an appended record. Those gestures all end in Use(), which checks that the grid may append,
 * appends through Application->Invoke and hands focus to the grid's view. Focus travels both ways:
 * the line handles Down itself, and it filters the view's events to catch Up on the first row.
 */
#include "cxGridNewItemRow.h"

#include "Forms.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

// A label that takes the click itself, as links do.
class TcxGridNewItemRow::Line : public QLabel {
public:
  explicit Line(TcxGridNewItemRow *row) : row(row) {
    setObjectName("NovoRegistro");
    setFocusPolicy(Qt::ClickFocus);
    // The callback holds a QPointer, which turns null if the label is destroyed before the view is
    // made.
    row->grid->WhenViewMade([line = QPointer<Line>(this)](QTableView *view) {
      if (!line) return;
      line->setFixedHeight(view->verticalHeader()->defaultSectionSize() + 1);
      view->installEventFilter(line);
    });
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    const bool focused = hasFocus();
    painter.fillRect(rect(), ColorToQColor(focused ? clHighlight : clWindow));
    painter.setPen(ColorToQColor(clBtnShadow));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    QFont italic = font();
    italic.setItalic(true);
    painter.setFont(italic);
    painter.setPen(ColorToQColor(focused ? clHighlightText : clGrayText));
    painter.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignCenter, row->text);
  }
  void mouseReleaseEvent(QMouseEvent *event) override {
    // A release outside the label does nothing, so a press can be abandoned by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) row->Use();
  }
  void keyPressEvent(QKeyEvent *event) override {
    // Shift is left out of the test so that capitals still count as typed characters.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool character = !event->text().isEmpty() && event->text().at(0).isPrint();
    if (event->key() == Qt::Key_Down) {
      row->grid->View()->setFocus();
    } else if (plain && (enter || character)) {
      // the character goes to the new row's cell as the grid takes any key: into its editor
      if (row->Use() && character) {
        // Use() has already selected column 0 and focused the view, so the copied key lands on the
        // new row. Enter's text is a control character, not printable, so Enter appends without
        // being forwarded.
        QKeyEvent typed(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
        QApplication::sendEvent(row->grid->View(), &typed);
      }
    } else {
      QLabel::keyPressEvent(event);
    }
  }
  void focusInEvent(QFocusEvent *) override { update(); }
  void focusOutEvent(QFocusEvent *) override { update(); }
  // Up on the grid's first line (or on a grid without rows) reaches the line.
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Up || key->modifiers() != Qt::NoModifier || row->grid->Editing()) return false;
    const QModelIndex current = row->grid->View()->currentIndex();
    // Row 2, say, leaves Up to the grid; row 0 or an invalid index moves focus to the line, and
    // returning true keeps the key from the view.
    if (current.isValid() && current.row() > 0) return false;
    setFocus();
    return true;
  }

private:
  TcxGridNewItemRow *row;
};

// The grid member must be set before the line is built, because Line's constructor reads
// row->grid; the declaration order in the class guarantees this.
TcxGridNewItemRow::TcxGridNewItemRow(TDBGrid *AGrid, const QString &AText)
    : TComponent(AGrid), grid(AGrid), text(AText), line(new Line(this)) {
  line->setText(text);
  // above the titles, the first thing of the grid's box
  static_cast<QVBoxLayout *>(grid->Widget()->layout())->insertWidget(0, line);
}

void TcxGridNewItemRow::SetText(const QString &value) {
  text = value;
  line->setText(value);
}

QWidget *TcxGridNewItemRow::Widget() const { return line; }

bool TcxGridNewItemRow::Use() {
  TDataSet *dataSet = grid->DataSet();
  if (!dataSet || !dataSet->Active() || !(grid->Options() & dgEditing) || grid->ReadOnly() || !grid->Enabled())
    return false;
  // Stays false unless the dataset really ends in dsInsert, so an append that leaves it in another
  // state is reported as refused and focus does not move.
  bool appended = false;
  Application->Invoke(grid, [&] {
    dataSet->Append();
    appended = dataSet->State() == dsInsert;
    if (appended) grid->SetSelectedIndex(0);
  });
  if (!appended) return false;
  grid->View()->setFocus();
  return true;
}
