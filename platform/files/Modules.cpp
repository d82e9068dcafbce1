#include "Modules.h"

#include "DLLSafeTrace.h"
#include "PDFSplitMerge.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>

namespace {

QString FileOf(const QString &fileName) { return QFileInfo(QString(fileName).replace('\\', '/')).fileName(); }

// The built-in components that export procedures, each a static handle.
struct TBuiltInLibrary {
  const char *file;
  const char *procName;
  void *proc;
};
const TBuiltInLibrary BuiltInLibraries[] = {
    {"DLLSafeTrace.dll", "envioXML", reinterpret_cast<void *>(static_cast<TEnvioXML>(&envioXML))},
};

const TBuiltInLibrary *Exporting(const QString &fileName) {
  const QString name = FileOf(fileName);
  for (const TBuiltInLibrary &b : BuiltInLibraries)
    if (name.compare(QLatin1String(b.file), Qt::CaseInsensitive) == 0) return &b;
  return nullptr;
}

bool BuiltIn(const QString &fileName) {
  return TPDFSplitMerge::LibraryFiles().contains(FileOf(fileName), Qt::CaseInsensitive) || Exporting(fileName);
}

}  // namespace

bool LibraryLoadable(const QString &FileName) {
  if (BuiltIn(FileName)) return true;
  void *handle = dlopen(QFile::encodeName(FileName).constData(), RTLD_LAZY | RTLD_LOCAL);
  if (!handle) return false;
  dlclose(handle);
  return true;
}

bool RegisterServer(const QString &FileName, bool Register) { return BuiltIn(FileName); }

void *HInstance() {
  Dl_info self{};
  if (!dladdr(reinterpret_cast<void *>(&HInstance), &self)) return nullptr;
  // A module already loaded is found by its file without being loaded again; the program
  // itself is not found by name and answers to the null name.
  void *handle = self.dli_fname ? dlopen(self.dli_fname, RTLD_LAZY | RTLD_NOLOAD) : nullptr;
  if (!handle) handle = dlopen(nullptr, RTLD_LAZY);
  if (handle) dlclose(handle);  // the module stays loaded: this code runs inside it
  return handle;
}

void *GetProcAddress(void *Module, const QString &ProcName) {
  if (!Module || ProcName.isEmpty()) return nullptr;
  const QByteArray name = ProcName.toUtf8();
  dlerror();
  void *address = dlsym(Module, name.constData());
  if (!address) return nullptr;
  // dlsym also searches the libraries the module depends on: the symbol must be the
  // module's own function of that very name.
  link_map *module = nullptr;
  Dl_info found{};
  void *entry = nullptr;
  if (dlinfo(Module, RTLD_DI_LINKMAP, &module) != 0 || !module || !dladdr1(address, &found, &entry, RTLD_DL_SYMENT) ||
      !entry)
    return nullptr;
  const auto *symbol = static_cast<const ElfW(Sym) *>(entry);
  Dl_info own{};
  const bool inModule = dladdr(reinterpret_cast<void *>(module->l_ld), &own) && own.dli_fbase == found.dli_fbase;
  const bool function = ELF64_ST_TYPE(symbol->st_info) == STT_FUNC;
  const bool sameName = found.dli_sname && name == found.dli_sname;
  return inModule && function && sameName ? address : nullptr;
}

void *LoadBuiltInLibrary(const QString &FileName) {
  return const_cast<TBuiltInLibrary *>(Exporting(FileName));
}

void *BuiltInProcAddress(void *Library, const QString &ProcName) {
  for (const TBuiltInLibrary &b : BuiltInLibraries)
    if (Library == &b) return ProcName == QLatin1String(b.procName) ? b.proc : nullptr;
  return nullptr;
}

void FreeBuiltInLibrary(void *) {}
