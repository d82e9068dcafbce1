// The 20-line forms of Estrova, Nebrisa and Ulmora (demo notes 201101-201301): one sheet a
// note, the item limit, and company 3's selections handed to Teluma's form.
#include "HostImpressao.h"
#include "NotaAvulsaFixture.h"
#include "SalvaPdf.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

class NotaAvulsaEstrovaTest : public NotaAvulsaFixture {};

// Each form from its demo note: the golden page, the note marked with its titles renumbered,
// the width holding the rightmost field. Estrova: freight CIF prints "1" and no freight, four
// of five titles, a description of 46 characters on two rows, the ICMS table with its title;
// Nebrisa: the customer's freight; Ulmora: a blank carrier and no ICMS base, no table.
TEST_F(NotaAvulsaEstrovaTest, EachFormPrintsItsDemoNoteOnOneSheet) {
  struct Caso {
    const char *layout;
    int nota;
    const char *golden;
    const char *marcada;
  };
  const Caso casos[] = {
      {"ex_impressao_nota_avulsa_estrova", 201101, "avulsa_estrova_201101", "I 1101 1101-1 1101-2 1101-3 1101-4 1101-5"},
      {"ex_ImpressaoNotaAvulsaNebrisa", 201201, "avulsa_nebrisa_201201", "I 1102 1102-1 1102-2"},
      {"ex_impressao_nota_avulsa_ulmora", 201301, "avulsa_ulmora_201301", "I 1103 1103-1"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.layout);
    Imprime(c.layout, {c.nota});
    ASSERT_EQ(falhas, QStringList());
    ASSERT_EQ(jobs.size(), 1u);
    ExpectGolden(SemHoraAvulsa(jobs[0].Record()), QString(c.golden) + ".record.txt");
    ExpectGolden(SemHoraAvulsa(jobs[0].Grid()), QString(c.golden) + ".grid.txt");
    EXPECT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 165);
    EXPECT_EQ(Nota(c.nota), c.marcada);
    SalvaPdf(jobs[0], c.golden);
  }
  Imprime("ex_impressao_nota_avulsa_estrova", {201101});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Linha(jobs.at(0), 0, 26).mid(138).trimmed(), "1101-4");
  EXPECT_FALSE(jobs[0].Grid().contains("1101-5"));
  EXPECT_EQ(Linha(jobs.at(0), 0, 37).mid(19).trimmed(), "B");  // the 46th character on the next row
  EXPECT_EQ(Linha(jobs.at(0), 0, 64).mid(22, 4), "0,00");
  EXPECT_EQ(Linha(jobs.at(0), 0, 68).mid(98, 1), "1");
  Imprime("ex_impressao_nota_avulsa_ulmora", {201301});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Linha(jobs.at(0), 0, 60).mid(22, 4), "0,00");
  EXPECT_EQ(Linha(jobs.at(0), 0, 67).left(40).trimmed(), "");
}

// Twenty item-area lines print, twenty-one stop the run with the message: nothing printed,
// nothing marked, also for the run's notes before it. A cancelled set-up prints and writes
// nothing either.
TEST_F(NotaAvulsaEstrovaTest, TwentyLinesPrintTwentyOneStopTheRun) {
  // two items (the second on two rows) and the body observation: four lines
  Itens(201101, 16);
  Imprime("ex_impressao_nota_avulsa_estrova", {201101});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Linha(jobs.at(0), 0, 54).mid(19).trimmed(), "PEDIDO 4471 DO CLIENTE, ENTREGA NO CENTRO DE DISTRIBUICAO.");
  EXPECT_EQ(Nota(201101).left(6), "I 1101");
  Reimprimivel(201101);
  Itens(201101, 1);
  dialogs.Answer(IDOK, "A nota possui mais itens que o permitido!");
  Imprime("ex_impressao_nota_avulsa_estrova", {201201, 201101});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Nota(201101), "G 1101 1101-1 1101-2 1101-3 1101-4 1101-5");
  EXPECT_EQ(Nota(201201), "G 1102 0-1 0-2");
  confirma = false;
  Imprime("ex_ImpressaoNotaAvulsaNebrisa", {201201});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(201201), "G 1102 0-1 0-2");
}

