// The single-sheet forms of 100 lines, Estrova, Nebrisa and Ulmora, on the demo notes of load
// lists 182000 (driver with his entity) and 182001 (no driver), company 2 numbered from its
// sequence (5000): 182001 of 20 body lines, five titles, 13 products below their fiscal price,
// seven ICMS rates and nine classifications; 182002 of 21 lines; 182003 and 182004 SUFRAMA
// valid and expired; 182005 foreign; 182006 printed already as 4990; 182007 with ICMS
// substitution and a body observation last.
#include "HostImpressao.h"
#include "NotaSaidaFixture.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString Estrova = "ex_impressao_nota_saida_estrova", Nebrisa = "ex_ImpressaoNotaSaidaNebrisa",
              Ulmora = "ex_impressao_nota_saida_ulmora";

class FolhaUnicaTest : public NotaSaidaTest {
protected:
  void Imprime(const QString &layout, std::initializer_list<int> notas) { NotaSaidaTest::Imprime(notas, layout); }
  QString Titulos(int pedido) const {
    return db.Scalar(QString("select string_agg(numero_titulo, ',' order by numero_titulo) from kovra_fin.titulo_receber "
                             "where sequencial_pedido = %1").arg(pedido));
  }
  QString Sequencia() const {
    return db.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 2");
  }
};

// Estrova: the next number, the titles renumbered to it (four of five printed), twenty body
// lines from row 35 to 54, the summary's head before every one of its seven rows, twelve of
// the thirteen fiscal prices along row 81 (past the width from the seventh), eight of the
// nine classifications.
TEST_F(FolhaUnicaTest, EstrovaNumbersTheNoteAndItsTitlesAndPrintsOneSheet) {
  Imprime(Estrova, {182001});
  ASSERT_EQ(jobs.size(), 1u);
  const textprint::Job &j = jobs[0];
  ExpectGolden(SemHora(j.Record()), "estrova_182001.record.txt");
  ExpectGolden(SemHora(j.Grid()), "estrova_182001.grid.txt");
  SalvaPdf(j, "estrova_182001");
  EXPECT_EQ(j.pages.size(), 1u);
  EXPECT_EQ(Nota(182001), "I 5001");
  EXPECT_EQ(Sequencia(), "5001");
  EXPECT_EQ(Titulos(182001), "5001-1,5001-2,5001-3,5001-4,5001-5");
  EXPECT_TRUE(LinhaDaFolha(j, 1, 26).contains("5001-4"));
  EXPECT_FALSE(j.Grid().contains("5001-5"));
  EXPECT_TRUE(LinhaDaFolha(j, 1, 35).mid(10).startsWith(" 182001"));
  EXPECT_TRUE(LinhaDaFolha(j, 1, 54).mid(10).startsWith(" 182020"));
  EXPECT_TRUE(LinhaDaFolha(j, 1, 55).trimmed().isEmpty());
  EXPECT_EQ(j.Record().count("Nat. Op. Base Calc. ICMS"), 7);
  EXPECT_TRUE(LinhaDaFolha(j, 1, 80).mid(11).startsWith(" 182001"));
  EXPECT_TRUE(j.Record().contains("Imp(81, 276, \" 182012\")"));
  EXPECT_FALSE(j.Record().contains("Imp(81, 300,"));
  EXPECT_TRUE(j.Grid().contains("E8-02020008"));
  EXPECT_FALSE(j.Grid().contains("E9-02020009"));
  EXPECT_EQ(LinhaDaFolha(j, 1, 20).mid(148, 10), "01/12/2026");  // the rightmost field whole
}

