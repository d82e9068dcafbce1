/*
 * Checks how TIniFile and TMemIniFile read settings and what exact bytes they leave on disk. Most
 * tests put a small file in a temporary folder, go through the class, and then compare values or
 * the raw file, so a stray change to a comment, blank line or encoding shows up. A TIniFile write
 * reaches the file at once, whereas TMemIniFile keeps its changes until UpdateFile, or serves
 * without a file through SetStrings and GetStrings.
 */
#include "FilesFixtures.h"
#include "IniFiles.h"

#include <QTemporaryDir>
#include <cfloat>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder, which
// QTemporaryDir removes afterwards.
class IniFilesTest : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString Path(const QString &name) const { return dir.filePath(name); }
};

// A Windows settings file: CRLF line ends, ANSI (Latin-1) text, comments and odd spacing.
const QByteArray windowsFile =
    "; configuração do componente\r\n"
    "[NFe]\r\n"
    "  IntervaloConsulta = 7000  \r\n"
    "Diretorio=C:\\Notas\\Saída\r\n"
    "\r\n"
    "[Certificado]\r\n"
    "; escolhido na instalação\r\n"
    "Nome=Empresa\r\n";

TEST_F(IniFilesTest, WritingChangesOnlyTheLinesItTouches) {
  const QString file = Path("nfeConfig.ini");
  // The literal is UTF-8 in the source, so it is converted first: "ã" goes to disk as the single
  // byte E3 instead of C3 A3.
  WriteFile(file, QString::fromUtf8(windowsFile).toLatin1());
  TIniFile ini(file);

  // Section and key are found in any letter case, and the blanks around the key and the value are
  // not part of them.
  EXPECT_EQ(ini.ReadString("nfe", "intervaloconsulta", "5000"), "7000");
  EXPECT_EQ(ini.ReadString("NFe", "Diretorio", ""), QString::fromUtf8("C:\\Notas\\Saída"));

  ini.WriteString("NFE", "INTERVALOCONSULTA", "5000");  // keeps the key as the file spells it
  ini.WriteString("nfe", "NumeroTentativas", "2");      // goes to the end of its section
  ini.WriteString("Impressao", "Printer", "HP");        // a new section at the end

  // Only the rewritten line loses its odd spacing. The added key goes ahead of the blank line that
  // closes [NFe], and the new section gets a blank line before it.
  const QByteArray expected =
      "; configuração do componente\r\n"
      "[NFe]\r\n"
      "IntervaloConsulta=5000\r\n"
      "Diretorio=C:\\Notas\\Saída\r\n"
      "NumeroTentativas=2\r\n"
      "\r\n"
      "[Certificado]\r\n"
      "; escolhido na instalação\r\n"
      "Nome=Empresa\r\n"
      "\r\n"
      "[Impressao]\r\n"
      "Printer=HP\r\n";
  EXPECT_EQ(ReadFile(file), QString::fromUtf8(expected).toLatin1());  // still Latin-1, still CRLF
}

TEST_F(IniFilesTest, TypedReadsFollowDelphi) {
  const QString file = Path("values.ini");
  WriteFile(file,
            "[S]\nempty=\nspaced=  a b  \ndec=42\nneg=-7\ndollar=$1F\nzerox=0x1f\nbad=12abc\n"
            "one=1\nzero=0\ntwo=2\nword=True\ncomma=1,5\npoint=2.25\ngrouped=1.234,5\n"
            "int64min=-9223372036854775808\nsigns=- -5\nsignsmin=- -9223372036854775808\nintmin=-2147483648\n"
            "mask=$FFFFFFFF\n");
  TIniFile ini(file);

  EXPECT_EQ(ini.ReadString("S", "missing", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("S", "empty", "dflt"), "");  // present but empty is not missing
  EXPECT_EQ(ini.ReadString("s", "SPACED", ""), "a b");
  EXPECT_EQ(ini.ReadString("Other", "dec", "dflt"), "dflt");

  struct IntCase { const char *key; int expected; };
  // The default of 99 marks what is refused: trailing letters, an empty value, a doubled sign, or
  // a number outside 32 bits. Hexadecimal works with either prefix, so $1F is 16 + 15 = 31, and
  // $FFFFFFFF is taken as a 32-bit pattern, hence -1.
  for (const IntCase &c : {IntCase{"dec", 42}, {"neg", -7}, {"dollar", 31}, {"zerox", 31}, {"bad", 99},
                           {"empty", 99}, {"missing", 99}, {"int64min", 99}, {"signs", 99},
                           {"signsmin", 99}, {"intmin", INT_MIN}, {"mask", -1}})
    EXPECT_EQ(ini.ReadInteger("S", c.key, 99), c.expected) << c.key;

  // A Boolean is an integer other than zero; "True" is not an integer and gives the default.
  struct BoolCase { const char *key; bool whenDefaultFalse, whenDefaultTrue; };
  // Each key is read with both defaults, since only a value that was really understood gives the
  // same answer twice.
  for (const BoolCase &c : {BoolCase{"one", true, true}, {"zero", false, false}, {"two", true, true},
                            {"word", false, true}, {"missing", false, true}}) {
    EXPECT_EQ(ini.ReadBool("S", c.key, false), c.whenDefaultFalse) << c.key;
    EXPECT_EQ(ini.ReadBool("S", c.key, true), c.whenDefaultTrue) << c.key;
  }

  EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "comma", 0), 1.5);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "point", 0), 2.25);
  // A comma or a point alone is a decimal separator, but "1.234,5" has both and is refused. The
  // default of -1 tells this apart from a parsed number.
  EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "grouped", -1), -1);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "word", -1), -1);
}

