#include "Classes.h"

#include <algorithm>
#include <iterator>

TComponent::TComponent(TComponent *AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  ForgetNames();  // its components go without keeping the index (a search rebuilds it)
  while (!components.empty()) components.back()->Free();  // each child removes itself
  if (owner) owner->RemoveComponent(this);
}

void TComponent::SetName(const QString &value) {
  if (value == name) return;
  const QString oldName = name;
  name = value;
  if (owner) {
    owner->Unindexed(this, oldName);
    owner->Indexed(this, false);
  }
}

TComponent *TComponent::FindComponent(const QString &componentName) const {
  if (componentName.isEmpty()) return nullptr;
  if (!byNameValid && components.size() < 32) {
    for (TComponent *c : components)
      if (c->name.compare(componentName, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
  }
  if (!byNameValid) {
    byName.clear();
    byName.reserve(qsizetype(components.size()));
    byNameTwins = false;
    for (TComponent *c : components) {
      if (c->name.isEmpty()) continue;
      const QString key = c->name.toCaseFolded();
      if (byName.contains(key)) byNameTwins = true;  // the first of a name wins
      else byName.insert(key, c);
    }
    byNameValid = true;
  }
  return byName.value(componentName.toCaseFolded());
}

void TComponent::ForgetNames() const {
  byNameValid = false;
  byName.clear();
}

// A component found by its name from now on, unless another has it too: one inserted last
// comes after it; one renamed may come before it, which only their order tells.
void TComponent::Indexed(TComponent *component, bool last) {
  if (!byNameValid || component->name.isEmpty()) return;
  const QString key = component->name.toCaseFolded();
  const auto it = byName.constFind(key);
  if (it == byName.cend()) byName.insert(key, component);
  else if (it.value() == component) return;
  else if (last) byNameTwins = true;
  else ForgetNames();
}

// A component that left or gave up its old name; a twin of that name takes its place.
void TComponent::Unindexed(TComponent *component, const QString &oldName) {
  if (!byNameValid || oldName.isEmpty()) return;
  const auto it = byName.constFind(oldName.toCaseFolded());
  if (it == byName.cend() || it.value() != component) return;
  if (byNameTwins) ForgetNames();
  else byName.erase(it);
}

void TComponent::InsertComponent(TComponent *component) {
  if (component->owner) component->owner->RemoveComponent(component);
  components.push_back(component);
  component->owner = this;
  Indexed(component, true);
}

void TComponent::RemoveComponent(TComponent *component) {
  // owners free their components from the last one: searched from there, freeing a screen's
  // hundreds of components is not a search of all of them for each
  const auto it = std::find(components.rbegin(), components.rend(), component);
  if (it == components.rend()) {
    component->owner = nullptr;
    return;
  }
  components.erase(std::next(it).base());
  component->owner = nullptr;
  Unindexed(component, component->name);
}
