// The text-file trade bills (Calvisa, Osmira, Velastre) of demo notes 34301 (a title to print
// and a printed one) and 34302 (three installments and no title), called by name as the
// invoiced-notes browser calls them. "Dup.txt", the folder standing for "C:\" and the port
// PRN are all in a temporary folder.
#include "FaturamentoFixture.h"
#include "Golden.h"
#include "HostImpressao.h"
#include "ProcedimentoExportado.h"
#include "U_Nota_Faturada.h"

#include <PrintPreview.h>
#include <Printers.h>
#include <RDprint.h>
#include <SysUtils.h>
#include <TextFile.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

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
    const QByteArray dup = LeArquivo(Dup());
    ExpectGolden(dup, c.golden);
    EXPECT_EQ(LeArquivo(pasta.filePath("PRN")), dup);
    EXPECT_EQ(WinExecUltimoComando(), c.comando);
    EXPECT_FALSE(dup.contains('\f'));
    EXPECT_TRUE(dup.startsWith("\x1b\x0f\r\n"));
    EXPECT_TRUE(dup.endsWith("\x1b\x12\r\n"));
    EXPECT_EQ(Situacoes(), c.situacoes);
  }
  // Velastre: one bill per installment of the note without titles, 36 lines each
  EXPECT_EQ(LeArquivo(Dup()).count("\r\n"), 3 * 36 + 1);
  EXPECT_EQ(LeArquivo(Dup()).count("034302"), 3);
}

// With no row the file holds only the closing line and is still sent; a file that cannot be
// written or a port that refuses it names the file or port and marks nothing.
TEST_F(DuplicataTest, NoRowsSendsTheClosingLineAndFailuresMarkNothing) {
  EXPECT_EQ(Imprime({}, "ex_impressao_duplicata_calvisa"), "");
  EXPECT_EQ(LeArquivo(Dup()), QByteArray("\x1b\x12\r\n"));
  EXPECT_EQ(LeArquivo(pasta.filePath("PRN")), QByteArray("\x1b\x12\r\n"));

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
  const QStringList linhas = QString::fromLatin1(LeArquivo(Dup())).split("\r\n");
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
  EXPECT_EQ(linhas.value(26), QString(47, ' '));

  // the no-title text of a load list with orders of commission type 3
  F_Nota_Faturada->sql_impressao_duplicata = F_Nota_Faturada->Q_DuplicataSemTitulo->SQL()->Text();
  db.Exec("update kovra_fin.titulo_receber set situacao_duplicata = 'G'");
  EXPECT_EQ(Imprime({34302}, "ex_impressao_duplicata_calvisa"), "");
  EXPECT_EQ(LeArquivo(Dup()).count("\r\n"), 36 + 1);
  EXPECT_EQ(db.Scalar("select count(*) from kovra_fin.titulo_receber where situacao_duplicata = 'I'"), "0");
}

// Sabrino on the form's text printer, one job per title of the notes under key 1: the
// title under index 34300 prints 1.000,00 times 1,5 and its words, the one without an index
// its own amount; the note total prints unchanged and nothing is marked.
TEST_F(DuplicataTest, SabrinoMultipliesByTheIndexOrByOneAndMarksNothing) {
  std::vector<textprint::Job> jobs;
  TRDprint::SetSetupHook([](TRDprint &p) {
    p.OpcoesPreview()->SetPreview(false);
    return true;
  });
  TRDprint::SetSpoolHook([&](const TRDprint &, const textprint::Job &job) { jobs.push_back(job); });
  EXPECT_EQ(Imprime({34303}, "ex_impressao_duplicata_sabrino"), "");
  TRDprint::SetSetupHook(nullptr);
  TRDprint::SetSpoolHook(nullptr);
  ASSERT_EQ(jobs.size(), 2u);
  QByteArray saida;
  for (const auto &job : jobs) saida += (job.Record() + "----\n" + job.PageGrid(0) + "====\n").toUtf8();
  ExpectGolden(saida, "duplicata_sabrino.txt");
  EXPECT_TRUE(jobs[0].calls.contains("1.500,00")) << jobs[0].calls.toStdString();
  EXPECT_TRUE(jobs[0].calls.contains("C/Apresen."));
  EXPECT_TRUE(jobs[1].calls.contains("    400,00")) << jobs[1].calls.toStdString();
  EXPECT_TRUE(jobs[0].calls.contains("  1.400,00") && jobs[1].calls.contains("  1.400,00"));
  EXPECT_EQ(db.Scalar("select string_agg(situacao_duplicata, '' order by sequencial_titulo_receber) from "
                      "kovra_fin.titulo_receber where sequencial_titulo_receber in (34303, 34304)"),
            "GG");
  // the sheets as the user sees them
  const QString pdf = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/duplicata_sabrino.pdf";
  QDir().mkpath(QFileInfo(pdf).path());
  TRDprint folha;
  const_cast<textprint::Job &>(folha.Job()) = jobs[0];
  folha.SalvarPdf(pdf);
  EXPECT_GT(QFileInfo(pdf).size(), 0);
  // no row: no job
  jobs.clear();
  TRDprint::SetSpoolHook([&](const TRDprint &, const textprint::Job &job) { jobs.push_back(job); });
  EXPECT_EQ(Imprime({}, "ex_impressao_duplicata_sabrino"), "");
  TRDprint::SetSpoolHook(nullptr);
  EXPECT_TRUE(jobs.empty());
}

