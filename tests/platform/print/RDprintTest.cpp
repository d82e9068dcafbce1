#include "Golden.h"
#include "Printers.h"
#include "PrintPreview.h"
#include "RDprint.h"

#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct OutOfPage {
  int line, column;
};

// Two sheets of 12 lines by 40 columns with every font set, texts at and past
// the last column and line, control characters and positions off the page.
void PrintSampleJob(TRDprint &rd) {
  rd.SetTamanhoQteLinhas(12);
  rd.SetTamanhoQteColunas(40);
  rd.SetTamanhoQteLPP(Seis);
  rd.SetFonteTamanhoPadrao(S10cpp);
  rd.Abrir();
  rd.Imp(1, 1, QStringLiteral("NOTA FISCAL"));
  rd.ImpF(1, 35, QStringLiteral("000123"), expandido);
  rd.ImpF(2, 1, QStringLiteral("normal"), normal);
  rd.ImpF(2, 10, QStringLiteral("negrito"), negrito);
  rd.ImpF(2, 20, QStringLiteral("italico"), italico);
  rd.ImpF(2, 30, QStringLiteral("sublinhado"), sublinhado);
  rd.ImpF(3, 1, QStringLiteral("comp12"), comp12);
  rd.ImpF(3, 10, QStringLiteral("comp15"), comp15);
  rd.ImpF(3, 20, QStringLiteral("comp17"), comp17);
  rd.ImpF(3, 30, QStringLiteral("comp20"), comp20);
  rd.ImpF(4, 1, QStringLiteral("NEGRITO COMP12"), {negrito, comp12});
  rd.Imp(5, 1, QStringLiteral("AÇÚCAR E MAÇÃ \"R$ 1,00\""));
  rd.Imp(6, 40, QStringLiteral("X"));
  rd.Imp(7, 35, QStringLiteral("PASSA DO FIM"));
  rd.Imp(8, 1, QStringLiteral("LINHA\r\nQUEBRADA"));
  rd.Imp(0, 5, QStringLiteral("fora"));
  rd.Imp(1000, 1, QStringLiteral("fora"));
  rd.Imp(3, 0, QStringLiteral("fora"));
  rd.Novapagina();
  rd.Imp(1, 1, QStringLiteral("FOLHA 2"));
  rd.ImpF(12, 1, QStringLiteral("ULTIMA LINHA"), negrito);
  rd.Imp(13, 1, QStringLiteral("ALEM DA ULTIMA LINHA"));
  rd.Fechar();
}

class RDprintTest : public ::testing::Test {
protected:
  void SetUp() override {
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) { spooled.push_back(job); });
    TRDprint::SetSetupHook([this](TRDprint &) { return setupAnswer; });
    SetPreviewHook([this](TPrintPreviewDialog &dialog) {
      ++previews;
      printEnabled = dialog.PrintButton()->isEnabled();
      if (clickPrint) dialog.PrintButton()->click();
    });
  }
  void TearDown() override {
    TRDprint::SetSpoolHook(nullptr);
    TRDprint::SetSetupHook(nullptr);
    SetPreviewHook(nullptr);
  }
  std::vector<textprint::Job> spooled;
  bool setupAnswer = true;
  int previews = 0;
  bool printEnabled = false;
  bool clickPrint = false;
};

}  // namespace

TEST_F(RDprintTest, TwoPageJobGivesRecordGridAndEscPOfItsGoldenFiles) {
  TRDprint rd;
  rd.SetName(QStringLiteral("RDprint"));
  std::vector<OutOfPage> errors;
  rd.OnErro = [&](TComponent *, int line, int column, const QString &) { errors.push_back({line, column}); };
  PrintSampleJob(rd);

  ASSERT_EQ(spooled.size(), 1u);
  EXPECT_TRUE(rd.Impresso());
  const textprint::Job &job = spooled.front();
  ASSERT_EQ(job.pages.size(), 2u);
  ExpectGolden(job.Record().toUtf8(), QStringLiteral("two_page_job.record.txt"));
  ExpectGolden(job.Grid().toUtf8(), QStringLiteral("two_page_job.grid.txt"));
  ExpectGolden(rd.EscP(), QStringLiteral("two_page_job.escp"));
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].line, 0);
  EXPECT_EQ(errors[1].line, 1000);
  EXPECT_EQ(errors[2].column, 0);
}

TEST_F(RDprintTest, PdfPagesCarryTheSameText) {
  TRDprint rd;
  PrintSampleJob(rd);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("two-page-job.pdf"));
  rd.SalvarPdf(pdf);
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(info.waitForFinished());
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages: +2\\n")));
  for (int page = 1; page <= 2; ++page) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    const QStringList expected = page == 1 ? QStringList{"NOTA FISCAL", "000123", "negrito", "comp17", "AÇÚCAR E MAÇÃ", "PASSA DO FIM", "LINHAQUEBRADA"}
                                           : QStringList{"FOLHA 2", "ULTIMA LINHA", "ALEM DA ULTIMA LINHA"};
    for (const QString &piece : expected) EXPECT_TRUE(out.contains(piece)) << "page " << page << " lacks " << piece.toStdString() << "\n" << out.toStdString();
  }
}

TEST_F(RDprintTest, AccentsAreDroppedWhenThePrinterIsSetWithoutThem) {
  TRDprint rd;
  rd.SetAcentuacao(SemAcento);
  rd.Abrir();
  rd.Imp(1, 1, QStringLiteral("AÇÚCAR"));
  rd.Fechar();
  EXPECT_TRUE(spooled.front().Grid().contains(QStringLiteral("  1|ACUCAR\n")));
  EXPECT_TRUE(spooled.front().Record().contains(QStringLiteral("Imp(1, 1, \"AÇÚCAR\")")));
}

