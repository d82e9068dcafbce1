#include "Classes.h"

#include <algorithm>
#include <iterator>

TComponent::TComponent(TComponent *AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  while (!components.empty()) components.back()->Free();  // each child removes itself
  if (owner) owner->RemoveComponent(this);
}

TComponent *TComponent::FindComponent(const QString &componentName) const {
  if (componentName.isEmpty()) return nullptr;
  for (TComponent *c : components)
    if (c->name.compare(componentName, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent *component) {
  if (component->owner) component->owner->RemoveComponent(component);
  components.push_back(component);
  component->owner = this;
}

void TComponent::RemoveComponent(TComponent *component) {
  // owners free their components from the last one: searched from there, freeing a screen's
  // hundreds of components is not a search of all of them for each
  const auto it = std::find(components.rbegin(), components.rend(), component);
  if (it != components.rend()) components.erase(std::next(it).base());
  component->owner = nullptr;
}
