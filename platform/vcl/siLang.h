#pragma once
#include <Classes.h>

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TsiLang;

// The module's language switch: languages by number from 1; changing the
// active one re-translates every form attached to it.
class TsiLangDispatcher : public TComponent {
public:
  explicit TsiLangDispatcher(TComponent *AOwner);
  ~TsiLangDispatcher() override;
  QStringList LangNames() const { return langNames; }
  void SetLangNames(const QStringList &value) { langNames = value; }
  int NumOfLanguages() const { return int(langNames.size()); }
  int ActiveLanguage() const { return activeLanguage; }
  // A number outside 1..NumOfLanguages is ignored.
  void SetActiveLanguage(int value);
  QString Language() const { return langNames.value(activeLanguage - 1); }
  std::function<void(TComponent *Sender)> OnLanguageChanged;

  void Attach(TsiLang *lang);
  void Detach(TsiLang *lang);

private:
  QStringList langNames;
  int activeLanguage = 1;
  std::vector<TsiLang *> clients;
};

// The translation table of one form: captions and hints of its components and
// named strings, one text per language.
class TsiLang : public TComponent {
public:
  explicit TsiLang(TComponent *AOwner);
  ~TsiLang() override;
  TsiLangDispatcher *LangDispatcher() const { return dispatcher; }
  void SetLangDispatcher(TsiLangDispatcher *value);
  int ActiveLanguage() const { return activeLanguage; }
  void SetActiveLanguage(int value);

  // Texts in language order (Portuguese, Spanish, English ...); the component is
  // named as on its form (the form itself by its own name).
  void SetCaption(const QString &componentName, const QStringList &texts);
  void SetHint(const QString &componentName, const QStringList &texts);
  void SetString(const QString &id, const QStringList &texts);
  // The string in the active language (the first language's when it has none
  // there); empty when the id is unknown.
  QString GetText(const QString &id) const;
  QString GetTextOrDefault(const QString &id) const { return GetText(id); }

  // Puts the active language's texts on the form's components.
  void Apply();

private:
  QString Pick(const QStringList &texts) const;
  TsiLangDispatcher *dispatcher = nullptr;
  int activeLanguage = 1;
  QMap<QString, QStringList> captions, hints, strings;
};