// The three forms: twenty body lines end on rows 54, 51 and 53; the 21st refuses the note
// with the message, and nothing of it is kept (number, titles, sequence) while the note
// before it stays printed.
TEST_F(FolhaUnicaTest, TwentyBodyLinesPrintTheTwentyFirstRefusesTheNote) {
  const struct { QString layout; int ultima, numero; } casos[] = {{Estrova, 54, 5001}, {Nebrisa, 51, 5002}, {Ulmora, 53, 5003}};
  for (const auto &c : casos) {
    db.Exec("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 182001");
    jobs.clear();
    dialogs.Answer(IDOK, "A nota possui mais itens que o permitido!");
    Imprime(c.layout, {182001, 182002});
    const std::string caso = c.layout.toStdString();
    ASSERT_EQ(jobs.size(), 1u) << caso;
    EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, c.ultima).contains("182020")) << caso;
    EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, c.ultima + 1).trimmed().isEmpty()) << caso;
    EXPECT_EQ(Nota(182001), "I " + QString::number(c.numero)) << caso;
    EXPECT_EQ(Nota(182002), "G 182002") << caso;
    EXPECT_EQ(Titulos(182002), "0-1,0-2") << caso;
    EXPECT_EQ(Sequencia(), QString::number(c.numero)) << caso;
  }
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// A preview, a cancelled set-up and a failing printer leave the titles, the note and the
// sequence as they were; the preview cannot print.
TEST_F(FolhaUnicaTest, APreviewACancelledSetupOrAFailingPrinterKeepsEverything) {
  preview = true;
  bool botao = true;
  SetPreviewHook([&](TPrintPreviewDialog &) { botao = F_Nota_Faturada->RDprint->OpcoesPreview()->BotaoImprimir() == Ativo; });
  Imprime(Nebrisa, {182001});
  SetPreviewHook(nullptr);
  EXPECT_FALSE(botao);
  preview = false;
  confirma = false;
  Imprime(Estrova, {182001});
  confirma = true;
  falhaImpressora = true;
  Imprime(Ulmora, {182001});
  EXPECT_EQ(falhas.size(), 1);
  EXPECT_EQ(Nota(182001), "G 182001");
  EXPECT_EQ(Titulos(182001), "0-1,0-2,0-3,0-4,0-5");
  EXPECT_EQ(Sequencia(), "5000");
}

// SUFRAMA up to its date: the line at row 79 and no ICMS rate, summary or fiscal prices; the
// day after, the rate and the summary. A foreign customer: the zero tax number, "ISENTO", no
// summary. A note printed already prints its own number and reserves none.
TEST_F(FolhaUnicaTest, SuframaForeignCustomerAndAReprint) {
  Imprime(Estrova, {182003, 182004, 182005, 182006});
  // in note-number order: the reprint (4990) first
  ASSERT_EQ(jobs.size(), 4u);
  const textprint::Job &reimpressa = jobs[0], &valida = jobs[1], &vencida = jobs[2], &exterior = jobs[3];
  EXPECT_EQ(LinhaDaFolha(valida, 1, 79).mid(11).trimmed(), "CADASTRO SUFRAMA Nº 200123456");
  EXPECT_FALSE(valida.Grid().contains("Nat. Op.")) << valida.Grid().toStdString();
  EXPECT_TRUE(LinhaDaFolha(valida, 1, 35).mid(156).trimmed().isEmpty());
  EXPECT_FALSE(vencida.Grid().contains("SUFRAMA"));
  EXPECT_TRUE(vencida.Grid().contains("Nat. Op."));
  EXPECT_EQ(LinhaDaFolha(vencida, 1, 35).mid(156).trimmed(), "12,0");
  EXPECT_TRUE(LinhaDaFolha(exterior, 1, 18).contains("00.000.000/0000-00"));
  EXPECT_TRUE(LinhaDaFolha(exterior, 1, 23).contains("ISENTO"));
  EXPECT_FALSE(exterior.Grid().contains("Nat. Op."));
  EXPECT_FALSE(exterior.Grid().contains("Pauta Fiscal"));
  EXPECT_TRUE(LinhaDaFolha(reimpressa, 1, 4).contains("004990"));
  EXPECT_EQ(Nota(182006), "I 4990");
  EXPECT_EQ(Nota(182005), "I 5003");
  EXPECT_EQ(Sequencia(), "5003");
}

