#pragma once
#include <QString>

// The folders and the name of the machine, mapped from the Windows ones that the
// system was written against. Each can be set through the environment:
//
//   KOVRA_TEMP_DIR            the user's temporary folder (GetTempPath); default a
//                             folder of the user's own, private, under $TMPDIR or /tmp
//   KOVRA_WINDOWS_TEMP_DIR    the fixed "C:\WINDOWS\TEMP\" shared with other programs
//                             on the machine; default $TMPDIR or /tmp
//   KOVRA_PROGRAM_DIR         the host program's folder; default the folder of the
//                             running executable
//   KOVRA_COMMON_APPDATA_DIR  the common application data folder; default /var/lib
//   KOVRA_COMPUTER_NAME       the computer name; default the host name
//
// Folders come without a trailing separator, except the temporary folders, which come
// with it, as Windows returns them.

// The user's temporary folder, created when missing; empty when it cannot be had (or
// the default folder exists but is not a private folder of this user).
QString TempFolder();
// "C:\WINDOWS\TEMP\" of this machine.
QString WindowsTempFolder();
QString ProgramFolder();

// The file Name inside Folder. A folder taken from a setting may be written with its
// final separator ("/" or "\") or without it: both name the same file. An empty folder
// gives Name as it stands.
QString FileInFolder(const QString &Folder, const QString &Name);

// Shell folder numbers (CSIDL) the system asks for.
enum : int {
  CSIDL_DESKTOP = 0x0000,
  CSIDL_PERSONAL = 0x0005,  // My Documents
  CSIDL_DESKTOPDIRECTORY = 0x0010,
  CSIDL_APPDATA = 0x001A,
  CSIDL_LOCAL_APPDATA = 0x001C,
  CSIDL_COMMON_APPDATA = 0x0023,
};
// The special folder of that number, without creating it; empty for a number that has
// no counterpart here.
QString SpecialFolder(int csidl);

// The computer's name as Windows gives it: the host name without its domain, at most
// 15 characters.
QString ComputerName();
