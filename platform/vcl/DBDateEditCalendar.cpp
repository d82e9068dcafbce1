/*
 * Gives a date edit a drop-down calendar and writes the picked day to the edit's field, or to the
 * edit itself when it has none. The button and the keys both lead to DropDown. A pick hides the
 * popup first and then reaches CloseUp with the day; a dismissal reaches it without one, so
 * OnCloseUp hears of both.
 */
#include "DBDateEditCalendar.h"

#include "Forms.h"
#include "SysUtils.h"

#include <QAction>
#include <QCalendarWidget>
#include <QToolButton>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

// The drop-down: a calendar in a popup frame under the edit, which also watches the edit's
// keys for the ones that open it.
class TDBDateEditCalendar::Popup : public QFrame {
public:
  explicit Popup(TDBDateEditCalendar *owner)
      : QFrame(owner->edit->Widget(), Qt::Popup), owner(owner), days(new QCalendarWidget(this)) {
    setObjectName(QStringLiteral("calendar"));
    setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(days);
    days->setGridVisible(true);
    days->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // A double click can emit both signals; the second finds the popup hidden and Close ignores
    // it.
    for (auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
      QObject::connect(days, signal, this, [this](QDate day) { Close(day); });
    owner->edit->Widget()->installEventFilter(this);
  }
  QCalendarWidget *Days() const { return days; }
  void Close(const QDate &day) {
    if (!isVisible()) return;
    // hide() runs hideEvent before it returns; the flag keeps that from reporting a dismissal as
    // well as the pick.
    closing = true;
    hide();
    closing = false;
    Application->Invoke(owner->edit, [this, day] { owner->CloseUp(day); });
  }

protected:
  void hideEvent(QHideEvent *event) override {
    QFrame::hideEvent(event);
    if (!closing) Application->Invoke(owner->edit, [this] { owner->CloseUp(); });  // Esc or a click elsewhere
  }
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched != owner->edit->Widget() || event->type() != QEvent::KeyPress) return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Alt+Down or plain F4 opens; Alt+F4 and Ctrl+F4 pass on to the window.
    const bool opens = (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)) ||
                       (key->key() == Qt::Key_F4 && !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)));
    if (!opens) return false;
    Application->Invoke(owner->edit, [this] { owner->DropDown(); });
    return true;
  }

private:
  TDBDateEditCalendar *owner;
  QCalendarWidget *days;
  bool closing = false;
};

TDBDateEditCalendar::TDBDateEditCalendar(TDBDateEdit *AEdit) : TComponent(AEdit), edit(AEdit), popup(new Popup(this)) {
  auto *line = qobject_cast<QLineEdit *>(AEdit->Widget());
  QAction *button = line->addAction(line->style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
  button->setObjectName(QStringLiteral("dropDown"));
  // the button the line draws for it goes by the same name (what a user's click finds)
  for (QToolButton *b : line->findChildren<QToolButton *>())
    if (b->defaultAction() == button) b->setObjectName(QStringLiteral("dropDown"));
  // With popup as context, deleting it in the destructor also ends this connection, which captures
  // this.
  QObject::connect(button, &QAction::triggered, popup, [this] { Application->Invoke(edit, [this] { DropDown(); }); });
}

TDBDateEditCalendar::~TDBDateEditCalendar() { delete popup.data(); }

bool TDBDateEditCalendar::DroppedDown() const { return popup && popup->isVisible(); }

void TDBDateEditCalendar::DropDown() {
  if (!popup || DroppedDown() || edit->ReadOnly() || !edit->Enabled()) return;
  const QDate shown = edit->Date();
  // An empty or incomplete date opens the calendar on today.
  popup->Days()->setSelectedDate(shown.isValid() ? shown : CurrentDate());
  popup->adjustSize();
  popup->move(edit->Widget()->mapToGlobal(QPoint(0, edit->Widget()->height())));
  popup->show();
  popup->Days()->setFocus();
}

void TDBDateEditCalendar::CloseUp(const QDate &Picked) {
  // While open, the call goes round through Close, which hides the popup and calls back here; the
  // date is written and OnCloseUp fired only on that second pass.
  if (DroppedDown()) return popup->Close(Picked);
  if (Picked.isValid() && !edit->ReadOnly()) {
    TField *field = edit->Field();
    if (!field) {
      edit->SetDate(Picked);
    } else if (edit->DataLink()->Edit()) {
      // The field gets midnight of the day: picking 5 March stores 05/03 00:00. When Edit()
      // refuses, the pick is dropped, yet OnCloseUp still fires.
      field->SetAsDateTime(QDateTime(Picked, QTime(0, 0)));
    }
  }
  if (OnCloseUp) OnCloseUp(edit);
}
