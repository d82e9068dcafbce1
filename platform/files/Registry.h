#pragma once
#include "IniText.h"

#include <QString>
#include <stdexcept>

// The registry's root keys. All of them live in the one stand-in file, each as the
// first part of its keys' section names.
enum HKEY { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS };

class ERegistryException : public std::runtime_error {
public:
  explicit ERegistryException(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The Windows registry's role for the per-machine preferences: an INI file in which
// each key is a section ("[HKEY_CURRENT_USER\Software\Albiron\preferencias]") and each
// string value an entry. The file is $KOVRA_REGISTRY_FILE, else
// $XDG_CONFIG_HOME/kovra/registry.ini (~/.config/kovra/registry.ini). Names of keys and
// values ignore case, as in the registry. Every call reads the file and every change is
// written at once, so two objects (or two programs) share what they write.
class TRegistry {
public:
  TRegistry() = default;

  HKEY RootKey() const { return rootKey; }
  void SetRootKey(HKEY value);  // closes the open key
  QString CurrentPath() const { return currentPath; }
  static QString StorageFile();

  // Key: absolute when it starts with "\", else relative to the open key. Opens the
  // key, creating it (and its parents) when CanCreate is set; false when it does not
  // exist and may not be created.
  bool OpenKey(const QString &Key, bool CanCreate);
  bool OpenKeyReadOnly(const QString &Key);
  void CloseKey();
  bool KeyExists(const QString &Key) const;

  // Values of the open key (of the root key when none is open). A missing value reads
  // as the empty text.
  QString ReadString(const QString &Name) const;
  void WriteString(const QString &Name, const QString &Value);
  bool ValueExists(const QString &Name) const;
  bool DeleteValue(const QString &Name);

private:
  QString RootName() const;
  QString Absolute(const QString &key) const;  // path below the root, without outer "\"
  QString Section(const QString &path) const;
  TIniText Load() const;
  void Save(const TIniText &text) const;

  HKEY rootKey = HKEY_CURRENT_USER;
  QString currentPath;
  bool readOnly = false;
};
