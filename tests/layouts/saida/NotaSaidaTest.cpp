// The outbound-note layouts on the demo notes of load list 33001 (company 2): called by the
// configured name as the invoiced-notes screen calls them, printed to a spool that keeps
// every job, and compared with their golden call record and page grid.
#include "HostImpressao.h"
#include "NotaSaidaFixture.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

TEST_F(NotaSaidaTest, VanteroPrintsEachNoteWithTheNextNumberAndMarksIt) {
  Imprime({33001, 33002});
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 2u);
  ExpectGolden(SemHora(jobs[0].Record()), "vantero_33001.record.txt");
  ExpectGolden(SemHora(jobs[0].Grid()), "vantero_33001.grid.txt");
  ExpectGolden(SemHora(jobs[1].Grid()), "vantero_33002_estrangeiro.grid.txt");
  EXPECT_EQ(Nota(33001), "I 5001");
  EXPECT_EQ(Nota(33002), "I 5002");
  // The table holds the last number given out, not the next free one.
  EXPECT_EQ(db.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 2"), "5002");
  EXPECT_EQ(db.Scalar("select string_agg(numero_titulo, ',' order by numero_titulo) from kovra_fin.titulo_receber "
                      "where sequencial_pedido = 33001"),
            "5001-1,5001-2");
  // The rightmost field still fits the form's 160 columns.
  for (const textprint::Job &job : jobs) EXPECT_EQ(job.pages.at(0).GridColumns(), 160);
  // The PDF is drawn from the job the spool hook kept, so the note is not printed a second time. A
  // new TRDprint exposes its job as const, hence the cast to put the kept job in. The folder has
  // to exist before the file is written.
  const QString pdf = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/vantero_33001.pdf";
  QDir().mkpath(QFileInfo(pdf).path());
  TRDprint p;
  const_cast<textprint::Job &>(p.Job()) = jobs[0];
  p.SalvarPdf(pdf);
  EXPECT_TRUE(QFileInfo(pdf).size() > 0);
}

// The helper puts its own spool hook in place of the fixture's and, from inside it, starts a
// second connection that must still be waiting after 300 ms. Only when the print has returned is
// its number read: 33001 took 5001, so the waiting user gets 5002.
TEST_F(NotaSaidaTest, ASecondUserWaitsForTheNumberUntilTheNoteIsMarked) {
  EXPECT_EQ(NumeroLidoPorOutroUsuario(2, [this] { Imprime({33001}); }), "5002");
  EXPECT_EQ(Nota(33001), "I 5001");
}

// With controla_formulario at 1 the numbers come from numero_nota_inicial, which printing moves
// on: 1200 and 1201 go to the notes and 1202 is left for the next run. The company's sequence, at
// 5000, is above them and stays there.
TEST_F(NotaSaidaTest, NumbersTypedByTheUserRunOnFromTheFirst) {
  F_Nota_Faturada->controla_formulario = 1;
  F_Nota_Faturada->numero_nota_inicial = 1200;
  Imprime({33001, 33002});
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(Nota(33001), "I 1200");
  EXPECT_EQ(Nota(33002), "I 1201");
  EXPECT_EQ(F_Nota_Faturada->numero_nota_inicial, 1202);
  // the sequence never moves back
  EXPECT_EQ(db.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 2"), "5000");
}

// Three ways for a print not to happen, run in turn on the same note. After them the note is still
// G 1, the sequence 5000 and the titles 0-1 and 0-2, so number, note and titles are either all
// updated or all left alone.
TEST_F(NotaSaidaTest, APreviewAFailingPrinterOrACancelledSetupMarkNothing) {
  preview = true;
  int previews = 0;
  // The hook only counts and does not call OnPrint, so the preview closes without printing. It
  // captures a local variable and has to be removed before the test ends.
  SetPreviewHook([&](TPrintPreviewDialog &) { ++previews; });
  Imprime({33001});
  SetPreviewHook(nullptr);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(Nota(33001), "G 1");
  preview = false;
  // The fixture's spool hook now throws EPrinterError before it keeps the job, which reaches
  // falhas as one failure.
  falhaImpressora = true;
  Imprime({33001});
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].contains("LPT1")) << falhas[0].toStdString();
  EXPECT_EQ(Nota(33001), "G 1");
  falhaImpressora = false;
  // The setup hook returns false, as when the clerk cancels the dialog. The list of failures must
  // stay at the one entry from the printer.
  confirma = false;
  Imprime({33001});
  EXPECT_EQ(falhas.size(), 1);  // silent
  EXPECT_EQ(Nota(33001), "G 1");
  EXPECT_EQ(db.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 2"), "5000");
  EXPECT_EQ(db.Scalar("select string_agg(numero_titulo, ',' order by numero_titulo) from kovra_fin.titulo_receber "
                      "where sequencial_pedido = 33001"),
            "0-1,0-2");
}

