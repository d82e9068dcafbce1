// Folders, documents, programs, component registration, PDF merging, the workstation's
// name, file-name cleaning, text splitting and the text scrambler.
#include "Dialogs.h"
#include "FilesFixtures.h"
#include "PDFSplitMerge.h"
#include "Shell.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "Workstation.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two upper-case digits with a leading zero, the form scrambled texts use: 10 gives "0A" and 0
// gives "00".
QString Hex(int value) { return QString::number(value, 16).toUpper().rightJustified(2, u'0'); }

TEST(CriptografaTexto, ScrambledTextsComeBack) {
  QString everyCode;
  // Starts at 1 because code 0 does not survive in general; TheKeyIsASetting pins down what
  // becomes of it.
  for (int code = 1; code <= 255; ++code) everyCode += QChar(char16_t(code));
  for (const QString &text : {QString("chave-homologacao-123"), QString::fromUtf8("Ação Çé ÿ"), everyCode}) {
    QString scrambled, plain;
    CriptografaTexto("E", text, "", scrambled);
    // Two digits hold the start value and two more hold each character, so the 21 characters of
    // "chave-homologacao-123" give 2 + 42 = 44.
    EXPECT_EQ(scrambled.size(), 2 + 2 * text.size());
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]*$").match(scrambled).hasMatch()) << scrambled.toStdString();
    CriptografaTexto("D", scrambled, "", plain);
    EXPECT_EQ(plain, text);
  }

  // Whatever start value is drawn, "ÿ" comes back (a state of FF before it would read as a NUL).
  for (int i = 0; i < 2000; ++i) {
    QString scrambled, plain;
    CriptografaTexto("E", QString::fromUtf8("ÿÿ"), "", scrambled);
    CriptografaTexto("D", scrambled, "", plain);
    // Stops at the first failure and prints the scrambled text. Its first two digits are the start
    // value that was drawn, without which a failure could not be repeated.
    ASSERT_EQ(plain, QString::fromUtf8("ÿÿ")) << scrambled.toStdString();
  }

  // A fresh start value at each call.
  QSet<QString> results;
  for (int i = 0; i < 20; ++i) {
    QString scrambled;
    CriptografaTexto("E", "segredo", "", scrambled);
    results << scrambled;
  }
  // Two calls may draw the same start value by chance, so the test asks for more than one distinct
  // result and not for 20.
  EXPECT_GT(results.size(), 1);
}

TEST(CriptografaTexto, OperationsKeysAndLimits) {
  // Starts non-empty to show that an unknown operation clears the result. The operation letter is
  // case-sensitive: "e" and "d" do nothing else.
  QString result = "left over";
  for (const char *operation : {"e", "d", "X", ""}) {
    CriptografaTexto(operation, "texto", "", result);
    EXPECT_EQ(result, "") << operation;
  }

  QString scrambled, plain;
  CriptografaTexto("E", "texto", "prefixo", scrambled);
  CriptografaTexto("D", scrambled, "prefixo", plain);
  EXPECT_EQ(plain, "texto");
  CriptografaTexto("D", scrambled, "", plain);
  EXPECT_NE(plain, "texto") << "the caller's prefix is part of the key";

  const QString euro = QString::fromUtf8("€");
  CriptografaTexto("E", euro, "", scrambled);
  CriptografaTexto("D", scrambled, "", plain);
  EXPECT_NE(plain, euro) << "a character above code 255 does not come back";

  CriptografaTexto("E", "", "", scrambled);
  // An empty text still yields the start value, but that output cannot be turned back: with no
  // character after it, the decoding raises EConvertError.
  EXPECT_EQ(scrambled.size(), 2);
  EXPECT_THROW(CriptografaTexto("D", scrambled, "", plain), EConvertError) << "only the start value";
  // "0A" is a valid start value and "ZZ" is not hexadecimal, so the failure comes from the first
  // character's digits.
  EXPECT_THROW(CriptografaTexto("D", "0AZZ", "", plain), EConvertError);
}

TEST(CriptografaTexto, TheKeyIsASetting) {
  QString scrambled, plain;
  CriptografaTexto("E", "chave do boleto", "", scrambled);
  {
    // The text scrambled before this change no longer comes back, so the setting must be read at
    // the call and not kept from an earlier one. Changing it on an installation makes stored texts
    // unreadable.
    ScopedEnv key("KOVRA_TEXT_SCRAMBLE_KEY", "outra chave da instalacao, com 47 caracteres!!");
    CriptografaTexto("D", scrambled, "", plain);
    EXPECT_NE(plain, "chave do boleto");
    CriptografaTexto("E", "chave do boleto", "", scrambled);
    CriptografaTexto("D", scrambled, "", plain);
    EXPECT_EQ(plain, "chave do boleto");

    // A character of code 0 comes back as 255, except after a scrambled FF.
    const int first = u'o';
    // 'o' is 6F and 0A xor 6F is 65, so the text is "0A65". Undoing the xor gives 0A again, equal
    // to the start value; that zero difference reads as 255.
    CriptografaTexto("D", "0A" + Hex(10 ^ first), "", plain);
    EXPECT_EQ(plain, QString(QChar(char16_t(255))));
    // Here the text is "FF6F": undoing the xor gives 0 after a state of FF, the one case that
    // yields code 0.
    CriptografaTexto("D", "FF" + Hex(0 ^ first), "", plain);
    EXPECT_EQ(plain, QString(QChar(char16_t(0))));
  }
  ScopedEnv wrong("KOVRA_TEXT_SCRAMBLE_KEY", QString::fromUtf8("chave com ç"));
  EXPECT_THROW(CriptografaTexto("E", "x", "", scrambled), Exception);
}

