/*
 * Sends print jobs to a shell script that takes the place of lp, or to files in a temporary
 * folder, and checks the destination, the bytes and the messages. The fixture writes the script
 * and points the printing code at it; the script stores its arguments and input as files, which
 * the tests read back with Read. Port targets, environment variables, the last destination and the
 * preview hook are shared by the whole process, so a test that sets a variable or the hook clears
 * it again itself.
 */
#include "PrintNotice.h"
#include "PrintPreview.h"
#include "Printers.h"
#include "RDprint.h"

#include <QLabel>
#include <QToolButton>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A stand-in for CUPS's lp: keeps its arguments and input, refuses the queue "missing".
class FakeLp : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QFile script(dir.filePath("lp"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Both %1 marks become the temporary folder, while arg leaves the shell's %s alone. The
    // arguments are stored one per line. The queue name is $2 because the command line begins with
    // -d and the queue.
    script.write(QStringLiteral("#!/bin/sh\n"
                                "printf '%s\\n' \"$@\" > '%1/args'\n"
                                "cat > '%1/data'\n"
                                "if [ \"$2\" = missing ]; then echo 'lp: The printer or class does not exist.' >&2; exit 1; fi\n"
                                "echo \"request id is $2-7 (0 file(s))\"\n")
                     .arg(dir.path())
                     .toUtf8());
    // Closing writes the script out in full before anything can run it; the execute bit must then
    // be added, as a newly created file does not have it.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    printers::SetLpProgram(script.fileName());
    qputenv("CUPS_SERVER", "127.0.0.1:9");  // no scheduler: no printers, no default
  }
  // The script disappears with the temporary folder, so the program name must not keep pointing at
  // it.
  void TearDown() override { printers::SetLpProgram(QStringLiteral("lp")); }
  // A file that does not exist reads as empty, which is how a test can tell that lp was never
  // started.
  QByteArray Read(const QString &name) {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The smallest complete job. Sending happens in Fechar, so a printer error comes out of this
  // helper.
  void PrintOneLine(TRDprint &rd) {
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("DUPLICATA"));
    rd.Fechar();
  }
  QTemporaryDir dir;
  // Carries the status text out of the preview hook, to be checked after the dialog is gone.
  QString previewStatus;
};

}  // namespace

TEST_F(FakeLp, RawQueueGetsTheEscPBytesThroughAnArgumentList) {
  TRDprint rd;
  // The title has spaces and a semicolon and must still arrive as one argument, on a single line
  // after -t; a shell in between would have split it.
  rd.SetTitulo(QStringLiteral("Nota; rm -rf /"));
  rd.SetImpressora(QStringLiteral("matricial"));
  PrintOneLine(rd);
  EXPECT_TRUE(rd.Impresso());
  EXPECT_EQ(rd.Destino(), QStringLiteral("matricial"));
  EXPECT_EQ(Read("args"), QByteArray("-d\nmatricial\n-o\nraw\n-t\nNota; rm -rf /\n"));
  EXPECT_EQ(Read("data"), rd.EscP());
}

TEST_F(FakeLp, UnavailablePrinterIsReportedAndTheJobIsNotPrinted) {
  TRDprint rd;
  // The script answers this queue with exit code 1 and an English message, which must come back as
  // a Portuguese reason inside EPrinterError.
  rd.SetImpressora(QStringLiteral("missing"));
  try {
    PrintOneLine(rd);
    FAIL() << "printing to a missing queue succeeded";
  } catch (const EPrinterError &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("A impressora \"missing\" não está disponível: a impressora não existe no CUPS"));
  }
  EXPECT_FALSE(rd.Impresso());

  // Without a chosen printer and without a default one there is nowhere to print.
  EXPECT_TRUE(printers::Available().isEmpty());
  // An empty name asks for the default printer, and there is none. The same object is used again,
  // so this also shows that a failed job does not block the next one.
  rd.SetImpressora(QString());
  try {
    PrintOneLine(rd);
    FAIL() << "printing without a printer succeeded";
  } catch (const EPrinterError &e) {
    EXPECT_EQ(e.Message(), printers::NoPrinterMessage());
  }
  EXPECT_FALSE(rd.Impresso());
}

