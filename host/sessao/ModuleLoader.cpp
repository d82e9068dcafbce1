/*
 * Loads one shared library, finds its functions by name and unloads it again. Resolve asks the
 * loaded handle, while Exports parses the file on disk as a 64-bit ELF image and works without
 * Load.
 */
#include "ModuleLoader.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>
#include <elf.h>

ModuleLoader::~ModuleLoader() { Unload(); }

bool ModuleLoader::Load() {
  if (!QFileInfo::exists(path)) {
    error = QString("Módulo não encontrado: %1").arg(path);
    return false;
  }
  // RTLD_NOW binds every undefined function at once, so a missing symbol fails here with a message
  // and not at a later call.
  handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error = QString("Não foi possível carregar o módulo %1: %2").arg(path, QString::fromLocal8Bit(dlerror()));
    return false;
  }
  return true;
}

void *ModuleLoader::Resolve(const QString &name) const {
  return handle ? dlsym(handle, name.toLatin1().constData()) : nullptr;
}

QStringList ModuleLoader::Exports() const {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray image = file.readAll();
  // Compares the size with what is left after off, since adding the two could wrap: in 100 bytes,
  // offset 90 with size 20 fails as 20 > 10.
  auto in = [&](quint64 off, quint64 size) { return off <= quint64(image.size()) && size <= quint64(image.size()) - off; };
  if (!in(0, sizeof(Elf64_Ehdr))) return {};
  const auto *eh = reinterpret_cast<const Elf64_Ehdr *>(image.constData());
  if (memcmp(eh->e_ident, ELFMAG, SELFMAG) != 0 || eh->e_ident[EI_CLASS] != ELFCLASS64) return {};
  if (!in(eh->e_shoff, quint64(eh->e_shnum) * sizeof(Elf64_Shdr))) return {};
  const auto *sections = reinterpret_cast<const Elf64_Shdr *>(image.constData() + eh->e_shoff);
  QStringList names;
  for (int i = 0; i < eh->e_shnum; ++i) {
    const Elf64_Shdr &symtab = sections[i];
    // For a dynamic symbol table, sh_link is the index of the section that holds its names.
    if (symtab.sh_type != SHT_DYNSYM || symtab.sh_link >= eh->e_shnum) continue;
    const Elf64_Shdr &strtab = sections[symtab.sh_link];
    if (!in(symtab.sh_offset, symtab.sh_size) || !in(strtab.sh_offset, strtab.sh_size)) return {};
    const auto *syms = reinterpret_cast<const Elf64_Sym *>(image.constData() + symtab.sh_offset);
    for (quint64 k = 0; k < symtab.sh_size / sizeof(Elf64_Sym); ++k) {
      const Elf64_Sym &s = syms[k];
      // Skips imports (undefined here), data symbols and names that start beyond the string table.
      if (s.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(s.st_info) != STT_FUNC || s.st_name >= strtab.sh_size) continue;
      if (ELF64_ST_BIND(s.st_info) == STB_LOCAL) continue;
      const char *name = image.constData() + strtab.sh_offset + s.st_name;
      if (*name && name[0] != '_') names << QString::fromLatin1(name);
    }
  }
  names.sort();
  names.removeDuplicates();
  return names;
}

void ModuleLoader::Unload() {
  if (!handle) return;
  // LibExit lives in the module's own code, so it has to run before dlclose.
  if (auto libExit = Function<LibExitFn>("LibExit")) libExit();
  dlclose(handle);
  handle = nullptr;
}
