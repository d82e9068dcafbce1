#include "HostBinding.h"

HostBinding Host;

void BindHost(void *handle) {
  Host.Handle = static_cast<PGconn *>(handle);
  ++Host.DBSyncCount;
}
