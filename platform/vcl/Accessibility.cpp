#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QCoreApplication>
#include <vector>

namespace {

class Placeholder;

// The placeholders alive, in a list of their own: Qt deletes one when its widget goes,
// possibly after this unit's statics would be destroyed, so the list needs no destructor.
Placeholder *first = nullptr;
bool installed = false;
// An assistive technology is attached: Qt's own interfaces answer.
bool attached = false;

class Placeholder final : public QAccessibleObject {
public:
  explicit Placeholder(QObject *object) : QAccessibleObject(object), next(first) {
    if (next) next->previous = this;
    first = this;
  }
  ~Placeholder() override {
    (previous ? previous->next : first) = next;
    if (next) next->previous = previous;
  }
  Placeholder *Next() const { return next; }

  // What makes Qt's events stop at it.
  bool isValid() const override { return false; }
  QAccessibleInterface *parent() const override { return nullptr; }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QString text(QAccessible::Text) const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::NoRole; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invalid = true;
    return state;
  }

private:
  Placeholder *previous = nullptr;
  Placeholder *next;
};

// Qt consults the factory installed last first, for the object's most derived class.
QAccessibleInterface *Factory(const QString &, QObject *object) {
  if (attached || !object || !object->isWidgetType()) return nullptr;
  return new Placeholder(object);
}

// Qt's cache deletes the placeholder and forgets its widget: the next question builds the
// widget's own interface.
void DropPlaceholders() {
  std::vector<Placeholder *> alive;
  for (Placeholder *p = first; p; p = p->Next()) alive.push_back(p);
  for (Placeholder *p : alive) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(p));
}

class Watcher final : public QAccessible::ActivationObserver {
public:
  void accessibilityActiveChanged(bool active) override {
    attached = active;
    if (active) DropPlaceholders();
  }
};

Watcher watcher;

}  // namespace

void InstallQuietAccessibility() {
  if (installed || !QCoreApplication::instance()) return;
  installed = true;
  attached = QAccessible::isActive();
  QAccessible::installActivationObserver(&watcher);
  QAccessible::installFactory(Factory);
}

void RemoveQuietAccessibility() {
  if (!installed) return;
  installed = false;
  QAccessible::removeFactory(Factory);
  QAccessible::removeActivationObserver(&watcher);
  DropPlaceholders();
}
