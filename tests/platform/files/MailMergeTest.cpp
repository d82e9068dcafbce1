// The merge of .docx and .odt documents, their conversion to PDF and the spooler wait.
#include "MergeDocuments.h"

#include <MailMerge.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mergedocs;

namespace {

struct Caso {
  const char *nome;
  QStringList paragrafos;  // runs split by "|"
  QString esperado;
};

}  // namespace

// Tags are found without regard to case, also when the editor split them over runs;
// a value's line breaks become the document's; tags without a value stay.
TEST(MailMerge, TagsInEitherCaseAndSplitOverRunsInDocxAndOdt) {
  const TMergeValues valores{{"CLIENTE", "BOA COMPRA & CIA"}, {"Romaneio", "1001\r\n1002"}, {"VAZIO", ""}};
  const std::vector<Caso> casos{
      {"upper", {"Cliente: <<CLIENTE>>."}, "Cliente: BOA COMPRA & CIA.\n"},
      {"lower", {"Cliente: <<cliente>>."}, "Cliente: BOA COMPRA & CIA.\n"},
      {"split", {"Cliente: <<CLI|EN|TE>> e <|<VAZIO>>!"}, "Cliente: BOA COMPRA & CIA e !\n"},
      {"marks split", {"<|<cliente>|>"}, "BOA COMPRA & CIA\n"},
      {"two in one run", {"<<CLIENTE>>/<<cliente>>"}, "BOA COMPRA & CIA/BOA COMPRA & CIA\n"},
      {"line breaks", {"Romaneios: <<ROMANEIO>> fim"}, "Romaneios: 1001\n1002 fim\n"},
      {"unknown stays", {"<<OUTRO>> e <<CLIENTE>>"}, "<<OUTRO>> e BOA COMPRA & CIA\n"},
      {"two paragraphs", {"<<CLIENTE", ">>"}, "<<CLIENTE\n>>\n"},
  };
  for (const Caso &c : casos) {
    for (const QByteArray &doc : {Docx(c.paragrafos), Odt(c.paragrafos)}) {
      const QByteArray mesclado = MergeDocument(doc, valores);
      EXPECT_EQ(Text(mesclado), c.esperado) << c.nome << (MergeFormatOf(doc) == mfDocx ? " docx" : " odt");
      EXPECT_EQ(MergeFormatOf(mesclado), MergeFormatOf(doc));
    }
  }
  EXPECT_EQ(MergeTags(Docx({"<<cli|ente>> <<Romaneio>> <<CLIENTE>>"})), (QStringList{"CLIENTE", "ROMANEIO"}));
}

TEST(MailMerge, RefusesWhatIsNotATextDocument) {
  EXPECT_EQ(MergeFormatOf("not a zip"), mfUnknown);
  EXPECT_THROW(MergeDocument("not a zip", {}), EMailMergeError);
  EXPECT_THROW(MergeDocument(Pack({{"a.txt", "x"}}), {}), EMailMergeError);
}

// The merged .odt still opens: LibreOffice converts it, the value is in the PDF's text.
TEST(MailMerge, ConvertsTheMergedDocumentToPdfWithAProfileOfItsOwn) {
  if (!OfficeAvailable()) GTEST_SKIP() << "LibreOffice is not installed";
  QTemporaryDir dir;
  for (const QByteArray &doc : {Docx({"Termo do romaneio <<ROMA|NEIO>>"}), Odt({"Termo do romaneio <<roma|neio>>"})}) {
    const QString nome = dir.filePath(MergeFormatOf(doc) == mfDocx ? "termo.docx" : "termo.odt");
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(MergeDocument(doc, {{"ROMANEIO", "1001"}}));
    f.close();
    // no usable HOME: the converter must start on the profile folder it is given
    const QByteArray home = qgetenv("HOME");
    qunsetenv("HOME");
    const QString pdf = ConvertToPdf(nome, dir.filePath("pdf"), dir.filePath("perfil"));
    qputenv("HOME", home);
    QProcess texto;
    texto.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(texto.readAllStandardOutput()).contains("Termo do romaneio 1001")) << nome.toStdString();
    QFile::remove(pdf);
  }
  SetOfficeProgram(dir.filePath("nenhum"));
  EXPECT_FALSE(OfficeAvailable());
  EXPECT_THROW(ConvertToPdf(dir.filePath("termo.odt"), dir.path()), EMailMergeError);
  SetOfficeProgram({});
}

// The job is sent with the printer and copies asked for, and the wait polls the queue
// through the spooler clock until the job has left it; an unreadable queue is empty.
TEST(MailMerge, PrintsWithCopiesAndWaitsForTheJobToLeaveTheQueue) {
  QTemporaryDir dir;
  const auto script = [&](const QString &nome, const QString &corpo) {
    const QString caminho = dir.filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(("#!/bin/sh\n" + corpo).toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return caminho;
  };
  const QString lp = script("lp", "echo \"$@\" > " + dir.filePath("lp.args") + "\necho 'request id is PDF-42 (1 file(s))'\n");
  // the job is in the queue for the first three looks
  const QString lpstat = script("lpstat", "n=$(cat " + dir.filePath("n") + " 2>/dev/null || echo 0); n=$((n+1)); echo $n > " +
                                              dir.filePath("n") + "\n[ $n -le 3 ] && echo 'PDF-42 faturista 1024 qui 18 dez'\n"
                                              "echo 'PDF-43 outro 1 qui 18 dez'\n");
  SetSpoolerPrograms(lp, lpstat);
  int passos = 0, esperado = 0;
  const TSpoolerSleep anterior = SetSpoolerSleep([&](int ms) { ++passos, esperado += ms; });
  const QString job = PrintFile(dir.filePath("termo.pdf"), "PDF", 0, "termo");
  EXPECT_EQ(job, "PDF-42");
  QFile args(dir.filePath("lp.args"));
  args.open(QIODevice::ReadOnly);
  EXPECT_EQ(QString::fromUtf8(args.readAll()).trimmed(), "-d PDF -n 1 -t termo " + dir.filePath("termo.pdf"));
  EXPECT_EQ(WaitForJob(job), 3);
  EXPECT_EQ(passos, 3);
  EXPECT_EQ(esperado, 1500);
  SetSpoolerPrograms(lp, dir.filePath("nenhum"));
  EXPECT_FALSE(JobPending(job));
  SetSpoolerPrograms(script("lpfalha", "echo 'lp: The printer or class does not exist.' >&2\nexit 1\n"), lpstat);
  try {
    PrintFile(dir.filePath("termo.pdf"), "NENHUMA", 2);
    ADD_FAILURE() << "no error";
  } catch (const EMailMergeError &e) {
    EXPECT_EQ(e.Message(), "lp: The printer or class does not exist.");
  }
  SetSpoolerPrograms({}, {});
  SetSpoolerSleep(anterior);
}