TEST_F(FakeLp, DocumentFilesGoThroughCupsFiltersAndSayWhereTheyWent) {
  const QString pdf = dir.filePath("-danfe.pdf");
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("%PDF-1.4\n");
  f.close();
  // no scheduler here: a queue that CUPS does not list is refused before lp runs
  try {
    printers::SendFile(pdf, QStringLiteral("laser"), QStringLiteral("Danfe"));
    FAIL() << "a queue CUPS does not know took the job";
  } catch (const EPrinterError &e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("A impressora \"laser\" não está disponível"))) << e.what();
  }
  EXPECT_THROW(printers::SendFile(pdf, QString(), QStringLiteral("Danfe")), EPrinterError);
  try {
    // The queue is unknown here too, yet the message is about the file: the file is checked before
    // the queue.
    printers::SendFile(dir.filePath("sumiu.pdf"), QStringLiteral("laser"), {});
    FAIL();
  } catch (const EPrinterError &e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("O arquivo %1 não pôde ser lido").arg(dir.filePath("sumiu.pdf"))));
  }

  // the folder that stands for every printer takes numbered copies
  qputenv("KOVRA_PRINT_TO", dir.filePath("saida").toUtf8());
  // The number grows with each copy, so two jobs with the same title give 001-Danfe_1.pdf and
  // 002-Danfe_1.pdf and neither replaces the other.
  EXPECT_EQ(printers::SendFile(pdf, {}, QStringLiteral("Danfe 1")), dir.filePath("saida/001-Danfe_1.pdf"));
  EXPECT_EQ(printers::SendFile(pdf, {}, QStringLiteral("Danfe 1")), dir.filePath("saida/002-Danfe_1.pdf"));
  EXPECT_EQ(printers::LastDestination(), dir.filePath("saida/002-Danfe_1.pdf"));
  qunsetenv("KOVRA_PRINT_TO");
  EXPECT_EQ(Read("args"), QByteArray());  // lp never ran
}

TEST_F(FakeLp, PortsGoToTheirTargetsAndRawFilesFollow) {
  const QString notaTxt = dir.filePath("Nota.txt");
  // A port can stand for a file path, as LPT1 does here, or for a queue name, as PRN does below.
  printers::SetPortTarget(QStringLiteral("LPT1"), notaTxt);
  printers::SetPortTarget(QStringLiteral("PRN"), QStringLiteral("matricial"));
  TRDprint rd;
  // With the print manager off the job goes to a port; none is chosen here, and the destination
  // shows that LPT1 is the default.
  rd.SetUsaGerenciadorImpr(false);
  PrintOneLine(rd);
  EXPECT_EQ(rd.Destino(), notaTxt);
  EXPECT_EQ(Read("Nota.txt"), rd.EscP());

  // "type Dup.txt > PRN": the file goes unchanged to the port's queue.
  const QString dup = dir.filePath("Dup.txt");
  QFile f(dup);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The literal is split after \x0f because B is a hexadecimal digit and would otherwise be read
  // as part of the escape.
  f.write("\x1b\x0f" "BILL\r\n\x1b\x12");
  f.close();
  // The script builds its reply from the queue it was given, so "matricial-7" shows that PRN was
  // resolved to its queue first.
  EXPECT_EQ(printers::SendRawFile(dup, QStringLiteral("PRN")), QStringLiteral("request id is matricial-7 (0 file(s))"));
  EXPECT_EQ(Read("data"), QByteArray("\x1b\x0f" "BILL\r\n\x1b\x12"));
  EXPECT_THROW(printers::SendRawFile(dir.filePath("none.txt"), QStringLiteral("PRN")), EPrinterError);
}

// The setting names what each Windows port stands for; a share name is a port like any other.
TEST_F(FakeLp, ThePortSettingNamesWhatEachPortStandsFor) {
  // Entries are separated by semicolons, blanks around name and target are dropped, and names
  // match in any letter case: " lpt2 = ..." is found as LPT2.
  const QString lpt2 = dir.filePath("lpt2.prn"), fila = dir.filePath("fila.prn");
  qputenv("KOVRA_PRINTER_PORTS", (" lpt2 = " + lpt2 + ";\\\\servidor\\fila=" + fila).toUtf8());
  EXPECT_EQ(printers::PortTarget(QStringLiteral("LPT2")), lpt2);
  EXPECT_EQ(printers::PortTarget(QStringLiteral("\\\\SERVIDOR\\FILA")), fila);
  TRDprint rd;
  rd.SetUsaGerenciadorImpr(false);
  rd.SetPortaComunicacao(QStringLiteral("\\\\servidor\\fila"));
  PrintOneLine(rd);
  EXPECT_EQ(rd.Destino(), fila);
  EXPECT_EQ(Read("fila.prn"), rd.EscP());
  qunsetenv("KOVRA_PRINTER_PORTS");
}