TEST(DivideTexto, LineBreaksGoAndEveryDelimiterSplits) {
  struct Case {
    const char *text, *delimiter;
    QStringList expected;
  };
  // Line breaks are removed and do not split: "a;b\r\nc" becomes "a;bc" and gives "a" and "bc".
  // Each character of the delimiter string splits by itself, neighbouring or trailing delimiters
  // leave empty pieces, and an empty text gives one empty piece.
  for (const Case &c : {Case{"a;b\r\nc", ";", {"a", "bc"}}, Case{"", ";", {""}}, Case{"a,,b;c", ",;", {"a", "", "b", "c"}},
                        Case{"x\ry\nz;", ";", {"xyz", ""}}}) {
    // The old entry must disappear, as the pieces replace the list's content instead of being
    // appended.
    QStringList pieces{"left over"};
    DivideTexto(c.text, c.delimiter, pieces);
    EXPECT_EQ(pieces, c.expected) << c.text;
  }
}

TEST(RemoveCaracteresNomeArquivo, ReservedCharactersBecomeDashes) {
  // Nine characters are replaced one for one, so the length stays the same; the space, the dot and
  // the accented letter are kept.
  EXPECT_EQ(RemoveCaracteresNomeArquivo(QString::fromUtf8("a\"b*c/d:e<f>g?h\\i|j k.ç")), QString::fromUtf8("a-b-c-d-e-f-g-h-i-j k.ç"));
}

TEST(RetornaNomeComputador, TheRemoteClientWhenItHasAUsableName) {
  ScopedEnv computer("KOVRA_COMPUTER_NAME", "estacao07");
  struct Case {
    QString client, expected;
  };
  // A usable client name is upper-cased but keeps its spaces. Length is judged without them: " abc
  // " has six characters yet falls back like "abc". The fallback name is upper-cased too.
  for (const Case &c : {Case{"thin01", "THIN01"}, Case{" thin02 ", " THIN02 "}, Case{"Console", "ESTACAO07"},
                        Case{"abc", "ESTACAO07"}, Case{" abc  ", "ESTACAO07"}, Case{"MS Sans Serif", "ESTACAO07"},
                        Case{"th?n01", "ESTACAO07"}, Case{QString::fromUtf8("thÿn01"), "ESTACAO07"},
                        Case{"   ", "ESTACAO07"}, Case{QString(), "ESTACAO07"}}) {
    ScopedEnv client("ClientName", c.client);
    EXPECT_EQ(RetornaNomeComputador(), c.expected) << c.client.toStdString();
  }
}

class MachineRoutines : public ::testing::Test {
protected:
  MachineRoutines() {
    // Records what would be handed to the desktop, so that no viewer or printer starts. The
    // handler captures this, which is why the destructor must put the previous one back before the
    // members go.
    previous = SetShellHandler([this](TShellVerb verb, const QString &file) { handed << qMakePair(verb, file); });
  }
  ~MachineRoutines() override { SetShellHandler(previous); }
  QString Path(const QString &name) const { return dir.filePath(name); }
  void Write(const QString &name, const QByteArray &bytes) { WriteFile(Path(name), bytes); }

  QTemporaryDir dir;
  TScriptedDialogs dialogs;
  TShellHandler previous;
  QList<QPair<TShellVerb, QString>> handed;
};

TEST_F(MachineRoutines, Folders) {
  ScopedEnv temp("KOVRA_TEMP_DIR", Path("temp"));
  ScopedEnv common("KOVRA_COMMON_APPDATA_DIR", Path("comum"));
  // The temporary folder comes back with a trailing slash and the common one without, so callers
  // append file names differently.
  EXPECT_EQ(RetornaDiretorioTemporario(), Path("temp") + "/");
  EXPECT_EQ(RetornaDiretorioDadosComuns(), Path("comum"));
  EXPECT_EQ(RetornaDiretorioEspecial(CSIDL_COMMON_APPDATA), Path("comum"));
  EXPECT_EQ(RetornaDiretorioEspecial(0x7F), "");
}

