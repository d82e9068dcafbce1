// The text-file trade bills (Calvisa, Osmira, Velastre) of demo notes 34301 (a title to print
// and a printed one) and 34302 (three installments and no title), called by name as the
// invoiced-notes browser calls them. "Dup.txt", the folder standing for "C:\" and the port
// PRN are all in a temporary folder.
#include "FaturamentoFixture.h"
#include "Golden.h"
#include "ProcedimentoExportado.h"
#include "U_Nota_Faturada.h"

#include <Printers.h>
#include <SysUtils.h>
#include <TextFile.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QByteArray Le(const QString &caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class DuplicataTest : public FaturamentoFixture {
protected:
  void SetUp() override {
    FaturamentoFixture::SetUp();
    anterior = QDir::currentPath();
    QDir::setCurrent(pasta.path());
    qputenv("KOVRA_DRIVE_C", pasta.path().toLocal8Bit());
    printers::SetPortTarget("PRN", pasta.filePath("PRN"));
    F_Nota_Faturada = new TF_Nota_Faturada(Application);
  }
  void TearDown() override {
    delete F_Nota_Faturada;
    F_Nota_Faturada = nullptr;
    QDir::setCurrent(anterior);
    qunsetenv("KOVRA_DRIVE_C");
    printers::SetPortTarget("PRN", "");
    FaturamentoFixture::TearDown();
  }
  // The notes under keys 0 and 1 as the browser's trade-bill action fills them; the error
  // the layout ends with, if any.
  QString Imprime(std::initializer_list<int> notas, const QString &layout) {
    LimpaClausulaIn(0);
    LimpaClausulaIn(1);
    for (int n : notas) {
      InsereClausulaIn(0, n);
      InsereClausulaIn(1, n);
    }
    F_Nota_Faturada->VerificouCondEspeciais = false;
    QString erro;
    Application->Invoke(F_Nota_Faturada, [&] {
      try {
        ChamaProcedimentoExportado(layout, &F_Nota_Faturada);
      } catch (const Exception &e) {
        erro = e.Message();
      }
    });
    return erro;
  }
  QString Situacoes() const {
    return db.Scalar("select string_agg(situacao_duplicata, '' order by sequencial_titulo_receber) "
                     "from kovra_fin.titulo_receber where sequencial_titulo_receber in (34301, 34302)");
  }
  QString Dup() const { return pasta.filePath("Dup.txt"); }
  QTemporaryDir pasta;
  QString anterior;
};

// Each member writes 36-line bills framed by ESC SI and ESC DC2 without a form feed, sends
// the file unchanged to PRN, and only Calvisa and Osmira mark the title still to print.
TEST_F(DuplicataTest, TextMembersWriteTheirBillsSendThemRawAndMarkAsTheirFormsDo) {
  const struct {
    const char *layout;
    int nota;
    const char *golden, *comando, *situacoes;
  } casos[] = {
      {"ex_impressao_duplicata_calvisa", 34301, "duplicata_calvisa.txt", "command.com /C type C:\\Dup.txt > PRN", "II"},
      {"ex_impressao_duplicata_osmira", 34301, "duplicata_osmira.txt", "command.com /c type C:\\dup.txt > PRN", "II"},
      {"ex_impressao_duplicata_velastre", 34302, "duplicata_velastre.txt", "command.com /c type C:\\dup.txt > PRN", "GI"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.layout);
    db.Exec("update kovra_fin.titulo_receber set situacao_duplicata = 'G' where sequencial_titulo_receber = 34301");
    QFile::remove(pasta.filePath("PRN"));
    EXPECT_EQ(Imprime({c.nota}, c.layout), "");
    const QByteArray dup = Le(Dup());
    ExpectGolden(dup, c.golden);
    EXPECT_EQ(Le(pasta.filePath("PRN")), dup);
    EXPECT_EQ(WinExecUltimoComando(), c.comando);
    EXPECT_FALSE(dup.contains('\f'));
    EXPECT_TRUE(dup.startsWith("\x1b\x0f\r\n"));
    EXPECT_TRUE(dup.endsWith("\x1b\x12\r\n"));
    EXPECT_EQ(Situacoes(), c.situacoes);
  }
  // Velastre: one bill per installment of the note without titles, 36 lines each
  EXPECT_EQ(Le(Dup()).count("\r\n"), 3 * 36 + 1);
  EXPECT_EQ(Le(Dup()).count("034302"), 3);
}