TEST_F(IniFilesTest, TypedWritesReadBack) {
  const QString file = Path("typed.ini");
  {
    TIniFile ini(file);
    ini.WriteInteger("T", "i", -12);
    ini.WriteBool("T", "b", true);
    ini.WriteFloat("T", "f", 1234.5678);
  }
  // The number is written with a decimal comma and the Boolean as 1; the reads below must accept
  // both forms.
  EXPECT_EQ(ReadFile(file), "[T]\ni=-12\nb=1\nf=1234,5678\n");
  TIniFile ini(file);
  EXPECT_EQ(ini.ReadInteger("T", "i", 0), -12);
  EXPECT_TRUE(ini.ReadBool("T", "b", false));
  EXPECT_DOUBLE_EQ(ini.ReadFloat("T", "f", 0), 1234.5678);
}

TEST_F(IniFilesTest, SectionsAndKeysAreListedErasedAndDeleted) {
  const QString file = Path("sections.ini");
  WriteFile(file, "[A]\nx=1\n; note\ny=2\n[Empty]\n[B]\nz=3\n[a]\nlater=9\n");
  TIniFile ini(file);

  QStringList list;
  ini.ReadSections(list);
  EXPECT_EQ(list, QStringList({"A", "Empty", "B"}));  // the duplicate [a] counts once
  // The list still holds the three section names from the call before, so this also shows that the
  // old contents are replaced.
  ini.ReadSection("a", list);
  EXPECT_EQ(list, QStringList({"x", "y"}));  // the first of duplicate sections wins
  ini.ReadSectionValues("A", list);
  EXPECT_EQ(list, QStringList({"x=1", "y=2"}));
  EXPECT_TRUE(ini.SectionExists("b"));
  EXPECT_FALSE(ini.SectionExists("Empty"));  // a section without keys does not count
  EXPECT_TRUE(ini.ValueExists("A", "Y"));
  EXPECT_FALSE(ini.ValueExists("A", "note"));

  ini.DeleteKey("A", "x");
  ini.EraseSection("B");
  // Deleting x leaves the note beneath it, and erasing [B] takes its header and keys but nothing
  // of its neighbours.
  EXPECT_EQ(ReadFile(file), "[A]\n; note\ny=2\n[Empty]\n[a]\nlater=9\n");
}

TEST_F(IniFilesTest, IniFileSharesItsFileAndMemIniFileWaitsForUpdate) {
  const QString file = Path("shared.ini");
  TIniFile first(file), second(file);
  first.WriteString("S", "k", "v1");
  EXPECT_EQ(second.ReadString("S", "k", ""), "v1");

  TMemIniFile memory(file);
  memory.WriteString("S", "k", "v2");
  // The change exists only inside memory so far, so the file still gives v1.
  EXPECT_EQ(first.ReadString("S", "k", ""), "v1");
  memory.UpdateFile();
  EXPECT_EQ(first.ReadString("S", "k", ""), "v2");
}

TEST_F(IniFilesTest, MemIniFileBuildsAndReadsTextKeptElsewhere) {
  TMemIniFile built("");
  built.WriteString("CheckBox1", "Checked", "True");
  built.WriteString("CheckBox2", "Checked", "False");
  QStringList text;
  built.GetStrings(text);
  EXPECT_EQ(text, QStringList({"[CheckBox1]", "Checked=True", "", "[CheckBox2]", "Checked=False"}));

  TMemIniFile read("");
  // The whole text arrives as one list item, so SetStrings has to split it at the line ends inside
  // it.
  read.SetStrings({text.join("\r\n")});  // a blob's text, with its line ends
  EXPECT_EQ(read.ReadString("checkbox2", "checked", "?"), "False");
  EXPECT_EQ(read.ReadString("CheckBox3", "Checked", "?"), "?");
}

TEST_F(IniFilesTest, WhatALineCannotHoldIsRefusedAndTheFileKept) {
  const QString file = Path("guarded.ini");
  WriteFile(file, "[S]\nk=v\n");
  TIniFile ini(file);
  // A value from outside must not add keys or sections of its own.
  EXPECT_THROW(ini.WriteString("S", "k", "x\n[Admin]\nrole=all"), EIniFileException);
  // Written out as "a=b=v", this would read back as key "a" with the value "b=v".
  EXPECT_THROW(ini.WriteString("S", "a=b", "v"), EIniFileException);
  EXPECT_THROW(ini.WriteString("S", " ", "v"), EIniFileException);
  EXPECT_THROW(ini.WriteString("S]\n[T", "k", "v"), EIniFileException);
  EXPECT_EQ(ReadFile(file), "[S]\nk=v\n");

  TIniFile nowhere(Path("missing-folder/x.ini"));
  // Reading from a file that cannot exist quietly gives the default; only the write reports the
  // missing folder.
  EXPECT_EQ(nowhere.ReadString("S", "k", "d"), "d");
  EXPECT_THROW(nowhere.WriteString("S", "k", "v"), EIniFileException);
}

}  // namespace
