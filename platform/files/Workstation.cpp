/*
 * Answers where the machine's folders are and what it is called, taking an environment variable
 * first and a system default otherwise. The functions keep no state and read the environment at
 * each call, so a changed variable takes effect at once.
 */
#include "Workstation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString WithSeparator(const QString &folder) { return folder.endsWith('/') ? folder : folder + "/"; }

// An unset variable and an empty one both come back empty, so either selects the default.
QString Configured(const char *variable) { return qEnvironmentVariable(variable); }

// The default folder sits in a place every user writes to: it must be a real folder,
// this user's, closed to the others, or someone else could plant files in it.
bool PrivateFolder(const QString &folder) {
  struct stat info;
  // lstat looks at the entry itself, so a symbolic link to a folder fails the S_ISDIR test below.
  if (lstat(QFile::encodeName(folder).constData(), &info) != 0) {
    if (mkdir(QFile::encodeName(folder).constData(), 0700) != 0) return false;
    if (lstat(QFile::encodeName(folder).constData(), &info) != 0) return false;
  }
  // The mask 077 covers the rights of group and others: mode 0700 leaves 0 and passes, 0750 leaves
  // 050 and is refused.
  return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

}  // namespace

QString TempFolder() {
  const QString configured = Configured("KOVRA_TEMP_DIR");
  if (!configured.isEmpty()) return QDir().mkpath(configured) ? WithSeparator(configured) : QString();
  // The user id in the name keeps users apart: for user 1000 under /tmp the folder is
  // /tmp/kovra-1000.
  const QString folder = QDir::tempPath() + QString("/kovra-%1").arg(getuid());
  return PrivateFolder(folder) ? WithSeparator(folder) : QString();
}

// Unlike TempFolder, this neither creates the folder nor tests it.
QString WindowsTempFolder() {
  const QString configured = Configured("KOVRA_WINDOWS_TEMP_DIR");
  return WithSeparator(configured.isEmpty() ? QDir::tempPath() : configured);
}

QString ProgramFolder() {
  const QString configured = Configured("KOVRA_PROGRAM_DIR");
  if (!configured.isEmpty()) return QDir::cleanPath(configured);
  // /proc/self/exe is Linux's link to the running executable, so the current folder plays no part.
  return QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).absolutePath();
}

QString FileInFolder(const QString &Folder, const QString &Name) {
  if (Folder.isEmpty() || Folder.endsWith('/') || Folder.endsWith('\\')) return Folder + Name;
  return Folder + '/' + Name;
}

QString SpecialFolder(int csidl) {
  switch (csidl) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY: return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case CSIDL_PERSONAL: return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The generic locations carry no application name, as the Windows folders don't.
    case CSIDL_APPDATA: return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    case CSIDL_LOCAL_APPDATA: return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    case CSIDL_COMMON_APPDATA: {
      const QString configured = Configured("KOVRA_COMMON_APPDATA_DIR");
      return configured.isEmpty() ? QString("/var/lib") : QDir::cleanPath(configured);
    }
    default: return {};
  }
}

QString ComputerName() {
  QString name = Configured("KOVRA_COMPUTER_NAME");
  // "caixa01.loja.local" becomes "caixa01"; the cut to 15 below applies to a configured name too.
  if (name.isEmpty()) name = QSysInfo::machineHostName().section('.', 0, 0);
  return name.left(15);
}
