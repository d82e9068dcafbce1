#pragma once
#include <QHash>
#include <QString>
#include <vector>

// The ownership tree of the Delphi class library: an owner destroys the
// components it owns (in the reverse order of their creation) and finds them by name.
class TComponent {
public:
  explicit TComponent(TComponent *AOwner = nullptr);
  virtual ~TComponent();
  TComponent(const TComponent &) = delete;
  TComponent &operator=(const TComponent &) = delete;

  // Runs before any destructor, while the whole object is still intact (a form's
  // OnDestroy reaches into its descendant's members). Owners call it on the
  // components they destroy; Free() calls it, a plain delete does not.
  virtual void BeforeDestruction() {}
  void Free() {
    BeforeDestruction();
    delete this;
  }

  TComponent *Owner() const { return owner; }
  const QString &Name() const { return name; }
  // A component with a counterpart outside (a control's widget, a menu item's action)
  // gives it the same name, so that it can be found by name from outside the module.
  // The owner finds it by the new name from then on.
  virtual void SetName(const QString &value);
  int Tag() const { return tag; }
  void SetTag(int value) { tag = value; }

  int ComponentCount() const { return int(components.size()); }
  TComponent *Components(int index) const { return components.at(size_t(index)); }
  // The owned component of that name (case-insensitive, as Delphi), or nullptr.
  TComponent *FindComponent(const QString &componentName) const;
  void InsertComponent(TComponent *component);
  void RemoveComponent(TComponent *component);

private:
  void Indexed(TComponent *component, bool last);
  void Unindexed(TComponent *component, const QString &oldName);
  void ForgetNames() const;
  TComponent *owner = nullptr;
  QString name;
  int tag = 0;
  std::vector<TComponent *> components;
  // The owned components by folded name (the first of a name), made by the first search of an
  // owner of many and kept on every insert, removal and rename: a screen looks its controls up
  // by name over and over, also while it builds them.
  mutable QHash<QString, TComponent *> byName;
  mutable bool byNameValid = false;
  mutable bool byNameTwins = false;  // a name two have: the second takes over when the first goes
};
