#pragma once
#include <QString>

// Loading and registering libraries by their Windows file names. The Windows
// components that this platform carries itself (the PDF split-and-merge pair, the
// traceability provider's "DLLSafeTrace.dll") are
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

// LoadLibrary's role for the components this platform carries: a handle of the built-in
// component of that file name (folder and letter case ignored), nullptr for any other name.
// Nothing is ever read or loaded from the file itself.
void *LoadBuiltInLibrary(const QString &FileName);
// The export of a built-in component by its exact name (GetProcAddress's role); nullptr for
// a null handle or a name the component does not export.
void *BuiltInProcAddress(void *Library, const QString &ProcName);
// FreeLibrary's role: a built-in component stays, so this only lets the handle go.
void FreeBuiltInLibrary(void *Library);
