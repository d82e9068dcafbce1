#pragma once
// The only symbols a module shows the host: plain C functions.
#define KOVRA_EXPORT extern "C" __attribute__((visibility("default")))