// Roscalia on the form's text printer, one job per title under key 2: the special conditions
// asked once (2%, blank, and cancel giving the proposal), the rural property's address and
// producer registration in the drawee block, the observation rows from line 13, and the title
// marked only when Fechar printed its bill (not in preview, not when set-up is cancelled).
TEST_F(DuplicataTest, RoscaliaAsksOnceUsesTheRuralPropertyAndMarksWhatPrinted) {
  std::vector<textprint::Job> jobs;
  bool confirma = true, preview = false;
  TRDprint::SetSetupHook([&](TRDprint &p) {
    p.OpcoesPreview()->SetPreview(preview);
    return confirma;
  });
  TRDprint::SetSpoolHook([&](const TRDprint &, const textprint::Job &job) { jobs.push_back(job); });
  const auto roscalia = [&](std::initializer_list<int> titulos, bool pergunta) {
    LimpaClausulaIn(2);
    for (int t : titulos) InsereClausulaIn(2, t);
    F_Nota_Faturada->VerificouCondEspeciais = !pergunta;
    Application->Invoke(F_Nota_Faturada,
                        [&] { ChamaProcedimentoExportado("ex_impressao_duplicata_roscalia", &F_Nota_Faturada); });
  };
  const auto situacao = [&](int t) {
    return db.Scalar(QString("select situacao_duplicata from kovra_fin.titulo_receber where sequencial_titulo_receber = %1").arg(t));
  };
  const struct {
    QString resposta;
    bool ok;
    QString condicao;
  } respostas[] = {{"2%", true, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 2% AO MES"},
                   {"  ", true, ""},
                   {"", false, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES"}};
  for (const auto &r : respostas) {
    dialogs.AnswerInput(r.resposta, r.ok);
    roscalia({}, true);
    EXPECT_EQ(F_Nota_Faturada->CondEspeciais, r.condicao);
    EXPECT_TRUE(F_Nota_Faturada->VerificouCondEspeciais);
  }
  EXPECT_TRUE(jobs.empty());  // no title, no job
  EXPECT_EQ(dialogs.Pending(), 0);

  preview = true;
  int previews = 0;
  SetPreviewHook([&](TPrintPreviewDialog &) { ++previews; });
  roscalia({34305}, false);
  SetPreviewHook(nullptr);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(situacao(34305), "G");
  preview = false;
  confirma = false;
  roscalia({34305}, false);
  EXPECT_EQ(situacao(34305), "G");
  confirma = true;
  jobs.clear();
  roscalia({34305, 34301}, false);
  TRDprint::SetSetupHook(nullptr);
  TRDprint::SetSpoolHook(nullptr);
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(situacao(34305), "I");
  EXPECT_EQ(situacao(34301), "I");
  QByteArray saida;
  for (const auto &job : jobs) saida += (job.Record() + "----\n" + job.PageGrid(0) + "====\n").toUtf8();
  ExpectGolden(saida, "duplicata_roscalia.txt");
  EXPECT_TRUE(jobs[1].calls.contains("ESTRADA DA SERRA, KM 12") && jobs[1].calls.contains("PR-0345678"));
  EXPECT_TRUE(jobs[1].calls.contains("C/Apresen."));
  EXPECT_TRUE(jobs[0].calls.contains("AV. PAULISTA, 1500") && jobs[0].calls.contains("110.042.490.114"));
  // the words, a blank and asterisks to the end of the third piece
  EXPECT_TRUE(jobs[0].calls.contains(QString(43, '*'))) << jobs[0].calls.toStdString();
  const QString pdf = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/duplicata_roscalia.pdf";
  QDir().mkpath(QFileInfo(pdf).path());
  TRDprint folha;
  const_cast<textprint::Job &>(folha.Job()) = jobs[1];
  folha.SalvarPdf(pdf);
  EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// kovra-host printing the Calvisa trade bills of a demo note headless into a folder.
TEST(DuplicataHost, CalvisaHeadlessWritesTheGoldenFileIntoTheFolder) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  const QStringList argumentos{"--call", "ex_impressao_duplicata_calvisa", "--note", "34301", "--print-to", pasta.path()};
  EXPECT_EQ(Host(db, argumentos, &saida), 0) << saida.toStdString();
  ExpectGolden(LeArquivo(pasta.filePath("Dup.txt")), "duplicata_calvisa.txt");
  EXPECT_EQ(LeArquivo(pasta.filePath("PRN")), LeArquivo(pasta.filePath("Dup.txt")));
  EXPECT_EQ(db.Scalar("select situacao_duplicata from kovra_fin.titulo_receber where sequencial_titulo_receber = 34301"), "I");
}

}  // namespace
