#pragma once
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
  virtual void SetName(const QString &value) { name = value; }
  int Tag() const { return tag; }
  void SetTag(int value) { tag = value; }

  int ComponentCount() const { return int(components.size()); }
  TComponent *Components(int index) const { return components.at(size_t(index)); }
  // The owned component of that name (case-insensitive, as Delphi), or nullptr.
  TComponent *FindComponent(const QString &componentName) const;
  void InsertComponent(TComponent *component);
  void RemoveComponent(TComponent *component);

private:
  TComponent *owner = nullptr;
  QString name;
  int tag = 0;
  std::vector<TComponent *> components;
};
