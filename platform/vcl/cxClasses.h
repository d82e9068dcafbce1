#pragma once
#include "Controls.h"

#include <QMap>

// The DevExpress localizer: the controls' own texts, per language, from an INI
// file whose sections are the languages in file order.
class TcxLocalizer : public TComponent {
public:
  explicit TcxLocalizer(TComponent *AOwner);
  ~TcxLocalizer() override;
  QString FileName() const { return fileName; }
  void SetFileName(const QString &value) { fileName = value; }
  void LoadFromFile(const QString &path);
  QStringList Languages() const { return languages; }
  int LanguageIndex() const { return languageIndex; }
  // Clamped to the languages the file has.
  void SetLanguageIndex(int value);
  bool Active() const { return active; }
  void SetActive(bool value) { active = value; }
  // The text of a resource in the chosen language, or the default when the
  // localizer is off or has no such text.
  QString Translate(const QString &resource, const QString &defaultText) const;

private:
  QString fileName;
  QStringList languages;
  QMap<QString, QMap<QString, QString>> texts;
  int languageIndex = 0;
  bool active = false;
};

// The texts that the grids draw themselves go through the active localizer.
QString cxGetResourceString(const QString &resource, const QString &defaultText);

// A grid style: font, background and text colour.
class TcxStyle : public TComponent {
public:
  explicit TcxStyle(TComponent *AOwner) : TComponent(AOwner) {}
  TFont *Font() { return &font; }
  TColor Color() const { return color; }
  void SetColor(TColor value) { color = value; }
  TColor TextColor() const { return textColor; }
  void SetTextColor(TColor value) { textColor = value; }

private:
  TFont font;
  TColor color = clWindow;
  TColor textColor = clWindowText;
};

class TcxStyleRepository : public TComponent {
public:
  using TComponent::TComponent;
  TcxStyle *CreateStyle(const QString &name);
  int Count() const;
  TcxStyle *Styles(int index) const;
};
