// The silent abort is the run time's own (SysUtils.h): one class for every layer.
#pragma once

#include "SysUtils.h"
