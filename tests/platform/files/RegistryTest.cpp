/*
 * Checks TRegistry, which keeps registry keys as sections of a text file. The fixture points
 * KOVRA_REGISTRY_FILE into a temporary folder, and separate TRegistry objects then meet through
 * that file: what one writes or deletes, another sees.
 */
#include "FilesFixtures.h"
#include "Registry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString importKey = "Software\\Albiron\\preferencias\\NotaEntradaImportacaoXML";

class RegistryTest : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString file = dir.filePath("config/kovra/registry.ini");
  // Members are set up in this order and destroyed in reverse, so the path exists before the
  // variable is set, and the variable is restored before the folder goes.
  ScopedEnv storage{"KOVRA_REGISTRY_FILE", file};
};

TEST_F(RegistryTest, ValuesWrittenUnderAKeyReadBackFromAnotherObject) {
  {
    TRegistry reg;
    reg.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(reg.OpenKey(importKey, true));  // creates the key and the folder of the file
    reg.WriteString("caminho", "/home/fiscal/xml");
    reg.WriteString("caminhoBackup", "/home/fiscal/backup");
    reg.WriteString("caminho", "/home/fiscal/novos");
    reg.CloseKey();
  }
  TRegistry reg;
  // No root is chosen on this object, yet it finds the key, so HKEY_CURRENT_USER is the default.
  ASSERT_TRUE(reg.OpenKey(importKey.toUpper(), false));  // key and value names ignore case
  EXPECT_EQ(reg.ReadString("CAMINHO"), "/home/fiscal/novos");
  EXPECT_EQ(reg.ReadString("caminhoBackup"), "/home/fiscal/backup");
  EXPECT_TRUE(reg.ValueExists("caminhoBackup"));
  EXPECT_FALSE(reg.ValueExists("outro"));
  EXPECT_EQ(reg.ReadString("outro"), "");

  EXPECT_EQ(ReadFile(file),
            "[HKEY_CURRENT_USER\\Software\\Albiron\\preferencias\\NotaEntradaImportacaoXML]\n"
            "caminho=/home/fiscal/novos\n"
            "caminhoBackup=/home/fiscal/backup\n");
}

TEST_F(RegistryTest, KeysOpenAbsoluteOrRelativeAndOnlyCreateWhenAllowed) {
  TRegistry reg;
  EXPECT_FALSE(reg.OpenKey(importKey, false));
  EXPECT_FALSE(reg.KeyExists("Software\\Albiron"));
  // The leading backslash makes the path absolute, and the trailing one is dropped from
  // CurrentPath.
  ASSERT_TRUE(reg.OpenKey("\\" + importKey + "\\", true));
  EXPECT_EQ(reg.CurrentPath(), importKey);
  EXPECT_TRUE(reg.KeyExists("\\Software\\Albiron"));  // a parent exists with its child

  ASSERT_TRUE(reg.OpenKey("Sub", true));  // relative to the open key
  EXPECT_EQ(reg.CurrentPath(), importKey + "\\Sub");
  // With no key open, the next path counts from the root again.
  reg.CloseKey();
  EXPECT_TRUE(reg.OpenKey("Software\\Albiron\\preferencias", false));

  reg.SetRootKey(HKEY_LOCAL_MACHINE);  // another root holds keys of its own
  EXPECT_FALSE(reg.OpenKey(importKey, false));
}

TEST_F(RegistryTest, ReadOnlyKeysRefuseChangesAndValuesCanBeDeleted) {
  TRegistry writer;
  ASSERT_TRUE(writer.OpenKey(importKey, true));
  writer.WriteString("caminho", "/x");

  TRegistry reader;
  EXPECT_FALSE(reader.OpenKeyReadOnly("Software\\Nada"));
  ASSERT_TRUE(reader.OpenKeyReadOnly(importKey));
  EXPECT_EQ(reader.ReadString("caminho"), "/x");
  EXPECT_THROW(reader.WriteString("caminho", "/y"), ERegistryException);
  // On a read-only key a write throws, but a delete just returns false.
  EXPECT_FALSE(reader.DeleteValue("caminho"));

  // Stored as is, the line break would start another key's section in the file.
  EXPECT_THROW(writer.WriteString("caminho", "/y\n[HKEY_CURRENT_USER\\Other]"), ERegistryException);
  EXPECT_TRUE(writer.DeleteValue("caminho"));
  EXPECT_FALSE(writer.DeleteValue("caminho"));
  EXPECT_FALSE(reader.ValueExists("caminho"));
}

}  // namespace