// Seven ICMS rows run from row 79 into the classification list's row 85, which keeps its
// place; the title prints once over them.
TEST_F(NotaAvulsaEstrovaTest, SevenIcmsRowsReachTheClassificationList) {
  db.Exec("insert into kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, "
          "imposto_debitado, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao) "
          "select 201110 + g, 0, 'ICMS', 100 * g, 12, 12 * g, 201101, 1, 1, 5101 from generate_series(1, 6) g");
  Imprime("ex_impressao_nota_avulsa_estrova", {201101});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(Linha(jobs.at(0), 0, 78).mid(96).startsWith("Nat. Op. Base Calc. ICMS"));
  int linhas = 0;
  for (int r = 79; r <= 86; ++r) linhas += Linha(jobs.at(0), 0, r).mid(151, 5).trimmed() == "12,00";
  EXPECT_EQ(linhas, 7);
  EXPECT_TRUE(Linha(jobs.at(0), 0, 85).mid(90).startsWith("1-02013000")) << jobs.at(0).PageGrid(0).toStdString();
}

// Nine classifications among the items: the first eight print, four a row on rows 85 and 86.
TEST_F(NotaAvulsaEstrovaTest, TheNinthClassificationIsNotPrinted) {
  db.Exec("insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
          "id_classificacao_fiscal) select 201900 + row_number() over (order by c.id_classificacao_fiscal), "
          "'2019' || row_number() over (order by c.id_classificacao_fiscal), 'PRODUTO ' || c.id_classificacao_fiscal, 'KG', "
          "c.id_classificacao_fiscal from (select id_classificacao_fiscal from kovra_fis.classificacao_fiscal "
          "order by id_classificacao_fiscal limit 9) c;"
          "delete from kovra_mat.item_nota_servico where sequencial_nota_saida = 201101;"
          "insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto, "
          "codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao, "
          "codigo_situacao_tributaria, icms) select 2011100 + g, 201101, 'P', 20190 + g, 'KG', 1, 1, 'ITEM ' || g, 10, 10, "
          "5101, '000', 12 from generate_series(1, 9) g");
  Imprime("ex_impressao_nota_avulsa_estrova", {201101});
  ASSERT_EQ(jobs.size(), 1u);
  const QString lista = Linha(jobs.at(0), 0, 85).mid(90) + "|" + Linha(jobs.at(0), 0, 86).mid(90);
  EXPECT_EQ(lista.split(QRegularExpression("[\\s|]+"), Qt::SkipEmptyParts).size(), 8) << lista.toStdString();
}

// The highest company decides: with company 3 on top Teluma's form prints the whole
// selection after the list's dialog; with a higher company this form prints company 3's
// note too. An empty selection opens and closes an empty job.
TEST_F(NotaAvulsaEstrovaTest, CompanyThreesSelectionsGoToTelumasForm) {
  ListaAberta();
  dialogs.AnswerPrint(true);
  Imprime("ex_impressao_nota_avulsa_ulmora", {201102, 201101});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 165);
  EXPECT_TRUE(jobs[0].Grid().contains("DESOSSA NA UNIDADE DO CLIENTE")) << jobs[0].Grid().toStdString();
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Nota(201102), "I 310 310-1");
  EXPECT_EQ(Nota(201101).left(6), "I 1101");
  // company 6 on top: Nebrisa's own form for both
  Reimprimivel(201102);
  Imprime("ex_ImpressaoNotaAvulsaNebrisa", {201102, 201501});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(jobs[0].Grid().count("DESOSSA NA UNIDADE DO CLIENTE"), 1);
  EXPECT_EQ(Nota(201102), "I 310 310-1");
  Imprime("ex_impressao_nota_avulsa_estrova", {});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_FALSE(QRegularExpression("\\|[^\\n]*\\S").match(jobs[0].Grid()).hasMatch()) << jobs[0].Grid().toStdString();
}

// kovra-host calling Estrova's export for a company 3 note prints it on Teluma's form.
TEST(NotaAvulsaEstrovaHost, ACompanyThreeNotePrintsOnTelumasForm) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  EXPECT_EQ(Host(db, {"--call", "ex_impressao_nota_avulsa_estrova", "--note", "201102", "--print-to", pasta.path()}, &saida), 0)
      << saida.toStdString();
  QFile grade(pasta.filePath("001-RDprint.grid.txt"));
  ASSERT_TRUE(grade.open(QIODevice::ReadOnly)) << QDir(pasta.path()).entryList().join(' ').toStdString();
  EXPECT_TRUE(QString::fromUtf8(grade.readAll()).contains("DESOSSA NA UNIDADE DO CLIENTE"));
  EXPECT_EQ(db.Scalar("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 201102"), "I");
}

}  // namespace