TEST_F(NotaSaidaTest, TwentyBodyLinesPrintTwentyOneGiveTheLimitMessage) {
  // note 33002: 19 product rows and the seal row, then one product more
  db.Exec("insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
          "quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida) "
          "select 33100 + g, 33002, 1 + g % 5, 1, 10, 10, 100, '000', 7101, 'P' from generate_series(1, 18) g");
  // 18 inserted products, the note's own one and the seal row make exactly 20 body lines, the most
  // this form takes.
  Imprime({33002});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Nota(33002), "I 5001");
  db.Exec("insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
          "quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida) "
          "values (33199, 33002, 1, 1, 10, 10, 100, '000', 7101, 'P')");
  // The reply is queued beforehand because the message opens inside the print call.
  dialogs.Answer(IDOK, "A nota possui mais itens que o permitido!");
  // the note before the long one stays printed
  Imprime({33001, 33002});
  EXPECT_EQ(falhas, QStringList());
  // One job from the first print and one for 33001; the note of 21 lines adds none. 33002 already
  // holds 5001, so 33001 gets 5002.
  EXPECT_EQ(jobs.size(), 2u);
  EXPECT_EQ(Nota(33001), "I 5002");
}

TEST_F(NotaSaidaTest, PlantNotesGoToTheirLayoutAndAMixOfFormsIsRefused) {
  dialogs.Answer(mrOk, "formulários diferentes");
  Imprime({33001, 33101});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(33001), "G 1");
  // company 4 through Vantero prints the sheet the Zalvento layout configured directly prints
  F_Nota_Faturada->controla_formulario = 1;
  // Printing moves the typed number on, so it is set again before the second run for both sheets
  // to start from 7001. The refused mix left no job, which makes these two jobs[0] and jobs[1].
  F_Nota_Faturada->numero_nota_inicial = 7001;
  Imprime({33101});
  F_Nota_Faturada->numero_nota_inicial = 7001;
  Imprime({33101}, "ex_impressao_nota_saida_vantero_zalvento");
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(Nota(33101), "I 7001");
  EXPECT_EQ(SemHora(jobs[0].Grid()), SemHora(jobs[1].Grid()));
  EXPECT_EQ(falhas, QStringList());
}

// The plant forms: five titles two to a line on Zalvento and four on Mirocca, its receipt
// of the product rows, and every field within the form's 150 columns.
TEST_F(NotaSaidaTest, PlantFormsPrintTheirTitlesTwoToALine) {
  Imprime({33101}, "ex_impressao_nota_saida_vantero_zalvento");
  Imprime({33102}, "ex_impressao_nota_saida_vantero_mirocca");
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 2u);
  ExpectGolden(SemHora(jobs[0].Record()), "zalvento_33101.record.txt");
  ExpectGolden(SemHora(jobs[0].Grid()), "zalvento_33101.grid.txt");
  ExpectGolden(SemHora(jobs[1].Record()), "mirocca_33102.record.txt");
  ExpectGolden(SemHora(jobs[1].Grid()), "mirocca_33102.grid.txt");
  EXPECT_EQ(Nota(33101), "I 7001");
  EXPECT_EQ(Nota(33102), "I 8001");
  EXPECT_TRUE(jobs[0].Grid().contains("7001-5"));
  EXPECT_FALSE(jobs[1].Grid().contains("8001-5"));
  for (const textprint::Job &job : jobs) EXPECT_EQ(job.pages.at(0).GridColumns(), 150);
  for (const char *nome : {"zalvento_33101", "mirocca_33102"}) {
    const QString pdf = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/" + nome + ".pdf";
    QDir().mkpath(QFileInfo(pdf).path());
    TRDprint p;
    // The job is picked by the first letter of the name, z for the first and anything else for the
    // second, so another form in this list needs another way to choose.
    const_cast<textprint::Job &>(p.Job()) = jobs[QString(nome).startsWith("z") ? 0 : 1];
    p.SalvarPdf(pdf);
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
  }
}

TEST_F(NotaSaidaTest, SuframaHoldsUpToItsValidityDate) {
  // The dates are one day apart, so the registration must lapse exactly between them. They are
  // whole SQL literals, put into the update without further quotes.
  struct Caso {
    const char *validade;
    bool suframa;
  } casos[] = {{"DATE '2026-12-01'", true}, {"DATE '2026-11-30'", false}};
  db.Exec("update kovra_ven.categoria_pedido set valida_suframa = 1 where sequencial_categoria_pedido = 1");
  for (const Caso &c : casos) {
    db.Exec(QString("update kovra_fin.cliente set suframa = '200123456', data_validade_suframa = %1 "
                    "where codigo_cliente = 33001").arg(c.validade));
    jobs.clear();
    Imprime({33001});
    ASSERT_EQ(jobs.size(), 1u);
    const QString grade = jobs[0].Grid();
    EXPECT_EQ(grade.contains("CADASTRO SUFRAMA Nº 200123456"), c.suframa) << c.validade;
    // the ICMS rate of the items and the ICMS summary only without the flag
    EXPECT_EQ(grade.contains("3.000,00    12,0"), !c.suframa) << c.validade;
    EXPECT_EQ(grade.contains("Pauta Fiscal:"), !c.suframa) << c.validade;
  }
}

