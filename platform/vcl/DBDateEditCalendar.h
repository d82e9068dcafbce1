#pragma once
#include "DBCtrls.h"

#include <QDate>
#include <QPointer>

// The calendar that drops down from a date edit (the DevExpress date editor's): made for an
// edit and owned by it, it puts a button at the edit's right end. The button, or Alt+Down or
// F4 in the edit, drops the calendar on the edit's date (today when empty), never while the
// edit is read only or disabled. A day picked there (click or Enter) goes into the field at
// once, the record put into edit as typing would; closing the calendar, with a day or
// without one (Esc, a click elsewhere), fires OnCloseUp. An edit has none unless one is made.
class TDBDateEditCalendar : public TComponent {
public:
  explicit TDBDateEditCalendar(TDBDateEdit *AEdit);
  ~TDBDateEditCalendar() override;
  bool DroppedDown() const;
  void DropDown();
  // Closes the calendar; a valid Picked is the user's day, written when the field can take it.
  void CloseUp(const QDate &Picked = {});
  TNotifyEvent OnCloseUp;

private:
  class Popup;
  TDBDateEdit *edit;
  QPointer<Popup> popup;  // a child of the edit's widget
};