// Ulmora: the driver and his tax number, the ICMS substitution, no summary and no
// classifications; without a driver his place stays empty. Nebrisa: its own rows.
TEST_F(FolhaUnicaTest, UlmoraPrintsTheDriverAndTheSubstitution) {
  Imprime(Ulmora, {182001, 182007});
  ASSERT_EQ(jobs.size(), 2u);
  ExpectGolden(SemHora(jobs[0].Grid()), "ulmora_182001.grid.txt");
  ExpectGolden(SemHora(jobs[1].Record()), "ulmora_182007.record.txt");
  ExpectGolden(SemHora(jobs[1].Grid()), "ulmora_182007.grid.txt");
  SalvaPdf(jobs[1], "ulmora_182007");
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 67).mid(11).startsWith("CARLOS ALBERTO DA ROCHA"));
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 67).mid(132).trimmed(), "170.370.370-79");
  EXPECT_FALSE(jobs[0].Grid().contains("Nat. Op."));
  EXPECT_FALSE(jobs[0].Grid().contains("E1-02020001"));
  EXPECT_EQ(LinhaDaFolha(jobs[1], 1, 67).left(98).trimmed(), "");
  EXPECT_FALSE(LinhaDaFolha(jobs[1], 1, 60).mid(82, 10).trimmed().isEmpty());
  // the body observation is the last row: no freight price, "0,00"
  EXPECT_EQ(LinhaDaFolha(jobs[1], 1, 63).mid(22, 10).trimmed(), "0,00");
  jobs.clear();
  Imprime(Nebrisa, {182003});
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(SemHora(jobs[0].Grid()), "nebrisa_182003.grid.txt");
  SalvaPdf(jobs[0], "nebrisa_182003");
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 76).mid(11).trimmed(), "CADASTRO SUFRAMA Nº 200123456");
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 1).contains("005003"));  // after Ulmora's two
}

// A title of the order that another note's relation names keeps its number.
TEST_F(FolhaUnicaTest, TheTitlesOfAnotherNoteOfTheOrderKeepTheirNumbers) {
  db.Exec("insert into kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, "
          "codigo_cliente, data_emissao, data_vencimento, valor, sequencial_pedido) values "
          "(1820019, 2, '0-9', 9, 33001, date '2026-12-01', date '2027-06-01', 10, 182001);"
          "insert into kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
          "sequencial_pedido) values (1820019, 182002, 182001)");
  Imprime(Estrova, {182001});
  EXPECT_EQ(Titulos(182001), "0-9,5001-1,5001-2,5001-3,5001-4,5001-5");
}

// A second connection asking for the company's next number waits until the note is marked.
TEST_F(FolhaUnicaTest, TwoUsersNeverPrintTheSameNumber) {
  EXPECT_EQ(NumeroLidoPorOutroUsuario(2, [this] { Imprime(Estrova, {182001}); }), "5002");
  EXPECT_EQ(Nota(182001), "I 5001");
}

TEST(FolhaUnicaModulo, TheModuleExportsTheThreeForms) {
  QProcess nm;
  nm.start("nm", {"-D", "--defined-only", QString(KOVRA_BUILD_BIN_DIR) + "/libfaturix.so"});
  nm.waitForFinished();
  const QString simbolos = QString::fromLocal8Bit(nm.readAllStandardOutput());
  for (const QString &nome : {Estrova, Nebrisa, Ulmora})
    EXPECT_TRUE(simbolos.contains(QRegularExpression(QString(" T %1\\n").arg(nome)))) << nome.toStdString();
}

// kovra-host printing an Estrova note headless into a folder: its outputs, the note marked.
TEST(FolhaUnicaHost, PrintsAnEstrovaNoteHeadlessAndMarksIt) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  EXPECT_EQ(Host(db, {"--call", Estrova, "--note", "182001", "--print-to", pasta.path()}, &saida), 0) << saida.toStdString();
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
            QStringList({"001-RDprint.calls.txt", "001-RDprint.escp", "001-RDprint.grid.txt", "001-RDprint.pdf"}));
  EXPECT_EQ(db.Scalar("select situacao || ' ' || nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = 182001"),
            "I 5001");
}

}  // namespace