TEST_F(RDprintTest, JobLifecycle) {
  TRDprint rd;
  int cancels = 0;
  rd.OnCancel = [&](TComponent *) { ++cancels; };

  // A job opened again before Fechar is dropped unprinted.
  rd.Abrir();
  rd.Imp(1, 1, QStringLiteral("PERDIDO"));
  rd.Abrir();
  rd.Imp(1, 1, QStringLiteral("VALE"));
  rd.Fechar();
  ASSERT_EQ(spooled.size(), 1u);
  EXPECT_FALSE(spooled[0].Grid().contains(QStringLiteral("PERDIDO")));
  const QString printed = spooled[0].Record();
  EXPECT_TRUE(printed.startsWith(QStringLiteral("Abrir")));
  EXPECT_FALSE(printed.contains(QStringLiteral("PERDIDO")));

  // A cancelled set-up abandons the job: nothing prints, the cancel event runs.
  setupAnswer = false;
  rd.Abrir();
  EXPECT_FALSE(rd.Setup());
  rd.Imp(1, 1, QStringLiteral("ABANDONADO"));
  rd.Fechar();
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(spooled.size(), 1u);
  EXPECT_FALSE(rd.Impresso());
  EXPECT_TRUE(rd.Job().Record().contains(QStringLiteral("Imp(1, 1, \"ABANDONADO\") -> no open job")));

  // A discarded job ends unprinted, its sheets kept for reading; a second discard is nothing.
  setupAnswer = true;
  rd.Abrir();
  rd.Imp(1, 1, QStringLiteral("MEIA FOLHA"));
  rd.Descartar();
  rd.Descartar();
  rd.Fechar();
  EXPECT_FALSE(rd.Aberto());
  EXPECT_FALSE(rd.Impresso());
  EXPECT_EQ(spooled.size(), 1u);
  EXPECT_TRUE(rd.Job().Grid().contains(QStringLiteral("MEIA FOLHA")));
  EXPECT_TRUE(rd.Job().Record().contains(QStringLiteral("Descartar\nFechar -> no open job")));
  // the jobs the printer opened since leave the printed one as it went out
  EXPECT_EQ(spooled[0].Record(), printed);
  setupAnswer = false;

  // The cancel event may end the run, as the forms' handlers do.
  rd.OnCancel = [](TComponent *) { throw std::runtime_error("abort"); };
  rd.Abrir();
  EXPECT_THROW(rd.Setup(), std::runtime_error);
}

// A layout that sets its page after the host opened the job: the empty first sheet takes it,
// a sheet with text keeps its own and the next one takes the new set-up.
TEST_F(RDprintTest, APageSetUpOnAnEmptySheetIsThatSheets) {
  TRDprint rd;
  rd.SetTamanhoQteLinhas(44);
  rd.SetTamanhoQteColunas(136);
  rd.Abrir();
  rd.SetTamanhoQteLinhas(50);
  rd.SetTamanhoQteColunas(92);
  rd.SetFonteTamanhoPadrao(S17cpp);
  rd.SetTamanhoQteLPP(Oito);
  rd.Imp(1, 1, QStringLiteral("FOLHA 1"));
  rd.SetTamanhoQteLinhas(30);
  rd.Novapagina();
  rd.Imp(1, 1, QStringLiteral("FOLHA 2"));
  rd.Fechar();
  ASSERT_EQ(spooled.size(), 1u);
  const textprint::Job &job = spooled.front();
  ASSERT_EQ(job.pages.size(), 2u);
  EXPECT_EQ(job.pages[0].geometry.lines, 50);
  EXPECT_EQ(job.pages[0].geometry.columns, 92);
  EXPECT_EQ(job.pages[0].geometry.linesPerInch, 8);
  EXPECT_EQ(job.pages[1].geometry.lines, 30);
  EXPECT_TRUE(job.Grid().startsWith(QStringLiteral("--- page 1 of 2 (50 x 92) ---"))) << job.Grid().toStdString();
  // the printer is told so before the first sheet: eight lines per inch, a form of 50 lines
  EXPECT_TRUE(rd.EscP().startsWith(QByteArray("\x1b@\x1b" "0\x1b" "C\x32"))) << rd.EscP().left(8).toHex().toStdString();
}

// Texts printed over each other: a later text's characters replace the earlier ones, its
// blanks leave them, as the head strikes only where it prints.
TEST_F(RDprintTest, TheGridShowsWhatTheHeadStrikesWhereTextsMeet) {
  TRDprint rd;
  rd.Abrir();
  rd.Imp(1, 1, QStringLiteral("OBS : "));
  rd.Imp(1, 1, QStringLiteral("      primeira linha"));
  rd.Imp(2, 1, QStringLiteral("ABCDEF"));
  rd.Imp(2, 2, QStringLiteral("xy"));
  rd.Fechar();
  EXPECT_TRUE(spooled.front().Grid().contains(QStringLiteral("  1|OBS : primeira linha\n  2|AxyDEF\n")))
      << spooled.front().Grid().toStdString();
}

TEST_F(RDprintTest, PreviewPrintsOnlyFromAnActivePrintButton) {
  TRDprint rd;
  rd.OpcoesPreview()->SetPreview(true);
  for (TBotaoPreview button : {Inativo, Ativo}) {
    rd.OpcoesPreview()->SetBotaoImprimir(button);
    clickPrint = true;
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("PREVIA"));
    rd.Fechar();
  }
  EXPECT_EQ(previews, 2);
  EXPECT_TRUE(printEnabled);
  ASSERT_EQ(spooled.size(), 1u);  // the inactive button printed nothing
  EXPECT_TRUE(rd.Impresso());
}
