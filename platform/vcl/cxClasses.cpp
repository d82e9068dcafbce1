/*
 * Keeps one process-wide localizer that turns resource names into texts from an INI file, and a
 * repository of named styles. Constructing a localizer makes it the active one, LoadFromFile fills
 * it, and cxGetResourceString asks it or falls back to the caller's default.
 */
#include "cxClasses.h"

#include <QFile>
#include <QTextStream>

namespace {
TcxLocalizer *activeLocalizer = nullptr;
}

TcxLocalizer::TcxLocalizer(TComponent *AOwner) : TComponent(AOwner) { activeLocalizer = this; }

TcxLocalizer::~TcxLocalizer() {
  // A localizer replaced by a later one must not clear the newer pointer.
  if (activeLocalizer == this) activeLocalizer = nullptr;
}

void TcxLocalizer::LoadFromFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) throw Exception(QStringLiteral("Não foi possível abrir o arquivo \"%1\"").arg(path));
  // Cleared only once the file is open, so a failed load keeps the previous texts.
  languages.clear();
  texts.clear();
  QTextStream in(&file);
  QString section;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(';')) continue;
    if (line.startsWith('[') && line.endsWith(']')) {
      section = line.mid(1, line.size() - 2);
      languages << section;
      continue;
    }
    const int equals = line.indexOf('=');
    // Splits at the first "=" only: "a=b=c" stores "b=c" under "a".
    if (equals > 0 && !section.isEmpty()) texts[section][line.left(equals).trimmed()] = line.mid(equals + 1);
  }
  fileName = path;
  // Clamps again for the new file: index 3 becomes 1 with two languages.
  SetLanguageIndex(languageIndex);
}

void TcxLocalizer::SetLanguageIndex(int value) {
  languageIndex = languages.isEmpty() ? 0 : std::clamp(value, 0, int(languages.size()) - 1);
}

QString TcxLocalizer::Translate(const QString &resource, const QString &defaultText) const {
  if (!active || languages.isEmpty()) return defaultText;
  return texts.value(languages[languageIndex]).value(resource, defaultText);
}

QString cxGetResourceString(const QString &resource, const QString &defaultText) {
  return activeLocalizer ? activeLocalizer->Translate(resource, defaultText) : defaultText;
}

TcxStyle *TcxStyleRepository::CreateStyle(const QString &name) {
  auto *style = new TcxStyle(this);
  style->SetName(name);
  return style;
}

int TcxStyleRepository::Count() const { return ComponentCount(); }

// The cast relies on the repository owning nothing but styles.
TcxStyle *TcxStyleRepository::Styles(int index) const { return static_cast<TcxStyle *>(Components(index)); }
