// The stand-alone notes' continuous forms (demo notes 192001-192103): Corvelo's raw note file,
// Tovessas's Lindaro form and Vantero's three continuous forms, called by name as the host
// calls them. "Nota.txt" and the port PRN are in a temporary folder, the current one.
#include "HostImpressao.h"
#include "NotaAvulsaFixture.h"
#include "SalvaPdf.h"

#include <Printers.h>
#include <SysUtils.h>
#include <TextFile.h>

#include <QDir>
#include <QTemporaryDir>

#include <map>

namespace {

// The file's lines without their CR LF.
QList<QByteArray> Linhas(const QByteArray &arquivo) {
  QList<QByteArray> linhas = arquivo.split('\n');
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  for (QByteArray &l : linhas) l.chop(1);
  return linhas;
}

class NotaAvulsaContinuoTest : public NotaAvulsaFixture {
protected:
  void SetUp() override {
    NotaAvulsaFixture::SetUp();
    anterior = QDir::currentPath();
    QDir::setCurrent(pasta.path());
    printers::SetPortTarget("PRN", pasta.filePath("PRN"));
  }
  void TearDown() override {
    QDir::setCurrent(anterior);
    printers::SetPortTarget("PRN", "");
    NotaAvulsaFixture::TearDown();
  }
  // The error the layout ends with, if any.
  QString Corvelo(std::initializer_list<int> notas) {
    QFile::remove(pasta.filePath("PRN"));
    falhas.clear();
    Imprime("ex_impressao_nota_avulsa_corvelo", notas);
    return falhas.join("\n");
  }
  // A continuous form's run of the notes: its one job.
  const textprint::Job &Formulario(const QString &layout, std::initializer_list<int> notas) {
    jobs.clear();
    falhas.clear();
    Imprime(layout, notas);
    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(jobs.size(), 1u);
    if (jobs.empty()) jobs.emplace_back();
    return jobs[0];
  }
  // The text from a column (from 1) of a row of a page.
  // The text from a column (from 1) of a row of a page; the rest of the row without its
  // trailing blanks.
  static QString Em(const textprint::Job &job, int pagina, int linha, int coluna, int n = -1) {
    QString t = Linha(job, pagina, linha).mid(coluna - 1, n);
    if (n < 0)
      while (t.endsWith(' ')) t.chop(1);
    return t;
  }
  QByteArray Nota() const { return LeArquivo(pasta.filePath("Nota.txt")); }
  QString Situacao(int nota) const {
    return db.Scalar(QString("select situacao || ' ' || serie || ' ' || nota_saida from kovra_mat.nota_saida "
                             "where sequencial_nota_saida = %1")
                         .arg(nota));
  }
  QTemporaryDir pasta;
  QString anterior;
};

// Each demo note as its golden bytes: 36-line sheets of CP 1252 text with CR LF and the
// ESC/P codes, copied unchanged to PRN by the port command; the note marked, its own number
// and titles kept; the printer it got untouched.
TEST_F(NotaAvulsaContinuoTest, CorveloWritesItsSheetsAndMarksTheNotesThePortTook) {
  struct {
    int nota;
    const char *golden;
    int folhas;
  } casos[] = {{192101, "avulsa_corvelo_192101.txt", 1}, {192102, "avulsa_corvelo_192102.txt", 2},
               {192103, "avulsa_corvelo_192103.txt", 2}};
  std::map<int, QByteArray> arquivos;
  for (const auto &c : casos) {
    SCOPED_TRACE(c.nota);
    jobs.clear();
    EXPECT_EQ(Corvelo({c.nota}), "");
    arquivos[c.nota] = Nota();
    ExpectGolden(Nota(), c.golden);
    EXPECT_EQ(LeArquivo(pasta.filePath("PRN")), Nota());
    EXPECT_EQ(WinExecUltimoComando(), "command.com /c Type Nota.txt > PRN");
    EXPECT_EQ(Linhas(Nota()).size(), 36 * c.folhas);
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(Situacao(c.nota), "I 2 " + QString::number(c.nota - 192101 + 9601));
  }
  EXPECT_EQ(NotaAvulsaFixture::Nota(192101), "I 9601 9601-1 9601-2 9601-3");

  // five items, the discount, the heading and two installments on lines 17-25, the
  // observation's pieces and the total on 31-33
  QList<QByteArray> l = Linhas(arquivos[192101]);
  EXPECT_EQ(l[3], "\x1b\x12" + QByteArray(69, ' ') + "    9601");
  EXPECT_EQ(l[13], "        02.916.265/0001-60" + QByteArray(29, ' ') + "10.123.456-7    ");
  EXPECT_EQ(l[17].mid(10, 38), "PICANHA BOVINA RESFRIADA EMBALADA A VA");
  EXPECT_EQ(l[21], "  DESCONTO PROMOCIONAL (  2,00% )" + QByteArray(9 + 16, ' ') + "       50,50");
  EXPECT_EQ(l[22], QByteArray(12, ' ') + "VENCIMENTO(s):");
  EXPECT_EQ(l[23], QByteArray(13, ' ') + "15/01/2027  -        824,84");
  EXPECT_EQ(l[24], QByteArray(13, ' ') + "15/02/2027  -        824,83");
  EXPECT_TRUE(l[29].isEmpty());
  EXPECT_EQ(l[30].size(), 56);
  EXPECT_EQ(l[31].size(), 56);
  EXPECT_EQ(l[31].trimmed(), "AS GO");
  EXPECT_EQ(l[32].mid(57), "    2.474,50");
  // thirteen items: the first twelve carried, brought forward at the head of the second sheet
  l = Linhas(arquivos[192102]);
  EXPECT_EQ(l[28], "\x1b\x12     A TRANSPORTAR" + QByteArray(40, ' ') + "      120,00");
  EXPECT_EQ(l[36], "\x1b" "0");
  EXPECT_EQ(l[36 + 10].mid(52, 13), QByteArray(13, ' '));
  EXPECT_EQ(l[36 + 16], "       DE TRANSPORTE" + QByteArray(40, ' ') + "      120,00");
  EXPECT_TRUE(l[36 + 17].contains("DIANTEIRO BOVINO RESFRIADO 13"));
  // the installment on the twelfth line: the totals on a sheet of their own, 36 lines too
  l = Linhas(arquivos[192103]);
  EXPECT_EQ(l[27], QByteArray(13, ' ') + "20/01/2027  -        100,00");
  EXPECT_TRUE(l[28].contains("A TRANSPORTAR") && l[28].endsWith("100,00"));
  EXPECT_TRUE(l[36 + 16].isEmpty());
  EXPECT_EQ(l[36 + 32], QByteArray(58, ' ') + "      100,00");
}

// Several notes print in one file, each from a sheet of its own; an installment heading that
// takes the twelfth line sends its installment to the next sheet; a note already printed
// prints again; with controla_formulario set a note keeps its own number in series "U".
TEST_F(NotaAvulsaContinuoTest, CorveloPrintsEveryNoteOnSheetsOfItsOwn) {
  Itens(192103, 1);
  EXPECT_EQ(Corvelo({192101, 192103}), "");
  const QList<QByteArray> l = Linhas(Nota());
  ASSERT_EQ(l.size(), 36 + 72);
  for (int folha : {0, 36, 72}) EXPECT_EQ(l[folha], "\x1b" "0") << folha;
  EXPECT_EQ(l[36 + 27], QByteArray(12, ' ') + "VENCIMENTO(s):");
  EXPECT_TRUE(l[36 + 28].contains("A TRANSPORTAR") && l[36 + 28].endsWith("110,00"));
  EXPECT_TRUE(l[72 + 16].contains("DE TRANSPORTE") && l[72 + 16].endsWith("110,00"));
  EXPECT_TRUE(l[72 + 17].contains("20/01/2027  -        100,00"));
  EXPECT_EQ(Situacao(192101), "I 2 9601");
  EXPECT_EQ(Situacao(192103), "I 2 9603");

  EXPECT_EQ(Corvelo({192101}), "");
  EXPECT_EQ(Linhas(Nota()).size(), 36);

  db.Exec("update kovra.config_kovra set controla_formulario = 1");
  Reimprimivel(192102);
  EXPECT_EQ(Corvelo({192102}), "");
  EXPECT_TRUE(Linhas(Nota())[3].endsWith("    9602"));
  EXPECT_EQ(Situacao(192102), "I U 9602");
}

// A port that refuses the file, or a file that cannot be written, is named to the clerk and
// leaves every note as it was; no listed stand-alone note still sends an empty file.
TEST_F(NotaAvulsaContinuoTest, CorveloMarksNothingWhenTheFileOrThePortFails) {
  printers::SetPortTarget("PRN", pasta.filePath("sem-pasta/PRN"));
  QString erro = Corvelo({192101, 192102});
  EXPECT_TRUE(erro.contains("PRN") && erro.contains("Nota.txt")) << erro.toStdString();
  EXPECT_EQ(Situacao(192101), "G 2 9601");
  EXPECT_EQ(Situacao(192102), "G 2 9602");

  printers::SetPortTarget("PRN", pasta.filePath("PRN"));
  QFile::remove(pasta.filePath("Nota.txt"));
  QDir(pasta.path()).mkdir("Nota.txt");
  erro = Corvelo({192101});
  EXPECT_TRUE(erro.contains("Nota.txt")) << erro.toStdString();
  EXPECT_EQ(LeArquivo(pasta.filePath("PRN")), "<missing>");
  EXPECT_EQ(Situacao(192101), "G 2 9601");
  QDir(pasta.path()).rmdir("Nota.txt");

  EXPECT_EQ(Corvelo({}), "");
  EXPECT_EQ(Nota(), "");
  EXPECT_EQ(LeArquivo(pasta.filePath("PRN")), "");
}

// Tovessas's Lindaro form: the header on every sheet with the number at rows 3 and 83, the
// amount in words and seven of eight installments on the first; descriptions in pieces of
// 45, the CIF freight sentence; the inspection line and additional data of 141 characters
// (140 print) on the last sheet. 32 body lines hold on a sheet, the 33rd carries the first
// sheet's total to row 56 under the masks and opens the next below "DE TRANSPORTE".
TEST_F(NotaAvulsaContinuoTest, TovessasLindaroCarriesItsBodyPastThirtyTwoLines) {
  const textprint::Job &job = Formulario("ex_ImpressaoNotaAvulsaTovessasLindaro", {192001});
  ExpectGolden(SemHoraAvulsa(job.Record()), "avulsa_tovessaslindaro_192001.record.txt");
  ExpectGolden(SemHoraAvulsa(job.Grid()), "avulsa_tovessaslindaro_192001.grid.txt");
  SalvaPdf(job, "avulsa_tovessaslindaro_192001");
  ASSERT_EQ(job.pages.size(), 1u);
  EXPECT_EQ(job.pages.at(0).GridColumns(), 165);
  EXPECT_EQ(Em(job, 0, 3, 147, 6), "001171");
  EXPECT_EQ(Em(job, 0, 83, 147, 6), "001171");
  EXPECT_FALSE(Em(job, 0, 19, 17).trimmed().isEmpty());
  // the seventh shares row 24 with the first body line, whose unit price covers it
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(Em(job, 0, 17 + k, 107, 3), QString("0-%1").arg(k)) << k;
  EXPECT_TRUE(job.Record().contains("0-7"));
  EXPECT_FALSE(job.Record().contains("0-8"));
  EXPECT_EQ(Em(job, 0, 25, 10, 46), QString("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM  "));
  EXPECT_EQ(Em(job, 0, 27, 10).trimmed(), "SELECIONAD");
  EXPECT_TRUE(job.Grid().contains("FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 40,00"));
  EXPECT_EQ(Em(job, 0, 71, 3), "MERCADORIA PRODUZIDA POR FRIGORIFICO VALE DO RIO VERDE LTDA SIF 1234");
  EXPECT_EQ(Em(job, 0, 72, 3).size() + Em(job, 0, 73, 3).trimmed().size(), 140);
  EXPECT_EQ(NotaAvulsaFixture::Nota(192001), "I 1171 1171-1 1171-2 1171-3 1171-4 1171-5 1171-6 1171-7 1171-8");

  const textprint::Job &longa = Formulario("ex_ImpressaoNotaAvulsaTovessasLindaro", {192002});
  ExpectGolden(SemHoraAvulsa(longa.Grid()), "avulsa_tovessaslindaro_192002.grid.txt");
  ASSERT_EQ(longa.pages.size(), 2u);
  EXPECT_EQ(Em(longa, 0, 55, 10).left(28), "DIANTEIRO BOVINO RESFRIADO 3");
  EXPECT_EQ(Em(longa, 0, 56, 10).trimmed(), "A TRANSPORTAR....           320,00");
  EXPECT_EQ(Em(longa, 0, 59, 17, 8), "********");
  EXPECT_EQ(Em(longa, 1, 3, 147, 6), "001172");
  EXPECT_EQ(Em(longa, 1, 24, 10).trimmed(), "DE TRANSPORTE....           320,00");
  EXPECT_TRUE(Em(longa, 1, 25, 10).startsWith("DIANTEIRO BOVINO RESFRIADO 33"));
  EXPECT_EQ(Em(longa, 1, 61, 150).trimmed(), "330,00");
  db.Exec("delete from kovra_mat.item_nota_servico where sequencial_item_nota_servico = 192193");
  EXPECT_EQ(Formulario("ex_ImpressaoNotaAvulsaTovessasLindaro", {192002}).pages.size(), 1u);
  // additional data of 71 characters: the 71st alone on the second row
  db.Exec("update kovra_mat.nota_saida set observacoes_adicionais = rpad('ENTREGA', 70, '.') || 'X' "
          "where sequencial_nota_saida = 192001");
  const textprint::Job &curta = Formulario("ex_ImpressaoNotaAvulsaTovessasLindaro", {192001});
  EXPECT_EQ(Em(curta, 0, 72, 3).size(), 70);
  EXPECT_EQ(Em(curta, 0, 73, 3), "X");
  // the inspection line names the issuing company itself, also company 6 (another form's
  // fixed firm), and stands without a SIF too
  db.Exec("update kovra_mat.nota_saida set codigo_empresa = 6 where sequencial_nota_saida = 192001");
  EXPECT_EQ(Em(Formulario("ex_ImpressaoNotaAvulsaTovessasLindaro", {192001}), 0, 71, 3),
            "MERCADORIA PRODUZIDA POR CARVELA QUIMICA INDUSTRIAL LTDA SIF 3055");
  db.Exec("update kovra_mat.nota_saida set codigo_empresa = 2 where sequencial_nota_saida = 192001");
  EXPECT_EQ(Em(Formulario("ex_ImpressaoNotaAvulsaTovessasLindaro", {192001}), 0, 71, 3),
            "MERCADORIA PRODUZIDA POR FRIGORIFICO VALE DO RIO VERDE LTDA - FILIAL CUIABA SIF");
}

// Vantero's continuous forms from their demo notes, and the line that first passes each one's
// sheet: the carry line on the row the line would take, the masks, and the next sheet's
// brought-forward line with the line below it.
TEST_F(NotaAvulsaContinuoTest, VanteroContinuousFormsCarryTheirBodyOverSheets) {
  struct {
    const char *layout;
    int nota, longa;
    const char *golden;
    int transporte, deTransporte;  // rows of the carry line and the brought-forward one
    const char *total;             // carried
    const char *ultimo;            // the item on the next sheet
  } casos[] = {{"ex_impressao_nota_avulsa_vantero_continuo", 192011, 192012, "avulsa_vantero_continuo", 53, 28, "250,00", "26"},
               {"ex_impressao_nota_avulsa_vantero_felgana", 192021, 192022, "avulsa_vantero_felgana", 52, 28, "240,00", "25"},
               {"ex_impressao_nota_avulsa_vantero_corimba", 192031, 192032, "avulsa_vantero_corimba", 52, 27, "250,00", "26"}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.layout);
    const QString nome = QString("%1_%2").arg(c.golden).arg(c.nota);
    const textprint::Job &job = Formulario(c.layout, {c.nota});
    ExpectGolden(SemHoraAvulsa(job.Record()), nome + ".record.txt");
    ExpectGolden(SemHoraAvulsa(job.Grid()), nome + ".grid.txt");
    SalvaPdf(job, nome);
    EXPECT_EQ(job.pages.size(), 1u);
    EXPECT_TRUE(NotaAvulsaFixture::Nota(c.nota).startsWith("I ")) << NotaAvulsaFixture::Nota(c.nota).toStdString();

    const textprint::Job &longa = Formulario(c.layout, {c.longa});
    ASSERT_EQ(longa.pages.size(), 2u);
    EXPECT_EQ(Em(longa, 0, c.transporte, 10, 34).trimmed(), QString("A TRANSPORTAR....           ") + c.total);
    EXPECT_TRUE(Linha(longa, 1, c.deTransporte + 1).contains(QString("DIANTEIRO BOVINO RESFRIADO ") + c.ultimo));
    EXPECT_FALSE(longa.PageGrid(0).contains(QString("DIANTEIRO BOVINO RESFRIADO ") + c.ultimo));
    EXPECT_TRUE(longa.Grid().contains("********"));
    EXPECT_EQ(Em(longa, 1, c.deTransporte, 10).trimmed(), QString("DE TRANSPORTE....           ") + c.total);
    EXPECT_FALSE(longa.PageGrid(1).contains("A TRANSPORTAR"));
    // one line fewer fits the first sheet
    db.Exec(QString("delete from kovra_mat.item_nota_servico where sequencial_item_nota_servico = (select "
                    "max(sequencial_item_nota_servico) from kovra_mat.item_nota_servico where sequencial_nota_saida = %1)")
                .arg(c.longa));
    EXPECT_EQ(Formulario(c.layout, {c.longa}).pages.size(), 1u);
  }
}

