// Exports of the invoicing module.
#include "HostBinding.h"
#include "ModuleExport.h"

KOVRA_EXPORT void DBSync(void *, void *handle, void *) { BindHost(handle); }

KOVRA_EXPORT void LibExit() { Host = HostBinding{}; }
