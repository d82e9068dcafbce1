#pragma once
#include "HostConnection.h"
#include "ModuleLoader.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The host's side of a working session: its database session and the modules
// it has loaded and bound to that session.
class HostSession {
public:
  explicit HostSession(QString moduleDir);
  ~HostSession();

  bool Login(const LoginParams &params);
  HostConnection &Connection() { return connection; }

  // Loads the module file (e.g. "libfaturix.so") and binds it with DBSync.
  // On failure returns nullptr and sets Error(); nothing is left in the database.
  ModuleLoader *LoadModule(const QString &fileName);
  const std::vector<std::unique_ptr<ModuleLoader>> &Modules() const { return modules; }
  // The loaded module that exports the name, or nullptr.
  ModuleLoader *ModuleExporting(const QString &name) const;
  // Calls an entry point (executa_faturamento, ex_nota_avulsa, Ex_F_NotasFiscais) with its flag.
  bool CallEntryPoint(const QString &name, bool modal);
  // LibExit and unload of every module, in the reverse order of loading.
  void UnloadAll();

  const QString &Error() const { return error; }
  // The technical text behind Error (the server's own), for the message's details.
  const QString &ErrorDetail() const { return errorDetail; }

private:
  QString moduleDir;
  HostConnection connection;
  std::vector<std::unique_ptr<ModuleLoader>> modules;
  QString error, errorDetail;
};

// Makes Portuguese (Brazil) Qt's locale and installs Qt's own translations, so that the
// calendars speak Portuguese and the standard buttons and dialogs read "Sim", "Não",
// "Cancelar"; false when the translations are not installed.
bool InstalaTraducoes();

// The folder the modules are loaded from: KOVRA_MODULE_DIR, else the installation's (the host
// program's folder in a build, lib/kovra beside an installed one).
QString DefaultModuleDir();