// The lookup is case-sensitive and throws for a wrong, empty or unknown name instead of returning
// null.
TEST_F(NotaSaidaTest, ANameThatIsNotExportedAsItStandsIsNotCalled) {
  for (const QString &nome : {QString("EX_IMPRESSAO_NOTA_SAIDA_VANTERO"), QString(), QString("ex_inexistente")})
    EXPECT_THROW(ProcedimentoExportado(nome), ErroCarregandoDll) << nome.toStdString();
  EXPECT_NE(ProcedimentoExportado("ex_impressao_nota_saida_vantero"), nullptr);
}

TEST_F(NotaSaidaTest, AnEmptyKeyListPrintsAndChangesNothing) {
  Imprime({});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(falhas, QStringList());
}

}  // namespace

namespace {

// This test has no fixture, so it creates its own database and turns the electronic invoice off
// itself. The host's exit code and output stand in for the jobs and falhas of the other tests.
TEST(NotaSaidaHost, PrintsANoteHeadlessIntoAFolderAndMarksIt) {
  TestDatabase db;
  db.Exec("update kovra_ven.parametros set utiliza_nfe = 0");
  QTemporaryDir pasta;
  QString saida;
  EXPECT_EQ(Host(db, {"--call", "ex_impressao_nota_saida_vantero", "--note", "33001", "--print-to", pasta.path()}, &saida), 0)
      << saida.toStdString();
  const QStringList arquivos = QDir(pasta.path()).entryList(QDir::Files, QDir::Name);
  // The comparison is exact: one print job leaves these four files and no others.
  EXPECT_EQ(arquivos, QStringList({"001-RDprint.calls.txt", "001-RDprint.escp", "001-RDprint.grid.txt", "001-RDprint.pdf"}));
  QFile grade(pasta.filePath("001-RDprint.grid.txt"));
  ASSERT_TRUE(grade.open(QIODevice::ReadOnly));
  // The form prints the number padded to six digits, 5001 as 005001.
  EXPECT_TRUE(grade.readAll().contains("005001"));
  EXPECT_EQ(db.Scalar("select situacao || ' ' || nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = 33001"),
            "I 5001");
  // printed again: the stored number, and neither the note nor the sequence move on
  QTemporaryDir outra;
  // A separate folder keeps the files of the second print apart from those of the first.
  EXPECT_EQ(Host(db, {"--call", "ex_impressao_nota_saida_vantero", "--note", "33001", "--print-to", outra.path()}, &saida), 0)
      << saida.toStdString();
  QFile reimpressa(outra.filePath("001-RDprint.grid.txt"));
  ASSERT_TRUE(reimpressa.open(QIODevice::ReadOnly));
  const QByteArray grade2 = reimpressa.readAll();
  EXPECT_TRUE(grade2.contains("005001"));
  EXPECT_FALSE(grade2.contains("005002"));
  EXPECT_EQ(db.Scalar("select nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = 33001"), "5001");
  EXPECT_EQ(db.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 2"), "5001");

  // An unknown name, an exported procedure that is not a print, and a note that does not exist:
  // each ends with code 3 and a message naming the cause.
  struct Caso {
    QStringList argumentos;
    const char *mensagem;
  } casos[] = {
      {{"--call", "ex_nao_existe", "--note", "33002"}, "ex_nao_existe"},
      {{"--call", "DBSync", "--note", "33002"}, "não é uma impressão"},
      {{"--call", "ex_impressao_nota_saida_vantero", "--note", "33999"}, "33999"},
  };
  for (const Caso &c : casos) {
    EXPECT_EQ(Host(db, c.argumentos + QStringList{"--print-to", pasta.path()}, &saida), 3) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QString::fromUtf8(c.mensagem))) << saida.toStdString();
  }
  // a print that cannot be written names the note and the cause, and marks nothing printed
  EXPECT_EQ(Host(db, {"--call", "ex_impressao_nota_saida_vantero", "--note", "33002", "--print-to", "/dev/null/notas"},
                 &saida),
            3);
  EXPECT_TRUE(saida.contains("A nota 33002 não foi impressa: A pasta de impressão /dev/null/notas não pôde ser criada"))
      << saida.toStdString();
  // Note 33002 was also named in two of the refused calls above, so this shows that they left it
  // unmarked too.
  EXPECT_EQ(db.Scalar("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 33002"), "G");
}

}  // namespace