// Every way a job leaves says on screen where it went: the text printer to a queue, to a
// port's device and to the print folder, a document file, a preview's "Imprimir".
TEST_F(FakeLp, EveryPrintSaysOnScreenWhereItWent) {
  const QString lpt1 = dir.filePath("lpt1.prn"), pdf = dir.filePath("danfe.pdf");
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("%PDF-1.4\n");
  f.close();
  printers::SetPortTarget(QStringLiteral("LPT1"), lpt1);
  // Turns a set-up function into a job that takes no arguments. The function is captured by value
  // because the job is stored in the table and runs later, after this call has ended.
  const auto texto = [this](auto configura) {
    return [this, configura] {
      TRDprint rd;
      rd.SetTitulo(QStringLiteral("CTRC"));
      configura(rd);
      PrintOneLine(rd);
    };
  };
  struct Caminho {
    const char *nome;
    std::function<void()> imprime;
    QString destino;
  };
  // The order of the rows matters: the two print folder rows share the folder "pasta", so the text
  // job gets number 001 and the document file 002.
  const Caminho caminhos[] = {
      {"text printer, queue", texto([](TRDprint &rd) { rd.SetImpressora(QStringLiteral("matricial")); }),
       QStringLiteral("impressora \"matricial\"")},
      {"text printer, port", texto([](TRDprint &rd) { rd.SetUsaGerenciadorImpr(false); }), lpt1},
      {"text printer, print folder",
       [&] {
         qputenv("KOVRA_PRINT_TO", dir.filePath("pasta").toUtf8());
         // The second pair of parentheses runs the job at once, while KOVRA_PRINT_TO is still set.
         texto([](TRDprint &) {})();
         qunsetenv("KOVRA_PRINT_TO");
       },
       dir.filePath("pasta/001-CTRC.pdf")},
      {"document file, print folder",
       [&] {
         qputenv("KOVRA_PRINT_TO", dir.filePath("pasta").toUtf8());
         printers::SendFile(pdf, {}, QStringLiteral("Danfe"));
         qunsetenv("KOVRA_PRINT_TO");
       },
       dir.filePath("pasta/002-Danfe.pdf")},
      {"text printer, the preview's Imprimir",
       texto([this](TRDprint &rd) {
         rd.SetImpressora(QStringLiteral("matricial"));
         rd.OpcoesPreview()->SetPreview(true);
         SetPreviewHook([this](TPrintPreviewDialog &dialog) {
           ASSERT_TRUE(dialog.PrintButton()->isEnabled());
           dialog.PrintButton()->click();
           previewStatus = dialog.StatusText();
         });
       }),
       QStringLiteral("impressora \"matricial\"")},
  };
  for (const Caminho &c : caminhos) {
    SCOPED_TRACE(c.nome);
    // The destination and the notice outlast a round; clearing them keeps a job that reports
    // nothing from passing on the text of the one before.
    printers::SetLastDestination(QString());
    if (QWidget *aviso = printers::DestinationNotice()) aviso->hide();
    c.imprime();
    // The preview row installs a hook that captures the fixture, so it is removed as soon as the
    // job has run.
    SetPreviewHook(nullptr);
    EXPECT_EQ(printers::LastDestination(), c.destino);
    QWidget *aviso = printers::DestinationNotice();
    ASSERT_NE(aviso, nullptr) << "nothing on screen";
    EXPECT_EQ(static_cast<QLabel *>(aviso)->text(), "Impressão enviada para " + c.destino);
  }
  EXPECT_EQ(previewStatus, QStringLiteral("Enviado para impressora \"matricial\""));
  EXPECT_EQ(Read("lpt1.prn").isEmpty(), false);
}
