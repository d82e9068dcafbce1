/*
 * Puts a form's captions and hints into the language chosen by number. A dispatcher passes its
 * active language to each attached TsiLang, which applies its own tables to its owner's
 * components. The two hold plain pointers to each other, so each destructor breaks the tie.
 * Storing texts does not show them; that takes Apply() or a language change.
 */
#include "siLang.h"

#include "Controls.h"
#include "Menus.h"

#include <algorithm>

namespace {

// An empty name, or the form's own name in any letter case, means the form itself.
TComponent *Target(TComponent *form, const QString &name) {
  if (!form) return nullptr;
  if (name.isEmpty() || name.compare(form->Name(), Qt::CaseInsensitive) == 0) return form;
  return form->FindComponent(name);
}

}  // namespace

TsiLangDispatcher::TsiLangDispatcher(TComponent *AOwner) : TComponent(AOwner) {}

TsiLangDispatcher::~TsiLangDispatcher() {
  // Walks a copy, because SetLangDispatcher(nullptr) calls Detach(), which erases from clients.
  for (TsiLang *lang : std::vector<TsiLang *>(clients)) lang->SetLangDispatcher(nullptr);
}

void TsiLangDispatcher::SetActiveLanguage(int value) {
  if (value < 1 || value > NumOfLanguages()) return;
  activeLanguage = value;
  for (TsiLang *lang : clients) lang->SetActiveLanguage(value);
  // Fires after the attached tables have been applied, and also when the same number is set again.
  if (OnLanguageChanged) OnLanguageChanged(this);
}

void TsiLangDispatcher::Attach(TsiLang *lang) {
  if (std::find(clients.begin(), clients.end(), lang) == clients.end()) clients.push_back(lang);
}

void TsiLangDispatcher::Detach(TsiLang *lang) { clients.erase(std::remove(clients.begin(), clients.end(), lang), clients.end()); }

TsiLang::TsiLang(TComponent *AOwner) : TComponent(AOwner) {}

TsiLang::~TsiLang() {
  if (dispatcher) dispatcher->Detach(this);
}

// Attaching takes over the dispatcher's language at once; null only detaches and keeps the current
// language.
void TsiLang::SetLangDispatcher(TsiLangDispatcher *value) {
  if (dispatcher) dispatcher->Detach(this);
  dispatcher = value;
  if (value) {
    value->Attach(this);
    SetActiveLanguage(value->ActiveLanguage());
  }
}

void TsiLang::SetActiveLanguage(int value) {
  activeLanguage = value;
  Apply();
}

void TsiLang::SetCaption(const QString &componentName, const QStringList &texts) { captions[componentName] = texts; }
void TsiLang::SetHint(const QString &componentName, const QStringList &texts) { hints[componentName] = texts; }
void TsiLang::SetString(const QString &id, const QStringList &texts) { strings[id] = texts; }

QString TsiLang::Pick(const QStringList &texts) const {
  // Language 3 with the texts {"Sim", "Sí"} reads index 2, gets an empty string and falls back to
  // "Sim". An empty list gives an empty string.
  const QString text = texts.value(activeLanguage - 1);
  return text.isEmpty() ? texts.value(0) : text;
}

QString TsiLang::GetText(const QString &id) const { return Pick(strings.value(id)); }

void TsiLang::Apply() {
  for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
    TComponent *target = Target(Owner(), it.key());
    // A null target fails both casts, so its entry is skipped.
    if (auto *control = dynamic_cast<TControl *>(target)) control->SetCaption(Pick(it.value()));
    if (auto *item = dynamic_cast<TMenuItem *>(target)) item->SetCaption(Pick(it.value()));
  }
  for (auto it = hints.cbegin(); it != hints.cend(); ++it) {
    TComponent *target = Target(Owner(), it.key());
    if (auto *control = dynamic_cast<TControl *>(target)) control->SetHint(Pick(it.value()));
    if (auto *item = dynamic_cast<TMenuItem *>(target)) item->SetHint(Pick(it.value()));
  }
}
