#pragma once
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>

// Calls back each time its widget is shown (or, when asked, about to be painted: a form
// grabbed before it is shown paints children that were never shown). A control whose state
// waits while it is hidden puts it into its widget there.
class ShownWatcher : public QObject {
public:
  ShownWatcher(QWidget *widget, std::function<void()> shown, bool painted = false)
      : QObject(widget), shown(std::move(shown)), painted(painted) {
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Show || (painted && event->type() == QEvent::Paint)) shown();
    return false;
  }

private:
  std::function<void()> shown;
  bool painted;
};
