// A plug-in in miniature: it carries its own copy of the file layer and looks names up
// among its own exports.
#include "Modules.h"

#include <cstdlib>

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

PROBE_EXPORT int ex_dobro(int x) { return 2 * x; }
extern "C" {
__attribute__((visibility("default"))) int ex_dado = 5;
}
extern "C" int escondida(int x) { return x + std::abs(x); }  // hidden: not an export

PROBE_EXPORT void *ex_instancia() { return HInstance(); }

// The export of that name called with x, or -1 when the name finds none.
PROBE_EXPORT int ex_chama(const char *nome, int x) {
  void *procedimento = GetProcAddress(HInstance(), QString::fromUtf8(nome));
  return procedimento ? reinterpret_cast<int (*)(int)>(procedimento)(x) : -1;
}
