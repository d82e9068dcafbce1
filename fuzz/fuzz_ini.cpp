// INI text (settings files a clerk may edit): every typed read, and a write back.
#include "IniFiles.h"

#include <cstdint>

// Feeds arbitrary bytes as INI text to an in-memory file, reads each key it lists as integer,
// float, boolean and string, and writes the string back. Names are gathered in local lists first,
// so the writes do not disturb the loops. EIniFileException from a write is an accepted answer; an
// exception from elsewhere ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  TMemIniFile ini(QString{});
  ini.SetStrings(text.split('\n'));
  QStringList sections;
  ini.ReadSections(sections);
  for (const QString &section : sections) {
    QStringList keys, values;
    ini.ReadSection(section, keys);
    ini.ReadSectionValues(section, values);
    for (const QString &key : keys) {
      ini.ReadInteger(section, key, 0);
      ini.ReadFloat(section, key, 0);
      ini.ReadBool(section, key, false);
      try {
        ini.WriteString(section, key, ini.ReadString(section, key, {}));
      } catch (const EIniFileException &) {
      }
    }
  }
  QStringList lines;
  ini.GetStrings(lines);
  return 0;
}
