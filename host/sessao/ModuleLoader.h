#pragma once
#include <QString>
#include <QStringList>

// One plug-in module loaded with dlopen (RTLD_LOCAL): its exports resolved by name.
class ModuleLoader {
public:
  explicit ModuleLoader(QString path) : path(std::move(path)) {}
  ~ModuleLoader();
  ModuleLoader(const ModuleLoader &) = delete;
  ModuleLoader &operator=(const ModuleLoader &) = delete;

  // Loads the file; false with Error() set when it is missing or cannot be loaded.
  bool Load();
  bool Loaded() const { return handle != nullptr; }
  void *Resolve(const QString &name) const;
  template <class F> F *Function(const QString &name) const {
    return reinterpret_cast<F *>(Resolve(name));
  }
  // The names of every function the module exports, read from its dynamic symbol table.
  QStringList Exports() const;
  // Calls LibExit (when exported) and unloads.
  void Unload();

  const QString &Path() const { return path; }
  const QString &Error() const { return error; }

private:
  QString path;
  void *handle = nullptr;
  QString error;
};

using DBSyncFn = void(void *, void *, void *);
using LibExitFn = void();
using EntryPointFn = void(void *, unsigned char);
