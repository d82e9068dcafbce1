#pragma once
#include <libpq-fe.h>

// The database handle the host hands to a module through DBSync. Every module
// holds its own binding (each carries its own copy of the framework).
struct HostBinding {
  PGconn *Handle = nullptr;
  int DBSyncCount = 0;
};

extern HostBinding Host;

void BindHost(void *handle);
