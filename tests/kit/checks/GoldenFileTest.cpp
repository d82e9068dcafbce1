// The golden comparison: the diff it shows, the file it rewrites on request.
#include "GoldenFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(GoldenFile, TheDiffNamesTheLinesThatDiffer) {
  const struct {
    const char *caso;
    QByteArray golden, feito;
    QString diff;
  } casos[] = {
      {"alike", "A\nB\n", "A\nB\n", ""},
      {"a changed line among many, with two lines of context",
       "1\n2\n3\n4\n5\n6\n7\n8\n", "1\n2\n3\n4\nCINCO\n6\n7\n8\n",
       "@@ golden line 3 @@\n  3\n  4\n- 5\n+ CINCO\n  6\n  7\n"},
      {"a line added at the end", "A\nB\n", "A\nB\nC\n", "@@ golden line 1 @@\n  A\n  B\n+ C\n"},
      {"a line gone at the start", "A\nB\nC\n", "B\nC\n", "@@ golden line 1 @@\n- A\n  B\n  C\n"},
      {"two distant changes, two hunks", "a\nb\nc\nd\ne\nf\ng\nh\ni\n", "A\nb\nc\nd\ne\nf\ng\nh\nI\n",
       "@@ golden line 1 @@\n- a\n+ A\n  b\n  c\n@@ golden line 7 @@\n  g\n  h\n- i\n+ I\n"},
      {"only the line ends", "A\r\nB\r\n", "A\nB\n",
       "the lines are alike; the files differ in their line ends or the last newline\n"},
      {"Latin-1 text", "S\xC3O PAULO\n", "SAO PAULO\n", "@@ golden line 1 @@\n- S\u00C3O PAULO\n+ SAO PAULO\n"},
  };
  for (const auto &c : casos) EXPECT_EQ(DiffLines(c.golden, c.feito), c.diff) << c.caso;
}

// The golden has no line breaks, so the numbers count elements: <nfe> is 1, </ide> 4, </emit> 7,
// </dest> 10 and <vNF> 12. With two lines of context the hunk therefore opens at 10, not 12.
TEST(GoldenFile, AOneLineXmlDocumentIsComparedAnElementALine) {
  const QByteArray golden = "<nfe><ide><nNF>1001</nNF></ide><emit><xNome>FRIGORIFICO VALE DO RIO VERDE LTDA</xNome>"
                            "</emit><dest><xNome>MERCADO CENTRAL</xNome></dest><total><vNF>150.00</vNF></total></nfe>";
  QByteArray feito = golden;
  feito.replace("150.00", "151.00");
  EXPECT_EQ(DiffLines(golden, feito),
            "@@ golden line 10 @@\n  </dest>\n  <total>\n- <vNF>150.00</vNF>\n+ <vNF>151.00</vNF>\n  </total>\n  </nfe>\n");
}

// The steps build on each other: no file yet, the file written by the update, a match, then a
// mismatch against that same file.
TEST(GoldenFile, AMismatchFailsWithTheDiffAndTheUpdateRewritesTheFile) {
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath("pagina.txt");
  EXPECT_NONFATAL_FAILURE(ExpectGoldenFile(caminho, QStringList{"A"}), "KOVRA_UPDATE_GOLDEN=1 writes it");

  qputenv("KOVRA_UPDATE_GOLDEN", "1");
  ExpectGoldenFile(caminho, QStringList{"NOTA 1001", "TOTAL 150,00"});
  // Unset before the comparisons below; with it still set, the differing one would rewrite the
  // file instead of failing.
  qunsetenv("KOVRA_UPDATE_GOLDEN");
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "NOTA 1001\nTOTAL 150,00\n");

  // Runs outside the failure macro, so a reported difference would fail this test.
  ExpectGoldenFile(caminho, QStringList{"NOTA 1001", "TOTAL 150,00"});
  EXPECT_NONFATAL_FAILURE(ExpectGoldenFile(caminho, QStringList{"NOTA 1001", "TOTAL 151,00"}),
                          "- TOTAL 150,00\n+ TOTAL 151,00\n");
}

}  // namespace
