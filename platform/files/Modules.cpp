#include "Modules.h"

#include "PDFSplitMerge.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace {

bool BuiltIn(const QString &fileName) {
  const QString name = QFileInfo(QString(fileName).replace('\\', '/')).fileName();
  return TPDFSplitMerge::LibraryFiles().contains(name, Qt::CaseInsensitive);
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
