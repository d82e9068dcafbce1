/*
 * Sets Qt up for Brazilian Portuguese and runs the plug-in side of a session. Login opens the one
 * connection, LoadModule hands its handle to a module through DBSync, and CallEntryPoint looks up
 * the exporting module and calls into it. Login has to come before LoadModule, because DBSync
 * works on the open handle. A failure returns false or null and leaves its message in error, and
 * so does an exception thrown by DBSync or an entry point.
 */
#include "HostSession.h"
#include "Instalacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <exception>

bool InstalaTraducoes() {
  // the calendars, the standard dialogs and every number and date Qt writes by itself
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  auto *traducao = new QTranslator(QCoreApplication::instance());
  if (traducao->load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(traducao))
    return true;
  delete traducao;
  return false;
}

QString DefaultModuleDir() {
  const QString dir = qEnvironmentVariable("KOVRA_MODULE_DIR");
  return dir.isEmpty() ? LocalizaInstalacao(QCoreApplication::applicationDirPath()).PastaModulos : dir;
}

HostSession::HostSession(QString moduleDir) : moduleDir(std::move(moduleDir)) {}

HostSession::~HostSession() { UnloadAll(); }

bool HostSession::Login(const LoginParams &params) {
  if (connection.Open(params)) return true;
  error = connection.Error();
  errorDetail = connection.ErrorDetail();
  return false;
}

// A module's failure may arrive as any exception; the host only reports it.
template <class F> static bool Guarded(F &&call, QString &error, const QString &what) {
  try {
    call();
    return true;
  } catch (const std::exception &e) {
    error = QString("%1: %2").arg(what, QString::fromUtf8(e.what()));
  } catch (...) {
    error = QString("%1: falha não identificada no módulo").arg(what);
  }
  return false;
}

ModuleLoader *HostSession::LoadModule(const QString &fileName) {
  auto module = std::make_unique<ModuleLoader>(QDir(moduleDir).filePath(fileName));
  if (!module->Load()) {
    error = module->Error();
    return nullptr;
  }
  auto dbSync = module->Function<DBSyncFn>("DBSync");
  if (!dbSync) {
    error = QString("O módulo %1 não exporta DBSync.").arg(fileName);
    return nullptr;
  }
  if (!connection.PublishSessionParameters()) {
    error = QString("Não foi possível publicar os parâmetros da sessão: %1").arg(connection.Error());
    return nullptr;
  }
  // The module is not in the list yet, so when DBSync throws, the return below destroys it, which
  // calls its LibExit and unloads it.
  const bool ok = Guarded([&] { dbSync(nullptr, connection.Handle(), nullptr); }, error,
                          QString("DBSync de %1").arg(fileName));
  // Runs after a failed DBSync too, so that no parameter rows wait for the next module.
  connection.ClearSessionParameters();
  if (!ok) return nullptr;
  modules.push_back(std::move(module));
  return modules.back().get();
}

ModuleLoader *HostSession::ModuleExporting(const QString &name) const {
  // Searched in load order: of two modules that export the same name, the one loaded first
  // answers.
  for (const auto &m : modules)
    if (m->Resolve(name)) return m.get();
  return nullptr;
}

bool HostSession::CallEntryPoint(const QString &name, bool modal) {
  ModuleLoader *module = ModuleExporting(name);
  if (!module) {
    error = QString("Nenhum módulo carregado exporta %1.").arg(name);
    return false;
  }
  auto entry = module->Function<EntryPointFn>(name);
  return Guarded([&] { entry(nullptr, modal ? 1 : 0); }, error, name);
}

// The destructor calls this before the members go, so each LibExit runs while the connection
// object still exists.
void HostSession::UnloadAll() {
  while (!modules.empty()) modules.pop_back();
}