// The continuous form's blocks: four of five installments, the amount in words, additional
// data of 150 characters as 70 and 70, the classification list four a row with the fifth and
// the ninth starting rows 77 and 78; Corimba's six installments, its number by the ICMS table
// and its inspection line naming company 9's firm from the setting; company 15 without one;
// companies 4 and 5 together are refused, nothing printed.
TEST_F(NotaAvulsaContinuoTest, VanteroContinuousBlocksFirmsAndHandOver) {
  const textprint::Job &job = Formulario("ex_impressao_nota_avulsa_vantero_continuo", {192011});
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Em(job, 0, 20 + k, 107, 3), QString("0-%1").arg(k)) << k;
  EXPECT_FALSE(job.Grid().contains("0-5"));
  EXPECT_FALSE(Em(job, 0, 20, 17).trimmed().isEmpty());
  EXPECT_EQ(Em(job, 0, 72, 3, 70).size(), 70);
  EXPECT_EQ(Em(job, 0, 73, 3, 71).trimmed().size(), 70);
  for (int linha : {76, 77})
    for (int coluna : {88, 104, 120, 136}) EXPECT_EQ(Em(job, 0, linha, coluna, 3).at(0), 'K') << linha << " " << coluna;
  EXPECT_EQ(Em(job, 0, 78, 88, 1), "K");
  EXPECT_EQ(Em(job, 0, 78, 104).trimmed(), "");
  EXPECT_EQ(Em(job, 0, 71, 3), "MERCADORIA PRODUZIDA POR FRIGORIFICO VALE DO RIO VERDE LTDA SIF 1234");

  const textprint::Job &corimba = Formulario("ex_impressao_nota_avulsa_vantero_corimba", {192031});
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(Em(corimba, 0, 18 + k, 107, 3), QString("0-%1").arg(k)) << k;
  EXPECT_EQ(Em(corimba, 0, 69, 108, 6), "005951");
  EXPECT_EQ(Em(corimba, 0, 64, 3), "MERCADORIA PRODUZIDA POR IND. COM. ALIM. VERANIL LTDA SIF 3055");
  db.Exec("insert into kovra_fis.empresa (codigo_empresa, razao_social, sif) values (9, 'VANTERO ALIMENTOS LTDA - PLANTA "
          "CORIMBA', '2119'); update kovra.config_kovra set firma_sif_empresa_9 = 'FRIGORIFICO CORIMBA DO NORTE LTDA'");
  db.Exec("update kovra_mat.nota_saida set codigo_empresa = 9 where sequencial_nota_saida in (192031, 192011)");
  Reimprimivel(192031);
  EXPECT_EQ(Em(Formulario("ex_impressao_nota_avulsa_vantero_corimba", {192031}), 0, 64, 3),
            "MERCADORIA PRODUZIDA POR FRIGORIFICO CORIMBA DO NORTE LTDA SIF 2119");
  EXPECT_EQ(Em(Formulario("ex_impressao_nota_avulsa_vantero_continuo", {192011}), 0, 71, 3),
            "MERCADORIA PRODUZIDA POR VANTERO ALIMENTOS LTDA - PLANTA CORIMBA SIF 2119");
  db.Exec("update kovra_mat.nota_saida set codigo_empresa = 15 where sequencial_nota_saida = 192011");
  EXPECT_FALSE(Formulario("ex_impressao_nota_avulsa_vantero_continuo", {192011}).Grid().contains("MERCADORIA PRODUZIDA"));

  jobs.clear();
  dialogs.Answer(mrOk, "formulários diferentes");
  Imprime("ex_impressao_nota_avulsa_vantero_felgana", {191201, 191301});
  EXPECT_EQ(jobs.size(), 0u);
  EXPECT_EQ(NotaAvulsaFixture::Nota(191301), "G 8001 0-1 0-2 0-3 0-4");
  EXPECT_EQ(Formulario("ex_impressao_nota_avulsa_vantero_corimba", {191201}).pages.at(0).GridColumns(), 150);
}

// kovra-host printing Corvelo's demo note headless: "Nota.txt" and the port's copy PRN in the
// folder, both the golden bytes, the note printed.
TEST(NotaAvulsaContinuoHost, CorveloHeadlessLeavesTheGoldenFileAndThePortsCopy) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  const QStringList argumentos{"--call", "ex_impressao_nota_avulsa_corvelo", "--note", "192101", "--print-to", pasta.path()};
  EXPECT_EQ(Host(db, argumentos, &saida), 0) << saida.toStdString();
  ExpectGolden(LeArquivo(pasta.filePath("Nota.txt")), "avulsa_corvelo_192101.txt");
  EXPECT_EQ(LeArquivo(pasta.filePath("PRN")), LeArquivo(pasta.filePath("Nota.txt")));
  EXPECT_EQ(db.Scalar("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 192101"), "I");
}

}  // namespace