TEST_F(MachineRoutines, DocumentsGoToTheirProgramAndProgramsNeverRun) {
  Write("nota.pdf", "%PDF-1.4\n");
  EXPECT_TRUE(AbreArquivo(Path("nota.pdf")));
  EXPECT_TRUE(ImprimeArquivo(Path("nota.pdf")));
  // A missing file is reported by a false result and is not handed on, unlike the refused script
  // below, which raises EShellRefused.
  EXPECT_FALSE(AbreArquivo(Path("falta.pdf")));
  EXPECT_FALSE(ImprimeArquivo(Path("falta.pdf")));
  EXPECT_EQ(handed, (QList<QPair<TShellVerb, QString>>{{svOpen, Path("nota.pdf")}, {svPrint, Path("nota.pdf")}}));

  Write("danfe.pdf", "#!/bin/sh\ntouch pwned\n");  // a script named as a document
  EXPECT_THROW(AbreArquivo(Path("danfe.pdf")), EShellRefused);
  EXPECT_THROW(ImprimeArquivo(Path("danfe.pdf")), EShellRefused);
  EXPECT_EQ(handed.size(), 2);
}

TEST_F(MachineRoutines, ProgramArgumentsAreNeverAShellLine) {
  // Passed through a shell, this name would end at the semicolon and run a second touch. As one
  // argument it creates a single file with that literal name. The second file is looked for in
  // both the test folder and the working directory.
  const QString name = Path("a b; touch injetado");
  EXPECT_TRUE(ExecutaComoAdministrador("touch", {name}));
  EXPECT_TRUE(QFile::exists(name));
  EXPECT_FALSE(QFile::exists(Path("injetado")));
  EXPECT_FALSE(QFile::exists("injetado"));
  EXPECT_FALSE(ExecutaComoAdministrador(Path("nao-existe"), {}));
}

TEST_F(MachineRoutines, ComponentRegistrationIsReportedAsItIs) {
  RegistraDLL(Path("nao-existe.dll"), true, true);  // cannot be loaded: not a word
  EXPECT_TRUE(dialogs.Calls().empty());

  RegistraDLL("C:\\Albiron\\PDFSplitMerge.DLL", true, false);  // built in: nothing to say unless asked
  EXPECT_TRUE(dialogs.Calls().empty());
  RegistraDLL("C:\\Albiron\\PDFSplitMerge.DLL", false, true);
  // Calls() accumulates over the whole test, hence the counts 1, 2 and 3; the assertion also
  // protects the index used below.
  ASSERT_EQ(dialogs.Calls().size(), 1u);
  EXPECT_EQ(dialogs.Calls()[0].Request.Text, "DLL C:\\Albiron\\PDFSplitMerge.DLL registrada com sucesso!");
  EXPECT_EQ(dialogs.Calls()[0].Request.Type, mtInformation);

  RegistraDLL("libc.so.6", true, false);  // loads, but is no component that can be registered here
  ASSERT_EQ(dialogs.Calls().size(), 2u);
  EXPECT_TRUE(dialogs.Calls()[1].Request.Text.startsWith(QString::fromUtf8(
      "Atenção não foi possível registrar a DLL libc.so.6\r")));
  EXPECT_EQ(dialogs.Calls()[1].Request.Type, mtError);

  EXPECT_TRUE(VerificaDLLCarregavel("pdfkit.dll"));
  // The same library could not be registered above, so being loadable and being registrable are
  // separate answers.
  EXPECT_TRUE(VerificaDLLCarregavel("libc.so.6"));
  EXPECT_FALSE(VerificaDLLCarregavel(Path("nao-existe.dll")));

  ScopedEnv common("KOVRA_COMMON_APPDATA_DIR", Path("comum"));
  InstalaPDFSplitMerge(true);
  ASSERT_EQ(dialogs.Calls().size(), 3u);
  // The message names a path under the common folder although that folder does not exist.
  EXPECT_EQ(dialogs.Calls()[2].Request.Text, "DLL " + Path("comum") + "/Albiron/PDFSplitMerge.DLL registrada com sucesso!");
  EXPECT_FALSE(QDir(Path("comum")).exists()) << "no code is copied at run time";
}

TEST_F(MachineRoutines, MergedPdfInTheTemporaryFolder) {
  ScopedEnv temp("KOVRA_TEMP_DIR", Path("temp"));
  MakePdf(Path("a.pdf"), {"NOTA1"});
  MakePdf(Path("b.pdf"), {"NOTA2", "NOTA3"});
  // The list's order decides the page order, not the file names: two pages of b.pdf, then one of
  // a.pdf. The test does not create the temporary folder beforehand.
  const QString merged = MesclaPDFs({Path("b.pdf"), Path("a.pdf")}, "notas.pdf");
  EXPECT_EQ(merged, Path("temp") + "/notas.pdf");
  EXPECT_EQ(TPDFSplitMerge::PageCount(merged), 3);

  QProcess pdftotext;  // poppler reads it, not our own component
  // "-" sends the text to standard output. If the program is not installed the output is empty and
  // the comparison below fails.
  pdftotext.start("pdftotext", {merged, "-"});
  pdftotext.waitForFinished();
  // Splitting on white space also removes the form feeds that pdftotext puts between pages.
  const QStringList words = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QRegularExpression("\\s+"),
                                                                                       Qt::SkipEmptyParts);
  EXPECT_EQ(words, (QStringList{"NOTA2", "NOTA3", "NOTA1"}));
}

}  // namespace
