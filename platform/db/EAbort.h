// The silent abort of the Delphi run time: raised to end the user's whole action
// without any message. Event wrappers catch it and show nothing.
#pragma once

#include <exception>

class EAbort : public std::exception {
public:
  // The run time's standard text, which generic handlers report when they catch it.
  const char *what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void Abort() { throw EAbort(); }
