#pragma once
// Keys typed as the clerk types them, for the screen tests.
#include <StdCtrls.h>

#include <QApplication>
#include <QTest>

// Typed into a control: focused, what it shows selected and typed over, then left with Tab.
inline void Tecla(TWinControl *c, const QString &texto) {
  QWidget *w = c->Widget();
  w->window()->activateWindow();
  w->setFocus(Qt::MouseFocusReason);
  if (auto *e = dynamic_cast<TCustomEdit *>(c)) e->SelectAll();
  QTest::keyClicks(QApplication::focusWidget(), texto);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}