// With no row the file holds only the closing line and is still sent; a file that cannot be
// written or a port that refuses it names the file or port and marks nothing.
TEST_F(DuplicataTest, NoRowsSendsTheClosingLineAndFailuresMarkNothing) {
  EXPECT_EQ(Imprime({}, "ex_impressao_duplicata_calvisa"), "");
  EXPECT_EQ(Le(Dup()), QByteArray("\x1b\x12\r\n"));
  EXPECT_EQ(Le(pasta.filePath("PRN")), QByteArray("\x1b\x12\r\n"));

  printers::SetPortTarget("PRN", pasta.filePath("sem-pasta/PRN"));
  QString erro = Imprime({34301}, "ex_impressao_duplicata_osmira");
  EXPECT_TRUE(erro.contains("PRN") && erro.contains("C:\\dup.txt")) << erro.toStdString();
  EXPECT_EQ(Situacoes(), "GI");

  qputenv("KOVRA_DRIVE_C", pasta.filePath("sem-pasta").toLocal8Bit());
  erro = Imprime({34301}, "ex_impressao_duplicata_osmira");
  EXPECT_TRUE(erro.contains(pasta.filePath("sem-pasta/Dup.txt"))) << erro.toStdString();
  EXPECT_EQ(Situacoes(), "GI");
}

// The words of the amount in pieces of 90 in upper case where only a to z change; rows of
// the no-title text print and are never marked.
TEST_F(DuplicataTest, AmountInWordsSplitsAtNinetyAndNoTitleRowsAreNotMarked) {
  // 1.234.567,89: a text of more than 90 characters that begins with "um milhão"
  db.Exec("update kovra_fin.titulo_receber set valor = 1234567.89 where sequencial_titulo_receber = 34301");
  EXPECT_EQ(Imprime({34301}, "ex_impressao_duplicata_calvisa"), "");
  F_Nota_Faturada->Extenso1->SetValue(1234567.89);
  const QString palavras = F_Nota_Faturada->Extenso1->Text();
  ASSERT_GT(palavras.size(), 90);
  const QStringList linhas = QString::fromLatin1(Le(Dup())).split("\r\n");
  const auto maiusculas = [](QString t) {
    for (QChar &ch : t)
      if (ch >= 'a' && ch <= 'z') ch = QChar(ch.unicode() - 32);
    return t;
  };
  EXPECT_EQ(linhas.value(24), QString(47, ' ') + maiusculas(palavras.left(90)));
  EXPECT_EQ(linhas.value(25), QString(47, ' ') + maiusculas(palavras.mid(90, 90)));
  // accented letters keep their case
  EXPECT_TRUE(palavras.contains(QString::fromUtf8("ã")) && linhas.value(24).contains(QString::fromUtf8("ã")))
      << linhas.value(24).toStdString();
  EXPECT_EQ(linhas.value(26), "");

  // the no-title text of a load list with orders of commission type 3
  F_Nota_Faturada->sql_impressao_duplicata = F_Nota_Faturada->Q_DuplicataSemTitulo->SQL()->Text();
  db.Exec("update kovra_fin.titulo_receber set situacao_duplicata = 'G'");
  EXPECT_EQ(Imprime({34302}, "ex_impressao_duplicata_calvisa"), "");
  EXPECT_EQ(Le(Dup()).count("\r\n"), 36 + 1);
  EXPECT_EQ(db.Scalar("select count(*) from kovra_fin.titulo_receber where situacao_duplicata = 'I'"), "0");
}

// kovra-host printing the Calvisa trade bills of a demo note headless into a folder.
TEST(DuplicataHost, CalvisaHeadlessWritesTheGoldenFileIntoTheFolder) {
  TestDatabase db;
  QTemporaryDir pasta;
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KOVRA_PASSWORD", "faturista");
  p.setProcessEnvironment(env);
  p.start(QString(KOVRA_BUILD_BIN_DIR) + "/kovra-host",
          {"--headless", "--server", "127.0.0.1", "--port", QString::number(TestDatabase::Port()), "--database", db.Name(),
           "--user", "faturista", "--call", "ex_impressao_duplicata_calvisa", "--note", "34301", "--print-to", pasta.path()});
  p.waitForFinished(120000);
  const QString saida = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
  EXPECT_EQ(p.exitCode(), 0) << saida.toStdString();
  ExpectGolden(Le(pasta.filePath("Dup.txt")), "duplicata_calvisa.txt");
  EXPECT_EQ(Le(pasta.filePath("PRN")), Le(pasta.filePath("Dup.txt")));
  EXPECT_EQ(db.Scalar("select situacao_duplicata from kovra_fin.titulo_receber where sequencial_titulo_receber = 34301"), "I");
}

}  // namespace
