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

// The module this code is linked into, as the dynamic loader knows it: the role of the
// module's own instance handle (each plug-in carries its own copy of this layer, so each
// gets its own). nullptr when the loader cannot name it.
void *HInstance();

// The procedure that the module exports under exactly this name, letter case included:
// a function defined in the module itself, never a symbol of a library the module uses,
// never data. nullptr for a null module, an empty name or any name that is not such an
// export, so that a configured name can never call anything else.
void *GetProcAddress(void *Module, const QString &ProcName);
