#include "KitConfig.h"
#include "Modules.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(Modules, AModuleCallsOnlyItsOwnExportsByName) {
  const QByteArray path = KOVRA_BUILD_BIN_DIR "/libown_exports_probe.so";
  void *probe = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(probe, nullptr) << dlerror();
  auto instancia = reinterpret_cast<void *(*)()>(dlsym(probe, "ex_instancia"));
  auto chama = reinterpret_cast<int (*)(const char *, int)>(dlsym(probe, "ex_chama"));
  ASSERT_TRUE(instancia && chama);
  EXPECT_EQ(instancia(), probe);  // the module's handle, not the program's
  EXPECT_NE(HInstance(), probe);

  const struct {
    const char *name;
    int expected;
  } cases[] = {
      {"ex_dobro", 42},
      {"", -1},
      {"ex_triplo", -1},
      {"EX_DOBRO", -1},  // letter case counts
      {"ex_dobro ", -1},
      {"escondida", -1},  // a function of the module that it does not export
      {"ex_dado", -1},    // an export that is data
      {"abs", -1},        // reachable from the module, but the C library's
      {"qVersion", -1},   // and Qt's
  };
  for (const auto &c : cases) EXPECT_EQ(chama(c.name, 21), c.expected) << '"' << c.name << '"';
  EXPECT_EQ(GetProcAddress(nullptr, "ex_dobro"), nullptr);
  dlclose(probe);
}

}  // namespace
