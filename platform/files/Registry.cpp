/*
 * Keeps registry-like keys and values as sections and entries of an INI text. An object holds just
 * its root, the path of the open key and a read-only mark; the data itself stays in the file. A
 * key given by the caller passes through Absolute and then Section to become a section name.
 * Changes follow the sequence Load, edit, Save, and failures surface as ERegistryException.
 */
#include "Registry.h"

#include "IniFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString TRegistry::StorageFile() {
  // Looked up on each call, so a changed variable takes effect with the next operation; an empty
  // one counts as unset.
  const QString configured = qEnvironmentVariable("KOVRA_REGISTRY_FILE");
  if (!configured.isEmpty()) return configured;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kovra/registry.ini";
}

void TRegistry::SetRootKey(HKEY value) {
  // The open path is relative to the old root and would point at another key under the new one.
  CloseKey();
  rootKey = value;
}

QString TRegistry::RootName() const {
  switch (rootKey) {
    case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER: return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
    case HKEY_USERS: return "HKEY_USERS";
  }
  return {};
}

QString TRegistry::Absolute(const QString &key) const {
  // With "Software\Albiron" open, "preferencias" becomes "Software\Albiron\preferencias", while
  // "\Other\\Key\" becomes "Other\Key" whatever is open. An empty key yields the open key itself.
  QString path = key.startsWith('\\') || currentPath.isEmpty() ? key : currentPath + "\\" + key;
  QStringList parts = path.split('\\', Qt::SkipEmptyParts);
  for (QString &part : parts) part = part.trimmed();
  return parts.join('\\');
}

QString TRegistry::Section(const QString &path) const { return path.isEmpty() ? RootName() : RootName() + "\\" + path; }

TIniText TRegistry::Load() const {
  TIniText text;
  if (!text.Load(StorageFile())) throw ERegistryException(QString("Não foi possível ler %1").arg(StorageFile()));
  return text;
}

void TRegistry::Save(const TIniText &text) const {
  const QString file = StorageFile();
  // The folder may not exist yet on a first run.
  QDir().mkpath(QFileInfo(file).absolutePath());
  if (!text.Save(file)) throw ERegistryException(QString("Não foi possível gravar em %1").arg(file));
}

bool TRegistry::KeyExists(const QString &Key) const {
  // A key also exists when just a deeper section does, which is how parents exist without sections
  // of their own. The added "\" keeps "Software\Alb" from matching "Software\Albiron".
  const QString section = Section(Absolute(Key));
  for (const QString &name : Load().SectionNames())
    if (name.compare(section, Qt::CaseInsensitive) == 0 || name.startsWith(section + "\\", Qt::CaseInsensitive))
      return true;
  return false;
}

bool TRegistry::OpenKey(const QString &Key, bool CanCreate) {
  const QString path = Absolute(Key);
  // The path is already absolute; without the leading "\" KeyExists would put the open key in
  // front of it a second time.
  if (!KeyExists("\\" + path)) {
    if (!CanCreate) return false;
    TIniText text = Load();
    try {
      text.AddSection(Section(path));
    } catch (const EIniFileException &e) {
      throw ERegistryException(e.what());
    }
    Save(text);
  }
  // Set last, so a refused or failed opening leaves the previously open key and its mode in place.
  currentPath = path;
  readOnly = false;
  return true;
}

bool TRegistry::OpenKeyReadOnly(const QString &Key) {
  const QString path = Absolute(Key);
  if (!KeyExists("\\" + path)) return false;
  currentPath = path;
  readOnly = true;
  return true;
}

void TRegistry::CloseKey() {
  currentPath.clear();
  readOnly = false;
}

QString TRegistry::ReadString(const QString &Name) const {
  QString value;
  // A missing value and a stored empty one read alike here; ValueExists tells them apart.
  return Load().Find(Section(currentPath), Name, &value) ? value : QString();
}

bool TRegistry::ValueExists(const QString &Name) const { return Load().Find(Section(currentPath), Name, nullptr); }

void TRegistry::WriteString(const QString &Name, const QString &Value) {
  // Refused before the file is read, with the same message as a name or value that the INI text
  // rejects.
  if (readOnly) throw ERegistryException(QString("Falha ao gravar o valor de '%1'").arg(Name));
  TIniText text = Load();
  try {
    text.Write(Section(currentPath), Name, Value);
  } catch (const EIniFileException &) {
    throw ERegistryException(QString("Falha ao gravar o valor de '%1'").arg(Name));
  }
  Save(text);
}

bool TRegistry::DeleteValue(const QString &Name) {
  if (readOnly) return false;
  TIniText text = Load();
  // Nothing is saved when the value was not there, so the file is left untouched.
  if (!text.DeleteKey(Section(currentPath), Name)) return false;
  Save(text);
  return true;
}
