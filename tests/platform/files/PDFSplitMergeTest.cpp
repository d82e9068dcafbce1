/*
 * Checks merging and page extraction on small PDFs whose pages carry labels such as A1 or B2.
 * SetUp makes two of them afresh for each test, the component works on them, and PageTexts reads
 * the labels back through pdftotext, so both the choice and the order of pages are visible.
 */
#include "FilesFixtures.h"
#include "PDFSplitMerge.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The page texts as poppler reads them, so the check does not rest on our own reader.
QStringList PageTexts(const QString &fileName) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", fileName, "-"});
  pdftotext.waitForFinished();
  QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f');
  // pdftotext ends each page with a form feed, so "A1\fA2\f" splits into three pieces, the last of
  // them empty.
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  for (QString &page : pages) page = page.trimmed();
  return pages;
}

class PDFSplitMergeTest : public ::testing::Test {
protected:
  void SetUp() override {
    MakePdf(Path("a.pdf"), {"A1", "A2"});
    MakePdf(Path("b.pdf"), {"B1", "B2", "B3"});
  }
  QTemporaryDir dir;
  QString Path(const QString &name) const { return dir.filePath(name); }
  TPDFSplitMerge component;
};

TEST_F(PDFSplitMergeTest, MergeJoinsThePagesInListOrder) {
  component.Merge(Path("b.pdf") + "|" + Path("a.pdf"), Path("notas.pdf"));
  EXPECT_EQ(TPDFSplitMerge::PageCount(Path("notas.pdf")), 5);
  EXPECT_EQ(PageTexts(Path("notas.pdf")), QStringList({"B1", "B2", "B3", "A1", "A2"}));

  component.Merge(QStringList{Path("a.pdf"), Path("b.pdf")}, Path("a.pdf"));  // into one of its inputs
  EXPECT_EQ(PageTexts(Path("a.pdf")), QStringList({"A1", "A2", "B1", "B2", "B3"}));
}

TEST_F(PDFSplitMergeTest, ExtractPagesSplitsARange) {
  component.ExtractPages(Path("b.pdf"), 2, 3, Path("part.pdf"));
  EXPECT_EQ(PageTexts(Path("part.pdf")), QStringList({"B2", "B3"}));
  // b.pdf has three pages, so 4 lies past its end; numbering starts at 1, which rules out 0 below.
  EXPECT_THROW(component.ExtractPages(Path("b.pdf"), 3, 4, Path("part.pdf")), EPDFError);
  EXPECT_THROW(component.ExtractPages(Path("b.pdf"), 0, 1, Path("part.pdf")), EPDFError);
  // The refused calls named the same output, which must still hold the earlier result.
  EXPECT_EQ(PageTexts(Path("part.pdf")), QStringList({"B2", "B3"}));
}

TEST_F(PDFSplitMergeTest, BadInputsRaiseAndWriteNothing) {
  WriteFile(Path("fake.pdf"), "not a pdf at all");
  // The first input is valid, so a failure at the second must not leave a partly merged file.
  EXPECT_THROW(component.Merge(Path("a.pdf") + "|" + Path("fake.pdf"), Path("out.pdf")), EPDFError);
  EXPECT_THROW(component.Merge(Path("a.pdf") + "|" + Path("none.pdf"), Path("out.pdf")), EPDFError);
  EXPECT_THROW(component.Merge(QString(), Path("out.pdf")), EPDFError);
  EXPECT_FALSE(QFile::exists(Path("out.pdf")));
  EXPECT_THROW(component.Merge(Path("a.pdf"), Path("missing-folder/out.pdf")), EPDFError);
  EXPECT_THROW(TPDFSplitMerge::PageCount(Path("fake.pdf")), EPDFError);
}

}  // namespace
