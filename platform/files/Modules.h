#pragma once
#include <QString>

// Loading and registering libraries by their Windows file names. The Windows
// components that this platform carries itself (the PDF split-and-merge pair) are
// matched by file name, without regard to folder or case: they always load and need
// no registration. Any other name is tried as a shared library of this machine.

// Whether the library can be loaded (LoadLibrary succeeding); a shared library that
// loads is unloaded again.
bool LibraryLoadable(const QString &FileName);

// regsvr32's role: registers (or unregisters) a COM server. There is no COM here:
// a built-in component needs nothing and answers true; any other file cannot be a
// COM server and answers false.
bool RegisterServer(const QString &FileName, bool Register);
