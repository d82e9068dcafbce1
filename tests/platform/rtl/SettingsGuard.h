#pragma once
#include "SysUtils.h"

// Puts the module's locale settings back after a test that changes them.
class SettingsGuard {
public:
  SettingsGuard() : saved(FormatSettings) {}
  ~SettingsGuard() { FormatSettings = saved; }

private:
  TFormatSettings saved;
};
